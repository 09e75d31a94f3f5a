// The Newton-Raphson load flow through solve, the way the desktop's compute
// bridge runs it (input reading, the body and the check wrapper's second
// run): the IEEE 14-bus case and meshed networks of 30 and 100 buses. Beside
// them, the dense linear solve alone at each network's Jacobian size, to tell
// the share of a solve that the elimination takes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/lib.h"
#include "framework/procedure_support.h"
#include "model/engine.h"
#include "runtime/py.h"

namespace {

// The IEEE 14-bus test case (University of Washington power systems test
// case archive, 1962 data, 100 MVA base, as distributed with MATPOWER's
// case14): branch r, x and total line charging b in per unit, loads and
// generator set points from its bus and generator tables, P in MW / 100.
// The load flow here has neither off-nominal transformer taps (branches 4-7,
// 4-9 and 5-6 are taken at ratio 1) nor the 19 MVAr shunt at bus 9.
constexpr const char* kIeee14Lines =
    "1 2 0.01938 0.05917 0.0528; 1 5 0.05403 0.22304 0.0492; 2 3 0.04699 0.19797 0.0438; "
    "2 4 0.05811 0.17632 0.034; 2 5 0.05695 0.17388 0.0346; 3 4 0.06701 0.17103 0.0128; "
    "4 5 0.01335 0.04211 0; 4 7 0 0.20912 0; 4 9 0 0.55618 0; 5 6 0 0.25202 0; "
    "6 11 0.09498 0.1989 0; 6 12 0.12291 0.25581 0; 6 13 0.06615 0.13027 0; 7 8 0 0.17615 0; "
    "7 9 0 0.11001 0; 9 10 0.03181 0.0845 0; 9 14 0.12711 0.27038 0; 10 11 0.08205 0.19207 0; "
    "12 13 0.22092 0.19988 0; 13 14 0.17093 0.34802 0";
constexpr const char* kIeee14Loads =
    "2 0.217 0.127; 3 0.942 0.19; 4 0.478 -0.039; 5 0.076 0.016; 6 0.112 0.075; 9 0.295 0.166; "
    "10 0.09 0.058; 11 0.035 0.018; 12 0.061 0.016; 13 0.135 0.058; 14 0.149 0.05";
constexpr const char* kIeee14Gens = "2 0.4 1.045; 3 0 1.01; 6 0 1.07; 8 0 1.09";

std::string request(const std::string& lines, const std::string& loads, const std::string& gens, double V1) {
  return "{\"key\": \"energy_newton_load_flow\", \"inputs\": {\"lines\": \"" + lines + "\", \"loads\": \"" + loads +
         "\", \"gens\": \"" + gens + "\", \"V1\": " + std::to_string(V1) + "}}";
}

// A meshed network of n buses: a ring, each bus also joined to the bus a
// third of the way round, a load on every bus but the slack and a generator
// on every tenth bus. Deterministic, so every run solves the same network.
std::string meshed_network(int n) {
  std::string lines, loads, gens;
  auto add_line = [&](int i, int j, int k) {
    if (!lines.empty()) lines += "; ";
    const double r = 0.01 + 0.002 * (k % 7);
    const double x = 0.05 + 0.01 * (k % 5);
    lines += std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(r) + " " + std::to_string(x) + " 0.02";
  };
  for (int k = 1; k <= n; ++k) add_line(k, k % n + 1, k);
  for (int k = 1; k <= n; k += 2) add_line(k, (k + n / 3 - 1) % n + 1, k + 3);
  for (int k = 2; k <= n; ++k) {
    if (!loads.empty()) loads += "; ";
    loads += std::to_string(k) + " " + std::to_string(0.05 + 0.01 * (k % 6)) + " " + std::to_string(0.02 + 0.005 * (k % 4));
    if (k % 10 == 0) {
      if (!gens.empty()) gens += "; ";
      gens += std::to_string(k) + " 0.3 1.02";
    }
  }
  return request(lines, loads, gens, 1.03);
}

const std::string& case_request(std::int64_t which) {
  static const std::string kRequests[] = {request(kIeee14Lines, kIeee14Loads, kIeee14Gens, 1.06), meshed_network(30),
                                          meshed_network(100)};
  return kRequests[which];
}

constexpr const char* kLabels[] = {"IEEE 14-bus", "30 buses", "100 buses"};
// The Jacobian order of each case: the non-slack buses plus the load buses.
constexpr std::int64_t kJacobianOrder[] = {13 + 9, 29 + 26, 99 + 89};

void BM_newton_load_flow(benchmark::State& state) {
  const qv::NativeModel& model = energy::native_model();
  const std::string& text = case_request(state.range(0));
  state.SetLabel(kLabels[state.range(0)]);
  for (auto _ : state) {
    qv::Answer answer = qv::solve_request_text(model, text);
    if (answer.outcome != "SOLVED") state.SkipWithError(answer.message.c_str());
    benchmark::DoNotOptimize(answer);
  }
}

BENCHMARK(BM_newton_load_flow)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// One elimination of the size each Newton iteration solves: a diagonally
// dominant matrix of floats, like a load-flow Jacobian.
void BM_newton_linear_solve(benchmark::State& state) {
  const std::int64_t m = kJacobianOrder[state.range(0)];
  std::vector<qv::PyValue> rows, rhs;
  for (std::int64_t i = 0; i < m; ++i) {
    std::vector<qv::PyValue> row;
    for (std::int64_t j = 0; j < m; ++j)
      row.push_back(qv::PyValue::from_float(i == j ? 40.0 + i % 3 : ((i * 7 + j * 3) % 11 == 0 ? -5.0 : 0.0)));
    rows.push_back(qv::new_list(std::move(row)));
    rhs.push_back(qv::PyValue::from_float(0.01 * static_cast<double>(i % 5)));
  }
  const qv::PyValue A = qv::new_list(std::move(rows));
  const qv::PyValue b = qv::new_list(std::move(rhs));
  state.SetLabel(kLabels[state.range(0)]);
  for (auto _ : state) {
    qv::PyResult x = energy::solve_linear(A, b);
    benchmark::DoNotOptimize(x);
  }
}

BENCHMARK(BM_newton_linear_solve)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
