// Truth tables and Karnaugh maps: how an answer depends on truth values.
// For a text input holding a list of truth assignments, or one to three
// logic formulas, the capability is solved again for every assignment of
// true and false to the variables and the results are drawn as a table (up
// to four variables) or a Karnaugh map (five or six). Every value shown is
// an output of a sampled solve: the figures never evaluate a formula.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/context.h"
#include "figures/frame.h"
#include "figures/sampler.h"

namespace qv::figures {

// One row's result: drawn only when computed.
struct RowResult {
  bool computed = false;
  double value = 0;
};

// One result column of a truth table: its header and a result per row.
struct TruthColumn {
  std::string label;
  std::vector<RowResult> rows;
};

// The base-2 digits of value from bit `to` - 1 down to bit `from`: "01" for
// 1 with two digits.
std::string gray_label(std::uint64_t value, unsigned from, unsigned to);

// Appends the table: a column per variable, then the result columns, one
// row per assignment; the ring row framed when ring is set.
void truth_table_svg(std::string& out, const std::vector<std::string>& variables, std::size_t n,
                     const std::vector<TruthColumn>& columns, bool ring, std::uint64_t ring_row,
                     std::string_view headline);
// Appends the Karnaugh map: the first n / 2 variables down, the rest
// across, both in Gray-code order.
void karnaugh_map_svg(std::string& out, const std::vector<std::string>& variables, std::size_t n,
                      const std::vector<RowResult>& results, bool ring, std::uint64_t ring_row,
                      std::string_view headline);

// The figure; none when no text input is an assignment list or a formula,
// no output fits, the allowance cannot cover the rows, or too few rows are
// computed.
std::optional<FigureBody> truth_table_figure(FigureSampler& sampler, const FigureContext& context);

}  // namespace qv::figures
