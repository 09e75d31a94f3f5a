// Power flow, dispatch and stability procedures.
//
// Sections:
//   1. Constants and small helpers
//   2. Newton-Raphson load flow: network input and bus admittance
//   3. Newton-Raphson load flow: iteration and results
//   4. DC power flow
//   5. Economic dispatch
//   6. Droop sharing
//   7. Two-bus load flow
//   8. Power-angle relation
//   9. Critical clearing angle
//
// Each line of arithmetic is written as its equation groups it; the grouping
// fixes the rounding, so none is regrouped.
#include "procedures/flow.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/calc.h"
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

// ---------------------------------------------------------------------------
// 1. Constants and small helpers

// The Newton iteration's target: the largest P or Q mismatch in per unit.
constexpr double kConvergedMismatch = 1e-13;
// Round-off keeps the mismatch of a stiff network (lines of a few 1e-4 pu)
// near 1e-13 however long it iterates; a mismatch below this that has
// stopped decreasing is as good as the network's arithmetic allows.
constexpr double kStalledMismatch = 1e-10;
// Newton iterations before the load flow gives up.
constexpr int kMaxNewtonIterations = 40;
// A desktop capability: each iteration is cubic in the bus count.
constexpr std::int64_t kMaxBuses = 200;
// A magnitude outside (kDivergedBelow, kDivergedAbove) pu after an update
// means the iteration has left every physical solution.
constexpr double kDivergedBelow = 0.3;
constexpr std::int64_t kDivergedAbove = 2;
// Slack and generator voltages in per unit, both ends allowed.
constexpr double kMinSetVoltage = 0.8;
constexpr double kMaxSetVoltage = 1.2;
// Halvings of the dispatch bracket (the bracket stops splitting long before).
constexpr std::int64_t kDispatchBisections = 2000;

constexpr double kPi = 3.141592653589793;

constexpr std::string_view kLineRowMessage = "each line row is: from bus, to bus, r, x, total shunt b (per unit)";
constexpr std::string_view kLineBusesMessage = "line buses must be different whole numbers from 1";
constexpr std::string_view kLoadRowMessage = "each load row is: bus (2..n), P, Q in per unit";
constexpr std::string_view kGeneratorRowMessage = "each generator row is: bus (2..n), P, V (per unit)";
constexpr std::string_view kSingularMessage = "the system is singular: the network does not determine every unknown";

// Python's `a and b and ...` over conditions built in order: the first false
// one ends the test and the later ones are never built; the first error is
// passed on.
template <class... Parts>
qv::Result<bool> all_of(Parts&&... parts) {
  bool holds = true;
  std::optional<PyError> error;
  auto test = [&](auto& part) {
    if (!holds || error) return;
    qv::Result<bool> t = truth(part());
    if (!t.ok()) {
      error = t.error();
    } else {
      holds = *t;
    }
  };
  (test(parts), ...);
  if (error) return *error;
  return holds;
}

// int(x), or None for a float that is not finite: such a bus number is no
// whole number, and the row's own message says so rather than the runtime's
// 64-bit conversion error.
Calc whole_part(const Calc& x) {
  if (x.ok() && x.value().is(Tag::Float) && !std::isfinite(x.value().float_value())) return Calc();
  return int_of(x);
}

// The elements of a list (or any iterable) as a vector.
qv::Result<std::vector<PyValue>> elements(const PyValue& sequence) { return qv::iter_values(sequence); }

// The largest of values by the runtime's max (the first of equal values
// wins; a later NaN never replaces the running maximum).
PyResult largest_of(std::vector<PyValue> values) {
  const std::array<PyValue, 1> all{qv::new_list(std::move(values))};
  return qv::min_max(all, true);
}

PyResult smallest_of(std::vector<PyValue> values) {
  const std::array<PyValue, 1> all{qv::new_list(std::move(values))};
  return qv::min_max(all, false);
}

// sum(values) by the runtime, starting from the int 0 (floats with its
// compensated summation).
PyResult sum_of(std::vector<PyValue> values) { return qv::py_sum(qv::new_list(std::move(values))); }

std::size_t index_of(std::int64_t n) { return static_cast<std::size_t>(n); }

// ---------------------------------------------------------------------------
// 2. Newton-Raphson load flow: network input and bus admittance

// One pi-model line: buses i and j, series impedance z, total shunt b.
struct Branch {
  PyValue i, j, z, b;
};

// What the first stage hands to the iteration. Per-bus lists hold bus m at
// index m - 1; the slack is index 0.
struct NetworkData {
  std::size_t n = 0;
  std::vector<PyValue> Pd, Qd, Pg;
  // The generator buses in the order of their rows, with their set voltages.
  std::vector<std::pair<std::size_t, PyValue>> set_voltages;
  std::vector<bool> is_generator_bus;
  std::vector<std::vector<PyValue>> Y;
};

