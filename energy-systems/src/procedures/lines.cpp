// Power lines: the two-port results shared by the medium and long lines, the
// short, medium and long line bodies, the line parameters of an overhead
// line and the geometric mean distance of its phases.
//
// Sections:
//   1. Constants and small value helpers
//   2. Line two-port results
//   3. Short, medium and long lines
//   4. Line parameters
//   5. Geometric mean distance
#include "procedures/lines.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/procedure_support.h"
#include "framework/procedures.h"
#include "modules/py_builtins.h"
#include "modules/py_methods.h"
#include "runtime/py_ops.h"
#include "modules/math_module.h"
#include "numeric/pymath.h"
#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;
using qv::Tag;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants and small value helpers

// Significant decimal digits of the long line's hyperbolic functions: the
// constants A, B and C are rounded to doubles only once they are complete.
constexpr std::int64_t kLongLineDigits = 30;

// Unit scale factors of the line parameter outputs.
constexpr double kHenryPerMetreToMilliHenryPerKm = 1000000.0;
constexpr double kFaradPerMetreToNanoFaradPerKm = 1000000000000.0;
constexpr double kOhmPerMetreToOhmPerKm = 1000.0;
constexpr double kSiemensPerMetreToMicroSiemensPerKm = 1000000000.0;
constexpr double kWattToMegawatt = 1000000.0;

PyValue int_value(std::int64_t n) { return PyValue::from_int(n); }
PyValue float_value(double x) { return PyValue::from_float(x); }

qv::ValuePair output(const char* symbol, PyValue value) { return {qv::new_str(symbol), std::move(value)}; }

PyResult complex_of(std::initializer_list<PyValue> parts) {
  const std::vector<PyValue> args(parts);
  return qv::complex_builtin(args);
}

// degrees(phase(z)): the angle of a phasor in degrees, in (-180, 180].
PyResult angle_degrees(const PyValue& z) {
  const std::array<PyValue, 1> arg{z};
  QV_TRY(PyValue radians, qv::cmath_call("phase", arg));
  return qv::math_call("degrees", radians);
}

PyResult mpmath_of(std::string_view name, std::initializer_list<PyValue> args) {
  const std::vector<PyValue> values(args);
  return qv::mpmath_call(name, values);
}

// The principal root with a non-negative real part: -root when the real
// part of root is below 0.
PyResult right_half_plane(PyValue root) {
  QV_TRY(PyValue real, qv::real_of(root));
  QV_TRY(bool negative, qv::py_lt(real, int_value(0)));
  if (negative) return qv::py_neg(root);
  return root;
}

PyResult build_mu0() { return float_value(1.2566370614359173e-06); }
PyResult build_eps0() { return float_value(8.8541878188e-12); }

}  // namespace

// ---------------------------------------------------------------------------
// 2. Line two-port results

PyResult complex_magnitude(const PyValue& x) {
  QV_TRY(PyValue real, qv::real_of(x));
  QV_TRY(PyValue imag, qv::imag_of(x));
  const std::array<PyValue, 2> parts{std::move(real), std::move(imag)};
  return qv::hypot_values(parts);
}

