// Program entry: answers --version and --help on the console, otherwise
// opens the window with the options of the command line.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/window.h"
#include "selftest/selftest.h"

namespace {

int run(const std::vector<std::string>& args) {
  switch (desktop::action_of(args)) {
    case desktop::Action::Version: std::printf("%s\n", desktop::version_line().c_str()); return 0;
    case desktop::Action::Help: std::printf("%s\n", desktop::usage_line().c_str()); return 0;
    case desktop::Action::SelfTest: return desktop::run_selftest();
    case desktop::Action::Run: return desktop::run_window(desktop::options_of(args));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  try {
    status = run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    // A defect of the build (the bundled family index that does not read,
    // for one) is reported, never left to end the process uncaught.
    std::fprintf(stderr, "TESMIR stopped: %s\n", e.what());
    status = 1;
  }
  std::fflush(nullptr);
  // Workers may still be running: leave without running static destructors
  // under them.
  std::_Exit(status);
}
