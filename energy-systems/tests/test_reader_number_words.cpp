// Numbers said in words before the noun they measure ("full load" is a
// load of 1, "half load" 0.5), and only where the phrase ends the noun: "full
// load copper loss" names a loss, and holds no number.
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
}

}  // namespace
