// The builtin functions that procedures call directly: calling a function
// value, indexing, abs, len, float/int/complex, min/max, sum, fsum, zip, the
// real and imag attributes, atan2 and the step of mapping a function over a
// sequence.
//
// Every builtin takes its arguments by reference and changes none of them.
// The procedures pass a fixed number of arguments at each call site, so no
// builtin reads keyword arguments. iter(x) is `iter_begin` (py.h).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/py.h"

namespace qv {

// f(args): the function value's call, its result unchanged. Type "object is
// not callable" for any other value.
PyResult call_value(const PyValue& f, std::span<const PyValue> args);

// container[index] for a str (by character), list, tuple, dict or match.
// Sequence indices are bool or int (Type "an integer is required",
// Unsupported "an integer beyond 64 bits" for a big int), counted from the
// end when negative, Index when out of range. A missing dict key is a Key
// error whose message is the key's repr. Type "object is not subscriptable"
// for any other container.
PyResult get_item(const PyValue& container, const PyValue& index);

// abs(x): an int, big int, float, Fraction or mpf. A complex gives the float
// modulus, Overflow when finite parts have an infinite modulus. Type
// "unsupported operand for abs" for a non-number.
PyResult py_abs(const PyValue& x);

// len(x) as an int: characters of a str, elements of a list, tuple, dict or
// set. Type "object has no len()" otherwise.
PyResult py_len(const PyValue& x);

// float(x): a str read by parse_float_text (Value "could not convert string
// to float: <repr>" when refused); anything else through to_float.
PyResult float_builtin(const PyValue& x);

// int(x): truncation toward zero of a number, the integer text of a str.
// Value "cannot convert float NaN to integer", Overflow for an infinity,
// Type "unsupported operand for int" for a non-number.
PyResult int_builtin(const PyValue& x);

// The int or big int of a double that has no fractional part. Unsupported
// "an integer beyond 64 bits" for an infinity or NaN.
PyResult int_from_float(double d);

// complex(x) and complex(x, y) (args holds one or two values). Strs are not
// parsed. Type "unsupported operand for complex" for a non-number or another
// argument count.
PyResult complex_builtin(std::span<const PyValue> args);

// min(...) / max(...): of the elements of one iterable argument, or of two
// values. The first of equal elements wins; a NaN neither replaces nor is
// replaced once best. Value "min() arg is an empty sequence" (for max too);
// errors of iter_values and py_lt.
PyResult min_max(std::span<const PyValue> args, bool is_max);

// max(iterable, key=f): the element with the largest key, the first of equal
// keys. Value "min() arg is an empty sequence", Type "object is not
// callable"; errors of the key and of py_lt.
PyResult min_max_key(const PyValue& iterable, const PyValue& key);

// sum(iterable[, start]): integer runs exact, then compensated double
// summation when every remaining element is a number, else py_add in order.
PyResult py_sum(const PyValue& iterable, const OptValue& start = std::nullopt);

// fsum(iterable): the correctly rounded float sum by exact partial sums. An
// infinity among the elements, or an overflowing partial sum, gives NaN.
PyResult py_fsum(const PyValue& iterable);

// zip(a, b, ...): a list of tuples as long as the shortest argument.
PyResult py_zip(std::span<const PyValue> args);

// x.real and x.imag of a bool, int, big int, float or complex. Type "object
// has no attribute 'real'" / "... 'imag'" otherwise.
PyResult real_of(const PyValue& x);
PyResult imag_of(const PyValue& x);

// atan2(y, x) of the two values' doubles.
PyResult py_atan2(const PyValue& y, const PyValue& x);

// The state of mapping a function over a sequence: the elements not yet
// mapped, the function, and the caller's error slot.
struct CallEachState {
  CallEachState(std::vector<PyValue> elements, PyValue function, std::optional<PyError>& error_slot)
      : elements(std::move(elements)), function(std::move(function)), error_slot(error_slot) {}

  std::vector<PyValue> elements;
  std::size_t next = 0;
  PyValue function;
  std::optional<PyError>& error_slot;
};

// One step of the map: the function's value for the next element, or the
// end (nullopt). A failure, or a function that is not callable (Type "object
// is not callable"), goes into the error slot and ends the map; the caller
// looks at the slot once the steps end.
OptValue call_each_step(CallEachState& state);

}  // namespace qv
