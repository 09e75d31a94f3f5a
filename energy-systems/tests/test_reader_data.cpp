// The question reader on the built-in model data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/lib.h"
#include "base/json.h"
#include "reader/documented.h"
#include "reader/index.h"
#include "reader/input_values.h"
#include "reader/reading.h"
#include "reader/scoring.h"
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
// "si" member: every form is indexed, each SOLVED one with its capability,
// one slot per documented input, and a value slot for every input whose
// number a check of the form changes on its own (a number of an edge list,
// a matrix or a clock time included). Each form matches its own question.
TEST(ReaderData, EveryFormIsADocumentedQuestion) {
  const qv::ModelData& model = energy::native_model().data;
  std::size_t solved = 0, value_slots = 0;
  for (const qv::JsonValue& form : model.forms()) {
    const std::string question = qv::json_string_field(form, "q");
    std::optional<qv::DocumentedQuestion> q = qv::build_documented_question(form, model);
    ASSERT_TRUE(q) << question;
    std::optional<qv::RequestInputs> values = qv::match_documented_question(*q, span_of(question));
    ASSERT_TRUE(values) << question;
    if (q->outcome != "SOLVED") {
      EXPECT_EQ(q->key, "") << question;
      EXPECT_TRUE(values->empty()) << question;
      continue;
    }
    ++solved;
    EXPECT_EQ(q->key, qv::json_string_field(form, "key")) << question;
    EXPECT_EQ(q->slots.size(), form.find("inputs")->members().size()) << question;
    for (const qv::FormSlot& slot : q->slots) value_slots += slot.word ? 1 : 0;
    for (const qv::JsonValue& check : form.find("checks")->items())
      for (const qv::JsonMember& m : check.find("inputs")->members()) {
        if (qv::json_write(m.value) == qv::json_write(*form.find("inputs")->find(m.key))) continue;
        bool read = false;
        for (const qv::FormSlot& slot : q->slots) read = read || (slot.symbol == m.key && slot.word);
        EXPECT_TRUE(read) << question << ": " << m.key << " has no value slot";
      }
  }
  EXPECT_EQ(solved, 149u);
  RecordProperty("value slots", static_cast<int>(value_slots));
}

}  // namespace

namespace {

// Rarity weights in 32-bit floats: every key begins with energy_, so the
// word energy is in all 79 capabilities (ln 2); a word of one capability
// weighs ln 80.
TEST(ReaderData, RarityWeights) {
  const std::shared_ptr<const qv::ReaderIndex> index = qv::reader_index(energy::native_model().data);
  ASSERT_EQ(index->capabilities.size(), 79u);
  EXPECT_EQ(static_cast<double>(index->idf.at("energy")), 0.6931471824645996);
  std::size_t single = 0;
  for (const auto& [word, weight] : index->idf) {
    if (weight == index->idf.at("energy")) continue;
    if (static_cast<double>(weight) == 4.382026672363281) ++single;
  }
  EXPECT_GT(single, 0u);
  EXPECT_EQ(index->documented_questions.size(), 250u);
  EXPECT_EQ(qv::reader_index(energy::native_model().data).get(), index.get());
}

TEST(ReaderData, RankingTypedWords) {
  const qv::ModelData& model = energy::native_model().data;
  auto top_key = [&](const char* text) -> std::string {
    const qv::JsonValue ranked = qv::json_parse(qv::rank_capabilities(model, text, 3)).value();
    return ranked.items().empty() ? "" : ranked.items()[0].find("key")->text();
  };
  EXPECT_EQ(qv::rank_capabilities(model, "", 5), "[]");
  EXPECT_EQ(qv::rank_capabilities(model, "the ", 5), "[]");
  EXPECT_NE(top_key("trasnformer").find("transformer"), std::string::npos);
  EXPECT_NE(top_key("batery").find("battery"), std::string::npos);
  EXPECT_EQ(top_key("energy actuator disc"), "energy_actuator_disc");
}

// The value a question gives one input of a capability of the model, as
// JSON text; "" when the reading places none.
std::string placed_value(const char* key, const char* symbol, const char* question) {
  const qv::ModelData& model = energy::native_model().data;
  const qv::Reading r = qv::read_with_capability(*qv::reader_index(model), model, *qv::find_record(model.procedures, key),
                                                 qv::tokenize(question));
  for (const auto& [name, value] : r.inputs)
    if (name == symbol) return qv::json_write(qv::json_from_input_value(value));
  return "";
}

// Symbols are matched in lower case whatever their declared case; a "%"
// on a plain number divides by 100 unless the meaning asks for percent
// (the no-load current is "a fraction or percentage", so 0.3 % is 0.003).
TEST(ReaderData, PlacedValues) {
  EXPECT_EQ(placed_value("energy_three_phase_power", "pf", "Three-phase power: PF = 0.9, V = 400 V, I = 10 A"), "0.9");
  EXPECT_EQ(placed_value("energy_dlg_fault", "X1", "DLG fault: x1 = 0.1, X2 = 0.1, X0 = 0.05"), "0.1");
  EXPECT_EQ(placed_value("energy_transformer_loading", "i0",
                         "What is the transformer loading with a no-load current of 0.3 %?"),
            "0.003");
}

}  // namespace
