// Quadrature (tanh-sinh and adaptive Gauss-Kronrod) and polynomial roots of
// the mpmath module, and the operations of the differential table
// diff_quad.tsv (gen_quad_cases.py).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "differential.h"
#include "test_functions.h"
#include "modules/mpmath/pymp.h"
#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"
#include "modules/mpmath/pympf_polyroots.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::describe;
using testing::identical;
using testing::parse_expected;
using testing::parse_literal;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using testing::PrecisionFor;
using Integrand = testing::DoubleFunction;

PyValue function_of(std::function<PyResult(double)> f) { return new_function(new Integrand(std::move(f))); }

PyValue real_function(double (*f)(double)) {
  return function_of([f](double x) -> PyResult { return PyValue::from_float(f(x)); });
}

PyValue points_of(std::initializer_list<double> xs) {
  std::vector<PyValue> items;
  for (double x : xs) items.push_back(PyValue::from_float(x));
  return new_list(std::move(items));
}

double ulp_distance(double x, double y) { return std::fabs(x - y) / (std::nextafter(y, kInf) - y); }

// ---------------------------------------------------------------------------
// quad

struct QuadCase {
  const char* name;
  double (*f)(double);
  std::initializer_list<double> points;
  double expected;
  double tolerance;  // absolute
};

double square(double x) { return x * x; }
double identity(double x) { return x; }
double inverse_sqrt(double x) { return 1 / std::sqrt(x); }
double exp_minus(double x) { return std::exp(-x); }
double exp_plus(double x) { return std::exp(x); }
double gaussian(double x) { return std::exp(-x * x); }
double cosine(double x) { return std::cos(x); }

TEST(Quad, ValuesOfKnownIntegrals) {
  const QuadCase cases[] = {
      {"x^2 over [0, 1]", square, {0, 1}, 1.0 / 3, 0x1p-53},
      {"x over [1, 0] integrates backwards", identity, {1, 0}, -0.5, 0},
      {"x over [0, 1, 2] sums two pairs", identity, {0, 1, 2}, 2.0, 0},
      {"x over [1, 1] adds nothing", identity, {1, 1}, 0.0, 0},
      {"1/sqrt(x) over [0, 1], singular end", inverse_sqrt, {0, 1}, 2.0, 1e-9},
      {"cos over [0, pi/2]", cosine, {0, 1.5707963267948966}, 1.0, 1e-15},
      {"exp(-x) over [0, inf]", exp_minus, {0, kInf}, 1.0, 1e-14},
      {"exp(x) over [-inf, 0]", exp_plus, {-kInf, 0}, 1.0, 1e-14},
      {"exp(-x^2) over [-inf, inf]", gaussian, {-kInf, kInf}, std::sqrt(M_PI), 4e-15},
      {"exp(-x) over [inf, 0] integrates backwards", exp_minus, {kInf, 0}, -1.0, 1e-14},
  };
  for (const QuadCase& c : cases) {
    PyResult r = mpmath_quad(real_function(c.f), points_of(c.points), {});
    ASSERT_TRUE(r.ok()) << c.name << ": " << r.error().debug_text();
    ASSERT_TRUE(r->is(Tag::Float)) << c.name << ": " << describe(*r);
    EXPECT_LE(std::fabs(r->float_value() - c.expected), c.tolerance) << c.name << ": " << describe(*r);
  }
}

TEST(Quad, SquareIsOneThirdWithinTwoUlp) {
  PyResult r = mpmath_quad(real_function(square), points_of({0, 1}), {});
  ASSERT_TRUE(r.ok());
  EXPECT_LE(ulp_distance(r->float_value(), 1.0 / 3), 2.0);
}