// The rows of lines, checked row by row, as branches.
qv::Result<std::vector<Branch>> read_lines(const PyValue& lines) {
  QV_TRY(std::vector<PyValue> rows, elements(lines));
  std::vector<Branch> branches;
  branches.reserve(rows.size());
  for (const PyValue& row_value : rows) {
    const Calc row = row_value;
    QV_CHECK(require(len(row) == 5, kLineRowMessage));
    const Calc i = whole_part(row[0]);
    const Calc j = whole_part(row[1]);
    QV_TRY(bool buses_valid, all_of([&] { return row[0] == i; }, [&] { return row[1] == j; },
                                    [&] { return i != j; }, [&] { return 1 <= i; }, [&] { return 1 <= j; }));
    QV_CHECK(require(buses_valid, kLineBusesMessage));
    const Calc r = row[2];
    const Calc x = row[3];
    const Calc b = row[4];
    QV_TRY(bool impedance_valid, all_of([&] { return 0 <= r; }, [&] { return 0 < x; }, [&] { return 0 <= b; }));
    QV_CHECK(require(impedance_valid, "line r and b must not be negative and x must be positive"));
    QV_TRY(PyValue z, complex_of(r, x).result());
    branches.push_back({i.value(), j.value(), std::move(z), b.value()});
  }
  return branches;
}

// The bus index (bus number - 1) of a load or generator row of three values
// whose bus is a whole number from 2 to n, or nothing.
qv::Result<std::optional<std::size_t>> row_bus(const PyValue& row_value, std::int64_t n) {
  const Calc row = row_value;
  QV_TRY(bool valid, all_of([&] { return len(row) == 3; }, [&] { return row[0] == whole_part(row[0]); },
                            [&] { return 2 <= whole_part(row[0]); }, [&] { return whole_part(row[0]) <= n; }));
  if (!valid) return std::optional<std::size_t>();
  QV_TRY(std::int64_t bus, qv::to_i64(whole_part(row[0]).value()));
  return std::optional<std::size_t>(index_of(bus - 1));
}

qv::Result<NetworkData> read_network(const PyValue& lines, const PyValue& loads, const PyValue& gens,
                                     const PyValue& V1) {
  QV_CHECK(require(in_range(V1, kMinSetVoltage, kMaxSetVoltage), "the slack voltage must lie between 0.8 and 1.2 pu"));
  QV_TRY(std::vector<Branch> branches, read_lines(lines));

  std::vector<PyValue> largest_ends, ends;
  largest_ends.reserve(branches.size());
  ends.reserve(2 * branches.size());
  for (const Branch& branch : branches) {
    QV_TRY(PyValue largest, max_of(branch.i, branch.j).result());
    largest_ends.push_back(std::move(largest));
    ends.push_back(branch.i);
    ends.push_back(branch.j);
  }
  QV_TRY(PyValue n_value, largest_of(std::move(largest_ends)));
  QV_TRY(bool numbered, buses_numbered_without_gaps(std::move(ends), n_value, false));
  QV_CHECK(require(numbered, "buses must be numbered 1 to n without gaps"));
  // The count of distinct buses bounds n by the number of line ends.
  QV_TRY(std::int64_t bus_count, qv::to_i64(n_value));
  QV_CHECK(require(bus_count <= kMaxBuses, "the load flow handles at most 200 buses"));

  NetworkData net;
  net.n = index_of(bus_count);
  const PyValue zero = PyValue::from_float(0.0);
  net.Pd.assign(net.n, zero);
  net.Qd.assign(net.n, zero);
  net.Pg.assign(net.n, zero);
  net.is_generator_bus.assign(net.n, false);

  QV_TRY(std::vector<PyValue> load_rows, elements(loads));
  for (const PyValue& row_value : load_rows) {
    QV_TRY(std::optional<std::size_t> k, row_bus(row_value, bus_count));
    QV_CHECK(require(k.has_value(), kLoadRowMessage));
    const Calc row = row_value;
    QV_TRY(net.Pd[*k], (net.Pd[*k] + row[1]).result());
    QV_TRY(net.Qd[*k], (net.Qd[*k] + row[2]).result());
  }

  if (qv::py_truth(gens)) {
    QV_TRY(std::vector<PyValue> generator_rows, elements(gens));
    for (const PyValue& row_value : generator_rows) {
      QV_TRY(std::optional<std::size_t> k, row_bus(row_value, bus_count));
      QV_CHECK(require(k.has_value(), kGeneratorRowMessage));
      QV_CHECK(require(!net.is_generator_bus[*k], "one generator row per bus"));
      const Calc row = row_value;
      QV_CHECK(require(in_range(row[2], kMinSetVoltage, kMaxSetVoltage),
                       "generator voltages must lie between 0.8 and 1.2 pu"));
      QV_TRY(net.Pg[*k], (net.Pg[*k] + row[1]).result());
      QV_TRY(PyValue V, row[2].result());
      net.set_voltages.emplace_back(*k, std::move(V));
      net.is_generator_bus[*k] = true;
    }
  }

  // Each line is a pi model: y = 1/z joins its buses, b/2 sits at each end.
  net.Y.assign(net.n, std::vector<PyValue>(net.n, PyValue::from_complex(0.0, 0.0)));
  const Calc half_j = PyValue::from_complex(0.0, 0.5);
  for (const Branch& branch : branches) {
    const std::size_t a = index_of(branch.i.int_value() - 1);
    const std::size_t c = index_of(branch.j.int_value() - 1);
    const Calc y = 1 / Calc(branch.z);
    QV_TRY(net.Y[a][a], (net.Y[a][a] + (y + half_j * branch.b)).result());
    QV_TRY(net.Y[c][c], (net.Y[c][c] + (y + half_j * branch.b)).result());
    QV_TRY(net.Y[a][c], (net.Y[a][c] - y).result());
    QV_TRY(net.Y[c][a], (net.Y[c][a] - y).result());
  }
  return net;
}

