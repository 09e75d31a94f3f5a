// The window's prebuilt font atlas against a build at run time, its refusal
// of broken forms, and the window's road to its first frame: the first
// frame already the settled page, the atlas uploaded once and released,
// and characters typed from outside the program's own texts drawn as a
// runtime build draws them.
#include <gtest/gtest.h>

#include <cstring>

#include "compute/fonts.h"
#include "ui/font_atlas.h"
#include "app/jobs.h"
#include "base/utf8.h"
#include "framework/lib.h"
#include "gui_test_support.h"
#include "ui/fonts.h"
#include "window_test_support.h"

namespace desktop {
namespace {

using ui::BakedFont;

// An atlas of the program's fonts built at run time, as the prebuilt one
// was built when the program was.
struct RuntimeAtlas {
  ImFontAtlas atlas;
  std::vector<BakedFont> baked;
  RuntimeAtlas() {
    baked = ui::add_bakes(atlas, embedded_font_definitions());
    atlas.Build();
  }
};

unsigned char texel(const ImFontAtlas& atlas, int x, int y) {
  return atlas.TexPixelsAlpha8[static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.TexWidth) + x];
}

// Every glyph of the prebuilt atlas is the runtime build's, field for field
// and texel for texel; at the sizes that show typed text every glyph of the
// runtime build is there, and at the others every character of the
// program's embedded documents.
TEST(FontAtlas, PrebuiltIsTheRuntimeBuildKeptToWhatIsDrawn) {
  RuntimeAtlas runtime;
  ImFontAtlas prebuilt;
  const auto loaded = ui::load_prebuilt_atlas(prebuilt, ui::program_prebuilt_atlas());
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->size(), runtime.baked.size());
  EXPECT_EQ(prebuilt.TexWidth, runtime.atlas.TexWidth);
  EXPECT_EQ(prebuilt.TexHeight, runtime.atlas.TexHeight);
  const std::set<char32_t> documents = ui::program_characters(
      {std::string(energy::capability_catalogue_text()), std::string(energy::family_index_text())});
  for (std::size_t i = 0; i < loaded->size(); ++i) {
    const BakedFont& ours = (*loaded)[i];
    const BakedFont& theirs = runtime.baked[i];
    SCOPED_TRACE(theirs.family + " " + std::to_string(theirs.size));
    EXPECT_EQ(ours.family, theirs.family);
    EXPECT_EQ(ours.size, theirs.size);
    EXPECT_STREQ(ours.font->ConfigData->Name, theirs.font->ConfigData->Name);
    EXPECT_EQ(ours.font->FontSize, theirs.font->FontSize);
    EXPECT_EQ(ours.font->Ascent, theirs.font->Ascent);
    EXPECT_EQ(ours.font->Descent, theirs.font->Descent);
    EXPECT_EQ(ours.font->FallbackChar, theirs.font->FallbackChar);
    EXPECT_EQ(ours.font->EllipsisChar, theirs.font->EllipsisChar);
    int missing = 0;
    for (const ImFontGlyph& glyph : theirs.font->Glyphs) {
      const auto c = static_cast<ImWchar>(glyph.Codepoint);
      const ImFontGlyph* kept = ours.font->FindGlyphNoFallback(c);
      const bool wanted = ui::shows_typed_text(theirs.family, theirs.size) || documents.count(glyph.Codepoint);
      if (!kept) {
        if (wanted) ADD_FAILURE() << "U+" << std::hex << glyph.Codepoint << " is missing";
        ++missing;
        continue;
      }
      ASSERT_EQ(std::memcmp(kept, &glyph, sizeof glyph), 0) << "U+" << std::hex << glyph.Codepoint;
      EXPECT_EQ(ours.font->GetCharAdvance(c), theirs.font->GetCharAdvance(c));
      if (!glyph.Visible) continue;
      const int x0 = static_cast<int>(glyph.U0 * static_cast<float>(prebuilt.TexWidth));
      const int y0 = static_cast<int>(glyph.V0 * static_cast<float>(prebuilt.TexHeight));
      const int x1 = static_cast<int>(glyph.U1 * static_cast<float>(prebuilt.TexWidth));
      const int y1 = static_cast<int>(glyph.V1 * static_cast<float>(prebuilt.TexHeight));
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          ASSERT_EQ(texel(prebuilt, x, y), texel(runtime.atlas, x, y)) << "U+" << std::hex << glyph.Codepoint;
        }
      }
    }
    // The sizes that show only the program's texts keep a fraction.
    if (!ui::shows_typed_text(theirs.family, theirs.size)) {
      EXPECT_GT(missing, theirs.font->Glyphs.Size / 2);
    }
  }
}

// The runtime build hands the program's font bytes to the atlas as they
// are: every configuration reads the embedded file itself, which the atlas
// neither copied nor will free.
TEST(FontAtlas, RuntimeBuildUsesTheEmbeddedBytes) {
  RuntimeAtlas runtime;
  ASSERT_GT(runtime.atlas.ConfigData.Size, 0);
  for (const ImFontConfig& config : runtime.atlas.ConfigData) {
    if (std::string_view(config.Name).starts_with(ui::kToolkitFont)) continue;  // decompressed by the toolkit
    bool embedded = false;
    for (const EmbeddedFont& font : embedded_fonts())
      embedded |= config.FontData == font.bytes.data() && static_cast<std::size_t>(config.FontDataSize) == font.bytes.size();
    EXPECT_TRUE(embedded) << config.Name;
    EXPECT_FALSE(config.FontDataOwnedByAtlas) << config.Name;
  }
}

