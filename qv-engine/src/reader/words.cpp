// Tokens and words of a question.
//
// Sections:
//   1. Normalisation
//   2. The token scanner
//   3. Words
#include "reader/words.h"

#include <unordered_map>
#include <set>
#include <unordered_set>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <limits>
#include <utility>

#include "base/json.h"  // parse_decimal_double
#include "base/text.h"
#include "base/text_hash.h"
#include "base/text_case.h"
#include "base/utf8.h"
#include "reader/lexicon.h"
#include "model/units.h"  // parse_unit
#include "runtime/num.h"  // parse_float_text

namespace qv {

namespace {

// Most pieces a parenthesised list of numbers may have; longer ones stay
// separate tokens.
constexpr std::size_t kMaxParenPieces = 2000;

// Fewest characters a question gives a token in running text, on the
// whole (a word and its blank): the scanner makes room for that many
// tokens at once rather than growing its list token by token.
constexpr std::size_t kCharsPerToken = 4;

// ---------------------------------------------------------------------------
// 1. Normalisation

// The ASCII letter a subscript letter writes ("ᵣ" is r), or 0 for any
// other character.
char32_t subscript_letter(char32_t c) {
  static constexpr std::array<std::pair<char32_t, char32_t>, 17> kLetters{{
      {0x2090, U'a'}, {0x2091, U'e'}, {0x2092, U'o'}, {0x2093, U'x'}, {0x2095, U'h'}, {0x2096, U'k'},
      {0x2097, U'l'}, {0x2098, U'm'}, {0x2099, U'n'}, {0x209A, U'p'}, {0x209B, U's'}, {0x209C, U't'},
      {0x1D62, U'i'}, {0x1D63, U'r'}, {0x1D64, U'u'}, {0x1D65, U'v'}, {0x2C7C, U'j'}}};
  for (const auto& [sub, letter] : kLetters)
    if (sub == c) return letter;
  return 0;
}

// A subscript typed after a letter, a digit or another subscript is the
// symbol's subscript written on the line: its digits as digits ("b₀" is
// b0, "H₂" H2), its letters after "_" ("Vᵣ" is V_r, "Tₐ" T_a), the form a
// symbol typed without subscripts takes. Elsewhere it stays as typed.
void append_subscript(std::vector<char32_t>& out, char32_t c, bool& in_subscript) {
  const bool after_symbol = !out.empty() && (is_letter(out.back()) || (out.back() >= U'0' && out.back() <= U'9'));
  const bool digit = c >= 0x2080 && c <= 0x2089;
  const char32_t letter = subscript_letter(c);
  if (!(digit || letter) || !(after_symbol || in_subscript)) {
    out.push_back(c);
    in_subscript = false;
    return;
  }
  if (letter && !in_subscript) out.push_back(U'_');
  out.push_back(digit ? U'0' + (c - 0x2080) : letter);
  in_subscript = true;
}

// The first kMaxQuestionChars characters with the typographic ones replaced.
// Bytes that are not UTF-8 become U+FFFD each without taking the character
// after them, so that a stray byte neither swallows a digit nor joins two
// numbers, and every token's text is valid UTF-8.
std::vector<char32_t> normalized_chars(std::string_view text) {
  // ASCII text (nearly every question, and the model's and the lexicon's
  // texts) holds no character to replace: its characters are its bytes.
  if (is_ascii_text(text))
    return std::vector<char32_t>(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), kMaxQuestionChars)));
  std::vector<char32_t> out;
  // A character of the text gives at most two ("≤" is "<="), from no fewer
  // bytes: room for all at once.
  out.reserve(std::min(text.size(), 2 * kMaxQuestionChars));
  std::size_t i = 0;
  bool in_subscript = false;
  for (std::size_t count = 0; i < text.size() && count < kMaxQuestionChars; ++count) {
    const char32_t c = utf8::decode_lossy(text, i);
    if ((c >= 0x2080 && c <= 0x2089) || subscript_letter(c)) {
      append_subscript(out, c, in_subscript);
      continue;
    }
    in_subscript = false;
    switch (c) {
      case 0x00A0: out.push_back(U' '); break;
      case 0x00B7: case 0x00D7: case 0x22C5: out.push_back(U'*'); break;
      // Every minus sign people type: the hyphens, the figure dash, the
      // dashes, the minus sign, and the small and fullwidth hyphen-minus.
      case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212: case 0xFE63: case 0xFF0D:
        out.push_back(U'-');
        break;
      case 0xFE62: case 0xFF0B: out.push_back(U'+'); break;  // small and fullwidth plus signs
      case 0x2018: case 0x2019: out.push_back(U'\''); break;
      case 0x201C: case 0x201D: out.push_back(U'"'); break;
      case 0x2264: out.push_back(U'<'); out.push_back(U'='); break;
      case 0x2265: out.push_back(U'>'); out.push_back(U'='); break;
      default: out.push_back(c);
    }
  }
  return out;
}

// The ASCII digit or sign a superscript character writes ("¹" is 1, "⁻"
// is -), or 0 for any other character.
char32_t superscript_ascii(char32_t c) {
  switch (c) {
    case 0x00B9: return U'1';
    case 0x00B2: return U'2';
    case 0x00B3: return U'3';
    case 0x2070: return U'0';
    case 0x207A: return U'+';
    case 0x207B: return U'-';
    default: return c >= 0x2074 && c <= 0x2079 ? U'4' + (c - 0x2074) : 0;
  }
}

