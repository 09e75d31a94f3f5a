// Reading a question against one capability: which stated value goes to
// which input, which required inputs are still missing, which output the
// question asks for, and what in the question the capability cannot
// account for.
//
// The reading record (Reading) is declared with the work of a reading, in
// reading_work.h, since every step writes it.
//
// Sections:
//   1. The asked output
//   2. Reading against one capability
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/engine.h"  // RequestInputs
#include "model/pack.h"
#include "model/units.h"
#include "reader/annotation.h"
#include "reader/index.h"
#include "reader/reading_work.h"
#include "reader/reasons.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The asked output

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

// The unit an output's values are in: the one its meaning gives them in
// ("in hours", "in kW"), else the SI unit of its kind; none for a plain
// number.
std::optional<ParsedUnit> output_unit(const OutputDecl& output);

// Whether two units are one: the same dimension, factor and offset.
bool same_unit(const ParsedUnit& a, const ParsedUnit& b);

// The head words of the asked phrase that name the asked quantity: without
// a last word that names no result of the capability after one that does,
// where the question asks without "is" ("what beam irradiance falls on",
// "how much current flows"): that word is the question's verb; or where it
// is a participle ("the absolute air mass used in").
std::vector<std::string> asked_head(const ProcedureWords& words, const NounPhrase& phrase,
                                    const Annotation& question);

// The same for tokens already read, with no number forms (annotate_as_read),
// and with the procedure's words read here; the symbol of it.
AskedOutput read_asked_output(const ProcedureRecord& procedure, const ProcedureWords& words,
                              const std::vector<AskToken>& tokens);

AskedOutput read_asked_output(const ProcedureRecord& procedure, const std::vector<AskToken>& tokens);
// The symbol of read_asked_output.
std::optional<std::string> find_asked_output(const ProcedureRecord& procedure, const std::vector<AskToken>& tokens);

// Why the reading names no output: the outputs the asked words fit alike
// ("the asked 'torque' could be the maximum torque or the starting
// torque"), else every result the capability gives, by name.
Doubt unnamed_result_doubt(const ProcedureRecord& procedure, const NounPhrase& phrase, const AskedOutput& asked);

// ---------------------------------------------------------------------------
// 2. Reading against one capability

// Reads the annotated question against one procedure of the model:
// assignments, stated lists, numbers and choices placed on the inputs, the
// target found, the asked quantity checked and the word score set. Every
// field but `score` is filled.
Reading read_with_capability(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                             const QuestionAnnotation& question);
// The same for the question's tokens, annotated here: for a reading of one
// capability alone.
Reading read_with_capability(const ReaderIndex& index, const ModelData& model, const ProcedureRecord& procedure,
                             const std::vector<AskToken>& tokens);

// The rarity a question word needs to count as mentioned: ln(1 + N / 15)
// in 32-bit floats, N the number of capabilities of the index.
float mention_threshold(const ReaderIndex& index);

}  // namespace qv
