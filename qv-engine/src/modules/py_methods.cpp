// Method calls by name: the dispatcher, number, list and tuple methods, and
// the symbolic methods (reached through the symbolic hook slots).
//
// Sections:
//   1. Argument helper
//   2. Number methods
//   3. List and tuple methods
//   4. Expr and Poly methods
//   5. The dispatcher
//
// List methods read their arguments, and turn them into value lists, before
// they take the list's write borrow; every scan with values_equal runs under
// a read borrow only, so a list that holds itself can still be searched.
#include "modules/py_methods.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/py_text.h"
#include "modules/re/pyre.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Argument helper

PyResult method_arg(std::span<const PyValue> args, std::size_t i, std::string_view name) {
  if (args.size() <= i) return PyError::type(std::string(name) + "() missing an argument");
  return args[i];
}

namespace {

PyError unknown_method(std::string_view name) { return PyError::unsupported("method ." + std::string(name)); }

// ---------------------------------------------------------------------------
// 2. Number methods

PyResult number_method(const PyValue& x, std::string_view name) {
  if (name != "conjugate") return unknown_method(name);
  if (x.is(Tag::Bool)) return PyValue::from_int(x.bool_value() ? 1 : 0);
  if (x.is(Tag::Complex)) return PyValue::from_complex(x.real(), -x.imag());  // flips the sign bit
  return x;
}

// ---------------------------------------------------------------------------
// 3. List and tuple methods

// The position of the first element equal to x, if any.
std::optional<std::size_t> find_equal(const std::vector<PyValue>& items, const PyValue& x) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (values_equal(items[i], x)) return i;
  return std::nullopt;
}

std::optional<std::size_t> find_in_list(ListCell& cell, const PyValue& x) {
  ReadBorrow read(cell.borrow);
  return find_equal(cell.items, x);
}

// index and count of lists and tuples, over a snapshot of the elements.
PyResult sequence_search(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
  QV_TRY(PyValue x, method_arg(args, 0, name));
  QV_TRY(auto items, iter_values(receiver));
  if (name == "index") {
    if (auto at = find_equal(items, x)) return PyValue::from_int(static_cast<std::int64_t>(*at));
    return PyError::value(py_repr(x) + " is not in list");
  }
  std::int64_t count = 0;
  for (const PyValue& item : items)
    if (values_equal(item, x)) ++count;
  return PyValue::from_int(count);
}

PyResult list_pop(ListCell& cell, std::span<const PyValue> args) {
  std::size_t length;
  {
    ReadBorrow read(cell.borrow);
    length = cell.items.size();
  }
  if (length == 0) return PyError::index();
  std::size_t at = length - 1;
  if (!args.empty()) {
    QV_TRY(std::int64_t i, to_i64(args[0]));
    const auto n = static_cast<std::int64_t>(length);
    if (i < 0) i += n;
    if (i < 0 || i >= n) return PyError::index();
    at = static_cast<std::size_t>(i);
  }
  WriteBorrow write(cell.borrow);
  PyValue removed = std::move(cell.items[at]);
  cell.items.erase(cell.items.begin() + static_cast<std::ptrdiff_t>(at));
  return removed;
}

