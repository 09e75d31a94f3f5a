// The fast JSON scanner behind json_parse and the runtime's JSON reading.
//
// Sections:
//   1. Tuning constants and byte tests
//   2. JsonScanner
//
// One pass over the text, calling a builder for each value, with no copy of
// a text that holds no escape. The scanner accepts only documents that the
// checked reader (json_parse_checked) accepts, and reports the same values
// for them; it gives up (run() answers false) on anything else, including
// some valid documents it leaves to the checked reader (a lone surrogate
// escape, nesting beyond kMaxJsonDepth). Its callers then run the checked
// reader, which finds the error with its message and position. So the
// scanner never decides an error: giving up is always safe, accepting
// wrongly never is.
//
// The builder receives, in document order:
//   null_value(), bool_value(b), number(text), string(text) for scalars,
//   key(text) before each member's value,
//   end_array(n) and end_object(n) when a container closes, n being the
//   number of its elements or members (each reported before it);
//   begin_array() and begin_object() when one opens, for a builder that has
//   them.
// Texts are views valid only during the call: into the document, or into
// the scanner's buffer for a string with escapes (already decoded).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/text.h"
#include "base/utf8.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Tuning constants and byte tests

namespace json_scan_detail {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// The bytes of x (read little-endian) that need a look inside a string: a
// quote, a backslash, a control character (< 0x20) or a byte of a
// multi-byte sequence (>= 0x80), as the high bit of each. Bytes above the
// first such byte may be flagged falsely (borrows run upward); the lowest
// flag is always exact, and zero means none.
inline std::uint64_t special_string_bytes(std::uint64_t x) {
  const std::uint64_t quote = x ^ (kOnes * '"');
  const std::uint64_t backslash = x ^ (kOnes * '\\');
  const std::uint64_t zero_quote = (quote - kOnes) & ~quote;
  const std::uint64_t zero_backslash = (backslash - kOnes) & ~backslash;
  const std::uint64_t below_space = x - kOnes * 0x20;
  return (zero_quote | zero_backslash | below_space | x) & kHighs;
}

inline bool is_special_string_byte(unsigned char c) { return c == '"' || c == '\\' || c < 0x20 || c >= 0x80; }

inline int hex_value(char c) {
  if (is_ascii_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace json_scan_detail

// ---------------------------------------------------------------------------
// 2. JsonScanner

template <class Builder>
class JsonScanner {
 public:
  JsonScanner(std::string_view text, Builder& builder)
      : p_(text.data()), end_(text.data() + text.size()), builder_(builder) {}

  // Scans the whole document; false when the scanner gives up (see above).
  bool run() {
    skip_white_space();
    if (!value(0)) return false;
    skip_white_space();
    return p_ == end_;
  }

 private:
  static bool is_json_space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

  // Indented documents hold long runs of spaces: those go eight at a time.
  // Between the tokens of a compact document there is none, or one space:
  // told before the run is looked at.
  void skip_white_space() {
    if (p_ == end_ || !is_json_space(*p_)) return;
    if (++p_ == end_ || !is_json_space(*p_)) return;
    for (;;) {
      while (end_ - p_ >= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p_, 8);
        if (chunk != json_scan_detail::kOnes * ' ') break;
        p_ += 8;
      }
      if (p_ == end_ || !is_json_space(*p_)) return;
      ++p_;
    }
  }

  // One value; depth counts the containers around it.
  bool value(std::size_t depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object(depth + 1);
      case '[': return array(depth + 1);
      case '"': {
        std::string_view text;
        if (!string(text)) return false;
        builder_.string(text);
        return true;
      }
      case 't':
        if (!literal("true")) return false;
        builder_.bool_value(true);
        return true;
      case 'f':
        if (!literal("false")) return false;
        builder_.bool_value(false);
        return true;
      case 'n':
        if (!literal("null")) return false;
        builder_.null_value();
        return true;
      default: return number();
    }
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
      return false;
    }
    p_ += word.size();
    return true;
  }

  bool array(std::size_t depth) {
    if (depth > kMaxJsonDepth) return false;
    if constexpr (requires { builder_.begin_array(); }) builder_.begin_array();
    std::size_t count = 0;
    bool closed = open(']');
    while (!closed) {
      if (!value(depth)) return false;
      ++count;
      if (!next_or_close(']', closed)) return false;
    }
    builder_.end_array(count);
    return true;
  }

  bool object(std::size_t depth) {
    if (depth > kMaxJsonDepth) return false;
    if constexpr (requires { builder_.begin_object(); }) builder_.begin_object();
    std::size_t count = 0;
    bool closed = open('}');
    while (!closed) {
      if (p_ == end_ || *p_ != '"') return false;
      std::string_view key;
      if (!string(key)) return false;
      builder_.key(key);
      skip_white_space();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      skip_white_space();
      if (!value(depth)) return false;
      ++count;
      if (!next_or_close('}', closed)) return false;
    }
    builder_.end_object(count);
    return true;
  }

  // Steps over a container's opening bracket and the white space after it;
  // true when the container closes at once (and steps over that too).
  bool open(char close) {
    ++p_;
    skip_white_space();
    const bool closed = p_ != end_ && *p_ == close;
    if (closed) ++p_;
    return closed;
  }

