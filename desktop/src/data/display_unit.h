// The unit a value is shown with, in a result row and in an explanation.
//
// Sections:
//   1. Picking the unit (display_unit)
//   2. Writing a value with it (unit_gap)
//   3. A unit a sentence writes itself (begins_with_unit_name)
//
// Many outputs are pure numbers to the engine (their kind has no unit) yet
// carry a unit all the same: their meaning or their symbol names it
// ("synchronous speed in rpm", "efficiency in percent", E_pack_kWh). A
// reader must see that unit beside the number, and see it once.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

// ---------------------------------------------------------------------------
// 1. Picking the unit

// The unit to show a value with: `unit` (the quantity's own, as the answer
// or the form gives it) unless it is empty or "1"; else the unit the
// meaning names, after "in" ("synchronous speed in rpm"), as a comma item
// ("loading: ..., percent") or in parentheses for per-unit values ("|I_a|
// (pu)"); else the unit the symbol ends in (n_sync_rpm, regulation_pct,
// E_pack_kWh); else the empty text, for a pure number. A unit word is
// shown as its symbol: "degrees" as "°", "degC" as "°C", "percent" as "%",
// "per unit" as "pu", "hours" as "h".
std::string display_unit(std::string_view symbol, std::string_view meaning, std::string_view unit);

// ---------------------------------------------------------------------------
// 2. Writing a value with it

// What stands between a value and its unit: nothing before the degree sign
// of an angle ("30°"), one blank before any other unit ("230.9 V",
// "50 °C"), nothing when there is no unit.
std::string_view unit_gap(std::string_view unit);

// ---------------------------------------------------------------------------
// 3. A unit a sentence writes itself

// Whether `text` (a sentence just after a value) begins with a blank and a
// name of `unit`, optionally after "in ": the unit itself or a word for it
// ("watts" for W, "degrees" for °, "percent" for %, "per unit" for pu),
// ending a word. False for an empty unit.
bool begins_with_unit_name(std::string_view text, std::string_view unit);

}  // namespace desktop
