// Truncated power series of an expression at a point. Every series of one
// evaluation has order + 1 coefficients; each node makes a fresh one. The
// sums inside each operation run in increasing index, which fixes the last
// bits of the results.
//
// Sections:
//   1. Limits
//   2. Series operations
//   3. Evaluation by node
#include <cmath>
#include <limits>

#include "numeric/pymath.h"
#include "runtime/py_ops.h"
#include "sym/series.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. Limits

namespace {

// Integer exponents of this magnitude or more are an overflow fault.
constexpr std::uint64_t kMaxSeriesExponent = std::uint64_t(1) << 32;
// Integer powers up to this exponent are successive products (the rounding
// the exact definition gives); larger ones are formed by squaring, so that
// x**(2**31) does not take 2^31 products.
constexpr std::uint64_t kMaxSuccessiveProducts = 1024;
// A product of two series counts one work step per this many multiply-adds
// of doubles (and one more): about what one arithmetic step of the runtime
// costs.
constexpr std::uint64_t kProductsPerWorkStep = 16;

}  // namespace

PyError eval_fault_to_error(EvalFault fault) {
  switch (fault) {
    case EvalFault::DivideByZero: return PyError::zero_division();
    case EvalFault::Overflow: return PyError::value("the expression is not defined there (OverflowError)");
    case EvalFault::Undefined: return PyError::value("the expression is not defined there (ValueError)");
    case EvalFault::WorkLimit: return PyError::unsupported("work limit");
    case EvalFault::NotReal: break;
  }
  return PyError::value("the expression is not real there");
}

// ---------------------------------------------------------------------------
// 2. Series operations

namespace {

using Outcome = std::variant<Series, EvalFault>;

bool faulted(const Outcome& o) { return std::holds_alternative<EvalFault>(o); }

Series series_const(std::size_t n, double v) {
  Series s(n + 1, 0.0);
  s[0] = v;
  return s;
}

Series series_mul(const Series& a, const Series& b) {
  Series c(a.size(), 0.0);
  for (std::size_t k = 0; k < a.size(); ++k) {
    double sum = 0.0;
    for (std::size_t j = 0; j <= k; ++j) sum += a[j] * b[k - j];
    c[k] = sum;
  }
  return c;
}

// A zero value has no reciprocal; a NaN one passes.
Outcome series_recip(const Series& f) {
  if (f[0] == 0.0) return EvalFault::DivideByZero;
  Series b(f.size(), 0.0);
  b[0] = 1.0 / f[0];
  for (std::size_t i = 1; i < f.size(); ++i) {
    double sum = 0.0;
    for (std::size_t k = 1; k <= i; ++k) sum += f[k] * b[i - k];
    b[i] = -sum / f[0];
  }
  return b;
}

Outcome series_pow_const(const Series& f, double a) {
  if (f[0] == 0.0) return EvalFault::DivideByZero;
  Series b(f.size(), 0.0);
  b[0] = float_pow(f[0], a);
  for (std::size_t n = 1; n < f.size(); ++n) {
    double sum = 0.0;
    for (std::size_t k = 1; k <= n; ++k) {
      sum += (static_cast<double>(k) * a - static_cast<double>(n - k)) * f[k] * b[n - k];
    }
    b[n] = sum / (static_cast<double>(n) * f[0]);
  }
  return b;
}

// h with h' = g * u' and h[0] = h0.
Series series_integrate_chain(const Series& u, const Series& g, double h0) {
  Series h(u.size(), 0.0);
  h[0] = h0;
  for (std::size_t i = 1; i < u.size(); ++i) {
    double sum = 0.0;
    for (std::size_t j = 1; j <= i; ++j) sum += static_cast<double>(j) * u[j] * g[i - j];
    h[i] = sum / static_cast<double>(i);
  }
  return h;
}

std::pair<Series, Series> series_sin_cos(const Series& u, bool hyperbolic) {
  Series s(u.size(), 0.0);
  Series c(u.size(), 0.0);
  s[0] = hyperbolic ? float_sinh(u[0]) : std::sin(u[0]);
  c[0] = hyperbolic ? float_cosh(u[0]) : std::cos(u[0]);
  for (std::size_t i = 1; i < u.size(); ++i) {
    double ss = 0.0;
    for (std::size_t k = 1; k <= i; ++k) ss += static_cast<double>(k) * u[k] * c[i - k];
    s[i] = ss / static_cast<double>(i);
    double cs = 0.0;
    for (std::size_t k = 1; k <= i; ++k) cs += static_cast<double>(k) * u[k] * s[i - k];
    c[i] = hyperbolic ? cs / static_cast<double>(i) : -cs / static_cast<double>(i);
  }
  return {std::move(s), std::move(c)};
}

Series series_negate(Series a) {
  for (double& x : a) x = -x;
  return a;
}

Series series_scale(Series a, double s) {
  for (double& x : a) x *= s;
  return a;
}

// 1 + sign * u * u, coefficient by coefficient.
Series one_plus(const Series& u, double sign) {
  Series uu = series_mul(u, u);
  Series out = series_const(u.size() - 1, 1.0);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = sign > 0 ? out[i] + uu[i] : out[i] - uu[i];
  return out;
}

Series series_exp(const Series& u) {
  Series e(u.size(), 0.0);
  e[0] = float_exp(u[0]);
  for (std::size_t i = 1; i < u.size(); ++i) {
    double sum = 0.0;
    for (std::size_t k = 1; k + 1 <= i; ++k) sum += static_cast<double>(k) * u[k] * e[i - k];
    sum += static_cast<double>(i) * u[i] * e[0];
    e[i] = sum / static_cast<double>(i);
  }
  return e;
}

// B ** m for 0 <= m < 2^32.
Series series_integer_power(const Series& B, std::uint64_t m) {
  Series r = series_const(B.size() - 1, 1.0);
  if (m <= kMaxSuccessiveProducts) {
    for (std::uint64_t i = 0; i < m; ++i) r = series_mul(r, B);
    return r;
  }
  Series square = B;
  while (m > 0) {
    if (m & 1) r = series_mul(r, square);
    m >>= 1;
    if (m > 0) square = series_mul(square, square);
  }
  return r;
}

// ---------------------------------------------------------------------------
// 3. Evaluation by node

class Evaluator {
 public:
  Evaluator(const SeedLookup& lookup, std::uint64_t order)
      : lookup_(lookup), n_(order), steps_per_product_(1 + (order + 1) * (order + 2) / 2 / kProductsPerWorkStep) {}

