// Arithmetic operators: +, -, *, /, //, %, unary minus and +=.
//
// Sections:
//   1. Kind tests, the operator hooks and the pair helpers
//   2. + and +=
//   3. -
//   4. *
//   5. / and //
//   6. %
//   7. Unary minus
//
// The four counted operators (+, -, *, /) take one work step first, then ask
// the mpf hook and the symbolic hook, then walk their own cases in a fixed
// order; the first case that applies gives the result. Two ints never touch
// a big integer unless the 64-bit result overflows, and allocate nothing
// (two ints and two floats are settled inline in py_ops.h).
#include "runtime/py_ops.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/py_containers.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. Kind tests, the operator hooks and the pair helpers

bool is_small(const PyValue& v) { return v.is(Tag::Int) || v.is(Tag::Bool); }
bool is_integer(const PyValue& v) { return is_small(v) || v.is(Tag::BigInt); }
bool is_exact(const PyValue& v) { return is_integer(v) || v.is(Tag::Fraction); }
// The kinds that the float case of the operators accepts.
bool is_numeric(const PyValue& v) {
  switch (v.tag()) {
    case Tag::Bool:
    case Tag::Int:
    case Tag::BigInt:
    case Tag::Float:
    case Tag::Mpf: return true;
    default: return false;
  }
}
bool is_list_or_set(const PyValue& v) { return v.is(Tag::List) || v.is(Tag::Set); }

std::int64_t small_value(const PyValue& v) { return v.is(Tag::Bool) ? (v.bool_value() ? 1 : 0) : v.int_value(); }

mpz_class mpz_of_i64(std::int64_t i) {
  mpz_class z;
  mpz_set_si(z.get_mpz_t(), i);
  return z;
}

// An integer value (bool, int or big int) as a big integer.
mpz_class integer_of(const PyValue& v) { return v.is(Tag::BigInt) ? v.bigint() : mpz_of_i64(small_value(v)); }

PyError unsupported_operand(std::string_view op) {
  std::string message = "unsupported operand for ";
  message += op;
  return PyError::type(std::move(message));
}

// The mpf hook answers "not handled" unless an operand is an mpf, and the
// symbolic hook unless an operand is an Expr or a Poly; asking them only for
// those kinds keeps the slot calls off the paths of plain numbers.
bool may_hook(const PyValue& v) { return v.tag() >= Tag::Expr; }

HookResult ask_hooks(const PyValue& a, const PyValue& b, std::string_view op) {
  if (a.is(Tag::Mpf) || b.is(Tag::Mpf)) {
    if (auto* hook = mpf_hooks().binary_op) {
      HookResult r = hook(a, b, op);
      if (r.handled()) return r;
    }
  }
  bool symbolic = a.is(Tag::Expr) || a.is(Tag::Poly) || b.is(Tag::Expr) || b.is(Tag::Poly);
  if (symbolic) {
    if (auto* hook = sym_hooks().binary_op) return hook(a, b, op);
  }
  return HookResult::not_handled();
}

// The elements of a list or set (copies, read under a read borrow).
std::vector<PyValue> elements_of(const PyValue& v) {
  ListCell& cell = v.list_cell();
  ReadBorrow read(cell.borrow);
  return cell.items;
}

std::vector<PyValue> sequence_items(const PyValue& v) {
  if (v.is(Tag::Tuple)) return v.tuple_cell().items;
  return elements_of(v);
}

// Two texts joined, written once into a text of the final size.
PyValue str_concatenation(const PyValue& a, const PyValue& b) { return new_str_concatenated(a.str(), b.str()); }

// (x + yi) * (u + vi).
PyValue complex_product(double x, double y, double u, double v) {
  return PyValue::from_complex(x * u - y * v, x * v + y * u);
}

PyValue concatenation(const PyValue& a, const PyValue& b) {
  std::vector<PyValue> items = sequence_items(a);
  std::vector<PyValue> tail = sequence_items(b);
  items.insert(items.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
  return a.is(Tag::Tuple) ? new_tuple(std::move(items)) : new_list(std::move(items));
}

}  // namespace

std::optional<std::pair<mpz_class, mpz_class>> bigint_pair(const PyValue& a, const PyValue& b) {
  if (!(a.is(Tag::BigInt) || b.is(Tag::BigInt)) || !is_integer(a) || !is_integer(b)) return std::nullopt;
  return std::pair{integer_of(a), integer_of(b)};
}

