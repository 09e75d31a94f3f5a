// Recognising what the values of a question are before they are placed:
// numbers written in other forms, clock times, UTC offsets, dates, values
// with a direction, complex values, lists, counts joined to a word, numbers
// written inside a choice's name, and numbers glued to something that makes
// them no stated value.
//
// Sections:
//   0. Annotating the question: numbers written in other forms, clock
//      times, UTC offsets, dates, directions, complex values
//   1. Malformed numbers
//   2. Counts joined to a word
//   3. Stated lists
//   4. Numbers of choices written apart
//   5. Values of typed spans
#include "reader/recognisers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/lexicon.h"
#include "reader/reasons.h"
#include "runtime/num.h"  // parse_float_text
#include "reader/question_text.h"
#include "reader/reading_steps.h"

namespace qv {

namespace {

// Fewest branches "i-j x" that a list of them written in running text has:
// one alone ("1-2 0.1") may be a range and a number.
constexpr std::size_t kLeastBranches = 2;

// Fewest rows of a matrix written as bracketed rows of numbers parted by
// blanks: one alone ("[1 2]") is no list this reader reads.
constexpr std::size_t kLeastRows = 2;

}  // namespace

// ---------------------------------------------------------------------------
// 0. Annotating the question

namespace {

// A clock time's hours and minutes: "13:30", "9:45", "1:30 pm".
constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerHour = 60.0;
// Time zones lie from 12 hours west of UTC to 14 hours east of it.
constexpr double kWestmostUtcOffset = -12.0;
constexpr double kEastmostUtcOffset = 14.0;
// The days of a month and the day numbers of a year of 365 days: a date
// says a day of the year as a calendar of no leap year counts it.
constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool is_symbol_raw(const AskToken& t, std::string_view raw) { return t.kind == TokenKind::Symbol && t.raw == raw; }
bool is_number(const AskToken& t) { return t.kind == TokenKind::Number; }
bool is_word(const AskToken& t, std::string_view text) { return t.kind == TokenKind::Word && t.text == text; }
bool unsigned_number(const AskToken& t) {
  return is_number(t) && !t.raw.empty() && t.raw[0] != '-' && t.raw[0] != '+';
}
// Digits only, of one to max_digits: the parts of a clock time or of a
// number written with thousands separators.
bool digits_of(const AskToken& t, std::size_t least, std::size_t most) {
  return is_number(t) && t.raw.size() >= least && t.raw.size() <= most && all_ascii_digits(t.raw);
}

// A token that says the number after it begins a value: the question's
// start, a link ("of", "is", "=", ":"), or an opening mark.
bool opens_value(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k == 0) return true;
  const AskToken& t = tokens[k - 1];
  return links_to_value(t) || is_symbol_raw(t, "(") || is_symbol_raw(t, "[") || is_symbol_raw(t, ",") ||
         is_symbol_raw(t, ";") || is_word(t, "at") || is_word(t, "to") || is_word(t, "by") || is_word(t, "from");
}

// A token that ends a value before a sign: a number, a list or a closing
// mark ("5 - 3", "(2) - 1"): the sign after it is an operator.
bool ends_value(const AskToken& t) {
  return is_number(t) || t.kind == TokenKind::Group || is_symbol_raw(t, ")") || is_symbol_raw(t, "]");
}

AskToken number_token(std::string raw, double value, bool after_space) {
  std::string text = raw;
  return AskToken{std::move(text), std::move(raw), value, after_space, TokenKind::Number};
}

// The words of a section's rows, lower case, with the row's member `key`.
struct WordRow {
  std::string word;
  const JsonValue* row;
  std::string lower;  // the word in lower case, made once
};
std::vector<WordRow> section_words(std::string_view section) {
  std::vector<WordRow> out;
  for (const JsonValue& row : reader_lexicon().section(section))
    for (std::string_view form : row_texts(row, "forms"))
      out.push_back({std::string(form), &row, to_lower_case(form)});
  return out;
}

// The direction and sign words and the months of the lexicon, read once.
struct RecogniserWords {
  std::vector<WordRow> directions;  // "forms", "pole", "sign"
  std::vector<WordRow> months;      // "forms", "month"
};
const RecogniserWords& recogniser_words() {
  static const RecogniserWords words{section_words("directions"), section_words("months")};
  return words;
}

// The row whose form is the token: a form of one letter compared as
// written ("S"), a longer one in lower case ("south", "South").
const JsonValue* find_row(const std::vector<WordRow>& rows, const AskToken& t) {
  if (t.kind != TokenKind::Word) return nullptr;
  for (const WordRow& r : rows)
    if (r.word.size() == 1 ? t.raw == r.word : t.text == r.lower) return r.row;
  return nullptr;
}

bool row_flag(const JsonValue& row, std::string_view member) {
  const JsonValue* v = row.find(member);
  return v && v->is_bool() && v->as_bool();
}

double row_number(const JsonValue& row, std::string_view member) {
  const JsonValue* v = row.find(member);
  return v && v->is_number() ? v->as_f64().value_or(0.0) : 0.0;
}

// How far into a bracket after a value its signed restatement may stand
// ("(capacitive, -2 Mvar)").
constexpr std::size_t kMaxRestatingTokens = 8;

// The question's tokens with each number written in another form rebuilt
// as one number token, and the spans of those numbers and of the values
// the reader cannot read.
class NumberForms {
 public:
  NumberForms(const std::vector<AskToken>& tokens, bool c_is_celsius) : in_(tokens), c_is_celsius_(c_is_celsius) {}

  void run(Annotation& out) {
    for (std::size_t p = 0; p < in_.size();) {
      std::size_t next = p;
      if (thousands(p, out, next) || voltage_ratio(p, out, next) || fraction(p, out, next) ||
          range_start(p, out, next) || power_plus_reactive(p, next) || restated_with_sign(p, next) ||
          unit_hyphen_word(p, out, next) || glued_slash_between_ratings(p, out, next) || detached_sign(p, out, next) ||
          other_script_digits(p, out, next) || number_word(p, out, next) || celsius_c(p, out, next)) {
        p = next;
        continue;
      }
      out.tokens.push_back(in_[p]);
      ++p;
    }
    out.span_of.resize(out.tokens.size());
    for (std::size_t s = 0; s < out.spans.size(); ++s)
      for (std::size_t k = out.spans[s].first; k < out.spans[s].end; ++k) out.span_of[k] = s;
  }

 private:
  // "1,500" and "12,000,000.5": a number of one to three digits, then
  // groups of three glued after glued commas; the last group may carry a
  // fraction. "12,5" and "1,50" are no such number (they stay malformed).
  bool thousands(std::size_t p, Annotation& out, std::size_t& next) {
    const AskToken& head = in_[p];
    if (!is_number(head) || head.raw.empty()) return false;
    const std::string_view lead = head.raw[0] == '-' || head.raw[0] == '+' ? std::string_view(head.raw).substr(1)
                                                                         : std::string_view(head.raw);
    if (lead.empty() || lead.size() > 3 || !all_ascii_digits(lead)) return false;
    std::string digits(head.raw);
    std::string written = head.raw;
    std::size_t k = p + 1;
    bool fraction = false;
    while (!fraction && k + 1 < in_.size() && is_symbol_raw(in_[k], ",") && !in_[k].after_space &&
           is_number(in_[k + 1]) && !in_[k + 1].after_space) {
      const std::string& group = in_[k + 1].raw;
      const std::size_t point = group.find('.');
      const std::string_view whole = std::string_view(group).substr(0, point);
      if (whole.size() != 3 || !all_ascii_digits(whole)) return false;
      fraction = point != std::string::npos;
      digits += group;
      written += "," + group;
      k += 2;
    }
    if (k == p + 1) return false;
    // A comma and digits glued after the last group: not a number written so.
    if (k < in_.size() && !in_[k].after_space && (is_number(in_[k]) || is_symbol_raw(in_[k], ","))) return false;
    const std::optional<double> value = parse_float_text(digits);
    if (!value) return false;
    push_number(out, number_token(digits, *value, head.after_space), written);
    next = k;
    return true;
  }

