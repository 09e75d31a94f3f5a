// Input coercion: one table row per behaviour of each declared type, the
// displays used in messages, and the answer for an unreadable quantity.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/coerce.h"
#include "runtime/py_text.h"

namespace qv {
namespace {

// Parses a literal and keeps the result in the JSON alternative of InputValue, scalars included,
// which is why the display test can take a JsonValue straight out of it. Bad text throws, so a
// typo in a table row fails the test instead of turning into some other input.
InputValue json(std::string_view text) {
  auto parsed = json_parse(text);
  if (!parsed.ok()) throw std::runtime_error("bad JSON in a test: " + std::string(text));
  return std::move(parsed).value();
}

// Makes the std::string explicit so the value takes the plain text alternative. The same
// characters from json() arrive as a JSON string, and the two are treated differently: text("abc")
// is held to a minimum length of 4, json("\"abc\"") is not.
InputValue text(const char* t) { return std::string(t); }

// Sets the symbol and the type and leaves the rest at its defaults, so bounds, lengths and choices
// have to be added by the caller. The default symbol is why most expected messages begin with
// "s:".
InputDecl decl(std::string type, std::string symbol = "s") {
  InputDecl d;
  d.symbol = std::move(symbol);
  d.type = std::move(type);
  return d;
}

// Works on its own copy of the declaration and hands it back, so calls can be nested inside a
// table row. An empty optional leaves that side open. What is counted depends on the type:
// characters for text, elements for a vector, rows for a matrix, edges for a network.
InputDecl with_lengths(InputDecl d, std::optional<std::uint64_t> min, std::optional<std::uint64_t> max) {
  d.min_length = min;
  d.max_length = max;
  return d;
}

// Each bound holds the number to compare with and the text that messages show for it, so the two
// must agree: a refusal says "at most 366", not "at most 366.0". The symbol is n, hence the "n:"
// in these rows.
InputDecl day_of_year() {
  InputDecl d = decl("integer", "n");
  d.min = NumericBound{1.0, "1"};
  d.max = NumericBound{366.0, "366"};
  return d;
}

// The order of the choices matters to the tests, because the refusal lists them as declared: "one
// of star, delta".
InputDecl connection() {
  InputDecl d = decl("choice", "connection");
  d.choices = {"star", "delta"};
  return d;
}

// Writes each value in the short float form, in which whole numbers keep their point: {1, 2.5}
// gives "[1.0, 2.5]" and an empty vector gives "[]".
std::string numbers(const std::vector<double>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + format_float_short(values[i]);
  return out + "]";
}

// A short text of a coercion's result, to compare in tables.
std::string describe(const CoerceResult& r) {
  // A coercion may fail with no text at all, which leaves the wording to its caller. The two
  // failures get different strings so that a table can tell them apart.
  if (!r.ok()) return r.message() ? "error: " + *r.message() : "error without message";
  const auto& v = r.value().value;
  // The kind chooses which alternative is read. If kind and stored value disagreed, std::get would
  // throw and the test would fail. The leading word keeps an integer 5 ("int 5") apart from a
  // float 5 ("float 5.0").
  switch (r.value().kind()) {
    case CoercedKind::Float:
      return "float " + format_float_short(std::get<double>(v));
    case CoercedKind::Int:
      return "int " + std::to_string(std::get<std::int64_t>(v));
    case CoercedKind::Text:
      return "text " + std::get<std::string>(v);
    case CoercedKind::Bool:
      return std::get<bool>(v) ? "bool true" : "bool false";
    case CoercedKind::Vector:
      return "vector " + numbers(std::get<std::vector<double>>(v));
    case CoercedKind::Matrix: {
      std::string out = "matrix [";
      const auto& rows = std::get<CoercedValue::Matrix>(v);
      for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? ", " : "") + numbers(rows[i]);
      return out + "]";
    }
    case CoercedKind::Edges: {
      std::string out = "edges [";
      const auto& edges = std::get<CoercedValue::Edges>(v);
      for (std::size_t i = 0; i < edges.size(); ++i) {
        // An edge reads from>to, and the weight follows a colon if there is one: "A B 4" shows as
        // A>B:4.0 and "A-B" as A>B. A missing weight therefore looks different from a weight of
        // zero.
        out += (i ? ", " : "") + edges[i].from + ">" + edges[i].to;
        if (edges[i].weight) out += ":" + format_float_short(*edges[i].weight);
      }
      return out + "]";
    }
  }
  // A kind outside the cases above ends here. No table expects "?", so its row fails.
  return "?";
}

// One row: the declaration, the input, and the exact text that describe must give, with the whole
// message for a refusal. The name is used in failure output alone.
struct Case {
  const char* name;
  InputDecl decl;
  InputValue input;
  std::string expected;
};

// Uses EXPECT so that one bad row does not hide the rows after it. The row's name is added because
// the reported source line is the same for the whole table.
void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(describe(coerce_input(c.decl, c.input)), c.expected) << "case: " << c.name;
}

