#include "app/update.h"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/navigation.h"
#include "app/program.h"
#include "app/jobs.h"
#include "app/screens.h"
#include "ui/fonts.h"
#include "ui/theme.h"
#include "ui/ui.h"
#include "search/ask.h"
#include "search/search.h"

namespace desktop {

namespace {

constexpr float kSideMin = 250.0f;
constexpr float kSideMax = 560.0f;
constexpr float kEdgeGrip = 6.0f;  // width of the side panel's drag handle
// A window that appears takes the keyboard focus unless told not to, and a
// focus request made earlier in that frame (an input that a question on the
// command line left to fill) is then lost: the panels, which appear in the
// first frame, take none.
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                         ImGuiWindowFlags_NoFocusOnAppearing;

// The top panel's height as its contents last needed it.
float top_height = 0;

struct PanelStyle {
  PanelStyle(Rgb fill, Rgb border, bool outline, ImVec2 padding) {
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fill.u32());
    ImGui::PushStyleColor(ImGuiCol_Border, border.u32());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, padding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, outline ? 1.0f : 0.0f);
  }
  ~PanelStyle() {
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
  }
};

void side_edge(float top, float height) {
  float& width = ui::side_panel_width();
  const float available = ImGui::GetMainViewport()->Size.x;
  ImGui::SetNextWindowPos(ImVec2(width - kEdgeGrip / 2, top));
  ImGui::SetNextWindowSize(ImVec2(kEdgeGrip, height));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  // No wider than the handle: a wider window would take clicks meant for the
  // central panel's left edge.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
  ImGui::Begin("##side-edge", nullptr, kPanelFlags | ImGuiWindowFlags_NoBackground);
  // Windows that never come forward on a click are made behind the others,
  // so the handle would lie under the central panel, which takes the
  // pointer: it is put in front each frame, below only the About window.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  ImGui::InvisibleButton("##drag", ImVec2(kEdgeGrip, height));
  if (ImGui::IsItemHovered() || ImGui::IsItemActive()) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    ImGui::GetWindowDrawList()->AddLine(ImVec2(width, top), ImVec2(width, top + height),
                                        ImGui::GetColorU32(ImGuiCol_SeparatorHovered), 2.0f);
  }
  // Also in the frame of the release: a last move that arrives with the
  // release is where the user let go.
  if (ImGui::IsItemActive() || ImGui::IsItemDeactivated()) width = ImGui::GetIO().MousePos.x;
  ImGui::End();
  ImGui::PopStyleVar(2);
  width = std::min(std::clamp(width, kSideMin, kSideMax), available);
}

// Escape closes what lies open over the page, one thing a press: an open
// drop-down list first, else the About window. The press is taken, so the
// widget that holds the keyboard keeps it and its text (a text box would
// give up its edit, the search box its words).
void close_on_escape(App& app) {
  const bool list_open = GImGui->OpenPopupStack.Size > 0;
  if (!list_open && !app.about_open) return;
  if (!ui::consume_press(GLFW_KEY_ESCAPE)) return;
  if (list_open)
    ImGui::ClosePopupToLevel(0, true);
  else
    app.about_open = false;
}

}  // namespace

void create_app(App& app, const Options& options) {
  install_fonts();
  bool dark = true;  // the toolkit's own look is its dark one
  if (options.theme == "dark") dark = true;
  if (options.theme == "light") dark = false;
  apply_theme(dark);
  app.dark = dark;
  (void)app.services.start_thread(warm_up_worker);
  if (options.ask) {
    app.ask_text = ask_bar_text(*options.ask);
    submit_question(app);
  } else if (options.open) {
    const std::string& open = *options.open;
    const auto slash = open.find('/');
    const std::string model = open.substr(0, slash);
    const std::string capability = slash == std::string::npos ? std::string() : open.substr(slash + 1);
    if (model == energy::model_id()) {
      if (!capability.empty())
        select_capability(app, model, capability, true);
      else
        app.page = ModelHomePage{model};
    }
  }
}

