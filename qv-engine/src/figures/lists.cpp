/*
 * Turns outputs that are lists of numbers into one figure. The lists are collected first; a
 * strictly rising one then serves as x axis for up to three others of the same length, and if no
 * such pairing exists, the first list is charted entry by entry with those that resemble it. The
 * collected lists point into the context's outputs, and the chosen groups point into the collected
 * lists, so both must stay alive and unmoved until the figure is built.
 */
#include "figures/lists.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "figures/axes.h"
#include "figures/bars.h"
#include "figures/draw.h"
#include "figures/plot.h"
#include "figures/read.h"
#include "figures/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr std::size_t kMinList = 2;
constexpr std::size_t kMaxList = 400;
constexpr std::size_t kMinRisingList = 4;   // a shorter rising list is no x axis
// Also the length of the three class arrays below, which are indexed by list position; raising it
// means extending them.
constexpr std::size_t kMaxPlottedLists = 3;
constexpr std::size_t kMaxGroup = 3;
constexpr std::size_t kSharedAffix = 3;     // symbols sharing this many characters go together
constexpr std::size_t kMaxBarEntries = 40;  // a longer list is drawn as lines
constexpr std::size_t kMaxStems = 40;
constexpr std::size_t kMaxListDots = 200;
constexpr std::size_t kMaxEntryLabel = 10;
constexpr std::size_t kMaxTitlePart = 50;
constexpr std::size_t kCaptionValues = 8;

const char* const kPathClasses[] = {"qvp-c", "qvp-c2", "qvp-c3"};
const char* const kDotClasses[] = {"qvp-d", "qvp-d2", "qvp-d3"};
const char* const kSwatchClasses[] = {"qvp-b", "qvp-b2", "qvp-b3"};

// Infinity is not whole: subtracting it from itself gives NaN, which is not equal to 0. NaN fails
// in the same way.
bool whole(double v) { return v - std::trunc(v) == 0; }
bool all_whole(const std::vector<double>& values) { return std::all_of(values.begin(), values.end(), whole); }

bool strictly_rising(const std::vector<double>& values) {
  // Written as a negated "greater than" so that a NaN fails the test as well as an equal or
  // falling neighbour. Lists of one or no value pass, so the caller checks the length itself.
  for (std::size_t i = 1; i < values.size(); ++i)
    if (!(values[i] > values[i - 1])) return false;
  return true;
}

// Decides whether two lists may share a chart. Two short symbols such as "Cp" and "Ct" always
// match; otherwise the first or the last three characters must agree, so "x_max" and "y_max" match
// by their ending.
bool symbols_resemble(const std::string& a, const std::string& b) {
  if (a == b || (a.size() < kSharedAffix && b.size() < kSharedAffix)) return true;
  // Decoded to characters so that a multi-byte letter is compared as a whole; the shortcut above
  // counts bytes.
  const std::vector<char32_t> x = utf8::decode_all(a);
  const std::vector<char32_t> y = utf8::decode_all(b);
  // One symbol is too short to hold the affix, so the two do not match; this also keeps the
  // indexing below in bounds.
  if (x.size() < kSharedAffix || y.size() < kSharedAffix) return false;
  bool front = true;
  bool back = true;
  for (std::size_t i = 0; i < kSharedAffix; ++i) {
    front = front && x[i] == y[i];
    back = back && x[x.size() - 1 - i] == y[y.size() - 1 - i];
  }
  return front || back;
}

std::string label_of(const FigureContext& context, const NumberList& list) {
  return output_label(context.outputs, TrackedSeries{list.output->symbol, std::nullopt});
}

