// Inputs chosen to break the runtime: sizes, precisions, nesting and work
// that a user can ask for and a desktop cannot give. Each row is one
// reproducer; each must come back quickly as an error, never as a crash, a
// hang or an exhausted memory.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "modules/mpmath/pymp.h"
#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"
#include "modules/py_builtins.h"
#include "modules/py_methods.h"
#include "modules/re/pyre.h"
#include "runtime/py_containers.h"
#include "runtime/py_json.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"
#include "runtime/pyfmt.h"
#include "sym/expr_function.h"
#include "sym/pysym.h"
#include "sym/symparse.h"
#include "test_functions.h"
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

// True when r is an int of exactly `bits` bits; otherwise r itself, so that
// a failing row shows it.
PyResult has_bits(PyResult r, std::size_t bits) {
  if (r.ok() && r->is(Tag::BigInt) && mpz_sizeinbase(r->bigint().get_mpz_t(), 2) == bits) return PyValue::from_bool(true);
  return r;
}

TEST(HostileInputs, EveryIntegerResultKeepsTheBigIntegerCap) {
  const std::size_t cap = kMaxBigIntBits;
  // The largest int within the cap: 2**cap - 1.
  auto largest = [] {
    mpz_class n;
    mpz_ui_pow_ui(n.get_mpz_t(), 2, kMaxBigIntBits);
    return value_from_bigint(n - 1);
  };
  const HostileCall cases[] = {
      {"2**(cap-1) + 2**(cap-1)", [] { return py_add(big_power(2, kMaxBigIntBits - 1), big_power(2, kMaxBigIntBits - 1)); },
       "!Unsupported: an integer beyond 64 bits"},
      {"the largest int plus one", [&] { return py_add(largest(), integer(1)); }, "!Unsupported: an integer beyond 64 bits"},
      {"minus the largest int minus one", [&] { return py_sub(integer(-1), largest()); },
       "!Unsupported: an integer beyond 64 bits"},
      {"a sum of two halves of the cap",
       [] { return py_sum(new_list({big_power(2, kMaxBigIntBits - 1), big_power(2, kMaxBigIntBits - 1)})); },
       "!Unsupported: an integer beyond 64 bits"},
      {"the largest int minus one stays", [&] { return has_bits(py_sub(largest(), integer(1)), cap); }, "True"},
      {"the largest int plus zero stays", [&] { return has_bits(py_add(largest(), integer(0)), cap); }, "True"},
      {"a Fraction's numerator past the cap",
       [] { return py_mul(fraction(big_power(2, kMaxBigIntBits - 1), 3), integer(2)); },
       "!Unsupported: an integer beyond 64 bits"},
      {"a Fraction's denominator past the cap",
       [] { return py_truediv(new_fraction(mpq_class(mpz_class(1), big_power(2, kMaxBigIntBits - 1).bigint())), integer(2)); },
       "!Unsupported: an integer beyond 64 bits"},
      {"a sum of Fractions past the cap",
       [] { return py_add(fraction(big_power(2, kMaxBigIntBits - 1), 3), fraction(big_power(2, kMaxBigIntBits - 1), 3)); },
       "!Unsupported: an integer beyond 64 bits"},
      {"an ordinary Fraction sum is untouched", [] { return py_add(fraction(integer(1), 3), fraction(integer(1), 6)); },
       "Fraction(1, 2)"},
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

// A container that holds itself is never released by counting references.
// No procedure and no input builds one (see the release in py_value.cpp):
// the runtime keeps no cycle collector, every walk stops at the nesting
// guard, and whoever builds a cycle breaks it before dropping it.
TEST(HostileInputs, SelfHoldingContainersStopEveryWalkAndAreFreedOnceBroken) {
  struct Shape {
    const char* name;
    std::function<PyValue()> build;
  };
  const Shape shapes[] = {
      {"a list appended to itself",
       [] {
         PyValue l = new_list({});
         EXPECT_TRUE(method_on(l, "append", {l}).ok());
         return l;
       }},
      {"a list extended by a list of itself",
       [] {
         PyValue l = new_list({});
         EXPECT_TRUE(py_iadd(l, new_list({l})).ok());
         return l;
       }},
      {"a list holding a tuple that holds it",
       [] {
         PyValue l = new_list({});
         EXPECT_TRUE(method_on(l, "append", {new_tuple({l})}).ok());
         return l;
       }},
      {"a list holding a dict that holds it",
       [] {
         PyValue l = new_list({});
         EXPECT_TRUE(method_on(l, "append", {new_dict({{text("k"), l}})}).ok());
         return l;
       }},
      {"a dict holding itself",
       [] {
         PyValue d = new_dict({});
         EXPECT_TRUE(set_item(d, text("k"), d).ok());
         return d;
       }},
  };
  for (const Shape& shape : shapes) {
    PyValue cycle = shape.build();
    EXPECT_THROW(py_repr(cycle), ProgrammingFault) << shape.name;
    EXPECT_THROW(value_to_json(cycle), ProgrammingFault) << shape.name;
    EXPECT_THROW(values_equal(cycle, cycle), ProgrammingFault) << shape.name;
    EXPECT_GT(cycle.body()->strong, 1u) << shape.name;  // held by itself too
    if (cycle.is(Tag::List)) {
      cycle.list_cell().items.clear();
    } else {
      cycle.dict_cell().items.clear();
    }
    EXPECT_EQ(cycle.body()->strong, 1u) << shape.name;  // freed with this last handle
  }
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
      {"split of 16 MiB of commas", [] { return method_on(text(std::string(16 << 20, ',')), "split", {text(",")}); },
       "!Overflow"},
      {"split of 16 MiB at every character boundary",
       [] { return method_on(text(std::string(16 << 20, 'x')), "split", {text("")}); }, "!Overflow"},
      {"split of 16 Mi words at white space",
       [] {
         std::string words;
         words.reserve(kMaxProducedElements * 2 + 2);
         for (std::uint64_t i = 0; i <= kMaxProducedElements; ++i) words += "a ";
         return method_on(text(std::move(words)), "split", {});
       },
       "!Overflow"},
      {"a split within the cap still works", [] { return method("a,,b", "split", {text(",")}); }, "['a', '', 'b']"},
      {"an empty list repeated 10**12 times", [] { return py_mul(new_list({}), integer(1'000'000'000'000)); }, "[]"},
      {"an empty text repeated 2**63 - 1 times", [] { return py_mul(integer(INT64_MAX), text("")); }, "''"},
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

// A function value of one double.
PyValue function_of(std::function<PyResult(double)> f) {
  return new_function(new testing::DoubleFunction(std::move(f)));
}

PyValue constant_function(double c) {
  return function_of([c](double) -> PyResult { return PyValue::from_float(c); });
}

PyValue floats(std::initializer_list<double> xs) {
  std::vector<PyValue> items;
  for (double x : xs) items.push_back(PyValue::from_float(x));
  return new_list(std::move(items));
}

PyResult findroot(PyValue f, PyValue bracket) {
  const PyValue args[] = {std::move(f), std::move(bracket)};
  return mpmath_call("findroot", args);
}

PyResult quad(PyValue f, PyValue points, const char* method = nullptr) {
  std::vector<KeywordArg> keywords;
  if (method) keywords.push_back({"method", text(method)});
  return mpmath_quad(f, points, keywords);
}

// True when r is a float within the rule's accuracy (1e-13, relative) of
// `expected`; otherwise r itself, so that a failing row shows it.
PyResult near(PyResult r, double expected) {
  if (r.ok() && r->is(Tag::Float) && std::fabs(r->float_value() / expected - 1) < 1e-13) return PyValue::from_bool(true);
  return r;
}

TEST(HostileInputs, RootsAndIntegralsAreNumbersOrErrors) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // sqrt(x) - 1: NaN below 0, root 1.
  auto root_of_sqrt = [] { return function_of([](double x) -> PyResult { return PyValue::from_float(std::sqrt(x) - 1); }); };
  const HostileCall cases[] = {
      {"findroot of a function NaN everywhere", [] { return findroot(constant_function(kNaN), floats({0, 1})); },
       "!Value: mpmath.findroot: the function is NaN at both ends of the bracket"},
      {"findroot closing on a NaN inside the bracket",
       [] {
         return findroot(function_of([](double x) -> PyResult {
                           return PyValue::from_float(x == 0 || x == 1 ? x - 0.5 : kNaN);
                         }),
                         floats({0, 1}));
       },
       "!Value: mpmath.findroot: the function is NaN where the bracket closes"},
      {"findroot at the top of the double range",
       [] {
         return findroot(function_of([](double x) -> PyResult { return PyValue::from_float(x - 1.5e308); }),
                         floats({1e308, 1.7e308}));
       },
       "1.5e308"},
      {"findroot across the whole double range",
       [] {
         return findroot(function_of([](double x) -> PyResult { return PyValue::from_float(x - 1e300); }),
                         floats({-1.7e308, 1.7e308}));
       },
       "1e300"},
      {"findroot with a NaN at the lower end", [&] { return findroot(root_of_sqrt(), floats({-1, 4})); }, "1.0"},
      {"findroot with a NaN at the upper end", [&] { return findroot(root_of_sqrt(), floats({4, -1})); }, "1.0"},
      {"findroot over an infinite bracket", [&] { return findroot(root_of_sqrt(), floats({0, kInf})); },
       "!Value: mpmath.findroot: the bracket must be finite"},
      {"findroot over a NaN bracket", [&] { return findroot(root_of_sqrt(), floats({kNaN, 4})); },
       "!Value: mpmath.findroot: the bracket must be finite"},
      {"quad of 1 over the whole double range", [] { return quad(constant_function(1), floats({-1.7e308, 1.7e308})); },
       "!Overflow"},
      {"quad of 1 over the whole range by Gauss-Kronrod",
       [] { return quad(constant_function(1), floats({-1.7e308, 1.7e308}), "gauss"); }, "!Overflow"},
      {"quad of 1 over two pairs summing past the range",
       [] { return quad(constant_function(1), floats({-1.7e308, 0, 1.7e308})); }, "!Overflow"},
      {"quad of 1 over [0, 1.7e308]", [] { return near(quad(constant_function(1), floats({0, 1.7e308})), 1.7e308); },
       "True"},
      {"quad of 1 over [0, 1.7e308] by Gauss-Kronrod",
       [] { return quad(constant_function(1), floats({0, 1.7e308}), "gauss"); }, "1.7e308"},
      {"quad of 1 over [1e308, 1.7e308]",
       [] { return near(quad(constant_function(1), floats({1e308, 1.7e308})), 7e307); }, "True"},
      {"quad of 1e308 over [0, 1]", [] { return near(quad(constant_function(1e308), floats({0, 1})), 1e308); },
       "True"},
      {"quad of 1e-300 over the whole double range",
       [] { return near(quad(constant_function(1e-300), floats({-1.7e308, 1.7e308})), 3.4e8); }, "True"},
      {"quad of 1e308 over [0, 2]", [] { return quad(constant_function(1e308), floats({0, 2})); }, "!Overflow"},
      {"quad of an integrand NaN inside keeps its NaN", [] { return quad(constant_function(kNaN), floats({0, 1})); },
       "nan"},
  };
  run_hostile_calls(cases);
}

TEST(HostileInputs, LongDecimalsAreExactUpToTheirCap) {
  const std::string thirds_70000 = "'0." + std::string(70'000, '3') + "'";
  // The double nearest 1/3 written out exactly (CPython's format(1/3,
  // '.70000f') and '.70000e'), then zeros.
  const std::string float_third = "0.333333333333333314829616256247390992939472198486328125";
  const std::string float_third_70000 = "'" + float_third + std::string(70'002 - float_third.size(), '0') + "'";
  const std::string float_third_e = "3.33333333333333314829616256247390992939472198486328125";
  const std::string float_third_e_70000 =
      "'" + float_third_e + std::string(70'002 - float_third_e.size(), '0') + "e-01'";
  const std::string two_thirds_cap = "'-0." + std::string(1'048'575, '6') + "7'";
  const std::string eighth_65536 = "'0.125" + std::string(65'533, '0') + "'";
  auto format = [](long num, long den, const char* spec) {
    return [=]() -> PyResult {
      QV_TRY(std::string t, py_format(new_fraction(mpq_class(num, den)), spec));
      return text(std::move(t));
    };
  };
  auto format_float = [](double x, const char* spec) {
    return [=]() -> PyResult {
      QV_TRY(std::string t, py_format(PyValue::from_float(x), spec));
      return text(std::move(t));
    };
  };
  const HostileCall cases[] = {
      {"70000 decimals of 1/3", format(1, 3, ".70000f"), thirds_70000.c_str()},
      {"65536 decimals of 1/8", format(1, 8, ".65536f"), eighth_65536.c_str()},
      {"the most decimals, rounded", format(-2, 3, ".1048576f"), two_thirds_cap.c_str()},
      {"one decimal past the cap", format(1, 3, ".1048577f"), "!Overflow"},
      {"decimals beyond 64 bits", format(1, 3, ".99999999999999999999f"), "!Overflow"},
      {"70000 decimals of the float 1/3", format_float(1.0 / 3, ".70000f"), float_third_70000.c_str()},
      {"70000 decimals of the float 1/3, scientific", format_float(1.0 / 3, ".70000e"), float_third_e_70000.c_str()},
      {"float decimals past the text cap", format_float(0.5, ".300000000f"), "!Overflow"},
      {"float decimals past the text cap, padded", format_float(0.5, ">9.300000000e"), "!Overflow"},
      {"a float's significant digits end whatever the precision", format_float(0.5, ".300000000g"), "'0.5'"},
  };
  run_hostile_calls(cases);
}

// ---------------------------------------------------------------------------
// The symbolic algebra and mpmath.diff, as an adversary drives them

PyResult sympy(const char* name, std::vector<PyValue> args) { return sym_hooks().sympy_call(name, args); }
PyValue symbol(const char* name) { return *sympy("S", {text(name)}); }
PyValue expression(const char* typed) { return *sympy("S", {text(typed)}); }

// What a call stopped with when it stopped the computation (the runtime's
// nesting guard), as a text value; otherwise its own result.
PyResult stopped_or(const std::function<PyResult()>& call) {
  try {
    return call();
  } catch (const ProgrammingFault& fault) {
    return text(std::string("stopped: ") + fault.what());
  }
}

// ((x + 1) * y + 1) * y ... : two levels of nesting a step.
PyResult nested_product(int steps) {
  PyValue e = symbol("x");
  const PyValue y = symbol("y");
  for (int i = 0; i < steps; ++i) {
    QV_TRY(PyValue sum, py_add(e, integer(1)));
    QV_TRY(e, py_mul(sum, y));
  }
  return e;
}

// The product of (x0 + 1) ... (x<n-1> + 1).
PyResult product_of_binomials(int n) {
  PyValue product = integer(1);
  for (int i = 0; i < n; ++i) {
    QV_TRY(PyValue sum, py_add(sym::expr_into_value(sym::Expr::symbol("x" + std::to_string(i))), integer(1)));
    QV_TRY(product, py_mul(product, sum));
  }
  return product;
}

PyResult expanded(PyResult e) {
  if (!e.ok()) return e;
  return method_on(*e, "expand", {});
}

// x -> x**2 + x, `times` times over.
PyResult substituted_squares(int times) {
  PyValue e = symbol("x");
  const PyValue step = expression("x^2 + x");
  for (int i = 0; i < times; ++i) {
    QV_TRY(e, method_on(e, "subs", {symbol("x"), step}));
  }
  return e;
}

TEST(HostileInputs, SymbolicAlgebraStopsAtItsDepthSizeAndWork) {
  const std::string depth_stop = "'stopped: maximum recursion depth exceeded while building an expression'";
  const HostileCall cases[] = {
      {"a product nested 10,000 deep", []() -> PyResult { return stopped_or([]() -> PyResult { return nested_product(5'000); }); },
       depth_stop.c_str()},
      {"a product nested to the guard prints",
       []() -> PyResult {
         QV_TRY(PyValue deep, nested_product(490));
         return PyValue::from_bool(py_repr(deep).size() > 1000);
       },
       "True"},
      {"a product nested to the guard evaluates",
       []() -> PyResult {
         QV_TRY(PyValue deep, nested_product(490));
         QV_TRY(PyValue at_point, method_on(deep, "subs", {new_dict({{symbol("x"), integer(2)}, {symbol("y"), integer(1)}})}));
         return float_builtin(at_point);
       },
       "492.0"},
      {"a product nested to the guard differentiates",
       []() -> PyResult {
         QV_TRY(PyValue deep, nested_product(490));
         QV_TRY(PyValue d, method_on(deep, "diff", {symbol("x")}));
         return text(py_repr(d));
       },
       "'y**490'"},
      {"16 binomials expanded", []() -> PyResult { return expanded(product_of_binomials(16)); }, "!Overflow"},
      {"(x0 + ... + x5)**20 expanded",
       []() -> PyResult {
         QV_TRY(PyValue sum6, py_add(expression("x + y + z + t + 1"), sym::expr_into_value(sym::Expr::symbol("x5"))));
         return expanded(py_pow(sum6, integer(20)));
       },
       "!Overflow"},
      {"x -> x**2 + x twelve times, expanded", []() -> PyResult { return expanded(substituted_squares(12)); }, "!Overflow"},
      {"x -> x**2 + x forty times", []() -> PyResult { return substituted_squares(40); }, "!Overflow"},
      {"diff(x**x, x, 20)",
       []() -> PyResult { return method_on(expression("x^x"), "diff", {symbol("x"), integer(20)}); }, "!Overflow"},
      {"a sum doubled by sharing past the size limit",
       []() -> PyResult {
         PyValue e = symbol("x");
         for (int i = 0; i < 30; ++i) {
           QV_TRY(e, py_add(e, *sympy("sin", {e})));
         }
         return e;
       },
       "!Overflow"},
      {"(Poly(x + 1)**512)**32",
       []() -> PyResult {
         QV_TRY(PyValue p, sympy("Poly", {expression("x + 1"), symbol("x")}));
         QV_TRY(PyValue p512, py_pow(p, integer(512)));
         return py_pow(p512, integer(32));
       },
       "!Overflow"},
      {"Poly of a power of a power with symbolic coefficients",
       []() -> PyResult {
         QV_TRY(PyValue power, py_pow(expression("(x + 1)*sqrt(exp(t) + exp(3y))"), integer(14)));
         QV_TRY(PyValue nested, method_on(power, "subs", {symbol("x"), power}));
         return sympy("Poly", {nested, symbol("x")});
       },
       "!Overflow"},
      {"square roots of huge powers split out their factors at once",
       []() -> PyResult {
         // 1e300 is an integer with 944 factors 2: the last root takes out
         // about a million of them.
         const PyValue rooted = expression("((((1e300)^64)^(1/2))^64)^(1/2)");
         QV_TRY(PyValue power, py_pow(expression("(1e300)^64"), integer(16)));
         return PyValue::from_bool(values_equal(rooted, power));
       },
       "True"},
      {"Poly(x + 1)**512 is still made",
       []() -> PyResult {
         QV_TRY(PyValue p, sympy("Poly", {expression("x + 1"), symbol("x")}));
         QV_TRY(PyValue p512, py_pow(p, integer(512)));
         return method_on(p512, "degree", {});
       },
       "512"},
      {"(x + 1)**64 still expands",
       []() -> PyResult {
         QV_TRY(PyValue e, expanded(py_pow(expression("x + 1"), integer(64))));
         return method_on(e, "has", {expression("x^64")});
       },
       "True"},
      {"an expansion within a small work allowance",
       []() -> PyResult {
         const WorkBudget budget(10'000);
         return expanded(py_pow(expression("x + y + z"), integer(30)));
       },
       "!Unsupported: work limit"},
  };
  run_hostile_calls(cases);
}

// f made from the typed expression in x.
PyValue expr_function(const char* typed) {
  auto e = sym::parse_expression(typed);
  return *sym::make_expr_function(std::get<sym::Expr>(e), {"x"});
}

PyResult diff_at(const PyValue& f, double x, PyValue order) {
  const PyValue args[] = {f, PyValue::from_float(x), std::move(order)};
  return mpmath_call("diff", args);
}

// diff of f made from `typed` at x, at a working precision of `bits`, within
// a work allowance when one is given.
PyResult diff_with(const char* typed, double x, int order, std::uint64_t bits = 53,
                   std::optional<std::uint64_t> allowance = std::nullopt) {
  const PrecisionGuard restore;
  set_working_precision(bits);
  std::optional<WorkBudget> budget;
  if (allowance) budget.emplace(*allowance);
  return diff_at(expr_function(typed), x, integer(order));
}

PyResult taylor_at(const PyValue& f, double x, PyValue order) {
  const PyValue args[] = {f, PyValue::from_float(x), std::move(order)};
  return mpmath_call("taylor", args);
}

TEST(HostileInputs, DerivativesAreExactOrRefused) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const char* beyond = "!Value: the derivative is beyond the range or precision of a float here";
  const char* bad_order = "!Value: the order of a derivative must be a whole number of 0 or more";
  const HostileCall cases[] = {
      // (1/40)**200 e**0.0025 is 3.9e-321 and (1/40)**100 e**0.0025 6.2e-161:
      // their series coefficients, divided by 200! and 100!, underflow.
      {"diff(exp(x/40), 0.1, 200)", []() -> PyResult { return diff_at(expr_function("exp(x/40)"), 0.1, integer(200)); }, beyond},
      {"diff(exp(x/40), 0.1, 100)", []() -> PyResult { return diff_at(expr_function("exp(x/40)"), 0.1, integer(100)); }, beyond},
      {"diff(x**3, 1e-200, 1) underflows", []() -> PyResult { return diff_at(expr_function("x^3"), 1e-200, integer(1)); }, beyond},
      {"diff(exp(x/40), 0.1, 10)",
       []() -> PyResult { return near(diff_at(expr_function("exp(x/40)"), 0.1, integer(10)), std::pow(40.0, -10) * std::exp(0.0025)); },
       "True"},
      {"diff(exp(2x), 0, 171): 171! is no double, the derivative is",
       []() -> PyResult { return near(diff_at(expr_function("exp(2x)"), 0.0, integer(171)), std::ldexp(1.0, 171)); }, "True"},
      {"diff(x**3, 2, 5) is exactly zero", []() -> PyResult { return diff_at(expr_function("x^3"), 2.0, integer(5)); }, "0.0"},
      {"diff(1/x, 1e-200, 1) overflows", []() -> PyResult { return diff_at(expr_function("1/x"), 1e-200, integer(1)); }, beyond},
      {"diff(x**3, nan, 1) is nan as before",
       []() -> PyResult { return diff_at(expr_function("x^3"), std::numeric_limits<double>::quiet_NaN(), integer(1)); }, "nan"},
      {"diff order NaN", []() -> PyResult { return diff_at(expr_function("x^3"), 2.0, PyValue::from_float(kNaN)); }, bad_order},
      {"diff order -inf", []() -> PyResult { return diff_at(expr_function("x^3"), 2.0, PyValue::from_float(-kInf)); }, bad_order},
      {"diff order -1", []() -> PyResult { return diff_at(expr_function("x^3"), 2.0, integer(-1)); }, bad_order},
      {"diff order 0.5", []() -> PyResult { return diff_at(expr_function("x^3"), 2.0, PyValue::from_float(0.5)); }, bad_order},
      {"diff orders [0.5]",
       []() -> PyResult {
         const PyValue args[] = {expr_function("x^3"), floats({2.0}), floats({0.5})};
         return mpmath_call("diff", args);
       },
       bad_order},
      {"diff order 2.0 is order 2", []() -> PyResult { return diff_at(expr_function("x^3"), 2.0, PyValue::from_float(2.0)); }, "12.0"},
      {"taylor order NaN", []() -> PyResult { return taylor_at(expr_function("exp(x)"), 0.0, PyValue::from_float(kNaN)); }, bad_order},
      {"taylor order -inf", []() -> PyResult { return taylor_at(expr_function("exp(x)"), 0.0, PyValue::from_float(-kInf)); }, bad_order},
      {"taylor order -1", []() -> PyResult { return taylor_at(expr_function("exp(x)"), 0.0, integer(-1)); }, bad_order},
      {"taylor order 0.5", []() -> PyResult { return taylor_at(expr_function("exp(x)"), 0.0, PyValue::from_float(0.5)); }, bad_order},
      {"a series within a small work allowance",
       []() -> PyResult { return diff_with("exp(sin(tan(x)))", 0.3, 1000, 53, 1'000); }, "!Unsupported: work limit"},
      {"diff(exp(sin(tan(x))), 0.3, 8) at 2000 bits within a small work allowance",
       []() -> PyResult { return diff_with("exp(sin(tan(x)))", 0.3, 8, 2000, 10'000); }, "!Unsupported: work limit"},
      {"diff(exp(sin(tan(x))), 0.3, 30) at 2000 bits",
       []() -> PyResult { return diff_with("exp(sin(tan(x)))", 0.3, 30, 2000); }, "!Overflow"},
      {"diff(exp(sin(tan(x))), 0.3, 3) at 2000 bits is the float series' value",
       []() -> PyResult {
         QV_TRY(PyValue in_floats, diff_with("exp(sin(tan(x)))", 0.3, 3));
         QV_TRY(PyValue extended, diff_with("exp(sin(tan(x)))", 0.3, 3, 2000));
         QV_TRY(double rounded, to_float(extended));
         return near(PyValue::from_float(rounded), in_floats.float_value());
       },
       "True"},
  };
  run_hostile_calls(cases);
}

}  // namespace
}  // namespace qv
