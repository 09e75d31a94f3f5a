// The mpmath module: one dispatch function by name (mpmath_call) over its
// elementary functions, special functions, root finding and the exponential
// integral.
//
// Sections:
//   1. Keyword arguments and the dispatcher (pympf_module.cpp)
//   2. Special functions in doubles (pympf_special.cpp)
//   3. The exponential integral E1 in big floats (pympf_special.cpp)
//   4. Root finding (pympf_roots.cpp)
//   5. Derivatives: diff and taylor (pympf_diff.cpp)
//
// The module offers no constants by name and keeps no state of its own: it
// reads the thread's working precision. Except for the extended-precision
// elementary functions, e1 and fsum, everything is computed in doubles and
// returned as plain floats at every working precision. Complex arguments go
// to the cmath module in double precision.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "modules/mpmath/pympf.h"
#include "runtime/py.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Keyword arguments and the dispatcher

// One keyword argument of an mpmath call; both parts are borrowed for the
// call.
struct KeywordArg {
  std::string_view name;
  PyValue value;
};

// The most elements a linspace list may hold; a larger count is refused with
// a Value error before anything is allocated. (taylor's order has the
// symbolic algebra's cap on derivative orders.)
inline constexpr std::uint64_t kMaxMpmathListLength = 10'000'000;

// The one cap on derivative orders: symbolic derivative counts, the order of
// a series evaluation, taylor's order and diff's total order. Each order
// costs a rebuild of the tree or a pass over a series whose products grow
// with the square of the order; past the cap Value "the order of a
// derivative must be at most 1000", before any work.
inline constexpr std::uint64_t kMaxDerivativeCount = 1000;
Status check_derivative_order(std::uint64_t order);

// The mpmath function `name` (without "mpmath.") of the positional and
// keyword arguments. Unsupported "mpmath.<name>" for a name the module does
// not know (constants included). Leaves the working precision as it was.
PyResult mpmath_call(std::string_view name, std::span<const PyValue> args,
                     std::span<const KeywordArg> keywords = {});

// Whether the thread's working precision is above 53 bits.
bool precision_is_extended();

// The value of the first keyword argument with that name, or none.
OptValue keyword_arg(std::span<const KeywordArg> keywords, std::string_view name);

// Whether every keyword is "error", "extraprec" or "maxsteps" (true for none).
bool polyroots_keywords_known(std::span<const KeywordArg> keywords);

// n floats i * (b - a) / (n - 1) + a for i = 0..n-1 (n = 1 gives [a]), as a
// new list. The caller keeps n within kMaxMpmathListLength.
PyValue linspace_values(double a, double b, std::uint64_t n);

// ---------------------------------------------------------------------------
// 2. Special functions in doubles

// Riemann zeta of a real s > 1 (Euler-Maclaurin with 12 terms and ten
// Bernoulli corrections). Value "zeta(1) is a pole"; Unsupported
// "mpmath.zeta for s <= 1". A NaN s gives NaN.
PyResult zeta_float(double s);

// The regularized lower and upper incomplete gamma functions (P, Q) of order
// a at x (series below a + 1, continued fraction above). x <= 0 gives (0, 1).
std::pair<double, double> incomplete_gamma_pq(double a, double x);

// The integral of t^(z-1) e^-t from a to b, divided by Gamma(z) when
// regularized. Unsupported "mpmath.gammainc of an order <= 0" for z <= 0 or
// NaN; Overflow when not regularized and Gamma(z) is beyond a double.
PyResult gammainc_float(double z, double a, double b, bool regularized);

// log|Gamma(x)|, or Value "beta" at a pole or on overflow.
Result<double> lgamma_for_beta(double x);

// B(a, b) = Gamma(a) Gamma(b) / Gamma(a + b) through log-gamma, with the sign
// of the three gammas. Value "beta" where a log-gamma fails.
PyResult beta_float(double a, double b);

// The Legendre polynomial (is_legendre) or the Chebyshev polynomial of the
// first kind of degree n at the exact rational X, computed exactly and
// rounded once to the nearest double (NaN when that is beyond a double).
// Every step counts work steps in proportion to the size of its numbers, so
// a high degree at a tiny argument stops at the work limit; that refusal is
// the error.
Result<double> orthogonal_poly_exact(bool is_legendre, std::uint64_t n, const mpq_class& X);

