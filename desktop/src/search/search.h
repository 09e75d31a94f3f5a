// The capability search: the engine's ranking wrapped with a one-entry
// cache, and hits completed from the family index and ordered (the side
// panel that shows them is app/search_panel.cpp). No drawing here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// One capability found by a search or offered by a question.
struct SearchHit {
  std::string key;
  std::string name;
  std::string topic;
  std::string model_name;
  std::string model_id;  // always "energy_systems"
  float score = 0;
};

// The hits for a query (leading white space removed), best first, ties by
// model id and key, at most `limit`. A query of white space gives none
// without reaching the engine. Any thread.
std::vector<SearchHit> search_capabilities(std::string_view query, std::size_t limit);

// How many times the engine's ranking was reached (the cache's misses).
std::size_t search_engine_calls();

// One hit completed from the family index: its title and topic there when
// the model's row lists the key.
SearchHit make_search_hit(std::string_view model_id, std::string_view key, std::string_view name,
                          std::string_view topic, float score);

// The engine's ranking text read as hits (sorted and cut to `limit`).
std::vector<SearchHit> hits_from_ranking(std::string_view ranking, std::size_t limit);

}  // namespace desktop
