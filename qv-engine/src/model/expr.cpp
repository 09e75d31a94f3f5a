// Expression trees of the model data.
//
// Sections:
//   1. Constants and helpers
//   2. The tree's box
//   3. Reading from JSON
//   4. Complex helpers
//   5. Lambert W
//   6. Complex evaluation
//   7. Bounded evaluation
//   8. Analyses
#include "model/expr.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "runtime/py.h"      // QV_TRY
#include "numeric/pymath.h"  // exp, log, pow and the hyperbolic functions are the runtime's own

namespace qv {
namespace {

// ---------------------------------------------------------------------------
// 1. Constants and helpers
//
// exp, ln, pow, sinh, cosh, tanh, expm1 and log1p are the runtime's float
// kernels (float_exp, ...), so a formula gives the same double here as in the
// procedures; sin, cos, atan, atan2, asin, acos, cbrt, floor and fmod are the
// platform's.

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kInvLn10 = 0.4342944819032518;
// log10(2) in two parts, so that k·log10(2) keeps its digits for large k.
constexpr double kLog10TwoHigh = 0.30102999566361177;
constexpr double kLog10TwoLow = 3.694239077158931e-13;
// One unit of relative rounding of a double (2^-52), and twice it.
constexpr double kUlp = 2.220446049250313e-16;
constexpr double kTwoUlp = 4.440892098500626e-16;
// The smallest normal double; keeps derivative factors from dividing by 0.
constexpr double kTiny = 0x1p-1022;
constexpr double kTwoE = 5.43656365691809;

// Lambert W: the part of e below double precision, the width around -1/e
// that counts as the branch point, the series cut-offs, the iteration limit
// and its stopping rule, and the final acceptance test.
constexpr double kELow = 1.4456468917292502e-16;
constexpr double kBranchPointSlack = 0x1p-49;
constexpr double kSeriesOnly = 0.001;    // the branch-point series alone is exact enough
constexpr double kSeriesStart = 0.5;     // the series is a good starting value
constexpr int kHalleySteps = 64;         // quadratic convergence needs far fewer
constexpr double kHalleyStop = 0x1p-50;  // relative step that ends the iteration
constexpr double kWAcceptance = 1e-13;   // relative residual accepted after the loop
constexpr double kSeries3 = 0.1527777777777778;   // 11/72
constexpr double kSeries4 = 0.07962962962962963;  // 43/540

// cx_abs: exponent gap beyond which the smaller part cannot change the sum
// of squares, and the scaling that keeps the squares in range.
constexpr int kAbsExponentGap = 64;
constexpr double kAbsBigLimit = 0x1p511;
constexpr double kAbsSmallLimit = 0x1p-450;
constexpr double kAbsScaleDown = 0x1p-700;
constexpr double kAbsScaleUp = 0x1p700;
constexpr double kDekkerSplit = 134217729.0;  // 2^27 + 1

// log10_estimate: a sum is dominated by one term only when the next largest
// is more than this many decades smaller.
constexpr double kDominantDecades = 17;
// value_is_determined: an exponent error may move the magnitude by this
// relative amount, or by half a decade.
constexpr double kDeterminedRelative = 1e-9;
constexpr double kDeterminedDecades = 0.5;

bool finite(Cx z) { return std::isfinite(z.re) && std::isfinite(z.im); }
double modulus(Cx z) { return cx_abs(z.re, z.im); }

// The shortest decimal that reads back to x, written without an exponent
// (an integral value without a decimal point).
std::string positional_text(double x) {
  if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  auto e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  int exponent = std::stoi(sci.substr(e + 1));
  bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  // digits[0] has the place value 10^exponent.
  std::string out;
  int point = exponent + 1;  // digits before the decimal point
  if (point <= 0) {
    out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return negative ? "-" + out : out;
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. The tree's box

ExprBox::ExprBox(ExprNode node) : node_(std::make_unique<ExprNode>(std::move(node))) {}
ExprBox::ExprBox(const ExprBox& other) : node_(std::make_unique<ExprNode>(*other.node_)) {}
ExprBox& ExprBox::operator=(const ExprBox& other) {
  if (this != &other) node_ = std::make_unique<ExprNode>(*other.node_);
  return *this;
}
ExprBox::~ExprBox() = default;

// ---------------------------------------------------------------------------
// 3. Reading from JSON

namespace {

std::optional<ExprFunc> function_by_name(std::string_view name) {
  struct Entry {
    std::string_view name;
    ExprFunc func;
  };
  static constexpr Entry kFunctions[] = {
      {"sin", ExprFunc::Sin},     {"cos", ExprFunc::Cos},     {"tan", ExprFunc::Tan},
      {"exp", ExprFunc::Exp},     {"log", ExprFunc::Log},     {"Abs", ExprFunc::Abs},
      {"asin", ExprFunc::Asin},   {"acos", ExprFunc::Acos},   {"atan", ExprFunc::Atan},
      {"sinh", ExprFunc::Sinh},   {"cosh", ExprFunc::Cosh},   {"tanh", ExprFunc::Tanh},
      {"expm1", ExprFunc::Expm1}, {"log1p", ExprFunc::Log1p}, {"LambertW", ExprFunc::LambertW},
  };
  for (const auto& e : kFunctions)
    if (e.name == name) return e.func;
  return std::nullopt;
}

template <class Json>
TextResult<std::vector<ExprNode>> read_array(const Json& value);

template <class Json>
TextResult<ExprNode> read_function(const Json& f, const Json& a) {
  if (!f.is_string()) return text_error("unsupported function ");
  const std::string name(f.text());
  auto func = function_by_name(name);
  if (!func) return text_error("unsupported function " + name);
  if (*func == ExprFunc::LambertW) {
    if (!a.is_array() || a.items().empty() || a.items().size() > 2) return text_error("bad LambertW arguments");
    if (a.items().size() == 2) {
      const Json* n = a.items()[1].find("n");
      std::optional<double> branch = n && n->is_number() ? n->as_f64() : std::nullopt;
      if (!branch) return text_error("bad LambertW branch");
      if (*branch == -1.0) {
        func = ExprFunc::LambertWLower;
      } else if (*branch != 0.0) {
        return text_error("unsupported LambertW branch " + positional_text(*branch));
      }
    }
  }
  QV_TRY(auto args, read_array(a));
  // Evaluation applies the function to the first argument: one must exist.
  if (args.empty()) return text_error("bad function arguments");
  return ExprNode(ExprFunction{*func, std::move(args)});
}

template <class Json>
TextResult<ExprNode> read_node(const Json& value) {
  if (!value.is_object()) return text_error("an expression node must be an object");
  if (const Json* n = value.find("n")) {
    auto number = json_finite_number(*n);
    if (!number) return text_error("bad number");
    return ExprNode(ExprNumber{*number});
  }
  if (const Json* k = value.find("k"); k && k->is_string()) {
    if (k->text() == "e") return ExprNode(ExprNumber{kE});
    if (k->text() == "pi") return ExprNode(ExprNumber{kPi});
    return text_error("unknown constant " + std::string(k->text()));
  }
  if (const Json* q = value.find("q"); q && q->is_array()) {
    // Elements 0 and 1 are read below: a shorter array is malformed.
    if (q->items().size() < 2) return text_error("bad quotient");
    double numerator = json_finite_number(q->items()[0]).value_or(0.0);
    double denominator = json_finite_number(q->items()[1]).value_or(1.0);
    return ExprNode(ExprQuotient{numerator, denominator});
  }
  if (const Json* c = value.find("c")) {
    if (!c->is_array() || c->items().size() < 2) return text_error("bad complex");
    return ExprNode(ExprComplex{json_finite_number(c->items()[0]).value_or(0.0), json_finite_number(c->items()[1]).value_or(0.0)});
  }
  if (const Json* s = value.find("s")) {
    if (!s->is_string()) return text_error("bad symbol");
    return ExprNode(ExprSymbol{std::string(s->text())});
  }
  if (const Json* terms = value.find("+")) {
    QV_TRY(auto nodes, read_array(*terms));
    return ExprNode(ExprSum{std::move(nodes)});
  }
  if (const Json* factors = value.find("*")) {
    QV_TRY(auto nodes, read_array(*factors));
    return ExprNode(ExprProduct{std::move(nodes)});
  }
  if (const Json* power = value.find("^")) {
    QV_TRY(auto nodes, read_array(*power));
    if (nodes.size() < 2) return text_error("bad power");
    // The last two elements are base and exponent; earlier ones are dropped.
    std::size_t last = nodes.size() - 1;
    return ExprNode(ExprPower{ExprBox(std::move(nodes[last - 1])), ExprBox(std::move(nodes[last]))});
  }
  const Json* f = value.find("f");
  const Json* a = value.find("a");
  if (f && a) return read_function(*f, *a);
  return text_error("unknown expression node");
}

template <class Json>
TextResult<std::vector<ExprNode>> read_items(std::span<const Json> values) {
  std::vector<ExprNode> nodes;
  nodes.reserve(values.size());
  for (const auto& v : values) {
    QV_TRY(auto node, read_node(v));
    nodes.push_back(std::move(node));
  }
  return nodes;
}

template <class Json>
TextResult<std::vector<ExprNode>> read_array(const Json& value) {
  if (!value.is_array()) return text_error("bad list");
  return read_items(std::span<const Json>(value.items()));
}

template <class Json>
TextResult<std::vector<ExprNode>> read_list(const Json& value) {
  if (!value.is_array()) return text_error("expected a list");
  return read_items(std::span<const Json>(value.items()));
}

}  // namespace

TextResult<ExprNode> read_expr_node(const JsonValue& value) { return read_node(value); }
TextResult<ExprNode> read_expr_node(const JsonView& value) { return read_node(value); }
TextResult<std::vector<ExprNode>> read_expr_array(const JsonValue& value) { return read_array(value); }
TextResult<std::vector<ExprNode>> read_expr_items(std::span<const JsonValue> values) { return read_items(values); }
TextResult<std::vector<ExprNode>> read_expr_items(std::span<const JsonView> values) { return read_items(values); }
TextResult<std::vector<ExprNode>> read_expr_list(const JsonValue& value) { return read_list(value); }
TextResult<std::vector<ExprNode>> read_expr_list(const JsonView& value) { return read_list(value); }

// ---------------------------------------------------------------------------
// 4. Complex helpers

namespace {

// a·a as hi + lo exactly (Dekker), for |a| well inside the double range.
void exact_square(double a, double& hi, double& lo) {
  double split = kDekkerSplit * a;
  double a_hi = split - (split - a);
  double a_lo = a - a_hi;
  hi = a * a;
  lo = ((a_hi * a_hi - hi) + 2.0 * a_hi * a_lo) + a_lo * a_lo;
}

}  // namespace

double cx_abs(double a, double b) {
  if (std::isinf(a) || std::isinf(b)) return INFINITY;
  if (std::isnan(a) || std::isnan(b)) return NAN;
  double big = std::fabs(a);
  double small = std::fabs(b);
  if (big < small) std::swap(big, small);
  if (small == 0.0) return big;
  int big_exp = 0, small_exp = 0;
  std::frexp(big, &big_exp);
  std::frexp(small, &small_exp);
  if (big_exp - small_exp > kAbsExponentGap) return big + small;
  double scale = 1.0;
  if (big >= kAbsBigLimit) {
    big *= kAbsScaleDown;
    small *= kAbsScaleDown;
    scale = kAbsScaleUp;
  } else if (small < kAbsSmallLimit) {
    big *= kAbsScaleUp;
    small *= kAbsScaleUp;
    scale = kAbsScaleDown;
  }
  double big_hi, big_lo, small_hi, small_lo;
  exact_square(big, big_hi, big_lo);
  exact_square(small, small_hi, small_lo);
  // Two-sum of the leading parts, then the small parts folded in.
  double sum = big_hi + small_hi;
  double carry = small_hi - (sum - big_hi);
  double rest = (carry + big_lo) + small_lo;
  // One Newton correction against the exact sum of squares brings the root
  // to within rounding of the true modulus.
  double root = std::sqrt(sum + rest);
  double root_hi, root_lo;
  exact_square(root, root_hi, root_lo);
  double residual = ((sum - root_hi) + rest) - root_lo;
  root = root + residual / (2.0 * root);
  return root * scale;
}

Cx cx_log(Cx z) {
  if (z.re > 0.0 && z.im == 0.0) return {float_log(z.re), 0.0};
  return {float_log(cx_abs(z.re, z.im)), std::atan2(z.im, z.re)};
}

Cx cx_exp(Cx z) {
  if (z.im == 0.0) return {float_exp(z.re), 0.0};
  double r = float_exp(z.re);
  return {r * std::cos(z.im), r * std::sin(z.im)};
}

Cx cx_sin(Cx z) {
  if (z.im == 0.0) return {std::sin(z.re), 0.0};
  return {std::sin(z.re) * float_cosh(z.im), std::cos(z.re) * float_sinh(z.im)};
}

Cx cx_cos(Cx z) {
  if (z.im == 0.0) return {std::cos(z.re), 0.0};
  return {std::cos(z.re) * float_cosh(z.im), -(std::sin(z.re) * float_sinh(z.im))};
}

Cx cx_pow(Cx z, Cx w) {
  const double a = z.re, b = z.im, c = w.re, d = w.im;
  if (b == 0.0 && d == 0.0) {
    if (a > 0.0 || c == std::floor(c)) return {float_pow(a, c), 0.0};
    if (a == 0.0) return c > 0.0 ? Cx{0.0, 0.0} : Cx{INFINITY, 0.0};
  }
  if (b == 0.0 && a == 0.0) return c > 0.0 ? Cx{0.0, 0.0} : Cx{NAN, 0.0};
  Cx L = cx_log(z);
  if (d == 0.0 && L.im == 0.0) return {float_exp(c * L.re), 0.0};
  double r = float_exp(c * L.re - d * L.im);
  double theta = d * L.re + c * L.im;
  if (theta == 0.0) return {r, 0.0};
  return {r * std::cos(theta), r * std::sin(theta)};
}

namespace {

// log(sqrt(1 - z²) + i z), shared by asin and acos.
Cx asin_log(Cx z) {
  const double a = z.re, b = z.im;
  Cx u = b == 0.0 ? Cx{1.0 - a * a, 0.0} : Cx{1.0 - (a * a - b * b), -2.0 * a * b};
  Cx s = cx_pow(u, {0.5, 0.0});
  return cx_log({s.re - b, s.im + a});
}

}  // namespace

Cx cx_asin(Cx z) {
  if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return {std::asin(z.re), 0.0};
  Cx L = asin_log(z);
  return {L.im, -L.re};
}

Cx cx_acos(Cx z) {
  if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return {std::acos(z.re), 0.0};
  Cx L = asin_log(z);
  return {kHalfPi - L.im, L.re};
}

// ---------------------------------------------------------------------------
// 5. Lambert W

namespace {

// The series of W around the branch point -1/e in q = ±sqrt(2(e x + 1)).
double branch_point_series(double q) {
  return -1.0 + q - q * q / 3.0 + kSeries3 * q * q * q - kSeries4 * q * q * q * q;
}

}  // namespace

TextResult<double> lambert_w(double x, bool lower) {
  if (std::isnan(x)) return text_error("LambertW of NaN");
  // e times the distance of x from -1/e.
  double t = kE * x + 1.0 + kELow * x;
  if (t < 0.0) {
    if (t >= -kBranchPointSlack) return -1.0;
    return text_error("LambertW below -1/e has no real value");
  }
  if (lower && x >= 0.0) return text_error("the lower branch of LambertW is real only for -1/e <= x < 0");
  if (x == 0.0) return 0.0;
  if (x == INFINITY) return INFINITY;
  double p = std::sqrt(2.0 * t);
  double w;
  if (lower) {
    if (p < kSeriesOnly) return branch_point_series(-p);
    if (p < kSeriesStart) {
      w = branch_point_series(-p);
    } else {
      double L1 = float_log(-x);
      double L2 = float_log(-L1);
      w = L1 - L2 + L2 / L1;
    }
  } else {
    if (p < kSeriesOnly) return branch_point_series(p);
    if (p < kSeriesStart) {
      w = branch_point_series(p);
    } else if (x < 3.0) {
      w = float_log(1.0 + x);
    } else {
      double L1 = float_log(x);
      double L2 = float_log(L1);
      w = L1 - L2 + L2 / L1;
    }
  }
  for (int step_count = 0; step_count < kHalleySteps; ++step_count) {
    double ew = float_exp(w);
    double f = w * ew - x;
    double den = ew * (w + 1.0) - (w + 2.0) * f / (2.0 * (w + 1.0));
    if (den == 0.0 || !std::isfinite(den)) break;
    double step = f / den;
    w = w - step;
    if (std::fabs(step) <= (std::fabs(w) + 1.0) * kHalleyStop) return w;
  }
  if (!std::isfinite(w) || std::fabs(w * float_exp(w) - x) > std::max(std::fabs(x), 1e-300) * kWAcceptance)
    return text_error("LambertW did not converge");
  return w;
}

// ---------------------------------------------------------------------------
// 6. Complex evaluation

namespace {

Cx cx_mul(Cx p, Cx f) {
  if (p.im == 0.0 && f.im == 0.0) return {p.re * f.re, 0.0};
  return {p.re * f.re - p.im * f.im, p.re * f.im + p.im * f.re};
}

// (p + q i) / (r + s i) by the schoolbook formula.
Cx cx_div(Cx n, Cx d) {
  double denominator = d.re * d.re + d.im * d.im;
  return {(n.re * d.re + n.im * d.im) / denominator, (n.im * d.re - n.re * d.im) / denominator};
}

bool is_cube_root_exponent(const ExprNode& exponent) {
  const auto* q = exponent.get_if<ExprQuotient>();
  return q && q->denominator == 3.0 && (q->numerator == 1.0 || q->numerator == -1.0);
}

TextResult<Cx> eval_function(const ExprFunction& fn, const SymbolValues& values) {
  if (fn.args.empty()) return text_error("bad function arguments");
  const ExprNode& arg = fn.args.front();
  if (fn.func == ExprFunc::Log) {
    // log(b^p) as p·ln b when that is real: no overflow of b^p on the way.
    if (const auto* power = arg.get_if<ExprPower>()) {
      QV_TRY(Cx b, eval_complex(*power->base, values));
      QV_TRY(Cx p, eval_complex(*power->exponent, values));
      if (b.re > 0.0 && b.im == 0.0 && p.im == 0.0) return Cx{p.re * float_log(b.re), 0.0};
      return cx_log(cx_pow(b, p));
    }
  }
  QV_TRY(Cx z, eval_complex(arg, values));
  const double x = z.re, y = z.im;
  switch (fn.func) {
    case ExprFunc::Sin: return cx_sin(z);
    case ExprFunc::Cos: return cx_cos(z);
    case ExprFunc::Tan: return cx_div(cx_sin(z), cx_cos(z));
    case ExprFunc::Asin: return cx_asin(z);
    case ExprFunc::Acos: return cx_acos(z);
    case ExprFunc::Atan:
      if (y != 0.0) return text_error("complex atan");
      return Cx{std::atan(x), 0.0};
    case ExprFunc::Exp: return cx_exp(z);
    case ExprFunc::Expm1: {
      if (y == 0.0) return Cx{float_expm1(x), 0.0};
      Cx e = cx_exp(z);
      return Cx{e.re - 1.0, e.im};
    }
    case ExprFunc::Log: return cx_log(z);
    case ExprFunc::Log1p:
      if (x > -1.0 && y == 0.0) return Cx{float_log1p(x), 0.0};
      return cx_log({x + 1.0, y});
    case ExprFunc::Abs: return Cx{cx_abs(x, y), 0.0};
    // The hyperbolic functions take the real part only.
    case ExprFunc::Sinh: return Cx{float_sinh(x), 0.0};
    case ExprFunc::Cosh: return Cx{float_cosh(x), 0.0};
    case ExprFunc::Tanh: return Cx{float_tanh(x), 0.0};
    case ExprFunc::LambertW:
    case ExprFunc::LambertWLower: {
      if (std::fabs(y) > std::max(std::fabs(x), 1.0) * 1e-12) return text_error("LambertW of a complex number");
      QV_TRY(double w, lambert_w(x, fn.func == ExprFunc::LambertWLower));
      return Cx{w, 0.0};
    }
  }
  return text_error("unsupported function");
}

TextResult<double> symbol_value(const ExprSymbol& symbol, const SymbolValues& values) {
  auto it = values.find(symbol.name);
  if (it == values.end()) return text_error("no value for " + symbol.name);
  return it->second;
}

}  // namespace

TextResult<Cx> eval_complex(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind()) {
    case ExprKind::Number: return Cx{node.get<ExprNumber>().value, 0.0};
    case ExprKind::Quotient: {
      const auto& q = node.get<ExprQuotient>();
      return Cx{q.numerator / q.denominator, 0.0};
    }
    case ExprKind::Complex: {
      const auto& c = node.get<ExprComplex>();
      return Cx{c.re, c.im};
    }
    case ExprKind::Symbol: {
      QV_TRY(double v, symbol_value(node.get<ExprSymbol>(), values));
      return Cx{v, 0.0};
    }
    case ExprKind::Sum: {
      Cx total{0.0, 0.0};
      for (const auto& term : node.get<ExprSum>().terms) {
        QV_TRY(Cx v, eval_complex(term, values));
        total = {total.re + v.re, total.im + v.im};
      }
      return total;
    }
    case ExprKind::Product: {
      Cx product{1.0, 0.0};
      for (const auto& factor : node.get<ExprProduct>().factors) {
        QV_TRY(Cx v, eval_complex(factor, values));
        product = cx_mul(product, v);
      }
      return product;
    }
    case ExprKind::Power: {
      const auto& power = node.get<ExprPower>();
      if (is_cube_root_exponent(*power.exponent)) {
        double numerator = power.exponent->get<ExprQuotient>().numerator;
        QV_TRY(Cx base, eval_complex(*power.base, values));
        if (base.re >= 0.0 && base.im == 0.0) {
          double root = std::cbrt(base.re);
          return Cx{numerator < 0.0 ? 1.0 / root : root, 0.0};
        }
        return cx_pow(base, {numerator / 3.0, 0.0});
      }
      QV_TRY(Cx base, eval_complex(*power.base, values));
      QV_TRY(Cx exponent, eval_complex(*power.exponent, values));
      return cx_pow(base, exponent);
    }
    case ExprKind::Function: return eval_function(node.get<ExprFunction>(), values);
  }
  return text_error("unknown expression node");
}

// ---------------------------------------------------------------------------
// 7. Bounded evaluation

namespace {

BoundedValue rounded(Cx v) { return {v.re, v.im, modulus(v) * kUlp}; }

TextResult<BoundedValue> bounded_function(const ExprNode& node, const ExprFunction& fn, const SymbolValues& values) {
  if (fn.args.empty()) return text_error("bad function arguments");
  QV_TRY(BoundedValue z, eval_bounded(fn.args.front(), values));
  QV_TRY(Cx f, eval_complex(node, values));
  const double x = z.re;
  const double d = z.err;
  const double abs_f = modulus(f);
  double scaled = d;
  switch (fn.func) {
    case ExprFunc::Tan: scaled = d * (abs_f * abs_f + 1.0); break;
    case ExprFunc::Asin:
    case ExprFunc::Acos: {
      double slope = 1.0 / std::max(std::sqrt(std::fabs(1.0 - x * x)), kTiny);
      scaled = d * slope;
      double near_edge = std::sqrt(2.0 * d);
      if (!std::isnan(near_edge)) scaled = std::min(scaled, near_edge);
      break;
    }
    case ExprFunc::Atan: scaled = d / (x * x + 1.0); break;
    case ExprFunc::Exp: scaled = d * abs_f; break;
    case ExprFunc::Expm1: {
      double growth = abs_f + 1.0;
      double e = float_exp(x);
      if (!std::isnan(e)) growth = std::max(growth, e);
      scaled = d * growth;
      break;
    }
    case ExprFunc::Log: scaled = d / cx_abs(z.re, z.im); break;
    case ExprFunc::Log1p: scaled = d / std::max(std::fabs(x + 1.0), kTiny); break;
    case ExprFunc::Sinh:
    case ExprFunc::Cosh: scaled = d * float_cosh(x); break;
    case ExprFunc::LambertW:
    case ExprFunc::LambertWLower: {
      double slope = 1.0 / std::max(std::fabs((f.re + 1.0) * float_exp(f.re)), kTiny);
      scaled = d * slope;
      double near_branch = std::sqrt(kTwoE * d);
      if (!std::isnan(near_branch)) scaled = std::min(scaled, near_branch);
      break;
    }
    case ExprFunc::Sin:
    case ExprFunc::Cos:
    case ExprFunc::Abs:
    case ExprFunc::Tanh: break;
  }
  return BoundedValue{f.re, f.im, scaled + kTwoUlp * abs_f};
}

}  // namespace

TextResult<BoundedValue> eval_bounded(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind()) {
    case ExprKind::Number: return rounded({node.get<ExprNumber>().value, 0.0});
    case ExprKind::Quotient: {
      const auto& q = node.get<ExprQuotient>();
      return rounded({q.numerator / q.denominator, 0.0});
    }
    case ExprKind::Complex: {
      const auto& c = node.get<ExprComplex>();
      return rounded({c.re, c.im});
    }
    case ExprKind::Symbol: {
      QV_TRY(double v, symbol_value(node.get<ExprSymbol>(), values));
      return rounded({v, 0.0});
    }
    case ExprKind::Sum: {
      BoundedValue total{0.0, 0.0, 0.0};
      double magnitudes = 0.0;
      for (const auto& term : node.get<ExprSum>().terms) {
        QV_TRY(BoundedValue v, eval_bounded(term, values));
        total.re = total.re + v.re;
        total.im = total.im + v.im;
        total.err = total.err + v.err;
        magnitudes = magnitudes + cx_abs(v.re, v.im);
      }
      total.err = total.err + kUlp * magnitudes;
      return total;
    }
    case ExprKind::Product: {
      const auto& factors = node.get<ExprProduct>().factors;
      std::vector<BoundedValue> parts;
      parts.reserve(factors.size());
      for (const auto& factor : factors) {
        QV_TRY(BoundedValue v, eval_bounded(factor, values));
        parts.push_back(v);
      }
      Cx product{1.0, 0.0};
      for (const auto& p : parts) product = cx_mul(product, {p.re, p.im});
      double relative = 0.0;  // Σ err/|v| over the nonzero factors
      double absolute = 0.0;  // Σ err·Π|others| over the zero (or NaN) factors
      for (std::size_t i = 0; i < parts.size(); ++i) {
        double m = cx_abs(parts[i].re, parts[i].im);
        if (m > 0.0) {
          relative = relative + parts[i].err / m;
        } else {
          double others = parts[i].err;
          for (std::size_t j = 0; j < parts.size(); ++j)
            if (j != i) others = others * cx_abs(parts[j].re, parts[j].im);
          absolute = absolute + others;
        }
      }
      return BoundedValue{product.re, product.im, absolute + (relative + kUlp) * modulus(product)};
    }
    case ExprKind::Power: {
      const auto& power = node.get<ExprPower>();
      QV_TRY(BoundedValue B, eval_bounded(*power.base, values));
      QV_TRY(BoundedValue P, eval_bounded(*power.exponent, values));
      Cx v = cx_pow({B.re, B.im}, {P.re, P.im});
      double abs_b = cx_abs(B.re, B.im);
      if (P.re < 0.0 && abs_b <= B.err) return BoundedValue{v.re, v.im, INFINITY};
      double abs_v = modulus(v);
      double err = kUlp * abs_v;
      if (abs_b > 0.0) {
        err = err + (P.err * std::fabs(float_log(abs_b)) + B.err * cx_abs(P.re, P.im) / abs_b) * abs_v;
      } else if (abs_b == 0.0 && B.err > 0.0) {
        err = err + float_pow(B.err, std::max(P.re, 0.0));
      }
      return BoundedValue{v.re, v.im, err};
    }
    case ExprKind::Function: return bounded_function(node, node.get<ExprFunction>(), values);
  }
  return text_error("unknown expression node");
}

// ---------------------------------------------------------------------------
// 8. Analyses

std::optional<double> log10_of_value(const ExprNode& node, const SymbolValues& values) {
  auto v = eval_complex(node, values);
  if (!v.ok() || !finite(*v)) return std::nullopt;
  double m = modulus(*v);
  if (!(m > 0.0)) return std::nullopt;
  int k = 0;
  if (m < DBL_MIN) {
    m = m * 0x1p54;
    k = -54;
  }
  int e = 0;
  double mantissa = std::frexp(m, &e);  // in [0.5, 1)
  if (m >= 1.0) {
    mantissa = mantissa * 2.0;
    e = e - 1;
  }
  k = k + e;
  double kd = static_cast<double>(k);
  return kd * kLog10TwoHigh + (kd * kLog10TwoLow + float_log(mantissa) * kInvLn10);
}

std::optional<double> log10_estimate(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind()) {
    case ExprKind::Sum: {
      if (auto direct = log10_of_value(node, values)) return direct;
      const auto& terms = node.get<ExprSum>().terms;
      if (terms.empty()) return std::nullopt;
      std::vector<double> estimates;
      for (const auto& term : terms) {
        auto e = log10_estimate(term, values);
        if (!e) return std::nullopt;
        estimates.push_back(*e);
      }
      double largest = *std::max_element(estimates.begin(), estimates.end());
      double second = -INFINITY;
      int at_largest = 0;
      for (double e : estimates) {
        if (e == largest) {
          ++at_largest;
        } else if (e > second) {
          second = e;
        }
      }
      if (at_largest == 1 && largest - second > kDominantDecades) return largest;
      return std::nullopt;
    }
    case ExprKind::Product: {
      double total = -0.0;
      for (const auto& factor : node.get<ExprProduct>().factors) {
        auto e = log10_estimate(factor, values);
        if (!e) return std::nullopt;
        total = total + *e;
      }
      return total;
    }
    case ExprKind::Power: {
      const auto& power = node.get<ExprPower>();
      auto p = eval_complex(*power.exponent, values);
      if (!p.ok() || !finite(*p) || p->im != 0.0) return std::nullopt;
      auto base = log10_estimate(*power.base, values);
      if (!base) return std::nullopt;
      return p->re * *base;
    }
    case ExprKind::Function: {
      const auto& fn = node.get<ExprFunction>();
      if (fn.func == ExprFunc::Exp && !fn.args.empty()) {
        auto z = eval_complex(fn.args.front(), values);
        if (!z.ok() || !finite(*z) || z->im != 0.0) return std::nullopt;
        return z->re / kLn10;
      }
      return log10_of_value(node, values);
    }
    default: return log10_of_value(node, values);
  }
}

bool value_is_reliable(const ExprNode& node, const SymbolValues& values) {
  auto v = eval_bounded(node, values);
  if (!v.ok() || !std::isfinite(v->re) || !std::isfinite(v->im) || !std::isfinite(v->err)) return false;
  double m = cx_abs(v->re, v->im);
  return v->err <= m / 2.0 || (m == 0.0 && v->err == 0.0);
}

bool value_is_determined(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind()) {
    case ExprKind::Sum: {
      if (value_is_reliable(node, values)) return true;
      if (!log10_estimate(node, values)) return false;
      for (const auto& term : node.get<ExprSum>().terms)
        if (!value_is_determined(term, values)) return false;
      return true;
    }
    case ExprKind::Product:
      for (const auto& factor : node.get<ExprProduct>().factors)
        if (!value_is_determined(factor, values)) return false;
      return true;
    case ExprKind::Power: {
      const auto& power = node.get<ExprPower>();
      auto p = eval_bounded(*power.exponent, values);
      if (!p.ok() || !std::isfinite(p->re) || !std::isfinite(p->err) || p->im != 0.0) return false;
      if (!value_is_determined(*power.base, values)) return false;
      double h = log10_estimate(*power.base, values).value_or(0.0);
      return p->err * std::fabs(h) <= std::max(std::fabs(p->re * h) * kDeterminedRelative, kDeterminedDecades);
    }
    case ExprKind::Function: {
      const auto& fn = node.get<ExprFunction>();
      if (fn.func == ExprFunc::Exp && !fn.args.empty()) {
        auto z = eval_bounded(fn.args.front(), values);
        if (!z.ok() || !std::isfinite(z->re) || !std::isfinite(z->err) || z->im != 0.0) return false;
        return z->err / kLn10 <= std::max(std::fabs(z->re / kLn10) * kDeterminedRelative, kDeterminedDecades);
      }
      return value_is_reliable(node, values);
    }
    default: return value_is_reliable(node, values);
  }
}

