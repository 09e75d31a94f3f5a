// Quadrature of the mpmath module: tanh-sinh `quad` and the adaptive
// Gauss-Kronrod rule, in complex doubles.
//
// Sections:
//   1. Tuning constants and complex helpers
//   2. Calling the integrand, and finite pairs scaled away from overflow
//   3. Tanh-sinh rule and its error estimate
//   4. mpmath_quad
//   5. Gauss-Kronrod rule, adaptive driver and infinite intervals
#include "modules/mpmath/pymp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "modules/py_builtins.h"
#include "numeric/pymath.h"
#include "modules/mpmath/pympf.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. Tuning constants and complex helpers

constexpr double kHalfPi = 1.5707963267948966;
// Nodes of level k are t = j * step + 2^-k for j = 0 .. kNodesPerUnit * 2^k:
// the weights have long fallen below the cutoff before t reaches 20.
constexpr std::uint64_t kNodesPerUnit = 20;
// Round-off floor of the error estimate: three levels that agree to this
// relative distance are as good as the doubles allow.
constexpr double kRoundOffLast = 1e-14;
constexpr double kRoundOffSecond = 1e-13;
// Relative tolerance of the adaptive rule and its floor for a zero integral.
constexpr double kAdaptiveRelTol = 1e-14;
constexpr double kAdaptiveAbsTol = 1e-300;
// Floor of the magnitude the round-off test compares with: the smallest
// normal double, so that the test still means something for a zero integral.
constexpr double kSmallestNormal = 0x1p-1022;
// A finite pair whose rule overflowed is integrated again with its ends
// scaled to at most 2^kScaledEndBits and the integrand's values to at most
// 2^kScaledValueBits: a weighted term is then below 2^964, and the sum of the
// at most 2^25 nodes of a level stays below 2^990, inside the range.
constexpr int kScaledEndBits = 64;
constexpr int kScaledValueBits = 896;

double magnitude(QuadComplex z) { return std::hypot(z.first, z.second); }

QuadComplex sub(QuadComplex x, QuadComplex y) { return {x.first - y.first, x.second - y.second}; }

bool finite_parts(QuadComplex z) { return std::isfinite(z.first) && std::isfinite(z.second); }

bool finite_estimate(const QuadEstimate& r) { return finite_parts(r.value) && std::isfinite(r.error); }

// Neumaier's compensated sum of one part: the rounding error of every
// addition is kept apart and added at the end.
struct CompensatedSum {
  double sum = 0.0;
  double compensation = 0.0;
  void add(double x) {
    const double t = sum + x;
    if (std::fabs(sum) >= std::fabs(x)) {
      compensation += (sum - t) + x;
    } else {
      compensation += (x - t) + sum;
    }
    sum = t;
  }
  double total() const { return sum + compensation; }
};

}  // namespace

// ---------------------------------------------------------------------------
// 2. Calling the integrand, and finite pairs scaled away from overflow

Result<QuadComplex> call_complex_at(const PyValue& f, double x) {
  if (!f.is(Tag::Function)) return PyError::type("object is not callable");
  const PyValue arg = PyValue::from_float(x);
  QV_TRY(PyValue result, call_value(f, std::span<const PyValue>(&arg, 1)));
  if (result.is(Tag::Complex)) return QuadComplex{result.real(), result.imag()};
  QV_TRY(double value, to_float(result));
  return QuadComplex{value, 0.0};
}

Result<QuadComplex> call_complex_at_node(const QuadIntegrand& g, double x, double a, double b) {
  if (std::min(a, b) < x && x < std::max(a, b)) return g(x);
  Result<QuadComplex> r = g(x);
  if (!r.ok() || !finite_parts(*r)) return QuadComplex{0.0, 0.0};
  return r;
}

Result<QuadEstimate> integrate_finite_pair(const PyValue& f, double a, double b, const QuadRule& rule) {
  double largest_value = 0.0;  // of the finite values f gave
  const QuadIntegrand at = [&f, &largest_value](double x) -> Result<QuadComplex> {
    QV_TRY(QuadComplex v, call_complex_at(f, x));
    if (finite_parts(v)) largest_value = std::max({largest_value, std::fabs(v.first), std::fabs(v.second)});
    return v;
  };
  QV_TRY(QuadEstimate plain, rule(at, a, b));
  if (finite_estimate(plain) || !std::isfinite(a) || !std::isfinite(b)) return plain;
  // The integral of f over [a, b] is 2^(s+v) times that of
  // u -> f(2^s u) 2^-v over [a 2^-s, b 2^-s]. Scaling by powers of two is
  // exact, so the rule meets the same nodes and calls f at the same points;
  // only the half-width, the weights and the sums are kept from overflow.
  const int end_shift = std::max(0, std::ilogb(std::max(std::fabs(a), std::fabs(b))) - kScaledEndBits);
  const int value_shift = largest_value > 0 ? std::max(0, std::ilogb(largest_value) - kScaledValueBits) : 0;
  // Nothing to scale: the integrand's own NaN or infinity is the answer.
  if (end_shift == 0 && value_shift == 0) return plain;
  const QuadIntegrand scaled = [&f, end_shift, value_shift](double u) -> Result<QuadComplex> {
    QV_TRY(QuadComplex v, call_complex_at(f, std::ldexp(u, end_shift)));
    return QuadComplex{std::ldexp(v.first, -value_shift), std::ldexp(v.second, -value_shift)};
  };
  QV_TRY(QuadEstimate r, rule(scaled, std::ldexp(a, -end_shift), std::ldexp(b, -end_shift)));
  if (!finite_parts(r.value)) return r;
  const int shift = end_shift + value_shift;
  const QuadEstimate unscaled{{std::ldexp(r.value.first, shift), std::ldexp(r.value.second, shift)},
                              std::ldexp(r.error, shift)};
  if (!finite_parts(unscaled.value)) return PyError::overflow();
  return unscaled;
}

// ---------------------------------------------------------------------------
// 3. Tanh-sinh rule and its error estimate

namespace {

// The estimate after level k >= 2 from the results so far (R(k) last) and
// the magnitude sum M(k).
double tanh_sinh_error(const std::vector<QuadComplex>& results, double magnitude_sum, double eps, int p) {
  const std::size_t k = results.size();
  const QuadComplex& last = results[k - 1];
  const QuadComplex& previous = results[k - 2];
  if (k == 2) return magnitude(sub(last, previous));
  const QuadComplex& before = results[k - 3];
  if (last == previous && last == before) return 0.0;
  const double diff_last = magnitude(sub(last, previous));
  const double diff_second = magnitude(sub(last, before));
  const double D1 = std::log10(diff_last);
  const double D2 = std::log10(diff_second);
  const double D3 = -static_cast<double>(p);
  // The largest of the three, a NaN among them passed over.
  double D4 = D3;
  for (double candidate : {D1 * D1 / D2, 2 * D1})
    if (!std::isnan(candidate) && candidate > D4) D4 = candidate;
  D4 = std::min(0.0, D4);
  double E = std::pow(10.0, static_cast<int>(std::trunc(D4)));
  const double Mx = std::max({magnitude(last), magnitude_sum, kSmallestNormal});
  if (diff_last <= kRoundOffLast * Mx && diff_second <= kRoundOffSecond * Mx) E = std::min(E, eps);
  return E;
}

}  // namespace

