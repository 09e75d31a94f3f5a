// A value said of the contrary of what its input is.
#pragma once

#include <optional>

#include "reader/reading_work.h"

namespace qv {

// A word said right after a placed value, before the next value or mark,
// or in the name said right before it, whose contrary (the lexicon's
// "contrary_words") its input's meaning says and it does not ("33 kV at
// the sending end" of a receiving-end voltage): the doubt that names the
// value, what it is said to be and the input; none otherwise.
std::optional<Doubt> contrary_value_doubt(const ReadingWork& work, const PlacedValue& placed);

// A value placed on an input that is a change of a thing (a load increase)
// with no word beside it saying a change ("the load is 500 MW", "load 500
// MW", "a 500 MW load"): the doubt that names the value as a level; none
// where its clause says a change ("a 90 MW step", "+80 MW", "dP = 80 MW").
std::optional<Doubt> level_value_doubt(const ReadingWork& work, const PlacedValue& placed);

// A value named as a share kept ("availability 99 %", "efficiency 97 %",
// the lexicon's "kept_share") placed on an input whose meaning is the share
// lost ("availability loss", "lost_share"), or the other way round: the
// doubt that names the value, what it is said to be and the input; none
// where its words say neither or the same side as the input.
std::optional<Doubt> complement_value_doubt(const ReadingWork& work, const PlacedValue& placed);

// A delta connection said of the machine or load ("6.6 kV delta", "delta
// connected", "mesh winding", "delta-connected") where the capability
// takes no connection: it computes for star, and the word would be passed
// over. The doubt names the word and the value it is said after or of;
// none where "delta" names a value of its own ("delta = 20 deg", "what is
// delta?").
std::optional<Doubt> connection_not_taken(const ReadingWork& work);

}  // namespace qv
