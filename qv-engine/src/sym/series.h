// Evaluation of an expression at a point in floats together with its
// truncated Taylor series along one direction: coefficient k is the k-th
// derivative along the direction divided by k!. Forward-mode automatic
// differentiation of any order by arithmetic on truncated power series; with
// order 0 it is a plain float evaluation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/py.h"
#include "sym/pysym.h"
#include "sym/sym.h"

namespace qv::sym {

// Coefficients 0..order, index 0 first.
using Series = std::vector<double>;

// For a symbol name: its (value, slope) on the seeded path, or nothing when
// the symbol is unbound (the evaluation then fails with Undefined).
using SeedLookup = std::function<std::optional<std::pair<double, double>>(std::string_view name)>;

// The order + 1 Taylor coefficients of expr on the path t -> point + t *
// slopes, or the first fault met in evaluation order:
//   DivideByZero  a zero value inverted: reciprocal, negative integer power,
//                 non-integer power or log of zero, and zero to a symbolic
//                 power;
//   Overflow      an integer exponent of magnitude 2^32 or more;
//   Undefined     an unbound symbol, a nan or zoo node, Abs at zero;
//   NotReal       log of a negative value, asin or acos beyond [-1, 1] (at
//                 +-1 too when order is 1 or more: the slope is infinite),
//                 a negative base to a non-integer power;
//   WorkLimit     the thread's work limit: each node charges the series
//                 products it makes.
// Infinite intermediate values are not faults. The caller keeps order
// within kMaxDerivativeCount (check_derivative_order).
std::variant<Series, EvalFault> expr_eval_point(const Expr& expr, const SeedLookup& lookup, std::uint64_t order);

// The runtime's error for a fault: ZeroDivision without a message; Value
// "the expression is not defined there (OverflowError)" or "(ValueError)";
// Value "the expression is not real there"; Unsupported "work limit".
PyError eval_fault_to_error(EvalFault fault);

}  // namespace qv::sym
