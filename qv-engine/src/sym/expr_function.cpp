// Function values made from expressions, the per-thread table that finds
// the expression behind one, and the derivatives of such functions that the
// mpmath module asks for.
//
// Sections:
//   1. The function body and the table
//   2. Making and calling
//   3. Derivatives in floats
//   4. The mpmath module's slots
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <memory>

#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"
#include "runtime/py_ops.h"
#include "sym/calculus.h"
#include "sym/expr_function.h"
#include "sym/pysym.h"
#include "sym/series.h"
#include "sym/sym_mpf.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. The function body and the table

namespace {

// Precisions above this evaluate in big floats.
constexpr std::uint64_t kDoublePrecision = 53;
// A node evaluated in big floats counts one work step per this many bits of
// precision (and one more): an operation on a 64-bit word costs about what
// one arithmetic step of the runtime does.
constexpr std::uint64_t kBitsPerWorkStep = 64;

PyResult expr_function_call(const Expr& expr, const std::vector<std::string>& names, std::uint64_t precision,
                            std::span<const PyValue> args);

struct ExprFunctionBody : FunctionBody {
  ExprFunctionBody(std::vector<std::string> n, Expr e, std::uint64_t p)
      : names(std::move(n)), expr(std::move(e)), precision(p) {}
  PyResult call(std::span<const PyValue> args) override { return expr_function_call(expr, names, precision, args); }

  std::vector<std::string> names;
  Expr expr;
  std::uint64_t precision;
  // Expires with the body: the table's weak reference to it.
  std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

struct ExprFunctionEntry {
  Expr expr;
  std::weak_ptr<const bool> alive;  // dead once the function's last copy is dropped
  const FunctionBody* body = nullptr;  // identity only; never followed
  std::vector<std::string> names;
};

struct ExprFunctionTable {
  BorrowFlag borrow;
  std::vector<ExprFunctionEntry> entries;
};

ExprFunctionTable& expr_function_table() {
  thread_local ExprFunctionTable table;
  return table;
}

}  // namespace

std::optional<std::pair<Expr, std::vector<std::string>>> function_expression_of(const PyValue& value) {
  if (!value.is(Tag::Function)) return std::nullopt;
  ExprFunctionTable& table = expr_function_table();
  ReadBorrow borrow(table.borrow);
  for (const ExprFunctionEntry& entry : table.entries) {
    if (entry.alive.expired()) continue;
    if (entry.body == &value.function()) return std::make_pair(entry.expr, entry.names);
  }
  return std::nullopt;
}

std::optional<std::string> find_undefined_constant(const Expr& expr) {
  switch (expr.kind()) {
    case ExprKind::ComplexInfinity: return "ComplexInfinity";
    case ExprKind::NaN: return "NaN";
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expr& a : expr.args()) {
        if (auto found = find_undefined_constant(a)) return found;
      }
      return std::nullopt;
    case ExprKind::Pow: {
      if (auto found = find_undefined_constant(expr.base())) return found;
      return find_undefined_constant(expr.exponent());
    }
    case ExprKind::Func: return find_undefined_constant(expr.argument());
    default: return std::nullopt;
  }
}

// ---------------------------------------------------------------------------
// 2. Making and calling

namespace {

PyError not_defined_there(std::string_view name) {
  return PyError::value("the expression is not defined there (" + std::string(name) + ")");
}

PyError not_real_error() { return PyError::value("the expression is not real there"); }

// The error of a call's evaluation fault: faults 0 to 2 name the Python
// exception they stand for.
PyError call_fault_error(EvalFault fault) {
  switch (fault) {
    case EvalFault::DivideByZero: return not_defined_there("ZeroDivisionError");
    case EvalFault::Overflow: return not_defined_there("OverflowError");
    case EvalFault::Undefined: return not_defined_there("ValueError");
    case EvalFault::WorkLimit: return eval_fault_to_error(fault);
    case EvalFault::NotReal: break;
  }
  return not_real_error();
}

PyResult expr_function_call(const Expr& expr, const std::vector<std::string>& names, std::uint64_t precision,
                            std::span<const PyValue> args) {
  if (working_precision() > kDoublePrecision) {
    QV_TRY(std::vector<BigFloat> values, next_value_as_bigfloat(args));
    // Every node is an operation on numbers of the precision's width.
    QV_CHECK(work_charge(expr.size() * (1 + working_precision() / kBitsPerWorkStep)));
    auto r = eval_sym_mpf(expr, names, values, precision);
    if (auto* error = std::get_if<SymEvalError>(&r)) return call_fault_error(static_cast<EvalFault>(*error));
    return bigfloat_to_value(std::get<BigFloat>(std::move(r)));
  }
  QV_TRY(std::vector<double> values, next_value_as_f64(args));
  const FloatLookup lookup = [&](std::string_view name) -> std::optional<double> {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return i < values.size() ? std::optional<double>(values[i]) : std::nullopt;
    }
    return std::nullopt;
  };
  auto r = expr_eval_real(expr, lookup);
  if (auto* fault = std::get_if<EvalFault>(&r)) return call_fault_error(*fault);
  return PyValue::from_float(std::get<double>(r));
}

}  // namespace

