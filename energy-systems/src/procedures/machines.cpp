// Machines: the synchronous generator, the induction motor and its maximum
// torque, and the synchronous speed.
//
// Sections:
//   1. Constants and the pole rule
//   2. Synchronous generator
//   3. Induction machine: shared checks and phase voltage
//   4. Induction motor
//   5. Maximum and starting torque
//   6. Synchronous speed
#include "procedures/machines.h"

#include <cstdint>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "numeric/pymath.h"  // kPi
#include "procedures/power.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants and the pole rule

using qv::kPi;
// The largest pole count of the synchronous speed (30 rpm at 50 Hz), the
// same limit the request checks before the body runs.
constexpr std::int64_t kMaxSpeedPoles = 200;

// poles is a whole number (bool, int or big int; a float such as 4.0 is
// not), 2 <= poles and poles % 2 == 0, tested in this order.
qv::Result<bool> is_even_pole_count(const PyValue& poles) {
  if (!is_whole_number(poles)) return false;
  QV_TRY(const bool at_least_two, truth(Calc(2) <= poles));
  if (!at_least_two) return false;
  QV_TRY(const PyValue remainder, (Calc(poles) % 2).result());
  return qv::values_equal(remainder, PyValue::from_int(0));
}

// omega_s = ((4 pi) f) / poles, the synchronous angular speed in rad/s.
Calc synchronous_angular_speed(const PyValue& f, const PyValue& poles) { return ((4 * Calc(kPi)) * f) / poles; }

}  // namespace

// ---------------------------------------------------------------------------
// 2. Synchronous generator

PyResult energy_synchronous_generator(PyValue VL, PyValue IL, PyValue pf, PyValue Xs, PyValue Ra, PyValue pf_type) {
  QV_CHECK(
      check_positive("the terminal voltage, the current and the synchronous reactance", qv::new_tuple({VL, IL, Xs})));
  QV_CHECK(check_nonnegative("the armature resistance", qv::new_tuple({Ra})));
  const Calc phi = power_factor_angle(pf, pf_type);

  // E = V + (Ra + jXs) I per phase, V the reference and I at the angle -phi
  const Calc V = Calc(VL) / sqrt3_const();
  const Calc I = cm::rect(IL, -phi);
  const Calc Z = complex_of(Ra, Xs);
  const Calc E = V + Z * I;
  const bool unit_pf = equals(pf, 1);
  return outputs({
      {"E_line", Calc(sqrt3_const()) * abs(E)},
      {"E_phase", abs(E)},
      {"delta_deg", degrees(cm::phase(E))},
      {"regulation_pct", (100 * (abs(E) - V)) / V},
      {"P", ((3 * V) * IL) * pf},
      {"Q", unit_pf ? Calc(0.0) : ((3 * V) * IL) * sin(phi)},
  });
}

// ---------------------------------------------------------------------------
// 3. Induction machine: shared checks and phase voltage

PyResult check_induction_inputs(PyValue VL, PyValue f, PyValue poles, PyValue R1, PyValue X1, PyValue R2, PyValue X2,
                                PyValue Xm) {
  QV_CHECK(check_positive("the line voltage and frequency", qv::new_tuple({VL, f})));
  QV_TRY(const bool even, is_even_pole_count(poles));
  QV_CHECK(require(even, "the number of poles must be an even whole number (2, 4, 6, ...)"));
  QV_CHECK(check_nonnegative("the stator resistance and reactance", qv::new_tuple({R1, X1})));
  QV_CHECK(
      check_positive("the rotor resistance and reactance and the magnetizing reactance", qv::new_tuple({R2, X2, Xm})));
  return PyValue::none();
}

PyResult induction_phase_voltage(PyValue VL, PyValue connection) {
  if (equals(connection, "star")) return Calc(VL) / sqrt3_const();
  return VL;
}

// ---------------------------------------------------------------------------
// 4. Induction motor

PyResult energy_induction_motor(PyValue VL, PyValue f, PyValue poles, PyValue R1, PyValue X1, PyValue R2, PyValue X2,
                                PyValue Xm, PyValue slip, PyValue connection, PyValue P_rot) {
  QV_CHECK(check_induction_inputs(VL, f, poles, R1, X1, R2, X2, Xm));
  QV_CHECK(require(in_range(slip, 0, 1, Ends::OpenBelow), "the slip must lie in (0, 1] (motoring)"));
  QV_CHECK(check_nonnegative("the rotational loss", qv::new_tuple({P_rot})));

  const Calc omega_s = synchronous_angular_speed(f, poles);
  const Calc V_ph = induction_phase_voltage(VL, connection);
  // Z = Z1 + Zm || Z2 with Z1 = R1 + jX1, Zm = jXm, Z2 = R2/s + jX2
  const Calc Z1 = complex_of(R1, X1);
  const Calc Zm = complex_of(Calc(0), Xm);
  const Calc Z2 = complex_of(Calc(R2) / slip, X2);
  const Calc Zp = (Zm * Z2) / (Zm + Z2);
  const Calc Z = Z1 + Zp;
  const Calc I1 = V_ph / Z;
  const Calc E1 = V_ph - (I1 * Z1);
  const Calc I2 = E1 / Z2;
  // P_in = 3 Re(V conj(I1)); P_ag = 3 |I2|^2 R2 / s; P_conv = (1 - s) P_ag
  const Calc P_in = 3 * real(V_ph * conjugate(I1));
  // The rotor resistance always draws real power; a zero here is the sum
  // cancelling when the reactances dwarf the resistances.
  QV_CHECK(require(P_in != 0,
                   "with these inputs, the input power comes out as zero: the reactances are too large beside the "
                   "resistances for the computation to resolve"));
  const Calc P_ag = ((3 * pow(abs(I2), 2)) * R2) / slip;
  const Calc P_conv = (1 - Calc(slip)) * P_ag;
  const Calc P_out = P_conv - P_rot;
  const bool star = equals(connection, "star");
  const Calc I_line = star ? abs(I1) : Calc(sqrt3_const()) * abs(I1);
  return outputs({
      {"I_line", I_line},
      {"I2", abs(I2)},
      {"pf", cos(-cm::phase(I1))},
      {"P_in", P_in},
      {"P_ag", P_ag},
      {"P_conv", P_conv},
      {"T", P_ag / omega_s},
      {"P_out", P_out},
      {"efficiency_pct", (100 * P_out) / P_in},
  });
}

