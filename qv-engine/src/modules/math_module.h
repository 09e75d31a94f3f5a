// The math and cmath modules: their functions called by name, on the float
// kernels of numeric/pymath.h.
#pragma once

#include <span>
#include <string_view>

#include "runtime/py.h"

namespace qv {

// The function `name` of the math module (without "math.") applied to x.
PyResult math_call(std::string_view name, const PyValue& x);
// The hypotenuse of two values.
PyResult hypot_values(std::span<const PyValue, 2> pair);

// The function `name` of the cmath module (without "cmath.") applied to args.
PyResult cmath_call(std::string_view name, std::span<const PyValue> args);

}  // namespace qv