  // Two numbers glued by a slash, "a/b", that nothing glued before or
  // after makes part of something longer ("1/2/3", "x1/2", "6/21/2024").
  bool slash_pair_at(std::size_t p) const {
    if (p + 2 >= in_.size() || !unsigned_number(in_[p]) || !is_symbol_raw(in_[p + 1], "/") || in_[p + 1].after_space ||
        !unsigned_number(in_[p + 2]) || in_[p + 2].after_space)
      return false;
    if (p > 0 && !in_[p].after_space && !is_symbol_raw(in_[p - 1], "(")) return false;
    // Glued after it: a unit ("20/0.4kV") or a closing mark; a stop or
    // comma only before white space ("1/7." but not "1/7.5", "1/7,5").
    const std::size_t after = p + 3;
    if (after >= in_.size() || in_[after].after_space || in_[after].kind == TokenKind::Word) return true;
    if (is_symbol_raw(in_[after], ".") || is_symbol_raw(in_[after], ","))
      return after + 1 >= in_.size() || in_[after + 1].after_space;
    return in_[after].kind == TokenKind::Symbol && !is_symbol_raw(in_[after], "/") && !is_sign(in_[after]) &&
           !is_symbol_raw(in_[after], ":");
  }

  // The two voltages of a transformer written as a ratio with one unit
  // after both, the higher first: "20/0.4 kV", "2400/240 V". Rebuilt as
  // "20 kV / 0.4 kV", two ratings the qualifiers tell apart as the high
  // (primary) and low (secondary) sides. A slash between a number and a
  // unit or word ("0.68 V/cell", "kg/m3") is no ratio; written low first
  // ("0.4/20 kV") it may be a step-up's or a slip, and of another unit
  // ("200/5 A") another kind of ratio: those stay unread.
  bool voltage_ratio(std::size_t p, Annotation& out, std::size_t& next) {
    if (!slash_pair_at(p)) return false;
    const std::optional<UnitRun> unit = read_unit_after(in_, p + 2);
    static const std::optional<Dimension> volt = [] {
      TextResult<ParsedUnit> v = parse_unit("V");
      return v.ok() ? std::optional<Dimension>(v.value().dim) : std::nullopt;
    }();
    if (!unit || !volt || !dimensions_equal(unit->unit.dim, *volt) || unit->unit.offset != 0.0) return false;
    const AskToken &high = in_[p], &low = in_[p + 2];
    if (!std::isfinite(high.value) || !(high.value > low.value) || !(low.value > 0.0)) return false;
    const std::size_t unit_first = p + 3, unit_end = p + 3 + unit->tokens;
    push_number(out, high, high.raw);
    for (std::size_t k = unit_first; k < unit_end; ++k) {
      out.tokens.push_back(in_[k]);
      if (k == unit_first) out.tokens.back().after_space = true;
    }
    AskToken slash = in_[p + 1];
    slash.after_space = true;
    out.tokens.push_back(std::move(slash));
    AskToken second = low;
    second.after_space = true;
    push_number(out, std::move(second), low.raw);
    next = unit_first;  // the unit after the low side is its own, copied as written
    return true;
  }

  // A fraction of two whole numbers, the smaller over the larger, with no
  // unit after it: "the 1/7 exponent", "3/4 of the rating". One number
  // token of its quotient. After "on" it may be a date ("on 6/21") and
  // stays unread, as does one with a unit ("1/2 h").
  bool fraction(std::size_t p, Annotation& out, std::size_t& next) {
    if (!slash_pair_at(p)) return false;
    const AskToken &top = in_[p], &bottom = in_[p + 2];
    if (!digits_of(top, 1, 2) || !digits_of(bottom, 1, 2) || top.raw[0] == '0' || bottom.raw[0] == '0') return false;
    if (!(top.value < bottom.value)) return false;
    if (p > 0 && is_word(in_[p - 1], "on")) return false;
    if (p + 3 < in_.size() && !in_[p + 3].after_space && in_[p + 3].kind == TokenKind::Word) return false;
    if (read_unit_after(in_, p + 2) || percent_after(in_, p + 2)) return false;
    const double quotient = top.value / bottom.value;
    push_number(out, number_token(shortest_number(quotient).number_text(), quotient, top.after_space),
                top.raw + "/" + bottom.raw);
    next = p + 3;
    return true;
  }

  // A range whose unit is written once, after its end: "from 10 to 200
  // bar" is "from 10 bar to 200 bar". The unit's tokens are copied after
  // the start; a start with a unit of its own keeps it.
  bool range_start(std::size_t p, Annotation& out, std::size_t& next) const {
    if (p == 0 || p + 2 >= in_.size() || !is_number(in_[p]) || !is_word(in_[p - 1], "from") ||
        !is_word(in_[p + 1], "to") || !is_number(in_[p + 2]))
      return false;
    if (read_unit_after(in_, p) || percent_after(in_, p)) return false;
    const std::optional<UnitRun> unit = read_unit_after(in_, p + 2);
    if (!unit) return false;
    out.tokens.push_back(in_[p]);
    for (std::size_t k = p + 3; k < p + 3 + unit->tokens; ++k) {
      out.tokens.push_back(in_[k]);
      if (k == p + 3) out.tokens.back().after_space = in_[p + 3].after_space;
    }
    next = p + 1;
    return true;
  }

  // A load written as its complex power, "450 kW + 200 kvar": the "+"
  // lists the reactive power after the real one, and is dropped. Any other
  // sign between two values stays an operator this reader does not read.
  bool power_plus_reactive(std::size_t p, std::size_t& next) const {
    if (!is_symbol_raw(in_[p], "+") || !in_[p].after_space || p < 2 || p + 2 >= in_.size()) return false;
    const AskToken &real_unit = in_[p - 1], &number = in_[p + 1];
    if (!is_number(in_[p - 2]) || real_unit.kind != TokenKind::Word || !unsigned_number(number) || !number.after_space)
      return false;
    const bool real = real_unit.raw == "W" || names_prefixed_unit(real_unit.raw, "W");
    const std::optional<UnitRun> reactive = read_unit_after(in_, p + 1);
    if (!real || !reactive || !(reactive->text == "var" || names_prefixed_unit(reactive->text, "var"))) return false;
    next = p + 1;
    return true;
  }

  // A value the bracket right after it writes again with its sign, "2 Mvar
  // (capacitive, -2 Mvar)": the bracket says the value as meant, and the
  // unsigned one before it is dropped. The same magnitude in the same unit
  // with the other sign, within the bracket, and nothing else.
  bool restated_with_sign(std::size_t p, std::size_t& next) const {
    if (!is_number(in_[p]) || in_[p].value <= 0.0) return false;
    const std::optional<UnitRun> unit = read_unit_after(in_, p);
    if (!unit) return false;
    const std::size_t open = p + unit->tokens + 1;
    if (open >= in_.size() || in_[open].raw != "(") return false;
    for (std::size_t k = open + 1; k < in_.size() && k < open + kMaxRestatingTokens && in_[k].raw != ")"; ++k) {
      if (!is_number(in_[k])) continue;
      const std::optional<UnitRun> again = read_unit_after(in_, k);
      if (in_[k].value != -in_[p].value || !again || again->text != unit->text) return false;
      next = open;
      return true;
    }
    return false;
  }

  // The unit of the number whose unit ends the tokens read so far ("20 kV"
  // of "a 20 kV"), or none.
  static std::optional<UnitRun> unit_ending(const Annotation& out) {
    for (std::size_t run = 1; run <= kMaxUnitTokens && run < out.tokens.size(); ++run) {
      const std::size_t number = out.tokens.size() - 1 - run;
      if (!is_number(out.tokens[number])) continue;
      std::optional<UnitRun> unit = read_unit_after(out.tokens, number);
      if (unit && unit->tokens == run && unit->per.empty()) return unit;
    }
    return std::nullopt;
  }

  // A value whose unit a hyphen joins to a word, "a 20°-tilted roof", "a
  // 10 m-long span": the word names the value as it would written apart.
  bool unit_hyphen_word(std::size_t p, Annotation& out, std::size_t& next) const {
    if (!is_symbol_raw(in_[p], "-") || in_[p].after_space || p + 1 >= in_.size()) return false;
    const AskToken& word = in_[p + 1];
    if (word.kind != TokenKind::Word || word.after_space || parse_unit(word.raw).ok()) return false;
    if (!unit_ending(out)) return false;
    AskToken apart = word;
    apart.after_space = true;
    out.tokens.push_back(std::move(apart));
    next = p + 2;
    return true;
  }

