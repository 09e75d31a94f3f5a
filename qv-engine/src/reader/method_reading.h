// What a reading makes of the method and fault-type names a question gives
// (method_names.h finds them, once, in the question's annotation): a
// method's choice placed on its input, a method or fault type of another
// capability refused, a fault without its type left open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/method_names.h"
#include "reader/reading_work.h"

namespace qv {

// Run first in a reading: the tokens of every name are taken, so that no
// later step reads "2LG" as a number; a method of this capability's choice
// input places its choice; a method of another capability, or one the
// capability does not offer, or a fault type of another, adds its doubt; a
// fault capability read from a question that names no fault type adds the
// doubt that the type is not said.
void read_method_names(ReadingWork& work);

// Whether read_method_names gives the capability of this key the doubt
// that another capability's method is named (none of its own named, and a
// name its own words do not hold), found without a reading.
bool names_method_of_other(const ReaderIndex& index, std::string_view key, const std::vector<NameMention>& methods);

// Whether the model or the lexicon knows a lower-case word: a stop or
// question word, a word of the index (normalised) or of a synonym row, or a
// hyphenated word whose every piece is known.
bool known_word(const ReaderIndex& index, std::string_view word);

// A method named by a word before one of the lexicon's "method_nouns",
// capitalised or with its possessive ("Bourges' formula", "the Bird
// model", "zhang's algorithm"), or a word right before the noun that the
// model does not know and that ends as no describing word does, before any
// method noun where lower_case_names (a capability that offers its own
// methods by name: "the rozenberg model"), else before a noun of a way of
// working ("the zpf method"; "the cable model" names a thing), that is
// none of the rows' names and that the model does not know: its word, in
// lower case.
std::optional<std::string> unknown_method(const ReaderIndex& index, const std::vector<AskToken>& tokens,
                                          const std::vector<NameMention>& known, bool lower_case_names = false);

}  // namespace qv
