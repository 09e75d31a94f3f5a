// JSON documents: the value, the readers, the writer.
//
// Sections:
//   1. Decimal text helpers
//   2. JsonValue
//   3. Readers: the fast one (json_scan.h) and the checked one on RapidJSON's
//      SAX parser, which decides every error
//   4. Writer
//   5. Member getters
#include "base/json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "base/json_scan.h"
#include "base/text.h"
#include "base/utf8.h"

namespace qv {

namespace {

// Number tokens longer than this, or with an exponent, may be refused by
// RapidJSON's reader as "too big for a double" although they are valid JSON
// (it converts while it scans); such tokens are hidden from it and kept here.
constexpr std::size_t kLongNumberToken = 300;
// Largest decimal exponent tracked when deciding between inf and 0; any
// exponent beyond it is equally out of range.
constexpr long kExponentCap = 100000;

// With at most kExactDigits digits (below 2^53, so exact) one
// multiplication or division by one of kExactPowersOfTen is the correctly
// rounded reading of a decimal text, as any correct reader gives it.
constexpr std::size_t kExactDigits = 15;

// The text of a number made by from_f64: the shortest that reads back to x,
// with ".0" when it would look like an integer.
void append_double_text(std::string& out, double x) {
  char buf[40];
  char* const end = std::to_chars(buf, buf + sizeof buf, x).ptr;
  out.append(buf, end);
  if (std::find_if(buf, end, [](char c) { return c == '.' || c == 'e'; }) == end) out += ".0";
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Decimal text helpers

std::optional<std::int64_t> json_number_as_i64(std::string_view t) {
  std::size_t start = !t.empty() && t[0] == '-' ? 1 : 0;
  if (start == t.size() || !std::all_of(t.begin() + start, t.end(), is_ascii_digit)) return std::nullopt;
  std::int64_t n = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return n;
}

bool json_is_number_text(std::string_view t) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  if (i < n && t[i] == '-') ++i;
  if (i >= n) return false;
  if (t[i] == '0') {
    ++i;
  } else if (is_ascii_digit(t[i])) {
    while (i < n && is_ascii_digit(t[i])) ++i;
  } else {
    return false;
  }
  if (i < n && t[i] == '.') {
    ++i;
    if (i >= n || !is_ascii_digit(t[i])) return false;
    while (i < n && is_ascii_digit(t[i])) ++i;
  }
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (i >= n || !is_ascii_digit(t[i])) return false;
    while (i < n && is_ascii_digit(t[i])) ++i;
  }
  return i == n;
}

std::optional<double> parse_decimal_double(std::string_view t) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  bool negative = false;
  if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const std::size_t mantissa_start = i;
  // Decimal exponent of the first non-zero digit, relative to the point:
  // used only to tell overflow from underflow when from_chars gives up.
  long lead_exponent = 0;
  bool seen_nonzero = false;
  std::size_t digits = 0;
  long int_digits_after_lead = 0;
  while (i < n && is_ascii_digit(t[i])) {
    if (seen_nonzero) {
      ++int_digits_after_lead;
    } else if (t[i] != '0') {
      seen_nonzero = true;
    }
    ++digits;
    ++i;
  }
  if (seen_nonzero) lead_exponent = int_digits_after_lead;
  if (i < n && t[i] == '.') {
    ++i;
    long position = 0;
    while (i < n && is_ascii_digit(t[i])) {
      --position;
      if (!seen_nonzero && t[i] != '0') {
        seen_nonzero = true;
        lead_exponent = std::max(position, -kExponentCap);
      }
      ++digits;
      ++i;
    }
  }
  if (digits == 0) return std::nullopt;
  const std::size_t mantissa_end = i;
  long exponent = 0;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) exp_negative = t[i++] == '-';
    if (i >= n || !is_ascii_digit(t[i])) return std::nullopt;
    while (i < n && is_ascii_digit(t[i])) {
      exponent = std::min(exponent * 10 + (t[i] - '0'), kExponentCap);
      ++i;
    }
    if (exp_negative) exponent = -exponent;
  }
  if (i != n) return std::nullopt;

  if (digits <= kExactDigits) {
    // The digits as an integer M and the point as a power of ten: M * 10^k,
    // one correctly rounded operation while 10^k is exact.
    std::uint64_t m = 0;
    long fraction_digits = 0;
    bool after_point = false;
    for (std::size_t k = mantissa_start; k < mantissa_end; ++k) {
      if (t[k] == '.') {
        after_point = true;
        continue;
      }
      m = m * 10 + static_cast<std::uint64_t>(t[k] - '0');
      if (after_point) ++fraction_digits;
    }
    const long scale = exponent - fraction_digits;
    if (scale >= -kLargestExactPowerOfTen && scale <= kLargestExactPowerOfTen) {
      const double mantissa = static_cast<double>(m);
      const double value = scale >= 0 ? mantissa * kExactPowersOfTen[scale] : mantissa / kExactPowersOfTen[-scale];
      return negative ? -value : value;
    }
  }

  double value = 0.0;
  const char* first = t.data() + mantissa_start;
  const char* last = t.data() + n;
  auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value unset; the correctly rounded result is
    // an infinity above the range and a zero below it.
    const long magnitude = std::clamp(lead_exponent, -kExponentCap, kExponentCap) + exponent;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || end != last) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// ---------------------------------------------------------------------------