TEST(Quad, SingularEndIsNeverEvaluated) {
  // An integrand that fails at its singular end: the tanh-sinh nodes keep a
  // distance from it, and the level-1 midpoint is inside.
  PyValue f = function_of([](double x) -> PyResult {
    if (x == 0) return PyError::zero_division();
    return PyValue::from_float(1 / std::sqrt(x));
  });
  std::vector<KeywordArg> keywords = {{"error", PyValue::from_bool(true)}};
  PyResult r = mpmath_quad(f, points_of({0, 1}), keywords);
  ASSERT_TRUE(r.ok()) << r.error().debug_text();
  const auto& items = r->tuple_cell().items;
  EXPECT_NEAR(items[0].float_value(), 2.0, 1e-9);
  // All six levels ran without meeting eps; the estimate says so.
  EXPECT_GT(items[1].float_value(), 0x1p-55);
  EXPECT_LT(items[1].float_value(), 1e-6);
}

TEST(Quad, ComplexIntegrand) {
  PyValue f = function_of([](double x) -> PyResult { return PyValue::from_complex(x, 2 * x); });
  PyResult r = mpmath_quad(f, points_of({0, 1}), {});
  ASSERT_TRUE(r.ok());
  ASSERT_TRUE(r->is(Tag::Complex)) << describe(*r);
  EXPECT_NEAR(r->real(), 0.5, 1e-15);
  EXPECT_NEAR(r->imag(), 1.0, 1e-15);
  // Imaginary parts that cancel to exactly 0 give a float.
  PyValue g = function_of([](double x) -> PyResult { return PyValue::from_complex(x, 0.5 - x); });
  PyResult s = mpmath_quad(g, points_of({0, 0.5, 1}), {});
  ASSERT_TRUE(s.ok());
  EXPECT_TRUE(s->is(Tag::Float) || (s->is(Tag::Complex) && s->imag() != 0)) << describe(*s);
}

TEST(Quad, KeywordsMaxdegreeMethodAndError) {
  PyValue f = real_function(square);
  struct Row {
    const char* name;
    std::vector<KeywordArg> keywords;
    double expected_error;  // -1: only positive
  };
  const Row rows[] = {
      {"maxdegree 1: level 1 only, error 0", {{"maxdegree", PyValue::from_int(1)}, {"error", PyValue::from_bool(true)}}, 0.0},
      {"maxdegree 0.5: one level", {{"maxdegree", PyValue::from_float(0.5)}, {"error", PyValue::from_bool(true)}}, 0.0},
      {"gauss method: the first 15-point result is exact",
       {{"method", new_str("gauss")}, {"error", PyValue::from_bool(true)}},
       -1},
  };
  for (const Row& row : rows) {
    PyResult r = mpmath_quad(f, points_of({0, 1}), row.keywords);
    ASSERT_TRUE(r.ok()) << row.name;
    ASSERT_TRUE(r->is(Tag::Tuple)) << row.name;
    const auto& items = r->tuple_cell().items;
    ASSERT_TRUE(items[1].is(Tag::Float)) << row.name;
    if (row.expected_error >= 0) { EXPECT_EQ(items[1].float_value(), row.expected_error) << row.name; }
    else EXPECT_LT(items[1].float_value(), 1e-15) << row.name;
    EXPECT_NEAR(items[0].float_value(), 1.0 / 3, 1e-2) << row.name;
  }
  // maxdegree 0 is false: the default levels, as without the keyword.
  std::vector<KeywordArg> zero = {{"maxdegree", PyValue::from_int(0)}};
  EXPECT_TRUE(identical(mpmath_quad(f, points_of({0, 1}), zero).value(), mpmath_quad(f, points_of({0, 1}), {}).value()));
  // x over [1, 0] by Gauss-Kronrod: exactly -0.5 with error 0.
  std::vector<KeywordArg> gauss = {{"method", new_str("gauss")}, {"error", PyValue::from_bool(true)}};
  PyResult g = mpmath_quad(real_function(identity), points_of({1, 0}), gauss);
  ASSERT_TRUE(g.ok());
  EXPECT_TRUE(identical(*g, parse_literal("(-0.5, 0.0)"))) << describe(*g);
}

