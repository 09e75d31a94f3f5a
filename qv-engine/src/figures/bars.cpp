#include "figures/bars.h"

#include <algorithm>
#include <cmath>

#include "figures/axes.h"
#include "figures/draw.h"
#include "figures/frame.h"
#include "base/utf8.h"
#include "figures/text.h"
#include "figures/textbox.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr double kLogBarRatio = 10000;     // more than four decades of positive values: logarithmic
constexpr double kLogBarPad = 1.3;
constexpr double kRangePad = 0.06;
constexpr double kBarShareOfBand = 0.78;   // the bars of a category fill this share of its band
constexpr double kMaxBarPitch = 60;
constexpr std::size_t kMaxLabelledBars = 16;
constexpr double kMinValueLabelY = 56;     // value labels stay below the headline and legend, inside the frame
constexpr double kValueLabelClearance = 2;  // and this far inside the bottom of the frame
constexpr std::size_t kMaxCategoryLabels = 14;
constexpr std::size_t kFewCategories = 9;  // below this, category labels may be longer
constexpr std::size_t kLongCategoryLabel = 12;
constexpr std::size_t kShortCategoryLabel = 6;
constexpr std::size_t kMinCategoryLabel = 4;  // fewer categories are labelled rather than labels cut shorter
constexpr double kCategoryLabelGap = 8;      // room between two category labels

const char* const kBarClasses[] = {"qvp-b", "qvp-b2", "qvp-b3", "qvp-b4"};

// The text cut to n characters in its middle: its start, "..", its end.
std::string shorten_text_middle(std::string_view text, std::size_t n) {
  const std::vector<char32_t> characters = utf8::decode_all(text);
  if (characters.size() <= n || n < 4) return shorten_text(text, n);
  const std::size_t tail = (n - 2) / 2;
  const std::size_t head = n - 2 - tail;
  std::string cut;
  for (std::size_t i = 0; i < head; ++i) utf8::append(cut, characters[i]);
  cut += "..";
  for (std::size_t i = characters.size() - tail; i < characters.size(); ++i) utf8::append(cut, characters[i]);
  return cut;
}

// The category labels that are drawn (every step-th), each cut to n
// characters: at its end, or where that leaves two different categories
// reading the same, at its front, else in its middle.
std::vector<std::string> category_labels(const std::vector<std::string>& labels, std::size_t step, std::size_t n) {
  std::vector<std::string> best;
  for (auto cut : {shorten_text, shorten_text_front, shorten_text_middle}) {
    std::vector<std::string> drawn;
    bool distinct = true;
    for (std::size_t l = 0; l < labels.size(); l += step) {
      drawn.push_back(cut(labels[l], n));
      for (std::size_t k = 0; k + 1 < drawn.size(); ++k)
        if (drawn[k] == drawn.back() && labels[k * step] != labels[l]) distinct = false;
    }
    if (best.empty()) best = drawn;
    if (distinct) return drawn;
  }
  return best;
}

bool values_fit(const std::vector<TextBox>& boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].left < kPlotLeft || boxes[i].right > kPlotRight) return false;
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      if (boxes_overlap(boxes[i], boxes[j])) return false;
  }
  return true;
}

}  // namespace

