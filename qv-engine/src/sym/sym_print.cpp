// Two walks over an expression: its text in the symbolic module's notation,
// and its plain float value.
//
// The printer prints exactly the canonical shapes the constructors make; it
// orders the terms of a sum by degree, highest first, not by the stored
// order.
#include <algorithm>
#include <climits>
#include <cmath>

#include "base/text.h"
#include "numeric/pymath.h"
#include "runtime/py.h"  // ratio_nearest_double
#include "sym/sym.h"

namespace qv::sym {

namespace {

std::string integer_text(const mpz_class& n) { return n.get_str(10); }

// Relies on the rational being in lowest terms with a positive denominator: 6/3 has to arrive as
// 2/1 to print as 2, and the sign then sits on the numerator, as in -3/4.
std::string number_text(const mpq_class& q) {
  if (q.get_den() == 1) return integer_text(q.get_num());
  return integer_text(q.get_num()) + "/" + integer_text(q.get_den());
}

// Decides by the outermost kind alone whether "**" would bind to just part of the base's text.
// Without the parentheses 2*x raised to y would read 2*x**y, and -2 squared would read -2**2,
// which means -(2**2).
bool needs_parentheses_as_base(const Expr& b) {
  switch (b.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Pow: return true;
    case ExprKind::Number: return sgn(b.rational()) < 0 || b.rational().get_den() != 1;
    default: return false;
  }
}

std::string pow_text(const Expr& x) {
  const Expr& b = x.base();
  const Expr& e = x.exponent();
  const std::string plain = expr_to_text(b);
  const std::string B = needs_parentheses_as_base(b) ? "(" + plain + ")" : plain;
  if (e.is(ExprKind::Number)) {
    const mpq_class& q = e.rational();
    // The square root forms take the bare text because the call's own parentheses already enclose
    // it. These special exponents must be tested before the general forms, which would print
    // x**(1/2) instead of sqrt(x).
    if (q == mpq_class(1, 2)) return "sqrt(" + plain + ")";
    if (q == -1) return "1/" + B;
    if (q == mpq_class(-1, 2)) return "1/sqrt(" + plain + ")";
    // Only a non-negative integer exponent can stand bare, as in x**3. A sign or a slash needs
    // parentheses: x**(-2), x**(2/3).
    if (q.get_den() == 1 && sgn(q) >= 0) return B + "**" + number_text(q);
    return B + "**(" + number_text(q) + ")";
  }
  if (e.is(ExprKind::Pi) || e.is(ExprKind::E) || e.is(ExprKind::Symbol)) return B + "**" + expr_to_text(e);
  return B + "**(" + expr_to_text(e) + ")";
}

// A sum is the one kind that binds looser than "*", so it alone is wrapped: (x + 1)*y.
std::string factor_text(const Expr& f) {
  std::string t = expr_to_text(f);
  return f.is(ExprKind::Add) ? "(" + t + ")" : t;
}

// Builds one fraction from the coefficient and the factors. For -3/2 * x * y**(-2) the coefficient
// gives p = -3 and q = 2, x goes above and y**2 below, and the text is -3*x/(2*y**2).
std::string mul_text(const Expr& x) {
  auto [c, rest] = split_coefficient(x);
  std::vector<Expr> factors;
  // With a single factor beside the coefficient, as in 2*x, the rest is that factor itself and not
  // a product, so it is put in a list of one.
  if (rest.is(ExprKind::Mul)) {
    factors = rest.args();
  } else {
    factors.push_back(rest);
  }
  std::vector<Expr> numerator;
  std::vector<Expr> denominator;
  for (const Expr& f : factors) {
    if (f.is(ExprKind::Pow) && f.exponent().is(ExprKind::Number) && sgn(f.exponent().rational()) < 0) {
      // The exponent is negated because the slash already expresses the inversion. Powers with a
      // symbolic exponent stay in the numerator, since their sign isn't known here.
      denominator.push_back(expr_pow(f.base(), Expr::number(-f.exponent().rational())));
    } else {
      numerator.push_back(f);
    }
  }
  const mpz_class p = c.get_num();
  const mpz_class& q = c.get_den();
  std::vector<std::string> num_texts;
  const mpz_class p_abs = abs(p);
  // A coefficient of one is left out beside other factors, but must be written when nothing else
  // is above the line: 1/(x*y) needs its 1.
  if (!(p_abs == 1 && !numerator.empty())) num_texts.push_back(integer_text(p_abs));
  for (const Expr& f : numerator) num_texts.push_back(factor_text(f));
  std::vector<std::string> den_texts;
  if (q != 1) den_texts.push_back(integer_text(q));
  for (const Expr& f : denominator) den_texts.push_back(factor_text(f));

  // The minus goes in front of the whole text, not onto a factor, so that add_text can find it at
  // position 0 and turn it into a subtraction.
  std::string out = sgn(p) < 0 ? "-" : "";
  out += join(num_texts, "*");
  if (den_texts.size() == 1) return out + "/" + den_texts.front();
  // Two or more divisors need parentheses, because a/b*c would divide by b and then multiply by c.
  if (den_texts.size() > 1) return out + "/(" + join(den_texts, "*") + ")";
  return out;
}

std::string add_text(const Expr& x) {
  // Works on a copy, so the order stored in the expression stays as it is.
  std::vector<Expr> terms = x.args();
  std::vector<mpq_class> degrees;
  // Stable: a higher degree first; at equal degree, a non-number before a
  // number; otherwise the stored order.
  std::stable_sort(terms.begin(), terms.end(), [](const Expr& a, const Expr& b) {
    const mpq_class da = print_degree(a);
    const mpq_class db = print_degree(b);
    if (da != db) return da > db;
    // Numbers share degree 0 with terms such as sin(x); this rule puts the number after them,
    // giving sin(x) + 1.
    return !a.is(ExprKind::Number) && b.is(ExprKind::Number);
  });
  std::string out;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    std::string t = expr_to_text(terms[i]);
    if (i == 0) {
      out = std::move(t);
    } else if (!t.empty() && t[0] == '-') {
      // A term's own leading minus becomes the operator and the rest is appended from its second
      // character: x and -2*y give x - 2*y. The first term keeps its sign unspaced.
      out += " - ";
      out.append(t, 1, std::string::npos);
    } else {
      out += " + ";
      out += t;
    }
  }
  return out;
}

}  // namespace

