#include "data/record.h"

#include <algorithm>

namespace desktop {

namespace {

std::string expected_struct(const RecordShape& shape) { return "struct " + std::string(shape.name); }

std::string invalid_length(std::size_t got, const RecordShape& shape) {
  return "invalid length " + std::to_string(got) + ", expected " + expected_struct(shape) + " with " +
         std::to_string(shape.fields.size()) + " elements";
}

bool required(const RecordShape& shape, std::size_t field) { return (shape.required >> field) & 1u; }

}  // namespace

ReadFault read_record(const qv::JsonValue& value, const RecordShape& shape, const FieldReader& read_field) {
  const std::size_t count = shape.fields.size();
  if (value.is_array()) {
    const auto& items = value.items();
    if (items.size() > count) return invalid_length(items.size(), shape);
    for (std::size_t i = items.size(); i < count; ++i)
      if (required(shape, i)) return invalid_length(items.size(), shape);
    for (std::size_t i = 0; i < items.size(); ++i)
      if (auto fault = read_field(i, items[i])) return at(shape.fields[i], std::move(fault));
    return {};
  }
  if (!value.is_object()) return "invalid type: expected " + expected_struct(shape);
  std::uint32_t seen = 0;
  for (const auto& member : value.members()) {
    auto known = std::find(shape.fields.begin(), shape.fields.end(), member.key);
    if (known == shape.fields.end()) continue;  // read past: the value is not ours
    const std::size_t i = static_cast<std::size_t>(known - shape.fields.begin());
    if (seen & (1u << i)) return "duplicate field `" + member.key + "` in " + expected_struct(shape);
    seen |= 1u << i;
    if (auto fault = read_field(i, member.value)) return at(member.key, std::move(fault));
  }
  for (std::size_t i = 0; i < count; ++i)
    if (required(shape, i) && !(seen & (1u << i)))
      return "missing field `" + std::string(shape.fields[i]) + "` in " + expected_struct(shape);
  return {};
}

std::size_t json_depth(const qv::JsonValue& value) {
  std::size_t inner = 0;
  if (value.is_array())
    for (const auto& item : value.items()) inner = std::max(inner, json_depth(item));
  else if (value.is_object())
    for (const auto& member : value.members()) inner = std::max(inner, json_depth(member.value));
  else
    return 0;
  return inner + 1;
}

qv::Result<qv::JsonValue, std::string> parse_document(std::string_view text) {
  auto parsed = qv::json_parse(text);
  if (!parsed.ok()) return parsed.error().text();
  if (json_depth(parsed.value()) > kMaxDocumentDepth)
    return "recursion limit exceeded: more than " + std::to_string(kMaxDocumentDepth) + " levels of nesting";
  return std::move(parsed).value();
}

ReadFault read_text(const qv::JsonValue& value, std::string& out) {
  if (!value.is_string()) return std::string("invalid type: expected a string");
  out = value.text();
  return {};
}

ReadFault at(std::string_view where, ReadFault fault) {
  if (!fault) return fault;
  return std::string(where) + ": " + *fault;
}

}  // namespace desktop
