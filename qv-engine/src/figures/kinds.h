// The choice of figure kinds: after the user's answer and the context are
// known, the kinds are offered in one fixed order, every body going to the
// frame at once, which keeps the first four.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figures/context.h"
#include "figures/frame.h"
#include "figures/probe.h"
#include "figures/sampler.h"

namespace qv::figures {

// Points of the first line plot for an allowance R:
// min(max(min(R, 9), 0.4 R), 41).
std::size_t first_line_points(std::uint64_t allowance);
// Points of a further line plot: min(max(min(R, 9), 0.6 R), 29); below 5
// the plot is not tried.
std::size_t further_line_points(std::uint64_t allowance);

// Offers the kinds in their order: the swept inputs are probed; the first
// line plot; bars for every choice; the truth table; the genotype figures;
// the structural kinds (network, plane, complex roots, list entries, matrix,
// named numbers, letter shift), of which the first two that draw are kept;
// the heat map over two inputs; further line plots while fewer than three
// figures exist; growing prefixes while fewer than two; and the fallbacks
// of numbers the answer already holds while the list is short.
void offer_figure_kinds(const FigureContext& context, FigureSampler& sampler, std::string_view caption_suffix,
                        std::string_view slug_prefix, std::vector<Figure>& figures);

}  // namespace qv::figures
