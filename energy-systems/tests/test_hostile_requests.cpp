// Requests chosen to break the request road of the built-in model: sizes a
// desktop cannot hold, repeated members, numbers beyond the double range
// and inputs that push a procedure's outputs out of range. Each row is one
// reproducer; each must come back quickly as an answer with its outcome,
// never as a crash, an exhausted memory or a result that is wrong.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "procedure_test_support.h"
#include "reader_test_support.h"
#include "runtime/py_ops.h"

namespace energy {
namespace {

using testing::Input;
using testing::solve_text;

// n branches "0-1 0.1, 1-2 0.1, ..." of an edge-list text.
std::string chain_text(int n) {
  // The n branches run through the n + 1 buses 0 to n: chain_text(2) gives "0-1 0.1, 1-2 0.1".
  // With n = 0 the text is empty.
  std::string text;
  // The separator goes before every branch but the first, so no trailing comma adds an empty entry
  // to the count that the refusal messages state.
  for (int i = 0; i < n; ++i) text += (i ? ", " : "") + std::to_string(i) + "-" + std::to_string(i + 1) + " 0.1";
  return text;
}

// The same chain as a JSON array of [from, to, x] rows.
std::string chain_json(int n) {
  std::string text = "[";
  // The separator also carries the opening bracket of the row, so chain_json(2) gives "[[0, 1,
  // 0.1], [1, 2, 0.1]]".
  for (int i = 0; i < n; ++i) text += (i ? ", [" : "[") + std::to_string(i) + ", " + std::to_string(i + 1) + ", 0.1]";
  return text + "]";
}

// `n` copies of `row` joined by "; ": the rows of a matrix text.
std::string rows_text(const std::string& row, int n) {
  std::string text;
  // The separator stands between rows and never after the last, so the text holds exactly n rows
  // and a case can sit right at a limit or one beyond it.
  for (int i = 0; i < n; ++i) text += (i ? "; " : "") + row;
  return text;
}

// `n` copies of `entry` joined by ", ": a vector text.
std::string vector_text(const std::string& entry, int n) {
  std::string text;
  // Same joining as rows_text, but with a comma: here the entries are single values, not rows of
  // several numbers.
  for (int i = 0; i < n; ++i) text += (i ? ", " : "") + entry;
  return text;
}

// Hands the inputs to the solver as they are, with no JSON text around them. The byte limit of a
// request text therefore plays no part, and a text of several megabytes reaches the entry limit of
// the input itself.
qv::Answer solve_inputs(std::string_view key, qv::RequestInputs inputs) {
  return qv::solve(native_model(), key, inputs, std::nullopt);
}

// One row of a table that expect_answers runs. The request is held as a callable, so building the
// table solves nothing. Many of the lambdas capture strings of their test by reference, so a table
// must be run before that test's scope ends.
struct RequestCase {
  const char* name;
  std::function<qv::Answer()> solve;
  // Compared exactly with the outcome code of the answer.
  const char* outcome;
  const char* message;  // the whole message, or "" when only the outcome is checked
};

// Runs the rows in order with EXPECT checks, so a failing row does not stop the ones after it. The
// row's name is put into each failure text, because the line number is the same for every row.
void expect_answers(std::span<const RequestCase> cases) {
  for (const RequestCase& c : cases) {
    qv::Answer a = c.solve();
    EXPECT_EQ(a.outcome, c.outcome) << c.name << ": " << a.message;
    // Looks at the first character: "" skips the comparison of the message. The pointer itself is
    // read, so a row must give "" and not a null pointer.
    if (*c.message) {
      EXPECT_EQ(a.message, c.message) << c.name;
    }
    // No message repeats much of what the user typed.
    EXPECT_LT(a.message.size(), 1000u) << c.name;
  }
}

// Sizes far beyond a limit are paired with sizes one beyond it (41 edges, 31 injections) and one
// exactly at it (40 edges, which must still solve), so a limit that moves by one in either
// direction fails a row.
TEST(HostileRequests, LargeRequestsAreRefusedBeforeTheyAreExpanded) {
  const std::string ten_megabytes = chain_text(600'000);
  // The spaces alone fill the permitted size, so the few characters around them push the request
  // over it. The expected message speaks of the length, not of the syntax, so the length has to be
  // checked first.
  const std::string padding(qv::kMaxRequestBytes, ' ');
  // Serves twice, as an unknown input name and as an unknown capability key. Both messages must
  // stay under the 1000 bytes that expect_answers allows.
  const std::string long_name(100'000, 'V');
  // Serves twice as well: as a network edge with one part too many, and as the text of the number
  // Vr.
  const std::string long_edge = "0-1-" + std::string(100'000, '9');
  const RequestCase cases[] = {
      {"a 10 MB network text, given directly",
       [&] { return solve_inputs("energy_symmetrical_fault", {{"network", ten_megabytes}, {"fault_bus", 2}}); },
       "INVALID_INPUT", "network: allows at most 40 entries, got 600000."},
      {"41 edges as a JSON array",
       [] { return solve_text("energy_symmetrical_fault", R"("network": )" + chain_json(41) + R"(, "fault_bus": 2)"); },
       "INVALID_INPUT", "network: allows at most 40 entries, got 41."},
      {"40 edges are still read",
       [] { return solve_text("energy_symmetrical_fault", R"("network": ")" + chain_text(40) + R"(", "fault_bus": 2)"); },
       "SOLVED", ""},
      {"a vector of 31 injections",
       [] {
         // Starts with one entry and adds 30, which makes 31, one more than P allows.
         std::string p = "0";
         for (int i = 0; i < 30; ++i) p += ", 0";
         return solve_text("energy_dc_power_flow", R"("lines": "1-2 0.1", "P": ")" + p + R"(")");
       },
       "INVALID_INPUT", "P: allows at most 30 entries, got 31."},
      {"a request text beyond the limit",
       [&] {
         return qv::solve_request_text(native_model(), R"({"key": "energy_symmetrical_fault",)" + padding + "}");
       },
       "UNRECOGNIZED_FORMAT", "the request is longer than 1048576 bytes"},
      {"a long unknown input name is echoed shortly",
       [&] { return solve_inputs("energy_symmetrical_fault", {{long_name, 1.0}}); }, "INVALID_INPUT", ""},
      {"a long unreadable edge is echoed shortly",
       [&] { return solve_inputs("energy_symmetrical_fault", {{"network", long_edge}, {"fault_bus", 2}}); },
       "INVALID_INPUT",
       "network: cannot read the edge '0-1-999999999999999999999999999999999999...'; write 'A-B 4' or 'A B 4'."},
      {"a long bus name is echoed shortly",
       [&] {
         // The first two edges are well formed and contain the fault bus 2, so what remains to
         // refuse is the name of 10,000 brackets in the third. The expected message complains of
         // the bus name, not of an unreadable edge, and repeats only its start.
         return solve_inputs("energy_symmetrical_fault",
                             {{"network", "0-2 0.2, 1-2 0.1, " + std::string(10'000, '[') + "-2 0.1"}, {"fault_bus", 2}});
       },
       "INVALID_INPUT",
       "Three-phase (symmetrical) fault current by the bus impedance matrix: bus names must be whole numbers 1, 2, 3, "
       "... (got '[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...')."},
      {"a long number text is echoed shortly",
       [&] { return solve_inputs("energy_short_line", {{"Vr", long_edge}}); }, "INVALID_INPUT", ""},
      {"a long capability key is echoed shortly", [&] { return solve_inputs(long_name, {}); }, "INVALID_INPUT",
       "unknown capability 'VVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV...'"},
  };
  expect_answers(cases);
}

// The list inputs of the dispatch, droop and load-flow procedures are
// bounded like the network input: a solve costs time in proportion to the
// units (and, for the load flow, to the cube of the buses), so a list far
// beyond any network typed into a form is refused before it is read.
TEST(HostileRequests, LongListInputsAreRefusedBeforeTheyAreRead) {
  const std::string unit = "500 5.3 0.004 0 450";
  // A row has 15 characters and each separator two, so 60,000 rows come to 1,019,998 bytes, just
  // under 1 MiB.
  const std::string line = "1 2 0.01 0.05 0";
  const RequestCase cases[] = {
      {"30,000 dispatch units (873 KB)",
       [&] { return solve_inputs("energy_economic_dispatch", {{"costs", rows_text(unit, 30'000)}, {"demand", 800.0}}); },
       "INVALID_INPUT", "costs: allows at most 100 entries, got 30000."},
      {"101 dispatch units as a JSON array",
       [&] {
         // The first row also opens the outer array, the loop adds 100 more rows, and the bracket
         // before "demand" closes the array: 101 rows, one beyond the limit. This is a real JSON
         // array, not a text.
         std::string rows = "[[500, 5.3, 0.004, 0, 450]";
         for (int i = 1; i < 101; ++i) rows += ", [500, 5.3, 0.004, 0, 450]";
         return solve_text("energy_economic_dispatch", R"("costs": )" + rows + R"(], "demand": 800)");
       },
       "INVALID_INPUT", "costs: allows at most 100 entries, got 101."},
      {"100 dispatch units are still read",
       [&] { return solve_inputs("energy_economic_dispatch", {{"costs", rows_text(unit, 100)}, {"demand", 800.0}}); },
       "SOLVED", ""},
      {"80,000 droops",
       [] {
         // Both lists are far too long, yet the expected message names R alone, so this row also
         // fixes which of the two is reported.
         return solve_inputs("energy_droop_sharing", {{"R", vector_text("0.05", 80'000)},
                                                      {"ratings", vector_text("500", 80'000)},
                                                      {"dP", 100.0},
                                                      {"f0", "50 Hz"}});
       },
       "INVALID_INPUT", "R: allows at most 20 entries, got 80000."},
      {"21 ratings",
       [] {
         // R stays at its limit of 20, so the ratings are the one list that is too long. The lists
         // also differ in length, and the expected answer is the entry limit, not the mismatch.
         return solve_inputs("energy_droop_sharing",
                             {{"R", vector_text("0.05", 20)}, {"ratings", vector_text("500", 21)}, {"dP", 100.0}, {"f0", "50 Hz"}});
       },
       "INVALID_INPUT", "ratings: allows at most 20 entries, got 21."},
      {"20 droops are still read",
       [] {
         return solve_inputs("energy_droop_sharing",
                             {{"R", vector_text("0.05", 20)}, {"ratings", vector_text("500", 20)}, {"dP", 100.0}, {"f0", "50 Hz"}});
       },
       "SOLVED", ""},
      {"1 MiB of load-flow lines",
       [&] { return solve_inputs("energy_newton_load_flow", {{"lines", rows_text(line, 60'000)}, {"loads", "2 0.1 0.05"}}); },
       "INVALID_INPUT", "lines: allows at most 400 entries, got 60000."},
      {"401 load-flow lines in the bracketed form",
       [&] {
         // Unlike the dispatch case with a JSON array, this value is a string that merely looks
         // like nested arrays. Its rows must be counted the same way: one before the loop and 400
         // from it make 401.
         std::string rows = "[[1, 2, 0.01, 0.05, 0]";
         for (int i = 1; i < 401; ++i) rows += ", [1, 2, 0.01, 0.05, 0]";
         return solve_inputs("energy_newton_load_flow", {{"lines", rows + "]"}, {"loads", "2 0.1 0.05"}});
       },
       "INVALID_INPUT", "lines: allows at most 400 entries, got 401."},
      {"401 load rows",
       [] { return solve_inputs("energy_newton_load_flow", {{"lines", "1 2 0.01 0.05 0"}, {"loads", rows_text("2 0.001 0", 401)}}); },
       "INVALID_INPUT", "loads: allows at most 400 entries, got 401."},
      {"201 generator rows",
       [] {
         // Lines and loads are kept to one valid row each, so the refusal can only concern the
         // generators.
         return solve_inputs("energy_newton_load_flow",
                             {{"lines", "1 2 0.01 0.05 0"}, {"loads", "2 0.1 0.05"}, {"gens", rows_text("2 0.1 1.0", 201)}});
       },
       "INVALID_INPUT", "gens: allows at most 200 entries, got 201."},
      {"400 parallel lines and 400 load rows are still read",
       [&] {
         // Every line joins buses 1 and 2 and every load sits on bus 2. The lists are at their
         // limits while the network stays at two buses, so the cost that grows with the cube of
         // the buses stays small.
         return solve_inputs("energy_newton_load_flow",
                             {{"lines", rows_text(line, 400)}, {"loads", rows_text("2 0.001 0.0005", 400)}});
       },
       "SOLVED", ""},
  };
  expect_answers(cases);
}

// In each row the earlier value and the last one would lead to different outcomes, so the outcome
// alone shows which was used. For example, fault_bus 1 followed by 0 must be refused with "got 0".
TEST(HostileRequests, ARepeatedMemberTakesItsLastValue) {
  const RequestCase cases[] = {
      {"the last key of the request",
       [] {
         // The first key names no capability and would be refused. The key that counts comes after
         // the inputs, so they cannot be tied to a capability before the whole request is read.
         return qv::solve_request_text(
             native_model(),
             R"({"key": "no_such_capability", "inputs": {"network": "0-1 0.2", "fault_bus": 1}, "key": "energy_symmetrical_fault"})");
       },
       "SOLVED", ""},
      {"an overridden invalid input is never read",
       [] { return solve_text("energy_symmetrical_fault", R"("network": "x", "fault_bus": 1, "network": "0-1 0.2")"); },
       "SOLVED", ""},
      {"the last input value refuses",
       [] { return solve_text("energy_symmetrical_fault", R"("network": "0-1 0.2", "fault_bus": 1, "fault_bus": 0)"); },
       "INVALID_INPUT", "fault_bus: must be at least 1, got 0."},
      {"the last of [name, value] pairs",
       [] {
         // Inputs given as pairs follow the same rule as members of an object. Bus 7 is not in the
         // network "0-1 0.2", so the request solves only with the later fault_bus of 1.
         return qv::solve_request_text(
             native_model(),
             R"({"key": "energy_symmetrical_fault", "inputs": [["fault_bus", 7], ["network", "0-1 0.2"], ["fault_bus", 1]]})");
       },
       "SOLVED", ""},
  };
  expect_answers(cases);
}

// Place and value of a repeated input come from different spots: the place from its first mention,
// the value from its last. Vr is given as 30 kV at the front and as 33 kV at the end, so it must
// be listed first with 33000.
TEST(HostileRequests, ARepeatedInputKeepsItsFirstPlace) {
  qv::Answer a = solve_text("energy_short_line",
                            R"("Vr": "30 kV", "P": "10 MW", "pf": 0.8, "R": "2 ohm", "X": "4 ohm", "Vr": "33 kV")");
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  // Stops the test here, because indexing an empty list below would be undefined behaviour.
  ASSERT_FALSE(a.si.empty());
  EXPECT_EQ(a.si[0].name, "Vr");
  // An exact comparison is meant: 33 kV is the whole number 33000 in volts, which a double holds
  // without rounding. The discarded 30 kV would show as 30000.
  EXPECT_EQ(a.si[0].value, 33000.0);
}

// The figures of a request text as the desktop makes them (its own solve
// cached, the clock stopped), and the work steps their drawing took.
struct DrawnFigures {
  // Empty when the request was not solved; work then stays 0.
  std::vector<qv::figures::Figure> figures;
  std::uint64_t work = 0;
};
// Solves the request, then passes that answer on as the cached solve, along with the steps it
// took. The work counter is read around the solve and again around the drawing, so the two costs
// are kept apart.
DrawnFigures figures_of_request(const std::string& text) {
  DrawnFigures drawn;
  const std::uint64_t before = qv::work_counter();
  qv::Answer answer = qv::solve_request_text(native_model(), text);
  const std::uint64_t steps = qv::work_counter() - before;
  // Returning here also protects the lines below, which take the parsed document and its key
  // without checking them. A solved answer means that the text could be read and named a
  // capability.
  if (answer.outcome != qv::kSolved) return drawn;
  const qv::JsonValue request = qv::json_parse(text).value();
  const qv::JsonValue* key = request.find("key");
  // Read again after the second parse, so that neither the solve nor the parsing counts as work of
  // the drawing.
  const std::uint64_t start = qv::work_counter();
  // The three empty values leave target, sample budget and time per solve unset. The clock reports
  // zero at every call, so no time passes for the drawing and the result does not hang on the
  // speed of the machine. The answer is moved from and must not be used afterwards.
  drawn.figures = qv::figures::build_figures(native_model(), key->text(), qv::request_inputs(request), std::nullopt,
                                             std::nullopt, std::nullopt, qv::figures::CachedSolve{std::move(answer), steps},
                                             [] { return std::uint64_t{0}; });
  drawn.work = qv::work_counter() - start;
  return drawn;
}

TEST(HostileRequests, FiguresNameTheInputsUsedAndKeepToTheirBudget) {
  // A row has 19 characters, so 30,000 rows with their separators take 629,998 bytes. That is
  // below the 1048576 bytes a request text may have, so the refusal in the last row comes from the
  // limit on units, not from the length of the text.
  const std::string unit = "500 5.3 0.004 0 450";
  struct Row {
    const char* name;
    std::string request;
    // Each row brings its own checks, since the rows ask for different things: caption texts, a
    // bound on the work, or no figures at all.
    std::function<void(const DrawnFigures&)> check;
  };
  const Row rows[] = {
      {"a repeated v: every caption names the 10 m/s the answer used, once",
       R"({"key":"energy_wind_power","inputs":{"v":1e400,"rho":"1.225 kg/m^3","D":"80 m","v":"10 m/s"}})",
       [](const DrawnFigures& drawn) {
         // Without this the loop below would pass on an empty list and prove nothing. Being inside
         // a lambda, it ends the check of this row and not the whole test.
         ASSERT_FALSE(drawn.figures.empty());
         for (const qv::figures::Figure& figure : drawn.figures) {
           // The expected list starts with v, the place of its first mention, but shows 10 m/s,
           // the value of its last.
           EXPECT_TRUE(figure.caption.ends_with(" Your inputs: v = 10 m/s, rho = 1.225 kg/m^3, D = 80 m."))
               << figure.caption;
           // A JSON number such as 1e400 is reported as nan in refusals, so "nan" in a caption
           // would mean that the overridden v had leaked into it.
           EXPECT_EQ(figure.caption.find("nan"), std::string::npos) << figure.caption;
         }
       }},
      {"economic dispatch at its most units: the drawing keeps to the figures' work budget",
       R"({"key":"energy_economic_dispatch","inputs":{"costs":")" + rows_text(unit, 100) + R"(","demand":800}})",
       [](const DrawnFigures& drawn) {
         // Checked together with the bound below, because a request that drew nothing would have
         // work 0 and meet any budget.
         EXPECT_FALSE(drawn.figures.empty());
         EXPECT_LE(drawn.work, qv::figures::kMaxFigureWork);
       }},
      {"30,000 units are refused: no figure is drawn",
       R"({"key":"energy_economic_dispatch","inputs":{"costs":")" + rows_text(unit, 30'000) + R"(","demand":800}})",
       [](const DrawnFigures& drawn) { EXPECT_TRUE(drawn.figures.empty()); }},
  };
  for (const Row& row : rows) {
    // The checks are lambdas that do not know their row, so the trace adds its name to their
    // failures.
    SCOPED_TRACE(row.name);
    row.check(figures_of_request(row.request));
  }
}

// The messages differ by how the value was written. A quantity text is echoed as typed, while a
// JSON number outside the range is reported as nan, whether it is too large (1e400) or too small
// (1e-999).
TEST(HostileRequests, NonFiniteInputsAreRefusedWithTheirName) {
  const RequestCase cases[] = {
      {"a JSON number beyond the double range",
       [] { return solve_text("energy_short_line", R"("Vr": 1e400, "P": "10 MW", "pf": 0.8, "R": "1 ohm", "X": "2 ohm")"); },
       "INVALID_INPUT", "Vr=nan is not a finite number."},
      {"a quantity text beyond the double range",
       [] { return solve_text("energy_short_line", R"("Vr": "1e400 V", "P": "10 MW", "pf": 0.8, "R": "1 ohm", "X": "2 ohm")"); },
       "INVALID_INPUT", "Vr='1e400 V' is not a finite number."},
      {"a plain number written nan",
       [] { return solve_text("energy_short_line", R"("Vr": "33 kV", "P": "10 MW", "pf": "nan", "R": "1 ohm", "X": "2 ohm")"); },
       "INVALID_INPUT", "pf='nan' is not a number."},
      // A number that is not zero but reads as zero is refused like its twin
      // beyond the doubles, never taken as 0.
      {"a quantity text that would read as zero",
       [] { return solve_text("energy_short_line", R"("Vr": "1e-999 V", "P": "10 MW", "pf": 0.8, "R": "1 ohm", "X": "2 ohm")"); },
       "INVALID_INPUT", "Vr='1e-999 V' is too small a number: it would read as zero."},
      {"a JSON number that would read as zero",
       [] { return solve_text("energy_short_line", R"("Vr": 1e-999, "P": "10 MW", "pf": 0.8, "R": "1 ohm", "X": "2 ohm")"); },
       "INVALID_INPUT", "Vr=nan is not a finite number."},
  };
  expect_answers(cases);
}

// A number glued to what makes it something else is no stated value: the
// question stays unanswered and says which text it could not read, and the
// same question with a plain number is answered.
TEST(HostileRequests, QuestionsWithMalformedNumbersAreNotAnswered) {
  // The latitude is pasted into the question as raw text, so it can hold bytes that form no valid
  // character.
  struct Case {
    const char* latitude;
    const char* outcome;
    // A part of the message, not the whole. For the solved row it is "", which is found at
    // position 0 of any text, so that check passes by itself.
    const char* said;  // in the message
  };
  // Two kinds of refusal are kept apart. A malformed number counts as not given and leads to
  // NEEDS_INPUT, while 1e-999 is well formed but too small for a double and leads to
  // INVALID_INPUT.
  const Case cases[] = {
      {"0x10", "NEEDS_INPUT", "'0x10' is not a number"},
      {"1e", "NEEDS_INPUT", "'1e' is not a number"},
      {"51.5e", "NEEDS_INPUT", "'51.5e' is not a number"},
      {"13:nan", "NEEDS_INPUT", "'13:nan' is not a number"},
      // A clock time cut short: a dash or a broken character glued after the colon.
      {"51:\xE2\x80\x94", "NEEDS_INPUT", "is not a number"},
      {"51:\xE2", "NEEDS_INPUT", "is not a number"},
      {"1e-999", "INVALID_INPUT", "too small a number: it would read as zero"},
      {"51.5", "SOLVED", ""},
  };
  for (const Case& c : cases) {
    // Longitude, day and offset are the same valid values in every row, so the outcome depends on
    // the latitude alone. The last row, 51.5, proves that the rest of the question can be
    // answered.
    const std::string question =
        std::string("Sunrise and sunset: latitude = ") + c.latitude + ", longitude = 0, n = 172, utc_offset = 0";
    const qv::AskResult r = testing::ask(question);
    EXPECT_EQ(testing::text_of(r, "outcome"), c.outcome) << question;
    EXPECT_NE(testing::text_of(r, "message").find(c.said), std::string::npos) << question;
  }
}

// The inputs here are finite numbers that can be read; it is the computation with them that leaves
// the range of a double. Such a request must be refused as invalid input and not come back as
// solved or as a defect.
TEST(HostileRequests, OutputsBeyondTheRangeOfNumbersAreRefused) {
  const std::string beyond =
      "comes out larger than the largest number this program can represent (about 1e308).";
  // The product of three spacings of 1e-110 would be 1e-330, below the smallest double of about
  // 4.9e-324, and becomes zero. With the 1e-100 of the closing check it is 1e-300, which a double
  // still holds.
  const std::string below =
      "comes out smaller than the smallest number this program can represent (about 1e-308): it is effectively zero.";
  struct Row {
    const char* name;
    std::string key;
    std::string members;
    // Empty when the row fixes the outcome but not the wording.
    std::string message_end;  // the end of the INVALID_INPUT message
  };
  const Row rows[] = {
      {"short line at pf 1e-300", "energy_short_line",
       R"("Vr": "33 kV", "P": "10 MW", "pf": 1e-300, "R": "1 ohm", "X": "2 ohm")", beyond},
      {"long line with R 1e9 ohm", "energy_long_line",
       R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "1e9 ohm", "X": "100 ohm", "B": "0.0004 S")", ""},
      {"per unit with V_base 1e-308", "energy_per_unit_impedance",
       R"("R": "5 ohm", "X": "20 ohm", "S_base": "100 MVA", "V_base": "1e-308 V")", ""},
      {"geometric mean of 1e-110 m spacings", "energy_geometric_mean_distance",
       R"("D_ab": "1e-110 m", "D_bc": "1e-110 m", "D_ca": "1e-110 m")", below},
      {"double line-to-ground fault at X 1e-170", "energy_dlg_fault",
       R"("X1": 1e-170, "X2": 1e-170, "X0": 1e-170)", below},
      // An infinity made by an overflow and met later by a kernel that
      // refuses it, or as a zero divisor.
      {"short line at a subnormal pf", "energy_short_line",
       R"("Vr": "33 kV", "P": "10 MW", "pf": 1.2e-308, "R": "5 ohm", "X": "20 ohm")", beyond},
      {"short line at a subnormal Vr", "energy_short_line",
       R"("Vr": "1e-320 kV", "P": "10 MW", "pf": 0.8, "R": "5 ohm", "X": "20 ohm")", beyond},
      {"medium line at pf 1e-308", "energy_medium_line",
       R"("Vr": "132 kV", "P": "50 MW", "pf": 1e-308, "R": "0 ohm", "X": "40 ohm", "B": "500 uS")", beyond},
      {"long line at a subnormal pf", "energy_long_line",
       R"("Vr": "401 kV", "P": "500 MW", "pf": 9.5e-309, "R": "10 ohm", "X": "120 ohm", "B": "0.0012 S")", beyond},
      {"line parameters at the largest spacing", "energy_line_parameters",
       R"("D_ab": "4 m", "D_bc": "1.7976931348623157e308 m", "D_ca": "8 m", "f": "50 Hz", "r": "2.16 cm")", beyond},
      // A power that cancels to exactly zero, no flag raised, before it
      // divides the efficiency.
      {"medium line with X 1.2e29 ohm", "energy_medium_line",
       R"("B": "0.0003 S", "P": "50 MW", "R": "10 ohm", "Vr": "132 kV", "X": "123456789012345678901234567890 ohm",
          "pf": 0.8)",
       "too large beside the load for the computation to resolve."},
      {"maximum torque with X2 1e100 ohm", "energy_induction_max_torque",
       R"("VL": "692.82 V", "f": "50 Hz", "poles": 4, "R1": "0 ohm", "X1": "1 ohm", "R2": "0.2 ohm",
          "X2": "1e100 ohm", "Xm": "1e+12 ohm", "connection": "star")",
       "too large beside the resistances for the computation to resolve."},
  };
  for (const Row& row : rows) {
    qv::Answer a = solve_text(row.key, row.members);
    EXPECT_EQ(a.outcome, "INVALID_INPUT") << row.name << ": " << a.message;
    // The outcome code alone would not show a message that blames a defect of the program for what
    // the inputs caused.
    EXPECT_EQ(a.message.find("defect"), std::string::npos) << row.name;
    if (!row.message_end.empty()) {
      // Only the end is compared, so the words before it, which say what went out of range, may
      // differ from row to row.
      EXPECT_TRUE(a.message.ends_with(row.message_end)) << row.name << ": " << a.message;
    }
  }
  // In range, the same capabilities still solve.
  EXPECT_EQ(solve_text("energy_geometric_mean_distance", R"("D_ab": "1e-100 m", "D_bc": "1e-100 m", "D_ca": "1e-100 m")")
                .outcome,
            "SOLVED");
  // Two values of 1e-150 multiply to 1e-300, still in range, while the 1e-170 of the refused row
  // gives 1e-340, which becomes zero. The pair guards against a refusal that also catches small
  // but workable inputs.
  EXPECT_EQ(solve_text("energy_dlg_fault", R"("X1": 1e-150, "X2": 1e-150, "X0": 1e-150)").outcome, "SOLVED");
}


}  // namespace
}  // namespace energy
