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
