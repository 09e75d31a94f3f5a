// Transformers: the T-circuit load flow and the five transformer bodies.
//
// Sections:
//   1. Constants
//   2. T-circuit load flow
//   3. Loading from nameplate data
//   4. Maximum efficiency
//   5. Open- and short-circuit tests
//   6. Performance from the equivalent circuit
//   7. Parallel operation
#include "procedures/transformers.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "modules/py_builtins.h"
#include "procedures/power.h"
#include "runtime/py_containers.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants

// Newton steps at most; a well-posed load converges in a handful.
constexpr std::int64_t kMaxLoadFlowSteps = 100;
// The iteration stops once the mismatch modulus is below this.
constexpr double kStepTolerance = 1e-15;
// The final mismatch must be below this for the result to stand.
constexpr double kFinalTolerance = 1e-12;
// Step of the one-sided differences along the real and imaginary axes of V2.
constexpr double kDifferenceStep = 1e-07;
// A load-node voltage outside (0.3, 2) per unit means the load has no
// solution: the iteration is running away.
constexpr double kLowestVoltage = 0.3;
constexpr std::int64_t kHighestVoltage = 2;

// f(args...) of a function value, or the first error an argument holds.
Calc call_function(const PyValue& f, std::initializer_list<Calc> args) {
  std::vector<PyValue> values;
  values.reserve(args.size());
  for (const Calc& arg : args) {
    if (!arg.ok()) return arg;
    values.push_back(arg.value());
  }
  return qv::call_value(f, values);
}

