// Polynomials, the symbolic operator hook, the sympy module and the methods
// of Expr and Poly values, differentiation, expansion, substitution,
// integration, and evaluation in big floats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "modules/mpmath/pympf.h"
#include "modules/py_methods.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"
#include "sym/calculus.h"
#include "sym/poly.h"
#include "sym/pysym.h"
#include "sym/sym_mpf.h"

namespace {

using namespace qv;
using namespace qv::sym;

// "Expr:x + 1", "Poly:Poly(x, x, domain='QQ')", "float:0.5" or the error's
// debug text.
std::string show(const PyResult& r) {
  if (!r.ok()) return r.error().debug_text();
  return std::string(type_name(*r)) + ":" + py_repr(*r);
}

PyValue X() { return expr_into_value(Expr::symbol("x")); }
PyValue Y() { return expr_into_value(Expr::symbol("y")); }
PyValue I(long n) { return PyValue::from_int(n); }
PyValue F(double d) { return PyValue::from_float(d); }
PyValue E(Expr e) { return expr_into_value(std::move(e)); }

PyValue ok(PyResult r) {
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().debug_text());
  return r.ok() ? *r : PyValue();
}

PyValue sympy(std::string_view name, std::vector<PyValue> args) { return ok(sympy_call(name, args)); }
PyResult call(std::string_view name, std::vector<PyValue> args) { return sympy_call(name, args); }
PyValue poly(PyValue x, PyValue gen) { return sympy("Poly", {std::move(x), std::move(gen)}); }
PyResult method(const PyValue& v, std::string_view name, std::vector<PyValue> args = {}) {
  return call_method(v, name, args);
}
PyValue add(const PyValue& a, const PyValue& b) { return ok(py_add(a, b)); }
PyValue mul(const PyValue& a, const PyValue& b) { return ok(py_mul(a, b)); }
PyValue pw(const PyValue& a, const PyValue& b) { return ok(py_pow(a, b)); }

std::shared_ptr<const std::string> gen_x() { return std::make_shared<const std::string>("x"); }
Poly P(std::vector<long> c) {
  std::vector<mpq_class> q;
  for (long v : c) q.emplace_back(v);
  return poly_new(gen_x(), std::move(q));
}
std::string text(const Poly& p) { return expr_to_text(poly_as_expr(p)); }

TEST(SymPoly, Arithmetic) {
  const Poly x2m1 = P({-1, 0, 1});
  auto [q, r] = poly_divmod(x2m1, P({1, 1}).coefficients);
  EXPECT_EQ(text(q), "x - 1");
  EXPECT_TRUE(r.is_zero());
  auto [q2, r2] = poly_divmod(P({1, 1}), P({0, 0, 1}).coefficients);
  EXPECT_TRUE(q2.is_zero());
  EXPECT_EQ(text(r2), "x + 1");
  EXPECT_EQ(text(poly_gcd(x2m1, P({2, 2}))), "x + 1");
  EXPECT_TRUE(poly_add_coeffs(x2m1, poly_neg(x2m1).coefficients).coefficients.empty());
  EXPECT_EQ(text(poly_pow(P({}), 0)), "1");
  EXPECT_TRUE(poly_pow(P({}), 3).is_zero());
  EXPECT_EQ(text(poly_sqf_part(P({-1, 3, -3, 1}))), "x - 1");
  EXPECT_EQ(text(poly_sqf_part(P({3}))), "1");
  EXPECT_EQ(text(poly_integrate(P({3}))), "3*x");
  EXPECT_TRUE(poly_integrate(P({})).is_zero());
  EXPECT_EQ(text(P({1, 0, 1})), "x**2 + 1");
  EXPECT_TRUE(poly_as_expr(P({})).is_integer(0));
  EXPECT_EQ(poly_eval_horner(P({1, 0, 1}).coefficients, mpq_class(3)), 10);
}

