// The tokenizer and the recursive-descent parser of typed expressions. The
// grammar is the script language's expression grammar, loosest level first:
// elements, named or starred elements, lambda and conditional expressions,
// or / and / not, comparisons, | ^ & << >>, + -, * / // % @, unary signs and
// ~, power, atoms with call and attribute trailers. Only numbers, names,
// + - * / **, unary signs and calls of a plain name with positional arguments
// keep their shape; everything else becomes an Opaque node of its size.
//
// Sections:
//   1. Limits and reserved words
//   2. The tokenizer
//   3. Number literals
//   4. Node builders and the size measure
//   5. The grammar
#include <array>
#include <algorithm>


#include "base/json.h"  // parse_decimal_double
#include "base/text.h"
#include "base/utf8.h"
#include "sym/symparse.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. Limits and reserved words

namespace {

// Calls of the guarded grammar levels (conditional, "not" and factor, three
// per parenthesis, one per unary sign) open at once; beyond this the parse
// fails. The reading's 300 characters never nest that deep; the guard keeps
// the recursion of direct callers bounded.
constexpr std::uint32_t kMaxParseDepth = 1000;

// Words that can't serve as a plain name, parameter, keyword argument or attribute. True, False
// and None are listed too, so parse_atom has to accept them as constants before it tests for
// reserved words.
constexpr std::array<std::string_view, 35> kReservedWords = {
    "False", "None",     "True",  "and",    "as",     "assert", "async", "await",    "break",
    "class", "continue", "def",   "del",    "elif",   "else",   "except", "finally", "for",
    "from",  "global",   "if",    "import", "in",     "is",     "lambda", "nonlocal", "not",
    "or",    "pass",     "raise", "return", "try",    "while",  "with",  "yield"};

}  // namespace

// The comparison is exact and case-sensitive: "None" is reserved, "none" is an ordinary name.
bool is_reserved_word(std::string_view word) {
  return std::find(kReservedWords.begin(), kReservedWords.end(), word) != kReservedWords.end();
}

// ---------------------------------------------------------------------------
// 2. The tokenizer

namespace {


// U+00AA is the first letter beyond ASCII, so the bound skips the table lookup for everything
// below it.
bool starts_name(char32_t c) { return is_ascii_letter(c) || c == '_' || (c >= 0xAA && is_letter(c)); }

// Digits count only from the second character on, so x1 is one name while 1x starts as a number.
bool continues_name(char32_t c) {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '_' ||
         (c >= 0xAA && (is_letter(c) || is_unicode_number(c)));
}

// Converts the half-open range [from, to) back to UTF-8; the character at to is not included.
std::string encode(const std::vector<char32_t>& chars, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) utf8::append(out, chars[i]);
  return out;
}

// After a line break outside brackets only blank lines and comments may
// follow.
bool only_comments_follow(const std::vector<char32_t>& chars, std::size_t from) {
  // The caller passes the position of the line break itself, so the first "line" examined is
  // usually empty and passes.
  std::size_t i = from;
  while (i < chars.size()) {
    std::size_t end = i;
    while (end < chars.size() && chars[end] != '\n') ++end;
    std::size_t a = i;
    std::size_t b = end;
    if (b > a && chars[b - 1] == '\r') --b;
    while (a < b && is_white_space(chars[a])) ++a;
    while (b > a && is_white_space(chars[b - 1])) --b;
    // A line that is not blank after trimming must begin with "#"; a second line of expression
    // text makes the whole input fail.
    if (a < b && chars[a] != '#') return false;
    i = end + 1;
  }
  return true;
}

// Reads a string literal whose opening quote is at i; returns the position
// after it, or nothing when it does not end.
std::optional<std::size_t> skip_string(const std::vector<char32_t>& chars, std::size_t i) {
  const char32_t quote = chars[i];
  const std::size_t n = chars.size();
  // An empty string such as '' has no third quote, so it falls through to the single-quote scan,
  // which closes at the second quote.
  if (i + 2 < n && chars[i + 1] == quote && chars[i + 2] == quote) {
    // The shortest triple-quoted literal is six quotes, so anything shorter can't be closed.
    if (n - i < 6) return std::nullopt;
    std::size_t j = i + 3;
    while (j < n) {
      if (j + 2 < n && chars[j] == quote && chars[j + 1] == quote && chars[j + 2] == quote) return j + 3;
      // A backslash takes the next character with it, so an escaped quote doesn't close the
      // string. The step may pass the end of the text, which the loop condition handles.
      j += chars[j] == '\\' ? 2 : 1;
    }
    return std::nullopt;
  }
  std::size_t j = i + 1;
  while (j < n) {
    if (chars[j] == quote) return j + 1;
    // A bare line break ends a single-quoted string in failure, but one after a backslash is never
    // seen here because the escape has already jumped over it.
    if (chars[j] == '\n') return std::nullopt;
    j += chars[j] == '\\' ? 2 : 1;
  }
  return std::nullopt;
}

