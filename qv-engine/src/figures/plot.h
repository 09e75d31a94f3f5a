// The plot body: one or more series of numbers against one numeric x, with
// optional background bands for a categorical value, the axes, a legend for
// several series and the marked point of the user's own inputs. Shared by
// the line plot, the plot over growing prefixes and the entries of a list
// answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/draw.h"

namespace qv::figures {

struct PlotSeries {
  std::string label;
  std::vector<PlotPoint> points;
};

// A sampled x with the category the answer had there, if any.
struct CategoryPoint {
  double x = 0;
  std::optional<std::string> category;
};

// What plot_body is asked to draw.
struct PlotRequest {
  std::vector<PlotSeries> series;
  std::vector<CategoryPoint> bands;
  double x_lo = 0;
  double x_hi = 1;
  std::string x_label;
  std::string y_label;
  std::optional<std::pair<double, double>> marker;  // the user's point
  std::string marker_label;
  // The marker's value alone ("y = 1.5"), written when the whole label is
  // too long or finds no clear place; empty when there is none.
  std::string marker_value_label;
  std::string headline;
  bool discrete = false;     // whole-number x: widened ends, dots on every series
  bool logarithmic = false;  // a logarithmic x when the range allows
};

// The x scale of a plot over x_lo..x_hi: logarithmic when asked and
// 0 < x_lo < x_hi, else linear, widened when the ends meet and by 6 % when
// discrete.
AxisScale plot_x_scale(double x_lo, double x_hi, bool discrete, bool logarithmic);
// The y scale of the values (NaN ignored): logarithmic over more than three
// decades of positive values; else linear with outliers beyond eight
// inter-decile spans left outside (the marker's y always inside), padded by
// 6 %. None without values.
std::optional<AxisScale> plot_y_scale(const std::vector<double>& values, std::optional<double> marker_y);

// The body text, with the clip placeholder for svg_frame.
std::string plot_body(const PlotRequest& request);

}  // namespace qv::figures
