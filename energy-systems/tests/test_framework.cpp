// The native procedure framework: the procedure table against the built-in
// model data, the dispatcher's arguments and defaults, the check wrapper with
// small fake bodies, the shared checks and output finishing, the linear
// solver, bus names, bisection, per-thread constants and the native model.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <latch>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "procedure_test_support.h"
#include "framework/lib.h"
#include "framework/model_data.h"
#include "framework/procedure_support.h"
#include "framework/dispatch.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"
#include "runtime/pyfmt.h"

namespace {

using energy::ProcedureEntry;
using qv::CoercedInputs;
using qv::CoercedValue;
using qv::ErrorKind;
using qv::NativeResult;
using qv::PyError;
using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;
// These short names let the case tables below be written with braces. Each takes its elements by
// value and moves them into the runtime's constructor, so a table row needs no named temporaries.
PyValue list(std::vector<PyValue> items) { return qv::new_list(std::move(items)); }
PyValue tuple(std::vector<PyValue> items) { return qv::new_tuple(std::move(items)); }
PyValue dict(std::vector<qv::ValuePair> pairs) { return qv::new_dict(std::move(pairs)); }

// Sets QV_DEBUG for the life of the guard (or clears it) and restores the
// previous state.
class DebugSwitch {
 public:
  // The old text is copied into a std::string before the environment changes, because setenv and
  // unsetenv may invalidate the pointer that getenv returned.
  explicit DebugSwitch(bool on) {
    if (const char* old = std::getenv("QV_DEBUG")) previous_ = old;
    if (on)
      setenv("QV_DEBUG", "", 1);
    else
      unsetenv("QV_DEBUG");
  }
  // Running in the destructor restores the variable even when a test leaves its scope early. The
  // environment belongs to the whole process, so no other thread should read or change it while a
  // guard lives.
  ~DebugSwitch() {
    if (previous_)
      setenv("QV_DEBUG", previous_->c_str(), 1);
    else
      unsetenv("QV_DEBUG");
  }

 private:
  // Holds no value when the variable was absent, so the destructor can tell "remove it" from "set
  // it back to its old text".
  std::optional<std::string> previous_;
};

// ---------------------------------------------------------------------------
// The table

TEST(ProcedureTable, MatchesTheBuiltInModelData) {
  // A load of its own, so that the first use of the process-wide model is
  // the one of the NativeModel tests.
  const qv::NativeModel loaded = energy::load_native_model(energy::model_data_text());
  // This refers into `loaded`, which therefore has to stay alive for the whole test.
  const qv::ModelData& data = loaded.data;
  const auto table = energy::procedure_table();
  ASSERT_EQ(table.size(), 79u);
  ASSERT_EQ(data.procedures.size(), 79u);
  // The comparison is strict, so it checks two rules at once: the keys ascend, and no key occurs
  // twice. Starting at 1 keeps table[k - 1] in range.
  for (std::size_t k = 1; k < table.size(); ++k) EXPECT_LT(table[k - 1].key, table[k].key) << table[k].key;
  for (const qv::ProcedureRecord& record : data.procedures) {
    const ProcedureEntry* entry = energy::find_procedure(record.key);
    // ASSERT rather than EXPECT, since the next line would go through a null pointer.
    ASSERT_NE(entry, nullptr) << record.key;
    const auto inputs = entry->inputs();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(inputs.size(), record.inputs.size()) << record.key;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
      // Symbols are compared position by position and not as a set, because a body with positional
      // arguments receives its values in the order of the row.
      EXPECT_EQ(inputs[k].symbol, record.inputs[k].symbol) << record.key;
      EXPECT_EQ(inputs[k].required(), record.inputs[k].required) << record.key << " " << inputs[k].symbol;
    }
    // A registered body takes what its row hands it.
    if (entry->body) {
      // In the keyword style all inputs travel in a single dict, so the body takes one argument
      // however many inputs the row declares. Otherwise it takes one argument per declared input,
      // absent optional ones included.
      const std::size_t expected = entry->style == energy::ArgumentStyle::KeywordDict ? 1 : inputs.size();
      EXPECT_EQ(entry->body.arity, expected) << record.key;
    }
  }
}

TEST(ProcedureTable, DeclinesKeysNotInTheTable) {
  // The lookup is exact: another letter case or a trailing blank makes a different key, which is
  // declined rather than matched to its neighbour.
  for (const char* key : {"energy_made_up_power", "ENERGY_WIND_POWER", "", "energy_wind_power "}) {
    // The result starts as "computed", so the check passes only if call_native has really
    // overwritten it with "declined".
    NativeResult result = qv::NativeComputed{};
    energy::call_native(result, key, {});
    EXPECT_TRUE(std::holds_alternative<qv::NativeDeclined>(result)) << "'" << key << "'";
  }
}

// ---------------------------------------------------------------------------
// Arguments and defaults

std::string arguments_of(std::string_view key, const CoercedInputs& inputs) {
  // Builds the argument list without running any body and gives its Python repr. The repr keeps
  // types visible (1 against 1.0, None, quoted texts), and an unknown key gives a different text
  // from a request that cannot be filled.
  const ProcedureEntry* entry = energy::find_procedure(key);
  if (!entry) return "no such key";
  auto args = energy::procedure_arguments(*entry, inputs);
  if (!args) return "declined";
  return qv::py_repr(qv::new_list(std::vector<PyValue>(args->begin(), args->end())));
}

