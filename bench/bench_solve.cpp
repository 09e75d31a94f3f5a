// The whole road of a compute request against the procedure body alone, for
// twelve capabilities' worked examples. BM_solve_request runs the request
// text through solve (reading, units, the body, the check wrapper's second
// run, the answer); BM_solve_body calls the body once on ready arguments.
// bench_solve.py beside this file times the same formulas in CPython; divide
// its ns per call by ours for the ratio:
//   python3 bench/bench_solve.py
//   qv_bench --benchmark_filter=BM_solve_ --benchmark_repetitions=5
// The machine is shared: compare CPU times, medians of repetitions.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/lib.h"
#include "framework/procedures.h"
#include "model/engine.h"

namespace {

struct WorkedExample {
  const char* key;
  const char* inputs;  // JSON members, as the desktop's compute form sends them
};

// The same rows, in the same order, as CASES in bench_solve.py.
constexpr WorkedExample kExamples[] = {
    {"energy_three_phase_power", R"("VL": "400 V", "IL": "50 A", "pf": 0.8, "connection": "star")"},
    {"energy_per_unit_impedance", R"("R": "5 ohm", "X": "20 ohm", "S_base": "100 MVA", "V_base": "132 kV")"},
    {"energy_per_unit_change_of_base",
     R"("R_pu": 0, "X_pu": 0.1, "S_old": "50 MVA", "V_old": "132 kV", "S_new": "100 MVA", "V_new": "138 kV")"},
    {"energy_short_line", R"("Vr": "33 kV", "P": "10 MW", "pf": 0.8, "R": "5 ohm", "X": "20 ohm")"},
    {"energy_medium_line", R"("Vr": "132 kV", "P": "50 MW", "pf": 1, "R": "0 ohm", "X": "40 ohm", "B": "0.0005 S")"},
    {"energy_geometric_mean_distance", R"("D_ab": "4 m", "D_bc": "4 m", "D_ca": "8 m")"},
    {"energy_line_parameters",
     R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "0.01 m", "f": "50 Hz", "gmr": "0.005 m")"},
    {"energy_synchronous_generator", R"("VL": "173.205 V", "IL": "10 A", "pf": 1, "Xs": "10 ohm")"},
    {"energy_transformer_max_efficiency", R"("S": "100000 VA", "P_core": "500 W", "P_cu_fl": "2000 W", "pf": 1)"},
    {"energy_wind_power", R"("rho": "1.225 kg/m^3", "D": "80 m", "v": "10 m/s")"},
    {"energy_pvwatts_dc", R"("G_eff": "800 W/m^2", "T_cell": "318.15 K", "pdc0": "5000 W", "gamma": -0.004)"},
    {"energy_fuel_cell_stack", R"("I": "192971 A", "N": 1, "V_cell": "0.7 V")"},
};

std::string request_text(const WorkedExample& example) {
  return std::string("{\"key\": \"") + example.key + "\", \"inputs\": {" + example.inputs + "}}";
}

// The coerced inputs the engine hands the hook, caught by a hook that
// declines after keeping them.
thread_local std::optional<qv::CoercedInputs> caught_inputs;

void catch_inputs(qv::NativeResult& result, std::string_view, const qv::CoercedInputs& inputs) {
  caught_inputs = inputs;
  result = qv::NativeDeclined{};
}

std::vector<qv::PyValue> body_arguments(const WorkedExample& example, const energy::ProcedureEntry& entry) {
  qv::NativeModel catching{energy::native_model().data, &catch_inputs};
  (void)qv::solve_request_text(catching, request_text(example));
  return energy::procedure_arguments(entry, caught_inputs.value()).value();
}

void BM_solve_request(benchmark::State& state) {
  const WorkedExample& example = kExamples[state.range(0)];
  const qv::NativeModel& model = energy::native_model();
  const std::string text = request_text(example);
  state.SetLabel(example.key);
  for (auto _ : state) {
    qv::Answer answer = qv::solve_request_text(model, text);
    benchmark::DoNotOptimize(answer);
  }
}

void BM_solve_body(benchmark::State& state) {
  const WorkedExample& example = kExamples[state.range(0)];
  const energy::ProcedureEntry& entry = *energy::find_procedure(example.key);
  const std::vector<qv::PyValue> arguments = body_arguments(example, entry);
  state.SetLabel(example.key);
  for (auto _ : state) {
    std::vector<qv::PyValue> args = arguments;
    qv::PyResult outputs = entry.body.call(std::move(args));
    benchmark::DoNotOptimize(outputs);
  }
}

BENCHMARK(BM_solve_request)->DenseRange(0, std::size(kExamples) - 1);
BENCHMARK(BM_solve_body)->DenseRange(0, std::size(kExamples) - 1);

}  // namespace
