// Machines: the synchronous generator, the induction motor from its
// equivalent circuit, its maximum and starting torque, and the synchronous
// speed of an AC machine.
//
// Sections:
//   1. Synchronous generator
//   2. Induction machine: shared checks, motor and maximum torque
//   3. Synchronous speed
//
// Every body takes its inputs by value in the model data's order, validates
// them before any arithmetic (the first failing check decides the message)
// and computes with the runtime's operations in the order the equations are
// written: the 12-digit results depend on that order. Machines work per phase
// with complex phasors, the phase voltage as the real reference; three-phase
// powers are three times the per-phase ones. User errors are Value errors
// with a lower-case sentence and no final full stop; every error of a runtime
// operation is passed on unchanged.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Synchronous generator

qv::PyResult energy_synchronous_generator(qv::PyValue VL, qv::PyValue IL, qv::PyValue pf, qv::PyValue Xs,
                                          qv::PyValue Ra, qv::PyValue pf_type);

// ---------------------------------------------------------------------------
// 2. Induction machine

// None when the machine data are valid, else the Value error of the first
// rule that fails, in this order: VL and f positive ("the line voltage and
// frequency must be a positive number"); poles an int (bool, int or big int)
// with 2 <= poles and poles % 2 == 0 ("the number of poles must be an even
// whole number (2, 4, 6, ...)"); R1 and X1 finite and not negative ("the
// stator resistance and reactance must be zero or positive"); R2, X2 and Xm
// positive ("the rotor resistance and reactance and the magnetizing
// reactance must be a positive number").
qv::PyResult check_induction_inputs(qv::PyValue VL, qv::PyValue f, qv::PyValue poles, qv::PyValue R1, qv::PyValue X1,
                                    qv::PyValue R2, qv::PyValue X2, qv::PyValue Xm);
// The phase voltage: VL / sqrt3 when connection equals "star", VL itself for
// any other connection ("delta").
qv::PyResult induction_phase_voltage(qv::PyValue VL, qv::PyValue connection);

qv::PyResult energy_induction_motor(qv::PyValue VL, qv::PyValue f, qv::PyValue poles, qv::PyValue R1, qv::PyValue X1,
                                    qv::PyValue R2, qv::PyValue X2, qv::PyValue Xm, qv::PyValue slip,
                                    qv::PyValue connection, qv::PyValue P_rot);
// The starting torque and current come from energy_induction_motor at slip 1
// without rotational loss.
qv::PyResult energy_induction_max_torque(qv::PyValue VL, qv::PyValue f, qv::PyValue poles, qv::PyValue R1,
                                         qv::PyValue X1, qv::PyValue R2, qv::PyValue X2, qv::PyValue Xm,
                                         qv::PyValue connection);

// ---------------------------------------------------------------------------
// 3. Synchronous speed

// s and n_r (in rad/s) may be None; the rotor-side outputs are present only
// when one of them is given.
qv::PyResult energy_synchronous_speed(qv::PyValue f, qv::PyValue poles, qv::PyValue s, qv::PyValue n_r);

}  // namespace energy
