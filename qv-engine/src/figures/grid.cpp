/*
 * Turns a matrix of numbers into the SVG text of a shaded grid, and picks the matrix among an
 * answer's outputs that is drawn this way. The grid body first fixes one square size for the whole
 * matrix, then finds the largest magnitude and the widest value text, and only then writes
 * squares, since shade and font size depend on all entries. Labels come last and reuse the same
 * left edge and square size, so they line up with the squares. A matrix answer takes this path
 * with plain counting labels.
 */
#include "figures/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "figures/axes.h"
#include "figures/read.h"
#include "figures/text.h"
#include "figures/textbox.h"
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
constexpr std::size_t kMaxColumnLabel = 8;
constexpr std::size_t kMinColumnLabel = 2;   // fewer columns are labelled rather than labels cut shorter
constexpr double kMinCellFont = kSmallestTextSize;  // value texts smaller than this are left out
constexpr double kCellTextRoom = 3;          // room kept between a value text and its square's edge
constexpr double kLabelGap = 5;              // between the grid and its row labels
constexpr double kColumnLabelGap = 4;        // between two column labels
constexpr double kLineGap = 2;               // between two rows of labels
constexpr std::size_t kMaxMatrixName = 60;

double bounded(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

std::string opacity_text(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", x);
  return buffer;
}

// The labels of every sr-th row left of the grid and of every sc-th
// column under it, in the label class's own size, each line of labels as
// far apart as they need and each label cut to its room.
void write_grid_labels(std::string& out, const std::vector<std::string>& row_labels,
                       const std::vector<std::string>& column_labels, double x0, double cell, std::size_t r_count,
                       std::size_t c_count) {
  const TextStyle style = text_style("qvp-lt");
  const double line = style.size + kLineGap;
  // Rounds up so that at most 16 rows are labelled: 40 rows give (40 + 15) / 16 = 3, so rows 1, 4,
  // 7 and so on. The loop then widens the step until two labels are a text line apart; if it gets
  // as far as r_count, only the first row is labelled.
  std::size_t sr = std::max<std::size_t>((r_count + kMaxLabelledLines - 1) / kMaxLabelledLines, 1);
  while (sr < r_count && cell * static_cast<double>(sr) < line) ++sr;
  // A narrow grid is centred further right, so its row labels have more room than those of a
  // full-width one.
  const double row_room = x0 - kLabelGap - kFrameMargin;
  for (std::size_t i = 0; i < row_labels.size(); i += sr)
    out += "<text class=\"qvp-lt\" x=\"" + px_text(x0 - kLabelGap) + "\" y=\"" +
           px_text(kGridTop + (static_cast<double>(i) + 0.5) * cell + 4) + "\" text-anchor=\"end\">" +
           xml_escape(fit_text(row_labels[i], style, row_room, kMaxRowLabel)) + "</text>";
  std::size_t sc = std::max<std::size_t>((c_count + kMaxLabelledLines - 1) / kMaxLabelledLines, 1);
  // The step between labelled columns grows until two digits fit between neighbours, to match the
  // shortest cut tried below.
  const double two_characters = text_width("00", style);
  while (sc < c_count && cell * static_cast<double>(sc) - kColumnLabelGap < two_characters) ++sc;
  const double column_room = cell * static_cast<double>(sc) - kColumnLabelGap;
  for (std::size_t j = 0; j < column_labels.size(); j += sc) {
    std::size_t k = kMaxColumnLabel;
    std::string label = shorten_text_front(column_labels[j], k);
    // Each try cuts the full label again with one character less, and stops at two characters even
    // if the text is still too wide.
    while (k > kMinColumnLabel && text_width(label, style) > column_room)
      label = shorten_text_front(column_labels[j], --k);
    out += "<text class=\"qvp-lt\" x=\"" + px_text(x0 + (static_cast<double>(j) + 0.5) * cell) + "\" y=\"" +
           px_text(kGridTop + static_cast<double>(r_count) * cell + 15) + "\" text-anchor=\"middle\">" +
           xml_escape(label) + "</text>";
  }
}

}  // namespace

