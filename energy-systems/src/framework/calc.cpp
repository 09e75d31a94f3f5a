// The body arithmetic: each operation passes a held error on (the left one
// first) or makes exactly one call of the runtime.
//
// Sections:
//   1. Calc
//   2. Operators and comparisons
//   3. Functions
//   4. Checks and small helpers
//   5. The output builder
#include "framework/calc.h"

#include <gmpxx.h>

#include <array>

#include "framework/procedure_support.h"
#include "modules/math_module.h"
#include "modules/mpmath/pympf_module.h"
#include "modules/py_builtins.h"
#include "modules/py_methods.h"
#include "runtime/py_ops.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;
using qv::Tag;

namespace {

// The runtime operation is handed over as op and runs only on a real value, so an error held by x
// skips it and comes back as it was. Whatever op returns, a PyValue, a PyResult or a Calc, becomes
// a Calc through its converting constructors.
template <class Op>
Calc unary(const Calc& x, Op op) {
  if (!x.ok()) return x;
  return op(x.value());
}

// Both operands are already computed when this runs, so the order of these two tests alone decides
// which error survives. In (a + b) * c, with errors held by both a + b and c, the one from a + b
// is returned and op is never called.
template <class Op>
Calc binary(const Calc& a, const Calc& b, Op op) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return op(a.value(), b.value());
}

// Turns a comparison's answer into a Calc: a failed comparison becomes a held error, a successful
// one a runtime bool. The comparison operators below that can fail go through here.
Calc boolean(qv::Result<bool> answer) {
  if (!answer.ok()) return std::move(answer).error();
  return PyValue::from_bool(*answer);
}

