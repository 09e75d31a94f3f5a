// The heat map over two inputs: for an answer whose output of interest is a
// short text, which text the capability gives over a grid of combinations
// of two inputs around the user's values, a cell per solve, with a legend
// of the texts and a ring on the user's own inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "figures/context.h"
#include "figures/frame.h"
#include "figures/sampler.h"
#include "figures/sweep.h"

namespace qv::figures {

// The side of the grid for an allowance R: the whole square root of
// min(max(min(R, 25), 0.6 R), 121); below 5 there is no figure (0).
std::size_t heat_map_side(std::uint64_t allowance);

// The figure for x (across, carrying the text output) and y (up); none
// when the grid is too small, a fifth text turns up, or fewer than two
// texts or eight answered cells result.
std::optional<FigureBody> two_input_heat_map(FigureSampler& sampler, const FigureContext& context,
                                             const SweptInput& x, const SweptInput& y);

}  // namespace qv::figures
