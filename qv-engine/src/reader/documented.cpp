// Documented questions.
//
// Sections:
//   1. Small helpers
//   2. Values written over several words
//   3. Slot candidates
//   4. Confirmation by the checks
//   5. Matching one value
//   6. Building
//   7. Matching
#include "reader/documented.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "base/text.h"
#include "base/utf8.h"
#include "model/answer.h"  // input_from_json
#include "model/engine.h"  // read_plain_number
#include "model/units.h"
#include "reader/input_values.h"
#include "reader/question_text.h"

namespace qv {

namespace {

// Numbers read from a question match documented numbers within this
// relative tolerance.
constexpr double kMatchTolerance = 1e-9;
// The largest whole number read as an integer: comfortably inside the
// doubles that hold every integer exactly.
constexpr double kMaxWholeNumber = 9e15;
// The deepest nesting of brackets read inside a value written over several
// words: a number list nests at most three levels.
constexpr std::size_t kMaxRunDepth = 3;
// The fewest numbers of a value written over several words; a text of one
// number is read by its unit (NumberText).
constexpr std::size_t kMinRunNumbers = 2;
// Minutes in an hour, for a clock time h:mm read in decimal hours.
constexpr double kMinutesPerHour = 60.0;

// ---------------------------------------------------------------------------
// 1. Small helpers

std::vector<AskToken> question_words(std::string_view text) {
  std::vector<AskToken> tokens = tokenize(text);
  auto [start, end] = trim_question(tokens);
  return std::vector<AskToken>(tokens.begin() + static_cast<std::ptrdiff_t>(start),
                               tokens.begin() + static_cast<std::ptrdiff_t>(end));
}

bool close(double a, double b) { return close_within(a, b, kMatchTolerance); }

bool follows_caret(const std::vector<AskToken>& words, std::size_t i) { return i > 0 && words[i - 1].raw == "^"; }

// A documented number whose text is an integer: digits with an optional sign.
bool whole_number_text(const JsonValue& v) {
  const std::string text = v.number_text();  // a copy: the view below reads it
  std::string_view t = text;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
  return all_ascii_digits(t);
}

std::optional<double> si_member(const JsonValue& v) {
  const JsonValue* si = v.is_object() ? v.find("si") : nullptr;
  return si ? json_finite_number(*si) : std::nullopt;
}

const InputDecl* find_input(const ProcedureRecord& record, std::string_view symbol) {
  for (const InputDecl& d : record.inputs)
    if (d.symbol == symbol) return &d;
  return nullptr;
}

const QuantityKind* find_kind(const ModelData& model, const ProcedureRecord& record, std::string_view symbol) {
  const InputDecl* decl = find_input(record, symbol);
  if (decl == nullptr) return nullptr;
  auto it = model.kinds.find(decl->kind);
  return it == model.kinds.end() ? nullptr : &it->second;
}

double to_si(double number, const ParsedUnit& unit, const QuantityKind& kind) {
  return number * unit.factor + (kind.difference ? 0.0 : unit.offset);
}

// Whether the solve road reads the input as a number: a quantity of its
// kind, or a plain number when the kind is not a quantity kind.
bool reads_as_number(const InputDecl& decl) {
  return decl.type.empty() || decl.type == "number" || decl.type == "integer";
}

// The SI value the solve road gives a documented value of an input: an
// "si" member as written; for an input read as a number, a text of a
// number and a unit (or a plain number) read by the unit reader for the
// kind, or a plain number for an input without a quantity kind. None for
// every other value or input, and for a value that does not read.
std::optional<double> documented_si(const JsonValue& v, const InputDecl* decl, const QuantityKind* kind) {
  if (v.is_object()) return si_member(v);
  if (decl == nullptr || !reads_as_number(*decl) || (!v.is_number() && !v.is_string())) return std::nullopt;
  const InputValue input = input_from_json(v);
  std::optional<double> si;
  if (kind == nullptr) {
    si = read_plain_number(input);
  } else if (const auto split = split_quantity_text(input, kind->unit)) {
    const TextResult<ParsedUnit> unit = parse_unit(split->second);
    if (unit.ok() && same_dimension(*unit, *kind) && !vanishes_to_zero(input, split->first, unit->factor))
      si = convert_to_si(split->first, *unit, *kind);
  }
  if (!si || !std::isfinite(*si)) return std::nullopt;
  return si;
}

// Whether two documented values of one input are the same value: by their
// SI values when both read as numbers (within the tolerance of the checks),
// else as written.
bool same_documented_value(const JsonValue& a, const JsonValue& b, const InputDecl* decl, const QuantityKind* kind) {
  const std::optional<double> x = documented_si(a, decl, kind);
  const std::optional<double> y = documented_si(b, decl, kind);
  if (x && y) return close_within(*x, *y, kCheckTolerance);
  if (a.is_object() || b.is_object()) return false;  // an "si" member compares by its number only
  return input_values_equal(a, b, false);
}

std::optional<InputValue> whole_or_float(double x, bool whole) {
  if (!std::isfinite(x)) return std::nullopt;
  if (!whole) return InputValue(x);
  if (x != std::floor(x) || std::fabs(x) > kMaxWholeNumber) return std::nullopt;
  return InputValue(static_cast<std::int64_t>(x));
}

// Arrays along the chain of first elements; an empty array ends the chain.
std::size_t first_chain_depth(const JsonValue& v) {
  std::size_t depth = 0;
  const JsonValue* p = &v;
  while (p->is_array()) {
    ++depth;
    if (p->items().empty()) break;
    p = &p->items().front();
  }
  return depth;
}

// The text with its white space dropped, but for one blank where it parts
// two characters that would otherwise run into one number or word: "[1, 2]"
// and "[1,2]" are the same list, "[0.1 5]" and "[0.15]" are not.
std::string compact_spacing(std::string_view text) {
  auto joins = [](char c) {
    return is_ascii_digit(c) || is_ascii_letter(c) || c == '.' || c == '_' || c == '-' || c == '+' ||
           static_cast<unsigned char>(c) >= 0x80;
  };
  std::string out;
  bool parted = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    if (is_white_space(utf8::decode(text, i))) {
      parted = true;
      continue;
    }
    if (parted && !out.empty() && joins(out.back()) && joins(text[start])) out += ' ';
    parted = false;
    out.append(text.substr(start, i - start));
  }
  return out;
}

// ---------------------------------------------------------------------------
// 2. Values written over several words
//
// An edge list ("1-2 0.1; 1-3 0.2"), a matrix ("[500 5.3 0.004]; [400 5.5
// 0.006]") or a clock time ("14:30") is written over several words, each
// number its own. Such a value is read from a run of words only when the
// question states every number of the documented value itself, with the
// same signs and brackets between them: the documented text then takes the
// question's numbers as written, and nothing else.

// The numbers of a run of words as written, and what stands between them:
// separators[0] before the first number, separators[k] after the k-th
// (one more separator than numbers). A separator is the run's characters
// there other than white space, or one blank where only white space
// stands between two numbers, or nothing.
struct NumberRun {
  std::vector<std::string> numbers;
  std::vector<double> values;
  std::vector<std::string> separators;
};

class NumberRunReader {
 public:
  // Adds the next token of the run (the run's first when `first`, whose
  // white space before it is not the run's); false for a token that no
  // value of numbers holds: a word, or a group that is not one of numbers.
  bool add(const AskToken& t, bool first) { return add_at(t, first, 0); }

