// The network of an edges answer: which nodes the answer and the inputs
// name, where the nodes stand, and the texts laid out before drawing.
//
// Sections:
//   1. Nodes and what the answer and the inputs say of them
//   2. Positions and texts
//   3. Drawing
//   4. The figure
#include "figures/network.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/text.h"
#include "figures/axes.h"
#include "figures/read.h"
#include "base/utf8.h"
#include "figures/text.h"
#include "figures/textbox.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr std::size_t kMaxEdges = 60;
constexpr std::size_t kMaxNodes = 32;
constexpr std::size_t kMaxWeightedEdges = 30;  // more edges carry no weight labels
constexpr std::size_t kMaxNamedArray = 64;
constexpr unsigned kNodeValueDigits = 3;
constexpr std::size_t kMaxNodeLabel = 4;
constexpr std::size_t kManyNodes = 16;  // more nodes get smaller discs
constexpr double kLargeDisc = 13;
constexpr double kSmallDisc = 9;
constexpr double kRingGap = 5;
constexpr double kEllipseX = 300;
constexpr double kEllipseY = 165;
constexpr double kEllipseRx = 136.25;
constexpr double kEllipseRy = 109;
constexpr double kNameDrop = 4.5;    // a node's name sits this far under its centre
constexpr double kValueDrop = 15;    // its value's baseline this far under its disc
constexpr double kTextGap = 1;       // room kept between two texts of the network
constexpr double kWeightShift = 4;   // an edge's weight stands this far right of and above its middle

// ---------------------------------------------------------------------------
// 1. Nodes and what the answer and the inputs say of them

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// A node text named by a JSON item: a string, or a number written as an
// integer (a whole float such as 1.0 names no node).
std::optional<std::string> node_text(const JsonValue& item) {
  if (item.is_string()) return item.text();
  if (const std::optional<std::int64_t> n = item.as_i64()) return format_int(*n);
  return std::nullopt;
}

// The row a node text names: decimal digits with an optional "+", no "-".
std::optional<std::uint64_t> row_index(const std::string& text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 19) return std::nullopt;
  std::uint64_t k = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    k = k * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return k;
}

// Buses numbered 1..n in some order: values given in bus order then belong
// to the node of each number, not to the order in which the edges name them.
std::optional<std::vector<std::size_t>> bus_order(const std::vector<std::string>& nodes) {
  std::vector<std::size_t> position(nodes.size());
  std::vector<bool> seen(nodes.size(), false);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::optional<std::uint64_t> k = row_index(nodes[i]);
    if (!k || nodes[i].front() == '+' || (nodes[i].size() > 1 && nodes[i].front() == '0')) return std::nullopt;
    if (*k < 1 || *k > nodes.size() || seen[*k - 1]) return std::nullopt;
    seen[*k - 1] = true;
    position[i] = static_cast<std::size_t>(*k - 1);
  }
  return position;
}


// Coordinates from a two-column matrix input whose rows every node names
// (node k is row k); the last such input wins. None otherwise.
std::optional<std::vector<std::pair<double, double>>> given_coordinates(const FigureContext& context,
                                                                         const std::vector<std::string>& nodes) {
  std::optional<std::vector<std::pair<double, double>>> given_at;
  for (const auto& [name, value] : *context.inputs) {
    const InputRecord* record = context.record_of(name);
    if (!record || record->type != "matrix") continue;
    const std::optional<CoercedValue> coerced = coerced_input(*record, value);
    if (!coerced) continue;
    const auto* matrix = std::get_if<CoercedValue::Matrix>(&coerced->value);
    if (!matrix || matrix->empty() || matrix->front().size() != 2) continue;
    std::vector<std::pair<double, double>> at;
    for (const std::string& node : nodes) {
      const std::optional<std::uint64_t> k = row_index(node);
      if (!k || *k >= matrix->size()) break;
      at.emplace_back((*matrix)[*k][0], (*matrix)[*k][1]);
    }
    if (at.size() == nodes.size()) given_at = std::move(at);
  }
  return given_at;
}

// What the answer says of the nodes: the nodes it names (filled), and a
// list output with one number per node written under each node.
struct NodeMarks {
  std::vector<std::string> filled;
  std::optional<std::string> values_symbol;
  std::vector<std::string> node_values;
};