  Outcome eval(const Expr& e) {
    // Each node makes at most a few series products; integer powers charge
    // their own.
    if (!charge(1)) return EvalFault::WorkLimit;
    switch (e.kind()) {
      case ExprKind::Number: {
        const double d = ratio_nearest_double(e.rational());
        return series_const(n_, std::isfinite(d) ? d : std::numeric_limits<double>::quiet_NaN());
      }
      case ExprKind::Pi: return series_const(n_, 3.141592653589793);
      case ExprKind::E: return series_const(n_, 2.718281828459045);
      case ExprKind::Symbol: {
        auto seed = lookup_ ? lookup_(e.name()) : std::nullopt;
        if (!seed) return EvalFault::Undefined;
        Series s = series_const(n_, seed->first);
        if (n_ >= 1) s[1] = seed->second;
        return s;
      }
      case ExprKind::Add: {
        Series acc(n_ + 1, 0.0);
        for (const Expr& t : e.args()) {
          Outcome term = eval(t);
          if (faulted(term)) return term;
          const Series& s = std::get<Series>(term);
          for (std::size_t i = 0; i < acc.size(); ++i) acc[i] += s[i];
        }
        return acc;
      }
      case ExprKind::Mul: {
        Series acc = series_const(n_, 1.0);
        for (const Expr& f : e.args()) {
          Outcome factor = eval(f);
          if (faulted(factor)) return factor;
          acc = series_mul(acc, std::get<Series>(factor));
        }
        return acc;
      }
      case ExprKind::Pow: return power(e.base(), e.exponent());
      case ExprKind::Func: return function(e.code(), e.argument());
      case ExprKind::ComplexInfinity:
      case ExprKind::NaN: break;
    }
    return EvalFault::Undefined;
  }

 private:
  Outcome power(const Expr& base, const Expr& x) {
    Outcome b = eval(base);
    if (faulted(b)) return b;
    const Series& B = std::get<Series>(b);
    if (!x.is(ExprKind::Number)) {
      // b ** x = exp(x log b). A zero base is a division by zero whether the
      // zero is a literal (whose log the constructor makes zoo) or a value.
      if (B[0] == 0.0) return EvalFault::DivideByZero;
      if (B[0] < 0.0) return EvalFault::NotReal;
      Outcome L = eval(expr_apply_func(FuncCode::Log, base));
      if (faulted(L)) return L;
      Outcome X = eval(x);
      if (faulted(X)) return X;
      return series_exp(series_mul(std::get<Series>(X), std::get<Series>(L)));
    }
    const mpq_class& q = x.rational();
    if (q.get_den() == 1) {
      const mpz_class magnitude = abs(q.get_num());
      if (!mpz_fits_ulong_p(magnitude.get_mpz_t()) || mpz_get_ui(magnitude.get_mpz_t()) >= kMaxSeriesExponent)
        return EvalFault::Overflow;
      const std::uint64_t m = mpz_get_ui(magnitude.get_mpz_t());
      if (!charge(m <= kMaxSuccessiveProducts ? m : 2 * 64)) return EvalFault::WorkLimit;
      Series p = series_integer_power(B, m);
      if (sgn(q) >= 0) return p;
      return series_recip(p);
    }
    if (B[0] < 0.0) return EvalFault::NotReal;
    const double a = ratio_nearest_double(q);
    return series_pow_const(B, std::isfinite(a) ? a : std::numeric_limits<double>::quiet_NaN());
  }

  Outcome function(FuncCode code, const Expr& argument) {
    Outcome arg = eval(argument);
    if (faulted(arg)) return arg;
    const Series& u = std::get<Series>(arg);
    const double u0 = u[0];
    switch (code) {
      case FuncCode::Sin:
      case FuncCode::Sinh: return series_sin_cos(u, code == FuncCode::Sinh).first;
      case FuncCode::Cos:
      case FuncCode::Cosh: return series_sin_cos(u, code == FuncCode::Cosh).second;
      case FuncCode::Tan:
      case FuncCode::Tanh:
      case FuncCode::Cot: {
        auto [s, c] = series_sin_cos(u, code == FuncCode::Tanh);
        Outcome r = series_recip(code == FuncCode::Cot ? s : c);
        if (faulted(r)) return r;
        return series_mul(code == FuncCode::Cot ? c : s, std::get<Series>(r));
      }
      case FuncCode::Sec: return series_recip(series_sin_cos(u, false).second);
      case FuncCode::Csc: return series_recip(series_sin_cos(u, false).first);
      case FuncCode::Asin:
      case FuncCode::Acos: {
        // At +-1 the value exists (as the plain evaluator gives it) but no
        // derivative does.
        if (std::fabs(u0) > 1.0 || (std::fabs(u0) == 1.0 && n_ > 0)) return EvalFault::NotReal;
        if (n_ == 0) return series_const(0, code == FuncCode::Asin ? std::asin(u0) : std::acos(u0));
        Outcome g = series_pow_const(one_plus(u, -1.0), -0.5);
        if (faulted(g)) return g;
        Series h = series_integrate_chain(u, std::get<Series>(g), std::asin(u0));
        if (code == FuncCode::Asin) return h;
        h = series_negate(std::move(h));
        h[0] = std::acos(u0);
        return h;
      }
      case FuncCode::Atan: {
        Outcome g = series_recip(one_plus(u, 1.0));
        if (faulted(g)) return g;
        return series_integrate_chain(u, std::get<Series>(g), std::atan(u0));
      }
      case FuncCode::Exp: return series_exp(u);
      case FuncCode::Log: {
        if (u0 == 0.0) return EvalFault::DivideByZero;
        if (u0 < 0.0) return EvalFault::NotReal;
        Outcome r = series_recip(u);
        if (faulted(r)) return r;
        return series_integrate_chain(u, std::get<Series>(r), float_log(u0));
      }
      case FuncCode::Abs: {
        if (u0 == 0.0) return EvalFault::Undefined;
        const double s = std::isnan(u0) ? std::numeric_limits<double>::quiet_NaN() : std::copysign(1.0, u0);
        return series_scale(u, s);
      }
    }
    return EvalFault::Undefined;
  }

  // The work of `products` series products, charged to the thread's work
  // counter; false past its limit.
  bool charge(std::uint64_t products) { return work_charge(products * steps_per_product_).ok(); }

  const SeedLookup& lookup_;
  std::uint64_t n_;
  std::uint64_t steps_per_product_;
};

}  // namespace

std::variant<Series, EvalFault> expr_eval_point(const Expr& expr, const SeedLookup& lookup, std::uint64_t order) {
  return Evaluator(lookup, order).eval(expr);
}

}  // namespace qv::sym
