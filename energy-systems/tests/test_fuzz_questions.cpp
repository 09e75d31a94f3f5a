// Mutated questions through the question reader's public entry on the
// built-in model: the documented questions edited as a user or an adversary
// would (numbers glued to letters or signs, numbers at and beyond the
// double range, digits of other scripts, units swapped, words repeated past
// the length limits, stray and invalid bytes) and random texts of
// question-like pieces. Each ask result must be a document that reads back,
// with a documented outcome and a message, never the defect answer; a SOLVED
// reading may hold no number the question does not state. The fuzz driver
// (fuzz_driver.h) sets the count, seed and threads; tools/fuzz-long runs the
// long version.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "fuzz_driver.h"
#include "model/answer.h"
#include "model/pack.h"
#include "reader/ask.h"

namespace energy {
namespace {

using Random = qv::testing::FuzzRandom;
using qv::JsonValue;
using qv::testing::below;
using qv::testing::one_in;

const std::vector<std::string>& documented_questions() {
  static const std::vector<std::string> questions = [] {
    std::vector<std::string> out;
    for (const JsonValue& form : native_model().data.forms())
      if (std::string q = qv::json_string_field(form, "q"); !q.empty()) out.push_back(std::move(q));
    return out;
  }();
  return questions;
}

// Pieces a question may hold or an adversary may add: malformed and edge
// numbers, units, words of the reader's vocabulary and bytes it must survive.
const char* const kPieces[] = {
    "0x10", "1e", "51.5e", "13:nan", "1e-999", "1e999", "1e308", "-0", "nan", "inf", "-inf", "NaN", "1,000",
    "1.2.3", "--5", "+-3", "\xE2\x88\x92" "5", "\xC2\xBD", "\xEF\xBC\x91\xEF\xBC\x92", "\xD9\xA1\xD9\xA2",
    "\xC2\xB2", "12345678901234567890123", "0.000000000000000000001", "5%", "50 %", "%", "=", ":", ";", ",",
    " and ", " or ", "(", ")", "[", "]", "[1, 2, 3]", "[[1, 2], [3, 4]]", "1-2 0.1", "m/s", "kV", "MW", "ohm",
    "\xC2\xB0" "C", "degC", "K", "hPa", "kg/m^3", "A", "V", "Hz", "kWh", "star", "delta", "leading", "what is",
    "the", "of", "find", "how much", "given", "not", "without", "?", ".", "\t", "\n", "\xC2\xA0", "\xE2\x80\x8B",
    "\xE2\x80\xAE", "\xFF", "\xC3", "\xED\xA0\x80", "'", "\"", "\\", "{", "}", "\xF0\x9F\x94\x8B", "x", "e"};

std::string random_question(Random& random) {
  std::string question;
  for (std::size_t i = 0, n = below(random, 40); i < n; ++i) {
    question += kPieces[below(random, std::size(kPieces))];
    if (!one_in(random, 3)) question += ' ';
  }
  return question;
}

// One edit of a question: a span deleted, a piece inserted (often next to
// a number), a byte changed, a part repeated, or the whole made long.
void edit_question(Random& random, std::string& q) {
  const std::size_t at = below(random, q.size() + 1);
  switch (below(random, 7)) {
    case 0: q.erase(at, 1 + below(random, 6)); break;
    case 1: q.insert(at, kPieces[below(random, std::size(kPieces))]); break;
    case 2: {
      // Glued to the first digit from `at` on, before or after it.
      const std::size_t digit = q.find_first_of("0123456789", at);
      if (digit != std::string::npos) q.insert(digit + below(random, 2), kPieces[below(random, std::size(kPieces))]);
      break;
    }
    case 3:
      if (at < q.size()) q[at] = static_cast<char>(random() & 0xFF);
      break;
    case 4: q.insert(at, q.substr(0, below(random, q.size() + 1))); break;
    case 5: {
      // Past the reader's length limits (2000 characters, 400 words) or
      // just under them.
      const std::size_t words = one_in(random, 2) ? 395 + below(random, 10) : 1 + below(random, 3000);
      std::string long_part;
      for (std::size_t i = 0; i < words; ++i) long_part += one_in(random, 2) ? "a " : "12 ";
      q.insert(at, long_part);
      break;
    }
    default: q = kPieces[below(random, std::size(kPieces))] + q; break;
  }
}

std::string mutated_question(Random& random) {
  if (one_in(random, 4)) return random_question(random);
  std::string q = documented_questions()[below(random, documented_questions().size())];
  for (std::size_t e = 0, n = below(random, 5); e < n; ++e) edit_question(random, q);
  return q;
}

bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The magnitudes of the numbers the text states, and the hours of a clock
// time ("14:30" states 14.5). A number
// is a run of digits with an optional fraction and exponent that no letter,
// digit or point precedes; a unit may follow it ("10m/s"), but not what
// makes it another token: a radix prefix ("0x10"), a dangling exponent
// ("1e", "51.5e") or a colon glued to a word ("13:nan").
std::vector<double> stated_magnitudes(const std::string& text) {
  std::vector<double> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const bool starts = ascii_digit(text[i]) || (text[i] == '.' && i + 1 < text.size() && ascii_digit(text[i + 1]));
    const bool glued = i > 0 && (ascii_digit(text[i - 1]) || ascii_letter(text[i - 1]) || text[i - 1] == '.');
    if (!starts || glued) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && ascii_digit(text[j])) ++j;
    if (j < text.size() && text[j] == '.') {
      ++j;
      while (j < text.size() && ascii_digit(text[j])) ++j;
    }
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
      std::size_t k = j + 1;
      if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
      if (k < text.size() && ascii_digit(text[k])) {
        while (k < text.size() && ascii_digit(text[k])) ++k;
        j = k;
      }
    }
    const std::string token = text.substr(i, j - i);
    const char next = j < text.size() ? text[j] : ' ';
    const char after = j + 1 < text.size() ? text[j + 1] : ' ';
    const bool another_token = (token == "0" && std::string_view("xXoObB").find(next) != std::string_view::npos) ||
                               next == 'e' || next == 'E' || (next == ':' && ascii_letter(after));
    if (!another_token) {
      const double x = std::strtod(token.c_str(), nullptr);
      out.push_back(std::fabs(x));
      // A clock time h:mm also states the hours h + mm / 60.
      if (next == ':' && ascii_digit(after) && j + 2 < text.size() && ascii_digit(text[j + 2]) &&
          (j + 3 >= text.size() || !ascii_digit(text[j + 3])))
        out.push_back(std::fabs(x) + std::strtod(text.substr(j + 1, 2).c_str(), nullptr) / 60);
    }
    i = j;
  }
  return out;
}

