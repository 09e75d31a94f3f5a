/*
 * Converts between the texts and JSON values of a request and the plain numbers a figure works
 * with. One direction reads numbers, matrices, complex values and quantities and returns nothing
 * when the input does not fit, so callers can skip it. The other direction, sweep_input_text,
 * writes a swept value back in the form its input had and puts it into a copy of the request
 * through inputs_with_text. The functions share no state, and the user's own inputs are not
 * modified.
 */
#include "figures/read.h"

#include <cmath>

#include "base/text.h"
#include "runtime/py_text.h"

namespace qv::figures {

namespace {

constexpr std::string_view kUnicodeMinus = "\xE2\x88\x92";  // U+2212, typed for "-" by some keyboards

}  // namespace

// All or nothing: one item that is not a finite number rejects the list, so positions in the
// result match those in the array.
std::optional<std::vector<double>> json_numbers(const JsonValue::Array& items) {
  std::vector<double> numbers;
  numbers.reserve(items.size());
  for (const JsonValue& item : items) {
    const std::optional<double> x = json_finite_number(item);
    if (!x) return std::nullopt;
    numbers.push_back(*x);
  }
  return numbers;
}

std::optional<std::vector<std::vector<double>>> json_matrix(const JsonValue& value) {
  if (!value.is_array() || value.items().empty() || value.items().size() > kMaxMatrixSide) return std::nullopt;
  std::vector<std::vector<double>> rows;
  for (const JsonValue& row : value.items()) {
    if (!row.is_array()) return std::nullopt;
    std::optional<std::vector<double>> numbers = json_numbers(row.items());
    if (!numbers) return std::nullopt;
    rows.push_back(std::move(*numbers));
  }
  // The first row sets the width for the others; ragged rows and empty ones are rejected.
  const std::size_t columns = rows.front().size();
  if (columns == 0 || columns > kMaxMatrixSide) return std::nullopt;
  for (const auto& row : rows)
    if (row.size() != columns) return std::nullopt;
  return rows;
}

std::optional<double> output_number(const std::vector<OutputEntry>& entries, const TrackedSeries& reference) {
  for (const OutputEntry& entry : entries) {
    if (entry.symbol != reference.symbol) continue;
    // The first entry with the symbol decides, even if its value is not a number; later entries of
    // the same name are not consulted.
    if (!reference.index) return json_finite_number(entry.value);
    if (!entry.value.is_array() || entry.value.items().size() <= *reference.index) return std::nullopt;
    return json_finite_number(entry.value.items()[*reference.index]);
  }
  return std::nullopt;
}

std::optional<std::complex<double>> complex_value(const JsonValue& value) {
  if (value.is_number()) {
    const std::optional<double> x = json_finite_number(value);
    if (!x) return std::nullopt;
    return std::complex<double>(*x, 0.0);
  }
  if (!value.is_object()) return std::nullopt;
  const JsonValue* re = value.find("re");
  const JsonValue* im = value.find("im");
  if (!re || !im) return std::nullopt;
  const std::optional<double> a = json_finite_number(*re);
  const std::optional<double> b = json_finite_number(*im);
  if (!a || !b) return std::nullopt;
  return std::complex<double>(*a, *b);
}

std::optional<std::pair<double, std::string>> parse_quantity_text(std::string_view raw) {
  const std::string text = replace_all(strip_white_space(raw), kUnicodeMinus, "-");

  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < text.size() && (is_ascii_digit(text[i]) || text[i] == '.')) digits |= is_ascii_digit(text[i++]);
  if (!digits) return std::nullopt;
  // The exponent is taken only if a digit follows, so "2e3" is 2000 while "3eV" is 3 with the unit
  // "eV".
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && is_ascii_digit(text[j])) {
      while (j < text.size() && is_ascii_digit(text[j])) ++j;
      i = j;
    }
  }
  std::string_view number(text.data(), i);
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  const std::optional<double> value = parse_decimal_double(number);
  if (!value || !std::isfinite(*value)) return std::nullopt;

  const std::string_view unit = strip_white_space(std::string_view(text).substr(i));
  // An operator after the number marks an expression such as "2*x" or "3-4", not a quantity with a
  // unit.
  if (!unit.empty() && std::string_view("(*+-/^").find(unit.front()) != std::string_view::npos) return std::nullopt;
  return std::pair<double, std::string>(*value, std::string(unit));
}

// A name that is not among the inputs gives an unchanged copy.
RequestInputs inputs_with_text(const RequestInputs& inputs, std::string_view name, std::string text) {
  RequestInputs changed = inputs;
  for (auto& [input_name, value] : changed)
    if (input_name == name) value = InputValue(text);
  return changed;
}

std::string whole_number_text(double value) {
  if (std::isnan(value)) return "0";
  const double rounded = std::round(value);  // halves away from zero
  // The constant rounds to 2^63 as a double, so >= catches the first value that does not fit.
  // Casting such a value would be undefined behaviour.
  if (rounded >= 9223372036854775807.0) return format_int(INT64_MAX);
  if (rounded <= -9223372036854775808.0) return format_int(INT64_MIN);
  return format_int(static_cast<std::int64_t>(rounded));
}

RequestInputs sweep_input_text(const RequestInputs& inputs, const SweptInput& input, double value) {
  std::string text;
  if (input.text) {
    // Only the bytes from begin to end are replaced: 15 in "roll 12 dice" gives "roll 15 dice".
    const NumberInText& in = *input.text;
    text = in.text.substr(0, in.begin) + whole_number_text(value) + in.text.substr(in.end);
  } else if (input.kind == SweptInput::Kind::Entry) {
    std::vector<double> values = input.current_values;
    if (input.index < values.size()) values[input.index] = value;
    if (input.column_count) {
      // A column count of 0 is read as 1 to avoid a remainder by zero. With 2 columns the values
      // a, b, c, d are written "a b; c d".
      const std::size_t c = *input.column_count == 0 ? 1 : *input.column_count;
      for (std::size_t k = 0; k < values.size(); ++k) {
        if (k != 0) text += k % c == 0 ? "; " : " ";
        text += format_float_short(values[k]);
      }
    } else {
      for (std::size_t k = 0; k < values.size(); ++k) {
        if (k != 0) text += ", ";
        text += format_float_short(values[k]);
      }
    }
  } else if (input.whole_number) {
    text = whole_number_text(value);
  } else {
    text = format_float_short(value);
    // Without the unit the swept number would be read on a different scale from the one the user
    // typed.
    if (!input.request_unit.empty()) text += " " + input.request_unit;
  }
  return inputs_with_text(inputs, input.name, std::move(text));
}

}  // namespace qv::figures
