// The arithmetic procedure bodies are written in: a value that holds a
// runtime value or the first error, so an equation is one C++ expression.
//
//   Calc Vs_ph = A * Vr_ph + B * Ir;
//
// computes what the Python line computes, with the same roundings, because
// every operator below is exactly one runtime operation (py_add, py_mul, ...)
// and C++ groups + - * / % left to right with Python's precedence. Powers are
// spelled pow(a, b) and floor division floordiv(a, b); never regroup an
// expression for style, since the grouping decides the rounding. Only an
// operand that is a Calc (or a runtime value) makes an operator the
// runtime's: 1 / 3 between two C++ literals is C++'s integer 0, so write
// Calc(1) / 3.
//
// An error, once held, passes through every later operation unchanged and
// comes out where the body returns (a Calc converts to PyResult). When both
// operands of an operation hold errors the left one is kept, decided by
// position rather than by which operand was computed first, so the error a
// user sees never depends on the compiler's evaluation order.
//
// Sections:
//   1. Calc
//   2. Operators and comparisons
//   3. Functions: math, cmath (cm::), mpmath (mp::), builtins
//   4. Checks and small helpers
//   5. The output builder
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/small_vector.h"
#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Calc

class Calc {
 public:
  // None, as a Python name with nothing assigned yet would be.
  Calc() : held_(qv::PyValue::none()) {}
  Calc(qv::PyValue value) : held_(std::move(value)) {}
  Calc(qv::PyResult result) : held_(std::move(result)) {}
  Calc(qv::PyError error) : held_(std::move(error)) {}
  // A C++ integer is a Python int literal (a big int beyond 64 bits); a C++
  // bool is True or False.
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  Calc(I n) : held_(int_literal(n)) {}
  template <std::same_as<bool> B>
  Calc(B b) : held_(qv::PyValue::from_bool(b)) {}
  // A double is a Python float literal, a C++ text a str literal.
  Calc(double x) : held_(qv::PyValue::from_float(x)) {}
  Calc(const char* text) : held_(qv::new_str(text)) {}
  Calc(std::string_view text) : held_(qv::new_str(text)) {}
  Calc(const std::string& text) : held_(qv::new_str(std::string_view(text))) {}

  bool ok() const { return held_.ok(); }
  // The value; asking a Calc that holds an error is a programming fault.
  const qv::PyValue& value() const&;
  qv::PyValue value() &&;
  // The error; asking a Calc that holds a value is a programming fault.
  const qv::PyError& error() const&;

  // The held value or error, for `return calc;` and QV_TRY.
  operator qv::PyResult() const& { return held_; }
  operator qv::PyResult() && { return std::move(held_); }
  const qv::PyResult& result() const& { return held_; }
  qv::PyResult result() && { return std::move(held_); }

  // x[i]: get_item, one runtime operation.
  Calc operator[](const Calc& index) const;

 private:
  template <class I>
  static qv::PyValue int_literal(I n) {
    if constexpr (std::is_signed_v<I> || sizeof(I) < sizeof(std::int64_t)) {
      return qv::PyValue::from_int(static_cast<std::int64_t>(n));
    } else {
      return unsigned_literal(static_cast<std::uint64_t>(n));
    }
  }
  static qv::PyValue unsigned_literal(std::uint64_t n);

  qv::PyResult held_;
};

// ---------------------------------------------------------------------------
// 2. Operators and comparisons
//
// Each is one runtime operation on the two values; an operand that holds an
// error is returned instead (the left one when both do), and nothing is
// computed. Only + - * / and the order comparisons count a work step, as
// the runtime's operators do.

Calc operator+(const Calc& a, const Calc& b);         // py_add
Calc operator-(const Calc& a, const Calc& b);         // py_sub
Calc operator*(const Calc& a, const Calc& b);         // py_mul
Calc operator/(const Calc& a, const Calc& b);         // py_truediv
Calc operator%(const Calc& a, const Calc& b);         // py_mod
Calc operator-(const Calc& a);                        // py_neg
Calc pow(const Calc& base, const Calc& exponent);     // py_pow: base ** exponent
Calc floordiv(const Calc& a, const Calc& b);          // py_floordiv: a // b

