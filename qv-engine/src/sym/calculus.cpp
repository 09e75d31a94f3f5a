// Differentiation, expansion, occurrence, substitution and integration.
//
// Sections:
//   1. Differentiation
//   2. Expansion
//   3. Occurrence, substitution, undefined values
//   4. Integration
#include "runtime/py_ops.h"
#include "sym/calculus.h"
#include "sym/poly.h"

namespace qv::sym {

namespace {

// Differentiates, expands, searches, substitutes into and integrates expression trees, mostly by
// recursion on the kind of node. Differentiation, expansion and substitution finish the parts
// first, then estimate the size of the result and reserve it with reserve_expr_nodes before
// building, so a refused size stops the work early and the error travels up through QV_TRY.
// Integration leans on expansion: it expands the input, tries to read it as a polynomial, and goes
// term by term only when that fails.
Expr func(FuncCode code, Expr a) { return expr_apply_func(code, std::move(a)); }
Expr one() { return Expr::integer(1); }
Expr add2(Expr a, Expr b) { return expr_add_all({std::move(a), std::move(b)}); }
Expr sub2(Expr a, Expr b) { return expr_add_all({std::move(a), expr_neg(std::move(b))}); }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Differentiation

namespace {

// The derivative of f(a) with respect to a.
Expr outer_derivative(FuncCode code, const Expr& a) {
  switch (code) {
    case FuncCode::Sin: return func(FuncCode::Cos, a);
    case FuncCode::Cos: return expr_neg(func(FuncCode::Sin, a));
    // Written in tan itself, as 1 + tan(a)**2, so a stands in the result only once, within the two
    // copies chain_rule reserves for.
    case FuncCode::Tan: return add2(one(), expr_pow(func(FuncCode::Tan, a), Expr::integer(2)));
    case FuncCode::Sec: return expr_mul(func(FuncCode::Sec, a), func(FuncCode::Tan, a));
    case FuncCode::Csc: return expr_neg(expr_mul(func(FuncCode::Cot, a), func(FuncCode::Csc, a)));
    case FuncCode::Cot: return expr_neg(add2(one(), expr_pow(func(FuncCode::Cot, a), Expr::integer(2))));
    case FuncCode::Asin: return expr_pow(sub2(one(), expr_pow(a, Expr::integer(2))), Expr::ratio(-1, 2));
    case FuncCode::Acos: return expr_neg(expr_pow(sub2(one(), expr_pow(a, Expr::integer(2))), Expr::ratio(-1, 2)));
    case FuncCode::Atan: return expr_pow(add2(one(), expr_pow(a, Expr::integer(2))), Expr::integer(-1));
    case FuncCode::Sinh: return func(FuncCode::Cosh, a);
    case FuncCode::Cosh: return func(FuncCode::Sinh, a);
    case FuncCode::Tanh: return sub2(one(), expr_pow(func(FuncCode::Tanh, a), Expr::integer(2)));
    case FuncCode::Exp: return func(FuncCode::Exp, a);
    case FuncCode::Log: return expr_pow(a, Expr::integer(-1));
    // This is a/|a|, the sign of a real a: for a = -3 it gives -3 * 3**-1 = -1.
    case FuncCode::Abs: return expr_mul(a, expr_pow(func(FuncCode::Abs, a), Expr::integer(-1)));
  }
  return Expr::nan();
}

}  // namespace

namespace {

std::uint64_t total_size(const std::vector<Expr>& xs) {
  std::uint64_t n = 0;
  for (const Expr& x : xs) n += x.size();
  return n;
}

// The nodes of f(a)' = F(a) * a' beside the derivative a': F(a) holds a at
// most twice (Abs: a * Abs(a)**-1) and a handful of nodes more.
constexpr std::uint64_t kOuterDerivativeNodes = 12;

// The rules that build a derivative from the derivatives of the parts. They
// stay out of expr_diff's own frame (noinline), so that the recursion keeps
// a small frame a level however many temporaries a rule needs: a tree as
// deep as the nesting guard allows is differentiated within a thread's
// stack, also under the sanitizers.

[[gnu::noinline]] Result<Expr> sum_rule(std::vector<Expr> terms) {
  QV_CHECK(reserve_expr_nodes(1 + total_size(terms)));
  return expr_add_all(std::move(terms));
}

// Each factor's derivative beside all the other factors: the size grows with
// the square of the factors, so it is settled first.
[[gnu::noinline]] Result<Expr> product_rule(const Expr& e, std::vector<Expr> derivatives) {
  const auto& factors = e.args();
  std::uint64_t nodes = 1;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    // A factor with derivative 0 yields no term and is not counted. Otherwise the term swaps
    // factor i for its derivative: with e.size() 10, a factor of size 2 and a derivative of size
    // 5, it counts 1 + 10 - 2 + 5 = 14.
    if (!derivatives[i].is_integer(0)) nodes += 1 + e.size() - factors[i].size() + derivatives[i].size();
  }
  QV_CHECK(reserve_expr_nodes(nodes));
  std::vector<Expr> terms;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (derivatives[i].is_integer(0)) continue;
    std::vector<Expr> parts;
    parts.reserve(factors.size());
    for (std::size_t j = 0; j < factors.size(); ++j) {
      if (j != i) parts.push_back(factors[j]);
    }
    // Moving is fine here because derivative i is used in term i alone, and its test for 0 has
    // already been made.
    parts.push_back(std::move(derivatives[i]));
    terms.push_back(expr_mul_all(std::move(parts)));
  }
  return expr_add_all(std::move(terms));
}

[[gnu::noinline]] Result<Expr> power_rule(const Expr& e, Expr db, Expr dp) {
  const Expr& b = e.base();
  const Expr& p = e.exponent();
  // A nonzero dp means the exponent varies, so the logarithmic form is needed. For x**x both
  // derivatives are 1 and the result is x**x * (log(x) + x/x).
  if (!dp.is_integer(0)) {
    // d(b**p) = b**p * (p' log b + p b'/b)
    QV_CHECK(reserve_expr_nodes(e.size() + dp.size() + p.size() + db.size() + 3 * b.size() + 8));
    Expr log_part = expr_mul_all({std::move(dp), func(FuncCode::Log, b)});
    Expr base_part = expr_div(expr_mul_all({p, std::move(db)}), b);
    return expr_mul_all({expr_pow(b, p), expr_add_all({std::move(log_part), std::move(base_part)})});
  }
  // d(b**p) = p * b**(p - 1) * b'
  QV_CHECK(reserve_expr_nodes(2 * p.size() + b.size() + db.size() + 6));
  // For x**3 this gives 3 * x**2 * 1. A power free of x also comes here, with db equal to 0, and
  // that zero factor is what makes the product vanish.
  return expr_mul_all({p, expr_pow(b, expr_add_all({p, expr_neg(one())})), std::move(db)});
}

[[gnu::noinline]] Result<Expr> chain_rule(const Expr& e, Expr da) {
  // An argument free of x ends here, so the outer derivative is not built at all: abs(y) by x
  // gives 0 without forming y * abs(y)**-1.
  if (da.is_integer(0)) return da;
  QV_CHECK(reserve_expr_nodes(2 * e.argument().size() + da.size() + kOuterDerivativeNodes));
  return expr_mul_all({outer_derivative(e.code(), e.argument()), std::move(da)});
}

}  // namespace

