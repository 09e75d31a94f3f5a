// The question entry on the built-in model: the documented questions asked
// as a user would type them, the answers of the issue's cases, and random
// and mutated questions that must each end in an ask result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "model/engine.h"
#include "reader/ask.h"
#include "reader/reading_pool.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::text_of;

TEST(ReaderAskData, AnswersOfTypedQuestions) {
  qv::AskResult r = ask("DLG fault: X1 = 0.1, X2 = 0.1, X0 = -0.1");
  EXPECT_EQ(text_of(r, "outcome"), "INVALID_INPUT");
  r = ask("DLG fault: X1 = 0.1, X2 = 0.1");
  EXPECT_EQ(text_of(r, "outcome"), "NEEDS_INPUT");

  r = ask("Geometric mean distance: D_ab = 4 m, D_bc = 4 m, D_ca = 8 m");
  EXPECT_EQ(text_of(r, "outcome"), "SOLVED");
  EXPECT_EQ(text_of(r, "reading"), "form");
  EXPECT_EQ(text_of(r, "capability"), "energy_geometric_mean_distance");
  EXPECT_EQ(text_of(r, "message"), "Geometric mean distance of a three-phase line.");
  EXPECT_EQ(qv::json_write(*r.find("answer")->find("value")), "5.03968419958");
  EXPECT_EQ(text_of(*r.find("answer"), "unit"), "m");
}

// Whether two JSON documents are equal, numbers within a relative 1e-9
// (a value read in another unit may differ in its last digit).
bool same_json(const qv::JsonValue& a, const qv::JsonValue& b) {
  if (a.is_number() && b.is_number()) {
    const double x = a.as_f64().value_or(NAN), y = b.as_f64().value_or(NAN);
    return x == y || std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
  }
  if (a.is_array() && b.is_array()) {
    if (a.items().size() != b.items().size()) return false;
    for (std::size_t i = 0; i < a.items().size(); ++i)
      if (!same_json(a.items()[i], b.items()[i])) return false;
    return true;
  }
  return qv::json_write(a) == qv::json_write(b);
}

// How a documented question asked as typed differs from what it documents:
// "" when it is read as the documented question ("form") and gives the
// documented outcome; for a SOLVED one also its capability, every
// documented input, and what the compute road answers those inputs (its
// outcome and message, the SI values read and the outputs). A check of a
// SOLVED form documents its inputs only: its outcome is the compute road's
// (a check that changes a power factor to 1.20 is refused as the compute
// road refuses it).
std::string documented_fault(const qv::AskResult& r, const std::string& outcome, const std::string& key,
                             const qv::JsonValue* inputs, bool check) {
  if (text_of(r, "reading") != "form") return "read as " + text_of(r, "reading") + ": " + text_of(r, "message");
  if (inputs == nullptr) return text_of(r, "outcome") == outcome ? "" : "outcome " + text_of(r, "outcome");
  if (text_of(r, "capability") != key) return "capability " + text_of(r, "capability");
  qv::RequestInputs documented;
  for (const qv::JsonMember& m : inputs->members()) {
    if (r.find("inputs")->find(m.key) == nullptr) return "input " + m.key + " not read";
    documented.emplace_back(m.key, qv::input_from_json(m.value));
  }
  const qv::JsonValue expected = qv::answer_to_json(qv::solve(energy::native_model(), key, documented, std::nullopt));
  if (!check && text_of(expected, "outcome") != outcome) return "the documented inputs give " + text_of(expected, "outcome");
  const qv::JsonValue& answer = *r.find("answer");
  for (const char* member : {"outcome", "message", "si", "values"}) {
    const qv::JsonValue* a = answer.find(member);
    const qv::JsonValue* b = expected.find(member);
    if ((a == nullptr) != (b == nullptr) || (a != nullptr && !same_json(*a, *b)))
      return std::string(member) + " " + (a ? qv::json_write(*a) : "none") + " instead of " +
             (b ? qv::json_write(*b) : "none");
  }
  return "";
}

