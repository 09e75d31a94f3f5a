// The mpmath module: its dispatcher rows, special functions, root finding,
// the exponential integral, the caps on list lengths and work, and the
// operations of the differential table diff_mpmath.tsv (gen_mpmath_cases.py).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "differential.h"
#include "test_functions.h"
#include "runtime/py_ops.h"
#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::describe;
using testing::parse_expected;
using testing::parse_literal;

using testing::PrecisionFor;
using TestFunction = testing::DoubleFunction;

// mpmath_call with the positional arguments of a list literal and the
// keyword arguments of a dict literal (its keys are texts).
PyResult call_with(std::string_view name, const PyValue& args_list, const PyValue& keywords_dict) {
  std::vector<PyValue> args = iter_values(args_list).value();
  std::vector<KeywordArg> keywords;
  for (const auto& [key, value] : keywords_dict.dict_cell().items) keywords.push_back({key.str(), value});
  return mpmath_call(name, args, keywords);
}

PyResult call_literal(std::string_view name, const char* args, const char* keywords = "{}") {
  PyValue args_list = parse_literal(args);
  PyValue keywords_dict = parse_literal(keywords);
  return call_with(name, args_list, keywords_dict);
}

PyResult call_values(std::string_view name, std::vector<PyValue> args) { return mpmath_call(name, args); }

// |got - reference| / |reference| in big floats, as a double.
double relative_error(const PyValue& got, const std::string& reference) {
  const BigFloat ref = parse_bigfloat(reference, 400);
  auto value = value_to_bigfloat(got);
  if (!value) return std::numeric_limits<double>::infinity();
  BigFloat diff(400);
  mpfr_sub(diff.get(), value->get(), ref.get(), MPFR_RNDN);
  mpfr_div(diff.get(), diff.get(), ref.get(), MPFR_RNDN);
  return std::fabs(bigfloat_to_f64(diff));
}

QV_DIFF_OP("mpmath", [](std::span<const PyValue> a) -> PyResult {
  PrecisionFor at(static_cast<std::uint64_t>(a[0].int_value()));
  return call_with(a[1].str(), a[2], a[3]);
});

QV_DIFF_OP("mpmath_close", [](std::span<const PyValue> a) -> PyResult {
  PrecisionFor at(static_cast<std::uint64_t>(a[0].int_value()));
  QV_TRY(PyValue got, call_with(a[1].str(), a[2], a[3]));
  const bool expected_kind = working_precision() <= 53 ? got.is(Tag::Float) : got.is(Tag::Mpf);
  const double error = relative_error(got, std::string(a[4].str()));
  if (expected_kind && error <= a[5].float_value()) return PyValue::from_bool(true);
  char error_text[32];
  std::snprintf(error_text, sizeof error_text, "%.3g", error);
  return PyError::other("got " + describe(got) + " (" + std::string(type_name(got)) + "), relative error " +
                        error_text);
});

// ---------------------------------------------------------------------------
// Rows of the dispatcher and the special functions

struct Row {
  std::uint64_t precision;
  const char* name;
  const char* args;
  const char* keywords;
  const char* expected;
};

