// The window's start and its memory, beside a bare Dear ImGui window built
// with the same libraries (window/bare_window.cpp), in the same run.
//
// Both programs are started as a user starts them, with window/frame_probe
// preloaded: it reports every buffer swap with the time since exec, the
// page faults, the resident size and a hash of the frame. The first frame
// with content is the first whose pixels equal those of the settled window.
// Needs an X display (the programs draw with Mesa's software renderer under
// Xvfb just as on a screen):
//   xvfb-run -a -s "-screen 0 1400x900x24" build-bench/bench/qv_bench --benchmark_filter=BM_window
//
// BM_window_start starts the program and the bare window in turn (the bare
// window twice: with the driver's shader cache, and without it as the
// program runs) and reports medians: exec to the first frame with content,
// resident memory at that frame and 2 s later, and page faults to that
// frame. BM_window_memory opens 20 capabilities in the program the way a
// user does (Ctrl+K, the capability's name, Enter and Escape, through
// xdotool) and reports the resident memory once each has computed, drawn
// its figures and the window has settled, and the peak.
//
// Measured on a shared 8-core machine (Mesa 22.3 llvmpipe, Xvfb), medians
// of 5 rounds at a load of about 2, against the program as it was (font
// atlas of every size rasterised at each start, converted to RGBA and
// uploaded twice):
//                          before      now    bare   bare, no shader cache
//   first frame, ms        505 (2nd)   177    99     157
//   resident, MiB          363         138    102    107
//   page faults            76 k        22.5 k 12.5 k 13.0 k
//   after 20 capabilities  385 MiB (peak 416)   140 MiB (peak 179)
// Of the bare window's start, its shader cache saves about 60 ms: the
// compiled shaders it wrote under ~/.cache on an earlier start. The program
// writes no files, so it compiles its shaders at every start, as the bare
// window does without the cache. Under a load of 13 to 16 all starts take
// longer, the compiling ones most (ours 196 to 296 ms, bare 100 to 109,
// bare without cache 161 to 200).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "reader/scoring.h"

extern char** environ;

namespace {

constexpr int kRounds = 5;                  // starts of each program in BM_window_start
constexpr double kWatchSeconds = 4.0;       // frames watched after the first, to know the settled one
constexpr double kAfterFirstSeconds = 2.0;  // when the second resident size is read
constexpr double kGiveUpSeconds = 60.0;     // a program that shows no frame by then has failed
constexpr std::size_t kCapabilities = 20;   // opened by BM_window_memory
constexpr double kIdleSeconds = 1.0;        // a program that used at most kIdleTicks in this long is idle
constexpr long kIdleTicks = 5;              // clock ticks (10 ms): two idle frames a second take less
constexpr double kTypedSeconds = 0.3;       // for the window to take in typed keys
constexpr double kSampleSeconds = 0.05;     // between readings of the resident size

double now_seconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::int64_t now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One line of the probe.
struct Frame {
  int number = 0;
  double ms = 0;  // since exec
  long minor_faults = 0;
  long major_faults = 0;
  long resident_kib = 0;
  std::string hash;
  long probe_kib = 0;  // the probe's own resident growth so far
};

// A resident size read from outside, with the time since exec.
struct Sample {
  double ms = 0;
  long resident_kib = 0;
};

long status_kib(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  return 0;
}

// User and system processor time of the process, in clock ticks.
long cpu_ticks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::strtol(field.c_str(), nullptr, 10);
    if (i == 15) {
      stime = std::strtol(field.c_str(), nullptr, 10);
      break;
    }
  }
  return utime + stime;
}

// A started window program with the probe's pipe.
class Started {
 public:
  // Starts `program` with `args` and the environment of this process, with
  // `more_env` ("NAME=value") added.
  Started(const std::string& program, const std::vector<std::string>& args,
          const std::vector<std::string>& more_env = {}) {
    int ends[2];
    if (pipe(ends) != 0) return;
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> argv_texts = {program};
    argv_texts.insert(argv_texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : argv_texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env_texts;
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) env_texts.push_back(*e);
    env_texts.push_back(std::string("LD_PRELOAD=") + FRAME_PROBE_PATH);
    env_texts.push_back("FRAME_PROBE_FD=" + std::to_string(ends[1]));
    env_texts.insert(env_texts.end(), more_env.begin(), more_env.end());
    // The clock starts as late as it can.
    exec_ns_ = now_ns();
    env_texts.push_back("FRAME_PROBE_EXEC_NS=" + std::to_string(exec_ns_));
    std::vector<char*> env;
    for (std::string& text : env_texts) env.push_back(text.data());
    env.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    fd_ = ends[0];
  }
  ~Started() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  bool ok() const { return pid_ > 0 && fd_ >= 0; }
  pid_t pid() const { return pid_; }
  double ms_since_exec() const { return static_cast<double>(now_ns() - exec_ns_) * 1e-6; }

