// A time said against the one written: "the day after day 172", "a week
// after 21 June", "15° an hour ago", "day 1 of next month".
#pragma once

#include <optional>

#include "reader/reading_work.h"

namespace qv {

// A span of time moved from a value that tells when (a placed value on a
// day of the year, a clock time, an hour angle or a time since an event,
// or one written with a unit of time), bound to it: before it and leading
// to it ("three days after day 100", "a day earlier than 21 June"), after
// it ("15 degrees an hour ago", "day 1 of next month"), or a day said
// against today anywhere ("tomorrow"). The time asked is then another than
// the value written, which the reading would compute for: the doubt names
// the words and the value. None where the span of time is itself the
// value placed ("the voltage 45 s later" of a time since the step).
std::optional<Doubt> relative_time_doubt(const ReadingWork& work);

}  // namespace qv
