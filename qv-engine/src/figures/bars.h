// The bar chart writer: every bar chart of the figures (bars per choice,
// letter shifts, values side by side, genotypes, entries of a list answer)
// from category labels, one or more series of values and the categories to
// highlight. It knows nothing of answers or inputs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::figures {

// One series of bars, a value per category by position (absent: no bar);
// values beyond the categories count for the range only.
struct BarSeries {
  std::string name;
  std::vector<std::optional<double>> values;
};

// The body: axes with a vertical scale that always holds 0 (logarithmic over
// more than four decades of positive values), the bars of each category
// side by side, value labels when at most 16 bars stand, category labels
// (every s-th of many), and a legend for several series. With one series,
// highlighted categories are drawn in the accent and the rest in grey.
// Empty without categories or without any value.
std::string bar_chart_body(const std::vector<std::string>& labels, const std::vector<BarSeries>& series,
                           const std::vector<std::size_t>& highlighted, std::string_view x_title,
                           std::string_view y_title, std::string_view headline);
// The same for one series and at most one highlighted category.
std::string bar_chart_single(const std::vector<std::string>& labels, const BarSeries& series,
                             std::optional<std::size_t> highlighted, std::string_view x_title,
                             std::string_view y_title, std::string_view headline);

}  // namespace qv::figures
