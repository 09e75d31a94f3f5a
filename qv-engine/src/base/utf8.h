// UTF-8 helpers: text positions and lengths are counted in Unicode scalar
// values, never in bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::utf8 {

// Number of scalar values in valid UTF-8 text.
std::size_t length(std::string_view s);
// Byte length of the sequence that starts with lead byte c (1 for a stray
// continuation byte, so a walk always advances).
inline std::size_t sequence_length(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}
// Decodes the scalar value at byte offset i and advances i past it.
char32_t decode(std::string_view s, std::size_t& i);
// Decodes the scalar value at byte offset i of any bytes and advances i
// past it. Bytes that are not valid UTF-8 give U+FFFD for their longest
// prefix that could start a valid sequence (at least one byte), so a stray
// or cut sequence never swallows the characters after it.
char32_t decode_lossy(std::string_view s, std::size_t& i);
// Number of scalar values decode_lossy reads from the bytes.
std::size_t length_lossy(std::string_view s);
// Appends the UTF-8 encoding of c.
void append(std::string& out, char32_t c);
// Byte offset of the scalar value with index n (s.size() when n is the
// length or beyond).
std::size_t offset_of(std::string_view s, std::size_t n);
// The text cut after max_chars scalar values and ended with "…" where it is
// longer: a quoted stretch that must not fill a message.
std::string shortened(std::string_view s, std::size_t max_chars);
// The scalar values of the text.
std::vector<char32_t> decode_all(std::string_view s);
// Whether the bytes are valid UTF-8 (no surrogates, no overlongs).
bool valid(std::string_view s);

}  // namespace qv::utf8
