// Request values as the question reader shows and compares them.
#pragma once

#include <vector>

#include "base/json.h"
#include "model/units.h"  // InputValue
#include "reader/words.h"

namespace qv {

// Values documented by a check are compared more loosely than numbers read
// from a question: documented texts round their figures.
inline constexpr double kCheckTolerance = 1e-6;

// The JSON form of a request value: a text as a string, an integer as a
// number, a float as its shortest number text (null when not finite), a
// JSON value as a copy.
JsonValue json_from_input_value(const InputValue& value);

// Whether a value read from a documented question's check equals the value
// the check documents. by_si: both must be objects whose "si" numbers agree
// within a relative 1e-6. Otherwise numbers agree within 1e-6, texts and
// lists agree as number lists where both read as lists, else token by token
// (numbers within 1e-9, other tokens by their raw text); anything else by
// exact JSON equality (the number 3 and the text "3" differ).
bool input_values_equal(const JsonValue& a, const JsonValue& b, bool by_si);

// Token lists of equal length, position by position: numbers within a
// relative 1e-9 (both finite), other tokens by their raw text.
bool token_lists_equal(const std::vector<AskToken>& a, const std::vector<AskToken>& b);

}  // namespace qv
