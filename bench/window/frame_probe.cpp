// Loaded into a window program with LD_PRELOAD by the window-start
// benchmark: reports every buffer swap, so the benchmark sees when each
// frame reached the screen without the program's help. For each swap it
// writes one line to the descriptor named by FRAME_PROBE_FD:
//   frame <n> <ns since exec> <minor faults> <major faults> <resident KiB> <pixel hash> <probe KiB>
// The time counts from FRAME_PROBE_EXEC_NS (CLOCK_MONOTONIC, read by the
// benchmark just before it started the program); the time, the faults and
// the resident size are read at the swap, before the probe reads the frame
// back, and leave out the probe's own work on earlier frames. The hash (FNV-1a of the
// back buffer's RGB rows, read before the swap) lets the benchmark find the
// first frame that already shows what the settled window shows; the last
// field is the resident memory the probe itself has added so far, which a
// reading from outside takes off.
#include <GL/gl.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

struct GLFWwindow;

namespace {

constexpr int kHashedFrames = 200;  // later frames are only timed

std::int64_t now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

long resident_kib() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::uint64_t back_buffer_hash(GLFWwindow* window) {
  using SizeFn = void (*)(GLFWwindow*, int*, int*);
  static const auto framebuffer_size = reinterpret_cast<SizeFn>(dlsym(RTLD_DEFAULT, "glfwGetFramebufferSize"));
  int width = 0, height = 0;
  if (framebuffer_size) framebuffer_size(window, &width, &height);
  if (width <= 0 || height <= 0) return 0;
  static std::vector<unsigned char> pixels;
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  GLint alignment = 4, buffer = GL_BACK;
  glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
  glGetIntegerv(GL_READ_BUFFER, &buffer);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, alignment);
  glReadBuffer(static_cast<GLenum>(buffer));
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : pixels) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

}  // namespace

extern "C" void glfwSwapBuffers(GLFWwindow* window) {
  using SwapFn = void (*)(GLFWwindow*);
  static const auto real_swap = reinterpret_cast<SwapFn>(dlsym(RTLD_NEXT, "glfwSwapBuffers"));
  static const char* fd_text = std::getenv("FRAME_PROBE_FD");
  static const char* exec_text = std::getenv("FRAME_PROBE_EXEC_NS");
  static const std::int64_t exec_ns = exec_text ? std::strtoll(exec_text, nullptr, 10) : now_ns();
  // The probe's own time, faults and resident growth so far.
  static std::int64_t probe_ns = 0;
  static long probe_faults = 0;
  static long probe_kib = 0;
  static int frame = 0;
  const std::int64_t entered = now_ns();
  ++frame;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long resident = resident_kib();
  const std::uint64_t hash = frame <= kHashedFrames ? back_buffer_hash(window) : 0;
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  const long grown_kib = resident_kib() - resident;
  if (fd_text) {
    char line[192];
    const int n = std::snprintf(line, sizeof line, "frame %d %lld %ld %ld %ld %016llx %ld\n", frame,
                                static_cast<long long>(entered - exec_ns - probe_ns), usage.ru_minflt - probe_faults,
                                usage.ru_majflt, resident - probe_kib, static_cast<unsigned long long>(hash),
                                probe_kib + grown_kib);
    if (n > 0 && write(std::atoi(fd_text), line, static_cast<std::size_t>(n)) < 0) {
      // The benchmark has gone; the program goes on.
    }
  }
  probe_ns += now_ns() - entered;
  probe_faults += after.ru_minflt - usage.ru_minflt;
  probe_kib += grown_kib;
  if (real_swap) real_swap(window);
}
