/*
 * Turns the SVG text of a figure into RGBA pixels with straight alpha. The text is first rewritten
 * so that huge numbers are clamped or clipped, then recoloured for the dark theme, then drawn by
 * librsvg on a cairo surface whose pixels are reordered and unpremultiplied. The rewriting scans
 * for quoted attribute values and does not parse the XML. Paths made only of M and L commands are
 * clipped geometrically, because clamping one far coordinate would change the slope of its line;
 * other numeric values are clamped one by one. The figure fonts must be installed on the thread
 * before librsvg lays out text.
 */
#include "compute/rasterise.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "base/json.h"
#include "base/text.h"
#include "compute/fonts.h"

namespace desktop {

namespace {

// Attributes whose values hold numbers, and "d", the path data.
constexpr std::array<std::string_view, 15> kNumericAttributes = {
    "d", "x", "y", "r", "cx", "cy", "x1", "y1", "x2", "y2", "rx", "ry", "width", "height", "points"};

// The figure engine's greys and their lighter dark-theme forms, replaced in
// this order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kDarkPalette = {{
    {"#85828f", "#b4b1bf"},
    {"#7f7c8a", "#b9b6c4"},
    {"#8a8794", "#a19eac"},
}};

// Units per inch for documents that measure in physical units; the figure
// engine's own documents are in pixels and do not depend on it.
constexpr double kSvgDpi = 96.0;

// Counting the hyphen makes a name such as stroke-width read whole, so it is not mistaken for
// width.
bool is_name_character(char c) { return qv::is_ascii_letter(c) || qv::is_ascii_digit(c) || c == '-' || c == '_'; }
// Tells the two uses of a sign apart: in "1e-5" the minus continues the number, in "10-5" it
// begins another.
bool ends_with_exponent(const std::string& token) {
  return !token.empty() && (token.back() == 'e' || token.back() == 'E');
}

// A finished number token of clamp_svg_numbers, written to out.
void write_clamped_token(const std::string& token, std::string& out) {
  if (token.empty()) return;
  const std::optional<double> value = qv::parse_decimal_double(token);
  // Numbers within the limit, and tokens that do not parse, are copied as written, so ordinary
  // figures keep their exact digits.
  if (!value || std::fabs(*value) <= kMaxSvgNumber) {
    out += token;
  } else if (!std::isfinite(*value)) {
    out += '0';
  } else {
    out += format_svg_number(std::clamp(*value, -kMaxSvgNumber, kMaxSvgNumber));
  }
}

// The numbers are the flat x, y list that follows one letter; a single command may carry several
// points.
struct PathCommand {
  char letter;
  std::vector<double> numbers;
};

// The commands of a path of M and L commands, or none when the path has
// another command or a number that does not read as a finite decimal.
std::optional<std::vector<PathCommand>> read_move_line_path(std::string_view value) {
  std::vector<PathCommand> commands;
  std::string token;
  bool ok = true;
  // Ends the current number and gives it to the latest command. A number before the first letter
  // has no owner and fails the path.
  auto finish = [&] {
    if (token.empty()) return;
    const std::optional<double> number = qv::parse_decimal_double(token);
    // A coordinate that overflows to an infinity cannot be clipped.
    if (commands.empty() || !number || !std::isfinite(*number))
      ok = false;
    else
      commands.back().numbers.push_back(*number);
    token.clear();
  };
  for (const char c : value) {
    if (qv::is_ascii_letter(c) && c != 'e' && c != 'E') {
      finish();
      commands.push_back({c, {}});
      // Lower-case m and l fail here too: their coordinates are relative, while the clipper treats
      // every pair as absolute.
      if (c != 'M' && c != 'L') ok = false;
    } else if (c == 'e' || c == 'E') {
      token += c;
    } else if (c == ' ' || c == ',') {
      finish();
    } else if (c == '-') {
      // A minus can separate numbers without a space: "10-5" gives 10 and -5, while "1e-5" stays
      // one number.
      if (!token.empty() && !ends_with_exponent(token)) finish();
      token += c;
    } else {
      token += c;
    }
  }
  finish();
  if (!ok) return std::nullopt;
  return commands;
}

