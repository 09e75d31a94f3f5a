// The ** operator and its routines: integer, big-integer, exact fraction,
// float and complex powers.
//
// ** counts no work step. Exact powers are bounded so that no power can ask
// for an absurd amount of memory: an integer power is refused past
// kMaxBigIntBits bits (see py_ops.h), an exact power of a Fraction past an
// exponent of kMaxFractionExponent.
#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/py_ops.h"
#include "numeric/pymath.h"

namespace qv {

namespace {

// |exponent| of an exact power of a Fraction beyond which it is refused: the
// numerator and denominator grow linearly with it.
constexpr std::int64_t kMaxFractionExponent = 100'000;
// Whole complex exponents up to this magnitude use repeated squaring, exact
// where the operands allow ((1+1j)**2 is exactly 2j).
constexpr double kMaxSquaringExponent = 100.0;
// An integer exponent this large is refused for any base of magnitude >= 2.
constexpr std::int64_t kMaxSmallExponent = std::int64_t(1) << 32;

bool is_small(const PyValue& v) { return v.is(Tag::Int) || v.is(Tag::Bool); }
std::int64_t small_value(const PyValue& v) { return v.is(Tag::Bool) ? (v.bool_value() ? 1 : 0) : v.int_value(); }
bool is_numeric(const PyValue& v) {
  return is_small(v) || v.is(Tag::BigInt) || v.is(Tag::Float) || v.is(Tag::Mpf);
}

mpz_class mpz_of_i64(std::int64_t i) {
  mpz_class z;
  mpz_set_si(z.get_mpz_t(), i);
  return z;
}

PyError unsupported_pow() { return PyError::type("unsupported operand for **"); }
PyError integer_too_large() { return PyError::unsupported("an integer beyond 64 bits"); }

ComplexParts complex_product(ComplexParts x, ComplexParts y) {
  return {x.first * y.first - x.second * y.second, x.first * y.second + x.second * y.first};
}

// base ** n for n >= 0 by squaring, from the lowest bit of n.
ComplexParts complex_power_by_squaring(ComplexParts base, std::uint64_t n) {
  ComplexParts result{1.0, 0.0};
  ComplexParts p = base;
  for (std::uint64_t mask = 1; mask != 0 && n >= mask; mask <<= 1) {
    if (n & mask) result = complex_product(result, p);
    p = complex_product(p, p);
  }
  return result;
}

// The float case: both operands as doubles (left first), then float_power.
PyResult float_case(const PyValue& a, const PyValue& b) {
  QV_TRY(double x, to_float(a));
  QV_TRY(double y, to_float(b));
  return float_power(x, y);
}

// f ** e for 64-bit f and 0 <= e < 2^32, in 64 bits until a product
// overflows, then exactly.
PyResult small_int_power(std::int64_t f, std::int64_t e) {
  if (e == 0) return PyValue::from_int(1);
  std::int64_t acc = 1;
  std::int64_t p = f;
  for (std::int64_t k = e;;) {
    if (k & 1) {
      if (__builtin_mul_overflow(acc, p, &acc)) return bigint_pow_bounded(mpz_of_i64(f), static_cast<std::uint64_t>(e));
      if (k == 1) break;
    }
    k >>= 1;
    if (__builtin_mul_overflow(p, p, &p)) return bigint_pow_bounded(mpz_of_i64(f), static_cast<std::uint64_t>(e));
  }
  return PyValue::from_int(acc);
}

// A Fraction takes part (step 3 of **).
PyResult fraction_power(const PyValue& a, const PyValue& b) {
  std::optional<std::int64_t> e;
  if (is_small(b)) {
    e = small_value(b);
  } else if (b.is(Tag::Fraction) && b.fraction().get_den() == 1) {
    QV_TRY(std::int64_t whole, fraction_exponent_to_i64(b.fraction().get_num()));
    e = whole;
  }
  bool base_is_number = is_numeric(a) || a.is(Tag::Fraction);
  if (!e) {
    if (base_is_number) return float_case(a, b);
    return unsupported_pow();
  }
  if (a.is(Tag::Bool) || a.is(Tag::Int) || a.is(Tag::BigInt)) {
    if (*e >= 0) return py_pow(a, PyValue::from_int(*e));
    QV_TRY(mpq_class r, fraction_int_power(*to_ratio(a), *e));
    return new_fraction(std::move(r));
  }
  if (a.is(Tag::Float) || a.is(Tag::Mpf)) return float_case(a, b);
  if (a.is(Tag::Fraction)) {
    QV_TRY(mpq_class r, fraction_int_power(a.fraction(), *e));
    return new_fraction(std::move(r));
  }
  return unsupported_pow();
}

// Either operand a big int, both integers (step 5 of **).
PyResult bigint_power(const mpz_class& base, const mpz_class& exponent) {
  if (sgn(exponent) < 0) {
    QV_TRY(double x, to_float(value_from_bigint(base)));
    QV_TRY(double y, to_float(value_from_bigint(exponent)));
    return float_power(x, y);
  }
  if (sgn(base) == 0) return PyValue::from_int(0);
  if (base == 1) return PyValue::from_int(1);
  if (base == -1) return PyValue::from_int(mpz_odd_p(exponent.get_mpz_t()) ? -1 : 1);
  if (!mpz_fits_slong_p(exponent.get_mpz_t())) return integer_too_large();
  return bigint_pow_bounded(base, static_cast<std::uint64_t>(mpz_get_si(exponent.get_mpz_t())));
}

}  // namespace

Result<std::int64_t> fraction_exponent_to_i64(const mpz_class& n) {
  if (!mpz_fits_slong_p(n.get_mpz_t())) return integer_too_large();
  return std::int64_t(mpz_get_si(n.get_mpz_t()));
}

PyResult bigint_pow_bounded(const mpz_class& base, std::uint64_t e) {
  std::uint64_t k = mpz_sizeinbase(base.get_mpz_t(), 2);
  std::uint64_t bits;
  if (__builtin_mul_overflow(k - 1, e, &bits) || bits > kMaxBigIntBits) return integer_too_large();
  if (e == 0) return PyValue::from_int(1);
  if (k == 1) {
    // |base| is 0 or 1: e may be huge, the answer is not.
    if (sgn(base) >= 0) return PyValue::from_int(mpz_get_si(base.get_mpz_t()));
    return PyValue::from_int(e % 2 == 1 ? -1 : 1);
  }
  mpz_class result;
  mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(e));
  return value_from_bigint(std::move(result));
}

