// The model's home page: a header card and one card per topic listing its
// capabilities as links.
#include "app/navigation.h"
#include "app/screens.h"
#include "base/text_case.h"

namespace desktop {

// Adds up the topics' lists, so a capability listed under two topics counts twice.
std::size_t capability_count(const IndexModel& row) {
  std::size_t n = 0;
  for (const IndexTopic& topic : row.topics) n += topic.caps.size();
  return n;
}

namespace {

void show_model_header(const IndexModel& row, Rgb muted, Rgb accent) {
  ui::label(qv::to_upper_case(row.field), ui::bold(ui::kCapsLabelSize, muted.u32()));
  ui::label(row.display, ui::bold(ui::kModelTitleSize));
  ui::label(row.summary, ui::body(muted.u32()));
  ui::label(std::to_string(capability_count(row)) + " capabilities in " + std::to_string(row.topics.size()) +
                " topics · version " + row.version,
            ui::small(accent.u32()));
}

// Returns the clicked capability's key instead of opening it, leaving navigation to
// show_model_home.
std::optional<std::string> show_topic_card(const IndexTopic& topic, const Palette& palette) {
  std::optional<std::string> chosen;
  ui::label(topic.name, ui::bold(ui::kCardTitleSize));
  ui::space(2);
  for (const IndexCap& cap : topic.caps)
    if (ui::link(cap.key, cap.title, ui::body(), palette.accent.u32())) chosen = cap.key;
  return chosen;
}

}  // namespace

void show_model_home(App& app, const Palette& palette, std::string_view model_id) {
  const IndexModel* row = find_index_model(model_id);
  // An id missing from the index draws nothing.
  if (!row) return;
  card(palette, [&] { show_model_header(*row, palette.muted, palette.accent); });
  ui::mark("home-header-card");
  ui::gap(10);
  // A click is only noted while the cards are drawn; acting on it at once would replace the page
  // in the middle of the frame.
  std::optional<std::string> chosen;
  const int n = home_columns(ImGui::GetContentRegionAvail().x);
  // The count must be at least 1 for the loop to advance. Five topics in two columns give rows
  // starting at 0, 2 and 4, the last with an empty second cell.
  for (std::size_t first = 0; first < row->topics.size(); first += static_cast<std::size_t>(n)) {
    ui::columns(n, [&](int j) {
      const std::size_t i = first + static_cast<std::size_t>(j);
      if (i >= row->topics.size()) return;
      // Separates the links of different cards, whose ids are plain capability keys.
      ImGui::PushID(static_cast<int>(i));
      card(palette, [&] {
        if (auto key = show_topic_card(row->topics[i], palette)) chosen = std::move(key);
      });
      ui::mark("topic-card-" + std::to_string(i));
      ImGui::PopID();
    });
    ui::gap(6);
  }
  // The final argument starts the computation of the worked example right away.
  if (chosen) select_capability(app, model_id, *chosen, true);
}

}  // namespace desktop
