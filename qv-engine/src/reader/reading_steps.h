// The steps of one reading against a capability and the working state they
// share: the tokens some step has taken, and the values placed so far.
// The steps that recognise numbers are declared in recognisers.h. Only the
// reading itself (reading.cpp) runs them, in this order: branch lists,
// malformed numbers set aside, assignments, joined counts, the numbers of
// choices written apart, stated lists, numbers (one scored assignment,
// assignment.h), choices, then, after the values are gathered and the
// target found, the checks of the asked quantity.
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "reader/annotation.h"
#include "reader/question_text.h"
#include "reader/declaration_words.h"
#include "reader/index.h"
#include "reader/quantity_relations.h"
#include "reader/reading.h"
#include "reader/reading_helpers.h"

namespace qv {

struct ReadingWork {
  const ReaderIndex& index;
  const ModelData& model;
  const ProcedureRecord& procedure;
  const std::vector<AskToken>& tokens;
  std::vector<bool> used;                   // one per token: taken by some step
  std::map<std::string, InputValue> placed;  // by input symbol; a later value replaces
  Reading& reading;
  const std::vector<bool>& unit_token;   // one per token: part of the unit written after a number
  const ProcedureWords& words;           // of the procedure's declarations, from the index
  const std::vector<bool>& value_token;  // one per token: a value's unit or the words after it that name it
  const Annotation& annotation;          // what the question says; its tokens are `tokens`
  // Per token, empty or one per token: the unit that a run of named values
  // gives a bare number of it ("DNI 700, GHI 590, DHI 140 W/m^2"), which
  // the placing reads as the unit written after it (read_shared_units).
  std::vector<std::optional<UnitRun>> run_unit = {};
};

// Whether the token at i is written exactly raw.
bool raw_is(const std::vector<AskToken>& tokens, std::size_t i, std::string_view raw);
// The positions of the words that end right before the number (or list) at p, or
// before a link word or sign in front of it ("a mean wind speed of 7 m/s",
// "shape factor = 2"), nearest first: the number's name.
std::vector<std::size_t> name_before(const std::vector<AskToken>& tokens, std::size_t p);
// Gives the input its value; a later value replaces an earlier one.
void place(ReadingWork& work, const std::string& symbol, InputValue value);
// Leaves a stated value on no input: counted unread and kept, as written
// (written_text of its tokens), among the reading's unplaced values.
void leave_unplaced(ReadingWork& work, std::string written);

// Values written as "symbol = value" or "symbol: value".
void read_assignments(ReadingWork& work);
// The remaining numbers placed on number inputs by unit and surrounding words.
void place_numbers(ReadingWork& work);
// Choice words of the question placed on choice inputs.
void place_choices(ReadingWork& work);
// Words that say an input is zero ("neglecting load damping", "no wind (0
// m/s)"): read where the input is zero by default or stated as zero.
void read_zero_words(ReadingWork& work);
// Doubts about the asked quantity, and the reading's word score.
void check_asked_quantity(ReadingWork& work, const AskedOutput& asked);

// Type tests on input declarations; the type texts compare exactly.
bool is_number_input(const InputDecl& input);  // "", "number", "integer"
bool is_choice_input(const InputDecl& input);  // "choice"
bool is_list_input(const InputDecl& input);    // "vector", "matrix", "edges"
bool is_text_input(const InputDecl& input);    // "text"

// The dimension of a kind, or null when the model does not know the kind or
// the kind is dimensionless.
const Dimension* kind_dimension(const ModelData& model, std::string_view kind);

// How a number, with the unit written after it or none, goes to a number
// input: as its text with the unit (an input of a kind with a dimension,
// when the unit has that dimension and is not the own unit of another kind
// of it: "5 kvar" is no real power), or as a plain number times scale (an
// input without dimension: a plain number, or a number in a unit of the
// dimension its meaning gives its value in, "60°" for an angle "in
// degrees"); or not at all.
struct UnitFit {
  bool fits = false;
  bool as_text = false;
  double scale = 1.0;
  // x times scale; divided by the whole number 1 / scale where it is one
  // ("-0.35 %/K" is -0.0035, not -0.35 * 0.01 = -0.0034999999999999996).
  double scaled(double x) const {
    const double per = 1.0 / scale;
    return per > 1.0 && per == std::trunc(per) ? x / per : x * scale;
  }
};
// given_in is the unit the input's meaning gives its value in
// (meaning_unit), when the caller has read it.
UnitFit unit_fit(const ModelData& model, const InputDecl& input, const std::optional<UnitRun>& unit,
                 const std::optional<ParsedUnit>* given_in = nullptr);

// A word with at least two characters, every one a capital or a digit.
bool written_in_capitals(std::string_view raw);

}  // namespace qv