// A power written in superscripts after what it raises ("10⁻¹⁰", "m⁻¹",
// "(R0/R)²") as the "^" form the reader reads ("10^-10", "m^-1"). A square
// or cube right after letters ("m²", "MW²h") is left in the word, whose
// unit the unit table reads as written.
std::vector<char32_t> superscripts_as_powers(const std::vector<char32_t>& in) {
  std::vector<char32_t> out;
  out.reserve(in.size());
  for (std::size_t k = 0; k < in.size();) {
    std::size_t end = k;
    while (end < in.size() && superscript_ascii(in[end]) != 0) ++end;
    if (end == k) {
      out.push_back(in[k++]);
      continue;
    }
    const bool after_letter = k > 0 && is_letter(in[k - 1]);
    const bool square_or_cube = end == k + 1 && (in[k] == 0x00B2 || in[k] == 0x00B3);
    const bool after_something = k > 0 && !is_white_space(in[k - 1]);
    if (!after_something || (after_letter && square_or_cube)) {
      out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(k), in.begin() + static_cast<std::ptrdiff_t>(end));
    } else {
      out.push_back(U'^');
      for (std::size_t j = k; j < end; ++j) out.push_back(superscript_ascii(in[j]));
    }
    k = end;
  }
  return out;
}

std::string encode(const std::vector<char32_t>& chars, std::size_t begin, std::size_t end) {
  std::string out;
  out.reserve(end - begin);
  for (std::size_t k = begin; k < end; ++k) {
    // An ASCII character is its own byte in UTF-8.
    if (chars[k] < 0x80) out.push_back(static_cast<char>(chars[k]));
    else utf8::append(out, chars[k]);
  }
  return out;
}


// ---------------------------------------------------------------------------
// 2. The token scanner

class Scanner {
 public:
  explicit Scanner(std::vector<char32_t> chars) : c_(std::move(chars)) { out_.reserve(c_.size() / kCharsPerToken + 1); }

  std::vector<AskToken> run() {
    std::size_t p = 0;
    bool line_start = true;
    while (p < c_.size() && out_.size() < kMaxQuestionTokens) {
      if (is_white_space(c_[p])) {
        line_start = line_start || is_line_break(c_[p]);
        ++p;
        continue;
      }
      if (line_start) {
        line_start = false;
        separate_line();
        if (bullet_at(p)) {
          ++p;
          continue;
        }
      }
      // A value after an at sign stands apart from it, as after the word.
      const bool after_space = p == 0 || is_white_space(c_[p - 1]) || (c_[p - 1] == U'@' && at_sign_read_);
      at_sign_read_ = false;
      if (at_sign_before_value(p)) {
        out_.push_back(AskToken{"at", "@", std::numeric_limits<double>::quiet_NaN(), after_space, TokenKind::Word});
        at_sign_read_ = true;
        ++p;
        continue;
      }
      if (c_[p] == U'(' && paren_group(p, after_space)) continue;
      if (c_[p] == U'[' && bracket_group(p, after_space)) continue;
      if (const std::size_t e = digit_led_symbol(p); e != 0) {
        push(TokenKind::Word, p, e, after_space);
        p = e;
        continue;
      }
      if (starts_number(p)) {
        number(p, after_space);
        continue;
      }
      if (is_letter(c_[p]) || c_[p] == U'_') {
        if (!abbreviation(p, after_space)) word(p, after_space);
        continue;
      }
      if (const std::size_t close = magnitude_bars(p); close != 0) {
        ++p;
        const std::size_t first = out_.size();
        word(p, after_space);
        for (std::size_t t = first; t < out_.size(); ++t) out_[t].between_bars = true;
        p = close + 1;
        continue;
      }
      push(TokenKind::Symbol, p, p + 1, after_space);
      ++p;
    }
    return std::move(out_);
  }

 private:
  char32_t at(std::size_t p) const { return p < c_.size() ? c_[p] : 0; }

  // An at sign before a value, apart or glued ("5.5 m/s @20m", "@ 300 K"):
  // the word "at", which says where or in what state the value before it
  // holds. One glued after a letter or digit ("raj@5g.com") is an
  // address's.
  bool at_sign_before_value(std::size_t p) const {
    if (c_[p] != U'@' || (p > 0 && (is_letter(c_[p - 1]) || is_unicode_number(c_[p - 1])))) return false;
    std::size_t k = p + 1;
    while (k < c_.size() && is_white_space(c_[k]) && !is_line_break(c_[k])) ++k;
    return k < c_.size() && (is_ascii_digit(c_[k]) || (c_[k] == U'.' && is_ascii_digit(at(k + 1))));
  }

