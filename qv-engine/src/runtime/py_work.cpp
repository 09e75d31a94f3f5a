// The per-thread work limit: counter, ceiling and exceeded flag.
#include <algorithm>

#include "runtime/py_ops.h"

namespace qv {

namespace work_detail {

// Counts the current thread's work against a ceiling. work_charge adds steps and fails once the
// count passes the limit, leaving the exceeded flag set. A WorkBudget lowers the limit for its
// scope and its destructor puts the old one back, so budgets must end in the reverse of the order
// they began.
thread_local constinit std::uint64_t counter = 0;
thread_local constinit std::uint64_t limit = kNoWorkLimit;
thread_local constinit bool exceeded = false;

PyError work_limit_error() {
  exceeded = true;
  return PyError::unsupported("work limit");
}

}  // namespace work_detail

Status work_charge(std::uint64_t steps) {
  std::uint64_t next;
  // On overflow the counter sticks at kNoWorkLimit instead of wrapping to a small count that would
  // slip under the ceiling.
  if (__builtin_add_overflow(work_detail::counter, steps, &next)) next = kNoWorkLimit;
  work_detail::counter = next;
  if (next <= work_detail::limit) return Unit{};
  return work_detail::work_limit_error();
}

std::uint64_t work_limit_after(std::uint64_t allowance) {
  std::uint64_t ceiling;
  if (__builtin_add_overflow(work_counter(), allowance, &ceiling)) return kNoWorkLimit;
  return ceiling;
}

WorkBudget::WorkBudget(std::uint64_t allowance) : start_(work_counter()), previous_limit_(work_limit()) {
  // A budget inside another never reaches past the outer ceiling.
  work_limit() = std::min(previous_limit_, work_limit_after(allowance));
  work_exceeded() = false;
}

WorkBudget::~WorkBudget() {
  work_limit() = previous_limit_;
  work_exceeded() = false;
}

std::uint64_t& work_counter() { return work_detail::counter; }
std::uint64_t& work_limit() { return work_detail::limit; }
bool& work_exceeded() { return work_detail::exceeded; }

}  // namespace qv
