// Typed expressions: the tokenizer, the parser's tree shapes and sizes,
// number literals, and the reading from everyday notation into canonical
// expressions with its messages.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/py_text.h"
#include "sym/pysym.h"
#include "sym/symparse.h"

namespace {

using namespace qv;
using namespace qv::sym;

// The tokens as "N:1e-5 O:+ S N:x E" (kind letter, text), or "fail".
std::string show_tokens(std::string_view text) {
  // An empty optional means the tokenizer refused the whole text, so the tables never see a
  // partial token list.
  auto tokens = tokenize_expression(text);
  if (!tokens) return "fail";
  std::string out;
  for (const ExprToken& t : *tokens) {
    if (!out.empty()) out += ' ';
    switch (t.kind) {
      case TokenKind::Number: out += "N:" + t.text; break;
      case TokenKind::Name: out += "I:" + t.text; break;
      case TokenKind::String: out += "S"; break;
      case TokenKind::Operator: out += "O:" + t.text; break;
      case TokenKind::End: out += "E"; break;
    }
  }
  return out;
}

// A null result covers a refusal by the tokenizer as well as one by the parser, so "fail" in a
// tree table does not tell which stage refused.
ParseNodePtr parse(std::string_view text) {
  auto tokens = tokenize_expression(text);
  if (!tokens) return nullptr;
  TokenReader reader{std::move(*tokens)};
  return parse_tokens(reader);
}

// The tree's root as "Binary+ 9" (kind, operator, size), or "fail".
std::string show_tree(std::string_view text) {
  ParseNodePtr tree = parse(text);
  if (!tree) return "fail";
  // Indexed by the numeric value of ParseKind, so the names must stay in the order of that
  // enumeration; a kind added there needs its name at the same position here.
  static const char* const kKinds[] = {"Int", "Float", "Constant", "Identifier", "Binary", "Unary", "Call", "Opaque"};
  std::string out = kKinds[static_cast<int>(tree->kind)];
  if (tree->kind == ParseKind::Binary || tree->kind == ParseKind::Unary) out += static_cast<char>(tree->op);
  if (tree->kind == ParseKind::Unary || tree->kind == ParseKind::Binary) {
    // The right operand, or the only one of a unary node, shows how operators group. For 2**3**2
    // it is the power 3**2, which gives "Binary^(^)"; for x*y + 3 it is a literal, so nothing is
    // appended.
    const ParseNode& child = *(tree->kind == ParseKind::Unary ? tree->left : tree->right);
    if (child.kind == ParseKind::Binary) out += std::string("(") + static_cast<char>(child.op) + ")";
  }
  return out + " " + std::to_string(parse_tree_size(*tree));
}

// The expression's text or the reading's message.
std::string read(std::string_view text) {
  auto r = parse_expression(text);
  // The "! " prefix keeps a refusal from being mistaken for the text of an expression.
  if (auto* message = std::get_if<std::string>(&r)) return "! " + *message;
  return expr_to_text(std::get<Expr>(r));
}

struct Case {
  std::string input;
  std::string expected;
};

TEST(SymTokenizer, Table) {
  // A line break ends the text outside brackets, with only a comment allowed after it, but is
  // skipped inside brackets or after a backslash. In 0x1e+5 the e is a hex digit, so the sign
  // becomes an operator, while in 1e-5 it belongs to the number. Unbalanced brackets are refused
  // already at this stage, before the parser runs.
  const std::vector<Case> cases = {
      {"x # a comment", "I:x E"},
      {"x\n# only a comment", "I:x E"},
      {"x\n+1", "fail"},
      {"x +\n1", "fail"},
      {"(x +\n1)", "O:( I:x O:+ N:1 O:) E"},
      {"x +\\\n1", "I:x O:+ N:1 E"},
      {"x +\\\r\n1", "I:x O:+ N:1 E"},  // CR LF after the backslash
      {"x +\\ 1", "fail"},
      {"x +\\", "fail"},
      {"rb'abc' + 1", "S O:+ N:1 E"},
      {"abc'x'", "I:abc S E"},
      {"'''a''' + 1", "S O:+ N:1 E"},
      {"'''ab", "fail"},
      {"'a\nb'", "fail"},
      {"'a", "fail"},
      {"1e-5", "N:1e-5 E"},
      {"0x1e+5", "N:0x1e O:+ N:5 E"},
      {".5x", "N:.5x E"},
      {"x ! y", "fail"},
      {"(x))", "fail"},
      {"(x", "fail"},
      {"x **= y // z ... a", "I:x O:**= I:y O:// I:z O:... I:a E"},
      {"\u00e9t\u00e9 + \u0663", "fail"},  // an Arabic-Indic digit starts no token
      {"\u00e9t\u00e9\u0663", "I:\u00e9t\u00e9\u0663 E"},
      {"", "E"},
  };
  for (const Case& c : cases) EXPECT_EQ(show_tokens(c.input), c.expected) << c.input;
}

TEST(SymParser, ShapesAndSizes) {
  // Opaque stands for syntax that parses but is not plain arithmetic, and it still has a size. A
  // name counts 2, a literal 1, and a binary operator adds 2 to its operands: x*y is 2 + 2 + 2 =
  // 6, and + 3 makes it 6 + 1 + 2 = 9. A chain of "and" is one node, 3 * 2 + 2 = 8, where nested
  // pairs would give 10.
  const std::vector<Case> cases = {
      {"x", "Identifier 2"},
      {"2", "Int 1"},
      {"x*y + 3", "Binary+ 9"},
      {"sin(x)", "Call 5"},
      {"sin(x, y)", "Call 7"},
      {"f(x=1)", "Call 5"},
      {"a.b(x)", "Opaque 7"},
      {"x if y else z", "Opaque 7"},
      {"lambda x: x", "Opaque 6"},
      {"x < y < z", "Opaque 9"},
      {"x not in y", "Opaque 6"},
      {"x is not y", "Opaque 6"},
      {"not x", "Opaque 4"},
      {"x and y and z", "Opaque 8"},
      {"(x, y)", "Opaque 6"},
      {"x, y", "Opaque 6"},
      {"x,", "Opaque 4"},
      {"()", "Opaque 2"},
      {"-2**2", "Unary-(^) 6"},
      {"2**3**2", "Binary^(^) 7"},
      {"2**-x", "Binary^ 7"},
      {"x // y", "Opaque 6"},
      {"x / y", "Binary/ 6"},
      {"x | y ^ z", "Opaque 10"},
      {"'a' 'b'", "Constant 1"},
      {"True", "Constant 1"},
      {"...", "Constant 1"},
      {"3j", "Constant 1"},
      {"[x for x in y if x]", "fail"},  // brackets are the reading's to turn into parentheses
      {"(x for x in y if x)", "Opaque 10"},
      {"f(x for x in y)", "Opaque 11"},
      {"f(*x, **y)", "Opaque 10"},
      {"~x", "Opaque 4"},
      {"(x := 1)", "Opaque 4"},
      {"f(x=1, 2)", "fail"},
      {"f(if=1)", "fail"},
      {"f(True=1)", "fail"},
      {"await x", "fail"},
      {"lambda x=1: x", "fail"},
      {"lambda x=y: x", "Opaque 8"},
      {"x.if", "fail"},
      {"x if y", "fail"},
      {"(x for x, y in z)", "fail"},
      {"x not y", "fail"},
      {"x <> y", "fail"},
      {"if", "fail"},
      {"x y", "fail"},
      {"2 +", "fail"},
  };
  for (const Case& c : cases) EXPECT_EQ(show_tree(c.input), c.expected) << c.input;
}

TEST(SymParser, NumberLiterals) {
  struct Literal {
    std::string text;
    std::string expected;  // "int N", "float D", "constant" or "fail"
  };
  // An underscore must stand between digits or directly after a base prefix, and a leading zero is
  // accepted only when the other digits are zeros too. 1e400 is a valid literal here with the
  // value infinity; it is the reading, tested further down, that refuses it.
  const std::vector<Literal> cases = {
      {"012", "fail"},     {"00", "int 0"},         {"0", "int 0"},        {"1__0", "fail"},
      {"1_000", "int 1000"}, {"0x_ff", "int 255"},  {"0XFF", "int 255"},   {"0b102", "fail"},
      {"0o17", "int 15"},  {"0x", "fail"},          {"1.5.5", "fail"},     {"1e", "fail"},
      {"1e+", "fail"},     {"1e400", "float inf"},  {".5", "float 0.5"},   {"1.", "float 1"},
      {"1_e5", "float 100000"}, {"2.5E3", "float 2500"}, {"3j", "constant"}, {"1e5j", "constant"},
      {"1jj", "fail"},     {"0x1j", "fail"},        {"1_", "fail"},        {"_1", "fail"},
      {"123456789012345678901234567890", "int 123456789012345678901234567890"},
  };
  for (const Literal& c : cases) {
    ParseNodePtr node = parse_number_literal(c.text);
    // Stays "fail" when the node is null, and also when it is of a kind that no branch below
    // handles.
    std::string got = "fail";
    if (node && node->kind == ParseKind::IntLiteral) got = "int " + node->integer.get_str();
    if (node && node->kind == ParseKind::FloatLiteral) {
      char buffer[64];
      // Seventeen significant digits tell any two doubles apart, so the comparison of texts is
      // exact. A new row must spell its value that way: 0.1 would print as 0.10000000000000001.
      std::snprintf(buffer, sizeof buffer, "float %.17g", node->real);
      got = buffer;
    }
    if (node && node->kind == ParseKind::Constant) got = "constant";
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

// Joins n copies of the term with plus signs, so ones(3, "x") is "x+x+x". The first copy is placed
// before the loop, hence an n below 1 still gives one term.
std::string ones(int n, std::string_view term) {
  std::string s(term);
  for (int i = 1; i < n; ++i) s += "+" + std::string(term);
  return s;
}

TEST(SymReading, Table) {
  const std::string unknown_tail = " (this capability uses x, y, z, t)";
  const std::vector<Case> cases = {
      {"", "! the expression is missing or too long"},
      {"   ", "! the expression is missing or too long"},
      {"2x^2 + 3x \u2212 1", "2*x**2 + 3*x - 1"},
      {"2(x+1)", "2*x + 2"},
      {"(x+1)(x-1)", "(x - 1)*(x + 1)"},
      {"x(x+1)", "x*(x + 1)"},
      {"xy", "x*y"},
      {"ty(x)", "t*x*y"},
      {"ex", "E*x"},
      {"2e3", "2000"},
      {"2e", "2*E"},
      {"1E-3x", "x/1000"},
      {"x\u00b2 + y\u00b3", "y**3 + x**2"},
      {"2\u00b7x", "2*x"},
      {"2\u00d7x", "2*x"},
      {"\u2212x", "-x"},
      {"[x+1]*{2}", "2*x + 2"},
      {"sin^2(x) + cos^2(x)", "sin(x)**2 + cos(x)**2"},
      {"2 sin^2(x)", "2*sin(x)**2"},
      {"2sin^2(x)", "! unknown name 'sin'" + unknown_tail},
      {"sin ^ 2 (x)", "sin(x)**2"},
      {"sin^2(x", "! cannot read the expression 'sin^2(x'"},
      {"sin^2(x)+sin^2(x)+sin^2(x)+sin^2(x)+sin^2(x)", "! unknown name 'sin'" + unknown_tail},
      {"2\u03c0", "2*pi"},
      {"\u03c0x", "! unknown name 'pix'" + unknown_tail},
      {"\u03b8", "! unknown name 'theta'" + unknown_tail},
      {"w+1", "! unknown name 'w'" + unknown_tail},
      {"sin", "! unknown name 'sin'" + unknown_tail},
      {"ln(x) + arctan(t)", "atan(t) + log(x)"},
      {"sqrt(4x)", "sqrt(4*x)"}, {"sqrt(8)", "2*sqrt(2)"},
      {"abs(x)", "! unsupported syntax in 'abs(x)'"},
      {"f(x)", "! unsupported syntax in 'f(x)'"},
      {"log(x, 2)", "! unsupported syntax in 'log(x, 2)'"},
      {"sin()", "! unsupported syntax in 'sin()'"},
      {"x < 1", "! unsupported syntax in 'x < 1'"},
      {"'a'", "! unsupported syntax in \"'a'\""},
      {"x if x else 1", "! unsupported syntax in 'x if x else 1'"},
      {"1e400", "! unsupported syntax in '1e400'"},
      {"x y", "! cannot read the expression 'x y'"},
      {"|x|", "! cannot read the expression '|x|'"},
      {"2 +", "! cannot read the expression '2 +'"},
      {" 2 + ", "! cannot read the expression ' 2 + '"},
      {"x's", "! cannot read the expression \"x's\""},
      {ones(53, "1"), "53"},
      {ones(54, "1"), "! the expression is too complex"},
      {ones(40, "x"), "40*x"},
      {ones(41, "x"), "! the expression is too complex"},
      {"x**64", "x**64"},
      {"2**64", "18446744073709551616"},
      {"x**65", "! exponents are limited to 64 in size"},
      {"x**-65", "! exponents are limited to 64 in size"},
      {"2**64.5", "! exponents are limited to 64 in size"},
      {"x**(2*x)", "x**(2*x)"},
      {"2**x", "2**x"},
      {"0/0", "! division by zero in the expression"},
      {"1/0", "! division by zero in the expression"},
      {"1/(x-x)", "! division by zero in the expression"},
      {"0**-1", "! the expression is undefined"},
      {"0.1x", "x/10"},
      // Powers of powers within the exponent limit still multiply sizes:
      // the exact number is refused before it is built.
      {"((((9^64)^64)^64)^64)^64", "! the expression is too complex"},
      {"(((9^64)^64)^64)^64", "! the expression is too complex"},
  };
  // In the last two rows each single exponent is within 64, yet (((9^64)^64)^64)^64 equals
  // 9^(2^24), a number of about 53 million bits.
  for (const Case& c : cases) EXPECT_EQ(read(c.input), c.expected) << c.input;
}

TEST(SymReading, LengthLimitCountsCharactersAsGiven) {
  // One letter and 299 spaces make exactly 300 characters. The spaces count towards the limit
  // although they do not show in the result, so one more space is enough for a refusal.
  const std::string at_limit = "x" + std::string(299, ' ');
  EXPECT_EQ(read(at_limit), "x");
  EXPECT_EQ(read(at_limit + " "), "! the expression is missing or too long");
  // 150 two-byte characters are 150 characters, not 300 bytes.
  std::string greek;
  for (int i = 0; i < 150; ++i) greek += "\u00b7";
  // With both x's the text has 152 characters but 302 bytes. A limit on bytes would answer "too
  // long"; the message expected here comes from a later stage.
  EXPECT_EQ(read("x" + greek + "x"), "! cannot read the expression '" + std::string("x") + greek + "x'");
}

TEST(SymReading, SympySOfAText) {
  // Built directly rather than read from text, so the comparison does not rest on the parser under
  // test.
  const Expr x2 = expr_pow(Expr::symbol("x"), Expr::integer(2));
  PyResult r = sympy_call("S", std::vector<PyValue>{new_str("x**2")});
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(expr_equal(expr_of(r.value()), x2));
  PyResult long_text = sympy_call("S", std::vector<PyValue>{new_str(std::string(301, 'x'))});
  // Must be an ASSERT: the next line reads the error, which is there only when the call failed.
  ASSERT_FALSE(long_text.ok());
  EXPECT_EQ(long_text.error(), PyError::value("the expression is missing or too long"));
}

// Random texts from the characters the reading cares about never crash or
// hang it, and every answer is an expression or one of its messages.
TEST(SymReading, FuzzedInputs) {
  const std::vector<std::string> pieces = {
      "x", "y", "t", "e", "pi", "sin", "^", "**", "2", "64", "9", "(", ")", "[", "]", "+", "-", "*", "/",
      " ", "\n", "\\", "#", "'", "\"", "0x", "1e", "_", ".", ",", "j", "lambda", "if", "else", "for", "in",
      "=", "\u00b2", "\u03c0", "\u2212", "sqrt", "log", "abs", "0", "1", "not", "<", "|", "~", "@", ":"};
  // The fixed seed repeats the same texts on each run. The remainders are taken by hand because
  // the standard fixes the output of mt19937 but not that of its distributions, which may differ
  // between libraries.
  std::mt19937 rng(55);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    // At most 39 pieces of at most 6 characters give 234 characters, so these texts stay below the
    // length limit of 300.
    const int n = static_cast<int>(rng() % 40);
    for (int i = 0; i < n; ++i) text += pieces[rng() % pieces.size()];
    auto r = parse_expression(text);
    if (auto* message = std::get_if<std::string>(&r)) {
      // rfind with position 0 tests whether the message starts with the given words. Only the
      // start is compared, since the rest may quote the random text.
      const bool known = message->rfind("the expression is", 0) == 0 || message->rfind("cannot read", 0) == 0 ||
                         message->rfind("unsupported syntax", 0) == 0 || message->rfind("unknown name", 0) == 0 ||
                         message->rfind("division by zero", 0) == 0 || message->rfind("exponents are", 0) == 0;
      EXPECT_TRUE(known) << text << " -> " << *message;
    }
  }
  // Deep nesting and random bytes.
  EXPECT_EQ(read(std::string(149, '(') + "x" + std::string(149, ')')), "x");
  // 299 signs and the x are exactly 300 characters, so the length check lets the text through and
  // the refusal comes from the complexity limit.
  EXPECT_EQ(read(std::string(299, '-') + "x"), "! the expression is too complex");
  std::string bytes;
  // The run includes a zero byte and bytes that are not valid UTF-8, so the reading must neither
  // stop at the first nor fail on the others.
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  EXPECT_EQ(read(bytes).rfind("! cannot read the expression '", 0), 0u);
  EXPECT_EQ(read("x\xff"), "! cannot read the expression 'x\xff'");
  // The tokenizer and parser on their own take deeper nesting than the
  // reading allows, and refuse past their guard without exhausting the stack.
  EXPECT_EQ(show_tree(std::string(5000, '-') + "x"), "fail");
  // Parentheses leave no node behind, so 300 pairs still give the bare identifier of size 2. The
  // nesting guard lies somewhere between this depth and the 400 of the next line.
  EXPECT_EQ(show_tree(std::string(300, '(') + "x" + std::string(300, ')')), "Identifier 2");
  EXPECT_EQ(show_tree(std::string(400, '(') + "x" + std::string(400, ')')), "fail");
}

}  // namespace
