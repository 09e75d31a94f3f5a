/*
 * Ranks capabilities for a query and remembers the last result. search_capabilities strips leading
 * white space, tries the one-entry cache, and on a miss has the engine rank and hits_from_ranking
 * parse, complete, sort and cut the hits. The cache is shared by all threads under its mutex,
 * which is not held while the engine works.
 */
#include "search/search.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "base/text.h"
#include "data/family_index.h"
#include "framework/lib.h"
#include "reader/scoring.h"

namespace desktop {

namespace {

struct SearchCache {
  std::mutex mutex;
  bool filled = false;
  std::string query;
  std::size_t limit = 0;
  std::vector<SearchHit> hits;
};

SearchCache& cache() {
  static SearchCache instance;
  return instance;
}

// Atomic because it is incremented outside the cache's mutex.
std::atomic<std::size_t> engine_calls{0};

float score_of(const qv::JsonValue* value) {
  if (!value || !value->is_number()) return 0.0f;
  const std::optional<double> x = value->as_f64();
  if (!x) return 0.0f;
  const float narrowed = static_cast<float>(*x);
  // A NaN score would break the strict ordering that the sort in hits_from_ranking relies on, so
  // non-finite scores become 0.
  return std::isfinite(narrowed) ? narrowed : 0.0f;
}

}  // namespace

SearchHit make_search_hit(std::string_view model_id, std::string_view key, std::string_view name,
                          std::string_view topic, float score) {
  SearchHit hit;
  hit.key = std::string(key);
  hit.model_id = std::string(model_id);
  hit.score = score;
  const IndexModel* row = find_index_model(model_id);
  bool found = false;
  // The index's title and topic win over the caller's; those serve only when the key is not
  // listed, and an empty name then falls back to the key.
  if (row) {
    for (const IndexTopic& t : row->topics) {
      for (const IndexCap& cap : t.caps)
        if (cap.key == key) {
          hit.name = cap.title;
          hit.topic = t.name;
          found = true;
          break;
        }
      // The inner break leaves only the topic's list, so the outer loop needs its own.
      if (found) break;
    }
  }
  if (!found) {
    hit.name = name.empty() ? std::string(key) : std::string(name);
    hit.topic = std::string(topic);
  }
  hit.model_name = row ? row->display : std::string(model_id);
  return hit;
}

std::vector<SearchHit> hits_from_ranking(std::string_view ranking, std::size_t limit) {
  std::vector<SearchHit> hits;
  qv::JsonParseResult parsed = qv::json_parse(ranking);
  // Text that does not parse, or is no array, gives an empty list instead of an error.
  if (parsed.ok() && parsed.value().is_array()) {
    for (const qv::JsonValue& element : parsed.value().items()) {
      const qv::JsonValue* key = element.is_object() ? element.find("key") : nullptr;
      if (!key || !key->is_string()) continue;
      hits.push_back(make_search_hit(energy::model_id(), key->text(), qv::json_string_or_empty(element.find("name")),
                                     qv::json_string_or_empty(element.find("topic")), score_of(element.find("score"))));
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.model_id != b.model_id) return a.model_id < b.model_id;
    return a.key < b.key;
  });
  if (hits.size() > limit) hits.resize(limit);
  return hits;
}

std::vector<SearchHit> search_capabilities(std::string_view query, std::size_t limit) {
  const std::string_view rest = qv::strip_leading_white_space(query);
  if (rest.empty()) return {};
  SearchCache& c = cache();
  {
    std::lock_guard lock(c.mutex);
    // The limit is part of the key: a list cut to 6 could not answer a request for 20.
    if (c.filled && c.query == rest && c.limit == limit) return c.hits;
  }
  energy::init_model_once();
  ++engine_calls;
  // Runs unlocked, so two threads missing together may both rank; the later one to store its
  // result fills the entry.
  std::vector<SearchHit> hits =
      hits_from_ranking(qv::rank_capabilities(energy::native_model().data, rest, limit), limit);
  {
    std::lock_guard lock(c.mutex);
    c.filled = true;
    // Copied because rest only views the caller's text, which may be gone by the next call.
    c.query = std::string(rest);
    c.limit = limit;
    c.hits = hits;
  }
  return hits;
}

std::size_t search_engine_calls() { return engine_calls.load(); }

}  // namespace desktop
