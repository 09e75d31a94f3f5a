// Quotients written in words: the two sides of "the ratio of real-gas to
// ideal-gas work", "the real-gas work over the ideal-gas work", "A divided
// by B", in a question and in a result's meaning, and the result a
// question's quotient names.
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/pack.h"
#include "reader/annotation.h"
#include "reader/declaration_words.h"
#include "reader/words.h"

namespace qv {

// The words on either side of a quotient, read from start below end: the
// normalised content words before the quotient word and after it (a
// hyphenated word with its pieces), and the words as written on each side.
// In a question (whole false) the words run on from start and end at the
// first token that is no word or, after the quotient word, at a word that
// ends a noun phrase; "to" is a quotient word only where a ratio is named
// among those words. In a result's meaning (whole true) every word before
// and after counts. None when no quotient is written.
struct QuotientSides {
  WordSet numerator;
  WordSet denominator;
  std::vector<std::string> numerator_words;    // as written, without the ratio's noun
  std::vector<std::string> denominator_words;  // as written
  bool ratio_named = false;                    // "ratio" is said among the words
  std::string written;                         // the words read, the quotient word among them
};
std::optional<QuotientSides> quotient_sides(const std::vector<AskToken>& tokens, std::size_t start, std::size_t end,
                                            bool whole);

// Whether the word is one a quotient is written with: the ratio's noun, the
// word between a ratio's sides, a word of a quotient form ("over",
// "divided").
bool is_quotient_word(std::string_view word);

// Whether the output's meaning writes it as a quotient ("real over ideal
// work", "GMD divided by the arithmetic mean spacing").
bool is_quotient(const OutputDecl& output);

// The result a quotient asked in the question names, when the asked phrase
// writes one of two quantities of one kind ("the ratio of real-gas to
// ideal-gas work", "the real-gas work over the ideal-gas work"): the one
// output whose meaning is a quotient with the same sides (every word the
// asked side says is on that side of the result's, or on both sides of
// each, or said by the capability's name of all its results; every word that tells the result's sides apart is said on its
// side). Several outputs come back in tied, none when no output's sides are
// the asked ones. None (no answer from here) when the asked phrase writes
// no such quotient.
struct QuotientOutput {
  std::optional<std::string> symbol;
  std::vector<std::string> tied;
};
std::optional<QuotientOutput> output_by_quotient(const ProcedureRecord& procedure, const ProcedureWords& words,
                                                const Annotation& question);

}  // namespace qv