TEST(SymPoly, SquareFreeDecomposition) {
  auto [lc, factors] = poly_sqf_list(P({4, -6, 0, 2}));
  EXPECT_EQ(lc, 2);
  ASSERT_EQ(factors.size(), 2u);
  EXPECT_EQ(text(factors[0].factor), "x + 2");
  EXPECT_EQ(factors[0].multiplicity, 1u);
  EXPECT_EQ(text(factors[1].factor), "x - 1");
  EXPECT_EQ(factors[1].multiplicity, 2u);
  auto [c5, none5] = poly_sqf_list(P({5}));
  EXPECT_EQ(c5, 5);
  EXPECT_TRUE(none5.empty());
  auto [c0, none0] = poly_sqf_list(P({}));
  EXPECT_EQ(c0, 0);
  EXPECT_TRUE(none0.empty());
  PyValue list = ok(method(poly_into_value(P({4, -6, 0, 2})), "sqf_list"));
  EXPECT_EQ(py_repr(list),
            "(2, [(Poly(x + 2, x, domain='QQ'), 1), (Poly(x - 1, x, domain='QQ'), 2)])");
}

TEST(SymPoly, CoefficientsOfExpressions) {
  const Expr x = Expr::symbol("x");
  const Expr y = Expr::symbol("y");
  auto coeffs = [](const Expr& e) {
    auto c = expr_poly_coeffs(e, "x").value();
    if (!c) return std::string("none");
    std::string out;
    for (const Expr& t : *c) out += (out.empty() ? "" : ", ") + expr_to_text(t);
    return "[" + out + "]";
  };
  EXPECT_EQ(coeffs(expr_pow(expr_add_all({x, Expr::integer(1)}), Expr::integer(2))), "[1, 2, 1]");
  EXPECT_EQ(coeffs(expr_mul(x, y)), "[0, y]");
  EXPECT_EQ(coeffs(expr_apply_func(FuncCode::Sin, x)), "none");
  EXPECT_EQ(coeffs(expr_pow(x, Expr::integer(600))), "none");
  EXPECT_EQ(coeffs(expr_pow(y, Expr::integer(2))), "[y**2]");
  auto failure = [](const Expr& e) { return std::get<PolyFailure>(expr_to_poly(e, gen_x()).value()); };
  EXPECT_EQ(failure(expr_mul(x, y)), PolyFailure::IrrationalCoefficient);
  EXPECT_EQ(failure(expr_pow(x, Expr::integer(-1))), PolyFailure::NotPolynomial);
}

TEST(SymHook, OperatorsOnExprAndPoly) {
  const PyValue x = X();
  const PyValue px = poly(x, x);
  const PyValue px2 = poly(pw(x, I(2)), x);
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"Poly(x**2) + 1", py_add(px2, I(1)), "Poly:Poly(x**2 + 1, x, domain='QQ')"},
      {"1 + Poly(x**2)", py_add(I(1), px2), "Poly:Poly(x**2 + 1, x, domain='QQ')"},
      {"Poly(x) * (x + 1)", py_mul(px, add(x, I(1))), "Poly:Poly(x**2 + x, x, domain='QQ')"},
      {"Poly(x) * y", py_mul(px, Y()), "Expr:x*y"},
      {"Poly(x) ** 3", py_pow(px, I(3)), "Poly:Poly(x**3, x, domain='QQ')"},
      {"Poly(x) ** 0", py_pow(px, I(0)), "Poly:Poly(1, x, domain='QQ')"},
      {"Poly(x) ** 513", py_pow(px, I(513)), "Expr:x**513"},
      {"Poly(x) ** -1", py_pow(px, I(-1)), "Expr:1/x"},
      {"Poly(x) ** 0.5", py_pow(px, F(0.5)), "Expr:sqrt(x)"},
      {"2 ** Poly(x)", py_pow(I(2), px), "Expr:2**x"},
      {"Poly(x) / 2", py_truediv(px, I(2)), "Expr:x/2"},
      {"Poly(x) * 0.5", py_mul(px, F(0.5)), "Poly:Poly(x/2, x, domain='QQ')"},
      {"Poly(x) + pi", py_add(px, E(Expr::pi())), "Expr:x + pi"},
      {"Poly(x) + 1+2j", py_add(px, PyValue::from_complex(1, 2)), "Type(\"cannot use complex as an expression\")"},
      {"Poly(x) + Poly(y)", py_add(px, poly(Y(), Y())), "Expr:x + y"},
      {"Poly(x) * 'a'", py_mul(px, new_str("a")), "Type(\"cannot use str as an expression\")"},
      {"x / 0", py_truediv(x, I(0)), "Expr:zoo"},
      {"0 / 0 with an Expr", py_truediv(E(Expr::integer(0)), I(0)), "Expr:zoo"},
      {"x / 0.0", py_truediv(x, F(0.0)), "Expr:zoo"},
      {"x + 0.5", py_add(x, F(0.5)), "Expr:x + 1/2"},
      {"x + 0.1", py_add(x, F(0.1)), "Expr:x + 3602879701896397/36028797018963968"},
      {"x * 'a'", py_mul(x, new_str("a")), "Type(\"unsupported operand for *\")"},
      {"x + True", py_add(x, PyValue::from_bool(true)), "Expr:x + 1"},
      {"x + 1j", py_add(x, PyValue::from_complex(0, 1)), "Type(\"unsupported operand for +\")"},
      {"x + nan", py_add(x, F(std::nan(""))), "Type(\"unsupported operand for +\")"},
      {"-x", py_neg(x), "Expr:-x"},
      {"-Poly(x**2)", py_neg(px2), "Poly:Poly(-x**2, x, domain='QQ')"},
      {"3 ** (2**40)", py_pow(E(Expr::integer(3)), I(1099511627776)), "Unsupported(\"an integer beyond 64 bits\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.result), c.expected) << c.name;
}