  // After an element: a comma (closed false, white space after it skipped)
  // or the closing bracket (closed true); false on anything else.
  bool next_or_close(char close, bool& closed) {
    skip_white_space();
    if (p_ == end_) return false;
    if (*p_ == ',') {
      ++p_;
      skip_white_space();
      closed = false;
      return true;
    }
    closed = *p_ == close;
    if (closed) ++p_;
    return closed;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?; what follows is the
  // container's business.
  bool number() {
    const char* start = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (is_ascii_digit(*p_)) {
      while (p_ != end_ && is_ascii_digit(*p_)) ++p_;
    } else {
      return false;
    }
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !is_ascii_digit(*p_)) return false;
      while (p_ != end_ && is_ascii_digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !is_ascii_digit(*p_)) return false;
      while (p_ != end_ && is_ascii_digit(*p_)) ++p_;
    }
    builder_.number(std::string_view(start, static_cast<std::size_t>(p_ - start)));
    return true;
  }

  // A string at the opening quote. A plain string comes out as a view into
  // the document; one with escapes is decoded into buffer_, its plain runs
  // copied whole.
  bool string(std::string_view& out) {
    ++p_;
    const char* run = p_;
    skip_plain_string_bytes();
    if (p_ != end_ && *p_ == '"') {
      out = std::string_view(run, static_cast<std::size_t>(p_ - run));
      ++p_;
      return true;
    }
    return string_with_specials(run, out);
  }

  // The rest of a string whose plain run from `run` ends at a byte that
  // needs a look (an escape, a control character, a multi-byte sequence).
  [[gnu::noinline]] bool string_with_specials(const char* run, std::string_view& out) {
    bool escaped = false;
    for (;;) {
      skip_plain_string_bytes();
      if (p_ == end_) return false;
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        if (escaped) {
          buffer_.append(run, static_cast<std::size_t>(p_ - run));
          out = buffer_;
        } else {
          out = std::string_view(run, static_cast<std::size_t>(p_ - run));
        }
        ++p_;
        return true;
      }
      if (c == '\\') {
        if (!escaped) buffer_.clear();
        escaped = true;
        buffer_.append(run, static_cast<std::size_t>(p_ - run));
        if (!escape()) return false;
        run = p_;
      } else if (c < 0x20) {
        return false;
      } else if (!multibyte()) {  // c >= 0x80: nothing else stops the skip
        return false;
      }
    }
  }

  // Steps to the next byte that needs a look inside a string (or the end),
  // eight bytes at a time.
  void skip_plain_string_bytes() {
    if constexpr (std::endian::native == std::endian::little) {
      while (end_ - p_ >= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p_, 8);
        if (const std::uint64_t special = json_scan_detail::special_string_bytes(chunk)) {
          p_ += std::countr_zero(special) / 8;
          return;
        }
        p_ += 8;
      }
    }
    while (p_ != end_ && !json_scan_detail::is_special_string_byte(static_cast<unsigned char>(*p_))) ++p_;
  }

  // One escape at its backslash, appended decoded. A lone surrogate of
  // either half is left to the checked reader.
  bool escape() {
    if (end_ - p_ < 2) return false;
    const char kind = p_[1];
    p_ += 2;
    switch (kind) {
      case '"': buffer_ += '"'; return true;
      case '\\': buffer_ += '\\'; return true;
      case '/': buffer_ += '/'; return true;
      case 'b': buffer_ += '\b'; return true;
      case 'f': buffer_ += '\f'; return true;
      case 'n': buffer_ += '\n'; return true;
      case 'r': buffer_ += '\r'; return true;
      case 't': buffer_ += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    std::uint32_t code = 0;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    utf8::append(buffer_, static_cast<char32_t>(code));
    return true;
  }

  bool hex4(std::uint32_t& code) {
    if (end_ - p_ < 4) return false;
    for (int i = 0; i < 4; ++i) {
      const int digit = json_scan_detail::hex_value(p_[i]);
      if (digit < 0) return false;
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    p_ += 4;
    return true;
  }

  // One multi-byte UTF-8 sequence at its lead byte, checked strictly (no
  // overlong forms, no surrogates, nothing above U+10FFFF) and skipped.
  bool multibyte() {
    const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    const auto tail = [&](std::ptrdiff_t i) { return (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    const std::ptrdiff_t left = end_ - p_;
    if (lead >= 0xC2 && lead <= 0xDF) {
      if (left < 2 || !tail(1)) return false;
      p_ += 2;
      return true;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
      if (left < 3 || !tail(1) || !tail(2)) return false;
      if (lead == 0xE0 && byte(1) < 0xA0) return false;  // overlong
      if (lead == 0xED && byte(1) > 0x9F) return false;  // surrogate
      p_ += 3;
      return true;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
      if (left < 4 || !tail(1) || !tail(2) || !tail(3)) return false;
      if (lead == 0xF0 && byte(1) < 0x90) return false;  // overlong
      if (lead == 0xF4 && byte(1) > 0x8F) return false;  // above U+10FFFF
      p_ += 4;
      return true;
    }
    return false;
  }

  const char* p_;
  const char* end_;
  Builder& builder_;
  std::string buffer_;  // a string with escapes, decoded
};

}  // namespace qv
