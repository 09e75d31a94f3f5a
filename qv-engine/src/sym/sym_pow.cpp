// Powers and elementary functions: every Pow and Func node is made here.
// Powers of rationals are exact, with the perfect powers of a root pulled
// out; trigonometric functions of simple multiples of pi, and the inverse
// and hyperbolic functions, exp and log at their simple points, are exact;
// odd and even functions move a leading minus sign out of their argument.
//
// Sections:
//   1. Tuning constants
//   2. Exact powers of rationals
//   3. expr_pow
//   4. Signs and exact sines
//   5. expr_apply_func
#include <climits>
#include <cstdint>
#include <vector>

#include "runtime/py_ops.h"  // kMaxBigIntBits
#include "sym/sym.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. Tuning constants

namespace {

// Trial divisors of perfect_power_split stop below this bound; what is left
// is tested as a whole q-th power.
constexpr unsigned long kTrialDivisorLimit = 100000;
// Exponents of a rational root's denominator at or beyond this bound leave
// the power symbolic.
constexpr std::uint64_t kMaxRootIndex = std::uint64_t(1) << 32;

}  // namespace

// ---------------------------------------------------------------------------
// 2. Exact powers of rationals

namespace {

bool fits_i64(const mpz_class& n) { return mpz_fits_slong_p(n.get_mpz_t()) != 0; }

// An upper bound of the bit length of |x| ** e for a rational x and e >= 0:
// the larger of the numerator's and the denominator's bit lengths times e.
bool power_bits_exceed(const mpq_class& x, std::uint64_t e, std::uint64_t limit) {
  const std::uint64_t num_bits = mpz_sizeinbase(x.get_num_mpz_t(), 2);
  const std::uint64_t den_bits = mpz_sizeinbase(x.get_den_mpz_t(), 2);
  const std::uint64_t bits = std::max(num_bits, den_bits);
  // |num| and den of 0 or 1 stay small whatever the exponent.
  if (bits <= 1) return false;
  std::uint64_t total;
  if (__builtin_mul_overflow(bits - 1, e, &total)) return true;
  return total > limit;
}

// x ** n exactly for a 64-bit n (through 1/x for a negative n; x not 0 then).
mpq_class rational_power(const mpq_class& x, long n) {
  mpq_class base = x;
  unsigned long e = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  if (n < 0) base = 1 / base;
  mpz_class num;
  mpz_class den;
  mpz_pow_ui(num.get_mpz_t(), base.get_num_mpz_t(), e);
  mpz_pow_ui(den.get_mpz_t(), base.get_den_mpz_t(), e);
  mpq_class out(num, den);
  out.canonicalize();
  return out;
}

std::uint64_t magnitude(long n) { return n < 0 ? 0ULL - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n); }

}  // namespace

bool exact_power_too_large(const mpq_class& a, const mpq_class& b) {
  mpz_class k;
  mpz_fdiv_q(k.get_mpz_t(), b.get_num_mpz_t(), b.get_den_mpz_t());
  if (!fits_i64(k)) return true;
  return power_bits_exceed(a, magnitude(mpz_get_si(k.get_mpz_t())), kMaxBigIntBits);
}

namespace {

// The primes below kTrialDivisorLimit and their product, built once.
struct TrialPrimes {
  std::vector<unsigned long> primes;
  mpz_class product = 1;
};

const TrialPrimes& trial_primes() {
  static const TrialPrimes trial = [] {
    TrialPrimes t;
    std::vector<bool> composite(kTrialDivisorLimit, false);
    for (unsigned long i = 2; i < kTrialDivisorLimit; ++i) {
      if (composite[i]) continue;
      t.primes.push_back(i);
      t.product *= i;
      for (unsigned long m = i * i; m < kTrialDivisorLimit; m += i) composite[m] = true;
    }
    return t;
  }();
  return trial;
}

}  // namespace

