// Budgeted sampling: every solve a figure makes goes through sample_solve,
// which keeps one budget for the whole figure call: a cap on the number of
// sampled solves, a work budget counted in the runtime's work steps, and a
// wall-clock budget from the start of the call. Each solve runs under its own
// work limit, so one runaway sample is cut off instead of using up the rest.
//
// Sections:
//   1. The clock
//   2. FigureSampler and its derived limits
//   3. Sampled solves
//   4. The outputs of an answer
//
// One sampler serves one build_figures call on one thread: the work
// counter, limit and exceeded flag it sets are the calling thread's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "model/answer.h"
#include "model/engine.h"

namespace qv::figures {

// ---------------------------------------------------------------------------
// 1. The clock

// A monotonic clock read in whole microseconds from an arbitrary origin.
// Injectable so that tests run on a fake clock and give the same texts on
// any machine.
using FigureClock = std::function<std::uint64_t()>;
// The process's monotonic clock.
FigureClock steady_figure_clock();

// ---------------------------------------------------------------------------
// 2. The sampler

// Limits of one figure call.
inline constexpr std::uint64_t kMaxSamples = 400;             // sampled solves, the most a request may ask for
inline constexpr std::uint64_t kTimeBudgetUs = 250'000;       // the figures never keep the user longer
inline constexpr std::uint64_t kMinSolveCost = 2000;          // a trivially cheap solve still leaves room
inline constexpr std::uint64_t kCostForFullCap = 20'000;      // a costly solve with a known time uses the full cap
inline constexpr double kWorkMilliseconds = 450.0;            // the work budget is this many ms of solves
// The sample cap of a request: absent 400, 0 as 1, at most 400.
std::uint64_t sample_cap(std::optional<std::uint64_t> sample_budget);

// The budget state of one call. Counters saturate instead of wrapping.
struct FigureSampler {
  FigureSampler(const NativeModel& model, std::string key, std::optional<std::string> target, std::uint64_t cap,
                std::optional<double> time_per_solve_ms, FigureClock clock);

  std::optional<double> time_per_solve_ms;  // the caller's measure of one solve
  std::optional<std::uint64_t> cost;        // work steps of one solve, once measured; at least kMinSolveCost
  std::uint64_t start = 0;                  // clock reading when the call began
  const NativeModel* model;
  std::string key;
  std::optional<std::string> target;
  std::uint64_t started = 0;        // sampled solves started, the measuring one included
  std::uint64_t cap = kMaxSamples;  // 1..kMaxSamples
  std::uint64_t limited_work = 0;   // steps of the solves run under a work limit
  std::uint64_t limited_count = 0;  // and their number
  std::uint64_t spent = 0;          // steps charged against the work budget
  bool cut_off = false;             // whether the last solve ran out of its work limit
  FigureClock clock;

  // Takes the cost of a solve measured elsewhere (the caller's cached
  // answer): at least kMinSolveCost; nothing is charged.
  void record_cached_cost(std::uint64_t steps);
  // kMaxSamples when a time per solve is known and the measured cost is at
  // least kCostForFullCap; the cap otherwise.
  std::uint64_t count_limit() const;
  // Defined once the cost is measured: min(450 / t, 400) x cost with a time
  // per solve t, else cost x cap x 3 / 2 (saturating).
  std::optional<std::uint64_t> work_budget() const;
  // Microseconds since start.
  std::uint64_t elapsed_us() const;
};

// ---------------------------------------------------------------------------
// 3. Sampled solves

// Solves the sampler's capability at the inputs, within the budget: nothing
// runs when a limit is already reached. The first solve runs without a work
// limit and measures the cost; later ones run under a per-solve limit of
// max(1.5 x cost, work budget / 8), at most what remains. Returns the answer
// only when it is SOLVED; afterwards `cut_off` tells whether a missing
// answer was cut off by the work limit (its work is charged in full).
std::optional<Answer> sample_solve(FigureSampler& sampler, const RequestInputs& inputs);

// Whether sample_solve would refuse now (count, work or time spent).
bool sampler_spent(const FigureSampler& sampler);

// ---------------------------------------------------------------------------
// 4. The outputs of an answer

// One output of an answer as the figures see it.
struct OutputEntry {
  std::string symbol;
  std::string unit;
  std::string meaning;
  JsonValue value;
};

// For a procedure key: every named value of the answer in its order, with
// the meaning of the output declaration of that symbol (empty when none).
// Otherwise (a relation, or nothing): the answer's value under solved_for as
// a single entry (JSON null when not finite), or nothing when it has no
// value.
std::vector<OutputEntry> answer_outputs(const ModelData& model, std::string_view key, const Answer& answer);

}  // namespace qv::figures