struct Point {
  double x;
  double y;
};

bool in_clip_window(Point p) {
  return p.x >= kClipLeft && p.x <= kClipRight && p.y >= kClipTop && p.y <= kClipBottom;
}

void write_item(char letter, Point p, std::string& out) {
  out += letter;
  out += format_svg_number(p.x);
  out += ',';
  out += format_svg_number(p.y);
  out += ' ';
}

// Writes a clipped path: moves that fall in the window, and the part of
// every segment inside it, with a new move wherever the pen is not already
// at the start of the visible part.
std::string write_clipped_path(const std::vector<PathCommand>& commands) {
  // The pen is the last point written to the output, while previous is the last point of the input
  // path. They differ once a segment is cut, and pen_valid is false while no written point can be
  // continued.
  std::string out;
  std::optional<Point> previous;
  Point pen{0.0, 0.0};
  bool pen_valid = false;
  for (const PathCommand& command : commands) {
    for (std::size_t i = 0; i + 1 < command.numbers.size(); i += 2) {
      const Point point{command.numbers[i], command.numbers[i + 1]};
      // Further pairs after an M are lines, as SVG defines: "M0,0 10,0" is a move and then a
      // segment. An L with no point before it is taken as a move.
      const bool segment = previous && (command.letter == 'L' || i > 0);
      if (!segment) {
        // A move outside the window is not written; the next visible segment then starts with its
        // own M.
        pen_valid = false;
        if (in_clip_window(point)) {
          write_item('M', point, out);
          pen = point;
          pen_valid = true;
        }
        previous = point;
        continue;
      }
      // Liang-Barsky: the parameter range [t0, t1] of the segment that lies
      // inside each of the four edges.
      const Point from = *previous;
      const double dx = point.x - from.x;
      const double dy = point.y - from.y;
      double t0 = 0.0;
      double t1 = 1.0;
      bool dropped = false;
      // Each pair is p, the rate of approach to an edge, and q, the distance inside it. A start
      // 100 left of kClipLeft with dx 400 gives p = -400 and q = -100, so r = 0.25 and the visible
      // part begins a quarter of the way along.
      const std::array<std::pair<double, double>, 4> edges = {{
          {-dx, from.x - kClipLeft},
          {dx, kClipRight - from.x},
          {-dy, from.y - kClipTop},
          {dy, kClipBottom - from.y},
      }};
      for (const auto& [p, q] : edges) {
        // The segment runs parallel to this edge, so there is no crossing to divide for; it is
        // dropped only when it lies outside.
        if (p == 0.0) {
          dropped = dropped || q < 0.0;
        } else if (p < 0.0) {
          const double r = q / p;
          if (r > t1) dropped = true;
          else t0 = std::max(t0, r);
        } else {
          const double r = q / p;
          if (r < t0) dropped = true;
          else t1 = std::min(t1, r);
        }
        if (dropped) break;
      }
      if (!dropped) {
        const Point start{from.x + dx * t0, from.y + dy * t0};
        const Point end{from.x + dx * t1, from.y + dy * t1};
        // When the line left the window and comes back elsewhere, the new move prevents a false
        // stroke between the exit and the entry.
        if (!pen_valid || pen.x != start.x || pen.y != start.y) write_item('M', start, out);
        write_item('L', end, out);
        pen = end;
        pen_valid = true;
      }
      // Keeps the unclipped point, so the next segment has its true direction.
      previous = point;
    }
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '\t' || out.back() == '\n' || out.back() == '\r'))
    out.pop_back();
  // A path with nothing visible becomes a lone move, so the attribute is never left empty.
  return out.empty() ? std::string("M0,0") : out;
}

