// The work limit and the arithmetic operators; registers the operations of
// the operators' differential table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "differential.h"
#include "runtime/py_ops.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::parse_expected;
using testing::parse_literal;

// An operand literal, or "A + B" for a number just beside a literal one.
PyValue operand(const std::string& text) {
  auto plus = text.find(" + ");
  if (plus == std::string::npos) return parse_literal(text);
  return *py_add(parse_literal(text.substr(0, plus)), parse_literal(text.substr(plus + 3)));
}

QV_DIFF_OP("op_add", [](std::span<const PyValue> a) { return py_add(a[0], a[1]); });
QV_DIFF_OP("op_sub", [](std::span<const PyValue> a) { return py_sub(a[0], a[1]); });
QV_DIFF_OP("op_mul", [](std::span<const PyValue> a) { return py_mul(a[0], a[1]); });
QV_DIFF_OP("op_truediv", [](std::span<const PyValue> a) { return py_truediv(a[0], a[1]); });
QV_DIFF_OP("op_floordiv", [](std::span<const PyValue> a) { return py_floordiv(a[0], a[1]); });
QV_DIFF_OP("op_mod", [](std::span<const PyValue> a) { return py_mod(a[0], a[1]); });
QV_DIFF_OP("op_neg", [](std::span<const PyValue> a) { return py_neg(a[0]); });

using BinaryOp = std::function<PyResult(const PyValue&, const PyValue&)>;

const std::map<std::string, BinaryOp>& binary_ops() {
  static const std::map<std::string, BinaryOp> ops = {
      {"+", py_add},       {"-", py_sub},  {"*", py_mul},   {"/", py_truediv},
      {"//", py_floordiv}, {"%", py_mod},  {"+=", py_iadd},
  };
  return ops;
}

struct BinaryCase {
  const char* a;
  const char* op;
  const char* b;
  const char* expected;  // a literal, or !Kind[: message]
};

void run_binary_cases(std::span<const BinaryCase> cases) {
  for (const auto& c : cases) {
    PyValue a = operand(c.a);
    PyValue b = operand(c.b);
    PyResult r = binary_ops().at(c.op)(a, b);
    EXPECT_EQ(check_result(parse_expected(c.expected), r), "") << c.a << " " << c.op << " " << c.b;
  }
}

// --- work limit --------------------------------------------------------------

// Restores the thread's limit and flag whatever a test leaves behind.
struct WorkLimitReset {
  ~WorkLimitReset() {
    work_limit() = kNoWorkLimit;
    work_exceeded() = false;
  }
};

TEST(WorkLimit, InitialValuesNeverFail) {
  EXPECT_EQ(work_limit(), kNoWorkLimit);
  EXPECT_FALSE(work_exceeded());
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(py_add(PyValue::from_int(i), PyValue::from_int(1)).ok());
}

TEST(WorkLimit, StepPastTheLimitFailsAndIsCounted) {
  WorkLimitReset reset;
  work_limit() = work_counter();
  std::uint64_t before = work_counter();
  PyResult r = py_add(PyValue::from_int(1), PyValue::from_int(2));
  EXPECT_EQ(check_result(parse_expected("!Unsupported: work limit"), r), "");
  EXPECT_TRUE(work_exceeded());
  EXPECT_EQ(work_counter(), before + 1);
  // Every later counted operation fails too, and is counted.
  Result<bool> lt = py_lt(PyValue::from_int(1), PyValue::from_int(2));
  ASSERT_FALSE(lt.ok());
  EXPECT_EQ(lt.error(), PyError::unsupported("work limit"));
  EXPECT_EQ(work_counter(), before + 2);
}

