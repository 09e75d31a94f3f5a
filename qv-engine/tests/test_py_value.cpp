// The value itself: layout, sharing, truthiness, errors and borrows.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/py.h"
#include "runtime/py_text.h"
#include "test_literal.h"

namespace qv {
namespace {

using testing::parse_literal;

TEST(PyValue, IsTwentyFourBytes) { EXPECT_EQ(sizeof(PyValue), 24u); }

TEST(PyValue, Truthiness) {
  struct Case {
    const char* name;
    PyValue value;
    bool truth;
  };
  const Case cases[] = {
      {"None", PyValue::none(), false},
      {"-0.0", PyValue::from_float(-0.0), false},
      {"nan", PyValue::from_float(NAN), true},
      {"complex(-0.0, 0.0)", PyValue::from_complex(-0.0, 0.0), false},
      {"complex(0.0, nan)", PyValue::from_complex(0.0, NAN), true},
      {"complex(nan, 0.0)", PyValue::from_complex(NAN, 0.0), true},
      {"Fraction 0/1", new_fraction(mpq_class(0, 1)), false},
      {"Fraction 1/3", new_fraction(mpq_class(1, 3)), true},
      {"big int", parse_literal("-10**30"), true},
      {"int 0", PyValue::from_int(0), false},
      {"empty str", new_str(""), false},
      {"empty list", new_list({}), false},
      {"empty tuple", new_tuple({}), false},
      {"empty dict", new_dict({}), false},
      {"empty set", new_set_unchecked({}), false},
      {"list [0]", parse_literal("[0]"), true},
      {"False", PyValue::from_bool(false), false},
  };
  for (const auto& c : cases) EXPECT_EQ(py_truth(c.value), c.truth) << c.name;
}

TEST(PyValue, TypeNames) {
  EXPECT_EQ(type_name(Tag::None), "NoneType");
  EXPECT_EQ(type_name(parse_literal("2**64")), "int");
  EXPECT_EQ(type_name(Tag::Mpf), "mpf");
  EXPECT_EQ(type_name(Tag::Pattern), "re.Pattern");
}

TEST(PyValue, BigIntResultsNormalise) {
  mpz_class n("9223372036854775808");  // 2**63
  PyValue big = value_from_bigint(n);
  EXPECT_EQ(big.tag(), Tag::BigInt);
  PyValue back = value_from_bigint(n - 1);
  ASSERT_EQ(back.tag(), Tag::Int);
  EXPECT_EQ(back.int_value(), INT64_MAX);
  EXPECT_EQ(value_from_bigint(mpz_class("-9223372036854775808")).tag(), Tag::Int);
  EXPECT_EQ(value_from_bigint(mpz_class("-9223372036854775809")).tag(), Tag::BigInt);
}

TEST(PyValue, ClonesShareContainerBodies) {
  PyValue a = parse_literal("[1, 2]");
  PyValue b = a;  // clone
  EXPECT_EQ(a.body()->strong, 2u);
  {
    WriteBorrow write(a.list_cell().borrow);
    a.list_cell().items[0] = PyValue::from_int(7);
  }
  EXPECT_EQ(b.list_cell().items[0].int_value(), 7);
  a = PyValue::none();
  EXPECT_EQ(b.body()->strong, 1u);
  EXPECT_EQ(b.list_cell().items.size(), 2u);
}

// The source of a move may live inside the body the target gives up.
TEST(PyValue, MoveAssignFromOwnElement) {
  PyValue v = parse_literal("[[1, 2], 3]");
  v = std::move(v.list_cell().items[0]);
  ASSERT_TRUE(v.is(Tag::List));
  EXPECT_EQ(v.body()->strong, 1u);
  EXPECT_EQ(py_repr(v), "[1, 2]");

  PyValue self = parse_literal("[4]");
  PyValue& same = self;
  self = std::move(same);
  EXPECT_EQ(py_repr(self), "[4]");
}

// A body whose destruction is observable, to see nested releases.
struct Tracked : FunctionBody {
  explicit Tracked(int* counter) : counter_(counter) {}
  ~Tracked() override { ++*counter_; }
  PyResult call(std::span<const PyValue>) override { return PyValue::none(); }
  int* counter_;
};

TEST(PyValue, ReleasingNestedContainersReleasesEveryElement) {
  int released = 0;
  {
    PyValue f = new_function(new Tracked(&released));
    PyValue inner = new_list({f, f});
    PyValue outer = new_tuple({new_dict({{new_str("k"), inner}}), inner});
  }
  EXPECT_EQ(released, 1);
}

TEST(PyError, DebugText) {
  EXPECT_EQ(PyError::zero_division().debug_text(), "ZeroDivision");
  EXPECT_EQ(PyError::value("x must be positive").debug_text(), "Value(\"x must be positive\")");
  EXPECT_EQ(PyError::type("say \"hi\"\n").debug_text(), "Type(\"say \\\"hi\\\"\\n\")");
  EXPECT_EQ(PyError::key("'b'").debug_text(true), "Key(\n    \"'b'\",\n)");
  // Kinds without a message drop one given to them.
  EXPECT_EQ(PyError(ErrorKind::Index, "ignored").message(), "");
}

TEST(PyValue, ConflictingBorrowsAreFaults) {
  PyValue list = parse_literal("[1]");
  {
    WriteBorrow write(list.list_cell().borrow);
    EXPECT_THROW(py_truth(list), ProgrammingFault);
    EXPECT_THROW(iter_values(list), ProgrammingFault);
  }
  {
    ReadBorrow read(list.list_cell().borrow);
    ReadBorrow again(list.list_cell().borrow);  // readers share
    EXPECT_THROW(WriteBorrow(list.list_cell().borrow), ProgrammingFault);
  }
  PyValue dict = parse_literal("{1: 2}");
  WriteBorrow write(dict.dict_cell().borrow);
  EXPECT_THROW(values_equal(dict, dict), ProgrammingFault);
}

TEST(PyValue, NearestDoubleOfRatios) {
  struct Case {
    const char* num;
    const char* den;
    double expected;
  };
  const Case cases[] = {
      {"1", "3", 1.0 / 3.0},
      {"-2", "3", -2.0 / 3.0},
      {"1", "10", 0.1},
      // Halfway between 1 and the next double: ties to even.
      {"9007199254740993", "9007199254740992", 1.0},
      {"9007199254740995", "9007199254740992", 1.0 + 4 * 2.220446049250313e-16 / 4 * 2},
      {"1", "1", 1.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ratio_nearest_double(mpq_class(mpz_class(c.num), mpz_class(c.den))), c.expected) << c.num << "/" << c.den;
  // The smallest subnormal, half of it (ties to even: zero) and a bit more.
  mpz_class two1074 = mpz_class(1) << 1074, two1075 = mpz_class(1) << 1075;
  EXPECT_EQ(ratio_nearest_double(mpq_class(1, two1074)), 5e-324);
  EXPECT_EQ(ratio_nearest_double(mpq_class(1, two1075)), 0.0);
  EXPECT_EQ(ratio_nearest_double(mpq_class(3, two1075 * 2)), 5e-324);
  EXPECT_TRUE(std::isinf(ratio_nearest_double(mpq_class(mpz_class(1) << 1024, 1))));
}

}  // namespace
}  // namespace qv
