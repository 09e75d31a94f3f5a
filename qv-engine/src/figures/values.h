// Values side by side and named numbers: bar figures of numbers the user's
// answer already holds, without a new solve. The fallbacks that make sure a
// solved answer nearly always gets a figure.
#pragma once

#include <cstddef>
#include <optional>

#include "figures/context.h"
#include "figures/frame.h"

namespace qv::figures {

// The answer's numeric outputs of the unit most of them share (the first
// such group on ties), at most 12 bars; none when that group has fewer than
// `minimum` members.
std::optional<FigureBody> values_side_by_side(const FigureContext& context, std::size_t minimum);

// The numeric entries of the first output whose value is an object (not a
// complex number) of `minimum` to 30 entries with at least `minimum`
// numbers; none without one.
std::optional<FigureBody> named_numbers_figure(const FigureContext& context, std::size_t minimum);

}  // namespace qv::figures