TEST(Dispatcher, SuppliesDefaultsOfAbsentOptionalInputs) {
  const auto num = CoercedValue::from_float;
  struct Case {
    const char* name;
    std::string_view key;
    CoercedInputs inputs;
    const char* expected;
  };
  // Every declared input keeps its position, so an absent one is filled rather than skipped. The
  // line parameters get five given values, and four defaults follow: None, 1, None, None. The 1
  // has no ".0" because that default is an int, while 1/7 arrives as the nearest double. A keyword
  // row differs: absent inputs are left out of its dict, so no inputs at all give one empty dict.
  const Case cases[] = {
      {"alpha is 1/7",
       "energy_wind_shear_power_law",
       {{"v1", num(5)}, {"h1", num(10)}, {"h2", num(80)}},
       "[5.0, 10.0, 80.0, 0.14285714285714285]"},
      {"alpha given",
       "energy_wind_shear_power_law",
       {{"v1", num(5)}, {"h1", num(10)}, {"h2", num(80)}, {"alpha", num(0.2)}},
       "[5.0, 10.0, 80.0, 0.2]"},
      {"n_bundle int, the rest None",
       "energy_line_parameters",
       {{"D_ab", num(1)}, {"D_bc", num(2)}, {"D_ca", num(3)}, {"r", num(0.01)}, {"f", num(50)}},
       "[1.0, 2.0, 3.0, 0.01, 50.0, None, 1, None, None]"},
      {"desoto EgRef and dEgdT",
       "energy_desoto_parameters",
       {{"G", num(1)},
        {"T_cell", num(2)},
        {"alpha_sc", num(3)},
        {"a_ref", num(4)},
        {"IL_ref", num(5)},
        {"I0_ref", num(6)},
        {"Rsh_ref", num(7)},
        {"Rs", num(8)}},
       "[1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 1.121, -0.0002677]"},
      {"module dEgdT",
       "energy_pv_module_at_conditions",
       {{"G", num(1)},
        {"T_cell", num(2)},
        {"alpha_sc", num(3)},
        {"a_ref", num(4)},
        {"IL_ref", num(5)},
        {"I0_ref", num(6)},
        {"Rsh_ref", num(7)},
        {"Rs", num(8)},
        {"EgRef", num(1.5)}},
       "[1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 1.5, -0.0002677]"},
      {"method and solar constant",
       "energy_extraterrestrial_irradiance",
       {{"n", CoercedValue::from_int(172)}},
       "[172, 'spencer', 1366.1]"},
      {"keyword dict, nothing given", "energy_pvwatts_losses", {}, "[{}]"},
      {"keyword dict, only age", "energy_pvwatts_losses", {{"age", num(1)}}, "[{'age': 1.0}]"},
      {"required input missing",
       "energy_peukert",
       {{"currents", CoercedValue::from_vector({1, 2})}, {"I", num(3)}},
       "declined"},
      {"symbols of other keys are not passed",
       "energy_clear_sky_haurwitz",
       {{"zenith", num(30)}, {"x", num(1)}},
       "[30.0]"},
  };
  for (const Case& c : cases) EXPECT_EQ(arguments_of(c.key, c.inputs), c.expected) << c.name;
}

TEST(Dispatcher, DeclinesARowWithoutABodyAndAMissingRequiredInput) {
  NativeResult result = qv::NativeComputed{};
  // The same request that the table above shows as declined by the argument builder, here sent
  // through the entry point that takes a key.
  energy::call_native(result, "energy_peukert",
                      {{"currents", CoercedValue::from_vector({1, 2})}, {"I", CoercedValue::from_float(3)}});
  EXPECT_TRUE(std::holds_alternative<qv::NativeDeclined>(result));
}

// ---------------------------------------------------------------------------
// The check wrapper, with fake bodies

// {"sum": x + y, "label": "ok"}, finished; deterministic.
PyResult fake_sum(PyValue x, PyValue y) {
  // QV_TRY returns an error of py_add to the caller at once. In the case below x is 1 and y takes
  // its default 2.0, hence the 3.0.
  QV_TRY(PyValue sum, qv::py_add(x, y));
  return energy::finish_outputs(dict({{s("sum"), std::move(sum)}, {s("label"), s("ok")}}));
}

// Counts its runs on this thread, so the second run of one request differs.
thread_local int runs = 0;

// For x = 1 the first run gives 1.0 and the second 2.0. The relative difference is 1 / 2 = 0.5,
// the residual the case expects.
PyResult fake_drifting(PyValue x) { return dict({{s("y"), f(x.float_value() + runs++)}}); }
// The runs differ by 2e-16 / 3e-16 = 2/3 in relative terms, yet the wrapper reports 0 because both
// floats are below 1e-15.
PyResult fake_tiny(PyValue) { return dict({{s("y"), f(runs++ % 2 == 0 ? 1e-16 : 3e-16)}}); }
// The same magnitudes as in fake_tiny, but as complex values. The allowance for tiny floats does
// not reach them, so the residual stays at 2/3.
PyResult fake_tiny_complex(PyValue) {
  return dict({{s("z"), runs++ % 2 == 0 ? PyValue::from_complex(1e-16, 0) : PyValue::from_complex(3e-16, 0)}});
}
// A Value error is the one kind whose message goes back to the caller as an invalid request. The
// ZeroDivision and Type errors below make the wrapper decline, and their text appears only in the
// trace.
PyResult fake_value_error(PyValue) { return PyError::value("the line impedance must not be zero"); }
PyResult fake_zero_division(PyValue) { return PyError::zero_division(); }
// The quotes and the backslash are there to show that the trace escapes them.
PyResult fake_type_error(PyValue) { return PyError::type("say \"hi\" \\ there"); }
// A result that is no dict is declined without a trace line, unlike an error the body returns.
PyResult fake_not_a_dict(PyValue) { return f(1.0); }
// The first run succeeds and the second gives Unsupported. The wrapper keeps the first outputs and
// reports a NaN residual, since the comparison could not be made.
PyResult fake_second_run_unsupported(PyValue) {
  if (runs++ % 2 == 1) return PyError::unsupported("work limit");
  return dict({{s("y"), f(1.0)}});
}
// When the second run ends in a Value error, the residual is infinite rather than NaN: the two
// runs disagree about whether the request is valid.
PyResult fake_second_run_value_error(PyValue) {
  if (runs++ % 2 == 1) return PyError::value("no");
  return dict({{s("y"), f(1.0)}});
}
// Both runs succeed with equal values but under different keys, which counts as an infinite
// difference.
PyResult fake_second_run_new_key(PyValue) {
  if (runs++ % 2 == 1) return dict({{s("z"), f(1.0)}});
  return dict({{s("y"), f(1.0)}});
}
// The refusal names "big", the infinite output, and not the NaN beside it.
PyResult fake_infinite_and_nan(PyValue) { return dict({{s("big"), f(kInf)}, {s("bad"), f(kNaN)}}); }
// The list mixes an int, a text and a bool, so the refusal is also tried beside an output that is
// not a plain number.
PyResult fake_infinite(PyValue) {
  return dict({{s("big"), f(kInf)}, {s("x"), list({i(1), s("a"), PyValue::from_bool(true)})}});
}
// The number of inputs it was given, and the value of "b".
PyResult fake_keywords(PyValue inputs) {
  // The count shows whether absent inputs were left out of the dict. With only "b" given out of
  // "a" and "b" it must be 1.
  QV_TRY(PyValue count, qv::py_len(inputs));
  QV_TRY(PyValue b, qv::get_item(inputs, s("b")));
  return dict({{s("count"), std::move(count)}, {s("b"), std::move(b)}});
}

