// Numbers said in words before the noun they measure ("full load" is a
// load of 1, "half load" 0.5), and only where the phrase ends the noun: "full
// load copper loss" names a loss, and holds no number; where no input is a
// load, "at full load" is the condition a loss is stated at, never a power
// factor.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::input_text;
using energy::testing::text_of;

TEST(ReaderNumberWords, ALoadSaidInWordsOnlyWhereThePhraseEndsTheNoun) {
  const std::string transformer =
      " of a 10 kVA, 2000/200 V transformer: equivalent resistance 4 ohm and reactance 6 ohm referred to the primary, "
      "core-loss resistance 40 kohm, magnetizing reactance 10 kohm?";
  const struct {
    const char* name;
    std::string question;
    const char* symbol;
    const char* value;  // as the reading writes it; none: the input is not read
  } cases[] = {
      {"full load", "Regulation at full load, 0.8 power factor lagging," + transformer, "load", "1.0"},
      {"half load", "Efficiency at half load and unity power factor" + transformer, "load", "0.5"},
      {"a name that goes on", "Maximum efficiency of a 500 kVA transformer with 1.2 kW iron loss and 4.8 kW full load copper loss, at 0.8 p.f.",
       "P_cu_fl", "\"4.8 kW\""},
      {"the base of a percentage", "Efficiency at 60% of full load, 0.8 power factor lagging," + transformer, "load",
       "0.6"},
      {"the base of the asked fraction, beside a power factor in words",
       "At what fraction of full load is a 100 kVA transformer with 500 W core loss and 2 kW full-load copper loss "
       "most efficient (unity power factor)?",
       "pf", "1.0"},
      // Where no input is a load, "at full load" is the condition the
      // capability's own words state its loss and its result at: no value,
      // and never the load's power factor.
      {"the condition a loss is stated at", "Load fraction for maximum efficiency of a 750 kVA transformer: core "
       "loss 1.6 kW, copper loss at full load 7 kW, power factor 0.9?", "pf", "0.9"},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(input_text(r, c.symbol), c.value) << c.name;
  }
  // "of full load" is the base a fraction is taken of: the load is not 1.
  const auto r = ask("Regulation at a fraction of full load, 0.8 power factor lagging," + transformer);
  EXPECT_NE(text_of(r, "outcome"), "SOLVED");
  EXPECT_EQ(input_text(r, "load"), "");
  // Said before a noun the power factor's meaning holds only as a word that
  // describes it, a load said in words is no power factor: one not given is
  // asked for, and a half load a capability never states is left unread.
  const struct {
    const char* name;
    const char* question;
  } no_power_factor[] = {
      {"full load, no power factor given", "Maximum efficiency of a 400 kVA transformer with 0.9 kW core loss and "
       "4.6 kW copper loss at full load?"},
      {"half load where no input is a load", "Efficiency at half load of a 1 MVA transformer with 1.4 kW core loss "
       "and 9 kW copper loss at full load, 0.85 power factor?"},
  };
  for (const auto& c : no_power_factor) {
    const auto refused = ask(c.question);
    EXPECT_NE(text_of(refused, "outcome"), "SOLVED") << c.name;
    EXPECT_NE(input_text(refused, "pf"), "1.0") << c.name;
  }
}

}  // namespace