  std::size_t count() const { return run_.numbers.size(); }

  // The run so far, its last separator closed.
  NumberRun finished() const {
    NumberRun run = run_;
    run.separators.push_back(separator());
    return run;
  }

 private:
  std::string separator() const { return !chars_.empty() ? chars_ : space_ ? " " : ""; }

  bool add_at(const AskToken& t, bool first, std::size_t depth) {
    if (!first && t.after_space) space_ = true;
    switch (t.kind) {
      case TokenKind::Number:
        run_.separators.push_back(separator());
        chars_.clear();
        space_ = false;
        run_.numbers.push_back(t.raw);
        run_.values.push_back(t.value);
        return true;
      case TokenKind::Symbol:
        chars_ += t.raw;
        return true;
      case TokenKind::Group: {
        // The brackets' own characters, and the tokens between them.
        if (depth >= kMaxRunDepth || t.raw.size() < 2) return false;
        chars_ += t.raw.front();
        const std::vector<AskToken> inner = tokenize(std::string_view(t.raw).substr(1, t.raw.size() - 2));
        if (inner.size() >= kMaxQuestionTokens) return false;  // cut short by the tokenizer
        for (const AskToken& k : inner)
          if (!add_at(k, false, depth + 1)) return false;
        chars_ += t.raw.back();
        return true;
      }
      case TokenKind::Word:
        return false;
    }
    return false;
  }