// 2. JsonValue

JsonValue JsonValue::boolean(bool b) { return JsonValue(Storage(std::in_place_index<1>, b)); }

JsonValue JsonValue::number_text(std::string text) {
  return JsonValue(Storage(std::in_place_index<2>, NumberText{std::move(text)}));
}

JsonValue JsonValue::from_i64(std::int64_t n) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  return number_text(std::string(buf, r.ptr));
}

JsonValue JsonValue::from_f64(double x) {
  if (!std::isfinite(x)) return null();
  return JsonValue(Storage(std::in_place_index<kDoubleIndex>, NumberDouble{x}));
}

JsonValue JsonValue::string(std::string text) {
  return JsonValue(Storage(std::in_place_index<3>, std::move(text)));
}

JsonValue JsonValue::array(Array items) {
  return JsonValue(Storage(std::in_place_index<4>, std::move(items)));
}

JsonValue JsonValue::object(Object members) {
  return JsonValue(Storage(std::in_place_index<5>, std::move(members)));
}

std::optional<bool> JsonValue::as_bool() const {
  if (const bool* b = std::get_if<bool>(&v_)) return *b;
  return std::nullopt;
}

std::optional<std::int64_t> JsonValue::as_i64() const {
  const NumberText* num = std::get_if<NumberText>(&v_);
  if (num == nullptr) return std::nullopt;
  return json_number_as_i64(num->text);
}

std::optional<double> JsonValue::as_f64() const {
  if (const NumberDouble* held = std::get_if<NumberDouble>(&v_)) return held->x;
  const NumberText* num = std::get_if<NumberText>(&v_);
  if (num == nullptr) return std::nullopt;
  return parse_decimal_double(num->text);
}

const std::string* JsonValue::as_string() const { return std::get_if<std::string>(&v_); }

std::string JsonValue::number_text() const {
  if (const NumberDouble* held = std::get_if<NumberDouble>(&v_)) {
    std::string text;
    append_double_text(text, held->x);
    return text;
  }
  return std::get<NumberText>(v_).text;
}

void JsonValue::append_number_text(std::string& out) const {
  if (const NumberDouble* held = std::get_if<NumberDouble>(&v_)) {
    append_double_text(out, held->x);
    return;
  }
  out += std::get<NumberText>(v_).text;
}
const std::string& JsonValue::text() const { return std::get<std::string>(v_); }
const JsonValue::Array& JsonValue::items() const { return std::get<Array>(v_); }
JsonValue::Array& JsonValue::items() { return std::get<Array>(v_); }
const JsonValue::Object& JsonValue::members() const { return std::get<Object>(v_); }
JsonValue::Object& JsonValue::members() { return std::get<Object>(v_); }

const JsonValue* JsonValue::find(std::string_view key) const {
  const Object* obj = std::get_if<Object>(&v_);
  if (obj == nullptr) return nullptr;
  // The last member wins, as in Python's reader: a repeated key overrides.
  for (auto m = obj->rbegin(); m != obj->rend(); ++m) {
    if (m->key == key) return &m->value;
  }
  return nullptr;
}

JsonValue* JsonValue::find(std::string_view key) {
  return const_cast<JsonValue*>(std::as_const(*this).find(key));
}

void JsonValue::set(std::string key, JsonValue value) {
  if (JsonValue* existing = find(key)) {
    *existing = std::move(value);
    return;
  }
  Object& obj = members();
  obj.push_back({std::move(key), std::move(value)});
}

void JsonValue::append(std::string key, JsonValue value) {
  members().push_back({std::move(key), std::move(value)});
}

void JsonValue::push_back(JsonValue value) { items().push_back(std::move(value)); }

