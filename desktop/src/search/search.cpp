#include "search/search.h"

#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <cmath>
#include <mutex>

#include "app/jobs.h"
#include "app/screens.h"
#include "app/ui.h"
#include "base/text.h"
#include "base/utf8.h"
#include "data/family_index.h"
#include "reader/scoring.h"

namespace desktop {

namespace {

constexpr std::size_t kPanelLimit = 60;
// The highlighted hit's fill: this share of the accent over the panel.
constexpr float kDarkHighlight = 0.22f;
constexpr float kLightHighlight = 0.1f;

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

std::atomic<std::size_t> engine_calls{0};

float score_of(const qv::JsonValue* value) {
  if (!value || !value->is_number()) return 0.0f;
  const std::optional<double> x = value->as_f64();
  if (!x) return 0.0f;
  const float narrowed = static_cast<float>(*x);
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
  if (row) {
    for (const IndexTopic& t : row->topics) {
      for (const IndexCap& cap : t.caps)
        if (cap.key == key) {
          hit.name = cap.title;
          hit.topic = t.name;
          found = true;
          break;
        }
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
    if (c.filled && c.query == rest && c.limit == limit) return c.hits;
  }
  energy::init_model_once();
  ++engine_calls;
  std::vector<SearchHit> hits =
      hits_from_ranking(qv::rank_capabilities(energy::native_model().data, rest, limit), limit);
  {
    std::lock_guard lock(c.mutex);
    c.filled = true;
    c.query = std::string(rest);
    c.limit = limit;
    c.hits = hits;
  }
  return hits;
}

std::size_t search_engine_calls() { return engine_calls.load(); }

ImU32 highlight_fill(const Palette& palette, bool dark) {
  return to_u32(straight_colour(scaled_accent(palette.accent, dark ? kDarkHighlight : kLightHighlight)));
}

namespace {

void search_results(App& app, const Palette& palette, const std::vector<SearchHit>& hits) {
  const std::string_view query = app.query;
  if (query.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos) {
    show_topic_browser(app, palette);
    return;
  }
  if (hits.empty()) {
    ui::label("Nothing matches. Try fewer or shorter words.", ui::body(palette.muted.u32()));
    return;
  }
  std::optional<std::size_t> marked;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const bool highlighted = i == app.search_selected;
    const ImVec2 start = ImGui::GetCursorScreenPos();
    ui::frame({highlighted ? highlight_fill(palette, app.dark) : 0u, 0, 0, 6.0f, {8, 8, 5, 5}}, [&] {
      ui::label(hits[i].name, ui::body(palette.text.u32()));
      ui::label(hits[i].model_name + " · " + hits[i].topic, ui::small(palette.muted.u32()));
    });
    const ImVec2 end = ImGui::GetItemRectMax();
    ImGui::SetCursorScreenPos(start);
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::InvisibleButton("##hit", ImVec2(std::max(end.x - start.x, 1.0f), std::max(end.y - start.y, 1.0f))))
      marked = i;
    ui::mark("hit-" + std::to_string(i));
    ImGui::PopID();
    if (highlighted && hits.size() > 1 && !ImGui::IsRectVisible(start, end)) {
      // Least scrolling that shows the whole row.
      const float top = ImGui::GetWindowPos().y;
      const float bottom = top + ImGui::GetWindowHeight();
      if (start.y < top)
        ImGui::SetScrollY(ImGui::GetScrollY() - (top - start.y));
      else if (end.y > bottom)
        ImGui::SetScrollY(ImGui::GetScrollY() + (end.y - bottom));
    }
  }
  if (marked) select_capability(app, hits[*marked].model_id, hits[*marked].key, true);
}

}  // namespace

void search_panel(App& app, const Palette& palette) {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8.0f, 5.0f));
  ImGui::SetNextItemWidth(-FLT_MIN);
  if (app.focus_search) {
    ImGui::SetKeyboardFocusHere();
    app.focus_search = false;
  }
  const bool changed = ImGui::InputTextWithHint("##search", "Search this model  (Ctrl+K)", &app.query);
  const bool lost_focus = ImGui::IsItemDeactivated();
  // Focused at the start of this frame: still active, or left just now by
  // one of this frame's keys.
  const bool focused = ImGui::IsItemActive() || lost_focus;
  ImGui::PopStyleVar();
  if (changed) app.search_selected = 0;
  std::vector<SearchHit> hits = search_capabilities(app.query, kPanelLimit);
  if (focused) {
    if (ImGui::IsKeyPressed(GLFW_KEY_DOWN, true) && app.search_selected + 1 < hits.size())
      ++app.search_selected;
    if (ImGui::IsKeyPressed(GLFW_KEY_UP, true) && app.search_selected > 0) --app.search_selected;
    if (ImGui::IsKeyPressed(GLFW_KEY_ESCAPE, true)) {
      app.query.clear();
      // The box lets go of its own copy of the text, or it would write it back.
      if (ImGui::IsItemActive()) ImGui::ClearActiveID();
    }
  }
  if (lost_focus && ui::enter_pressed() && app.search_selected < hits.size())
    select_capability(app, hits[app.search_selected].model_id, hits[app.search_selected].key, true);
  ui::space(6);
  ImGui::BeginChild("##search-results", ImVec2(0, 0), false);
  search_results(app, palette, hits);
  ImGui::EndChild();
}

}  // namespace desktop
