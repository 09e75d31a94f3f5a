// The window's fonts: the toolkit's font families made from the program's
// embedded faces (compute/fonts.h), with the atlas prebuilt from them.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "ui/ui.h"

namespace desktop {

using NamedFont = std::pair<std::string_view, ui::FontBytes>;

// The toolkit's default definitions with `fonts` registered under their
// names (in order; a name that exists is replaced), "sans" in front of the
// proportional family, "mono" in front of the monospace family and "sans"
// after it, and the families "bold", "italic", "math", "math-it" and
// "math-bf" each defined anew in front of a copy of the proportional list.
ui::FontDefinitions program_font_definitions(std::span<const NamedFont> fonts);

// program_font_definitions of the embedded fonts.
ui::FontDefinitions embedded_font_definitions();

// Hands the embedded fonts and the program's families to the current
// GUI context, with the atlas prebuilt from them (ui::program_prebuilt_atlas);
// they are taken into use before the next frame. Calling it again hands over
// the same definitions.
void install_fonts();

}  // namespace desktop
