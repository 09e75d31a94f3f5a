// Ways an asked output could be taken for another: a per-unit mark read as
// a word of a result, a piece of a symbol read as the asked result where the
// question names the capability, the words after an arrow. Each gives the
// asked output or no answer, never another output.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_target_or_refused;

TEST(ReaderAskedTraps, TheAskedOutputOrNone) {
  const std::string ll = "Line-to-line fault with X1 = 0.2 pu, X2 = 0.3 pu and X0 = 0.1 pu: ";
  const std::string disc = "actuator disc, a = 0.2, U = 10 m/s, 40 m diameter, rho 1.2 kg/m3 ";
  const struct {
    const char* name;
    std::string question;
    const char* target;  // none: not solved
  } cases[] = {
      {"a per-unit mark after the fault current", ll + "fault current in pu?", "Ib"},
      {"a per-unit mark after a question word", ll + "what is the fault current in pu?", "Ib"},
      {"the neutral current by its name", ll + "neutral current?", "In"},
      {"the capability named, its primary", "Actuator disc: a = 0.2, v = 10 m/s, D = 40 m, rho = 1.2 kg/m3", "Cp"},
      {"after an arrow", disc + "-> wind speed in the far wake", "v_wake"},
      {"after an arrow sign", disc + "\u2192 thrust", "T"},
      {"a word of the output whose unit the same output is in another",
       "Real-gas isothermal compression work for H2 from 20 bar to 500 bar at 20 \u00b0C, in kWh/kg?", "w_kWh_per_kg"},
      {"a unit asked as a unit per a unit", "Work in kWh per kg to compress H2 isentropically in one stage from 1 bar, "
       "25 \u00b0C to 8 bar?", "w_kWh_per_kg"},
      {"a value with its unit before the head", "Wind at 10 m is 5 m/s. Estimate the 80 m wind speed with the power "
       "law and a shear exponent of 0.2.", "v2"},
      {"a preposition ends the head", "Wind speed behind an ideal rotor in the far wake: a = 0.2, v = 10 m/s, D = 40 m, rho = 1.2 kg/m3?", "v_wake"},
      {"the head's last word is no result's", "Far-wake speed behind the rotor, not the thrust on it: a = 0.2, v = 10 m/s, D = 40 m, rho = 1.2 kg/m3?", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

}  // namespace
