// The line plot against one input: the sampling of the swept input, the
// points and series shown, and the labels, title and caption.
//
// Sections:
//   1. Sampling
//   2. The shown points and series
//   3. Labels, title and caption
//   4. The figure
#include "figures/lineplot.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "base/utf8.h"
#include "figures/plot.h"
#include "figures/read.h"
#include "figures/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

// A smaller n is raised to this before the grid is requested in sample_line.
constexpr std::size_t kMinGrid = 3;
// Bounds the distance walked to either side of the user's value. Values outside the input's limits
// are skipped without counting as solves, so this is what ends the walk when both limits are close
// by.
constexpr int kMaxIntegerSteps = 400;
constexpr std::size_t kIntegerStepFactor = 4;   // integer steps solve at most 4 x max(n, 24)
constexpr std::size_t kIntegerStepFloor = 24;
// The count includes the user's own point when it is answered, so at most 15 further answers join
// it.
constexpr std::size_t kMaxIntegerStepAnswers = 16;
constexpr std::uint64_t kMinZoomAllowance = 8;
// Counts intervals, not points: 25 intervals add at most 24 inner values.
constexpr std::uint64_t kMaxZoomGrid = 25;
constexpr double kSameValue = 1e-12;
constexpr double kFlat = 1e-12;
constexpr std::size_t kMaxBandCategories = 4;
constexpr std::size_t kMaxLongYLabel = 60;     // a longer y label (two lines of the axis) becomes symbol (unit)
constexpr std::size_t kMaxTitleSubject = 60;
constexpr std::size_t kMaxTitleInput = 50;

// ---------------------------------------------------------------------------
// 1. Sampling

bool near_user_value(double v, double user) {
  // The tolerance is relative: for a user value of 1000, a grid value within 1e-9 counts as the
  // same. The 1e-300 floor keeps the bound from being zero when the user's value is 0. A NaN user
  // value matches nothing, since comparisons with NaN are false.
  return std::fabs(v - user) <= std::max(std::fabs(user), 1e-300) * kSameValue;
}

// Reads one set of outputs into a point. It serves both solved answers and the user's own outputs,
// so both kinds of point have the same layout.
LinePoint point_from(const std::vector<OutputEntry>& outputs, const SweptInput& input, double x) {
  LinePoint point;
  point.x = x;
  // One slot per tracked series, in the order of input.series and empty where no number was read.
  // add_drawn_series relies on this, using the same index for both.
  for (const TrackedSeries& series : input.series) point.values.push_back(output_number(outputs, series));
  if (input.text_output)
    for (const OutputEntry& entry : outputs)
      if (entry.symbol == *input.text_output) {
        point.category = short_value_text(entry.value);
        break;
      }
  return point;
}

// Each call adds one entry to the samples: a point read from the answer, a point with empty slots
// when there is no answer, or a slow value when the solve was cut off. Keeping the last two apart
// lets the caption give a different reason for each.
void solve_point(FigureSampler& sampler, const FigureContext& context, const SweptInput& input, double v,
                 LineSamples& samples) {
  const std::optional<Answer> answer = sample_solve(sampler, sweep_input_text(*context.inputs, input, v));
  if (!answer) {
    // The flag is read right after the solve it describes; another solve in between could change
    // it.
    if (sampler.cut_off) {
      samples.slow.push_back(v);
    } else {
      LinePoint empty;
      empty.x = v;
      // Empty slots and no category make answered() false, while the x still counts as tried and
      // is not solved again.
      empty.values.assign(input.series.size(), std::nullopt);
      samples.points.push_back(std::move(empty));
    }
    return;
  }
  samples.points.push_back(point_from(answer_outputs(sampler.model->data, sampler.key, *answer), input, v));
}

void sort_points(std::vector<LinePoint>& points) {
  // Points with equal x keep the order in which they were added.
  std::stable_sort(points.begin(), points.end(), [](const LinePoint& a, const LinePoint& b) { return a.x < b.x; });
}