  // Two ratings of one dimension with the slash glued between them,
  // "20 kV/0.4 kV", "11 kV/415 V": written apart, "20 kV / 0.4 kV", as
  // the qualifiers read two ratings.
  bool glued_slash_between_ratings(std::size_t p, Annotation& out, std::size_t& next) const {
    if (!is_symbol_raw(in_[p], "/") || in_[p].after_space || p + 1 >= in_.size() || !unsigned_number(in_[p + 1]) ||
        in_[p + 1].after_space)
      return false;
    const std::optional<UnitRun> before = unit_ending(out);
    const std::optional<UnitRun> after = read_unit_after(in_, p + 1);
    if (!before || !after || is_dimensionless(before->unit.dim) || !dimensions_equal(before->unit.dim, after->unit.dim))
      return false;
    for (std::size_t k = p; k <= p + 1; ++k) {
      AskToken apart = in_[k];
      apart.after_space = true;
      out.tokens.push_back(std::move(apart));
    }
    next = p + 2;
    return true;
  }

  // "15 C" where the capability reads no charge: degrees Celsius, written
  // "degC" so that the unit reader reads it so. A "C rate" ("2 C rate") is
  // a current, and "C" glued to more ("C/min", "C^2") another unit.
  bool celsius_c(std::size_t p, Annotation& out, std::size_t& next) {
    if (!c_is_celsius_ || in_[p].raw != "C" || p == 0 || !is_number(in_[p - 1]) || out.tokens.empty() ||
        !is_number(out.tokens.back()))
      return false;
    if (p + 1 < in_.size()) {
      const AskToken& after = in_[p + 1];
      const bool glued_on = !after.after_space && (after.kind != TokenKind::Symbol || is_symbol_raw(after, "/") ||
                                                   is_symbol_raw(after, "^") || is_sign(after));
      if (glued_on || is_word(after, "rate")) return false;
    }
    AskToken celsius = in_[p];
    celsius.raw = "degC";
    celsius.text = "degc";
    out.tokens.push_back(std::move(celsius));
    next = p + 1;
    return true;
  }

  // A sign apart from its number: "- 0.13", "negative 0.13", "minus 5",
  // where a value begins. After a value ("5 - 3", "5 minus 3") the sign is
  // an operator, and the whole is a value this reader does not read.
  bool detached_sign(std::size_t p, Annotation& out, std::size_t& next) {
    const AskToken& sign = in_[p];
    // Signs glued in a row before a number ("--50", "+-3", "- -5"): no sign
    // this reader reads.
    if (is_sign(sign)) {
      std::size_t k = p + 1;
      while (k < in_.size() && is_sign(in_[k])) ++k;
      if (k < in_.size() && is_number(in_[k]) && (k > p + 1 || !unsigned_number(in_[k])) && !in_[p + 1].after_space) {
        push_unreadable(out, p, k + 1);
        next = k + 1;
        return true;
      }
    }
    const bool symbol = is_symbol_raw(sign, "-") || is_symbol_raw(sign, "+");
    const bool word = is_word(sign, "negative") || is_word(sign, "minus");
    if ((!symbol && !word) || p + 1 >= in_.size() || !unsigned_number(in_[p + 1])) return false;
    if (symbol && !in_[p + 1].after_space) return false;  // glued: the tokenizer's own reading
    const bool negative = sign.raw == "-" || word;
    if (p > 0 && ends_value(in_[p - 1])) {
      if (!symbol) return false;
      // The value before the sign is pushed already: it becomes part of
      // the unreadable whole, not a token twice.
      const bool last_is_span = !out.spans.empty() && out.spans.back().end == out.tokens.size();
      if (!out.tokens.empty() && !last_is_span && out.tokens.back().raw == in_[p - 1].raw) out.tokens.pop_back();
      push_unreadable(out, p - 1, p + 2);
      next = p + 2;
      return true;
    }
    // After a word that is no link ("declination - 23.45") the mark may be
    // a dash or a sign: not read either way.
    if (symbol && !opens_value(in_, p)) {
      push_unreadable(out, p, p + 2);
      next = p + 2;
      return true;
    }
    const AskToken& n = in_[p + 1];
    push_number(out, number_token((negative ? "-" : "") + n.raw, negative ? -n.value : n.value, sign.after_space),
                sign.raw + " " + n.raw);
    next = p + 2;
    return true;
  }

  // A number said in a word where the words after it say what it counts
  // or measures: "unity power factor" is a power factor of 1. The words are
  // the lexicon's "number_words", each with the phrases it must stand before.
  bool number_word(std::size_t p, Annotation& out, std::size_t& next) {
    if (in_[p].kind != TokenKind::Word) return false;
    // The rows by their forms, gathered once: most words are none.
    using RowsByForm = std::unordered_map<std::string, std::vector<const JsonValue*>>;
    static const RowsByForm rows_by_form = [] {
      RowsByForm by_form;
      for (const JsonValue& row : reader_lexicon().section("number_words"))
        for (std::string_view form : row_texts(row, "forms")) by_form[std::string(form)].push_back(&row);
      return by_form;
    }();
    const auto found = rows_by_form.find(in_[p].text);
    if (found == rows_by_form.end()) return false;
    for (const JsonValue* row_pointer : found->second) {
      const JsonValue& row = *row_pointer;
      // "a fraction of full load": the word after "of" is the base the
      // fraction is taken of, no value, where the row says so.
      const std::vector<std::string_view> not_after = row_texts(row, "not_after");
      if (p > 0 && std::find(not_after.begin(), not_after.end(), in_[p - 1].text) != not_after.end()) continue;
      for (std::string_view before : row_texts(row, "before")) {
        const std::vector<AskToken>& phrase = tokens_of_text(before);
        bool stands = p + phrase.size() < in_.size();
        for (std::size_t k = 0; stands && k < phrase.size(); ++k) stands = in_[p + 1 + k].text == phrase[k].text;
        // A phrase that ends its noun ("at full load,") and not one that
        // opens a longer name ("full load copper loss"), where the row says so.
        const std::size_t end = p + 1 + phrase.size();
        if (stands && row_flag(row, "ends_noun") && end < in_.size() && in_[end].kind == TokenKind::Word &&
            !is_stop_word(in_[end].text))
          stands = false;
        if (!stands) continue;
        const double value = row_number(row, "value");
        // "unity power factor of 1" writes the value itself; "of 0.9"
        // contradicts the word.
        const std::size_t after = p + 1 + phrase.size();
        // "at full load (load 1)": the brackets write the value itself.
        if (after < in_.size() && in_[after].raw == "(")
          for (std::size_t k = after + 1; k < in_.size() && in_[k].raw != ")"; ++k)
            if (is_number(in_[k]) && in_[k].value == value) return false;
        if (after + 1 < in_.size() && links_to_value(in_[after]) && is_number(in_[after + 1])) {
          if (in_[after + 1].value == value) return false;
          push_unreadable(out, p, after + 2);
          next = after + 2;
          return true;
        }
        push_number(out, number_token(shortest_number(value).number_text(), value, in_[p].after_space), in_[p].raw);
        next = p + 1;
        return true;
      }
    }
    return false;
  }

  // Digits of another script ("۱۲", "１２") or numeric signs ("½") beside
  // or without ASCII digits: the value they write is not read, and never
  // read without them.
  bool other_script_digits(std::size_t p, Annotation& out, std::size_t& next) {
    if (!numeric_symbol(in_[p])) return false;
    std::size_t first = p, end = p + 1;
    const bool last_is_span = !out.spans.empty() && out.spans.back().end == out.tokens.size();
    if (first > 0 && is_number(in_[first - 1]) && !in_[first].after_space && !out.tokens.empty() &&
        is_number(out.tokens.back()) && !last_is_span) {
      out.tokens.pop_back();  // the ASCII digits glued before it
      --first;
    }
    while (end < in_.size() && !in_[end].after_space && (numeric_symbol(in_[end]) || is_number(in_[end]))) ++end;
    push_unreadable(out, first, end);
    next = end;
    return true;
  }

  static bool is_sign(const AskToken& t) { return is_symbol_raw(t, "-") || is_symbol_raw(t, "+"); }

  static bool numeric_symbol(const AskToken& t) {
    if (t.kind != TokenKind::Symbol) return false;
    std::size_t i = 0;
    const char32_t c = utf8::decode(t.raw, i);
    return is_unicode_number(c) && !is_ascii_digit(c);
  }

  void push_number(Annotation& out, AskToken token, std::string written) {
    Span span;
    span.kind = SpanKind::Number;
    span.first = out.tokens.size();
    span.end = span.first + 1;
    span.value = token.value;
    span.text = std::move(written);
    out.tokens.push_back(std::move(token));
    out.spans.push_back(std::move(span));
  }

