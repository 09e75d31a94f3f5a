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
  bench::solve_worked_example(state, bench::kWorkedExamples[state.range(0)]);
}

BENCHMARK(BM_solve_line_capability)
    ->DenseRange(0, bench::kLineExampleCount - 1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
