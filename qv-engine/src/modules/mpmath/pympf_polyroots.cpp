// Polynomial roots of the mpmath module by the Durand-Kerner iteration.
//
// Sections:
//   1. Tuning constants
//   2. The module's entry: keywords and the choice of finder
//   3. Roots in complex doubles
//   4. Roots in big floats at the working precision plus guard bits
#include "modules/mpmath/pympf_polyroots.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "runtime/py_ops.h"
#include "modules/mpmath/pympf.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. Tuning constants

// Sweep tolerance in units of the root scale, times max(1, |c_k|) of the
// rescaled coefficients: a few units of the last place of a double.
constexpr double kSweepTolerance = 1e-15;
// Sweeps allowed are kSweepsPerStep * max(maxsteps, kMinSteps).
constexpr std::int64_t kSweepsPerStep = 4;
constexpr std::int64_t kMinSteps = 50;
// Newton steps that polish each root after the sweeps.
constexpr int kPolishSteps = 3;
// Clean-up: a root smaller than this is zero; a part below kNegligiblePart
// times max(|z|, 1) is dropped.
constexpr double kZeroRoot = 1e-14;
constexpr double kNegligiblePart = 1e-10;
// Floor of the returned error estimate: one unit in the last place of 1.
constexpr double kErrorFloor = 0x1p-52;
// Shifts of a double by more than this many binary places give zero or an
// infinity whatever the double, so larger shifts are cut to it (which keeps
// s * k within an int).
constexpr long kMaxShiftBits = 2200;
// Roots within a factor 2^kUnscaledBits of 1 are iterated unscaled: there
// the tolerance of unit-scale coefficients already suits them, the three
// Newton steps make up for what it leaves, and the iteration keeps the
// paths of the classic method (a double root such as that of x^2 - 2x + 1
// lands exactly on the real axis).
constexpr int kUnscaledBits = 4;
// Guard bits of the truncated sums inside a big complex quotient and a big
// modulus: enough that the one rounding of the result decides.
constexpr std::uint64_t kQuotientGuardBits = 10;
constexpr std::uint64_t kModulusGuardBits = 4;
// Defaults of the keywords.
constexpr std::int64_t kDefaultMaxsteps = 50;
constexpr std::uint64_t kDefaultExtraprec = 10;

using Complex = std::pair<double, double>;

