// A sign word after a value and its unit ("1 Mvar capacitive") gives the
// value the sign its input's meaning says that word has; said apart from
// the value, or beside a value already signed, it leaves the question
// unanswered rather than dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_input;
using energy::testing::expect_refused_saying;
using energy::testing::InputCase;
using energy::testing::text_of;

TEST(ReaderSignWords, AfterTheUnitOrRefused) {
  // Holds everything the rows have in common, so only the load's wording can change the outcome.
  // The blank at the end matters, since each tail is joined on directly.
  const std::string feeder = "Voltage drop in percent on an 11 kV feeder with 0.4 Ω resistance and 1.0 Ω reactance ";
  const struct {
    const char* name;
    std::string question;
    // Either the exact outcome expected or an empty string, which means that anything except
    // SOLVED passes and that q is not looked at.
    const char* outcome;
    // Written as JSON text, so a value with a unit carries its own quotation marks inside the
    // literal.
    const char* q;  // the reactive power read, when solved
  } cases[] = {
      {"capacitive after the unit", feeder + "supplying a constant-power load of 2 MW and 0.5 Mvar capacitive?", "SOLVED",
       "\"-0.5 Mvar\""},
      {"inductive after the unit", feeder + "supplying a constant-power load of 2 MW and 0.5 Mvar inductive?", "SOLVED",
       "\"0.5 Mvar\""},
      {"no sign word", feeder + "supplying a constant-power load of 2 MW and 0.5 Mvar?", "SOLVED", "\"0.5 Mvar\""},
      {"capacitive said apart", feeder + "supplying a capacitive constant-power load of 2 MW and 0.5 Mvar?", "", ""},
      {"a signed value and the word", feeder + "supplying a constant-power load of 2 MW and -0.5 Mvar capacitive?", "",
       ""},
      {"a bracket that writes the value again with its sign",
       feeder + "supplying a constant-power load of 2 MW and 0.5 Mvar (capacitive, -0.5 Mvar)?", "SOLVED",
       "\"-0.5 Mvar\""},
      {"a bracket whose signed value is another", feeder + "supplying a constant-power load of 2 MW and 0.5 Mvar "
       "(capacitive, -0.4 Mvar)?", "", ""},
      {"a bracket whose sign the word contradicts", feeder + "supplying a constant-power load of 2 MW and 0.5 Mvar "
       "(inductive, -0.5 Mvar)?", "", ""},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    const std::string outcome = text_of(r, "outcome");
    // Tests the first character: an empty literal starts with the terminating zero and so takes
    // the branch for unanswered questions.
    if (*c.outcome) {
      EXPECT_EQ(outcome, c.outcome) << c.name << ": " << text_of(r, "message");
      // Both lookups can give null, so each is checked before use. A result without inputs or
      // without Q then fails the comparison below with the row's name instead of stopping the
      // whole test run.
      const qv::JsonValue* inputs = r.find("inputs");
      const qv::JsonValue* q = inputs ? inputs->find("Q") : nullptr;
      EXPECT_EQ(q ? qv::json_write(*q) : "", c.q) << c.name;
    } else {
      EXPECT_NE(outcome, "SOLVED") << c.name << ": " << text_of(r, "message");
    }
  }
}

// A word that says a choice ("inductive": lagging) against the choice the
// question names leaves the question unanswered.
TEST(ReaderSignWords, AChoiceAndAWordThatSaysAnotherRefuse) {
  // Stops just before the word that chooses lagging or leading, so each row supplies both that
  // choice and the bracketed load word that agrees with it or contradicts it.
  const std::string line = "Regulation of a short 11 kV line delivering 4 MW at 0.9 power factor ";
  const struct {
    const char* name;
    std::string question;
    bool solved;
  } cases[] = {
      {"agree", line + "lagging (inductive load), R 1 ohm, X 2 ohm per phase?", true},
      {"disagree", line + "leading (inductive load), R 1 ohm, X 2 ohm per phase?", false},
      {"disagree the other way", line + "lagging (capacitive load), R 1 ohm, X 2 ohm per phase?", false},
  };
  // Comparing two truth values checks both directions at once: a row marked false fails if its
  // question is solved, just as a row marked true fails if it is not.
  for (const auto& c : cases)
    EXPECT_EQ(text_of(ask(c.question), "outcome") == "SOLVED", c.solved) << c.name;
}