// One side of the image: the document's size times scale rounded up, at
// least 1 and at most kMaxImageSide.
std::uint32_t image_side(double document_side, float scale) {
  const double scaled = std::ceil(document_side * static_cast<double>(scale));
  std::uint32_t side = 0;
  // Tested before the cast, since converting a double beyond the integer's range is undefined. A
  // side of 300.2 at scale 2 gives 600.4 and so 601 pixels.
  if (scaled > static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
    side = std::numeric_limits<std::uint32_t>::max();
  else if (scaled > 0.0)  // NaN and negative sizes count as 0
    side = static_cast<std::uint32_t>(scaled);
  return std::clamp<std::uint32_t>(side, 1, kMaxImageSide);
}

// This and the two deleters below let every early return in rasterise_svg release what it holds.
struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoRelease {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Steps

std::string format_svg_number(double x) {
  // std::to_chars rounds the exact binary value, an exact tie to even.
  char buffer[400];
  // The buffer fits even the largest double, which has 309 digits before the point in fixed
  // notation.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
  std::string text(buffer, written.ptr);
  // Trims only after a decimal point, so "12.50" becomes "12.5" and "3.00" becomes "3", while a
  // whole number would keep its zeros.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text.empty() || text == "-") return "0";
  return text;
}

std::string clamp_svg_numbers(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  std::string token;
  for (const char c : value) {
    // A sign inside a run, as in "10-5", ends the token and is copied as a separator. The number
    // after it is then clamped by size alone, which is sound because the limits are symmetric.
    const bool joins = qv::is_ascii_digit(c) || c == '.' ||
                       ((c == '+' || c == '-') && (token.empty() || ends_with_exponent(token))) ||
                       ((c == 'e' || c == 'E') && !token.empty());
    if (joins) {
      token += c;
      continue;
    }
    write_clamped_token(token, out);
    token.clear();
    out += c;
  }
  // The last number has no separator after it to flush it.
  write_clamped_token(token, out);
  return out;
}

std::string clip_path_data(std::string_view value) {
  const std::optional<std::vector<PathCommand>> commands = read_move_line_path(value);
  if (!commands) return clamp_svg_numbers(value);
  bool reaches_far = false;
  for (const PathCommand& command : *commands) {
    // An odd count leaves a coordinate without its partner, so the path cannot be clipped as
    // points.
    if (command.numbers.size() % 2 != 0) return clamp_svg_numbers(value);
    for (const double n : command.numbers) reaches_far = reaches_far || std::fabs(n) > kPathClipThreshold;
  }
  // A path with no far coordinate is returned byte for byte, even where it leaves the clip window.
  if (!reaches_far) return std::string(value);
  return write_clipped_path(*commands);
}

std::string normalise_figure_svg(std::string_view text) {
  constexpr std::string_view kOpener = "=\"";
  std::string out;
  out.reserve(text.size());
  std::size_t position = 0;
  while (true) {
    const std::size_t opener = text.find(kOpener, position);
    if (opener == std::string_view::npos) break;
    // Walks back from the equals sign to find the name, never into text that was already copied.
    std::size_t name_start = opener;
    while (name_start > position && is_name_character(text[name_start - 1])) --name_start;
    const std::string_view name = text.substr(name_start, opener - name_start);
    const std::size_t value_start = opener + kOpener.size();
    const std::size_t close = text.find('"', value_start);
    // Without a closing quote the scan stops, and the rest of the text is copied unchanged below.
    if (close == std::string_view::npos) break;
    out.append(text.substr(position, opener - position));
    out.append(kOpener);
    const std::string_view value = text.substr(value_start, close - value_start);
    const bool listed = std::find(kNumericAttributes.begin(), kNumericAttributes.end(), name) != kNumericAttributes.end();
    // Only a name directly after a space qualifies; values of other attributes pass through
    // untouched.
    if (listed && name_start > 0 && text[name_start - 1] == ' ')
      out += name == "d" ? clip_path_data(value) : clamp_svg_numbers(value);
    else
      out.append(value);
    out += '"';
    position = close + 1;
  }
  out.append(text.substr(position));
  return out;
}

std::string apply_dark_palette(std::string text) {
  // No lighter form is itself a grey of the table, so no colour is replaced twice. New entries
  // must keep to this, as the replacements run one after another.
  for (const auto& [grey, lighter] : kDarkPalette) text = qv::replace_all(text, grey, lighter);
  return text;
}

// Divides each colour by its coverage: a channel of 20 at alpha 51 (coverage 0.2) becomes 100.
// Rounding can push a result past 255, hence the clamp.
void unpremultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const std::uint8_t alpha = rgba[i + 3];
    if (alpha == 255) continue;
    // Fully transparent pixels have no colour to recover, and dividing by their coverage would
    // divide by zero.
    if (alpha == 0) {
      rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
      continue;
    }
    const double coverage = static_cast<double>(alpha) / 255.0;
    for (std::size_t k = 0; k < 3; ++k) {
      const double c = std::floor(static_cast<double>(rgba[i + k]) / coverage + 0.5);
      rgba[i + k] = static_cast<std::uint8_t>(std::clamp(c, 0.0, 255.0));
    }
  }
}

