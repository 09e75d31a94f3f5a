// JSON documents in an arena.
//
// Sections:
//   1. Tuning constants and the thread's kept blocks
//   2. JsonView
//   3. JsonDocument and its builder
//   4. Reading
#include "base/json_document.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "base/json_scan.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Tuning constants and the thread's kept blocks

namespace {

// The first block holds at least this much, and each later one twice the
// one before: a small document takes one block, a large one a handful.
constexpr std::size_t kFirstBlockBytes = std::size_t{64} << 10;
// A thread keeps at most this many bytes of let-go blocks for its next
// reads; beyond it blocks go back to the heap. A few documents of the size
// the program reads (half a megabyte of text, a few of tree) fit.
constexpr std::size_t kKeptBlockBytes = std::size_t{32} << 20;
// The waiting values and keys of a usual document fit this many without the
// stacks growing.
constexpr std::size_t kStackReserve = 256;
// Sizes and counts are 32-bit.
constexpr std::size_t kLargestDocument = std::numeric_limits<std::uint32_t>::max();

using Block = JsonDocument::Block;

// Trivially destructible, so it can be read after the thread's kept blocks
// are gone: a document let go while its thread ends frees its blocks.
thread_local constinit bool kept_blocks_closed = false;

struct KeptBlocks {
  ~KeptBlocks() { kept_blocks_closed = true; }
  std::vector<Block> blocks;
  std::size_t bytes = 0;
};

KeptBlocks& kept_blocks() {
  thread_local KeptBlocks kept;
  return kept;
}

// A block of at least `wanted` bytes: a kept one when one is large enough.
Block take_block(std::size_t wanted) {
  if (!kept_blocks_closed) {
    KeptBlocks& kept = kept_blocks();
    for (std::size_t i = kept.blocks.size(); i-- > 0;) {
      if (kept.blocks[i].size < wanted) continue;
      Block block = std::move(kept.blocks[i]);
      kept.blocks.erase(kept.blocks.begin() + static_cast<std::ptrdiff_t>(i));
      kept.bytes -= block.size;
      return block;
    }
  }
  return Block{std::make_unique_for_overwrite<std::byte[]>(wanted), wanted};
}

void keep_block(Block block) {
  if (kept_blocks_closed) return;  // freed here
  KeptBlocks& kept = kept_blocks();
  if (kept.bytes + block.size > kKeptBlockBytes) return;
  kept.bytes += block.size;
  kept.blocks.push_back(std::move(block));
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. JsonView

std::optional<bool> JsonView::as_bool() const {
  if (kind_ != Kind::Bool) return std::nullopt;
  return bool_;
}

std::optional<std::int64_t> JsonView::as_i64() const {
  if (kind_ != Kind::Number) return std::nullopt;
  return json_number_as_i64(number_text());
}

std::optional<double> JsonView::as_f64() const {
  if (kind_ != Kind::Number) return std::nullopt;
  return parse_decimal_double(number_text());
}

std::string_view JsonView::number_text() const {
  if (kind_ != Kind::Number) return {};
  return {static_cast<const char*>(data_), size_};
}

std::string_view JsonView::text() const {
  if (kind_ != Kind::String) return {};
  return {static_cast<const char*>(data_), size_};
}

std::span<const JsonView> JsonView::items() const {
  if (kind_ != Kind::Array) return {};
  return {static_cast<const JsonView*>(data_), size_};
}

std::span<const JsonViewMember> JsonView::members() const {
  if (kind_ != Kind::Object) return {};
  return {static_cast<const JsonViewMember*>(data_), size_};
}

const JsonView* JsonView::find(std::string_view key) const {
  const std::span<const JsonViewMember> all = members();
  // The last member wins, as in JsonValue::find.
  for (auto m = all.rbegin(); m != all.rend(); ++m)
    if (m->key == key) return &m->value;
  return nullptr;
}

JsonValue JsonView::to_value() const {
  switch (kind_) {
    case Kind::Null: return JsonValue::null();
    case Kind::Bool: return JsonValue::boolean(bool_);
    case Kind::Number: return JsonValue::number_text(std::string(number_text()));
    case Kind::String: return JsonValue::string(std::string(text()));
    case Kind::Array: {
      JsonValue::Array items;
      items.reserve(size_);
      for (const JsonView& item : this->items()) items.push_back(item.to_value());
      return JsonValue::array(std::move(items));
    }
    case Kind::Object: {
      JsonValue::Object members;
      members.reserve(size_);
      for (const JsonViewMember& m : this->members()) members.push_back({std::string(m.key), m.value.to_value()});
      return JsonValue::object(std::move(members));
    }
  }
  return JsonValue::null();
}

// ---------------------------------------------------------------------------
// 3. JsonDocument and its builder

JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept {
  if (this != &other) {
    give_back_blocks();
    blocks_ = std::move(other.blocks_);
    root_ = other.root_;
    other.root_ = JsonView();
  }
  return *this;
}

JsonDocument::~JsonDocument() { give_back_blocks(); }

void JsonDocument::give_back_blocks() {
  for (Block& block : blocks_) keep_block(std::move(block));
  blocks_.clear();
}

// Builds a document from the scanner's events (or from an owned value):
// finished values wait on a stack until their container closes, which then
// takes one run of the arena for them.
class JsonDocumentBuilder {
 public:
  explicit JsonDocumentBuilder(JsonDocument& document) : document_(document) {
    values_.reserve(kStackReserve);
    keys_.reserve(kStackReserve);
  }

  // The text the scanner reads, whose plain texts the values view: a copy
  // in the first block, or the lasting text itself.
  std::string_view adopt_text(std::string_view text, JsonText lifetime) {
    if (lifetime == JsonText::Lasting) {
      text_ = text;
      return text_;
    }
    char* copy = static_cast<char*>(allocate(text.size(), 1, text.size() + kFirstBlockBytes));
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    text_ = std::string_view(copy, text.size());
    return text_;
  }

  void null_value() { values_.emplace_back(); }
  void bool_value(bool b) {
    JsonView& v = values_.emplace_back();
    v.kind_ = JsonView::Kind::Bool;
    v.bool_ = b;
  }
  void number(std::string_view text) { push_text(JsonView::Kind::Number, text); }
  void string(std::string_view text) { push_text(JsonView::Kind::String, text); }
  void key(std::string_view text) { keys_.push_back(kept_text(text)); }
  void end_array(std::size_t count) {
    auto* items = static_cast<JsonView*>(allocate(count * sizeof(JsonView), alignof(JsonView)));
    const auto first = values_.end() - static_cast<std::ptrdiff_t>(count);
    std::copy(first, values_.end(), items);
    values_.erase(first, values_.end());
    push_container(JsonView::Kind::Array, items, count);
  }
  void end_object(std::size_t count) {
    auto* members = static_cast<JsonViewMember*>(allocate(count * sizeof(JsonViewMember), alignof(JsonViewMember)));
    const auto value = values_.end() - static_cast<std::ptrdiff_t>(count);
    const auto key = keys_.end() - static_cast<std::ptrdiff_t>(count);
    for (std::size_t i = 0; i < count; ++i)
      new (members + i) JsonViewMember{key[static_cast<std::ptrdiff_t>(i)], value[static_cast<std::ptrdiff_t>(i)]};
    values_.erase(value, values_.end());
    keys_.erase(key, keys_.end());
    push_container(JsonView::Kind::Object, members, count);
  }

  // The same events for an owned value (the checked reader's tree).
  void add(const JsonValue& value) {
    switch (value.kind()) {
      case JsonValue::Kind::Null: null_value(); return;
      case JsonValue::Kind::Bool: bool_value(*value.as_bool()); return;
      case JsonValue::Kind::Number: number(value.number_text()); return;
      case JsonValue::Kind::String: string(value.text()); return;
      case JsonValue::Kind::Array:
        for (const JsonValue& item : value.items()) add(item);
        end_array(value.items().size());
        return;
      case JsonValue::Kind::Object:
        for (const JsonMember& m : value.members()) {
          key(m.key);
          add(m.value);
        }
        end_object(value.members().size());
        return;
    }
  }

  void finish() { document_.root_ = values_.back(); }

 private:
  // A text inside the adopted copy is kept as it is; any other (decoded
  // from escapes, or an owned value's) is copied into the arena.
  std::string_view kept_text(std::string_view text) {
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    const auto start = reinterpret_cast<std::uintptr_t>(text_.data());
    if (at >= start && at - start <= text_.size()) return text;
    char* copy = static_cast<char*>(allocate(text.size(), 1));
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
  }
  void push_text(JsonView::Kind kind, std::string_view text) {
    const std::string_view kept = kept_text(text);
    JsonView& v = values_.emplace_back();
    v.kind_ = kind;
    v.data_ = kept.data();
    v.size_ = static_cast<std::uint32_t>(kept.size());
  }
  void push_container(JsonView::Kind kind, const void* first, std::size_t count) {
    JsonView& v = values_.emplace_back();
    v.kind_ = kind;
    v.data_ = first;
    v.size_ = static_cast<std::uint32_t>(count);
  }

  // `bytes` bytes aligned to `align` from the present block, or from a new
  // one of at least `block_bytes` (and twice the last).
  void* allocate(std::size_t bytes, std::size_t align, std::size_t block_bytes = 0) {
    std::size_t at = (used_ + align - 1) & ~(align - 1);
    if (document_.blocks_.empty() || at + bytes > document_.blocks_.back().size) {
      const std::size_t last = document_.blocks_.empty() ? 0 : document_.blocks_.back().size;
      document_.blocks_.push_back(take_block(std::max({bytes, block_bytes, kFirstBlockBytes, 2 * last})));
      at = 0;
    }
    used_ = at + bytes;
    return document_.blocks_.back().bytes.get() + at;
  }

  JsonDocument& document_;
  std::string_view text_;
  std::size_t used_ = 0;  // bytes used of the present block
  std::vector<JsonView> values_;
  std::vector<std::string_view> keys_;
};

// ---------------------------------------------------------------------------
// 4. Reading

Result<JsonDocument, JsonParseError> json_read_document(std::string_view text, JsonText lifetime) {
  if (text.size() > kLargestDocument) {
    JsonParseError error;
    error.message = "Document too large";
    return error;
  }
  JsonDocument document;
  {
    JsonDocumentBuilder builder(document);
    const std::string_view read = builder.adopt_text(text, lifetime);
    if (JsonScanner<JsonDocumentBuilder>(read, builder).run()) {
      builder.finish();
      return document;
    }
  }
  // The scanner gave up: the checked reader decides, and its tree becomes
  // the document.
  JsonParseResult checked = json_parse_checked(text);
  if (!checked.ok()) return std::move(checked).error();
  JsonDocument rebuilt;
  JsonDocumentBuilder builder(rebuilt);
  builder.add(checked.value());
  builder.finish();
  return rebuilt;
}

std::string json_string_field(const JsonView& object, std::string_view member) {
  return json_detail::string_field(object, member);
}

std::vector<std::string> json_string_list(const JsonView& object, std::string_view member) {
  return json_detail::string_list(object, member);
}

std::optional<double> json_finite_number(const JsonView& value) { return json_detail::finite_number(value); }

}  // namespace qv
