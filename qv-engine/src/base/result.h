// The one result type of the engine, its propagation idiom and the
// programming fault.
//
// Sections:
//   1. The programming fault
//   2. Result<T, E>
//   3. QV_TRY and QV_CHECK
//
// Errors travel as values: every step that can fail returns a Result, and
// the caller either handles the error or passes it up with QV_TRY/QV_CHECK.
// The only exception the engine throws is the programming fault.
#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace qv {

// ---------------------------------------------------------------------------
// 1. The programming fault

// A programming fault: a conflicting borrow of a list, dict or set, a count
// that would wrap, the value of a failed result. It stops the current
// computation; every thread that runs computations catches it at its
// boundary.
class ProgrammingFault : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// ---------------------------------------------------------------------------
// 2. Result<T, E>

namespace result_detail {
// The programming faults of asking a result for what it does not hold, out
// of line so that every inline value() and error() stays a test and a jump.
[[noreturn, gnu::cold]] void value_of_failed();
[[noreturn, gnu::cold]] void error_of_success();
}  // namespace result_detail

// The runtime's error (runtime/py.h); the default error of a Result.
class PyError;

// Success with a T, or an E. Asking a failed result for its value, or a
// successful one for its error, is a programming fault. A Result whose E has
// a `message` member also answers message() with the failure's message.
template <class T, class E = PyError>
class [[nodiscard]] Result {
 public:
  using value_type = T;
  using error_type = E;

  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : v_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    require_value();
    return *std::get_if<0>(&v_);
  }
  const T& value() const& {
    require_value();
    return *std::get_if<0>(&v_);
  }
  T&& value() && {
    require_value();
    return std::move(*std::get_if<0>(&v_));
  }
  E& error() & {
    require_error();
    return *std::get_if<1>(&v_);
  }
  const E& error() const& {
    require_error();
    return *std::get_if<1>(&v_);
  }
  E&& error() && {
    require_error();
    return std::move(*std::get_if<1>(&v_));
  }

  // The failure's message; a ProgrammingFault when ok().
  const auto& message() const
    requires requires(const E& e) { e.message; }
  {
    return error().message;
  }

  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

 private:
  void require_value() const {
    if (!ok()) [[unlikely]]
      result_detail::value_of_failed();
  }
  void require_error() const {
    if (ok()) [[unlikely]]
      result_detail::error_of_success();
  }

  std::variant<T, E> v_;
};

// Result of a step that yields nothing on success.
struct Unit {};
template <class E = PyError>
using StatusOf = Result<Unit, E>;
using Status = StatusOf<>;

// ---------------------------------------------------------------------------
// 3. QV_TRY and QV_CHECK

#define QV_CONCAT_INNER(a, b) a##b
#define QV_CONCAT(a, b) QV_CONCAT_INNER(a, b)

// QV_TRY(auto x, expr): evaluates expr (a Result); on error returns the error
// from the enclosing function, else binds the value.
#define QV_TRY(decl, expr)                                           \
  auto QV_CONCAT(qv_try_, __LINE__) = (expr);                       \
  if (!QV_CONCAT(qv_try_, __LINE__).ok())                           \
    return std::move(QV_CONCAT(qv_try_, __LINE__)).error();         \
  decl = std::move(QV_CONCAT(qv_try_, __LINE__)).value()

// QV_CHECK(expr): returns the error of a Result, ignoring its value.
#define QV_CHECK(expr)                                               \
  do {                                                               \
    auto qv_check_result = (expr);                                   \
    if (!qv_check_result.ok()) return std::move(qv_check_result).error(); \
  } while (0)

}  // namespace qv
