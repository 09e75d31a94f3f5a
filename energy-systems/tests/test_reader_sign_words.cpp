// A sign word after a value and its unit ("1 Mvar capacitive") gives the
// value the sign its input's meaning says that word has; said apart from
// the value, or beside a value already signed, it leaves the question
// unanswered rather than dropped.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::text_of;

TEST(ReaderSignWords, AfterTheUnitOrRefused) {
  const std::string feeder = "Voltage drop in percent on an 11 kV feeder with 0.4 Ω resistance and 1.0 Ω reactance ";
  const struct {
    const char* name;
    std::string question;
    const char* outcome;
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
    if (*c.outcome) {
      EXPECT_EQ(outcome, c.outcome) << c.name << ": " << text_of(r, "message");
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
  for (const auto& c : cases)
    EXPECT_EQ(text_of(ask(c.question), "outcome") == "SOLVED", c.solved) << c.name;
}

}  // namespace
