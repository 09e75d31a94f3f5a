// Batteries, fuel cells, electrolysers and hydrogen storage: the procedure
// bodies of these capabilities, the electrochemical constants they share and
// the real-gas model of hydrogen under the hydrogen procedures.
//
// Sections:
//   1. Electrochemical constants
//   2. Fuel cells and electrolysers
//   3. Hydrogen equation of state
//   4. Hydrogen density, state and root finder
//   5. Hydrogen tank and compression
//   6. Batteries
//
// Every body validates its inputs in a fixed order, then computes with the
// runtime's operations in the order the equations are written: the 12-digit
// results depend on that order. User errors are Value errors with a
// lower-case sentence and no final full stop; every error of a runtime
// operation is passed on unchanged. Inputs arrive in SI units (A, V, Pa, K,
// m³, C, J, s, ohm, F); outputs named with a unit (`E_pack_kWh`, `H2_g_h`)
// carry it in their name.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Electrochemical constants
//
// Per-thread floats in SI units per mole; each accessor hands out a copy of
// its thread's value, built by its initialiser on first use.

qv::PyResult faraday_const();         // 96485.33212 C/mol
qv::PyResult molar_mass_h2_const();   // 0.00201588 kg/mol
qv::PyResult molar_mass_o2_const();   // 0.0319988 kg/mol
qv::PyResult molar_mass_h2o_const();  // 0.01801528 kg/mol
qv::PyResult hhv_h2_const();          // 285826.0 J/mol, liquid water product, 25 degC
qv::PyResult lhv_h2_const();          // 241826.0 J/mol, water vapour product, 25 degC
qv::PyResult faraday_const_init();
qv::PyResult molar_mass_h2_const_init();
qv::PyResult molar_mass_o2_const_init();
qv::PyResult molar_mass_h2o_const_init();
qv::PyResult hhv_h2_const_init();
qv::PyResult lhv_h2_const_init();

// ---------------------------------------------------------------------------
// 2. Fuel cells and electrolysers

// N cells in series at current I and cell voltage V_cell; utilization (1.0
// when absent) scales only the hydrogen fed.
qv::PyResult energy_fuel_cell_stack(qv::PyValue I, qv::PyValue N, qv::PyValue V_cell, qv::PyValue utilization);
// The reverse reaction; faradaic (1.0 when absent) scales the hydrogen made.
qv::PyResult energy_electrolyser(qv::PyValue I, qv::PyValue N, qv::PyValue V_cell, qv::PyValue faradaic);
qv::PyResult energy_stack_electrical_power(qv::PyValue I, qv::PyValue N, qv::PyValue V_cell);

// ---------------------------------------------------------------------------
// 3. Hydrogen equation of state
//
// The reduced Helmholtz energy of normal hydrogen (Leachman et al. 2009) in
// the reduced density delta = rho / rho_c and the inverse reduced
// temperature tau = T_c / T. Both evaluations pass on the first runtime
// error: delta = 0 or tau = 0 is a ZeroDivision of the residual part, a
// delta or tau at or below 0 a Value "math domain error" of the ideal part.

qv::PyResult gas_constant_const();             // R = 8.314472 J/(mol K)
qv::PyResult h2_critical_density_const();      // rho_c = 15508.0 mol/m³
qv::PyResult h2_critical_temperature_const();  // T_c = 33.145 K

// The tuple (alpha_r, d alpha_r / d delta, d alpha_r / d tau). Two floats
// above zero are worked in doubles, giving the very values and counted
// steps of the runtime's arithmetic (helmholtz_residual_by_runtime), which
// any other arguments take.
qv::PyResult helmholtz_residual(const qv::PyValue& delta, const qv::PyValue& tau);
qv::PyResult helmholtz_residual_by_runtime(const qv::PyValue& delta, const qv::PyValue& tau);
// The tuple (alpha_0, d alpha_0 / d tau), alpha_0 with its ln delta term.
qv::PyResult helmholtz_ideal(const qv::PyValue& delta, const qv::PyValue& tau);

// ---------------------------------------------------------------------------
// 4. Hydrogen density, state and root finder

// None inside 1 kPa <= p <= 1500 bar and 200 K <= T <= 700 K, bounds
// included; the pressure is tested first: Value "the pressure must lie
// between 1 kPa and 1500 bar", then Value "the temperature must lie between
// 200 K and 700 K (gaseous hydrogen)". A NaN fails its bound.
qv::PyResult check_hydrogen_state_range(const qv::PyValue& p, const qv::PyValue& T);

// A zero of the function value f between a and b (either order) by false
// position with the Illinois halving and a midpoint fallback, at most n
// steps. f(a) and f(b) are both evaluated first; a or b itself when f is 0
// there; else f must change sign (Value "no root in the interval"). A step
// stops when f is 0 at its point or the bracket is narrower than 4e-16 of
// its larger end; running out of steps returns the last point, and n below 1
// returns None. Errors of f are passed on; Type "object is not callable" for
// an f that is no function; n must be an integer.
qv::PyResult hydrogen_root_find(const qv::PyValue& f, qv::PyValue a, qv::PyValue b, const qv::PyValue& n);

// The function value rho -> p_model(rho, T) / p - 1.0, relative pressure
// error of the molar density rho at temperature T.
qv::PyValue density_closure(qv::PyValue T, qv::PyValue p);
// The molar density in mol/m³ at pressure p and temperature T: the root of
// density_closure between a thousandth of the ideal-gas density and the
// ideal-gas density. No range check of its own.
qv::PyResult hydrogen_density(const qv::PyValue& p, const qv::PyValue& T);
// The tuple (specific entropy in J/(kg K), specific enthalpy in J/kg) at p
// and T; zero points those of the equation of state. No range check.
qv::PyResult hydrogen_state(const qv::PyValue& p, const qv::PyValue& T);
// The function value T -> s(p2, T) - s1.
qv::PyValue isentropic_closure(qv::PyValue p2, qv::PyValue s1);

// ---------------------------------------------------------------------------
// 5. Hydrogen tank and compression

qv::PyResult energy_hydrogen_tank(qv::PyValue V, qv::PyValue p, qv::PyValue T);
qv::PyResult energy_hydrogen_isothermal_compression(qv::PyValue p1, qv::PyValue p2, qv::PyValue T);
qv::PyResult energy_hydrogen_isentropic_compression(qv::PyValue p1, qv::PyValue T1, qv::PyValue p2);

// ---------------------------------------------------------------------------
// 6. Batteries

qv::PyResult energy_coulomb_counting(qv::PyValue SOC0, qv::PyValue Q, qv::PyValue currents, qv::PyValue dt);
qv::PyResult energy_peukert(qv::PyValue currents, qv::PyValue times, qv::PyValue I);
qv::PyResult energy_battery_rc_discharge(qv::PyValue OCV, qv::PyValue R0, qv::PyValue R1, qv::PyValue C1, qv::PyValue I,
                                         qv::PyValue t);
// The counts N_series, N_parallel and N_cells are ints.
qv::PyResult energy_battery_pack_sizing(qv::PyValue V_target, qv::PyValue E_target, qv::PyValue V_cell,
                                        qv::PyValue Q_cell);

}  // namespace energy
