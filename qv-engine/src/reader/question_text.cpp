// The question span, unit runs, number lists and numbers as written.
#include "reader/question_text.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/lexicon.h"
#include "runtime/num.h"  // parse_float_text

namespace qv {

namespace {

// A list of the lexicon's words and the first bytes they open with: a word
// whose first byte opens none of them is no word of the list, told without
// hashing it. For lists asked of nearly every token.
class FirstByteWords {
 public:
  explicit FirstByteWords(const LexiconWords& words) : words_(words) {
    for (const std::string& w : words) {
      if (w.empty()) has_empty_ = true;
      else first_.set(static_cast<unsigned char>(w.front()));
    }
  }
  bool contains(std::string_view word) const {
    if (word.empty()) return has_empty_;
    return first_.test(static_cast<unsigned char>(word.front())) && words_.contains(word);
  }

 private:
  const LexiconWords& words_;
  std::bitset<256> first_;
  bool has_empty_ = false;
};

// A malformed number is quoted in the answer up to this many characters,
// then cut with "…": a stretch glued over a long list would fill the
// message.
constexpr std::size_t kMaxQuotedNumberChars = 40;

// A count joined to a word is written with digits only and stays small:
// "3-phase", "4-pole", "12-cell".
constexpr double kMaxJoinedCount = 1000.0;

// The hours of a UTC offset ("UTC+1") take a unit after them only where it
// is the hour itself: "UTC+1 day 300" names the day after the offset.
constexpr double kSecondsPerHour = 3600.0;

// Courtesy phrases removed from the front (the lexicon's "courtesy" role),
// tried in its order, each cut into its words; each word is compared with
// one token's lower-case text.
const std::vector<std::vector<std::string>>& leading_phrases() {
  static const std::vector<std::vector<std::string>> phrases = [] {
    std::vector<std::vector<std::string>> out;
    for (const std::string& form : role_forms("courtesy")) {
      std::vector<std::string> words(1);
      for (char c : form) {
        if (c == ' ') words.emplace_back();
        else words.back() += c;
      }
      out.push_back(std::move(words));
    }
    return out;
  }();
  return phrases;
}

bool phrase_applies(const std::vector<AskToken>& tokens, std::size_t start, const std::vector<std::string>& phrase) {
  const std::size_t n = phrase.size();
  if (tokens.size() - start <= n) return false;
  for (std::size_t k = 0; k < n; ++k) {
    const AskToken& t = tokens[start + k];
    if (t.kind != TokenKind::Word || t.text != phrase[k]) return false;
  }
  return true;
}

bool opens_nothing_yet(std::string_view text) {
  if (text.empty()) return false;
  const char last = text.back();
  return last == '(' || last == '*' || last == '-' || last == '/' || last == '^';
}

bool unit_symbol(std::string_view raw, std::size_t k) {
  if (raw == "%" || raw == "°") return true;
  if (k == 1) return false;
  return raw == "/" || raw == "^" || raw == "*" || raw == "(" || raw == ")" || raw == "-";
}

// Checks a read list: arrays of numbers or of such arrays, within the limits.
bool is_number_list(const JsonValue& v, std::size_t depth) {
  if (!v.is_array() || depth > kMaxListDepth) return false;
  if (v.items().size() > kMaxListElements) return false;
  for (const JsonValue& item : v.items()) {
    if (item.is_number()) continue;
    if (!is_number_list(item, depth + 1)) return false;
  }
  return true;
}

bool is_list_space(char32_t c) { return is_white_space(c); }

bool is_number_char(char32_t c) {
  return is_ascii_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

std::pair<std::size_t, std::size_t> trim_question(const std::vector<AskToken>& tokens) {
  std::size_t start = 0;
  for (bool again = true; again;) {
    again = false;
    for (const auto& phrase : leading_phrases()) {
      if (phrase_applies(tokens, start, phrase)) {
        start += phrase.size();
        again = true;
        break;
      }
    }
  }
  std::size_t end = tokens.size();
  while (end > start) {
    const AskToken& t = tokens[end - 1];
    if (t.kind != TokenKind::Symbol || (t.raw != "." && t.raw != "?" && t.raw != "!")) break;
    --end;
  }
  return {start, end};
}

namespace {

// A unit per degree Celsius ("%/°C", "1/degC") is one per kelvin: a
// difference of one degree is one kelvin. So is a percent per "C" typed
// without its degree sign ("-0.4%/C"): a percent per coulomb is no quantity
// a question gives. The text with the kelvin, or none when the text has no
// Celsius divisor.
std::optional<std::string> per_kelvin(const std::string& text) {
  if (std::string_view(text) == "%/C") return "%/K";
  for (std::string_view celsius : {"/\u00B0C", "/degC"}) {
    const std::size_t at = text.find(celsius);
    if (at != std::string::npos && at + celsius.size() == text.size()) return text.substr(0, at) + "/K";
  }
  return std::nullopt;
}

// Whether the word at k, after a blank, multiplies the unit written so far
// (`text`): inside a parenthesis the unit opened ("W/(m^2 K)") or before a
// slash glued to it ("W s/m3K"). A word after a whole unit and a blank is
// otherwise the question's ("5 m s" is no unit; "3 W at").
bool spaced_product_at(const std::vector<AskToken>& tokens, std::size_t k, std::string_view text) {
  if (text.empty() || opens_nothing_yet(text) || tokens[k].kind != TokenKind::Word) return false;
  const auto open = std::count(text.begin(), text.end(), '(') - std::count(text.begin(), text.end(), ')');
  if (open > 0) return true;
  return k + 1 < tokens.size() && raw_is(tokens, k + 1, "/") && !tokens[k + 1].after_space;
}

// The unit typed as text over the k tokens after i in a case the table
// does not spell, where one reading is the only one ("kwh" is "kWh"); a
// one-letter unit only after a number, and one that may be an article
// ("a") only before no noun.
std::optional<UnitRun> unit_in_its_case(const std::vector<AskToken>& tokens, std::size_t i, std::size_t k,
                                        const std::string& text) {
  const std::vector<std::string>& readings = unit_case_readings(text);
  if (readings.size() != 1) return std::nullopt;
  // A letter alone is a unit only right after a number: "in a 20 kV line"
  // asks in no amperes.
  if (text.size() == 1 && tokens[i].kind != TokenKind::Number) return std::nullopt;
  // Glued to its number ("100a load") it is no article.
  if (k == 1 && tokens[i + 1].after_space && typed_unit_before_noun_only(text) && i + 2 < tokens.size() &&
      tokens[i + 2].kind == TokenKind::Word && !is_stop_word(tokens[i + 2].text))
    return std::nullopt;
  const TextResult<ParsedUnit> unit = parse_unit(readings[0]);
  if (!unit.ok()) return std::nullopt;
  return UnitRun{readings[0], k, unit.value(), ""};
}

// A thing a unit may be per (a row of the lexicon's "per_things"): its
// word, and whether it is read only typed into the unit after a slash
// ("ohm/phase"), where "per phase" in words is left to the words' readers.
struct PerThing {
  std::string word;
  bool slash_only = false;
};

// The things a unit may be per, normalised, each by the forms it is typed
// in ("ph" of "phase") and its own word.
const std::unordered_map<std::string, PerThing>& per_things() {
  static const std::unordered_map<std::string, PerThing> things = [] {
    std::unordered_map<std::string, PerThing> out;
    for (const JsonValue& row : reader_lexicon().section("per_things")) {
      const PerThing thing{normalize_word(to_lower_case(row_text(row, "word"))), row_flag(row, "slash_only")};
      out.emplace(thing.word, thing);
      for (std::string_view form : row_texts(row, "forms")) out.emplace(normalize_word(to_lower_case(form)), thing);
    }
    return out;
  }();
  return things;
}

// The thing written at k as the thing a unit before it is per: "/cell"
// glued to the unit, or "per cell". None for anything else.
std::optional<std::string> per_thing_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k + 1 >= tokens.size()) return std::nullopt;
  const AskToken &link = tokens[k], &thing = tokens[k + 1];
  const bool slash = link.raw == "/" && !link.after_space && !thing.after_space;
  static const LexiconWords& per_words = role_words("per");
  const bool per = link.kind == TokenKind::Word && per_words.contains(link.text);
  if ((!slash && !per) || thing.kind != TokenKind::Word) return std::nullopt;
  // A number or list glued after the thing: no such unit.
  if (slash && k + 2 < tokens.size() && !tokens[k + 2].after_space && tokens[k + 2].kind != TokenKind::Symbol)
    return std::nullopt;
  const auto found = per_things().find(normalize_word(thing.text));
  if (found == per_things().end() || (found->second.slash_only && !slash)) return std::nullopt;
  return found->second.word;
}

// The unit of one word said after "per" at k ("per km", "per hour"), or
// none: "per phase", "per unit" name no unit.
std::optional<UnitRun> unit_said_per(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& per_words = role_words("per");
  if (k + 1 >= tokens.size() || tokens[k].kind != TokenKind::Word || !per_words.contains(tokens[k].text) ||
      tokens[k + 1].kind != TokenKind::Word)
    return std::nullopt;
  if (k + 2 < tokens.size() && !tokens[k + 2].after_space && tokens[k + 2].kind != TokenKind::Symbol)
    return std::nullopt;
  TextResult<ParsedUnit> unit = parse_unit(tokens[k + 1].raw);
  if (!unit.ok() || unit.value().dim.is_dimensionless()) return std::nullopt;
  return UnitRun{tokens[k + 1].raw, 1, unit.value(), ""};
}

// The lexicon's "typed_units" row of a unit name typed in lower case
// ("w", "hz", "ah"), or none.
const JsonValue* typed_unit_row(std::string_view lower) {
  for (const JsonValue& row : reader_lexicon().section("typed_units"))
    if (row_text(row, "typed") == lower) return &row;
  return nullptr;
}

// The prefixes a unit typed without its case may carry, as typed, and what
// each may mean: "k" and "K" only kilo (no kelvin is a prefix), "g" and "G"
// only giga (no gram is), "M" mega, "h" only hecto (no hour is a prefix:
// "hpa" is hPa); "m" is milli or mega, since a writer who types "mw" does
// not use case to tell them apart.
struct TypedPrefix {
  char typed;
  std::string_view means;  // the prefixes of the table it may be
};
constexpr std::array<TypedPrefix, 7> kTypedPrefixes{{
    {'k', "k"}, {'K', "k"}, {'g', "G"}, {'G', "G"}, {'M', "M"}, {'h', "h"}, {'m', "mM"},
}};

// The readings of one run of letters typed out of case: a name of the
// lexicon's rows, alone or after one prefix; none for a run that reads as
// typed.
// The row of a unit whose symbol is spelt small ("var") typed after "m":
// it reads as written as milli, where the writer may have typed mega small
// ("1.2 mvar" of a 3 MW load); its row says so. None for another run.
const JsonValue* milli_unclear_row(std::string_view run) {
  if (run.size() < 2 || run[0] != 'm') return nullptr;
  const JsonValue* row = typed_unit_row(run.substr(1));
  return row && row_flag(*row, "milli_unclear") && row_text(*row, "unit") == run.substr(1) ? row : nullptr;
}

std::vector<std::string> letter_run_readings(std::string_view run) {
  std::string lower(run);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (const JsonValue* row = milli_unclear_row(run))
    return {"m" + std::string(row_text(*row, "unit")), "M" + std::string(row_text(*row, "unit"))};
  if (parse_unit(run).ok()) return {std::string(run)};
  if (const JsonValue* row = typed_unit_row(lower)) return {std::string(row_text(*row, "unit"))};
  std::vector<std::string> out;
  if (run.size() < 2) return out;
  const JsonValue* row = typed_unit_row(lower.substr(1));
  if (!row || row_flag(*row, "alone")) return out;
  for (const TypedPrefix& p : kTypedPrefixes)
    if (p.typed == run[0])
      for (char means : p.means) out.push_back(means + std::string(row_text(*row, "unit")));
  return out;
}

std::vector<std::string> case_readings(std::string_view typed) {
  std::vector<std::string> out;
  if (parse_unit(typed).ok() && !milli_unclear_row(typed)) return out;
  // The text cut into runs of letters and what lies between them ("w",
  // "/", "m", "2" of "w/m2"); each run read, the readings combined.
  std::vector<std::string> readings{""};
  std::size_t letters = 0;
  for (std::size_t k = 0; k < typed.size();) {
    std::size_t end = k;
    while (end < typed.size() && is_ascii_letter(static_cast<unsigned char>(typed[end]))) ++end;
    if (end == k) {
      while (end < typed.size() && !is_ascii_letter(static_cast<unsigned char>(typed[end]))) ++end;
      for (std::string& r : readings) r += typed.substr(k, end - k);
      k = end;
      continue;
    }
    letters += end - k;
    const std::string_view letters_typed = typed.substr(k, end - k);
    // A temperature step typed small after a slash ("%/k", "/c", "a/k")
    // is per kelvin: a degree Celsius of difference is one kelvin, and no
    // kilo or coulomb stands alone under a slash.
    const bool per_degree = k > 0 && typed[k - 1] == '/' && (letters_typed == "k" || letters_typed == "c");
    const std::vector<std::string> run =
        per_degree ? std::vector<std::string>{"K"} : letter_run_readings(letters_typed);
    if (run.empty() || letters > kMaxCaseLetters) return out;
    std::vector<std::string> longer;
    for (const std::string& r : readings)
      for (const std::string& piece : run) longer.push_back(r + piece);
    readings = std::move(longer);
    k = end;
  }
  for (const std::string& r : readings)
    if (parse_unit(r).ok()) out.push_back(r);
  return out;
}

}  // namespace

bool per_thing_short_form(std::string_view word) {
  const std::string normal = normalize_word(to_lower_case(word));
  const auto found = per_things().find(normal);
  return found != per_things().end() && found->second.word != normal;
}

bool unit_after_per(const std::vector<AskToken>& tokens, std::size_t k) { return unit_said_per(tokens, k).has_value(); }

const std::vector<std::string>& unit_case_readings(std::string_view typed) {
  // Asked for every prefix of every unit run: kept per thread by the text.
  thread_local std::unordered_map<std::string, std::vector<std::string>> known;
  const std::string key(typed);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  return known.emplace(key, case_readings(typed)).first->second;
}

bool typed_unit_before_noun_only(std::string_view typed) {
  std::string lower(typed);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const JsonValue* row = typed_unit_row(lower);
  return row && row_flag(*row, "not_before_noun");
}

bool names_value_after(const std::vector<AskToken>& tokens, std::size_t i) {
  static const LexiconWords& unit_or_name = role_words("unit_or_name");
  const std::size_t word = i + 1, next = i + 2;
  if (next >= tokens.size() || tokens[i].kind != TokenKind::Number || tokens[word].kind != TokenKind::Word ||
      tokens[next].kind != TokenKind::Number || !tokens[word].after_space || !tokens[next].after_space ||
      !unit_or_name.contains(tokens[word].text))
    return false;
  // The number at i is named, by a word that is no unit of a number before
  // it ("460 V 60 h 5" names nothing by "V").
  const std::vector<std::size_t> name = name_before(tokens, i);
  if (name.empty()) return false;
  const std::size_t k = name.front();
  if (k > 0 && tokens[k - 1].kind == TokenKind::Number &&
      (parse_unit(tokens[k].raw).ok() || !unit_case_readings(tokens[k].raw).empty()))
    return false;
  return !read_unit_after(tokens, next) && !percent_after(tokens, next);
}

// Whether the number at i is the hours of a UTC offset written glued to
// its zone ("UTC+1", "GMT-5"), with its sign apart or on the number.
bool hours_of_utc_offset(const std::vector<AskToken>& tokens, std::size_t i) {
  static const LexiconWords& zone_words = role_words("utc");
  if (tokens[i].kind != TokenKind::Number || tokens[i].after_space || i == 0) return false;
  const AskToken& before = tokens[i - 1];
  if (before.kind == TokenKind::Word && zone_words.contains(before.text))
    return tokens[i].raw[0] == '-' || tokens[i].raw[0] == '+';
  return i >= 2 && (before.raw == "+" || before.raw == "-") && !before.after_space &&
         tokens[i - 2].kind == TokenKind::Word && zone_words.contains(tokens[i - 2].text);
}

std::optional<UnitRun> read_unit_after(const std::vector<AskToken>& tokens, std::size_t i) {
  // A symbol between magnitude bars asks the magnitude of that symbol's
  // result: "|A|" is a line constant, never amperes.
  if (i + 1 < tokens.size() && tokens[i + 1].between_bars) return std::nullopt;
  // Degrees Celsius said apart: "15 deg C", "15 degrees Celsius", "15 ° C".
  if (i + 2 < tokens.size()) {
    const AskToken &degree = tokens[i + 1], &scale = tokens[i + 2];
    static const FirstByteWords degree_words(role_words("degree"));
    static const FirstByteWords celsius_words(role_words("celsius"));
    const bool degree_word = raw_is(tokens, i + 1, "\u00B0") || degree_words.contains(degree.text);
    if (degree_word && scale.after_space && (raw_is(tokens, i + 2, "C") || celsius_words.contains(scale.text))) {
      if (TextResult<ParsedUnit> celsius = parse_unit("degC"); celsius.ok())
        return UnitRun{"degC", 2, celsius.value(), ""};
    }
  }
  std::optional<UnitRun> best;
  std::string text;
  for (std::size_t k = 1; k <= kMaxUnitTokens && i + k < tokens.size(); ++k) {
    const AskToken& t = tokens[i + k];
    if (k >= 2 && t.after_space) {
      if (!spaced_product_at(tokens, i + k, text)) break;
      text += "*";
    }
    if (t.kind == TokenKind::Group) break;
    // A slash glued between a number and a unit is a reciprocal unit:
    // "-0.004/K" is -0.004 1/K.
    if (k == 1 && raw_is(tokens, i + k, "/") && !t.after_space && i + 2 < tokens.size() && !tokens[i + 2].after_space &&
        (tokens[i + 2].kind == TokenKind::Word || raw_is(tokens, i + 2, "\u00B0"))) {
      text = "1/";
      continue;
    }
    if (t.kind == TokenKind::Symbol && !unit_symbol(t.raw, k)) break;
    // A number opens a unit only as the "1" of a reciprocal ("1/K", "1/m").
    const bool reciprocal = raw_is(tokens, i + k, "1") && i + k + 1 < tokens.size() && raw_is(tokens, i + k + 1, "/") &&
                            !tokens[i + k + 1].after_space;
    if (t.kind == TokenKind::Number && k == 1 && !reciprocal) break;
    // A word with a digit that the lexicon gives a word for ("h2" for
    // hydrogen) is that word where no number is before it: "..., H2
    // kg/h?" asks the hydrogen in kg/h, never in henry squared times kg/h.
    if (k == 1 && tokens[i].kind != TokenKind::Number && t.kind == TokenKind::Word &&
        std::any_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        !synonym_words(normalize_word(t.text)).empty())
      break;
    text += t.raw;
    if (opens_nothing_yet(text)) continue;
    // "%/C" parses as a percent per coulomb, which per_kelvin reads first.
    TextResult<ParsedUnit> unit = parse_unit(text);
    if (unit.ok() && std::string_view(text) != "%/C") {
      best = UnitRun{text, k, unit.value(), ""};
    } else if (const std::optional<std::string> kelvin = per_kelvin(text)) {
      if (TextResult<ParsedUnit> per = parse_unit(*kelvin); per.ok()) best = UnitRun{*kelvin, k, per.value(), ""};
    } else if (std::optional<UnitRun> typed = unit_in_its_case(tokens, i, k, text)) {
      best = std::move(typed);
    }
  }
  if (best && best->tokens == 1 && names_value_after(tokens, i)) return std::nullopt;
  if (best && hours_of_utc_offset(tokens, i)) {
    static const ParsedUnit hour = parse_unit("h").value();
    if (!(best->unit.dim == hour.dim && best->unit.factor == kSecondsPerHour)) return std::nullopt;
  }
  if (best) {
    const std::size_t after = i + 1 + best->tokens;
    if (std::optional<std::string> thing = per_thing_at(tokens, after)) {
      best->per = std::move(*thing);
      best->tokens += 2;
    } else if (std::optional<UnitRun> under = unit_said_per(tokens, after)) {
      // "0.18 ohm per km" is 0.18 ohm/km: a value per length is no total.
      if (TextResult<ParsedUnit> whole = parse_unit(best->text + "/(" + under->text + ")"); whole.ok())
        best = UnitRun{best->text + " per " + under->text, best->tokens + 2, whole.value(), ""};
    }
  }
  return best;
}

bool dimensions_equal(const Dimension& a, const Dimension& b) { return a == b; }
bool is_dimensionless(const Dimension& d) { return d.is_dimensionless(); }

std::optional<JsonValue> read_number_list(std::string_view text) {
  std::string t(strip_white_space(text));
  if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = "[" + t.substr(1, t.size() - 2) + "]";
  std::optional<JsonValue> list;
  JsonParseResult parsed = json_parse(t);
  if (parsed.ok()) {
    list = std::move(parsed.value());
  } else {
    const std::vector<char32_t> chars = utf8::decode_all(strip_white_space(t));
    std::size_t pos = 0;
    list = parse_number_list(chars, pos, 0);
    if (!list || pos != chars.size()) return std::nullopt;
  }
  if (!is_number_list(*list, 1)) return std::nullopt;
  return list;
}

bool same_unit(const ParsedUnit& a, const ParsedUnit& b) {
  return dimensions_equal(a.dim, b.dim) && std::fabs(a.factor - b.factor) <= 1e-9 * std::max(a.factor, b.factor) &&
         a.offset == b.offset;
}

std::optional<JsonValue> parse_number_list(const std::vector<char32_t>& chars, std::size_t& pos,
                                           std::size_t depth) {
  if (depth > kMaxListDepth || pos >= chars.size() || chars[pos] != U'[') return std::nullopt;
  ++pos;
  JsonValue list = JsonValue::array();
  auto skip_space = [&] {
    while (pos < chars.size() && is_list_space(chars[pos])) ++pos;
  };
  for (;;) {
    skip_space();
    if (pos >= chars.size()) return std::nullopt;
    if (chars[pos] == U']') {
      ++pos;
      return list;
    }
    if (chars[pos] == U'[') {
      std::optional<JsonValue> inner = parse_number_list(chars, pos, depth + 1);
      if (!inner) return std::nullopt;
      list.push_back(std::move(*inner));
    } else {
      std::string run;
      while (pos < chars.size() && is_number_char(chars[pos])) run += static_cast<char>(chars[pos++]);
      std::optional<double> x = run.empty() ? std::nullopt : parse_float_text(run);
      if (!x || !std::isfinite(*x)) return std::nullopt;
      list.push_back(shortest_number(*x));
    }
    if (list.items().size() > kMaxListElements) return std::nullopt;
    skip_space();
    if (pos >= chars.size()) return std::nullopt;
    if (chars[pos] == U',') {
      ++pos;
    } else if (chars[pos] != U']') {
      return std::nullopt;
    }
  }
}

bool close_within(double a, double b, double tol) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  return std::fabs(a - b) <= tol * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

JsonValue shortest_number(double x) {
  JsonValue number = JsonValue::from_f64(x);
  if (!number.is_number()) return number;
  std::string text = number.number_text();
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return JsonValue::number_text(std::move(text));
}

bool numbers_equal(const JsonValue& a, const JsonValue& b) {
  if (a.is_array() && b.is_array()) {
    if (a.items().size() != b.items().size()) return false;
    for (std::size_t k = 0; k < a.items().size(); ++k)
      if (!numbers_equal(a.items()[k], b.items()[k])) return false;
    return true;
  }
  if (a.is_number() && b.is_number()) {
    const std::optional<double> x = a.as_f64();
    const std::optional<double> y = b.as_f64();
    return x && y && close_within(*x, *y, 1e-9);
  }
  return false;
}

// ---------------------------------------------------------------------------
// 4. Numbers as written

bool value_name_split_off(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p == 0 || p >= tokens.size() || tokens[p].after_space || tokens[p].kind != TokenKind::Number ||
      tokens[p].raw.empty() || !is_ascii_digit(static_cast<unsigned char>(tokens[p].raw.front())))
    return false;
  static const LexiconWords& glued_names = role_words("glued_name");
  static const LexiconWords& decimal_names = role_words("glued_decimal_name");
  static const LexiconWords& unit_names = role_words("glued_unit_name");
  const AskToken& name = tokens[p - 1];
  return name.kind == TokenKind::Word &&
         (glued_names.contains(name.text) || decimal_names.contains(name.text) || unit_names.contains(name.text));
}

