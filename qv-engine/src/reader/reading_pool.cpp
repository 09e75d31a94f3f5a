// The pool of reading threads (reading_pool.h).
//
// Sections:
//   1. Limits
//   2. The pool
//   3. Running jobs
#include "reader/reading_pool.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

namespace qv {

// ---------------------------------------------------------------------------
// 1. Limits

namespace {

// The most threads that read at once, the calling one among them: a
// question reads at most 12 candidates, most of them in the first few
// rounds, and the machine is shared with other work.
constexpr std::size_t kMostReadingThreads = 4;
// How long a worker that has run a job stays awake looking for the next
// (the loop takes a round's readings and asks for the next round in far
// less); a sleeping worker can take longer than a reading to wake on a
// busy machine.
constexpr std::chrono::microseconds kAwakeAfterJob{200};

// Whether jobs may run on the workers (set_reading_pool_enabled).
std::atomic<bool> pool_enabled{true};

// The threads the pool reads with, the calling one among them: the
// machine's, at most kMostReadingThreads and at most what
// QV_READER_THREADS says (a whole number from 1; anything else is not
// read). 1 where the machine does not say how many it runs.
std::size_t threads_wanted() {
  std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(), kMostReadingThreads);
  if (const char* value = std::getenv("QV_READER_THREADS")) {
    const std::string_view text(value);
    std::size_t said = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), said);
    if (error == std::errc{} && end == text.data() + text.size() && said >= 1) threads = std::min(threads, said);
  }
  return std::max<std::size_t>(threads, 1);
}

// ---------------------------------------------------------------------------
// 2. The pool

// One run_jobs call's jobs: taken in order by whichever thread is free,
// the caller's among them. It lives on the caller's stack until every job
// has finished; a thread's last touch of it is counting its job finished.
struct Run {
  Run(const std::function<void(std::size_t)>& job, std::size_t count) : job(job), count(count) {}

  const std::function<void(std::size_t)>& job;
  const std::size_t count;
  std::size_t next = 0;                  // the next job no thread has taken (under the pool's lock)
  std::atomic<std::size_t> finished{0};  // jobs finished
  std::mutex error_lock;
  std::size_t error_at = 0;  // the job whose exception is kept
  std::exception_ptr error;  // the lowest job's exception, if any threw
};

// Runs job i of `run` and counts it finished, keeping its exception.
void run_job(Run& run, std::size_t i) {
  try {
    run.job(i);
  } catch (...) {
    const std::lock_guard<std::mutex> hold(run.error_lock);
    if (!run.error || i < run.error_at) {
      run.error = std::current_exception();
      run.error_at = i;
    }
  }
  run.finished.fetch_add(1, std::memory_order_release);
}

class ReadingPool {
 public:
  explicit ReadingPool(std::size_t workers) {
    // A thread the system refuses leaves the pool smaller: jobs still all
    // run, on fewer threads.
    try {
      for (std::size_t k = 0; k < workers; ++k) {
        std::thread(&ReadingPool::work, this).detach();
        ++workers_;
      }
    } catch (const std::system_error&) {
    }
  }

  std::size_t workers() const { return workers_; }

  // Runs the jobs of `run` with the workers; returns once all have finished.
  void run_all(Run& run) {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      waiting_.push_back(&run);
      open_.store(waiting_.size(), std::memory_order_relaxed);
    }
    has_work_.notify_all();
    while (const std::optional<std::size_t> i = take(run)) run_job(run, *i);
    // The jobs left are running: each takes about as long as the caller's
    // own, so the caller waits awake rather than be woken later.
    while (run.finished.load(std::memory_order_acquire) < run.count) std::this_thread::yield();
  }

 private:
  // The next job of `run`, if one is left.
  std::optional<std::size_t> take(Run& run) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (run.next == run.count) return std::nullopt;
    return take_locked(run);
  }
  // Takes the next job of `run` (one is left), with the lock held.
  std::size_t take_locked(Run& run) {
    const std::size_t i = run.next++;
    if (run.next == run.count) {
      waiting_.erase(std::find(waiting_.begin(), waiting_.end(), &run));
      open_.store(waiting_.size(), std::memory_order_relaxed);
    }
    return i;
  }

  // Each worker takes the next job of the oldest run that has one, forever.
  // Having run one it looks for another a while before it sleeps: the
  // candidates read next, once the loop has taken these readings, come
  // sooner than a sleeping thread wakes.
  [[noreturn]] void work() {
    for (;;) {
      const auto spin_end = std::chrono::steady_clock::now() + kAwakeAfterJob;
      while (open_.load(std::memory_order_relaxed) == 0 && std::chrono::steady_clock::now() < spin_end)
        std::this_thread::yield();
      std::unique_lock<std::mutex> hold(lock_);
      has_work_.wait(hold, [&] { return !waiting_.empty(); });
      Run& run = *waiting_.front();
      const std::size_t i = take_locked(run);
      hold.unlock();
      run_job(run, i);
    }
  }

  std::mutex lock_;
  std::condition_variable has_work_;
  std::deque<Run*> waiting_;       // runs with jobs no thread has taken, oldest first
  std::atomic<std::size_t> open_{0};  // waiting_.size(), for the workers that look without the lock
  std::size_t workers_ = 0;
};

// The pool, made on first need; it lives to the end of the process, its
// workers waiting for jobs, so nothing has to join them at exit.
ReadingPool& reading_pool() {
  static ReadingPool* const pool = new ReadingPool(threads_wanted() - 1);
  return *pool;
}

}  // namespace

// ---------------------------------------------------------------------------
// 3. Running jobs

std::size_t reading_threads() {
  static const std::size_t wanted = threads_wanted();
  return pool_enabled.load(std::memory_order_relaxed) ? wanted : 1;
}

void set_reading_pool_enabled(bool enabled) { pool_enabled.store(enabled, std::memory_order_relaxed); }

void run_jobs(std::size_t count, const std::function<void(std::size_t)>& job) {
  Run run(job, count);
  if (count > 1 && reading_threads() > 1 && reading_pool().workers() > 0) {
    reading_pool().run_all(run);
  } else {
    for (std::size_t i = 0; i < count; ++i) run_job(run, i);
  }
  if (run.error) std::rethrow_exception(run.error);
}

}  // namespace qv