// Tells whether the name just before a quote belongs to the string. If not, it becomes a Name
// token and the quote starts a String token on the next round.
bool is_string_prefix(const std::vector<char32_t>& chars, std::size_t from, std::size_t to) {
  if (to - from > 2) return false;
  for (std::size_t i = from; i < to; ++i) {
    if (std::u32string_view(U"rRbBuUfF").find(chars[i]) == std::u32string_view::npos) return false;
  }
  return true;
}

// The operator tables are tried longest first, so "**=" isn't split into "**" and "=". Operators
// listed here that the grammar doesn't use still become tokens, and the parser refuses them.
constexpr std::array<std::string_view, 5> kThreeCharOperators = {"**=", "//=", ">>=", "<<=", "..."};
constexpr std::array<std::string_view, 19> kTwoCharOperators = {"**", "//", "<<", ">>", "<=", ">=", "==",
                                                                "!=", "->", ":=", "+=", "-=", "*=", "/=",
                                                                "%=", "&=", "|=", "^=", "@="};
// A character absent from this list, such as a lone "!" or "?", makes the tokenizer fail.
constexpr std::u32string_view kOneCharOperators = U"+-*/%@&|^~<>()[]{},:.;=";

// The length test comes first so that an operator cut off by the end of the text isn't read past
// it.
bool operator_at(const std::vector<char32_t>& chars, std::size_t i, std::string_view op) {
  if (i + op.size() > chars.size()) return false;
  for (std::size_t k = 0; k < op.size(); ++k) {
    if (chars[i + k] != static_cast<char32_t>(op[k])) return false;
  }
  return true;
}

}  // namespace

// Scans code points from left to right and returns nothing at the first malformed piece. A
// successful result ends with an End token, on which the parser relies to look at the next token
// without a bounds check.
std::optional<std::vector<ExprToken>> tokenize_expression(std::string_view text) {
  if (!utf8::valid(text)) return std::nullopt;
  const std::vector<char32_t> chars = utf8::decode_all(text);
  const std::size_t n = chars.size();
  std::vector<ExprToken> tokens;
  std::int64_t depth = 0;
  std::size_t i = 0;
  while (i < n) {
    const char32_t c = chars[i];
    if (c == ' ' || c == '\t' || c == '\f') {
      ++i;
    } else if (c == '\n' || c == '\r') {
      // Inside brackets a line break is plain spacing; outside it ends the expression.
      if (depth > 0) {
        ++i;
        continue;
      }
      if (!only_comments_follow(chars, i)) return std::nullopt;
      break;
    } else if (c == '#') {
      while (i < n && chars[i] != '\n') ++i;
    } else if (c == '\\') {
      // A line continuation: LF, CR LF or a lone CR after the backslash.
      ++i;
      if (i < n && chars[i] == '\r') {
        ++i;
        if (i < n && chars[i] == '\n') ++i;
      } else if (i < n && chars[i] == '\n') {
        ++i;
      } else {
        // A backslash followed by anything else, including the end of the text, is an error.
        return std::nullopt;
      }
    } else if (is_ascii_digit(c) || (c == '.' && i + 1 < n && is_ascii_digit(chars[i + 1]))) {
      const std::size_t start = i;
      ++i;
      // Takes letters, digits, points and underscores greedily and leaves validity to
      // parse_number_literal. So 2x becomes one Number token that fails later, not 2 followed by
      // x.
      while (i < n) {
        const char32_t d = chars[i];
        if (is_ascii_letter(d) || is_ascii_digit(d) || d == '.' || d == '_') {
          ++i;
        } else if ((d == '+' || d == '-') && (chars[i - 1] == 'e' || chars[i - 1] == 'E')) {
          // In a hexadecimal literal "e" is a digit, so 0x1e+2 must split into 0x1e, + and 2,
          // whereas 1e+2 is a single float.
          const bool hex = i - start >= 2 && chars[start] == '0' && (chars[start + 1] == 'x' || chars[start + 1] == 'X');
          if (hex) break;
          ++i;
        } else {
          break;
        }
      }
      tokens.push_back({TokenKind::Number, encode(chars, start, i)});
    } else if (starts_name(c)) {
      const std::size_t start = i;
      ++i;
      while (i < n && continues_name(chars[i])) ++i;
      if (i < n && (chars[i] == '\'' || chars[i] == '"') && is_string_prefix(chars, start, i)) {
        auto end = skip_string(chars, i);
        if (!end) return std::nullopt;
        // The content is dropped because the parser turns a string into a Constant without looking
        // at its text.
        tokens.push_back({TokenKind::String, {}});
        i = *end;
      } else {
        tokens.push_back({TokenKind::Name, encode(chars, start, i)});
      }
    } else if (c == '\'' || c == '"') {
      auto end = skip_string(chars, i);
      if (!end) return std::nullopt;
      tokens.push_back({TokenKind::String, {}});
      i = *end;
    } else {
      std::string_view op;
      // There is no early exit because two different operators of equal length can't match at the
      // same place.
      for (std::string_view three : kThreeCharOperators) {
        if (operator_at(chars, i, three)) op = three;
      }
      if (op.empty()) {
        for (std::string_view two : kTwoCharOperators) {
          if (operator_at(chars, i, two)) op = two;
        }
      }
      if (op.empty()) {
        if (kOneCharOperators.find(c) == std::u32string_view::npos) return std::nullopt;
        // One counter serves all three bracket kinds. It only decides how line breaks are treated
        // and whether brackets balance in number; the pairing is left to the parser, whose rules
        // accept just "(" and ")".
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
          // A closing bracket with nothing open fails at once, so ")(" can't balance out to zero.
          if (--depth < 0) return std::nullopt;
        }
        tokens.push_back({TokenKind::Operator, std::string(1, static_cast<char>(c))});
        ++i;
      } else {
        tokens.push_back({TokenKind::Operator, std::string(op)});
        i += op.size();
      }
    }
  }
  if (depth != 0) return std::nullopt;
  tokens.push_back({TokenKind::End, {}});
  return tokens;
}

