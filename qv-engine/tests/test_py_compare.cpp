// Ordering comparisons, identity and tail slices.
#include <gtest/gtest.h>

#include "differential.h"
#include "runtime/py_ops.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::check_result;
using testing::parse_expected;
using testing::parse_literal;

PyResult as_value(Result<bool> r) {
  if (!r.ok()) return std::move(r).error();
  return PyValue::from_bool(*r);
}

QV_DIFF_OP("op_lt", [](std::span<const PyValue> a) { return as_value(py_lt(a[0], a[1])); });
QV_DIFF_OP("op_le", [](std::span<const PyValue> a) { return as_value(py_le(a[0], a[1])); });

// An operand literal, or "A + B" for a number just beside a literal one.
PyValue operand(const std::string& text) {
  auto plus = text.find(" + ");
  if (plus == std::string::npos) return parse_literal(text);
  return *py_add(parse_literal(text.substr(0, plus)), parse_literal(text.substr(plus + 3)));
}

struct CompareCase {
  const char* a;
  const char* op;  // "<" or "<="
  const char* b;
  const char* expected;
};

TEST(Compare, Ordering) {
  const CompareCase cases[] = {
      {"1", "<", "2.5", "True"},
      {"2", "<", "2", "False"},
      {"True", "<", "2", "True"},
      {"2", "<=", "2.0", "True"},
      {"9007199254740992.0", "<", "9007199254740993", "False"},
      {"9007199254740993", "<=", "9007199254740992.0", "True"},
      {"2**64", "<", "1.8446744073709552e19", "False"},
      {"1.8446744073709552e19", "<", "2**64 + 1", "True"},
      {"1.8446744073709552e19", "<=", "2**64", "True"},
      {"nan", "<", "1.0", "False"},
      {"1.0", "<", "nan", "False"},
      {"nan", "<=", "nan", "False"},
      {"1", "<", "nan", "False"},
      {"10**30", "<", "nan", "!Unsupported: nan"},
      {"Fraction(1, 2)", "<", "nan", "!Unsupported: nan"},
      {"[1.0]", "<", "[nan]", "!Unsupported: nan"},
      {"Fraction(1, 3)", "<", "0.3333333333333333", "False"},
      {"0.3333333333333333", "<", "Fraction(1, 3)", "True"},
      {"Fraction(1, 2)", "<", "inf", "True"},
      {"'abc'", "<", "'abd'", "True"},
      {"'ab'", "<", "'abc'", "True"},
      {"'B'", "<", "'a'", "True"},
      {"'a'", "<", "1", "!Type: '<' not supported"},
      {"[1, 2]", "<", "[1, 3]", "True"},
      {"(1, 2)", "<", "(1, 2, 0)", "True"},
      {"[1]", "<", "(1,)", "!Type: '<' not supported"},
      {"[1, None]", "<", "[1, None]", "False"},
      {"[None]", "<", "[0]", "!Type: '<' not supported"},
      {"set([1])", "<", "set([1, 2])", "True"},
      {"set([1, 2])", "<", "set([1, 2])", "False"},
      {"set([1, 2])", "<=", "set([1, 2])", "True"},
      {"set([1])", "<", "[1]", "!Type: unsupported operand for <"},
      {"[1]", "<=", "set([1])", "!Type: unsupported operand for <="},
      {"complex(0.0, 1.0)", "<", "complex(0.0, 2.0)", "!Type: '<' not supported"},
      {"None", "<", "None", "!Type: '<' not supported"},
      {"Fraction(1, 2)", "<=", "'a'", "!Type: unsupported operand for <"},
  };
  for (const auto& c : cases) {
    PyValue a = operand(c.a);
    PyValue b = operand(c.b);
    PyResult r = as_value(std::string(c.op) == "<" ? py_lt(a, b) : py_le(a, b));
    EXPECT_EQ(check_result(parse_expected(c.expected), r), "") << c.a << " " << c.op << " " << c.b;
  }
}

TEST(Compare, EveryComparisonCountsAStepEvenWhenItFails) {
  std::uint64_t before = work_counter();
  (void)py_lt(PyValue::none(), PyValue::none());
  (void)py_le(PyValue::from_float(1.0), PyValue::from_int(1));
  EXPECT_EQ(work_counter(), before + 2);
}

TEST(Compare, Identity) {
  PyValue list = parse_literal("[1]");
  PyValue text = new_str("ab");
  PyValue fraction = parse_literal("Fraction(1, 2)");
  struct Case {
    const char* name;
    PyValue a, b;
    bool expected;
  };
  const Case cases[] = {
      {"5 is 5", PyValue::from_int(5), PyValue::from_int(5), true},
      {"256 is 256", PyValue::from_int(256), PyValue::from_int(256), true},
      {"-5 is -5", PyValue::from_int(-5), PyValue::from_int(-5), true},
      {"257 is 257", PyValue::from_int(257), PyValue::from_int(257), false},
      {"2.0 is 2.0", PyValue::from_float(2.0), PyValue::from_float(2.0), false},
      {"True is True", PyValue::from_bool(true), PyValue::from_bool(true), true},
      {"1 is True", PyValue::from_int(1), PyValue::from_bool(true), false},
      {"None is None", PyValue::none(), PyValue::none(), true},
      {"a list is itself", list, list, true},
      {"equal lists built apart", list, parse_literal("[1]"), false},
      {"a str is itself", text, text, true},
      {"equal strs built apart", text, new_str("ab"), false},
      {"a Fraction is not itself", fraction, fraction, false},
  };
  for (const auto& c : cases) EXPECT_EQ(py_is(c.a, c.b), c.expected) << c.name;
}

TEST(Slice, TailSlices) {
  struct Case {
    const char* seq;
    std::int64_t start;
    const char* expected;
  };
  const Case cases[] = {
      {"'hello'", 1, "'ello'"},
      {"'hello'", -2, "'lo'"},
      {"'hello'", 10, "''"},
      {"'hello'", -10, "'hello'"},
      {"'h\\u00e9llo'", 1, "'\\u00e9llo'"},
      {"(1, 2, 3)", 1, "(2, 3)"},
      {"[1, 2, 3]", 3, "[]"},
      {"{'a': 1, 'b': 2}", 1, "['b']"},
      {"set([1, 2])", -1, "[2]"},
      {"5", 0, "!Type: object is not iterable"},
  };
  for (const auto& c : cases) {
    PyResult r = slice_from(parse_literal(c.seq), c.start);
    EXPECT_EQ(check_result(parse_expected(c.expected), r), "") << c.seq << "[" << c.start << ":]";
  }
}

TEST(Slice, IsACopySharingTheElements) {
  PyValue inner = parse_literal("[0]");
  PyValue seq = new_list({PyValue::from_int(1), inner});
  PyResult tail = slice_from(seq, 0);
  ASSERT_TRUE(tail.ok());
  EXPECT_FALSE(tail->same_body(seq));
  EXPECT_TRUE(tail->list_cell().items[1].same_body(inner));
  ASSERT_TRUE(py_iadd(*tail, parse_literal("[5]")).ok());
  EXPECT_EQ(seq.list_cell().items.size(), 2u);
}

}  // namespace
}  // namespace qv
