// Questions as engineers type them outside a textbook, on the built-in
// model, one table per form: exercises laid out as "Given: ... Find: ...",
// with lines and bullets for the values.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::close;
using energy::testing::output_value;
using energy::testing::text_of;

struct Case {
  const char* why;
  const char* question;
  const char* capability;
  const char* target;  // "" for a question that must not be solved
  double value;        // the target's row in the answer
};

void check(const Case& c) {
  const qv::AskResult r = ask(c.question);
  if (std::string(c.target).empty()) {
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.why << ": " << text_of(r, "target");
    return;
  }
  ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.why << ": " << text_of(r, "message");
  EXPECT_EQ(text_of(r, "capability"), c.capability) << c.why;
  EXPECT_EQ(text_of(r, "target"), c.target) << c.why;
  const std::optional<double> value = output_value(*r.find("answer"), c.target);
  ASSERT_TRUE(value) << c.why;
  EXPECT_TRUE(close(*value, c.value)) << c.why << ": " << *value;
}

TEST(ReaderRegisters, GivenFindExercises) {
  const Case cases[] = {
      {"'Find:' asks for what follows its colon",
       "Given: 6-pole induction motor, 60 Hz supply, rotor speed 1164 rpm.\nFind: the slip.",
       "energy_synchronous_speed", "slip", 0.03},
      {"'Required:' asks as 'Find:' does; a unit in brackets after the asked words is the answer's",
       "Given:\n* rotor diameter 100 m\n* air density 1.2 kg/m³\n* wind speed 8 m/s\nRequired: power in the wind (kW).",
       "energy_wind_power", "P_wind", 2412743.15796},
      {"bullet lines are values apart",
       "Given:\n- NOCT 45 °C\n- ambient temperature 20 °C\n- plane-of-array irradiance 800 W/m²\nFind: cell temperature.",
       "energy_cell_temperature_noct", "T_cell_C", 45.0},
      {"a line break without a mark parts two values as a semicolon does",
       "Given:\nair 20 °C\nNOCT 45 °C\nirradiance 800 W/m2\nFind: cell temperature.",
       "energy_cell_temperature_noct", "T_cell_C", 45.0},
      {"a bracket between 'Find' and its colon names the model",
       "Given: GHI 500 W/m², solar zenith 40°, day of year 120.\nFind (Erbs model): the diffuse fraction.",
       "energy_erbs_decomposition", "diffuse_fraction", 0.689813250113},
      {"'at which' says what the asked load is, it asks nothing",
       "Given: rating 100 kVA; core loss 400 W; full-load copper loss 1600 W.\nFind: the kVA load at which efficiency "
       "is a maximum.",
       "", "", 0.0},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
