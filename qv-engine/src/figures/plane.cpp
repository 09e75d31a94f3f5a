// Points and vectors in the plane, on equal axes.
//
// Sections:
//   1. Texts and units
//   2. Vectors as arrows
//   3. Points, their labels and further point sets
//   4. Drawing
//   5. The figure
#include "figures/plane.h"

#include <algorithm>
#include <cmath>

#include "figures/axes.h"
#include "figures/draw.h"
#include "figures/read.h"
#include "figures/placement.h"
#include "figures/text.h"
#include "figures/textbox.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr std::size_t kMinPoints = 3;
constexpr std::size_t kMaxPoints = 400;
// Limits the input matrices drawn as squares. Matrices of the answer are drawn whatever their row
// count.
constexpr std::size_t kMaxInputSquares = 20;
// Cuts the drawing only: the axis ranges are still fitted to the rows past the fortieth.
constexpr std::size_t kMaxSquaresPerSet = 40;
constexpr std::size_t kMaxVectors = 5;
constexpr std::size_t kMaxLegendLabels = 4;
// A component of w no larger than this counts as zero, so it is not used as a divisor.
constexpr double kTinyComponent = 1e-300;

const char* const kAnswerLines[] = {"qvp-c", "qvp-c2", "qvp-c3"};
const char* const kAnswerDots[] = {"qvp-d", "qvp-d2", "qvp-d3"};
const char* const kLabelDots[] = {"qvp-d", "qvp-d2", "qvp-d3", "qvp-d4"};

// A two-entry vector and where it came from. from_answer decides which table its unit is looked up
// in, which line and dot classes it gets, and whether vectors_figure has anything to show.
struct PlaneVector {
  std::string name;
  double x = 0;
  double y = 0;
  bool from_answer = false;
};

struct PointSet {
  std::string name;
  std::vector<std::vector<double>> points;
};

// ---------------------------------------------------------------------------
// 1. Texts and units

std::string pair_text(double x, double y) {
  return "(" + format_sig(x, kValueDigits) + ", " + format_sig(y, kValueDigits) + ")";
}

// The unit of the first output with this symbol. An unknown name gives the empty string, which
// compares equal to the unit of an entry that states none.
std::string unit_of_answer(const FigureContext& context, const std::string& name) {
  for (const OutputEntry& entry : context.outputs)
    if (entry.symbol == name) return entry.unit;
  return "";
}

std::string unit_of_input(const FigureContext& context, const std::string& name) {
  const InputRecord* record = context.record_of(name);
  return record ? record->unit : "";
}

// ---------------------------------------------------------------------------
// 2. Vectors as arrows

