// What the procedure bodies share: input checks, output finishing, numeric
// conveniences, per-thread constants, function values made from C++ code,
// network linear algebra and the bracketing root finder.
//
// Sections:
//   1. Input checks (procedure_support.cpp)
//   2. Output finishing and numeric conveniences (procedure_support.cpp)
//   3. Per-thread constants
//   4. Function values from C++ callables
//   5. Network linear algebra (network.cpp)
//   6. Bracketing root finder (rootfind.cpp)
//
// Everything works on PyValues with the runtime's operations, so the kinds of
// the arguments decide the kinds of the results, and every error of a
// runtime operation is passed on unchanged. User-facing messages are lower
// case and carry no final full stop; the engine adds the procedure's name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Input checks

// None when cond is true by the runtime's truth test, else a Value error
// whose text is str(message).
qv::PyResult require(qv::PyValue cond, qv::PyValue message);
// The same for a condition the caller has already decided.
qv::PyResult require(bool cond, std::string_view message);

// Each value of the iterable, in order, must be a bool, int, big int or
// float, finite and above 0; the first that is not fails with the Value
// error label + " must be a positive number". None when all pass.
qv::PyResult check_positive(std::string_view label, const qv::PyValue& values);
// As check_positive with 0 <= v and label + " must be zero or positive".
qv::PyResult check_nonnegative(std::string_view label, const qv::PyValue& values);
// One value that must be an int, big int or float (not a bool) and finite;
// its float, or the Value error label + " must be a finite number".
qv::PyResult check_finite(std::string_view label, const qv::PyValue& x);
// A temperature in kelvin within [150, 400] (no finiteness test of its own:
// NaN and infinities fail the bounds); else the Value error "the " + label +
// " must lie between 150 K and 400 K".
qv::PyResult check_temperature_range(std::string_view label, const qv::PyValue& T);

// ---------------------------------------------------------------------------
// 2. Output finishing and numeric conveniences

// A new dict with the keys of outputs in order, each value normalised; the
// last step of every body.
qv::PyResult finish_outputs(const qv::PyValue& outputs);
// Rounds a value to 12 significant digits: bools, strs, None and ints
// unchanged; a complex part by part; lists and tuples element by element
// into a new list; a value equal to 0 becomes 0.0 (so -0.0 does), a
// non-finite one stays, any other float(format(x, ".12g")) + 0.0. A value for
// which isfinite fails (a dict) ends with that error.
qv::PyResult normalise_output(const qv::PyValue& x);

// cos and sin of an angle in degrees (math cos(math radians(x))); not
// rounded.
qv::PyResult cosd(const qv::PyValue& x);
qv::PyResult sind(const qv::PyValue& x);
// The ceiling of x, forgiving rounding noise: n - 1 when n - 1 is at least 1
// and x is within 1e-9 * max(1.0, x) of it, else n = math ceil(x).
qv::PyResult ceil_tolerant(const qv::PyValue& x);
// x - 273.15 by the runtime (an int gives a float).
qv::PyResult kelvin_to_celsius(const qv::PyValue& x);

// ---------------------------------------------------------------------------
// 3. Per-thread constants

// The str value of a symbol (an output key, an input name), made once per
// thread: every solve names the same few symbols and a str never changes, so
// the dicts of all the solves on a thread share one body per symbol.
qv::PyValue symbol_str(std::string_view symbol);
//
// A constant that is a script value (a number, a complex operator, a table)
// cannot be shared between threads, since values are counted without locks.
// Each thread that uses one builds its own copy on first use with Build,
// keeps it until it ends, and every use hands out a copy: a value is shared
// (containers by reference, so bodies must only read them), an error is
// copied with its kind and text. A thread that never uses a constant builds
// nothing for it.
template <qv::PyResult (*Build)()>
class ThreadConstant {
 public:
  // A copy of this thread's constant, built first if needed. Use from a
  // thread-exit destructor after the slot is gone is a programming fault.
  static qv::PyResult get() {
    if (state_ == State::Destroyed) throw qv::ProgrammingFault("a per-thread constant was used while its thread ended");
    if (state_ == State::Empty) {
      slot_.outcome.emplace(Build());
      ++builds_;
      state_ = State::Set;
    }
    return *slot_.outcome;
  }
  // How many times this thread has built the constant (0 or 1).
  static std::uint64_t builds_in_this_thread() { return builds_; }

