// The re module, translation: a Python pattern text read as Python's own
// parser reads it and written in the engine's syntax.
//
// Sections:
//   1. Errors at a position
//   2. Small readers (repetitions, names, leading flags)
//   3. The translator: escapes, groups and their extensions, quantifiers
//
// The engine accepts much that Python refuses (\K, \h, \Q...\E, (?R), (?|,
// (*VERB), back references to groups not yet defined) and reads a few
// escapes differently (\v, octal and group numbers); the translator refuses
// what Python refuses, with Python's message and position, and writes every
// escape in a form the engine cannot read another way.
#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/text.h"
#include "base/utf8.h"
#include "modules/re/pyre.h"
#include "runtime/py_text.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. Errors at a position

// Python's `$` without the multi-line flag: the end, or just before a final
// newline.
constexpr std::string_view kDollar = "(?:\\z|(?=\\n\\z))";

// The engine counts its steps afresh at each start position, so one search
// over a long subject could take its full step limit once per position. A
// callout placed after every quantifier and at the end of every branch of a
// group with alternatives is passed on every way out of a choice the engine
// can come back to; counting those passes bounds the backtracking of a whole
// operation, whatever the number of start positions.
constexpr std::string_view kStepCallout = "(?C)";

// Python's re.error text for a fault at byte offset `at` of the pattern:
// the message, the position in characters and, when the pattern has more
// than one line, the line and column.
PyError syntax_error(std::string_view text, std::size_t at, const std::string& message) {
  std::string_view before = text.substr(0, std::min(at, text.size()));
  std::size_t pos = utf8::length(before);
  std::string out = "re.error: " + message + " at position " + std::to_string(pos);
  if (text.find('\n') != std::string_view::npos) {
    std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    std::size_t line_start = before.rfind('\n');
    std::size_t column = line_start == std::string_view::npos ? pos + 1 : utf8::length(before.substr(line_start + 1)) + 1;
    out += " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
  }
  return PyError::other(std::move(out));
}

// ---------------------------------------------------------------------------
// 2. Small readers

bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }

// The length of a counted repetition "{m}", "{m,}", "{m,n}" or "{,n}" that
// starts at text[i] == '{', or 0 when the brace is a literal.
std::size_t repetition_length(std::string_view text, std::size_t i) {
  std::size_t close = text.find('}', i + 1);
  if (close == std::string_view::npos) return 0;
  std::string_view inner = text.substr(i + 1, close - i - 1);
  std::size_t k = 0;
  std::size_t lead = 0;
  while (k < inner.size() && is_ascii_digit(inner[k])) ++k, ++lead;
  if (k == inner.size()) return lead > 0 ? close - i + 1 : 0;  // {m}
  if (inner[k] != ',') return 0;
  ++k;
  std::size_t trail = 0;
  while (k < inner.size() && is_ascii_digit(inner[k])) ++k, ++trail;
  if (k != inner.size()) return 0;
  if (lead == 0 && trail == 0) return 0;  // {,}
  return close - i + 1;
}

// Whether a group name is a Python identifier: an ASCII letter, '_' or any
// character beyond ASCII first, then those or ASCII digits. (Python's own
// test also refuses some characters beyond ASCII; the engine refuses them
// too, with its own message.)
bool is_identifier(std::string_view name) {
  if (name.empty() || is_ascii_digit(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return is_ascii_letter(c) || is_ascii_digit(c) || c == '_' || (static_cast<unsigned char>(c) & 0x80) != 0;
  });
}

// A name as Python's messages quote it (its repr: 'a b', '\\x').
std::string quoted(std::string_view name) { return py_repr(new_str(name)); }

bool is_decimal(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_ascii_digit); }

// Whether the leading inline flag groups "(?letters)" of a text switch the
// verbose flag on. Flags that apply to the whole pattern stand at its start
// (Python refuses them elsewhere), and a group later in the text may be
// scoped to an enclosing group, so only the leading ones count.
bool leading_flags_verbose(std::string_view text) {
  bool verbose = false;
  std::size_t i = 0;
  while (text.substr(i, 2) == "(?") {
    std::size_t k = i + 2;
    bool negated = false;
    bool x_seen = false, x_negated = false;
    while (k < text.size() && (std::isalpha(static_cast<unsigned char>(text[k])) || text[k] == '-')) {
      if (text[k] == '-') negated = true;
      if (text[k] == 'x') x_seen = true, x_negated = negated;
      ++k;
    }
    if (k == i + 2 || k >= text.size() || text[k] != ')') break;
    if (x_seen) verbose = !x_negated;
    i = k + 1;
  }
  return verbose;
}

