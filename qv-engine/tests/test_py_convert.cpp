// Conversions, equality, ordering and iteration; registers the operations of
// the core differential table.
#include <gtest/gtest.h>

#include <cmath>

#include "differential.h"
#include "runtime/py.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::parse_literal;

PyValue ordering_value(Ordering o) { return PyValue::from_int(static_cast<int>(o)); }

QV_DIFF_OP("eq", [](std::span<const PyValue> a) -> PyResult { return PyValue::from_bool(values_equal(a[0], a[1])); });
QV_DIFF_OP("cmp", [](std::span<const PyValue> a) -> PyResult {
  QV_TRY(Ordering o, py_compare(a[0], a[1]));
  return ordering_value(o);
});
QV_DIFF_OP("to_float", [](std::span<const PyValue> a) -> PyResult {
  QV_TRY(double d, to_float(a[0]));
  return PyValue::from_float(d);
});
QV_DIFF_OP("truth", [](std::span<const PyValue> a) -> PyResult { return PyValue::from_bool(py_truth(a[0])); });
QV_DIFF_OP("ratio", [](std::span<const PyValue> a) -> PyResult {
  QV_TRY(mpq_class q, fraction_from_float(a[0].float_value()));
  return new_fraction(std::move(q));
});
QV_DIFF_OP("iter", [](std::span<const PyValue> a) -> PyResult {
  QV_TRY(auto items, iter_values(a[0]));
  return new_list(std::move(items));
});

TEST(Convert, ToI64) {
  struct Case {
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      {"False", "0"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"2**64", "!Unsupported: an integer beyond 64 bits"},
      {"2.0", "!Type: an integer is required"},
      {"'1'", "!Type: an integer is required"},
  };
  for (const auto& c : cases) {
    auto r = to_i64(parse_literal(c.value));
    PyResult as_value = r.ok() ? PyResult(PyValue::from_int(*r)) : PyResult(r.error());
    EXPECT_EQ(testing::check_result(testing::parse_expected(c.expected), as_value), "") << c.value;
  }
}

TEST(Convert, SpecialCases) {
  EXPECT_EQ(to_float(parse_literal("10**400")).error().kind(), ErrorKind::Overflow);
  EXPECT_EQ(to_float(new_str("1")).error().message(), "a number is required");
  EXPECT_EQ(*to_float(parse_literal("Fraction(10**400, 3)")), INFINITY);
  EXPECT_EQ(*fraction_from_float(0.1), mpq_class(mpz_class("3602879701896397"), mpz_class("36028797018963968")));
  EXPECT_EQ(fraction_from_float(NAN).error().message(), "cannot convert NaN to integer ratio");
  EXPECT_EQ(fraction_from_float(-INFINITY).error().kind(), ErrorKind::Overflow);
  EXPECT_TRUE(values_equal(parse_literal("9007199254740993"), parse_literal("9007199254740992.0")));
  EXPECT_FALSE(values_equal(parse_literal("0.1"), parse_literal("Fraction(1, 10)")));
  EXPECT_TRUE(values_equal(parse_literal("{'a': 1, 'b': 2}"), parse_literal("{'b': 2, 'a': 1}")));
  EXPECT_TRUE(values_equal(parse_literal("set([1, 2])"), parse_literal("set([2, 1.0])")));
  EXPECT_EQ(*py_compare(parse_literal("Fraction(1, 2)"), parse_literal("inf")), Ordering::Less);
  EXPECT_EQ(py_compare(parse_literal("1"), parse_literal("nan")).error().message(), "nan");
  EXPECT_EQ(py_compare(parse_literal("Fraction(1, 2)"), parse_literal("nan")).error().message(), "nan");
  EXPECT_EQ(py_compare(parse_literal("(1,)"), parse_literal("[1]")).error().message(), "'<' not supported");
  EXPECT_EQ(py_compare(parse_literal("Fraction(1, 2)"), new_str("a")).error().message(), "unsupported operand for <");
}

struct Nothing : FunctionBody {
  PyResult call(std::span<const PyValue>) override { return PyValue::none(); }
};

TEST(Convert, FunctionsEqualNothing) {
  PyValue f = new_function(new Nothing);
  EXPECT_FALSE(values_equal(f, f));
}

TEST(Convert, ListWalkSeesAppends) {
  PyValue list = parse_literal("[1, 2]");
  auto it = iter_begin(list);
  ASSERT_TRUE(it.ok());
  std::vector<std::int64_t> seen;
  while (auto v = it->next()) {
    seen.push_back(v->int_value());
    if (seen.size() == 1) {
      WriteBorrow write(list.list_cell().borrow);  // the walk holds no borrow between steps
      list.list_cell().items.push_back(PyValue::from_int(3));
    }
  }
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST(Convert, IterOfTextGivesCharacters) {
  auto chars = iter_values(new_str("h\xc3\xa9llo"));
  ASSERT_TRUE(chars.ok());
  ASSERT_EQ(chars->size(), 5u);
  EXPECT_EQ((*chars)[1].str(), "\xc3\xa9");
}

}  // namespace
}  // namespace qv