// The sum of the values at the working precision p (each added at p + 64
// bits, the total rounded to p) as an mpf; not handled at 53 bits or less.
// Type "fsum of a non-number" for a value that is no number.
HookResult fsum_extended(std::span<const PyValue> values);

// ---------------------------------------------------------------------------
// 3. The exponential integral

// Euler's constant to 100 decimals, read at the precision the series needs.
inline constexpr std::string_view kEulerGammaText =
    "0.5772156649015328606065120900824024310421593359399235988057672348848677267776646709369470632917467495";

// E1(x), the integral of e^-t / t from x to infinity, for a real x >= 0 in
// big floats with guard bits: a float at 53 bits or less, an mpf above.
// Type "e1 of a non-number"; Unsupported "mpmath.e1 of a negative argument
// (complex)" and "mpmath.e1 above 300 bits"; Overflow when the result's
// exponent leaves the arithmetic's range.
PyResult mpmath_e1(const PyValue& x);

// ---------------------------------------------------------------------------
// 4. Root finding

// f(x) as a double: Type "object is not callable" for a value that is not a
// function; f's error and to_float's error unchanged.
Result<double> call_at_float(const PyValue& f, double x);

// A root of f inside the two-point bracket by bisection in doubles (at most
// 200 halvings); a NaN value of f at one end counts as a sign change.
// Unsupported "mpmath.findroot without a bracket" and "mpmath.findroot: no
// sign change in the bracket"; Value "mpmath.findroot: the bracket must be
// finite", "mpmath.findroot: the function is NaN at both ends of the
// bracket" and "mpmath.findroot: the function is NaN where the bracket
// closes" (the search ended next to a NaN, not at a root); f's errors
// unchanged.
PyResult mpmath_findroot(const PyValue& f, const PyValue& bracket);

// ---------------------------------------------------------------------------
// 5. Derivatives: diff and taylor
//
// A function value made from an expression is differentiated exactly (up to
// rounding) by the symbolic algebra, reached through its slots; any other
// callable gets a numerical first derivative.

// diff(f, x), diff(f, x, n), diff(f, x, n=...): x a number or a list or
// tuple of numbers, n likewise (default order 1 on the first coordinate),
// each order as derivative_order reads it. A derivative the float series
// cannot give to a float's precision is refused (Value "the derivative is
// beyond the range or precision of a float here"), and the work of the
// series and of symbolic differentiation is charged to the thread's work
// counter.
// Type "diff() needs a point", "diff(): the orders do not match the point";
// Unsupported "mpmath.diff of higher order of a function with no
// expression"; conversion errors and f's errors unchanged.
PyResult mpmath_diff(std::span<const PyValue> args, std::span<const KeywordArg> keywords);

// taylor(f, x, n): the n + 1 Taylor coefficients of a function made from an
// expression of one parameter, as a new list of floats; n as
// derivative_order reads it. Type "taylor() needs a point" and "taylor()
// needs an order"; Unsupported "mpmath.taylor of a function with no
// expression".
PyResult mpmath_taylor(std::span<const PyValue> args);

// f'(x) by Ridders' extrapolation of central differences (a 12 by 12
// tableau, steps shrinking by 1.4 from 0.1 * max(|x|, 1)); f's errors
// unchanged.
Result<double> ridders_derivative(const PyValue& f, double x);

// The values as doubles (to_float); the first conversion error ends.
Result<std::vector<double>> next_value_as_f64(std::span<const PyValue> values);
// A derivative order (diff's and taylor's): a number that is a whole
// number from 0 to kMaxDerivativeCount. Value "the order of a derivative
// must be a whole number of 0 or more" for NaN, an infinity, a negative or
// a fractional number; the cap's message past it; to_float's error for a
// value that is no number.
Result<std::uint64_t> derivative_order(const PyValue& v);
// Each value as derivative_order reads it; the first error ends.
Result<std::vector<std::uint64_t>> next_value_as_order(std::span<const PyValue> values);
// The values as big floats (value_to_bigfloat); Type "a number is required"
// at the first that is not a number.
Result<std::vector<BigFloat>> next_value_as_bigfloat(std::span<const PyValue> values);

}  // namespace qv
