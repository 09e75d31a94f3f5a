// The ** operator and its routines.
#include <gtest/gtest.h>

#include <cmath>

#include "differential.h"
#include "runtime/py_ops.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::parse_expected;
using testing::parse_literal;

QV_DIFF_OP("op_pow", [](std::span<const PyValue> a) { return py_pow(a[0], a[1]); });

struct PowCase {
  const char* base;
  const char* exponent;
  const char* expected;  // a literal, or !Kind[: message]
};

void run_pow_cases(std::span<const PowCase> cases) {
  for (const auto& c : cases) {
    PyResult r = py_pow(parse_literal(c.base), parse_literal(c.exponent));
    EXPECT_EQ(check_result(parse_expected(c.expected), r), "") << c.base << " ** " << c.exponent;
  }
}

TEST(Power, Integers) {
  const PowCase cases[] = {
      {"2", "10", "1024"},
      {"2", "63", "9223372036854775808"},
      {"-2", "63", "-9223372036854775808"},
      {"-2", "64", "18446744073709551616"},
      {"3", "40", "12157665459056928801"},
      {"1", "-1", "1.0"},
      {"-1", "-1", "-1.0"},
      {"2", "-1", "0.5"},
      {"0", "-1", "!ZeroDivision"},
      {"0", "0", "1"},
      {"True", "True", "1"},
      {"-1", "10**30", "1"},
      {"-1", "1000000000000000000000000000001", "-1"},
      {"1", "10**30", "1"},
      {"2", "10**30", "!Unsupported: an integer beyond 64 bits"},
      {"2", "4294967296", "!Unsupported: an integer beyond 64 bits"},
      {"2", "4194305", "!Unsupported: an integer beyond 64 bits"},
      {"4", "4194304", "!Unsupported: an integer beyond 64 bits"},
      {"10**400", "-1", "!Overflow"},
      {"2", "-1000000000000000000000000000000", "0.0"},
      {"-9223372036854775808", "1", "-9223372036854775808"},
      {"9223372036854775808", "2", "85070591730234615865843651857942052864"},
      {"2", "'x'", "!Type: unsupported operand for **"},
      {"None", "2", "!Type: unsupported operand for **"},
  };
  run_pow_cases(cases);
}

TEST(Power, BoundaryOfTheIntegerCapIsComputed) {
  // (bit length - 1) * exponent = 4194304 exactly: allowed.
  for (const char* base : {"2", "3"}) {
    PyResult r = py_pow(parse_literal(base), PyValue::from_int(4194304));
    ASSERT_TRUE(r.ok()) << base;
    EXPECT_TRUE(r->is(Tag::BigInt));
  }
}

TEST(Power, Fractions) {
  const PowCase cases[] = {
      {"Fraction(2, 3)", "2", "Fraction(4, 9)"},
      {"Fraction(2, 3)", "-2", "Fraction(9, 4)"},
      {"Fraction(-2, 3)", "Fraction(3, 1)", "Fraction(-8, 27)"},
      {"Fraction(4, 1)", "1", "Fraction(4, 1)"},
      {"Fraction(0, 1)", "-1", "!ZeroDivision"},
      {"Fraction(1, 2)", "100001", "!Unsupported: an exact power beyond 100000"},
      {"Fraction(1, 2)", "-100001", "!Unsupported: an exact power beyond 100000"},
      {"Fraction(4, 1)", "0.5", "2.0"},
      {"Fraction(4, 1)", "Fraction(1, 2)", "2.0"},
      {"4", "Fraction(1, 2)", "2.0"},
      {"2", "Fraction(3, 1)", "8"},
      {"2", "Fraction(-3, 1)", "Fraction(1, 8)"},
      {"2.0", "Fraction(3, 1)", "8.0"},
      {"2.0", "Fraction(10**30, 1)", "!Unsupported: an integer beyond 64 bits"},
      {"Fraction(1, 2)", "'x'", "!Type: a number is required"},
      {"'x'", "Fraction(1, 1)", "!Type: unsupported operand for **"},
  };
  run_pow_cases(cases);
}

TEST(Power, Floats) {
  const PowCase cases[] = {
      {"0.0", "0.0", "1.0"},
      {"nan", "0", "1.0"},
      {"1.0", "nan", "1.0"},
      {"2.0", "nan", "nan"},
      {"nan", "1.0", "nan"},
      {"-8.0", "2.0", "64.0"},
      {"-2.0", "inf", "inf"},
      {"2.0", "inf", "inf"},
      {"0.0", "-inf", "inf"},
      {"0.0", "-1.0", "!ZeroDivision"},
      {"-0.0", "-3", "!ZeroDivision"},
      {"10.0", "400", "!Overflow"},
      {"10**400", "0.5", "!Overflow"},
      {"2", "0.5", "1.4142135623730951"},
      {"-1", "0.5", "complex(6.123233995736766e-17, 1.0)"},
  };
  run_pow_cases(cases);
  PyResult cube_root = py_pow(PyValue::from_float(-8.0), PyValue::from_float(1.0 / 3.0));
  ASSERT_TRUE(cube_root.ok());
  EXPECT_TRUE(cube_root->is(Tag::Complex));
}

TEST(Power, Complex) {
  const PowCase cases[] = {
      {"complex(1.0, 1.0)", "2", "complex(0.0, 2.0)"},
      {"complex(0.0, 1.0)", "complex(2.0, 0.0)", "complex(-1.0, 0.0)"},
      {"complex(0.0, 0.0)", "-1", "!ZeroDivision"},
      {"complex(0.0, 0.0)", "0", "complex(1.0, 0.0)"},
      {"complex(0.0, 0.0)", "complex(0.0, 1.5)", "!ZeroDivision"},
      {"complex(0.0, 0.0)", "2.5", "complex(0.0, 0.0)"},
      {"complex(1e200, 1e200)", "2", "!Overflow"},
      {"complex(2.0, 0.0)", "-2", "complex(0.25, 0.0)"},
      {"2", "complex(0.0, 0.0)", "complex(1.0, 0.0)"},
  };
  run_pow_cases(cases);
}

TEST(Power, CountsNoWorkSteps) {
  std::uint64_t before = work_counter();
  work_limit() = before;  // any counted step would fail now
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(py_pow(PyValue::from_float(1.0001), PyValue::from_int(i)).ok());
  work_limit() = kNoWorkLimit;
  work_exceeded() = false;
  EXPECT_EQ(work_counter(), before);
}

}  // namespace
}  // namespace qv
