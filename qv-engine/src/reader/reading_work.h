// The work of one reading against one capability, apart from what the
// question says: the question's annotation (annotation.h) is made once and
// shared by every reading of the question, which only read it; the work
// holds the capability read and what this capability has taken of the
// question so far (the tokens some step has taken, the values the steps
// propose and the resolver places, the reading's doubts and unread values).
// reading.cpp makes it and runs the steps on it (recognisers.cpp,
// method_names.cpp, the list recognisers, placing.cpp, negations.cpp, in
// the order reading_steps.h gives), then the resolver (resolver.h).
//
// Sections:
//   1. The reading record
//   2. The work of one reading
//   3. Inputs, kinds and units
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/engine.h"  // RequestInputs
#include "model/pack.h"
#include "model/units.h"
#include "reader/annotation.h"
#include "reader/declaration_words.h"
#include "reader/index.h"
#include "reader/question_text.h"
#include "reader/reasons.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The reading record

// What reading one question against one capability gave.
struct Reading {
  std::string capability;           // the capability's key
  RequestInputs inputs;             // placed values, in the capability's declaration order
  std::vector<std::string> needs;   // required inputs without a value, in declaration order
  std::vector<Doubt> doubts;        // each a reason with its sentence, in the order met
  std::optional<std::string> target;  // the asked output, when the question names one
  std::size_t unread = 0;           // stated values placed on no input
  std::vector<std::string> unplaced;  // those values as written, in the order the steps left them
  // Token positions of words a step read as part of a value ("no" of "bus 2
  // has no net injection"): they say nothing more of the question's meaning.
  std::vector<std::size_t> words_read;
  float score = 0.0f;               // ranking score plus word_score, set by the question entry
  float word_score = 0.0f;          // how well the asked words fit the target output
  // The unit the answer is asked in when it is not the target's own unit
  // but one of its dimension ("day length in minutes" of an output in
  // hours): the answer leads with the target converted to it.
  std::optional<AskedUnit> answer_unit;
  // Whether the question names the capability: a rare word of its name or
  // key ("Peukert", "DC ... flow"), or a method or fault type of its own.
  bool names_capability = false;
  // The values read as another quantity than the one they are said to be,
  // by an exact relation: "40 m radius read as D = 80 m".
  std::vector<std::string> conversions;
  // The values that restate an assumption of the capability, as written with
  // it: "1.225 kg/m^3 (curve measured at 1.225 kg/m^3)".
  std::vector<std::string> assumed;
  // The counts of things the capability counts nowhere, as written:
  // "36 modules" (recognisers.h).
  std::vector<std::string> set_aside;

  // Nothing missing, nothing left over, nothing in doubt.
  bool complete() const { return unread == 0 && needs.empty() && doubts.empty(); }
};

// ---------------------------------------------------------------------------
// 2. The work of one reading

// The step that proposed a value, for the resolver's rules (resolver.h).
enum class Proposer {
  MethodName,    // a method's choice, from its name (method_reading.cpp)
  WrittenList,   // a list written in running text (list_recognisers.cpp)
  NetworkList,   // the buses, branches and rows of a network (network_lists.cpp)
  NamedList,     // values named by a list of qualifiers or in order (named_lists.cpp)
  BranchList,    // a branch list "1-2, 2-3" (recognisers.cpp)
  TypedSpan,     // a clock time, date, offset or direction span (recognisers.cpp)
  ComplexValue,  // a complex value's parts "0.3 + j1.0" (recognisers.cpp)
  Count,         // a count joined to its word "4-pole" (recognisers.cpp)
  StatedList,    // a bracketed list (recognisers.cpp)
  Assignment,    // "x = 5" (placing.cpp)
  Number,        // the scored assignment of the numbers left (placing.cpp)
  Choice,        // a choice word (placing.cpp)
  ZeroWord,      // a word that says an input is zero (negations.cpp)
};

// A value a step proposes for an input: the input, the value, the tokens
// [first, end) it is written with, and the step that read it. Where the
// value is made from tokens apart (a network's rows and branches, the buses
// a list is said of, values named in a list of names, a stated list, a
// method's choice or a choice word) the step says none: first == end. Only
// the resolver places proposals.
struct Proposal {
  std::string symbol;
  InputValue value;
  std::size_t first = 0;
  std::size_t end = 0;
  Proposer by = Proposer::Number;
};

// A value the resolver placed: the tokens it is written with and the input
// it went to, for the check of the words bound to it (value_words.h).
struct PlacedValue {
  std::size_t first = 0;  // the tokens [first, end) of the value as written
  std::size_t end = 0;
  std::string symbol;
};