namespace {

// Units said in words after a number (the lexicon's "spoken_unit" role):
// they say what the number is measured in, as a pure-number input's
// meaning does ("in degrees"), but the unit reader does not convert them.
bool is_spoken_unit(const AskToken& t) {
  static const LexiconWords& words = role_words("spoken_unit");
  return t.kind == TokenKind::Word && words.contains(t.text);
}

bool glued(const std::vector<AskToken>& tokens, std::size_t k) {
  return k < tokens.size() && !tokens[k].after_space;
}

// The digits after "^" in a unit are an exponent, not a value.
bool is_exponent(const std::vector<AskToken>& tokens, std::size_t p) { return p > 0 && tokens[p - 1].raw == "^"; }

bool is_symbol(const AskToken& t, std::string_view chars) {
  return t.kind == TokenKind::Symbol && t.raw.size() == 1 && chars.find(t.raw[0]) != std::string_view::npos;
}

// Whether what is glued after a value (at k) makes the number something
// else: a letter or digit ("0x10", "1e", "1.5.2"), a list, an operator or
// hyphen ("5-3", "5/3", "5-kW"), a colon before a word or digit ("13:nan",
// "13:00"), a comma or stop before a digit ("12,5"), or a "!" or "?"
// before more or before a unit ("0.5!%", "700! MW"). A closing mark
// before white space, or before a letter after a comma ("V,IL"), ends the
// value.
bool glued_after_makes_other(const std::vector<AskToken>& tokens, std::size_t k) {
  if (!glued(tokens, k)) return false;
  const AskToken& t = tokens[k];
  if (t.kind != TokenKind::Symbol) return true;
  // A colon with anything but a closing mark glued after it ("2:—", a
  // clock time cut short) is no end of the value either.
  if (is_symbol(t, ":")) return glued(tokens, k + 1) && !is_symbol(tokens[k + 1], ".,;)]'\"");
  if (is_symbol(t, ",.;'")) return glued(tokens, k + 1) && tokens[k + 1].kind == TokenKind::Number;
  // "0.5!%", "700! MW": a mark glued between the number and more, or
  // between the number and its unit, is no end of it.
  if (is_symbol(t, "!?"))
    return (glued(tokens, k + 1) && !is_symbol(tokens[k + 1], "!?.)]'\"")) || read_unit_after(tokens, k).has_value();
  return !is_symbol(t, ")]'\"");
}

// Whether the sign at k, glued to a number before it, joins two numbers
// ("5-3", "13:00", "12,5").
bool joins_numbers(const std::vector<AskToken>& tokens, std::size_t k) {
  return k > 0 && is_symbol(tokens[k], "-+/*:,.") && glued(tokens, k) && tokens[k - 1].kind == TokenKind::Number;
}

// Whether a word's last character is a digit or another numeric character
// ("h1", "n１２").
bool ends_in_numeric(std::string_view raw) {
  if (raw.empty()) return false;
  std::size_t last = raw.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(raw[last]) & 0xC0) == 0x80) --last;
  std::size_t i = last;
  return is_unicode_number(utf8::decode(raw, i));
}