std::optional<FigureBody> vectors_figure(const FigureContext& context, std::vector<PlaneVector> vectors) {
  // Outputs of two numbers join behind the input vectors the caller passed in, so inputs come
  // first in the drawing, the caption and the choice of label places.
  for (const OutputEntry& entry : context.outputs) {
    if (!entry.value.is_array() || entry.value.items().size() != 2) continue;
    if (const std::optional<std::vector<double>> xy = json_numbers(entry.value.items()))
      vectors.push_back(PlaneVector{entry.symbol, (*xy)[0], (*xy)[1], true});
  }
  const auto unit = [&](const PlaneVector& v) {
    return v.from_answer ? unit_of_answer(context, v.name) : unit_of_input(context, v.name);
  };
  // The first answer sets the unit for the whole figure, since one pair of axes cannot carry two
  // units. With an answer in m and inputs in m and s, the vector in s is dropped. Without an
  // answer the filter is skipped and the check further down returns none.
  const auto first_answer = std::find_if(vectors.begin(), vectors.end(), [](const PlaneVector& v) { return v.from_answer; });
  if (first_answer != vectors.end()) {
    // Copied out before the erase, which shifts the elements and would leave first_answer pointing
    // at a different vector.
    const std::string reference = unit(*first_answer);
    std::erase_if(vectors, [&](const PlaneVector& v) { return unit(v) != reference; });
  }
  std::vector<std::string> zero;
  // The predicate also collects the names it removes, for the caption. The test is exact, so a
  // vector of tiny but non-zero entries stays an arrow. It runs after the unit filter, so a zero
  // vector in another unit is not named.
  std::erase_if(vectors, [&](const PlaneVector& v) {
    if (v.x != 0 || v.y != 0) return false;
    zero.push_back(v.name);
    return true;
  });
  // Counted after the zero vectors are gone: an input (1, 2) with an answer (0, 0) leaves one
  // arrow and gives no figure.
  if (vectors.size() < 2 || std::none_of(vectors.begin(), vectors.end(), [](const PlaneVector& v) { return v.from_answer; }))
    return std::nullopt;
  if (vectors.size() > kMaxVectors) vectors.resize(kMaxVectors);

  // The origin is entered along with the tips, so the axes are fitted to the arrows' common start
  // as well as to their ends.
  std::vector<double> xs{0};
  std::vector<double> ys{0};
  for (const PlaneVector& v : vectors) {
    xs.push_back(v.x);
    ys.push_back(v.y);
  }
  const auto [sx, sy] = equal_axes(xs, ys);
  std::string out;
  plot_axes(out, sx, sy, "First entry", "Second entry", context.answer_text);
  const std::string ox = px_text(sx.map(0));
  const std::string oy = px_text(sy.map(0));
  // Each tip's label where no vector crosses it and no label placed before
  // lies under it.
  std::vector<PixelSegment> lines;
  // Gathered for the whole set before the first label is placed, so that an early label also keeps
  // clear of arrows drawn later.
  for (const PlaneVector& v : vectors) lines.push_back(PixelSegment{sx.map(0), sy.map(0), sx.map(v.x), sy.map(v.y)});
  // The same class as the text elements written below. The two must stay in step, or the boxes
  // would be measured for a different font than the one shown.
  const TextStyle style = text_style("qvp-bt");
  std::string list;
  std::vector<TextBox> placed;
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    const PlaneVector& v = vectors[i];
    const double px = sx.map(v.x);
    const double py = sy.map(v.y);
    // The index counts inputs too: after two input vectors the first answer has i = 2 and takes
    // the third class of both lists. Input vectors share one class.
    const char* line = v.from_answer ? kAnswerLines[i % 3] : "qvp-c4";
    const char* dot = v.from_answer ? kAnswerDots[i % 3] : "qvp-d4";
    // Kept unescaped for measuring, because an escaped character such as an ampersand is several
    // characters in the markup but one on the page. Escaping happens where the text is written
    // out.
    const std::string label = v.name + " " + pair_text(v.x, v.y);
    const LabelPlace place = place_point_label(px, py, label, style, lines, placed);
    // Recorded before the next vector is handled, so later labels make way for earlier ones.
    placed.push_back(text_box(place.x, place.baseline, place.anchor, label, style));
    out += std::string("<line class=\"") + line + "\" x1=\"" + ox + "\" y1=\"" + oy + "\" x2=\"" + px_text(px) +
           "\" y2=\"" + px_text(py) + "\"/><circle class=\"" + dot + "\" cx=\"" + px_text(px) + "\" cy=\"" +
           px_text(py) + "\" r=\"4.5\"/><text class=\"qvp-bt\" x=\"" + px_text(place.x) + "\" y=\"" +
           px_text(place.baseline) + "\" text-anchor=\"" + anchor_name(place.anchor) + "\">" + xml_escape(label) +
           "</text>";
    list += (i ? ", " : "") + v.name + " = " + pair_text(v.x, v.y);
  }
  FigureBody body;
  body.title = "The vectors in the plane";
  body.body = std::move(out);
  body.caption_start = "Each vector drawn from the origin: " + list + " (answers drawn bold).";
  // A zero vector has no arrow to show, so the caption names it instead of letting it vanish.
  if (!zero.empty()) {
    body.caption_start += " Zero (not drawn): ";
    for (std::size_t i = 0; i < zero.size(); ++i) body.caption_start += (i ? ", " : "") + zero[i];
    body.caption_start += ".";
  }
  return body;
}


// ---------------------------------------------------------------------------
// 3. Points, their labels and further point sets