// Gives the sort key for add_text. A product adds up its factors, so 3*x*y**2 has degree 1 + 2 =
// 3. Only a symbol under a numeric exponent counts as a power: (x + 1)**2 and x**y both have
// degree 0, while x**(-1) has -1 and sorts after a plain number.
mpq_class print_degree(const Expr& term) {
  switch (term.kind()) {
    case ExprKind::Symbol: return 1;
    case ExprKind::Mul: {
      mpq_class d(0);
      for (const Expr& f : term.args()) {
        if (!f.is(ExprKind::Number)) d += print_degree(f);
      }
      return d;
    }
    case ExprKind::Pow:
      if (term.base().is(ExprKind::Symbol) && term.exponent().is(ExprKind::Number)) return term.exponent().rational();
      return 0;
    default: return 0;
  }
}

// Dispatches on the kind; the helpers for powers, sums and products call back here for their parts
// and add whatever parentheses the context needs.
std::string expr_to_text(const Expr& expr) {
  switch (expr.kind()) {
    case ExprKind::Number: return number_text(expr.rational());
    case ExprKind::Pi: return "pi";
    case ExprKind::E: return "E";
    case ExprKind::ComplexInfinity: return "zoo";
    case ExprKind::NaN: return "nan";
    case ExprKind::Symbol: return expr.name();
    case ExprKind::Func: return std::string(func_name(expr.code())) + "(" + expr_to_text(expr.argument()) + ")";
    case ExprKind::Pow: return pow_text(expr);
    case ExprKind::Add: return add_text(expr);
    case ExprKind::Mul: return mul_text(expr);
  }
  return "";
}

