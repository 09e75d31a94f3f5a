// Documented questions: which words carry which input, and the matching of
// a question against them, on the reader's fixture model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/documented.h"
#include "reader/input_values.h"
#include "reader/question_text.h"
#include "reader_fixture.h"

namespace qv {
namespace {

std::vector<DocumentedQuestion> documented_questions() {
  std::vector<DocumentedQuestion> out;
  for (const JsonValue& form : reader_fixture_model().forms)
    if (auto q = build_documented_question(form, reader_fixture_model())) out.push_back(std::move(*q));
  return out;
}

const DocumentedQuestion& documented(const std::string& first_word) {
  static const std::vector<DocumentedQuestion> all = documented_questions();
  for (const DocumentedQuestion& q : all)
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
std::string matched(const std::string& first_word, const std::string& text) {
  std::optional<RequestInputs> values = match_documented_question(documented(first_word), span_of(text));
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

TEST(ReaderDocumented, FormsKeptAndLeftOut) {
  const std::vector<DocumentedQuestion> all = documented_questions();
  std::vector<std::string> firsts;
  for (const DocumentedQuestion& q : all) firsts.push_back(q.words[0].raw);
  // Left out: a procedure form whose value has no "si" member, a SOLVED form
  // without key, a form without question text.
  EXPECT_EQ(firsts, (std::vector<std::string>{"Wind", "Rotor", "Area", "Beam", "Rod", "Lines", "Tank", "Solar",
                                              "Battery"}));
  const DocumentedQuestion& invalid = documented("Battery");
  EXPECT_EQ(invalid.outcome, "INVALID_INPUT");
  EXPECT_EQ(invalid.key, "");
  EXPECT_TRUE(invalid.slots.empty());
  EXPECT_EQ(documented("Wind").target, std::optional<std::string>("P"));
}

TEST(ReaderDocumented, SlotReadings) {
  struct Case {
    const char* name;
    std::string first_word;
    std::string question;
    std::string values;
  };
  const std::vector<Case> cases = {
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
  for (const Case& c : cases) EXPECT_EQ(matched(c.first_word, c.question), c.values) << c.name;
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