Result<mpq_class> fraction_int_power(const mpq_class& r, std::int64_t e) {
  if (e > kMaxFractionExponent || e < -kMaxFractionExponent) {
    return PyError::unsupported("an exact power beyond 100000");
  }
  // The result has about |e| times the bits of the larger of numerator and
  // denominator: refuse it before GMP is asked for it.
  std::uint64_t k = std::max(mpz_sizeinbase(r.get_num_mpz_t(), 2), mpz_sizeinbase(r.get_den_mpz_t(), 2));
  std::uint64_t magnitude = e < 0 ? static_cast<std::uint64_t>(-e) : static_cast<std::uint64_t>(e);
  std::uint64_t bits;
  if (__builtin_mul_overflow(k - 1, magnitude, &bits) || bits > kMaxBigIntBits) return integer_too_large();
  mpq_class base = r;
  if (e < 0) {
    if (sgn(base) == 0) return PyError::zero_division();
    mpq_inv(base.get_mpq_t(), base.get_mpq_t());
    e = -e;
  }
  // Numerator and denominator are coprime, so are their powers: the result
  // is already in lowest terms.
  mpq_class result;
  mpz_pow_ui(result.get_num_mpz_t(), base.get_num_mpz_t(), static_cast<unsigned long>(e));
  mpz_pow_ui(result.get_den_mpz_t(), base.get_den_mpz_t(), static_cast<unsigned long>(e));
  return result;
}