// ---------------------------------------------------------------------------
// 3. Number literals

namespace {


ParseNodePtr node_of(ParseKind kind) {
  auto node = std::make_unique<ParseNode>();
  node->kind = kind;
  return node;
}

// The digits of text in the radix as an integer; nothing when one is not a
// digit of the radix.
std::optional<mpz_class> integer_in_radix(const std::string& digits, int radix) {
  // Characters are checked by hand first because GMP's string reader also takes white space and a
  // minus sign. Anything but a digit or lower-case letter maps to 99, above every radix used here,
  // so the text must already be lower case.
  for (char c : digits) {
    const int value = is_ascii_digit(c) ? c - '0' : is_ascii_lower(c) ? c - 'a' + 10 : 99;
    if (value >= radix) return std::nullopt;
  }
  mpz_class out;
  if (out.set_str(digits, radix) != 0) return std::nullopt;
  return out;
}

// True for empty text as well, so callers test for emptiness themselves.
bool all_digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), is_ascii_digit);
}

// The decimal form (step 4): an integer without a redundant leading zero, or
// a float mantissa with an optional exponent. Text is lower case.
ParseNodePtr decimal_literal(std::string_view text) {
  auto stripped = strip_digit_underscores(text);
  if (!stripped) return nullptr;
  const std::string& s = *stripped;
  if (!s.empty() && all_digits(s)) {
    // A leading zero is refused in 007 but allowed when all digits are zero, as in 000.
    if (s.size() >= 2 && s[0] == '0' && s.find_first_not_of('0') != std::string::npos) return nullptr;
    auto value = integer_in_radix(s, 10);
    if (!value) return nullptr;
    auto node = node_of(ParseKind::IntLiteral);
    node->integer = std::move(*value);
    return node;
  }
  // Without an "e" the position is npos, and substr then takes the whole text as the mantissa. For
  // 2.5e-3 the mantissa is 2.5 and the exponent -3, whose sign is removed before the digit check.
  const std::size_t e = s.find('e');
  std::string mantissa = s.substr(0, e);
  if (e != std::string::npos) {
    std::string_view exponent = std::string_view(s).substr(e + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.remove_prefix(1);
    if (exponent.empty() || !all_digits(exponent)) return nullptr;
  }
  if (mantissa.empty() || mantissa == "." || std::count(mantissa.begin(), mantissa.end(), '.') > 1) return nullptr;
  if (!std::all_of(mantissa.begin(), mantissa.end(), [](char c) { return is_ascii_digit(c) || c == '.'; }))
    return nullptr;
  // The decimal reader wants a digit on each side of the point.
  std::string full = mantissa;
  // So .5 becomes 0.5 and 5. becomes 5.0; the exponent is appended afterwards, turning 5.e3 into
  // 5.0e3.
  if (full.front() == '.') full.insert(full.begin(), '0');
  if (full.back() == '.') full.push_back('0');
  if (e != std::string::npos) full += s.substr(e);
  auto value = parse_decimal_double(full);
  if (!value) return nullptr;
  auto node = node_of(ParseKind::FloatLiteral);
  node->real = *value;
  return node;
}

}  // namespace

