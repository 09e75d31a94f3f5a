// The program's window: GLFW with an OpenGL 3 context and Dear ImGui's
// renderer, the event loop, and the repaint request workers make.
#pragma once

#include <string>

#include "app/update.h"

namespace desktop {

inline constexpr int kWindowWidth = 1320;
inline constexpr int kWindowHeight = 860;
inline constexpr int kMinWindowWidth = 760;
inline constexpr int kMinWindowHeight = 520;

// Opens the window and runs it until it is closed. Returns 0, or 1 after
// "TESMIR could not open its window: <reason>" on standard error when the
// window or its OpenGL context cannot be made.
int run_window(const Options& options);

// Asks the window for a frame; callable from any thread, also after the
// window has closed (then it does nothing).
void request_repaint();

// Turns off the OpenGL drivers' shader caches for this process: the program
// writes no files. Call before any context is made.
void disable_driver_caches();

}  // namespace desktop
