// Quadrature of the mpmath module: `quad` by the tanh-sinh (double
// exponential) rule, and the globally adaptive 15-point Gauss-Kronrod rule
// that takes infinite intervals and every interval when another method is
// asked for.
//
// Sections:
//   1. Calling the integrand, and finite pairs scaled away from overflow
//   2. Tanh-sinh quadrature (mpmath_quad)
//   3. Adaptive Gauss-Kronrod quadrature
//
// Everything is computed in complex doubles whatever the working precision;
// the precision only sets the tolerance and the number of levels. Nothing of
// the thread's state is held while the integrand runs, so it may call the
// mpmath module again, quad included.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

#include "runtime/py.h"
#include "modules/mpmath/pympf_module.h"

namespace qv {

// A complex double (re, im).
using QuadComplex = std::pair<double, double>;

// The most tanh-sinh levels a call may ask for. Every level doubles the
// nodes of the one before: at 53 bits level 20 alone makes about 3.5 million
// calls of the integrand, and a level past 24 would never end in practice.
inline constexpr std::uint64_t kMaxQuadDegree = 20;

// ---------------------------------------------------------------------------
// 1. Calling the integrand

// f(x) as a complex double: a complex result gives its parts, any other goes
// through to_float with im 0. Type "object is not callable" when f is not a
// function value; f's and to_float's errors unchanged.
Result<QuadComplex> call_complex_at(const PyValue& f, double x);

// An integrand of the rules: a double to a complex double or an error.
using QuadIntegrand = std::function<Result<QuadComplex>(double)>;

// g(x) when x lies strictly inside (min(a, b), max(a, b)); otherwise a
// failing call, or a result with an infinite or NaN part, counts (0, 0):
// rounding put the node on or past an end the integrand may not accept.
Result<QuadComplex> call_complex_at_node(const QuadIntegrand& g, double x, double a, double b);

// The value and error estimate of one rule over [a, b].
struct QuadEstimate {
  QuadComplex value;
  double error;
};
using QuadRule = std::function<Result<QuadEstimate>(const QuadIntegrand& g, double a, double b)>;

// The rule over the pair [a, b] of f. When the rule's result is not finite
// though both ends are, it runs again with the ends and f's values scaled
// down by powers of two (the nodes, so the calls of f, are the same), and
// the result is scaled back: a width, a weight or a sum that overflowed in
// doubles then gives the right value, or Overflow (no message) when the
// integral itself is beyond the range of a double. When nothing is large
// enough to scale, or the rule is still not finite, the result is the
// integrand's own NaN or infinity, returned as it is.
Result<QuadEstimate> integrate_finite_pair(const PyValue& f, double a, double b, const QuadRule& rule);

// ---------------------------------------------------------------------------
// 2. Tanh-sinh quadrature

// mpmath.quad(f, points, method=, maxdegree=, error=): the sum of the
// integrals over consecutive pairs of points. A float, a complex when the
// total's imaginary part is not 0, or with `error` a tuple (value, error
// estimate). Type "quad needs at least two points"; Value "quad maxdegree
// must be at most 20" for more levels than kMaxQuadDegree; Overflow (no
// message) when finite pairs sum beyond the range of a double; the errors
// of f, of iter_values and of to_float unchanged.
PyResult mpmath_quad(const PyValue& f, const PyValue& points, std::span<const KeywordArg> keywords);

// The tanh-sinh rule of g on the finite interval [a, b] (a != b) with at
// most `levels` levels: (value, error estimate), the estimate 0 when only
// level 1 ran. p is the working precision in bits, which sets the
// convergence tolerance and the node cutoff.
Result<QuadEstimate> tanh_sinh(const QuadIntegrand& g, double a, double b, std::uint64_t levels, int p);

// ---------------------------------------------------------------------------
// 3. Adaptive Gauss-Kronrod quadrature

// One piece of the interval with its 15-point result.
struct QuadSegment {
  double lo;
  double hi;
  QuadComplex value;
  double error;
};

// The bisections one adaptive integration may make (30 evaluations each).
inline constexpr int kMaxBisections = 4000;

// The 15-point Kronrod result on [a, b] and |K - G| (the 7-point Gauss
// result's distance, re and im parts added) as its error.
Result<QuadEstimate> gauss_kronrod_15(const QuadIntegrand& g, double a, double b);

// Bisects the segment of largest error until the summed error is at most
// max(1e-14 |V|, 1e-300), a segment cannot be halved in doubles, or after
// kMaxBisections; the sums at the stop are the result (no error for an unmet
// tolerance).
Result<QuadEstimate> gauss_kronrod_adaptive(const QuadIntegrand& g, double a, double b);

// g(c + (1 - x) / x) / x^2 and g(c - (1 - x) / x) / x^2, with g the
// integrand f: [c, +inf) and (-inf, c] mapped onto (0, 1].
Result<QuadComplex> integrand_upper_tail(const PyValue& f, double c, double x);
Result<QuadComplex> integrand_lower_tail(const PyValue& f, double c, double x);

// The integral of f over [a, b] (either end may be infinite; a > b
// integrates backwards, keeping the error estimate); a finite interval goes
// through integrate_finite_pair. Errors of f end it.
Result<QuadEstimate> quad_adaptive(const PyValue& f, double a, double b);

}  // namespace qv
