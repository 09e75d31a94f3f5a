// The reader's lexicon document: its rows are read with their examples, and
// a document that is no lexicon is refused with a reason.
#include <gtest/gtest.h>

#include <string>

#include "reader/lexicon.h"

namespace {

// One small document is looked at both ways the parsed lexicon offers: as a flat list of rows,
// each carrying its section's name, and section by section as raw JSON rows.
TEST(ReaderLexicon, ReadsSectionsAndRows) {
  const auto lexicon = qv::Lexicon::parse(R"({
    "about": "a small lexicon",
    "methods": [{"forms": ["Spencer's", "Spencer"], "example": "Declination by Spencer's formula?",
                 "expect": {"outcome": "SOLVED"}}],
    "directions": []})");
  ASSERT_TRUE(lexicon.ok()) << lexicon.error();
  // The empty "directions" list adds no row, so the count is 1; the assertion also guards the
  // indexing of rows()[0] below.
  ASSERT_EQ(lexicon->rows().size(), 1u);
  EXPECT_EQ(lexicon->rows()[0].section, "methods");
  EXPECT_EQ(lexicon->rows()[0].example, "Declination by Spencer's formula?");
  EXPECT_EQ(lexicon->section("methods").size(), 1u);
  EXPECT_TRUE(lexicon->section("directions").empty());
  // A section the document lacks reads as empty, just like one that is present with no rows.
  EXPECT_TRUE(lexicon->section("absent").empty());
  const qv::JsonValue& row = lexicon->section("methods")[0];
  EXPECT_EQ(qv::row_texts(row, "forms").size(), 2u);
  EXPECT_EQ(qv::row_text(row, "example"), "Declination by Spencer's formula?");
  // A missing member reads as an empty string, not as an error.
  EXPECT_EQ(qv::row_text(row, "absent"), "");
}

TEST(ReaderLexicon, RefusesWhatIsNoLexicon) {
  const struct {
    const char* name;
    const char* text;
    // The start of the expected message; rows are counted from 1 in it, and of two bad rows the
    // first is named.
    const char* error;
  } cases[] = {
      {"not json", "{", "the lexicon is not valid JSON: "},
      {"a list", "[]", "the lexicon must be an object of sections"},
      {"section no list", R"({"methods": {}})", "lexicon section 'methods' must be a list of rows"},
      {"row without example", R"({"methods": [{"expect": {"outcome": "SOLVED"}}]})",
       "lexicon row 1 of 'methods' needs an example question and an expect object with an outcome"},
      {"row without outcome", R"({"m": [{"example": "x", "expect": {}}, {}]})",
       "lexicon row 1 of 'm' needs an example question and an expect object with an outcome"},
      {"empty example", R"({"m": [{"example": "", "expect": {"outcome": "SOLVED"}}]})",
       "lexicon row 1 of 'm' needs an example question and an expect object with an outcome"},
  };
  for (const auto& c : cases) {
    const auto lexicon = qv::Lexicon::parse(c.text);
    ASSERT_FALSE(lexicon.ok()) << c.name;
    // rfind from position 0 can match only at the very start, so the JSON case may carry further
    // detail after its colon.
    EXPECT_EQ(lexicon.error().rfind(c.error, 0), 0u) << c.name << ": " << lexicon.error();
  }
}

TEST(ReaderLexicon, BundledLexiconReads) {
  // A bundled lexicon that does not read is a programming fault.
  EXPECT_NO_THROW(qv::reader_lexicon());
}

}  // namespace