bool names_a_symbol(const AskToken& word, const std::set<std::string>& symbols) {
  return std::any_of(symbols.begin(), symbols.end(), [&](const std::string& s) { return to_lower_case(s) == word.text; });
}

// The replacement character of a byte that is not UTF-8: it may have been
// any character, a minus sign or a digit among them.
bool is_replacement(const AskToken& t) { return t.kind == TokenKind::Symbol && t.raw == "\uFFFD"; }

// Whether the token at k, glued to the number after it, makes that number
// part of something else: a number or a sign joining two numbers ("5-3"),
// a word whose letters took the digits before a point ("press506.625",
// "given0.8", "X0.35") or a colon or comma, a sign after a word or a byte that is not UTF-8
// ("x-5", "inf-0.8", "\xFF-0.4") or such a byte itself.
bool glued_before_makes_other(const std::vector<AskToken>& tokens, std::size_t k,
                              const std::set<std::string>& symbols) {
  if (!glued(tokens, k + 1)) return false;
  const AskToken& t = tokens[k];
  // A name typed with its value glued to it ("z50", "dni560", "k1.8"; the
  // words cut it so) names the value; a label its number ("bus2").
  static const LexiconWords& labels = role_words("glued_label");
  if (value_name_split_off(tokens, k + 1) ||
      (t.kind == TokenKind::Word && labels.contains(t.text) && is_ascii_digit(tokens[k + 1].raw.front())))
    return false;
  if (t.kind == TokenKind::Number || t.kind == TokenKind::Word || is_replacement(t)) return true;
  if (joins_numbers(tokens, k)) return true;
  // A point glued before a number that has its own ("..5", "x..5").
  if (is_symbol(t, ".") && tokens[k + 1].raw.starts_with(".")) return true;
  // A colon or comma after a word that took digits: "without13:00",
  // "v1,00015" may be a clock time or a number cut by the word. An input's
  // symbol before a colon names the value after it ("X1:0.25").
  if (is_symbol(t, ":,") && glued(tokens, k) && k > 0 && tokens[k - 1].kind == TokenKind::Word &&
      ends_in_numeric(tokens[k - 1].raw))
    return !(t.raw == ":" && names_a_symbol(tokens[k - 1], symbols));
  // A sign glued between something and the number: the sign is no sign
  // there ("1.-52", "°-5"), and the number is no value of its own.
  if (is_symbol(t, "-+") && glued(tokens, k) && k > 0) return true;
  return is_symbol(t, "/*") && glued(tokens, k) && k > 0 &&
         (tokens[k - 1].kind == TokenKind::Word || is_replacement(tokens[k - 1]));
}

}  // namespace

