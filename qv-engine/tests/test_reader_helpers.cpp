// The shared reading helpers: noun phrases, the asked words, context words
// and their score, the one-to-one assignment, word sets, and the words read
// from declarations.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/pack.h"
#include "reader/assignment.h"
#include "reader/declaration_words.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"

namespace qv {
namespace {

using Words = std::vector<std::string>;

TEST(ReaderHelpers, NounPhrase) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t start;
    Words head;
    Words complement;
  };
  const std::vector<Case> cases = {
      {"head and complement", "what is the total energy stored in the battery pack", 1, {"energy", "stored"},
       {"battery", "pack"}},
      {"connector as first head word", "the 3 values of x", 0, {"of", "x"}, {}},
      {"start beyond the end", "power", 5, {}, {}},
      {"eight head words at most", "a b c d e f g h i j", 0, {"b", "c", "d", "e", "f", "g", "h", "i"}, {}},
      {"six complement words at most", "power of u v w x y z q", 0, {"power"}, {"u", "v", "w", "x", "y", "z"}},
      {"group ends before a head", "[1, 2] of x", 0, {}, {}},
      {"connector ends the complement", "current in the line given 3 A", 0, {"current"}, {"line"}},
  };
  for (const Case& c : cases) {
    const NounPhrase p = read_noun_phrase(tokenize(c.text), c.start, 100);
    EXPECT_EQ(p.head, c.head) << c.name;
    EXPECT_EQ(p.complement, c.complement) << c.name;
  }
}

