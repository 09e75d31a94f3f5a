// Test support for the numerical modules: a scoped working precision and a
// function value that calls a C++ callable of one double and counts its calls.
#pragma once

#include <functional>
#include <utility>

#include "runtime/py.h"
#include "modules/mpmath/pympf.h"

namespace qv::testing {

// The working precision for the life of the object.
class PrecisionFor {
 public:
  explicit PrecisionFor(std::uint64_t bits) { set_working_precision(bits); }

 private:
  PrecisionGuard guard_;
};

struct DoubleFunction : FunctionBody {
  explicit DoubleFunction(std::function<PyResult(double)> f) : body(std::move(f)) {}
  PyResult call(std::span<const PyValue> args) override {
    ++calls;
    QV_TRY(double x, to_float(args[0]));
    return body(x);
  }
  std::function<PyResult(double)> body;
  int calls = 0;
};

}  // namespace qv::testing