Result<Expr> expr_diff(const Expr& e, const std::string& x) {
  switch (e.kind()) {
    case ExprKind::Symbol: return Expr::integer(e.name() == x ? 1 : 0);
    case ExprKind::Number:
    case ExprKind::Pi:
    case ExprKind::E: return Expr::integer(0);
    case ExprKind::ComplexInfinity:
    // An undefined expression stays undefined; answering 0, as for the constants above, would hide
    // it from expr_is_undefined.
    case ExprKind::NaN: return Expr::nan();
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::vector<Expr> derivatives;
      derivatives.reserve(e.args().size());
      // The derivatives keep the order of e.args(), which product_rule relies on when it pairs
      // them by index. For x * sin(x) the list is 1, cos(x), and the rule gives sin(x) + x *
      // cos(x).
      for (const Expr& part : e.args()) {
        QV_TRY(Expr d, expr_diff(part, x));
        derivatives.push_back(std::move(d));
      }
      return e.is(ExprKind::Add) ? sum_rule(std::move(derivatives)) : product_rule(e, std::move(derivatives));
    }
    case ExprKind::Pow: {
      QV_TRY(Expr db, expr_diff(e.base(), x));
      QV_TRY(Expr dp, expr_diff(e.exponent(), x));
      return power_rule(e, std::move(db), std::move(dp));
    }
    case ExprKind::Func: {
      QV_TRY(Expr da, expr_diff(e.argument(), x));
      return chain_rule(e, std::move(da));
    }
  }
  return Expr::nan();
}

