// Root finding of the mpmath module: bisection in doubles over a bracket.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "modules/py_builtins.h"
#include "modules/mpmath/pympf_module.h"

namespace qv {

namespace {

// Halvings of the bracket before its midpoint is taken as the root: a
// bracket of ordinary width reaches two adjacent doubles in about 60.
constexpr int kMaxHalvings = 200;

constexpr const char* kBracketNotFinite = "mpmath.findroot: the bracket must be finite";
constexpr const char* kNaNAtBothEnds = "mpmath.findroot: the function is NaN at both ends of the bracket";
constexpr const char* kClosesOnNaN = "mpmath.findroot: the function is NaN where the bracket closes";

// copysign(1, v), or NaN for a NaN (which differs from every sign).
double sign_of(double v) {
  return std::isnan(v) ? std::numeric_limits<double>::quiet_NaN() : std::copysign(1.0, v);
}

// Both signs are numbers and equal.
bool same_sign(double s, double t) { return !std::isnan(s) && !std::isnan(t) && s == t; }

// (b + a) / 2 of two finite doubles; halved before adding when the sum
// would overflow, so that the midpoint of [1e308, 1.7e308] stays finite.
double midpoint(double a, double b) {
  const double m = (b + a) * 0.5;
  return std::isfinite(m) ? m : b * 0.5 + a * 0.5;
}

}  // namespace

Result<double> call_at_float(const PyValue& f, double x) {
  if (!f.is(Tag::Function)) return PyError::type("object is not callable");
  const PyValue arg = PyValue::from_float(x);
  QV_TRY(PyValue result, call_value(f, std::span<const PyValue>(&arg, 1)));
  return to_float(result);
}

PyResult mpmath_findroot(const PyValue& f, const PyValue& bracket) {
  QV_TRY(std::vector<PyValue> ends, iter_values(bracket));
  if (ends.size() != 2) return PyError::unsupported("mpmath.findroot without a bracket");
  QV_TRY(double a, to_float(ends[0]));
  QV_TRY(double b, to_float(ends[1]));
  // An infinite or NaN end would be split into an infinite or NaN "root".
  if (!std::isfinite(a) || !std::isfinite(b)) return PyError::value(kBracketNotFinite);
  QV_TRY(double fa, call_at_float(f, a));
  QV_TRY(double fb, call_at_float(f, b));
  if (fa == 0) return PyValue::from_float(a);
  if (fb == 0) return PyValue::from_float(b);
  if (same_sign(sign_of(fa), sign_of(fb)))
    return PyError::unsupported("mpmath.findroot: no sign change in the bracket");
  if (std::isnan(fa) && std::isnan(fb)) return PyError::value(kNaNAtBothEnds);
  // A NaN end counts as a sign change. It is kept at b, the end that moves
  // when the signs differ, so that the search follows the numbers' own sign
  // change, whichever way round the bracket was written.
  if (std::isnan(fa)) {
    std::swap(a, b);
    std::swap(fa, fb);
  }
  // A point is a root only where f is 0, or where the bracket closes between
  // values of opposite sign: closing next to a NaN finds the edge of where f
  // is defined, not a root.
  auto closed_at = [&](double m) -> PyResult {
    if (std::isnan(fa) || std::isnan(fb)) return PyError::value(kClosesOnNaN);
    return PyValue::from_float(m);
  };
  for (int step = 0; step < kMaxHalvings; ++step) {
    const double m = midpoint(a, b);
    // The interval cannot be split further in doubles.
    if (m <= std::min(a, b) || m >= std::max(a, b)) return closed_at(m);
    QV_TRY(double fm, call_at_float(f, m));
    if (fm == 0) return PyValue::from_float(m);
    if (same_sign(sign_of(fm), sign_of(fa))) {
      a = m;
      fa = fm;
    } else {
      b = m;
      fb = fm;
    }
  }
  return closed_at(midpoint(a, b));
}

}  // namespace qv
