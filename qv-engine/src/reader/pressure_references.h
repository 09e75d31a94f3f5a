// A pressure said against the atmosphere ("700 bar gauge"), checked
// against the absolute pressure its input takes.
#pragma once

#include <optional>

#include "reader/reading_work.h"

namespace qv {

// The first placed value on an input of the pressure kind written with a
// word of the lexicon's "gauge_pressure" right after its unit ("700 bar
// gauge", "1013 hPa (gauge)", "5 bar above atmospheric"), where the input's
// meaning holds none of those words: a gauge pressure is the absolute one
// less the atmosphere's, which the question does not give, so the doubt
// names the words and the value ("I do not know what 'gauge' says about
// the 700 bar"). None where no such value is placed.
std::optional<Doubt> gauge_pressure_doubt(const ReadingWork& work);

}  // namespace qv