  // The bars of a magnitude around a symbol ("|Vb|", "|I_c|", "|Z|"): the
  // closing bar's place, or 0. A result of one real value is its magnitude
  // already, so the symbol inside is read as the symbol; bars apart from a
  // word ("V = 5 | I = 2") stay marks.
  std::size_t magnitude_bars(std::size_t p) const {
    if (c_[p] != U'|' || !is_letter(at(p + 1)) || (p > 0 && (is_letter(c_[p - 1]) || is_ascii_digit(c_[p - 1]))))
      return 0;
    std::size_t k = p + 1;
    while (k < c_.size() && (is_letter(c_[k]) || is_ascii_digit(c_[k]) || c_[k] == U'_')) ++k;
    if (at(k) != U'|' || is_letter(at(k + 1)) || is_ascii_digit(at(k + 1))) return 0;
    return k;
  }

  static bool is_line_break(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029; }

  static bool is_bullet(char32_t c) { return c == U'-' || c == U'*' || c == U'+' || c == 0x2022 || c == 0x2023 || c == 0x25E6; }

  // A line of a list says one thing, as a part of a sentence between
  // semicolons does: a line break that no mark ends is one (";"), so that
  // "- target energy 5 kWh" says nothing of the line before or after it.
  // A sign ending a line stays with what opens the next ("rho = -" and
  // "1.225" below it): read as a sign written apart, or refused, never
  // dropped.
  void separate_line() {
    if (out_.empty()) return;
    const AskToken& last = out_.back();
    if (last.kind == TokenKind::Symbol && (last.raw == "," || last.raw == ";" || last.raw == "." || last.raw == ":" ||
                                           last.raw == "?" || last.raw == "!" || last.raw == "(" || last.raw == "[" ||
                                           last.raw == "-" || last.raw == "+"))
      return;
    out_.push_back(AskToken{";", ";", std::numeric_limits<double>::quiet_NaN(), true, TokenKind::Symbol});
  }

  // A bullet opening a line: "-", "*", "+" or "•" standing before a blank.
  // Before a number it is a bullet only where another line opens with the
  // same mark too (a list), not a sign written apart ("- 5 °C").
  bool bullet_at(std::size_t p) const {
    if (!is_bullet(c_[p]) || p + 1 >= c_.size() || !is_white_space(c_[p + 1]) || is_line_break(c_[p + 1]))
      return false;
    std::size_t next = p + 1;
    while (next < c_.size() && is_white_space(c_[next]) && !is_line_break(c_[next])) ++next;
    if (next < c_.size() && !is_ascii_digit(c_[next]) && c_[next] != U'.') return true;
    for (std::size_t k = 0; k + 1 < c_.size(); ++k) {
      if (k == p || c_[k] != c_[p] || !is_white_space(c_[k + 1])) continue;
      std::size_t before = k;
      while (before > 0 && is_white_space(c_[before - 1]) && !is_line_break(c_[before - 1])) --before;
      if (before == 0 || is_line_break(c_[before - 1])) return true;
    }
    return false;
  }

  void push(TokenKind kind, std::size_t begin, std::size_t end, bool after_space,
            double value = std::numeric_limits<double>::quiet_NaN()) {
    std::string raw = encode(c_, begin, end);
    std::string text = to_lower_case(raw);
    out_.push_back(AskToken{std::move(text), std::move(raw), value, after_space, kind});
  }

