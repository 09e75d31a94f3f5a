// The symbolic algebra as the runtime sees it: Expr (tag 15) and Poly (tag
// 16) values, the conversions between runtime values and expressions or
// polynomials, the symbolic operator hook, the real float evaluator and the
// sympy module. The runtime reaches all of it through its symbolic slots,
// which install_symbolic_algebra (sym.h) fills at the program's start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "modules/mpmath/pympf_module.h"  // kMaxDerivativeCount
#include "runtime/py.h"
#include "sym/poly.h"
#include "sym/sym.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// Values and conversions

// A new Poly value (tag 16) owning p.
PyValue poly_into_value(Poly p);
// The polynomial of a Poly value (assumes tag 16).
const Poly& poly_of(const PyValue& v);

// A Poly value as its expression, a number or Expr as itself; else Type
// "cannot use <type name> as an expression".
Result<Expr> value_to_expr(const PyValue& v);
// v as a Poly in the generator: a Poly value in that generator unchanged, a
// number or polynomial expression read as one; nothing otherwise; the
// errors of expr_to_poly.
Result<std::optional<Poly>> value_to_poly(const std::shared_ptr<const std::string>& generator, const PyValue& v);
// The name of a str, or of an Expr value that is a Symbol; else Type "a
// variable is expected".
Result<std::string> variable_name_of(const PyValue& v);

// The runtime's +, -, *, / and ** when an operand is an Expr or a Poly; not
// handled otherwise.
HookResult sym_binary_op(const PyValue& left, const PyValue& right, std::string_view op);

// ---------------------------------------------------------------------------
// Real float evaluation

// Why a numeric evaluation of an expression has no value. WorkLimit: the
// thread's work limit stopped a series evaluation (the float evaluation
// never meets it).
enum class EvalFault : std::uint8_t { DivideByZero = 0, Overflow = 1, Undefined = 2, NotReal = 3, WorkLimit = 4 };

// The value of expr in doubles, symbols from lookup (nothing: Undefined).
// Results are not limited: exp(1000) is +inf.
std::variant<double, EvalFault> expr_eval_real(const Expr& expr, const FloatLookup& lookup);

// ---------------------------------------------------------------------------
// The sympy module

// The function `name` of the sympy module applied to args (positional).
PyResult sympy_call(std::string_view name, std::span<const PyValue> args);

// Integration of an Expr value's expression: each argument a variable or a
// (variable, lower, upper) tuple, integrated left to right; the result
// expanded.
PyResult sym_integrate(const Expr& expr, std::span<const PyValue> args);

}  // namespace qv::sym
