// String methods called by name, and translate.
//
// Sections:
//   1. Substring search (linear in the worst case)
//   2. Characters: properties, case mapping, walking UTF-8
//   3. Argument helpers
//   4. Case, strip, split, join, replace
//   5. Search methods: find, index, count, endswith
//   6. Width filling: ljust, rjust, center, zfill
//   7. Predicates
//   8. translate and the dispatcher
//
// A str is valid UTF-8, so a byte match of valid UTF-8 texts always starts
// and ends on character boundaries: searches run over bytes and convert a
// byte position into a character position only for find and index.

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/text.h"
#include "modules/py_methods.h"
#include "base/text_case.h"
#include "base/utf8.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. Substring search
//
// Knuth-Morris-Pratt over bytes: at most 2n comparisons for a haystack of n
// bytes whatever the needle (std::string_view::find can take n * m). While no
// prefix of the needle is matched, memchr skips to the next candidate.

class ByteSearch {
 public:
  // The needle must not be empty and must outlive the searcher.
  explicit ByteSearch(std::string_view needle) : needle_(needle), border_(needle.size(), 0) {
    std::size_t k = 0;
    for (std::size_t i = 1; i < needle.size(); ++i) {
      while (k > 0 && needle[i] != needle[k]) k = border_[k - 1];
      if (needle[i] == needle[k]) ++k;
      border_[i] = k;
    }
  }

  std::size_t size() const { return needle_.size(); }

  // The first match that starts at or after byte `from`; npos when none.
  std::size_t find(std::string_view hay, std::size_t from) const {
    const std::size_t m = needle_.size();
    std::size_t j = 0;  // bytes of the needle matched so far
    std::size_t i = from;
    while (i < hay.size()) {
      if (j == 0) {
        const void* p = std::memchr(hay.data() + i, needle_[0], hay.size() - i);
        if (!p) return std::string_view::npos;
        i = static_cast<std::size_t>(static_cast<const char*>(p) - hay.data());
      }
      while (j > 0 && hay[i] != needle_[j]) j = border_[j - 1];
      if (hay[i] == needle_[j]) ++j;
      ++i;
      if (j == m) return i - m;
    }
    return std::string_view::npos;
  }

 private:
  std::string_view needle_;
  std::vector<std::size_t> border_;  // longest proper border of needle[0..i]
};

// ---------------------------------------------------------------------------
// 2. Characters

// The scalar value that ends at byte `end`; moves `end` to its first byte.
char32_t decode_before(std::string_view s, std::size_t& end) {
  std::size_t start = end - 1;
  while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  std::size_t i = start;
  char32_t c = utf8::decode(s, i);
  end = start;
  return c;
}

// Number of characters (lead bytes) in s.
std::size_t chars_in(std::string_view s) { return utf8::length(s); }

// ---------------------------------------------------------------------------
// 3. Argument helpers

PyValue bool_value(bool b) { return PyValue::from_bool(b); }
PyValue int_value(std::size_t n) { return PyValue::from_int(static_cast<std::int64_t>(n)); }

}  // namespace

Result<std::string_view> text_arg(std::span<const PyValue> args, std::size_t i) {
  if (args.size() <= i) return PyError::type("missing argument");
  if (!args[i].is(Tag::Str)) return PyError::type("a str is required");
  return std::string_view(args[i].str());
}

Result<std::optional<TextPart>> start_slice(std::string_view text, std::span<const PyValue> args) {
  if (args.size() < 2 || args[1].is_none()) return std::optional<TextPart>(TextPart{text, 0});
  const PyValue& s = args[1];
  std::int64_t start;
  if (s.is(Tag::Bool)) {
    start = s.bool_value() ? 1 : 0;
  } else if (s.is(Tag::Int)) {
    start = s.int_value();
  } else if (s.is(Tag::BigInt)) {
    return PyError::unsupported("an integer beyond 64 bits");
  } else {
    return PyError::type("an integer is required");
  }
  const auto length = static_cast<std::int64_t>(chars_in(text));
  if (start < 0) start = std::max<std::int64_t>(0, length + start);
  if (start > length) return std::optional<TextPart>();
  const auto n = static_cast<std::size_t>(start);
  return std::optional<TextPart>(TextPart{text.substr(utf8::offset_of(text, n)), n});
}

namespace {

// ---------------------------------------------------------------------------
// 4. Case, strip, split, join, replace

std::string title_case(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t space = text.find(' ', pos);
    std::string_view word = text.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
    if (!word.empty()) {
      std::size_t first_end = utf8::sequence_length(static_cast<unsigned char>(word[0]));
      std::string_view first = word.substr(0, first_end);
      out += to_upper_case(first);
      // Lower the whole word so that a final sigma sees the letters before
      // it, then drop the first character's own lower-case form (no rule
      // depends on what precedes the first character of a word).
      std::string lower_word = to_lower_case(word);
      out.append(lower_word, to_lower_case(first).size());
    }
    if (space == std::string_view::npos) break;
    out += ' ';
    pos = space + 1;
  }
  return out;
}

