// The question entry on the built-in model: the documented questions asked
// as a user would type them, the answers of the cases, and random
// and mutated questions that must each end in an ask result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "reader/ask.h"

namespace {

std::string text_of(const qv::AskResult& r, std::string_view member) {
  const qv::JsonValue* v = r.find(member);
  return v && v->is_string() ? v->text() : "";
}

qv::AskResult ask(std::string_view question) { return qv::answer_question(energy::native_model(), question); }

TEST(ReaderAskData, AnswersOfTypedQuestions) {
  qv::AskResult r = ask("DLG fault: X1 = 0.1, X2 = 0.1, X0 = -0.1");
  EXPECT_EQ(text_of(r, "outcome"), "INVALID_INPUT");
  r = ask("DLG fault: X1 = 0.1, X2 = 0.1");
  EXPECT_EQ(text_of(r, "outcome"), "NEEDS_INPUT");

  r = ask("Geometric mean distance: D_ab = 4 m, D_bc = 4 m, D_ca = 8 m");
  EXPECT_EQ(text_of(r, "outcome"), "SOLVED");
  EXPECT_EQ(text_of(r, "reading"), "reader");
  EXPECT_EQ(text_of(r, "capability"), "energy_geometric_mean_distance");
  EXPECT_EQ(text_of(r, "message"), "Geometric mean distance of a three-phase line.");
  EXPECT_EQ(qv::json_write(*r.find("answer")->find("value")), "5.03968419958");
  EXPECT_EQ(text_of(*r.find("answer"), "unit"), "m");
}

// Every documented question of the model data, asked as typed. Those
// documented with another outcome than SOLVED restate a documented
// question and get exactly that outcome; a SOLVED one that the reader
// solves must be solved by its own capability. The rest is recorded.
TEST(ReaderAskData, DocumentedQuestions) {
  const qv::ModelData& model = energy::native_model().data;
  std::map<std::string, int> tally;
  std::size_t asked = 0;
  for (const qv::JsonValue& form : model.forms) {
    const std::string question = qv::json_string_field(form, "q");
    if (question.empty()) continue;
    ++asked;
    const std::string expected = qv::json_string_field(form, "outcome");
    const qv::AskResult r = ask(question);
    const std::string outcome = text_of(r, "outcome");
    ++tally[expected + " -> " + outcome];
    RecordProperty("q" + std::to_string(asked), outcome + " " + text_of(r, "capability"));
    if (expected != "SOLVED") {
      EXPECT_EQ(outcome, expected) << question;
      EXPECT_EQ(text_of(r, "reading"), "form") << question;
    } else if (outcome == "SOLVED") {
      EXPECT_EQ(text_of(r, "capability"), qv::json_string_field(form, "key")) << question;
    }
    EXPECT_FALSE(text_of(r, "message").empty()) << question;
  }
  EXPECT_EQ(asked, 250u);
  for (const auto& [pair, count] : tally) RecordProperty(pair, count);
}

// Random texts from question-like pieces and mutated documented questions:
// each must end in an ask result with a known outcome and a message, and
// write as JSON that reads back. QV_ASK_FUZZ_ROUNDS sets a longer run.
TEST(ReaderAskData, RandomAndMutatedQuestions) {
  const qv::ModelData& model = energy::native_model().data;
  std::vector<std::string> documented;
  for (const qv::JsonValue& form : model.forms)
    if (std::string q = qv::json_string_field(form, "q"); !q.empty()) documented.push_back(std::move(q));
  const std::vector<std::string> pieces{
      "what",  "is",     "the",  "power", "of",     "a",     "3-phase", "load",  "=",     ":",      "[",       "]",
      "(",     ")",      ",",    " and ", "%",      "^",     "/",       "*",     "|",     "m/s",    "kW",      "V",
      "A",     "°C",     "hPa",  "?",     ".",     "don't", "X1",      "pf",    "D_ab",  "1e308",  "-0",      "nan",
      "inf",   "1e-400", "0.5",  "12",    "2, 3 and 5", "[[1, 2], [3, 4]]", "(1, 2)", "star", "delta", "\xC2\xA0",
      "\xE2\x88\x92", "\xCE\xB8", "\xF0\x9F\x94\x8B", "\xFF", "\xC3", "\t", "\n", "'", "\"", "\\", "{", "}",
      "battery", "wind", "solar", "transformer", "efficiency", "of the", "given", "find", "how much"};
  std::mt19937_64 random(20261214);
  const char* rounds_text = std::getenv("QV_ASK_FUZZ_ROUNDS");
  const std::size_t rounds = rounds_text ? std::strtoull(rounds_text, nullptr, 10) : 3000;
  const std::vector<std::string> outcomes{"SOLVED",       "NEEDS_INPUT",         "INVALID_INPUT", "AMBIGUOUS",
                                          "OUT_OF_SCOPE", "UNRECOGNIZED_FORMAT", "INTERNAL_ERROR"};
  for (std::size_t round = 0; round < rounds; ++round) {
    std::string question;
    if (round % 2 == 0) {
      const std::size_t count = random() % 40;
      for (std::size_t i = 0; i < count; ++i) {
        question += pieces[random() % pieces.size()];
        if (random() % 3 != 0) question += ' ';
      }
    } else {
      question = documented[random() % documented.size()];
      const std::size_t edits = 1 + random() % 6;
      for (std::size_t e = 0; e < edits && !question.empty(); ++e) {
        const std::size_t at = random() % question.size();
        switch (random() % 4) {
          case 0: question.erase(at, 1 + random() % 4); break;
          case 1: question.insert(at, pieces[random() % pieces.size()]); break;
          case 2: question[at] = static_cast<char>(random() % 256); break;
          default: question.insert(at, question.substr(0, random() % question.size())); break;
        }
      }
    }
    const qv::AskResult r = ask(question);
    const std::string outcome = text_of(r, "outcome");
    ASSERT_NE(std::find(outcomes.begin(), outcomes.end(), outcome), outcomes.end()) << question;
    ASSERT_FALSE(text_of(r, "message").empty()) << question;
    ASSERT_TRUE(qv::json_parse(qv::json_write(r)).ok()) << question;
  }
}

}  // namespace
