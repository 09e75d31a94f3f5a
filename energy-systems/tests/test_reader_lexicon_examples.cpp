// Every row of the reader's lexicon carries an example question: asked of
// the built-in model, it gives what the row expects (the outcome, and where
// the row says so the capability, the asked output, inputs read as written
// and the asked output's value).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/json.h"
#include "reader/lexicon.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::output_value;
using energy::testing::text_of;

TEST(ReaderLexiconExamples, EveryRowsExampleGivesWhatItExpects) {
  for (const qv::LexiconRow& row : qv::reader_lexicon().rows()) {
    SCOPED_TRACE(row.section + ": " + row.example);
    const qv::AskResult result = ask(row.example);
    const qv::JsonValue& expect = *row.expect;
    EXPECT_EQ(text_of(result, "outcome"), qv::row_text(expect, "outcome")) << text_of(result, "message");
    for (const char* member : {"capability", "target"})
      if (expect.find(member)) {
        EXPECT_EQ(text_of(result, member), qv::row_text(expect, member));
      }
    if (const qv::JsonValue* inputs = expect.find("inputs")) {
      const qv::JsonValue* read = result.find("inputs");
      ASSERT_TRUE(read && read->is_object());
      for (const qv::JsonMember& m : inputs->members()) {
        const qv::JsonValue* got = read->find(m.key);
        EXPECT_TRUE(got && qv::json_write(*got) == qv::json_write(m.value))
            << m.key << ": " << (got ? qv::json_write(*got) : "absent") << " for " << qv::json_write(m.value);
      }
    }
    if (const qv::JsonValue* value = expect.find("value")) {
      const qv::JsonValue* answer = result.find("answer");
      ASSERT_TRUE(answer) << "no answer";
      const auto got = output_value(*answer, qv::row_text(expect, "target"));
      ASSERT_TRUE(got.has_value());
      EXPECT_NEAR(*got, *value->as_f64(), 1e-6 * std::fabs(*value->as_f64()));
    }
  }
}

}  // namespace
