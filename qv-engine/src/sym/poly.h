// Poly: a univariate polynomial over the rationals in one named generator,
// its exact coefficient arithmetic, and the conversions between Poly and
// Expr.
//
// Sections:
//   1. The polynomial
//   2. Coefficient arithmetic
//   3. Square-free decomposition and evaluation
//   4. Conversions between Poly and Expr
//
// Nothing here rounds: every coefficient is an exact rational. The bounds on
// work are the callers': integer powers up to 512, and the size of a product
// or power settled before it is built (reserve_poly_product,
// reserve_poly_power).
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/py_ops.h"  // kMaxBigIntBits
#include "sym/sym.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. The polynomial

// Powers of a Poly and of a sum inside a polynomial reading stop at this
// exponent; larger ones are not taken as polynomials.
inline constexpr std::uint32_t kMaxPolyPower = 512;
// The most bits the coefficients of a product or power may hold together
// (numerators over their common denominator, and that denominator, as
// estimated before the product is built): as many as the runtime's largest
// integer. (x + 1)**512 holds about half of it.
inline constexpr std::uint64_t kMaxPolyBits = kMaxBigIntBits;

struct Poly {
  // The coefficient of generator**k at index k, never ending in a zero; the
  // zero polynomial has none.
  std::vector<mpq_class> coefficients;
  std::shared_ptr<const std::string> generator;
  // The coefficients as expressions, present only on a Poly read from an
  // expression whose coefficients are not all rational (then the rational
  // list is empty); never ending in the Number 0.
  std::shared_ptr<const std::vector<Expr>> symbolic;

  bool is_zero() const { return coefficients.empty(); }
};

// One factor of a square-free decomposition: monic, degree at least 1.
struct SqfFactor {
  Poly factor;
  std::uint32_t multiplicity;
};

// ---------------------------------------------------------------------------
// 2. Coefficient arithmetic

// A Poly in normal form (trailing zeros removed), no symbolic coefficients.
Poly poly_new(std::shared_ptr<const std::string> generator, std::vector<mpq_class> coefficients);
Poly poly_add_coeffs(const Poly& a, const std::vector<mpq_class>& b);
Poly poly_neg(const Poly& p);
Poly poly_mul(const Poly& a, const std::vector<mpq_class>& b);
// p ** n by n successive products (the constant 1 for n = 0).
Poly poly_pow(const Poly& p, std::uint32_t n);
// (quotient, remainder) of a by b; b must not be zero.
std::pair<Poly, Poly> poly_divmod(const Poly& a, const std::vector<mpq_class>& b);
// Before a product a * b or a power p ** n is built: Overflow when its
// coefficients would hold more than kMaxPolyBits bits together (or one of
// them more than the runtime's integer cap), else the coefficient products
// it takes charged to the thread's work counter (Unsupported "work limit"
// past it).
Status reserve_poly_product(const std::vector<mpq_class>& a, const std::vector<mpq_class>& b);
Status reserve_poly_power(const std::vector<mpq_class>& p, std::uint32_t n);
// The monic greatest common divisor (zero for two zeros).
Poly poly_gcd(const Poly& a, const Poly& b);
Poly poly_monic(const Poly& p);
Poly poly_derivative(const Poly& p);
// The antiderivative with constant term zero.
Poly poly_integrate(const Poly& p);

// ---------------------------------------------------------------------------
// 3. Square-free decomposition and evaluation

// monic(p / gcd(p, p')); monic(p) below degree 1.
Poly poly_sqf_part(const Poly& f);
// (leading coefficient, factors in increasing multiplicity) by Yun's
// algorithm; (0, none) for zero, (c, none) for a constant c.
std::pair<mpq_class, std::vector<SqfFactor>> poly_sqf_list(const Poly& f);
// The exact value at x by Horner's rule from the highest coefficient.
mpq_class poly_eval_horner(const std::vector<mpq_class>& coefficients, const mpq_class& x);

// ---------------------------------------------------------------------------
// 4. Conversions between Poly and Expr

// The sum of c_k * generator**k over the non-zero rational coefficients.
Expr poly_as_expr(const Poly& p);
// Whether a Symbol of that name occurs in expr.
bool expr_contains_symbol(const Expr& expr, const std::string& name);
// The coefficients of expr as a polynomial in the named symbol, lowest
// degree first (not normalised); nothing when expr is not one. Multiplying
// out products and powers of sums with symbolic coefficients can grow
// without end, so each product of coefficient lists settles its size first
// (reserve_expr_nodes: Overflow past the algebra's size limit, Unsupported
// "work limit" past the thread's).
Result<std::optional<std::vector<Expr>>> expr_poly_coeffs(const Expr& expr, const std::string& name);
Result<std::vector<Expr>> expr_coeffs_mul(const std::vector<Expr>& a, const std::vector<Expr>& b);

enum class PolyFailure : std::uint8_t { NotPolynomial, IrrationalCoefficient };
// expr as a Poly in the generator, or why it is not one; the errors of
// expr_poly_coeffs.
Result<std::variant<Poly, PolyFailure>> expr_to_poly(const Expr& expr, std::shared_ptr<const std::string> generator);

}  // namespace qv::sym
