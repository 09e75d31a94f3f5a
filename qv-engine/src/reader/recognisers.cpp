// The steps of a reading that take what the annotation recognised (lists, counts joined to a word, numbers written inside a choice's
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
#include "reader/assumed_values.h"
#include "reader/bus_values.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/list_words.h"
#include "reader/reasons.h"
#include "runtime/num.h"  // parse_float_text
#include "reader/question_text.h"
#include "reader/reading_work.h"
#include "reader/recogniser_words.h"
#include "reader/said_of_two.h"
#include "reader/stated_numbers.h"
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
  static const std::optional<ParsedUnit> farad = [] {
    TextResult<ParsedUnit> f = parse_unit("F");
    return f.ok() ? std::optional<ParsedUnit>(f.value()) : std::nullopt;
  }();
  if (!kelvin || !coulomb || !farad) return false;
  bool temperature = false;
  for (const InputDecl& input : procedure.inputs) {
    const Dimension* dim = kind_dimension(model, input.kind);
    if (!dim) continue;
    if (dimensions_equal(*dim, coulomb->dim) || dimensions_equal(*dim, farad->dim)) return false;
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

// Whether the input at i counts things: its meaning says its counted noun
// in the plural ("number of poles", "subconductors per phase"), as no
// index does ("day of the year", "faulted bus": "81 days" is a span of
// days, never the 81st day).
bool counts_things(const ReadingWork& work, std::size_t i) {
  const std::string& counted = work.words.inputs[i].counted;
  if (counted.empty() || i >= work.procedure.inputs.size()) return false;
  for (const AskToken& t : tokens_of_text(work.procedure.inputs[i].meaning))
    if (t.kind == TokenKind::Word && t.text != counted && normalize_word(t.text) == counted) return true;
  return false;
}

// The word a whole-number input counts ("number of poles") that the glued
// word writes: the word itself, or the one counted word a single letter is
// the initial of ("4p" of the poles, where no other count starts so); none
// otherwise. Only a count is glued to its word, never an angle's or a
// time's head noun ("14longitude" is no count of longitudes), nor an
// index's ("81days" is a span of days, no day of the year).
std::optional<std::string> counted_by_whole_input(const ReadingWork& work, const std::string& word) {
  std::optional<std::string> initial_of;
  std::size_t initials = 0;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (d.type != "integer" || !is_number_input(d) || kind_dimension(work.model, d.kind)) continue;
    const std::string& counted = work.words.inputs[i].counted;
    if (counted.empty() || (counted != word && !(word.size() == 1 && counted.starts_with(word))) ||
        !counts_things(work, i))
      continue;
    if (counted == word) return counted;
    if (word.size() == 1 && counted.starts_with(word)) {
      initial_of = counted;
      ++initials;
    }
  }
  if (initials == 1) return initial_of;
  return std::nullopt;
}

GluedCount glued_count(const ReadingWork& work, const MalformedNumber& m) {
  const std::optional<std::size_t> word_at = glued_count_word(work.tokens, m.first);
  if (!word_at || m.end != *word_at + 1) return GluedCount::None;
  const std::string word = normalize_word(work.tokens[*word_at].text);
  if (counted_by_whole_input(work, word)) return GluedCount::Input;
  // A single letter shortens no word of the capability's own name: "3p"
  // says too little to be its "three-phase".
  const double count = work.tokens[m.first].value;
  for (const auto& [counted, own] : work.words.counts)
    if (own == count && word.size() > 1 && counted.starts_with(word)) return GluedCount::Own;
  return GluedCount::None;
}