const Row kRows[] = {
    // logarithms and roots: the float way hands negative arguments to cmath
    {53, "log", "[0]", "{}", "-inf"},
    {53, "log", "[-1]", "{}", "complex(0.0, 3.141592653589793)"},
    {53, "log", "[8, 2]", "{}", "2.0794415416798357"},  // no base argument
    {53, "ln", "[2.718281828459045]", "{}", "1.0"},
    {53, "sqrt", "[-4]", "{}", "complex(0.0, 2.0)"},
    {53, "sqrt", "[complex(3.0, 4.0)]", "{}", "complex(2.0, 1.0)"},
    {53, "asin", "[2]", "{}", "complex(1.5707963267948966, 1.3169578969248166)"},
    {53, "exp", "[0]", "{}", "1.0"},
    // mpc and complex arguments at an extended precision stay in doubles
    {100, "mpc", "[3, 4]", "{}", "complex(3.0, 4.0)"},
    {100, "sqrt", "[complex(3.0, 4.0)]", "{}", "complex(2.0, 1.0)"},
    {100, "cosh", "[complex(0.0, 0.0)]", "{}", "complex(1.0, 0.0)"},
    {103, "sinh", "[complex(0.25, 1.5)]", "{}", "complex(0.017869088397805058, 1.0288293962476212)"},
    {103, "cosh", "[complex(0.25, 1.5)]", "{}", "complex(0.07295927644889197, 0.251979519570583)"},
    {103, "sqrt", "[complex(0.25, 1.5)]", "{}", "complex(0.9409279017476724, 0.7970855137858657)"},
    {100, "sqrt", "['4']", "{}", "!Type: a number is required"},
    {100, "log", "[-1]", "{}", "!Unsupported: mpc"},
    {53, "re", "[complex(1.0, 2.0)]", "{}", "1.0"},
    {53, "im", "[complex(1.0, 2.0)]", "{}", "2.0"},
    {53, "fabs", "[complex(1.0, 2.0)]", "{}", "!Unsupported: cmath.fabs"},
    {53, "fabs", "[-3]", "{}", "3.0"},
    // rounding gives floats
    {53, "floor", "[2.5]", "{}", "2.0"},
    {53, "ceil", "[-0.5]", "{}", "-0.0"},
    // sec, csc, cot by the C library's sine and cosine
    {53, "sec", "[0]", "{}", "1.0"},
    {53, "cot", "[0]", "{}", "!ZeroDivision"},
    {53, "csc", "[0]", "{}", "!ZeroDivision"},
    {53, "mpf", "['0.1']", "{}", "0.1"},
    {53, "mpf", "['x']", "{}", "!Value: could not convert string to float: 'x'"},
    {53, "power", "[2, 10]", "{}", "1024.0"},
    {53, "power", "[2]", "{}", "!Type: power() missing an argument"},
    {53, "atan2", "[1]", "{}", "!Type: atan2() missing an argument"},
    {53, "polyval", "[[1, 2, 3], 2]", "{}", "11.0"},
    {53, "polyval", "[[], 5]", "{}", "0.0"},
    {53, "polyval", "[[1, 'a'], 5]", "{}", "!Type: a number is required"},
    {53, "polyval", "[[1]]", "{}", "!Type: polyval() missing an argument"},
    {53, "linspace", "[0, 1, 5]", "{}", "[0.0, 0.25, 0.5, 0.75, 1.0]"},
    {53, "linspace", "[0, 1, 1]", "{}", "[0.0]"},
    {53, "linspace", "[0, 1, 0]", "{}", "[]"},
    {53, "linspace", "[0, 1, -3]", "{}", "[]"},
    {53, "linspace", "[0, 1]", "{}", "!Type: linspace() missing an argument"},
    // gamma functions
    {53, "gammainc", "[2, 0, inf]", "{'regularized': True}", "1.0"},
    {53, "gammainc", "[2]", "{}", "1.0"},
    {53, "gammainc", "[1, 0, 1, 7]", "{}", "1.0"},  // a fourth argument leaves b at infinity
    {53, "gammainc", "[0, 1]", "{}", "!Unsupported: mpmath.gammainc of an order <= 0"},
    {53, "gammainc", "[nan, 1]", "{}", "!Unsupported: mpmath.gammainc of an order <= 0"},
    {53, "gammainc", "[2, 3, 3]", "{}", "0.0"},
    {53, "gammainc", "[200, 0, 1]", "{}", "!Overflow"},
    {53, "gammainc", "[200, 0, 1]", "{'regularized': 1}", "0.0"},
    {53, "gamma", "[0]", "{}", "!Value: gamma"},
    {53, "gamma", "[5]", "{}", "24.0"},
    {53, "factorial", "[5]", "{}", "120.0"},
    {53, "factorial", "[-1]", "{}", "!Value: factorial"},
    {53, "beta", "[-1, 2]", "{}", "!Value: beta"},
    {53, "beta", "[1]", "{}", "!Type: beta() missing an argument"},
    // zeta
    {53, "zeta", "[2]", "{}", "1.6449340668482264"},
    {53, "zeta", "[61]", "{}", "1.0"},
    {53, "zeta", "[1]", "{}", "!Value: zeta(1) is a pole"},
    {53, "zeta", "[0.5]", "{}", "!Unsupported: mpmath.zeta for s <= 1"},
    {53, "zeta", "[nan]", "{}", "nan"},
    // orthogonal polynomials and Bessel functions
    {53, "legendre", "[2, 0.5]", "{}", "-0.125"},
    {53, "chebyt", "[3, 0.5]", "{}", "-1.0"},
    {53, "legendre", "[0, 7]", "{}", "1.0"},
    {53, "chebyt", "[1, 0.1]", "{}", "0.1"},
    {53, "legendre", "[1, 0.1]", "{}", "0.1"},
    {53, "chebyt", "[2, 3]", "{}", "17.0"},
    {53, "legendre", "[2000, 10]", "{}", "nan"},  // beyond the doubles
    {53, "legendre", "[2.5, 0.1]", "{}", "!Unsupported: mpmath.orthogonal polynomial of this degree"},
    {53, "chebyt", "[5001, 0]", "{}", "!Unsupported: mpmath.orthogonal polynomial of this degree"},
    {53, "chebyt", "[-1, 0]", "{}", "!Unsupported: mpmath.orthogonal polynomial of this degree"},
    {53, "legendre", "[3]", "{}", "!Type: legendre() missing an argument"},
    {53, "legendre", "[3, inf]", "{}", "!Overflow"},
    {53, "besselj", "[0, 0]", "{}", "1.0"},
    {53, "besselj", "[0.5, 1]", "{}", "!Unsupported: mpmath.besselj of a non-integer order"},
    {53, "besselj", "[2000000, 1]", "{}", "!Unsupported: mpmath.besselj of a non-integer order"},
    // the exponential integral
    {53, "e1", "[1]", "{}", "0.21938393439552029"},
    {53, "e1", "[20]", "{}", "9.835525290649882e-11"},
    {53, "e1", "[0]", "{}", "inf"},
    {53, "e1", "[inf]", "{}", "0.0"},
    {53, "e1", "[nan]", "{}", "nan"},
    {53, "e1", "[-1]", "{}", "!Unsupported: mpmath.e1 of a negative argument (complex)"},
    {53, "e1", "[-inf]", "{}", "!Unsupported: mpmath.e1 of a negative argument (complex)"},
    {53, "e1", "[complex(1.0, 0.0)]", "{}", "!Type: e1 of a non-number"},
    {301, "e1", "[1]", "{}", "!Unsupported: mpmath.e1 above 300 bits"},
    // fsum
    {53, "fsum", "[[0.1, 0.2]]", "{}", "0.30000000000000004"},
    {100, "fsum", "[['a']]", "{}", "!Type: fsum of a non-number"},
    // names outside the table; quadrature and roots are handed over
    {53, "pi", "[1]", "{}", "!Unsupported: mpmath.pi"},
    {53, "hyp2f1", "[1]", "{}", "!Unsupported: mpmath.hyp2f1"},
    {53, "x", "[1]", "{}", "!Unsupported: mpmath.x"},
    {53, "quad", "[1]", "{}", "!Type: quad() missing an argument"},
    {53, "quad", "[1, [0, 1]]", "{}", "!Type: object is not callable"},
    {53, "polyroots", "[[1, 0, -1]]", "{'maxsteps': 50}", "[-1.0, 1.0]"},
    {53, "polyroots", "[[1, 0, -1]]", "{'maxsteps': 'x'}", "!Type: an integer is required"},
    {53, "gamma", "[]", "{}", "!Type: gamma() missing an argument"},
    // taylor's own argument checks
    {53, "taylor", "[1]", "{}", "!Type: taylor() needs a point"},
    {53, "taylor", "[1, 0]", "{}", "!Type: taylor() needs an order"},
    {53, "taylor", "[1, 0, 2, 3]", "{}", "!Type: taylor() needs an order"},
    {53, "taylor", "[1, 0, 2]", "{}", "!Unsupported: mpmath.taylor of a function with no expression"},
};