PyResult line_two_port(PyValue A, PyValue B, PyValue C, PyValue D, PyValue Vr, PyValue P, PyValue pf, PyValue pf_type,
                       PyValue R) {
  QV_TRY(PyValue load, load_current(Vr, P, std::move(pf), std::move(pf_type)));
  QV_TRY(PyValue Ir, qv::get_item(load, int_value(2)));

  QV_TRY(PyValue sqrt3, sqrt3_const());
  QV_TRY(PyValue Vr_ph, qv::py_truediv(Vr, sqrt3));
  // Vs_ph = A Vr_ph + B Ir; Is_ph = C Vr_ph + D Ir
  QV_TRY(PyValue A_Vr, qv::py_mul(A, Vr_ph));
  QV_TRY(PyValue B_Ir, qv::py_mul(B, Ir));
  QV_TRY(PyValue Vs_ph, qv::py_add(A_Vr, B_Ir));
  QV_TRY(PyValue C_Vr, qv::py_mul(C, Vr_ph));
  QV_TRY(PyValue D_Ir, qv::py_mul(D, Ir));
  QV_TRY(PyValue Is_ph, qv::py_add(C_Vr, D_Ir));
  // S = (3 Vs_ph) conj(Is_ph), the sending end's complex three-phase power
  QV_TRY(PyValue three_Vs, qv::py_mul(int_value(3), Vs_ph));
  QV_TRY(PyValue Is_conj, qv::call_method(Is_ph, "conjugate", {}));
  QV_TRY(PyValue S, qv::py_mul(three_Vs, Is_conj));

  QV_TRY(PyValue Vs_ph_mag, complex_magnitude(Vs_ph));
  QV_TRY(PyValue root3, sqrt3_const());
  QV_TRY(PyValue Vs, qv::py_mul(root3, Vs_ph_mag));
  // A line without resistance loses nothing: Ps is the load power exactly.
  PyValue Ps;
  if (qv::values_equal(R, int_value(0))) {
    Ps = P;
  } else {
    QV_TRY(Ps, qv::real_of(S));
  }

  std::vector<qv::ValuePair> outputs;
  outputs.push_back(output("Vs", Vs));
  QV_TRY(PyValue delta_deg, angle_degrees(Vs_ph));
  outputs.push_back(output("delta_deg", std::move(delta_deg)));
  QV_TRY(PyValue Is, complex_magnitude(Is_ph));
  outputs.push_back(output("Is", std::move(Is)));
  outputs.push_back(output("Ps", Ps));
  QV_TRY(PyValue losses, qv::py_sub(Ps, P));
  outputs.push_back(output("losses", std::move(losses)));
  // regulation = 100 (Vs / |A| - Vr) / Vr, with Vs / |A| the no-load voltage
  QV_TRY(PyValue A_abs, complex_magnitude(A));
  QV_CHECK(require(!qv::values_equal(A_abs, int_value(0)),
                   "the line constant A must not be zero (the line has no voltage at no load)"));
  QV_TRY(PyValue V_no_load, qv::py_truediv(Vs, A_abs));
  QV_TRY(PyValue rise, qv::py_sub(V_no_load, Vr));
  QV_TRY(PyValue rise_pct, qv::py_mul(int_value(100), rise));
  QV_TRY(PyValue regulation_pct, qv::py_truediv(rise_pct, Vr));
  outputs.push_back(output("regulation_pct", std::move(regulation_pct)));
  QV_TRY(PyValue P_pct, qv::py_mul(int_value(100), P));
  QV_TRY(PyValue efficiency_pct, qv::py_truediv(P_pct, Ps));
  outputs.push_back(output("efficiency_pct", std::move(efficiency_pct)));
  QV_TRY(PyValue A_mag, complex_magnitude(A));
  outputs.push_back(output("A_mag", std::move(A_mag)));
  QV_TRY(PyValue A_angle_deg, angle_degrees(A));
  outputs.push_back(output("A_angle_deg", std::move(A_angle_deg)));
  QV_TRY(PyValue B_mag, complex_magnitude(B));
  outputs.push_back(output("B_mag", std::move(B_mag)));
  QV_TRY(PyValue B_angle_deg, angle_degrees(B));
  outputs.push_back(output("B_angle_deg", std::move(B_angle_deg)));
  return finish_outputs(qv::new_dict(std::move(outputs)));
}

// ---------------------------------------------------------------------------
// 3. Short, medium and long lines