// ---------------------------------------------------------------------------
// 3. Newton-Raphson load flow: iteration and results

// Whether buses are joined in Y: an entry with a non-zero part. The terms
// of unjoined buses are skipped where they would add only zeros: a zero
// admittance times a finite voltage is a zero whose sign cannot change a sum
// that started from 0 (0.0 + -0.0 is 0.0), nor a Jacobian entry that the
// elimination never divides by, so every result keeps its bits and a
// network costs its lines rather than its bus count squared.
bool linked(const PyValue& admittance) { return admittance.real() != 0.0 || admittance.imag() != 0.0; }

// The bus voltages V[k] = rect(Vm[k], th[k]) and the complex injections
// S[i] = V[i] conj(sum over c of Y[i][c] V[c]).
struct Injections {
  std::vector<PyValue> V, S;
};

qv::Result<Injections> bus_injection(const std::vector<std::vector<PyValue>>& Y, const std::vector<PyValue>& Vm,
                                     const std::vector<PyValue>& th) {
  const std::size_t n = Vm.size();
  Injections out;
  out.V.reserve(n);
  out.S.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    QV_TRY(PyValue V, cm::rect(Vm[k], th[k]).result());
    out.V.push_back(std::move(V));
  }
  for (std::size_t i = 0; i < n; ++i) {
    Calc I = 0;
    for (std::size_t c = 0; c < n; ++c) {
      if (!linked(Y[i][c])) continue;
      I = I + Y[i][c] * out.V[c];
    }
    QV_TRY(PyValue S, (out.V[i] * conjugate(I)).result());
    out.S.push_back(std::move(S));
  }
  return out;
}

// The four Jacobian blocks at row bus i and column bus k, with the
// injections of the current iteration on the diagonal.
class Jacobian {
 public:
  Jacobian(const NetworkData& net, const std::vector<PyValue>& Vm, const std::vector<PyValue>& th,
           const std::vector<PyValue>& S)
      : net_(net), Vm_(Vm), th_(th), S_(S) {}

  // dP_i/dth_k
  Calc H(std::size_t i, std::size_t k) const {
    if (i == k) return (-imag(S_[i])) - (pow(Vm_[i], 2) * imag(net_.Y[i][i]));
    if (!linked(net_.Y[i][k])) return 0.0;
    const Off o = off(i, k);
    return (Vm_[i] * Vm_[k]) * ((o.G * sin(o.d)) - (o.B * cos(o.d)));
  }
  // dP_i/dV_k
  Calc N(std::size_t i, std::size_t k) const {
    if (i == k) return (real(S_[i]) / Vm_[i]) + (Vm_[i] * real(net_.Y[i][i]));
    if (!linked(net_.Y[i][k])) return 0.0;
    const Off o = off(i, k);
    return Vm_[i] * ((o.G * cos(o.d)) + (o.B * sin(o.d)));
  }
  // dQ_i/dth_k
  Calc M(std::size_t i, std::size_t k) const {
    if (i == k) return real(S_[i]) - (pow(Vm_[i], 2) * real(net_.Y[i][i]));
    if (!linked(net_.Y[i][k])) return 0.0;
    const Off o = off(i, k);
    return ((-Calc(Vm_[i])) * Vm_[k]) * ((o.G * cos(o.d)) + (o.B * sin(o.d)));
  }
  // dQ_i/dV_k
  Calc L(std::size_t i, std::size_t k) const {
    if (i == k) return (imag(S_[i]) / Vm_[i]) - (Vm_[i] * imag(net_.Y[i][i]));
    if (!linked(net_.Y[i][k])) return 0.0;
    const Off o = off(i, k);
    return Vm_[i] * ((o.G * sin(o.d)) - (o.B * cos(o.d)));
  }

