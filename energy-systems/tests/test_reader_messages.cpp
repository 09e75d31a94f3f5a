// The messages of refused questions as a user reads them, over every
// question of the held-out and blind sets and the model's documented
// questions: one or two plain sentences, whole list examples, single
// blanks, none of the reader's own words, and nothing against the values
// the window shows as read from the question.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "model/engine.h"
#include "reader/ask.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::text_of;

// Words of the reader's workings that a message never shows a user.
constexpr std::string_view kReaderWords[] = {"this reader", "this capability", "could not be placed",
                                             "value(s)", "documented form", "the asked '"};

std::vector<std::string> set_questions(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const qv::JsonParseResult doc = qv::json_parse(text.str());
  std::vector<std::string> questions;
  if (!doc.ok() || !doc.value().is_array()) {
    ADD_FAILURE() << path << " is no list of question records";
    return questions;
  }
  for (const qv::JsonValue& record : doc.value().items()) questions.push_back(qv::json_string_field(record, "q"));
  return questions;
}

// Where an example after "e.g. " is cut: its brackets close before the
// parenthesis that ends it ("e.g. [10, 20])" is whole, "e.g. [10)" cut).
bool has_cut_example(std::string_view message) {
  for (std::size_t at = message.find("e.g. "); at != std::string_view::npos; at = message.find("e.g. ", at + 1)) {
    int depth = 0;
    for (std::size_t k = at + 5; k < message.size(); ++k) {
      if (message[k] == '[') ++depth;
      if (message[k] == ']') --depth;
      if (message[k] == ')' || message[k] == ';') {
        if (depth != 0) return true;
        break;
      }
    }
  }
  return false;
}

// The sentences of a message: full stops before a blank, an abbreviation's
// ("e.g.") not counted.
std::size_t sentence_count(std::string message) {
  for (std::size_t at = message.find("e.g."); at != std::string::npos; at = message.find("e.g.", at))
    message.erase(at, 4);
  std::size_t count = 0;
  for (std::size_t at = message.find(". "); at != std::string::npos; at = message.find(". ", at + 1)) ++count;
  return count + 1;
}

// Whether the message says "not <symbol>" of an input it read.
bool denies_a_read_input(std::string_view message, const qv::JsonValue& inputs) {
  if (!inputs.is_object()) return false;
  for (const auto& member : inputs.members()) {
    const std::string denial = "not " + member.key;
    for (std::size_t at = message.find(denial); at != std::string_view::npos; at = message.find(denial, at + 1)) {
      const std::size_t end = at + denial.size();
      if (end == message.size() || !(std::isalnum(static_cast<unsigned char>(message[end])) || message[end] == '_'))
        return true;
    }
  }
  return false;
}

TEST(ReaderMessages, RefusalsOfTheQuestionSetsAreTwoPlainSentences) {
  std::vector<std::string> questions;
  for (const char* set : {"reader_heldout.json", "reader_heldout2.json", "reader_blind3.json"})
    for (std::string& q : set_questions(std::string(ENERGY_TEST_DATA_DIR) + "/" + set))
      questions.push_back(std::move(q));
  for (const qv::JsonValue& form : energy::native_model().data.forms())
    questions.push_back(qv::json_string_field(form, "q"));
  ASSERT_GT(questions.size(), 900u);
  std::size_t refused = 0;
  for (const std::string& q : questions) {
    const qv::AskResult r = ask(q);
    if (text_of(r, "outcome") == "SOLVED") continue;
    ++refused;
    const std::string message = text_of(r, "message");
    EXPECT_FALSE(message.empty()) << q;
    EXPECT_EQ(message.find("  "), std::string::npos) << "a doubled blank: " << message;
    EXPECT_FALSE(has_cut_example(message)) << "a cut example: " << message;
    EXPECT_LE(sentence_count(message), 2u) << message;
    for (std::string_view words : kReaderWords) EXPECT_EQ(message.find(words), std::string::npos) << message;
    const qv::JsonValue* inputs = r.find("inputs");
    EXPECT_FALSE(inputs && denies_a_read_input(message, *inputs)) << "against the values read: " << message;
  }
  EXPECT_GT(refused, 100u);
}

// A long value left over (a list typed over many lines) is quoted cut, so
// that the message stays a sentence a user reads.
TEST(ReaderMessages, ALongValueLeftOverIsQuotedCut) {
  std::string rows;
  for (int k = 0; k < 60; ++k) rows += (rows.empty() ? "" : " ") + std::string("1 2 0.02 0.06");
  const qv::AskResult r = ask("Two-bus load flow: lines = [" + rows + "], Vs = 33 kV. Receiving-end voltage?");
  const std::string message = text_of(r, "message");
  EXPECT_EQ(text_of(r, "reason"), "values_unplaced") << message;
  EXPECT_NE(message.find("'lines = [1 2 0.02 0.06 1 2"), std::string::npos) << message;
  EXPECT_NE(message.find("\u2026'"), std::string::npos) << message;
  EXPECT_LT(message.size(), 500u) << message;
}

// A message quotes the question's words and the model's as they are
// written: no stem of a word ("sery" for "series"), no piece of a compound
// ("end" for "sending-end").
TEST(ReaderMessages, TheWordsAMessageQuotesAreWrittenWhole) {
  const struct {
    const char* question;
    const char* says;
    const char* never;
  } cases[] = {
      {"Single diode: IL 9 A, I0 1e-10 A, Rs 0.3 ohm, Rsh 300 ohm, nNsVth 1.5 V at 30 V: series current?",
       "no result called 'series'", "'sery'"},
      {"Short line 33 kV, 10 MW at 0.9 pf, R 5 ohm X 10 ohm: what voltage?", "the 'sending-end' one", "'end' one"},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    const std::string message = text_of(r, "message");
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.question;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.question << "\n" << message;
    EXPECT_EQ(message.find(c.never), std::string::npos) << c.question << "\n" << message;
  }
  // "The far end" is the receiving end, no end of the sending-end power
  // whose compound holds the word "end": its value is read.
  energy::testing::expect_solved_with_input({"a load at the far end",
                                             "Short line, R 2 ohm and X 4 ohm per phase, 11 kV at the receiving end: "
                                             "the far end with 3 MW at 0.8 pf lagging. Sending-end voltage?",
                                             "P", "\"3 MW\""});
}

// The pieces the messages are checked by, on messages of the faults the
// issue names.
TEST(ReaderMessages, TheChecksFindTheFaults) {
  EXPECT_TRUE(has_cut_example("Add the currents (currents, e.g. [10)."));
  EXPECT_FALSE(has_cut_example("Add the currents (currents, e.g. [10, 20, -5])."));
  EXPECT_FALSE(has_cut_example("Add the air density (rho, e.g. 1.225 kg/m^3)."));
  EXPECT_EQ(sentence_count("This looks like Air mass, but it has no result 'x'. Add the zenith (zenith, e.g. 0)."),
            std::size_t{2});
  qv::JsonValue read = qv::JsonValue::object();
  read.append("IL", qv::JsonValue::string("100 A"));
  EXPECT_TRUE(denies_a_read_input("the words before 100 describe a result, not IL", read));
  EXPECT_FALSE(denies_a_read_input("check that 100 A is IL: the words before it name a result", read));
  EXPECT_FALSE(denies_a_read_input("not ILx", read));
}

}  // namespace