std::optional<std::pair<ComplexParts, ComplexParts>> complex_pair(const PyValue& a, const PyValue& b) {
  if (!a.is(Tag::Complex) && !b.is(Tag::Complex)) return std::nullopt;
  auto x = as_complex(a);
  if (!x) return std::nullopt;
  auto y = as_complex(b);
  if (!y) return std::nullopt;
  return std::pair{*x, *y};
}

std::optional<std::pair<mpq_class, mpq_class>> fraction_pair(const PyValue& a, const PyValue& b) {
  if (!(a.is(Tag::Fraction) || b.is(Tag::Fraction)) || !is_exact(a) || !is_exact(b)) return std::nullopt;
  return std::pair{*to_ratio(a), *to_ratio(b)};
}

std::optional<std::pair<double, double>> fraction_float_pair(const PyValue& a, const PyValue& b) {
  bool mixed = (a.is(Tag::Fraction) && b.is(Tag::Float)) || (a.is(Tag::Float) && b.is(Tag::Fraction));
  if (!mixed) return std::nullopt;
  // Neither conversion can fail: a Fraction beyond the double range is an
  // infinity, not an error.
  return std::pair{*to_float(a), *to_float(b)};
}

PyResult bounded_value_from_bigint(mpz_class&& n) {
  if (mpz_sizeinbase(n.get_mpz_t(), 2) > kMaxBigIntBits) return PyError::unsupported("an integer beyond 64 bits");
  return value_from_bigint(std::move(n));
}

PyResult bounded_value_from_bigint(const mpz_class& n) { return bounded_value_from_bigint(mpz_class(n)); }

PyResult bounded_fraction(mpq_class&& q) {
  if (mpz_sizeinbase(q.get_num_mpz_t(), 2) > kMaxBigIntBits || mpz_sizeinbase(q.get_den_mpz_t(), 2) > kMaxBigIntBits)
    return PyError::unsupported("an integer beyond 64 bits");
  return new_fraction(std::move(q));
}

Result<ComplexParts> complex_quotient(ComplexParts x, ComplexParts y) {
  auto [a, b] = x;
  auto [c, d] = y;
  double abs_c = std::fabs(c);
  double abs_d = std::fabs(d);
  if (abs_c >= abs_d) {
    if (c == 0.0) return PyError::zero_division();
    double r = d / c;
    double t = c + d * r;
    return ComplexParts{(a + b * r) / t, (b - a * r) / t};
  }
  if (abs_d >= abs_c) {
    double r = c / d;
    double t = c * r + d;
    return ComplexParts{(a * r + b) / t, (b * r - a) / t};
  }
  // A NaN in the divisor.
  return ComplexParts{NAN, NAN};
}

// ---------------------------------------------------------------------------
// 2. + and +=

PyResult ops_detail::add_cases(const PyValue& a, const PyValue& b) {
  // Two mpf values: the mpf hook, asked first, always answers them, before
  // the other cases set up their frame.
  if (a.is(Tag::Mpf) && b.is(Tag::Mpf)) return mpf_hooks().two_mpf(a, b, ArithOp::Add);
  return add_other_cases(a, b);
}

