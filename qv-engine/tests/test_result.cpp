// The one result type: access, the fault of a wrong access, propagation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/result.h"
#include "runtime/py.h"

namespace qv {
namespace {

struct Refused {
  std::string message;
};

Result<int, Refused> halve(int n) {
  if (n % 2 != 0) return Refused{std::to_string(n) + " is odd"};
  return n / 2;
}

Result<int, Refused> quarter(int n) {
  QV_TRY(int half, halve(n));
  QV_TRY(int quarter, halve(half));
  return quarter;
}

StatusOf<Refused> check_even(int n) {
  QV_CHECK(halve(n));
  return Unit{};
}

TEST(Result, ValueAndErrorOfEachSide) {
  Result<int, Refused> good = quarter(12);
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, 3);
  Result<int, Refused> bad = quarter(6);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.message(), "3 is odd");
  EXPECT_TRUE(check_even(4).ok());
  EXPECT_EQ(check_even(5).message(), "5 is odd");

  PyResult failed = PyError::value("no");
  EXPECT_EQ(failed.error().message(), "no");
  Status done = ok_status();
  EXPECT_TRUE(done.ok());
}

// Reading the wrong side is a programming fault, never a library exception.
TEST(Result, WrongSideIsAProgrammingFault) {
  Result<int, Refused> bad = halve(3);
  EXPECT_THROW((void)bad.value(), ProgrammingFault);
  EXPECT_THROW((void)*bad, ProgrammingFault);
  EXPECT_THROW((void)std::move(bad).value(), ProgrammingFault);
  const Result<int, Refused> good = halve(4);
  EXPECT_THROW((void)good.error(), ProgrammingFault);
  EXPECT_THROW((void)good.message(), ProgrammingFault);
  PyResult failed = PyError::overflow();
  EXPECT_THROW((void)failed->is_none(), ProgrammingFault);
}

// A runtime result is a value's size and keeps a value's count and an
// error's kind and message through every copy, move and assignment.
TEST(Result, RuntimeResultsKeepTheirValueOrError) {
  static_assert(sizeof(PyResult) == sizeof(PyValue));
  PyValue list = new_list({PyValue::from_int(1)});
  auto count = [&] { return list.body()->strong; };
  {
    PyResult a = list;
    EXPECT_EQ(count(), 2u);
    PyResult b = a;  // a copy shares the body
    EXPECT_EQ(count(), 3u);
    PyResult c = std::move(a);  // a move takes it over
    EXPECT_EQ(count(), 3u);
    EXPECT_TRUE(c->same_body(list));
    b = PyError::key("k");  // assigning an error drops the value
    EXPECT_EQ(count(), 2u);
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error().kind(), ErrorKind::Key);
    PyResult d = b;  // a copied error keeps its message
    EXPECT_EQ(d.error().message(), "k");
    d = std::move(c);  // a value over an error
    EXPECT_EQ(count(), 2u);
    auto& self = d;
    d = std::move(self);  // a self-move keeps the value
    d = self;
    EXPECT_EQ(count(), 2u);
    EXPECT_TRUE(d->same_body(list));
    auto& same = b;
    b = std::move(same);
    EXPECT_EQ(b.error().message(), "k");
    PyResult e = PyValue::from_complex(1.5, -0.0);
    PyResult f = std::move(e);  // a move keeps both parts, signs too
    EXPECT_EQ(f->real(), 1.5);
    EXPECT_TRUE(std::signbit(f->imag()));
    PyResult g = PyError::overflow();
    PyResult h = std::move(g);
    EXPECT_EQ(h.error().kind(), ErrorKind::Overflow);
    {
      BorrowedValue borrowed(list);  // shares without counting
      EXPECT_EQ(count(), 2u);
      EXPECT_TRUE(borrowed.get().same_body(list));
    }
    EXPECT_EQ(count(), 2u);
  }
  EXPECT_EQ(count(), 1u);
}

}  // namespace
}  // namespace qv
