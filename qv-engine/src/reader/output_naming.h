// How the asked words name an output of a capability: the words of the
// asked head an output must hold to be the one asked, whether an output
// holds them whole (itself or as the same quantity in another unit), and
// whether a word names an output's quantity. The asked output
// (asked_output.h) reads them on every path that names an output.
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/pack.h"
#include "reader/declaration_words.h"
#include "reader/lexicon.h"
#include "reader/reading_helpers.h"  // WordSet

namespace qv {

// One word of the asked head as the outputs are matched against it: the
// word, normalised, the pieces of a hyphenated one, and the words the
// lexicon's synonym gives it, with the stems taken once (every output of
// every candidate is asked whether it holds the word).
struct AskedWord {
  std::string word;
  std::string stem;
  std::vector<std::string> pieces;
  std::vector<std::string> piece_stems;
  const std::vector<std::string>* means = nullptr;
  // Whether no output need hold the word (matched_whole), of the capability
  // the list was made for: found the first time an output is asked.
  mutable std::optional<bool> names_none;
  // Whether an output says a contrary of the word (says_contrary), which
  // then tells the results apart though none holds it: found once.
  mutable std::optional<bool> tells_apart = std::nullopt;
};

// Whether the output's meaning says a contrary (the lexicon's
// "contrary_words") of the normalised word, and neither the word nor one
// on its side, by itself, a synonym or a piece of a hyphenated word
// (words_said_by): "real" of the "ideal-gas mass", "sending-end" of the
// "receiving-end line current", "max" of the "mean output".
// Among `rows`, every row by default.
bool says_contrary(const OutputWords& out, const std::string& word,
                   const std::vector<ContraryRow>& rows = contrary_words());

// Whether a normalised word says what is told of a quantity, not which
// quantity it is ("impedance magnitude", "slack real power injection").
bool is_aspect_word(const std::string& w);

// Whether the words hold w or a form of it ("consumption" of "consumed"):
// stems holds the stem of each of the words.
bool holds_form(const WordSet& terms, const WordSet& stems, const std::string& w);

// Whether the output's words hold the asked word: itself or a form of it,
// every piece of a hyphenated one, or every word its synonym gives it.
bool holds(const WordSet& terms, const WordSet& stems, const AskedWord& a);

// The words of the asked head an output must hold to be the one asked:
// neither stop words nor generic nouns, nor a method's noun, nor a word
// that only says the quantity is what the thing gives (says_a_result). Two
// words that an output writes as one are that word ("the sun rise" of the
// sunrise).
std::vector<AskedWord> asked_word_list(const ProcedureWords& words, const std::vector<std::string>& head);

// Whether an output of the capability holds the asked word, which then
// says which of its results is asked. A per-unit mark names one only where
// the quantity's name says it ("per-unit impedance").
bool names_some_output(const ProcedureWords& words, const AskedWord& a);

// Whether output o holds every asked word that names some output, itself
// or as the same quantity in another unit: "the sunrise hour angle" is no
// sunset hour angle. A word the capability's name says of all its results,
// or one no output holds, need not be held, but a word whose contrary an
// output says must be held or said by the name ("the minimum efficiency"
// is neither the maximum nor the full-load efficiency; "the real-gas mass"
// of a real-gas tank is its mass, not its ideal-gas mass); an output that
// says its contrary never holds it whole.
bool matched_whole(const ProcedureWords& words, std::size_t o, const std::vector<AskedWord>& asked);

// Whether one of the words said names output o's quantity: the noun its
// meaning's head ends with, its symbol, the noun of its kind when no input
// is of that kind, in a form of it or by a synonym; of the primary, the
// noun the capability's name opens with; after "how much" (how_much) any
// word of its meaning. The other words of its head name it in part only.
bool names_quantity(const ProcedureRecord& procedure, const ProcedureWords& words, std::size_t o,
                    const std::vector<std::string>& said, bool how_much);

}  // namespace qv
