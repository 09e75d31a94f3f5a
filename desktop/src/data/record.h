// Reading the desktop's bundled documents: records written as JSON objects
// or as arrays of their fields, under one set of strict rules.
//
// Both the capability catalogue and the family index are data of the build,
// so their readers refuse anything unexpected instead of guessing, with a
// message that names the record and the fault:
//   - keys are matched exactly; a key the record does not know is skipped,
//     whatever its value; a known key twice in one object is refused;
//   - a record may also be an array of its fields in declaration order; more
//     elements than fields are refused, and so is an array too short to hold
//     every required field;
//   - a required field that is missing is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace desktop {

// Deepest nesting of arrays and objects a bundled document may have, the
// document itself counting as the first level.
inline constexpr std::size_t kMaxDocumentDepth = 127;

// A reading fault, or none.
using ReadFault = std::optional<std::string>;

// The shape of a record: its name as messages give it ("CapData"), its field
// names in declaration order and which of them are required (bit i for
// field i).
struct RecordShape {
  std::string_view name;
  std::span<const std::string_view> fields;
  std::uint32_t required = 0;
};

// Reads one field's value; returns the fault, or none when it was read.
using FieldReader = std::function<ReadFault(std::size_t field, const qv::JsonValue& value)>;

// Reads `value` as a record of `shape`, handing each field present to
// `read_field` (in the order of the text). Faults: "invalid type: expected
// struct <name>" for a value that is neither object nor array; "duplicate
// field `<key>`"; "missing field `<key>`"; "invalid length N, expected
// struct <name> with K elements"; or the field reader's own fault.
ReadFault read_record(const qv::JsonValue& value, const RecordShape& shape, const FieldReader& read_field);

// The nesting depth of a value: 0 for a scalar, 1 for an array or object of
// scalars (or an empty one), one more for each level of containers inside.
std::size_t json_depth(const qv::JsonValue& value);

// Parses a bundled document: strict JSON, nothing but blanks, tabs, line
// feeds and carriage returns after it, nesting at most kMaxDocumentDepth.
// The fault is the reader's message with its line and column.
qv::Result<qv::JsonValue, std::string> parse_document(std::string_view text);

// Field readers' common shapes. Each returns the fault "invalid type:
// expected <what>" where the value has another type.
ReadFault read_text(const qv::JsonValue& value, std::string& out);

// Prefixes a fault with the place it was found: "<where>: <fault>".
ReadFault at(std::string_view where, ReadFault fault);

// Reads an array element by element with read_item(element, item&); the
// fault of element i is placed at "[i]".
template <class T, class ReadItem>
ReadFault read_list(const qv::JsonValue& value, std::vector<T>& out, ReadItem read_item) {
  if (!value.is_array()) return std::string("invalid type: expected a sequence");
  for (std::size_t i = 0; i < value.items().size(); ++i) {
    T item;
    if (auto fault = read_item(value.items()[i], item)) return at("[" + std::to_string(i) + "]", std::move(fault));
    out.push_back(std::move(item));
  }
  return {};
}

}  // namespace desktop
