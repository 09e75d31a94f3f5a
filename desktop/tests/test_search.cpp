// The search's ordering, cache and hits, and the reading of ask results.
#include <gtest/gtest.h>

#include "app/navigation.h"
#include "app/screens.h"
#include "base/text.h"
#include "data/catalog.h"
#include "search/ask.h"
#include "search/search.h"

namespace desktop {
namespace {

// Reduces hits to their keys in order, so that one comparison checks both which hits came back and
// how they are sorted.
std::vector<std::string> keys(const std::vector<SearchHit>& hits) {
  std::vector<std::string> out;
  for (const SearchHit& h : hits) out.push_back(h.key);
  return out;
}

TEST(Search, RankingOrderTiesAndSkips) {
  // The two entries with score 9 would lead if they were kept: one has no key, the other a key
  // that is a number. zeta stands before alpha at an equal score, so a sort that merely kept the
  // text's order would be noticed.
  const std::string ranking =
      R"([{"key":"zeta","score":2},{"key":"alpha","score":2},{"score":9},{"key":7,"score":9},)"
      R"({"key":"nulls","score":null},{"key":"top","score":3.5,"name":"Top","topic":"T"}])";
  const std::vector<SearchHit> hits = hits_from_ranking(ranking, 60);
  // 3.5 puts top first, the tie at 2 is settled by key, and the null score counts as 0 and so
  // comes last.
  EXPECT_EQ(keys(hits), (std::vector<std::string>{"top", "alpha", "zeta", "nulls"}));
  EXPECT_EQ(hits[3].score, 0.0f);
  EXPECT_EQ(hits[0].name, "Top");
  EXPECT_EQ(hits[0].topic, "T");
  EXPECT_EQ(hits[0].model_name, "Energy Systems");
  // The limit applies after sorting: the first two entries of the text are zeta and alpha, yet top
  // is kept and zeta is cut.
  EXPECT_EQ(keys(hits_from_ranking(ranking, 2)), (std::vector<std::string>{"top", "alpha"}));
  EXPECT_TRUE(hits_from_ranking("not json", 5).empty());
  // Valid JSON that is an object rather than a list gives no hits, just as unreadable text does.
  EXPECT_TRUE(hits_from_ranking(R"({"key":"x"})", 5).empty());
}

TEST(Search, HitsTakeTitleAndTopicFromTheIndex) {
  // For a key the index knows, its title and topic replace the ones passed in.
  const SearchHit hit = make_search_hit("energy_systems", "energy_three_phase_power", "engine name", "engine topic", 1);
  EXPECT_EQ(hit.name, "Balanced three-phase power from line quantities");
  EXPECT_EQ(hit.topic, "Three-phase power");
  // For a key the index lacks, the passed topic stays, and the empty name falls back to the key so
  // that the hit still has something to show.
  const SearchHit unknown = make_search_hit("energy_systems", "energy_unknown", "", "t", 1);
  EXPECT_EQ(unknown.name, "energy_unknown");
  EXPECT_EQ(unknown.topic, "t");
}

TEST(Search, BlankQueriesAndTheCache) {
  // The engine's call count is compared as a difference, so searches made before this test do not
  // matter.
  const std::size_t before = search_engine_calls();
  // The no-break space and the ideographic space count as blank like the tab does; such a query is
  // answered without asking the engine.
  EXPECT_TRUE(search_capabilities(" \t\u00a0\u3000", 60).empty());
  EXPECT_EQ(search_engine_calls(), before);
  const auto first = search_capabilities("three phase power", 60);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].key, "energy_three_phase_power");
  const auto leading = search_capabilities("  three phase power", 60);
  // Only the first of the two searches may reach the engine. This needs a cache that does not yet
  // hold this query with limit 60.
  EXPECT_EQ(search_engine_calls(), before + 1) << "leading blanks share the entry";
  EXPECT_EQ(keys(leading), keys(first));
  search_capabilities("three phase power ", 60);
  EXPECT_EQ(search_engine_calls(), before + 2) << "a trailing blank has its own entry";
  // Same text as the search before but limit 6 in place of 60, so the limit must be part of what
  // identifies a cache entry.
  search_capabilities("three phase power ", 6);
  EXPECT_EQ(search_engine_calls(), before + 3) << "another limit misses";
}

