// Checks of a part or a period said after a question's asked words, once
// the reading's target is found: each gives the doubt that keeps the
// target from being answered, or none.
#pragma once

#include <cstddef>
#include <optional>

#include "reader/reading_helpers.h"  // NounPhrase
#include "reader/reading_work.h"

namespace qv {

// A part said after the asked words ("per phase", "each cell") where the
// capability speaks of such parts and the target is the whole's.
std::optional<Doubt> part_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// A period said with "per" after the asked words ("consumption per day")
// where the target is no rate over it.
std::optional<Doubt> period_not_held(const ReadingWork& work, const NounPhrase& asked, std::size_t target);
// Whether the word at k is a period said with "per" that the target's unit
// is over ("hour" of "the total cost per hour", of a cost in $/h).
bool period_of_target(const ReadingWork& work, std::size_t k, std::size_t target);

}  // namespace qv