bool percent_after(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p + 1 >= tokens.size()) return false;
  const AskToken& t = tokens[p + 1];
  static const LexiconWords& percent_words = role_words("percent");
  return (t.kind == TokenKind::Symbol && t.raw == "%") || (t.kind == TokenKind::Word && percent_words.contains(t.text));
}

std::size_t value_extent(const std::vector<AskToken>& tokens, std::size_t p) {
  return value_extent(tokens, p, read_unit_after(tokens, p));
}

std::size_t value_extent(const std::vector<AskToken>& tokens, std::size_t p, const std::optional<UnitRun>& unit) {
  std::size_t extent = 0;
  if (unit)
    extent = unit->tokens;
  else if (percent_after(tokens, p))
    extent = 1;
  const std::size_t next = p + 1 + extent;
  if (next < tokens.size() && is_spoken_unit(tokens[next]) && (extent > 0 || !names_value_after(tokens, p))) ++extent;
  return extent;
}

bool spoken_unit_fits(const std::vector<AskToken>& tokens, std::size_t p, std::string_view meaning) {
  return spoken_unit_fits(tokens, p, read_unit_after(tokens, p), meaning);
}

bool spoken_unit_fits(const std::vector<AskToken>& tokens, std::size_t p, const std::optional<UnitRun>& unit,
                      std::string_view meaning) {
  const std::size_t extent = value_extent(tokens, p, unit);
  if (extent == 0 || p + extent >= tokens.size()) return true;
  const std::string& word = tokens[p + extent].text;
  if (!is_spoken_unit(tokens[p + extent])) return true;
  // The word without its plural: "hours" is measured in "hour…".
  const std::string stem = word.ends_with("s") ? word.substr(0, word.size() - 1) : word;
  // A meaning that names its unit in words ("hour angle in degrees") is
  // measured in that unit alone: a word it only holds ("hour") is no unit
  // of it, and "2 hours" is no hour angle.
  static const LexiconWords& unit_words = role_words("unit_asked");
  const std::vector<AskToken>& said = tokens_of_text(meaning);
  bool names_unit = false;
  for (std::size_t k = 1; k < said.size(); ++k) {
    if (!is_spoken_unit(said[k])) continue;
    const bool after_unit_word = unit_words.contains(said[k - 1].text) ||
                                 (k >= 2 && unit_words.contains(said[k - 2].text) && said[k - 1].kind == TokenKind::Word);
    if (!after_unit_word) continue;
    names_unit = true;
    if (to_lower_case(said[k].text).starts_with(stem)) return true;
  }
  return !names_unit && to_lower_case(meaning).find(stem) != std::string::npos;
}