  // Reads the probe's lines and the resident size until `until_ms` after
  // exec; false when the program ended. A reading with `until_ms` now takes
  // what has arrived.
  bool watch_until(double until_ms) {
    for (;;) {
      const double left = until_ms - ms_since_exec();
      pollfd readable{fd_, POLLIN, 0};
      const int wait_ms = left <= 0 ? 0 : static_cast<int>(std::min(left, kSampleSeconds * 1000)) + 1;
      if (poll(&readable, 1, wait_ms) > 0) {
        char buffer[4096];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<std::size_t>(n));
        take_lines();
        continue;
      }
      if (samples_.empty() || ms_since_exec() - samples_.back().ms >= kSampleSeconds * 1000)
        samples_.push_back({ms_since_exec(), status_kib(pid_, "VmRSS")});
      if (left <= 0) return true;
    }
  }

  const std::vector<Frame>& frames() const { return frames_; }
  // The probe's own resident growth as it last reported it.
  long probe_kib() {
    watch_until(ms_since_exec());
    return frames_.empty() ? 0 : frames_.back().probe_kib;
  }
  const std::vector<Sample>& samples() const { return samples_; }

 private:
  void take_lines() {
    std::size_t end;
    while ((end = pending_.find('\n')) != std::string::npos) {
      std::istringstream line(pending_.substr(0, end));
      pending_.erase(0, end + 1);
      std::string word;
      Frame frame;
      long long ns = 0;
      if (line >> word >> frame.number >> ns >> frame.minor_faults >> frame.major_faults >> frame.resident_kib >>
          frame.hash >> frame.probe_kib) {
        frame.ms = static_cast<double>(ns) * 1e-6;
        frames_.push_back(frame);
      }
    }
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  std::int64_t exec_ns_ = 0;
  std::string pending_;
  std::vector<Frame> frames_;
  std::vector<Sample> samples_;
};

struct StartFigures {
  double first_ms = 0;        // exec to the first frame with content
  int frames_to_content = 0;  // that frame's number
  double resident_first_mib = 0;
  double resident_later_mib = 0;  // kAfterFirstSeconds after it
  double faults = 0;              // minor and major, to that frame
  bool ok = false;
};

// Starts the program, watches it settle, and reads its start.
StartFigures measure_start(Started& started) {
  StartFigures figures;
  if (!started.ok()) return figures;
  // Until the first frame, then kWatchSeconds more.
  while (started.frames().empty() && started.ms_since_exec() < kGiveUpSeconds * 1000)
    if (!started.watch_until(started.ms_since_exec() + 100)) return figures;
  if (started.frames().empty()) return figures;
  if (!started.watch_until(started.frames().front().ms + kWatchSeconds * 1000)) return figures;
  const std::string settled = started.frames().back().hash;
  const Frame* content = nullptr;
  for (const Frame& frame : started.frames())
    if (frame.hash == settled) {
      content = &frame;
      break;
    }
  if (!content) return figures;
  const Frame first = *content;
  if (!started.watch_until(first.ms + kAfterFirstSeconds * 1000 + kSampleSeconds * 1000)) return figures;
  figures.first_ms = first.ms;
  figures.frames_to_content = first.number;
  figures.resident_first_mib = static_cast<double>(first.resident_kib) / 1024.0;
  figures.faults = static_cast<double>(first.minor_faults + first.major_faults);
  for (const Sample& sample : started.samples())
    if (sample.ms >= first.ms + kAfterFirstSeconds * 1000) {
      figures.resident_later_mib = static_cast<double>(sample.resident_kib - started.frames().back().probe_kib) / 1024.0;
      break;
    }
  figures.ok = true;
  return figures;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return 0;
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool have_display(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no X display: run under xvfb-run");
  return false;
}

// The programs BM_window_start starts side by side: the program, and the
// bare window with the driver's defaults (it keeps compiled shaders in the
// user's cache directory and finds them on the next start) and with the
// program's own driver settings (no shader cache: the program writes no
// files, so every start compiles its shaders).
struct Peer {
  const char* name;
  const char* path;
  std::vector<std::string> env;
};

const Peer kPeers[] = {
    {"ours", TESMIR_PROGRAM_PATH, {}},
    {"bare", BARE_WINDOW_PATH, {}},
    {"bare, no shader cache", BARE_WINDOW_PATH, {"MESA_SHADER_CACHE_DISABLE=true", "MESA_GLSL_CACHE_DISABLE=true"}},
};

void BM_window_start(benchmark::State& state) {
  if (!have_display(state)) return;
  struct Runs {
    std::vector<double> first_ms, resident_first, resident_later, faults, frames;
  };
  constexpr std::size_t kPeerCount = std::size(kPeers);
  Runs runs[kPeerCount];
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t turn = 0; turn < kPeerCount; ++turn) {
        // Each round starts with another, so none always finds the caches warm.
        const std::size_t which = (turn + static_cast<std::size_t>(round)) % kPeerCount;
        const Peer& peer = kPeers[which];
        Started started(peer.path, {}, peer.env);
        const StartFigures f = measure_start(started);
        if (!f.ok) {
          state.SkipWithError("a program showed no settled frame");
          return;
        }
        Runs& r = runs[which];
        r.first_ms.push_back(f.first_ms);
        r.resident_first.push_back(f.resident_first_mib);
        r.resident_later.push_back(f.resident_later_mib);
        r.faults.push_back(f.faults);
        r.frames.push_back(f.frames_to_content);
        std::fprintf(stderr,
                     "  %-22s round %d: first frame with content %7.1f ms (frame %d), %6.1f MiB, %6.1f MiB 2 s later, "
                     "%6.0f faults\n",
                     peer.name, round + 1, f.first_ms, f.frames_to_content, f.resident_first_mib,
                     f.resident_later_mib, f.faults);
      }
    }
  }
  const char* keys[kPeerCount] = {"ours", "bare", "bare_nocache"};
  for (std::size_t i = 0; i < kPeerCount; ++i) {
    const std::string key = keys[i];
    state.counters[key + "_first_frame_ms"] = median(runs[i].first_ms);
    state.counters[key + "_rss_first_MiB"] = median(runs[i].resident_first);
    state.counters[key + "_rss_2s_MiB"] = median(runs[i].resident_later);
    state.counters[key + "_faults"] = median(runs[i].faults);
  }
  state.counters["ours_frames_to_content"] = median(runs[0].frames);
  state.counters["ratio_to_bare"] = median(runs[0].first_ms) / median(runs[1].first_ms);
  state.counters["ratio_to_bare_nocache"] = median(runs[0].first_ms) / median(runs[2].first_ms);
}