// The end of a number typed with the kilo prefix glued to it and no unit
// of its own ("Rc 50k", "xm 12k ohm": the ohms after a blank, or none),
// where the symbol right before it names one input of the capability, a
// resistance: nobody gives a kilo of a resistance in another unit, so the
// letter is the prefix of the input's ohms. None where the symbol names
// an input of another quantity ("T 300k" may be kelvin, a speed's "5k"
// revolutions or radians a second), several inputs or none, or words name
// the number: it stays refused by name.
std::optional<std::size_t> kilo_of_named_resistance(const ReadingWork& work, const MalformedNumber& m) {
  static const ParsedUnit ohm = parse_unit("ohm").value();
  const std::vector<AskToken>& tokens = work.tokens;
  const std::size_t p = m.first;
  if (m.end != p + 2 || p == 0 || !unsigned_number(tokens[p]) || tokens[p].raw.find_first_of("eE") != std::string::npos ||
      tokens[p + 1].raw != "k")
    return std::nullopt;
  std::size_t name = p - 1;
  if ((tokens[name].raw == "=" || tokens[name].raw == ":") && name > 0) --name;
  const std::vector<std::size_t> named = symbols_named_at(work, name).inputs;
  if (named.size() != 1) return std::nullopt;
  const InputDecl& input = work.procedure.inputs[named.front()];
  const Dimension* dim = kind_dimension(work.model, input.kind);
  if (!is_number_input(input) || !dim || !dimensions_equal(*dim, ohm.dim)) return std::nullopt;
  // The ohms written after a blank are the unit the prefix is of.
  std::size_t end = m.end;
  if (end < tokens.size() && tokens[end].kind == TokenKind::Word && tokens[end].after_space) {
    const TextResult<ParsedUnit> unit = parse_unit(tokens[end].raw);
    if (unit.ok() && unit.value().factor == 1.0 && dimensions_equal(unit.value().dim, ohm.dim) &&
        !(end + 1 < tokens.size() && !tokens[end + 1].after_space &&
          (tokens[end + 1].kind != TokenKind::Symbol || tokens[end + 1].raw == "/" || tokens[end + 1].raw == "^")))
      ++end;
  }
  return end;
}

}  // namespace

// Whether a plain number has glued to it, as phones type it, the symbol of
// one input of the capability that is a pure number ("0.85pf", ".9pf",
// "0.45cp"): the number is that input's, read as if written apart. Never a
// letter alone ("2k" may be thousands, "3a" amperes), a symbol of a
// quantity with a unit (by its kind or its meaning), a symbol that is a
// word, or more glued on after the symbol.
bool symbol_glued_to_plain_number(const ReadingWork& work, std::size_t first, std::size_t end) {
  const std::vector<AskToken>& tokens = work.tokens;
  const std::size_t p = first;
  if (end != p + 2 || !unsigned_number(tokens[p]) || tokens[p].raw.find_first_of("eE") != std::string::npos)
    return false;
  const AskToken& symbol = tokens[p + 1];
  if (symbol.kind != TokenKind::Word || symbol.raw.size() < 2) return false;
  // The capability's own symbol, in any case, as a word may write it too.
  std::string key = to_lower_case(symbol.raw);
  std::erase(key, '_');
  const InputDecl* named = nullptr;
  for (std::size_t i = 0; i < work.procedure.inputs.size() && i < work.words.inputs.size(); ++i) {
    if (work.words.inputs[i].symbol_key != key) continue;
    if (named) return false;
    named = &work.procedure.inputs[i];
  }
  // A quantity whose meaning gives its unit ("load increase in MW") is one
  // with a unit as much as one of a kind with a dimension: "4dP" is no
  // value of the change.
  if (!named || !is_number_input(*named) || kind_dimension(work.model, named->kind) ||
      input_meaning_unit(named->meaning))
    return false;
  // A symbol that is a word of the input's meaning ("14longitude") is a
  // name run into the number, maybe of the next value; and one that an
  // equals sign or a colon follows names that value.
  // (A remark in brackets may write the symbol: "power factor (0 < pf <= 1)".)
  std::string said = named->meaning;
  if (const std::size_t open = said.find('('); open != std::string::npos) said.erase(open);
  const std::vector<std::string> meaning = content_words(said);
  if (std::find(meaning.begin(), meaning.end(), normalize_word(symbol.text)) != meaning.end()) return false;
  return end >= tokens.size() || !(tokens[end].kind == TokenKind::Symbol && (tokens[end].raw == "=" || tokens[end].raw == ":"));
}