TEST(MpmathModule, Rows) {
  for (const Row& row : kRows) {
    PrecisionFor at(row.precision);
    PyResult got = call_literal(row.name, row.args, row.keywords);
    EXPECT_EQ(check_result(parse_expected(row.expected), got), "")
        << row.name << row.args << " " << row.keywords << " at " << row.precision << " bits";
  }
}

TEST(MpmathModule, IncompleteGammaNearItsClosedForm) {
  // 1 - 1/e: the series sums e - 1 one unit high, so the product may land
  // one unit in the last place above the nearest double.
  PyResult got = call_literal("gammainc", "[1, 0, 1]");
  ASSERT_TRUE(got.ok());
  EXPECT_NEAR(got->float_value(), 0.6321205588285577, 1.2e-16);
  const auto [P, Q] = incomplete_gamma_pq(3.5, 10.0);  // continued fraction
  EXPECT_NEAR(P + Q, 1.0, 1e-16);
  EXPECT_NEAR(Q, 0.005569683072945571, 1e-17);  // python mpmath: gammainc(3.5, 10, regularized=True)
  EXPECT_EQ(incomplete_gamma_pq(2, -1), std::make_pair(0.0, 1.0));
  EXPECT_EQ(incomplete_gamma_pq(2, std::numeric_limits<double>::infinity()), std::make_pair(1.0, 0.0));
}

TEST(MpmathModule, BetaTakesTheSignOfTheGammas) {
  // through exp of a sum of log-gammas: a few units in the last place
  EXPECT_NEAR(call_literal("beta", "[0.5, 0.5]")->float_value(), 3.141592653589793, 1e-14);
  EXPECT_NEAR(call_literal("beta", "[-0.5, 1]")->float_value(), -2.0, 1e-14);  // Gamma(-0.5) < 0
  EXPECT_NEAR(call_literal("beta", "[2, 3]")->float_value(), 1.0 / 12, 1e-15);
}

TEST(MpmathModule, KindsAtExtendedPrecision) {
  PrecisionFor at(100);
  PyResult log0 = call_literal("log", "[0]");
  ASSERT_TRUE(log0.ok());
  ASSERT_TRUE(log0->is(Tag::Mpf));
  EXPECT_TRUE(mpf_value(*log0).is_inf() && mpf_value(*log0).sign_negative());

  PyResult tenth = call_literal("mpf", "['0.1']");
  ASSERT_TRUE(tenth.ok());
  EXPECT_TRUE(tenth->is(Tag::Mpf));
  PyResult erf = call_values("erf", {*tenth});
  ASSERT_TRUE(erf.ok());
  EXPECT_TRUE(erf->is(Tag::Float));
  // zeta and the other special functions answer in doubles at any precision
  EXPECT_TRUE(call_literal("zeta", "[2]")->is(Tag::Float));
  EXPECT_TRUE(call_literal("exp", "[1]")->is(Tag::Mpf));
  // two arguments never take the extended way
  EXPECT_TRUE(call_literal("log", "[8, 2]")->is(Tag::Float));
  // e1 is an mpf above 53 bits, and an infinity at 0 even above 300 bits
  EXPECT_TRUE(call_literal("e1", "[1]")->is(Tag::Mpf));
  {
    PrecisionFor wide(301);
    PyResult e1_zero = call_literal("e1", "[0]");
    ASSERT_TRUE(e1_zero.ok());
    ASSERT_TRUE(e1_zero->is(Tag::Mpf));
    EXPECT_TRUE(mpf_value(*e1_zero).is_inf());
  }
}

TEST(MpmathModule, FsumAboveFiftyThreeBitsIsExactSumRounded) {
  PrecisionFor at(100);
  PyResult sum = call_literal("fsum", "[[0.1, 0.2]]");
  ASSERT_TRUE(sum.ok());
  ASSERT_TRUE(sum->is(Tag::Mpf));
  BigFloat exact(200);
  mpfr_set_d(exact.get(), 0.1, MPFR_RNDN);
  mpfr_add_d(exact.get(), exact.get(), 0.2, MPFR_RNDN);  // exact at 200 bits
  EXPECT_EQ(bigfloat_exact_text(mpf_value(*sum)), bigfloat_exact_text(round_to_bits(exact, 100)));
  PyResult empty = call_literal("fsum", "[[]]");
  ASSERT_TRUE(empty->is(Tag::Mpf));
  EXPECT_TRUE(mpf_value(*empty).is_zero());
  EXPECT_FALSE(mpf_value(*empty).sign_negative());
}

TEST(MpmathModule, NoKeywordButRegularizedIsRead) {
  const PyValue t = PyValue::from_bool(true);
  const std::vector<PyValue> args = {PyValue::from_int(2), PyValue::from_int(0), PyValue::from_int(1)};
  const KeywordArg other[] = {{"maxsteps", t}};
  const KeywordArg both[] = {{"regularized", PyValue::from_bool(false)}, {"regularized", t}};
  // the first keyword of a name wins
  EXPECT_TRUE(values_equal(mpmath_call("gammainc", args, other).value(), mpmath_call("gammainc", args).value()));
  EXPECT_TRUE(values_equal(mpmath_call("gammainc", args, both).value(), mpmath_call("gammainc", args).value()));
  EXPECT_TRUE(polyroots_keywords_known({}));
  EXPECT_TRUE(polyroots_keywords_known(other));
  EXPECT_FALSE(polyroots_keywords_known(both));
}

// ---------------------------------------------------------------------------
// Root finding

PyValue function_of(TestFunction* body) { return new_function(body); }

TEST(MpmathModule, FindrootBisects) {
  auto square_minus_two = [] {
    return function_of(new TestFunction([](double x) -> PyResult { return PyValue::from_float(x * x - 2); }));
  };
  struct Case {
    const char* bracket;
    const char* expected;
  };
  const Case cases[] = {
      {"[0, 2]", "1.414213562373095"},
      {"[2, 0]", "1.414213562373095"},
      {"(0.0, 2)", "1.414213562373095"},
      {"[0, 1]", "!Unsupported: mpmath.findroot: no sign change in the bracket"},
      {"[1]", "!Unsupported: mpmath.findroot without a bracket"},
      {"[0, 1, 2]", "!Unsupported: mpmath.findroot without a bracket"},
      {"['a', 1]", "!Type: a number is required"},
      {"1", "!Type"},
  };
  for (const Case& c : cases) {
    PyResult got = call_values("findroot", {square_minus_two(), parse_literal(c.bracket)});
    EXPECT_EQ(check_result(parse_expected(c.expected), got), "") << c.bracket;
  }
  EXPECT_EQ(call_literal("findroot", "[1, [0, 2]]").error(), PyError::type("object is not callable"));
  EXPECT_EQ(call_literal("findroot", "[1]").error(), PyError::type("findroot() missing an argument"));
}

