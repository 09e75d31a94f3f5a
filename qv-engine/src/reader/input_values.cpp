// Request values: their JSON form and the comparison used by the checks of
// the documented questions.
#include "reader/input_values.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "reader/question_text.h"

namespace qv {

namespace {

// Decides whether two request values say the same thing by bringing them to a common form first.
// input_values_equal turns texts into number lists where it can and calls itself on the results,
// so lists and lists written as text end in the same item-by-item comparison. Numbers pass through
// number_or_nan, which gives NaN for one that does not convert or is not finite, before
// close_within judges them.
double number_or_nan(const JsonValue& v) {
  const std::optional<double> x = v.as_f64();
  if (!x || !std::isfinite(*x)) return std::numeric_limits<double>::quiet_NaN();
  return *x;
}

// A text read as a list directly, else wrapped in brackets.
std::optional<JsonValue> text_as_list(const std::string& text) {
  if (std::optional<JsonValue> list = read_number_list(text)) return list;
  return read_number_list("[" + text + "]");
}

}  // namespace

JsonValue json_from_input_value(const InputValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return JsonValue::string(*text);
  if (const std::int64_t* n = std::get_if<std::int64_t>(&value)) return JsonValue::from_i64(*n);
  if (const double* x = std::get_if<double>(&value)) return JsonValue::from_f64(*x);
  // The three tests above leave JsonValue as the alternative held; std::get would throw for
  // another one.
  return std::get<JsonValue>(value);
}

bool input_values_equal(const JsonValue& a, const JsonValue& b, bool by_si) {
  if (by_si) {
    const JsonValue* x = a.is_object() ? a.find("si") : nullptr;
    const JsonValue* y = b.is_object() ? b.find("si") : nullptr;
    // There is no fallback to the other members: two identical objects without a numeric "si"
    // count as different here.
    if (x == nullptr || y == nullptr || !x->is_number() || !y->is_number()) return false;
    return close_within(number_or_nan(*x), number_or_nan(*y), kCheckTolerance);
  }
  if (a.is_number()) {
    if (!b.is_number()) return false;
    return close_within(number_or_nan(a), number_or_nan(b), kCheckTolerance);
  }
  if (a.is_string() && b.is_string()) {
    std::optional<JsonValue> la = text_as_list(a.text());
    std::optional<JsonValue> lb = text_as_list(b.text());
    // Once both texts read as lists their comparison is final; the tokens are not tried after a
    // mismatch.
    if (la && lb) return input_values_equal(*la, *lb, false);
    const std::vector<AskToken> ta = tokenize(a.text());
    const std::vector<AskToken> tb = tokenize(b.text());
    return ta.size() == tb.size() && token_lists_equal(ta, tb);
  }
  if (a.is_string() && b.is_array()) {
    std::optional<JsonValue> la = text_as_list(a.text());
    return la && input_values_equal(*la, b, false);
  }
  if (a.is_array() && b.is_string()) {
    std::optional<JsonValue> lb = text_as_list(b.text());
    return lb && input_values_equal(a, *lb, false);
  }
  if (a.is_array() && b.is_array()) {
    if (a.items().size() != b.items().size()) return false;
    for (std::size_t k = 0; k < a.items().size(); ++k)
      if (!input_values_equal(a.items()[k], b.items()[k], false)) return false;
    return true;
  }
  return a == b;
}

bool token_lists_equal(const std::vector<AskToken>& a, const std::vector<AskToken>& b) {
  // Only the shared length is compared, so a list equals its own prefix here. A caller that needs
  // equal lengths checks the sizes first, as input_values_equal does.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (a[k].kind == TokenKind::Number && b[k].kind == TokenKind::Number) {
      if (!close_within(a[k].value, b[k].value, 1e-9)) return false;
    } else if (a[k].raw != b[k].raw) {
      return false;
    }
  }
  return true;
}

}  // namespace qv
