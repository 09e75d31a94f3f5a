// The room a text takes in a figure: its width from the advance widths of
// the face that draws it, and its box around the baseline, so that the
// drawers place their texts where no two overlap and none runs off the
// frame. The faces are the DejaVu faces the desktop draws figures with
// (glyph_widths.h); a width is never below what they draw.
//
// Sections:
//   1. Styles of the style sheet
//   2. Widths
//   3. Boxes
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::figures {

// ---------------------------------------------------------------------------
// 1. Styles of the style sheet

enum class Face { Sans, SansBold, Mono, MonoBold };

// No text of a figure is written smaller, in user units: the desktop never
// shows a figure narrower than 350 of its 520 units take on screen at the
// smallest window, so that its smallest text is over 9 pixels there.
inline constexpr double kSmallestTextSize = 14;

struct TextStyle {
  Face face = Face::Sans;
  double size = 12;  // font size in user units
};

// The face and size of a text class of the style sheet ("qvp-t", "qvp-l",
// ...); the document's own (sans, 12) for any other class. A class that
// sets a size overrides a font-size attribute of the element (style rules
// come before presentation attributes); one that does not ("qvp-ht")
// takes the attribute's size when there is one.
TextStyle text_style(std::string_view css_class, std::optional<double> size_attribute = std::nullopt);

// ---------------------------------------------------------------------------
// 2. Widths

// The width of the text in the style: its characters' advances; a
// character beyond ASCII counts a whole em, more than any ASCII glyph but
// the widest capitals.
double text_width(std::string_view text, TextStyle style);

// The text cut (shorten_text, with "...") to the most characters whose width
// is at most `width`, and at most `max_chars` characters.
std::string fit_text(std::string_view text, TextStyle style, double width, std::size_t max_chars);
// The text in at most `max_lines` lines of at most `width` each, broken at
// blanks but never after a number (so a number keeps its unit), the last
// line cut by fit_text when the words run over. A word wider than a line
// is cut there.
std::vector<std::string> wrap_text(std::string_view text, TextStyle style, double width, std::size_t max_lines);

// ---------------------------------------------------------------------------
// 3. Boxes

// A box in user units: x grows to the right, y downwards.
struct TextBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

enum class Anchor { Start, Middle, End };

// The box of a text written at (x, baseline) with that anchor: from the cap
// height above the baseline to the descenders below it.
TextBox text_box(double x, double baseline, Anchor anchor, std::string_view text, TextStyle style);
// The box of a text turned by -90 degrees about (x, y), its anchor on that
// point: it reads upwards with its glyphs to the left of x.
TextBox upright_text_box(double x, double y, Anchor anchor, std::string_view text, TextStyle style);

// Whether the boxes share more than a line, with `gap` of room kept around
// the first.
bool boxes_overlap(const TextBox& a, const TextBox& b, double gap = 0);
// Whether the box lies inside the rectangle (left, top, right, bottom).
bool box_within(const TextBox& box, double left, double top, double right, double bottom);
// Whether the segment from (x1, y1) to (x2, y2) passes through the box.
bool segment_crosses_box(double x1, double y1, double x2, double y2, const TextBox& box);

}  // namespace qv::figures
