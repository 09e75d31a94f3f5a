// The self-test's workers, its run and its report. The checks of one
// capability, the question reader's and the typesetter's counts live in
// checks.cpp.
#include "selftest/selftest.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <thread>
#include <utility>

#include "app/program.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

// Read from the steady clock, so a change of the system time during a run can't distort a
// duration.
double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// printf into a text; the report's lines are short.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  va_list again;
  // The length-finding pass uses up the argument list, so the writing pass needs a copy of its
  // own, taken before the first call.
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, pattern, args);
  va_end(args);
  // A formatting error gives a negative length and ends as an empty text.
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  // The size passed counts the closing zero, which lands on the string's own terminator and not
  // inside its contents.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, pattern, again);
  va_end(again);
  return text;
}

// A zero total is divided as 1, so 0 of 0 prints 0.0 and not a NaN; 3 of 8 gives 300 / 8 = 37.5.
double percent(std::size_t count, std::size_t of) {
  return static_cast<double>(count) * 100.0 / static_cast<double>(std::max<std::size_t>(of, 1));
}

// Files one finished run under its model: either one line in not_answered or one count in solved,
// never both. Figures are looked at only for a solved run, and those that failed to draw still
// count in figures.
void record_run(ModelResult& result, const std::string& label, const CapabilityRun& run) {
  if (!run.has_form) {
    result.not_answered.push_back(label + ": not in the model's data");
    return;
  }
  if (!run.solved) {
    result.not_answered.push_back(label + ": " + run.outcome + " " + run.message);
    return;
  }
  ++result.solved;
  if (run.explained) ++result.explained;
  if (run.figure_slugs.empty()) return;
  ++result.capabilities_with_figures;
  for (std::size_t i = 0; i < run.figure_slugs.size(); ++i) {
    ++result.figures;
    // A slug without a matching drawn flag counts as not drawn, so a short figure_drawn list is
    // reported and not read past its end.
    if (i >= run.figure_drawn.size() || !run.figure_drawn[i])
      result.figure_not_drawn.push_back(label + "#" + run.figure_slugs[i]);
  }
}

// Has the C signature pthread_create asks for. The argument points to the caller's function
// object, which all the threads share. An exception leaving the body would end the process, so the
// body has to catch its own, as selftest_capability_worker does.
extern "C" void* run_thread_body(void* body) {
  (*static_cast<const std::function<void()>*>(body))();
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// The checks of one model

ModelResult check_model(std::size_t model_index, const SelftestModel& model, bool verbose) {
  // Without an index row the loops are skipped and capabilities stays 0, which run_selftest
  // reports as a model with no capability tried and counts as a failure.
  ModelResult result;
  result.model_index = model_index;
  const Clock::time_point model_start = Clock::now();
  if (model.row) {
    for (const IndexTopic& topic : model.row->topics) {
      for (const IndexCap& cap : topic.caps) {
        ++result.capabilities;
        const std::string label = model.id + "/" + cap.key;
        const Clock::time_point start = Clock::now();
        // Stays empty when the check throws; that emptiness is what later sends the label to
        // crashed.
        std::optional<CapabilityRun> run;
        try {
          run = model.check(cap.key);
        } catch (const std::exception& fault) {
          if (verbose) std::fprintf(stderr, "%s stopped: %s\n", label.c_str(), fault.what());
        } catch (...) {
          if (verbose) std::fprintf(stderr, "%s stopped\n", label.c_str());
        }
        // Taken after the guard, so the time of a check that crashed counts too and it can be
        // named as the slowest.
        const double ms = ms_since(start);
        if (ms > result.slowest_ms) {
          result.slowest_ms = ms;
          result.slowest_label = label;
        }
        if (run)
          record_run(result, label, *run);
        else
          result.crashed.push_back(label);
      }
    }
  }
  result.time_ms = ms_since(model_start);
  return result;
}

// ---------------------------------------------------------------------------
// The workers

void selftest_capability_worker(SelftestWork& work) {
  // A fault outside the per-capability guards ends this worker only; the
  // run then reports that no report could be completed.
  try {
    // The atomic counter hands each index to exactly one worker, so a slow model holds up only the
    // worker that took it. Each worker's last fetch goes past the end of the list and stops it.
    for (;;) {
      const std::size_t index = work.next_model.fetch_add(1);
      if (index >= work.models.size()) return;
      const SelftestModel& model = work.models[index];
      if (work.verbose) std::fprintf(stderr, "start %s\n", model.id.c_str());
      ModelResult result = check_model(index, model, work.verbose);
      // Locked only once the model is checked, so the checks themselves run in parallel. Results
      // therefore arrive in order of completion, not in list order.
      std::lock_guard<std::mutex> hold(work.lock);
      work.results.push_back(std::move(result));
    }
  } catch (const std::exception& fault) {
    std::lock_guard<std::mutex> hold(work.lock);
    // Only the first escaped fault is kept; the later ones are dropped.
    if (!work.escaped_fault) work.escaped_fault = fault.what();
  } catch (...) {
    std::lock_guard<std::mutex> hold(work.lock);
    if (!work.escaped_fault) work.escaped_fault = "an unknown fault";
  }
}

// For example 4 processors give 4 threads, 16 give 8, and an unknown count of 0 gives 2.
unsigned selftest_thread_count(unsigned reported_processors) {
  if (reported_processors == 0) return kSelftestThreadsUnknown;
  return std::min(reported_processors, kSelftestMaxThreads);
}

bool run_scoped_threads(unsigned count, const std::function<void()>& body) {
  std::vector<pthread_t> started;
  bool all = true;
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  // If the stack size is refused, no thread is started at all, since a default stack could be too
  // small for the deep recursion.
  if (pthread_attr_setstacksize(&attr, kSelftestStackBytes) != 0) all = false;
  for (unsigned i = 0; all && i < count; ++i) {
    pthread_t thread;
    // The body outlives every thread: all are joined before returning.
    if (pthread_create(&thread, &attr, run_thread_body, const_cast<std::function<void()>*>(&body)) == 0)
      started.push_back(thread);
    else
      all = false;
  }
  pthread_attr_destroy(&attr);
  // Joined even after a failed start: the threads already running still use the body and whatever
  // it captured from the caller's stack.
  for (pthread_t thread : started) pthread_join(thread, nullptr);
  return all;
}

// ---------------------------------------------------------------------------
// The run

int run_selftest(const SelftestSetup& setup, std::ostream& out) {
  // The total in the SUMMARY line runs from here, so it covers the question and math counts as
  // well as the workers.
  const Clock::time_point start = Clock::now();
  out << format("%s 1.2.0 self-test: %zu models\n", setup.title.c_str(), setup.models.size()) << std::flush;

  // The work keeps a reference to the model list, not a copy, so setup must outlive the workers;
  // the join inside run_scoped_threads sees to that.
  SelftestWork work{setup.models};
  work.verbose = setup.verbose;
  // With no thread at all the result list would stay empty, and the verdict below could pass
  // without a single check.
  const unsigned threads = std::max(setup.threads, 1u);
  const bool started = run_scoped_threads(threads, [&work] { selftest_capability_worker(work); });
  // The workers are joined by now, so the shared fields are read without the lock. The fault is
  // dereferenced only when the threads did start, in which case it must be set for this branch to
  // be taken.
  if (!started || work.escaped_fault) {
    const std::string why = started ? "a worker stopped: " + *work.escaped_fault : "a self-test thread starts";
    out << format("SUMMARY no report: %s => FAIL\n", why.c_str()) << std::flush;
    return 1;
  }
  // Puts the results back in list order, so the report's order doesn't depend on which worker
  // finished first.
  std::sort(work.results.begin(), work.results.end(),
            [](const ModelResult& a, const ModelResult& b) { return a.model_index < b.model_index; });

  out << format("%-26s %5s %7s %8s %8s %9s\n", "model", "caps", "solved", "figures", "explain", "ms");
  ModelResult total;
  std::vector<std::string> untried;
  for (const ModelResult& result : work.results) {
    const std::string& id = setup.models[result.model_index].id;
    out << format("%-26s %5zu %7zu %8zu %8zu %9.0f\n", id.c_str(), result.capabilities, result.solved,
                  result.figures, result.explained, result.time_ms);
    total.capabilities += result.capabilities;
    total.solved += result.solved;
    total.figures += result.figures;
    total.capabilities_with_figures += result.capabilities_with_figures;
    total.explained += result.explained;
    // A later model takes the slowest place only when strictly slower.
    if (!result.slowest_label.empty() && (total.slowest_label.empty() || result.slowest_ms > total.slowest_ms)) {
      total.slowest_ms = result.slowest_ms;
      total.slowest_label = result.slowest_label;
    }
    total.not_answered.insert(total.not_answered.end(), result.not_answered.begin(), result.not_answered.end());
    total.crashed.insert(total.crashed.end(), result.crashed.begin(), result.crashed.end());
    total.figure_not_drawn.insert(total.figure_not_drawn.end(), result.figure_not_drawn.begin(),
                                  result.figure_not_drawn.end());
    // A model of which nothing was tried has not passed: 0 of 0 solved says
    // nothing about it.
    if (result.capabilities == 0) untried.push_back(id);
  }
  // Only the printed lines are capped; the lists stay whole for the counts and the verdict.
  // Crashes and untried models are printed without a cap.
  for (std::size_t i = 0; i < total.not_answered.size() && i < kMaxNotAnsweredLines; ++i)
    out << "  not answered: " << total.not_answered[i] << "\n";
  for (const std::string& label : total.crashed) out << "  crashed: " << label << "\n";
  for (std::size_t i = 0; i < total.figure_not_drawn.size() && i < kMaxFigureNotDrawnLines; ++i)
    out << "  figure not drawn: " << total.figure_not_drawn[i] << "\n";
  for (const std::string& id : untried) out << "  no capability tried: " << id << "\n";

  // Both stay at zero when there is no catalogue or no counter was given, so the report keeps its
  // ASK and MATH lines in every completed run.
  AskCounts ask;
  MathCounts math;
  if (setup.catalog) {
    if (setup.ask) ask = count_ask(*setup.catalog, setup.ask);
    out << format(
        "ASK example_questions=%zu read_as_own_capability=%zu (%.1f%%) solved_as_own=%zu (%.1f%%) "
        "own_in_top6=%zu (%.1f%%)\n",
        ask.example_questions, ask.read_as_own, percent(ask.read_as_own, ask.example_questions), ask.solved_as_own,
        percent(ask.solved_as_own, ask.example_questions), ask.own_in_top6,
        percent(ask.own_in_top6, ask.example_questions));
    if (setup.math) math = setup.math(*setup.catalog, setup.catalog_model_id);
  } else {
    out << format(
        "ASK example_questions=0 read_as_own_capability=0 (0.0%%) solved_as_own=0 (0.0%%) own_in_top6=0 (0.0%%)\n");
  }
  for (std::size_t i = 0; i < math.failures.size() && i < kMaxMathFailureLines; ++i)
    out << "  formula not typeset: " << math.failures[i] << "\n";
  // The subtraction can't wrap with count_math, which counts a formula for every tree it typesets.
  // A tree that failed is in shown_as_text as well as in failed.
  out << format(
      "MATH formulas=%zu typeset=%zu (%.2f%%) shown_as_text=%zu conditions=%zu conditions_with_typeset_math=%zu "
      "failed=%zu\n",
      math.formulas, math.typeset, percent(math.typeset, math.formulas), math.formulas - math.typeset,
      math.conditions, math.conditions_typeset, math.failures.size());

  // A crashed or unanswered capability was counted as tried but not as solved, so either one
  // already breaks the equality. The ASK numbers and the explained count are information only and
  // don't affect the verdict.
  const bool pass = total.solved == total.capabilities && total.crashed.empty() && total.figure_not_drawn.empty() &&
                    math.failures.empty() && untried.empty();
  const char* verdict = pass ? "PASS" : "FAIL";
  const double seconds = ms_since(start) / 1000.0;
  out << format(
      "SUMMARY models=%zu capabilities=%zu solved=%zu not_answered=%zu crashed=%zu figures=%zu (capabilities with "
      "figures %zu) figures_not_drawn=%zu explained=%zu slowest=%.0fms (%s) total=%.1fs threads=%u => %s\n",
      setup.models.size(), total.capabilities, total.solved, total.not_answered.size(), total.crashed.size(),
      total.figures, total.capabilities_with_figures, total.figure_not_drawn.size(), total.explained,
      total.slowest_ms, total.slowest_label.c_str(), seconds, threads, verdict);
  out << std::flush;
  return pass ? 0 : 1;
}

bool selftest_verbose() { return std::getenv("TESMIR_SELFTEST_VERBOSE") != nullptr; }

int run_selftest() {
  SelftestSetup setup;
  setup.title = window_title();
  setup.models = program_models();
  setup.threads = selftest_thread_count(std::thread::hardware_concurrency());
  setup.verbose = selftest_verbose();
  // The catalogue and its id must come from the same model, here the first one. An empty list has
  // no first entry, so the catalogue stays null and the counts are left out.
  if (!setup.models.empty()) {
    setup.catalog = &catalog_for_model(0);
    setup.catalog_model_id = setup.models.front().id;
  }
  setup.ask = place_worked_question;
  setup.math = count_math_with_program_fonts;
  return run_selftest(setup, std::cout);
}

}  // namespace desktop
