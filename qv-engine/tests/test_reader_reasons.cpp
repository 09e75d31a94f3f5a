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
  const Case cases[] = {
      {Reason::NoResultNamed, {}, "the question does not name a result this capability gives"},
      {Reason::UntoldDifference, {"open", "Transformer short-circuit test"},
       "the question does not say 'open', which tells this capability from Transformer short-circuit test"},
      {Reason::MethodNotOffered, {"erbs", "cooper, spencer"},
       "the method 'erbs' is not one this capability offers; it offers cooper, spencer"},
      // A missing word leaves its placeholder empty; a word too many is dropped.
      {Reason::AskedIsInput, {}, "the asked quantity is the input "},
      {Reason::MeaningWord, {"dont", "extra"}, "the word 'dont' changes the meaning in a way this reader does not read"},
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
