// The checks of the asked quantity, run last in a reading: whether the
// question asks for what the capability gives (a combination of
// quantities, words that describe no result, a unit of another quantity),
// and the reading's word score.
#pragma once

#include "reader/asked_output.h"
#include "reader/reading_work.h"

namespace qv {

// Doubts about the asked quantity, and the reading's word score.
void check_asked_quantity(ReadingWork& work, const AskedOutput& asked);

// A doubt where a word of the lexicon's "statistic_of" row comes right
// before "of" ("the sd of voltage", "std of the current"): a statistic of
// a quantity over many values, which no capability computes, though the
// word alone may mean another thing ("sd" the single-diode model).
void check_statistic_asked(ReadingWork& work);

// The most word score a reading of the procedure can be given on the
// question's asked words, whichever output it finds asked: the question
// entry passes over the readings that could not change its choice.
float most_word_score(const ProcedureRecord& procedure, const ProcedureWords& words, const Annotation& annotation);

}  // namespace qv
