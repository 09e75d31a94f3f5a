// Lists of values said of several number inputs (list_recognisers.h): a
// unit written once after a run of named values.
//
// Sections:
//   1. A unit shared by a run of named values
//   2. The stage
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "reader/list_recognisers.h"
#include "reader/list_words.h"
#include "reader/question_text.h"
#include "reader/reading_helpers.h"

namespace qv {

using namespace list_reading;

// ---------------------------------------------------------------------------
// 1. A unit shared by a run of named values

namespace {

// The words of a value's name, normalised, the pieces of a hyphenated word
// apart.
WordSet name_words(const std::vector<AskToken>& tokens, const std::vector<std::size_t>& name) {
  WordSet out;
  for (std::size_t k : name)
    for (const std::string& piece : cut_pieces(tokens[k].text, '-')) out.insert(normalize_word(piece));
  return out;
}

// The words of the number inputs a unit fits, open ones only, and of those
// it does not fit.
struct UnitInputWords {
  WordSet fitting, other;
};

UnitInputWords unit_input_words(const ReadingWork& work, const std::optional<UnitRun>& unit) {
  UnitInputWords out;
  for (std::size_t i = 0; i < work.procedure.inputs.size(); ++i) {
    const InputDecl& d = work.procedure.inputs[i];
    if (!is_number_input(d)) continue;
    const InputWords& words = work.words.inputs[i];
    if (!unit_fit(work.model, d, unit, &words.given_in).fits)
      out.other.insert(words.words.begin(), words.words.end());
    else if (!work.placed.contains(d.symbol))
      out.fitting.insert(words.words.begin(), words.words.end());
  }
  return out;
}

// Whether a name names an input of the unit: one of its words is a word of
// such an input, and every word of another input is one of those too.
bool names_input_of_unit(const WordSet& name, const UnitInputWords& words) {
  bool named = false;
  for (const std::string& w : name) {
    const bool fitting = words.fitting.contains(w);
    if (!fitting && words.other.contains(w)) return false;
    named = named || fitting;
  }
  return named;
}

// A bare number at p: no unit or percent mark after it, not taken, no
// exponent, and no typed span but a number written in another form.
bool bare_number(const ReadingWork& work, std::size_t p) {
  const std::vector<AskToken>& tokens = work.tokens;
  if (tokens[p].kind != TokenKind::Number || work.used[p] || (p > 0 && tokens[p - 1].raw == "^")) return false;
  if (const Span* span = work.annotation.span_at(p); span && span->kind != SpanKind::Number) return false;
  return !read_unit_after(tokens, p) && !percent_after(tokens, p);
}

// The position of the value before the name that opens at k, parted from
// it by ",", "and" or ", and"; none without such a joiner.
std::optional<std::size_t> value_before_joiner(const std::vector<AskToken>& tokens, std::size_t k) {
  std::size_t j = k;
  if (j > 0 && tokens[j - 1].kind == TokenKind::Word && tokens[j - 1].text == "and") --j;
  if (j > 0 && tokens[j - 1].raw == ",") --j;
  if (j == k || j == 0) return std::nullopt;
  return j - 1;
}

}  // namespace

void read_shared_units(ReadingWork& work) {
  const std::vector<AskToken>& tokens = work.tokens;
  for (std::size_t q = 0; q < tokens.size(); ++q) {
    if (tokens[q].kind != TokenKind::Number || work.used[q] || (q > 0 && tokens[q - 1].raw == "^")) continue;
    const std::optional<UnitRun> unit = read_unit_after(tokens, q);
    if (!unit || is_dimensionless(unit->unit.dim)) continue;
    const UnitInputWords words = unit_input_words(work, unit);
    std::vector<std::size_t> name = name_before(tokens, q);
    if (name.empty() || !names_input_of_unit(name_words(tokens, name), words)) continue;
    // Back from the value with the unit, over the bare values each named
    // by its own words as a value of the unit: "DNI 700, GHI 590, DHI 140
    // W/m^2". A value named otherwise ("albedo 0.2") ends the run.
    std::vector<std::size_t> bare;
    for (std::optional<std::size_t> b = value_before_joiner(tokens, name.back()); b && bare_number(work, *b);
         b = value_before_joiner(tokens, name.back())) {
      name = name_before(tokens, *b);
      if (name.empty() || !names_input_of_unit(name_words(tokens, name), words)) break;
      bare.push_back(*b);
    }
    if (bare.empty()) continue;
    if (work.run_unit.empty()) work.run_unit.resize(tokens.size());
    for (std::size_t b : bare) work.run_unit[b] = unit;
  }
}

// ---------------------------------------------------------------------------
// 2. The stage

void read_named_lists(ReadingWork& work) { read_shared_units(work); }

}  // namespace qv
