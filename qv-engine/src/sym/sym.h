// The symbolic expression Expr: an immutable tree of exact rationals, pi, E,
// named symbols, sums, products, powers and elementary functions of one
// argument, plus the two special values zoo (an unsigned infinity) and nan.
//
// Sections:
//   1. The expression model (sym.cpp)
//   2. Term order, coefficients and free symbols (sym.cpp)
//   3. Canonical sums and products (sym.cpp)
//   4. Powers and elementary functions (sym_pow.cpp)
//   5. Printing and plain float evaluation (sym_print.cpp)
//   6. Expr values of the runtime (pysym.cpp)
//
// Every Expr is made by the canonical constructors of sections 3 and 4, so
// two expressions the constructors consider alike have the same structure.
// The constructors never fail: an undefined or infinite result is nan or zoo,
// and the layer that faces the user decides whether that is an error.
//
// Sharing: an Expr is a value. A Number holds its rational; every other
// payload is a shared, never-modified part, so copies are cheap and
// sub-expressions are shared freely. Expressions never leave the thread that
// made them.
//
// Depth and size: every node knows its depth and its size (its nodes
// counted as a tree, a shared part as often as it occurs), so that no walk
// meets a tree it cannot finish. A node deeper than the runtime's nesting
// limit is never built: the constructor stops the computation as the
// runtime's nesting guard does. Every walk of this algebra (compare, print,
// evaluate, differentiate, expand, substitute, release) follows the tree
// and so recurses at most that deep. The size bounds the walks' time: the
// operations that build large results (the operator hook, expansion,
// substitution, differentiation) refuse a result past kMaxExprSize before
// they build it.
#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/py.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. The expression model

// The variants, in the order that is the first key of expr_cmp.
enum class ExprKind : std::uint8_t { Number, Pi, E, Symbol, Add, Mul, Pow, Func, ComplexInfinity, NaN };

// The functions of a Func node, in the order of expr_cmp.
enum class FuncCode : std::uint8_t { Sin, Cos, Tan, Sec, Csc, Cot, Asin, Acos, Atan, Sinh, Cosh, Tanh, Exp, Log, Abs };
inline constexpr int kFuncCodeCount = 15;

// The name under which a function is printed and called ("sin", "Abs").
std::string_view func_name(FuncCode code);

// The largest expression an operation builds, in nodes counted as a tree
// (262,144): a walk over it takes milliseconds and its text a few
// megabytes. A typed expression has at most 159 nodes, (x + 1)**64 expanded
// about 200. Past it: Overflow, the runtime's refusal of a produced size.
inline constexpr std::uint64_t kMaxExprSize = std::uint64_t(1) << 18;
// Building one canonical node (merging like terms, sorting, comparing
// sub-expressions) costs about as much as this many arithmetic steps of the
// runtime: a few microseconds.
inline constexpr std::uint64_t kWorkStepsPerNode = 100;

// Before an operation builds a result of about `nodes` nodes: Overflow past
// kMaxExprSize, else the building charged to the thread's work counter
// (kWorkStepsPerNode a node; Unsupported "work limit" past the limit).
Status reserve_expr_nodes(std::uint64_t nodes);

class Expr {
 public:
  // The Number 0.
  Expr() = default;

  static Expr number(mpq_class q);
  static Expr integer(long n) { return number(mpq_class(n)); }
  static Expr ratio(long p, long q);
  static Expr pi() { return Expr(ExprKind::Pi); }
  static Expr e() { return Expr(ExprKind::E); }
  static Expr complex_infinity() { return Expr(ExprKind::ComplexInfinity); }
  static Expr nan() { return Expr(ExprKind::NaN); }
  static Expr symbol(std::string name);

  // Nodes as given, without canonicalisation: only the constructors of
  // sections 3 and 4 call these, after they have put the parts in canonical
  // form themselves.
  static Expr raw_add(std::vector<Expr> terms);
  static Expr raw_mul(std::vector<Expr> factors);
  static Expr raw_pow(Expr base, Expr exponent);
  static Expr raw_func(FuncCode code, Expr argument);

  ExprKind kind() const { return kind_; }
  // Levels from this node down to its deepest leaf (a leaf is 1), at most
  // kMaxNestingDepth.
  std::uint32_t depth() const { return depth_; }
  // Nodes of the tree, shared parts counted as often as they occur;
  // saturates at the largest 32-bit count.
  std::uint64_t size() const { return size_; }
  bool is(ExprKind k) const { return kind_ == k; }
  // A Number equal to the integer n.
  bool is_integer(long n) const { return kind_ == ExprKind::Number && q_ == n; }

  // Payloads; each assumes its variant.
  const mpq_class& rational() const { return q_; }           // Number
  const std::string& name() const { return *name_; }         // Symbol
  const std::vector<Expr>& args() const { return *list_; }   // Add terms, Mul factors
  const Expr& base() const { return *a_; }                   // Pow
  const Expr& exponent() const { return *b_; }               // Pow
  FuncCode code() const { return code_; }                    // Func
  const Expr& argument() const { return *a_; }               // Func

  // Whether two expressions share the part that holds their payload (a
  // quick yes for structural equality).
  bool shares_payload_with(const Expr& other) const;

 private:
  explicit Expr(ExprKind kind) : kind_(kind) {}