 private:
  struct Off {
    Calc d, G, B;
  };
  // d = th[i] - th[k] (formed first), G and B the parts of Y[i][k].
  Off off(std::size_t i, std::size_t k) const {
    Calc d = Calc(th_[i]) - th_[k];
    return {std::move(d), real(net_.Y[i][k]), imag(net_.Y[i][k])};
  }

  const NetworkData& net_;
  const std::vector<PyValue>& Vm_;
  const std::vector<PyValue>& th_;
  const std::vector<PyValue>& S_;
};

// J as a list of rows: the nonslack rows then the pq rows; in each, the
// nonslack angle columns then the pq magnitude columns.
PyResult jacobian_matrix(const Jacobian& jac, const std::vector<std::size_t>& nonslack,
                         const std::vector<std::size_t>& pq) {
  const std::size_t m = nonslack.size() + pq.size();
  std::vector<PyValue> rows;
  rows.reserve(m);
  auto build_row = [&](std::size_t i, auto angle_entry, auto magnitude_entry) -> PyResult {
    std::vector<PyValue> row;
    row.reserve(m);
    for (std::size_t k : nonslack) {
      QV_TRY(PyValue entry, (jac.*angle_entry)(i, k).result());
      row.push_back(std::move(entry));
    }
    for (std::size_t k : pq) {
      QV_TRY(PyValue entry, (jac.*magnitude_entry)(i, k).result());
      row.push_back(std::move(entry));
    }
    return qv::new_list(std::move(row));
  };
  for (std::size_t i : nonslack) {
    QV_TRY(PyValue row, build_row(i, &Jacobian::H, &Jacobian::N));
    rows.push_back(std::move(row));
  }
  for (std::size_t i : pq) {
    QV_TRY(PyValue row, build_row(i, &Jacobian::M, &Jacobian::L));
    rows.push_back(std::move(row));
  }
  return qv::new_list(std::move(rows));
}

PyResult solve_newton(const NetworkData& net, const PyValue& V1) {
  const std::size_t n = net.n;
  // Flat start, with the slack and generator buses at their set voltages.
  std::vector<PyValue> Vm(n, PyValue::from_float(1.0));
  Vm[0] = V1;
  for (const auto& [k, v] : net.set_voltages) Vm[k] = v;
  std::vector<PyValue> th(n, PyValue::from_float(0.0));

  std::vector<std::size_t> nonslack, pq, pv;
  for (std::size_t k = 1; k < n; ++k) {
    nonslack.push_back(k);
    (net.is_generator_bus[k] ? pv : pq).push_back(k);
  }
  const std::size_t na = nonslack.size();

  std::vector<PyValue> Psp, Qsp;
  for (std::size_t k = 0; k < n; ++k) {
    QV_TRY(PyValue P, (Calc(net.Pg[k]) - net.Pd[k]).result());
    QV_TRY(PyValue Q, (-Calc(net.Qd[k])).result());
    Psp.push_back(std::move(P));
    Qsp.push_back(std::move(Q));
  }

  std::optional<PyValue> previous_worst;
  bool converged = false;
  for (int iteration = 0; iteration < kMaxNewtonIterations && !converged; ++iteration) {
    QV_TRY(Injections state, bus_injection(net.Y, Vm, th));
    std::vector<PyValue> mismatch, magnitudes;
    mismatch.reserve(na + pq.size());
    for (std::size_t k : nonslack) {
      QV_TRY(PyValue e, (Calc(Psp[k]) - real(state.S[k])).result());
      mismatch.push_back(std::move(e));
    }
    for (std::size_t k : pq) {
      QV_TRY(PyValue e, (Calc(Qsp[k]) - imag(state.S[k])).result());
      mismatch.push_back(std::move(e));
    }
    for (const PyValue& e : mismatch) {
      QV_TRY(PyValue magnitude, qv::py_abs(e));
      magnitudes.push_back(std::move(magnitude));
    }
    QV_TRY(PyValue worst, largest_of(std::move(magnitudes)));
    QV_TRY(converged, truth(Calc(worst) < kConvergedMismatch));
    if (!converged && previous_worst) {
      QV_TRY(converged, all_of([&] { return Calc(worst) < kStalledMismatch; },
                               [&] { return *previous_worst <= Calc(worst); }));
    }
    if (converged) break;
    previous_worst = worst;

    const Jacobian jac(net, Vm, th, state.S);
    QV_TRY(PyValue J, jacobian_matrix(jac, nonslack, pq));
    QV_TRY(PyValue dx, solve_linear(J, qv::new_list(std::move(mismatch))));
    QV_TRY(std::vector<PyValue> corrections, elements(dx));
    for (std::size_t a = 0; a < na; ++a) {
      QV_TRY(th[nonslack[a]], (th[nonslack[a]] + corrections[a]).result());
    }
    for (std::size_t b = 0; b < pq.size(); ++b) {
      QV_TRY(Vm[pq[b]], (Vm[pq[b]] + corrections[na + b]).result());
    }

    // Every magnitude is tested before the verdict.
    bool all_inside = true;
    for (const PyValue& v : Vm) {
      QV_TRY(bool inside, truth(in_range(v, kDivergedBelow, kDivergedAbove, Ends::Open)));
      all_inside = all_inside && inside;
    }
    QV_CHECK(require(all_inside, "the load flow diverged (the network cannot carry this loading)"));
  }
  QV_CHECK(require(converged, "the load flow did not converge in 40 iterations"));

  QV_TRY(Injections state, bus_injection(net.Y, Vm, th));
  std::vector<PyValue> real_injections;
  for (const PyValue& S : state.S) {
    QV_TRY(PyValue P, real(S).result());
    real_injections.push_back(std::move(P));
  }
  const Calc P_loss = sum_of(std::move(real_injections));

  std::vector<PyValue> angle_deg, Q_gen;
  for (const PyValue& angle : th) {
    QV_TRY(PyValue degrees_value, degrees(angle).result());
    angle_deg.push_back(std::move(degrees_value));
  }
  for (std::size_t k : pv) {
    QV_TRY(PyValue Q, (imag(state.S[k]) + net.Qd[k]).result());
    Q_gen.push_back(std::move(Q));
  }
  return outputs({{"V", qv::new_list(std::move(Vm))},
                  {"angle_deg", qv::new_list(std::move(angle_deg))},
                  {"P_slack", real(state.S[0])},
                  {"Q_slack", imag(state.S[0])},
                  {"P_loss", P_loss},
                  {"Q_gen", qv::new_list(std::move(Q_gen))}});
}

}  // namespace

