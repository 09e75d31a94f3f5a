// Test support: reads a small subset of Python literal syntax into values and
// compares values for identity of kind and content. The differential tables
// write their operands and expected results in this syntax.
//
//   None True False  123  -45  10**400 (plain digits only)  0.1  -0.0  inf  -inf  nan
//   complex(1.0, -0.0)  Fraction(1, 3)  'text' "text"  [a, b]  (a,)  (a, b)  {k: v}  set([a, b])
//   !Kind or !Kind: message   an expected error (kind only, or kind and message)
#pragma once

#include <string>
#include <string_view>

#include "runtime/py.h"

namespace qv::testing {

// Parses one literal; throws std::runtime_error on a syntax it does not know.
PyValue parse_literal(std::string_view text);

// Same kind and same content: floats bit for bit (all NaNs alike), ints by
// value, containers element by element in order.
bool identical(const PyValue& a, const PyValue& b);

// A compact text of a value for failure messages (not the runtime's repr).
std::string describe(const PyValue& v);

// An expected result: a value, or an error kind with an optional message.
struct Expected {
  bool is_error = false;
  ErrorKind kind = ErrorKind::Value;
  bool has_message = false;
  std::string message;
  PyValue value;
};
Expected parse_expected(std::string_view text);
ErrorKind error_kind_from_name(std::string_view name);

// Checks a result against an expectation; returns an empty string when it
// matches, else a description of the mismatch.
std::string check_result(const Expected& expected, const PyResult& got);

}  // namespace qv::testing