bool operator==(const JsonValue& a, const JsonValue& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case JsonValue::Kind::Null: return true;
    case JsonValue::Kind::Bool: return std::get<bool>(a.v_) == std::get<bool>(b.v_);
    case JsonValue::Kind::Number:
      // Distinct doubles have distinct shortest texts.
      if (a.holds_double() && b.holds_double())
        return std::bit_cast<std::uint64_t>(*a.as_f64()) == std::bit_cast<std::uint64_t>(*b.as_f64());
      return a.number_text() == b.number_text();
    case JsonValue::Kind::String: return a.text() == b.text();
    case JsonValue::Kind::Array: return a.items() == b.items();
    case JsonValue::Kind::Object: return a.members() == b.members();
  }
  return false;
}

// ---------------------------------------------------------------------------
// 3. Reader

namespace {

}  // namespace

// Builds the tree from the fast scanner's calls. Finished values wait on one
// stack (and member keys on another) until their container closes, which
// then takes them with one allocation of its exact size; the stacks are
// reused from container to container. Scalars are made in place on the
// stack and keys wait as views (into the document, or into a copy for a key
// with escapes), so each text is copied once.
class JsonTreeBuilder {
 public:
  explicit JsonTreeBuilder(std::string_view document) : document_(document) {}

  void null_value() { values_.emplace_back(); }
  void bool_value(bool b) { values_.emplace_back().v_.emplace<1>(b); }
  void number(std::string_view text) {
    values_.emplace_back().v_.emplace<2>().text.assign(text.data(), text.size());
  }
  void string(std::string_view text) { values_.emplace_back().v_.emplace<3>(text.data(), text.size()); }
  void key(std::string_view text) {
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    const auto start = reinterpret_cast<std::uintptr_t>(document_.data());
    const bool in_document = at >= start && at - start <= document_.size();
    keys_.push_back(in_document ? text : std::string_view(decoded_keys_.emplace_back(text)));
  }
  void end_array(std::size_t count) {
    auto first = values_.end() - static_cast<std::ptrdiff_t>(count);
    JsonValue::Array items(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
    values_.erase(first, values_.end());
    values_.emplace_back().v_.emplace<4>(std::move(items));
  }
  void end_object(std::size_t count) {
    JsonValue::Object members(count);
    auto value = values_.end() - static_cast<std::ptrdiff_t>(count);
    auto key = keys_.end() - static_cast<std::ptrdiff_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
      members[i].key.assign(key[static_cast<std::ptrdiff_t>(i)]);
      members[i].value = std::move(value[static_cast<std::ptrdiff_t>(i)]);
    }
    values_.erase(value, values_.end());
    keys_.erase(key, keys_.end());
    values_.emplace_back().v_.emplace<5>(std::move(members));
  }
  JsonValue take_root() { return std::move(values_.back()); }

 private:
  std::string_view document_;
  std::vector<JsonValue> values_;
  std::vector<std::string_view> keys_;
  std::deque<std::string> decoded_keys_;  // keys with escapes; a deque keeps their places
};

namespace {

// Builds the value from the reader's events without recursion. Finished
// values wait on one stack (and member keys on another) until their
// container closes; the reader reports how many elements it had, so each
// container is made with one allocation of its exact size. The scratch
// stacks are reused from container to container.
class CheckedTreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CheckedTreeBuilder> {
 public:
  // `hidden` maps the end offset of a placeholder number to the number text
  // it replaced (see json_parse). While a number is reported the reader's
  // stream stands right after it.
  CheckedTreeBuilder(const rapidjson::MemoryStream& stream,
              const std::unordered_map<std::size_t, std::string>& hidden)
      : stream_(stream), hidden_(hidden) {}

