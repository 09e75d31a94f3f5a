// The question reader's words, question span, unit runs, number lists and
// value comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reader/input_values.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {
namespace {

// A token list written compactly: kind letter and text, "N3 W:kg".
std::string describe(const std::vector<AskToken>& tokens) {
  std::string out;
  for (const AskToken& t : tokens) {
    if (!out.empty()) out += ' ';
    out += "WNGS"[static_cast<int>(t.kind)];
    out += t.text;
  }
  return out;
}

TEST(ReaderWords, TokenizeTable) {
  struct Case {
    const char* name;
    std::string text;
    std::string tokens;
  };
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"white space only", " \t\n", ""},
      {"number glued to unit", "3kg", "N3 Wkg"},
      {"assignment with sign", "x=-5", "Wx S= N-5"},
      {"minus between numbers", "5-3", "N5 S- N3"},
      {"paren list rebuilt", "(1,2)", "G(1, 2)"},
      {"paren list kept", "(1, 2.5, 3)", "G(1, 2.5, 3)"},
      {"single paren number", "(3)", "S( N3 S)"},
      {"paren final comma", "(1, 2,)", "S( N1 S, N2 S, S)"},
      {"nested brackets", "[1, [2, 3]]", "G[1, [2, 3]]"},
      {"unclosed bracket", "[1, 2", "S[ N1 S, N2"},
      {"less or equal", "\u2264", "S< S="},
      {"typographic", "a\u00D7b \u2212 c\u2013d \u2018x\u2019", "Wa S* Wb S- Wc-d S' Wx S'"},
      {"no-break space", "a\u00A0b", "Wa Wb"},
      {"superscript in word", "m\u00B2", "Wm\u00B2"},
      {"degree celsius", "\u00B0C", "S\u00B0 Wc"},
      {"possessive", "ohm's", "Wohm's"},
      {"apostrophe before blank", "rock 'n' roll", "Wrock S' Wn S' Wroll"},
      // A prime after an indexed symbol marks a value referred to the other
      // side ("R2'"): the symbol is read as the model writes it.
      {"a prime after an indexed symbol", "R2' .4 X2' 1.2", "Wr2 N.4 Wx2 N1.2"},
      {"an indexed symbol in quotes keeps them", "'R2' .4", "S' Wr2 S' N.4"},
      {"a prime after letters alone stays a mark", "Xd' 0.3", "Wxd S' N0.3"},
      {"a prime before a letter joins it", "R2'x", "Wr2'x"},
      // A word shortened with a slash is the word the lexicon says it is;
      // after a number the slash is a unit's.
      {"a word shortened with a slash", "loss w/ soiling", "Wloss Wwith Wsoiling"},
      {"the same with letters after the slash", "W/O shading", "Wwithout Wshading"},
      {"a slash after a number", "800 w/ m2", "N800 Ww S/ Wm2"},
      {"a slash with a letter after it that the lexicon has no word for", "w/x 3", "Ww S/ Wx N3"},
      {"exponent with blank", "3e8 m", "N3e8 Wm"},
      {"exponent glued to letters", "3e8m", "N3e8 Wm"},
      {"letters after an exponent without digits", "3ex", "N3 Wex"},
      {"a power in superscripts", "2\u00D710\u207B\u00B9\u2070", "N2 S* N10 S^ S- N10"},
      {"a reciprocal unit in superscripts", "m\u207B\u00B9", "Wm S^ S- N1"},
      {"a square after a bracket", "(R0/R)\u00B2", "S( Wr0 S/ Wr S) S^ N2"},
      {"a superscript after a blank stays", "x \u00B9", "Wx S\u00B9"},
      {"two points", "1.5.2", "N1.5 N.2"},
      {"lower case", "Three-Phase", "Wthree-phase"},
      {"greek capital", "\u0394T", "W\u03B4t"},
      {"letters with stops", "0.8 p.f. lagging", "N0.8 Wpf Wlagging"},
      {"the last stop left out", "1 P.U", "N1 Wpu"},
      {"a word before a stop is no letter", "end.No a.", "Wend S. Wno Wa S."},
      {"the last stop before a sentence", "0.9 p.f. What", "N0.9 Wpf S. Wwhat"},
      // A line is a part of its own, as one between semicolons is; a
      // bullet opening a line is no token.
      {"a line break parts two values", "tilt 30\nazimuth 180", "Wtilt N30 S; Wazimuth N180"},
      {"a line ended by a mark gets no other", "a 1,\nb 2.\r\nc 3", "Wa N1 S, Wb N2 S. Wc N3"},
      {"bullets of a list", "Given:\n- NOCT 45\n* air 20\n\u2022 sun 800", "Wgiven S: Wnoct N45 S; Wair N20 S; Wsun N800"},
      {"a bullet before a number in a list", "x:\n- 5 a\n- 7 b", "Wx S: N5 Wa S; N7 Wb"},
      {"a lone dash before a number stays a sign", "x:\n- 5 a", "Wx S: S- N5 Wa"},
      {"a dash glued to a word is no bullet", "x:\n-y 1", "Wx S: S- Wy N1"},
      // A byte that is not UTF-8 is one U+FFFD and takes nothing after it:
      // a stray lead byte, a stray continuation byte, a cut sequence, an
      // overlong form, a surrogate, a lead byte past U+10FFFF.
      {"stray lead byte", "n\xFF= 81", "Wn S\uFFFD S= N81"},
      {"lead byte before a digit", "=\xC3" "0.25", "S= S\uFFFD N0.25"},
      {"continuation bytes", "1\x80\x80" "2", "N1 S\uFFFD S\uFFFD N2"},
      {"cut sequence", "\xE2\x88" "5", "S\uFFFD N5"},
      {"overlong slash", "\xC0\xAF" "5", "S\uFFFD S\uFFFD N5"},
      {"surrogate", "\xED\xA0\x80" "7", "S\uFFFD S\uFFFD S\uFFFD N7"},
      {"past the last scalar", "\xF4\x90\x80\x80" "7", "S\uFFFD S\uFFFD S\uFFFD S\uFFFD N7"},
      {"cut four-byte sequence", "\xF0\x9F\x94" "12", "S\uFFFD N12"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(tokenize(c.text)), c.tokens) << c.name;
}

TEST(ReaderWords, TokenFields) {
  std::vector<AskToken> t = tokenize("3kg");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_TRUE(t[0].after_space);
  EXPECT_FALSE(t[1].after_space);
  EXPECT_EQ(t[0].value, 3.0);
  EXPECT_TRUE(std::isnan(t[1].value));
  t = tokenize("3 kg");
  EXPECT_TRUE(t[1].after_space);
  t = tokenize("x=-5");
  EXPECT_EQ(t[2].value, -5.0);
  t = tokenize("1e400");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].value, INFINITY);
  t = tokenize("Pmax");
  EXPECT_EQ(t[0].raw, "Pmax");
  EXPECT_EQ(t[0].text, "pmax");
}

TEST(ReaderWords, Limits) {
  std::string long_text(2100, 'a');
  std::vector<AskToken> t = tokenize(long_text);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].raw.size(), 2000u);
  std::string words;
  for (int k = 0; k < 500; ++k) words += "w ";
  EXPECT_EQ(tokenize(words).size(), 400u);
  // The 2000 characters are counted as characters, not bytes.
  std::string greek;
  for (int k = 0; k < 2100; ++k) greek += "\u03B1";
  EXPECT_EQ(tokenize(greek)[0].raw.size(), 4000u);
}

TEST(ReaderWords, NormalizeWord) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ties", "tie"},       {"series", "sery"},   {"losses", "loss"},  {"bus", "bus"},
      {"\u03B8", "theta"},   {"\u00B5", "mu"},     {"\u0394", "delta"}, {"times", "times"},
      {"gas", "gas"},        {"batteries", "battery"}, {"cells", "cell"}, {"ohms", "ohm"},
      {"mass", "mass"},      {"radius", "radius"}, {"axis", "axis"},    {"\u03B8\u03B8", "\u03B8\u03B8"},
      {"masses", "mass"},    {"buses", "buse"},    {"does", "does"},
      {"real-gas", "real-gas"}, {"line-losses", "line-loss"}, {"two-winding", "two-winding"},
  };
  for (const auto& [word, normal] : cases) EXPECT_EQ(normalize_word(word), normal) << word;
}

TEST(ReaderWords, ContentWordsAndPieces) {
  EXPECT_EQ(content_words("The losses of the batteries"), (std::vector<std::string>{"loss", "battery"}));
  EXPECT_EQ(content_words("What's the power?"), (std::vector<std::string>{"power"}));
  EXPECT_EQ(content_words("three-phase line-to-line"),
            (std::vector<std::string>{"three-phase", "three", "phase", "line-to-line", "line", "line"}));
  EXPECT_EQ(word_pieces(tokenize("Don't use the counter-clockwise value")),
            (std::vector<std::string>{"dont", "use", "the", "counter", "clockwise", "value"}));
  EXPECT_TRUE(is_stop_word("what's"));
  EXPECT_FALSE(is_stop_word("The"));
  EXPECT_TRUE(is_stop_word("answer"));
  EXPECT_FALSE(is_stop_word("power"));
}

std::string trimmed(const std::string& text) {
  std::vector<AskToken> t = tokenize(text);
  auto [start, end] = trim_question(t);
  std::string out;
  for (std::size_t k = start; k < end; ++k) out += (out.empty() ? "" : " ") + t[k].raw;
  return out;
}

TEST(ReaderQuestionText, TrimQuestion) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"what is the power", "power"},
      {"what is", "what is"},
      {"Please, what is the power?", ", what is the power"},
      {"Solar declination:", "Solar declination :"},
      {"Tell me the torque?!", "torque"},
      {"?", ""},
      {"power. Really.", "power . Really"},
  };
  for (const auto& [text, span] : cases) EXPECT_EQ(trimmed(text), span) << text;
}

TEST(ReaderQuestionText, UnitRuns) {
  struct Case {
    std::string text;
    std::string unit;  // empty: no run
    std::size_t tokens;
    std::string per = "";
  };
  const std::vector<Case> cases = {
      {"1.225 kg/m^3,", "kg/m^3", 5}, {"10 m/s", "m/s", 3}, {"10 m and", "m", 1},
      {"45 \u00B0C", "\u00B0C", 2},    {"5 6", "", 0},        {"5 %", "%", 1},
      {"5 /s", "", 0},                {"5 kW", "kW", 1},     {"5 zorkmid", "", 0},
      // A slash glued to the number opens a reciprocal unit; a number after
      // it is none.
      {"-0.004/K", "1/K", 2}, {"5/3", "", 0},
      // A blank multiplies inside a parenthesis or before a glued slash.
      {"5 W s/m3K", "W*s/m3K", 4}, {"27 W/(m^2 K)", "W/(m^2*K)", 8}, {"5 m s", "m", 1},
      // A unit per cell, glued or said.
      {"0.68 V/cell", "V", 3, "cell"}, {"2 V per cell", "V", 3, "cell"}, {"2 V/cells", "V", 3, "cell"},
      {"2 V/stack", "V", 1},
  };
  for (const Case& c : cases) {
    std::vector<AskToken> t = tokenize(c.text);
    std::optional<UnitRun> run = read_unit_after(t, 0);
    if (c.unit.empty()) {
      EXPECT_FALSE(run) << c.text;
      continue;
    }
    ASSERT_TRUE(run) << c.text;
    EXPECT_EQ(run->text, c.unit) << c.text;
    EXPECT_EQ(run->tokens, c.tokens) << c.text;
    EXPECT_EQ(run->per, c.per) << c.text;
  }
}

