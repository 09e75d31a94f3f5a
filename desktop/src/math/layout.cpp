// Math layout. Sections:
//   1. Proportions
//   2. Text runs and character classes
//   3. Groups
//   4. Fractions, scripts, big operators
//   5. Roots and accents
//   6. Delimiters and matrices
//   7. Dispatch
#include "math/layout.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/text.h"
#include "base/utf8.h"

namespace desktop::math {

namespace {

using qv::JsonValue;

// ---------------------------------------------------------------------------
// 1. Proportions, as fractions of the current size S unless said otherwise.

constexpr float kTallHeight = 0.74f;      // text with a capital, digit, ascender or bracket
constexpr float kShortHeight = 0.54f;     // x-height text
constexpr float kDeepDepth = 0.22f;       // text with a descender
constexpr float kShallowDepth = 0.02f;    // text sitting on the baseline
constexpr float kNoGlyphBaseline = 0.93f; // baseline of a run with nothing to draw
constexpr float kAxis = 0.3f;             // the math axis above the baseline
constexpr float kProseScale = 0.94f;      // prose beside math reads smaller
constexpr float kScriptScale = 0.71f;     // one script level down
constexpr float kRelationSpace = 0.28f;   // around "=" and other relations
constexpr float kBinarySpace = 0.22f;     // around a binary operator between operands
constexpr float kScriptSpaceScale = 0.6f; // operators in scripts get less room
constexpr float kFunctionSpace = 0.2f;    // around "sin", "ln", unit words
constexpr float kPunctuationSpace = 0.17f;

// Characters that make a run tall (besides capitals and ASCII digits) or deep.
constexpr std::u32string_view kTallCharacters = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂";
constexpr std::u32string_view kDeepCharacters = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";
// One-character operators that are binary: no space when they open an
// expression or follow an operator, an opening bracket or punctuation.
constexpr std::u32string_view kBinaryOperators = U"+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";
constexpr std::u32string_view kIntegralSigns = U"∫∬∭∮∯";
constexpr std::u32string_view kPrimes = U"′″‴";

// ---------------------------------------------------------------------------
// Tree access

bool is_node(const JsonValue& v) { return v.is_array() && !v.items().empty() && v.items()[0].is_string(); }

std::string_view tag_of(const JsonValue& v) { return is_node(v) ? std::string_view(v.items()[0].text()) : ""; }

// Argument i (1 for the first after the tag), or null when there is none.
const JsonValue* arg(const JsonValue& node, std::size_t i) {
  return i < node.items().size() ? &node.items()[i] : nullptr;
}

// A text argument; one that is missing or not a string is the empty text.
std::string_view text_arg(const JsonValue& node, std::size_t i) {
  const JsonValue* a = arg(node, i);
  return a && a->is_string() ? std::string_view(a->text()) : "";
}

// A present, non-null argument.
const JsonValue* present_arg(const JsonValue& node, std::size_t i) {
  const JsonValue* a = arg(node, i);
  return a && !a->is_null() ? a : nullptr;
}

bool contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

MathBox empty_box(float width = 0) {
  MathBox box;
  box.width = width;
  return box;
}

// Sets boxes side by side on one baseline from x = 0.
struct Pen {
  MathBox box;
  float x = 0;

  void place(MathBox part) {
    const float w = part.width;
    append_box(box, std::move(part), x, 0);
    x += w;
  }
  // The row set so far, as wide as the pen has moved.
  MathBox finish() {
    box.width = x;
    return std::move(box);
  }
};

MathStyle script_style(MathStyle style) { return {script_size(style.size, style.base), style.base, false}; }

// ---------------------------------------------------------------------------
// 2. Text runs

bool is_tall(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE) || qv::is_ascii_digit(c) ||
         contains(kTallCharacters, c);
}

bool all_alphabetic(const std::vector<char32_t>& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC); });
}

MathBox math_run(const MathContext& cx, std::string_view text, float size) {
  return layout_text_run(cx, text, Family::Math, size, cx.math_colour);
}

// ---------------------------------------------------------------------------
// 3. Groups