// JSON text cannot spell a NaN, so the test passes this as a float input directly.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Lengths count characters: "h" and two accented letters take 5 bytes but pass a minimum and
// maximum of 3. Numbers and null are refused, not converted to text, and the message shows null as
// None.
TEST(Coerce, Text) {
  run_cases({
      {"short text", with_lengths(decl("text"), 4, std::nullopt), text("abc"),
       "error: s: needs at least 4 entries, got 3"},
      {"long text", with_lengths(decl("text"), std::nullopt, 2), text("abc"),
       "error: s: allows at most 2 entries, got 3"},
      {"characters, not bytes", with_lengths(decl("text"), 3, 3), text("h\xC3\xA9\xC3\xA9"), "text h\xC3\xA9\xC3\xA9"},
      {"JSON string skips the lengths", with_lengths(decl("text"), 4, std::nullopt), json("\"abc\""), "text abc"},
      {"integer", decl("text"), InputValue(std::int64_t{5}), "error: s: expected text, got 5"},
      {"JSON null", decl("text"), json("null"), "error: s: expected text, got None"},
  });
}

// The value must be whole and exactly known. "1e2" and "3.0" pass as 100 and 3, but "1e16" is
// refused although whole, since doubles stop holding every integer above 2^53 (about 9.007e15).
// Plain digits are not held to that limit: the lowest 64-bit integer passes, while twenty nines do
// not fit.
TEST(Coerce, Integer) {
  // Messages quote text inputs ('100.5'), leave numbers bare (2.5) and write JSON values as Python
  // would (True, None). A bound message shows the number that was read, with six digits, so
  // 12345678 becomes 1.23457e+07. The U+2212 literal is split after \x92 because a hex escape
  // takes every hex digit that follows it and would swallow the 7.
  run_cases({
      {"below min", day_of_year(), text("0"), "error: n: must be at least 1, got 0"},
      {"above max", day_of_year(), text("367"), "error: n: must be at most 366, got 367"},
      {"exponent", day_of_year(), text("1e2"), "int 100"},
      {"fraction", day_of_year(), text("100.5"), "error: n: expected a whole number written exactly, got '100.5'"},
      {"JSON true", day_of_year(), json("true"), "error: n: expected a whole number, got True"},
      {"plus sign", decl("integer"), text("+12"), "int 12"},
      {"grouping commas", decl("integer"), text("12,000"), "int 12000"},
      {"underscores", decl("integer"), text("1_000"), "int 1000"},
      {"minus sign U+2212", decl("integer"),
       text(" \xE2\x88\x92"
            "7 "),
       "int -7"},
      {"whole float text", decl("integer"), text("3.0"), "int 3"},
      {"Int", decl("integer"), InputValue(std::int64_t{5}), "int 5"},
      {"Float", decl("integer"), InputValue(5.0), "int 5"},
      {"Float fraction", decl("integer"), InputValue(2.5),
       "error: s: expected a whole number written exactly, got 2.5"},
      {"beyond 2^53", decl("integer"), text("1e16"), "error: s: expected a whole number written exactly, got '1e16'"},
      {"beyond 64 bits", decl("integer"), text("99999999999999999999"),
       "error: s: expected a whole number written exactly, got '99999999999999999999'"},
      {"int64 min", decl("integer"), text("-9223372036854775808"), "int -9223372036854775808"},
      {"not a number", decl("integer"), text("abc"), "error: s: 'abc' is not a number"},
      {"JSON number with exponent", decl("integer"), json("1e3"), "int 1000"},
      {"JSON integer", decl("integer"), json("42"), "int 42"},
      {"NaN", decl("integer"), InputValue(kNaN), "error: s: nan is not a finite number"},
      {"JSON null", decl("integer"), json("null"), "error: s: None is not a number"},
      {"bound shown with 6 digits", day_of_year(), text("12345678"), "error: n: must be at most 366, got 1.23457e+07"},
  });
}