Result<PyValue> make_expr_function(const Expr& expr, std::vector<std::string> names) {
  std::vector<std::string> free;
  collect_free_symbols(expr, free);
  for (const std::string& symbol : free) {
    if (std::find(names.begin(), names.end(), symbol) == names.end())
      return PyError::value("unexpected variable " + symbol);
  }
  if (auto undefined = find_undefined_constant(expr)) return PyError::value("cannot evaluate " + *undefined);

  auto* body = new ExprFunctionBody(names, expr, working_precision());
  PyValue function = new_function(body);
  ExprFunctionTable& table = expr_function_table();
  WriteBorrow borrow(table.borrow);
  auto dead = [](const ExprFunctionEntry& e) { return e.alive.expired(); };
  table.entries.erase(std::remove_if(table.entries.begin(), table.entries.end(), dead), table.entries.end());
  if (table.entries.size() < kMaxExprFunctions)
    table.entries.push_back({expr, body->alive, body, std::move(names)});
  return function;
}

// ---------------------------------------------------------------------------
// 3. Derivatives in floats

namespace {

// The seed for a symbol: the first parameter of that name gets (point[i],
// direction[i]); other names are unbound.
SeedLookup direction_seed(const std::vector<std::string>& names, std::span<const double> point,
                          std::span<const double> direction) {
  return [&names, point, direction](std::string_view name) -> std::optional<std::pair<double, double>> {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return std::make_pair(point[i], direction[i]);
    }
    return std::nullopt;
  };
}

double factorial(std::uint64_t n) {
  double f = 1.0;
  for (std::uint64_t i = 2; i <= n; ++i) f *= static_cast<double>(i);
  return f;
}

// c * n! with n! the product 2 * 3 * ... * n taken in order, kept as a
// fraction and a power of two so that it never overflows: the same bits as
// c * factorial(n) wherever that product is a finite double, and the finite
// value beyond it (171! is no double; c * 171! may well be).
double times_factorial(double c, std::uint64_t n) {
  double f = 1.0;
  int exponent = 0;
  for (std::uint64_t i = 2; i <= n; ++i) {
    int shift = 0;
    f = std::frexp(f * static_cast<double>(i), &shift);
    exponent += shift;
  }
  return std::ldexp(c * f, exponent);
}

// Clears the underflow flag for one computation and tells whether the
// computation raised it; a flag raised before is raised again on leaving,
// so that a caller's own test of it is undisturbed.
class UnderflowWatch {
 public:
  UnderflowWatch() : raised_before_(std::fetestexcept(FE_UNDERFLOW) != 0) { std::feclearexcept(FE_UNDERFLOW); }
  ~UnderflowWatch() {
    if (raised_before_) std::feraiseexcept(FE_UNDERFLOW);
  }
  UnderflowWatch(const UnderflowWatch&) = delete;
  UnderflowWatch& operator=(const UnderflowWatch&) = delete;
  bool raised() const { return std::fetestexcept(FE_UNDERFLOW) != 0; }

 private:
  bool raised_before_;
};

// Whether the float series could not give the derivative c * n! to a
// float's precision: the coefficient c, the derivative divided by n!,
// overflowed, or lost its digits to underflow (it lies below the normal
// range, or is a zero that an underflow made). A NaN (a NaN point or
// value) passes on as before.
bool beyond_floats(double c, double derivative, bool underflowed) {
  if (std::isnan(c)) return false;
  if (std::isinf(c) || std::isinf(derivative)) return true;
  return std::fabs(c) < std::numeric_limits<double>::min() && (c != 0.0 || underflowed);
}

