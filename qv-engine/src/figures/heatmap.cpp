/*
 * Colours a plane of two inputs by the short text that the answer gives at each point. The grid
 * side is derived from the solves still allowed, both inputs are swept around the user's values,
 * and each combination is solved in turn; the distinct texts become colour categories in the order
 * they are met. Drawing starts only after the solves, because too many or too few categories mean
 * no figure. Cells are written first, then the axes, then the ring, as SVG paints later elements
 * over earlier ones.
 */
#include "figures/heatmap.h"

#include <algorithm>
#include <cmath>

#include "figures/axes.h"
#include "figures/draw.h"
#include "figures/read.h"
#include "figures/text.h"

namespace qv::figures {

namespace {

constexpr std::uint64_t kFewCells = 25;
constexpr std::uint64_t kMaxCells = 121;
constexpr std::size_t kMinSide = 5;
constexpr std::size_t kMaxCategories = 4;
constexpr std::size_t kMinCells = 8;
constexpr std::size_t kMaxTitleName = 50;

// Indexed by Cell::category, so this list must be at least kMaxCategories long.
const char* const kCategoryClasses[] = {"qvp-b", "qvp-b2", "qvp-b3", "qvp-b4"};

struct Cell {
  std::size_t column = 0;
  std::size_t row = 0;
  std::size_t category = 0;
};

// Takes the first and last values as the ends of the range, so the values must be in order.
AxisScale scale_over(const std::vector<double>& values, bool horizontal) {
  const auto [lo, hi] = padded_range(values.front(), values.back());
  return horizontal ? horizontal_scale(lo, hi) : vertical_scale(lo, hi);
}

// The value bounds of cell i: halfway to its neighbours.
std::pair<double, double> cell_bounds(const std::vector<double>& v, std::size_t i) {
  const std::size_t n = v.size();
  // A single value has no neighbour to measure against, so its cell has no extent and is skipped
  // when drawing.
  if (n == 1) return {v[0], v[0]};
  // The outer cells reach as far outwards as inwards: for the values 1, 2, 4 the cells are 0.5 to
  // 1.5, 1.5 to 3 and 3 to 5.
  const double low = i == 0 ? v[0] - (v[1] - v[0]) / 2 : (v[i - 1] + v[i]) / 2;
  const double high = i + 1 == n ? v[i] + (v[i] - v[i - 1]) / 2 : (v[i] + v[i + 1]) / 2;
  return {low, high};
}

}  // namespace

std::size_t heat_map_side(std::uint64_t allowance) {
  // Small allowances may be used up whole, larger ones only to three fifths: 25 gives 25 cells and
  // side 5, 100 gives 60 and side 7, 300 is capped at 121 and side 11. With 24 the side would be
  // 4, so there is no figure.
  const std::uint64_t c = std::min(std::max(std::min(allowance, kFewCells), allowance * 3 / 5), kMaxCells);
  std::size_t s = static_cast<std::size_t>(std::sqrt(static_cast<double>(c)));
  while (s * s > c) --s;
  return s < kMinSide ? 0 : s;
}

std::optional<FigureBody> two_input_heat_map(FigureSampler& sampler, const FigureContext& context,
                                             const SweptInput& x, const SweptInput& y) {
  if (!x.text_output) return std::nullopt;
  const std::size_t s = heat_map_side(sample_allowance(sampler));
  if (s == 0) return std::nullopt;
  const std::vector<double> xs = thin_evenly(sweep_values(x, s - 1), s);
  const std::vector<double> ys = thin_evenly(sweep_values(y, s - 1), s);
  if (xs.empty() || ys.empty()) return std::nullopt;

  std::vector<std::string> categories;
  std::vector<Cell> cells;
  for (std::size_t r = 0; r < ys.size(); ++r)
    for (std::size_t c = 0; c < xs.size(); ++c) {
      // Both changes start from the user's own inputs, so everything but x and y stays as entered.
      const RequestInputs inputs = sweep_input_text(sweep_input_text(*context.inputs, x, xs[c]), y, ys[r]);
      const std::optional<Answer> answer = sample_solve(sampler, inputs);
      // A combination without an answer, or without a short text, adds no cell and stays blank in
      // the figure.
      if (!answer) continue;
      const std::optional<std::string> text =
          output_short_text(answer_outputs(sampler.model->data, sampler.key, *answer), x.text_output);
      if (!text) continue;
      auto found = std::find(categories.begin(), categories.end(), *text);
      if (found == categories.end()) {
        // A fifth text drops the whole figure, as there is no colour class left for it.
        if (categories.size() >= kMaxCategories) return std::nullopt;
        found = categories.insert(categories.end(), *text);
      }
      cells.push_back(Cell{c, r, static_cast<std::size_t>(found - categories.begin())});
    }
  if (categories.size() < 2 || cells.size() < kMinCells) return std::nullopt;

  const AxisScale sx = scale_over(xs, true);
  const AxisScale sy = scale_over(ys, false);
  std::string out;
  for (const Cell& cell : cells) {
    const auto [x_low, x_high] = cell_bounds(xs, cell.column);
    const auto [y_low, y_high] = cell_bounds(ys, cell.row);
    const double left = std::max(sx.map(x_low), kPlotLeft);
    const double right = std::min(sx.map(x_high), kPlotRight);
    const double top = std::max(sy.map(y_high), kPlotTop);
    const double bottom = std::min(sy.map(y_low), kPlotBottom);
    // Clipping to the plot area can leave nothing of a cell; the negated comparison also skips NaN
    // bounds.
    if (!(right - left > 0) || !(bottom - top > 0)) continue;
    out += std::string("<rect class=\"") + kCategoryClasses[cell.category] + "\" x=\"" + px_text(left) + "\" y=\"" +
           px_text(top) + "\" width=\"" + px_text(right - left) + "\" height=\"" + px_text(bottom - top) + "\"/>";
  }
  plot_axes(out, sx, sy, sweep_axis_label(x), sweep_axis_label(y), context.answer_text);
  const std::string px = px_text(sx.map(x.v));
  const std::string py = px_text(sy.map(y.v));
  out += "<circle class=\"qvp-k\" cx=\"" + px + "\" cy=\"" + py + "\" r=\"8\"/><circle class=\"qvp-m\" cx=\"" + px +
         "\" cy=\"" + py + "\" r=\"4\"/>";
  std::vector<LegendEntry> legend;
  for (std::size_t k = 0; k < categories.size(); ++k) legend.push_back(LegendEntry{categories[k], kCategoryClasses[k]});
  legend_row(out, legend);

  const std::string name = capitalize_first(output_display_name(context.outputs, *x.text_output));
  const std::string x_name = sweep_entry_name(x);
  const std::string y_name = sweep_entry_name(y);
  FigureBody body;
  body.title = shorten_text(name, kMaxTitleName) + " over " + x_name + " and " + y_name;
  body.body = std::move(out);
  body.caption_start = name + " for " + std::to_string(cells.size()) + " " + std::to_string(xs.size()) + " x " +
                       std::to_string(ys.size()) + " combinations of " + x_name + " and " + y_name +
                       " around your inputs (the other inputs as entered); the ring marks your inputs, which give " +
                       output_short_text(context.outputs, x.text_output).value_or("") +
                       ". Blank cells admit no answer.";
  return body;
}

}  // namespace qv::figures
