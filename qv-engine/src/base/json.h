// JSON documents: the value, a strict reader and a writer.
//
// Sections:
//   1. JsonValue
//   2. Reading (json_parse) and its errors
//   3. Writing (json_write)
//   4. Decimal text helpers
//   5. Member getters
//
// The whole program exchanges JSON through this layer: the model data, the
// compute requests and answers, the figure requests. Two properties matter
// to every reader of such a document:
//   - objects keep their members in the order of the text, and a key that
//     appears twice is kept twice, as read; `find` answers the last, so a
//     repeated key overrides the earlier one as in Python's JSON reader;
//   - numbers keep their decimal text exactly as written until somebody asks
//     for an integer (`as_i64`) or a double (`as_f64`), so that 1, 1.0 and
//     1e0 stay distinguishable and a read-then-write keeps every digit.
//
// Example:
//   JsonParseResult r = json_parse(R"({"a": [1, 2.50], "b": null})");
//   if (!r.ok()) return r.error().text();      // "... at line 1, column 7"
//   const JsonValue& doc = r.value();
//   doc.find("a")->items()[1].number_text();   // "2.50"
//   doc.find("a")->items()[1].as_f64();        // 2.5
//   json_write(doc);                           // {"a":[1,2.50],"b":null}
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. JsonValue

struct JsonMember;

// One JSON value. A plain value type: copies are deep, moves are cheap.
class JsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  using Array = std::vector<JsonValue>;
  using Object = std::vector<JsonMember>;

  JsonValue() = default;  // null
  static JsonValue null() { return {}; }
  static JsonValue boolean(bool b);
  // A number with the given text. The caller guarantees that the text is a
  // JSON number (json_is_number_text); the writer copies it unchanged.
  static JsonValue number_text(std::string text);
  static JsonValue from_i64(std::int64_t n);
  // A number whose text is the shortest that reads back to the same double,
  // with ".0" added when it would otherwise look like an integer; null for
  // NaN and the infinities, which JSON cannot hold. It keeps the double and
  // makes its text only when the text is asked for (written, compared with
  // a number read from text, number_text), so that a number computed and
  // read again never goes through text.
  static JsonValue from_f64(double x);
  static JsonValue string(std::string text);
  static JsonValue array(Array items = {});
  static JsonValue object(Object members = {});

  Kind kind() const {
    const std::size_t index = v_.index();
    return index == kDoubleIndex ? Kind::Number : static_cast<Kind>(index);
  }
  bool is_null() const { return kind() == Kind::Null; }
  bool is_bool() const { return kind() == Kind::Bool; }
  bool is_number() const { return kind() == Kind::Number; }
  bool is_string() const { return kind() == Kind::String; }
  bool is_array() const { return kind() == Kind::Array; }
  bool is_object() const { return kind() == Kind::Object; }

  // Typed reads. Each returns none (or a null pointer) for another kind.
  std::optional<bool> as_bool() const;
  // A number whose text is an integer (no fraction, no exponent) within the
  // signed 64-bit range; none otherwise ("1.0", "1e3", "9223372036854775808").
  std::optional<std::int64_t> as_i64() const;
  // The double nearest to a number's text (ties to even); "1e400" gives inf
  // and "1e-400" gives 0, as the decimal reading rounds them. A number made
  // by from_f64 gives its double.
  std::optional<double> as_f64() const;
  // Whether this is a number made by from_f64 (always finite).
  bool holds_double() const { return v_.index() == kDoubleIndex; }
  const std::string* as_string() const;

  // Accessors that assume the kind; calling one on another kind is a
  // programming fault (std::bad_variant_access).
  std::string number_text() const;         // Number
  void append_number_text(std::string& out) const;  // Number: its text after out
  const std::string& text() const;         // String
  const Array& items() const;              // Array
  Array& items();
  const Object& members() const;           // Object
  Object& members();

  // The value of the last member named key, or null when this is no object
  // or has no such member.
  const JsonValue* find(std::string_view key) const;
  JsonValue* find(std::string_view key);
  // Object building. `set` replaces the value of the member `find` answers
  // (keeping its position) or appends a new member; `append` always appends,
  // as the reader does with a repeated key. Both require an object.
  void set(std::string key, JsonValue value);
  void append(std::string key, JsonValue value);
  // Array building; requires an array.
  void push_back(JsonValue value);

  // Structural equality: same kind, equal booleans, the same number text
  // (so 1 and 1.0 differ), equal strings, arrays element by element, objects
  // member by member in order.
  friend bool operator==(const JsonValue& a, const JsonValue& b);

 private:
  friend class JsonTreeBuilder;  // the reader builds values in place

  struct NumberText {
    std::string text;
  };
  struct NumberDouble {
    double x;
  };
  // The kinds in the order of Kind, then a number held as a double.
  using Storage = std::variant<std::monostate, bool, NumberText, std::string, Array, Object, NumberDouble>;
  static constexpr std::size_t kDoubleIndex = 6;
  explicit JsonValue(Storage v) : v_(std::move(v)) {}
  Storage v_;
};

