// The threads a question's candidates are read on at once (ask.cpp): a
// few workers, made once per process the first time jobs are run and
// living to its end (nothing joins them at exit), and the calling thread,
// which takes part in every run. No job outlives the call that runs it.
//
// A job reads only what every job of its run may read at once (the
// question's annotation keeps what readings find under its own lock,
// annotation.h) and writes only its own result.
#pragma once

#include <cstddef>
#include <functional>

namespace qv {

// Runs job(0) .. job(count - 1), each once, on the pool's workers and the
// calling thread, and returns when every one has finished. The jobs must
// be independent of one another. An exception a job throws is caught on
// the thread that ran it and, once every job has finished, the one of the
// lowest job rethrown here. With the pool off, or no worker, the jobs run
// on the calling thread in order.
void run_jobs(std::size_t count, const std::function<void(std::size_t)>& job);

// How many jobs run at once: the workers and the calling thread (fewer
// where the system refuses a thread); 1 with the pool off. As many as the machine runs at once, at most 4 (a question
// reads 12 candidates at most, and other work shares the machine), and at
// most what QV_READER_THREADS says (read once: "1" keeps every job on the
// calling thread).
std::size_t reading_threads();

// Turns the pool off (every job on the calling thread, in order) or on
// again: for comparing answers read both ways, and for debugging.
void set_reading_pool_enabled(bool enabled);

}  // namespace qv
