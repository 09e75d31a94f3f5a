// Polynomials over the rationals: arithmetic, square-free decomposition,
// evaluation and the conversions to and from expressions.
#include <algorithm>

#include "sym/poly.h"

namespace qv::sym {

namespace {

// Does exact arithmetic on dense coefficient vectors and turns expressions into such vectors and
// back. Results are rebuilt through poly_new, which strips trailing zeros, so a vector's length is
// the degree plus one and an empty vector is zero; division, gcd and the square-free code rely on
// this. poly_mul and poly_pow check no sizes, so a caller that needs a bound runs the matching
// reserve function first. Reading an expression goes from expr_to_poly to expr_poly_coeffs, which
// recurses through sums, products and powers and multiplies coefficient lists with
// expr_coeffs_mul.
void trim(std::vector<mpq_class>& c) {
  while (!c.empty() && sgn(c.back()) == 0) c.pop_back();
}

// The result takes over like's generator but not its symbolic list, since poly_new leaves that
// null.
Poly with_coefficients(const Poly& like, std::vector<mpq_class> c) { return poly_new(like.generator, std::move(c)); }

}  // namespace

// ---------------------------------------------------------------------------
// Coefficient arithmetic

Poly poly_new(std::shared_ptr<const std::string> generator, std::vector<mpq_class> coefficients) {
  // [1, 2, 0] is stored as [1, 2], and [0] as the empty list that is_zero tests for.
  trim(coefficients);
  return Poly{std::move(coefficients), std::move(generator), nullptr};
}

// b comes without a generator, so the caller must know that it is in the same variable as a.
Poly poly_add_coeffs(const Poly& a, const std::vector<mpq_class>& b) {
  // The slots start at zero and cover the longer operand. Leading terms may cancel: [1, 1] plus
  // [0, -1] gives [1, 0], which is trimmed to [1].
  std::vector<mpq_class> c(std::max(a.coefficients.size(), b.size()));
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (k < a.coefficients.size()) c[k] += a.coefficients[k];
    if (k < b.size()) c[k] += b[k];
  }
  return with_coefficients(a, std::move(c));
}

Poly poly_neg(const Poly& p) {
  std::vector<mpq_class> c = p.coefficients;
  for (mpq_class& x : c) x = -x;
  return with_coefficients(p, std::move(c));
}

Poly poly_mul(const Poly& a, const std::vector<mpq_class>& b) {
  // Zero has no coefficients, and with both lists empty the length computed below would wrap
  // around to the largest size_t.
  if (a.coefficients.empty() || b.empty()) return with_coefficients(a, {});
  // Degrees add, so lengths add less one: [1, 1] times [1, 1] fills three slots with [1, 2, 1].
  std::vector<mpq_class> c(a.coefficients.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.coefficients.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a.coefficients[i] * b[j];
  }
  return with_coefficients(a, std::move(c));
}

Poly poly_pow(const Poly& p, std::uint32_t n) {
  // Starting from the constant 1 makes the zeroth power 1 for the zero polynomial as well.
  Poly acc = with_coefficients(p, {mpq_class(1)});
  for (std::uint32_t i = 0; i < n; ++i) acc = poly_mul(acc, p.coefficients);
  return acc;
}

namespace {

// A coefficient product counts one work step per this many bits of its
// operands (and one more).
constexpr std::uint64_t kBitsPerWorkStep = 64;

// mpz_sizeinbase answers 1 for zero, so zero is handled apart to count no bits.
std::uint64_t bit_length(const mpz_class& n) { return sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2); }

// The coefficients over their least common denominator D: the bits of the
// largest integer numerator and of D.
struct CoefficientBits {
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 0;
};

// For 1/2 and 1/3, D is 6 with 3 bits, and both numerators are bounded by 1 + 3 - 2 + 1 = 3 bits;
// the real ones, 3 and 2, need 2. Each denominator divides D, so the unsigned subtraction cannot
// go below zero.
CoefficientBits coefficient_bits(const std::vector<mpq_class>& c) {
  mpz_class D = 1;
  for (const mpq_class& q : c) mpz_lcm(D.get_mpz_t(), D.get_mpz_t(), q.get_den_mpz_t());
  CoefficientBits bits;
  bits.denominator = bit_length(D);
  for (const mpq_class& q : c) {
    // num * (D / den) has at most this many bits.
    bits.numerator = std::max(bits.numerator, bit_length(q.get_num()) + bits.denominator - bit_length(q.get_den()) + 1);
  }
  return bits;
}