// The keys of its inputs dict in the order it holds them, as one text.
PyResult fake_key_order(PyValue inputs) {
  std::string order;
  // Walks the stored items directly, so the text shows the order in which the dispatcher inserted
  // them. No lookup by key could reveal that.
  for (const auto& [key, value] : inputs.dict_cell().items) order += qv::py_str(key);
  return dict({{s("order"), qv::new_str(order)}});
}

// Each case carries a ProcedureEntry built on the spot. It is handed straight to
// dispatch_procedure, so the fakes need no row in the real table.
struct WrapperCase {
  const char* name;
  ProcedureEntry entry;
  CoercedInputs inputs;
  std::string expected;  // the NativeResult as described by `described`
  std::string trace;     // standard error with QV_DEBUG set
};

// Flattens a result into one line so that a case can compare it as a text. Outputs are written as
// JSON in their stored order, which keeps 1.0 apart from 1 and shows a complex value as its "re"
// and "im" parts. The last std::get throws if the variant holds none of the three outcomes handled
// here.
std::string described(const NativeResult& result) {
  if (std::holds_alternative<qv::NativeDeclined>(result)) return "declined";
  if (const auto* invalid = std::get_if<qv::NativeInvalid>(&result)) return "invalid: " + invalid->message;
  const auto& computed = std::get<qv::NativeComputed>(result);
  std::string text = "computed";
  for (const qv::OutputValue& out : computed.outputs) text += " " + out.symbol + "=" + qv::json_write(out.value);
  return text + " residual " + energy::residual_text(computed.residual);
}