void set_aside_malformed_numbers(ReadingWork& work) {
  static const UnitRun kilohm{"kohm", 1, parse_unit("kohm").value(), ""};
  for (const MalformedNumber& m : work.annotation.malformed_numbers) {
    if (const std::optional<std::size_t> end = kilo_of_named_resistance(work, m)) {
      if (work.run_unit.size() < work.tokens.size()) work.run_unit.resize(work.tokens.size());
      work.run_unit[m.first] = kilohm;
      // The prefix and the ohms are the value's, no words said of it.
      for (std::size_t k = m.first + 1; k < *end; ++k) {
        work.used[k] = true;
        work.reading.words_read.push_back(k);
      }
      continue;
    }
    if (symbol_glued_to_plain_number(work, m.first, m.end)) continue;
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
    // A branch "1-2" of a branch list is read, and so is a bare value of a
    // run whose unit is written once after it ("dni 700 dhi 140 w/m2").
    const bool unit_read = m.first < work.run_unit.size() && work.run_unit[m.first];
    // Only where the values proposed with tokens of the stretch are
    // written with all of it but its marks ("11/11/22m" read as three
    // spacings), or none is: a value read beside a malformed number ("v1.5%" read as ".5%")
    // leaves the number's doubt standing.
    const std::size_t lo = m.first + (unit_read ? 1 : 0);
    std::vector<bool> of_a_value(m.end - lo, false);
    bool some_value = false;
    for (const Proposal& p : work.proposals)
      if (p.first < p.end && p.first < m.end && lo < p.end) {
        some_value = true;
        for (std::size_t k = std::max(p.first, lo); k < std::min(p.end, m.end); ++k) of_a_value[k - lo] = true;
      }
    // A mark between the values ("/") is no part of any.
    bool read_in_part = false;
    for (std::size_t k = lo; k < m.end && some_value; ++k)
      read_in_part = read_in_part || (!of_a_value[k - lo] && work.tokens[k].kind != TokenKind::Symbol);
    if (std::all_of(work.used.begin() + static_cast<std::ptrdiff_t>(lo),
                    work.used.begin() + static_cast<std::ptrdiff_t>(m.end), [](bool used) { return used; }) &&
        !read_in_part)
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
        work.words.inputs[i].counted == word && counts_things(work, i))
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
// "with 60 cells.", "a stack of 60 cells delivers": a verb ends the name;
// not "4 pole pairs"): the counted word, or none.
std::optional<std::string> count_apart(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (p + 1 >= tokens.size() || !written_in_digits(tokens[p]) || !(tokens[p].value >= 1.0) ||
      tokens[p + 1].kind != TokenKind::Word || !tokens[p + 1].after_space || work.unit_token[p + 1] ||
      work.annotation.unit_after_token(p) || percent_after(tokens, p) || names_value_after(tokens, p))
    return std::nullopt;
  if (p + 2 < tokens.size() && tokens[p + 2].kind == TokenKind::Word && !is_stop_word(tokens[p + 2].text) &&
      !is_connector_word(tokens[p + 2].text) && !is_verb_word(tokens[p + 2].text))
    return std::nullopt;
  // Between a name and a bare value ("az 150 tilt 30"), the number is the
  // name's value and the word names the value after it: no count.
  if (p > 0 && tokens[p - 1].kind == TokenKind::Word && !is_stop_word(tokens[p - 1].text) &&
      p + 2 < tokens.size() && tokens[p + 2].kind == TokenKind::Number && !work.annotation.unit_after_token(p + 2) &&
      !percent_after(tokens, p + 2))
    return std::nullopt;
  // Only a whole number counts things: "180 angle" of an angle in degrees
  // is a value named after it, not a count of angles.
  std::string word = normalize_word(tokens[p + 1].text);
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (is_number_input(d) && d.type == "integer" && !kind_dimension(work.model, d.kind) &&
        work.words.inputs[i].counted == word && counts_things(work, i))
      return word;
  }
  return std::nullopt;
}

