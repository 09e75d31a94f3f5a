/*
 * Classifies characters, trims and rewrites UTF-8 text, and judges whether one word is a
 * misspelling of another. The character tests take one code point and keep no state; the trimming
 * functions decode just enough of the text to ask them. Trimming returns views into the caller's
 * text, so those last only as long as its bytes do, while joining, folding and replacing build new
 * strings. The misspelling test sits on a bounded edit distance that works on whole code points
 * and stops early once the bound is passed.
 */
#include "base/text.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "base/utf8.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. ASCII character classes and case

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ascii_lower(c);
  return lower;
}

// ---------------------------------------------------------------------------
// 2. Unicode character classes

// Each class answers ASCII without asking ICU: its ASCII members are the
// ones named.

bool is_letter(char32_t c) {
  // The Alphabetic property is wider than the letter categories: the Roman numeral U+2167 has it,
  // so it counts here and in is_unicode_number.
  if (c < 0x80) return is_ascii_letter(c);
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) != 0;
}

bool is_upper_letter(char32_t c) {
  if (c < 0x80) return is_ascii_upper(c);
  // A titlecase letter such as U+01C5 is neither upper nor lower.
  return u_isUUppercase(static_cast<UChar32>(c)) != 0;
}

bool is_lower_letter(char32_t c) {
  if (c < 0x80) return is_ascii_lower(c);
  return u_isULowercase(static_cast<UChar32>(c)) != 0;
}

bool is_unicode_number(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c);
  const auto type = u_charType(static_cast<UChar32>(c));
  // Goes by category, not numeric value: U+00BD (one half) counts, while the ideograph U+4E00
  // (one) is a letter and does not.
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

// ---------------------------------------------------------------------------
// 3. White space and trimming

bool is_white_space(char32_t c) {
  // The zero-width space U+200B is not in the set, so trimming leaves it in place.
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view strip_white_space(std::string_view text) {
  // An ASCII byte is a character of its own: told without decoding.
  std::size_t begin = 0;
  while (begin < text.size()) {
    if (const auto byte = static_cast<unsigned char>(text[begin]); byte < 0x80) {
      if (!is_white_space(byte)) break;
      ++begin;
      continue;
    }
    std::size_t next = begin;
    if (!is_white_space(utf8::decode(text, next))) break;
    // decode has moved next past the character; begin follows only once that character is known to
    // be white space.
    begin = next;
  }
  std::size_t end = text.size();
  // Stopping at begin keeps a text of nothing but white space from being walked twice, and yields
  // an empty view.
  while (end > begin) {
    if (const auto byte = static_cast<unsigned char>(text[end - 1]); byte < 0x80) {
      if (!is_white_space(byte)) break;
      --end;
      continue;
    }
    // Step back to the lead byte of the last character.
    std::size_t lead = end - 1;
    while (lead > begin && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    std::size_t probe = lead;
    if (!is_white_space(utf8::decode(text, probe))) break;
    end = lead;
  }
  return text.substr(begin, end - begin);
}

std::string_view strip_leading_white_space(std::string_view text) {
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The sequence length comes from the lead byte: 0xE3 shifted right by 4 is 0xE, so U+3000
    // takes 3 bytes. A stray continuation byte gives 0 and ends the trimming, as does a sequence
    // cut off by the end of the text.
    const std::size_t n = lead < 0x80          ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (n == 0 || n > text.size()) break;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return text;
    }
    std::size_t next = 0;
    if (!is_white_space(utf8::decode(text, next))) break;
    text.remove_prefix(n);
  }
  return text;
}

