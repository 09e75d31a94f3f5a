// The question reader on the built-in model data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/lib.h"
#include "reader/documented.h"
#include "reader/question_text.h"
#include "reader/words.h"

namespace {

std::vector<qv::AskToken> span_of(const std::string& text) {
  std::vector<qv::AskToken> t = qv::tokenize(text);
  auto [start, end] = qv::trim_question(t);
  return std::vector<qv::AskToken>(t.begin() + static_cast<std::ptrdiff_t>(start),
                                   t.begin() + static_cast<std::ptrdiff_t>(end));
}

// The data write every input as a text or a plain number, never with an
// "si" member, and every form key names a procedure: so no SOLVED form is
// indexed, only the forms documented with another outcome, each of which
// matches its own question with no values.
TEST(ReaderData, DocumentedQuestionsAreTheUnsolvedForms) {
  const qv::ModelData& model = energy::native_model().data;
  std::size_t indexed = 0, unsolved = 0;
  for (const qv::JsonValue& form : model.forms) {
    const bool solved = qv::json_string_field(form, "outcome") == "SOLVED";
    unsolved += solved ? 0 : 1;
    std::optional<qv::DocumentedQuestion> q = qv::build_documented_question(form, model);
    if (!q) continue;
    ++indexed;
    EXPECT_NE(q->outcome, "SOLVED") << json_string_field(form, "q");
    EXPECT_EQ(q->key, "");
    std::optional<qv::RequestInputs> values = qv::match_documented_question(*q, span_of(json_string_field(form, "q")));
    ASSERT_TRUE(values) << json_string_field(form, "q");
    EXPECT_TRUE(values->empty());
  }
  EXPECT_EQ(unsolved, 101u);
  EXPECT_EQ(indexed, 101u);
}

}  // namespace
