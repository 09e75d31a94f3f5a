// The family index: the models of the family this model belongs to, with
// their topics and the capabilities under each topic. The program carries it
// as one JSON document and keeps only the rows of its own models.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace desktop {

// One capability entry of a topic: written as an array of three texts.
struct IndexCap {
  std::string key;
  std::string title;
  std::string kind;  // "procedure" or "formula"
};

struct IndexTopic {
  std::string name;
  std::vector<IndexCap> caps;  // in display order
};

struct IndexModel {
  std::string id;
  std::string display;
  std::string field;
  std::string summary;
  std::string version;
  std::vector<IndexTopic> topics;  // in display order
};

// Reads an index text: strict JSON nesting at most 127 levels, an array of
// rows; every key of a row and of a topic required, unknown keys skipped, a
// known key twice refused, null nowhere; a capability entry exactly three
// texts; rows and topics may be arrays of their fields in declaration order.
// The fault names the place and the rule broken.
qv::Result<std::vector<IndexModel>, std::string> read_family_index(std::string_view text);

// The rows of an index text whose id is the id of one of the program's model
// records, in document order. A text that does not read is a defect of the
// build: qv::ProgrammingFault "the bundled index is valid: <fault>".
std::vector<IndexModel> load_family_index_text(std::string_view text);

// The program's family index, read from the bundled text on the first call
// (concurrent first callers wait) and shared read-only afterwards. Throws
// the fault of load_family_index_text when the bundled text does not read.
const std::vector<IndexModel>& family_index();

// The first row of the index whose id is `id`, or null.
const IndexModel* find_index_model(std::string_view id);

// The name of the first topic of the model's row that lists the capability,
// or the empty text.
std::string topic_of(std::string_view model_id, std::string_view key);

}  // namespace desktop