std::string_view strip_blanks(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && is_blank(static_cast<unsigned char>(text[begin]))) ++begin;
  std::size_t end = text.size();
  while (end > begin && is_blank(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// ---------------------------------------------------------------------------
// 4. Joining and replacing

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

std::string single_blanks(std::string_view text) {
  const std::string_view stripped = strip_blanks(text);
  // Most texts have no blank to fold (a blank other than a space, or a
  // space after a blank) and are copied whole: the reader folds every
  // message it builds.
  bool folds = false;
  // A lone tab folds too, since it must become a space; "a b" does not, and is copied as it
  // stands.
  for (std::size_t i = 0; i < stripped.size() && !folds; ++i) {
    const char c = stripped[i];
    folds = is_blank(static_cast<unsigned char>(c)) &&
            (c != ' ' || (i > 0 && is_blank(static_cast<unsigned char>(stripped[i - 1]))));
  }
  if (!folds) return std::string(stripped);
  std::string out;
  out.reserve(stripped.size());
  for (char c : stripped) {
    const bool blank = is_blank(static_cast<unsigned char>(c));
    // back() is safe on the first pass because stripped begins with a non-blank. Blanks enter out
    // only as spaces, so one test catches a run of any mix: "a \t b" becomes "a b".
    if (blank && out.back() == ' ') continue;
    out += blank ? ' ' : c;
  }
  return out;
}

std::string replace_all(std::string_view text, char from, char to) {
  std::string out(text);
  for (char& c : out)
    if (c == from) c = to;
  return out;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern would match at pos forever without advancing.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // Resumes after the match in the source, so inserted text is not searched again and matches
    // never overlap: "aaa" with "aa" replaced by "b" gives "ba".
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

// ---------------------------------------------------------------------------
// 6. Misspellings

namespace {

// edit_distance with the cost of a changed character given: 1 for the
// distance itself, 2 where a change counts as a drop and an add.
std::size_t alignment_distance(std::string_view a_text, std::string_view b_text, std::size_t limit,
                               std::size_t change_cost) {
  // Comparing code points rather than bytes makes an accented letter one character to edit.
  std::vector<char32_t> a, b;
  for (std::size_t i = 0; i < a_text.size();) a.push_back(utf8::decode_lossy(a_text, i));
  for (std::size_t i = 0; i < b_text.size();) b.push_back(utf8::decode_lossy(b_text, i));
  const std::size_t n = a.size(), m = b.size();
  // Only a drop or an add alters the length, by one each, so the difference is a lower bound on
  // the distance. limit + 1 stands for anything beyond the limit.
  if ((n > m ? n - m : m - n) > limit) return limit + 1;
  // Three rows of the table: two back (for a swap), one back, and this one.
  std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    current[0] = i;
    std::size_t row_least = current[0];
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t change = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : change_cost);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, change});
      // A swap of neighbours costs 1 from two rows back: for "teh" and "the" the last cell is
      // before[1] + 1 = 1, where a drop and an add would make 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && a[i - 1] != a[i - 2])
        current[j] = std::min(current[j], before[j - 2] + 1);
      row_least = std::min(row_least, current[j]);
    }
    // Later rows cannot come back under the limit, even through a swap: a cell two rows back is at
    // most one below the cell under it, and the swap adds that one again.
    if (row_least > limit) return limit + 1;
    // Rotates the rows without allocating; current receives the oldest row, whose cells are
    // overwritten before they are read.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return std::min(previous[m], limit + 1);
}

}  // namespace

std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit) {
  return alignment_distance(a, b, limit, 1);
}

bool misspells(std::string_view written, std::string_view word) {
  if (written == word) return false;
  const std::size_t letters = utf8::length_lossy(word);
  if (letters < kShortestMisspelt || written.empty() || written.front() != word.front()) return false;
  const std::size_t written_letters = utf8::length_lossy(written);
  // A word cut short is accepted even where the dropped characters exceed the edit bound below.
  if (written_letters >= kShortestCut && written_letters < letters &&
      letters - written_letters <= kMostCutCharacters && word.starts_with(written))
    return true;
  // At cost 2 a changed character fails a bound of 1, so shorter words allow just one drop, add or
  // swap; a bound of 2 allows one change or two of those.
  const std::size_t bound = letters >= kTwoEditsFrom ? 2 : 1;
  return alignment_distance(written, word, bound, 2) <= bound;
}

}  // namespace qv