  NumberRun run_;
  std::string chars_;
  bool space_ = false;
};

// The run of a whole text; none when a word or an unread group is in it or
// the tokenizer cut it short.
std::optional<NumberRun> number_run_of(std::string_view text) {
  const std::vector<AskToken> tokens = tokenize(text);
  if (tokens.size() >= kMaxQuestionTokens) return std::nullopt;
  NumberRunReader reader;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (!reader.add(tokens[k], k == 0)) return std::nullopt;
  return reader.finished();
}

// A separator as the data's written forms compare it: brackets dropped and
// ";" read as ",". A question writes a matrix's rows in brackets apart with
// ";" ("[1 2]; [3 4]") where the value writes them apart with ";" ("1 2; 3
// 4"), and an edge list apart with ";" ("1-2 0.1; 1-3 0.2") where the value
// writes them apart with "," ("1-2 0.1, 1-3 0.2").
std::string written_form(std::string_view separator) {
  std::string out;
  for (char c : separator)
    if (c != '[' && c != ']') out += c == ';' ? ',' : c;
  return out;
}

// The text with its numbers in `numbers`, between the documented pieces;
// none unless the text reads back as exactly these numbers with the
// documented separators (a sign written before a number could join the
// sign before it: "1-" and "-2" give "1--2", which states no -2).
std::optional<std::string> filled_text(const SlotReading& r, const std::vector<std::string>& numbers) {
  if (r.pieces.size() != numbers.size() + 1) return std::nullopt;
  std::string text = r.pieces[0];
  for (std::size_t k = 0; k < numbers.size(); ++k) text += numbers[k] + r.pieces[k + 1];
  const std::optional<NumberRun> back = number_run_of(text);
  if (!back || back->numbers != numbers || back->separators != r.text_separators) return std::nullopt;
  return text;
}

// The documented text cut around its numbers, each number found after the
// one before it; none when the pieces do not give the text back.
std::optional<SlotReading> span_reading(const std::string& text, const NumberRun& documented,
                                        const NumberRun& question) {
  SlotReading r;
  r.kind = SlotKind::NumberSpan;
  std::size_t at = 0;
  for (const std::string& n : documented.numbers) {
    const std::size_t found = text.find(n, at);
    if (found == std::string::npos) return std::nullopt;
    r.pieces.push_back(text.substr(at, found - at));
    at = found + n.size();
  }
  r.pieces.push_back(text.substr(at));
  r.separators = question.separators;
  r.text_separators = documented.separators;
  const std::optional<std::string> back = filled_text(r, documented.numbers);
  if (!back || *back != text) return std::nullopt;
  return r;
}

// The value a run of the question's words gives a NumberSpan slot: the
// words must hold the slot's numbers, each a number the question states,
// with the documented separators between them.
std::optional<InputValue> read_number_span(const SlotReading& r, const std::vector<AskToken>& tokens,
                                           const std::vector<AskToken>& words, std::size_t first,
                                           std::size_t span) {
  NumberRunReader reader;
  for (std::size_t k = first; k < first + span; ++k)
    if (tokens[k].kind != words[k].kind || !reader.add(tokens[k], k == first)) return std::nullopt;
  const NumberRun run = reader.finished();
  if (run.separators != r.separators) return std::nullopt;
  std::optional<std::string> text = filled_text(r, run.numbers);
  if (!text) return std::nullopt;
  return InputValue(std::move(*text));
}

bool glued_colon(const AskToken& t) { return t.kind == TokenKind::Symbol && t.raw == ":" && !t.after_space; }

// Whether the words from i write a clock time h:mm: whole hours in digits,
// a colon and two digits of minutes below 60, glued together, and no
// further colon glued to either end ("1:14:30" and "14:30:15" are no h:mm).
bool is_clock_time(const std::vector<AskToken>& words, std::size_t i) {
  if (i + 3 > words.size()) return false;
  const AskToken& hours = words[i];
  const AskToken& minutes = words[i + 2];
  if (hours.kind != TokenKind::Number || !all_ascii_digits(hours.raw) || !glued_colon(words[i + 1])) return false;
  if (minutes.kind != TokenKind::Number || minutes.raw.size() != 2 || !all_ascii_digits(minutes.raw) ||
      minutes.after_space || minutes.value >= kMinutesPerHour)
    return false;
  if (i > 0 && !hours.after_space && words[i - 1].raw == ":") return false;
  return !(i + 3 < words.size() && glued_colon(words[i + 3]));
}

// The decimal hours of the clock time at i (is_clock_time holds there).
double clock_hours(const std::vector<AskToken>& words, std::size_t i) {
  return words[i].value + words[i + 2].value / kMinutesPerHour;
}

// ---------------------------------------------------------------------------
// 3. Slot candidates

struct Candidate {
  std::string symbol;
  std::size_t word;
  std::optional<std::size_t> element;
  SlotReading reading;
  std::size_t span = 1;  // words from `word` on
};

bool covers(std::size_t word, std::size_t span, std::size_t p) { return p >= word && p - word < span; }

bool overlap(const Candidate& a, const Candidate& b) {
  return a.word < b.word + b.span && b.word < a.word + a.span;
}

SlotReading reading_of(SlotKind kind) {
  SlotReading r;
  r.kind = kind;
  return r;
}

// A Number word of a form that names a procedure: a quantity input takes
// the word when the word's number, through the unit written after it, has
// the documented SI value (or its negative, as when a depth is documented
// as a negative height); an input without a quantity kind takes the word
// when its number, or its percentage before a "%", is the documented
// number.
void procedure_number_candidate(const std::vector<AskToken>& words, std::size_t i, const std::string& symbol,
                                const JsonValue& v, const ModelData& model, const ProcedureRecord& record,
                                std::vector<Candidate>& out) {
  const InputDecl* decl = find_input(record, symbol);
  const QuantityKind* kind = find_kind(model, record, symbol);
  const std::optional<double> x = documented_si(v, decl, kind);
  if (!x) return;
  const double w = words[i].value;
  if (kind == nullptr) {
    // A "%" after the number makes it a percentage, even where the number
    // itself would fit ("0%" is documented as 0 too).
    if (i + 1 < words.size() && words[i + 1].raw == "%") {
      if (close(w / 100, *x)) out.push_back({symbol, i, std::nullopt, reading_of(SlotKind::Percent)});
    } else if (close(w, *x)) {
      SlotReading r = reading_of(SlotKind::Plain);
      r.whole = v.is_number() && whole_number_text(v);
      out.push_back({symbol, i, std::nullopt, r});
    }
    return;
  }
  double si = 0.0;
  std::string unit_text;
  const std::optional<UnitRun> run = read_unit_after(words, i);
  if (run && dimensions_equal(run->unit.dim, kind->dim)) {
    si = to_si(w, run->unit, *kind);
    unit_text = run->text;
  } else if (is_dimensionless(kind->dim)) {
    si = w;
  } else {
    return;
  }
  SlotReading r = reading_of(SlotKind::NumberText);
  r.unit_text = unit_text;
  if (close(si, *x)) {
    out.push_back({symbol, i, std::nullopt, r});
  } else if (close(-si, *x)) {
    r.negated = true;
    out.push_back({symbol, i, std::nullopt, r});
  }
}

void plain_number_candidate(const std::vector<AskToken>& words, std::size_t i, const std::string& symbol,
                            const JsonValue& v, std::vector<Candidate>& out) {
  const double w = words[i].value;
  if (v.is_number()) {
    const std::optional<double> x = json_finite_number(v);
    if (!x) return;
    if (close(w, *x)) {
      SlotReading r = reading_of(SlotKind::Plain);
      r.whole = whole_number_text(v);
      out.push_back({symbol, i, std::nullopt, r});
    } else if (i + 1 < words.size() && words[i + 1].raw == "%" && close(w / 100, *x)) {
      out.push_back({symbol, i, std::nullopt, reading_of(SlotKind::Percent)});
    } else if (const std::optional<UnitRun> run = read_unit_after(words, i);
               run && close(w * run->unit.factor + run->unit.offset, *x)) {
      SlotReading r = reading_of(SlotKind::Converted);
      r.unit_text = run->text;
      out.push_back({symbol, i, std::nullopt, r});
    }
    return;
  }
  if (!v.is_string()) return;
  const std::vector<AskToken> vt = tokenize(v.text());
  if (vt.empty() || vt[0].kind != TokenKind::Number || !close(vt[0].value, w)) return;
  std::string_view rest = strip_white_space(v.text());
  rest = rest.substr(std::min(rest.size(), vt[0].raw.size()));
  const std::string unit_text(strip_white_space(rest));
  if (unit_text.empty()) return;
  const std::optional<UnitRun> run = read_unit_after(words, i);
  if (!run || run->text != unit_text) return;
  SlotReading r = reading_of(SlotKind::NumberText);
  r.unit_text = unit_text;
  out.push_back({symbol, i, std::nullopt, r});
}

// A Group word: a list documented as a text or an array takes the word
// whole; a number documented alone takes each element equal to it, when
// `elements` allows (not for a procedure, whose number inputs read no list).
void group_candidates(const std::vector<AskToken>& words, std::size_t i, const std::string& symbol,
                      const JsonValue& v, bool elements, std::vector<Candidate>& out) {
  const std::optional<JsonValue> list = read_number_list(words[i].raw);
  const std::size_t before = out.size();
  if (v.is_string()) {
    const std::string t(strip_white_space(v.text()));
    const bool bracketed = !t.empty() && t[0] == '[';
    const std::optional<JsonValue> m = read_number_list(bracketed ? t : "[" + t + "]");
    if (list && m && numbers_equal(*list, *m)) {
      SlotReading r = reading_of(SlotKind::ListText);
      r.bracketed = bracketed;
      out.push_back({symbol, i, std::nullopt, r});
    }
  } else if (v.is_array()) {
    if (list && numbers_equal(*list, v)) out.push_back({symbol, i, std::nullopt, reading_of(SlotKind::WholeList)});
  }
  if (out.size() != before || !list || !elements) return;
  const std::optional<double> x = json_finite_number(v);
  if (!x) return;
  const JsonValue::Array& items = list->items();
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::optional<double> e = json_finite_number(items[k]);
    if (!e || !close(*e, *x)) continue;
    SlotReading r = reading_of(SlotKind::ListElement);
    r.element = k;
    r.whole = whole_number_text(v);
    out.push_back({symbol, i, k, r});
  }
}

