// The steps of a reading that take what the annotation recognised (typed
// spans, lists, counts joined to a word, numbers written inside a choice's
// name, numbers glued to something that makes them no stated value) before
// the numbers left are placed. The annotation itself is made in
// annotate.cpp (number_forms.cpp, typed_spans.cpp).
//
// Sections:
//   0. Reading "C" as degrees Celsius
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
#include <set>
#include <unordered_map>

#include "base/text.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/lexicon.h"
#include "reader/reasons.h"
#include "runtime/num.h"  // parse_float_text
#include "reader/question_text.h"
#include "reader/reading_work.h"
#include "reader/recogniser_words.h"
#include "reader/typed_spans.h"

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
// 0. Reading "C" as degrees Celsius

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

// The tests of one token and the lexicon rows the number forms and the
// typed spans share.
using namespace recognise;

namespace {

// Whether a glued stretch is a tag that names a thing, "BMS-12",
// "KLW-07": two or more capitals that are no unit and no input's symbol, a
// hyphen and whole digits, nothing more. Its number is no value, and the
// question no less readable for it.
bool is_tag(const std::vector<AskToken>& tokens, const MalformedNumber& m, const std::set<std::string>& symbols) {
  if (m.end != m.first + 3) return false;
  const AskToken &name = tokens[m.first], &dash = tokens[m.first + 1], &digits = tokens[m.first + 2];
  if (name.kind != TokenKind::Word || name.raw.size() < 2 || dash.raw != "-" || !all_ascii_digits(digits.raw))
    return false;
  if (!std::all_of(name.raw.begin(), name.raw.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return false;
  const bool symbol = std::any_of(symbols.begin(), symbols.end(),
                                  [&](const std::string& s) { return to_lower_case(s) == name.text; });
  return !symbol && !parse_unit(name.raw).ok() && unit_case_readings(name.raw).empty();
}

}  // namespace

namespace {

// The word a count glued to it counts ("3ph", "6poles"): an input's
// counted word, or a word the capability's own name counts that the typed
// one shortens ("ph" of "three-phase", "rc" of "one-RC"); none otherwise.
enum class GluedCount { None, Input, Own };

// Whether a whole-number input counts the word ("number of poles"): only a
// count is glued to its word, never an angle's or a time's head noun
// ("14longitude" is no count of longitudes).
bool counted_by_whole_input(const ReadingWork& work, const std::string& word) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (d.type == "integer" && is_number_input(d) && !kind_dimension(work.model, d.kind) &&
        work.words.inputs[i].counted == word)
      return true;
  }
  return false;
}

GluedCount glued_count(const ReadingWork& work, const MalformedNumber& m) {
  const std::optional<std::size_t> word_at = glued_count_word(work.tokens, m.first);
  if (!word_at || m.end != *word_at + 1) return GluedCount::None;
  const std::string word = normalize_word(work.tokens[*word_at].text);
  if (counted_by_whole_input(work, word)) return GluedCount::Input;
  const double count = work.tokens[m.first].value;
  for (const auto& [counted, own] : work.words.counts)
    if (own == count && counted.starts_with(word)) return GluedCount::Own;
  return GluedCount::None;
}

}  // namespace

void set_aside_malformed_numbers(ReadingWork& work) {
  for (const MalformedNumber& m : work.annotation.malformed_numbers) {
    if (is_tag(work.tokens, m, work.index.input_symbols)) {
      for (std::size_t k = m.first; k < m.end; ++k) work.used[k] = true;
      continue;
    }
    // A count glued to its word: an input's, read with the counts; the
    // capability's own ("3ph" of a three-phase load), which says nothing more.
    if (const GluedCount glued = glued_count(work, m); glued != GluedCount::None) {
      if (glued == GluedCount::Own)
        for (std::size_t k = m.first; k < m.end; ++k) work.used[k] = true;
      continue;
    }
    // A branch "1-2" of a branch list is read.
    if (std::all_of(work.used.begin() + static_cast<std::ptrdiff_t>(m.first),
                    work.used.begin() + static_cast<std::ptrdiff_t>(m.end), [](bool used) { return used; }))
      continue;
    work.reading.doubts.push_back(malformed_number_doubt(m));
    for (std::size_t k = m.first; k < m.end; ++k) work.used[k] = true;
  }
}

