// Evaluation of expressions at a point with their Taylor series, functions
// made from expressions and their table, and mpmath's diff and taylor.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modules/mpmath/pympf.h"
#include "modules/mpmath/pympf_module.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"
#include "sym/expr_function.h"
#include "sym/series.h"
#include "sym/symparse.h"

namespace {

using namespace qv;
using namespace qv::sym;

Expr read(std::string_view text) {
  auto r = parse_expression(text);
  // ADD_FAILURE records the failure and goes on, whereas a fatal assertion cannot be used in a
  // function that returns a value. The caller then works with a default Expr, so later failures in
  // the same test may only be consequences of this one.
  if (auto* message = std::get_if<std::string>(&r)) ADD_FAILURE() << text << ": " << *message;
  return std::holds_alternative<Expr>(r) ? std::get<Expr>(r) : Expr();
}

Expr X() { return Expr::symbol("x"); }

// "[8, 12, 6, 1]" or "fault N".
std::string series_text(const Expr& e, double x, double slope, std::uint64_t order) {
  // A seed is the value of a symbol and its first-order coefficient. Names other than x get none,
  // which is what the "unbound symbol" row relies on to reach its fault.
  const SeedLookup seed = [x, slope](std::string_view name) -> std::optional<std::pair<double, double>> {
    if (name == "x") return std::make_pair(x, slope);
    return std::nullopt;
  };
  auto r = expr_eval_point(e, seed, order);
  // Shows the numeric value of the fault, so the constants in the table below depend on the order
  // of the EvalFault enumeration.
  if (auto* fault = std::get_if<EvalFault>(&r)) return "fault " + std::to_string(static_cast<int>(*fault));
  std::vector<PyValue> values;
  // Entry k is the k-th derivative divided by k!. For x^3 at 2 the derivatives 8, 12, 12 and 6
  // become 8, 12, 6 and 1.
  for (double c : std::get<Series>(r)) values.push_back(PyValue::from_float(c));
  return py_repr(new_list(std::move(values)));
}

TEST(SymSeries, Table) {
  struct Row {
    const char* name;
    Expr expr;
    double x;
    std::uint64_t order;
    std::string expected;
  };
  const std::string zero_division = "fault 0", overflow = "fault 1", undefined = "fault 2", not_real = "fault 3";
  // Rows use raw_pow where typed text would not do, for instance because the reading limits
  // exponents to 64. The slope of asin is infinite at 1, so order 1 faults there while order 0
  // still gives the value. For x^x at 1 the second derivative is 2, and divided by 2! it gives the
  // last 1. The exponent 4294967295 is 2^32 - 1, the largest accepted next to the refused 2^32.
  const std::vector<Row> rows = {
      {"cube", read("x^3"), 2, 3, "[8.0, 12.0, 6.0, 1.0]"},
      {"exp", read("exp(x)"), 0, 3, "[1.0, 1.0, 0.5, 0.16666666666666666]"},
      {"order 0 is the plain value", read("x^2 + sin(x)"), 0.5, 0, "[0.729425538604203]"},
      {"sin", read("sin(x)"), 0, 5, "[0.0, 1.0, 0.0, -0.16666666666666666, 0.0, 0.008333333333333333]"},
      {"power 0 of a zero base", Expr::raw_pow(X(), Expr::integer(0)), 0, 2, "[1.0, 0.0, 0.0]"},
      {"reciprocal at 0", read("1/x"), 0, 1, zero_division},
      {"root at 0", read("sqrt(x)"), 0, 0, zero_division},
      {"root at -1", read("sqrt(x)"), -1, 0, not_real},
      {"log at 0", read("log(x)"), 0, 0, zero_division},
      {"log at -1", read("log(x)"), -1, 0, not_real},
      {"asin at 1, order 1", read("asin(x)"), 1, 1, not_real},
      {"asin at 1, order 0: the plain value", read("asin(x)"), 1, 0, "[1.5707963267948966]"},
      {"acos at -1, order 0", read("acos(x)"), -1, 0, "[3.141592653589793]"},
      {"asin beyond 1", read("asin(x)"), 1.5, 0, not_real},
      {"Abs at 0", expr_apply_func(FuncCode::Abs, X()), 0, 0, undefined},
      {"Abs at -2", expr_apply_func(FuncCode::Abs, X()), -2, 1, "[2.0, -1.0]"},
      {"csc at 0", read("csc(x)"), 0, 0, zero_division},
      {"cot at 0", read("cot(x)"), 0, 0, zero_division},
      {"exponent 2^32", Expr::raw_pow(X(), Expr::number(mpq_class(mpz_class("4294967296")))), 1, 0, overflow},
      {"exponent -2^32", Expr::raw_pow(X(), Expr::number(mpq_class(mpz_class("-4294967296")))), 1, 0, overflow},
      {"a large power is formed by squaring", Expr::raw_pow(X(), Expr::number(mpq_class(mpz_class("4294967295")))), 1, 1,
       "[1.0, 4294967295.0]"},
      {"unbound symbol", read("x + y"), 1, 0, undefined},
      {"nan node", Expr::nan(), 1, 0, undefined},
      // A zero base to a symbolic power is a division by zero, a literal 0
      // as well as a value 0.
      {"literal zero base", Expr::raw_pow(Expr::integer(0), X()), 1, 0, zero_division},
      {"zero-valued base", read("(x - 2)^x"), 2, 0, zero_division},
      {"negative base", read("(x - 3)^x"), 2, 0, not_real},
      {"x^x", read("x^x"), 1, 2, "[1.0, 1.0, 1.0]"},
  };
  for (const Row& r : rows) EXPECT_EQ(series_text(r.expr, r.x, 1.0, r.order), r.expected) << r.name;
}

// Coefficients of typed expressions against python mpmath's taylor
// (gen_sym_series_cases.py).
TEST(SymSeries, AgainstPythonMpmath) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/sym_series_cases.tsv");
  // Stops here with the name of the file; otherwise the loop would not run, and only the row count
  // at the end would hint at the cause.
  ASSERT_TRUE(in) << "sym_series_cases.tsv";
  std::string line;
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string text, point, order, coefficients;
    // A row holds four fields separated by tabs: expression, point, order and the expected
    // coefficients, the last being a list separated by white space.
    std::getline(fields, text, '\t');
    std::getline(fields, point, '\t');
    std::getline(fields, order, '\t');
    std::getline(fields, coefficients, '\t');
    const double x = std::stod(point);
    // The name is ignored and every symbol gets the same point with slope 1, so a row may call its
    // variable by any name the reading accepts.
    const SeedLookup seed = [x](std::string_view) { return std::make_optional(std::make_pair(x, 1.0)); };
    auto r = expr_eval_point(read(text), seed, std::stoul(order));
    ASSERT_TRUE(std::holds_alternative<Series>(r)) << line;
    const Series& got = std::get<Series>(r);
    std::istringstream expected(coefficients);
    double scale = 1.0;
    for (std::size_t k = 0; k < got.size(); ++k) {
      double want;
      expected >> want;
      // The tolerance follows the largest expected size so far and never drops below 1e-13. After
      // wanted values of 8 and 12, a third one of 6 is still checked to within 1.2e-12, so small
      // coefficients after large ones are not held to an unreachable accuracy.
      scale = std::max(scale, std::fabs(want));
      EXPECT_NEAR(got[k], want, 1e-13 * scale) << text << " at " << point << ", coefficient " << k;
    }
    ++rows;
  }
  // Keeps the test from passing on an empty or cut-off data file; at least 21 rows must have been
  // compared.
  EXPECT_GT(rows, 20);
}

