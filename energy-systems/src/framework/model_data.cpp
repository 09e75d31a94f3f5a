#include "framework/model_data.h"

// Defined by the generated source that embeds data/model.json
// (embed_data_file in energy-systems/CMakeLists.txt).
extern "C" const char energy_model_data_begin[];
extern "C" const char energy_model_data_end[];

namespace energy {

std::string_view model_data_text() {
  return std::string_view(energy_model_data_begin,
                          static_cast<std::size_t>(energy_model_data_end - energy_model_data_begin));
}

}  // namespace energy
