// The solve driver and the answer record, on the fixture model
// engine_model.json with a fake native hook: input reading and its
// messages, missing inputs, integer kinds, conditions, the hook's three
// results, the acceptance test, the expressions of non-native procedures,
// the answer document, and a fuzz run over malformed requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/engine.h"
#include "runtime/py.h"

namespace qv {
namespace {

// NaN is unequal even to itself, so results that hold it are checked with isnan and not with
// EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reads in binary mode so that the bytes reach the loader unchanged. A file that cannot be opened
// gives an empty string here, with no error of its own.
std::string fixture(const char* name) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the fake hook answers and what it saw, per thread.
struct FakeHook {
  // Copied out on every call, so it stays in force until a test sets another one.
  NativeResult next = NativeDeclined{};
  // Makes the hook throw a ProgrammingFault, which is tested before raise and before any answer is
  // given.
  bool throw_fault = false;
  std::function<void()> raise;  // called before answering when set
  // Lets a test prove that a request was refused before it reached the hook (0 calls), or that a
  // failing hook was not called a second time.
  int calls = 0;
  // A copy, so a test can look at the inputs after solve has returned.
  CoercedInputs seen;
};
// The hook is a plain function with no context argument, so its settings and records have to live
// outside it.
thread_local FakeHook fake;

// Counts and records first, so both can be read even when the call ends in an exception. The
// procedure key it is given is ignored: the answer depends on the test's settings alone.
void fake_hook(NativeResult& result, std::string_view, const CoercedInputs& inputs) {
  ++fake.calls;
  fake.seen = inputs;
  if (fake.throw_fault) throw ProgrammingFault("list changed while it was read");
  if (fake.raise) fake.raise();
  result = fake.next;
}

// Takes the hook as a parameter so the same model data can also be run with none. A failed load
// throws because gtest's ASSERT macros cannot be used in a function that returns a value.
NativeModel load_fixture(NativeHook hook) {
  auto loaded = load_pack(fixture("engine_model.json"));
  if (!loaded.ok()) throw std::runtime_error("engine_model.json: " + loaded.message());
  return NativeModel{std::move(loaded).value(), hook};
}

// Loads the model on first use and then shares it between tests. It is const, so no test can
// change it for the next one; what varies is kept in the fake hook.
const NativeModel& hooked() {
  static const NativeModel model = load_fixture(fake_hook);
  return model;
}

// Returns the bare JSON value, for building requests and hook outputs. A mistake in a test's own
// JSON throws rather than being passed on.
JsonValue parse(std::string_view text) {
  auto parsed = json_parse(text);
  if (!parsed.ok()) throw std::runtime_error("bad JSON in a test: " + std::string(text));
  return std::move(parsed).value();
}

// Builds a hook result from a JSON object. The outputs keep the order of its members, which the
// tests on answer values rely on.
NativeComputed computed(std::string_view outputs_json, double residual) {
  NativeComputed c;
  // Held in a named variable because the loop runs over its members; a temporary could be gone
  // before the loop reads them.
  const JsonValue outputs = parse(outputs_json);
  for (const JsonMember& m : outputs.members()) c.outputs.emplace_back(m.key, m.value);
  c.residual = residual;
  return c;
}

class Engine : public ::testing::Test {
 protected:
  // Resets the hook's settings and counters, which would otherwise leak from one test to the next
  // on the same thread.
  void SetUp() override { fake = FakeHook{}; }

