// Hostile forms of questions whose right answer is known: the seeds (a
// question with its structured request and asked output), the values a
// seed's question writes (sites), and the helpers that edit a question at a
// value. The transforms that use them are in hostile_transforms.h;
// test_fuzz_hostile.cpp asks the forms and judges the answers.
//
// Sections:
//   1. Seeds and sites
//   2. Editing helpers
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "model/engine.h"
#include "model/pack.h"
#include "model/units.h"
#include "reader/words.h"
#include "runtime/py_text.h"

namespace energy::hostile {

using qv::JsonValue;

// Longest number text a converted value may be written with: a longer one is
// a binary fraction's tail ("32.400000000000006"), which no one writes.
inline constexpr std::size_t kMaxWrittenDigits = 12;

// ---------------------------------------------------------------------------
// 1. Seeds and sites

// A value the question writes: where the number of one input stands.
struct Site {
  std::string input;          // the input's symbol
  std::size_t sign = 0;       // where its written sign begins (begin when none)
  std::size_t begin = 0;      // its digits as written
  std::size_t end = 0;
  std::size_t unit_end = 0;   // after the unit written after it (end when none)
  std::string unit;           // that unit as written
  bool glued = false;         // no blank between the number and the unit
  double number = 0.0;        // the request's number, with its sign
};

// A list the question writes: the elements of one list input, in order.
struct ListSite {
  std::string input;
  std::vector<Site> elements;  // each with the unit written after it, if any
};

struct Seed {
  std::string question;
  std::string key;
  std::string asked;
  JsonValue inputs;          // the structured request's inputs (an object)
  bool documented = false;   // a documented question: it names no output
  std::vector<Site> sites;
  std::vector<ListSite> lists;
};

inline const qv::ProcedureRecord* record_of(std::string_view key) {
  return qv::find_record(native_model().data.procedures, key);
}

inline const qv::InputDecl* input_decl(std::string_view key, std::string_view symbol) {
  if (const qv::ProcedureRecord* r = record_of(key))
    for (const qv::InputDecl& d : r->inputs)
      if (d.symbol == symbol) return &d;
  return nullptr;
}

inline std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

inline bool ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Where the sign written right before the digits at `at` begins: a plus or
// minus, or one of the dashes and minus signs the tokenizer reads as a minus;
// `at` when there is none.
inline std::size_t sign_before(const std::string& q, std::size_t at) {
  if (at > 0 && (q[at - 1] == '-' || q[at - 1] == '+')) return at - 1;
  for (std::string_view minus : {"\u2212", "\u2010", "\u2012", "\u2013", "\u2014", "\uFE63", "\uFF0D"})
    if (at >= minus.size() && q.compare(at - minus.size(), minus.size(), minus) == 0) return at - minus.size();
  return at;
}

// A number of the question as the tokenizer reads it, placed in the text.
struct WrittenNumber {
  std::size_t sign = 0, begin = 0, end = 0;
  double magnitude = 0.0;
};

// The numbers of q in text order, each placed by walking the tokens along the
// text; a number the walk cannot place (a character the tokenizer normalised
// inside it) is left out.
inline std::vector<WrittenNumber> written_numbers(const std::string& q) {
  std::vector<WrittenNumber> out;
  std::size_t cursor = 0;
  for (const qv::AskToken& t : qv::tokenize(q)) {
    while (cursor < q.size() && std::isspace(static_cast<unsigned char>(q[cursor]))) ++cursor;
    if (t.kind != qv::TokenKind::Number) {
      if (!t.raw.empty() && q.compare(cursor, t.raw.size(), t.raw) == 0) {
        cursor += t.raw.size();
      } else if (cursor < q.size()) {  // a normalised character: step over it
        ++cursor;
        while (cursor < q.size() && (static_cast<unsigned char>(q[cursor]) & 0xC0) == 0x80) ++cursor;
      }
      continue;
    }
    std::string digits = t.raw;
    while (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
    const std::size_t at = q.find(digits, cursor);
    if (digits.empty() || at == std::string::npos || at > cursor + 3) continue;
    cursor = at + digits.size();
    if (std::fabs(std::strtod(digits.c_str(), nullptr)) != std::fabs(t.value)) continue;
    // The tail of a longer writing ("j0.46" read as "j0" and ".46") is no
    // number of its own.
    if (at > 0 && (ascii_alpha(q[at - 1]) || ascii_digit(q[at - 1]) || q[at - 1] == '.')) continue;
    out.push_back({sign_before(q, at), at, cursor, std::fabs(t.value)});
  }
  return out;
}

struct UnitFamily;
inline std::optional<std::pair<const UnitFamily*, double>> family_of(std::string_view unit);

// The unit written right after a number ending at `end`, after at most one
// blank: the longest run of characters up to a blank or a mark that the unit
// reader reads. Sets the site's unit, unit_end and glued.
inline void read_unit_after(const std::string& q, Site& site) {
  site.unit_end = site.end;
  std::size_t from = site.end;
  site.glued = true;
  if (from < q.size() && q[from] == ' ') ++from, site.glued = false;
  std::size_t to = from;
  while (to < q.size() && !std::strchr(" ,;?!()[]\t\n", q[to])) ++to;
  while (to > from && (q[to - 1] == '.' || q[to - 1] == ':')) --to;
  if (from >= to || ascii_digit(q[from]) || q[from] == '-' || q[from] == '+' || q[from] == '.') return;
  for (std::size_t n = to; n > from; --n) {
    // A unit ends at a whole character and a whole word ("h" is no unit of "hours").
    if (n < q.size() && ((static_cast<unsigned char>(q[n]) & 0xC0) == 0x80 || (ascii_alpha(q[n]) && ascii_alpha(q[n - 1]))))
      continue;
    const std::string unit = q.substr(from, n - from);
    if (qv::parse_unit(unit).ok() || family_of(unit)) {
      site.unit = unit;
      site.unit_end = n;
      return;
    }
  }
}

// The number of a request value: a number, or the number of a text "number
// unit" (its unit in *unit); none for anything else.
inline std::optional<double> request_number(const JsonValue& v, std::string* unit = nullptr) {
  if (v.is_number()) return v.as_f64();
  if (!v.is_string()) return std::nullopt;
  const char* text = v.text().c_str();
  char* end = nullptr;
  const double x = std::strtod(text, &end);
  if (end == text) return std::nullopt;
  std::string rest(end);
  rest.erase(0, rest.find_first_not_of(' '));
  if (unit) *unit = rest;
  return x;
}

// The sites of a seed: each input whose number the question writes exactly
// once, where no other input has the same magnitude (so the site is sure).
inline std::vector<Site> sites_of(const std::string& q, const JsonValue& inputs,
                                  const std::vector<WrittenNumber>& numbers) {
  std::vector<Site> out;
  for (const qv::JsonMember& m : inputs.members()) {
    const std::optional<double> x = request_number(m.value);
    if (!x || !std::isfinite(*x)) continue;
    const double magnitude = std::fabs(*x);
    bool shared = false;
    for (const qv::JsonMember& other : inputs.members()) {
      const std::optional<double> y = request_number(other.value);
      shared |= other.key != m.key && y && std::fabs(*y) == magnitude;
    }
    const auto same = [&](const WrittenNumber& w) { return w.magnitude == magnitude; };
    const auto found = std::find_if(numbers.begin(), numbers.end(), same);
    if (shared || found == numbers.end() || std::count_if(numbers.begin(), numbers.end(), same) != 1) continue;
    // A number of a ratio ("2400/240 V") shares its unit with the other: no
    // edit of one alone keeps the ratio's meaning.
    if ((found->sign > 0 && q[found->sign - 1] == '/') || (found->end < q.size() && q[found->end] == '/')) continue;
    Site site{m.key, found->sign, found->begin, found->end, found->end, "", false, *x};
    read_unit_after(q, site);
    out.push_back(site);
  }
  return out;
}

// The list sites of a seed: each list input whose elements the question
// writes as consecutive numbers, in order, once.
inline std::vector<ListSite> lists_of(const std::string& q, const JsonValue& inputs,
                                      const std::vector<WrittenNumber>& numbers) {
  std::vector<ListSite> out;
  for (const qv::JsonMember& m : inputs.members()) {
    if (!m.value.is_array() || m.value.items().size() < 2) continue;
    std::vector<double> elements;
    for (const JsonValue& e : m.value.items())
      if (std::optional<double> x = request_number(e)) elements.push_back(std::fabs(*x));
    if (elements.size() != m.value.items().size()) continue;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i + elements.size() <= numbers.size(); ++i) {
      bool all = true;
      for (std::size_t k = 0; k < elements.size() && all; ++k) all = numbers[i + k].magnitude == elements[k];
      if (all) starts.push_back(i);
    }
    if (starts.size() != 1) continue;
    ListSite list{m.key, {}};
    for (std::size_t k = 0; k < elements.size(); ++k) {
      const WrittenNumber& w = numbers[starts[0] + k];
      Site site{m.key, w.sign, w.begin, w.end, w.end, "", false, elements[k]};
      read_unit_after(q, site);
      list.elements.push_back(site);
    }
    out.push_back(std::move(list));
  }
  return out;
}

inline Seed make_seed(std::string question, std::string key, std::string asked, JsonValue inputs,
                      bool documented) {
  Seed s{std::move(question), std::move(key), std::move(asked), std::move(inputs), documented, {}, {}};
  const std::vector<WrittenNumber> numbers = written_numbers(s.question);
  s.sites = sites_of(s.question, s.inputs, numbers);
  s.lists = lists_of(s.question, s.inputs, numbers);
  return s;
}

// ---------------------------------------------------------------------------
// 2. Editing helpers

// A form of a seed: the question as edited; for a Converted transform the
// structured inputs it means; the unit it asks the answer in when it names
// one.
struct Form {
  std::string question;
  std::optional<JsonValue> inputs;
  std::string asked_unit;
};

inline std::string replaced(const std::string& q, std::size_t from, std::size_t to, std::string_view with) {
  return q.substr(0, from) + std::string(with) + q.substr(to);
}

inline std::string digits_of(const std::string& q, const Site& s) { return q.substr(s.begin, s.end - s.begin); }

// The seed's inputs with one input set to value.
inline JsonValue with_input(const Seed& seed, const std::string& symbol, JsonValue value) {
  JsonValue inputs = seed.inputs;
  inputs.set(symbol, std::move(value));
  return inputs;
}

// Whether q holds word (lower case, letters only) as a whole word, in any case.
inline bool has_word(const std::string& q, std::string_view word) {
  const std::string l = lower(q);
  for (std::size_t at = l.find(word); at != std::string::npos; at = l.find(word, at + 1)) {
    const bool starts = at == 0 || !ascii_alpha(l[at - 1]);
    const bool ends = at + word.size() >= l.size() || !ascii_alpha(l[at + word.size()]);
    if (starts && ends) return true;
  }
  return false;
}

inline bool has_any_word(const std::string& q, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return has_word(q, w); });
}

