// The symbolic core: term order, canonical sums and products, powers and
// functions, printing and float evaluation, and Expr values in the runtime.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/py_text.h"
#include "sym/sym.h"

namespace {

using namespace qv;
using namespace qv::sym;

Expr n(long v) { return Expr::integer(v); }
Expr q(long p, long d) { return Expr::ratio(p, d); }
Expr s(const char* name) { return Expr::symbol(name); }
Expr add(Expr a, Expr b) { return expr_add_all({std::move(a), std::move(b)}); }
Expr sub(Expr a, Expr b) { return add(std::move(a), expr_neg(std::move(b))); }
Expr mul(Expr a, Expr b) { return expr_mul(std::move(a), std::move(b)); }
Expr pw(Expr a, Expr b) { return expr_pow(std::move(a), std::move(b)); }
Expr fn(FuncCode c, Expr a) { return expr_apply_func(c, std::move(a)); }
Expr pi() { return Expr::pi(); }
Expr zoo() { return Expr::complex_infinity(); }

const Expr x = s("x");
const Expr y = s("y");

// The stored structure, so that canonical forms are checked beyond their
// printed text: Add[...], Mul[...], Pow(b, e), f(a), numbers and names.
std::string shape(const Expr& e) {
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::string out = e.is(ExprKind::Add) ? "Add[" : "Mul[";
      for (std::size_t i = 0; i < e.args().size(); ++i) out += (i ? ", " : "") + shape(e.args()[i]);
      return out + "]";
    }
    case ExprKind::Pow: return "Pow(" + shape(e.base()) + ", " + shape(e.exponent()) + ")";
    case ExprKind::Func: return std::string(func_name(e.code())) + "(" + shape(e.argument()) + ")";
    default: return expr_to_text(e);
  }
}

TEST(SymOrder, TotalOrderOfExpressions) {
  struct Case {
    const char* name;
    Expr less;
    Expr greater;
  };
  const std::vector<Case> cases = {
      {"-5 < 1/2", n(-5), q(1, 2)},
      {"1/2 < 1", q(1, 2), n(1)},
      {"1000 < pi", n(1000), pi()},
      {"pi < E", pi(), Expr::e()},
      {"E < X", Expr::e(), s("X")},
      {"X < x", s("X"), x},
      {"x < x1", x, s("x1")},
      {"x1 < y", s("x1"), y},
      {"a < ab < b", s("ab"), s("b")},
      {"1 + x < 1 + x + y", add(n(1), x), add(add(n(1), x), y)},
      {"2*x < 3*x", mul(n(2), x), mul(n(3), x)},
      {"x**2 < x**3", pw(x, n(2)), pw(x, n(3))},
      {"x**3 < y**2", pw(x, n(3)), pw(y, n(2))},
      {"sin(y) < cos(x)", fn(FuncCode::Sin, y), fn(FuncCode::Cos, x)},
      {"log(x) < Abs(x)", fn(FuncCode::Log, x), fn(FuncCode::Abs, x)},
      {"a power < a function", pw(y, n(9)), fn(FuncCode::Sin, x)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(expr_cmp(c.less, c.greater) < 0) << c.name;
    EXPECT_TRUE(expr_cmp(c.greater, c.less) > 0) << c.name;
  }
  EXPECT_TRUE(expr_equal(pw(x, n(2)), pw(s("x"), n(2))));
  EXPECT_TRUE(expr_equal(Expr::nan(), Expr::nan()));
}

TEST(SymOrder, SplitCoefficientAndFreeSymbols) {
  struct Case {
    Expr term;
    const char* coefficient;
    const char* rest;
  };
  const std::vector<Case> cases = {
      {n(0), "0", "1"},
      {expr_neg(x), "-1", "x"},
      {mul(mul(n(2), x), y), "2", "Mul[x, y]"},
      {mul(x, y), "1", "Mul[x, y]"},
      {fn(FuncCode::Sin, x), "1", "sin(x)"},
  };
  for (const Case& c : cases) {
    auto [coefficient, rest] = split_coefficient(c.term);
    EXPECT_EQ(coefficient.get_str(), c.coefficient) << shape(c.term);
    EXPECT_EQ(shape(rest), c.rest) << shape(c.term);
  }
  std::vector<std::string> names;
  collect_free_symbols(add(x, mul(y, fn(FuncCode::Sin, x))), names);
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));
  names.clear();
  collect_free_symbols(mul(n(2), pi()), names);
  collect_free_symbols(Expr::nan(), names);
  EXPECT_TRUE(names.empty());
}

