// The choice among the readings of a question: the capability whose reading
// reads the whole question (every stated value on one of its inputs, every
// required input given, the asked result whole among its outputs) is the
// question's, where the capability its words score higher leaves a value
// over or has no such result. Each row: the question and the capability the
// answer (or the refusal) reads; a SOLVED answer must lead with the target.
#include <gtest/gtest.h>

#include "reader_test_support.h"

namespace energy::testing {
namespace {

struct ChoiceCase {
  const char* name;
  const char* question;
  const char* capability;  // the capability the result reads
  const char* target;      // the output a SOLVED answer leads with
  bool solved;             // whether it must be answered now
};

TEST(ReaderChoice, TheReadingThatReadsTheWholeQuestion) {
  const ChoiceCase cases[] = {
      // "operating point" scores the maximum power point, whose reading
      // leaves the current over; the voltage's reads every value.
      {"a current given, the power at that operating point",
       "Given: operating current 5.5 A; IL = 7.2 A; I0 = 4e-10 A; Rs = 0.35 Ω; Rsh = 280 Ω; nNsVth = 1.7 V. "
       "Find: the power at this operating point.",
       "energy_single_diode_voltage", "P", true},
      // The hour angle's reading leaves the latitude over and has no
      // zenith; the solar position's places every value (the symbol of the
      // latitude is not known to it yet: refused, by its own reasons).
      {"the zenith with a latitude written by its Greek symbol",
       "Given: φ = 45.2° N; λ = 7.6° E; UTC+1; day 120; local standard time 15:30. Find: the solar zenith angle.",
       "energy_solar_position", "zenith_deg", false},
      // The De Soto parameters' reading leaves the voltage (or current)
      // over; the single-diode one reads every value.
      {"a panel's current at a voltage",
       "A PV panel follows the single-diode equation with photocurrent 9.2 A, saturation current 1e-10 A, series "
       "resistance 0.3 ohm, shunt resistance 500 ohm and nNsVth = 1.9 V. Find the current when the panel voltage is 33 V.",
       "energy_single_diode_current", "I", true},
      {"a module's voltage at a current",
       "A PV module has single-diode parameters IL = 8.1 A, I0 = 3e-10 A, Rs = 0.25 ohm, Rsh = 420 ohm and nNsVth = 1.8 V. "
       "Find the terminal voltage at which it delivers 7 A.",
       "energy_single_diode_voltage", "V", true},
      // Read as before: the reading scored best reads the whole question.
      {"the best-scored reading reads it all",
       "Single-diode model: IL 9 A, I0 2e-10 A, Rs 0.3 ohm, Rsh 400 ohm, nNsVth 1.8 V. What power does it give at 30 V?",
       "energy_single_diode_current", "P", true},
      {"latitude and longitude in words", "Given: latitude 45.2 N; longitude 7.6 E; UTC+1; day 120; clock time 15:30. Find: the solar zenith angle.",
       "energy_solar_position", "zenith_deg", true},
  };
  for (const ChoiceCase& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.name << ": " << text_of(r, "message");
    if (c.solved) { EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message"); }
    if (text_of(r, "outcome") == "SOLVED") { EXPECT_EQ(text_of(r, "target"), c.target) << c.name; }
    else EXPECT_EQ(text_of(r, "outcome"), "NEEDS_INPUT") << c.name << ": " << text_of(r, "message");
  }
}

}  // namespace
}  // namespace energy::testing
