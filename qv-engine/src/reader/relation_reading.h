// Reading a question against the model's relations, with the vocabulary of
// its terms: phrases that name situations, phrases that imply values, and
// wordings the reader must not pretend to understand.
//
// Only a model with relations is read so; the question entry runs it before
// it reads the procedures. Pure and never failing.
#pragma once

#include <string>
#include <vector>

#include "model/pack.h"
#include "reader/index.h"
#include "reader/reading.h"
#include "reader/scoring.h"

namespace qv {

inline constexpr std::size_t kMaxRelationCandidates = 40;  // candidates visited, relations or not

struct RelationReadings {
  std::vector<Reading> readings;           // one per relation read, in candidate order
  std::vector<Doubt> term_messages;  // about the wording of the whole question
};

// The readings of the candidate relations whose target the question names
// by a label and whose every stated value has a symbol, with the term
// messages of the question's wording.
RelationReadings read_with_relations(const ReaderIndex& index, const ModelData& model,
                                     const std::vector<AskToken>& tokens,
                                     const std::vector<CapabilityScore>& candidates);

}  // namespace qv