// Runs xdotool with `arguments`; true when it succeeded.
bool xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Waits until the program has idled for kIdleSeconds: at most
// kIdleTicks of processor time, what its idle frames take (a busy window
// draws 60 frames a second, a worker computes), reading the probe's lines
// meanwhile so that the probe never waits for the pipe.
void wait_idle(Started& started) {
  const double give_up = now_seconds() + kGiveUpSeconds;
  while (now_seconds() < give_up) {
    const long before = cpu_ticks(started.pid());
    started.watch_until(started.ms_since_exec() + kIdleSeconds * 1000);
    if (cpu_ticks(started.pid()) - before <= kIdleTicks) return;
  }
}

// Capability names that the search ranks first for themselves, in the
// catalogue's order: typing one and pressing Enter opens that capability.
std::vector<std::string> names_found_first(std::size_t count) {
  std::vector<std::string> names;
  const auto catalogue = qv::json_parse(energy::capability_catalogue_text());
  if (!catalogue) return names;
  const qv::JsonValue* caps = catalogue.value().find("caps");
  if (!caps || !caps->is_object()) return names;
  for (const qv::JsonMember& cap : caps->members()) {
    const qv::JsonValue* name = cap.value.find("name");
    const std::string* text = name ? name->as_string() : nullptr;
    if (!text) continue;
    const auto ranked = qv::json_parse(qv::rank_capabilities(energy::native_model().data, *text, 1));
    if (!ranked || !ranked.value().is_array() || ranked.value().items().empty()) continue;
    const qv::JsonValue* key = ranked.value().items()[0].find("key");
    if (key && key->as_string() && *key->as_string() == cap.key) names.push_back(*text);
    if (names.size() == count) break;
  }
  return names;
}

void BM_window_memory(benchmark::State& state) {
  if (!have_display(state)) return;
  const std::vector<std::string> names = names_found_first(kCapabilities);
  if (names.size() < kCapabilities) {
    state.SkipWithError("fewer capabilities than needed are found by their own names");
    return;
  }
  for (auto _ : state) {
    Started started(TESMIR_PROGRAM_PATH, {});
    const StartFigures start = measure_start(started);
    if (!start.ok) {
      state.SkipWithError("the program showed no settled frame");
      return;
    }
    const std::string window = "search --sync --pid " + std::to_string(started.pid()) + " --class tesmir-energy-systems";
    if (!xdotool(window + " windowfocus --sync")) {
      state.SkipWithError("xdotool cannot reach the window");
      return;
    }
    std::vector<double> resident;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Escape leaves the search box, so that the window idles again.
      xdotool("key ctrl+k ctrl+a BackSpace");
      xdotool("type --delay 15 " + shell_quoted(names[i]));
      started.watch_until(started.ms_since_exec() + kTypedSeconds * 1000);
      xdotool("key Return");
      started.watch_until(started.ms_since_exec() + kTypedSeconds * 1000);
      xdotool("key Escape");
      wait_idle(started);
      resident.push_back(static_cast<double>(status_kib(started.pid(), "VmRSS") - started.probe_kib()) / 1024.0);
      std::fprintf(stderr, "  opened %2zu: %-60s %6.1f MiB\n", i + 1, names[i].c_str(), resident.back());
    }
    state.counters["rss_start_2s_MiB"] = start.resident_later_mib;
    state.counters["rss_after_20_MiB"] = resident.back();
    state.counters["rss_peak_MiB"] = static_cast<double>(status_kib(started.pid(), "VmHWM")) / 1024.0;
  }
}

BENCHMARK(BM_window_start)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_window_memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
