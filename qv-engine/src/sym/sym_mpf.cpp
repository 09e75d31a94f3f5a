// Evaluation of an expression in big floats at the working precision: what a
// function made from an expression computes when the working precision is
// above 53 bits.
#include <cmath>

#include "modules/mpmath/pympf.h"
#include "sym/sym_mpf.h"

namespace qv::sym {

namespace {

using Outcome = std::variant<BigFloat, SymEvalError>;

// Integers that fit 64 bits are made exactly at no fewer than 64 bits.
constexpr std::uint64_t kExactIntegerBits = 64;

std::uint64_t at_least(std::uint64_t p) { return std::max(p, kExactIntegerBits); }

BigFloat rounded(BigFloat x, std::uint64_t p) { return round_to_bits(std::move(x), p); }

bool is_error(const Outcome& o) { return std::holds_alternative<SymEvalError>(o); }

// x ** n for a 64-bit n by the arithmetic's integer power, rounded; 1 / w
// for n < 0.
BigFloat integer_power(const BigFloat& v, std::int64_t n, std::uint64_t P) {
  const unsigned long m = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  BigFloat w(P);
  mpfr_pow_ui(w.get(), v.get(), m, MPFR_RNDN);
  w = rounded(std::move(w), P);
  if (n >= 0) return w;
  BigFloat r(P);
  mpfr_ui_div(r.get(), 1, w.get(), MPFR_RNDN);
  return rounded(std::move(r), P);
}

Outcome eval(const Expr& e, const std::vector<std::string>& names, const std::vector<BigFloat>& values,
             std::uint64_t b, std::uint64_t P);

Outcome eval_pow(const Expr& e, const std::vector<std::string>& names, const std::vector<BigFloat>& values,
                 std::uint64_t b, std::uint64_t P) {
  Outcome base = eval(e.base(), names, values, b, P);
  if (is_error(base)) return base;
  const BigFloat& v = std::get<BigFloat>(base);
  const Expr& x = e.exponent();
  if (x.is(ExprKind::Number) && x.rational().get_den() == 1) {
    const mpz_class& num = x.rational().get_num();
    if (!mpz_fits_slong_p(num.get_mpz_t())) return SymEvalError::Overflow;
    const std::int64_t n = mpz_get_si(num.get_mpz_t());
    if (v.is_zero() && n < 0) return SymEvalError::DivideByZero;
    return integer_power(v, n, P);
  }
  if (x.is(ExprKind::Number) && x.rational() == mpq_class(1, 2)) {
    if (v.sign_negative() && !v.is_nan() && !v.is_zero()) return SymEvalError::NotReal;
    BigFloat r(P);
    mpfr_sqrt(r.get(), v.get(), MPFR_RNDN);
    return rounded(std::move(r), P);
  }
  Outcome exponent = eval(x, names, values, b, P);
  if (is_error(exponent)) return exponent;
  const BigFloat& ex = std::get<BigFloat>(exponent);
  if (!v.is_zero() || v.is_nan() || v.is_inf()) {
    if (!v.sign_negative() || v.is_nan()) return rounded(mp_pow(v, ex, P), P);
    if (!mpfr_integer_p(ex.get())) return SymEvalError::NotReal;
    const double d = mpfr_get_d(ex.get(), MPFR_RNDN);
    const std::int64_t n = d >= 9.2233720368547758e18 ? INT64_MAX : d <= -9.2233720368547758e18 ? INT64_MIN : static_cast<std::int64_t>(d);
    return integer_power(v, n, P);
  }
  // A finite zero base.
  if (ex.is_nan()) return BigFloat::from_i64(0, at_least(P));
  if (ex.sign_negative() && !ex.is_zero()) return SymEvalError::DivideByZero;
  if (ex.is_zero()) return BigFloat::from_i64(1, at_least(P));
  return BigFloat::from_i64(0, at_least(P));
}

Outcome eval(const Expr& e, const std::vector<std::string>& names, const std::vector<BigFloat>& values,
             std::uint64_t b, std::uint64_t P) {
  switch (e.kind()) {
    case ExprKind::Number: {
      const std::uint64_t b1 = std::max<std::uint64_t>(b, 1);
      BigFloat n = rounded(bigint_to_bigfloat(e.rational().get_num(), P), b1);
      if (e.rational().get_den() == 1) return n;
      BigFloat d = bigint_to_bigfloat(e.rational().get_den(), P);
      BigFloat q(b1 + 64);
      mpfr_div(q.get(), n.get(), d.get(), MPFR_RNDN);
      return rounded(std::move(q), b1);
    }
    case ExprKind::Pi: return rounded(mp_pi(P), P);
    case ExprKind::E: return rounded(mp_e(P), P);
    case ExprKind::Symbol:
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == e.name()) {
          if (i < values.size()) return values[i];
          return SymEvalError::Undefined;
        }
      }
      return SymEvalError::Undefined;
    case ExprKind::Add:
    case ExprKind::Mul: {
      const bool sum = e.is(ExprKind::Add);
      std::optional<BigFloat> acc;
      for (const Expr& t : e.args()) {
        Outcome v = eval(t, names, values, b, P);
        if (is_error(v)) return v;
        if (!acc) {
          acc = std::move(std::get<BigFloat>(v));
          continue;
        }
        BigFloat r(P);
        if (sum) {
          mpfr_add(r.get(), acc->get(), std::get<BigFloat>(v).get(), MPFR_RNDN);
        } else {
          mpfr_mul(r.get(), acc->get(), std::get<BigFloat>(v).get(), MPFR_RNDN);
        }
        acc = rounded(std::move(r), P);
      }
      return std::move(*acc);
    }
    case ExprKind::Pow: return eval_pow(e, names, values, b, P);
    case ExprKind::Func: {
      Outcome v = eval(e.argument(), names, values, b, P);
      if (is_error(v)) return v;
      Outcome r = mp_unary(e.code(), std::get<BigFloat>(v), P);
      if (is_error(r)) return r;
      return rounded(std::move(std::get<BigFloat>(r)), P);
    }
    default: return SymEvalError::Undefined;  // zoo, nan
  }
}

}  // namespace

