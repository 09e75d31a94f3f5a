// The bridges between runtime values and JSON documents.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "runtime/py.h"

namespace qv {

// The JSON form of a value. It fails only for containers nested beyond
// kMaxNestingDepth (a list that holds itself), which stop the computation
// with ProgrammingFault, as repr and equality do.
//   None -> null; bool -> boolean; int -> its decimal text; big int -> its
//   decimal text, null beyond 4300 digits; float -> the shortest round-trip
//   text of x + 0.0 (so -0.0 gives 0.0), null for NaN and the infinities;
//   complex -> {"re": ..., "im": ...} by the float rule; Fraction and mpf ->
//   their nearest double by the float rule; str -> string; list, tuple, set
//   -> array; dict -> object keyed by py_str of each key, where a later key
//   of the same text replaces the value at the earlier position; Expr -> its
//   numeric value when it has one, else its text; Poly -> its text;
//   function, re.Pattern, re.Match -> null.
JsonValue value_to_json(const PyValue& v);

// value_to_json of each value, in order.
std::vector<JsonValue> json_array_items(std::span<const PyValue> values);

// The value of a JSON document: null -> None, boolean -> bool, a number
// whose text is an integer -> int (big int beyond 64 bits), any other
// number -> the float nearest to its text, string -> str, array -> list,
// object -> dict with str keys in member order (a repeated key keeps its
// first position and takes the last value). Never fails.
PyValue value_from_json(const JsonValue& json);

// The value of a JSON text, as value_from_json(json_parse(text)) gives it,
// without the tree in between; the reader's error (message and position)
// when the text is no JSON document.
Result<PyValue, JsonParseError> value_from_json_text(std::string_view text);

}  // namespace qv
