// The lexicon's words beside values: the phrases it reads beside a value
// ("about", "at least", "runs at", "impedance voltage") and the words it
// reads beside any value (signs said in words, list roles, months, clock
// words), with the meanings of its qualifier words. The check of the
// words bound to a value (value_words.h) reads them.
//
// Sections:
//   1. The phrases beside values
//   2. The words beside values
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reader/reading_helpers.h"
#include "reader/words.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The phrases beside values

// A phrase the lexicon reads beside a value: a neutral one says nothing of
// which input or which value ("about", "measured"); a bound says the value
// bounds the quantity rather than being it ("at least", "up to"); a verb
// says what a thing does with the value, and the words beyond it are the
// thing's ("a rotor ... runs at"); a name is another name of a quantity
// ("impedance voltage" of the short-circuit voltage).
enum class PhraseKind : unsigned char { Neutral, Bound, Verb, Name };

struct ValuePhrase {
  std::vector<std::string> words;  // lower case, as the tokens write them
  PhraseKind kind;
  // The side of the value it is read on ("over 8 m/s" bounds the value,
  // "8 m/s over the rotor" does not); both when the row does not say.
  bool before = true;
  bool after = true;
  std::vector<std::string> means;  // a name's meaning, normalised content words
  // A bound agrees with an input whose words hold one of these ("at least"
  // of a required voltage).
  std::vector<std::string> agrees_with;
  // Read only beside a value written as a complex number ("impedance" of
  // "0.3 + j1.0 Ω").
  bool complex_only = false;
  // A thing a value is said of ("a 400 V motor"): the words after it say
  // what the thing does, not what the value is.
  bool thing = false;
  // The kinds of the model beside whose values a bound is no bound ("over 5
  // min" says how long, "under 1000 W/m²" in what light).
  std::vector<std::string> not_beside;
  // A word of a statistic ("mean", "average") that is neutral beside a value
  // only where no capability of the model computes a result of the value's
  // kind so named from the value's input ("mean wind speed" is a result of
  // the Weibull scale, never the scale itself), and only beside a value of
  // one of of_kinds (a mean voltage is no rms voltage), or of to_own_kind
  // where the asked result is of the value's kind (a mean speed carried to
  // another height is a mean speed; the power of a mean speed is no mean
  // power, the power going with the speed's cube).
  bool unless_computed = false;
  std::vector<std::string> of_kinds;
  std::vector<std::string> to_own_kind;
  // A mean over the things another input of the capability counts is the
  // value of one of them, of any kind ("an average cell voltage of 1.9 V"
  // of a stack's cells: counted_thing_of).
  bool over_counted = false;
  // The word naming what a list is given per ("step"): a mean over each of
  // them, beside a value of a list given per that thing where an input of
  // time is the thing's length, is that one's value, of any kind ("hourly
  // average currents of 20, 30 and 10 A"): the length times the mean is the
  // whole over the step (given_per_step).
  std::string over_steps;
};


// The phrases by the word they start with, by the word they end with, and
// the neutral ones of one word (not read beside complex values alone) by
// that word normalised, each list in the order of value_phrases.
struct PhraseIndex {
  std::unordered_map<std::string, std::vector<const ValuePhrase*>> by_first, by_last, neutral_by_word;
};

// The phrases of the lexicon's "neutral_words", "bound_words" and "verbs"
// rows and the synonyms of more than one word, longest first, so that "no
// more than" is read before "more than".
const std::vector<ValuePhrase>& value_phrases();

const PhraseIndex& phrase_index();

// The phrases that may stand with the word token t first or last; none for
// another token.
const std::vector<const ValuePhrase*>& phrases_by(const std::unordered_map<std::string, std::vector<const ValuePhrase*>>& by,
                                                  const AskToken& t);

// Whether the word token at k is a word of a neutral phrase of more than one
// word ("above the ground", "or so"): the phrase says nothing of which
// quantity a value is.
bool in_neutral_phrase(const std::vector<AskToken>& tokens, std::size_t k);

// ---------------------------------------------------------------------------
// 2. The words beside values

// Words the lexicon reads beside a value in any capability, normalised
// (value_phrases.cpp says which).
const WordSet& lexicon_value_words();

// The words of the inputs beside whose values a word of the list roles
// that says a change is understood ("drops": a decrease or a change), none
// for another word (value_phrases.cpp).
const std::vector<std::string>& agreeing_words(const std::string& word);

// Whether a word is one of the list roles' ("spacing", "each", "load").
bool list_role_word(std::string_view word);

// The meaning words that a qualifier row gives a written word, normalised
// ("sun": solar, "facing": azimuth, "initially": initial); none for a word
// without a row.
const std::vector<std::string>& qualifier_meanings(const std::string& word);

}  // namespace qv