// Classes after which a function word gets space before it, and tags of the
// next node that give it space after.
bool spaces_function_word(std::string_view c) {
  static constexpr std::string_view kClasses[] = {"^", "_", "^_", "a", "d", "f", "g", "i", "k", "n", "q", "close"};
  return std::find(std::begin(kClasses), std::end(kClasses), c) != std::end(kClasses);
}

bool is_function_word(const JsonValue& node) {
  if (tag_of(node) != "r") return false;
  const auto text = qv::utf8::decode_all(text_arg(node, 1));
  return text.size() >= 2 && all_alphabetic(text);
}

std::string_view class_of(const JsonValue& node) {
  const std::string_view tag = tag_of(node);
  if (tag == "r") {
    const std::string_view text = text_arg(node, 1);
    if (text == "(" || text == "[" || text == "{") return "open";
    if (text == ")" || text == "]" || text == "}") return "close";
  }
  return tag;
}

MathBox layout_group(const MathContext& cx, const JsonValue::Array& elements, MathStyle style) {
  const float S = style.size;
  const bool text_style = S >= 0.99f * style.base || style.display;
  Pen pen;
  auto place = [&](MathBox box) { pen.place(std::move(box)); };
  std::string_view previous;  // the previous child's class; empty before the first
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const JsonValue& child = elements[i];
    if (!is_node(child)) continue;
    const std::string_view tag = tag_of(child);
    if (tag == "o") {
      const std::string_view op = text_arg(child, 1);
      const auto chars = qv::utf8::decode_all(op);
      float space = kRelationSpace * S;
      if (chars.size() == 1 && contains(kBinaryOperators, chars[0])) {
        const bool opens = previous.empty() || previous == "open" || previous == "o" || previous == "p" ||
                           previous == "s";
        space = opens ? 0 : kBinarySpace * S;
      }
      if (!text_style) space *= kScriptSpaceScale;
      place(empty_box(space));
      place(math_run(cx, op, S));
      place(empty_box(space));
    } else if (is_function_word(child)) {
      if (spaces_function_word(previous)) place(empty_box(kFunctionSpace * S));
      place(layout_math_node(cx, child, style));
      if (i + 1 < elements.size() && is_node(elements[i + 1]) && spaces_function_word(tag_of(elements[i + 1])))
        place(empty_box(kFunctionSpace * S));
    } else {
      place(layout_math_node(cx, child, style));
    }
    if (tag == "p") pen.x += kPunctuationSpace * S;
    previous = class_of(child);
  }
  return pen.finish();
}

// ---------------------------------------------------------------------------
// 4. Fractions, scripts, big operators

MathBox layout_fraction(const MathContext& cx, const JsonValue& numerator, const JsonValue& denominator,
                        bool bar, MathStyle style) {
  const float S = style.size;
  const MathStyle part{style.display ? S : script_size(S, style.base), style.base, false};
  MathBox N = layout_math_node(cx, numerator, part);
  MathBox D = layout_math_node(cx, denominator, part);
  const float t = std::max(0.055f * S, 1.0f);             // bar thickness
  const float g = (style.display ? 0.16f : 0.1f) * S;      // gap between the bar and each part
  const float a = kAxis * S;
  const float W = 2 * 0.12f * S + std::max(N.width, D.width);
  MathBox box;
  const float nx = (W - N.width) / 2, ny = -(a + t / 2 + g + N.depth);
  const float dx = (W - D.width) / 2, dy = g + D.height + t / 2 - a;
  append_box(box, std::move(N), nx, ny);
  append_box(box, std::move(D), dx, dy);
  if (bar) box.items.push_back(RuleItem{{0.06f * S, -a - t / 2}, {W - 0.06f * S, -a + t / 2}});
  box.width = W;
  return box;
}

bool is_integral(std::string_view text) {
  const auto chars = qv::utf8::decode_all(text);
  return chars.size() == 1 && contains(kIntegralSigns, chars[0]);
}