  // Depth and size of a new node over children whose deepest has
  // deepest_child levels and whose sizes add up to children_size; stops
  // the computation (ProgrammingFault) beyond kMaxNestingDepth levels.
  void settle(std::uint32_t deepest_child, std::uint64_t children_size);

  ExprKind kind_ = ExprKind::Number;
  FuncCode code_ = FuncCode::Sin;
  std::uint16_t depth_ = 1;
  std::uint32_t size_ = 1;
  mpq_class q_;  // Number only
  std::shared_ptr<const std::string> name_;
  std::shared_ptr<const std::vector<Expr>> list_;
  std::shared_ptr<const Expr> a_;  // Pow base, Func argument
  std::shared_ptr<const Expr> b_;  // Pow exponent
};

// ---------------------------------------------------------------------------
// 2. Term order, coefficients and free symbols

// The total order of expressions: by variant, then Numbers by value,
// Symbols by the bytes of their names, sums and products element by element
// (a prefix is smaller), powers by base then exponent, functions by code then
// argument. Recursive; builds nothing and stops at the first difference.
std::strong_ordering expr_cmp(const Expr& a, const Expr& b);

// Structural equality: expr_cmp gives equal.
bool expr_equal(const Expr& a, const Expr& b);

struct ExprLess {
  bool operator()(const Expr& a, const Expr& b) const { return expr_cmp(a, b) < 0; }
};

// (coefficient, rest) of a term: a Number n gives (n, 1); a Mul with a
// leading Number c gives (c, the other factors, a single one unwrapped);
// anything else (1, the term).
std::pair<mpq_class, Expr> split_coefficient(const Expr& term);

// Appends to names each Symbol name of expr not yet there, depth first and
// left to right.
void collect_free_symbols(const Expr& expr, std::vector<std::string>& names);
bool has_free_symbols(const Expr& expr);

// ---------------------------------------------------------------------------
// 3. Canonical sums and products

Expr expr_add_all(std::vector<Expr> terms);
Expr expr_mul_all(std::vector<Expr> factors);
Expr expr_mul(Expr a, Expr b);
// -1 * x.
Expr expr_neg(Expr x);
// a * b**-1, the power formed first.
Expr expr_div(Expr a, Expr b);
// x ** (1/2).
Expr expr_sqrt(Expr x);
// c * e: the coefficient distributed over a sum, put in front of a product.
Expr scale_term(const mpq_class& c, Expr e);

// ---------------------------------------------------------------------------
// 4. Powers and elementary functions

Expr expr_pow(Expr base, Expr exponent);
Expr expr_apply_func(FuncCode code, Expr argument);

// a ** b for two rationals, exactly, with the perfect powers of a rational
// root pulled out (8 ** (1/2) is 2 * 2 ** (1/2)); nothing when the power
// stays a node: a negative base under a root, an exponent out of range, or
// an exact result past the runtime's big-integer size cap (then the power
// stays symbolic, and exact_power_too_large says why).
std::optional<Expr> exact_number_power(const mpq_class& a, const mpq_class& b);
// Whether the exact value of a ** b (b an integer, or the integer part of a
// rational exponent) would pass the runtime's big-integer size cap.
bool exact_power_too_large(const mpq_class& a, const mpq_class& b);

// (outside, inside) with n = outside^q * inside: trial divisors 2 to 99999,
// then an exact integer q-th root of what is left.
std::pair<mpz_class, mpz_class> perfect_power_split(const mpz_class& n, std::uint32_t q);

// sin(k * pi) exactly when it is 0, 1/2, sqrt(2)/2, sqrt(3)/2 or 1 in
// magnitude; nothing otherwise.
std::optional<Expr> sin_pi_multiple(const mpq_class& k);

bool looks_negative(const Expr& x);
// -x when x looks negative (and the negation does not look negative the
// other way round); nothing otherwise.
std::optional<Expr> negate_if_negative(const Expr& x);

// ---------------------------------------------------------------------------
// 5. Printing and plain float evaluation

// The expression in the symbolic module's notation ("-x + 1", "2/sqrt(y)").
std::string expr_to_text(const Expr& expr);

// The degree by which the printer orders the terms of a sum.
mpq_class print_degree(const Expr& term);

// The value of a symbol by name, or nothing.
using FloatLookup = std::function<std::optional<double>(std::string_view name)>;

// The finite float value of expr with its symbols from lookup; nothing when a
// symbol is unbound, a node is zoo or nan, a value leaves the real domain or
// any value is not finite.
std::optional<double> expr_eval_f64(const Expr& expr, const FloatLookup& lookup);

// ---------------------------------------------------------------------------
// 6. Expr values of the runtime

// A new Expr value (tag 15) owning expr.
PyValue expr_into_value(Expr expr);
// The expression of an Expr value (assumes tag 15).
const Expr& expr_of(const PyValue& v);

// A number (bool, int, big int, Fraction, finite float through its exact
// fraction) or an Expr as an expression; nothing for any other value.
std::optional<Expr> exact_expr_of(const PyValue& v);

// The symbolic algebra's start: fills the runtime's symbolic slots (the
// operator hook, text form, truth, float value, JSON, equality, the methods
// of Expr and Poly values) and the mpmath module's diff and taylor slots.
// These slots are the only way the runtime reaches this layer, and nothing
// else fills them: a program calls this once at its start, before it makes
// an Expr or Poly value (a value made before it is a programming fault).
// Idempotent and safe from any thread.
void install_symbolic_algebra();

}  // namespace qv::sym