NodeMarks node_marks(const FigureContext& context, const std::vector<std::string>& nodes) {
  const std::size_t n = nodes.size();
  NodeMarks marks;
  marks.node_values.resize(n);
  for (const OutputEntry& entry : context.outputs) {
    const JsonValue& value = entry.value;
    if (value.is_array()) {
      const auto& items = value.items();
      if (items.empty() || items.size() > kMaxNamedArray) continue;
      std::vector<std::optional<std::string>> texts;
      for (const JsonValue& item : items) texts.push_back(node_text(item));
      if (!marks.values_symbol && items.size() == n) {
        const std::optional<std::vector<double>> numbers = json_numbers(items);
        const bool names_all = std::all_of(texts.begin(), texts.end(), [&](const auto& t) { return t && contains(nodes, *t); });
        if (numbers && !names_all) {
          marks.values_symbol = entry.symbol;
          const std::optional<std::vector<std::size_t>> buses = bus_order(nodes);
          for (std::size_t i = 0; i < n; ++i)
            marks.node_values[i] = format_sig((*numbers)[buses ? (*buses)[i] : i], kNodeValueDigits);
          continue;
        }
      }
      if (items.size() < n &&
          std::all_of(texts.begin(), texts.end(), [&](const auto& t) { return t && contains(nodes, *t); }))
        for (const auto& t : texts)
          if (!contains(marks.filled, *t)) marks.filled.push_back(*t);
      continue;
    }
    if (const std::optional<std::string> text = node_text(value); text && contains(nodes, *text)) {
      const std::string& s = entry.symbol;
      for (std::string_view word : {"best", "most", "node", "nearest", "farthest"})
        if (s.find(word) != std::string::npos) {
          marks.filled.push_back(*text);
          break;
        }
    }
  }
  return marks;
}

// The nodes that other inputs name (a text, integer or vector input listing
// some but not all nodes, or a number input naming one).
std::vector<std::string> ringed_nodes(const FigureContext& context, const std::vector<std::string>& nodes,
                                      const std::string& network_name) {
  std::vector<std::string> ringed;
  for (const auto& [name, value] : *context.inputs) {
    if (name == network_name) continue;
    const InputRecord* record = context.record_of(name);
    if (!record) continue;
    const std::string text = input_value_text(value).value_or("");
    std::vector<std::string> pieces;
    if (record->type == "text" || record->type == "integer" || record->type == "vector") {
      std::size_t start = 0;
      for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ',' || text[i] == ';' || text[i] == ' ') {
          const std::string_view piece = strip_white_space(std::string_view(text).substr(start, i - start));
          if (!piece.empty()) pieces.emplace_back(piece);
          start = i + 1;
        }
    } else if (record->type == "number") {
      pieces.emplace_back(strip_white_space(text));
    } else {
      continue;
    }
    if (pieces.empty() || pieces.size() >= nodes.size() ||
        !std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return contains(nodes, p); }))
      continue;
    for (const std::string& piece : pieces)
      if (!contains(ringed, piece)) ringed.push_back(piece);
  }
  return ringed;
}

// ---------------------------------------------------------------------------
// 2. Positions and texts

// Pixel positions of the nodes: the given coordinates on equal axes, else
// evenly round an ellipse from the top.
std::vector<std::pair<double, double>> node_positions(std::size_t n,
                                                      const std::optional<std::vector<std::pair<double, double>>>& given_at) {
  std::vector<std::pair<double, double>> at(n);
  if (given_at) {
    std::vector<double> xs, ys;
    for (const auto& [x, y] : *given_at) {
      xs.push_back(x);
      ys.push_back(y);
    }
    const auto [sx, sy] = equal_axes(xs, ys);
    for (std::size_t i = 0; i < n; ++i) at[i] = {sx.map((*given_at)[i].first), sy.map((*given_at)[i].second)};
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const double theta = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n) - std::numbers::pi / 2;
      at[i] = {kEllipseX + kEllipseRx * std::cos(theta), kEllipseY + kEllipseRy * std::sin(theta)};
    }
  }
  return at;
}

// The texts of a network, laid out before anything is written: the node
// names, cut further while two of them would overlap; the values under the
// nodes and the weights at the middles of the edges, each set written only
// when none of it runs over another text or off the frame.
struct NetworkTexts {
  std::vector<std::string> names;
  std::vector<std::string> values;   // empty when not written
  std::vector<std::optional<std::string>> weights;  // one per edge; empty when not written
  bool weights_written = false;
};

// The name of a node in at most k characters: as the reader cut it, or its
// last k characters when it has to be shorter still.
std::string node_name(const std::string& node, std::size_t k) {
  if (k >= kMaxNodeLabel) return shorten_text(node, kMaxNodeLabel);
  const std::vector<char32_t> characters = utf8::decode_all(node);
  std::string name;
  for (std::size_t i = characters.size() > k ? characters.size() - k : 0; i < characters.size(); ++i)
    utf8::append(name, characters[i]);
  return name;
}