PyResult energy_newton_load_flow(PyValue lines, PyValue loads, PyValue gens, PyValue V1) {
  QV_TRY(NetworkData net, read_network(lines, loads, gens, V1));
  return solve_newton(net, V1);
}

// ---------------------------------------------------------------------------
// 4. DC power flow

PyResult energy_dc_power_flow(PyValue lines, PyValue P) {
  QV_CHECK(require(1 <= len(lines), "give at least one line"));

  struct DcLine {
    PyValue i, j, x;
  };
  QV_TRY(std::vector<PyValue> entries, elements(lines));
  std::vector<DcLine> parsed;
  std::vector<PyValue> largest_ends, ends;
  for (const PyValue& entry_value : entries) {
    const Calc entry = entry_value;
    QV_CHECK(require(len(entry) == 3, "each line is 'i-j x' with its reactance in per unit"));
    QV_TRY(PyValue from_name, entry[0].result());
    QV_TRY(PyValue i, parse_bus_name(from_name));
    QV_TRY(PyValue to_name, entry[1].result());
    QV_TRY(PyValue j, parse_bus_name(to_name));
    QV_TRY(PyValue x, float_of(entry[2]).result());
    QV_CHECK(require(!qv::values_equal(i, j), "a line must join two different buses"));
    QV_CHECK(require(0 < Calc(x), "line reactances must be positive"));
    QV_TRY(PyValue largest, max_of(i, j).result());
    largest_ends.push_back(std::move(largest));
    ends.push_back(i);
    ends.push_back(j);
    parsed.push_back({std::move(i), std::move(j), std::move(x)});
  }

  QV_TRY(PyValue n_value, largest_of(std::move(largest_ends)));
  QV_TRY(bool numbered, buses_numbered_without_gaps(std::move(ends), n_value, false));
  QV_CHECK(require(numbered, "buses must be numbered 1 to n without gaps, every bus on a line"));
  // Distinct buses bound n by the number of line ends.
  QV_TRY(std::int64_t n, qv::to_i64(n_value));
  QV_CHECK(require(len(P) == n - 1, "give the net injections of buses 2 to " + std::to_string(n) + " (" +
                                       std::to_string(n - 1) + " values); bus 1 is the slack"));

  // B' of the lines: 1/x on both diagonals, -1/x between the buses.
  const std::size_t size = index_of(n);
  std::vector<std::vector<PyValue>> B(size, std::vector<PyValue>(size, PyValue::from_float(0.0)));
  for (const DcLine& line : parsed) {
    const std::size_t a = index_of(line.i.int_value() - 1);
    const std::size_t c = index_of(line.j.int_value() - 1);
    const Calc b = 1.0 / Calc(line.x);
    QV_TRY(B[a][a], (B[a][a] + b).result());
    QV_TRY(B[c][c], (B[c][c] + b).result());
    QV_TRY(B[a][c], (B[a][c] - b).result());
    QV_TRY(B[c][a], (B[c][a] - b).result());
  }

  // The slack's row and column removed; its angle is 0.
  std::vector<PyValue> reduced;
  reduced.reserve(size - 1);
  for (std::size_t r = 1; r < size; ++r) {
    reduced.push_back(qv::new_list(std::vector<PyValue>(B[r].begin() + 1, B[r].end())));
  }
  QV_TRY(std::vector<PyValue> injections, elements(P));
  QV_TRY(PyValue theta_reduced, solve_linear(qv::new_list(std::move(reduced)), qv::new_list(std::move(injections))));
  std::vector<PyValue> theta{PyValue::from_float(0.0)};
  QV_TRY(std::vector<PyValue> solved, elements(theta_reduced));
  for (PyValue& angle : solved) theta.push_back(std::move(angle));

  std::vector<PyValue> flows, theta_deg;
  for (const DcLine& line : parsed) {
    const std::size_t a = index_of(line.i.int_value() - 1);
    const std::size_t c = index_of(line.j.int_value() - 1);
    QV_TRY(PyValue flow, ((Calc(theta[a]) - theta[c]) / line.x).result());
    flows.push_back(std::move(flow));
  }
  for (const PyValue& angle : theta) {
    QV_TRY(PyValue degrees_value, degrees(angle).result());
    theta_deg.push_back(std::move(degrees_value));
  }
  const Calc P_slack = -Calc(qv::py_sum(P));
  return outputs({{"theta_deg", qv::new_list(std::move(theta_deg))},
                  {"flows", qv::new_list(std::move(flows))},
                  {"P_slack", P_slack}});
}