// A count written apart before a word the capability's own name counts
// ("2 bus load flow" of a two-bus load flow, "3 phase" of a three-phase
// load), as it would be joined ("2-bus"): the counted word, or none. The
// words after it may go on with the name.
std::optional<std::string> own_count_apart(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (p + 1 >= tokens.size() || !written_in_digits(tokens[p]) || !(tokens[p].value >= 1.0) ||
      tokens[p + 1].kind != TokenKind::Word || !tokens[p + 1].after_space || work.unit_token[p + 1] ||
      work.annotation.unit_after_token(p) || percent_after(tokens, p))
    return std::nullopt;
  // A number right after a word is that word's value or label ("bus 2").
  if (p > 0 && tokens[p - 1].kind == TokenKind::Word && !is_stop_word(tokens[p - 1].text)) return std::nullopt;
  const std::string word = normalize_word(tokens[p + 1].text);
  const std::vector<std::pair<std::string, double>>& own = work.words.counts;
  if (std::none_of(own.begin(), own.end(), [&](const auto& c) { return c.first == word; })) return std::nullopt;
  return word;
}

}  // namespace

// Whether a word that groups the things counted follows the count's word
// at `next` ("a 4-pole pair", "four-pole pairs"): the count is then of
// the groups, or of a thing it names, and never the things' own count.
namespace {
bool groups_after(const std::vector<AskToken>& tokens, std::size_t next) {
  const auto& pair = list_reading::list_words().pair;
  return next < tokens.size() && tokens[next].kind == TokenKind::Word && tokens[next].after_space &&
         pair.contains(normalize_word(tokens[next].text));
}
}  // namespace

void place_counts(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (work.used[p]) continue;
    // A count spelled out and joined to its word: "four-pole".
    if (tokens[p].kind == TokenKind::Word) {
      if (tokens[p].text.find('-') == std::string::npos) continue;
      const std::vector<std::string> pieces = cut_pieces(tokens[p].text, '-');
      const std::optional<double> count = pieces.size() == 2 ? number_word_value(pieces[0]) : std::nullopt;
      if (!count) continue;
      std::string word = normalize_word(pieces[1]);
      // Only a word some input counts takes it: "three-phase" stays a word
      // of the capability's own name.
      bool counted = false;
      for (std::size_t i = 0; i < work.words.inputs.size() && !counted; ++i)
        counted = work.words.inputs[i].counted == word && counts_things(work, i);
      if (!counted) continue;
      work.used[p] = true;
      if (groups_after(tokens, p + 1)) {
        leave_unplaced(work, written_text(tokens, p, p + 2));
        continue;
      }
      place_count(work, *count, word, p, p + 1);
      continue;
    }
    if (const std::optional<std::string> word = count_apart(work, p)) {
      work.used[p] = true;
      place_count(work, tokens[p].value, *word, p, p + 2);
      continue;
    }
    if (const std::optional<std::string> word = own_count_apart(work, p)) {
      work.used[p] = true;
      place_count(work, tokens[p].value, *word, p, p + 2);
      continue;
    }
    // "6poles", "60cells": a count glued to the word an input counts.
    if (const std::optional<std::size_t> glued = glued_count_word(tokens, p)) {
      const std::optional<std::string> word = counted_by_whole_input(work, normalize_word(tokens[*glued].text));
      if (!word) continue;
      work.used[p] = true;
      place_count(work, tokens[p].value, *word, p, *glued + 1);
      continue;
    }
    const std::optional<std::size_t> word_at = joined_count_word(tokens, p);
    if (!word_at) continue;
    work.used[p] = true;
    if (groups_after(tokens, *word_at + 1)) {
      leave_unplaced(work, written_text(tokens, p, *word_at + 2));
      continue;
    }
    const std::vector<std::string> pieces = cut_pieces(tokens[*word_at].text, '-');
    place_count(work, tokens[p].value, normalize_word(pieces.empty() ? tokens[*word_at].text : pieces[0]), p,
                *word_at + 1);
  }
}

