// Walks over an expression that rebuild it through the canonical
// constructors: differentiation, expansion, the occurrence test,
// substitution, the undefined test, and integration of polynomials and of
// sin, cos and exp of a linear argument.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/py.h"
#include "sym/sym.h"

namespace qv::sym {

// One substitution: every Symbol of that name becomes the replacement.
struct SubsPair {
  std::string name;
  Expr replacement;
};

// The three walks that build: each settles the size of every partial
// result before it builds it (reserve_expr_nodes), so a result past
// kMaxExprSize is refused with Overflow and the building is charged to the
// thread's work counter (Unsupported "work limit" past it); they fail in no
// other way.

// d expr / d(name): zoo and nan differentiate to nan.
Result<Expr> expr_diff(const Expr& expr, const std::string& name);
// Products multiplied out over sums, sums raised to integer powers 1 to 64
// multiplied out; the exponent of a power is not expanded.
Result<Expr> expr_expand(const Expr& expr);
// a * b multiplied out over the terms of both.
Result<Expr> expr_distribute(const Expr& a, const Expr& b);
// Simultaneous substitution: the first pair of a name wins, replacements
// are not substituted again.
Result<Expr> expr_subs(const Expr& expr, const std::vector<SubsPair>& pairs);

// Whether target equals expr or one of its sub-expressions.
bool expr_has(const Expr& expr, const Expr& target);
// Whether expr is or holds nan or zoo.
bool expr_is_undefined(const Expr& expr);

// Sums raised to a power above this are not multiplied out by expr_expand.
inline constexpr long kMaxExpandPower = 64;

// The antiderivative in name with constant zero: polynomials in name with
// coefficients free of it, and term by term a constant times sin, cos or
// exp of a linear argument; Unsupported "integrate of a non-polynomial"
// otherwise.
Result<Expr> integrate_in(const Expr& expr, const std::string& name);
// The antiderivative of the polynomial with these coefficients (lowest
// degree first) in name.
Expr expr_coeffs_antiderivative(const std::vector<Expr>& coefficients, const std::string& name);

}  // namespace qv::sym
