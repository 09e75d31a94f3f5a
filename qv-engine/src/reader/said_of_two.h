// A value said of two things at once: "two 220 kV buses", "two 500 kVA
// transformers", "both with 5% impedance voltage (1% resistive part)".
// Such a value is the value of two inputs of one kind (both buses' voltage,
// both transformers' rating), not of one of them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "reader/words.h"

namespace qv {
struct NumberTable;
struct AssignmentDecision;
}  // namespace qv

namespace qv {

// Whether the number at position p (with its unit over [p, end)) is said of
// two things: two words that name states or sides joined right after it
// (state_words_after), a count of two right before it and a plural noun right after
// its unit ("two 220 kV buses"), a count of two and a plural noun before
// "of" or "rated" before it ("two transformers of 800 kVA"), "both" and a plural
// noun right after it ("132 kV at both ends"), or "both"
// earlier in its clause, the clause
// running back to a comma, semicolon, colon or sentence end outside
// brackets ("both with 5% impedance voltage (1% resistive part)").
bool said_of_two(const std::vector<AskToken>& tokens, std::size_t p, std::size_t end);

// The two words joined by "and" or "&" right after the number at p (its
// unit over [p, end), a per-unit mark passed over, a "both" before them at
// most) that say it of two states or sides: "2.2 pu pre and post", "1.9 pu
// before & after the fault", "2.0 pu both before and after". Each is a
// word of the lexicon's trailing words ("before") or one that links
// nothing ("pre"). None where a number follows the second ("1.8 pu before
// and 0.4 during" is two values) or the form is another.
std::optional<std::array<std::size_t, 2>> state_words_after(const std::vector<AskToken>& tokens, std::size_t p,
                                                            std::size_t end);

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

// A value said of two states by two words after it ("2.2 pu pre and post",
// state_words_after) goes to the two inputs of one kind the words name,
// one each: the one input the value fits whose meaning holds the word, or
// a meaning the lexicon's qualifier rows give it ("before": pre). Both
// must be open to it, free or holding this value already. Whether it was
// paired; the decision's lists stay ascending.
bool pair_with_two_states(const std::vector<AskToken>& tokens, const NumberTable& table, std::size_t row,
                          AssignmentDecision& decision);

}  // namespace qv