// ---------------------------------------------------------------------------
// Rasterising

std::optional<FigureImage> rasterise_svg(std::string_view svg, bool dark, float scale) {
  if (svg.empty()) return std::nullopt;
  std::string text = normalise_figure_svg(svg);
  if (dark) text = apply_dark_palette(std::move(text));

  use_figure_fonts_on_this_thread();
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectRelease> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!handle) {
    g_clear_error(&error);
    return std::nullopt;
  }
  // Set before the size is asked for, because sizes in physical units are converted to pixels with
  // it.
  rsvg_handle_set_dpi(handle.get(), kSvgDpi);
  double document_width = 0.0;
  double document_height = 0.0;
  // Fails for a document whose size cannot be turned into pixels directly, such as one given in
  // percentages.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &document_width, &document_height))
    return std::nullopt;

  FigureImage image;
  image.width = image_side(document_width, scale);
  image.height = image_side(document_height, scale);
  std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(image.width), static_cast<int>(image.height)));
  // Cairo reports failure through the surface's status, not through a null pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  {
    // The inner scope destroys the drawing context before the pixels are read.
    std::unique_ptr<cairo_t, CairoRelease> cr(cairo_create(surface.get()));
    // The viewport stays in document units; this scale alone maps them to image pixels.
    cairo_scale(cr.get(), scale, scale);
    const RsvgRectangle viewport{0.0, 0.0, document_width, document_height};
    const bool drawn = rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error);
    g_clear_error(&error);
    if (!drawn) return std::nullopt;
  }
  cairo_surface_flush(surface.get());

  // Cairo's pixels are native-endian 32-bit words 0xAARRGGBB, premultiplied.
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  // Cairo may pad its rows, so each row is found by the stride and not by width times 4.
  const int stride = cairo_image_surface_get_stride(surface.get());
  image.pixels.resize(std::size_t{image.width} * image.height * 4);
  std::uint8_t* out = image.pixels.data();
  for (std::uint32_t y = 0; y < image.height; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (std::uint32_t x = 0; x < image.width; ++x) {
      std::uint32_t word;
      // Reading a whole word and shifting it gives R, G, B, A on either byte order; a word of
      // 0x80402010 yields 40, 20, 10, 80 in hexadecimal.
      std::memcpy(&word, row + std::size_t{x} * 4, 4);
      *out++ = static_cast<std::uint8_t>(word >> 16);
      *out++ = static_cast<std::uint8_t>(word >> 8);
      *out++ = static_cast<std::uint8_t>(word);
      *out++ = static_cast<std::uint8_t>(word >> 24);
    }
  }
  unpremultiply(image.pixels);
  return image;
}

}  // namespace desktop
