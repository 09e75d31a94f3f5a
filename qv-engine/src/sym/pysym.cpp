// Expr (tag 15) and Poly (tag 16) values of the runtime, the symbolic
// operator hook, the real float evaluator, the sympy module, and the
// runtime's slots that reach them. The runtime never includes this layer;
// install_symbolic_algebra fills the slots at the program's start.
//
// Sections:
//   1. Values
//   2. Conversions
//   3. The operator hook
//   4. Real float evaluation
//   5. The sympy module
//   6. Integration of a value
//   7. The runtime's slots
#include <cmath>
#include <limits>
#include <mutex>

#include "modules/mpmath/pympf_module.h"  // derivative_order
#include "numeric/pymath.h"
#include "runtime/py_ops.h"
#include "sym/calculus.h"
#include "sym/expr_function.h"
#include "sym/pysym.h"
#include "sym/symparse.h"

namespace qv::sym {

// ---------------------------------------------------------------------------
// 1. Values

namespace {

// Wraps Expr and Poly in runtime values and supplies the runtime with the operations on them:
// operators, float evaluation, sympy calls, integration and plain queries. Operands are converted
// to exact Expr or Poly form, computed on, and wrapped again by expr_into_value or
// poly_into_value. Those two throw until install_symbolic_algebra has filled the shared hook
// table, so that call must come first. Poly operands stay polynomials while both sides read as
// such in one generator, and otherwise fall back to Expr arithmetic.
struct ExprBody : Body {
  explicit ExprBody(Expr e) : expr(std::move(e)) {}
  Expr expr;
};

struct PolyBody : Body {
  explicit PolyBody(Poly p) : poly(std::move(p)) {}
  Poly poly;
};

}  // namespace

// The cast is unchecked, so the caller must have tested for Tag::Expr. The reference points into
// the value's body and must not outlive it.
const Expr& expr_of(const PyValue& v) { return static_cast<ExprBody*>(v.body())->expr; }
// As with expr_of, the caller must have tested the tag, here Tag::Poly.
const Poly& poly_of(const PyValue& v) { return static_cast<PolyBody*>(v.body())->poly; }

namespace {

// A value the runtime could not show or compute with is never made.
void require_installed() {
  // One slot stands for the whole table, since install_symbolic_algebra fills the slots together.
  if (!sym_hooks().binary_op) throw ProgrammingFault("an Expr or Poly value made before install_symbolic_algebra");
}

}  // namespace

PyValue expr_into_value(Expr expr) {
  require_installed();
  return new_module_value(Tag::Expr, new ExprBody(std::move(expr)));
}

PyValue poly_into_value(Poly p) {
  require_installed();
  return new_module_value(Tag::Poly, new PolyBody(std::move(p)));
}

// ---------------------------------------------------------------------------
// 2. Conversions

std::optional<Expr> exact_expr_of(const PyValue& v) {
  // Gives nothing, rather than an error, for a value without an exact form, so that each caller
  // can choose its own answer. A Poly also gives nothing and has to be handled before this call.
  switch (v.tag()) {
    case Tag::Bool: return Expr::integer(v.bool_value() ? 1 : 0);
    case Tag::Int: return Expr::number(mpq_class(mpz_class(static_cast<long>(v.int_value()))));
    case Tag::BigInt: return Expr::number(mpq_class(v.bigint()));
    case Tag::Fraction: return Expr::number(v.fraction());
    case Tag::Float: {
      // Infinities and NaN have no rational value, so they cannot become a Number.
      if (!std::isfinite(v.float_value())) return std::nullopt;
      auto q = fraction_from_float(v.float_value());
      if (!q.ok()) return std::nullopt;
      return Expr::number(std::move(q).value());
    }
    case Tag::Expr: return expr_of(v);
    default: return std::nullopt;
  }
}

Result<Expr> value_to_expr(const PyValue& v) {
  // The Poly test comes first because exact_expr_of would turn a Poly away.
  if (v.is(Tag::Poly)) return poly_as_expr(poly_of(v));
  if (auto e = exact_expr_of(v)) return std::move(*e);
  return PyError::type("cannot use " + std::string(type_name(v)) + " as an expression");
}

// There are three outcomes: a Poly, nothing when the value is no rational polynomial in this
// generator, and an error when the reading itself ran past a limit.
Result<std::optional<Poly>> value_to_poly(const std::shared_ptr<const std::string>& generator, const PyValue& v) {
  using Reading = std::optional<Poly>;
  if (v.is(Tag::Poly)) {
    const Poly& p = poly_of(v);
    // The names are compared, not the pointers, because two Polys made apart can hold separate
    // strings of the same text.
    if (*p.generator != *generator) return Reading();
    return Reading(p);
  }
  auto e = exact_expr_of(v);
  if (!e) return Reading();
  QV_TRY(auto p, expr_to_poly(*e, generator));
  // Both kinds of failure count as no Poly here, so x*y read in x gives nothing and poly_operation
  // moves on to Expr arithmetic.
  if (std::holds_alternative<PolyFailure>(p)) return Reading();
  return Reading(std::get<Poly>(std::move(p)));
}

Result<std::string> variable_name_of(const PyValue& v) {
  if (v.is(Tag::Str)) return std::string(v.str());
  if (v.is(Tag::Expr) && expr_of(v).is(ExprKind::Symbol)) return expr_of(v).name();
  return PyError::type("a variable is expected");
}

// ---------------------------------------------------------------------------
// 3. The operator hook

namespace {

// A / B: a zero Number divisor gives zoo whatever A is.
Expr divide(Expr a, Expr b) {
  if (b.is_integer(0)) return Expr::complex_infinity();
  return expr_div(std::move(a), std::move(b));
}

Expr combine(Expr a, Expr b, std::string_view op) {
  if (op == "+") return expr_add_all({std::move(a), std::move(b)});
  if (op == "-") return expr_add_all({std::move(a), expr_neg(std::move(b))});
  if (op == "*") return expr_mul_all({std::move(a), std::move(b)});
  if (op == "/") return divide(std::move(a), std::move(b));
  // Whatever is not one of the four operators above is computed as a power.
  return expr_pow(std::move(a), std::move(b));
}

// An exact power whose result would pass the runtime's big-integer cap is
// refused with the runtime's own message rather than left to grow.
std::optional<PyError> power_too_large(const Expr& a, const Expr& b) {
  // Only a Number raised to a Number is worked out as an exact value, so a power with a symbol on
  // either side is let through.
  if (a.is(ExprKind::Number) && b.is(ExprKind::Number) && exact_power_too_large(a.rational(), b.rational())) {
    return PyError::unsupported("an integer beyond 64 bits");
  }
  return std::nullopt;
}

// The Expr value of A op B: a power past the big-integer cap, and a
// result that would pass the algebra's size limit (the operands' nodes
// together, before any merge), are refused before they are built.
HookResult combined_value(Expr A, Expr B, std::string_view op) {
  if (op == "**") {
    if (auto error = power_too_large(A, B)) return std::move(*error);
  }
  // The 1 is for the node that joins the operands. The sizes must be read before both are moved
  // into combine.
  if (A.size() + B.size() + 1 > kMaxExprSize) return PyError::overflow();
  return expr_into_value(combine(std::move(A), std::move(B), op));
}

HookResult poly_operation(const PyValue& left, const PyValue& right, std::string_view op) {
  // With a Poly on both sides the left one sets the generator; the right one must then match it to
  // stay a Poly.
  const PyValue& P = left.is(Tag::Poly) ? left : right;
  const std::shared_ptr<const std::string>& gen = poly_of(P).generator;
  if (op == "+" || op == "-" || op == "*") {
    QV_TRY(auto A, value_to_poly(gen, left));
    QV_TRY(auto B, value_to_poly(gen, right));
    // If either side does not read as a polynomial, control drops to the Expr path at the end: a
    // Poly in x plus the symbol y gives an Expr.
    if (A && B) {
      if (op == "+") return poly_into_value(poly_add_coeffs(*A, B->coefficients));
      if (op == "-") return poly_into_value(poly_add_coeffs(*A, poly_neg(*B).coefficients));
      // The size and work of the product are settled here because poly_mul does not check them; a
      // refusal returns before anything is built.
      QV_CHECK(reserve_poly_product(A->coefficients, B->coefficients));
      return poly_into_value(poly_mul(*A, B->coefficients));
    }
  } else if (op == "**" && left.is(Tag::Poly)) {
    auto e = exact_expr_of(right);
    // Only whole exponents from 0 to kMaxPolyPower stay a Poly. The range test also guarantees
    // that the narrowing to 32 bits loses nothing.
    if (e && e->is(ExprKind::Number) && e->rational().get_den() == 1 && sgn(e->rational()) >= 0 &&
        e->rational() <= kMaxPolyPower) {
      const auto n = static_cast<std::uint32_t>(mpz_get_ui(e->rational().get_num_mpz_t()));
      QV_CHECK(reserve_poly_power(poly_of(left).coefficients, n));
      return poly_into_value(poly_pow(poly_of(left), n));
    }
  }
  // Reached by division, by powers outside that range and by operands that were not polynomials in
  // the generator. The result is then an Expr.
  auto A = value_to_expr(left);
  if (!A.ok()) return std::move(A).error();
  auto B = value_to_expr(right);
  if (!B.ok()) return std::move(B).error();
  return combined_value(std::move(A).value(), std::move(B).value(), op);
}

}  // namespace

HookResult sym_binary_op(const PyValue& left, const PyValue& right, std::string_view op) {
  // Poly goes first so that a Poly mixed with an Expr is handled there; the Expr path below cannot
  // convert a Poly.
  if (left.is(Tag::Poly) || right.is(Tag::Poly)) return poly_operation(left, right, op);
  // Neither side belongs to this layer, so the operation is handed back instead of being reported
  // as an error.
  if (!left.is(Tag::Expr) && !right.is(Tag::Expr)) return HookResult::not_handled();
  auto A = exact_expr_of(left);
  auto B = exact_expr_of(right);
  // At least one side is an Expr here, so an operand without an exact form, such as a string or an
  // infinite float, is a type error.
  if (!A || !B) return PyError::type("unsupported operand for " + std::string(op));
  return combined_value(std::move(*A), std::move(*B), op);
}

// ---------------------------------------------------------------------------
// 4. Real float evaluation

namespace {

using Real = std::variant<double, EvalFault>;

bool failed(const Real& r) { return std::holds_alternative<EvalFault>(r); }

// Evaluates the tree bottom up in doubles. The first fault met in a child is returned unchanged,
// so the order of the arguments decides which fault is reported; NaN is an ordinary value and
// carries on.
Real eval_real(const Expr& e, const FloatLookup& lookup) {
  switch (e.kind()) {
    case ExprKind::Number: {
      // A rational with no double value (beyond the float range) is NaN.
      const double d = ratio_nearest_double(e.rational());
      return std::isfinite(d) ? d : std::numeric_limits<double>::quiet_NaN();
    }
    case ExprKind::Pi: return 3.141592653589793;
    case ExprKind::E: return 2.718281828459045;
    case ExprKind::Symbol: {
      // With no lookup at all, every symbol counts as undefined.
      auto v = lookup ? lookup(e.name()) : std::nullopt;
      if (!v) return EvalFault::Undefined;
      return *v;
    }
    case ExprKind::Add:
    case ExprKind::Mul: {
      const bool sum = e.is(ExprKind::Add);
      std::optional<double> acc;
      for (const Expr& t : e.args()) {
        Real v = eval_real(t, lookup);
        if (failed(v)) return v;
        const double x = std::get<double>(v);
        // The first term is taken as it is: starting a sum from 0.0 would turn a lone -0.0 into
        // 0.0.
        acc = !acc ? x : sum ? *acc + x : *acc * x;
      }
      // This relies on a sum or product having at least one argument.
      return *acc;
    }
    case ExprKind::Pow: {
      Real base = eval_real(e.base(), lookup);
      if (failed(base)) return base;
      const double vb = std::get<double>(base);
      const Expr& x = e.exponent();
      // Whole exponents are settled from the exact rational, before any rounding, so a negative
      // base is allowed here.
      if (x.is(ExprKind::Number) && x.rational().get_den() == 1) {
        const mpz_class& num = x.rational().get_num();
        int n;
        if (mpz_fits_sint_p(num.get_mpz_t())) {
          n = static_cast<int>(mpz_get_si(num.get_mpz_t()));
        } else {
          // An exponent beyond int is clamped to the nearer end. It keeps its sign, which the zero
          // test below depends on.
          n = sgn(num) > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        }
        // std::pow would return an infinity here; the fault lets callers tell a division by zero
        // from a large value.
        if (vb == 0.0 && n < 0) return EvalFault::DivideByZero;
        return std::pow(vb, n);
      }
      // Square roots skip the general power. A negative base is a fault, while a NaN base fails
      // the comparison and comes out as NaN.
      if (x.is(ExprKind::Number) && x.rational() == mpq_class(1, 2)) {
        if (vb < 0.0) return EvalFault::NotReal;
        return std::sqrt(vb);
      }
      Real ex = eval_real(x, lookup);
      if (failed(ex)) return ex;
      const double vx = std::get<double>(ex);
      if (vb == 0.0 && vx < 0.0) return EvalFault::DivideByZero;
      // A negative base needs a whole exponent: -8 to the 1/3 is not real. The finite test matters
      // for NaN, which differs from its own truncation and would otherwise be reported as NotReal
      // instead of passing through.
      if (vb < 0.0 && std::isfinite(vx) && vx != std::trunc(vx)) return EvalFault::NotReal;
      return float_pow(vb, vx);
    }
    case ExprKind::Func: {
      Real arg = eval_real(e.argument(), lookup);
      if (failed(arg)) return arg;
      const double v = std::get<double>(arg);
      switch (e.code()) {
        case FuncCode::Sin: return std::sin(v);
        case FuncCode::Cos: return std::cos(v);
        case FuncCode::Tan: return std::tan(v);
        case FuncCode::Sec: return 1.0 / std::cos(v);
        case FuncCode::Csc:
          // csc(0) and cot(0) would divide by an exact zero, so both report a fault instead of an
          // infinity.
          if (std::sin(v) == 0.0) return EvalFault::DivideByZero;
          return 1.0 / std::sin(v);
        case FuncCode::Cot:
          if (std::sin(v) == 0.0) return EvalFault::DivideByZero;
          return std::cos(v) / std::sin(v);
        case FuncCode::Asin:
          // Outside [-1, 1] the inverse has no real value. NaN fails this comparison and passes
          // through std::asin as NaN.
          if (std::fabs(v) > 1.0) return EvalFault::NotReal;
          return std::asin(v);
        case FuncCode::Acos:
          if (std::fabs(v) > 1.0) return EvalFault::NotReal;
          return std::acos(v);
        case FuncCode::Atan: return std::atan(v);
        case FuncCode::Sinh: return float_sinh(v);
        case FuncCode::Cosh: return float_cosh(v);
        case FuncCode::Tanh: return float_tanh(v);
        case FuncCode::Exp: return float_exp(v);
        case FuncCode::Log:
          if (v < 0.0) return EvalFault::NotReal;
          // The logarithm of zero is answered with its limit, not with a fault, unlike the zero
          // divisors above.
          if (v == 0.0) return -std::numeric_limits<double>::infinity();
          return float_log(v);
        case FuncCode::Abs: return std::fabs(v);
      }
      return EvalFault::Undefined;
    }
    default: return EvalFault::Undefined;  // zoo, nan
  }
}

}  // namespace

std::variant<double, EvalFault> expr_eval_real(const Expr& expr, const FloatLookup& lookup) {
  return eval_real(expr, lookup);
}

// ---------------------------------------------------------------------------
// 5. The sympy module

namespace {

// A null lookup: an expression with a free symbol then evaluates to the Undefined fault.
const FloatLookup kNoSymbolValues = nullptr;

Result<PyValue> first_argument(std::span<const PyValue> args, std::string_view name) {
  if (args.empty()) return PyError::type("sympy." + std::string(name) + "() missing an argument");
  return args[0];
}

std::optional<FuncCode> func_code_of(std::string_view name) {
  // The search casts each integer below kFuncCodeCount to a code, so the codes must run from 0
  // without gaps.
  for (int c = 0; c < kFuncCodeCount; ++c) {
    if (func_name(static_cast<FuncCode>(c)) == name) return static_cast<FuncCode>(c);
  }
  return std::nullopt;
}

PyResult sympy_n(const PyValue& x) {
  // Plain numbers skip the exact form. That also lets infinite and NaN floats through, which
  // value_to_expr would refuse.
  if (x.is(Tag::Int) || x.is(Tag::Float)) {
    QV_TRY(double d, to_float(x));
    return PyValue::from_float(d);
  }
  QV_TRY(Expr e, value_to_expr(x));
  Real v = eval_real(e, kNoSymbolValues);
  if (!failed(v)) return PyValue::from_float(std::get<double>(v));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A value that is not real is shown as a complex NaN, while undefined values and zero divisors
  // give a float NaN, so the two cases stay apart.
  if (std::get<EvalFault>(v) == EvalFault::NotReal) return PyValue::from_complex(nan, nan);
  return PyValue::from_float(nan);
}

PyResult sympy_sign(const PyValue& x) {
  auto e = exact_expr_of(x);
  if (!e) return PyError::type("sign() of this value");
  // An exact Number gives its sign without rounding, so a rational too small for a double still
  // counts as positive or negative.
  if (e->is(ExprKind::Number)) return expr_into_value(Expr::integer(sgn(e->rational())));
  Real v = eval_real(*e, kNoSymbolValues);
  // A free symbol ends up here, because no symbol has a value in this evaluation.
  if (failed(v)) return PyError::unsupported("sign");
  const double d = std::get<double>(v);
  return expr_into_value(Expr::integer(d < 0.0 ? -1 : d > 0.0 ? 1 : 0));
}

// A count of diff: a whole number of 0 or more, as mpmath.diff reads its
// orders (reading -1, NaN or 0.5 as 0 would answer another question); a
// negative count is refused in sympy's own words. Each order rebuilds the
// whole tree, so the count has mpmath's cap too.
Result<std::uint64_t> diff_count(const PyValue& count) {
  QV_TRY(double value, to_float(count));
  // The double serves only this sign test; derivative_order then reads the count again from the
  // value itself.
  if (value < 0) return PyError::value("order of differentiation must be nonnegative");
  return derivative_order(count);
}

PyResult sympy_diff(std::span<const PyValue> args) {
  QV_TRY(Expr e, value_to_expr(args[0]));
  if (args.size() < 2) return PyError::type("diff() needs a variable");
  std::size_t i = 1;
  while (i < args.size()) {
    QV_TRY(std::string name, variable_name_of(args[i]));
    std::uint64_t n = 1;
    // A number after a variable is its count: after the expression, the arguments x, 2, y
    // differentiate twice by x and once by y. A count is only looked for right behind a variable,
    // so two numbers in a row fail in variable_name_of.
    if (i + 1 < args.size() && (args[i + 1].is(Tag::Int) || args[i + 1].is(Tag::Float))) {
      QV_TRY(n, diff_count(args[i + 1]));
      i += 2;
    } else {
      i += 1;
    }
    // Each round replaces e by its derivative, so later variables act on the result so far. A
    // count of 0 leaves e as it was.
    for (std::uint64_t k = 0; k < n; ++k) {
      QV_TRY(e, expr_diff(e, name));
    }
  }
  return expr_into_value(std::move(e));
}

PyResult sympy_poly(std::span<const PyValue> args) {
  if (args.size() < 2) return PyError::unsupported("Poly without a generator");
  QV_TRY(std::string gen_name, variable_name_of(args[1]));
  auto gen = std::make_shared<const std::string>(std::move(gen_name));
  if (args[0].is(Tag::Poly)) return poly_into_value(poly_new(gen, poly_of(args[0]).coefficients));
  QV_TRY(Expr e, value_to_expr(args[0]));
  // e is passed on without being moved, because the symbolic case below reads it a second time.
  QV_TRY(auto p, expr_to_poly(e, gen));
  if (std::holds_alternative<Poly>(p)) return poly_into_value(std::get<Poly>(std::move(p)));
  if (std::get<PolyFailure>(p) == PolyFailure::NotPolynomial) return PyError::other("PolynomialError");
  // Only the irrational case is left. The same expression has just been read as a polynomial, so
  // the optional is filled and can be dereferenced in the next step.
  QV_TRY(std::optional<std::vector<Expr>> coefficients, expr_poly_coeffs(e, *gen));
  std::vector<Expr> cs = std::move(*coefficients);
  while (!cs.empty() && cs.back().is_integer(0)) cs.pop_back();
  // Poly(x*y + 1, x) keeps [1, y] as its symbolic list. The rational list stays empty, as the Poly
  // type demands when symbolic coefficients are present.
  Poly symbolic{{}, gen, std::make_shared<const std::vector<Expr>>(std::move(cs))};
  return poly_into_value(std::move(symbolic));
}

PyResult sympy_prod(const PyValue& x) {
  // Starting from an Expr and not a plain int makes the product of an empty sequence an Expr too.
  PyValue acc = expr_into_value(Expr::integer(1));
  QV_TRY(std::vector<PyValue> items, iter_values(x));
  for (const PyValue& item : items) {
    QV_TRY(acc, py_mul(acc, item));
  }
  return acc;
}

}  // namespace

PyResult sympy_call(std::string_view name, std::span<const PyValue> args) {
  const bool known = name == "N" || name == "S" || name == "sqrt" || name == "sign" || name == "diff" ||
                     name == "Poly" || name == "prod" || func_code_of(name).has_value();
  // Names are checked before arguments, so an unknown function is reported as unsupported even
  // when it is called with none.
  if (!known) return PyError::unsupported("sympy." + std::string(name));
  QV_TRY(PyValue x, first_argument(args, name));
  if (name == "N") return sympy_n(x);
  if (name == "S") {
    // A Poly is returned as it is; going through value_to_expr would turn it into an Expr.
    if (x.is(Tag::Poly)) return x;
    if (x.is(Tag::Str)) {
      auto read = parse_expression(x.str());
      // The parser answers with either an Expr or a message, and the message becomes the text of
      // the value error.
      if (auto* message = std::get_if<std::string>(&read)) return PyError::value(std::move(*message));
      return expr_into_value(std::get<Expr>(std::move(read)));
    }
    QV_TRY(Expr e, value_to_expr(x));
    return expr_into_value(std::move(e));
  }
  if (name == "sqrt") {
    QV_TRY(Expr e, value_to_expr(x));
    // A square root is stored as a power of exactly 1/2, the exponent that eval_real picks out for
    // std::sqrt.
    return expr_into_value(expr_pow(std::move(e), Expr::ratio(1, 2)));
  }
  if (name == "sign") return sympy_sign(x);
  // diff and Poly take the whole argument list, since they need the variables that follow the
  // first argument.
  if (name == "diff") return sympy_diff(args);
  if (name == "Poly") return sympy_poly(args);
  if (name == "prod") return sympy_prod(x);
  QV_TRY(Expr e, value_to_expr(x));
  // The dereference holds because the other known names have returned by now, so this one passed
  // the check through func_code_of.
  return expr_into_value(expr_apply_func(*func_code_of(name), std::move(e)));
}

// ---------------------------------------------------------------------------
// 6. Integration of a value

PyResult sym_integrate(const Expr& expr, std::span<const PyValue> args) {
  if (args.empty()) return PyError::unsupported("integrate without a variable");
  Expr r = expr;
  // Arguments are applied from left to right, each to the result of the one before, so the bounds
  // of an earlier one may contain a variable that a later one integrates over.
  for (const PyValue& arg : args) {
    // Three items mean a variable with its lower and upper bound. A tuple of another length falls
    // to the other branch, where variable_name_of rejects it.
    if (arg.is(Tag::Tuple) && arg.tuple_cell().items.size() == 3) {
      const auto& items = arg.tuple_cell().items;
      QV_TRY(std::string name, variable_name_of(items[0]));
      QV_TRY(Expr A, value_to_expr(items[1]));
      QV_TRY(Expr B, value_to_expr(items[2]));
      QV_TRY(Expr F, integrate_in(r, name));
      // For x over (x, 0, 2) the antiderivative is x**2/2, and the value at 2 less the value at 0
      // is 2.
      QV_TRY(Expr at_b, expr_subs(F, {{name, B}}));
      QV_TRY(Expr at_a, expr_subs(F, {{name, A}}));
      r = expr_add_all({std::move(at_b), expr_neg(std::move(at_a))});
    } else {
      QV_TRY(std::string name, variable_name_of(arg));
      QV_TRY(r, integrate_in(r, name));
    }
  }
  // The result is expanded once, after the last integration, and not between the steps.
  QV_TRY(Expr expanded, expr_expand(r));
  return expr_into_value(std::move(expanded));
}

// ---------------------------------------------------------------------------
// 7. The runtime's slots

namespace {

std::string value_text(const PyValue& v) {
  if (v.is(Tag::Poly)) return expr_to_text(poly_as_expr(poly_of(v)));
  return expr_to_text(expr_of(v));
}

bool expr_value_truth(const PyValue& v) {
  const Expr& e = expr_of(v);
  // Only the exact Number 0 is false. An expression that has not been reduced to a Number is true,
  // even if its value would be zero.
  return !(e.is(ExprKind::Number) && sgn(e.rational()) == 0);
}

bool poly_value_truth(const PyValue& v) { return !poly_of(v).coefficients.empty(); }

std::optional<double> expr_value_to_double(const PyValue& v) { return expr_eval_f64(expr_of(v), nullptr); }

OptValue exact_value_of(const PyValue& v) {
  // An Expr is handed back as the same value, without building a new body.
  if (v.is(Tag::Expr)) return v;
  auto e = exact_expr_of(v);
  if (!e) return std::nullopt;
  return expr_into_value(std::move(*e));
}

// Either side may be a plain number, which is compared by its exact form. A value without such a
// form is equal to nothing here.
bool expr_values_equal(const PyValue& a, const PyValue& b) {
  auto x = exact_expr_of(a);
  auto y = exact_expr_of(b);
  return x && y && expr_equal(*x, *y);
}

bool poly_values_equal(const PyValue& a, const PyValue& b) {
  const Poly& p = poly_of(a);
  const Poly& q = poly_of(b);
  if (*p.generator != *q.generator || p.coefficients != q.coefficients) return false;
  // If just one side has a symbolic list the two differ; if neither has, the rational lists
  // compared above have settled it.
  if (!p.symbolic || !q.symbolic) return !p.symbolic && !q.symbolic;
  // Both may share one list, which saves comparing it entry by entry.
  if (p.symbolic == q.symbolic) return true;
  if (p.symbolic->size() != q.symbolic->size()) return false;
  for (std::size_t i = 0; i < p.symbolic->size(); ++i) {
    if (!expr_equal((*p.symbolic)[i], (*q.symbolic)[i])) return false;
  }
  return true;
}

std::string poly_generator_name(const PyValue& v) { return *poly_of(v).generator; }

std::optional<mpq_class> expr_value_number(const PyValue& v) {
  const Expr& e = expr_of(v);
  if (!e.is(ExprKind::Number)) return std::nullopt;
  return e.rational();
}

bool expr_value_has(const PyValue& expr, const PyValue& target) { return expr_has(expr_of(expr), expr_of(target)); }

PyResult expr_value_subs(const PyValue& expr, std::span<const ValuePair> pairs) {
  std::vector<SubsPair> subs;
  subs.reserve(pairs.size());
  for (const auto& [key, value] : pairs) {
    QV_TRY(std::string name, variable_name_of(key));
    QV_TRY(Expr replacement, value_to_expr(value));
    // The pairs are collected first and passed on in one call, so a key that is no variable fails
    // before any substitution is made.
    subs.push_back({std::move(name), std::move(replacement)});
  }
  QV_TRY(Expr substituted, expr_subs(expr_of(expr), subs));
  return expr_into_value(std::move(substituted));
}

PyResult expr_value_expand(const PyValue& expr) {
  QV_TRY(Expr expanded, expr_expand(expr_of(expr)));
  return expr_into_value(std::move(expanded));
}

PyResult expr_value_integrate(const PyValue& expr, std::span<const PyValue> args) {
  return sym_integrate(expr_of(expr), args);
}

std::vector<mpq_class> poly_value_coefficients(const PyValue& v) { return poly_of(v).coefficients; }

std::optional<std::size_t> poly_value_symbolic_length(const PyValue& v) {
  const Poly& p = poly_of(v);
  if (!p.symbolic) return std::nullopt;
  return p.symbolic->size();
}

PyValue poly_value_as_expr(const PyValue& v) {
  const Poly& p = poly_of(v);
  // Rational coefficients take the direct route. Below, the symbolic list is joined with the
  // powers of the generator, so [1, y] in x becomes 1 + x*y.
  if (!p.symbolic) return expr_into_value(poly_as_expr(p));
  const Expr g = Expr::symbol(*p.generator);
  std::vector<Expr> terms;
  const auto& c = *p.symbolic;
  for (std::size_t k = 0; k < c.size(); ++k) {
    Expr power = expr_pow(g, Expr::integer(static_cast<long>(k)));
    terms.push_back(k == 0 ? expr_mul(c[k], std::move(power)) : expr_mul_all({c[k], std::move(power)}));
  }
  return expr_into_value(expr_add_all(std::move(terms)));
}

PyValue poly_value_derivative(const PyValue& v) { return poly_into_value(poly_derivative(poly_of(v))); }
PyValue poly_value_integrate(const PyValue& v) { return poly_into_value(poly_integrate(poly_of(v))); }
PyValue poly_value_monic(const PyValue& v) { return poly_into_value(poly_monic(poly_of(v))); }
PyValue poly_value_sqf_part(const PyValue& v) { return poly_into_value(poly_sqf_part(poly_of(v))); }

std::pair<PyValue, std::vector<PyValue>> poly_value_sqf_list(const PyValue& v) {
  auto [content, factors] = poly_sqf_list(poly_of(v));
  std::vector<PyValue> items;
  items.reserve(factors.size());
  for (SqfFactor& f : factors) {
    // Each factor is paired with its multiplicity: 2*x*(x - 1)**2 gives the leading coefficient 2
    // and the tuples (x, 1) and (x - 1, 2).
    items.push_back(new_tuple({poly_into_value(std::move(f.factor)), PyValue::from_int(f.multiplicity)}));
  }
  return {expr_into_value(Expr::number(content)), std::move(items)};
}

PyValue negate_value(const PyValue& v) {
  if (v.is(Tag::Poly)) return poly_into_value(poly_neg(poly_of(v)));
  // Anything that is not a Poly must be an Expr here, because expr_of does not check.
  return expr_into_value(expr_neg(expr_of(v)));
}

}  // namespace

void install_symbolic_algebra() {
  static std::once_flag installed;
  // Repeated or simultaneous calls fill the table only once, and a caller that arrives during the
  // filling waits until it is done.
  std::call_once(installed, [] {
    // This is a reference to the runtime's own table, so the assignments below are what its calls
    // see.
    SymHooks& hooks = sym_hooks();
    hooks.expr_function_diff = &expr_function_diff;
    hooks.expr_function_taylor = &expr_function_taylor;
    // require_installed tests this slot, so without it no Expr or Poly value can be made.
    hooks.binary_op = &sym_binary_op;
    hooks.negate = &negate_value;
    hooks.expr_truth = &expr_value_truth;
    hooks.poly_truth = &poly_value_truth;
    hooks.expr_to_double = &expr_value_to_double;
    hooks.exact_of_value = &exact_value_of;
    hooks.expr_equal = &expr_values_equal;
    hooks.poly_equal = &poly_values_equal;
    hooks.to_text = &value_text;
    hooks.poly_generator = &poly_generator_name;
    hooks.expr_number = &expr_value_number;
    hooks.expr_has = &expr_value_has;
    hooks.expr_subs = &expr_value_subs;
    hooks.expr_expand = &expr_value_expand;
    hooks.expr_integrate = &expr_value_integrate;
    hooks.sympy_call = &sympy_call;
    hooks.poly_coefficients = &poly_value_coefficients;
    hooks.poly_symbolic_length = &poly_value_symbolic_length;
    hooks.poly_as_expr = &poly_value_as_expr;
    hooks.poly_derivative = &poly_value_derivative;
    hooks.poly_integrate = &poly_value_integrate;
    hooks.poly_monic = &poly_value_monic;
    hooks.poly_sqf_part = &poly_value_sqf_part;
    hooks.poly_sqf_list = &poly_value_sqf_list;
  });
}

}  // namespace qv::sym