// A value taken as restating an assumption of the capability ("100 %
// availability"): the tokens [first, end) it is written with and the
// assumption, one of the record's.
struct AssumedValue {
  std::size_t first = 0;
  std::size_t end = 0;
  const std::string* assumption = nullptr;
};

struct ReadingWork {
  // What the question says, as this capability reads it (a lone "C" after
  // a number in degrees Celsius or as written): shared by every reading of
  // the question, never written.
  const Annotation& annotation;
  const std::vector<AskToken>& tokens;   // the annotation's tokens
  const std::vector<bool>& unit_token;   // one per token: part of the unit written after a number
  const std::vector<bool>& value_token;  // one per token: a value's unit or the words after it that name it
  // The capability read.
  const ReaderIndex& index;
  const ModelData& model;
  const ProcedureRecord& procedure;
  const ProcedureWords& words;  // of the procedure's declarations, from the index
  // What this capability has taken of the question so far.
  std::vector<bool> used;                    // one per token: taken by some step
  std::map<std::string, InputValue> placed;  // by input symbol: the resolver's, empty before it runs
  Reading& reading;                          // its doubts, unread values, words read and conversions
  // Per token, empty or one per token: the unit that a run of named values
  // gives a bare number of it ("DNI 700, GHI 590, DHI 140 W/m^2"), which
  // the placing reads as the unit written after it (read_shared_units), or
  // the one reading of a unit typed small the capability leaves ("1.5 ms"
  // of a susceptance), read in place of the one typed.
  std::vector<std::optional<UnitRun>> run_unit = {};
  // The values the steps propose, in the order proposed.
  std::vector<Proposal> proposals = {};
  // The values placed that say which tokens they are written with.
  std::vector<PlacedValue> placed_values = {};
  // The tokens of what the reading set aside ("36 modules"): no value, and
  // no words said of one.
  std::vector<std::size_t> set_aside_tokens = {};
  // The letters a step read a value by that are no words of its input
  // ("I" of "I = 300 A" on IL, "V" of "OC test: V = 230 V" on Voc):
  // understood beside the value they name.
  std::vector<std::size_t> letter_tokens = {};
  // The values taken as restating an assumption (assumed_values.h).
  std::vector<AssumedValue> assumed_values = {};
  // Per token, once asked: what it names as a symbol of the capability
  // (symbols_named_at), asked by several steps and checks of the reading.
  mutable std::vector<std::optional<SymbolNames>> symbol_names_at = {};
};

// Proposes a value for an input, written with the tokens [first, end)
// (none where first == end); the resolver decides (resolver.h).
void propose(ReadingWork& work, const std::string& symbol, InputValue value, Proposer by, std::size_t first = 0,
             std::size_t end = 0);
// Whether some step has proposed a value for the input.
bool proposed(const ReadingWork& work, std::string_view symbol);
// The value last proposed for the input, or null.
const InputValue* proposed_value(const ReadingWork& work, std::string_view symbol);
// Leaves a stated value on no input: counted unread and kept, as written
// (written_text of its tokens), among the reading's unplaced values.
void leave_unplaced(ReadingWork& work, std::string written);

// Marks the tokens [first, end) taken.
void take(ReadingWork& work, std::size_t first, std::size_t end);

// symbol_names of the capability's words for the question's token at k,
// found once per reading; the reference is good while the reading is.
const SymbolNames& symbols_named_at(const ReadingWork& work, std::size_t k);

// The output the reading asks (reading.target): its declaration, and its
// words from the index where they are there; both null where the reading
// asks no output or the capability declares none of that symbol.
struct TargetOutput {
  const OutputDecl* decl = nullptr;
  const OutputWords* words = nullptr;
};
TargetOutput target_output(const ReadingWork& work);

// ---------------------------------------------------------------------------
// 3. Inputs, kinds and units

// Type tests on input declarations; the type texts compare exactly.
bool is_number_input(const InputDecl& input);  // "", "number", "integer"
bool is_choice_input(const InputDecl& input);  // "choice"
bool is_list_input(const InputDecl& input);    // "vector", "matrix", "edges"
bool is_text_input(const InputDecl& input);    // "text"

// The dimension of a kind, or null when the model does not know the kind or
// the kind is dimensionless.
const Dimension* kind_dimension(const ModelData& model, std::string_view kind);

