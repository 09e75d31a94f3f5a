// The topic browser of the side panel: the model's overview link and its
// topics as collapsible headers, following the open capability.
#include <imgui_internal.h>

#include "app/navigation.h"
#include "app/screens.h"

namespace desktop {

void show_topic_browser(App& app, const Palette& palette) {
  const std::optional<CapRef> reveal = std::exchange(app.reveal, std::nullopt);
  std::optional<CapRef> open;
  if (CapView* view = open_view(app)) open = CapRef{std::string(energy::model_id()), view->key};
  const std::string model_id(energy::model_id());
  const IndexModel* row = find_index_model(model_id);
  if (!row) return;
  std::optional<std::string> clicked;
  const std::string overview = "Overview · " + std::to_string(capability_count(*row)) + " capabilities";
  const bool overview_clicked = ui::link("overview", overview, ui::small(), palette.accent.u32());
  for (const IndexTopic& topic : row->topics) {
    ImGui::PushID(model_id.c_str());
    ImGui::PushID(topic.name.c_str());
    bool revealed = false;
    if (reveal && reveal->first == model_id)
      for (const IndexCap& cap : topic.caps)
        if (cap.key == reveal->second) revealed = true;
    if (revealed) ImGui::SetNextItemOpen(true);
    bool unfolded;
    {
      ui::FontScope font(ui::kProportional, ui::kBrowserSize);
      ImGui::PushStyleColor(ImGuiCol_Text, palette.muted.u32());
      ImGui::PushStyleColor(ImGuiCol_Header, IM_COL32(0, 0, 0, 0));
      unfolded = ImGui::CollapsingHeader(topic.name.c_str());
      ImGui::PopStyleColor(2);
    }
    if (unfolded) {
      ui::FontScope font(ui::kProportional, ui::kBrowserSize);
      ImGui::Indent(12.0f);
      for (const IndexCap& cap : topic.caps) {
        const bool selected = open && open->second == cap.key;
        // A title wider than the panel ends in an ellipsis; the pointer
        // resting on it shows the whole title.
        const std::string shown = ui::fit_with_ellipsis(cap.title, ImGui::GetContentRegionAvail().x,
                                                        [](std::string_view text) {
                                                          return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
                                                        });
        if (ImGui::Selectable((shown + "##" + cap.key).c_str(), selected)) clicked = cap.key;
        ui::mark("browser-" + cap.key);
        if (shown != cap.title) ui::tooltip(cap.title);
        if (selected && reveal) ImGui::SetScrollHereY(0.5f);
      }
      ImGui::Unindent(12.0f);
    }
    ImGui::PopID();
    ImGui::PopID();
  }
  if (clicked) {
    select_capability(app, model_id, *clicked, true);
    app.reveal.reset();  // opened from here: no need to unfold or scroll to it
  }
  if (overview_clicked) {
    app.page = ModelHomePage{model_id};
    app.scroll_to_top = true;
  }
}

}  // namespace desktop
