// The figure rasteriser: number limiting and path clipping before the SVG
// reader, the dark palette, straight alpha, image sizes, and figure text that
// is drawn with the embedded fonts whatever the computer has installed.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <thread>

#include "compute/rasterise.h"

namespace desktop {
namespace {

// The limit is 100000 either way, applied to each number in a longer text, so "5,-7000000 8"
// becomes "5,-100000 8". A number within range keeps its spelling ("1e5" stays "1e5"), while a
// replaced one is written out plainly and loses its plus sign. A number too large for a double,
// such as 1e999, becomes 0 and not the limit.
TEST(Rasterise, ClampSvgNumbers) {
  struct Case {
    const char* value;
    const char* expected;
  } cases[] = {
      {"12.5", "12.5"},
      {"250000", "100000"},
      {"-1e9", "-100000"},
      {"1e999", "0"},
      {"1e5", "1e5"},
      {"3-4", "3-4"},
      {"1.2.3", "1.2.3"},
      {"5,-7000000 8", "5,-100000 8"},
      {"+2e+6", "100000"},
      {"100000.001", "100000"},
      {"-", "-"},
      {".", "."},
      {"20%", "20%"},
      {"", ""},
  };
  // Streaming the input into the message shows which row failed, since the loop carries on after a
  // mismatch.
  for (const Case& c : cases) EXPECT_EQ(clamp_svg_numbers(c.value), c.expected) << c.value;
}

// Two decimals at most, with trailing zeros dropped. 0.125 and 0.375 are exact in binary, so they
// are true ties and go to the even digit: 0.12 and 0.38. The sign survives rounding to zero, hence
// "-0".
TEST(Rasterise, FormatSvgNumber) {
  struct Case {
    double x;
    const char* expected;
  } cases[] = {
      {2.5, "2.5"},       {7.0, "7"},       {1234.567, "1234.57"}, {100000.0, "100000"}, {-100000.0, "-100000"},
      {-0.001, "-0"},     {0.0, "0"},       {0.125, "0.12"},       {0.375, "0.38"},      {-4000.000000000001, "-4000"},
      {0.005, "0.01"},  // the double lies just above 0.005
  };
  for (const Case& c : cases) EXPECT_EQ(format_svg_number(c.x), c.expected) << c.x;
}

// The expected values put the clip box at x -4000 to 4520 and y -4000 to 4340, which is the 520 by
// 340 figure with 4000 units added on each side. Only paths made of absolute M and L pairs are
// clipped; other commands, odd counts and infinite values fall back to the plain limit of 100000,
// which is why "L5000,0 Z" stays as it is. In "M0-5e3L1e1,1e1" the line crosses y = -4000 at
// 1000/5010 of its length, so x is 1.996 and is written as 2.
TEST(Rasterise, ClipPathData) {
  struct Case {
    const char* name;
    const char* d;
    const char* expected;
  } cases[] = {
      {"near path unchanged", "M0,0 L10,10", "M0,0 L10,10"},
      {"far end clipped", "M0,0 L10000,0", "M0,0 L4520,0"},
      {"both ends clipped", "M-9000,100 L9000,100", "M-4000,100 L4520,100"},
      {"nothing visible", "M-9000,-9000 L-8000,-9000 L-9000,9000", "M0,0"},
      {"two visible segments", "M0,0 L100,0 L100,5000", "M0,0 L100,0 L100,4340"},
      {"a new move after leaving", "M0,0 L0,5000 L100,5000 L100,0", "M0,0 L0,4340 M100,4340 L100,0"},
      {"implicit line-to after a move", "M0,0 100,0 100,5000", "M0,0 L100,0 L100,4340"},
      {"a far move writes nothing", "M0,9000 L10,9000 L10,10", "M10,4340 L10,10"},
      {"exponents and signs", "M0-5e3L1e1,1e1", "M2,-4000 L10,10"},
      {"a curve is only limited", "M0,0 C5e6,0 1,1 2,2", "M0,0 C100000,0 1,1 2,2"},
      {"a lower-case command is only limited", "m0,0 l5e6,0", "m0,0 l100000,0"},
      {"a close-path is only limited", "M0,0 L5000,0 Z", "M0,0 L5000,0 Z"},
      {"an odd count is only limited", "M0,0 L5000", "M0,0 L5000"},
      {"an infinite coordinate is only limited", "M0,0 L1e999,0", "M0,0 L0,0"},
      {"a number before any command", "5 M0,0 L9000,0", "5 M0,0 L9000,0"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(clip_path_data(c.d), c.expected) << c.name;
}

// An attribute is rewritten only when a plain space stands before its name. After a line break,
// after a quotation mark or at the start of the text it is copied unchanged. The d attribute goes
// through path clipping, so 10000 becomes 4520 there and not 100000.
TEST(Rasterise, NormaliseFigureSvg) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  } cases[] = {
      {"numeric attributes", R"(<rect x="5e6" width="250000" height="3"/>)",
       R"(<rect x="100000" width="100000" height="3"/>)"},
      {"points", R"(<polyline points="10,20 5e6,30"/>)", R"(<polyline points="10,20 100000,30"/>)"},
      {"path", R"(<path d="M0,0 L10000,0" stroke-width="9e9"/>)", R"(<path d="M0,0 L4520,0" stroke-width="9e9"/>)"},
      {"names not listed", R"(<text dx="9e9" font-size="9e9">7e7</text>)", R"(<text dx="9e9" font-size="9e9">7e7</text>)"},
      {"a line break before the name", "<rect\nx=\"9e9\"/>", "<rect\nx=\"9e9\"/>"},
      {"a name at the start", R"(x="9e9" y="9e9")", R"(x="9e9" y="100000")"},
      {"a name right after a quotation mark", R"(<a b="1"x="9e9"/>)", R"(<a b="1"x="9e9"/>)"},
      {"an unclosed value ends the rewriting", R"(<a x="9e9" y="9e9)", R"(<a x="100000" y="9e9)"},
      {"style text is copied", R"(<style>.g{stroke:#8a879455}</style>)", R"(<style>.g{stroke:#8a879455}</style>)"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalise_figure_svg(c.text), c.expected) << c.name;
}

// Only the six colour digits are swapped, so a trailing alpha such as 55 is kept. Matching is
// case-sensitive: "#8A8794" stays, and colours outside the palette pass through.
TEST(Rasterise, DarkPalette) {
  EXPECT_EQ(apply_dark_palette(".a{fill:#85828f}.b{fill:#7f7c8a}.g{stroke:#8a879455}.s{stroke:#e0306f}"),
            ".a{fill:#b4b1bf}.b{fill:#b9b6c4}.g{stroke:#a19eac55}.s{stroke:#e0306f}");
  EXPECT_EQ(apply_dark_palette("#8A8794 #8a8794#8a8794"), "#8A8794 #a19eac#a19eac");
}

// Each colour becomes colour * 255 / alpha, rounded and capped at 255: 64 at alpha 128 gives
// 127.5, so 128, and 200 at alpha 100 gives 510, so 255. Alpha 0 must clear the colour too, as
// there is nothing to divide by.
TEST(Rasterise, Unpremultiply) {
  struct Case {
    std::vector<std::uint8_t> premultiplied;
    std::vector<std::uint8_t> straight;
  } cases[] = {
      {{64, 0, 0, 128}, {128, 0, 0, 128}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{10, 20, 30, 0}, {0, 0, 0, 0}},
      {{1, 2, 3, 255}, {1, 2, 3, 255}},
      {{200, 1, 50, 100}, {255, 3, 128, 100}},
      {{1, 1, 1, 3}, {85, 85, 85, 3}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixels = c.premultiplied;
    // Works in place, so the row's input is copied first and stays intact for the failure message.
    unpremultiply(pixels);
    EXPECT_EQ(pixels, c.straight) << int(c.premultiplied[0]) << "," << int(c.premultiplied[3]);
  }
}

// The viewBox stays 520 by 340 whatever size is passed, so body coordinates keep their meaning
// while the image size changes.
std::string figure_document(std::string_view body, std::string_view size = R"(width="520" height="340")") {
  return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 520 340" )") + std::string(size) + ">" +
         std::string(body) + "</svg>";
}

// Rows are stored top to bottom with four bytes per pixel, alpha last. The caller must keep x and
// y inside the image, because nothing is checked here.
std::array<std::uint8_t, 4> pixel(const FigureImage& image, std::uint32_t x, std::uint32_t y) {
  const std::size_t at = (std::size_t{y} * image.width + x) * 4;
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

TEST(Rasterise, SizesAndPixels) {
  const std::string svg = figure_document(
      R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>)"
      R"(<rect x="20" y="0" width="10" height="10" fill="#0000ff" fill-opacity="0.5"/>)");
  const std::optional<FigureImage> large = rasterise_svg(svg, false, 2.0f);
  ASSERT_TRUE(large.has_value());
  EXPECT_EQ(large->width, 1040u);
  EXPECT_EQ(large->height, 680u);
  EXPECT_EQ(large->pixels.size(), 1040u * 680u * 4u);
  EXPECT_EQ(pixel(*large, 5, 5), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(*large, 19, 5), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));  // scaled by two
  EXPECT_EQ(pixel(*large, 21, 5), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  // The second square covers x 20 to 30, so 40 to 60 at scale two, and 45 lies inside it.
  const auto half = pixel(*large, 45, 5);
  EXPECT_EQ(half[0], 0);
  EXPECT_EQ(half[2], 255);  // straight alpha: the colour keeps its full value
  EXPECT_NEAR(half[3], 128, 1);

  const std::optional<FigureImage> small = rasterise_svg(svg, false, 1.0f);
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(small->width, 520u);
  EXPECT_EQ(small->height, 340u);

  // Sizes are rounded up (100.2 gives 101, 0.4 gives 1) and each side is capped at 4096 by itself
  // after scaling: 5000 by 10 becomes 4096 by 10, and 3000 at scale two would be 6000.
  struct Size {
    const char* size;
    float scale;
    std::uint32_t width, height;
  } sizes[] = {
      {R"(width="100.2" height="0.4")", 1.0f, 101, 1},
      {R"(width="5000" height="10")", 1.0f, 4096, 10},
      {R"(width="3000" height="3000")", 2.0f, 4096, 4096},
  };
  for (const Size& s : sizes) {
    const std::optional<FigureImage> image = rasterise_svg(figure_document("", s.size), false, s.scale);
    ASSERT_TRUE(image.has_value()) << s.size;
    EXPECT_EQ(image->width, s.width) << s.size;
    EXPECT_EQ(image->height, s.height) << s.size;
  }
}

// The last text is well-formed XML but has no size, no viewBox and no content, and it must give no
// image either.
TEST(Rasterise, UnreadableTextsGiveNoImage) {
  for (const char* svg : {"", "not xml", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5\"", "<svg><rect></svg>",
                          "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"})
    EXPECT_FALSE(rasterise_svg(svg, false, 1.0f).has_value()) << svg;
}

TEST(Rasterise, DarkThemeLightensTheGreys) {
  const std::string svg = figure_document(R"(<rect width="10" height="10" fill="#85828f"/>)");
  const std::optional<FigureImage> light = rasterise_svg(svg, false, 1.0f);
  const std::optional<FigureImage> dark = rasterise_svg(svg, true, 1.0f);
  ASSERT_TRUE(light && dark);
  EXPECT_EQ(pixel(*light, 5, 5), (std::array<std::uint8_t, 4>{0x85, 0x82, 0x8f, 255}));
  EXPECT_EQ(pixel(*dark, 5, 5), (std::array<std::uint8_t, 4>{0xb4, 0xb1, 0xbf, 255}));
}

// A line of figure text in the given font family (none: no attribute).
std::vector<std::uint8_t> text_pixels(const char* family, const char* weight = "normal") {
  std::string attributes = std::string(R"(font-weight=")") + weight + "\"";
  if (family) attributes += std::string(R"( font-family=")") + family + "\"";
  const std::string svg = figure_document(R"(<text x="10" y="40" font-size="24" )" + attributes +
                                          R"(>Power 27.7 kW, Q = 20.8 kvar</text>)");
  const std::optional<FigureImage> image = rasterise_svg(svg, false, 1.0f);
  return image ? image->pixels : std::vector<std::uint8_t>{};
}

bool has_ink(const std::vector<std::uint8_t>& pixels) {
  // Starts at the first alpha byte and steps a pixel at a time. The figure has no background, so a
  // non-zero alpha means something was drawn; an empty vector gives false.
  for (std::size_t i = 3; i < pixels.size(); i += 4)
    if (pixels[i] != 0) return true;
  return false;
}

TEST(Rasterise, FigureTextUsesTheEmbeddedFaces) {
  const std::vector<std::uint8_t> sans = text_pixels("DejaVu Sans");
  ASSERT_TRUE(has_ink(sans));
  // Families the figure database does not hold are drawn with DejaVu Sans.
  for (const char* family : {"No Such Family", "system-ui, sans-serif", "serif", "DejaVu Serif", "cursive", "Arial"})
    EXPECT_EQ(text_pixels(family), sans) << family;
  EXPECT_EQ(text_pixels(nullptr), sans);
  // Monospace and bold text have faces of their own.
  const std::vector<std::uint8_t> mono = text_pixels("DejaVu Sans Mono");
  // Without this check an empty image would also pass as different from the sans one.
  EXPECT_TRUE(has_ink(mono));
  EXPECT_NE(mono, sans);
  // The generic name at the end of the list selects the monospace face, so a list does not simply
  // fall back to sans.
  EXPECT_EQ(text_pixels("ui-monospace,Menlo,Consolas,monospace"), mono);
  const std::vector<std::uint8_t> bold = text_pixels("DejaVu Sans", "bold");
  EXPECT_NE(bold, sans);
  EXPECT_EQ(text_pixels("system-ui, sans-serif", "bold"), bold);
}

TEST(Rasterise, TextDoesNotDependOnInstalledFonts) {
  const std::vector<std::uint8_t> before = text_pixels("system-ui, sans-serif");
  ASSERT_TRUE(has_ink(before));
  // The process's own fontconfig environment is swapped for one without a
  // single font; a fresh thread, with nothing built yet, renders again.
  FcConfig* previous = FcConfigReference(nullptr);
  FcConfig* empty = FcConfigCreate();
  FcConfigBuildFonts(empty);
  // The set belongs to the configuration and must not be freed here.
  const FcFontSet* fonts = FcConfigGetFonts(empty, FcSetSystem);
  EXPECT_TRUE(fonts == nullptr || fonts->nfont == 0);
  ASSERT_TRUE(FcConfigSetCurrent(empty));
  std::vector<std::uint8_t> after;
  // The join comes before the configuration is restored and before the result is read, so the
  // whole render runs under the empty one.
  std::thread([&] { after = text_pixels("system-ui, sans-serif"); }).join();
  // Restore first, then drop the references held here; later tests in this process share the
  // current configuration.
  FcConfigSetCurrent(previous);
  FcConfigDestroy(previous);
  FcConfigDestroy(empty);
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace desktop
