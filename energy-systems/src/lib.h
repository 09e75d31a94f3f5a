// The model's registration: its id and, as the model is built up, its record.
#pragma once

#include <string_view>

namespace energy {

// The id under which this model is known to the engine and the desktop.
std::string_view model_id();

}  // namespace energy
