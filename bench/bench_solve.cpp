// The whole road of a compute request against the procedure body alone, for
// thirteen capabilities' worked examples (worked_examples.h). BM_solve_request runs the request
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
#include "framework/dispatch.h"
#include "model/engine.h"
#include "worked_examples.h"

namespace {

using bench::kWorkedExamples;
using bench::request_text;
using bench::WorkedExample;

// The coerced inputs the engine hands the hook, caught by a hook that
// declines after keeping them.
thread_local std::optional<qv::CoercedInputs> caught_inputs;

void catch_inputs(qv::NativeResult& result, std::string_view, const qv::CoercedInputs& inputs) {
  caught_inputs = inputs;
  result = qv::NativeDeclined{};
}

energy::Arguments body_arguments(const WorkedExample& example, const energy::ProcedureEntry& entry) {
  qv::NativeModel catching{energy::native_model().data, &catch_inputs};
  (void)qv::solve_request_text(catching, request_text(example));
  return energy::procedure_arguments(entry, caught_inputs.value()).value();
}

void BM_solve_request(benchmark::State& state) {
  bench::solve_worked_example(state, kWorkedExamples[state.range(0)]);
}

void BM_solve_body(benchmark::State& state) {
  const WorkedExample& example = kWorkedExamples[state.range(0)];
  const energy::ProcedureEntry& entry = *energy::find_procedure(example.key);
  const energy::Arguments arguments = body_arguments(example, entry);
  state.SetLabel(example.key);
  for (auto _ : state) {
    energy::Arguments args = arguments;
    qv::PyResult outputs = entry.body.call(args);
    benchmark::DoNotOptimize(outputs);
  }
}

BENCHMARK(BM_solve_request)->DenseRange(0, std::size(kWorkedExamples) - 1);
BENCHMARK(BM_solve_body)->DenseRange(0, std::size(kWorkedExamples) - 1);

}  // namespace
