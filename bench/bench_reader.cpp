// The question reader: the capability ranking behind the search box (one
// typed query, the last word still being typed, one word misspelt, over the
// model's 79 capabilities), one documented question read and answered
// through the question entry (and one whose edge list is written over
// several words), one question in running text read against
// the best-scoring capabilities and solved, and the longest question the
// reader takes (just under 400 tokens of running text), with the reader
// index already built; and a whole set of questions in running text, for
// the median and the longest answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/json.h"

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


// Every question of a set written in running text, as engineers type them,
// each answered once per round: the counters give the median and the longest
// answer over the set in the last round (the reader's goals, over the
// questions in running text the reader is judged on: a median under 0.5 ms
// and the longest under 3 ms). The set is the model's held-out reader
// questions, or the file named by QV_BENCH_QUESTIONS (a JSON list of records
// with a "q" member).
std::vector<std::string> question_set() {
  const char* path = std::getenv("QV_BENCH_QUESTIONS");
  std::ifstream in(path && *path ? path : QV_READER_QUESTIONS_PATH);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> questions;
  qv::JsonParseResult doc = qv::json_parse(text);
  if (!doc || !doc->is_array()) return questions;
  for (const qv::JsonValue& record : doc->items())
    if (const qv::JsonValue* q = record.find("q"); q && q->is_string()) questions.push_back(q->text());
  return questions;
}

void BM_AnswerQuestionSet(benchmark::State& state) {
  const qv::NativeModel& model = energy::native_model();
  const std::vector<std::string> questions = question_set();
  if (questions.empty()) {
    state.SkipWithError("no questions to read");
    return;
  }
  for (const std::string& q : questions) qv::answer_question(model, q);  // builds the index
  std::vector<double> times_ms;
  for (auto _ : state) {
    times_ms.clear();
    for (const std::string& q : questions) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(qv::answer_question(model, q));
      times_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(times_ms.begin(), times_ms.end());
  state.counters["questions"] = static_cast<double>(times_ms.size());
  state.counters["median_ms"] = times_ms[times_ms.size() / 2];
  state.counters["longest_ms"] = times_ms.back();
}
BENCHMARK(BM_AnswerQuestionSet)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
