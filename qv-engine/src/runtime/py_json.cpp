// The bridges between runtime values and JSON documents.
#include "runtime/py_json.h"

#include <cmath>

#include "runtime/py_text.h"

namespace qv {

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
    case Tag::Str: return JsonValue::string(v.str());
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

PyValue value_from_json(const JsonValue& json) {
  switch (json.kind()) {
    case JsonValue::Kind::Null: return PyValue::none();
    case JsonValue::Kind::Bool: return PyValue::from_bool(*json.as_bool());
    case JsonValue::Kind::Number: {
      if (std::optional<std::int64_t> n = json.as_i64()) return PyValue::from_int(*n);
      const std::string& text = json.number_text();
      const std::size_t digits = text.size() - (text[0] == '-' ? 1 : 0);
      const bool integer_text = text.find_first_of(".eE") == std::string::npos;
      // Integers longer than the text limit read as floats (an infinity)
      // rather than costing a quadratic conversion.
      if (integer_text && digits <= kMaxIntTextDigits) return value_from_bigint(mpz_class(text, 10));
      return PyValue::from_float(json.as_f64().value_or(NAN));
    }
    case JsonValue::Kind::String: return new_str(std::string_view(json.text()));
    case JsonValue::Kind::Array: {
      std::vector<PyValue> items;
      items.reserve(json.items().size());
      for (const JsonValue& item : json.items()) items.push_back(value_from_json(item));
      return new_list(std::move(items));
    }
    case JsonValue::Kind::Object: {
      std::vector<ValuePair> pairs;
      pairs.reserve(json.members().size());
      for (const JsonMember& m : json.members()) {
        bool replaced = false;
        for (ValuePair& p : pairs) {
          if (p.first.str() == m.key) {
            p.second = value_from_json(m.value);
            replaced = true;
            break;
          }
        }
        if (!replaced) pairs.emplace_back(new_str(std::string_view(m.key)), value_from_json(m.value));
      }
      return new_dict(std::move(pairs));
    }
  }
  return PyValue::none();
}

}  // namespace qv
