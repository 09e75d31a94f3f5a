// A step of a reading: numbers that name a thing rather than measure it
// ("hall 7", "Pond 2", "unit #3", "customer no. 40921"), set aside where
// the placing left them on no input.
#pragma once

#include <optional>
#include <string>

#include "reader/reading_work.h"

namespace qv {

// Called for a number the placing left on no input, at p: a whole number
// without a unit right after a noun that no word of the capability is (no
// input, result, numbered thing or name of it, nor a word the lexicon says
// means one), before the end of its clause or a word that no input of the
// capability is named by: the number of that thing, no value of the
// question ("the test bench in hall 2 runs ...", "for unit 3: Pm is ...";
// after a mark, "run #1207", though the noun is a verb's form too). It is
// taken and listed as set aside with its noun, with how many there are said
// after it ("unit 2 of 4"), and true returned. A number stays where an
// optional plain-number input is left without a value and unnamed by the
// question, whose value it might be, unless its noun is a place or thing the
// lexicon's context words number ("pumping station 5", "hall 3").
bool set_aside_label_number(ReadingWork& work, std::size_t p);

// The noun a whole number at p numbers, normalised: a number without a unit
// right after a thing the lexicon's context words number ("feeder 7",
// "unit 3", "site 4", "turbine 9"; after a mark too, "array #12"), written
// in the singular, before the end of its clause or a word that no input of
// the capability is named by, and not led to by words that name a quantity
// or say what a value does ("per string 20", "at least 355"). Such a number
// names the thing and is no value of an input whose meaning does not name
// that noun by itself. None otherwise; the tokens are not taken.
std::optional<std::string> thing_numbered_at(const ReadingWork& work, std::size_t p);

// Whether an input of the capability (one of work.procedure.inputs) names a
// thing by itself: the thing's word is a word of its meaning, not only a
// piece of a hyphenated one ("string" of "modules per string"; not "line"
// of "line-to-line voltage").
bool names_the_thing(const ReadingWork& work, const InputDecl& input, const std::string& thing);

}  // namespace qv
