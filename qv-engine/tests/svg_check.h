// Checks of figure documents by real readers: a well-formed XML document
// (libxml2), the number of pixels librsvg paints when it renders one, and
// the layout of its texts (read back by libxml2, measured as the figure
// engine measures them): none off the frame, no two overlapping, no axis
// repeating a tick label, no y tick label touching the y title, no curve
// through a text, none astride the plot's frame, none smaller than the
// smallest size a figure writes. Shared by the figure tests of the engine and of the built-in model.
#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/textbox.h"

namespace qv::svg_check {

// Whether the text is a well-formed XML document, by libxml2.
inline bool well_formed_xml(std::string_view text) {
  xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "figure.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return false;
  xmlFreeDoc(doc);
  return true;
}

// How many pixels of the 520 x 340 rendering are not fully transparent;
// -1 when librsvg refuses the document.
inline long rendered_pixels(std::string_view svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    g_clear_error(&error);
    return -1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 520, 340);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, 520, 340};
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  g_clear_error(&error);
  cairo_surface_flush(surface);
  long painted = 0;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < 340; ++row)
    for (int col = 0; col < 520; ++col) painted += data[row * stride + col * 4 + 3] != 0;
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return ok ? painted : -1;
}

// One text of a figure as drawn: its characters, class, where it stands
// and the box it takes.
struct FigureText {
  std::string text;
  std::string css;
  std::string x;  // as written, to tell the axes' labels apart
  std::string y;
  std::string anchor;
  double size = 0;  // the font size in user units
  figures::TextBox box;
};

