// A value of the asked result's own quantity said as a record or a claim to
// set the answer beside ("the meter logged 870 kW", "the datasheet claims
// 0.78"), read by the question reader on the built-in model: set aside and
// shown where no input could take it, refused where the placing put it on
// an input that no word of the claim names.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::listed;
using energy::testing::expect_refused;
using energy::testing::expect_solved_with_input;
using energy::testing::InputCase;
using energy::testing::RefusedCase;
using energy::testing::text_of;

TEST(ReaderResultRecords, ARecordOfTheAskedResultNoInputTakesIsSetAside) {
  const std::string diode = "Single diode: IL 9 A, I0 2e-10 A, Rs 0.3 ohm, Rsh 400 ohm, nNsVth 1.8 V. ";
  const std::string array = "A 500 kWp array (NOCT 45 °C modules, -0.35 %/K) sees 800 W/m² on the plane at 25 °C "
                            "ambient";
  const struct {
    const char* name;
    std::string question;
    const char* target;
    const char* set_aside;
  } cases[] = {
      {"a plain number a vendor quoted", diode + "What is the fill factor? The vendor quoted 0.8.", "FF", "0.8"},
      {"a datasheet's claim before the question", diode + "The datasheet claims 0.78; what fill factor do we get?",
       "FF", "0.78"},
      {"a meter's record of the power asked", array + ", and the inverter meter logged 380 kW. What DC output does "
                                              "the simple NOCT model give?", "pdc", "380 kW"},
      {"a figure to compare with, after the question",
       "Minimum isothermal work to compress hydrogen from 30 bar to 700 bar at 25 °C, in kWh/kg? Compare with the "
       "3 kWh/kg the brochure quotes.", "w_kWh_per_kg", "3 kWh/kg"},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
    EXPECT_EQ(listed(r, "set_aside"), c.set_aside) << c.name;
  }
}

// A value an input could take is never set aside as a record: one left
// over while an input of its kind has none stays unread, and a claim the
// placing put on an input leaves the question unanswered.
TEST(ReaderResultRecords, ARecordAnInputCouldTakeIsNeverSetAside) {
  const std::string pvwatts = "What DC power would PVWatts give at 700 W/m2 effective irradiance, cells at 45 degC, "
                              "power coefficient -0.4 %/K? ";
  const RefusedCase cases[] = {
      {"a claim taken for the rating", pvwatts + "The vendor claims 160 kW.", "check that 160 kW is pdc0"},
      {"a claim said to compare with, taken for the rating", pvwatts + "We will compare it against 150 kW.",
       "check that 150 kW is pdc0"},
      {"a record beside a rating the placing left over",
       "Hi, a 200 kW array at 700 W/m2 effective irradiance, cells at 45 degC, gamma -0.4 %/K: PVWatts DC power? "
       "The meter logged 130 kW.", "130 kW"},
  };
  for (const RefusedCase& c : cases) expect_refused(c);
}

// What a meter or a logger recorded of the asked result is what the thing
// did, never its rating: placed on a rating with no word of the record
// naming it, the question is unanswered; a record placed on an input that
// is no rating (an instrument's reading) and a record that names the
// rating stay read.
TEST(ReaderResultRecords, ARecordIsNoRating) {
  const RefusedCase refused[] = {
      {"a meter's record after the question",
       "PVWatts DC power at 800 W/m2 and cell temperature 45 C with gamma -0.004 per C? The meter logged 160 kW.",
       "check that 160 kW is pdc0"},
      {"a logger's record said of another day",
       "PVWatts: POA 900 W/m2, cell 50 C, temperature coefficient -0.35 %/C. What DC power? Our logger recorded "
       "200 kW yesterday.", "check that 200 kW is pdc0"},
      {"a record said of its time, in a message",
       "Hi Ana, PVWatts DC power for 850 W/m2 on the modules at a cell temperature of 48 C, temperature coefficient "
       "-0.37 %/C? The meter logged 160 kW at the time. Thanks", "check that 160 kW is pdc0"},
      {"a metered value with no coefficient",
       "What DC output does PVWatts predict with 700 W/m2 effective irradiance and 40 degC cells? The SCADA metered "
       "95 kW.", "95 kW"},
      {"a record before the question",
       "The site meter measured 120 kW. What DC power does PVWatts give at 750 W/m2, 42 C cells, -0.38 %/C?",
       "120 kW"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"a record that names the rating", "PVWatts DC power at 800 W/m2 and cell temperature 45 C with gamma -0.004 "
       "per C? The meter logged the 200 kW DC rating.", "pdc0", "\"200 kW\""},
      {"an instrument's record of another input", "Hi Mei, the lidar logged 5.1 m/s at 40 m; with shear exponent "
       "0.14 what is the speed at 100 m by the power law?", "v1", "\"5.1 m/s\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

}  // namespace
