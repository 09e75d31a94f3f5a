// One test over every procedure row that has a body: its record's
// structured example solves; each documented question of its key gives the
// documented outcome, and each one-number variation of a solved question
// solves or is refused with a message; the outputs come in the record's
// order; and every refusal of the body is in the house style. A procedure
// is covered the moment its row gets a body.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/lib.h"
#include "framework/dispatch.h"
#include "model/engine.h"
#include "procedure_test_support.h"

namespace {

using namespace energy::testing;

// Whether got is an in-order subsequence of declared: the outputs a body
// gives for some inputs (an optional output may be left out) in the
// record's order.
bool in_declared_order(const std::vector<std::string>& got, const std::vector<std::string>& declared) {
  std::size_t at = 0;
  for (const std::string& symbol : got) {
    while (at < declared.size() && declared[at] != symbol) ++at;
    if (at == declared.size()) return false;
    ++at;
  }
  return true;
}

std::string joined(const std::vector<std::string>& symbols) {
  std::string text;
  for (const std::string& s : symbols) text += (text.empty() ? "" : ", ") + s;
  return text;
}

// What one row's answers are checked for beyond their outcome.
class RowChecks {
 public:
  explicit RowChecks(const qv::ProcedureRecord& record) : record_(record) {
    for (const qv::OutputDecl& out : record.outputs) declared_.push_back(out.symbol);
  }

  // A SOLVED answer: its outputs in the record's order.
  void solved(const qv::Answer& answer, const std::string& asked) {
    const std::vector<std::string> got = output_symbols(answer);
    EXPECT_TRUE(in_declared_order(got, declared_))
        << asked << ": outputs " << joined(got) << " against the record's " << joined(declared_);
    seen_.insert(got.begin(), got.end());
  }

  // An INVALID_INPUT answer: refused with a message; a refusal of the body
  // itself is lower case without a final full stop of its own.
  void refused(const qv::Answer& answer, const std::string& asked) {
    EXPECT_FALSE(answer.message.empty()) << asked;
    if (std::optional<std::string> text = refusal_text(answer, record_.name)) {
      EXPECT_TRUE(is_house_refusal_text(*text)) << asked << ": \"" << *text << "\"";
    }
  }

  // At least one answer solved, so the order of its outputs was seen. An
  // output only some inputs produce (a surge impedance loading without a
  // line voltage) need not appear in every answer, nor in any.
  void finish() const { EXPECT_FALSE(seen_.empty()) << record_.key << " never solved"; }

 private:
  const qv::ProcedureRecord& record_;
  std::vector<std::string> declared_;
  std::set<std::string> seen_;
};

TEST(EveryProcedure, ExamplesQuestionsOutputsAndRefusals) {
  const std::vector<const qv::ProcedureRecord*> records = records_with_bodies();
  for (const qv::ProcedureRecord* record : records) {
    const std::string& key = record->key;
    SCOPED_TRACE(key);
    RowChecks checks(*record);

    // The structured example solves.
    const qv::Answer example = solve_json(key, inputs_of_example(record->structured_example));
    EXPECT_EQ(example.outcome, qv::kSolved) << record->structured_example << ": " << example.message;
    if (example.outcome == qv::kSolved) checks.solved(example, record->structured_example);

    // Each documented question gives its documented outcome.
    for (const DocumentedQuestion& question : documented_questions(key)) {
      if (question.outcome == qv::kUnrecognizedFormat) continue;  // the question reader's concern
      const qv::Answer answer = solve_json(key, question.inputs);
      EXPECT_EQ(answer.outcome, question.outcome)
          << question.q << " as " << qv::json_write(question.inputs) << ": " << answer.message;
      if (answer.outcome == qv::kSolved) checks.solved(answer, question.q);
      if (answer.outcome == qv::kInvalidInput) checks.refused(answer, question.q);
      // A variation changes one number, which may leave the capability's
      // range: it computes, or is refused with a message, never fails.
      for (const auto& [varied_q, varied_inputs] : question.checks) {
        const qv::Answer varied = solve_json(key, varied_inputs);
        EXPECT_TRUE(varied.outcome == qv::kSolved || varied.outcome == qv::kInvalidInput)
            << varied_q << ": " << varied.outcome << " " << varied.message;
        if (varied.outcome == qv::kSolved) checks.solved(varied, varied_q);
        if (varied.outcome == qv::kInvalidInput) checks.refused(varied, varied_q);
      }
    }
    checks.finish();
  }
  EXPECT_FALSE(records.empty());
}

// The reading of documented questions and structured examples the test
// above relies on.
TEST(EveryProcedure, QuestionsAndExamplesAreReadAsRequests) {
  struct Row {
    const char* text;
    const char* inputs;
  };
  const Row assignments[] = {
      {"Vr = 33 kV, P = 10 MW, pf = 0.8", R"({"Vr":"33 kV","P":"10 MW","pf":0.8})"},
      {"currents = [100, 20], dt = 1 h", R"({"currents":[100,20],"dt":"1 h"})"},
      {"network = 0-1 0.2; 1-2 0.3, fault_bus = 5", R"({"network":"0-1 0.2; 1-2 0.3","fault_bus":5})"},
      {"costs = [500 5.3]; [400 5.5], demand = 900 MW", R"({"costs":"[500 5.3]; [400 5.5]","demand":"900 MW"})"},
      {"SOC0 = 90%, mount = on_the_moon, clock = 13:00", R"({"SOC0":"90%","mount":"on_the_moon","clock":13.0})"},
      {"clock = 14:30, at = 9:05, ratio = 1:2, time = 123:45", R"({"clock":14.5,"at":9.083333333333334,"ratio":"1:2","time":"123:45"})"},
      {"p = 1013 hPa, pressure = 694.1763 hPa", R"({"p":"101300.0 Pa","pressure":"69417.62999999999 Pa"})"},
      {"", "{}"},
  };
  for (const Row& row : assignments) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(qv::json_write(inputs_of_assignments(row.text)), row.inputs);
  }
  EXPECT_EQ(qv::json_write(inputs_of_example("solve('energy_x', a=0.5, b='1.2 kg/m^3', c=[1, 2], d='0-1 0.2, 1-2 0.3')")),
            R"({"a":0.5,"b":"1.2 kg/m^3","c":[1,2],"d":"0-1 0.2, 1-2 0.3"})");
  EXPECT_TRUE(is_house_refusal_text("the voltage must be positive"));
  EXPECT_FALSE(is_house_refusal_text("The voltage must be positive"));
  EXPECT_TRUE(is_house_refusal_text("R0, the current and the time must be zero or positive"));
  EXPECT_FALSE(is_house_refusal_text("Resistance must be positive"));
  EXPECT_FALSE(is_house_refusal_text("the voltage must be positive."));
}

}  // namespace
