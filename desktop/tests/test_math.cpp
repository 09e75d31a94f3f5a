// Math trees, their layout and painting: the validation messages, the
// proportions of each construction measured with a fake font, the wrapping
// of an equation, and every tree of the built-in catalogue laid out and
// painted in a headless frame.
#include <gtest/gtest.h>

#include <imgui.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "compute/fonts.h"
#include "data/catalog.h"
#include "math/layout.h"
#include "math/paint.h"
#include "math/tree.h"

namespace desktop::math {
namespace {

using qv::JsonValue;

JsonValue tree(std::string_view text) {
  auto parsed = qv::json_parse(text);
  if (!parsed.ok()) ADD_FAILURE() << text << ": " << parsed.error().text();
  return parsed.ok() ? std::move(parsed).value() : JsonValue();
}

// Every character is half an em wide; the baseline lies 0.8 em below the
// top of a run.
class FakeMeasurer final : public TextMeasurer {
 public:
  TextMetrics measure(std::string_view text, Family, float size) const override {
    TextMetrics m;
    m.width = 0.5f * size * static_cast<float>(qv::utf8::length(text));
    if (!text.empty()) m.baseline = 0.8f * size;
    return m;
  }
};

const FakeMeasurer kFake;
const MathContext kContext{kFake, 1, 2};
constexpr MathStyle kDisplay{21, 21, true};

MathBox lay(std::string_view text, MathStyle style = kDisplay) { return layout_math_node(kContext, tree(text), style); }

// The width of a run of n characters at size s under the fake measurer.
float run(int n, float s) { return 0.5f * s * static_cast<float>(n); }

std::vector<const TextItem*> texts_of(const MathBox& box, std::string_view text) {
  std::vector<const TextItem*> found;
  for (const MathItem& item : box.items)
    if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text) found.push_back(t);
  return found;
}

const TextItem& text_of(const MathBox& box, std::string_view text) {
  const auto found = texts_of(box, text);
  if (found.size() != 1) throw std::runtime_error("expected one run of " + std::string(text));
  return *found[0];
}

template <class T>
std::size_t count_of(const MathBox& box) {
  std::size_t n = 0;
  for (const MathItem& item : box.items) n += std::holds_alternative<T>(item);
  return n;
}

// The baseline of a run: its top plus the fake's baseline depth.
float baseline_of(const TextItem& t) { return t.position.y + 0.8f * t.size; }

constexpr float kTolerance = 1e-4f;

// ---------------------------------------------------------------------------
// Validation

TEST(MathTree, ValidationMessages) {
  struct Case {
    const char* tree;
    const char* fault;  // empty for a valid tree
  };
  const Case cases[] = {
      {R"(["g", []])", ""},
      {R"(["i"])", "i: text"},
      {R"(["i", 3])", "i: text"},
      {R"(["i", "x", "y"])", ""},
      {R"(["t", null])", "t: text"},
      {R"(["s"])", "s: em"},
      {R"(["s", "1"])", "s: em"},
      {R"(["s", 1e400])", "s: em"},
      {R"(["s", 0])", ""},
      {R"(["g"])", "g: row"},
      {R"(["g", {}])", "g: row"},
      {R"(["^", ["i", "x"]])", "unknown node ^ with 1 arguments"},
      {R"(["^_", ["i", "x"], ["i", "y"]])", "unknown node ^_ with 2 arguments"},
      {R"(["q"])", "unknown node q with 0 arguments"},
      {R"(["q", ["i", "x"], ["n", 3]])", "n: text"},
      {R"(["f", ["i", "a"]])", "unknown node f with 1 arguments"},
      {R"(["f", ["i", "a"], ["i", "b"], "bar"])", ""},
      {R"(["L", "∑", null, null])", ""},
      {R"(["L", "∑", ["i", "i"]])", "unknown node L with 2 arguments"},
      {R"(["L", 5, null, null])", "L: text"},
      {R"(["d", "(", 1, ["i", "x"]])", "d: text"},
      {R"(["a", "dot", "x"])", R"(not a node: "x")"},
      {R"(["a", ["dot"], ["i", "x"]])", "a: text"},
      {R"(["m", [[["n", "1"]]], "[", 5])", "m: text"},
      {R"(["m", [["n", "1"]], "[", "]"])", R"(not a node: "n")"},
      {R"(["m", {}, "[", "]"])", "m: rows"},
      {R"(["m", [1], "[", "]"])", "m: row"},
      {R"(["m", [[["n", "1"]]], "["])", "unknown node m with 2 arguments"},
      {R"(["x", 1])", "unknown node x with 1 arguments"},
      {R"(["", 1])", "unknown node  with 1 arguments"},
      {R"("x")", R"(not a node: "x")"},
      {R"([1, 2])", "not a node: [1,2]"},
      {R"([])", "not a node: []"},
      {R"(["g", [["i", "a"], ["o"], ["q"]]])", "o: text"},
      {R"(["_", ["i", "R"], ["g", [["i", "t"], ["k"]]]])", "k: text"},
  };
  for (const Case& c : cases) {
    const auto result = validate_math_node(tree(c.tree));
    if (*c.fault == 0) {
      EXPECT_TRUE(result.ok()) << c.tree << ": " << result.error();
    } else {
      ASSERT_FALSE(result.ok()) << c.tree;
      EXPECT_EQ(result.error(), c.fault) << c.tree;
    }
  }
}

TEST(MathTree, TypesetCheckRejectsEmptyAndNegativeWidths) {
  struct Case {
    const char* tree;
    const char* fault;
  };
  const Case cases[] = {
      {R"(["g", []])", "empty or not finite: 0 x 0+0"},
      {R"(["g", [["s", -0.25]]])", "empty or not finite: -5.25 x 0+0"},
      {R"(["s", 0])", "empty or not finite: 0 x 0+0"},
      {R"(["i"])", "i: text"},
  };
  for (const Case& c : cases) {
    const auto result = check_math_typesets(kFake, tree(c.tree), 21);
    ASSERT_FALSE(result.ok()) << c.tree;
    EXPECT_EQ(result.error(), c.fault) << c.tree;
  }
  const auto fine = check_math_typesets(kFake, tree(R"(["^", ["i", "x"], ["n", "2"]])"), 21);
  ASSERT_TRUE(fine.ok());
  EXPECT_NEAR(fine.value().height, 19.85f, 0.005f);  // to the two decimals given
  EXPECT_NEAR(fine.value().depth, 0.42f, kTolerance);
}

// ---------------------------------------------------------------------------
// Text runs, spaces, groups

TEST(MathLayout, TextHeightsComeFromCharacterClasses) {
  struct Case {
    const char* text;
    float height, depth;
  };
  const Case cases[] = {
      {"x", 10.8f, 0.4f}, {"T", 14.8f, 0.4f}, {"y", 10.8f, 4.4f}, {"(", 14.8f, 4.4f},
      {"Ω", 14.8f, 0.4f}, {"ω", 10.8f, 0.4f}, {"7", 14.8f, 0.4f}, {"", 10.8f, 0.4f},
  };
  for (const Case& c : cases) {
    const MathBox box = layout_text_run(kContext, c.text, Family::Math, 20, 1);
    EXPECT_NEAR(box.height, c.height, kTolerance) << c.text;
    EXPECT_NEAR(box.depth, c.depth, kTolerance) << c.text;
    EXPECT_NEAR(box.width, run(static_cast<int>(qv::utf8::length(c.text)), 20), kTolerance) << c.text;
  }
  // A run with no glyph still has a baseline, 0.93 of the size down.
  const MathBox empty = layout_text_run(kContext, "", Family::Math, 20, 1);
  EXPECT_NEAR(std::get<TextItem>(empty.items.at(0)).position.y, -18.6f, kTolerance);
}

TEST(MathLayout, NodesChooseTheirFamilyAndColour) {
  const MathBox box = lay(R"(["g", [["i", "x"], ["k", "V"], ["n", "2"], ["t", "if"]]])");
  EXPECT_EQ(text_of(box, "x").family, Family::MathIt);
  EXPECT_EQ(text_of(box, "V").family, Family::MathBf);
  EXPECT_EQ(text_of(box, "2").family, Family::Math);
  EXPECT_EQ(text_of(box, "if").family, Family::Prose);
  EXPECT_NEAR(text_of(box, "if").size, 0.94f * 21, kTolerance);
  EXPECT_EQ(text_of(box, "if").colour, 2u);  // prose takes the text colour
  EXPECT_EQ(text_of(box, "x").colour, 1u);
  EXPECT_TRUE(lay(R"(["i", "x"])").single_letter);
  EXPECT_FALSE(lay(R"(["i", "xy"])").single_letter);
  EXPECT_FALSE(lay(R"(["n", "2"])").single_letter);
}

TEST(MathLayout, SpacesAndGroupSpacing) {
  const float S = 21;
  struct Case {
    const char* tree;
    MathStyle style;
    float width;
  };
  const MathStyle script{14.91f, 21, false};
  const Case cases[] = {
      {R"(["s", 0.5])", {20, 20, true}, 10},
      {R"(["s", -0.17])", kDisplay, -0.17f * S},
      {R"(["g", []])", kDisplay, 0},
      {R"(["i", ""])", kDisplay, 0},
      // A sign opening an expression takes no space; between operands 0.22 em each side.
      {R"(["g", [["o", "−"], ["i", "x"]]])", kDisplay, 2 * run(1, S)},
      {R"(["g", [["i", "a"], ["o", "−"], ["i", "b"]]])", kDisplay, 3 * run(1, S) + 2 * 0.22f * S},
      {R"(["g", [["r", "("], ["o", "−"], ["i", "b"]]])", kDisplay, 3 * run(1, S)},
      // A relation takes 0.28 em even at the start; a word operator too.
      {R"(["g", [["o", "="], ["i", "x"]]])", kDisplay, 2 * run(1, S) + 2 * 0.28f * S},
      {R"(["g", [["i", "a"], ["o", "≤"], ["i", "b"]]])", kDisplay, 3 * run(1, S) + 2 * 0.28f * S},
      // Inside a script (text style off) operators get 0.6 of their space.
      {R"(["g", [["i", "a"], ["o", "+"], ["i", "b"]]])", script,
       3 * run(1, 14.91f) + 2 * 0.6f * 0.22f * 14.91f},
      {R"(["g", [["i", "a"], ["o", "="], ["i", "b"]]])", script,
       3 * run(1, 14.91f) + 2 * 0.6f * 0.28f * 14.91f},
      // An operator outside a group gets no space.
      {R"(["o", "="])", kDisplay, run(1, S)},
      // Function words: space before after an operand or closing bracket,
      // after when an operand follows; a single upright letter is no word.
      {R"(["g", [["i", "x"], ["r", "sin"], ["i", "x"]]])", kDisplay, 2 * run(1, S) + run(3, S) + 2 * 0.2f * S},
      {R"j(["g", [["r", ")"], ["r", "sin"]]])j", kDisplay, run(1, S) + run(3, S) + 0.2f * S},
      {R"(["g", [["r", "sin"], ["r", "("]]])", kDisplay, run(3, S) + run(1, S)},
      {R"(["g", [["i", "a"], ["r", "x"], ["i", "b"]]])", kDisplay, 3 * run(1, S)},
      // Punctuation is followed by 0.17 em, also in scripts.
      {R"(["g", [["i", "a"], ["p", ","], ["i", "b"]]])", kDisplay, 3 * run(1, S) + 0.17f * S},
      {R"(["g", [["i", "a"], ["p", ","], ["i", "b"]]])", script, 3 * run(1, 14.91f) + 0.17f * 14.91f},
      // Elements that are not nodes are skipped.
      {R"(["g", [["i", "a"], 5, "x", ["i", "b"]]])", kDisplay, 2 * run(1, S)},
  };
  for (const Case& c : cases) EXPECT_NEAR(lay(c.tree, c.style).width, c.width, kTolerance) << c.tree;
}

// ---------------------------------------------------------------------------
// Scripts, fractions, big operators

TEST(MathLayout, SuperscriptOfASingleLetter) {
  const MathBox box = lay(R"(["^", ["i", "x"], ["n", "2"]])");
  const TextItem& two = text_of(box, "2");
  EXPECT_NEAR(two.size, 14.91f, kTolerance);
  EXPECT_NEAR(baseline_of(two), -8.82f, kTolerance);  // raised by 8.82
  EXPECT_NEAR(two.position.x, run(1, 21) + 1.26f, kTolerance);
  EXPECT_NEAR(box.width, run(1, 21) + 1.26f + run(1, 14.91f) + 0.84f, kTolerance);
  EXPECT_NEAR(box.height, 19.85f, 0.005f);  // to the two decimals given
  EXPECT_NEAR(box.depth, 0.42f, kTolerance);
  EXPECT_FALSE(box.single_letter);
}

TEST(MathLayout, SubscriptsAndBothScripts) {
  const float S = 21;
  // R_th^2: the scripts keep at least 0.12 em apart.
  const MathBox box = lay(R"(["^_", ["i", "R"], ["g", [["i", "t"], ["i", "h"]]], ["g", [["n", "2"]]]])");
  const TextItem& t = text_of(box, "t");
  const TextItem& two = text_of(box, "2");
  const float v = baseline_of(t), u = -baseline_of(two);
  EXPECT_NEAR(t.position.x, run(1, S) + 0.02f * S, kTolerance);  // subscripts take no italic shift
  EXPECT_NEAR(two.position.x, run(1, S) + 0.06f * S, kTolerance);
  const float P_depth = 0.02f * 14.91f, Q_height = 0.74f * 14.91f;
  EXPECT_GE((u - P_depth) - (Q_height - v), 0.12f * S - kTolerance);
  EXPECT_NEAR(u, std::max({0.42f * S, 0.74f * S - 0.3f * S, P_depth + 0.25f * S}), kTolerance);
  // A lone subscript sits 0.18 em down or lower.
  const MathBox sub = lay(R"(["_", ["i", "V"], ["i", "c"]])");
  EXPECT_NEAR(baseline_of(text_of(sub, "c")), std::max(0.18f * S, 0.74f * 14.91f - 0.55f * S), kTolerance);
}

TEST(MathLayout, PrimesSitBesideTheBase) {
  const float S = 21;
  const MathBox alone = lay(R"(["^", ["i", "f"], ["r", "′"]])");
  const TextItem& prime = text_of(alone, "′");
  EXPECT_NEAR(prime.size, 0.92f * S, kTolerance);
  EXPECT_NEAR(prime.position.x, run(1, S) + 0.17f * S, kTolerance);
  EXPECT_NEAR(baseline_of(prime), -0.06f * S, kTolerance);
  EXPECT_NEAR(alone.width, run(1, S) + 0.17f * S + run(1, 0.92f * S), kTolerance);
  EXPECT_EQ(alone.items.size(), 2u);  // no superscript

  const MathBox squared = lay(R"(["^", ["i", "f"], ["g", [["r", "′"], ["n", "2"]]]])");
  const float x0 = run(1, S) + 0.17f * S + run(1, 0.92f * S);
  const TextItem& two = text_of(squared, "2");
  EXPECT_NEAR(two.size, 14.91f, kTolerance);
  EXPECT_NEAR(two.position.x, x0 + 0.02f * S, kTolerance);  // no italic shift after the prime
  EXPECT_NEAR(squared.width, x0 + 0.04f * S + 0.02f * S + run(1, 14.91f), kTolerance);
}

TEST(MathLayout, FractionInDisplayStyle) {
  const MathBox box = lay(R"(["f", ["n", "1"], ["n", "2"]])");
  const TextItem& one = text_of(box, "1");
  const TextItem& two = text_of(box, "2");
  EXPECT_NEAR(one.size, 21, kTolerance);
  EXPECT_NEAR(baseline_of(one), -10.6575f, kTolerance);
  EXPECT_NEAR(baseline_of(two), 13.1775f, kTolerance);
  ASSERT_EQ(count_of<RuleItem>(box), 1u);
  const auto& bar = std::get<RuleItem>(box.items.back());
  EXPECT_NEAR(bar.max.y - bar.min.y, 1.155f, kTolerance);
  EXPECT_NEAR(bar.min.y, -6.8775f, kTolerance);
  EXPECT_NEAR(bar.max.y, -5.7225f, kTolerance);
  EXPECT_NEAR(bar.min.x, 1.26f, kTolerance);
  EXPECT_NEAR(box.width, 5.04f + run(1, 21), kTolerance);
  EXPECT_NEAR(bar.max.x, box.width - 1.26f, kTolerance);
  EXPECT_NEAR(box.height, 26.1975f, kTolerance);
  EXPECT_NEAR(box.depth, 13.5975f, kTolerance);
}

TEST(MathLayout, FractionBarsAndPartSizes) {
  struct Case {
    const char* tree;
    MathStyle style;
    std::size_t bars;
    float part_size;
  };
  const Case cases[] = {
      {R"(["f", ["n", "1"], ["n", "2"], 0])", kDisplay, 0, 21},
      {R"(["f", ["n", "1"], ["n", "2"], -0])", kDisplay, 0, 21},
      {R"(["f", ["n", "1"], ["n", "2"], 0.0])", kDisplay, 1, 21},
      {R"(["f", ["n", "1"], ["n", "2"], 1])", kDisplay, 1, 21},
      {R"(["f", ["n", "1"], ["n", "2"], 0.5])", kDisplay, 1, 21},
      {R"(["f", ["n", "1"], ["n", "2"]])", {21, 21, false}, 1, 14.91f},
      {R"(["f", ["n", "1"], ["n", "2"]])", {12, 21, false}, 1, 10.5f},  // never below half the root size
  };
  for (const Case& c : cases) {
    const MathBox box = lay(c.tree, c.style);
    EXPECT_EQ(count_of<RuleItem>(box), c.bars) << c.tree;
    EXPECT_NEAR(text_of(box, "1").size, c.part_size, kTolerance) << c.tree;
  }
}

TEST(MathLayout, LimitsStackOrGoToTheSide) {
  const float S = 21;
  // A sum in display style takes its lower limit below, centred.
  const MathBox sum = lay(R"(["_", ["L", "∑", null, null], ["i", "i"]])");
  const TextItem& sigma = text_of(sum, "∑");
  const TextItem& i = text_of(sum, "i");
  EXPECT_NEAR(sigma.size, 1.45f * S, kTolerance);
  EXPECT_NEAR(i.position.x + run(1, 14.91f) / 2, sigma.position.x + run(1, 1.45f * S) / 2, kTolerance);
  EXPECT_GT(baseline_of(i), 0);
  EXPECT_NEAR(sum.width, run(1, 1.45f * S) + 0.1f * S, kTolerance);
  // Out of display style the same sum takes its limit at the side.
  const MathBox side = lay(R"(["_", ["L", "∑", null, null], ["i", "i"]])", {21, 21, false});
  EXPECT_NEAR(text_of(side, "i").position.x, run(1, 1.1f * S), kTolerance);

  // An integral in display style is enlarged 1.75 times, centred on the axis, limits at the side.
  const MathBox integral = lay(R"(["L", "∫", ["n", "0"], ["i", "T"]])");
  const TextItem& sign = text_of(integral, "∫");
  EXPECT_NEAR(sign.size, 1.75f * S, kTolerance);
  const float top = 0.93f * S * 1.75f, bottom = 0.26f * S * 1.75f, r = -0.3f * S + (top - bottom) / 2;
  EXPECT_NEAR(baseline_of(sign), r, kTolerance);
  EXPECT_NEAR(text_of(integral, "T").position.x, run(1, 1.75f * S), kTolerance);
  EXPECT_NEAR(text_of(integral, "0").position.x, run(1, 1.75f * S) - 0.18f * S, kTolerance);
  EXPECT_NEAR(integral.width, run(1, 1.75f * S) + 0.12f * S + run(1, 14.91f), kTolerance);

  // A word operator stacks its limits in any style, at its own size.
  const MathBox max = lay(R"(["L", "max", ["i", "t"], null])", {21, 21, false});
  EXPECT_NEAR(text_of(max, "max").size, S, kTolerance);
  EXPECT_NEAR(text_of(max, "t").position.x, (run(3, S) - run(1, 14.91f)) / 2, kTolerance);
  EXPECT_GT(baseline_of(text_of(max, "t")), 0);
}

// ---------------------------------------------------------------------------
// Roots, accents, delimiters, matrices

TEST(MathLayout, RootsAndAccents) {
  const float S = 21;
  const MathBox root = lay(R"(["q", ["i", "x"]])");
  ASSERT_EQ(count_of<PathItem>(root), 1u);
  EXPECT_EQ(std::get<PathItem>(root.items.front()).points.size(), 5u);
  EXPECT_NEAR(root.width, 0.62f * S + 0.16f * S + run(1, S), kTolerance);
  EXPECT_NEAR(root.height, 0.54f * S + 0.16f * S + 0.06f * S, kTolerance);
  EXPECT_NEAR(text_of(root, "x").position.x, 0.62f * S + 0.05f * S, kTolerance);
  // A cube root's index is set two script levels down.
  const MathBox cube = lay(R"(["q", ["i", "x"], ["n", "3"]])");
  EXPECT_NEAR(text_of(cube, "3").size, std::max(0.71f * 14.91f, 10.5f), kTolerance);

  const MathBox dot = lay(R"(["a", "dot", ["i", "x"]])");
  ASSERT_EQ(count_of<DotItem>(dot), 1u);
  const auto& d = std::get<DotItem>(dot.items.back());
  EXPECT_NEAR(d.centre.x, run(1, S) / 2 + 0.08f * S, kTolerance);  // shifted for the italic slant
  EXPECT_NEAR(dot.height, 0.54f * S + 0.1f * S + 0.22f * S, kTolerance);
  EXPECT_FALSE(dot.single_letter);
  const MathBox bar = lay(R"(["a", "bar", ["i", "xy"]])");
  const auto& rule = std::get<RuleItem>(bar.items.back());
  EXPECT_NEAR(rule.min.x, run(2, S) / 2 - 0.45f * run(2, S), kTolerance);
  EXPECT_EQ(count_of<PathItem>(lay(R"(["a", "wiggle", ["i", "x"]])")), 1u);
  EXPECT_EQ(std::get<PathItem>(lay(R"(["a", "wiggle", ["i", "x"]])").items.back()).points.size(), 13u);
  EXPECT_EQ(count_of<DotItem>(lay(R"(["a", "ddot", ["i", "x"]])")), 2u);
  EXPECT_EQ(count_of<RingItem>(lay(R"(["a", "ring", ["i", "A"]])")), 1u);
  EXPECT_EQ(count_of<PathItem>(lay(R"(["a", "vec", ["i", "v"]])")), 2u);
}

TEST(MathLayout, DelimitersGrowWithTallContent) {
  const float S = 21;
  const MathBox short_inner = lay(R"j(["d", "(", ")", ["i", "x"]])j");
  EXPECT_EQ(texts_of(short_inner, "(").size(), 1u);  // text parentheses
  EXPECT_EQ(count_of<PathItem>(short_inner), 0u);
  EXPECT_NEAR(short_inner.width, 3 * run(1, S) + 2 * 0.04f * S, kTolerance);

  const MathBox tall = lay(R"j(["d", "(", ")", ["f", ["n", "1"], ["n", "2"]]])j");
  EXPECT_EQ(texts_of(tall, "(").size(), 0u);
  ASSERT_EQ(count_of<PathItem>(tall), 2u);
  EXPECT_EQ(std::get<PathItem>(tall.items.front()).points.size(), 17u);
  EXPECT_NEAR(tall.width, 2 * 0.45f * S + 2 * 0.10f * S + 5.04f + run(1, S), kTolerance);
  EXPECT_NEAR(tall.height, 0.08f * S + 26.1975f, kTolerance);

  const MathBox open = lay(R"j(["d", "", ")", ["i", "x"]])j");
  EXPECT_NEAR(text_of(open, "x").position.x, 0.05f * S + 0.04f * S, kTolerance);
  const MathBox ceiling = lay(R"(["d", "⌈", "⌉", ["f", ["n", "1"], ["n", "2"]]])");
  EXPECT_EQ(std::get<PathItem>(ceiling.items.front()).points.size(), 3u);
  const MathBox braces = lay(R"(["d", "{", "}", ["f", ["n", "1"], ["n", "2"]]])");
  EXPECT_EQ(std::get<PathItem>(braces.items.front()).points.size(), 49u);
}

TEST(MathLayout, MatricesSetRowsAndColumns) {
  const float S = 21;
  // [[a, e], [c]]: two columns, the second row's missing cell left empty.
  const MathBox m = lay(R"(["m", [[["i", "a"], ["i", "e"]], [["i", "c"]]], "[", "]", "c"])");
  const float body = run(1, S) + 0.8f * S + run(1, S);
  EXPECT_NEAR(m.width, 2 * 0.45f * S + 2 * 0.18f * S + body, kTolerance);
  const TextItem& a = text_of(m, "a");
  const TextItem& e = text_of(m, "e");
  const TextItem& c = text_of(m, "c");
  EXPECT_NEAR(e.position.x - a.position.x, run(1, S) + 0.8f * S, kTolerance);
  EXPECT_NEAR(c.position.x, a.position.x, kTolerance);
  // Rows of height 0.7 em and depth 0.2 em, 0.28 em apart, centred on the axis.
  const float T = 2 * (0.7f + 0.2f) * S + 0.28f * S;
  EXPECT_NEAR(baseline_of(a), -(T / 2 + 0.3f * S) + 0.7f * S, kTolerance);
  EXPECT_NEAR(baseline_of(c) - baseline_of(a), (0.2f + 0.28f + 0.7f) * S, kTolerance);
  EXPECT_EQ(count_of<PathItem>(m), 2u);
  // Alignments: "l" sets cells at the left with 1 em between columns; "rl"
  // sets even columns at the right.
  const MathBox l = lay(R"(["m", [[["i", "ab"], ["i", "c"]], [["i", "d"], ["i", "ef"]]], "", "", "l"])");
  EXPECT_NEAR(text_of(l, "d").position.x, 0, kTolerance);
  EXPECT_NEAR(l.width, run(2, S) + S + run(2, S), kTolerance);
  const MathBox rl = lay(R"(["m", [[["i", "ab"], ["i", "c"]], [["i", "d"], ["i", "ef"]]], "", "", "rl"])");
  EXPECT_NEAR(text_of(rl, "d").position.x, run(1, S), kTolerance);
  EXPECT_NEAR(text_of(rl, "c").position.x, run(2, S) + S, kTolerance);
}

// Layout is safe on any JSON value, valid tree or not: random trees with
// missing, surplus and mistyped arguments lay out without a fault, and
// validation either accepts them or names a fault.
TEST(MathLayout, AnyJsonValueLaysOutSafely) {
  std::mt19937 random(20261214);
  const char* tags[] = {"g", "i", "k", "n", "o", "p", "r", "t", "s", "f", "^", "_", "^_", "d", "L", "q", "a", "m", "x", ""};
  std::function<JsonValue(int)> make = [&](int depth) -> JsonValue {
    switch (random() % (depth > 0 ? 8 : 4)) {
      case 0: return JsonValue::string(random() % 2 ? "x" : "(");
      case 1: return JsonValue::number_text(random() % 2 ? "0" : "-1.5e3");
      case 2: return JsonValue();
      case 3: return JsonValue::array();
      case 4: {  // an array of values, such as a group's row or a matrix's rows
        JsonValue::Array items;
        for (int n = static_cast<int>(random() % 4); n > 0; --n) items.push_back(make(depth - 1));
        return JsonValue::array(std::move(items));
      }
      default: {  // a node with 0 to 4 arguments
        JsonValue::Array items{JsonValue::string(tags[random() % std::size(tags)])};
        for (int n = static_cast<int>(random() % 5); n > 0; --n) items.push_back(make(depth - 1));
        return JsonValue::array(std::move(items));
      }
    }
  };
  int valid = 0;
  for (int i = 0; i < 3000; ++i) {
    const JsonValue node = make(5);
    const auto check = validate_math_node(node);
    valid += check.ok();
    if (!check.ok()) {
      EXPECT_FALSE(check.error().empty());
    }
    for (bool display : {true, false}) EXPECT_NO_THROW(lay(qv::json_write(node), {21, 21, display}));
  }
  EXPECT_GT(valid, 0);
}

// ---------------------------------------------------------------------------
// Wrapping

// N_s = ⌈V_pack / V_cell⌉, then a 1 em space, then N_p = ⌈E_pack / (N_s V_cell Q_cell)⌉.
constexpr std::string_view kBatteryPack =
    R"(["g", [["_", ["i", "N"], ["g", [["i", "s"]]]], ["o", "="], ["d", "⌈", "⌉", ["g", [["f", ["g", [["_", ["i", "V"], ["g", [["i", "p"], ["i", "a"], ["i", "c"], ["i", "k"]]]]]], ["g", [["_", ["i", "V"], ["g", [["i", "c"], ["i", "e"], ["i", "l"], ["i", "l"]]]]]]]]]], ["p", ","], ["s", 1.0], ["_", ["i", "N"], ["g", [["i", "p"]]]], ["o", "="], ["d", "⌈", "⌉", ["g", [["f", ["g", [["_", ["i", "E"], ["g", [["i", "p"], ["i", "a"], ["i", "c"], ["i", "k"]]]]]], ["g", [["_", ["i", "N"], ["g", [["i", "s"]]]], ["_", ["i", "V"], ["g", [["i", "c"], ["i", "e"], ["i", "l"], ["i", "l"]]]], ["_", ["i", "Q"], ["g", [["i", "c"], ["i", "e"], ["i", "l"], ["i", "l"]]]]]]]]]]]])";

TEST(MathPaint, AnEquationWrapsAtItsSeparators) {
  const JsonValue battery = tree(kBatteryPack);
  const float whole = lay(kBatteryPack).width;
  const auto wide = equation_lines(kFake, battery, whole + 1);
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide[0].tree, battery);
  EXPECT_EQ(wide[0].size, 21);

  const auto narrow = equation_lines(kFake, battery, whole * 0.7f);
  ASSERT_EQ(narrow.size(), 2u);
  // The comma stays at the end of the first line.
  const auto& first = narrow[0].tree.items()[1].items();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].items()[1].items().back(), tree(R"(["p", ","])"));
  for (const auto& line : narrow) EXPECT_LE(lay(json_write(line.tree)).width * line.size / 21, whole * 0.7f + 0.01f);

  // A line too wide even at 0.7 of the size is set at 14.7.
  const auto tiny = equation_lines(kFake, battery, 80);
  ASSERT_EQ(tiny.size(), 2u);
  EXPECT_NEAR(tiny[0].size, 14.7f, kTolerance);

  // Two pieces that fit one line are joined by a 1 em space.
  const JsonValue three = tree(R"(["g", [["i", "a"], ["s", 1.0], ["i", "b"], ["s", 1.0], ["i", "cccccccccccccccccccc"]]])");
  const auto lines = equation_lines(kFake, three, 120);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].tree, tree(R"(["g", [["g", [["i", "a"]]], ["s", 1.0], ["g", [["i", "b"]]]]])"));
}

