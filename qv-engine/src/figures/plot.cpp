/*
 * Turns a plot request into the SVG text of a plot with curves, dots, category bands, legends and
 * one marked point. plot_body drives it: it gathers the y values, has plot_x_scale and
 * plot_y_scale choose the ranges, then writes the layers from back to front. Two lists tie the
 * later steps together, the drawn line segments and the boxes of text inside the plot. The curves
 * fill the first, the band legend picks its corner by it and adds to the second, and the marker's
 * label avoids both, so these three steps must keep that order.
 */
#include "figures/plot.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "figures/frame.h"
#include "figures/text.h"
#include "figures/placement.h"
#include "figures/textbox.h"

namespace qv::figures {

namespace {

constexpr double kDiscreteLogPad = 1.3;      // factor around a discrete logarithmic range
constexpr double kRangePad = 0.06;           // share of the span added at both ends
// Compared with the ratio of the largest to the smallest value, so it stands for three decades.
constexpr double kLogYRatio = 1000;          // more decades than this: logarithmic y
constexpr double kLogYPad = 1.3;
constexpr std::size_t kMinValuesForOutliers = 10;
constexpr double kOutlierSpans = 8;          // a range wider than this many inter-decile spans is cut
constexpr std::size_t kMaxDotsForLine = 12;  // a line with more points gets no dots
constexpr std::size_t kMaxDots = 64;
constexpr std::size_t kMaxBandCategories = 4;
constexpr std::size_t kMaxBandLabel = 40;
constexpr double kBandRowStep = 16;       // between the rows of the bands' legend
constexpr double kBandLegendInset = 8;    // between the legend and the plot's edges
constexpr double kBandSwatchRoom = 16;    // a row's swatch and the room after it
constexpr double kBandFirstRowDrop = 11;  // a top row's baseline under the legend's top
constexpr std::size_t kMaxMarkerLabel = 40;

const char* const kPathClasses[] = {"qvp-c", "qvp-c2", "qvp-c3", "qvp-c4"};
const char* const kDotClasses[] = {"qvp-d", "qvp-d2", "qvp-d3", "qvp-d4"};
const char* const kSwatchClasses[] = {"qvp-b", "qvp-b2", "qvp-b3", "qvp-b4"};
const char* const kBandClasses[] = {"qvp-s", "qvp-s2", "qvp-s3", "qvp-s4"};

// The background bands of the categories; returns the categories in order
// of first appearance.
std::vector<std::string> write_bands(std::string& out, const std::vector<CategoryPoint>& bands, const AxisScale& x) {
  std::vector<std::string> categories;
  std::size_t j = 0;
  while (j < bands.size()) {
    if (!bands[j].category) {
      ++j;
      continue;
    }
    const std::string& category = *bands[j].category;
    // Neighbouring points of the same category form one run and one rectangle, from j to last.
    std::size_t last = j;
    while (last + 1 < bands.size() && bands[last + 1].category == category) ++last;
    auto found = std::find(categories.begin(), categories.end(), category);
    // Taken before push_back, which may invalidate found. For a new category it equals the old
    // size, which is the position the category is about to get.
    const std::size_t index = static_cast<std::size_t>(found - categories.begin());
    if (found == categories.end()) categories.push_back(category);
    // Bands meet halfway between neighbouring points. With a at x = 0 and 1 and b at 2 and 3, a
    // covers 0 to 1.5 and b covers 1.5 to 3. The first and last points end their bands at their
    // own x.
    const double left_edge = j == 0 ? bands[j].x : (bands[j - 1].x + bands[j].x) / 2;
    const double right_edge = last + 1 < bands.size() ? (bands[last].x + bands[last + 1].x) / 2 : bands[last].x;
    const double left = std::max(kPlotLeft, x.map(left_edge));
    const double right = std::min(kPlotRight, x.map(right_edge));
    // A run without width after clamping to the plot draws nothing, though its category stays in
    // the returned list.
    if (right > left)
      out += std::string("<rect class=\"") + kBandClasses[index % 4] + "\" x=\"" + px_text(left) +
             "\" y=\"44\" width=\"" + px_text(right - left) + "\" height=\"234\"/>";
    j = last + 1;
  }
  return categories;
}

// The legend of the bands, a row per category (at most four), in the
// first corner of the plot, from the lower left round to the lower right,
// where no line crosses it; in the lower left when none is clear.
void write_band_legend(std::string& out, const std::vector<std::string>& categories,
                       const std::vector<PixelSegment>& lines, std::vector<TextBox>& legend_boxes) {
  const std::size_t m = std::min(categories.size(), kMaxBandCategories);
  if (m == 0) return;
  const TextStyle style = text_style("qvp-lt");
  std::vector<std::string> texts;
  double widest = 0;
  for (std::size_t i = 0; i < m; ++i) {
    texts.push_back(shorten_text(categories[i], kMaxBandLabel));
    widest = std::max(widest, text_width(texts.back(), style));
  }
  // The distance from the first baseline to the last: three categories give 32.
  const double rows = kBandRowStep * static_cast<double>(m - 1);
  const double left_x = kPlotLeft + kBandLegendInset;
  // Set back by the widest text, so that the longest row still ends at the inset from the right
  // edge.
  const double right_x = kPlotRight - kBandLegendInset - kBandSwatchRoom - widest;
  const double bottom_row = kPlotBottom - kBandLegendInset;
  const double top_row = kPlotTop + kBandLegendInset + kBandFirstRowDrop;
  // Each corner holds the left x and the baseline of the first row. The lower corners start higher
  // by the height of the rows, so the last row lands on bottom_row.
  const std::pair<double, double> corners[] = {
      {left_x, bottom_row - rows}, {left_x, top_row}, {right_x, top_row}, {right_x, bottom_row - rows}};
  auto boxes_at = [&](double x, double first_row) {
    std::vector<TextBox> boxes;
    for (std::size_t i = 0; i < m; ++i) {
      TextBox box = text_box(x + kBandSwatchRoom, first_row + kBandRowStep * static_cast<double>(i), Anchor::Start,
                             texts[i], style);
      box.left = x;  // with its swatch
      boxes.push_back(box);
    }
    return boxes;
  };
  auto crossed = [&](const std::vector<TextBox>& boxes) {
    for (const TextBox& box : boxes)
      for (const PixelSegment& s : lines)
        if (segment_crosses_box(s.x1, s.y1, s.x2, s.y2, box)) return true;
    return false;
  };
  // Stands if the loop finds no clear corner.
  std::pair<double, double> at = corners[0];
  for (const auto& corner : corners)
    if (!crossed(boxes_at(corner.first, corner.second))) {
      at = corner;
      break;
    }
  const std::vector<TextBox> boxes = boxes_at(at.first, at.second);
  // Handed back so that the marker's label can keep off the legend.
  legend_boxes.insert(legend_boxes.end(), boxes.begin(), boxes.end());
  for (std::size_t i = 0; i < m; ++i) {
    const double row = at.second + kBandRowStep * static_cast<double>(i);
    // The swatch starts 9 above the baseline and is 10 high, so it reaches 1 below it. The class
    // index follows the order of first appearance, as in write_bands, which keeps the colours
    // matched.
    out += std::string("<rect class=\"") + kBandClasses[i % 4] + "\" x=\"" + px_text(at.first) + "\" y=\"" +
           px_text(row - 9) + "\" width=\"12\" height=\"10\"/><text class=\"qvp-lt\" x=\"" +
           px_text(at.first + kBandSwatchRoom) + "\" y=\"" + px_text(row) + "\">" + xml_escape(texts[i]) + "</text>";
  }
}

// The marker and its label, placed inside the plot where no line crosses
// it and no text lies under it. A label too long for its room, or one that
// finds no clear place, gives way to the value alone, which is never cut.
void write_marker(std::string& out, double cx, double cy, std::string_view marker_label,
                  std::string_view value_label, const std::vector<PixelSegment>& lines,
                  const std::vector<TextBox>& texts) {
  const TextStyle style = text_style("qvp-mt");
  // Both limits matter: the count matches the cut made by shorten_text, while the width catches a
  // short label of wide letters.
  auto fits = [&](std::string_view label) {
    return utf8::length(label) <= kMaxMarkerLabel && text_width(label, style) <= kPlotWidth - 2 * kFrameMargin;
  };
  // Without a value label there is nothing to fall back on, so the full label is shortened
  // instead.
  std::string label = value_label.empty() || fits(marker_label) ? shorten_text(marker_label, kMaxMarkerLabel)
                                                                  : std::string(value_label);
  LabelPlace place = place_point_label(cx, cy, label, style, lines, texts);
  // The value replaces the label only if it does find a clear place. Otherwise the fuller text
  // stays where the least is in its way.
  if (!place.clear && !value_label.empty() && label != value_label) {
    const LabelPlace value_place = place_point_label(cx, cy, value_label, style, lines, texts);
    if (value_place.clear) {
      label = std::string(value_label);
      place = value_place;
    }
  }
  out += "<circle class=\"qvp-m\" cx=\"" + px_text(cx) + "\" cy=\"" + px_text(cy) + "\" r=\"6\"/>";
  out += "<text class=\"qvp-mt\" x=\"" + px_text(place.x) + "\" y=\"" + px_text(place.baseline) +
         "\" text-anchor=\"" + anchor_name(place.anchor) + "\">" + xml_escape(label) + "</text>";
}

}  // namespace

AxisScale plot_x_scale(double x_lo, double x_hi, bool discrete, bool logarithmic) {
  // A logarithmic request falls through to a linear scale when the range starts at zero or below,
  // or has no width. Discrete ends are moved out by a factor, as a fixed distance has no even
  // meaning on this scale: 1 to 100 becomes about 0.77 to 130.
  if (logarithmic && x_lo > 0 && x_hi > x_lo) {
    if (discrete) {
      x_lo /= kDiscreteLogPad;
      x_hi *= kDiscreteLogPad;
    }
    return horizontal_scale(x_lo, x_hi, true);
  }
  // Noted before widen_range changes the ends in place.
  const bool ends_met = x_lo == x_hi;
  widen_range(x_lo, x_hi);
  // Keeps discrete points, or a single x, off the frame: a span of 10 gains 0.6 at both ends. A
  // continuous curve runs from edge to edge.
  if (discrete || ends_met) {
    const double pad = (x_hi - x_lo) * kRangePad;
    x_lo -= pad;
    x_hi += pad;
  }
  return horizontal_scale(x_lo, x_hi);
}

std::optional<AxisScale> plot_y_scale(const std::vector<double>& values, std::optional<double> marker_y) {
  if (values.empty()) return std::nullopt;
  double ymin = INFINITY;
  double ymax = -INFINITY;
  for (double v : values) {
    if (std::isnan(v)) continue;
    ymin = std::min(ymin, v);
    ymax = std::max(ymax, v);
  }
  if (ymin > ymax) ymin = ymax = 0;  // no value is a number: a plain range around 0
  // Values from 1 to 2000 go logarithmic, on a range of about 0.77 to 2600, while 1 to 1000 stays
  // linear. Returning here skips the outlier cut, since this scale can show such a spread.
  if (ymin > 0 && ymax / ymin > kLogYRatio) {
    const double hi = kLogYPad * (ymax > ymin ? ymax : 10 * ymin);
    return vertical_scale(ymin / kLogYPad, hi, true);
  }
  if (values.size() >= kMinValuesForOutliers) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // The lower and upper deciles by position. For the values 1 to 19 and 500 they are 3 and 19,
    // so s is 16. The span of 499 exceeds 8 times 16, and the range is cut to 1 to 35.
    const double q1 = sorted[sorted.size() / 10];
    const double q9 = sorted[9 * sorted.size() / 10];
    if (q1 < q9 && ymax - ymin > kOutlierSpans * (q9 - q1)) {
      const double s = q9 - q1;
      ymin = std::max(ymin, q1 - s);
      ymax = std::min(ymax, q9 + s);
      // The cut may have left the marked value outside, so the range is stretched back to include
      // it.
      if (marker_y && !std::isnan(*marker_y)) {
        ymin = std::min(ymin, *marker_y);
        ymax = std::max(ymax, *marker_y);
      }
    }
  }
  // A range without height is opened up around its value: 5 alone becomes 4.5 to 5.5, and 0 alone
  // becomes -1 to 1. The padding below is then added to that.
  if (ymax <= ymin || !std::isfinite(ymax - ymin)) {
    const double p = ymin == 0 ? 1 : std::fabs(ymin) * 0.1;
    ymin -= p;
    ymax += p;
  }
  const double pad = kRangePad * (ymax - ymin);
  return vertical_scale(ymin - pad, ymax + pad);
}