Result<QuadEstimate> tanh_sinh(const QuadIntegrand& g, double a, double b, std::uint64_t levels, int p) {
  const double eps = std::pow(2.0, -p - 2);
  const double tiny = std::pow(2.0, -p - 10);
  const double C = (b - a) * 0.5;
  const double D0 = (b + a) * 0.5;
  const double C_half_pi = C * kHalfPi;
  std::vector<QuadComplex> results;
  double magnitude_sum = 0.0;  // M(k-1)
  double error = 0.0;
  for (std::uint64_t k = 1; k <= levels; ++k) {
    const double t0 = std::pow(2.0, -static_cast<double>(k));
    const double step = k == 1 ? t0 : 2 * t0;
    CompensatedSum S_re;
    CompensatedSum S_im;
    double A = 0.0;
    if (k == 1) {
      QV_TRY(QuadComplex v, g(D0));
      S_re.sum = v.first * C_half_pi;
      S_im.sum = v.second * C_half_pi;
      A = magnitude(v) * std::fabs(C_half_pi);
    }
    const std::uint64_t last_j = kNodesPerUnit << k;
    for (std::uint64_t j = 0; j <= last_j; ++j) {
      const double t = static_cast<double>(j) * step + t0;
      const double s = kHalfPi * float_sinh(t);
      const double e = 2 / (float_exp(2 * s) + 1);
      if (e <= tiny) break;
      const double cosh_s = float_cosh(s);
      const double w = float_cosh(t) * C_half_pi / (cosh_s * cosh_s);
      const double d = C * e;
      QV_TRY(QuadComplex f1, call_complex_at_node(g, b - d, a, b));
      QV_TRY(QuadComplex f2, call_complex_at_node(g, a + d, a, b));
      S_re.add(w * (f1.first + f2.first));
      S_im.add(w * (f1.second + f2.second));
      A = A + std::fabs(w) * (magnitude(f1) + magnitude(f2));
    }
    QuadComplex S{S_re.total(), S_im.total()};
    double A_previous = 0.0;
    if (k > 1) {
      const QuadComplex& R_previous = results.back();
      S.first = S.first + R_previous.first / (2 * t0);
      S.second = S.second + R_previous.second / (2 * t0);
      A_previous = magnitude_sum / (2 * t0);
    }
    results.push_back({t0 * S.first, t0 * S.second});
    magnitude_sum = t0 * (A_previous + A);
    if (k >= 2) {
      error = tanh_sinh_error(results, magnitude_sum, eps, p);
      if (eps >= error) break;
    }
  }
  return QuadEstimate{results.back(), error};
}

// ---------------------------------------------------------------------------
// 4. mpmath_quad

PyResult mpmath_quad(const PyValue& f, const PyValue& points_value, std::span<const KeywordArg> keywords) {
  QV_TRY(std::vector<PyValue> point_values, iter_values(points_value));
  std::vector<double> points;
  points.reserve(point_values.size());
  for (const PyValue& v : point_values) {
    QV_TRY(double x, to_float(v));
    points.push_back(x);
  }
  if (points.size() < 2) return PyError::type("quad needs at least two points");

  const OptValue method = keyword_arg(keywords, "method");
  const bool adaptive = method && !(method->is(Tag::Str) && method->str() == "tanh-sinh");

  const std::uint64_t p = working_precision();
  std::uint64_t levels;
  const OptValue maxdegree = keyword_arg(keywords, "maxdegree");
  if (maxdegree && py_truth(*maxdegree)) {
    QV_TRY(double degree, to_float(*maxdegree));
    levels = saturating_u64(degree);
  } else {
    const double p_double = static_cast<double>(p);
    levels = saturating_u64(std::max(float_log2(p_double / 30), 0.0) + 4) + 2;
  }
  if (levels == 0) levels = 1;
  // An unbounded level count would never finish: each level doubles the
  // calls of the integrand.
  if (levels > kMaxQuadDegree) return PyError::value("quad maxdegree must be at most " + std::to_string(kMaxQuadDegree));
  const int p32 = static_cast<int>(std::min<std::uint64_t>(p, std::numeric_limits<int>::max() - 16));

  const QuadRule tanh_sinh_rule = [levels, p32](const QuadIntegrand& g, double a, double b) {
    return tanh_sinh(g, a, b, levels, p32);
  };
  QuadComplex total{0.0, 0.0};
  double total_error = 0.0;
  bool pairs_finite = true;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const double a = points[i];
    const double b = points[i + 1];
    if (a == b) continue;
    QuadEstimate pair;
    if (adaptive || !std::isfinite(a) || !std::isfinite(b)) {
      QV_TRY(QuadEstimate r, quad_adaptive(f, a, b));
      pair = r;
    } else {
      QV_TRY(QuadEstimate r, integrate_finite_pair(f, a, b, tanh_sinh_rule));
      pair = r;
    }
    pairs_finite = pairs_finite && finite_parts(pair.value);
    total.first += pair.value.first;
    total.second += pair.value.second;
    total_error += pair.error;
  }
  // Finite integrals whose sum a double cannot hold.
  if (pairs_finite && !finite_parts(total)) return PyError::overflow();

  PyValue value = total.second != 0 || std::isnan(total.second) ? PyValue::from_complex(total.first, total.second)
                                                                   : PyValue::from_float(total.first);
  const OptValue want_error = keyword_arg(keywords, "error");
  if (want_error && py_truth(*want_error)) return new_tuple({std::move(value), PyValue::from_float(total_error)});
  return value;
}

