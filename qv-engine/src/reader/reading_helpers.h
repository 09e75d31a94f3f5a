// Operations on a question's tokens that the readings share: the noun
// phrase at a position, the clause that asks, the words of the asked
// quantity, the weighted words around a stated value and their score, a
// one-to-one assignment of values to inputs that refuses close calls, and
// the words of a symbol.
//
// All functions are pure, keep no state and never fail.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "reader/pair_assignment.h"
#include "reader/word_sets.h"
#include "reader/words.h"

namespace qv {

inline constexpr std::size_t kMaxHeadWords = 8;        // words naming the thing
inline constexpr std::size_t kMaxComplementWords = 6;  // words of what it belongs to

struct NounPhrase {
  std::vector<std::string> head;
  std::vector<std::string> complement;  // after "of", "in", "for", "about", "around"
  std::vector<std::size_t> head_positions;        // of the head words' tokens, parallel to head
  std::vector<std::size_t> complement_positions;  // parallel to complement

  // The token of the phrase's last word, head or complement; none where no
  // head was read.
  std::optional<std::size_t> last_position() const {
    if (head_positions.empty()) return std::nullopt;
    std::size_t last = *std::max_element(head_positions.begin(), head_positions.end());
    if (!complement_positions.empty())
      last = std::max(last, *std::max_element(complement_positions.begin(), complement_positions.end()));
    return last;
  }
};

struct ContextWord {
  std::string word;
  float weight = 1.0f;
  std::size_t position = 0;  // of the token the word comes from
};


// Whether the word ends as a participle does (the lexicon's
// "participle_ending": "passing", "supplied"; "drawn" is none) past a stem
// of three letters.
bool is_participle(const std::string& word);
// Whether the word ends as a past participle does (the lexicon's
// "past_participle_ending": "generated", "used"), whatever its stem.
bool ends_as_past_participle(std::string_view word);

// Whether a token is a mark that ends a sentence (".", "?", "!", ";") or,
// where clause, a clause (a comma as well).
bool is_end_mark(const AskToken& t, bool clause);

// The pieces of a word between hyphens, apostrophes removed.
std::vector<std::string> hyphen_pieces(std::string_view text);

// The noun phrase read from start, below min(limit, tokens): leading fillers
// ("the", "total", "much", ...) passed over, head words up to a connector
// word, then the complement after an opener. "what is the total energy
// stored in the battery pack" read after "what" gives head [energy, stored]
// and complement [battery, pack].
NounPhrase read_noun_phrase(const std::vector<AskToken>& tokens, std::size_t start, std::size_t limit);

// (start, end): the last question word ("how", "what", "calculate", ...,
// or "when" before a verb of asking: "when is sunrise"; 0 when none) up to
// the first sentence mark after it (or the end). A verb among the question
// words ("give", "find", ...) that follows "what", "which", "how" or "when"
// in the same sentence opens no clause of its own: "what power does the
// model give" asks for the power. A request in a sentence without a
// question mark after a question that has one opens none either ("What is
// the equation of time? The warden wants the figures by Friday.").
std::pair<std::size_t, std::size_t> find_question_clause(const std::vector<AskToken>& tokens);

// A question clause found already, as find_question_clause gives it: the
// readers below find it again where none is given.
using QuestionClause = std::pair<std::size_t, std::size_t>;

// (start, end): the clause whose phrase the question asks for: the question
// clause, or, where its phrase only stands for a thing named before ("I
// need the sun's declination on day 15. Could you send me the value?"),
// the earlier request that names it, to the end of its sentence.
std::pair<std::size_t, std::size_t> asked_clause(const std::vector<AskToken>& tokens,
                                                 const std::optional<QuestionClause>& question = std::nullopt);

// The words naming the model in "what does <model> give for <quantity>"
// (the clause from start to end): their span [first, last), none when the
// clause is written otherwise.
std::optional<std::pair<std::size_t, std::size_t>> giving_model_span(const std::vector<AskToken>& tokens,
                                                                     std::size_t start, std::size_t end);

// Whether the words that end at the token k ask an amount (the lexicon's
// "amount_asked": "how many", "how much"), compared as written.
bool asks_amount_at(const std::vector<AskToken>& tokens, std::size_t k);

// Whether a lower-case word is one of the words that open a question
// ("how", "what", "find", "calculate", ...).
bool is_question_word(std::string_view word);

// Whether the question clause opens with a question word.
bool has_question_word(const std::vector<AskToken>& tokens, const std::optional<QuestionClause>& question = std::nullopt);

// The noun phrase of the asked quantity: read after the question word, or
// from the first word of a question without one unless that word opens a
// statement ("given", "verify", "if", ...); empty otherwise. In "what
// does <model> give for <quantity>" it is the quantity; where the clause
// only stands for a thing named before, it is read in asked_clause.
NounPhrase asked_phrase(const std::vector<AskToken>& tokens, const std::optional<QuestionClause>& question = std::nullopt);

// The position of the question's last question mark, none without one.
std::optional<std::size_t> last_question_mark(const std::vector<AskToken>& tokens);

// The head of the asked quantity's noun phrase.
std::vector<std::string> asked_words(const std::vector<AskToken>& tokens);

// Normalised content words around the value at position (extent: tokens of
// its unit): up to 6 words before (weights 1.0, 1.0, then 0.8) and 3 after
// (1.5, then 0.5), stopping at numbers, lists, clause marks and "and".
// Before the value the walk also stops at the tokens of another value (its
// unit and the words after it that name it, which value_token marks when
// given: "a 60 kWh pack need with 3.6 V" says nothing of the 3.6 V) and at
// a bracket that remarks on another value ("a 10 kW inverter (DC input
// rating) at 8 kW"); after
// it, at a word that opens another phrase ("with", "at", "to", ...), at a
// colon or at a bracket that holds a value: "400 V with a power factor"
// says nothing of the 400 V, nor does "azimuth 170: solar zenith 25°" call
// the 170 solar, nor "a 45° plane (azimuth 200°)" the 45° an azimuth.
std::vector<ContextWord> context_words(const std::vector<AskToken>& tokens, std::size_t position, std::size_t extent,
                                       const std::vector<bool>* value_token = nullptr);

// The sum of the weights of the distinct context words that slot_words
// holds, each at the largest weight it has in words and times max(its
// weight in word_weights, 0.5) when present there.
float context_score(const std::vector<ContextWord>& words, const WordSet& slot_words,
                    const std::unordered_map<std::string, float>& word_weights);

}  // namespace qv
