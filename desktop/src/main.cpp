// Program entry: reads the command line; the window comes with the desktop
// shell.
#include <cstdio>
#include <string>
#include <vector>

#include "app.h"
#include "selftest/selftest.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  switch (desktop::action_of(args)) {
    case desktop::Action::Version: std::printf("%s\n", desktop::version_line().c_str()); return 0;
    case desktop::Action::Help: std::printf("%s\n", desktop::usage_line().c_str()); return 0;
    case desktop::Action::SelfTest: return desktop::run_selftest();
    case desktop::Action::Run:
      std::fprintf(stderr, "TESMIR could not open its window: the window is not built yet\n");
      return 1;
  }
  return 0;
}
