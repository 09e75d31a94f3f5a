// Builtin functions; registers the operations of the builtins differential
// table (diff_builtins.tsv, from gen_builtins_cases.py).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "differential.h"
#include "runtime/py.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"
#include "modules/mpmath/pympf.h"
#include "modules/re/pyre.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::parse_literal;

QV_DIFF_OP("float", [](std::span<const PyValue> a) { return float_builtin(a[0]); });
QV_DIFF_OP("int", [](std::span<const PyValue> a) { return int_builtin(a[0]); });
QV_DIFF_OP("complex", [](std::span<const PyValue> a) { return complex_builtin(a); });
QV_DIFF_OP("complex2", [](std::span<const PyValue> a) { return complex_builtin(a); });
QV_DIFF_OP("abs", [](std::span<const PyValue> a) { return py_abs(a[0]); });
QV_DIFF_OP("len", [](std::span<const PyValue> a) { return py_len(a[0]); });
QV_DIFF_OP("get_item", [](std::span<const PyValue> a) { return get_item(a[0], a[1]); });
QV_DIFF_OP("zip0", [](std::span<const PyValue> a) { return py_zip(a); });
QV_DIFF_OP("zip1", [](std::span<const PyValue> a) { return py_zip(a); });
QV_DIFF_OP("zip2", [](std::span<const PyValue> a) { return py_zip(a); });
QV_DIFF_OP("zip3", [](std::span<const PyValue> a) { return py_zip(a); });
QV_DIFF_OP("max", [](std::span<const PyValue> a) { return min_max(a, true); });
QV_DIFF_OP("min", [](std::span<const PyValue> a) { return min_max(a, false); });
QV_DIFF_OP("max2", [](std::span<const PyValue> a) { return min_max(a, true); });
QV_DIFF_OP("min2", [](std::span<const PyValue> a) { return min_max(a, false); });
QV_DIFF_OP("sum", [](std::span<const PyValue> a) { return py_sum(a[0]); });
QV_DIFF_OP("sum_start", [](std::span<const PyValue> a) { return py_sum(a[0], a[1]); });
QV_DIFF_OP("fsum", [](std::span<const PyValue> a) { return py_fsum(a[0]); });

// A function value backed by a C++ callable, for call_value and keys.
struct Lambda : FunctionBody {
  explicit Lambda(std::function<PyResult(std::span<const PyValue>)> f) : fn(std::move(f)) {}
  PyResult call(std::span<const PyValue> args) override { return fn(args); }
  std::function<PyResult(std::span<const PyValue>)> fn;
};

PyValue function_of(std::function<PyResult(std::span<const PyValue>)> f) { return new_function(new Lambda(std::move(f))); }

void expect_result(const PyResult& got, const char* expected, const std::string& what) {
  EXPECT_EQ(testing::check_result(testing::parse_expected(expected), got), "") << what;
}

TEST(Builtins, DoneWhenCases) {
  expect_result(get_item(new_str("h\u00e9llo"), PyValue::from_int(1)), "'\u00e9'", "'héllo'[1]");
  expect_result(get_item(parse_literal("{'a': 1}"), new_str("b")), "!Key: 'b'", "{'a': 1}['b']");
  expect_result(py_abs(PyValue::from_complex(1.5e308, 1.5e308)), "!Overflow", "abs(complex(1.5e308, 1.5e308))");
  PyValue pair[] = {PyValue::from_float(1.5), PyValue::from_complex(0.0, 2.0)};
  expect_result(complex_builtin(pair), "complex(-0.5, 0.0)", "complex(1.5, 2j)");
  expect_result(min_max(std::vector<PyValue>{parse_literal("[1, 1.0]")}, true), "1", "max([1, 1.0])");
  expect_result(py_sum(parse_literal("[0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1]")), "1.0", "sum([0.1]*10)");
  expect_result(py_sum(parse_literal("[1, 2]"), PyValue::from_bool(true)), "4.0", "sum([1, 2], True)");
  expect_result(py_fsum(parse_literal("[1e100, 1.0, -1e100]")), "1.0", "fsum([1e100, 1.0, -1e100])");
}