bool near(double a, double b) { return a == b || std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

// Whether a value read is a stated magnitude in a unit of its own: the same
// number, or one converted by a unit prefix (a power of 1000, or of 100 as
// centi, hecto and percent), by hours or minutes, from degrees to radians or
// from degrees Celsius. A value from nowhere, or a number cut short, is none
// of these.
bool stated(double value, const std::vector<double>& magnitudes) {
  static const std::vector<double> factors = [] {
    std::vector<double> out;
    for (double unit : {1.0, 100.0, 0.01, 60.0, 1.0 / 60, 3600.0, 1.0 / 3600, 3.141592653589793 / 180, 180 / 3.141592653589793})
      for (double prefix = 1e-15; prefix < 1e16; prefix *= 1000) out.push_back(unit * prefix);
    return out;
  }();
  const double v = std::fabs(value);
  for (double m : magnitudes) {
    if (near(v, m + 273.15) || near(v, std::fabs(m - 273.15))) return true;
    for (double f : factors)
      if (near(v, m * f)) return true;
  }
  return false;
}

// The numbers of a text of numbers and signs ("1-2 0.1, 1-3 0.2", "[0.5,
// -1.2]"), without their signs.
std::vector<double> unsigned_numbers(const std::string& t) {
  std::vector<double> out;
  for (std::size_t i = 0; i < t.size();) {
    if (!ascii_digit(t[i]) && !(t[i] == '.' && i + 1 < t.size() && ascii_digit(t[i + 1]))) {
      ++i;
      continue;
    }
    char* end = nullptr;
    out.push_back(std::strtod(t.c_str() + i, &end));
    i = static_cast<std::size_t>(end - t.c_str());
  }
  return out;
}

// The first number of a reading's input that no number of the question
// states, as text; empty when there is none. Texts are read as "number
// unit", a text without letters (an edge list, a matrix, a list) number by
// number; vectors element by element; choices and other texts are words.
std::string unstated_input(const JsonValue& inputs, const std::vector<double>& magnitudes) {
  for (const qv::JsonMember& m : inputs.members()) {
    std::vector<const JsonValue*> values{&m.value};
    if (m.value.is_array())
      for (const JsonValue& item : m.value.items()) values.push_back(&item);
    for (const JsonValue* v : values) {
      std::optional<double> number;
      if (v->is_number()) number = v->as_f64();
      if (v->is_string() && std::none_of(v->text().begin(), v->text().end(), ascii_letter)) {
        for (double x : unsigned_numbers(v->text()))
          if (!stated(x, magnitudes)) return m.key + " = " + qv::json_write(*v);
        continue;
      }
      if (v->is_string()) {
        const std::string& t = v->text();
        char* end = nullptr;
        const double x = std::strtod(t.c_str(), &end);
        if (end != t.c_str() && t.find_first_of("0123456789", static_cast<std::size_t>(end - t.c_str())) == std::string::npos &&
            (t[0] == '-' || t[0] == '.' || (t[0] >= '0' && t[0] <= '9')))
          number = x;
      }
      if (number && !stated(*number, magnitudes)) return m.key + " = " + qv::json_write(*v);
    }
  }
  return "";
}

// What is wrong with the ask result of a question; empty when nothing is.
std::string ask_fault(const std::string& question, const qv::AskResult& r) {
  static const std::set<std::string_view> outcomes{qv::kSolved,     qv::kNeedsInput,   qv::kAmbiguous,
                                              qv::kOutOfScope, qv::kInvalidInput, qv::kInternalError,
                                              qv::kUnrecognizedFormat};
  const std::string outcome = qv::json_string_field(r, "outcome");
  const std::string message = qv::json_string_field(r, "message");
  if (!outcomes.contains(outcome)) return "unknown outcome '" + outcome + "'";
  if (message.empty()) return outcome + " without a message";
  if (message == qv::kDefectMessage) return "answered as a defect of the engine";
  if (message.size() > 2000) return "a message of " + std::to_string(message.size()) + " bytes";
  const std::string document = qv::json_write(r);
  if (!qv::json_parse(document).ok()) return "the ask result does not read back: " + document.substr(0, 300);
  if (outcome == qv::kSolved) {
    const JsonValue* answer = r.find("answer");
    const JsonValue* value = answer ? answer->find("value") : nullptr;
    if (!answer || qv::json_string_field(*answer, "outcome") != qv::kSolved) return "SOLVED without a solved answer";
    if (value && value->is_number() && !std::isfinite(value->as_f64().value_or(0.0)))
      return "SOLVED with a value that is not finite";
    // The reader never guesses: every number it read is in the question.
    if (const JsonValue* inputs = r.find("inputs"); inputs && inputs->is_object())
      if (std::string unstated = unstated_input(*inputs, stated_magnitudes(question)); !unstated.empty())
        return "SOLVED on a value the question does not state: " + unstated;
  }
  return "";
}

TEST(FuzzQuestions, MutatedQuestionsGiveAnAskResult) {
  ASSERT_GE(documented_questions().size(), 250u);
  const qv::testing::FuzzSettings settings = qv::testing::fuzz_settings(22, 2000);
  const qv::testing::FuzzReport report =
      qv::testing::run_fuzz("questions", settings, [](Random& random, qv::testing::FuzzInput& input) -> std::string {
        const std::string question = mutated_question(random);
        input.set(question);
        return ask_fault(question, qv::answer_question(native_model(), question));
      });
  EXPECT_EQ(report.done, settings.only_case ? 1 : settings.count);
  for (const qv::testing::FuzzFault& fault : report.faults)
    ADD_FAILURE() << qv::testing::describe_fault(fault, settings.seed);
}

}  // namespace
}  // namespace energy
