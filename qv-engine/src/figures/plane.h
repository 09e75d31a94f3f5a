// Points and vectors in the plane, with equal axes: the rows of a
// two-column matrix input as points (coloured by labels, with further small
// point sets as squares, single points as stars and the line w.x + b = 0),
// or two-entry vectors of the inputs and the answer as arrows from the
// origin. Reads the context only; makes no solve.
#pragma once

#include <optional>

#include "figures/context.h"
#include "figures/frame.h"

namespace qv::figures {

// The points figure when an input holds a two-column matrix of 3..400 rows,
// else the vectors figure; none when an input is declared "edges" or, for
// vectors, when fewer than two non-zero vectors of the answer's unit remain
// or none comes from the answer.
std::optional<FigureBody> plane_figure(const FigureContext& context);

}  // namespace qv::figures
