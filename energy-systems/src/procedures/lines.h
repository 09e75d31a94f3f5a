// Power lines: the procedure bodies of these capabilities and the routines
// they share; the load a line feeds is read as power.h reads it.
//
// Sections:
//   1. Line two-port results
//   2. Short, medium and long lines
//   3. Line parameters and geometric mean distance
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
// 1. Line two-port results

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
// 2. Short, medium and long lines

qv::PyResult energy_short_line(qv::PyValue Vr, qv::PyValue P, qv::PyValue pf, qv::PyValue R, qv::PyValue X,
                               qv::PyValue pf_type);
qv::PyResult energy_medium_line(qv::PyValue Vr, qv::PyValue P, qv::PyValue pf, qv::PyValue R, qv::PyValue X,
                                qv::PyValue B, qv::PyValue pf_type);
// Builds the line constants at 30 significant digits; the thread's working
// precision is restored on every way out.
qv::PyResult energy_long_line(qv::PyValue Vr, qv::PyValue P, qv::PyValue pf, qv::PyValue R, qv::PyValue X,
                              qv::PyValue B, qv::PyValue pf_type);

// ---------------------------------------------------------------------------
// 3. Line parameters and geometric mean distance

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