// An underscore has to sit between two digits: 1_000 gives 1000, while _1, 1_ and 1__0 are
// refused. Hexadecimal digits count as neighbours because the prefixed forms use this function
// too.
std::optional<std::string> strip_digit_underscores(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '_') {
      out.push_back(text[i]);
      continue;
    }
    if (i == 0 || i + 1 == text.size() || !is_hex_digit(text[i - 1]) || !is_hex_digit(text[i + 1]))
      return std::nullopt;
  }
  return out;
}

// Lower-cases first, so 0X1F and 1E5 need no cases of their own. 0x1F gets radix 16 and the digits
// 1f, giving 31. A null result means the token is no valid literal.
ParseNodePtr parse_number_literal(std::string_view text) {
  std::string s = ascii_lower(text);
  if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'o' || s[1] == 'b')) {
    const int radix = s[1] == 'x' ? 16 : s[1] == 'o' ? 8 : 2;
    std::string_view rest = std::string_view(s).substr(2);
    // One underscore may directly follow the prefix, as in 0x_ff. It has to go before the general
    // check, which refuses a leading underscore.
    if (!rest.empty() && rest[0] == '_') rest.remove_prefix(1);
    auto digits = strip_digit_underscores(rest);
    if (!digits || digits->empty()) return nullptr;
    auto value = integer_in_radix(*digits, radix);
    if (!value) return nullptr;
    auto node = node_of(ParseKind::IntLiteral);
    node->integer = std::move(*value);
    return node;
  }
  if (!s.empty() && s.back() == 'j') {
    // One j only: the rest must be a plain decimal literal (1jj is refused).
    if (!decimal_literal(std::string_view(s).substr(0, s.size() - 1))) return nullptr;
    // The imaginary value isn't kept; the node only counts towards the size.
    return node_of(ParseKind::Constant);
  }
  return decimal_literal(s);
}

// ---------------------------------------------------------------------------
// 4. Node builders and the size measure

std::uint64_t parse_tree_size(const ParseNode& node) {
  // Walks down the right operand in a loop and recurses only into left operands and call
  // arguments. For 2*x + 1 the sum counts 2, the product 2 + 1 + 2 = 5 and the last literal 1, in
  // total 8.
  std::uint64_t total = 0;
  const ParseNode* at = &node;
  while (true) {
    switch (at->kind) {
      case ParseKind::IntLiteral:
      case ParseKind::FloatLiteral:
      case ParseKind::Constant: return total + 1;
      case ParseKind::Identifier: return total + 2;
      // An Opaque node's weight is already the full size of what it replaced.
      case ParseKind::Opaque: return total + at->weight;
      case ParseKind::Call: {
        // Here the weight covers only keyword arguments; positional ones are still nodes and are
        // added one by one. f(x, k=1) gives 3 + 2 + 2 = 7.
        total += 3 + at->weight;
        for (const ParseNodePtr& a : at->arguments) total += parse_tree_size(*a);
        return total;
      }
      case ParseKind::Unary:
        total += 2;
        at = at->left.get();
        break;
      case ParseKind::Binary:
        total += 2 + parse_tree_size(*at->left);
        at = at->right.get();
        break;
    }
  }
}

