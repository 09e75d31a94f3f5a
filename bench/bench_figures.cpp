// The figures of the worked example of each capability with a body, on the
// real clock, the way the desktop's compute worker asks for them: the
// answer's own solve is the cached one. Counters: figures made and the
// points of their line plots (the "solutions" of the captions).
#include <benchmark/benchmark.h>

#include <regex>
#include <string>
#include <vector>

#include "figures/figures.h"
#include "framework/lib.h"
#include "framework/dispatch.h"
#include "model/engine.h"
#include "runtime/py_ops.h"

namespace {

// The inputs of a structured example solve('key', a='3 V', b=2, v=[1, 2]):
// a value in quotes is a text, any other value a JSON number or list.
qv::JsonValue example_inputs(std::string_view example) {
  qv::JsonValue inputs = qv::JsonValue::object();
  const std::size_t open = example.find('(');
  const std::size_t close = example.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return inputs;
  const std::string_view body = example.substr(open + 1, close - open - 1);
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  bool quoted = false;
  for (char c : body) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && (c == '[' || c == '(')) ++depth;
    if (!quoted && (c == ']' || c == ')')) --depth;
    if (!quoted && depth == 0 && c == ',') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::size_t equals = parts[i].find('=');
    if (equals == std::string::npos) continue;
    std::string name = parts[i].substr(0, equals);
    std::string value = parts[i].substr(equals + 1);
    auto trim = [](std::string& s) {
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
    };
    trim(name);
    trim(value);
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
      inputs.set(name, qv::JsonValue::string(value.substr(1, value.size() - 2)));
    } else if (auto parsed = qv::json_parse(value); parsed.ok()) {
      inputs.set(name, parsed.value());
    } else {
      inputs.set(name, qv::JsonValue::string(value));
    }
  }
  return inputs;
}

// The model's capabilities; rows beyond those with a body are skipped.
constexpr int kMaxCapabilities = 79;

std::vector<const qv::ProcedureRecord*> bodies() {
  std::vector<const qv::ProcedureRecord*> records;
  for (const energy::ProcedureEntry& entry : energy::procedure_table())
    if (entry.body)
      if (const qv::ProcedureRecord* record = qv::find_record(energy::native_model().data.procedures, entry.key))
        records.push_back(record);
  return records;
}

void BM_figures_of_worked_example(benchmark::State& state) {
  const std::vector<const qv::ProcedureRecord*> records = bodies();
  if (static_cast<std::size_t>(state.range(0)) >= records.size()) {
    state.SkipWithError("no such capability with a body");
    return;
  }
  const qv::ProcedureRecord* record = records[static_cast<std::size_t>(state.range(0))];
  const qv::NativeModel& model = energy::native_model();
  qv::JsonValue request = qv::JsonValue::object();
  request.set("key", qv::JsonValue::string(record->key));
  request.set("inputs", example_inputs(record->structured_example));
  const qv::RequestInputs inputs = qv::request_inputs(request);
  state.SetLabel(record->key);
  double figures = 0;
  double points = 0;
  const std::regex solutions("\\((\\d+) solutions\\)");
  for (auto _ : state) {
    const std::uint64_t before = qv::work_counter();
    qv::Answer answer = qv::solve(model, record->key, inputs, std::nullopt);
    const std::uint64_t steps = qv::work_counter() - before;
    if (answer.outcome != qv::kSolved) {
      state.SkipWithError("the worked example does not solve");
      break;
    }
    const auto list = qv::figures::build_figures(model, record->key, inputs, std::nullopt, std::nullopt, std::nullopt,
                                                 qv::figures::CachedSolve{std::move(answer), steps});
    figures = static_cast<double>(list.size());
    points = 0;
    for (const auto& figure : list)
      for (auto it = std::sregex_iterator(figure.caption.begin(), figure.caption.end(), solutions);
           it != std::sregex_iterator(); ++it)
        points += std::stod((*it)[1]);
    benchmark::DoNotOptimize(list);
  }
  state.counters["figures"] = figures;
  state.counters["points"] = points;
}
BENCHMARK(BM_figures_of_worked_example)
    ->DenseRange(0, kMaxCapabilities - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
