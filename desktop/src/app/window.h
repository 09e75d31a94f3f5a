// The program's window: GLFW with an OpenGL 3 context and Dear ImGui's
// renderer, the event loop, and the repaint request workers make.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/update.h"

struct GLFWwindow;

namespace desktop {

inline constexpr int kWindowWidth = 1320;
inline constexpr int kWindowHeight = 860;
inline constexpr int kMinWindowWidth = 760;
inline constexpr int kMinWindowHeight = 520;

// The open window with its App. Tests drive it frame by frame.
class ProgramWindow {
 public:
  // Opens the window and sets up the App; null with the reason in `error`
  // when the window or its OpenGL context cannot be made.
  static std::unique_ptr<ProgramWindow> open(const Options& options, std::string& error);
  ~ProgramWindow();
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  // Waits for events (or a short while) and draws one frame. The first is
  // drawn at once, after a layout that is not shown, so that it already
  // shows the settled page; the font atlas is uploaded when it was built.
  void frame();
  bool close_requested() const;
  App& app() { return *app_; }
  // True while key events wait to reach the toolkit, which takes them one
  // key change per frame; tests draw frames until it is false.
  bool keys_waiting() const;
  // The last frame's pixels, RGB rows from the top.
  std::vector<std::uint8_t> read_pixels(int& width, int& height) const;

 private:
  ProgramWindow() = default;
  // Puts the atlas's pixels into the window's font texture, as one byte a
  // texel where the context can read them as white with that alpha, and
  // releases the atlas's copy.
  void upload_font_texture();

  ::GLFWwindow* window_ = nullptr;
  std::unique_ptr<App> app_;
  unsigned int font_texture_ = 0;  // the OpenGL name of the atlas's texture
  bool shown_ = false;             // the first frame has been drawn
  bool idle_ = false;              // the window waits with nothing to do
};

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