// Every documented question of the model data, asked as typed, and every
// check of a SOLVED one (the same question with one value changed, an
// edge of a list, an element of a matrix or the minutes of a clock time
// among them), each read as its documented question: with its documented
// capability and inputs, answered as the compute road answers them (a
// check's values may be ones the compute road refuses).
TEST(ReaderAskData, DocumentedQuestions) {
  const qv::ModelData& model = energy::native_model().data;
  std::size_t solved = 0, checks = 0, refused = 0;
  for (const qv::JsonValue& form : model.forms()) {
    const std::string question = qv::json_string_field(form, "q");
    const std::string outcome = qv::json_string_field(form, "outcome");
    const std::string key = qv::json_string_field(form, "key");
    EXPECT_EQ(documented_fault(ask(question), outcome, key, form.find("inputs"), false), "") << question;
    if (outcome != "SOLVED") continue;
    ++solved;
    for (const qv::JsonValue& check : form.find("checks")->items()) {
      ++checks;
      const std::string q = qv::json_string_field(check, "q");
      const qv::AskResult r = ask(q);
      EXPECT_EQ(documented_fault(r, outcome, key, check.find("inputs"), true), "") << q;
      refused += text_of(r, "outcome") == "SOLVED" ? 0 : 1;
    }
  }
  EXPECT_EQ(model.forms().size(), 250u);
  EXPECT_EQ(solved, 149u);
  EXPECT_EQ(checks, 721u);
  RecordProperty("checks refused as the compute road refuses their values", static_cast<int>(refused));
}

// Questions that restate a documented question whose edge list, matrix or
// clock time lacks a number, holds a word, or is written apart otherwise:
// no documented question reads them, and they are never SOLVED on a value
// the question does not state.
TEST(ReaderAskData, ValuesOverSeveralWordsAreReadOnlyWhole) {
  const std::vector<std::string> traps = {
      "DC power flow: lines = 1-2 0.1; 1-3; 2-3 0.25, P = [0.5, -1.2]",
      "DC power flow: lines = 1-2 0.1 ohm; 1-3 0.2; 2-3 0.25, P = [0.5, -1.2]",
      "Symmetrical fault: network = 0-1 0.2; 1- -2 0.3, fault_bus = 2",
      "Economic dispatch: costs = [500 5.3 0.004 200]; [400 5.5 0.006 150 350]; [200 5.8 0.009 100 225], demand = "
      "800 MW",
      "Load flow: lines = [1 2 0 0.5 x], loads = [2 0 0]",
      "Hour angle: n = 172, clock = 14:75, longitude = -75, utc_offset = -5",
      "Hour angle: n = 172, clock = 14 : 30, longitude = -75, utc_offset = -5",
      // A blank parts two numbers: "0.1 5" is not the documented 0.15.
      "Newton-Raphson load flow: lines = [1 2 0.02 0.06 0.03]; [1 3 0.08 0.24 0.025]; [2 3 0.06 0.18 0.02], loads = "
      "[2 0.5 0.2]; [3 0.4 0.1\n5]",
  };
  for (const std::string& q : traps) {
    const qv::AskResult r = ask(q);
    EXPECT_NE(text_of(r, "reading"), "form") << q;
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << q;
  }
}