PyResult energy_short_line(PyValue Vr, PyValue P, PyValue pf, PyValue R, PyValue X, PyValue pf_type) {
  QV_CHECK(check_positive("the receiving-end voltage and the load power", qv::new_tuple({Vr, P})));
  QV_CHECK(check_nonnegative("the line resistance and reactance", qv::new_tuple({R, X})));
  QV_TRY(PyValue load, load_current(Vr, P, std::move(pf), std::move(pf_type)));
  QV_TRY(PyValue I, qv::get_item(load, int_value(1)));
  QV_TRY(PyValue I_r, qv::get_item(load, int_value(2)));

  // Vs_ph = Vr / sqrt3 + I_r (R + jX)
  QV_TRY(PyValue sqrt3, sqrt3_const());
  QV_TRY(PyValue Vr_ph, qv::py_truediv(Vr, sqrt3));
  QV_TRY(PyValue Z, complex_of({R, X}));
  QV_TRY(PyValue drop, qv::py_mul(I_r, Z));
  QV_TRY(PyValue Vs_ph, qv::py_add(Vr_ph, drop));
  QV_TRY(PyValue Vs_ph_abs, qv::py_abs(Vs_ph));
  QV_TRY(PyValue root3, sqrt3_const());
  QV_TRY(PyValue Vs, qv::py_mul(root3, Vs_ph_abs));

  // Ps = P + 3 I^2 R
  QV_TRY(PyValue three_I, qv::py_mul(int_value(3), I));
  QV_TRY(PyValue three_I2, qv::py_mul(three_I, I));
  QV_TRY(PyValue copper_loss, qv::py_mul(three_I2, R));
  QV_TRY(PyValue Ps, qv::py_add(P, copper_loss));
  QV_TRY(PyValue delta_deg, angle_degrees(Vs_ph));
  // The losses are formed again rather than taken as Ps - P.
  QV_TRY(PyValue three_I_again, qv::py_mul(int_value(3), I));
  QV_TRY(PyValue three_I2_again, qv::py_mul(three_I_again, I));
  QV_TRY(PyValue losses, qv::py_mul(three_I2_again, R));
  QV_TRY(PyValue rise, qv::py_sub(Vs, Vr));
  QV_TRY(PyValue rise_pct, qv::py_mul(int_value(100), rise));
  QV_TRY(PyValue regulation_pct, qv::py_truediv(rise_pct, Vr));
  QV_TRY(PyValue P_pct, qv::py_mul(int_value(100), P));
  QV_TRY(PyValue efficiency_pct, qv::py_truediv(P_pct, Ps));

  std::vector<qv::ValuePair> outputs;
  outputs.push_back(output("Vs", std::move(Vs)));
  outputs.push_back(output("delta_deg", std::move(delta_deg)));
  outputs.push_back(output("I", std::move(I)));
  outputs.push_back(output("losses", std::move(losses)));
  outputs.push_back(output("Ps", std::move(Ps)));
  outputs.push_back(output("regulation_pct", std::move(regulation_pct)));
  outputs.push_back(output("efficiency_pct", std::move(efficiency_pct)));
  return finish_outputs(qv::new_dict(std::move(outputs)));
}

namespace {

// The checks the medium and long lines share, in their order; the power
// factor is checked later by the two-port step.
qv::Status check_line_with_shunt(const PyValue& Vr, const PyValue& P, const PyValue& R, const PyValue& X,
                                 const PyValue& B) {
  QV_CHECK(check_positive("the receiving-end voltage and the load power", qv::new_tuple({Vr, P})));
  QV_CHECK(check_nonnegative("the line resistance and reactance", qv::new_tuple({R, X})));
  QV_CHECK(check_positive("the shunt susceptance", qv::new_tuple({B})));
  QV_TRY(PyValue R_plus_X, qv::py_add(R, X));
  QV_TRY(bool has_impedance, qv::py_lt(int_value(0), R_plus_X));
  QV_CHECK(require(has_impedance, "the series impedance must not be zero"));
  return qv::ok_status();
}

}  // namespace

