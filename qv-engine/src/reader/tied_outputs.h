// Outputs that tie for the asked words, told apart by what else the
// question says: the numbered thing it names, the words of the asked
// phrase's complement, the form and the unit the number is asked in, the
// units of the stated values, the words before the asked head, the
// question's subject and the words of its clause. Each keeps the tied
// outputs it tells apart, or all of them when it tells none.
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/pack.h"
#include "reader/annotation.h"
#include "reader/declaration_words.h"

namespace qv {

// Outputs by their place in the declarations, so that their words are found
// beside them.
using OutputList = std::vector<std::size_t>;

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

}  // namespace qv
