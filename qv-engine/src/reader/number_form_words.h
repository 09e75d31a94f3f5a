// The words of numbers, from the lexicon.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/question_text.h"
#include "reader/words.h"

namespace qv {

// Whether a word is a per-unit mark ("pu", "p.u.": the lexicon's list
// words of the role "per_unit"), in any case.
bool is_per_unit_text(std::string_view text);

// Whether a lower-case word is no number ("nan", "inf", "∞": the lexicon's
// "non_numbers").
bool is_non_number_text(const std::string& text);
// Whether a word in any case is no number: is_non_number_text of its
// lower-case mapping, told without making the mapping for ASCII text.
bool lowers_to_non_number(std::string_view text);

// Whether a token is a word that is a per-unit mark.
bool is_per_unit_mark(const AskToken& t);

// Whether a token is a word or sign that is no number.
bool is_non_number(const AskToken& t);

// Whether a word that is no number, typed before the noun after it, is
// that noun's word shortened (the lexicon's "shortens_before": "inf bus"
// is the infinite bus), and so a word.
bool shortens_noun_after(const AskToken& t, const AskToken& next);

// Whether a word is made of digits and letters that look like digits
// only ("OOO5", "l0", "O"), with at least one such letter.
bool digit_like_word(std::string_view raw);

// Whether a lower-case word says a count: a number word or a count of the
// list roles ("four" of "four-pole", "twin", "two").
bool is_count_word(std::string_view word);

// The value a number word of the lexicon says wherever it stands, the
// words that say it only after another included ("unity": 1 without its
// "power factor", "half": 0.5); none for another word.
std::optional<double> number_word_value_anywhere(std::string_view word);

// The unit of the number whose unit ends the tokens ("20 kV" of "a 20
// kV", the tokens read so far), or none.
std::optional<UnitRun> unit_ending(const std::vector<AskToken>& tokens);

}  // namespace qv
