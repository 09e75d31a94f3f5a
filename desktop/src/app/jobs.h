// Running computations off the GUI thread (navigation.h opens the screens
// they run for).
//
// Every computation takes the next job number of the App; a worker sends one
// message under its number, and the frame update accepts only the newest
// job's result. Changing the open capability also moves the number on, so a
// computation still running for the previous screen is never taken into the
// next one.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "app/state.h"

namespace desktop {

// The stack every worker thread reserves: the procedures and the figure
// engine recurse deeply on some inputs.
inline constexpr std::size_t kWorkerStackBytes = std::size_t{64} << 20;

// The message of a computation that stopped on a fault.
inline constexpr std::string_view kStoppedMessage = "This computation stopped unexpectedly. Try other inputs.";

// Starts `body` on a detached, unnamed thread with a kWorkerStackBytes
// stack; false when the system refuses the thread (nothing runs then). A
// fault or exception escaping `body` ends only that thread, with one line
// on standard error.
bool start_detached_thread(std::function<void()> body);

// Starts one computation of the open screen's form (nothing without one).
void start_compute_job(App& app);

// Draws the shown figures again for the App's theme, on a worker, when they
// were drawn for the other one. True when a worker was started.
bool start_rerender(App& app);

// Takes in every message that has arrived: the newest job's result and
// figures, figures drawn again for the theme in force; drops the rest.
void drain_messages(App& app);

// The warm-up thread's body: loads the model and ranks once, so the first
// real search finds the caches filled.
void warm_up_worker();

}  // namespace desktop