struct ShapeCase {
  const char* name;
  Expr built;
  const char* stored;
};

void expect_shapes(const std::vector<ShapeCase>& cases) {
  for (const ShapeCase& c : cases) EXPECT_EQ(shape(c.built), c.stored) << c.name;
}

TEST(SymCanonical, SumsAndProducts) {
  expect_shapes({
      {"x + x", add(x, x), "Mul[2, x]"},
      {"2x + 3x", add(mul(n(2), x), mul(n(3), x)), "Mul[5, x]"},
      {"x - x", sub(x, x), "0"},
      {"1/2 + 1/3", add(q(1, 2), q(1, 3)), "5/6"},
      {"empty sum", expr_add_all({}), "0"},
      {"empty product", expr_mul_all({}), "1"},
      {"x + 1", add(x, n(1)), "Add[1, x]"},
      {"y + 2x", add(y, mul(n(2), x)), "Add[y, Mul[2, x]]"},
      {"x + zoo", add(x, zoo()), "zoo"},
      {"zoo + zoo", add(zoo(), zoo()), "nan"},
      {"zoo - zoo", sub(zoo(), zoo()), "nan"},
      {"0 * zoo", mul(n(0), zoo()), "nan"},
      {"x * zoo", mul(x, zoo()), "zoo"},
      {"0 * x", mul(n(0), x), "0"},
      {"nan * 0", mul(Expr::nan(), n(0)), "nan"},
      {"x * x", mul(x, x), "Pow(x, 2)"},
      {"x * x**-1", mul(x, pw(x, n(-1))), "1"},
      {"sqrt2 * sqrt2", mul(expr_sqrt(n(2)), expr_sqrt(n(2))), "2"},
      {"exp(x) * exp(-x)", mul(fn(FuncCode::Exp, x), fn(FuncCode::Exp, expr_neg(x))), "1"},
      {"exp(x) * E", mul(fn(FuncCode::Exp, x), Expr::e()), "exp(Add[1, x])"},
      {"exp(x) * exp(y)", mul(fn(FuncCode::Exp, x), fn(FuncCode::Exp, y)), "exp(Add[x, y])"},
      {"E * E", mul(Expr::e(), Expr::e()), "exp(2)"},
      {"pi * pi", mul(pi(), pi()), "Pow(pi, 2)"},
      {"2 * (x + 1)", mul(n(2), add(x, n(1))), "Add[2, Mul[2, x]]"},
      {"-(x + 1)", expr_neg(add(x, n(1))), "Add[-1, Mul[-1, x]]"},
      {"2 * x * (y + 1)", mul(mul(n(2), x), add(y, n(1))), "Mul[2, x, Add[1, y]]"},
      {"1 * (x + 1)", mul(n(1), add(x, n(1))), "Add[1, x]"},
      {"x * y * 2", mul(mul(x, y), n(2)), "Mul[2, x, y]"},
      {"2 * 1/2", mul(n(2), q(1, 2)), "1"},
      {"x / 0", expr_div(x, n(0)), "zoo"},
      {"0 / 0", expr_div(n(0), n(0)), "nan"},
      {"sqrt2 * 8**(1/4) * 8**(1/4)",
       expr_mul_all({expr_sqrt(n(2)), pw(n(8), q(1, 4)), pw(n(8), q(1, 4))}),
       "Mul[2, Pow(2, 1/2), Pow(2, 1/2)]"},
  });
}

