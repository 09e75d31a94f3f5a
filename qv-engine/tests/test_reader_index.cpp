// The reader index, its cache, capability scoring and ranking, on the
// reader's fixture model.
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "reader/index.h"
#include "reader/scoring.h"
#include "reader_fixture.h"

namespace qv {
namespace {

TEST(ReaderIndex, BuiltFromTheModel) {
  const ReaderIndex index = build_reader_index(reader_fixture_model());
  ASSERT_EQ(index.capabilities.size(), 2u);
  const IndexedCapability& wind = index.capabilities[0];
  EXPECT_EQ(wind.key, "fixture_wind_power");
  EXPECT_EQ(wind.topic, "wind power");
  EXPECT_EQ(wind.kind, "procedure");
  ASSERT_EQ(wind.word_groups.size(), 7u);
  EXPECT_TRUE(wind.word_groups[1].words.contains("fixture"));
  EXPECT_TRUE(wind.word_groups[2].words.empty());  // no keywords
  EXPECT_EQ(wind.word_groups[6].weight, 0.7f);
  EXPECT_EQ(wind.texts.size(), 3u);
  // "fixture" is in both capabilities, "rotor" in one: ln(2/2 + 1), ln(2/1 + 1).
  EXPECT_EQ(index.idf.at("fixture"), static_cast<float>(std::log(2.0)));
  EXPECT_EQ(index.idf.at("rotor"), static_cast<float>(std::log(3.0)));
  EXPECT_TRUE(std::is_sorted(index.vocabulary.begin(), index.vocabulary.end()));
  EXPECT_EQ(index.vocabulary.size(), index.idf.size());
  EXPECT_EQ(index.documented_questions.size(), 11u);
  EXPECT_TRUE(index.input_symbols.contains("X1"));
  EXPECT_FALSE(index.input_symbols.contains("P"));  // outputs are not inputs
  EXPECT_EQ(index.name_profiles[1].words, (std::vector<std::string>{"battery", "energy", "pack"}));
  // Signatures: required only, and every input with the marker.
  const InputSignature wind_required = {{"number", "length"}, {"number", "speed"}};
  EXPECT_EQ(index.by_signature.at(wind_required), (std::vector<std::string>{"fixture_wind_power"}));
  InputSignature wind_all = {{"number", "length"}, {"number", "ratio"}, {"number", "speed"},
                             {"number", "temperature_difference"}, kAllInputsMarker};
  EXPECT_EQ(index.by_signature.at(wind_all), (std::vector<std::string>{"fixture_wind_power"}));
  EXPECT_EQ(index.by_signature.size(), 4u);
}

TEST(ReaderIndex, FingerprintFollowsTheListedFields) {
  const ModelData& base = reader_fixture_model();
  const std::uint64_t f = model_fingerprint(base);
  ModelData m = base;
  EXPECT_EQ(model_fingerprint(m), f);
  m.procedures[0].inputs[0].meaning = "something else";
  m.procedures[0].questions.push_back("another question");
  m.procedures[0].topic = "solar";
  EXPECT_EQ(model_fingerprint(m), f);
  m.procedures[0].name = "Wind";
  EXPECT_NE(model_fingerprint(m), f);
  m = base;
  m.procedures[1].templates.push_back("t");
  EXPECT_NE(model_fingerprint(m), f);
  m = base;
  std::vector<JsonValue> forms = m.forms();
  forms.pop_back();
  m.set_forms(std::move(forms));
  EXPECT_NE(model_fingerprint(m), f);
  m = base;
  m.version = "0.0.2";
  EXPECT_NE(model_fingerprint(m), f);
}

TEST(ReaderIndex, CacheReturnsTheSameIndexAndEvictsTheOldest) {
  std::deque<ModelData> models(kMaxCachedIndexes + 1, reader_fixture_model());
  const std::shared_ptr<const ReaderIndex> first = reader_index(models[0]);
  EXPECT_EQ(reader_index(models[0]).get(), first.get());
  for (std::size_t k = 1; k < models.size(); ++k) reader_index(models[k]);
  const std::shared_ptr<const ReaderIndex> again = reader_index(models[0]);
  EXPECT_NE(again.get(), first.get()) << "the 65th model evicts the first";
  EXPECT_EQ(first->capabilities.size(), 2u) << "a held index stays valid";
  // A changed fingerprint builds anew for the same object.
  models[0].version = "changed";
  EXPECT_NE(reader_index(models[0]).get(), again.get());
}

// The cache compares the fingerprinted fields as they were when it built:
// a change to any one of them builds anew for the same object, a change to
// another field keeps the index.
TEST(ReaderIndex, CacheBuildsAnewForEachFingerprintedField) {
  struct Case {
    const char* name;
    void (*change)(ModelData&);
    bool builds_anew;
  };
  const Case cases[] = {
      {"model id", [](ModelData& m) { m.model = "other"; }, true},
      {"version", [](ModelData& m) { m.version = "9.9.9"; }, true},
      {"a procedure's key", [](ModelData& m) { m.procedures[0].key = "fixture_other"; }, true},
      {"a procedure's name", [](ModelData& m) { m.procedures[1].name = "Other"; }, true},
      {"a template more", [](ModelData& m) { m.procedures[0].templates.push_back("t"); }, true},
      {"an input fewer", [](ModelData& m) { m.procedures[0].inputs.pop_back(); }, true},
      {"a procedure fewer", [](ModelData& m) { m.procedures.pop_back(); }, true},
      {"a form fewer",
       [](ModelData& m) {
         std::vector<JsonValue> forms = m.forms();
         forms.pop_back();
         m.set_forms(std::move(forms));
       },
       true},
      {"a question more", [](ModelData& m) { m.procedures[0].questions.push_back("another question"); }, false},
      {"a topic", [](ModelData& m) { m.procedures[0].topic = "solar"; }, false},
  };
  for (const Case& c : cases) {
    ModelData m = reader_fixture_model();
    const std::shared_ptr<const ReaderIndex> before = reader_index(m);
    c.change(m);
    const std::shared_ptr<const ReaderIndex> after = reader_index(m);
    EXPECT_EQ(after.get() != before.get(), c.builds_anew) << c.name;
    EXPECT_EQ(reader_index(m).get(), after.get()) << c.name << ": the new index is cached";
  }
}

TEST(ReaderIndex, RacingThreadsBothBuild) {
  const ModelData model = reader_fixture_model();
  std::barrier start(2);
  std::shared_ptr<const ReaderIndex> a, b;
  std::thread one([&] { start.arrive_and_wait(); a = reader_index(model); });
  std::thread two([&] { start.arrive_and_wait(); b = reader_index(model); });
  one.join();
  two.join();
  const ReaderIndex* later = reader_index(model).get();
  EXPECT_TRUE(later == a.get() || later == b.get());
  EXPECT_EQ(reader_index(model).get(), later);
}

TEST(ReaderScoring, ScoresAndOrder) {
  const ReaderIndex index = build_reader_index(reader_fixture_model());
  EXPECT_TRUE(score_capabilities(index, {}).empty());
  EXPECT_TRUE(score_capabilities(index, {{{"unknownword", 1.0f}}}).empty());
  // "rotor": only the wind capability; group 5 (rotor diameter, 1.5) beats
  // group 6 (1.0) and group 7 (0.7).
  std::vector<CapabilityScore> s = score_capabilities(index, {{{"rotor", 1.0f}}});
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].capability, 0u);
  EXPECT_EQ(s[0].score, 1.5f * index.idf.at("rotor"));
  // "fixture" ties both (in their keys); key order decides.
  s = score_capabilities(index, {{{"fixture", 1.0f}}});
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(index.capabilities[s[0].capability].key, "fixture_battery_pack");
  EXPECT_EQ(s[0].score, s[1].score);
  // Naming every word of a name exactly gains 4.
  s = score_capabilities(index, {{{"battery", 1.0f}}, {{"pack", 1.0f}}, {{"energy", 1.0f}}});
  ASSERT_FALSE(s.empty());
  const float match = 4.0f * index.idf.at("battery") + 4.0f * index.idf.at("pack") + 4.0f * index.idf.at("energy");
  EXPECT_NEAR(s[0].score, match + 4.0f, 1e-5);
}