// ---------------------------------------------------------------------------
// 5. Maximum and starting torque

PyResult energy_induction_max_torque(PyValue VL, PyValue f, PyValue poles, PyValue R1, PyValue X1, PyValue R2,
                                     PyValue X2, PyValue Xm, PyValue connection) {
  QV_CHECK(check_induction_inputs(VL, f, poles, R1, X1, R2, X2, Xm));

  const Calc V_ph = induction_phase_voltage(VL, connection);
  const Calc omega_s = synchronous_angular_speed(f, poles);
  // The supply seen from the rotor branch: V_th = V jXm / (Z1 + jXm),
  // Z_th = Z1 jXm / (Z1 + jXm)
  const Calc Z1 = complex_of(R1, X1);
  const Calc Zm = complex_of(Calc(0), Xm);
  const Calc V_th = abs((V_ph * Zm) / (Z1 + Zm));
  const Calc Z_th = (Z1 * Zm) / (Z1 + Zm);
  const Calc R_th = real(Z_th);
  const Calc root = sqrt(pow(R_th, 2) + pow(imag(Z_th) + X2, 2));
  // s_max = R2 / root; T_max = 3 V_th^2 / (2 omega_s (R_th + root))
  const Calc s_maxT = Calc(R2) / root;
  const Calc T_max = ((3 * V_th) * V_th) / ((2 * omega_s) * (real(Z_th) + root));
  QV_TRY(const PyValue start, energy_induction_motor(VL, f, poles, R1, X1, R2, X2, Xm, PyValue::from_float(1.0),
                                                     connection, PyValue::from_float(0.0)));
  return outputs({
      {"s_maxT", s_maxT},
      {"T_max", T_max},
      {"T_start", Calc(start)["T"]},
      {"I_start", Calc(start)["I_line"]},
      {"V_th", V_th},
      {"R_th", real(Z_th)},
      {"X_th", imag(Z_th)},
  });
}

// ---------------------------------------------------------------------------
// 6. Synchronous speed

PyResult energy_synchronous_speed(PyValue f, PyValue poles, PyValue s, PyValue n_r) {
  QV_CHECK(check_positive("the frequency", qv::new_tuple({f})));
  bool poles_ok = false;
  QV_TRY(poles_ok, is_even_pole_count(poles));
  if (poles_ok) {
    QV_TRY(poles_ok, truth(Calc(poles) <= kMaxSpeedPoles));
  }
  QV_CHECK(require(poles_ok, "the number of poles must be an even whole number from 2 to 200"));
  QV_CHECK(require(s.is_none() || n_r.is_none(), "give the slip or the rotor speed, not both"));

  // n_s = 120 f / P in rpm
  const Calc n_s = (Calc(120.0) * f) / poles;
  Outputs speeds = outputs({{"n_sync_rpm", n_s}, {"omega_sync", synchronous_angular_speed(f, poles)}});
  if (!s.is_none()) {
    QV_CHECK(check_finite("the slip", s));
    QV_CHECK(require(in_range(s, -Calc(1), 2, Ends::Open), "the slip must lie between -1 and 2"));
    // n = n_s (1 - s); f_r = s f
    speeds.add("n_rotor_rpm", n_s * (1 - Calc(s)));
    speeds.add("slip", s);
    speeds.add("slip_frequency", Calc(s) * f);
  }
  if (!n_r.is_none()) {
    QV_CHECK(check_finite("the rotor speed", n_r));
    // The rotor speed arrives in rad/s: n = 60 n_r / (2 pi) in rpm, and the
    // slip s = (n_s - n) / n_s
    const Calc n = (Calc(n_r) * 60) / (2 * Calc(kPi));
    const Calc slip = (n_s - n) / n_s;
    speeds.add("n_rotor_rpm", n);
    speeds.add("slip", slip);
    speeds.add("slip_frequency", slip * f);
  }
  return speeds;
}

}  // namespace energy