// ---------------------------------------------------------------------------
// 2. Expansion

Result<Expr> expr_distribute(const Expr& a, const Expr& b) {
  // Anything but a sum counts as a list of one term, so the same double loop serves every input.
  // (x + 1) * (x + 2) makes four products, which then merge to x**2 + 3*x + 2.
  const std::vector<Expr> ta = a.is(ExprKind::Add) ? a.args() : std::vector<Expr>{a};
  const std::vector<Expr> tb = b.is(ExprKind::Add) ? b.args() : std::vector<Expr>{b};
  // Every product of a term of a and a term of b, before like terms merge.
  const std::uint64_t products = std::uint64_t(ta.size()) * tb.size();
  // Each term of a is repeated once per term of b, and the reverse. For 2 and 3 terms of size 1
  // that is 1 + 6 + 3*2 + 2*3 = 19.
  QV_CHECK(reserve_expr_nodes(1 + products + tb.size() * total_size(ta) + ta.size() * total_size(tb)));
  std::vector<Expr> terms;
  terms.reserve(products);
  for (const Expr& s : ta) {
    for (const Expr& t : tb) terms.push_back(expr_mul_all({s, t}));
  }
  return expr_add_all(std::move(terms));
}

Result<Expr> expr_expand(const Expr& e) {
  switch (e.kind()) {
    case ExprKind::Add: {
      std::vector<Expr> terms;
      terms.reserve(e.args().size());
      for (const Expr& t : e.args()) {
        QV_TRY(Expr expanded, expr_expand(t));
        terms.push_back(std::move(expanded));
      }
      QV_CHECK(reserve_expr_nodes(1 + total_size(terms)));
      return expr_add_all(std::move(terms));
    }
    case ExprKind::Mul: {
      Expr acc = one();
      for (const Expr& f : e.args()) {
        QV_TRY(Expr expanded, expr_expand(f));
        // Multiplying in one factor at a time lets like terms merge before the next step, so the
        // following distribution starts from fewer terms than the full list of products.
        QV_TRY(acc, expr_distribute(acc, expanded));
      }
      return acc;
    }
    case ExprKind::Pow: {
      QV_TRY(Expr eb, expr_expand(e.base()));
      const Expr& p = e.exponent();
      // Only a sum raised to a whole number from 1 to kMaxExpandPower is multiplied out. Other
      // powers, such as (x + 1)**-2 or (x + 1)**(1/2), stay powers over the expanded base, and the
      // exponent itself is not expanded.
      if (eb.is(ExprKind::Add) && p.is(ExprKind::Number) && p.rational().get_den() == 1 && sgn(p.rational()) > 0 &&
          p.rational() <= kMaxExpandPower) {
        const long n = mpz_get_si(p.rational().get_num_mpz_t());
        Expr acc = one();
        // For (x + 1)**3 acc runs through 1, x + 1, x**2 + 2*x + 1 and x**3 + 3*x**2 + 3*x + 1.
        for (long i = 0; i < n; ++i) {
          QV_TRY(acc, expr_distribute(acc, eb));
        }
        return acc;
      }
      QV_CHECK(reserve_expr_nodes(1 + eb.size() + p.size()));
      return expr_pow(std::move(eb), p);
    }
    case ExprKind::Func: {
      QV_TRY(Expr argument, expr_expand(e.argument()));
      QV_CHECK(reserve_expr_nodes(1 + argument.size()));
      return func(e.code(), std::move(argument));
    }
    default: return e;
  }
}

