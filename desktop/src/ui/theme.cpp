#include "ui/theme.h"

#include <algorithm>
#include <cmath>

#include "ui/ui.h"

namespace desktop {

namespace {

ImVec4 rgba(int r, int g, int b, int a = 255) {
  return ImVec4(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f);
}
ImVec4 gray(int n, int a = 255) { return rgba(n, n, n, a); }

// The selection fill: this share of the accent over what lies beneath.
constexpr float kDarkSelection = 0.45f;
constexpr float kLightSelection = 0.25f;
// A text box's outline: it must stand out from the card and the panels it
// sits on (at least 1.5 : 1 in contrast) while staying quieter than text.
constexpr Rgb kLightFieldOutline = {0xb7, 0xb4, 0xc2};
constexpr Rgb kDarkFieldOutline = {0x57, 0x54, 0x6a};
// The caret, two pixels wide: a deep blue on the light theme, a pale blue
// on the dark one.
constexpr Rgb kLightCaret = {0, 83, 125};
constexpr Rgb kDarkCaret = {192, 222, 255};

ImU32 gray32(int n) { return IM_COL32(n, n, n, 255); }

// Buttons at rest, under the pointer and pressed: the hovered and pressed
// ones darken (light) or lighten (dark) their outline and grow by a point.
ui::ButtonLook button_look(bool dark) {
  if (dark)
    return {{gray32(60), IM_COL32(48, 46, 59, 255), IM_COL32(232, 230, 239, 255), 0.0f},
            {gray32(70), gray32(150), gray32(240), 1.0f},
            {gray32(55), gray32(255), gray32(255), 1.0f},
            6.0f};
  return {{gray32(230), IM_COL32(224, 222, 232, 255), IM_COL32(29, 27, 38, 255), 0.0f},
          {gray32(220), gray32(105), gray32(0), 1.0f},
          {gray32(165), gray32(0), gray32(0), 1.0f},
          6.0f};
}

}  // namespace

Rgba scaled_accent(Rgb accent, float factor) {
  auto scale = [&](int c) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(static_cast<float>(c) * factor + 0.5f), 0, 255));
  };
  return {scale(accent.r), scale(accent.g), scale(accent.b), scale(255)};
}

Rgba straight_colour(Rgba premultiplied) {
  if (premultiplied.a == 0) return {};
  auto unscale = [&](std::uint8_t c) {
    return static_cast<std::uint8_t>(std::min((c * 255 + premultiplied.a / 2) / premultiplied.a, 255));
  };
  return {unscale(premultiplied.r), unscale(premultiplied.g), unscale(premultiplied.b), premultiplied.a};
}

ImU32 to_u32(Rgba colour) { return IM_COL32(colour.r, colour.g, colour.b, colour.a); }
ImVec4 to_vec4(Rgba colour) { return rgba(colour.r, colour.g, colour.b, colour.a); }