TEST(Coerce, BooleanAndChoice) {
  // These choices contain a capital, to show that matching ignores case but the result is the
  // declared spelling: "open_rack" gives "Open_Rack", not the text the user typed.
  InputDecl mixed_case = decl("choice", "mount");
  mixed_case.choices = {"Open_Rack", "roof_mount"};
  // For a boolean the integer 1 counts as true, but the float 1.0 is refused, and so is "off",
  // although "yes" is accepted. Blanks around the text and its case do not matter.
  run_cases({
      {"yes with blanks", decl("boolean"), text(" Yes "), "bool true"},
      {"TRUE", decl("boolean"), text("TRUE"), "bool true"},
      {"0", decl("boolean"), text("0"), "bool false"},
      {"off", decl("boolean"), text("off"), "error: s: expected true or false, got 'off'"},
      {"Int 1", decl("boolean"), InputValue(std::int64_t{1}), "bool true"},
      {"Float 1.0", decl("boolean"), InputValue(1.0), "error: s: expected true or false, got 1.0"},
      {"JSON false", decl("boolean"), json("false"), "bool false"},
      {"choice trimmed and lowered", connection(), text(" Delta "), "text delta"},
      {"choice unknown", connection(), text("wye"), "error: connection: one of star, delta; got 'wye'"},
      {"choice keeps its capitals", mixed_case, text("open_rack"), "text Open_Rack"},
      {"choice of a number", connection(), InputValue(std::int64_t{3}), "error: connection: one of star, delta; got 3"},
  });
}

// In text a comma separates elements, so "1,000" gives [1.0, 0.0], whereas an integer input reads
// a comma as grouping. An element that is a JSON string is already separate, so its comma is
// dropped: "1,5" gives 15.0.
TEST(Coerce, Vector) {
  // Empty text is a valid empty vector unless a minimum length forbids it. A JSON object supplies
  // its keys as elements. An input that is no sequence, such as 5 or null, fails without a
  // message, but a bad element inside a list is named in one.
  run_cases({
      {"commas", decl("vector"), text("1, 2, 3"), "vector [1.0, 2.0, 3.0]"},
      {"brackets and blanks", decl("vector"), text("[1 2 3]"), "vector [1.0, 2.0, 3.0]"},
      {"semicolons", decl("vector"), text("1;2;3"), "vector [1.0, 2.0, 3.0]"},
      {"JSON array", decl("vector"), json("[1, 2, 3]"), "vector [1.0, 2.0, 3.0]"},
      {"empty text", decl("vector"), text(""), "vector []"},
      {"empty brackets", decl("vector"), text("[ ]"), "vector []"},
      {"empty below min", with_lengths(decl("vector"), 1, std::nullopt), text(""),
       "error: s: needs at least 1 entries, got 0"},
      {"above max", with_lengths(decl("vector"), std::nullopt, 2), text("1 2 3"),
       "error: s: allows at most 2 entries, got 3"},
      {"word", decl("vector"), text("1, two"), "error: s: 'two' is not a number"},
      {"inf", decl("vector"), text("1, inf"), "error: s: 'inf' is not a finite number"},
      {"comma separates", decl("vector"), text("1,5"), "vector [1.0, 5.0]"},
      {"no grouping", decl("vector"), text("1,000"), "vector [1.0, 0.0]"},
      {"exponent", decl("vector"), text("1.5e3"), "vector [1500.0]"},
      {"minus sign U+2212", decl("vector"),
       text("\xE2\x88\x92"
            "2"),
       "vector [-2.0]"},
      {"JSON bool element", decl("vector"), json("[1, true]"), "error: s: expected a number, got True"},
      {"JSON null element", decl("vector"), json("[1, null]"), "error: s: None is not a number"},
      {"JSON nested element", decl("vector"), json("[[1, 2]]"), "error: s: [1, 2] is not a number"},
      {"JSON string element drops commas", decl("vector"), json("[\"1,5\"]"), "vector [15.0]"},
      {"JSON object keys", decl("vector"), json("{\"1\": 0, \"2\": 0}"), "vector [1.0, 2.0]"},
      {"Int", decl("vector"), InputValue(std::int64_t{5}), "error without message"},
      {"JSON null", decl("vector"), json("null"), "error without message"},
  });
}