// ---------------------------------------------------------------------------
// 2. Counts joined to a word

namespace {

// The count written as the tokens [first, end) placed on the one input
// that counts the word; unread when several do, or when the capability's
// own words give the word another count ("three-phase" against a "2-phase"
// load).
void place_count(ReadingWork& work, double count, const std::string& word, std::size_t first, std::size_t end) {
  std::vector<const InputDecl*> counting;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (is_number_input(d) && !proposed(work, d.symbol) && !kind_dimension(work.model, d.kind) &&
        work.words.inputs[i].counted == word)
      counting.push_back(&d);
  }
  const std::vector<std::pair<std::string, double>>& own_counts = work.words.counts;
  const bool contradicted = std::any_of(own_counts.begin(), own_counts.end(),
                                        [&](const auto& c) { return c.first == word && c.second != count; });
  // "a 4-pole 6-pole machine": a count of what an input placed already
  // counts, another than its value.
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    const InputValue* placed = proposed_value(work, d.symbol);
    if (!placed || work.words.inputs[i].counted != word) continue;
    const auto* whole = std::get_if<std::int64_t>(placed);
    const auto* real = std::get_if<double>(placed);
    if ((whole && static_cast<double>(*whole) != count) || (real && *real != count)) {
      work.reading.doubts.push_back(make_doubt(Reason::GivenTwice, {d.symbol}));
      return;
    }
  }
  if (counting.size() == 1) {
    const InputDecl& input = *counting[0];
    const InputValue value = input.type == "integer" ? InputValue(static_cast<std::int64_t>(count)) : InputValue(count);
    propose(work, input.symbol, value, Proposer::Count, first, end);
  } else if (counting.size() > 1 || contradicted) {
    leave_unplaced(work, written_text(work.tokens, first, end));
  }
}

// A count written apart before the word an input counts, with nothing
// after the word that makes it part of a longer name ("of 6 pole 60 Hz",
// "with 60 cells."; not "4 pole pairs"): the counted word, or none.
std::optional<std::string> count_apart(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (p + 1 >= tokens.size() || !written_in_digits(tokens[p]) || !(tokens[p].value >= 1.0) ||
      tokens[p + 1].kind != TokenKind::Word || !tokens[p + 1].after_space || work.unit_token[p + 1] ||
      work.annotation.unit_after_token(p) || percent_after(tokens, p))
    return std::nullopt;
  if (p + 2 < tokens.size() && tokens[p + 2].kind == TokenKind::Word && !is_stop_word(tokens[p + 2].text) &&
      !is_connector_word(tokens[p + 2].text))
    return std::nullopt;
  std::string word = normalize_word(tokens[p + 1].text);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (is_number_input(d) && !kind_dimension(work.model, d.kind) && work.words.inputs[i].counted == word) return word;
  }
  return std::nullopt;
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
      place_count(work, *count, word, p, p + 1);
      continue;
    }
    if (const std::optional<std::string> word = count_apart(work, p)) {
      work.used[p] = true;
      place_count(work, tokens[p].value, *word, p, p + 2);
      continue;
    }
    // "6poles", "60cells": a count glued to the word an input counts.
    if (const std::optional<std::size_t> glued = glued_count_word(tokens, p)) {
      const std::string word = normalize_word(tokens[*glued].text);
      if (!counted_by_whole_input(work, word)) continue;
      work.used[p] = true;
      place_count(work, tokens[p].value, word, p, *glued + 1);
      continue;
    }
    const std::optional<std::size_t> word_at = joined_count_word(tokens, p);
    if (!word_at) continue;
    work.used[p] = true;
    const std::vector<std::string> pieces = cut_pieces(tokens[*word_at].text, '-');
    place_count(work, tokens[p].value, normalize_word(pieces.empty() ? tokens[*word_at].text : pieces[0]), p,
                *word_at + 1);
  }
}

