// Transformers: the T-circuit load flow, the loading from nameplate data, the
// load of maximum efficiency, the equivalent circuit from the open- and
// short-circuit tests, the regulation and efficiency from the equivalent
// circuit, and the load sharing of two units in parallel.
//
// Sections:
//   1. T-circuit load flow
//   2. Loading, maximum efficiency and the two tests
//   3. Performance and parallel operation
//
// Every body takes its inputs by value in the model data's order, validates
// them before any arithmetic (the first failing check decides the message)
// and computes with the runtime's operations in the order the equations are
// written: the 12-digit results depend on that order. User errors are Value
// errors with a lower-case sentence and no final full stop; every error of a
// runtime operation is passed on unchanged. Quantities are single-phase in SI
// units (VA, V, W, var, ohm); vk, vkr, i0 and load are fractions.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. T-circuit load flow

// The steady state of a transformer fed at 1 + 0j per unit on its high-voltage
// side and drawing the constant complex power s at its load node, all in per
// unit of its rating: the series impedance z split in halves on either side of
// the magnetising admittance y_m. Returns the tuple (V2, I1, I2) of the load
// voltage, the supply current and the load current, found by Newton steps on
// the real and imaginary parts of V2 from 1 + 0j. Value "the transformer
// cannot supply this load (no load-flow solution)" when a step leaves V2 with
// a modulus outside (0.3, 2); Value "the transformer load flow did not
// converge" when 100 steps leave a mismatch of 1e-12 or more; the solver's
// singular-system error is passed on.
qv::PyResult transformer_load_flow(const qv::PyValue& z, const qv::PyValue& y_m, const qv::PyValue& s);

// ---------------------------------------------------------------------------
// 2. Loading, maximum efficiency and the two tests

qv::PyResult energy_transformer_loading(qv::PyValue sn, qv::PyValue V_hv, qv::PyValue V_lv, qv::PyValue vk,
                                        qv::PyValue vkr, qv::PyValue P0, qv::PyValue i0, qv::PyValue P, qv::PyValue Q);
qv::PyResult energy_transformer_max_efficiency(qv::PyValue S, qv::PyValue P_core, qv::PyValue P_cu_fl, qv::PyValue pf);
// Open-circuit readings whose power rounds to V I leave no magnetizing
// current: Value "the open-circuit readings leave no magnetizing current
// (their power equals V I)" rather than a division by zero.
qv::PyResult energy_transformer_tests(qv::PyValue Voc, qv::PyValue Ioc, qv::PyValue Poc, qv::PyValue Vsc,
                                      qv::PyValue Isc, qv::PyValue Psc);

// ---------------------------------------------------------------------------
// 3. Performance and parallel operation

qv::PyResult energy_transformer_performance(qv::PyValue S, qv::PyValue V1, qv::PyValue V2, qv::PyValue Req,
                                            qv::PyValue Xeq, qv::PyValue Rc, qv::PyValue Xm, qv::PyValue load,
                                            qv::PyValue pf, qv::PyValue pf_type);
qv::PyResult energy_parallel_transformers(qv::PyValue S1, qv::PyValue vk1, qv::PyValue vkr1, qv::PyValue S2,
                                          qv::PyValue vk2, qv::PyValue vkr2, qv::PyValue V_lv, qv::PyValue P,
                                          qv::PyValue Q);

}  // namespace energy
