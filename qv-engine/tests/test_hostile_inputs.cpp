// Inputs chosen to break the runtime: sizes, precisions, nesting and work
// that a user can ask for and a desktop cannot give. Each row is one
// reproducer; each must come back quickly as an error, never as a crash, a
// hang or an exhausted memory.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"
#include "modules/py_methods.h"
#include "modules/re/pyre.h"
#include "runtime/py_json.h"
#include "runtime/py_ops.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::parse_expected;

PyValue big_power(unsigned long base, unsigned long exponent) {
  mpz_class n;
  mpz_ui_pow_ui(n.get_mpz_t(), base, exponent);
  return value_from_bigint(std::move(n));
}

PyValue fraction(PyValue num, long den) {
  mpq_class q(num.is(Tag::Int) ? mpz_class(num.int_value()) : num.bigint(), mpz_class(den));
  q.canonicalize();
  return new_fraction(std::move(q));
}

PyValue text(std::string t) { return new_str(std::move(t)); }
PyValue integer(std::int64_t i) { return PyValue::from_int(i); }

PyResult method_on(const PyValue& receiver, const char* name, std::vector<PyValue> args) {
  return call_method(receiver, name, args);
}

PyResult method(const char* receiver, const char* name, std::vector<PyValue> args) {
  return method_on(text(receiver), name, std::move(args));
}

PyResult regex(const char* pattern, const char* name, std::vector<PyValue> args) {
  QV_TRY(PyValue p, re_compile(pattern));
  return pattern_call(pattern_of(p), name, args);
}

struct HostileCall {
  const char* name;
  std::function<PyResult()> call;
  const char* expected;  // a literal, or !Kind[: message]
};

void run_hostile_calls(std::span<const HostileCall> cases) {
  for (const auto& c : cases) {
    PyResult r = c.call();
    EXPECT_EQ(check_result(parse_expected(c.expected), r), "") << c.name;
  }
}

