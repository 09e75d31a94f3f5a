// Conversions, equality, ordering and iteration of values.
#include <cmath>

#include "runtime/py.h"
#include "base/utf8.h"

namespace qv {

namespace {

// Leaves out Fraction, Complex, Expr and Mpf, which values_equal and py_compare deal with before
// or apart from the tests that use this.
bool is_plain_number(Tag t) { return t == Tag::Bool || t == Tag::Int || t == Tag::BigInt || t == Tag::Float; }

// Only for a Bool or an Int; the caller must have checked the kind, as int_pair does, since every
// other tag falls through to int_value().
std::int64_t small_int(const PyValue& v) { return v.is(Tag::Bool) ? (v.bool_value() ? 1 : 0) : v.int_value(); }

mpz_class to_mpz(std::int64_t i) {
  mpz_class z;
  mpz_set_si(z.get_mpz_t(), i);
  return z;
}

Ordering order_of(int c) { return c < 0 ? Ordering::Less : (c > 0 ? Ordering::Greater : Ordering::Equal); }

// Whatever is neither less nor greater counts as Equal, which would include a NaN; py_compare
// therefore turns NaN away before it passes doubles here.
template <class T>
Ordering order_of(const T& a, const T& b) {
  return a < b ? Ordering::Less : (b < a ? Ordering::Greater : Ordering::Equal);
}

// One side of an exact comparison: an exact rational, an infinity, or NaN.
struct ExactSide {
  enum { Finite, PlusInf, MinusInf, NaN } what = Finite;
  // Holds the value only while what is Finite; for an infinity or NaN it stays at zero and must
  // not be compared.
  mpq_class q;
};

Result<ExactSide> exact_side(const PyValue& v) {
  ExactSide side;
  if (v.is(Tag::Float)) {
    double x = v.float_value();
    if (std::isnan(x)) {
      side.what = ExactSide::NaN;
    } else if (std::isinf(x)) {
      side.what = x > 0 ? ExactSide::PlusInf : ExactSide::MinusInf;
    } else {
      // The dereference needs the two branches above: NaN and the infinities are the only inputs
      // that fraction_from_float refuses.
      side.q = *fraction_from_float(x);
    }
    return side;
  }
  auto r = to_ratio(v);
  if (!r) return PyError::type("unsupported operand for <");
  side.q = std::move(*r);
  return side;
}

}  // namespace

Result<double> to_float(const PyValue& v) {
  switch (v.tag()) {
    case Tag::Bool: return v.bool_value() ? 1.0 : 0.0;
    case Tag::Int: return static_cast<double>(v.int_value());  // correctly rounded by the hardware
    case Tag::BigInt: {
      double d = bigint_nearest_double(v.bigint());
      // A big int too large for a double is an error here, whereas a Fraction below may come back
      // as an infinity; fraction_float_pair relies on that difference.
      if (std::isinf(d)) return PyError::overflow();
      return d;
    }
    case Tag::Float: return v.float_value();
    case Tag::Fraction: return ratio_nearest_double(v.fraction());
    case Tag::Expr: {
      auto* f = sym_hooks().expr_to_double;
      // A hook that is not installed and an expression without a numeric value end in the same
      // type error.
      std::optional<double> d = f ? f(v) : std::nullopt;
      if (!d) return PyError::type("Cannot convert expression to float");
      return *d;
    }
    case Tag::Mpf: return mpf_hooks().to_double(v);
    default: return PyError::type("a number is required");
  }
}

Result<std::int64_t> to_i64(const PyValue& v) {
  switch (v.tag()) {
    case Tag::Bool: return std::int64_t(v.bool_value() ? 1 : 0);
    case Tag::Int: return v.int_value();
    case Tag::BigInt: return PyError::unsupported("an integer beyond 64 bits");
    default: return PyError::type("an integer is required");
  }
}

std::optional<std::pair<double, double>> as_complex(const PyValue& v) {
  switch (v.tag()) {
    case Tag::Complex: return std::pair{v.real(), v.imag()};
    case Tag::Bool:
    case Tag::Int:
    case Tag::BigInt:
    case Tag::Float:
    case Tag::Fraction:
    case Tag::Mpf:
    case Tag::Expr: {
      // The reason for a failed conversion is dropped: a big int beyond the double range simply
      // has no complex form, just like a str.
      auto d = to_float(v);
      if (!d) return std::nullopt;
      return std::pair{*d, 0.0};
    }
    default: return std::nullopt;
  }
}

std::optional<mpq_class> to_ratio(const PyValue& v) {
  switch (v.tag()) {
    case Tag::Bool: return mpq_class(v.bool_value() ? 1 : 0);
    case Tag::Int: return mpq_class(to_mpz(v.int_value()));
    case Tag::BigInt: return mpq_class(v.bigint());
    case Tag::Fraction: return v.fraction();
    // Floats are left out on purpose of the exact kinds; exact_side converts them itself through
    // fraction_from_float.
    default: return std::nullopt;
  }
}

// The result is exact, not the short decimal one might expect: 0.75 gives 3/4, but 0.1 gives
// 3602879701896397/36028797018963968.
Result<mpq_class> fraction_from_float(double x) {
  if (std::isnan(x)) return PyError::value("cannot convert NaN to integer ratio");
  if (std::isinf(x)) return PyError::overflow();
  mpq_class q;
  mpq_set_d(q.get_mpq_t(), x);  // exact: every finite double is a dyadic rational
  q.canonicalize();
  return q;
}

// A bool counts as 0 or 1, so True pairs with 1 as (1, 1). Callers try this before any conversion
// to double, which keeps 2^53 and 2^53 + 1 apart.
std::optional<std::pair<std::int64_t, std::int64_t>> int_pair(const PyValue& a, const PyValue& b) {
  auto small = [](const PyValue& v) { return v.is(Tag::Bool) || v.is(Tag::Int); };
  if (!small(a) || !small(b)) return std::nullopt;
  return std::pair{small_int(a), small_int(b)};
}

// --- equality ----------------------------------------------------------------

namespace {

// The nesting of the containers values_equal is inside, on this thread.
thread_local int compare_depth = 0;

// One level of container nesting in values_equal (which cannot fail
// otherwise).
struct CompareDepth : NestingGuard {
  CompareDepth() : NestingGuard(compare_depth, "maximum recursion depth exceeded in comparison") {}
};

bool sequences_equal(const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!values_equal(x[i], y[i])) return false;
  return true;
}

// A linear search by values_equal, which makes comparing two sets of n members take up to n * n
// comparisons.
bool contains_equal(const std::vector<PyValue>& items, const PyValue& v) {
  for (const auto& item : items)
    if (values_equal(item, v)) return true;
  return false;
}

}  // namespace

