// The SVG document frame: every figure is one self-contained SVG document of
// 520 x 340 units with the shared style sheet, a title and a description.
// Drawers hand over only a body; the frame wraps it, numbers it, makes its
// ids unique and appends it to the answer's list of at most four figures.
//
// Sections:
//   1. Figure and FigureBody
//   2. The style sheet
//   3. Escaping text for XML
//   4. The frame
//
// The style sheet is an interface towards the desktop: its dark theme
// rewrites the three greys by plain text substitution, so figures write
// colours only as the style sheet does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::figures {

// ---------------------------------------------------------------------------
// 1. Figure and FigureBody

// One finished figure: four owned texts. The title and caption are plain
// text; the svg is the whole document.
struct Figure {
  std::string slug;
  std::string title;
  std::string svg;
  std::string caption;
  friend bool operator==(const Figure&, const Figure&) = default;
};

// What a drawer makes: the title and caption start as plain text, and the SVG
// elements of the picture, already escaped where they carry text. The body
// may hold the placeholder kClipPlaceholder wherever a clip id belongs.
struct FigureBody {
  std::string title;
  std::string body;
  std::string caption_start;
};

// The most figures one answer gets; later bodies are dropped.
inline constexpr std::size_t kMaxFigures = 4;
// Written by drawers in place of the clip path's id, which only the frame
// knows (it depends on the figure's position in the list).
inline constexpr std::string_view kClipPlaceholder = "CLIPID";

// ---------------------------------------------------------------------------
// 2. The style sheet

// The 30 rules every figure embeds, 1230 characters.
extern const std::string_view kStyleSheet;

// ---------------------------------------------------------------------------
// 3. Escaping text for XML

// Replaces & < > and the double quote with their entities ("&" first, so an
// entity already in the text is escaped again), and drops every character
// that XML 1.0 does not allow in a document (control characters other than
// tab, line feed and carriage return, U+FFFE and U+FFFF, and bytes that are
// no UTF-8), so that no user text can make a document unreadable. The
// apostrophe stays.
std::string xml_escape(std::string_view text);

// ---------------------------------------------------------------------------
// 4. The frame

// Appends the figure made of body to figures, unless body is absent or the
// list already holds kMaxFigures. Figure n (its 1-based position) gets the
// slug "{prefix}-live-{n}", the ids "qvr-{prefix}-{n}-t" (title), "-d"
// (description) and "-k" (clip path, replacing every kClipPlaceholder), and
// the caption start followed by the caption suffix.
void svg_frame(std::string_view caption_suffix, std::string_view slug_prefix, std::vector<Figure>& figures,
               std::optional<FigureBody> body);

}  // namespace qv::figures
