// Dictionary and set methods called by name.
//
// Sections:
//   1. Dict methods
//   2. Set algebra on value vectors
//   3. Set methods
//
// Both kinds keep insertion order in a shared cell and find keys and members
// by a linear scan with values_equal. A method reads under a read borrow and
// takes the write borrow only for its change, after every possible error.
#include <string>

#include "runtime/py_containers.h"
#include "modules/py_methods.h"
#include "runtime/py_text.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. Dict methods

std::optional<std::size_t> find_key(const DictCell& cell, const PyValue& key) {
  for (std::size_t i = 0; i < cell.items.size(); ++i)
    if (values_equal(cell.items[i].first, key)) return i;
  return std::nullopt;
}

PyResult dict_update(const PyValue& dict, std::span<const PyValue> args) {
  QV_TRY(PyValue other, method_arg(args, 0, "update"));
  if (!other.is(Tag::Dict)) return PyError::unsupported("dict.update with a non-dict");
  // Updating a dict with itself stores every entry over itself: nothing
  // changes, and the read of the argument must not meet the receiver's
  // write borrow.
  if (other.same_body(dict)) return PyValue::none();
  DictCell& source = other.dict_cell();
  ReadBorrow read(source.borrow);
  for (const auto& [key, value] : source.items) QV_CHECK(set_item(dict, key, value));
  return PyValue::none();
}

}  // namespace

PyResult dict_method(const PyValue& dict, std::string_view name, std::span<const PyValue> args) {
  DictCell& cell = dict.dict_cell();
  if (name == "get") {
    QV_TRY(PyValue key, method_arg(args, 0, name));
    ReadBorrow read(cell.borrow);
    if (auto at = find_key(cell, key)) return cell.items[*at].second;
    return args.size() >= 2 ? args[1] : PyValue::none();
  }
  if (name == "pop") {
    QV_TRY(PyValue key, method_arg(args, 0, name));
    std::optional<std::size_t> at;
    {
      ReadBorrow read(cell.borrow);
      at = find_key(cell, key);
    }
    if (!at) {
      if (args.size() >= 2) return args[1];
      return PyError::key(py_repr(key));
    }
    ValuePair removed;
    {
      WriteBorrow write(cell.borrow);
      removed = std::move(cell.items[*at]);
      cell.items.erase(cell.items.begin() + static_cast<std::ptrdiff_t>(*at));
    }
    return std::move(removed.second);
  }
  if (name == "keys" || name == "values" || name == "items") {
    ReadBorrow read(cell.borrow);
    std::vector<PyValue> out;
    out.reserve(cell.items.size());
    for (const auto& [key, value] : cell.items) {
      if (name == "keys")
        out.push_back(key);
      else if (name == "values")
        out.push_back(value);
      else
        out.push_back(new_tuple({key, value}));
    }
    return new_list(std::move(out));
  }
  if (name == "copy") {
    ReadBorrow read(cell.borrow);
    return new_dict(cell.items);
  }
  if (name == "clear") {
    std::vector<ValuePair> old;  // released after the borrow ends
    WriteBorrow write(cell.borrow);
    old.swap(cell.items);
    return PyValue::none();
  }
  if (name == "update") return dict_update(dict, args);
  return PyError::unsupported("method ." + std::string(name));
}

