// The question entry and the ask result document, on the reading fixture
// model (no native hook: a complete reading that is run answers
// INTERNAL_ERROR, which the tests of the choice do not depend on).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "reader/ask.h"
#include "reader_fixture.h"

namespace qv {
namespace {

const NativeModel& fixture() {
  static const NativeModel model{reading_fixture_model(), nullptr};
  return model;
}

std::string text_of(const AskResult& r, std::string_view member) {
  const JsonValue* v = r.find(member);
  return v && v->is_string() ? v->text() : "";
}

std::vector<std::string> member_names(const AskResult& r) {
  std::vector<std::string> out;
  for (const JsonMember& m : r.members()) out.push_back(m.key);
  return out;
}

Reading reading(const char* key, float score, bool complete, std::optional<std::string> target = std::nullopt) {
  Reading r;
  r.capability = key;
  r.score = score;
  r.target = std::move(target);
  if (!complete) r.needs.push_back("I");
  return r;
}

// The reading with every required input given, the values left over and
// the doubts.
Reading with(Reading r, std::size_t unread, std::vector<Doubt> doubts) {
  r.needs.clear();
  r.unread = unread;
  for (std::size_t i = 0; i < unread; ++i) r.unplaced.push_back("7 A");
  r.doubts = std::move(doubts);
  return r;
}

TEST(ReaderAsk, LimitsAndEmptyQuestions) {
  struct Case {
    std::string question;
    const char* outcome;  // "" when the question must be read past the limits
    const char* message;
    const char* reason = "";
  };
  auto repeat = [](std::string_view piece, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
  };
  const std::vector<Case> cases{
      {repeat("x", 2000), "", ""},
      {repeat("x", 2001), "INVALID_INPUT", "The question is longer than 2000 characters.", "question_too_long"},
      {repeat("\xC3\xA9", 2000), "", ""},  // 2000 two-byte characters
      // Each byte that is not UTF-8 is a character of its own, as the reader
      // reads it: the question is refused, not cut inside its last number.
      {repeat("x", 1990) + repeat("\x80", 10), "", ""},
      {repeat("x", 1990) + repeat("\x80", 9) + " 12", "INVALID_INPUT", "The question is longer than 2000 characters.",
       "question_too_long"},
      {repeat("x ", 399), "", ""},
      {repeat("x ", 400), "INVALID_INPUT", "The question is too long to read.", "question_too_many_words"},
      {"", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the worked examples.", "no_question"},
      {" \t\n ", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the worked examples.", "no_question"},
      {"the of and", "UNRECOGNIZED_FORMAT",
       "No capability of this model matches these words. Search the capabilities, or start from a worked example.",
       "no_capability_matches"},
  };
  for (const Case& c : cases) {
    const AskResult r = answer_question(fixture(), c.question);
    if (*c.outcome == '\0') {
      EXPECT_NE(text_of(r, "message"), "The question is longer than 2000 characters.") << c.question.size();
      EXPECT_NE(text_of(r, "message"), "The question is too long to read.") << c.question.size();
      EXPECT_NE(text_of(r, "outcome"), "");
      continue;
    }
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.question;
    EXPECT_EQ(text_of(r, "message"), c.message) << c.question;
    EXPECT_EQ(text_of(r, "reason"), c.reason) << c.question;
    EXPECT_EQ(member_names(r),
              (std::vector<std::string>{"outcome", "reason", "capability", "inputs", "target", "message"}));
  }
}

// A question that restates a documented question is answered from it,
// without a free reading.
TEST(ReaderAsk, DocumentedQuestions) {
  const NativeModel model{reader_fixture_model(), nullptr};
  AskResult a = answer_question(model, "Wind power: v = 9 m/s, D = 80 m, dT = 5 °C, r = 0.5");
  EXPECT_EQ(text_of(a, "reading"), "form");
  EXPECT_EQ(text_of(a, "capability"), "fixture_wind_power");
  EXPECT_EQ(text_of(a, "target"), "P");
  EXPECT_EQ(json_write(*a.find("request")),
            R"({"key":"fixture_wind_power","inputs":{"v":"9 m/s","D":"80 m","dT":"5 °C","r":"0.5"},"target":"P"})");

  // Documented with another outcome and no capability.
  a = answer_question(model, "Solar declination:");
  EXPECT_EQ(json_write(a),
            R"({"outcome":"NEEDS_INPUT","reason":"documented_not_answered","capability":null,"inputs":{},"target":null,)"
            R"("message":"This model does not answer this question: see the capability's guide for what it )"
            R"(computes.",)"
            R"("reading":"form"})");
}

TEST(ReaderAsk, RunReadingDocument) {
  Reading r = reading("fx_three_phase", 0, true, "Q");
  r.needs = {"P", "V"};
  r.unread = 1;
  r.inputs = {{"pf", 0.85}};
  AskResult a = run_reading(fixture(), r, "reader", {});
  EXPECT_EQ(member_names(a), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request",
                                                       "reading", "outcome", "reason", "needs", "unplaced", "reasons",
                                                       "message"}));
  EXPECT_EQ(json_write(a),
            R"({"capability":"fx_three_phase","name":"Three-phase load power","kind":"procedure",)"
            R"("inputs":{"pf":0.85},"target":"Q","request":{"key":"fx_three_phase","inputs":{"pf":0.85},)"
            R"("target":"Q"},"reading":"reader","outcome":"NEEDS_INPUT","reason":"values_unplaced",)"
            R"("needs":["P","V"],"unplaced":[],"reasons":["values_unplaced","inputs_missing"],)"
            R"("message":"This looks like Three-phase load power, but it is not clear what one of the values is for. )"
            R"(Add P and the line voltage (V)."})");

  Reading doubt = reading("fx_wind", 0, true);
  doubt.doubts = {make_doubt(Reason::NeedsUnitOfKind, {"v"})};
  a = run_reading(fixture(), doubt, "form", alternatives_for(fixture().data, {"fx_bare", "no_such_key"}));
  EXPECT_EQ(json_write(*a.find("needs")), "[]");
  EXPECT_EQ(json_write(*a.find("alternatives")),
            R"([{"capability":"fx_bare","name":"Square of a value"},{"capability":"no_such_key","name":""}])");
  EXPECT_NE(text_of(a, "message").find("but v is written without its unit."), std::string::npos);
  EXPECT_EQ(text_of(a, "reason"), "needs_unit_of_kind");
  EXPECT_EQ(json_write(*a.find("reasons")), R"(["needs_unit_of_kind"])");

  // A complete reading goes to the solve driver, whose answer comes back
  // (here: x was not given).
  a = run_reading(fixture(), reading("fx_bare", 0, true), "reader", {});
  EXPECT_EQ(text_of(a, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(text_of(a, "reason"), "solve_refused");
  EXPECT_EQ(a.find("needs"), nullptr);
  EXPECT_EQ(text_of(a, "message"), text_of(*a.find("answer"), "message"));

  const CapabilityInfo unknown = capability_info(fixture().data, "no_such_key");
  EXPECT_EQ(unknown.name, "");
  EXPECT_EQ(unknown.kind, "");
}

TEST(ReaderAsk, CandidatesReadAndOrder) {
  auto scored = [](std::vector<float> scores) {
    std::vector<CapabilityScore> out;
    for (std::size_t i = 0; i < scores.size(); ++i) out.push_back({i, scores[i]});
    return out;
  };
  EXPECT_EQ(candidates_to_read(scored({10, 4, 2.9f, 2.8f})), 2u);  // 2.9 < 0.3 * 10 stops
  EXPECT_EQ(candidates_to_read(scored({10, 3})), 2u);              // exactly at the cut-off is read
  EXPECT_EQ(candidates_to_read(scored(std::vector<float>(13, 5.0f))), 12u);
  EXPECT_EQ(candidates_to_read({}), 0u);

  std::vector<Reading> readings{reading("fx_b", 3, true), reading("fx_ab", 3, true), reading("fx_a", 3, true),
                                reading("fx_c", 4, true)};
  sort_readings(readings);
  std::vector<std::string> keys;
  for (const Reading& r : readings) keys.push_back(r.capability);
  EXPECT_EQ(keys, (std::vector<std::string>{"fx_c", "fx_a", "fx_ab", "fx_b"}));
}

TEST(ReaderAsk, ChoiceAmongReadings) {
  const NativeModel& m = fixture();
  // 8.5 * 1.2 >= 10: the two complete readings compete.
  AskResult a = choose_reading(m, {reading("fx_three_phase", 10, true), reading("fx_wind", 8.5f, true)}, {}, {});
  EXPECT_EQ(text_of(a, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(text_of(a, "message"), "This could be Three-phase load power or Wind rotor power: choose one.");
  EXPECT_EQ(text_of(a, "reason"), "several_readings");
  EXPECT_EQ(text_of(a, "capability"), "fx_three_phase");
  EXPECT_EQ(a.find("answer"), nullptr);
  EXPECT_EQ(json_write(*a.find("alternatives")), R"([{"capability":"fx_wind","name":"Wind rotor power"}])");

  // 6 * 2 >= 10 competes only with the same target.
  a = choose_reading(m, {reading("fx_three_phase", 10, true, "P"), reading("fx_wind", 6, true, "P")}, {}, {});
  EXPECT_EQ(text_of(a, "outcome"), "AMBIGUOUS");
  a = choose_reading(m, {reading("fx_three_phase", 10, true, "P"), reading("fx_wind", 6, true, "P_out")}, {}, {});
  EXPECT_EQ(text_of(a, "capability"), "fx_three_phase");
  EXPECT_NE(text_of(a, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(a.find("alternatives"), nullptr);

  // An incomplete first reading: a complete one within 1.5 times runs...
  a = choose_reading(m, {reading("fx_three_phase", 10, false), reading("fx_wind", 7, true)}, {}, {});
  EXPECT_EQ(text_of(a, "capability"), "fx_wind");
  EXPECT_NE(text_of(a, "outcome"), "AMBIGUOUS");
  // ...a weaker one makes the answer a choice between the two.
  a = choose_reading(m, {reading("fx_three_phase", 10, false), reading("fx_wind", 6, true)}, {}, {});
  EXPECT_EQ(text_of(a, "outcome"), "AMBIGUOUS");
  EXPECT_EQ(text_of(a, "message"), "This could be Three-phase load power or Wind rotor power: choose one.");
  EXPECT_EQ(text_of(a, "capability"), "fx_three_phase");
  EXPECT_EQ(json_write(*a.find("needs")), R"(["I"])");
  // The reason follows the outcome, in place of the shown reading's own.
  const std::vector<std::string> members = member_names(a);
  const auto outcome = std::find(members.begin(), members.end(), "outcome");
  ASSERT_NE(outcome, members.end());
  EXPECT_EQ(*(outcome + 1), "reason");
  EXPECT_EQ(text_of(a, "reason"), "several_readings");
  EXPECT_EQ(json_write(*a.find("alternatives")), R"([{"capability":"fx_wind","name":"Wind rotor power"}])");

  // No complete reading: the first one's needs, the others as alternatives (at most 4).
  std::vector<Reading> incomplete;
  for (const char* key : {"fx_bare", "fx_wind", "fx_machine", "fx_profile", "fx_three_phase", "fx_extra"})
    incomplete.push_back(reading(key, 5, false));
  a = choose_reading(m, incomplete, {}, {});
  EXPECT_EQ(text_of(a, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(text_of(a, "reason"), "inputs_missing");
  EXPECT_EQ(a.find("alternatives")->items().size(), 4u);

  // No reading at all.
  a = choose_reading(m, {}, {"fx_bare", "fx_wind", "fx_machine", "fx_profile", "fx_three_phase"},
                     {make_doubt(Reason::WordingNotRead, {"x"}), make_doubt(Reason::ListForFormula)});
  EXPECT_EQ(text_of(a, "outcome"), "OUT_OF_SCOPE");
  EXPECT_EQ(text_of(a, "reason"), "no_reading");
  EXPECT_EQ(text_of(a, "message"),
            "No capability of this model fits this question (the words 'x' are not understood; it takes single "
            "values, not a list). Search the capabilities, or start from a worked example.");
  EXPECT_EQ(a.find("alternatives")->items().size(), 4u);
}

// The reading that reads the whole question (every value placed, every
// required input given, the asked result whole) is taken over a
// better-scored one that leaves part of it unread; where none or several
// read it all, or the first does, the scores decide as before.
TEST(ReaderAsk, ChoiceOfTheReadingThatReadsAll) {
  const Doubt words_unknown = make_doubt(Reason::UnknownValueWord, {"operating", "6 A"});
  const Doubt not_its_result = make_doubt(Reason::AskedNotCapabilityWord, {"torque"});
  const Doubt other_method = make_doubt(Reason::MethodOfOther, {"Newton", "x"});
  struct Case {
    const char* name;
    std::vector<Reading> readings;  // in the order of their scores
    const char* capability;         // of the result
    // Its reason: a complete reading runs to the solve driver, which
    // refuses the fixture's empty inputs ("solve_refused").
    const char* reason;
  };
  const std::vector<Case> cases{
      {"a value left over: the complete reading, though far weaker, is answered",
       {with(reading("fx_three_phase", 10, false), 1, {}), reading("fx_wind", 4, true, "P_out")}, "fx_wind", "solve_refused"},
      {"the asked result not its own: the complete reading is answered",
       {with(reading("fx_three_phase", 10, false, "P"), 0, {not_its_result}), reading("fx_wind", 4, true, "P_out")},
       "fx_wind", "solve_refused"},
      {"a value left over: the one reading that reads all but a value's words is the one refused",
       {with(reading("fx_three_phase", 10, false), 1, {}), with(reading("fx_wind", 4, false, "P_out"), 0, {words_unknown})},
       "fx_wind", "unknown_value_word"},
      {"the first reads all but lacks an input: the weaker complete one makes a choice, as before",
       {reading("fx_three_phase", 10, false), reading("fx_wind", 4, true, "P_out")}, "fx_three_phase",
       "several_readings"},
      {"two others read all: the scores decide, as before",
       {with(reading("fx_three_phase", 10, false), 1, {}), reading("fx_wind", 4, true, "P_out"),
        with(reading("fx_machine", 3, false), 0, {words_unknown})},
       "fx_three_phase", "several_readings"},
      {"two others read all but in doubt: the first is refused, as before",
       {with(reading("fx_three_phase", 10, false), 1, {}), with(reading("fx_wind", 4, false), 0, {words_unknown}),
        with(reading("fx_machine", 3, false), 0, {words_unknown})},
       "fx_three_phase", "values_unplaced"},
      {"the other lacks an input: it does not read all",
       {with(reading("fx_three_phase", 10, false), 1, {}), reading("fx_wind", 4, false)}, "fx_three_phase",
       "values_unplaced"},
      {"the other places all but its result is not the asked one: it does not read all",
       {with(reading("fx_three_phase", 10, false), 1, {}), with(reading("fx_wind", 4, false), 0, {not_its_result})},
       "fx_three_phase", "values_unplaced"},
      {"the other places all but a method named is another's: it does not read all",
       {with(reading("fx_three_phase", 10, false), 1, {}), with(reading("fx_wind", 4, false), 0, {other_method})},
       "fx_three_phase", "values_unplaced"},
  };
  for (const Case& c : cases) {
    const AskResult a = choose_reading(fixture(), c.readings, {}, {});
    EXPECT_EQ(text_of(a, "capability"), c.capability) << c.name;
    EXPECT_EQ(text_of(a, "reason"), c.reason) << c.name << ": " << text_of(a, "message");
  }
}

// The question entry stops reading candidates once the readings made
// settle the choice: wherever the check says so, every later reading that
// scores at most the most given leaves the answer as it is, whatever it
// read (complete, naming its capability, reading the whole question in
// doubt, barred by a name), and so does one of the best's result (its
// target, or a target whose meaning has the same head words) that scores
// at most the most given of its result.
TEST(ReaderAsk, LaterReadingsChangeNothing) {
  const auto named = [](Reading r) {
    r.names_capability = true;
    return r;
  };
  const Doubt words_unknown = make_doubt(Reason::UnknownValueWord, {"operating", "6 A"});
  const Doubt other_method = make_doubt(Reason::MethodOfOther, {"Newton", "x"});
  struct Case {
    const char* name;
    std::vector<Reading> made;
    float most_of_its_result;  // the most a later reading of the best's result scores
    float most;                // the most any later reading scores
    bool settled;
  };
  const std::vector<Case> cases{
      {"a complete reading scores more than twice the most", {reading("fx_three_phase", 10, true, "P")}, 4.9f, 4.9f,
       true},
      {"the first is incomplete, the complete one scores more than twice the most",
       {reading("fx_three_phase", 12, false), reading("fx_wind", 10, true)}, 4.9f, 4.9f, true},
      {"a complete reading scores twice the most: a later one of the same result competes",
       {reading("fx_three_phase", 10, true, "P")}, 5.0f, 5.0f, false},
      {"a complete reading scores more than twice the most of its result and 1.2 times the most of another",
       {reading("fx_three_phase", 10, true, "P")}, 4.9f, 8.3f, true},
      {"a complete reading scores 1.2 times the most of another result: that one competes",
       {reading("fx_three_phase", 10, true, "P")}, 4.9f, 8.4f, false},
      {"no complete reading", {reading("fx_three_phase", 10, false)}, 1.0f, 1.0f, false},
      {"the first leaves a value over, the complete one alone reads all: a later one could too",
       {with(reading("fx_three_phase", 20, false), 1, {}), reading("fx_wind", 10, true)}, 4.0f, 4.0f, false},
      {"the first leaves a value over, two read all",
       {with(reading("fx_three_phase", 20, false), 1, {}), reading("fx_wind", 10, true),
        with(reading("fx_machine", 9, false), 0, {words_unknown})},
       4.0f, 4.0f, true},
      {"a reading barred by a name, none named: a later named one would reorder them",
       {reading("fx_three_phase", 10, true), with(reading("fx_wind", 12, false), 0, {other_method})}, 4.0f, 4.0f,
       false},
      {"a reading barred by a name and one named with its result",
       {named(reading("fx_three_phase", 10, true, "P")), with(reading("fx_wind", 12, false), 0, {other_method})}, 4.0f,
       4.0f, true},
  };
  for (const Case& c : cases) {
    std::vector<Reading> made = c.made;
    EXPECT_EQ(later_readings_change_nothing(made, c.most_of_its_result, c.most), c.settled) << c.name;
    if (!c.settled) continue;
    const std::string answer = json_write(choose_reading(fixture(), made, {}, {}));
    for (const Reading& later :
         {reading("fx_profile", c.most, true), reading("fx_profile", c.most, true, "E"),
          reading("fx_profile", c.most_of_its_result, true, "P"),
          named(reading("fx_profile", c.most_of_its_result, true, "P")), named(reading("fx_profile", c.most, true, "E")),
          with(reading("fx_profile", c.most, false), 0, {words_unknown}),
          with(reading("fx_profile", c.most, false), 0, {other_method})}) {
      std::vector<Reading> all = made;
      all.push_back(later);
      sort_readings(all);
      EXPECT_EQ(json_write(choose_reading(fixture(), all, {}, {})), answer)
          << c.name << ", later " << later.capability << " " << later.target.value_or("");
    }
  }
}

// A candidate another capability's method or fault type bars is read
// last, and only where the readings made leave it a say: wherever the check
// says so, every barred reading that scores at most the most given leaves
// the answer as it is.
TEST(ReaderAsk, BarredReadingsChangeNothing) {
  const auto named = [](Reading r) {
    r.names_capability = true;
    return r;
  };
  const auto barred = [](const char* key, float score, Reason reason) {
    return with(reading(key, score, false), 0, {make_doubt(reason, {"Newton", "x"})});
  };
  struct Case {
    const char* name;
    std::vector<Reading> made;
    float most;  // the most a barred reading scores
    bool settled;
  };
  const std::vector<Case> cases{
      {"no reading names its capability: a barred one could come first", {reading("fx_three_phase", 10, false, "P")},
       4.0f, false},
      {"a reading named with its result and a complete one", {named(reading("fx_three_phase", 10, true, "P"))}, 40.0f,
       true},
      {"a named reading, none complete, one other listed: a barred one would be listed",
       {named(reading("fx_three_phase", 10, false, "P")), reading("fx_wind", 8, false)}, 4.0f, false},
      {"the barred ones made score more than the most and fill the list",
       {named(reading("fx_three_phase", 10, false, "P")), reading("fx_wind", 8, false),
        barred("fx_machine", 7, Reason::MethodOfOther), barred("fx_profile", 6.5f, Reason::FaultTypeOfOther),
        barred("fx_bare", 6, Reason::MethodOfOther)},
       5.0f, true},
      {"a barred one made scores the most: the list could change",
       {named(reading("fx_three_phase", 10, false, "P")), reading("fx_wind", 8, false),
        barred("fx_machine", 7, Reason::MethodOfOther), barred("fx_profile", 6.5f, Reason::FaultTypeOfOther),
        barred("fx_bare", 5, Reason::MethodOfOther)},
       5.0f, false},
      {"four readings not barred fill the list",
       {named(reading("fx_three_phase", 10, false, "P")), reading("fx_wind", 8, false), reading("fx_machine", 7, false),
        reading("fx_profile", 6, false), reading("fx_bare", 5, false)},
       9.0f, true},
  };
  for (const Case& c : cases) {
    std::vector<Reading> made = c.made;
    EXPECT_EQ(barred_readings_change_nothing(made, c.most), c.settled) << c.name;
    if (!c.settled) continue;
    const std::string answer = json_write(choose_reading(fixture(), made, {}, {}));
    for (const Reading& later : {barred("fx_rotor", c.most, Reason::MethodOfOther),
                                 barred("fx_rotor", c.most, Reason::FaultTypeOfOther),
                                 with(reading("fx_rotor", c.most, false, "P"), 0, {make_doubt(Reason::MethodOfOther, {"a", "b"})})}) {
      std::vector<Reading> all = made;
      all.push_back(later);
      sort_readings(all);
      EXPECT_EQ(json_write(choose_reading(fixture(), all, {}, {})), answer) << c.name;
    }
  }
}

TEST(ReaderAsk, MeaningWords) {
  struct Case {
    const char* question;
    const char* word;
  };
  for (const Case c : {Case{"What is the real power with a line current of 20 A, don't round", "dont"},
                       Case{"What is the real power turning counter-clockwise", "clockwise"},
                       Case{"What is the real power, no losses and not the reactive power", "no"}}) {
    const AskResult a = answer_question(fixture(), c.question);
    const std::string doubt = "what the word '" + std::string(c.word) + "' changes is not understood";
    EXPECT_NE(text_of(a, "message").find(doubt), std::string::npos) << c.question << ": " << text_of(a, "message");
    const std::string message = text_of(a, "message");
    EXPECT_EQ(message.find("changes the meaning", message.find(doubt) + doubt.size()), std::string::npos);
  }
}

TEST(ReaderAsk, DebugListing) {
  std::vector<Reading> readings;
  for (int i = 0; i < 10; ++i) readings.push_back(reading("fx_bare", static_cast<float>(10 - i), i % 2 == 0));
  // The doubts by their codes, each with the words of its sentence; the
  // values left over as written.
  readings[0].doubts = {make_doubt(Reason::WordsDescribeResult, {"a \"quoted\" 5", "x"}),
                        make_doubt(Reason::NoResultNamed)};
  readings[0].unread = 1;
  readings[0].unplaced = {"7 kW"};
  readings[0].target = "y";
  const std::string listing = debug_listing(readings);
  EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 8);
  EXPECT_EQ(listing.substr(0, listing.find('\n')),
            "fx_bare                                  score  10.000 complete false needs [] unread 1 [\"7 kW\"] doubt "
            "[words_describe_result(\"a \\\"quoted\\\" 5\", \"x\"), no_result_named] target Some(\"y\")");
  EXPECT_NE(listing.find("needs [\"I\"] unread 0 [] doubt [] target None"), std::string::npos);

  // Only the exact value "1" turns the listing on.
  for (const char* value : {"1", "1 ", "true"}) {
    ::setenv("QV_ASK_DEBUG", value, 1);
    testing::internal::CaptureStderr();
    answer_question(fixture(), "What is the real power at a line current of 20 A?");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.empty(), std::string_view(value) != "1") << value;
  }
  ::unsetenv("QV_ASK_DEBUG");
}

}  // namespace
}  // namespace qv