MathBox layout_big_operator(const MathContext& cx, std::string_view text, const JsonValue* lower,
                            const JsonValue* upper, MathStyle style) {
  const float S = style.size;
  std::optional<MathBox> L, U;
  if (lower) L = layout_math_node(cx, *lower, script_style(style));
  if (upper) U = layout_math_node(cx, *upper, script_style(style));
  const bool integral = is_integral(text);
  MathBox O;
  bool stacked;
  if (qv::utf8::length(text) > 1) {
    O = math_run(cx, text, S);
    stacked = true;
  } else {
    const float l = integral ? (style.display ? 1.75f : 1.25f) : (style.display ? 1.45f : 1.1f);
    const float e = integral ? 0.93f : 0.77f;
    const float c = integral ? 0.26f : 0.25f;
    const float top = e * S * l, bottom = c * S * l;
    const float r = -kAxis * S + (top - bottom) / 2;
    MathBox glyph = math_run(cx, text, l * S);
    O.width = glyph.width;
    append_box(O, std::move(glyph), 0, r);
    O.height = top - r;
    O.depth = bottom + r;
    stacked = !integral && style.display;
  }
  MathBox box;
  if (stacked) {
    float M = O.width;
    if (L) M = std::max(M, L->width);
    if (U) M = std::max(M, U->width);
    const float oh = O.height, od = O.depth, ow = O.width;
    append_box(box, std::move(O), (M - ow) / 2, 0);
    if (U) {
      const float x = (M - U->width) / 2, y = -(oh + 0.12f * S + U->depth);
      append_box(box, std::move(*U), x, y);
    }
    if (L) {
      const float x = (M - L->width) / 2, y = 0.12f * S + od + L->height;
      append_box(box, std::move(*L), x, y);
    }
    box.width = M + 0.1f * S;
    return box;
  }
  const float oh = O.height, od = O.depth, ow = O.width;
  float widest = 0;
  append_box(box, std::move(O), 0, 0);
  if (U) {
    widest = std::max(widest, U->width);
    const float x = ow + (integral ? 0 : 0.04f * S), y = -(oh - 0.35f * S + std::min(U->depth, 0.1f * S));
    append_box(box, std::move(*U), x, y);
  }
  if (L) {
    widest = std::max(widest, L->width);
    const float x = ow - (integral ? 0.18f * S : 0), y = L->height / 2 + od - 0.1f * S;
    append_box(box, std::move(*L), x, y);
  }
  box.width = ow + 0.12f * S + widest;
  return box;
}

// A prime written as a superscript: an upright "′", "″" or "‴".
bool is_prime(const JsonValue& node) {
  if (tag_of(node) != "r") return false;
  const auto chars = qv::utf8::decode_all(text_arg(node, 1));
  return chars.size() == 1 && contains(kPrimes, chars[0]);
}

MathBox layout_scripts(const MathContext& cx, const JsonValue& base_node, const JsonValue* sub, const JsonValue* sup,
                       MathStyle style) {
  const float S = style.size;
  if (tag_of(base_node) == "L") return layout_big_operator(cx, text_arg(base_node, 1), sub, sup, style);
  MathBox box = layout_math_node(cx, base_node, style);
  float x0 = box.width;
  bool italic = box.single_letter;
  box.single_letter = false;
  const float base_height = box.height, base_depth = box.depth;

  // Primes sit beside the base, not raised as a script.
  JsonValue rest;  // what remains of a group superscript after its prime
  const JsonValue* prime = nullptr;
  if (sup && is_prime(*sup)) {
    prime = sup;
    sup = nullptr;
  } else if (sup && tag_of(*sup) == "g") {
    const JsonValue* row = arg(*sup, 1);
    if (row && row->is_array() && !row->items().empty() && is_prime(row->items()[0])) {
      prime = &row->items()[0];
      JsonValue::Array remaining(row->items().begin() + 1, row->items().end());
      sup = nullptr;
      if (!remaining.empty()) {
        rest = JsonValue::array({JsonValue::string("g"), JsonValue::array(std::move(remaining))});
        sup = &rest;
      }
    }
  }
  if (prime) {
    MathBox mark = math_run(cx, text_arg(*prime, 1), 0.92f * S);
    const float x = x0 + (italic ? 0.17f : 0.04f) * S;
    x0 = x + mark.width;
    append_box(box, std::move(mark), x, -0.06f * S);
    italic = false;
    if (!sup && !sub) {
      box.width = x0;
      return box;
    }
  }

  std::optional<MathBox> P, Q;
  if (sup) P = layout_math_node(cx, *sup, script_style(style));
  if (sub) Q = layout_math_node(cx, *sub, script_style(style));
  float u = 0, v = 0;
  if (P) u = std::max({0.42f * S, base_height - kAxis * S, P->depth + 0.25f * S});
  if (Q) {
    v = std::max({0.18f * S, base_depth + 0.06f * S, Q->height - 0.55f * S});
    if (P) {
      v = std::max(v, 0.25f * S);
      const float k = (u - P->depth) - (Q->height - v);  // the gap between the scripts
      if (k < 0.12f * S) v = 0.12f * S - k + v;
    }
  }
  float reach = 0;  // how far the scripts run past x0
  if (P) {
    const float dx = (italic ? 0.06f : 0.02f) * S;
    reach = std::max(reach, dx + P->width);
    append_box(box, std::move(*P), x0 + dx, -u);
  }
  if (Q) {
    reach = std::max(reach, 0.02f * S + Q->width);
    append_box(box, std::move(*Q), x0 + 0.02f * S, v);
  }
  box.width = x0 + 0.04f * S + reach;
  return box;
}