 private:
  enum class State : std::uint8_t { Empty, Set, Destroyed };
  struct Slot {
    ~Slot() {
      state_ = State::Destroyed;
      outcome.reset();
    }
    std::optional<qv::PyResult> outcome;
  };
  // The state is trivially destructible, so it can be read after the slot's
  // destructor has run in an ending thread.
  static inline thread_local constinit State state_ = State::Empty;
  static inline thread_local constinit std::uint64_t builds_ = 0;
  static inline thread_local Slot slot_;
};

// sqrt(3) as the float 1.7320508075688772, per thread.
qv::PyResult sqrt3_const();

// ---------------------------------------------------------------------------
// 4. Function values from C++ callables

// A function value that calls f(args) with its positional arguments, for the
// root finders and solvers that take a function value. The callable (and
// whatever values it captures) is released with the value.
template <class F>
qv::PyValue native_function(F f) {
  struct Closure final : qv::FunctionBody {
    explicit Closure(F g) : fn(std::move(g)) {}
    qv::PyResult call(std::span<const qv::PyValue> args) override { return fn(args); }
    F fn;
  };
  return qv::new_function(new Closure(std::move(f)));
}

// ---------------------------------------------------------------------------
// 5. Network linear algebra

// The solution x of A x = b as a new list, by Gaussian elimination with
// partial pivoting through the runtime's operations (floats, ints, fractions
// or complex numbers alike). A is a sequence of n rows of n numbers, b has at
// least n numbers; neither is changed. A pivot no larger than 1e-13 times the
// largest magnitude in A fails with the Value error "the system is singular:
// the network does not determine every unknown"; runtime errors (no len, a
// short row, a non-number) are passed on.
qv::PyResult solve_linear(const qv::PyValue& A, const qv::PyValue& b);

// The bus number of a name written by the user: int(name) when str(name) is
// one or more decimal digits, else the Value error "bus names must be whole
// numbers 1, 2, 3, ... (got " + repr(name) + ")".
qv::PyResult parse_bus_name(const qv::PyValue& name);

// Whether the bus numbers of a network's branches name every bus 1..n: ends
// holds both ends of every branch, each a whole number from 0 up to n, the
// largest of them (0 being the reference node of a network that has one).
// True exactly when the distinct numbers other than 0 are n in count and,
// unless reference_allowed, 0 is not among them. Counting keeps the rule
// linear in the branches whatever the numbers: a bus 1000000000 fails at
// once, and a number beyond 64 bits never equals a count.
qv::Result<bool> buses_numbered_without_gaps(std::vector<qv::PyValue> ends, const qv::PyValue& n,
                                             bool reference_allowed);

// start, start + step, ... while below stop (step > 0) or above it (step <
// 0), as int values; empty for an empty range or step 0.
std::vector<qv::PyValue> range_values(std::int64_t start, std::int64_t stop, std::int64_t step);

// Moves value to the end of values.
void push_value(std::vector<qv::PyValue>& values, qv::PyValue value);

// ---------------------------------------------------------------------------
// 6. Bracketing root finder

// A zero of the function value f between lo and hi (either order) by at most
// `iterations` halvings, stopping early when the interval cannot be split.
// lo or hi itself when f is 0 there; else f must change sign between them
// (Value "no root in the interval"). Errors of f are passed on; Type "object
// is not callable" for an f that is no function; the count must be an
// integer (the runtime's 64-bit conversion).
qv::PyResult bisect_root(const qv::PyValue& f, qv::PyValue lo, qv::PyValue hi, const qv::PyValue& iterations);

}  // namespace energy
