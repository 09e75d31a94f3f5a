// The App creator and the per-frame update: what the window runs.
#pragma once

#include <optional>
#include <string>

#include "app/state.h"

namespace desktop {

// The values of --open, --theme and --ask.
struct Options {
  std::optional<std::string> open;
  std::optional<std::string> theme;
  std::optional<std::string> ask;
};

// Sets up a new App in the current GUI context: fonts, theme, the warm-up
// thread, and the --ask question or the --open capability.
void create_app(App& app, const Options& options);

// One frame: takes in the workers' results, handles the global keys and
// lays out the top bar, the side panel, the central page and the About
// window. Between ImGui::NewFrame and ImGui::Render.
void update(App& app);

}  // namespace desktop
