// The line plot against one input: how the answer changes when one input
// varies while every other input stays as the user entered it. Sampled
// coarse to fine within the shared budget, so a budget that runs out leaves
// an evenly thinned curve.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figures/context.h"
#include "figures/frame.h"
#include "figures/sampler.h"
#include "figures/sweep.h"

namespace qv::figures {

// One sampled value of the swept input: a slot per tracked series and the
// text output's value there.
struct LinePoint {
  double x = 0;
  std::vector<std::optional<double>> values;
  std::optional<std::string> category;
  bool answered() const;
};

// Grid positions in the order they are solved: both ends, then midpoints of
// ever smaller intervals (5 gives 0, 4, 2, 1, 3).
std::vector<std::size_t> bisection_order(std::size_t count);

// The sampling of a line plot: the points with and without an answer, in x
// order, and the values whose solve was cut off by its work limit.
struct LineSamples {
  std::vector<LinePoint> points;
  std::vector<double> slow;
};
LineSamples sample_line(FigureSampler& sampler, const FigureContext& context, const SweptInput& input, std::size_t n);

// The figure from the samples; none with too few answered points or a flat
// result without bands.
std::optional<FigureBody> line_plot_from_samples(const LineSamples& samples, const FigureContext& context,
                                                 const SweptInput& input);

// The whole figure for about n grid values.
std::optional<FigureBody> line_plot_figure(FigureSampler& sampler, const FigureContext& context,
                                           const SweptInput& input, std::size_t n);

}  // namespace qv::figures
