// Prebuilds the window's font atlas (ui/font_atlas.h) during the build:
//   desktop_font_baker <atlas> <source> <text directory>...
// Builds the atlas from the program's own font definitions as the window
// would at run time, gathers the characters of the program's texts (every
// .json, .cpp and .h file under the directories), and writes the prebuilt
// atlas to <atlas> and to <source> an assembler source that carries it into
// the program between desktop_font_atlas_begin and desktop_font_atlas_end
// (with the bytes' digest, so a compiler cache sees every change). Then it
// loads what it wrote and checks that each kept glyph, its font's metrics
// and the texels it is drawn from come back exactly as built. On any
// failure it says why on standard error and exits with status 1.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ui/font_atlas.h"
#include "ui/fonts.h"

namespace desktop::ui {

// The baker makes the atlas the program carries; it carries none itself.
std::string_view program_prebuilt_atlas() { return {}; }

}  // namespace desktop::ui

namespace {

using desktop::ui::BakedFont;

bool has_text_extension(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".json" || ext == ".cpp" || ext == ".h";
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The texts of every .json, .cpp and .h file under the directories, in the
// order of their paths.
std::vector<std::string> program_texts(const std::vector<std::filesystem::path>& directories) {
  std::vector<std::filesystem::path> files;
  for (const auto& directory : directories)
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
      if (entry.is_regular_file() && has_text_extension(entry.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts;
  for (const auto& file : files) texts.push_back(read_file(file));
  return texts;
}

std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

bool write_file(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string assembler_source(const std::string& atlas_path, std::string_view bytes) {
  std::ostringstream out;
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(fnv1a(bytes)));
  out << "// Written by desktop_font_baker; do not edit.\n"
      << "// The prebuilt font atlas (" << bytes.size() << " bytes, FNV-1a " << digest << ")\n"
      << "// between desktop_font_atlas_begin and desktop_font_atlas_end.\n"
      << "__asm__(\n"
      << "    \".pushsection .rodata.desktop_font_atlas,\\\"a\\\",@progbits\\n\"\n"
      << "    \".balign 16\\n\"\n"
      << "    \".globl desktop_font_atlas_begin\\n\"\n"
      << "    \".hidden desktop_font_atlas_begin\\n\"\n"
      << "    \"desktop_font_atlas_begin:\\n\"\n"
      << "    \".incbin \\\"" << atlas_path << "\\\"\\n\"\n"
      << "    \".globl desktop_font_atlas_end\\n\"\n"
      << "    \".hidden desktop_font_atlas_end\\n\"\n"
      << "    \"desktop_font_atlas_end:\\n\"\n"
      << "    \".popsection\\n\");\n";
  return out.str();
}

// The first difference between the built atlas and the loaded one, or the
// empty text.
std::string first_difference(const ImFontAtlas& built, const std::vector<BakedFont>& built_fonts,
                             const ImFontAtlas& loaded, const std::vector<BakedFont>& loaded_fonts) {
  if (built.TexWidth != loaded.TexWidth || built.TexHeight != loaded.TexHeight) return "the texture's size";
  if (built.TexUvWhitePixel.x != loaded.TexUvWhitePixel.x || built.TexUvWhitePixel.y != loaded.TexUvWhitePixel.y)
    return "the white pixel";
  for (int i = 0; i < IM_ARRAYSIZE(built.TexUvLines); ++i)
    if (std::memcmp(&built.TexUvLines[i], &loaded.TexUvLines[i], sizeof(ImVec4)) != 0) return "the baked lines";
  if (built_fonts.size() != loaded_fonts.size()) return "the number of bakes";
  auto texel = [](const ImFontAtlas& atlas, int x, int y) {
    return atlas.TexPixelsAlpha8[static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.TexWidth) + x];
  };
  for (std::size_t i = 0; i < built_fonts.size(); ++i) {
    const ImFont& a = *built_fonts[i].font;
    const ImFont& b = *loaded_fonts[i].font;
    const std::string name = built_fonts[i].family + " " + std::to_string(built_fonts[i].size);
    if (built_fonts[i].family != loaded_fonts[i].family || built_fonts[i].size != loaded_fonts[i].size)
      return name + ": its family or size";
    if (std::string_view(a.ConfigData->Name) != b.ConfigData->Name || a.ConfigData->SizePixels != b.ConfigData->SizePixels)
      return name + ": its configuration's name or size";
    if (a.FontSize != b.FontSize || a.Ascent != b.Ascent || a.Descent != b.Descent || a.FallbackChar != b.FallbackChar ||
        a.EllipsisChar != b.EllipsisChar || a.DotChar != b.DotChar || a.FallbackAdvanceX != b.FallbackAdvanceX ||
        !a.FallbackGlyph || !b.FallbackGlyph || a.FallbackGlyph->Codepoint != b.FallbackGlyph->Codepoint)
      return name + ": its metrics";
    for (const ImFontGlyph& g : b.Glyphs) {
      const ImFontGlyph* o = a.FindGlyphNoFallback(static_cast<ImWchar>(g.Codepoint));
      if (!o || std::memcmp(o, &g, sizeof g) != 0 || a.GetCharAdvance(static_cast<ImWchar>(g.Codepoint)) !=
                                                          b.GetCharAdvance(static_cast<ImWchar>(g.Codepoint)))
        return name + ": the glyph U+" + std::to_string(g.Codepoint);
      if (!g.Visible) continue;
      const int x0 = std::max(static_cast<int>(g.U0 * static_cast<float>(built.TexWidth)) - 1, 0);
      const int y0 = std::max(static_cast<int>(g.V0 * static_cast<float>(built.TexHeight)) - 1, 0);
      const int x1 = std::min(static_cast<int>(g.U1 * static_cast<float>(built.TexWidth)) + 1, built.TexWidth);
      const int y1 = std::min(static_cast<int>(g.V1 * static_cast<float>(built.TexHeight)) + 1, built.TexHeight);
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          if (texel(built, x, y) != texel(loaded, x, y)) return name + ": the texels of U+" + std::to_string(g.Codepoint);
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: desktop_font_baker <atlas> <source> <text directory>...\n");
    return 1;
  }
  const std::string atlas_path = std::filesystem::absolute(argv[1]).string();
  const std::vector<std::filesystem::path> directories(argv + 3, argv + argc);
  ImFontAtlas built;
  const std::vector<BakedFont> built_fonts = desktop::ui::add_bakes(built, desktop::embedded_font_definitions());
  if (!built.Build()) {
    std::fprintf(stderr, "desktop_font_baker: the atlas does not build\n");
    return 1;
  }
  const std::string prebuilt =
      desktop::ui::prebuilt_atlas(built, built_fonts, desktop::ui::program_characters(program_texts(directories)));
  ImFontAtlas loaded;
  const auto loaded_fonts = desktop::ui::load_prebuilt_atlas(loaded, prebuilt);
  if (prebuilt.empty() || !loaded_fonts) {
    std::fprintf(stderr, "desktop_font_baker: the prebuilt atlas does not load\n");
    return 1;
  }
  if (const std::string difference = first_difference(built, built_fonts, loaded, *loaded_fonts); !difference.empty()) {
    std::fprintf(stderr, "desktop_font_baker: the loaded atlas differs from the built one in %s\n", difference.c_str());
    return 1;
  }
  if (!write_file(atlas_path, prebuilt) || !write_file(argv[2], assembler_source(atlas_path, prebuilt))) {
    std::fprintf(stderr, "desktop_font_baker: cannot write %s or %s\n", atlas_path.c_str(), argv[2]);
    return 1;
  }
  return 0;
}