namespace detail {

inline std::string attribute(xmlNodePtr node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

inline figures::Anchor anchor_of(const std::string& anchor) {
  if (anchor == "middle") return figures::Anchor::Middle;
  if (anchor == "end") return figures::Anchor::End;
  return figures::Anchor::Start;
}

template <class Visit>
void visit_elements(xmlNodePtr node, const Visit& visit) {
  for (; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) {
      visit(node);
      visit_elements(node->children, visit);
    }
}

template <class Visit>
void visit_document(std::string_view svg, const Visit& visit) {
  xmlDocPtr doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "figure.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return;
  visit_elements(xmlDocGetRootElement(doc), visit);
  xmlFreeDoc(doc);
}

}  // namespace detail

// The texts of a figure's body (the title and description are not drawn).
inline std::vector<FigureText> figure_texts(std::string_view svg) {
  std::vector<FigureText> texts;
  detail::visit_document(svg, [&](xmlNodePtr node) {
    if (std::string_view(reinterpret_cast<const char*>(node->name)) != "text") return;
    FigureText t;
    xmlChar* content = xmlNodeGetContent(node);
    t.text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    t.css = detail::attribute(node, "class");
    t.x = detail::attribute(node, "x");
    t.y = detail::attribute(node, "y");
    t.anchor = detail::attribute(node, "text-anchor");
    const std::string size = detail::attribute(node, "font-size");
    const figures::TextStyle style =
        figures::text_style(t.css, size.empty() ? std::nullopt : std::optional<double>(std::atof(size.c_str())));
    t.size = style.size;
    const std::string transform = detail::attribute(node, "transform");
    double tx = 0, ty = 0, angle = 0;
    if (!transform.empty() && std::sscanf(transform.c_str(), "translate(%lf,%lf) rotate(%lf)", &tx, &ty, &angle) == 3 &&
        angle == -90) {
      t.box = figures::upright_text_box(tx, ty, detail::anchor_of(t.anchor), t.text, style);
    } else {
      t.box = figures::text_box(std::atof(t.x.c_str()), std::atof(t.y.c_str()), detail::anchor_of(t.anchor), t.text,
                                style);
    }
    texts.push_back(std::move(t));
  });
  return texts;
}

// The segments of the series lines of a plot ("qvp-c" to "qvp-c4" paths of
// moves and lines), in pixels; those of a path drawn clipped to the plot
// area end at its frame (the first of `frames`), as drawn.
struct Segment {
  double x1, y1, x2, y2;
};
inline std::optional<Segment> clipped_to(Segment s, const figures::TextBox& box) {
  double t0 = 0, t1 = 1;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.x1 - box.left, box.right - s.x1, s.y1 - box.top, box.bottom - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return std::nullopt;
  }
  return Segment{s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
}
inline std::vector<Segment> curve_segments(std::string_view svg, const std::vector<figures::TextBox>& frames = {}) {
  std::vector<Segment> segments;
  detail::visit_document(svg, [&](xmlNodePtr node) {
    if (std::string_view(reinterpret_cast<const char*>(node->name)) != "path") return;
    if (!detail::attribute(node, "class").starts_with("qvp-c")) return;
    const bool clipped = node->parent && node->parent->type == XML_ELEMENT_NODE &&
                         !detail::attribute(node->parent, "clip-path").empty();
    const std::string d = detail::attribute(node, "d");
    std::optional<std::pair<double, double>> pen;
    for (std::size_t at = 0; at < d.size();) {
      const char command = d[at];
      double x = 0, y = 0;
      int used = 0;
      if ((command != 'M' && command != 'L') || std::sscanf(d.c_str() + at + 1, "%lf,%lf%n", &x, &y, &used) != 2) break;
      if (command == 'L' && pen) {
        const Segment segment{pen->first, pen->second, x, y};
        if (!clipped || frames.empty())
          segments.push_back(segment);
        else if (const std::optional<Segment> inside = clipped_to(segment, frames.front()))
          segments.push_back(*inside);
      }
      pen = std::pair<double, double>(x, y);
      at += 1 + static_cast<std::size_t>(used);
      while (at < d.size() && d[at] == ' ') ++at;
    }
  });
  return segments;
}

// The frames of the plot areas ("qvp-f" rectangles) as boxes.
inline std::vector<figures::TextBox> plot_frames(std::string_view svg) {
  std::vector<figures::TextBox> frames;
  detail::visit_document(svg, [&](xmlNodePtr node) {
    if (std::string_view(reinterpret_cast<const char*>(node->name)) != "rect") return;
    if (detail::attribute(node, "class") != "qvp-f") return;
    const double x = std::atof(detail::attribute(node, "x").c_str());
    const double y = std::atof(detail::attribute(node, "y").c_str());
    frames.push_back({x, y, x + std::atof(detail::attribute(node, "width").c_str()),
                      y + std::atof(detail::attribute(node, "height").c_str())});
  });
  return frames;
}

// Room a text inside a frame keeps from its lines, and a y tick label from
// the turned y title.
inline constexpr double kFrameClearance = 1;
inline constexpr double kTickTitleClearance = 3;

// What is wrong with the layout of a figure's texts, one line per fault;
// empty when nothing is.
inline std::vector<std::string> layout_faults(std::string_view svg) {
  std::vector<std::string> faults;
  const std::vector<FigureText> texts = figure_texts(svg);
  for (const FigureText& t : texts) {
    if (!figures::box_within(t.box, 0, 0, 520, 340)) faults.push_back("off the frame: '" + t.text + "'");
    if (t.size < figures::kSmallestTextSize)
      faults.push_back("smaller than " + std::to_string(static_cast<int>(figures::kSmallestTextSize)) + ": '" + t.text +
                       "'");
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (!texts[i].text.empty() && !texts[j].text.empty() && figures::boxes_overlap(texts[i].box, texts[j].box))
        faults.push_back("overlapping: '" + texts[i].text + "' and '" + texts[j].text + "'");
  // Number tick labels: the x axis's stand on the row 298, the y axis's end
  // at 90 (written smaller, in the class that leaves the size to them, when
  // wide). Category labels may repeat: a bar per letter of "hello".
  auto reads_as_number = [](const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
  };
  auto repeats = [&](const char* axis, auto on_axis) {
    std::vector<std::string> seen;
    for (const FigureText& t : texts) {
      if ((t.css != "qvp-t" && t.css != "qvp-ht") || !on_axis(t) || !reads_as_number(t.text)) continue;
      for (const std::string& s : seen)
        if (s == t.text) faults.push_back(std::string(axis) + " ticks repeat '" + t.text + "'");
      seen.push_back(t.text);
    }
  };
  repeats("x", [](const FigureText& t) { return t.y == "298" && t.anchor == "middle"; });
  repeats("y", [](const FigureText& t) { return t.anchor == "end" && t.x == "90"; });
  // The y axis's tick labels keep clear of its turned title, by more than
  // a hair.
  for (const FigureText& title : texts) {
    if (title.css != "qvp-l" || !title.x.empty()) continue;  // the turned title has no x of its own
    for (const FigureText& t : texts)
      if (t.anchor == "end" && t.x == "90" && figures::boxes_overlap(title.box, t.box, kTickTitleClearance))
        faults.push_back("the y tick label '" + t.text + "' touches the y title '" + title.text + "'");
  }
  // No curve runs through a text, and no text stands astride the frame of
  // the plot: each lies inside it, clear of its lines, or wholly outside.
  const std::vector<figures::TextBox> frames = plot_frames(svg);
  const std::vector<Segment> curves = curve_segments(svg, frames);
  for (const FigureText& t : texts) {
    if (t.text.empty()) continue;
    for (const Segment& s : curves)
      if (figures::segment_crosses_box(s.x1, s.y1, s.x2, s.y2, t.box)) {
        faults.push_back("a curve crosses the text '" + t.text + "'");
        break;
      }
    for (const figures::TextBox& f : frames)
      if (figures::boxes_overlap(t.box, f) &&
          !figures::box_within(t.box, f.left + kFrameClearance, f.top + kFrameClearance, f.right - kFrameClearance,
                               f.bottom - kFrameClearance))
        faults.push_back("on the frame: '" + t.text + "'");
  }
  return faults;
}

}  // namespace qv::svg_check
