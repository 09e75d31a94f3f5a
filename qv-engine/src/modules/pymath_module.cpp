// The math and cmath modules (declared in pymath.h): one dispatch function
// each, by function name, with Python's results, error kinds and messages.
//
// Sections:
//   1. Shared helpers (errors, exact integers, the C library's hypot form)
//   2. math_call, hypot_values
//   3. Complex kernels
//   4. cmath_call
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "modules/py_builtins.h"
#include "runtime/py_text.h"
#include "modules/math_module.h"
#include "numeric/pymath.h"

namespace qv {
namespace {

// ---------------------------------------------------------------------------
// 1. Shared helpers

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLn2 = 0.6931471805599453;
constexpr double kLog10Of2 = 0.3010299956639812;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;

PyError math_domain_error() { return PyError::value("math domain error"); }

// A checked float result: NaN or an infinity from a finite argument is an
// error; anything from a NaN or infinite argument passes.
PyResult math_float_result(double x, double r) {
  if (std::isfinite(x)) {
    if (std::isnan(r)) return math_domain_error();
    if (std::isinf(r)) return PyError::overflow();
  }
  return PyValue::from_float(r);
}

// The hypotenuse the way musl's hypot forms it: each square split exactly
// into a high and a low part (Dekker's product with a 2^27 + 1 split),
// rescaled by 2^+-700 where a square would overflow or underflow. The complex
// kernels use it so that their results do not depend on the C library.
double split_square_hypot(double x, double y) {
  constexpr double kSplit = 0x1p27 + 1;
  std::uint64_t ux = std::bit_cast<std::uint64_t>(x) & 0x7fffffffffffffff;
  std::uint64_t uy = std::bit_cast<std::uint64_t>(y) & 0x7fffffffffffffff;
  if (ux < uy) std::swap(ux, uy);
  const int ex = static_cast<int>(ux >> 52);
  const int ey = static_cast<int>(uy >> 52);
  double big = std::bit_cast<double>(ux);
  double small = std::bit_cast<double>(uy);
  if (ey == 0x7ff) return small;  // hypot(inf, nan) is inf, so the larger decides
  if (ex == 0x7ff || uy == 0) return big;
  if (ex - ey > 64) return big + small;  // the smaller no longer shows
  double z = 1.0;
  if (ex > 0x3ff + 510) {
    z = 0x1p700;
    big *= 0x1p-700;
    small *= 0x1p-700;
  } else if (ey < 0x3ff - 450) {
    z = 0x1p-700;
    big *= 0x1p700;
    small *= 0x1p700;
  }
  auto square = [](double v, double& hi, double& lo) {
    const double c = v * kSplit;
    const double vh = v - c + c;
    const double vl = v - vh;
    hi = v * v;
    lo = vh * vh - hi + 2 * vh * vl + vl * vl;
  };
  double hx;
  double lx;
  double hy;
  double ly;
  square(big, hx, lx);
  square(small, hy, ly);
  return z * std::sqrt(ly + lx + hy + hx);
}

// ---------------------------------------------------------------------------
// 2. The math module

enum class MathFn {
  Exp, Log, Sin, Cos, Tan, Erf, Sqrt, Log2, Asin, Acos, Atan, Sinh, Cosh, Tanh, Fabs, Ceil,
  Erfc, Expm1, Log10, Log1p, Asinh, Acosh, Atanh, Isnan, Isinf, Floor, Trunc, Gamma, Lgamma,
  Radians, Degrees, Isfinite, Unknown,
};

struct NamedFn {
  std::string_view name;
  MathFn fn;
};

// Names grouped by length, so a lookup compares only names of its length.
constexpr NamedFn kMathNames3[] = {{"exp", MathFn::Exp}, {"log", MathFn::Log}, {"sin", MathFn::Sin},
                                   {"cos", MathFn::Cos}, {"tan", MathFn::Tan}, {"erf", MathFn::Erf}};
constexpr NamedFn kMathNames4[] = {{"sqrt", MathFn::Sqrt}, {"log2", MathFn::Log2}, {"asin", MathFn::Asin},
                                   {"acos", MathFn::Acos}, {"atan", MathFn::Atan}, {"sinh", MathFn::Sinh},
                                   {"cosh", MathFn::Cosh}, {"tanh", MathFn::Tanh}, {"fabs", MathFn::Fabs},
                                   {"ceil", MathFn::Ceil}, {"erfc", MathFn::Erfc}};
constexpr NamedFn kMathNames5[] = {{"expm1", MathFn::Expm1}, {"log10", MathFn::Log10}, {"log1p", MathFn::Log1p},
                                   {"asinh", MathFn::Asinh}, {"acosh", MathFn::Acosh}, {"atanh", MathFn::Atanh},
                                   {"isnan", MathFn::Isnan}, {"isinf", MathFn::Isinf}, {"floor", MathFn::Floor},
                                   {"trunc", MathFn::Trunc}, {"gamma", MathFn::Gamma}};
constexpr NamedFn kMathNames6[] = {{"lgamma", MathFn::Lgamma}};
constexpr NamedFn kMathNames7[] = {{"radians", MathFn::Radians}, {"degrees", MathFn::Degrees}};
constexpr NamedFn kMathNames8[] = {{"isfinite", MathFn::Isfinite}};

template <std::size_t N>
MathFn find_in(const NamedFn (&names)[N], std::string_view name) {
  for (const auto& entry : names)
    if (entry.name == name) return entry.fn;
  return MathFn::Unknown;
}

MathFn lookup_math(std::string_view name) {
  switch (name.size()) {
    case 3: return find_in(kMathNames3, name);
    case 4: return find_in(kMathNames4, name);
    case 5: return find_in(kMathNames5, name);
    case 6: return find_in(kMathNames6, name);
    case 7: return find_in(kMathNames7, name);
    case 8: return find_in(kMathNames8, name);
    default: return MathFn::Unknown;
  }
}

bool is_rounding(MathFn fn) { return fn == MathFn::Ceil || fn == MathFn::Floor || fn == MathFn::Trunc; }

// The logarithm of a positive double by the method the name asks for.
double log_of_float_by_name(MathFn fn, double u) {
  switch (fn) {
    case MathFn::Log10: return log10_split(u);
    case MathFn::Log2: return float_log2(u);
    default: return float_log(u);
  }
}

// log, log2 or log10 of a big integer whose magnitude is beyond the double
// range: log(|n| / 2^m) + m log(2) with m the bit length.
PyResult big_log(MathFn fn, const mpz_class& n) {
  if (sgn(n) < 0) return math_domain_error();
  std::size_t m = mpz_sizeinbase(n.get_mpz_t(), 2);
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 2, m);
  double u = ratio_nearest_double(mpq_class(n, power));  // in [1/2, 1]
  if (u == 1.0) {
    u = 0.5;
    m += 1;
  }
  const double per_bit = fn == MathFn::Log10 ? kLog10Of2 : fn == MathFn::Log2 ? 1.0 : float_log(2.0);
  return PyValue::from_float(log_of_float_by_name(fn, u) + static_cast<double>(m) * per_bit);
}

PyResult math_of_float(MathFn fn, double x) {
  switch (fn) {
    case MathFn::Exp: return math_float_result(x, float_exp(x));
    case MathFn::Log:
      if (x <= 0) return math_domain_error();
      return PyValue::from_float(float_log(x));
    case MathFn::Sin:
    case MathFn::Cos:
    case MathFn::Tan: {
      if (std::isinf(x)) return math_domain_error();
      const double r = fn == MathFn::Sin ? std::sin(x) : fn == MathFn::Cos ? std::cos(x) : std::tan(x);
      return PyValue::from_float(r);
    }
    case MathFn::Erf: return PyValue::from_float(std::erf(x));
    case MathFn::Sqrt:
      if (x < 0) return math_domain_error();
      return PyValue::from_float(std::sqrt(x));
    case MathFn::Log2:
      if (x <= 0) return math_domain_error();
      return PyValue::from_float(float_log2(x));
    case MathFn::Asin:
    case MathFn::Acos:
      if (!(std::fabs(x) <= 1.0)) return math_domain_error();  // NaN fails too
      return PyValue::from_float(fn == MathFn::Asin ? std::asin(x) : std::acos(x));
    case MathFn::Atan: return PyValue::from_float(std::atan(x));
    case MathFn::Sinh: return math_float_result(x, float_sinh(x));
    case MathFn::Cosh: return math_float_result(x, float_cosh(x));
    case MathFn::Tanh: return PyValue::from_float(float_tanh(x));
    case MathFn::Fabs: return PyValue::from_float(std::fabs(x));
    case MathFn::Erfc: return PyValue::from_float(std::erfc(x));
    case MathFn::Expm1: return math_float_result(x, float_expm1(x));
    case MathFn::Log10:
      if (x <= 0) return math_domain_error();
      return PyValue::from_float(log10_split(x));
    case MathFn::Log1p:
      if (x <= -1.0) return math_domain_error();
      return PyValue::from_float(float_log1p(x));
    case MathFn::Asinh: return PyValue::from_float(std::asinh(x));
    case MathFn::Acosh:
      if (x < 1.0) return math_domain_error();
      return PyValue::from_float(std::acosh(x));
    case MathFn::Atanh:
      if (std::fabs(x) >= 1.0) return math_domain_error();
      return PyValue::from_float(std::atanh(x));
    case MathFn::Isnan: return PyValue::from_bool(std::isnan(x));
    case MathFn::Isinf: return PyValue::from_bool(std::isinf(x));
    case MathFn::Isfinite: return PyValue::from_bool(std::isfinite(x));
    case MathFn::Ceil:
    case MathFn::Floor:
    case MathFn::Trunc: {
      if (std::isnan(x)) return PyError::value("cannot convert float NaN to integer");
      if (std::isinf(x)) return PyError::overflow();
      const double r = fn == MathFn::Ceil ? std::ceil(x) : fn == MathFn::Floor ? std::floor(x) : std::trunc(x);
      return int_from_float(r);
    }
    case MathFn::Gamma:
    case MathFn::Lgamma: {
      const MathResult r = fn == MathFn::Gamma ? gamma_checked(x) : lgamma_checked(x);
      if (r.ok()) return PyValue::from_float(r.value());
      if (r.error() == MathFailure::Range) return PyError::overflow();
      return math_domain_error();
    }
    case MathFn::Radians: return PyValue::from_float(x * kRadiansPerDegree);
    case MathFn::Degrees: return PyValue::from_float(x * kDegreesPerRadian);
    case MathFn::Unknown: break;
  }
  return PyError::unsupported("math.unknown");  // not reached: the caller filters Unknown
}

}  // namespace

PyResult math_call(std::string_view name, const PyValue& x) {
  const MathFn fn = lookup_math(name);
  if (x.is(Tag::BigInt)) {
    if (is_rounding(fn)) return x;
    if ((fn == MathFn::Log || fn == MathFn::Log2 || fn == MathFn::Log10) &&
        std::isinf(bigint_nearest_double(x.bigint())))
      return big_log(fn, x.bigint());
  }
  if (x.is(Tag::Fraction) && is_rounding(fn)) {
    const mpq_class& q = x.fraction();
    mpz_class r;
    if (fn == MathFn::Ceil) {
      mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    } else if (fn == MathFn::Floor) {
      mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    } else {
      mpz_tdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    }
    return value_from_bigint(std::move(r));
  }
  // A failing conversion speaks before an unknown name.
  QV_TRY(const double f, to_float(x));
  if (fn == MathFn::Unknown) return PyError::unsupported("math." + std::string(name));
  if (is_rounding(fn)) {
    if (x.is(Tag::Int)) return x;
    if (x.is(Tag::Bool)) return PyValue::from_int(x.bool_value() ? 1 : 0);
  }
  return math_of_float(fn, f);
}

PyResult hypot_values(std::span<const PyValue, 2> pair) {
  double values[2];
  double max = 0.0;
  bool found_nan = false;
  for (int i = 0; i < 2; ++i) {
    QV_TRY(const double f, to_float(pair[i]));
    values[i] = std::fabs(f);
    found_nan |= std::isnan(values[i]);
    if (values[i] > max) max = values[i];
  }
  return PyValue::from_float(vector_norm(values, max, found_nan));
}

