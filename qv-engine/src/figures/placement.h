// Where the label of a marked point stands: beside the point where that
// fits inside the plot and nothing is in its way, else the nearest place
// where no drawn line crosses it and no other text lies under it. Shared by
// the line plot's marker and the roots in the complex plane.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figures/draw.h"
#include "figures/textbox.h"

namespace qv::figures {

// A place for a label: its anchor and where it stands.
struct LabelPlace {
  Anchor anchor = Anchor::Start;
  double x = 0;
  double baseline = 0;
  bool clear = false;  // inside the plot, clear of its frame, with no line or text in the way
};

// The place of the label of the point (cx, cy), in pixels. The places
// tried, in order: beside the point above it (below it near the top of the
// plot), right of it, left of it, or centred over the plot; then the same
// under it (over it); then rows further up and down across the whole plot.
// Of the places inside the plot and clear of its frame, the first with
// nothing in the way among the six beside the point, else the nearest with
// nothing in the way, else the one with the least in the way (lines crossed
// and texts covered).
LabelPlace place_point_label(double cx, double cy, std::string_view label, const TextStyle& style,
                             const std::vector<PixelSegment>& lines, const std::vector<TextBox>& texts);

// The SVG text-anchor of an anchor: "start", "middle" or "end".
const char* anchor_name(Anchor anchor);

}  // namespace qv::figures