// Without the hook no two expressions are equal, not even one compared with itself.
bool expr_equal(const PyValue& a, const PyValue& b) {
  auto* f = sym_hooks().expr_equal;
  return f && a.is(Tag::Expr) && b.is(Tag::Expr) && f(a, b);
}

// The result has no room for an error, so operands that cannot be converted or compared count as
// unequal. The order of the steps matters: Mpf, Poly and Expr operands must be settled before the
// numeric steps.
bool values_equal(const PyValue& a, const PyValue& b) {
  // 1. By the kind of a.
  switch (a.tag()) {
    case Tag::None: return b.is_none();
    case Tag::Str:
      if (!b.is(Tag::Str)) return false;
      // A shared body settles equality without reading the text, but only together with equal
      // lengths; otherwise the texts themselves are compared.
      return (a.same_body(b) && a.str_length_bytes() == b.str_length_bytes()) || a.str() == b.str();
    case Tag::List: {
      if (!b.is(Tag::List)) return false;
      CompareDepth depth;
      // Both borrows last until the element comparisons, nested ones included, have finished. The
      // tuple case takes none.
      ReadBorrow ra(a.list_cell().borrow);
      ReadBorrow rb(b.list_cell().borrow);
      return sequences_equal(a.list_cell().items, b.list_cell().items);
    }
    case Tag::Tuple: {
      if (!b.is(Tag::Tuple)) return false;
      CompareDepth depth;
      return sequences_equal(a.tuple_cell().items, b.tuple_cell().items);
    }
    case Tag::Set: {
      if (!b.is(Tag::Set)) return false;
      CompareDepth depth;
      ReadBorrow ra(a.set_cell().borrow);
      ReadBorrow rb(b.set_cell().borrow);
      const auto& x = a.set_cell().items;
      const auto& y = b.set_cell().items;
      if (x.size() != y.size()) return false;
      // With equal sizes, one direction is enough as long as the members of x are distinct: each
      // then needs its own partner in y. Order plays no part, so {1, 2} equals {2, 1}.
      for (const auto& m : x)
        if (!contains_equal(y, m)) return false;
      return true;
    }
    case Tag::Poly:
      if (b.is(Tag::Poly)) return sym_hooks().poly_equal(a, b);
      break;
    case Tag::Mpf: return mpf_compare(a, b) == Ordering::Equal;
    default: break;
  }
  // 2.
  if (b.is(Tag::Mpf)) return mpf_compare(a, b) == Ordering::Equal;
  // 3.
  if (a.is(Tag::Poly) || b.is(Tag::Poly)) return false;
  // 4.
  if (a.is(Tag::Expr) || b.is(Tag::Expr)) {
    // Both operands are converted, so an Expr can equal a plain number; a side for which
    // exact_of_value gives nothing makes the pair unequal.
    auto x = exact_of_value(a);
    auto y = exact_of_value(b);
    if (!x || !y) return false;
    return expr_equal(*x, *y);
  }
  // 5.
  if (a.is(Tag::Dict) && b.is(Tag::Dict)) {
    CompareDepth depth;
    ReadBorrow ra(a.dict_cell().borrow);
    ReadBorrow rb(b.dict_cell().borrow);
    const auto& x = a.dict_cell().items;
    const auto& y = b.dict_cell().items;
    if (x.size() != y.size()) return false;
    for (const auto& [k, v] : x) {
      bool found = false;
      for (const auto& [k2, v2] : y) {
        // Key and value must match in the same entry; the position of the entry does not matter.
        if (values_equal(k, k2) && values_equal(v, v2)) {
          found = true;
          break;
        }
      }
      if (!found) return false;
    }
    return true;
  }
  // 6.
  if (a.is(Tag::Complex) || b.is(Tag::Complex)) {
    auto x = as_complex(a);
    auto y = as_complex(b);
    // A real number takes part with imaginary part 0.0, so 2 + 0i equals 2. If either side has no
    // complex form, the steps below still end in false.
    if (x && y) return x->first == y->first && x->second == y->second;
  }
  // 7.
  if (a.is(Tag::BigInt) || b.is(Tag::BigInt) || a.is(Tag::Fraction) || b.is(Tag::Fraction)) {
    auto r = exact_compare(a, b);
    // An error (such as a str against a big int) and an empty ordering (a NaN) both come out as
    // unequal.
    return r.ok() && *r == Ordering::Equal;
  }
  // 8.
  if (!is_plain_number(a.tag()) || !is_plain_number(b.tag())) return false;
  // 9.
  if (auto p = int_pair(a, b)) return p->first == p->second;
  // 10.
  auto x = to_float(a);
  auto y = to_float(b);
  double dx = x ? *x : NAN;
  double dy = y ? *y : NAN;
  // NaN equals nothing, itself included, so using NAN for a failed conversion makes the result
  // false whatever the other side holds.
  return dx == dy;
}

