// One compute request of each line and power capability through solve, the
// way the desktop's compute bridge runs it: input reading, the body, and the
// check wrapper's second run. The long line's constants are built at 103 bits.
#include <benchmark/benchmark.h>

#include <string>

#include "model/engine.h"
#include "framework/lib.h"

namespace {

struct Request {
  const char* key;
  const char* inputs;
};

constexpr Request kWorkedExamples[] = {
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
};

void BM_solve_line_capability(benchmark::State& state) {
  const Request& request = kWorkedExamples[state.range(0)];
  const qv::NativeModel& model = energy::native_model();
  const std::string text = std::string("{\"key\": \"") + request.key + "\", \"inputs\": {" + request.inputs + "}}";
  state.SetLabel(request.key);
  for (auto _ : state) {
    qv::Answer answer = qv::solve_request_text(model, text);
    benchmark::DoNotOptimize(answer);
  }
}

BENCHMARK(BM_solve_line_capability)
    ->DenseRange(0, std::size(kWorkedExamples) - 1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