PyResult energy_medium_line(PyValue Vr, PyValue P, PyValue pf, PyValue R, PyValue X, PyValue B, PyValue pf_type) {
  QV_CHECK(check_line_with_shunt(Vr, P, R, X, B));
  QV_TRY(PyValue Z, complex_of({R, X}));
  QV_TRY(PyValue Y, complex_of({float_value(0.0), B}));
  // A = D = 1 + ZY/2; C = Y (1 + ZY/4); B = Z
  QV_TRY(PyValue ZY, qv::py_mul(Z, Y));
  QV_TRY(PyValue half_ZY, qv::py_truediv(ZY, int_value(2)));
  QV_TRY(PyValue A, qv::py_add(int_value(1), half_ZY));
  QV_TRY(PyValue ZY_again, qv::py_mul(Z, Y));
  QV_TRY(PyValue quarter_ZY, qv::py_truediv(ZY_again, int_value(4)));
  QV_TRY(PyValue C_factor, qv::py_add(int_value(1), quarter_ZY));
  QV_TRY(PyValue C, qv::py_mul(Y, C_factor));
  return line_two_port(A, std::move(Z), std::move(C), A, std::move(Vr), std::move(P), std::move(pf), std::move(pf_type),
                       std::move(R));
}

namespace {

struct LongLineConstants {
  PyValue A, B, C;       // rounded to double-precision complex values
  PyValue gamma_l, Z_c;  // likewise
};

// The exact line constants at kLongLineDigits: gamma l = sqrt(ZY), Zc =
// sqrt(Z/Y) (both with a non-negative real part), A = cosh(gamma l), B = Zc
// sinh(gamma l), C = sinh(gamma l) / Zc. The caller restores the precision.
qv::Result<LongLineConstants> long_line_constants(const PyValue& R, const PyValue& X, const PyValue& B) {
  QV_TRY(PyValue Z, mpmath_of("mpc", {R, X}));
  QV_TRY(PyValue Y, mpmath_of("mpc", {int_value(0), B}));
  QV_TRY(PyValue ZY, qv::py_mul(Z, Y));
  QV_TRY(PyValue gamma_l_root, mpmath_of("sqrt", {ZY}));
  QV_TRY(PyValue gamma_l, right_half_plane(std::move(gamma_l_root)));
  QV_TRY(PyValue Z_over_Y, qv::py_truediv(Z, Y));
  QV_TRY(PyValue Zc_root, mpmath_of("sqrt", {Z_over_Y}));
  QV_TRY(PyValue Zc, right_half_plane(std::move(Zc_root)));

  LongLineConstants line;
  QV_TRY(line.gamma_l, complex_of({gamma_l}));
  QV_TRY(line.Z_c, complex_of({Zc}));
  QV_TRY(PyValue cosh_gl, mpmath_of("cosh", {gamma_l}));
  QV_TRY(line.A, complex_of({cosh_gl}));
  QV_TRY(PyValue sinh_gl, mpmath_of("sinh", {gamma_l}));
  QV_TRY(PyValue Zc_sinh, qv::py_mul(Zc, sinh_gl));
  QV_TRY(line.B, complex_of({Zc_sinh}));
  QV_TRY(PyValue sinh_gl_again, mpmath_of("sinh", {gamma_l}));
  QV_TRY(PyValue sinh_over_Zc, qv::py_truediv(sinh_gl_again, Zc));
  QV_TRY(line.C, complex_of({sinh_over_Zc}));
  return line;
}

}  // namespace

PyResult energy_long_line(PyValue Vr, PyValue P, PyValue pf, PyValue R, PyValue X, PyValue B, PyValue pf_type) {
  QV_CHECK(check_line_with_shunt(Vr, P, R, X, B));
  std::optional<LongLineConstants> line;
  {
    QV_TRY(qv::PrecisionGuard restore, qv::enter_precision_scoped("workdps", int_value(kLongLineDigits)));
    QV_TRY(line, long_line_constants(R, X, B));
  }  // the thread's previous precision is back from here on
  QV_TRY(PyValue result, line_two_port(line->A, line->B, line->C, line->A, std::move(Vr), std::move(P), std::move(pf),
                                       std::move(pf_type), std::move(R)));

  std::vector<qv::ValuePair> extra;
  QV_TRY(PyValue Zc_mag, qv::py_abs(line->Z_c));
  extra.push_back(output("Zc_mag", std::move(Zc_mag)));
  QV_TRY(PyValue Zc_angle_deg, angle_degrees(line->Z_c));
  extra.push_back(output("Zc_angle_deg", std::move(Zc_angle_deg)));
  QV_TRY(PyValue alpha_l, qv::real_of(line->gamma_l));
  extra.push_back(output("alpha_l", std::move(alpha_l)));
  QV_TRY(PyValue beta_l, qv::imag_of(line->gamma_l));
  extra.push_back(output("beta_l", std::move(beta_l)));
  QV_TRY(PyValue finished_extra, finish_outputs(qv::new_dict(std::move(extra))));
  const std::array<PyValue, 1> update_args{std::move(finished_extra)};
  QV_CHECK(qv::call_method(result, "update", update_args));
  return result;
}

