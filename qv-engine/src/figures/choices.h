// Bars for every choice of one input: when the user picked one of a few
// choices (a "choice" or "boolean" input), the answer for every choice side
// by side, the user's own highlighted.
#pragma once

#include <optional>

#include "figures/context.h"
#include "figures/frame.h"
#include "figures/sampler.h"

namespace qv::figures {

// The first input of the user's (in request order) declared "boolean" or
// "choice" with 2 to 12 choices, for which the allowance covers a solve per
// other choice, and whose choices give different values of the first
// series. None when the context tracks no series or no input qualifies.
std::optional<FigureBody> choice_bars_figure(FigureSampler& sampler, const FigureContext& context);

}  // namespace qv::figures