// Every whole-word occurrence of word (any case) in q replaced by with.
inline std::string with_word_replaced(const std::string& q, std::string_view word, std::string_view with) {
  std::string out;
  const std::string l = lower(q);
  std::size_t from = 0;
  for (std::size_t at = l.find(word); at != std::string::npos; at = l.find(word, at + 1)) {
    if ((at > 0 && ascii_alpha(l[at - 1])) || (at + word.size() < l.size() && ascii_alpha(l[at + word.size()]))) continue;
    out += q.substr(from, at - from);
    out += with;
    from = at + word.size();
  }
  return out + q.substr(from);
}

// The letters of the word after pos (blanks skipped) and before pos, lower case.
inline std::string word_after(const std::string& q, std::size_t pos) {
  while (pos < q.size() && q[pos] == ' ') ++pos;
  std::size_t end = pos;
  while (end < q.size() && ascii_alpha(q[end])) ++end;
  return lower(q.substr(pos, end - pos));
}

inline std::string word_before(const std::string& q, std::size_t pos) {
  while (pos > 0 && q[pos - 1] == ' ') --pos;
  std::size_t start = pos;
  while (start > 0 && ascii_alpha(q[start - 1])) --start;
  return lower(q.substr(start, pos - start));
}

// The number text x times 10^places, shifted in its decimal digits (no binary
// rounding): "80" by -3 is "0.08", "1.225" by 3 is "1225". None for a text
// with an exponent or no digits.
inline std::optional<std::string> shift_decimal(const std::string& number, int places) {
  if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  const std::size_t point = number.find('.');
  std::string digits = number;
  if (point != std::string::npos) digits.erase(point, 1);
  long at = static_cast<long>(point == std::string::npos ? number.size() : point) + places;
  while (at <= 0) digits.insert(0, "0"), ++at;
  while (static_cast<long>(digits.size()) < at) digits += '0';
  std::string whole = digits.substr(0, static_cast<std::size_t>(at));
  std::string fraction = digits.substr(static_cast<std::size_t>(at));
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return fraction.empty() ? whole : whole + "." + fraction;
}