TEST(ReaderHelpers, AskedWords) {
  const std::vector<std::pair<std::string, Words>> cases = {
      {"what is the total energy stored in the battery pack", {"energy", "stored"}},
      {"how much current flows in the wire", {"current", "flows"}},
      {"Given 3 A and 2 ohm.", {}},
      {"Power of a 3 kW motor", {"power"}},
      {"A 3 kg body falls 10 m. How fast does it hit the ground?", {"fast"}},
      {"", {}},
      // A contraction asks as its question word does.
      {"At 20 m, what's the air density?", {"air", "density"}},
      {"At 20 m, what\u2019s the air density?", {"air", "density"}},
      // A question word after an article or before "of" is a noun.
      {"Estimate the final state of charge after 2 h.", {"final", "state"}},
      {"Give an estimate of the power at 3 A.", {"estimate"}},
      // "of which" says something of a thing; at a sentence's start it asks.
      {"Loss of a unit at 6%, of which 1% resistive.", {"loss"}},
      {"Of which bus is the voltage lowest?", {"bus"}},
      // A terse ending that names a value states it: the opening words ask.
      {"Plane irradiance: tilt 30, azimuth 180?", {"plane", "irradiance"}},
      {"Line: 3 + j8 ohm, 33 kV; current at 15 MW?", {"current"}},
      // A label that asks, at the start of its line, with its colon; a
      // bracket between the two names the method.
      {"Given: a = 0.2, v = 9 m/s.\nFind: the far wake speed.", {"far", "wake", "speed"}},
      {"Given: 11 kV, 2 MW\nRequired: line current", {"line", "current"}},
      {"Given: GHI 500 W/m2.\nFind (Erbs model): DNI.", {"dni"}},
      // "Which" after a preposition within a sentence says something of a
      // thing; the question asks elsewhere.
      {"Find the loss at the load at which efficiency peaks.", {"loss"}},
      {"Find the speed to which the rotor slows.", {"speed"}},
      // A request asks for the noun a determiner opens after it; a question
      // word after it asks instead.
      {"For the report I need the equation of time on day 41.", {"equation"}},
      {"The client asks for the regulation of the line.", {"regulation"}},
      {"We need a pack of 48 V. What capacity does it have?", {"capacity"}},
      {"I need it by Monday: what is the slip?", {"slip"}},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(asked_words(tokenize(text)), words) << text;
  const std::vector<AskToken> t = tokenize("A 3 kg body falls 10 m. How fast does it hit the ground?");
  EXPECT_EQ(find_question_clause(t), (std::pair<std::size_t, std::size_t>{8, 15}));
  EXPECT_EQ(find_question_clause(tokenize("what is the power")).second, 4u);
  // A verb after "what" in its sentence opens no clause of its own; in the
  // next sentence it does.
  EXPECT_EQ(asked_words(tokenize("What power does the model give?")), Words{"power"});
  EXPECT_EQ(asked_words(tokenize("What is the load? Find the power.")), Words{"power"});
  // "When" before a verb of asking asks; before anything else it states.
  EXPECT_EQ(asked_words(tokenize("When is sunrise at latitude 40?")), Words{"sunrise"});
  EXPECT_TRUE(has_question_word(tokenize("When does the sun set?")));
  EXPECT_FALSE(has_question_word(tokenize("When the load draws 20 A, the power rises.")));
  EXPECT_EQ(asked_words(tokenize("When the load draws 20 A, what is the power?")), Words{"power"});
}

TEST(ReaderHelpers, ContextWords) {
  // Before the value, stopped at the comma: "of" is taken but dropped as a
  // stop word, so the hyphenated word is the third (0.8) and its "to" is
  // dropped; after the unit, three words.
  const std::vector<AskToken> t = tokenize("loads, the line-to-line voltage of 400 V measured phase side and more");
  const std::vector<ContextWord> words = context_words(t, 6, 1);
  std::string described;
  for (const ContextWord& w : words) described += w.word + ":" + std::to_string(w.weight).substr(0, 3) + " ";
  EXPECT_EQ(described, "voltage:1.0 line:0.8 line:0.8 measured:1.5 phase:0.5 side:0.5 ");
  EXPECT_TRUE(context_words(tokenize("x and 5"), 2, 0).empty());
  // After a value, a word that opens another phrase ends its words; before
  // it, the unit of another value does.
  const std::vector<AskToken> opened = tokenize("at 400 V with a power factor");
  EXPECT_TRUE(context_words(opened, 1, 1).empty());
  const std::vector<AskToken> units = tokenize("8 m/s wind at 10 m");
  const std::vector<bool> marks = unit_tokens(units);
  described.clear();
  for (const ContextWord& w : context_words(units, 6, 1, &marks)) described += w.word + " ";
  EXPECT_EQ(described, "wind ");
  // A repeated word counts once, at its largest weight; a weight below 0.5
  // counts as 0.5.
  const std::vector<ContextWord> scored = {{"line", 1.0f}, {"line", 1.0f}, {"voltage", 1.5f}, {"other", 1.0f}};
  EXPECT_EQ(context_score(scored, {"line", "voltage"}, {{"voltage", 0.2f}}), 1.0f + 1.5f * 0.5f);
  EXPECT_EQ(context_score({{"cell", 0.8f}, {"cell", 1.5f}}, {"cell"}, {}), 1.5f);
  EXPECT_EQ(context_score(scored, {}, {}), 0.0f);
}

// A value given in a relative clause of no content of its own takes the
// words before the clause's comma, as its name and its context; a clause
// that names its value, or words that are no relative clause, keep theirs.
TEST(ReaderHelpers, ValueOfARelativeClause) {
  struct Case {
    const char* text;
    const char* name;     // the value's name before it, nearest first
    const char* context;  // its words before it
  };
  const std::vector<Case> cases{
      {"except snow, which should be 8 %", "snow except", "snow except"},
      {"and age, which I'd put at 7 %", "age", "put id age"},
      {"soiling, which I've set to 4 %", "soiling", "set ive soiling"},
      {"availability, which is only 1 %", "availability", "availability"},
      {"the board, which takes 1 MW", "takes", "take"},
      {"the board, which has a load of 1 MW", "load", "load"},
      {"snow which should be 8 %", "", "snow"},
      {"snow, that should be 8 %", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<AskToken> t = tokenize(c.text);
    const auto number = std::find_if(t.begin(), t.end(), [](const AskToken& k) { return k.kind == TokenKind::Number; });
    ASSERT_NE(number, t.end());
    const std::size_t p = static_cast<std::size_t>(number - t.begin());
    std::string name, context;
    for (std::size_t k : name_before(t, p)) name += (name.empty() ? "" : " ") + t[k].text;
    for (const ContextWord& w : context_words(t, p, 1))
      if (t[w.position].kind == TokenKind::Word && w.position < p) context += (context.empty() ? "" : " ") + w.word;
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(context, c.context);
  }
}

// The words read from declarations: the unit a pure number's meaning gives
// it in, the quantity a meaning names whatever its unit, the thing an input
// counts.
TEST(ReaderDeclarationWords, UnitsQuantitiesAndCounts) {
  struct UnitCase {
    const char* meaning;
    double factor;  // 0: no unit
  };
  const std::vector<UnitCase> units{
      {"solar zenith angle in degrees", 0.017453292519943295},
      {"hour angle in degrees, negative before solar noon", 0.017453292519943295},
      {"load increase in MW (negative for a load decrease)", 1e6},
      {"total demand in MW", 1e6},
      // A blank inside a parenthesis or before a glued slash multiplies;
      // a unit that goes on past any other blank is not read in part.
      {"wind heat-loss coefficient in W s/(m^3 K) (default 6.84)", 1},
      {"constant heat-loss coefficient in W/(m^2 K) (default 25)", 1},
      {"wind heat-loss coefficient in kW s m^-3 K^-1", 0},
      // Hours said decimal are hours: a clock time of "13.5 h" is 13.5.
      {"local clock time in decimal hours", 3600},
      {"local clock time in decimal", 0},
      {"cells in series", 0},
      {"efficiency in percent", 0},
  };
  for (const UnitCase& c : units) {
    const std::optional<ParsedUnit> unit = meaning_unit(c.meaning);
    if (c.factor == 0) {
      EXPECT_FALSE(unit) << c.meaning;
    } else {
      ASSERT_TRUE(unit) << c.meaning;
      EXPECT_EQ(unit->factor, c.factor) << c.meaning;
    }
  }
  EXPECT_EQ(quantity_base("synchronous speed in rpm"), "synchronous speed");
  EXPECT_EQ(quantity_base("synchronous speed in rad/s"), "synchronous speed");
  EXPECT_EQ(quantity_base("equation of time (apparent minus mean solar time) in minutes"), "equation of time");
  EXPECT_EQ(quantity_base("total loss as a fraction, 1 - P"), "total loss");
  EXPECT_EQ(quantity_base("efficiency on the higher heating value"), "efficiency on the higher heating value");
  EXPECT_EQ(counted_noun("number of poles (even)"), "pole");
  EXPECT_EQ(counted_noun("subconductors per phase (1 to 4, regular polygon)"), "subconductor");
}

// The quantity a meaning names stops before its remarks and before a
// formula written after its name; forms of one word meet in one stem.
TEST(ReaderDeclarationWords, HeadsBasesAndStems) {
  const std::vector<std::pair<std::string, Words>> heads = {
      {"maximum (pull-out) torque", {"maximum", "torque"}},
      {"absolute air mass AM_relative p/101325 Pa", {"absolute", "air", "mass"}},
      {"electrical power N I V_cell", {"electrical", "power"}},
      {"clearness index GHI/(G_on cos z), clamped to [0, 1]", {"clearness", "index"}},
      {"mean wind speed c Gamma(1 + 1/k)", {"mean", "wind", "speed"}},
      {"neutral (earth) current |3 I_0| (pu)", {"neutral", "current"}},
      {"AC output power", {"ac", "output", "power"}},
      {"power coefficient 4a(1 - a)^2", {"power", "coefficient"}},
  };
  for (const auto& [meaning, head] : heads) EXPECT_EQ(opening_head(meaning), head) << meaning;
  EXPECT_EQ(quantity_base("electrical power N I V_cell"), quantity_base("electrical power in kW"));
  EXPECT_EQ(quantity_base("hydrogen produced in kg/h"), "hydrogen produced");
  EXPECT_EQ(quantity_base("fault current in per unit"), "fault current");
  EXPECT_EQ(quantity_base("fault current in amperes"), "fault current");
  EXPECT_EQ(quantity_base("current per unit length"), "current per unit length");
  EXPECT_NE(quantity_base("internal EMF (line value)"), quantity_base("internal EMF per phase"));
  const std::vector<std::pair<std::string, std::string>> stems = {
      {"connected", "connect"}, {"connection", "connect"}, {"rated", "rat"},     {"rating", "rat"},
      {"compressed", "compress"}, {"compression", "compress"}, {"isentropically", "isentropic"},
      {"isentropic", "isentropic"}, {"used", "used"},  {"run", "run"},  {"losses", "loss"},
      {"consumption", "consum"}, {"consumptions", "consum"}, {"consumed", "consum"}, {"assumption", "assum"},
      {"interruption", "interrupt"}, {"option", "opt"},
  };
  for (const auto& [word, stem] : stems) EXPECT_EQ(word_stem(word), stem) << word;
}

// Numbered things: a word and a number of a meaning count only where the
// declarations number the word more than once, and "its" takes the thing
// of the input before it.
TEST(ReaderDeclarationWords, NumberedThings) {
  ProcedureRecord procedure;
  for (const char* meaning : {"rating of transformer 1 (VA)", "its resistive part (fraction or %)",
                              "rating of transformer 2 (VA)", "net injections of buses 2..n", "voltage of bus 1",
                              "common secondary rated voltage"})
    procedure.inputs.push_back({"x", "number", "", meaning, true, "number", {}, {}, {}, {}, {}});
  procedure.outputs.push_back({std::nullopt, "S1_share", "power", "", "apparent power delivered by transformer 1 in VA"});
  procedure.outputs.push_back({std::nullopt, "ratio", "number", "", "transformer 3"});
  const ProcedureWords words = procedure_words(procedure);
  const std::vector<NumberedThing> inputs{{"transformer", "1"}, {"transformer", "1"}, {"transformer", "2"}, {}, {}, {}};
  for (std::size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(words.inputs[i].thing, inputs[i]) << i;
  EXPECT_EQ(words.outputs[0].thing, (NumberedThing{"transformer", "1"}));
  EXPECT_EQ(words.outputs[1].thing, (NumberedThing{"transformer", "3"}));

  const struct {
    const char* question;
    std::vector<std::size_t> positions;  // of the numbers that are things' numbers
  } mentions[] = {
      {"transformer 1 is rated 630 kVA, transformer 2 400 kVA", {1, 8}},
      {"Transformers 1 and 2", {1}},
      {"transformer 1.5 or transformer 4 at bus 1", {}},
  };
  for (const auto& m : mentions) {
    std::vector<std::size_t> got;
    for (const ThingMention& t : thing_mentions(words, tokenize(m.question))) got.push_back(t.position);
    EXPECT_EQ(got, m.positions) << m.question;
  }
}

TEST(ReaderHelpers, AssignBestPairs) {
  PairAssignment a = assign_best_pairs({{0.9f, 0.8f}}, 1.25f);
  EXPECT_TRUE(a.pairs.empty()) << "0.9 against 0.8 is a close call";
  EXPECT_EQ(a.free_rows, (std::vector<std::size_t>{0}));
  a = assign_best_pairs({{0.9f, 0.5f}}, 1.25f);
  ASSERT_EQ(a.pairs.size(), 1u);
  EXPECT_EQ(a.pairs[0], (std::pair<std::size_t, std::size_t>{0, 0}));
  EXPECT_EQ(a.free_columns, (std::vector<std::size_t>{1}));
  a = assign_best_pairs({{2.0f, 0.0f}, {0.0f, 1.0f}}, 1.5f);
  EXPECT_EQ(a.pairs.size(), 2u);
  a = assign_best_pairs({{0.0f, -1.0f}}, 1.25f);
  EXPECT_TRUE(a.pairs.empty());
  a = assign_best_pairs({}, 1.25f);
  EXPECT_TRUE(a.pairs.empty() && a.free_rows.empty() && a.free_columns.empty());
  a = assign_best_pairs({{}, {}}, 1.25f);
  EXPECT_EQ(a.free_rows, (std::vector<std::size_t>{0, 1}));
  // A runner-up that the filter sets aside does not make the best doubted;
  // one it keeps does.
  const std::vector<std::vector<float>> close_call{{0.9f, 0.8f}, {0.85f, 0.0f}};
  a = assign_best_pairs(close_call, 1.25f,
                        [](std::size_t, std::size_t, std::size_t, std::size_t c2) { return c2 == 1; });
  EXPECT_TRUE(a.pairs.empty()) << "the column's runner-up still counts";
  a = assign_best_pairs(close_call, 1.25f, [](std::size_t, std::size_t, std::size_t, std::size_t) { return true; });
  EXPECT_EQ(a.pairs, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}}));
}