// ---------------------------------------------------------------------------
// 5. Roots and accents

MathBox layout_root(const MathContext& cx, const JsonValue& radicand, const JsonValue* index, MathStyle style) {
  const float S = style.size;
  MathBox R = layout_math_node(cx, radicand, style);
  const float v = 0.62f * S;             // the sign's width
  const float E = R.height + 0.16f * S;  // its top
  const float w = R.depth + 0.04f * S;   // its bottom
  MathBox box;
  float h = 0;  // indent for a wide index
  if (index) {
    const MathStyle index_style{script_size(script_size(S, style.base), style.base), style.base, false};
    MathBox I = layout_math_node(cx, *index, index_style);
    h = std::max(0.0f, I.width - 0.35f * v);
    const float y = -(0.1f * S + 0.15f * E + I.depth);
    append_box(box, std::move(I), 0, y);
  }
  const float stroke = std::max(0.06f * S, 1.0f);
  box.items.push_back(PathItem{{{h, -0.3f * E},
                                {h + 0.18f * v, -0.4f * E},
                                {h + 0.48f * v, w},
                                {h + v, -E},
                                {h + v + R.width + 0.1f * S, -E}},
                               stroke});
  const float rw = R.width;
  append_box(box, std::move(R), h + v + 0.05f * S, 0);
  box.height = std::fmax(box.height, E + stroke);
  box.depth = std::fmax(box.depth, w);
  box.width = h + v + 0.16f * S + rw;
  return box;
}

MathBox layout_accent(const MathContext& cx, std::string_view name, const JsonValue& base_node, MathStyle style) {
  const float g = style.size;
  MathBox box = layout_math_node(cx, base_node, style);
  const float o = box.height + 0.1f * g;  // the accent's foot
  const float r = std::max(0.05f * g, 1.0f);
  const float t = 0.08f * g;
  const float c = box.width / 2 + (box.single_letter ? 0.08f * g : 0);
  const float hw = std::clamp(0.45f * box.width, 0.18f * g, 2 * g);
  if (name == "hat") {
    box.items.push_back(PathItem{{{c - hw, -o}, {c, -o - 0.16f * g}, {c + hw, -o}}, r});
  } else if (name == "bar") {
    box.items.push_back(RuleItem{{c - hw, -o - r}, {c + hw, -o}});
  } else if (name == "vec") {
    box.items.push_back(PathItem{{{c - hw, -o - t}, {c + hw, -o - t}}, r});
    box.items.push_back(PathItem{{{c + hw - 0.12f * g, -o - 2 * t}, {c + hw, -o - t}, {c + hw - 0.12f * g, -o}}, r});
  } else if (name == "dot") {
    box.items.push_back(DotItem{{c, -o - 0.06f * g}, 0.055f * g});
  } else if (name == "ddot") {
    box.items.push_back(DotItem{{c - 0.12f * g, -o - 0.06f * g}, 0.055f * g});
    box.items.push_back(DotItem{{c + 0.12f * g, -o - 0.06f * g}, 0.055f * g});
  } else if (name == "ring") {
    box.items.push_back(RingItem{{c, -o - 0.09f * g}, t, 0.8f * r});
  } else {  // a tilde
    PathItem tilde{{}, r};
    for (int k = 0; k <= 12; ++k)
      tilde.points.push_back({c - hw + static_cast<float>(k) * (2 * hw) / 12,
                              -o - t - 0.06f * g * static_cast<float>(std::sin(k * std::numbers::pi / 6))});
    box.items.push_back(std::move(tilde));
  }
  box.height = std::max(box.height, o + 0.22f * g);
  box.single_letter = false;
  return box;
}