  // The tokens [first, end) of the question as one unreadable value, kept
  // as tokens of their own.
  void push_unreadable(Annotation& out, std::size_t first, std::size_t end) {
    Span span;
    span.kind = SpanKind::Unreadable;
    span.first = out.tokens.size();
    for (std::size_t k = first; k < end; ++k) {
      if (k > first && in_[k].after_space) span.text += " ";
      span.text += in_[k].raw;
      out.tokens.push_back(in_[k]);
    }
    span.end = out.tokens.size();
    out.spans.push_back(std::move(span));
  }

  const std::vector<AskToken>& in_;
  bool c_is_celsius_;
};

// The typed spans over the tokens as read, each recogniser on the tokens no
// span holds yet.
class TypedSpans {
 public:
  explicit TypedSpans(Annotation& a) : a_(a), t_(a.tokens) {}

  void run() {
    for (std::size_t p = 0; p < t_.size(); ++p) {
      if (a_.span_at(p)) continue;
      if (utc_offset(p) || clock_time(p) || date(p) || complex_value(p) || direction(p)) continue;
    }
    std::sort(a_.spans.begin(), a_.spans.end(), [](const Span& x, const Span& y) { return x.first < y.first; });
    std::fill(a_.span_of.begin(), a_.span_of.end(), std::nullopt);
    for (std::size_t s = 0; s < a_.spans.size(); ++s)
      for (std::size_t k = a_.spans[s].first; k < a_.spans[s].end; ++k) a_.span_of[k] = s;
  }

 private:
  bool free(std::size_t first, std::size_t end) const {
    if (end > t_.size()) return false;
    for (std::size_t k = first; k < end; ++k)
      if (a_.span_at(k)) return false;
    return true;
  }
  bool glued(std::size_t k) const { return k < t_.size() && !t_[k].after_space; }

  void add(Span span) {
    const std::size_t index = a_.spans.size();
    for (std::size_t k = span.first; k < span.end; ++k) a_.span_of[k] = index;
    a_.spans.push_back(std::move(span));
  }

  // "UTC-7", "UTC+5:30", "UTC −7", "GMT+1": hours east of UTC.
  bool utc_offset(std::size_t p) {
    if (!is_word(t_[p], "utc") && !is_word(t_[p], "gmt")) return false;
    std::size_t k = p + 1;
    double sign = 1.0, hours = 0.0, minutes = 0.0;
    std::string text = t_[p].raw;
    if (k + 1 < t_.size() && (is_symbol_raw(t_[k], "-") || is_symbol_raw(t_[k], "+")) && unsigned_number(t_[k + 1]) &&
        !t_[k + 1].after_space) {
      sign = t_[k].raw == "-" ? -1.0 : 1.0;
      hours = t_[k + 1].value;
      text += t_[k].raw + t_[k + 1].raw;
      k += 2;
    } else if (k < t_.size() && is_number(t_[k]) && (t_[k].raw[0] == '-' || t_[k].raw[0] == '+')) {
      sign = t_[k].value < 0 ? -1.0 : 1.0;
      hours = std::fabs(t_[k].value);
      text += " " + t_[k].raw;
      ++k;
    } else {
      return false;  // "UTC" alone names the time scale ("a UTC offset of -7 hours"), "UTC7" no offset
    }
    if (k + 1 < t_.size() && is_symbol_raw(t_[k], ":") && glued(k) && digits_of(t_[k + 1], 2, 2) && glued(k + 1)) {
      minutes = t_[k + 1].value;
      text += ":" + t_[k + 1].raw;
      k += 2;
    }
    if (!free(p, k) || hours != std::trunc(hours) || minutes >= kMinutesPerHour) return false;
    const double offset = sign * (hours + minutes / kMinutesPerHour);
    if (offset < kWestmostUtcOffset || offset > kEastmostUtcOffset) return unreadable(p, k);
    add(Span{SpanKind::UtcOffset, p, k, offset, 0.0, "", "", text, ""});
    return true;
  }

  // "13:30", "9:45 am", "1:30 pm", "13 h 30", "13h30": decimal hours. With
  // "am" or "pm" the hours run 1 to 12.
  bool clock_time(std::size_t p) {
    if (!digits_of(t_[p], 1, 2)) return false;
    std::size_t k = p + 1;
    double minutes = 0.0;
    if (k + 1 < t_.size() && is_symbol_raw(t_[k], ":") && glued(k) && glued(k + 1) && digits_of(t_[k + 1], 2, 2)) {
      minutes = t_[k + 1].value;
      k += 2;
    } else if (k + 1 < t_.size() && is_word(t_[k], "h") && digits_of(t_[k + 1], 2, 2) && t_[k + 1].after_space) {
      minutes = t_[k + 1].value;
      k += 2;
    } else if (k < t_.size() && t_[k].kind == TokenKind::Word && glued(k) && t_[k].text.size() == 3 &&
               t_[k].text[0] == 'h' && all_ascii_digits(std::string_view(t_[k].text).substr(1))) {
      minutes = std::stod(t_[k].text.substr(1));
      k += 1;
    } else if (!(k < t_.size() && (is_word(t_[k], "am") || is_word(t_[k], "pm")))) {
      return false;
    }
    // After the minutes: more glued digits or a colon make it no clock time.
    if (k < t_.size() && glued(k) && (is_number(t_[k]) || is_symbol_raw(t_[k], ":"))) return false;
    double hours = t_[p].value;
    if (k < t_.size() && (is_word(t_[k], "am") || is_word(t_[k], "pm"))) {
      if (hours < 1 || hours > 12) return unreadable(p, k + 1);
      if (hours == 12) hours = 0;
      if (t_[k].text == "pm") hours += 12;
      ++k;
    }
    if (!free(p, k)) return false;
    if (hours >= kHoursPerDay || minutes >= kMinutesPerHour) return unreadable(p, k);
    add(Span{SpanKind::ClockTime, p, k, hours + minutes / kMinutesPerHour, 0.0, "", "", written(p, k), ""});
    return true;
  }

  // "21 June", "21st June", "June 21", "15 Jan": the day of a year of 365
  // days. "May" names the month only capitalised.
  bool date(std::size_t p) {
    const auto month_at = [&](std::size_t k) -> const JsonValue* {
      if (k >= t_.size() || (t_[k].text == "may" && t_[k].raw != "May")) return nullptr;
      return find_row(recogniser_words().months, t_[k]);
    };
    std::size_t day_at = p, end = 0;
    const JsonValue* month = nullptr;
    if (digits_of(t_[p], 1, 2)) {
      std::size_t k = p + 1;
      if (k < t_.size() && glued(k) &&
          (is_word(t_[k], "st") || is_word(t_[k], "nd") || is_word(t_[k], "rd") || is_word(t_[k], "th")))
        ++k;
      if (k < t_.size() && is_word(t_[k], "of")) ++k;
      month = month_at(k);
      end = k + 1;
    } else if ((month = month_at(p)) && p + 1 < t_.size() && digits_of(t_[p + 1], 1, 2)) {
      day_at = p + 1;
      end = p + 2;
      if (end < t_.size() && glued(end) &&
          (is_word(t_[end], "st") || is_word(t_[end], "nd") || is_word(t_[end], "rd") || is_word(t_[end], "th")))
        ++end;
    }
    if (!month || !free(p, end)) return false;
    const int m = static_cast<int>(row_number(*month, "month"));
    if (m < 1 || m > 12) return false;
    const int day = static_cast<int>(t_[day_at].value);
    if (day < 1 || day > kDaysInMonth[static_cast<std::size_t>(m - 1)]) return unreadable(p, end);
    int n = day;
    for (int k = 0; k + 1 < m; ++k) n += kDaysInMonth[static_cast<std::size_t>(k)];
    add(Span{SpanKind::DayOfYear, p, end, static_cast<double>(n), 0.0, "", "", written(p, end), ""});
    return true;
  }