TEST(WorkLimit, StepsCountedPerOperation) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::uint64_t steps;
  };
  PyValue half = parse_literal("Fraction(1, 2)");
  const Case cases[] = {
      {"Fraction + float counts twice", [&] { (void)py_add(half, PyValue::from_float(0.5)); }, 2},
      {"a failed + counts", [] { (void)py_add(PyValue::none(), PyValue::from_int(1)); }, 1},
      {"-, *, /", [] {
         (void)py_sub(PyValue::from_int(1), PyValue::from_int(1));
         (void)py_mul(PyValue::from_int(1), PyValue::from_int(1));
         (void)py_truediv(PyValue::from_int(1), PyValue::from_int(1));
       }, 3},
      {"< and <=", [] {
         (void)py_lt(PyValue::from_int(1), PyValue::from_int(1));
         (void)py_le(PyValue::from_float(1), PyValue::from_int(1));
       }, 2},
      {"**, unary -, %, //, == and is count nothing", [] {
         (void)py_neg(PyValue::from_int(2));
         (void)py_mod(PyValue::from_int(7), PyValue::from_int(2));
         (void)py_floordiv(PyValue::from_int(7), PyValue::from_int(2));
         (void)values_equal(PyValue::from_int(7), PyValue::from_int(2));
         (void)py_is(PyValue::from_int(7), PyValue::from_int(2));
       }, 0},
      {"list += tuple counts nothing", [] {
         PyValue list = new_list({});
         (void)py_iadd(list, new_tuple({PyValue::from_int(1)}));
       }, 0},
      {"int += int is +", [] { (void)py_iadd(PyValue::from_int(1), PyValue::from_int(1)); }, 1},
  };
  for (const auto& c : cases) {
    std::uint64_t before = work_counter();
    c.run();
    EXPECT_EQ(work_counter() - before, c.steps) << c.name;
  }
}

