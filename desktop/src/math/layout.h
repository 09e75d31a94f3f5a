// Math layout: a math tree (see tree.h) becomes a MathBox, a list of drawing
// items with the box's width, height above the baseline and depth below it.
//
// Sections:
//   1. Boxes and items
//   2. Measuring text
//   3. Style and context
//   4. Layout
//
// Text runs are measured through a TextMeasurer (the GUI toolkit's fonts in
// the program, a fake in tests); fractions, scripts, roots, big operators,
// accents, stretchy delimiters and matrices are built from fixed proportions
// of the current font size, and heights and depths of text come from
// character classes, never from the font's own measurements, so that a tree
// sets the same way whatever font draws it.
//
// Units are points, single precision. A box's origin is the left end of its
// baseline; x grows to the right and y downwards, so a negative y lies above
// the baseline.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/json.h"

namespace desktop::math {

// ---------------------------------------------------------------------------
// 1. Boxes and items

struct Point {
  float x = 0;
  float y = 0;
};

// A colour as the GUI toolkit packs it (8 bits each of red, green, blue and
// alpha, red in the lowest byte).
using Colour = std::uint32_t;

// The font family a text run is set in: the upright, italic and bold math
// families and the toolkit's ordinary proportional text font.
enum class Family : std::uint8_t { Math, MathIt, MathBf, Prose };

// A run of text, its top-left corner at `position`.
struct TextItem {
  std::string text;
  Family family = Family::Math;
  float size = 0;
  Colour colour = 0;
  Point position;
};
// A filled axis-aligned rectangle.
struct RuleItem {
  Point min;
  Point max;
};
// An open polyline stroked with `width`.
struct PathItem {
  std::vector<Point> points;
  float width = 0;
};
// A filled circle.
struct DotItem {
  Point centre;
  float radius = 0;
};
// A stroked circle.
struct RingItem {
  Point centre;
  float radius = 0;
  float width = 0;
};

using MathItem = std::variant<TextItem, RuleItem, PathItem, DotItem, RingItem>;

struct MathBox {
  std::vector<MathItem> items;  // positions relative to the box origin, painted in order
  float width = 0;              // advance width
  float height = 0;             // extent above the baseline
  float depth = 0;              // extent below the baseline
  // Only the box of an identifier of exactly one character: scripts and
  // accents shift for its italic slant.
  bool single_letter = false;
};

// Moves every item of `source` by (dx, dy) onto the end of `target`, raising
// the target's height to at least source.height - dy and its depth to at
// least source.depth + dy (a bound that is not a number is ignored). The
// target's width is left to the caller.
void append_box(MathBox& target, MathBox source, float dx, float dy);

// ---------------------------------------------------------------------------
// 2. Measuring text

struct TextMetrics {
  float width = 0;  // width of the laid-out single line
  // Depth of the first glyph's baseline below the run's top; none when the
  // text has no glyph to draw.
  std::optional<float> baseline;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Lays `text` out on one line in `family` at `size` points.
  virtual TextMetrics measure(std::string_view text, Family family, float size) const = 0;
};

// ---------------------------------------------------------------------------
// 3. Style and context

// Passed down the tree by value.
struct MathStyle {
  float size = 0;        // the current font size S
  float base = 0;        // the size B at the root; the floor of script sizes
  bool display = false;  // display style: on at the root of an equation only
};

// Fixed for one layout.
struct MathContext {
  const TextMeasurer& measurer;
  Colour math_colour = 0;  // every text run except prose
  Colour text_colour = 0;  // prose ("t" nodes)
};

// The size of scripts under size S: the larger of 0.71 S and half the root
// size (0.71 S alone when half the root size is not a number).
float script_size(float size, float base);

// ---------------------------------------------------------------------------
// 4. Layout

// The box of any node. A value that is not an array with a string tag, and
// an unknown tag, give the empty box; text arguments that are not strings
// count as the empty text. Total on the trees validate_math_node accepts
// (and on any other JSON value, where the result is unspecified but safe).
// `style.size` must be finite and positive.
MathBox layout_math_node(const MathContext& context, const qv::JsonValue& node, MathStyle style);

// One run of text in one family: width as measured, the text's baseline on
// the box's baseline, height 0.74 or 0.54 of the size (tall characters or
// not) and depth 0.22 or 0.02 of it (descending characters or not).
MathBox layout_text_run(const MathContext& context, std::string_view text, Family family, float size,
                        Colour colour);

}  // namespace desktop::math
