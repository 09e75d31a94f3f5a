// Expression trees of the model data: the tree, its JSON reader, complex and
// bounded evaluation, the real Lambert W, complex helpers and the analyses
// the relation solver uses to judge a computed quantity.
//
// Sections:
//   1. The tree (ExprNode)
//   2. Reading from JSON
//   3. Evaluation
//   4. Lambert W and complex helpers
//   5. Analyses
//
// Trees are immutable once read; every function here is pure, so trees of the
// loaded model data are shared read-only by all threads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/json.h"
#include "base/json_document.h"
#include "model/units.h"  // TextResult

namespace qv {

// ---------------------------------------------------------------------------
// 1. The tree

enum class ExprKind : std::uint8_t { Number, Quotient, Complex, Symbol, Sum, Product, Power, Function };

// The functions a Function node may apply; the codes are fixed.
enum class ExprFunc : std::uint8_t {
  Sin = 0,
  Cos = 1,
  Tan = 2,
  Asin = 3,
  Acos = 4,
  Atan = 5,  // real arguments only
  Exp = 6,
  Expm1 = 7,
  Log = 8,
  Log1p = 9,
  Abs = 10,
  Sinh = 11,
  Cosh = 12,
  Tanh = 13,
  LambertW = 14,       // principal branch (0)
  LambertWLower = 15,  // lower branch (-1)
};

class ExprNode;

// A heap slot with value semantics: copies are deep. Keeps a Power's two
// operands singly owned while the tree stays copyable.
class ExprBox {
 public:
  explicit ExprBox(ExprNode node);
  ExprBox(const ExprBox& other);
  ExprBox(ExprBox&&) noexcept = default;
  ExprBox& operator=(const ExprBox& other);
  ExprBox& operator=(ExprBox&&) noexcept = default;
  ~ExprBox();
  const ExprNode& operator*() const { return *node_; }
  const ExprNode* operator->() const { return node_.get(); }

 private:
  std::unique_ptr<ExprNode> node_;
};

struct ExprNumber {
  double value;  // finite
};
// numerator / denominator; a Power with the exponent 1/3 or -1/3 is a cube
// root.
struct ExprQuotient {
  double numerator;
  double denominator;
};
struct ExprComplex {
  double re;
  double im;
};
struct ExprSymbol {
  std::string name;
};
struct ExprSum {
  std::vector<ExprNode> terms;  // empty sum: 0
};
struct ExprProduct {
  std::vector<ExprNode> factors;  // empty product: 1
};
struct ExprPower {
  ExprBox base;
  ExprBox exponent;
};
// The function of the first argument. A LambertW with a branch keeps the
// branch's Number node as its second argument. The reader guarantees at
// least one argument.
struct ExprFunction {
  ExprFunc func;
  std::vector<ExprNode> args;
};

class ExprNode {
 public:
  using Variant =
      std::variant<ExprNumber, ExprQuotient, ExprComplex, ExprSymbol, ExprSum, ExprProduct, ExprPower, ExprFunction>;

  // From one of the node alternatives (ExprNumber, ExprSum, ...).
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, ExprNode>)
  ExprNode(T alternative) : v_(std::move(alternative)) {}

  ExprKind kind() const { return static_cast<ExprKind>(v_.index()); }
  template <class T>
  const T* get_if() const {
    return std::get_if<T>(&v_);
  }
  template <class T>
  const T& get() const {
    return std::get<T>(v_);
  }

 private:
  Variant v_;
};

// The numeric values of the symbols, by name (compared byte for byte).
using SymbolValues = std::unordered_map<std::string, double>;

// A complex value as (re, im).
struct Cx {
  double re = 0.0;
  double im = 0.0;
  bool operator==(const Cx&) const = default;
};

// A value with a non-negative upper bound of its absolute error (+inf when
// nothing can be said).
struct BoundedValue {
  double re = 0.0;
  double im = 0.0;
  double err = 0.0;
};

// ---------------------------------------------------------------------------
// 2. Reading from JSON

// One node from its JSON object form ({"n": 2}, {"k": "pi"}, {"q": [1, 3]},
// {"c": [re, im]}, {"s": "x"}, {"+": [...]}, {"*": [...]}, {"^": [b, e]},
// {"f": "sin", "a": [...]}). Fails with the first reader message. Each
// reader takes a value of a read document (JsonView) as well.
TextResult<ExprNode> read_expr_node(const JsonValue& value);
TextResult<ExprNode> read_expr_node(const JsonView& value);
// The nodes of an array, first error returned; "bad list" for a non-array.
TextResult<std::vector<ExprNode>> read_expr_array(const JsonValue& value);
// The element loop of the two list readers.
TextResult<std::vector<ExprNode>> read_expr_items(std::span<const JsonValue> values);
TextResult<std::vector<ExprNode>> read_expr_items(std::span<const JsonView> values);
// As read_expr_array, with "expected a list" for a non-array (the model
// data's lists of terms).
TextResult<std::vector<ExprNode>> read_expr_list(const JsonValue& value);
TextResult<std::vector<ExprNode>> read_expr_list(const JsonView& value);

// ---------------------------------------------------------------------------
// 3. Evaluation

// The value in complex double arithmetic. Fails on a symbol without a value,
// a complex atan, and the Lambert W failures; overflow and invalid operations
// give infinities and NaNs instead.
TextResult<Cx> eval_complex(const ExprNode& node, const SymbolValues& values);
// The value with an upper bound of its rounding and propagation error.
TextResult<BoundedValue> eval_bounded(const ExprNode& node, const SymbolValues& values);

// ---------------------------------------------------------------------------
// 4. Lambert W and complex helpers

// The real Lambert W on the principal branch, or on the lower branch (-1)
// when lower is true. Fails for NaN, below -1/e, and on the lower branch at
// x >= 0.
TextResult<double> lambert_w(double x, bool lower);

// |a + bi| without intermediate overflow or underflow.
double cx_abs(double a, double b);
Cx cx_log(Cx z);
Cx cx_exp(Cx z);
Cx cx_sin(Cx z);
Cx cx_cos(Cx z);
// Principal values.
Cx cx_pow(Cx z, Cx w);
Cx cx_asin(Cx z);
Cx cx_acos(Cx z);

// ---------------------------------------------------------------------------
// 5. Analyses (false or none when an evaluation they need fails)

// log10 of the value's modulus; none when it is 0 or not finite.
std::optional<double> log10_of_value(const ExprNode& node, const SymbolValues& values);
// The magnitude of a value too large or small to evaluate directly.
std::optional<double> log10_estimate(const ExprNode& node, const SymbolValues& values);
// Whether the error bound is at most half the value's modulus.
bool value_is_reliable(const ExprNode& node, const SymbolValues& values);
// Whether the value is known to within its magnitude, even when it does not
// fit a double.
bool value_is_determined(const ExprNode& node, const SymbolValues& values);
// The sign of a real value (+1 or -1), or none.
std::optional<double> sign_of(const ExprNode& node, const SymbolValues& values);
// Whether a log1p occurs anywhere in the tree.
bool contains_log1p(const ExprNode& node);
// Σ of the terms evaluated with name = value (bounded), and Σ of their error
// bounds; none unless every term is finite and real.
std::optional<std::pair<double, double>> residual_sum(std::span<const ExprNode> terms, const SymbolValues& values,
                                                      const std::string& name, double value);

}  // namespace qv