enum class StripSide { Both, Left, Right };

PyResult strip_text(std::string_view text, std::span<const PyValue> args, StripSide side) {
  std::vector<char32_t> chars;
  bool white = args.empty();
  if (!white) {
    QV_TRY(std::string_view set, text_arg(args, 0));
    chars = utf8::decode_all(set);
  }
  auto strips = [&](char32_t c) {
    return white ? is_white_space(c) : std::find(chars.begin(), chars.end(), c) != chars.end();
  };
  std::size_t begin = 0;
  std::size_t end = text.size();
  if (side != StripSide::Right) {
    while (begin < end) {
      std::size_t i = begin;
      if (!strips(utf8::decode(text, i))) break;
      begin = i;
    }
  }
  if (side != StripSide::Left) {
    while (end > begin) {
      std::size_t i = end;
      if (!strips(decode_before(text, i))) break;
      end = i;
    }
  }
  return new_str(text.substr(begin, end - begin));
}

// Calls on_piece with each run of text between runs of white space, in
// order.
template <class OnPiece>
void for_each_word(std::string_view text, OnPiece on_piece) {
  std::size_t i = 0;
  std::size_t piece_start = 0;
  bool in_piece = false;
  while (i < text.size()) {
    std::size_t at = i;
    bool space = is_white_space(utf8::decode(text, i));
    if (space && in_piece) {
      on_piece(text.substr(piece_start, at - piece_start));
      in_piece = false;
    } else if (!space && !in_piece) {
      piece_start = at;
      in_piece = true;
    }
  }
  if (in_piece) on_piece(text.substr(piece_start));
}

// Every way of splitting counts its pieces, and refuses them past the
// produced-elements cap, before it makes the first one.
PyResult split_text(std::string_view text, std::span<const PyValue> args) {
  std::vector<PyValue> pieces;
  if (args.empty()) {
    std::uint64_t count = 0;
    for_each_word(text, [&](std::string_view) { ++count; });
    QV_CHECK(check_produced_elements(count));
    pieces.reserve(count);
    for_each_word(text, [&](std::string_view word) { pieces.push_back(new_str(word)); });
    return new_list(std::move(pieces));
  }
  QV_TRY(std::string_view sep, text_arg(args, 0));
  if (sep.empty()) {
    // A match at every character boundary: '', each character, ''.
    const std::uint64_t count = chars_in(text) + 2;
    QV_CHECK(check_produced_elements(count));
    pieces.reserve(count);
    pieces.push_back(new_str(""));
    for (std::size_t i = 0; i < text.size();) {
      std::size_t at = i;
      i += utf8::sequence_length(static_cast<unsigned char>(text[i]));
      pieces.push_back(new_str(text.substr(at, i - at)));
    }
    pieces.push_back(new_str(""));
    return new_list(std::move(pieces));
  }
  ByteSearch search(sep);
  std::uint64_t count = 1;
  for (std::size_t at = 0; (at = search.find(text, at)) != std::string_view::npos; at += sep.size()) ++count;
  QV_CHECK(check_produced_elements(count));
  pieces.reserve(count);
  std::size_t pos = 0;
  for (std::size_t at; (at = search.find(text, pos)) != std::string_view::npos; pos = at + sep.size())
    pieces.push_back(new_str(text.substr(pos, at - pos)));
  pieces.push_back(new_str(text.substr(pos)));
  return new_list(std::move(pieces));
}

PyResult join_texts(std::string_view sep, std::span<const PyValue> args) {
  if (args.empty()) return PyError::type("join");
  QV_TRY(auto values, iter_values(args[0]));
  // The joined size is known before anything is copied.
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!values[i].is(Tag::Str)) return PyError::type("a str is required");
    total += values[i].str().size() + (i > 0 ? sep.size() : 0);
    QV_CHECK(check_produced_bytes(total));
  }
  std::string out;
  out.reserve(total);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += sep;
    out += values[i].str();
  }
  return new_str(std::move(out));
}