// A documented text of several numbers and no words ("1-2 0.1, 1-3 0.2",
// "500 5.3 0.004; 400 5.5 0.006") takes each run of whole words, from a
// number or a group, whose numbers in order are its numbers, with the same
// separators between them as the data writes them (written_form). A text
// that reads as a list of numbers is a ListText's.
void number_span_candidates(const std::vector<AskToken>& words, const std::string& symbol, const JsonValue& v,
                            std::vector<Candidate>& out) {
  if (!v.is_string()) return;
  const std::string t(strip_white_space(v.text()));
  if (read_number_list(!t.empty() && t[0] == '[' ? t : "[" + t + "]")) return;
  const std::optional<NumberRun> documented = number_run_of(v.text());
  if (!documented || documented->numbers.size() < kMinRunNumbers) return;
  const std::size_t n = documented->numbers.size();
  for (std::size_t a = 0; a < words.size(); ++a) {
    if (words[a].kind != TokenKind::Number && words[a].kind != TokenKind::Group) continue;
    NumberRunReader reader;
    std::size_t b = a;
    while (b < words.size() && reader.count() < n && reader.add(words[b], b == a)) ++b;
    if (reader.count() != n) continue;
    const NumberRun question = reader.finished();
    bool same = true;
    for (std::size_t k = 0; same && k < n; ++k) same = close(question.values[k], documented->values[k]);
    for (std::size_t k = 0; same && k <= n; ++k)
      same = written_form(question.separators[k]) == written_form(documented->separators[k]);
    if (!same) continue;
    if (std::optional<SlotReading> r = span_reading(v.text(), *documented, question))
      out.push_back({symbol, a, std::nullopt, std::move(*r), b - a});
  }
}

