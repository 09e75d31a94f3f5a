// The embedded fonts and the figure font database that resolves figure text
// to them, whatever the computer has installed.
#include <gtest/gtest.h>

#include <string>

#include "compute/fonts.h"


namespace desktop {
namespace {

TEST(FigureFonts, EmbeddedFiles) {
  struct Expected {
    const char* name;
    const char* family;
    const char* style;
    std::size_t bytes;  // 0: the packaged version's size is not pinned
  } expected[] = {
      {"sans", "DejaVu Sans", "Book", 759'720},      {"bold", "DejaVu Sans", "Bold", 708'920},
      {"mono", "DejaVu Sans Mono", "Book", 343'140}, {"serif", "DejaVu Serif", "Book", 0},
      {"serif-it", "DejaVu Serif", "Italic", 0},     {"serif-bf", "DejaVu Serif", "Bold", 0},
      {"sans-it", "DejaVu Sans", "Oblique", 0},
  };
  // The entries are compared by position, so the order of the embedded fonts is part of what is
  // checked, and the counts must agree before either list is indexed.
  ASSERT_EQ(embedded_fonts().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const EmbeddedFont& font = embedded_fonts()[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(font.name, expected[i].name);
    EXPECT_EQ(font.family, expected[i].family);
    EXPECT_EQ(font.style, expected[i].style);
    if (expected[i].bytes) {
      EXPECT_EQ(font.bytes.size(), expected[i].bytes);
    }
    // A TrueType file: version 1.0 in its first four bytes.
    ASSERT_GT(font.bytes.size(), 100'000u);
    // The length is given explicitly because the signature starts with a zero byte, which would
    // otherwise end the literal at once.
    EXPECT_EQ(font.bytes.substr(0, 4), std::string_view("\0\1\0\0", 4));
    // Compares addresses, not contents: looking a font up by name must lead to the same embedded
    // bytes, not to a copy.
    EXPECT_EQ(font_bytes(font.name).data(), font.bytes.data());
  }
  // A name that is not embedded gives empty bytes.
  EXPECT_TRUE(font_bytes("math").empty());
}

// What the figure database gives for a list of families (as a style sheet
// writes it, separated by commas) and a weight, as "family style".
std::string best_face(std::string_view families, bool bold) {
  // The database belongs to the figure options and is only borrowed. The pattern and the match are
  // created here and have to be destroyed here.
  FcConfig* database = figure_svg_options().font_database;
  FcPattern* pattern = FcPatternCreate();
  // Adds the families in the order written, which is their order of preference:
  // "system-ui,sans-serif" adds two. An empty list adds none and leaves the choice to the
  // database.
  while (!families.empty()) {
    const std::size_t comma = families.find(',');
    const std::string family(families.substr(0, comma));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    families = comma == std::string_view::npos ? std::string_view() : families.substr(comma + 1);
  }
  if (bold) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  // Fontconfig expects both substitutions before a match: first the database's own rules, then
  // defaults for whatever the pattern leaves open, such as the weight when bold is false.
  FcConfigSubstitute(database, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(database, pattern, &result);
  std::string face = "none";
  if (match) {
    FcChar8* family = nullptr;
    FcChar8* style = nullptr;
    // The two strings belong to the match, so the face is copied out before the match is
    // destroyed.
    FcPatternGetString(match, FC_FAMILY, 0, &family);
    FcPatternGetString(match, FC_STYLE, 0, &style);
    face = std::string(reinterpret_cast<const char*>(family)) + " " + reinterpret_cast<const char*>(style);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return face;
}

TEST(FigureFonts, DatabaseResolvesEveryFamilyToItsThreeFaces) {
  const FigureSvgOptions& options = figure_svg_options();
  // Fewer faces than are embedded: the database offers only DejaVu Sans in Book and Bold and
  // DejaVu Sans Mono. That is why serif, and even "DejaVu Serif" by name, resolves to DejaVu Sans
  // in the cases below.
  EXPECT_EQ(options.face_count, 3u);
  EXPECT_EQ(options.sans_serif, "DejaVu Sans");
  EXPECT_EQ(options.serif, "DejaVu Sans");
  EXPECT_EQ(options.monospace, "DejaVu Sans Mono");
  EXPECT_EQ(options.default_family, "DejaVu Sans");
  struct Case {
    const char* families;
    bool bold;
    const char* face;
  } cases[] = {
      {"sans-serif", false, "DejaVu Sans Book"},
      {"serif", false, "DejaVu Sans Book"},
      {"monospace", false, "DejaVu Sans Mono Book"},
      {"system-ui,sans-serif", false, "DejaVu Sans Book"},
      {"system-ui,sans-serif", true, "DejaVu Sans Bold"},
      {"ui-monospace,Menlo,Consolas,monospace", false, "DejaVu Sans Mono Book"},
      {"DejaVu Sans Mono", false, "DejaVu Sans Mono Book"},
      {"DejaVu Serif", false, "DejaVu Sans Book"},  // installed on many computers, never used here
      {"Liberation Sans", false, "DejaVu Sans Book"},
      {"Liberation Mono,monospace", false, "DejaVu Sans Mono Book"},
      {"cursive", false, "DejaVu Sans Book"},
      {"fantasy", false, "DejaVu Sans Book"},
      {"", true, "DejaVu Sans Bold"},
      {"", false, "DejaVu Sans Book"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(best_face(c.families, c.bold), c.face) << "'" << c.families << "' bold " << c.bold;
}

}  // namespace
}  // namespace desktop