// The result of `terms` coefficients whose integer numerators and common
// denominator have at most these bits.
Status reserve_poly_result(std::uint64_t terms, std::uint64_t numerator_bits, std::uint64_t denominator_bits,
                           std::uint64_t products) {
  const std::uint64_t per_term = numerator_bits + denominator_bits;
  std::uint64_t total;
  // A total that does not fit 64 bits is refused like one past the limit, so a wrapped total
  // cannot pass as a small one.
  if (numerator_bits > kMaxBigIntBits || denominator_bits > kMaxBigIntBits ||
      __builtin_mul_overflow(terms, per_term, &total) || total > kMaxPolyBits)
    return PyError::overflow();
  // A product of rationals costs about a step per 64-bit word of its
  // operands, and one more.
  return work_charge(products * (1 + per_term / kBitsPerWorkStep));
}

}  // namespace

Status reserve_poly_product(const std::vector<mpq_class>& a, const std::vector<mpq_class>& b) {
  if (a.empty() || b.empty()) return ok_status();
  const CoefficientBits x = coefficient_bits(a);
  const CoefficientBits y = coefficient_bits(b);
  // A coefficient of the product sums at most min(la, lb) products.
  const std::uint64_t carries = bit_length(mpz_class(static_cast<unsigned long>(std::min(a.size(), b.size()))));
  // For [1, 1] times [1, 1] each operand has 2 numerator bits and 1 denominator bit, and the
  // carries are 2. That makes 3 terms of 6 + 2 bits, 24 in all, and 4 products of one step each.
  return reserve_poly_result(a.size() + b.size() - 1, x.numerator + y.numerator + carries,
                             x.denominator + y.denominator, std::uint64_t(a.size()) * b.size());
}

Status reserve_poly_power(const std::vector<mpq_class>& p, std::uint32_t n) {
  if (p.empty() || n == 0) return ok_status();
  const CoefficientBits x = coefficient_bits(p);
  const std::uint64_t degree = p.size() - 1;
  // (sum of |c_k| D) ** n bounds every integer numerator of the power.
  const std::uint64_t carries = bit_length(mpz_class(static_cast<unsigned long>(p.size())));
  // n successive products of the growing power by p.
  const std::uint64_t products = p.size() * (n + degree * (std::uint64_t(n) * (n - 1) / 2));
  // The product count sums the growing lengths: two coefficients to the third take 2 * (3 + 1 * 3)
  // = 12, which is 2 + 4 + 6. Every product is charged at the width of the finished power.
  return reserve_poly_result(degree * n + 1, n * (x.numerator + carries), n * x.denominator, products);
}

// Schoolbook long division from the highest quotient coefficient down. b must be trimmed as well
// as non-zero, because its last entry is the divisor at each step.
std::pair<Poly, Poly> poly_divmod(const Poly& a, const std::vector<mpq_class>& b) {
  const std::size_t la = a.coefficients.size();
  const std::size_t lb = b.size();
  if (la < lb) return {with_coefficients(a, {}), with_coefficients(a, a.coefficients)};
  const mpq_class& lead = b.back();
  std::vector<mpq_class> remainder = a.coefficients;
  std::vector<mpq_class> quotient(la - lb + 1);
  // g stays one above the index it stands for, so the unsigned counter can stop at 0 without
  // wrapping.
  for (std::size_t g = quotient.size(); g >= 1; --g) {
    // Dividing [-1, 0, 1] by [-1, 1]: g = 2 takes t = 1 and leaves [-1, 1, 0], then g = 1 takes t
    // = 1 and leaves zeros, so the quotient is [1, 1].
    mpq_class t = remainder[g - 1 + lb - 1] / lead;
    // Running j up to the leading term makes the top entry exactly zero, and trimming then leaves
    // a remainder shorter than b.
    for (std::size_t j = 0; j < lb; ++j) remainder[g - 1 + j] -= t * b[j];
    quotient[g - 1] = t;
  }
  return {with_coefficients(a, std::move(quotient)), with_coefficients(a, std::move(remainder))};
}

Poly poly_gcd(const Poly& a, const Poly& b) {
  Poly x = a;
  Poly y = b;
  while (!y.is_zero()) {
    // Euclid's step. The loop condition keeps the divisor non-zero, and each remainder is shorter
    // than the last divisor, so the loop ends.
    Poly r = poly_divmod(x, y.coefficients).second;
    x = std::move(y);
    y = std::move(r);
  }
  // Euclid fixes the divisor only up to a constant factor; making it monic picks one. Two zeros
  // pass through as zero.
  return with_coefficients(a, poly_monic(x).coefficients);
}

Poly poly_monic(const Poly& p) {
  if (p.is_zero()) return p;
  const mpq_class r = 1 / p.coefficients.back();
  std::vector<mpq_class> c = p.coefficients;
  for (mpq_class& x : c) x *= r;
  return with_coefficients(p, std::move(c));
}

