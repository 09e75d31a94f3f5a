// The pool the reader reads a question's candidates on: every job runs
// once, the call returns only when all have finished, and an exception a
// job throws comes back to the caller, the lowest job's, with the pool on
// and off.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "reader/reading_pool.h"

namespace {

// Keeps the pool as the table row asks for the test, and on again after.
struct PoolSetting {
  explicit PoolSetting(bool on) { qv::set_reading_pool_enabled(on); }
  ~PoolSetting() { qv::set_reading_pool_enabled(true); }
};

TEST(ReaderPool, RunsEveryJobOnceAndReturnsTheLowestJobsException) {
  struct Row {
    const char* name;
    bool pool_on;
    std::size_t jobs;
    std::vector<std::size_t> throwing;  // jobs that throw, each its own number
    std::string thrown;                 // the message run_jobs throws, "" for none
  };
  const std::vector<Row> rows = {
      {"pool on, no job throws", true, 12, {}, ""},
      {"pool on, one job", true, 1, {}, ""},
      {"pool on, none", true, 0, {}, ""},
      {"pool on, two jobs throw: the lower comes back", true, 9, {7, 3}, "3"},
      {"pool on, the last job throws", true, 4, {3}, "3"},
      {"pool off, no job throws", false, 12, {}, ""},
      {"pool off, two jobs throw: the lower comes back", false, 9, {7, 3}, "3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PoolSetting setting(row.pool_on);
    std::vector<std::atomic<int>> runs(row.jobs);
    std::string thrown;
    try {
      qv::run_jobs(row.jobs, [&](std::size_t i) {
        runs[i].fetch_add(1);
        for (std::size_t t : row.throwing)
          if (t == i) throw std::runtime_error(std::to_string(i));
      });
    } catch (const std::runtime_error& e) {
      thrown = e.what();
    }
    EXPECT_EQ(thrown, row.thrown);
    // Every job ran once, the throwing ones and those after them too, and
    // had finished by the time the call returned.
    for (std::size_t i = 0; i < row.jobs; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i;
  }
}

TEST(ReaderPool, RunsOnOneThreadWhenOff) {
  const PoolSetting setting(false);
  EXPECT_EQ(qv::reading_threads(), 1u);
  std::vector<std::size_t> order;  // unguarded: one thread, in order
  qv::run_jobs(5, [&](std::size_t i) { order.push_back(i); });
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

}  // namespace
