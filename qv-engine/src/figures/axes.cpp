#include "figures/axes.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "figures/frame.h"
#include "figures/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr int kMaxLinearTicks = 12;
constexpr int kTicksWanted = 5;             // a linear axis aims at about this many steps
constexpr double kTickSlack = 1e-9;         // a tick this close to the end (in steps) is kept
constexpr int kMaxLogTickSteps = 6;         // a logarithmic axis labels at most about six decades
constexpr std::size_t kMaxXTitle = 62;
constexpr std::size_t kMaxYTitle = 34;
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

std::vector<double> axis_ticks(const AxisScale& scale) {
  const double lo = scale.lo;
  const double hi = scale.hi;
  std::vector<double> ticks;
  if (scale.log) {
    const int a = clamp_to_int(std::ceil(std::log10(lo)));
    const int b = clamp_to_int(std::floor(std::log10(hi)));
    long long count = static_cast<long long>(b) - a + 1;
    if (count < 2) count = 1;
    const long long s = std::max<long long>((count + kMaxLogTickSteps - 1) / kMaxLogTickSteps, 1);
    if (b < a) return {lo * std::sqrt(hi / lo)};
    for (long long e = a; e <= b; e += s) ticks.push_back(std::pow(10.0, static_cast<double>(e)));
    return ticks;
  }
  const double span = hi - lo;
  if (!(span > 0.0 && std::isfinite(span))) return {lo};
  const double raw = span / kTicksWanted;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / magnitude;
  const double factor = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
  const double step = magnitude * factor;
  for (double tick = std::ceil(lo / step) * step;
       tick <= hi + step * kTickSlack && ticks.size() < static_cast<std::size_t>(kMaxLinearTicks); tick += step)
    ticks.push_back(std::fabs(tick) < step * kTickSlack ? 0.0 : tick);
  return ticks;
}

std::string px_text(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", x);
  return buffer;
}

std::string short_number(double x) { return complex_part_text(x); }

void open_plot_clip(std::string& out) {
  const std::string id(kClipPlaceholder);
  out += "<clipPath id=\"" + id + "\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g clip-path=\"url(#" +
         id + ")\">";
}

void plot_headline(std::string& out, std::string_view headline) {
  if (headline.empty()) return;
  out += "<text class=\"qvp-mt\" x=\"96\" y=\"20\">";
  out += xml_escape(headline);
  out += "</text>";
}

void plot_axes(std::string& out, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_title, std::string_view y_title, std::string_view headline) {
  if (x)
    for (double v : axis_ticks(*x)) {
      const std::string px = px_text(x->map(v));
      out += "<line class=\"qvp-g\" x1=\"" + px + "\" y1=\"44\" x2=\"" + px + "\" y2=\"278\"/>";
      out += "<text class=\"qvp-t\" x=\"" + px + "\" y=\"298\" text-anchor=\"middle\">" +
             xml_escape(format_sig(v, kValueDigits)) + "</text>";
    }
  if (y)
    for (double v : axis_ticks(*y)) {
      const double py = y->map(v);
      const std::string pys = px_text(py);
      out += "<line class=\"qvp-g\" x1=\"96\" y1=\"" + pys + "\" x2=\"504\" y2=\"" + pys + "\"/>";
      out += "<text class=\"qvp-t\" x=\"90\" y=\"" + px_text(py + 5) + "\" text-anchor=\"end\">" +
             xml_escape(format_sig(v, kValueDigits)) + "</text>";
    }
  out += "<rect class=\"qvp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
  if (!x_title.empty())
    out += "<text class=\"qvp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">" +
           xml_escape(shorten_text(x_title, kMaxXTitle)) + "</text>";
  if (!y_title.empty())
    out += "<text class=\"qvp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">" +
           xml_escape(shorten_text(y_title, kMaxYTitle)) + "</text>";
  plot_headline(out, headline);
}

}  // namespace qv::figures
