#include "figures/draw.h"

#include <cmath>

#include "base/utf8.h"
#include "figures/frame.h"
#include "figures/text.h"

namespace qv::figures {

namespace {

constexpr double kSignJump = 0.6 * kPlotHeight;  // a sign change across more than this is no line
constexpr std::size_t kMaxLegendEntries = 4;
constexpr std::size_t kMaxLegendLabel = 22;
constexpr double kLegendCharWidth = 7;    // an estimate of one character at 13 px
constexpr double kLegendSwatchRoom = 22;  // swatch, gap and space to the next entry

}  // namespace

std::string polyline_path(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y) {
  std::string d;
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
    d += pen_down && !jump ? "L" : "M";
    d += px_text(px) + "," + px_text(py) + " ";
    pen_down = true;
    drawn = true;
    previous_y = point.y;
    previous_py = py;
  }
  if (!d.empty()) d.pop_back();
  return d;
}

void legend_row(std::string& out, const std::vector<LegendEntry>& entries) {
  double x = kPlotRight;
  std::size_t drawn = 0;
  for (auto it = entries.rbegin(); it != entries.rend() && drawn < kMaxLegendEntries; ++it) {
    if (it->label.empty()) continue;
    const std::string label = shorten_text(it->label, kMaxLegendLabel);
    x -= kLegendCharWidth * static_cast<double>(utf8::length(label)) + kLegendSwatchRoom;
    out += "<rect class=\"" + it->css_class + "\" x=\"" + px_text(x) + "\" y=\"28\" width=\"12\" height=\"10\"/>";
    out += "<text class=\"qvp-lt\" x=\"" + px_text(x + 16) + "\" y=\"37\">" + xml_escape(label) + "</text>";
    ++drawn;
  }
}

}  // namespace qv::figures
