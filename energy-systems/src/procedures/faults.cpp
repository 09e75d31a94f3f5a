// Fault procedures: symmetrical components, the fault network reader and the
// four fault bodies.
//
// Sections:
//   1. Symmetrical components (rotation operator, phase values, chopping)
//   2. Unsymmetrical faults (fault_analysis)
//   3. The fault network reader
//   4. Procedure bodies
//
// Each line of arithmetic is one runtime operation in the order the equation
// is written; the bracketing fixes the rounding, so none is regrouped.
#include "procedures/faults.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "modules/py_builtins.h"
#include "runtime/py_containers.h"
#include "runtime/py_ops.h"
#include "runtime/pyfmt.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;

namespace {

// cos and sin of 120 degrees as doubles: the real part is the double nearest
// to cos(2*pi/3), not the exact -0.5.
constexpr double kRotationReal = -0.4999999999999998;
constexpr double kRotationImag = 0.8660254037844387;
// A magnitude at most this fraction of its scale is rounding residue of a
// phase sum (about 1e-16 of the scale) and is reported as 0.0.
constexpr double kChopFraction = 1e-12;
// The smallest scale chop_small measures against, so a zero scale still has
// a positive threshold.
constexpr double kChopScaleFloor = 1e-300;
// The prefault voltage range in per unit, both ends allowed.
constexpr double kPrefaultMin = 0.5;
constexpr double kPrefaultMax = 1.5;

constexpr std::string_view kPrefaultMessage = "the prefault voltage must lie between 0.5 and 1.5 pu";

// The prefault-voltage rule, a chained comparison: 0.5 <= Vf, and only then
// Vf <= 1.5.
PyResult check_prefault_voltage(const PyValue& Vf) {
  return require(in_range(Vf, kPrefaultMin, kPrefaultMax), kPrefaultMessage);
}

PyResult build_rotation_operator() { return PyValue::from_complex(kRotationReal, kRotationImag); }

// The phase values (x0 + x1 + x2, x0 + a^2 x1 + a x2, x0 + a x1 + a^2 x2)
// as a tuple, each a^2 formed as a * a where it is used.
Calc phase_values(const Calc& x0, const Calc& x1, const Calc& x2) {
  const Calc a = rotation_operator_const();
  return tuple_of({x0 + x1 + x2, x0 + a * a * x1 + a * x2, x0 + a * x1 + a * a * x2});
}

// 0.0 when |x| is at most kChopFraction of max(scale, kChopScaleFloor), else
// x.
Calc chop(const Calc& x, const Calc& scale) {
  auto residue = truth(abs(x) <= kChopFraction * max_of(scale, kChopScaleFloor));
  if (!residue.ok()) return residue.error();
  return *residue ? Calc(0.0) : x;
}

// The magnitude of x, chopped against scale.
Calc chopped_magnitude(const Calc& x, const Calc& scale) { return chop(abs(x), scale); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Symmetrical components

PyResult rotation_operator_const() { return ThreadConstant<build_rotation_operator>::get(); }

PyResult sequence_to_phase(PyValue x0, PyValue x1, PyValue x2) { return phase_values(x0, x1, x2); }

PyResult chop_small(PyValue x, PyValue scale) { return chop(x, scale); }

// ---------------------------------------------------------------------------
// 2. Unsymmetrical faults

namespace {

// The sequence currents of one fault kind.
struct SequenceCurrents {
  Calc I1, I2, I0;
};

// "slg": the three sequence networks and 3 Zf in series.
SequenceCurrents slg_currents(const Calc& Vf, const Calc& Z1, const Calc& Z2, const Calc& Z0, const Calc& Zf) {
  Calc I1 = Vf / (Z1 + Z2 + Z0 + 3 * Zf);
  return {I1, I1, I1};
}

// "ll": the positive and negative networks and Zf in series; no zero
// sequence.
SequenceCurrents ll_currents(const Calc& Vf, const Calc& Z1, const Calc& Z2, const Calc& Zf) {
  Calc I1 = Vf / (Z1 + Z2 + Zf);
  return {I1, -I1, PyValue::from_complex(0.0, 0.0)};
}

// "dlg": the negative network in parallel with the zero network (3 Zf in
// series with it), both after the positive network; the denominator
// (Z2 + Z0) + 3 Zf is formed again wherever it occurs.
SequenceCurrents dlg_currents(const Calc& Vf, const Calc& Z1, const Calc& Z2, const Calc& Z0, const Calc& Zf) {
  Calc I1 = Vf / (Z1 + Z2 * (Z0 + 3 * Zf) / (Z2 + Z0 + 3 * Zf));
  Calc I2 = -I1 * (Z0 + 3 * Zf) / (Z2 + Z0 + 3 * Zf);
  Calc I0 = -I1 * Z2 / (Z2 + Z0 + 3 * Zf);
  return {I1, I2, I0};
}

}  // namespace

PyResult fault_analysis(PyValue kind, PyValue X1, PyValue X2, PyValue X0, PyValue Rf, PyValue Xf, PyValue Vf) {
  QV_CHECK(check_positive("the sequence reactances", qv::new_tuple({X1, X2, X0})));
  QV_CHECK(check_nonnegative("the fault resistance and reactance", qv::new_tuple({Rf, Xf})));
  QV_CHECK(check_prefault_voltage(Vf));

  Calc Z1 = complex_of(0, X1);
  Calc Z2 = complex_of(0, X2);
  Calc Z0 = complex_of(0, X0);
  Calc Zf = complex_of(Rf, Xf);
  const SequenceCurrents I = equals(kind, "slg")  ? slg_currents(Vf, Z1, Z2, Z0, Zf)
                             : equals(kind, "ll") ? ll_currents(Vf, Z1, Z2, Zf)
                                                  : dlg_currents(Vf, Z1, Z2, Z0, Zf);
  Calc V1 = Vf - Z1 * I.I1;
  Calc V2 = -Z2 * I.I2;
  Calc V0 = -Z0 * I.I0;
  Calc currents = phase_values(I.I0, I.I1, I.I2);
  Calc voltages = phase_values(V0, V1, V2);

  Calc s = abs(I.I1);
  return outputs({{"Ia", chopped_magnitude(currents[0], s)},
                  {"Ib", chopped_magnitude(currents[1], s)},
                  {"Ic", chopped_magnitude(currents[2], s)},
                  {"In", chopped_magnitude(3 * I.I0, s)},
                  {"I1", s},
                  {"I2", chopped_magnitude(I.I2, s)},
                  {"I0", chopped_magnitude(I.I0, s)},
                  {"Va", chopped_magnitude(voltages[0], Vf)},
                  {"Vb", chopped_magnitude(voltages[1], Vf)},
                  {"Vc", chopped_magnitude(voltages[2], Vf)}});
}

// ---------------------------------------------------------------------------
// 3. The fault network reader

PyResult parse_fault_network(PyValue network) {
  const PyValue zero = int_value(0);
  QV_TRY(std::vector<PyValue> edges, qv::iter_values(network));

  std::vector<PyValue> branches;
  std::vector<PyValue> ends;        // every i and j, for the gap rule
  std::vector<PyValue> largest_ends;  // max(i, j) of each branch
  bool has_source = false;
  branches.reserve(edges.size());
  for (const PyValue& edge : edges) {
    QV_TRY(PyValue length, qv::py_len(edge));
    QV_CHECK(require(qv::values_equal(length, int_value(3)),
                     "each branch is 'i-j x' with its reactance in per unit; node 0 is the reference"));
    QV_TRY(PyValue first_name, qv::get_item(edge, int_value(0)));
    QV_TRY(PyValue i, parse_bus_name(first_name));
    QV_TRY(PyValue second_name, qv::get_item(edge, int_value(1)));
    QV_TRY(PyValue j, parse_bus_name(second_name));
    QV_TRY(PyValue reactance, qv::get_item(edge, int_value(2)));
    QV_TRY(PyValue x, qv::float_builtin(reactance));
    QV_CHECK(require(!qv::values_equal(i, j), "a branch must join two different nodes"));
    QV_TRY(bool positive, qv::py_lt(zero, x));
    QV_CHECK(require(positive, "branch reactances must be positive"));

    QV_TRY(PyValue largest, max_of(i, j));
    largest_ends.push_back(std::move(largest));
    QV_TRY(PyValue touches_reference, qv::py_contains(qv::new_tuple({i, j}), zero));
    has_source = has_source || qv::py_truth(touches_reference);
    ends.push_back(i);
    ends.push_back(j);
    branches.push_back(qv::new_tuple({std::move(i), std::move(j), std::move(x)}));
  }

  const std::array<PyValue, 1> all_largest{qv::new_list(std::move(largest_ends))};
  QV_TRY(PyValue n, qv::min_max(all_largest, true));

  QV_TRY(bool numbered, buses_numbered_without_gaps(std::move(ends), n, true));
  QV_CHECK(require(numbered, "buses must be numbered 1 to n without gaps"));

  QV_CHECK(require(has_source, "at least one branch must connect to the reference node 0 (a source)"));
  return qv::new_tuple({qv::new_list(std::move(branches)), std::move(n)});
}

// ---------------------------------------------------------------------------
// 4. Procedure bodies

namespace {

// The bus admittance matrix of the branches as n rows of n complex values:
// y = 1 / complex(0, x) added to the diagonal of each end that is a bus and
// subtracted from the two off-diagonal entries of a branch between buses.
qv::Result<std::vector<std::vector<PyValue>>> admittance_matrix(const PyValue& branches, std::int64_t n) {
  const auto size = static_cast<std::size_t>(n);
  std::vector<std::vector<PyValue>> Y(size, std::vector<PyValue>(size, PyValue::from_complex(0.0, 0.0)));
  const PyValue zero = int_value(0);
  QV_TRY(std::vector<PyValue> branch_list, qv::iter_values(branches));
  for (const PyValue& branch : branch_list) {
    const auto& ends = branch.tuple_cell().items;
    const PyValue& i = ends[0];
    const PyValue& j = ends[1];
    QV_TRY(PyValue y, 1 / complex_of(0, ends[2]));
    const bool i_is_bus = !qv::values_equal(i, zero);
    const bool j_is_bus = !qv::values_equal(j, zero);
    QV_TRY(std::int64_t i_number, qv::to_i64(i));
    QV_TRY(std::int64_t j_number, qv::to_i64(j));
    const auto a = static_cast<std::size_t>(i_number - 1);
    const auto b = static_cast<std::size_t>(j_number - 1);
    if (i_is_bus) {
      QV_TRY(Y[a][a], qv::py_add(Y[a][a], y));
    }
    if (j_is_bus) {
      QV_TRY(Y[b][b], qv::py_add(Y[b][b], y));
    }
    if (i_is_bus && j_is_bus) {
      QV_TRY(Y[a][b], qv::py_sub(Y[a][b], y));
      QV_TRY(Y[b][a], qv::py_sub(Y[b][a], y));
    }
  }
  return Y;
}

}  // namespace

PyResult energy_symmetrical_fault(PyValue network, PyValue fault_bus, PyValue Vf, PyValue Xf, PyValue S_base,
                                  PyValue V_base) {
  QV_TRY(PyValue parsed, parse_fault_network(std::move(network)));
  const PyValue branches = parsed.tuple_cell().items[0];
  const PyValue n = parsed.tuple_cell().items[1];

  QV_TRY(bool valid_bus, truth(is_whole_number(fault_bus) ? in_range(fault_bus, 1, n) : Calc(false)));
  if (!valid_bus) {
    QV_TRY(std::string n_text, qv::py_format(n, ""));
    return require(false, "the faulted bus must be one of 1.." + n_text);
  }
  QV_CHECK(check_prefault_voltage(Vf));
  QV_CHECK(check_nonnegative("the fault reactance", qv::new_tuple({Xf})));

  // The gap rule has bounded n by the number of branch ends, and fault_bus
  // lies in 1..n, so both fit.
  QV_TRY(std::int64_t bus_count, qv::to_i64(n));
  QV_TRY(std::int64_t faulted, qv::to_i64(fault_bus));
  const auto f = static_cast<std::size_t>(faulted - 1);

  QV_TRY(std::vector<std::vector<PyValue>> Y, admittance_matrix(branches, bus_count));
  std::vector<PyValue> rows;
  rows.reserve(Y.size());
  for (std::vector<PyValue>& row : Y) rows.push_back(qv::new_list(std::move(row)));
  std::vector<PyValue> e(static_cast<std::size_t>(bus_count), PyValue::from_complex(0.0, 0.0));
  e[f] = PyValue::from_complex(1.0, 0.0);

  QV_TRY(PyValue z, solve_linear(qv::new_list(std::move(rows)), qv::new_list(std::move(e))));
  QV_TRY(PyValue Zff, qv::get_item(z, int_value(faulted - 1)));

  Calc If = Vf / (Zff + complex_of(0, Xf));
  // The voltage of each bus during the fault.
  std::vector<PyValue> V;
  V.reserve(static_cast<std::size_t>(bus_count));
  QV_TRY(std::vector<PyValue> z_values, qv::iter_values(z));
  for (const PyValue& z_i : z_values) {
    QV_TRY(PyValue magnitude, abs(Vf - z_i * If));
    V.push_back(std::move(magnitude));
  }

  Outputs result = outputs({{"If", abs(If)}, {"X_th", imag(Zff)}, {"V", qv::new_list(std::move(V))}});
  if (!S_base.is_none() && !V_base.is_none()) {
    QV_CHECK(check_positive("the base power and voltage", qv::new_tuple({S_base, V_base})));
    result.add("If_A", abs(If) * S_base / (sqrt3_const() * V_base));
  }
  return result;
}

PyResult energy_slg_fault(PyValue X1, PyValue X2, PyValue X0, PyValue Rf, PyValue Xf, PyValue Vf) {
  return fault_analysis(qv::new_str("slg"), std::move(X1), std::move(X2), std::move(X0), std::move(Rf),
                        std::move(Xf), std::move(Vf));
}

PyResult energy_ll_fault(PyValue X1, PyValue X2, PyValue X0, PyValue Rf, PyValue Xf, PyValue Vf) {
  return fault_analysis(qv::new_str("ll"), std::move(X1), std::move(X2), std::move(X0), std::move(Rf),
                        std::move(Xf), std::move(Vf));
}

PyResult energy_dlg_fault(PyValue X1, PyValue X2, PyValue X0, PyValue Rf, PyValue Xf, PyValue Vf) {
  return fault_analysis(qv::new_str("dlg"), std::move(X1), std::move(X2), std::move(X0), std::move(Rf),
                        std::move(Xf), std::move(Vf));
}

}  // namespace energy