// ---------------------------------------------------------------------------
// 3. Occurrence, substitution, undefined values

bool expr_has(const Expr& e, const Expr& target) {
  // Only whole nodes are compared: x + y is not found in a sum that holds x, y and z as three
  // separate terms.
  if (expr_equal(e, target)) return true;
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expr& t : e.args()) {
        if (expr_has(t, target)) return true;
      }
      return false;
    case ExprKind::Pow: return expr_has(e.base(), target) || expr_has(e.exponent(), target);
    case ExprKind::Func: return expr_has(e.argument(), target);
    default: return false;
  }
}

Result<Expr> expr_subs(const Expr& e, const std::vector<SubsPair>& pairs) {
  switch (e.kind()) {
    case ExprKind::Symbol:
      // The first pair with a matching name wins, and its replacement is not searched again. All
      // pairs therefore act at once: x to y together with y to x turns x + 2*y into y + 2*x.
      for (const SubsPair& pair : pairs) {
        if (pair.name == e.name()) return pair.replacement;
      }
      return e;
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::vector<Expr> parts;
      parts.reserve(e.args().size());
      for (const Expr& t : e.args()) {
        QV_TRY(Expr part, expr_subs(t, pairs));
        parts.push_back(std::move(part));
      }
      // A replacement is shared, not copied, but every walk after this one
      // meets it as often as it stands in the tree.
      QV_CHECK(reserve_expr_nodes(1 + total_size(parts)));
      return e.is(ExprKind::Add) ? expr_add_all(std::move(parts)) : expr_mul_all(std::move(parts));
    }
    case ExprKind::Pow: {
      QV_TRY(Expr base, expr_subs(e.base(), pairs));
      QV_TRY(Expr exponent, expr_subs(e.exponent(), pairs));
      QV_CHECK(reserve_expr_nodes(1 + base.size() + exponent.size()));
      return expr_pow(std::move(base), std::move(exponent));
    }
    case ExprKind::Func: {
      QV_TRY(Expr argument, expr_subs(e.argument(), pairs));
      QV_CHECK(reserve_expr_nodes(1 + argument.size()));
      return func(e.code(), std::move(argument));
    }
    default: return e;
  }
}