BigFloat mp_pi(std::uint64_t p) {
  return with_constants([p](Constants& c) {
    BigFloat x(p);
    c.pi(x.get());
    return x;
  });
}

BigFloat mp_e(std::uint64_t p) {
  return with_constants([p](Constants& c) {
    BigFloat x(p);
    c.e(x.get());
    return x;
  });
}

BigFloat bigint_to_bigfloat(const mpz_class& n, std::uint64_t p) {
  if (mpz_fits_slong_p(n.get_mpz_t())) return BigFloat::from_i64(mpz_get_si(n.get_mpz_t()), at_least(p));
  return parse_bigfloat(n.get_str(10), p);
}

BigFloat mp_pow(const BigFloat& base, const BigFloat& exponent, std::uint64_t p) {
  return with_constants([&](Constants&) {
    BigFloat r(p);
    mpfr_pow(r.get(), base.get(), exponent.get(), MPFR_RNDN);
    return r;
  });
}

std::variant<BigFloat, SymEvalError> mp_unary(FuncCode code, const BigFloat& x, std::uint64_t p) {
  return with_constants([&](Constants& constants) -> std::variant<BigFloat, SymEvalError> {
    BigFloat r(p);
    auto one_over = [&](const BigFloat& d) {
      BigFloat q(p);
      mpfr_ui_div(q.get(), 1, d.get(), MPFR_RNDN);
      return q;
    };
    switch (code) {
      case FuncCode::Sin: return sin_mp(x, p, constants);
      case FuncCode::Cos: return cos_mp(x, p, constants);
      case FuncCode::Tan: mpfr_tan(r.get(), x.get(), MPFR_RNDN); return r;
      case FuncCode::Sec: return one_over(cos_mp(x, p, constants));
      case FuncCode::Csc: {
        BigFloat s = sin_mp(x, p, constants);
        if (s.is_zero()) return SymEvalError::DivideByZero;
        return one_over(s);
      }
      case FuncCode::Cot: {
        BigFloat s = sin_mp(x, p, constants);
        if (s.is_zero()) return SymEvalError::DivideByZero;
        BigFloat c = cos_mp(x, p, constants);
        mpfr_div(r.get(), c.get(), s.get(), MPFR_RNDN);
        return r;
      }
      case FuncCode::Asin:
      case FuncCode::Acos:
        if (std::fabs(bigfloat_to_f64(x)) > 1.0) return SymEvalError::NotReal;
        if (code == FuncCode::Asin) {
          mpfr_asin(r.get(), x.get(), MPFR_RNDN);
        } else {
          mpfr_acos(r.get(), x.get(), MPFR_RNDN);
        }
        return r;
      case FuncCode::Atan: mpfr_atan(r.get(), x.get(), MPFR_RNDN); return r;
      case FuncCode::Sinh: mpfr_sinh(r.get(), x.get(), MPFR_RNDN); return r;
      case FuncCode::Cosh: mpfr_cosh(r.get(), x.get(), MPFR_RNDN); return r;
      case FuncCode::Tanh: mpfr_tanh(r.get(), x.get(), MPFR_RNDN); return r;
      case FuncCode::Exp: return exp_mp(x, p, constants);
      case FuncCode::Log:
        if (x.is_nan()) return x;
        if (x.is_inf() && !x.sign_negative()) return x;
        if (x.is_zero()) {
          mpfr_set_inf(r.get(), -1);
          return r;
        }
        if (x.sign_negative()) return SymEvalError::NotReal;
        mpfr_log(r.get(), x.get(), MPFR_RNDN);
        return r;
      case FuncCode::Abs:
        if (x.is_nan()) return x;
        mpfr_abs(r.get(), x.get(), MPFR_RNDN);
        return r;
    }
    return SymEvalError::Undefined;
  });
}

std::variant<BigFloat, SymEvalError> eval_sym_mpf(const Expr& node, const std::vector<std::string>& names,
                                                   const std::vector<BigFloat>& values, std::uint64_t b) {
  return eval(node, names, values, b, working_precision());
}

}  // namespace qv::sym
