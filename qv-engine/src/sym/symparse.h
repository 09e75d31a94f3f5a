// Typed expressions: a formula typed by a person (2x^2 + sin(x)/3, x²·y,
// sin^2(t)) read into a canonical Expr, or a one-line message saying why it
// cannot be.
//
// Sections:
//   1. Tokens and the parse tree (symparse.cpp)
//   2. The tokenizer and the parser (symparse.cpp)
//   3. The reading (symread.cpp)
//
// The parser knows the script language's whole expression grammar, so that a
// construct the reading does not accept (a comparison, a lambda, a keyword
// argument) is refused by name ("unsupported syntax in ...") rather than as
// unreadable text. Such constructs are never kept as trees: each collapses at
// once into an Opaque node that remembers only its size.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sym/sym.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. Tokens and the parse tree

enum class TokenKind : std::uint8_t { Number, Name, String, Operator, End };

// Number, Name and Operator tokens carry their source characters; String and
// End tokens carry none (the parser never looks inside a string literal).
struct ExprToken {
  TokenKind kind = TokenKind::End;
  std::string text;
};

// The token list (always ending with exactly one End token, which no rule
// consumes) and the position of the next token.
struct TokenReader {
  std::vector<ExprToken> tokens;
  std::size_t next = 0;
  std::uint32_t depth = 0;  // nesting of the grammar functions, for the guard
};

struct ParseNode;
using ParseNodePtr = std::unique_ptr<ParseNode>;

enum class ParseKind : std::uint8_t { IntLiteral, FloatLiteral, Constant, Identifier, Binary, Unary, Call, Opaque };

// One node of the tree; each node owns its children. The fields used depend
// on the kind: integer (IntLiteral), real (FloatLiteral), text (Identifier
// text, Call name), op (Binary: * + - / ^ with ^ the power; Unary: + -),
// left and right (Binary; Unary uses left), arguments (Call, positional in
// order), weight (Call: keyword weight; Opaque: its size).
struct ParseNode {
  ParseKind kind = ParseKind::Opaque;
  mpz_class integer;
  double real = 0;
  std::string text;
  char32_t op = 0;
  ParseNodePtr left;
  ParseNodePtr right;
  std::vector<ParseNodePtr> arguments;
  std::uint64_t weight = 0;
};

// The 35 reserved words that may not be a name, a lambda parameter, an
// attribute or a keyword-argument name.
bool is_reserved_word(std::string_view word);

// ---------------------------------------------------------------------------
// 2. The tokenizer and the parser

// The tokens of the text, ending with End; nothing when a character starts
// no token, brackets do not balance, a string is not terminated, a backslash
// is not followed by a line break (an optional CR, then LF) or text follows a
// line break outside brackets. Invalid UTF-8 also gives nothing.
std::optional<std::vector<ExprToken>> tokenize_expression(std::string_view text);

// The tree of the whole token list, or nothing (no partial tree): a token no
// rule accepts, a missing bracket, "else" or "in", a reserved word used as a
// name, a positional argument after a keyword one, an invalid number literal,
// tokens left before End, or nesting past the parser's depth guard.
ParseNodePtr parse_tokens(TokenReader& reader);

// The size measure the reading compares with its complexity limit.
std::uint64_t parse_tree_size(const ParseNode& node);

// A number literal's text as an IntLiteral, FloatLiteral or Constant (an
// imaginary literal), or nothing when it is not a valid literal.
ParseNodePtr parse_number_literal(std::string_view text);

// The literal text without its underscores; nothing when an underscore is
// first, last, or not between two hexadecimal-digit characters.
std::optional<std::string> strip_digit_underscores(std::string_view text);

// ---------------------------------------------------------------------------
// 3. The reading

// The whole reading: rewrites, tokenizing, parsing, the size limit and the
// conversion. Returns the Expr or the message (one of the texts listed in
// symread.cpp), never raises.
std::variant<Expr, std::string> parse_expression(std::string_view text);

// The conversion of a tree into an Expr through the canonical constructors;
// source is the text as the caller gave it, used only in messages.
std::variant<Expr, std::string> parse_tree_to_expr(const ParseNode& node, std::string_view source);

// |value| of an expression with no free symbols, when it has a finite value.
std::optional<double> constant_value(const Expr& expr);

// Every match of a pattern fixed in the program replaced by a \1-style
// template, through the runtime's re module and its per-thread cache. A
// failing substitution gives the text back unchanged.
std::string fixed_regex_sub(std::string_view text, std::string_view pattern, std::string_view replacement);

// Reading limits.
inline constexpr std::size_t kMaxExpressionLength = 300;     // characters, before trimming
inline constexpr std::uint64_t kMaxParseTreeSize = 159;      // a larger tree is "too complex"
inline constexpr double kMaxConstantExponent = 64;           // |exponent| without free symbols
inline constexpr int kMaxFunctionPowerRewrites = 4;          // sin^2(x) rewrites per reading

}  // namespace qv::sym
