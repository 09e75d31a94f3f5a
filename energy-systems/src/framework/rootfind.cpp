// The bracketing root finder of the implicit quantities (economic dispatch,
// the single-diode model).
#include <array>
#include <cstdint>
#include <utility>

#include "framework/procedure_support.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;

namespace {

PyResult call_at(const PyValue& f, const PyValue& x) {
  const std::array<PyValue, 1> args{x};
  return qv::call_value(f, args);
}

// 0.5 * (lo + hi): the ends are added first.
PyResult midpoint(const PyValue& lo, const PyValue& hi) {
  QV_TRY(PyValue sum, qv::py_add(lo, hi));
  return qv::py_mul(PyValue::from_float(0.5), sum);
}

qv::Result<bool> positive(const PyValue& v) { return qv::py_lt(PyValue::from_int(0), v); }

}  // namespace

PyResult bisect_root(const PyValue& f, PyValue lo, PyValue hi, const PyValue& iterations) {
  QV_TRY(PyValue fa, call_at(f, lo));
  QV_TRY(PyValue fb, call_at(f, hi));
  const PyValue zero = PyValue::from_int(0);
  if (qv::values_equal(fa, zero)) return lo;
  if (qv::values_equal(fb, zero)) return hi;
  QV_TRY(bool lo_positive, positive(fa));
  QV_TRY(bool hi_positive, positive(fb));
  QV_CHECK(require(lo_positive != hi_positive, "no root in the interval"));

  QV_TRY(std::int64_t count, qv::to_i64(iterations));
  for (std::int64_t i = 0; i < count; ++i) {
    QV_TRY(PyValue m, midpoint(lo, hi));
    // The interval cannot be split any further.
    if (qv::values_equal(m, lo) || qv::values_equal(m, hi)) break;
    QV_TRY(PyValue fm, call_at(f, m));
    if (qv::values_equal(fm, zero)) return m;
    QV_TRY(bool m_positive, positive(fm));
    QV_TRY(bool a_positive, positive(fa));
    if (m_positive == a_positive) {
      lo = std::move(m);
      fa = std::move(fm);
    } else {
      hi = std::move(m);
    }
  }
  return midpoint(lo, hi);
}

}  // namespace energy
