// The bridges between runtime values and JSON documents.
//
// Sections:
//   1. Values to JSON
//   2. JSON to values: from a tree, and straight from a text
#include "runtime/py_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/json_scan.h"
#include "runtime/py_text.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Values to JSON

namespace {

thread_local int json_depth = 0;

// One level of container nesting in value_to_json.
struct JsonDepth : NestingGuard {
  JsonDepth() : NestingGuard(json_depth, "maximum recursion depth exceeded while converting to JSON") {}
};

// The float rule: x + 0.0 turns -0.0 into 0.0; NaN and the infinities,
// which JSON cannot hold, become null.
JsonValue float_json(double x) { return JsonValue::from_f64(x + 0.0); }

JsonValue items_json(std::span<const PyValue> items) {
  JsonValue::Array out;
  out.reserve(items.size());
  for (const PyValue& item : items) out.push_back(value_to_json(item));
  return JsonValue::array(std::move(out));
}

}  // namespace

JsonValue value_to_json(const PyValue& v) {
  switch (v.tag()) {
    case Tag::None: return JsonValue::null();
    case Tag::Bool: return JsonValue::boolean(v.bool_value());
    case Tag::Int: return JsonValue::from_i64(v.int_value());
    case Tag::BigInt: {
      Result<std::string> text = to_text(v.bigint());
      return text.ok() ? JsonValue::number_text(std::move(text).value()) : JsonValue::null();
    }
    case Tag::Float: return float_json(v.float_value());
    case Tag::Complex: {
      JsonValue obj = JsonValue::object();
      obj.append("re", float_json(v.real()));
      obj.append("im", float_json(v.imag()));
      return obj;
    }
    case Tag::Fraction: return float_json(ratio_nearest_double(v.fraction()));
    case Tag::Str: return JsonValue::string(std::string(v.str()));
    case Tag::List:
    case Tag::Set: {
      JsonDepth depth;
      ListCell& cell = v.list_cell();
      ReadBorrow borrow(cell.borrow);
      return items_json(cell.items);
    }
    case Tag::Tuple: {
      JsonDepth depth;
      return items_json(v.tuple_cell().items);
    }
    case Tag::Dict: {
      JsonDepth depth;
      DictCell& cell = v.dict_cell();
      ReadBorrow borrow(cell.borrow);
      JsonValue obj = JsonValue::object();
      obj.members().reserve(cell.items.size());
      for (const auto& [key, value] : cell.items) obj.set(py_str(key), value_to_json(value));
      return obj;
    }
    case Tag::Expr: {
      const SymHooks& hooks = sym_hooks();
      if (hooks.expr_to_double) {
        if (std::optional<double> x = hooks.expr_to_double(v)) return float_json(*x);
      }
      return JsonValue::string(hooks.to_text(v));
    }
    case Tag::Poly: return JsonValue::string(sym_hooks().to_text(v));
    case Tag::Mpf: return float_json(mpf_hooks().to_double(v));
    case Tag::Function:
    case Tag::Pattern:
    case Tag::Match: return JsonValue::null();
  }
  return JsonValue::null();
}

std::vector<JsonValue> json_array_items(std::span<const PyValue> values) {
  std::vector<JsonValue> out;
  out.reserve(values.size());
  for (const PyValue& v : values) out.push_back(value_to_json(v));
  return out;
}

// ---------------------------------------------------------------------------
// 2. JSON to values

namespace {

// Objects with more members than this find a repeated key through a hash
// table rather than by walking the members read so far.
constexpr std::size_t kLinearKeySearch = 16;
// Integer texts of at most this many digits fit in 64 bits without a check.
constexpr std::size_t kSafeIntDigits = 18;
// String values up to this length are shared by text within a document
// (names, units, labels repeat); longer ones are mostly unique prose.
constexpr std::size_t kSharedTextBytes = 32;
// The value stack's first size: most documents nest less than this.
constexpr std::size_t kFirstStackSize = 256;

// The value of a JSON number text (valid by the JSON grammar): an integer
// text gives an int (a big int beyond 64 bits), any other the float nearest
// to it. Integer texts longer than the text limit read as floats (an
// infinity) rather than costing a quadratic conversion.
PyValue number_value(std::string_view text) {
  const bool negative = text[0] == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  const bool integer_text = text.find_first_of(".eE") == std::string_view::npos;
  if (integer_text && digits.size() <= kSafeIntDigits) {
    std::int64_t n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return PyValue::from_int(negative ? -n : n);
  }
  if (integer_text) {
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size()) return PyValue::from_int(n);
    if (digits.size() <= kMaxIntTextDigits) return value_from_bigint(mpz_class(std::string(text), 10));
  }
  return PyValue::from_float(parse_decimal_double(text).value_or(NAN));
}

// The dict of an object's members, given as keys and values in member
// order: a repeated key keeps its first position and takes the last value.
// same_key tells two keys apart.
template <class SameKey>
PyValue dict_of_members(std::span<PyValue> keys, std::span<PyValue> values, SameKey same_key) {
  std::vector<ValuePair> pairs;
  pairs.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    bool replaced = false;
    for (ValuePair& p : pairs) {
      if (same_key(p.first, keys[i])) {
        p.second = std::move(values[i]);
        replaced = true;
        break;
      }
    }
    if (!replaced) pairs.emplace_back(std::move(keys[i]), std::move(values[i]));
  }
  return new_dict(std::move(pairs));
}