TEST(Search, LeadingUnicodeSpace) {
  // Both Unicode spaces take three bytes in UTF-8, so stripping has to go by whole characters. The
  // blank after x stays.
  EXPECT_EQ(qv::strip_leading_white_space("\u2003\u205f x "), "x ");
  // The byte 0xff never occurs in valid UTF-8; stripping stops there and leaves the text as it
  // was.
  EXPECT_EQ(qv::strip_leading_white_space("\xff x"), "\xff x");
}

TEST(Ask, SplittingValueTexts) {
  struct Case {
    const char* text;
    const char* value;
    const char* unit;
  };
  // A text splits only where a complete number is followed by a blank and a unit. Otherwise the
  // whole text, trimmed, becomes the value with no unit: "12,5" has a comma, "2e" an exponent
  // without digits, "." no digit at all, and "3kg" no blank.
  const Case cases[] = {
      {"3 kg", "3", "kg"},       {"-1.5e-3 kW/m^2", "-1.5e-3", "kW/m^2"}, {"3kg", "3kg", ""},
      {"12,5 m", "12,5 m", ""},  {"star", "star", ""},                     {"  7  ", "7", ""},
      {"2e m", "2e m", ""},      {". m", ". m", ""},                       {"", "", ""},
      {"+4 A", "+4", "A"},
  };
  for (const Case& c : cases) {
    const ReadInput input = split_value_text("x", c.text);
    EXPECT_EQ(input.value, c.value) << c.text;
    EXPECT_EQ(input.unit, c.unit) << c.text;
  }
}

qv::JsonValue parse(std::string_view text) { return qv::json_parse(text).value(); }

TEST(Ask, ReadingFromAnAskResult) {
  // The inputs cover a text with a unit, a number, null, a flat list, a nested list and a boolean.
  // The alternatives include the reading's own capability, a repeat of b and an entry without a
  // capability.
  const qv::JsonValue result = parse(R"({"capability":"energy_three_phase_power","name":"n",
    "request":{"inputs":{"VL":"400 V","IL":50,"pf":null,"v":[1,2.5,"a"],"m":[[1,2]],"b":true},"target":"P"},
    "alternatives":[{"capability":"energy_three_phase_power"},{"capability":"b"},{"capability":"b"},{"name":"x"},
      {"capability":"c"},{"capability":"d"},{"capability":"e"},{"capability":"f"},{"capability":"g"},{"capability":"h"}],
    "outcome":"NEEDS_INPUT","message":"m","needs":["pf",3],"answer":null})");
  const AskOutcome outcome = outcome_of_ask_result(result, "q");
  const AskReading& r = std::get<AskReading>(outcome);
  EXPECT_EQ(r.hit.key, "energy_three_phase_power");
  ASSERT_EQ(r.inputs.size(), 6u);
  // Inputs are compared by position, so they must keep the order of the JSON text. A flat list is
  // joined with commas, a nested one stays as JSON, and null becomes an empty value.
  const std::pair<const char*, const char*> values[] = {{"400", "V"}, {"50", ""}, {"", ""},
                                                        {"1, 2.5, a", ""}, {"[[1,2]]", ""}, {"true", ""}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r.inputs[i].value, values[i].first) << i;
    EXPECT_EQ(r.inputs[i].unit, values[i].second) << i;
  }
  // Of ten alternatives, the reading's own capability, the second b and the entry without a
  // capability drop out. Seven remain, and the limit of six cuts h.
  EXPECT_EQ(keys(r.alternatives), (std::vector<std::string>{"b", "c", "d", "e", "f", "g"}));
  EXPECT_EQ(r.target, "P");
  // The number 3 among the needs is not a text and is left out.
  EXPECT_EQ(r.needs, (std::vector<std::string>{"pf"}));
  EXPECT_FALSE(r.has_answer);
  EXPECT_EQ(r.outcome, "NEEDS_INPUT");
}