// Solves the grid values that are not yet in the samples, coarse to fine, and appends them
// unsorted. Callers sort afterwards, because the zoom and the shown range read neighbours and ends
// by position.
void grid_pass(FigureSampler& sampler, const FigureContext& context, const SweptInput& input,
               const std::vector<double>& grid, LineSamples& samples) {
  for (std::size_t index : bisection_order(grid.size())) {
    const double v = grid[index];
    // The comparison is exact and covers earlier passes too, so a zoom value that repeats a grid
    // value costs no second solve. Slow values are checked as well, as they would most likely be
    // cut off again.
    const bool seen = std::any_of(samples.points.begin(), samples.points.end(), [&](const LinePoint& p) { return p.x == v; });
    if (seen || std::find(samples.slow.begin(), samples.slow.end(), v) != samples.slow.end()) continue;
    // The user's outputs are already known, so this point needs no solve. It keeps the grid's x,
    // which may differ from the user's value by rounding.
    if (near_user_value(v, input.v)) {
      samples.points.push_back(point_from(context.outputs, input, v));
      continue;
    }
    // The loop goes on instead of ending, because the user's own value may come later in the order
    // and can still be added without a solve.
    if (sampler_spent(sampler)) continue;
    solve_point(sampler, context, input, v, samples);
  }
}


}  // namespace

// A text output alone is enough to count as answered. A solved point can still be unanswered, when
// no tracked number and no category could be read from it.
bool LinePoint::answered() const {
  return category.has_value() || std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
}

// Works breadth first: the queue halves all intervals of one level before going to the next, so
// stopping early leaves no half of the range untouched. For 4 positions the ends give 0 and 3,
// then (0, 3) gives 1 and (1, 3) gives 2.
std::vector<std::size_t> bisection_order(std::size_t count) {
  std::vector<std::size_t> order;
  if (count == 0) return order;
  order.push_back(0);
  if (count >= 2) order.push_back(count - 1);
  std::deque<std::pair<std::size_t, std::size_t>> queue{{0, count - 1}};
  while (!queue.empty()) {
    const auto [lo, hi] = queue.front();
    queue.pop_front();
    const std::size_t mid = (lo + hi) / 2;
    // Neighbouring positions have no midpoint: (1, 2) gives 1, which is its own lower end. Such
    // intervals are dropped, so the loop ends and no position is listed twice.
    if (mid != lo && mid != hi) {
      order.push_back(mid);
      queue.emplace_back(lo, mid);
      queue.emplace_back(mid, hi);
    }
  }
  return order;
}

// Integer-step inputs are walked outward from the user's value; others are solved over a grid,
// with a second, finer pass when answers fill only a small part of it. The points come back sorted
// by x, which the later steps need.
LineSamples sample_line(FigureSampler& sampler, const FigureContext& context, const SweptInput& input, std::size_t n) {
  LineSamples samples;
  std::vector<double> grid = sweep_values(input, std::max(n, kMinGrid));
  if (input.integer_steps) {
    samples.points.push_back(point_from(context.outputs, input, input.v));
    // With n = 10 this allows 4 x 24 = 96 solves, with n = 30 it allows 120.
    const std::size_t most = kIntegerStepFactor * std::max(n, kIntegerStepFloor);
    std::size_t solved = 0;
    bool stop = false;
    for (int k = 1; k <= kMaxIntegerSteps && !stop; ++k) {
      // Steps below and above alternate, so the points stay centred on the user's value when the
      // walk stops early.
      for (double v : {input.v - k, input.v + k}) {
        // Counted again before each candidate, so the walk ends as soon as the last solve brings
        // enough answers.
        const auto answered = std::count_if(samples.points.begin(), samples.points.end(),
                                            [](const LinePoint& p) { return p.answered(); });
        if (solved >= most || static_cast<std::size_t>(answered) >= kMaxIntegerStepAnswers || sampler_spent(sampler)) {
          stop = true;
          break;
        }
        // Only this side is skipped: the walk goes on towards the other side when one limit is
        // reached.
        if ((input.min && *input.min > v) || (input.max && *input.max < v)) continue;
        solve_point(sampler, context, input, v, samples);
        ++solved;
      }
    }
    sort_points(samples.points);
    // An empty grid turns the pass below into a no-op and also rules out the zoom.
    grid.clear();
  }
  grid_pass(sampler, context, input, grid, samples);
  sort_points(samples.points);

  // The zoom places values at arbitrary fractions between two points, which suits only an input
  // without steps, listed values or whole numbers.
  if (!input.step && !input.explicit_values && !input.whole_number && !grid.empty()) {
    const std::size_t g = std::count_if(samples.points.begin(), samples.points.end(),
                                        [](const LinePoint& p) { return p.answered(); });
    const std::uint64_t m = sample_allowance(sampler);
    // Zooms when fewer than half of the points are answered: 12 of 25 qualifies, 13 does not.
    // Requiring at least one answer also guarantees that the two searches below stop inside the
    // vector.
    if (g > 0 && 2 * g < samples.points.size() && m >= kMinZoomAllowance) {
      std::size_t first = 0;
      while (!samples.points[first].answered()) ++first;
      std::size_t last = samples.points.size() - 1;
      while (!samples.points[last].answered()) --last;
      // The zoom reaches out to the unanswered neighbour on each side, because the edge of the
      // answered region lies somewhere between that neighbour and the first or last answer.
      // Without a neighbour, the answered point itself is the end.
      const double a = samples.points[first == 0 ? 0 : first - 1].x;
      const double b = samples.points[last + 1 < samples.points.size() ? last + 1 : last].x;
      // Half of the remaining allowance, but at least 8 and at most 25 intervals: m = 8 gives 8, m
      // = 40 gives 20 and m = 100 gives 25.
      const std::uint64_t c = std::min(std::max(std::min<std::uint64_t>(m, 8), m / 2), kMaxZoomGrid);
      std::vector<double> zoom;
      // Starts at 1 and stops before c, since a and b themselves are already sampled.
      for (std::uint64_t i = 1; i < c; ++i)
        zoom.push_back(a + (b - a) * static_cast<double>(i) / static_cast<double>(c));
      grid_pass(sampler, context, input, zoom, samples);
      sort_points(samples.points);
    }
  }
  return samples;
}

