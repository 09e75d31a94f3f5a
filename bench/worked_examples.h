// The worked examples the solve benchmarks run, as the desktop's compute
// form sends them: the line and power capabilities first (bench_lines runs
// those), then one of each other topic. bench_solve.py lists the same rows
// in the same order.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <string>

#include "framework/lib.h"
#include "model/engine.h"

namespace bench {

struct WorkedExample {
  const char* key;
  const char* inputs;  // JSON members of the request's "inputs"
};

inline constexpr WorkedExample kWorkedExamples[] = {
    {"energy_three_phase_power", R"("VL": "400 V", "IL": "50 A", "pf": 0.8, "connection": "star")"},
    {"energy_per_unit_impedance", R"("R": "5 ohm", "X": "20 ohm", "S_base": "100 MVA", "V_base": "132 kV")"},
    {"energy_per_unit_change_of_base",
     R"("R_pu": 0, "X_pu": 0.1, "S_old": "50 MVA", "V_old": "132 kV", "S_new": "100 MVA", "V_new": "138 kV")"},
    {"energy_short_line", R"("Vr": "33 kV", "P": "10 MW", "pf": 0.8, "R": "5 ohm", "X": "20 ohm")"},
    {"energy_medium_line", R"("Vr": "132 kV", "P": "50 MW", "pf": 1, "R": "0 ohm", "X": "40 ohm", "B": "0.0005 S")"},
    {"energy_long_line", R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "0 ohm", "X": "100 ohm", "B": "0.0004 S")"},
    {"energy_line_parameters",
     R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "0.01 m", "f": "50 Hz", "gmr": "0.005 m")"},
    {"energy_geometric_mean_distance", R"("D_ab": "4 m", "D_bc": "4 m", "D_ca": "8 m")"},
    {"energy_synchronous_generator", R"("VL": "173.205 V", "IL": "10 A", "pf": 1, "Xs": "10 ohm")"},
    {"energy_transformer_max_efficiency", R"("S": "100000 VA", "P_core": "500 W", "P_cu_fl": "2000 W", "pf": 1)"},
    {"energy_wind_power", R"("rho": "1.225 kg/m^3", "D": "80 m", "v": "10 m/s")"},
    {"energy_pvwatts_dc", R"("G_eff": "800 W/m^2", "T_cell": "318.15 K", "pdc0": "5000 W", "gamma": -0.004)"},
    {"energy_fuel_cell_stack", R"("I": "192971 A", "N": 1, "V_cell": "0.7 V")"},
};

// The rows of the line and power capabilities.
inline constexpr std::size_t kLineExampleCount = 8;

inline std::string request_text(const WorkedExample& example) {
  return std::string("{\"key\": \"") + example.key + "\", \"inputs\": {" + example.inputs + "}}";
}

// One request through solve per iteration, the way the desktop's compute
// bridge runs it: input reading, the body, and the check wrapper's second
// run. The run is labelled with the example's key.
inline void solve_worked_example(benchmark::State& state, const WorkedExample& example) {
  const qv::NativeModel& model = energy::native_model();
  const std::string text = request_text(example);
  state.SetLabel(example.key);
  for (auto _ : state) {
    qv::Answer answer = qv::solve_request_text(model, text);
    benchmark::DoNotOptimize(answer);
  }
}

// Registers the benchmark `name`: solve_worked_example once per row of
// `rows` (which must outlive the run), five repetitions of each, only their
// aggregates reported.
inline benchmark::internal::Benchmark* register_solve_benchmark(const char* name, std::span<const WorkedExample> rows) {
  benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, [rows](benchmark::State& state) {
    solve_worked_example(state, rows[static_cast<std::size_t>(state.range(0))]);
  });
  return b->DenseRange(0, static_cast<int>(rows.size()) - 1)->Repetitions(5)->ReportAggregatesOnly(true);
}

}  // namespace bench
