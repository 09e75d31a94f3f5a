// Axes, ticks and scales: the one plot area every plot shares, the mapping
// of data values onto it, the choice of tick values and the writer of grid
// lines, tick labels, frame, axis titles and headline.
//
// Sections:
//   1. The plot area and AxisScale
//   2. Ticks
//   3. Writers
//   4. Number texts of coordinates
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::figures {

// ---------------------------------------------------------------------------
// 1. The plot area and AxisScale

// The frame of every figure, and the room no text comes closer than to its
// edges.
inline constexpr double kFrameWidth = 520;
inline constexpr double kFrameHeight = 340;
inline constexpr double kFrameMargin = 2;

inline constexpr double kPlotLeft = 96;
inline constexpr double kPlotRight = 504;
inline constexpr double kPlotTop = 44;
inline constexpr double kPlotBottom = 278;
inline constexpr double kPlotWidth = kPlotRight - kPlotLeft;   // 408
inline constexpr double kPlotHeight = kPlotBottom - kPlotTop;  // 234

// The mapping of one axis: lo maps to the pixel start, hi to end (a
// vertical axis starts at the bottom). Callers give finite lo < hi, both
// positive on a logarithmic axis.
struct AxisScale {
  double lo = 0;
  double hi = 1;
  double start = kPlotLeft;
  double end = kPlotRight;
  bool log = false;

  // The pixel of v, not clamped; NaN for v <= 0 on a logarithmic axis.
  double map(double v) const;
};

AxisScale horizontal_scale(double lo, double hi, bool log = false);
AxisScale vertical_scale(double lo, double hi, bool log = false);

// Pushes ends that meet, cross or lie infinitely apart away from each other:
// by 1 when lo is 0, else by a tenth of |lo|.
void widen_range(double& lo, double& hi);
// widen_range, then a margin of 6 % of the span on both ends.
std::pair<double, double> padded_range(double lo, double hi);

// Scales over the same data unit on both axes: the box is centred on the
// extremes of xs and ys (NaN ignored), its half-height is 0.58 times the
// larger span (at least 1e-300) and its half-width that times 408 / 234;
// ends that do not part are widened.
std::pair<AxisScale, AxisScale> equal_axes(const std::vector<double>& xs, const std::vector<double>& ys);

// ---------------------------------------------------------------------------
// 2. Ticks

// Tick values in increasing order: steps of 1, 2 or 5 times a power of ten,
// about five per axis and at most 12 (a residue near 0 written as 0); on a
// logarithmic axis powers of ten, at most about six, or the geometric middle
// when no power of ten lies inside.
std::vector<double> axis_ticks(const AxisScale& scale);
// The same with about `steps_wanted` steps on a linear axis and at most
// about `decades_wanted` labelled decades on a logarithmic one.
std::vector<double> ticks_of(const AxisScale& scale, int steps_wanted, int decades_wanted);

// The labels of ticks in order: as many significant digits as it takes for
// every two neighbours to differ (at least 4), or a few more when they
// write shorter (392200 rather than 3.922e+05).
std::vector<std::string> tick_labels(const std::vector<double>& ticks);

// ---------------------------------------------------------------------------
// 3. Writers

// Appends the grid lines with their tick labels for each scale given, the
// frame of the plot area, the x title, the y title and the headline. Empty
// titles write nothing. Every text stays on the frame and off the others:
// the horizontal axis takes coarser ticks until its labels fit side by side,
// and its end labels move in onto the frame; the vertical axis's labels keep
// their size, written as differences from the middle tick (named in the
// title) when too wide beside the title; each title takes a second line
// when one is too short, and is cut at a whole word, keeping its unit, when
// that is not enough.
void plot_axes(std::string& out, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_title, std::string_view y_title, std::string_view headline);
// Appends the opening of a group clipped to the plot area, its clip path
// named by the placeholder that the frame replaces; the caller closes it
// with "</g>".
void open_plot_clip(std::string& out);
// Appends the headline at the top left of the plot; nothing when empty.
void plot_headline(std::string& out, std::string_view headline);
// The headline as written: whole when it fits on the frame, else its
// leading parts (the answer text joins its outputs with ";  ") that fit,
// else cut to fit.
std::string plot_headline_text(std::string_view headline);

// ---------------------------------------------------------------------------
// 4. Number texts of coordinates

// A pixel coordinate with exactly one decimal: "96.0", "283.5".
std::string px_text(double x);
// The shortest text that reads back to the same double, without ".0" for a
// whole number: "44", "104", "2.5".
std::string short_number(double x);

}  // namespace qv::figures
