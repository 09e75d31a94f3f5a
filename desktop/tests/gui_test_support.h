// A GUI context without a window, for tests of what the screens draw and of
// the toolkit settings.
#pragma once

#include <imgui.h>

#include <functional>

#include "ui/ui.h"

namespace desktop {

class HeadlessGui {
 public:
  HeadlessGui() {
    previous_ = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1320, 860);
    io.DeltaTime = 1.0f / 60.0f;
  }
  ~HeadlessGui() {
    ui::release_layer();
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
  }
  HeadlessGui(const HeadlessGui&) = delete;
  HeadlessGui& operator=(const HeadlessGui&) = delete;

  // Runs `body` inside one frame in a window of the given width.
  void frame(float width, const std::function<void()>& body) {
    ui::build_fonts();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, 800));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoDecoration);
    body();
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::EndFrame();
  }

 private:
  ImGuiContext* previous_ = nullptr;
  ImGuiContext* context_ = nullptr;
};

}  // namespace desktop