// ---------------------------------------------------------------------------
// 6. Delimiters and matrices

// The x position of a curly brace's stroke at height p (0 at the middle, 1
// at the ends), as a fraction of the glyph's width: straight at 0.45, out
// to 0.82 at the ends and in to 0.08 at the middle.
float brace_x(float p) {
  if (p > 0.82f) {
    const float s = (p - 0.82f) / 0.18f;
    return 0.45f + 0.37f * s * s * (3 - 2 * s);
  }
  if (p < 0.18f) {
    const float s = (0.18f - p) / 0.18f;
    return 0.45f - 0.37f * s * s * (3 - 2 * s);
  }
  return 0.45f;
}

// A delimiter drawn as strokes from y = -A to y = D.
MathBox build_delimiter_glyph(const MathContext& cx, std::string_view text, float A, float D, float S) {
  const float w = 0.45f * S;
  const float stroke = std::max(0.075f * S, 1.3f);
  const float m = (D - A) / 2;
  MathBox box;
  box.width = w;
  box.height = A;
  box.depth = D;
  auto path = [&](std::vector<Point> points) { box.items.push_back(PathItem{std::move(points), stroke}); };
  auto lines = [&](std::initializer_list<std::pair<float, float>> xy) {  // x in widths, y as given
    std::vector<Point> points;
    for (auto [x, y] : xy) points.push_back({x * w, y});
    path(std::move(points));
  };
  if (text == "(" || text == ")") {
    std::vector<Point> points;
    for (int k = 0; k <= 16; ++k) {
      const float q = static_cast<float>(k) / 16;
      const float bulge = 0.45f * w * static_cast<float>(std::sin(std::numbers::pi * q));
      points.push_back({text == "(" ? 0.7f * w - bulge : 0.3f * w + bulge, -A + q * (A + D)});
    }
    path(std::move(points));
  } else if (text == "[") {
    lines({{0.8f, -A}, {0.35f, -A}, {0.35f, D}, {0.8f, D}});
  } else if (text == "]") {
    lines({{0.2f, -A}, {0.65f, -A}, {0.65f, D}, {0.2f, D}});
  } else if (text == "⌈") {
    lines({{0.8f, -A}, {0.35f, -A}, {0.35f, D}});
  } else if (text == "⌊") {
    lines({{0.35f, -A}, {0.35f, D}, {0.8f, D}});
  } else if (text == "⌉") {
    lines({{0.2f, -A}, {0.65f, -A}, {0.65f, D}});
  } else if (text == "⌋") {
    lines({{0.65f, -A}, {0.65f, D}, {0.2f, D}});
  } else if (text == "⟨") {
    lines({{0.8f, -A}, {0.25f, m}, {0.8f, D}});
  } else if (text == "⟩") {
    lines({{0.2f, -A}, {0.75f, m}, {0.2f, D}});
  } else if (text == "‖") {
    lines({{0.35f, -A}, {0.35f, D}});
    lines({{0.65f, -A}, {0.65f, D}});
  } else if (text == "|") {
    lines({{0.5f, -A}, {0.5f, D}});
  } else if (text == "{" || text == "}") {
    std::vector<Point> points;
    for (int k = 0; k <= 48; ++k) {
      const float y = static_cast<float>(k) / 48 * (A + D) - A;
      const float p = std::min(std::abs(y - m) / ((A + D) / 2), 1.0f);
      const float f = brace_x(p);
      points.push_back({(text == "{" ? f : 1 - f) * w, y});
    }
    path(std::move(points));
  } else {
    return math_run(cx, text, S);
  }
  return box;
}

