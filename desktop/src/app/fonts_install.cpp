/*
 * Starts from the toolkit's font definitions, adds the program's fonts and arranges the family
 * lists, then hands the result to the toolkit. The lists build on each other, so the proportional
 * family must be extended before it is copied into the bold and math families.
 */
#include "app/fonts_install.h"

#include <string>
#include <vector>

namespace desktop {

namespace {

// The embedded files by name, in the order they are registered. Until the
// program carries the font files, each name stands for the toolkit's own
// font.
std::vector<NamedFont> embedded_fonts() {
  return {{"sans", {}}, {"bold", {}}, {"mono", {}}, {"serif", {}}, {"serif-it", {}}, {"serif-bf", {}}};
}

}  // namespace

ui::FontDefinitions program_font_definitions(std::span<const NamedFont> fonts) {
  ui::FontDefinitions definitions = ui::default_font_definitions();
  for (const auto& [name, bytes] : fonts) definitions.fonts[std::string(name)] = bytes;
  auto& families = definitions.families;
  if (auto p = families.find(std::string(ui::kProportional)); p != families.end())
    p->second.insert(p->second.begin(), "sans");
  if (auto m = families.find(std::string(ui::kMonospace)); m != families.end()) {
    m->second.insert(m->second.begin(), "mono");
    m->second.push_back("sans");
  }
  // Copied after "sans" was put in front, so the copy carries it too. If the toolkit defines no
  // proportional family the list stays empty, and "bold" still has the "sans" named below.
  std::vector<std::string> proportional;
  if (auto p = families.find(std::string(ui::kProportional)); p != families.end()) proportional = p->second;
  std::vector<std::string> bold = {"bold", "sans"};
  bold.insert(bold.end(), proportional.begin(), proportional.end());
  families["bold"] = std::move(bold);
  const std::pair<const char*, const char*> math[] = {{"math", "serif"}, {"math-it", "serif-it"}, {"math-bf", "serif-bf"}};
  for (const auto& [family, first] : math) {
    std::vector<std::string> list = {first};
    // "math-it" becomes serif-it, serif, then the proportional fonts; "math" already begins with
    // serif, so it is not added twice.
    if (std::string_view(first) != "serif") list.push_back("serif");
    list.insert(list.end(), proportional.begin(), proportional.end());
    families[family] = std::move(list);
  }
  return definitions;
}

void install_fonts() {
  const std::vector<NamedFont> fonts = embedded_fonts();
  ui::set_font_definitions(program_font_definitions(fonts));
}

}  // namespace desktop