// x written as people write it, when that is short: "90", "1.5", "298.15".
inline std::optional<std::string> short_number(double x) {
  const std::string t = qv::format_float_short(x);
  if (t.find_first_of("en") != std::string::npos || t.size() > kMaxWrittenDigits) return std::nullopt;
  return t.size() > 2 && t.substr(t.size() - 2) == ".0" ? t.substr(0, t.size() - 2) : t;
}

// A unit and the units of its quantity people restate it in, each with its
// size in the first.
struct UnitFamily {
  std::vector<std::pair<std::string_view, double>> units;
};

inline const std::vector<UnitFamily>& unit_families() {
  static const std::vector<UnitFamily> families{
      {{{"W", 1}, {"kW", 1e3}, {"MW", 1e6}, {"GW", 1e9}}},
      {{{"VA", 1}, {"kVA", 1e3}, {"MVA", 1e6}}},
      {{{"var", 1}, {"kvar", 1e3}, {"Mvar", 1e6}}},
      {{{"Wh", 1}, {"kWh", 1e3}, {"MWh", 1e6}}},
      {{{"J", 1}, {"kJ", 1e3}, {"MJ", 1e6}}},
      {{{"V", 1}, {"mV", 1e-3}, {"kV", 1e3}}},
      {{{"A", 1}, {"mA", 1e-3}, {"kA", 1e3}}},
      {{{"Ah", 1}, {"mAh", 1e-3}}},
      {{{"m", 1}, {"mm", 1e-3}, {"cm", 1e-2}, {"km", 1e3}}},
      {{{"Pa", 1}, {"hPa", 1e2}, {"kPa", 1e3}, {"MPa", 1e6}, {"bar", 1e5}, {"mbar", 1e2}}},
      {{{"ohm", 1}, {"kohm", 1e3}, {"mohm", 1e-3}}},
      {{{"Ω", 1}, {"kΩ", 1e3}, {"mΩ", 1e-3}}},
      {{{"kg", 1}, {"g", 1e-3}, {"t", 1e3}}},
      {{{"s", 1}, {"min", 60}, {"h", 3600}}},
      {{{"seconds", 1}, {"minutes", 60}, {"hours", 3600}}},
  };
  return families;
}

