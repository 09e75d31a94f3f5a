// The runtime's operators: the work limit, arithmetic, power, comparison,
// identity and tail slices.
//
// Sections:
//   1. The work limit (py_work.cpp)
//   2. Arithmetic operators and their pair helpers (py_ops.cpp)
//   3. Power (py_pow.cpp)
//   4. Comparison and identity (py_compare.cpp)
//   5. Tail slices (py_slice.cpp)
//
// Every operator takes its operands by reference, never changes them (except
// `+=` on a list, which extends it) and returns a new value that the caller
// owns, or a PyError.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/py.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The work limit
//
// Each thread counts the steps of its arithmetic: every +, -, *, / and every
// <, <= counts one step before it does anything else. A caller that bounds a
// piece of work sets the limit to the present count plus an allowance; the
// first counted step beyond it fails with Unsupported "work limit" and sets
// the thread's exceeded flag, and so does every counted step after it until
// the limit is raised again.

// The limit when nobody has set one.
inline constexpr std::uint64_t kNoWorkLimit = std::numeric_limits<std::uint64_t>::max();

namespace work_detail {
// Per-thread state. constinit keeps every access a plain thread-local load:
// no initialisation guard, no wrapper call, nothing to tear down.
extern thread_local constinit std::uint64_t counter;
extern thread_local constinit std::uint64_t limit;
extern thread_local constinit bool exceeded;
// The refusal: sets the exceeded flag and builds the error.
[[gnu::cold]] PyError work_limit_error();
}  // namespace work_detail

// The calling thread's counted steps since it started (never reset), its
// ceiling (kNoWorkLimit: none) and its exceeded flag (cleared only by
// callers). Plain reads and writes for the figures and the desktop.
// Out of line: not hot, and g++ 12's sanitizer misreads stores through an
// inlined reference to a thread-local as null-pointer stores.
std::uint64_t& work_counter();
std::uint64_t& work_limit();
bool& work_exceeded();

// One counted step. The counter grows before the test, so a refused step is
// counted too; past the limit: Unsupported "work limit". Allocates nothing
// while the step is allowed.
[[gnu::always_inline]] inline Status work_guard() {
  if (++work_detail::counter <= work_detail::limit) [[likely]]
    return Unit{};
  return work_detail::work_limit_error();
}

// `steps` counted steps at once, for a routine that does the work of many
// operators (building a large expression, a long series): the counter grows
// by them (saturating) before the test; past the limit, Unsupported "work
// limit" as work_guard gives it.
Status work_charge(std::uint64_t steps);

// The present count plus an allowance, saturating at kNoWorkLimit.
std::uint64_t work_limit_after(std::uint64_t allowance);

// A bounded evaluation: on construction sets the limit to the present count
// plus the allowance (saturating, and never above a ceiling already in
// force) and clears the exceeded flag; on
// destruction restores the limit that was in force before and clears the
// flag. `exceeded()` tells whether the evaluation ran out of its allowance,
// `steps()` how many steps it has used so far.
class WorkBudget {
 public:
  explicit WorkBudget(std::uint64_t allowance);
  ~WorkBudget();
  WorkBudget(const WorkBudget&) = delete;
  WorkBudget& operator=(const WorkBudget&) = delete;

  bool exceeded() const { return work_exceeded(); }
  std::uint64_t steps() const { return work_counter() - start_; }

 private:
  std::uint64_t start_;
  std::uint64_t previous_limit_;
};

// ---------------------------------------------------------------------------
// 2. Arithmetic operators

// An integer result (a sum, difference, product or power of big integers,
// or the numerator or denominator of a Fraction) whose magnitude has more
// bits than this is refused: 512 KiB a number, beyond any quantity a
// procedure meets.
inline constexpr std::uint64_t kMaxBigIntBits = 4'194'304;

namespace ops_detail {
// The cases of each counted operator after its work step, out of line; the
// inline operators below settle two ints and two floats themselves and hand
// the rest over borrowed (BorrowedValue).
PyResult add_cases(const PyValue& a, const PyValue& b);
PyResult sub_cases(const PyValue& a, const PyValue& b);
PyResult mul_cases(const PyValue& a, const PyValue& b);
PyResult truediv_cases(const PyValue& a, const PyValue& b);
// The cases of each after two mpf values.
PyResult add_other_cases(const PyValue& a, const PyValue& b);
PyResult sub_other_cases(const PyValue& a, const PyValue& b);
PyResult mul_other_cases(const PyValue& a, const PyValue& b);
PyResult truediv_other_cases(const PyValue& a, const PyValue& b);
Result<bool> lt_cases(const PyValue& a, const PyValue& b);
Result<bool> le_cases(const PyValue& a, const PyValue& b);
}  // namespace ops_detail

