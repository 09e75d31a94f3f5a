// The re module over a 1 MB text: searches that run to the end, the
// successive matches of findall, and a scan that searches again from the end
// of each match (the subject's UTF-8 check is paid once).
//
// The same text and patterns in CPython 3.11's re on the development machine
// (timeit, best of 5), beside this runtime (PCRE2 10.42 with its JIT), both
// measured while the machine was lightly loaded:
//   search  "Needle=(\d+)"               CPython 0.46 ms   here 0.06 ms
//   search  "[A-Z]\w+=(\d+)"             CPython 5.2 ms    here 0.56 ms
//   findall "\d+" (36159 hits)           CPython 35 ms     here 5.4 ms
//   search loop from m.end(), "\d+"      CPython 30 ms     here 6.7 ms
// With the interpreter instead of the JIT the findall took 54 ms here, and
// 24 ms with the JIT while every match still allocated its own span vector.
// Under heavy load the findall suffers most (its result vectors are
// returned to the system and faulted in again on every run): 41 ms against
// CPython's 67 ms at a load average of 80.
#include <benchmark/benchmark.h>

#include <string>

#include "modules/re/pyre.h"

namespace {

using namespace qv;

// About 1 MB of mixed ASCII and two-byte text with digits every line, and
// one needle at the very end.
const PyValue& subject_1mb() {
  static const PyValue text = [] {
    std::string s;
    const std::string line = "the quick brown fox jumps over 12 lazy dogs; é à ü 345\n";
    while (s.size() < (1u << 20)) s += line;
    s += "Needle=42";
    return new_str(std::move(s));
  }();
  return text;
}

void run(benchmark::State& state, const char* pattern, const char* method) {
  const PyValue& subject = subject_1mb();
  PyValue compiled = *re_compile(pattern, 0);
  for (auto _ : state) {
    PyResult r = pattern_call(pattern_of(compiled), method, std::span<const PyValue>(&subject, 1));
    if (!r.ok()) state.SkipWithError(r.error().message().c_str());
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(subject.str_length_bytes()));
}

void BM_ReSearchLiteralPrefix(benchmark::State& state) { run(state, R"(Needle=(\d+))", "search"); }
void BM_ReSearchClass(benchmark::State& state) { run(state, R"([A-Z]\w+=(\d+))", "search"); }
void BM_ReFindallDigits(benchmark::State& state) { run(state, R"(\d+)", "findall"); }

// A procedure's scan: search from the end of the previous match, by
// character position, to the end of the text.
void BM_ReSearchLoop(benchmark::State& state) {
  const PyValue& subject = subject_1mb();
  PyValue compiled = *re_compile(R"(\d+)", 0);
  const RePattern& pattern = pattern_of(compiled);
  std::int64_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    PyValue args[2] = {subject, PyValue::from_int(0)};
    while (true) {
      PyResult m = pattern_call(pattern, "search", args);
      if (!m.ok()) {
        state.SkipWithError(m.error().message().c_str());
        break;
      }
      if (m->is_none()) break;
      ++hits;
      args[1] = *match_call(match_of(*m), "end", {});
    }
  }
  state.counters["hits"] = static_cast<double>(hits);
}

BENCHMARK(BM_ReSearchLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReSearchLiteralPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReSearchClass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReFindallDigits)->Unit(benchmark::kMillisecond);

}  // namespace
