// The top bar (brand, ask box, theme switch, About) and the About window's
// contents.
#include "app/program.h"
#include "app/jobs.h"
#include "app/screens.h"
#include "search/ask.h"

namespace desktop {

// Counts the digits still to come: a comma goes in before digit i when those left, itself
// included, are a multiple of three. 12345 gets its comma at i = 2, giving "12,345"; the test on i
// keeps 123 from starting with one.
std::string group_thousands(unsigned long long count) {
  const std::string digits = std::to_string(count);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string about_count_line() {
  const std::vector<IndexModel>& index = family_index();
  std::size_t n = 0;
  for (const IndexModel& row : index) n += capability_count(row);
  // Only a one-model index may read index[0]; an empty one takes the plural sentence with zeros.
  if (index.size() == 1)
    return group_thousands(n) + " capabilities in " + std::to_string(index[0].topics.size()) +
           " topics (model version " + index[0].version +
           "). The app with every model of the TESMIR family is at tesmir.app.";
  return std::to_string(index.size()) + " models, " + group_thousands(n) + " capabilities.";
}

// The flag flips before start_rerender is handed the app, so the new theme is already in it. The
// look itself waits for update() to see theme_pending at the start of the next frame.
void switch_theme(App& app) {
  app.dark = !app.dark;
  app.theme_pending = true;
  start_rerender(app);
}

void top_bar(Rgb accent, App& app) {
  const ui::TextStyle brand = ui::bold(ui::kValueSize, accent.u32());
  const ImVec2 size = ui::text_size("TESMIR", brand);
  const float row_height = ImGui::GetFrameHeight();
  const ImVec2 start = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(ImVec2(start.x, start.y + (row_height - size.y) / 2.0f));
  if (ui::link("brand", "TESMIR", brand, accent.u32())) {
    // The page owns an open CapView, so this destroys it: a pointer from open_view() must not be
    // used afterwards.
    app.page = HomePage{};
    app.ask_reading.reset();
    // The home page starts at its top, not where the last page was scrolled.
    app.scroll_to_top = true;
  }
  ui::mark("brand");
  ui::tooltip("Home");
  ImGui::SameLine(0.0f, 10.0f);
  // The brand was lowered to sit centred in the row, so the ask box goes back to the row's top.
  ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, start.y));
  ask_box(app);
  // The theme switch and About at the right edge.
  ui::FontScope button(ui::kProportional, ui::kButtonSize);
  const ImGuiStyle& style = ImGui::GetStyle();
  const char* theme = app.dark ? "☀ Light" : "☾ Dark";
  // Two labels, both side paddings of two buttons, and one gap, measured in the button font pushed
  // above.
  const float right_width = ImGui::CalcTextSize(theme).x + ImGui::CalcTextSize("About").x +
                            4 * style.FramePadding.x + style.ItemSpacing.x;
  ImGui::SameLine();
  const float right = ui::region_right();
  // In a narrow window the buttons follow the ask box instead of covering it.
  ImGui::SetCursorScreenPos(ImVec2(std::max(right - right_width, ImGui::GetCursorScreenPos().x), start.y));
  const ui::ButtonStyle plain{{ui::kProportional, ui::kButtonSize}, {0, 0}, style.FramePadding};
  if (ui::button(theme, plain)) switch_theme(app);
  ui::mark("theme");
  ui::tooltip("Switch theme");
  ImGui::SameLine();
  // update() takes the top panel's height from the last item drawn here.
  if (ui::button("About", plain)) app.about_open = true;
  ui::mark("about");
}

void about_contents(Rgb muted, Rgb accent) {
  ui::label(window_title(), ui::bold(ui::kTitleSize, accent.u32()));
  ui::label("Version " + program_version(), ui::body());
  ui::label(about_count_line(), ui::body());
  ui::space(6);
  ui::label("Everything is computed on this computer. The app makes no network connection.", ui::body());
  ui::space(6);
  // Plain text: a key changed in update() or search_panel() has to be changed here too.
  ui::label("Keyboard: Ctrl+K search · Enter compute · ↑ ↓ choose a search result · Esc clear the search",
            ui::small());
  ui::space(6);
  ui::label("tesmir.app · support@tesmir.app · models@tesmir.app", ui::small());
  ui::label("© 2026 TESMIR. Published under the MIT licence. Fonts: DejaVu (Bitstream Vera licence).",
            ui::small(muted.u32()));
}

}  // namespace desktop
