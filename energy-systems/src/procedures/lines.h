// Three-phase power, per-unit quantities and power lines: the procedure
// bodies of these capabilities and the routines they share.
//
// Sections:
//   1. Power factor and load current (power.cpp)
//   2. Three-phase power and the per-unit system (power.cpp)
//   3. Line two-port results (lines.cpp)
//   4. Short, medium and long lines (lines.cpp)
//   5. Line parameters and geometric mean distance (lines.cpp)
//
// Every routine takes its arguments by value, validates them before any
// arithmetic and computes with the runtime's operations in the order the
// equations are written: the 12-digit results depend on that order. User
// errors are Value errors with a lower-case sentence and no final full stop;
// every error of a runtime operation is passed on unchanged. Quantities are
// in SI units (volts line to line, watts, amperes, ohms, siemens, metres);
// phasors are per phase with the receiving-end phase voltage as real axis.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Power factor and load current

// The signed power-factor angle in radians: acos(pf), negated when pf_type
// equals "leading" (any other value counts as lagging). pf must be a bool,
// int, big int or float with 0 < pf <= 1, else Value "the power factor must
// lie in (0, 1]".
qv::PyResult power_factor_angle(qv::PyValue pf, qv::PyValue pf_type);

// The tuple (phi, I, I_phasor) of a balanced load of three-phase power P at
// the line voltage Vr: phi from power_factor_angle (checked first), I = P /
// ((sqrt3 Vr) pf) and I_phasor = rect(I, -phi).
qv::PyResult load_current(qv::PyValue Vr, qv::PyValue P, qv::PyValue pf, qv::PyValue pf_type);

// ---------------------------------------------------------------------------
// 2. Three-phase power and the per-unit system

qv::PyResult energy_three_phase_power(qv::PyValue VL, qv::PyValue IL, qv::PyValue pf, qv::PyValue connection,
                                      qv::PyValue pf_type);
qv::PyResult energy_per_unit_impedance(qv::PyValue R, qv::PyValue X, qv::PyValue S_base, qv::PyValue V_base);
qv::PyResult energy_per_unit_change_of_base(qv::PyValue R_pu, qv::PyValue X_pu, qv::PyValue S_old, qv::PyValue V_old,
                                            qv::PyValue S_new, qv::PyValue V_new);

// ---------------------------------------------------------------------------
// 3. Line two-port results

// The float hypotenuse of x's real and imaginary parts (bool, int, big int,
// float or complex); Type "object has no attribute 'real'" for anything else.
qv::PyResult complex_magnitude(const qv::PyValue& x);

// The finished dict Vs, delta_deg, Is, Ps, losses, regulation_pct,
// efficiency_pct, A_mag, A_angle_deg, B_mag, B_angle_deg of a line with the
// complex constants A, B, C, D feeding the load (Vr, P, pf, pf_type); R only
// decides, by equality with 0, that Ps is exactly P. A line whose A constant
// is zero has no no-load voltage: Value "the line constant A must not be
// zero (the line has no voltage at no load)".
qv::PyResult line_two_port(qv::PyValue A, qv::PyValue B, qv::PyValue C, qv::PyValue D, qv::PyValue Vr, qv::PyValue P,
                           qv::PyValue pf, qv::PyValue pf_type, qv::PyValue R);

// ---------------------------------------------------------------------------
// 4. Short, medium and long lines

qv::PyResult energy_short_line(qv::PyValue Vr, qv::PyValue P, qv::PyValue pf, qv::PyValue R, qv::PyValue X,
                               qv::PyValue pf_type);
qv::PyResult energy_medium_line(qv::PyValue Vr, qv::PyValue P, qv::PyValue pf, qv::PyValue R, qv::PyValue X,
                                qv::PyValue B, qv::PyValue pf_type);
// Builds the line constants at 30 significant digits; the thread's working
// precision is restored on every way out.
qv::PyResult energy_long_line(qv::PyValue Vr, qv::PyValue P, qv::PyValue pf, qv::PyValue R, qv::PyValue X,
                              qv::PyValue B, qv::PyValue pf_type);

// ---------------------------------------------------------------------------
// 5. Line parameters and geometric mean distance

// The equivalent radius of a bundle of n subconductors of radius (or
// geometric mean radius) g at neighbouring spacing d: g for n == 1,
// sqrt(g d) for 2, (g d d) ** (1/3) for 3, 2 ** 0.125 (g d ** 3) ** 0.25
// (the square of four) for any other n.
qv::PyResult bundle_radius(qv::PyValue g, qv::PyValue n, qv::PyValue d);

// Vacuum permeability 1.2566370614359173e-06 H/m and permittivity
// 8.8541878188e-12 F/m, per thread.
qv::PyResult mu0_const();
qv::PyResult eps0_const();

// gmr, spacing and V may be None; n_bundle is 1 when absent.
qv::PyResult energy_line_parameters(qv::PyValue D_ab, qv::PyValue D_bc, qv::PyValue D_ca, qv::PyValue r, qv::PyValue f,
                                    qv::PyValue gmr, qv::PyValue n_bundle, qv::PyValue spacing, qv::PyValue V);

// The self-check of energy_line_parameters: runs it again on the inputs
// dict (gmr, n_bundle, spacing, V read with get and their defaults) and
// returns the residual against the first outputs, as every procedure's
// check does (infinity when the second run fails, its Unsupported error
// passed on).
qv::PyResult check_energy_line_parameters(const qv::PyValue& inputs, const qv::PyValue& outputs);

qv::PyResult energy_geometric_mean_distance(qv::PyValue D_ab, qv::PyValue D_bc, qv::PyValue D_ca);

}  // namespace energy