  // "0.3 + j1.0 Ω", "0.01+j0.05", "8 - j100 ohm", "j0.12": the real part
  // (0 when not written) and the imaginary part, each as written, and the
  // unit written after them.
  bool complex_value(std::size_t p) {
    std::size_t k = p;
    std::string real_text = "0";
    double real = 0.0, sign = 1.0;
    if (is_number(t_[p]) && p + 1 < t_.size() && (is_symbol_raw(t_[p + 1], "+") || is_symbol_raw(t_[p + 1], "-"))) {
      real = t_[p].value;
      real_text = t_[p].raw;
      sign = t_[p + 1].raw == "-" ? -1.0 : 1.0;
      k = p + 2;
    }
    // The imaginary part: "j" glued to its digits, as the word "j1" with
    // the glued fraction ".0" or alone ("j100").
    if (k >= t_.size() || t_[k].kind != TokenKind::Word || t_[k].text.size() < 2 || t_[k].text[0] != 'j' ||
        !all_ascii_digits(std::string_view(t_[k].text).substr(1)))
      return false;
    if (k == p && p > 0 && (is_symbol_raw(t_[p - 1], "+") || is_symbol_raw(t_[p - 1], "-"))) return false;
    std::string imag_text = t_[k].raw.substr(1);
    std::size_t end = k + 1;
    if (end < t_.size() && is_number(t_[end]) && glued(end) && t_[end].raw[0] == '.') {
      imag_text += t_[end].raw;
      ++end;
    }
    if (end < t_.size() && glued(end) && (is_number(t_[end]) || t_[end].kind == TokenKind::Word)) return false;
    const std::optional<double> imag = parse_float_text(imag_text);
    if (!imag) return false;
    std::string unit;
    if (const std::optional<UnitRun> run = read_unit_after(t_, end - 1); run && end < t_.size()) {
      unit = run->text;
      end += run->tokens;
    }
    if (!free(p, end)) return false;
    if (sign < 0) imag_text = "-" + imag_text;
    add(Span{SpanKind::Complex, p, end, real, sign * *imag, "", unit, real_text, imag_text});
    return true;
  }

  // "33.9° S", "33.9°S", "151.2 degrees east", "40 deg N": a value signed
  // towards its pole. A one-letter direction needs a degree mark before it
  // ("5 W" is five watts); a value already signed takes none.
  bool direction(std::size_t p) {
    if (!is_number(t_[p])) return false;
    std::size_t k = p + 1;
    bool degree = false;
    if (k < t_.size() && (is_symbol_raw(t_[k], "\u00B0") || is_word(t_[k], "deg") || is_word(t_[k], "degree") ||
                          is_word(t_[k], "degrees"))) {
      degree = true;
      ++k;
    }
    // "30° in the morning"
    if (k + 2 < t_.size() && is_word(t_[k], "in") && is_word(t_[k + 1], "the")) k += 2;
    if (k >= t_.size()) return false;
    const JsonValue* row = find_row(recogniser_words().directions, t_[k]);
    // A sign word that may stand apart from a number stands after its unit
    // too: "1 Mvar capacitive".
    std::size_t unit_end = k;
    if (!row && !degree)
      if (const std::optional<UnitRun> run = read_unit_after(t_, p); run && p + 1 + run->tokens < t_.size()) {
        unit_end = p + 1 + run->tokens;
        row = find_row(recogniser_words().directions, t_[unit_end]);
        if (!row || !row_flag(*row, "free")) return false;
        k = unit_end;
      }
    if (!row || (t_[k].raw.size() == 1 && !degree)) return false;
    if (t_[k - 1].text == "the" && !row_flag(*row, "free")) return false;
    // "30° north of the equator" is that; "N-S" axis words are no direction.
    if (k + 1 < t_.size() && is_symbol_raw(t_[k + 1], "-") && glued(k + 1)) return false;
    if (!free(p, k + 1)) return false;
    if (!unsigned_number(t_[p])) return unreadable(p, k + 1);
    const double sign = row_number(*row, "sign");
    Span span{SpanKind::Direction, p, k + 1, sign * t_[p].value, 0.0, std::string(row_text(*row, "pole")), "",
              (sign < 0 ? "-" : "") + t_[p].raw, ""};
    add(std::move(span));
    return true;
  }

  bool unreadable(std::size_t first, std::size_t end) {
    if (!free(first, end)) return false;
    add(Span{SpanKind::Unreadable, first, end, std::numeric_limits<double>::quiet_NaN(), 0.0, "", "",
             written(first, end), ""});
    return true;
  }

  std::string written(std::size_t first, std::size_t end) const {
    std::string text;
    for (std::size_t k = first; k < end; ++k) text += (k > first && t_[k].after_space ? " " : "") + t_[k].raw;
    return text;
  }

  Annotation& a_;
  const std::vector<AskToken>& t_;
};

}  // namespace

Annotation annotate(const std::vector<AskToken>& tokens, bool c_is_celsius) {
  Annotation out;
  NumberForms(tokens, c_is_celsius).run(out);
  TypedSpans(out).run();
  return out;
}

bool reads_c_as_celsius(const ModelData& model, const ProcedureRecord& procedure) {
  static const std::optional<ParsedUnit> kelvin = [] {
    TextResult<ParsedUnit> k = parse_unit("K");
    return k.ok() ? std::optional<ParsedUnit>(k.value()) : std::nullopt;
  }();
  static const std::optional<ParsedUnit> coulomb = [] {
    TextResult<ParsedUnit> c = parse_unit("C");
    return c.ok() ? std::optional<ParsedUnit>(c.value()) : std::nullopt;
  }();
  if (!kelvin || !coulomb) return false;
  bool temperature = false;
  for (const InputDecl& input : procedure.inputs) {
    const Dimension* dim = kind_dimension(model, input.kind);
    if (!dim) continue;
    if (dimensions_equal(*dim, coulomb->dim)) return false;
    temperature = temperature || dimensions_equal(*dim, kelvin->dim);
  }
  return temperature;
}

// ---------------------------------------------------------------------------
// 1. Malformed numbers

void set_aside_malformed_numbers(ReadingWork& work) {
  for (const MalformedNumber& m : malformed_numbers(work.tokens, work.index.input_symbols)) {
    // A branch "1-2" of a branch list is read.
    if (std::all_of(work.used.begin() + static_cast<std::ptrdiff_t>(m.first),
                    work.used.begin() + static_cast<std::ptrdiff_t>(m.end), [](bool used) { return used; }))
      continue;
    work.reading.doubts.push_back(Doubt(Reason::MalformedNumber, malformed_number_doubt(m)));
    for (std::size_t k = m.first; k < m.end; ++k) work.used[k] = true;
  }
}

// ---------------------------------------------------------------------------
// 2. Counts joined to a word

namespace {

// The count placed on the one input that counts the word; unread when
// several do, or when the capability's own words give the word another
// count ("three-phase" against a "2-phase" load).
void place_count(ReadingWork& work, double count, const std::string& word) {
  std::vector<const InputDecl*> counting;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (is_number_input(d) && !work.placed.contains(d.symbol) && !kind_dimension(work.model, d.kind) &&
        work.words.inputs[i].counted == word)
      counting.push_back(&d);
  }
  const std::vector<std::pair<std::string, double>>& own_counts = work.words.counts;
  const bool contradicted = std::any_of(own_counts.begin(), own_counts.end(),
                                        [&](const auto& c) { return c.first == word && c.second != count; });
  if (counting.size() == 1) {
    const InputDecl& input = *counting[0];
    place(work, input.symbol,
          input.type == "integer" ? InputValue(static_cast<std::int64_t>(count)) : InputValue(count));
  } else if (counting.size() > 1 || contradicted) {
    ++work.reading.unread;
  }
}

}  // namespace

void place_counts(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (work.used[p]) continue;
    // A count spelled out and joined to its word: "four-pole".
    if (tokens[p].kind == TokenKind::Word) {
      const std::vector<std::string> pieces = cut_pieces(tokens[p].text, '-');
      const std::optional<double> count = pieces.size() == 2 ? number_word_value(pieces[0]) : std::nullopt;
      if (!count) continue;
      std::string word = normalize_word(pieces[1]);
      // Only a word some input counts takes it: "three-phase" stays a word
      // of the capability's own name.
      const bool counted = std::any_of(work.words.inputs.begin(), work.words.inputs.end(),
                                       [&](const InputWords& in) { return in.counted == word; });
      if (!counted) continue;
      work.used[p] = true;
      place_count(work, *count, word);
      continue;
    }
    const std::optional<std::size_t> word_at = joined_count_word(tokens, p);
    if (!word_at) continue;
    work.used[p] = true;
    const std::vector<std::string> pieces = cut_pieces(tokens[*word_at].text, '-');
    place_count(work, tokens[p].value, normalize_word(pieces.empty() ? tokens[*word_at].text : pieces[0]));
  }
}

// ---------------------------------------------------------------------------
// 3. Stated lists