// ---------------------------------------------------------------------------
// 5. Economic dispatch

namespace {

// One thermal unit: cost a + b P + c P² in $/h between Pmin and Pmax.
struct Unit {
  PyValue a, b, c, Pmin, Pmax;
};

// P_i(lambda) = min(max((lambda - b) / (2 c), Pmin), Pmax) for each unit.
qv::Result<std::vector<PyValue>> dispatch_outputs(const std::vector<Unit>& units, const Calc& lambda) {
  std::vector<PyValue> P;
  P.reserve(units.size());
  for (const Unit& u : units) {
    const Calc x = (lambda - u.b) / (2 * Calc(u.c));
    QV_TRY(PyValue output, min_of(max_of(x, u.Pmin), u.Pmax).result());
    P.push_back(std::move(output));
  }
  return P;
}

}  // namespace

PyResult energy_economic_dispatch(PyValue costs, PyValue demand) {
  QV_CHECK(require(1 <= len(costs), "give at least one generator"));
  QV_TRY(std::vector<PyValue> rows, elements(costs));
  std::vector<Unit> units;
  units.reserve(rows.size());
  for (const PyValue& row_value : rows) {
    const Calc row = row_value;
    QV_CHECK(require(len(row) == 5,
                     "each generator row is: a, b, c, Pmin, Pmax (cost a + b P + c P^2 in $/h, P in MW)"));
    QV_TRY(std::vector<PyValue> v, elements(row_value));
    Unit unit{v[0], v[1], v[2], v[3], v[4]};
    QV_CHECK(require(0 < Calc(unit.c), "the quadratic cost coefficient c must be positive"));
    QV_CHECK(require(in_range(unit.Pmin, 0, unit.Pmax, Ends::OpenAbove), "each generator needs 0 <= Pmin < Pmax"));
    units.push_back(std::move(unit));
  }

  std::vector<PyValue> minimums, maximums;
  for (const Unit& u : units) {
    minimums.push_back(u.Pmin);
    maximums.push_back(u.Pmax);
  }
  QV_TRY(PyValue Smin, sum_of(minimums));
  QV_TRY(bool within, all_of([&] { return Smin <= Calc(demand); },
                             [&] { return Calc(demand) <= Calc(sum_of(maximums)); }));
  QV_CHECK(require(within, "the demand must lie between the total minimum and total maximum output"));

  // The bracket: below every unit's incremental cost at Pmin, above every
  // one's at Pmax.
  std::vector<PyValue> at_minimum, at_maximum;
  for (const Unit& u : units) {
    QV_TRY(PyValue low, (u.b + (2 * Calc(u.c)) * u.Pmin).result());
    QV_TRY(PyValue high, (u.b + (2 * Calc(u.c)) * u.Pmax).result());
    at_minimum.push_back(std::move(low));
    at_maximum.push_back(std::move(high));
  }
  QV_TRY(PyValue lo, (Calc(smallest_of(std::move(at_minimum))) - 1).result());
  QV_TRY(PyValue hi, (Calc(largest_of(std::move(at_maximum))) + 1).result());

  // g(lambda) = sum(P_i(lambda)) - demand
  const PyValue dispatch_balance = native_function([units, demand](std::span<const PyValue> args) -> PyResult {
    if (args.size() != 1) return PyError::type("dispatch_balance takes one argument");
    QV_TRY(std::vector<PyValue> P, dispatch_outputs(units, args[0]));
    return Calc(sum_of(std::move(P))) - demand;
  });
  QV_TRY(PyValue lambda, bisect_root(dispatch_balance, lo, hi, PyValue::from_int(kDispatchBisections)));
  QV_TRY(std::vector<PyValue> P, dispatch_outputs(units, lambda));

  std::optional<std::size_t> first_inside;
  for (std::size_t i = 0; i < units.size() && !first_inside; ++i) {
    QV_TRY(bool inside, truth(in_range(P[i], units[i].Pmin, units[i].Pmax, Ends::Open)));
    if (inside) first_inside = i;
  }
  QV_CHECK(require(first_inside.has_value(), "every unit is at a limit: the incremental cost is not unique"));
  const Unit& k = units[*first_inside];
  const Calc lambda_ = k.b + (2 * Calc(k.c)) * P[*first_inside];

  std::vector<PyValue> unit_costs;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const Unit& u = units[i];
    QV_TRY(PyValue unit_cost, ((u.a + Calc(u.b) * P[i]) + (Calc(u.c) * P[i]) * P[i]).result());
    unit_costs.push_back(std::move(unit_cost));
  }
  const Calc cost = sum_of(std::move(unit_costs));
  return outputs({{"lambda_", lambda_}, {"P", qv::new_list(std::move(P))}, {"cost", cost}});
}