namespace {

// ---------------------------------------------------------------------------
// 3. Complex kernels

// The largest value whose square-free arithmetic cannot overflow in the
// kernels (DBL_MAX / 4), its logarithm, and the bound above which atanh(z)
// is 1/z +- i pi/2 to double precision.
constexpr double kCmLargeDouble = DBL_MAX / 4.0;                // 4.4942328371557893e307
constexpr double kCmLogLargeDouble = 708.3964185322641;         // log(DBL_MAX / 4)
constexpr double kCmSqrtLargeDouble = 6.703903964971298e153;    // sqrt(DBL_MAX / 4)
constexpr double kCmSqrtDblMin = 1.4916681462400413e-154;       // sqrt(DBL_MIN)
constexpr int kMantDig = DBL_MANT_DIG;  // 53: subnormal moduli are scaled by 2^53
constexpr double kScaledLogCorrection = kMantDig * kLn2;  // 36.7368005696771

struct Cx {
  double re;
  double im;
};
using CxResult = Result<Cx>;

bool finite(Cx z) { return std::isfinite(z.re) && std::isfinite(z.im); }

PyError refused(std::string_view kernel) {
  return PyError::unsupported("cmath." + std::string(kernel) + " of an infinite or nan argument");
}

CxResult overflow_checked(Cx r) {
  if (std::isinf(r.re) || std::isinf(r.im)) return PyError::overflow();
  return r;
}

CxResult cmath_exp(Cx z) {
  if (!finite(z)) return refused("exp");
  Cx r;
  if (z.re > kCmLogLargeDouble) {
    const double l = float_exp(z.re - 1.0);
    r = {l * std::cos(z.im) * kE, l * std::sin(z.im) * kE};
  } else {
    const double l = float_exp(z.re);
    r = {l * std::cos(z.im), l * std::sin(z.im)};
  }
  return overflow_checked(r);
}

CxResult cmath_log(Cx z) {
  if (!finite(z)) return refused("log");
  const double ar = std::fabs(z.re);
  const double ai = std::fabs(z.im);
  double real;
  if (ar > kCmLargeDouble || ai > kCmLargeDouble) {
    real = float_log(split_square_hypot(ar / 2.0, ai / 2.0)) + kLn2;
  } else if (ar < DBL_MIN && ai < DBL_MIN) {
    if (ar == 0.0 && ai == 0.0) return math_domain_error();
    // The modulus may be subnormal: scale it up by 2^53 first.
    real = float_log(split_square_hypot(std::ldexp(ar, kMantDig), std::ldexp(ai, kMantDig))) -
           kScaledLogCorrection;
  } else {
    const double h = split_square_hypot(ar, ai);
    if (0.71 <= h && h <= 1.73) {
      // Near the unit circle log(h) = log1p(h^2 - 1)/2 keeps its accuracy.
      const double am = ar > ai ? ar : ai;
      const double an = ar > ai ? ai : ar;
      real = float_log1p((am - 1) * (am + 1) + an * an) / 2;
    } else {
      real = float_log(h);
    }
  }
  return Cx{real, std::atan2(z.im, z.re)};
}

// The square root, defined for finite z (its callers check).
Cx sqrt_finite(Cx z) {
  if (z.re == 0.0 && z.im == 0.0) return {0.0, z.im};
  const double ar = std::fabs(z.re);
  const double ai = std::fabs(z.im);
  double s;
  if (ar < DBL_MIN && ai < DBL_MIN) {
    const double ar_up = std::ldexp(ar, kMantDig);
    s = std::ldexp(std::sqrt(ar_up + split_square_hypot(ar_up, std::ldexp(ai, kMantDig))), -(kMantDig + 1) / 2);
  } else {
    const double ar8 = ar / 8.0;
    s = 2.0 * std::sqrt(ar8 + split_square_hypot(ar8, ai / 8.0));
  }
  const double d = ai / (2.0 * s);
  if (z.re >= 0.0) return {s, std::copysign(d, z.im)};
  return {d, std::copysign(s, z.im)};
}

CxResult cmath_sqrt(Cx z) {
  if (!finite(z)) return refused("sqrt");
  return sqrt_finite(z);
}

CxResult cmath_rect(double r, double phi) {
  if (!std::isfinite(r) || !std::isfinite(phi)) return refused("rect");
  if (phi == 0.0) return Cx{r, r * phi};  // the zero keeps the sign of r phi
  return Cx{r * std::cos(phi), r * std::sin(phi)};
}

CxResult cmath_cosh(Cx z) {
  if (!finite(z)) return refused("cosh");
  Cx r;
  if (std::fabs(z.re) > kCmLogLargeDouble) {
    // cosh(re) alone may overflow where cosh(z) does not.
    const double x_minus_one = z.re - std::copysign(1.0, z.re);
    r = {std::cos(z.im) * float_cosh(x_minus_one) * kE, std::sin(z.im) * float_sinh(x_minus_one) * kE};
  } else {
    r = {std::cos(z.im) * float_cosh(z.re), std::sin(z.im) * float_sinh(z.re)};
  }
  return overflow_checked(r);
}

CxResult cmath_sinh(Cx z) {
  if (!finite(z)) return refused("sinh");
  Cx r;
  if (std::fabs(z.re) > kCmLogLargeDouble) {
    const double x_minus_one = z.re - std::copysign(1.0, z.re);
    r = {std::cos(z.im) * float_sinh(x_minus_one) * kE, std::sin(z.im) * float_cosh(x_minus_one) * kE};
  } else {
    r = {std::cos(z.im) * float_sinh(z.re), std::sin(z.im) * float_cosh(z.re)};
  }
  return overflow_checked(r);
}

CxResult cmath_tanh(Cx z) {
  if (!finite(z)) return refused("tanh");
  if (std::fabs(z.re) > kCmLogLargeDouble) {
    return Cx{std::copysign(1.0, z.re), 4.0 * std::sin(z.im) * std::cos(z.im) * float_exp(-2.0 * std::fabs(z.re))};
  }
  const double tx = float_tanh(z.re);
  const double ty = std::tan(z.im);
  const double cx = 1.0 / float_cosh(z.re);
  const double txty = tx * ty;
  const double denom = 1.0 + txty * txty;
  return Cx{tx * (1.0 + ty * ty) / denom, ((ty / denom) * cx) * cx};
}

// log(|z|) + 2 ln 2 for |z| beyond kCmLargeDouble, without overflow.
double large_log_modulus_times_two(Cx z) {
  return float_log(split_square_hypot(z.re / 2.0, z.im / 2.0)) + kLn2 * 2.0;
}

CxResult cmath_acos(Cx z) {
  if (!finite(z)) return refused("acos");
  if (std::fabs(z.re) > kCmLargeDouble || std::fabs(z.im) > kCmLargeDouble) {
    const double l = std::fabs(large_log_modulus_times_two(z));
    return Cx{std::atan2(std::fabs(z.im), z.re), std::copysign(l, -z.im)};
  }
  const Cx s1 = sqrt_finite({1.0 - z.re, -z.im});
  const Cx s2 = sqrt_finite({1.0 + z.re, z.im});
  return Cx{2.0 * std::atan2(s1.re, s2.re), std::asinh(s2.re * s1.im - s2.im * s1.re)};
}

CxResult cmath_asinh(Cx z) {
  if (!finite(z)) return refused("asinh");
  if (std::fabs(z.re) > kCmLargeDouble || std::fabs(z.im) > kCmLargeDouble) {
    const double l = std::fabs(large_log_modulus_times_two(z));
    return Cx{std::copysign(l, z.re), std::atan2(z.im, std::fabs(z.re))};
  }
  const Cx s1 = sqrt_finite({1.0 + z.im, -z.re});
  const Cx s2 = sqrt_finite({1.0 - z.im, z.re});
  return Cx{std::asinh(s1.re * s2.im - s2.re * s1.im), std::atan2(z.im, s1.re * s2.re - s1.im * s2.im)};
}

CxResult cmath_acosh(Cx z) {
  if (!finite(z)) return refused("acosh");
  if (std::fabs(z.re) > kCmLargeDouble || std::fabs(z.im) > kCmLargeDouble) {
    return Cx{large_log_modulus_times_two(z), std::atan2(z.im, z.re)};
  }
  const Cx s1 = sqrt_finite({z.re - 1.0, z.im});
  const Cx s2 = sqrt_finite({z.re + 1.0, z.im});
  return Cx{std::asinh(s1.re * s2.re + s1.im * s2.im), 2.0 * std::atan2(s1.im, s2.re)};
}

CxResult cmath_atanh(Cx z) {
  if (!finite(z)) return refused("atanh");
  if (z.re < 0.0) {
    // atanh(z) = -atanh(-z)
    QV_TRY(const Cx w, cmath_atanh({-z.re, -z.im}));
    return Cx{-w.re, -w.im};
  }
  const double ai = std::fabs(z.im);
  if (z.re > kCmSqrtLargeDouble || ai > kCmSqrtLargeDouble) {
    const double h = split_square_hypot(z.re / 2.0, z.im / 2.0);
    return Cx{z.re / 4.0 / h / h, std::copysign(kPi / 2.0, z.im)};
  }
  if (z.re == 1.0 && ai < kCmSqrtDblMin) {
    if (ai == 0.0) return math_domain_error();
    return Cx{-float_log(std::sqrt(ai) / std::sqrt(split_square_hypot(ai, 2.0))),
              std::copysign(std::fabs(std::atan2(2.0, -ai) / 2), z.im)};
  }
  return Cx{float_log1p(4.0 * z.re / ((1 - z.re) * (1 - z.re) + ai * ai)) / 4.0,
            -std::atan2(-2.0 * z.im, (1 - z.re) * (1 + z.re) - ai * ai) / 2.0};
}

// The trigonometric functions through the hyperbolic kernel of i z:
// f(z) = -i g(i z), with i z = (-im, re) and -i w = (w.im, -w.re).
CxResult through_i(CxResult (*hyperbolic)(Cx), Cx z) {
  QV_TRY(const Cx w, hyperbolic({-z.im, z.re}));
  return Cx{w.im, -w.re};
}

// (a + b i) / (c + d i) by Smith's method; division by zero is ZeroDivision.
CxResult complex_div(Cx num, Cx den) {
  const double abs_c = std::fabs(den.re);
  const double abs_d = std::fabs(den.im);
  if (abs_c >= abs_d) {
    if (abs_c == 0.0) return PyError::zero_division();
    const double ratio = den.im / den.re;
    const double denom = den.re + den.im * ratio;
    return Cx{(num.re + num.im * ratio) / denom, (num.im - num.re * ratio) / denom};
  }
  if (abs_d >= abs_c) {
    const double ratio = den.re / den.im;
    const double denom = den.re * ratio + den.im;
    return Cx{(num.re * ratio + num.im) / denom, (num.im * ratio - num.re) / denom};
  }
  return Cx{kNaN, kNaN};  // a NaN part
}

// The modulus; Overflow when it is infinite for a finite z.
Result<double> complex_abs(Cx z) {
  double parts[2] = {std::fabs(z.re), std::fabs(z.im)};
  double max = 0.0;
  bool found_nan = false;
  for (double p : parts) {
    found_nan |= std::isnan(p);
    if (p > max) max = p;
  }
  const double r = vector_norm(parts, max, found_nan);
  if (std::isinf(r) && finite(z)) return PyError::overflow();
  return r;
}

// ---------------------------------------------------------------------------
// 4. cmath_call

enum class CmathFn {
  Exp, Log, Cos, Sin, Tan, Sqrt, Cosh, Sinh, Tanh, Acos, Asin, Atan, Rect, Log10, Acosh, Asinh,
  Atanh, Phase, Polar, Isnan, Isfinite, Unknown,
};

struct NamedCmathFn {
  std::string_view name;
  CmathFn fn;
};

constexpr NamedCmathFn kCmathNames3[] = {{"exp", CmathFn::Exp}, {"log", CmathFn::Log}, {"cos", CmathFn::Cos},
                                         {"sin", CmathFn::Sin}, {"tan", CmathFn::Tan}};
constexpr NamedCmathFn kCmathNames4[] = {{"sqrt", CmathFn::Sqrt}, {"cosh", CmathFn::Cosh}, {"sinh", CmathFn::Sinh},
                                         {"tanh", CmathFn::Tanh}, {"acos", CmathFn::Acos}, {"asin", CmathFn::Asin},
                                         {"atan", CmathFn::Atan}, {"rect", CmathFn::Rect}};
constexpr NamedCmathFn kCmathNames5[] = {{"log10", CmathFn::Log10}, {"acosh", CmathFn::Acosh},
                                         {"asinh", CmathFn::Asinh}, {"atanh", CmathFn::Atanh},
                                         {"phase", CmathFn::Phase}, {"polar", CmathFn::Polar},
                                         {"isnan", CmathFn::Isnan}};
constexpr NamedCmathFn kCmathNames8[] = {{"isfinite", CmathFn::Isfinite}};

template <std::size_t N>
CmathFn find_cmath_in(const NamedCmathFn (&names)[N], std::string_view name) {
  for (const auto& entry : names)
    if (entry.name == name) return entry.fn;
  return CmathFn::Unknown;
}

CmathFn lookup_cmath(std::string_view name) {
  switch (name.size()) {
    case 3: return find_cmath_in(kCmathNames3, name);
    case 4: return find_cmath_in(kCmathNames4, name);
    case 5: return find_cmath_in(kCmathNames5, name);
    case 8: return find_cmath_in(kCmathNames8, name);
    default: return CmathFn::Unknown;
  }
}

// Argument i as a complex number, or the Type error of the function `name`.
Result<Cx> cmath_arg(std::span<const PyValue> args, std::string_view name, std::size_t i) {
  if (i < args.size()) {
    if (auto pair = as_complex(args[i])) return Cx{pair->first, pair->second};
  }
  return PyError::type("unsupported operand for " + std::string(name));
}

PyResult complex_value(const CxResult& r) {
  if (!r.ok()) return r.error();
  return PyValue::from_complex(r->re, r->im);
}

}  // namespace

PyResult cmath_call(std::string_view name, std::span<const PyValue> args) {
  const CmathFn fn = lookup_cmath(name);
  const bool count_ok = fn == CmathFn::Rect  ? args.size() == 2
                        : fn == CmathFn::Log ? !args.empty()
                                             : args.size() == 1;
  if (fn == CmathFn::Unknown || !count_ok) return PyError::unsupported("cmath." + std::string(name));

  if (fn == CmathFn::Rect) {
    QV_TRY(const double r, to_float(args[0]));
    QV_TRY(const double phi, to_float(args[1]));
    return complex_value(cmath_rect(r, phi));
  }
  QV_TRY(const Cx z, cmath_arg(args, name, 0));
  switch (fn) {
    case CmathFn::Exp: return complex_value(cmath_exp(z));
    case CmathFn::Log: {
      QV_TRY(const Cx lz, cmath_log(z));
      if (args.size() == 1) return PyValue::from_complex(lz.re, lz.im);
      QV_TRY(const Cx b, cmath_arg(args, name, 1));
      QV_TRY(const Cx lb, cmath_log(b));
      return complex_value(complex_div(lz, lb));
    }
    case CmathFn::Cos: return complex_value(cmath_cosh({-z.im, z.re}));
    case CmathFn::Sin: return complex_value(through_i(cmath_sinh, z));
    case CmathFn::Tan: return complex_value(through_i(cmath_tanh, z));
    case CmathFn::Sqrt: return complex_value(cmath_sqrt(z));
    case CmathFn::Cosh: return complex_value(cmath_cosh(z));
    case CmathFn::Sinh: return complex_value(cmath_sinh(z));
    case CmathFn::Tanh: return complex_value(cmath_tanh(z));
    case CmathFn::Acos: return complex_value(cmath_acos(z));
    case CmathFn::Asin: return complex_value(through_i(cmath_asinh, z));
    case CmathFn::Atan: return complex_value(through_i(cmath_atanh, z));
    case CmathFn::Log10: {
      QV_TRY(const Cx l, cmath_log(z));
      return PyValue::from_complex(l.re / kLn10, l.im / kLn10);
    }
    case CmathFn::Acosh: return complex_value(cmath_acosh(z));
    case CmathFn::Asinh: return complex_value(cmath_asinh(z));
    case CmathFn::Atanh: return complex_value(cmath_atanh(z));
    case CmathFn::Phase: return PyValue::from_float(std::atan2(z.im, z.re));
    case CmathFn::Polar: {
      QV_TRY(const double modulus, complex_abs(z));
      return new_tuple({PyValue::from_float(modulus), PyValue::from_float(std::atan2(z.im, z.re))});
    }
    case CmathFn::Isnan: return PyValue::from_bool(std::isnan(z.re) || std::isnan(z.im));
    case CmathFn::Isfinite: return PyValue::from_bool(finite(z));
    case CmathFn::Rect:
    case CmathFn::Unknown: break;
  }
  return PyError::unsupported("cmath." + std::string(name));  // not reached
}

}  // namespace qv
