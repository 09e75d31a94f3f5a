/*
 * Checks the option handling at two levels: direct calls for the fixed text lines and for the
 * action an argument list selects, then a run of the real executable, which is skipped unless the
 * environment variable TESMIR_PROGRAM is set.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/program.h"

namespace desktop {
namespace {

TEST(CommandLine, VersionAndUsageLines) {
  EXPECT_EQ(version_line(), "TESMIR Energy Systems 1.2.0 (model energy_systems)");
  EXPECT_EQ(usage_line(),
            "usage: tesmir-energy-systems [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | "
            "--selftest | --version");
}

TEST(CommandLine, FirstMatchingOptionWins) {
  struct Case {
    std::vector<std::string> args;
    Action action;
  };
  // The value x after --open selects no action, so the search goes on to --selftest; --version-x
  // gives Run because an option has to match in full, not by its beginning.
  const Case cases[] = {
      {{"-V", "--help"}, Action::Version},
      {{"--help", "--selftest"}, Action::Help},
      {{"--open", "x", "--selftest"}, Action::SelfTest},
      {{"--version-x"}, Action::Run},
      {{}, Action::Run},
  };
  for (const auto& c : cases) EXPECT_EQ(action_of(c.args), c.action) << ::testing::PrintToString(c.args);
}

TEST(CommandLine, ProgramPrintsVersion) {
  const char* program = std::getenv("TESMIR_PROGRAM");
  if (!program) GTEST_SKIP() << "TESMIR_PROGRAM not set";
  std::string cmd = std::string(program) + " --open x -V";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[256] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, p), nullptr);
  EXPECT_EQ(pclose(p), 0);
  EXPECT_STREQ(buf, "TESMIR Energy Systems 1.2.0 (model energy_systems)\n");
}

}  // namespace
}  // namespace desktop
