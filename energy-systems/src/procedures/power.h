// Three-phase power and the per-unit system: the procedure bodies of these
// capabilities and the power factor and load current that lines, machines
// and transformers share.
//
// Sections:
//   1. Power factor and load current
//   2. Three-phase power and the per-unit system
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

}  // namespace energy