// The family of a unit as written, with the unit's size in its first; none
// when no family holds it.
inline std::optional<std::pair<const UnitFamily*, double>> family_of(std::string_view unit) {
  for (const UnitFamily& f : unit_families())
    for (const auto& [name, size] : f.units)
      if (name == unit) return std::make_pair(&f, size);
  return std::nullopt;
}

// A number as written in a unit of size `from`, written again in a unit of
// size `to`: by its decimal digits for a power of ten, else as the short
// text of the product when that reads back to the number; none otherwise.
inline std::optional<std::string> converted_digits(const std::string& number, double from, double to) {
  const double places = std::log10(from / to);
  if (std::fabs(places - std::round(places)) < 1e-9) return shift_decimal(number, static_cast<int>(std::round(places)));
  const double x = std::strtod(number.c_str(), nullptr);
  const std::optional<std::string> text = short_number(x * from / to);
  if (!text || std::fabs(std::strtod(text->c_str(), nullptr) * to / from - x) > 1e-12 * std::fabs(x)) return std::nullopt;
  return text;
}

// The unit texts of a dimension's SI value: one of unit is factor SI units.
inline std::optional<double> unit_factor(std::string_view unit) {
  const auto parsed = qv::parse_unit(unit);
  if (!parsed.ok()) return std::nullopt;
  return parsed.value().factor;
}

}  // namespace energy::hostile
