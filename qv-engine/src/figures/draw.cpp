#include "figures/draw.h"

#include <cmath>

#include "base/utf8.h"
#include "figures/frame.h"
#include "figures/text.h"
#include "figures/textbox.h"

namespace qv::figures {

namespace {

constexpr double kSignJump = 0.6 * kPlotHeight;  // a sign change across more than this is no line
constexpr std::size_t kMaxLegendEntries = 4;
constexpr std::size_t kMaxLegendLabel = 22;
constexpr std::size_t kMinLegendLabel = 6;  // labels are not cut shorter to fit the row
constexpr double kLegendSwatchRoom = 22;    // swatch, gap and space to the next entry

}  // namespace

namespace {

// The drawn points of a polyline in order, each starting a new subpath
// ("M") or continuing the last ("L").
struct PathStep {
  bool move = true;
  double px = 0;
  double py = 0;
};

std::vector<PathStep> polyline_steps(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y) {
  std::vector<PathStep> steps;
  bool pen_down = false;
  bool drawn = false;
  double previous_y = 0;
  double previous_py = 0;
  for (const PlotPoint& point : points) {
    bool drawable = point.present && (!x.log || point.x > 0) && (!y.log || point.y > 0);
    const double px = drawable ? x.map(point.x) : 0;
    const double py = drawable ? y.map(point.y) : 0;
    drawable = drawable && std::isfinite(px) && std::isfinite(py);
    if (!drawable) {
      pen_down = false;
      continue;
    }
    const bool jump = drawn && previous_y * point.y < 0 && std::fabs(py - previous_py) > kSignJump;
    steps.push_back(PathStep{!pen_down || jump, px, py});
    pen_down = true;
    drawn = true;
    previous_y = point.y;
    previous_py = py;
  }
  return steps;
}

}  // namespace

std::string polyline_path(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y) {
  std::string d;
  for (const PathStep& step : polyline_steps(points, x, y)) {
    d += step.move ? "M" : "L";
    d += px_text(step.px) + "," + px_text(step.py) + " ";
  }
  if (!d.empty()) d.pop_back();
  return d;
}

std::vector<PixelSegment> polyline_segments(const std::vector<PlotPoint>& points, const AxisScale& x,
                                            const AxisScale& y) {
  std::vector<PixelSegment> segments;
  const std::vector<PathStep> steps = polyline_steps(points, x, y);
  for (std::size_t i = 1; i < steps.size(); ++i)
    if (!steps[i].move) segments.push_back(PixelSegment{steps[i - 1].px, steps[i - 1].py, steps[i].px, steps[i].py});
  return segments;
}

void legend_row(std::string& out, const std::vector<LegendEntry>& entries) {
  std::vector<const LegendEntry*> drawn;
  for (auto it = entries.rbegin(); it != entries.rend() && drawn.size() < kMaxLegendEntries; ++it)
    if (!it->label.empty()) drawn.push_back(&*it);
  const TextStyle style = text_style("qvp-lt");
  // The row's labels are cut further while it would reach past the plot's
  // left edge.
  std::vector<std::string> labels;
  for (std::size_t most = kMaxLegendLabel;; most = most * 3 / 4) {
    labels.clear();
    double width = 0;
    for (const LegendEntry* entry : drawn) {
      labels.push_back(shorten_text(entry->label, most));
      width += text_width(labels.back(), style) + kLegendSwatchRoom;
    }
    if (width <= kPlotWidth || most <= kMinLegendLabel) break;
  }
  double x = kPlotRight;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    x -= text_width(labels[i], style) + kLegendSwatchRoom;
    out += "<rect class=\"" + drawn[i]->css_class + "\" x=\"" + px_text(x) + "\" y=\"28\" width=\"12\" height=\"10\"/>";
    out += "<text class=\"qvp-lt\" x=\"" + px_text(x + 16) + "\" y=\"37\">" + xml_escape(labels[i]) + "</text>";
  }
}

}  // namespace qv::figures
