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
#include <optional>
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
  // A period after "per" ("9 m/s per hour", "5 kWh per day"): the value is a
  // rate over it, understood only of an input said per that period.
  bool period = false;
  // The thing after "per" ("25 MW per phase", "0.4 ohm per module"): the
  // value is one such thing's, understood only of an input said per it.
  bool per_thing = false;
};

// Whether the token is a value: a number or a bracketed group.
bool is_value_token(const AskToken& t);

// The words bound to the value written from `first`, nearest first: back
// from right before it. A verb ("the met mast reads 98.5 kPa"), a word that
// leads to the value ("facing 200°") or an input's symbol is the last.
std::vector<BoundWord> words_before(const ReadingWork& work, std::size_t first);

// The longest bound of the lexicon that starts at `first` ("at least",
// "under"), on either side of a value; none where no bound starts there.
const ValuePhrase* bound_starting_at(const std::vector<AskToken>& tokens, std::size_t first);

// The words bound to the value after it, from `end` (past its unit), in
// their order; a verb, a thing of the lexicon or a word of the capability's
// thing is the last.
std::vector<BoundWord> words_after(const ReadingWork& work, std::size_t end);

// Marks the words before a value (`before`, as words_before reads them,
// links' subjects left alone) as words of the thing the value is of, where
// the words after it (`after`, as words_after reads them) end at the noun
// of a thing, the lexicon's ("unit") or the capability's ("transformer"):
// the value is the thing's rating, and the words before it describe the
// thing as those after it do ("the spare 100 kVA unit", "a rewound 10 kVA
// transformer"). Nothing otherwise.
void mark_words_of_thing_rated(const ReadingWork& work, std::vector<BoundWord>& before,
                               const std::vector<BoundWord>& after);

// Whether the word token at k is written as the symbol of one of the
// capability's results and of none of its inputs, as the model writes it
// (with a capital, "_" or a digit: "Vs", "T_cell").
bool is_output_symbol(const ReadingWork& work, std::size_t k);

// Whether the normalised word is of a result's meaning or symbol ("cell"
// of T_cell).
bool word_of_a_result(const ReadingWork& work, const std::string& w);

// What the word token at k, written before a list placed on one list input
// ("v = [3, 6, 9] m/s", "P = 0, 80, 300 kW"), says of it as the symbol of
// one of the capability's values that is no list, an input's or a
// result's, written as declared: a list is only ever a list input, so the
// symbol names the quantity of the list's values, and names the list where
// that quantity's dimension is the one list input's of its dimension (true)
// and no other (false). None where the token is no such symbol or the
// value no one list.
std::optional<bool> symbol_names_list(const ReadingWork& work, std::size_t k,
                                      const std::vector<std::size_t>& placed_on);

// Whether the word token at k is the asked head, written exactly as a
// result's symbol, apart from the value after it by a name of the value's
// own ("G_on day 180"): it says what is asked, not what the value is. A
// stop word or a link between ("G_on of 1361") may say the value is the
// result's: false.
bool asked_symbol_before_value_name(const ReadingWork& work, std::size_t k);

// Whether a word bound to a value is foreign to the model, a name of the
// world around it: of four letters or more, no word, stem or symbol of any
// capability and no beginning of one, no word of the lexicon, and no
// misspelling of a capability's word ("delhi", "bidder", not "temprature"
// nor "irrad"). Such a word names a place or an owner; whether it is read
// so is the caller's rule. `text` as the token's text, apostrophes kept.
// `least_length` lowers the fewest letters where the caller's place says a
// name stands there.
bool foreign_to_model(const ReadingWork& work, std::string_view text, std::size_t least_length = 4);

// Whether the words [first, end) said beside the value at `value` are a
// place's name: every one foreign to the model, before a latitude or a
// longitude (a value with its hemisphere, "Delhi lon 77.2E", "sun azimuth
// London 51.5N"), which its hemisphere says is which.
bool names_place_beside(const ReadingWork& work, std::size_t value, std::size_t first, std::size_t end);

// Whether the word token at k, before the value written at [first, end),
// is a name in the possessive foreign to the model that owns a thing: the
// noun of a thing (the lexicon's or the capability's) follows it before
// the value or right after the value ("the client's 7.2 kWp system", "the
// bidder's 630 kVA transformer"). It says whose the thing is, as "our"
// does; a name that owns the value itself ("the river's 15 °C") is none.
bool names_owner(const ReadingWork& work, std::size_t k, std::size_t first, std::size_t end);

// Whether the word token at k, bound to the value written at [first, end),
// is the proper name of a thing or a place (a capital, then small letters,
// not opening a sentence, foreign to the model) before the noun of the
// thing it names, right after it or after the value it stands before and
// its describing words ("the Jutland site", "the Ridgeway 132 kV
// substation", "the Westgate 230 kV interconnection study"). It says which
// thing, as a thing's number does; it is no word of the value.
bool names_named_thing(const ReadingWork& work, std::size_t k, std::size_t first, std::size_t end);

// Whether the word token at k is a piece of the symbol of one of the
// inputs (indices in declaration order), written as a quotient glued
// ("dEg/dT" of dEgdT) or in letters apart ("n Ns Vth" of nNsVth): the
// pieces around it spell that symbol, of five letters or more.
bool spells_input_symbol(const ReadingWork& work, const std::vector<std::size_t>& inputs, std::size_t k);

// The end of a value whose tokens end at `end`: past its unit, its percent
// mark or unit word, and a per-unit mark ("0.2 pu").
std::size_t value_end(const ReadingWork& work, std::size_t end);

// The value written from `first` as the question writes it, with its unit:
// "8 m/s", "33.9°".
std::string written_value(const ReadingWork& work, std::size_t first);

// Whether the name the words cut off the value at p ("k" of "k1.8")
// names the input the value was placed on: its symbol, in any case, or a
// symbol naming that input alone; else, a name of two letters or more, as
// a word of the input ("tilt" of "tilt30") or short for its words. A
// letter that is no symbol here is never read as a word of the input's
// meaning: the "k" of "k1.9 V" may be a prefix.
bool split_name_names_input(const ReadingWork& work, std::size_t p, const std::string& symbol);

}  // namespace qv