PyResult replace_text(std::string_view text, std::span<const PyValue> args) {
  QV_TRY(std::string_view old_text, text_arg(args, 0));
  QV_TRY(std::string_view new_text, text_arg(args, 1));
  std::string out;
  if (old_text.empty()) {
    // One copy of the new text before each character and one at the end.
    std::uint64_t total;
    if (__builtin_mul_overflow(chars_in(text) + 1, new_text.size(), &total)) return PyError::overflow();
    QV_CHECK(check_produced_bytes(total + text.size()));
    out.reserve(total + text.size());
    for (std::size_t i = 0; i < text.size();) {
      std::size_t at = i;
      i += utf8::sequence_length(static_cast<unsigned char>(text[i]));
      out += new_text;
      out += text.substr(at, i - at);
    }
    out += new_text;
    return new_str(std::move(out));
  }
  ByteSearch search(old_text);
  // The result's size, from the number of occurrences, before building it.
  std::uint64_t occurrences = 0;
  for (std::size_t at = 0; (at = search.find(text, at)) != std::string_view::npos; at += old_text.size()) ++occurrences;
  std::uint64_t added;
  if (__builtin_mul_overflow(occurrences, new_text.size(), &added)) return PyError::overflow();
  QV_CHECK(check_produced_bytes(text.size() + added));
  out.reserve(text.size() + added - occurrences * old_text.size());
  std::size_t pos = 0;
  for (std::size_t at; (at = search.find(text, pos)) != std::string_view::npos; pos = at + old_text.size()) {
    out += text.substr(pos, at - pos);
    out += new_text;
  }
  out += text.substr(pos);
  return new_str(std::move(out));
}

// ---------------------------------------------------------------------------
// 5. Search methods

// find and index: the character position of the first occurrence, or -1.
Result<std::int64_t> find_position(std::string_view text, std::span<const PyValue> args) {
  QV_TRY(std::string_view sub, text_arg(args, 0));
  QV_TRY(std::optional<TextPart> part, start_slice(text, args));
  if (!part) return std::int64_t{-1};
  if (sub.empty()) return static_cast<std::int64_t>(part->start_chars);
  std::size_t at = ByteSearch(sub).find(part->text, 0);
  if (at == std::string_view::npos) return std::int64_t{-1};
  return static_cast<std::int64_t>(part->start_chars + chars_in(part->text.substr(0, at)));
}

PyResult count_text(std::string_view text, std::span<const PyValue> args) {
  QV_TRY(std::string_view sub, text_arg(args, 0));
  QV_TRY(std::optional<TextPart> part, start_slice(text, args));
  if (!part) return int_value(0);
  if (sub.empty()) return int_value(chars_in(part->text) + 1);
  ByteSearch search(sub);
  std::size_t count = 0;
  for (std::size_t at = 0; (at = search.find(part->text, at)) != std::string_view::npos; at += sub.size()) ++count;
  return int_value(count);
}

PyResult ends_with(std::string_view text, std::span<const PyValue> args) {
  // The start is checked before the suffix.
  QV_TRY(std::optional<TextPart> part, start_slice(text, args));
  if (!part) return bool_value(false);
  if (args.empty()) return PyError::type("missing argument");
  if (args[0].is(Tag::Tuple)) {
    for (const PyValue& suffix : args[0].tuple_cell().items) {
      if (!suffix.is(Tag::Str)) return PyError::type("a str is required");
      if (part->text.ends_with(suffix.str())) return bool_value(true);
    }
    return bool_value(false);
  }
  QV_TRY(std::string_view suffix, text_arg(args, 0));
  return bool_value(part->text.ends_with(suffix));
}

// ---------------------------------------------------------------------------
// 6. Width filling

enum class Align { Left, Right, Center };

// A negative width counts as 0: the text comes back unchanged.
PyResult fill_text(std::string_view text, std::span<const PyValue> args, Align align) {
  if (args.empty()) return PyError::type("width");
  QV_TRY(std::int64_t width, to_i64(args[0]));
  std::string_view fill = " ";
  if (args.size() >= 2) {
    QV_TRY(std::string_view given, text_arg(args, 1));
    if (!given.empty()) fill = given.substr(0, utf8::sequence_length(static_cast<unsigned char>(given[0])));
  }
  const auto length = static_cast<std::int64_t>(chars_in(text));
  if (width <= length) return new_str(text);
  const std::int64_t pad = width - length;
  std::uint64_t total;
  if (__builtin_mul_overflow(static_cast<std::uint64_t>(pad), fill.size(), &total)) return PyError::overflow();
  QV_CHECK(check_produced_bytes(total + text.size()));
  std::int64_t left = 0;
  if (align == Align::Right) left = pad;
  if (align == Align::Center) left = pad / 2 + ((pad & width & 1) ? 1 : 0);
  std::string out;
  out.reserve(text.size() + static_cast<std::size_t>(pad) * fill.size());
  for (std::int64_t i = 0; i < left; ++i) out += fill;
  out += text;
  for (std::int64_t i = left; i < pad; ++i) out += fill;
  return new_str(std::move(out));
}

