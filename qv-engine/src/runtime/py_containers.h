// Container builders that the procedures call directly and the operators and
// methods reuse: set(), dict(), reversed(), enumerate(), item assignment and
// the `in` test.
#pragma once

#include <span>
#include <vector>

#include "runtime/py.h"

namespace qv {

// set(iterable): the elements with later values_equal duplicates dropped, in
// first-seen order. Errors of iter_values ("object is not iterable").
PyResult set_from_iterable(const PyValue& iterable);

// container[key] = value for a list or a dict; takes ownership of the value
// (released on failure, the container then unchanged).
//   list: key a bool or int, counted from the end when negative; Unsupported
//         "an integer beyond 64 bits" for a big int, Type "an integer is
//         required" for another kind, Index when out of range.
//   dict: replaces the value of the first values_equal key (keeping that
//         key) or appends the pair.
//   other: Type "object does not support item assignment".
// A conflicting borrow of the container is a programming fault.
Status set_item(const PyValue& container, const PyValue& key, PyValue value);

// dict(source, **keywords): the pairs of a dict source, or of an iterable of
// two-element iterables (Value "dictionary update sequence element has the
// wrong length" otherwise), then the keyword pairs, each through set_item.
PyResult dict_from_iterable(const PyValue& source, std::vector<ValuePair> keywords = {});

// reversed(x) as a new list; errors of iter_values.
PyResult py_reversed(const PyValue& iterable);

// enumerate(x) as a new list of (index, element) tuples from 0; errors of
// iter_values.
PyResult py_enumerate(const PyValue& iterable);

// item in container, as a bool value. A str container needs a str item
// (Type "a str is required") and tests for a byte substring; a dict tests
// its keys; anything else its elements (errors of iter_values).
PyResult py_contains(const PyValue& container, const PyValue& item);

}  // namespace qv
