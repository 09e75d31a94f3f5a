// Fault procedures: the three-phase fault by the bus impedance matrix and the
// unsymmetrical faults by symmetrical components, with the routines they
// share.
//
// Everything is in per unit and works on PyValues through the runtime's
// operations, in the written order of each equation (the 12-digit results
// depend on it). Arguments are taken by value; a broken input rule is a
// Value error with a lower-case message, and every error of a runtime
// operation is passed on unchanged. Nothing keeps state between calls
// except the per-thread rotation operator.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// Symmetrical components

// The rotation operator a = complex(-0.4999999999999998, 0.8660254037844387)
// (cos and sin of 120 degrees as doubles), a fresh copy per call.
qv::PyResult rotation_operator_const();

// The phase values (x0 + x1 + x2, x0 + a²·x1 + a·x2, x0 + a·x1 + a²·x2) of
// the zero, positive and negative sequence values, as a tuple; a² is formed
// as a·a wherever it is needed.
qv::PyResult sequence_to_phase(qv::PyValue x0, qv::PyValue x1, qv::PyValue x2);

// The float 0.0 when abs(x) <= 1e-12 * max(scale, 1e-300), else x unchanged:
// rounding residue of a phase sum becomes an exact zero.
qv::PyResult chop_small(qv::PyValue x, qv::PyValue scale);

// The currents and voltages at an unsymmetrical fault from the Thevenin
// sequence reactances: kind "slg" (phase a to ground), "ll" (phases b and
// c) or anything else as the double line-to-ground fault. The finished dict
// Ia, Ib, Ic, In, I1, I2, I0, Va, Vb, Vc of float magnitudes, or the Value
// error of the first broken rule (reactances positive, Rf and Xf not
// negative, 0.5 <= Vf <= 1.5), checked before any arithmetic.
qv::PyResult fault_analysis(qv::PyValue kind, qv::PyValue X1, qv::PyValue X2, qv::PyValue X0, qv::PyValue Rf,
                            qv::PyValue Xf, qv::PyValue Vf);

// ---------------------------------------------------------------------------
// The fault network

// Reads an iterable of branches (from name, to name, reactance) into the
// tuple (branches, n): the list of (i, j, x) with whole bus numbers (0 the
// reference) and a float reactance, in input order, and n the highest bus
// number. Value errors for a branch that is not three items, a bad bus name,
// a branch from a bus to itself, a reactance that is not positive, buses
// not numbered 1..n without gaps (also for any bus number beyond 64 bits),
// and no branch to node 0; in that order, branch by branch. The gap rule
// counts distinct buses and never builds anything of n elements.
qv::PyResult parse_fault_network(qv::PyValue network);

// ---------------------------------------------------------------------------
// Procedure bodies

// energy_symmetrical_fault: If, X_th and the bus voltages V of a bolted (or
// through-Xf) three-phase fault at fault_bus, and If_A in amperes when both
// S_base and V_base are given.
qv::PyResult energy_symmetrical_fault(qv::PyValue network, qv::PyValue fault_bus, qv::PyValue Vf, qv::PyValue Xf,
                                      qv::PyValue S_base, qv::PyValue V_base);

// energy_slg_fault, energy_ll_fault, energy_dlg_fault: fault_analysis with
// the kinds "slg", "ll" and "dlg", its result unchanged.
qv::PyResult energy_slg_fault(qv::PyValue X1, qv::PyValue X2, qv::PyValue X0, qv::PyValue Rf, qv::PyValue Xf,
                              qv::PyValue Vf);
qv::PyResult energy_ll_fault(qv::PyValue X1, qv::PyValue X2, qv::PyValue X0, qv::PyValue Rf, qv::PyValue Xf,
                             qv::PyValue Vf);
qv::PyResult energy_dlg_fault(qv::PyValue X1, qv::PyValue X2, qv::PyValue X0, qv::PyValue Rf, qv::PyValue Xf,
                              qv::PyValue Vf);

}  // namespace energy