  bool Null() { return put(JsonValue()); }
  bool Bool(bool b) { return put(JsonValue::boolean(b)); }
  bool RawNumber(const char* s, rapidjson::SizeType len, bool) {
    if (!hidden_.empty()) {
      auto it = hidden_.find(stream_.Tell());
      if (it != hidden_.end()) return put(JsonValue::number_text(it->second));
    }
    return put(JsonValue::number_text(std::string(s, len)));
  }
  bool String(const char* s, rapidjson::SizeType len, bool) {
    if (!scalar_text_ok(s, len)) return false;
    return put(JsonValue::string(std::string(s, len)));
  }
  bool Key(const char* s, rapidjson::SizeType len, bool) {
    if (!scalar_text_ok(s, len)) return false;
    keys_.emplace_back(s, len);
    return true;
  }
  bool StartObject() { return open(); }
  bool StartArray() { return open(); }
  bool EndObject(rapidjson::SizeType count) {
    --depth_;
    JsonValue::Object members;
    members.reserve(count);
    auto value = values_.end() - static_cast<std::ptrdiff_t>(count);
    auto key = keys_.end() - static_cast<std::ptrdiff_t>(count);
    for (; value != values_.end(); ++value, ++key) members.push_back({std::move(*key), std::move(*value)});
    values_.resize(values_.size() - count);
    keys_.resize(keys_.size() - count);
    return put(JsonValue::object(std::move(members)));
  }
  bool EndArray(rapidjson::SizeType count) {
    --depth_;
    auto first = values_.end() - static_cast<std::ptrdiff_t>(count);
    JsonValue::Array items(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
    values_.resize(values_.size() - count);
    return put(JsonValue::array(std::move(items)));
  }
  // Unused with raw numbers, but the reader's interface requires them.
  bool Default() { return false; }

  bool too_deep() const { return too_deep_; }
  bool bad_escape() const { return bad_escape_; }
  JsonValue take_root() { return std::move(values_.back()); }

 private:
  bool put(JsonValue v) {
    values_.push_back(std::move(v));
    return true;
  }

  // The reader lets a lone low surrogate escape (\udc00) through as the
  // three bytes ED B0 80, which are no UTF-8; such a text is refused. Only
  // texts holding the byte ED can carry one.
  bool scalar_text_ok(const char* s, rapidjson::SizeType len) {
    if (std::memchr(s, 0xED, len) == nullptr || utf8::valid(std::string_view(s, len))) return true;
    bad_escape_ = true;
    return false;
  }

  bool open() {
    if (depth_ >= kMaxJsonDepth) {
      too_deep_ = true;
      return false;
    }
    ++depth_;
    return true;
  }

  const rapidjson::MemoryStream& stream_;
  const std::unordered_map<std::size_t, std::string>& hidden_;
  std::vector<JsonValue> values_;
  std::vector<std::string> keys_;
  std::size_t depth_ = 0;
  bool too_deep_ = false;
  bool bad_escape_ = false;
};

// Replaces every long or exponent-bearing valid number token of `text`
// (outside strings) by "0" padded with spaces to the same length, so that
// offsets stay the same; records each original text by the offset just
// after its "0". Tokens that are not valid numbers are left for the reader to
// refuse.
std::string hide_long_numbers(std::string_view text,
                              std::unordered_map<std::size_t, std::string>& hidden) {
  std::string out(text);
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '"') {
      ++i;
      while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == '-' || is_ascii_digit(c)) {
      std::size_t start = i;
      while (i < text.size() && (is_ascii_digit(text[i]) || text[i] == '-' || text[i] == '+' ||
                                 text[i] == '.' || text[i] == 'e' || text[i] == 'E')) {
        ++i;
      }
      std::string_view token = text.substr(start, i - start);
      bool risky = token.size() > kLongNumberToken || token.find_first_of("eE") != token.npos;
      if (risky && json_is_number_text(token)) {
        hidden.emplace(start + 1, std::string(token));
        out[start] = '0';
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                  out.begin() + static_cast<std::ptrdiff_t>(i), ' ');
      }
    } else {
      ++i;
    }
  }
  return out;
}

JsonParseError make_error(std::string_view text, std::size_t offset, std::string message) {
  JsonParseError e;
  e.offset = std::min(offset, text.size());
  e.message = std::move(message);
  for (std::size_t i = 0; i < e.offset; ++i) {
    if (text[i] == '\n') {
      ++e.line;
      e.column = 1;
    } else {
      ++e.column;
    }
  }
  return e;
}

}  // namespace

