#include "figures/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "figures/axes.h"
#include "figures/read.h"
#include "figures/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr double kGridWidth = 394;    // the grid stands in x 110..504
constexpr double kGridLeft = 110;
constexpr double kGridHeight = 254;
constexpr double kGridTop = 52;
constexpr double kMaxCell = 70;
constexpr double kMinOpacity = 0.12;  // the faintest finite square
constexpr double kOpacityRange = 0.78;
constexpr std::size_t kMaxValueCells = 144;  // more squares than this carry no value texts
constexpr unsigned kCellDigits = 3;
constexpr std::size_t kMaxLabelledLines = 16;
constexpr std::size_t kMaxRowLabel = 10;
constexpr double kColumnLabelCharWidth = 7.5;
constexpr std::size_t kMaxMatrixName = 60;

double bounded(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

std::string opacity_text(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", x);
  return buffer;
}

}  // namespace

std::string heat_grid_body(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                           const std::vector<std::string>& column_labels, std::string_view headline) {
  const std::size_t r_count = rows.size();
  const std::size_t c_count = rows.empty() ? 0 : rows.front().size();
  double cell = std::min(kGridHeight / static_cast<double>(r_count), kMaxCell);
  if (c_count != 0) cell = std::min(cell, kGridWidth / static_cast<double>(c_count));
  const double x0 = kGridLeft + (kGridWidth - cell * static_cast<double>(c_count)) * 0.5;
  double maxabs = 0;
  for (const auto& row : rows)
    for (double v : row)
      if (std::isfinite(v)) maxabs = std::max(maxabs, std::fabs(v));
  const double fs = bounded(0.32 * cell, 8, 14);
  const double fl = bounded(0.6 * cell, 8, 12);
  const bool values = r_count * c_count <= kMaxValueCells;

  std::string out;
  plot_headline(out, headline);
  for (std::size_t r = 0; r < r_count; ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const double v = rows[r][c];
      const double x = x0 + static_cast<double>(c) * cell;
      const double y = kGridTop + static_cast<double>(r) * cell;
      if (!std::isfinite(v)) {
        out += "<rect class=\"qvp-f\" x=\"" + px_text(x) + "\" y=\"" + px_text(y) + "\" width=\"" + px_text(cell) +
               "\" height=\"" + px_text(cell) + "\"/>";
        continue;
      }
      const double opacity = maxabs > 0 ? kMinOpacity + kOpacityRange * std::fabs(v) / maxabs : kMinOpacity;
      out += std::string("<rect class=\"") + (v < 0 ? "qvp-hn" : "qvp-hp") + "\" x=\"" + px_text(x) + "\" y=\"" +
             px_text(y) + "\" width=\"" + px_text(cell - 1) + "\" height=\"" + px_text(cell - 1) +
             "\" fill-opacity=\"" + opacity_text(opacity) + "\"/>";
      if (values)
        out += "<text class=\"qvp-ht\" x=\"" + px_text(x + cell / 2) + "\" y=\"" + px_text(y + cell / 2 + 0.35 * fs) +
               "\" text-anchor=\"middle\" font-size=\"" + short_number(fs) + "\">" +
               xml_escape(format_sig(v, kCellDigits)) + "</text>";
    }
  const std::size_t sr = std::max<std::size_t>((r_count + kMaxLabelledLines - 1) / kMaxLabelledLines, 1);
  for (std::size_t i = 0; i < row_labels.size(); i += sr)
    out += "<text class=\"qvp-lt\" x=\"" + px_text(x0 - 5) + "\" y=\"" +
           px_text(kGridTop + (static_cast<double>(i) + 0.5) * cell + 4) +
           "\" text-anchor=\"end\" font-size=\"" + short_number(fl) + "\">" +
           xml_escape(shorten_text(row_labels[i], kMaxRowLabel)) + "</text>";
  const std::size_t sc = std::max<std::size_t>((c_count + kMaxLabelledLines - 1) / kMaxLabelledLines, 1);
  std::size_t k = static_cast<std::size_t>(std::floor(cell * static_cast<double>(sc) / kColumnLabelCharWidth));
  if (k < 3) k = 2;
  if (k > 8) k = 8;
  for (std::size_t j = 0; j < column_labels.size(); j += sc)
    out += "<text class=\"qvp-lt\" x=\"" + px_text(x0 + (static_cast<double>(j) + 0.5) * cell) + "\" y=\"" +
           px_text(kGridTop + static_cast<double>(r_count) * cell + 15) +
           "\" text-anchor=\"middle\" font-size=\"" + short_number(fl) + "\">" +
           xml_escape(shorten_text_front(column_labels[j], k)) + "</text>";
  return out;
}

std::optional<FigureBody> matrix_heat_map_figure(const FigureContext& context) {
  for (const OutputEntry& entry : context.outputs) {
    if (entry.symbol.find("edge") != std::string::npos) continue;
    const std::optional<std::vector<std::vector<double>>> matrix = json_matrix(entry.value);
    if (!matrix || matrix->size() * matrix->front().size() <= 1) continue;
    const std::size_t r = matrix->size();
    const std::size_t c = matrix->front().size();
    std::vector<std::string> row_labels;
    std::vector<std::string> column_labels;
    for (std::size_t i = 1; i <= r; ++i) row_labels.push_back(std::to_string(i));
    for (std::size_t j = 1; j <= c; ++j) column_labels.push_back(std::to_string(j));
    FigureBody body;
    body.title = computed_title(shorten_text(entry.meaning.empty() ? entry.symbol : entry.meaning, kMaxMatrixName)) + " (" +
                 std::to_string(r) + " x " + std::to_string(c) + ")";
    body.body = heat_grid_body(*matrix, row_labels, column_labels, context.answer_text);
    body.caption_start = "Each cell is one entry of " + entry.symbol +
                         " for your inputs (row by row; shade by size and sign).";
    return body;
  }
  return std::nullopt;
}

}  // namespace qv::figures
