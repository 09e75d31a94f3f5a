// Power lines: the two-port results shared by the medium and long lines, the
// short, medium and long line bodies, the line parameters of an overhead
// line and the geometric mean distance of its phases.
//
// Sections:
//   1. Constants and small helpers
//   2. Line two-port results
//   3. Short, medium and long lines
//   4. Line parameters
//   5. Geometric mean distance
#include "procedures/lines.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "framework/dispatch.h"
#include "modules/mpmath/pympf.h"
#include "modules/py_builtins.h"
#include "numeric/pymath.h"
#include "procedures/power.h"
#include "runtime/py_ops.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants and small helpers

// Significant decimal digits of the long line's hyperbolic functions: the
// constants A, B and C are rounded to doubles only once they are complete.
constexpr std::int64_t kLongLineDigits = 30;

// Unit scale factors of the line parameter outputs.
constexpr double kHenryPerMetreToMilliHenryPerKm = 1000000.0;
constexpr double kFaradPerMetreToNanoFaradPerKm = 1000000000000.0;
constexpr double kOhmPerMetreToOhmPerKm = 1000.0;
constexpr double kSiemensPerMetreToMicroSiemensPerKm = 1000000000.0;
constexpr double kWattToMegawatt = 1000000.0;

// A long line whose constants leave the range of doubles (an overflow, an
// infinite square root, a characteristic impedance that underflows to 0) is
// the user's input, not a fault of the computation.
constexpr std::string_view kLongLineRangeMessage =
    "the series impedance and shunt susceptance give line constants beyond the range of numbers";

// |z| as the hypotenuse of its parts.
Calc magnitude(const Calc& z) { return hypot(real(z), imag(z)); }

// degrees(phase(z)): the angle of a phasor in degrees, in (-180, 180].
Calc angle_degrees(const Calc& z) { return degrees(cm::phase(z)); }

// The principal root with a non-negative real part: -root when the real
// part of root is below 0.
Calc right_half_plane(const Calc& root) {
  auto negative = truth(real(root) < 0);
  if (!negative.ok()) return negative.error();
  return *negative ? -root : root;
}

PyResult build_mu0() { return PyValue::from_float(1.2566370614359173e-06); }
PyResult build_eps0() { return PyValue::from_float(8.8541878188e-12); }

// ---------------------------------------------------------------------------
// 2. Line two-port results

constexpr const char* kPowerCancelled =
    "with these inputs, the sending-end power comes out as zero: the line's impedances are too large beside the "
    "load for the computation to resolve";

// The eleven outputs of line_two_port, unfinished so that the long line can
// add its own.
qv::Result<Outputs> two_port(const Calc& A, const Calc& B, const Calc& C, const Calc& D, PyValue Vr, PyValue P,
                             PyValue pf, PyValue pf_type, const PyValue& R) {
  for (const Calc* constant : {&A, &B, &C, &D}) QV_CHECK(constant->result());
  QV_TRY(PyValue load, load_current(Vr, P, std::move(pf), std::move(pf_type)));
  Calc Ir = Calc(load)[2];

  Calc Vr_ph = Vr / sqrt3_const();
  Calc Vs_ph = A * Vr_ph + B * Ir;
  Calc Is_ph = C * Vr_ph + D * Ir;
  // The sending end's complex three-phase power.
  Calc S = 3 * Vs_ph * conjugate(Is_ph);
  Calc Vs = sqrt3_const() * magnitude(Vs_ph);
  // A line without resistance loses nothing: Ps is the load power exactly.
  Calc Ps = equals(R, 0) ? Calc(P) : real(S);
  // A line with resistance takes more than the load at its sending end; a
  // zero there is the sum cancelling when the impedances dwarf the load.
  QV_CHECK(require(Ps != 0, kPowerCancelled));

  Calc A_abs = magnitude(A);
  QV_CHECK(require(A_abs != 0, "the line constant A must not be zero (the line has no voltage at no load)"));
  // Vs / |A| is the no-load voltage.
  Calc regulation_pct = 100 * (Vs / A_abs - Vr) / Vr;
  return outputs({{"Vs", Vs},
                  {"delta_deg", angle_degrees(Vs_ph)},
                  {"Is", magnitude(Is_ph)},
                  {"Ps", Ps},
                  {"losses", Ps - P},
                  {"regulation_pct", regulation_pct},
                  {"efficiency_pct", 100 * P / Ps},
                  {"A_mag", magnitude(A)},
                  {"A_angle_deg", angle_degrees(A)},
                  {"B_mag", magnitude(B)},
                  {"B_angle_deg", angle_degrees(B)}});
}

}  // namespace

PyResult complex_magnitude(const PyValue& x) { return magnitude(x); }

PyResult line_two_port(PyValue A, PyValue B, PyValue C, PyValue D, PyValue Vr, PyValue P, PyValue pf, PyValue pf_type,
                       PyValue R) {
  QV_TRY(Outputs result, two_port(A, B, C, D, std::move(Vr), std::move(P), std::move(pf), std::move(pf_type), R));
  return result;
}

// ---------------------------------------------------------------------------
// 3. Short, medium and long lines

