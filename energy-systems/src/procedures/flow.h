// Power flow, dispatch and stability procedures: the Newton-Raphson and DC
// load flows of a small network, the exact two-bus load flow, economic
// dispatch by equal incremental cost, governor droop sharing, the power-angle
// relation and the critical clearing angle by the equal-area criterion.
//
// Network procedures work in per unit with buses numbered 1..n, bus 1 the
// slack; the others take SI values as the engine delivers them. Every body
// takes its inputs by value in the model data's order, computes with the
// runtime in the written order of its equations (the 12-digit results depend
// on it) and returns the finished output dict, or the Value error of the
// first broken input rule with a lower-case message; errors of runtime
// operations are passed on unchanged. Nothing keeps state between calls.
#pragma once

#include "runtime/py.h"

namespace energy {

// energy_newton_load_flow: V, angle_deg, P_slack, Q_slack, P_loss and Q_gen of
// a network of pi-model lines (rows from, to, r, x, b), PQ loads (bus, P, Q),
// optional PV generators (bus, P, V; None for none) and the slack voltage
// V1, by the polar Newton-Raphson method from a flat start. At most 200
// buses. Converged when the largest mismatch is below 1e-13 pu, or below
// 1e-10 pu once it has stopped decreasing; Value errors for a singular
// Jacobian, a magnitude leaving (0.3, 2) and 40 iterations without
// convergence.
qv::PyResult energy_newton_load_flow(qv::PyValue lines, qv::PyValue loads, qv::PyValue gens, qv::PyValue V1);

// energy_dc_power_flow: theta_deg, flows and P_slack of lines given as edges
// (from name, to name, reactance) with the injections P of buses 2..n.
qv::PyResult energy_dc_power_flow(qv::PyValue lines, qv::PyValue P);

// energy_economic_dispatch: lambda_, P and cost of units given as rows (a, b,
// c, Pmin, Pmax) meeting demand, lambda by bisection on the power balance.
qv::PyResult energy_economic_dispatch(qv::PyValue costs, qv::PyValue demand);

// energy_droop_sharing: df, f, dP_gen and dP_load_damping after the load step
// dP shared by governors of droops R and ratings, with load damping D.
qv::PyResult energy_droop_sharing(qv::PyValue R, qv::PyValue ratings, qv::PyValue dP, qv::PyValue f0,
                                  qv::PyValue D);

// energy_two_bus_load_flow: Vr, delta_deg, I, P_loss, Q_loss and
// voltage_drop_pct of a line R + jX feeding the constant load P + jQ from the
// line voltage Vs (the high-voltage root of the quadratic in Vr²).
qv::PyResult energy_two_bus_load_flow(qv::PyValue Vs, qv::PyValue R, qv::PyValue X, qv::PyValue P, qv::PyValue Q);

// energy_power_angle: delta_deg, Pmax, Q_sent, Q_received and margin_pct of
// the transfer P over the reactance X from V2 to V1.
qv::PyResult energy_power_angle(qv::PyValue V1, qv::PyValue V2, qv::PyValue X, qv::PyValue P);

// energy_critical_clearing: delta0_deg, delta_max_deg and delta_cr_deg by the
// equal-area criterion, and t_cr when H and f are both given (only for
// Pmax_fault = 0). A clearing angle below the initial angle is refused: no
// clearing is fast enough then.
qv::PyResult energy_critical_clearing(qv::PyValue Pm, qv::PyValue Pmax_pre, qv::PyValue Pmax_fault,
                                      qv::PyValue Pmax_post, qv::PyValue H, qv::PyValue f);

}  // namespace energy