// The one scored assignment keeps the pairs that no other assignment comes
// within the margin of, counted over the values the two place differently.
TEST(ReaderAssignment, DecidesByTheMarginOverWholeAssignments) {
  using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;
  struct Case {
    const char* name;
    std::vector<std::vector<float>> scores;
    Pairs pairs;
    std::vector<std::size_t> contested;
  };
  const std::vector<Case> cases{
      {"each value names its own input", {{3.0f, 1.0f}, {1.0f, 3.0f}}, {{0, 0}, {1, 1}}, {}},
      {"two values that fit two inputs alike", {{1.0f, 1.0f}, {1.0f, 1.0f}}, {}, {0, 1}},
      {"1.0 against 0.8 is a close call", {{1.0f, 0.8f}}, {}, {0}},
      {"1.0 against 0.6 holds by 1.5", {{1.0f, 0.6f}}, {{0, 0}}, {}},
      // The second value takes the second input beyond doubt, so the first,
      // which fits both nearly alike, has only the first left.
      {"the other input is taken by a value that names it", {{1.0f, 0.9f}, {0.0f, 5.0f}}, {{0, 0}, {1, 1}}, {}},
      {"two swaps of nearly one score", {{3.0f, 2.5f}, {2.5f, 3.0f}}, {}, {0, 1}},
      // The second value can go only to the second input: a reading that
      // gives that input to the first leaves the second unplaced, which is
      // no rival, so the first takes the first input though it fits both alike.
      {"a rival that leaves a value unplaced", {{4.0f, 4.0f}, {0.0f, 1.0f}}, {{0, 0}, {1, 1}}, {}},
      {"nothing scores", {{0.0f, -1.0f}}, {}, {}},
      {"more values than inputs", {{2.0f}, {0.5f}}, {{0, 0}}, {}},
  };
  for (const Case& c : cases) {
    const AssignmentDecision d = decide_assignment(c.scores, 1.5f);
    EXPECT_EQ(d.pairs, c.pairs) << c.name;
    EXPECT_EQ(d.contested_rows, c.contested) << c.name;
  }
  EXPECT_TRUE(decide_assignment(std::vector<std::vector<float>>{}, 1.5f).pairs.empty());
}

