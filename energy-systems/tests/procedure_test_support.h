// Short constructors of runtime values for the procedure tests.
#pragma once

#include <cstdint>
#include <limits>

#include "runtime/py.h"

namespace energy::testing {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline qv::PyValue f(double x) { return qv::PyValue::from_float(x); }
inline qv::PyValue i(std::int64_t n) { return qv::PyValue::from_int(n); }
inline qv::PyValue s(const char* text) { return qv::new_str(text); }

}  // namespace energy::testing