// Random texts from question-like pieces and mutated documented questions:
// each must end in an ask result with a known outcome and a message, and
// write as JSON that reads back. QV_ASK_FUZZ_ROUNDS sets a longer run.
TEST(ReaderAskData, RandomAndMutatedQuestions) {
  const qv::ModelData& model = energy::native_model().data;
  std::vector<std::string> documented;
  for (const qv::JsonValue& form : model.forms())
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

// An asked output that the values given do not compute is no answer: the
// primary output never leads in its place, and the input it lacks is asked.
TEST(ReaderAskData, AnAskedOutputNotComputedAsksForWhatItNeeds) {
  qv::AskResult r = ask("Three-phase fault current in amperes at bus 2: network 0-1 0.2 pu, 1-2 0.3 pu, 100 MVA base.");
  EXPECT_EQ(text_of(r, "outcome"), "NEEDS_INPUT") << text_of(r, "message");
  ASSERT_TRUE(r.find("needs"));
  EXPECT_EQ(qv::json_write(*r.find("needs")), "[\"V_base\"]");
  EXPECT_EQ(r.find("answer"), nullptr);
  r = ask("Three-phase fault current in amperes at bus 2: network 0-1 0.2 pu, 1-2 0.3 pu, 100 MVA and 11 kV base.");
  EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << text_of(r, "message");
  EXPECT_EQ(text_of(*r.find("answer"), "solved_for"), "If_A");
}

// Why a question is not answered is data, not only words: the code of the
// outcome's reason, the codes of every problem of a reading in the order
// its message says them, the inputs it needs and the values it left over
// as written. A solved answer carries no reason.
TEST(ReaderAskData, TheReasonOfARefusalIsData) {
  struct Case {
    const char* name;
    const char* question;
    const char* outcome;
    const char* reason;
    const char* reasons;   // JSON; "" where the result has none
    const char* needs;     // JSON; "" where the result has none
    const char* unplaced;  // JSON; "" where the result has none
  };
  const Case cases[] = {
      {"an input missing", "What is the power in the wind for an 80 m rotor at 9 m/s?", "NEEDS_INPUT",
       "inputs_missing", R"(["inputs_missing"])", R"(["rho"])", "[]"},
      {"a value no input takes, kept as written",
       "What is the slip of a 6-pole motor at 960 rpm on 50 Hz with 10 kW load?", "NEEDS_INPUT", "values_unplaced",
       R"(["values_unplaced"])", "[]", R"(["10 kW"])"},
      {"values only of a thing the capability takes nothing of, none placed",
       "What are the losses of the 11 kV network?", "NEEDS_INPUT", "values_unplaced", R"(["values_unplaced"])", "[]",
       R"(["11 kV network"])"},
      {"a unit the asked output is not given in", "What is the rotor speed in Hz of a 4-pole 50 Hz motor at 4% slip?",
       "NEEDS_INPUT", "asked_unit_not_given", R"(["asked_unit_not_given"])", "[]", "[]"},
      {"two units asked", "What is the rotor speed of a 4-pole 50 Hz motor at 4% slip, in rpm in rad/s?",
       "NEEDS_INPUT", "asked_in_two_units", R"(["asked_in_two_units"])", "[]", "[]"},
      {"two models, none named", "What is the module temperature at 900 W/m², 30 °C air and 2 m/s wind?",
       "AMBIGUOUS", "several_readings", R"(["method_unstated"])", "[]", "[]"},
      {"a quantity no capability computes", "What is the kinetic energy of a 1000 kg car at 20 m/s?", "OUT_OF_SCOPE",
       "asked_unknown_quantity", "", "", ""},
      {"an input the capability refuses",
       "Battery pack sizing: V_target = 48 V, E_target = 10 kWh, V_cell = 0 V, Q_cell = 100 Ah", "INVALID_INPUT",
       "solve_refused", "", "", ""},
      {"no word of the model", "the of and", "UNRECOGNIZED_FORMAT", "no_capability_matches", "", "", ""},
      {"answered", "What is the slip of a 6-pole motor at 960 rpm on 50 Hz?", "SOLVED", "", "", "", ""},
  };
  const auto json_of = [](const qv::AskResult& r, const char* member) {
    const qv::JsonValue* v = r.find(member);
    return v ? qv::json_write(*v) : std::string();
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "reason"), c.reason) << c.name;
    EXPECT_EQ(r.find("reason") != nullptr, *c.reason != '\0') << c.name;
    EXPECT_EQ(json_of(r, "reasons"), c.reasons) << c.name;
    EXPECT_EQ(json_of(r, "needs"), c.needs) << c.name;
    EXPECT_EQ(json_of(r, "unplaced"), c.unplaced) << c.name;
  }
}