[[gnu::noinline]] PyResult ops_detail::add_other_cases(const PyValue& a, const PyValue& b) {
  if (a.is(Tag::Int) && b.is(Tag::Int)) {
    std::int64_t sum;
    if (!__builtin_add_overflow(a.int_value(), b.int_value(), &sum)) return PyValue::from_int(sum);
    return value_from_bigint(mpz_of_i64(a.int_value()) + mpz_of_i64(b.int_value()));
  }
  if (a.is(Tag::Float) && b.is(Tag::Float)) return PyValue::from_float(a.float_value() + b.float_value());
  // Two complexes and two texts before the general cases, none of which
  // applies to them.
  if (a.is(Tag::Complex) && b.is(Tag::Complex)) return PyValue::from_complex(a.real() + b.real(), a.imag() + b.imag());
  if (a.is(Tag::Str) && b.is(Tag::Str)) return str_concatenation(a, b);
  if (may_hook(a) || may_hook(b)) {
    HookResult r = ask_hooks(a, b, "+");
    if (r.handled()) return std::move(r).take();
  }
  if (is_small(a) && is_small(b)) {
    std::int64_t sum;
    if (!__builtin_add_overflow(small_value(a), small_value(b), &sum)) return PyValue::from_int(sum);
    return value_from_bigint(mpz_of_i64(small_value(a)) + mpz_of_i64(small_value(b)));
  }
  if (auto p = bigint_pair(a, b)) return bounded_value_from_bigint(p->first + p->second);
  if (auto p = complex_pair(a, b)) {
    return PyValue::from_complex(p->first.first + p->second.first, p->first.second + p->second.second);
  }
  if (auto p = fraction_pair(a, b)) return bounded_fraction(p->first + p->second);
  if (auto p = fraction_float_pair(a, b)) return py_add(PyValue::from_float(p->first), PyValue::from_float(p->second));
  if (is_numeric(a) && is_numeric(b)) {
    QV_TRY(double x, to_float(a));
    QV_TRY(double y, to_float(b));
    return PyValue::from_float(x + y);
  }
  if ((a.is(Tag::List) && b.is(Tag::List)) || (a.is(Tag::Tuple) && b.is(Tag::Tuple))) return concatenation(a, b);
  return unsupported_operand("+");
}

