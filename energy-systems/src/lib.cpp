#include "lib.h"

namespace energy {

std::string_view model_id() { return "energy_systems"; }

}  // namespace energy