const PyError& zero_polynomial_text() {
  static const PyError e = PyError::value("Input to polyroots must not be the zero polynomial");
  return e;
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. The module's entry

PyResult mpmath_polyroots(std::span<const PyValue> args, std::span<const KeywordArg> keywords) {
  if (args.empty()) return PyError::type("polyroots() missing an argument");
  const OptValue maxsteps_value = keyword_arg(keywords, "maxsteps");
  const OptValue error_value = keyword_arg(keywords, "error");
  if (precision_is_extended() && polyroots_keywords_known(keywords)) {
    std::int64_t maxsteps = kDefaultMaxsteps;
    if (maxsteps_value) {
      QV_TRY(std::int64_t m, to_i64(*maxsteps_value));
      maxsteps = std::max<std::int64_t>(m, 0);
    }
    std::uint64_t extraprec = kDefaultExtraprec;
    if (const OptValue extraprec_value = keyword_arg(keywords, "extraprec")) {
      QV_TRY(double x, to_float(*extraprec_value));
      extraprec = saturating_u64(std::max(x, 0.0));
    }
    const bool error = error_value && py_truth(*error_value);
    QV_TRY(std::vector<PyValue> coefficients, iter_values(args[0]));
    HookResult extended =
        polyroots_extended(coefficients, static_cast<std::uint64_t>(maxsteps), extraprec, error);
    if (extended.handled()) return std::move(extended).take();
    QV_TRY(std::vector<PyValue> again, iter_values(args[0]));
    return polyroots_f64(again, maxsteps, error);
  }
  QV_TRY(std::vector<PyValue> coefficients, iter_values(args[0]));
  std::int64_t maxsteps = kDefaultMaxsteps;
  if (maxsteps_value) {
    QV_TRY(std::int64_t m, to_i64(*maxsteps_value));
    maxsteps = m;
  }
  const bool error = error_value && py_truth(*error_value);
  return polyroots_f64(coefficients, maxsteps, error);
}

// ---------------------------------------------------------------------------
// 3. Roots in complex doubles

namespace {

Complex cmul(Complex a, Complex b) {
  return {a.first * b.first - a.second * b.second, a.first * b.second + a.second * b.first};
}

// Scaled complex division; a NaN in the divisor gives NaN parts. The divisor
// is never zero here.
Complex cdiv(Complex x, Complex y) {
  Result<ComplexParts> q = complex_quotient(x, y);
  if (!q.ok()) return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  return *q;
}

double modulus(Complex z) { return std::hypot(z.first, z.second); }

// p(w) by Horner's rule over the normalised coefficients.
Complex horner(const std::vector<Complex>& c, Complex w) {
  Complex x{0.0, 0.0};
  for (const Complex& ck : c) {
    x = cmul(x, w);
    x = {x.first + ck.first, x.second + ck.second};
  }
  return x;
}

// p'(w) by Horner's rule.
Complex horner_derivative(const std::vector<Complex>& c, Complex w) {
  const std::size_t n = c.size() - 1;
  Complex D{0.0, 0.0};
  for (std::size_t k = 0; k < n; ++k) {
    const double factor = static_cast<double>(n - k);
    D = cmul(D, w);
    D = {D.first + factor * c[k].first, D.second + factor * c[k].second};
  }
  return D;
}

// The largest entry, NaN entries skipped (0 when all are NaN).
double largest(const std::vector<double>& v) {
  double m = 0.0;
  for (double x : v)
    if (!std::isnan(x) && x > m) m = x;
  return m;
}

// The exponent s of the power of two nearest the root scale
// max_k |c_k|^(1/k) (which bounds every root within a factor of two), or 0
// when no coefficient past the first gives a finite, non-zero scale. Since
// |c_k| <= scale^k, dividing c_k by 2^(s k) cannot overflow; a coefficient
// far below scale^k may underflow, which only drops roots too small to
// matter beside the largest.
int root_scale_exponent(const std::vector<Complex>& c) {
  const std::size_t n = c.size() - 1;
  double scale = 0.0;
  for (std::size_t k = 1; k <= n; ++k) {
    const double m = modulus(c[k]);
    if (!(m > 0) || !std::isfinite(m)) continue;
    const double r = std::pow(m, 1.0 / static_cast<double>(k));
    if (r > scale) scale = r;
  }
  if (!(scale > 0) || !std::isfinite(scale)) return 0;
  const long s = std::lround(std::log2(scale));
  if (std::labs(s) <= kUnscaledBits) return 0;
  return static_cast<int>(s);
}

// The IEEE total order of doubles as an integer key.
std::int64_t total_order_key(double x) {
  std::int64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

// Newton steps on one root; a step that would give a non-finite correction
// ends the polishing of that root.
Complex polish(const std::vector<Complex>& c, Complex z) {
  for (int step = 0; step < kPolishSteps; ++step) {
    const Complex D = horner_derivative(c, z);
    if (D.first == 0 && D.second == 0) break;
    const Complex P = horner(c, z);
    const Complex q = cdiv(P, D);
    if (!std::isfinite(q.first) || !std::isfinite(q.second)) break;
    z = {z.first - q.first, z.second - q.second};
  }
  return z;
}

// Roots smaller than kZeroRoot become 0 and parts negligible beside the
// root's size are dropped.
Complex clean_up(Complex z) {
  const double m = modulus(z);
  if (m < kZeroRoot) return {0.0, 0.0};
  const double t = kNegligiblePart * std::max(m, 1.0);
  if (std::fabs(z.second) < t) return {z.first, 0.0};
  if (std::fabs(z.first) < t) return {0.0, z.second};
  return z;
}

}  // namespace

void sort_roots(std::vector<Complex>& roots) {
  std::stable_sort(roots.begin(), roots.end(), [](const Complex& x, const Complex& y) {
    const std::int64_t xi = total_order_key(std::fabs(x.second));
    const std::int64_t yi = total_order_key(std::fabs(y.second));
    if (xi != yi) return xi < yi;
    return total_order_key(x.first) < total_order_key(y.first);
  });
}

PyResult polyroots_f64(std::span<const PyValue> coefficients, std::int64_t maxsteps, bool error) {
  std::vector<Complex> a;
  a.reserve(coefficients.size());
  for (const PyValue& v : coefficients) {
    if (v.is(Tag::Complex)) {
      a.emplace_back(v.real(), v.imag());
    } else {
      QV_TRY(double x, to_float(v));
      a.emplace_back(x, 0.0);
    }
  }
  if (a.empty()) return new_list({});
  if (a[0].first == 0 && a[0].second == 0) {
    if (a.size() >= 2) return zero_polynomial_text();
    return new_list({});
  }
  if (a.size() == 1) return new_list({});

  const std::size_t n = a.size() - 1;
  std::vector<Complex> c(n + 1);
  for (std::size_t k = 0; k <= n; ++k) c[k] = cdiv(a[k], a[0]);

  // Rescale x = 2^s y so that the roots y are of order one: the tolerance
  // below is then relative to the roots' size, whatever the coefficients'.
  // Multiplying by powers of two is exact, so the iteration is the one on
  // the original polynomial started from estimates of the right size.
  const int s = root_scale_exponent(c);
  for (std::size_t k = 0; k <= n; ++k) {
    const long shift = std::clamp(-static_cast<long>(s) * static_cast<long>(std::min<std::size_t>(k, kMaxShiftBits)),
                                  -kMaxShiftBits, kMaxShiftBits);
    c[k] = {std::ldexp(c[k].first, static_cast<int>(shift)), std::ldexp(c[k].second, static_cast<int>(shift))};
  }

  std::vector<Complex> z(n);
  z[0] = {1.0, 0.0};
  for (std::size_t k = 1; k < n; ++k) {
    const Complex& prev = z[k - 1];
    z[k] = {0.4 * prev.first - 0.9 * prev.second, 0.4 * prev.second + 0.9 * prev.first};
  }
  double tol_scale = 1.0;
  for (const Complex& ck : c) {
    const double m = modulus(ck);
    if (!std::isnan(m)) tol_scale = std::max(tol_scale, m);
  }
  const double tol = kSweepTolerance * tol_scale;
  std::vector<double> err(n, 1.0);

  // A maxsteps beyond 2^61 cannot be multiplied out; such a count is never
  // reached anyway.
  const std::int64_t steps = std::min<std::int64_t>(std::max(maxsteps, kMinSteps),
                                                    std::numeric_limits<std::int64_t>::max() / kSweepsPerStep);
  const std::int64_t sweeps = kSweepsPerStep * steps;
  bool converged = false;
  for (std::int64_t sweep = 0; sweep < sweeps; ++sweep) {
    if (largest(err) < tol) {
      converged = true;
      break;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const Complex w = z[i];
      Complex x = horner(c, w);
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        const Complex d{w.first - z[j].first, w.second - z[j].second};
        if (d.first == 0 && d.second == 0) continue;
        x = cdiv(x, d);
      }
      z[i] = {w.first - x.first, w.second - x.second};
      err[i] = modulus(x);
    }
  }
  const double E = largest(err);
  if (!converged && !(E < tol)) return PyError::other("NoConvergence");

  for (Complex& root : z) {
    root = polish(c, root);
    if (!std::isfinite(root.first) || !std::isfinite(root.second)) return PyError::unsupported("polyroots did not converge");
    root = clean_up({std::ldexp(root.first, s), std::ldexp(root.second, s)});
  }
  sort_roots(z);
  std::vector<PyValue> values;
  values.reserve(n);
  for (const Complex& root : z)
    values.push_back(root.second == 0 ? PyValue::from_float(root.first) : PyValue::from_complex(root.first, root.second));
  PyValue list = new_list(std::move(values));
  if (!error) return list;
  return new_tuple({std::move(list), PyValue::from_float(std::max(kErrorFloor, std::ldexp(E, s)))});
}

}  // namespace qv