// The pixel position of a node of the network.
std::pair<double, double> node_at(const std::vector<std::string>& nodes,
                                  const std::vector<std::pair<double, double>>& at, const std::string& node) {
  return at[static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin())];
}

// Where an edge's weight stands: a little right of and above its middle.
std::pair<double, double> weight_at(const std::vector<std::string>& nodes,
                                    const std::vector<std::pair<double, double>>& at, const NetworkEdge& edge) {
  const auto [x1, y1] = node_at(nodes, at, edge.from);
  const auto [x2, y2] = node_at(nodes, at, edge.to);
  return {(x1 + x2) / 2 + kWeightShift, (y1 + y2) / 2 - kWeightShift};
}

bool any_overlap(const std::vector<TextBox>& boxes, const std::vector<TextBox>& others) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (!box_within(boxes[i], kFrameMargin, kFrameMargin, kFrameWidth - kFrameMargin, kFrameHeight - kFrameMargin))
      return true;
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      if (boxes_overlap(boxes[i], boxes[j], kTextGap)) return true;
    for (const TextBox& other : others)
      if (boxes_overlap(boxes[i], other, kTextGap)) return true;
  }
  return false;
}

NetworkTexts network_texts(const std::vector<NetworkEdge>& edges, const std::vector<std::string>& nodes,
                           const std::vector<std::pair<double, double>>& at, const NodeMarks& marks, double r) {
  NetworkTexts texts;
  std::vector<TextBox> taken;
  for (std::size_t k = kMaxNodeLabel; k >= 1; --k) {
    texts.names.clear();
    taken.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      texts.names.push_back(node_name(nodes[i], k));
      taken.push_back(text_box(at[i].first, at[i].second + kNameDrop, Anchor::Middle, texts.names.back(),
                               text_style("qvp-bt")));
    }
    if (!any_overlap(taken, {}) || k == 1) break;
  }
  if (marks.values_symbol) {
    std::vector<TextBox> boxes;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      boxes.push_back(text_box(at[i].first, at[i].second + r + kValueDrop, Anchor::Middle, marks.node_values[i],
                               text_style("qvp-vt")));
    if (!any_overlap(boxes, taken)) {
      texts.values = marks.node_values;
      taken.insert(taken.end(), boxes.begin(), boxes.end());
    }
  }
  texts.weights.assign(edges.size(), std::nullopt);
  if (edges.size() <= kMaxWeightedEdges) {
    std::vector<TextBox> boxes;
    std::vector<std::optional<std::string>> weights;
    for (const NetworkEdge& edge : edges) {
      if (!edge.weight) {
        weights.emplace_back();
        continue;
      }
      const auto [x, y] = weight_at(nodes, at, edge);
      weights.push_back(format_sig(*edge.weight, kValueDigits));
      boxes.push_back(text_box(x, y, Anchor::Middle, *weights.back(), text_style("qvp-vt")));
    }
    if (!boxes.empty() && !any_overlap(boxes, taken)) {
      texts.weights = std::move(weights);
      texts.weights_written = true;
    }
  }
  return texts;
}

// ---------------------------------------------------------------------------
// 3. Drawing

// The edges as lines, with their weights at their middles when written.
void draw_edges(std::string& out, const std::vector<NetworkEdge>& edges, const std::vector<std::string>& nodes,
                const std::vector<std::pair<double, double>>& at, const NetworkTexts& texts) {
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const auto [x1, y1] = node_at(nodes, at, edges[e].from);
    const auto [x2, y2] = node_at(nodes, at, edges[e].to);
    out += "<line class=\"qvp-k\" x1=\"" + px_text(x1) + "\" y1=\"" + px_text(y1) + "\" x2=\"" + px_text(x2) +
           "\" y2=\"" + px_text(y2) + "\"/>";
    if (texts.weights[e]) {
      const auto [x, y] = weight_at(nodes, at, edges[e]);
      out += "<text class=\"qvp-vt\" x=\"" + px_text(x) + "\" y=\"" + px_text(y) +
             "\" text-anchor=\"middle\">" + xml_escape(*texts.weights[e]) + "</text>";
    }
  }
}