bool said_in_unit_of(const std::vector<AskToken>& tokens, std::size_t p, std::string_view meaning) {
  return said_in_unit_of(tokens, p, read_unit_after(tokens, p), meaning);
}

bool said_in_unit_of(const std::vector<AskToken>& tokens, std::size_t p, const std::optional<UnitRun>& unit,
                     std::string_view meaning) {
  const std::size_t extent = value_extent(tokens, p, unit);
  if (extent == 0 || p + extent >= tokens.size() || !is_spoken_unit(tokens[p + extent])) return false;
  const std::string& word = tokens[p + extent].text;
  const std::string stem = word.ends_with("s") ? word.substr(0, word.size() - 1) : word;
  // The meaning gives its value in the unit: the unit opens it ("hours in
  // the period") or follows the word of a unit ("in degrees", "in decimal
  // hours"); a word that only holds it ("hour angle") gives no unit.
  static const LexiconWords& unit_words = role_words("unit_asked");
  const std::vector<AskToken>& said = tokens_of_text(meaning);
  for (std::size_t k = 0; k < said.size(); ++k) {
    if (said[k].kind != TokenKind::Word || !to_lower_case(said[k].text).starts_with(stem)) continue;
    const bool after_unit_word = (k >= 1 && unit_words.contains(said[k - 1].text)) ||
                                 (k >= 2 && unit_words.contains(said[k - 2].text) && said[k - 1].kind == TokenKind::Word);
    if (k == 0 || after_unit_word) return true;
  }
  return false;
}

