// The question reader: the capability ranking behind the search box (one
// typed query, the last word still being typed, one word misspelt, over the
// model's 79 capabilities) and one documented question read and answered
// through the question entry, with the reader index already built.
#include <benchmark/benchmark.h>

#include "framework/lib.h"
#include "reader/ask.h"
#include "reader/scoring.h"

namespace {

void BM_RankTypedQuery(benchmark::State& state) {
  const qv::ModelData& model = energy::native_model().data;
  qv::rank_capabilities(model, "energy", 1);  // builds the index, as the warm-up does
  for (auto _ : state) benchmark::DoNotOptimize(qv::rank_capabilities(model, "three-phase trasnformer effic", 10));
}
BENCHMARK(BM_RankTypedQuery)->Unit(benchmark::kMicrosecond);

void BM_AnswerDocumentedQuestion(benchmark::State& state) {
  const qv::NativeModel& model = energy::native_model();
  constexpr std::string_view kQuestion = "Geometric mean distance: D_ab = 4 m, D_bc = 4 m, D_ca = 8 m";
  qv::answer_question(model, kQuestion);
  for (auto _ : state) benchmark::DoNotOptimize(qv::answer_question(model, kQuestion));
}
BENCHMARK(BM_AnswerDocumentedQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace
