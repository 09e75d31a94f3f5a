// The ask bar of the top bar's row: the question box and its Ask button.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "app/navigation.h"
#include "app/screens.h"
#include "base/text.h"
#include "base/utf8.h"
#include "search/ask.h"
#include "ui/ui.h"

namespace desktop {

namespace {

// Characters the ask bar still has room for, counted down as the toolkit
// offers typed or pasted characters; the rest are dropped.
int keep_room(ImGuiInputTextCallbackData* data) {
  auto* room = static_cast<std::size_t*>(data->UserData);
  if (*room == 0) return 1;
  --*room;
  return 0;
}

}  // namespace

void ask_box(App& app) {
  const float available = ImGui::GetContentRegionAvail().x;
  const float width = std::max(available - 190.0f, 160.0f) - 70.0f;
  {
    ui::FontScope body(ui::kProportional, ui::kBodySize);
    const std::size_t length = qv::utf8::length(app.ask_text);
    std::size_t room = kAskBarChars > length ? kAskBarChars - length : 0;
    // A narrow bar shows the example cut after a whole word, not mid-word at
    // its edge.
    const std::string hint = ui::fit_with_ellipsis(ask_placeholder(), width - 2 * 8.0f, [](std::string_view text) {
      return ui::text_size(text, ui::body()).x;
    });
    ui::text_box("##ask", hint.c_str(), app.ask_text, width, ImVec2(8.0f, 5.0f), 0,
                 ImGuiInputTextFlags_CallbackCharFilter, keep_room, &room);
  }
  ui::mark("ask");
  const bool entered = ImGui::IsItemDeactivated() && ui::enter_pressed();
  ImGui::SameLine();
  const bool empty = qv::strip_blanks(app.ask_text).empty();
  ImGui::BeginDisabled(empty);
  const bool clicked = ui::button("Ask", {{ui::kProportional, ui::kButtonSize}});
  ImGui::EndDisabled();
  if (clicked || entered) submit_question(app);
}

}  // namespace desktop