// The declared inputs that coerce, in order, and what the plane draws of
// them: two-entry vectors, and the first two-column matrix of 3 to 400 rows
// as the points. None when some input is a graph's edges.
struct CoercedNamed {
  std::string name;
  CoercedValue value;
};

// What plane_inputs found. Empty points means that no matrix qualified, which plane_figure takes
// as the sign to draw arrows instead. coerced repeats the vectors and the points matrix, so
// point_labels and point_sets can search the inputs in order.
struct PlaneInputs {
  std::vector<PlaneVector> vectors;
  std::vector<std::vector<double>> points;
  std::string points_name;
  std::vector<CoercedNamed> coerced;
};

std::optional<PlaneInputs> plane_inputs(const FigureContext& context) {
  PlaneInputs in;
  // Needs context.inputs to be set. Inputs without a record are passed over, as are those whose
  // value does not coerce.
  for (const auto& [name, value] : *context.inputs) {
    const InputRecord* record = context.record_of(name);
    if (!record) continue;
    // Tested before coercion, so an edges input rules out the plane even when its value cannot be
    // read, and whatever vectors were collected before it are discarded.
    if (record->type == "edges") return std::nullopt;
    std::optional<CoercedValue> c = coerced_input(*record, value);
    if (!c) continue;
    if (const auto* v = std::get_if<std::vector<double>>(&c->value); v && v->size() == 2) {
      in.vectors.push_back(PlaneVector{name, (*v)[0], (*v)[1], false});
    } else if (const auto* m = std::get_if<CoercedValue::Matrix>(&c->value);
               m && in.points.empty() && m->front().size() == 2 && m->size() >= kMinPoints && m->size() <= kMaxPoints) {
      // Copied rather than moved, because m points into *c, which is itself moved into coerced
      // below. A later matrix that would also qualify stays in coerced, where point_sets may pick
      // it up as squares.
      in.points = *m;
      in.points_name = name;
    }
    in.coerced.push_back(CoercedNamed{name, std::move(*c)});
  }
  return in;
}

// A label per point: from the first answer list of numbers or texts as long
// as the points, else from an input vector as long.
struct PointLabels {
  // Set together with texts: when a name is present, texts holds one entry per point, in the order
  // of the rows. draw_points and the legend rely on that.
  std::optional<std::string> name;
  std::vector<std::string> texts;
};

PointLabels point_labels(const FigureContext& context, const PlaneInputs& in) {
  const std::size_t n = in.points.size();
  PointLabels labels;
  // Outputs are tried first, so a computed grouping wins over a given one. One item that is
  // neither number nor text disqualifies the whole list, and the search goes on to the next
  // output.
  for (const OutputEntry& entry : context.outputs) {
    if (!entry.value.is_array() || entry.value.items().size() != n) continue;
    const auto& items = entry.value.items();
    if (!std::all_of(items.begin(), items.end(), [](const JsonValue& v) { return v.is_number() || v.is_string(); }))
      continue;
    labels.name = entry.symbol;
    // Numbers are turned into texts at display precision, and colours go by these texts, so values
    // that format alike share a colour.
    for (const JsonValue& item : items)
      labels.texts.push_back(item.is_string() ? item.text() : format_sig(json_finite_number(item).value_or(0.0), kValueDigits));
    break;
  }
  // Reached when no output matched. The first input vector as long as the points is taken.
  if (!labels.name)
    for (const CoercedNamed& c : in.coerced)
      if (const auto* v = std::get_if<std::vector<double>>(&c.value.value); v && v->size() == n) {
        labels.name = c.name;
        for (double x : *v) labels.texts.push_back(format_sig(x, kValueDigits));
        break;
      }
  return labels;
}

// Further two-column point sets drawn as squares: every such answer matrix,
// and the other small two-column input matrices.
std::vector<PointSet> point_sets(const FigureContext& context, const PlaneInputs& in) {
  std::vector<PointSet> sets;
  for (const OutputEntry& entry : context.outputs)
    if (const auto matrix = json_matrix(entry.value); matrix && matrix->front().size() == 2)
      sets.push_back(PointSet{entry.symbol, *matrix});
  // Leaving out points_name keeps a points matrix of 20 rows or fewer from being drawn a second
  // time as squares over its own dots.
  for (const CoercedNamed& c : in.coerced)
    if (const auto* m = std::get_if<CoercedValue::Matrix>(&c.value.value);
        m && m->front().size() == 2 && m->size() <= kMaxInputSquares && c.name != in.points_name)
      sets.push_back(PointSet{c.name, *m});
  return sets;
}

