// The words bound to a value a reading places, read from the tokens around
// it: the words of its own phrase that the check of value_words.h reads.
//
// Before the value: the links right before it passed over ("of", "is",
// "=", a colon after a name), then back to a word that ends a phrase, a
// mark, a number or a unit. After it: from past its unit up to a word that
// ends a phrase, a mark, a value or a word that leads to the next value;
// words that run on into the next value are that value's. The lexicon's
// phrases beside values (value_phrases.h) are read whole, stop words and
// all.
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reader/reading_work.h"
#include "reader/value_phrases.h"
#include "reader/words.h"

namespace qv {

// A word or a lexicon phrase bound to a value: tokens [first, end).
struct BoundWord {
  std::size_t first = 0;
  std::size_t end = 0;
  const ValuePhrase* phrase = nullptr;
  bool subject = false;  // before a link the walk passed over ("the impedance is ...")
  bool after = false;  // after the value
  // Before the value, past a word that names it ("96 series cells averaging
  // 0.65 V"): the words of the thing the value is of.
  bool beyond_name = false;
  bool dangling = false;  // a stop word left hanging after the value ("on day 172 under?")
  // A word of the thing the value is said of, not of the value: before the
  // noun of a thing that ends the words after the value ("3.3 kV standby
  // alternator"), or before the value past such a noun ("the new mast
  // recorded 101 kPa").
  bool of_thing = false;
  // A word of the place or thing the value is said at, across or from, past
  // the word that links them ("80 m across the ridge").
  bool place = false;
};

// Whether the token is a value: a number or a bracketed group.
bool is_value_token(const AskToken& t);

// The words bound to the value written from `first`, nearest first: back
// from right before it. A verb ("the met mast reads 98.5 kPa"), a word that
// leads to the value ("facing 200°") or an input's symbol is the last.
std::vector<BoundWord> words_before(const ReadingWork& work, std::size_t first);

// The words bound to the value after it, from `end` (past its unit), in
// their order; a verb, a thing of the lexicon or a word of the capability's
// thing is the last.
std::vector<BoundWord> words_after(const ReadingWork& work, std::size_t end);

// Whether the word token at k is written as the symbol of one of the
// capability's results and of none of its inputs, as the model writes it
// (with a capital, "_" or a digit: "Vs", "T_cell").
bool is_output_symbol(const ReadingWork& work, std::size_t k);

// The end of a value whose tokens end at `end`: past its unit, its percent
// mark or unit word, and a per-unit mark ("0.2 pu").
std::size_t value_end(const ReadingWork& work, std::size_t end);

// The value written from `first` as the question writes it, with its unit:
// "8 m/s", "33.9°".
std::string written_value(const ReadingWork& work, std::size_t first);

}  // namespace qv