TEST(CheckWrapper, OutcomesAndTraces) {
  using energy::body_of;
  using energy::opt_float;
  using energy::req;
  const auto num = CoercedValue::from_float;
  // In the computed cases the outputs come from the first run, and the second run only supplies
  // the residual. That is why the drifting body shows y=1.0 and never 2.0. A residual of 0.5 or
  // more, infinite or NaN adds a "check failed" line to the trace but does not withdraw the
  // outputs.
  const WrapperCase cases[] = {
      {"reproducible outputs",
       {"fake", {req("x"), opt_float("y", 2.0)}, body_of<fake_sum>()},
       {{"x", num(1)}},
       "computed sum=3.0 label=\"ok\" residual 0",
       ""},
      {"Value error",
       {"fake", {req("x")}, body_of<fake_value_error>()},
       {{"x", num(1)}},
       "invalid: the line impedance must not be zero",
       ""},
      {"ZeroDivision",
       {"fake", {req("x")}, body_of<fake_zero_division>()},
       {{"x", num(1)}},
       "declined",
       "internal error: ZeroDivision\n"},
      {"Type error with quotes",
       {"fake", {req("x")}, body_of<fake_type_error>()},
       {{"x", num(1)}},
       "declined",
       "internal error: Type(\"say \\\"hi\\\" \\\\ there\")\n"},
      {"not a dict", {"fake", {req("x")}, body_of<fake_not_a_dict>()}, {{"x", num(1)}}, "declined", ""},
      {"second run differs",
       {"fake", {req("x")}, body_of<fake_drifting>()},
       {{"x", num(1)}},
       "computed y=1.0 residual 0.5",
       "check failed: residual 0.5\n"},
      {"both below 1e-15",
       {"fake", {req("x")}, body_of<fake_tiny>()},
       {{"x", num(1)}},
       "computed y=1e-16 residual 0",
       ""},
      {"complex below 1e-15 keeps its difference",
       {"fake", {req("x")}, body_of<fake_tiny_complex>()},
       {{"x", num(1)}},
       "computed z={\"re\":1e-16,\"im\":0.0} residual 0.6666666666666666",
       "check failed: residual 0.6666666666666666\n"},
      {"second run Unsupported",
       {"fake", {req("x")}, body_of<fake_second_run_unsupported>()},
       {{"x", num(1)}},
       "computed y=1.0 residual NaN",
       "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n"},
      {"second run Value error",
       {"fake", {req("x")}, body_of<fake_second_run_value_error>()},
       {{"x", num(1)}},
       "computed y=1.0 residual inf",
       "check failed: residual inf\n"},
      {"second run has a new output",
       {"fake", {req("x")}, body_of<fake_second_run_new_key>()},
       {{"x", num(1)}},
       "computed y=1.0 residual inf",
       "check failed: residual inf\n"},
      // An output beyond the range of numbers refuses the request before
      // any check runs.
      {"an infinite output beside a NaN is refused",
       {"fake", {req("x")}, body_of<fake_infinite_and_nan>()},
       {{"x", num(1)}},
       "invalid: with these inputs, big comes out larger than the largest number this program can represent (about 1e308)",
       ""},
      {"an infinite output beside others is refused",
       {"fake", {req("x")}, body_of<fake_infinite>()},
       {{"x", num(1)}},
       "invalid: with these inputs, big comes out larger than the largest number this program can represent (about 1e308)",
       ""},
      {"keyword dict holds the given inputs",
       {"fake",
        {energy::opt_omitted("a"), energy::opt_omitted("b")},
        body_of<fake_keywords>(),
        energy::ArgumentStyle::KeywordDict},
       {{"b", num(2)}},
       "computed count=1 b=2.0 residual 0",
       ""},
      {"keyword dict in the declared order on both runs",
       {"fake",
        {energy::opt_omitted("k"), energy::opt_omitted("j"), energy::opt_omitted("i"), energy::opt_omitted("h"),
         energy::opt_omitted("g"), energy::opt_omitted("f"), energy::opt_omitted("e"), energy::opt_omitted("d"),
         energy::opt_omitted("c"), energy::opt_omitted("b"), energy::opt_omitted("a")},
        body_of<fake_key_order>(),
        energy::ArgumentStyle::KeywordDict},
       {{"a", num(1)}, {"b", num(1)}, {"c", num(1)}, {"d", num(1)}, {"e", num(1)}, {"f", num(1)},
        {"g", num(1)}, {"h", num(1)}, {"i", num(1)}, {"j", num(1)}, {"k", num(1)}, {"extra", num(1)}},
       "computed order=\"kjihgfedcba\" residual 0",
       ""},
  };
  // Every case runs in both modes against the same expected outcome, so switching the trace on may
  // change standard error and nothing else.
  for (bool debug : {false, true}) {
    DebugSwitch debug_switch(debug);
    for (const WrapperCase& c : cases) {
      // Several fakes choose their answer by whether `runs` is odd. Without the reset a case could
      // begin on its second answer: fake_second_run_value_error would then fail at once and give
      // "invalid" instead of "computed". The counter belongs to one thread, so this also relies on
      // the dispatcher running bodies on the calling thread.
      runs = 0;
      NativeResult result;
      // The capture encloses only the dispatch. It must be ended before the next one starts,
      // because googletest allows a single capture of standard error at a time.
      testing::internal::CaptureStderr();
      energy::dispatch_procedure(result, c.entry, c.inputs);
      const std::string trace = testing::internal::GetCapturedStderr();
      EXPECT_EQ(described(result), c.expected) << c.name;
      // Without QV_DEBUG standard error must stay empty even for the failing cases.
      EXPECT_EQ(trace, debug ? c.trace : "") << c.name << (debug ? " with QV_DEBUG" : " without QV_DEBUG");
    }
  }
}

TEST(CheckWrapper, RelativeDifference) {
  struct Case {
    const char* name;
    PyValue a, b;
    double expected;
  };
  // For numbers the result is the distance divided by the larger modulus: 2 against 2.5 gives 0.5
  // / 2.5 = 0.2. The allowance for floats under 1e-15 is not applied here, so 1e-16 against 3e-16
  // gives 2/3. Lists and tuples are compared element by element, and unequal lengths give
  // infinity. Infinity also stands for "cannot be compared", which is why None against None, or a
  // dict against itself, is not 0.
  const Case cases[] = {
      {"equal floats", f(2.5), f(2.5), 0.0},
      {"tiny floats", f(1e-16), f(3e-16), 2.0 / 3.0},
      {"int against float", i(2), f(2.5), 0.2},
      {"texts that differ", s("lagging"), s("leading"), kInf},
      {"equal bools", PyValue::from_bool(true), PyValue::from_bool(true), 0.0},
      {"NaN against NaN", f(kNaN), f(kNaN), kInf},
      {"two zeros", f(0.0), f(0.0), 0.0},
      {"below the smallest scale", f(1e-301), f(2e-301), kInf},
      {"list against equal tuple", list({f(1), f(2)}), tuple({f(1), f(2)}), 0.0},
      {"list one longer", list({f(1)}), list({f(1), f(2)}), kInf},
      {"two empty lists", list({}), list({}), 0.0},
      {"list against a number", list({f(1)}), f(1), kInf},
      {"None against None", PyValue::none(), PyValue::none(), kInf},
      {"dict against itself", dict({}), dict({}), kInf},
  };
  for (const Case& c : cases) {
    PyResult r = energy::relative_difference(c.a, c.b);
    // Stops before the result is dereferenced, which needs a value rather than an error.
    ASSERT_TRUE(r.ok()) << c.name;
    EXPECT_EQ(r->float_value(), c.expected) << c.name;
  }
  // Two equal infinities give NaN, which the check's maximum ignores.
  EXPECT_TRUE(std::isnan(energy::relative_difference(f(kInf), f(kInf))->float_value()));
}