std::string heat_grid_body(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                           const std::vector<std::string>& column_labels, std::string_view headline) {
  const std::size_t r_count = rows.size();
  const std::size_t c_count = rows.empty() ? 0 : rows.front().size();
  // The tighter of height and width decides the side, capped at 70. A 10 x 10 matrix gets
  // min(25.4, 39.4) = 25.4 and starts at 110 + (394 - 254) / 2 = 180; a 3 x 4 one hits the cap and
  // starts at 167.
  double cell = std::min(kGridHeight / static_cast<double>(r_count), kMaxCell);
  // With an empty first row there is no width to divide, so the height alone decides.
  if (c_count != 0) cell = std::min(cell, kGridWidth / static_cast<double>(c_count));
  const double x0 = kGridLeft + (kGridWidth - cell * static_cast<double>(c_count)) * 0.5;
  // Only finite entries count, because a single infinity would push every other shade down to the
  // faintest.
  double maxabs = 0;
  for (const auto& row : rows)
    for (double v : row)
      if (std::isfinite(v)) maxabs = std::max(maxabs, std::fabs(v));
  // The values are written in their squares only when the widest fits at a
  // readable size.
  std::vector<std::vector<std::string>> texts(r_count);
  double widest = 0;  // in ems
  const TextStyle one_em = text_style("qvp-ht", 1.0);
  for (std::size_t r = 0; r < r_count; ++r)
    for (double v : rows[r]) {
      // Entries that are not finite get a text too, so that texts[r][c] stays in step with
      // rows[r][c]; it is never written but still counts towards the widest.
      texts[r].push_back(format_sig(v, kCellDigits));
      widest = std::max(widest, text_width(texts[r].back(), one_em));
    }
  // Widths are measured at size 1, so the room divided by the widest is the largest size that
  // fits, rounded down to a tenth: a square of 25.4 and a text of 2 ems give 22.4 / 2 = 11.2.
  const double fitting = widest > 0 ? std::floor(10 * (cell - kCellTextRoom) / widest) / 10 : 14;
  // The fitting size can pull the result below the readable minimum, in which case the next line
  // drops all value texts.
  const double fs = std::min(bounded(0.32 * cell, kMinCellFont, 14), fitting);
  const bool values = r_count * c_count <= kMaxValueCells && fs >= kMinCellFont;

  std::string out;
  plot_headline(out, headline);
  for (std::size_t r = 0; r < r_count; ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const double v = rows[r][c];
      const double x = x0 + static_cast<double>(c) * cell;
      const double y = kGridTop + static_cast<double>(r) * cell;
      // Handled before the shade is computed, since NaN or infinity would otherwise end up in the
      // opacity.
      if (!std::isfinite(v)) {
        out += "<rect class=\"qvp-f\" x=\"" + px_text(x) + "\" y=\"" + px_text(y) + "\" width=\"" + px_text(cell) +
               "\" height=\"" + px_text(cell) + "\"/>";
        continue;
      }
      // Shades run from 0.12 for zero to 0.90 for the largest magnitude: with a maximum of 10, the
      // entry -5 gets 0.12 + 0.78 * 0.5 = 0.51. An all-zero matrix takes the faintest shade
      // instead of dividing zero by zero.
      const double opacity = maxabs > 0 ? kMinOpacity + kOpacityRange * std::fabs(v) / maxabs : kMinOpacity;
      // Zero takes the positive colour. The square is one unit smaller than its cell, which leaves
      // a gap to its neighbours.
      out += std::string("<rect class=\"") + (v < 0 ? "qvp-hn" : "qvp-hp") + "\" x=\"" + px_text(x) + "\" y=\"" +
             px_text(y) + "\" width=\"" + px_text(cell - 1) + "\" height=\"" + px_text(cell - 1) +
             "\" fill-opacity=\"" + opacity_text(opacity) + "\"/>";
      if (values)
        out += "<text class=\"qvp-ht\" x=\"" + px_text(x + cell / 2) + "\" y=\"" + px_text(y + cell / 2 + 0.35 * fs) +
               "\" text-anchor=\"middle\" font-size=\"" + short_number(fs) + "\">" + xml_escape(texts[r][c]) +
               "</text>";
    }
  write_grid_labels(out, row_labels, column_labels, x0, cell, r_count, c_count);
  return out;
}

std::optional<FigureBody> matrix_heat_map_figure(const FigureContext& context) {
  for (const OutputEntry& entry : context.outputs) {
    if (entry.symbol.find("edge") != std::string::npos) continue;
    const std::optional<std::vector<std::vector<double>>> matrix = json_matrix(entry.value);
    // A 1 x 1 matrix is passed over and the search goes on. Calling front() relies on json_matrix
    // returning at least one row whenever it returns a matrix.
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
