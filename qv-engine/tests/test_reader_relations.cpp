// Reading a question by the model's terms and relations, on a fixture of
// three relations (free fall with a defaulted gravity, distance at constant
// speed, speed after acceleration) with labels and a terms vocabulary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reader/ask.h"
#include "reader/input_values.h"
#include "reader/relation_reading.h"
#include "reader_fixture.h"

namespace qv {
namespace {

const ModelData& terms_model() {
  static const ModelData model = load_fixture_model("relation_terms_model.json");
  return model;
}

// Every relation as a candidate, in model order, with falling scores.
RelationReadings read(const std::string& question) {
  const ReaderIndex& index = *reader_index(terms_model());
  std::vector<CapabilityScore> candidates;
  for (std::size_t i = 0; i < index.capabilities.size(); ++i)
    candidates.push_back({i, 10.0f - static_cast<float>(i)});
  return read_with_relations(index, terms_model(), tokenize(question), candidates);
}

const Reading* reading_of(const RelationReadings& r, const std::string& key) {
  for (const Reading& reading : r.readings)
    if (reading.capability == key) return &reading;
  return nullptr;
}

std::vector<std::string> placed(const Reading& r) {
  std::vector<std::string> out;
  for (const auto& [symbol, value] : r.inputs) out.push_back(symbol + "=" + json_write(json_from_input_value(value)));
  return out;
}

TEST(ReaderRelations, TermMessages) {
  struct Case {
    const char* question;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases{
      {"What is the final speed with air resistance after 3 s?",
       {"the words 'air resistance' are not understood"}},
      // Listed under sign and refine: the message comes twice.
      {"What is the final speed of a ball thrown upward after 3 s?",
       {"the words 'upward' are not understood", "the words 'upward' are not understood"}},
      // A long one-word sign phrase matches the start of a word.
      {"What is the final speed when it decelerates for 3 s?",
       {"the words 'decelerat' are not understood"}},
      {"What is the final speed given [1, 2] and [3, 4]?", {"it takes single values, not a list", "it takes single values, not a list"}},
      {"What is the final speed at first and at last after 3 s?",
       {"the wording sets which state a stated quantity belongs to",
        "the wording sets which state a stated quantity belongs to"}},
      // A sign phrase of 6 bytes or more also matches the start of a word.
      {"What is the final speed of a ball thrown upwards after 3 s?",
       {"the words 'upward' are not understood", "the words 'upward' are not understood"}},
      // The exponent written after "^" is no stated value; the value has its unit.
      {"What is the final speed after 3 s at 2 m ^ 2?", {}},
      // "fall" and "time" are labels of one word each, of different kinds.
      {"What is the fall time of a stone dropped from 20 m?", {"the question does not say what to compute"}},
  };
  for (const Case& c : cases) EXPECT_EQ(doubt_texts(read(c.question).term_messages), c.messages) << c.question;
  EXPECT_TRUE(read("What is the fall time of a stone dropped from 20 m?").readings.empty());
}

TEST(ReaderRelations, Readings) {
  // The label "distance" names d of both fall and travel; the travel
  // reading doubts its unstated situation and the asked word "fallen".
  RelationReadings r = read("What is the distance fallen in 3 s?");
  ASSERT_EQ(r.readings.size(), 2u);
  EXPECT_EQ(doubt_texts(reading_of(r, "travel")->doubts),
            (std::vector<std::string>{"the situation 'constant speed' is not stated",
                                      "'fallen' is not part of distance travelled"}));
  const Reading* fall = reading_of(r, "fall");
  ASSERT_NE(fall, nullptr);
  EXPECT_EQ(fall->target, "d");
  EXPECT_EQ(placed(*fall), std::vector<std::string>{"t=\"3 s\""});
  EXPECT_TRUE(fall->needs.empty());  // g has its default
  EXPECT_TRUE(fall->doubts.empty());
  EXPECT_EQ(fall->score, 10.0f);

  // On Mars the default does not apply.
  r = read("What is the distance fallen on Mars in 3 s?");
  ASSERT_NE(reading_of(r, "fall"), nullptr);
  EXPECT_EQ(reading_of(r, "fall")->needs, std::vector<std::string>{"g"});

  // A required situation that is not stated is a doubt; a stated one is not.
  r = read("What is the distance travelled in 3 s at 2 m/s?");
  ASSERT_NE(reading_of(r, "travel"), nullptr);
  EXPECT_EQ(doubt_texts(reading_of(r, "travel")->doubts), std::vector<std::string>{"the situation 'constant speed' is not stated"});
  r = read("What is the distance travelled in 3 s at a constant speed of 2 m/s?");
  EXPECT_EQ(placed(*reading_of(r, "travel")), (std::vector<std::string>{"v=\"2 m/s\"", "t=\"3 s\""}));
  EXPECT_TRUE(reading_of(r, "travel")->doubts.empty());

  // An acceleration stated excludes the free fall.
  r = read("What is the distance fallen in 3 s at 2 m/s^2?");
  EXPECT_EQ(reading_of(r, "fall"), nullptr);

  // Implied values fill a free symbol and never overwrite a stated one.
  r = read("What is the final speed from rest after 3 s at an acceleration of 2 m/s^2?");
  EXPECT_EQ(placed(*reading_of(r, "motion")),
            (std::vector<std::string>{"v_i=\"0.0 m/s\"", "a=\"2 m/s^2\"", "t=\"3 s\""}));
  r = read("What is the final speed from rest after 3 s with an initial speed of 4 m/s and an acceleration of 2 m/s^2?");
  EXPECT_EQ(placed(*reading_of(r, "motion")),
            (std::vector<std::string>{"v_i=\"4 m/s\"", "a=\"2 m/s^2\"", "t=\"3 s\""}));

  // Asked words beyond the label that the target does not mention.
  r = read("What is the rocket final speed after 3 s?");
  ASSERT_NE(reading_of(r, "motion"), nullptr);
  EXPECT_NE(std::find(reading_of(r, "motion")->doubts.begin(), reading_of(r, "motion")->doubts.end(),
                      "'rocket' is not part of final speed"),
            reading_of(r, "motion")->doubts.end());

  // A number without a unit fits no symbol of a kind with a dimension.
  r = read("What is the final speed after 3 s at an acceleration of 2?");
  EXPECT_EQ(reading_of(r, "motion"), nullptr);

  // Two stated values of one dimension that the words do not tell apart.
  r = read("What is the final speed after 3 s and 4 s?");
  EXPECT_EQ(reading_of(r, "motion"), nullptr);

  // A malformed number is no stated value: ".5 s" is not read out of
  // "given3.5 s", and the reading says why.
  r = read("What is the distance fallen in given3.5 s?");
  ASSERT_NE(reading_of(r, "fall"), nullptr);
  EXPECT_TRUE(placed(*reading_of(r, "fall")).empty());
  EXPECT_EQ(reading_of(r, "fall")->needs, std::vector<std::string>{"t"});
  EXPECT_EQ(doubt_texts(reading_of(r, "fall")->doubts), std::vector<std::string>{"'given3.5 s' is not a number"});
}

TEST(ReaderRelations, QuestionEntryPrefersAFormula) {
  const NativeModel model{terms_model(), nullptr};
  const AskResult a = answer_question(model, "What is the distance fallen in 3 s?");
  EXPECT_EQ(a.find("capability")->text(), "fall");
  EXPECT_EQ(a.find("kind")->text(), "formula");
  EXPECT_EQ(json_write(*a.find("request")), R"({"key":"fall","inputs":{"t":"3 s"},"target":"d"})");
  EXPECT_EQ(a.find("outcome")->text(), "SOLVED");
}

}  // namespace
}  // namespace qv
