// Explanation templates: sentences with placeholders that name an input or
// an output of a capability, filled from the values of a solved answer.
//
// A placeholder is {in:KEY}, {out:KEY}, {val:KEY} (outputs first, then
// inputs) or {unit:KEY}; anything else after an opening brace is copied as
// written. A template that cannot be filled completely gives none, so the
// caller can try another template or show no sentence.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace qv {

// Fills a template from {"inputs": {sym: {"value": v, "unit": u}}, "outputs":
// {...}}; a missing or non-object member counts as empty. A value is shown
// by format_value, then a space and its unit unless the unit is empty, null
// or "1". None when any placeholder cannot be filled.
std::optional<std::string> render_explanation(std::string_view template_text, const JsonValue& values);

// The display text of a JSON value: booleans as yes/no, numbers with a
// point or exponent to 6 significant digits, integer texts unchanged ("-0"
// as "0"), strings as they are, [a, b], {re, im} as "1.5 - 2i", other
// objects as {k: v}. None for null and for a container holding one.
std::optional<std::string> format_value(const JsonValue& value);

// A placeholder at the start of text (just after its opening brace): the
// name, the key, and the length of name, colon, key and closing brace.
struct Placeholder {
  std::string_view name;
  std::string_view key;
  std::size_t length = 0;
};
std::optional<Placeholder> parse_placeholder(std::string_view text);

// A JSON number's text as a double; none for other kinds or an unreadable
// text.
std::optional<double> json_number_f64(const JsonValue& value);

}  // namespace qv
