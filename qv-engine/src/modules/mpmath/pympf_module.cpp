// The mpmath module's dispatcher: finds a function by name, converts its
// arguments and computes it, in big floats for the nineteen elementary
// functions of one argument above 53 bits, otherwise in doubles through the
// math and cmath modules, the builtins and the special functions.
//
// Quadrature and polynomial roots have their own files (pymp, pympf_polyroots);
// this dispatcher only hands their arguments over.
//
// Sections:
//   1. Names
//   2. Small helpers
//   3. Rows with their own steps (polyval, linspace, taylor, gammainc,
//      orthogonal polynomials, besselj, fsum) and the double-precision way,
//      by group: conversions, elementary functions, special functions and
//      routines
//   4. Keyword arguments and linspace_values
//   5. mpmath_call
#include "modules/mpmath/pympf_module.h"

#include <cmath>
#include <limits>
#include <string>

#include "modules/py_builtins.h"
#include "runtime/py_ops.h"
#include "modules/math_module.h"
#include "numeric/pymath.h"
#include "modules/mpmath/pymp.h"
#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_polyroots.h"

namespace qv {

namespace {

// Highest |order| of besselj: the C library's jn loses all accuracy long
// before, and its recurrence runs for that many steps.
constexpr double kMaxBesselOrder = 1e6;
// Highest degree of legendre and chebyt: the exact numbers of degree 5000 at
// the smallest subnormal argument reach about 5.4 million bits.
constexpr double kMaxOrthogonalDegree = 5000;

// ---------------------------------------------------------------------------
// 1. Names

enum class Fn {
  Ln, Re, Im, E1, Mpf, Mpc, Exp, Sin, Cos, Tan, Sec, Csc, Cot, Erf, Log, Sqrt, Asin, Acos, Atan, Sinh, Cosh,
  Tanh, Fabs, Ceil, Beta, Diff, Quad, Zeta, Erfc, Fsum, Expm1, Log1p, Log10, Floor, Gamma, Atan2, Power,
  Taylor, Chebyt, Polyval, Besselj, Gammainc, Linspace, Findroot, Legendre, Factorial, Polyroots,
};

struct NameRow {
  std::string_view name;
  Fn fn;
};

// The module's names grouped by length (2 to 9 characters).
constexpr NameRow kNames2[] = {{"ln", Fn::Ln}, {"re", Fn::Re}, {"im", Fn::Im}, {"e1", Fn::E1}};
constexpr NameRow kNames3[] = {{"mpf", Fn::Mpf}, {"mpc", Fn::Mpc}, {"exp", Fn::Exp}, {"sin", Fn::Sin},
                               {"cos", Fn::Cos}, {"tan", Fn::Tan}, {"sec", Fn::Sec}, {"csc", Fn::Csc},
                               {"cot", Fn::Cot}, {"erf", Fn::Erf}, {"log", Fn::Log}};
constexpr NameRow kNames4[] = {{"sqrt", Fn::Sqrt}, {"asin", Fn::Asin}, {"acos", Fn::Acos}, {"atan", Fn::Atan},
                               {"sinh", Fn::Sinh}, {"cosh", Fn::Cosh}, {"tanh", Fn::Tanh}, {"fabs", Fn::Fabs},
                               {"ceil", Fn::Ceil}, {"beta", Fn::Beta}, {"diff", Fn::Diff}, {"quad", Fn::Quad},
                               {"zeta", Fn::Zeta}, {"erfc", Fn::Erfc}, {"fsum", Fn::Fsum}};
constexpr NameRow kNames5[] = {{"expm1", Fn::Expm1}, {"log1p", Fn::Log1p}, {"log10", Fn::Log10},
                               {"floor", Fn::Floor}, {"gamma", Fn::Gamma}, {"atan2", Fn::Atan2},
                               {"power", Fn::Power}};
constexpr NameRow kNames6[] = {{"taylor", Fn::Taylor}, {"chebyt", Fn::Chebyt}};
constexpr NameRow kNames7[] = {{"polyval", Fn::Polyval}, {"besselj", Fn::Besselj}};
constexpr NameRow kNames8[] = {{"gammainc", Fn::Gammainc}, {"linspace", Fn::Linspace},
                               {"findroot", Fn::Findroot}, {"legendre", Fn::Legendre}};
constexpr NameRow kNames9[] = {{"factorial", Fn::Factorial}, {"polyroots", Fn::Polyroots}};

template <std::size_t N>
std::optional<Fn> find_in(const NameRow (&rows)[N], std::string_view name) {
  for (const NameRow& row : rows)
    if (row.name == name) return row.fn;
  return std::nullopt;
}

std::optional<Fn> find_function(std::string_view name) {
  switch (name.size()) {
    case 2: return find_in(kNames2, name);
    case 3: return find_in(kNames3, name);
    case 4: return find_in(kNames4, name);
    case 5: return find_in(kNames5, name);
    case 6: return find_in(kNames6, name);
    case 7: return find_in(kNames7, name);
    case 8: return find_in(kNames8, name);
    case 9: return find_in(kNames9, name);
    default: return std::nullopt;
  }
}

// ---------------------------------------------------------------------------
// 2. Small helpers

PyError missing_argument(std::string_view name) {
  return PyError::type(std::string(name) + "() missing an argument");
}

PyResult float_value(double d) { return PyValue::from_float(d); }

// A complex first argument goes to the cmath function of the same name.
bool complex_rule_applies(std::span<const PyValue> args) { return args[0].is(Tag::Complex); }

PyResult cmath_of_float(std::string_view name, double x) {
  const PyValue arg = PyValue::from_float(x);
  return cmath_call(name, std::span<const PyValue>(&arg, 1));
}

PyResult math_of_float(std::string_view name, double x) { return math_call(name, PyValue::from_float(x)); }

// ---------------------------------------------------------------------------
// 3. Rows with their own steps

PyResult polyval(std::span<const PyValue> args) {
  if (args.size() < 2) return missing_argument("polyval");
  QV_TRY(double x, to_float(args[1]));
  QV_TRY(std::vector<PyValue> coefficients, iter_values(args[0]));
  double sum = 0;
  for (const PyValue& c : coefficients) {
    QV_TRY(double cf, to_float(c));
    sum = sum * x + cf;
  }
  return float_value(sum);
}

PyResult linspace(std::span<const PyValue> args) {
  QV_TRY(double a, to_float(args[0]));
  if (args.size() < 2) return missing_argument("linspace");
  QV_TRY(double b, to_float(args[1]));
  if (args.size() < 3) return missing_argument("linspace");
  QV_TRY(double count, to_float(args[2]));
  const std::uint64_t n = saturating_u64(count);
  if (n > kMaxMpmathListLength)
    return PyError::value("linspace() of more than " + std::to_string(kMaxMpmathListLength) + " points");
  return linspace_values(a, b, n);
}

PyResult gammainc(std::span<const PyValue> args, std::span<const KeywordArg> keywords) {
  QV_TRY(double z, to_float(args[0]));
  double a = 0;
  if (args.size() >= 2) {
    QV_TRY(double read, to_float(args[1]));
    a = read;
  }
  double b = std::numeric_limits<double>::infinity();
  if (args.size() == 3) {
    QV_TRY(double read, to_float(args[2]));
    b = read;
  }
  const OptValue regularized = keyword_arg(keywords, "regularized");
  return gammainc_float(z, a, b, regularized && py_truth(*regularized));
}

PyResult orthogonal(std::string_view name, std::span<const PyValue> args) {
  QV_TRY(double n, to_float(args[0]));
  if (n > kMaxOrthogonalDegree || n < 0 || std::trunc(n) != n)
    return PyError::unsupported("mpmath.orthogonal polynomial of this degree");
  if (args.size() < 2) return missing_argument(name);
  QV_TRY(double x, to_float(args[1]));
  QV_TRY(mpq_class X, fraction_from_float(x));
  QV_TRY(double value, orthogonal_poly_exact(name == "legendre", static_cast<std::uint64_t>(n), X));
  return float_value(value);
}

PyResult besselj(std::span<const PyValue> args) {
  QV_TRY(double n, to_float(args[0]));
  if (args.size() < 2) return missing_argument("besselj");
  QV_TRY(double x, to_float(args[1]));
  if (std::trunc(n) != n || std::fabs(n) > kMaxBesselOrder)
    return PyError::unsupported("mpmath.besselj of a non-integer order");
  return float_value(::jn(static_cast<int>(n), x));
}

PyResult fsum(const PyValue& iterable) {
  QV_TRY(std::vector<PyValue> values, iter_values(iterable));
  HookResult extended = fsum_extended(values);
  if (extended.handled()) return std::move(extended).take();
  return py_fsum(iterable);
}

// The double-precision way of the conversions: re, im, mpf and mpc.
PyResult conversion_double(Fn fn, std::span<const PyValue> args) {
  const PyValue& first = args[0];
  switch (fn) {
    case Fn::Re: return real_of(first);
    case Fn::Im: return imag_of(first);
    case Fn::Mpf: {
      if (precision_is_extended()) return mpf_builtin(first);
      if (first.is(Tag::Str)) return float_builtin(first);
      QV_TRY(double x, to_float(first));
      return float_value(x);
    }
    default: return complex_builtin(args);  // mpc
  }
}

// The double-precision way of the elementary functions, through the math
// and cmath modules (a complex argument, and a real one outside the real
// domain, go to cmath).
PyResult elementary_double(Fn fn, std::string_view name, std::span<const PyValue> args) {
  const PyValue& first = args[0];
  switch (fn) {
    case Fn::Ln:
    case Fn::Log: {
      if (complex_rule_applies(args)) return cmath_call("log", args.first(1));
      QV_TRY(double x, to_float(first));
      if (x < 0) return cmath_of_float("log", x);
      if (x == 0) return float_value(-std::numeric_limits<double>::infinity());
      return math_of_float("log", x);
    }
    case Fn::Asin:
    case Fn::Acos: {
      if (complex_rule_applies(args)) return cmath_call(name, args.first(1));
      QV_TRY(double x, to_float(first));
      if (std::fabs(x) > 1) return cmath_of_float(name, x);
      return math_of_float(name, x);
    }
    case Fn::Sqrt: {
      if (complex_rule_applies(args)) return cmath_call(name, args.first(1));
      QV_TRY(double x, to_float(first));
      if (x < 0) return cmath_of_float("sqrt", x);
      return math_of_float("sqrt", x);
    }
    case Fn::Fabs: {
      if (complex_rule_applies(args)) return cmath_call(name, args.first(1));
      QV_TRY(double x, to_float(first));
      return float_value(std::fabs(x));
    }
    case Fn::Ceil:
    case Fn::Floor: {
      if (complex_rule_applies(args)) return cmath_call(name, args.first(1));
      QV_TRY(double x, to_float(first));
      return float_value(fn == Fn::Ceil ? std::ceil(x) : std::floor(x));
    }
    case Fn::Erf:
    case Fn::Erfc: {
      QV_TRY(double x, to_float(first));
      return float_value(fn == Fn::Erf ? std::erf(x) : std::erfc(x));
    }
    case Fn::Sec:
    case Fn::Csc:
    case Fn::Cot: {
      QV_TRY(double x, to_float(first));
      const double s = std::sin(x);
      const double c = std::cos(x);
      const double denominator = fn == Fn::Sec ? c : s;
      if (denominator == 0) return PyError::zero_division();
      return float_value(fn == Fn::Sec ? 1 / c : fn == Fn::Csc ? 1 / s : c / s);
    }
    case Fn::Atan2:
      if (args.size() < 2) return missing_argument(name);
      return py_atan2(args[0], args[1]);
    case Fn::Power: {
      QV_TRY(double x, to_float(first));
      if (args.size() < 2) return missing_argument(name);
      return py_pow(PyValue::from_float(x), args[1]);
    }
    default: {  // exp, sin, cos, tan, sinh, cosh, tanh, atan, expm1, log1p, log10
      if (complex_rule_applies(args)) return cmath_call(name, args.first(1));
      QV_TRY(double x, to_float(first));
      return math_of_float(name, x);
    }
  }
}

// The special functions, always in doubles: e1, beta, zeta, gamma,
// factorial, the orthogonal polynomials, besselj and gammainc.
PyResult special_double(Fn fn, std::string_view name, std::span<const PyValue> args,
                        std::span<const KeywordArg> keywords) {
  const PyValue& first = args[0];
  switch (fn) {
    case Fn::E1: return mpmath_e1(first);
    case Fn::Beta: {
      QV_TRY(double a, to_float(first));
      if (args.size() < 2) return missing_argument(name);
      QV_TRY(double b, to_float(args[1]));
      return beta_float(a, b);
    }
    case Fn::Zeta: {
      QV_TRY(double s, to_float(first));
      return zeta_float(s);
    }
    case Fn::Gamma:
    case Fn::Factorial: {
      QV_TRY(double x, to_float(first));
      const MathResult g = gamma_checked(fn == Fn::Gamma ? x : x + 1);
      if (!g.ok()) return PyError::value(std::string(name));
      return float_value(g.value());
    }
    case Fn::Chebyt:
    case Fn::Legendre: return orthogonal(name, args);
    case Fn::Besselj: return besselj(args);
    default: return gammainc(args, keywords);
  }
}

// The routines over functions and lists, each with its own steps: quad,
// diff, taylor, findroot, polyroots, fsum, polyval and linspace.
PyResult routine_call(Fn fn, std::string_view name, std::span<const PyValue> args,
                      std::span<const KeywordArg> keywords) {
  switch (fn) {
    case Fn::Quad:
      if (args.size() < 2) return missing_argument(name);
      return mpmath_quad(args[0], args[1], keywords);
    case Fn::Diff: return mpmath_diff(args, keywords);
    case Fn::Taylor: return mpmath_taylor(args);
    case Fn::Findroot:
      if (args.size() < 2) return missing_argument(name);
      return mpmath_findroot(args[0], args[1]);
    case Fn::Polyroots: return mpmath_polyroots(args, keywords);
    case Fn::Fsum: return fsum(args[0]);
    case Fn::Polyval: return polyval(args);
    default: return linspace(args);
  }
}

// The double-precision way of one name: its group's step.
PyResult call_double(Fn fn, std::string_view name, std::span<const PyValue> args,
                     std::span<const KeywordArg> keywords) {
  switch (fn) {
    case Fn::Re:
    case Fn::Im:
    case Fn::Mpf:
    case Fn::Mpc: return conversion_double(fn, args);
    case Fn::Ln:
    case Fn::Log:
    case Fn::Exp:
    case Fn::Sin:
    case Fn::Cos:
    case Fn::Tan:
    case Fn::Sinh:
    case Fn::Cosh:
    case Fn::Tanh:
    case Fn::Atan:
    case Fn::Expm1:
    case Fn::Log1p:
    case Fn::Log10:
    case Fn::Asin:
    case Fn::Acos:
    case Fn::Sqrt:
    case Fn::Fabs:
    case Fn::Ceil:
    case Fn::Floor:
    case Fn::Erf:
    case Fn::Erfc:
    case Fn::Sec:
    case Fn::Csc:
    case Fn::Cot:
    case Fn::Atan2:
    case Fn::Power: return elementary_double(fn, name, args);
    case Fn::E1:
    case Fn::Beta:
    case Fn::Zeta:
    case Fn::Gamma:
    case Fn::Factorial:
    case Fn::Chebyt:
    case Fn::Legendre:
    case Fn::Besselj:
    case Fn::Gammainc: return special_double(fn, name, args, keywords);
    case Fn::Quad:
    case Fn::Diff:
    case Fn::Taylor:
    case Fn::Findroot:
    case Fn::Polyroots:
    case Fn::Fsum:
    case Fn::Polyval:
    case Fn::Linspace: return routine_call(fn, name, args, keywords);
  }
  throw ProgrammingFault("mpmath_call: a name without its row");
}

}  // namespace

// ---------------------------------------------------------------------------
// 4. Keyword arguments and linspace_values

bool precision_is_extended() { return working_precision() > 53; }

OptValue keyword_arg(std::span<const KeywordArg> keywords, std::string_view name) {
  for (const KeywordArg& k : keywords)
    if (k.name == name) return k.value;
  return std::nullopt;
}

bool polyroots_keywords_known(std::span<const KeywordArg> keywords) {
  for (const KeywordArg& k : keywords)
    if (k.name != "error" && k.name != "extraprec" && k.name != "maxsteps") return false;
  return true;
}

PyValue linspace_values(double a, double b, std::uint64_t n) {
  if (n == 1) return new_list({PyValue::from_float(a)});
  std::vector<PyValue> items;
  items.reserve(n);
  for (std::uint64_t i = 0; i < n; ++i) {
    const double step = static_cast<double>(i) * (b - a) / static_cast<double>(n - 1);
    items.push_back(PyValue::from_float(step + a));
  }
  return new_list(std::move(items));
}

// ---------------------------------------------------------------------------
// 5. mpmath_call

PyResult mpmath_call(std::string_view name, std::span<const PyValue> args, std::span<const KeywordArg> keywords) {
  if (args.size() == 1 && precision_is_extended()) {
    // Not handled for names without an extended form and for arguments that
    // are no real number (complex ones go on to cmath).
    HookResult extended = mpmath_extended_unary(name, args[0]);
    if (extended.handled()) return std::move(extended).take();
  }
  const std::optional<Fn> fn = find_function(name);
  if (!fn) return PyError::unsupported("mpmath." + std::string(name));
  if (args.empty()) return missing_argument(name);
  return call_double(*fn, name, args, keywords);
}

}  // namespace qv