namespace {

std::optional<double> sign_of_value(const ExprNode& node, const SymbolValues& values) {
  auto v = eval_complex(node, values);
  if (!v.ok() || v->im != 0.0 || !std::isfinite(v->re) || v->re == 0.0) return std::nullopt;
  return v->re > 0.0 ? 1.0 : -1.0;
}

}  // namespace

std::optional<double> sign_of(const ExprNode& node, const SymbolValues& values) {
  switch (node.kind()) {
    case ExprKind::Sum: {
      if (auto direct = sign_of_value(node, values)) return direct;
      auto estimate = log10_estimate(node, values);
      if (!estimate) return std::nullopt;
      for (const auto& term : node.get<ExprSum>().terms) {
        auto e = log10_estimate(term, values);
        if (e && *e == *estimate) return sign_of(term, values);
      }
      return std::nullopt;
    }
    case ExprKind::Product: {
      double sign = 1.0;
      for (const auto& factor : node.get<ExprProduct>().factors) {
        auto s = sign_of(factor, values);
        if (!s) return std::nullopt;
        sign = sign * *s;
      }
      return sign;
    }
    case ExprKind::Power: {
      const auto& power = node.get<ExprPower>();
      auto s = sign_of(*power.base, values);
      if (!s) return std::nullopt;
      if (*s > 0.0) return 1.0;
      auto p = eval_complex(*power.exponent, values);
      if (!p.ok() || p->im != 0.0 || !std::isfinite(p->re) || p->re != std::floor(p->re)) return std::nullopt;
      return std::fmod(p->re, 2.0) == 0.0 ? 1.0 : -1.0;
    }
    case ExprKind::Function:
      if (node.get<ExprFunction>().func == ExprFunc::Exp) return 1.0;
      return sign_of_value(node, values);
    default: return sign_of_value(node, values);
  }
}

