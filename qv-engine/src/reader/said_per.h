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
#include <optional>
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

// The thing a value's unit is per, read into the unit ("10 kΩ per cell",
// "3.2 V/cell"), where the inputs are not said per it as said_per_thing
// reads it (`names_input`: a word of the inputs names the thing): its
// words as written; none where the unit is per nothing or the thing is
// theirs. The value at `first` is one such thing's, never a whole's.
std::optional<std::string> unit_per_unsaid(const ReadingWork& work, const std::vector<std::size_t>& inputs, bool only,
                                           std::size_t first, bool names_input);

// A bound written right before the "=" or ":" that links a value at
// `first` to its name ("at least = 10 m/s", "v over: 5 m/s"): its words
// as written, where it is a bound read before values only and agrees with
// no word of the value's inputs ("required: 24 V"); none otherwise. A bound so placed bounds that
// value, which is no value of it.
std::optional<std::string> bound_before_equals(const ReadingWork& work, const std::vector<std::size_t>& inputs,
                                               std::size_t first);

// Whether a bound read beside values of some kinds as a condition ("under
// 800 W/m²", "over 5 min") bounds the value at `value` itself: written
// right before it and right after "=", ":", a word of the lexicon's
// "bound_link" ("of", "is", "for"), or a word that names the value's input
// (`name_before`):
// "G = under 720 W/m²", "an irradiance of under 720 W/m²", "for under 10 s".
bool bound_of_value_itself(const ReadingWork& work, const BoundWord& w, std::size_t value, bool name_before);

// Whether the word w after a value with its unit is the lexicon's
// "round_extent" ("a rotor 70 m across"): the length across the round thing
// the value is said of, its diameter. Understood only where every one of
// the inputs the value was placed on (`only`: its alone) is a diameter and
// the word ends what is said of the value: "70 m across the valley" is a
// span, not a diameter.
bool says_diameter(const ReadingWork& work, const std::vector<std::size_t>& inputs, bool only, const BoundWord& w,
                   const Dimension* value_dim);

}  // namespace qv