Poly poly_derivative(const Poly& p) {
  // Constants and zero both have derivative zero, and for the empty list the length below would
  // wrap around.
  if (p.coefficients.size() < 2) return with_coefficients(p, {});
  std::vector<mpq_class> c(p.coefficients.size() - 1);
  // [5, 3, 2] becomes [3, 4]: each coefficient moves down one place, multiplied by its old power.
  for (std::size_t k = 0; k < c.size(); ++k) c[k] = mpq_class(static_cast<unsigned long>(k + 1)) * p.coefficients[k + 1];
  return with_coefficients(p, std::move(c));
}

Poly poly_integrate(const Poly& p) {
  if (p.is_zero()) return p;
  std::vector<mpq_class> c(p.coefficients.size() + 1);
  // The reverse of the derivative: [3, 4] becomes [0, 3, 2], with slot 0 left at zero.
  for (std::size_t k = 0; k < p.coefficients.size(); ++k) c[k + 1] = p.coefficients[k] / mpq_class(static_cast<unsigned long>(k + 1));
  return with_coefficients(p, std::move(c));
}

// ---------------------------------------------------------------------------
// Square-free decomposition and evaluation

Poly poly_sqf_part(const Poly& f) {
  if (f.coefficients.size() < 2) return poly_monic(f);
  // A factor of multiplicity m divides the derivative m - 1 times, so the gcd holds just the
  // surplus copies. For (x - 1)**2 * (x + 2) it is x - 1, and the quotient is (x - 1) * (x + 2).
  Poly g = poly_gcd(f, poly_derivative(f));
  return poly_monic(poly_divmod(f, g.coefficients).first);
}

std::pair<mpq_class, std::vector<SqfFactor>> poly_sqf_list(const Poly& f) {
  if (f.is_zero()) return {mpq_class(0), {}};
  const mpq_class lc = f.coefficients.back();
  if (f.coefficients.size() == 1) return {lc, {}};
  auto minus = [](const Poly& a, const Poly& b) { return poly_add_coeffs(a, poly_neg(b).coefficients); };
  Poly fm = poly_monic(f);
  Poly d = poly_derivative(fm);
  Poly g = poly_gcd(fm, d);
  // b is the product of the distinct factors. For 2*x*(x - 1)**2, g is x - 1, b is x**2 - x, c is
  // 3*x - 1 and y is x.
  Poly b = poly_divmod(fm, g.coefficients).first;
  Poly c = poly_divmod(d, g.coefficients).first;
  Poly y = minus(c, poly_derivative(b));
  std::uint32_t i = 1;
  std::vector<SqfFactor> factors;
  while (b.coefficients.size() > 1) {
    // Continuing that example, pass 1 finds a = x and leaves b = x - 1 with y = 0; pass 2 finds a
    // = x - 1 and leaves b = 1, which ends the loop.
    Poly a = poly_gcd(b, y);
    // A constant a means that no factor has this multiplicity, yet i still moves on: x**2 yields
    // nothing at 1 and x at 2.
    if (a.coefficients.size() >= 2) factors.push_back({a, i});
    b = poly_divmod(b, a.coefficients).first;
    c = poly_divmod(y, a.coefficients).first;
    y = minus(c, poly_derivative(b));
    ++i;
  }
  return {lc, std::move(factors)};
}

mpq_class poly_eval_horner(const std::vector<mpq_class>& coefficients, const mpq_class& x) {
  mpq_class acc(0);
  // [1, 2, 3] at 2 runs 3, then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17. An empty list gives 0.
  for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) acc = acc * x + *c;
  return acc;
}

// ---------------------------------------------------------------------------
// Conversions between Poly and Expr

Expr poly_as_expr(const Poly& p) {
  const Expr s = Expr::symbol(*p.generator);
  std::vector<Expr> terms;
  for (std::size_t k = 0; k < p.coefficients.size(); ++k) {
    if (sgn(p.coefficients[k]) == 0) continue;
    terms.push_back(expr_mul_all({Expr::number(p.coefficients[k]), expr_pow(s, Expr::integer(static_cast<long>(k)))}));
  }
  return expr_add_all(std::move(terms));
}

bool expr_contains_symbol(const Expr& expr, const std::string& name) {
  std::vector<std::string> names;
  collect_free_symbols(expr, names);
  return std::find(names.begin(), names.end(), name) != names.end();
}

