// A value said of two things at once ("two 220 kV buses", "both with 5%
// impedance voltage") is the value of both inputs of its kind; where the
// words do not single out two inputs, the question stays unanswered.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::input_text;
using energy::testing::text_of;

TEST(ReaderSaidOfTwo, BothInputsOfTheKindOrRefused) {
  const struct {
    const char* name;
    const char* question;
    const char* first;  // the two inputs that take the value; none: not solved
    const char* second;
  } cases[] = {
      {"two buses", "Power angle when 300 MW flows between two 400 kV buses through a 90 ohm reactance?", "V1", "V2"},
      {"both with", "Two transformers of 800 kVA in parallel, both with 6% impedance voltage (1% resistive part), 400 V secondary, carry 700 kW and 300 kvar. Real power of transformer 2?", "vk1", "vk2"},
      {"both and a plural noun after the value", "Power angle with 220 kV at both ends of a 70 ohm reactance carrying 250 MW?",
       "V1", "V2"},
      {"both and a plural noun after the value, typed short", "power angle, 220kv both ends, x 70 ohm, 250 MW transfer?",
       "V1", "V2"},
      {"both after the value, three inputs of its kind",
       "Critical clearing angle with 1.5 pu at both stages, mechanical input 1 pu and 0.4 pu during the fault?", "", ""},
      {"two of one value, three inputs of its kind", "Critical clearing angle with two 1.5 pu limits, mechanical input 1 pu and 0.4 pu during the fault?", "", ""},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    const std::string outcome = text_of(r, "outcome");
    if (*c.first) {
      // The reading's inputs, whatever the asked output's reading says.
      EXPECT_NE(input_text(r, c.first), "") << c.name;
      EXPECT_EQ(input_text(r, c.first), input_text(r, c.second)) << c.name;
    } else {
      EXPECT_NE(outcome, "SOLVED") << c.name << ": " << text_of(r, "message");
    }
  }
}

}  // namespace
