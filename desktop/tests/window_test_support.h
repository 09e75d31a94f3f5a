// Driving the real window in tests: a private X server per test, the
// program's window frame by frame, real input through xdotool, and
// screenshots written as PNG files for a person to look at.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <imgui_internal.h>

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
// input to each other's windows. The server picks a free display number
// itself and writes it to a pipe once it takes connections; it does not
// reset when its last client leaves, which would refuse the next window
// for a moment. DISPLAY points at it while it lives.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    if (!have_tool("Xvfb") || !have_tool("xdotool")) return;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    fcntl(pipe_ends[0], F_SETFD, FD_CLOEXEC);
    const std::string write_end = std::to_string(pipe_ends[1]);
    const char* argv[] = {"Xvfb",     "-displayfd", write_end.c_str(), "-screen", "0", "1920x1080x24",
                          "-nolisten", "tcp",       "-noreset",        nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ) != 0) server_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    const std::string number = server_ > 0 ? read_line(pipe_ends[0], kStartSeconds) : "";
    close(pipe_ends[0]);
    ready_ = number.size() > 1 && number.back() == '\n' &&
             number.find_first_not_of("0123456789") == number.size() - 1;
    if (ready_) {
      const char* old = std::getenv("DISPLAY");
      if (old) previous_ = old;
      setenv("DISPLAY", (":" + number.substr(0, number.size() - 1)).c_str(), 1);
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
  static constexpr int kStartSeconds = 60;  // a loaded machine starts a server in seconds; this is a hang

  // What `fd` gives up to a newline, or up to its end or `seconds`.
  static std::string read_line(int fd, int seconds) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (line.empty() || line.back() != '\n') {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd readable{fd, POLLIN, 0};
      char c = 0;
      if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0 || read(fd, &c, 1) != 1) break;
      line += c;
    }
    return line;
  }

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

// `text` as one word for sh.
inline std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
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

  // Draws `n` frames at once: each is asked for first, as a worker asks,
  // so an idle window does not wait for events before drawing it.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      request_repaint();
      window_->frame();
    }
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
  // settles: what it sent has reached the screens when this returns.
  void xdotool(const std::string& arguments) {
    const pid_t pid = spawn_shell("xdotool " + arguments);
    int status = 0;
    while (pid > 0 && waitpid(pid, &status, WNOHANG) == 0) window_->frame();
    settle();
  }

  // Draws frames until the input the X server has taken has reached the
  // screens. xdotool ends with a round trip to the server, so its events are
  // on their way to the window; a frame's own round trip (it asks the
  // window's size) brings them in, the next frame reads them, the window's
  // key queue hands them out one key change a frame, and the screens act on
  // the last one a frame or two later (a focus request moves the focus on
  // the next frame). Counting frames alone loses the tail of a long text
  // when the machine is loaded.
  void settle() {
    frames(2);
    frames_until([&] { return !window_->keys_waiting(); }, kInputSeconds);
    frames(kSettleFrames);
  }

  // Presses the xdotool key names in `keys` (none when empty), types `text`
  // a key at a time, and returns what `field` reads once the window has
  // taken both in. Should the field hold a beginning of `text` but not all
  // of it, the rest is typed again, at most kRetypes times, and a line on
  // standard error says so: a lost end shows in the log. Nothing is retyped
  // when nothing arrived, which is a fault of the window to be seen.
  std::string type_text(const std::string& keys, const std::string& text, const std::function<std::string()>& field) {
    xdotool((keys.empty() ? "" : "key " + keys + " ") + "type --delay 30 " + shell_quoted(text));
    std::string got = field();
    for (int retype = 0; retype < kRetypes && !got.empty() && got.size() < text.size() && text.starts_with(got);
         ++retype) {
      std::fprintf(stderr, "window test: the field read \"%s\" after typing \"%s\"; typing the rest again\n",
                   got.c_str(), text.c_str());
      xdotool("type --delay 30 " + shell_quoted(text.substr(got.size())));
      got = field();
    }
    return got;
  }

  // The xdotool command that moves the pointer to (x, y) and waits until it
  // has moved; when it is there already, nothing moves and xdotool would
  // wait in vain, so it is not asked to.
  static std::string move_to(int x, int y) {
    const std::string target = std::to_string(x) + " " + std::to_string(y);
    const std::string at = run_output("xdotool getmouselocation --shell");
    const bool there = at.find("X=" + std::to_string(x) + "\n") != std::string::npos &&
                       at.find("Y=" + std::to_string(y) + "\n") != std::string::npos;
    return (there ? "mousemove " : "mousemove --sync ") + target;
  }

  // Focuses the window, as a window manager would on a click.
  void focus() { xdotool("search --sync --class tesmir-energy-systems windowfocus --sync"); }

  void click(const ImRect& rect) {
    const ImVec2 c = rect.GetCenter();
    xdotool(move_to(static_cast<int>(c.x), static_cast<int>(c.y)) + " click 1");
  }

  // Resizes the window as a window manager would, and settles.
  void resize(int width, int height) {
    xdotool("search --sync --class tesmir-energy-systems windowsize --sync %@ " + std::to_string(width) + " " +
            std::to_string(height));
    frames(5);
  }

  // Moves the pointer to (x, y) and leaves it there.
  void hover(int x, int y) { xdotool(move_to(x, y)); }

  // Presses the primary button at `from`, moves to `to` in two steps and
  // lets go there.
  void drag(ImVec2 from, ImVec2 to) {
    auto at = [&](float x, float y) { return move_to(static_cast<int>(x), static_cast<int>(y)); };
    xdotool(at(from.x, from.y) + " mousedown 1");
    xdotool(at((from.x + to.x) / 2, (from.y + to.y) / 2));
    xdotool(at(to.x, to.y) + " mouseup 1");
  }

  // The toolkit's window whose name contains `part` (child windows are
  // named after their parent), or null.
  static ImGuiWindow* toolkit_window(std::string_view part) {
    for (ImGuiWindow* window : GImGui->Windows)
      if (window->Active && std::string_view(window->Name).find(part) != std::string_view::npos) return window;
    return nullptr;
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
  static constexpr double kInputSeconds = 60;  // for the key queue to empty: only a hung window takes this long
  static constexpr int kSettleFrames = 3;      // for the screens to act on the last key (a focus moves a frame later)
  static constexpr int kRetypes = 2;           // retypings of a text's lost end

  std::string error_;
  std::unique_ptr<ProgramWindow> window_;
  int width_ = 0;
};

}  // namespace desktop