// Whether a symbol written as one letter in the other case than the
// input's one-letter symbol ("N" of the day of the year n, "K" of the
// Weibull shape k, "S" of the slip s) names another quantity than the
// input: the case is all that tells a count from a day or a shape factor
// from a coefficient, so it does unless the value is written with a unit
// of a dimension (which must fit the input, and so says the quantity: "V
// = 11 m/s" of a wind speed v, "k 4/m" of an extinction coefficient K in
// 1/m), and always where the letter as written is another input's or a
// result's symbol. False for the symbol in its own case, for a longer
// symbol, and for a written word not the input's letter.
bool other_case_names_another(const ProcedureRecord& procedure, const InputDecl& input, std::string_view written,
                              bool unit_of_dimension);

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
// Whether a unit text is the own unit of a kind other than kind_name, alone
// or after one SI prefix: "kvar" is a reactive power, not a real one, and
// "kVA" an apparent power, though all three have one dimension.
bool names_another_kind(const ModelData& model, const UnitRun& unit, std::string_view kind_name);
// The unit of the kind that the text is, alone or after one SI prefix,
// among the kinds of its dimension: "var" of "kvar" (a reactive power),
// "VA" of "MVA" (an apparent one); empty for none.
std::string kind_unit_named_by(const ModelData& model, std::string_view text, const Dimension& dim);
// The unit a meaning gives its values in, as written after "in" ("kW" of
// "power-curve outputs in kW"); empty for none.
std::string meaning_unit_text(std::string_view meaning);
// The unit of the kind that the unit a meaning gives its values in names
// ("W" of "power-curve outputs in kW"); empty for none.
std::string meaning_kind_unit(const ModelData& model, std::string_view meaning);
// Whether two units as written are of other kinds of one dimension, factor
// by factor: "kvar" and "kW", "Mvar/Hz" and "MW/Hz" (a reactive power and
// a real one, though of one dimension); false for units of one kind, of
// no kind, or of other shapes.
bool units_of_other_kinds(const ModelData& model, std::string_view a, std::string_view b);
// Whether a unit is of another kind than the one the meaning gives its
// values in (units_of_other_kinds): "300 kvar" or "60 MVA" of a value "in
// kW", "20 Mvar/Hz" of one "in MW/Hz", is another quantity.
bool names_another_kind_than_meaning(const ModelData& model, std::string_view unit_text, std::string_view meaning);

// Whether a unit measures some quantity (a power, a power per hertz), not
// only a count per another unit (1/K): a per cent or a per-unit value is no
// number of it.
bool measures_a_quantity(const std::optional<ParsedUnit>& unit);

// given_in is the unit the input's meaning gives its value in
// (meaning_unit), when the caller has read it.
UnitFit unit_fit(const ModelData& model, const InputDecl& input, const std::optional<UnitRun>& unit,
                 const std::optional<ParsedUnit>* given_in = nullptr);

// unit_fit of an input of the capability read, with the unit its meaning
// gives read once for the capability (InputWords::given_in).
UnitFit unit_fit(const ReadingWork& work, const InputDecl& input, const std::optional<UnitRun>& unit);

// The unit a number is read in: the one a reading gave it (a run's, a case
// the capability tells; run_unit) before the one written after it.
const std::optional<UnitRun>& number_unit(const ReadingWork& work, std::size_t p);

// Whether a value, in the SI unit of its dimension, lies within `orders`
// powers of ten of the value the input (by its place among the
// capability's inputs) takes in the capability's worked example; none
// where the example gives it no value to tell by (none, zero, a list).
std::optional<bool> near_worked_example(const ReadingWork& work, std::size_t input, double size, double orders);

// Whether some input of the capability takes a value of the dimension: by
// its kind, or by the unit its meaning gives it in ("speeds in m/s"); with
// lists_read, a list input that a list is proposed for is passed over (a
// power curve's powers read, a lone "3 MW" of a turbine is none of them).
bool takes_dimension(const ReadingWork& work, const Dimension& dim, bool lists_read = false);

// Whether the word at `at`, right after values, is a noun of the thing they
// are said of and of none of the capability's inputs ("transformer" of "a
// new 40 MVA, 11 kV transformer"): a word before the values may describe
// that thing ("new"), not which of the inputs the values are. No stop word,
// verb, connector, word of a generic value or word of an input (but a piece
// of its hyphenated words: "unit" of "per-unit") is such a noun.
bool names_a_thing_at(const ReadingWork& work, std::size_t at);

// Whether a word is in a meaning only as a piece of a hyphenated word
// ("unit" of "per-unit resistance", "line" of "line-to-line voltage").
bool only_in_compounds(std::string_view meaning, const std::string& word);

// Whether a normalised word is one of the capability's: a word of an input
// (its naming words, their stems, its meaning, the noun it counts), of a
// result, of its name or a numbered thing, a symbol, or, with synonyms, a
// word the lexicon says means one of these ("temp" of a temperature).
bool is_capability_word(const ReadingWork& work, const std::string& w, bool synonyms = true);

}  // namespace qv
