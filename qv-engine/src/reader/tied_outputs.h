// Outputs that tie for the asked words, told apart by what else the
// question says: the numbered thing it names, the words of the asked
// phrase's complement, the form and the unit the number is asked in, the
// units of the stated values, the words before the asked head, the
// question's subject and the words of its clause. Each keeps the tied
// outputs it tells apart, or all of them when it tells none.
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "reader/annotation.h"
#include "reader/declaration_words.h"

namespace qv {

// Outputs by their place in the declarations, so that their words are found
// beside them.
using OutputList = std::vector<std::size_t>;

// Words a flag's meaning opens with, the values it takes ("true when the
// output is limited at the AC rating"): they are no quantity's noun ("the
// true" asks for nothing).
inline constexpr std::array<std::string_view, 2> kTruthWords{"true", "false"};

// Of the tied outputs, those that give an amount, where the question asks
// no yes or no: a flag (its meaning opens with a truth word) is no answer
// to "what AC output" even where it shares its words. With "whether", or a
// sentence opening with a word of the lexicon's "asks_yes_no" role ("Is
// the output limited?"), or with no output of an amount, all are kept.
OutputList by_amount_asked(const ProcedureRecord& procedure, const OutputList& tied, const Annotation& question);

// Of the tied outputs, those that are no function of another tied one
// whose function the question leaves unsaid: an output whose meaning is
// its own words, "of", then the whole quantity of another tied output
// ("cosine of the angle of incidence" of "angle of incidence in degrees")
// is a quantity of that one, and an unqualified name of it ("aoi?") asks
// the quantity itself. The function is said where a word before that "of"
// is a word of the question ("cos of aoi?", the lexicon's synonyms read).
OutputList by_function_said(const ProcedureRecord& procedure, const ProcedureWords& words, const OutputList& tied,
                            const Annotation& question);

OutputList by_numbered_thing(const ProcedureWords& words, const OutputList& tied, const Annotation& question,
                             const NounPhrase& phrase);
OutputList by_complement(const ProcedureWords& words, const OutputList& tied, const std::vector<std::string>& complement);
OutputList by_number_form(const ProcedureRecord& procedure, const OutputList& tied, const Annotation& question);
OutputList by_asked_unit(const ProcedureRecord& procedure, const OutputList& tied, const Annotation& question);
OutputList by_stated_unit(const ProcedureRecord& procedure, const ProcedureWords& words, const OutputList& tied,
                          const Annotation& question);
OutputList by_leading_words(const ProcedureWords& words, const OutputList& tied, const Annotation& question,
                            const NounPhrase& phrase);
OutputList by_subject(const ProcedureWords& words, const OutputList& tied, const Annotation& question);
OutputList by_clause_words(const ProcedureWords& words, const OutputList& tied, const Annotation& question);

// Whether the word at k is said of a value beside it ("9.5 m/s wind",
// "wind 9.5 m/s", "cp = 0.45"): it says what a stated value is, not which
// result is asked.
bool said_of_a_value(const Annotation& question, std::size_t k);

// Whether a word of the asking clause (as by_clause_words reads them) is
// held by another of the outputs and not by the one picked: "how many kg
// of hydrogen as an ideal gas" says the "ideal" of the ideal-gas mass,
// which the stored mass does not hold.
bool clause_says_another(const ProcedureWords& words, const OutputList& tied, std::size_t pick, const Annotation& question);

// The words of the asking clause that say whose the asked quantity is: the
// subject after "does", the agent after "by". Read once per annotation,
// kept in it: the same for every capability.
const WordSet& whose_asked(const Annotation& question);

// Whether those words (whose_asked) hold a word of another of the tied
// outputs that the one picked does not hold, and none of the picked one's
// own that the other does not: "How much reactive power does the slack
// supply?" picks the generators' reactive power by the head of its
// meaning, but says the slack's. The pick is then no reading of the
// question.
bool another_said_instead(const ProcedureWords& words, const OutputList& tied, std::size_t pick, const WordSet& said);

}  // namespace qv