namespace {

// Whether the token before the number at p leaves it a count of its own:
// the start, an opening bracket, a comma or colon, or a word such as "of"
// or "our" ("one of 4 units", "(2 inverters, 36 modules each)"); not a
// name it numbers ("bus 2 consumes").
bool opens_count(const std::vector<AskToken>& tokens, std::size_t p) {
  if (p == 0) return true;
  const AskToken& before = tokens[p - 1];
  if (before.kind == TokenKind::Symbol) return before.raw == "(" || before.raw == "," || before.raw == ":";
  return before.kind == TokenKind::Word && is_stop_word(before.text);
}

// Whether a value of the capability could be a count of the word: an input
// without a unit named by it (a quantity with one is no count: "2
// inverters" of an inverter's rating in kW), or an optional whole number
// left without a value, which a count set aside would leave at its default
// ("4 conductors per phase" of a bundle).
bool may_count(const ReadingWork& work, const std::string& word) {
  const std::string stem = word_stem(word);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    const InputWords& words = work.words.inputs[i];
    if (!is_number_input(d) || kind_dimension(work.model, d.kind)) continue;
    if (words.counted == word || words.naming.contains(word) || words.naming_stems.contains(stem)) return true;
    if (!d.required && d.type == "integer" && !proposed(work, d.symbol)) return true;
  }
  return false;
}

// Whether some input of the capability takes a value of the dimension: by
// its kind, or by the unit its meaning gives it in ("speeds in m/s").
bool takes_dimension(const ReadingWork& work, const Dimension& dim) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const Dimension* kind = kind_dimension(work.model, work.procedure.inputs[i].kind);
    const InputWords& words = work.words.inputs[i];
    if ((kind && dimensions_equal(*kind, dim)) || (words.given_in && dimensions_equal(words.given_in->dim, dim)) ||
        (words.meaning_unit && dimensions_equal(words.meaning_unit->dim, dim)))
      return true;
  }
  return false;
}

}  // namespace

void set_aside_counted_things(ReadingWork& work) {
  static const LexiconWords& per = role_words("per");
  static const LexiconWords& spoken_units = role_words("spoken_unit");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p + 1 < tokens.size(); ++p) {
    const AskToken& noun = tokens[p + 1];
    if (work.used[p] || !written_in_digits(tokens[p]) || !all_ascii_digits(tokens[p].raw) || !(tokens[p].value >= 1.0) ||
        !opens_count(tokens, p) || noun.kind != TokenKind::Word || !noun.after_space || work.unit_token[p + 1] ||
        work.annotation.unit_after_token(p) || percent_after(tokens, p) || is_stop_word(noun.text) ||
        spoken_units.contains(noun.text))
      continue;
    const std::string word = normalize_word(noun.text);
    // A plural only: a word alone after a number may be a unit the reader
    // does not know, or a name the number is of.
    if (word == noun.text) continue;
    if (p + 2 < tokens.size() && tokens[p + 2].kind == TokenKind::Word && per.contains(tokens[p + 2].text)) continue;
    if (may_count(work, word)) continue;
    work.used[p] = true;
    work.set_aside_tokens.insert(work.set_aside_tokens.end(), {p, p + 1});
    work.reading.set_aside.push_back(written_text(tokens, p, p + 2));
  }
}

// A unit glued to the number or another after the value's ("a 0.0S pu
// reactance") says the value is mistyped, not of a thing.
void set_aside_things_sized(ReadingWork& work) {
  static const LexiconWords& articles = role_words("article");
  static const LexiconWords& owners = role_words("owner");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 1; p < tokens.size(); ++p) {
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(p);
    const std::size_t noun = p + 1 + (unit ? unit->tokens : 0);
    const AskToken& before = tokens[p - 1];
    if (work.used[p] || tokens[p].kind != TokenKind::Number || !unit || unit->unit.dim.is_dimensionless() ||
        noun >= tokens.size() || before.kind != TokenKind::Word ||
        !(articles.contains(before.text) || owners.contains(before.text)) || tokens[noun].kind != TokenKind::Word ||
        !tokens[noun].after_space || is_stop_word(tokens[noun].text) || work.unit_token[noun] ||
        !tokens[p + 1].after_space || read_unit_after(tokens, noun - 1) || takes_dimension(work, unit->unit.dim))
      continue;
    for (std::size_t k = p; k <= noun; ++k) work.set_aside_tokens.push_back(k);
    for (std::size_t k = p; k < noun; ++k) work.used[k] = true;
    work.reading.set_aside.push_back(written_text(tokens, p, noun + 1));
  }
}