MathBox layout_delimited(const MathContext& cx, std::string_view opening, std::string_view closing, MathBox inner,
                         MathStyle style) {
  const float S = style.size;
  const bool tall = inner.height + inner.depth > 1.15f * S;
  const float A = 0.08f * S + std::max(0.74f * S, inner.height);
  const float D = 0.08f * S + std::max(0.22f * S, inner.depth);
  auto delimiter = [&](std::string_view text) {
    if (text.empty()) return empty_box(0.05f * S);
    return tall ? build_delimiter_glyph(cx, text, A, D, S) : math_run(cx, text, S);
  };
  const float space = (tall ? 0.10f : 0.04f) * S;
  Pen pen;
  pen.place(delimiter(opening));
  pen.x += space;
  pen.place(std::move(inner));
  pen.x += space;
  pen.place(delimiter(closing));
  return pen.finish();
}

MathBox layout_matrix(const MathContext& cx, const JsonValue* rows_value, std::string_view opening,
                      std::string_view closing, std::string_view alignment, MathStyle style) {
  const float S = style.size;
  const MathStyle cell_style{S, style.base, false};
  std::vector<std::vector<MathBox>> rows;
  if (rows_value && rows_value->is_array())
    for (const JsonValue& row : rows_value->items()) {
      std::vector<MathBox>& cells = rows.emplace_back();
      if (row.is_array())
        for (const JsonValue& cell : row.items()) cells.push_back(layout_math_node(cx, cell, cell_style));
    }
  std::size_t columns = 0;
  for (const auto& row : rows) columns = std::max(columns, row.size());
  std::vector<float> column_width(columns, 0);
  for (const auto& row : rows)
    for (std::size_t j = 0; j < row.size(); ++j) column_width[j] = std::max(column_width[j], row[j].width);
  std::vector<float> row_height, row_depth;
  float T = 0;
  for (const auto& row : rows) {
    float h = 0.7f * S, d = 0.2f * S;
    for (const MathBox& cell : row) {
      h = std::max(h, cell.height);
      d = std::max(d, cell.depth);
    }
    row_height.push_back(h);
    row_depth.push_back(d);
    T += h + d;
  }
  if (rows.size() > 1) T += static_cast<float>(rows.size() - 1) * 0.28f * S;
  const float top = -(T / 2 + kAxis * S);
  auto space_after = [&](std::size_t j) -> float {
    if (j + 1 >= columns) return 0;
    if (alignment == "l") return S;
    if (alignment == "rl") return j % 2 == 0 ? S : 0;
    return 0.8f * S;
  };
  MathBox body;
  float above = 0;  // h + d + row gap of the rows already set
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const float y = above + top + row_height[r];
    float x = 0;
    for (std::size_t j = 0; j < rows[r].size(); ++j) {
      MathBox& cell = rows[r][j];
      float dx = (column_width[j] - cell.width) / 2;
      if (alignment == "l" || (alignment == "rl" && j % 2 == 1)) dx = 0;
      else if (alignment == "rl") dx = column_width[j] - cell.width;
      append_box(body, std::move(cell), x + dx, y);
      x += column_width[j] + space_after(j);
    }
    above += row_height[r] + row_depth[r] + 0.28f * S;
  }
  float width = 0;
  for (std::size_t j = 0; j < columns; ++j) width += column_width[j] + space_after(j);
  body.width = width;
  body.height = std::max(body.height, T / 2 + kAxis * S);
  body.depth = std::max(body.depth, T / 2 - kAxis * S);
  if (opening.empty() && closing.empty()) return body;

  const float A = body.height + 0.06f * S, D = body.depth + 0.06f * S;
  Pen pen;
  if (!opening.empty()) pen.place(build_delimiter_glyph(cx, opening, A, D, S));
  pen.x += 0.18f * S;
  pen.place(std::move(body));
  pen.x += 0.18f * S;
  if (!closing.empty()) pen.place(build_delimiter_glyph(cx, closing, A, D, S));
  return pen.finish();
}

const JsonValue& or_null(const JsonValue* v) {
  static const JsonValue null;
  return v ? *v : null;
}

}  // namespace

// ---------------------------------------------------------------------------
// Boxes and text runs

void append_box(MathBox& target, MathBox source, float dx, float dy) {
  for (MathItem& item : source.items) {
    std::visit(
        [&](auto& it) {
          using T = std::decay_t<decltype(it)>;
          auto move = [&](Point& p) {
            p.x += dx;
            p.y += dy;
          };
          if constexpr (std::is_same_v<T, TextItem>) move(it.position);
          else if constexpr (std::is_same_v<T, RuleItem>) {
            move(it.min);
            move(it.max);
          } else if constexpr (std::is_same_v<T, PathItem>) {
            for (Point& p : it.points) move(p);
          } else {
            move(it.centre);
          }
        },
        item);
    target.items.push_back(std::move(item));
  }
  target.height = std::fmax(target.height, source.height - dy);
  target.depth = std::fmax(target.depth, source.depth + dy);
}

