// Annotating a question once, before any capability is read: everything the
// readings of its candidates find in it alike (annotation.h).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "reader/annotation.h"
#include "reader/reading_helpers.h"
#include "reader/words.h"

namespace qv {

// The annotation of the question's tokens: number forms and typed spans
// read, then what the later stages find in the tokens as read, both ways
// where a lone "C" after a number may be degrees Celsius. symbols are the
// model's input symbols, which name the number after a glued colon
// ("X1:0.25", malformed_numbers). Never fails.
QuestionAnnotation annotate_question(const std::vector<AskToken>& tokens, const std::set<std::string>& symbols = {});

// The same, with the symbols in lower case already (the reader index holds
// them so, read once per model).
QuestionAnnotation annotate_question(const std::vector<AskToken>& tokens, const std::set<std::string>& symbols,
                                     const std::set<std::string>& lower_symbols);

// What the later stages find in tokens already read, with no number forms
// or typed spans: for a caller that has the tokens alone (a documented
// question's target).
Annotation annotate_as_read(const std::vector<AskToken>& tokens, const std::set<std::string>& symbols = {});

// Every piece of the tokens' words, normalised, with the model's words
// that the lexicon gives for each (synonym_words), as a set.
WordSet question_words(const std::vector<AskToken>& tokens);

}  // namespace qv
