// The prebuilt font atlas the program carries: the bytes desktop_font_baker
// wrote during the build, carried in by the assembler source it wrote
// beside them (font_atlas_blob.cpp in the build tree).
#include "ui/font_atlas.h"

extern "C" const char desktop_font_atlas_begin[];
extern "C" const char desktop_font_atlas_end[];

namespace desktop::ui {

std::string_view program_prebuilt_atlas() {
  return {desktop_font_atlas_begin, static_cast<std::size_t>(desktop_font_atlas_end - desktop_font_atlas_begin)};
}

}  // namespace desktop::ui
