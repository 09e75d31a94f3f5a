// Where a terse question asks: after a dash standing apart as after a
// colon, and with words in brackets after the head that tell one quantity's
// outputs apart, while one word there is another name of the quantity.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::text_of;

TEST(ReaderAskedPhrase, DashesAndBracketsAfterTheHead) {
  const struct {
    const char* name;
    const char* question;
    const char* outcome;
    const char* target;
  } cases[] = {
      {"after a dash", "Erbs decomposition: GHI 700 W/m², zenith 30°, day 150 — diffuse horizontal?", "SOLVED", "dhi"},
      {"after a dash, another output", "Erbs decomposition: GHI 700 W/m², zenith 30°, day 150 — diffuse fraction?",
       "SOLVED", "diffuse_fraction"},
      {"a hyphen is no dash", "Erbs decomposition: GHI 700 W/m², zenith 30°, day 150. Diffuse-fraction?", "SOLVED",
       "diffuse_fraction"},
      {"bracketed words tell the line value",
       "A star-connected 6.6 kV alternator with a synchronous reactance of 2 Ω per phase supplies 300 A at 0.9 pf "
       "lagging, armature resistance negligible. Internal EMF (line value)?",
       "SOLVED", "E_line"},
      {"bracketed words tell the phase value",
       "A star-connected 6.6 kV alternator with a synchronous reactance of 2 Ω per phase supplies 300 A at 0.9 pf "
       "lagging, armature resistance negligible. Internal EMF (per phase value)?",
       "SOLVED", "E_phase"},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
  }
}

}  // namespace