// A feature table scores by its weights: a value that may not go somewhere
// scores 0 there whatever its words, and a closing phrase outweighs words.
TEST(ReaderAssignment, FeaturesScoreByTheirWeights) {
  PlacementFeatures words;
  words.fits = true;
  words.words = 2.0f;
  PlacementFeatures barred = words;
  barred.fits = false;
  PlacementFeatures closing;
  closing.fits = true;
  closing.closing_phrase = true;
  PlacementFeatures outnamed = words;
  outnamed.outnamed = true;
  EXPECT_EQ(placement_score(barred), 0.0f);
  EXPECT_GT(placement_score(closing), placement_score(words));
  EXPECT_LT(placement_score(outnamed), placement_score(words));
  const AssignmentDecision d = decide_assignment(FeatureTable{{words, closing}, {barred, words}});
  EXPECT_EQ(d.pairs, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}}))
      << "the closing phrase takes input 1; value 1 may not go to input 0";
}

// A value said of two things goes to two inputs of one kind, only where
// its scores single out those two.
TEST(ReaderAssignment, AValueSaidOfTwoTakesTwoInputsOfOneKind) {
  auto feature = [](float words) {
    PlacementFeatures f;
    f.fits = words > 0.0f;
    f.words = words;
    return f;
  };
  using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;
  const std::vector<std::string> two_kinds = {"voltage", "voltage", "power"};
  const struct {
    const char* name;
    FeatureTable table;
    std::vector<std::string> kinds;
    bool taken;
    Pairs pairs;
  } cases[] = {
      {"free, a tie of two", {{feature(1.0f), feature(1.0f), feature(0.0f)}}, two_kinds, true, {{0, 0}, {0, 1}}},
      {"paired, one free twin", {{feature(3.0f), feature(1.0f), feature(0.0f)}}, two_kinds, true, {{0, 0}, {0, 1}}},
      {"free, a third of the kind as close", {{feature(1.0f), feature(1.0f), feature(1.0f)}}, {"v", "v", "v"}, false, {}},
      {"the twin of another kind", {{feature(1.0f), feature(0.0f), feature(1.0f)}}, two_kinds, false, {}},
      {"no inputs left", {{}}, {}, false, {}},
      {"another free row wants the twin",
       {{feature(1.0f), feature(1.0f), feature(0.0f)}, {feature(1.0f), feature(1.0f), feature(0.0f)}},
       two_kinds,
       false,
       {}},
  };
  for (const auto& c : cases) {
    AssignmentDecision d = decide_assignment(c.table);
    const bool paired_before = !d.pairs.empty();
    EXPECT_EQ(pair_with_two(c.table, c.kinds, 0, d), c.taken) << c.name;
    if (c.taken) {
      EXPECT_EQ(d.pairs, c.pairs) << c.name;
      EXPECT_TRUE(std::find(d.free_rows.begin(), d.free_rows.end(), 0u) == d.free_rows.end()) << c.name;
    } else {
      EXPECT_EQ(!d.pairs.empty(), paired_before) << c.name;
    }
  }
}

