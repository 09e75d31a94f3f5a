// Photovoltaic procedures: the single-diode model and its solvers, the De
// Soto translation of module parameters, PVWatts DC power, inverter and
// system losses, cell temperature models, array output and the
// incidence-angle modifiers of a module's glass.
//
// Sections:
//   1. Single-diode equation solvers
//   2. Single-diode procedures
//   3. De Soto translation and the module at operating conditions
//   4. PVWatts DC power, inverter and system losses
//   5. Cell temperature models and array output
//   6. Incidence-angle modifiers
//
// Every routine takes its arguments by value, checks them before any
// arithmetic and computes with the runtime's operations in the order the
// equations are written: the 12-digit results depend on that order. User
// errors are Value errors with a lower-case sentence and no final full stop;
// every error of a runtime operation is passed on unchanged. Quantities are
// in SI units: temperatures in kelvin, irradiances in W/m², powers in watts,
// losses and temperature coefficients as fractions; angles of incidence in
// degrees.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Single-diode equation solvers
//
// The five-parameter model I = IL - I0 (exp((V + I Rs) / a) - 1)
// - (V + I Rs) / Rsh, with a = n Ns k T / q (the procedures' nNsVth). The
// solvers assume parameters that check_single_diode_params accepts; every
// root is found by bisection to the resolution of a double.

// The current the equation gives at V minus I: positive when I lies below
// the curve. Negative infinity when (V + I Rs) / a exceeds 700, where the
// exponential is not evaluated.
qv::PyResult single_diode_residual(qv::PyValue I, qv::PyValue V, qv::PyValue IL, qv::PyValue I0, qv::PyValue Rs,
                                   qv::PyValue Rsh, qv::PyValue a);
// The terminal current at the voltage V. Value "no solution for the current
// at this voltage" when the lower bracket end would pass -1e12 A; "no root in
// the interval" for a voltage so far below zero that the residual is positive
// at both ends.
qv::PyResult single_diode_current_solve(qv::PyValue V, qv::PyValue IL, qv::PyValue I0, qv::PyValue Rs, qv::PyValue Rsh,
                                        qv::PyValue a);
// The terminal voltage at the current I. Value "no solution for the voltage
// at this current" when the upper bracket end would reach 1e9 V or the lower
// one pass -1e12 V.
qv::PyResult single_diode_voltage_solve(qv::PyValue I, qv::PyValue IL, qv::PyValue I0, qv::PyValue Rs, qv::PyValue Rsh,
                                        qv::PyValue a);
// The tuple (Isc, Voc, Imp, Vmp): the short circuit, the open circuit and the
// maximum power point, the root of dP/dvd along the diode voltage. The
// quadrant of the point is not tested. Errors of the two solves (the short
// circuit's first); "no root in the interval" when the open circuit lies
// beyond the 700 a cutoff.
qv::PyResult _sd_mpp(qv::PyValue IL, qv::PyValue I0, qv::PyValue Rs, qv::PyValue Rsh, qv::PyValue a);
// None, or Value "the photocurrent, saturation current, shunt resistance and
// nNsVth must be a positive number" (IL, I0, Rsh, nNsVth finite and above 0,
// tested first), then "the series resistance must be zero or positive".
qv::PyResult check_single_diode_params(qv::PyValue IL, qv::PyValue I0, qv::PyValue Rs, qv::PyValue Rsh,
                                       qv::PyValue nNsVth);

// ---------------------------------------------------------------------------
// 2. Single-diode procedures

qv::PyResult energy_single_diode_voltage(qv::PyValue I, qv::PyValue IL, qv::PyValue I0, qv::PyValue Rs,
                                         qv::PyValue Rsh, qv::PyValue nNsVth);
qv::PyResult energy_single_diode_current(qv::PyValue V, qv::PyValue IL, qv::PyValue I0, qv::PyValue Rs,
                                         qv::PyValue Rsh, qv::PyValue nNsVth);
// Value "the maximum power point is not in the first quadrant for these
// parameters" when Vmp or Imp is not above zero.
qv::PyResult energy_single_diode_mpp(qv::PyValue IL, qv::PyValue I0, qv::PyValue Rs, qv::PyValue Rsh,
                                     qv::PyValue nNsVth);

// ---------------------------------------------------------------------------
// 3. De Soto translation and the module at operating conditions

// The Boltzmann constant in eV/K, 8.617333262145179e-05, per thread.
qv::PyResult boltzmann_ev_const();

