// The resolver's rules (resolver.h): the reading's steps propose values for
// inputs, and the one resolver decides among them and places them. Two
// values for one input agree or refuse naming both; one number for two
// inputs refuses naming both, unless one step gives it to both ("each").
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "reader/annotate.h"
#include "reader/index.h"
#include "reader/recognisers.h"
#include "reader/resolver.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::input_text;
using energy::testing::text_of;

struct Proposed {
  const char* symbol;
  double value;
  std::size_t first, end;  // the tokens it is written with
  qv::Proposer by;
};

// The resolver on proposals made by hand for a question of the single
// line-to-ground fault ("X1 0.1 pu, X2 0.2 pu"): the reasons of its doubts
// and the values it placed.
struct Resolved {
  std::vector<std::string> reasons;
  std::map<std::string, qv::InputValue> placed;
};

Resolved resolve(const char* question, const std::vector<Proposed>& proposals) {
  const qv::ModelData& model = energy::native_model().data;
  const qv::ReaderIndex& index = *qv::reader_index(model);
  const char* key = "energy_slg_fault";
  const qv::QuestionAnnotation annotation = qv::annotate_question(qv::tokenize(question), index.input_symbols);
  const qv::Annotation& a = annotation.as_written;
  qv::Reading reading;
  qv::ReadingWork work{a,
                       a.tokens,
                       a.unit_token,
                       a.value_token,
                       index,
                       model,
                       *qv::find_record(model.procedures, key),
                       *qv::find_procedure_words(index, key),
                       std::vector<bool>(a.tokens.size(), false),
                       {},
                       reading};
  for (const Proposed& p : proposals) qv::propose(work, p.symbol, p.value, p.by, p.first, p.end);
  qv::resolve_proposals(work);
  Resolved out;
  for (const qv::Doubt& d : reading.doubts) out.reasons.emplace_back(qv::reason_name(d.reason));
  out.placed = work.placed;
  return out;
}

TEST(ReaderResolver, EachRuleOnProposalsMadeByHand) {
  using qv::Proposer;
  // Tokens: X1(0) 0.1(1) pu(2) ,(3) X2(4) 0.2(5) pu(6)
  const char* question = "X1 0.1 pu, X2 0.2 pu";
  const struct {
    const char* name;
    std::vector<Proposed> proposals;
    const char* reason;  // the one doubt, or "" for none
    const char* symbol;  // an input placed
    double value;        // its value
  } cases[] = {
      {"one value each", {{"X1", 0.1, 1, 2, Proposer::Number}, {"X2", 0.2, 5, 6, Proposer::Number}}, "", "X2", 0.2},
      {"two values for one input refuse",
       {{"X1", 0.1, 1, 2, Proposer::Assignment}, {"X1", 0.2, 5, 6, Proposer::Number}},
       "given_two_values",
       "X1",
       0.2},
      {"one value twice agrees",
       {{"X1", 0.1, 1, 2, Proposer::TypedSpan}, {"X1", 0.1, 0, 0, Proposer::NamedList}},
       "",
       "X1",
       0.1},
      {"one number for two inputs by two steps refuses",
       {{"X1", 0.1, 1, 2, Proposer::Number}, {"X2", 0.1, 0, 3, Proposer::NamedList}},
       "one_value_two_inputs",
       "X2",
       0.1},
      {"one number for two inputs by one step means both ('each')",
       {{"X1", 0.1, 1, 3, Proposer::NamedList}, {"X2", 0.1, 1, 3, Proposer::NamedList}},
       "",
       "X2",
       0.1},
      {"a unit shared by two numbers is no shared number",
       {{"X1", 0.1, 1, 3, Proposer::Number}, {"X2", 0.2, 2, 6, Proposer::NamedList}},
       "",
       "X1",
       0.1},
  };
  for (const auto& c : cases) {
    const Resolved r = resolve(question, c.proposals);
    if (*c.reason) {
      ASSERT_EQ(r.reasons.size(), 1u) << c.name;
      EXPECT_EQ(r.reasons[0], c.reason) << c.name;
    } else {
      EXPECT_TRUE(r.reasons.empty()) << c.name << ": " << (r.reasons.empty() ? "" : r.reasons[0]);
    }
    ASSERT_TRUE(r.placed.contains(c.symbol)) << c.name;
    EXPECT_EQ(std::get<double>(r.placed.at(c.symbol)), c.value) << c.name;
  }
}