void update(App& app) {
  if (app.theme_pending) {
    apply_theme(app.dark);
    app.theme_pending = false;
  }
  drain_messages(app);
  const Palette& palette = palette_for(app.dark);
  if (ui::consume_ctrl_press(GLFW_KEY_K)) app.focus_search = true;
  close_on_escape(app);
  const bool widget_focused = ImGui::IsAnyItemActive();
  const bool ctrl_enter = ui::consume_ctrl_press(GLFW_KEY_ENTER) | ui::consume_ctrl_press(GLFW_KEY_KP_ENTER);
  if (ctrl_enter)
    start_compute_job(app);
  else if (open_view(app) && !widget_focused && ui::enter_pressed())
    start_compute_job(app);

  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  const ImVec2 origin = viewport->Pos;
  const ImVec2 size = viewport->Size;
  ui::FontScope body(ui::kProportional, ui::kBodySize);
  if (top_height <= 0) top_height = 26.0f + 18.0f;

  // Top panel.
  {
    PanelStyle style(palette.panel, palette.border, true, ImVec2(14.0f, 9.0f));
    ImGui::SetNextWindowPos(origin);
    ImGui::SetNextWindowSize(ImVec2(size.x, top_height));
    ImGui::Begin("##top-panel", nullptr, kPanelFlags | ImGuiWindowFlags_NoScrollbar);
    top_bar(palette.accent, app);
    const float content = ImGui::GetItemRectMax().y - ImGui::GetWindowPos().y + 9.0f;
    top_height = std::clamp(content, 20.0f, size.y);
    ImGui::End();
  }
  const float below = size.y - top_height;
  // Side panel.
  float& side_width = ui::side_panel_width();
  side_width = std::min(std::clamp(side_width, kSideMin, kSideMax), size.x);
  {
    PanelStyle style(palette.panel, palette.border, true, ImVec2(12.0f, 12.0f));
    ImGui::SetNextWindowPos(ImVec2(origin.x, origin.y + top_height));
    ImGui::SetNextWindowSize(ImVec2(side_width, below));
    ImGui::Begin("##side-panel", nullptr, kPanelFlags);
    search_panel(app, palette);
    ImGui::End();
  }
  // Central panel.
  {
    PanelStyle style(palette.bg, palette.border, false, ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowPos(ImVec2(origin.x + side_width, origin.y + top_height));
    ImGui::SetNextWindowSize(ImVec2(std::max(size.x - side_width, 1.0f), below));
    ImGui::Begin("##central-panel", nullptr, kPanelFlags | ImGuiWindowFlags_NoScrollbar);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(20.0f, 14.0f));
    if (app.scroll_to_top) {
      ImGui::SetNextWindowScroll(ImVec2(-1.0f, 0.0f));
      app.scroll_to_top = false;
    }
    ImGui::BeginChild("##central-scroll", ImVec2(0, 0), false, ImGuiWindowFlags_AlwaysUseWindowPadding);
    const PageColumn column = page_column(ImGui::GetContentRegionAvail().x);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::round(column.inset * 32.0f) / 32.0f);
    const float left = ImGui::GetCursorScreenPos().x;
    ui::region(left + column.width, [&] { show_central_page(app, palette); });
    ImGui::EndChild();
    ImGui::PopStyleVar();
    ImGui::End();
  }
  side_edge(origin.y + top_height, below);

  // About window.
  if (app.about_open) {
    bool open = true;
    ImGui::SetNextWindowPos(ImVec2(origin.x + size.x / 2, origin.y + size.y / 2), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSizeConstraints(ImVec2(420.0f, 0.0f), ImVec2(420.0f, FLT_MAX));
    const std::string title = "About " + window_title();
    // The title in the heading style; the contents in the body style.
    ui::FontScope heading(ui::kBold, ui::kHeadingSize);
    ImGui::Begin(title.c_str(), &open,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());  // above the side panel's handle
    {
      ui::FontScope text(ui::kProportional, ui::kBodySize);
      about_contents(palette.muted, palette.accent);
    }
    ImGui::End();
    app.about_open = open;
  }
}

}  // namespace desktop