// Expects at least one y list, each as long as x, since values are paired by position.
// list_entries_figure ensures both.
std::optional<FigureBody> plotted_pair(const FigureContext& context, const NumberList& x,
                                       const std::vector<const NumberList*>& ys) {
  const std::string x_title = label_of(context, x);
  std::string y_title;
  if (ys.size() == 1) {
    y_title = label_of(context, *ys.front());
  } else {
    std::vector<std::string> symbols;
    for (const NumberList* y : ys) symbols.push_back(y->output->symbol);
    // No unit is passed, because the y lists were matched by length only and their units may
    // differ.
    y_title = shared_quantity_label(context, symbols, symbols, "");
  }
  // The values of all y lists are pooled, so that one vertical scale fits every line.
  std::vector<double> all_y;
  for (const NumberList* y : ys) all_y.insert(all_y.end(), y->values.begin(), y->values.end());
  const auto [x_lo, x_hi] = padded_range(*std::min_element(x.values.begin(), x.values.end()),
                                         *std::max_element(x.values.begin(), x.values.end()));
  const auto [y_lo, y_hi] = padded_range(*std::min_element(all_y.begin(), all_y.end()),
                                         *std::max_element(all_y.begin(), all_y.end()));
  const AxisScale sx = horizontal_scale(x_lo, x_hi);
  const AxisScale sy = vertical_scale(y_lo, y_hi);

  std::string out;
  plot_axes(out, sx, sy, x_title, y_title, context.answer_text);
  const std::string zero = px_text(sy.map(0));
  for (std::size_t j = 0; j < ys.size(); ++j) {
    std::vector<PlotPoint> points;
    for (std::size_t i = 0; i < x.values.size(); ++i) points.push_back(PlotPoint{true, x.values[i], ys[j]->values[i]});
    out += std::string("<path class=\"") + kPathClasses[j] + "\" d=\"" + polyline_path(points, sx, sy) + "\"/>";
    // The path runs through every point, but dots stop at 200 and stems are drawn only for lists
    // of up to 40, which keeps long lists readable and the markup small.
    for (std::size_t i = 0; i < points.size() && i < kMaxListDots; ++i) {
      const std::string px = px_text(sx.map(points[i].x));
      const std::string py = px_text(sy.map(points[i].y));
      if (points.size() <= kMaxStems)
        out += "<line class=\"qvp-g\" x1=\"" + px + "\" y1=\"" + zero + "\" x2=\"" + px + "\" y2=\"" + py + "\"/>";
      out += std::string("<circle class=\"") + kDotClasses[j] + "\" cx=\"" + px + "\" cy=\"" + py + "\" r=\"3.5\"/>";
    }
  }
  if (ys.size() >= 2) {
    std::vector<LegendEntry> legend;
    for (std::size_t j = 0; j < ys.size(); ++j) legend.push_back(LegendEntry{ys[j]->output->symbol, kSwatchClasses[j]});
    legend_row(out, legend);
  }
  std::string symbols;
  for (std::size_t j = 0; j < ys.size(); ++j) symbols += (j ? " and " : "") + ys[j]->output->symbol;
  FigureBody body;
  body.title = shorten_text(strip_parenthetical(y_title), kMaxTitlePart) + " against " +
               lowercase_first_word(shorten_text(strip_parenthetical(x_title), kMaxTitlePart));
  body.body = std::move(out);
  body.caption_start = "The computed " + symbols + " plotted against " + x.output->symbol + " (" +
                       std::to_string(x.values.size()) + " points, from your inputs).";
  return body;
}

