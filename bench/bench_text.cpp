// Text forms and JSON: repr of random doubles, format() with ".12g" (the
// rounding every procedure output goes through), and reading and writing a
// 1 MB JSON document of the shape the engine exchanges (objects of named
// numbers, strings and small arrays).
//   qv_bench --benchmark_filter=BM_text
// The parsed tree takes about five times the text's size. glibc hands the
// freed tree back to the kernel between iterations, so on a machine with
// slow page faults the read figure is mostly first-touch faults; to see the
// parse alone, keep the pages:
//   GLIBC_TUNABLES=glibc.malloc.trim_threshold=4294967295 qv_bench --benchmark_filter=BM_text
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/json.h"
#include "runtime/py_text.h"
#include "runtime/pyfmt.h"

namespace {

// Enough doubles that the loop does not replay a cached handful.
constexpr std::size_t kDoubleCount = 4096;
constexpr std::size_t kJsonTargetBytes = 1 << 20;

std::vector<double> random_doubles() {
  std::mt19937_64 rng(20261213);
  std::vector<double> out;
  out.reserve(kDoubleCount);
  while (out.size() < kDoubleCount) {
    std::uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) out.push_back(x);
  }
  return out;
}

std::string json_document() {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> value(-1e6, 1e6);
  std::string doc = "[";
  for (int i = 0; doc.size() < kJsonTargetBytes; ++i) {
    if (i > 0) doc += ',';
    doc += "{\"symbol\":\"p_" + std::to_string(i) + "\",\"unit\":\"kW\",\"value\":" +
           qv::format_float_short(value(rng)) + ",\"count\":" + std::to_string(i) +
           ",\"ok\":true,\"note\":null,\"series\":[";
    for (int k = 0; k < 8; ++k) {
      if (k > 0) doc += ',';
      doc += qv::format_sig(value(rng), 6);
    }
    doc += "],\"label\":\"three-phase power \\u00e9 \\\"rated\\\"\"}";
  }
  doc += ']';
  return doc;
}

void BM_text_repr_double(benchmark::State& state) {
  const std::vector<double> xs = random_doubles();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string s = qv::format_float_short(xs[i++ % kDoubleCount]);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_text_repr_double);

void BM_text_format_12g(benchmark::State& state) {
  const std::vector<double> xs = random_doubles();
  std::size_t i = 0;
  for (auto _ : state) {
    auto s = qv::py_format(qv::PyValue::from_float(xs[i++ % kDoubleCount]), ".12g");
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_text_format_12g);

void BM_text_json_read(benchmark::State& state) {
  const std::string doc = json_document();
  for (auto _ : state) {
    qv::JsonParseResult r = qv::json_parse(doc);
    if (!r.ok()) state.SkipWithError("the document does not parse");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_text_json_read)->Unit(benchmark::kMillisecond);

void BM_text_json_write(benchmark::State& state) {
  const std::string doc = json_document();
  const qv::JsonValue value = qv::json_parse(doc).value();
  for (auto _ : state) {
    std::string out = qv::json_write(value);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_text_json_write)->Unit(benchmark::kMillisecond);

}  // namespace