// Runtime bools. a > b is asked as b < a and a >= b as b <= a, the runtime
// having only < and <=; == and != are the runtime's value equality (no work
// step, never failing on values).
Calc operator<(const Calc& a, const Calc& b);
Calc operator<=(const Calc& a, const Calc& b);
Calc operator>(const Calc& a, const Calc& b);
Calc operator>=(const Calc& a, const Calc& b);
Calc operator==(const Calc& a, const Calc& b);
Calc operator!=(const Calc& a, const Calc& b);

// The runtime's truth of the value (bool(x)), or the held error.
qv::Result<bool> truth(const Calc& x);

// ---------------------------------------------------------------------------
// 3. Functions
//
// One call of the runtime's function each, with the held error of the first
// argument that holds one passed on instead.

// The math module (math_call), a float result or the module's error.
Calc sqrt(const Calc& x);
Calc exp(const Calc& x);
Calc log(const Calc& x);
Calc log10(const Calc& x);
Calc log2(const Calc& x);
Calc log1p(const Calc& x);
Calc expm1(const Calc& x);
Calc sin(const Calc& x);
Calc cos(const Calc& x);
Calc tan(const Calc& x);
Calc asin(const Calc& x);
Calc acos(const Calc& x);
Calc atan(const Calc& x);
Calc sinh(const Calc& x);
Calc cosh(const Calc& x);
Calc tanh(const Calc& x);
Calc asinh(const Calc& x);
Calc acosh(const Calc& x);
Calc atanh(const Calc& x);
Calc degrees(const Calc& x);
Calc radians(const Calc& x);
Calc fabs(const Calc& x);
Calc ceil(const Calc& x);
Calc floor(const Calc& x);
Calc trunc(const Calc& x);
Calc erf(const Calc& x);
Calc erfc(const Calc& x);
Calc gamma(const Calc& x);
Calc lgamma(const Calc& x);
Calc isfinite(const Calc& x);
Calc isnan(const Calc& x);
Calc isinf(const Calc& x);
// atan2(y, x) and hypot(x, y) of the math module.
Calc atan2(const Calc& y, const Calc& x);
Calc hypot(const Calc& x, const Calc& y);
// Any one-argument function of the math module by name.
Calc math_fn(std::string_view name, const Calc& x);

namespace cm {
// The cmath module (cmath_call): complex results, the module's errors.
Calc sqrt(const Calc& z);
Calc exp(const Calc& z);
Calc log(const Calc& z);
Calc log10(const Calc& z);
Calc sin(const Calc& z);
Calc cos(const Calc& z);
Calc tan(const Calc& z);
Calc asin(const Calc& z);
Calc acos(const Calc& z);
Calc atan(const Calc& z);
Calc sinh(const Calc& z);
Calc cosh(const Calc& z);
Calc tanh(const Calc& z);
Calc asinh(const Calc& z);
Calc acosh(const Calc& z);
Calc atanh(const Calc& z);
// phase(z) in radians, in (-pi, pi].
Calc phase(const Calc& z);
// polar(z): the tuple (abs(z), phase(z)).
Calc polar(const Calc& z);
// rect(r, phi): the complex r (cos phi + j sin phi).
Calc rect(const Calc& r, const Calc& phi);
// Any function of the cmath module by name.
Calc call(std::string_view name, std::initializer_list<Calc> args);
}  // namespace cm

namespace mp {
// The mpmath module (mpmath_call) at the thread's working precision.
Calc mpf(const Calc& x);
Calc mpc(const Calc& re, const Calc& im);
Calc sqrt(const Calc& x);
Calc exp(const Calc& x);
Calc log(const Calc& x);
Calc sin(const Calc& x);
Calc cos(const Calc& x);
Calc sinh(const Calc& x);
Calc cosh(const Calc& x);
Calc tanh(const Calc& x);
// Any function of the mpmath module by name, positional arguments only.
Calc call(std::string_view name, std::initializer_list<Calc> args);
}  // namespace mp

