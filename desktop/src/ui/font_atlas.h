// The window's font atlas, prebuilt when the program is built.
//
// Sections:
//   1. Building an atlas from font definitions (every bake of the type scale)
//   2. The prebuilt atlas: what it keeps, writing it, loading it
//
// Rasterising every family at every size of the type scale takes the better
// part of a second, the same on every start. The build does it once
// (tools/bake_fonts.cpp): it builds the atlas exactly as the window would
// from the program's own definitions and keeps, of each bake, the glyphs the
// window can draw there, with their metrics and pixels at their places in
// the texture. Loading that atlas gives the window the same fonts and the
// same texture, so every screen looks the same to the pixel; only the
// characters the program never draws at a size are missing there.
//
// The glyphs kept at a bake: at the sizes that show typed text
// (BakedSize::shows_typed_text), every glyph of the atlas's ranges, so
// whatever a user types is drawn as a runtime build draws it; at the other
// sizes, the characters of the program's own texts (its embedded documents,
// its sources' words and the typesetter's symbols), in both cases, and the
// printable ASCII characters.
#pragma once

#include <imgui.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui.h"

namespace desktop::ui {

// ---------------------------------------------------------------------------
// 1. Building an atlas from font definitions

// The glyph ranges of every bake: Latin, Greek, punctuation, letterlike and
// number forms, arrows, mathematical operators, technical and geometric
// shapes, and the few symbols the screens draw (sun and moon of the theme
// switch). Zero-terminated pairs.
extern const ImWchar kGlyphRanges[];

// One bake of the atlas: a family at a size of the type scale and its font.
struct BakedFont {
  std::string family;
  float size = 0;
  ImFont* font = nullptr;
};

// Clears `atlas` and adds each bake of kBakedSizes whose family the
// definitions name: the family's fonts merged in order, at kGlyphRanges,
// from bytes the atlas neither copies nor frees. The atlas is left to be
// built (ImFontAtlas::Build). With no bake added (a family-less
// definition), the toolkit's own font at 13 points.
std::vector<BakedFont> add_bakes(ImFontAtlas& atlas, const FontDefinitions& definitions);

// ---------------------------------------------------------------------------
// 2. The prebuilt atlas

// The characters of the program's own texts found in `texts` (UTF-8), each
// also in upper case (headings are shown upper-cased), with the printable
// ASCII characters and the ellipsis the toolkit draws for a cut text.
std::set<char32_t> program_characters(const std::vector<std::string>& texts);

// The prebuilt form of a built atlas whose bakes are `baked` (in atlas
// order): per bake the glyphs kept (see the top of this file), with the
// font's metrics, and the texture's pixels under those glyphs and the
// toolkit's own shapes (its white pixel and baked lines). Empty when the
// atlas is not built.
std::string prebuilt_atlas(const ImFontAtlas& atlas, const std::vector<BakedFont>& baked,
                           const std::set<char32_t>& program_characters);

// Clears `atlas` and fills it from a prebuilt form: its fonts, their
// configurations (named as the runtime build names them), lookup tables and
// texture coordinates, and the alpha pixels (atlas.TexPixelsAlpha8) of a
// texture of the prebuilt size, zero but under the kept glyphs. Nothing
// when `prebuilt` is not a complete prebuilt form; the atlas is then left
// cleared.
std::optional<std::vector<BakedFont>> load_prebuilt_atlas(ImFontAtlas& atlas, std::string_view prebuilt);

// The prebuilt atlas the program carries (empty in a build without one).
std::string_view program_prebuilt_atlas();

}  // namespace desktop::ui