struct JsonMember {
  std::string key;
  JsonValue value;
  friend bool operator==(const JsonMember&, const JsonMember&) = default;
};

// ---------------------------------------------------------------------------
// 2. Reading

// Limits of the reader. Deeper nesting is refused rather than risked: the
// value's destructor and the writer recurse once per level.
inline constexpr std::size_t kMaxJsonDepth = 512;

struct JsonParseError {
  std::size_t offset = 0;  // byte offset of the error in the text
  std::size_t line = 1;    // 1-based line of that offset
  std::size_t column = 1;  // 1-based column, counted in bytes
  std::string message;     // the reason, without the position

  // "<message> at line L, column C".
  std::string text() const;
};

// A parsed document or the first error found.
using JsonParseResult = Result<JsonValue, JsonParseError>;

// Reads exactly one JSON document (RFC 8259): no comments, no trailing
// commas, no NaN or Infinity, valid UTF-8, nothing but white space after the
// value, nesting at most kMaxJsonDepth deep. Never throws on bad input.
JsonParseResult json_parse(std::string_view text);
// The same reading by the checked reader alone, which json_parse runs only
// when its fast scanner gives up (on every error, and on a few rare valid
// texts); slower. Kept apart so tests can hold the two to each other.
JsonParseResult json_parse_checked(std::string_view text);

// ---------------------------------------------------------------------------
// 3. Writing

// Compact JSON text: no white space, members in order, number texts as
// stored, strings escaped as needed (", \, control characters) with all
// other characters written as UTF-8.
std::string json_write(const JsonValue& value);
// The same with line breaks and `indent` spaces per level.
std::string json_write_pretty(const JsonValue& value, int indent = 2);
// The compact text of a value, or of a string holding text, appended to out
// (for writers that make a document piece by piece).
void json_append(std::string& out, const JsonValue& value);
void json_append_string(std::string& out, std::string_view text);

// ---------------------------------------------------------------------------
// 4. Decimal text helpers

// The powers of ten that are exact doubles (10^22 < 2^53 * 2^22): scaling
// an exact value by one of them is one correctly rounded operation.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kLargestExactPowerOfTen = 22;

// Whether text is a JSON number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool json_is_number_text(std::string_view text);

// The integer of a JSON number text that is one (an optional "-" and digits
// only) within the signed 64-bit range; none otherwise. What as_i64 reads.
std::optional<std::int64_t> json_number_as_i64(std::string_view text);

// The double nearest to a decimal text of the form
// [+-]digits[.digits][(e|E)[+-]digits] (at least one digit in the mantissa;
// "inf"/"nan" are not accepted here), rounding ties to even. Unlike
// std::from_chars, a magnitude beyond the double range gives inf and one
// below the smallest subnormal gives a zero of the text's sign.
// None when the whole text is not of that form.
std::optional<double> parse_decimal_double(std::string_view text);

// ---------------------------------------------------------------------------
// 5. Member getters
//
// The lenient reads of a document whose shape is not checked first: a
// missing member or one of another kind reads as empty. The JsonView
// overloads are in json_document.h.

// The text of a string value; the empty text for null or any other value.
std::string json_string_or_empty(const JsonValue* value);

// The member's string, or the empty text when it is missing or no string
// (also when object is no object).
std::string json_string_field(const JsonValue& object, std::string_view member);

// The string elements of the member's array in order (others skipped); empty
// when the member is missing or no array.
std::vector<std::string> json_string_list(const JsonValue& object, std::string_view member);

// A string's own text; any other value written as JSON (json_write).
std::string json_as_text(const JsonValue& value);

// A number's value when it is finite; none for another kind, or for a
// number beyond the doubles ("1e400").
std::optional<double> json_finite_number(const JsonValue& value);

namespace json_detail {
template <class Json>
std::string string_field(const Json& object, std::string_view member) {
  const Json* v = object.find(member);
  return v && v->is_string() ? std::string(v->text()) : std::string();
}

template <class Json>
std::optional<double> finite_number(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const std::optional<double> x = value.as_f64();
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return x;
}

template <class Json>
std::vector<std::string> string_list(const Json& object, std::string_view member) {
  std::vector<std::string> out;
  const Json* v = object.find(member);
  if (!v || !v->is_array()) return out;
  for (const auto& item : v->items())
    if (item.is_string()) out.emplace_back(item.text());
  return out;
}
}  // namespace json_detail

}  // namespace qv