// The next of a reproducible sequence of 64-bit patterns (xorshift).
std::uint64_t xorshift(std::uint64_t& state) {
  // The state must not start at zero: shifts and exclusive-ors of zero stay zero, and every later
  // number would be zero too.
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

// Two floats are compared in doubles; the same numbers as complex values
// take the runtime's road (complex difference, modulus, maximum, division)
// and must give the same bits.
TEST(CheckWrapper, RelativeDifferenceOfFloatsEqualsTheComplexRoad) {
  // These sit where the two roads could part: both zeros, values on either side of 1e-300, the
  // smallest subnormal, the largest double, infinities, NaN, and two neighbouring doubles near 3.
  const double specials[] = {0.0, -0.0, 1e-301, 1e-300, 2e-300, 5e-324, 1.0, -1.0, 1e308, -1e308, 1.7976931348623157e308,
                             kInf, -kInf, kNaN, 3.0, 3.0000000000000004, 1e-16, 2.5};
  std::vector<std::pair<double, double>> pairs;
  // Pairs every value with every value, itself included and in both orders: 18 times 18, or 324
  // pairs.
  for (double a : specials)
    for (double b : specials) pairs.emplace_back(a, b);
  // A fixed seed that is not zero, so a failing pair turns up again on the next run.
  std::uint64_t state = 0x2545F4914F6CDD1Du;
  auto next = [&state] { return xorshift(state); };
  for (int n = 0; n < 20000; ++n) {
    // Shifting right by 11 leaves 53 bits, which a double holds exactly. The exponent added by
    // ldexp runs from -150 to 49.
    const double a = std::ldexp(static_cast<double>(next() >> 11), static_cast<int>(next() % 200) - 150);
    // The factor exceeds 1 by at most 999 / 2^60, about 8.7e-16, so `nearby` equals `a` or lies a
    // few last places away. This tries the differences where rounding matters most.
    const double nearby = a * (1 + std::ldexp(static_cast<double>(next() % 1000), -60));
    // On odd rounds only the first value is negated, which gives pairs of nearly equal size and
    // opposite sign.
    pairs.emplace_back(n % 2 ? -a : a, nearby);
    pairs.emplace_back(a, std::ldexp(static_cast<double>(next() >> 11), static_cast<int>(next() % 200) - 150));
  }
  for (const auto& [a, b] : pairs) {
    const PyResult fast = energy::relative_difference(f(a), f(b));
    // An imaginary part of zero keeps the numbers the same while the complex type selects the
    // general road.
    const PyResult general =
        energy::relative_difference(PyValue::from_complex(a, 0.0), PyValue::from_complex(b, 0.0));
    ASSERT_TRUE(fast.ok() && general.ok()) << a << " " << b;
    const double x = fast->float_value();
    const double y = general->float_value();
    // NaN has many bit patterns, so here both results need only be NaN. Elsewhere the bits are
    // compared, because == would not tell 0.0 from -0.0.
    if (std::isnan(y)) {
      EXPECT_TRUE(std::isnan(x)) << a << " " << b;
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)) << a << " " << b;
    }
  }
}