// ---------------------------------------------------------------------------
// 4. Roots in big floats
//
// Every operation is asked for a number of bits and computes at that number
// rounded up to whole 64-bit words; products are exact.

namespace qv {

namespace {

struct BigComplex {
  BigFloat re;
  BigFloat im;
};

struct CoefficientEntry {
  BigComplex value;
  bool given_complex;
};

std::uint64_t word_bits(std::uint64_t bits) { return (bits + 63) / 64 * 64; }

BigFloat big_zero() {
  BigFloat z(64);
  mpfr_set_zero(z.get(), 1);
  return z;
}

BigFloat big_add(const BigFloat& a, const BigFloat& b, std::uint64_t bits, mpfr_rnd_t rnd = MPFR_RNDN) {
  BigFloat r(word_bits(bits));
  mpfr_add(r.get(), a.get(), b.get(), rnd);
  return r;
}

BigFloat big_sub(const BigFloat& a, const BigFloat& b, std::uint64_t bits, mpfr_rnd_t rnd = MPFR_RNDN) {
  BigFloat r(word_bits(bits));
  mpfr_sub(r.get(), a.get(), b.get(), rnd);
  return r;
}

BigFloat big_mul_exact(const BigFloat& a, const BigFloat& b) {
  BigFloat r(a.bits() + b.bits());
  mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN);
  return r;
}

BigFloat big_div(const BigFloat& a, const BigFloat& b, std::uint64_t bits) {
  BigFloat r(word_bits(bits));
  mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN);
  return r;
}