// ---------------------------------------------------------------------------
// 6. Droop sharing

PyResult energy_droop_sharing(PyValue R, PyValue ratings, PyValue dP, PyValue f0, PyValue D) {
  QV_TRY(bool matching, all_of([&] { return len(R) == len(ratings); }, [&] { return 1 <= len(R); }));
  QV_CHECK(require(matching, "give one droop and one rating per generator"));
  QV_TRY(std::vector<PyValue> droops, elements(R));
  QV_TRY(std::vector<PyValue> sizes, elements(ratings));
  for (std::size_t g = 0; g < droops.size(); ++g) {
    QV_TRY(bool positive, all_of([&] { return 0 < Calc(droops[g]); }, [&] { return 0 < Calc(sizes[g]); }));
    QV_CHECK(require(positive, "droops and ratings must be positive"));
  }
  QV_CHECK(check_positive("the frequency", qv::new_tuple({f0})));
  QV_CHECK(check_nonnegative("the load damping D", qv::new_tuple({D})));

  // beta = sum(S_i / (R_i f0)) + D, the area's response in MW/Hz
  std::vector<PyValue> responses;
  for (std::size_t g = 0; g < droops.size(); ++g) {
    QV_TRY(PyValue response, (sizes[g] / (Calc(droops[g]) * f0)).result());
    responses.push_back(std::move(response));
  }
  const Calc beta = Calc(sum_of(std::move(responses))) + D;
  const Calc df = (-Calc(dP)) / beta;

  std::vector<PyValue> dP_gen;
  for (std::size_t g = 0; g < droops.size(); ++g) {
    QV_TRY(PyValue share, (((-df) * sizes[g]) / (Calc(droops[g]) * f0)).result());
    dP_gen.push_back(std::move(share));
  }
  return outputs({{"df", df},
                  {"f", f0 + df},
                  {"dP_gen", qv::new_list(std::move(dP_gen))},
                  {"dP_load_damping", (-Calc(D)) * df}});
}

// ---------------------------------------------------------------------------
// 7. Two-bus load flow

PyResult energy_two_bus_load_flow(PyValue Vs_in, PyValue R_in, PyValue X_in, PyValue P_in, PyValue Q_in) {
  QV_CHECK(check_positive("the sending-end voltage", qv::new_tuple({Vs_in})));
  QV_CHECK(check_nonnegative("the line resistance and reactance", qv::new_tuple({R_in, X_in})));
  const Calc Vs = Vs_in, R = R_in, X = X_in, P = P_in, Q = Q_in;
  QV_CHECK(require(0 < R + X, "the line impedance must not be zero"));
  QV_CHECK(check_nonnegative("the load real power", qv::new_tuple({P_in})));

  // Vr⁴ + b Vr² + (P² + Q²)(R² + X²) = 0
  const Calc b = 2 * (P * R + Q * X) - Vs * Vs;
  const Calc d = b * b - (4 * (P * P + Q * Q)) * (R * R + X * X);
  QV_CHECK(require(0 <= d, "the load exceeds what the line can deliver: the load flow has no solution"));
  const Calc Vr2 = (-b + sqrt(d)) / 2;
  const Calc Vr = sqrt(Vr2);

  // Vs seen from the receiving end: e + jf with Vr the reference
  const Calc e = Vr + (P * R + Q * X) / Vr;
  const Calc f = (P * X - Q * R) / Vr;
  const Calc I = hypot(P, Q) / (Calc(sqrt3_const()) * Vr);
  const Calc k = (P * P + Q * Q) / Vr2;
  return outputs({{"Vr", Vr},
                  {"delta_deg", -degrees(atan2(f, e))},
                  {"I", I},
                  {"P_loss", k * R},
                  {"Q_loss", k * X},
                  {"voltage_drop_pct", (100 * (Vs - Vr)) / Vs}});
}

