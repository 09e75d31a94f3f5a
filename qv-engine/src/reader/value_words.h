// The closed world around every value a reading places: each word bound to
// a value is understood, or the reading refuses and names the word ("I do
// not know what 'gust' says about the 8 m/s"). A word nobody listed is
// never dropped for the bare number to be answered.
//
// The words bound to a value are its own phrase: before it, after the links
// "of", "is", "=", ":", the words back to a stop word, a mark or another
// value ("rotor diameter of 90 m", "wind at least 8 m/s"); after it, the
// words right after its unit up to a stop word, a mark, or the words that
// run into the next value and name it ("25 °C ambient", "40 m radius").
// The lexicon's phrases beside values ("about", "at least", "up to") are
// read whole, stop words and all.
//
// A bound word is understood when it is
//   - a word of the input the value went to: of its meaning without
//     remarks, of its symbol, a form of one, or a word whose lexicon
//     synonyms are its words; a word of another input of the capability is
//     not ("ambient 25 °C" is no cell temperature);
//   - a word of the capability's name or topic, of its numbered things or
//     of the choices of its inputs ("turbine", "transformer 1", "lagging");
//   - a word the lexicon reads beside values: a qualifier whose meaning is
//     the input's ("sun" of the solar zenith), a direction or sign, a word
//     of the list roles, a neutral word ("about", "measured");
//   - a word the capability's record assumes of the input, right before
//     the input's words there ("a lossless transfer reactance");
//   - a word of the lexicon that describes the thing the value is of, said
//     with the noun of that thing ("the 3.3 kV standby alternator", "the
//     new mast recorded 101 kPa"), where no input is called by it;
//   - a word a step has read already (a method's name, a count, a zero
//     word) or a word of the asked phrase.
// A bound ("at least", "up to", "over") is understood only when its words
// are the input's own. A value placed by a step that does not say where
// (a list, a run of values) is read against the words of every input.
//
// Sections:
//   1. The check
#pragma once

#include "reader/reading_steps.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The check

// Adds, for the first value of the reading whose phrase holds a word that
// is not understood, the doubt that names the word and the value as
// written ("I do not know what 'at least' says about the 8 m/s"). Runs after
// every step that places values; placed values are those of
// work.placed_values, and the other stated values a step took. target: the
// output the question asks for, when read: a value named by its name alone
// is no input's.
void check_value_words(ReadingWork& work, const std::optional<std::string>& target);

}  // namespace qv
