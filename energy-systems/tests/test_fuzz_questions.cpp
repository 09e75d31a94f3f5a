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
#include <cctype>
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
#include "question_checks.h"
#include "model/answer.h"
#include "model/pack.h"
#include "base/text.h"
#include "base/utf8.h"
#include "model/units.h"
#include "runtime/num.h"  // parse_float_text
#include "runtime/py_text.h"
#include "reader/ask.h"
#include "reader/lexicon.h"  // role_words
#include "reader/question_text.h"  // unit_case_readings
#include "reader/words.h"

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
    "\xE2\x80\xAE", "\xFF", "\xC3", "\xED\xA0\x80", "'", "\"", "\\", "{", "}", "\xF0\x9F\x94\x8B", "x", "e",
    // Values in the forms people write them, and their near misses.
    "\xE2\x80\x90" "5", "\xEF\xBC\x8D" "5", "\xEF\xB9\xA3" "5", "- 0.13", "negative 0.13", "minus 2", "1,500",
    "12,000,000", "13:30", "1:30 pm", "25:30", "13 h 30", "UTC-7", "UTC+5:30", "UTC\xE2\x88\x92" "3", "GMT+1",
    "21 June", "June 21", "31 February", "33.9\xC2\xB0 S", "151.2\xC2\xB0 E", "40 degrees south", "j0.12",
    "0.3 + j1.0 \xCE\xA9", "4 - j12 ohm", "kg/m3", "W/m2", "W/m2K", "ohms", "\xDB\xB1" "2", "..5", "0.l4", "2'5",
    "13:-inf", "abc m",
    // Numbers as engineers and careless typists write them.
    "0,500", "-0,004", ",500", "-(45)", "+(2)", "O.OOO5", "l0", "1O", "\xE2\x88\x9E", "13.S", "0.5!%", "48v", "10kwh",
    "3.2v", "100ah", "60hz", "5 mw", "2 mva", "1:30 in the afternoon", "9 in the morning", "at noon", "at midnight",
    "UTC offset of 1:30", "15-min", "460-V", "50-litre", "3/5/8/12/25", "0.18/0.18/0.4", "51.5 N",
    "full load of 2000 W", "speeds of 3, 5, 8 km/h", "35c", "100a load", "BMS-12", "KLW-07"};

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