// ---------------------------------------------------------------------------
// 8. Power-angle relation

PyResult energy_power_angle(PyValue V1_in, PyValue V2_in, PyValue X_in, PyValue P_in) {
  QV_CHECK(check_positive("the voltages and the reactance", qv::new_tuple({V1_in, V2_in, X_in})));
  const Calc V1 = V1_in, V2 = V2_in, X = X_in, P = P_in;
  const Calc Pmax = (V1 * V2) / X;
  QV_CHECK(require(abs(P) < Pmax, "the power exceeds the steady-state limit V1 V2/X"));
  const Calc delta = asin(P / Pmax);
  return outputs({{"delta_deg", degrees(delta)},
                  {"Pmax", Pmax},
                  {"Q_sent", (V2 * V2 - (V1 * V2) * cos(delta)) / X},
                  {"Q_received", ((V1 * V2) * cos(delta) - V1 * V1) / X},
                  {"margin_pct", (100 * (Pmax - P)) / Pmax}});
}

// ---------------------------------------------------------------------------
// 9. Critical clearing angle

PyResult energy_critical_clearing(PyValue Pm_in, PyValue Pmax_pre_in, PyValue Pmax_fault_in, PyValue Pmax_post_in,
                                  PyValue H, PyValue f) {
  QV_CHECK(check_positive("the mechanical power and the pre- and post-fault limits",
                          qv::new_tuple({Pm_in, Pmax_pre_in, Pmax_post_in})));
  QV_CHECK(check_nonnegative("the during-fault limit", qv::new_tuple({Pmax_fault_in})));
  const Calc Pm = Pm_in, Pmax_pre = Pmax_pre_in, Pmax_fault = Pmax_fault_in, Pmax_post = Pmax_post_in;
  QV_TRY(bool below_limits, all_of([&] { return Pm < Pmax_pre; }, [&] { return Pm < Pmax_post; }));
  QV_CHECK(require(below_limits, "the mechanical power must be below the pre- and post-fault transfer limits"));
  QV_CHECK(require(Pmax_fault < Pm,
                   "the during-fault transfer limit must be below the mechanical power (otherwise the rotor does "
                   "not accelerate)"));

  const Calc delta0 = asin(Pm / Pmax_pre);
  const Calc delta_max = kPi - asin(Pm / Pmax_post);
  // Equal areas: cos(delta_cr) from the accelerating and decelerating areas.
  const Calc c =
      (Pm * (delta_max - delta0) + Pmax_post * cos(delta_max) - Pmax_fault * cos(delta0)) / (Pmax_post - Pmax_fault);
  QV_CHECK(require(in_range(c, -Calc(1), 1, Ends::Open),
                   "no clearing angle keeps the system stable (the decelerating area is too small)"));
  const Calc delta_cr = acos(c);
  // Below the initial angle the decelerating area is too small even for a
  // fault cleared at once.
  QV_CHECK(require(delta0 <= delta_cr,
                   "the system cannot stay stable: the clearing angle would lie below the initial angle"));

  Outputs out = outputs({{"delta0_deg", degrees(delta0)},
                         {"delta_max_deg", degrees(delta_max)},
                         {"delta_cr_deg", degrees(delta_cr)}});
  if (!H.is_none() || !f.is_none()) {
    QV_CHECK(require(!H.is_none() && !f.is_none(), "the clearing time needs both H and f"));
    QV_CHECK(check_positive("H and f", qv::new_tuple({H, f})));
    QV_CHECK(require(qv::values_equal(Pmax_fault_in, PyValue::from_int(0)),
                     "a closed-form clearing time exists only for a fault with zero transfer (Pmax_fault = 0)"));
    // t_cr = sqrt(4 H (delta_cr - delta0) / (omega_s Pm)), omega_s = 2 pi f
    out.add("t_cr", sqrt(((4 * Calc(H)) * (delta_cr - delta0)) / (((2 * Calc(kPi)) * f) * Pm)));
  }
  return out;
}

}  // namespace energy
