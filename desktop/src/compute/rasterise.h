// The figure rasteriser: a figure's SVG text to straight-alpha RGBA pixels
// for one theme and one scale.
//
// Sections:
//   1. The image and the limits
//   2. Rasterising (rasterise_svg)
//   3. Its steps, named for their tests
//
// The figure engine writes 520 x 340 documents with their own style sheet.
// Before the SVG reader sees a text, numbers of numeric attributes are
// limited and paths with far-off coordinates are clipped to a window around
// the frame, so that no figure can make the renderer work on absurd
// geometry; in the dark theme three greys are lightened. Runs on worker
// threads, several at once; nothing is kept between calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// ---------------------------------------------------------------------------
// 1. The image and the limits

// One rendered figure, never changed once made: rows top to bottom, pixels
// left to right, each red, green, blue, alpha with straight alpha.
struct FigureImage {
  std::uint32_t width = 0;   // 1 to kMaxImageSide
  std::uint32_t height = 0;  // 1 to kMaxImageSide
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

// A number token of larger magnitude is written as this, with its sign.
inline constexpr double kMaxSvgNumber = 100000.0;
// A path none of whose coordinates goes beyond this is left as written.
inline constexpr double kPathClipThreshold = 3000.0;
// The window a far-reaching path is clipped to, bounds included: the
// 520 x 340 frame with 4000 units on every side.
inline constexpr double kClipLeft = -4000.0;
inline constexpr double kClipRight = 4520.0;
inline constexpr double kClipTop = -4000.0;
inline constexpr double kClipBottom = 4340.0;
// The largest image side in pixels: bounds one image to 64 MiB.
inline constexpr std::uint32_t kMaxImageSide = 4096;

// ---------------------------------------------------------------------------
// 2. Rasterising

// The figure's pixels for the theme (dark or light) at scale (2.0 for the
// window, 1.0 for the self-test): the document's size times scale, rounded
// up, each side 1 to kMaxImageSide; a larger drawing is cut off at the
// edge. None for an empty text, a text that is not well-formed XML after
// normalising, or a document the SVG reader refuses (one without a usable
// size, for instance). Text is laid out with the figure fonts only.
std::optional<FigureImage> rasterise_svg(std::string_view svg, bool dark, float scale);

// ---------------------------------------------------------------------------
// 3. Steps

// One pass over the text as plain characters: the value of every attribute
// named d, x, y, r, cx, cy, x1, y1, x2, y2, rx, ry, width, height or points
// that a blank precedes is rewritten (clip_path_data for d,
// clamp_svg_numbers for the others); everything else is copied. An
// attribute value without its closing quotation mark ends the rewriting.
std::string normalise_figure_svg(std::string_view text);

// The value with every number token of magnitude beyond kMaxSvgNumber
// replaced by that limit with its sign, and a token that reads as an
// infinity replaced by 0. A sign after a digit or a point starts no number:
// it is copied on its own ("3-4" stays). Unreadable tokens ("1.2.3") are
// copied.
std::string clamp_svg_numbers(std::string_view value);

// A path of absolute move-to and line-to commands reaching beyond
// kPathClipThreshold, clipped segment by segment (Liang-Barsky) to the clip
// window; "M0,0" when nothing of it is left. Any other path is left as
// written, except that a path with another command, an odd count of
// numbers, or a number that does not read as a finite decimal has its
// numbers limited by clamp_svg_numbers.
std::string clip_path_data(std::string_view value);

// x with two decimals (rounded from the double's exact value, an exact tie
// to the even digit), without trailing zeros or point: 2.5, 7, 1234.57,
// -0 for -0.001.
std::string format_svg_number(double x);

// The dark theme's greys: every "#85828f", "#7f7c8a" and "#8a8794" (also
// inside a longer colour such as "#8a879455") lightened, in that order.
std::string apply_dark_palette(std::string text);

// Premultiplied to straight alpha, in place, for bytes in red, green, blue,
// alpha order: each colour c of a pixel with alpha a < 255 becomes
// floor(c / (a / 255) + 0.5) limited to 255; alpha 0 gives (0, 0, 0, 0).
void unpremultiply(std::vector<std::uint8_t>& rgba);

}  // namespace desktop
