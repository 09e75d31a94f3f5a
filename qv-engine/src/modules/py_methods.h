// Method calls by name: receiver.name(arguments) for every kind of value.
//
// Sections:
//   1. The dispatcher and its argument helper (py_methods.cpp)
//   2. String methods (py_str_methods.cpp)
//   3. Dictionary and set methods (py_dict_methods.cpp)
//
// Methods take positional arguments only and ignore surplus ones. The
// receiver and the arguments are borrowed; a list, dict or set receiver may
// be changed in place, so every holder of that value sees the change. A
// result shares its elements with the values it came from (no deep copies).
// Lookups and membership tests are linear scans with values_equal: nothing
// is hashed.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/py.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. The dispatcher

// receiver.name(args). Names match exactly (case-sensitive). A str goes to
// translate_text ("translate") or str_method, a pattern to pattern_call, a
// match to match_call, a dict to dict_method, a set to set_method, an Expr or
// Poly to the symbolic methods (through the symbolic hook slots); every other
// kind looks the name up in its own table and answers Unsupported
// "method .<name>" when it is not there.
//
// List methods: append, extend, insert, pop, popleft, remove, discard, add,
// update, index, count, clear, copy, reverse. Tuple methods: index, count.
// Numbers (bool, int, big int, float, complex, Fraction): conjugate.
//
// Every error leaves the receiver unchanged. A conflicting borrow of the
// receiver is a programming fault.
PyResult call_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);

// The i-th positional argument (from 0), shared; Type "<name>() missing an
// argument" when there are i or fewer.
PyResult method_arg(std::span<const PyValue> args, std::size_t i, std::string_view name);

// ---------------------------------------------------------------------------
// 2. String methods
//
// Positions, lengths and widths count Unicode characters; searches run over
// the UTF-8 bytes in time linear in the text.

// A method of a str receiver by name (everything but translate): upper,
// lower, title, strip, lstrip, rstrip, split, join, replace, find, index,
// count, endswith, ljust, rjust, center, zfill, isdigit, isascii, isalpha,
// isspace, isupper, islower. Unsupported "str.<name>" for any other name.
PyResult str_method(std::string_view text, std::string_view name, std::span<const PyValue> args);

// text.translate(table): each character looked up among the dict's keys as
// the int of its code point; None drops it, an int gives that character
// (Value "chr() arg not in range" outside the Unicode scalar values), a str
// its text, anything else Type "character mapping must return integer, None
// or str". An empty text gives '' for any table; otherwise a table that is
// no dict gives Type "unsupported operand for translate".
PyResult translate_text(std::string_view text, const PyValue& table);

// The text of the i-th argument: Type "missing argument" when there are i or
// fewer, Type "a str is required" when it is not a str. The view lives as
// long as the argument.
Result<std::string_view> text_arg(std::span<const PyValue> args, std::size_t i);

// The part of a text from the start argument (args[1], read only when there
// are two or more arguments and it is not None) to the end, with the start's
// character position. A negative start counts from the end (at least 0); a
// start beyond the length gives nullopt. Unsupported "an integer beyond 64
// bits" for a big int, Type "an integer is required" for a non-integer.
struct TextPart {
  std::string_view text;
  std::size_t start_chars = 0;
};
Result<std::optional<TextPart>> start_slice(std::string_view text, std::span<const PyValue> args);

// ---------------------------------------------------------------------------
// 3. Dictionary and set methods

// get, pop, keys, values, items, copy, clear, update. Unsupported
// "method .<name>" for any other name.
PyResult dict_method(const PyValue& dict, std::string_view name, std::span<const PyValue> args);

// add, discard, remove, pop, clear, copy, union, update, intersection,
// intersection_update, difference, difference_update, symmetric_difference,
// issubset, issuperset, isdisjoint. Apart from add, discard and remove every
// argument is first listed with iter_values (its error is the result);
// Unsupported "method set.<name>" for any other name.
PyResult set_method(const PyValue& set, std::string_view name, std::span<const PyValue> args);

}  // namespace qv
