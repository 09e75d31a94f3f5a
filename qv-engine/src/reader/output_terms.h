// The output the asked terms name, read against one capability: by the
// head term against the outputs' words, ties told apart by the question's
// other words (tied_outputs.h), one quantity in several units told apart
// by units.
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/pack.h"
#include "reader/annotation.h"
#include "reader/declaration_words.h"  // ProcedureWords
#include "reader/output_naming.h"      // AskedWord
#include "reader/tied_outputs.h"       // OutputList

namespace qv {

// The primary output when the procedure declares it, else its only output.
std::optional<std::string> primary_output(const ProcedureRecord& procedure);

// Outputs that tie: one quantity in several units is the one in the unit
// asked, else the primary, when it is one of them, else the first
// declared; none when the stated values are in another of its units than
// the primary's and no unit is asked, and none for different quantities.
std::optional<std::string> one_quantity(const ProcedureRecord& procedure, const ProcedureWords& words,
                                        const OutputList& tied, const Annotation& question);

// The outputs the asked words single out: one, or several of different
// quantities that nothing tells apart, or none.
struct OutputPick {
  std::optional<std::string> symbol;
  OutputList tied;
};

// The output the asked words name by the term path: the head term against
// the outputs' words, of the outputs that hold the asked words whole, ties
// told apart by the question's other words.
OutputPick output_by_terms(const ProcedureRecord& procedure, const ProcedureWords& words,
                           const Annotation& question, const NounPhrase& phrase,
                           const std::vector<std::string>& asked, const std::vector<AskedWord>& whole);

// The results of the kind the last asked term is a noun of ("angle": of
// degrees) that the other asked words do not tell from the chosen one: its
// own quantity in other units, or more where the words name a kind several
// results are ("sun angle" of a zenith, an elevation and an azimuth).
OutputList of_asked_kind_alike(const ProcedureRecord& procedure, const ProcedureWords& words,
                               const std::vector<std::string>& asked, std::size_t chosen);

// Whether the head of the output's meaning says, right after the last
// asked term, a noun that makes it another quantity (the lexicon's
// "quantity_of_quantity_noun") and that no asked word says: "wind power"
// names no "wind power density", "voltage" no "voltage regulation". A
// number noun may be left unsaid ("compressibility Z" is the
// compressibility factor).
bool adds_head_noun(const ProcedureWords& words, std::size_t o, const std::vector<std::string>& asked);

}  // namespace qv