TEST(FontAtlas, ProgramCharacters) {
  const std::set<char32_t> found = ui::program_characters({"café µ", "\xff not UTF-8 é", "π ≤ 1"});
  struct Case {
    char32_t c;
    bool in;
  } cases[] = {
      {U'a', true}, {U'~', true},  {U' ', true}, {U'é', true},  {U'É', true},  // upper case of a found letter
      {U'µ', true}, {U'Μ', true},  {U'π', true}, {U'Π', true},  {U'≤', true},
      {U'…', true},                                                         // the toolkit's cut mark
      {U'ÿ', false}, {U'\t', false}, {U'Ω', false},
  };
  for (const Case& c : cases) EXPECT_EQ(found.count(c.c) == 1, c.in) << "U+" << std::hex << static_cast<unsigned>(c.c);
}

// A broken prebuilt form is refused whole, and the fonts are then built at
// run time.
TEST(FontAtlas, BrokenPrebuiltFormsAreRefused) {
  const std::string_view whole = ui::program_prebuilt_atlas();
  ASSERT_GT(whole.size(), 1000u);
  std::string other_magic(whole);
  other_magic[7] = 'X';
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"another layout", other_magic},
      {"its header only", std::string(whole.substr(0, 64))},
      {"cut in its fonts", std::string(whole.substr(0, whole.size() / 8))},
      {"cut in its texels", std::string(whole.substr(0, whole.size() * 7 / 8))},
      {"one byte short", std::string(whole.substr(0, whole.size() - 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImFontAtlas atlas;
    EXPECT_FALSE(ui::load_prebuilt_atlas(atlas, c.bytes));
    EXPECT_EQ(atlas.Fonts.Size, 0);
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
  }
  ImFontAtlas atlas;
  EXPECT_TRUE(ui::load_prebuilt_atlas(atlas, whole));
  HeadlessGui gui;
  ui::set_font_definitions(embedded_font_definitions(), cases[4].bytes);
  EXPECT_TRUE(ui::build_fonts());
  // Built at run time: its families merge several files into each font.
  const ImFontAtlas& built = *ImGui::GetIO().Fonts;
  EXPECT_GT(built.ConfigData.Size, built.Fonts.Size);
  EXPECT_NE(built.ConfigData[0].FontData, nullptr);
  EXPECT_NE(ui::font(ui::kBold, ui::kTitleSize), nullptr);
}

#define REQUIRE_DISPLAY(display)                                          \
  PrivateDisplay display;                                                 \
  if (!display.ready()) GTEST_SKIP() << "no Xvfb or xdotool on this machine"

std::vector<std::uint8_t> pixels_of(ProgramWindow& window) {
  int width = 0, height = 0;
  return window.read_pixels(width, height);
}

// The first frame shows the home page as the settled window does, and the
// atlas goes to the GPU once, its pixels then released.
TEST(WindowStart, FirstFrameIsTheSettledPageAndTheAtlasIsUploadedOnce) {
  REQUIRE_DISPLAY(display);
  keep_gl_driver_loaded();
  for (const char* theme : {"dark", "light"}) {
    SCOPED_TRACE(theme);
    std::string error;
    std::unique_ptr<ProgramWindow> window = ProgramWindow::open({std::nullopt, std::string(theme), std::nullopt}, error);
    ASSERT_TRUE(window) << error;
    window->frame();
    const std::vector<std::uint8_t> first = pixels_of(*window);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const ImTextureID texture = atlas.TexID;
    EXPECT_NE(texture, nullptr);
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
    EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
    for (int i = 0; i < 6; ++i) {
      request_repaint();
      window->frame();
    }
    EXPECT_TRUE(pixels_of(*window) == first) << "the first frame is not the settled page";
    EXPECT_EQ(atlas.TexID, texture);
  }
}

// Text typed into a form's field and into the ask bar with characters the
// program's own texts lack is drawn as a runtime build draws it: accented
// Latin, Greek, the degree, ohm and micro signs from their glyphs, a CJK
// character (which no bake has) as the fallback mark.
TEST(WindowStart, TypedRareCharactersAreDrawnAsBefore) {
  REQUIRE_DISPLAY(display);
  const std::string typed = "Zoë café ñ åø αβγ ΔΩ ° \u2126 µ 中";
  DrivenWindow w({"energy_systems/energy_three_phase_power", "light", std::nullopt});
  ASSERT_TRUE(w.ok()) << w.error();
  w.focus();
  auto type = [&] {
    // As the window hands typed characters to the toolkit.
    ImGui::GetIO().AddInputCharactersUTF8(typed.c_str());
    w.frames(3);
  };
  w.click(*ui::marked("value-VL"));
  w.xdotool("key ctrl+a BackSpace");
  type();
  EXPECT_EQ(open_view(w.app())->form.fields.at(0).value, typed);
  w.hover(300, 22);  // the ask bar, right of the brand
  w.xdotool("click 1");
  type();
  EXPECT_EQ(w.app().ask_text, typed);
  w.screenshot("typed-rare-characters");
  ImFont* box = ui::font(ui::kProportional, ui::kBodySize);
  ASSERT_NE(box, nullptr);
  for (char32_t c : qv::utf8::decode_all(typed)) {
    const bool cjk = c >= 0x4E00 && c <= 0x9FFF;
    EXPECT_EQ(box->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr, !cjk) << "U+" << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(box->FindGlyph(U'中')->Codepoint, static_cast<unsigned>(box->FallbackChar));
}

}  // namespace
}  // namespace desktop
