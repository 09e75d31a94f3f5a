#include "data/family_index.h"

#include <algorithm>

#include "data/record.h"
#include "framework/lib.h"

namespace desktop {

namespace {

constexpr std::string_view kModelFields[] = {"id", "display", "field", "summary", "version", "topics"};
constexpr std::string_view kTopicFields[] = {"name", "caps"};
constexpr RecordShape kModelShape{"IndexModel", kModelFields, 0b111111};
constexpr RecordShape kTopicShape{"IndexTopic", kTopicFields, 0b11};
constexpr std::size_t kCapEntrySize = 3;  // key, title, kind

ReadFault read_cap_entry(const qv::JsonValue& value, IndexCap& cap) {
  if (!value.is_array()) return std::string("invalid type: expected a tuple of size 3");
  const auto& items = value.items();
  if (items.size() != kCapEntrySize)
    return "invalid length " + std::to_string(items.size()) + ", expected a tuple of size 3";
  if (auto fault = read_text(items[0], cap.key)) return fault;
  if (auto fault = read_text(items[1], cap.title)) return fault;
  return read_text(items[2], cap.kind);
}

ReadFault read_topic(const qv::JsonValue& value, IndexTopic& topic) {
  return read_record(value, kTopicShape, [&](std::size_t field, const qv::JsonValue& v) -> ReadFault {
    if (field == 0) return read_text(v, topic.name);
    return read_list(v, topic.caps, read_cap_entry);
  });
}

ReadFault read_model(const qv::JsonValue& value, IndexModel& model) {
  return read_record(value, kModelShape, [&](std::size_t field, const qv::JsonValue& v) -> ReadFault {
    switch (field) {
      case 0: return read_text(v, model.id);
      case 1: return read_text(v, model.display);
      case 2: return read_text(v, model.field);
      case 3: return read_text(v, model.summary);
      case 4: return read_text(v, model.version);
      default: return read_list(v, model.topics, read_topic);
    }
  });
}

}  // namespace

qv::Result<std::vector<IndexModel>, std::string> read_family_index(std::string_view text) {
  auto parsed = parse_document(text);
  if (!parsed.ok()) return std::move(parsed).error();
  std::vector<IndexModel> rows;
  if (auto fault = read_list(parsed.value(), rows, read_model)) return std::move(*fault);
  return rows;
}

std::vector<IndexModel> load_family_index_text(std::string_view text) {
  auto read = read_family_index(text);
  if (!read.ok()) throw qv::ProgrammingFault("the bundled index is valid: " + read.error());
  auto rows = std::move(read).value();
  // Only the rows of this program's models are kept, in document order.
  const auto records = energy::model_records();
  std::erase_if(rows, [&](const IndexModel& row) {
    return std::none_of(records.begin(), records.end(), [&](const auto& record) { return record.id == row.id; });
  });
  return rows;
}

const std::vector<IndexModel>& family_index() {
  static const std::vector<IndexModel> index = load_family_index_text(energy::family_index_text());
  return index;
}

const IndexModel* find_index_model(std::string_view id) {
  for (const auto& row : family_index())
    if (row.id == id) return &row;
  return nullptr;
}

std::string topic_of(std::string_view model_id, std::string_view key) {
  const IndexModel* row = find_index_model(model_id);
  if (!row) return {};
  for (const auto& topic : row->topics)
    for (const auto& cap : topic.caps)
      if (cap.key == key) return topic.name;
  return {};
}

}  // namespace desktop
