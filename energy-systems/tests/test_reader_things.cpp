// Numbered things ("transformer 1", "T2"): the values said after a thing
// are its own, and an asked output of a thing is the thing's the asked
// sentence names, never another's.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_target_or_refused;
using energy::testing::input_text;
using energy::testing::text_of;

TEST(ReaderThings, TheAskedThingsOutputOrRefused) {
  const std::string given = "S1 = 500 kVA, vk1 = 5%, vkr1 = 1%, S2 = 400 kVA, vk2 = 4%, vkr2 = 1.2%, V_lv = 400 V, P = 700 kW, Q = 250 kvar. ";
  const std::string in_words =
      "Two transformers in parallel: T1 is 500 kVA with 5% short-circuit voltage (1% resistive part), T2 is 400 kVA with "
      "4% short-circuit voltage (1.2% resistive part); 400 V secondary; load 700 kW and 250 kvar. ";
  const struct {
    const char* name;
    std::string question;
    const char* target;  // none: not solved
  } cases[] = {
      {"thing before the head", given + "Transformer 2 real power?", "P2"},
      {"thing after the head", given + "Real power of transformer 2?", "P2"},
      {"thing after a verb", in_words + "Apparent power delivered by transformer 2?", "S2_share"},
      {"thing in short", in_words + "Reactive power of T1?", "Q1"},
      {"both things asked", given + "Real power of transformer 1 and transformer 2?", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
  // The values after "T1" and "T2" are those things' own.
  const auto r = ask(in_words + "Reactive power of T1?");
  for (const auto& [symbol, value] : {std::pair{"S1", "\"500 kVA\""}, {"vk2", "0.04"}, {"vkr2", "0.012"}})
    EXPECT_EQ(input_text(r, symbol), value) << symbol;
}

}  // namespace