PyResult list_method(const PyValue& list, std::string_view name, std::span<const PyValue> args) {
  ListCell& cell = list.list_cell();
  if (name == "append") {
    QV_TRY(PyValue x, method_arg(args, 0, name));
    WriteBorrow write(cell.borrow);
    cell.items.push_back(std::move(x));
    return PyValue::none();
  }
  if (name == "extend") {
    QV_TRY(PyValue source, method_arg(args, 0, name));
    QV_TRY(auto values, iter_values(source));
    WriteBorrow write(cell.borrow);
    for (PyValue& v : values) cell.items.push_back(std::move(v));
    return PyValue::none();
  }
  if (name == "insert") {
    QV_TRY(PyValue index, method_arg(args, 0, name));
    QV_TRY(std::int64_t i, to_i64(index));
    QV_TRY(PyValue x, method_arg(args, 1, name));
    WriteBorrow write(cell.borrow);
    const auto n = static_cast<std::int64_t>(cell.items.size());
    std::int64_t at = i >= 0 ? std::min(i, n) : std::max<std::int64_t>(0, n + i);
    cell.items.insert(cell.items.begin() + at, std::move(x));
    return PyValue::none();
  }
  if (name == "pop") return list_pop(cell, args);
  if (name == "popleft") {
    {
      ReadBorrow read(cell.borrow);
      if (cell.items.empty()) return PyError::index();
    }
    WriteBorrow write(cell.borrow);
    PyValue removed = std::move(cell.items.front());
    cell.items.erase(cell.items.begin());
    return removed;
  }
  if (name == "remove" || name == "discard") {
    QV_TRY(PyValue x, method_arg(args, 0, name));
    auto at = find_in_list(cell, x);
    if (!at) {
      if (name == "remove") return PyError::value("list.remove(x): x not in list");
      return PyValue::none();
    }
    WriteBorrow write(cell.borrow);
    cell.items.erase(cell.items.begin() + static_cast<std::ptrdiff_t>(*at));
    return PyValue::none();
  }
  if (name == "add") {
    QV_TRY(PyValue x, method_arg(args, 0, name));
    if (find_in_list(cell, x)) return PyValue::none();
    WriteBorrow write(cell.borrow);
    cell.items.push_back(std::move(x));
    return PyValue::none();
  }
  if (name == "update") {
    QV_TRY(PyValue source, method_arg(args, 0, name));
    QV_TRY(auto values, iter_values(source));
    std::vector<PyValue> added;
    {
      ReadBorrow read(cell.borrow);
      for (PyValue& v : values)
        if (!find_equal(cell.items, v) && !find_equal(added, v)) added.push_back(std::move(v));
    }
    WriteBorrow write(cell.borrow);
    for (PyValue& v : added) cell.items.push_back(std::move(v));
    return PyValue::none();
  }
  if (name == "index" || name == "count") return sequence_search(list, name, args);
  if (name == "clear") {
    std::vector<PyValue> old;  // released after the borrow ends
    WriteBorrow write(cell.borrow);
    old.swap(cell.items);
    return PyValue::none();
  }
  if (name == "copy") {
    ReadBorrow read(cell.borrow);
    return new_list(cell.items);
  }
  if (name == "reverse") {
    WriteBorrow write(cell.borrow);
    std::reverse(cell.items.begin(), cell.items.end());
    return PyValue::none();
  }
  return unknown_method(name);
}

// ---------------------------------------------------------------------------
// 4. Expr and Poly methods
//
// The symbolic algebra fills its hook slots when the program starts
// (install_symbolic_algebra), before any Expr or Poly value can be made, so
// the slots are present whenever these run.

PyResult expr_method(const PyValue& expr, std::string_view name, std::span<const PyValue> args) {
  const SymHooks& sym = sym_hooks();
  if (name == "has") {
    for (const PyValue& target : args)
      if (target.is(Tag::Expr) && sym.expr_has(expr, target)) return PyValue::from_bool(true);
    return PyValue::from_bool(false);
  }
  if (name == "subs") {
    if (args.empty()) return PyError::type(".subs() missing an argument");
    if (args.size() == 1 && args[0].is(Tag::Dict)) {
      DictCell& cell = args[0].dict_cell();
      ReadBorrow read(cell.borrow);
      return sym.expr_subs(expr, cell.items);
    }
    if (args.size() >= 2) {
      const ValuePair pair{args[0], args[1]};
      return sym.expr_subs(expr, std::span<const ValuePair>(&pair, 1));
    }
    return PyError::type("subs() arguments");
  }
  if (name == "diff") {
    std::vector<PyValue> call_args{expr};
    call_args.insert(call_args.end(), args.begin(), args.end());
    return sym.sympy_call("diff", call_args);
  }
  if (name == "evalf") return sym.sympy_call("N", std::span<const PyValue>(&expr, 1));
  if (name == "expand") return sym.expr_expand(expr);
  if (name == "as_expr") return expr;  // immutable: sharing the body is a copy
  if (name == "integrate") return sym.expr_integrate(expr, args);
  return PyError::unsupported("expression method ." + std::string(name));
}