// The tuple (IL, I0, Rs, Rsh, nNsVth) of a module at the effective
// irradiance G and the cell temperature T_cell, from its parameters at 1000
// W/m² and 25 °C; Rs passes unchanged. Value errors, in the order tested:
// "the effective irradiance must be a positive number", "the cell
// temperature must lie between 200 K and 400 K", "a_ref, IL_ref, I0_ref,
// Rsh_ref and EgRef must be a positive number", "Rs must be zero or
// positive". An exponent beyond the float range is the runtime's Overflow.
qv::PyResult desoto_translate(qv::PyValue G, qv::PyValue T_cell, qv::PyValue alpha_sc, qv::PyValue a_ref,
                              qv::PyValue IL_ref, qv::PyValue I0_ref, qv::PyValue Rsh_ref, qv::PyValue Rs,
                              qv::PyValue EgRef, qv::PyValue dEgdT);
qv::PyResult energy_desoto_parameters(qv::PyValue G, qv::PyValue T_cell, qv::PyValue alpha_sc, qv::PyValue a_ref,
                                      qv::PyValue IL_ref, qv::PyValue I0_ref, qv::PyValue Rsh_ref, qv::PyValue Rs,
                                      qv::PyValue EgRef, qv::PyValue dEgdT);
// The translation, then the maximum power point of the translated module;
// the errors of both, and the first-quadrant message of
// energy_single_diode_mpp.
qv::PyResult energy_pv_module_at_conditions(qv::PyValue G, qv::PyValue T_cell, qv::PyValue alpha_sc,
                                            qv::PyValue a_ref, qv::PyValue IL_ref, qv::PyValue I0_ref,
                                            qv::PyValue Rsh_ref, qv::PyValue Rs, qv::PyValue EgRef,
                                            qv::PyValue dEgdT);

// ---------------------------------------------------------------------------
// 4. PVWatts DC power, inverter and system losses

// pdc = (G_eff / 1000) pdc0 (1 + gamma (T_cell - 25 °C)), not clamped.
qv::PyResult energy_pvwatts_dc(qv::PyValue G_eff, qv::PyValue T_cell, qv::PyValue pdc0, qv::PyValue gamma);
// The AC output by the PVWatts part-load curve, clipped at eta_nom pdc0 and
// held at 0 when the curve falls below zero; clipped is a bool.
qv::PyResult energy_pvwatts_inverter(qv::PyValue pdc, qv::PyValue pdc0, qv::PyValue eta_nom, qv::PyValue eta_ref);

// The PVWatts default losses, a list of (symbol, percent) pairs in the order
// of the procedure's inputs, per thread.
qv::PyResult pvwatts_default_losses();
// Takes one dict of the losses the request states (fractions, keyed by
// symbol; other keys ignored); each absent loss takes its default. Value
// "the <symbol> loss must lie between 0 and 100%" for the first loss, in
// table order, outside [0, 1).
qv::PyResult energy_pvwatts_losses(qv::PyValue losses);

// ---------------------------------------------------------------------------
// 5. Cell temperature models and array output

// The SAPM (a, b, dT) of the four mountings, a dict keyed by the mounting's
// text, per thread.
qv::PyResult sapm_parameter_table();

// A mount that is not a key of the table ends in the runtime's Key error (the
// engine admits only the four texts).
qv::PyResult energy_cell_temperature_sapm(qv::PyValue poa, qv::PyValue T_air, qv::PyValue wind, qv::PyValue mount);
qv::PyResult energy_cell_temperature_noct(qv::PyValue poa, qv::PyValue T_air, qv::PyValue noct);
qv::PyResult energy_cell_temperature_faiman(qv::PyValue poa, qv::PyValue T_air, qv::PyValue wind, qv::PyValue u0,
                                            qv::PyValue u1);
// The NOCT cell temperature, then the PVWatts DC output at it (both bodies
// called with copies, their rounded outputs used), and the derating factor.
qv::PyResult energy_pv_array_output(qv::PyValue poa, qv::PyValue T_air, qv::PyValue noct, qv::PyValue pdc0,
                                    qv::PyValue gamma);

// ---------------------------------------------------------------------------
// 6. Incidence-angle modifiers

// Snell refraction, Fresnel reflection of both polarisations and absorption
// over the slanted path, relative to normal incidence. Value "the extinction
// coefficient K and the thickness L are too large: the glazing lets no light
// through" when the normal-incidence transmittance underflows to zero.
qv::PyResult energy_iam_physical(qv::PyValue aoi, qv::PyValue n, qv::PyValue K, qv::PyValue L);
// 1 - b0 (1 / cos aoi - 1), never below 0, and 0 from 90 degrees on.
qv::PyResult energy_iam_ashrae(qv::PyValue aoi, qv::PyValue b0);

}  // namespace energy