TEST(CheckWrapper, ResidualText) {
  // Residuals are written in plain decimals with no exponent, however small or large, and a whole
  // number has no ".0". Outputs differ, as they are written as JSON: a residual of 2.0 reads "2",
  // an output of 1.0 reads "1.0".
  const std::pair<double, const char*> cases[] = {
      {0.0, "0"},
      {0.5, "0.5"},
      {1e-10, "0.0000000001"},
      {123.25, "123.25"},
      {1e20, "100000000000000000000"},
      {kInf, "inf"},
      {kNaN, "NaN"},
      {2.0, "2"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(energy::residual_text(x), text) << text;
}

// ---------------------------------------------------------------------------
// Checks and output finishing

TEST(ProcedureSupport, Checks) {
  const char* label = "the line voltage and line current";
  const std::string positive = std::string("error Value(\"") + label + " must be a positive number\")";
  struct Case {
    const char* name;
    PyResult result;
    std::string expected;
  };
  // The kind of error matters as much as its text, since the wrapper turns a Value error into a
  // message for the caller but declines on a Type error. True counts as a positive number, yet
  // check_finite refuses it. Both ends of the temperature range, 150 and 400, are allowed. Most
  // checks give None on success, while check_finite gives the number back as a float.
  const Case cases[] = {
      {"positive: a zero", energy::check_positive(label, list({i(400), i(0)})), positive},
      {"positive: True counts", energy::check_positive(label, list({i(400), PyValue::from_bool(true)})), "None"},
      {"positive: a str is no number", energy::check_positive(label, list({i(400), s("5")})), positive},
      {"positive: NaN", energy::check_positive(label, list({f(kNaN)})), positive},
      {"positive: not iterable", energy::check_positive(label, i(3)), "error Type(\"object is not iterable\")"},
      {"nonnegative: zeros", energy::check_nonnegative("x", tuple({i(0), f(0.0)})), "None"},
      {"nonnegative: a tiny negative", energy::check_nonnegative("x", list({f(-1e-300)})),
       "error Value(\"x must be zero or positive\")"},
      {"finite: a bool", energy::check_finite("x", PyValue::from_bool(true)),
       "error Value(\"x must be a finite number\")"},
      {"finite: an int", energy::check_finite("x", i(3)), "3.0"},
      {"temperature: 150", energy::check_temperature_range("cell temperature", i(150)), "None"},
      {"temperature: 400.0", energy::check_temperature_range("cell temperature", f(400.0)), "None"},
      {"temperature: below", energy::check_temperature_range("cell temperature", f(149.999)),
       "error Value(\"the cell temperature must lie between 150 K and 400 K\")"},
      {"temperature: above", energy::check_temperature_range("cell temperature", f(400.0001)),
       "error Value(\"the cell temperature must lie between 150 K and 400 K\")"},
      {"require: false", energy::require(PyValue::from_bool(false), s("no root")), "error Value(\"no root\")"},
      {"require: true", energy::require(i(1), s("no root")), "None"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.result), c.expected) << c.name;
}

TEST(ProcedureSupport, OutputFinishingAndConveniences) {
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  // In doubles this sum is 0.30000000000000004. Rounding to 12 significant digits brings it back
  // to 0.3.
  const PyResult sum = qv::py_add(f(0.1), f(0.2));
  // The limit is 12 significant digits, not 12 decimals, so 123456789.123456789 keeps three
  // decimals. Ints and bools keep their type, a tuple comes back as a list, and -0.0 loses its
  // sign. ceil_tolerant ignores a tiny excess over a whole number (3.0000000001 gives 3, 3.00001
  // gives 4), but 0.0000000001 still gives 1 and not 0. The temperature and angle helpers do not
  // round: 300 K gives 26.850000000000023.
  const Case cases[] = {
      {"0.1 + 0.2", energy::normalise_output(*sum), "0.3"},
      {"12 digits", energy::normalise_output(f(123456789.123456789)), "123456789.123"},
      {"2/3", energy::normalise_output(f(2.0 / 3.0)), "0.666666666667"},
      {"-0.0", energy::normalise_output(f(-0.0)), "0.0"},
      {"an int", energy::normalise_output(i(7)), "7"},
      {"a bool", energy::normalise_output(PyValue::from_bool(true)), "True"},
      {"a tuple", energy::normalise_output(tuple({f(1.0000000000001), i(2)})), "[1.0, 2]"},
      {"infinity", energy::normalise_output(f(kInf)), "inf"},
      {"complex part by part", energy::normalise_output(PyValue::from_complex(2.0 / 3.0, -0.0)), "(0.666666666667+0j)"},
      {"a dict", energy::normalise_output(dict({})), "error Type(\"a number is required\")"},
      {"order kept", energy::finish_outputs(dict({{s("Vs"), f(1.0 / 3)}, {s("delta_deg"), i(2)}, {s("I"), f(-0.0)}})),
       "{'Vs': 0.333333333333, 'delta_deg': 2, 'I': 0.0}"},
      {"ceil 3.0000000001", energy::ceil_tolerant(f(3.0000000001)), "3"},
      {"ceil 3.00001", energy::ceil_tolerant(f(3.00001)), "4"},
      {"ceil 0.0000000001", energy::ceil_tolerant(f(0.0000000001)), "1"},
      {"ceil 1.0000000001", energy::ceil_tolerant(f(1.0000000001)), "1"},
      {"ceil int 2", energy::ceil_tolerant(i(2)), "2"},
      {"kelvin 300", energy::kelvin_to_celsius(i(300)), "26.850000000000023"},
      {"cosd 90", energy::cosd(i(90)), "6.123233995736766e-17"},
      {"sind 30", energy::sind(f(30.0)), "0.49999999999999994"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.result), c.expected) << c.name;
}

// normalise_output rounds a float without writing its text; it must give
// what float(format(x, ".12g")) + 0.0 gives, for the values whose shortest
// digits number 12 or fewer, exactly 13 (a possible tie) and more, at every
// scale, subnormals and the ends of the range included.
TEST(ProcedureSupport, OutputRoundingEqualsTheTextRoad) {
  // The slow reference: write 12 significant digits, then read the text back. Adding 0.0 turns a
  // -0.0 into 0.0 and leaves other values alone.
  auto by_text = [](double x) {
    const std::string text = qv::py_format(PyValue::from_float(x), ".12g").value();
    return qv::float_builtin(qv::new_str(text))->float_value() + 0.0;
  };
  // Chosen by hand for ties and carries. For example, 1234567890125.0 has 13 digits and ends in 5,
  // exactly halfway between two 12-digit numbers, and 9.999999999995 is a run of nines where
  // rounding up carries through every digit.
  std::vector<double> values = {0.5,          1.0 / 3,  2.0 / 3,   123456789012.5, 1234567890125.0, 0.1234567890125,
                                9.999999999995, 9.9999999999995e300, 99999999999.95, 1.7976931348623157e308,
                                4.9406564584124654e-324, 2.2250738585072014e-308, 1e22, 1e23, 1e-22, 1e-23, 5e-324};
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  auto next = [&state] { return xorshift(state); };
  for (int n = 0; n < 200000; ++n) {
    const std::uint64_t bits = next();
    double x = 0.0;
    // Reads the 64 random bits as a double, which spreads the samples over all exponents and both
    // signs. Copying the bytes avoids the undefined behaviour of a pointer cast.
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x) && x != 0.0) values.push_back(x);
    // Twelve- and thirteen-digit decimals, ties among them, at a random scale.
    const double scale = std::pow(10.0, static_cast<int>(next() % 600) - 300);
    values.push_back(static_cast<double>(next() % 1000000000000u) * scale);
    values.push_back((static_cast<double>(next() % 100000000000u) * 10 + 5) * scale);
  }
  for (double x : values) {
    // The scaled products above can overflow to infinity, as 1e11 times 1e299 does, or be zero, so
    // the filter is needed here as well.
    if (!std::isfinite(x) || x == 0.0) continue;
    for (double v : {x, -x}) {
      const PyResult rounded = energy::normalise_output(PyValue::from_float(v));
      ASSERT_TRUE(rounded.ok());
      const double expected = by_text(v);
      // ASSERT ends the test at the first mismatch. With more than a million comparisons, a
      // systematic error would otherwise flood the output.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(rounded->float_value()), std::bit_cast<std::uint64_t>(expected))
          << "x = " << qv::py_repr(PyValue::from_float(v));
    }
  }
}

// ---------------------------------------------------------------------------
// Network linear algebra

PyValue matrix(std::vector<std::vector<double>> rows) {
  // Whole numbers in the braces become floats here, so cases that need int elements build their
  // lists by hand. The rows are not checked for equal length.
  std::vector<PyValue> values;
  for (const auto& row : rows) values.push_back(qv::list_of_floats(row));
  return list(std::move(values));
}