namespace {

struct StatedList {
  std::size_t position;
  JsonValue value;
};

std::size_t list_depth(const JsonValue& list) {
  std::size_t depth = 1;
  for (const JsonValue* v = &list; v->is_array() && !v->items().empty() && v->items()[0].is_array();
       v = &v->items()[0])
    ++depth;
  return depth;
}

bool list_fits(const JsonValue& list, const InputDecl& input) {
  const std::size_t depth = list_depth(list);
  if (input.type == "vector") return depth == 1;
  return (input.type == "matrix" || input.type == "edges") && depth == 2;
}

// The numbers of a run that starts at p: separated by "," or "and" (or
// ", and"), the one after "and" the last, at most kMaxListElements.
std::vector<std::size_t> number_run(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<std::size_t> run{p};
  while (run.size() < kMaxListElements) {
    std::size_t s = run.back() + 1;
    const bool comma = raw_is(tokens, s, ",");
    if (comma) ++s;
    const bool last = s < tokens.size() && tokens[s].text == "and";
    if (last) {
      ++s;
      if (raw_is(tokens, s + 1, ",")) break;
    }
    if (!comma && !last) break;
    if (s >= tokens.size() || tokens[s].kind != TokenKind::Number || work.used[s]) break;
    run.push_back(s);
    if (last) break;
  }
  return run;
}

// The branch "i-j x" written at k ("1-2 0.1"): the bus numbers glued to
// their hyphen, the value after a blank; its token count, or 0.
std::size_t branch_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (k + 3 >= tokens.size() || !written_in_digits(tokens[k])) return 0;
  const AskToken &dash = tokens[k + 1], &to = tokens[k + 2], &value = tokens[k + 3];
  if (dash.raw != "-" || dash.after_space || !written_in_digits(to) || to.after_space) return 0;
  if (value.kind != TokenKind::Number || !value.after_space) return 0;
  return 4;
}

// The numbers of a bracketed row parted by blanks ("[500 5.3 0.004]"), or
// none for any other text.
std::optional<JsonValue> blank_parted_row(std::string_view raw) {
  if (raw.size() < 2 || raw.front() != '[' || raw.back() != ']') return std::nullopt;
  const std::string_view inner = raw.substr(1, raw.size() - 2);
  std::string listed = "[";
  bool in_number = false, any = false;
  for (char c : inner) {
    const auto u = static_cast<unsigned char>(c);
    if (is_ascii_digit(u) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
      if (!in_number && any) listed += ", ";
      listed += c;
      in_number = any = true;
    } else if (c == ' ') {
      in_number = false;
    } else {
      return std::nullopt;
    }
  }
  listed += "]";
  return any ? read_number_list(listed) : std::nullopt;
}

// Rows written as brackets of numbers parted by blanks, the rows parted by
// ";" ("[500 5.3 0.004]; [400 5.5 0.006]"), two or more of one length,
// from p: the matrix and the position after its last row, or none.
std::optional<std::pair<JsonValue, std::size_t>> blank_parted_rows(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  JsonValue rows = JsonValue::array();
  std::size_t k = p;
  for (;;) {
    if (k >= tokens.size() || tokens[k].kind != TokenKind::Group || work.used[k]) break;
    std::optional<JsonValue> row = blank_parted_row(tokens[k].raw);
    if (!row || (!rows.items().empty() && row->items().size() != rows.items()[0].items().size())) break;
    rows.push_back(std::move(*row));
    ++k;
    if (!raw_is(tokens, k, ";") || rows.items().size() == kMaxListElements) break;
    ++k;
  }
  if (rows.items().size() < kLeastRows) return std::nullopt;
  // A ";" after the last row is the sentence's, not the list's.
  const std::size_t end = tokens[k - 1].raw == ";" ? k - 1 : k;
  return std::pair{std::move(rows), end};
}

std::vector<StatedList> collect_lists(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<StatedList> lists;
  const bool any_list_input = std::any_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), is_list_input);
  const auto paren_groups = std::count_if(tokens.begin(), tokens.end(), [](const AskToken& t) {
    return t.kind == TokenKind::Group && t.raw.starts_with("(");
  });
  for (std::size_t p = 0; p < tokens.size();) {
    const AskToken& t = tokens[p];
    if (t.kind == TokenKind::Group && !work.used[p]) {
      if (t.raw.starts_with("(") && paren_groups >= 2)
        work.reading.doubts.emplace_back("points written as pairs are read only by a documented form");
      if (std::optional<JsonValue> list = read_number_list(t.raw)) {
        lists.push_back({p, std::move(*list)});
      } else if (auto rows = blank_parted_rows(work, p)) {
        lists.push_back({p, std::move(rows->first)});
        for (std::size_t k = p; k < rows->second; ++k) work.used[k] = true;
        p = rows->second;
        continue;
      } else {
        work.reading.doubts.emplace_back("a list that is not a list of numbers");
      }
      work.used[p] = true;
      ++p;
    } else if (t.kind == TokenKind::Number && !work.used[p] && any_list_input) {
      const std::vector<std::size_t> run = number_run(work, p);
      if (run.size() < 3) {
        ++p;
        continue;
      }
      JsonValue array = JsonValue::array();
      for (std::size_t k : run) {
        array.push_back(shortest_number(tokens[k].value));
        work.used[k] = true;
      }
      lists.push_back({p, std::move(array)});
      p = run.back() + 1;
    } else {
      ++p;
    }
  }
  return lists;
}

// Places the lists by the words before them; false when that does not
// give every list an input.
bool place_lists_by_context(ReadingWork& work, std::vector<StatedList>& lists,
                            const std::vector<const InputDecl*>& inputs) {
  std::vector<const WordSet*> input_words;
  for (const InputDecl* d : inputs)
    input_words.push_back(&work.words.inputs[static_cast<std::size_t>(d - work.procedure.inputs.data())].words);
  std::vector<std::vector<float>> matrix;
  bool any_score = false;
  for (const StatedList& list : lists) {
    std::vector<ContextWord> context = context_words(work.tokens, list.position, 0, &work.value_token);
    // A word of the capability's name says what is computed, not which list
    // is which ("a load flow with lines [...]"), unless it names the list
    // right before it ("loads [...]").
    const std::vector<std::size_t> own_name = name_before(work.tokens, list.position);
    std::erase_if(context, [&](const ContextWord& w) {
      return work.words.name_and_topic.contains(w.word) &&
             std::find(own_name.begin(), own_name.end(), w.position) == own_name.end();
    });
    std::vector<float> row;
    for (std::size_t c = 0; c < inputs.size(); ++c) {
      const float s = list_fits(list.value, *inputs[c]) ? context_score(context, *input_words[c], work.index.idf) : 0.0f;
      any_score = any_score || s > 0.0f;
      row.push_back(s);
    }
    matrix.push_back(std::move(row));
  }
  PairAssignment pairs = assign_best_pairs(matrix, 1.25f);
  pair_by_elimination(pairs, [&](std::size_t row, std::size_t column) { return matrix[row][column] > 0.0f; });
  if (pairs.pairs.size() == lists.size()) {
    for (const auto& [row, column] : pairs.pairs) place(work, inputs[column]->symbol, std::move(lists[row].value));
    return true;
  }
  if (any_score) work.reading.doubts.emplace_back("which list is which is not clear from the words before them");
  return false;
}

}  // namespace

void read_branch_lists(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  const InputDecl* edges = nullptr;
  std::size_t edge_inputs = 0;
  for (const InputDecl& d : work.procedure.inputs)
    if (d.type == "edges") {
      ++edge_inputs;
      edges = &d;
    }
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    std::vector<std::size_t> branches;
    for (std::size_t k = p; branch_at(tokens, k) > 0 && !work.used[k];) {
      branches.push_back(k);
      k += 4;
      if (!raw_is(tokens, k, ";")) break;
      ++k;
    }
    if (branches.size() < kLeastBranches) continue;
    const std::size_t end = branches.back() + 4;
    for (std::size_t k = p; k < end; ++k) work.used[k] = true;
    if (edge_inputs != 1 || work.placed.contains(edges->symbol)) {
      ++work.reading.unread;
    } else {
      std::string text;
      for (std::size_t k : branches) {
        if (!text.empty()) text += "; ";
        text += tokens[k].raw + "-" + tokens[k + 2].raw + " " + tokens[k + 3].raw;
      }
      place(work, edges->symbol, std::move(text));
    }
    p = end - 1;
  }
}