// Every divisor i from 2 on is tried, as the definition says, but only the
// primes that divide n can change anything: once the primes below a
// composite i are taken out to fewer than q factors, i ** q divides no
// more. So the primes dividing n are found at once (one gcd with the
// product of all the trial primes), and each takes out all of its q-th
// powers at once: a number with a million factors 2 is no million
// divisions.
std::pair<mpz_class, mpz_class> perfect_power_split(const mpz_class& n, std::uint32_t q) {
  mpz_class outside(1);
  mpz_class rest = n;
  const std::uint64_t q64 = q;
  const TrialPrimes& trial = trial_primes();
  mpz_class dividing;
  mpz_gcd(dividing.get_mpz_t(), rest.get_mpz_t(), trial.product.get_mpz_t());
  for (unsigned long p : trial.primes) {
    if (mpz_class(p) * p > rest) break;
    // p ** q above what is left: no larger divisor's power fits either, so
    // the trial stops without computing powers of huge exponents.
    const std::uint64_t p_bits = 64 - static_cast<std::uint64_t>(__builtin_clzl(p));
    const std::uint64_t rest_bits = mpz_sizeinbase(rest.get_mpz_t(), 2);
    if ((p_bits - 1) * q64 >= rest_bits) break;
    if (!mpz_divisible_ui_p(dividing.get_mpz_t(), p)) continue;
    const mpz_class factor(p);
    const std::uint64_t count = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t());
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), p, count / q64);
    outside *= power;
    mpz_ui_pow_ui(power.get_mpz_t(), p, count % q64);
    rest *= power;
  }
  mpz_class root;
  if (mpz_root(root.get_mpz_t(), rest.get_mpz_t(), q) != 0) {
    outside *= root;
    rest = 1;
  }
  return {outside, rest};
}

std::optional<Expr> exact_number_power(const mpq_class& a, const mpq_class& b) {
  if (b.get_den() == 1) {
    const mpz_class& n = b.get_num();
    if (!fits_i64(n)) return std::nullopt;
    const long e = mpz_get_si(n.get_mpz_t());
    if (sgn(a) == 0) return e > 0 ? Expr::integer(0) : Expr::complex_infinity();
    // An exact result past the runtime's big-integer size cap stays a power.
    if (power_bits_exceed(a, magnitude(e), kMaxBigIntBits)) return std::nullopt;
    return Expr::number(rational_power(a, e));
  }
  const mpz_class& p = b.get_num();
  const mpz_class& q = b.get_den();
  if (sgn(a) == 0) return sgn(p) > 0 ? Expr::integer(0) : Expr::complex_infinity();
  if (sgn(a) < 0) return std::nullopt;
  if (!mpz_fits_ulong_p(q.get_mpz_t()) || mpz_get_ui(q.get_mpz_t()) >= kMaxRootIndex) return std::nullopt;
  const auto q32 = static_cast<std::uint32_t>(mpz_get_ui(q.get_mpz_t()));
  mpz_class k;
  mpz_fdiv_q(k.get_mpz_t(), p.get_mpz_t(), q.get_mpz_t());
  if (!fits_i64(k)) return std::nullopt;
  const long k64 = mpz_get_si(k.get_mpz_t());
  if (power_bits_exceed(a, magnitude(k64), kMaxBigIntBits)) return std::nullopt;
  const mpz_class r = p - k * q;  // 1 <= r <= q - 1
  const unsigned long r64 = mpz_get_ui(r.get_mpz_t());
  mpq_class coefficient = rational_power(a, k64);

  auto [on, in] = perfect_power_split(a.get_num(), q32);
  auto [od, id] = perfect_power_split(a.get_den(), q32);
  // on ** r and od ** r are below a's own size (on ** q divides the numerator).
  mpz_class on_r;
  mpz_class od_r;
  mpz_pow_ui(on_r.get_mpz_t(), on.get_mpz_t(), r64);
  mpz_pow_ui(od_r.get_mpz_t(), od.get_mpz_t(), r64);
  mpq_class pulled(on_r, od_r);
  pulled.canonicalize();
  coefficient *= pulled;

  std::vector<Expr> factors;
  if (in != 1) factors.push_back(Expr::raw_pow(Expr::number(mpq_class(in)), Expr::number(mpq_class(r, q))));
  if (id != 1) factors.push_back(Expr::raw_pow(Expr::number(mpq_class(id)), Expr::number(mpq_class(-r, q))));
  if (factors.empty()) return Expr::number(coefficient);
  Expr rest = factors.size() == 1 ? std::move(factors.front()) : Expr::raw_mul(std::move(factors));
  return scale_term(coefficient, std::move(rest));
}

// ---------------------------------------------------------------------------
// 3. expr_pow

namespace {

bool is_even_integer(const mpq_class& x) { return x.get_den() == 1 && mpz_even_p(x.get_num_mpz_t()); }

}  // namespace