// The number of the first input named "b", when it reads as one.
std::optional<double> input_b(const FigureContext& context) {
  // Reads the raw inputs rather than the coerced ones, so b needs no record. The search ends at
  // the first b even if its text does not parse.
  for (const auto& [name, value] : *context.inputs) {
    if (name != "b") continue;
    if (const std::optional<std::string> text = input_value_text(value))
      if (const auto quantity = parse_quantity_text(*text)) return quantity->first;
    break;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// 4. Drawing

// The dashed line w.x + b = 0 across the plot.
void draw_separating_line(std::string& out, const AxisScale& sx, const AxisScale& sy, std::pair<double, double> w,
                          double b) {
  const auto [w1, w2] = w;
  auto line = [&](double x1, double y1, double x2, double y2) {
    out += "<line class=\"qvp-c4\" stroke-dasharray=\"6 4\" x1=\"" + px_text(sx.map(x1)) + "\" y1=\"" +
           px_text(sy.map(y1)) + "\" x2=\"" + px_text(sx.map(x2)) + "\" y2=\"" + px_text(sy.map(y2)) + "\"/>";
  };
  // Solved for y at both ends of the x range. With w = (1, 2) and b = -4, x = 0 gives y = 2 and x
  // = 4 gives y = 0. The ends may lie far above or below the plot, so the caller draws this inside
  // the clip group.
  if (std::fabs(w2) > kTinyComponent)
    line(sx.lo, -(w1 * sx.lo + b) / w2, sx.hi, -(w1 * sx.hi + b) / w2);
  else if (std::fabs(w1) > kTinyComponent)
    line(-b / w1, sy.lo, -b / w1, sy.hi);
}

// The points as dots, coloured by their label; returns the distinct labels
// in order of first appearance.
std::vector<std::string> draw_points(std::string& out, const AxisScale& sx, const AxisScale& sy,
                                     const std::vector<std::vector<double>>& points,
                                     const std::vector<std::string>& labels) {
  // Doubles as the colour key: a label's position here picks its class, and the caller builds the
  // legend from the same positions. Labels a, b, a give classes 0, 1, 0. Labels must be empty or
  // as long as points.
  std::vector<std::string> distinct;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char* css = "qvp-d";
    if (!labels.empty()) {
      auto found = std::find(distinct.begin(), distinct.end(), labels[i]);
      // insert returns an iterator to the new element, so found stays valid even when the vector
      // reallocates.
      if (found == distinct.end()) found = distinct.insert(distinct.end(), labels[i]);
      css = kLabelDots[static_cast<std::size_t>(found - distinct.begin()) % 4];
    }
    out += std::string("<circle class=\"") + css + "\" cx=\"" + px_text(sx.map(points[i][0])) + "\" cy=\"" +
           px_text(sy.map(points[i][1])) + "\" r=\"5\"/>";
  }
  return distinct;
}

// The point sets as squares (at most kMaxSquaresPerSet each) and the other
// vectors as stars.
void draw_squares_and_stars(std::string& out, const AxisScale& sx, const AxisScale& sy,
                            const std::vector<PointSet>& sets, const std::vector<PlaneVector>& stars) {
  // The offset of 6 centres a square of 12 on its point. It is applied in pixels, after mapping,
  // so the size does not depend on the scale.
  for (const PointSet& set : sets)
    for (std::size_t i = 0; i < set.points.size() && i < kMaxSquaresPerSet; ++i)
      out += "<rect class=\"qvp-k\" x=\"" + px_text(sx.map(set.points[i][0]) - 6) + "\" y=\"" +
             px_text(sy.map(set.points[i][1]) - 6) + "\" width=\"12\" height=\"12\"/>";
  for (const PlaneVector& star : stars) {
    const double px = sx.map(star.x);
    const double py = sy.map(star.y);
    // A five-pointed star in one stroke, joining every second tip: top, lower right, upper left,
    // upper right, lower left. Pixel y grows downwards, so py - 9 is the top.
    out += "<path class=\"qvp-m\" d=\"M" + px_text(px) + "," + px_text(py - 9) + " L" + px_text(px + 8) + "," +
           px_text(py + 6) + " L" + px_text(px - 8) + "," + px_text(py - 3) + " L" + px_text(px + 8) + "," +
           px_text(py - 3) + " L" + px_text(px - 8) + "," + px_text(py + 6) + " Z\"/>";
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// 5. The figure

std::optional<FigureBody> plane_figure(const FigureContext& context) {
  std::optional<PlaneInputs> read = plane_inputs(context);
  if (!read) return std::nullopt;
  PlaneInputs& in = *read;
  if (in.points.empty()) return vectors_figure(context, std::move(in.vectors));

  const std::size_t n = in.points.size();
  const PointLabels labels = point_labels(context, in);
  const std::vector<PointSet> sets = point_sets(context, in);
  // The first input vector named w gives the coefficients of the line, not a position, so it is
  // kept out of the stars even when b is missing and no line is drawn.
  std::optional<std::pair<double, double>> w;
  for (const PlaneVector& v : in.vectors)
    if (v.name == "w") {
      w = std::pair<double, double>(v.x, v.y);
      break;
    }
  const std::optional<double> b = input_b(context);
  std::vector<PlaneVector> stars;
  for (const PlaneVector& v : in.vectors)
    if (v.name != "w") stars.push_back(v);

  // Points, squares and stars all enter the ranges so that they fit on the axes. The line does
  // not, as it has no ends of its own to fit.
  std::vector<double> xs;
  std::vector<double> ys;
  for (const auto& p : in.points) {
    xs.push_back(p[0]);
    ys.push_back(p[1]);
  }
  for (const PointSet& set : sets)
    for (const auto& p : set.points) {
      xs.push_back(p[0]);
      ys.push_back(p[1]);
    }
  for (const PlaneVector& star : stars) {
    xs.push_back(star.x);
    ys.push_back(star.y);
  }
  const auto [sx, sy] = equal_axes(xs, ys);

  std::string out;
  plot_axes(out, sx, sy, "First column", "Second column", context.answer_text);
  // Opens the group that the closing tag below ends. Later elements paint over earlier ones, so
  // the line goes first and the dots lie on top of it. The legend is written after the group is
  // closed, outside the clip.
  open_plot_clip(out);
  if (w && b) draw_separating_line(out, sx, sy, *w, *b);
  const std::vector<std::string> distinct = draw_points(out, sx, sy, in.points, labels.texts);
  draw_squares_and_stars(out, sx, sy, sets, stars);
  out += "</g>";
  // Past four labels the classes repeat and a legend could not tell them apart. The limit also
  // keeps k inside kLabelDots, and non-empty texts guarantee that labels.name is set.
  if (!labels.texts.empty() && distinct.size() <= kMaxLegendLabels) {
    std::vector<LegendEntry> legend;
    for (std::size_t k = 0; k < distinct.size(); ++k) legend.push_back(LegendEntry{*labels.name + " " + distinct[k], kLabelDots[k]});
    legend_row(out, legend);
  }

  FigureBody body;
  body.title = "The points of " + in.points_name + " in the plane";
  body.body = std::move(out);
  std::string caption = "The " + std::to_string(n) + " rows of " + in.points_name +
                        " as points (first column across, second up)";
  if (labels.name && !labels.texts.empty()) caption += ", coloured by " + *labels.name;
  caption += ".";
  for (const PointSet& set : sets)
    caption += " Squares: " + set.name + " (" + std::to_string(set.points.size()) + " points).";
  for (const PlaneVector& star : stars) caption += " Star: " + star.name + " = " + pair_text(star.x, star.y) + ".";
  if (w && b) caption += " Line: where w.x + b = 0.";
  body.caption_start = std::move(caption);
  return body;
}

}  // namespace qv::figures
