// Input coercion.
//
// Sections:
//   1. Text helpers
//   2. Displays
//   3. Lists from values and numbers inside lists
//   4. One routine per declared type
//   5. Dispatch, the input map and the unreadable-quantity answer
#include "model/coerce.h"

#include <stdexcept>

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/text.h"
#include "runtime/num.h"  // parse_float_text
#include "runtime/py_text.h"
#include "modules/re/pyre.h"
#include "base/text_case.h"
#include "base/utf8.h"

namespace qv {

namespace {

// A double beyond 2^53 may not be the integer its text wrote, so the
// integer type refuses it rather than round silently.
constexpr double kLargestExactInteger = 9007199254740992.0;

// The minus sign U+2212, which users paste from typeset documents.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// Edge lists: the separator between edges, then the two forms of one edge.
// The dash may be "-" or the en dash U+2013; a weight may start with U+2212.
constexpr std::string_view kEdgeSeparator = R"([;,]\s*)";
// A node name in this form holds no white space and neither dash, so "A-B 4" splits into A, B and
// 4. The weight needs white space before it: "A-B4" is an unweighted edge from A to B4. These
// literals are not raw because the dashes are written as UTF-8 byte escapes, hence the doubled
// backslashes.
constexpr std::string_view kEdgeDashForm =
    "\\s*([^\\s\\-\xE2\x80\x93]+)\\s*[-\xE2\x80\x93]\\s*([^\\s\\-\xE2\x80\x93]+)"
    "(?:\\s+([-+\xE2\x88\x92]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
// Here a name is any run without white space, so names with a dash in them can be written: "x-1
// y-2 5" is an edge from x-1 to y-2 with weight 5.
constexpr std::string_view kEdgeSpaceForm =
    "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+\xE2\x88\x92]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

// ---------------------------------------------------------------------------
// 1. Text helpers

std::string remove_chars(std::string_view text, std::string_view chars) {
  std::string out;
  out.reserve(text.size());
  // Works byte by byte, so chars must hold ASCII characters only; a byte of a longer UTF-8
  // character listed there would be cut out of other characters that share it.
  for (char c : text)
    if (chars.find(c) == std::string_view::npos) out += c;
  return out;
}

bool all_white_space(std::string_view text) { return strip_white_space(text).empty(); }

// One single-character text per character.
std::vector<InputValue> characters_of(std::string_view text) {
  std::vector<InputValue> cells;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t start = i;
    // decode moves i past one code point, so start to i spans exactly that character's bytes.
    utf8::decode(text, i);
    cells.emplace_back(std::string(text.substr(start, i - start)));
  }
  return cells;
}

CoerceResult fail(std::string message) { return CoerceFailure{std::move(message)}; }
// Fails without a message of its own, for a value that is no list at all; the caller sees an empty
// optional and not an empty text.
CoerceResult fail_silently() { return CoerceFailure{std::nullopt}; }

std::string prefixed(std::string_view symbol, std::string_view rest) {
  std::string out(symbol);
  out += ": ";
  out += rest;
  return out;
}

// Returns an empty text when the count is within the declared limits, which callers test with
// empty(). What is counted depends on the type: characters of a text, entries of a vector, rows of
// a matrix, edges of an edge list.
std::string length_error(std::string_view symbol, const InputDecl& decl, std::uint64_t count) {
  if (decl.min_length && count < *decl.min_length)
    return prefixed(symbol,
                    "needs at least " + std::to_string(*decl.min_length) + " entries, got " + std::to_string(count));
  if (decl.max_length && count > *decl.max_length)
    return prefixed(symbol,
                    "allows at most " + std::to_string(*decl.max_length) + " entries, got " + std::to_string(count));
  return {};
}

// The declared upper limit checked on a list's count alone, before the list
// is expanded: a long text is refused without splitting it.
std::string too_many_entries(std::string_view symbol, const InputDecl& decl, std::uint64_t count) {
  // Too few entries is deliberately not reported at this stage: that waits for length_error after
  // the cells are read, so an unreadable cell is named before a short list is.
  if (decl.max_length && count > *decl.max_length) return length_error(symbol, decl, count);
  return {};
}

// Calls on_piece with each non-empty run of text between separators (code
// points for which is_separator holds), in order.
template <class IsSeparator, class OnPiece>
void for_each_piece(std::string_view text, IsSeparator is_separator, OnPiece on_piece) {
  // start is the first byte of the current piece and here the first byte of the code point being
  // looked at. For "1,,2" the first comma ends the piece "1"; at the second, here equals start, so
  // nothing is called; "2" is left for the line after the loop.
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t here = i;
    if (!is_separator(utf8::decode(text, i))) continue;
    if (here > start) on_piece(text.substr(start, here - start));
    start = i;
  }
  // The last piece has no separator behind it, so the loop cannot deliver it.
  if (text.size() > start) on_piece(text.substr(start));
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Displays

std::string display_json_value(const JsonValue& json) {
  switch (json.kind()) {
    case JsonValue::Kind::Null:
      return "None";
    case JsonValue::Kind::Bool:
      return *json.as_bool() ? "True" : "False";
    case JsonValue::Kind::Number: {
      // The integer reading is tried first so that a large whole number shows all its digits
      // instead of a rounded double.
      if (auto n = json.as_i64()) return format_int(*n);
      auto x = json.as_f64();
      // A number that no finite double can hold is shown as NaN rather than as infinity.
      return format_float_short(x && std::isfinite(*x) ? *x : std::numeric_limits<double>::quiet_NaN());
    }
    case JsonValue::Kind::String:
      return quote_text(json.text());
    case JsonValue::Kind::Array: {
      std::string out = "[";
      bool first = true;
      for (const JsonValue& item : json.items()) {
        if (!first) out += ", ";
        first = false;
        out += display_json_value(item);
      }
      return out + "]";
    }
    case JsonValue::Kind::Object: {
      std::string out = "{";
      bool first = true;
      for (const JsonMember& member : json.members()) {
        if (!first) out += ", ";
        first = false;
        // Keys are quoted like string values, and members keep the order in which the object holds
        // them.
        out += quote_text(member.key);
        out += ": ";
        out += display_json_value(member.value);
      }
      return out + "}";
    }
  }
  return "None";
}

std::string echoed_text(std::string_view text) {
  // end is a byte offset while chars counts code points, so the cut never falls inside a
  // character. A text of exactly kMaxEchoedChars characters leaves the loop with end at its size
  // and comes back whole; one more character gets it cut and "..." added.
  std::size_t end = 0;
  for (std::size_t chars = 0; end < text.size(); ++chars) {
    if (chars == kMaxEchoedChars) return std::string(text.substr(0, end)) + "...";
    utf8::decode(text, end);
  }
  return std::string(text);
}

std::string display_input_value(const InputValue& input) {
  // A text is shortened before it is quoted, so the closing quote survives. Other JSON values are
  // shortened after being written out, since their length is known only then.
  if (const auto* text = std::get_if<std::string>(&input)) return quote_text(echoed_text(*text));
  if (const auto* n = std::get_if<std::int64_t>(&input)) return format_int(*n);
  if (const auto* x = std::get_if<double>(&input)) return format_float_short(*x);
  const JsonValue& json = std::get<JsonValue>(input);
  if (json.is_string()) return quote_text(echoed_text(json.text()));
  return echoed_text(display_json_value(json));
}

// Unlike display_input_value, a text comes back whole and without quotes, so that it can serve as
// a node name or be compared with a choice. Other values give their display: the integer 3 gives
// "3".
std::string cell_text(const InputValue& input) {
  if (const auto* text = std::get_if<std::string>(&input)) return *text;
  return display_input_value(input);
}

std::string display_cell_list(const std::vector<InputValue>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += display_input_value(items[i]);
    // A UTF-8 character takes at most 4 bytes, so more than 4 * kMaxEchoedChars bytes is more than
    // kMaxEchoedChars characters. echoed_text is then sure to cut, and neither the skipped items
    // nor the added "]" would have been seen.
    if (out.size() > 4 * kMaxEchoedChars) break;  // enough for the shortened text
  }
  return echoed_text(out + "]");
}

