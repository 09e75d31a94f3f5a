// The figure engine's readers, texts, context and logic texts: pure
// functions, tested by tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/context.h"
#include "figures/logic.h"
#include "figures/read.h"
#include "figures/text.h"
#include "base/utf8.h"

namespace qv::figures {
namespace {

// Checks the functions that turn JSON values and typed text into numbers, write changed inputs
// back as text, and word the labels, headlines and captions of figures. Further tests cover which
// outputs are tracked together and how assignment lists and formulas are scanned and rewritten.
// Most tests walk a table of cases and print the case's name or text on a mismatch, so one failing
// row does not hide the others. The tests share no state: each builds its inputs in place, with
// parse and entry turning short JSON texts into values.
JsonValue parse(std::string_view text) { return json_parse(text).value(); }

// The value is given as JSON text, so a string output needs its own escaped quotes.
OutputEntry entry(std::string symbol, std::string unit, std::string meaning, std::string_view value) {
  return OutputEntry{std::move(symbol), std::move(unit), std::move(meaning), parse(value)};
}

// ---------------------------------------------------------------------------
// Readers

TEST(FigureRead, NumbersAndMatrices) {
  // An empty list is a valid reading with no numbers, which is not the same as std::nullopt.
  EXPECT_EQ(json_numbers(parse("[]").items()), std::vector<double>{});
  EXPECT_EQ(json_numbers(parse("[1, 2.5]").items()), (std::vector<double>{1, 2.5}));
  // One unusable element spoils the whole list: a number in quotes is not converted, and 1e400 is
  // beyond the range of a double.
  EXPECT_EQ(json_numbers(parse("[1, \"2\"]").items()), std::nullopt);
  EXPECT_EQ(json_numbers(parse("[1, 1e400]").items()), std::nullopt);

  EXPECT_EQ(json_matrix(parse("[[1, 2], [3, 4]]")), (std::vector<std::vector<double>>{{1, 2}, {3, 4}}));
  // Rows of unequal length, an empty row, no rows at all and a flat list are each refused, so a
  // matrix that is returned here has at least one row and one column.
  EXPECT_EQ(json_matrix(parse("[[1, 2], [3]]")), std::nullopt);
  EXPECT_EQ(json_matrix(parse("[[]]")), std::nullopt);
  EXPECT_EQ(json_matrix(parse("[]")), std::nullopt);
  EXPECT_EQ(json_matrix(parse("[1, 2]")), std::nullopt);
  // Builds 41 rows of one number, one more than is accepted. Cutting the last four characters,
  // ",[1]", leaves the 40 that still pass.
  std::string rows41 = "[[1]";
  for (int i = 0; i < 40; ++i) rows41 += ",[1]";
  EXPECT_EQ(json_matrix(parse(rows41 + "]")), std::nullopt);
  EXPECT_EQ(json_matrix(parse(rows41.substr(0, rows41.size() - 4) + "]"))->size(), 40u);

  const std::vector<OutputEntry> outs = {entry("I", "A", "", "[1, 2, 3]"), entry("J", "A", "", "[1, 2, 3, 4]"),
                                         entry("P", "W", "", "5")};
  EXPECT_EQ(output_number(outs, {"I", 3}), std::nullopt);
  EXPECT_EQ(output_number(outs, {"J", 3}), 4.0);
  EXPECT_EQ(output_number(outs, {"P", std::nullopt}), 5.0);
  // A list needs an index to give a number; without one the result is std::nullopt, just as for an
  // unknown symbol.
  EXPECT_EQ(output_number(outs, {"I", std::nullopt}), std::nullopt);
  EXPECT_EQ(output_number(outs, {"Q", std::nullopt}), std::nullopt);

  // A plain number reads as a complex one with imaginary part 0. An object needs both re and im,
  // in either order, and both must be finite.
  EXPECT_EQ(complex_value(parse("2")), std::complex<double>(2, 0));
  EXPECT_EQ(complex_value(parse(R"({"im": -3, "re": 0.5})")), std::complex<double>(0.5, -3));
  EXPECT_EQ(complex_value(parse(R"({"re": 1})")), std::nullopt);
  EXPECT_EQ(complex_value(parse(R"({"re": 1, "im": 1e999})")), std::nullopt);
  EXPECT_EQ(complex_value(parse("\"1\"")), std::nullopt);
}

TEST(FigureRead, QuantityTexts) {
  struct Row {
    const char* text;
    // The number and its unit, or std::nullopt where the text as a whole is not a quantity.
    std::optional<std::pair<double, std::string>> quantity;
  };
  using Q = std::pair<double, std::string>;
  // The Unicode minus sign counts as a sign, and an e with no digits after it belongs to the unit,
  // so "1.5e" is 1.5 with unit e. Leftovers such as an operator or a second decimal point refuse
  // the whole text. The literal with the minus sign is split because the hex escape would
  // otherwise take in the digit 2 that follows.
  const std::vector<Row> rows = {
      {"3.5 kV", Q{3.5, "kV"}},
      {"\xE2\x88\x92" "2e-3 A", Q{-0.002, "A"}},
      {"12", Q{12, ""}},
      {"1.5e", Q{1.5, "e"}},
      {"  +4.0   m/s ", Q{4, "m/s"}},
      {".5 m", Q{0.5, "m"}},
      {"2 eV", Q{2, "eV"}},
      {"abc", std::nullopt},
      {"2*3", std::nullopt},
      {"4-1", std::nullopt},
      {"/2", std::nullopt},
      {"1.2.3 m", std::nullopt},
      {"1e999 m", std::nullopt},
      {"-", std::nullopt},
      {"3 (kV)", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(parse_quantity_text(row.text), row.quantity) << row.text;
}

TEST(FigureRead, ChangedInputs) {
  // The name n stands here twice, with an integer and a double, to show that a change reaches both
  // entries and that the order stays.
  const RequestInputs inputs{{"n", InputValue(std::int64_t{2})},
                             {"V", InputValue(std::string("3 kV"))},
                             {"x", InputValue(parse("[1, 2]"))},
                             {"n", InputValue(1.5)}};
  const RequestInputs changed = inputs_with_text(inputs, "n", "7");
  ASSERT_EQ(changed.size(), 4u);
  EXPECT_EQ(changed[0], (std::pair<std::string, InputValue>{"n", InputValue(std::string("7"))}));
  EXPECT_EQ(changed[1], inputs[1]);
  EXPECT_EQ(changed[2], inputs[2]);
  EXPECT_EQ(changed[3].second, InputValue(std::string("7")));
  // A name that is not in the request changes nothing and adds no entry.
  EXPECT_EQ(inputs_with_text(inputs, "none", "1"), inputs);

  // Gives the text written for the first input of the sweep's name. std::get throws if that value
  // is not held as a string, so a sweep that left the old number in place would not pass
  // unnoticed.
  auto written = [&](const SweptInput& s, double value) {
    const RequestInputs out = sweep_input_text(inputs, s, value);
    for (const auto& [name, v] : out)
      if (name == s.name) return std::get<std::string>(v);
    return std::string("(missing)");
  };
  SweptInput whole;
  whole.name = "n";
  whole.whole_number = true;
  // Halves round away from zero on both sides: 2.5 to 3 and -2.5 to -3.
  EXPECT_EQ(written(whole, 2.5), "3");
  EXPECT_EQ(written(whole, -2.5), "-3");
  // A double that no 64-bit integer can hold still needs a defined text: NaN becomes 0 and 1e300
  // stops at the largest std::int64_t.
  EXPECT_EQ(written(whole, std::nan("")), "0");
  EXPECT_EQ(written(whole, 1e300), "9223372036854775807");
  SweptInput plain;
  plain.name = "V";
  plain.request_unit = "kV";
  EXPECT_EQ(written(plain, 3.75), "3.75 kV");
  plain.request_unit = "";
  // A whole value keeps its decimal point, so 4 is written as 4.0.
  EXPECT_EQ(written(plain, 4), "4.0");
  SweptInput vec;
  vec.name = "x";
  vec.kind = SweptInput::Kind::Entry;
  vec.index = 1;
  vec.current_values = {1.5, 2.5, 3.25};
  // Index 1 is the second entry. The others come from current_values, not from the request, where
  // x has only two entries.
  EXPECT_EQ(written(vec, 4), "1.5, 4.0, 3.25");
  SweptInput matrix = vec;
  matrix.current_values = {1, 2, 3, 4};
  matrix.column_count = 2;
  // Entries are stored row by row: with two columns, index 3 is row 1, column 1, counted from
  // zero, hence the last number after the semicolon.
  matrix.index = 3;
  EXPECT_EQ(written(matrix, 5), "1.0 2.0; 3.0 5.0");
  SweptInput in_text;
  in_text.name = "V";
  // The range 4 to 6 excludes its end and covers just the two digits of 12.
  in_text.text = NumberInText{"abc 12 def", 4, 6};
  // The number put into a text is whole, 14.5 becoming 15, and the words around it come from the
  // stored text rather than from the request's "3 kV".
  EXPECT_EQ(written(in_text, 14.5), "abc 15 def");
}

// ---------------------------------------------------------------------------
// Texts

TEST(FigureText, CuttingAndCase) {
  struct Row {
    const char* name;
    std::string got;
    std::string expected;
  };
  // The limit counts characters, not bytes, and includes the three dots: "Short-circuit current"
  // has 21, so it fits a limit of 24 but falls back to "Short-circuit..." at 22. A cut also drops
  // a trailing comma or an unclosed parenthesis. Limits below 3 leave no room for dots and keep
  // plain characters. shorten_text_front keeps the end of the word instead and marks the cut with
  // two dots.
  const std::vector<Row> rows = {
      {"shorten 22 keeps whole words", shorten_text("Short-circuit current at the far end", 22), "Short-circuit..."},
      {"shorten 20 keeps whole words", shorten_text("Short-circuit current at the far end", 20), "Short-circuit..."},
      {"shorten ending on a word", shorten_text("Short-circuit current at the far end", 24), "Short-circuit current..."},
      {"shorten drops a separator", shorten_text("Unit outputs in MW, in the order given", 22), "Unit outputs in MW..."},
      {"shorten cuts a long word", shorten_text("A poa_sky_diffuse_component", 14), "A poa_sky_d..."},
      {"shorten leaves no remark open", shorten_text("Direct normal irradiance (0 when the model gives none)", 40),
       "Direct normal irradiance..."},
      {"shorten keeps a closed remark", shorten_text("Power angle (V2 ahead of V1) in degrees and more", 40),
       "Power angle (V2 ahead of V1) in..."},
      {"shorten cuts a symbol", shorten_text("poa_sky_diffuse_component", 10), "poa_sky..."},
      {"shorten drops a blank", shorten_text("Power of the load", 9), "Power..."},
      {"shorten keeps short", shorten_text("Power", 5), "Power"},
      {"shorten counts characters", shorten_text("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4), "\xC3\xA9..."},
      {"shorten 4", shorten_text("electrolyser", 4), "e..."},
      {"shorten 3", shorten_text("electrolyser", 3), "..."},
      {"shorten 2 keeps 2", shorten_text("electrolyser", 2), "el"},
      {"shorten 0", shorten_text("electrolyser", 0), ""},
      {"front 6", shorten_text_front("electrolyser", 6), "..yser"},
      {"front 4", shorten_text_front("electrolyser", 4), "..er"},
      {"front 2", shorten_text_front("electrolyser", 2), ".."},
      {"front 1 keeps 1", shorten_text_front("electrolyser", 1), "r"},
      {"front short", shorten_text_front("ab", 2), "ab"},
      {"capitalize", capitalize_first("\xC3\xA9mission"), "\xC3\x89mission"},
      {"capitalize sharp s", capitalize_first("\xC3\x9F" "x"), "SSx"},
      {"capitalize empty", capitalize_first(""), ""},
      {"lowercase word", lowercase_first_word("Voltage drop"), "voltage drop"},
      {"lowercase acronym", lowercase_first_word("NOx level"), "NOx level"},
      {"lowercase letter", lowercase_first_word("V"), "V"},
      {"lowercase DC", lowercase_first_word("DC power"), "DC power"},
      {"lowercase with a digit", lowercase_first_word("Ab3 x"), "Ab3 x"},
      {"lowercase accent", lowercase_first_word("\xC3\x89nergie"), "\xC3\xA9nergie"},
      {"strip", strip_parenthetical("Power (per phase)"), "Power"},
      {"strip not at end", strip_parenthetical("Power (kW) total"), "Power (kW) total"},
      {"strip last", strip_parenthetical("P (a) (b)"), "P (a)"},
      {"computed", computed_title("Power factor"), "The computed power factor"},
      {"computed the", computed_title("the line current"), "The line current, as computed"},
      {"computed DC", computed_title("DC power"), "The computed DC power"},
      {"complex real", complex_text(1.5, 0), "1.5"},
      {"complex -0", complex_text(1.5, -0.0), "1.5"},
      {"complex minus", complex_text(2, -3), "2 - 3i"},
      {"complex plus", complex_text(2, 3), "2 + 3i"},
      {"complex", complex_text(0.5, -0.8660254), "0.5 - 0.866i"},
      {"target", target_name_text({"I", 2}), "I[3]"},
      {"target scalar", target_name_text({"I", std::nullopt}), "I"},
  };
  // Both sides are already strings here, so the name is what tells which function and case failed.
  for (const Row& row : rows) EXPECT_EQ(row.got, row.expected) << row.name;
}

TEST(FigureText, OutputTexts) {
  struct Row {
    const char* name;
    OutputEntry entry;
    // std::nullopt where the output has no short text to show.
    std::optional<std::string> text;
  };
  // Numbers get four significant digits, so 1234.56 shows as 1235, and a unit of "1" is not
  // written. The list of six shows four entries and then dots, with the unit after the bracket,
  // while the complex row expects no unit although its entry has V. A string of 49 characters,
  // null and an empty list give no text.
  const std::vector<Row> rows = {
      {"number", entry("P", "W", "", "1234.56"), "P = 1235 W"},
      {"unit 1", entry("pf", "1", "", "0.8"), "pf = 0.8"},
      {"list", entry("P", "W", "", "[1, 2, 3, 4, 5, 6]"), "P = [1, 2, 3, 4, ...] W"},
      {"short list", entry("P", "", "", "[1.5, 2]"), "P = [1.5, 2]"},
      {"complex", entry("z", "V", "", R"({"re": 2, "im": -3})"), "z = 2 - 3i"},
      {"boolean", entry("flag", "", "", "true"), "flag = yes"},
      {"string", entry("s", "", "", "\"star\""), "s = star"},
      {"long string", entry("s", "", "", "\"" + std::string(49, 'x') + "\""), std::nullopt},
      {"null", entry("s", "", "", "null"), std::nullopt},
      {"empty list", entry("s", "", "", "[]"), std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(output_value_text(row.entry), row.text) << row.name;

  const std::vector<OutputEntry> outs = {entry("I", "A", "branch currents", "[1, 2, 3]"),
                                         entry("IL", "A", "line current", "2"), entry("r", "1", "", "0.5"),
                                         entry("S", "VA", "rating in VA", "2"), entry("Sb", "VA", "base power (VA)", "2")};
  // A unit the meaning names already is not given again.
  EXPECT_EQ(output_label(outs, {"S", std::nullopt}), "Rating in VA");
  EXPECT_EQ(output_label(outs, {"Sb", std::nullopt}), "Base power (VA)");
  // The index counts from zero but readers see entries from one, so index 2 is entry 3.
  EXPECT_EQ(output_label(outs, {"I", 2}), "Branch currents, entry 3 (A)");
  EXPECT_EQ(output_label(outs, {"IL", std::nullopt}), "Line current (A)");
  // With no meaning the symbol itself is capitalized, and an unknown symbol such as q is handled
  // the same way instead of failing.
  EXPECT_EQ(output_label(outs, {"r", std::nullopt}), "R");
  EXPECT_EQ(output_label(outs, {"q", std::nullopt}), "Q");
  EXPECT_EQ(output_display_name(outs, "IL"), "line current");
  EXPECT_EQ(output_display_name(outs, "r"), "r");
  EXPECT_EQ(output_display_name(outs, "zz"), "zz");
  // The two lists pair up by position, and a missing value is worded rather than skipped, so the
  // texts keep their places.
  EXPECT_EQ(value_list_text({"a", "b"}, {0.000123456, std::nullopt}),
            (std::vector<std::string>{"a: 0.0001235", "b: no answer"}));
  EXPECT_EQ(input_value_text(InputValue(std::int64_t{-3})), "-3");
  EXPECT_EQ(input_value_text(InputValue(4.0)), "4.0");
  EXPECT_EQ(input_value_text(InputValue(parse("true"))), "true");
  EXPECT_EQ(input_value_text(InputValue(parse("\"x\""))), "x");
  // The same kind of number gives text when held as a double or std::int64_t but not when held as
  // a JsonValue; of the JSON values here only the boolean and the string do.
  EXPECT_EQ(input_value_text(InputValue(parse("3"))), std::nullopt);
  EXPECT_EQ(input_value_text(InputValue(parse("[1]"))), std::nullopt);
  // Each length asks for a prefix of the word, 1, 6 and 12 characters. The first two fit as they
  // are; the full 12 are cut from the front to six, which keeps the end that sets the longer
  // prefix apart.
  EXPECT_EQ(prefix_labels(utf8::decode_all("electrolyser"), {1, 6, 12}),
            (std::vector<std::string>{"e", "electr", "..yser"}));
}

TEST(FigureText, SweptInputNames) {
  SweptInput s;
  s.name = "Z";
  s.display_name = "impedance of the line";
  s.label_unit = "ohm";
  EXPECT_EQ(sweep_axis_label(s), "Impedance of the line (ohm)");
  s.label_unit = "1";
  EXPECT_EQ(sweep_axis_label(s), "Impedance of the line");
  // The name already contains the unit, so the label must not add it in parentheses.
  s.display_name = "impedance of the line in ohm";
  s.label_unit = "ohm";
  EXPECT_EQ(sweep_axis_label(s), "Impedance of the line in ohm");
  s.display_name = "impedance of the line";
  EXPECT_EQ(sweep_entry_name(s), "Z");
  s.kind = SweptInput::Kind::Entry;
  s.index = 5;
  // With three columns, index 5 is row 5 / 3 = 1 and column 5 % 3 = 2 from zero, shown from one as
  // [2,3].
  s.column_count = 3;
  EXPECT_EQ(sweep_entry_name(s), "Z[2,3]");
  // Without a column count the same index is a place in a flat list, shown as [6].
  s.column_count.reset();
  EXPECT_EQ(sweep_entry_name(s), "Z[6]");
  // The kind and index are still set from above, so this also shows that a number in a text takes
  // precedence over them.
  s.text = NumberInText{"x 3", 2, 3};
  EXPECT_EQ(sweep_entry_name(s), "the number in Z");
}

// ---------------------------------------------------------------------------
// Context

TEST(FigureContextTexts, TrackedSeries) {
  using Series = std::vector<TrackedSeries>;
  auto scalar = [](const char* s) { return TrackedSeries{s, std::nullopt}; };
  // The shared unit "1" does not bring q in beside pf.
  EXPECT_EQ(tracked_series({entry("pf", "1", "", "0.8"), entry("q", "1", "", "0.6")}, "pf"), Series{scalar("pf")});
  // Outputs in the same unit share a plot only if their sizes are close enough: 70 is 35 times 2
  // and stays out, 50 is 25 times 2 and comes in.
  EXPECT_EQ(tracked_series({entry("a", "m", "", "2.0"), entry("b", "m", "", "70.0")}, "a"), Series{scalar("a")});
  EXPECT_EQ(tracked_series({entry("a", "m", "", "2.0"), entry("b", "m", "", "50.0")}, "a"),
            (Series{scalar("a"), scalar("b")}));
  // A lead value of 0 gives no ratio to compare, so the lead stands alone.
  EXPECT_EQ(tracked_series({entry("a", "m", "", "0"), entry("b", "m", "", "1")}, "a"), Series{scalar("a")});
  // The lead c goes first and the rest keep their order. b is out for its unit, and e is out
  // because three scalars are the most taken here.
  EXPECT_EQ(tracked_series({entry("a", "m", "", "1"), entry("b", "s", "", "1"), entry("c", "m", "", "2"),
                            entry("d", "m", "", "3"), entry("e", "m", "", "4")},
                           "c"),
            (Series{scalar("c"), scalar("a"), scalar("d")}));
  // Seven entries give no series at all, whereas five give the first four.
  EXPECT_EQ(tracked_series({entry("v", "", "", "[1, 2, 3, 4, 5, 6, 7]")}, ""), Series{});
  EXPECT_EQ(tracked_series({entry("v", "", "", "[1, 2, 3, 4, 5]")}, ""),
            (Series{{"v", 0}, {"v", 1}, {"v", 2}, {"v", 3}}));
  // The named output wins over the list that comes before it.
  EXPECT_EQ(tracked_series({entry("u", "", "", "[1]"), entry("v", "", "", "[1, 2]")}, "v"),
            (Series{{"v", 0}, {"v", 1}}));
}

TEST(FigureContextTexts, TextOutputHeadlineAndCaption) {
  // in_form holds the same value as ok and stands before it, so neither the value nor coming first
  // decides the choice.
  EXPECT_EQ(text_output_symbol({entry("x", "", "", "1"), entry("in_form", "", "", "true"), entry("ok", "", "", "true")}),
            "ok");
  EXPECT_EQ(text_output_symbol({entry("s_exact", "", "", "\"1/2\"")}), std::nullopt);

  const std::vector<OutputEntry> power = {entry("P", "W", "", "1234.56"), entry("Q", "var", "", "500")};
  EXPECT_EQ(answer_headline(power, "P", {}), "P = 1235 W;  Q = 500 var");
  const std::string long_symbol(30, 'L');
  EXPECT_EQ(answer_headline({entry(long_symbol, "W", "", "1.5"), entry("Q", "var", "", "2")}, long_symbol, {}),
            long_symbol + " = 1.5 W");  // 36 characters stand alone
  EXPECT_EQ(answer_headline({entry("ok", "", "", "true"), entry("n", "", "", "3")}, "ok", {}), "ok = yes;  n = 3");
  // A text lead and a numeric other: together within 60 characters the lead
  // comes first, beyond them the number does, then the whole is cut to 64.
  EXPECT_EQ(answer_headline({entry("s", "", "", "\"" + std::string(45, 's') + "\""), entry("n", "", "", "3")}, "s", {}),
            "s = " + std::string(45, 's') + ";  n = 3");
  // Here 52 + 3 + 14 = 69 characters pass 60, so the number moves to the front. The cut keeps 40
  // of the 48 letters: 14 + 3 + 4 + 40 + 3 = 64.
  EXPECT_EQ(answer_headline({entry("s", "", "", "\"" + std::string(48, 's') + "\""), entry("nnnnnnnnnn", "", "", "3")},
                            "s", {}),
            "nnnnnnnnnn = 3;  s = " + std::string(40, 's') + "...");

  RequestInputs nine;
  for (int i = 1; i <= 9; ++i) nine.emplace_back("x" + std::to_string(i), InputValue(std::int64_t{i}));
  // Only the first eight of the nine inputs are listed, and nothing in the text marks the ninth.
  EXPECT_EQ(caption_suffix(nine), " Your inputs: x1 = 1, x2 = 2, x3 = 3, x4 = 4, x5 = 5, x6 = 6, x7 = 7, x8 = 8.");
  EXPECT_EQ(caption_suffix({}), "");
  // A long value is cut to 28 characters, dots included, and a list is named as such instead of
  // being written out.
  EXPECT_EQ(caption_suffix({{"t", InputValue(std::string(40, 'a'))}, {"v", InputValue(parse("[1]"))}}),
            " Your inputs: t = " + std::string(25, 'a') + "..., v = (list).");
}

// ---------------------------------------------------------------------------
// Logic texts

TEST(FigureLogic, AssignmentLists) {
  struct Row {
    const char* text;
    std::vector<std::string> names;  // empty: no assignment list
  };
  // Commas, semicolons, blanks and line breaks separate entries, and a trailing comma is allowed;
  // a vertical tab, a full stop or no separator at all refuses the text. A repeated name is
  // refused as well, even though each part reads well by itself. Six names pass and seven do not.
  const std::vector<Row> rows = {
      {"a=1, b=0", {"a", "b"}},
      {"a: TRUE; b: f", {"a", "b"}},
      {"a=1,", {"a"}},
      {" _x1 = t\n y=False", {"_x1", "y"}},
      {"a=1 a=0", {}},
      {"a=yes", {}},
      {"a=", {}},
      {"=1", {}},
      {"", {}},
      {"a=1b=0", {}},
      {"a=1.b=0", {}},
      {"a=1\vb=0", {}},
      {"a=1 b=0 c=1 d=0 e=1 f=0", {"a", "b", "c", "d", "e", "f"}},
      {"a=1 b=0 c=1 d=0 e=1 f=0 g=1", {}},
  };
  for (const Row& row : rows) {
    const auto entries = read_assignment_list(row.text);
    std::vector<std::string> names;
    if (entries)
      for (const AssignmentEntry& e : *entries) names.push_back(e.name);
    EXPECT_EQ(names, row.names) << row.text;
  }
  EXPECT_EQ(read_assignment_list("a=" + std::string(399, '1')), std::nullopt);
  const std::string text = "A=True, b=0, C=T";
  // Each new value copies the spelling of the old one, True to False, 0 to 1 and T to F, while
  // names and separators stay untouched.
  EXPECT_EQ(assignment_with_values(text, *read_assignment_list(text), {0, 1, 0}), "A=False, b=1, C=F");
  EXPECT_EQ(assignment_with_values("x: TRUE, y = f", *read_assignment_list("x: TRUE, y = f"), {0, 1}),
            "x: FALSE, y = t");
}

TEST(FigureLogic, Formulas) {
  struct Row {
    const char* text;
    std::vector<std::string> variables;  // empty: no formula
  };
  // Names are case-sensitive, listed once and sorted, so "t or f" gives f before t. The words true
  // and false and the digits 0 and 1 are constants, not variables, but t and f are variables here.
  // The scan does not ask for balanced parentheses. A lone name, arithmetic or comparison signs,
  // other numbers, seven variables or a letter outside ASCII mean no formula. The literal with the
  // not sign is split so that its hex escape does not take in the a.
  const std::vector<Row> rows = {
      {"A & a", {"A", "a"}},
      {"p1 AND NOT p2", {"p1", "p2"}},
      {"a -> (b <=> c)", {"a", "b", "c"}},
      {"\xC2\xAC" "a \xE2\x88\xA8 b", {"a", "b"}},
      {"a and 1", {"a"}},
      {"t or f", {"f", "t"}},
      {"a && b || a", {"a", "b"}},
      {"(a => b", {"a", "b"}},
      {"x", {}},
      {"true or false", {}},
      {"a - b", {}},
      {"a == b", {}},
      {"a < b", {}},
      {"a * b", {}},
      {"2 and a", {}},
      {"a and 1.0", {}},
      {"a and 10", {}},
      {"a & b & c & d & e & f & g", {}},
      {"\xC3\xA9 & a", {}},
  };
  for (const Row& row : rows) {
    const auto scan = scan_formula(row.text);
    // A refused text is compared as an empty list, the same mark the rows use.
    EXPECT_EQ(scan ? scan->variables : std::vector<std::string>{}, row.variables) << row.text;
  }
  // The blanks bring the text to 401 characters, which is refused.
  EXPECT_EQ(scan_formula("a | " + std::string(397, ' ')), std::nullopt);

  const std::string formula = "a & !b | a";
  const FormulaScan scan = *scan_formula(formula);
  // Occurrences count each place a name stands, a, b and a again, although there are only two
  // variables; the substitution needs every place.
  EXPECT_EQ(scan.occurrences.size(), 3u);
  // The bits follow the order of scan.variables, so a is 1 and b is 0; operators and blanks are
  // copied as they stand.
  EXPECT_EQ(substitute_variables(formula, scan.occurrences, scan.variables, {1, 0}, "1", "0"), "1 & !0 | 1");
  // Row 5 in three bits is 101.
  EXPECT_EQ(row_bits(3, 5), (std::vector<std::uint8_t>{1, 0, 1}));
  // A name that is not among the variables reads as 0.
  EXPECT_EQ(variable_bit({"a", "b"}, {1, 0}, "c"), 0);
  // Three names meet two bits, and the result stops with the bits, so c gets no text.
  EXPECT_EQ(assignment_texts({"a", "b", "c"}, {1, 0}), (std::vector<std::string>{"a = 1", "b = 0"}));
}

}  // namespace
}  // namespace qv::figures