std::string bar_chart_body(const std::vector<std::string>& labels, const std::vector<BarSeries>& series,
                           const std::vector<std::size_t>& highlighted, std::string_view x_title,
                           std::string_view y_title, std::string_view headline) {
  double vmin = INFINITY;
  double vmax = -INFINITY;
  bool any = false;
  for (const BarSeries& s : series)
    for (const std::optional<double>& v : s.values) {
      if (!v) continue;
      any = true;
      if (std::isnan(*v)) continue;
      vmin = std::min(vmin, *v);
      vmax = std::max(vmax, *v);
    }
  if (labels.empty() || !any) return "";
  if (vmin > vmax) vmin = vmax = 0;  // only NaN values: a plain range around 0

  AxisScale y;
  if (vmin > 0 && vmax / vmin > kLogBarRatio) {
    y = vertical_scale(vmin / kLogBarPad, vmax * kLogBarPad, true);
  } else {
    double lo = std::min(vmin, 0.0);
    double hi = std::max(vmax, 0.0);
    if (!(hi > lo) || !std::isfinite(hi - lo)) {
      const double pad = lo == 0 ? 1 : std::fabs(lo) * 0.1;
      lo -= pad;
      hi += pad;
    }
    const double margin = kRangePad * (hi - lo);
    y = vertical_scale(lo - margin, hi + margin);
  }
  const double baseline = y.log ? kPlotBottom : y.map(0);

  std::string out;
  plot_axes(out, std::nullopt, y, x_title, y_title, headline);

  const std::size_t n = labels.size();
  const std::size_t m = std::max<std::size_t>(series.size(), 1);
  const double band = kPlotWidth / static_cast<double>(n);
  const double w = std::min(kBarShareOfBand * band / static_cast<double>(m), kMaxBarPitch);
  const bool value_labels = m * n <= kMaxLabelledBars;
  // Every s-th category is labelled, each label as long as its room allows.
  const double char_width = text_width("0", text_style("qvp-t"));
  std::size_t s = std::max<std::size_t>((n + kMaxCategoryLabels - 1) / kMaxCategoryLabels, 1);
  const auto room = [&](std::size_t step) {
    return static_cast<std::size_t>(std::max((band * static_cast<double>(step) - kCategoryLabelGap) / char_width, 0.0));
  };
  while (s < n && room(s) < kMinCategoryLabel) ++s;
  const std::size_t label_width = std::min(n < kFewCategories ? kLongCategoryLabel : kShortCategoryLabel, room(s));
  const std::vector<std::string> drawn_labels = category_labels(labels, s, label_width);
  const bool grey_others = series.size() == 1 && !highlighted.empty();

  std::string value_texts;
  std::vector<TextBox> value_boxes;
  for (std::size_t l = 0; l < n; ++l) {
    const double cx = kPlotLeft + (static_cast<double>(l) + 0.5) * band;
    for (std::size_t k = 0; k < series.size(); ++k) {
      if (l >= series[k].values.size() || !series[k].values[l]) continue;
      const double v = *series[k].values[l];
      if (y.log && !(v > 0)) continue;
      const double yv = y.map(v);
      const double top = std::min(yv, baseline);
      const double height = std::max(std::fabs(yv - baseline), 0.5);
      const double x = cx - static_cast<double>(m) * w / 2 + static_cast<double>(k) * w;
      const char* css = kBarClasses[k % 4];
      if (grey_others)
        css = std::find(highlighted.begin(), highlighted.end(), l) != highlighted.end() ? "qvp-b" : "qvp-b4";
      out += std::string("<rect class=\"") + css + "\" x=\"" + px_text(x) + "\" y=\"" + px_text(top) +
             "\" width=\"" + px_text(std::max(w - 1, 1.0)) + "\" height=\"" + px_text(height) + "\"/>";
      if (value_labels) {
        double label_y = y.log || v >= 0 ? top - 4 : top + std::fabs(yv - baseline) + 13;
        label_y = std::max(label_y, kMinValueLabelY);
        const std::string text = format_sig(v, kValueDigits);
        // A label under a bar that reaches the bottom of the plot stands
        // inside the bar, clear of the frame.
        const double overhang = text_box(x + w / 2, label_y, Anchor::Middle, text, text_style("qvp-bt")).bottom -
                                (kPlotBottom - kValueLabelClearance);
        if (overhang > 0) label_y -= overhang;
        value_boxes.push_back(text_box(x + w / 2, label_y, Anchor::Middle, text, text_style("qvp-bt")));
        value_texts += "<text class=\"qvp-bt\" x=\"" + px_text(x + w / 2) + "\" y=\"" + px_text(label_y) +
                       "\" text-anchor=\"middle\">" + xml_escape(text) + "</text>";
      }
    }
    if (l % s == 0)
      out += "<text class=\"qvp-t\" x=\"" + px_text(cx) + "\" y=\"298\" text-anchor=\"middle\">" +
             xml_escape(drawn_labels[l / s]) + "</text>";
  }
  // The values are written over their bars only when every one of them
  // fits there, over the plot and clear of the others.
  if (values_fit(value_boxes)) out += value_texts;
  if (series.size() >= 2) {
    std::vector<LegendEntry> legend;
    for (std::size_t k = 0; k < series.size(); ++k) legend.push_back(LegendEntry{series[k].name, kBarClasses[k % 4]});
    legend_row(out, legend);
  }
  return out;
}

std::string bar_chart_single(const std::vector<std::string>& labels, const BarSeries& series,
                             std::optional<std::size_t> highlighted, std::string_view x_title,
                             std::string_view y_title, std::string_view headline) {
  std::vector<std::size_t> marks;
  if (highlighted) marks.push_back(*highlighted);
  return bar_chart_body(labels, {series}, marks, x_title, y_title, headline);
}

}  // namespace qv::figures
