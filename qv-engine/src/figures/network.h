// The network of an edges answer: the edges an input gives (or an answer
// computes) as lines between labelled discs, the nodes the answer names
// filled, the nodes the other inputs name ringed, and a per-node value under
// each disc. Reads the context only; makes no solve.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/context.h"
#include "figures/frame.h"

namespace qv::figures {

// One edge; a weight only where the user wrote one (edges read from an
// answer carry none).
struct NetworkEdge {
  std::string from;
  std::string to;
  std::optional<double> weight;
};

// The figure of these edges (of the input `name` when given, else of the
// answer's output `name`), with the nodes the answer and the other inputs
// name; none with no edge, more than 60 edges or more than 32 nodes.
std::optional<FigureBody> network_of_edges(const FigureContext& context, std::vector<NetworkEdge> edges,
                                           const std::string& name, bool given);

// The figure; none without an edge list, with more than 60 edges or more
// than 32 nodes, or when an edge of the answer is not a list of two items.
std::optional<FigureBody> network_figure(const FigureContext& context);

}  // namespace qv::figures