namespace {

// The replaced subtrees are not kept, so the caller has to add up their sizes before they are
// destroyed.
ParseNodePtr opaque(std::uint64_t size) {
  auto node = node_of(ParseKind::Opaque);
  node->weight = size;
  return node;
}

// Takes ownership of both operands, which must not be null because parse_tree_size follows them
// unchecked.
ParseNodePtr binary(ParseNodePtr left, ParseNodePtr right, char32_t op) {
  auto node = node_of(ParseKind::Binary);
  node->left = std::move(left);
  node->right = std::move(right);
  node->op = op;
  return node;
}

// ---------------------------------------------------------------------------
// 5. The grammar

using Rule = ParseNodePtr (*)(TokenReader&);

// Needs next to be in range. That holds because the rules step only over tokens they have
// recognised, and none of them steps over End.
const ExprToken& peek(const TokenReader& r) { return r.tokens[r.next]; }
// Clamped to the last token, so looking past End yields End again.
const ExprToken& peek_after(const TokenReader& r) {
  return r.tokens[std::min(r.next + 1, r.tokens.size() - 1)];
}
bool at_op(const TokenReader& r, std::string_view op) {
  return peek(r).kind == TokenKind::Operator && peek(r).text == op;
}
bool at_name(const TokenReader& r, std::string_view word) {
  return peek(r).kind == TokenKind::Name && peek(r).text == word;
}
// Moves on only when the token matches; otherwise the reader is untouched and the caller can try
// another form.
bool take_op(TokenReader& r, std::string_view op) {
  if (!at_op(r, op)) return false;
  ++r.next;
  return true;
}
bool take_name(TokenReader& r, std::string_view word) {
  if (!at_name(r, word)) return false;
  ++r.next;
  return true;
}

// Counts one level of nesting for the life of a grammar call.
class DepthGuard {
 public:
  // The destructor takes the level back on each way out, including the early null returns, so the
  // count stays right after a failed rule.
  explicit DepthGuard(TokenReader& r) : r_(r) { ++r_.depth; }
  ~DepthGuard() { --r_.depth; }
  // A copy would lower the counter a second time without having raised it.
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  bool too_deep() const { return r_.depth > kMaxParseDepth; }