// Each node as a disc with its name, ringed or filled as marked, and its
// value under it when written.
void draw_nodes(std::string& out, const std::vector<std::string>& nodes, const std::vector<std::pair<double, double>>& at,
                const NodeMarks& marks, const std::vector<std::string>& ringed, const NetworkTexts& texts, double r) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::string x = px_text(at[i].first);
    const double y = at[i].second;
    if (contains(ringed, nodes[i]))
      out += "<circle class=\"qvp-k\" cx=\"" + x + "\" cy=\"" + px_text(y) + "\" r=\"" + px_text(r + kRingGap) + "\"/>";
    out += std::string("<circle class=\"") + (contains(marks.filled, nodes[i]) ? "qvp-d" : "qvp-d4") + "\" cx=\"" + x +
           "\" cy=\"" + px_text(y) + "\" r=\"" + short_number(r) + "\"/><text class=\"qvp-bt\" x=\"" + x + "\" y=\"" +
           px_text(y + kNameDrop) + "\" text-anchor=\"middle\">" + xml_escape(texts.names[i]) + "</text>";
    if (!texts.values.empty())
      out += "<text class=\"qvp-vt\" x=\"" + x + "\" y=\"" + px_text(y + r + kValueDrop) + "\" text-anchor=\"middle\">" +
             xml_escape(texts.values[i]) + "</text>";
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// 4. The figure

std::optional<FigureBody> network_figure(const FigureContext& context) {
  std::vector<NetworkEdge> edges;
  std::string network_name;
  bool given = false;
  for (const auto& [name, value] : *context.inputs) {
    const InputRecord* record = context.record_of(name);
    if (!record || record->type != "edges") continue;
    const std::optional<CoercedValue> coerced = coerced_input(*record, value);
    if (!coerced) continue;
    const auto* list = std::get_if<CoercedValue::Edges>(&coerced->value);
    if (!list) continue;
    for (const CoercedEdge& edge : *list) edges.push_back(NetworkEdge{edge.from, edge.to, edge.weight});
    network_name = name;
    given = true;
    break;
  }
  if (edges.empty()) {
    given = false;
    for (const OutputEntry& entry : context.outputs) {
      if (entry.symbol.find("edge") == std::string::npos || !entry.value.is_array()) continue;
      network_name = entry.symbol;
      const auto& items = entry.value.items();
      for (std::size_t i = 0; i < items.size() && i < kMaxEdges; ++i) {
        const JsonValue& item = items[i];
        if (!item.is_array() || item.items().size() < 2) return std::nullopt;
        edges.push_back(NetworkEdge{json_as_text(item.items()[0]), json_as_text(item.items()[1]), std::nullopt});
      }
    }
  }
  return network_of_edges(context, std::move(edges), network_name, given);
}

std::optional<FigureBody> network_of_edges(const FigureContext& context, std::vector<NetworkEdge> edges,
                                           const std::string& network_name, bool given) {
  if (edges.empty() || edges.size() > kMaxEdges) return std::nullopt;
  std::vector<std::string> nodes;
  for (const NetworkEdge& edge : edges)
    for (const std::string* end : {&edge.from, &edge.to})
      if (!contains(nodes, *end)) nodes.push_back(*end);
  if (nodes.size() > kMaxNodes) return std::nullopt;

  const std::optional<std::vector<std::pair<double, double>>> given_at = given_coordinates(context, nodes);
  const NodeMarks marks = node_marks(context, nodes);
  const std::vector<std::string> ringed = ringed_nodes(context, nodes, network_name);
  const std::vector<std::pair<double, double>> at = node_positions(nodes.size(), given_at);

  const double r = nodes.size() <= kManyNodes ? kLargeDisc : kSmallDisc;
  const NetworkTexts texts = network_texts(edges, nodes, at, marks, r);
  std::string out;
  plot_headline(out, context.answer_text);
  draw_edges(out, edges, nodes, at, texts);
  draw_nodes(out, nodes, at, marks, ringed, texts, r);

  const std::size_t n = nodes.size();
  FigureBody body;
  body.title = given ? "The network of " + network_name + " (" + std::to_string(n) + " nodes, " +
                           std::to_string(edges.size()) + " edges)"
                     : "The computed " + network_name + " as a graph";
  body.body = std::move(out);
  // The weight phrase says that the edges carry weights only where they are
  // written on them: up to 30 edges, with room for every weight.
  body.caption_start = "The " + std::to_string(edges.size()) + " edges as given" +
                       (texts.weights_written ? " (weights written on them)" : "") +
                       ", drawn " + (given_at ? "at the given coordinates" : "with the nodes on a circle") + ".";
  if (!marks.filled.empty())
    body.caption_start += " Filled: nodes named by the answer (" + join(marks.filled, ", ") + ").";
  if (!ringed.empty()) body.caption_start += " Ringed: nodes named in the inputs (" + join(ringed, ", ") + ").";
  if (!texts.values.empty()) body.caption_start += " Under each node: its " + *marks.values_symbol + ".";
  return body;
}

}  // namespace qv::figures