TEST(Quad, HugeMaxdegreeIsRefused) {
  PyValue f = real_function(square);
  for (double degree : {21.0, 1e300, kInf}) {
    std::vector<KeywordArg> keywords = {{"maxdegree", PyValue::from_float(degree)}};
    PyResult r = mpmath_quad(f, points_of({0, 1}), keywords);
    ASSERT_FALSE(r.ok()) << degree;
    EXPECT_EQ(r.error(), PyError::value("quad maxdegree must be at most 20")) << degree;
  }
  std::vector<KeywordArg> twenty = {{"maxdegree", PyValue::from_int(20)}};
  EXPECT_TRUE(mpmath_quad(f, points_of({0, 1}), twenty).ok());
}

TEST(Quad, Failures) {
  PyValue f = real_function(square);
  struct Row {
    const char* name;
    PyValue f;
    PyValue points;
    PyError expected;
  };
  PyValue failing = function_of([](double) -> PyResult { return PyError::value("boom"); });
  const Row rows[] = {
      {"one point", f, points_of({0}), PyError::type("quad needs at least two points")},
      {"not callable", PyValue::from_int(3), points_of({0, 1}), PyError::type("object is not callable")},
      {"text point", f, parse_literal("[0, 'a']"), to_float(new_str("a")).error()},
      {"integrand error inside", failing, points_of({0, 1}), PyError::value("boom")},
      {"integrand error at a Kronrod node", failing, points_of({0, kInf}), PyError::value("boom")},
  };
  for (const Row& row : rows) {
    PyResult r = mpmath_quad(row.f, row.points, {});
    ASSERT_FALSE(r.ok()) << row.name;
    EXPECT_EQ(r.error(), row.expected) << row.name << ": " << r.error().debug_text();
  }
}

TEST(Quad, ThroughTheModule) {
  const PyValue args[] = {real_function(identity), points_of({0, 1, 2})};
  PyResult r = mpmath_call("quad", args, {});
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(identical(*r, PyValue::from_float(2.0))) << describe(*r);
  PyResult missing = mpmath_call("quad", std::span<const PyValue>(args, 1), {});
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), PyError::type("quad() missing an argument"));
}

TEST(Quad, ExtendedPrecisionStillGivesAFloat) {
  PrecisionFor prec(100);
  PyResult r = mpmath_quad(real_function(square), points_of({0, 1}), {});
  ASSERT_TRUE(r.ok());
  ASSERT_TRUE(r->is(Tag::Float));
  EXPECT_LE(ulp_distance(r->float_value(), 1.0 / 3), 2.0);
}

TEST(Quad, AdaptiveDirectly) {
  PyValue f = real_function(square);
  Result<QuadEstimate> same = quad_adaptive(f, 2, 2);
  ASSERT_TRUE(same.ok());
  EXPECT_EQ(same->value, QuadComplex(0.0, 0.0));
  EXPECT_EQ(same->error, 0.0);
  // A peak the first 15-point result misses bisects until it is resolved.
  PyValue peak = function_of([](double x) -> PyResult { return PyValue::from_float(1 / (1e-4 + x * x)); });
  Result<QuadEstimate> r = quad_adaptive(peak, -1, 1);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r->value.first, 2 * std::atan(1 / 1e-2) / 1e-2, 1e-10);
}

// ---------------------------------------------------------------------------
// polyroots

PyResult roots_of(const char* coefficients, const char* keywords = "{}") {
  PyValue args = parse_literal(coefficients);
  PyValue dict = parse_literal(keywords);
  std::vector<KeywordArg> kw;
  for (const auto& [key, value] : dict.dict_cell().items) kw.push_back({key.str(), value});
  return mpmath_call("polyroots", std::span<const PyValue>(&args, 1), kw);
}

struct RootsRow {
  const char* coefficients;
  const char* keywords;
  const char* expected;  // literal or !Kind: message
};

void check_rows(std::span<const RootsRow> rows) {
  for (const RootsRow& row : rows) {
    std::string mismatch = check_result(parse_expected(row.expected), roots_of(row.coefficients, row.keywords));
    EXPECT_TRUE(mismatch.empty()) << row.coefficients << " " << row.keywords << ": " << mismatch;
  }
}