// ---------------------------------------------------------------------------
// 4. Line parameters

PyResult bundle_radius(PyValue g, PyValue n, PyValue d) {
  if (qv::values_equal(n, int_value(1))) return g;
  if (qv::values_equal(n, int_value(2))) {
    QV_TRY(PyValue g_d, qv::py_mul(g, d));
    return qv::math_call("sqrt", g_d);
  }
  if (qv::values_equal(n, int_value(3))) {
    QV_TRY(PyValue g_d, qv::py_mul(g, d));
    QV_TRY(PyValue g_d_d, qv::py_mul(g_d, d));
    QV_TRY(PyValue third, qv::py_truediv(int_value(1), int_value(3)));
    return qv::py_pow(g_d_d, third);
  }
  // The square of four: its diagonal neighbour lies sqrt(2) d away.
  QV_TRY(PyValue diagonal_factor, qv::py_pow(int_value(2), float_value(0.125)));
  QV_TRY(PyValue d_cubed, qv::py_pow(d, int_value(3)));
  QV_TRY(PyValue g_d_cubed, qv::py_mul(g, d_cubed));
  QV_TRY(PyValue root, qv::py_pow(g_d_cubed, float_value(0.25)));
  return qv::py_mul(diagonal_factor, root);
}

PyResult mu0_const() { return ThreadConstant<build_mu0>::get(); }
PyResult eps0_const() { return ThreadConstant<build_eps0>::get(); }

namespace {

// 2 pi, the int 2 times the float pi.
PyResult two_pi() { return qv::py_mul(int_value(2), float_value(qv::kPi)); }

}  // namespace