// --- ordering ----------------------------------------------------------------

Result<MaybeOrdering> exact_compare(const PyValue& a, const PyValue& b) {
  // 1. b infinite: a (a big int or Fraction) lies strictly inside.
  if (b.is(Tag::Float) && std::isinf(b.float_value()))
    return MaybeOrdering(b.float_value() > 0 ? Ordering::Less : Ordering::Greater);
  // values_equal and py_compare come here only when one operand is a big int or a Fraction, so at
  // most one side is a float. Two equal infinities would be misjudged: step 1 alone would order
  // them as Less or Greater.
  QV_TRY(ExactSide x, exact_side(a));
  if (x.what == ExactSide::PlusInf) return MaybeOrdering(Ordering::Greater);
  if (x.what == ExactSide::MinusInf) return MaybeOrdering(Ordering::Less);
  QV_TRY(ExactSide y, exact_side(b));
  // The empty ordering means unordered: values_equal reads it as unequal, py_compare turns it into
  // an error.
  if (x.what == ExactSide::NaN || y.what == ExactSide::NaN) return MaybeOrdering();
  if (y.what == ExactSide::PlusInf) return MaybeOrdering(Ordering::Less);
  if (y.what == ExactSide::MinusInf) return MaybeOrdering(Ordering::Greater);
  return MaybeOrdering(order_of(cmp(x.q, y.q)));
}

MaybeOrdering mpf_compare(const PyValue& a, const PyValue& b) {
  auto* f = mpf_hooks().compare;
  if (!f) return std::nullopt;
  return f(a, b);
}