TEST(Polyroots, DoublePrecision) {
  const RootsRow rows[] = {
      {"[]", "{}", "[]"},
      {"[0]", "{}", "[]"},
      {"[5]", "{'error': True}", "[]"},
      {"[0, 1]", "{}", "!Value: Input to polyroots must not be the zero polynomial"},
      {"[1, -3, 2]", "{}", "[1.0, 2.0]"},
      {"[2, 4]", "{}", "[-2.0]"},
      {"[1, 0, 1]", "{}", "[complex(0.0, -1.0), complex(0.0, 1.0)]"},
      {"[1, -2, 1]", "{}", "[1.0, 1.0]"},
      {"[1, -6, 11, -6]", "{}", "[1.0, 2.0, 3.0]"},
      {"[1, 0, -1e16]", "{}", "[-100000000.0, 100000000.0]"},
      {"[2, 0, -2e16]", "{}", "[-100000000.0, 100000000.0]"},
      {"[1, 'a']", "{}", "!Type"},
      {"[1, nan]", "{}", "!Unsupported: polyroots did not converge"},
      {"[1, complex(0.0, -1.0)]", "{}", "[complex(0.0, 1.0)]"},
      {"[1, -3, 3, -1]", "{'maxsteps': 0}", "!Other: NoConvergence"},
      {"[1, -4, 6, -4, 1]", "{}", "!Other: NoConvergence"},
      // The tiny root underflows beside the huge one in the rescaled
      // polynomial and is cleaned to 0, as mpmath does.
      {"[1, 1e200, 1]", "{}", "[-1e200, 0.0]"},
  };
  check_rows(rows);
}

TEST(Polyroots, RootsFarFromUnitScaleAreRelativelyAccurate) {
  // (x - r1)(x - r2)(x - r3) with roots of one scale, far from 1: the
  // stopping tolerance follows the roots, so each comes back to a few ulp.
  for (double scale : {1e-12, 1e-6, 1e6, 1e12, 1e30}) {
    const double r1 = 1 * scale, r2 = -2 * scale, r3 = 3.5 * scale;
    std::vector<PyValue> c = {PyValue::from_float(1), PyValue::from_float(-(r1 + r2 + r3)),
                              PyValue::from_float(r1 * r2 + r1 * r3 + r2 * r3), PyValue::from_float(-(r1 * r2 * r3))};
    PyResult r = polyroots_f64(c, 50, false);
    ASSERT_TRUE(r.ok()) << scale << ": " << r.error().debug_text();
    const auto& roots = r->list_cell().items;
    ASSERT_EQ(roots.size(), 3u) << scale;
    const double expected[] = {r2, r1, r3};
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(roots[i].is(Tag::Float)) << scale << " root " << i << ": " << describe(roots[i]);
      EXPECT_NEAR(roots[i].float_value() / expected[i], 1.0, 1e-14) << scale << " root " << i;
    }
  }
}

TEST(Polyroots, ExtendedPrecision) {
  PrecisionFor prec(100);
  const RootsRow rows[] = {
      {"[]", "{}", "!Value: Input to polyroots must not be the zero polynomial"},
      {"[0]", "{}", "!Value: Input to polyroots must not be the zero polynomial"},
      {"[5]", "{'error': True}", "[]"},
      {"[0, 1]", "{}", "!ZeroDivision"},
      {"[complex(0.0, 0.0), 1]", "{}", "!ZeroDivision"},
      {"[1, 0, 1]", "{}", "[complex(0.0, -1.0), complex(0.0, 1.0)]"},
      {"[1, -3, 2]", "{'maxsteps': 0}", "!Other: NoConvergence"},
      {"[1, -3, 2]", "{'maxsteps': -4}", "!Other: NoConvergence"},
      // Beyond the limits of the extended way the doubles answer.
      {"[1, -3, 2]", "{'extraprec': 5000}", "[1.0, 2.0]"},
      {"[1, -3, 2]", "{'maxsteps': 200000}", "[1.0, 2.0]"},
      {"[1, -3, 2]", "{'cleanup': False}", "[1.0, 2.0]"},
      {"[1, 'a']", "{}", "!Type"},
      {"[1, nan]", "{}", "[complex(nan, nan)]"},
  };
  check_rows(rows);
}