double integer_power(double base, std::uint64_t e) {
  double r = 1.0;
  for (std::uint64_t i = 0; i < e; ++i) r *= base;
  return r;
}

// A x = rhs by Gaussian elimination with partial pivoting (the later row on
// equal magnitudes), then back substitution.
std::vector<double> solve_normal_equations(std::vector<std::vector<double>> A, std::vector<double> rhs) {
  const std::size_t M = rhs.size();
  for (std::size_t m = 0; m < M; ++m) {
    std::size_t pivot = m;
    for (std::size_t r = m + 1; r < M; ++r) {
      if (std::fabs(A[r][m]) >= std::fabs(A[pivot][m])) pivot = r;
    }
    std::swap(A[m], A[pivot]);
    std::swap(rhs[m], rhs[pivot]);
    for (std::size_t r = m + 1; r < M; ++r) {
      const double factor = A[r][m] / A[m][m];
      for (std::size_t c = m; c < M; ++c) A[r][c] -= factor * A[m][c];
      rhs[r] -= factor * rhs[m];
    }
  }
  std::vector<double> x(M, 0.0);
  for (std::size_t r = M; r-- > 0;) {
    double sum = 0.0;
    for (std::size_t c = r + 1; c < M; ++c) sum += A[r][c] * x[c];
    x[r] = (rhs[r] - sum) / A[r][r];
  }
  return x;
}

// The mixed partial of the orders on the active coordinates by a
// least-squares fit of the directional derivatives of total order V over
// the directions with components in [-2, 2] and a positive first one.
Result<double> fitted_mixed_partial(const Expr& expr, const std::vector<std::string>& names,
                                    std::span<const double> point, std::span<const std::uint64_t> orders,
                                    const std::vector<std::size_t>& active, std::uint64_t V) {
  const std::size_t k = active.size();
  const auto indices = weak_compositions(k, V);
  std::vector<std::uint64_t> wanted_index;
  for (std::size_t j : active) wanted_index.push_back(orders[j]);
  const std::size_t wanted = static_cast<std::size_t>(
      std::find(indices.begin(), indices.end(), wanted_index) - indices.begin());
  const std::size_t M = indices.size();
  std::vector<std::vector<double>> A(M, std::vector<double>(M, 0.0));
  std::vector<double> rhs(M, 0.0);
  std::size_t grid = 1;
  for (std::size_t j = 0; j < k; ++j) grid *= 5;
  const double V_factorial = factorial(V);
  std::vector<double> d(k);
  std::vector<double> full(point.size(), 0.0);
  std::vector<double> w(M);
  for (std::size_t i = 0; i < grid; ++i) {
    std::size_t digits = i;
    for (std::size_t j = 0; j < k; ++j) {
      d[j] = static_cast<double>(digits % 5) - 2.0;
      digits /= 5;
    }
    if (!(d[0] > 0)) continue;
    for (std::size_t j = 0; j < k; ++j) full[active[j]] = d[j];
    QV_TRY(double D, directional_derivative(expr, names, point, full, V));
    for (std::size_t m = 0; m < M; ++m) {
      double product = 1.0;
      for (std::size_t j = 0; j < k; ++j) product *= integer_power(d[j], indices[m][j]) / factorial(indices[m][j]);
      w[m] = V_factorial * product;
    }
    for (std::size_t r = 0; r < M; ++r) {
      rhs[r] += D * w[r];
      for (std::size_t c = 0; c < M; ++c) A[r][c] += w[c] * w[r];
    }
  }
  return solve_normal_equations(std::move(A), std::move(rhs))[wanted];
}

}  // namespace

std::vector<std::vector<std::uint64_t>> weak_compositions(std::size_t k, std::uint64_t V) {
  if (k <= 1) return {{V}};
  std::vector<std::vector<std::uint64_t>> out;
  for (std::uint64_t a = 0; a <= V; ++a) {
    for (auto& rest : weak_compositions(k - 1, V - a)) {
      rest.insert(rest.begin(), a);
      out.push_back(std::move(rest));
    }
  }
  return out;
}