namespace {

// ---------------------------------------------------------------------------
// 2. Set algebra

using Values = std::vector<PyValue>;

bool holds_equal(const Values& values, const PyValue& x) {
  for (const PyValue& v : values)
    if (values_equal(v, x)) return true;
  return false;
}

Values set_union(Values result, std::span<const Values> others) {
  for (const Values& other : others)
    for (const PyValue& v : other)
      if (!holds_equal(result, v)) result.push_back(v);
  return result;
}

// Intersection (keep_common) or difference: the snapshot's elements kept in
// order.
Values set_filter(const Values& snapshot, std::span<const Values> others, bool keep_common) {
  Values result;
  for (const PyValue& element : snapshot) {
    bool keep = true;
    for (const Values& other : others) {
      bool found = holds_equal(other, element);
      if (found != keep_common) {
        keep = false;
        break;
      }
    }
    if (keep) result.push_back(element);
  }
  return result;
}

Values symmetric_difference(const Values& snapshot, const Values& x) {
  Values unique;
  for (const PyValue& v : x)
    if (!holds_equal(unique, v)) unique.push_back(v);
  Values result;
  for (const PyValue& element : snapshot)
    if (!holds_equal(unique, element)) result.push_back(element);
  for (const PyValue& v : unique)
    if (!holds_equal(snapshot, v)) result.push_back(v);
  return result;
}

// Replaces the set's members; the old ones are released after the borrow.
PyValue store_members(ListCell& cell, Values members) {
  {
    WriteBorrow write(cell.borrow);
    members.swap(cell.items);
  }
  return PyValue::none();
}

// ---------------------------------------------------------------------------
// 3. Set methods

// add, discard, remove: matched before the arguments are listed.
std::optional<PyResult> set_member_method(ListCell& cell, const Values& snapshot, std::string_view name,
                                          std::span<const PyValue> args) {
  if (name != "add" && name != "discard" && name != "remove") return std::nullopt;
  auto x = method_arg(args, 0, name);
  if (!x) return PyResult(std::move(x).error());
  std::optional<std::size_t> at;
  for (std::size_t i = 0; i < snapshot.size() && !at; ++i)
    if (values_equal(snapshot[i], *x)) at = i;
  if (name == "add") {
    if (!at) {
      WriteBorrow write(cell.borrow);
      cell.items.push_back(std::move(*x));
    }
    return PyResult(PyValue::none());
  }
  if (!at) {
    if (name == "remove") return PyResult(PyError::key(py_repr(*x)));
    return PyResult(PyValue::none());
  }
  PyValue removed;  // released after the borrow ends
  WriteBorrow write(cell.borrow);
  removed = std::move(cell.items[*at]);
  cell.items.erase(cell.items.begin() + static_cast<std::ptrdiff_t>(*at));
  return PyResult(PyValue::none());
}

}  // namespace

PyResult set_method(const PyValue& set, std::string_view name, std::span<const PyValue> args) {
  ListCell& cell = set.set_cell();
  Values snapshot;
  {
    ReadBorrow read(cell.borrow);
    snapshot = cell.items;
  }
  if (auto r = set_member_method(cell, snapshot, name, args)) return std::move(*r);

  std::vector<Values> others;
  others.reserve(args.size());
  for (const PyValue& arg : args) {
    QV_TRY(Values values, iter_values(arg));
    others.push_back(std::move(values));
  }
  auto needs_other = [&]() -> Status {
    if (others.empty()) return PyError::type(std::string(name) + "() missing an argument");
    return ok_status();
  };

  if (name == "pop") {
    if (snapshot.empty()) return PyError::key("'pop from an empty set'");
    PyValue first;
    {
      WriteBorrow write(cell.borrow);
      first = std::move(cell.items.front());
      cell.items.erase(cell.items.begin());
    }
    return first;
  }
  if (name == "clear") return store_members(cell, {});
  if (name == "copy") return new_set_unchecked(std::move(snapshot));
  if (name == "union") return new_set_unchecked(set_union(std::move(snapshot), others));
  if (name == "update") return store_members(cell, set_union(std::move(snapshot), others));
  if (name == "intersection") return new_set_unchecked(set_filter(snapshot, others, true));
  if (name == "intersection_update") return store_members(cell, set_filter(snapshot, others, true));
  if (name == "difference") return new_set_unchecked(set_filter(snapshot, others, false));
  if (name == "difference_update") return store_members(cell, set_filter(snapshot, others, false));
  if (name == "symmetric_difference") {
    QV_CHECK(needs_other());
    return new_set_unchecked(symmetric_difference(snapshot, others[0]));
  }
  if (name == "issubset") {
    QV_CHECK(needs_other());
    for (const PyValue& element : snapshot)
      if (!holds_equal(others[0], element)) return PyValue::from_bool(false);
    return PyValue::from_bool(true);
  }
  if (name == "issuperset") {
    QV_CHECK(needs_other());
    for (const PyValue& v : others[0])
      if (!holds_equal(snapshot, v)) return PyValue::from_bool(false);
    return PyValue::from_bool(true);
  }
  if (name == "isdisjoint") {
    QV_CHECK(needs_other());
    for (const PyValue& element : snapshot)
      if (holds_equal(others[0], element)) return PyValue::from_bool(false);
    return PyValue::from_bool(true);
  }
  return PyError::unsupported("method set." + std::string(name));
}

}  // namespace qv