// ---------------------------------------------------------------------------
// 3. Lists from values and numbers inside lists

namespace {

// The elements of a list made from a value: a JSON array's elements (read as
// request inputs), a JSON object's keys as texts; none for anything else.
std::optional<std::vector<InputValue>> input_to_cells(const InputValue& input) {
  // No result means "not a list", while an empty array or object gives an empty list; callers
  // treat the two differently. A plain text has no cells here either, so callers that accept texts
  // handle them first.
  const auto* json = std::get_if<JsonValue>(&input);
  if (!json) return std::nullopt;
  std::vector<InputValue> cells;
  if (json->is_array()) {
    cells.reserve(json->items().size());
    // input_from_json turns each JSON string into a plain text and each number into an integer or
    // a double, so the cells take the same paths as values given directly.
    for (const JsonValue& item : json->items()) cells.push_back(input_from_json(item));
    return cells;
  }
  if (json->is_object()) {
    cells.reserve(json->members().size());
    for (const JsonMember& member : json->members()) cells.emplace_back(member.key);
    return cells;
  }
  return std::nullopt;
}

// One row of an edge list or a matrix given as JSON: a text becomes its
// characters, an array or object its cells; none for anything else.
std::optional<std::vector<InputValue>> next_cell_row(const InputValue& element) {
  // This lets edges be given in short form: the JSON list ["AB", "BC"] becomes the rows A, B and
  // B, C, and "AB7" becomes A, B and the weight 7.
  if (const auto* text = std::get_if<std::string>(&element)) return characters_of(*text);
  if (const auto* json = std::get_if<JsonValue>(&element); json && json->is_string())
    return characters_of(json->text());
  return input_to_cells(element);
}

// The rows of an edge list or a matrix given as JSON, each by next_cell_row;
// none when the input or one of its elements is no list of cells.
std::optional<std::vector<std::vector<InputValue>>> cell_rows_of(const InputValue& input) {
  auto elements = input_to_cells(input);
  if (!elements) return std::nullopt;
  std::vector<std::vector<InputValue>> rows;
  rows.reserve(elements->size());
  for (const InputValue& element : *elements) {
    auto row = next_cell_row(element);
    // One element that is no list refuses the whole input: [1, 2] has no rows, because the number
    // 1 has no cells.
    if (!row) return std::nullopt;
    rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace

// Reads one number from any form an input can take: integer, double, JSON number or text. A
// successful result is finite, which coerce_integer and the list routines rely on. Errors start
// with the symbol and show the value as it was given, not the cleaned text.
TextResult<double> read_number_cell(const InputValue& input, std::string_view symbol) {
  auto not_a_number = [&] { return text_error(prefixed(symbol, display_input_value(input) + " is not a number")); };
  auto not_finite = [&] {
    return text_error(prefixed(symbol, display_input_value(input) + " is not a finite number"));
  };

  // An integer beyond 2^53 is rounded to a double at this point. coerce_integer therefore takes
  // its integers out before it calls this function.
  if (const auto* n = std::get_if<std::int64_t>(&input)) return static_cast<double>(*n);
  if (const auto* x = std::get_if<double>(&input)) {
    if (!std::isfinite(*x)) return not_finite();
    return *x;
  }
  const std::string* text = std::get_if<std::string>(&input);
  if (const auto* json = std::get_if<JsonValue>(&input)) {
    // Booleans are refused with their own message, so that true is not quietly read as 1.
    if (json->is_bool())
      return text_error(prefixed(symbol, std::string("expected a number, got ") + (*json->as_bool() ? "True" : "False")));
    if (json->is_number()) {
      auto x = json->as_f64();
      if (!x || !std::isfinite(*x)) return not_a_number();
      return *x;
    }
    if (!json->is_string()) return not_a_number();
    text = &json->text();
  }
  // The typeset minus becomes "-" and commas are dropped as digit grouping: "1,234.5" is parsed as
  // "1234.5". In a vector text the commas have already been used up as separators, so they cannot
  // join two entries here.
  std::string cleaned = remove_chars(replace_all(*text, kMinusSign, "-"), ",");
  auto x = parse_float_text(cleaned);
  if (!x) return not_a_number();
  if (!std::isfinite(*x)) return not_finite();
  // Zero needs a second look: a text that writes a nonzero number too small for a double would
  // otherwise pass as 0.
  if (*x == 0.0 && writes_vanishing_number(cleaned))
    return text_error(prefixed(symbol, display_input_value(input) + " is too small a number: it would read as zero"));
  return *x;
}

namespace {

// Reads a row of cells as numbers; the first failure's message is returned.
TextResult<std::vector<double>> next_number_row(const std::vector<InputValue>& cells, std::string_view symbol) {
  std::vector<double> row;
  row.reserve(cells.size());
  for (const InputValue& cell : cells) {
    // QV_TRY leaves the function with the error of the first cell that cannot be read, so later
    // cells are not looked at.
    QV_TRY(double number, read_number_cell(cell, symbol));
    row.push_back(number);
  }
  return row;
}

// ---------------------------------------------------------------------------
// 4. One routine per declared type

CoerceResult coerce_text(const InputDecl& decl, const InputValue& input) {
  if (const auto* text = std::get_if<std::string>(&input)) {
    // The text is measured and stored as given. Choices and booleans are trimmed first, but here
    // white space at the ends counts towards the length.
    std::string error = length_error(decl.symbol, decl, utf8::length(*text));
    if (!error.empty()) return fail(std::move(error));
    return CoercedValue::from_text(*text);
  }
  if (const auto* json = std::get_if<JsonValue>(&input); json && json->is_string())
    return CoercedValue::from_text(json->text());
  return fail(prefixed(decl.symbol, "expected text, got " + display_input_value(input)));
}

// After trimming: an optional sign ("+", "-", U+2212), an ASCII digit, then
// only ASCII digits, "," and "_".
bool is_integer_text(std::string_view trimmed) {
  // The answer only picks the route in coerce_integer. Texts such as "2.0" or "1e3" give false and
  // are read through a double instead, so false does not mean that the text is refused.
  std::string_view rest = trimmed;
  if (rest.starts_with(kMinusSign)) {
    rest.remove_prefix(kMinusSign.size());
  } else if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    rest.remove_prefix(1);
  }
  if (rest.empty() || !is_ascii_digit(rest[0])) return false;
  for (char c : rest)
    if (!(is_ascii_digit(c) || c == ',' || c == '_')) return false;
  return true;
}

// An optional sign and ASCII digits, within the signed 64-bit range.
std::optional<std::int64_t> parse_i64_text(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Accumulate the magnitude negatively so that INT64_MIN fits.
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    int digit = c - '0';
    // Tests before multiplying, since signed overflow is undefined. The division rounds towards
    // zero, which gives the smallest value that still has room for the digit. With value
    // -922337203685477580, the digit 8 passes and gives exactly INT64_MIN, while 9 raises the
    // bound to -922337203685477579 and is refused.
    if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (!negative) {
    // 9223372036854775808 without a minus sign reaches this point as INT64_MIN, whose negation
    // does not fit.
    if (value == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    value = -value;
  }
  return value;
}

CoerceResult not_whole_number_error(const InputDecl& decl, const InputValue& input) {
  return fail(prefixed(decl.symbol, "expected a whole number written exactly, got " + display_input_value(input)));
}

// Tries the exact routes first (a stored integer, a JSON integer, an integer text) and goes
// through a double only when none of them applies. The declared limits are checked last, on the
// one integer that results.
CoerceResult coerce_integer(const InputDecl& decl, const InputValue& input) {
  const auto* json = std::get_if<JsonValue>(&input);
  if (json && json->is_bool())
    return fail(
        prefixed(decl.symbol, std::string("expected a whole number, got ") + (*json->as_bool() ? "True" : "False")));

  std::optional<std::int64_t> integer;
  if (const auto* n = std::get_if<std::int64_t>(&input)) {
    integer = *n;
  } else if (json && json->is_number()) {
    integer = json->as_i64();
  } else if (const auto* text = std::get_if<std::string>(&input)) {
    std::string_view trimmed = strip_white_space(*text);
    if (is_integer_text(trimmed)) {
      // "1,000" and "1_000" both become "1000" here. A text that looks like an integer but does
      // not fit in 64 bits fails at once: going on to the double route would round it.
      integer = parse_i64_text(remove_chars(replace_all(trimmed, kMinusSign, "-"), ",_"));
      if (!integer) return not_whole_number_error(decl, input);
    }
  }
  if (!integer) {
    // Reached by doubles, by JSON numbers without an integer reading, by texts such as "2.0" or
    // "1e3", and by values that are no number, whose message comes from read_number_cell.
    auto number = read_number_cell(input, decl.symbol);
    if (!number.ok()) return fail(std::move(number).error().message);
    double x = *number;
    // 2.5 fails the first test and 1e300 the second; 2^53 itself is still accepted. Since x is
    // finite and within this bound, the cast below always fits in 64 bits.
    if (std::trunc(x) != x || std::fabs(x) > kLargestExactInteger) return not_whole_number_error(decl, input);
    integer = static_cast<std::int64_t>(x);
  }

  // The double serves only the limit tests and their messages; the result keeps the exact integer.
  // Both limits are inclusive, and the message shows a limit in its declared text.
  const double as_double = static_cast<double>(*integer);
  if (decl.min && decl.min->value > as_double)
    return fail(prefixed(decl.symbol, "must be at least " + decl.min->text + ", got " + format_sig(as_double, 6)));
  if (decl.max && as_double > decl.max->value)
    return fail(prefixed(decl.symbol, "must be at most " + decl.max->text + ", got " + format_sig(as_double, 6)));
  return CoercedValue::from_int(*integer);
}

CoerceResult coerce_boolean(const InputDecl& decl, const InputValue& input) {
  if (const auto* json = std::get_if<JsonValue>(&input); json && json->is_bool())
    return CoercedValue::from_bool(*json->as_bool());
  // The integers 1 and 0 are accepted by way of their cell texts "1" and "0". Words match in any
  // letter case and with white space around them, so " Yes " is true.
  std::string word = to_lower_case(strip_white_space(cell_text(input)));
  if (word == "1" || word == "yes" || word == "true") return CoercedValue::from_bool(true);
  if (word == "0" || word == "no" || word == "false") return CoercedValue::from_bool(false);
  return fail(prefixed(decl.symbol, "expected true or false, got " + display_input_value(input)));
}

CoerceResult coerce_choice(const InputDecl& decl, const InputValue& input) {
  // A text is its own cell text; only other values make one.
  const std::string* text = std::get_if<std::string>(&input);
  // word is a view into either the input or this text, so made must live as long as word does.
  const std::string made = text ? std::string() : cell_text(input);
  const std::string_view word = strip_white_space(text ? std::string_view(*text) : std::string_view(made));
  for (const std::string& choice : decl.choices)
    if (same_lower_case(choice, word)) return CoercedValue::from_text(choice);
  std::string listed;
  for (std::size_t i = 0; i < decl.choices.size(); ++i) {
    if (i) listed += ", ";
    listed += decl.choices[i];
  }
  return fail(prefixed(decl.symbol, "one of " + listed + "; got " + display_input_value(input)));
}

// Whether the code point separates the numbers of a vector text.
bool is_vector_separator(char32_t c) { return c == U',' || c == U';' || is_white_space(c); }

// The text between the outer brackets of "[1 2 3]", or the trimmed text.
std::string_view vector_body(std::string_view text) {
  std::string_view body = strip_white_space(text);
  // The size test keeps a lone "[" or "]" from having its length reduced below zero. One pair is
  // removed, and only when both ends match: "[1 2" stays as it is, and its piece "[1" is then
  // refused as not a number.
  if (body.size() >= 2 && body.front() == '[' && body.back() == ']') body = body.substr(1, body.size() - 2);
  return body;
}

// "1, 2, 3", "[1 2 3]" and "1;2;3" all give the texts 1, 2, 3.
std::vector<InputValue> split_vector_text(std::string_view text) {
  std::vector<InputValue> pieces;
  for_each_piece(vector_body(text), is_vector_separator,
                 [&](std::string_view piece) { pieces.emplace_back(std::string(piece)); });
  return pieces;
}

// The number of entries of a list input as given (a text's pieces, a JSON
// array's elements), counted without expanding it; none for other values.
template <class CountTextPieces>
std::optional<std::uint64_t> given_entry_count(const InputValue& input, CountTextPieces count_text_pieces) {
  // Each type counts the pieces of a text in its own way, so the caller passes the counter. An
  // empty result means only that there is nothing to count; refusing such a value is left to the
  // conversion that follows.
  if (const auto* text = std::get_if<std::string>(&input)) return count_text_pieces(*text);
  if (const auto* json = std::get_if<JsonValue>(&input)) {
    if (json->is_array()) return json->items().size();
    if (json->is_object()) return json->members().size();
  }
  return std::nullopt;
}

std::uint64_t vector_text_count(std::string_view text) {
  std::uint64_t count = 0;
  // Must use the same body and separators as split_vector_text, or the early limit check would
  // disagree with the list that is then built.
  for_each_piece(vector_body(text), is_vector_separator, [&](std::string_view) { ++count; });
  return count;
}

CoerceResult coerce_vector(const InputDecl& decl, const InputValue& input) {
  // The steps run from cheap to costly: count against the upper limit, split into cells, read the
  // numbers, then check both limits on the result.
  if (auto count = given_entry_count(input, vector_text_count)) {
    std::string error = too_many_entries(decl.symbol, decl, *count);
    if (!error.empty()) return fail(std::move(error));
  }
  std::vector<InputValue> cells;
  if (const auto* text = std::get_if<std::string>(&input)) {
    cells = split_vector_text(*text);
  } else {
    auto list = input_to_cells(input);
    if (!list) return fail_silently();
    cells = std::move(*list);
  }
  auto row = next_number_row(cells, decl.symbol);
  if (!row.ok()) return fail(std::move(row).error().message);
  auto& values = *row;
  // This is where the lower limit takes effect. An empty text gives no entries and is accepted
  // unless min_length asks for some.
  std::string error = length_error(decl.symbol, decl, values.size());
  if (!error.empty()) return fail(std::move(error));
  return CoercedValue::from_vector(std::move(values));
}

// Every leading and trailing "[" and "]".
std::string_view strip_brackets(std::string_view text) {
  auto bracket = [](char c) { return c == '[' || c == ']'; };
  while (!text.empty() && bracket(text.front())) text.remove_prefix(1);
  while (!text.empty() && bracket(text.back())) text.remove_suffix(1);
  return text;
}

// Length of a run of white space starting at byte i.
std::size_t white_space_run(std::string_view text, std::size_t i) {
  std::size_t j = i;
  while (j < text.size()) {
    std::size_t next = j;
    // The break leaves j at the start of the character that ended the run, so that character is
    // not counted.
    if (!is_white_space(utf8::decode(text, next))) break;
    j = next;
  }
  return j - i;
}

// Row texts of "1, 2], [3, 4" (the brackets of "[[...]]" already stripped):
// cut where "]" is followed by optional white space, at most one ",",
// optional white space and "[".
std::vector<std::string_view> split_matrix_rows(std::string_view body) {
  std::vector<std::string_view> rows;
  std::size_t start = 0;
  // In "1, 2], [3, 4" the "]" is at 4 and the scan finds "[" at 7. The row is bytes 0 to 3, "1,
  // 2"; start becomes 8, and i becomes 7 so that the loop goes on at 8. The rest, "3, 4", is added
  // after the loop. A "]" with no "[" after it stays in its row and makes that cell unreadable
  // later.
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != ']') continue;
    std::size_t j = i + 1;
    j += white_space_run(body, j);
    if (j < body.size() && body[j] == ',') ++j;
    j += white_space_run(body, j);
    if (j < body.size() && body[j] == '[') {
      rows.push_back(body.substr(start, i - start));
      start = j + 1;
      i = j;
    }
  }
  rows.push_back(body.substr(start));
  return rows;
}

// The row texts of a matrix text that are not blank, as views into it.
std::vector<std::string_view> matrix_row_texts(std::string_view text) {
  std::string_view trimmed = strip_white_space(text);
  std::vector<std::string_view> row_texts;
  // "[[1, 2], [3, 4]]" is cut at its inner brackets, anything else at ";". Rows such as "[1 2]; [3
  // 4]" also work, because split_vector_text removes one pair of brackets from each row.
  if (trimmed.starts_with("[[")) {
    row_texts = split_matrix_rows(strip_brackets(trimmed));
  } else {
    std::size_t start = 0;
    while (true) {
      std::size_t cut = trimmed.find(';', start);
      row_texts.push_back(trimmed.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
      if (cut == std::string_view::npos) break;
      start = cut + 1;
    }
  }
  // Blank rows are dropped before counting, so the closing ";" of "1 2; 3 4;" neither adds an
  // empty row nor uses up the declared limit.
  std::erase_if(row_texts, [](std::string_view row) { return all_white_space(row); });
  return row_texts;
}

bool rows_differ_in_length(const std::vector<std::vector<double>>& rows) {
  for (const auto& row : rows)
    if (row.size() != rows.front().size()) return true;
  return false;
}

// The rows are counted against the declared upper limit before any is
// split into numbers.
CoerceResult coerce_matrix(const InputDecl& decl, const InputValue& input) {
  std::vector<std::vector<InputValue>> cell_rows;
  if (const auto* text = std::get_if<std::string>(&input)) {
    const std::vector<std::string_view> row_texts = matrix_row_texts(*text);
    std::string error = too_many_entries(decl.symbol, decl, row_texts.size());
    if (!error.empty()) return fail(std::move(error));
    cell_rows.reserve(row_texts.size());
    for (std::string_view row : row_texts) cell_rows.push_back(split_vector_text(row));
  } else {
    // Texts took the branch above, so the counter given here is never called; it is there only
    // because given_entry_count asks for one.
    if (auto count = given_entry_count(input, [](std::string_view) { return std::uint64_t{0}; })) {
      std::string error = too_many_entries(decl.symbol, decl, *count);
      if (!error.empty()) return fail(std::move(error));
    }
    auto rows = cell_rows_of(input);
    if (!rows) return fail_silently();
    cell_rows = std::move(*rows);
  }
  std::vector<std::vector<double>> rows;
  rows.reserve(cell_rows.size());
  for (const auto& cells : cell_rows) {
    auto row = next_number_row(cells, decl.symbol);
    if (!row.ok()) return fail(std::move(row).error().message);
    rows.push_back(std::move(*row));
  }
  // The order matters: front() may be used only once rows is known not to be empty. Testing the
  // first row for emptiness is enough, as an empty row further down differs from it in length.
  if (rows.empty() || rows.front().empty() || rows_differ_in_length(rows))
    return fail(prefixed(decl.symbol, "expected a rectangular matrix (rows of equal length)"));
  // The declared lengths apply to the number of rows; the number of columns has no limit here.
  std::string error = length_error(decl.symbol, decl, rows.size());
  if (!error.empty()) return fail(std::move(error));
  return CoercedValue::from_matrix(std::move(rows));
}

// The rows of an edge-list text, or a failure (with the unreadable piece's
// message, or none when the pattern machinery itself failed).
Result<std::vector<std::vector<InputValue>>, CoerceFailure> edge_text_rows(std::string_view text,
                                                                           std::string_view symbol) {
  const CoerceFailure machinery_failed{std::nullopt};
  PyResult separator = re_compile(kEdgeSeparator);
  PyResult dash_form = re_compile(kEdgeDashForm);
  PyResult space_form = re_compile(kEdgeSpaceForm);
  if (!separator.ok() || !dash_form.ok() || !space_form.ok()) return machinery_failed;

  PyResult pieces = pattern_split(pattern_of(*separator), new_str(strip_white_space(text)), 0);
  if (!pieces.ok() || !pieces->is(Tag::List)) return machinery_failed;
  std::vector<PyValue> piece_values;
  {
    // The pieces are copied while the list is borrowed, and the inner braces end the borrow before
    // any matching starts.
    ReadBorrow borrow(pieces->list_cell().borrow);
    piece_values = pieces->list_cell().items;
  }

  std::vector<std::vector<InputValue>> rows;
  for (const PyValue& piece : piece_values) {
    if (!piece.is(Tag::Str)) continue;
    // Lets "A-B; ; B-C" through as two edges. edge_text_count skips blank pieces too, so both
    // agree on the number of edges.
    if (all_white_space(piece.str())) continue;
    // The whole piece must match. The dash form goes first and so decides doubtful cases: "x-1 2"
    // is an edge from x to 1 with weight 2, not one from x-1 to 2.
    PyResult match = pattern_match(pattern_of(*dash_form), MatchMode::FullMatch, piece, 0);
    if (!match.ok()) return machinery_failed;
    if (match->is_none()) {
      match = pattern_match(pattern_of(*space_form), MatchMode::FullMatch, piece, 0);
      if (!match.ok()) return machinery_failed;
    }
    if (match->is_none())
      return CoerceFailure{
          prefixed(symbol, "cannot read the edge " + quote_text(echoed_text(piece.str())) + "; write 'A-B 4' or 'A B 4'")};
    PyResult groups = match_call(match_of(*match), "groups", {});
    if (!groups.ok() || !groups->is(Tag::Tuple)) return machinery_failed;
    std::vector<InputValue> row;  // collect_cells: the groups that took part
    // A weight that was not written leaves a group that is no text, and it is skipped. "A-B" thus
    // gives two cells and "A-B 4" three, and coerce_edges tells from the row size whether there is
    // a weight.
    for (const PyValue& group : groups->tuple_cell().items)
      if (group.is(Tag::Str)) row.emplace_back(std::string(group.str()));
    rows.push_back(std::move(row));
  }
  return rows;
}

bool is_edge_separator(char32_t c) { return c == U';' || c == U','; }

// The edges of an edge-list text as edge_text_rows reads them: the
// non-blank pieces between separators.
std::uint64_t edge_text_count(std::string_view text) {
  std::uint64_t count = 0;
  for_each_piece(text, is_edge_separator, [&](std::string_view piece) { count += all_white_space(piece) ? 0 : 1; });
  return count;
}

CoerceResult coerce_edges(const InputDecl& decl, const InputValue& input) {
  if (auto count = given_entry_count(input, edge_text_count)) {
    std::string error = too_many_entries(decl.symbol, decl, *count);
    if (!error.empty()) return fail(std::move(error));
  }
  std::vector<std::vector<InputValue>> rows;
  if (const auto* text = std::get_if<std::string>(&input)) {
    // An unreadable piece leaves here with its message; a failure of the pattern calls leaves
    // without one.
    QV_TRY(rows, edge_text_rows(*text, decl.symbol));
  } else {
    auto cell_rows = cell_rows_of(input);
    if (!cell_rows) return fail_silently();
    rows = std::move(*cell_rows);
  }

  CoercedValue::Edges edges;
  edges.reserve(rows.size());
  std::size_t weighted = 0;
  for (const auto& row : rows) {
    // Rows from a text have two or three cells by the patterns, so this test is for JSON input:
    // ["ABCD"] gives a row of four characters and is refused.
    if (row.size() != 2 && row.size() != 3)
      return fail(prefixed(decl.symbol, "each edge is (u, v) or (u, v, weight); got " + display_cell_list(row)));
    // Names go through cell_text, so the number 1 and the text "1" stand for the same node.
    CoercedEdge edge{cell_text(row[0]), cell_text(row[1]), std::nullopt};
    if (edge.from.empty() || edge.to.empty())
      return fail(prefixed(decl.symbol, "an edge needs two node names; got " + display_cell_list(row)));
    if (row.size() == 3) {
      // A third cell must be a number. A JSON null there is refused rather than taken as "no
      // weight".
      auto weight = read_number_cell(row[2], decl.symbol);
      if (!weight.ok()) return fail(std::move(weight).error().message);
      edge.weight = *weight;
      ++weighted;
    }
    edges.push_back(std::move(edge));
  }
  // Weights are all or nothing: 2 weights on 3 edges are refused. An empty list passes, with both
  // counts at 0, and is left to the length check.
  if (weighted != 0 && weighted != edges.size())
    return fail(prefixed(decl.symbol, "give a weight for every edge or for none"));
  std::string error = length_error(decl.symbol, decl, edges.size());
  if (!error.empty()) return fail(std::move(error));
  return CoercedValue::from_edges(std::move(edges));
}

}  // namespace

// ---------------------------------------------------------------------------
// 5. Dispatch, the input map and the unreadable-quantity answer

CoerceResult coerce_input(const InputDecl& decl, const InputValue& input) {
  // Views compare their lengths first: a type is told without a call.
  const std::string_view type = decl.type;
  if (type == "choice") return coerce_choice(decl, input);
  if (type == "text") return coerce_text(decl, input);
  if (type == "edges") return coerce_edges(decl, input);
  if (type == "vector") return coerce_vector(decl, input);
  if (type == "matrix") return coerce_matrix(decl, input);
  if (type == "integer") return coerce_integer(decl, input);
  if (type == "boolean") return coerce_boolean(decl, input);
  // Type names are matched exactly, letter case included, so a type without a routine above ends
  // here whatever the input is.
  return fail(prefixed(decl.symbol, "unknown input type " + quote_text(type)));
}

// Gives one position per distinct name: the place in the order comes from the name's first
// appearance, the value from its last. For a=1, b=2, a=3 the result is 2, 1, which reads as a=3,
// b=2. Both branches below must give the same result.
SmallVector<std::size_t, kPairwiseInputs> effective_input_positions(
    const std::vector<std::pair<std::string, InputValue>>& inputs) {
  // A request names a handful of inputs: comparing names pairwise is
  // cheaper than hashing them, and stays linear enough below this count.
  if (inputs.size() <= kPairwiseInputs) {
    SmallVector<std::size_t, kPairwiseInputs> positions;
    // Names nearly always differ: then every position is its own, and half
    // the comparisons tell it.
    bool repeated = false;
    // Compares each unordered pair once and stops at the first repeat. The slower loops below run
    // only when a name is known to occur twice.
    for (std::size_t i = 1; i < inputs.size() && !repeated; ++i)
      for (std::size_t j = 0; j < i && !repeated; ++j) repeated = same_text(inputs[j].first, inputs[i].first);
    if (!repeated) {
      for (std::size_t i = 0; i < inputs.size(); ++i) positions.push_back(i);
      return positions;
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const std::string& name = inputs[i].first;
      bool seen = false;
      for (std::size_t j = 0; j < i && !seen; ++j) seen = same_text(inputs[j].first, name);
      if (seen) continue;  // placed already, at its first appearance
      std::size_t last = i;
      // Scans to the end without stopping, so that last finishes on the latest entry with this
      // name.
      for (std::size_t j = i + 1; j < inputs.size(); ++j)
        if (same_text(inputs[j].first, name)) last = j;
      positions.push_back(last);
    }
    return positions;
  }
  // The keys are views into the names in inputs, which is not changed while the map is in use.
  std::unordered_map<std::string_view, std::size_t> last_position;
  // Later entries overwrite earlier ones. For a, b, a the map ends as a to 2 and b to 1; the loop
  // below emits 2 and erases a, emits 1 and erases b, and finds nothing for the second a.
  for (std::size_t i = 0; i < inputs.size(); ++i) last_position[inputs[i].first] = i;
  SmallVector<std::size_t, kPairwiseInputs> positions;
  positions.reserve(last_position.size());
  for (const auto& given : inputs) {
    auto last = last_position.find(given.first);
    if (last == last_position.end()) continue;  // placed already, at its first appearance
    positions.push_back(last->second);
    last_position.erase(last);
  }
  return positions;
}

CoercedInputs::CoercedInputs(std::initializer_list<Entry> entries) {
  // A symbol repeated in the list keeps its first place and takes the later value.
  for (const Entry& entry : entries) insert_or_assign(entry.first, entry.second);
}

CoercedInputs::const_iterator CoercedInputs::find(std::string_view symbol) const {
  for (const Entry& entry : entries_)
    if (same_text(entry.first, symbol)) return &entry;
  return end();
}

CoercedInputs::const_iterator CoercedInputs::find_from(std::string_view symbol, std::size_t place) const {
  // place is only a hint. A right one costs a single comparison; a wrong one, or one past the end,
  // falls back to the full search, so it cannot change the result.
  if (place < entries_.size() && same_text(entries_[place].first, symbol)) return &entries_[place];
  return find(symbol);
}

const CoercedValue& CoercedInputs::at(std::string_view symbol) const {
  const_iterator it = find(symbol);
  // For callers that know the symbol is present; where it may be missing, find returns end()
  // instead of throwing.
  if (it == end()) throw std::out_of_range("no coerced input " + std::string(symbol));
  return it->second;
}

std::optional<CoercedValue> CoercedInputs::insert_or_assign(std::string_view symbol, CoercedValue value) {
  for (Entry& entry : entries_) {
    if (!same_text(entry.first, symbol)) continue;
    // The old value is moved out before it is overwritten, so the caller gets it back. An empty
    // result means the symbol was new and was added at the end; replacing a value keeps the
    // entry's place.
    std::optional<CoercedValue> previous = std::move(entry.second);
    entry.second = std::move(value);
    return previous;
  }
  entries_.emplace_back(symbol, std::move(value));
  return std::nullopt;
}

std::optional<CoercedValue> insert_coerced(CoercedInputs& inputs, std::string_view symbol, CoercedValue value) {
  return inputs.insert_or_assign(symbol, std::move(value));
}

Answer unit_read_error_answer(const InputValue& input, const QuantityKind& kind, std::string_view name) {
  // Underscores in the kind's name become spaces: for a kind "electric_current" with the unit "A"
  // the message ends "give a number and a unit of electric current (e.g. '3 A').".
  const std::string kind_words = replace_all(kind.name, '_', ' ');
  return make_outcome_answer(kInvalidInput, "cannot read " + std::string(name) + "=" + display_input_value(input) +
                                                ": give a number and a unit of " + kind_words + " (e.g. '3 " +
                                                kind.unit + "').");
}

PyValue value_from_coerced(const CoercedValue& input) {
  // Nearly every input is a quantity.
  if (const double* x = std::get_if<double>(&input.value)) return PyValue::from_float(*x);
  // The branches compare exact types, so a bool is not taken for an integer. Edges are what
  // remains for the last branch; a type newly added to the variant would land there too unless it
  // gets a branch of its own.
  return std::visit(
      [](const auto& x) -> PyValue {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, double>) {
          return PyValue::from_float(x);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return PyValue::from_int(x);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return new_str(std::string_view(x));
        } else if constexpr (std::is_same_v<T, bool>) {
          return PyValue::from_bool(x);
        } else if constexpr (std::is_same_v<T, std::vector<double>>) {
          return list_of_floats(x);
        } else if constexpr (std::is_same_v<T, CoercedValue::Matrix>) {
          // A matrix becomes a list of row lists, with the rows in their given order.
          std::vector<PyValue> rows;
          rows.reserve(x.size());
          for (const auto& row : x) rows.push_back(list_of_floats(row));
          return new_list(std::move(rows));
        } else {
          std::vector<PyValue> edges;
          edges.reserve(x.size());
          for (const CoercedEdge& e : x) {
            std::vector<PyValue> fields{new_str(std::string_view(e.from)), new_str(std::string_view(e.to))};
            // An edge without a weight becomes a tuple of two fields and a weighted one a tuple of
            // three. coerce_edges lets no list mix the two, so the tuples of one list have the
            // same size.
            if (e.weight) fields.push_back(PyValue::from_float(*e.weight));
            edges.push_back(new_tuple(std::move(fields)));
          }
          return new_list(std::move(edges));
        }
      },
      input.value);
}

}  // namespace qv
