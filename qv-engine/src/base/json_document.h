// JSON documents read into an arena: JsonDocument and its JsonView values.
//
// Sections:
//   1. JsonView
//   2. JsonDocument and reading
//
// For the large documents that are read and then only looked at (the model
// data, the capability catalogue, a big request): the whole tree lives in a
// few blocks that belong to the document, every text is a view into a copy
// of the document's own text (an escaped one is decoded beside it), and each
// array or object is one run of values. Reading one allocates a few blocks,
// and a thread keeps the blocks of the documents it has let go for its next
// read, so that reading again touches no fresh memory. The values read the
// same as JsonValue's (objects in order, a repeated key kept twice and found
// last, numbers as their text) and to_value() gives the owned JsonValue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. JsonView

struct JsonViewMember;

// One value of a JsonDocument, valid while the document lives. 16 bytes.
class JsonView {
 public:
  using Kind = JsonValue::Kind;

  JsonView() = default;  // null
  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::Null; }
  bool is_bool() const { return kind_ == Kind::Bool; }
  bool is_number() const { return kind_ == Kind::Number; }
  bool is_string() const { return kind_ == Kind::String; }
  bool is_array() const { return kind_ == Kind::Array; }
  bool is_object() const { return kind_ == Kind::Object; }

  // As JsonValue's typed reads: none (or null) for another kind.
  std::optional<bool> as_bool() const;
  std::optional<std::int64_t> as_i64() const;
  std::optional<double> as_f64() const;

  // Accessors that assume the kind; another kind gives an empty text, list
  // or member list.
  std::string_view number_text() const;  // Number
  std::string_view text() const;         // String
  std::span<const JsonView> items() const;
  std::span<const JsonViewMember> members() const;

  // The value of the last member named key, or null when this is no object
  // or has no such member.
  const JsonView* find(std::string_view key) const;

  // An owned copy (JsonValue), deep.
  JsonValue to_value() const;

 private:
  friend class JsonDocumentBuilder;
  const void* data_ = nullptr;  // text bytes, or the first element or member
  std::uint32_t size_ = 0;      // bytes, elements or members
  Kind kind_ = Kind::Null;
  bool bool_ = false;
};

struct JsonViewMember {
  std::string_view key;
  JsonView value;
};

static_assert(sizeof(JsonView) == 16, "a view is two words");

// ---------------------------------------------------------------------------
// 2. JsonDocument and reading

// A read document: its root and the blocks everything lives in. Moving it
// keeps every view valid; when it goes, its blocks go to the thread that
// lets it go, for that thread's next read.
class JsonDocument {
 public:
  JsonDocument() = default;
  JsonDocument(JsonDocument&&) noexcept = default;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;
  ~JsonDocument();

  const JsonView& root() const { return root_; }

  // One block of the arena.
  struct Block {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t size = 0;
  };

 private:
  friend class JsonDocumentBuilder;
  void give_back_blocks();

  std::vector<Block> blocks_;
  JsonView root_;
};

// Whether a read document copies its text (the texts of its values then
// live in its blocks) or the text outlives the document and its values are
// views into it (the program's embedded data, which lives as long as the
// program).
enum class JsonText : std::uint8_t { Copied, Lasting };

// Reads exactly one JSON document, as json_parse reads it, with the same
// errors (message and position) for a text that is no JSON document. A
// text past 4 GiB is refused ("Document too large"): sizes are 32-bit.
Result<JsonDocument, JsonParseError> json_read_document(std::string_view text, JsonText lifetime = JsonText::Copied);

// The member getters of json.h for a view.
std::string json_string_field(const JsonView& object, std::string_view member);
std::vector<std::string> json_string_list(const JsonView& object, std::string_view member);
std::optional<double> json_finite_number(const JsonView& value);

}  // namespace qv