Result<std::vector<Expr>> expr_coeffs_mul(const std::vector<Expr>& a, const std::vector<Expr>& b) {
  if (a.empty() || b.empty()) return std::vector<Expr>{};
  // Every product a_i * b_j, and a sum for each, before like terms merge.
  std::uint64_t nodes = a.size() + b.size();
  // Two lists of two single-node entries count 4 + 12 + 4 = 20 nodes; the 2 stands for the product
  // and sum nodes of each pair.
  for (const Expr& x : a) nodes += b.size() * (x.size() + 2);
  for (const Expr& y : b) nodes += a.size() * y.size();
  QV_CHECK(reserve_expr_nodes(nodes));
  std::vector<Expr> c(a.size() + b.size() - 1, Expr::integer(0));
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) c[i + j] = expr_add_all({c[i + j], expr_mul_all({a[i], b[j]})});
  }
  return c;
}

Result<std::optional<std::vector<Expr>>> expr_poly_coeffs(const Expr& expr, const std::string& name) {
  using Coefficients = std::optional<std::vector<Expr>>;
  // Anything free of the symbol is a constant coefficient, whatever its kind, so the cases below
  // deal only with expressions that contain it.
  if (!expr_contains_symbol(expr, name)) return Coefficients(std::vector<Expr>{expr});
  switch (expr.kind()) {
    case ExprKind::Symbol: return Coefficients(std::vector<Expr>{Expr::integer(0), Expr::integer(1)});
    case ExprKind::Add: {
      // The terms' coefficients of each degree, summed once: the canonical
      // sum is the same as adding them term by term, without re-adding
      // the growing sums for every term.
      std::vector<std::vector<Expr>> degrees(1);
      std::uint64_t nodes = 0;
      for (const Expr& term : expr.args()) {
        QV_TRY(Coefficients t, expr_poly_coeffs(term, name));
        if (!t) return Coefficients();
        if (t->size() > degrees.size()) degrees.resize(t->size());
        // For x + y read in x, slot 0 gathers 0 and y and slot 1 gathers 1.
        for (std::size_t k = 0; k < t->size(); ++k) {
          nodes += (*t)[k].size();
          degrees[k].push_back(std::move((*t)[k]));
        }
      }
      QV_CHECK(reserve_expr_nodes(nodes + degrees.size()));
      std::vector<Expr> acc;
      acc.reserve(degrees.size());
      for (std::vector<Expr>& terms : degrees) acc.push_back(expr_add_all(std::move(terms)));
      return Coefficients(std::move(acc));
    }
    case ExprKind::Mul: {
      std::vector<Expr> acc{Expr::integer(1)};
      for (const Expr& factor : expr.args()) {
        QV_TRY(Coefficients t, expr_poly_coeffs(factor, name));
        if (!t) return Coefficients();
        QV_TRY(acc, expr_coeffs_mul(acc, *t));
      }
      return Coefficients(std::move(acc));
    }
    case ExprKind::Pow: {
      const Expr& e = expr.exponent();
      // The kind is tested first because rational() is read next. This turns away 2**x, x**(-1)
      // and x**(1/2).
      if (!e.is(ExprKind::Number) || e.rational().get_den() != 1 || sgn(e.rational()) < 0 || e.rational() > kMaxPolyPower) {
        return Coefficients();
      }
      const unsigned long n = mpz_get_ui(e.rational().get_num_mpz_t());
      if (expr.base().is(ExprKind::Symbol)) {
        // The generator to the n: what n products of [0, 1] give, at once.
        std::vector<Expr> acc(n + 1, Expr::integer(0));
        acc[n] = Expr::integer(1);
        return Coefficients(std::move(acc));
      }
      QV_TRY(Coefficients b, expr_poly_coeffs(expr.base(), name));
      if (!b) return Coefficients();
      std::vector<Expr> acc{Expr::integer(1)};
      // For (x + y)**2 the list goes from [1] to [y, 1] and then to [y**2, 2*y, 1].
      for (unsigned long i = 0; i < n; ++i) {
        QV_TRY(acc, expr_coeffs_mul(acc, *b));
      }
      return Coefficients(std::move(acc));
    }
    default: return Coefficients();
  }
}

Result<std::variant<Poly, PolyFailure>> expr_to_poly(const Expr& expr, std::shared_ptr<const std::string> generator) {
  using Reading = std::variant<Poly, PolyFailure>;
  QV_TRY(std::optional<std::vector<Expr>> cs, expr_poly_coeffs(expr, *generator));
  if (!cs) return Reading(PolyFailure::NotPolynomial);
  std::vector<mpq_class> rationals;
  rationals.reserve(cs->size());
  for (const Expr& c : *cs) {
    if (!c.is(ExprKind::Number)) return Reading(PolyFailure::IrrationalCoefficient);
    rationals.push_back(c.rational());
  }
  // Here top terms that cancelled are dropped: (x + 1)**2 - x**2 reads as [1, 2, 0] and is stored
  // as [1, 2]. The generator is moved only now, since the reading above needed its text.
  return Reading(poly_new(std::move(generator), std::move(rationals)));
}

}  // namespace qv::sym