// Builtins and attributes.
Calc abs(const Calc& x);                       // abs(x)
Calc conjugate(const Calc& z);                 // z.conjugate()
Calc real(const Calc& z);                      // z.real
Calc imag(const Calc& z);                      // z.imag
Calc float_of(const Calc& x);                  // float(x)
Calc int_of(const Calc& x);                    // int(x)
Calc complex_of(const Calc& re);               // complex(re)
Calc complex_of(const Calc& re, const Calc& im);  // complex(re, im)
Calc max_of(const Calc& a, const Calc& b);     // max(a, b): a unless a < b
Calc min_of(const Calc& a, const Calc& b);     // min(a, b): a unless b < a
Calc len(const Calc& x);                       // len(x)
// receiver.name(args...), the runtime's method call.
Calc method(const Calc& receiver, std::string_view name, std::initializer_list<Calc> args = {});
// A tuple or list of the values, or the first held error.
Calc tuple_of(std::initializer_list<Calc> items);
Calc list_of(std::initializer_list<Calc> items);

// ---------------------------------------------------------------------------
// 4. Checks and small helpers

// A small int value.
inline qv::PyValue int_value(std::int64_t n) { return qv::PyValue::from_int(n); }

// A bool, int, big int or float: the numbers compared with ints by value.
bool is_real_number(const qv::PyValue& v);
// A bool, int or big int.
bool is_whole_number(const qv::PyValue& v);

// Whether v equals the value of a literal (values_equal), for choosing a
// branch by an option such as "star". The literal must hold a value.
bool equals(const qv::PyValue& v, const Calc& literal);
// The same for a text literal ("star"), without making a str of it: only a
// str equals a str. (An array reference, so that the literal 0 still means
// the int.)
template <std::size_t N>
bool equals(const qv::PyValue& v, const char (&text)[N]) {
  return v.is(qv::Tag::Str) && v.str() == std::string_view(text, N - 1);
}

// Which ends of a range belong to it.
enum class Ends : std::uint8_t {
  Closed,      // lo <= x <= hi
  OpenBelow,   // lo < x <= hi
  OpenAbove,   // lo <= x < hi
  Open,        // lo < x < hi
};

// Python's chained comparison lo <= x <= hi (or with the open ends asked):
// the upper comparison is made only when the lower one holds, so it costs
// one or two work steps. A runtime bool, or the first error. For the
// `0 < pf <= 1 only for numbers` pattern, write
//   is_real_number(pf) ? in_range(pf, 0, 1, Ends::OpenBelow) : Calc(false)
Calc in_range(const Calc& x, const Calc& lo, const Calc& hi, Ends ends = Ends::Closed);

// None when cond is true by the runtime's truth test, else the Value error
// whose text is message; a held error of cond is passed on.
qv::PyResult require(const Calc& cond, std::string_view message);

// ---------------------------------------------------------------------------
// 5. The output builder
//
// The last step of every body, the keys in the order of the record's
// outputs:
//   return outputs({{"P", P}, {"Q", Q}});
// or, with outputs that only some inputs produce,
//   Outputs out = outputs({{"Zc", Zc}});
//   if (!V.is_none()) out.add("SIL_MW", SIL_MW);
//   return out;
// Finishing gives a new dict whose values are normalised as finish_outputs
// does (12 significant digits), or the first held error in key order, else
// the first error of normalising.

class Outputs {
 public:
  struct Entry {
    // A text that outlives the builder: the symbols are string literals.
    std::string_view symbol;
    Calc value;
  };
  Outputs() = default;
  Outputs(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Adds one output after those already held.
  Outputs& add(std::string_view symbol, Calc value);
  // Adds the outputs of other after those already held.
  Outputs& add(const Outputs& other);

  // The finished dict, or the first error.
  qv::PyResult finish() const;
  operator qv::PyResult() const { return finish(); }

  // More outputs than nearly every procedure returns; past it the entries
  // move to the heap.
  static constexpr std::size_t kInlineOutputs = 8;

 private:
  qv::SmallVector<Entry, kInlineOutputs> entries_;
};

inline Outputs outputs(std::initializer_list<Outputs::Entry> entries) { return Outputs(entries); }

}  // namespace energy