bool contains_log1p(const ExprNode& node) {
  switch (node.kind()) {
    case ExprKind::Sum:
      for (const auto& term : node.get<ExprSum>().terms)
        if (contains_log1p(term)) return true;
      return false;
    case ExprKind::Product:
      for (const auto& factor : node.get<ExprProduct>().factors)
        if (contains_log1p(factor)) return true;
      return false;
    case ExprKind::Power: {
      const auto& power = node.get<ExprPower>();
      return contains_log1p(*power.base) || contains_log1p(*power.exponent);
    }
    case ExprKind::Function: {
      const auto& fn = node.get<ExprFunction>();
      if (fn.func == ExprFunc::Log1p) return true;
      for (const auto& arg : fn.args)
        if (contains_log1p(arg)) return true;
      return false;
    }
    default: return false;
  }
}

std::optional<std::pair<double, double>> residual_sum(std::span<const ExprNode> terms, const SymbolValues& values,
                                                      const std::string& name, double value) {
  SymbolValues with_value = values;
  with_value[name] = value;
  double sum = 0.0, err = 0.0;
  for (const auto& term : terms) {
    auto v = eval_bounded(term, with_value);
    if (!v.ok() || !std::isfinite(v->re) || v->im != 0.0) return std::nullopt;
    sum = sum + v->re;
    err = err + v->err;
  }
  return std::pair<double, double>(sum, err);
}

}  // namespace qv
