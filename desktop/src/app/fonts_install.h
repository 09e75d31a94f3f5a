// The program's fonts in the GUI toolkit: the six embedded DejaVu files under
// their names and the named families built from them.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "app/ui.h"

namespace desktop {

using NamedFont = std::pair<std::string_view, ui::FontBytes>;

// The toolkit's default definitions with `fonts` registered under their
// names (in order; a name that exists is replaced), "sans" in front of the
// proportional family, "mono" in front of the monospace family and "sans"
// after it, and the families "bold", "math", "math-it" and "math-bf" each
// defined anew in front of a copy of the proportional list.
ui::FontDefinitions program_font_definitions(std::span<const NamedFont> fonts);

// Hands the program's font definitions to the current GUI context; they are
// taken into use before the next frame. Calling it again hands over the
// same definitions.
void install_fonts();

}  // namespace desktop
