// The body arithmetic: each operator is one runtime operation with the work
// count of that operation, a held error passes through, the left error wins,
// literals have Python's kinds, the range check short-circuits, and the
// output builder finishes as finish_outputs does.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "modules/math_module.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"

namespace {

using energy::Calc;
using qv::ErrorKind;
using qv::PyError;
using qv::PyResult;
using qv::PyValue;
using qv::Tag;

std::string repr_of(const Calc& c) {
  if (!c.ok()) return c.error().debug_text();
  return qv::py_repr(c.value());
}

std::string repr_of(const PyResult& r) {
  if (!r.ok()) return r.error().debug_text();
  return qv::py_repr(r.value());
}

// The work steps that f takes.
std::uint64_t steps_of(const std::function<void()>& f) {
  const std::uint64_t before = qv::work_counter();
  f();
  return qv::work_counter() - before;
}

struct BinaryCase {
  const char* name;
  std::function<Calc(const Calc&, const Calc&)> through_calc;
  std::function<PyResult(const PyValue&, const PyValue&)> direct;
};

PyResult as_bool(qv::Result<bool> r) {
  if (!r.ok()) return r.error();
  return PyValue::from_bool(*r);
}

const std::vector<BinaryCase>& binary_cases() {
  static const std::vector<BinaryCase> cases = {
      {"+", [](const Calc& a, const Calc& b) { return a + b; }, qv::py_add},
      {"-", [](const Calc& a, const Calc& b) { return a - b; }, qv::py_sub},
      {"*", [](const Calc& a, const Calc& b) { return a * b; }, qv::py_mul},
      {"/", [](const Calc& a, const Calc& b) { return a / b; }, qv::py_truediv},
      {"%", [](const Calc& a, const Calc& b) { return a % b; }, qv::py_mod},
      {"pow", [](const Calc& a, const Calc& b) { return energy::pow(a, b); }, qv::py_pow},
      {"floordiv", [](const Calc& a, const Calc& b) { return energy::floordiv(a, b); }, qv::py_floordiv},
      {"<", [](const Calc& a, const Calc& b) { return a < b; },
       [](const PyValue& a, const PyValue& b) { return as_bool(qv::py_lt(a, b)); }},
      {"<=", [](const Calc& a, const Calc& b) { return a <= b; },
       [](const PyValue& a, const PyValue& b) { return as_bool(qv::py_le(a, b)); }},
      {">", [](const Calc& a, const Calc& b) { return a > b; },
       [](const PyValue& a, const PyValue& b) { return as_bool(qv::py_lt(b, a)); }},
      {">=", [](const Calc& a, const Calc& b) { return a >= b; },
       [](const PyValue& a, const PyValue& b) { return as_bool(qv::py_le(b, a)); }},
      {"==", [](const Calc& a, const Calc& b) { return a == b; },
       [](const PyValue& a, const PyValue& b) -> PyResult { return PyValue::from_bool(qv::values_equal(a, b)); }},
      {"!=", [](const Calc& a, const Calc& b) { return a != b; },
       [](const PyValue& a, const PyValue& b) -> PyResult { return PyValue::from_bool(!qv::values_equal(a, b)); }},
  };
  return cases;
}

// Operand pairs of several kinds, including ones the runtime refuses.
std::vector<std::pair<PyValue, PyValue>> operand_pairs() {
  return {
      {PyValue::from_int(7), PyValue::from_int(2)},
      {PyValue::from_float(7.5), PyValue::from_int(-2)},
      {PyValue::from_float(0.1), PyValue::from_float(0.2)},
      {PyValue::from_complex(1.5, -2.0), PyValue::from_float(3.0)},
      {PyValue::from_int(1), PyValue::from_int(0)},
      {PyValue::from_int(std::numeric_limits<std::int64_t>::max()), PyValue::from_int(3)},
      {qv::new_str("a"), PyValue::from_int(1)},
  };
}

TEST(Calc, EachOperatorIsOneRuntimeOperationWithItsWorkCount) {
  for (const BinaryCase& c : binary_cases()) {
    for (const auto& [a, b] : operand_pairs()) {
      SCOPED_TRACE(std::string(c.name) + " " + qv::py_repr(a) + " " + qv::py_repr(b));
      PyResult expected = PyValue::none();
      const std::uint64_t direct_steps = steps_of([&] { expected = c.direct(a, b); });
      Calc got;
      const std::uint64_t calc_steps = steps_of([&] { got = c.through_calc(a, b); });
      EXPECT_EQ(calc_steps, direct_steps);
      EXPECT_EQ(repr_of(got), repr_of(expected));
      if (got.ok() && expected.ok()) {
        EXPECT_EQ(got.value().tag(), expected.value().tag());
      }
    }
  }
}

TEST(Calc, ArithmeticOperatorsCountOneStepAndOthersNone) {
  const Calc a = 3.0;
  const Calc b = 4.0;
  struct Row {
    const char* name;
    std::function<Calc()> f;
    std::uint64_t steps;
  };
  const std::vector<Row> rows = {
      {"+", [&] { return a + b; }, 1},   {"-", [&] { return a - b; }, 1},
      {"*", [&] { return a * b; }, 1},   {"/", [&] { return a / b; }, 1},
      {"<", [&] { return a < b; }, 1},   {"<=", [&] { return a <= b; }, 1},
      {">", [&] { return a > b; }, 1},   {">=", [&] { return a >= b; }, 1},
      {"%", [&] { return a % b; }, 0},   {"unary -", [&] { return -a; }, 0},
      {"==", [&] { return a == b; }, 0}, {"pow", [&] { return energy::pow(a, b); }, 0},
      {"a * b + a * b", [&] { return a * b + a * b; }, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(steps_of([&] { (void)row.f(); }), row.steps);
  }
}

TEST(Calc, TheLeftErrorWinsAndAHeldErrorPassesThrough) {
  const Calc left = PyError::value("left");
  const Calc right = PyError::type("right");
  const Calc number = 2.0;
  for (const BinaryCase& c : binary_cases()) {
    SCOPED_TRACE(c.name);
    std::uint64_t steps = steps_of([&] {
      EXPECT_EQ(repr_of(c.through_calc(left, right)), "Value(\"left\")");
      EXPECT_EQ(repr_of(c.through_calc(right, left)), "Type(\"right\")");
      EXPECT_EQ(repr_of(c.through_calc(number, right)), "Type(\"right\")");
      EXPECT_EQ(repr_of(c.through_calc(left, number)), "Value(\"left\")");
    });
    EXPECT_EQ(steps, 0u) << "an operation on a held error computes nothing";
  }
  // Through a whole expression, functions and indexing included.
  Calc chain = energy::sqrt((left + 1) * 2 - energy::abs(number));
  EXPECT_EQ(repr_of(chain), "Value(\"left\")");
  EXPECT_EQ(repr_of(energy::cm::rect(number, right)), "Type(\"right\")");
  EXPECT_EQ(repr_of(right[0]), "Type(\"right\")");
  EXPECT_EQ(repr_of(energy::outputs({{"a", number}, {"b", right}, {"c", left}})), "Type(\"right\")");
  const PyResult returned = chain;
  ASSERT_FALSE(returned.ok());
  EXPECT_EQ(returned.error(), PyError::value("left"));
}

TEST(Calc, AnErrorOfTheRuntimeIsHeldWhereItArises) {
  const Calc zero_division = Calc(1.0) / 0;
  EXPECT_EQ(repr_of(zero_division), "ZeroDivision");
  EXPECT_EQ(repr_of(zero_division + Calc("text")), "ZeroDivision");
  EXPECT_EQ(repr_of(Calc(2) + Calc("text")), repr_of(qv::py_add(PyValue::from_int(2), qv::new_str("text"))));
  EXPECT_EQ(repr_of(energy::sqrt(-1.0)), repr_of(qv::math_call("sqrt", PyValue::from_float(-1.0))));
}

TEST(Calc, LiteralsHavePythonKinds) {
  struct Row {
    const char* name;
    Calc value;
    Tag tag;
    const char* repr;
  };
  const std::vector<Row> rows = {
      {"int", Calc(3), Tag::Int, "3"},
      {"negative long", Calc(-4L), Tag::Int, "-4"},
      {"int64 minimum", Calc(std::numeric_limits<std::int64_t>::min()), Tag::Int, "-9223372036854775808"},
      {"uint64 maximum", Calc(std::numeric_limits<std::uint64_t>::max()), Tag::BigInt, "18446744073709551615"},
      {"unsigned", Calc(5u), Tag::Int, "5"},
      {"double", Calc(3.0), Tag::Float, "3.0"},
      {"bool", Calc(true), Tag::Bool, "True"},
      {"text", Calc("star"), Tag::Str, "'star'"},
      {"default", Calc(), Tag::None, "None"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.value.ok());
    EXPECT_EQ(row.value.value().tag(), row.tag);
    EXPECT_EQ(qv::py_repr(row.value.value()), row.repr);
  }
  // An int literal keeps int arithmetic exact, a double literal makes a float.
  EXPECT_EQ(repr_of(Calc(7) / 2), "3.5");
  EXPECT_EQ(repr_of(Calc(7) * 2), "14");
  EXPECT_EQ(repr_of(Calc(7) * 2.0), "14.0");
  EXPECT_EQ(repr_of(floordiv(Calc(7), 2)), "3");
}

TEST(Calc, AnEquationGivesTheRoundingsOfItsOperationsInPythonOrder) {
  // Vs = A * Vr + B * Ir, Python's (A * Vr) + (B * Ir), against the same
  // operations made one at a time. Bodies live in namespace energy, where
  // two runtime values meet with the kit's operators.
  using namespace energy;
  const PyValue A = PyValue::from_complex(0.9876543210987654, 0.0123456789);
  const PyValue Vr = PyValue::from_float(127017.06297312);
  const PyValue B = PyValue::from_complex(10.1, 49.7);
  const PyValue Ir = PyValue::from_complex(301.3, -98.7);
  const Calc Vs = A * Vr + B * Ir;
  const PyValue A_Vr = qv::py_mul(A, Vr).value();
  const PyValue B_Ir = qv::py_mul(B, Ir).value();
  const PyValue expected = qv::py_add(A_Vr, B_Ir).value();
  ASSERT_TRUE(Vs.ok());
  EXPECT_EQ(Vs.value().real(), expected.real());
  EXPECT_EQ(Vs.value().imag(), expected.imag());
  // a - b - c is (a - b) - c and a / b * c is (a / b) * c.
  EXPECT_EQ(repr_of(Calc(0.1) - 0.2 - 0.3), repr_of(qv::py_sub(qv::py_sub(PyValue::from_float(0.1),
                                                                             PyValue::from_float(0.2)).value(),
                                                                 PyValue::from_float(0.3))));
  EXPECT_EQ(repr_of(Calc(1.0) / 3.0 * 3.0), "1.0");
  EXPECT_EQ(repr_of(-Calc(2) * 3), "-6");
}

TEST(Calc, FunctionsAndAttributesCallTheRuntime) {
  const Calc z = PyValue::from_complex(3.0, 4.0);
  EXPECT_EQ(repr_of(energy::abs(z)), "5.0");
  EXPECT_EQ(repr_of(energy::conjugate(z)), "(3-4j)");
  EXPECT_EQ(repr_of(energy::real(z)), "3.0");
  EXPECT_EQ(repr_of(energy::imag(z)), "4.0");
  EXPECT_EQ(repr_of(energy::degrees(energy::cm::phase(PyValue::from_complex(0.0, 1.0)))), "90.0");
  EXPECT_EQ(repr_of(energy::cm::rect(2.0, 0.0)), "(2+0j)");
  EXPECT_EQ(repr_of(energy::cm::sqrt(-4.0)), "2j");
  EXPECT_EQ(repr_of(energy::sqrt(4)), "2.0");
  EXPECT_EQ(repr_of(energy::atan2(1.0, 1.0)), repr_of(qv::py_atan2(PyValue::from_float(1.0), PyValue::from_float(1.0))));
  EXPECT_EQ(repr_of(energy::hypot(3, 4)), "5.0");
  EXPECT_EQ(repr_of(energy::max_of(2, 3.0)), "3.0");
  EXPECT_EQ(repr_of(energy::min_of(2, 3.0)), "2");
  EXPECT_EQ(repr_of(energy::complex_of(1, 2)), "(1+2j)");
  EXPECT_EQ(repr_of(energy::tuple_of({1, 2.5, "x"})[1]), "2.5");
  EXPECT_EQ(repr_of(energy::tuple_of({1, 2.5})[5]), "Index");
  EXPECT_EQ(repr_of(energy::mp::sqrt(4)), repr_of(energy::mp::call("sqrt", {4})));
}

TEST(Calc, InRangeIsAChainedComparison) {
  using energy::Ends;
  using energy::in_range;
  struct Row {
    const char* name;
    Calc x;
    Ends ends;
    const char* outcome;
    std::uint64_t steps;
  };
  // The range 0 .. 1 with each choice of ends.
  const std::vector<Row> rows = {
      {"inside", 0.5, Ends::Closed, "True", 2},
      {"at the bottom, closed", 0, Ends::Closed, "True", 2},
      {"at the bottom, open", 0, Ends::OpenBelow, "False", 1},
      {"at the top, closed", 1, Ends::OpenBelow, "True", 2},
      {"at the top, open", 1, Ends::OpenAbove, "False", 2},
      {"open both", 0.5, Ends::Open, "True", 2},
      {"below: the upper end is never asked", -1, Ends::Closed, "False", 1},
      {"above", 2, Ends::Closed, "False", 2},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), Ends::Closed, "False", 1},
      {"not a number", "x", Ends::Closed, nullptr, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Calc got;
    EXPECT_EQ(steps_of([&] { got = in_range(row.x, 0, 1, row.ends); }), row.steps);
    if (row.outcome) {
      EXPECT_EQ(repr_of(got), row.outcome);
    } else {
      EXPECT_FALSE(got.ok());
    }
  }
}

TEST(Calc, RequirePassesHeldErrorsAndRefusesFalse) {
  EXPECT_TRUE(energy::require(Calc(1) < 2, "never").ok());
  EXPECT_EQ(repr_of(energy::require(Calc(2) < 1, "the value must be small")), "Value(\"the value must be small\")");
  EXPECT_EQ(repr_of(energy::require(Calc("x") < 1, "never")),
            repr_of(as_bool(qv::py_lt(qv::new_str("x"), PyValue::from_int(1)))));
  EXPECT_TRUE(energy::equals(qv::new_str("star"), "star"));
  EXPECT_FALSE(energy::equals(qv::new_str("delta"), "star"));
}

TEST(Calc, OutputsFinishAsFinishOutputsDoes) {
  const PyValue third = PyValue::from_float(1.0 / 3.0);
  const PyValue list = qv::new_list({PyValue::from_float(2.0 / 3.0), PyValue::from_int(4)});
  const PyValue complex = PyValue::from_complex(-0.0, 1e-20 / 3.0);
  energy::Outputs out = energy::outputs({{"Z", third}, {"A", list}, {"flag", true}});
  out.add("c", complex);
  const PyResult built = out;
  const PyResult expected = energy::finish_outputs(qv::new_dict({{qv::new_str("Z"), third},
                                                                  {qv::new_str("A"), list},
                                                                  {qv::new_str("flag"), PyValue::from_bool(true)},
                                                                  {qv::new_str("c"), complex}}));
  EXPECT_EQ(repr_of(built), repr_of(expected));
  EXPECT_EQ(repr_of(built), "{'Z': 0.333333333333, 'A': [0.666666666667, 4], 'flag': True, 'c': 3.33333333333e-21j}");
  // A value that cannot be normalised fails as finish_outputs does.
  const PyValue dict = qv::new_dict({});
  EXPECT_EQ(repr_of(energy::outputs({{"d", dict}})),
            repr_of(energy::finish_outputs(qv::new_dict({{qv::new_str("d"), dict}}))));
}

TEST(Calc, AskingTheWrongSideIsAProgrammingFault) {
  EXPECT_THROW((void)Calc(PyError::value("x")).value(), qv::ProgrammingFault);
  EXPECT_THROW((void)Calc(1).error(), qv::ProgrammingFault);
}

}  // namespace
