// The small text helpers every layer uses, each in one place: ASCII
// character classes, white space, trimming, joining and replacing.
//
// Sections:
//   1. ASCII character classes and case
//   2. Unicode character classes
//   3. White space and trimming
//   4. Joining and replacing
//   5. Comparing
//   6. Misspellings
//
// The classes take a char32_t so that one function serves a byte of UTF-8
// text and a decoded scalar value alike; a byte of a multi-byte sequence is
// never an ASCII digit, letter or blank.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// ---------------------------------------------------------------------------
// 1. ASCII character classes and case

constexpr bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
constexpr bool is_ascii_upper(char32_t c) { return c >= U'A' && c <= U'Z'; }
constexpr bool is_ascii_lower(char32_t c) { return c >= U'a' && c <= U'z'; }
constexpr bool is_ascii_letter(char32_t c) { return is_ascii_lower(c) || is_ascii_upper(c); }
constexpr bool is_hex_digit(char32_t c) {
  return is_ascii_digit(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
}

// Whether s is one or more ASCII digits ("12", not "", "1.5" or "-1").
constexpr bool all_ascii_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!is_ascii_digit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Whether every byte of s is ASCII (true of ""): such text is its own
// characters, byte for byte, and maps case letter for letter.
constexpr bool is_ascii_text(std::string_view s) {
  unsigned char bytes = 0;
  for (char c : s) bytes |= static_cast<unsigned char>(c);
  return bytes < 0x80;
}

// c with an ASCII capital made small (and the other way); any other byte
// unchanged.
constexpr char ascii_lower(char c) { return is_ascii_upper(static_cast<unsigned char>(c)) ? char(c - 'A' + 'a') : c; }
constexpr char ascii_upper(char c) { return is_ascii_lower(static_cast<unsigned char>(c)) ? char(c - 'a' + 'A') : c; }

// The text with its ASCII capitals made small; every other byte unchanged
// (to_lower_case in text_case.h maps all of Unicode).
std::string ascii_lower(std::string_view text);

// ---------------------------------------------------------------------------
// 2. Unicode character classes

// A letter of any script: the Unicode Alphabetic property (among ASCII
// characters, the letters).
bool is_letter(char32_t c);

// An upper-case or lower-case letter: the Unicode Uppercase or Lowercase
// property (A to Z, a to z among ASCII characters).
bool is_upper_letter(char32_t c);
bool is_lower_letter(char32_t c);

// A number of any script: general category Nd, Nl or No ("\u00B2", "\u00BD",
// "\uFF11"; among ASCII characters, the digits).
bool is_unicode_number(char32_t c);

// ---------------------------------------------------------------------------
// 3. White space and trimming

// The blanks of ASCII text: space, tab, line feed, carriage return, form
// feed and vertical tab (C's isspace, and what Python's str.split() splits
// on among ASCII characters).
constexpr bool is_blank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v';
}

// Whether c has the Unicode White_Space property (U+0009..U+000D, U+0020,
// U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F,
// U+3000).
bool is_white_space(char32_t c);

// The text without white space (is_white_space) at either end (valid UTF-8
// assumed).
std::string_view strip_white_space(std::string_view text);

// The text without white space at its start; unlike strip_white_space it
// takes any bytes: a byte that does not begin a well-formed sequence ends
// the white space.
std::string_view strip_leading_white_space(std::string_view text);

// The text without blanks (is_blank) at either end; bytes of other
// characters are never taken for blanks.
std::string_view strip_blanks(std::string_view text);

// ---------------------------------------------------------------------------
// 4. Joining and replacing

// The parts with the separator between each two (an empty part too keeps
// its separators: {"", "a"} gives ", a" with ", ").
std::string join(const std::vector<std::string>& parts, std::string_view separator);

// The text with every byte from made to ('_' for ' ': how a key or a kind's
// name reads as words, "power_factor" gives "power factor").
std::string replace_all(std::string_view text, char from, char to);

// The text with every occurrence of from replaced by to, left to right and
// without overlap; the replacements are never searched again. An empty from
// leaves the text as it is.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// The text with every run of blanks as one blank, and none at either end
// ("the rated  voltage " gives "the rated voltage").
std::string single_blanks(std::string_view text);

// ---------------------------------------------------------------------------
// 5. Comparing

// Whether a and b hold the same bytes. Their lengths and their first and
// last bytes are compared inline before the rest, so that the short
// symbols and keys of a model, which a search mostly finds different, are
// told apart without a call.
inline bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  if (a.front() != b.front() || a.back() != b.back()) return false;
  return a.size() <= 2 || std::memcmp(a.data() + 1, b.data() + 1, a.size() - 2) == 0;
}

// ---------------------------------------------------------------------------
// 6. Misspellings

// The restricted Damerau-Levenshtein distance of a and b (the optimal string
// alignment): the fewest characters added, dropped or changed, or pairs of
// neighbours swapped, that make a into b, no character edited twice. Counted
// in characters (bytes that are no valid UTF-8 count one each); past limit
// it stops and gives limit + 1.
std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit);

// Whether written is word written wrong, both compared as given (lower-case
// them first), never word itself. A word of up to kShortestMisspelt - 1
// characters has no misspelling: its neighbours are other words ("lead" and
// "load", "star" and "start"); nor has a word written with another first
// character, which mostly makes another word ("anisotropic" of
// "isotropic"). A longer one is misspelt by one character
// dropped or added or two neighbours swapped ("spencr", "capacitve"), or,
// from kTwoEditsFrom characters on, by two of these; a character changed
// counts two, since a changed letter mostly makes another word ("cooper" and
// "copper", "leading" and "loading"). A word cut short by at most
// kMostCutCharacters, with kShortestCut characters left, is misspelt too
// ("lagg", "leadi"). The caller passes over words it knows: a word it reads
// as another ("lead" of "leading") is no misspelling.
inline constexpr std::size_t kShortestMisspelt = 5;
inline constexpr std::size_t kTwoEditsFrom = 8;
inline constexpr std::size_t kShortestCut = 4;
inline constexpr std::size_t kMostCutCharacters = 3;
bool misspells(std::string_view written, std::string_view word);

}  // namespace qv
