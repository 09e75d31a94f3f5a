// Reading a question against one capability, on the reading fixture model:
// the asked output, assignments, stated lists, numbers, choices and the
// checks of the asked quantity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reader/input_values.h"
#include "reader/reading.h"
#include "reader_fixture.h"

namespace qv {
namespace {

const ReaderIndex& fixture_index() {
  static const ReaderIndex index = build_reader_index(reading_fixture_model());
  return index;
}

const ProcedureRecord& record(const std::string& key) { return *find_record(reading_fixture_model().procedures, key); }

Reading read_as(const std::string& key, const std::string& question) {
  return read_with_capability(fixture_index(), reading_fixture_model(), record(key), tokenize(question));
}

// The placed inputs as "symbol=json" texts, in the reading's order.
std::vector<std::string> placed(const Reading& r) {
  std::vector<std::string> out;
  for (const auto& [symbol, value] : r.inputs) out.push_back(symbol + "=" + json_write(json_from_input_value(value)));
  return out;
}

bool has_doubt(const Reading& r, const std::string& doubt) {
  return std::find(r.doubts.begin(), r.doubts.end(), doubt) != r.doubts.end();
}

std::string doubts_of(const Reading& r) {
  std::string out;
  for (const std::string& d : r.doubts) out += "[" + d + "] ";
  return out;
}

// One question read against one capability: the inputs placed (as
// "symbol=json", in declaration order), doubts that must be among the
// reading's, and the unread count.
struct PlacingCase {
  const char* key;
  const char* question;
  std::vector<std::string> inputs;
  std::vector<std::string> doubts;
  std::size_t unread;
};

void expect_placing(const std::vector<PlacingCase>& cases) {
  for (const PlacingCase& c : cases) {
    const Reading r = read_as(c.key, c.question);
    EXPECT_EQ(placed(r), c.inputs) << c.question << ": " << doubts_of(r);
    for (const std::string& d : c.doubts) EXPECT_TRUE(has_doubt(r, d)) << c.question << ": " << doubts_of(r);
    EXPECT_EQ(r.unread, c.unread) << c.question << ": " << doubts_of(r);
  }
}

// ---------------------------------------------------------------------------
// The asked output

TEST(ReaderAskedOutput, TermsNamesAndClause) {
  struct Case {
    const char* key;
    const char* question;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases{
      // P (real power) and Q (reactive power) are both named by "power".
      {"fx_three_phase", "What is the power of the load?", std::nullopt},
      {"fx_three_phase", "What is the reactive power of the load?", "Q"},
      {"fx_three_phase", "Find the apparent power", "S"},
      // The whole lower-cased symbol names an output.
      {"fx_machine", "find n_s", "n_s"},
      // "speed" is the head word of the name; the primary output answers.
      {"fx_wind", "What is the speed of the rotor?", std::nullopt},
      {"fx_machine", "What is the speed of the motor?", "n_s"},
      // Only collection words: the clause path, where "rotor" singles out P_out.
      {"fx_wind", "what are the values for the rotor", "P_out"},
      // Two one-character terms and no output word in the clause.
      {"fx_three_phase", "what is x and y", std::nullopt},
      // One quantity in two units is one asked output, the primary; two
      // quantities that tie are none.
      {"fx_rotor", "What is the rotor speed at 40 m?", "n_rpm"},
      {"fx_rotor", "What is the thrust at 40 m?", std::nullopt},
      // A question that only names the capability asks for the primary output.
      {"fx_rotor", "Rotor drive: D = 40 m", "n_rpm"},
      // A verb after the asked phrase does not end the question clause.
      {"fx_rotor", "What power does the rotor give at 40 m?", "P_shaft"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(find_asked_output(record(c.key), tokenize(c.question)), c.expected) << c.question;
}

// ---------------------------------------------------------------------------
// Assignments

TEST(ReaderReading, Assignments) {
  expect_placing({
      {"fx_wind", "Rotor power: v = 8 m/s", {"v=\"8 m/s\""}, {}, 0},
      {"fx_wind", "Rotor power: v = 8", {}, {"v is written without its unit"}, 1},
      {"fx_wind", "Rotor power: v = 8 m/s, a = 25 %", {"v=\"8 m/s\"", "a=0.25"}, {}, 0},
      {"fx_wind", "Rotor power: v = 8 m/s, a = 25", {"v=\"8 m/s\"", "a=25.0"}, {}, 0},
      // Not zero, but read as zero: left as written for the solve driver to refuse.
      {"fx_wind", "Rotor power: v = 8 m/s, a = 1e-999", {"v=\"8 m/s\"", "a=\"1e-999\""}, {}, 0},
      {"fx_wind",
       "Rotor power: v = 8 m/s, a = 0.3 m",
       {"v=\"8 m/s\""},
       {"a is a plain number, but a unit is written after it"},
       1},
      {"fx_wind",
       "Rotor power: v = 8 m/s, P = 3 kW and P = 4 kW",
       {"v=\"8 m/s\"", "P=\"4 kW\""},
       {"P is given twice, as 3 kW and as 4 kW"},
       0},
      {"fx_wind", "Rotor power: v = 8 m/s, mode = pitch.", {"v=\"8 m/s\"", "mode=\"pitch\""}, {}, 0},
      // A choice's own word in running text is that choice, though the
      // lexicon reads it as another word elsewhere (a roof's pitch, its tilt).
      {"fx_wind", "Rotor power at v = 8 m/s under pitch control.", {"v=\"8 m/s\"", "mode=\"pitch\""}, {}, 0},
      // Not read as an assignment; the choice step then finds both choices.
      {"fx_wind",
       "Rotor power: v = 8 m/s, mode = pitch stall",
       {"v=\"8 m/s\""},
       {"the value of mode is written as more than one word", "several values are written for mode"},
       0},
      // A symbol of another capability: its value is taken and counted unread.
      {"fx_wind", "Rotor power: v = 8 m/s, loads = 12 W", {"v=\"8 m/s\""}, {}, 1},
      // Names compare in lower case.
      {"fx_wind", "Rotor power: v = 8 m/s, x1 = 0.1", {"v=\"8 m/s\"", "X1=0.1"}, {}, 0},
      {"fx_three_phase", "Three-phase power: PF = 0.9, I = 20 A, V = 400 V",
       {"I=\"20 A\"", "V=\"400 V\"", "pf=0.9"}, {}, 0},
  });
}

TEST(ReaderReading, ShortQuestionsReadNoAssignments) {
  const Reading r = read_as("fx_bare", "x=3");
  // "x", "=", "3": two tokens or fewer would skip; three are read.
  EXPECT_EQ(placed(r), std::vector<std::string>{"x=3.0"});
  const Reading two = read_as("fx_bare", "x=");
  EXPECT_TRUE(two.inputs.empty());
}

// ---------------------------------------------------------------------------
// Stated lists

TEST(ReaderReading, StatedLists) {
  const std::string kListInKw = "the values in 'kW' do not fit loads, which takes another unit";
  const std::string kPairsWithoutUnits =
      "points written as pairs are read with the units of their two values said, as in '(3, 0), (6, 200) in "
      "(m/s, kW)'; or give them as two lists";
  expect_placing({
      // A unit after a list holds for each of its values: the loads are
      // given in no unit, so a list in kW is named and not read (as W it
      // would be a thousand times too small).
      {"fx_profile", "What energy is delivered with hourly loads of 2, 3 and 5 kW?", {}, {kListInKw}, 0},
      {"fx_profile", "What energy is delivered with hourly loads of 2, 3, and 5 kW?", {}, {kListInKw}, 0},
      {"fx_profile", "What energy is delivered with hourly loads of 2, 3 and 5?", {"loads=[2,3,5]"}, {}, 0},
      // The run stops before a number followed by a comma: two numbers are no list.
      {"fx_profile", "What energy is delivered with hourly loads of 1, 2 and 3, 4?", {}, {}, 4},
      {"fx_profile", "What energy is delivered with hourly loads [2, 3, 5] kW?", {}, {kListInKw}, 0},
      {"fx_profile",
       "What energy is delivered with hourly loads [2, 3] and coupling matrix [[1, 0], [0, 1]]?",
       {"loads=[2,3]", "M=[[1,0],[0,1]]"},
       {},
       0},
      {"fx_profile", "What energy is delivered with hourly loads [a, b]?", {}, {"a list holds something other than numbers"}, 0},
      {"fx_three_phase", "What is the power with [1, 2]?", {}, {}, 1},
      {"fx_three_phase",
       "What is the power with (1, 2) and (3, 4)?",
       {},
       {kPairsWithoutUnits},
       2},
  });
  const Reading pairs = read_as("fx_three_phase", "What is the power with (1, 2) and (3, 4)?");
  EXPECT_EQ(std::count(pairs.doubts.begin(), pairs.doubts.end(), kPairsWithoutUnits), 2);
}

// ---------------------------------------------------------------------------
// Numbers and choices

TEST(ReaderReading, NumbersAndChoices) {
  expect_placing({
      // Placed by kind, whatever the order.
      {"fx_three_phase",
       "What is the real power of a load at a voltage of 400 V drawing a current of 20 A with a power factor of 0.85?",
       {"I=\"20 A\"", "V=\"400 V\"", "pf=0.85"},
       {},
       0},
      {"fx_three_phase",
       "What is the real power at a line voltage of 400 V, a line current of 20 A, power factor 0.85 and drive efficiency of 95 %?",
       {"I=\"20 A\"", "V=\"400 V\"", "pf=0.85", "eff=0.95"},
       {},
       0},
      {"fx_three_phase",
       "What is the real power at a line voltage of 400 V, a line current of 20 A, power factor 0.85 in star or delta?",
       {"I=\"20 A\"", "V=\"400 V\"", "pf=0.85"},
       {"several values are written for conn"},
       0},
      {"fx_three_phase",
       "What is the real power at a line voltage of 400 V, a line current of 20 A, power factor 0.85 in delta?",
       {"I=\"20 A\"", "V=\"400 V\"", "pf=0.85", "conn=\"delta\""},
       {},
       0},
      {"fx_machine", "What is the synchronous speed of a machine with 4 poles at a supply frequency of 50 Hz?",
       {"p=4", "f=\"50 Hz\""}, {}, 0},
      {"fx_three_phase",
       "What is the real power of a load at a voltage of 400 V drawing a current of 20 A with a power factor of 1e-999?",
       {"I=\"20 A\"", "V=\"400 V\"", "pf=\"1e-999\""},
       {},
       0},
      {"fx_machine", "What is the synchronous speed with 4.5 poles at a supply frequency of 50 Hz?", {"f=\"50 Hz\""}, {}, 1},
      {"fx_machine", "What is the synchronous speed with 40 % poles at a supply frequency of 50 Hz?", {"f=\"50 Hz\""}, {}, 1},
      // "percentage" is no request for percent: 0.3 % is 0.003.
      {"fx_machine",
       "What is the synchronous speed with 4 poles, a supply frequency of 50 Hz and a no-load current of 0.3 %?",
       {"p=4", "f=\"50 Hz\"", "i0=0.003"},
       {},
       0},
      // A meaning in percent keeps the number.
      {"fx_machine",
       "What is the synchronous speed with 4 poles, a supply frequency of 50 Hz and a slip of 3 %?",
       {"p=4", "f=\"50 Hz\"", "k=3.0"},
       {},
       0},
      // The exponent of a unit is no number.
      {"fx_bare", "What is the square of the value 10 m^2?", {}, {}, 1},
      // The lone number goes to the one bare value, unless its words name a result.
      {"fx_bare", "Find y for 7", {"x=7.0"}, {}, 0},
      {"fx_bare", "Find the square of 7", {}, {}, 1},
  });
}

// Numbers as engineers write them: a unit that fits one input is enough, a
// count joined to a word goes to the input that counts it, and a number is
// never placed where its own words, its unit or its form say it is
// something else.
TEST(ReaderReading, NumbersInRunningText) {
  expect_placing({
      {"fx_rotor", "What is the rotor speed at 40 m?", {"D=\"40 m\""}, {}, 0},
      // Two values of one kind and no words to tell them apart.
      {"fx_rotor", "What is the rotor speed at 40 m and 50 m?", {}, {}, 2},
      // A hyphenated word before another word of the name describes it: a
      // "medium-length rotor" names a rotor, not a length.
      {"fx_rotor", "What is the rotor speed of a 40 m medium-length rotor?", {"D=\"40 m\""}, {}, 0},
      // A radius is no diameter: it is read as half of one.
      {"fx_rotor", "What is the rotor speed for a rotor of 20 m radius?", {"D=\"40 m\""}, {}, 0},
      {"fx_rotor", "What is the rotor speed for a rotor radius of 20 m?", {"D=\"40 m\""}, {}, 0},
      // Watts name a real power, not the reactive load.
      {"fx_rotor", "What is the rotor speed at 40 m with a reactive load of 5 kW?", {"D=\"40 m\""}, {}, 1},
      {"fx_rotor",
       "What is the rotor speed at 40 m with a reactive load of 5 kvar?",
       {"D=\"40 m\"", "Q=\"5 kvar\""},
       {},
       0},
      // A pure number given in degrees takes an angle in degrees, and no length.
      {"fx_rotor", "What is the rotor speed at 40 m with a blade tilt of 5\u00B0?", {"D=\"40 m\"", "tilt=5.0"}, {}, 0},
      // A length said of the blade is no diameter; the other length is.
      {"fx_rotor", "What is the rotor speed at 40 m with a blade tilt of 5 m?", {"D=\"40 m\""}, {}, 1},
      {"fx_rotor", "Rotor drive: D = 40 m, tilt = 1 rad", {"D=\"40 m\"", "tilt=57.29577951308232"}, {}, 0},
      // A count joined to a word: the input that counts it, or no value.
      {"fx_rotor", "What is the rotor speed of a 3-blade rotor at 40 m?", {"D=\"40 m\"", "N=3"}, {}, 0},
      {"fx_rotor", "What is the rotor speed of a 3-phase rotor at 40 m?", {"D=\"40 m\""}, {}, 0},
      // A number glued to letters is no value, in an assignment as in words.
      {"fx_rotor",
       "Rotor drive: D = 40 m, tilt = 0x10",
       {"D=\"40 m\""},
       {"'0x10' is not a number"},
       0},
      {"fx_rotor", "What is the rotor speed at 40 m with 1e blades?", {"D=\"40 m\""},
       {"'1e' is not a number"}, 0},
  });
  // Named by its capability, read for the primary output without a doubt.
  const Reading named = read_as("fx_rotor", "Rotor drive: D = 40 m");
  EXPECT_TRUE(named.complete()) << doubts_of(named);
}

// Values that the words near each tell apart, and those they do not: the
// words of a list of values of different kinds are each one's; a number's
// words that name an input wholly, where they name another only in part,
// place it; the last of several numbers goes to the last input its words
// name once the others have theirs.
TEST(ReaderReading, NumbersToldApartByTheirWords) {
  expect_placing({
      {"fx_tests",
       "An open-circuit test gives 230 V and 2 A; a short-circuit test gives 50 V and 20 A. What is the "
       "equivalent impedance?",
       {"Voc=\"230 V\"", "Ioc=\"2 A\"", "Vsc=\"50 V\"", "Isc=\"20 A\""},
       {},
       0},
      {"fx_tests",
       "What is the equivalent impedance with an open-circuit test voltage of 230 V and a short-circuit test "
       "voltage of 50 V at 2 A and 20 A?",
       {"Voc=\"230 V\"", "Vsc=\"50 V\""},
       {},
       2},
      // Values of one kind listed together share no words.
      {"fx_tests", "What is the equivalent impedance from tests at 230 V and 50 V with 2 A and 20 A?", {}, {}, 4},
      {"fx_limits",
       "What is the critical clearing angle with a pre-fault transfer limit of 2, a transfer limit during the fault "
       "of 0 and a post-fault transfer limit of 1.5?",
       {"pre=2.0", "during=0.0", "post=1.5"},
       {},
       0},
      // Two limits whose words fit two inputs alike stay unplaced.
      {"fx_limits",
       "What is the critical clearing angle with a transfer limit of 2, a transfer limit of 0 and a post-fault "
       "transfer limit of 1.5?",
       {"post=1.5"},
       {},
       2},
  });
}

TEST(ReaderReading, IntegerInputGetsAnInteger) {
  const Reading r = read_as("fx_machine", "What is the synchronous speed with 4 poles at 50 Hz?");
  ASSERT_FALSE(r.inputs.empty());
  EXPECT_EQ(r.inputs[0].first, "p");
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(r.inputs[0].second));
}

// ---------------------------------------------------------------------------
// The record, assembly and checks of the asked quantity

TEST(ReaderReading, AssemblyAndChecks) {
  const Reading empty = read_as("fx_three_phase", "");
  EXPECT_TRUE(empty.inputs.empty());
  EXPECT_EQ(empty.needs, (std::vector<std::string>{"I", "V", "pf"}));
  EXPECT_TRUE(has_doubt(empty, "the question does not say which of its results to give (the real power, the "
                               "reactive power or the apparent power)"))
      << doubts_of(empty);
  EXPECT_TRUE(has_doubt(empty, "the question does not say what to compute"));
  EXPECT_FALSE(empty.target);
  EXPECT_EQ(empty.word_score, 0.0f);
  EXPECT_FALSE(empty.complete());

  const Reading given = read_as("fx_three_phase", "Given 3 A and 2 ohm.");
  EXPECT_TRUE(has_doubt(given, "the question does not say what to compute")) << doubts_of(given);

  const Reading symbol = read_as("fx_three_phase", "What is P?");
  EXPECT_EQ(symbol.target, "P");
  EXPECT_TRUE(has_doubt(symbol, "the question names what it asks for only by the symbol 'p'")) << doubts_of(symbol);

  // The primary output, with both asked words in its meaning: 2 + 1.5.
  const Reading real = read_as(
      "fx_three_phase",
      "What is the real power of a load at a line voltage of 400 V, a line current of 20 A and a power factor of 0.85?");
  EXPECT_EQ(real.target, "P");
  EXPECT_EQ(real.word_score, 3.5f);
  EXPECT_TRUE(real.complete()) << doubts_of(real);

  // The asked output's qualifier is not said.
  const Reading apparent = read_as("fx_three_phase", "What is the power at 400 V, 20 A and power factor 0.85?");
  EXPECT_FALSE(apparent.target);

  // An optional input's meaning word mentioned without a value.
  const Reading mention = read_as("fx_machine", "What is the synchronous speed with 4 poles at 50 Hz and some slip?");
  EXPECT_TRUE(has_doubt(mention, "'slip' refers to k, which is given no value"))
      << doubts_of(mention);

  // A word of the asked complement that the capability never says.
  const Reading turbine = read_as("fx_wind", "What is the power of the turbine at v = 8 m/s?");
  EXPECT_TRUE(has_doubt(turbine, "it has no result of 'turbine'"))
      << doubts_of(turbine);

  // Operator words and symbols in the asking clause.
  const Reading ratio = read_as("fx_three_phase", "What is the ratio of real power at 400 V, 20 A, power factor 0.85?");
  EXPECT_TRUE(has_doubt(ratio, "it knows nothing of 'ratio'"))
      << doubts_of(ratio);
}

}  // namespace
}  // namespace qv
