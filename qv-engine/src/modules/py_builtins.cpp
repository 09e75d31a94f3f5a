// The builtin functions that procedures call directly.
//
// Sections:
//   1. Calling and indexing (call_value, get_item)
//   2. abs and len
//   3. Conversions (float, int, complex)
//   4. min and max
//   5. sum and fsum
//   6. zip, real/imag, atan2, the map step
#include "modules/py_builtins.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/num.h"
#include "runtime/py_ops.h"
#include "numeric/pymath.h"
#include "runtime/py_text.h"
#include "modules/re/pyre.h"
#include "base/utf8.h"

namespace qv {

namespace {

// Below this magnitude a whole double converts to int64 directly; the bound
// stays under 2^63 so that the cast can never overflow.
constexpr double kSmallIntFloatBound = 9.2e18;

PyError not_callable() { return PyError::type("object is not callable"); }

bool is_integer_kind(Tag t) { return t == Tag::Bool || t == Tag::Int || t == Tag::BigInt; }

// bool, int, big int, float or mpf: the kinds that sum adds as doubles.
bool is_float_summable(Tag t) { return is_integer_kind(t) || t == Tag::Float || t == Tag::Mpf; }

// A sequence index as a position below `length`.
Result<std::size_t> sequence_position(const PyValue& index, std::size_t length) {
  std::int64_t i;
  if (index.is(Tag::Bool)) {
    i = index.bool_value() ? 1 : 0;
  } else if (index.is(Tag::Int)) {
    i = index.int_value();
  } else if (index.is(Tag::BigInt)) {
    return PyError::unsupported("an integer beyond 64 bits");
  } else {
    return PyError::type("an integer is required");
  }
  auto n = static_cast<std::int64_t>(length);
  if (i < 0) i += n;
  if (i < 0 || i >= n) return PyError::index();
  return static_cast<std::size_t>(i);
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Calling and indexing

PyResult call_value(const PyValue& f, std::span<const PyValue> args) {
  if (!f.is(Tag::Function)) return not_callable();
  return f.function().call(args);
}

PyResult get_item(const PyValue& container, const PyValue& index) {
  switch (container.tag()) {
    case Tag::Str: {
      auto chars = utf8::decode_all(container.str());
      QV_TRY(std::size_t i, sequence_position(index, chars.size()));
      std::string one;
      utf8::append(one, chars[i]);
      return new_str(std::move(one));
    }
    case Tag::List: {
      ListCell& cell = container.list_cell();
      ReadBorrow read(cell.borrow);
      QV_TRY(std::size_t i, sequence_position(index, cell.items.size()));
      return cell.items[i];
    }
    case Tag::Tuple: {
      const auto& items = container.tuple_cell().items;
      QV_TRY(std::size_t i, sequence_position(index, items.size()));
      return items[i];
    }
    case Tag::Dict: {
      DictCell& cell = container.dict_cell();
      ReadBorrow read(cell.borrow);
      for (const auto& [key, value] : cell.items)
        if (values_equal(key, index)) return value;
      return PyError::key(py_repr(index));
    }
    case Tag::Match: return match_group(match_of(container), index);
    default: return PyError::type("object is not subscriptable");
  }
}

// ---------------------------------------------------------------------------
// 2. abs and len

namespace {

// The modulus of a complex: an infinite part wins over a NaN one; finite
// parts whose modulus overflows are an error.
Result<double> complex_modulus(double re, double im) {
  double parts[2] = {std::fabs(re), std::fabs(im)};
  bool found_nan = std::isnan(parts[0]) || std::isnan(parts[1]);
  if (found_nan && (std::isinf(parts[0]) || std::isinf(parts[1]))) return HUGE_VAL;
  double max = 0.0;
  for (double p : parts)
    if (!std::isnan(p) && p > max) max = p;
  double norm = vector_norm(parts, max, found_nan);
  if (std::isfinite(re) && std::isfinite(im) && std::isinf(norm)) return PyError::overflow();
  return norm;
}

}  // namespace

PyResult py_abs(const PyValue& x) {
  switch (x.tag()) {
    case Tag::Bool: return PyValue::from_int(x.bool_value() ? 1 : 0);
    case Tag::Int: {
      std::int64_t i = x.int_value();
      if (i == std::numeric_limits<std::int64_t>::min()) {
        mpz_class magnitude;
        mpz_set_si(magnitude.get_mpz_t(), i);
        return value_from_bigint(abs(magnitude));
      }
      return PyValue::from_int(i < 0 ? -i : i);
    }
    case Tag::BigInt: return value_from_bigint(mpz_class(abs(x.bigint())));
    case Tag::Float: return PyValue::from_float(std::fabs(x.float_value()));
    case Tag::Complex: {
      QV_TRY(double m, complex_modulus(x.real(), x.imag()));
      return PyValue::from_float(m);
    }
    case Tag::Fraction: return new_fraction(mpq_class(abs(x.fraction())));
    case Tag::Mpf: {
      // The runtime reaches mpf values only through the hook: the product
      // with -1 or 1 is the magnitude rounded to the working precision (a
      // plain float at 53 bits or less). NaN is unordered and stays NaN.
      bool negative = mpf_compare(x, PyValue::from_int(0)) == Ordering::Less;
      auto multiply = mpf_hooks().binary_op;
      if (multiply != nullptr) {
        HookResult r = multiply(PyValue::from_int(negative ? -1 : 1), x, "*");
        if (r.handled()) return std::move(r).take();
      }
      throw ProgrammingFault("abs: an mpf value without its hook");
    }
    default: return PyError::type("unsupported operand for abs");
  }
}

PyResult py_len(const PyValue& x) {
  std::size_t n;
  switch (x.tag()) {
    case Tag::Str: n = utf8::length(x.str()); break;
    case Tag::List:
    case Tag::Set: {
      ListCell& cell = x.list_cell();
      ReadBorrow read(cell.borrow);
      n = cell.items.size();
      break;
    }
    case Tag::Dict: {
      DictCell& cell = x.dict_cell();
      ReadBorrow read(cell.borrow);
      n = cell.items.size();
      break;
    }
    case Tag::Tuple: n = x.tuple_cell().items.size(); break;
    default: return PyError::type("object has no len()");
  }
  return PyValue::from_int(static_cast<std::int64_t>(n));
}

// ---------------------------------------------------------------------------
// 3. Conversions

PyResult float_builtin(const PyValue& x) {
  if (x.is(Tag::Str)) {
    auto d = parse_float_text(x.str());
    if (!d) return PyError::value("could not convert string to float: " + quote_text(x.str()));
    return PyValue::from_float(*d);
  }
  QV_TRY(double d, to_float(x));
  return PyValue::from_float(d);
}

PyResult int_from_float(double d) {
  if (std::fabs(d) < kSmallIntFloatBound) return PyValue::from_int(static_cast<std::int64_t>(d));
  if (!std::isfinite(d)) return PyError::unsupported("an integer beyond 64 bits");
  // A whole double converts exactly (the mantissa shifted by the exponent).
  mpz_class n;
  mpz_set_d(n.get_mpz_t(), d);
  return value_from_bigint(std::move(n));
}

namespace {

PyResult int_of_float(double d) {
  if (std::isnan(d)) return PyError::value("cannot convert float NaN to integer");
  if (std::isinf(d)) return PyError::overflow();
  return int_from_float(std::trunc(d));
}

// A ratio truncated toward zero.
PyValue truncated_ratio(const mpq_class& q) {
  mpz_class n;
  mpz_tdiv_q(n.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return value_from_bigint(std::move(n));
}

}  // namespace

PyResult int_builtin(const PyValue& x) {
  switch (x.tag()) {
    case Tag::Bool: return PyValue::from_int(x.bool_value() ? 1 : 0);
    case Tag::Int:
    case Tag::BigInt: return x;
    case Tag::Float: return int_of_float(x.float_value());
    case Tag::Fraction: return truncated_ratio(x.fraction());
    case Tag::Str: return int_from_text(x);
    case Tag::Expr: {
      // A number node truncates exactly; any other expression goes through
      // its double.
      auto number = sym_hooks().expr_number;
      if (number != nullptr) {
        if (auto q = number(x)) {
          return truncated_ratio(*q);
        }
      }
      QV_TRY(double d, to_float(x));
      return int_of_float(d);
    }
    case Tag::Mpf: {
      QV_TRY(double d, to_float(x));
      return int_of_float(d);
    }
    default: return PyError::type("unsupported operand for int");
  }
}

PyResult complex_builtin(std::span<const PyValue> args) {
  auto refused = [] { return PyError::type("unsupported operand for complex"); };
  if (args.size() == 1) {
    auto z = as_complex(args[0]);
    if (!z) return refused();
    return PyValue::from_complex(z->first, z->second);
  }
  if (args.size() != 2) return refused();
  auto x = as_complex(args[0]);
  auto y = as_complex(args[1]);
  if (!x || !y) return refused();
  auto [a, b] = *x;
  auto [c, d] = *y;
  // complex(x, y) = x + y*1j, written out so that signed zeros survive.
  double re = args[1].is(Tag::Complex) ? a - d : a;
  double im = args[0].is(Tag::Complex) ? b + c : c;
  return PyValue::from_complex(re, im);
}

// ---------------------------------------------------------------------------
// 4. min and max

namespace {

PyError empty_sequence() { return PyError::value("min() arg is an empty sequence"); }

}  // namespace

PyResult min_max(std::span<const PyValue> args, bool is_max) {
  std::vector<PyValue> elements;
  if (args.size() == 1) {
    QV_TRY(elements, iter_values(args[0]));
  } else {
    elements.assign(args.begin(), args.end());
  }
  if (elements.empty()) return empty_sequence();
  std::size_t best = 0;
  for (std::size_t i = 1; i < elements.size(); ++i) {
    QV_TRY(bool better, is_max ? py_lt(elements[best], elements[i]) : py_lt(elements[i], elements[best]));
    if (better) best = i;
  }
  return std::move(elements[best]);
}

PyResult min_max_key(const PyValue& iterable, const PyValue& key) {
  QV_TRY(auto elements, iter_values(iterable));
  if (elements.empty()) return empty_sequence();
  if (!key.is(Tag::Function)) return not_callable();
  std::size_t best = 0;
  QV_TRY(PyValue best_key, call_value(key, std::span<const PyValue>(&elements[0], 1)));
  for (std::size_t i = 1; i < elements.size(); ++i) {
    QV_TRY(PyValue k, call_value(key, std::span<const PyValue>(&elements[i], 1)));
    QV_TRY(bool better, py_lt(best_key, k));
    if (better) {
      best = i;
      best_key = std::move(k);
    }
  }
  return std::move(elements[best]);
}

// ---------------------------------------------------------------------------
// 5. sum and fsum

PyResult py_sum(const PyValue& iterable, const OptValue& start) {
  PyValue acc = start ? *start : PyValue::from_int(0);
  QV_TRY(auto elements, iter_values(iterable));
  std::size_t i = 0;

  // Integer runs stay exact.
  while (i < elements.size() && (acc.is(Tag::Int) || acc.is(Tag::BigInt)) && is_integer_kind(elements[i].tag())) {
    QV_TRY(acc, py_add(acc, elements[i]));
    ++i;
  }
  if (i == elements.size()) return acc;

  bool all_numbers = is_float_summable(acc.tag());
  for (std::size_t k = i; all_numbers && k < elements.size(); ++k) all_numbers = is_float_summable(elements[k].tag());
  if (all_numbers) {
    // Neumaier's compensated summation: c gathers the rounding error of each
    // addition, taken from the side with the smaller magnitude.
    QV_TRY(double s, to_float(acc));
    double c = 0.0;
    for (; i < elements.size(); ++i) {
      QV_TRY(double x, to_float(elements[i]));
      double t = s + x;
      if (std::fabs(x) <= std::fabs(s)) {
        c = c + ((s - t) + x);
      } else {
        c = c + ((x - t) + s);
      }
      s = t;
    }
    return PyValue::from_float(std::isfinite(c) && c != 0.0 ? s + c : s);
  }

  for (; i < elements.size(); ++i) {
    QV_TRY(acc, py_add(acc, elements[i]));
  }
  return acc;
}

PyResult py_fsum(const PyValue& iterable) {
  QV_TRY(auto elements, iter_values(iterable));
  // Non-overlapping partial sums, smallest magnitude first; their exact sum is
  // the exact sum of the elements so far.
  std::vector<double> partials;
  for (const auto& element : elements) {
    QV_TRY(double x, to_float(element));
    std::size_t kept = 0;
    for (double y : partials) {
      double hi = x + y;
      double lo = std::fabs(y) > std::fabs(x) ? x - (hi - y) : y - (hi - x);
      if (lo != 0.0) partials[kept++] = lo;  // a NaN counts as not zero
      x = hi;
    }
    partials.resize(kept);
    partials.push_back(x);
  }
  if (partials.empty()) return PyValue::from_float(0.0);

  std::size_t n = partials.size();
  double hi = partials[--n];
  double lo = 0.0;
  while (n > 0) {
    double x = hi;
    double y = partials[--n];
    hi = x + y;
    lo = y - (hi - x);
    if (lo != 0.0) break;
  }
  // Half-way case: the rounding of hi + lo went the wrong way when the rest
  // below has the same sign as lo.
  if (n > 0 && ((lo < 0.0 && partials[n - 1] < 0.0) || (lo > 0.0 && partials[n - 1] > 0.0))) {
    double y = lo * 2.0;
    double x = hi + y;
    if (x - hi == y) hi = x;
  }
  return PyValue::from_float(hi);
}

// ---------------------------------------------------------------------------
// 6. zip, real/imag, atan2, the map step

PyResult py_zip(std::span<const PyValue> args) {
  std::vector<std::vector<PyValue>> columns;
  columns.reserve(args.size());
  std::size_t n = 0;
  for (std::size_t k = 0; k < args.size(); ++k) {
    QV_TRY(auto items, iter_values(args[k]));
    n = k == 0 ? items.size() : std::min(n, items.size());
    columns.push_back(std::move(items));
  }
  std::vector<PyValue> rows;
  rows.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<PyValue> row;
    row.reserve(columns.size());
    for (const auto& column : columns) row.push_back(column[i]);
    rows.push_back(new_tuple(std::move(row)));
  }
  return new_list(std::move(rows));
}

PyResult real_of(const PyValue& x) {
  switch (x.tag()) {
    case Tag::Bool: return PyValue::from_int(x.bool_value() ? 1 : 0);
    case Tag::Int:
    case Tag::BigInt:
    case Tag::Float: return x;
    case Tag::Complex: return PyValue::from_float(x.real());
    default: return PyError::type("object has no attribute 'real'");
  }
}

PyResult imag_of(const PyValue& x) {
  switch (x.tag()) {
    case Tag::Bool:
    case Tag::Int:
    case Tag::BigInt: return PyValue::from_int(0);
    case Tag::Float: return PyValue::from_float(0.0);
    case Tag::Complex: return PyValue::from_float(x.imag());
    default: return PyError::type("object has no attribute 'imag'");
  }
}

PyResult py_atan2(const PyValue& y, const PyValue& x) {
  QV_TRY(double yd, to_float(y));
  QV_TRY(double xd, to_float(x));
  return PyValue::from_float(std::atan2(yd, xd));
}

OptValue call_each_step(CallEachState& state) {
  if (state.next >= state.elements.size()) return std::nullopt;
  PyValue element = std::move(state.elements[state.next++]);
  if (!state.function.is(Tag::Function)) {
    state.error_slot = not_callable();
    return std::nullopt;
  }
  PyResult r = state.function.function().call(std::span<const PyValue>(&element, 1));
  if (!r.ok()) {
    state.error_slot = std::move(r).error();
    return std::nullopt;
  }
  return std::move(r).value();
}

}  // namespace qv