bool ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A letter, "_", or the stand-in of a byte that is not UTF-8 (which may
// have been any character): what glued to a number makes it part of a word.
bool word_char(char32_t c) { return c == U'_' || c == 0xFFFD || qv::is_letter(c); }
bool one_of(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }
// The minus signs people type: the hyphen-minus, the hyphens, the figure
// dash, the dashes, the minus sign, the small and fullwidth hyphen-minus.
bool minus_sign(char32_t c) {
  return one_of(c, U"-\u2010\u2011\u2012\u2013\u2014\u2212\uFE63\uFF0D");
}
bool plus_sign(char32_t c) { return one_of(c, U"+\uFE62\uFF0B"); }

// The days before each month in a year of 365 days.
constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

// The numbers a question states, with their signs. `written`: the
// magnitudes of every number written as digits with an optional fraction
// and exponent that no letter, digit or point precedes, also inside lists
// and edge lists ("1-2 0.1"). `values`: those of them that stand as a value
// of their own, with the sign written before them ("-5", "−5", "- 5" after
// a link, "negative 5"): not an exponent ("m^3"), not glued by a sign to a
// number or word before or after them ("5-3", "x-5", "12,5", "1.5.2"), not
// followed by letters that are no unit ("0x10", "61ex", "1e", "51.5e",
// "13:nan"), and not touching a byte that is not UTF-8. Some writings state
// a value of their own as well: a clock time h:mm its hours (14:30 states
// 14.5, 1:30 pm 13.5), a UTC offset its signed hours ("UTC-7", "UTC+5:30"),
// a date its day of the year ("21 June" states 172), a number with a
// direction after it ("33.9° S") both signs, a number with thousands
// separators ("1,500") its value, the imaginary part of a complex value
// ("0.3 + j1.0", "4 - j12") its signed number, two numbers glued by a
// slash ("20/0.4 kV", "1/7") each and their quotient, a sign before a
// bracketed number its signed number ("-(45)" states -45, not 45), a clock
// hour said with its half of the day ("1:30 in the afternoon") or in words
// ("noon") its hours. A comma after a leading zero ("0,500") or before the
// digits (",500") states no number, and a unit typed out of case that has
// one reading ("48v") is a unit.
struct StatedNumbers {
  std::vector<double> written;
  std::vector<double> values;
};

StatedNumbers stated_numbers(const std::string& text) {
  std::vector<char32_t> c;
  for (std::size_t i = 0; i < text.size();) c.push_back(qv::utf8::decode_lossy(text, i));
  auto at = [&](std::size_t i) -> char32_t { return i < c.size() ? c[i] : U' '; };
  auto before = [&](std::size_t i) -> char32_t { return i > 0 ? c[i - 1] : U' '; };
  auto digits_from = [&](std::size_t i) {
    while (ascii_digit(at(i))) ++i;
    return i;
  };
  // The letters from i, lower case (a letter beyond ASCII as "?").
  auto lower_word_at = [&](std::size_t i) {
    std::string w;
    for (; i < c.size() && qv::is_letter(c[i]); ++i)
      w += c[i] < 128 ? static_cast<char>(std::tolower(static_cast<int>(c[i]))) : '?';
    return w;
  };
  // The word ending right before position i (after blanks), lower case.
  auto word_before = [&](std::size_t i) {
    while (i > 0 && qv::is_white_space(c[i - 1])) --i;
    std::size_t start = i;
    while (start > 0 && qv::is_letter(c[start - 1])) --start;
    // Letters after a digit end a longer word ("pdc0negative"), as the
    // reader cuts it: that is no word of their own.
    if (start > 0 && ascii_digit(c[start - 1])) return std::string();
    return lower_word_at(start).substr(0, i - start);
  };
  // Whether the letters right before i, a word of their own, are a name of
  // the lexicon's glued names and two digits at least (or a decimal point)
  // follow, or a name of its glued decimal names and a decimal value
  // follows ("rho1.225"), or a name of its glued unit names and a value
  // with a percent mark or a unit glued after it ("D52m", "uk5%").
  auto glued_name_before = [&](std::size_t i) {
    std::size_t s = i;
    while (s > 0 && c[s - 1] < 128 && std::isalpha(static_cast<int>(c[s - 1]))) --s;
    if (s == i || (s > 0 && word_char(c[s - 1]))) return false;
    const std::size_t j = digits_from(i);
    const bool decimal = at(j) == U'.' && ascii_digit(at(j + 1));
    const std::string name = lower_word_at(s).substr(0, i - s);
    if (qv::role_words("glued_unit_name").contains(name)) {
      const std::size_t u = decimal ? digits_from(j + 1) : j;
      if (at(u) == U'%') return true;
      std::size_t e = u;
      std::string letters;
      while (e < c.size() && c[e] < 128 && std::isalpha(static_cast<int>(c[e]))) letters += static_cast<char>(c[e++]);
      if (!letters.empty() && !ascii_digit(at(e)) && !qv::is_letter(at(e)) && qv::parse_unit(letters).ok())
        return true;
    }
    if (decimal && qv::role_words("glued_decimal_name").contains(name)) return true;
    // A line's field letter glued to a decimal value or a lone 0 ("x0.25",
    // "b0"), as the reader reads a line's fields.
    if ((decimal || (j - i == 1 && at(i) == U'0')) && qv::role_words("glued_line_field").contains(name)) return true;
    if (j - i < 2 && !decimal) return false;
    return qv::role_words("glued_name").contains(name);
  };
  StatedNumbers out;
  int depth = 0;  // inside brackets, commas separate list elements
  std::size_t i = 0;
  while (i < c.size()) {
    if (c[i] == U'[' || c[i] == U'(') ++depth;
    if ((c[i] == U']' || c[i] == U')') && depth > 0) --depth;
    const bool starts = ascii_digit(c[i]) || (c[i] == U'.' && ascii_digit(at(i + 1)));
    const char32_t prev = before(i);
    // The imaginary part of a complex value: "j" glued before the digits.
    const bool imaginary = prev == U'j' && !word_char(before(i - 1));
    // A name typed in haste with its value glued to it ("dni560", two
    // digits at least) states the value, as the reader reads it.
    const bool glued = starts && glued_name_before(i);
    // A digit of another script before it makes the number another one.
    if (!starts || (word_char(prev) && !imaginary && !glued) || qv::is_unicode_number(prev) || prev == U'.') {
      ++i;
      continue;
    }
    std::size_t j = digits_from(i);
    if (at(j) == U'.' && ascii_digit(at(j + 1))) j = digits_from(j + 1);
    if (at(j) == U'e' || at(j) == U'E') {
      std::size_t k = j + 1;
      // The exponent's sign in any form the reader reads as one ("1e−5").
      if (plus_sign(at(k)) || minus_sign(at(k))) ++k;
      if (ascii_digit(at(k))) j = digits_from(k);
    }
    std::string token;
    // The exponent's sign is read in ASCII whatever form it was typed in.
    for (std::size_t k = i; k < j; ++k)
      token += minus_sign(c[k]) ? '-' : plus_sign(c[k]) ? '+' : static_cast<char>(c[k]);
    const double x = std::fabs(std::strtod(token.c_str(), nullptr));
    const char32_t next = at(j), after = at(j + 1);
    const bool another_token = next == U'e' || next == U'E' || (next == U':' && word_char(after));
    if (!another_token) out.written.push_back(x);
    // The letters glued after the number, as the reader cuts a word.
    std::size_t w = j;
    while (word_char(at(w)) || (w > j && ascii_digit(at(w)))) ++w;
    std::string glued_word;
    for (std::size_t k = j; k < w; ++k) qv::utf8::append(glued_word, c[k]);
    // The reader reads words in lower case: "2Hour" is two hours.
    std::string glued_lower = glued_word;
    for (char& ch : glued_lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::size_t sign_at = imaginary ? i - 1 : i;
    const char32_t sign = before(sign_at);
    const char32_t before_prev = sign_at >= 2 ? c[sign_at - 2] : U' ';
    // Digits before a colon that a letter precedes end a name ("X1:0.25"),
    // not the hours of a clock time ("13:30").
    std::size_t name_end = i > 0 ? i - 1 : 0;
    while (name_end > 0 && ascii_digit(c[name_end - 1])) --name_end;
    const bool named = i > 0 && name_end < i - 1 && word_char(before(name_end));
    const std::string word = word_before(sign_at >= 1 ? sign_at - 1 : 0);
    const bool utc = (minus_sign(sign) || plus_sign(sign)) && (word == "utc" || word == "gmt");
    // The letters right before a slash glued before the number and the unit
    // after the number, as written: "20 kV/0.4 kV" writes two ratings.
    auto unit_ending_at = [&](std::size_t last) {  // the letters ending at last
      std::size_t first = last + 1;
      while (first > 0 && qv::is_letter(c[first - 1])) --first;
      std::string w;
      for (std::size_t k = first; k <= last && first <= last; ++k) qv::utf8::append(w, c[k]);
      return !w.empty() && qv::parse_unit(w).ok();
    };
    auto unit_from = [&](std::size_t k) {  // the letters from k
      std::string w;
      for (; k < c.size() && qv::is_letter(c[k]); ++k) qv::utf8::append(w, c[k]);
      return !w.empty() && qv::parse_unit(w).ok();
    };
    std::size_t unit_after = j;
    while (unit_after < c.size() && c[unit_after] == U' ') ++unit_after;
    const bool rating_after_unit = prev == U'/' && i >= 2 && unit_ending_at(i - 2) && unit_from(unit_after);
    // ",500": a comma that opens the digits writes no number.
    const bool comma_led = prev == U',' && depth == 0 && qv::is_white_space(before_prev);
    const bool joined_before = !imaginary && !utc && !rating_after_unit && (comma_led ||
                               (prev == U'^' ||
                                ((minus_sign(prev) || plus_sign(prev) || one_of(prev, U"*/")) &&
                                 (word_char(before_prev) || ascii_digit(before_prev))) ||
                                (prev == U':' && ascii_digit(before_prev) && !named) ||
                                (prev == U',' && ascii_digit(before_prev) && depth == 0)));
    // A whole number glued to a word of letters ("10cell", "4poles") is a
    // count typed without its blank, as the reader reads a count glued to
    // the word of what it counts.
    constexpr std::size_t kLeastCountedWordBytes = 3;
    const bool count_glued = glued_word.size() >= kLeastCountedWordBytes &&
                             token.find_first_of(".eE") == std::string::npos &&
                             std::all_of(glued_word.begin(), glued_word.end(), [](char ch) {
                               return std::isalpha(static_cast<unsigned char>(ch)) != 0;
                             });
    const bool joined_after = (one_of(next, U".:-+*/") && ascii_digit(after)) ||
                              (next == U',' && ascii_digit(after) && depth == 0) ||
                              (!count_glued && !glued_word.empty() && !qv::parse_unit(glued_word).ok() &&
                               qv::unit_case_readings(glued_word).size() != 1 && glued_lower != "c" &&
                               glued_lower != "pm" && glued_lower != "am" && glued_lower.rfind("h", 0) != 0);
    // The sign written before the number: glued, apart ("- 5"), or in words.
    double signed_x = x;
    if (minus_sign(sign)) signed_x = -x;
    // "-(45)": the sign before the bracket is the number's.
    if (sign == U'(' && sign_at >= 1 && minus_sign(before_prev) && next == U')') signed_x = -x;
    if (qv::is_white_space(sign) && sign_at > 0) {
      std::size_t k = sign_at - 1;
      while (k > 0 && qv::is_white_space(c[k - 1])) --k;
      if (k > 0 && minus_sign(c[k - 1])) signed_x = -x;
      if (word == "negative" || word == "minus") signed_x = -x;
    }
    if (!another_token && !joined_before && !joined_after) out.values.push_back(signed_x);
    // A direction after the number: either sign may be the value's.
    std::size_t d = j;
    while (d < c.size() && c[d] == U' ') ++d;
    if (at(d) == U'\u00B0') ++d;
    const std::string unit_word = lower_word_at(d);
    if (unit_word == "deg" || unit_word == "degree" || unit_word == "degrees") d += unit_word.size();
    while (d < c.size() && c[d] == U' ') ++d;
    const std::string direction = lower_word_at(d);
    if (direction == "n" || direction == "s" || direction == "e" || direction == "w" || direction == "north" ||
        direction == "south" || direction == "east" || direction == "west")
      out.values.push_back(-signed_x);
    // A clock time h:mm, with am or pm.
    if (next == U':' && ascii_digit(after) && ascii_digit(at(j + 2)) && !ascii_digit(at(j + 3))) {
      const double minutes = static_cast<double>((after - U'0') * 10 + (at(j + 2) - U'0')) / 60;
      out.values.push_back(signed_x + (signed_x < 0 ? -minutes : minutes));
      std::size_t m = j + 3;
      while (m < c.size() && c[m] == U' ') ++m;
      if (lower_word_at(m) == "pm") out.values.push_back(x + 12 + minutes);
      if (lower_word_at(m) == "am") out.values.push_back(std::fmod(x, 12) + minutes);
      // "1:30 in the afternoon", "9:30 in the morning".
      if (lower_word_at(m) == "in") out.values.insert(out.values.end(), {std::fmod(x, 12) + minutes, x + 12 + minutes});
    }
    // "13 h 30" and "13h30".
    {
      std::size_t m = j;
      while (m < c.size() && c[m] == U' ') ++m;
      if (lower_word_at(m) == "h") {
        std::size_t n = m + 1;
        while (n < c.size() && c[n] == U' ') ++n;
        if (ascii_digit(at(n)) && ascii_digit(at(n + 1)) && !ascii_digit(at(n + 2)))
          out.values.push_back(x + static_cast<double>((at(n) - U'0') * 10 + (at(n + 1) - U'0')) / 60);
      }
      if (lower_word_at(m) == "pm" || lower_word_at(m) == "am")
        out.values.push_back(std::fmod(x, 12) + (lower_word_at(m) == "pm" ? 12 : 0));
      // "at 9 in the morning", "at 7 in the evening".
      if (lower_word_at(m) == "in") out.values.insert(out.values.end(), {std::fmod(x, 12), x + 12});
    }
    // A date: the day before or after a month's name.
    for (int month = 0; month < 12; ++month) {
      std::size_t m = j;
      while (m < c.size() && c[m] == U' ') ++m;
      const std::string after_word = lower_word_at(m);
      const std::string before_word = word;
      if (after_word.rfind(kMonths[month], 0) == 0 || before_word.rfind(kMonths[month], 0) == 0)
        out.values.push_back(x + kDaysBefore[month]);
    }
    // Two plain numbers glued by a slash: with a unit after them, the
    // higher first, they state both ("20/0.4 kV"); without one, their
    // quotient ("the 1/7 exponent").
    if (next == U'/' && ascii_digit(after) && !joined_before) {
      std::size_t g = digits_from(j + 1);
      if (at(g) == U'.' && ascii_digit(at(g + 1))) g = digits_from(g + 1);
      std::string second;
      for (std::size_t k = j + 1; k < g; ++k) second += static_cast<char>(c[k]);
      const double y = std::strtod(second.c_str(), nullptr);
      std::size_t u = g;
      while (u < c.size() && c[u] == U' ') ++u;
      std::string unit;
      for (; u < c.size() && qv::is_letter(c[u]); ++u) qv::utf8::append(unit, c[u]);
      if (!unit.empty() && qv::parse_unit(unit).ok()) {
        if (x > y) out.values.insert(out.values.end(), {x, y});
      } else if (y != 0) {
        out.values.push_back(x / y);
      }
    }
    // Thousands separators: "1,500", "12,000,000".
    // After a leading zero a comma is a decimal comma, no thousands group
    // ("0,500" states no 500).
    if (next == U',' && !joined_before && token[0] != '0') {
      std::string digits = token;
      std::size_t g = j;
      while (at(g) == U',' && ascii_digit(at(g + 1)) && ascii_digit(at(g + 2)) && ascii_digit(at(g + 3))) {
        for (std::size_t k = g + 1; k < g + 4; ++k) digits += static_cast<char>(c[k]);
        g += 4;
      }
      // The last group may carry a fraction: "11,500.2".
      if (g > j && at(g) == U'.' && ascii_digit(at(g + 1)))
        for (digits += '.', ++g; ascii_digit(at(g)); ++g) digits += static_cast<char>(c[g]);
      if (g > j) out.values.push_back((minus_sign(sign) ? -1 : 1) * std::strtod(digits.c_str(), nullptr));
    }
    i = j;
  }
  // "at noon", "at midnight": clock hours said in words.
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (k > 0 && qv::is_letter(c[k - 1])) continue;
    const std::string w = lower_word_at(k);
    if (w == "noon" || w == "midday") out.values.push_back(12);
    if (w == "midnight") out.values.push_back(0);
  }
  return out;
}

bool near(double a, double b) { return a == b || std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

// Whether a value read is a stated value in a unit of its own, with its
// sign: the same number, or one converted by a unit prefix (a power of
// 1000, or of 100 as centi, hecto and percent), by hours or minutes, from
// degrees to radians or from degrees Celsius. A value from nowhere, a
// number cut short or a sign dropped is none of these. Elements of lists
// (signed_values false) compare as magnitudes.
bool stated(double value, const std::vector<double>& stated_values, bool signed_values) {
  static const std::vector<double> factors = [] {
    std::vector<double> out;
    for (double unit : {1.0, 100.0, 0.01, 60.0, 1.0 / 60, 3600.0, 1.0 / 3600, 3.141592653589793 / 180, 180 / 3.141592653589793})
      for (double prefix = 1e-15; prefix < 1e16; prefix *= 1000) out.push_back(unit * prefix);
    return out;
  }();
  const double v = signed_values ? value : std::fabs(value);
  for (double stated_value : stated_values) {
    const double m = signed_values ? stated_value : std::fabs(stated_value);
    if (near(v, m + 273.15) || near(v, m - 273.15)) return true;
    if (!signed_values && near(v, std::fabs(m - 273.15))) return true;
    for (double f : factors)
      if (near(v, m * f)) return true;
  }
  return false;
}

// The numbers of a value's text ("1-2 0.1, 1-3 0.2", "[0.5, -1.2]", "1.225
// kg/m^3", "-12 Ω"), with the sign glued before them where no digit or
// letter precedes it; digits in a unit ("m^3", "m2") are none.
std::vector<double> numbers_of_text(const std::string& t) {
  std::vector<double> out;
  for (std::size_t i = 0; i < t.size();) {
    const bool starts = ascii_digit(t[i]) || (t[i] == '.' && i + 1 < t.size() && ascii_digit(t[i + 1]));
    const bool in_unit = i > 0 && (ascii_letter(t[i - 1]) || t[i - 1] == '^' || t[i - 1] == '_');
    if (!starts || in_unit) {
      ++i;
      continue;
    }
    const bool negative = i > 0 && t[i - 1] == '-' && (i == 1 || !std::isalnum(static_cast<unsigned char>(t[i - 2])));
    char* end = nullptr;
    const double x = std::fabs(std::strtod(t.c_str() + i, &end));
    out.push_back(negative ? -x : x);
    i = static_cast<std::size_t>(end - t.c_str());
  }
  return out;
}

// The first number of one input value that the question does not state.
// A number, and the number of a text "number unit", must be a value of the
// question with its sign; the elements of a list, the numbers of a text
// without letters (an edge list, a matrix) and any further numbers of a
// text must be written in it. Choices and other words hold no number.
std::optional<double> unstated_number(const JsonValue& v, const StatedNumbers& stated_in, bool in_list) {
  if (v.is_number()) {
    const double x = v.as_f64().value_or(NAN);
    if (!stated(x, in_list ? stated_in.written : stated_in.values, !in_list)) return x;
    return std::nullopt;
  }
  if (v.is_array()) {
    for (const JsonValue& item : v.items())
      if (std::optional<double> x = unstated_number(item, stated_in, true)) return x;
    return std::nullopt;
  }
  if (!v.is_string()) return std::nullopt;
  const std::string& t = v.text();
  const std::vector<double> numbers = numbers_of_text(t);
  // "number unit": a number, then a unit that starts with a letter or sign
  // other than a list's ("1.225 kg/m^3", "25 degC", "95 %").
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  const std::size_t unit_at = t.find_first_not_of(' ', static_cast<std::size_t>(end - t.c_str()));
  const bool number_unit = !in_list && end != t.c_str() && unit_at != std::string::npos &&
                           std::string_view("0123456789.,;:+-[]()").find(t[unit_at]) == std::string_view::npos;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const bool value = number_unit && k == 0;
    if (!stated(numbers[k], value ? stated_in.values : stated_in.written, value)) return numbers[k];
  }
  return std::nullopt;
}

// The first input of a reading with a number the question does not state,
// as text; empty when there is none.
std::string unstated_input(const JsonValue& inputs, const StatedNumbers& stated_in,
                           const std::set<std::string>& converted = {}) {
  for (const qv::JsonMember& m : inputs.members())
    if (std::optional<double> x = converted.contains(m.key) ? std::nullopt : unstated_number(m.value, stated_in, false))
      return m.key + " = " + qv::json_write(m.value) + " (" + qv::format_float_short(*x) + ")";
  return "";
}

// What is wrong with the ask result of a question; empty when nothing is.
std::string ask_fault(const std::string& question, const qv::AskResult& r) {
  if (std::string fault = energy::testing::document_fault(r); !fault.empty()) return fault;
  if (qv::json_string_field(r, "outcome") == qv::kSolved) {
    // The reader never guesses: every number it read is in the question, or
    // converted by an exact relation from one that is, which the result
    // declares ("40 m radius read as D = \"80 m\"").
    std::set<std::string> converted;
    if (const JsonValue* conversions = r.find("conversions"); conversions && conversions->is_array())
      for (const JsonValue& c : conversions->items()) {
        const std::string text = c.is_string() ? c.text() : std::string();
        const std::size_t as = text.find(" read as "), eq = text.find(" = ");
        if (as == std::string::npos || eq == std::string::npos || eq < as) return "a conversion not written so: " + text;
        const StatedNumbers from = stated_numbers(question);
        const std::optional<double> source = qv::parse_float_text(text.substr(0, text.find(' ')));
        if (!source || !stated(*source, from.values, true)) return "a conversion from a value not stated: " + text;
        converted.insert(text.substr(as + 9, eq - as - 9));
      }
    if (const JsonValue* inputs = r.find("inputs"); inputs && inputs->is_object())
      if (std::string unstated = unstated_input(*inputs, stated_numbers(question), converted); !unstated.empty())
        return "SOLVED on a value the question does not state: " + unstated;
  }
  return "";
}

// The check itself: it takes a value as stated only when the question
// writes its number as a value (or a list's or an edge list's numbers as
// written), in the same or another unit, and a guess for nothing else.
TEST(FuzzQuestions, TheCheckCountsOnlyStatedNumbers) {
  struct Case {
    const char* question;
    const char* inputs;  // JSON object of a reading's inputs
    bool stated;
  };
  const std::vector<Case> cases{
      {"pf = 0.8, P = 100 W", R"({"pf":0.8,"P":"0.0001 MW"})", true},
      {"T = 25 degC, tilt = 30 deg, eta = 95%", R"({"T":298.15,"tilt":0.5235987755982988,"eta":0.95})", true},
      {"clock = 14:30", R"({"clock":14.5})", true},
      {"R = 0ohm, f = 50Hz", R"({"R":"0 ohm","f":"50 Hz"})", true},
      {"n\xFF= 81", R"({"n":81})", true},
      {"lines = 1-2 0.1; 1-3 0.2, P = [0.5,-1.2]", R"({"lines":"1-2 0.1, 1-3 0.2","P":[0.5,-1.2]})", true},
      {"rho = 1.225 kg/m^3", R"({"rho":"1.225 kg/m^3"})", true},
      {"a 4-pole motor", R"({"poles":4})", true},
      {"X1:0.25", R"({"X1":0.25})", true},
      // Signs, as written or as the writing gives them.
      {"declination = -23.45", R"({"d":-23.45})", true},
      {"declination = \xE2\x88\x92" "23.45", R"({"d":-23.45})", true},
      {"declination of - 23.45", R"({"d":-23.45})", true},
      {"Xm = 1e\xEF\xBC\x8D" "59 ohm", R"({"Xm":"1e-59 ohm"})", true},
      {"I0 = 2e\xE2\x88\x92" "10 A", R"({"I0":"2e-10 A"})", true},
      {"declination negative 23.45", R"({"d":-23.45})", true},
      {"at 33.9\xC2\xB0 S", R"({"latitude":-33.9})", true},
      {"in UTC-7", R"({"utc_offset":-7})", true},
      {"in UTC+5:30", R"({"utc_offset":5.5})", true},
      {"at 1:30 pm", R"({"clock":13.5})", true},
      {"on 21 June", R"({"n":172})", true},
      {"1,500 kW", R"({"P":"1500 kW"})", true},
      {"rho = 11,500.2 kg/m^3", R"({"rho":"11500.2 kg/m^3"})", true},
      {"I0 = 2e\xE2\x88\x92" "10 A", R"({"I0":"2e-10 A"})", true},
      {"stator 0.3 + j1.0 ohm", R"({"R1":"0.3 ohm","X1":"1.0 ohm"})", true},
      {"line 4 - j12 ohm", R"({"X":"-12 ohm"})", true},
      {"a 20/0.4 kV transformer", R"({"V_hv":"20 kV","V_lv":"400 V"})", true},
      {"a 20 kV/0.4 kV transformer", R"({"V_hv":"20 kV","V_lv":"0.4 kV"})", true},
      {"the 1/7 exponent", R"({"alpha":0.14285714285714285})", true},
      {"on day -(45)", R"({"n":-45})", true},
      {"a 48v pack", R"({"V_pack":"48 V"})", true},
      {"at 1:30 in the afternoon", R"({"clock":13.5})", true},
      {"N = 10cell = 0.7 V", R"({"N":10,"V_cell":"0.7 V"})", true},
      {"a 4poles motor", R"({"poles":4})", true},
      {"dni560 ghi576, sun z45", R"({"dni":"560 W/m^2","ghi":576,"zenith":45})", true},
      {"lines 1-2 0.1; 2-3 x0.25", R"({"lines":"1-2 0.1; 2-3 0.25"})", true},
      {"line 1-2 r.02 x0.15 b0", R"({"lines":[[1,2,0.02,0.15,0]]})", true},
      {"at noon", R"({"clock":12})", true},
      {"a UTC offset of 1:30", R"({"utc_offset":1.5})", true},
      // A number cut short or from nowhere.
      {"press506.625 hPa", R"({"p":".625 hPa"})", false},
      {"pf = given0.8", R"({"pf":0.8})", false},
      {"a symbol with its index is no glued value: z0", R"({"z0":0})", false},
      {"nor a word that is no glued name: temp25", R"({"T":25})", false},
      {"a line's field letter before whole digits is a symbol: x25", R"({"X":25})", false},
      {"nor is any other letter before a decimal: y0.25", R"({"lines":"2-3 0.25"})", false},
      {"n\xFF= 81", R"({"n":1})", false},
      {"X2 =\xFF" "0.25", R"({"X2":0.25})", false},
      {"rho = 1.225 kg/m^3", R"({"rho":"3 kg/m^3"})", false},
      {"rho = 1.225 kg/m^3", R"({"rho":"1.2 kg/m^3"})", false},
      // Numbers glued to what makes them something else are no values.
      {"latitude = 0x10", R"({"latitude":0})", false},
      {"latitude = 61ex", R"({"latitude":61})", false},
      {"latitude = 51.5e", R"({"latitude":51.5})", false},
      {"clock = 13:nan", R"({"clock":13})", false},
      {"clock = 14:30", R"({"clock":30})", false},
      {"pf = 0,85", R"({"pf":85})", false},
      {"rho = 0,500 kg/m3", R"({"rho":"500 kg/m3"})", false},
      {"rho = ,500 kg/m3", R"({"rho":"500 kg/m3"})", false},
      {"on day -(45)", R"({"n":45})", false},
      {"a = 5-3", R"({"a":3})", false},
      {"cp = x-0.45", R"({"cp":0.45})", false},
      {"v = 1.5.2", R"({"v":1.5})", false},
      {"the 1/7 exponent", R"({"alpha":7})", false},
      {"x = kV/0.4", R"({"x":0.4})", false},
      {"a 0.4/20 kV transformer", R"({"V_lv":"0.4 kV"})", false},
      {"A = 10 m^2", R"({"A":2})", false},
      {"latitude = 1e, n = 3", R"({"latitude":1})", false},
      {"N = 10.5cell", R"({"N":10.5})", false},
      // A sign dropped or made up.
      {"declination = -23.45", R"({"d":23.45})", false},
      {"declination = \xE2\x80\x90" "23.45", R"({"d":23.45})", false},
      {"declination negative 23.45", R"({"d":23.45})", false},
      {"in UTC-7", R"({"utc_offset":7})", false},
      {"declination = 23.45", R"({"d":-23.45})", false},
      {"v = \xDB\xB1" "2 m/s", R"({"v":"2 m/s"})", false},
  };
  for (const Case& c : cases) {
    const qv::JsonParseResult inputs = qv::json_parse(c.inputs);
    ASSERT_TRUE(inputs.ok()) << c.inputs;
    EXPECT_EQ(unstated_input(inputs.value(), stated_numbers(c.question)).empty(), c.stated)
        << c.question << " " << c.inputs;
  }
}

// A value converted by an exact relation from a stated one passes the
// check, since the result declares it; the check still refuses one that is
// not declared.
TEST(FuzzQuestions, DeclaredConversionsAreStated) {
  const std::string question =
      "What is the power in the wind for a rotor of 35 m radius at 8 m/s with an air density of 1.2 kg/m^3?";
  qv::AskResult r = qv::answer_question(native_model(), question);
  ASSERT_NE(r.find("conversions"), nullptr) << qv::json_write(r);
  EXPECT_EQ(ask_fault(question, r), "");
  const qv::JsonParseResult inputs = qv::json_parse(R"({"D":"70 m"})");
  ASSERT_TRUE(inputs.ok());
  EXPECT_FALSE(unstated_input(inputs.value(), stated_numbers(question)).empty());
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