TEST(SymCanonical, Powers) {
  expect_shapes({
      {"x**0", pw(x, n(0)), "1"},
      {"zoo**0", pw(zoo(), n(0)), "1"},
      {"nan**0", pw(Expr::nan(), n(0)), "nan"},
      {"1**zoo", pw(n(1), zoo()), "1"},
      {"x**1", pw(x, n(1)), "x"},
      {"0**-1", pw(n(0), n(-1)), "zoo"},
      {"0**(1/2)", pw(n(0), q(1, 2)), "0"},
      {"0**(-1/2)", pw(n(0), q(-1, 2)), "zoo"},
      {"zoo**2", pw(zoo(), n(2)), "zoo"},
      {"zoo**-1", pw(zoo(), n(-1)), "0"},
      {"zoo**x", pw(zoo(), x), "nan"},
      {"E**x", pw(Expr::e(), x), "exp(x)"},
      {"E**2", pw(Expr::e(), n(2)), "exp(2)"},
      {"E**0", pw(Expr::e(), n(0)), "1"},
      {"E**1", pw(Expr::e(), n(1)), "E"},
      {"exp(x)**2", pw(fn(FuncCode::Exp, x), n(2)), "exp(Mul[2, x])"},
      {"(x**2)**3", pw(pw(x, n(2)), n(3)), "Pow(x, 6)"},
      {"(x**(1/2))**2", pw(pw(x, q(1, 2)), n(2)), "x"},
      {"(2x)**3", pw(mul(n(2), x), n(3)), "Mul[8, Pow(x, 3)]"},
      {"(x**2)**(1/2)", pw(pw(x, n(2)), q(1, 2)), "Abs(x)"},
      {"(x**4)**(1/2)", pw(pw(x, n(4)), q(1, 2)), "Pow(x, 2)"},
      {"(x**-2)**(1/2)", pw(pw(x, n(-2)), q(1, 2)), "Pow(Pow(x, -2), 1/2)"},
      {"Abs(x)**2", pw(fn(FuncCode::Abs, x), n(2)), "Pow(x, 2)"},
      {"Abs(x)**3", pw(fn(FuncCode::Abs, x), n(3)), "Pow(Abs(x), 3)"},
      {"(x + 1)**2 stays", pw(add(x, n(1)), n(2)), "Pow(Add[1, x], 2)"},
      {"(x**2)**(1/3) stays", pw(pw(x, n(2)), q(1, 3)), "Pow(Pow(x, 2), 1/3)"},
      {"(pi**2)**(1/2) stays", pw(pw(pi(), n(2)), q(1, 2)), "Pow(Pow(pi, 2), 1/2)"},
      {"(2/3)**-2", pw(q(2, 3), n(-2)), "9/4"},
      {"2**(1/2)", pw(n(2), q(1, 2)), "Pow(2, 1/2)"},
      {"12**(1/2)", pw(n(12), q(1, 2)), "Mul[2, Pow(3, 1/2)]"},
      {"16**(1/4)", pw(n(16), q(1, 4)), "2"},
      {"(-8)**(1/3)", pw(n(-8), q(1, 3)), "Pow(-8, 1/3)"},
      {"8**(1/2)", pw(n(8), q(1, 2)), "Mul[2, Pow(2, 1/2)]"},
      {"4**(3/2)", pw(n(4), q(3, 2)), "8"},
      {"8**(2/3)", pw(n(8), q(2, 3)), "4"},
      {"(1/4)**(1/2)", pw(q(1, 4), q(1, 2)), "1/2"},
      {"(3/4)**(1/2)", pw(q(3, 4), q(1, 2)), "Mul[1/2, Pow(3, 1/2)]"},
      {"(1/2)**(1/2)", pw(q(1, 2), q(1, 2)), "Pow(2, -1/2)"},
      {"2**(-1/2)", pw(n(2), q(-1, 2)), "Mul[1/2, Pow(2, 1/2)]"},
      {"(3/2)**(1/2) keeps its order", pw(q(3, 2), q(1, 2)), "Mul[Pow(3, 1/2), Pow(2, -1/2)]"},
  });
  EXPECT_EQ(shape(pw(n(2), n(100))), "1267650600228229401496703205376");
  // 2**(2**64): the exponent leaves the 64-bit range, so the power stays.
  Expr huge = Expr::number(mpq_class(mpz_class("18446744073709551616")));
  EXPECT_EQ(shape(pw(n(2), huge)), "Pow(2, 18446744073709551616)");
}