// a + b, a - b, a * b, a / b (true division). Each counts one work step,
// asks the mpf hook and then the symbolic hook, then applies its own cases;
// Type "unsupported operand for <op>" when none applies. Two ints whose
// result fits in 64 bits, two floats, and two complexes for *, are settled
// inline without a call
// (neither hook is interested in them); g++ would otherwise call them out
// of line, which costs more than the operation.
[[gnu::always_inline]] inline PyResult py_add(const PyValue& a, const PyValue& b) {
  QV_CHECK(work_guard());
  if (a.is(Tag::Int) && b.is(Tag::Int)) {
    std::int64_t sum;
    if (!__builtin_add_overflow(a.int_value(), b.int_value(), &sum)) [[likely]]
      return PyValue::from_int(sum);
  } else if (a.is(Tag::Float) && b.is(Tag::Float)) {
    return PyValue::from_float(a.float_value() + b.float_value());
  }
  return ops_detail::add_cases(BorrowedValue(a).get(), BorrowedValue(b).get());
}

[[gnu::always_inline]] inline PyResult py_sub(const PyValue& a, const PyValue& b) {
  QV_CHECK(work_guard());
  if (a.is(Tag::Int) && b.is(Tag::Int)) {
    std::int64_t difference;
    if (!__builtin_sub_overflow(a.int_value(), b.int_value(), &difference)) [[likely]]
      return PyValue::from_int(difference);
  } else if (a.is(Tag::Float) && b.is(Tag::Float)) {
    return PyValue::from_float(a.float_value() - b.float_value());
  }
  return ops_detail::sub_cases(BorrowedValue(a).get(), BorrowedValue(b).get());
}

[[gnu::always_inline]] inline PyResult py_mul(const PyValue& a, const PyValue& b) {
  QV_CHECK(work_guard());
  if (a.is(Tag::Int) && b.is(Tag::Int)) {
    std::int64_t product;
    if (!__builtin_mul_overflow(a.int_value(), b.int_value(), &product)) [[likely]]
      return PyValue::from_int(product);
  } else if (a.is(Tag::Float) && b.is(Tag::Float)) {
    return PyValue::from_float(a.float_value() * b.float_value());
  } else if (a.is(Tag::Complex) && b.is(Tag::Complex)) {
    // (x + yi)(u + vi), the network procedures' most frequent product.
    return PyValue::from_complex(a.real() * b.real() - a.imag() * b.imag(),
                                 a.real() * b.imag() + a.imag() * b.real());
  }
  return ops_detail::mul_cases(BorrowedValue(a).get(), BorrowedValue(b).get());
}

[[gnu::always_inline]] inline PyResult py_truediv(const PyValue& a, const PyValue& b) {
  QV_CHECK(work_guard());
  if (a.is(Tag::Float) && b.is(Tag::Float) && b.float_value() != 0.0) [[likely]]
    return PyValue::from_float(a.float_value() / b.float_value());
  return ops_detail::truediv_cases(BorrowedValue(a).get(), BorrowedValue(b).get());
}

// a // b: floor division of numbers (no work step, no hooks).
PyResult py_floordiv(const PyValue& a, const PyValue& b);
// a % b: the remainder of floor division, with the sign of the divisor (no
// work step, no hooks; an mpf is taken as its double).
PyResult py_mod(const PyValue& a, const PyValue& b);
// The float remainder with the divisor's sign; ZeroDivision for a zero y.
Result<double> float_mod(double x, double y);
// -a (no work step). Type "unsupported operand for unary -" for a non-number.
PyResult py_neg(const PyValue& a);
// a += b: a list extended in place by a list or tuple (the result is the same
// list; no work step); otherwise py_add.
PyResult py_iadd(const PyValue& a, const PyValue& b);