TEST(SymSeries, FaultsBecomeRuntimeErrors) {
  // A division by zero keeps its own error type here, while the overflow and undefined faults
  // become value errors that name the Python exception in brackets.
  EXPECT_EQ(eval_fault_to_error(EvalFault::DivideByZero), PyError::zero_division());
  EXPECT_EQ(eval_fault_to_error(EvalFault::Overflow),
            PyError::value("the expression is not defined there (OverflowError)"));
  EXPECT_EQ(eval_fault_to_error(EvalFault::Undefined), PyError::value("the expression is not defined there (ValueError)"));
  EXPECT_EQ(eval_fault_to_error(EvalFault::NotReal), PyError::value("the expression is not real there"));
  EXPECT_EQ(eval_fault_to_error(EvalFault::WorkLimit), PyError::unsupported("work limit"));
}

// ---------------------------------------------------------------------------
// Functions made from expressions

PyValue function_of(std::string_view text, std::vector<std::string> names) {
  // The order of the names is the order of the arguments in a call: with {"x", "y"} the first
  // argument is x.
  auto f = make_expr_function(read(text), std::move(names));
  EXPECT_TRUE(f.ok()) << text;
  return f.ok() ? f.value() : PyValue();
}

// Errors appear as their kind with the quoted message, as in Type("..."), and values as Python
// would print them, so one column of expected texts can hold both.
std::string show(const PyResult& r) {
  if (!r.ok()) return r.error().debug_text();
  return py_repr(r.value());
}

