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

}  // namespace
