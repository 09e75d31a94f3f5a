// The reader index of a model: everything the question reader needs about a
// model that does not depend on the question, built once and shared.
//
// Sections:
//   1. Records
//   2. Building, the fingerprint and the shared cache
//
// The index is immutable once built and shared by reference counting with
// atomic counts, so the thread that built it may hand it to any other. The
// cache holds at most kMaxCachedIndexes entries behind one lock that is
// held only to look an entry up or to add one, never while an index is
// built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/text_hash.h"
#include "model/pack.h"
#include "reader/declaration_words.h"
#include "reader/documented.h"

namespace qv {

// ---------------------------------------------------------------------------
// 1. Records

// Content words of some texts of a capability and how much a match counts.
struct WordGroup {
  float weight = 0.0f;
  std::unordered_set<std::string> words;
};

// One capability as the reader sees it.
struct IndexedCapability {
  std::string key;
  std::string name;
  std::string topic;                  // "_" as blanks; "other" (procedure) or "formulas" (relation) when empty
  std::vector<WordGroup> word_groups;  // seven for a procedure, six for a relation
  std::vector<std::string> texts;     // templates, questions, method (relation: examples, equation)
  std::string method;                 // relation: its equation
  std::string kind;                   // "procedure" or "formula"
};

// The sorted, distinct content words of a capability's name and the sum of
// their rarity weights.
struct NameProfile {
  std::vector<std::string> words;
  std::vector<float> word_idf;  // the rarity weight of each of words, in their order
  float weight = 0.0f;
};

// (type, kind) pairs of a procedure's inputs, sorted; "number" for an empty
// type. The all-inputs form ends with the marker ("*", "all").
using InputSignature = std::vector<std::pair<std::string, std::string>>;
inline const std::pair<std::string, std::string> kAllInputsMarker{"*", "all"};

// The keys of the procedures that take the same inputs as one procedure:
// those of its required inputs' signature, and those of either of its two
// signatures (the required inputs' first, then all inputs', each key once).
struct SameInputs {
  std::vector<std::string> required;
  std::vector<std::string> either;
};

// What makes two inputs one kind of quantity: their kind and type as
// declared, and for a plain number the dimension its meaning gives it in
// ("load increase in MW" is a power; a slip, a plain number).
struct InputQuantityKind {
  std::string kind;
  std::string type;
  std::optional<Dimension> given_in;
};

struct ReaderIndex {
  std::vector<IndexedCapability> capabilities;  // relations first, then procedures, in model order
  std::vector<std::string> vocabulary;          // every group word, sorted by bytes, distinct
  std::vector<DocumentedQuestion> documented_questions;
  // Per count of words, the places of the documented questions of that
  // many words, in model order: a question is matched only against those
  // of its length (no other can match).
  std::unordered_map<std::size_t, std::vector<std::size_t>> documented_by_length;
  std::vector<NameProfile> name_profiles;  // one per capability, same order
  // Per capability, the place of its key among the keys sorted by bytes
  // (one place for equal keys): scores that tie are ordered by it.
  std::vector<std::size_t> key_places;
  // Per name word, where it stands in the name profiles: (capability, its
  // place in that profile's words). Scoring asks which name words a
  // question says once per word said, not once per capability's word.
  std::unordered_map<std::string, std::vector<std::pair<std::size_t, std::size_t>>, TextHash, std::equal_to<>>
      name_postings;
  std::unordered_map<std::string, float> idf;  // ln(N / df + 1) per vocabulary word
  std::set<std::string> input_symbols;         // as declared ("V_other", "X1")
  std::set<std::string> lower_input_symbols;   // the same in lower case ("v_other", "x1")
  std::map<InputSignature, std::vector<std::string>> by_signature;  // procedure keys in model order
  // same_inputs of every procedure, by its key: a reading asks them of its
  // capability, so they are found once per model.
  std::unordered_map<std::string, SameInputs> same_inputs_by_key;
  std::unordered_map<std::string, ProcedureWords, TextHash, std::equal_to<>> procedure_words;  // by procedure key
  std::unordered_set<std::string> result_words;                     // content words of the quantity every procedure output names (its meaning's head)
  // Per group word, the capabilities whose groups hold it with the largest
  // weight of those groups, in capability order: scoring looks a word up
  // once, not once per capability.
  std::unordered_map<std::string, std::vector<std::pair<std::size_t, float>>> postings;
  // Per field of the capabilities' topics (topic_field), every word the
  // groups of its capabilities hold: whether a field has a word is one
  // lookup, not one per capability.
  std::unordered_map<std::string, std::unordered_set<std::string>, TextHash, std::equal_to<>> field_words;
  // Per word, the kinds of quantity it tells apart in some procedure, being
  // a main word of one input of the kind and not of another of that kind
  // ("cell" of a cell temperature against the air temperature): a word
  // beside a value is asked this once per model, not once per procedure.
  std::unordered_map<std::string, std::vector<InputQuantityKind>, TextHash, std::equal_to<>> kinds_told_apart;
};

// The field of a topic: its part before " / " ("machines" of "machines /
// speed and slip").
std::string_view topic_field(std::string_view topic);

// The words of the procedure with this key, read when the index was built;
// null when the index has no such procedure.
const ProcedureWords* find_procedure_words(const ReaderIndex& index, std::string_view key);

// ---------------------------------------------------------------------------
// 2. Building, the fingerprint and the shared cache

inline constexpr std::size_t kMaxCachedIndexes = 64;  // oldest evicted beyond this

// The index of the model: the cached one when this very ModelData object,
// with an unchanged fingerprint, was indexed before; else a new one, built
// without any lock held (two threads that miss together both build, and
// later lookups find the older). Never fails.
std::shared_ptr<const ReaderIndex> reader_index(const ModelData& model);

// Builds the index of a model. Never fails.
ReaderIndex build_reader_index(const ModelData& model);

// The sorted (type, kind) pairs of the declarations, or of the required
// ones only. The all-inputs key of by_signature appends kAllInputsMarker.
InputSignature input_signature(const std::vector<InputDecl>& inputs, bool required_only);
// The procedures of the index's by_signature that take the same inputs as
// one with these inputs.
SameInputs same_inputs(const ReaderIndex& index, const std::vector<InputDecl>& inputs);
// same_inputs of the procedure, found in the index by its key (or made
// into computed for a procedure the index does not hold).
const SameInputs& same_inputs_of(const ReaderIndex& index, const ProcedureRecord& procedure,
                                 std::optional<SameInputs>& computed);

// SipHash-1-3 (zero key) over the model id, the version, the number of
// forms, the relation keys, and per procedure its key, name and the numbers
// of its templates and inputs: the fields that decide whether a cached
// index still describes the model (the cache keeps them as they were and
// compares them, which costs less than hashing them on every question).
std::uint64_t model_fingerprint(const ModelData& model);

}  // namespace qv
