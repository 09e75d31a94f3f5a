// Two things of one kind written as groups in order, each opened by its
// rating: "800kva uk 6% ur 1.1%, 500kva uk 5% ur 1.3%". Each group's values
// go to the thing of its place, or the question is refused; a value never
// goes to the other thing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_refused;
using energy::testing::input_text;
using energy::testing::RefusedCase;
using energy::testing::text_of;

struct GroupCase {
  const char* name;
  std::string question;
  const char* target;
  // S1, vk1, vkr1, S2, vk2, vkr2 as the ask result writes them.
  std::vector<const char*> inputs;
};

TEST(ReaderThingGroups, EachGroupGoesToTheThingOfItsPlace) {
  const std::vector<GroupCase> cases = {
      {"symbols after each rating",
       "2 xfmrs in parallel on 400 V: 800kva uk 6% ur 1.1%, 500kva uk 5% ur 1.3%, load 900 kW 400 kvar. apparent "
       "power delivered by transformer 2?",
       "S2_share",
       {"\"800 kVA\"", "0.06", "0.011", "\"500 kVA\"", "0.05", "0.013"}},
      {"symbols glued, groups joined by a plus",
       "parallel trafos 500kVA uk5% ukr1% + 630kVA uk6% ukr1.2%, 415V, load 800kW 300kvar, real power of "
       "transformer 1?",
       "P1",
       {"\"500 kVA\"", "0.05", "0.01", "\"630 kVA\"", "0.06", "0.012"}},
      {"a second group of values alone in the order the first named them",
       "Two transformers in parallel on a 400 V bus, T1 1000 kVA (uk 6 %, ur 1 %) and T2 630 kVA (4.5 %, 1.2 %), "
       "supply 1200 kW and 500 kvar. Reactive power of transformer 2?",
       "Q2",
       {"\"1000 kVA\"", "0.06", "0.01", "\"630 kVA\"", "0.045", "0.012"}},
      {"one value named by words, the other the one left",
       "Two transformers share a 400 V busbar, 1250 kVA with a short-circuit voltage of 6 % (resistive part 1.1 %) "
       "and 800 kVA with 5 % (resistive part 0.9 %). The load is 1.5 MW and 600 kvar. Find the real power of "
       "transformer 2.",
       "P2",
       {"\"1250 kVA\"", "0.06", "0.011", "\"800 kVA\"", "0.05", "0.009"}},
      {"each group's place said by an ordinal",
       "Two transformers share a 400 V busbar: the first is 1250 kVA with a short-circuit voltage of 6 % (resistive "
       "part 1.1 %), the second 800 kVA with 5 % (resistive part 0.9 %). The load is 1.5 MW and 600 kvar. Find the "
       "real power of transformer 2.",
       "P2",
       {"\"1250 kVA\"", "0.06", "0.011", "\"800 kVA\"", "0.05", "0.009"}},
  };
  const char* symbols[] = {"S1", "vk1", "vkr1", "S2", "vk2", "vkr2"};
  for (const GroupCase& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
    for (std::size_t i = 0; i < c.inputs.size(); ++i) EXPECT_EQ(input_text(r, symbols[i]), c.inputs[i]) << c.name << " " << symbols[i];
  }
}

// A pair parted by a slash is written in the order of its symbols, uk/ur.
TEST(ReaderThingGroups, ASlashPairIsReadInTheOrderOfItsSymbols) {
  const qv::AskResult r = ask(
      "2 xfmrs parallel: 1MVA 6%/1.2% and 800kVA 5.5%/1.1%, 400V, load 1.4MW + 0.6Mvar. apparent power delivered "
      "by transformer 1?");
  EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << text_of(r, "message");
  EXPECT_EQ(input_text(r, "S1"), "\"1 MVA\"");
  EXPECT_EQ(input_text(r, "vk1"), "0.06");
  EXPECT_EQ(input_text(r, "vkr1"), "0.012");
  EXPECT_EQ(input_text(r, "S2"), "\"800 kVA\"");
  EXPECT_EQ(input_text(r, "vk2"), "0.055");
  EXPECT_EQ(input_text(r, "vkr2"), "0.011");
}

TEST(ReaderThingGroups, GroupsNotCompleteOrNotNamedAreRefused) {
  const std::vector<RefusedCase> cases = {
      {"a value of a group written in no number's form", "Parallel transformers: S1 = 630 kVA, vk1 = 6%, vkr1 = 1%, "
       "S2 = 400 kVA, vk2 = 4%, v1.5%, V_lv = 400 V, P = 800 kW, Q = 400 kvar", "'v1.5%' is not a number"},
      {"a group short of a value",
       "2 xfmrs in parallel: 800kva uk 6% ur 1%, 500kva uk 5%, 400 V, load 900 kW 400 kvar. apparent power "
       "delivered by transformer 1?",
       ""},
      {"two values parted by a blank, named by nothing",
       "2 xfmrs in parallel: 800kVA 6% 1% and 500kVA 5% 1.2%, 400 V, load 900 kW 400 kvar. apparent power "
       "delivered by transformer 1?",
       ""},
      {"an ordinal that is not the group's place",
       "Two transformers share a 400 V busbar: the second is 1250 kVA with a short-circuit voltage of 6 % (resistive "
       "part 1.1 %), the first 800 kVA with 5 % (resistive part 0.9 %). The load is 1.5 MW and 600 kvar. Find the "
       "real power of transformer 2.",
       ""},
      {"a rating asked of that is neither group's",
       "2 xfmrs in parallel: 800kva uk 6% ur 1%, 500kva uk 5% ur 1.2%, 400 V, load 900 kW 400 kvar. apparent "
       "power delivered by the 630 kVA one?",
       ""},
  };
  for (const RefusedCase& c : cases) expect_refused(c);
}

// A count written in digits before the things the capability's name
// counts in words ("2 transformers" of "between two transformers") is that
// count; another count refuses.
TEST(ReaderThingGroups, TheCountOfTheThingsIsTheNamesCount) {
  const qv::AskResult r = ask(
      "2 transformers in parallel: 800kva uk 6% ur 1.1%, 500kva uk 5% ur 1.3%, 400 V, load 900 kW 400 kvar. apparent "
      "power delivered by transformer 2?");
  EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << text_of(r, "message");
  EXPECT_EQ(input_text(r, "S2"), "\"500 kVA\"");
  expect_refused({"three things where the capability has two",
                  "3 transformers in parallel: 800kva uk 6% ur 1.1%, 500kva uk 5% ur 1.3%, 400 V, load 900 kW 400 "
                  "kvar. apparent power delivered by transformer 2?",
                  "3 transformers"});
}

// A thing named before its group in another order than the groups' is
// read by its name, never by its place.
TEST(ReaderThingGroups, ThingsNamedOutOfOrderKeepTheirNames) {
  const qv::AskResult r = ask(
      "T2 800kva uk 6% ur 1%, T1 500kva uk 5% ur 1.3%, in parallel on 400 V, load 900 kW 400 kvar. apparent power "
      "delivered by transformer 1?");
  if (text_of(r, "outcome") == "SOLVED") {
    EXPECT_EQ(input_text(r, "S1"), "\"500 kVA\"");
    EXPECT_EQ(input_text(r, "vk1"), "0.05");
    EXPECT_EQ(input_text(r, "S2"), "\"800 kVA\"");
    EXPECT_EQ(input_text(r, "vkr2"), "0.01");
  }
}

}  // namespace
