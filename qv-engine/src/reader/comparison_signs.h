// A value written after a sign of comparison ("wind > 9 m/s", "v >= 9",
// "≤ 12 m/s"): a bound on the quantity, not its value.
#pragma once

#include <optional>

#include "reader/reading_work.h"

namespace qv {

// The first value a step proposed that is written right after a sign of comparison ("<",
// ">", "<=", ">=", "≤" and "≥" as the tokens write them; an "=" or ":"
// beside it passed over) that no step read: the question bounds the
// quantity and says not its value, so the doubt names the sign and the
// value ("I do not know what '>' says about the 9 m/s"). An arrow ("->")
// is no comparison. None where no such value is proposed.
std::optional<Doubt> comparison_sign_doubt(const ReadingWork& work);

}  // namespace qv
