// JSON reading against its peers, in one run on the same texts:
//   - our reader into an arena document (json_read_document) and into the
//     owned JSON tree (json_parse), beside RapidJSON's own DOM
//     parse (its default flags, and with the checks ours makes: UTF-8
//     validated, numbers kept as text);
//   - a document read into runtime values (what Python's json.loads does),
//     beside bench_json.py, which times CPython's json.loads of the same text;
//   - the built-in model's load at start (its JSON data into the model's
//     records), with and without releasing the model after each load.
// Two documents: "numbers", about 1 MiB of objects of named numbers, strings
// and small arrays (the shape the engine exchanges), and "data", the
// program's own data documents (model, catalogue and family index in one
// array: long texts, indented).
//   qv_bench --benchmark_filter=BM_json
//   python3 bench/bench_json.py
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "base/json.h"
#include "base/json_document.h"
#include "framework/lib.h"
#include "framework/model_data.h"
#include "runtime/py_json.h"
#include "runtime/py_text.h"

namespace {

constexpr std::size_t kNumbersTargetBytes = 1 << 20;

// A 64-bit linear congruential generator (Knuth's MMIX constants), so that
// bench_json.py can make the same document.
struct Lcg {
  std::uint64_t state = 20261214;
  // Uniform in [0, 1) with 53 random bits.
  double uniform() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) * 0x1p-53;
  }
};

// Keep in step with numbers_document() in bench_json.py.
std::string numbers_document() {
  Lcg rng;
  std::string doc = "[";
  for (int i = 0; doc.size() < kNumbersTargetBytes; ++i) {
    if (i > 0) doc += ',';
    const double value = rng.uniform() * 2e6 - 1e6;
    doc += "{\"symbol\":\"p_" + std::to_string(i) + "\",\"unit\":\"kW\",\"value\":" + qv::format_float_short(value) +
           ",\"count\":" + std::to_string(i) + ",\"ok\":true,\"note\":null,\"series\":[";
    for (int k = 0; k < 8; ++k) {
      if (k > 0) doc += ',';
      doc += qv::format_float_short(std::floor((rng.uniform() * 2e6 - 1e6) * 1000.0) / 1000.0);
    }
    doc += "],\"label\":\"three-phase power \\u00e9 \\\"rated\\\"\"}";
  }
  doc += ']';
  return doc;
}

// Keep in step with data_document() in bench_json.py.
std::string data_document() {
  return "[" + std::string(energy::model_data_text()) + "," + std::string(energy::capability_catalogue_text()) + "," +
         std::string(energy::family_index_text()) + "]";
}

// 0 numbers, 1 data, 2 the model data alone (what the model load reads).
const std::string& document(std::int64_t which) {
  static const std::string numbers = numbers_document();
  static const std::string data = data_document();
  static const std::string model(energy::model_data_text());
  return which == 0 ? numbers : which == 1 ? data : model;
}

void label(benchmark::State& state, const std::string& doc) {
  static constexpr const char* kNames[] = {"numbers", "data", "model"};
  state.SetLabel(kNames[state.range(0)]);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc.size()));
}

void BM_json_read(benchmark::State& state) {
  const std::string& doc = document(state.range(0));
  for (auto _ : state) {
    qv::JsonParseResult r = qv::json_parse(doc);
    if (!r.ok()) state.SkipWithError("the document does not parse");
    benchmark::DoNotOptimize(r);
  }
  label(state, doc);
}
BENCHMARK(BM_json_read)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Our reader into an arena document (views into one run of blocks per
// document): the tree RapidJSON's DOM is to be compared with.
void BM_json_read_document(benchmark::State& state) {
  const std::string& doc = document(state.range(0));
  for (auto _ : state) {
    qv::Result<qv::JsonDocument, qv::JsonParseError> r = qv::json_read_document(doc);
    if (!r.ok()) state.SkipWithError("the document does not parse");
    benchmark::DoNotOptimize(r);
  }
  label(state, doc);
}
BENCHMARK(BM_json_read_document)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The checked reader alone (RapidJSON's SAX parser feeding the tree), which
// json_parse runs only when its scanner gives up: the reader as it was
// before the scanner.
void BM_json_read_checked(benchmark::State& state) {
  const std::string& doc = document(state.range(0));
  for (auto _ : state) {
    qv::JsonParseResult r = qv::json_parse_checked(doc);
    if (!r.ok()) state.SkipWithError("the document does not parse");
    benchmark::DoNotOptimize(r);
  }
  label(state, doc);
}
BENCHMARK(BM_json_read_checked)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

template <unsigned Flags>
void rapidjson_dom(benchmark::State& state) {
  const std::string& doc = document(state.range(0));
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse<Flags>(doc.data(), doc.size());
    if (d.HasParseError()) state.SkipWithError("the document does not parse");
    benchmark::DoNotOptimize(d);
  }
  label(state, doc);
}

void BM_json_read_rapidjson_dom(benchmark::State& state) { rapidjson_dom<rapidjson::kParseDefaultFlags>(state); }
BENCHMARK(BM_json_read_rapidjson_dom)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_json_read_rapidjson_dom_checked(benchmark::State& state) {
  rapidjson_dom<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag>(state);
}
BENCHMARK(BM_json_read_rapidjson_dom_checked)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Divide CPython's json.loads time (bench_json.py) by this one for the ratio.
void BM_json_loads(benchmark::State& state) {
  const std::string& doc = document(state.range(0));
  for (auto _ : state) {
    qv::Result<qv::PyValue, qv::JsonParseError> v = qv::value_from_json_text(doc);
    if (!v.ok()) state.SkipWithError("the document does not parse");
    benchmark::DoNotOptimize(v);
  }
  label(state, doc);
}
BENCHMARK(BM_json_loads)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Through the tree of the checked reader, as before value_from_json_text.
void BM_json_loads_through_tree(benchmark::State& state) {
  const std::string& doc = document(state.range(0));
  for (auto _ : state) {
    qv::PyValue v = qv::value_from_json(qv::json_parse_checked(doc).value());
    benchmark::DoNotOptimize(v);
  }
  label(state, doc);
}
BENCHMARK(BM_json_loads_through_tree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_json_model_load(benchmark::State& state) {
  const std::string_view text = energy::model_data_text();
  for (auto _ : state) {
    qv::NativeModel model = energy::load_native_model(text);
    benchmark::DoNotOptimize(model);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_json_model_load)->Unit(benchmark::kMillisecond);

// The load alone, as the program does it once: each loaded model is
// released outside the timed part.
void BM_json_model_load_alone(benchmark::State& state) {
  const std::string_view text = energy::model_data_text();
  for (auto _ : state) {
    qv::NativeModel model = energy::load_native_model(text);
    benchmark::DoNotOptimize(model);
    state.PauseTiming();
    {
      qv::NativeModel released = std::move(model);
    }
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_json_model_load_alone)->Unit(benchmark::kMillisecond);

}  // namespace