TEST(Polyroots, ExtendedRootsAreMpf) {
  PrecisionFor prec(100);
  struct Row {
    const char* coefficients;
    double expected[3];
    std::size_t count;
  };
  const Row rows[] = {
      {"[1, -3, 2]", {1.0, 2.0}, 2},
      {"[3, -18, 33, -18]", {1.0, 2.0, 3.0}, 3},
      {"[1, 0, -1e16]", {-1e8, 1e8}, 2},
      {"[Fraction(1, 3), complex(-1.0, 0.0)]", {3.0}, 1},
  };
  for (const Row& row : rows) {
    PyResult r = roots_of(row.coefficients);
    ASSERT_TRUE(r.ok()) << row.coefficients << ": " << r.error().debug_text();
    const auto& roots = r->list_cell().items;
    ASSERT_EQ(roots.size(), row.count) << row.coefficients;
    for (std::size_t i = 0; i < row.count; ++i) {
      ASSERT_TRUE(roots[i].is(Tag::Mpf)) << row.coefficients << " root " << i << ": " << describe(roots[i]);
      BigFloat expected = BigFloat::from_double(row.expected[i]);
      BigFloat diff(128);
      mpfr_sub(diff.get(), mpf_value(roots[i]).get(), expected.get(), MPFR_RNDN);
      EXPECT_LE(std::fabs(bigfloat_to_f64(diff)), std::fabs(row.expected[i]) * 0x1p-96) << row.coefficients << " root " << i;
    }
  }
  // The error estimate is an mpf of at least 2^-99.
  PyResult e = roots_of("[1, -3, 2]", "{'error': True}");
  ASSERT_TRUE(e.ok());
  const PyValue& estimate = e->tuple_cell().items[1];
  ASSERT_TRUE(estimate.is(Tag::Mpf));
  EXPECT_GE(bigfloat_to_f64(mpf_value(estimate)), 0x1p-99);
  // At 1001 bits the doubles answer.
  PrecisionFor wide(1001);
  EXPECT_TRUE(identical(roots_of("[1, -3, 2]").value(), parse_literal("[1.0, 2.0]")));
}

TEST(Polyroots, ErrorEstimate) {
  PyResult r = roots_of("[1, -3, 2]", "{'error': True}");
  ASSERT_TRUE(r.ok());
  ASSERT_TRUE(r->is(Tag::Tuple));
  const auto& items = r->tuple_cell().items;
  EXPECT_TRUE(identical(items[0], parse_literal("[1.0, 2.0]")));
  ASSERT_TRUE(items[1].is(Tag::Float));
  EXPECT_GE(items[1].float_value(), 2.220446049250313e-16);
}

// ---------------------------------------------------------------------------
// Differential table diff_quad.tsv (gen_quad_cases.py)

// The integrands the table names, in doubles.
PyResult table_integrand(const std::string& name, double x) {
  if (name == "cexp") return PyValue::from_complex(std::cos(x), std::sin(x));
  double v;
  if (name == "x2") v = x * x;
  else if (name == "exp") v = std::exp(x);
  else if (name == "cos") v = std::cos(x);
  else if (name == "rational") v = 1 / (1 + x * x);
  else if (name == "inv_sqrt") v = 1 / std::sqrt(x);
  else if (name == "log") v = std::log(x);
  else if (name == "sqrt_1mx2") v = std::sqrt(1 - x * x);
  else if (name == "exp_neg") v = std::exp(-x);
  else if (name == "gauss") v = std::exp(-x * x);
  else if (name == "x_gauss") v = x * std::exp(-x * x);
  else throw std::runtime_error("unknown integrand " + name);
  return PyValue::from_float(v);
}

std::vector<KeywordArg> keywords_of(const PyValue& dict) {
  std::vector<KeywordArg> keywords;
  for (const auto& [key, value] : dict.dict_cell().items) keywords.push_back({key.str(), value});
  return keywords;
}

