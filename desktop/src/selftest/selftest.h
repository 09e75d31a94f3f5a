// The self-test: the whole desktop road without a window. For every
// capability of every model the program carries it builds the form with the
// worked example, computes it and draws its figures as the capability screen
// would; it reads each worked question with the question reader and
// typesets every equation and condition of the catalogue; it prints a
// plain-text report and says PASS or FAIL.
//
// Sections:
//   1. What one model's capability checks give (ModelResult)
//   2. The checks of one capability and one model
//   3. The worker threads
//   4. The question and math counters
//   5. The run and its report
//
// Runs on the calling thread (the process's main thread), which starts and
// joins its own workers; nothing is left running when it returns.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog.h"
#include "data/family_index.h"
#include "math/layout.h"

namespace desktop {

// Most worker threads, whatever the processor count; the count used when the
// system reports none.
inline constexpr unsigned kSelftestMaxThreads = 8;
inline constexpr unsigned kSelftestThreadsUnknown = 2;
// Each worker reserves the stack a compute worker of the window has: the
// procedures and the figure engine recurse deeply on large inputs.
inline constexpr std::size_t kSelftestStackBytes = std::size_t{64} << 20;
// Report lines printed at most per list; the SUMMARY counts are complete.
inline constexpr std::size_t kMaxNotAnsweredLines = 40;
inline constexpr std::size_t kMaxFigureNotDrawnLines = 40;
inline constexpr std::size_t kMaxMathFailureLines = 20;
// Sizes the capability screen typesets equations and conditions at.
inline constexpr float kSelftestEquationSize = 21.0f;
inline constexpr float kSelftestConditionSize = 15.5f;

// ---------------------------------------------------------------------------
// 1. One model's result

struct ModelResult {
  std::size_t model_index = 0;  // position in the model list
  std::vector<std::string> not_answered;
  std::vector<std::string> crashed;  // labels of checks that stopped on a fault
  std::vector<std::string> figure_not_drawn;
  double slowest_ms = 0;
  std::string slowest_label;
  std::size_t capabilities = 0;  // tried
  std::size_t solved = 0;
  std::size_t figures = 0;
  std::size_t capabilities_with_figures = 0;
  std::size_t explained = 0;
  double time_ms = 0;
};

// ---------------------------------------------------------------------------
// 2. The checks

// What the road gave for one capability.
struct CapabilityRun {
  bool has_form = false;
  bool solved = false;
  bool explained = false;  // solved with an explanation
  std::string outcome;
  std::string message;
  std::vector<std::string> figure_slugs;  // of a solved result, in order
  std::vector<bool> figure_drawn;         // beside figure_slugs
};

// Runs the road for one capability key. May throw; the caller's guard
// records a thrown fault as a crash.
using CapabilityCheck = std::function<CapabilityRun(std::string_view key)>;

// One entry of the model list: its id, its family index row (null when the
// index has none) and how its capabilities are checked.
struct SelftestModel {
  std::string id;
  const IndexModel* row = nullptr;
  CapabilityCheck check;
};

// The window's road for one capability of the model at `position` of the
// program's model records: the form with its worked example, the
// computation, and for a solved result its figures in the light theme at
// render scale 1.0.
CapabilityRun check_capability(std::size_t position, std::string_view key);

// The program's models: every model record with its index row and the check
// above.
std::vector<SelftestModel> program_models();

// Checks every capability of the model's index row, topic by topic, each
// inside a guard that records an exception as a crash (and, when verbose,
// reports it on standard error).
ModelResult check_model(std::size_t model_index, const SelftestModel& model, bool verbose);

// ---------------------------------------------------------------------------
// 3. The workers

// What the workers share: the model list, the next-model counter, the
// verbose flag, the results (under the lock) and the first fault that
// escaped a worker outside its per-capability guards.
struct SelftestWork {
  explicit SelftestWork(const std::vector<SelftestModel>& list) : models(list) {}
  const std::vector<SelftestModel>& models;
  bool verbose = false;
  std::atomic<std::size_t> next_model{0};
  std::mutex lock;
  std::vector<ModelResult> results;
  std::optional<std::string> escaped_fault;
};

// The body of one self-test thread: takes models from the counter until
// none is left, printing "start <id>" on standard error when verbose.
void selftest_capability_worker(SelftestWork& work);

// min(processors, kSelftestMaxThreads), or kSelftestThreadsUnknown for a
// reported count of 0.
unsigned selftest_thread_count(unsigned reported_processors);

// Runs `count` joined threads of `body`, each with a kSelftestStackBytes
// stack. False when a thread could not be started (those started are still
// joined).
bool run_scoped_threads(unsigned count, const std::function<void()>& body);

// ---------------------------------------------------------------------------
// 4. The question and math counters

// Where a capability's worked question was read: as the capability itself
// (and then whether it was solved), or with it among the reading's first six
// alternatives.
struct AskPlacement {
  bool own = false;
  bool in_top6 = false;
  bool solved = false;
};
using AskPlacer = std::function<AskPlacement(std::string_view question, std::string_view key)>;

struct AskCounts {
  std::size_t example_questions = 0;
  std::size_t read_as_own = 0;
  std::size_t solved_as_own = 0;
  std::size_t own_in_top6 = 0;
};

struct MathCounts {
  std::size_t formulas = 0;
  std::size_t typeset = 0;
  std::size_t conditions = 0;
  std::size_t conditions_typeset = 0;
  std::vector<std::string> failures;
};

// The question reader's placement of the model's own capability.
AskPlacement place_worked_question(std::string_view question, std::string_view key);

// Asks every non-empty worked question of the catalogue.
AskCounts count_ask(const Catalog& catalog, const AskPlacer& place);

// Typesets every equation tree at kSelftestEquationSize and every condition
// tree at kSelftestConditionSize; failures read "<model>/<key>: <message>"
// and "<model>/<key> (condition): <message>".
MathCounts count_math(const Catalog& catalog, std::string_view model_id, const math::TextMeasurer& fonts);

// count_math in a GUI context of its own with the program's fonts, inside
// one frame with empty input.
MathCounts count_math_with_program_fonts(const Catalog& catalog, std::string_view model_id);

// ---------------------------------------------------------------------------
// 5. The run

// Everything a run reads, so that tests can hand it fixtures.
struct SelftestSetup {
  std::string title;  // window_title
  std::vector<SelftestModel> models;
  unsigned threads = kSelftestThreadsUnknown;
  bool verbose = false;
  // The catalogue and model id of the ASK and MATH counts; no counts
  // without a catalogue.
  const Catalog* catalog = nullptr;
  std::string catalog_model_id;
  AskPlacer ask;
  std::function<MathCounts(const Catalog&, std::string_view)> math;
};

// Runs the checks and writes the report to `out`; returns 0 for PASS, 1 for
// FAIL (also when the checks could not complete).
int run_selftest(const SelftestSetup& setup, std::ostream& out);

// Whether TESMIR_SELFTEST_VERBOSE is set, to any value (the empty one too).
bool selftest_verbose();

// The program's self-test: the report on standard output, the exit status
// for the process. Verbose when TESMIR_SELFTEST_VERBOSE is set (even empty).
int run_selftest();

}  // namespace desktop
