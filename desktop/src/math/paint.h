// Math painting: typeset math drawn with Dear ImGui, and the two widgets of
// the capability screen that use it (the equation and one condition line).
//
// Sections:
//   1. The toolkit's fonts as a text measurer
//   2. Painting a box
//   3. Wrapping an equation
//   4. Widgets
//
// Everything here runs on the GUI thread inside a frame; nothing is kept
// between frames, so an equation follows window resizes and theme changes
// at once.
#pragma once

#include <imgui.h>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "data/catalog.h"
#include "math/layout.h"

namespace desktop::math {

// ---------------------------------------------------------------------------
// 1. Fonts

// Sizes of the two widgets, in points.
inline constexpr float kEquationSize = 21;
inline constexpr float kEquationMinScale = 0.7f;  // a line too wide shrinks no further
inline constexpr float kConditionSize = 15.5f;
inline constexpr float kConditionMinSize = 11.625f;
// An equation whose tree does not typeset is shown as plain text: prose at
// this size, its scripts at the smaller one.
inline constexpr float kPlainTextSize = 20;
inline constexpr float kPlainScriptSize = 13.2f;

// The math families as fonts of an ImGui font atlas: the fonts whose
// configuration is named "math", "math-it" and "math-bf", or that name
// followed by a blank and more (the same family baked at other sizes); prose
// is the given font, by default the atlas's first (the toolkit's ordinary
// text font). A family without fonts falls back to "math", and "math" to
// prose, so a bare atlas (the default font only) still sets every tree.
class ImGuiMathFonts final : public TextMeasurer {
 public:
  explicit ImGuiMathFonts(const ImFontAtlas& atlas, ImFont* prose = nullptr);
  // The fonts of the current context's atlas, with its default font as prose.
  static ImGuiMathFonts current();

  // The family's font for text at `size`: the smallest bake at least that
  // large, else the largest; null only for an atlas without fonts.
  ImFont* font(Family family, float size = 0) const;
  // Width from the font's advances; baseline at the font's ascent scaled to
  // the size; no baseline for the empty text.
  TextMetrics measure(std::string_view text, Family family, float size) const override;

 private:
  // Each family's fonts with the size they are baked at, smallest first.
  std::array<std::vector<std::pair<float, ImFont*>>, 4> fonts_;
};

// ---------------------------------------------------------------------------
// 2. Painting

// Draws the items of `box` in list order, positions added to `origin` (the
// point where the box's baseline starts): text in its own colour, rules,
// paths (nothing for a stroke width of 0 or less), dots and rings in
// `colour`.
void paint_math_box(ImDrawList& painter, ImVec2 origin, const MathBox& box, const ImGuiMathFonts& fonts,
                    ImU32 colour);

// ---------------------------------------------------------------------------
// 3. Wrapping

// One line of a wrapped equation: a new "g" tree and the size to set it at.
struct EquationLine {
  qv::JsonValue tree;
  float size = kEquationSize;
};

// The lines of an equation in `avail` points. A root group splits at its
// spaces of at least 0.99 em (the separators between equations; one at the
// very start stays in the first piece); the pieces fill lines greedily,
// each line joining its pieces with a 1 em space, and a line still too
// wide is set smaller, down to 0.7 of the equation size. The catalogue's
// tree is not changed.
std::vector<EquationLine> equation_lines(const TextMeasurer& fonts, const qv::JsonValue& tree, float avail);

// ---------------------------------------------------------------------------
// 4. Widgets

// The capability's equation at the cursor, in `text_colour`: its math tree
// when it has one that validates (wrapped to the available width, at least
// 80 points), else its styled runs as one wrapping label.
void show_equation(const CapData& cap, ImU32 text_colour);

// One line of "Holds when": a bullet in `bullet_colour`, then the
// condition's tree in `math_colour` (shrunk to the available width, down to
// 11.625 points) or, without a tree, the condition's text (a JSON string as
// itself, any other value as its compact JSON text). The caller passes the
// tree only when validate_math_node accepts it.
void show_condition_line(ImU32 math_colour, ImU32 bullet_colour, const qv::JsonValue* tree,
                         const qv::JsonValue& condition);

}  // namespace desktop::math