TEST(SymModule, Functions) {
  const PyValue x = X();
  const PyValue y = Y();
  const PyValue x3 = pw(x, I(3));
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"N(2)", call("N", {I(2)}), "float:2.0"},
      {"N(x)", call("N", {x}), "float:nan"},
      {"N(log(-1))", call("N", {sympy("log", {I(-1)})}), "complex:(nan+nanj)"},
      {"N(pi)", call("N", {E(Expr::pi())}), "float:3.141592653589793"},
      {"N(10**400)", call("N", {ok(py_pow(I(10), I(400)))}), "float:nan"},
      {"S(0.5)", call("S", {F(0.5)}), "Expr:1/2"},
      {"sqrt(x)", call("sqrt", {x}), "Expr:sqrt(x)"},
      {"sin(0)", call("sin", {I(0)}), "Expr:0"},
      {"sign(-3)", call("sign", {I(-3)}), "Expr:-1"},
      {"sign(0)", call("sign", {I(0)}), "Expr:0"},
      {"sign(pi - 4)", call("sign", {ok(py_sub(E(Expr::pi()), I(4)))}), "Expr:-1"},
      {"sign(x)", call("sign", {x}), "Unsupported(\"sign\")"},
      {"sign('a')", call("sign", {new_str("a")}), "Type(\"sign() of this value\")"},
      {"diff(x**3, x)", call("diff", {x3, x}), "Expr:3*x**2"},
      {"diff(x**3, x, 2)", call("diff", {x3, x, I(2)}), "Expr:6*x"},
      {"diff(x**3, x, 0)", call("diff", {x3, x, I(0)}), "Expr:x**3"},
      {"diff(x*y, x, y)", call("diff", {mul(x, y), x, y}), "Expr:1"},
      {"diff(x**3)", call("diff", {x3}), "Type(\"diff() needs a variable\")"},
      {"diff(x, x, 1001)", call("diff", {x, x, I(1001)}), "Value(\"the order of a derivative must be at most 1000\")"},
      {"diff(x, 2)", call("diff", {x, I(2)}), "Type(\"a variable is expected\")"},
      // Counts are read as mpmath.diff reads its orders: nothing becomes 0.
      {"diff(x**3, x, -1)", call("diff", {x3, x, I(-1)}), "Value(\"order of differentiation must be nonnegative\")"},
      {"diff(x**3, x, -inf)", call("diff", {x3, x, F(-std::numeric_limits<double>::infinity())}),
       "Value(\"order of differentiation must be nonnegative\")"},
      {"diff(x**3, x, nan)", call("diff", {x3, x, F(std::nan(""))}),
       "Value(\"the order of a derivative must be a whole number of 0 or more\")"},
      {"diff(x**3, x, 0.5)", call("diff", {x3, x, F(0.5)}),
       "Value(\"the order of a derivative must be a whole number of 0 or more\")"},
      {"diff(x**3, x, inf)", call("diff", {x3, x, F(std::numeric_limits<double>::infinity())}),
       "Value(\"the order of a derivative must be a whole number of 0 or more\")"},
      {"diff(x**3, x, 2.0)", call("diff", {x3, x, F(2.0)}), "Expr:6*x"},
      {"diff(x*y, x, -1, y)", call("diff", {mul(x, y), x, I(-1), y}),
       "Value(\"order of differentiation must be nonnegative\")"},
      {"(x**3).diff(x, 0.5)", method(x3, "diff", {x, F(0.5)}),
       "Value(\"the order of a derivative must be a whole number of 0 or more\")"},
      {"Poly(x**2 + 2x, x)", call("Poly", {add(pw(x, I(2)), mul(I(2), x)), x}), "Poly:Poly(x**2 + 2*x, x, domain='QQ')"},
      {"Poly(sin(x), x)", call("Poly", {sympy("sin", {x}), x}), "Other(\"PolynomialError\")"},
      {"Poly(x)", call("Poly", {x}), "Unsupported(\"Poly without a generator\")"},
      {"prod([2, x, 3])", call("prod", {new_list({I(2), x, I(3)})}), "Expr:6*x"},
      {"prod([])", call("prod", {new_list({})}), "Expr:1"},
      {"prod(5)", call("prod", {I(5)}), "Type(\"object is not iterable\")"},
      {"nope", call("nope", {x}), "Unsupported(\"sympy.nope\")"},
      {"sin()", call("sin", {}), "Type(\"sympy.sin() missing an argument\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.result), c.expected) << c.name;
}