// Charts the group against entry position. The lists must have equal lengths, as companion_lists
// ensures, because n is taken from the first one and used to index the others.
std::optional<FigureBody> group_entries(const FigureContext& context, const std::vector<const NumberList*>& group) {
  const NumberList& first = *group.front();
  const std::size_t n = first.values.size();
  std::vector<std::string> labels;
  // The first output that is a list of exactly n strings names the entries. If there is none, they
  // are numbered from 1.
  for (const OutputEntry& entry : context.outputs) {
    if (!entry.value.is_array() || entry.value.items().size() != n) continue;
    const auto& items = entry.value.items();
    if (!std::all_of(items.begin(), items.end(), [](const JsonValue& v) { return v.is_string(); })) continue;
    for (const JsonValue& item : items) labels.push_back(shorten_text(item.text(), kMaxEntryLabel));
    break;
  }
  if (labels.empty())
    for (std::size_t i = 1; i <= n; ++i) labels.push_back(std::to_string(i));

  std::string y_title;
  if (group.size() == 1)
    y_title = label_of(context, first);
  else {
    std::vector<std::string> symbols;
    for (const NumberList* list : group) symbols.push_back(list->output->symbol);
    // The first list's unit holds for the whole group, since companions are accepted only with the
    // same unit.
    y_title = shared_quantity_label(context, symbols, symbols, first.output->unit);
  }

  FigureBody body;
  if (n <= kMaxBarEntries) {
    std::vector<BarSeries> series;
    for (const NumberList* list : group)
      series.push_back(BarSeries{list->output->symbol, {list->values.begin(), list->values.end()}});
    body.body = bar_chart_body(labels, series, {}, "Entry", y_title, context.answer_text);
  } else {
    PlotRequest request;
    for (const NumberList* list : group) {
      PlotSeries series{list->output->symbol, {}};
      // Positions count from 1 to match the numbered labels, so the x range is 1 to n.
      for (std::size_t i = 0; i < n; ++i)
        series.points.push_back(PlotPoint{true, static_cast<double>(i + 1), list->values[i]});
      request.series.push_back(std::move(series));
    }
    request.x_lo = 1;
    request.x_hi = static_cast<double>(n);
    request.x_label = "Entry";
    request.y_label = y_title;
    request.headline = context.answer_text;
    request.discrete = true;
    body.body = plot_body(request);
  }
  std::string symbols;
  for (std::size_t j = 0; j < group.size(); ++j) symbols += (j ? ", " : "") + group[j]->output->symbol;
  body.title = group.size() == 1 ? computed_title(strip_parenthetical(y_title)) : "The computed " + symbols;
  std::string values;
  // Only the first list's values are quoted, at most eight: a list of 12 shows eight and then
  // "...", a list of exactly eight has no dots.
  for (std::size_t i = 0; i < n && i < kCaptionValues; ++i)
    values += (i ? ", " : "") + format_sig(first.values[i], kValueDigits);
  body.caption_start = "Every entry of " + symbols + " as computed for your inputs (" + std::to_string(n) +
                       " entries" + (group.size() > 1 ? ", " + first.output->symbol + " first" : "") + ": " +
                       values + (n > kCaptionValues ? ", ..." : "") + ").";
  return body;
}

}  // namespace

// Keeps the order of the outputs, which decides the x axis and the reference list later on. Lists
// with fewer than 2 or more than 400 entries are left out, as are those that json_numbers does not
// turn into numbers.
std::vector<NumberList> number_lists(const std::vector<OutputEntry>& outputs) {
  std::vector<NumberList> lists;
  for (const OutputEntry& entry : outputs) {
    if (!entry.value.is_array()) continue;
    const std::size_t n = entry.value.items().size();
    if (n < kMinList || n > kMaxList) continue;
    if (std::optional<std::vector<double>> values = json_numbers(entry.value.items()))
      lists.push_back(NumberList{&entry, std::move(*values)});
  }
  return lists;
}

// The reference must be an element of lists, because it is recognised by its address and accepted
// without the tests. The result follows the order of lists, so passing the first element, as
// list_entries_figure does, puts the reference in front.
std::vector<const NumberList*> companion_lists(const std::vector<NumberList>& lists, const NumberList& reference,
                                               std::size_t count) {
  std::vector<const NumberList*> found;
  const bool reference_whole = all_whole(reference.values);
  for (const NumberList& list : lists) {
    if (found.size() >= count) break;
    if (&list != &reference) {
      if (list.values.size() != reference.values.size() || list.output->unit != reference.output->unit) continue;
      // Lists of whole numbers and lists with fractions are not mixed: 1, 2, 3 is not charted with
      // 0.5, 1, 1.5.
      if (all_whole(list.values) != reference_whole) continue;
      if (!symbols_resemble(list.output->symbol, reference.output->symbol)) continue;
    }
    found.push_back(&list);
  }
  return found;
}

// The first rising list with at least one partner wins; a rising list without partners is passed
// over and the search goes on.
std::optional<FigureBody> list_entries_figure(const FigureContext& context) {
  const std::vector<NumberList> lists = number_lists(context.outputs);
  if (lists.empty()) return std::nullopt;
  for (const NumberList& x : lists) {
    if (x.values.size() < kMinRisingList || !strictly_rising(x.values)) continue;
    std::vector<const NumberList*> ys;
    for (const NumberList& y : lists) {
      if (ys.size() >= kMaxPlottedLists) break;
      // The axis list itself is excluded by its symbol. Lists of only whole numbers are not
      // plotted as y, though one may serve as x: 0, 1, 2, 3 can carry 0.5, 0.7, 0.6, 0.9.
      if (y.output->symbol == x.output->symbol || y.values.size() != x.values.size() || all_whole(y.values)) continue;
      ys.push_back(&y);
    }
    if (!ys.empty()) return plotted_pair(context, x, ys);
  }
  return group_entries(context, companion_lists(lists, lists.front(), kMaxGroup));
}

}  // namespace qv::figures
