// One compute request of each wind capability through solve, the way the
// desktop's compute bridge runs it: input reading, the body, and the check
// wrapper's second run. The annual energy also on curves of 2 to 60 points:
// its work grows with the number of segments (two distribution values, one
// Gamma and one incomplete gamma each), not with the Weibull parameters.
#include <benchmark/benchmark.h>

#include <string>

#include "framework/lib.h"
#include "model/engine.h"
#include "worked_examples.h"

namespace {

constexpr bench::WorkedExample kWindExamples[] = {
    {"energy_wind_power", R"("rho": "1.225 kg/m^3", "D": "80 m", "v": "10 m/s", "cp": 0.4)"},
    {"energy_actuator_disc", R"("a": 0.25, "rho": "1.2 kg/m^3", "D": "10 m", "v": "8 m/s")"},
    {"energy_wind_shear_power_law", R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m")"},
    {"energy_wind_shear_log", R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m", "z0": "0.1 m")"},
    {"energy_hub_air_density", R"("p": "101300 Pa", "h_p": "0 m", "T": "15 degC", "h_T": "2 m", "hub": "100 m")"},
    {"energy_power_curve_output",
     R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": "6.5 m/s")"},
    {"energy_power_curve_density_corrected",
     R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": "7 m/s", "rho": "1.1 kg/m^3")"},
    {"energy_weibull_wind", R"("k": 2, "c": "8 m/s", "rho": "1.225 kg/m^3")"},
    {"energy_weibull_aep", R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": "7 m/s")"},
};

const auto* const registered = bench::register_solve_benchmark("BM_solve_wind_capability", kWindExamples);

// The annual energy of a curve of n points from 0 to 30 m/s, rising to
// 2000 kW at 12 m/s and flat after.
void BM_solve_weibull_aep_points(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string speeds;
  std::string powers;
  for (int point = 0; point < n; ++point) {
    const double v = 30.0 * point / (n - 1);
    const double p = v < 12.0 ? 2000.0 * (v / 12.0) * (v / 12.0) * (v / 12.0) : 2000.0;
    speeds += (point ? ", " : "") + std::to_string(v);
    powers += (point ? ", " : "") + std::to_string(p);
  }
  const std::string text = "{\"key\": \"energy_weibull_aep\", \"inputs\": {\"speeds\": [" + speeds +
                           "], \"powers\": [" + powers + "], \"k\": 2, \"c\": \"7 m/s\"}}";
  const qv::NativeModel& model = energy::native_model();
  for (auto _ : state) {
    qv::Answer answer = qv::solve_request_text(model, text);
    benchmark::DoNotOptimize(answer);
  }
  state.SetComplexityN(n);
}

BENCHMARK(BM_solve_weibull_aep_points)->Arg(2)->Arg(5)->Arg(15)->Arg(30)->Arg(60)->Complexity(benchmark::oN);

}  // namespace