// Every sign form of the lexicon, before or after its value, gives the
// value the sign its input's meaning says it has.
TEST(ReaderSignWords, EverySignFormBeforeOrAfterTheValue) {
  // The hour angle is already given here, leaving the latitude as the value whose pole letter is
  // tried on either side of the number and in both cases.
  const std::string noon = "Elevation of the sun at solar noon (hour angle 0°) at ";
  // Ends at the longitude, and the tails also carry the time zone. The same stem therefore serves
  // the rows on west and the rows on UTC offset, where "8 hours behind UTC" must become -8.0 and
  // "8 hours ahead of GMT" 8.0.
  const std::string place = "Hour angle at 14:30 local standard time on day 172 at longitude ";
  // Ends at the hour angle, which is negative before noon and positive after it: 30° before gives
  // -30.0, 30° after gives 30.0.
  const std::string sun = "Sun elevation at latitude 40° N with declination 10° and an hour angle of ";
  const std::string ineichen = "Ineichen clear-sky GHI at zenith 30°, Linke turbidity 3, day 172, site ";
  // In these rows the word settles a choice, pf_type, and not a number's sign. What matters is
  // which quantity leads: a voltage leading the current means the current lags, so that row
  // expects "lagging" although its text says "leading".
  const std::string three_phase = "Reactive power of a star-connected load on 11 kV taking 60 A at a power factor of ";
  // Each row gives a name, the question, the input's symbol and its expected JSON text. Some
  // inputs are expected as bare numbers, such as -23.5 for a latitude, others as quoted text with
  // the unit kept, such as "-12 °C", so a new row must use the form its input is written in.
  const std::vector<InputCase> cases{
      {"south before the value", (noon + "S 23.5° with declination -23.45°."), "latitude", "-23.5"},
      {"south in lower case", (noon + "23.5° s with declination -23.45°."), "latitude", "-23.5"},
      {"west before the value", (place + "W 118°, time zone UTC-8?"), "longitude", "-118.0"},
      {"west in lower case", (place + "118° w, time zone UTC-8?"), "longitude", "-118.0"},
      {"west of Greenwich", (place + "118° west of Greenwich, time zone UTC-8?"), "longitude", "-118.0"},
      {"before solar noon", (sun + "30° before solar noon?"), "hour_angle", "-30.0"},
      {"before noon", (sun + "30° before noon?"), "hour_angle", "-30.0"},
      {"after solar noon", (sun + "30° after solar noon?"), "hour_angle", "30.0"},
      {"behind UTC", (place + "118° W, 8 hours behind UTC?"), "utc_offset", "-8.0"},
      {"ahead of GMT", (place + "118° E, 8 hours ahead of GMT?"), "utc_offset", "8.0"},
      {"below zero", "NOCT 45 °C, irradiance 800 W/m2, air at 12 °C below zero: cell temperature?", "T_air", "\"-12 °C\""},
      {"below sea level", (ineichen + "300 m below sea level?"), "altitude", "\"-300 m\""},
      {"Mvar leading", "Two-bus load flow: Vs = 33 kV, R = 3 ohm, X = 12 ohm, P = 10 MW, Q = 5 Mvar leading", "Q",
       "\"-5 Mvar\""},
      {"kvar capacitive in brackets", "Total real losses of a 400 kVA, 11/0.415 kV transformer with uk 4%, ukr 1.15%, "
       "no-load losses 930 W and no-load current 0.8%, supplying 300 kW at 100 kvar (capacitive).", "Q", "\"-100 kvar\""},
      {"pf capacitive", (three_phase + "0.9 (capacitive)?"), "pf_type", "\"leading\""},
      {"pf lead", (three_phase + "0.9 lead?"), "pf_type", "\"leading\""},
      {"the voltage leading the current", (three_phase + "0.9, the voltage leading the current?"), "pf_type", "\"lagging\""},
      {"the current leading the voltage", (three_phase + "0.9, the current leading the voltage?"), "pf_type", "\"leading\""},
      {"a fall in demand", "Two 500 MW units with 5% droop share a 100 MW load fall on a 50 Hz system. What is the frequency deviation?",
       "dP", "-100.0"},
  };
  for (const InputCase& c : cases) expect_input(c);
}