// ---------------------------------------------------------------------------
// 2. The shown points and series

namespace {

// The points with an answer, every value they hold and the distinct
// categories in order of first appearance.
struct AnsweredPoints {
  // These point into the samples, which must outlive this struct and stay unchanged while it is in
  // use.
  std::vector<const LinePoint*> points;
  std::vector<double> ys;
  std::vector<std::string> categories;
};

// Keeps the x order of the samples, so the first and last points here are the ends of the answered
// range.
AnsweredPoints answered_points(const LineSamples& samples) {
  AnsweredPoints answered;
  for (const LinePoint& p : samples.points) {
    if (!p.answered()) continue;
    answered.points.push_back(&p);
    for (const auto& v : p.values)
      if (v) answered.ys.push_back(*v);
    if (p.category && std::find(answered.categories.begin(), answered.categories.end(), *p.category) ==
                          answered.categories.end())
      answered.categories.push_back(*p.category);
  }
  return answered;
}

// No values, or all of them equal within kFlat relative.
bool is_flat(const std::vector<double>& ys) {
  // No numbers counts as flat, so a plot of a text output alone takes the same path as a constant
  // result: bands and no lines.
  if (ys.empty()) return true;
  const auto [lo, hi] = std::minmax_element(ys.begin(), ys.end());
  // Relative to the larger magnitude: values near 1000 may differ by 1e-9. For all zeros both
  // sides are 0 and the test still holds.
  return *hi - *lo <= kFlat * std::max(std::fabs(*hi), std::fabs(*lo));
}

// The answered x range (lo, hi), the shown range widened to the user's
// value, and the points inside the shown range.
struct ShownRange {
  // The caption states the answered range, while the axis and the choice of points use lo and hi.
  double answered_lo = 0;
  double answered_hi = 0;
  double lo = 0;
  double hi = 0;
  std::vector<const LinePoint*> kept;
};

// Needs at least one answered point, which the minimum count in line_plot_from_samples ensures.
// With answers from 2 to 8 and a user value of 10, the shown range is 2 to 10: an unanswered point
// at 9 is kept, one at 11 is not.
ShownRange shown_range(const LineSamples& samples, const AnsweredPoints& answered, const SweptInput& input) {
  ShownRange range;
  range.answered_lo = answered.points.front()->x;
  range.answered_hi = answered.points.back()->x;
  range.lo = range.answered_lo;
  range.hi = range.answered_hi;
  if (!std::isnan(input.v)) {
    range.lo = std::min(range.lo, input.v);
    range.hi = std::max(range.hi, input.v);
  }
  // Unanswered points inside the range stay in, so that the caption can count them.
  for (const LinePoint& p : samples.points)
    if (p.x >= range.lo && p.x <= range.hi) range.kept.push_back(&p);
  return range;
}

// One drawn series per tracked series with at least two values over the
// kept points; returns which tracked series each drawn one is.
std::vector<std::size_t> add_drawn_series(PlotRequest& request, const std::vector<const LinePoint*>& kept,
                                          const SweptInput& input) {
  std::vector<std::size_t> drawn_index;
  for (std::size_t s = 0; s < input.series.size(); ++s) {
    PlotSeries series{target_name_text(input.series[s]), {}};
    std::size_t values = 0;
    for (const LinePoint* p : kept) {
      const std::optional<double> v = s < p->values.size() ? p->values[s] : std::nullopt;
      // A missing value keeps its x and is flagged as absent; the 0 is only a filler.
      series.points.push_back(PlotPoint{v.has_value(), p->x, v.value_or(0)});
      values += v.has_value();
    }
    // A single value makes no line. If series 0 is dropped here and 1 and 2 are drawn, the
    // returned indices are 1 and 2, so labels must go through them and not through the drawn
    // position.
    if (values < 2) continue;
    request.series.push_back(std::move(series));
    drawn_index.push_back(s);
  }
  return drawn_index;
}

// ---------------------------------------------------------------------------
// 3. Labels, title and caption

// The series the labels and the marker name, its output entry and the
// user's value of it.
struct NamedSeries {
  std::optional<TrackedSeries> series;
  // Points into the context's outputs, and stays null when no output has the series' symbol.
  const OutputEntry* entry = nullptr;
  bool marked = false;
  double y = 0;
  std::string y_text;  // read once: the marker, its label and the caption all name this value
};

NamedSeries named_series(const FigureContext& context, const SweptInput& input,
                         const std::vector<std::size_t>& drawn_index, bool flat) {
  NamedSeries named;
  // The first one drawn, so that a dropped first series is not named for
  // another's line.
  if (!drawn_index.empty())
    named.series = input.series[drawn_index.front()];
  else if (!input.series.empty())
    named.series = input.series.front();
  const std::optional<double> user_y = named.series ? output_number(context.outputs, *named.series) : std::nullopt;
  // Without a number for the user's own inputs, y falls back to 0. Both y and its text are used
  // only when marked is set.
  named.marked = !flat && user_y.has_value();
  named.y = user_y.value_or(0.0);
  named.y_text = format_sig(named.y, kValueDigits);
  if (named.series)
    for (const OutputEntry& entry : context.outputs)
      if (entry.symbol == named.series->symbol) {
        named.entry = &entry;
        break;
      }
  return named;
}

// The y title: the named output's label (its symbol and unit when the label
// is long) for one series. For several, the quantity they share, named by
// its kind ("Irradiance (W/m^2)"), else the drawn series by their symbols
// ("Cp, Ct"), with the unit when the first series is an output of one.
std::string y_axis_label(const FigureContext& context, const SweptInput& input, const NamedSeries& named,
                         const std::vector<std::size_t>& drawn_index) {
  // Called only when at least one series is drawn, so named.series is set and can be dereferenced
  // here.
  std::string label;
  if (input.series.size() == 1 || drawn_index.size() == 1) {
    label = output_label(context.outputs, *named.series);
    if (utf8::length(label) > kMaxLongYLabel) {
      label = with_unit(target_name_text(*named.series), named.entry ? named.entry->unit : "");
    }
    return label;
  }
  std::vector<std::string> symbols;
  std::vector<std::string> names;
  for (std::size_t s : drawn_index) {
    symbols.push_back(input.series[s].symbol);
    names.push_back(target_name_text(input.series[s]));
  }
  // An indexed series is one element of an output, so the unit of the whole entry is not used for
  // it.
  const bool unit = named.series && !named.series->index && named.entry && has_unit(named.entry->unit);
  label = shared_quantity_label(context, symbols, names, unit ? named.entry->unit : "");
  return label;
}

// The sentences of the caption up to the marked point: the range and the
// solutions, the points without an answer, the slow values, the marker.
std::string line_plot_caption(const LineSamples& samples, const AnsweredPoints& answered, const ShownRange& range,
                              const SweptInput& input, const NamedSeries& named, const std::string& subject) {
  const std::string entry_name = sweep_entry_name(input);
  const std::string unit_suffix = has_unit(input.label_unit) ? " " + input.label_unit : "";
  std::string caption = capitalize_first(strip_parenthetical(subject)) + " as " + entry_name + " runs from " +
                        format_sig(range.answered_lo, kValueDigits) + " to " +
                        format_sig(range.answered_hi, kValueDigits) + unit_suffix +
                        ", every other input as you entered it (" + std::to_string(answered.points.size()) +
                        " solutions).";
  // Counted over the shown points, answered or not, so the sentence reads for example "3 of 25".
  // Slow values are not among these points and get their own sentence.
  const std::size_t unanswered =
      std::count_if(range.kept.begin(), range.kept.end(), [](const LinePoint* p) { return !p->answered(); });
  if (unanswered > 0)
    caption += " Values in this range where the inputs admit no answer (" + std::to_string(unanswered) + " of " +
               std::to_string(range.kept.size()) + ") are left out.";
  // Slow values outside the shown range are not mentioned, as the plot does not reach them.
  const std::size_t slow = std::count_if(samples.slow.begin(), samples.slow.end(),
                                         [&](double v) { return v >= range.lo && v <= range.hi; });
  if (slow > 0)
    caption += " " + std::to_string(slow) + (slow == 1 ? " value" : " values") +
               " that would take too long to compute here " + (slow == 1 ? "is" : "are") + " left out.";
  if (named.marked)
    caption += " Marked: your " + entry_name + " = " + format_sig(input.v, kValueDigits) + unit_suffix + " gives " +
               target_name_text(*named.series) + " = " + named.y_text + ".";
  return caption;
}

// " Shaded by {text output}: {categories}."
std::string shading_sentence(const FigureContext& context, const SweptInput& input,
                             const std::vector<std::string>& categories) {
  // Needs input.text_output. Bands imply it, because point_from sets a category only when there is
  // a text output.
  std::string sentence =
      " Shaded by " + lowercase_first_word(output_display_name(context.outputs, *input.text_output)) + ": ";
  for (std::size_t i = 0; i < categories.size(); ++i) sentence += (i ? ", " : "") + categories[i];
  return sentence + ".";
}

}  // namespace

