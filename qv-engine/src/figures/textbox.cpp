#include "figures/textbox.h"

#include <algorithm>

#include "base/utf8.h"
#include "figures/glyph_widths.h"
#include "figures/text.h"

namespace qv::figures {

namespace {

constexpr double kCapHeight = 0.76;   // DejaVu's capitals and digits reach 0.73 em above the baseline
constexpr double kDescent = 0.24;     // and its descenders 0.236 em below it
constexpr double kWideGlyph = 1.0;    // ems of a character beyond ASCII
constexpr double kDocumentFontSize = 12;  // the root element's font-size
// The desktop draws bold monospace by thickening the regular face's
// outlines, which spill a little past its advance.
constexpr double kSyntheticBoldSpill = 0.03;

double glyph_ems(char32_t c, Face face) {
  if (c < kFirstGlyph || c >= kFirstGlyph + kGlyphWidthCount) return kWideGlyph;
  switch (face) {
    case Face::Sans:
      return kSansWidths[c - kFirstGlyph] / 1000.0;
    case Face::SansBold:
      return kSansBoldWidths[c - kFirstGlyph] / 1000.0;
    case Face::Mono:
      return kMonoWidth / 1000.0;
    case Face::MonoBold:
      return kMonoWidth / 1000.0 + kSyntheticBoldSpill;
  }
  return kWideGlyph;
}

}  // namespace

TextStyle text_style(std::string_view css_class, std::optional<double> size_attribute) {
  if (css_class == "qvp-t") return {Face::Mono, 14};
  if (css_class == "qvp-l") return {Face::SansBold, 15};
  if (css_class == "qvp-mt") return {Face::MonoBold, 15};
  if (css_class == "qvp-bt") return {Face::SansBold, 14};
  if (css_class == "qvp-lt") return {Face::Sans, 14};
  if (css_class == "qvp-vt") return {Face::Mono, 14};
  const double size = size_attribute.value_or(kDocumentFontSize);
  if (css_class == "qvp-ht") return {Face::Mono, size};
  return {Face::Sans, size};
}

double text_width(std::string_view text, TextStyle style) {
  double ems = 0;
  for (std::size_t i = 0; i < text.size();) ems += glyph_ems(utf8::decode(text, i), style.face);
  return ems * style.size;
}

std::string fit_text(std::string_view text, TextStyle style, double width, std::size_t max_chars) {
  std::size_t n = std::min(utf8::length(text), max_chars);
  std::string fitted = shorten_text(text, n);
  while (n > 0 && text_width(fitted, style) > width) fitted = shorten_text(text, --n);
  return fitted;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether a blank may break a line: not after a number (its unit follows)
// and not before one (it stays with what it numbers: "entry 2").
bool breaks_after(std::string_view word) { return word.empty() || !(is_digit(word.front()) || is_digit(word.back())); }
bool breaks_before(std::string_view word) { return word.empty() || !is_digit(word.front()); }

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, TextStyle style, double width, std::size_t max_lines) {
  std::vector<std::string> lines;
  if (max_lines == 0) return lines;
  std::string_view rest = text;
  while (!rest.empty() && lines.size() + 1 < max_lines && text_width(rest, style) > width) {
    // The longest run of whole words that fits, ending at a blank that
    // may break.
    std::size_t end = std::string_view::npos;
    for (std::size_t blank = rest.find(' '); blank != std::string_view::npos; blank = rest.find(' ', blank + 1)) {
      const std::string_view head = rest.substr(0, blank);
      if (text_width(head, style) > width) break;
      const std::size_t word_start = head.rfind(' ');
      const std::string_view next = rest.substr(blank + 1, rest.find(' ', blank + 1) - blank - 1);
      if (breaks_after(head.substr(word_start == std::string_view::npos ? 0 : word_start + 1)) && breaks_before(next))
        end = blank;
    }
    if (end == std::string_view::npos) break;  // the first word alone is too wide: cut below
    lines.emplace_back(rest.substr(0, end));
    rest = rest.substr(end);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  if (!rest.empty()) lines.push_back(fit_text(rest, style, width, utf8::length(rest)));
  return lines;
}

TextBox text_box(double x, double baseline, Anchor anchor, std::string_view text, TextStyle style) {
  const double w = text_width(text, style);
  const double left = anchor == Anchor::Start ? x : anchor == Anchor::Middle ? x - w / 2 : x - w;
  return TextBox{left, baseline - kCapHeight * style.size, left + w, baseline + kDescent * style.size};
}

TextBox upright_text_box(double x, double y, Anchor anchor, std::string_view text, TextStyle style) {
  const double w = text_width(text, style);
  // Turned by -90 degrees the text runs upwards from its start.
  const double bottom = anchor == Anchor::Start ? y : anchor == Anchor::Middle ? y + w / 2 : y + w;
  return TextBox{x - kCapHeight * style.size, bottom - w, x + kDescent * style.size, bottom};
}

bool boxes_overlap(const TextBox& a, const TextBox& b, double gap) {
  return a.left - gap < b.right && b.left < a.right + gap && a.top - gap < b.bottom && b.top < a.bottom + gap;
}

bool box_within(const TextBox& box, double left, double top, double right, double bottom) {
  return box.left >= left && box.right <= right && box.top >= top && box.bottom <= bottom;
}

bool segment_crosses_box(double x1, double y1, double x2, double y2, const TextBox& box) {
  // Liang-Barsky clipping of the segment against the box.
  double t0 = 0;
  double t1 = 1;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - box.left, box.right - x1, y1 - box.top, box.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace qv::figures
