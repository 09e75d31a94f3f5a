// Words beside a value and questions of one word, read by the question
// reader on the built-in model: a word that says the value is another
// quantity ("peak", "gust") leaves it unread and the question unanswered; a
// word that only hedges it ("about", "roughly") changes nothing; a word
// alone names no value and is never answered from defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_test_support.h"

namespace {

using energy::testing::expect_input;
using energy::testing::expect_refused_saying;
using energy::testing::InputCase;

TEST(ReaderWordsBeside, AWordThatSaysAnotherQuantityIsRefused) {
  const std::string wind = "Power in the wind: rho = 1.225 kg/m^3, D = 80 m, v = ";
  const struct {
    const char* name;
    std::string question;
    const char* message;  // a part of the message
  } cases[] = {
      {"a peak for the value", wind + "peak 10 m/s", "it is not clear what '10 m/s' is for"},
      {"a requirement of a quantity the thing has", "Power in the wind: we need 8 m/s, rotor 80 m, air 1.2 kg/m3?",
       "'we need' says about the 8 m/s"},
  };
  for (const auto& c : cases) expect_refused_saying(c.question, c.message, c.name);
}

TEST(ReaderWordsBeside, AWordThatHedgesChangesNothing) {
  const std::string wind = "Power in the wind: rho = 1.225 kg/m^3, D = 80 m, v = ";
  const std::vector<InputCase> cases{
      {"about", wind + "about 10 m/s", "v", "\"10 m/s\""},
      {"roughly", wind + "roughly 10 m/s", "v", "\"10 m/s\""},
  };
  for (const InputCase& c : cases) expect_input(c);
}

TEST(ReaderWordsBeside, AWordOfTheStoryAroundAValueChangesNothing) {
  const std::vector<InputCase> cases{
      {"a uniform current", "Battery RC model: OCV 3.6 V, R0 20 mohm, R1 12 mohm, C1 1500 F, a uniform 15 A discharge. "
                            "Terminal voltage after 90 s?", "I", "\"15 A\""},
      {"what a vessel contains", "A 50 L cylinder contains hydrogen at 300 bar and 20 °C. Mass of hydrogen by the real-gas model?",
       "V", "\"50 L\""},
      {"what a module pushes", "single diode il 7a, i0 1e-10a, rs 0.3ohm, rsh 300ohm, nnsvth 1.5v, module pushing 4a - power out?",
       "I", "\"4 A\""},
      {"how a value was found", "Weibull fitted k = 1.9, c = 7 m/s, air 1.225 kg/m3: mean wind power density?", "k", "1.9"},
      {"what a test drew, a value per cell after a stack",
       "The test rig drew 250 A from a 30-cell stack averaging 0.68 V per cell. Electrical power of the stack?", "V_cell",
       "\"0.68 V\""},
  };
  for (const InputCase& c : cases) {
    expect_input(c);
    EXPECT_EQ(energy::testing::text_of(energy::testing::ask(c.question), "outcome"), "SOLVED") << c.name;
  }
  // A stack's voltage not said per cell is still no cell's, and a change of
  // the wind is no wind.
  expect_refused_saying("A 40 V stack of 60 cells at 150 A: electrical power?", "'40 V' is the stack", "a stack's voltage");
  expect_refused_saying("Power in the wind: rotor 90 m, air density 1.225 kg/m3, the breeze drops by 2 m/s?", "drops by",
                        "a change of the breeze");
}

TEST(ReaderWordsBeside, AWordAloneIsNeverAnswered) {
  const struct {
    const char* name;
    const char* question;
  } cases[] = {
      {"a thing's word", "rotor"},
      {"an input's word asked", "diameter?"},
      {"a capability's name asked", "Synchronous speed?"},
  };
  for (const auto& c : cases) expect_refused_saying(c.question, "", c.name);
}

}  // namespace