  // "(" up to the first ")" with two or more plain numbers between commas.
  bool paren_group(std::size_t& p, bool after_space) {
    std::size_t close = p + 1;
    while (close < c_.size() && c_[close] != U'(' && c_[close] != U')') ++close;
    if (close >= c_.size() || c_[close] != U')') return false;
    std::vector<std::string> pieces;
    std::size_t start = p + 1;
    for (std::size_t k = p + 1; k <= close; ++k) {
      if (k == close || c_[k] == U',') {
        pieces.emplace_back(strip_white_space(encode(c_, start, k)));
        if (pieces.size() > kMaxParenPieces) return false;
        start = k + 1;
      }
    }
    if (pieces.size() < 2) return false;
    for (const std::string& piece : pieces) {
      if (piece.empty()) return false;
      bool digit = false;
      for (char ch : piece) {
        if (is_ascii_digit(ch)) digit = true;
        else if (ch != '+' && ch != '-' && ch != '.' && ch != 'e' && ch != 'E') return false;
      }
      if (!digit || !parse_float_text(piece)) return false;
    }
    std::string rebuilt = "(";
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (k > 0) rebuilt += ", ";
      rebuilt += pieces[k];
    }
    rebuilt += ")";
    out_.push_back(AskToken{rebuilt, rebuilt, std::numeric_limits<double>::quiet_NaN(), after_space, TokenKind::Group});
    p = close + 1;
    return true;
  }

  // "[" up to its matching "]", nested brackets included.
  bool bracket_group(std::size_t& p, bool after_space) {
    std::size_t depth = 0;
    for (std::size_t k = p; k < c_.size(); ++k) {
      if (c_[k] == U'[') ++depth;
      else if (c_[k] == U']' && --depth == 0) {
        push(TokenKind::Group, p, k + 1, after_space);
        p = k + 1;
        return true;
      }
    }
    return false;
  }

  bool sign_allowed_before(std::size_t p) const {
    if (p == 0) return true;
    const char32_t b = c_[p - 1];
    return is_white_space(b) || b == U'(' || b == U',' || b == U':' || b == U';' || b == U'<' || b == U'=' ||
           b == U'>' || b == U'[' || b == U'{';
  }

  // The end of a symbol written with a digit first that the lexicon's
  // synonyms name ("3I0", three times the zero-sequence current), standing
  // alone at p: one word, no number and its unit; else 0.
  std::size_t digit_led_symbol(std::size_t p) const {
    static const std::set<std::string> symbols = [] {
      std::set<std::string> out;
      for (const JsonValue& row : reader_lexicon().section("synonyms")) {
        const std::string word = to_lower_case(row_text(row, "word"));
        if (!word.empty() && is_ascii_digit(static_cast<unsigned char>(word[0]))) out.insert(word);
      }
      return out;
    }();
    if (!is_ascii_digit(c_[p]) || (p > 0 && (is_letter(c_[p - 1]) || is_ascii_digit(c_[p - 1]) || c_[p - 1] == U'.')))
      return 0;
    std::size_t e = p;
    while (e < c_.size() && (is_ascii_letter(c_[e]) || is_ascii_digit(c_[e]) || c_[e] == U'_')) ++e;
    if (e < c_.size() && (is_letter(c_[e]) || is_unicode_number(c_[e]))) return 0;
    return symbols.contains(to_lower_case(encode(c_, p, e))) ? e : 0;
  }

  bool starts_number(std::size_t p) const {
    const char32_t c = c_[p];
    if (is_ascii_digit(c)) return true;
    if (c == U'.' && is_ascii_digit(at(p + 1))) return true;
    if (c == U'+' || c == U'-') {
      const bool digits_follow = is_ascii_digit(at(p + 1)) || (at(p + 1) == U'.' && is_ascii_digit(at(p + 2)));
      return digits_follow && sign_allowed_before(p);
    }
    return false;
  }

  void number(std::size_t& p, bool after_space) {
    const std::size_t begin = p;
    std::size_t k = p;
    if (c_[k] == U'+' || c_[k] == U'-') ++k;
    while (is_ascii_digit(at(k))) ++k;
    if (at(k) == U'.' && is_ascii_digit(at(k + 1))) {
      ++k;
      while (is_ascii_digit(at(k))) ++k;
    }
    if (at(k) == U'e' || at(k) == U'E') {
      std::size_t e = k + 1;
      if (at(e) == U'+' || at(e) == U'-') ++e;
      // Letters glued after the exponent's digits are a token of their
      // own ("4e-10a"): a unit glued as "8.2a" is, or no number at all.
      if (is_ascii_digit(at(e))) {
        while (is_ascii_digit(at(e))) ++e;
        k = e;
      }
    }
    const std::string raw = encode(c_, begin, k);
    const double value = parse_decimal_double(raw).value_or(std::numeric_limits<double>::quiet_NaN());
    push(TokenKind::Number, begin, k, after_space, value);
    p = k;
  }

  // Single letters each followed by a stop, two or more ("p.f.", "p.u.",
  // "a.m."; the last stop may be left out): the word of the letters, so
  // that "0.8 p.f." says a power factor as "0.8 pf" does. The last stop
  // stays a mark where a capital opens the next word: it ends a sentence
  // too ("at 0.9 p.f. What is ...").
  bool abbreviation(std::size_t& p, bool after_space) {
    const auto word_char = [&](std::size_t k) {
      return k < c_.size() && (is_letter(c_[k]) || is_unicode_number(c_[k]) || c_[k] == U'_');
    };
    std::string letters;
    std::size_t k = p;
    while (k < c_.size() && is_ascii_letter(c_[k]) && !word_char(k + 1)) {
      letters += static_cast<char>(c_[k]);
      ++k;
      if (at(k) != U'.') break;
      ++k;
      if (!is_ascii_letter(at(k))) break;
    }
    if (letters.size() < 2) return false;
    if (at(k - 1) == U'.') {
      std::size_t next = k;
      while (next < c_.size() && is_white_space(c_[next])) ++next;
      if (next > k && is_upper_letter(at(next))) --k;
    }
    out_.push_back(AskToken{to_lower_case(letters), letters, std::numeric_limits<double>::quiet_NaN(), after_space,
                            TokenKind::Word});
    p = k;
    return true;
  }

  void word(std::size_t& p, bool after_space) {
    const std::size_t begin = p;
    std::size_t k = p + 1;
    while (k < c_.size()) {
      const char32_t c = c_[k];
      if (is_letter(c) || is_unicode_number(c) || c == U'_') {
        ++k;
      } else if ((c == U'-' || c == U'\'') && k + 1 < c_.size() && is_letter(c_[k + 1])) {
        ++k;
      } else {
        break;
      }
    }
    if (product_symbol(begin, k, after_space)) {
      p = k;
      return;
    }
    if (comma_subscript(begin, k, after_space)) {
      p = k;
      return;
    }
    if (const std::size_t digits = glued_value(begin, k); digits != 0) {
      push(TokenKind::Word, begin, digits, after_space);
      p = digits;
      return;
    }
    if (const std::size_t e = slash_short_word(begin, k); e != 0) {
      const std::string raw = encode(c_, begin, e);
      out_.push_back(AskToken{slash_short_words().find(to_lower_case(raw))->second, raw,
                              std::numeric_limits<double>::quiet_NaN(), after_space, TokenKind::Word});
      p = e;
      return;
    }
    if (referred_prime(begin, k)) {
      // The symbol as the model writes it: the prime is read no further.
      push(TokenKind::Word, begin, k, after_space);
      p = k + 1;
      return;
    }
    push(TokenKind::Word, begin, k, after_space);
    p = k;
  }

  // A word shortened with a slash ("w/", "w/o") before a blank, after no
  // number (a unit's slash is "W/ m2" of "1000 W/ m2"), that the lexicon's
  // synonyms give one word for: the end of its letters after the slash;
  // else 0.
  std::size_t slash_short_word(std::size_t begin, std::size_t end) const {
    if (at(end) != U'/' || (!out_.empty() && out_.back().kind == TokenKind::Number)) return 0;
    std::size_t e = end + 1;
    while (is_ascii_letter(at(e))) ++e;
    if (e < c_.size() && !is_white_space(c_[e])) return 0;
    return slash_short_words().contains(to_lower_case(encode(c_, begin, e))) ? e : 0;
  }

  // The lexicon's synonyms written with a slash ("w/", "w/o") and the one
  // word each means, lower case. Read once.
  static const std::unordered_map<std::string, std::string>& slash_short_words() {
    static const std::unordered_map<std::string, std::string> words = [] {
      std::unordered_map<std::string, std::string> out;
      for (const JsonValue& row : reader_lexicon().section("synonyms")) {
        const std::string word = to_lower_case(row_text(row, "word"));
        const std::string means = to_lower_case(row_text(row, "means"));
        if (word.find('/') != std::string::npos && means.find(' ') == std::string::npos) out.emplace(word, means);
      }
      return out;
    }();
    return words;
  }

  // Whether the word [begin, end) is an indexed symbol with a prime glued
  // after it and nothing glued after the prime ("R2' .4", "X2' 1.2"): the
  // textbooks' mark of a value referred to the other side of a machine or
  // a transformer, which the model's inputs of that name are. A word in
  // quotes ("'R2'") keeps its closing quote apart.
  bool referred_prime(std::size_t begin, std::size_t end) const {
    return end > begin + 1 && is_ascii_letter(c_[begin]) && is_ascii_digit(c_[end - 1]) && at(end) == U'\'' &&
           !is_letter(at(end + 1)) && !is_unicode_number(at(end + 1)) && at(end + 1) != U'_' && at(end + 1) != U'\'' &&
           !(begin > 0 && c_[begin - 1] == U'\'');
  }

  // A name typed in haste with its value glued to it ("z50", "dni560"): the
  // place its digits start where the letters are a name of the lexicon's
  // role "glued_name" and two digits at least follow (or a decimal point),
  // so that a symbol with its index ("z0", "X1", "h2") stays one word, or
  // the letters are a name of the role "glued_decimal_name" and a decimal
  // value follows, or a label of the role "glued_label" and whole digits
  // follow ("bus2"); else 0.
  std::size_t glued_value(std::size_t begin, std::size_t end) const {
    constexpr std::size_t kMinGluedDigits = 2;  // "z0", "X1", "I0" are symbols, not a name and its value
    static const LexiconWords& kNames = role_words("glued_name");
    std::size_t d = begin;
    while (d < end && is_ascii_letter(c_[d])) ++d;
    if (d == begin || d == end || !is_ascii_digit(c_[d])) return 0;
    const std::string name = to_lower_case(encode(c_, begin, d));
    // A name of the role "glued_unit_name" takes a value with its unit
    // glued after it ("D52m", "uk5%", "vkr1.2%"): a unit closes a value,
    // never an index, while "D4.1" may be a document's part.
    static const LexiconWords& kUnitNames = role_words("glued_unit_name");
    if (kUnitNames.contains(name) && unit_glued_after_digits(d)) return d;
    for (std::size_t k = d; k < end; ++k)
      if (!is_ascii_digit(c_[k])) return 0;
    const bool decimal = at(end) == U'.' && is_ascii_digit(at(end + 1));
    // A name of the role "glued_decimal_name" takes a value written with
    // its point alone ("k1.8", "c6.5"): "c10", "k12" may be codes or
    // indexed symbols.
    static const LexiconWords& kDecimalNames = role_words("glued_decimal_name");
    if (decimal && kDecimalNames.contains(name)) return d;
    // A label typed with its number glued ("bus2"): whole digits of any count.
    static const LexiconWords& kLabels = role_words("glued_label");
    if (!decimal && kLabels.contains(name)) return d;
    if (end - d < kMinGluedDigits && !decimal) return 0;
    return kNames.contains(name) ? d : 0;
  }

  // Whether the digits from d (a decimal point and digits after them
  // included) are followed, glued, by a percent mark or by letters that the
  // unit table reads as a unit, themselves before no letter or digit: "52m",
  // "5%", "1.2%", "3.2mm"; not "52", "4.1", "2x".
  bool unit_glued_after_digits(std::size_t d) const {
    std::size_t k = d;
    while (is_ascii_digit(at(k))) ++k;
    if (at(k) == U'.' && is_ascii_digit(at(k + 1))) {
      ++k;
      while (is_ascii_digit(at(k))) ++k;
    }
    if (at(k) == U'%') return true;
    std::size_t e = k;
    while (is_ascii_letter(at(e))) ++e;
    if (e == k || is_ascii_digit(at(e)) || is_letter(at(e))) return false;
    return parse_unit(encode(c_, k, e)).ok();
  }

  // A symbol whose subscript is written after a comma with no blanks
  // ("IL,ref", "Rsh,ref", "P_cu,FL"), the subscript a word of the lexicon's
  // role "comma_subscript": one word "IL_ref", as the model writes its
  // symbols. Any other word after a comma stays a word of its own ("b,c").
  bool comma_subscript(std::size_t begin, std::size_t& end, bool after_space) {
    static const LexiconWords& kSubscripts = role_words("comma_subscript");
    if (at(end) != U',' || !is_ascii_letter(at(end + 1))) return false;
    std::size_t e = end + 1;
    while (e < c_.size() && (is_letter(c_[e]) || is_unicode_number(c_[e]))) ++e;
    if (at(e) == U'_' || at(e) == U'-' || at(e) == U'\'') return false;
    const std::string subscript = encode(c_, end + 1, e);
    if (!kSubscripts.contains(to_lower_case(subscript))) return false;
    const std::string raw = encode(c_, begin, end) + "_" + subscript;
    out_.push_back(AskToken{to_lower_case(raw), raw, std::numeric_limits<double>::quiet_NaN(), after_space,
                            TokenKind::Word});
    end = e;
    return true;
  }

  // A symbol written as the product of short symbols with dots and no
  // blanks ("n·Ns·Vth", the modified ideality factor): one word of the
  // pieces, "nNsVth", as the model writes it. Three pieces at least, so
  // that a unit's product ("N·m", "kW·h") stays as written.
  bool product_symbol(std::size_t begin, std::size_t& end, bool after_space) {
    constexpr std::size_t kMinPieces = 3, kMaxPieceChars = 3;
    const auto piece_end = [&](std::size_t k) {
      std::size_t e = k;
      while (e < c_.size() && (is_ascii_letter(c_[e]) || c_[e] == U'_')) ++e;
      return e;
    };
    // Nearly every word has no dot after it: no product, and no list made.
    if (at(end) != U'*' || !is_ascii_letter(at(end + 1))) return false;
    if (piece_end(begin) != end || end - begin > kMaxPieceChars) return false;
    std::vector<std::pair<std::size_t, std::size_t>> pieces{{begin, end}};
    std::size_t k = end;
    while (at(k) == U'*' && is_ascii_letter(at(k + 1))) {
      const std::size_t e = piece_end(k + 1);
      if (e - (k + 1) > kMaxPieceChars || is_letter(at(e)) || is_ascii_digit(at(e))) break;
      pieces.emplace_back(k + 1, e);
      k = e;
    }
    if (pieces.size() < kMinPieces) return false;
    std::string raw;
    for (const auto& [from, to] : pieces) raw += encode(c_, from, to);
    out_.push_back(AskToken{to_lower_case(raw), raw, std::numeric_limits<double>::quiet_NaN(), after_space,
                            TokenKind::Word});
    end = k;
    return true;
  }

  std::vector<char32_t> c_;
  std::vector<AskToken> out_;
  bool at_sign_read_ = false;  // the last token was an at sign read as "at"
};

