// Documented questions: which words carry which input, and the matching of
// a question against them, on the reader's fixture model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/ask.h"
#include "reader/documented.h"
#include "reader/input_values.h"
#include "reader/question_text.h"
#include "reader_fixture.h"

namespace qv {
namespace {

std::vector<DocumentedQuestion> documented_questions(const ModelData& model) {
  std::vector<DocumentedQuestion> out;
  for (const JsonValue& form : model.forms())
    if (auto q = build_documented_question(form, model)) out.push_back(std::move(*q));
  return out;
}

// The first documented question of the fixture that begins with the word;
// those of the reader fixture, or with `forms` those of the documented
// fixture.
const DocumentedQuestion& documented(const std::string& first_word, bool forms = false) {
  static const std::vector<DocumentedQuestion> reader = documented_questions(reader_fixture_model());
  static const std::vector<DocumentedQuestion> documented = documented_questions(documented_fixture_model());
  for (const DocumentedQuestion& q : forms ? documented : reader)
    if (!q.words.empty() && q.words[0].raw == first_word) return q;
  throw std::runtime_error("no documented question begins with " + first_word);
}

std::vector<AskToken> span_of(const std::string& text) {
  std::vector<AskToken> t = tokenize(text);
  auto [start, end] = trim_question(t);
  return std::vector<AskToken>(t.begin() + static_cast<std::ptrdiff_t>(start),
                               t.begin() + static_cast<std::ptrdiff_t>(end));
}

// The values of a match as "sym=value; ...": texts quoted, integers with i,
// floats with f, JSON as written; "none" for no match.
std::string matched(const std::string& first_word, const std::string& text, bool forms = false) {
  std::optional<RequestInputs> values = match_documented_question(documented(first_word, forms), span_of(text));
  if (!values) return "none";
  std::string out;
  for (const auto& [symbol, value] : *values) {
    if (!out.empty()) out += "; ";
    out += symbol + "=";
    if (const auto* s = std::get_if<std::string>(&value)) out += "\"" + *s + "\"";
    else if (const auto* n = std::get_if<std::int64_t>(&value)) out += "i" + std::to_string(*n);
    else if (const auto* x = std::get_if<double>(&value)) out += "f" + json_write(JsonValue::from_f64(*x));
    else out += json_write(std::get<JsonValue>(value));
  }
  return out;
}

// A question asked of the documented question that begins with first_word,
// and the values it reads ("none" when it does not match).
struct SlotCase {
  const char* name;
  std::string first_word;
  std::string question;
  std::string values;
};

TEST(ReaderDocumented, FormsKeptAndLeftOut) {
  const std::vector<DocumentedQuestion> all = documented_questions(reader_fixture_model());
  std::vector<std::string> firsts;
  for (const DocumentedQuestion& q : all) firsts.push_back(q.words[0].raw);
  // Left out: a SOLVED form without key, a form without question text. A
  // procedure form whose value is a text ("Rotor area", "Pack") is kept.
  EXPECT_EQ(firsts, (std::vector<std::string>{"Wind", "Rotor", "Rotor", "Area", "Beam", "Rod", "Lines", "Tank",
                                              "Solar", "Battery", "Pack"}));
  const DocumentedQuestion& invalid = documented("Battery");
  EXPECT_EQ(invalid.outcome, "INVALID_INPUT");
  EXPECT_EQ(invalid.key, "");
  EXPECT_TRUE(invalid.slots.empty());
  EXPECT_EQ(documented("Wind").target, std::optional<std::string>("P"));
}

TEST(ReaderDocumented, SlotReadings) {
  const std::vector<SlotCase> cases = {
      {"si members with units, a difference kind and a plain ratio", "Wind",
       "Wind power: v = 9 m/s, D = 70 m, dT = 6 °C, r = 0.25?",
       R"(v="9 m/s"; D="70 m"; dT="6 °C"; r="0.25")"},
      {"unit word changed", "Wind", "Wind power: v = 9 km/s, D = 70 m, dT = 6 °C, r = 0.25", "none"},
      {"negated number text", "Rotor", "Rotor depth 7 m", R"(D="-7 m")"},
      {"negated negative number", "Rotor", "Rotor depth -7 m", R"(D="7 m")"},
      {"every reading of a form without procedure", "Area",
       "Area: n = 5e0, a = 30 %, x = 3 km, y = 4 m, L = [4, 5], M = [6,7], N = [1, 1], e = (9, 2)",
       R"(n=i5; a=f0.3; x=f3000.0; y="4 m"; L=[4,5]; M="[6,7]"; N="1, 1"; e=i2)"},
      {"whole number refuses a fraction", "Area",
       "Area: n = 4.5, a = 30 %, x = 3 km, y = 4 m, L = [4, 5], M = [6,7], N = [1, 1], e = (9, 2)", "none"},
      {"list element: the other elements must stay", "Area",
       "Area: n = 4, a = 30 %, x = 3 km, y = 4 m, L = [4, 5], M = [6,7], N = [1, 1], e = (8, 2)", "none"},
      {"list nesting must stay", "Area",
       "Area: n = 4, a = 30 %, x = 3 km, y = 4 m, L = [[4]], M = [6,7], N = [1, 1], e = (9, 2)", "none"},
      {"empty checks: every value fixed", "Beam", "Beam: a = 3, b = 5", "a=i3; b=i5"},
      {"empty checks: a changed value does not match", "Beam", "Beam: a = 4, b = 5", "none"},
      {"confirmed slot reads, unconfirmed is fixed", "Rod", "Rod: a = 6, b = 5", "a=i6; b=i5"},
      {"unconfirmed word must stay", "Rod", "Rod: a = 6, b = 6", "none"},
      {"duplicated value: both fixed", "Lines", "Lines: D_ab = 4 m, D_bc = 4 m", R"(D_ab="4 m"; D_bc="4 m")"},
      {"duplicated value cannot change", "Lines", "Lines: D_ab = 5 m, D_bc = 4 m", "none"},
      {"number after ^ is no repetition", "Tank", "Tank: V = 5 m^3", R"(V="5 m^3")"},
      {"unit words compare by case", "Tank", "Tank: V = 5 M^3", "none"},
      {"colon kept", "Solar", "Solar declination:", ""},
      {"colon missing", "Solar", "Solar declination", "none"},
      {"one token more", "Solar", "Solar declination: now", "none"},
      {"case of ordinary words ignored", "Solar", "solar declination:", ""},
      {"capitals make a word significant", "Solar", "SOLAR declination:", "none"},
  };
  for (const SlotCase& c : cases) EXPECT_EQ(matched(c.first_word, c.question), c.values) << c.name;
}

// Forms of a procedure that write their values as texts of a number and a
// unit, or as plain numbers: each value read as the unit reader reads it,
// the slot confirmed by the checks.
TEST(ReaderDocumented, ValuesWrittenAsTextsAndNumbers) {
  const std::vector<SlotCase> cases = {
      {"every value restated", "Hub", "Hub: h = 90 m, v = 7.5 m/s, k = 2, p = 990 hPa, T = -5 degC",
       R"(T="-5 degC"; h="90 m"; k=f2.0; p="990 hPa"; v="7.5 m/s")"},
      {"the documented question itself", "Hub", "Hub: h = 80 m, v = 8 m/s, k = 0.25, p = 1013 hPa, T = 15 degC",
       R"(T="15 degC"; h="80 m"; k=f0.25; p="1013 hPa"; v="8 m/s")"},
      {"another unit of the kind is another question", "Hub",
       "Hub: h = 80 ft, v = 8 m/s, k = 0.25, p = 1013 hPa, T = 15 degC", "none"},
      {"hPa is a unit word that must stay", "Hub", "Hub: h = 80 m, v = 8 m/s, k = 0.25, p = 1013 Pa, T = 15 degC",
       "none"},
      {"negated value", "Well", "Well depth 20 m", R"(h="-20 m")"},
      {"negated negative value", "Well", "Well depth -20 m", R"(h="20 m")"},
      {"percentages, 0% read as one", "Losses", "Losses: a = 1%, b = 5%, c = 7.5%", "a=f0.01; b=f0.05; c=f0.075"},
      {"equal values told apart by the checks", "Losses", "Losses: a = 4%, b = 6%, c = 2%",
       "a=f0.04; b=f0.06; c=f0.02"},
      {"a list of a procedure", "Curve", "Curve: speeds = [4, 6, 10, 12], h = 35 m",
       R"(h="35 m"; speeds="[4, 6, 10, 12]")"},
      // Refusals: no slot, so only the documented values match.
      {"a check that contradicts itself keeps both fixed", "Twins", "Twins: a = 2%, b = 2%", "a=f0.02; b=f0.02"},
      {"fixed values cannot change", "Twins", "Twins: a = 3%, b = 2%", "none"},
      {"a unit of another kind reads no slot", "Rod", "Rod: h = 3 mbar, v = 2 m/s", R"(h="3 mbar"; v="2 m/s")"},
      {"the unit of a fixed value keeps its case", "Rod", "Rod: h = 3 Mbar, v = 2 m/s", "none"},
      {"a slot its check refutes", "Rod", "Rod: h = 3 mbar, v = 5 m/s", "none"},
  };
  for (const SlotCase& c : cases) EXPECT_EQ(matched(c.first_word, c.question, true), c.values) << c.name;

  // Left out: a value that is an object without an "si" member.
  for (const DocumentedQuestion& q : documented_questions(documented_fixture_model()))
    EXPECT_NE(q.words[0].raw, "Mast");
}

// Values written over several words: an edge list, a matrix in rows and a
// clock time h:mm. The question must state every number of the value, with
// the same separators between them; the documented text then takes its
// numbers as written.
TEST(ReaderDocumented, ValuesWrittenOverSeveralWords) {
  const std::vector<SlotCase> cases = {
      {"edges restated, a bus inside them told apart by the checks", "Grid",
       "Grid: lines = 1-4 0.5; 4-3 0.25, bus = 3", R"(bus=f3.0; lines="1-4 0.5, 4-3 0.25")"},
      {"the documented question itself", "Grid", "Grid: lines = 1-2 0.1; 2-3 0.2, bus = 2",
       R"(bus=f2.0; lines="1-2 0.1, 2-3 0.2")"},
      {"a negative number as written", "Grid", "Grid: lines = 1-2 -0.1; 2-3 0.2, bus = 2",
       R"(bus=f2.0; lines="1-2 -0.1, 2-3 0.2")"},
      {"white space around a sign", "Grid", "Grid: lines = 1 - 2 0.1; 2-3 0.2, bus = 2",
       R"(bus=f2.0; lines="1-2 0.1, 2-3 0.2")"},
      {"a number missing", "Grid", "Grid: lines = 1-2 0.1; 2-3, bus = 2", "none"},
      {"a word in place of a number", "Grid", "Grid: lines = 1-2 x; 2-3 0.2, bus = 2", "none"},
      {"a word added", "Grid", "Grid: lines = 1-2 0.1 ohm; 2-3 0.2, bus = 2", "none"},
      {"another separator", "Grid", "Grid: lines = 1-2 0.1, 2-3 0.2, bus = 2", "none"},
      {"numbers glued together", "Grid", "Grid: lines = 1-2 0.1; 2-3.0.2, bus = 2", "none"},
      {"a sign that would join the dash", "Grid", "Grid: lines = 1- -2 0.1; 2-3 0.2, bus = 2", "none"},
      {"rows restated, numbers as written", "Dispatch", "Dispatch: costs = [11 2.50 0.015]; [21 3.5 -0.025], bus = 4",
       R"(bus=f4.0; costs="11 2.50 0.015; 21 3.5 -0.025")"},
      {"a row short of a number", "Dispatch", "Dispatch: costs = [11 2.5]; [21 3.5 0.025], bus = 4", "none"},
      {"commas in a row", "Dispatch", "Dispatch: costs = [11, 2.5, 0.015]; [21 3.5 0.025], bus = 4", "none"},
      {"rows apart with a comma", "Dispatch", "Dispatch: costs = [11 2.5 0.015], [21 3.5 0.025], bus = 4", "none"},
      {"a clock time, not its hours alone", "Clock", "Clock: t = 9:45", "t=f9.75"},
      {"the documented clock time", "Clock", "Clock: t = 13:00", "t=f13.0"},
      {"minutes past the hour", "Clock", "Clock: t = 13:75", "none"},
      {"one digit of minutes", "Clock", "Clock: t = 13:5", "none"},
      {"white space in the clock time", "Clock", "Clock: t = 13 : 00", "none"},
      {"hours with a fraction", "Clock", "Clock: t = 13.5:00", "none"},
      // Separators the value does not write alike: no slot, the text fixed.
      {"a value whose separators differ is fixed", "Mesh", "Mesh: lines = 1-2 0.1 2-3 0.2",
       R"(lines="1-2 0.1, 2-3 0.2")"},
      {"and cannot change", "Mesh", "Mesh: lines = 1-2 0.1 2-3 0.3", "none"},
  };
  for (const SlotCase& c : cases) EXPECT_EQ(matched(c.first_word, c.question, true), c.values) << c.name;
}

// The road of a restated question: answered from its documented question
// ("form"), the values going to the solve driver as read, which refuses a
// number that is not zero but reads as zero as it refuses one that reads as
// infinite. A documented question that no capability answers gives way to
// the capability's own documented question (whose answer refuses the value
// with the procedure's reason).
TEST(ReaderDocumented, AnsweredFromTheForm) {
  const NativeModel model{documented_fixture_model(), nullptr};
  auto ask = [&](const std::string& question) {
    const AskResult a = answer_question(model, question);
    const JsonValue* answer = a.find("answer");
    return json_string_field(a, "reading") + " " + json_string_field(a, "capability") + " " +
           json_write(*a.find("inputs")) + " " + (answer ? json_string_field(*answer, "message") : "");
  };
  struct Case {
    std::string question;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"Well depth 20 m", R"(form fixture_hub {"h":"-20 m"} )" + std::string(kDefectMessage)},
      {"Well depth 99 m", R"(form fixture_hub {"h":"-99 m"} )" + std::string(kDefectMessage)},
      {"Well depth 1e-999 m",
       R"(form fixture_hub {"h":"-1e-999 m"} h='-1e-999 m' is too small a number: it would read as zero.)"},
      {"Well depth 1e999 m", R"(form fixture_hub {"h":"-1e999 m"} h='-1e999 m' is not a finite number.)"},
      {"Losses: a = 1e-999%, b = 2%, c = 0%",
       R"(form fixture_losses {"a":"1e-999","b":0.02,"c":0.0} a='1e-999' is too small a number: it would read as zero.)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ask(c.question), c.answer) << c.question;
}

TEST(ReaderDocumented, UnitMarksAndSignificantWords) {
  const DocumentedQuestion& tank = documented("Tank");
  std::string marks;
  for (std::uint8_t m : tank.unit_marks) marks += m ? '1' : '0';
  EXPECT_EQ(marks, "00000111");  // Tank : V = 3 m ^ 3
  const std::vector<std::pair<std::string, bool>> cases = {
      {"D", true}, {"rho", false}, {"pH", true}, {"the", false}, {"Power", false}, {"V_ab", false}, {"X1", true}, {"dT_max", true}, {"7", false},
  };
  for (const auto& [word, significant] : cases)
    EXPECT_EQ(is_significant_word(tokenize(word)[0]), significant) << word;
}

}  // namespace
}  // namespace qv