namespace {

// unit_tokens, with unit_at(p) giving read_unit_after(tokens, p).
template <typename UnitAt>
std::vector<bool> unit_tokens_read(const std::vector<AskToken>& tokens, const UnitAt& unit_at) {
  std::vector<bool> out(tokens.size(), false);
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const bool number = tokens[p].kind == TokenKind::Number && !is_exponent(tokens, p);
    static const FirstByteWords unit_asked_words(role_words("unit_asked"));
    const bool unit_asked = tokens[p].kind == TokenKind::Word && unit_asked_words.contains(tokens[p].text);
    if (!number && !unit_asked) continue;
    std::size_t extent = 0;
    if (number) {
      extent = value_extent(tokens, p, unit_at(p));
    } else if (const std::optional<UnitRun>& unit = unit_at(p)) {
      extent = unit->tokens;
    }
    for (std::size_t k = p + 1; k <= p + extent && k < tokens.size(); ++k) out[k] = true;
  }
  return out;
}

}  // namespace

std::vector<bool> unit_tokens(const std::vector<AskToken>& tokens) {
  return unit_tokens_read(tokens, [&](std::size_t p) { return read_unit_after(tokens, p); });
}

std::vector<bool> unit_tokens(const std::vector<AskToken>& tokens, const std::vector<std::optional<UnitRun>>& unit_after) {
  return unit_tokens_read(tokens, [&](std::size_t p) -> const std::optional<UnitRun>& { return unit_after[p]; });
}