void read_stated_lists(ReadingWork& work) {
  if (work.tokens.empty()) return;
  std::vector<StatedList> lists = collect_lists(work);
  if (lists.empty()) return;
  std::vector<const InputDecl*> inputs;
  for (const InputDecl& d : work.procedure.inputs)
    if (is_list_input(d) && !work.placed.contains(d.symbol)) inputs.push_back(&d);
  if (inputs.empty()) {
    work.reading.unread += lists.size();
    return;
  }
  if (lists.size() >= 2 && place_lists_by_context(work, lists, inputs)) return;
  std::size_t k = 0;
  for (StatedList& list : lists) {
    bool placed = false;
    for (std::size_t i = k; i < inputs.size(); ++i) {
      if (list_fits(list.value, *inputs[i])) {
        place(work, inputs[i]->symbol, std::move(list.value));
        k = i + 1;
        placed = true;
        break;
      }
      if (inputs[i]->required) {
        k = i;
        break;
      }
    }
    if (!placed) ++work.reading.unread;
  }
}

// ---------------------------------------------------------------------------
// 4. Numbers of choices written apart

namespace {

// Most words that a choice's letters are written over ("Kasten-Young 1989").
constexpr std::size_t kMaxChoiceNameWords = 2;

}  // namespace

std::vector<std::size_t> choice_numbers(const std::vector<AskToken>& tokens, std::string_view choice) {
  const std::size_t digits = choice.find_first_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos) return {};
  const std::string_view letters = choice.substr(0, digits), number = choice.substr(digits);
  const auto is_lower_letter = [](char c) { return is_ascii_lower(static_cast<unsigned char>(c)); };
  if (!std::all_of(letters.begin(), letters.end(), is_lower_letter) || !all_ascii_digits(number))
    return {};
  std::vector<std::size_t> out;
  for (std::size_t p = 1; p < tokens.size(); ++p) {
    if (tokens[p].kind != TokenKind::Number || tokens[p].raw != number) continue;
    std::string written;
    for (std::size_t k = p; k > 0 && p - k < kMaxChoiceNameWords && tokens[k - 1].kind == TokenKind::Word; --k) {
      written = replace_all(tokens[k - 1].text, "-", "") + written;
      if (written == letters) {
        out.push_back(p);
        break;
      }
    }
  }
  return out;
}

void take_choice_numbers(ReadingWork& work) {
  for (const InputDecl& input : work.procedure.inputs) {
    if (!is_choice_input(input) || work.placed.contains(input.symbol)) continue;
    for (const std::string& choice : input.choices)
      for (std::size_t p : choice_numbers(work.tokens, to_lower_case(choice))) work.used[p] = true;
  }
}

// ---------------------------------------------------------------------------
// 5. Values of typed spans

namespace {

// The sign of a placed number, or of the number a text starts with; 0 for
// zero or anything else.
double value_sign(const InputValue& v) {
  double x = 0.0;
  if (const auto* f = std::get_if<double>(&v)) x = *f;
  if (const auto* i = std::get_if<std::int64_t>(&v)) x = static_cast<double>(*i);
  if (const auto* text = std::get_if<std::string>(&v))
    if (const auto split = split_quantity_view(*text, "")) x = split->first;
  return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
}

// Shortest choice whose one wrong letter is taken for a misspelling: a
// shorter one ("cooper") has real words one letter away ("copper").
constexpr std::size_t kLeastMisspeltChoice = 7;

// Whether word is choice written wrong: with a plural ending ("leadings"),
// or, for a long choice, with one letter changed or two letters swapped
// ("lagigng" is no such; "laggign" is).
bool misspells(std::string_view word, std::string_view choice) {
  if (word == choice || choice.empty()) return false;
  if (word.starts_with(choice) && (word.substr(choice.size()) == "s" || word.substr(choice.size()) == "es"))
    return true;
  if (choice.size() < kLeastMisspeltChoice || word.size() != choice.size()) return false;
  std::vector<std::size_t> differ;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (word[i] != choice[i]) differ.push_back(i);
  if (differ.size() == 1) return true;
  return differ.size() == 2 && differ[1] == differ[0] + 1 && word[differ[0]] == choice[differ[1]] &&
         word[differ[1]] == choice[differ[0]];
}

// Whether an input's meaning says it takes the value of a span: a clock
// time ("local clock time in decimal hours"), a UTC offset ("time zone as
// hours from UTC"), a day of the year.
// Most words between a pole and the "positive" or "negative" of an input's
// meaning that gives its sign ("negative in the morning").
constexpr std::size_t kSignWordReach = 3;

// A complex value's words must name one place this many times better than
// the next, as a number's must name one input (the numbers' own margin).
constexpr float kComplexMargin = 1.5f;

bool meaning_takes(const InputDecl& input, SpanKind kind) {
  const std::string meaning = to_lower_case(input.meaning);
  switch (kind) {
    case SpanKind::ClockTime: return meaning.find("clock") != std::string::npos && meaning.find("hour") != std::string::npos;
    case SpanKind::UtcOffset: return meaning.find("utc") != std::string::npos;
    case SpanKind::DayOfYear: return meaning.find("day of the year") != std::string::npos;
    default: return false;
  }
}

// The sign an input's meaning gives values towards pole: +1 for "north
// positive" (pole north), -1 for "south positive" or "north negative",
// 0 when its meaning says nothing of that pole. With named, an input named
// by a sign word said of no number ("discharge current") is positive that
// way: enough to refuse a value said the other way, not to place one.
double sign_convention(const InputDecl& input, std::string_view pole, bool named = false) {
  const std::vector<AskToken>& words = tokens_of_text(input.meaning);
  for (std::size_t k = 0; k < words.size(); ++k) {
    const JsonValue* row = find_row(recogniser_words().directions, words[k]);
    if (!row || row_text(*row, "pole") != pole) continue;
    // "north positive", "positive on discharge", "negative in the morning".
    for (std::size_t d = 1; d <= kSignWordReach; ++d)
      for (std::size_t j : {k + d, k - d}) {
        if (j >= words.size()) continue;
        const double sense = words[j].text == "positive" ? 1.0 : words[j].text == "negative" ? -1.0 : 0.0;
        if (sense != 0.0) return sense * row_number(*row, "sign");
      }
  }
  // The pole's own word naming the input ("discharge current"); a direction
  // in a meaning ("clockwise from north") says no sign.
  const bool free_pole = std::any_of(recogniser_words().directions.begin(), recogniser_words().directions.end(),
                                     [&](const WordRow& w) { return row_text(*w.row, "pole") == pole && row_flag(*w.row, "free"); });
  if (named && free_pole)
    for (const AskToken& w : words)
      if (w.text == pole) return 1.0;
  return 0.0;
}

// The value of a number written as `text` in `unit` ("" for none) on a
// number input: its text with the unit for a kind with a dimension, a plain
// number for one without; none when the unit does not fit the input.
std::optional<InputValue> typed_value(const ReadingWork& work, const InputDecl& input, const std::string& text,
                                      double value, const std::optional<UnitRun>& unit) {
  const UnitFit fit = unit_fit(work.model, input, unit);
  if (!fit.fits) return std::nullopt;
  if (fit.as_text) return InputValue(text + " " + unit->text);
  if (input.type == "integer") return InputValue(static_cast<std::int64_t>(value));
  return InputValue(fit.scaled(value));
}

std::optional<UnitRun> unit_of_text(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const TextResult<ParsedUnit> unit = parse_unit(text);
  if (!unit.ok()) return std::nullopt;
  return UnitRun{text, 1, unit.value(), ""};
}

// The number inputs not yet placed that pass the test, in declaration order.
template <class Test>
std::vector<const InputDecl*> free_inputs(const ReadingWork& work, Test test) {
  std::vector<const InputDecl*> out;
  for (const InputDecl& d : work.procedure.inputs)
    if (is_number_input(d) && !work.placed.contains(d.symbol) && test(d)) out.push_back(&d);
  return out;
}

void place_span_value(ReadingWork& work, const Span& span) {
  std::vector<const InputDecl*> inputs;
  double value = span.value;
  std::string written = span.text;  // a direction's number, signed towards its pole
  std::optional<UnitRun> unit;
  if (span.kind == SpanKind::Direction) {
    inputs = free_inputs(work, [&](const InputDecl& d) { return sign_convention(d, span.pole) != 0.0; });
    if (inputs.size() == 1 && sign_convention(*inputs[0], span.pole) < 0) {
      value = -value;
      written = written.starts_with("-") ? written.substr(1) : "-" + written;
    }
    unit = read_unit_after(work.tokens, span.first);
  } else {
    inputs = free_inputs(work, [&](const InputDecl& d) { return meaning_takes(d, span.kind); });
  }
  std::optional<InputValue> placed;
  if (inputs.size() == 1) placed = typed_value(work, *inputs[0], written, value, unit);
  if (!placed) {
    ++work.reading.unread;
    return;
  }
  place(work, inputs[0]->symbol, std::move(*placed));
  // A day number that the date agrees with ("21 June, day 172") says it
  // again; one that disagrees stays, unread.
  if (span.kind == SpanKind::DayOfYear)
    for (std::size_t p = 1; p < work.tokens.size(); ++p)
      if (is_number(work.tokens[p]) && !work.used[p] && work.tokens[p].value == span.value &&
          is_word(work.tokens[p - 1], "day"))
        work.used[p] = true;
}

// The inputs a complex value goes to: a pair (resistance, reactance) named
// alike ("R1" and "X1", "R_pu" and "X_pu"), or, for a value without a real
// part, one input whose meaning is a reactance or a susceptance.
struct ComplexSlot {
  const InputDecl* real = nullptr;
  const InputDecl* imag = nullptr;
  std::size_t real_index = 0, imag_index = 0;
};

std::vector<ComplexSlot> complex_slots(const ReadingWork& work, bool pure_imaginary) {
  std::vector<ComplexSlot> out;
  const auto& inputs = work.procedure.inputs;
  for (std::size_t x = 0; x < inputs.size(); ++x) {
    const InputDecl& imag = inputs[x];
    if (!is_number_input(imag) || work.placed.contains(imag.symbol)) continue;
    if (pure_imaginary) {
      const std::string meaning = to_lower_case(imag.meaning);
      if (meaning.find("reactance") != std::string::npos || meaning.find("susceptance") != std::string::npos)
        out.push_back({nullptr, &imag, 0, x});
      continue;
    }
    if (imag.symbol.empty() || imag.symbol[0] != 'X') continue;
    for (std::size_t r = 0; r < inputs.size(); ++r)
      if (is_number_input(inputs[r]) && !work.placed.contains(inputs[r].symbol) &&
          inputs[r].symbol == "R" + imag.symbol.substr(1))
        out.push_back({&inputs[r], &imag, r, x});
  }
  return out;
}

void place_complex_values(ReadingWork& work, const std::vector<const Span*>& spans, bool pure_imaginary) {
  if (spans.empty()) return;
  const std::vector<ComplexSlot> slots = complex_slots(work, pure_imaginary);
  // Each place is told by the words of its inputs that no other place has:
  // "rotor" and "referred" of the rotor's, where both name the stator.
  std::vector<WordSet> slot_words;
  for (const ComplexSlot& slot : slots) {
    WordSet words = work.words.inputs[slot.imag_index].words;
    if (slot.real)
      for (const std::string& w : work.words.inputs[slot.real_index].words) words.insert(w);
    slot_words.push_back(std::move(words));
  }
  std::vector<WordSet> distinct = slot_words;
  for (std::size_t a = 0; a < slot_words.size(); ++a)
    for (std::size_t b = 0; b < slot_words.size(); ++b)
      if (a != b)
        for (const std::string& w : slot_words[b]) distinct[a].erase(w);
  std::vector<std::vector<float>> matrix;
  for (const Span* span : spans) {
    const std::vector<ContextWord> context =
        context_words(work.tokens, span->first, span->end - span->first - 1, &work.value_token);
    std::vector<float> row;
    for (const WordSet& words : distinct) row.push_back(context_score(context, words, work.index.idf));
    matrix.push_back(std::move(row));
  }
  PairAssignment pairs = assign_best_pairs(matrix, kComplexMargin);
  pair_by_elimination(pairs, [&](std::size_t row, std::size_t column) { return matrix[row][column] > 0.0f; });
  // One value left for one place, the others placed by their words (or
  // none to place): no words needed.
  if (pairs.free_rows.size() == 1 && pairs.free_columns.size() == 1)
    pairs.pairs.emplace_back(pairs.free_rows[0], pairs.free_columns[0]);
  std::size_t placed = 0;
  for (const auto& [row, column] : pairs.pairs) {
    const Span& span = *spans[row];
    const ComplexSlot& slot = slots[column];
    const std::optional<UnitRun> unit = unit_of_text(span.unit);
    std::optional<InputValue> imag = typed_value(work, *slot.imag, span.imag_text, span.imag, unit);
    std::optional<InputValue> real =
        slot.real ? typed_value(work, *slot.real, span.text, span.value, unit) : std::optional<InputValue>();
    if (!imag || (slot.real && !real)) continue;
    place(work, slot.imag->symbol, std::move(*imag));
    if (slot.real) place(work, slot.real->symbol, std::move(*real));
    ++placed;
  }
  work.reading.unread += spans.size() - placed;
}

}  // namespace