// The str values of one document's texts, each made once: an open-addressing
// table of the strs made so far, found by their text. Strs never change, so
// members and elements with the same text may share one.
class TextMemo {
 public:
  // The str of text, made on first use.
  const PyValue& str(std::string_view text) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    const std::size_t hash = std::hash<std::string_view>{}(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.value.is_none()) {
        slot = {hash, new_str(text)};
        ++count_;
        return slot.value;
      }
      if (slot.hash == hash && slot.value.str() == text) return slot.value;
    }
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    PyValue value;  // None while free
  };

  void grow() {
    const std::size_t size = std::max<std::size_t>(kFirstSlots, 2 * slots_.size());
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    const std::size_t mask = slots_.size() - 1;
    for (Slot& slot : old) {
      if (slot.value.is_none()) continue;
      std::size_t i = slot.hash & mask;
      while (!slots_[i].value.is_none()) i = (i + 1) & mask;
      slots_[i] = std::move(slot);
    }
  }

  static constexpr std::size_t kFirstSlots = 64;  // a power of two
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

// Builds runtime values from the fast scanner's calls, as value_from_json
// builds them from a tree. Finished values wait on a stack until their
// container closes. Every key, and every short string, is made once per
// document and shared by the members and elements with its text, so a
// repeated key is found by identity.
class ValueBuilder {
 public:
  ValueBuilder() { values_.reserve(kFirstStackSize); }
  void null_value() { values_.push_back(PyValue::none()); }
  void bool_value(bool b) { values_.push_back(PyValue::from_bool(b)); }
  void number(std::string_view text) { values_.push_back(number_value(text)); }
  void string(std::string_view text) {
    values_.push_back(text.size() <= kSharedTextBytes ? texts_.str(text) : new_str(text));
  }
  void key(std::string_view text) { keys_.push_back(texts_.str(text)); }
  void end_array(std::size_t count) {
    auto first = values_.end() - static_cast<std::ptrdiff_t>(count);
    std::vector<PyValue> items(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
    values_.erase(first, values_.end());
    values_.push_back(new_list(std::move(items)));
  }
  void end_object(std::size_t count) {
    const std::span<PyValue> keys(keys_.data() + keys_.size() - count, count);
    const std::span<PyValue> values(values_.data() + values_.size() - count, count);
    PyValue dict = count <= kLinearKeySearch ? dict_of_members(keys, values, same_body) : large_dict(keys, values);
    keys_.resize(keys_.size() - count);
    values_.resize(values_.size() - count);
    values_.push_back(std::move(dict));
  }
  PyValue take_root() { return std::move(values_.back()); }

 private:
  static bool same_body(const PyValue& a, const PyValue& b) { return a.same_body(b); }

  static PyValue large_dict(std::span<PyValue> keys, std::span<PyValue> values) {
    std::vector<ValuePair> pairs;
    pairs.reserve(keys.size());
    std::unordered_map<const Body*, std::size_t> position;  // key -> index in pairs
    position.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      auto [at, fresh] = position.try_emplace(keys[i].body(), pairs.size());
      if (fresh) {
        pairs.emplace_back(std::move(keys[i]), std::move(values[i]));
      } else {
        pairs[at->second].second = std::move(values[i]);
      }
    }
    return new_dict(std::move(pairs));
  }

  std::vector<PyValue> values_;
  std::vector<PyValue> keys_;
  TextMemo texts_;
};

}  // namespace

PyValue value_from_json(const JsonValue& json) {
  switch (json.kind()) {
    case JsonValue::Kind::Null: return PyValue::none();
    case JsonValue::Kind::Bool: return PyValue::from_bool(*json.as_bool());
    case JsonValue::Kind::Number:
      // A computed number's text reads back as its own double.
      if (json.holds_double()) return PyValue::from_float(*json.as_f64());
      return number_value(json.number_text());
    case JsonValue::Kind::String: return new_str(std::string_view(json.text()));
    case JsonValue::Kind::Array: {
      std::vector<PyValue> items;
      items.reserve(json.items().size());
      for (const JsonValue& item : json.items()) items.push_back(value_from_json(item));
      return new_list(std::move(items));
    }
    case JsonValue::Kind::Object: {
      std::vector<PyValue> keys;
      std::vector<PyValue> values;
      keys.reserve(json.members().size());
      values.reserve(json.members().size());
      for (const JsonMember& m : json.members()) {
        keys.push_back(new_str(std::string_view(m.key)));
        values.push_back(value_from_json(m.value));
      }
      return dict_of_members(keys, values, [](const PyValue& a, const PyValue& b) { return a.str() == b.str(); });
    }
  }
  return PyValue::none();
}

Result<PyValue, JsonParseError> value_from_json_text(std::string_view text) {
  ValueBuilder builder;
  if (JsonScanner<ValueBuilder>(text, builder).run()) return builder.take_root();
  JsonParseResult tree = json_parse_checked(text);
  if (!tree.ok()) return std::move(tree).error();
  return value_from_json(tree.value());
}

}  // namespace qv
