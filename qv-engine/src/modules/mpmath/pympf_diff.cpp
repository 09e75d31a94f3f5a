// mpmath.diff and mpmath.taylor. A function made from an expression is
// handed to the symbolic algebra through its slots (exact derivatives by
// series or by symbolic differentiation); any other callable gets a first
// derivative by Ridders' method in floats, or by one central difference at
// raised precision when the working precision is extended.
//
// Sections:
//   1. Collectors
//   2. Numerical first derivatives
//   3. diff and taylor
#include <algorithm>
#include <cmath>
#include <limits>

#include "modules/mpmath/pympf_module.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Collectors

Status check_derivative_order(std::uint64_t order) {
  if (order > kMaxDerivativeCount)
    return PyError::value("the order of a derivative must be at most " + std::to_string(kMaxDerivativeCount));
  return ok_status();
}

Result<std::vector<double>> next_value_as_f64(std::span<const PyValue> values) {
  std::vector<double> out;
  out.reserve(values.size());
  for (const PyValue& v : values) {
    QV_TRY(double d, to_float(v));
    out.push_back(d);
  }
  return out;
}

Result<std::uint64_t> derivative_order(const PyValue& v) {
  QV_TRY(double d, to_float(v));
  // NaN, infinities, negative and fractional orders name no derivative;
  // reading them as 0 or truncating them would answer another question.
  if (!(d >= 0.0) || std::isinf(d) || std::trunc(d) != d)
    return PyError::value("the order of a derivative must be a whole number of 0 or more");
  const std::uint64_t order = saturating_u64(d);
  QV_CHECK(check_derivative_order(order));
  return order;
}

Result<std::vector<std::uint64_t>> next_value_as_order(std::span<const PyValue> values) {
  std::vector<std::uint64_t> out;
  out.reserve(values.size());
  for (const PyValue& v : values) {
    QV_TRY(std::uint64_t order, derivative_order(v));
    out.push_back(order);
  }
  return out;
}

Result<std::vector<BigFloat>> next_value_as_bigfloat(std::span<const PyValue> values) {
  std::vector<BigFloat> out;
  out.reserve(values.size());
  for (const PyValue& v : values) {
    auto x = value_to_bigfloat(v);
    if (!x) return PyError::type("a number is required");
    out.push_back(std::move(*x));
  }
  return out;
}

// ---------------------------------------------------------------------------
// 2. Numerical first derivatives

namespace {

constexpr int kRiddersSize = 12;           // tableau of 12 steps by 12 levels
constexpr double kRiddersShrink = 1.4;     // each step is the last / 1.4
constexpr double kRiddersFactor = 1.96;    // 1.4 squared: the extrapolation factor
constexpr double kRiddersStepScale = 0.1;  // the first step is 0.1 * max(|x|, 1)

// The larger of two error estimates, a NaN one ignored.
double larger_ignoring_nan(double a, double b) {
  if (std::isnan(a)) return b;
  if (std::isnan(b)) return a;
  return std::max(a, b);
}

// (f(x + h) - f(x - h)) / (h + h), f(x + h) asked first.
Result<double> central_difference(const PyValue& f, double x, double h) {
  QV_TRY(double up, call_at_float(f, x + h));
  QV_TRY(double down, call_at_float(f, x - h));
  return (up - down) / (h + h);
}

// The first derivative at extended precision: one central difference with
// a step of 2^(-10 - p) at 2p + 40 bits, rounded back to p bits.
PyResult extended_central_difference(const PyValue& f, const PyValue& x) {
  const std::uint64_t p = working_precision();
  PyValue quotient;
  {
    QV_TRY(PrecisionGuard guard, enter_precision_scoped("workprec", PyValue::from_int(static_cast<std::int64_t>(2 * p + 40))));
    QV_TRY(PyValue h, mpf_builtin(PyValue::from_float(std::pow(2.0, -10.0 - static_cast<double>(p)))));
    QV_TRY(PyValue x_up, py_add(x, h));
    QV_TRY(PyValue f_up, call_value(f, std::span<const PyValue>(&x_up, 1)));
    QV_TRY(PyValue x_down, py_sub(x, h));
    QV_TRY(PyValue f_down, call_value(f, std::span<const PyValue>(&x_down, 1)));
    QV_TRY(PyValue difference, py_sub(f_up, f_down));
    QV_TRY(PyValue two_h, py_mul(PyValue::from_int(2), h));
    QV_TRY(quotient, py_truediv(difference, two_h));
  }
  QV_TRY(PyValue zero, mpf_builtin(PyValue::from_int(0)));
  return py_add(quotient, zero);
}

}  // namespace