TEST(WorkLimit, BudgetSaturatesAndRestores) {
  WorkLimitReset reset;
  // One counted step first, so that counter + allowance really overflows
  // whatever ran before on this thread.
  ASSERT_TRUE(py_mul(PyValue::from_int(2), PyValue::from_int(3)).ok());
  {
    WorkBudget budget(kNoWorkLimit - 1);
    EXPECT_EQ(work_limit(), kNoWorkLimit);  // saturated, not wrapped
  }
  {
    WorkBudget budget(3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(py_mul(PyValue::from_int(2), PyValue::from_int(3)).ok());
    EXPECT_FALSE(budget.exceeded());
    EXPECT_FALSE(py_mul(PyValue::from_int(2), PyValue::from_int(3)).ok());
    EXPECT_TRUE(budget.exceeded());
    EXPECT_EQ(budget.steps(), 4u);
    {
      // An inner budget never raises the outer ceiling.
      WorkBudget inner(100);
      EXPECT_FALSE(py_mul(PyValue::from_int(2), PyValue::from_int(3)).ok());
    }
  }
  EXPECT_EQ(work_limit(), kNoWorkLimit);
  EXPECT_FALSE(work_exceeded());
}

// --- arithmetic ----------------------------------------------------------------

TEST(Arithmetic, IntegersAndBigIntegers) {
  const BinaryCase cases[] = {
      {"True", "+", "True", "2"},
      {"True", "*", "3", "3"},
      {"True", "/", "2", "0.5"},
      {"9223372036854775807", "+", "1", "9223372036854775808"},
      {"9223372036854775808", "-", "1", "9223372036854775807"},
      {"-9223372036854775808", "-", "1", "-9223372036854775809"},
      {"-9223372036854775808", "*", "-1", "9223372036854775808"},
      {"4294967296", "*", "4294967296", "18446744073709551616"},
      {"18446744073709551616", "*", "0", "0"},
      {"2**4000000", "*", "2**200000", "!Unsupported: an integer beyond 64 bits"},
      {"2**4194302", "*", "2", "2**4194303"},  // 4194304 bits: the largest allowed
      {"2**4194303", "*", "2", "!Unsupported: an integer beyond 64 bits"},
      {"2**4000000", "+", "2**4000000", "2**4000001"},
      {"1", "/", "3", "0.3333333333333333"},
      {"6", "/", "3", "2.0"},
      {"7", "/", "2", "3.5"},
      {"1", "/", "0", "!ZeroDivision"},
      {"1", "/", "-0.0", "!ZeroDivision"},
      {"1.0", "/", "0.0", "!ZeroDivision"},
      {"10**400 + 1", "/", "10**400", "1.0"},
      {"10**400", "/", "1", "!Overflow"},
      {"-1", "/", "10**400", "-0.0"},
      {"10**400", "+", "1.0", "!Overflow"},
      {"1e308", "*", "10.0", "inf"},
  };
  run_binary_cases(cases);
}

TEST(Arithmetic, FractionsAndComplex) {
  const BinaryCase cases[] = {
      {"Fraction(1, 2)", "+", "Fraction(1, 2)", "Fraction(1, 1)"},
      {"Fraction(1, 3)", "*", "3", "Fraction(1, 1)"},
      {"Fraction(1, 2)", "+", "0.25", "0.75"},
      {"Fraction(1, 2)", "+", "complex(0.0, 1.0)", "complex(0.5, 1.0)"},
      {"Fraction(1, 3)", "/", "0", "!ZeroDivision"},
      {"Fraction(1, 3)", "-", "10**30", "Fraction(-2999999999999999999999999999999, 3)"},
      {"complex(0.0, 1.0)", "/", "0", "!ZeroDivision"},
      {"complex(1.0, 2.0)", "/", "complex(3.0, 4.0)", "complex(0.44, 0.08)"},
      {"complex(1.0, 2.0)", "*", "complex(3.0, 4.0)", "complex(-5.0, 10.0)"},
      {"complex(1.0, 2.0)", "-", "1", "complex(0.0, 2.0)"},
      {"complex(1.0, 0.0)", "+", "'a'", "!Type: unsupported operand for +"},
  };
  run_binary_cases(cases);
}

TEST(Arithmetic, SequencesAndTypeErrors) {
  const BinaryCase cases[] = {
      {"'ab'", "+", "'cd'", "'abcd'"},
      {"'ab'", "*", "3", "'ababab'"},
      {"3", "*", "'ab'", "'ababab'"},
      {"'ab'", "*", "0", "''"},
      {"'ab'", "*", "-2", "''"},
      {"'ab'", "*", "True", "!Type: unsupported operand for *"},
      {"[1]", "*", "3", "[1, 1, 1]"},
      {"(1,)", "*", "2", "!Type: unsupported operand for *"},
      {"[1]", "+", "(2,)", "!Type: unsupported operand for +"},
      {"[1]", "+", "[2, 3]", "[1, 2, 3]"},
      {"(1,)", "+", "(2,)", "(1, 2)"},
      {"[1, 2, 2, 3]", "-", "[2]", "set([1, 3])"},
      {"set([1, 2])", "-", "[1]", "set([2])"},
      {"[1, 1.0, True]", "-", "[]", "set([1])"},
      {"{'a': 1}", "-", "{'a': 1}", "!Type: unsupported operand for -"},
      {"[1]", "-", "1", "!Type: unsupported operand for -"},
      {"None", "+", "1", "!Type: unsupported operand for +"},
      {"'a'", "+", "1", "!Type: unsupported operand for +"},
      {"'a'", "/", "1", "!Type: unsupported operand for /"},
      {"(1,)", "+=", "(2,)", "(1, 2)"},
      {"[1]", "+=", "'a'", "!Type: unsupported operand for +"},
  };
  run_binary_cases(cases);
}

TEST(Arithmetic, ModuloAndFloorDivision) {
  const BinaryCase cases[] = {
      {"7", "%", "3", "1"},
      {"-7", "%", "3", "2"},
      {"7", "%", "-3", "-2"},
      {"-7", "%", "-3", "-1"},
      {"6", "%", "-3", "0"},
      {"True", "%", "2", "1"},
      {"7", "%", "0", "!ZeroDivision"},
      {"7", "%", "False", "!ZeroDivision"},
      {"7.5", "%", "-0.0", "!ZeroDivision"},
      {"-9223372036854775808", "%", "-1", "0"},
      {"10**30", "%", "7", "1"},
      {"-1000000000000000000000000000000", "%", "7", "6"},
      {"10**30 + 1", "%", "-100000000000000000000", "-99999999999999999999"},
      {"Fraction(7, 2)", "%", "1", "Fraction(1, 2)"},
      {"3", "%", "Fraction(2, 3)", "Fraction(1, 3)"},
      {"Fraction(4, 1)", "%", "2", "Fraction(0, 1)"},
      {"Fraction(1, 2)", "%", "0.25", "0.0"},
      {"5.5", "%", "2", "1.5"},
      {"-5.5", "%", "2", "0.5"},
      {"5.5", "%", "-2", "-0.5"},
      {"-4.0", "%", "2", "0.0"},
      {"4.0", "%", "-2", "-0.0"},
      {"-1.0", "%", "inf", "inf"},
      {"inf", "%", "2", "nan"},
      {"'abc'", "%", "2", "!Type: unsupported operand for %"},
      {"complex(1.0, 2.0)", "%", "2", "!Type: unsupported operand for %"},
      {"-7", "//", "2", "-4"},
      {"-9223372036854775808", "//", "-1", "9223372036854775808"},
      {"-7.5", "//", "2", "-4.0"},
      {"-0.5", "//", "inf", "-1.0"},
      {"Fraction(7, 2)", "//", "Fraction(-1, 3)", "-11"},
      {"10**30", "//", "-7", "-142857142857142857142857142858"},
      {"1", "//", "0.0", "!ZeroDivision"},
  };
  run_binary_cases(cases);
}

TEST(Arithmetic, UnaryMinus) {
  struct Case {
    const char* a;
    const char* expected;
  };
  const Case cases[] = {
      {"True", "-1"},
      {"-9223372036854775808", "9223372036854775808"},
      {"9223372036854775808", "-9223372036854775808"},
      {"0.0", "-0.0"},
      {"complex(0.0, -1.0)", "complex(-0.0, 1.0)"},
      {"Fraction(1, 3)", "Fraction(-1, 3)"},
      {"'a'", "!Type: unsupported operand for unary -"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(check_result(parse_expected(c.expected), py_neg(parse_literal(c.a))), "") << "-" << c.a;
  // The sign bit of a NaN flips and its payload stays.
  double nan = std::nan("7");
  PyResult r = py_neg(PyValue::from_float(nan));
  EXPECT_TRUE(std::signbit(r->float_value()));
}

TEST(Arithmetic, ListPlusEqualsExtendsInPlace) {
  PyValue list = parse_literal("[1]");
  PyResult r = py_iadd(list, parse_literal("(2, 3)"));
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r->same_body(list));
  EXPECT_EQ(list.list_cell().items.size(), 3u);
  // x += x doubles the list.
  r = py_iadd(list, list);
  EXPECT_EQ(list.list_cell().items.size(), 6u);
  // A failed += leaves the list unchanged.
  EXPECT_FALSE(py_iadd(list, new_str("x")).ok());
  EXPECT_EQ(list.list_cell().items.size(), 6u);
}

TEST(Arithmetic, ResultsShareElementsNotContainers) {
  PyValue inner = parse_literal("[0]");
  PyValue list = new_list({inner});
  PyResult doubled = py_mul(list, PyValue::from_int(2));
  ASSERT_TRUE(doubled.ok());
  EXPECT_FALSE(doubled->same_body(list));
  EXPECT_TRUE(doubled->list_cell().items[1].same_body(inner));
}

// --- the operator hooks ----------------------------------------------------------

// The body of the stand-in mpf and Expr values of these tests.
struct OpaqueBody : Body {};

PyValue opaque(Tag tag) { return new_module_value(tag, new OpaqueBody); }

// What the stand-in hooks saw and will answer.
struct HookLog {
  std::string calls;  // "mpf+ sym+ ..." in order
  int mpf_answer = 0;  // 0 not handled, 1 the int 42, 2 Value "mpf"
  int sym_answer = 0;
};
HookLog hook_log;

HookResult answer(int how) {
  if (how == 1) return PyValue::from_int(42);
  if (how == 2) return PyError::value("hook");
  return HookResult::not_handled();
}

HookResult fake_mpf_hook(const PyValue&, const PyValue&, std::string_view op) {
  hook_log.calls += "mpf" + std::string(op) + " ";
  return answer(hook_log.mpf_answer);
}

HookResult fake_sym_hook(const PyValue& a, const PyValue&, std::string_view op) {
  hook_log.calls += "sym" + std::string(op) + (a.is(Tag::Int) ? "(int) " : " ");
  return answer(hook_log.sym_answer);
}

// Puts the stand-in hooks into the operator slots for one test and restores
// whatever was there.
class HookSwap {
 public:
  HookSwap() : mpf_(mpf_hooks().binary_op), sym_(sym_hooks().binary_op), negate_(sym_hooks().negate) {
    mpf_hooks().binary_op = fake_mpf_hook;
    sym_hooks().binary_op = fake_sym_hook;
    sym_hooks().negate = [](const PyValue&) {
      hook_log.calls += "sym-neg ";
      return PyValue::from_int(-42);
    };
    hook_log = HookLog{};
  }
  ~HookSwap() {
    mpf_hooks().binary_op = mpf_;
    sym_hooks().binary_op = sym_;
    sym_hooks().negate = negate_;
  }

 private:
  decltype(MpfHooks::binary_op) mpf_;
  decltype(SymHooks::binary_op) sym_;
  decltype(SymHooks::negate) negate_;
};

TEST(OperatorHooks, ChainOrderAndAnswers) {
  HookSwap swap;
  PyValue mpf = opaque(Tag::Mpf);
  PyValue expr = opaque(Tag::Expr);
  PyValue one = PyValue::from_int(1);
  struct Case {
    const char* name;
    std::function<PyResult()> run;
    int mpf_answer, sym_answer;
    const char* expected;
    const char* calls;
  };
  const Case cases[] = {
      {"mpf hook answers first", [&] { return py_add(mpf, expr); }, 1, 1, "42", "mpf+ "},
      {"symbolic hook after a declining mpf hook", [&] { return py_sub(mpf, expr); }, 0, 2, "!Value: hook",
       "mpf- sym- "},
      {"both decline", [&] { return py_mul(mpf, PyValue::none()); }, 0, 0, "!Type: unsupported operand for *", "mpf* "},
      {"Expr alone asks only the symbolic hook", [&] { return py_truediv(expr, one); }, 1, 0,
       "!Type: unsupported operand for /", "sym/ "},
      {"power passes its text", [&] { return py_pow(one, expr); }, 0, 1, "42", "sym**(int) "},
      {"plain numbers ask no hook", [&] { return py_add(one, PyValue::from_float(0.5)); }, 1, 1, "1.5", ""},
      {"unary minus of an mpf is -1 times", [&] { return py_neg(mpf); }, 1, 0, "42", "mpf* "},
      {"unary minus of an Expr is its negation slot", [&] { return py_neg(expr); }, 0, 0, "-42", "sym-neg "},
      {"% asks no hook", [&] { return py_mod(expr, one); }, 1, 1, "!Type: unsupported operand for %", ""},
  };
  for (const auto& c : cases) {
    hook_log = HookLog{};
    hook_log.mpf_answer = c.mpf_answer;
    hook_log.sym_answer = c.sym_answer;
    EXPECT_EQ(check_result(parse_expected(c.expected), c.run()), "") << c.name;
    EXPECT_EQ(hook_log.calls, c.calls) << c.name;
  }
}

TEST(OperatorHooks, RefusedStepAsksNoHook) {
  HookSwap swap;
  WorkLimitReset reset;
  work_limit() = work_counter();
  hook_log.mpf_answer = 1;
  EXPECT_FALSE(py_add(opaque(Tag::Mpf), PyValue::from_int(1)).ok());
  EXPECT_EQ(hook_log.calls, "");
}

TEST(Arithmetic, HugeRepetitionIsRefused) {
  PyResult text = py_mul(new_str("ab"), PyValue::from_int(1000000000000000000));
  EXPECT_EQ(check_result(parse_expected("!Overflow"), text), "");
  PyResult list = py_mul(PyValue::from_int(1 << 30), parse_literal("[1]"));
  EXPECT_EQ(check_result(parse_expected("!Overflow"), list), "");
}

}  // namespace
}  // namespace qv
