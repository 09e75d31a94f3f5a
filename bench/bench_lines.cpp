// One compute request of each line and power capability through solve, the
// way the desktop's compute bridge runs it: input reading, the body, and the
// check wrapper's second run. The long line's constants are built at 103 bits.
#include <benchmark/benchmark.h>

#include <string>

#include "model/engine.h"
#include "framework/lib.h"
#include "worked_examples.h"

namespace {

void BM_solve_line_capability(benchmark::State& state) {
  const bench::WorkedExample& example = bench::kWorkedExamples[state.range(0)];
  const qv::NativeModel& model = energy::native_model();
  const std::string text = bench::request_text(example);
  state.SetLabel(example.key);
  for (auto _ : state) {
    qv::Answer answer = qv::solve_request_text(model, text);
    benchmark::DoNotOptimize(answer);
  }
}

BENCHMARK(BM_solve_line_capability)
    ->DenseRange(0, bench::kLineExampleCount - 1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