namespace {

// Words that link a name to the value after it (the lexicon's "link" role:
// "voltage of 400 V", "the pressure is 2 bar"), and the signs that do
// ("V = 400 V", "V: 400 V").
constexpr std::array<std::string_view, 2> kLinkSigns{"=", ":"};

// Whether a word ends the words that name a value: a stop word or a word
// that links phrases ("with", "at", "and").
bool ends_naming(const AskToken& t) { return is_stop_word(t.text) || is_connector_word(t.text); }

}  // namespace

bool links_to_value(const AskToken& t) {
  static const LexiconWords& link_words = role_words("link");
  if (t.kind == TokenKind::Word) return link_words.contains(t.text);
  return t.kind == TokenKind::Symbol && std::find(kLinkSigns.begin(), kLinkSigns.end(), t.text) != kLinkSigns.end();
}

bool is_naming_word(const AskToken& t) { return t.kind == TokenKind::Word && !is_stop_word(t.text); }

namespace {

// Most words of a relative clause between its pronoun and the value it
// gives ("which I'd put at 7 %").
constexpr std::size_t kMaxRelativeClauseWords = 5;

}  // namespace

std::optional<std::size_t> relative_clause_comma(const std::vector<AskToken>& tokens, std::size_t k) {
  static const LexiconWords& relative = role_words("relative_pronoun");
  k = std::min(k, tokens.size());
  while (k > 0 && links_to_value(tokens[k - 1])) --k;
  if (k == 0 || is_naming_word(tokens[k - 1])) return std::nullopt;  // the clause names its value
  for (std::size_t words = 0; k > 1 && words <= kMaxRelativeClauseWords; --k) {
    const AskToken& t = tokens[k - 1];
    if (t.kind == TokenKind::Word && relative.contains(t.text)) {
      if (tokens[k - 2].raw == ",") return k - 2;
      return std::nullopt;
    }
    const bool apostrophe = t.kind == TokenKind::Symbol && (t.raw == "'" || t.raw == "\u2019");
    if (!apostrophe && t.kind != TokenKind::Word) return std::nullopt;
    if (t.kind == TokenKind::Word) ++words;
  }
  return std::nullopt;
}

std::vector<std::size_t> name_before(const std::vector<AskToken>& tokens, std::size_t p) {
  std::vector<std::size_t> positions;
  std::size_t k = p;
  while (k > 0 && links_to_value(tokens[k - 1])) --k;
  // A value given in a relative clause that does not name it is named by
  // the words before the clause.
  if (const std::optional<std::size_t> comma = relative_clause_comma(tokens, k)) return name_before(tokens, *comma);
  // A prime glued to the symbol it marks ("R2' = 0.3", a value referred to
  // the other side) is the symbol's, not the end of the name.
  if (k > 1 && tokens[k - 1].kind == TokenKind::Symbol && tokens[k - 1].raw == "'" && !tokens[k - 1].after_space &&
      tokens[k - 2].kind == TokenKind::Word)
    --k;
  for (; k > 0 && positions.size() < kMaxNamingWords && is_naming_word(tokens[k - 1]); --k) positions.push_back(k - 1);
  return positions;
}

bool written_in_digits(const AskToken& t) {
  return t.kind == TokenKind::Number && all_ascii_digits(t.raw);
}

bool named_in_terse_run(const std::vector<AskToken>& tokens, std::size_t p, const std::vector<bool>* value_token) {
  const auto of_value = [&](std::size_t k) { return value_token && k < value_token->size() && (*value_token)[k]; };
  std::size_t k = std::min(p, tokens.size());
  std::size_t words = 0;
  for (; k > 0 && words < kMaxNamingWords && tokens[k - 1].kind == TokenKind::Word && !of_value(k - 1); --k, ++words)
    if (ends_naming(tokens[k - 1])) return false;
  if (words == 0) return false;
  if (k == 0) return true;
  const AskToken& before = tokens[k - 1];
  return of_value(k - 1) || before.kind == TokenKind::Number || before.kind == TokenKind::Group ||
         (before.kind == TokenKind::Symbol && !links_to_value(before));
}

std::vector<bool> tokens_of_values(const std::vector<AskToken>& tokens, const std::vector<bool>& unit_token) {
  std::vector<bool> out = unit_token;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const AskToken& t = tokens[p];
    const bool value = (t.kind == TokenKind::Number && !is_exponent(tokens, p) && !joined_count_word(tokens, p)) ||
                       t.kind == TokenKind::Group;
    if (!value) continue;
    std::size_t k = p + 1;
    while (k < tokens.size() && k < unit_token.size() && unit_token[k]) ++k;
    std::size_t end = k;
    while (end < tokens.size() && end - k < kMaxNamingWords && tokens[end].kind == TokenKind::Word &&
           !ends_naming(tokens[end]))
      ++end;
    // One word between two values that no link or mark parts names the
    // later one, typed in haste: "3 MW pf 0.85", "dhi 140 ghi 635 W/m2".
    const auto opens_value = [&](std::size_t i) {
      return i < tokens.size() && (tokens[i].kind == TokenKind::Number || tokens[i].kind == TokenKind::Group);
    };
    const bool names_next = end > k && end < tokens.size() &&
                            ((links_to_value(tokens[end]) && opens_value(end + 1)) || (end == k + 1 && opens_value(end)));
    if (names_next) continue;
    // Words that run into the next value: of a value named before it ("core
    // loss 1.2 kW cu loss 5 kW") they are all the next value's name; else the
    // last one is ("75% load pf .9").
    if (end > k + 1 && opens_value(end)) {
      end = named_in_terse_run(tokens, p, &unit_token) ? k : end - 1;
    }
    for (std::size_t q = k; q < end; ++q) out[q] = true;
  }
  return out;
}

