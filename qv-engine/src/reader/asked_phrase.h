// The asked phrase as the question writes it: where it ends, the words
// said with it, whether it asks how much or a fault's current, and the
// head words that name the asked quantity (read against the outputs'
// words in asked_output.h).
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reader/annotation.h"
#include "reader/declaration_words.h"  // ProcedureWords
#include "reader/words.h"

namespace qv {

// The words of the asked phrase's head, normalised, each hyphenated word
// followed by its pieces, without stop words and generic nouns.
std::vector<std::string> asked_terms(const std::vector<std::string>& words);

// Whether the head's last word, normalised, is the word.
bool head_is(const std::vector<std::string>& head, const std::string& word);

// The end of the asked phrase with the words right after it that qualify
// it, up to a value or a word that opens a condition.
std::size_t asked_phrase_end(const std::vector<AskToken>& tokens, const NounPhrase& phrase);

// The words of the asked phrase, head and complement, with the words right
// after it up to a value or a word that opens a condition, past a remark
// in brackets: "the absolute (pressure-corrected) air mass", "how many
// minutes is the equation of time".
std::vector<std::string> said_with_asked(const std::vector<AskToken>& tokens, const NounPhrase& phrase);

// Whether the asked phrase follows "how much" or "how many".
bool asked_how_much(const std::vector<AskToken>& tokens, const NounPhrase& phrase);

// Whether the asked phrase is a fault's current and no more ("the fault
// current", "the magnitude of the fault current"): not a phase's, a
// sequence's or the neutral's.
bool asks_fault_current(const NounPhrase& phrase, const Annotation& question);

// Whether the asked phrase says the fault's own current: "fault" or "short
// circuit" beside "current".
bool says_the_fault(const NounPhrase& phrase);

// Whether a result of the capability, or its name ("frequency deviation"),
// is named by the word.
bool names_a_result(const ProcedureWords& words, const std::string& word);

// The head words of the asked phrase that name the asked quantity: without
// a last word that names no result of the capability after one that does,
// where the question asks without "is" ("what beam irradiance falls on",
// "how much current flows"): that word is the question's verb; or where it
// is a participle ("the absolute air mass used in").
std::vector<std::string> asked_head(const ProcedureWords& words, const NounPhrase& phrase,
                                    const Annotation& question);

// The asked phrase with its head cut where asked_head cuts it: the verb
// after the asked head ("what fault current flows") is no word of the
// quantity, so a rule that reads the phrase's words whole reads it without.
NounPhrase without_verb(const ProcedureWords& words, const NounPhrase& phrase, const Annotation& question);

}  // namespace qv