PyResult zero_fill(std::string_view text, std::span<const PyValue> args) {
  if (args.empty()) return PyError::type("zfill");
  QV_TRY(std::int64_t width, to_i64(args[0]));
  const auto length = static_cast<std::int64_t>(chars_in(text));
  if (width <= length) return new_str(text);
  const auto zeros = static_cast<std::size_t>(width - length);
  QV_CHECK(check_produced_bytes(std::uint64_t(zeros) + text.size()));
  std::string out;
  out.reserve(text.size() + zeros);
  std::size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  out += text.substr(0, sign);
  out.append(zeros, '0');
  out += text.substr(sign);
  return new_str(std::move(out));
}

// ---------------------------------------------------------------------------
// 7. Predicates

template <class Pred>
bool all_chars(std::string_view text, Pred pred) {
  for (std::size_t i = 0; i < text.size();)
    if (!pred(utf8::decode(text, i))) return false;
  return true;
}

// isupper (no_case = is_lower_letter) and islower (no_case =
// is_upper_letter): an alphabetic character and none of the other case.
bool cased_only(std::string_view text, bool (*no_case)(char32_t)) {
  bool alphabetic = false;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = utf8::decode(text, i);
    if (no_case(c)) return false;
    alphabetic = alphabetic || is_letter(c);
  }
  return alphabetic;
}

PyResult predicate(std::string_view text, std::string_view name) {
  if (name == "isascii")
    return bool_value(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  if (name == "isupper") return bool_value(cased_only(text, is_lower_letter));
  if (name == "islower") return bool_value(cased_only(text, is_upper_letter));
  if (text.empty()) return bool_value(false);
  if (name == "isdigit") return bool_value(all_chars(text, is_ascii_digit));
  if (name == "isalpha") return bool_value(all_chars(text, is_letter));
  return bool_value(all_chars(text, is_white_space));  // isspace
}

}  // namespace

// ---------------------------------------------------------------------------
// 8. translate and the dispatcher

PyResult translate_text(std::string_view text, const PyValue& table) {
  if (text.empty()) return new_str("");
  if (!table.is(Tag::Dict)) return PyError::type("unsupported operand for translate");
  DictCell& cell = table.dict_cell();
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t at = i;
    char32_t c = utf8::decode(text, i);
    const PyValue code = PyValue::from_int(static_cast<std::int64_t>(c));
    OptValue mapped;
    {
      ReadBorrow read(cell.borrow);
      for (const auto& [key, value] : cell.items) {
        if (values_equal(key, code)) {
          mapped = value;
          break;
        }
      }
    }
    if (!mapped) {
      out += text.substr(at, i - at);
    } else if (mapped->is_none()) {
      // dropped
    } else if (mapped->is(Tag::Int)) {
      std::int64_t n = mapped->int_value();
      if (n < 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF)) return PyError::value("chr() arg not in range");
      utf8::append(out, static_cast<char32_t>(n));
    } else if (mapped->is(Tag::Str)) {
      out += mapped->str();
    } else {
      return PyError::type("character mapping must return integer, None or str");
    }
  }
  return new_str(std::move(out));
}

PyResult str_method(std::string_view text, std::string_view name, std::span<const PyValue> args) {
  if (name == "upper") return new_str(to_upper_case(text));
  if (name == "lower") return new_str(to_lower_case(text));
  if (name == "title") return new_str(title_case(text));
  if (name == "strip") return strip_text(text, args, StripSide::Both);
  if (name == "lstrip") return strip_text(text, args, StripSide::Left);
  if (name == "rstrip") return strip_text(text, args, StripSide::Right);
  if (name == "split") return split_text(text, args);
  if (name == "join") return join_texts(text, args);
  if (name == "replace") return replace_text(text, args);
  if (name == "find") {
    QV_TRY(std::int64_t at, find_position(text, args));
    return PyValue::from_int(at);
  }
  if (name == "index") {
    QV_TRY(std::int64_t at, find_position(text, args));
    if (at < 0) return PyError::value("substring not found");
    return PyValue::from_int(at);
  }
  if (name == "count") return count_text(text, args);
  if (name == "endswith") return ends_with(text, args);
  if (name == "ljust") return fill_text(text, args, Align::Left);
  if (name == "rjust") return fill_text(text, args, Align::Right);
  if (name == "center") return fill_text(text, args, Align::Center);
  if (name == "zfill") return zero_fill(text, args);
  if (name == "isdigit" || name == "isascii" || name == "isalpha" || name == "isspace" || name == "isupper" ||
      name == "islower")
    return predicate(text, name);
  return PyError::unsupported("str." + std::string(name));
}

}  // namespace qv