std::string plot_body(const PlotRequest& request) {
  std::vector<double> y_values;
  for (const PlotSeries& series : request.series)
    for (const PlotPoint& point : series.points)
      if (point.present) y_values.push_back(point.y);
  // The marker counts as a value, so a request with a marker but no present point still gets a y
  // scale.
  if (request.marker) y_values.push_back(request.marker->second);

  const AxisScale x = plot_x_scale(request.x_lo, request.x_hi, request.discrete, request.logarithmic);
  const std::optional<AxisScale> y =
      plot_y_scale(y_values, request.marker ? std::optional<double>(request.marker->second) : std::nullopt);

  std::string out;
  std::vector<TextBox> texts_inside;  // what the marker's label must leave clear
  std::vector<std::string> categories;
  // Written before the axes and curves so that the bands lie behind them.
  if (!request.bands.empty()) categories = write_bands(out, request.bands, x);
  plot_axes(out, x, y, request.x_label, request.y_label, request.headline);
  // Nothing to plot: the axes and the bands with their legend still appear, and the clip group is
  // not opened.
  if (!y) {
    write_band_legend(out, categories, {}, texts_inside);
    return out;
  }

  open_plot_clip(out);
  std::vector<PixelSegment> lines;
  for (std::size_t i = 0; i < request.series.size(); ++i) {
    const PlotSeries& series = request.series[i];
    const std::string d = polyline_path(series.points, x, *y);
    if (!d.empty()) out += std::string("<path class=\"") + kPathClasses[i % 4] + "\" d=\"" + d + "\"/>";
    // The segments come from the same points and scales as the path, so the label placement below
    // sees the curve as drawn.
    const std::vector<PixelSegment> drawn = polyline_segments(series.points, x, *y);
    lines.insert(lines.end(), drawn.begin(), drawn.end());
    const std::size_t present =
        std::count_if(series.points.begin(), series.points.end(), [](const PlotPoint& p) { return p.present; });
    // Leaves out the dots but keeps the path already written. Exactly 12 points still get dots,
    // and discrete series get them at any length.
    if (!request.discrete && present > kMaxDotsForLine) continue;
    std::size_t counted = 0;
    for (const PlotPoint& point : series.points) {
      if (!point.present) continue;
      // Stops at the 65th present point. Points skipped by the next test have been counted too.
      if (counted++ == kMaxDots) break;
      if (y->log && point.y <= 0) continue;
      out += std::string("<circle class=\"") + kDotClasses[i % 4] + "\" cx=\"" + px_text(x.map(point.x)) +
             "\" cy=\"" + px_text(y->map(point.y)) + "\" r=\"3\"/>";
    }
  }
  // Ends the clip group before the legends and the marker, which must not be cut at the plot's
  // edge.
  out += "</g>";
  write_band_legend(out, categories, lines, texts_inside);
  if (request.series.size() >= 2) {
    std::vector<LegendEntry> legend;
    for (std::size_t i = 0; i < request.series.size(); ++i)
      legend.push_back(LegendEntry{request.series[i].label, kSwatchClasses[i % 4]});
    legend_row(out, legend);
  }
  // Comes last, once lines and texts_inside are complete, and so paints over everything else. A
  // value of zero or less has no place on a logarithmic axis.
  if (request.marker && !(y->log && request.marker->second <= 0))
    write_marker(out, x.map(request.marker->first), y->map(request.marker->second), request.marker_label,
                 request.marker_value_label, lines, texts_inside);
  return out;
}

}  // namespace qv::figures