PyResult py_iadd(const PyValue& a, const PyValue& b) {
  if (a.is(Tag::List) && (b.is(Tag::List) || b.is(Tag::Tuple))) {
    // Copied out first, so that a += a doubles the list.
    std::vector<PyValue> tail = sequence_items(b);
    ListCell& cell = a.list_cell();
    WriteBorrow write(cell.borrow);
    cell.items.insert(cell.items.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    return a;
  }
  return py_add(a, b);
}

// ---------------------------------------------------------------------------
// 3. -

PyResult ops_detail::sub_cases(const PyValue& a, const PyValue& b) {
  // Two mpf values: the mpf hook, asked first, always answers them, before
  // the other cases set up their frame.
  if (a.is(Tag::Mpf) && b.is(Tag::Mpf)) return mpf_hooks().two_mpf(a, b, ArithOp::Sub);
  return sub_other_cases(a, b);
}

[[gnu::noinline]] PyResult ops_detail::sub_other_cases(const PyValue& a, const PyValue& b) {
  if (a.is(Tag::Int) && b.is(Tag::Int)) {
    std::int64_t diff;
    if (!__builtin_sub_overflow(a.int_value(), b.int_value(), &diff)) return PyValue::from_int(diff);
    return value_from_bigint(mpz_of_i64(a.int_value()) - mpz_of_i64(b.int_value()));
  }
  if (a.is(Tag::Float) && b.is(Tag::Float)) return PyValue::from_float(a.float_value() - b.float_value());
  if (a.is(Tag::Complex) && b.is(Tag::Complex)) return PyValue::from_complex(a.real() - b.real(), a.imag() - b.imag());
  if (may_hook(a) || may_hook(b)) {
    HookResult r = ask_hooks(a, b, "-");
    if (r.handled()) return std::move(r).take();
  }
  if (a.is(Tag::Dict) && b.is(Tag::Dict)) return unsupported_operand("-");
  if (is_list_or_set(a)) {
    if (!is_list_or_set(b)) return unsupported_operand("-");
    // The left elements that equal no right element, as a set (also for two
    // lists).
    std::vector<PyValue> left = elements_of(a);
    std::vector<PyValue> right = elements_of(b);
    std::vector<PyValue> kept;
    for (auto& x : left) {
      bool found = false;
      for (const auto& y : right) {
        if (values_equal(x, y)) {
          found = true;
          break;
        }
      }
      if (!found) kept.push_back(std::move(x));
    }
    return set_from_iterable(new_list(std::move(kept)));
  }
  if (is_small(a) && is_small(b)) {
    std::int64_t diff;
    if (!__builtin_sub_overflow(small_value(a), small_value(b), &diff)) return PyValue::from_int(diff);
    return value_from_bigint(mpz_of_i64(small_value(a)) - mpz_of_i64(small_value(b)));
  }
  if (auto p = bigint_pair(a, b)) return bounded_value_from_bigint(p->first - p->second);
  if (auto p = complex_pair(a, b)) {
    return PyValue::from_complex(p->first.first - p->second.first, p->first.second - p->second.second);
  }
  if (auto p = fraction_pair(a, b)) return bounded_fraction(p->first - p->second);
  if (auto p = fraction_float_pair(a, b)) return py_sub(PyValue::from_float(p->first), PyValue::from_float(p->second));
  if (is_numeric(a) && is_numeric(b)) {
    QV_TRY(double x, to_float(a));
    QV_TRY(double y, to_float(b));
    return PyValue::from_float(x - y);
  }
  return unsupported_operand("-");
}

// ---------------------------------------------------------------------------
// 4. *

namespace {

PyResult bigint_product(const mpz_class& x, const mpz_class& y) {
  // The product has at least bits(x) + bits(y) - 1 bits: refuse what is
  // certainly too large before allocating it.
  std::size_t bits_x = mpz_sizeinbase(x.get_mpz_t(), 2);
  std::size_t bits_y = mpz_sizeinbase(y.get_mpz_t(), 2);
  if (sgn(x) != 0 && sgn(y) != 0 && bits_x + bits_y - 1 > kMaxBigIntBits)
    return PyError::unsupported("an integer beyond 64 bits");
  return bounded_value_from_bigint(mpz_class(x * y));
}

// A text or list repeated n times; n <= 0, or an empty one, gives an empty
// one at once, whatever n. Overflow beyond kMaxProducedBytes or
// kMaxProducedElements.
PyResult repeated(const PyValue& seq, std::int64_t n) {
  auto count = static_cast<std::uint64_t>(std::max<std::int64_t>(n, 0));
  std::uint64_t total;
  if (seq.is(Tag::Str)) {
    const std::string_view text = seq.str();
    if (text.empty()) count = 0;
    if (__builtin_mul_overflow(text.size(), count, &total)) return PyError::overflow();
    QV_CHECK(check_produced_bytes(total));
    std::string out;
    out.reserve(total);
    for (std::uint64_t i = 0; i < count; ++i) out += text;
    return new_str(std::move(out));
  }
  std::vector<PyValue> items = elements_of(seq);
  if (items.empty()) count = 0;
  if (__builtin_mul_overflow(items.size(), count, &total)) return PyError::overflow();
  QV_CHECK(check_produced_elements(total));
  std::vector<PyValue> out;
  out.reserve(total);
  for (std::uint64_t i = 0; i < count; ++i) out.insert(out.end(), items.begin(), items.end());
  return new_list(std::move(out));
}

}  // namespace

PyResult ops_detail::mul_cases(const PyValue& a, const PyValue& b) {
  // Two mpf values: the mpf hook, asked first, always answers them, before
  // the other cases set up their frame.
  if (a.is(Tag::Mpf) && b.is(Tag::Mpf)) return mpf_hooks().two_mpf(a, b, ArithOp::Mul);
  return mul_other_cases(a, b);
}

[[gnu::noinline]] PyResult ops_detail::mul_other_cases(const PyValue& a, const PyValue& b) {
  if (a.is(Tag::Int) && b.is(Tag::Int)) {
    std::int64_t product;
    if (!__builtin_mul_overflow(a.int_value(), b.int_value(), &product)) return PyValue::from_int(product);
    return value_from_bigint(mpz_of_i64(a.int_value()) * mpz_of_i64(b.int_value()));
  }
  if (a.is(Tag::Float) && b.is(Tag::Float)) return PyValue::from_float(a.float_value() * b.float_value());
  if (a.is(Tag::Complex) && b.is(Tag::Complex)) return complex_product(a.real(), a.imag(), b.real(), b.imag());
  if (may_hook(a) || may_hook(b)) {
    HookResult r = ask_hooks(a, b, "*");
    if (r.handled()) return std::move(r).take();
  }
  if (is_small(a) && is_small(b)) {
    std::int64_t product;
    if (!__builtin_mul_overflow(small_value(a), small_value(b), &product)) return PyValue::from_int(product);
    return value_from_bigint(mpz_of_i64(small_value(a)) * mpz_of_i64(small_value(b)));
  }
  if (auto p = bigint_pair(a, b)) return bigint_product(p->first, p->second);
  if (auto p = complex_pair(a, b)) return complex_product(p->first.first, p->first.second, p->second.first, p->second.second);
  if (auto p = fraction_pair(a, b)) return bounded_fraction(p->first * p->second);
  if (auto p = fraction_float_pair(a, b)) return py_mul(PyValue::from_float(p->first), PyValue::from_float(p->second));
  // Repetition takes an int count only: a bool or a big int count is refused.
  if ((a.is(Tag::Str) || a.is(Tag::List)) && b.is(Tag::Int)) return repeated(a, b.int_value());
  if (a.is(Tag::Int) && (b.is(Tag::Str) || b.is(Tag::List))) return repeated(b, a.int_value());
  if (is_numeric(a) && is_numeric(b)) {
    QV_TRY(double x, to_float(a));
    QV_TRY(double y, to_float(b));
    return PyValue::from_float(x * y);
  }
  return unsupported_operand("*");
}

// ---------------------------------------------------------------------------
// 5. / and //

PyResult ops_detail::truediv_cases(const PyValue& a, const PyValue& b) {
  // Two mpf values: the mpf hook, asked first, always answers them, before
  // the other cases set up their frame.
  if (a.is(Tag::Mpf) && b.is(Tag::Mpf)) return mpf_hooks().two_mpf(a, b, ArithOp::Div);
  return truediv_other_cases(a, b);
}

[[gnu::noinline]] PyResult ops_detail::truediv_other_cases(const PyValue& a, const PyValue& b) {
  if (a.is(Tag::Float) && b.is(Tag::Float)) [[likely]] {
    if (b.float_value() == 0.0) return PyError::zero_division();
    return PyValue::from_float(a.float_value() / b.float_value());
  }
  if (may_hook(a) || may_hook(b)) {
    HookResult r = ask_hooks(a, b, "/");
    if (r.handled()) return std::move(r).take();
  }
  if (auto p = complex_pair(a, b)) {
    QV_TRY(ComplexParts q, complex_quotient(p->first, p->second));
    return PyValue::from_complex(q.first, q.second);
  }
  if (auto p = fraction_pair(a, b)) {
    if (sgn(p->second) == 0) return PyError::zero_division();
    return bounded_fraction(p->first / p->second);
  }
  if (auto p = fraction_float_pair(a, b)) {
    return py_truediv(PyValue::from_float(p->first), PyValue::from_float(p->second));
  }
  if (auto p = bigint_pair(a, b)) {
    if (sgn(p->second) == 0) return PyError::zero_division();
    mpq_class ratio(p->first, p->second);
    ratio.canonicalize();
    double q = ratio_nearest_double(ratio);
    if (std::isinf(q)) return PyError::overflow();
    return PyValue::from_float(q);
  }
  if (!is_numeric(a) || !is_numeric(b)) return unsupported_operand("/");
  // Two ints are divided as doubles too (ints beyond 2^53 are rounded first).
  QV_TRY(double y, to_float(b));
  if (y == 0.0) return PyError::zero_division();
  QV_TRY(double x, to_float(a));
  return PyValue::from_float(x / y);
}

namespace {

// Floor of x / y for doubles (y not zero), exact in the way Python's float
// divmod is: from the remainder, so that q * y + r == x as nearly as
// possible.
double float_floor_quotient(double x, double y) {
  double mod = std::fmod(x, y);
  double div = (x - mod) / y;
  if (mod != 0.0 && ((y < 0) != (mod < 0))) div -= 1.0;
  if (div == 0.0) return std::copysign(0.0, x / y);
  double floor_div = std::floor(div);
  if (div - floor_div > 0.5) floor_div += 1.0;
  return floor_div;
}

}  // namespace

PyResult py_floordiv(const PyValue& a, const PyValue& b) {
  if (is_small(a) && is_small(b)) {
    std::int64_t x = small_value(a);
    std::int64_t y = small_value(b);
    if (y == 0) return PyError::zero_division();
    if (y == -1) {
      if (x == std::numeric_limits<std::int64_t>::min()) return value_from_bigint(-mpz_of_i64(x));
      return PyValue::from_int(-x);
    }
    std::int64_t q = x / y;
    if ((x % y != 0) && ((x < 0) != (y < 0))) --q;
    return PyValue::from_int(q);
  }
  if (auto p = bigint_pair(a, b)) {
    if (sgn(p->second) == 0) return PyError::zero_division();
    mpz_class q;
    mpz_fdiv_q(q.get_mpz_t(), p->first.get_mpz_t(), p->second.get_mpz_t());
    return value_from_bigint(std::move(q));
  }
  if (auto p = fraction_pair(a, b)) {
    if (sgn(p->second) == 0) return PyError::zero_division();
    mpq_class ratio = p->first / p->second;
    mpz_class q;
    mpz_fdiv_q(q.get_mpz_t(), ratio.get_num_mpz_t(), ratio.get_den_mpz_t());
    return value_from_bigint(std::move(q));
  }
  if (auto p = fraction_float_pair(a, b)) {
    return py_floordiv(PyValue::from_float(p->first), PyValue::from_float(p->second));
  }
  if (!is_numeric(a) || !is_numeric(b)) return unsupported_operand("//");
  QV_TRY(double x, to_float(a));
  QV_TRY(double y, to_float(b));
  if (y == 0.0) return PyError::zero_division();
  return PyValue::from_float(float_floor_quotient(x, y));
}

// ---------------------------------------------------------------------------
// 6. %

Result<double> float_mod(double x, double y) {
  if (y == 0.0) return PyError::zero_division();
  double m = std::fmod(x, y);
  if (m == 0.0) return std::copysign(0.0, y);
  if ((m < 0) != (y < 0)) m += y;
  return m;
}

PyResult py_mod(const PyValue& a, const PyValue& b) {
  if (is_small(a) && is_small(b)) {
    std::int64_t x = small_value(a);
    std::int64_t y = small_value(b);
    if (y == 0) return PyError::zero_division();
    if (y == -1) return PyValue::from_int(0);  // also for the most negative x, where x % -1 traps
    std::int64_t r = x % y;
    if (r != 0 && ((r < 0) != (y < 0))) r += y;
    return PyValue::from_int(r);
  }
  if (auto p = bigint_pair(a, b)) {
    const mpz_class& y = p->second;
    if (sgn(y) == 0) return PyError::zero_division();
    mpz_class r;
    mpz_tdiv_r(r.get_mpz_t(), p->first.get_mpz_t(), y.get_mpz_t());
    if (sgn(r) != 0 && sgn(r) != sgn(y)) r += y;
    return value_from_bigint(std::move(r));
  }
  if (auto p = fraction_pair(a, b)) {
    const mpq_class& x = p->first;
    const mpq_class& y = p->second;
    if (sgn(y) == 0) return PyError::zero_division();
    mpq_class ratio = x / y;
    mpz_class floor_q;
    mpz_fdiv_q(floor_q.get_mpz_t(), ratio.get_num_mpz_t(), ratio.get_den_mpz_t());
    return bounded_fraction(x - y * mpq_class(floor_q));
  }
  if (auto p = fraction_float_pair(a, b)) return py_mod(PyValue::from_float(p->first), PyValue::from_float(p->second));
  if (!is_numeric(a) || !is_numeric(b)) return unsupported_operand("%");
  QV_TRY(double x, to_float(a));
  QV_TRY(double y, to_float(b));
  QV_TRY(double r, float_mod(x, y));
  return PyValue::from_float(r);
}

// ---------------------------------------------------------------------------
// 7. Unary minus

PyResult py_neg(const PyValue& a) {
  switch (a.tag()) {
    case Tag::Bool: return PyValue::from_int(a.bool_value() ? -1 : 0);
    case Tag::Int:
      if (a.int_value() == std::numeric_limits<std::int64_t>::min()) {
        return value_from_bigint(-mpz_of_i64(a.int_value()));
      }
      return PyValue::from_int(-a.int_value());
    case Tag::BigInt: return value_from_bigint(mpz_class(-a.bigint()));
    case Tag::Float: return PyValue::from_float(-a.float_value());
    case Tag::Complex: return PyValue::from_complex(-a.real(), -a.imag());
    case Tag::Fraction: return new_fraction(mpq_class(-a.fraction()));
    case Tag::Expr:
    case Tag::Poly:
      if (auto* negate = sym_hooks().negate) return negate(a);
      break;
    case Tag::Mpf: {
      // The product with -1 is the mpf's negation: its sign flipped, exact
      // at any precision.
      HookResult r = ask_hooks(PyValue::from_int(-1), a, "*");
      if (r.handled()) return std::move(r).take();
      break;
    }
    default: break;
  }
  return unsupported_operand("unary -");
}

}  // namespace qv
