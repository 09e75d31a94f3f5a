// Reading answers and inputs for figures: numbers out of the JSON values of
// an answer and out of the request's input texts, and copies of the inputs
// with one value changed for a sampled solve. All pure; a value that does not
// read is absent, never an error.
//
// Sections:
//   1. Numbers in answers
//   2. Quantities in input texts
//   3. Changed inputs
#pragma once

#include <complex>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"
#include "figures/sampler.h"
#include "figures/sweep.h"
#include "model/engine.h"

namespace qv::figures {

// A matrix answer is drawn only up to this many rows and columns.
inline constexpr std::size_t kMaxMatrixSide = 40;

// ---------------------------------------------------------------------------
// 1. Numbers in answers

// Every item a finite number, in order; none when one is not (the empty list
// gives the empty list).
std::optional<std::vector<double>> json_numbers(const JsonValue::Array& items);
// A list of 1..40 rows, each a list of finite numbers, the first of 1..40
// items and every other exactly as long; none otherwise.
std::optional<std::vector<std::vector<double>>> json_matrix(const JsonValue& value);
// The finite number of the first entry with the series' symbol, or of its
// entry k when the series names one; none otherwise.
std::optional<double> output_number(const std::vector<OutputEntry>& entries, const TrackedSeries& reference);
// A JSON number as (x, 0), or an object with finite numbers "re" and "im";
// none otherwise.
std::optional<std::complex<double>> complex_value(const JsonValue& value);

// ---------------------------------------------------------------------------
// 2. Quantities in input texts

// A number with an optional unit after it: "3.5 kV" (3.5, "kV"), "−2e-3 A"
// (the minus sign U+2212 is read as "-"), "12" (12, ""), "1.5e" (1.5, "e").
// None without a digit, for a number that is not finite, and for a unit that
// starts with ( * + - / ^ (so "2*3" is no quantity).
std::optional<std::pair<double, std::string>> parse_quantity_text(std::string_view text);

// ---------------------------------------------------------------------------
// 3. Changed inputs

// A copy of the inputs, in order, with every input of that name set to the
// text.
RequestInputs inputs_with_text(const RequestInputs& inputs, std::string_view name, std::string text);
// A copy of the inputs with the swept input set to value: the number inside
// its text rounded to a whole number; one entry of its vector ("1.5, 4.0")
// or matrix ("1.0 2.0; 3.0 4.0") replaced; a whole number rounded; else the
// shortest float text followed by the request unit.
RequestInputs sweep_input_text(const RequestInputs& inputs, const SweptInput& input, double value);

// The value rounded to the nearest whole number, halves away from zero,
// clamped to the 64-bit range (NaN gives 0), in decimal.
std::string whole_number_text(double value);

}  // namespace qv::figures