// Numbers glued to letters or signs that make them something else, with
// the stretch the answer quotes; well-formed numbers beside them.
TEST(ReaderQuestionText, MalformedNumbers) {
  struct Case {
    std::string text;
    std::vector<std::string> malformed;
  };
  const std::vector<Case> cases = {
      {"latitude = 0x10, longitude = 0", {"0x10"}},
      {"latitude = 1e, n = 172", {"1e"}},
      {"latitude = 51.5e", {"51.5e"}},
      {"clock = 13:nan, utc_offset = -7", {"13:nan"}},
      {"clock = 13:00", {"13:00"}},
      {"a span of 12,5 m", {"12,5"}},
      {"1.5.2 and 5-3 and 5/3", {"1.5.2", "5-3", "5/3"}},
      {"a 5-kW load", {"5-kW"}},
      {"3e8x", {"3e8x"}},
      // A word takes the digits glued after its letters, so what follows
      // them is no number of its own: the integer part is not dropped.
      {"Air mass: press506.625 hPa", {"press506.625 hPa"}},
      {"P0 = lo1.5 kW and Rs.3 ohm", {"lo1.5 kW", "Rs.3 ohm"}},
      {"pf = given0.8, cp = the0.45", {"given0.8", "the0.45"}},
      {"clock = 13:nan0 and 61ex", {"13:nan0", "61ex"}},
      {"clock = without13:00, v1,00015 m/s", {"without13:00", "v1,00015 m/s"}},
      // A sign between a word and a number makes an expression or a name.
      {"cp = x-0.45, gamma = -inf0.4%, I-10 A", {"x-0.45", "inf0.4%", "I-10 A"}},
      // A sign glued after a mark is no sign the number takes, nor is a
      // point glued before a number that has its own, nor an apostrophe
      // between digits.
      {"longitude = 1.-52.3 deg, a = ..5 and 2'5", {"1.-52.3 deg", "..5", "2'5"}},
      // A byte that is not UTF-8 beside a number may have been a minus
      // sign, a digit or a point.
      {"X2 =\xFF" "0.25, Xm = 26.3\xFF ohm, 1\xFF" "5", {"\uFFFD" "0.25", "26.3\uFFFD", "1\uFFFD" "5"}},
      // Well formed: a unit glued or not, a percent, a degree, a list, an
      // exponent, a count joined to a word, a comma before a letter, a stop.
      {"3kg at 8 m/s, 25\u00B0C and 90% of [1, 2] m^2", {}},
      {"a 4-pole motor and a 3-phase load", {}},
      {"VL = 400 V,IL = 50 A", {}},
      {"It is 5. Then 1e-10 A.", {}},
      {"f = 50Hz, I = 20A, R = 0ohm, eta = 95%, tilt = 60\u00B0, pf:0.8, h1: 10 m", {}},
      {"n\xFF= 81, a \xFF 5 m", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const MalformedNumber& m : malformed_numbers(tokenize(c.text))) found.push_back(m.text);
    EXPECT_EQ(found, c.malformed) << c.text;
  }
  // An input's symbol before a glued colon names the value after it; a
  // word that is no symbol took the hours of a clock time.
  const std::vector<AskToken> named = tokenize("X1:0.25, without13:00, v1,5");
  std::vector<std::string> found;
  for (const MalformedNumber& m : malformed_numbers(named, {"X1", "v1"})) found.push_back(m.text);
  EXPECT_EQ(found, (std::vector<std::string>{"without13:00", "v1,5"}));
  // The answer quotes a long stretch cut short.
  const std::vector<MalformedNumber> long_stretch = malformed_numbers(tokenize("p = 7[" + std::string(300, '1') + "]00 bar"));
  ASSERT_EQ(long_stretch.size(), 1u);
  EXPECT_EQ(malformed_number_doubt(long_stretch[0]),
            "'7[" + std::string(38, '1') + "\u2026' is not a number");
  // The stretch covers the glued tokens: "13", ":" and "nan".
  const std::vector<MalformedNumber> clock = malformed_numbers(tokenize("clock = 13:nan, x"));
  ASSERT_EQ(clock.size(), 1u);
  EXPECT_EQ(clock[0].first, 2u);
  EXPECT_EQ(clock[0].end, 5u);
}

TEST(ReaderQuestionText, UnitTokensAndJoinedCounts) {
  // "8 m/s" marks m, / and s; "90 %" the "%"; "in kW" the kW asked for.
  const std::vector<AskToken> t = tokenize("8 m/s and 90 % in kW of a 4-pole motor in a 2.5-pole");
  std::vector<std::string> units;
  const std::vector<bool> marks = unit_tokens(t);
  for (std::size_t k = 0; k < t.size(); ++k)
    if (marks[k]) units.push_back(t[k].raw);
  EXPECT_EQ(units, (std::vector<std::string>{"m", "/", "s", "%", "kW"}));
  std::vector<std::string> counts;
  for (std::size_t k = 0; k < t.size(); ++k)
    if (std::optional<std::size_t> word = joined_count_word(t, k)) counts.push_back(t[k].raw + " " + t[*word].raw);
  EXPECT_EQ(counts, (std::vector<std::string>{"4 pole"})) << "a count is a whole number";
  EXPECT_FALSE(joined_count_word(tokenize("a 5-kW load"), 1)) << "a unit joined to a number is no count";
}