TEST(MpmathModule, FindrootEndsAndErrors) {
  // a zero at the first point is the answer without any halving
  auto* at_zero = new TestFunction([](double x) -> PyResult { return PyValue::from_float(x - 3); });
  PyValue f = function_of(at_zero);
  EXPECT_EQ(call_values("findroot", {f, parse_literal("[3, 7]")})->float_value(), 3.0);
  EXPECT_EQ(at_zero->calls, 2);

  // NaN at an end counts as a sign change: bisection still runs
  PyValue nan_at_end = function_of(new TestFunction([](double x) -> PyResult {
    return PyValue::from_float(x == 2 ? std::numeric_limits<double>::quiet_NaN() : x - 1.5);
  }));
  EXPECT_EQ(call_values("findroot", {nan_at_end, parse_literal("[1, 2]")})->float_value(), 1.5);

  // the function's error ends the search unchanged
  PyValue failing = function_of(new TestFunction([](double x) -> PyResult {
    if (x > 0.5 && x < 1.5) return PyError::value("inside");
    return PyValue::from_float(x - 1);
  }));
  EXPECT_EQ(call_values("findroot", {failing, parse_literal("[0, 2]")}).error(), PyError::value("inside"));

  // the function may call the module again
  PyValue nested = function_of(new TestFunction([](double x) -> PyResult {
    const PyValue arg = PyValue::from_float(x);
    QV_TRY(PyValue c, mpmath_call("cos", std::span<const PyValue>(&arg, 1)));
    return PyValue::from_float(c.float_value() - x);
  }));
  const double root = call_values("findroot", {nested, parse_literal("[0, 1]")})->float_value();
  EXPECT_NEAR(root, 0.7390851332151607, 1e-15);
}

// ---------------------------------------------------------------------------
// Limits: list lengths and work

TEST(MpmathModule, HugeCountsAreRefusedBeforeAllocating) {
  EXPECT_EQ(call_literal("linspace", "[0, 1, 1e12]").error(),
            PyError::value("linspace() of more than 10000000 points"));
  EXPECT_EQ(call_literal("linspace", "[0, 1, 10000001]").error(),
            PyError::value("linspace() of more than 10000000 points"));
  EXPECT_EQ(call_literal("linspace", "[0, 1, inf]").error(),
            PyError::value("linspace() of more than 10000000 points"));
  // taylor's order has the one cap on derivative orders
  EXPECT_EQ(call_literal("taylor", "[1, 0, 1e18]").error(),
            PyError::value("the order of a derivative must be at most 1000"));
  EXPECT_EQ(call_literal("taylor", "[1, 0, 1001]").error(),
            PyError::value("the order of a derivative must be at most 1000"));
  EXPECT_EQ(call_literal("taylor", "[1, 0, 1000]").error(),
            PyError::unsupported("mpmath.taylor of a function with no expression"));
  // the last index of a long list is b up to rounding
  PyResult long_list = call_literal("linspace", "[0, 1, 100001]");
  ASSERT_TRUE(long_list.ok());
  EXPECT_EQ(long_list->list_cell().items.size(), 100001u);
  EXPECT_EQ(long_list->list_cell().items[50000].float_value(), 0.5);
}

TEST(MpmathModule, OrthogonalPolynomialsCountTheirWork) {
  // degree 5000 at the smallest subnormal: numbers of millions of bits. The
  // budgets bound the steps and the clock what they cost: the refusals take
  // under 0.1 s, up to 0.5 s on a loaded machine; the bound is ten times that.
  const auto start = std::chrono::steady_clock::now();
  {
    WorkBudget budget(100000);
    EXPECT_EQ(call_literal("legendre", "[5000, 5e-324]").error(), PyError::unsupported("work limit"));
    EXPECT_TRUE(budget.exceeded());
  }
  {
    WorkBudget budget(100000);
    EXPECT_EQ(call_literal("chebyt", "[5000, 5e-324]").error(), PyError::unsupported("work limit"));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // a low degree takes a few steps
  const std::uint64_t before = work_counter();
  EXPECT_EQ(call_literal("legendre", "[3, 0.5]")->float_value(), -0.4375);
  EXPECT_LT(work_counter() - before, 10u);
}

TEST(MpmathModule, OrthogonalExactOverGeneralRationals) {
  // a rational that is not a double's still gets the exact value
  const mpq_class third(1, 3);
  EXPECT_EQ(orthogonal_poly_exact(true, 2, third).value(), ratio_nearest_double(mpq_class(-1, 3)));
  EXPECT_EQ(orthogonal_poly_exact(false, 3, third).value(), ratio_nearest_double(mpq_class(-23, 27)));
}

}  // namespace
}  // namespace qv
