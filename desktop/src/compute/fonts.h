// The program's own fonts: seven DejaVu faces carried in the program image,
// and the SVG reading options that lay out figure text with three of them
// (the window's fonts are made from the same faces, ui/fonts.h).
//
// Sections:
//   1. The embedded font files
//   2. Figure fonts (figure_svg_options)
//
// The program uses no font of the operating system: the window's text and
// the figures' text look the same on every computer.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <fontconfig/fontconfig.h>

namespace desktop {

// ---------------------------------------------------------------------------
// 1. The embedded font files

// One embedded font file: the name the window's font registry knows it by,
// its family and style as its name table gives them, and its bytes (part of
// the program image, never freed or copied).
struct EmbeddedFont {
  std::string_view name;
  std::string_view family;
  std::string_view style;
  std::string_view bytes;
};

inline constexpr std::size_t kEmbeddedFontCount = 7;

// The seven files in the order they are registered: "sans" (DejaVu Sans
// Book), "bold" (DejaVu Sans Bold), "mono" (DejaVu Sans Mono Book), "serif"
// (DejaVu Serif Book), "serif-it" (DejaVu Serif Italic), "serif-bf" (DejaVu
// Serif Bold), "sans-it" (DejaVu Sans Oblique, for a question quoted back).
const std::array<EmbeddedFont, kEmbeddedFontCount>& embedded_fonts();

// The bytes of the file registered under `name`; empty for another name.
std::string_view font_bytes(std::string_view name);

// ---------------------------------------------------------------------------
// 2. Figure fonts

// How figure SVG text finds its fonts: a private font database holding only
// DejaVu Sans Book, DejaVu Sans Bold and DejaVu Sans Mono, with the generic
// families resolved inside it. Fonts installed on the computer are never
// consulted.
struct FigureSvgOptions {
  // A fontconfig configuration of its own: the three faces (loaded from
  // memory files, so nothing is written to disk) and the family rules below.
  // Lives until the process ends.
  FcConfig* font_database = nullptr;
  std::string_view sans_serif;      // "DejaVu Sans"
  std::string_view serif;           // "DejaVu Sans"
  std::string_view monospace;       // "DejaVu Sans Mono"
  std::string_view default_family;  // "DejaVu Sans": any family the database lacks
  std::size_t face_count = 0;       // faces the database holds: 3
};

// The process-wide options, built by the first caller (concurrent first
// callers wait) and read-only afterwards. When the system refuses a memory
// file the database lacks that face; one line on standard error says so.
const FigureSvgOptions& figure_svg_options();

// Makes the calling thread lay out SVG text with the figure font database:
// on the thread's first call, builds a text font map on figure_svg_options
// and installs it as the thread's default, which the SVG renderer uses; the
// map is released with the thread. Later calls return at once.
void use_figure_fonts_on_this_thread();

}  // namespace desktop
