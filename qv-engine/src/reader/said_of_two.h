// A value said of two things at once: "two 220 kV buses", "two 500 kVA
// transformers", "both with 5% impedance voltage (1% resistive part)".
// Such a value is the value of two inputs of one kind (both buses' voltage,
// both transformers' rating), not of one of them.
#pragma once

#include <cstddef>
#include <optional>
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

// The things a value with its unit over [p, end) is said of, counted more
// than once: the position of the count and of the plural noun it counts.
// The count stands right before the value and the noun right after its unit,
// a word between at most ("two 80 m rotors", "3 x 2 MW diesel sets", "a
// pair of 500 kVA transformers"), or the count and the noun stand before
// the value, joined by "of", "with", "rated" ("four turbines of 80 m
// diameter", "3 turbines with a 90 m rotor"). "Both" is no count here: it
// says a value of two things already named. None where nothing is counted.
struct CountedThings {
  std::size_t count = 0;  // the count's token
  std::size_t noun = 0;   // the plural noun's token
  std::size_t how_many = 0;
};
std::optional<CountedThings> counted_things(const std::vector<AskToken>& tokens, std::size_t p, std::size_t end);

}  // namespace qv