// The code point of a character name as Python's unicodedata.lookup reads
// it (a name or a name alias, letters in any case), or nothing.
std::optional<char32_t> char_from_name(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (UCharNameChoice choice : {U_UNICODE_CHAR_NAME, U_CHAR_NAME_ALIAS}) {
    UErrorCode status = U_ZERO_ERROR;
    UChar32 c = u_charFromName(choice, upper.c_str(), &status);
    if (U_SUCCESS(status)) return static_cast<char32_t>(c);
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// 3. The translator

// What the last item of the present branch was, for Python's checks of
// quantifiers: none (start of a branch), something repeatable, a quantifier,
// or a zero-width assertion that Python will not repeat.
enum class Item { None, Atom, Quantifier, Anchor };

// Widths count characters; nothing stands for a width that varies (or that
// the translator does not work out, such as a group reference's).
using Width = std::optional<std::uint64_t>;

struct OpenGroup {
  std::size_t at = 0;            // byte offset of its '('
  std::uint64_t capture = 0;     // its group number, 0 when it captures nothing
  bool lookbehind = false;
  bool lookaround = false;       // a look-ahead or look-behind: of no width itself
  bool alternation = false;      // whether it has had a '|'
  bool reference = false;        // whether it holds a group reference
  Width width = 0;               // of the present branch so far
  std::vector<Width> branches;   // the widths of the branches before it
};

class Translator {
 public:
  Translator(std::string_view text, bool multiline, bool verbose, bool step_callouts)
      : text_(text), multiline_(multiline), verbose_(verbose), callouts_(step_callouts) {
    out_.reserve(text.size() + 16);
    closed_.push_back(true);  // group 0
  }

  Result<std::string> run() {
    while (i_ < text_.size()) {
      char c = text_[i_];
      if (c == '\\') {
        QV_CHECK(in_class_ ? class_escape() : escape());
      } else if (in_class_) {
        class_member(c);
      } else {
        QV_CHECK(outside_class(c));
      }
    }
    if (in_class_) return error(class_at_, "unterminated character set");
    if (!groups_.empty()) return error(groups_.back().at, "missing ), unterminated subpattern");
    for (auto [group, at] : condition_refs_)
      if (group > captures_) return error(at, "invalid group reference " + std::to_string(group));
    if (varying_lookbehind_) return PyError::other("re.error: look-behind requires fixed-width pattern");
    return std::move(out_);
  }

 private:
  PyError error(std::size_t at, const std::string& message) const { return syntax_error(text_, at, message); }

  // --- escapes ---

  void literal(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\x{%x}", static_cast<unsigned>(c));
    out_ += buffer;
  }

  // \xhh, \uhhhh, \Uhhhhhhhh at i_: exactly that many hexadecimal digits.
  Result<char32_t> hex_escape(std::size_t digits) {
    std::size_t at = i_;
    std::size_t k = i_ + 2;
    while (k < text_.size() && k - (i_ + 2) < digits && is_hex_digit(text_[k])) ++k;
    std::string_view escape = text_.substr(at, k - at);
    if (k - (i_ + 2) != digits) return error(at, "incomplete escape " + std::string(escape));
    unsigned long value = std::stoul(std::string(escape.substr(2)), nullptr, 16);
    if (value > 0x10FFFF) return error(at, "bad escape " + std::string(escape));
    i_ = k;
    return static_cast<char32_t>(value);
  }

  // \N{name} at i_.
  Result<char32_t> named_escape() {
    std::size_t at = i_;
    if (i_ + 2 >= text_.size() || text_[i_ + 2] != '{') return error(i_ + 2, "missing {");
    std::size_t name_at = i_ + 3;
    std::size_t close = text_.find('}', name_at);
    if (close == name_at || name_at >= text_.size()) return error(name_at, "missing character name");
    if (close == std::string_view::npos) return error(name_at, "missing }, unterminated name");
    std::string_view name = text_.substr(name_at, close - name_at);
    auto c = char_from_name(name);
    if (!c) return error(at, "undefined character name " + quoted(name));
    i_ = close + 1;
    return *c;
  }

  // The escapes that mean one character in and out of classes; false when
  // the escape at i_ is none of them.
  Result<bool> character_escape() {
    char c = text_[i_ + 1];
    std::optional<char32_t> code;
    switch (c) {
      case 'x': { QV_TRY(code, hex_escape(2)); break; }
      case 'u': { QV_TRY(code, hex_escape(4)); break; }
      case 'U': { QV_TRY(code, hex_escape(8)); break; }
      case 'N': { QV_TRY(code, named_escape()); break; }
      case 'v': code = U'\v', i_ += 2; break;  // the engine's \v is a class
      case 'a': case 'f': case 'n': case 'r': case 't': case '\\':
        out_.append(text_.substr(i_, 2));
        i_ += 2;
        return true;
      default: return false;
    }
    literal(*code);
    return true;
  }

  // The escape at i_ when it is not one of Python's: a letter is refused, any
  // other character stands for itself.
  Status other_escape() {
    std::size_t len = utf8::sequence_length(static_cast<unsigned char>(text_[i_ + 1]));
    if (is_ascii_letter(text_[i_ + 1]) || is_ascii_digit(text_[i_ + 1]))
      return error(i_, "bad escape " + std::string(text_.substr(i_, 2)));
    out_.append(text_.substr(i_, 1 + len));
    i_ += 1 + len;
    return ok_status();
  }

  Status escape() {
    if (i_ + 1 == text_.size()) return PyError::other("re.error: bad escape (end of pattern)");
    flags_allowed_ = false;
    char c = text_[i_ + 1];
    switch (c) {
      case 'A': case 'b': case 'B': case 'Z':
        out_ += c == 'Z' ? std::string_view("\\z") : text_.substr(i_, 2);
        i_ += 2;
        item(Item::Anchor, 0);
        return ok_status();
      case 'd': case 'D': case 's': case 'S': case 'w': case 'W':
        out_.append(text_.substr(i_, 2));
        i_ += 2;
        item(Item::Atom, 1);
        return ok_status();
      default: break;
    }
    if (is_ascii_digit(c)) return number_escape();
    QV_TRY(bool done, character_escape());
    if (!done) QV_CHECK(other_escape());
    item(Item::Atom, 1);
    return ok_status();
  }

  // The octal escape from i_ to end: one character of at most 0o377.
  Status octal_escape(std::size_t end) {
    std::string_view escape = text_.substr(i_, end - i_);
    unsigned long value = std::stoul(std::string(escape.substr(1)), nullptr, 8);
    if (value > 0377) return error(i_, "octal escape value " + std::string(escape) + " outside of range 0-0o377");
    literal(static_cast<char32_t>(value));
    i_ = end;
    return ok_status();
  }

  // \0, \ooo (octal) or \n, \nn (a group) outside a class, read as Python
  // reads them.
  Status number_escape() {
    std::size_t at = i_;
    std::size_t k = i_ + 1;
    auto digit = [&](std::size_t j) { return j < text_.size() ? text_[j] : '\0'; };
    if (text_[k] == '0') {
      ++k;
      if (is_octal_digit(digit(k))) ++k;
      if (is_octal_digit(digit(k))) ++k;
      item(Item::Atom, 1);
      return octal_escape(k);
    }
    ++k;
    if (is_ascii_digit(digit(k))) {
      ++k;
      if (is_octal_digit(text_[at + 1]) && is_octal_digit(text_[at + 2]) && is_octal_digit(digit(k))) {
        item(Item::Atom, 1);
        return octal_escape(k + 1);
      }
    }
    std::uint64_t group = std::stoull(std::string(text_.substr(at + 1, k - at - 1)));
    if (group > captures_) return error(at + 1, "invalid group reference " + std::to_string(group));
    if (!closed_[group]) return error(at, "cannot refer to an open group");
    out_ += "\\g{" + std::to_string(group) + "}";
    reference();
    i_ = k;
    return ok_status();
  }

  Status class_escape() {
    if (i_ + 1 == text_.size()) return PyError::other("re.error: bad escape (end of pattern)");
    char c = text_[i_ + 1];
    switch (c) {
      case 'b': case 'd': case 'D': case 's': case 'S': case 'w': case 'W':
        out_.append(text_.substr(i_, 2));
        i_ += 2;
        return ok_status();
      default: break;
    }
    QV_TRY(bool done, character_escape());
    if (done) return ok_status();
    if (is_octal_digit(c)) {
      std::size_t k = i_ + 2;
      while (k < text_.size() && k < i_ + 4 && is_octal_digit(text_[k])) ++k;
      return octal_escape(k);
    }
    return other_escape();
  }

  // --- classes ---

  void class_member(char c) {
    if (c == '[') {
      out_ += "\\[";
    } else {
      out_ += c;
      if (c == ']') in_class_ = false;
    }
    ++i_;
  }

  void open_class() {
    flags_allowed_ = false;
    item(Item::Atom, 1);
    class_at_ = i_;
    out_ += '[';
    ++i_;
    in_class_ = true;
    if (i_ < text_.size() && text_[i_] == '^') out_ += '^', ++i_;
    if (i_ < text_.size() && text_[i_] == ']') out_ += "\\]", ++i_;
  }

  // --- the rest, outside classes ---

  Status outside_class(char c) {
    switch (c) {
      case '$':
        out_ += multiline_ ? std::string_view("$") : kDollar;
        ++i_;
        flags_allowed_ = false;
        item(Item::Anchor, 0);
        return ok_status();
      case '^':
        out_ += c;
        ++i_;
        flags_allowed_ = false;
        item(Item::Anchor, 0);
        return ok_status();
      case '[':
        open_class();
        return ok_status();
      case '{': {
        std::size_t len = repetition_length(text_, i_);
        if (len == 0) {
          out_ += "\\{";
          ++i_;
          flags_allowed_ = false;
          item(Item::Atom, 1);
          return ok_status();
        }
        QV_CHECK(check_repeatable(i_));
        std::string_view inner = text_.substr(i_ + 1, len - 2);
        std::size_t comma = inner.find(',');
        // Counts past the engine's limit are left for it to refuse.
        auto count = [](std::string_view digits) { return digits.size() > 9 ? 1'000'000'000ull : std::stoull(std::string(digits)); };
        Width times;
        if (comma == std::string_view::npos) times = count(inner);
        if (comma != std::string_view::npos && comma > 0 && comma + 1 < inner.size()) {
          std::uint64_t low = count(inner.substr(0, comma)), high = count(inner.substr(comma + 1));
          if (low > high) return error(i_ + 1, "min repeat greater than max repeat");
          if (low == high) times = low;
        }
        out_ += '{';
        if (text_[i_ + 1] == ',') out_ += '0';
        out_.append(text_.substr(i_ + 1, len - 1));
        i_ += len;
        quantifier_end(times);
        return ok_status();
      }
      case '}':
        out_ += "\\}";
        ++i_;
        flags_allowed_ = false;
        item(Item::Atom, 1);
        return ok_status();
      case '*':
      case '+':
      case '?':
        QV_CHECK(check_repeatable(i_));
        out_ += c;
        ++i_;
        quantifier_end(std::nullopt);
        return ok_status();
      case '(':
        return open_group();
      case '|':
        if (!groups_.empty()) {
          step_callout();
          OpenGroup& group = groups_.back();
          group.alternation = true;
          group.branches.push_back(group.width);
          group.width = 0;
        }
        out_ += c;
        ++i_;
        flags_allowed_ = false;
        last_ = Item::None;
        return ok_status();
      case ')':
        return close_group();
      default:
        break;
    }
    if (verbose_ && is_blank(c)) {
      out_ += c;
      ++i_;
      return ok_status();
    }
    if (verbose_ && c == '#') {
      // A comment runs to the end of the line, brackets and all.
      std::size_t end = std::min(text_.find('\n', i_), text_.size());
      out_.append(text_.substr(i_, end - i_));
      i_ = end;
      return ok_status();
    }
    std::size_t len = utf8::sequence_length(static_cast<unsigned char>(c));
    out_.append(text_.substr(i_, len));
    i_ += len;
    flags_allowed_ = false;
    item(Item::Atom, 1);
    return ok_status();
  }

  // A new item of the present branch, of the given width.
  void item(Item kind, Width width) {
    last_ = kind;
    // The value is copied, not the optional: g++ 12 takes an empty optional's
    // payload for a read of uninitialised memory once this is inlined.
    if (width) {
      last_width_ = *width;
    } else {
      last_width_.reset();
    }
    if (groups_.empty()) return;
    Width& branch = groups_.back().width;
    branch = branch && width ? Width(*branch + *width) : std::nullopt;
  }

  // A group reference: its width is the group's, which the translator does
  // not work out; the engine checks it in a look-behind.
  void reference() {
    if (!groups_.empty()) groups_.back().reference = true;
    item(Item::Atom, std::nullopt);
  }

  // The end of a group: Python requires a look-behind to be of one width
  // (the engine lets its branches differ). A group whose branches all have
  // one width has that width.
  Status close_group() {
    if (groups_.empty()) return error(i_, "unbalanced parenthesis");
    OpenGroup group = std::move(groups_.back());
    groups_.pop_back();
    if (group.alternation) step_callout();
    closed_[group.capture] = true;
    group.branches.push_back(group.width);
    bool one_width = std::all_of(group.branches.begin(), group.branches.end(),
                                 [&](Width w) { return w && w == group.branches[0]; });
    // Python finds this after reading the whole text, so any other fault
    // is reported first.
    if (group.lookbehind && !one_width && !group.reference) varying_lookbehind_ = true;
    if (group.reference && !groups_.empty()) groups_.back().reference = true;
    out_ += ')';
    ++i_;
    item(Item::Atom, group.lookaround ? Width(0) : one_width ? group.branches[0] : std::nullopt);
    return ok_status();
  }

  // Python repeats only an item that is there and is not itself a
  // quantifier or an anchor.
  Status check_repeatable(std::size_t at) {
    if (last_ == Item::Quantifier) return error(at, "multiple repeat");
    if (last_ != Item::Atom) return error(at, "nothing to repeat");
    return ok_status();
  }

  // After a quantifier that repeats the last item `times` times (nothing:
  // a varying number): its lazy or possessive mark, then the step callout.
  void quantifier_end(Width times) {
    if (i_ < text_.size() && (text_[i_] == '?' || text_[i_] == '+')) out_ += text_[i_++];
    step_callout();
    last_ = Item::Quantifier;
    if (groups_.empty()) return;
    Width& branch = groups_.back().width;
    std::uint64_t repeated = 0;
    if (branch && last_width_ && times && !__builtin_mul_overflow(*last_width_, *times, &repeated))
      branch = *branch - *last_width_ + repeated;
    else
      branch = std::nullopt;
  }

  void step_callout() {
    if (callouts_) out_ += kStepCallout;
  }

  OpenGroup& push_group(std::size_t at, bool capturing) {
    std::uint64_t number = 0;
    if (capturing) {
      number = ++captures_;
      closed_.push_back(false);
    }
    OpenGroup group;
    group.at = at;
    group.capture = number;
    groups_.push_back(std::move(group));
    flags_allowed_ = false;
    last_ = Item::None;
    return groups_.back();
  }

  // The text from from_ up to the terminator, for names; the error names
  // what is missing.
  Result<std::string_view> name_until(std::size_t from, char terminator) {
    std::size_t close = text_.find(terminator, from);
    if (close == from) return error(from, "missing group name");
    if (close == std::string_view::npos) {
      if (from >= text_.size()) return error(from, "missing group name");
      return error(from, std::string("missing ") + terminator + ", unterminated name");
    }
    return text_.substr(from, close - from);
  }

  Status check_name(std::string_view name, std::size_t at) {
    if (!is_identifier(name)) return error(at, "bad character in group name " + quoted(name));
    return ok_status();
  }

  Result<std::uint64_t> known_name(std::string_view name, std::size_t at) {
    auto found = std::find_if(names_.begin(), names_.end(), [&](const auto& e) { return e.first == name; });
    if (found == names_.end()) return error(at, "unknown group name " + quoted(name));
    return found->second;
  }

  // The extension after "(?" at i_, or a plain group.
  Status open_group() {
    std::size_t at = i_;
    if (at + 1 >= text_.size() || text_[at + 1] != '?') {
      push_group(at, true);
      out_ += '(';
      ++i_;
      return ok_status();
    }
    if (at + 2 >= text_.size()) return error(at + 2, "unexpected end of pattern");
    char kind = text_[at + 2];
    auto copy_to = [&](std::size_t end) {
      out_.append(text_.substr(i_, end - i_));
      i_ = end;
    };
    auto unknown = [&](std::size_t len) {
      // Python reads an escape as one character here too.
      std::size_t n = utf8::sequence_length(static_cast<unsigned char>(text_[at + len]));
      if (text_[at + len] == '\\' && at + len + 1 < text_.size())
        n += utf8::sequence_length(static_cast<unsigned char>(text_[at + len + 1]));
      return error(at + 1, "unknown extension " + std::string(text_.substr(at + 1, len - 1 + n)));
    };
    switch (kind) {
      case ':': case '=': case '!': case '>':
        push_group(at, false).lookaround = kind == '=' || kind == '!';
        copy_to(at + 3);
        return ok_status();
      case '<':
        if (at + 3 >= text_.size()) return error(at + 3, "unexpected end of pattern");
        if (text_[at + 3] != '=' && text_[at + 3] != '!') return unknown(3);
        {
          OpenGroup& group = push_group(at, false);
          group.lookaround = group.lookbehind = true;
        }
        copy_to(at + 4);
        return ok_status();
      case 'P': {
        if (at + 3 >= text_.size()) return error(at + 3, "unexpected end of pattern");
        std::size_t name_at = at + 4;
        if (text_[at + 3] == '<') {
          QV_TRY(std::string_view name, name_until(name_at, '>'));
          QV_CHECK(check_name(name, name_at));
          auto previous = std::find_if(names_.begin(), names_.end(), [&](const auto& e) { return e.first == name; });
          if (previous != names_.end())
            return error(name_at, "redefinition of group name " + quoted(name) + " as group " +
                                      std::to_string(captures_ + 1) + "; was group " + std::to_string(previous->second));
          push_group(at, true);
          names_.emplace_back(std::string(name), captures_);
          copy_to(name_at + name.size() + 1);
          return ok_status();
        }
        if (text_[at + 3] == '=') {
          QV_TRY(std::string_view name, name_until(name_at, ')'));
          QV_CHECK(check_name(name, name_at));
          QV_TRY(std::uint64_t group, known_name(name, name_at));
          if (!closed_[group]) return error(name_at, "cannot refer to an open group");
          flags_allowed_ = false;
          reference();
          copy_to(name_at + name.size() + 1);
          return ok_status();
        }
        return unknown(3);
      }
      case '#': {
        // Python reads "\)" in a comment as an escape, where the engine
        // would end the comment; the comment is left out of the engine's
        // form, as it matches nothing.
        std::size_t k = at + 3;
        while (k < text_.size() && text_[k] != ')') {
          if (text_[k] == '\\' && k + 1 == text_.size()) return PyError::other("re.error: bad escape (end of pattern)");
          k += text_[k] == '\\' ? 1 + utf8::sequence_length(static_cast<unsigned char>(text_[k + 1])) : 1;
        }
        if (k >= text_.size()) return error(at, "missing ), unterminated comment");
        i_ = k + 1;
        return ok_status();
      }
      case '(':
        return open_conditional();
      default:
        break;
    }
    if (kind == '-' || std::string_view("aiLmsux").find(kind) != std::string_view::npos) return inline_flags();
    return unknown(2);
  }

  // "(?(name)" or "(?(number)": a condition on a group defined before (by
  // name) or anywhere in the pattern (by number).
  Status open_conditional() {
    std::size_t at = i_;
    std::size_t name_at = at + 3;
    QV_TRY(std::string_view name, name_until(name_at, ')'));
    if (is_identifier(name)) {
      QV_CHECK(known_name(name, name_at));
    } else if (is_decimal(name)) {
      std::string_view digits = name.substr(std::min(name.find_first_not_of('0'), name.size()));
      if (digits.size() > 9) return error(name_at, "invalid group reference " + std::string(digits));
      std::uint64_t group = digits.empty() ? 0 : std::stoull(std::string(digits));
      if (group == 0) return error(name_at, "bad group number");
      condition_refs_.emplace_back(group, name_at);
    } else {
      return error(name_at, "bad character in group name " + quoted(name));
    }
    push_group(at, false);
    out_.append(text_.substr(at, name_at + name.size() + 1 - at));
    i_ = name_at + name.size() + 1;
    return ok_status();
  }

  // "(?flags)" for the whole pattern (only at its start) or "(?flags-flags:"
  // for a group, read as Python reads them. The engine knows no 'u' (which
  // Python's str patterns have anyway), so it is left out.
  Status inline_flags() {
    std::size_t at = i_;
    std::size_t k = at + 2;
    std::string on, off;
    auto flag_error = [&](std::size_t j, const char* alpha_msg, const char* other_msg) {
      if (j >= text_.size()) return error(j, other_msg);
      std::size_t next = j;
      return error(j, u_isalpha(static_cast<UChar32>(utf8::decode(text_, next))) ? alpha_msg : other_msg);
    };
    constexpr std::string_view kFlags = "aiLmsux";
    auto has = [](const std::string& flags, char f) { return flags.find(f) != std::string::npos; };
    while (k < text_.size() && kFlags.find(text_[k]) != std::string_view::npos) {
      char f = text_[k++];
      if (f == 'L') return error(k, "bad inline flags: cannot use 'L' flag with a str pattern");
      if ((f == 'a' && has(on, 'u')) || (f == 'u' && has(on, 'a')))
        return error(k, "bad inline flags: flags 'a', 'u' and 'L' are incompatible");
      on += f;
    }
    if (k < text_.size() && text_[k] == ')') {
      if (!flags_allowed_) return error(at, "global flags not at the start of the expression");
      std::erase(on, 'u');
      out_ += "(?" + on + ")";
      i_ = k + 1;
      return ok_status();
    }
    if (k < text_.size() && text_[k] == '-') {
      ++k;
      if (k >= text_.size() || kFlags.find(text_[k]) == std::string_view::npos)
        return flag_error(k, "unknown flag", "missing flag");
      while (k < text_.size() && kFlags.find(text_[k]) != std::string_view::npos) {
        char f = text_[k++];
        if (f == 'a' || f == 'u' || f == 'L') return error(k, "bad inline flags: cannot turn off flags 'a', 'u' and 'L'");
        off += f;
      }
      if (k >= text_.size() || text_[k] != ':') return flag_error(k, "unknown flag", "missing :");
      for (char f : off)
        if (has(on, f)) return error(k, "bad inline flags: flag turned on and off");
    } else if (k >= text_.size() || text_[k] != ':') {
      return flag_error(k, "unknown flag", "missing -, : or )");
    }
    push_group(at, false);
    std::erase(on, 'u');
    out_ += "(?" + on + (off.empty() ? "" : "-" + off) + ":";
    i_ = k + 1;
    return ok_status();
  }

  std::string_view text_;
  bool multiline_;
  bool verbose_;
  bool callouts_;
  std::string out_;
  std::size_t i_ = 0;
  bool in_class_ = false;
  std::size_t class_at_ = 0;
  Item last_ = Item::None;
  Width last_width_ = 0;
  bool varying_lookbehind_ = false;
  bool flags_allowed_ = true;  // nothing but flags and comments read yet
  std::vector<OpenGroup> groups_;
  std::uint64_t captures_ = 0;
  std::vector<bool> closed_;  // by group number
  std::vector<std::pair<std::string, std::uint64_t>> names_;
  std::vector<std::pair<std::uint64_t, std::size_t>> condition_refs_;  // group, offset of its number
};

}  // namespace

Result<std::string> translate_pattern(std::string_view text, bool multiline, bool* verbose_inline, bool verbose,
                                      bool step_callouts) {
  bool leading_verbose = leading_flags_verbose(text);
  if (verbose_inline != nullptr) *verbose_inline = leading_verbose;
  return Translator(text, multiline, verbose || leading_verbose, step_callouts).run();
}

}  // namespace qv