namespace {

// Turns infinity and NaN into "no value", so a double handed on by eval is finite and callers need
// no further check.
std::optional<double> finite(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

// Declared ahead because eval, eval_pow and eval_func call one another.
std::optional<double> eval(const Expr& x, const FloatLookup& lookup);

std::optional<double> eval_pow(const Expr& x, const FloatLookup& lookup) {
  auto base = eval(x.base(), lookup);
  if (!base) return std::nullopt;
  const Expr& e = x.exponent();
  if (e.is(ExprKind::Number) && e.rational().get_den() == 1) {
    const mpz_class& n = e.rational().get_num();
    // An exponent outside the range of int gives no value, which keeps the narrowing below exact.
    if (!mpz_fits_sint_p(n.get_mpz_t())) return std::nullopt;
    const int k = static_cast<int>(mpz_get_si(n.get_mpz_t()));
    if (*base == 0.0 && k < 0) return std::nullopt;
    // An integer power that overflows is a failure like every other
    // non-finite value.
    return finite(std::pow(*base, k));
  }
  if (e.is(ExprKind::Number) && e.rational() == mpq_class(1, 2)) {
    if (*base < 0.0) return std::nullopt;
    return finite(std::sqrt(*base));
  }
  auto y = eval(e, lookup);
  if (!y) return std::nullopt;
  // A negative base has a real power only for a whole exponent. The exponent may be one that
  // became whole through evaluation, so the computed value is tested and not the expression's
  // kind.
  if (*base < 0.0 && std::trunc(*y) != *y) return std::nullopt;
  if (*base == 0.0 && *y < 0.0) return std::nullopt;
  return finite(float_pow(*base, *y));
}

std::optional<double> eval_func(const Expr& x, const FloatLookup& lookup) {
  auto arg = eval(x.argument(), lookup);
  if (!arg) return std::nullopt;
  const double v = *arg;
  switch (x.code()) {
    case FuncCode::Sin: return finite(std::sin(v));
    case FuncCode::Cos: return finite(std::cos(v));
    case FuncCode::Tan: return finite(std::tan(v));
    // Poles need no test of their own: a zero divisor yields infinity, which finite rejects.
    case FuncCode::Sec: return finite(1.0 / std::cos(v));
    case FuncCode::Csc: return finite(1.0 / std::sin(v));
    case FuncCode::Cot: return finite(std::cos(v) / std::sin(v));
    case FuncCode::Asin:
      if (std::fabs(v) > 1.0) return std::nullopt;
      return finite(std::asin(v));
    case FuncCode::Acos:
      if (std::fabs(v) > 1.0) return std::nullopt;
      return finite(std::acos(v));
    case FuncCode::Atan: return finite(std::atan(v));
    case FuncCode::Sinh: return finite(float_sinh(v));
    case FuncCode::Cosh: return finite(float_cosh(v));
    case FuncCode::Tanh: return finite(float_tanh(v));
    case FuncCode::Exp: return finite(float_exp(v));
    case FuncCode::Log:
      if (v <= 0.0) return std::nullopt;
      return finite(float_log(v));
    case FuncCode::Abs: return finite(std::fabs(v));
  }
  return std::nullopt;
}

std::optional<double> eval(const Expr& x, const FloatLookup& lookup) {
  switch (x.kind()) {
    case ExprKind::Number: return finite(ratio_nearest_double(x.rational()));
    case ExprKind::Pi: return kPi;
    case ExprKind::E: return kE;
    case ExprKind::Symbol: {
      // An empty lookup is allowed; then an expression containing a symbol has no value.
      auto v = lookup ? lookup(x.name()) : std::nullopt;
      if (!v) return std::nullopt;
      return finite(*v);
    }
    case ExprKind::Add: {
      double sum = 0.0;
      for (const Expr& t : x.args()) {
        auto v = eval(t, lookup);
        if (!v) return std::nullopt;
        // Checking once after the loop is enough, since a sum that has become infinite can only
        // stay infinite or turn into NaN.
        sum += *v;
      }
      return finite(sum);
    }
    case ExprKind::Mul: {
      double product = 1.0;
      for (const Expr& f : x.args()) {
        auto v = eval(f, lookup);
        if (!v) return std::nullopt;
        // As with sums, an overflow can't be undone: infinity times zero is NaN, so the final
        // check still catches it.
        product *= *v;
      }
      return finite(product);
    }
    case ExprKind::Pow: return eval_pow(x, lookup);
    case ExprKind::Func: return eval_func(x, lookup);
    default: return std::nullopt;  // zoo, nan
  }
}

}  // namespace

std::optional<double> expr_eval_f64(const Expr& expr, const FloatLookup& lookup) { return eval(expr, lookup); }

}  // namespace qv::sym
