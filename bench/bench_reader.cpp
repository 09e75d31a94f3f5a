// The capability ranking behind the search box: one typed query (the last
// word still being typed, one word misspelt) over the model's 79
// capabilities, with the reader index already built.
#include <benchmark/benchmark.h>

#include "framework/lib.h"
#include "reader/scoring.h"

namespace {

void BM_RankTypedQuery(benchmark::State& state) {
  const qv::ModelData& model = energy::native_model().data;
  qv::rank_capabilities(model, "energy", 1);  // builds the index, as the warm-up does
  for (auto _ : state) benchmark::DoNotOptimize(qv::rank_capabilities(model, "three-phase trasnformer effic", 10));
}
BENCHMARK(BM_RankTypedQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
