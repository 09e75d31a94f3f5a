/*
 * Draws math trees inside an ImGui window. A tree is laid out into a MathBox through a measurer
 * backed by the ImGui font atlas, and the box's items then go to the window's draw list at the
 * cursor. Equations too wide for the window are first split at wide root spaces and then shrunk,
 * while conditions are only shrunk; what still sticks out is clipped. Measuring and painting pick
 * their font by the same lookup, so layout widths match the glyphs drawn. The widgets need a
 * current ImGui window, because they read its cursor and free width.
 */
#include "math/paint.h"

#include <algorithm>
#include <cfloat>

#include "math/tree.h"

namespace desktop::math {

namespace {

using qv::JsonValue;

constexpr float kMinAvailable = 80;        // narrower boxes are laid out for this width and cut off
constexpr float kClipMargin = 2;           // how far a box may draw past its rectangle
constexpr float kSeparatorEm = 0.99f;      // a root space this wide separates two equations
constexpr float kEquationMargin = 2;       // above and below each equation line
constexpr float kConditionMargin = 1;      // above and below a condition

// The fonts of a family: those whose first configuration is named after
// it, alone or followed by a blank and more, with the size each is baked at,
// smallest first. Read from the configurations, so it works before the atlas
// is built.
std::vector<std::pair<float, ImFont*>> family_fonts(const ImFontAtlas& atlas, std::string_view family) {
  std::vector<std::pair<float, ImFont*>> found;
  for (const ImFontConfig& config : atlas.ConfigData) {
    // A merged configuration only adds glyphs to an earlier font, so taking it would list that
    // font twice.
    if (config.MergeMode || !config.DstFont) continue;
    const std::string_view name = config.Name;
    // The blank keeps one family out of another whose name starts the same way: for "math", "math
    // 18" matches and "math-it 18" does not.
    if (name == family || (name.size() > family.size() && name.substr(0, family.size()) == family &&
                           name[family.size()] == ' '))
      found.emplace_back(config.SizePixels, config.DstFont);
  }
  // ImGuiMathFonts::font stops at the first size that is large enough, so the list must ascend.
  // Equal sizes keep the order of their configurations.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return found;
}

const MathStyle kEquationStyle{kEquationSize, kEquationSize, true};

MathBox layout_at(const TextMeasurer& fonts, const JsonValue& tree, MathStyle style, ImU32 colour = IM_COL32_WHITE) {
  return layout_math_node({fonts, colour, colour}, tree, style);
}

JsonValue group_of(JsonValue::Array elements) {
  return JsonValue::array({JsonValue::string("g"), JsonValue::array(std::move(elements))});
}

bool is_separator(const JsonValue& node) {
  if (!node.is_array() || node.items().size() < 2 || !node.items()[0].is_string() || node.items()[0].text() != "s")
    return false;
  // The limit sits just under 1, so a space of 1 em still counts after a small rounding loss. A
  // width that is not a number makes the element ordinary.
  const std::optional<double> em = node.items()[1].as_f64();
  return em && *em >= kSeparatorEm;
}

// The pieces of an equation: the root group split at its separators.
std::vector<JsonValue> pieces_of(const JsonValue& tree) {
  const bool group = tree.is_array() && tree.items().size() >= 2 && tree.items()[0].is_string() &&
                     tree.items()[0].text() == "g" && tree.items()[1].is_array();
  if (!group) return {tree};
  std::vector<JsonValue> pieces;
  JsonValue::Array current;
  for (const JsonValue& element : tree.items()[1].items()) {
    // A separator closes the current piece and is dropped, but one met while the piece is empty
    // stays in it as an element. So a, s, s, b gives the pieces [a] and [s, b], and the separator
    // in a, s vanishes.
    if (is_separator(element) && !current.empty()) {
      pieces.push_back(group_of(std::move(current)));
      current.clear();
      continue;
    }
    current.push_back(element);
  }
  if (!current.empty()) pieces.push_back(group_of(std::move(current)));
  return pieces;
}

// Places a laid-out box at the cursor: a rectangle as wide as the box (at
// most the available width) and as tall as it with `margin` above and
// below, painted clipped to that rectangle grown by a little.
void place_box(const MathBox& box, float margin, const ImGuiMathFonts& fonts, ImU32 colour) {
  const float avail = std::max(ImGui::GetContentRegionAvail().x, kMinAvailable);
  // Read before Dummy, which moves the cursor past the box.
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const ImVec2 size(std::min(box.width, avail), box.height + box.depth + 2 * margin);
  // Space is reserved even for a box scrolled out of view, so the content height does not depend
  // on the scroll position.
  ImGui::Dummy(size);
  const ImVec2 max(min.x + size.x, min.y + size.y);
  if (!ImGui::IsRectVisible(min, max)) return;
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  painter.PushClipRect(ImVec2(min.x - kClipMargin, min.y - kClipMargin),
                       ImVec2(max.x + kClipMargin, max.y + kClipMargin), true);
  // The box's origin is on its baseline, so with margin 2, height 10 and depth 4 the rectangle is
  // 18 tall and the baseline lies 12 below its top.
  paint_math_box(painter, ImVec2(min.x, min.y + margin + box.height), box, fonts, colour);
  painter.PopClipRect();
}

// The equation's styled runs as one label that wraps at the available
// width: scripts smaller, superscripts on the top of the line and
// subscripts on its bottom.
void show_equation_runs(const std::vector<EqRun>& runs, ImU32 colour) {
  ImFont* font = ImGui::GetIO().Fonts->Fonts.empty() ? ImGui::GetFont() : ImGui::GetIO().Fonts->Fonts[0];
  const float avail = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  const float line_height = kPlainTextSize;
  float x = 0, y = 0, widest = 0;
  for (const EqRun& run : runs) {
    const bool script = run.style == 1 || run.style == 2;
    const float size = script ? kPlainScriptSize : kPlainTextSize;
    const float dy = run.style == 2 ? line_height - size : 0;
    // Words keep the blank that follows them, so a line breaks after it.
    std::string_view text = run.text;
    while (!text.empty()) {
      std::size_t end = text.find(' ');
      end = end == std::string_view::npos ? text.size() : end + 1;
      const std::string_view word = text.substr(0, end);
      text.remove_prefix(end);
      const float w = font->CalcTextSizeA(size, FLT_MAX, 0, word.data(), word.data() + word.size()).x;
      // The test on x lets a word wider than the whole line stand at the line's start instead of
      // leaving an empty line above it. With 100 available, a word of 20 at x = 90 moves down.
      if (x > 0 && x + w > avail) {
        x = 0;
        y += line_height;
      }
      painter.AddText(font, size, ImVec2(origin.x + x, origin.y + y + dy), colour, word.data(),
                      word.data() + word.size());
      x += w;
      widest = std::max(widest, x);
    }
  }
  ImGui::Dummy(ImVec2(std::min(widest, avail), y + line_height));
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Fonts

ImGuiMathFonts::ImGuiMathFonts(const ImFontAtlas& atlas, ImFont* prose) {
  if (!prose && !atlas.Fonts.empty()) prose = atlas.Fonts[0];
  // The names bind in the order of the Family enumerators, which font() uses as indices; the two
  // orders must stay the same.
  auto& [math, italic, bold, text] = fonts_;
  if (prose) text = {{prose->FontSize, prose}};
  math = family_fonts(atlas, "math");
  // Fallbacks chain from prose to math to italic and bold, so each list must be settled before the
  // next one borrows it. All four stay empty only when there is no font at all.
  if (math.empty()) math = text;
  italic = family_fonts(atlas, "math-it");
  if (italic.empty()) italic = math;
  bold = family_fonts(atlas, "math-bf");
  if (bold.empty()) bold = math;
}

ImGuiMathFonts ImGuiMathFonts::current() {
  const ImGuiIO& io = ImGui::GetIO();
  return ImGuiMathFonts(*io.Fonts, io.FontDefault);
}

ImFont* ImGuiMathFonts::font(Family family, float size) const {
  const auto& bakes = fonts_[static_cast<std::size_t>(family)];
  // Takes the smallest bake not below the size, so glyphs are scaled down rather than up where
  // possible. With bakes of 12, 18 and 32, size 14 gets 18 and size 40 gets 32. The tolerance lets
  // a size a hair above 12 still use 12.
  for (const auto& [baked, f] : bakes)
    if (baked >= size - 1e-3f) return f;
  return bakes.empty() ? nullptr : bakes.back().second;
}

TextMetrics ImGuiMathFonts::measure(std::string_view text, Family family, float size) const {
  ImFont* f = font(family, size);
  if (!f) return {};
  TextMetrics metrics;
  metrics.width = f->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
  // Ascent belongs to the baked size and is scaled to the requested one: 15 at a bake of 20
  // becomes 7.5 at size 10.
  if (!text.empty()) metrics.baseline = f->Ascent * size / f->FontSize;
  return metrics;
}

// ---------------------------------------------------------------------------
// 2. Painting

void paint_math_box(ImDrawList& painter, ImVec2 origin, const MathBox& box, const ImGuiMathFonts& fonts,
                    ImU32 colour) {
  auto at = [&](Point p) { return ImVec2(origin.x + p.x, origin.y + p.y); };
  for (const MathItem& item : box.items) {
    if (const auto* text = std::get_if<TextItem>(&item)) {
      ImFont* font = fonts.font(text->family, text->size);
      if (text->text.empty() || !font) continue;
      // Text carries its own colour from layout; the other items have none and take the caller's.
      painter.AddText(font, text->size, at(text->position), text->colour, text->text.data(),
                      text->text.data() + text->text.size());
    } else if (const auto* rule = std::get_if<RuleItem>(&item)) {
      painter.AddRectFilled(at(rule->min), at(rule->max), colour);
    } else if (const auto* path = std::get_if<PathItem>(&item)) {
      if (path->width <= 0 || path->points.size() < 2) continue;
      std::vector<ImVec2> points;
      points.reserve(path->points.size());
      for (Point p : path->points) points.push_back(at(p));
      painter.AddPolyline(points.data(), static_cast<int>(points.size()), colour, ImDrawFlags_None, path->width);
    } else if (const auto* dot = std::get_if<DotItem>(&item)) {
      painter.AddCircleFilled(at(dot->centre), dot->radius, colour);
    } else if (const auto* ring = std::get_if<RingItem>(&item)) {
      painter.AddCircle(at(ring->centre), ring->radius, colour, 0, ring->width);
    }
  }
}

// ---------------------------------------------------------------------------
// 3. Wrapping

std::vector<EquationLine> equation_lines(const TextMeasurer& fonts, const JsonValue& tree, float avail) {
  if (layout_at(fonts, tree, kEquationStyle).width <= avail) return {{tree, kEquationSize}};
  std::vector<JsonValue::Array> lines(1);
  float running = 0;
  for (JsonValue& piece : pieces_of(tree)) {
    const float w = layout_at(fonts, piece, kEquationStyle).width;
    // Pieces fill a line greedily, counting the space of one em that would join them. With 300
    // available, 200 used and a piece of 90, the line breaks if the em exceeds 10. The first piece
    // on a line is accepted at any width.
    if (!lines.back().empty() && kEquationSize + running + w > avail) {
      lines.emplace_back();
      running = 0;
    }
    if (!lines.back().empty()) {
      // Splitting removed the separators, so one is put back between neighbours on a line; at a
      // line break none is needed.
      lines.back().push_back(JsonValue::array({JsonValue::string("s"), JsonValue::from_f64(1.0)}));
      running += kEquationSize;
    }
    lines.back().push_back(std::move(piece));
    running += w;
  }
  std::vector<EquationLine> result;
  for (JsonValue::Array& elements : lines) {
    if (elements.empty()) continue;
    EquationLine line{group_of(std::move(elements)), kEquationSize};
    const float w = layout_at(fonts, line.tree, kEquationStyle).width;
    // A line of width 400 with 300 available gets 0.75 of the size, unless kEquationMinScale is
    // larger. At that floor the line may stay too wide, and place_box cuts it off.
    if (w > avail) line.size = std::max(avail / w, kEquationMinScale) * kEquationSize;
    result.push_back(std::move(line));
  }
  return result;
}

// ---------------------------------------------------------------------------
// 4. Widgets

void show_equation(const CapData& cap, ImU32 text_colour) {
  if (!cap.math || !validate_math_node(*cap.math)) {
    show_equation_runs(cap.eq, text_colour);
    return;
  }
  const ImGuiMathFonts fonts = ImGuiMathFonts::current();
  const float avail = std::max(ImGui::GetContentRegionAvail().x, kMinAvailable);
  for (const EquationLine& line : equation_lines(fonts, *cap.math, avail)) {
    // The root size shrinks together with the font size, because script sizes are held to at least
    // half the root size.
    const MathBox box = layout_at(fonts, line.tree, {line.size, line.size, true}, text_colour);
    place_box(box, kEquationMargin, fonts, text_colour);
  }
}

void show_condition_line(ImU32 math_colour, ImU32 bullet_colour, const JsonValue* tree, const JsonValue& condition) {
  ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(bullet_colour), "\u2022");
  ImGui::SameLine();
  if (!tree) {
    const std::string text = qv::json_as_text(condition);
    // Unformatted output keeps a percent sign in the condition from being read as a format.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    return;
  }
  const ImGuiMathFonts fonts = ImGuiMathFonts::current();
  // Taken after the bullet and SameLine, so this is the width left beside the bullet.
  const float avail = std::max(ImGui::GetContentRegionAvail().x, kMinAvailable);
  MathBox box = layout_at(fonts, *tree, {kConditionSize, kConditionSize, false}, math_colour);
  if (box.width > avail) {
    const float size = std::max(kConditionSize * avail / box.width, kConditionMinSize);
    box = layout_at(fonts, *tree, {size, size, false}, math_colour);
  }
  place_box(box, kConditionMargin, fonts, math_colour);
}

}  // namespace desktop::math
