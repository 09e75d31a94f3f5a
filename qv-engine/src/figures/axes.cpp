// Axes, ticks and scales: the mapping of data onto the plot area, the tick
// values and their labels, and the writers of the axes, their titles and
// the headline.
//
// Sections:
//   1. The plot area and AxisScale
//   2. Ticks
//   3. Writers
//   4. Number texts of coordinates
#include "figures/axes.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "base/utf8.h"
#include "figures/frame.h"
#include "figures/text.h"
#include "figures/textbox.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr int kMaxLinearTicks = 12;
constexpr int kTicksWanted = 5;             // a linear axis aims at about this many steps
constexpr double kTickSlack = 1e-9;         // a tick this close to the end (in steps) is kept
constexpr int kMaxLogTickSteps = 6;         // a logarithmic axis labels at most about six decades
constexpr std::size_t kMaxTitle = 124;          // an axis title keeps at most two lines' worth
constexpr double kXTitleRow = 326;               // a one-line x title's baseline
constexpr double kXTitleRows[] = {316, 333};     // and a two-line one's, under the tick labels
constexpr double kYTitleColumns[] = {14, 31};    // a two-line y title's columns, the first line left
constexpr double kYTitleLeftmost = 13.4;         // a y title's column no further left than this: 2 from the edge
constexpr double kTitleDescent = 3.6;            // a title's descenders reach this far right of its column
// Where the texts around the plot area stand.
constexpr double kXTitleCentre = 300;
constexpr double kYTitleCentre = 161;
constexpr double kYTitleX = 16;
constexpr double kHeadlineX = 96;
constexpr double kXTickRow = 298;
constexpr double kYTickEnd = 90;
constexpr double kTickLabelGap = 8;          // room between two tick labels of the horizontal axis
constexpr double kYTitleGap = 4;             // room between the vertical axis's labels and its title
constexpr unsigned kMinTickDigits = 4;       // tick labels keep at least the digits of every other value
constexpr unsigned kMaxTickDigits = 17;      // enough to tell any two doubles apart
constexpr unsigned kExtraTickDigits = 3;     // a few more digits are tried when they write shorter
// Coarser and coarser ticks of a horizontal axis whose labels do not fit
// side by side: about this many steps on a linear axis, and at most this
// many labelled decades on a logarithmic one.
constexpr int kCoarserSteps[] = {kTicksWanted, 4, 3, 2, 1};
constexpr int kCoarserDecades[] = {kMaxLogTickSteps, 4, 3, 2, 1};
constexpr double kRangeMargin = 0.06;       // share of the span added at both ends of a padded range
constexpr double kEqualBoxShare = 0.58;     // half the box height over the larger data span
constexpr double kMinEqualSpan = 1e-300;    // a single point still gets a box