std::optional<std::size_t> joined_count_word(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p + 2 >= tokens.size() || tokens[p].kind != TokenKind::Number || is_exponent(tokens, p)) return std::nullopt;
  const AskToken& count = tokens[p];
  if (!all_ascii_digits(count.raw)) return std::nullopt;
  if (!(count.value >= 1.0 && count.value <= kMaxJoinedCount)) return std::nullopt;
  if (tokens[p + 1].raw != "-" || !glued(tokens, p + 1)) return std::nullopt;
  const AskToken& word = tokens[p + 2];
  if (word.kind != TokenKind::Word || !glued(tokens, p + 2) || parse_unit(word.raw).ok()) return std::nullopt;
  return p + 2;
}

std::optional<std::size_t> glued_count_word(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p + 1 >= tokens.size() || tokens[p].kind != TokenKind::Number || is_exponent(tokens, p)) return std::nullopt;
  const AskToken &count = tokens[p], &word = tokens[p + 1];
  if (!all_ascii_digits(count.raw) || !(count.value >= 1.0 && count.value <= kMaxJoinedCount)) return std::nullopt;
  if (p > 0 && glued(tokens, p) && tokens[p - 1].raw != "(") return std::nullopt;
  // One letter alone is the initial of what is counted only where the
  // lexicon's "count_initials" say so ("4p"): "80c" is a temperature.
  static const LexiconWords& initials = role_words("count_initials");
  if (word.kind != TokenKind::Word || !glued(tokens, p + 1) || word.text.empty() ||
      (word.text.size() == 1 && !initials.contains(word.text)) ||
      !std::all_of(word.text.begin(), word.text.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    return std::nullopt;
  if (parse_unit(word.raw).ok() || !unit_case_readings(word.raw).empty() || read_unit_after(tokens, p))
    return std::nullopt;
  // Nothing glued after the word but a mark that ends it ("3ph,").
  if (glued(tokens, p + 2) && !(is_symbol(tokens[p + 2], ",;.?!:)") && !glued(tokens, p + 3))) return std::nullopt;
  return p + 1;
}

std::vector<MalformedNumber> malformed_numbers(const std::vector<AskToken>& tokens,
                                               const std::set<std::string>& symbols,
                                               const std::vector<std::optional<UnitRun>>* unit_after) {
  std::vector<MalformedNumber> out;
  std::size_t unit_end = 0;  // the tokens of the last number's unit ("1/K") are no numbers
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || is_exponent(tokens, p) || joined_count_word(tokens, p) || p < unit_end)
      continue;
    const std::size_t after =
        p + 1 + (unit_after ? value_extent(tokens, p, (*unit_after)[p]) : value_extent(tokens, p));
    unit_end = after;
    const bool glued_before = p > 0 && glued_before_makes_other(tokens, p - 1, symbols);
    // A point and letters glued right after the digits ("13.S h"): a digit
    // mistyped, not a sentence's end.
    const bool letters_after_point = after == p + 1 && after + 1 < tokens.size() && is_symbol(tokens[after], ".") &&
                                     glued(tokens, after) && glued(tokens, after + 1) &&
                                     tokens[after + 1].kind == TokenKind::Word;
    // Thousands grouped with a blank ("12 000 mm", "50 000 ohm"): the group
    // alone is no value, and which value the two make is left unread.
    const bool blank_group = p > 0 && tokens[p].after_space && written_in_digits(tokens[p]) &&
                             tokens[p].raw.size() == 3 && tokens[p].raw.front() == '0' &&
                             written_in_digits(tokens[p - 1]);
    if (!glued_before && !letters_after_point && !blank_group && !glued_after_makes_other(tokens, after)) continue;
    std::size_t first = blank_group ? p - 1 : p;
    while (first > 0 && glued_before_makes_other(tokens, first - 1, symbols)) --first;
    std::size_t end = letters_after_point ? after + 2 : after;
    while (end < tokens.size() && glued_after_makes_other(tokens, end)) ++end;
    MalformedNumber m{first, end, {}};
    for (std::size_t k = first; k < end; ++k) m.text += (k > first && tokens[k].after_space ? " " : "") + tokens[k].raw;
    out.push_back(std::move(m));
    p = end - 1;
  }
  return out;
}

Doubt malformed_number_doubt(const MalformedNumber& m) {
  return make_doubt(Reason::MalformedNumber, {utf8::shortened(m.text, kMaxQuotedNumberChars)});
}

bool rating_holds(const std::vector<AskToken>& tokens, std::size_t last, const Dimension& dim) {
  constexpr std::size_t kMaxRatingValues = 3;      // a base of a power and a voltage, a frequency at most
  constexpr std::size_t kMaxRatingUnitTokens = 3;  // "kg/m3" is three tokens after its number
  std::size_t value = last;
  for (std::size_t seen = 1; seen < kMaxRatingValues && value > 0; ++seen) {
    std::size_t next = value;  // the token after the earlier value and its unit
    if (tokens[next - 1].kind == TokenKind::Symbol && tokens[next - 1].raw == ",") --next;
    std::optional<std::size_t> earlier;
    std::optional<UnitRun> unit;
    for (std::size_t back = 2; back <= kMaxRatingUnitTokens + 1 && back <= next && !earlier; ++back) {
      const std::size_t n = next - back;
      if (tokens[n].kind != TokenKind::Number) continue;
      unit = read_unit_after(tokens, n);
      if (unit && n + 1 + unit->tokens == next) earlier = n;
    }
    if (!earlier || percent_after(tokens, *earlier)) return false;
    if (dimensions_equal(unit->unit.dim, dim)) return true;
    value = *earlier;
  }
  return false;
}

// The position after an arrow at k ("->", "=>", "→", "⇒"), or none.
std::optional<std::size_t> after_arrow(const std::vector<AskToken>& tokens, std::size_t k) {
  const AskToken& t = tokens[k];
  if (t.kind != TokenKind::Symbol) return std::nullopt;
  if (t.raw == "\u2192" || t.raw == "\u21D2") return k + 1;
  if ((t.raw == "-" || t.raw == "=") && k + 1 < tokens.size() && tokens[k + 1].raw == ">" && !tokens[k + 1].after_space)
    return k + 2;
  return std::nullopt;
}

}  // namespace qv