TEST(Network, SolveLinear) {
  const char* singular = "error Value(\"the system is singular: the network does not determine every unknown\")";
  struct Case {
    const char* name;
    PyValue A, b;
    std::string expected;
  };
  // The two-by-two answer checks by hand: 2 * 0.8 + 1.4 = 3 and 0.8 + 3 * 1.4 = 5. The case with
  // rows exchanged has a zero in the first pivot place, so it is solvable only by swapping rows,
  // and its int input still gives floats. In the singular case the second row is twice the first.
  // A missing right-hand element is an Index error, not a message about the network.
  const Case cases[] = {
      {"empty", list({}), list({}), "[]"},
      {"two by two", matrix({{2, 1}, {1, 3}}), qv::list_of_floats(std::vector<double>{3, 5}), "[0.8, 1.4]"},
      {"rows exchanged, ints", list({list({i(0), i(1)}), list({i(1), i(0)})}), list({i(2), i(3)}), "[3.0, 2.0]"},
      {"equal pivots keep the upper row", list({list({i(1), i(2)}), list({i(-1), i(3)})}), list({i(3), i(2)}),
       "[1.0, 1.0]"},
      {"singular", matrix({{1, 2}, {2, 4}}), qv::list_of_floats(std::vector<double>{1, 1}), singular},
      {"zeros", matrix({{0}}), qv::list_of_floats(std::vector<double>{1}), singular},
      {"no len", i(3), list({}), "error Type(\"object has no len()\")"},
      {"short right-hand side", matrix({{1, 0}, {0, 1}}), list({f(1)}), "error Index"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(energy::solve_linear(c.A, c.b)), c.expected) << c.name;

  // The admittance matrix of "0-1 0.2, 1-2 0.3" against a unit injection at
  // bus 2: the second column of the bus impedance matrix, 0.2j and 0.5j.
  const PyValue y11 = PyValue::from_complex(0, -1 / 0.2 - 1 / 0.3);
  const PyValue y12 = PyValue::from_complex(0, 1 / 0.3);
  const PyValue y22 = PyValue::from_complex(0, -1 / 0.3);
  PyResult z = energy::solve_linear(list({list({y11, y12}), list({y12, y22})}),
                                    list({PyValue::from_complex(0, 0), PyValue::from_complex(1, 0)}));
  ASSERT_TRUE(z.ok()) << shown(z);
  // This refers into the list held by `z`, so `z` must outlive it. The assertion above ensures
  // that there is a list to read.
  const auto& x = z->list_cell().items;
  // Compared within a tolerance because 1 / 0.3 is not exact in binary. The expected 0.2 is the
  // path from bus 0 to bus 1, and 0.5 is 0.2 + 0.3, the path to bus 2.
  EXPECT_NEAR(x[0].real(), 0.0, 1e-15);
  EXPECT_NEAR(x[0].imag(), 0.2, 1e-15);
  EXPECT_NEAR(x[1].imag(), 0.5, 1e-15);
}

TEST(Network, BusNamesAndRanges) {
  // Only the common beginning of the message; each case adds the repr of its input. The quotes
  // therefore show whether the text '3.0' or the float 3.0 was refused.
  const std::string refused = "error Value(\"bus names must be whole numbers 1, 2, 3, ... (got ";
  struct Case {
    const char* name;
    PyValue input;
    std::string expected;
  };
  // Digits alone are accepted, and leading zeros vanish, so "007" and "7" name the same bus. True
  // is refused even though Python would treat it as the int 1.
  const Case cases[] = {
      {"12", s("12"), "12"},
      {"leading zeros", s("007"), "7"},
      {"an int", i(3), "3"},
      {"a decimal text", s("3.0"), refused + "'3.0')\")"},
      {"a float", f(3.0), refused + "3.0)\")"},
      {"a sign", s("-1"), refused + "'-1')\")"},
      {"empty", s(""), refused + "'')\")"},
      {"a bool", PyValue::from_bool(true), refused + "True)\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(energy::parse_bus_name(c.input)), c.expected) << c.name;

  const auto range = [](std::int64_t start, std::int64_t stop, std::int64_t step) {
    return qv::py_repr(list(energy::range_values(start, stop, step)));
  };
  // The stop value is left out, as in Python's range, and a step that leads away from it gives an
  // empty list. A step of zero also gives an empty list, where Python would raise an error.
  EXPECT_EQ(range(0, 3, 1), "[0, 1, 2]");
  EXPECT_EQ(range(2, 2, 1), "[]");
  EXPECT_EQ(range(3, 0, 1), "[]");
  EXPECT_EQ(range(3, 0, -1), "[3, 2, 1]");
  EXPECT_EQ(range(0, 5, 0), "[]");
}

// ---------------------------------------------------------------------------
// Bisection

TEST(RootFinder, Bisection) {
  // Thread storage duration lets the lambda below use the counter without capturing it.
  thread_local int calls = 0;
  const PyValue square_minus_two = energy::native_function([](std::span<const PyValue> args) -> PyResult {
    ++calls;
    QV_TRY(PyValue square, qv::py_mul(args[0], args[0]));
    return qv::py_sub(square, PyValue::from_int(2));
  });
  const PyValue minus_two = energy::native_function(
      [](std::span<const PyValue> args) -> PyResult { return qv::py_sub(args[0], PyValue::from_int(2)); });
  struct Case {
    const char* name;
    PyValue fn, lo, hi, n;
    const char* expected;
  };
  // Ten halvings of [0, 2] leave an interval of width 2 / 1024, from 1.4140625 to 1.416015625, and
  // the answer is its midpoint 1.4150390625. With no halvings the answer is the midpoint of the
  // given ends. A root at an end is returned as it was passed in, so the int 2 stays "2". On [2,
  // 3] the function is 2 and 7, both positive, so no root is claimed.
  const Case cases[] = {
      {"x - 2, exact midpoint", minus_two, i(0), i(4), i(100), "2.0"},
      {"x^2 - 2", square_minus_two, f(0.0), f(2.0), i(2000), "1.414213562373095"},
      {"x^2 - 2, ends reversed", square_minus_two, f(2.0), f(0.0), i(2000), "1.414213562373095"},
      {"ten halvings", square_minus_two, f(0.0), f(2.0), i(10), "1.4150390625"},
      {"no halvings", square_minus_two, i(0), i(2), i(0), "1.0"},
      {"root at an end", minus_two, i(2), i(5), i(10), "2"},
      {"no sign change", square_minus_two, f(2.0), f(3.0), i(10), "error Value(\"no root in the interval\")"},
      {"not callable", i(1), f(0.0), f(2.0), i(10), "error Type(\"object is not callable\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(energy::bisect_root(c.fn, c.lo, c.hi, c.n)), c.expected) << c.name;

  // The table above has already used the same function, so the count starts again here.
  calls = 0;
  ASSERT_TRUE(energy::bisect_root(square_minus_two, f(0.0), f(2.0), i(2000)).ok());
  // The limit of 2000 is never reached: after 53 midpoints the doubles between the two ends have
  // run out.
  EXPECT_EQ(calls, 2 + 53);  // the two ends, then midpoints until one equals an end
}

// ---------------------------------------------------------------------------
// Per-thread constants and the native model

PyResult build_counted() { return list({f(1.0)}); }

TEST(ThreadConstants, BuiltOncePerThread) {
  using Counted = energy::ThreadConstant<build_counted>;
  PyResult first = energy::sqrt3_const();
  PyResult second = energy::sqrt3_const();
  EXPECT_EQ(first->float_value(), 1.7320508075688772);
  EXPECT_EQ(second->float_value(), 1.7320508075688772);

  // The count lasts as long as the thread, so an earlier use of this same constant on this thread
  // would make the check fail. Nothing else in the tests may use build_counted.
  EXPECT_EQ(Counted::builds_in_this_thread(), 0u);
  PyResult a = Counted::get();
  PyResult b = Counted::get();
  EXPECT_EQ(Counted::builds_in_this_thread(), 1u);
  EXPECT_TRUE(a->same_body(*b));  // handed out shared, not copied

  // Both start at values the checks below reject, so a thread that stops early shows up as a
  // failure.
  std::uint64_t other_builds = 99;
  bool other_shared = true;
  std::thread other([&] {
    // An exception leaving a thread's function would end the whole test program. Here it becomes a
    // failing value instead.
    try {
      const std::uint64_t before = Counted::builds_in_this_thread();
      PyResult c = Counted::get();
      // Adding the count from before the build means that one build gives 1 only if the new thread
      // really started from zero.
      other_builds = before + Counted::builds_in_this_thread();
      other_shared = false;
    } catch (const std::exception&) {
      other_builds = 99;
    }
  });
  // The join comes before the results are read; without it both threads would touch them at once.
  other.join();
  EXPECT_EQ(other_builds, 1u);  // nothing before, one build of its own
  EXPECT_FALSE(other_shared);
}

TEST(NativeModel, LoadedOnceForThreadsThatStartTogether) {
  const qv::NativeModel* seen[2] = {nullptr, nullptr};
  // The count must equal the number of threads started below, or the waiting threads would never
  // be released.
  std::latch start(2);
  std::vector<std::thread> threads;
  for (auto& slot : seen) {
    // `slot` is itself a reference, so the lambda reaches the array element, which is still there
    // after this pass of the loop ends. Each thread writes only its own element.
    threads.emplace_back([&slot, &start] {
      try {
        // Holds each thread until both have arrived, so that the two first calls of native_model
        // come as close together as possible.
        start.arrive_and_wait();
        slot = &energy::native_model();
      } catch (const std::exception&) {
        slot = nullptr;
      }
    });
  }
  // Joining makes the threads' writes visible here and ends their use of `start` before it is
  // destroyed.
  for (auto& t : threads) t.join();
  ASSERT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  // A later call from the main thread must return the same object, and the count below must still
  // be one load.
  EXPECT_EQ(seen[0], &energy::native_model());
  EXPECT_EQ(energy::native_model_loads(), 1u);

  const qv::NativeModel& model = energy::native_model();
  EXPECT_EQ(model.hook, &energy::call_native);
  EXPECT_EQ(model.data.model, "energy_systems");
  EXPECT_EQ(model.data.version, "1.0.3");
  EXPECT_EQ(model.data.procedures.size(), 79u);

  // The size is asserted first because the next line reads element 0.
  ASSERT_EQ(energy::model_records().size(), 1u);
  const energy::ModelRecord& record = energy::model_records()[0];
  EXPECT_EQ(record.id, "energy_systems");
  // Addresses are compared, so the record has to lead to the shared model itself and not to an
  // equal copy.
  EXPECT_EQ(&record.accessor(), &model);
  EXPECT_EQ(energy::model_id(), model.data.model);
}

TEST(NativeModel, ALoadFailureIsAFault) {
  try {
    (void)energy::load_native_model("{\"model\": ");
    // Reached only when the cut-off JSON text loads without an exception. An exception of another
    // type is not caught here and is reported by googletest as a failure.
    FAIL() << "a broken model data text loaded";
  } catch (const qv::ProgrammingFault& fault) {
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // message and leaves the detail after the opening quote free.
    EXPECT_EQ(std::string(fault.what()).rfind("the bundled model data is valid: \"", 0), 0u) << fault.what();
  }
}

}  // namespace