// A unit glued to the number or another after the value's ("a 0.0S pu
// reactance") says the value is mistyped, not of a thing.
namespace {

// Whether an input of the capability takes a value in the unit: one of
// its dimension that is not the own unit of another kind of that
// dimension ("kVA", an apparent power, where every power taken is a real
// one in W); a list input already read takes no more.
bool takes_unit_of(const ReadingWork& work, const UnitRun& unit) {
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& input = work.procedure.inputs[i];
    if (!is_number_input(input) && proposed(work, input.symbol)) continue;
    const Dimension* kind = kind_dimension(work.model, input.kind);
    const InputWords& words = work.words.inputs[i];
    // A plain number given in a unit by its meaning ("load increase in MW")
    // takes its dimension, whatever kind the unit's own is.
    if ((words.given_in && dimensions_equal(words.given_in->dim, unit.unit.dim)) ||
        (words.meaning_unit && dimensions_equal(words.meaning_unit->dim, unit.unit.dim)))
      return true;
    if (kind && dimensions_equal(*kind, unit.unit.dim) && !names_another_kind(work.model, unit, input.kind)) return true;
  }
  return false;
}

}  // namespace

void set_aside_things_sized(ReadingWork& work) {
  static const LexiconWords& articles = role_words("article");
  static const LexiconWords& owners = role_words("owner");
  static const LexiconWords& describing = role_words("thing_described");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 1; p < tokens.size(); ++p) {
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(p);
    const std::size_t noun = p + 1 + (unit ? unit->tokens : 0);
    // A word of the thing's age or size may stand between ("the new 132 kV
    // towers"): set aside with the value.
    const bool described = p >= 2 && tokens[p - 1].kind == TokenKind::Word && describing.contains(tokens[p - 1].text);
    const AskToken& before = tokens[described ? p - 2 : p - 1];
    if (work.used[p] || tokens[p].kind != TokenKind::Number || !unit || unit->unit.dim.is_dimensionless() ||
        noun >= tokens.size() || before.kind != TokenKind::Word ||
        !(articles.contains(before.text) || owners.contains(before.text)) || tokens[noun].kind != TokenKind::Word ||
        !tokens[noun].after_space || is_stop_word(tokens[noun].text) || work.unit_token[noun] ||
        !tokens[p + 1].after_space || read_unit_after(tokens, noun - 1) || takes_unit_of(work, *unit) ||
        states_another_condition(work, p, noun))
      continue;
    for (std::size_t k = described ? p - 1 : p; k <= noun; ++k) work.set_aside_tokens.push_back(k);
    for (std::size_t k = p; k < noun; ++k) work.used[k] = true;
    work.reading.set_aside.push_back(written_text(tokens, p, noun + 1));
  }
}

void set_aside_extents(ReadingWork& work) {
  static const LexiconWords& extent = role_words("extent");
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    const std::optional<UnitRun>& unit = work.annotation.unit_after_token(p);
    const std::size_t word = p + 1 + (unit ? unit->tokens : 0);
    if (work.used[p] || tokens[p].kind != TokenKind::Number || !unit || unit->unit.dim.is_dimensionless() ||
        word >= tokens.size() || !recognise::is_word_in(tokens[word], extent) ||
        takes_dimension(work, unit->unit.dim, true))
      continue;
    for (std::size_t k = p; k <= word; ++k) work.set_aside_tokens.push_back(k);
    for (std::size_t k = p; k < word; ++k) work.used[k] = true;
    work.reading.set_aside.push_back(written_text(tokens, p, word + 1));
  }
}