// A number documented as the decimal hours of a clock time written h:mm
// ("14:30" for 14.5) takes the three words of that clock time.
void clock_candidates(const std::vector<AskToken>& words, const std::string& symbol, std::optional<double> hours,
                      std::vector<Candidate>& out) {
  if (!hours) return;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (is_clock_time(words, i) && close(clock_hours(words, i), *hours))
      out.push_back({symbol, i, std::nullopt, reading_of(SlotKind::ClockTime), 3});
}

// The candidates of values written over several words, for each input.
void span_candidates(const std::vector<AskToken>& words, const JsonValue& inputs, const ModelData& model,
                     const ProcedureRecord* record, std::vector<Candidate>& out) {
  for (const JsonMember& m : inputs.members()) {
    if (record == nullptr) {
      number_span_candidates(words, m.key, m.value, out);
      clock_candidates(words, m.key, json_finite_number(m.value), out);
      continue;
    }
    const InputDecl* decl = find_input(*record, m.key);
    if (decl == nullptr) continue;
    if (!reads_as_number(*decl)) {
      number_span_candidates(words, m.key, m.value, out);
      continue;
    }
    // Clock hours are a plain number: an input of a quantity kind with a
    // dimension reads no clock time.
    const QuantityKind* kind = find_kind(model, *record, m.key);
    if (kind == nullptr || is_dimensionless(kind->dim))
      clock_candidates(words, m.key, documented_si(m.value, decl, kind), out);
  }
}

std::vector<Candidate> slot_candidates(const std::vector<AskToken>& words, const JsonValue& inputs,
                                       const ModelData& model, const ProcedureRecord* record) {
  std::vector<Candidate> out;
  span_candidates(words, inputs, model, record, out);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const AskToken& w = words[i];
    if (w.kind != TokenKind::Number && w.kind != TokenKind::Group) continue;
    if (follows_caret(words, i)) continue;
    for (const JsonMember& m : inputs.members()) {
      if (w.kind == TokenKind::Number) {
        if (record != nullptr) procedure_number_candidate(words, i, m.key, m.value, model, *record, out);
        else plain_number_candidate(words, i, m.key, m.value, out);
      } else if (record == nullptr) {
        group_candidates(words, i, m.key, m.value, true, out);
      } else if (const InputDecl* decl = find_input(*record, m.key); decl != nullptr && !reads_as_number(*decl)) {
        group_candidates(words, i, m.key, m.value, false, out);
      }
    }
  }
  return out;
}

// Whether another word of the question has the same kind and text; words
// right after "^" (exponents of units) do not count.
bool repeated_word(const std::vector<AskToken>& words, std::size_t i) {
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (k == i || follows_caret(words, k)) continue;
    if (words[k].kind == words[i].kind && words[k].text == words[i].text) return true;
  }
  return false;
}

// Where a symbol's value is read: `span` words from `word` on.
struct Placed {
  std::size_t word;
  std::size_t span;
  SlotReading reading;
};
using SlotMap = std::map<std::string, Placed>;

Placed placed(const Candidate& c) { return Placed{c.word, c.span, c.reading}; }

// The candidates alone at their words and for their symbol, at a word whose
// text the question does not repeat (a run of words is read whole, so only
// another run for its symbol repeats it). The others (not list elements)
// go to `shared`: only a check can single one of them out.
SlotMap unambiguous(const std::vector<Candidate>& candidates, const std::vector<AskToken>& words,
                    std::vector<Candidate>& shared) {
  SlotMap map;
  for (std::size_t a = 0; a < candidates.size(); ++a) {
    const Candidate& c = candidates[a];
    bool alone = true;
    for (std::size_t b = 0; b < candidates.size() && alone; ++b) {
      if (a == b) continue;
      const Candidate& d = candidates[b];
      if (overlap(c, d) && (!d.element || !c.element || d.element == c.element)) alone = false;
      if (d.symbol == c.symbol) alone = false;
    }
    if (alone && (c.span > 1 || !repeated_word(words, c.word))) map.emplace(c.symbol, placed(c));
    else if (!c.element) shared.push_back(c);
  }
  return map;
}

// ---------------------------------------------------------------------------
// 4. Confirmation by the checks

