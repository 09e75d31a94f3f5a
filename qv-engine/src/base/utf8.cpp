/*
 * Walks UTF-8 text by a byte offset that each decoding step moves forward; no state is kept
 * between calls. decode, and decode_all over it, take the sequence length from the lead byte
 * alone, while decode_lossy tests every byte and puts U+FFFD where one does not fit. valid tells
 * whether a text suits the first kind of walk.
 */
#include "base/utf8.h"

namespace qv::utf8 {

std::size_t length(std::string_view s) {
  std::size_t n = 0;
  // Every byte but a continuation byte (10xxxxxx) starts a character, so C3 A9 counts one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

char32_t decode(std::string_view s, std::size_t& i) {
  auto c = static_cast<unsigned char>(s[i]);
  std::size_t len = sequence_length(c);
  // A sequence cut off by the end of the text is read as its lead byte alone, which keeps the loop
  // below inside s.
  if (i + len > s.size()) len = 1;
  char32_t cp;
  switch (len) {
    case 1: cp = c; break;
    case 2: cp = c & 0x1F; break;
    case 3: cp = c & 0x0F; break;
    default: cp = c & 0x07; break;
  }
  // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

char32_t decode_lossy(std::string_view s, std::size_t& i) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t len = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // C0 and C1 could only begin overlong forms of ASCII, so they fall to the last branch.
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    ++i;
    return kReplacement;
  }
  char32_t cp = lead & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    const std::size_t at = i + k;
    const auto c = at < s.size() ? static_cast<unsigned char>(s[at]) : 0;
    const bool fits = at < s.size() && (k == 1 ? c >= low && c <= high : (c & 0xC0) == 0x80);
    if (!fits) {
      // The byte that did not fit is left for the next call: E2 82 41 gives one U+FFFD, then "A".
      i = at;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += len;
  return cp;
}

std::size_t length_lossy(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) decode_lossy(s, i);
  return n;
}

void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t offset_of(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  while (n > 0 && i < s.size()) {
    i += sequence_length(static_cast<unsigned char>(s[i]));
    --n;
  }
  // A cut last sequence can carry i past the end.
  return i < s.size() ? i : s.size();
}

std::string shortened(std::string_view s, std::size_t max_chars) {
  if (length(s) <= max_chars) return std::string(s);
  // The ellipsis comes on top of max_chars: "abcdef" cut at 3 gives "abc…".
  return std::string(s.substr(0, offset_of(s, max_chars))) + "\u2026";
}

std::vector<char32_t> decode_all(std::string_view s) {
  std::vector<char32_t> out;
  // A scalar value takes at least one byte, so this is room enough.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out.push_back(decode(s, i));
  return out;
}

bool valid(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    char32_t min;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      min = 0x10000;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    std::size_t j = i;
    char32_t cp = decode(s, j);
    // The lead byte ranges let some bad forms through: E0 80 80 decodes to 0, below 0x800, and F4
    // 90 80 80 to 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace qv::utf8
