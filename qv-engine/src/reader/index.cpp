// Building the reader index, its fingerprint and the process-wide cache.
//
// Sections:
//   1. Word groups and weights
//   2. The fingerprint (SipHash-1-3)
//   3. The cache
//   4. The builder
#include "reader/index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>

#include "base/text.h"
#include "base/text_case.h"
#include "reader/words.h"

namespace qv {

namespace {

// ---------------------------------------------------------------------------
// 1. Word groups and weights

// How much a word counts by where it stands in a procedure's texts.
constexpr float kNameWeight = 4.0f;
constexpr float kKeyWeight = 3.5f;
constexpr float kKeywordsWeight = 3.0f;
constexpr float kTopicWeight = 2.0f;
constexpr float kMeaningsWeight = 1.5f;
constexpr float kQuestionsWeight = 1.0f;
constexpr float kMethodWeight = 0.7f;

// Each call adds one group, even when the texts yield no words. The groups may overlap: a word
// found in both the name and the key stands in both, and build_reader_index later settles which
// weight counts.
void add_word_group(std::vector<WordGroup>& groups, float weight, const std::vector<std::string>& texts) {
  WordGroup group;
  group.weight = weight;
  for (const std::string& text : texts)
    for (std::string& w : content_words(text)) group.words.insert(std::move(w));
  groups.push_back(std::move(group));
}

// Copies the lists one after another in argument order. Each argument must itself be a list, so
// the callers wrap a single text in a one-element vector.
template <class... Lists>
std::vector<std::string> concatenated(const Lists&... lists) {
  std::vector<std::string> out;
  (out.insert(out.end(), lists.begin(), lists.end()), ...);
  return out;
}

// Underscores in the key, family and symbol kinds become spaces first, so that content_words is
// handed separate words rather than one joined name.
IndexedCapability relation_capability(const RelationRecord& r) {
  IndexedCapability c;
  add_word_group(c.word_groups, kNameWeight, {r.name});
  add_word_group(c.word_groups, kKeyWeight, {replace_all(r.key, '_', ' ')});
  add_word_group(c.word_groups, kTopicWeight, {replace_all(r.family, '_', ' ')});
  std::vector<std::string> symbols;
  for (const RelationSymbol& s : r.symbols) symbols.push_back(s.desc + " " + replace_all(s.kind, '_', ' '));
  add_word_group(c.word_groups, kMeaningsWeight, symbols);
  add_word_group(c.word_groups, kQuestionsWeight, r.examples);
  add_word_group(c.word_groups, kMethodWeight, r.assumptions);
  c.key = r.key;
  c.name = r.name;
  // The fallback name goes into the topic only, not into the topic word group above. Relations
  // without a family thus share the field "formulas" in field_words without that word being added
  // to their own words.
  c.topic = r.family.empty() ? "formulas" : replace_all(r.family, '_', ' ');
  c.texts = concatenated(r.examples, std::vector<std::string>{r.equation});
  c.method = r.equation;
  c.kind = "formula";
  return c;
}

// Follows relation_capability, with a group for keywords besides. The meanings of inputs and
// outputs are pooled in one group, so a word there does not show which side it came from.
IndexedCapability procedure_capability(const ProcedureRecord& p) {
  IndexedCapability c;
  add_word_group(c.word_groups, kNameWeight, {p.name});
  add_word_group(c.word_groups, kKeyWeight, {replace_all(p.key, '_', ' ')});
  add_word_group(c.word_groups, kKeywordsWeight, p.keywords);
  add_word_group(c.word_groups, kTopicWeight, {replace_all(p.topic, '_', ' ')});
  std::vector<std::string> meanings;
  for (const InputDecl& d : p.inputs) meanings.push_back(d.meaning);
  for (const OutputDecl& d : p.outputs) meanings.push_back(d.meaning);
  add_word_group(c.word_groups, kMeaningsWeight, meanings);
  add_word_group(c.word_groups, kQuestionsWeight, concatenated(p.templates, p.questions));
  add_word_group(c.word_groups, kMethodWeight, {p.method});
  c.key = p.key;
  c.name = p.name;
  c.topic = p.topic.empty() ? "other" : replace_all(p.topic, '_', ' ');
  c.texts = concatenated(p.templates, p.questions, std::vector<std::string>{p.method});
  c.method = p.method;
  c.kind = "procedure";
  return c;
}

// ---------------------------------------------------------------------------
// 2. The fingerprint: SipHash-1-3, zero key, 64-bit output

class SipHash13 {
 public:
  // The bytes are gathered a block at a time and hashed eight at a time as
  // each block fills: a question asks the fingerprint of its model, so its
  // texts are copied once into a small block, never into a growing string.
  void text(std::string_view s) {
    append(s.data(), s.size());
    // The end mark keeps neighbouring texts apart: "ab" then "c" would otherwise hash the same
    // bytes as "a" then "bc". The byte 0xFF does not occur in valid UTF-8.
    const char end = static_cast<char>(0xFF);
    append(&end, 1);
  }
  void count(std::uint64_t n) {
    char bytes[8];
    // Lowest byte first by shifting, so the bytes are the same on every machine. The width is
    // fixed at eight, so no end mark is needed.
    for (int k = 0; k < 8; ++k) bytes[k] = static_cast<char>(static_cast<std::uint8_t>(n >> (8 * k)));
    append(bytes, 8);
  }
  // Call once, after all input: it changes the state. append leaves at most 63 bytes in the block.
  // With 21 left, whole is 16, so two full words are compressed and the last 5 bytes go into the
  // closing word.
  std::uint64_t finish() {
    const std::size_t whole = used_ - used_ % 8;
    for (std::size_t k = 0; k < whole; k += 8) compress(word_at(k, 8));
    // At most 7 bytes remain, so the top byte of the word is free for the low byte of the length.
    // This word is compressed even when no bytes remain.
    compress((static_cast<std::uint64_t>(length_ & 0xFF) << 56) | word_at(whole, used_ - whole));
    v2_ ^= 0xFF;
    // The three closing rounds are the 3 of SipHash-1-3; the single round in compress is the 1.
    for (int k = 0; k < 3; ++k) round();
    return v0_ ^ v1_ ^ v2_ ^ v3_;
  }

 private:
  void append(const char* bytes, std::size_t n) {
    length_ += n;
    // With 60 bytes held and 10 to add, 4 fill the block, it is hashed, and the other 6 start the
    // next one. A block that fills exactly is hashed at once, so used_ is always below 64 between
    // calls, as finish relies on.
    while (n > 0) {
      const std::size_t take = std::min(n, block_.size() - used_);
      std::memcpy(block_.data() + used_, bytes, take);
      used_ += take;
      bytes += take;
      n -= take;
      if (used_ < block_.size()) return;
      for (std::size_t k = 0; k < block_.size(); k += 8) compress(word_at(k, 8));
      used_ = 0;
    }
  }
  // The n bytes of the block from at, little-endian (eight of them loaded
  // at once where the machine is little-endian too).
  std::uint64_t word_at(std::size_t at, std::size_t n) const {
    if (n == 8 && std::endian::native == std::endian::little) {
      std::uint64_t whole = 0;
      // memcpy rather than a pointer cast, because a char buffer may not be read through a 64-bit
      // pointer.
      std::memcpy(&whole, block_.data() + at, 8);
      return whole;
    }
    std::uint64_t m = 0;
    // Runs from the last byte down, so the first ends lowest: bytes 01 02 give 0x0201, and n of
    // zero gives 0. The cast to an unsigned byte stops a char of 0x80 or more from spreading its
    // sign over the higher bits.
    for (std::size_t b = n; b > 0; --b) m = (m << 8) | static_cast<std::uint8_t>(block_[at + b - 1]);
    return m;
  }
  // b must be from 1 to 63, since a shift by 64 is undefined; the rotations in round stay within
  // 13 to 32.
  static std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }
  void round() {
    v0_ += v1_; v1_ = rotl(v1_, 13); v1_ ^= v0_; v0_ = rotl(v0_, 32);
    v2_ += v3_; v3_ = rotl(v3_, 16); v3_ ^= v2_;
    v0_ += v3_; v3_ = rotl(v3_, 21); v3_ ^= v0_;
    v2_ += v1_; v1_ = rotl(v1_, 17); v1_ ^= v2_; v2_ = rotl(v2_, 32);
  }
  // The word goes into v3_ before the round and into v0_ after it. Both the order and the places
  // are part of SipHash.
  void compress(std::uint64_t m) {
    v3_ ^= m;
    round();
    v0_ ^= m;
  }
  // The size must stay a multiple of eight, because append hashes a full block in steps of eight
  // bytes.
  std::array<char, 64> block_{};  // bytes not yet hashed: used_ of them
  std::size_t used_ = 0;
  std::size_t length_ = 0;  // bytes taken
  std::uint64_t v0_ = 0x736f6d6570736575ULL;
  std::uint64_t v1_ = 0x646f72616e646f6dULL;
  std::uint64_t v2_ = 0x6c7967656e657261ULL;
  std::uint64_t v3_ = 0x7465646279746573ULL;
};

// ---------------------------------------------------------------------------
// 3. The cache

// The fields model_fingerprint hashes, kept as they were when the index
// was built. The cache is asked once per question: comparing the fields
// costs a few string compares where hashing them again reads every byte.
struct ProcedureStamp {
  std::string key;
  std::string name;
  std::size_t templates = 0;
  std::size_t inputs = 0;
};

// Holds copies, so it can be compared after the model has changed. A field added to
// model_fingerprint must be added here, in model_stamp and in stamp_matches too, or the cache
// would go on serving an index for a model whose fingerprint has moved.
struct ModelStamp {
  std::string model;
  std::string version;
  std::size_t forms = 0;
  std::vector<std::string> relation_keys;
  std::vector<ProcedureStamp> procedures;
};

ModelStamp model_stamp(const ModelData& model) {
  ModelStamp out{model.model, model.version, model.forms().size(), {}, {}};
  for (const RelationRecord& r : model.relations) out.relation_keys.push_back(r.key);
  for (const ProcedureRecord& p : model.procedures)
    out.procedures.push_back({p.key, p.name, p.templates.size(), p.inputs.size()});
  return out;
}

// Whether the model's fingerprinted fields are still those of the stamp.
bool stamp_matches(const ModelStamp& stamp, const ModelData& model) {
  // The list sizes are compared before the loops, which index the stamp's lists by the model's
  // positions and would otherwise run past their end.
  if (stamp.model != model.model || stamp.version != model.version || stamp.forms != model.forms().size() ||
      stamp.relation_keys.size() != model.relations.size() || stamp.procedures.size() != model.procedures.size())
    return false;
  for (std::size_t k = 0; k < model.relations.size(); ++k)
    if (stamp.relation_keys[k] != model.relations[k].key) return false;
  for (std::size_t k = 0; k < model.procedures.size(); ++k) {
    const ProcedureStamp& was = stamp.procedures[k];
    const ProcedureRecord& p = model.procedures[k];
    if (was.key != p.key || was.name != p.name || was.templates != p.templates.size() || was.inputs != p.inputs.size())
      return false;
  }
  return true;
}

// The model is not owned, and its pointer is only compared, not followed. The stamp is needed
// beside it because another model may later stand at the same address, or the same one may be
// edited in place.
struct CacheEntry {
  const ModelData* model;
  ModelStamp stamp;
  std::shared_ptr<const ReaderIndex> index;
};

struct ReaderIndexCache {
  std::mutex lock;
  std::vector<CacheEntry> entries;  // oldest first
};

ReaderIndexCache& reader_index_cache() {
  // Never deleted, so no destructor runs at exit while another thread may still be using the
  // cache. The initialisation of a function-local static is itself thread-safe.
  static ReaderIndexCache* cache = new ReaderIndexCache();  // lives to the end of the process
  return *cache;
}

}  // namespace

