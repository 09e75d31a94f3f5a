// Ordering comparisons (<, <=), set inclusion and identity.
//
// < and <= count one work step (inline, py_ops.h, with the pairs of two ints
// and two floats), settle an int with a float without allocation, and pass
// every other pair to py_compare. There are no > and >=: callers ask b < a
// and b <= a.
#include <cmath>

#include "runtime/py_ops.h"

namespace qv {

namespace {

// The ints that Python keeps as one shared object each: `is` holds between
// two equal ints only in this range.
constexpr std::int64_t kFirstCachedInt = -5;
constexpr std::int64_t kLastCachedInt = 256;

bool is_small(const PyValue& v) { return v.is(Tag::Int) || v.is(Tag::Bool); }

bool is_real_kind(const PyValue& v) {
  return is_small(v) || v.is(Tag::BigInt) || v.is(Tag::Float) || v.is(Tag::Mpf);
}

PyError set_operand_error(std::string_view op) {
  std::string message = "unsupported operand for ";
  message += op;
  return PyError::type(std::move(message));
}

// The IEEE comparison of the two nearest doubles; false with a NaN.
Result<bool> double_order(const PyValue& a, const PyValue& b, bool or_equal) {
  QV_TRY(double x, to_float(a));
  QV_TRY(double y, to_float(b));
  return or_equal ? x <= y : x < y;
}

}  // namespace

bool is_subset(const PyValue& a, const PyValue& b) {
  ListCell& x = a.set_cell();
  ListCell& y = b.set_cell();
  ReadBorrow read_a(x.borrow);
  ReadBorrow read_b(y.borrow);
  for (const auto& member : x.items) {
    bool found = false;
    for (const auto& other : y.items) {
      if (values_equal(member, other)) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

Result<bool> ops_detail::lt_cases(const PyValue& a, const PyValue& b) {
  if (a.is(Tag::Set) || b.is(Tag::Set)) {
    if (!a.is(Tag::Set) || !b.is(Tag::Set)) return set_operand_error("<");
    return is_subset(a, b) && !is_subset(b, a);
  }
  // An mpf pair without an order (NaN, or a non-number) is false, not an
  // error.
  if (a.is(Tag::Mpf) || b.is(Tag::Mpf)) return mpf_compare(a, b) == Ordering::Less;
  // An int and a float are compared through the int's nearest double.
  bool small_float = (is_small(a) && b.is(Tag::Float)) || (a.is(Tag::Float) && is_small(b));
  if (small_float) return double_order(a, b, false);
  QV_TRY(Ordering o, py_compare(a, b));
  return o == Ordering::Less;
}

Result<bool> ops_detail::le_cases(const PyValue& a, const PyValue& b) {
  if (a.is(Tag::Set) || b.is(Tag::Set)) {
    if (!a.is(Tag::Set) || !b.is(Tag::Set)) return set_operand_error("<=");
    return is_subset(a, b);
  }
  if (is_real_kind(a) && is_real_kind(b)) {
    // Through the doubles, except where a big int takes part (exactly). Two
    // mpf values are compared through their nearest doubles here, unlike <.
    bool through_doubles = is_small(a) ? (b.is(Tag::Float) || b.is(Tag::Mpf))
                                       : (!a.is(Tag::BigInt) && !b.is(Tag::BigInt));
    if (through_doubles) return double_order(a, b, true);
  }
  QV_TRY(Ordering o, py_compare(a, b));
  return o != Ordering::Greater;
}

bool py_is(const PyValue& a, const PyValue& b) {
  switch (a.tag()) {
    case Tag::None: return b.is_none();
    case Tag::Bool: return b.is(Tag::Bool) && a.bool_value() == b.bool_value();
    case Tag::Int:
      return b.is(Tag::Int) && a.int_value() == b.int_value() && a.int_value() >= kFirstCachedInt &&
             a.int_value() <= kLastCachedInt;
    case Tag::Str:
    case Tag::List:
    case Tag::Tuple:
    case Tag::Dict:
    case Tag::Set: return a.tag() == b.tag() && a.same_body(b);
    default: return false;
  }
}

}  // namespace qv