void apply_theme(bool dark) {
  ImGuiStyle style;
  if (dark)
    ImGui::StyleColorsDark(&style);
  else
    ImGui::StyleColorsLight(&style);
  const Palette& p = palette_for(dark);
  const ImVec4 accent = rgba(p.accent.r, p.accent.g, p.accent.b);
  const ImVec4 selection = to_vec4(straight_colour(scaled_accent(p.accent, dark ? kDarkSelection : kLightSelection)));
  ImVec4* c = style.Colors;
  // Widgets at rest, hovered and pressed; labels and frames.
  const ImVec4 text = dark ? rgba(232, 230, 239) : rgba(29, 27, 38);
  const ImVec4 rest = dark ? gray(60) : gray(230);
  const ImVec4 hovered = dark ? gray(70) : gray(220);
  const ImVec4 pressed = dark ? gray(55) : gray(165);
  const ImVec4 window = dark ? rgba(29, 28, 37) : rgba(255, 255, 255);
  c[ImGuiCol_Text] = text;
  c[ImGuiCol_TextDisabled] = dark ? gray(140) : gray(150);
  c[ImGuiCol_WindowBg] = window;
  c[ImGuiCol_ChildBg] = rgba(0, 0, 0, 0);
  c[ImGuiCol_PopupBg] = window;
  c[ImGuiCol_Border] = dark ? gray(60) : gray(190);
  c[ImGuiCol_BorderShadow] = rgba(0, 0, 0, 0);
  c[ImGuiCol_FrameBg] = dark ? rgba(20, 19, 26) : rgba(250, 249, 252);  // behind text fields
  c[ImGuiCol_FrameBgHovered] = dark ? rgba(30, 29, 38) : rgba(243, 242, 247);
  c[ImGuiCol_FrameBgActive] = c[ImGuiCol_FrameBg];
  c[ImGuiCol_TitleBg] = window;
  c[ImGuiCol_TitleBgActive] = window;
  c[ImGuiCol_TitleBgCollapsed] = window;
  c[ImGuiCol_MenuBarBg] = dark ? rgba(23, 22, 29) : rgba(238, 236, 243);
  c[ImGuiCol_ScrollbarBg] = rgba(0, 0, 0, 0);
  c[ImGuiCol_ScrollbarGrab] = rest;
  c[ImGuiCol_ScrollbarGrabHovered] = hovered;
  c[ImGuiCol_ScrollbarGrabActive] = accent;
  c[ImGuiCol_CheckMark] = accent;
  c[ImGuiCol_SliderGrab] = accent;
  c[ImGuiCol_SliderGrabActive] = accent;
  c[ImGuiCol_Button] = rest;
  c[ImGuiCol_ButtonHovered] = hovered;
  c[ImGuiCol_ButtonActive] = pressed;
  c[ImGuiCol_Header] = selection;
  c[ImGuiCol_HeaderHovered] = hovered;
  c[ImGuiCol_HeaderActive] = pressed;
  c[ImGuiCol_Separator] = dark ? rgba(48, 46, 59) : rgba(224, 222, 232);
  c[ImGuiCol_SeparatorHovered] = accent;
  c[ImGuiCol_SeparatorActive] = accent;
  c[ImGuiCol_ResizeGrip] = rgba(0, 0, 0, 0);
  c[ImGuiCol_TextSelectedBg] = selection;
  c[ImGuiCol_NavHighlight] = accent;
  c[ImGuiCol_DragDropTarget] = accent;
  c[ImGuiCol_PlotLines] = accent;
  c[ImGuiCol_PlotHistogram] = accent;
  // Shapes and spacing, the same in both themes.
  style.WindowRounding = 10.0f;
  style.ChildRounding = 0.0f;
  style.PopupRounding = 6.0f;
  style.FrameRounding = 6.0f;
  style.GrabRounding = 6.0f;
  style.ScrollbarRounding = 6.0f;
  style.WindowBorderSize = 1.0f;
  style.PopupBorderSize = 1.0f;
  style.FrameBorderSize = 0.0f;
  style.ItemSpacing = ImVec2(8.0f, 7.0f);
  style.ItemInnerSpacing = ImVec2(8.0f, 7.0f);
  // Buttons: 10 across and, at the button text size, 26 points high.
  style.FramePadding = ImVec2(10.0f, (26.0f - ui::kButtonSize) / 2.0f);
  style.WindowPadding = ImVec2(12.0f, 12.0f);
  style.WindowTitleAlign = ImVec2(0.5f, 0.5f);
  style.ScrollbarSize = 10.0f;
  ImGui::GetStyle() = style;
  ui::set_field_look({(dark ? kDarkFieldOutline : kLightFieldOutline).u32(), p.accent.u32(),
                      (dark ? kDarkCaret : kLightCaret).u32()});
  ui::set_button_look(button_look(dark));
}

}  // namespace desktop