Result<Ordering> py_compare(const PyValue& a, const PyValue& b) {
  // 1.
  if (auto p = int_pair(a, b)) return order_of(p->first, p->second);
  // 2.
  if (a.is(Tag::Mpf) || b.is(Tag::Mpf)) {
    auto o = mpf_compare(a, b);
    if (!o) return PyError::unsupported("nan or not a number");
    return *o;
  }
  // 3.
  if (!a.is(Tag::Expr) && !b.is(Tag::Expr)) {
    // Exact comparison keeps 2^70 + 1 above 2^70, which are the same number as doubles. When an
    // Expr is involved this is skipped and step 4 orders the double values.
    if (a.is(Tag::BigInt) || b.is(Tag::BigInt) || a.is(Tag::Fraction) || b.is(Tag::Fraction)) {
      QV_TRY(MaybeOrdering o, exact_compare(a, b));
      if (!o) return PyError::unsupported("nan");
      return *o;
    }
    if (!is_plain_number(a.tag()) || !is_plain_number(b.tag())) {
      if (a.is(Tag::Str) && b.is(Tag::Str)) {
        // Unsigned byte order, a proper prefix first.
        return order_of(a.str().compare(b.str()));
      }
      bool lists = a.is(Tag::List) && b.is(Tag::List);
      bool tuples = a.is(Tag::Tuple) && b.is(Tag::Tuple);
      if (lists || tuples) {
        QV_TRY(auto x, iter_values(a));
        QV_TRY(auto y, iter_values(b));
        std::size_t n = std::min(x.size(), y.size());
        // The first unequal pair decides, so [1, 5] comes before [2, 0]. If the common part is
        // equal the shorter sequence is less: [1, 2] against [1, 2, 0] compares lengths 2 and 3.
        // Elements without an order, such as a NaN, make the whole comparison fail.
        for (std::size_t i = 0; i < n; ++i)
          if (!values_equal(x[i], y[i])) return py_compare(x[i], y[i]);
        return order_of(x.size(), y.size());
      }
      return PyError::type("'<' not supported");
    }
  }
  // 4.
  QV_TRY(double x, to_float(a));
  QV_TRY(double y, to_float(b));
  if (std::isnan(x) || std::isnan(y)) return PyError::unsupported("nan");
  return order_of(x, y);
}

// --- iteration ---------------------------------------------------------------

Result<std::vector<PyValue>> iter_values(const PyValue& v) {
  switch (v.tag()) {
    case Tag::Str: {
      const std::string_view s = v.str();
      std::vector<PyValue> out;
      // The byte count is an upper bound on the number of characters, reached when the text is all
      // ASCII.
      out.reserve(s.size());
      for (std::size_t i = 0; i < s.size();) {
        std::size_t start = i;
        i += utf8::sequence_length(static_cast<unsigned char>(s[i]));
        // A sequence cut short at the end of the text would step past it; the last piece then
        // takes just the bytes that are left.
        if (i > s.size()) i = s.size();
        out.push_back(new_str(std::string_view(s).substr(start, i - start)));
      }
      return out;
    }
    case Tag::List:
    case Tag::Set: {
      // Sets are read through list_cell() as well. The borrow covers only the copying, so the
      // caller may change the container while walking the result.
      ReadBorrow read(v.list_cell().borrow);
      return std::vector<PyValue>(v.list_cell().items);
    }
    case Tag::Tuple: return std::vector<PyValue>(v.tuple_cell().items);
    case Tag::Dict: {
      ReadBorrow read(v.dict_cell().borrow);
      std::vector<PyValue> keys;
      keys.reserve(v.dict_cell().items.size());
      for (const auto& [k, _] : v.dict_cell().items) keys.push_back(k);
      return keys;
    }
    default: return PyError::type("object is not iterable");
  }
}

Result<ValueIter> iter_begin(const PyValue& v) {
  // A list is walked in place, while the other kinds are copied first and do not show changes made
  // during the loop.
  if (v.is(Tag::List)) return ValueIter(v);
  QV_TRY(auto items, iter_values(v));
  return ValueIter(std::move(items));
}

OptValue ValueIter::next() {
  if (list_.is(Tag::List)) {
    ListCell& cell = list_.list_cell();
    ReadBorrow read(cell.borrow);
    // The size is read afresh on every call, so elements appended during the loop are visited and
    // a shortened list ends it early. The borrow ends with the call, leaving the loop body free to
    // write to the list.
    if (pos_ < cell.items.size()) return cell.items[pos_++];
    return std::nullopt;
  }
  // The elements belong to this iterator alone and each is handed out once, so they can be moved
  // out.
  if (pos_ < owned_.size()) return std::move(owned_[pos_++]);
  return std::nullopt;
}

}  // namespace qv
