// Power factor, load current, balanced three-phase power and the per-unit
// system.
//
// Sections:
//   1. Power factor and load current
//   2. Three-phase power
//   3. Per-unit impedance and change of base
#include "procedures/power.h"

#include <utility>

#include "framework/calc.h"
#include "framework/procedure_support.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;

// ---------------------------------------------------------------------------
// 1. Power factor and load current

PyResult power_factor_angle(PyValue pf, PyValue pf_type) {
  // 0 < pf <= 1 as one chained comparison, only for real numbers.
  QV_CHECK(require(is_real_number(pf) ? in_range(pf, 0, 1, Ends::OpenBelow) : Calc(false),
                   "the power factor must lie in (0, 1]"));
  Calc phi = acos(pf);
  if (equals(pf_type, "leading")) return -phi;
  return phi;
}

PyResult load_current(PyValue Vr, PyValue P, PyValue pf, PyValue pf_type) {
  QV_TRY(PyValue phi, power_factor_angle(pf, std::move(pf_type)));
  Calc I = P / (sqrt3_const() * Vr * pf);
  Calc I_phasor = cm::rect(I, -phi);
  return tuple_of({phi, I, I_phasor});
}

// ---------------------------------------------------------------------------
// 2. Three-phase power

PyResult energy_three_phase_power(PyValue VL, PyValue IL, PyValue pf, PyValue connection, PyValue pf_type) {
  QV_CHECK(check_positive("the line voltage and line current", qv::new_tuple({VL, IL})));
  QV_TRY(PyValue phi, power_factor_angle(pf, std::move(pf_type)));

  Calc S = sqrt3_const() * VL * IL;
  Calc V_phase = VL;
  Calc I_phase = IL;
  if (equals(connection, "star")) {
    V_phase = VL / sqrt3_const();
  } else {
    I_phase = IL / sqrt3_const();
  }
  Calc Q = S * sin(phi);
  Calc P = S * pf;
  // A unit power factor has no reactive power, not the rounding of sin(0).
  if (equals(pf, 1)) Q = 0.0;
  return outputs({{"P", P}, {"Q", Q}, {"S", S}, {"V_phase", V_phase}, {"I_phase", I_phase}});
}

// ---------------------------------------------------------------------------
// 3. Per-unit impedance and change of base

PyResult energy_per_unit_impedance(PyValue R, PyValue X, PyValue S_base, PyValue V_base) {
  QV_CHECK(check_nonnegative("the resistance", qv::new_tuple({R})));
  QV_CHECK(check_nonnegative("the reactance", qv::new_tuple({X})));
  // 0 < R or 0 < X, the second asked only when the first fails.
  Calc has_impedance = 0 < R;
  QV_TRY(bool resistive, truth(has_impedance));
  if (!resistive) has_impedance = 0 < X;
  QV_CHECK(require(has_impedance, "the impedance must not be zero"));
  QV_CHECK(check_positive("the base power and base voltage", qv::new_tuple({S_base, V_base})));

  Calc Z_base = V_base * V_base / S_base;
  Calc I_base = S_base / (sqrt(3) * V_base);
  return outputs({{"Z_base", Z_base},
                  {"I_base", I_base},
                  {"R_pu", R / Z_base},
                  {"X_pu", X / Z_base},
                  {"Z_pu", hypot(R, X) / Z_base}});
}

PyResult energy_per_unit_change_of_base(PyValue R_pu, PyValue X_pu, PyValue S_old, PyValue V_old, PyValue S_new,
                                        PyValue V_new) {
  QV_CHECK(check_nonnegative("the per-unit resistance", qv::new_tuple({R_pu})));
  QV_CHECK(check_positive("the per-unit reactance and the bases", qv::new_tuple({X_pu, S_old, V_old, S_new, V_new})));

  Calc k = pow(V_old / V_new, 2) * (S_new / S_old);
  return outputs({{"R_pu_new", R_pu * k}, {"X_pu_new", X_pu * k}, {"Z_pu_new", hypot(R_pu, X_pu) * k}});
}

}  // namespace energy