// Calls the function body directly, without a check that f is callable, so f must hold a function.
PyResult call(const PyValue& f, std::vector<PyValue> args) { return f.function().call(args); }

PyValue F(double d) { return PyValue::from_float(d); }

TEST(ExprFunction, MakingAndCalling) {
  // Variables are checked when the function is made, not when it is called. A name the expression
  // does not use is no error, as the next line shows.
  EXPECT_EQ(make_expr_function(read("x*y"), {"x"}).error(), PyError::value("unexpected variable y"));
  EXPECT_TRUE(make_expr_function(read("x*y"), {"x", "y", "z"}).ok());
  EXPECT_EQ(make_expr_function(Expr::nan(), {"x"}).error(), PyError::value("cannot evaluate NaN"));
  // This expression has two faults, an infinite base and an undeclared y; the variable is the one
  // reported. The line after it has only the infinity and gets the other message.
  EXPECT_EQ(make_expr_function(Expr::raw_pow(Expr::complex_infinity(), Expr::symbol("y")), {"x"}).error(),
            PyError::value("unexpected variable y"));
  EXPECT_EQ(make_expr_function(Expr::complex_infinity(), {}).error(), PyError::value("cannot evaluate ComplexInfinity"));

  const PyValue f = function_of("x*y + 1", {"x", "y"});
  EXPECT_EQ(show(call(f, {F(2), PyValue::from_int(3), F(99)})), "7.0");  // extra arguments are ignored
  // A missing argument is not a complaint about the argument count: y is left without a value, and
  // evaluation ends in the undefined fault.
  EXPECT_EQ(call(f, {F(2)}).error(), PyError::value("the expression is not defined there (ValueError)"));
  EXPECT_EQ(call(f, {new_str("a"), F(1)}).error().kind(), ErrorKind::Type);
  const PyValue log = function_of("log(x)", {"x"});
  EXPECT_EQ(call(log, {F(-1)}).error(), PyError::value("the expression is not real there"));
  // Called as a function, a division by zero is a value error that names ZeroDivisionError, unlike
  // the plain error eval_fault_to_error gives for the same fault.
  EXPECT_EQ(call(function_of("1/x", {"x"}), {F(0)}).error(),
            PyError::value("the expression is not defined there (ZeroDivisionError)"));

  // In big floats once the working precision is extended.
  PrecisionGuard guard;
  set_working_precision(100);
  const PyValue third = function_of("x/3", {"x"});
  PyResult big = call(third, {PyValue::from_int(1)});
  ASSERT_TRUE(big.ok());
  EXPECT_EQ(big.value().tag(), Tag::Mpf);
  EXPECT_EQ(call(third, {new_str("a")}).error(), PyError::type("a number is required"));
  // This function was made before the precision was raised, and it must give the same message
  // under the new precision as it did in doubles.
  EXPECT_EQ(call(log, {F(-1)}).error(), PyError::value("the expression is not real there"));
}

TEST(ExprFunction, TableFindsLiveFunctionsOnly) {
  const PyValue f = function_of("x^2", {"x"});
  auto found = function_expression_of(f);
  ASSERT_TRUE(found);
  EXPECT_EQ(expr_to_text(found->first), "x**2");
  EXPECT_EQ(found->second, std::vector<std::string>{"x"});
  EXPECT_FALSE(function_expression_of(PyValue::from_float(1)));
  EXPECT_FALSE(function_expression_of(expr_into_value(X())));

  // A function whose every copy is gone is not found, even if a new body
  // lands at the same address.
  {
    // The only copy of this function, so its body goes away at the closing brace and its table
    // entry must no longer be found.
    const PyValue dropped = function_of("x^3", {"x"});
    EXPECT_TRUE(function_expression_of(dropped));
  }
  // Each g is destroyed at the end of its round, which gives the allocator chances to hand out a
  // used address again. A stale entry would then show up as x**3 instead of x + 1.
  for (int i = 0; i < 3; ++i) {
    const PyValue g = function_of("x + 1", {"x"});
    auto again = function_expression_of(g);
    ASSERT_TRUE(again);
    EXPECT_EQ(expr_to_text(again->first), "x + 1");
  }
}