// ---------------------------------------------------------------------------
// 3. Words

// The name of a Greek letter (the lexicon's "greek_letters": "rho" of
// "ρ"), empty for another character. Read only of words that open beyond
// ASCII.
std::string_view greek_name(char32_t letter) {
  static const std::unordered_map<char32_t, std::string> names = [] {
    std::unordered_map<char32_t, std::string> out;
    for (const JsonValue& row : reader_lexicon().section("greek_letters"))
      for (std::string_view typed : row_texts(row, "letters")) {
        std::size_t i = 0;
        out.emplace(utf8::decode(typed, i), row_text(row, "name"));
      }
    return out;
  }();
  const auto it = names.find(letter);
  return it == names.end() ? std::string_view() : std::string_view(it->second);
}

// A multiplication sign between counted things and a value ("330 cells x
// 0.7 V", "2 strings * 12 modules"): the value is each thing's, as "330
// cells of 0.7 V" says; the sign is read as the word "of". The things are a
// plural noun after a whole number; a sign between two bare numbers ("3 x
// 2 MW") or after a symbol ("R 1.2 x 1.8") stays as written.
void counted_times_as_of(std::vector<AskToken>& tokens) {
  for (std::size_t k = 2; k + 1 < tokens.size(); ++k) {
    const AskToken& sign = tokens[k];
    const bool times = (sign.kind == TokenKind::Word && (sign.raw == "x" || sign.raw == "X")) ||
                       (sign.kind == TokenKind::Symbol && sign.raw == "*");
    if (!times || !sign.after_space || !tokens[k + 1].after_space) continue;
    const AskToken& count = tokens[k - 2];
    const AskToken& things = tokens[k - 1];
    const bool whole = count.kind == TokenKind::Number && count.value >= 2 && count.value == std::floor(count.value);
    const bool plural = things.kind == TokenKind::Word && things.text.size() > 3 && things.text.back() == 's' &&
                        things.text[things.text.size() - 2] != 's';
    if (!whole || !plural || tokens[k + 1].kind != TokenKind::Number) continue;
    tokens[k] = AskToken{"of", sign.raw, std::numeric_limits<double>::quiet_NaN(), true, TokenKind::Word};
  }
}

}  // namespace