TEST(Builtins, ValueCases) {
  struct Case {
    const char* what;
    std::function<PyResult()> run;
    const char* expected;
  };
  const Case cases[] = {
      {"abs(-2**63) is a big int", [] { return py_abs(PyValue::from_int(INT64_MIN)); }, "9223372036854775808"},
      {"abs(2**64) stays big", [] { return py_abs(parse_literal("-18446744073709551616")); }, "18446744073709551616"},
      {"abs of a big int below -2**63",
       [] { return py_abs(parse_literal("-9223372036854775809")); }, "9223372036854775809"},
      {"int(1e20)", [] { return int_builtin(PyValue::from_float(1e20)); }, "100000000000000000000"},
      {"int(Fraction(-7, 2))", [] { return int_builtin(parse_literal("Fraction(-7, 2)")); }, "-3"},
      {"int_from_float(-2**63)", [] { return int_from_float(-9223372036854775808.0); }, "-9223372036854775808"},
      {"int_from_float(2**63)", [] { return int_from_float(9223372036854775808.0); }, "9223372036854775808"},
      {"int_from_float(inf)", [] { return int_from_float(INFINITY); }, "!Unsupported: an integer beyond 64 bits"},
      {"int_from_float(nan)", [] { return int_from_float(NAN); }, "!Unsupported: an integer beyond 64 bits"},
      {"float(' 1_000.5 ')", [] { return float_builtin(new_str(" 1_000.5 ")); }, "1000.5"},
      {"float('abc')", [] { return float_builtin(new_str("abc")); }, "!Value: could not convert string to float: 'abc'"},
      {"float(None)", [] { return float_builtin(PyValue::none()); }, "!Type: a number is required"},
      {"complex of three", [] {
         PyValue three[] = {PyValue::from_int(1), PyValue::from_int(2), PyValue::from_int(3)};
         return complex_builtin(three);
       }, "!Type: unsupported operand for complex"},
      {"complex of none", [] { return complex_builtin({}); }, "!Type: unsupported operand for complex"},
      {"sum of Fractions", [] { return py_sum(parse_literal("[Fraction(1, 3), Fraction(1, 3), Fraction(1, 3)]")); },
       "Fraction(1, 1)"},
      {"sum of big ints back to int", [] { return py_sum(parse_literal("[9223372036854775807, 1, -2]")); },
       "9223372036854775806"},
      {"sum of lists", [] { return py_sum(parse_literal("[[1], [2]]"), parse_literal("[]")); }, "[1, 2]"},
      {"fsum of nothing", [] { return py_fsum(parse_literal("[]")); }, "0.0"},
      {"fsum with inf", [] { return py_fsum(parse_literal("[inf, 1.0]")); }, "nan"},
      {"fsum of a str", [] { return py_fsum(parse_literal("['a']")); }, "!Type: a number is required"},
      {"zip()", [] { return py_zip({}); }, "[]"},
      {"(3+4j).real", [] { return real_of(PyValue::from_complex(3, 4)); }, "3.0"},
      {"True.real", [] { return real_of(PyValue::from_bool(true)); }, "1"},
      {"(2**70).real", [] { return real_of(parse_literal("1180591620717411303424")); }, "1180591620717411303424"},
      {"Fraction.real", [] { return real_of(parse_literal("Fraction(1, 2)")); },
       "!Type: object has no attribute 'real'"},
      {"(3+4j).imag", [] { return imag_of(PyValue::from_complex(3, 4)); }, "4.0"},
      {"(2.5).imag", [] { return imag_of(PyValue::from_float(2.5)); }, "0.0"},
      {"(7).imag", [] { return imag_of(PyValue::from_int(7)); }, "0"},
      {"'x'.imag", [] { return imag_of(new_str("x")); }, "!Type: object has no attribute 'imag'"},
      {"atan2(1, -1)", [] { return py_atan2(PyValue::from_int(1), PyValue::from_int(-1)); }, "2.356194490192345"},
      {"atan2(-0.0, -1)", [] { return py_atan2(PyValue::from_float(-0.0), PyValue::from_int(-1)); },
       "-3.141592653589793"},
      {"atan2('y', 1)", [] { return py_atan2(new_str("y"), PyValue::from_int(1)); }, "!Type: a number is required"},
      {"len('héllo')", [] { return py_len(new_str("h\u00e9llo")); }, "5"},
      {"len of a set", [] { return py_len(parse_literal("set([1, 2, 3])")); }, "3"},
  };
  for (const auto& c : cases) expect_result(c.run(), c.expected, c.what);
}

TEST(Builtins, CallValueAndKeys) {
  PyValue length = function_of([](std::span<const PyValue> args) { return py_len(args[0]); });
  PyValue args[] = {new_str("abc")};
  expect_result(call_value(length, args), "3", "call_value(len, 'abc')");
  expect_result(call_value(PyValue::from_int(3), args), "!Type: object is not callable", "call_value(3)");

  PyValue words = parse_literal("['a', 'bbb', 'cc', 'ddd']");
  expect_result(min_max_key(words, length), "'bbb'", "max by len: the first of equal keys");
  expect_result(min_max_key(parse_literal("[]"), length), "!Value: min() arg is an empty sequence", "empty");
  expect_result(min_max_key(words, PyValue::none()), "!Type: object is not callable", "key None");
  PyValue failing = function_of([](std::span<const PyValue>) -> PyResult { return PyError::value("no key"); });
  expect_result(min_max_key(words, failing), "!Value: no key", "failing key");
  PyValue none_key = function_of([](std::span<const PyValue>) -> PyResult { return PyValue::none(); });
  expect_result(min_max_key(words, none_key), "!Type", "keys without an order");
}

