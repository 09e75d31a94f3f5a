// Drawing primitives shared by the drawers: the path data of a series drawn
// as a polyline through the plot area, and the legend row above the plot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figures/axes.h"

namespace qv::figures {

// One point of a series in data units; a point that is not present (no
// answer there) lifts the pen.
struct PlotPoint {
  bool present = false;
  double x = 0;
  double y = 0;
};

struct LegendEntry {
  std::string label;
  std::string css_class;  // a series class such as "qvp-c2" or "qvp-b3"
};

// The "d" text of the polyline through the drawable points ("M96.0,200.0
// L300.0,150.0"): a missing point, a point not positive on a logarithmic
// axis or one that maps to no finite pixel lifts the pen, and so does a
// change of sign that jumps more than six tenths of the plot height. Empty
// when nothing is drawable.
std::string polyline_path(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y);

// A straight piece of a drawn line, in pixels.
struct PixelSegment {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};
// The segments that polyline_path draws: one per "L".
std::vector<PixelSegment> polyline_segments(const std::vector<PlotPoint>& points, const AxisScale& x,
                                            const AxisScale& y);

// Appends the legend: the last four labelled entries, each cut to 22
// characters (fewer when the row would not fit over the plot), placed from
// the right edge of the plot by their widths so that they read in list
// order.
void legend_row(std::string& out, const std::vector<LegendEntry>& entries);

}  // namespace qv::figures