TEST(ExprFunction, TableHoldsAtMostItsCapacity) {
  std::vector<PyValue> kept;
  // The functions have to be kept alive, because an entry counts against the capacity only as long
  // as its function exists.
  for (std::size_t i = 0; i < kMaxExprFunctions; ++i) kept.push_back(function_of("x", {"x"}));
  // Making a function succeeds even when the table is full; it merely has no expression to be
  // found by.
  const PyValue unrecorded = function_of("x", {"x"});
  EXPECT_TRUE(function_expression_of(kept.back()));
  EXPECT_FALSE(function_expression_of(unrecorded));
  // Dropping one function frees its place, so the next one made is recorded again.
  kept.pop_back();
  const PyValue recorded = function_of("x", {"x"});
  EXPECT_TRUE(function_expression_of(recorded));
}

// ---------------------------------------------------------------------------
// mpmath.diff and mpmath.taylor

// A callable with no expression: x**2 + x, counting its calls.
struct PlainFunction : FunctionBody {
  PyResult call(std::span<const PyValue> args) override {
    // Counted before the argument check, so a call that fails is included in the number.
    ++calls;
    if (args.empty()) return PyError::type("missing");
    // An error from the multiplication is returned from here at once. The derivative of the whole
    // is 2x + 1, which makes the value 2 and the slope 3 at x = 1, the numbers the tests below
    // expect.
    QV_TRY(PyValue square, py_mul(args[0], args[0]));
    return py_add(square, args[0]);
  }
  int calls = 0;
};

PyValue list_of(std::vector<PyValue> items) { return new_list(std::move(items)); }
PyValue I(long n) { return PyValue::from_int(n); }

PyResult mp(std::string_view name, std::vector<PyValue> args, std::vector<KeywordArg> keywords = {}) {
  return mpmath_call(name, args, keywords);
}

TEST(MpmathDiff, OfExpressionFunctions) {
  const PyValue cube = function_of("x^3", {"x"});
  const PyValue xy2 = function_of("x*y^2", {"x", "y"});
  struct Row {
    const char* name;
    PyResult got;
    std::string expected;
  };
  // The calls run while the table is built, before the first comparison. A derivative is the
  // Taylor coefficient times the factorial of its order: for x^3 at 2, order 2 gives 6 * 2! = 12
  // and order 3 gives 1 * 3! = 6. For x*y^2 at (1, 2) the mixed partial is 2y = 4 and the second
  // partial in y is 2x = 2. The mixed orders 3 and 4 add up to 7, one past the cap.
  const std::vector<Row> rows = {
      {"default order 1", mp("diff", {cube, F(2)}), "12.0"},
      {"order 2", mp("diff", {cube, F(2), I(2)}), "12.0"},
      {"order 0", mp("diff", {cube, F(2), I(0)}), "8.0"},
      {"order by keyword", mp("diff", {cube, F(2)}, {{"n", I(3)}}), "6.0"},
      {"another keyword first", mp("diff", {cube, F(2)}, {{"h", I(2)}, {"n", I(3)}}), "12.0"},
      {"point as a list", mp("diff", {cube, list_of({F(2)})}), "12.0"},
      {"mixed partial by the fit", mp("diff", {xy2, list_of({I(1), I(2)}), list_of({I(1), I(1)})}), "4.0"},
      {"second partial in y", mp("diff", {xy2, list_of({I(1), I(2)}), list_of({I(0), I(2)})}), "2.0"},
      {"orders not matching", mp("diff", {xy2, list_of({I(1), I(2)}), I(1)}),
       "Type(\"diff(): the orders do not match the point\")"},
      {"no point", mp("diff", {cube}), "Type(\"diff() needs a point\")"},
      {"a fault", mp("diff", {function_of("log(x)", {"x"}), F(0)}), "ZeroDivision"},
      {"order past the cap", mp("diff", {cube, F(2), I(1001)}),
       "Value(\"the order of a derivative must be at most 1000\")"},
      {"mixed total order 7", mp("diff", {xy2, list_of({I(1), I(2)}), list_of({I(3), I(4)})}),
       "Value(\"a mixed derivative must be of total order at most 6\")"},
      {"taylor of exp", mp("taylor", {function_of("exp(x)", {"x"}), I(0), I(3)}),
       "[1.0, 1.0, 0.5, 0.16666666666666666]"},
      {"taylor of log at 0", mp("taylor", {function_of("log(x)", {"x"}), I(0), I(3)}), "ZeroDivision"},
      {"taylor of two variables", mp("taylor", {xy2, I(0), I(3)}), "Unsupported(\"mpmath.taylor of several variables\")"},
  };
  for (const Row& r : rows) EXPECT_EQ(show(r.got), r.expected) << r.name;
}