// A value said with two opposite directions, two counts of one thing, or a
// charging current where the input is a discharge current is never
// answered.
TEST(ReaderSignWords, ContradictionsAndSignsTheCapabilityCannotTakeRefuse) {
  // Gives the cell's parameters only; the current and the time come from the tail, so the charging
  // rows differ just in where the word stands: before the step, in brackets after the value, or as
  // a verb.
  const std::string rc = "One-RC cell model: OCV 3.7 V, R0 15 mΩ, R1 10 mΩ, C1 2000 F. ";
  const struct {
    const char* name;
    std::string question;
    // Where a row quotes the question, the quotation keeps the spacing and brackets as typed: '35°
    // S (north)' in one row, '35°S north' in another.
    const char* says;
  } cases[] = {
      {"south said north", "Latitude 35° S (north), declination 23.45°, hour angle 30°: solar elevation?",
       "'35° S (north)' says two opposite directions"},
      {"west said east", "Hour angle at 14:30 local standard time on day 172 at longitude 75° W (east), UTC-5?",
       "two opposite directions"},
      {"south said north after it", "Latitude 35°S north, declination 23.45°, hour angle 30°: solar elevation?",
       "'35°S north' says two opposite directions"},
      {"a letter glued, the other pole after the degrees", "Longitude 75W degrees east, latitude 40° N, day 172, "
       "clock time 14.5 h, UTC-5: solar elevation?", "two opposite directions"},
      {"two pole counts", "Synchronous speed of a 4-pole 6-pole machine at 50 Hz?", "given twice"},
      {"a charging step", rc + "Charging step of 20 A. Terminal voltage after 30 s?", ""},
      {"charging in brackets", rc + "Step of 20 A (charging). Terminal voltage after 30 s?", ""},
      {"charged at", rc + "The cell is charged at 20 A. Terminal voltage after 30 s?", ""},
  };
  // The arguments are not in the order of the struct's fields: the expected words come before the
  // row's name. Both are plain character pointers, so the compiler cannot tell them apart if they
  // are swapped.
  for (const auto& c : cases) expect_refused_saying(c.question, c.says, c.name);
}

// A power asked with a word of the direction it flows in, of a thing:
// answered only where the result's meaning says the same direction; said
// against it, or of a result signed by another convention ("positive
// lagging"), refused.
TEST(ReaderSignWords, APowerAskedWithItsDirectionIsTheResultsOrRefused) {
  // For a generator the result counts power delivered, so "delivered by the generator" expects Q
  // and "absorbed by the generator" is refused, even with the same figures.
  const std::string gen = "A synchronous generator: VL = 480 V, IL = 60 A, pf = 0.8 lagging, Xs = 2 ohm. ";
  // The opposite case to the generator: a lagging load takes reactive power, so "consumed by the
  // load" expects Q while "generated by the load" is refused. Asking with no direction also
  // expects Q.
  const std::string load = "Three-phase load: VL = 400 V, IL = 50 A, pf = 0.8 lagging, star. ";
  // The last field is the symbol of the result that must answer, or empty where the question must
  // be refused.
  const energy::testing::TargetCase cases[] = {
      {"absorbed by the generator", gen + "What is the reactive power absorbed by the generator?", ""},
      {"absorbed, typed short", "gen 480V 60A pf .8 lag Xs 2 ohm, Q absorbed?", ""},
      {"does the generator absorb", gen + "How much reactive power does the generator absorb?", ""},
      {"real power consumed by the machine, in a message", "Hi, our alternator runs at 480 V, 60 A, 0.8 pf lagging, "
       "Xs 2 ohm. How much real power is consumed by the machine? Thanks", ""},
      {"generated by the load", load + "Find the reactive power generated by the load.", ""},
      {"supplied by the motor", "Three-phase motor: VL = 400 V, IL = 50 A, pf = 0.8 lagging, delta. Reactive power "
       "supplied by the motor?", ""},
      {"does the load generate", load + "How much reactive power does the load generate?", ""},
      {"delivered by the generator", gen + "What is the reactive power delivered by the generator?", "Q"},
      {"the load's reactive power, no direction", load + "Find the reactive power.", "Q"},
      {"consumed by the load, as a lagging load takes it", load + "Find the reactive power consumed by the load.", "Q"},
      {"absorbed by the grid, the other party's", load + "Find the reactive power absorbed by the grid.", ""},
  };
  for (const auto& c : cases) energy::testing::expect_target_or_refused(ask(c.question), c.target, c.name);
}

}  // namespace