Result<double> directional_derivative(const Expr& expr, const std::vector<std::string>& names,
                                      std::span<const double> point, std::span<const double> direction,
                                      std::uint64_t n) {
  const UnderflowWatch underflow;
  auto r = expr_eval_point(expr, direction_seed(names, point, direction), n);
  if (auto* fault = std::get_if<EvalFault>(&r)) return eval_fault_to_error(*fault);
  const double c = std::get<Series>(r)[n];
  const double derivative = times_factorial(c, n);
  // Refused, not given rounded beyond recognition.
  if (n > 0 && beyond_floats(c, derivative, underflow.raised()))
    return PyError::value("the derivative is beyond the range or precision of a float here");
  return derivative;
}

Result<double> expr_derivative_f64(const Expr& expr, const std::vector<std::string>& names,
                                   std::span<const double> point, std::span<const std::uint64_t> orders) {
  std::uint64_t V = 0;
  std::vector<std::size_t> active;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    // Each order within the cap first, so that the sum cannot wrap.
    QV_CHECK(check_derivative_order(orders[i]));
    V += orders[i];
    if (orders[i] != 0) active.push_back(i);
  }
  QV_CHECK(check_derivative_order(V));
  if (V == 0) {
    const std::vector<double> still(point.size(), 0.0);
    auto r = expr_eval_point(expr, direction_seed(names, point, still), 0);
    if (auto* fault = std::get_if<EvalFault>(&r)) return eval_fault_to_error(*fault);
    return std::get<Series>(r)[0];
  }
  if (active.size() == 1) {
    std::vector<double> unit(point.size(), 0.0);
    unit[active[0]] = 1.0;
    return directional_derivative(expr, names, point, unit, V);
  }
  // The grid's directions lie on too few lines through the origin for a fit
  // of a higher total order: the normal equations would be singular.
  if (V > kMaxMixedDerivativeOrder)
    return PyError::value("a mixed derivative must be of total order at most " +
                          std::to_string(kMaxMixedDerivativeOrder));
  if (active.size() > kMaxMixedCoordinates)
    return PyError::value("a mixed derivative may involve at most " + std::to_string(kMaxMixedCoordinates) +
                          " variables");
  return fitted_mixed_partial(expr, names, point, orders, active, V);
}

// ---------------------------------------------------------------------------
// 4. The mpmath module's slots

HookResult expr_function_diff(const PyValue& f, const PyValue& point_arg, std::span<const double> point,
                              std::span<const std::uint64_t> orders) {
  auto recorded = function_expression_of(f);
  if (!recorded || recorded->second.size() != point.size()) return HookResult::not_handled();
  auto& [expr, names] = *recorded;
  if (!precision_is_extended()) {
    QV_TRY(double d, expr_derivative_f64(expr, names, point, orders));
    return PyValue::from_float(d);
  }
  std::uint64_t total = 0;
  for (std::uint64_t order : orders) {
    QV_CHECK(check_derivative_order(order));
    total += order;
  }
  QV_CHECK(check_derivative_order(total));
  Expr derivative = expr;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    for (std::uint64_t n = 0; n < orders[i]; ++n) {
      QV_TRY(derivative, expr_diff(derivative, names[i]));
    }
  }
  QV_TRY(PyValue function, make_expr_function(derivative, names));
  if (point_arg.is(Tag::List) || point_arg.is(Tag::Tuple)) {
    QV_TRY(std::vector<PyValue> items, iter_values(point_arg));
    return function.function().call(items);
  }
  return function.function().call(std::span<const PyValue>(&point_arg, 1));
}

HookResult expr_function_taylor(const PyValue& f, double x, std::uint64_t n) {
  auto recorded = function_expression_of(f);
  if (!recorded) return HookResult::not_handled();
  auto& [expr, names] = *recorded;
  if (names.size() != 1) return PyError::unsupported("mpmath.taylor of several variables");
  QV_CHECK(check_derivative_order(n));
  const std::string& name = names[0];
  const SeedLookup seed = [&name, x](std::string_view symbol) -> std::optional<std::pair<double, double>> {
    if (symbol == name) return std::make_pair(x, 1.0);
    return std::nullopt;
  };
  auto r = expr_eval_point(expr, seed, n);
  if (auto* fault = std::get_if<EvalFault>(&r)) return eval_fault_to_error(*fault);
  return new_list(f64s_into_values(std::get<Series>(std::move(r))));
}


}  // namespace qv::sym