PyResult energy_line_parameters(PyValue D_ab, PyValue D_bc, PyValue D_ca, PyValue r, PyValue f, PyValue gmr,
                                PyValue n_bundle, PyValue spacing, PyValue V) {
  QV_CHECK(check_positive("the phase spacings, the conductor radius and the frequency",
                          qv::new_tuple({D_ab, D_bc, D_ca, r, f})));
  bool whole_bundle = n_bundle.is(Tag::Bool) || n_bundle.is(Tag::Int) || n_bundle.is(Tag::BigInt);
  if (whole_bundle) {
    QV_TRY(whole_bundle, qv::py_le(int_value(1), n_bundle));
  }
  if (whole_bundle) {
    QV_TRY(whole_bundle, qv::py_le(n_bundle, int_value(4)));
  }
  QV_CHECK(require(whole_bundle, "the bundle has 1 to 4 subconductors"));

  // Without a geometric mean radius the conductor is solid: r e^(-1/4).
  if (gmr.is(Tag::None)) {
    QV_TRY(PyValue exponent, qv::py_neg(float_value(0.25)));
    QV_TRY(PyValue shrink, qv::math_call("exp", exponent));
    QV_TRY(gmr, qv::py_mul(r, shrink));
  }
  QV_CHECK(check_positive("the geometric mean radius", qv::new_tuple({gmr})));
  QV_TRY(bool within_conductor, qv::py_le(gmr, r));
  QV_CHECK(require(within_conductor, "the geometric mean radius cannot exceed the conductor radius"));

  QV_TRY(bool bundled, qv::py_lt(int_value(1), n_bundle));
  if (bundled) {
    bool spaced = !spacing.is(Tag::None);
    if (spaced) {
      QV_TRY(PyValue diameter, qv::py_mul(int_value(2), r));
      QV_TRY(spaced, qv::py_lt(diameter, spacing));
    }
    QV_CHECK(require(spaced, "a bundle needs a subconductor spacing larger than the conductor diameter"));
  }
  PyValue d = qv::py_truth(spacing) ? spacing : float_value(0.0);

  // GMD = (D_ab D_bc D_ca) ** (1/3)
  QV_TRY(PyValue D_ab_bc, qv::py_mul(D_ab, D_bc));
  QV_TRY(PyValue D_product, qv::py_mul(D_ab_bc, D_ca));
  QV_TRY(PyValue third, qv::py_truediv(int_value(1), int_value(3)));
  QV_TRY(PyValue GMD, qv::py_pow(D_product, third));

  QV_TRY(PyValue GMR, bundle_radius(gmr, n_bundle, d));
  QV_TRY(PyValue r_eq, bundle_radius(r, n_bundle, d));
  QV_TRY(PyValue ten_r_eq, qv::py_mul(int_value(10), r_eq));
  QV_TRY(bool well_spaced, qv::py_lt(ten_r_eq, GMD));
  QV_CHECK(require(well_spaced, "the phase spacing must be much larger than the conductor (bundle) size"));

  // L = (mu0 / (2 pi)) ln(GMD / GMR) in H/m
  QV_TRY(PyValue mu0, mu0_const());
  QV_TRY(PyValue two_pi_L, two_pi());
  QV_TRY(PyValue mu0_over_two_pi, qv::py_truediv(mu0, two_pi_L));
  QV_TRY(PyValue GMD_over_GMR, qv::py_truediv(GMD, GMR));
  QV_TRY(PyValue ln_L, qv::math_call("log", GMD_over_GMR));
  QV_TRY(PyValue L, qv::py_mul(mu0_over_two_pi, ln_L));
  // C = (2 pi eps0) / ln(GMD / r_eq) in F/m
  QV_TRY(PyValue eps0, eps0_const());
  QV_TRY(PyValue two_pi_C, two_pi());
  QV_TRY(PyValue two_pi_eps0, qv::py_mul(two_pi_C, eps0));
  QV_TRY(PyValue GMD_over_r_eq, qv::py_truediv(GMD, r_eq));
  QV_TRY(PyValue ln_C, qv::math_call("log", GMD_over_r_eq));
  QV_TRY(PyValue C, qv::py_truediv(two_pi_eps0, ln_C));
  // omega = (2 pi) f
  QV_TRY(PyValue two_pi_f, two_pi());
  QV_TRY(PyValue omega, qv::py_mul(two_pi_f, f));

  std::vector<qv::ValuePair> outputs;
  outputs.push_back(output("GMR", GMR));
  QV_TRY(PyValue L_mH_per_km, qv::py_mul(L, float_value(kHenryPerMetreToMilliHenryPerKm)));
  outputs.push_back(output("L_mH_per_km", std::move(L_mH_per_km)));
  QV_TRY(PyValue C_nF_per_km, qv::py_mul(C, float_value(kFaradPerMetreToNanoFaradPerKm)));
  outputs.push_back(output("C_nF_per_km", std::move(C_nF_per_km)));
  QV_TRY(PyValue omega_L, qv::py_mul(omega, L));
  QV_TRY(PyValue X_ohm_per_km, qv::py_mul(omega_L, float_value(kOhmPerMetreToOhmPerKm)));
  outputs.push_back(output("X_ohm_per_km", std::move(X_ohm_per_km)));
  QV_TRY(PyValue omega_C, qv::py_mul(omega, C));
  QV_TRY(PyValue B_uS_per_km, qv::py_mul(omega_C, float_value(kSiemensPerMetreToMicroSiemensPerKm)));
  outputs.push_back(output("B_uS_per_km", std::move(B_uS_per_km)));
  QV_TRY(PyValue L_over_C, qv::py_truediv(L, C));
  QV_TRY(PyValue Zc, qv::math_call("sqrt", L_over_C));
  outputs.push_back(output("Zc", std::move(Zc)));

  if (!V.is(Tag::None)) {
    QV_CHECK(check_positive("the line voltage", qv::new_tuple({V})));
    // SIL = V^2 / Zc in MW, with the surge impedance evaluated again
    QV_TRY(PyValue V_squared, qv::py_mul(V, V));
    QV_TRY(PyValue L_over_C_again, qv::py_truediv(L, C));
    QV_TRY(PyValue Zc_again, qv::math_call("sqrt", L_over_C_again));
    QV_TRY(PyValue SIL, qv::py_truediv(V_squared, Zc_again));
    QV_TRY(PyValue SIL_MW, qv::py_truediv(SIL, float_value(kWattToMegawatt)));
    outputs.push_back(output("SIL_MW", std::move(SIL_MW)));
  }
  return finish_outputs(qv::new_dict(std::move(outputs)));
}

