// Roots in the complex plane: the complex roots of an answer as points with
// equal scales on both axes, with their paths as one input varies when a
// swept input is given, and the dashed unit circle when the answer speaks
// of a radius.
#pragma once

#include <cstddef>
#include <optional>

#include "figures/context.h"
#include "figures/frame.h"
#include "figures/sampler.h"
#include "figures/sweep.h"

namespace qv::figures {

// Samples of a root path for an allowance A: max(min(A, 9), 0.3 A), at
// least 2 and at most 31.
std::size_t root_path_samples(std::uint64_t allowance);

// The figure; none when no output is an object with "re" and "im". Solves
// only when a swept input is given.
std::optional<FigureBody> roots_figure(FigureSampler& sampler, const FigureContext& context,
                                       const SweptInput* swept);

}  // namespace qv::figures
