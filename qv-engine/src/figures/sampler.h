// Budgeted sampling: every solve a figure makes goes through sample_solve,
// which keeps one budget for the whole figure call: a cap on the number of
// sampled solves and a work budget counted in the runtime's work steps (the
// reading of the inputs charged by their size), so that the same inputs
// draw the same figures on any machine. The clock is only an outer limit
// that an unloaded machine never meets. Each solve runs under its own work
// limit, so one runaway sample is cut off instead of using up the rest. The
// budget is asked in one place: sample_allowance.
//
// Sections:
//   1. The clock
//   2. FigureSampler and its derived limits
//   3. The sample allowance
//   4. Sampled solves
//   5. The outputs of an answer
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
// 2. FigureSampler and its derived limits

// Limits of one figure call.
inline constexpr std::uint64_t kMaxSamples = 400;             // sampled solves, the most a request may ask for
// All sampled solves of one call together: about a quarter of a second of
// the runtime's work at its usual 30 or so steps a microsecond, however
// costly one solve is.
inline constexpr std::uint64_t kMaxFigureWork = 8'000'000;
// An outer limit only: the work budget ends an unloaded machine's call in
// well under half of it, so the clock never decides what is drawn there.
inline constexpr std::uint64_t kClockLimitUs = 2'000'000;
// Reading a request's inputs (parsing, converting, coercing) is work the
// runtime's counter does not see; each solve is charged this many steps per
// byte of input, about what that reading costs.
inline constexpr std::uint64_t kStepsPerInputByte = 1;
inline constexpr std::uint64_t kMinSolveCost = 2000;          // a trivially cheap solve still leaves room
inline constexpr std::uint64_t kCostForFullCap = 20'000;      // a costly solve with a known time uses the full cap
inline constexpr double kWorkMilliseconds = 450.0;            // the work budget is this many ms of solves
// The sample cap of a request: absent 400, 0 as 1, at most 400.
std::uint64_t sample_cap(std::optional<std::uint64_t> sample_budget);
// The steps charged to each solve for reading these inputs: their names and
// values (a JSON value as written) at kStepsPerInputByte a byte.
std::uint64_t input_reading_charge(const RequestInputs& inputs);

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
  std::uint64_t input_charge = 0;   // steps charged to every solve for reading its inputs
  bool cut_off = false;             // whether the last solve ran out of its work limit
  FigureClock clock;

  // Takes the cost of a solve measured elsewhere (the caller's cached
  // answer): its steps and the input charge, at least kMinSolveCost;
  // nothing is charged.
  void record_cached_cost(std::uint64_t steps);
  // kMaxSamples when a time per solve is known and the measured cost is at
  // least kCostForFullCap; the cap otherwise.
  std::uint64_t count_limit() const;
  // Defined once the cost is measured: min(450 / t, 400) x cost with a time
  // per solve t, else cost x cap x 3 / 2 (saturating); never above
  // kMaxFigureWork.
  std::optional<std::uint64_t> work_budget() const;
  // Microseconds since start.
  std::uint64_t elapsed_us() const;
};

// ---------------------------------------------------------------------------
// 3. The sample allowance

// How many further sampled solves fit the budget now: the least of the
// samples left under the count limit and, once the cost is measured, the
// work left over the cost of a solve (the mean of the limited solves when
// there are any); 0 once the clock's outer limit has passed. Counts only
// solves and work, so the same inputs get the same allowance on any
// machine. Reads the sampler and its clock only.
std::uint64_t sample_allowance(const FigureSampler& sampler);

// Whether sample_solve would refuse now: no sample is allowed.
bool sampler_spent(const FigureSampler& sampler);

// ---------------------------------------------------------------------------
// 4. Sampled solves

// Solves the sampler's capability at the inputs, within the budget: nothing
// runs when no sample is allowed. The first solve runs without a work limit
// and measures the cost; later ones run under a per-solve limit of
// max(1.5 x cost, work budget / 8), at most what remains. Every solve is
// charged its steps and the input charge. Returns the answer only when it
// is SOLVED; afterwards `cut_off` tells whether a missing answer was cut off
// by the work limit (its work is charged in full).
std::optional<Answer> sample_solve(FigureSampler& sampler, const RequestInputs& inputs);

// ---------------------------------------------------------------------------
// 5. The outputs of an answer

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