// Python's chain first < second < ... : each comparison made only while the
// ones before it hold. A runtime bool, or the first error.
Calc strictly_increasing(std::initializer_list<Calc> chain) {
  const Calc* previous = nullptr;
  for (const Calc& next : chain) {
    if (previous) {
      const Calc holds = *previous < next;
      QV_TRY(const bool link, truth(holds));
      if (!link) return holds;
    }
    previous = &next;
  }
  return Calc(true);
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. T-circuit load flow

PyResult transformer_load_flow(const PyValue& z, const PyValue& y_m, const PyValue& s) {
  // The circuit walked from the load node: the supply voltage V1 and the
  // currents that a load-node voltage V2 needs. It conjugates, so the
  // mismatch is no analytic function of V2.
  const PyValue circuit = native_function([s, z, y_m](std::span<const PyValue> args) -> PyResult {
    if (args.size() != 1) return qv::PyError::type("the transformer circuit takes one voltage");
    const Calc V2 = args[0];
    const Calc I2 = conjugate(Calc(s) / V2);
    const Calc Vm = V2 + (I2 * z) / 2;
    const Calc I1 = I2 + Vm * y_m;
    const Calc V1 = Vm + (I1 * z) / 2;
    return tuple_of({V1, I1, I2});
  });
  // F(V) = V1(V) - 1: the supply voltage V would need, less the one applied.
  const auto mismatch = [&circuit](const Calc& V) -> Calc { return call_function(circuit, {V})[0] - 1; };

  Calc V = Calc(1) + Calc(PyValue::from_complex(0.0, 0.0));
  for (std::int64_t step = 0; step < kMaxLoadFlowSteps; ++step) {
    const Calc r = mismatch(V);
    QV_TRY(const bool converged, truth(abs(r) < kStepTolerance));
    if (converged) break;
    const Calc h = kDifferenceStep;
    const Calc a = (mismatch(V + h) - r) / h;
    const Calc b = (mismatch(V + Calc(PyValue::from_complex(0.0, 1.0)) * h) - r) / h;
    const Calc A = list_of({list_of({real(a), real(b)}), list_of({imag(a), imag(b)})});
    const Calc rhs = list_of({-real(r), -imag(r)});
    QV_TRY(const PyValue A_value, A.result());
    QV_TRY(const PyValue rhs_value, rhs.result());
    const Calc d = solve_linear(A_value, rhs_value);
    V = V + complex_of(d[0], d[1]);
    QV_CHECK(require(in_range(abs(V), kLowestVoltage, kHighestVoltage, Ends::Open),
                     "the transformer cannot supply this load (no load-flow solution)"));
  }
  QV_TRY(const bool converged, truth(abs(mismatch(V)) < kFinalTolerance));
  QV_CHECK(require(converged, "the transformer load flow did not converge"));
  const Calc state = call_function(circuit, {V});
  return tuple_of({V, state[1], state[2]});
}

// ---------------------------------------------------------------------------
// 3. Loading from nameplate data

PyResult energy_transformer_loading(PyValue sn, PyValue V_hv, PyValue V_lv, PyValue vk, PyValue vkr, PyValue P0,
                                    PyValue i0, PyValue P, PyValue Q) {
  QV_CHECK(check_positive("the rating and the voltages", qv::new_tuple({sn, V_hv, V_lv})));
  QV_CHECK(require(Calc(V_lv) < V_hv, "the high-voltage side must have the higher rated voltage"));
  // 0 < vkr < vk < 0.5 as one chain, stopping at its first false link.
  QV_CHECK(require(strictly_increasing({0, vkr, vk, 0.5}),
                   "need 0 < vkr < vk (short-circuit voltages as fractions or percentages, vk below 50%)"));
  QV_CHECK(check_nonnegative("the no-load loss and current", qv::new_tuple({P0, i0})));
  QV_CHECK(require(Calc(P0) / sn <= i0, "the no-load current must cover the no-load loss (i0 >= P0/sn)"));
  QV_CHECK(check_nonnegative("the load real power", qv::new_tuple({P})));

  // Per unit on the rating: z = vkr + j sqrt(vk^2 - vkr^2),
  // y_m = p0 - j sqrt(max(i0^2 - p0^2, 0)), s = (P + jQ) / sn
  const Calc z = complex_of(vkr, sqrt(Calc(vk) * vk - Calc(vkr) * vkr));
  const Calc p0 = Calc(P0) / sn;
  const Calc y_m = complex_of(p0, -sqrt(max_of(Calc(i0) * i0 - p0 * p0, 0.0)));
  const Calc s = complex_of(P, Q) / sn;
  QV_TRY(const PyValue z_value, z.result());
  QV_TRY(const PyValue y_m_value, y_m.result());
  QV_TRY(const PyValue s_value, s.result());
  QV_TRY(const PyValue flow, transformer_load_flow(z_value, y_m_value, s_value));
  const Calc V2 = Calc(flow)[0];
  const Calc I1 = Calc(flow)[1];
  const Calc I2 = Calc(flow)[2];

  // The supply delivers S_in at 1 per unit; the transformer absorbs the rest.
  const Calc S_in = (1 * conjugate(I1)) * sn;
  const Calc loss = S_in - complex_of(P, Q);
  QV_TRY(const bool drawing, truth(Calc(0) < real(S_in)));
  const Calc efficiency_pct = drawing ? (100 * Calc(P)) / real(S_in) : Calc(0.0);
  return outputs({
      {"V_lv_actual", abs(V2) * V_lv},
      {"V_lv_pu", abs(V2)},
      {"delta_deg", degrees(cm::phase(V2))},
      {"P_loss", real(loss)},
      {"Q_loss", imag(loss)},
      {"efficiency_pct", efficiency_pct},
      {"loading_pct", 100 * max_of(abs(I1), abs(I2))},
  });
}

// ---------------------------------------------------------------------------
// 4. Maximum efficiency

PyResult energy_transformer_max_efficiency(PyValue S, PyValue P_core, PyValue P_cu_fl, PyValue pf) {
  QV_CHECK(check_positive("the rating and the losses", qv::new_tuple({S, P_core, P_cu_fl})));
  QV_CHECK(require(in_range(pf, 0, 1, Ends::OpenBelow), "the power factor must lie in (0, 1]"));

  // The copper loss x^2 P_cu_fl equals the core loss at x = sqrt(P_core /
  // P_cu_fl), where the total loss is twice the core loss.
  const Calc x = sqrt(Calc(P_core) / P_cu_fl);
  return outputs({
      {"load_fraction", x},
      {"S_at_max", x * S},
      {"efficiency_max_pct", (((100 * x) * S) * pf) / (((x * S) * pf) + 2 * Calc(P_core))},
      {"efficiency_full_load_pct", ((100 * Calc(S)) * pf) / (((Calc(S) * pf) + P_core) + P_cu_fl)},
  });
}

// ---------------------------------------------------------------------------
// 5. Open- and short-circuit tests

PyResult energy_transformer_tests(PyValue Voc, PyValue Ioc, PyValue Poc, PyValue Vsc, PyValue Isc, PyValue Psc) {
  QV_CHECK(check_positive("the open-circuit readings", qv::new_tuple({Voc, Ioc, Poc})));
  QV_CHECK(check_positive("the short-circuit readings", qv::new_tuple({Vsc, Isc, Psc})));
  QV_CHECK(require(Calc(Poc) < Calc(Voc) * Ioc, "the open-circuit power must be below V I (power factor below 1)"));
  QV_CHECK(require(Calc(Psc) < Calc(Vsc) * Isc, "the short-circuit power must be below V I (power factor below 1)"));

  // Shunt branch from the open-circuit test: Gc = Poc / Voc^2, Yoc = Ioc /
  // Voc, Bm = sqrt(Yoc^2 - Gc^2)
  const Calc Gc = Calc(Poc) / pow(Voc, 2);
  const Calc Yoc = Calc(Ioc) / Voc;
  const Calc Bm = sqrt(Yoc * Yoc - Gc * Gc);
  // A power that passed its test but rounds to V I leaves Bm zero: the
  // readings show no magnetizing current, and Xm = 1 / Bm would not exist.
  QV_CHECK(require(Bm != 0, "the open-circuit readings leave no magnetizing current (their power equals V I)"));
  // Series branch from the short-circuit test: Zsc = Vsc / Isc, Req = Psc /
  // Isc^2, Xeq = sqrt(Zsc^2 - Req^2)
  const Calc Zsc = Calc(Vsc) / Isc;
  const Calc Req = Calc(Psc) / pow(Isc, 2);
  const Calc Xeq = sqrt(Zsc * Zsc - Req * Req);
  return outputs({
      {"Rc", 1 / Gc},
      {"Xm", 1 / Bm},
      {"Req", Req},
      {"Xeq", Xeq},
      {"Zeq", Zsc},
      {"pf_oc", Calc(Poc) / (Calc(Voc) * Ioc)},
      {"pf_sc", Calc(Psc) / (Calc(Vsc) * Isc)},
  });
}

// ---------------------------------------------------------------------------
// 6. Performance from the equivalent circuit

PyResult energy_transformer_performance(PyValue S, PyValue V1, PyValue V2, PyValue Req, PyValue Xeq, PyValue Rc,
                                        PyValue Xm, PyValue load, PyValue pf, PyValue pf_type) {
  QV_CHECK(check_positive("the rating and the rated voltages", qv::new_tuple({S, V1, V2})));
  QV_CHECK(check_nonnegative("the series resistance and reactance", qv::new_tuple({Req, Xeq})));
  QV_CHECK(check_positive("the core-loss resistance and the magnetizing reactance", qv::new_tuple({Rc, Xm})));
  QV_CHECK(require(in_range(load, 0, 2, Ends::OpenBelow),
                   "the load must lie between 0 and 2 times the rating (a fraction, or a percentage)"));
  const Calc phi = power_factor_angle(pf, pf_type);

  // Referred to the primary, with a V2 as the reference phasor:
  // V1 = a V2 + I2' (Req + jXeq), the shunt branch fed by that V1.
  const Calc a = Calc(V1) / V2;
  const Calc I2 = (Calc(load) * S) / V2;
  const Calc I2_referred = I2 / a;
  const Calc I_load = cm::rect(I2_referred, -phi);
  const Calc V_primary = a * V2 + (I_load * complex_of(Req, Xeq));
  const Calc I_shunt = V_primary * (1 / Calc(Rc) + 1 / complex_of(Calc(0), Xm));
  const Calc I_primary = I_load + I_shunt;
  const Calc P_out = (Calc(load) * S) * pf;
  const Calc P_cu = pow(abs(I_load), 2) * Req;
  const Calc P_core = pow(abs(V_primary), 2) / Rc;
  return outputs({
      {"V1_required", abs(V_primary)},
      {"regulation_pct", (100 * (abs(V_primary) / a - V2)) / V2},
      {"I1", abs(I_primary)},
      {"pf_in", cos(cm::phase(V_primary) - cm::phase(I_primary))},
      {"P_out", P_out},
      {"P_cu", P_cu},
      {"P_core", P_core},
      {"efficiency_pct", (100 * P_out) / ((P_out + P_cu) + P_core)},
  });
}

// ---------------------------------------------------------------------------
// 7. Parallel operation

PyResult energy_parallel_transformers(PyValue S1, PyValue vk1, PyValue vkr1, PyValue S2, PyValue vk2, PyValue vkr2,
                                      PyValue V_lv, PyValue P, PyValue Q) {
  QV_CHECK(check_positive("the ratings and the voltage", qv::new_tuple({S1, S2, V_lv})));
  for (const auto& [vk, vkr] : {std::pair{vk1, vkr1}, std::pair{vk2, vkr2}}) {
    // 0 <= vkr < vk < 0.5, stopping at the first false link.
    QV_TRY(bool ok, truth(Calc(0) <= vkr));
    const Calc short_circuit_ok = ok ? strictly_increasing({vkr, vk, 0.5}) : Calc(false);
    QV_CHECK(require(short_circuit_ok, "need 0 <= vkr < vk below 50% for each transformer"));
  }

  // The short-circuit impedance in ohms on the common secondary:
  // Z = (vkr + j sqrt(vk^2 - vkr^2)) V_lv^2 / S
  const PyValue impedance = native_function([V_lv](std::span<const PyValue> args) -> PyResult {
    if (args.size() != 3) return qv::PyError::type("the impedance takes vk, vkr and the rating");
    const Calc vk = args[0];
    const Calc vkr = args[1];
    const Calc root = sqrt(vk * vk - vkr * vkr);
    return ((complex_of(vkr, root) * V_lv) * V_lv) / args[2];
  });
  const Calc Z1 = call_function(impedance, {vk1, vkr1, S1});
  const Calc Z2 = call_function(impedance, {vk2, vkr2, S2});
  // The current divider: each unit carries the share of the other's impedance.
  const Calc S_L = complex_of(P, Q);
  const Calc S_1 = S_L * conjugate(Z2 / (Z1 + Z2));
  const Calc S_2 = S_L * conjugate(Z1 / (Z1 + Z2));
  return outputs({
      {"S1_share", abs(S_1)},
      {"S2_share", abs(S_2)},
      {"P1", real(S_1)},
      {"Q1", imag(S_1)},
      {"P2", real(S_2)},
      {"Q2", imag(S_2)},
      {"share1_pct_of_rating", (100 * abs(S_1)) / S1},
      {"share2_pct_of_rating", (100 * abs(S_2)) / S2},
  });
}

}  // namespace energy