TEST(SymModule, MethodsOfExprAndPoly) {
  const PyValue x = X();
  const PyValue y = Y();
  const PyValue px2 = poly(pw(x, I(2)), x);
  const PyValue pxy = poly(mul(x, y), x);
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"Poly(x**2).eval(3)", method(px2, "eval", {I(3)}), "Expr:9"},
      {"Poly(x**2).eval(3.0)", method(px2, "eval", {F(3.0)}), "float:9.0"},
      {"Poly(x**2).eval(True)", method(px2, "eval", {PyValue::from_bool(true)}), "Expr:1"},
      {"Poly(x**2).eval()", method(px2, "eval"), "Type(\"eval() needs a point\")"},
      {"zero degree", method(poly(I(0), x), "degree"), "float:-inf"},
      {"Poly(x**2).diff()", method(px2, "diff"), "Poly:Poly(2*x, x, domain='QQ')"},
      {"Poly(x*y, x).degree()", method(pxy, "degree"), "int:1"},
      {"Poly(x*y, x).as_expr()", method(pxy, "as_expr"), "Expr:x*y"},
      {"Poly(x*y, x).monic()", method(pxy, "monic"),
       "Unsupported(\"method .monic of a polynomial with irrational coefficients\")"},
      {"x.has(x)", method(x, "has", {x}), "bool:True"},
      {"(x + 1).has(x)", method(add(x, I(1)), "has", {x}), "bool:True"},
      {"x.has(2)", method(x, "has", {I(2)}), "bool:False"},
      {"x.has()", method(x, "has"), "bool:False"},
      {"x**2 .subs(x, 2)", method(pw(x, I(2)), "subs", {x, I(2)}), "Expr:4"},
      {"(x + y).subs({x: y, y: x})", method(add(x, y), "subs", {new_dict({{x, y}, {y, x}})}), "Expr:x + y"},
      {"x.subs()", method(x, "subs"), "Type(\".subs() missing an argument\")"},
      {"x.subs(1)", method(x, "subs", {I(1)}), "Type(\"subs() arguments\")"},
      {"x.evalf()", method(E(Expr::pi()), "evalf"), "float:3.141592653589793"},
      {"(x + 1)**2 .expand()", method(pw(add(x, I(1)), I(2)), "expand"), "Expr:x**2 + 2*x + 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.result), c.expected) << c.name;
}

TEST(SymCalculus, Derivatives) {
  const Expr x = Expr::symbol("x");
  const Expr y = Expr::symbol("y");
  auto d = [](const Expr& e) { return expr_to_text(expr_diff(e, "x").value()); };
  EXPECT_EQ(d(x), "1");
  EXPECT_EQ(d(y), "0");
  EXPECT_EQ(d(Expr::pi()), "0");
  EXPECT_EQ(d(Expr::complex_infinity()), "nan");
  EXPECT_EQ(d(expr_pow(x, Expr::integer(3))), "3*x**2");
  EXPECT_EQ(d(expr_pow(Expr::integer(2), x)), "2**x*log(2)");
  // The printer writes factors in their canonical order: a sum before a power.
  EXPECT_EQ(d(expr_pow(x, x)), "(log(x) + 1)*x**x");
  EXPECT_EQ(d(expr_apply_func(FuncCode::Sin, expr_pow(x, Expr::integer(2)))), "2*x*cos(x**2)");
  EXPECT_EQ(d(expr_apply_func(FuncCode::Exp, expr_mul(Expr::integer(3), x))), "3*exp(3*x)");
  EXPECT_EQ(d(expr_apply_func(FuncCode::Log, x)), "1/x");
  EXPECT_EQ(d(expr_apply_func(FuncCode::Abs, x)), "x/Abs(x)");
  EXPECT_EQ(d(expr_apply_func(FuncCode::Sin, Expr::integer(2))), "0");
  EXPECT_EQ(d(expr_mul(x, y)), "y");
  EXPECT_EQ(d(expr_mul(x, expr_apply_func(FuncCode::Sin, x))), "x*cos(x) + sin(x)");
}

