/*
 * Fills the toolkit's font atlas in one of two ways: from the font files, or from a prebuilt form
 * that needs no rasterising. For the first, add_bakes registers the fonts and the toolkit builds
 * them. Once built, prebuilt_atlas writes that atlas and the matching list of bakes as one string
 * of bytes, cut down to the glyphs that program_characters and a few fixed rules keep.
 * load_prebuilt_atlas reads such a string back into an atlas. Writer and reader share no
 * description of the layout, so a change to the order of fields on one side has to be made on the
 * other.
 */
#include "ui/font_atlas.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/text_case.h"
#include "base/utf8.h"

namespace desktop::ui {

// Latin, Greek, punctuation, letterlike and number forms, arrows,
// mathematical operators, technical and geometric shapes, and the few
// symbols the screens draw (sun and moon of the theme switch).
const ImWchar kGlyphRanges[] = {
    0x0020, 0x024F, 0x0370, 0x03FF, 0x2000, 0x206F, 0x2070, 0x209F, 0x2100, 0x218F, 0x2190, 0x21FF,
    0x2200, 0x22FF, 0x2300, 0x23FF, 0x25A0, 0x25FF, 0x2600, 0x263F, 0x27E8, 0x27EF, 0,
};

namespace {

// The prebuilt form starts with this text; a form of another layout is
// refused rather than misread.
constexpr std::string_view kMagic = "TESMIR atlas 1\n";
constexpr char32_t kEllipsis = 0x2026;  // the toolkit's mark for a cut text
// A bilinear sample reads one texel beyond a glyph's rectangle on every side.
constexpr int kSampleReach = 1;

// ---------------------------------------------------------------------------
// The prebuilt form's words: 32-bit little-endian integers and floats, and
// texts as a length and their bytes.

class Writer {
 public:
  // Copies the word as the machine holds it, so the form is little-endian only when written on a
  // little-endian machine; the reader copies it back the same way.
  void u32(std::uint32_t v) { bytes_.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void f32(float v) { bytes_.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void text(std::string_view t) {
    u32(static_cast<std::uint32_t>(t.size()));
    bytes_.append(t);
  }
  void raw(const unsigned char* data, std::size_t n) { bytes_.append(reinterpret_cast<const char*>(data), n); }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Reads the form with every length checked. The first read past the end clears ok_ for good, and
// from then on numbers come back as 0 and texts as empty. Callers can therefore read several
// fields in a row and test ok() once, before they rely on the values. The returned texts point
// into the input and are valid only as long as it is.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool ok() const { return ok_; }
  std::uint32_t u32() {
    std::uint32_t v = 0;
    copy(&v, sizeof v);
    return v;
  }
  float f32() {
    float v = 0;
    copy(&v, sizeof v);
    return v;
  }
  std::string_view text() { return take(u32()); }
  std::string_view take(std::size_t n) {
    // Compared with what is left, not as at_ + n, which could overflow; at_ never passes the end,
    // so the subtraction can't wrap.
    if (!ok_ || n > bytes_.size() - at_) {
      ok_ = false;
      return {};
    }
    const std::string_view part = bytes_.substr(at_, n);
    at_ += n;
    return part;
  }

 private:
  void copy(void* out, std::size_t n) {
    const std::string_view part = take(n);
    if (ok_) std::memcpy(out, part.data(), n);
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// A rectangle of texels.
struct TexelRect {
  int x0, y0, x1, y1;  // x1 and y1 excluded
};

// The texels a draw of the rectangle between two texture coordinates can
// read, inside the texture.
TexelRect sampled_texels(const ImFontAtlas& atlas, ImVec2 uv0, ImVec2 uv1) {
  // Texture coordinates are texel positions divided by the texture's size; multiplying and
  // rounding gives back the whole texel in spite of float error.
  auto texel = [](float uv, int size) { return static_cast<int>(std::lround(uv * static_cast<float>(size))); };
  // In a texture 512 wide, coordinates 10/512 to 20/512 give columns 9 up to but not including 21.
  // Taking the smaller and larger value accepts the two corners in either order.
  TexelRect r{texel(std::min(uv0.x, uv1.x), atlas.TexWidth) - kSampleReach,
              texel(std::min(uv0.y, uv1.y), atlas.TexHeight) - kSampleReach,
              texel(std::max(uv0.x, uv1.x), atlas.TexWidth) + kSampleReach,
              texel(std::max(uv0.y, uv1.y), atlas.TexHeight) + kSampleReach};
  // A glyph at the texture's edge would otherwise reach outside it, and load_prebuilt_atlas
  // refuses the whole form for one such rectangle.
  r.x0 = std::max(r.x0, 0);
  r.y0 = std::max(r.y0, 0);
  r.x1 = std::min(r.x1, atlas.TexWidth);
  r.y1 = std::min(r.y1, atlas.TexHeight);
  return r;
}

// Writes position and size, then the rows packed without the gaps of the atlas width. The
// rectangle must lie inside the texture.
void write_rect(Writer& out, const ImFontAtlas& atlas, const TexelRect& r) {
  out.u32(static_cast<std::uint32_t>(r.x0));
  out.u32(static_cast<std::uint32_t>(r.y0));
  out.u32(static_cast<std::uint32_t>(r.x1 - r.x0));
  out.u32(static_cast<std::uint32_t>(r.y1 - r.y0));
  for (int y = r.y0; y < r.y1; ++y)
    out.raw(atlas.TexPixelsAlpha8 + static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.TexWidth) + r.x0,
            static_cast<std::size_t>(r.x1 - r.x0));
}

// The name the runtime build gives the first configuration of a bake.
std::string config_name(const ImFont& font) { return font.ConfigData ? font.ConfigData->Name : ""; }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Building

std::vector<BakedFont> add_bakes(ImFontAtlas& atlas, const FontDefinitions& definitions) {
  atlas.Clear();
  std::vector<BakedFont> baked;
  for (const BakedSize& bake : kBakedSizes) {
    auto family = definitions.families.find(std::string(bake.family));
    if (family == definitions.families.end()) continue;
    const float size = bake.size;
    // The family's first usable font makes the ImFont; the ones after it merge into that font and
    // only fill in characters it lacks.
    bool merge = false;
    for (const std::string& name : family->second) {
      auto found = definitions.fonts.find(name);
      if (found == definitions.fonts.end()) continue;
      ImFontConfig config;
      config.MergeMode = merge;
      config.SizePixels = size;
      config.OversampleH = 2;
      config.OversampleV = 1;
      ImFont* made = nullptr;
      if (found->second.data) {
        config.GlyphRanges = kGlyphRanges;
        // Only the first size of a family carries the bare family name; other configurations are
        // named by family, font and size. The test looks at the last bake alone, so it relies on a
        // family's sizes standing together in kBakedSizes.
        const bool first_bake = !merge && (baked.empty() || baked.back().family != family->first);
        if (first_bake)
          ImFormatString(config.Name, IM_ARRAYSIZE(config.Name), "%s", family->first.c_str());
        else
          ImFormatString(config.Name, IM_ARRAYSIZE(config.Name), "%s %s %.1f", family->first.c_str(), name.c_str(),
                         size);
        // Handed over as owned, so the atlas takes the program's bytes
        // without copying them; marked as not owned at once, so it never
        // frees them either.
        config.FontData = const_cast<unsigned char*>(found->second.data);
        config.FontDataSize = static_cast<int>(found->second.size);
        config.FontDataOwnedByAtlas = true;
        made = atlas.AddFont(&config);
        atlas.ConfigData.back().FontDataOwnedByAtlas = false;
      } else {
        made = atlas.AddFontDefault(&config);
      }
      // One entry for each ImFont, not for each font file, so the list matches atlas.Fonts one to
      // one. prebuilt_atlas checks that the two sizes agree.
      if (!merge) baked.push_back({family->first, size, made});
      merge = true;
    }
  }
  // With no usable family the toolkit's default font stands in, so the returned list is never
  // empty.
  if (baked.empty()) baked.push_back({std::string(kProportional), 13.0f, atlas.AddFontDefault()});
  return baked;
}

// ---------------------------------------------------------------------------
// 2. The prebuilt atlas

std::set<char32_t> program_characters(const std::vector<std::string>& texts) {
  std::set<char32_t> found;
  // Printable ASCII, 0x20 to 0x7E, is kept whatever the texts contain.
  for (char32_t c = 0x20; c < 0x7F; ++c) found.insert(c);
  found.insert(kEllipsis);
  for (const std::string& text : texts) {
    // An invalid text is left out whole; its characters are kept only if another text has them.
    if (!qv::utf8::valid(text)) continue;
    // The upper-case form is collected too, so a text that is capitalised before it is drawn still
    // finds its glyphs. Control characters such as line breaks are dropped.
    for (const std::string& form : {text, qv::to_upper_case(text)})
      for (char32_t c : qv::utf8::decode_all(form))
        if (c >= 0x20) found.insert(c);
  }
  return found;
}

std::string prebuilt_atlas(const ImFontAtlas& atlas, const std::vector<BakedFont>& baked,
                           const std::set<char32_t>& program_characters) {
  // Needs an atlas that is already built, still holds its alpha pixels and has exactly one bake
  // per font; otherwise the result is an empty string.
  if (!atlas.IsBuilt() || !atlas.TexPixelsAlpha8 || baked.size() != static_cast<std::size_t>(atlas.Fonts.Size))
    return {};
  Writer out;
  // Gathered while the fonts are written and put out last, because the loader needs the fonts'
  // data checked before it allocates the texture.
  std::vector<TexelRect> rects;
  out.raw(reinterpret_cast<const unsigned char*>(kMagic.data()), kMagic.size());
  out.u32(static_cast<std::uint32_t>(atlas.TexWidth));
  out.u32(static_cast<std::uint32_t>(atlas.TexHeight));
  out.f32(atlas.TexUvWhitePixel.x);
  out.f32(atlas.TexUvWhitePixel.y);
  // The table's length is fixed when the toolkit is compiled; writing it lets the loader refuse a
  // form made with another length.
  out.u32(IM_ARRAYSIZE(atlas.TexUvLines));
  for (const ImVec4& line : atlas.TexUvLines) {
    out.f32(line.x);
    out.f32(line.y);
    out.f32(line.z);
    out.f32(line.w);
  }
  // The toolkit's white pixel and baked lines, wherever they lie.
  for (int id : {atlas.PackIdMouseCursors, atlas.PackIdLines}) {
    // A negative id means the toolkit packed no such rectangle.
    if (id < 0) continue;
    const ImFontAtlasCustomRect& r = atlas.CustomRects[id];
    rects.push_back({r.X, r.Y, r.X + r.Width, r.Y + r.Height});
  }
  out.u32(static_cast<std::uint32_t>(baked.size()));
  for (const BakedFont& bake : baked) {
    const ImFont& font = *bake.font;
    // What a user types can't be known beforehand, so a bake that shows typed text keeps all its
    // glyphs; the others keep only the program's characters.
    const bool everything = shows_typed_text(bake.family, bake.size);
    out.text(bake.family);
    out.text(config_name(font));
    out.f32(bake.size);
    out.f32(font.FontSize);
    out.f32(font.Ascent);
    out.f32(font.Descent);
    out.u32(font.FallbackChar);
    out.u32(font.EllipsisChar);
    out.u32(font.DotChar);
    std::vector<const ImFontGlyph*> kept;
    for (const ImFontGlyph& glyph : font.Glyphs) {
      // The tab is made from the blank when the font is loaded.
      if (glyph.Codepoint == '\t') continue;
      // The fallback, ellipsis and dot glyphs stay in any case, since the font's header refers to
      // them by code point.
      if (everything || program_characters.count(glyph.Codepoint) || glyph.Codepoint == font.FallbackChar ||
          glyph.Codepoint == font.EllipsisChar || glyph.Codepoint == font.DotChar)
        kept.push_back(&glyph);
    }
    out.u32(static_cast<std::uint32_t>(kept.size()));
    for (const ImFontGlyph* glyph : kept) {
      // The code point takes the low 30 bits, with visible in bit 30 and coloured in bit 31: a
      // visible 'A', 0x41, is written as 0x40000041.
      out.u32(glyph->Codepoint | (glyph->Visible ? 1u << 30 : 0u) | (glyph->Colored ? 1u << 31 : 0u));
      for (float v : {glyph->AdvanceX, glyph->X0, glyph->Y0, glyph->X1, glyph->Y1, glyph->U0, glyph->V0, glyph->U1,
                      glyph->V1})
        out.f32(v);
      // An invisible glyph such as the blank has metrics but nothing to draw, so no texels are
      // stored for it. Rectangles may overlap; the shared texels are then stored twice with the
      // same values.
      if (glyph->Visible) rects.push_back(sampled_texels(atlas, {glyph->U0, glyph->V0}, {glyph->U1, glyph->V1}));
    }
  }
  out.u32(static_cast<std::uint32_t>(rects.size()));
  for (const TexelRect& r : rects) write_rect(out, atlas, r);
  return out.take();
}

std::optional<std::vector<BakedFont>> load_prebuilt_atlas(ImFontAtlas& atlas, std::string_view prebuilt) {
  // Whatever the atlas held is gone even if the form is refused; each failure leaves it empty, so
  // the caller can fill it another way.
  atlas.Clear();
  Reader in(prebuilt);
  // Input shorter than the mark gives an empty text here and is refused like a wrong mark.
  if (in.take(kMagic.size()) != kMagic) return std::nullopt;
  const std::uint32_t width = in.u32();
  const std::uint32_t height = in.u32();
  const float white_u = in.f32();
  const float white_v = in.f32();
  // The size limit keeps the texture at 16384 x 16384 bytes or less. The line count is read last
  // in this test, so it is taken from the input only once the size has passed.
  if (!in.ok() || width == 0 || height == 0 || width > 16384 || height > 16384 ||
      in.u32() != IM_ARRAYSIZE(atlas.TexUvLines))
    return std::nullopt;
  // Held aside with the other texture fields and handed to the atlas only when the whole form has
  // been read.
  ImVec4 lines[IM_ARRAYSIZE(atlas.TexUvLines)];
  for (ImVec4& line : lines) {
    line.x = in.f32();
    line.y = in.f32();
    line.z = in.f32();
    line.w = in.f32();
  }
  std::vector<BakedFont> baked;
  std::vector<std::string> names;
  const std::uint32_t font_count = in.u32();
  for (std::uint32_t i = 0; i < font_count && in.ok(); ++i) {
    BakedFont bake;
    bake.family = std::string(in.text());
    names.emplace_back(in.text());
    bake.size = in.f32();
    bake.font = IM_NEW(ImFont)();
    // The atlas owns the font from here on, so the Clear calls on the failure paths also release
    // fonts that were only partly read.
    atlas.Fonts.push_back(bake.font);
    ImFont& font = *bake.font;
    font.ContainerAtlas = &atlas;
    font.FontSize = in.f32();
    font.Ascent = in.f32();
    font.Descent = in.f32();
    font.FallbackChar = static_cast<ImWchar>(in.u32());
    font.EllipsisChar = static_cast<ImWchar>(in.u32());
    font.DotChar = static_cast<ImWchar>(in.u32());
    const std::uint32_t glyph_count = in.u32();
    // A glyph takes 40 bytes, so a count above the length of the whole form must be false; it is
    // caught before the list is allocated. The break leaves baked short, which the test after the
    // loop refuses.
    if (!in.ok() || glyph_count > prebuilt.size()) break;
    font.Glyphs.resize(static_cast<int>(glyph_count));
    for (ImFontGlyph& glyph : font.Glyphs) {
      const std::uint32_t bits = in.u32();
      // Undoes the packing of prebuilt_atlas: the mask keeps the low 30 bits, and the two flags
      // come from the bits above.
      glyph.Codepoint = bits & 0x3FFFFFFFu;
      glyph.Visible = (bits >> 30) & 1u;
      glyph.Colored = (bits >> 31) & 1u;
      for (float* v : {&glyph.AdvanceX, &glyph.X0, &glyph.Y0, &glyph.X1, &glyph.Y1, &glyph.U0, &glyph.V0, &glyph.U1,
                       &glyph.V1})
        *v = in.f32();
    }
    baked.push_back(std::move(bake));
  }
  if (!in.ok() || baked.size() != font_count || font_count == 0) {
    atlas.Clear();
    return std::nullopt;
  }
  // The alpha texture: zero (pages the system hands out zeroed, so the
  // untouched part costs no memory) but under the kept glyphs and shapes.
  // The atlas frees it with the toolkit's allocator, malloc's free.
  auto* pixels = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(width) * height, 1));
  const std::uint32_t rect_count = in.u32();
  for (std::uint32_t i = 0; pixels && i < rect_count && in.ok(); ++i) {
    const std::uint32_t x = in.u32(), y = in.u32(), w = in.u32(), h = in.u32();
    // Compared by subtraction because a 32-bit sum could wrap: x = 10 and w = 4294967288 add up to
    // 2 and would seem to fit.
    if (x > width || y > height || w > width - x || h > height - y) {
      // The mark at the start has already been read, so fewer bytes than the full length remain
      // and this request is certain to fail.
      in.take(prebuilt.size());  // marks the form broken
      break;
    }
    for (std::uint32_t row = 0; row < h && in.ok(); ++row) {
      const std::string_view texels = in.take(w);
      if (in.ok()) std::memcpy(pixels + static_cast<std::size_t>(y + row) * width + x, texels.data(), w);
    }
  }
  // The atlas doesn't own the pixels yet, so Clear wouldn't release them; they are freed here,
  // which does nothing for a null pointer.
  if (!pixels || !in.ok()) {
    std::free(pixels);
    atlas.Clear();
    return std::nullopt;
  }
  // One configuration per font, named as the runtime build names its
  // first: the typesetter finds its families by these names and sizes.
  atlas.ConfigData.resize(atlas.Fonts.Size, ImFontConfig());
  // The configurations got their final number just before, because each font keeps a pointer into
  // that array and a later growth would leave it dangling.
  for (int i = 0; i < atlas.Fonts.Size; ++i) {
    ImFontConfig& config = atlas.ConfigData[i];
    // No font file stands behind these fonts, so there is nothing here for the atlas to free or
    // rasterise again.
    config.FontData = nullptr;
    config.FontDataOwnedByAtlas = false;
    config.SizePixels = baked[static_cast<std::size_t>(i)].size;
    config.DstFont = atlas.Fonts[i];
    ImFormatString(config.Name, IM_ARRAYSIZE(config.Name), "%s", names[static_cast<std::size_t>(i)].c_str());
    atlas.Fonts[i]->ConfigData = &config;
    atlas.Fonts[i]->ConfigDataCount = 1;
    // Only the glyph list was stored; the index from character to glyph is made anew, after the
    // glyphs and the special characters are in place.
    atlas.Fonts[i]->BuildLookupTable();
  }
  atlas.TexWidth = static_cast<int>(width);
  atlas.TexHeight = static_cast<int>(height);
  atlas.TexUvScale = ImVec2(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  atlas.TexUvWhitePixel = ImVec2(white_u, white_v);
  std::copy(std::begin(lines), std::end(lines), atlas.TexUvLines);
  // Ownership of the pixels passes to the atlas here, after the last point at which loading can
  // fail.
  atlas.TexPixelsAlpha8 = pixels;
  // Marks the atlas as built, which is what IsBuilt looks at.
  atlas.TexReady = true;
  return baked;
}

}  // namespace desktop::ui
