// Container builders (set(), dict(), reversed(), enumerate(), item
// assignment, `in`).
#include "runtime/py_containers.h"

namespace qv {

namespace {

// Members in first-seen order with later values_equal duplicates dropped.
// Quadratic, as the linear set storage implies.
std::vector<PyValue> distinct_members(std::vector<PyValue> items) {
  std::vector<PyValue> members;
  members.reserve(items.size());
  for (PyValue& item : items) {
    bool seen = false;
    for (const PyValue& m : members) {
      if (values_equal(m, item)) {
        seen = true;
        break;
      }
    }
    if (!seen) members.push_back(std::move(item));
  }
  return members;
}

Result<std::int64_t> list_index(const PyValue& key) {
  switch (key.tag()) {
    case Tag::Bool: return std::int64_t{key.bool_value() ? 1 : 0};
    case Tag::Int: return key.int_value();
    case Tag::BigInt: return PyError::unsupported("an integer beyond 64 bits");
    default: return PyError::type("an integer is required");
  }
}

}  // namespace

PyResult set_from_iterable(const PyValue& iterable) {
  QV_TRY(std::vector<PyValue> items, iter_values(iterable));
  return new_set_unchecked(distinct_members(std::move(items)));
}

Status set_item(const PyValue& container, const PyValue& key, PyValue value) {
  if (container.is(Tag::List)) {
    ListCell& cell = container.list_cell();
    { ReadBorrow check(cell.borrow); }  // a writer present is a fault
    QV_TRY(std::int64_t index, list_index(key));
    const auto length = static_cast<std::int64_t>(cell.items.size());
    if (index < 0) index += length;
    if (index < 0 || index >= length) return PyError::index();
    WriteBorrow borrow(cell.borrow);
    cell.items[static_cast<std::size_t>(index)] = std::move(value);
    return ok_status();
  }
  if (container.is(Tag::Dict)) {
    DictCell& cell = container.dict_cell();
    WriteBorrow borrow(cell.borrow);
    for (ValuePair& pair : cell.items) {
      if (values_equal(pair.first, key)) {
        pair.second = std::move(value);
        return ok_status();
      }
    }
    cell.items.emplace_back(key, std::move(value));
    return ok_status();
  }
  return PyError::type("object does not support item assignment");
}

PyResult dict_from_iterable(const PyValue& source, std::vector<ValuePair> keywords) {
  PyValue dict = new_dict({});
  if (source.is(Tag::Dict)) {
    DictCell& cell = source.dict_cell();
    ReadBorrow borrow(cell.borrow);
    for (const ValuePair& pair : cell.items) QV_CHECK(set_item(dict, pair.first, pair.second));
  } else {
    QV_TRY(std::vector<PyValue> elements, iter_values(source));
    for (const PyValue& element : elements) {
      QV_TRY(std::vector<PyValue> kv, iter_values(element));
      if (kv.size() != 2) return PyError::value("dictionary update sequence element has the wrong length");
      QV_CHECK(set_item(dict, kv[0], std::move(kv[1])));
    }
  }
  for (ValuePair& pair : keywords) QV_CHECK(set_item(dict, pair.first, std::move(pair.second)));
  return dict;
}

PyResult py_reversed(const PyValue& iterable) {
  QV_TRY(std::vector<PyValue> items, iter_values(iterable));
  return new_list(std::vector<PyValue>(std::make_move_iterator(items.rbegin()),
                                       std::make_move_iterator(items.rend())));
}

PyResult py_enumerate(const PyValue& iterable) {
  QV_TRY(std::vector<PyValue> items, iter_values(iterable));
  std::vector<PyValue> pairs;
  pairs.reserve(items.size());
  std::int64_t index = 0;
  for (PyValue& item : items) {
    pairs.push_back(new_tuple({PyValue::from_int(index++), std::move(item)}));
  }
  return new_list(std::move(pairs));
}

PyResult py_contains(const PyValue& container, const PyValue& item) {
  if (container.is(Tag::Str)) {
    if (!item.is(Tag::Str)) return PyError::type("a str is required");
    return PyValue::from_bool(container.str().find(item.str()) != std::string::npos);
  }
  if (container.is(Tag::Dict)) {
    DictCell& cell = container.dict_cell();
    ReadBorrow borrow(cell.borrow);
    for (const ValuePair& pair : cell.items) {
      if (values_equal(pair.first, item)) return PyValue::from_bool(true);
    }
    return PyValue::from_bool(false);
  }
  QV_TRY(std::vector<PyValue> elements, iter_values(container));
  for (const PyValue& element : elements) {
    if (values_equal(element, item)) return PyValue::from_bool(true);
  }
  return PyValue::from_bool(false);
}

}  // namespace qv