TEST(Coerce, Matrix) {
  // Shared by the rows that write the same two by two matrix in different ways, so a change in one
  // notation shows up as a difference from the others.
  const std::string two_by_two = "matrix [[1.0, 2.0], [3.0, 4.0]]";
  // Given for rows of unequal length, and also when there are no elements at all, as with "" and
  // "[[]]".
  const std::string rectangular = "error: s: expected a rectangular matrix (rows of equal length)";
  // Lengths count rows here. The limit is applied before the elements are read: [[1], [2], [x]]
  // with a maximum of 2 is refused for its 3 rows, not for the x. Blank rows are dropped first, so
  // "1 2; ; 3 4;" has 2. A line break is only a blank, which makes "1 2\n3 4" one row of four.
  run_cases({
      {"nested brackets", decl("matrix"), text("[[1, 2], [3, 4]]"), two_by_two},
      {"nested brackets tight", decl("matrix"), text("[[1,2],[3,4]]"), two_by_two},
      {"semicolon rows", decl("matrix"), text("1 2; 3 4"), two_by_two},
      {"bracketed semicolon rows", decl("matrix"), text("[1, 2]; [3, 4]"), two_by_two},
      {"JSON rows", decl("matrix"), json("[[1, 2], [3, 4]]"), two_by_two},
      {"JSON text rows are characters", decl("matrix"), json("[\"12\", \"34\"]"), two_by_two},
      {"short row", decl("matrix"), text("1 2; 3"), rectangular},
      {"short nested row", decl("matrix"), text("[[1, 2], [3]]"), rectangular},
      {"empty", decl("matrix"), text(""), rectangular},
      {"empty rows", decl("matrix"), text("[[]]"), rectangular},
      {"line break is no row break", decl("matrix"), text("1 2\n3 4"), "matrix [[1.0, 2.0, 3.0, 4.0]]"},
      {"bad element", decl("matrix"), text("[[1, x]]"), "error: s: 'x' is not a number"},
      {"Int", decl("matrix"), InputValue(std::int64_t{5}), "error without message"},
      {"JSON row that is a number", decl("matrix"), json("[1, 2]"), "error without message"},
      {"rows above max", with_lengths(decl("matrix"), std::nullopt, 2), text("1; 2; 3"),
       "error: s: allows at most 2 entries, got 3"},
      {"nested rows above max, unread ones too", with_lengths(decl("matrix"), std::nullopt, 2),
       text("[[1], [2], [x]]"), "error: s: allows at most 2 entries, got 3"},
      {"JSON rows above max", with_lengths(decl("matrix"), std::nullopt, 1), json("[[1, 2], [3, 4]]"),
       "error: s: allows at most 1 entries, got 2"},
      {"rows at max, blank rows not counted", with_lengths(decl("matrix"), std::nullopt, 2), text("1 2; ; 3 4;"),
       two_by_two},
      {"rows below min", with_lengths(decl("matrix"), 3, std::nullopt), text("1 2; 3 4"),
       "error: s: needs at least 3 entries, got 2"},
  });
}

TEST(Coerce, Edges) {
  const std::string weighted = "edges [1>2:0.1, 2>3:0.2]";
  // A dash or a blank may separate the two nodes. "1-2 0.1" is an edge with a weight, but "A-B C"
  // is an edge from a node called A-B to C. An en dash also joins nodes, and U+2212 before a
  // number makes the weight negative. Weights are given for every edge or for none. A JSON text
  // row is taken character by character, so "AB" is A>B.
  run_cases({
      {"dash form", decl("edges"), text("1-2 0.1; 2-3 0.2"), weighted},
      {"spaced dashes and an en dash", decl("edges"), text("1 - 2 0.1, 2 \xE2\x80\x93 3 0.2"), weighted},
      {"JSON rows", decl("edges"), json("[[1, 2, 0.1], [2, 3, 0.2]]"), weighted},
      {"space form", decl("edges"), text("A B 4"), "edges [A>B:4.0]"},
      {"dash without weight", decl("edges"), text("A-B"), "edges [A>B]"},
      {"space without weight", decl("edges"), text("A B"), "edges [A>B]"},
      {"some weights", decl("edges"), text("A-B 4, B-C"), "error: s: give a weight for every edge or for none"},
      {"two dashes", decl("edges"), text("A-B-C"), "error: s: cannot read the edge 'A-B-C'; write 'A-B 4' or 'A B 4'"},
      {"dash inside a name", decl("edges"), text("A-B C"), "edges [A-B>C]"},
      {"minus sign weight", decl("edges"),
       text("1-2 \xE2\x88\x92"
            "0.5"),
       "edges [1>2:-0.5]"},
      {"blank pieces skipped", decl("edges"), text("A-B;; ,B-C"), "edges [A>B, B>C]"},
      {"one-element row", decl("edges"), json("[[\"A\"]]"),
       "error: s: each edge is (u, v) or (u, v, weight); got ['A']"},
      {"empty name", decl("edges"), json("[[\"\", \"B\"]]"), "error: s: an edge needs two node names; got ['', 'B']"},
      {"text row is characters", decl("edges"), json("[\"AB\"]"), "edges [A>B]"},
      {"bad weight", decl("edges"), json("[[\"A\", \"B\", \"x\"]]"), "error: s: 'x' is not a number"},
      {"below min", with_lengths(decl("edges"), 2, std::nullopt), text("A-B"),
       "error: s: needs at least 2 entries, got 1"},
      {"Int", decl("edges"), InputValue(std::int64_t{3}), "error without message"},
      {"JSON number row", decl("edges"), json("[5]"), "error without message"},
  });
}