// The values of args, or the first held error.
qv::Result<std::vector<PyValue>> values_of(std::initializer_list<Calc> args) {
  // The scan stops at the first argument holding an error, in the order written, so callers get
  // the leftmost error and no partial list. The values are copied because the elements of an
  // initializer_list are const.
  std::vector<PyValue> values;
  values.reserve(args.size());
  for (const Calc& arg : args) {
    if (!arg.ok()) return arg.error();
    values.push_back(arg.value());
  }
  return values;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Calc

const PyValue& Calc::value() const& {
  // Misuse throws instead of returning an error, since it means the calling code skipped an ok()
  // test, not that the user's input was bad.
  if (!held_.ok()) throw qv::ProgrammingFault("a Calc holding an error was asked for its value");
  return held_.value();
}

// Chosen for a temporary or moved Calc: the value is moved out, so the Calc must not be read for
// its value afterwards.
PyValue Calc::value() && {
  if (!held_.ok()) throw qv::ProgrammingFault("a Calc holding an error was asked for its value");
  return std::move(held_).value();
}

// A default Calc holds None, which is a value, so asking it for its error throws too.
const PyError& Calc::error() const& {
  if (held_.ok()) throw qv::ProgrammingFault("a Calc holding a value was asked for its error");
  return held_.error();
}

// The container is the left operand, so its error is kept ahead of the index's.
Calc Calc::operator[](const Calc& index) const { return binary(*this, index, qv::get_item); }

// Splits at the largest signed 64-bit number: 9223372036854775807 still becomes an ordinary int,
// while 9223372036854775808 would turn negative in the cast and so goes through a big int.
// unsigned long must be 64 bits wide to carry such an n whole.
PyValue Calc::unsigned_literal(std::uint64_t n) {
  if (n <= static_cast<std::uint64_t>(INT64_MAX)) return PyValue::from_int(static_cast<std::int64_t>(n));
  return qv::value_from_bigint(mpz_class(static_cast<unsigned long>(n)));
}

// ---------------------------------------------------------------------------
// 2. Operators and comparisons

Calc operator+(const Calc& a, const Calc& b) { return binary(a, b, qv::py_add); }
Calc operator-(const Calc& a, const Calc& b) { return binary(a, b, qv::py_sub); }
Calc operator*(const Calc& a, const Calc& b) { return binary(a, b, qv::py_mul); }
Calc operator/(const Calc& a, const Calc& b) { return binary(a, b, qv::py_truediv); }
Calc operator%(const Calc& a, const Calc& b) { return binary(a, b, qv::py_mod); }
Calc operator-(const Calc& a) { return unary(a, qv::py_neg); }
Calc pow(const Calc& base, const Calc& exponent) { return binary(base, exponent, qv::py_pow); }
Calc floordiv(const Calc& a, const Calc& b) { return binary(a, b, qv::py_floordiv); }

Calc operator<(const Calc& a, const Calc& b) {
  return binary(a, b, [](const PyValue& x, const PyValue& y) { return boolean(qv::py_lt(x, y)); });
}
Calc operator<=(const Calc& a, const Calc& b) {
  return binary(a, b, [](const PyValue& x, const PyValue& y) { return boolean(qv::py_le(x, y)); });
}
// Only the values are swapped, inside the lambda. The operands still reach binary as a, b, so a's
// error is kept when both hold one; writing this as b < a would keep b's instead.
Calc operator>(const Calc& a, const Calc& b) {
  return binary(a, b, [](const PyValue& x, const PyValue& y) { return boolean(qv::py_lt(y, x)); });
}
Calc operator>=(const Calc& a, const Calc& b) {
  return binary(a, b, [](const PyValue& x, const PyValue& y) { return boolean(qv::py_le(y, x)); });
}
// values_equal gives a plain bool with no error to unwrap, so boolean() isn't needed and the only
// errors that can come out are those the operands already held.
Calc operator==(const Calc& a, const Calc& b) {
  return binary(a, b, [](const PyValue& x, const PyValue& y) { return Calc(PyValue::from_bool(qv::values_equal(x, y))); });
}
Calc operator!=(const Calc& a, const Calc& b) {
  return binary(a, b,
                [](const PyValue& x, const PyValue& y) { return Calc(PyValue::from_bool(!qv::values_equal(x, y))); });
}

// Gives a C++ bool that an if statement can test. The caller must check ok() before dereferencing
// the answer, since a held error arrives here as a failed Result.
qv::Result<bool> truth(const Calc& x) {
  if (!x.ok()) return x.error();
  return qv::py_truth(x.value());
}

// ---------------------------------------------------------------------------
// 3. Functions

Calc math_fn(std::string_view name, const Calc& x) {
  // The lambda keeps only a view of the name, which is enough because unary calls it before
  // math_fn returns.
  return unary(x, [name](const PyValue& v) { return qv::math_call(name, v); });
}

Calc sqrt(const Calc& x) { return math_fn("sqrt", x); }
Calc exp(const Calc& x) { return math_fn("exp", x); }
Calc log(const Calc& x) { return math_fn("log", x); }
Calc log10(const Calc& x) { return math_fn("log10", x); }
Calc log2(const Calc& x) { return math_fn("log2", x); }
Calc log1p(const Calc& x) { return math_fn("log1p", x); }
Calc expm1(const Calc& x) { return math_fn("expm1", x); }
Calc sin(const Calc& x) { return math_fn("sin", x); }
Calc cos(const Calc& x) { return math_fn("cos", x); }
Calc tan(const Calc& x) { return math_fn("tan", x); }
Calc asin(const Calc& x) { return math_fn("asin", x); }
Calc acos(const Calc& x) { return math_fn("acos", x); }
Calc atan(const Calc& x) { return math_fn("atan", x); }
Calc sinh(const Calc& x) { return math_fn("sinh", x); }
Calc cosh(const Calc& x) { return math_fn("cosh", x); }
Calc tanh(const Calc& x) { return math_fn("tanh", x); }
Calc asinh(const Calc& x) { return math_fn("asinh", x); }
Calc acosh(const Calc& x) { return math_fn("acosh", x); }
Calc atanh(const Calc& x) { return math_fn("atanh", x); }
Calc degrees(const Calc& x) { return math_fn("degrees", x); }
Calc radians(const Calc& x) { return math_fn("radians", x); }
Calc fabs(const Calc& x) { return math_fn("fabs", x); }
Calc ceil(const Calc& x) { return math_fn("ceil", x); }
Calc floor(const Calc& x) { return math_fn("floor", x); }
Calc trunc(const Calc& x) { return math_fn("trunc", x); }
Calc erf(const Calc& x) { return math_fn("erf", x); }
Calc erfc(const Calc& x) { return math_fn("erfc", x); }
Calc gamma(const Calc& x) { return math_fn("gamma", x); }
Calc lgamma(const Calc& x) { return math_fn("lgamma", x); }
Calc isfinite(const Calc& x) { return math_fn("isfinite", x); }
Calc isnan(const Calc& x) { return math_fn("isnan", x); }
Calc isinf(const Calc& x) { return math_fn("isinf", x); }

// y comes first, as in Python's atan2, and so its error also wins over x's.
Calc atan2(const Calc& y, const Calc& x) { return binary(y, x, qv::py_atan2); }

// hypot_values takes its arguments as a sequence, so the two values are put in a local array that
// lasts for the call.
Calc hypot(const Calc& x, const Calc& y) {
  return binary(x, y, [](const PyValue& a, const PyValue& b) {
    const std::array<PyValue, 2> pair{a, b};
    return qv::hypot_values(pair);
  });
}

namespace cm {

// The common path of the cm functions: the arguments are unwrapped first, and the module is called
// only when every one of them holds a value.
Calc call(std::string_view name, std::initializer_list<Calc> args) {
  auto values = values_of(args);
  if (!values.ok()) return std::move(values).error();
  return qv::cmath_call(name, *values);
}

// Inside this namespace the unqualified call is cm::call, so the same short names reach cmath
// here, and math in the functions above.
Calc sqrt(const Calc& z) { return call("sqrt", {z}); }
Calc exp(const Calc& z) { return call("exp", {z}); }
Calc log(const Calc& z) { return call("log", {z}); }
Calc log10(const Calc& z) { return call("log10", {z}); }
Calc sin(const Calc& z) { return call("sin", {z}); }
Calc cos(const Calc& z) { return call("cos", {z}); }
Calc tan(const Calc& z) { return call("tan", {z}); }
Calc asin(const Calc& z) { return call("asin", {z}); }
Calc acos(const Calc& z) { return call("acos", {z}); }
Calc atan(const Calc& z) { return call("atan", {z}); }
Calc sinh(const Calc& z) { return call("sinh", {z}); }
Calc cosh(const Calc& z) { return call("cosh", {z}); }
Calc tanh(const Calc& z) { return call("tanh", {z}); }
Calc asinh(const Calc& z) { return call("asinh", {z}); }
Calc acosh(const Calc& z) { return call("acosh", {z}); }
Calc atanh(const Calc& z) { return call("atanh", {z}); }
Calc phase(const Calc& z) { return call("phase", {z}); }
Calc polar(const Calc& z) { return call("polar", {z}); }
Calc rect(const Calc& r, const Calc& phi) { return call("rect", {r, phi}); }

}  // namespace cm

namespace mp {

// The same steps as cm::call, ending in mpmath_call; the mp functions below find this one by the
// same name lookup.
Calc call(std::string_view name, std::initializer_list<Calc> args) {
  auto values = values_of(args);
  if (!values.ok()) return std::move(values).error();
  return qv::mpmath_call(name, *values);
}

Calc mpf(const Calc& x) { return call("mpf", {x}); }
Calc mpc(const Calc& re, const Calc& im) { return call("mpc", {re, im}); }
Calc sqrt(const Calc& x) { return call("sqrt", {x}); }
Calc exp(const Calc& x) { return call("exp", {x}); }
Calc log(const Calc& x) { return call("log", {x}); }
Calc sin(const Calc& x) { return call("sin", {x}); }
Calc cos(const Calc& x) { return call("cos", {x}); }
Calc sinh(const Calc& x) { return call("sinh", {x}); }
Calc cosh(const Calc& x) { return call("cosh", {x}); }
Calc tanh(const Calc& x) { return call("tanh", {x}); }

}  // namespace mp

Calc abs(const Calc& x) { return unary(x, qv::py_abs); }
Calc conjugate(const Calc& z) { return method(z, "conjugate"); }
Calc real(const Calc& z) { return unary(z, qv::real_of); }
Calc imag(const Calc& z) { return unary(z, qv::imag_of); }
Calc float_of(const Calc& x) { return unary(x, qv::float_builtin); }
Calc int_of(const Calc& x) { return unary(x, qv::int_builtin); }
Calc len(const Calc& x) { return unary(x, qv::py_len); }

// Kept apart from the two-part form so that the builtin receives exactly one argument, as in
// complex(re), and not an imaginary part of 0.
Calc complex_of(const Calc& re) {
  return unary(re, [](const PyValue& v) {
    const std::array<PyValue, 1> parts{v};
    return qv::complex_builtin(parts);
  });
}

Calc complex_of(const Calc& re, const Calc& im) {
  return binary(re, im, [](const PyValue& a, const PyValue& b) {
    const std::array<PyValue, 2> parts{a, b};
    return qv::complex_builtin(parts);
  });
}

// The flag true asks min_max for the largest. Keep the pair in the order a, b: on a tie the first
// is returned, so max_of(1, 1.0) gives the int 1.
Calc max_of(const Calc& a, const Calc& b) {
  return binary(a, b, [](const PyValue& x, const PyValue& y) {
    const std::array<PyValue, 2> pair{x, y};
    return qv::min_max(pair, true);
  });
}

Calc min_of(const Calc& a, const Calc& b) {
  return binary(a, b, [](const PyValue& x, const PyValue& y) {
    const std::array<PyValue, 2> pair{x, y};
    return qv::min_max(pair, false);
  });
}

// The receiver's error is returned before the arguments are looked at, so it outranks theirs.
Calc method(const Calc& receiver, std::string_view name, std::initializer_list<Calc> args) {
  if (!receiver.ok()) return receiver;
  auto values = values_of(args);
  if (!values.ok()) return std::move(values).error();
  return qv::call_method(receiver.value(), name, *values);
}

// The ok() test must come before the move, which hands the whole vector to the new tuple. No items
// give an empty tuple.
Calc tuple_of(std::initializer_list<Calc> items) {
  auto values = values_of(items);
  if (!values.ok()) return std::move(values).error();
  return qv::new_tuple(std::move(values).value());
}

Calc list_of(std::initializer_list<Calc> items) {
  auto values = values_of(items);
  if (!values.ok()) return std::move(values).error();
  return qv::new_list(std::move(values).value());
}

// ---------------------------------------------------------------------------
// 4. Checks and small helpers

bool is_real_number(const PyValue& v) {
  // Bool belongs here because Python's True and False are ints. Every other tag gives false.
  return v.is(Tag::Bool) || v.is(Tag::Int) || v.is(Tag::BigInt) || v.is(Tag::Float);
}

// Judged by type and not by size of fraction: the float 2.0 is not whole here, while the int 2 and
// True are.
bool is_whole_number(const PyValue& v) { return v.is(Tag::Bool) || v.is(Tag::Int) || v.is(Tag::BigInt); }

// A literal that holds an error makes value() throw, so this never returns an answer for one.
bool equals(const PyValue& v, const Calc& literal) { return qv::values_equal(v, literal.value()); }

// With lo 0, hi 1 and OpenBelow, x = 0 fails 0 < 0 and returns False without looking at hi, while
// x = 1 passes 0 < 1 and then 1 <= 1, giving True. An error held by hi therefore shows only when
// the lower comparison holds.
Calc in_range(const Calc& x, const Calc& lo, const Calc& hi, Ends ends) {
  const bool open_below = ends == Ends::OpenBelow || ends == Ends::Open;
  const bool open_above = ends == Ends::OpenAbove || ends == Ends::Open;
  // lo stands on the left, so when both lo and x hold errors, lo's is the one returned.
  Calc lower = open_below ? lo < x : lo <= x;
  auto holds = truth(lower);
  // One return serves both cases, since lower already holds either the error or the False to pass
  // on.
  if (!holds.ok() || !*holds) return lower;
  return open_above ? x < hi : x <= hi;
}

PyResult require(const Calc& cond, std::string_view message) {
  auto holds = truth(cond);
  if (!holds.ok()) return std::move(holds).error();
  // The argument is now a plain bool, which selects the overload taking one; passing cond again
  // would call this function without end.
  return require(*holds, message);
}

// ---------------------------------------------------------------------------
// 5. The output builder

Outputs& Outputs::add(std::string_view symbol, Calc value) {
  // A value holding an error is stored like any other and surfaces only in finish(). The symbol is
  // kept as a view, and a repeated symbol is not checked for.
  entries_.push_back({symbol, std::move(value)});
  return *this;
}

Outputs& Outputs::add(const Outputs& other) {
  // By index, counted first: other may be this builder itself.
  const std::size_t count = other.entries_.size();
  // With the count read inside the loop, adding a builder to itself would never end, as each turn
  // lengthens the list.
  for (std::size_t k = 0; k < count; ++k) entries_.push_back(other.entries_[k]);
  return *this;
}

// Works in two passes, so a held error anywhere beats a failure to normalise. If P holds a value
// that cannot be normalised and Q holds an error, Q's error is returned although P comes first.
// The entries are left unchanged.
PyResult Outputs::finish() const {
  if (const Calc* failed = [this]() -> const Calc* {
        for (const Entry& entry : entries_) {
          if (!entry.value.ok()) return &entry.value;
        }
        return nullptr;
      }()) {
    return failed->error();
  }
  std::vector<qv::ValuePair> finished;
  finished.reserve(entries_.size());
  for (const Entry& entry : entries_) {
    // The first pass has shown that every entry holds a value, so value() cannot throw here. A
    // failed normalisation leaves finish() at once, and the pairs gathered so far are dropped.
    QV_TRY(PyValue normalised, normalise_output(entry.value.value()));
    finished.emplace_back(symbol_str(entry.symbol), std::move(normalised));
  }
  return qv::new_dict(std::move(finished));
}

}  // namespace energy
