// The reading of a typed expression: everyday notation rewritten into the
// script language's (powers as **, Unicode signs, brackets, sin^2(x),
// implied products), then tokenized, parsed, measured and converted into a
// canonical Expr. Every failure is one of these messages, the first in the
// order of the steps winning:
//   "the expression is missing or too long"
//   "cannot read the expression " + the quoted input
//   "the expression is too complex"
//   "unsupported syntax in " + the quoted input
//   "unknown name " + the quoted name + " (this capability uses x, y, z, t)"
//   "division by zero in the expression"
//   "exponents are limited to 64 in size"
//   "the expression is undefined"
// The quoted input is the text exactly as the caller gave it.
//
// Sections:
//   1. Names and functions
//   2. Rewrites
//   3. Conversion
//   4. The reading
#include <algorithm>
#include <array>
#include <cmath>

#include "base/text.h"
#include "base/utf8.h"
#include "modules/re/pyre.h"
#include "runtime/num.h"
#include "runtime/py_ops.h"  // kMaxBigIntBits
#include "runtime/py_text.h"
#include "sym/calculus.h"
#include "sym/symparse.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. Names and functions

namespace {

struct NamedFunction {
  std::string_view name;
  std::optional<FuncCode> code;  // none: the square root
};

// By decreasing length; equal lengths in this order. The function-power
// pattern tries them in this order.
constexpr std::array<NamedFunction, 19> kFunctions = {{
    {"arcsin", FuncCode::Asin}, {"arccos", FuncCode::Acos}, {"arctan", FuncCode::Atan}, {"sinh", FuncCode::Sinh},
    {"cosh", FuncCode::Cosh},   {"tanh", FuncCode::Tanh},   {"asin", FuncCode::Asin},   {"acos", FuncCode::Acos},
    {"atan", FuncCode::Atan},   {"sqrt", std::nullopt},     {"sin", FuncCode::Sin},     {"cos", FuncCode::Cos},
    {"tan", FuncCode::Tan},     {"sec", FuncCode::Sec},     {"csc", FuncCode::Csc},     {"cot", FuncCode::Cot},
    {"exp", FuncCode::Exp},     {"log", FuncCode::Log},     {"ln", FuncCode::Log},
}};

const NamedFunction* find_function(std::string_view name) {
  for (const NamedFunction& f : kFunctions) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

bool is_variable(std::string_view word) { return word == "x" || word == "y" || word == "z" || word == "t"; }

std::string unknown_name(std::string_view name) {
  return "unknown name " + quote_text(name) + " (this capability uses x, y, z, t)";
}

std::string unsupported_syntax(std::string_view source) { return "unsupported syntax in " + quote_text(source); }

// ---------------------------------------------------------------------------
// 2. Rewrites

const RePattern& fixed_pattern(std::string_view pattern, PyValue& holder) {
  PyResult compiled = re_compile(pattern);
  if (!compiled.ok()) throw ProgrammingFault("a fixed pattern");
  holder = std::move(compiled).value();
  return pattern_of(holder);
}

// The first match of a fixed pattern, or nothing (also when the search
// reports an error).
std::optional<GroupSpans> first_match(std::string_view pattern, const std::string& text) {
  PyValue holder;
  const RePattern& compiled = fixed_pattern(pattern, holder);
  auto matches = collect_captures(compiled, text);
  if (!matches.ok() || matches.value().empty()) return std::nullopt;
  return std::move(matches).value().front();
}

std::string function_power_pattern() {
  std::string names;
  for (const NamedFunction& f : kFunctions) {
    if (!names.empty()) names += '|';
    names += f.name;
  }
  return "\\b(" + names + ")\\s*\\*\\*\\s*(\\d+)\\s*\\(";
}

// sin**2(x) becomes (sin(x))**2, at most kMaxFunctionPowerRewrites times.
void rewrite_function_powers(std::string& text) {
  static const std::string pattern = function_power_pattern();
  for (int pass = 0; pass < kMaxFunctionPowerRewrites; ++pass) {
    auto match = first_match(pattern, text);
    if (!match) return;
    const GroupSpans& g = *match;
    const std::size_t open = g[0].end - 1;  // the match ends with "("
    std::int64_t count = 0;
    std::size_t close = std::string::npos;
    for (std::size_t i = open; i < text.size(); ++i) {
      if (text[i] == '(') ++count;
      if (text[i] == ')' && --count == 0) {
        close = i;
        break;
      }
    }
    if (close == std::string::npos) return;
    std::string out = text.substr(0, g[0].start);
    out += '(';
    out.append(text, g[1].start, g[1].end - g[1].start);
    out.append(text, open, close + 1 - open);
    out += ")**";
    out.append(text, g[2].start, g[2].end - g[2].start);
    out.append(text, close + 1, std::string::npos);
    text = std::move(out);
  }
}

// Words of letters: variables and constants get a "*" before an opening
// parenthesis, runs of x, y, z, t and e are spelt out as products.
void rewrite_words(std::string& text) {
  PyValue holder;
  const RePattern& words = fixed_pattern("[A-Za-z_]+", holder);
  auto matches = collect_captures(words, text);
  if (!matches.ok()) return;
  std::string out;
  std::size_t at = 0;
  for (const GroupSpans& g : matches.value()) {
    const std::size_t start = g[0].start;
    const std::size_t end = g[0].end;
    out.append(text, at, start - at);
    const std::string_view word = std::string_view(text).substr(start, end - start);
    const std::string_view sep = end < text.size() && text[end] == '(' ? "*" : "";
    if (is_variable(word) || word == "e" || word == "pi") {
      out.append(word);
      out.append(sep);
    } else if (find_function(word)) {
      out.append(word);
    } else if (std::all_of(word.begin(), word.end(), [](char c) { return std::string_view("xyzte").find(c) != std::string_view::npos; })) {
      for (std::size_t i = 0; i < word.size(); ++i) {
        if (i > 0) out += '*';
        out += word[i];
      }
      out.append(sep);
    } else {
      out.append(word);
    }
    at = end;
  }
  out.append(text, at, std::string::npos);
  text = std::move(out);
}

std::string rewrite(std::string_view trimmed) {
  std::string text(trimmed);
  text = replace_all(text, "^", "**");
  text = replace_all(text, "\u2212", "-");
  text = replace_all(text, "\u00B7", "*");
  text = replace_all(text, "\u00D7", "*");
  text = replace_all(text, "\u03C0", "pi");
  text = replace_all(text, "\u00B2", "**2");
  text = replace_all(text, "\u00B3", "**3");
  text = replace_all(text, "\u03B8", "theta");
  for (char& c : text) {
    if (c == '{' || c == '[') c = '(';
    if (c == '}' || c == ']') c = ')';
  }
  rewrite_function_powers(text);
  rewrite_words(text);
  text = fixed_regex_sub(text, "(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2");
  text = fixed_regex_sub(text, "\\)\\s*([A-Za-z0-9(])", ")*\\1");
  return text;
}

// ---------------------------------------------------------------------------
// 3. Conversion

// The largest bit length of a numerator or denominator in the expression.
std::uint64_t number_bits(const Expr& e) {
  switch (e.kind()) {
    case ExprKind::Number:
      return std::max(mpz_sizeinbase(e.rational().get_num_mpz_t(), 2), mpz_sizeinbase(e.rational().get_den_mpz_t(), 2));
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::uint64_t bits = 0;
      for (const Expr& a : e.args()) bits = std::max(bits, number_bits(a));
      return bits;
    }
    case ExprKind::Pow: return std::max(number_bits(e.base()), number_bits(e.exponent()));
    case ExprKind::Func: return number_bits(e.argument());
    default: return 0;
  }
}

// Whether combining the numbers of two operands could build an exact number
// past the runtime's big-integer cap: a sum, product or quotient adds the
// sizes at most, a power with a constant exponent multiplies the base's by
// the exponent's integer part.
bool too_large_to_combine(const Expr& left, const Expr& right, char32_t op) {
  const std::uint64_t lb = number_bits(left);
  const std::uint64_t rb = number_bits(right);
  if (op != U'^') return lb + rb + 1 > kMaxBigIntBits;
  if (!right.is(ExprKind::Number) || lb <= 1) return false;
  const mpq_class& q = right.rational();
  mpz_class whole;
  mpz_tdiv_q(whole.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  const mpz_class magnitude = abs(whole);
  if (!mpz_fits_ulong_p(magnitude.get_mpz_t())) return true;
  const std::uint64_t m = std::max<std::uint64_t>(mpz_get_ui(magnitude.get_mpz_t()), 1);
  std::uint64_t total;
  if (__builtin_mul_overflow(lb, m, &total)) return true;
  return total > kMaxBigIntBits;
}

using Converted = std::variant<Expr, std::string>;

Converted convert(const ParseNode& node, std::string_view source) {
  switch (node.kind) {
    case ParseKind::IntLiteral: return Expr::number(mpq_class(node.integer));
    case ParseKind::FloatLiteral: {
      auto q = fraction_from_literal(node.real);
      if (!q) return unsupported_syntax(source);
      return Expr::number(std::move(*q));
    }
    case ParseKind::Identifier:
      if (node.text == "pi") return Expr::pi();
      if (node.text == "e") return Expr::e();
      if (is_variable(node.text)) return Expr::symbol(node.text);
      return unknown_name(node.text);
    case ParseKind::Unary: {
      Converted operand = convert(*node.left, source);
      if (std::holds_alternative<std::string>(operand) || node.op == U'+') return operand;
      return expr_neg(std::get<Expr>(std::move(operand)));
    }
    case ParseKind::Binary: {
      Converted left = convert(*node.left, source);
      if (std::holds_alternative<std::string>(left)) return left;
      Converted right = convert(*node.right, source);
      if (std::holds_alternative<std::string>(right)) return right;
      Expr a = std::get<Expr>(std::move(left));
      Expr b = std::get<Expr>(std::move(right));
      if (node.op == U'/' && b.is_integer(0)) return std::string("division by zero in the expression");
      if (node.op == U'^') {
        auto magnitude = constant_value(b);
        if (magnitude && *magnitude > kMaxConstantExponent) return std::string("exponents are limited to 64 in size");
      }
      // Each exponent is at most 64, but powers of powers still multiply
      // sizes: an exact number past the big-integer cap is refused before
      // it is built.
      if (too_large_to_combine(a, b, node.op)) return std::string("the expression is too complex");
      switch (node.op) {
        case U'*': return expr_mul(std::move(a), std::move(b));
        case U'+': return expr_add_all({std::move(a), std::move(b)});
        case U'-': return expr_add_all({std::move(a), expr_neg(std::move(b))});
        case U'/': return expr_div(std::move(a), std::move(b));
        default: return expr_pow(std::move(a), std::move(b));
      }
    }
    case ParseKind::Call: {
      const NamedFunction* f = find_function(node.text);
      if (!f || node.arguments.size() != 1 || node.weight != 0) return unsupported_syntax(source);
      Converted argument = convert(*node.arguments[0], source);
      if (std::holds_alternative<std::string>(argument)) return argument;
      Expr a = std::get<Expr>(std::move(argument));
      return f->code ? expr_apply_func(*f->code, std::move(a)) : expr_sqrt(std::move(a));
    }
    case ParseKind::Constant:
    case ParseKind::Opaque: break;
  }
  return unsupported_syntax(source);
}

}  // namespace

std::string fixed_regex_sub(std::string_view text, std::string_view pattern, std::string_view replacement) {
  PyValue holder;
  const RePattern& compiled = fixed_pattern(pattern, holder);
  PyResult replaced = pattern_sub(compiled, new_str(replacement), new_str(text));
  if (!replaced.ok() || !replaced.value().is(Tag::Str)) return std::string(text);
  return std::string(replaced.value().str());
}

std::optional<double> constant_value(const Expr& expr) {
  if (has_free_symbols(expr)) return std::nullopt;
  auto value = expr_eval_f64(expr, nullptr);
  if (!value) return std::nullopt;
  return std::fabs(*value);
}

std::variant<Expr, std::string> parse_tree_to_expr(const ParseNode& node, std::string_view source) {
  return convert(node, source);
}

// ---------------------------------------------------------------------------
// 4. The reading

std::variant<Expr, std::string> parse_expression(std::string_view text) {
  const bool valid = utf8::valid(text);
  const std::string_view trimmed = valid ? strip_white_space(text) : text;
  if (trimmed.empty() || (valid ? utf8::length(text) : text.size()) > kMaxExpressionLength)
    return std::string("the expression is missing or too long");
  const std::string cannot_read = "cannot read the expression " + quote_text(text);
  if (!valid) return cannot_read;

  auto tokens = tokenize_expression(rewrite(trimmed));
  if (!tokens) return cannot_read;
  TokenReader reader{std::move(*tokens)};
  ParseNodePtr tree = parse_tokens(reader);
  if (!tree) return cannot_read;
  if (parse_tree_size(*tree) > kMaxParseTreeSize) return std::string("the expression is too complex");
  Converted converted = convert(*tree, text);
  if (std::holds_alternative<std::string>(converted)) return converted;
  if (expr_is_undefined(std::get<Expr>(converted))) return std::string("the expression is undefined");
  return converted;
}

}  // namespace qv::sym
