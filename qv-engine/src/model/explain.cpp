#include "model/explain.h"

#include <cmath>
#include <limits>

#include "base/text.h"
#include "runtime/py_text.h"  // format_sig

namespace qv {

namespace {

// Values in sentences carry six significant digits; the full digits are
// shown elsewhere.
constexpr unsigned kSentenceDigits = 6;
// Room reserved beyond the template for the values written into it.
constexpr std::size_t kRenderSlack = 32;

bool is_key_start(char c) { return is_ascii_letter(c) || c == '_'; }
bool is_key_char(char c) { return is_key_start(c) || is_ascii_digit(c); }

const JsonValue* member_object(const JsonValue& values, std::string_view member) {
  const JsonValue* found = values.find(member);
  return found && found->is_object() ? found : nullptr;
}

// The entry of key in the first of the objects that has one.
const JsonValue* look_up(std::string_view key, const JsonValue* first, const JsonValue* second) {
  for (const JsonValue* table : {first, second}) {
    if (!table) continue;
    if (const JsonValue* entry = table->find(key)) return entry;
  }
  return nullptr;
}

std::string unit_text(const JsonValue& entry) {
  const JsonValue* unit = entry.find("unit");
  if (!unit || unit->is_null()) return {};
  std::string text = json_as_text(*unit);
  return text == "1" ? std::string() : text;
}

std::optional<std::string> complex_text(const JsonValue& re_value, const JsonValue& im_value) {
  auto re = json_number_f64(re_value);
  auto im = json_number_f64(im_value);
  if (!re || !im) return std::nullopt;
  const char* sign = (*im < 0 || (*im == 0 && std::signbit(*im))) ? "-" : "+";
  return format_sig(*re, kSentenceDigits) + " " + sign + " " + format_sig(std::fabs(*im), kSentenceDigits) + "i";
}

}  // namespace

std::optional<double> json_number_f64(const JsonValue& value) {
  if (!value.is_number()) return std::nullopt;
  return value.as_f64();
}

std::optional<std::string> format_value(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::Null:
      return std::nullopt;
    case JsonValue::Kind::Bool:
      return std::string(*value.as_bool() ? "yes" : "no");
    case JsonValue::Kind::Number: {
      // A computed number's text always has a point or an exponent.
      if (value.holds_double()) return format_sig(*value.as_f64(), kSentenceDigits);
      const std::string text = value.number_text();
      if (text.find_first_of(".eE") != std::string::npos)
        return format_sig(value.as_f64().value_or(std::numeric_limits<double>::quiet_NaN()), kSentenceDigits);
      return text == "-0" ? std::string("0") : text;
    }
    case JsonValue::Kind::String:
      return value.text();
    case JsonValue::Kind::Array: {
      std::string out = "[";
      bool first = true;
      for (const JsonValue& item : value.items()) {
        auto text = format_value(item);
        if (!text) return std::nullopt;
        if (!first) out += ", ";
        first = false;
        out += *text;
      }
      return out + "]";
    }
    case JsonValue::Kind::Object: {
      const auto& members = value.members();
      if (members.size() == 2) {
        const JsonValue* re = value.find("re");
        const JsonValue* im = value.find("im");
        if (re && im) return complex_text(*re, *im);
      }
      std::string out = "{";
      bool first = true;
      for (const JsonMember& member : members) {
        auto text = format_value(member.value);
        if (!text) return std::nullopt;
        if (!first) out += ", ";
        first = false;
        out += member.key;
        out += ": ";
        out += *text;
      }
      return out + "}";
    }
  }
  return std::nullopt;
}

std::optional<Placeholder> parse_placeholder(std::string_view text) {
  std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view name = text.substr(0, colon);
  if (name != "in" && name != "out" && name != "val" && name != "unit") return std::nullopt;
  std::size_t close = text.find('}', colon + 1);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view key = text.substr(colon + 1, close - colon - 1);
  if (key.empty() || !is_key_start(key[0])) return std::nullopt;
  for (char c : key)
    if (!is_key_char(c)) return std::nullopt;
  return Placeholder{name, key, close + 1};
}

std::optional<std::string> render_explanation(std::string_view template_text, const JsonValue& values) {
  const JsonValue* inputs = member_object(values, "inputs");
  const JsonValue* outputs = member_object(values, "outputs");
  std::string out;
  out.reserve(template_text.size() + kRenderSlack);
  bool complete = true;

  std::string_view rest = template_text;
  while (true) {
    std::size_t brace = rest.find('{');
    if (brace == std::string_view::npos) {
      out.append(rest);
      break;
    }
    out.append(rest.substr(0, brace));
    rest.remove_prefix(brace + 1);
    auto placeholder = parse_placeholder(rest);
    if (!placeholder) {
      out += '{';
      continue;
    }
    rest.remove_prefix(placeholder->length);

    const JsonValue* entry = nullptr;
    if (placeholder->name == "in")
      entry = look_up(placeholder->key, inputs, nullptr);
    else if (placeholder->name == "out")
      entry = look_up(placeholder->key, outputs, nullptr);
    else
      entry = look_up(placeholder->key, outputs, inputs);
    if (!entry || !entry->is_object()) {
      complete = false;
      continue;
    }
    std::string unit = unit_text(*entry);
    if (placeholder->name == "unit") {
      if (unit.empty()) complete = false;
      out += unit;
      continue;
    }
    const JsonValue* value = entry->find("value");
    auto text = value ? format_value(*value) : std::nullopt;
    if (!text) {
      complete = false;
      continue;
    }
    out += *text;
    if (!unit.empty()) {
      out += ' ';
      out += unit;
    }
  }
  if (!complete) return std::nullopt;
  return out;
}

}  // namespace qv
