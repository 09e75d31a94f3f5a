#include "compute/fonts.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

// The font files' bytes, embedded by the build (embed_data_file).
#define DESKTOP_EMBEDDED_FONT(symbol)     \
  extern "C" const char symbol##_begin[]; \
  extern "C" const char symbol##_end[];
DESKTOP_EMBEDDED_FONT(dejavu_sans)
DESKTOP_EMBEDDED_FONT(dejavu_sans_bold)
DESKTOP_EMBEDDED_FONT(dejavu_sans_mono)
DESKTOP_EMBEDDED_FONT(dejavu_serif)
DESKTOP_EMBEDDED_FONT(dejavu_serif_italic)
DESKTOP_EMBEDDED_FONT(dejavu_serif_bold)
DESKTOP_EMBEDDED_FONT(dejavu_sans_oblique)
#undef DESKTOP_EMBEDDED_FONT

namespace desktop {

namespace {

constexpr std::string_view kSans = "DejaVu Sans";
constexpr std::string_view kMono = "DejaVu Sans Mono";

// How many of the embedded files, from the first, the figure database holds.
constexpr std::size_t kFigureFaceCount = 3;

// The family rules of the figure database. serif and sans-serif both mean
// DejaVu Sans, monospace DejaVu Sans Mono; every request finally gets DejaVu
// Sans appended as a weak last choice, so a family the database lacks (a
// system font's name, cursive, fantasy or none at all) falls to it.
constexpr const char* kFigureFontRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="family" mode="append_last" binding="weak"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

std::string_view bytes_between(const char* begin, const char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}

// Writes the bytes into a sealed memory file and returns a path that opens
// it ("/proc/self/fd/N"), or the empty text when the system refuses. The
// descriptor stays open for the life of the process: fontconfig, FreeType
// and HarfBuzz open the face by that path whenever they need it.
std::string memory_file_path(std::string_view name, std::string_view bytes) {
  const int fd = memfd_create(std::string(name).c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return {};
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      return {};
    }
    written += static_cast<std::size_t>(n);
  }
  // Nobody may change the face once fontconfig has read it.
  fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
  return "/proc/self/fd/" + std::to_string(fd);
}

FigureSvgOptions build_figure_svg_options() {
  FigureSvgOptions options;
  options.sans_serif = kSans;
  options.serif = kSans;
  options.monospace = kMono;
  options.default_family = kSans;
  // An empty configuration: no font directories, no system rules, no caches.
  options.font_database = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(options.font_database, reinterpret_cast<const FcChar8*>(kFigureFontRules), FcTrue);
  FcConfigBuildFonts(options.font_database);
  for (std::size_t i = 0; i < kFigureFaceCount; ++i) {
    const EmbeddedFont& font = embedded_fonts()[i];
    const std::string path = memory_file_path(font.name, font.bytes);
    if (path.empty() || !FcConfigAppFontAddFile(options.font_database, reinterpret_cast<const FcChar8*>(path.c_str())))
      std::fprintf(stderr, "figure text cannot use the embedded font %s %s: %s\n", std::string(font.family).c_str(),
                   std::string(font.style).c_str(), path.empty() ? std::strerror(errno) : "fontconfig refused it");
  }
  if (const FcFontSet* faces = FcConfigGetFonts(options.font_database, FcSetApplication))
    options.face_count = static_cast<std::size_t>(faces->nfont);
  return options;
}

}  // namespace

const std::array<EmbeddedFont, kEmbeddedFontCount>& embedded_fonts() {
  static const std::array<EmbeddedFont, kEmbeddedFontCount> fonts{{
      {"sans", kSans, "Book", bytes_between(dejavu_sans_begin, dejavu_sans_end)},
      {"bold", kSans, "Bold", bytes_between(dejavu_sans_bold_begin, dejavu_sans_bold_end)},
      {"mono", kMono, "Book", bytes_between(dejavu_sans_mono_begin, dejavu_sans_mono_end)},
      {"serif", "DejaVu Serif", "Book", bytes_between(dejavu_serif_begin, dejavu_serif_end)},
      {"serif-it", "DejaVu Serif", "Italic", bytes_between(dejavu_serif_italic_begin, dejavu_serif_italic_end)},
      {"serif-bf", "DejaVu Serif", "Bold", bytes_between(dejavu_serif_bold_begin, dejavu_serif_bold_end)},
      {"sans-it", kSans, "Oblique", bytes_between(dejavu_sans_oblique_begin, dejavu_sans_oblique_end)},
  }};
  return fonts;
}

std::string_view font_bytes(std::string_view name) {
  for (const EmbeddedFont& font : embedded_fonts())
    if (font.name == name) return font.bytes;
  return {};
}

const FigureSvgOptions& figure_svg_options() {
  static const FigureSvgOptions options = build_figure_svg_options();
  return options;
}

void use_figure_fonts_on_this_thread() {
  thread_local bool installed = false;
  if (installed) return;
  PangoFontMap* font_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(font_map), figure_svg_options().font_database);
  // The thread's default keeps its own reference and drops it when the
  // thread ends.
  pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(font_map));
  g_object_unref(font_map);
  installed = true;
}

}  // namespace desktop