// ---------------------------------------------------------------------------
// 3. Stated lists

namespace {

struct StatedList {
  std::size_t position;
  JsonValue value;
  // The unit written after the list's last value ("3, 5, 8 km/h", "[20, 4]
  // hours"), which holds for each of its values; "" for none.
  std::string unit_text;
  std::optional<ParsedUnit> unit;  // what it reads as; none for "%" or a unit not read
  std::string written = {};        // the list as written, its unit included
};

// The unit written after the value at p (its value_extent): read as a unit,
// said as a word of the lexicon's "asked_units" ("minutes"), or a percent
// mark (text "%", no unit).
void note_list_unit(const std::vector<AskToken>& tokens, std::size_t p, StatedList& list) {
  const std::size_t extent = value_extent(tokens, p);
  for (std::size_t k = p + 1; k <= p + extent && k < tokens.size(); ++k)
    list.unit_text += (k > p + 1 && tokens[k].after_space ? " " : "") + tokens[k].raw;
  if (list.unit_text.empty()) return;
  if (const std::optional<UnitRun> run = read_unit_after(tokens, p)) {
    if (run->tokens == extent) list.unit = run->unit;
    return;
  }
  for (const JsonValue& row : reader_lexicon().section("asked_units"))
    if (row_text(row, "word") == tokens[p + extent].text)
      if (TextResult<ParsedUnit> unit = parse_unit(row_text(row, "unit")); unit.ok() && extent == 1)
        list.unit = unit.value();
}

// Places a list on an input: a list with a unit after it only where the
// input's meaning gives its values in that very unit, since a list's
// numbers are not converted; otherwise the unit is named and the list left.
void place_list(ReadingWork& work, const InputDecl& input, StatedList& list) {
  if (!list.unit_text.empty()) {
    const std::optional<ParsedUnit> given = input_meaning_unit(input.meaning);
    if (!list.unit || !given || !dimensions_equal(list.unit->dim, given->dim) ||
        list.unit->factor != given->factor || list.unit->offset != given->offset) {
      work.reading.doubts.push_back(make_doubt(Reason::ListUnitNotRead, {list.unit_text, input.symbol}));
      return;
    }
  }
  propose(work, input.symbol, std::move(list.value), Proposer::StatedList);
}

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
        work.reading.doubts.push_back(make_doubt(Reason::PairsOnlyByForm));
      if (std::optional<JsonValue> list = read_number_list(t.raw)) {
        lists.push_back({p, std::move(*list), "", std::nullopt});
        note_list_unit(tokens, p, lists.back());
        lists.back().written = written_text(tokens, p, p + 1 + value_extent(tokens, p));
      } else if (auto rows = blank_parted_rows(work, p)) {
        lists.push_back({p, std::move(rows->first), "", std::nullopt});
        lists.back().written = written_text(tokens, p, rows->second);
        for (std::size_t k = p; k < rows->second; ++k) work.used[k] = true;
        p = rows->second;
        continue;
      } else {
        work.reading.doubts.push_back(make_doubt(Reason::ListNotNumbers));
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
      lists.push_back({p, std::move(array), "", std::nullopt});
      note_list_unit(tokens, run.back(), lists.back());
      lists.back().written = written_text(tokens, p, run.back() + 1 + value_extent(tokens, run.back()));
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
    for (const auto& [row, column] : pairs.pairs) place_list(work, *inputs[column], lists[row]);
    return true;
  }
  if (any_score) work.reading.doubts.push_back(make_doubt(Reason::ListsUnclear));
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
    if (edge_inputs != 1 || proposed(work, edges->symbol)) {
      leave_unplaced(work, written_text(tokens, p, end));
    } else {
      std::string text;
      for (std::size_t k : branches) {
        if (!text.empty()) text += "; ";
        text += tokens[k].raw + "-" + tokens[k + 2].raw + " " + tokens[k + 3].raw;
      }
      propose(work, edges->symbol, std::move(text), Proposer::BranchList, p, end);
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
    if (is_list_input(d) && !proposed(work, d.symbol)) inputs.push_back(&d);
  if (inputs.empty()) {
    for (StatedList& list : lists) leave_unplaced(work, std::move(list.written));
    return;
  }
  if (lists.size() >= 2 && place_lists_by_context(work, lists, inputs)) return;
  std::size_t k = 0;
  for (StatedList& list : lists) {
    bool placed = false;
    for (std::size_t i = k; i < inputs.size(); ++i) {
      if (list_fits(list.value, *inputs[i])) {
        place_list(work, *inputs[i], list);
        k = i + 1;
        placed = true;
        break;
      }
      if (inputs[i]->required) {
        k = i;
        break;
      }
    }
    if (!placed) leave_unplaced(work, std::move(list.written));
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
    if (!is_choice_input(input) || proposed(work, input.symbol)) continue;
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
double read_sign_convention(const InputDecl& input, std::string_view pole, bool named) {
  // A meaning that measures the input from the pole's side as a row says
  // it ("site altitude above sea level") or as the row names it ("time zone
  // as hours from UTC", "load reactive power"): that row's sign.
  const std::string meaning = to_lower_case(input.meaning);
  for (const WordRow& w : recogniser_words().directions) {
    if (row_text(*w.row, "pole") != pole) continue;
    const bool phrase = w.lower.find(' ') != std::string::npos && meaning.find(w.lower) != std::string::npos;
    const std::vector<std::string_view> measured = row_texts(*w.row, "positive_in");
    if (phrase || std::any_of(measured.begin(), measured.end(),
                              [&](std::string_view m) { return meaning.find(m) != std::string::npos; }))
      return row_number(*w.row, "sign");
  }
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

// The sign convention of an input's meaning depends on the model alone:
// read once per meaning, pole and naming, not once per reading.
double sign_convention(const InputDecl& input, std::string_view pole, bool named = false) {
  thread_local std::unordered_map<std::string, double> read;
  std::string key = input.meaning;
  key.append(1, '\0').append(pole).append(1, named ? '1' : '0');
  const auto at = read.find(key);
  if (at != read.end()) return at->second;
  const double sign = read_sign_convention(input, pole, named);
  read.emplace(std::move(key), sign);
  return sign;
}

// The value of a number written as `text` in `unit` ("" for none) on a
// number input: its text with the unit for a kind with a dimension, a plain
// number for one without; none when the unit does not fit the input.
std::optional<InputValue> typed_value(const ReadingWork& work, const InputDecl& input, const std::string& text,
                                      double value, const std::optional<UnitRun>& unit) {
  const UnitFit fit = unit_fit(work, input, unit);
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
    if (is_number_input(d) && !proposed(work, d.symbol) && test(d)) out.push_back(&d);
  return out;
}

// The inputs a clock form "h:mm" goes to: the clock time's, unless the
// words around it name a UTC offset's better ("a UTC offset of 1:30" is an
// offset of 1.5 hours, never a time of day).
std::vector<const InputDecl*> clock_form_inputs(const ReadingWork& work, const Span& span) {
  const std::vector<ContextWord> context =
      context_words(work.tokens, span.first, span.end - span.first - 1, &work.value_token);
  const auto best_score = [&](SpanKind kind) {
    float best = 0.0f;
    for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i)
      if (meaning_takes(work.procedure.inputs[i], kind))
        best = std::max(best, context_score(context, work.words.inputs[i].words, work.index.idf));
    return best;
  };
  const SpanKind kind =
      best_score(SpanKind::UtcOffset) > best_score(SpanKind::ClockTime) ? SpanKind::UtcOffset : SpanKind::ClockTime;
  return free_inputs(work, [&](const InputDecl& d) { return meaning_takes(d, kind); });
}

// Whether a time of day or a date says only when the thing happened, to a
// capability none of whose inputs takes one: "at 9 am on the design day"
// of an angle of incidence, "flagged hot modules on 14 July" of a module
// temperature. A clock time may be a duration ("for 1:30") where an input
// is one: a time by its kind, or hours or a time by its meaning.
bool says_when_only(const ReadingWork& work, const Span& span) {
  if (span.kind != SpanKind::ClockTime && span.kind != SpanKind::DayOfYear) return false;
  static const std::optional<ParsedUnit> second = [] {
    TextResult<ParsedUnit> s = parse_unit("s");
    return s.ok() ? std::optional<ParsedUnit>(s.value()) : std::nullopt;
  }();
  const auto may_be_a_duration = [&](const InputDecl& d) {
    const Dimension* dim = kind_dimension(work.model, d.kind);
    if (dim && dimensions_equal(*dim, second->dim)) return true;
    const std::string meaning = to_lower_case(d.meaning);
    return meaning.find("hour") != std::string::npos || meaning.find("minute") != std::string::npos ||
           meaning.find("time") != std::string::npos || meaning.find("duration") != std::string::npos;
  };
  return second && std::none_of(work.procedure.inputs.begin(), work.procedure.inputs.end(), [&](const InputDecl& d) {
           return meaning_takes(d, span.kind) || (span.kind == SpanKind::ClockTime && may_be_a_duration(d));
         });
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
    // "S 33.9°": the number after the direction.
    std::size_t number = span.first;
    while (number + 1 < span.end && !is_number(work.tokens[number])) ++number;
    unit = work.annotation.unit_after_token(number);
    // "5 hours behind UTC": a unit said in a word the input's meaning says
    // its value is in ("hours from UTC") is no other unit.
    if (!unit && number + 1 < work.tokens.size()) {
      const std::vector<AskToken>& meaning = tokens_of_text(inputs.size() == 1 ? inputs[0]->meaning : "");
      const std::string word = normalize_word(work.tokens[number + 1].text);
      if (std::none_of(meaning.begin(), meaning.end(), [&](const AskToken& w) { return normalize_word(w.text) == word; }))
        unit = unit_word_after(work.tokens, number);
    }
    // "51.5 N": the letter is the direction, no newton.
    if (unit && number + 1 + unit->tokens >= span.end) unit.reset();
  } else if (span.kind == SpanKind::ClockTime) {
    inputs = clock_form_inputs(work, span);
  } else {
    inputs = free_inputs(work, [&](const InputDecl& d) { return meaning_takes(d, span.kind); });
  }
  std::optional<InputValue> placed;
  if (inputs.size() == 1) placed = typed_value(work, *inputs[0], written, value, unit);
  if (!placed) {
    if (!says_when_only(work, span)) leave_unplaced(work, written_text(work.tokens, span.first, span.end));
    return;
  }
  propose(work, inputs[0]->symbol, std::move(*placed), Proposer::TypedSpan, span.first, span.end);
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
    if (!is_number_input(imag) || proposed(work, imag.symbol)) continue;
    if (pure_imaginary) {
      const std::string meaning = to_lower_case(imag.meaning);
      if (meaning.find("reactance") != std::string::npos || meaning.find("susceptance") != std::string::npos)
        out.push_back({nullptr, &imag, 0, x});
      continue;
    }
    if (imag.symbol.empty() || imag.symbol[0] != 'X') continue;
    for (std::size_t r = 0; r < inputs.size(); ++r)
      if (is_number_input(inputs[r]) && !proposed(work, inputs[r].symbol) &&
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
  std::vector<bool> placed(spans.size(), false);
  for (const auto& [row, column] : pairs.pairs) {
    const Span& span = *spans[row];
    const ComplexSlot& slot = slots[column];
    const std::optional<UnitRun> unit = unit_of_text(span.unit);
    std::optional<InputValue> imag = typed_value(work, *slot.imag, span.imag_text, span.imag, unit);
    std::optional<InputValue> real =
        slot.real ? typed_value(work, *slot.real, span.text, span.value, unit) : std::optional<InputValue>();
    if (!imag || (slot.real && !real)) continue;
    propose(work, slot.imag->symbol, std::move(*imag), Proposer::ComplexValue, span.first, span.end);
    if (slot.real) propose(work, slot.real->symbol, std::move(*real), Proposer::ComplexValue, span.first, span.end);
    placed[row] = true;
  }
  for (std::size_t row = 0; row < spans.size(); ++row)
    if (!placed[row]) leave_unplaced(work, written_text(work.tokens, spans[row]->first, spans[row]->end));
}

}  // namespace

namespace {

// Whether a free sign word at k says a sign where it stands: a word the
// row reads right after a number only ("0.9 lead") stands there, and none
// stands after a word its row names ("state of charge").
bool says_sign_here(const std::vector<AskToken>& tokens, std::size_t k, const JsonValue& row) {
  if (row_flag(row, "after_number")) return k > 0 && is_number(tokens[k - 1]);
  const std::vector<std::string_view> not_after = row_texts(row, "not_after");
  return k == 0 || std::find(not_after.begin(), not_after.end(), tokens[k - 1].text) == not_after.end();
}

}  // namespace

void check_sign_and_choice_words(ReadingWork& work) {
  // The words of a phrase read whole ("voltage leading the current") say
  // nothing of their own.
  std::size_t phrase_end = 0;
  for (std::size_t k = 0; k < work.tokens.size(); ++k) {
    const AskToken& t = work.tokens[k];
    if (t.kind != TokenKind::Word || work.annotation.span_at(k) || k < phrase_end) continue;
    // A sign word said of no number ("charging at 5 A", "in the morning,
    // the hour angle is 30°") beside a value whose input takes that sign.
    const RowAt at = direction_at(work.tokens, k);
    if (at.row && at.length > 1) phrase_end = k + at.length;
    std::string said = t.raw;
    for (std::size_t w = k + 1; w < k + at.length; ++w) said += " " + work.tokens[w].raw;
    if (const JsonValue* row = at.row; row && row_flag(*row, "free") && says_sign_here(work.tokens, k, *row)) {
      const std::string_view pole = row_text(*row, "pole");
      // A value already written with the sign the word gives it ("-45°
      // (morning)") agrees with it.
      for (const InputDecl& d : work.procedure.inputs) {
        const auto placed = work.placed.find(d.symbol);
        if (is_choice_input(d)) continue;  // a choice's words are read below
        const double sign = sign_convention(d, pole, true) * row_number(*row, "sign");
        // A list keeps the signs written in it ("[10, 20, -5] A").
        if (placed != work.placed.end() && sign != 0.0 && !std::holds_alternative<JsonValue>(placed->second) &&
            value_sign(placed->second) != sign)
          work.reading.doubts.push_back(make_doubt(Reason::SignNotRead, {said, d.symbol}));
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
              make_doubt(Reason::ChoiceContradicted, {said, d.symbol, std::string(choice), *named}));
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
        work.reading.doubts.push_back(malformed_number_doubt({span.first, span.end, span.text}));
        break;
      case SpanKind::Contradicted: work.reading.doubts.push_back(make_doubt(Reason::DirectionsDisagree, {span.text})); break;
      case SpanKind::UnitUnclear: work.reading.doubts.push_back(make_doubt(Reason::UnitCaseUnclear, {span.text, span.unit})); break;
      case SpanKind::Complex: (span.text == "0" ? imaginary : complex).push_back(&span); break;
      default: place_span_value(work, span); break;
    }
  }
  place_complex_values(work, complex, false);
  place_complex_values(work, imaginary, true);
}

}  // namespace qv
