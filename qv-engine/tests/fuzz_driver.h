// The fuzz driver both test programs share (the suite's short run and the
// long run of tools/fuzz-long).
//
// Cases are numbered from 0. Each case draws from its own random stream,
// seeded by (seed, case number), so a case gives the same input whatever the
// thread count and reruns alone with QV_FUZZ_CASE. The environment sets the
// run:
//   QV_FUZZ_COUNT    cases to run (the test's own count when unset)
//   QV_FUZZ_SEED     the seed (the test's own when unset)
//   QV_FUZZ_THREADS  threads sharing the cases (1 when unset)
//   QV_FUZZ_CASE     run this one case only
// A case that fails its check, or lets an exception out, is a fault with its
// input; a case that stops the process (a signal) or runs past
// kFuzzStuckSeconds is reported on stderr with its seed and number as it
// happens. The summary line goes to stdout.
#pragma once

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qv::testing {

// A case still running after this long (real time) is reported while it
// runs; one that took this long of its thread's processor time is a fault
// when it ends: a hang, not a slow answer.
inline constexpr double kFuzzStuckSeconds = 20.0;
// Threads beyond this are refused: each holds a slot of the crash report.
inline constexpr unsigned kMaxFuzzThreads = 64;
// The longest input text a fault report shows; the rerun line gives the rest.
inline constexpr std::size_t kShownInputBytes = 2000;

struct FuzzSettings {
  std::uint64_t seed = 0;
  std::uint64_t count = 0;
  unsigned threads = 1;
  std::optional<std::uint64_t> only_case;
};

// The settings of the environment over the test's own seed and count.
inline FuzzSettings fuzz_settings(std::uint64_t default_seed, std::uint64_t default_count) {
  auto number = [](const char* name) -> std::optional<std::uint64_t> {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    return std::strtoull(text, nullptr, 10);
  };
  FuzzSettings s;
  s.seed = number("QV_FUZZ_SEED").value_or(default_seed);
  s.count = number("QV_FUZZ_COUNT").value_or(default_count);
  s.threads = static_cast<unsigned>(std::clamp<std::uint64_t>(number("QV_FUZZ_THREADS").value_or(1), 1, kMaxFuzzThreads));
  s.only_case = number("QV_FUZZ_CASE");
  return s;
}

// What a case runs, shown as a text (the request, the call). The case sets
// it before it runs; the watchdog reads it while the case runs.
class FuzzInput {
 public:
  void set(std::string text) {
    std::lock_guard lock(lock_);
    text_ = std::move(text);
  }
  std::string text() const {
    std::lock_guard lock(lock_);
    return text_;
  }

 private:
  mutable std::mutex lock_;
  std::string text_;
};

// One case: sets its input, runs it and returns what went wrong, empty when
// it passed.
using FuzzCase = std::function<std::string(std::mt19937_64& random, FuzzInput& input)>;

struct FuzzFault {
  std::uint64_t case_number = 0;
  std::string what;
  std::string input;
};

struct FuzzReport {
  std::uint64_t done = 0;
  std::vector<FuzzFault> faults;
  std::uint64_t slowest_case = 0;
  double slowest_seconds = 0.0;
  std::string slowest_input;
};

using FuzzRandom = std::mt19937_64;

// A number in [0, n), 0 when n is 0; a chance of one in n.
inline std::size_t below(FuzzRandom& random, std::size_t n) { return n ? random() % n : 0; }
inline bool one_in(FuzzRandom& random, std::size_t n) { return below(random, n) == 0; }

// The random stream of one case.
inline std::mt19937_64 fuzz_stream(std::uint64_t seed, std::uint64_t case_number) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(case_number), static_cast<std::uint32_t>(case_number >> 32)};
  return std::mt19937_64(sequence);
}

namespace fuzz_detail {

// What the crash handler and the watchdog read: the case each thread runs
// (kIdle when none) and when it started. Written by the workers only.
inline constexpr std::uint64_t kIdle = ~std::uint64_t{0};
struct Slot {
  std::atomic<std::uint64_t> case_number{kIdle};
  std::atomic<std::int64_t> started_ns{0};
  FuzzInput input;
};
inline Slot slots[kMaxFuzzThreads];
inline std::atomic<unsigned> slots_used{0};
inline std::uint64_t run_seed = 0;
inline char run_name[64] = {};

inline void write_text(const char* text) {
  std::size_t n = 0;
  while (text[n]) ++n;
  [[maybe_unused]] auto written = ::write(2, text, n);
}

inline void write_number(std::uint64_t n) {
  char digits[24];
  int at = 23;
  digits[at] = 0;
  do {
    digits[--at] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n);
  write_text(digits + at);
}

// Async-signal-safe: names the cases in flight, then lets the signal end the
// process as it would have.
inline void on_fatal_signal(int signal_number) {
  const unsigned used = slots_used.load();
  for (unsigned t = 0; t < used; ++t) {
    const std::uint64_t c = slots[t].case_number.load();
    if (c == kIdle) continue;
    write_text("fuzz ");
    write_text(run_name);
    write_text(": signal ");
    write_number(static_cast<std::uint64_t>(signal_number));
    write_text(" with case ");
    write_number(c);
    write_text(" in flight; rerun: QV_FUZZ_SEED=");
    write_number(run_seed);
    write_text(" QV_FUZZ_CASE=");
    write_number(c);
    write_text("\n");
  }
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Each worker has a stack of its own for the handler while it runs cases,
// so that a stack overflow is reported too.
class SignalStack {
 public:
  SignalStack() : stack_(1 << 16) {
    stack_t ss{};
    ss.ss_sp = stack_.data();
    ss.ss_size = stack_.size();
    ::sigaltstack(&ss, nullptr);
  }
  ~SignalStack() {
    stack_t ss{};
    ss.ss_flags = SS_DISABLE;
    ::sigaltstack(&ss, nullptr);
  }
  SignalStack(const SignalStack&) = delete;
  SignalStack& operator=(const SignalStack&) = delete;

 private:
  std::vector<char> stack_;
};

inline void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) ::sigaction(s, &action, nullptr);
}

inline std::int64_t thread_cpu_ns() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

inline std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace fuzz_detail

// Runs the cases of the settings over their threads and prints the summary
// line "fuzz <name>: <done> cases (seed S, T threads), F faults; slowest case
// C: X s". Not reentrant: one run at a time per process.
inline FuzzReport run_fuzz(const char* name, const FuzzSettings& settings, const FuzzCase& one_case) {
  using namespace fuzz_detail;
  std::snprintf(run_name, sizeof run_name, "%s", name);
  run_seed = settings.seed;
  const unsigned threads = settings.only_case ? 1 : settings.threads;
  slots_used = threads;
#if !defined(__SANITIZE_ADDRESS__)
  // The sanitizers report a crash with its stack themselves.
  install_signal_handlers();
#endif
  std::mutex report_lock;
  FuzzReport report;
  std::atomic<std::uint64_t> next{0};
  const std::uint64_t first = settings.only_case.value_or(0);
  const std::uint64_t end = settings.only_case ? first + 1 : settings.count;

  auto worker = [&](unsigned t) {
#if !defined(__SANITIZE_ADDRESS__)
    const SignalStack signal_stack;
#endif
    FuzzInput& input = slots[t].input;
    for (std::uint64_t c = first + next.fetch_add(1); c < end; c = first + next.fetch_add(1)) {
      std::mt19937_64 random = fuzz_stream(settings.seed, c);
      input.set("");
      const std::int64_t start = now_ns();
      const std::int64_t cpu_start = thread_cpu_ns();
      slots[t].started_ns = start;
      slots[t].case_number = c;
      std::string what;
      try {
        what = one_case(random, input);
      } catch (const std::exception& e) {
        what = std::string("threw ") + e.what();
      } catch (...) {
        what = "threw a non-standard exception";
      }
      slots[t].case_number = kIdle;
      const double seconds = static_cast<double>(now_ns() - start) * 1e-9;
      const double cpu_seconds = static_cast<double>(thread_cpu_ns() - cpu_start) * 1e-9;
      std::lock_guard lock(report_lock);
      ++report.done;
      if (seconds > report.slowest_seconds) {
        report.slowest_seconds = seconds;
        report.slowest_case = c;
        report.slowest_input = input.text().substr(0, kShownInputBytes);
      }
      // A case that computes this long is a hang, whatever it answers (its
      // own processor time: a loaded machine does not make a hang).
      if (what.empty() && cpu_seconds > kFuzzStuckSeconds)
        what = "computed for " + std::to_string(cpu_seconds) + " s";
      if (!what.empty()) report.faults.push_back({c, std::move(what), input.text()});
    }
  };

  // The watchdog names a case that runs for too long while it runs.
  std::mutex watch_lock;
  std::condition_variable watch_wake;
  bool finished = false;
  std::thread watchdog([&] {
    std::vector<std::uint64_t> reported(threads, kIdle);
    std::unique_lock lock(watch_lock);
    while (!watch_wake.wait_for(lock, std::chrono::milliseconds(500), [&] { return finished; })) {
      for (unsigned t = 0; t < threads; ++t) {
        const std::uint64_t c = slots[t].case_number.load();
        if (c == kIdle || c == reported[t]) continue;
        if (static_cast<double>(now_ns() - slots[t].started_ns.load()) * 1e-9 < kFuzzStuckSeconds) continue;
        reported[t] = c;
        std::fprintf(stderr,
                     "fuzz %s: case %llu still running after %.0f s; rerun: QV_FUZZ_SEED=%llu QV_FUZZ_CASE=%llu\n"
                     "  input: %.2000s\n",
                     name, static_cast<unsigned long long>(c), kFuzzStuckSeconds,
                     static_cast<unsigned long long>(settings.seed), static_cast<unsigned long long>(c),
                     slots[t].input.text().c_str());
      }
    }
  });

  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker, t);
  worker(0);
  for (std::thread& th : pool) th.join();
  {
    std::lock_guard lock(watch_lock);
    finished = true;
  }
  watch_wake.notify_all();
  watchdog.join();
  slots_used = 0;

  std::sort(report.faults.begin(), report.faults.end(),
            [](const FuzzFault& a, const FuzzFault& b) { return a.case_number < b.case_number; });
  std::printf("fuzz %s: %llu cases (seed %llu, %u threads), %zu faults; slowest case %llu: %.3f s: %.200s\n", name,
              static_cast<unsigned long long>(report.done), static_cast<unsigned long long>(settings.seed), threads,
              report.faults.size(), static_cast<unsigned long long>(report.slowest_case), report.slowest_seconds,
              report.slowest_input.c_str());
  std::fflush(stdout);
  return report;
}

// A fault as the test failure shows it: what went wrong, the input (cut at
// kShownInputBytes) and the line that reruns the case alone.
inline std::string describe_fault(const FuzzFault& fault, std::uint64_t seed) {
  std::string input = fault.input.substr(0, kShownInputBytes);
  if (fault.input.size() > kShownInputBytes) input += "... (" + std::to_string(fault.input.size()) + " bytes)";
  return "case " + std::to_string(fault.case_number) + ": " + fault.what + "\n  input: " + input +
         "\n  rerun: QV_FUZZ_SEED=" + std::to_string(seed) + " QV_FUZZ_CASE=" + std::to_string(fault.case_number);
}

}  // namespace qv::testing