// A question's candidates read together on the reader's threads give the
// very answer reading them in turn gives: the readings the loop takes are
// those it would have read, in its order, and the shared memos of the
// question fill alike whichever reading asks first. Questions that read
// every candidate (refused, ambiguous, needing an input, answered by a late
// one), one that reads two of a round read ahead, and one its first
// reading settles; each read together several times.
TEST(ReaderAskData, CandidatesReadTogetherGiveTheAnswerReadInTurn) {
  const std::vector<std::string> questions = {
      "Plane-of-array irradiance for a 30° tilt facing 180°, sun at zenith 30° and azimuth 180°, "
      "DNI 800 W/m², GHI 793 W/m², DHI 100 W/m², albedo 0.2, day 172?",
      "What is the kinetic energy of a 1500 kg car travelling at 100 km/h?",
      "Sending-end voltage of a 132 kV line delivering 50 MW at 0.8 power factor lagging, with resistance 10 Ω, "
      "reactance 40 Ω and shunt susceptance 500 µS?",
      "Fill factor of a cell with photocurrent 9.5 A, saturation current 2e-11 A, series resistance 5 mΩ, shunt "
      "resistance 50 Ω, thermal voltage times ideality 0.03 V?",
      "Stack power in kW: 250 cells at 0.65 V and 300 A.",
      "Using actuator disc theory, a rotor of 80 m diameter in a 10 m/s wind with air density 1.225 kg/m³ runs at "
      "an axial induction factor of 0.3. What is its power coefficient?",
  };
  constexpr int kTimesTogether = 3;
  for (const std::string& question : questions) {
    SCOPED_TRACE(question);
    qv::set_reading_pool_enabled(false);
    const std::string in_turn = qv::json_write(ask(question));
    qv::set_reading_pool_enabled(true);
    for (int k = 0; k < kTimesTogether; ++k) EXPECT_EQ(qv::json_write(ask(question)), in_turn);
  }
}

// A candidate whose capability names no result (none asked, or several its
// asked words tie), scoring below a complete reading in hand, is passed
// over: the answer is the one every candidate's reading gives (the debug
// listing reads them all, and lists the readings that name no result).
TEST(ReaderAskData, ReadingsNamingNoResultBelowACompleteOneChangeNothing) {
  const std::vector<std::string> questions = {
      "How much heat does a 40-cell fuel cell stack give off at 60 A and 0.7 V per cell (LHV basis)?",
      "Water consumed in kg/s by a 100-cell electrolysis stack at 2000 A and 1.9 V per cell?",
      "DC power flow: branches 1-2 0.2 pu and 2-3 0.1 pu reactance; bus 2 has no net injection and bus 3 draws "
      "0.5 pu. What does the slack bus supply?",
      "Temperature derating factor of a 4 kW array with NOCT 46°C and a coefficient of -0.4%/°C at 900 W/m² and "
      "28°C ambient?",
      "Single-diode model: what current does the module deliver at 28 V with photocurrent 8.5 A, saturation "
      "current 2e-10 A, series resistance 0.25 Ω, shunt resistance 250 Ω and modified ideality factor 1.6 V?",
  };
  for (const std::string& question : questions) {
    SCOPED_TRACE(question);
    const std::string passing_over = qv::json_write(ask(question));
    ::setenv("QV_ASK_DEBUG", "1", 1);
    testing::internal::CaptureStderr();
    const std::string reading_all = qv::json_write(ask(question));
    const std::string listing = testing::internal::GetCapturedStderr();
    ::unsetenv("QV_ASK_DEBUG");
    EXPECT_EQ(passing_over, reading_all);
    EXPECT_NE(listing.find("complete true"), std::string::npos);
    EXPECT_TRUE(listing.find("no_result_named") != std::string::npos ||
                listing.find("asked_output_tied") != std::string::npos);
  }
}

}  // namespace
