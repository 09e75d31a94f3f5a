// Numbers a message says of other things, asked of the built-in model: a
// day, a year, a label or a count that its words tie to no input is set
// aside and shown as such (the ask result's "set_aside"); a number that
// may be an input's stays, and is read or refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::text_of;

// The ask result's "set_aside", joined by " | ".
std::string set_aside(const qv::JsonValue& r) {
  std::string out;
  if (const qv::JsonValue* v = r.find("set_aside"))
    for (const qv::JsonValue& item : v->items()) out += (out.empty() ? "" : " | ") + item.text();
  return out;
}

// The ask result's "unplaced", joined by " | ".
std::string unplaced(const qv::JsonValue& r) {
  std::string out;
  if (const qv::JsonValue* v = r.find("unplaced"))
    for (const qv::JsonValue& item : v->items()) out += (out.empty() ? "" : " | ") + item.text();
  return out;
}

TEST(ReaderMessageAsides, NumbersOfOtherThingsAreSetAsideAndShown) {
  struct Case {
    const char* name;
    const char* question;
    const char* outcome;
    const char* target;     // when SOLVED
    const char* set_aside;  // as the ask result lists them
    const char* unplaced;   // when refused for a value left over
  };
  const Case cases[] = {
      {"ordinal days with no month, after a weekday and after 'the'",
       "Hi Marta, for the WTG-7 report (due Friday 14th): actuator disc of 100 m diameter, free-stream speed 11 m/s, "
       "air density 1.20 kg/m^3 and an axial induction factor of 0.30. How much power does the disc extract? "
       "Revision B goes to the client on the 20th. Thanks, Tom",
       "SOLVED", "P", "WTG-7 | 14th | 20th", ""},
      {"a run of ordinal days", "For a 4-pole 50 Hz motor turning at 1440 rpm, what is the slip? The rig is booked for the 2nd and 3rd.",
       "SOLVED", "slip", "2nd and 3rd", ""},
      {"labels, a label's count and a count of pieces",
       "Hi Ruth, the survey measured the phase spacings on span 41 (chapter 5, batch 7 of 12, 2,400 pcs): phase "
       "spacings of 2.8 m, 3.1 m and 5.2 m. What is the geometric mean distance?",
       "SOLVED", "GMD", "span 41 | chapter 5 | batch 7 of 12 | 2,400 pcs", ""},
      {"codes after a label, glued by slashes and dashes",
       "Dear Ravi, for the study (application 2025/IP/19, offer 2024/311, order 55-A), the 132 kV source feeds the "
       "park through a line of 8 + j40 ohm per phase, and the park draws 80 MW and 30 Mvar. What line current will flow?",
       "SOLVED", "I", "application 2025/IP/19 | offer 2024/311 | order 55-A", ""},
      {"years before a word of when and after one ending its clause",
       "Hi Noor, while cleaning the 2023 data I hit a record with 610 W/m^2 global horizontal, solar zenith 38 "
       "degrees, day 290. What diffuse horizontal irradiance does the Erbs decomposition give? We logged it in 2019.",
       "SOLVED", "dhi", "2023 | in 2019", ""},
      // A day with its month is a date the capability reads.
      {"an ordinal day with its month after it", "Declination on the 21st of June using Spencer", "SOLVED",
       "declination_deg", "", ""},
      {"an ordinal day with its month before it", "Declination on June 21st using Spencer", "SOLVED", "declination_deg",
       "", ""},
      // A value in a unit some input takes is never set aside.
      {"a power beside the array's power stays and is refused",
       "Hi Sipho, the client is asking why their 12 kW array only showed about 8 kW at noon. Conditions were 850 "
       "W/m^2 in-plane and 33 degC ambient; the modules have NOCT 47 degC and a temperature coefficient of -0.40 "
       "%/degC. What DC output would the NOCT-based estimate give?",
       "NEEDS_INPUT", "", "", "8 kW"},
      {"a value with a unit after an ordinal stays and is refused",
       "For a 4-pole 50 Hz motor turning at 1440 rpm, what is the slip? The 3rd harmonic is at 150 Hz.", "NEEDS_INPUT",
       "", "3rd", "50 Hz | 150 Hz"},
      {"a year's number that a range follows stays",
       "Hydrogen compressed isothermally at 300 K from 2000 to 3000 kPa: what is the ideal-gas work per kg?", "SOLVED",
       "w_ideal", "", ""},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.name << ": " << text_of(r, "message");
    if (std::string(c.outcome) == "SOLVED") EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
    EXPECT_EQ(set_aside(r), c.set_aside) << c.name;
    EXPECT_EQ(unplaced(r), c.unplaced) << c.name;
  }
}

}  // namespace