TEST(SymCanonical, HugeExactPowersStaySymbolicAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  // 3**(2**40) would need about 1.7e12 bits: past the runtime's big-integer
  // cap, the power stays a node.
  Expr e40 = Expr::number(mpq_class(mpz_class("1099511627776")));
  EXPECT_EQ(shape(pw(n(3), e40)), "Pow(3, 1099511627776)");
  EXPECT_TRUE(exact_power_too_large(mpq_class(3), mpq_class(mpz_class("1099511627776"))));
  EXPECT_FALSE(exact_power_too_large(mpq_class(3), mpq_class(1000)));
  // A root of index 10**9: no divisor's power is tried past what is left.
  EXPECT_EQ(shape(pw(n(1000000), q(1, 1000000000))), "Pow(1000000, 1/1000000000)");
  auto [outside, inside] = perfect_power_split(mpz_class(1000000), 1000000000u);
  EXPECT_EQ(outside, 1);
  EXPECT_EQ(inside, 1000000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(SymCanonical, PerfectPowerSplit) {
  struct Case {
    const char* n;
    std::uint32_t q;
    const char* outside;
    const char* inside;
  };
  const std::vector<Case> cases = {
      {"8", 2, "2", "2"},
      {"72", 2, "6", "2"},
      {"1", 3, "1", "1"},
      // A prime squared past the trial range is found by the final root.
      {"10000600009", 2, "100003", "1"},
      {"30", 2, "1", "30"},
  };
  for (const Case& c : cases) {
    auto [outside, inside] = perfect_power_split(mpz_class(c.n), c.q);
    EXPECT_EQ(outside.get_str(), c.outside) << c.n;
    EXPECT_EQ(inside.get_str(), c.inside) << c.n;
  }
}

TEST(SymCanonical, Functions) {
  const Expr pi6 = expr_div(pi(), n(6));
  expect_shapes({
      {"sin(0)", fn(FuncCode::Sin, n(0)), "0"},
      {"tan(0)", fn(FuncCode::Tan, n(0)), "0"},
      {"cos(0)", fn(FuncCode::Cos, n(0)), "1"},
      {"sec(0)", fn(FuncCode::Sec, n(0)), "1"},
      {"csc(0)", fn(FuncCode::Csc, n(0)), "zoo"},
      {"cot(0)", fn(FuncCode::Cot, n(0)), "zoo"},
      {"sinh(0)", fn(FuncCode::Sinh, n(0)), "0"},
      {"tanh(0)", fn(FuncCode::Tanh, n(0)), "0"},
      {"asin(0)", fn(FuncCode::Asin, n(0)), "0"},
      {"atan(0)", fn(FuncCode::Atan, n(0)), "0"},
      {"cosh(0)", fn(FuncCode::Cosh, n(0)), "1"},
      {"acos(0)", fn(FuncCode::Acos, n(0)), "Mul[1/2, pi]"},
      {"sin(pi)", fn(FuncCode::Sin, pi()), "0"},
      {"sin(pi/6)", fn(FuncCode::Sin, pi6), "1/2"},
      {"sin(-pi/6)", fn(FuncCode::Sin, expr_neg(pi6)), "-1/2"},
      {"cos(pi/3)", fn(FuncCode::Cos, expr_div(pi(), n(3))), "1/2"},
      {"sin(2pi/3)", fn(FuncCode::Sin, mul(q(2, 3), pi())), "Mul[1/2, Pow(3, 1/2)]"},
      {"cos(pi)", fn(FuncCode::Cos, pi()), "-1"},
      {"tan(pi/4)", fn(FuncCode::Tan, expr_div(pi(), n(4))), "1"},
      {"tan(pi/2)", fn(FuncCode::Tan, expr_div(pi(), n(2))), "zoo"},
      {"sin(pi/5) stays", fn(FuncCode::Sin, expr_div(pi(), n(5))), "sin(Mul[1/5, pi])"},
      {"sin(-x)", fn(FuncCode::Sin, expr_neg(x)), "Mul[-1, sin(x)]"},
      {"cos(-x)", fn(FuncCode::Cos, expr_neg(x)), "cos(x)"},
      {"sin(x - y)", fn(FuncCode::Sin, sub(x, y)), "sin(Add[x, Mul[-1, y]])"},
      {"asin(1)", fn(FuncCode::Asin, n(1)), "Mul[1/2, pi]"},
      {"acos(-1)", fn(FuncCode::Acos, n(-1)), "pi"},
      {"atan(-1)", fn(FuncCode::Atan, n(-1)), "Mul[-1/4, pi]"},
      {"asin(-1/2)", fn(FuncCode::Asin, q(-1, 2)), "Mul[-1, asin(1/2)]"},
      {"acos(1/2) stays", fn(FuncCode::Acos, q(1, 2)), "acos(1/2)"},
      {"exp(log(x))", fn(FuncCode::Exp, fn(FuncCode::Log, x)), "x"},
      {"log(exp(x))", fn(FuncCode::Log, fn(FuncCode::Exp, x)), "x"},
      {"log(E)", fn(FuncCode::Log, Expr::e()), "1"},
      {"log(0)", fn(FuncCode::Log, n(0)), "zoo"},
      {"log(-1) stays", fn(FuncCode::Log, n(-1)), "log(-1)"},
      {"exp(zoo)", fn(FuncCode::Exp, zoo()), "nan"},
      {"sin(zoo)", fn(FuncCode::Sin, zoo()), "nan"},
      {"log(zoo)", fn(FuncCode::Log, zoo()), "zoo"},
      {"Abs(-3/2)", fn(FuncCode::Abs, q(-3, 2)), "3/2"},
      {"Abs(-x)", fn(FuncCode::Abs, expr_neg(x)), "Abs(x)"},
      {"Abs(Abs(x))", fn(FuncCode::Abs, fn(FuncCode::Abs, x)), "Abs(x)"},
      {"Abs(x**2)", fn(FuncCode::Abs, pw(x, n(2))), "Pow(x, 2)"},
      {"Abs(pi) stays", fn(FuncCode::Abs, pi()), "Abs(pi)"},
  });
}

TEST(SymPrint, Texts) {
  struct Case {
    Expr e;
    const char* text;
  };
  const Expr one = n(1);
  const std::vector<Case> cases = {
      {n(0), "0"},
      {n(-7), "-7"},
      {q(1, 2), "1/2"},
      {q(-3, 4), "-3/4"},
      {pw(n(10), n(30)), "1000000000000000000000000000000"},
      {expr_add_all({pw(x, n(2)), mul(n(2), x), one}), "x**2 + 2*x + 1"},
      {sub(one, x), "-x + 1"},
      {sub(x, one), "x - 1"},
      {add(y, x), "x + y"},
      {add(one, fn(FuncCode::Sin, x)), "sin(x) + 1"},
      {add(one, pi()), "pi + 1"},
      {add(expr_sqrt(x), x), "x + sqrt(x)"},
      {sub(x, expr_div(y, n(2))), "x - y/2"},
      {mul(n(2), x), "2*x"},
      {expr_neg(x), "-x"},
      {mul(x, y), "x*y"},
      {expr_div(x, n(2)), "x/2"},
      {expr_div(mul(n(-3), x), n(2)), "-3*x/2"},
      {expr_div(x, y), "x/y"},
      {expr_div(one, mul(x, y)), "1/(x*y)"},
      {expr_div(n(-1), x), "-1/x"},
      {expr_div(mul(mul(n(2), x), y), n(3)), "2*x*y/3"},
      {expr_div(mul(n(-2), x), mul(n(3), y)), "-2*x/(3*y)"},
      {mul(x, add(y, one)), "x*(y + 1)"},
      {expr_div(x, add(x, one)), "x/(x + 1)"},
      {expr_div(pw(x, n(2)), pw(y, n(3))), "x**2/y**3"},
      {expr_div(expr_sqrt(n(2)), n(2)), "sqrt(2)/2"},
      {expr_sqrt(n(8)), "2*sqrt(2)"},
      {mul(n(2), pw(y, q(-1, 2))), "2/sqrt(y)"},
      {pw(x, n(2)), "x**2"},
      {pw(x, n(-1)), "1/x"},
      {pw(x, n(-2)), "x**(-2)"},
      {pw(x, q(1, 2)), "sqrt(x)"},
      {pw(x, q(-1, 2)), "1/sqrt(x)"},
      {pw(x, q(1, 3)), "x**(1/3)"},
      {pw(x, y), "x**y"},
      {pw(x, add(y, one)), "x**(y + 1)"},
      {pw(x, fn(FuncCode::Sin, y)), "x**(sin(y))"},
      {pw(n(-1), x), "(-1)**x"},
      {pw(q(1, 2), x), "(1/2)**x"},
      {pw(n(2), x), "2**x"},
      {pw(add(x, one), n(2)), "(x + 1)**2"},
      {pw(add(x, one), q(1, 2)), "sqrt(x + 1)"},
      {pw(add(x, one), n(-1)), "1/(x + 1)"},
      {pw(fn(FuncCode::Sin, x), n(2)), "sin(x)**2"},
      {pi(), "pi"},
      {Expr::e(), "E"},
      {fn(FuncCode::Exp, x), "exp(x)"},
      {fn(FuncCode::Abs, x), "Abs(x)"},
      {zoo(), "zoo"},
      {Expr::nan(), "nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(expr_to_text(c.e), c.text) << shape(c.e);
}

TEST(SymPrint, FloatEvaluation) {
  struct Case {
    const char* name;
    Expr e;
    std::optional<double> value;
  };
  const FloatLookup nothing = [](std::string_view) -> std::optional<double> { return std::nullopt; };
  const std::vector<Case> cases = {
      {"2*pi", mul(n(2), pi()), 6.283185307179586},
      {"E", Expr::e(), 2.718281828459045},
      {"x unbound", x, std::nullopt},
      {"(-1)**(1/2)", Expr::raw_pow(n(-1), q(1, 2)), std::nullopt},
      {"(-8)**(1/3)", pw(n(-8), q(1, 3)), std::nullopt},
      {"zoo", zoo(), std::nullopt},
      {"nan", Expr::nan(), std::nullopt},
      {"log of a zero value", Expr::raw_func(FuncCode::Log, sub(pi(), pi())), std::nullopt},
      {"acos(2)", fn(FuncCode::Acos, n(2)), std::nullopt},
      {"a number beyond the float range", pw(n(10), n(400)), std::nullopt},
      // An integer power that overflows is a failure, as every non-finite value.
      {"pi**1000", pw(pi(), n(1000)), std::nullopt},
      {"sqrt(2)/2", expr_div(expr_sqrt(n(2)), n(2)), 0.7071067811865476},
  };
  for (const Case& c : cases) EXPECT_EQ(expr_eval_f64(c.e, nothing), c.value) << c.name;
  const FloatLookup bind = [](std::string_view name) -> std::optional<double> {
    if (name == "x") return 2.0;
    return std::nullopt;
  };
  EXPECT_EQ(expr_eval_f64(add(pw(x, n(2)), n(1)), bind), 5.0);
}

TEST(SymValues, ExprValuesInTheRuntime) {
  PyValue v = expr_into_value(sub(n(1), x));
  EXPECT_EQ(py_repr(v), "-x + 1");
  EXPECT_TRUE(py_truth(v));
  EXPECT_FALSE(py_truth(expr_into_value(n(0))));
  PyValue two = expr_into_value(n(2));
  EXPECT_TRUE(values_equal(two, PyValue::from_int(2)));
  EXPECT_TRUE(values_equal(PyValue::from_float(0.5), expr_into_value(q(1, 2))));
  EXPECT_FALSE(values_equal(two, new_str("2")));
  auto f = to_float(expr_into_value(mul(n(2), pi())));
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(*f, 6.283185307179586);
  auto g = to_float(v);
  ASSERT_FALSE(g.ok());
  EXPECT_EQ(g.error().message(), "Cannot convert expression to float");
}

}  // namespace

namespace {

// Reads the prefix form of the generated cases: integers, p/q, x, y, pi, E,
// and (op a b) or (f a).
class PrefixReader {
 public:
  explicit PrefixReader(std::string_view text) : text_(text) {}

  Expr read() {
    skip_blanks();
    if (text_[pos_] != '(') return atom();
    ++pos_;
    const std::string op = word();
    if (op == "neg" || op == "sin" || op == "cos" || op == "exp") {
      Expr a = read();
      close();
      if (op == "neg") return expr_neg(std::move(a));
      return fn(op == "sin" ? FuncCode::Sin : op == "cos" ? FuncCode::Cos : FuncCode::Exp, std::move(a));
    }
    Expr a = read();
    Expr b = read();
    close();
    if (op == "add") return add(std::move(a), std::move(b));
    if (op == "sub") return sub(std::move(a), std::move(b));
    if (op == "mul") return mul(std::move(a), std::move(b));
    if (op == "div") return expr_div(std::move(a), std::move(b));
    return pw(std::move(a), std::move(b));
  }

 private:
  void skip_blanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  std::string word() {
    skip_blanks();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ' ' && text_[pos_] != '(' && text_[pos_] != ')') ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }
  void close() {
    skip_blanks();
    ++pos_;  // ')'
  }
  Expr atom() {
    const std::string w = word();
    if (w == "pi") return pi();
    if (w == "E") return Expr::e();
    if (w == "x" || w == "y") return s(w.c_str());
    return Expr::number(mpq_class(w));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

TEST(SymPrint, AgreesWithSympyOnGeneratedExpressions) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/sym_print_cases.tsv");
  ASSERT_TRUE(in) << "sym_print_cases.tsv";
  std::string line;
  int rows = 0;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string prefix = line.substr(0, tab);
    EXPECT_EQ(expr_to_text(PrefixReader(prefix).read()), line.substr(tab + 1)) << prefix;
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
