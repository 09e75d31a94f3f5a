// The figure engine's entry: build_figures illustrates a solved answer with
// at most four figures, each a self-contained SVG document with a title and
// a caption, computed within one budget of samples, work and time.
//
// Sections:
//   1. The cached solve and the copy of inputs
//   2. The entry
//   3. Figure requests as JSON
//
// The engine knows no particular model: it works from the model data, the
// solve driver and the answer alone. It runs on the calling thread, one call
// at a time per thread, and shares nothing with other threads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "figures/context.h"
#include "figures/frame.h"
#include "figures/sampler.h"
#include "figures/sweep.h"
#include "model/engine.h"

namespace qv::figures {

// ---------------------------------------------------------------------------
// 1. The cached solve and the copy of inputs

// The caller's own solve of the very same request, when it has one: the
// answer and the work steps that solve used.
struct CachedSolve {
  Answer answer;
  std::uint64_t work_steps = 0;
};

// The inputs as the solve driver reads them: one pair per name, a repeated
// name in its first place with its last value.
RequestInputs inputs_as_read(const RequestInputs& inputs);

// ---------------------------------------------------------------------------
// 2. The entry

// Figures of the solved request (key, inputs, target). sample_budget: the
// most sampled solves (absent 400, 0 as 1, at most 400); time_per_solve_ms:
// the caller's measure of one solve, used only when positive and finite;
// cached: used only when its answer is SOLVED (its cost then replaces the
// measuring solve). A repeated input name counts once, with its last value,
// as in the answer. The figures depend on the clock only past its outer
// limit (kClockLimitUs). An empty list is the normal answer when nothing
// fits; no error reaches the caller.
std::vector<Figure> build_figures(const NativeModel& model, std::string_view key, const RequestInputs& inputs,
                                  const std::optional<std::string>& target,
                                  std::optional<std::uint64_t> sample_budget,
                                  std::optional<double> time_per_solve_ms, std::optional<CachedSolve> cached,
                                  FigureClock clock = steady_figure_clock());

// The capability key with every "_" turned into "-": names the figures of
// one answer.
std::string slug_prefix(std::string_view key);

// ---------------------------------------------------------------------------
// 3. Figure requests as JSON

// The compact JSON text of [request["key"], request["inputs"],
// request["target"]] (a missing member as null): the key under which the
// desktop keeps the last solved answer. Requests whose inputs differ only in
// order give different texts.
std::string figure_request_text(const JsonValue& request);

// The figure request's "budget": a JSON number written with ASCII digits
// only that fits in 64 bits (so 400.0, 4e2 and -3 give none); and its "ms":
// a positive finite number. None when absent or not of that form. The one
// reading of both, for the desktop and the command line alike.
std::optional<std::uint64_t> request_sample_budget(const JsonValue& request);
std::optional<double> request_time_per_solve(const JsonValue& request);

// One figure as the desktop reads it: {"slug", "title", "svg", "caption"}.
JsonValue figure_to_json(const Figure& figure);

}  // namespace qv::figures
