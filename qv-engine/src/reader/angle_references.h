// An angle said against a line or plane it is measured from ("48.2° from
// the horizontal", "50° from the surface", "20° from south"), checked
// against the one the input it is placed on is measured from.
#pragma once

#include <optional>

#include "reader/reading_work.h"

namespace qv {

// The first placed value whose written angle is said against a reference
// (the lexicon's "angle_references" rows, after a word of
// "angle_reference_link") that does not give the value placed: a
// reference other than the input's own and other than its complement
// (an angle from the horizontal on a zenith angle is read only as 90°
// less it, as the sun's elevation is), one the words naming the value
// contradict ("zenith 48.2° from the horizontal"), or one said below it
// or the other way round ("10° below the horizon", "160° anticlockwise
// from north": the lexicon's "angle_reference_reversed"). The doubt
// names the words and the value as written ("I do not know what 'from
// the horizontal' says about the 48.2 deg"). The words of a reference
// that agrees are read with the value (taken, and among the reading's
// words_read).
std::optional<Doubt> angle_reference_doubt(ReadingWork& work);

// The asked result said against another reference than the one its
// meaning measures it from, in the words right after the asked phrase
// ("sun azimuth measured from south?" of an azimuth from north), or
// against one said below, the other way round or without a side: the
// doubt names the words ("it has no result of 'measured from south'").
// None where no reference follows the asked words or it is the result's.
std::optional<Doubt> asked_reference_doubt(const ReadingWork& work);

}  // namespace qv