PyResult check_energy_line_parameters(const PyValue& inputs, const PyValue& outputs) {
  // A missing required input is the caller's Key error, not a failed run.
  for (const char* symbol : {"D_ab", "D_bc", "D_ca", "r", "f"}) QV_CHECK(qv::get_item(inputs, qv::new_str(symbol)));
  const ProcedureEntry* entry = find_procedure("energy_line_parameters");
  if (!entry || !entry->body) throw qv::ProgrammingFault("the line parameters have no procedure row with a body");
  return check_procedure(*entry, inputs, outputs);
}

// ---------------------------------------------------------------------------
// 5. Geometric mean distance

namespace {

// (D_ab D_bc D_ca) ** (1.0 / 3.0), the product left to right.
PyResult geometric_mean(const PyValue& D_ab, const PyValue& D_bc, const PyValue& D_ca) {
  QV_TRY(PyValue D_ab_bc, qv::py_mul(D_ab, D_bc));
  QV_TRY(PyValue product, qv::py_mul(D_ab_bc, D_ca));
  QV_TRY(PyValue third, qv::py_truediv(float_value(1.0), float_value(3.0)));
  return qv::py_pow(product, third);
}

// side <= one + other, the sum formed just before the comparison.
qv::Result<bool> within_sum(const PyValue& side, const PyValue& one, const PyValue& other) {
  QV_TRY(PyValue sum, qv::py_add(one, other));
  return qv::py_le(side, sum);
}

}  // namespace

PyResult energy_geometric_mean_distance(PyValue D_ab, PyValue D_bc, PyValue D_ca) {
  QV_CHECK(check_positive("the phase spacings", qv::new_tuple({D_ab, D_bc, D_ca})));
  // Equality is a triangle too: three conductors in a straight line.
  QV_TRY(bool triangle, within_sum(D_ca, D_ab, D_bc));
  if (triangle) {
    QV_TRY(triangle, within_sum(D_ab, D_bc, D_ca));
  }
  if (triangle) {
    QV_TRY(triangle, within_sum(D_bc, D_ca, D_ab));
  }
  QV_CHECK(require(triangle, "the three spacings must form a triangle (or a line)"));

  QV_TRY(PyValue GMD, geometric_mean(D_ab, D_bc, D_ca));
  QV_TRY(PyValue GMD_again, geometric_mean(D_ab, D_bc, D_ca));
  QV_TRY(PyValue D_ab_bc, qv::py_add(D_ab, D_bc));
  QV_TRY(PyValue D_sum, qv::py_add(D_ab_bc, D_ca));
  QV_TRY(PyValue mean, qv::py_truediv(D_sum, int_value(3)));
  QV_TRY(PyValue ratio_to_mean, qv::py_truediv(GMD_again, mean));

  std::vector<qv::ValuePair> outputs;
  outputs.push_back(output("GMD", std::move(GMD)));
  outputs.push_back(output("ratio_to_mean", std::move(ratio_to_mean)));
  return finish_outputs(qv::new_dict(std::move(outputs)));
}

}  // namespace energy
