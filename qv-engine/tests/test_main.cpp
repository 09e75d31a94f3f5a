#include <gtest/gtest.h>

#include "sym/sym.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The engine's tests make Expr and Poly values: the symbolic algebra
  // starts as a program's start would start it.
  qv::sym::install_symbolic_algebra();
  return RUN_ALL_TESTS();
}
