// Special functions of the mpmath module.
//
// Sections:
//   1. Riemann zeta (Euler-Maclaurin in doubles)
//   2. Incomplete gamma and gammainc
//   3. Beta
//   4. Legendre and Chebyshev polynomials in exact arithmetic
//   5. fsum above 53 bits
//   6. The exponential integral E1 in big floats
//
// All but fsum and E1 compute in doubles and return plain floats whatever
// the working precision.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>

#include "runtime/py_ops.h"
#include "numeric/pymath.h"
#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"

namespace qv {

namespace {

// Terms summed directly before the Euler-Maclaurin tail of zeta, and the
// number of Bernoulli corrections: with N = 12 the tenth correction is below
// a double's resolution for every s > 1.
constexpr int kZetaTerms = 12;
constexpr int kZetaCorrections = 10;
// Above this s, zeta(s) - 1 - 2^-s - 3^-s is below 4^-60 and cannot change
// the double 1 + 2^-s + 3^-s.
constexpr double kZetaShortSumAbove = 60;

// Iteration caps of the incomplete gamma series and continued fraction: both
// converge in a few hundred steps for orders and arguments that a double can
// hold; the caps only end a NaN argument's walk.
constexpr int kGammaSeriesTerms = 100000;
constexpr int kGammaFractionSteps = 99999;
constexpr double kGammaTolerance = 1e-17;
// Numerical Recipes' FPMIN guard of the modified Lentz method, and its
// reciprocal (the double 9.999999999999999e299).
constexpr double kLentzTiny = 1e-300;
const double kLentzHuge = std::bit_cast<double>(std::uint64_t{0x7E37E43C8800759B});

// One counted work step per this many bits of the numbers a recurrence step
// touches, plus one per step: about the cost of a few float operations.
constexpr std::size_t kWorkBitsPerStep = 1024;

// Guard bits of fsum above the working precision.
constexpr std::uint64_t kFsumGuardBits = 64;

// E1: the largest working precision it serves (its Euler constant has 100
// decimals, about 332 bits), the argument from which it takes the continued
// fraction, its guard bits and iteration caps.
constexpr std::uint64_t kE1MaxPrecision = 300;
constexpr double kE1FractionFrom = 20;
constexpr std::uint64_t kE1MinBits = 64;
constexpr std::uint64_t kE1SeriesGuardBits = 64;
constexpr std::uint64_t kE1FractionGuardBits = 32;
constexpr std::uint64_t kE1SeriesTerms = 100000;
constexpr std::uint64_t kE1FractionSteps = 99999;
constexpr double kE1FractionStart = 1e300;

// ---------------------------------------------------------------------------
// 1. Riemann zeta

// C_j = B_2j / (2j)!, the nearest doubles, j = 1..10, computed once in exact
// rationals from the Bernoulli numbers (Akiyama-Tanigawa).
const std::array<double, kZetaCorrections>& zeta_corrections() {
  static const std::array<double, kZetaCorrections> table = [] {
    constexpr int kCount = 2 * kZetaCorrections + 1;
    std::array<mpq_class, kCount> bernoulli;
    std::array<mpq_class, kCount> a;
    for (int m = 0; m < kCount; ++m) {
      a[m] = mpq_class(1, m + 1);
      for (int j = m; j >= 1; --j) {
        a[j - 1] = j * (a[j - 1] - a[j]);
        a[j - 1].canonicalize();
      }
      bernoulli[m] = a[0];  // B_1 comes out as +1/2; only even indices are used
    }
    std::array<double, kZetaCorrections> out{};
    mpz_class factorial = 1;
    for (int j = 1; j <= kZetaCorrections; ++j) {
      factorial *= (2 * j - 1) * (2 * j);
      mpq_class c = bernoulli[2 * j] / mpq_class(factorial);
      c.canonicalize();
      out[j - 1] = ratio_nearest_double(c);
    }
    return out;
  }();
  return table;
}

}  // namespace

PyResult zeta_float(double s) {
  if (s == 1) return PyError::value("zeta(1) is a pole");
  if (s < 1) return PyError::unsupported("mpmath.zeta for s <= 1");
  if (s > kZetaShortSumAbove) return PyValue::from_float((float_pow(2, -s) + 1) + float_pow(3, -s));
  double S = 0;
  for (int k = kZetaTerms - 1; k >= 1; --k) S = S + float_pow(k, -s);
  const double N = kZetaTerms;
  S = S + float_pow(N, 1 - s) / (s - 1);
  S = S + 0.5 * float_pow(N, -s);
  const auto& C = zeta_corrections();
  double rising = s;                    // s (s+1) ... (s+2j-2)
  double power = float_pow(N, -1 - s);  // N^(-s-2j+1)
  for (int j = 1; j <= kZetaCorrections; ++j) {
    if (j > 1) {
      rising = rising * (s + (2 * j - 3));
      rising = rising * (s + (2 * j - 2));
      power = power / (N * N);
    }
    S = S + C[j - 1] * rising * power;
  }
  return PyValue::from_float(S);
}

// ---------------------------------------------------------------------------
// 2. Incomplete gamma

std::pair<double, double> incomplete_gamma_pq(double a, double x) {
  if (x <= 0) return {0.0, 1.0};
  if (x == std::numeric_limits<double>::infinity()) return {1.0, 0.0};
  const MathResult lg = lgamma_checked(a);
  const double g = lg.ok() ? lg.value() : std::numeric_limits<double>::infinity();
  const double d = float_exp(float_log(x) * a - x - g);
  if (x < a + 1) {
    double ap = a;
    double del = 1 / a;
    double sum = del;
    for (int n = 0; n < kGammaSeriesTerms; ++n) {
      ap = ap + 1;
      del = (x / ap) * del;
      sum = sum + del;
      if (std::fabs(sum) * kGammaTolerance > std::fabs(del)) break;
    }
    const double P = d * sum;
    return {P, 1 - P};
  }
  double b = x + 1 - a;
  double c = kLentzHuge;
  double dd = 1 / b;
  double h = dd;
  for (int i = 1; i <= kGammaFractionSteps; ++i) {
    const double an = -i * (i - a);
    b = b + 2;
    const double t = an * dd + b;
    dd = std::fabs(t) < kLentzTiny ? kLentzHuge : 1 / t;
    c = b + an / c;
    if (std::fabs(c) < kLentzTiny) c = kLentzTiny;
    const double del = dd * c;
    h = h * del;
    if (std::fabs(del - 1) < kGammaTolerance) break;
  }
  const double Q = d * h;
  return {1 - Q, Q};
}

PyResult gammainc_float(double z, double a, double b, bool regularized) {
  if (!(z > 0)) return PyError::unsupported("mpmath.gammainc of an order <= 0");
  const auto [Pa, Qa] = incomplete_gamma_pq(z, a);
  const auto [Pb, Qb] = incomplete_gamma_pq(z, b);
  // The difference with less cancellation.
  double r = Pa < 0.5 ? Pb - Pa : Qa - Qb;
  if (!regularized) {
    const MathResult g = gamma_checked(z);
    if (!g.ok()) return PyError::overflow();
    r = r * g.value();
  }
  return PyValue::from_float(r);
}

// ---------------------------------------------------------------------------
// 3. Beta

Result<double> lgamma_for_beta(double x) {
  const MathResult lg = lgamma_checked(x);
  if (!lg.ok()) return PyError::value("beta");
  return lg.value();
}

PyResult beta_float(double a, double b) {
  double sign = 1;
  for (double v : {a, b, a + b}) {
    const MathResult g = gamma_checked(v);
    if (!g.ok()) continue;
    sign = sign * (std::isnan(g.value()) ? g.value() : std::copysign(1.0, g.value()));
  }
  QV_TRY(double La, lgamma_for_beta(a));
  QV_TRY(double Lb, lgamma_for_beta(b));
  QV_TRY(double Lab, lgamma_for_beta(a + b));
  return PyValue::from_float(sign * float_exp(La + Lb - Lab));
}

// ---------------------------------------------------------------------------
// 4. Legendre and Chebyshev polynomials

namespace {

// Counts the work of one recurrence step over numbers of about `bits` bits.
Status count_recurrence_step(std::size_t bits) {
  for (std::size_t steps = 1 + bits / kWorkBitsPerStep; steps > 0; --steps) QV_CHECK(work_guard());
  return ok_status();
}

std::size_t bit_size(const mpz_class& n) { return mpz_sizeinbase(n.get_mpz_t(), 2); }

// The exact value as a double; NaN when it lies beyond the doubles.
double exact_to_double(const mpq_class& v) {
  const double d = ratio_nearest_double(v);
  return std::isinf(d) ? std::numeric_limits<double>::quiet_NaN() : d;
}

// X = M / 2^k (every double's exact rational is of this form). The values
// are kept as integers over a known power of two, so no step needs a gcd:
// Legendre P_i = Q_i / 2^(i(k+1)) (2^i P_i has integer coefficients),
// Chebyshev T_i = N_i / 2^(ik).
Result<double> orthogonal_dyadic(bool is_legendre, std::uint64_t n, const mpz_class& M, std::uint64_t k) {
  const std::uint64_t shift = is_legendre ? k + 1 : k;  // bits of the denominator per degree
  mpz_class previous = 1;
  mpz_class current = is_legendre ? mpz_class(M * 2) : M;
  mpz_class next;
  mpz_class carried;
  for (std::uint64_t i = 1; i < n; ++i) {
    QV_CHECK(count_recurrence_step(bit_size(current) + 2 * shift));
    mpz_mul_2exp(carried.get_mpz_t(), previous.get_mpz_t(), 2 * shift);
    if (is_legendre) {
      // Q_{i+1} = (2 (2i+1) M Q_i - i 2^(2(k+1)) Q_{i-1}) / (i+1), exactly.
      next = current * M;
      mpz_mul_ui(next.get_mpz_t(), next.get_mpz_t(), 2 * (2 * i + 1));
      mpz_submul_ui(next.get_mpz_t(), carried.get_mpz_t(), i);
      mpz_divexact_ui(next.get_mpz_t(), next.get_mpz_t(), i + 1);
    } else {
      // N_{i+1} = 2 M N_i - 2^(2k) N_{i-1}.
      next = current * M;
      mpz_mul_2exp(next.get_mpz_t(), next.get_mpz_t(), 1);
      next -= carried;
    }
    previous.swap(current);
    current.swap(next);
  }
  mpq_class value;
  mpz_swap(value.get_num_mpz_t(), current.get_mpz_t());
  mpz_set_ui(value.get_den_mpz_t(), 1);
  mpz_mul_2exp(value.get_den_mpz_t(), value.get_den_mpz_t(), shift * n);
  return exact_to_double(value);  // not reduced: the nearest double needs no lowest terms
}

// The same recurrences over general rationals.
Result<double> orthogonal_rational(bool is_legendre, std::uint64_t n, const mpq_class& X) {
  mpq_class previous = 1;
  mpq_class current = X;
  for (std::uint64_t i = 1; i < n; ++i) {
    QV_CHECK(count_recurrence_step(bit_size(current.get_num()) + bit_size(current.get_den())));
    mpq_class next;
    if (is_legendre) {
      const mpz_class ii(static_cast<unsigned long>(i));
      next = ((2 * ii + 1) * X * current - ii * previous) / (ii + 1);
    } else {
      next = 2 * X * current - previous;
    }
    previous.swap(current);
    current.swap(next);
  }
  return exact_to_double(current);
}

}  // namespace

Result<double> orthogonal_poly_exact(bool is_legendre, std::uint64_t n, const mpq_class& X) {
  if (n == 0) return 1.0;
  const mpz_class& den = X.get_den();
  const std::uint64_t k = mpz_scan1(den.get_mpz_t(), 0);
  if (mpz_sizeinbase(den.get_mpz_t(), 2) == k + 1) return orthogonal_dyadic(is_legendre, n, X.get_num(), k);
  return orthogonal_rational(is_legendre, n, X);
}

// ---------------------------------------------------------------------------
// 5. fsum above 53 bits

HookResult fsum_extended(std::span<const PyValue> values) {
  const std::uint64_t p = working_precision();
  if (p <= 53) return HookResult::not_handled();
  BigFloat sum(p + kFsumGuardBits);
  mpfr_set_zero(sum.get(), 1);
  for (const PyValue& v : values) {
    auto x = value_to_bigfloat(v);
    if (!x) return PyError::type("fsum of a non-number");
    mpfr_add(sum.get(), sum.get(), x->get(), MPFR_RNDN);
  }
  // sum + 0 at p bits: also turns a negative zero into +0.
  BigFloat zero(p);
  mpfr_set_zero(zero.get(), 1);
  BigFloat total(p);
  mpfr_add(total.get(), sum.get(), zero.get(), MPFR_RNDN);
  return bigfloat_to_value(std::move(total));
}

// ---------------------------------------------------------------------------
// 6. The exponential integral E1

namespace {

// The result at the working precision p: a float at 53 bits or less, else
// an mpf. Overflow when rounding to p bits leaves the exponent range.
PyResult e1_result(BigFloat E, std::uint64_t p) {
  if (p <= 53) return PyValue::from_float(bigfloat_to_f64(E));
  const bool was_finite = E.is_finite();
  BigFloat r = round_to_bits(std::move(E), p);
  if (was_finite && r.is_inf()) return PyError::overflow();
  return bigfloat_to_value(std::move(r));
}

// -gamma - ln x - sum_{k>=1} (-x)^k / (k k!), every step at q bits.
Result<BigFloat> e1_series(const BigFloat& x, double d, std::uint64_t pr) {
  const std::uint64_t q = pr + saturating_u64(3 * std::min(d, kE1FractionFrom)) + kE1SeriesGuardBits;
  const BigFloat gamma = parse_bigfloat(kEulerGammaText, q);  // takes the constants object itself
  BigFloat y(q), t(q), u(q), S(q);
  mpfr_neg(y.get(), x.get(), MPFR_RNDN);
  mpfr_set_ui(t.get(), 1, MPFR_RNDN);
  mpfr_set_zero(S.get(), 1);
  const double eps = std::pow(2.0, -static_cast<double>(q) - 4);
  bool converged = false;
  for (std::uint64_t k = 1; k < kE1SeriesTerms; ++k) {
    mpfr_mul(t.get(), t.get(), y.get(), MPFR_RNDN);
    mpfr_div_ui(t.get(), t.get(), k, MPFR_RNDN);
    mpfr_div_ui(u.get(), t.get(), k, MPFR_RNDN);
    mpfr_add(S.get(), S.get(), u.get(), MPFR_RNDN);
    // Before k passes x the terms still grow: no test there.
    if (static_cast<double>(k) > d &&
        (u.is_zero() || std::fabs(bigfloat_to_f64(u)) <= std::fabs(bigfloat_to_f64(S)) * eps)) {
      converged = true;
      break;
    }
  }
  if (!converged) return PyError::unsupported("mpmath.e1 series did not converge");
  BigFloat E(q), log_x(q);
  mpfr_log(log_x.get(), x.get(), MPFR_RNDN);
  mpfr_neg(E.get(), gamma.get(), MPFR_RNDN);
  mpfr_sub(E.get(), E.get(), log_x.get(), MPFR_RNDN);
  mpfr_sub(E.get(), E.get(), S.get(), MPFR_RNDN);
  return E;
}

// e^-x / (x + 1 - 1 / (x + 3 - 4 / (x + 5 - ...))) by the modified Lentz
// method, every step at u bits.
Result<BigFloat> e1_fraction(const BigFloat& x, std::uint64_t pr, Constants& constants) {
  const std::uint64_t bits = pr + kE1FractionGuardBits;
  BigFloat b(bits), c(bits), dd(bits), h(bits), an(bits), tmp(bits), del(bits);
  mpfr_add_ui(b.get(), x.get(), 1, MPFR_RNDN);
  mpfr_set_d(c.get(), kE1FractionStart, MPFR_RNDN);
  mpfr_ui_div(dd.get(), 1, b.get(), MPFR_RNDN);
  mpfr_set(h.get(), dd.get(), MPFR_RNDN);
  const double tol = std::pow(2.0, -static_cast<double>(bits));
  bool converged = false;
  for (std::uint64_t i = 1; i <= kE1FractionSteps; ++i) {
    mpfr_set_ui(an.get(), i * i, MPFR_RNDN);
    mpfr_neg(an.get(), an.get(), MPFR_RNDN);
    mpfr_add_ui(b.get(), b.get(), 2, MPFR_RNDN);
    mpfr_mul(tmp.get(), an.get(), dd.get(), MPFR_RNDN);
    mpfr_add(tmp.get(), tmp.get(), b.get(), MPFR_RNDN);
    mpfr_ui_div(dd.get(), 1, tmp.get(), MPFR_RNDN);
    mpfr_div(tmp.get(), an.get(), c.get(), MPFR_RNDN);
    mpfr_add(c.get(), b.get(), tmp.get(), MPFR_RNDN);
    mpfr_mul(del.get(), c.get(), dd.get(), MPFR_RNDN);
    mpfr_mul(h.get(), h.get(), del.get(), MPFR_RNDN);
    mpfr_sub_ui(tmp.get(), del.get(), 1, MPFR_RNDN);
    if (std::fabs(bigfloat_to_f64(tmp)) < tol) {
      converged = true;
      break;
    }
  }
  if (!converged) return PyError::unsupported("mpmath.e1 continued fraction did not converge");
  BigFloat minus_x(x.bits());
  mpfr_neg(minus_x.get(), x.get(), MPFR_RNDN);
  const BigFloat e = exp_mp(minus_x, bits, constants);
  BigFloat E(bits);
  mpfr_mul(E.get(), h.get(), e.get(), MPFR_RNDN);
  return E;
}

}  // namespace

PyResult mpmath_e1(const PyValue& value) {
  const std::uint64_t p = working_precision();
  auto converted = value_to_bigfloat(value);
  if (!converted) return PyError::type("e1 of a non-number");
  const BigFloat& x = *converted;
  const std::uint64_t pr = std::max(p, kE1MinBits);
  BigFloat special(pr);
  if (x.is_nan()) {
    return e1_result(std::move(special), p);  // NaN
  }
  if (x.is_zero()) {
    mpfr_set_inf(special.get(), 1);
    return e1_result(std::move(special), p);
  }
  if (x.sign_negative()) return PyError::unsupported("mpmath.e1 of a negative argument (complex)");
  if (x.is_inf()) {
    mpfr_set_zero(special.get(), 1);
    return e1_result(std::move(special), p);
  }
  if (p > kE1MaxPrecision) return PyError::unsupported("mpmath.e1 above 300 bits");
  const double d = bigfloat_to_f64(x);
  // Only the continued fraction's exponential needs the constants object;
  // the series reads its Euler constant through parse_bigfloat, which takes
  // the object on its own.
  QV_TRY(BigFloat E, d < kE1FractionFrom ? e1_series(x, d, pr)
                                         : with_constants([&](Constants& constants) {
                                             return e1_fraction(x, pr, constants);
                                           }));
  const bool was_finite = E.is_finite();
  BigFloat rounded = round_to_bits(std::move(E), pr);
  if (was_finite && rounded.is_inf()) return PyError::overflow();
  return e1_result(std::move(rounded), p);
}

}  // namespace qv
