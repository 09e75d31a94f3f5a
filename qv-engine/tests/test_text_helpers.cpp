// The small text helpers of base/text.h: ASCII classes, blanks, trimming,
// joining and replacing. (White space by the Unicode property and its
// stripping are tested with the number texts, test_num.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/text_case.h"
#include "base/text_pieces.h"

namespace qv {
namespace {

TEST(TextHelpers, AsciiClasses) {
  struct Case {
    char32_t c;
    bool digit, letter, hex, blank;
  };
  const Case cases[] = {
      {U'0', true, false, true, false},  {U'9', true, false, true, false},  {U'/', false, false, false, false},
      {U':', false, false, false, false}, {U'a', false, true, true, false},  {U'f', false, true, true, false},
      {U'g', false, true, false, false},  {U'Z', false, true, false, false}, {U'F', false, true, true, false},
      {U'@', false, false, false, false}, {U'[', false, false, false, false}, {U'`', false, false, false, false},
      {U'{', false, false, false, false}, {U' ', false, false, false, true},  {U'\t', false, false, false, true},
      {U'\n', false, false, false, true}, {U'\r', false, false, false, true}, {U'\f', false, false, false, true},
      // The vertical tab is a blank, as C's isspace and Python's str.split()
      // take it (the desktop's ask bar did, one of the figures' readers did
      // not; the assignment lists of truth tables still refuse it).
      {U'\v', false, false, false, true},
      {U'\u00A0', false, false, false, false},  // white space, but no ASCII blank
      {U'\u0661', false, false, false, false},  // ARABIC-INDIC DIGIT ONE
      {U'\u00E9', false, false, false, false},
      {0xFFFFFFC3, false, false, false, false},  // a byte >= 0x80 of a signed char
  };
  for (const Case& c : cases) {
    const auto code = static_cast<unsigned>(c.c);
    EXPECT_EQ(is_ascii_digit(c.c), c.digit) << code;
    EXPECT_EQ(is_ascii_letter(c.c), c.letter) << code;
    EXPECT_EQ(is_hex_digit(c.c), c.hex) << code;
    EXPECT_EQ(is_blank(c.c), c.blank) << code;
  }
  // A char argument: a UTF-8 byte of a multi-byte character is none of them.
  const char byte = static_cast<char>(0xC3);
  EXPECT_FALSE(is_ascii_letter(byte));
  EXPECT_FALSE(is_blank(byte));
  // Whole texts of digits: empty, signed, decimal and non-ASCII digits are not.
  EXPECT_TRUE(all_ascii_digits("0"));
  EXPECT_TRUE(all_ascii_digits("1966"));
  for (const char* text : {"", "-1", "+1", "1.5", "1 2", "12a", "\xD9\xA1"})
    EXPECT_FALSE(all_ascii_digits(text)) << text;
}

TEST(TextHelpers, UnicodeClasses) {
  struct Case {
    char32_t c;
    bool letter, upper, lower, number;
  };
  const Case cases[] = {
      {U'a', true, false, true, false},         {U'Q', true, true, false, false},
      {U'7', false, false, false, true},        {U'_', false, false, false, false},
      {U'\u00E9', true, false, true, false},    // e with acute
      {U'\u03A3', true, true, false, false},    // capital sigma
      {U'\u00AA', true, false, true, false},    // feminine ordinal: a letter, lower case
      {U'\u00B2', false, false, false, true},   // superscript two
      {U'\u00BD', false, false, false, true},   // one half
      {U'\uFF11', false, false, false, true},   // fullwidth one
      {U'\u0661', false, false, false, true},   // Arabic-Indic one
      {U'\u216B', true, true, false, true},     // Roman numeral twelve: a letter, upper case and a number
      {U'\u24B6', true, true, false, false},    // circled capital A
      {U'\u00A0', false, false, false, false},  // no-break space
      {U'\u4E00', true, false, false, false},   // an ideograph: a letter of no case
  };
  for (const Case& c : cases) {
    const auto code = static_cast<unsigned>(c.c);
    EXPECT_EQ(is_letter(c.c), c.letter) << code;
    EXPECT_EQ(is_upper_letter(c.c), c.upper) << code;
    EXPECT_EQ(is_lower_letter(c.c), c.lower) << code;
    EXPECT_EQ(is_unicode_number(c.c), c.number) << code;
  }
}

TEST(TextHelpers, AsciiCase) {
  EXPECT_EQ(ascii_lower('Q'), 'q');
  EXPECT_EQ(ascii_lower('q'), 'q');
  EXPECT_EQ(ascii_upper('q'), 'Q');
  EXPECT_EQ(ascii_upper('['), '[');
  EXPECT_EQ(ascii_lower(std::string_view("MiXeD 12 ÄÖ")), "mixed 12 ÄÖ");  // only ASCII capitals change
  EXPECT_EQ(ascii_lower(static_cast<char>(0xC4)), static_cast<char>(0xC4));
}

// Equal lower-case mappings, told letter by letter for ASCII texts and by
// the full mapping otherwise.
TEST(TextHelpers, SameLowerCase) {
  struct Case {
    std::string_view a, b;
    bool same;
  };
  const Case cases[] = {
      {"Star", "star", true},         {"DELTA", "delta", true},  {"star", "stars", false},
      {"star", "stat", false},        {"", "", true},            {"@[", "`{", false},
      {"\u212A", "k", true},         // KELVIN SIGN lowers to an ASCII k
      {"\u0130", "i\u0307", true},   // İ lowers to i and a combining dot
      {"\u00C4", "\u00E4", true},    {"\u00C4", "a", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(same_lower_case(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_EQ(same_lower_case(c.a, c.b), to_lower_case(c.a) == to_lower_case(c.b)) << c.a << " " << c.b;
  }
}

// A text against a lower-case one: the text's full mapping equals it, a
// capital in the lower-case side never matching.
TEST(TextHelpers, LowerCaseIs) {
  struct Case {
    std::string_view text, lower;
    bool is;
  };
  const Case cases[] = {
      {"Star", "star", true},        {"star", "Star", false},   {"STAR", "stars", false},
      {"", "", true},                {"@[", "`{", false},       {"\u212A", "k", true},
      {"\u0130", "i\u0307", true},  {"\u0130", "i", false},    {"\u00C4", "\u00E4", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lower_case_is(c.text, c.lower), c.is) << c.text << " " << c.lower;
    EXPECT_EQ(lower_case_is(c.text, c.lower), to_lower_case(c.text) == c.lower) << c.text << " " << c.lower;
  }
}

// A text viewed in lower case: the full mapping, whether the text is viewed
// where it lies (ASCII without capitals) or mapped into the object.
TEST(TextHelpers, LowerCaseText) {
  struct Case {
    std::string_view text, lower;
    bool viewed_in_place;
  };
  const Case cases[] = {
      {"star", "star", true},           {"Star", "star", false},          {"", "", true},
      {"kwh/m2", "kwh/m2", true},       {"kWh/m2", "kwh/m2", false},      {"@[`{", "@[`{", true},
      {"\u00E4", "\u00E4", false},      {"\u00C4", "\u00E4", false},      {"\u212A", "k", false},
      {"\u0130x", "i\u0307x", false},
  };
  for (const Case& c : cases) {
    const LowerCaseText lower(c.text);
    EXPECT_EQ(lower.view(), c.lower) << c.text;
    EXPECT_EQ(lower.view(), to_lower_case(c.text)) << c.text;
    EXPECT_EQ(lower.view().data() == c.text.data(), c.viewed_in_place) << c.text;
  }
}

// A text cut at a separator: the pieces between separators, empty ones
// skipped, each a view into the text.
TEST(TextHelpers, TextPieces) {
  struct Case {
    std::string_view text;
    char separator;
    std::vector<std::string_view> pieces;
  };
  const Case cases[] = {
      {"real-gas", '-', {"real", "gas"}},
      {"plain", '-', {"plain"}},
      {"", '-', {}},
      {"-", '-', {}},
      {"--a--b-", '-', {"a", "b"}},
      {"-direct-on-line", '-', {"direct", "on", "line"}},
      {"v_oc_ref", '_', {"v", "oc", "ref"}},
      {"a b", '-', {"a b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> pieces;
    for (std::string_view piece : TextPieces(c.text, c.separator)) {
      EXPECT_TRUE(piece.data() >= c.text.data() && piece.data() + piece.size() <= c.text.data() + c.text.size())
          << c.text;
      pieces.push_back(piece);
    }
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

TEST(TextHelpers, Trimming) {
  struct Case {
    const char* text;
    const char* blanks_stripped;
    const char* leading_white_space_stripped;
  };
  const Case cases[] = {
      {"  a b \t", "a b", "a b \t"},
      {"\v\fx\r\n", "x", "x\r\n"},
      {"", "", ""},
      {" \t ", "", ""},
      {"\u00A0x\u00A0", "\u00A0x\u00A0", "x\u00A0"},  // no-break space: white space, no blank
      {"\u2003\u205f x ", "\u2003\u205f x", "x "},
      {"\xff x", "\xff x", "\xff x"},                // a byte that begins no character ends the space
      {" \xe2\x80 x", "\xe2\x80 x", "\xe2\x80 x"},   // a sequence cut short too
      {" \xc2\xa0\xc2", "\xc2\xa0\xc2", "\xc2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(strip_blanks(c.text), c.blanks_stripped) << c.text;
    EXPECT_EQ(strip_leading_white_space(c.text), c.leading_white_space_stripped) << c.text;
  }
}

TEST(TextHelpers, SingleBlanks) {
  struct Case {
    const char* text;
    const char* single;
  };
  const Case cases[] = {
      {"the rated  high-voltage side voltage", "the rated high-voltage side voltage"},  // a remark taken out
      {" a \t\n b ", "a b"},
      {"", ""},
      {"   ", ""},
      {"a\u00A0 b", "a\u00A0 b"},  // no-break space: no blank
      {"one", "one"},
  };
  for (const Case& c : cases) EXPECT_EQ(single_blanks(c.text), c.single) << c.text;
}

TEST(TextHelpers, Joining) {
  struct Case {
    std::vector<std::string> parts;
    const char* separator;
    const char* joined;
  };
  const Case cases[] = {
      {{}, ", ", ""},
      {{"a"}, ", ", "a"},
      {{"a", "b", "c"}, ", ", "a, b, c"},
      {{"x", "y"}, "*", "x*y"},
      // An empty part keeps its separators (the relation solver's own join
      // once left out the separator after an empty first part).
      {{"", "a"}, ", ", ", a"},
      {{"a", "", "b"}, "; ", "a; ; b"},
  };
  for (const Case& c : cases) EXPECT_EQ(join(c.parts, c.separator), c.joined) << c.joined;
}

TEST(TextHelpers, Replacing) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* replaced;
  };
  const Case cases[] = {
      {"a-b-c", "-", "+", "a+b+c"},
      {"\xE2\x88\x92" "5", "\xE2\x88\x92", "-", "-5"},
      {"aaa", "a", "aa", "aaaaaa"},  // a replacement is never searched again
      {"aaaa", "aa", "b", "bb"},     // left to right, without overlap
      {"aaa", "aa", "b", "ba"},
      {"#444 #444444", "#444", "#ccc", "#ccc #ccc444"},
      {"none here", "x", "y", "none here"},
      {"", "x", "y", ""},
      {"keep", "", "y", "keep"},  // an empty pattern changes nothing
  };
  for (const Case& c : cases) EXPECT_EQ(replace_all(c.text, c.from, c.to), c.replaced) << c.text;
  // One byte for another: a key or a kind's name read as words, and back.
  EXPECT_EQ(replace_all("power_factor_angle", '_', ' '), "power factor angle");
  EXPECT_EQ(replace_all("flow rate", ' ', '_'), "flow_rate");
  EXPECT_EQ(replace_all("", '_', ' '), "");
}

TEST(TextHelpers, EditDistance) {
  struct Case {
    const char* a;
    const char* b;
    std::size_t limit;
    std::size_t distance;  // limit + 1 past the limit
  };
  const Case cases[] = {
      {"", "", 3, 0},
      {"spencer", "spencer", 3, 0},
      {"spencr", "spencer", 3, 1},           // a letter dropped
      {"spenncer", "spencer", 3, 1},         // a letter added
      {"lead", "load", 3, 1},                // a letter changed
      {"lagigng", "lagging", 3, 1},          // two neighbours swapped: one edit
      {"ca", "abc", 3, 3},                   // optimal string alignment: no letter edited twice
      {"kitten", "sitting", 3, 3},
      {"kitten", "sitting", 2, 3},           // past the limit: limit + 1
      {"abc", "abcdefgh", 2, 3},             // lengths alone past the limit
      {"\u03c0 model", "pi model", 3, 2},    // counted in characters, not bytes
      {"", "abc", 5, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edit_distance(c.a, c.b, c.limit), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(edit_distance(c.b, c.a, c.limit), c.distance) << c.b << " / " << c.a;
  }
}

// The bound of a misspelling grows with the word: short words have real
// words as neighbours, and a changed letter mostly makes another word.
TEST(TextHelpers, Misspellings) {
  struct Case {
    const char* written;
    const char* word;
    bool misspelt;
  };
  const Case cases[] = {
      // Misspelt: a letter dropped, added or two swapped, a word cut short.
      {"spencr", "spencer", true},
      {"capacitve", "capacitive", true},
      {"doubl", "double", true},
      {"dobule", "double", true},
      {"leadi", "leading", true},
      {"lagg", "lagging", true},
      {"lagigng", "lagging", true},
      {"laggingg", "lagging", true},
      {"capactve", "capacitive", true},   // two letters dropped from a long word
      {"capasitive", "capacitive", true}, // a letter changed in a long word
      {"delt", "delta", true},
      // Real different words: no misspellings.
      {"load", "lead", false},
      {"start", "star", false},
      {"stat", "star", false},
      {"led", "lead", false},
      {"copper", "cooper", false},
      {"loading", "leading", false},
      {"logging", "lagging", false},
      {"sample", "simple", false},
      {"anisotropic", "isotropic", false},  // another first letter: another word
      {"psencer", "spencer", false},
      // Too far, or cut too short.
      {"capa", "capacitive", false},
      {"lag", "lagging", false},
      {"spncr", "spencer", false},
      {"leading", "leading", false},      // the word itself
      {"leadings", "leading", true},      // a plural ending is one letter added
  };
  for (const Case& c : cases) EXPECT_EQ(misspells(c.written, c.word), c.misspelt) << c.written << " / " << c.word;
}

}  // namespace
}  // namespace qv