// Type names are matched exactly, capitals included. "number" gets the unknown-type answer too, so
// a caller has to read plain numbers by another route before it comes here.
TEST(Coerce, UnknownType) {
  run_cases({
      {"number is not coerced here", decl("number"), text("1"), "error: s: unknown input type 'number'"},
      {"case-sensitive", decl("Vector"), text("1"), "error: s: unknown input type 'Vector'"},
  });
}

// Displays follow Python's repr: None and True, single quotes around text, and double quotes when
// the text itself holds a single quote. A number written with an exponent is a float (1e3 shows as
// 1000.0), one beyond the double range shows as nan, and the integer -0 loses its sign.
TEST(Coerce, Displays) {
  struct Row {
    const char* json;
    const char* shown;
  };
  for (const Row& row : std::vector<Row>{
           {R"({"k": [1, 2.5, "x", null, true]})", "{'k': [1, 2.5, 'x', None, True]}"},
           {R"({"a": [1, 2.5, "x"], "b": null})", "{'a': [1, 2.5, 'x'], 'b': None}"},
           {"1e3", "1000.0"},
           {"1e999", "nan"},
           {"-0", "0"},
           {"\"it's\"", "\"it's\""},
       }) {
    EXPECT_EQ(display_json_value(std::get<JsonValue>(json(row.json))), row.shown) << "case: " << row.json;
  }
  EXPECT_EQ(display_input_value(text("abc")), "'abc'");
  // Unlike the display above, the cell text has no quotes.
  EXPECT_EQ(cell_text(text("abc")), "abc");
  EXPECT_EQ(display_input_value(InputValue(2.0)), "2.0");
  EXPECT_EQ(display_cell_list({text("A"), InputValue(std::int64_t{1}), json("null")}), "['A', 1, None]");
}

TEST(Coerce, UnreadableQuantityAnswer) {
  // The second field supplies the unit of the example in the message ("3 m/s"). The kind's name is
  // shown with its underscore as a blank, which the second kind is there to check.
  QuantityKind speed{"speed", "m/s", {}, false};
  QuantityKind apparent_power{"apparent_power", "VA", {}, false};
  Answer a = unit_read_error_answer(text("fast"), speed, "v");
  EXPECT_EQ(a.outcome, "INVALID_INPUT");
  EXPECT_EQ(a.message, "cannot read v='fast': give a number and a unit of speed (e.g. '3 m/s').");
  EXPECT_EQ(unit_read_error_answer(text("7 kVAx"), apparent_power, "S").message,
            "cannot read S='7 kVAx': give a number and a unit of apparent power (e.g. '3 VA').");
}

// The first insertion returns nothing, since there was no old value. The second replaces the
// entry, here even with another kind of value, and returns the integer it displaced, so a caller
// can notice a repeated name.
TEST(Coerce, InsertReplacesAndHandsBackTheOldValue) {
  CoercedInputs inputs;
  EXPECT_FALSE(insert_coerced(inputs, "x", CoercedValue::from_int(1)));
  auto previous = insert_coerced(inputs, "x", CoercedValue::from_float(2.0));
  // Stops the test on failure, because the next line dereferences the result.
  ASSERT_TRUE(previous);
  EXPECT_EQ(*previous, CoercedValue::from_int(1));
  EXPECT_EQ(inputs.at("x"), CoercedValue::from_float(2.0));
}

}  // namespace
}  // namespace qv