Expr expr_pow(Expr base, Expr exponent) {
  if (base.is(ExprKind::NaN) || exponent.is(ExprKind::NaN)) return Expr::nan();
  if (exponent.is_integer(0)) return Expr::integer(1);
  if (exponent.is_integer(1)) return base;
  if (base.is_integer(1)) return Expr::integer(1);
  if (base.is(ExprKind::E)) return expr_apply_func(FuncCode::Exp, std::move(exponent));
  if (base.is(ExprKind::ComplexInfinity)) {
    if (!exponent.is(ExprKind::Number)) return Expr::nan();
    return sgn(exponent.rational()) > 0 ? Expr::complex_infinity() : Expr::integer(0);
  }
  if (exponent.is(ExprKind::Number)) {
    const mpq_class& e = exponent.rational();
    if (base.is(ExprKind::Func) && base.code() == FuncCode::Abs && is_even_integer(e)) {
      return expr_pow(base.argument(), std::move(exponent));
    }
    if (base.is(ExprKind::Pow) && e == mpq_class(1, 2)) {
      // sqrt(b0 ** k) for an even k > 0 and a b0 with free symbols is
      // Abs(b0) ** (k/2); any other root of a power stays a node.
      const Expr& k = base.exponent();
      if (k.is(ExprKind::Number) && sgn(k.rational()) > 0 && is_even_integer(k.rational()) && has_free_symbols(base.base())) {
        return expr_pow(expr_apply_func(FuncCode::Abs, base.base()), Expr::number(k.rational() / 2));
      }
    }
    if (base.is(ExprKind::Number)) {
      if (auto exact = exact_number_power(base.rational(), e)) return std::move(*exact);
      if (sgn(base.rational()) == 0) return sgn(e) > 0 ? Expr::integer(0) : Expr::complex_infinity();
    }
    if (e.get_den() == 1) {
      if (base.is(ExprKind::Func) && base.code() == FuncCode::Exp) {
        return expr_apply_func(FuncCode::Exp, expr_mul(base.argument(), exponent));
      }
      if (base.is(ExprKind::Pow)) return expr_pow(base.base(), expr_mul(base.exponent(), exponent));
      if (base.is(ExprKind::Mul)) {
        std::vector<Expr> factors;
        factors.reserve(base.args().size());
        for (const Expr& f : base.args()) factors.push_back(expr_pow(f, exponent));
        return expr_mul_all(std::move(factors));
      }
    }
  }
  return Expr::raw_pow(std::move(base), std::move(exponent));
}

// ---------------------------------------------------------------------------
// 4. Signs and exact sines

bool looks_negative(const Expr& x) {
  auto [c, rest] = split_coefficient(x);
  if (sgn(c) < 0) return true;
  if (x.is(ExprKind::Add)) {
    for (const Expr& t : x.args()) {
      if (t.is(ExprKind::Number)) continue;
      return sgn(split_coefficient(t).first) < 0;
    }
  }
  return false;
}

std::optional<Expr> negate_if_negative(const Expr& x) {
  if (!looks_negative(x)) return std::nullopt;
  Expr m = expr_mul_all({Expr::integer(-1), x});
  if (looks_negative(m) && expr_cmp(m, x) > 0) return std::nullopt;
  return m;
}

std::optional<Expr> sin_pi_multiple(const mpq_class& k) {
  // r = k mod 2 in [0, 2).
  mpq_class two(2);
  mpz_class whole;
  mpq_class quotient = k / two;
  mpz_fdiv_q(whole.get_mpz_t(), quotient.get_num_mpz_t(), quotient.get_den_mpz_t());
  mpq_class r = k - two * mpq_class(whole);
  long sign = 1;
  if (r >= 1) {
    sign = -1;
    r -= 1;
  }
  if (r > mpq_class(1, 2)) r = 1 - r;
  Expr value;
  if (sgn(r) == 0) {
    value = Expr::integer(0);
  } else if (r == mpq_class(1, 6)) {
    value = Expr::ratio(1, 2);
  } else if (r == mpq_class(1, 4)) {
    value = expr_mul_all({expr_pow(Expr::integer(2), Expr::ratio(1, 2)), expr_pow(Expr::integer(2), Expr::integer(-1))});
  } else if (r == mpq_class(1, 3)) {
    value = expr_mul_all({expr_pow(Expr::integer(3), Expr::ratio(1, 2)), expr_pow(Expr::integer(2), Expr::integer(-1))});
  } else if (r == mpq_class(1, 2)) {
    value = Expr::integer(1);
  } else {
    return std::nullopt;
  }
  return expr_mul_all({Expr::integer(sign), std::move(value)});
}

// ---------------------------------------------------------------------------
// 5. expr_apply_func