// |got - reference| for a reference given as decimal texts, at 256 bits.
double distance_to(const PyValue& got, const std::string& re_text, const std::string& im_text) {
  BigFloat got_re = BigFloat::from_double(0.0);
  BigFloat got_im = BigFloat::from_double(0.0);
  if (got.is(Tag::Mpf)) got_re = mpf_value(got);
  else if (got.is(Tag::Complex)) {
    got_re = BigFloat::from_double(got.real());
    got_im = BigFloat::from_double(got.imag());
  } else {
    got_re = BigFloat::from_double(to_float(got).value());
  }
  BigFloat d_re(256), d_im(256);
  mpfr_sub(d_re.get(), got_re.get(), parse_bigfloat(re_text, 256).get(), MPFR_RNDN);
  mpfr_sub(d_im.get(), got_im.get(), parse_bigfloat(im_text, 256).get(), MPFR_RNDN);
  return std::hypot(bigfloat_to_f64(d_re), bigfloat_to_f64(d_im));
}

double reference_size(const std::string& re_text, const std::string& im_text) {
  return std::max(1.0, std::hypot(bigfloat_to_f64(parse_bigfloat(re_text, 64)), bigfloat_to_f64(parse_bigfloat(im_text, 64))));
}

QV_DIFF_OP("quad_close", [](std::span<const PyValue> args) -> PyResult {
  PrecisionFor prec(static_cast<std::uint64_t>(args[0].int_value()));
  const std::string name(args[1].str());
  PyValue f = function_of([name](double x) { return table_integrand(name, x); });
  std::vector<KeywordArg> keywords = keywords_of(args[3]);
  std::vector<PyValue> call_args(1, f);
  call_args.push_back(args[2]);
  QV_TRY(PyValue got, mpmath_call("quad", call_args, keywords));
  const std::string re(args[4].str());
  const std::string im(args[5].str());
  const bool real_expected = parse_bigfloat(im, 64).is_zero();
  if (real_expected != got.is(Tag::Float)) return PyError::other("kind " + describe(got));
  const double d = distance_to(got, re, im);
  if (!(d <= args[6].float_value() * reference_size(re, im)))
    return PyError::other(describe(got) + " off by " + describe(PyValue::from_float(d)));
  return PyValue::from_bool(true);
});

constexpr double kComplexRootTol = 1e-15;

QV_DIFF_OP("polyroots_close", [](std::span<const PyValue> args) -> PyResult {
  PrecisionFor prec(static_cast<std::uint64_t>(args[0].int_value()));
  std::vector<KeywordArg> keywords = keywords_of(args[2]);
  QV_TRY(PyValue got, mpmath_call("polyroots", std::span<const PyValue>(&args[1], 1), keywords));
  std::vector<PyValue> roots = iter_values(got).value();
  std::vector<PyValue> refs = iter_values(args[3]).value();
  if (roots.size() != refs.size()) return PyError::other("count " + describe(got));
  const double tol = args[4].float_value();
  std::vector<bool> used(roots.size(), false);
  for (const PyValue& ref : refs) {
    const std::vector<PyValue> parts = iter_values(ref).value();
    const std::string re(parts[0].str());
    const std::string im(parts[1].str());
    std::size_t best = roots.size();
    double best_d = kInf;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      if (used[i]) continue;
      const double d = distance_to(roots[i], re, im);
      if (d < best_d) {
        best_d = d;
        best = i;
      }
    }
    // Complex roots are complex doubles at every precision.
    const double root_tol = best < roots.size() && roots[best].is(Tag::Complex) ? std::max(tol, kComplexRootTol) : tol;
    if (best == roots.size() || !(best_d <= root_tol * reference_size(re, im)))
      return PyError::other("no root near " + re + " " + im + " in " + describe(got));
    used[best] = true;
    const bool real_expected = parse_bigfloat(im, 64).is_zero();
    const bool real_got = roots[best].is(Tag::Float) || roots[best].is(Tag::Mpf);
    if (real_expected != real_got) return PyError::other("kind of " + describe(roots[best]));
    if (real_got && (args[0].int_value() > 53) != roots[best].is(Tag::Mpf))
      return PyError::other("mpf expected above 53 bits: " + describe(roots[best]));
  }
  return PyValue::from_bool(true);
});

}  // namespace
}  // namespace qv