// ---------------------------------------------------------------------------
// 5. Gauss-Kronrod rule, adaptive driver and infinite intervals
//
// Abscissas and weights of the 7-point Gauss and 15-point Kronrod rules, as
// published with QUADPACK's qk15 (Piessens et al., 1983), rounded to doubles.

namespace {

constexpr double kKronrodX[7] = {0.9914553711208126, 0.9491079123427585, 0.8648644233597691, 0.7415311855993945,
                                 0.5860872354676911, 0.4058451513773972, 0.20778495500789848};
constexpr double kKronrodW[7] = {0.022935322010529224, 0.06309209262997856, 0.10479001032225019,
                                 0.14065325971552592,  0.1690047266392679,  0.19035057806478542,
                                 0.20443294007529889};
// Gauss weights of the odd Kronrod abscissas 1, 3, 5.
constexpr double kGaussW[3] = {0.1294849661688697, 0.27970539148927664, 0.3818300505051189};
constexpr double kKronrodCentreW = 0.20948214108472782;
constexpr double kGaussCentreW = 0.4179591836734694;

// The IEEE total order of doubles (-NaN < -inf < ... < -0 < +0 < ... < NaN).
std::int64_t total_order_key(double x) {
  std::int64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

QuadEstimate sum_segments(const std::vector<QuadSegment>& segments) {
  QuadEstimate s{{0.0, 0.0}, 0.0};
  for (const QuadSegment& seg : segments) {
    s.value.first += seg.value.first;
    s.value.second += seg.value.second;
    s.error += seg.error;
  }
  return s;
}

}  // namespace

Result<QuadEstimate> gauss_kronrod_15(const QuadIntegrand& g, double a, double b) {
  const double c = (a + b) * 0.5;
  const double hl = (b - a) * 0.5;
  QV_TRY(QuadComplex fc, g(c));
  QuadComplex K{kKronrodCentreW * fc.first, kKronrodCentreW * fc.second};
  QuadComplex G{kGaussCentreW * fc.first, kGaussCentreW * fc.second};
  for (int i = 0; i < 7; ++i) {
    const double y = kKronrodX[i] * hl;
    QV_TRY(QuadComplex f1, g(c - y));
    QV_TRY(QuadComplex f2, g(c + y));
    const QuadComplex pair_sum{f1.first + f2.first, f1.second + f2.second};
    K.first = K.first + kKronrodW[i] * pair_sum.first;
    K.second = K.second + kKronrodW[i] * pair_sum.second;
    if (i % 2 == 1) {
      const double wg = kGaussW[i / 2];
      G.first = G.first + wg * pair_sum.first;
      G.second = G.second + wg * pair_sum.second;
    }
  }
  const QuadComplex value{hl * K.first, hl * K.second};
  const double error = std::fabs(hl * (K.first - G.first)) + std::fabs(hl * (K.second - G.second));
  return QuadEstimate{value, error};
}

Result<QuadEstimate> gauss_kronrod_adaptive(const QuadIntegrand& g, double a, double b) {
  std::vector<QuadSegment> segments;
  {
    QV_TRY(QuadEstimate first, gauss_kronrod_15(g, a, b));
    segments.push_back({a, b, first.value, first.error});
  }
  int bisections = 0;
  while (true) {
    const QuadEstimate sums = sum_segments(segments);
    if (sums.error <= std::max(kAdaptiveRelTol * magnitude(sums.value), kAdaptiveAbsTol)) return sums;
    if (bisections >= kMaxBisections) return sums;
    std::size_t worst = 0;
    for (std::size_t i = 1; i < segments.size(); ++i)
      if (total_order_key(segments[i].error) >= total_order_key(segments[worst].error)) worst = i;
    const QuadSegment chosen = segments[worst];
    segments[worst] = segments.back();
    segments.pop_back();
    const double m = (chosen.lo + chosen.hi) * 0.5;
    if (chosen.lo < m && m < chosen.hi) {
      QV_TRY(QuadEstimate left, gauss_kronrod_15(g, chosen.lo, m));
      QV_TRY(QuadEstimate right, gauss_kronrod_15(g, m, chosen.hi));
      segments.push_back({chosen.lo, m, left.value, left.error});
      segments.push_back({m, chosen.hi, right.value, right.error});
      ++bisections;
    } else {
      // The segment cannot be halved in doubles: nothing better is reachable.
      QV_TRY(QuadEstimate again, gauss_kronrod_15(g, chosen.lo, chosen.hi));
      segments.push_back({chosen.lo, chosen.hi, again.value, again.error});
      return sum_segments(segments);
    }
  }
}

Result<QuadComplex> integrand_upper_tail(const PyValue& f, double c, double x) {
  QV_TRY(QuadComplex v, call_complex_at(f, c + (1 - x) / x));
  const double x2 = x * x;
  return QuadComplex{v.first / x2, v.second / x2};
}

Result<QuadComplex> integrand_lower_tail(const PyValue& f, double c, double x) {
  QV_TRY(QuadComplex v, call_complex_at(f, c - (1 - x) / x));
  const double x2 = x * x;
  return QuadComplex{v.first / x2, v.second / x2};
}

Result<QuadEstimate> quad_adaptive(const PyValue& f, double a, double b) {
  if (a == b) return QuadEstimate{{0.0, 0.0}, 0.0};
  if (a > b) {
    QV_TRY(QuadEstimate r, quad_adaptive(f, b, a));
    return QuadEstimate{{-r.value.first, -r.value.second}, r.error};
  }
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (a == -inf && b == inf) {
    const QuadIntegrand lower = [&f](double x) { return integrand_lower_tail(f, 0.0, x); };
    const QuadIntegrand upper = [&f](double x) { return integrand_upper_tail(f, 0.0, x); };
    QV_TRY(QuadEstimate left, gauss_kronrod_adaptive(lower, 0.0, 1.0));
    QV_TRY(QuadEstimate right, gauss_kronrod_adaptive(upper, 0.0, 1.0));
    return QuadEstimate{{left.value.first + right.value.first, left.value.second + right.value.second},
                        left.error + right.error};
  }
  if (a == -inf && std::isfinite(b)) {
    const QuadIntegrand lower = [&f, b](double x) { return integrand_lower_tail(f, b, x); };
    return gauss_kronrod_adaptive(lower, 0.0, 1.0);
  }
  if (std::isfinite(a) && b == inf) {
    const QuadIntegrand upper = [&f, a](double x) { return integrand_upper_tail(f, a, x); };
    return gauss_kronrod_adaptive(upper, 0.0, 1.0);
  }
  return integrate_finite_pair(f, a, b, gauss_kronrod_adaptive);
}

}  // namespace qv