TEST(SymCalculus, ExpansionSubstitutionAndUndefined) {
  const Expr x = Expr::symbol("x");
  const Expr y = Expr::symbol("y");
  const Expr z = Expr::symbol("z");
  const Expr x1 = expr_add_all({x, Expr::integer(1)});
  EXPECT_EQ(expr_to_text(expr_expand(expr_pow(x1, Expr::integer(2))).value()), "x**2 + 2*x + 1");
  EXPECT_EQ(expr_to_text(expr_expand(expr_pow(x1, Expr::integer(65))).value()), "(x + 1)**65");
  EXPECT_EQ(expr_to_text(expr_expand(expr_pow(x1, Expr::ratio(1, 2))).value()), "sqrt(x + 1)");
  EXPECT_EQ(expr_to_text(expr_expand(expr_mul(x, expr_add_all({y, z}))).value()), "x*y + x*z");
  EXPECT_EQ(expr_to_text(expr_expand(expr_apply_func(FuncCode::Sin, expr_pow(x1, Expr::integer(2)))).value()),
            "sin(x**2 + 2*x + 1)");
  EXPECT_EQ(expr_to_text(expr_subs(expr_add_all({x, y}), {{"x", y}, {"y", x}}).value()), "x + y");
  EXPECT_EQ(expr_to_text(expr_subs(x, {{"x", Expr::integer(2)}, {"x", Expr::integer(3)}}).value()), "2");
  EXPECT_EQ(expr_to_text(expr_subs(x1, {{"q", Expr::integer(2)}}).value()), "x + 1");
  EXPECT_TRUE(expr_has(x1, Expr::integer(1)));
  EXPECT_TRUE(expr_has(expr_pow(x, Expr::integer(2)), Expr::integer(2)));
  EXPECT_TRUE(expr_has(expr_mul(Expr::integer(2), x), expr_mul(Expr::integer(2), x)));
  EXPECT_FALSE(expr_is_undefined(x1));
  EXPECT_TRUE(expr_is_undefined(Expr::nan()));
  EXPECT_TRUE(expr_is_undefined(Expr::complex_infinity()));
}

TEST(SymCalculus, Integration) {
  const PyValue x = X();
  const PyValue y = Y();
  const PyValue z = expr_into_value(Expr::symbol("z"));
  auto integrate = [](const PyValue& f, std::vector<PyValue> args) { return show(method(f, "integrate", std::move(args))); };
  auto lin = [&](long a, long b) { return add(mul(I(a), x), I(b)); };
  EXPECT_EQ(integrate(pw(x, I(2)), {x}), "Expr:x**3/3");
  EXPECT_EQ(integrate(E(Expr::integer(3)), {x}), "Expr:3*x");
  EXPECT_EQ(integrate(mul(y, x), {x}), "Expr:y*x**2/2");
  EXPECT_EQ(integrate(pw(add(x, I(1)), I(2)), {x}), "Expr:x**3/3 + x**2 + x");
  EXPECT_EQ(integrate(sympy("sin", {lin(2, 1)}), {x}), "Expr:-cos(2*x + 1)/2");
  EXPECT_EQ(integrate(mul(I(5), sympy("cos", {x})), {x}), "Expr:5*sin(x)");
  EXPECT_EQ(integrate(sympy("exp", {ok(py_neg(x))}), {x}), "Expr:-exp(-x)");
  EXPECT_EQ(integrate(mul(y, sympy("exp", {mul(z, x)})), {x}), "Expr:y*exp(x*z)/z");
  EXPECT_EQ(integrate(add(pw(x, I(2)), sympy("sin", {x})), {x}), "Expr:x**3/3 - cos(x)");
  const std::string refused = "Unsupported(\"integrate of a non-polynomial\")";
  EXPECT_EQ(integrate(mul(x, sympy("sin", {x})), {x}), refused);
  EXPECT_EQ(integrate(sympy("exp", {pw(x, I(2))}), {x}), refused);
  EXPECT_EQ(integrate(pw(x, I(-1)), {x}), refused);
  EXPECT_EQ(integrate(pw(sympy("sin", {x}), I(2)), {x}), refused);
  EXPECT_EQ(integrate(x, {new_tuple({x, I(0), I(1)})}), "Expr:1/2");
  // Terms of equal degree print in their stored order.
  EXPECT_EQ(integrate(x, {new_tuple({x, y, z})}), "Expr:-y**2/2 + z**2/2");
  EXPECT_EQ(integrate(mul(x, y), {x, y}), "Expr:x**2*y**2/4");
  EXPECT_EQ(integrate(x, {new_tuple({x, I(0)})}), "Type(\"a variable is expected\")");
  EXPECT_EQ(integrate(x, {}), "Unsupported(\"integrate without a variable\")");
}