std::vector<AskToken> tokenize(std::string_view text) {
  // Every superscript lies beyond ASCII: ASCII text has no power to rewrite.
  std::vector<char32_t> chars = normalized_chars(text);
  if (!is_ascii_text(text)) chars = superscripts_as_powers(chars);
  std::vector<AskToken> tokens = Scanner(std::move(chars)).run();
  counted_times_as_of(tokens);
  return tokens;
}

std::string written_text(const std::vector<AskToken>& tokens, std::size_t first, std::size_t end) {
  std::string text;
  for (std::size_t k = first; k < end && k < tokens.size(); ++k)
    text += (k > first && tokens[k].after_space ? " " : "") + tokens[k].raw;
  return text;
}

namespace {

// The lengths of words whose stop words are told apart by their first
// bytes; longer words share the last row.
constexpr std::size_t kStopWordLengths = 16;

struct StopWords {
  LexiconWords words;
  // For each length, the first bytes of the stop words of that length: a
  // word whose first byte no stop word of its length opens with is none,
  // without hashing it (most words of a question).
  std::array<std::bitset<256>, kStopWordLengths + 1> first_bytes;
  bool has_empty = false;
};

StopWords stop_words() {
  StopWords out{lexicon_words("stop_words"), {}, false};
  for (const std::string& w : out.words) {
    if (w.empty()) {
      out.has_empty = true;
      continue;
    }
    out.first_bytes[std::min(w.size(), kStopWordLengths)].set(static_cast<unsigned char>(w.front()));
  }
  return out;
}

}  // namespace

