// The unit a value is shown with: the rule's own cases, every output of
// every capability, and the worked examples' rows and explanations, where
// each number carries its unit once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "compute/bridge.h"
#include "data/catalog.h"
#include "data/display_unit.h"
#include "data/form.h"
#include "framework/lib.h"

namespace desktop {
namespace {

// Each row passes symbol, meaning and unit to display_unit and compares the string it picks. The
// rows follow the sources in turn: the output's own unit, then a unit named in the meaning, then
// the ending of the symbol. P with the unit W stays W, and E_pack_kWh, whose meaning "pack energy"
// names no unit, gets kWh from its last part.
TEST(DisplayUnit, TheRulesCases) {
  struct Case {
    const char* symbol;
    const char* meaning;
    const char* unit;
    // The expected result. An empty string means the number is shown bare, which is right for
    // counts, ratios and coefficients.
    const char* shown;
  };
  // The rows with an empty result matter as much as the others, because they hold back a rule that
  // matches too eagerly. "cells in series" has a word after "in" that is no unit, and SOC_min ends
  // in what could be minutes.
  const Case cases[] = {
      {"P", "real power", "W", "W"},                                             // its own unit
      {"P_kW", "electrical power in kW", "1", "kW"},                              // "1" is no unit
      {"n_sync_rpm", "synchronous speed in rpm", "", "rpm"},                      // after "in"
      {"regulation_pct", "voltage regulation (E - V)/V in percent", "", "%"},     // a word as its symbol
      {"loading_pct", "loading: the larger current over its rating, percent", "", "%"},  // a comma item
      {"delta_deg", "angle of the sending voltage, degrees", "", "\u00B0"},
      {"T_cell_C", "cell temperature in degC", "", "\u00B0C"},
      {"sunrise_h", "sunrise, local clock time in decimal hours", "", "h"},
      {"Ia", "|I_a| (pu)", "", "pu"},                                             // parentheses, per unit
      {"Rf", "fault resistance (pu, default 0)", "", "pu"},
      {"flows", "line flows between buses, per unit, in the order given", "", "pu"},
      {"R_pu", "per-unit resistance", "", "pu"},
      {"w_kWh_per_kg", "work in kWh/kg", "", "kWh/kg"},                          // the longer word
      {"currents", "current in each time step in A (positive on discharge)", "", "A"},  // "in each" names none
      {"C_p", "Peukert capacity C_p in A^k h", "", "A^k h"},
      {"costs", "one row per unit: a ($/h), b ($/MWh), Pmax (MW)", "", ""},      // only per-unit parentheses
      {"N_series", "cells in series", "", ""},
      {"E_pack_kWh", "pack energy", "", "kWh"},                                   // the symbol's ending
      {"Q_pack_Ah", "pack capacity", "", "Ah"},
      {"efficiency_pct", "efficiency", "", "%"},
      {"SOC_min", "lowest state of charge", "", ""},                             // a minimum, not minutes
      {"Cp", "power coefficient 4a(1 - a)^2", "", ""},
      {"n", "day of the year (1 = 1 January)", "", ""},
  };
  // A failed row does not stop the loop, so one run lists every case a change to the rule has
  // broken, each named by its symbol.
  for (const Case& c : cases) EXPECT_EQ(display_unit(c.symbol, c.meaning, c.unit), c.shown) << c.symbol;
}

// Every output of the built-in catalogue: its own unit when it has one;
// else the unit below, by symbol ("" for a pure number).
TEST(DisplayUnit, EveryOutputOfEveryCapability) {
  // Keyed by the unit shown, with the symbols that get it. A symbol stands for all capabilities at
  // once, so it has to show the same unit wherever it appears without one of its own. P is under
  // MW here although a P whose own unit is W also exists in the cases above: such an output never
  // reaches this table.
  const std::map<std::string, std::vector<std::string>> shown_for_unitless = {
      {"",
       {"AM_absolute", "AM_relative", "A_mag", "Cp", "Ct", "FF", "N_cells", "N_parallel", "N_series", "SOC", "SOC_max",
        "SOC_min", "Z", "airmass", "capacity_factor", "clipped", "cos_aoi", "derate", "diffuse_fraction",
        "distance_factor", "efficiency", "efficiency_HHV", "efficiency_LHV", "energy_pattern_factor", "iam",
        "ideal_over_real", "k", "kt", "load_fraction", "performance_factor", "pf", "pf_in", "pf_oc", "pf_sc",
        "ratio_to_mean", "real_over_ideal", "s_maxT", "slip", "total_loss"}},
      {"$/MWh", {"lambda_"}},
      {"$/h", {"cost"}},
      {"%",
       {"efficiency_full_load_pct", "efficiency_max_pct", "efficiency_pct", "loading_pct", "margin_pct",
        "regulation_pct", "share1_pct_of_rating", "share2_pct_of_rating", "total_loss_pct", "voltage_drop_pct"}},
      {"A^k h", {"C_p"}},
      {"Ah", {"Q_pack_Ah", "capacity_Ah", "charge_out_Ah"}},
      {"Hz", {"df", "f"}},
      {"MW", {"P", "SIL_MW", "dP_gen", "dP_load_damping"}},
      {"MWh", {"AEP_MWh"}},
      {"Np", {"alpha_l"}},
      {"W/m^2", {"power_density"}},
      {"Wh", {"E_Wh"}},
      {"g/h", {"H2_g_h"}},
      {"h", {"day_length_h", "runtime_h", "solar_noon_h", "solar_time_h", "sunrise_h", "sunset_h"}},
      {"kW", {"P_kW", "mean_power_kW", "pdc_kW"}},
      {"kWh", {"E_pack_kWh", "energy_LHV_kWh"}},
      {"kWh/kg", {"specific_energy_kWh_per_kg", "w_kWh_per_kg"}},
      {"kg/h", {"H2_kg_h"}},
      {"mH/km", {"L_mH_per_km"}},
      {"min", {"eot_min"}},
      {"nF/km", {"C_nF_per_km"}},
      {"ohm/km", {"X_ohm_per_km"}},
      {"pu", {"I0", "I1", "I2", "Ia", "Ib", "Ic", "If", "In", "P_loss", "P_slack", "Q_gen", "Q_slack", "R_pu",
              "R_pu_new", "V", "V_lv_pu", "Va", "Vb", "Vc", "X_pu", "X_pu_new", "X_th", "Z_pu", "Z_pu_new",
              "flows"}},
      {"rad", {"beta_l"}},
      {"rpm", {"n_rotor_rpm", "n_sync_rpm"}},
      {"\u00B0",
       {"A_angle_deg", "B_angle_deg", "Zc_angle_deg", "angle_deg", "aoi_deg", "azimuth_deg", "declination_deg",
        "delta0_deg", "delta_cr_deg", "delta_deg", "delta_max_deg", "elevation_deg", "hour_angle_deg",
        "sunset_hour_angle_deg", "theta_deg", "zenith_deg"}},
      {"\u00B0C", {"T_cell_C", "T_module_C"}},
      {"\u00B5S/km", {"B_uS_per_km"}},
  };
  // The table turned round for lookup by symbol: the row Hz with df and f becomes df to Hz and f
  // to Hz. A symbol must stand in one row only, since a second row would silently replace the
  // first.
  std::map<std::string, std::string> expected;
  for (const auto& [shown, symbols] : shown_for_unitless)
    for (const std::string& symbol : symbols) expected[symbol] = shown;
  // Symbols the catalogue really gave without a unit, kept so that the last loop can find rows
  // that no longer match anything.
  std::map<std::string, bool> seen;
  for (const auto& [key, cap] : catalog_for_model(0).caps) {
    for (const Output& output : cap.outputs) {
      const std::string shown = display_unit(output.symbol, output.meaning, output.unit);
      // An output with its own unit must show it unchanged, and it needs no row in the table. This
      // counts on the catalogue leaving the field empty for a pure number: "1" would be compared
      // as a unit here, while display_unit takes it as none.
      if (!output.unit.empty()) {
        EXPECT_EQ(shown, output.unit) << key << " " << output.symbol;
        continue;
      }
      seen[output.symbol] = true;
      const auto it = expected.find(output.symbol);
      // This has to be an assertion that ends the test, because the next line reads through the
      // iterator. A new catalogue output without a unit therefore needs a row above before the
      // rest of the catalogue is checked.
      ASSERT_NE(it, expected.end()) << key << " " << output.symbol << " (\"" << output.meaning << "\") is in no row";
      EXPECT_EQ(shown, it->second) << key << " " << output.symbol << " (\"" << output.meaning << "\")";
    }
  }
  // The opposite direction: every row must have been used. Looking up a symbol that was not seen
  // inserts false, which fails the check, so a renamed or removed output cannot leave its old row
  // behind.
  for (const auto& [symbol, shown] : expected) EXPECT_TRUE(seen[symbol]) << symbol << " names no output without a unit";
}

// Two helpers that work on the text around a number. unit_gap gives what stands between number and
// unit: a space for V and for degrees Celsius, nothing for the bare degree sign or for no unit, so
// 60 degrees reads without a space. begins_with_unit_name tells whether the text after a number
// already says the unit.
TEST(DisplayUnit, GapsAndTheNamesASentenceWritesAUnitAs) {
  EXPECT_EQ(unit_gap("V"), " ");
  EXPECT_EQ(unit_gap("\u00B0C"), " ");
  EXPECT_EQ(unit_gap("\u00B0"), "");
  EXPECT_EQ(unit_gap(""), "");
  struct Case {
    // The text from the character right after the number, so its leading space is part of the
    // case: "watts" without one is not accepted as a name for W.
    const char* after;
    const char* unit;
    bool names;
  };
  // A name may be the symbol, a word, or a phrase such as "in watts", and punctuation may follow
  // it. It must match the whole unit: " Wh" does not name W, " watts" does not name kW, and the
  // Celsius sign does not name the plain degree. For $/h the words "per hour" are enough, and an
  // empty unit is named by nothing.
  const Case cases[] = {
      {" watts.", "W", true},         {" W, and", "W", true},          {" in watts", "W", true},
      {" degrees above", "\u00B0", true}, {" degC (324 K)", "\u00B0C", true}, {" percent", "%", true},
      {" per unit,", "pu", true},     {" amp-hours.", "Ah", true},     {" kilowatts.", "kW", true},
      {" per hour.", "$/h", true},    {" rpm, or", "rpm", true},       {" Wh", "W", false},
      {" watts", "kW", false},        {" of energy", "kWh", false},    {"watts", "W", false},
      {" in the order", "pu", false}, {" degrees", "", false},         {" \u00B0C", "\u00B0", false},
  };
  for (const Case& c : cases) EXPECT_EQ(begins_with_unit_name(c.after, c.unit), c.names) << c.after << " " << c.unit;
}

// The text of the template that gave an explanation: the one whose words
// before its first placeholder begin it.
std::string template_used(const Explain& templates, std::string_view explanation) {
  // The standard text is tried first, so it wins when both templates open with the same words. An
  // empty return means that neither one matched.
  for (const std::optional<std::string>* text : {&templates.standard, &templates.brief}) {
    if (!*text) continue;
    // Without a placeholder find gives npos, and the whole template becomes the lead. A template
    // "Slip is {out:slip}." would give the lead "Slip is ". One that opens with a placeholder has
    // an empty lead, which begins every explanation.
    const std::string lead = (*text)->substr(0, (*text)->find('{'));
    if (explanation.starts_with(lead)) return **text;
  }
  return {};
}

// Every worked example: each row shows the unit the rule picks, and each
// number its explanation names carries that unit once, written by the
// template or after the number, never both.
TEST(DisplayUnit, WorkedExamplesShowEachUnitOnce) {
  const Catalog& catalog = catalog_for_model(0);
  for (const auto& [key, cap] : catalog.caps) {
    SCOPED_TRACE(key);
    std::optional<CapForm> form = build_capability_screen(key);
    ASSERT_TRUE(form.has_value());
    // The call returns a pair, and only the result is needed here. The second half is the request
    // text, which the figure tests use.
    const ComputeResult result = compute_capability(energy::model_records()[0], *form).first;
    ASSERT_TRUE(result.solved) << result.message;
    for (const ResultRow& row : result.rows) {
      // Rows carry only a symbol, so the catalogue's output is looked up to get the meaning and
      // unit that display_unit needs. A row without an output ends the test before the pointer is
      // read.
      const Output* output = nullptr;
      for (const Output& o : cap.outputs)
        if (o.symbol == row.symbol) output = &o;
      ASSERT_NE(output, nullptr) << row.symbol;
      EXPECT_EQ(row.unit, display_unit(output->symbol, output->meaning, output->unit)) << row.symbol;
    }
    // An explanation is optional. Without one only the units of the rows are checked for this
    // capability.
    if (!result.explanation) continue;
    const std::string& text = *result.explanation;
    const std::string used = template_used(catalog.explain.at(key), text);
    ASSERT_FALSE(used.empty()) << text;
    for (const ResultRow& row : result.rows) {
      if (row.unit.empty()) continue;
      const std::string with_unit = row.value_text + std::string(unit_gap(row.unit)) + row.unit;
      // Looks at every place where number and unit stand together and fails if the unit is named
      // again straight after, as in "0 W watts". The search resumes one character further on, so
      // overlapping matches are not missed.
      for (std::size_t at = text.find(with_unit); at != std::string::npos; at = text.find(with_unit, at + 1))
        EXPECT_FALSE(begins_with_unit_name(std::string_view(text).substr(at + with_unit.size()), row.unit))
            << row.symbol << " twice: " << text.substr(at, 40);
      // Only a row the template refers to by placeholder has to appear with its unit. Other rows
      // may be absent from the text, or their digits may turn up in it by chance.
      const bool named = used.find("{out:" + row.symbol + "}") != std::string::npos ||
                         used.find("{val:" + row.symbol + "}") != std::string::npos;
      if (!named) continue;
      // One place with the unit is enough. The digits can also occur inside another number, as 0
      // does in 1500, and those places must not count against the row.
      bool carried = false;
      for (std::size_t at = text.find(row.value_text); at != std::string::npos && !carried;
           at = text.find(row.value_text, at + 1)) {
        const std::string_view after = std::string_view(text).substr(at + row.value_text.size());
        // The unit may come from the code or from the template's own words. "1500 rpm" passes by
        // the first test, while "0 watts" for W passes only by the second.
        carried = after.starts_with(std::string(unit_gap(row.unit)) + row.unit) ||
                  begins_with_unit_name(after, row.unit);
      }
      EXPECT_TRUE(carried) << row.symbol << " " << row.value_text << " without " << row.unit << ": " << text;
    }
  }
}

// What a reader sees of a few worked examples.
TEST(DisplayUnit, WorkedExplanationsReadWithTheirUnits) {
  struct Case {
    const char* key;
    const char* fragment;
  };
  // Exact pieces of the finished sentences, so both the rounding of the numbers and the wording
  // are pinned. The speed row can be checked by hand: 1500 rpm times 2 pi / 60 is 157.08 rad/s. A
  // list takes its unit once, after the closing bracket, not after each number.
  const Case cases[] = {
      {"energy_hydrogen_tank", "chemical energy (lower heating value) of 1338.63 kWh."},
      {"energy_long_line", "the total line losses are 0 watts."},
      {"energy_synchronous_speed", "synchronous speed of 1500 rpm, or 157.08 rad/s."},
      {"energy_battery_pack_sizing", "stores 14.4 kWh of energy"},
      {"energy_short_line", "a voltage regulation of 0 %, while the comparison of input and output power reveals an "
                            "efficiency of 100 %."},
      {"energy_electrolyser", "The resulting specific energy is 53.1807 kWh/kg,"},
      {"energy_air_mass", "For a solar zenith angle of 60\u00B0,"},
      {"energy_per_unit_impedance", "a base impedance of 174.24 ohms and a base current of 437.387 amperes."},
      {"energy_economic_dispatch", "a total operating cost of 6682.5 per hour."},
      {"energy_dc_power_flow", "the bus angles are [0, -5.72958, -17.1887]\u00B0."},
  };
  for (const Case& c : cases) {
    std::optional<CapForm> form = build_capability_screen(c.key);
    ASSERT_TRUE(form.has_value()) << c.key;
    const ComputeResult result = compute_capability(energy::model_records()[0], *form).first;
    // Also covers an example that did not solve and so has nothing to explain, and must pass
    // before the text is read.
    ASSERT_TRUE(result.explanation.has_value()) << c.key;
    EXPECT_NE(result.explanation->find(c.fragment), std::string::npos) << c.key << ": " << *result.explanation;
  }
}

}  // namespace
}  // namespace desktop