BigFloat big_abs(const BigFloat& a, std::uint64_t bits) {
  BigFloat r(word_bits(bits));
  mpfr_abs(r.get(), a.get(), MPFR_RNDN);
  return r;
}

bool big_less(const BigFloat& a, const BigFloat& b) { return mpfr_less_p(a.get(), b.get()) != 0; }

// a / b; ZeroDivision when |b|^2 is zero.
Result<BigComplex> bigcomplex_div(const BigComplex& a, const BigComplex& b, std::uint64_t bits) {
  const std::uint64_t sum_bits = bits + kQuotientGuardBits;
  const BigFloat s = big_add(big_mul_exact(b.re, b.re), big_mul_exact(b.im, b.im), sum_bits, MPFR_RNDZ);
  if (s.is_zero()) return PyError::zero_division();
  const BigFloat re_num =
      big_add(big_mul_exact(a.re, b.re), big_mul_exact(a.im, b.im), sum_bits, MPFR_RNDZ);
  const BigFloat im_num =
      big_sub(big_mul_exact(a.im, b.re), big_mul_exact(a.re, b.im), sum_bits, MPFR_RNDZ);
  return BigComplex{big_div(re_num, s, bits), big_div(im_num, s, bits)};
}

BigFloat bigcomplex_abs(const BigComplex& z, std::uint64_t bits) {
  if (z.im.is_zero()) return big_abs(z.re, bits);
  if (z.re.is_zero()) return big_abs(z.im, bits);
  const BigFloat sum =
      big_add(big_mul_exact(z.re, z.re), big_mul_exact(z.im, z.im), bits + kModulusGuardBits, MPFR_RNDZ);
  BigFloat r(word_bits(bits));
  mpfr_sqrt(r.get(), sum.get(), MPFR_RNDN);
  return r;
}

// The first of the largest values; a NaN never replaces the running maximum.
const BigFloat& bigfloat_max(const std::vector<BigFloat>& v) {
  const BigFloat* m = &v[0];
  for (std::size_t k = 1; k < v.size(); ++k)
    if (mpfr_greater_p(v[k].get(), m->get())) m = &v[k];
  return *m;
}

struct RootEntry {
  BigComplex value;
  bool real;
};