bool is_stop_word(std::string_view word) {
  // Asked of nearly every word of every reading: a hash set, made once.
  static const StopWords kStop = stop_words();
  if (word.empty()) return kStop.has_empty;
  if (!kStop.first_bytes[std::min(word.size(), kStopWordLengths)].test(static_cast<unsigned char>(word.front())))
    return false;
  return kStop.words.contains(word);
}

bool stays_normal(std::string_view word) {
  if (word.empty() || word.back() == 's') return false;
  // One pass without a branch per byte: whether any byte lies beyond ASCII.
  unsigned char bytes = 0;
  for (char c : word) bytes |= static_cast<unsigned char>(c);
  return bytes < 0x80;
}

std::string normalize_word(std::string_view word) {
  // Asked of nearly every word of every reading: a word of plain letters
  // that does not end in "s" is no plural and no Greek letter, and stays.
  if (stays_normal(word)) return std::string(word);
  // Every Greek letter lies beyond ASCII: a word that opens with an ASCII
  // character is no Greek letter's.
  std::size_t i = 0;
  if (!word.empty() && static_cast<unsigned char>(word.front()) >= 0x80) {
    const char32_t first = utf8::decode(word, i);
    const std::string_view name = greek_name(first);
    if (i == word.size() && !name.empty()) return std::string(name);
    // A Greek letter with its subscript typed after it ("αsc", "α_sc",
    // "θz") is the symbol written with the letter's name: "alpha_sc".
    const std::string_view rest = word.substr(i);
    const bool subscript = !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (subscript && !name.empty()) return std::string(name) + (rest.front() == '_' ? "" : "_") + std::string(rest);
  }
  if (word == "times") return std::string(word);
  // A hyphenated word is a plural by its last piece: "real-gas" keeps the
  // s of "gas", as "gas" does.
  if (const std::size_t dash = word.rfind('-'); dash != std::string_view::npos && dash + 1 < word.size() && dash > 0)
    return std::string(word.substr(0, dash + 1)) + normalize_word(word.substr(dash + 1));
  const std::size_t n = utf8::length(word);
  if (n < 4) return std::string(word);
  if (n >= 5 && word.ends_with("ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
  // The plural of a word in "ss" ends in "sses": "losses" is "loss".
  if (n >= 5 && word.ends_with("sses")) return std::string(word.substr(0, word.size() - 2));
  // A stop word is no plural: "does" stays a verb, never the noun "doe".
  if (word.ends_with("s") && !word.ends_with("ss") && !word.ends_with("us") && !word.ends_with("is") &&
      !is_stop_word(word))
    return std::string(word.substr(0, word.size() - 1));
  return std::string(word);
}

namespace {

// content_words, found afresh.
std::vector<std::string> content_words_of(std::string_view text) {
  std::vector<std::string> out;
  for (const AskToken& t : tokens_of_text(text)) {
    if (t.kind != TokenKind::Word) continue;
    const std::string w = without_apostrophes(t.text);
    std::string normal = normalize_word(w);
    if (!is_stop_word(w) && !is_stop_word(normal)) out.push_back(std::move(normal));
    if (w.find('-') == std::string::npos) continue;
    std::size_t start = 0;
    while (start <= w.size()) {
      std::size_t dash = w.find('-', start);
      if (dash == std::string::npos) dash = w.size();
      const std::string_view piece = std::string_view(w).substr(start, dash - start);
      if (!piece.empty() && !is_stop_word(piece)) out.push_back(normalize_word(piece));
      start = dash + 1;
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> content_words(std::string_view text) {
  // Nearly every text asked of is a declaration's or the lexicon's, read
  // again by every reading: its words are kept per thread, up to a bound
  // (many models read in one thread), past which a text's are found afresh.
  constexpr std::size_t kMaxCachedTexts = 8192;
  thread_local std::unordered_map<std::string, std::vector<std::string>, TextHash, std::equal_to<>> cache;
  if (const auto it = cache.find(text); it != cache.end()) return it->second;
  std::vector<std::string> out = content_words_of(text);
  if (cache.size() < kMaxCachedTexts) cache.emplace(std::string(text), out);
  return out;
}

void add_text_pieces(std::string_view text, std::vector<std::string>& out) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t dash = text.find('-', start);
    if (dash == std::string_view::npos) dash = text.size();
    if (dash > start) {
      std::string piece = without_apostrophes(text.substr(start, dash - start));
      if (!piece.empty()) out.push_back(std::move(piece));
    }
    start = dash + 1;
  }
}

std::vector<std::string> word_pieces(const std::vector<AskToken>& tokens) {
  std::vector<std::string> out;
  for (const AskToken& t : tokens)
    if (t.kind == TokenKind::Word) add_text_pieces(t.text, out);
  return out;
}

std::vector<std::string> synonym_pieces(const std::vector<AskToken>& tokens) {
  std::vector<std::string> out;
  std::vector<std::string> pieces;
  for (const AskToken& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    std::string_view read = t.text;
    if (t.text.find('-') != std::string::npos)
      if (const std::vector<std::string>& means = synonym_words(normalize_word(t.text)); means.size() == 1) read = means[0];
    pieces.clear();
    add_text_pieces(read, pieces);
    for (std::string& piece : pieces) {
      const std::vector<std::string>& means = synonym_words(normalize_word(piece));
      out.push_back(means.size() == 1 ? means[0] : std::move(piece));
    }
  }
  return out;
}

std::string without_apostrophes(std::string_view s) {
  // Nearly every word has none, and is copied whole.
  if (s.find('\'') == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '\'') out += c;
  return out;
}

bool is_connector_word(std::string_view word) {
  static const LexiconWords kSet = lexicon_words("connector_words");
  return kSet.contains(word);
}


bool is_generic_noun(std::string_view word) {
  static const LexiconWords kSet = lexicon_words("generic_nouns");
  return kSet.contains(word);
}

bool is_verb_word(std::string_view word) {
  static const LexiconWords kSet = lexicon_words("verbs");
  return kSet.contains(word);
}

bool passed_over(std::string_view word) { return is_stop_word(word) || is_generic_noun(word); }

bool written_in_capitals(std::string_view raw) {
  // Read letter by letter, no copy: every word of every reading asks it.
  std::size_t letters = 0;
  for (std::size_t i = 0; i < raw.size(); ++letters)
    if (const char32_t c = utf8::decode(raw, i); !is_upper_letter(c) && !is_ascii_digit(c)) return false;
  return letters >= 2;
}

namespace {

bool has_symbol_mark(std::string_view symbol, std::size_t first_capital_counted) {
  if (symbol.size() < 2) return false;
  for (std::size_t i = 0; i < symbol.size(); ++i) {
    const char ch = symbol[i];
    if (ch == '_' || (ch >= '0' && ch <= '9') || (i >= first_capital_counted && ch >= 'A' && ch <= 'Z')) return true;
  }
  return false;
}

}  // namespace

bool written_as_symbol(std::string_view symbol) { return has_symbol_mark(symbol, 0); }

bool written_as_symbol_in_text(std::string_view symbol) { return has_symbol_mark(symbol, 1); }

bool raw_is(const std::vector<AskToken>& tokens, std::size_t i, std::string_view raw) {
  return i < tokens.size() && tokens[i].raw == raw;
}

bool ends_clause(const AskToken& t) {
  return t.kind == TokenKind::Symbol &&
         (t.raw == "," || t.raw == ";" || t.raw == ":" || t.raw == "." || t.raw == "?" || t.raw == "!");
}

const std::vector<AskToken>& tokens_of_text(std::string_view text) {
  // A model's texts are few. Entries are never dropped, so a reference
  // handed out stays good for the thread's life; past the bound (many
  // models read in one thread) a text is tokenized into one of a few
  // slots taken in turn, good until that many more such calls.
  constexpr std::size_t kMaxCachedTexts = 8192;
  constexpr std::size_t kOverflowSlots = 16;
  thread_local std::unordered_map<std::string, std::vector<AskToken>, TextHash, std::equal_to<>> cache;
  auto it = cache.find(text);
  if (it != cache.end()) return it->second;
  if (cache.size() < kMaxCachedTexts) return cache.emplace(std::string(text), tokenize(text)).first->second;
  thread_local std::array<std::vector<AskToken>, kOverflowSlots> slots;
  thread_local std::size_t next = 0;
  std::vector<AskToken>& slot = slots[next++ % kOverflowSlots];
  slot = tokenize(text);
  return slot;
}

}  // namespace qv