Result<ComplexParts> complex_pow(ComplexParts base, ComplexParts exponent) {
  auto [a, b] = base;
  auto [c, d] = exponent;
  ComplexParts result;
  if (d == 0.0 && c == std::floor(c) && std::fabs(c) <= kMaxSquaringExponent) {
    auto n = static_cast<std::int64_t>(c);
    if (n >= 1) {
      result = complex_power_by_squaring(base, static_cast<std::uint64_t>(n));
    } else {
      ComplexParts w = complex_power_by_squaring(base, static_cast<std::uint64_t>(-n));
      QV_TRY(result, complex_quotient({1.0, 0.0}, w));
    }
  } else {
    if (a == 0.0 && b == 0.0) {
      // A NaN d counts as not zero.
      if (c < 0.0 || !(d == 0.0)) return PyError::zero_division();
      return ComplexParts{0.0, 0.0};
    }
    double vabs = std::hypot(a, b);
    double len = float_pow(vabs, c);
    double at = std::atan2(b, a);
    double phase = at * c;
    if (!(d == 0.0)) {
      len = len / float_exp(at * d);
      phase = phase + d * float_log(vabs);
    }
    result = {len * std::cos(phase), len * std::sin(phase)};
  }
  bool finite_operands = std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
  if (finite_operands && !(std::isfinite(result.first) && std::isfinite(result.second))) return PyError::overflow();
  return result;
}

PyResult float_power(double x, double y) {
  if (y == 0.0) return PyValue::from_float(1.0);
  if (std::isnan(x)) return PyValue::from_float(x);
  if (std::isnan(y)) return PyValue::from_float(x == 1.0 ? 1.0 : y);
  if (y < 0.0 && std::isfinite(y) && x == 0.0) return PyError::zero_division();
  if (x < 0.0 && std::isfinite(y) && y != std::trunc(y)) {
    // A negative base to a fractional power is complex.
    QV_TRY(ComplexParts z, complex_pow({x, 0.0}, {y, 0.0}));
    return PyValue::from_complex(z.first, z.second);
  }
  double r = float_pow(x, y);
  if (std::isfinite(x) && std::isfinite(y) && std::isinf(r)) return PyError::overflow();
  return PyValue::from_float(r);
}

PyResult py_pow(const PyValue& a, const PyValue& b) {
  // 1. The hooks (only an mpf, Expr or Poly operand can interest them).
  if (a.tag() >= Tag::Expr || b.tag() >= Tag::Expr) {
    if (a.is(Tag::Mpf) || b.is(Tag::Mpf)) {
      if (auto* hook = mpf_hooks().binary_op) {
        HookResult r = hook(a, b, "**");
        if (r.handled()) return std::move(r).take();
      }
    }
    if (a.is(Tag::Expr) || a.is(Tag::Poly) || b.is(Tag::Expr) || b.is(Tag::Poly)) {
      if (auto* hook = sym_hooks().binary_op) {
        HookResult r = hook(a, b, "**");
        if (r.handled()) return std::move(r).take();
      }
    }
  }
  // 2. Complex.
  if (a.is(Tag::Complex) || b.is(Tag::Complex)) {
    auto x = as_complex(a);
    auto y = as_complex(b);
    if (x && y) {
      QV_TRY(ComplexParts z, complex_pow(*x, *y));
      return PyValue::from_complex(z.first, z.second);
    }
  }
  // 3. Fractions.
  if (a.is(Tag::Fraction) || b.is(Tag::Fraction)) return fraction_power(a, b);
  // 4. Two small ints.
  if (is_small(a) && is_small(b)) {
    std::int64_t f = small_value(a);
    std::int64_t e = small_value(b);
    if (e < 0) {
      if (f == 0) return PyError::zero_division();
      return float_power(static_cast<double>(f), static_cast<double>(e));
    }
    if (f == -1) return PyValue::from_int(e % 2 == 0 ? 1 : -1);
    if (f == 0) return PyValue::from_int(e == 0 ? 1 : 0);
    if (f == 1) return PyValue::from_int(1);
    if (e >= kMaxSmallExponent) return integer_too_large();
    return small_int_power(f, e);
  }
  // 5. Big integers.
  if ((a.is(Tag::BigInt) || b.is(Tag::BigInt)) && (is_small(a) || a.is(Tag::BigInt)) &&
      (is_small(b) || b.is(Tag::BigInt))) {
    auto [base, exponent] = *bigint_pair(a, b);
    return bigint_power(base, exponent);
  }
  // 6. Non-numbers.
  if (!is_numeric(a) || !is_numeric(b)) return unsupported_pow();
  // 7. Floats.
  return float_case(a, b);
}

}  // namespace qv
