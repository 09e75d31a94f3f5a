// The output a question asks for, read against one capability: which of
// its outputs the asked words name, in which unit, and why none is named.
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "model/units.h"
#include "reader/annotation.h"
#include "reader/index.h"
#include "reader/reading_work.h"  // Reading
#include "reader/reasons.h"
#include "reader/words.h"

namespace qv {

// Whether a word asks for a combination of quantities rather than a
// quantity (the lexicon's "operator_word": "ratio", "times", "difference").
bool is_operator_word(std::string_view word);

// The output a question asks for, and how the question names it.
struct AskedOutput {
  std::optional<std::string> symbol;
  // A question without a question word whose asked words are all words of
  // the capability's name, key or topic ("Air mass: zenith = 60") names the
  // capability, not one of its results: it is read for the primary output.
  bool names_capability = false;
  // The asked phrase names the output by the lexicon's words of a fault's
  // quantities ("the zero-sequence current", "the voltage of the healthy
  // phase b"): its qualifiers are read, not words to check.
  bool by_lexicon = false;
  // The outputs the asked words fit alike, when they are of different
  // quantities and nothing in the question tells them apart ("the torque"
  // of a breakdown torque and a starting torque): none is asked.
  std::vector<std::string> tied = {};
  // The asked phrase names the output by its symbol alone ("Find: P_ac",
  // "Find: T_c in degC", "Find: delta (solar declination)"): the symbol is
  // its name, no word to check.
  bool by_symbol = false;
  // The asked phrase names the output by one letter and the words after it
  // that say each subscript of its symbol ("|Z| in pu on the new base" of
  // Z_pu_new): those words are the symbol's, no input's and no complement.
  bool by_subscripts = false;
  // The asked phrase writes a quotient of two quantities of one kind ("the
  // ratio of real-gas to ideal-gas work"): its two sides named the output,
  // each word of them checked there (quotients.h).
  bool by_quotient = false;
  // The question asks by a unit alone ("..., kvar?"), which named the
  // output by its dimension and kind (asked_unit.h): no word to check.
  bool by_unit = false;
  // The question asks for the result at a place it states, in words that
  // name no result ("whats it at 100 m?"): no word to check.
  bool by_place = false;
};

// The one output of the procedure that the question asks for: by the words
// after its question word, matched against each output's symbol and meaning,
// or by the procedure's name; the primary output when the question only
// names the capability. Outputs that tie are told apart by the words of the
// asked phrase's complement; one quantity given in two units ("synchronous
// speed in rpm", "... in rad/s") is one asked output: the primary when it is
// one of them, else the first declared. None when the words do not single
// one out. The procedure's words are read beforehand (from the reader
// index).
AskedOutput read_asked_output(const ProcedureRecord& procedure, const ProcedureWords& words,
                              const Annotation& question);

// read_asked_output of the procedure and its words from the reader index,
// read once per annotation and kept in it (Annotation::read_once):
// asked again of the same annotation, it is the same. The words must live
// as long as the annotation.
const AskedOutput& read_asked_output_once(const ProcedureRecord& procedure, const ProcedureWords& words,
                                          const Annotation& question);

// The output a question asks for at a place it states where its words
// name no result: the one output whose meaning closes with "at" and an
// input ("wind speed at h2"), when the value after an "at" of the
// question clause went to that input ("whats it at 100 m?", "what would
// the log profile give at the 140 m hub?"). The asked words are a
// placeholder, the letter the output's symbol opens with, its own words,
// the capability's name; none where they name an input, another result,
// a kind of quantity or any other word, or two outputs are at the place.
std::optional<std::string> output_at_stated_place(const ProcedureRecord& procedure, const ProcedureWords& words,
                                                  const Annotation& question, const std::vector<PlacedValue>& placed,
                                                  const ModelData& model);

// Whether an output of the procedure is asked at a place
// (output_at_stated_place): its meaning closes with a word of the place and
// an input ("wind speed at h2"). Without one, output_at_stated_place gives
// none whatever the question states.
bool has_output_at_place(const ProcedureRecord& procedure);

// The unit an output's values are in: the one its meaning gives them in
// ("in hours", "in kW"), else the SI unit of its kind; none for a plain
// number.
std::optional<ParsedUnit> output_unit(const OutputDecl& output);

// Whether the word is a noun of a kind of quantity (the lexicon's
// "kind_words": "angle") that the output is of: "the elevation angle" of a
// solar elevation in degrees.
bool of_kind_word(const OutputDecl& output, const std::string& word);

// The same for tokens already read, with no number forms (annotate_as_read),
// and with the procedure's words read here; the symbol of it.
AskedOutput read_asked_output(const ProcedureRecord& procedure, const ProcedureWords& words,
                              const std::vector<AskToken>& tokens);

AskedOutput read_asked_output(const ProcedureRecord& procedure, const std::vector<AskToken>& tokens);
// The symbol of read_asked_output.
std::optional<std::string> find_asked_output(const ProcedureRecord& procedure, const std::vector<AskToken>& tokens);

// The place of the output in the declarations, or none.
std::optional<std::size_t> output_index(const ProcedureRecord& procedure, std::string_view symbol);

// Whether outputs a and b are one quantity in two units: the same base, of
// the same numbered thing, or one meaning that restates the other's in its
// own unit ("work in kWh/kg" of the "compression work per kg" in J/kg).
bool same_quantity(const ProcedureWords& words, std::size_t a, std::size_t b);

// The content words of a result's meaning before its first link word (its
// own head: "reactive power absorbed") and after it (what it is of, over
// or by: "line", "var"), normalised.
struct MeaningParts {
  std::vector<std::string> head, tail;
};
MeaningParts meaning_parts(const std::string& meaning);

// Whether the words, in their order, are a phrase of what an output's
// meaning says its result is of or over, and no phrase of the result's own
// head: "the secondary voltage" of "phase shift of the secondary voltage",
// "the largest output" of "mean output over the largest output of the
// curve".
bool said_of_output(const std::string& meaning, const std::vector<std::string>& said);

// Whether the words the question asks with also fit an output other than
// the target that is not the target's quantity in another unit ("air mass"
// fits the absolute air mass as well as the relative one). Without asked
// words nothing tells the outputs apart.
bool fits_another_output(const ProcedureWords& words, std::size_t target, const std::vector<std::string>& asked);
// As fits_another_output, where an output whose meaning says the asked
// words only of what it is of, over or in ("the mean speed" of "mean cube
// of the speed over the cube of the mean speed", "the zenith angle" of
// "solar elevation in degrees (90 minus the zenith angle)") is not one
// they fit: the words name that result's operand, not the result. One
// word alone ("angle") is too little of a phrase to be that operand.
// An output passed_over says is passed over, where it is given.
bool fits_another_result(const ProcedureRecord& procedure, const ProcedureWords& words, std::size_t target,
                         const std::vector<std::string>& asked,
                         const std::function<bool(std::size_t)>& passed_over = {});

// Whether the word, beside another word of the asked head, only says that
// the quantity is what the thing gives ("output power", "power output"),
// not which quantity it is.
bool says_a_result(const std::vector<std::string>& head, std::string_view w);

// Why the reading names no output: the outputs the asked words fit alike
// ("the asked 'torque' could be the maximum torque or the starting
// torque"), else every result the capability gives, by name.
Doubt unnamed_result_doubt(const ProcedureRecord& procedure, const ProcedureWords& words, const NounPhrase& phrase,
                           const AskedOutput& asked);

}  // namespace qv