bool expr_is_undefined(const Expr& e) {
  // The test looks at the tree's nodes, not at values: one NaN or ComplexInfinity at any depth
  // marks the whole, while 1/x passes although it has no value at x = 0.
  switch (e.kind()) {
    case ExprKind::NaN:
    case ExprKind::ComplexInfinity: return true;
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expr& t : e.args()) {
        if (expr_is_undefined(t)) return true;
      }
      return false;
    case ExprKind::Pow: return expr_is_undefined(e.base()) || expr_is_undefined(e.exponent());
    case ExprKind::Func: return expr_is_undefined(e.argument());
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// 4. Integration

namespace {

PyError not_integrable() { return PyError::unsupported("integrate of a non-polynomial"); }

}  // namespace

Expr expr_coeffs_antiderivative(const std::vector<Expr>& c, const std::string& name) {
  const Expr s = Expr::symbol(name);
  std::vector<Expr> terms;
  terms.reserve(c.size());
  // c[k] is the coefficient of the k-th power, so its term becomes c[k]/(k + 1) times the power k
  // + 1. Coefficients 3, 0, 6 give 3*x + 2*x**3; no constant of integration is added.
  for (std::size_t k = 0; k < c.size(); ++k) {
    const long k1 = static_cast<long>(k + 1);
    Expr scaled = expr_mul_all({c[k], Expr::ratio(1, k1)});
    terms.push_back(expr_mul_all({std::move(scaled), expr_pow(s, Expr::integer(k1))}));
  }
  return expr_add_all(std::move(terms));
}

Result<Expr> integrate_in(const Expr& e, const std::string& x) {
  QV_TRY(const Expr L, expr_expand(e));
  // An error is passed on by QV_TRY, whereas an empty optional only means that L is no polynomial
  // in x, which leads to the term-by-term path below.
  QV_TRY(auto c, expr_poly_coeffs(L, x));
  if (c) return expr_coeffs_antiderivative(*c, x);

  const std::vector<Expr> terms = L.is(ExprKind::Add) ? L.args() : std::vector<Expr>{L};
  std::vector<Expr> polynomial_terms;
  std::vector<Expr> results;
  for (const Expr& t : terms) {
    QV_TRY(auto term_coefficients, expr_poly_coeffs(t, x));
    if (term_coefficients) {
      // Polynomial terms are set aside and integrated together after the loop.
      polynomial_terms.push_back(t);
      continue;
    }
    const std::vector<Expr> factors = t.is(ExprKind::Mul) ? t.args() : std::vector<Expr>{t};
    std::vector<Expr> others;
    std::optional<Expr> g;
    // Splits the term into factors free of x and a single factor g that holds it. A second such
    // factor, as in sin(x) * cos(x), is refused, since no product of varying factors is integrated
    // here.
    for (const Expr& f : factors) {
      if (!expr_contains_symbol(f, x)) {
        others.push_back(f);
      } else if (g) {
        return not_integrable();
      } else {
        g = f;
      }
    }
    if (!g) return not_integrable();
    Expr C = expr_mul_all(std::move(others));
    FuncCode kind;
    Expr u;
    // The exponential can appear as a power of E or as the function Exp; both are reduced to the
    // same kind and argument u.
    if (g->is(ExprKind::Pow) && g->base().is(ExprKind::E)) {
      kind = FuncCode::Exp;
      u = g->exponent();
    } else if (g->is(ExprKind::Func) &&
               (g->code() == FuncCode::Sin || g->code() == FuncCode::Cos || g->code() == FuncCode::Exp)) {
      kind = g->code();
      u = g->argument();
    } else {
      return not_integrable();
    }
    QV_TRY(Expr expanded_u, expr_expand(u));
    QV_TRY(auto cu, expr_poly_coeffs(expanded_u, x));
    // u must be linear in x, with exactly a constant and a slope. A slope of 0 is refused because
    // the result is divided by it. For sin(3*x + 2) the coefficients are 2, 3.
    if (!cu || cu->size() != 2 || (*cu)[1].is_integer(0)) return not_integrable();
    const Expr a = (*cu)[1];
    Expr P = kind == FuncCode::Sin   ? expr_neg(func(FuncCode::Cos, u))
             : kind == FuncCode::Cos ? func(FuncCode::Sin, u)
                                     : func(FuncCode::Exp, u);
    // Dividing by the slope cancels the factor the chain rule would bring out: 5 * sin(3*x + 2)
    // gives 5 * -cos(3*x + 2) / 3. P is built on u as found; the expanded form served only to read
    // the slope.
    results.push_back(expr_div(expr_mul_all({std::move(C), std::move(P)}), a));
  }
  if (!polynomial_terms.empty()) {
    // For x**2 + 1 + cos(x) the loop has left sin(x) in results, and the remaining x**2 + 1 adds x
    // + x**3/3.
    QV_TRY(auto cs, expr_poly_coeffs(expr_add_all(std::move(polynomial_terms)), x));
    if (!cs) return not_integrable();
    results.push_back(expr_coeffs_antiderivative(*cs, x));
  }
  return expr_add_all(std::move(results));
}

}  // namespace qv::sym