Result<double> ridders_derivative(const PyValue& f, double x) {
  double a[kRiddersSize][kRiddersSize] = {};
  double h = kRiddersStepScale * std::max(std::fabs(x), 1.0);
  QV_TRY(a[0][0], central_difference(f, x, h));
  double err = std::numeric_limits<double>::infinity();
  double answer = a[0][0];
  for (int i = 1; i < kRiddersSize; ++i) {
    h = h / kRiddersShrink;
    QV_TRY(a[0][i], central_difference(f, x, h));
    double fac = kRiddersFactor;
    for (int j = 1; j <= i; ++j) {
      a[j][i] = (a[j - 1][i] * fac - a[j - 1][i - 1]) / (fac - 1);
      fac = fac * kRiddersFactor;
      const double errt = larger_ignoring_nan(std::fabs(a[j][i] - a[j - 1][i]), std::fabs(a[j][i] - a[j - 1][i - 1]));
      if (errt <= err) {
        err = errt;
        answer = a[j][i];
      }
    }
    if (std::fabs(a[i][i] - a[i - 1][i - 1]) >= 2 * err) break;
  }
  return answer;
}

// ---------------------------------------------------------------------------
// 3. diff and taylor

namespace {

bool is_sequence(const PyValue& v) { return v.is(Tag::List) || v.is(Tag::Tuple); }

Result<std::vector<PyValue>> elements_of(const PyValue& v) { return iter_values(v); }

}  // namespace

PyResult mpmath_diff(std::span<const PyValue> args, std::span<const KeywordArg> keywords) {
  if (args.size() < 2) return PyError::type("diff() needs a point");
  const PyValue* order_spec = nullptr;
  if (args.size() == 3) {
    order_spec = &args[2];
  } else if (!keywords.empty() && keywords[0].name == "n") {
    order_spec = &keywords[0].value;
  }

  const PyValue& point_arg = args[1];
  std::vector<double> point;
  if (is_sequence(point_arg)) {
    QV_TRY(std::vector<PyValue> items, elements_of(point_arg));
    QV_TRY(point, next_value_as_f64(items));
  } else {
    QV_TRY(double x, to_float(point_arg));
    point.push_back(x);
  }

  std::vector<std::uint64_t> orders;
  if (!order_spec) {
    orders.assign(point.size(), 0);
    if (!orders.empty()) orders[0] = 1;
  } else if (is_sequence(*order_spec)) {
    QV_TRY(std::vector<PyValue> items, elements_of(*order_spec));
    QV_TRY(orders, next_value_as_order(items));
  } else {
    QV_TRY(std::uint64_t n, derivative_order(*order_spec));
    orders.push_back(n);
  }
  if (orders.size() != point.size()) return PyError::type("diff(): the orders do not match the point");

  const PyValue& f = args[0];
  if (auto diff = sym_hooks().expr_function_diff) {
    HookResult exact = diff(f, point_arg, point, orders);
    if (exact.handled()) return std::move(exact).take();
  }

  if (point.size() != 1 || orders[0] >= 2)
    return PyError::unsupported("mpmath.diff of higher order of a function with no expression");
  if (orders[0] == 0) {
    const PyValue x = PyValue::from_float(point[0]);
    return call_value(f, std::span<const PyValue>(&x, 1));
  }
  if (!precision_is_extended()) {
    QV_TRY(double d, ridders_derivative(f, point[0]));
    return PyValue::from_float(d);
  }
  if (is_sequence(point_arg)) {
    QV_TRY(std::vector<PyValue> items, elements_of(point_arg));
    return extended_central_difference(f, items[0]);
  }
  return extended_central_difference(f, point_arg);
}

PyResult mpmath_taylor(std::span<const PyValue> args) {
  if (args.size() < 2) return PyError::type("taylor() needs a point");
  QV_TRY(double x, to_float(args[1]));
  if (args.size() != 3) return PyError::type("taylor() needs an order");
  QV_TRY(std::uint64_t n, derivative_order(args[2]));
  if (auto taylor = sym_hooks().expr_function_taylor) {
    HookResult exact = taylor(args[0], x, n);
    if (exact.handled()) return std::move(exact).take();
  }
  return PyError::unsupported("mpmath.taylor of a function with no expression");
}

}  // namespace qv