// Two writings of one value that tie for an input put that value there
// whichever takes it; the one that restates (a rating of the thing) gives
// the input to the other. Two different values, or a tie that moves another
// value as well, stay contested.
TEST(ReaderAssignment, EqualValuesTiedForOneInputPlaceOnce) {
  auto feature = [](float words) {
    PlacementFeatures f;
    f.fits = words > 0.0f;
    f.words = words;
    return f;
  };
  using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;
  using Same = std::vector<std::optional<std::size_t>>;
  const struct {
    const char* name;
    FeatureTable table;
    Same same_value;
    std::vector<bool> restates;
    bool taken;
    Pairs pairs;
  } cases[] = {
      {"one value said twice, a tie", {{feature(1.0f)}, {feature(1.0f)}}, {0, 0}, {false, false}, true, {{0, 0}}},
      {"the rating gives way to the other writing", {{feature(1.0f)}, {feature(1.0f)}}, {0, 0}, {true, false}, true,
       {{1, 0}}},
      {"the other writing restates, the rating stays", {{feature(1.0f)}, {feature(1.0f)}}, {0, 0}, {false, true}, true,
       {{0, 0}}},
      {"two different values", {{feature(1.0f)}, {feature(1.0f)}}, {std::nullopt, std::nullopt}, {false, false}, false,
       {}},
      {"equal values, a third row moves too",
       {{feature(1.0f), feature(0.0f)}, {feature(1.0f), feature(1.2f)}, {feature(0.0f), feature(1.0f)}},
       {0, 0, std::nullopt},
       {false, false, false},
       false,
       {}},
  };
  for (const auto& c : cases) {
    AssignmentDecision d = decide_assignment(c.table);
    const Pairs before = d.pairs;
    EXPECT_FALSE(d.contested_rows.empty()) << c.name << ": the margin decides no tie";
    EXPECT_EQ(pair_equal_rivals(c.table, c.same_value, c.restates, d), c.taken) << c.name;
    EXPECT_EQ(d.pairs, c.taken ? c.pairs : before) << c.name;
    if (c.taken) {
      EXPECT_TRUE(d.contested_rows.empty()) << c.name;
      EXPECT_TRUE(d.free_columns.empty()) << c.name;
      EXPECT_EQ(d.free_rows.size(), c.table.size() - d.pairs.size()) << c.name;
    }
  }
}

TEST(ReaderHelpers, NameWordsAndSets) {
  EXPECT_EQ(name_words("V_cell"), (Words{"v", "cell"}));
  EXPECT_EQ(name_words("line-to-line"), (Words{"line", "to", "line"}));
  EXPECT_EQ(name_words("P_max's"), (Words{"p", "maxs"}));
  const WordSet a = {"how", "power", "line"}, b = {"line"};
  EXPECT_EQ(count_shared_words(a, b), 1u);
  EXPECT_EQ(count_shared_words(a, {}), 0u);
  EXPECT_EQ(words_not_in(a, b), (Words{"power"}));
}

}  // namespace
}  // namespace qv
