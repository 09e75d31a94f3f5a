// A step of a reading: numbers that name a thing rather than measure it
// ("hall 7", "Pond 2", "unit #3", "customer no. 40921"), set aside where
// the placing left them on no input.
#pragma once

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

}  // namespace qv