PyResult energy_short_line(PyValue Vr, PyValue P, PyValue pf, PyValue R, PyValue X, PyValue pf_type) {
  QV_CHECK(check_positive("the receiving-end voltage and the load power", qv::new_tuple({Vr, P})));
  QV_CHECK(check_nonnegative("the line resistance and reactance", qv::new_tuple({R, X})));
  QV_TRY(PyValue load, load_current(Vr, P, std::move(pf), std::move(pf_type)));
  Calc I = Calc(load)[1];
  Calc I_r = Calc(load)[2];

  Calc Vs_ph = Vr / sqrt3_const() + I_r * complex_of(R, X);
  Calc Vs = sqrt3_const() * abs(Vs_ph);
  Calc Ps = P + 3 * I * I * R;
  Calc delta_deg = angle_degrees(Vs_ph);
  // The losses are formed again rather than taken as Ps - P.
  Calc losses = 3 * I * I * R;
  return outputs({{"Vs", Vs},
                  {"delta_deg", delta_deg},
                  {"I", I},
                  {"losses", losses},
                  {"Ps", Ps},
                  {"regulation_pct", 100 * (Vs - Vr) / Vr},
                  {"efficiency_pct", 100 * P / Ps}});
}

namespace {

// The checks the medium and long lines share, in their order; the power
// factor is checked later by the two-port step.
PyResult check_line_with_shunt(const PyValue& Vr, const PyValue& P, const PyValue& R, const PyValue& X,
                               const PyValue& B) {
  QV_CHECK(check_positive("the receiving-end voltage and the load power", qv::new_tuple({Vr, P})));
  QV_CHECK(check_nonnegative("the line resistance and reactance", qv::new_tuple({R, X})));
  QV_CHECK(check_positive("the shunt susceptance", qv::new_tuple({B})));
  return require(0 < R + X, "the series impedance must not be zero");
}

}  // namespace

PyResult energy_medium_line(PyValue Vr, PyValue P, PyValue pf, PyValue R, PyValue X, PyValue B, PyValue pf_type) {
  QV_CHECK(check_line_with_shunt(Vr, P, R, X, B));
  Calc Z = complex_of(R, X);
  Calc Y = complex_of(0.0, B);
  // Nominal pi: A = D, B = Z.
  Calc A = 1 + Z * Y / 2;
  Calc C = Y * (1 + Z * Y / 4);
  QV_TRY(Outputs result, two_port(A, Z, C, A, std::move(Vr), std::move(P), std::move(pf), std::move(pf_type), R));
  return result;
}

namespace {

struct LongLineConstants {
  Calc A, B, C;       // rounded to double-precision complex values
  Calc gamma_l, Z_c;  // likewise
};

// The exact line constants at the working precision, each rounded to a
// double-precision complex value once complete; the first error of their
// computation, if any, is held by every constant it reaches.
LongLineConstants long_line_constants(const PyValue& R, const PyValue& X, const PyValue& B) {
  Calc Z = mp::mpc(R, X);
  Calc Y = mp::mpc(0, B);
  Calc gamma_l = right_half_plane(mp::sqrt(Z * Y));
  Calc Zc = right_half_plane(mp::sqrt(Z / Y));
  LongLineConstants line;
  line.gamma_l = complex_of(gamma_l);
  line.Z_c = complex_of(Zc);
  line.A = complex_of(mp::cosh(gamma_l));
  line.B = complex_of(Zc * mp::sinh(gamma_l));
  line.C = complex_of(mp::sinh(gamma_l) / Zc);
  return line;
}

// The first error of the constants, with the failures of numbers beyond the
// range of doubles turned into the refusal of these inputs; the work limit
// and every other error pass unchanged.
qv::Status constants_in_range(const LongLineConstants& line) {
  for (const Calc* constant : {&line.gamma_l, &line.Z_c, &line.A, &line.B, &line.C}) {
    if (constant->ok()) continue;
    const PyError& error = constant->error();
    const bool beyond_range = error.kind() == qv::ErrorKind::Overflow ||
                              error.kind() == qv::ErrorKind::ZeroDivision ||
                              (error.kind() == qv::ErrorKind::Unsupported && !qv::work_exceeded());
    if (beyond_range) return PyError::value(std::string(kLongLineRangeMessage));
    return error;
  }
  return qv::ok_status();
}

}  // namespace

PyResult energy_long_line(PyValue Vr, PyValue P, PyValue pf, PyValue R, PyValue X, PyValue B, PyValue pf_type) {
  QV_CHECK(check_line_with_shunt(Vr, P, R, X, B));
  std::optional<LongLineConstants> line;
  {
    QV_TRY(qv::PrecisionGuard restore, qv::enter_precision_scoped("workdps", int_value(kLongLineDigits)));
    line = long_line_constants(R, X, B);
  }  // the thread's previous precision is back from here on
  QV_CHECK(constants_in_range(*line));
  QV_TRY(Outputs result, two_port(line->A, line->B, line->C, line->A, std::move(Vr), std::move(P), std::move(pf),
                                  std::move(pf_type), R));
  result.add("Zc_mag", abs(line->Z_c));
  result.add("Zc_angle_deg", angle_degrees(line->Z_c));
  result.add("alpha_l", real(line->gamma_l));
  result.add("beta_l", imag(line->gamma_l));
  return result;
}

