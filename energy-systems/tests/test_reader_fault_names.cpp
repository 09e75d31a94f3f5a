// A fault type whose name ends in another type's name ("two-line-to-ground"
// ends in "line-to-ground") is read as the longer name: the count before
// "line" or "phase" belongs to the type.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::text_of;

TEST(ReaderFaultNames, ACountBeforeTheNameBelongsToTheType) {
  const std::string x = " fault with sequence reactances X1 = 0.25, X2 = 0.25 and X0 = 0.15 pu: ";
  const struct {
    const char* name;
    std::string question;
    const char* capability;
  } cases[] = {
      {"two lines to ground", "A two-line-to-ground" + x + "zero-sequence current?", "energy_dlg_fault"},
      {"two lines to earth", "A two line to earth" + x + "zero-sequence current?", "energy_dlg_fault"},
      {"a digit count", "A 2-line-to-ground" + x + "zero-sequence current?", "energy_dlg_fault"},
      {"a single line", "A single line-to-ground" + x + "zero-sequence current?", "energy_slg_fault"},
      {"line to ground alone", "A line-to-ground" + x + "zero-sequence current?", "energy_slg_fault"},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
  }
}

}  // namespace