PyResult polyroots_iterate(std::uint64_t p, std::uint64_t P, const std::vector<CoefficientEntry>& a,
                           std::uint64_t maxsteps, bool error) {
  const std::size_t n = a.size() - 1;
  const BigFloat tol = BigFloat::from_double(std::ldexp(1.0, 1 - static_cast<int>(p)));

  std::vector<BigComplex> c;
  c.reserve(n + 1);
  const BigComplex& lead = a[0].value;
  BigFloat one = BigFloat::from_i64(1);
  if (mpfr_equal_p(lead.re.get(), one.get()) && lead.im.is_zero()) {
    for (const CoefficientEntry& e : a) c.push_back(e.value);
  } else if (a[0].given_complex) {
    for (const CoefficientEntry& e : a) {
      QV_TRY(BigComplex q, bigcomplex_div(e.value, lead, P));
      c.push_back(std::move(q));
    }
  } else {
    if (lead.re.is_zero()) return PyError::zero_division();
    for (const CoefficientEntry& e : a)
      c.push_back({big_div(e.value.re, lead.re, P), e.given_complex ? big_div(e.value.im, lead.re, P) : big_zero()});
  }

  std::vector<BigComplex> z;
  z.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    QV_TRY(ComplexParts start, complex_pow({0.4, 0.9}, {static_cast<double>(k), 0.0}));
    z.push_back({BigFloat::from_double(start.first), BigFloat::from_double(start.second)});
  }
  std::vector<BigFloat> err(n, BigFloat::from_i64(1));

  for (std::uint64_t step = 0; step < maxsteps; ++step) {
    if (big_less(bigfloat_max(err), tol)) break;
    for (std::size_t i = 0; i < n; ++i) {
      const BigComplex w = z[i];
      BigComplex x = c[0];
      for (std::size_t k = 1; k <= n; ++k) {
        BigFloat re = big_sub(big_mul_exact(x.re, w.re), big_mul_exact(x.im, w.im), P);
        BigFloat im = big_add(big_mul_exact(x.re, w.im), big_mul_exact(x.im, w.re), P);
        x = {big_add(re, c[k].re, P), big_add(im, c[k].im, P)};
      }
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        const BigComplex d{big_sub(w.re, z[j].re, P), big_sub(w.im, z[j].im, P)};
        Result<BigComplex> q = bigcomplex_div(x, d, P);
        if (q.ok()) x = std::move(q).value();
      }
      z[i] = {big_sub(w.re, x.re, P), big_sub(w.im, x.im, P)};
      err[i] = bigcomplex_abs(x, P);
    }
  }
  const BigFloat E = bigfloat_max(err);
  if (mpfr_greaterequal_p(E.get(), tol.get())) return PyError::other("NoConvergence");

  std::vector<RootEntry> roots;
  roots.reserve(n);
  for (BigComplex& root : z) {
    if (big_less(bigcomplex_abs(root, P), tol)) {
      roots.push_back({{big_zero(), big_zero()}, true});
    } else if (big_less(big_abs(root.im, P), tol)) {
      roots.push_back({{std::move(root.re), big_zero()}, true});
    } else if (big_less(big_abs(root.re, P), tol)) {
      roots.push_back({{big_zero(), std::move(root.im)}, false});
    } else {
      roots.push_back({std::move(root), false});
    }
  }
  // Stable insertion sort by |im|, then re: a root moves before another only
  // when it compares strictly smaller, so unordered (NaN) keys count as equal.
  const auto smaller = [](const RootEntry& x, const RootEntry& y) {
    const int by_im = mpfr_cmpabs(x.value.im.get(), y.value.im.get());
    const bool ordered = !x.value.im.is_nan() && !y.value.im.is_nan();
    if (ordered && by_im != 0) return by_im < 0;
    return mpfr_less_p(x.value.re.get(), y.value.re.get()) != 0;
  };
  for (std::size_t i = 1; i < roots.size(); ++i)
    for (std::size_t j = i; j > 0 && smaller(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);

  std::vector<PyValue> values;
  values.reserve(n);
  for (RootEntry& root : roots) {
    if (root.real) {
      values.push_back(bigfloat_to_value(round_to_bits(std::move(root.value.re), p)));
    } else {
      const double re = bigfloat_to_f64(round_to_bits(std::move(root.value.re), p));
      const double im = bigfloat_to_f64(round_to_bits(std::move(root.value.im), p));
      values.push_back(PyValue::from_complex(re, im));
    }
  }
  PyValue list = new_list(std::move(values));
  if (!error) return list;
  BigFloat e = E;
  if (mpfr_greater_p(tol.get(), e.get())) e = tol;
  return new_tuple({std::move(list), bigfloat_to_value(round_to_bits(std::move(e), p))});
}

}  // namespace

HookResult polyroots_extended(std::span<const PyValue> coefficients, std::uint64_t maxsteps, std::uint64_t extraprec,
                              bool error) {
  const std::uint64_t p = working_precision();
  if (extraprec > kPolyrootsMaxExtraprec || maxsteps > kPolyrootsMaxSteps) return HookResult::not_handled();
  if (p > std::numeric_limits<std::uint64_t>::max() - extraprec) return HookResult::not_handled();
  const std::uint64_t P = p + extraprec;

  std::vector<CoefficientEntry> a;
  a.reserve(coefficients.size());
  for (const PyValue& v : coefficients) {
    switch (v.tag()) {
      case Tag::Bool:
      case Tag::Int:
      case Tag::BigInt:
      case Tag::Float:
      case Tag::Fraction:
      case Tag::Mpf: {
        std::optional<BigFloat> re = value_to_bigfloat(v);
        if (!re) return HookResult::not_handled();
        a.push_back({{std::move(*re), big_zero()}, false});
        break;
      }
      case Tag::Complex:
        a.push_back({{BigFloat::from_double(v.real()), BigFloat::from_double(v.imag())}, true});
        break;
      default: return HookResult::not_handled();
    }
  }
  if (a.empty()) return PyError(zero_polynomial_text());
  if (a.size() == 1) {
    if (a[0].value.re.is_zero() && a[0].value.im.is_zero()) return PyError(zero_polynomial_text());
    return new_list({});
  }
  if (p > kPolyrootsMaxPrecision) return HookResult::not_handled();
  return polyroots_iterate(p, P, a, maxsteps, error);
}

}  // namespace qv
