// A value named by the place it is at on a line or a machine ("plant bus
// 230 kV", "grid side 11 kV", "motor terminals 400 V"), where the
// capability has two or more inputs of the value's kind told apart by the
// words before such a place (the sending and the receiving end, the
// generator and the infinite bus, primary and secondary side).
#pragma once

#include <optional>
#include <string>

#include "reader/reasons.h"

namespace qv {
struct ReadingWork;
struct StatedNumber;
struct InputDecl;
struct InputWords;
}  // namespace qv

namespace qv {

// The word that says which place the value is at, where the value's words
// name the input only by the place ("bus" of the input "infinite-bus
// voltage") and that word, right before the place, is none of the input's
// own ("plant" of "plant bus"): the value is at a place the input may not
// be, and placing it there by the place word alone, or by elimination,
// would guess. None where the value names the input by more, where the word
// before the place is one of the input's, or where the input has no other
// input of its kind to be told apart from.
std::optional<std::string> other_place_word(const ReadingWork& work, const StatedNumber& n, const InputDecl& input,
                                            const InputWords& words);

// The same of the asked result: words closing the asked sentence that say
// the place it is asked at ("reaches the grid end") where the target's
// meaning names that place with another word of its own ("sent from the
// generator end") and the word is another result's ("grid", the infinite
// bus's): the result would be given at another place than asked. None
// where the target names no such place or the word is its own.
std::optional<Doubt> asked_place_doubt(const ReadingWork& work);

}  // namespace qv