// ---------------------------------------------------------------------------
// 4. Line parameters

PyResult bundle_radius(PyValue g, PyValue n, PyValue d) {
  if (equals(n, 1)) return g;
  if (equals(n, 2)) return sqrt(g * d);
  if (equals(n, 3)) return pow(g * d * d, Calc(1) / 3);
  // The square of four: its diagonal neighbour lies sqrt(2) d away.
  return pow(2, 0.125) * pow(g * pow(d, 3), 0.25);
}

PyResult mu0_const() { return ThreadConstant<build_mu0>::get(); }
PyResult eps0_const() { return ThreadConstant<build_eps0>::get(); }

namespace {

// 2 pi, the int 2 times the float pi.
Calc two_pi() { return Calc(2) * qv::kPi; }

}  // namespace

PyResult energy_line_parameters(PyValue D_ab, PyValue D_bc, PyValue D_ca, PyValue r, PyValue f, PyValue gmr,
                                PyValue n_bundle, PyValue spacing, PyValue V) {
  QV_CHECK(check_positive("the phase spacings, the conductor radius and the frequency",
                          qv::new_tuple({D_ab, D_bc, D_ca, r, f})));
  QV_CHECK(require(is_whole_number(n_bundle) ? in_range(n_bundle, 1, 4) : Calc(false),
                   "the bundle has 1 to 4 subconductors"));

  // Without a geometric mean radius the conductor is solid: r e^(-1/4).
  if (gmr.is_none()) {
    QV_TRY(gmr, (r * exp(-Calc(0.25))).result());
  }
  QV_CHECK(check_positive("the geometric mean radius", qv::new_tuple({gmr})));
  QV_CHECK(require(gmr <= r, "the geometric mean radius cannot exceed the conductor radius"));

  QV_TRY(bool bundled, truth(1 < n_bundle));
  if (bundled) {
    QV_CHECK(require(spacing.is_none() ? Calc(false) : 2 * r < spacing,
                     "a bundle needs a subconductor spacing larger than the conductor diameter"));
  }
  const PyValue d = qv::py_truth(spacing) ? spacing : PyValue::from_float(0.0);

  Calc GMD = pow(D_ab * D_bc * D_ca, Calc(1) / 3);
  QV_TRY(PyValue GMR, bundle_radius(gmr, n_bundle, d));
  QV_TRY(PyValue r_eq, bundle_radius(r, n_bundle, d));
  QV_CHECK(require(10 * r_eq < GMD, "the phase spacing must be much larger than the conductor (bundle) size"));

  // L = (mu0 / (2 pi)) ln(GMD / GMR) in H/m; C = (2 pi eps0) / ln(GMD / r_eq)
  // in F/m.
  Calc L = mu0_const() / two_pi() * log(GMD / GMR);
  Calc C = two_pi() * eps0_const() / log(GMD / r_eq);
  Calc omega = two_pi() * f;
  Outputs result = outputs({{"GMR", GMR},
                            {"L_mH_per_km", L * kHenryPerMetreToMilliHenryPerKm},
                            {"C_nF_per_km", C * kFaradPerMetreToNanoFaradPerKm},
                            {"X_ohm_per_km", omega * L * kOhmPerMetreToOhmPerKm},
                            {"B_uS_per_km", omega * C * kSiemensPerMetreToMicroSiemensPerKm},
                            {"Zc", sqrt(L / C)}});
  if (!V.is_none()) {
    QV_CHECK(check_positive("the line voltage", qv::new_tuple({V})));
    // SIL = V^2 / Zc in MW, with the surge impedance evaluated again.
    result.add("SIL_MW", V * V / sqrt(L / C) / kWattToMegawatt);
  }
  return result;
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

PyResult energy_geometric_mean_distance(PyValue D_ab, PyValue D_bc, PyValue D_ca) {
  QV_CHECK(check_positive("the phase spacings", qv::new_tuple({D_ab, D_bc, D_ca})));
  // Each side at most the sum of the other two, asked in turn; equality is a
  // triangle too: three conductors in a straight line.
  QV_TRY(bool triangle, truth(D_ca <= D_ab + D_bc));
  if (triangle) {
    QV_TRY(triangle, truth(D_ab <= D_bc + D_ca));
  }
  if (triangle) {
    QV_TRY(triangle, truth(D_bc <= D_ca + D_ab));
  }
  QV_CHECK(require(triangle, "the three spacings must form a triangle (or a line)"));

  // The geometric mean is formed twice, the second time for the ratio.
  Calc GMD = pow(D_ab * D_bc * D_ca, Calc(1.0) / 3.0);
  Calc ratio_to_mean = pow(D_ab * D_bc * D_ca, Calc(1.0) / 3.0) / ((D_ab + D_bc + D_ca) / 3);
  return outputs({{"GMD", GMD}, {"ratio_to_mean", ratio_to_mean}});
}

}  // namespace energy
