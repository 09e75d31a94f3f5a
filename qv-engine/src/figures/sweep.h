// Where a figure solves again: the swept input record, the range around the
// user's value, the sample values inside it, and even thinning of long
// lists.
//
// Sections:
//   1. SweptInput
//   2. Ranges and sample values
//   3. Thinning
//
// Which inputs are swept, and the filling of the record, belong to the
// probing of the inputs; the budget, and how many more samples it allows,
// to the sampler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/sampler.h"

namespace qv::figures {

// ---------------------------------------------------------------------------
// 1. SweptInput

// What a figure follows of the answer: a scalar output (index none) or entry
// `index` of a list output.
struct TrackedSeries {
  std::string symbol;
  std::optional<std::size_t> index;
  friend bool operator==(const TrackedSeries&, const TrackedSeries&) = default;
};

// A number inside a text input: the whole text as entered and the byte
// positions where the number starts and ends.
struct NumberInText {
  std::string text;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// One input, one entry of a vector or matrix input, or one number inside a
// text input, that a figure varies.
struct SweptInput {
  enum class Kind : std::uint8_t { Input, Entry };
  Kind kind = Kind::Input;
  std::size_t index = 0;  // the entry, counted row by row from 0
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> step;                // a fixed spacing found by probing
  std::optional<std::size_t> column_count;   // for an entry of a matrix
  std::string name;                          // the input's symbol
  std::string request_unit;                  // written after a sampled value; may be empty
  std::string display_name;                  // names the varied number in titles and labels
  std::string label_unit;                    // shown in axis labels; "" or "1" means none
  std::vector<double> current_values;        // an entry's whole vector or matrix, flattened
  std::vector<TrackedSeries> series;         // what figures of this input follow
  std::optional<NumberInText> text;          // a number inside a text input
  std::optional<std::string> text_output;    // an output symbol found by probing
  std::optional<std::vector<double>> explicit_values;  // used instead of a range
  double v = 0.0;                            // the user's value
  bool whole_number = false;
  bool wide = false;
  bool logarithmic = false;
  bool integer_steps = false;
};

// ---------------------------------------------------------------------------
// 2. Ranges and sample values

// The range around the user's value (lo < hi): eight steps either side with
// a step, a decade either side when logarithmic, otherwise a span that
// depends on the flags and the value; then the declared bounds, widening a
// range they close to a width of 4 (whole numbers) or 1.
std::pair<double, double> sweep_range(const SweptInput& input);

// About n values (n >= 2) in increasing order that always hold the user's
// value: the explicit values when given (finite ones, at most 64, in their
// order), else steps around v, whole numbers, a geometric or a linear
// spread over sweep_range.
std::vector<double> sweep_values(const SweptInput& input, std::size_t n);

// ---------------------------------------------------------------------------
// 3. Thinning

// At most n values picked evenly from values, the first and last kept; the
// whole list when it has at most n. n >= 2 whenever the list is longer.
std::vector<double> thin_evenly(const std::vector<double>& values, std::size_t n);

// n whole numbers spread evenly over 1..m (both ends kept, repeats
// removed); 1..m when n >= m; just m when n <= 1 < m.
std::vector<std::size_t> spread_indices(std::size_t m, std::size_t n);

}  // namespace qv::figures
