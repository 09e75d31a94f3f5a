// The heat grid: a matrix of numbers drawn as squares shaded by size and
// coloured by sign, with the values written in small grids and labels beside
// rows and under columns. Shared by the heat map of a matrix answer (defined
// here), the grid of prefixes of two texts and the genotype grid.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/context.h"
#include "figures/frame.h"

namespace qv::figures {

// The body of the grid. rows holds at least one row; each row is drawn
// with its own length, the column count being the first row's. Entries that
// are not finite get an empty outlined square.
std::string heat_grid_body(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                           const std::vector<std::string>& column_labels, std::string_view headline);

// The first output (its symbol without "edge") holding a matrix of 1..40
// rows and columns with more than one entry; none without one.
std::optional<FigureBody> matrix_heat_map_figure(const FigureContext& context);

}  // namespace qv::figures
