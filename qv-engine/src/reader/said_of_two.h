// A value said of two things at once: "two 220 kV buses", "two 500 kVA
// transformers", "both with 5% impedance voltage (1% resistive part)".
// Such a value is the value of two inputs of one kind (both buses' voltage,
// both transformers' rating), not of one of them.
#pragma once

#include <cstddef>
#include <vector>

#include "reader/words.h"

namespace qv {

// Whether the number at position p (with its unit over [p, end)) is said of
// two things: a count of two right before it and a plural noun right after
// its unit ("two 220 kV buses"), a count of two and a plural noun before
// "of" or "rated" before it ("two transformers of 800 kVA"), "both" and a plural
// noun right after it ("132 kV at both ends"), or "both"
// earlier in its clause, the clause
// running back to a comma, semicolon, colon or sentence end outside
// brackets ("both with 5% impedance voltage (1% resistive part)").
bool said_of_two(const std::vector<AskToken>& tokens, std::size_t p, std::size_t end);

}  // namespace qv