  // Solves a request given as a JSON object of inputs.
  Answer run(std::string_view key, std::string_view inputs_json, const NativeModel& model = hooked()) {
    // The inputs text is pasted into a request, not parsed first, so repeated names reach the
    // reader as written. No target is passed.
    return solve(model, key, request_inputs(parse(R"({"inputs": )" + std::string(inputs_json) + "}")), std::nullopt);
  }
};

// ---------------------------------------------------------------------------
// Reading inputs

TEST_F(Engine, MessagesOfTheProcedurePath) {
  // The hook is set to succeed, so a refusal in the table must come from the steps before it. The
  // call count at the end confirms this.
  fake.next = computed(R"({"F": 1})", 0.0);
  struct Row {
    const char* name;
    const char* key;
    const char* inputs;
    const char* outcome;
    const char* message;
  };
  // The order of the checks shows in the first rows: an undeclared name is reported before missing
  // inputs, and of several bad inputs the first in the request wins. "1e-320 nm/s" can still be
  // held as a double before conversion, but the factor 1e-9 takes it to 1e-329, below the smallest
  // double of about 5e-324. An input absent from a condition fails that condition.
  const std::vector<Row> rows = {
      {"unknown key", "nope", "{}", "INVALID_INPUT", "unknown capability 'nope'"},
      {"undeclared before missing", "K", R"({"q": 1})", "INVALID_INPUT",
       "'q' is not an input of K. It takes: a (m1), opt (optional), b (m2)."},
      {"no declarations", "fixture_empty", R"({"q": 1})", "INVALID_INPUT",
       "'q' is not an input of fixture_empty. It takes: ."},
      {"first bad input wins", "K", R"({"a": "x", "q": 1})", "INVALID_INPUT", "a='x' is not a number."},
      {"missing inputs", "K", "{}", "NEEDS_INPUT", "K needs a, b (m1; m2). Example: solve(…)."},
      {"missing one", "K", R"({"b": 2})", "NEEDS_INPUT", "K needs a (m1). Example: solve(…)."},
      {"unreadable speed", "fixture_motion", R"({"v": "fast"})", "INVALID_INPUT",
       "cannot read v='fast': give a number and a unit of speed (e.g. '3 m/s')."},
      {"unknown unit", "fixture_motion", R"({"S": "7 kVAx"})", "INVALID_INPUT",
       "cannot read S='7 kVAx': give a number and a unit of apparent power (e.g. '3 VA')."},
      {"bool for a physical kind", "fixture_motion", R"({"v": true})", "INVALID_INPUT",
       "cannot read v=True: give a number and a unit of speed (e.g. '3 m/s')."},
      {"wrong dimension", "fixture_motion", R"({"v": "3 kg"})", "INVALID_INPUT",
       "v is a speed: its unit must be like m/s, not 'kg'."},
      {"zero denominator", "fixture_motion", R"({"x": "1/0"})", "INVALID_INPUT", "x='1/0' is not a number."},
      {"letters in a number", "fixture_motion", R"({"x": "12 kg"})", "INVALID_INPUT", "x='12 kg' is not a number."},
      {"inf without a quotient", "fixture_motion", R"({"x": "inf"})", "INVALID_INPUT", "x='inf' is not a number."},
      {"null number", "fixture_motion", R"({"x": null})", "INVALID_INPUT", "x=None is not a number."},
      {"array for a number", "fixture_motion", R"({"x": [1]})", "INVALID_INPUT", "x=[1] is not a number."},
      {"coercion message", "fixture_motion", R"({"n": "100.5"})", "INVALID_INPUT",
       "n: expected a whole number written exactly, got '100.5'."},
      {"choice message", "fixture_motion", R"({"connection": "wye"})", "INVALID_INPUT",
       "connection: one of star, delta; got 'wye'."},
      {"coercion without message", "fixture_motion", R"({"values": 5})", "INVALID_INPUT",
       "values: expected a vector, got 5."},
      {"unknown type", "fixture_motion", R"({"mode": "x"})", "INVALID_INPUT", "mode: unknown input type 'complex'."},
      {"vector on a non-native procedure", "fixture_product", R"({"values": "1 2"})", "INVALID_INPUT",
       "values: a vector input is not supported by this build."},
      {"integer kind not whole", "fixture_motion", R"({"v": 1, "x": 1, "k": 2.5})", "INVALID_INPUT",
       "Motion: k must be a whole number."},
      {"integer kind beyond the double range", "fixture_motion", R"({"v": 1, "x": 1, "k": 1e999})", "INVALID_INPUT",
       "k=nan is not a finite number."},
      // A number that is not zero but reads as zero, refused like its twin
      // that reads as infinite; a zero written as such still reads.
      {"quantity beyond the double range", "fixture_motion", R"({"v": "1e999 m/s", "x": 1})", "INVALID_INPUT",
       "v='1e999 m/s' is not a finite number."},
      {"quantity below the double range", "fixture_motion", R"({"v": "1e-999 m/s", "x": 1})", "INVALID_INPUT",
       "v='1e-999 m/s' is too small a number: it would read as zero."},
      {"negative, below the range", "fixture_motion", R"({"v": 1, "x": 1, "S": "-2.5e-400 kVA"})", "INVALID_INPUT",
       "S='-2.5e-400 kVA' is too small a number: it would read as zero."},
      {"below the range in an offset unit", "fixture_motion", R"({"v": 1, "x": 1, "T": "1e-999 degC"})",
       "INVALID_INPUT", "T='1e-999 degC' is too small a number: it would read as zero."},
      {"taken below the range by the unit", "fixture_motion", R"({"v": "1e-320 nm/s", "x": 1})", "INVALID_INPUT",
       "v='1e-320 nm/s' is too small a number: it would read as zero."},
      {"plain number below the range", "fixture_motion", R"({"v": 1, "x": "1e-999"})", "INVALID_INPUT",
       "x='1e-999' is too small a number: it would read as zero."},
      {"JSON number below the range, as its twin", "fixture_motion", R"({"v": 1e-999, "x": 1})", "INVALID_INPUT",
       "v=nan is not a finite number."},
      {"list element below the range", "fixture_motion", R"({"v": 1, "x": 1, "values": "[2, -1e-999]"})",
       "INVALID_INPUT", "values: '-1e-999' is too small a number: it would read as zero."},
      {"condition fails", "fixture_motion", R"({"v": "-1 m/s", "x": 1})", "INVALID_INPUT",
       "Motion: the condition v > 0 does not hold for these inputs."},
      {"not-equal condition", "fixture_motion", R"({"v": 1, "x": 3})", "INVALID_INPUT",
       "Motion: the condition x != 3 does not hold for these inputs."},
      {"condition without a value", "fixture_motion", R"({"v": 1})", "INVALID_INPUT",
       "Motion: the condition x != 3 does not hold for these inputs."},
  };
  for (const Row& row : rows) {
    Answer a = run(row.key, row.inputs);
    EXPECT_EQ(a.outcome, row.outcome) << "case: " << row.name;
    EXPECT_EQ(a.message, row.message) << "case: " << row.name;
  }
  // No row may have reached the hook, the failed conditions included.
  EXPECT_EQ(fake.calls, 0);
}

TEST_F(Engine, QuantitiesAndPlainNumbersInSi) {
  fake.next = computed(R"({"F": 1})", 0.0);
  struct Row {
    const char* name;
    const char* inputs;  // v and x are required by the condition, r is a plain ratio
    const char* symbol;
    double si;
  };
  // The same "20 degC" gives 293.15 for a temperature and 20 for a difference, where the offset
  // does not apply. "36 km/h" is 36000 m in 3600 s, so 10. Zeros are accepted when the digits are
  // zero ("0e-999"), when an offset cancels the value (-273.15 degC) or when a quotient gives one
  // ("1/inf"); what is refused elsewhere is a nonzero number that is lost.
  const std::vector<Row> rows = {
      {"degC for a temperature", R"({"v": 1, "x": 1, "T": "20 degC"})", "T", 293.15},
      {"degC for a difference", R"({"v": 1, "x": 1, "dT": "20 degC"})", "dT", 20.0},
      {"quotient", R"({"v": 1, "x": "1/4"})", "x", 0.25},
      {"blanks removed", R"({"v": 1, "x": "2 e3"})", "x", 2000.0},
      {"thousands blank", R"({"v": 1, "x": "1 000"})", "x", 1000.0},
      {"inf inside a quotient", R"({"v": 1, "x": "1/inf"})", "x", 0.0},
      {"zero with an exponent", R"({"v": 1, "x": "0e-999"})", "x", 0.0},
      {"zero written long", R"({"v": 1, "x": 1, "dT": "-0.000e5 degC"})", "dT", 0.0},
      {"absolute zero is no vanished number", R"({"v": 1, "x": 1, "T": "-273.15 degC"})", "T", 0.0},
      {"smallest double", R"({"v": "5e-324 m/s", "x": 1})", "v", 5e-324},
      {"leading point", R"({"v": 1, "x": ".5"})", "x", 0.5},
      {"trailing point", R"({"v": 1, "x": "5."})", "x", 5.0},
      {"JSON true", R"({"v": 1, "x": true})", "x", 1.0},
      {"dimensionless kind", R"({"v": 1, "x": 1, "r": "0.5"})", "r", 0.5},
      {"float for a physical kind is SI", R"({"v": 2.5, "x": 1})", "v", 2.5},
      {"text without unit is SI", R"({"v": "4", "x": 1})", "v", 4.0},
      {"unit converted", R"({"v": "36 km/h", "x": 1})", "v", 10.0},
  };
  for (const Row& row : rows) {
    Answer a = run("fixture_motion", row.inputs);
    // Stops here if the request was refused, since the checks below look up values that a refused
    // answer need not have.
    ASSERT_EQ(a.outcome, "SOLVED") << "case: " << row.name << ": " << a.message;
    auto it = std::find_if(a.si.begin(), a.si.end(), [&](const SiValue& s) { return s.name == row.symbol; });
    ASSERT_NE(it, a.si.end()) << "case: " << row.name;
    // The tolerance is relative, so for an expected 0 it is 0 and the match must be exact. For
    // 5e-324 it also rounds to 0.
    EXPECT_NEAR(it->value, row.si, 1e-12 * std::fabs(row.si)) << "case: " << row.name;
    // The hook must get the very double that the answer reports, so this comparison has no
    // tolerance.
    EXPECT_EQ(std::get<double>(fake.seen.at(row.symbol).value), it->value) << "case: " << row.name;
  }
}

TEST_F(Engine, RepeatedNamesAndWhatTheHookReceives) {
  // The request below names v twice, mixes quantities with text, integer and vector inputs, and
  // expects each to arrive at the hook in its coerced form.
  fake.next = computed(R"({"F": 1})", 0.0);
  Answer a = run("fixture_motion",
                 R"({"v": 1, "x": 2, "connection": " Delta ", "n": "1e2", "v": "5 m/s", "values": "[1 2]"})");
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  // Only v and x are quantities, so the list has two entries although the request has six members.
  ASSERT_EQ(a.si.size(), 2u);
  EXPECT_EQ(a.si[0], (SiValue{"v", 5.0}));  // the later value, the first place
  EXPECT_EQ(a.si[1], (SiValue{"x", 2.0}));
  EXPECT_EQ(fake.seen.at("connection"), CoercedValue::from_text("delta"));
  // The text "1e2" reaches the hook as the integer 100, not as a float.
  EXPECT_EQ(fake.seen.at("n"), CoercedValue::from_int(100));
  EXPECT_EQ(fake.seen.at("values"), CoercedValue::from_vector({1.0, 2.0}));
  // Six members were given, but v counts once.
  EXPECT_EQ(fake.seen.size(), 5u);
  // The echo: quantities first in the order given, then the text inputs.
  ASSERT_EQ(a.inputs.size(), 3u);
  EXPECT_EQ(a.inputs[0].name, "v");
  EXPECT_EQ(a.inputs[0].unit, "m/s");
  // A plain number has an empty unit.
  EXPECT_EQ(a.inputs[1].unit, "");
  EXPECT_EQ(a.inputs[2].name, "connection");
  EXPECT_EQ(a.inputs[2].text, "delta");
  // A text input carries NaN in the numeric field, so a reader must use the text for it.
  EXPECT_TRUE(std::isnan(a.inputs[2].value));
}

// ---------------------------------------------------------------------------
// The hook's results and the acceptance test

TEST_F(Engine, HookResults) {
  // The same model with a null hook: a native procedure that has nothing to compute it must answer
  // with an internal error, not crash.
  const NativeModel unhooked = load_fixture(nullptr);
  const std::string inputs = R"({"v": 1, "x": 2})";
  Answer none = run("fixture_motion", inputs, unhooked);
  EXPECT_EQ(none.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(none.message, kDefectMessage);

  // The hook gives the bare reason. The answer puts the procedure's name before it and a full stop
  // after it, so a reason should bring neither.
  fake.next = NativeInvalid{"the line impedance must not be zero"};
  Answer invalid = run("fixture_motion", inputs);
  EXPECT_EQ(invalid.outcome, "INVALID_INPUT");
  EXPECT_EQ(invalid.message, "Motion: the line impedance must not be zero.");
  EXPECT_EQ(invalid.solved_for, "F");
  // A refusal by the hook still says what was being solved for and keeps the quantities read, but
  // it sets no target.
  EXPECT_FALSE(invalid.target);
  EXPECT_EQ(invalid.si.size(), 2u);

  // Declining is reported exactly like having no hook at all.
  fake.next = NativeDeclined{};
  EXPECT_EQ(run("fixture_motion", inputs).message, kDefectMessage);

  fake.throw_fault = true;
  Answer fault = run("fixture_motion", inputs);
  EXPECT_EQ(fault.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(fault.message, kDefectMessage);
}

// Whatever a hook throws, solve still answers with a document.
TEST_F(Engine, AnyExceptionFromTheHookIsAnInternalError) {
  struct Row {
    const char* name;
    std::function<void()> raise;
  };
  // The last row throws an int, which a handler for std::exception would not catch.
  const std::vector<Row> rows = {
      {"out of memory", [] { throw std::bad_alloc(); }},
      {"library error", [] { throw std::runtime_error("regex engine gave up"); }},
      {"out of range", [] { (void)std::vector<int>().at(3); }},
      {"not a std exception", [] { throw 42; }},
  };
  for (const Row& row : rows) {
    // A fresh hook per row sets the count back to 0, so the check for one call below holds for
    // each row by itself.
    fake = FakeHook{};
    fake.raise = row.raise;
    Answer a = run("fixture_motion", R"({"v": 1, "x": 2})");
    EXPECT_EQ(a.outcome, "INTERNAL_ERROR") << row.name;
    EXPECT_EQ(a.message, kDefectMessage) << row.name;
    EXPECT_EQ(fake.calls, 1) << row.name;
  }
}

TEST_F(Engine, AcceptanceAtTheResidualLimit) {
  const std::string inputs = R"({"v": 1, "x": 2})";
  // A residual of 1e-9 is still accepted, while 2e-9 in the loop below is not. The outputs are
  // listed in another order than primary first, and one of them is not declared, to show that
  // neither changes which value is reported.
  fake.next = computed(R"({"w": 0.5, "F": 12.5, "u": 3, "extra": "x"})", 1e-9);
  Answer a = run("fixture_motion", inputs);
  EXPECT_EQ(a.outcome, "SOLVED");
  EXPECT_EQ(a.message, "");
  // The value is that of F, the primary output, although w comes first in the list.
  EXPECT_EQ(a.value, 12.5);
  EXPECT_EQ(a.unit, "N");
  EXPECT_EQ(a.solved_for, "F");
  EXPECT_EQ(a.target, "F");
  EXPECT_EQ(a.phrase, "work ratio");  // the first declared output, not the primary
  EXPECT_EQ(a.name, "Motion");
  EXPECT_EQ(a.equation, "F = k v");
  EXPECT_EQ(std::vector<std::string>(a.assumptions.begin(), a.assumptions.end()), (std::vector<std::string>{"steady motion", "no slip"}));
  // The undeclared output is still shown, with an empty unit.
  ASSERT_EQ(a.values.size(), 4u);
  EXPECT_EQ(a.values[0].unit, "");  // kind "number"
  EXPECT_EQ(a.values[2].unit, "m/s");
  EXPECT_EQ(a.values[3].unit, "");  // not declared
  EXPECT_EQ(a.values[3].value, JsonValue::string("x"));

  // NaN is included because it compares false with everything: a check written as "residual >
  // limit" would let it through. A residual has to be shown small, not merely fail to be large.
  for (double refused : {2e-9, kNaN, std::numeric_limits<double>::infinity()}) {
    fake.next = computed(R"({"w": 0.5, "F": 12.5})", refused);
    Answer r = run("fixture_motion", inputs);
    EXPECT_EQ(r.outcome, "INTERNAL_ERROR") << refused;
    EXPECT_EQ(r.message, "I computed a value but it did not pass the checks, so I am not showing it.");
    // The computed numbers are withheld, both the main value and the list, while the inputs, the
    // unit and the names stay in the answer so a reader can see what was attempted.
    EXPECT_FALSE(r.value);
    EXPECT_TRUE(r.values.empty());
    EXPECT_EQ(r.si.size(), 2u);
    EXPECT_EQ(r.inputs.size(), 2u);
    EXPECT_EQ(r.unit, "N");
    EXPECT_EQ(r.target, "F");
    EXPECT_EQ(r.phrase, "work ratio");
    EXPECT_EQ(r.name, "Motion");
  }
}

TEST_F(Engine, PrimaryValues) {
  struct Row {
    const char* name;
    std::string outputs;
    std::optional<double> value;
  };
  // A primary output that is missing, a list or a text still gives SOLVED, with no main value. The
  // last row is 1 followed by 400 zeros: a valid JSON integer, so it counts as finite, but beyond
  // the largest double of about 1.8e308, so it has no value as a double.
  const std::vector<Row> rows = {
      {"integer primary", R"({"F": 3})", 3.0},
      {"missing primary", R"({"w": 3})", std::nullopt},
      {"list primary", R"({"F": [1, 2]})", std::nullopt},
      {"text primary", R"({"F": "many"})", std::nullopt},
      {"big integer primary is finite", R"({"F": 1)" + std::string(400, '0') + "}", std::nullopt},
  };
  for (const Row& row : rows) {
    fake.next = computed(row.outputs, 0.0);
    Answer a = run("fixture_motion", R"({"v": 1, "x": 2})");
    EXPECT_EQ(a.outcome, "SOLVED") << "case: " << row.name;
    EXPECT_EQ(a.value, row.value) << "case: " << row.name;
  }
}

TEST_F(Engine, NonFiniteOutputsAreWithheld) {
  // An output that is infinite in both runs comes back as null with a zero
  // residual; it must not become a SOLVED answer without a value.
  for (const char* outputs : {R"({"F": null})", R"({"F": 1, "u": null})", R"({"F": 1, "u": [1, null]})",
                              R"({"F": {"re": 1.0, "im": null}})"}) {
    // The residual is 0, so the acceptance test would pass. The refusal has to come from finding
    // the null, be it in the primary output, in a side output, or inside a list or an object.
    fake.next = computed(outputs, 0.0);
    Answer a = run("fixture_motion", R"({"v": 1, "x": 2})");
    EXPECT_EQ(a.outcome, "INTERNAL_ERROR") << outputs;
    EXPECT_EQ(a.message, kDefectMessage) << outputs;
    EXPECT_FALSE(a.value);
    EXPECT_TRUE(a.values.empty());
  }
}

// ---------------------------------------------------------------------------
// Procedures computed from the model data's expressions

TEST_F(Engine, ExpressionOutputs) {
  // 3 km is read as 3000 m, and 4 times 3000 gives 12000 in the SI unit. The hook's answer is left
  // at "declined" here, so the result can come from the expressions alone.
  Answer a = run("fixture_product", R"({"x": 4, "y": "3 km", "connection": "STAR"})");
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  EXPECT_EQ(a.value, 12000.0);
  EXPECT_EQ(a.unit, "m");
  ASSERT_EQ(a.values.size(), 2u);
  // The result is a float, so its JSON text keeps the point and the zero.
  EXPECT_EQ(a.values[0].value.number_text(), "12000.0");
  // Text inputs follow the quantities in the echo, so the connection is last, in its declared
  // spelling.
  EXPECT_EQ(a.inputs.back().text, "star");

  struct Row {
    const char* name;
    const char* key;
    const char* inputs;
    const char* outcome;
    const char* message;
  };
  // 1e-200 times 1e-200 is 1e-400, which a double cannot hold, yet the message gives its size;
  // reporting the zero would mislead. The opposite case, 1e400, is an internal error. The message
  // constant is used as a C string here, so its text must end with a null character.
  const std::vector<Row> rows = {
      {"no real value", "fixture_product", R"({"x": -4, "y": 1})", "INVALID_INPUT",
       "Product: root has no real value for these inputs."},
      {"underflow", "fixture_product", R"({"x": 1e-200, "y": "1e-200 m"})", "INVALID_INPUT",
       "Product: with these inputs, z comes out at about 1e-400."},
      {"overflow", "fixture_product", R"({"x": 1e200, "y": "1e200 m"})", "INTERNAL_ERROR", kDefectMessage.data()},
      {"equation not met", "fixture_mismatch", R"({"x": 2})", "INTERNAL_ERROR",
       "I computed a value but it did not pass the checks, so I am not showing it."},
  };
  // The fields are compared one by one, so a row with the right message but the wrong outcome is
  // still reported.
  for (const Row& row : rows) {
    Answer r = run(row.key, row.inputs);
    EXPECT_EQ(r.outcome, row.outcome) << "case: " << row.name;
    EXPECT_EQ(r.message, row.message) << "case: " << row.name;
  }
}

// ---------------------------------------------------------------------------
// Request inputs, the answer document and the JSON road

TEST_F(Engine, InputFromJson) {
  struct Row {
    const char* json;
    InputValue expected;
  };
  // Integers up to 9223372036854775807 stay integers, and the next one becomes a double, 2^63. -0
  // has no point or exponent, so it is the integer 0, whereas 2.0 stays a float. Booleans and
  // arrays are passed on as JSON values.
  const std::vector<Row> rows = {
      {"9223372036854775807", std::int64_t{9223372036854775807}},
      {"-0", std::int64_t{0}},
      {"9223372036854775808", 9.223372036854776e18},
      {"2.0", 2.0},
      {"\"abc\"", std::string("abc")},
      {"true", JsonValue::boolean(true)},
      {"[1]", JsonValue::array({JsonValue::from_i64(1)})},
  };
  for (const Row& row : rows) EXPECT_EQ(input_from_json(parse(row.json)), row.expected) << "case: " << row.json;
  // Tested apart from the table because the result is NaN, which would fail an equality check even
  // when right.
  InputValue overflow = input_from_json(parse("1e999"));
  ASSERT_TRUE(std::holds_alternative<double>(overflow));
  EXPECT_TRUE(std::isnan(std::get<double>(overflow)));
}

TEST_F(Engine, AnswerDocument) {
  // The trailing zero in 12.50 is deliberate: the list of values repeats the output's number as
  // written, while the main value is a double and comes out as 12.5.
  fake.next = computed(R"({"w": 0.5, "F": 12.50, "u": [1, 2]})", 0.0);
  Answer a = run("fixture_motion", R"({"v": "3 m/s", "x": 1000, "connection": "star"})");
  // Compares the whole text, so the order of the members is fixed as well. The echoed inputs, such
  // as the connection given above, do not appear in the document.
  EXPECT_EQ(answer_text(a),
            R"({"outcome":"SOLVED","message":"","value":12.5,"unit":"N","solved_for":"F",)"
            R"("si":[["v",3.0],["x",1000.0]],"values":[["w",0.5,""],["F",12.50,"N"],["u",[1,2],"m/s"]],)"
            R"("target":"F","phrase":"work ratio","assumptions":["steady motion","no slip"],"name":"Motion",)"
            R"("equation":"F = k v"})");
  // An answer without a procedure has four members: value and unit are written as null, while the
  // other empty fields are left out.
  EXPECT_EQ(answer_text(make_outcome_answer("NEEDS_INPUT", "more")),
            R"({"outcome":"NEEDS_INPUT","message":"more","value":null,"unit":null})");
  // A NaN quantity is written as null, as JSON has no NaN. The expected "Motion:" also requires
  // that procedure to stay first in the fixture file.
  Answer invalid = input_error_answer(hooked().data.procedures[0], {{"v", kNaN}}, "bad");
  EXPECT_EQ(answer_text(invalid),
            R"({"outcome":"INVALID_INPUT","message":"Motion: bad.","value":null,"unit":null,"solved_for":"F",)"
            R"("si":[["v",null]]})");

  // The text written from the record is the document's text, and a copy
  // of an answer with texts of its own shows them after the original is
  // gone.
  Answer relation_like = a;
  // The quotation marks and the backslash need escapes, so these texts exercise the direct writer
  // where it could differ from the general one.
  hold_texts(relation_like, AnswerTexts{"speed \"of\" flow", {"default T0", "a \\ rise"}});
  // Adds a newline in a name and a negative zero, two more places where the two ways of writing
  // could disagree.
  relation_like.si.push_back(SiValue{"weird\nname", -0.0});
  // Declared outside the block below so that the copy outlives the answer it was made from.
  std::optional<Answer> copied;
  {
    Answer original = relation_like;
    copied = original;
  }
  for (const Answer* answer : {&a, &invalid, &relation_like, &*copied})
    EXPECT_EQ(answer_text(*answer), json_write(answer_to_json(*answer)));
  EXPECT_EQ(copied->phrase, "speed \"of\" flow");
  EXPECT_EQ(copied->assumptions.size(), 2u);
}

TEST_F(Engine, RequestText) {
  fake.next = computed(R"({"F": 2})", 0.0);
  // The request is cut off in the middle, so it is refused as a format and not as an input. Only
  // the start of the message is checked, because the rest comes from the parser.
  Answer bad = solve_request_text(hooked(), "{\"key\": ");
  EXPECT_EQ(bad.outcome, "UNRECOGNIZED_FORMAT");
  EXPECT_TRUE(bad.message.starts_with("not a JSON request: ")) << bad.message;

  // Inputs may also be a list of name and value pairs.
  Answer pairs = solve_request_text(hooked(), R"({"key": "fixture_motion", "inputs": [["v", 1], ["x", "2"]]})");
  EXPECT_EQ(pairs.outcome, "SOLVED") << pairs.message;
  // A name that is not text counts as the empty name, which is then refused as undeclared.
  Answer unnamed = solve_request_text(hooked(), R"({"key": "K", "inputs": [[1, 2]]})");
  EXPECT_EQ(unnamed.message, "'' is not an input of K. It takes: a (m1), opt (optional), b (m2).");
  // The target changes nothing on the procedure path.
  Answer targeted =
      solve_request_text(hooked(), R"({"key": "fixture_motion", "inputs": {"v": 1, "x": 2}, "target": "w"})");
  EXPECT_EQ(targeted.target, "F");
  // A key that is not text, or a document that is not an object, is treated as an empty key and
  // not as a format error.
  EXPECT_EQ(solve_request_text(hooked(), R"({"key": 5})").message, "unknown capability ''");
  EXPECT_EQ(solve_request_text(hooked(), "[]").message, "unknown capability ''");

  // A key or a name read where it stands in the text answers as one with
  // escapes, which is decoded, and the last key counts whichever way it is
  // written.
  const std::string plain =
      answer_text(solve_request_text(hooked(), R"({"key": "fixture_motion", "inputs": {"v": 1, "x": 2}})"));
  for (const char* written : {
           R"({"key": "fixture_motion", "inputs": {"v": 1, "x": 2}})",
           R"({"key": "fixture_motion", "inputs": {"v": 1, "x": 2}})",
           R"({"key": "fixture_motion", "key": "fixture_motion", "inputs": {"v": 1, "x": 2}})",
           R"({"key": "fixture_motion", "key": "fixture_motion", "inputs": {"v": 1, "x": 2}})",
           R"({"key": 5, "key": "fixture_motion", "inputs": {"v": 1, "x": 2}})",
       }) {
    fake.next = computed(R"({"F": 2})", 0.0);
    EXPECT_EQ(answer_text(solve_request_text(hooked(), written)), plain) << written;
  }
  // The last key counts even when it is not text: the earlier valid key is not used in its place.
  EXPECT_EQ(solve_request_text(hooked(), R"({"key": "fixture_motion", "key": 5})").message, "unknown capability ''");
}

// A request as a line of text, every double by its bits (NaN included).
std::string described(const ComputeRequest& request) {
  // Marks an absent target differently from an empty one: none against ''.
  std::string text = "key=" + request.key + " target=" + (request.target ? "'" + *request.target + "'" : "none");
  for (const auto& [name, value] : request.inputs) {
    text += " [" + name + "]=";
    // The letters f, i, t and j record which alternative was held, so an integer 1 and a float 1.0
    // give different lines even though they are equal as numbers.
    if (const auto* x = std::get_if<double>(&value)) {
      text += "f" + std::to_string(std::bit_cast<std::uint64_t>(*x));
    } else if (const auto* n = std::get_if<std::int64_t>(&value)) {
      text += "i" + std::to_string(*n);
    } else if (const auto* t = std::get_if<std::string>(&value)) {
      text += "t'" + *t + "'";
    } else {
      // JSON is the alternative left after the three tests above.
      text += "j" + json_write(std::get<JsonValue>(value));
    }
  }
  return text;
}

// The request read straight from the text is the one read from its
// document, for the shapes a request may take and for mutations of them.
TEST(RequestText, ReadsAsTheDocumentReads) {
  // The seeds cover the choices a streaming reader could get wrong: repeated members, where a
  // later one may have the wrong type, the words key, inputs and target inside nested values,
  // pairs that are too short or too long, and escaped names.
  const std::vector<std::string> seeds = {
      R"({"key": "k", "inputs": {"v": "3 m/s", "x": 2, "y": -0, "z": 1.5e3, "w": 9223372036854775808}})",
      R"({"key": "k", "inputs": {"a": null, "b": true, "c": [1, [2, {"d": "e"}]], "f": {"g": [], "h": {}}}})",
      R"({"inputs": [["a", 1], ["b", [1, 2]], [3, 4], [], ["c"], ["d", 1, 2], {"e": 1}, 5, [["x"], "y"]], "key": "k"})",
      R"({"key": "k", "key": 5, "target": "t", "target": null, "inputs": {"a": 1}, "inputs": "none"})",
      R"({"key": 5, "key": "k", "target": [1], "target": "t", "inputs": [["a", 1]], "inputs": {"b": 2}})",
      R"({"key": {"nested": "k"}, "inputs": {"key": "v", "inputs": {"target": 1}}, "other": [{"key": "x"}]})",
      R"({"k\u0065y": "\u00e9t\u00e9", "inputs": {"a\"b": "1\n2", "\u00e9": "x\\y"}, "target": "\ud83d\ude00"})",
      R"([{"key": "k"}])",
      R"("key")",
      R"({})",
      R"({"key": "k", "inputs": {"v": 1, "v": "2 m", "v": [3]}})",
      R"({"key": "k", "inputs": {"m": [[1, 2], [3, 4]], "e": [["A", "B", 1], ["B", "C"]]}, "target": "t"})",
  };
  // The unedited seeds come first, and all of them must parse, so a fault in a seed is not
  // mistaken for an effect of the mutations.
  for (const std::string& text : seeds) {
    JsonParseResult parsed = json_parse(text);
    ASSERT_TRUE(parsed.ok()) << text;
    auto read = read_compute_request(text);
    ASSERT_TRUE(read.ok()) << text;
    EXPECT_EQ(described(*read), described(compute_request(*parsed))) << text;
  }
  // Mostly punctuation and the three member names, so an edit tends to change the structure or
  // repeat a member instead of merely altering a value.
  const std::string fragments[] = {"[", "]", "{", "}", "\"", ",", ":", "null", "1", "\"key\"", "\"inputs\"",
                                   "\"target\"", "\\u0041", " ", "[[", "{\"a\":"};
  // The seed is fixed, so a failure turns up again on the next run.
  std::mt19937 rng(20261214);
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text = seeds[rng() % std::size(seeds)];
    for (int e = 1 + static_cast<int>(rng() % 3); e > 0; --e) {
      // The position may be the very end of the text, where an insertion is valid but there is
      // nothing to erase.
      const std::size_t at = rng() % (text.size() + 1);
      if (rng() % 2) {
        text.insert(at, fragments[rng() % std::size(fragments)]);
      } else if (at < text.size()) {
        text.erase(at, 1 + rng() % 4);
      }
    }
    JsonParseResult parsed = json_parse(text);
    auto read = read_compute_request(text);
    // Both readers must accept and refuse the same texts. For a refusal the error text must match
    // as well, which ties the direct reader to the parser's own checks.
    ASSERT_EQ(read.ok(), parsed.ok()) << text;
    if (!parsed.ok()) {
      EXPECT_EQ(read.error().text(), parsed.error().text()) << text;
      continue;
    }
    // Stops at the first difference, since thousands of further cases would likely repeat it.
    ASSERT_EQ(described(*read), described(compute_request(*parsed))) << text;
    ++compared;
  }
  EXPECT_GT(compared, 2000);  // the mutations keep enough documents valid
}