// The rules through whole questions: a day written twice agrees, two values
// of one input refuse naming both, one value said of three inputs is theirs.
TEST(ReaderResolver, RulesInQuestions) {
  const struct {
    const char* name;
    const char* question;
    const char* outcome;
    const char* symbol;  // an input read, when solved; the refusal's words otherwise
    const char* value;
  } cases[] = {
      {"a day and its date agree", "Given: n = 305 (1 November).\nFind: declination δ in degrees (Cooper).", "SOLVED",
       "n", "305.0"},
      {"two values of one input", "Load of a transformer with sn = 2 MVA, vk = 7 % and vk = 6 %: how loaded is it?",
       "NEEDS_INPUT", "vk is given twice, as 7 % and as 6 %", ""},
      {"one value said of three inputs",
       "SLG fault current with positive, negative and zero sequence reactances of 0.1 pu each, Vf 1 pu?", "SOLVED",
       "X0", "0.1"},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.name << ": " << text_of(r, "message");
    if (std::string(c.outcome) == "SOLVED") {
      EXPECT_EQ(input_text(r, c.symbol), c.value) << c.name;
    } else {
      EXPECT_NE(text_of(r, "message").find(c.symbol), std::string::npos) << c.name << ": " << text_of(r, "message");
    }
  }
}

// A malformed number whose tokens a step has taken keeps its doubt unless
// the values read from it are written with all of it but its marks: a
// form read whole ("1-2" of a branch list, "11/11/22m" as three spacings)
// or set aside as no value is no malformed number, but a value read from a
// part of it ("v1.5%" read as ".5%") leaves the rest unread.
TEST(ReaderResolver, AMalformedNumberReadInPartKeepsItsDoubt) {
  const qv::ModelData& model = energy::native_model().data;
  const qv::ReaderIndex& index = *qv::reader_index(model);
  const char* key = "energy_slg_fault";
  const char* question = "X1 v0.1 pu, X2 0.2/0.3/0.4 pu";
  const qv::QuestionAnnotation annotation = qv::annotate_question(qv::tokenize(question), index.input_symbols);
  const qv::Annotation& a = annotation.as_written;
  ASSERT_EQ(a.malformed_numbers.size(), 2u);
  const qv::MalformedNumber glued = a.malformed_numbers[0];   // "v0.1"
  const qv::MalformedNumber slashed = a.malformed_numbers[1];  // "0.2/0.3/0.4"
  std::vector<std::size_t> slashed_numbers;
  for (std::size_t k = slashed.first; k < slashed.end; ++k)
    if (a.tokens[k].kind == qv::TokenKind::Number) slashed_numbers.push_back(k);
  ASSERT_EQ(slashed_numbers.size(), 3u);
  using Span = std::pair<std::size_t, std::size_t>;
  const struct {
    const char* name;
    qv::MalformedNumber stretch;
    bool taken;                // a step took every token of the stretch
    std::vector<Span> values;  // the tokens of the values proposed
    bool doubt;                // the stretch keeps its malformed_number doubt
  } cases[] = {
      {"read whole as one value", glued, true, {{glued.first, glued.end}}, false},
      {"set aside as no value", glued, true, {}, false},
      {"a value read of its number, the letters beside it not", glued, true, {{glued.end - 1, glued.end}}, true},
      {"left untaken", glued, false, {}, true},
      {"each value of a run read, the marks between them not", slashed, true,
       {{slashed_numbers[0], slashed_numbers[0] + 1}, {slashed_numbers[1], slashed_numbers[1] + 1},
        {slashed_numbers[2], slashed.end}},
       false},
      {"one value of a run read, the others not", slashed, true, {{slashed_numbers[0], slashed_numbers[0] + 1}}, true},
  };
  for (const auto& c : cases) {
    qv::Reading reading;
    qv::ReadingWork work{a,
                         a.tokens,
                         a.unit_token,
                         a.value_token,
                         index,
                         model,
                         *qv::find_record(model.procedures, key),
                         *qv::find_procedure_words(index, key),
                         std::vector<bool>(a.tokens.size(), false),
                         {},
                         reading};
    // The other stretch is read whole, so that only this one may doubt.
    for (const qv::MalformedNumber& m : a.malformed_numbers)
      if (m.first != c.stretch.first || c.taken)
        for (std::size_t k = m.first; k < m.end; ++k) work.used[k] = true;
    for (const Span& v : c.values) qv::propose(work, "X0", 0.1, qv::Proposer::NamedList, v.first, v.second);
    qv::set_aside_malformed_numbers(work);
    const bool doubted = std::any_of(reading.doubts.begin(), reading.doubts.end(), [&](const qv::Doubt& d) {
      return d.reason == qv::Reason::MalformedNumber && !d.words.empty() && d.words[0] == c.stretch.text;
    });
    EXPECT_EQ(doubted, c.doubt) << c.name << " (" << c.stretch.text << ")";
  }
}

}  // namespace