void set_aside_named_conditions(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t p = 0; p < tokens.size(); ++p) {
    if (work.used[p] || tokens[p].kind != TokenKind::Number) continue;
    const std::optional<HeadSaid> said = head_said_by_word(work, p);
    if (!said) continue;
    const bool a_value = std::any_of(work.words.inputs.begin(), work.words.inputs.end(),
                                     [&](const InputWords& input) { return input.head_noun == said->noun; });
    const std::string word = normalize_word(to_lower_case(work.annotation.span_at(p)->text));
    const WordSet& own = work.words.result_vocabulary;
    if (a_value || !own.contains(word) || !own.contains(said->noun)) continue;
    work.used[p] = true;
    for (std::size_t k = p; k <= p + said->tokens; ++k) work.set_aside_tokens.push_back(k);
    work.reading.set_aside.push_back(work.annotation.span_at(p)->text + " " +
                                     written_text(tokens, p + 1, p + 1 + said->tokens));
  }
}

namespace {

// Whether tokens[k] opens a difference from a bracketed number: "(", the
// number at k + 1, a minus sign ("(1 - loss)").
bool opens_difference(const std::vector<AskToken>& tokens, std::size_t k) {
  return k + 2 < tokens.size() && tokens[k].raw == "(" && tokens[k + 1].kind == TokenKind::Number &&
         tokens[k + 2].kind == TokenKind::Symbol && tokens[k + 2].text == "-";
}

}  // namespace

void set_aside_restated_formulas(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  std::vector<double> restated;  // the numbers the record's results and method open a difference with
  const auto read = [&](std::string_view text) {
    const std::vector<AskToken>& written = tokens_of_text(text);
    for (std::size_t k = 0; k < written.size(); ++k)
      if (opens_difference(written, k)) restated.push_back(written[k + 1].value);
  };
  for (const OutputDecl& output : work.procedure.outputs) read(output.meaning);
  read(work.procedure.method);
  for (std::size_t p = 1; p + 2 < tokens.size(); ++p) {
    if (work.used[p] || !opens_difference(tokens, p - 1) || tokens[p + 2].kind != TokenKind::Word ||
        std::find(restated.begin(), restated.end(), tokens[p].value) == restated.end())
      continue;
    work.used[p] = true;
    work.set_aside_tokens.push_back(p);
    work.reading.set_aside.push_back(written_text(tokens, p, p + 3));
  }
}

// ---------------------------------------------------------------------------
// 3. Stated lists

namespace {

// The unit written in brackets from k ("(km/h)") and the tokens it spans,
// its brackets included; none for other text.
std::optional<std::pair<UnitRun, std::size_t>> bracketed_unit_at(const std::vector<AskToken>& tokens, std::size_t k) {
  if (!raw_is(tokens, k, "(")) return std::nullopt;
  const std::optional<UnitRun> run = read_unit_after(tokens, k);
  if (!run || !raw_is(tokens, k + 1 + run->tokens, ")")) return std::nullopt;
  return std::pair{*run, run->tokens + 2};
}

// Most tokens looked back over from a list for a unit said before it
// ("speeds (km/h): 4, 7, 10").
constexpr std::size_t kMaxUnitBeforeTokens = 8;

// The unit said right before a list that starts at first, in brackets or
// after "in" or a comma, a ":" or "=" at most between it and the list
// ("speeds (km/h) [4, 7]", "speeds in km/h: 4, 7, 10", "speeds, km/h = [4,
// 7]"); none where a value comes first.
std::optional<UnitRun> unit_said_before(const std::vector<AskToken>& tokens, std::size_t first) {
  for (std::size_t k = first; k > 0 && first - k < kMaxUnitBeforeTokens;) {
    --k;
    if (tokens[k].kind == TokenKind::Number || tokens[k].kind == TokenKind::Group) return std::nullopt;
    if (!(tokens[k].raw == "(" || tokens[k].raw == "," || tokens[k].text == "in")) continue;
    const std::optional<UnitRun> run = read_unit_after(tokens, k);
    if (!run || is_dimensionless(run->unit.dim)) continue;
    std::size_t end = k + 1 + run->tokens;
    if (tokens[k].raw == "(") {
      if (!raw_is(tokens, end, ")")) continue;
      ++end;
    }
    if (end < first && (tokens[end].raw == ":" || tokens[end].raw == "=")) ++end;
    if (end == first) return run;
  }
  return std::nullopt;
}

}  // namespace

