// The reasons for doubt: each code's sentence filled from its words.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "reader/reasons.h"

namespace qv {
namespace {

TEST(ReaderReasons, SentencesAreFilledInOrder) {
  struct Case {
    Reason reason;
    std::initializer_list<std::string_view> words;
    std::string text;
  };
  // A list of hundreds of values quoted whole would fill the message.
  std::string long_list = "[";
  for (int i = 0; i < 200; ++i) long_list += "12 ";
  long_list += "0.2]";
  const Case cases[] = {
      {Reason::NoResultNamed, {}, "the question does not say which of its results to give"},
      {Reason::UnknownValueWord, {"f", long_list},
       "I do not know what 'f' says about the " + long_list.substr(0, 120) + "\u2026"},
      {Reason::UntoldDifference, {"open", "Transformer short-circuit test"},
       "the question does not say 'open', which tells it from Transformer short-circuit test"},
      {Reason::MethodNotOffered, {"erbs", "cooper, spencer"},
       "it offers no method 'erbs'; it offers cooper, spencer"},
      // A missing word leaves its placeholder empty; a word too many is dropped.
      {Reason::AskedIsInput, {}, "the question asks for , which is one of its inputs"},
      {Reason::MeaningWord, {"dont", "extra"}, "what the word 'dont' changes is not understood"},
  };
  for (const Case& c : cases) {
    const Doubt d = make_doubt(c.reason, c.words);
    EXPECT_EQ(d.text, c.text) << reason_name(c.reason);
    EXPECT_EQ(d.reason, c.reason) << c.text;
  }
}

TEST(ReaderReasons, EveryCodeHasItsOwnName) {
  std::set<std::string_view> names;
  for (const Reason reason : every_reason()) {
    EXPECT_FALSE(reason_sentence(reason).empty()) << reason_name(reason);
    EXPECT_TRUE(names.insert(reason_name(reason)).second) << reason_name(reason);
  }
}

}  // namespace
}  // namespace qv