TEST(Ask, NoticesOfUnreadQuestions) {
  // An ambiguous result keeps the engine's message, and its alternatives become the closest hits.
  const AskOutcome ambiguous = outcome_of_ask_result(
      parse(R"({"outcome":"AMBIGUOUS","message":"Which one?","alternatives":[{"capability":"a","name":"A"}]})"), "q");
  EXPECT_EQ(std::get<AskNotice>(ambiguous).message, "Which one?");
  EXPECT_EQ(keys(std::get<AskNotice>(ambiguous).closest), (std::vector<std::string>{"a"}));
  const AskOutcome other =
      outcome_of_ask_result(parse(R"({"outcome":"OUT_OF_SCOPE","message":"no"})"), "three phase power");
  // For this outcome the engine's "no" gives way to a fixed hint. The result lists no
  // alternatives, so the closest hits must come from the question passed as the second argument.
  const AskNotice& notice = std::get<AskNotice>(other);
  EXPECT_EQ(notice.message,
            "No model reads this question. Try other words, use a worked example's wording, or search on the left.");
  EXPECT_LE(notice.closest.size(), 6u);
  ASSERT_FALSE(notice.closest.empty());
  EXPECT_EQ(notice.closest[0].key, "energy_three_phase_power");
  EXPECT_EQ(std::get<AskNotice>(ask_question("   ")).message, "Type a question, e.g. one of the worked examples.");
  // A question too long to read says so.
  const AskNotice long_one = std::get<AskNotice>(ask_question(std::string(2001, 'w')));
  EXPECT_EQ(long_one.message, "The question is longer than 2000 characters.");
}

// The ask bar keeps a little more than a question may hold, so a long paste
// is refused as too long rather than read cut short; notices quote it short.
TEST(Ask, LongTextsInTheBarAndTheNotices) {
  const std::string megabyte(1 << 20, 'x');
  const std::string kept = ask_bar_text(megabyte);
  EXPECT_GT(kept.size(), 2000u);
  EXPECT_LE(kept.size(), 2100u);
  std::string letters;
  for (int i = 0; i < 3000; ++i) letters += "δ";  // two bytes each
  // The bar's limit counts characters, not bytes: kept is ASCII, so its size is the number of
  // characters allowed, and that many two-byte letters take twice the bytes.
  EXPECT_EQ(ask_bar_text(letters), letters.substr(0, 2 * kept.size())) << "cut between characters";
  EXPECT_EQ(ask_bar_text("short"), "short");
  EXPECT_EQ(shown_question("  What is the power?  "), "What is the power?");
  EXPECT_EQ(shown_question(std::string(200, 'a')), std::string(200, 'a'));
  // These are 201 characters. A cut after 200 would end in the blank, which is dropped before the
  // ellipsis, leaving 199 letters.
  EXPECT_EQ(shown_question(std::string(199, 'a') + " b"), std::string(199, 'a') + "…");
  EXPECT_EQ(shown_question(letters), letters.substr(0, 400) + "…");
}

// The ask bar's example is a question in running text that this model
// reads as the example's capability and answers; it is no worked question
// in the form style.
TEST(Ask, PlaceholderIsAQuestionThisModelAnswers) {
  const std::string& placeholder = ask_placeholder();
  const std::string prefix = "Ask in words, e.g. ";
  // rfind from position 0 tests for a prefix. It must hold before the prefix is cut off below,
  // since substr throws when the text is shorter than that.
  ASSERT_EQ(placeholder.rfind(prefix, 0), 0u);
  const std::string question = placeholder.substr(prefix.size());
  EXPECT_EQ(question, kAskExample.question);
  EXPECT_EQ(question.find('='), std::string::npos) << "running text, not a form";
  const AskOutcome outcome = ask_question(question);
  ASSERT_TRUE(std::holds_alternative<AskReading>(outcome)) << question;
  const AskReading& reading = std::get<AskReading>(outcome);
  EXPECT_EQ(reading.hit.key, kAskExample.capability);
  EXPECT_TRUE(reading.has_answer) << reading.outcome << ": " << reading.message;
  EXPECT_EQ(reading.outcome, "SOLVED");
}

// The output a question asks for is kept with the reading; its row leads
// the result card, where the form road keeps the answer's order.
TEST(Ask, TheAskedOutputLeadsTheResult) {
  const AskOutcome outcome = ask_question("A 6-pole motor runs at 960 rpm on a 50 Hz supply. What is the slip?");
  ASSERT_TRUE(std::holds_alternative<AskReading>(outcome));
  EXPECT_EQ(std::get<AskReading>(outcome).asked, std::optional<std::string>("slip"));
  std::vector<ResultRow> rows(4);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].symbol = std::string(1, static_cast<char>('a' + i));
  using Order = std::vector<std::size_t>;
  // c has index 2 and moves to the front; the other rows keep their order behind it.
  EXPECT_EQ(result_row_order(rows, std::string("c")), (Order{2, 0, 1, 3}));
  EXPECT_EQ(result_row_order(rows, std::string("a")), (Order{0, 1, 2, 3}));
  // An asked symbol that no row has changes nothing, just like no asked symbol.
  EXPECT_EQ(result_row_order(rows, std::string("z")), (Order{0, 1, 2, 3}));
  EXPECT_EQ(result_row_order(rows, std::nullopt), (Order{0, 1, 2, 3}));
}