int clamp_to_int(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(x);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. The plot area and AxisScale

double AxisScale::map(double v) const {
  double t = 0;
  if (log)
    t = (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  else
    t = (v - lo) / (hi - lo);
  return start + t * (end - start);
}

AxisScale horizontal_scale(double lo, double hi, bool log) { return AxisScale{lo, hi, kPlotLeft, kPlotRight, log}; }
AxisScale vertical_scale(double lo, double hi, bool log) { return AxisScale{lo, hi, kPlotBottom, kPlotTop, log}; }

void widen_range(double& lo, double& hi) {
  if (lo >= hi || !std::isfinite(hi - lo)) {
    const double p = lo == 0 ? 1 : std::fabs(lo) * 0.1;
    lo -= p;
    hi += p;
  }
}

std::pair<double, double> padded_range(double lo, double hi) {
  widen_range(lo, hi);
  const double margin = kRangeMargin * (hi - lo);
  return {lo - margin, hi + margin};
}

std::pair<AxisScale, AxisScale> equal_axes(const std::vector<double>& xs, const std::vector<double>& ys) {
  double xmin = INFINITY, xmax = -INFINITY, ymin = INFINITY, ymax = -INFINITY;
  for (double x : xs)
    if (!std::isnan(x)) {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
    }
  for (double y : ys)
    if (!std::isnan(y)) {
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
  double span = kMinEqualSpan;
  for (double d : {xmax - xmin, ymax - ymin})
    if (!std::isnan(d)) span = std::max(span, d);
  const double cx = (xmax + xmin) * 0.5;
  const double cy = (ymax + ymin) * 0.5;
  const double h = span * kEqualBoxShare;
  const double hx = kPlotWidth * h / kPlotHeight;
  double x0 = cx - hx, x1 = cx + hx, y0 = cy - h, y1 = cy + h;
  widen_range(x0, x1);
  widen_range(y0, y1);
  return {horizontal_scale(x0, x1), vertical_scale(y0, y1)};
}

// ---------------------------------------------------------------------------
// 2. Ticks

std::vector<double> ticks_of(const AxisScale& scale, int steps_wanted, int decades_wanted) {
  const double lo = scale.lo;
  const double hi = scale.hi;
  std::vector<double> ticks;
  if (scale.log) {
    const int a = clamp_to_int(std::ceil(std::log10(lo)));
    const int b = clamp_to_int(std::floor(std::log10(hi)));
    long long count = static_cast<long long>(b) - a + 1;
    if (count < 2) count = 1;
    const long long s = std::max<long long>((count + decades_wanted - 1) / decades_wanted, 1);
    if (b < a) return {lo * std::sqrt(hi / lo)};
    for (long long e = a; e <= b; e += s) ticks.push_back(std::pow(10.0, static_cast<double>(e)));
    return ticks;
  }
  const double span = hi - lo;
  if (!(span > 0.0 && std::isfinite(span))) return {lo};
  const double raw = span / steps_wanted;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / magnitude;
  const double factor = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
  const double step = magnitude * factor;
  for (double tick = std::ceil(lo / step) * step;
       tick <= hi + step * kTickSlack && ticks.size() < static_cast<std::size_t>(kMaxLinearTicks); tick += step)
    ticks.push_back(std::fabs(tick) < step * kTickSlack ? 0.0 : tick);
  return ticks;
}

std::vector<double> axis_ticks(const AxisScale& scale) { return ticks_of(scale, kTicksWanted, kMaxLogTickSteps); }

std::vector<std::string> tick_labels(const std::vector<double>& ticks) {
  auto written = [&](unsigned digits) {
    std::vector<std::string> labels;
    for (double v : ticks) labels.push_back(format_sig(v, digits));
    return labels;
  };
  auto neighbours_differ = [](const std::vector<std::string>& labels) {
    for (std::size_t i = 1; i < labels.size(); ++i)
      if (labels[i] == labels[i - 1]) return false;
    return true;
  };
  auto longest = [](const std::vector<std::string>& labels) {
    std::size_t n = 0;
    for (const std::string& label : labels) n = std::max(n, label.size());
    return n;
  };
  unsigned digits = kMinTickDigits;
  std::vector<std::string> labels = written(digits);
  while (digits < kMaxTickDigits && !neighbours_differ(labels)) labels = written(++digits);
  // More digits may write shorter: 392200 rather than 3.922e+05.
  const unsigned last = std::min(digits + kExtraTickDigits, kMaxTickDigits);
  for (unsigned more = digits + 1; more <= last; ++more) {
    std::vector<std::string> candidate = written(more);
    if (longest(candidate) < longest(labels)) labels = std::move(candidate);
  }
  return labels;
}

// ---------------------------------------------------------------------------
// 3. Writers

void open_plot_clip(std::string& out) {
  const std::string id(kClipPlaceholder);
  out += "<clipPath id=\"" + id + "\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g clip-path=\"url(#" +
         id + ")\">";
}

std::string plot_headline_text(std::string_view headline) {
  const TextStyle style = text_style("qvp-mt");
  const double room = kFrameWidth - kFrameMargin - kHeadlineX;
  if (text_width(headline, style) <= room) return std::string(headline);
  // The answer text joins its outputs with ";  ": the leading ones that fit.
  for (std::size_t cut = headline.rfind(";  "); cut != std::string_view::npos && cut > 0;
       cut = headline.rfind(";  ", cut - 1))
    if (text_width(headline.substr(0, cut), style) <= room) return std::string(headline.substr(0, cut));
  return fit_text(headline, style, room, utf8::length(headline));
}

void plot_headline(std::string& out, std::string_view headline) {
  if (headline.empty()) return;
  out += "<text class=\"qvp-mt\" x=\"96\" y=\"20\">";
  out += xml_escape(plot_headline_text(headline));
  out += "</text>";
}

namespace {

// Where the labels of a horizontal axis's ticks stand: at their ticks, those
// at the ends moved in so that they stay on the frame.
std::vector<double> x_label_positions(const AxisScale& x, const std::vector<double>& ticks,
                                      const std::vector<std::string>& labels, const TextStyle& style) {
  std::vector<double> at;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double half = text_width(labels[i], style) / 2;
    at.push_back(std::clamp(x.map(ticks[i]), kFrameMargin + half, kFrameWidth - kFrameMargin - half));
  }
  return at;
}

bool x_labels_fit(const std::vector<double>& at, const std::vector<std::string>& labels, const TextStyle& style) {
  for (std::size_t i = 1; i < at.size(); ++i) {
    const double right_of_left = at[i - 1] + text_width(labels[i - 1], style) / 2;
    const double left_of_right = at[i] - text_width(labels[i], style) / 2;
    if (left_of_right - right_of_left < kTickLabelGap) return false;
  }
  return true;
}

void write_x_ticks(std::string& out, const AxisScale& x) {
  const TextStyle style = text_style("qvp-t");
  std::vector<double> ticks;
  std::vector<std::string> labels;
  std::vector<double> at;
  for (std::size_t level = 0; level < std::size(kCoarserSteps); ++level) {
    ticks = ticks_of(x, kCoarserSteps[level], kCoarserDecades[level]);
    labels = tick_labels(ticks);
    at = x_label_positions(x, ticks, labels, style);
    if (x_labels_fit(at, labels, style)) break;
  }
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const std::string px = px_text(x.map(ticks[i]));
    out += "<line class=\"qvp-g\" x1=\"" + px + "\" y1=\"44\" x2=\"" + px + "\" y2=\"278\"/>";
    out += "<text class=\"qvp-t\" x=\"" + px_text(at[i]) + "\" y=\"298\" text-anchor=\"middle\">" +
           xml_escape(labels[i]) + "</text>";
  }
}

// The vertical axis's labels end at x 90, clear of its title, and are
// never written smaller. Labels too wide for the room beside a title of one
// line are written as their difference from the middle tick, which the
// title then names (" - 33000", or " + 33000" below zero). Returns the width
// of the widest label and what the title adds, empty when nothing.
struct YTicks {
  double widest = 0;
  std::string offset;
};

YTicks write_y_ticks(std::string& out, const AxisScale& y) {
  const TextStyle style = text_style("qvp-t");
  const std::vector<double> ticks = axis_ticks(y);
  std::vector<std::string> labels = tick_labels(ticks);
  auto widest_of = [&](const std::vector<std::string>& texts) {
    double widest = 0;
    for (const std::string& label : texts) widest = std::max(widest, text_width(label, style));
    return widest;
  };
  YTicks result{widest_of(labels), {}};
  const double room = kYTickEnd - kYTitleGap - (kYTitleLeftmost + kTitleDescent);
  if (result.widest > room && ticks.size() >= 2) {
    const std::size_t middle = ticks.size() / 2;
    std::vector<double> differences;
    for (double tick : ticks) differences.push_back(tick - ticks[middle]);
    std::vector<std::string> relative = tick_labels(differences);
    relative[middle] = "0";
    if (widest_of(relative) < result.widest) {
      const std::string& reference = labels[middle];
      result = {widest_of(relative), reference.starts_with('-') ? " + " + reference.substr(1) : " - " + reference};
      labels = std::move(relative);
    }
  }
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double py = y.map(ticks[i]);
    const std::string pys = px_text(py);
    out += "<line class=\"qvp-g\" x1=\"96\" y1=\"" + pys + "\" x2=\"504\" y2=\"" + pys + "\"/>";
    out += "<text class=\"qvp-t\" x=\"90\" y=\"" + px_text(py + 5) + "\" text-anchor=\"end\">" + xml_escape(labels[i]) +
           "</text>";
  }
  return result;
}

// The x title under the tick labels: one line, or two when it is wider
// than the frame, cut at a whole word when two are not enough.
void write_x_title(std::string& out, std::string_view title) {
  const TextStyle style = text_style("qvp-l");
  const double room = 2 * (kFrameWidth - kFrameMargin - kXTitleCentre);
  const std::vector<std::string> lines = wrap_text(shorten_text(title, kMaxTitle), style, room, 2);
  for (std::size_t i = 0; i < lines.size(); ++i)
    out += "<text class=\"qvp-l\" x=\"300.0\" y=\"" + short_number(lines.size() == 1 ? kXTitleRow : kXTitleRows[i]) +
           "\" text-anchor=\"middle\">" + xml_escape(lines[i]) + "</text>";
}

// The y title, turned to read upwards beside the tick labels: one line,
// or two side by side when it is longer than the axis and the labels leave
// room for both, cut at a whole word when that is not enough. A single
// line moves left of its place when the labels need the room.
void write_y_title(std::string& out, std::string_view title, std::string_view offset, double widest_tick) {
  const TextStyle style = text_style("qvp-l");
  const double room = 2 * (std::min(kYTitleCentre, kFrameHeight - kYTitleCentre) - kFrameMargin);
  const double tick_left = kYTickEnd - widest_tick - kYTitleGap;
  const bool two_columns = kYTitleColumns[1] + kTitleDescent <= tick_left;
  const std::string text = shorten_text(title, kMaxTitle);
  const std::string full = text + std::string(offset);
  std::vector<std::string> lines;
  if (text_width(full, style) <= room) {
    lines = {full};
  } else if (two_columns && join(lines = wrap_text(full, style, room, 2), " ") == full) {
    // Two lines hold it whole.
  } else {
    // Cut where the quantity is named: its unit and the offset the tick
    // labels leave out stay whole.
    const std::size_t open = text.rfind(" (");
    const bool unit_last = open != std::string::npos && text.ends_with(')');
    const std::string head = unit_last ? text.substr(0, open) : text;
    const std::string end = (unit_last ? text.substr(open) : std::string()) + std::string(offset);
    const double end_width = text_width(end, style);
    lines = two_columns ? wrap_text(head, style, room, 2) : std::vector<std::string>{head};
    std::string& last = lines.back();
    if (text_width(last, style) + end_width > room) last = fit_text(last, style, room - end_width, utf8::length(last));
    last += end;
  }
  const std::vector<double> columns =
      lines.size() == 2 ? std::vector<double>(std::begin(kYTitleColumns), std::end(kYTitleColumns))
                        : std::vector<double>{std::max(std::min(kYTitleX, tick_left - kTitleDescent), kYTitleLeftmost)};
  for (std::size_t i = 0; i < lines.size(); ++i)
    out += "<text class=\"qvp-l\" transform=\"translate(" + short_number(columns[i]) +
           ",161.0) rotate(-90)\" text-anchor=\"middle\">" + xml_escape(lines[i]) + "</text>";
}

}  // namespace

void plot_axes(std::string& out, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_title, std::string_view y_title, std::string_view headline) {
  if (x) write_x_ticks(out, *x);
  const YTicks y_ticks = y ? write_y_ticks(out, *y) : YTicks{};
  out += "<rect class=\"qvp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
  if (!x_title.empty()) write_x_title(out, x_title);
  if (!y_title.empty())
    write_y_title(out, y_title, y_ticks.offset, y_ticks.widest);
  plot_headline(out, headline);
}

// ---------------------------------------------------------------------------
// 4. Number texts of coordinates

std::string px_text(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", x);
  return buffer;
}

std::string short_number(double x) { return complex_part_text(x); }

}  // namespace qv::figures