 private:
  TokenReader& r_;
};

// The rules form a ring: parse_atom returns to parse_named_or_star for the content of parentheses,
// so some must be declared ahead.
ParseNodePtr parse_named_or_star(TokenReader& r);
ParseNodePtr parse_test(TokenReader& r);
ParseNodePtr parse_or_test(TokenReader& r);
ParseNodePtr parse_expr(TokenReader& r);
ParseNodePtr parse_factor(TokenReader& r);

// A chain of one keyword ("or", "and") over an operand rule.
ParseNodePtr parse_keyword_chain(TokenReader& r, std::string_view word, Rule operand) {
  ParseNodePtr first = operand(r);
  if (!first) return nullptr;
  // Without the keyword the operand passes through unchanged. This is what lets a plain sum keep
  // its shape on its way up through all the looser levels.
  if (!at_name(r, word)) return first;
  // The chain becomes one flat node, not nested pairs: a or b or c gives 2 + 2 + 2 + 2 = 8.
  std::uint64_t size = parse_tree_size(*first) + 2;
  while (take_name(r, word)) {
    ParseNodePtr next = operand(r);
    if (!next) return nullptr;
    size += parse_tree_size(*next);
  }
  return opaque(size);
}

// One left-associative binary level: a one-character + - * / gives a Binary
// node, any other operator of the level an Opaque one.
ParseNodePtr parse_binary_level(TokenReader& r, std::initializer_list<std::string_view> ops, Rule operand) {
  ParseNodePtr left = operand(r);
  if (!left) return nullptr;
  while (true) {
    const ExprToken& t = peek(r);
    // An operator of another level isn't an error here; it is left for a looser rule to pick up.
    if (t.kind != TokenKind::Operator || std::find(ops.begin(), ops.end(), t.text) == ops.end()) return left;
    const std::string op = t.text;
    ++r.next;
    ParseNodePtr right = operand(r);
    if (!right) return nullptr;
    if (op == "*" || op == "+" || op == "-" || op == "/") {
      // The tree so far becomes the left operand, so a - b - c is read as (a - b) - c.
      left = binary(std::move(left), std::move(right), static_cast<char32_t>(op[0]));
    } else {
      // For a // b the size is 2 + 2 + 2 = 6. The loop goes on, so a following * makes a Binary
      // node with this Opaque one on its left.
      left = opaque(parse_tree_size(*left) + parse_tree_size(*right) + 2);
    }
  }
}

// Each level names the next tighter one as its operand rule, and that chain is the precedence: in
// a + b*c the sum asks parse_term for its right side and gets b*c whole.
ParseNodePtr parse_term(TokenReader& r) { return parse_binary_level(r, {"*", "/", "//", "%", "@"}, parse_factor); }
ParseNodePtr parse_arith_expr(TokenReader& r) { return parse_binary_level(r, {"+", "-"}, parse_term); }
ParseNodePtr parse_shift_expr(TokenReader& r) { return parse_binary_level(r, {"<<", ">>"}, parse_arith_expr); }
ParseNodePtr parse_and_expr(TokenReader& r) { return parse_binary_level(r, {"&"}, parse_shift_expr); }
ParseNodePtr parse_xor_expr(TokenReader& r) { return parse_binary_level(r, {"^"}, parse_and_expr); }
ParseNodePtr parse_expr(TokenReader& r) { return parse_binary_level(r, {"|"}, parse_xor_expr); }

// One or more "for target in or_test" clauses, each with "if" conditions,
// after an element of the given size.
ParseNodePtr parse_comprehension_clauses(TokenReader& r, std::uint64_t element_size) {
  // Called with the reader at the first "for". x for y in z if w gives 2 + 1, then 2 + 2 + 1 for
  // the clause and 2 for the condition, in total 10.
  std::uint64_t size = element_size + 1;
  while (take_name(r, "for")) {
    // The target is read at a level below comparisons; a looser rule would take the following "in"
    // as a membership test.
    ParseNodePtr target = parse_expr(r);
    if (!target || !take_name(r, "in")) return nullptr;
    // parse_or_test stops before "if", so the word begins a filter here and not a conditional
    // expression.
    ParseNodePtr iterable = parse_or_test(r);
    if (!iterable) return nullptr;
    size += parse_tree_size(*target) + parse_tree_size(*iterable) + 1;
    while (take_name(r, "if")) {
      ParseNodePtr condition = parse_or_test(r);
      if (!condition) return nullptr;
      size += parse_tree_size(*condition);
    }
    if (!at_name(r, "for")) break;
  }
  return opaque(size);
}

bool is_comparison_operator(const ExprToken& t) {
  if (t.kind != TokenKind::Operator) return false;
  return t.text == "==" || t.text == ">=" || t.text == "<=" || t.text == "!=" || t.text == "<" || t.text == ">";
}

ParseNodePtr parse_not_test(TokenReader& r) {
  DepthGuard guard(r);
  if (guard.too_deep()) return nullptr;
  if (take_name(r, "not")) {
    ParseNodePtr operand = parse_not_test(r);
    if (!operand) return nullptr;
    // not x weighs 2 + 2 = 4, and the recursion allows repeated "not".
    return opaque(parse_tree_size(*operand) + 2);
  }
  ParseNodePtr first = parse_expr(r);
  if (!first) return nullptr;
  std::uint64_t size = parse_tree_size(*first);
  std::uint64_t operators = 0;
  while (true) {
    if (is_comparison_operator(peek(r)) || at_name(r, "in")) {
      ++r.next;
    } else if (at_name(r, "not")) {
      ++r.next;
      // "not" after an operand has a meaning only as part of "not in", so any other word after it
      // fails.
      if (!take_name(r, "in")) return nullptr;
    } else if (at_name(r, "is")) {
      ++r.next;
      // The result is ignored on purpose: "is" and "is not" both count as one operator.
      take_name(r, "not");
    } else {
      break;
    }
    ParseNodePtr next = parse_expr(r);
    if (!next) return nullptr;
    size += parse_tree_size(*next);
    ++operators;
  }
  if (operators == 0) return first;
  // A chained comparison is a single node: a < b < c gives 6 for the operands, 2 for the operators
  // and 1, in total 9.
  return opaque(size + operators + 1);
}

ParseNodePtr parse_and_test(TokenReader& r) { return parse_keyword_chain(r, "and", parse_not_test); }
// "or" uses the "and" rule as its operand, so "and" binds tighter.
ParseNodePtr parse_or_test(TokenReader& r) { return parse_keyword_chain(r, "or", parse_and_test); }

ParseNodePtr parse_test(TokenReader& r) {
  DepthGuard guard(r);
  if (guard.too_deep()) return nullptr;
  if (take_name(r, "lambda")) {
    std::uint64_t names = 0;
    // Parameters are only scanned, not built into nodes. Each name adds to the count, and a token
    // outside the accepted set, End included, stops the parse, so the loop can't run off the
    // tokens.
    while (!at_op(r, ":")) {
      const ExprToken& t = peek(r);
      if (t.kind == TokenKind::Name) {
        if (is_reserved_word(t.text)) return nullptr;
        ++names;
      } else if (!(t.kind == TokenKind::Operator &&
                   (t.text == "**" || t.text == "*" || t.text == "," || t.text == "/" || t.text == "="))) {
        return nullptr;
      }
      ++r.next;
    }
    ++r.next;
    ParseNodePtr body = parse_test(r);
    if (!body) return nullptr;
    // lambda x, y: x gives 2 for the body, 4 for two names and 2, in total 8.
    return opaque(parse_tree_size(*body) + 2 * names + 2);
  }
  ParseNodePtr a = parse_or_test(r);
  if (!a) return nullptr;
  if (!take_name(r, "if")) return a;
  ParseNodePtr b = parse_or_test(r);
  if (!b || !take_name(r, "else")) return nullptr;
  // The last branch uses the full rule again, so a if b else c if d else e groups to the right.
  ParseNodePtr c = parse_test(r);
  if (!c) return nullptr;
  return opaque(parse_tree_size(*a) + parse_tree_size(*b) + parse_tree_size(*c) + 1);
}

ParseNodePtr parse_named_or_star(TokenReader& r) {
  if (take_op(r, "*")) {
    ParseNodePtr operand = parse_expr(r);
    if (!operand) return nullptr;
    // The extra 2 stands for the star; *a weighs 4.
    return opaque(parse_tree_size(*operand) + 2);
  }
  ParseNodePtr a = parse_test(r);
  if (!a) return nullptr;
  if (!take_op(r, ":=")) return a;
  ParseNodePtr b = parse_test(r);
  if (!b) return nullptr;
  // Both sides add their sizes plus 1, so y := x weighs 5.
  return opaque(parse_tree_size(*a) + parse_tree_size(*b) + 1);
}

ParseNodePtr parse_atom(TokenReader& r) {
  const ExprToken& t = peek(r);
  switch (t.kind) {
    case TokenKind::Number: {
      ++r.next;
      return parse_number_literal(t.text);
    }
    case TokenKind::Name: {
      // Must come before the reserved word test, which would refuse these three.
      if (t.text == "True" || t.text == "False" || t.text == "None") {
        ++r.next;
        return node_of(ParseKind::Constant);
      }
      if (is_reserved_word(t.text)) return nullptr;
      auto node = node_of(ParseKind::Identifier);
      node->text = t.text;
      ++r.next;
      return node;
    }
    // Neighbouring string literals join into one, so "a" "b" is a single Constant.
    case TokenKind::String: {
      while (peek(r).kind == TokenKind::String) ++r.next;
      return node_of(ParseKind::Constant);
    }
    case TokenKind::End: return nullptr;
    case TokenKind::Operator: break;
  }
  if (take_op(r, "...")) return node_of(ParseKind::Constant);
  // Any other operator fails here, which also rules out lists, sets and dictionaries.
  if (!take_op(r, "(")) return nullptr;
  if (take_op(r, ")")) return opaque(2);
  ParseNodePtr first = parse_named_or_star(r);
  if (!first) return nullptr;
  if (at_name(r, "for")) {
    ParseNodePtr comprehension = parse_comprehension_clauses(r, parse_tree_size(*first));
    if (!comprehension || !take_op(r, ")")) return nullptr;
    return comprehension;
  }
  // Parentheses around one element leave no trace in the tree: (x + 1) is returned as the sum
  // itself, with its grouping kept by the nesting.
  if (take_op(r, ")")) return first;
  std::uint64_t size = parse_tree_size(*first) + 2;
  while (!at_op(r, ")")) {
    if (!take_op(r, ",")) return nullptr;
    // A trailing comma is allowed, so (a,) is a tuple of size 2 + 2 = 4.
    if (at_op(r, ")")) break;
    ParseNodePtr next = parse_named_or_star(r);
    if (!next) return nullptr;
    size += parse_tree_size(*next);
  }
  ++r.next;
  return opaque(size);
}

// The arguments of a call after its "(", up to and including ")".
ParseNodePtr parse_call(TokenReader& r, ParseNodePtr callee) {
  std::vector<ParseNodePtr> positional;
  std::uint64_t keyword_weight = 0;
  std::uint64_t star_weight = 0;
  bool after_keyword = false;
  while (!at_op(r, ")")) {
    // Two tokens are needed to tell k=1 from a positional argument that starts with a name. A
    // comparison isn't mistaken for it, because "==" is one token.
    if (peek(r).kind == TokenKind::Name && peek_after(r).kind == TokenKind::Operator && peek_after(r).text == "=") {
      if (is_reserved_word(peek(r).text)) return nullptr;
      r.next += 2;
      ParseNodePtr value = parse_test(r);
      if (!value) return nullptr;
      keyword_weight += parse_tree_size(*value) + 1;
      after_keyword = true;
    } else if (take_op(r, "*")) {
      ParseNodePtr value = parse_test(r);
      if (!value) return nullptr;
      star_weight += parse_tree_size(*value) + 2;
    } else if (take_op(r, "**")) {
      ParseNodePtr value = parse_test(r);
      if (!value) return nullptr;
      star_weight += parse_tree_size(*value) + 1;
      // Positional arguments are refused after a keyword or "**" argument, but may still follow a
      // "*" one.
      after_keyword = true;
    } else {
      ParseNodePtr value = parse_test(r);
      if (!value) return nullptr;
      if (at_name(r, "for")) {
        ParseNodePtr generator = parse_comprehension_clauses(r, parse_tree_size(*value));
        if (!generator) return nullptr;
        // A generator argument is counted with the starred ones, so the call loses its shape.
        star_weight += parse_tree_size(*generator);
      } else {
        if (after_keyword) return nullptr;
        positional.push_back(std::move(value));
      }
    }
    if (!take_op(r, ",") && !at_op(r, ")")) return nullptr;
  }
  ++r.next;
  // Each starred or generator argument adds a positive weight, so zero means there were none.
  // Keyword arguments don't spoil the shape; only their combined size is kept.
  if (star_weight == 0 && callee->kind == ParseKind::Identifier) {
    auto node = node_of(ParseKind::Call);
    node->text = std::move(callee->text);
    node->arguments = std::move(positional);
    node->weight = keyword_weight;
    return node;
  }
  // For a.b(x) the callee weighs 4, the call 1 and the argument 2, in total 7.
  std::uint64_t size = keyword_weight + star_weight + parse_tree_size(*callee) + 1;
  for (const ParseNodePtr& a : positional) size += parse_tree_size(*a);
  return opaque(size);
}

ParseNodePtr parse_atom_expr(TokenReader& r) {
  ParseNodePtr node = parse_atom(r);
  // Trailers apply from left to right, and a failed call leaves node null, which ends the loop and
  // passes the failure on.
  while (node) {
    if (take_op(r, "(")) {
      node = parse_call(r, std::move(node));
    } else if (take_op(r, ".")) {
      const ExprToken& t = peek(r);
      if (t.kind != TokenKind::Name || is_reserved_word(t.text)) return nullptr;
      ++r.next;
      // a.b weighs 4. Being Opaque, it makes a call on it Opaque as well.
      node = opaque(parse_tree_size(*node) + 2);
    } else {
      break;
    }
  }
  return node;
}

ParseNodePtr parse_factor(TokenReader& r) {
  DepthGuard guard(r);
  if (guard.too_deep()) return nullptr;
  if (at_op(r, "+") || at_op(r, "-")) {
    const char32_t op = static_cast<char32_t>(peek(r).text[0]);
    ++r.next;
    // The operand is a whole factor, power included, so -x**2 is read as -(x**2) and --x nests.
    ParseNodePtr operand = parse_factor(r);
    if (!operand) return nullptr;
    auto node = node_of(ParseKind::Unary);
    node->left = std::move(operand);
    node->op = op;
    return node;
  }
  if (take_op(r, "~")) {
    ParseNodePtr operand = parse_factor(r);
    if (!operand) return nullptr;
    return opaque(parse_tree_size(*operand) + 2);
  }
  if (at_name(r, "await")) return nullptr;
  ParseNodePtr base = parse_atom_expr(r);
  // A null base is returned as it is, so a failure and a plain atom share this exit.
  if (!base || !take_op(r, "**")) return base;
  // Reading the exponent as a factor makes powers group to the right, 2**3**2 being 2**(3**2), and
  // allows a sign as in 2**-1.
  ParseNodePtr exponent = parse_factor(r);
  if (!exponent) return nullptr;
  // "^" stands for a power inside the tree. It can't be confused with the "^" operator of the
  // text, which parse_binary_level turns into an Opaque node.
  return binary(std::move(base), std::move(exponent), U'^');
}

}  // namespace

// Expects the tokens of tokenize_expression and succeeds only if they are used up. Null means
// empty input or an expression outside the grammar.
ParseNodePtr parse_tokens(TokenReader& reader) {
  if (reader.tokens.empty() || peek(reader).kind == TokenKind::End) return nullptr;
  ParseNodePtr first = parse_named_or_star(reader);
  if (!first) return nullptr;
  if (at_op(reader, ",")) {
    // A tuple without parentheses is weighed like one with them: a, b gives 2 + 2 + 2 = 6.
    std::uint64_t size = parse_tree_size(*first) + 2;
    while (take_op(reader, ",")) {
      if (peek(reader).kind == TokenKind::End) break;
      ParseNodePtr next = parse_named_or_star(reader);
      if (!next) return nullptr;
      size += parse_tree_size(*next);
    }
    first = opaque(size);
  }
  // Leftover tokens, as in "a b", mean that only a prefix was understood, so the result is
  // discarded.
  if (peek(reader).kind != TokenKind::End) return nullptr;
  return first;
}

}  // namespace qv::sym