// Normalising constructor with the size cap of every integer result (sums,
// differences and products alike): Unsupported "an integer beyond 64 bits"
// beyond kMaxBigIntBits, else value_from_bigint.
PyResult bounded_value_from_bigint(mpz_class&& n);
PyResult bounded_value_from_bigint(const mpz_class& n);
// The same cap on the numerator and the denominator of an exact fraction.
PyResult bounded_fraction(mpq_class&& q);

// Pair helpers: a usable pair, or nullopt for "not handled".
using ComplexParts = std::pair<double, double>;
// Either operand a big int and both integers (bool, int, big int).
std::optional<std::pair<mpz_class, mpz_class>> bigint_pair(const PyValue& a, const PyValue& b);
// Either operand a complex and both convert with as_complex.
std::optional<std::pair<ComplexParts, ComplexParts>> complex_pair(const PyValue& a, const PyValue& b);
// Either operand a Fraction and both exact (bool, int, big int, Fraction).
std::optional<std::pair<mpq_class, mpq_class>> fraction_pair(const PyValue& a, const PyValue& b);
// One operand a Fraction and the other a float: both as doubles.
std::optional<std::pair<double, double>> fraction_float_pair(const PyValue& a, const PyValue& b);

// (a + bi) / (c + di) by scaled division; ZeroDivision for a zero divisor.
Result<ComplexParts> complex_quotient(ComplexParts x, ComplexParts y);

// ---------------------------------------------------------------------------
// 3. Power (no work step)

// a ** b.
PyResult py_pow(const PyValue& a, const PyValue& b);
// base ** exponent for complex pairs: ZeroDivision for a zero base with a
// negative or non-real exponent, Overflow for an infinite or NaN part from
// finite parts.
Result<ComplexParts> complex_pow(ComplexParts base, ComplexParts exponent);
// x ** y for doubles with Python's special cases: a float, a complex (negative
// base, non-integral exponent), ZeroDivision or Overflow.
PyResult float_power(double x, double y);
// base ** e, refused with Unsupported "an integer beyond 64 bits" when
// (bit length of |base| - 1) * e exceeds kMaxBigIntBits.
PyResult bigint_pow_bounded(const mpz_class& base, std::uint64_t e);
// An exact power of a ratio; ZeroDivision for 0 ** negative, Unsupported "an
// exact power beyond 100000" for |e| beyond that, Unsupported "an integer
// beyond 64 bits" when the numerator or denominator would pass kMaxBigIntBits.
Result<mpq_class> fraction_int_power(const mpq_class& r, std::int64_t e);
// n as a signed 64-bit integer, or Unsupported "an integer beyond 64 bits".
Result<std::int64_t> fraction_exponent_to_i64(const mpz_class& n);

// ---------------------------------------------------------------------------
// 4. Comparison and identity

// a < b and a <= b; each counts one work step. There are no > and >=: ask
// b < a and b <= a. Two ints and two floats are settled inline.
[[gnu::always_inline]] inline Result<bool> py_lt(const PyValue& a, const PyValue& b) {
  QV_CHECK(work_guard());
  if (a.is(Tag::Int) && b.is(Tag::Int)) return a.int_value() < b.int_value();
  if (a.is(Tag::Float) && b.is(Tag::Float)) return a.float_value() < b.float_value();
  return ops_detail::lt_cases(BorrowedValue(a).get(), BorrowedValue(b).get());
}

[[gnu::always_inline]] inline Result<bool> py_le(const PyValue& a, const PyValue& b) {
  QV_CHECK(work_guard());
  if (a.is(Tag::Int) && b.is(Tag::Int)) return a.int_value() <= b.int_value();
  if (a.is(Tag::Float) && b.is(Tag::Float)) return a.float_value() <= b.float_value();
  return ops_detail::le_cases(BorrowedValue(a).get(), BorrowedValue(b).get());
}

// a is b (never fails).
bool py_is(const PyValue& a, const PyValue& b);
// Every member of set a equals some member of set b (both sets).
bool is_subset(const PyValue& a, const PyValue& b);

// ---------------------------------------------------------------------------
// 5. Tail slices

// seq[start:] of any iterable: a str gives a str, a tuple a tuple, every other
// kind a new list. A negative start counts from the end.
PyResult slice_from(const PyValue& seq, std::int64_t start);

}  // namespace qv