std::string JsonParseError::text() const {
  return message + " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

JsonParseResult json_parse_checked(std::string_view text) {
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag |
                              rapidjson::kParseValidateEncodingFlag |
                              rapidjson::kParseIterativeFlag;
  std::unordered_map<std::size_t, std::string> hidden;
  std::string shown;  // the text with long numbers hidden, made only if needed
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string_view input = attempt == 0 ? text : std::string_view(shown);
    // The reader sees a NUL byte as the end of the text; one inside the
    // text therefore ends the document early and is refused below.
    rapidjson::MemoryStream stream(input.data(), input.size());
    CheckedTreeBuilder builder(stream, hidden);
    rapidjson::Reader reader;
    rapidjson::ParseResult r = reader.Parse<kFlags>(stream, builder);
    if (r) {
      if (stream.Tell() != text.size()) {
        return make_error(text, stream.Tell(), "Unexpected NUL character");
      }
      return builder.take_root();
    }
    if (r.Code() == rapidjson::kParseErrorNumberTooBig && attempt == 0) {
      shown = hide_long_numbers(text, hidden);
      continue;
    }
    if (builder.bad_escape()) {
      return make_error(text, r.Offset(), "The surrogate pair in string is invalid.");
    }
    if (builder.too_deep()) {
      return make_error(text, r.Offset(),
                        "Nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    return make_error(text, r.Offset(), rapidjson::GetParseError_En(r.Code()));
  }
  return make_error(text, 0, "Number too big");  // not reached: the second try hides them
}

JsonParseResult json_parse(std::string_view text) {
  JsonTreeBuilder builder(text);
  JsonScanner<JsonTreeBuilder> scanner(text, builder);
  if (scanner.run()) return builder.take_root();
  return json_parse_checked(text);
}

// ---------------------------------------------------------------------------
// 4. Writer

namespace {

// The bytes of x (read little-endian) that a string must escape: a quote,
// a backslash or a control character (< 0x20), as the high bit of each.
// Bytes above the first such byte may be flagged falsely; the lowest flag is
// exact, and zero means none.
std::uint64_t bytes_to_escape(std::uint64_t x) {
  using json_scan_detail::kHighs;
  using json_scan_detail::kOnes;
  const std::uint64_t quote = x ^ (kOnes * '"');
  const std::uint64_t backslash = x ^ (kOnes * '\\');
  const std::uint64_t zero_quote = (quote - kOnes) & ~quote;
  const std::uint64_t zero_backslash = (backslash - kOnes) & ~backslash;
  const std::uint64_t below_space = (x - kOnes * 0x20) & ~x;
  return (zero_quote | zero_backslash | below_space) & kHighs;
}

void write_string(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the pending run of plain bytes
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Plain bytes go eight at a time.
    if constexpr (std::endian::native == std::endian::little) {
      while (s.size() - i >= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, s.data() + i, 8);
        if (const std::uint64_t flagged = bytes_to_escape(chunk)) {
          i += static_cast<std::size_t>(std::countr_zero(flagged) / 8);
          break;
        }
        i += 8;
      }
      if (i == s.size()) break;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(s.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(s.data() + run, s.size() - run);
  out += '"';
}

void write_value(std::string& out, const JsonValue& v, int indent, int level) {
  auto newline = [&](int lvl) {
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(lvl), ' ');
  };
  switch (v.kind()) {
    case JsonValue::Kind::Null: out += "null"; return;
    case JsonValue::Kind::Bool: out += *v.as_bool() ? "true" : "false"; return;
    case JsonValue::Kind::Number: v.append_number_text(out); return;
    case JsonValue::Kind::String: write_string(out, v.text()); return;
    case JsonValue::Kind::Array: {
      out += '[';
      bool first = true;
      for (const JsonValue& item : v.items()) {
        if (!first) out += ',';
        first = false;
        newline(level + 1);
        write_value(out, item, indent, level + 1);
      }
      if (!first) newline(level);
      out += ']';
      return;
    }
    case JsonValue::Kind::Object: {
      out += '{';
      bool first = true;
      for (const JsonMember& m : v.members()) {
        if (!first) out += ',';
        first = false;
        newline(level + 1);
        write_string(out, m.key);
        out += indent < 0 ? ":" : ": ";
        write_value(out, m.value, indent, level + 1);
      }
      if (!first) newline(level);
      out += '}';
      return;
    }
  }
}

}  // namespace

std::string json_write(const JsonValue& value) {
  std::string out;
  write_value(out, value, -1, 0);
  return out;
}

void json_append(std::string& out, const JsonValue& value) { write_value(out, value, -1, 0); }

void json_append_string(std::string& out, std::string_view text) { write_string(out, text); }

std::string json_write_pretty(const JsonValue& value, int indent) {
  std::string out;
  write_value(out, value, std::max(indent, 0), 0);
  return out;
}

// ---------------------------------------------------------------------------
// 5. Member getters

std::string json_string_or_empty(const JsonValue* value) {
  return value && value->is_string() ? value->text() : std::string();
}

std::string json_string_field(const JsonValue& object, std::string_view member) {
  return json_detail::string_field(object, member);
}

std::vector<std::string> json_string_list(const JsonValue& object, std::string_view member) {
  return json_detail::string_list(object, member);
}

std::string json_as_text(const JsonValue& value) { return value.is_string() ? value.text() : json_write(value); }

std::optional<double> json_finite_number(const JsonValue& value) { return json_detail::finite_number(value); }

}  // namespace qv
