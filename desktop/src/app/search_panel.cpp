// The side panel's search: the search box, its keys, and the hits or the
// topic browser.
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/screens.h"
#include "base/text.h"
#include "search/search.h"
#include "ui/ui.h"

namespace desktop {

namespace {

constexpr std::size_t kPanelLimit = 60;
// The highlighted hit's fill: this share of the accent over the panel.
constexpr float kDarkHighlight = 0.22f;
constexpr float kLightHighlight = 0.1f;

}  // namespace

ImU32 highlight_fill(const Palette& palette, bool dark) {
  return to_u32(straight_colour(scaled_accent(palette.accent, dark ? kDarkHighlight : kLightHighlight)));
}

namespace {

void search_results(App& app, const Palette& palette, const std::vector<SearchHit>& hits) {
  const std::string_view query = app.query;
  if (qv::strip_blanks(query).empty()) {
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
  if (app.focus_search) {
    ImGui::SetKeyboardFocusHere();
    app.focus_search = false;
  }
  // As wide as the panel, less the focus ring's room at its right.
  const bool changed = ui::text_box("##search", "Search this model  (Ctrl+K)", app.query,
                                    ImGui::GetContentRegionAvail().x - 2.0f, ImVec2(8.0f, 5.0f));
  ui::mark("search");
  const bool lost_focus = ImGui::IsItemDeactivated();
  // Focused at the start of this frame: still active, or left just now by
  // one of this frame's keys.
  const bool focused = ImGui::IsItemActive() || lost_focus;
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