// Random and mutated requests: every one must give a document with a known
// outcome code, a message unless solved, and a JSON text that reads back.
TEST_F(Engine, FuzzedRequestsAlwaysGiveADocument) {
  // Between them the seeds reach the hook, the expression procedure, the pair form of inputs, and
  // values of the wrong shape.
  const std::vector<std::string> seeds = {
      R"({"key": "fixture_motion", "inputs": {"v": "3 m/s", "x": 2, "T": "20 degC", "n": "12"}})",
      R"({"key": "fixture_motion", "inputs": {"v": 1, "x": "1/4", "values": "[1, 2, 3]", "network": "A-B 4; B-C 2"}})",
      R"({"key": "fixture_product", "inputs": {"x": 2, "y": "3 m", "connection": "delta"}})",
      R"({"key": "K", "inputs": [["a", 1], ["b", "2 e3"]], "target": "c"})",
      R"({"key": "fixture_motion", "inputs": {"v": [[1, 2], {"a": null}], "network": [["A", "B", 1]]}})",
  };
  // Chosen to hit the number, unit, vector and edge readers as well as the JSON syntax: numbers
  // out of range, a zero denominator, a minus sign outside ASCII, a null character.
  const std::vector<std::string> fragments = {"nan",
                                              "1e999",
                                              "-",
                                              "\xE2\x88\x92",
                                              "[",
                                              "]",
                                              "{",
                                              "}",
                                              "\"",
                                              ",",
                                              ":",
                                              "null",
                                              "true",
                                              "1/0",
                                              "degC",
                                              "\\u0000",
                                              "[[[[",
                                              "A-B-C",
                                              "\xC3\xA9",
                                              " ",
                                              "0",
                                              "e",
                                              "9223372036854775808",
                                              "\"v\"",
                                              "\"network\""};
  std::mt19937 rng(20261213);
  int documents = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string request = seeds[rng() % seeds.size()];
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      std::size_t at = rng() % (request.size() + 1);
      // Four kinds of edit: insert a fragment, erase up to 3 characters, overwrite one with any
      // ASCII code including control characters, or insert a digit once or 5000 times to make very
      // long numbers.
      switch (rng() % 4) {
        case 0:
          request.insert(at, fragments[rng() % fragments.size()]);
          break;
        case 1:
          if (at < request.size()) request.erase(at, 1 + rng() % 3);
          break;
        case 2:
          if (at < request.size()) request[at] = static_cast<char>(rng() % 128);
          break;
        default:
          request.insert(at, std::string(rng() % 2 ? 5000 : 1, static_cast<char>('0' + rng() % 10)));
          break;
      }
    }
    // Takes turns between the hook's three kinds of result, so that requests which survive the
    // edits go through each of the answers.
    fake.next = i % 3 == 0   ? NativeResult(computed(R"({"F": 1.5, "u": [1, 2]})", 0.0))
                : i % 3 == 1 ? NativeResult(NativeInvalid{"nope"})
                             : NativeResult(NativeDeclined{});
    Answer a = solve_request_text(hooked(), request);
    static const std::vector<std::string> codes = {"SOLVED", "NEEDS_INPUT", "INVALID_INPUT", "INTERNAL_ERROR",
                                                   "UNRECOGNIZED_FORMAT"};
    ASSERT_NE(std::find(codes.begin(), codes.end(), a.outcome), codes.end()) << request;
    // Every outcome other than SOLVED must explain itself.
    if (a.outcome != "SOLVED") {
      ASSERT_FALSE(a.message.empty()) << request;
    }
    // Parsing the answer again catches a text copied from the damaged request into the document
    // without proper escapes.
    auto reread = json_parse(answer_text(a));
    ASSERT_TRUE(reread.ok()) << request;
    ++documents;
  }
  // The assertions above leave the test on failure, so reaching the full count means that every
  // round gave a document.
  EXPECT_EQ(documents, 3000);

  // Deep nesting and a huge text.
  std::string deep =
      R"({"key": "fixture_motion", "inputs": {"values": )" + std::string(400, '[') + std::string(400, ']') + "}}";
  // INVALID_INPUT and not a format error: 400 nested lists still parse, and the refusal comes from
  // reading them as a vector.
  EXPECT_EQ(solve_request_text(hooked(), deep).outcome, "INVALID_INPUT");
  // The largest text a request may hold, then one byte more.
  std::string huge = R"({"key": "fixture_motion", "inputs": {"network": ")" + std::string(1 << 20, 'A') + R"("}})";
  // Cuts the text to exactly the limit. The run of A begins at offset 49, so erasing from 50
  // leaves the JSON around it whole. The text must start out longer than the limit, or the
  // unsigned difference would wrap round and erase everything after offset 50.
  huge.erase(50, huge.size() - kMaxRequestBytes);
  // At the limit the request is still parsed, and it is the network text, which holds no edge,
  // that is refused.
  EXPECT_EQ(solve_request_text(hooked(), huge).outcome, "INVALID_INPUT");
  huge.insert(50, "A");
  // One byte more is still valid JSON, so this refusal comes from the size alone.
  EXPECT_EQ(solve_request_text(hooked(), huge).outcome, "UNRECOGNIZED_FORMAT");
}

}  // namespace
}  // namespace qv