TEST(MathPaint, OnlyWideSpacesSplitAnEquation) {
  // Spaces of 0.17, 0.25 or 0.28 em never split; one at the very start stays in the first piece.
  const JsonValue narrow_spaces =
      tree(R"(["g", [["s", 1.0], ["i", "aaaaaaaaaa"], ["s", 0.28], ["i", "bbbbbbbbbb"], ["s", 0.25], ["i", "cc"]]])");
  const auto lines = equation_lines(kFake, narrow_spaces, 100);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].tree.items()[1].items()[0].items()[1].items().size(), 6u);
  EXPECT_NEAR(lines[0].size, std::max(100 / lay(json_write(lines[0].tree)).width, 0.7f) * 21, kTolerance);
}

// ---------------------------------------------------------------------------
// The built-in catalogue in a headless frame

// The glyphs the catalogue's equations use: Latin, Greek, combining marks,
// punctuation, arrows, mathematical operators and brackets.
constexpr ImWchar kMathGlyphs[] = {0x0020, 0x024F, 0x0300, 0x036F, 0x0370, 0x03FF, 0x2000, 0x22FF, 0x2300, 0x23FF, 0};

// Registers the DejaVu serif faces under the names the math families look
// for, from the program's embedded bytes (the atlas does not own them).
void add_math_fonts(ImFontAtlas& atlas) {
  for (auto [family, file] : {std::pair{"math", "serif"}, {"math-it", "serif-it"}, {"math-bf", "serif-bf"}}) {
    const std::string_view bytes = font_bytes(file);
    ASSERT_FALSE(bytes.empty()) << file;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    std::snprintf(config.Name, sizeof config.Name, "%s", family);
    atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), 21, &config,
                               kMathGlyphs);
  }
}

class HeadlessFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->AddFontDefault();
    add_math_fonts(*io.Fonts);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.DisplaySize = ImVec2(1320, 860);
    io.DeltaTime = 1.0f / 60;
    io.IniFilename = nullptr;
  }
  void TearDown() override { ImGui::DestroyContext(context_); }

  ImGuiContext* context_ = nullptr;
};

TEST_F(HeadlessFrame, MathFamiliesAreTheFontsOfTheirNames) {
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const ImGuiMathFonts fonts(atlas);
  EXPECT_STREQ(fonts.font(Family::Math)->GetDebugName(), "math");
  EXPECT_STREQ(fonts.font(Family::MathIt)->GetDebugName(), "math-it");
  EXPECT_STREQ(fonts.font(Family::MathBf)->GetDebugName(), "math-bf");
  EXPECT_EQ(fonts.font(Family::Prose), atlas.Fonts[0]);
  // Real metrics: an italic x is narrower than a bold W, widths scale with the
  // size, and the baseline lies inside the run.
  const TextMetrics x = fonts.measure("x", Family::MathIt, 21);
  EXPECT_GT(x.width, 5);
  EXPECT_LT(x.width, fonts.measure("W", Family::MathBf, 21).width);
  EXPECT_NEAR(fonts.measure("x", Family::MathIt, 42).width, 2 * x.width, 0.01f);
  ASSERT_TRUE(x.baseline.has_value());
  EXPECT_GT(*x.baseline, 0.5f * 21);
  EXPECT_LT(*x.baseline, 21);
  EXPECT_FALSE(fonts.measure("", Family::Math, 21).baseline.has_value());

  // The same family baked at several sizes: text takes the smallest bake at
  // least as large, else the largest.
  ImFontAtlas sizes;
  sizes.AddFontDefault();
  for (auto [name, size] : {std::pair{"math-it 30.0", 30.0f}, {"math-it", 15.5f}, {"math-it 21.0", 21.0f}}) {
    ImFontConfig config;
    config.SizePixels = size;
    std::snprintf(config.Name, sizeof config.Name, "%s", name);
    sizes.AddFontDefault(&config);
  }
  const ImGuiMathFonts baked(sizes);
  EXPECT_EQ(baked.font(Family::MathIt, 11), sizes.Fonts[2]);
  EXPECT_EQ(baked.font(Family::MathIt, 21), sizes.Fonts[3]);
  EXPECT_EQ(baked.font(Family::MathIt, 22), sizes.Fonts[1]);
  EXPECT_EQ(baked.font(Family::MathIt, 40), sizes.Fonts[1]);
  EXPECT_EQ(baked.font(Family::Math, 21), sizes.Fonts[0]);  // no "math": the first font

  // An atlas without the math fonts sets everything in its first font.
  ImFontAtlas bare;
  bare.AddFontDefault();
  const ImGuiMathFonts fallback(bare);
  EXPECT_EQ(fallback.font(Family::MathIt), bare.Fonts[0]);
  EXPECT_EQ(fallback.font(Family::Math), bare.Fonts[0]);
}

