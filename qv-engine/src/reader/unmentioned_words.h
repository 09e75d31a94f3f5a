// The unknown-word check of a reading: a word of the question that the
// capability does not mention, outside what its steps have read
// (unmentioned_words.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reader/reading_work.h"

namespace qv {

// Whether a word group of the capability has the word.
bool capability_has_word(const IndexedCapability& capability, const std::string& word);
// Whether a capability of the same field has the word: a "motor" is a thing
// of the machines that the synchronous speed calls a machine.
bool field_has_word(const ReaderIndex& index, const IndexedCapability& capability, const std::string& word);
// Whether the word at p comes right before a stated value, a number or a list.
bool before_stated_value(const std::vector<AskToken>& tokens, std::size_t p);
// Whether the word at p comes right before a stated value or right after
// one and its unit: it says what the value is.
bool beside_stated_value(const ReadingWork& work, std::size_t p);
// Whether the word at p is in the asked phrase's complement and names what
// a result of this capability is of without telling results apart.
bool names_subject_of_result(const ReadingWork& work, const NounPhrase& phrase, std::size_t p, const std::string& piece);
// A word of the question that this capability does not mention, if any.
std::optional<std::string> unmentioned_word(const ReadingWork& work, const IndexedCapability& capability,
                                            const NounPhrase& phrase, bool quotient_read);

}  // namespace qv
