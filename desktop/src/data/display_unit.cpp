#include "data/display_unit.h"

#include <array>
#include <initializer_list>

#include "base/text.h"

namespace desktop {

namespace {

struct UnitWord {
  std::string_view word;   // as a meaning writes it
  std::string_view shown;  // as a value is shown with it
};

// The units the model's meanings name for quantities of no unit kind. A
// word that begins another (kWh and kWh/kg, W and W/m^2) comes after it:
// only a whole word matches.
constexpr std::array kMeaningUnits = {
    UnitWord{"degrees", "\u00B0"},  UnitWord{"degC", "\u00B0C"},  UnitWord{"percent", "%"},
    UnitWord{"per unit", "pu"},     UnitWord{"pu", "pu"},         UnitWord{"decimal hours", "h"},
    UnitWord{"hours", "h"},         UnitWord{"minutes", "min"},   UnitWord{"radians", "rad"},
    UnitWord{"nepers", "Np"},       UnitWord{"rpm", "rpm"},       UnitWord{"kWh/kg", "kWh/kg"},
    UnitWord{"kWh", "kWh"},         UnitWord{"MWh", "MWh"},       UnitWord{"Wh", "Wh"},
    UnitWord{"kW", "kW"},           UnitWord{"MW/Hz", "MW/Hz"},   UnitWord{"MW", "MW"},
    UnitWord{"W/m^2", "W/m^2"},     UnitWord{"W", "W"},           UnitWord{"Ah", "Ah"},
    UnitWord{"A/K", "A/K"},         UnitWord{"A^k h", "A^k h"},   UnitWord{"A", "A"},
    UnitWord{"kg/h", "kg/h"},       UnitWord{"g/h", "g/h"},       UnitWord{"Hz", "Hz"},
    UnitWord{"$/MWh", "$/MWh"},     UnitWord{"$/h", "$/h"},       UnitWord{"mH/km", "mH/km"},
    UnitWord{"nF/km", "nF/km"},     UnitWord{"ohm/km", "ohm/km"}, UnitWord{"uS/km", "\u00B5S/km"},
    UnitWord{"m/s", "m/s"},         UnitWord{"1/K", "1/K"},       UnitWord{"1/m", "1/m"},
    UnitWord{"eV", "eV"},
};

// The units a symbol's ending names, for an output whose meaning names
// none; the longer ending first. "_min" and "_h" are not among them: SOC_min
// is a minimum, not minutes.
constexpr std::array kSymbolEndings = {
    UnitWord{"_kWh_per_kg", "kWh/kg"}, UnitWord{"_rpm", "rpm"},  UnitWord{"_pct", "%"},     UnitWord{"_kWh", "kWh"},
    UnitWord{"_MWh", "MWh"},           UnitWord{"_Wh", "Wh"},    UnitWord{"_Ah", "Ah"},     UnitWord{"_kW", "kW"},
    UnitWord{"_deg", "\u00B0"},        UnitWord{"_kg_h", "kg/h"}, UnitWord{"_g_h", "g/h"},
};

// Words a sentence writes a unit as, besides the unit itself.
struct UnitNames {
  std::string_view unit;
  std::initializer_list<std::string_view> names;
};
const UnitNames kUnitNames[] = {
    {"W", {"watts", "watt"}},
    {"kW", {"kilowatts", "kilowatt"}},
    {"V", {"volts", "volt"}},
    {"A", {"amperes", "ampere", "amps"}},
    {"ohm", {"ohms", "\u03A9"}},
    {"var", {"vars"}},
    {"J", {"joules"}},
    {"C", {"coulombs"}},
    {"s", {"seconds", "second"}},
    {"min", {"minutes", "minute"}},
    {"h", {"hours", "hour"}},
    {"\u00B0", {"degrees", "degree", "deg"}},
    {"\u00B0C", {"degC", "degrees Celsius"}},
    {"%", {"percent", "per cent"}},
    {"rad", {"radians", "radian"}},
    {"pu", {"per unit", "per-unit"}},
    {"Ah", {"amp-hours", "ampere-hours"}},
    {"kWh", {"kilowatt-hours"}},
    {"$/h", {"per hour"}},
};

// Whether a word ends at `at` of text: the end, or a character that
// continues no word.
bool word_ends(std::string_view text, std::size_t at) {
  return at >= text.size() || !(qv::is_ascii_letter(text[at]) || qv::is_ascii_digit(text[at]) || text[at] == '^' ||
                                text[at] == '/');
}

// The unit word of the table at text[at], whole, followed by one of `ends`
// or the end of the text.
const UnitWord* unit_word_at(std::string_view text, std::size_t at, std::string_view ends) {
  for (const UnitWord& entry : kMeaningUnits) {
    if (text.substr(at, entry.word.size()) != entry.word) continue;
    const std::size_t after = at + entry.word.size();
    if (after == text.size() || ends.find(text[after]) != std::string_view::npos) return &entry;
  }
  return nullptr;
}

// The unit a meaning names: "pu" for a per-unit quantity ("per-unit
// resistance"), else the first place, from the left, where a unit word
// follows "in ", stands as a comma item, or opens parentheses as "pu".
std::string_view unit_of_meaning(std::string_view meaning) {
  if (meaning.starts_with("per-unit ")) return "pu";
  for (std::size_t at = 0; at < meaning.size(); ++at) {
    const std::string_view rest = meaning.substr(at);
    if (rest.starts_with("in ") && (at == 0 || meaning[at - 1] == ' ')) {
      if (const UnitWord* found = unit_word_at(meaning, at + 3, " ,;)")) return found->shown;
    } else if (rest.starts_with(", ")) {
      if (const UnitWord* found = unit_word_at(meaning, at + 2, ",")) return found->shown;
    } else if (rest.starts_with("(")) {
      const UnitWord* found = unit_word_at(meaning, at + 1, ",;)");
      if (found && found->shown == "pu") return found->shown;
    }
  }
  return {};
}

std::string_view unit_of_symbol(std::string_view symbol) {
  for (const UnitWord& entry : kSymbolEndings)
    if (symbol.ends_with(entry.word)) return entry.shown;
  return {};
}

}  // namespace

std::string display_unit(std::string_view symbol, std::string_view meaning, std::string_view unit) {
  if (!unit.empty() && unit != "1") return std::string(unit);
  if (std::string_view named = unit_of_meaning(meaning); !named.empty()) return std::string(named);
  return std::string(unit_of_symbol(symbol));
}

std::string_view unit_gap(std::string_view unit) {
  if (unit.empty() || unit == "\u00B0") return {};
  return " ";
}

bool begins_with_unit_name(std::string_view text, std::string_view unit) {
  if (unit.empty() || !text.starts_with(' ')) return false;
  text.remove_prefix(1);
  if (text.starts_with("in ")) text.remove_prefix(3);
  auto names = [&](std::string_view name) { return text.starts_with(name) && word_ends(text, name.size()); };
  if (names(unit)) return true;
  for (const UnitNames& entry : kUnitNames)
    if (entry.unit == unit)
      for (std::string_view name : entry.names)
        if (names(name)) return true;
  return false;
}

}  // namespace desktop