// Whether two documented values of one input differ: for a form that names
// a procedure, as values the solve road reads (same_documented_value); for
// any other form, as written.
bool values_differ(const std::string& symbol, const JsonValue& a, const JsonValue& b, const ModelData& model,
                   const ProcedureRecord* record) {
  if (record == nullptr) return !input_values_equal(a, b, false);
  return !same_documented_value(a, b, find_input(*record, symbol), find_kind(model, *record, symbol));
}

std::set<std::string> changed_inputs(const JsonValue& form_inputs, const JsonValue& check_inputs,
                                     const ModelData& model, const ProcedureRecord* record) {
  std::set<std::string> changed;
  for (const JsonMember& m : form_inputs.members()) {
    const JsonValue* other = check_inputs.find(m.key);
    if (other == nullptr || values_differ(m.key, m.value, *other, model, record)) changed.insert(m.key);
  }
  for (const JsonMember& m : check_inputs.members())
    if (form_inputs.find(m.key) == nullptr) changed.insert(m.key);
  return changed;
}

bool check_confirms_slot(const std::string& symbol, const Placed& at, const std::vector<AskToken>& check_words,
                         const JsonValue& check_inputs, const std::set<std::string>& changed, const std::string& key,
                         const ModelData& model, const ProcedureRecord* record) {
  if (!changed.contains(symbol)) return false;
  DocumentedQuestion one;
  one.words = check_words;
  one.unit_marks.assign(check_words.size(), 0);
  one.outcome = "SOLVED";
  one.key = key;
  one.slots.push_back(FormSlot{symbol, at.word, at.reading, JsonValue(), at.span});
  const std::optional<RequestInputs> read = match_documented_question(one, check_words);
  if (!read || read->empty()) return false;
  const JsonValue* documented = check_inputs.find(symbol);
  return documented != nullptr &&
         !values_differ(symbol, json_from_input_value(read->front().second), *documented, model, record);
}

// The word at which a check differs from the form's words, when it differs
// at exactly one.
std::optional<std::size_t> only_difference(const std::vector<AskToken>& words,
                                           const std::vector<AskToken>& check_words) {
  if (check_words.size() != words.size()) return std::nullopt;
  std::optional<std::size_t> p;
  std::size_t differing = 0;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (words[k].raw == check_words[k].raw) continue;
    ++differing;
    p = k;
  }
  return differing == 1 ? p : std::nullopt;
}

// Adds the shared candidates that the checks singled out: a symbol read at
// one word only, by checks that changed that word and that input alone,
// never refuted, at a word no other slot holds. Repeated numbers ("X1 =
// 0.1, X2 = 0.1") are told apart this way.
void add_singled_out(SlotMap& map, const std::map<std::string, std::set<const Candidate*>>& singled,
                     const std::set<std::string>& refuted) {
  std::map<std::size_t, std::size_t> symbols_at;
  for (const auto& [symbol, found] : singled)
    for (const Candidate* c : found)
      for (std::size_t k = 0; k < c->span; ++k) ++symbols_at[c->word + k];
  for (const auto& entry : map)
    for (std::size_t k = 0; k < entry.second.span; ++k) ++symbols_at[entry.second.word + k];
  for (const auto& [symbol, found] : singled) {
    if (found.size() != 1 || map.contains(symbol) || refuted.contains(symbol)) continue;
    const Candidate& c = **found.begin();
    bool alone = true;
    for (std::size_t k = 0; k < c.span; ++k) alone = alone && symbols_at[c.word + k] == 1;
    if (alone) map.emplace(symbol, placed(c));
  }
}

void confirm_by_checks(SlotMap& map, const std::vector<Candidate>& shared, const JsonValue& checks,
                       const JsonValue& form_inputs, const std::vector<AskToken>& words, const std::string& key,
                       const ModelData& model, const ProcedureRecord* record) {
  std::set<std::string> confirmed, refuted;
  std::map<std::string, std::set<const Candidate*>> singled;
  std::set<const Candidate*> refuted_candidates;
  const JsonValue::Array& list = checks.items();
  for (std::size_t n = 0; n < list.size() && n < kMaxFormChecks; ++n) {
    const JsonValue& check = list[n];
    const JsonValue* q = check.find("q");
    const JsonValue* inputs = check.find("inputs");
    if (q == nullptr || !q->is_string() || inputs == nullptr || !inputs->is_object()) continue;
    const std::vector<AskToken> check_words = question_words(q->text());
    const std::optional<std::size_t> p = only_difference(words, check_words);
    if (!p) continue;
    const std::set<std::string> changed = changed_inputs(form_inputs, *inputs, model, record);
    // A check that changes an input at p alone shows that the input is not
    // read from words without p ("13:01" for 13:00 is no change of the
    // hours word 13 alone).
    for (const Candidate& c : shared)
      if (changed.contains(c.symbol) && !covers(c.word, c.span, *p)) refuted_candidates.insert(&c);
    std::vector<const SlotMap::value_type*> at_p;
    for (const auto& entry : map) {
      if (covers(entry.second.word, entry.second.span, *p)) at_p.push_back(&entry);
      else if (changed.contains(entry.first)) refuted.insert(entry.first);
    }
    if (at_p.empty()) {
      for (const Candidate& c : shared)
        if (covers(c.word, c.span, *p) && changed.size() == 1 &&
            check_confirms_slot(c.symbol, placed(c), check_words, *inputs, changed, key, model, record))
          singled[c.symbol].insert(&c);
      continue;
    }
    bool ok = at_p.size() == changed.size();
    for (std::size_t k = 0; ok && k < at_p.size(); ++k)
      ok = check_confirms_slot(at_p[k]->first, at_p[k]->second, check_words, *inputs, changed, key, model, record);
    for (const auto* entry : at_p) (ok ? confirmed : refuted).insert(entry->first);
  }
  for (auto it = map.begin(); it != map.end();) {
    if (confirmed.contains(it->first) && !refuted.contains(it->first)) ++it;
    else it = map.erase(it);
  }
  for (auto& [symbol, found] : singled)
    for (const Candidate* c : refuted_candidates) found.erase(c);
  add_singled_out(map, singled, refuted);
}

