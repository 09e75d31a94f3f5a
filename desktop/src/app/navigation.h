// Opening capability screens: from a search hit, a topic, the command line
// or a question's reading. Each opening moves the App's job number on, so a
// computation of the screen it replaces is never taken into the new one.
#pragma once

#include <string_view>

#include "app/state.h"

namespace desktop {

// Opens the screen of a capability of this model with its form prefilled
// from the worked example, and computes it when `compute_now`. Another model
// id or an unknown key changes nothing.
void select_capability(App& app, std::string_view model_id, std::string_view key, bool compute_now);

// Opens a capability for the stored question reading and fills its form
// from what was read; computes when the reading allows it.
void open_with_reading(App& app, std::string_view model_id, std::string_view key);

// Reads the App's ask text and keeps what came of it; opens the capability
// of a reading.
void submit_question(App& app);

}  // namespace desktop
