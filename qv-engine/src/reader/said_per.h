// What a value's words say of the thing or period it is per, and of a part
// of it, against the inputs it may go to: "35 ohm per phase" of a
// reactance per phase, "25 MW per phase" of a three-phase load, "9 m/s per
// hour" of a speed, "half of 950 W/m²" of an irradiance. Read by the check
// of the words beside values (value_words.h) for the words words_after
// (words_around_values.h) binds after "per".
//
// Everything here is a pure function of its arguments; nothing fails.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reader/reading_work.h"
#include "reader/words_around_values.h"

namespace qv {

// Whether the thing after "per" at k is one the inputs (indexes into the
// capability's inputs; `only` where the value is theirs alone) are said
// per: a meaning that says "per" the thing ("reactance per phase"), the
// device the capability models one of ("36 V per module" of a module's
// model, per_device_modelled), or a word that names the input
// (`names_input`, as the caller reads the input's words). Never where the
// value's one input is of a count of such things together ("load real
// power (three-phase)"): "25 MW per phase" is no such power, nor "900 W/m²
// per module" an irradiance of the array.
bool said_per_thing(const ReadingWork& work, const std::vector<std::size_t>& inputs, bool only, std::size_t k,
                    bool names_input);

// Whether every one of the inputs is said per the period at k ("peak sun
// hours per day" of "6 h per day"): its meaning names the period as a word
// of its own. A value said per a period its input is not over is a rate of
// another quantity ("9 m/s per hour"); false for no inputs.
bool said_per_period(const ReadingWork& work, const std::vector<std::size_t>& inputs, std::size_t k);

// Whether the bound word is a part or a multiple of the value after "of"
// (the lexicon's "part_of_value": "half", "a third", "two-thirds"): the
// value written is the whole, not the value meant.
bool says_part_of_value(const ReadingWork& work, const BoundWord& w);

}  // namespace qv
