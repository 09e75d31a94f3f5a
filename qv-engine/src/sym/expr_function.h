// Function values made from expressions, and the derivatives the mpmath
// module takes of them.
//
// Sections:
//   1. Functions made from expressions and the per-thread table
//   2. Derivatives in floats
//   3. The mpmath module's slots
//
// An ExprFunction is a callable runtime value (tag 12) made from an Expr and
// its parameter names: calling it evaluates the expression with parameter i
// bound to argument i, in big floats when the thread's working precision is
// extended and in doubles otherwise. Every one made is recorded in the
// thread's table, which does not keep it alive, so that mpmath.diff and
// mpmath.taylor find the expression behind a function value and
// differentiate it exactly instead of by differences.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "runtime/py.h"
#include "sym/sym.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. Functions made from expressions and the per-thread table

// A function value computing expr of the named parameters, recorded in the
// thread's table (not recorded, though returned, while the table holds
// kMaxExprFunctions live entries). Value "unexpected variable <name>" for
// the first free symbol that is not a parameter, then Value "cannot evaluate
// NaN" or "cannot evaluate ComplexInfinity" for an undefined node.
Result<PyValue> make_expr_function(const Expr& expr, std::vector<std::string> names);

// The expression and parameter names recorded for a function value, or
// nothing: for any other value, and for a function that was never recorded.
std::optional<std::pair<Expr, std::vector<std::string>>> function_expression_of(const PyValue& value);

// "NaN" or "ComplexInfinity" for the first such node in evaluation order.
std::optional<std::string> find_undefined_constant(const Expr& expr);

// Live functions a thread's table records at most.
inline constexpr std::size_t kMaxExprFunctions = 4096;

// ---------------------------------------------------------------------------
// 2. Derivatives in floats

// The mixed partial derivative of the orders (one per name and point
// coordinate) in floats: a single direction when one coordinate is active, a
// least-squares fit of directional derivatives over the grid of directions
// in [-2, 2] otherwise. Value errors: a total order past kMaxDerivativeCount;
// with two or more active coordinates a total order above
// kMaxMixedDerivativeOrder (the grid's directions lie on too few lines: the
// fit would be singular) or more than kMaxMixedCoordinates of them.
// Evaluation faults as eval_fault_to_error.
Result<double> expr_derivative_f64(const Expr& expr, const std::vector<std::string>& names,
                                   std::span<const double> point, std::span<const std::uint64_t> orders);

// d^n/dt^n of expr(point + t * direction) at t = 0.
Result<double> directional_derivative(const Expr& expr, const std::vector<std::string>& names,
                                      std::span<const double> point, std::span<const double> direction,
                                      std::uint64_t n);

// Every list of k non-negative integers summing to V, first part increasing
// slowest: [0, ..., 0, V] first and [V, 0, ..., 0] last.
std::vector<std::vector<std::uint64_t>> weak_compositions(std::size_t k, std::uint64_t V);

inline constexpr std::uint64_t kMaxMixedDerivativeOrder = 6;
inline constexpr std::size_t kMaxMixedCoordinates = 5;  // 1250 directions, a 210-square fit

// ---------------------------------------------------------------------------
// 3. The mpmath module's slots

// mpmath.diff of a recorded function whose parameters match the point's
// coordinates: in floats by series at 53 bits or less, else symbolically
// differentiated and evaluated in big floats at the point as given
// (point_arg, its elements when a list or tuple). Not handled otherwise.
HookResult expr_function_diff(const PyValue& f, const PyValue& point_arg, std::span<const double> point,
                              std::span<const std::uint64_t> orders);

// mpmath.taylor: the n + 1 Taylor coefficients of a recorded function of one
// parameter at x, as a new list of floats. Not handled for a value with no
// expression; Unsupported "mpmath.taylor of several variables" for another
// number of parameters.
HookResult expr_function_taylor(const PyValue& f, double x, std::uint64_t n);

}  // namespace qv::sym