TEST(SymMpf, EvaluationAtWorkingPrecision) {
  PrecisionGuard guard;
  set_working_precision(100);
  const Expr x = Expr::symbol("x");
  const std::vector<std::string> names{"x"};
  auto at = [&](const Expr& e, double v, std::uint64_t b = 100) {
    return eval_sym_mpf(e, names, {BigFloat::from_double(v)}, b);
  };
  auto code = [&](const Expr& e, double v) {
    auto r = at(e, v);
    return std::holds_alternative<SymEvalError>(r) ? static_cast<int>(std::get<SymEvalError>(r)) : -1;
  };
  auto r = at(expr_add_all({expr_pow(x, Expr::integer(2)), Expr::ratio(1, 3)}), 2.0);
  ASSERT_TRUE(std::holds_alternative<BigFloat>(r));
  BigFloat expected(100);
  mpfr_set_ui(expected.get(), 13, MPFR_RNDN);
  mpfr_div_ui(expected.get(), expected.get(), 3, MPFR_RNDN);
  EXPECT_EQ(mpfr_cmp(std::get<BigFloat>(r).get(), expected.get()), 0);

  EXPECT_EQ(code(Expr::raw_pow(x, Expr::ratio(1, 2)), -4.0), 3);
  EXPECT_EQ(code(expr_pow(x, Expr::integer(-1)), 0.0), 0);
  EXPECT_EQ(code(Expr::raw_pow(x, Expr::number(mpq_class(mpz_class("100000000000000000000")))), 2.0), 1);
  const Expr minus8_x = Expr::raw_pow(Expr::integer(-8), x);
  auto cube = at(minus8_x, 3.0);
  ASSERT_TRUE(std::holds_alternative<BigFloat>(cube));
  EXPECT_EQ(bigfloat_to_f64(std::get<BigFloat>(cube)), -512.0);
  EXPECT_EQ(code(minus8_x, 0.5), 3);
  EXPECT_EQ(code(Expr::raw_func(FuncCode::Csc, x), 0.0), 0);
  EXPECT_EQ(code(Expr::raw_func(FuncCode::Asin, x), 2.0), 3);
  EXPECT_EQ(code(Expr::symbol("y"), 1.0), 2);
  auto log0 = at(Expr::raw_func(FuncCode::Log, x), 0.0);
  ASSERT_TRUE(std::holds_alternative<BigFloat>(log0));
  EXPECT_TRUE(std::get<BigFloat>(log0).is_inf() && std::get<BigFloat>(log0).sign_negative());

  // Numbers stay at the precision recorded when the function was made; the
  // rest follows the working precision.
  set_working_precision(240);
  auto third = eval_sym_mpf(Expr::ratio(1, 3), names, {}, 100);
  ASSERT_TRUE(std::holds_alternative<BigFloat>(third));
  EXPECT_LE(mpfr_min_prec(std::get<BigFloat>(third).get()), 100);
  auto pi = eval_sym_mpf(Expr::pi(), names, {}, 100);
  EXPECT_GT(mpfr_min_prec(std::get<BigFloat>(pi).get()), 200);
}

}  // namespace
