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

#include "framework/procedure_support.h"
#include "modules/py_builtins.h"
#include "runtime/py_containers.h"
#include "runtime/py_ops.h"
#include "runtime/pyfmt.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;
using qv::Tag;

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

PyValue int_value(std::int64_t n) { return PyValue::from_int(n); }

// complex(re, im) with two arguments, as the runtime builds it.
PyResult complex_of(const PyValue& re, const PyValue& im) {
  const std::array<PyValue, 2> parts{re, im};
  return qv::complex_builtin(parts);
}

// max(a, b) by the runtime: a unless it is smaller than b.
PyResult max_of(const PyValue& a, const PyValue& b) {
  const std::array<PyValue, 2> pair{a, b};
  return qv::min_max(pair, true);
}

// The prefault-voltage rule, a chained comparison: 0.5 <= Vf, and only then
// Vf <= 1.5.
PyResult check_prefault_voltage(const PyValue& Vf) {
  QV_TRY(bool in_range, qv::py_le(PyValue::from_float(kPrefaultMin), Vf));
  if (in_range) {
    QV_TRY(in_range, qv::py_le(Vf, PyValue::from_float(kPrefaultMax)));
  }
  return require(in_range, kPrefaultMessage);
}

PyResult build_rotation_operator() { return PyValue::from_complex(kRotationReal, kRotationImag); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Symmetrical components

PyResult rotation_operator_const() { return ThreadConstant<build_rotation_operator>::get(); }

PyResult sequence_to_phase(PyValue x0, PyValue x1, PyValue x2) {
  // first = (x0 + x1) + x2
  QV_TRY(PyValue sum01, qv::py_add(x0, x1));
  QV_TRY(PyValue first, qv::py_add(sum01, x2));

  // second = (x0 + (a·a)·x1) + a·x2
  QV_TRY(PyValue a, rotation_operator_const());
  QV_TRY(PyValue a_again, rotation_operator_const());
  QV_TRY(PyValue a_squared, qv::py_mul(a, a_again));
  QV_TRY(PyValue a2_x1, qv::py_mul(a_squared, x1));
  QV_TRY(PyValue second_head, qv::py_add(x0, a2_x1));
  QV_TRY(PyValue a_for_x2, rotation_operator_const());
  QV_TRY(PyValue a_x2, qv::py_mul(a_for_x2, x2));
  QV_TRY(PyValue second, qv::py_add(second_head, a_x2));

  // third = (x0 + a·x1) + (a·a)·x2
  QV_TRY(PyValue a_for_x1, rotation_operator_const());
  QV_TRY(PyValue a_x1, qv::py_mul(a_for_x1, x1));
  QV_TRY(PyValue third_head, qv::py_add(x0, a_x1));
  QV_TRY(PyValue b, rotation_operator_const());
  QV_TRY(PyValue b_again, rotation_operator_const());
  QV_TRY(PyValue b_squared, qv::py_mul(b, b_again));
  QV_TRY(PyValue a2_x2, qv::py_mul(b_squared, x2));
  QV_TRY(PyValue third, qv::py_add(third_head, a2_x2));

  return qv::new_tuple({std::move(first), std::move(second), std::move(third)});
}

PyResult chop_small(PyValue x, PyValue scale) {
  QV_TRY(PyValue m, qv::py_abs(x));
  QV_TRY(PyValue floor_scale, max_of(scale, PyValue::from_float(kChopScaleFloor)));
  QV_TRY(PyValue threshold, qv::py_mul(PyValue::from_float(kChopFraction), floor_scale));
  QV_TRY(bool residue, qv::py_le(m, threshold));
  if (residue) return PyValue::from_float(0.0);
  return x;
}

// ---------------------------------------------------------------------------
// 2. Unsymmetrical faults

namespace {

// The sequence currents of one fault kind.
struct SequenceCurrents {
  PyValue I1, I2, I0;
};

// "slg": I1 = Vf / (((Z1 + Z2) + Z0) + 3·Zf); I2 = I1; I0 = I1.
qv::Result<SequenceCurrents> slg_currents(const PyValue& Vf, const PyValue& Z1, const PyValue& Z2, const PyValue& Z0,
                                         const PyValue& Zf) {
  QV_TRY(PyValue z12, qv::py_add(Z1, Z2));
  QV_TRY(PyValue z120, qv::py_add(z12, Z0));
  QV_TRY(PyValue three_zf, qv::py_mul(int_value(3), Zf));
  QV_TRY(PyValue total, qv::py_add(z120, three_zf));
  QV_TRY(PyValue I1, qv::py_truediv(Vf, total));
  return SequenceCurrents{I1, I1, I1};
}

// "ll": I1 = Vf / ((Z1 + Z2) + Zf); I2 = -I1; I0 = 0j.
qv::Result<SequenceCurrents> ll_currents(const PyValue& Vf, const PyValue& Z1, const PyValue& Z2, const PyValue& Zf) {
  QV_TRY(PyValue z12, qv::py_add(Z1, Z2));
  QV_TRY(PyValue total, qv::py_add(z12, Zf));
  QV_TRY(PyValue I1, qv::py_truediv(Vf, total));
  QV_TRY(PyValue I2, qv::py_neg(I1));
  return SequenceCurrents{std::move(I1), std::move(I2), PyValue::from_complex(0.0, 0.0)};
}

// (Z2 + Z0) + 3·Zf, the negative and the zero-sequence network (with 3·Zf in
// series) in series; recomputed wherever it occurs.
PyResult dlg_denominator(const PyValue& Z2, const PyValue& Z0, const PyValue& Zf) {
  QV_TRY(PyValue z20, qv::py_add(Z2, Z0));
  QV_TRY(PyValue three_zf, qv::py_mul(int_value(3), Zf));
  return qv::py_add(z20, three_zf);
}

// Z0 + 3·Zf, the zero-sequence branch of the double line-to-ground fault.
PyResult dlg_zero_branch(const PyValue& Z0, const PyValue& Zf) {
  QV_TRY(PyValue three_zf, qv::py_mul(int_value(3), Zf));
  return qv::py_add(Z0, three_zf);
}

// "dlg", with D = (Z2 + Z0) + 3·Zf: I1 = Vf / (Z1 + ((Z2·(Z0 + 3·Zf)) / D)),
// I2 = ((-I1)·(Z0 + 3·Zf)) / D, I0 = ((-I1)·Z2) / D.
qv::Result<SequenceCurrents> dlg_currents(const PyValue& Vf, const PyValue& Z1, const PyValue& Z2, const PyValue& Z0,
                                         const PyValue& Zf) {
  QV_TRY(PyValue zero_branch, dlg_zero_branch(Z0, Zf));
  QV_TRY(PyValue parallel_numerator, qv::py_mul(Z2, zero_branch));
  QV_TRY(PyValue D, dlg_denominator(Z2, Z0, Zf));
  QV_TRY(PyValue parallel, qv::py_truediv(parallel_numerator, D));
  QV_TRY(PyValue total, qv::py_add(Z1, parallel));
  QV_TRY(PyValue I1, qv::py_truediv(Vf, total));

  QV_TRY(PyValue minus_I1, qv::py_neg(I1));
  QV_TRY(PyValue zero_branch_2, dlg_zero_branch(Z0, Zf));
  QV_TRY(PyValue I2_numerator, qv::py_mul(minus_I1, zero_branch_2));
  QV_TRY(PyValue D_2, dlg_denominator(Z2, Z0, Zf));
  QV_TRY(PyValue I2, qv::py_truediv(I2_numerator, D_2));

  QV_TRY(PyValue minus_I1_again, qv::py_neg(I1));
  QV_TRY(PyValue I0_numerator, qv::py_mul(minus_I1_again, Z2));
  QV_TRY(PyValue D_0, dlg_denominator(Z2, Z0, Zf));
  QV_TRY(PyValue I0, qv::py_truediv(I0_numerator, D_0));
  return SequenceCurrents{std::move(I1), std::move(I2), std::move(I0)};
}

// One output pair: key and value.
qv::ValuePair output(std::string_view key, PyValue value) { return {qv::new_str(key), std::move(value)}; }

// The magnitude of x, chopped against scale.
PyResult chopped_magnitude(const PyValue& x, const PyValue& scale) {
  QV_TRY(PyValue magnitude, qv::py_abs(x));
  return chop_small(std::move(magnitude), scale);
}

}  // namespace

PyResult fault_analysis(PyValue kind, PyValue X1, PyValue X2, PyValue X0, PyValue Rf, PyValue Xf, PyValue Vf) {
  QV_CHECK(check_positive("the sequence reactances", qv::new_tuple({X1, X2, X0})));
  QV_CHECK(check_nonnegative("the fault resistance and reactance", qv::new_tuple({Rf, Xf})));
  QV_CHECK(check_prefault_voltage(Vf));

  const PyValue zero = int_value(0);
  QV_TRY(PyValue Z1, complex_of(zero, X1));
  QV_TRY(PyValue Z2, complex_of(zero, X2));
  QV_TRY(PyValue Z0, complex_of(zero, X0));
  QV_TRY(PyValue Zf, complex_of(Rf, Xf));

  SequenceCurrents I;
  if (qv::values_equal(kind, qv::new_str("slg"))) {
    QV_TRY(I, slg_currents(Vf, Z1, Z2, Z0, Zf));
  } else if (qv::values_equal(kind, qv::new_str("ll"))) {
    QV_TRY(I, ll_currents(Vf, Z1, Z2, Zf));
  } else {
    QV_TRY(I, dlg_currents(Vf, Z1, Z2, Z0, Zf));
  }

  // V1 = Vf - Z1·I1, V2 = (-Z2)·I2, V0 = (-Z0)·I0
  QV_TRY(PyValue z1_i1, qv::py_mul(Z1, I.I1));
  QV_TRY(PyValue V1, qv::py_sub(Vf, z1_i1));
  QV_TRY(PyValue minus_Z2, qv::py_neg(Z2));
  QV_TRY(PyValue V2, qv::py_mul(minus_Z2, I.I2));
  QV_TRY(PyValue minus_Z0, qv::py_neg(Z0));
  QV_TRY(PyValue V0, qv::py_mul(minus_Z0, I.I0));

  QV_TRY(PyValue currents, sequence_to_phase(I.I0, I.I1, I.I2));
  QV_TRY(PyValue voltages, sequence_to_phase(V0, V1, V2));
  const auto& phase_I = currents.tuple_cell().items;
  const auto& phase_V = voltages.tuple_cell().items;

  QV_TRY(PyValue s, qv::py_abs(I.I1));
  QV_TRY(PyValue Ia, chopped_magnitude(phase_I[0], s));
  QV_TRY(PyValue Ib, chopped_magnitude(phase_I[1], s));
  QV_TRY(PyValue Ic, chopped_magnitude(phase_I[2], s));
  QV_TRY(PyValue three_I0, qv::py_mul(int_value(3), I.I0));
  QV_TRY(PyValue In, chopped_magnitude(three_I0, s));
  QV_TRY(PyValue I2, chopped_magnitude(I.I2, s));
  QV_TRY(PyValue I0, chopped_magnitude(I.I0, s));
  QV_TRY(PyValue Va, chopped_magnitude(phase_V[0], Vf));
  QV_TRY(PyValue Vb, chopped_magnitude(phase_V[1], Vf));
  QV_TRY(PyValue Vc, chopped_magnitude(phase_V[2], Vf));

  std::vector<qv::ValuePair> outputs;
  outputs.reserve(10);
  outputs.push_back(output("Ia", std::move(Ia)));
  outputs.push_back(output("Ib", std::move(Ib)));
  outputs.push_back(output("Ic", std::move(Ic)));
  outputs.push_back(output("In", std::move(In)));
  outputs.push_back(output("I1", std::move(s)));
  outputs.push_back(output("I2", std::move(I2)));
  outputs.push_back(output("I0", std::move(I0)));
  outputs.push_back(output("Va", std::move(Va)));
  outputs.push_back(output("Vb", std::move(Vb)));
  outputs.push_back(output("Vc", std::move(Vc)));
  return finish_outputs(qv::new_dict(std::move(outputs)));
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

  // The buses 1..n are all present exactly when the distinct non-zero bus
  // numbers, each a whole number of at most n, are n in count. Counting keeps
  // the rule linear in the branches whatever the numbers; a bus number
  // beyond 64 bits can never be matched by a count and fails here too.
  QV_TRY(PyValue distinct, qv::set_from_iterable(qv::new_list(std::move(ends))));
  QV_TRY(PyValue distinct_count, qv::py_len(distinct));
  QV_TRY(PyValue has_reference, qv::py_contains(distinct, zero));
  std::int64_t bus_count = distinct_count.int_value() - (qv::py_truth(has_reference) ? 1 : 0);
  QV_CHECK(require(qv::values_equal(int_value(bus_count), n), "buses must be numbered 1 to n without gaps"));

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
    QV_TRY(PyValue reactance, complex_of(zero, ends[2]));
    QV_TRY(PyValue y, qv::py_truediv(int_value(1), reactance));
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

  bool valid_bus = fault_bus.is(Tag::Bool) || fault_bus.is(Tag::Int) || fault_bus.is(Tag::BigInt);
  if (valid_bus) {
    QV_TRY(valid_bus, qv::py_le(int_value(1), fault_bus));
  }
  if (valid_bus) {
    QV_TRY(valid_bus, qv::py_le(fault_bus, n));
  }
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

  // If = Vf / (Zff + complex(0, Xf))
  QV_TRY(PyValue Zf, complex_of(int_value(0), Xf));
  QV_TRY(PyValue driving_point, qv::py_add(Zff, Zf));
  QV_TRY(PyValue If, qv::py_truediv(Vf, driving_point));

  // V_i = abs(Vf - z[i]·If) for the buses 1..n
  std::vector<PyValue> V;
  V.reserve(static_cast<std::size_t>(bus_count));
  QV_TRY(std::vector<PyValue> z_values, qv::iter_values(z));
  for (const PyValue& z_i : z_values) {
    QV_TRY(PyValue drop, qv::py_mul(z_i, If));
    QV_TRY(PyValue voltage, qv::py_sub(Vf, drop));
    QV_TRY(PyValue magnitude, qv::py_abs(voltage));
    V.push_back(std::move(magnitude));
  }

  std::vector<qv::ValuePair> outputs;
  QV_TRY(PyValue If_magnitude, qv::py_abs(If));
  outputs.push_back(output("If", std::move(If_magnitude)));
  QV_TRY(PyValue X_th, qv::imag_of(Zff));
  outputs.push_back(output("X_th", std::move(X_th)));
  outputs.push_back(output("V", qv::new_list(std::move(V))));

  if (!S_base.is_none() && !V_base.is_none()) {
    QV_CHECK(check_positive("the base power and voltage", qv::new_tuple({S_base, V_base})));
    // If_A = (abs(If)·S_base) / (√3·V_base)
    QV_TRY(PyValue magnitude, qv::py_abs(If));
    QV_TRY(PyValue numerator, qv::py_mul(magnitude, S_base));
    QV_TRY(PyValue sqrt3, sqrt3_const());
    QV_TRY(PyValue denominator, qv::py_mul(sqrt3, V_base));
    QV_TRY(PyValue If_A, qv::py_truediv(numerator, denominator));
    outputs.push_back(output("If_A", std::move(If_A)));
  }
  return finish_outputs(qv::new_dict(std::move(outputs)));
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
