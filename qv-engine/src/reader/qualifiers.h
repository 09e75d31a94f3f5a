// Qualifiers: the words of a question that tell apart two inputs of one
// kind, read as spans beside the stated values. "The sun is at an azimuth
// of 160°" qualifies the 160° as the sun's (the solar azimuth, not the
// surface's); "20 kV / 400 V" gives the high (primary) side first. The assignment of values to inputs (assignment.h) lets no
// value go to an input that its qualifiers tell it is not.
//
// Sections:
//   1. The words a question writes for a meaning's qualifier
//   2. Qualifier spans beside a value
//   3. Which input a value's qualifiers tell it is not
//
// All functions are pure and never fail.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reader/annotation.h"
#include "reader/reading_helpers.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The words a question writes for a meaning's qualifier

// Adds, after each word that engineers write for a word the model's
// meanings use to qualify a quantity (the lexicon's "qualifiers" rows), that
// word at the same weight and position: "sun" gives "solar", "panel",
// "plane", "array", "roof" give "surface". The written word stays. A row
// with "reach" gives its word only to the value its word names and to the
// one named right after that value ("tilt 35 az 180": the azimuth is the
// surface's), so only where the words are those of the value at `value`
// in `tokens`; without tokens, never.
void add_qualifier_words(std::vector<ContextWord>& words, const std::vector<AskToken>* tokens = nullptr,
                         std::size_t value = 0);

// Whether a normalised word is one of the meaning words that qualify a
// quantity: those of the lexicon's rows and of the side spans below.
bool is_qualifier_word(std::string_view word);

// The meaning words that the word said right before a value gives it, by
// the lexicon's "qualifiers" rows with "before_value" ({"before_value":
// "from", "means": "initial"}): in "from 30 bar to 700 bar" the 30 bar is
// the initial pressure, the 700 bar the final one; "facing 190°" is an
// azimuth. Those of the other end of a range are the other word's ("from"
// and "to"); none for another word. None for a word without a row.
std::vector<std::string> lead_word_meanings(std::string_view word);
std::vector<std::string> other_end_meanings(std::string_view word);

// The same of a word said right after a value and its unit, by the rows
// with "after_value": "2.0 pu before the fault" is the pre-fault limit, "0
// during the fault" the limit during the fault.
std::vector<std::string> trailing_word_meanings(std::string_view word);

// ---------------------------------------------------------------------------
// 2. Qualifier spans beside a value

// The qualifier words that the question gives the number at one position
// by its order, apart from its own words: of names listed before values
// listed as many ("positive-, negative- and zero-sequence reactances of
// 0.15, 0.15 and 0.05 pu"), each value takes the name in its place; of two
// ratings of one dimension written "20 kV / 400 V", the higher one gives
// "high" and "primary", the lower "low" and "secondary". The ratings are
// slash_ratings of the tokens, read once by the annotation; unit_after,
// where given, is read_unit_after of every token, read once already.
std::vector<QualifierSpan> qualifier_spans(const std::vector<AskToken>& tokens, const std::vector<SlashRating>& ratings,
                                           const std::vector<std::optional<UnitRun>>* unit_after = nullptr);

// Two ratings of one dimension written with a slash, the higher first
// ("20 kV / 400 V"): the positions of the two numbers and of the slash,
// which is then no operator once both are placed.
// unit_after, where given, is read_unit_after of every token.
std::vector<SlashRating> slash_ratings(const std::vector<AskToken>& tokens,
                                       const std::vector<std::optional<UnitRun>>* unit_after = nullptr);

// For each number of the tokens, the qualifier words of its sentence before
// it, nearest first (add_qualifier_words, keeping only qualifier words); empty
// for another token: a value whose own words do not tell two inputs apart
// takes the qualifier of its sentence's subject ("The sun is at a zenith
// angle of 40° and an azimuth of 160°").
std::vector<std::vector<ContextWord>> sentence_qualifiers(const std::vector<AskToken>& tokens);

// ---------------------------------------------------------------------------
// 3. Which input a value's qualifiers tell it is not

// The words of an input as the qualifiers compare them: all the words of
// its declaration, and the head words of its meaning ("solar azimuth").
struct QualifiedInput {
  const WordSet& words;
  const WordSet& head;
};

// Whether a value is told to be input b rather than input a. Its own words
// (its words and its spans, `own`) tell it when they hold a word of one
// input's declaration that the other lacks: it is b when they hold such a
// word of b and none of a. When they hold neither, the nearest word of its
// sentence before it (`sentence`, nearest first) that is a head word of one
// and not of the other tells it.
bool qualified_as_other(const WordSet& own, const std::vector<ContextWord>& sentence, const QualifiedInput& a,
                        const QualifiedInput& b);

}  // namespace qv