void check_sign_and_choice_words(ReadingWork& work) {
  for (std::size_t k = 0; k < work.tokens.size(); ++k) {
    const AskToken& t = work.tokens[k];
    if (t.kind != TokenKind::Word || work.annotation.span_at(k)) continue;
    // A sign word said of no number ("charging at 5 A", "in the morning,
    // the hour angle is 30°") beside a value whose input takes that sign.
    if (const JsonValue* row = find_row(recogniser_words().directions, t); row && row_flag(*row, "free")) {
      const std::string_view pole = row_text(*row, "pole");
      // A value already written with the sign the word gives it ("-45°
      // (morning)") agrees with it.
      for (const InputDecl& d : work.procedure.inputs) {
        const auto placed = work.placed.find(d.symbol);
        const double sign = sign_convention(d, pole, true) * row_number(*row, "sign");
        // A list keeps the signs written in it ("[10, 20, -5] A").
        if (placed != work.placed.end() && sign != 0.0 && !std::holds_alternative<JsonValue>(placed->second) &&
            value_sign(placed->second) != sign)
          work.reading.doubts.push_back(make_doubt(Reason::SignNotRead, {t.raw, d.symbol}));
      }
      // The choice the word says ("inductive" of a lagging power factor)
      // against the one the question names ("0.9 leading (inductive load)").
      if (const std::string_view choice = row_text(*row, "choice"); !choice.empty())
        for (const InputDecl& d : work.procedure.inputs) {
          const auto placed = work.placed.find(d.symbol);
          const std::string* named = placed == work.placed.end() ? nullptr : std::get_if<std::string>(&placed->second);
          if (!is_choice_input(d) || !named || *named == choice ||
              std::find(d.choices.begin(), d.choices.end(), choice) == d.choices.end())
            continue;
          work.reading.doubts.push_back(
              make_doubt(Reason::ChoiceContradicted, {t.raw, d.symbol, std::string(choice), *named}));
        }
    }
    // A word written like a choice of an input left without one
    // ("leadings"): the question says a choice this reader cannot tell.
    for (const InputDecl& d : work.procedure.inputs) {
      if (!is_choice_input(d) || work.placed.contains(d.symbol)) continue;
      for (const std::string& choice : d.choices)
        if (misspells(t.text, to_lower_case(choice))) {
          std::string choices;
          for (const std::string& c : d.choices) choices += (choices.empty() ? "" : ", ") + c;
          work.reading.doubts.push_back(make_doubt(Reason::NotAChoice, {t.raw, d.symbol, choices}));
          break;
        }
    }
  }
}

void place_typed_spans(ReadingWork& work) {
  // The "1" of a reciprocal unit ("-0.0003 1/K") belongs to the unit.
  for (std::size_t p = 0; p < work.tokens.size(); ++p)
    if (is_number(work.tokens[p]) && work.unit_token[p]) work.used[p] = true;
  std::vector<const Span*> complex, imaginary;
  for (const Span& span : work.annotation.spans) {
    if (span.kind == SpanKind::Number) continue;
    // A span that an earlier step read whole (a cost curve "100 + 20P") is
    // read.
    if (std::all_of(work.used.begin() + static_cast<std::ptrdiff_t>(span.first),
                    work.used.begin() + static_cast<std::ptrdiff_t>(span.end), [](bool used) { return used; }))
      continue;
    for (std::size_t k = span.first; k < span.end; ++k) work.used[k] = true;
    switch (span.kind) {
      case SpanKind::Unreadable:
        work.reading.doubts.push_back(
            Doubt(Reason::MalformedNumber, malformed_number_doubt({span.first, span.end, span.text})));
        break;
      case SpanKind::Complex: (span.text == "0" ? imaginary : complex).push_back(&span); break;
      default: place_span_value(work, span); break;
    }
  }
  place_complex_values(work, complex, false);
  place_complex_values(work, imaginary, true);
}

}  // namespace qv
