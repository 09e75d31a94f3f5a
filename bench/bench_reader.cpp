// The question reader: the capability ranking behind the search box (one
// typed query, the last word still being typed, one word misspelt, over the
// model's 79 capabilities), one documented question read and answered
// through the question entry (and one whose edge list is written over
// several words), one question in running text read against
// the best-scoring capabilities and solved, and the longest question the
// reader takes (just under 400 tokens of running text), with the reader
// index already built.
#include <benchmark/benchmark.h>

#include "framework/lib.h"
#include "reader/ask.h"
#include "reader/scoring.h"
#include "reader/words.h"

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

// A documented question whose edge list is read over several words.
void BM_AnswerDocumentedEdgeList(benchmark::State& state) {
  const qv::NativeModel& model = energy::native_model();
  constexpr std::string_view kQuestion = "DC power flow: lines = 1-2 0.1; 1-3 0.37; 2-3 0.25, P = [0.5, -1.2]";
  qv::answer_question(model, kQuestion);
  for (auto _ : state) benchmark::DoNotOptimize(qv::answer_question(model, kQuestion));
}
BENCHMARK(BM_AnswerDocumentedEdgeList)->Unit(benchmark::kMicrosecond);

void BM_AnswerRunningTextQuestion(benchmark::State& state) {
  const qv::NativeModel& model = energy::native_model();
  constexpr std::string_view kQuestion =
      "A star-connected 3-phase load draws 20 A at 400 V with a power factor of 0.85. What is the real power?";
  qv::answer_question(model, kQuestion);
  for (auto _ : state) benchmark::DoNotOptimize(qv::answer_question(model, kQuestion));
}
BENCHMARK(BM_AnswerRunningTextQuestion)->Unit(benchmark::kMicrosecond);

// Sentences of stated values repeated until the next would reach the token
// limit: every number is read against every candidate's inputs.
void BM_AnswerLongestQuestion(benchmark::State& state) {
  const qv::NativeModel& model = energy::native_model();
  constexpr std::string_view kSentence =
      "A star-connected 3-phase load draws 20 A at 400 V with a power factor of 0.85 on a 50 Hz supply. ";
  std::string question;
  while (qv::tokenize(question + std::string(kSentence) + "What is the real power?").size() <
         qv::kMaxQuestionTokens)
    question += kSentence;
  question += "What is the real power?";
  qv::answer_question(model, question);
  for (auto _ : state) benchmark::DoNotOptimize(qv::answer_question(model, question));
}
BENCHMARK(BM_AnswerLongestQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace
