// Driving the real window in tests: a private X server per test, the
// program's window frame by frame, real input through xdotool, and
// screenshots written as PNG files for a person to look at.
#pragma once

#include <dlfcn.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/window.h"

extern "C" int stbi_write_png(const char* filename, int w, int h, int comp, const void* data, int stride_in_bytes);
extern char** environ;

namespace desktop {

// Starts `command` with sh; returns its process id (or -1).
inline pid_t spawn_shell(const std::string& command) {
  pid_t pid = -1;
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  if (posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return -1;
  return pid;
}

// Runs `command` to its end and returns what it printed.
inline std::string run_output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

inline bool have_tool(const char* name) { return run_output(std::string("command -v ") + name).size() > 0; }

// An Xvfb server of this test's own, so tests running at once never send
// input to each other's windows. DISPLAY points at it while it lives.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    if (!have_tool("Xvfb") || !have_tool("xdotool")) return;
    for (int attempt = 0; attempt < 20 && !ready_; ++attempt) {
      number_ = 200 + static_cast<int>((getpid() * 7 + attempt * 13) % 700);
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number_);
      if (std::filesystem::exists(socket)) continue;
      server_ = spawn_shell("exec Xvfb :" + std::to_string(number_) +
                            " -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1");
      for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ready_ = std::filesystem::exists(socket);
    }
    if (ready_) {
      const char* old = std::getenv("DISPLAY");
      if (old) previous_ = old;
      setenv("DISPLAY", (":" + std::to_string(number_)).c_str(), 1);
    }
  }
  ~PrivateDisplay() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    if (!previous_.empty()) setenv("DISPLAY", previous_.c_str(), 1);
  }
  bool ready() const { return ready_; }

 private:
  int number_ = 0;
  pid_t server_ = -1;
  bool ready_ = false;
  std::string previous_;
};

// Mesa unloads its software driver when the last context goes, leaving the
// blocks it never freed attributed to no module, which LeakSanitizer cannot
// tell from ours. Kept resident, they carry the driver's name and the
// sanitizer run's suppressions can name them. Failure to load is harmless.
inline void keep_gl_driver_loaded() {
  static const bool loaded = [] {
    for (const char* name : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
      dlopen(name, RTLD_NOW | RTLD_NODELETE);
    }
    return true;
  }();
  (void)loaded;
}

// The program's window driven by a test.
class DrivenWindow {
 public:
  explicit DrivenWindow(const Options& options) {
    keep_gl_driver_loaded();
    window_ = ProgramWindow::open(options, error_);
    if (window_) frames(5);
  }
  bool ok() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }
  App& app() { return window_->app(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) window_->frame();
  }

  // Draws frames until `done` holds; false after `seconds`.
  bool frames_until(const std::function<bool()>& done, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      window_->frame();
      if (done()) return true;
    }
    return false;
  }

  // Runs an xdotool command against this window while drawing frames, then
  // a few frames more for the toolkit to take it in.
  void xdotool(const std::string& arguments) {
    const pid_t pid = spawn_shell("xdotool " + arguments);
    int status = 0;
    while (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) window_->frame();
    frames(4);
  }

  // Focuses the window, as a window manager would on a click.
  void focus() { xdotool("search --sync --class tesmir-energy-systems windowfocus --sync"); }

  void click(const ImRect& rect) {
    const ImVec2 c = rect.GetCenter();
    xdotool("mousemove --sync " + std::to_string(static_cast<int>(c.x)) + " " + std::to_string(static_cast<int>(c.y)) +
            " click 1");
  }

  // Runs a command to its end while drawing frames; returns its output.
  std::string command_output(const std::string& command) {
    const std::string file = std::filesystem::temp_directory_path() / ("deskshell-out-" + std::to_string(getpid()));
    const pid_t pid = spawn_shell(command + " > " + file);
    int status = 0;
    while (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) window_->frame();
    std::string out = run_output("cat " + file);
    std::filesystem::remove(file);
    return out;
  }

  // The last frame as RGB rows, and saved as screenshots/<name>.png.
  std::vector<std::uint8_t> screenshot(const std::string& name) {
    frames(2);
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = window_->read_pixels(w, h);
    width_ = w;
    std::filesystem::create_directories("screenshots");
    stbi_write_png(("screenshots/" + name + ".png").c_str(), w, h, 3, pixels.data(), w * 3);
    return pixels;
  }
  // The colour of one pixel of the last screenshot.
  static std::uint32_t pixel(const std::vector<std::uint8_t>& rgb, int width, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
  int width() const { return width_; }

 private:
  std::string error_;
  std::unique_ptr<ProgramWindow> window_;
  int width_ = 0;
};

}  // namespace desktop