ListUnit list_unit_after(const std::vector<AskToken>& tokens, std::size_t first, std::size_t p) {
  ListUnit out;
  const std::size_t extent = value_extent(tokens, p);
  for (std::size_t k = p + 1; k <= p + extent && k < tokens.size(); ++k)
    out.text += (k > p + 1 && tokens[k].after_space ? " " : "") + tokens[k].raw;
  out.tokens = out.text.empty() ? 0 : extent;
  if (out.text.empty()) {
    // A unit in brackets right after the list ("[4, 7] (km/h)"), or right
    // before it ("speeds (km/h) [4, 7]"), holds for its values as well.
    std::optional<UnitRun> said;
    if (const std::optional<std::pair<UnitRun, std::size_t>> bracketed = bracketed_unit_at(tokens, p + 1)) {
      said = bracketed->first;
      out.tokens = bracketed->second;
    } else {
      said = unit_said_before(tokens, first);
    }
    if (said) {
      out.text = said->text;
      out.unit = said->unit;
    }
    return out;
  }
  if (const std::optional<UnitRun> run = read_unit_after(tokens, p)) {
    if (run->tokens == extent) out.unit = run->unit;
    return out;
  }
  for (const JsonValue& row : reader_lexicon().section("asked_units"))
    if (row_text(row, "word") == tokens[p + extent].text)
      if (TextResult<ParsedUnit> unit = parse_unit(row_text(row, "unit")); unit.ok() && extent == 1)
        out.unit = unit.value();
  return out;
}

bool list_unit_fits(const ModelData& model, const InputDecl& input, const ListUnit& unit) {
  if (unit.text.empty()) return true;
  const std::optional<ParsedUnit> given = input_meaning_unit(input.meaning);
  return unit.unit && given && dimensions_equal(unit.unit->dim, given->dim) && unit.unit->factor == given->factor &&
         unit.unit->offset == given->offset &&
         !names_another_kind_than_meaning(model, unit.text, input.meaning);
}

namespace {

struct StatedList {
  std::size_t position;
  JsonValue value;
  ListUnit unit;            // written after the list's last value
  std::string written = {};  // the list as written, its unit included
};

// Places a list on an input where its unit fits it as written (list_unit_fits);
// otherwise the unit is named and the list left.
void place_list(ReadingWork& work, const InputDecl& input, StatedList& list) {
  if (!list_unit_fits(work.model, input, list.unit)) {
    work.reading.doubts.push_back(make_doubt(Reason::ListUnitNotRead, {list.unit.text, input.symbol}));
    return;
  }
  // A bare list for an input of injections, one per bus, said in a
  // sentence of loads: which values are loads, and so negative, is said of
  // no bus, and the load's sign is never to be dropped.
  if (list_reading::first_bus_of(input) > 0 && list_reading::sentence_says_load(work.tokens, list.position)) {
    work.reading.doubts.push_back(make_doubt(Reason::LoadListUnplaced, {input.symbol}));
    return;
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
        lists.push_back({p, std::move(*list), list_unit_after(tokens, p, p)});
        lists.back().written = written_text(tokens, p, p + 1 + value_extent(tokens, p));
      } else if (auto rows = blank_parted_rows(work, p)) {
        lists.push_back({p, std::move(rows->first), {}});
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
      lists.push_back({p, std::move(array), list_unit_after(tokens, p, run.back())});
      // The unit written once after a run of bare values, read for the
      // last value, is the list's.
      if (const std::size_t last = run.back(); last < work.run_unit.size() && work.run_unit[last]) {
        lists.back().unit.unit = work.run_unit[last]->unit;
        lists.back().unit.text = tokens[last + 1].raw;
      }
      lists.back().written =
          written_text(tokens, p, run.back() + 1 + work.annotation.number_words[run.back()].extent);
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

}  // namespace qv