// Sorted, so two procedures that declare the same inputs in a different order get equal
// signatures. Repeats are kept: two lengths do not equal one length. An empty type counts as
// "number".
InputSignature input_signature(const std::vector<InputDecl>& inputs, bool required_only) {
  InputSignature out;
  for (const InputDecl& d : inputs) {
    if (required_only && !d.required) continue;
    out.emplace_back(d.type.empty() ? "number" : d.type, d.kind);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// ---------------------------------------------------------------------------
// 4. The builder

const ProcedureWords* find_procedure_words(const ReaderIndex& index, std::string_view key) {
  // The pointer leads into the index and is valid only as long as the index lives; null means an
  // unknown key.
  auto it = index.procedure_words.find(key);
  return it == index.procedure_words.end() ? nullptr : &it->second;
}

// "mechanics / beams" gives "mechanics"; without a separator find returns npos and the whole topic
// is kept. The result is a view into the argument, so that text must outlive it.
std::string_view topic_field(std::string_view topic) { return topic.substr(0, topic.find(" / ")); }

namespace {

InputQuantityKind quantity_kind(const InputDecl& input, const InputWords& words) {
  return {input.kind, input.type, words.given_in ? std::optional<Dimension>(words.given_in->dim) : std::nullopt};
}

bool same_kind(const InputQuantityKind& a, const InputQuantityKind& b) {
  return a.kind == b.kind && a.type == b.type && a.given_in == b.given_in;
}

// Adds to kinds_told_apart the kinds a main word of one of the procedure's
// inputs tells apart from another input of that kind that lacks the word.
void add_kinds_told_apart(ReaderIndex& index, const ProcedureRecord& procedure) {
  // Relies on procedure_words being filled already; a procedure not found there adds nothing.
  const ProcedureWords* words = find_procedure_words(index, procedure.key);
  if (!words) return;
  const std::size_t n = std::min(procedure.inputs.size(), words->inputs.size());
  std::vector<InputQuantityKind> kinds;
  for (std::size_t i = 0; i < n; ++i) kinds.push_back(quantity_kind(procedure.inputs[i], words->inputs[i]));
  for (std::size_t i = 0; i < n; ++i)
    for (const std::string& w : words->inputs[i].main_words)
      for (std::size_t j = 0; j < n; ++j) {
        // Take two inputs of the same kind with main words "inner", "radius" and "outer",
        // "radius": "inner" and "outer" are recorded for that kind, while "radius" is skipped
        // because both inputs have it.
        if (j == i || words->inputs[j].main_words.contains(w) || !same_kind(kinds[j], kinds[i])) continue;
        std::vector<InputQuantityKind>& told = index.kinds_told_apart[w];
        if (std::none_of(told.begin(), told.end(), [&](const InputQuantityKind& k) { return same_kind(k, kinds[i]); }))
          told.push_back(kinds[i]);
        // One input lacking the word is enough; further ones would only offer the same kind again.
        break;
      }
}

}  // namespace

// The steps depend on their order. Capabilities come first, since postings, key_places and
// name_profiles refer to them by position; idf must exist before the name profiles,
// procedure_words before add_kinds_told_apart, and by_signature must be complete before
// same_inputs is asked.
ReaderIndex build_reader_index(const ModelData& model) {
  ReaderIndex index;
  for (const RelationRecord& r : model.relations) index.capabilities.push_back(relation_capability(r));
  for (const ProcedureRecord& p : model.procedures) index.capabilities.push_back(procedure_capability(p));

  // Document frequencies: a word counts once per capability.
  std::unordered_map<std::string, std::uint32_t> df;
  for (const IndexedCapability& c : index.capabilities) {
    std::unordered_set<std::string> seen;
    for (const WordGroup& g : c.word_groups)
      for (const std::string& w : g.words)
        if (seen.insert(w).second) ++df[w];
  }
  for (std::size_t c = 0; c < index.capabilities.size(); ++c) {
    // A word counts once per capability, with the heaviest of its groups: found in the name (4.0)
    // and in a question (1.0), it gets a single posting of 4.0, not 5.0.
    std::unordered_map<std::string, float> heaviest;
    for (const WordGroup& g : index.capabilities[c].word_groups)
      for (const std::string& w : g.words) {
        auto [it, fresh] = heaviest.emplace(w, g.weight);
        if (!fresh) it->second = std::max(it->second, g.weight);
      }
    for (auto& [w, weight] : heaviest) index.postings[w].emplace_back(c, weight);
  }
  // Capabilities under the same field pool their words, whatever follows the " / " in their
  // topics.
  for (const IndexedCapability& c : index.capabilities) {
    std::unordered_set<std::string>& words = index.field_words[std::string(topic_field(c.topic))];
    for (const WordGroup& g : c.word_groups) words.insert(g.words.begin(), g.words.end());
  }
  const float n = index.capabilities.empty() ? 1.0f : static_cast<float>(index.capabilities.size());
  for (const auto& [word, count] : df) {
    // The 1 added keeps the logarithm above zero for a word found everywhere: with 100
    // capabilities, a word in 4 of them gets ln 26, about 3.26, and a word in all 100 gets ln 2,
    // about 0.69.
    const float ratio = n / static_cast<float>(count) + 1.0f;
    index.idf.emplace(word, static_cast<float>(std::log(static_cast<double>(ratio))));
    index.vocabulary.push_back(word);
  }
  // The words come out of an unordered map in no fixed order; sorting gives the same vocabulary on
  // every build.
  std::sort(index.vocabulary.begin(), index.vocabulary.end());

  for (const JsonValue& form : model.forms())
    if (std::optional<DocumentedQuestion> q = build_documented_question(form, model))
      index.documented_questions.push_back(std::move(*q));
  // Holds positions in documented_questions, not in the model's forms, since forms that yield no
  // question were left out above.
  for (std::size_t k = 0; k < index.documented_questions.size(); ++k)
    index.documented_by_length[index.documented_questions[k].words.size()].push_back(k);

  for (const ProcedureRecord& p : model.procedures) {
    // For a repeated key emplace keeps the first entry, and the reference then leads to that one.
    const ProcedureWords& words = index.procedure_words.emplace(p.key, procedure_words(p)).first->second;
    for (const OutputWords& o : words.outputs)
      for (const std::string& h : o.head)
        for (const std::string& w : content_words(h)) index.result_words.insert(w);
  }

  for (const ProcedureRecord& p : model.procedures) add_kinds_told_apart(index, p);

  for (const RelationRecord& r : model.relations)
    for (const RelationSymbol& s : r.symbols) index.input_symbols.insert(s.name);
  for (const ProcedureRecord& p : model.procedures)
    for (const InputDecl& d : p.inputs) index.input_symbols.insert(d.symbol);
  // The lower-case set is the form symbols_apart_from_decimals looks symbols up in. Symbols that
  // differ only in case, such as "R1" and "r1", become one here but stay apart in input_symbols.
  for (const std::string& s : index.input_symbols) index.lower_input_symbols.insert(to_lower_case(s));

  // Each capability gets the rank of its key among the distinct sorted keys: keys "b", "a", "b"
  // give places 1, 0, 1. The views point into index.capabilities, which must not change until the
  // places are computed.
  std::vector<std::string_view> keys;
  for (const IndexedCapability& c : index.capabilities) keys.push_back(c.key);
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  for (const IndexedCapability& c : index.capabilities)
    index.key_places.push_back(
        static_cast<std::size_t>(std::lower_bound(keys.begin(), keys.end(), std::string_view(c.key)) - keys.begin()));
  for (const IndexedCapability& c : index.capabilities) {
    NameProfile profile;
    profile.words = content_words(c.name);
    std::sort(profile.words.begin(), profile.words.end());
    profile.words.erase(std::unique(profile.words.begin(), profile.words.end()), profile.words.end());
    for (std::size_t k = 0; k < profile.words.size(); ++k) {
      const std::string& w = profile.words[k];
      auto it = index.idf.find(w);
      profile.word_idf.push_back(it == index.idf.end() ? 0.0f : it->second);
      profile.weight += profile.word_idf.back();
      // The size is the position this profile is about to take, so the profile must be pushed only
      // after this loop. Profiles thereby stand in the same order as the capabilities.
      index.name_postings[w].emplace_back(index.name_profiles.size(), k);
    }
    index.name_profiles.push_back(std::move(profile));
  }

  for (const ProcedureRecord& p : model.procedures) {
    // Each procedure is filed twice, by its required inputs and by all of them. The marker keeps
    // the two apart, as they would be equal where every input is required. It is added after the
    // sort and so stands last; same_inputs must build its lookup the same way.
    index.by_signature[input_signature(p.inputs, true)].push_back(p.key);
    InputSignature all = input_signature(p.inputs, false);
    all.push_back(kAllInputsMarker);
    index.by_signature[all].push_back(p.key);
  }
  // A separate loop, because a procedure asked about before the later ones were filed would miss
  // them.
  for (const ProcedureRecord& p : model.procedures) index.same_inputs_by_key.emplace(p.key, same_inputs(index, p.inputs));
  return index;
}

// either gathers the keys that match by required inputs or by all inputs, without repeats and with
// the required matches first; required holds the first sort only. A procedure that is in the index
// finds its own key too.
SameInputs same_inputs(const ReaderIndex& index, const std::vector<InputDecl>& inputs) {
  SameInputs out;
  const auto collect = [&](const InputSignature& signature, std::vector<std::string>* also) {
    auto it = index.by_signature.find(signature);
    if (it == index.by_signature.end()) return;
    for (const std::string& key : it->second) {
      if (std::find(out.either.begin(), out.either.end(), key) == out.either.end()) out.either.push_back(key);
      if (also) also->push_back(key);
    }
  };
  collect(input_signature(inputs, true), &out.required);
  InputSignature all = input_signature(inputs, false);
  all.push_back(kAllInputsMarker);
  collect(all, nullptr);
  return out;
}

// The reference leads into the index or, for a key the index does not have, into computed, which
// the caller must keep alive as long as the result. A value already in computed is replaced.
const SameInputs& same_inputs_of(const ReaderIndex& index, const ProcedureRecord& procedure,
                                 std::optional<SameInputs>& computed) {
  if (const auto it = index.same_inputs_by_key.find(procedure.key); it != index.same_inputs_by_key.end()) return it->second;
  return computed.emplace(same_inputs(index, procedure.inputs));
}

// Forms, templates and inputs enter only by their number, so rewording one leaves the fingerprint
// as it is. The order of relations and procedures counts.
std::uint64_t model_fingerprint(const ModelData& model) {
  SipHash13 h;
  h.text(model.model);
  h.text(model.version);
  h.count(model.forms().size());
  for (const RelationRecord& r : model.relations) h.text(r.key);
  for (const ProcedureRecord& p : model.procedures) {
    h.text(p.key);
    h.text(p.name);
    h.count(p.templates.size());
    h.count(p.inputs.size());
  }
  return h.finish();
}

std::shared_ptr<const ReaderIndex> reader_index(const ModelData& model) {
  ReaderIndexCache& cache = reader_index_cache();
  {
    // The lock covers the search only and is released before the build, so a long build does not
    // hold up questions on other models. Two threads that both miss each build an index of their
    // own and both add it.
    std::lock_guard<std::mutex> hold(cache.lock);
    for (const CacheEntry& e : cache.entries)
      if (e.model == &model && stamp_matches(e.stamp, model)) return e.index;
  }
  // Taken before the build; the model must not change until the build ends, or the stamp and the
  // index would describe different states.
  ModelStamp stamp = model_stamp(model);
  auto index = std::make_shared<const ReaderIndex>(build_reader_index(model));
  std::lock_guard<std::mutex> hold(cache.lock);
  // Entries leave in the order they were added, however recently they were used. Callers that
  // still hold the dropped index keep it alive through their shared pointer. kMaxCachedIndexes
  // must be at least 1, since erasing from an empty list is undefined.
  if (cache.entries.size() >= kMaxCachedIndexes) cache.entries.erase(cache.entries.begin());
  cache.entries.push_back(CacheEntry{&model, std::move(stamp), index});
  return index;
}

}  // namespace qv