TEST(MpmathDiff, MixedPartialsOfHigherOrderAndMoreVariables) {
  // d^3/dx dy dz of x^2 y z^3 + x y z at (1, 2, 3) = 2 * 1 * 27 + 1 = 55.
  const PyValue f = function_of("x^2*y*z^3 + xyz", {"x", "y", "z"});
  PyResult d = mp("diff", {f, list_of({I(1), I(2), I(3)}), list_of({I(1), I(1), I(1)})});
  ASSERT_TRUE(d.ok());
  // Compared with a tolerance because the mixed partial comes from a numeric fit; the check at
  // order 6 below allows a thousand times more.
  EXPECT_NEAR(d.value().float_value(), 55.0, 1e-9);
  // d^6/dx^2 dy^4 of x^2 y^4 = 2 * 24 = 48 (total order 6 is the largest).
  PyResult six = mp("diff", {function_of("x^2*y^4", {"x", "y"}), list_of({F(0.5), F(0.25)}), list_of({I(2), I(4)})});
  ASSERT_TRUE(six.ok());
  EXPECT_NEAR(six.value().float_value(), 48.0, 1e-6);
}

TEST(MpmathDiff, OfPlainCallables) {
  // The raw pointer is kept only to read the call counter. The body belongs to g, so the pointer
  // is valid as long as g lives.
  auto* body = new PlainFunction();
  const PyValue g = new_function(body);
  PyResult d = mp("diff", {g, F(1)});
  ASSERT_TRUE(d.ok());
  EXPECT_NEAR(d.value().float_value(), 3.0, 1e-12);
  // Has to come before the calls below, which go through the same body and would add to the count.
  EXPECT_LE(body->calls, 24);
  EXPECT_EQ(show(mp("diff", {g, F(1), I(2)})), "Unsupported(\"mpmath.diff of higher order of a function with no expression\")");
  // The orders add up to 1, yet a point with two coordinates is refused for a function with no
  // expression.
  EXPECT_EQ(show(mp("diff", {g, list_of({I(1), I(2)}), list_of({I(1), I(0)})})),
            "Unsupported(\"mpmath.diff of higher order of a function with no expression\")");
  // Order 0 needs no derivative, so it works without an expression: 1 + 1 = 2.
  EXPECT_EQ(show(mp("diff", {g, F(1), I(0)})), "2.0");
  // The keyword h is accepted but does not change the result, down to the last printed digit.
  EXPECT_EQ(show(mp("diff", {g, F(1)}, {{"h", I(2)}})), show(mp("diff", {g, F(1)})));
  EXPECT_EQ(show(mp("taylor", {g, I(0), I(3)})), "Unsupported(\"mpmath.taylor of a function with no expression\")");
  EXPECT_EQ(show(mp("diff", {F(1), F(1)})), "Type(\"object is not callable\")");
}

TEST(MpmathDiff, AtExtendedPrecision) {
  PrecisionGuard guard;
  set_working_precision(100);
  // Symbolically: d/dx x^3 = 3x^2 at 2, in big floats.
  PyResult exact = mp("diff", {function_of("x^3", {"x"}), I(2)});
  ASSERT_TRUE(exact.ok());
  EXPECT_EQ(exact.value().tag(), Tag::Mpf);
  // An exact comparison is right here, since 3 * 2^2 = 12 is computed symbolically and is
  // representable without rounding.
  EXPECT_EQ(bigfloat_to_f64(mpf_value(exact.value())), 12.0);
  EXPECT_EQ(working_precision(), 100u);
  // A plain callable: one central difference at 240 bits, rounded to 100.
  const PyValue g = new_function(new PlainFunction());
  PyResult central = mp("diff", {g, I(1)});
  ASSERT_TRUE(central.ok());
  // Doubles near 3 lie about 4e-16 apart, so this tolerance in effect demands exactly 3.0 after
  // the conversion. A central difference can reach that because for a quadratic its truncation
  // error is zero: (4h + 2h) / 2h = 3.
  EXPECT_NEAR(bigfloat_to_f64(mpf_value(central.value())), 3.0, 1e-25);
  EXPECT_EQ(working_precision(), 100u);
  // At 1065 bits the step 2^(-1075) is zero: the division fails and the
  // precision is restored all the same.
  set_working_precision(1065);
  // Only the start is compared, so further detail in the error text would not matter.
  EXPECT_EQ(show(mp("diff", {g, I(1)})).rfind("ZeroDivision", 0), 0u);
  // The value to restore is the one in force when diff was called, 1065, and it must come back on
  // the error path as well.
  EXPECT_EQ(working_precision(), 1065u);
}

}  // namespace
