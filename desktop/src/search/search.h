// The capability search of the side panel: the engine's ranking wrapped
// with a one-entry cache, hits completed from the family index and ordered,
// and the panel that shows them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "app/state.h"
#include "app/theme.h"

namespace desktop {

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

// The side panel: search box, its keys, and the hits or the topic browser.
void search_panel(App& app, const Palette& palette);

// The fill of the highlighted row as the renderer takes it: the straight
// colour of the accent scaled for the theme (0.22 dark, 0.1 light).
ImU32 highlight_fill(const Palette& palette, bool dark);

}  // namespace desktop