// A value's tokens: its unit or percent mark, a unit said in words after
// them, and the words after it that name it, up to a stop or connector
// word; words that end before a link to the next value name that one.
TEST(ReaderQuestionText, TokensOfValues) {
  struct Case {
    const char* text;
    std::vector<std::string> marked;  // raw texts of the marked tokens
  };
  const std::vector<Case> cases = {
      {"a 400 V, 60 kWh pack need with 3.6 V, 50 Ah cells", {"V", "kWh", "pack", "need", "V", "Ah", "cells"}},
      {"run times of [20, 4] hours at currents of [5, 20] A", {"hours"}},
      {"a rotor of 40 m radius at 8 m/s", {"m", "radius", "m", "/", "s"}},
      {"at 50 Hz supply voltage of 400 V", {"Hz", "V"}},
      {"a tilt of 30 degrees, a latitude of 25 degrees", {"degrees", "degrees"}},
      {"an efficiency of 95 percent and 3 % loss", {"percent", "%", "loss"}},
      {"6 kW supplies a load at 0.8 power factor", {"kW", "supplies", "power", "factor"}},
      {"a 4-pole motor", {}},
  };
  for (const Case& c : cases) {
    const std::vector<AskToken> t = tokenize(c.text);
    const std::vector<bool> marks = tokens_of_values(t, unit_tokens(t));
    std::vector<std::string> marked;
    for (std::size_t k = 0; k < t.size(); ++k)
      if (marks[k]) marked.push_back(t[k].raw);
    EXPECT_EQ(marked, c.marked) << c.text;
  }
  const std::vector<AskToken> t = tokenize("95 percent, 95 %, 95 percentage, 60 degrees");
  EXPECT_TRUE(percent_after(t, 0));
  EXPECT_TRUE(percent_after(t, 3));
  EXPECT_FALSE(percent_after(t, 6));
  EXPECT_EQ(value_extent(t, 9), 1u) << "a unit said in words belongs to its number";
}

TEST(ReaderQuestionText, NumberLists) {
  struct Case {
    std::string text;
    std::string list;  // compact JSON; empty: none
  };
  std::string many = "[";
  for (int k = 0; k < 2001; ++k) many += (k ? ",1" : "1");
  many += "]";
  const std::vector<Case> cases = {
      {"(1, 2)", "[1,2]"},       {"[1, 2,]", "[1,2]"},   {"[1 2]", ""},
      {"[a]", ""},               {"[[[[1]]]]", ""},      {"[[[1]]]", "[[[1]]]"},
      {many, ""},                {"[1.50, 2]", "[1.50,2]"}, {"[1.50, 2,]", "[1.5,2]"},
      {"[1e400,]", ""},          {" [1, [2, 3]] ", "[1,[2,3]]"}, {"[]", "[]"},
      {"5", ""},
  };
  for (const Case& c : cases) {
    std::optional<JsonValue> list = read_number_list(c.text);
    if (c.list.empty()) {
      EXPECT_FALSE(list) << c.text;
    } else {
      ASSERT_TRUE(list) << c.text;
      EXPECT_EQ(json_write(*list), c.list) << c.text;
    }
  }
  EXPECT_TRUE(numbers_equal(*read_number_list("[1, 2]"), *read_number_list("[1.0000000001, 2]")));
  EXPECT_FALSE(numbers_equal(*read_number_list("[1, 2]"), *read_number_list("[1, 2, 3]")));
}

TEST(ReaderInputValues, JsonFromInputValue) {
  EXPECT_EQ(json_write(json_from_input_value(InputValue(0.1))), "0.1");
  EXPECT_EQ(json_write(json_from_input_value(InputValue(std::nan("")))), "null");
  EXPECT_EQ(json_write(json_from_input_value(InputValue(std::int64_t{-5}))), "-5");
  EXPECT_EQ(json_write(json_from_input_value(InputValue(std::string("8 m/s")))), "\"8 m/s\"");
}

TEST(ReaderInputValues, Equality) {
  auto j = [](const char* text) { return json_parse(text).value(); };
  struct Case {
    const char* a;
    const char* b;
    bool by_si;
    bool equal;
  };
  const std::vector<Case> cases = {
      {R"("80 m")", R"("80.00000001 m")", false, true},
      {R"("80 m")", R"("80 cm")", false, false},
      {R"("[1, 2]")", R"("1, 2")", false, true},
      {R"("[1, 2]")", "[1, 2.0000001]", false, true},
      {"3", R"("3")", false, false},
      {"0.25", "0.2500001", false, true},
      {"0.25", "0.26", false, false},
      {R"({"si": 80})", R"({"si": 80.00001})", true, true},
      {R"({"si": 80})", R"({"si": 81})", true, false},
      {"80", "80", true, false},
      {R"("star")", R"("star")", false, true},
      {R"("star")", R"("delta")", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(input_values_equal(j(c.a), j(c.b), c.by_si), c.equal) << c.a << " vs " << c.b;
}

}  // namespace
}  // namespace qv
