// The one result type: access, the fault of a wrong access, propagation.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qv