// Horner's rule in doubles from the highest coefficient down.
double horner_double(const std::vector<mpq_class>& coefficients, double x) {
  double s = 0.0;
  for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) s = s * x + ratio_nearest_double(*c);
  return s;
}

PyResult poly_eval(const PyValue& poly, std::string_view name, std::span<const PyValue> args) {
  if (args.empty()) return PyError::type("eval() needs a point");
  const PyValue& x = args[0];
  const SymHooks& sym = sym_hooks();
  std::vector<mpq_class> coefficients = sym.poly_coefficients(poly);
  std::optional<mpq_class> point;
  if (x.is(Tag::Expr))
    point = sym.expr_number ? sym.expr_number(x) : std::nullopt;
  else if (!x.is(Tag::Float))
    point = to_ratio(x);
  if (point) {
    mpq_class s = 0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) s = s * *point + *c;
    PyValue exact = s.get_den() == 1 ? value_from_bigint(s.get_num()) : new_fraction(s);
    OptValue number = exact_of_value(exact);
    if (!number) return PyError::unsupported("polynomial method ." + std::string(name));
    return std::move(*number);
  }
  QV_TRY(double d, to_float(x));
  return PyValue::from_float(horner_double(coefficients, d));
}

PyResult poly_method(const PyValue& poly, std::string_view name, std::span<const PyValue> args) {
  const SymHooks& sym = sym_hooks();
  if (auto symbolic = sym.poly_symbolic_length(poly)) {
    if (name == "degree") return PyValue::from_int(static_cast<std::int64_t>(*symbolic) - 1);
    if (name == "as_expr") return sym.poly_as_expr(poly);
    return PyError::unsupported("method ." + std::string(name) + " of a polynomial with irrational coefficients");
  }
  if (name == "diff") return sym.poly_derivative(poly);
  if (name == "integrate") return sym.poly_integrate(poly);
  if (name == "monic") return sym.poly_monic(poly);
  if (name == "sqf_part") return sym.poly_sqf_part(poly);
  if (name == "sqf_list") {
    auto [content, factors] = sym.poly_sqf_list(poly);
    return new_tuple({std::move(content), new_list(std::move(factors))});
  }
  if (name == "degree") {
    std::size_t n = sym.poly_coefficients(poly).size();
    if (n == 0) return PyValue::from_float(-std::numeric_limits<double>::infinity());
    return PyValue::from_int(static_cast<std::int64_t>(n) - 1);
  }
  if (name == "as_expr") return sym.poly_as_expr(poly);
  if (name == "eval") return poly_eval(poly, name, args);
  return PyError::unsupported("polynomial method ." + std::string(name));
}

}  // namespace

// ---------------------------------------------------------------------------
// 5. The dispatcher

PyResult call_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
  switch (receiver.tag()) {
    case Tag::Str:
      if (name == "translate") {
        QV_TRY(PyValue table, method_arg(args, 0, name));
        return translate_text(receiver.str(), table);
      }
      return str_method(receiver.str(), name, args);
    case Tag::Pattern: return pattern_call(pattern_of(receiver), name, args);
    case Tag::Match: return match_call(match_of(receiver), name, args);
    case Tag::Dict: return dict_method(receiver, name, args);
    case Tag::Set: return set_method(receiver, name, args);
    case Tag::List: return list_method(receiver, name, args);
    case Tag::Tuple:
      if (name == "index" || name == "count") return sequence_search(receiver, name, args);
      return unknown_method(name);
    case Tag::Bool:
    case Tag::Int:
    case Tag::BigInt:
    case Tag::Float:
    case Tag::Complex:
    case Tag::Fraction: return number_method(receiver, name);
    case Tag::Expr: return expr_method(receiver, name, args);
    case Tag::Poly: return poly_method(receiver, name, args);
    case Tag::None:
    case Tag::Function:
    case Tag::Mpf: break;
  }
  return unknown_method(name);
}

}  // namespace qv