namespace {

// The pi multiple k of x: pi is 1, c*pi is c, 0 is 0.
std::optional<mpq_class> pi_multiple(const Expr& x) {
  if (x.is(ExprKind::Pi)) return mpq_class(1);
  if (x.is(ExprKind::Number) && sgn(x.rational()) == 0) return mpq_class(0);
  if (x.is(ExprKind::Mul) && x.args().size() == 2 && x.args()[0].is(ExprKind::Number) && x.args()[1].is(ExprKind::Pi)) {
    return x.args()[0].rational();
  }
  return std::nullopt;
}

bool is_trig(FuncCode code) { return code <= FuncCode::Cot; }

// f(-x) = -f(x) for the odd functions; f(-x) = f(x) for the even ones.
std::optional<Expr> odd_rule(FuncCode code, const Expr& x) {
  if (auto n = negate_if_negative(x)) return expr_neg(expr_apply_func(code, std::move(*n)));
  return std::nullopt;
}

std::optional<Expr> even_rule(FuncCode code, const Expr& x) {
  if (auto n = negate_if_negative(x)) return expr_apply_func(code, std::move(*n));
  return std::nullopt;
}

}  // namespace

Expr expr_apply_func(FuncCode code, Expr x) {
  if (x.is(ExprKind::ComplexInfinity)) {
    return code == FuncCode::Log || code == FuncCode::Abs ? Expr::complex_infinity() : Expr::nan();
  }
  if (x.is(ExprKind::NaN)) return Expr::nan();

  if (is_trig(code)) {
    if (auto k = pi_multiple(x)) {
      auto s = sin_pi_multiple(*k);
      auto c = sin_pi_multiple(*k + mpq_class(1, 2));
      if (s && c) {
        const bool s_zero = s->is_integer(0);
        const bool c_zero = c->is_integer(0);
        switch (code) {
          case FuncCode::Sin: return std::move(*s);
          case FuncCode::Cos: return std::move(*c);
          case FuncCode::Tan: return c_zero ? Expr::complex_infinity() : expr_div(std::move(*s), std::move(*c));
          case FuncCode::Sec: return c_zero ? Expr::complex_infinity() : expr_div(Expr::integer(1), std::move(*c));
          case FuncCode::Csc: return s_zero ? Expr::complex_infinity() : expr_div(Expr::integer(1), std::move(*s));
          default: return s_zero ? Expr::complex_infinity() : expr_div(std::move(*c), std::move(*s));  // cot
        }
      }
    }
    const bool even = code == FuncCode::Cos || code == FuncCode::Sec;
    if (auto y = even ? even_rule(code, x) : odd_rule(code, x)) return std::move(*y);
    return Expr::raw_func(code, std::move(x));
  }

  switch (code) {
    case FuncCode::Asin:
    case FuncCode::Atan:
    case FuncCode::Sinh:
    case FuncCode::Tanh: {
      if (x.is_integer(0)) return Expr::integer(0);
      if (code == FuncCode::Asin || code == FuncCode::Atan) {
        const long d = code == FuncCode::Asin ? 2 : 4;
        if (x.is_integer(1)) return expr_div(Expr::pi(), Expr::integer(d));
        if (x.is_integer(-1)) return expr_neg(expr_div(Expr::pi(), Expr::integer(d)));
      }
      if (auto y = odd_rule(code, x)) return std::move(*y);
      return Expr::raw_func(code, std::move(x));
    }
    case FuncCode::Acos:
      if (x.is_integer(0)) return expr_div(Expr::pi(), Expr::integer(2));
      if (x.is_integer(1)) return Expr::integer(0);
      if (x.is_integer(-1)) return Expr::pi();
      return Expr::raw_func(code, std::move(x));
    case FuncCode::Cosh:
      if (x.is_integer(0)) return Expr::integer(1);
      if (auto y = even_rule(code, x)) return std::move(*y);
      return Expr::raw_func(code, std::move(x));
    case FuncCode::Exp:
      if (x.is_integer(0)) return Expr::integer(1);
      if (x.is_integer(1)) return Expr::e();
      if (x.is(ExprKind::Func) && x.code() == FuncCode::Log) return x.argument();
      return Expr::raw_func(code, std::move(x));
    case FuncCode::Log:
      if (x.is_integer(1)) return Expr::integer(0);
      if (x.is_integer(0)) return Expr::complex_infinity();
      if (x.is(ExprKind::E)) return Expr::integer(1);
      if (x.is(ExprKind::Func) && x.code() == FuncCode::Exp) return x.argument();
      return Expr::raw_func(code, std::move(x));
    case FuncCode::Abs: {
      if (x.is(ExprKind::Number)) return Expr::number(abs(x.rational()));
      if (auto n = negate_if_negative(x)) return expr_apply_func(FuncCode::Abs, std::move(*n));
      if (x.is(ExprKind::Func) && x.code() == FuncCode::Abs) return x;
      if (x.is(ExprKind::Pow) && x.exponent().is(ExprKind::Number) && is_even_integer(x.exponent().rational())) return x;
      return Expr::raw_func(code, std::move(x));
    }
    default: return Expr::raw_func(code, std::move(x));
  }
}

}  // namespace qv::sym