// ---------------------------------------------------------------------------
// 4. The figure

std::optional<FigureBody> line_plot_from_samples(const LineSamples& samples, const FigureContext& context,
                                                 const SweptInput& input) {
  const AnsweredPoints answered = answered_points(samples);
  // Two points are enough for a stepped or whole-number input; a continuous curve needs three.
  const std::size_t needed = input.step || input.whole_number ? 2 : 3;
  if (answered.points.size() < needed) return std::nullopt;
  const bool flat = is_flat(answered.ys);
  // A single category would shade the whole plot alike, and more than four are not shaded.
  const bool bands = answered.categories.size() >= 2 && answered.categories.size() <= kMaxBandCategories;
  if (flat && !bands) return std::nullopt;

  const ShownRange range = shown_range(samples, answered, input);
  PlotRequest request;
  std::vector<std::size_t> drawn_index;  // which tracked series each drawn one is
  // A flat result draws no lines and leaves drawn_index empty; the figure then consists of the
  // bands alone.
  if (!flat) drawn_index = add_drawn_series(request, range.kept, input);
  if (bands)
    for (const LinePoint* p : range.kept) request.bands.push_back(CategoryPoint{p->x, p->category});

  const NamedSeries named = named_series(context, input, drawn_index, flat);
  if (named.marked) request.marker = std::pair<double, double>(input.v, named.y);
  request.x_label = sweep_axis_label(input);
  // Skipped without a drawn series, because y_axis_label dereferences the named one.
  if (!request.series.empty()) request.y_label = y_axis_label(context, input, named, drawn_index);
  const std::string entry_name = sweep_entry_name(input);
  const std::string user_value = format_sig(input.v, kValueDigits);
  if (named.marked) {
    request.marker_value_label = target_name_text(*named.series) + " = " + named.y_text;
    request.marker_label = request.marker_value_label + " at " + entry_name + " = " + user_value;
  }
  request.x_lo = range.lo;
  request.x_hi = range.hi;
  request.headline = context.answer_text;
  request.discrete = input.whole_number || input.step.has_value();
  request.logarithmic = input.logarithmic;

  std::string subject;
  // A flat result gets this far only with bands, so its title names the text output instead of the
  // constant number.
  if (named.series && !flat)
    subject = output_label(context.outputs, *named.series);
  else if (input.text_output)
    subject = output_display_name(context.outputs, *input.text_output);
  const std::string title = capitalize_first(shorten_text(strip_parenthetical(subject), kMaxTitleSubject)) +
                            " as " + lowercase_first_word(shorten_text(strip_parenthetical(input.display_name), kMaxTitleInput)) +
                            " varies";
  std::string caption = line_plot_caption(samples, answered, range, input, named, subject);
  if (bands) caption += shading_sentence(context, input, answered.categories);
  return FigureBody{title, plot_body(request), caption};
}

std::optional<FigureBody> line_plot_figure(FigureSampler& sampler, const FigureContext& context,
                                           const SweptInput& input, std::size_t n) {
  // With nothing to track, no point could ever be answered, so this returns before any solve is
  // spent.
  if (input.series.empty() && !input.text_output) return std::nullopt;
  return line_plot_from_samples(sample_line(sampler, context, input, n), context, input);
}

}  // namespace qv::figures