TEST_F(HeadlessFrame, EveryCatalogueTreeValidatesTypesetsAndPaints) {
  const Catalog& catalog = catalog_for_model(0);
  ASSERT_EQ(catalog.caps.size(), 79u);
  const ImGuiMathFonts fonts(*ImGui::GetIO().Fonts);
  std::size_t trees = 0;
  for (const auto& [key, cap] : catalog.caps) {
    ASSERT_TRUE(cap.math.has_value()) << key;
    const auto equation = check_math_typesets(fonts, *cap.math, 21);
    EXPECT_TRUE(equation.ok()) << key << ": " << (equation.ok() ? "" : equation.error());
    EXPECT_TRUE(cap.math->is_array() && cap.math->items()[0] == JsonValue::string("g")) << key;
    ++trees;
    if (cap.cond_math.empty()) continue;
    EXPECT_EQ(cap.cond_math.size(), cap.conditions.size()) << key;
    for (std::size_t i = 0; i < cap.cond_math.size(); ++i) {
      if (!cap.cond_math[i]) continue;
      const auto condition = check_math_typesets(fonts, *cap.cond_math[i], 15.5f);
      EXPECT_TRUE(condition.ok()) << key << " condition " << i << ": "
                                  << (condition.ok() ? "" : condition.error());
      ++trees;
    }
  }
  EXPECT_GE(trees, 79u);

  // Paint every equation and condition at a wide and a narrow width.
  for (float width : {900.0f, 60.0f}) {
    ImGui::NewFrame();
    ImGui::SetNextWindowSize(ImVec2(width, 860));
    ImGui::Begin("capabilities");
    for (const auto& [key, cap] : catalog.caps) {
      show_equation(cap, IM_COL32(230, 230, 230, 255));
      for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
        const JsonValue* condition_tree =
            i < cap.cond_math.size() && cap.cond_math[i] && validate_math_node(*cap.cond_math[i]).ok()
                ? &*cap.cond_math[i]
                : nullptr;
        show_condition_line(IM_COL32(230, 230, 230, 255), IM_COL32(90, 140, 255, 255), condition_tree,
                            cap.conditions[i]);
      }
    }
    const std::size_t commands = ImGui::GetWindowDrawList()->VtxBuffer.Size;
    ImGui::End();
    ImGui::Render();
    EXPECT_GT(commands, 0u);
  }
}

