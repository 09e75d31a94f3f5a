// Power factor, load current, balanced three-phase power and the per-unit
// system.
//
// Sections:
//   1. Small value helpers
//   2. Power factor and load current
//   3. Three-phase power
//   4. Per-unit impedance and change of base
#include <array>
#include <utility>
#include <vector>

#include "procedures/lines.h"
#include "framework/procedure_support.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"
#include "modules/math_module.h"
#include "numeric/pymath.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;
using qv::Tag;

namespace {

// ---------------------------------------------------------------------------
// 1. Small value helpers

PyValue int_value(std::int64_t n) { return PyValue::from_int(n); }

// A bool, int, big int or float: the numbers that take part in comparisons
// with ints by value.
bool is_real_number(const PyValue& v) {
  return v.is(Tag::Bool) || v.is(Tag::Int) || v.is(Tag::BigInt) || v.is(Tag::Float);
}

qv::ValuePair output(const char* symbol, PyValue value) { return {qv::new_str(symbol), std::move(value)}; }

PyResult hypot_of(const PyValue& x, const PyValue& y) {
  const std::array<PyValue, 2> pair{x, y};
  return qv::hypot_values(pair);
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Power factor and load current

PyResult power_factor_angle(PyValue pf, PyValue pf_type) {
  // 0 < pf <= 1 as one chained comparison, only for real numbers.
  bool in_range = is_real_number(pf);
  if (in_range) {
    QV_TRY(in_range, qv::py_lt(int_value(0), pf));
  }
  if (in_range) {
    QV_TRY(in_range, qv::py_le(pf, int_value(1)));
  }
  QV_CHECK(require(in_range, "the power factor must lie in (0, 1]"));
  QV_TRY(PyValue phi, qv::math_call("acos", pf));
  if (qv::values_equal(pf_type, qv::new_str("leading"))) return qv::py_neg(phi);
  return phi;
}

PyResult load_current(PyValue Vr, PyValue P, PyValue pf, PyValue pf_type) {
  QV_TRY(PyValue phi, power_factor_angle(pf, std::move(pf_type)));
  QV_TRY(PyValue sqrt3, sqrt3_const());
  QV_TRY(PyValue sqrt3_Vr, qv::py_mul(sqrt3, Vr));
  QV_TRY(PyValue denominator, qv::py_mul(sqrt3_Vr, pf));
  QV_TRY(PyValue I, qv::py_truediv(P, denominator));
  QV_TRY(PyValue minus_phi, qv::py_neg(phi));
  const std::array<PyValue, 2> polar{I, minus_phi};
  QV_TRY(PyValue I_phasor, qv::cmath_call("rect", polar));
  return qv::new_tuple({std::move(phi), std::move(I), std::move(I_phasor)});
}

// ---------------------------------------------------------------------------
// 3. Three-phase power

PyResult energy_three_phase_power(PyValue VL, PyValue IL, PyValue pf, PyValue connection, PyValue pf_type) {
  QV_CHECK(check_positive("the line voltage and line current", qv::new_tuple({VL, IL})));
  QV_TRY(PyValue phi, power_factor_angle(pf, std::move(pf_type)));

  QV_TRY(PyValue sqrt3, sqrt3_const());
  QV_TRY(PyValue sqrt3_VL, qv::py_mul(sqrt3, VL));
  QV_TRY(PyValue S, qv::py_mul(sqrt3_VL, IL));

  PyValue V_phase;
  PyValue I_phase;
  if (qv::values_equal(connection, qv::new_str("star"))) {
    QV_TRY(PyValue root3, sqrt3_const());
    QV_TRY(V_phase, qv::py_truediv(VL, root3));
    I_phase = IL;
  } else {
    V_phase = VL;
    QV_TRY(PyValue root3, sqrt3_const());
    QV_TRY(I_phase, qv::py_truediv(IL, root3));
  }

  QV_TRY(PyValue sin_phi, qv::math_call("sin", phi));
  QV_TRY(PyValue Q_raw, qv::py_mul(S, sin_phi));
  QV_TRY(PyValue P, qv::py_mul(S, pf));
  // A unit power factor has no reactive power, not the rounding of sin(0).
  PyValue Q = qv::values_equal(pf, int_value(1)) ? PyValue::from_float(0.0) : std::move(Q_raw);

  std::vector<qv::ValuePair> outputs;
  outputs.push_back(output("P", std::move(P)));
  outputs.push_back(output("Q", std::move(Q)));
  outputs.push_back(output("S", std::move(S)));
  outputs.push_back(output("V_phase", std::move(V_phase)));
  outputs.push_back(output("I_phase", std::move(I_phase)));
  return finish_outputs(qv::new_dict(std::move(outputs)));
}

// ---------------------------------------------------------------------------
// 4. Per-unit impedance and change of base

PyResult energy_per_unit_impedance(PyValue R, PyValue X, PyValue S_base, PyValue V_base) {
  QV_CHECK(check_nonnegative("the resistance", qv::new_tuple({R})));
  QV_CHECK(check_nonnegative("the reactance", qv::new_tuple({X})));
  QV_TRY(bool has_impedance, qv::py_lt(int_value(0), R));
  if (!has_impedance) {
    QV_TRY(has_impedance, qv::py_lt(int_value(0), X));
  }
  QV_CHECK(require(has_impedance, "the impedance must not be zero"));
  QV_CHECK(check_positive("the base power and base voltage", qv::new_tuple({S_base, V_base})));

  QV_TRY(PyValue V_base_squared, qv::py_mul(V_base, V_base));
  QV_TRY(PyValue Z_base, qv::py_truediv(V_base_squared, S_base));
  QV_TRY(PyValue root3, qv::math_call("sqrt", int_value(3)));
  QV_TRY(PyValue root3_V_base, qv::py_mul(root3, V_base));
  QV_TRY(PyValue I_base, qv::py_truediv(S_base, root3_V_base));
  QV_TRY(PyValue R_pu, qv::py_truediv(R, Z_base));
  QV_TRY(PyValue X_pu, qv::py_truediv(X, Z_base));
  QV_TRY(PyValue Z, hypot_of(R, X));
  QV_TRY(PyValue Z_pu, qv::py_truediv(Z, Z_base));

  std::vector<qv::ValuePair> outputs;
  outputs.push_back(output("Z_base", std::move(Z_base)));
  outputs.push_back(output("I_base", std::move(I_base)));
  outputs.push_back(output("R_pu", std::move(R_pu)));
  outputs.push_back(output("X_pu", std::move(X_pu)));
  outputs.push_back(output("Z_pu", std::move(Z_pu)));
  return finish_outputs(qv::new_dict(std::move(outputs)));
}

PyResult energy_per_unit_change_of_base(PyValue R_pu, PyValue X_pu, PyValue S_old, PyValue V_old, PyValue S_new,
                                        PyValue V_new) {
  QV_CHECK(check_nonnegative("the per-unit resistance", qv::new_tuple({R_pu})));
  QV_CHECK(check_positive("the per-unit reactance and the bases", qv::new_tuple({X_pu, S_old, V_old, S_new, V_new})));

  // k = ((V_old / V_new) ** 2) * (S_new / S_old)
  QV_TRY(PyValue voltage_ratio, qv::py_truediv(V_old, V_new));
  QV_TRY(PyValue voltage_factor, qv::py_pow(voltage_ratio, int_value(2)));
  QV_TRY(PyValue power_ratio, qv::py_truediv(S_new, S_old));
  QV_TRY(PyValue k, qv::py_mul(voltage_factor, power_ratio));

  QV_TRY(PyValue R_pu_new, qv::py_mul(R_pu, k));
  QV_TRY(PyValue X_pu_new, qv::py_mul(X_pu, k));
  QV_TRY(PyValue Z_pu_old, hypot_of(R_pu, X_pu));
  QV_TRY(PyValue Z_pu_new, qv::py_mul(Z_pu_old, k));

  std::vector<qv::ValuePair> outputs;
  outputs.push_back(output("R_pu_new", std::move(R_pu_new)));
  outputs.push_back(output("X_pu_new", std::move(X_pu_new)));
  outputs.push_back(output("Z_pu_new", std::move(Z_pu_new)));
  return finish_outputs(qv::new_dict(std::move(outputs)));
}

}  // namespace energy