TEST(HostileInputs, ExactPowersAreBoundedBeforeComputing) {
  const HostileCall cases[] = {
      {"huge int to a negative whole Fraction",
       [] { return py_pow(big_power(2, 4'000'000), fraction(integer(-100'000), 1)); },
       "!Unsupported: an integer beyond 64 bits"},
      {"huge Fraction to a whole power",
       [] { return py_pow(fraction(big_power(3, 1'000'000), 7), integer(100'000)); },
       "!Unsupported: an integer beyond 64 bits"},
      {"huge denominator to a negative power",
       [] { return py_pow(new_fraction(mpq_class(1, big_power(3, 100).bigint())), fraction(integer(-100'000), 1)); },
       "!Unsupported: an integer beyond 64 bits"},
      {"one to the largest exact power", [] { return py_pow(fraction(integer(1), 1), integer(-100'000)); },
       "Fraction(1, 1)"},
      {"an ordinary power is untouched", [] { return py_pow(fraction(integer(3), 2), integer(3)); },
       "Fraction(27, 8)"},
  };
  run_hostile_calls(cases);
}

// A list nested `depth` deep: [[[...[]...]]].
PyValue nested_list(int depth) {
  PyValue v = new_list({});
  for (int i = 0; i < depth; ++i) v = new_list({std::move(v)});
  return v;
}

TEST(HostileInputs, JsonOfDeepOrSelfHoldingContainersStops) {
  PyValue holds_itself = new_list({});
  holds_itself.list_cell().items.push_back(holds_itself);
  EXPECT_THROW(value_to_json(holds_itself), ProgrammingFault);
  holds_itself.list_cell().items.clear();  // breaks the cycle so that the list is freed

  EXPECT_THROW(value_to_json(nested_list(200'000)), ProgrammingFault);
  PyValue dict = new_dict({});
  dict.dict_cell().items.emplace_back(text("k"), dict);
  EXPECT_THROW(value_to_json(dict), ProgrammingFault);
  dict.dict_cell().items.clear();

  // Within the guard the form is unchanged.
  EXPECT_EQ(json_write(value_to_json(nested_list(3))), "[[[[]]]]");
}

TEST(HostileInputs, DeeplyNestedBodiesAreReleasedWithoutRecursion) {
  {
    PyValue lists = nested_list(1'000'000);
    lists = PyValue();  // would overflow the stack if released recursively
    const int depth = 300'000;
    PyValue tuples = new_tuple({});
    for (int i = 0; i < depth; ++i) tuples = new_tuple({std::move(tuples), integer(i)});
    PyValue dicts = new_dict({});
    for (int i = 0; i < depth; ++i) dicts = new_dict({{text("k"), std::move(dicts)}});
  }
  // Shared parts are released once, when their last owner goes.
  PyValue shared = new_list({text("kept")});
  { PyValue outer = new_list({shared, new_list({shared})}); }
  ASSERT_TRUE(shared.is(Tag::List));
  EXPECT_EQ(shared.list_cell().items[0].str(), "kept");
}

TEST(HostileInputs, ProducedSizesAreCappedBeforeAllocating) {
  const std::string mb(1 << 20, 'x');
  const HostileCall cases[] = {
      {"join of many long texts",
       [&] { return method("", "join", {new_list(std::vector<PyValue>(300, text(mb)))}); }, "!Overflow"},
      {"join with a long separator",
       [&] { return method_on(text(mb), "join", {new_list(std::vector<PyValue>(300, text("a")))}); },
       "!Overflow"},
      {"replace with an empty needle",
       [&] { return method_on(text(mb), "replace", {text(""), text(std::string(300, 'y'))}); }, "!Overflow"},
      {"replace of every character",
       [&] { return method_on(text(mb), "replace", {text("x"), text(std::string(300, 'y'))}); }, "!Overflow"},
      {"ljust to 10**12", [] { return method("a", "ljust", {integer(1'000'000'000'000)}); }, "!Overflow"},
      {"rjust to 10**12", [] { return method("a", "rjust", {integer(1'000'000'000'000), text("é")}); }, "!Overflow"},
      {"center to 10**12", [] { return method("a", "center", {integer(1'000'000'000'000)}); }, "!Overflow"},
      {"zfill to 10**12", [] { return method("-1", "zfill", {integer(1'000'000'000'000)}); }, "!Overflow"},
      {"zfill to 2**63 - 1", [] { return method("1", "zfill", {integer(INT64_MAX)}); }, "!Overflow"},
      {"re.sub with a long template",
       [] { return regex("x", "sub", {text(std::string(1000, 'y')), text(std::string(300'000, 'x'))}); }, "!Overflow"},
      {"re.sub repeating a group",
       [] { return regex("(x)", "sub", {text(std::string(1000, 'a') + "\\1"), text(std::string(300'000, 'x'))}); },
       "!Overflow"},
      {"text repeated past the cap", [&] { return py_mul(text(mb), integer(300)); }, "!Overflow"},
      {"list repeated past the cap",
       [] { return py_mul(new_list({integer(1), integer(2)}), integer(10'000'000)); }, "!Overflow"},
      {"a fill within the cap still works", [] { return method("a", "rjust", {integer(3), text("*")}); }, "'**a'"},
      {"a join within the cap still works",
       [] { return method("-", "join", {new_list({text("a"), text("b")})}); }, "'a-b'"},
  };
  run_hostile_calls(cases);
}

TEST(HostileInputs, PrecisionsBeyondTheCapAreRefused) {
  struct Case {
    const char* name;
    double value;
    std::uint64_t start;
    const char* error;  // Value message, or nullptr when accepted
  } cases[] = {
      {"workdps", 1e18, 53, kPrecisionBeyondCap},
      {"workprec", 1e9, 53, kPrecisionBeyondCap},
      {"workprec", 9223372036854775808.0, 53, kPrecisionBeyondCap},
      {"workprec", std::nan(""), 53, "the precision must be a finite number"},
      {"workdps", HUGE_VAL, 53, "the precision must be a finite number"},
      {"extraprec", 1.8e19, 53, kPrecisionBeyondCap},
      {"extraprec", 1e6, 53'000, kPrecisionBeyondCap},
      {"extradps", 1e300, 53, kPrecisionBeyondCap},
      {"workprec", double(kMaxWorkingPrecision), 53, nullptr},
      {"workprec", double(kMaxWorkingPrecision + 1), 53, kPrecisionBeyondCap},
      {"extraprec", 100, 53, nullptr},
  };
  for (const auto& c : cases) {
    PrecisionGuard restore;
    set_working_precision(c.start);
    auto r = enter_precision(c.name, PyValue::from_float(c.value));
    if (c.error) {
      ASSERT_FALSE(r.ok()) << c.name << " " << c.value;
      EXPECT_EQ(r.error(), PyError::value(c.error)) << c.name << " " << c.value;
      EXPECT_EQ(working_precision(), c.start) << c.name << " " << c.value;
    } else {
      EXPECT_TRUE(r.ok()) << c.name << " " << c.value;
    }
  }
}

}  // namespace
}  // namespace qv