float script_size(float size, float base) {
  const float half_base = 0.5f * base;
  if (std::isnan(half_base)) return kScriptScale * size;
  return std::max(kScriptScale * size, half_base);
}

MathBox layout_text_run(const MathContext& context, std::string_view text, Family family, float size,
                        Colour colour) {
  const TextMetrics metrics = context.measurer.measure(text, family, size);
  const float baseline = metrics.baseline.value_or(kNoGlyphBaseline * size);
  bool tall = false, deep = false;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = qv::utf8::decode(text, i);
    tall = tall || is_tall(c);
    deep = deep || contains(kDeepCharacters, c);
  }
  MathBox box;
  box.items.push_back(TextItem{std::string(text), family, size, colour, {0, -baseline}});
  box.width = metrics.width;
  box.height = (tall ? kTallHeight : kShortHeight) * size;
  box.depth = (deep ? kDeepDepth : kShallowDepth) * size;
  return box;
}

// ---------------------------------------------------------------------------
// 7. Dispatch

MathBox layout_math_node(const MathContext& cx, const JsonValue& node, MathStyle style) {
  if (!is_node(node)) return {};
  const std::string_view tag = tag_of(node);
  const float S = style.size;
  if (tag == "i") {
    const std::string_view text = text_arg(node, 1);
    MathBox box = layout_text_run(cx, text, Family::MathIt, S, cx.math_colour);
    box.single_letter = qv::utf8::length(text) == 1;
    return box;
  }
  if (tag == "k") return layout_text_run(cx, text_arg(node, 1), Family::MathBf, S, cx.math_colour);
  if (tag == "n" || tag == "o" || tag == "p" || tag == "r") return math_run(cx, text_arg(node, 1), S);
  if (tag == "t") return layout_text_run(cx, text_arg(node, 1), Family::Prose, kProseScale * S, cx.text_colour);
  if (tag == "s") {
    const JsonValue* v = arg(node, 1);
    const double em = v ? v->as_f64().value_or(0) : 0;
    return empty_box(static_cast<float>(em) * S);
  }
  if (tag == "g") {
    const JsonValue* row = arg(node, 1);
    return row && row->is_array() ? layout_group(cx, row->items(), style) : MathBox{};
  }
  if (tag == "f") {
    const JsonValue* bar = arg(node, 3);
    const bool no_bar = bar && bar->is_number() && bar->as_i64() == 0;
    return layout_fraction(cx, or_null(arg(node, 1)), or_null(arg(node, 2)), !no_bar, style);
  }
  if (tag == "^") return layout_scripts(cx, or_null(arg(node, 1)), nullptr, present_arg(node, 2), style);
  if (tag == "_") return layout_scripts(cx, or_null(arg(node, 1)), present_arg(node, 2), nullptr, style);
  if (tag == "^_")
    return layout_scripts(cx, or_null(arg(node, 1)), present_arg(node, 2), present_arg(node, 3), style);
  if (tag == "L") return layout_big_operator(cx, text_arg(node, 1), present_arg(node, 2), present_arg(node, 3), style);
  if (tag == "a") return layout_accent(cx, text_arg(node, 1), or_null(arg(node, 2)), style);
  if (tag == "d") {
    MathBox inner = layout_math_node(cx, or_null(arg(node, 3)), style);
    return layout_delimited(cx, text_arg(node, 1), text_arg(node, 2), std::move(inner), style);
  }
  if (tag == "q") return layout_root(cx, or_null(arg(node, 1)), present_arg(node, 2), style);
  if (tag == "m") {
    const JsonValue* alignment = arg(node, 4);
    return layout_matrix(cx, arg(node, 1), text_arg(node, 2), text_arg(node, 3),
                         alignment && alignment->is_string() ? std::string_view(alignment->text()) : "c", style);
  }
  return {};
}

}  // namespace desktop::math