// ---------------------------------------------------------------------------
// 5. Matching one value

std::optional<InputValue> read_slot(const FormSlot& slot, const std::vector<AskToken>& tokens,
                                    const std::vector<AskToken>& words) {
  const SlotReading& r = slot.reading;
  const std::size_t i = *slot.word;
  const AskToken& t = tokens[i];
  const AskToken& d = words[i];
  // A number that is not zero but reads as zero ("1e-999") goes to the
  // solve road as written, which refuses it as it refuses its twin that
  // reads as infinite; taken as a number it would be a zero nobody stated.
  const bool vanished = t.kind == TokenKind::Number && writes_vanishing_number(t.raw);
  switch (r.kind) {
    case SlotKind::Plain:
    case SlotKind::Percent:
      if (vanished) return InputValue(t.raw);
      if (r.kind == SlotKind::Percent) return InputValue(t.value / 100);
      return whole_or_float(t.value, r.whole);
    case SlotKind::NumberText: {
      std::string number = t.raw;
      if (r.negated) {
        std::size_t plus = 0;
        while (plus < number.size() && number[plus] == '+') ++plus;
        number = "-" + number.substr(plus);
      }
      for (std::size_t at; (at = number.find("--")) != std::string::npos;) number.erase(at, 2);
      if (!r.unit_text.empty()) number += " " + r.unit_text;
      return InputValue(std::move(number));
    }
    case SlotKind::Converted: {
      if (vanished) return InputValue(t.raw + " " + r.unit_text);
      TextResult<ParsedUnit> unit = parse_unit(r.unit_text);
      if (!unit.ok()) return std::nullopt;
      return InputValue(t.value * unit.value().factor + unit.value().offset);
    }
    case SlotKind::ListElement: {
      const std::optional<JsonValue> list = read_number_list(t.raw);
      if (!list || r.element >= list->items().size()) return std::nullopt;
      const std::optional<double> x = json_finite_number(list->items()[r.element]);
      if (!x) return std::nullopt;
      return whole_or_float(*x, r.whole);
    }
    case SlotKind::WholeList:
    case SlotKind::ListText: {
      if (d.kind != TokenKind::Group) return std::nullopt;
      std::optional<JsonValue> list = read_number_list(t.raw);
      const std::optional<JsonValue> documented = read_number_list(d.raw);
      if (!list || !documented || first_chain_depth(*list) != first_chain_depth(*documented)) return std::nullopt;
      if (r.kind == SlotKind::WholeList) return InputValue(std::move(*list));
      std::string_view text = strip_white_space(t.raw);
      text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
      return InputValue(r.bracketed ? "[" + std::string(text) + "]" : std::string(text));
    }
    case SlotKind::NumberSpan:
      return read_number_span(r, tokens, words, i, slot.span);
    case SlotKind::ClockTime:
      if (!is_clock_time(tokens, i)) return std::nullopt;
      return InputValue(clock_hours(tokens, i));
  }
  return std::nullopt;
}

// Whether the list words t and d agree on every element no ListElement slot
// at this word reads.
bool other_elements_agree(const AskToken& t, const AskToken& d, const std::vector<const FormSlot*>& slots) {
  const std::optional<JsonValue> a = read_number_list(t.raw);
  const std::optional<JsonValue> b = read_number_list(d.raw);
  if (!a || !b || a->items().size() != b->items().size()) return false;
  for (std::size_t k = 0; k < a->items().size(); ++k) {
    if (!a->items()[k].is_number() || !b->items()[k].is_number()) return false;
    const bool read = std::any_of(slots.begin(), slots.end(), [&](const FormSlot* s) {
      return s->reading.kind == SlotKind::ListElement && s->reading.element == k;
    });
    if (!read && !numbers_equal(a->items()[k], b->items()[k])) return false;
  }
  return true;
}

}  // namespace

bool is_significant_word(const AskToken& token) {
  if (token.kind != TokenKind::Word || is_stop_word(token.text)) return false;
  const std::vector<char32_t> chars = utf8::decode_all(token.raw);
  if (chars.size() < 3) return true;
  return std::any_of(chars.begin() + 1, chars.end(), is_upper_letter);
}

