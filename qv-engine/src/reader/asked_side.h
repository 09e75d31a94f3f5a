// The side of a transformer a result is asked on ("Rc referred to the HV
// side?"), checked against the side the result's meaning gives it.
#pragma once

#include <optional>

#include "reader/reading_work.h"

namespace qv {

// Where the asked result's meaning names the side it is given on (a word
// of the lexicon's "side_noun": "core-loss resistance (open-circuit
// side)"), the words right after the asked phrase that ask it on a side
// (up to a "side_noun", "higher_side" or "lower_side" word: "on the
// primary side", "referred to the secondary") must be words of that
// meaning; otherwise the result would be given on another side than asked,
// and the doubt names the words ("it has no result of 'referred to the HV
// side'"). None where no side is asked or the result names none.
std::optional<Doubt> asked_side_doubt(const ReadingWork& work);

}  // namespace qv