TEST(ReaderScoring, SimilarWords) {
  const std::vector<std::string> vocabulary = {"batery", "battery", "pv", "pvwatts", "the", "theta", "transformer"};
  auto weight_of = [&](const std::string& word, bool typing, const std::string& match) {
    for (const WordMatch& m : similar_words(vocabulary, word, typing))
      if (m.word == match) return m.weight;
    return 0.0f;
  };
  struct Case {
    std::string word;
    bool typing;
    std::string match;
    float weight;
  };
  const std::vector<Case> cases = {
      {"trasnformer", false, "transformer", 0.5f}, {"batery", false, "battery", 0.65f},
      {"batery", false, "batery", 1.0f},           {"bttry", false, "battery", 0.0f},
      {"pv", true, "pvwatts", 0.85f},              {"pv", false, "pvwatts", 0.0f},
      {"pv", false, "pv", 1.0f},                   {"the", true, "theta", 0.85f},
      {"the", false, "theta", 0.7f},               {"batt", false, "battery", 0.7f},
      {"b", true, "battery", 0.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(weight_of(c.word, c.typing, c.match), c.weight) << c.word << " " << c.match;
  const QueryTerm sorted = similar_words(vocabulary, "batery", false);
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0].word, "batery");
}

TEST(ReaderRanking, Ranking) {
  const ModelData& model = reader_fixture_model();
  for (const char* nothing : {"", "   ", "the ", "what is the ", "zzzz"})
    EXPECT_EQ(rank_capabilities(model, nothing, 5), "[]") << nothing;
  EXPECT_EQ(rank_capabilities(model, "battery", 0), "[]");
  const JsonValue one = json_parse(rank_capabilities(model, "battery", 1)).value();
  ASSERT_EQ(one.items().size(), 1u);
  const JsonValue& top = one.items()[0];
  EXPECT_EQ(top.find("key")->text(), "fixture_battery_pack");
  EXPECT_EQ(top.find("kind")->text(), "procedure");
  EXPECT_EQ(top.find("topic")->text(), "batteries");
  EXPECT_EQ(top.find("snippet")->text(), "E = n V C");  // no text names a battery word: the method
  const JsonValue wind = json_parse(rank_capabilities(model, "rotor", 5)).value();
  EXPECT_EQ(wind.items()[0].find("snippet")->text(),
            "What power does wind of {v} carry through a rotor of diameter {D}?");

  // The key written with spaces, in any case, gains 10 over the same words
  // in another order.
  auto top_score = [&](const char* text) {
    return *json_parse(rank_capabilities(model, text, 1)).value().items()[0].find("score")->as_f64();
  };
  EXPECT_NEAR(top_score("Fixture Battery Pack ") - top_score("pack battery fixture "), 10.0, 2e-3);
}

TEST(ReaderRanking, ScoreTextAndSnippetLength) {
  EXPECT_EQ(json_write(ranked_score(4.12345f)), "4.123");
  EXPECT_EQ(json_write(ranked_score(10.0f)), "10.0");
  EXPECT_EQ(json_write(ranked_score(0.0005f)), "0.001");
  // The cache knows a model by its address: both stay alive.
  std::deque<ModelData> models;
  for (std::size_t length : {160u, 161u}) {
    ModelData& model = models.emplace_back(reader_fixture_model());
    std::string text = "zephyr " + std::string(length - 8, 'q') + "\u00E9";  // the last character is two bytes
    model.procedures[1].templates = {text};
    const JsonValue ranked = json_parse(rank_capabilities(model, "zephyr", 1)).value();
    const std::string snippet = ranked.items()[0].find("snippet")->text();
    if (length == 160) { EXPECT_EQ(snippet, text); }
    else EXPECT_EQ(snippet, text.substr(0, text.size() - 2) + "\u2026");
  }
}

}  // namespace
}  // namespace qv
