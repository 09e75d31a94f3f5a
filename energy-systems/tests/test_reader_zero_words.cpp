// A word that says an input is zero ("neglecting load damping", "no wind
// (0 m/s)") is read only where the input it names is zero by the
// capability's default or by the question's own value; otherwise the
// question stays unanswered.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::input_text;
using energy::testing::text_of;

TEST(ReaderZeroWords, ReadWhereTheInputIsZeroElseRefused) {
  const struct {
    const char* name;
    const char* question;
    const char* symbol;  // the input the word names, when solved
    const char* value;   // its value as the ask result writes it
  } cases[] = {
      {"default zero, placed", "Frequency deviation when two units of 600 MW and 400 MW, both on 4% droop, on a 60 Hz grid take a 200 MW load increase, ignoring load damping?", "D", "0.0"},
      {"stated zero", "Module temperature by Faiman at 800 W/m², 25 °C air and no wind (0 m/s)?", "wind", "\"0 m/s\""},
      {"stated but not zero", "Module temperature by Faiman at 800 W/m², 25 °C air and no wind (2 m/s)?", "", ""},
      {"required, no default", "Power in the wind through an 80 m rotor at 8 m/s, neglecting air density?", "", ""},
      {"default not zero", "Incidence angle modifier by ASHRAE at 50° incidence, ignoring the ASHRAE coefficient?", "", ""},
      {"names no input", "Critical clearing angle without losing synchronism: Pm 1 pu, Pmax before 2 pu, during 0.5 pu, after 1.5 pu?", "", ""},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    const std::string outcome = text_of(r, "outcome");
    if (*c.symbol) {
      EXPECT_EQ(outcome, "SOLVED") << c.name << ": " << text_of(r, "message");
      EXPECT_EQ(input_text(r, c.symbol), c.value) << c.name;
    } else {
      EXPECT_NE(outcome, "SOLVED") << c.name << ": " << text_of(r, "message");
    }
  }
}

}  // namespace