// ---------------------------------------------------------------------------
// 6. Building

std::optional<DocumentedQuestion> build_documented_question(const JsonValue& form, const ModelData& model) {
  const JsonValue* q = form.find("q");
  if (q == nullptr || !q->is_string()) return std::nullopt;
  DocumentedQuestion out;
  out.words = question_words(q->text());
  out.unit_marks.assign(out.words.size(), 0);
  out.outcome = json_string_field(form, "outcome");
  if (out.outcome != "SOLVED") return out;

  const std::string key = json_string_field(form, "key");
  const JsonValue* inputs = form.find("inputs");
  if (key.empty() || inputs == nullptr || !inputs->is_object()) return std::nullopt;
  const ProcedureRecord* record = find_record(model.procedures, key);
  std::vector<Candidate> shared;
  SlotMap map = unambiguous(slot_candidates(out.words, *inputs, model, record), out.words, shared);
  if (const JsonValue* checks = form.find("checks"); checks != nullptr && checks->is_array())
    confirm_by_checks(map, shared, *checks, *inputs, out.words, key, model, record);

  // The unit after every number keeps its case when questions are compared,
  // not only a slot's: "10 Mohm" is no restatement of a fixed "10 mohm".
  for (std::size_t i = 0; i < out.words.size(); ++i) {
    if (out.words[i].kind != TokenKind::Number || follows_caret(out.words, i)) continue;
    if (const std::optional<UnitRun> run = read_unit_after(out.words, i))
      for (std::size_t k = i + 1; k <= i + run->tokens && k < out.unit_marks.size(); ++k) out.unit_marks[k] = 1;
  }
  for (const JsonMember& m : inputs->members()) {
    if (auto it = map.find(m.key); it != map.end()) {
      const Placed& at = it->second;
      out.slots.push_back(FormSlot{m.key, at.word, at.reading, JsonValue(), at.span});
    } else if (record != nullptr && m.value.is_object()) {
      // An "si" member is the value in SI units; an object without one is
      // no value a request takes.
      const JsonValue* si = m.value.find("si");
      if (!si || !json_finite_number(*si)) return std::nullopt;
      out.slots.push_back(FormSlot{m.key, std::nullopt, SlotReading{}, *si});
    } else {
      out.slots.push_back(FormSlot{m.key, std::nullopt, SlotReading{}, m.value});
    }
  }
  out.key = key;
  if (const JsonValue* target = form.find("target"); target != nullptr && target->is_string())
    out.target = target->text();
  return out;
}

// ---------------------------------------------------------------------------
// 7. Matching

std::optional<RequestInputs> match_documented_question(const DocumentedQuestion& question,
                                                       const std::vector<AskToken>& tokens) {
  const std::vector<AskToken>& words = question.words;
  if (tokens.size() != words.size()) return std::nullopt;
  // A token of another kind, written otherwise, matches neither as a
  // slot's value nor as a word: most documented questions of the length
  // differ so, and are passed over before their slots are laid out.
  for (std::size_t i = 0; i < words.size(); ++i)
    if (tokens[i].kind != words[i].kind && tokens[i].raw != words[i].raw) return std::nullopt;
  std::vector<std::vector<const FormSlot*>> at(words.size());
  std::vector<std::uint8_t> covered(words.size(), 0);
  for (const FormSlot& s : question.slots) {
    if (!s.word || *s.word + s.span > words.size()) continue;
    at[*s.word].push_back(&s);
    for (std::size_t k = 0; k < s.span; ++k) covered[*s.word + k] = 1;
  }

  for (std::size_t i = 0; i < words.size(); ++i) {
    const AskToken& t = tokens[i];
    const AskToken& d = words[i];
    if (covered[i]) {
      if (t.kind != d.kind) return std::nullopt;
      const bool element_slot = std::any_of(at[i].begin(), at[i].end(), [](const FormSlot* s) {
        return s->reading.kind == SlotKind::ListElement;
      });
      if (element_slot && !other_elements_agree(t, d, at[i])) return std::nullopt;
      continue;
    }
    bool equal;
    if (!question.unit_marks[i] && !is_significant_word(t) && !is_significant_word(d)) {
      equal = t.kind == d.kind && t.text == d.text;
    } else {
      equal = t.raw == d.raw;
    }
    if (!equal) {
      if (t.kind != TokenKind::Group || d.kind != TokenKind::Group) return std::nullopt;
      if (compact_spacing(t.text) != compact_spacing(d.text)) return std::nullopt;
    }
  }

  RequestInputs values;
  for (const FormSlot& s : question.slots) {
    if (!s.word) {
      values.emplace_back(s.symbol, input_from_json(s.fixed));
      continue;
    }
    if (*s.word + s.span > words.size()) return std::nullopt;
    std::optional<InputValue> v = read_slot(s, tokens, words);
    if (!v) return std::nullopt;
    values.emplace_back(s.symbol, std::move(*v));
  }
  return values;
}

}  // namespace qv