// The question's answer leads with the asked output in the unit the
// question asks, as the reader gives it; the card shows it in the asked
// output's place and every other row as computed.
TEST(Ask, TheAnswerLeadsInTheAskedUnit) {
  struct Case {
    const char* name;
    const char* question;
    const char* symbol;
    const char* unit;
    double value;
  };
  // The expected values can be checked by hand. Wind: 0.5 × 1.225 × π × 40² × 12³ is about 5320099
  // W, or 5320.0987 kW. Slip: 120 × 50 / 6 gives 1000 rpm, and (1000 − 960) / 1000 = 0.04. The day
  // length is in minutes although its symbol names hours.
  const Case cases[] = {
      {"kW of an output in W",
       "What is the power in kW of the wind through an 80 m rotor at 12 m/s with air density 1.225 kg/m3?",
       "P_wind", "kW", 5320.0987},
      {"minutes of an output in hours",
       "What is the day length in minutes at latitude 40, longitude 0, utc offset 0, day 172?", "day_length_h",
       "minutes", 890.776},
      {"no unit asked: the output's own", "What is the slip of a 6-pole motor at 960 rpm on a 50 Hz supply?", "slip",
       "", 0.04},
  };
  for (const Case& c : cases) {
    const AskOutcome outcome = ask_question(c.question);
    ASSERT_TRUE(std::holds_alternative<AskReading>(outcome)) << c.name;
    const AskReading& reading = std::get<AskReading>(outcome);
    ASSERT_EQ(reading.outcome, "SOLVED") << c.name << ": " << reading.message;
    // The answer is optional, so its presence is asserted before the lines below dereference it.
    ASSERT_TRUE(reading.answer) << c.name;
    EXPECT_EQ(reading.asked, std::optional<std::string>(c.symbol)) << c.name;
    EXPECT_EQ(reading.answer->symbol, c.symbol) << c.name;
    EXPECT_EQ(reading.answer->unit, c.unit) << c.name;
    // The tolerance is relative, a thousandth of the value: about 5.3 for the wind power and
    // 0.00004 for the slip.
    EXPECT_NEAR(std::stod(reading.answer->exact_text), c.value, 1e-3 * c.value) << c.name;
  }
  std::vector<ResultRow> rows(3);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = {std::string(1, static_cast<char>('a' + i)), "meaning", "1", "1", "W"};
  }
  // The same amount as row b, 1 W written as 0.001 kW. Its meaning is empty, so a meaning on the
  // shown row can only come from the computed one.
  const ResultRow answer{"b", "", "0.001", "0.001", "kW"};
  const std::vector<ResultRow> shown = shown_result_rows(rows, std::string("b"), answer);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].symbol, "b");
  EXPECT_EQ(shown[0].unit, "kW");
  EXPECT_EQ(shown[0].value_text, "0.001");
  EXPECT_EQ(shown[0].meaning, "meaning") << "the computed row's meaning stays";
  EXPECT_EQ(shown[1].unit, "W");
  EXPECT_EQ(shown_result_rows(rows, std::string("b"), std::nullopt)[0].unit, "W");
  EXPECT_EQ(shown_result_rows(rows, std::string("c"), answer)[0].unit, "W") << "an answer of another output";
  // With nothing asked the order is unchanged, so b is still at index 1 and keeps its computed
  // unit.
  EXPECT_EQ(shown_result_rows(rows, std::nullopt, answer)[1].unit, "W") << "no output asked";
}

TEST(Ask, SubmittingKeepsEitherAReadingOrANotice) {
  App app;
  // Claims that the thread started but never runs its body, so no background computation can touch
  // the app during the test.
  app.services.start_thread = [](std::function<void()>) { return true; };
  // An earlier reading is put in place so that the test sees the unread question clear it.
  app.ask_reading = AskReading{};
  app.ask_text = "zzzz qqqq";
  submit_question(app);
  EXPECT_FALSE(app.ask_reading);
  EXPECT_TRUE(app.ask_notice);
  app.ask_text = "   ";
  submit_question(app);
  EXPECT_TRUE(app.ask_notice) << "an empty question changes nothing";
}

}  // namespace
}  // namespace desktop