// The height a widget takes: its rectangle and the item spacing after it.
float advance_of(const std::function<void()>& draw) {
  const float before = ImGui::GetCursorPosY();
  draw();
  return ImGui::GetCursorPosY() - before;
}

TEST_F(HeadlessFrame, WidgetsShrinkAndWrapToTheAvailableWidth) {
  const ImGuiMathFonts fonts(*ImGui::GetIO().Fonts);
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  const JsonValue wide_condition = tree(
      R"(["g", [["n", "0"], ["o", "≤"], ["i", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"], ["o", "≤"], ["n", "1"]]])");
  CapData battery;
  battery.math = tree(kBatteryPack);

  ImGui::NewFrame();
  ImGui::SetNextWindowSize(ImVec2(300, 800));
  ImGui::Begin("narrow");
  // A condition far wider than the window is set at the smallest condition size.
  const MathBox smallest = layout_math_node({fonts, 0, 0}, wide_condition, {11.625f, 11.625f, false});
  const float room = std::max(ImGui::GetContentRegionAvail().x - ImGui::CalcTextSize("\u2022").x -
                                   ImGui::GetStyle().ItemSpacing.x,
                               80.0f);
  show_condition_line(IM_COL32_WHITE, IM_COL32_WHITE, &wide_condition, JsonValue());
  EXPECT_NEAR(ImGui::GetItemRectSize().y, smallest.height + smallest.depth + 2, 0.01f);
  EXPECT_NEAR(ImGui::GetItemRectSize().x, room, 0.01f);  // cut at the available width
  EXPECT_GT(smallest.width, room);
  // The battery-pack equation takes two lines, each with its margins.
  const float avail = ImGui::GetContentRegionAvail().x;
  const auto lines = equation_lines(fonts, *battery.math, avail);
  ASSERT_EQ(lines.size(), 2u);
  float expected = 0;
  for (const auto& line : lines) {
    const MathBox box = layout_math_node({fonts, 0, 0}, line.tree, {line.size, line.size, true});
    expected += box.height + box.depth + 4 + spacing;
  }
  EXPECT_NEAR(advance_of([&] { show_equation(battery, IM_COL32_WHITE); }), expected, 2.0f);  // rows start on whole points
  ImGui::End();

  ImGui::SetNextWindowSize(ImVec2(1300, 800));
  ImGui::Begin("wide");
  EXPECT_EQ(equation_lines(fonts, *battery.math, ImGui::GetContentRegionAvail().x).size(), 1u);
  ImGui::End();
  ImGui::Render();
}

TEST_F(HeadlessFrame, AnEquationWithoutAValidTreeShowsItsRuns) {
  CapData cap;
  cap.name = "K";
  cap.eq = {{"P = V", 0}, {"L", 2}, {"3", 1}, {" plain", 7}};
  cap.math = tree(R"(["^", ["i", "x"]])");  // rejected: shown as its runs
  ImGui::NewFrame();
  ImGui::SetNextWindowSize(ImVec2(600, 400));
  ImGui::Begin("fallback");
  const float before = ImGui::GetCursorPosY();
  show_equation(cap, IM_COL32_WHITE);
  EXPECT_NEAR(ImGui::GetCursorPosY() - before, 20 + ImGui::GetStyle().ItemSpacing.y, 0.01f);
  const ImDrawList* painter = ImGui::GetWindowDrawList();
  EXPECT_GT(painter->VtxBuffer.Size, 0);
  ImGui::End();
  ImGui::Render();
}

}  // namespace
}  // namespace desktop::math