TEST(Builtins, CallEachStep) {
  PyValue twice = function_of([](std::span<const PyValue> args) -> PyResult {
    if (!args[0].is(Tag::Int)) return PyError::type("not an int");
    return PyValue::from_int(2 * args[0].int_value());
  });
  {
    std::optional<PyError> slot;
    CallEachState state(*iter_values(parse_literal("[1, 2, 3]")), twice, slot);
    std::vector<std::int64_t> got;
    while (auto v = call_each_step(state)) got.push_back(v->int_value());
    EXPECT_EQ(got, (std::vector<std::int64_t>{2, 4, 6}));
    EXPECT_FALSE(slot.has_value());
  }
  {
    std::optional<PyError> slot;
    CallEachState state(*iter_values(parse_literal("[1, 'x', 3]")), twice, slot);
    int steps = 0;
    while (call_each_step(state)) ++steps;
    EXPECT_EQ(steps, 1);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(slot->message(), "not an int");
  }
  {
    std::optional<PyError> slot = PyError::value("earlier");
    CallEachState state(*iter_values(parse_literal("[1]")), PyValue::from_int(5), slot);
    EXPECT_FALSE(call_each_step(state).has_value());
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(slot->message(), "object is not callable");
  }
}

TEST(Builtins, MatchSubscript) {
  PyValue pattern = *re_compile("(a)(x)?");
  PyValue subject[] = {new_str("ab")};
  PyValue match = *pattern_call(pattern_of(pattern), "match", subject);
  ASSERT_TRUE(match.is(Tag::Match));
  expect_result(get_item(match, PyValue::from_int(0)), "'a'", "m[0]");
  expect_result(get_item(match, PyValue::from_int(1)), "'a'", "m[1]");
  expect_result(get_item(match, PyValue::from_int(2)), "None", "m[2] did not take part");
}

TEST(Builtins, AbsOfMpf) {
  PrecisionGuard guard;
  set_working_precision(100);
  PyValue negative = *mpf_builtin(new_str("-2.5"));
  ASSERT_TRUE(negative.is(Tag::Mpf));
  PyValue magnitude = *py_abs(negative);
  ASSERT_TRUE(magnitude.is(Tag::Mpf));
  EXPECT_TRUE(values_equal(magnitude, PyValue::from_float(2.5)));
  EXPECT_TRUE(values_equal(*py_abs(magnitude), magnitude));
  // Back at 53 bits the magnitude is a plain float.
  set_working_precision(53);
  expect_result(py_abs(negative), "2.5", "abs(mpf) at 53 bits");
}

// A stand-in expression node: a number (exact) or a symbol-free value that
// has only a double.
struct FakeExpr : Body {
  std::optional<mpq_class> number;
  std::optional<double> value;
};

TEST(Builtins, IntOfExpr) {
  SymHooks saved = sym_hooks();
  sym_hooks().expr_number = [](const PyValue& v) { return static_cast<FakeExpr*>(v.body())->number; };
  sym_hooks().expr_to_double = [](const PyValue& v) { return static_cast<FakeExpr*>(v.body())->value; };
  auto expr = [](std::optional<mpq_class> number, std::optional<double> value) {
    auto* body = new FakeExpr;
    body->number = std::move(number);
    body->value = value;
    return new_module_value(Tag::Expr, body);
  };
  mpq_class huge(mpz_class("-100000000000000000000000000007"), mpz_class(2));
  expect_result(int_builtin(expr(huge, std::nullopt)), "-50000000000000000000000000003", "number node, exact");
  expect_result(int_builtin(expr(std::nullopt, 2.75)), "2", "expression through its double");
  expect_result(int_builtin(expr(std::nullopt, std::nullopt)), "!Type: Cannot convert expression to float",
                "expression without a value");
  sym_hooks() = saved;
}

TEST(Builtins, ReadsUnderBorrow) {
  PyValue list = parse_literal("[1, 2]");
  WriteBorrow writer(list.list_cell().borrow);
  EXPECT_THROW((void)get_item(list, PyValue::from_int(0)), ProgrammingFault);
  EXPECT_THROW((void)py_len(list), ProgrammingFault);
}

}  // namespace
}  // namespace qv
