/*
 * Turns named faces into ordered fallback lists, one per family, and hands them to the GUI layer.
 * The embedded faces pass through program_font_definitions, and install_fonts stores the result
 * for build_fonts to act on later. Order within a list matters, since its fonts are merged in that
 * order.
 */
#include "ui/fonts.h"

#include <string>
#include <vector>

#include "compute/fonts.h"
#include "ui/font_atlas.h"

namespace desktop {

ui::FontDefinitions program_font_definitions(std::span<const NamedFont> fonts) {
  ui::FontDefinitions definitions = ui::default_font_definitions();
  for (const auto& [name, bytes] : fonts) definitions.fonts[std::string(name)] = bytes;
  auto& families = definitions.families;
  if (auto p = families.find(std::string(ui::kProportional)); p != families.end())
    p->second.insert(p->second.begin(), "sans");
  if (auto m = families.find(std::string(ui::kMonospace)); m != families.end()) {
    m->second.insert(m->second.begin(), "mono");
    // Monospace becomes "mono", the toolkit's font, then "sans", which fills in only glyphs the
    // first two lack.
    m->second.push_back("sans");
  }
  std::vector<std::string> proportional;
  // Copied after "sans" went in front, so the families below inherit it along with the toolkit's
  // font.
  if (auto p = families.find(std::string(ui::kProportional)); p != families.end()) proportional = p->second;
  std::vector<std::string> bold = {"bold", "sans"};
  bold.insert(bold.end(), proportional.begin(), proportional.end());
  families[std::string(ui::kBold)] = std::move(bold);
  // Slanted text in a face drawn slanted, whose letters keep their joins.
  std::vector<std::string> italic = {"sans-it", "sans"};
  italic.insert(italic.end(), proportional.begin(), proportional.end());
  families[std::string(ui::kItalic)] = std::move(italic);
  const std::pair<std::string_view, std::string_view> math[] = {
      {ui::kMath, "serif"}, {ui::kMathItalic, "serif-it"}, {ui::kMathBold, "serif-bf"}};
  for (const auto& [family, first] : math) {
    std::vector<std::string> list = {std::string(first)};
    // "math-it" becomes serif-it, serif, sans, toolkit font; "math" already starts with "serif"
    // and skips this.
    if (first != "serif") list.push_back("serif");
    list.insert(list.end(), proportional.begin(), proportional.end());
    families[std::string(family)] = std::move(list);
  }
  return definitions;
}

ui::FontDefinitions embedded_font_definitions() {
  std::vector<NamedFont> fonts;
  for (const EmbeddedFont& font : embedded_fonts())
    fonts.push_back({font.name, ui::FontBytes{reinterpret_cast<const unsigned char*>(font.bytes.data()), font.bytes.size()}});
  return program_font_definitions(fonts);
}

// build_fonts doesn't compare the prebuilt atlas with the definitions, so both must come from the
// same faces.
void install_fonts() { ui::set_font_definitions(embedded_font_definitions(), ui::program_prebuilt_atlas()); }

}  // namespace desktop
