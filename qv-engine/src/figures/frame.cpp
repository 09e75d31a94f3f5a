/*
 * Wraps a drawer's picture in a complete SVG document and appends it to the answer's figures.
 * svg_frame derives the figure's number from the length of the list, builds the slug and ids from
 * it, and joins style sheet, title, description and picture in that order. Title and caption pass
 * through xml_escape on their way into the document, while the picture is inserted as markup. The
 * list is the one piece of state carried from figure to figure.
 */
#include "figures/frame.h"

#include "base/text.h"
#include "base/utf8.h"

namespace qv::figures {

namespace {

// Monospace for numbers keeps tick labels and values aligned; the greys are
// written only as #8a8794, #85828f and #7f7c8a (plus alpha digits) because
// the desktop's dark theme rewrites exactly these texts.
constexpr std::string_view kStyleSheetText =
    ".qvp-g{stroke:#8a879455;stroke-width:1}"
    ".qvp-f{fill:none;stroke:#8a8794}"
    ".qvp-t{fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".qvp-l{fill:#7f7c8a;font-size:15px;font-weight:600}"
    ".qvp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
    ".qvp-c2,.qvp-c3,.qvp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
    ".qvp-c2{stroke:#18a874}"
    ".qvp-c3{stroke:#7a5cf0}"
    ".qvp-c4{stroke:#8a8794;stroke-width:1.8}"
    ".qvp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
    ".qvp-mt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
    ".qvp-d{fill:#e0306f}"
    ".qvp-d2{fill:#18a874}"
    ".qvp-d3{fill:#7a5cf0}"
    ".qvp-d4{fill:#8a8794}"
    ".qvp-b{fill:#e0306f99}"
    ".qvp-b2{fill:#18a87499}"
    ".qvp-b3{fill:#7a5cf099}"
    ".qvp-b4{fill:#8a879473}"
    ".qvp-s{fill:#e0306f40}"
    ".qvp-s2{fill:#18a87440}"
    ".qvp-s3{fill:#7a5cf040}"
    ".qvp-s4{fill:#8a879440}"
    ".qvp-bt{fill:#7f7c8a;font-size:14px;font-weight:600}"
    ".qvp-lt{fill:#7f7c8a;font-size:14px}"
    ".qvp-k{fill:none;stroke:#8a8794;stroke-width:2}"
    ".qvp-vt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".qvp-hp{fill:#e0306f}"
    ".qvp-hn{fill:#7a5cf0}"
    ".qvp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}";
// Counts characters at compile time: adding or removing one in a rule stops the build, while a
// swap of equal length still compiles.
static_assert(kStyleSheetText.size() == 1230, "the desktop expects the style sheet unchanged");

// Whether XML 1.0 allows the character in a document.
bool xml_allows(char32_t c) {
  // Tab, line feed and carriage return are the control characters let through; the next test
  // refuses the rest below 0x20.
  if (c == 0x9 || c == 0xA || c == 0xD) return true;
  if (c < 0x20) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

}  // namespace

// The header's extern declaration gives this constant external linkage; the constexpr text above
// stays private to serve the size check.
const std::string_view kStyleSheet = kStyleSheetText;

// One pass over the input, so the "&" of an entity just written is not escaped again: a<b&c
// becomes a&lt;b&amp;c.
std::string xml_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Cut to the bytes that remain, so a sequence broken off at the end of the text is not read
    // past it.
    const std::size_t len = std::min(utf8::sequence_length(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view seq = text.substr(i, len);
    // Moving on by one byte, not by the whole length, keeps valid characters that follow a stray
    // lead byte.
    if (!utf8::valid(seq)) {  // a stray byte: dropped, the walk goes on
      ++i;
      continue;
    }
    std::size_t at = 0;
    const char32_t c = utf8::decode(seq, at);
    i += len;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // The original bytes are copied, so characters outside ASCII come out unchanged.
        if (xml_allows(c)) out += seq;
    }
  }
  return out;
}

void svg_frame(std::string_view caption_suffix, std::string_view slug_prefix, std::vector<Figure>& figures,
               std::optional<FigureBody> body) {
  if (!body) return;
  // Both early returns leave the list as it was, so a dropped body uses up no number.
  if (figures.size() >= kMaxFigures) return;
  std::string caption = std::move(body->caption_start);
  caption += caption_suffix;

  // With two figures in the list and the prefix a-b, the new one is number 3: id base qvr-a-b-3,
  // slug a-b-live-3.
  const std::string n = std::to_string(figures.size() + 1);
  const std::string id_base = "qvr-" + std::string(slug_prefix) + "-" + n;
  std::string picture = std::move(body->body);
  // The placeholder is replaced in the picture alone; the same word in a title or caption stays.
  picture = replace_all(picture, kClipPlaceholder, id_base + "-k");

  std::string svg;
  svg.reserve(kStyleSheet.size() + picture.size() + 512);
  // The two aria attributes must spell the same ids as the title and desc elements below, or the
  // references lead nowhere.
  svg += "<svg class=\"qvp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"";
  svg += id_base;
  svg += "-t\" aria-describedby=\"";
  svg += id_base;
  svg += "-d\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" font-size=\"12\""
         " width=\"520\" height=\"340\"><style>";
  svg += kStyleSheet;
  svg += "</style><title id=\"";
  svg += id_base;
  svg += "-t\">";
  svg += xml_escape(body->title);
  svg += "</title><desc id=\"";
  svg += id_base;
  svg += "-d\">";
  svg += xml_escape(caption);
  svg += "</desc>";
  svg += picture;
  svg += "</svg>";

  // The title is moved out here, after its last use in the document. Title and caption are stored
  // unescaped, unlike their copies inside the svg.
  figures.push_back(Figure{std::string(slug_prefix) + "-live-" + n, std::move(body->title), std::move(svg),
                           std::move(caption)});
}

}  // namespace qv::figures
