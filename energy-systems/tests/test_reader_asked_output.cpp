// The output a question asks for, on the built-in model: named by its words,
// by a noun phrase without a question word, or by the unit it is asked in;
// the answer leads with it. A unit no result is given in is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::text_of;
using energy::testing::expect_target_or_refused;
using energy::testing::TargetCase;

// A case's question is answered with its target, value and unit, or
// refused where it names no target.
struct AskedCase {
  const char* why;
  const char* question;
  const char* target;  // empty: refused
  double value = 0.0;
  const char* unit = "";
};

void expect_answer_or_refusal(const AskedCase& c) {
  const qv::AskResult r = ask(c.question);
  if (std::string(c.target).empty()) {
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.why << ": " << text_of(r, "target");
    return;
  }
  ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.why << ": " << text_of(r, "message");
  EXPECT_EQ(text_of(r, "target"), c.target) << c.why;
  const qv::JsonValue& answer = *r.find("answer");
  EXPECT_EQ(text_of(answer, "solved_for"), c.target) << c.why;
  EXPECT_EQ(text_of(answer, "unit"), c.unit) << c.why;
  const std::optional<double> value = answer.find("value")->as_f64();
  ASSERT_TRUE(value) << c.why;
  EXPECT_NEAR(*value, c.value, 1e-9 * std::fabs(c.value)) << c.why;
}

TEST(ReaderAskedOutput, TheAskedOutputLeadsTheAnswer) {
  using Case = AskedCase;
  const Case cases[] = {
      {"a result the capability's name lists, asked without a question word",
       "Slip of a 6-pole motor at 960 rpm on 50 Hz?", "slip", 0.04, ""},
      {"the same asked with a question word", "What is the slip of a 6-pole motor at 960 rpm on 50 Hz?", "slip", 0.04,
       ""},
      {"a qualified result of the name", "Rotor speed of a 4-pole 50 Hz motor at 4% slip?", "n_rotor_rpm", 1440.0, ""},
      // A word that says only that a result is a count or a value names
      // nothing the capability does not know.
      {"the number of a count asked",
       "A 72 V, 7.2 kWh pack is to be built from 3.6 V, 20 Ah cells. Find the total number of cells.", "N_cells",
       100.0, ""},
      {"the number of strings asked", "Given: pack 96 V, 15 kWh; cells 3.6 V, 50 Ah. Find: number of parallel strings.",
       "N_parallel", 4.0, ""},
      {"an angular speed asked in rad/s is the output in rad/s, not the rpm one",
       "Synchronous speed in rad/s of a 4-pole 50 Hz machine?", "omega_sync", 50.0 * M_PI, "rad/s"},
      {"a unit said in words picks the output given in it", "What is the solar declination in radians on day 172?",
       "declination_rad", 0.409275919555, "rad"},
      {"an output in minutes asked in seconds", "What is the equation of time in seconds on day 307?", "eot_s",
       981.928976667, "s"},
      {"a quantity in another unit of its dimension leads converted",
       "What is the day length in min at latitude 40, longitude 0, utc offset 0, day 172?", "day_length_h",
       890.776376316, "min"},
      {"a clock time's colon is no colon a terse question asks after",
       "Solar elevation at 35° N, 120° W on day 100 at 10:30 local standard time (UTC-8)?", "elevation_deg",
       55.5112179664, ""},
      {"the output in the unit asked, where the capability gives it in two",
       "What is the turbine output in kW at 7 m/s for a power curve with speeds [3, 5, 8, 12, 25] and powers [0, "
       "150, 800, 2000, 2000] kW?",
       "P_kW", 583.333333333, ""},
      {"the unit a question counts in names the result given in it (sqrt(400 W / 2 kW) of 160 kVA)",
       "At how many kVA does a 160 kVA transformer (no-load loss 400 W, full-load copper loss 2 kW) reach maximum "
       "efficiency at unity power factor?",
       "S_at_max", 71554.1752800, "VA"},
      {"an asked unit that no output is given in converts the one the stated values choose",
       "What is the turbine output in MW at 7 m/s for a power curve with speeds [3, 5, 8, 12, 25] and powers [0, 150, "
       "800, 2000, 2000] kW?",
       "P_kW", 0.583333333333, "MW"},
      {"a capability of the same inputs whose result for these words is another kind of quantity (the hydrogen a "
       "fuel-cell stack consumes) leaves the stack's power untold by nothing",
       "Stack power in watts: 60 cells, 0.68 V each, 150 A.", "P", 6120.0, "W"},
      {"a noun of a verb the output's meaning says ('consumption' of 'water consumed')",
       "Water consumption of a 50-cell electrolyser at 1.8 V per cell and 1000 A?", "H2O_kg_s", 0.00466788049649,
       "kg/s"},
      {"the form a number is asked in picks the output written so, never the primary in the other",
       "Total loss as a fraction with 2% soiling, 3% shading, 1% snow, 2% mismatch, 2% wiring, 0.5% connections, 1.5% "
       "LID, 1% nameplate, 5% age and 3% availability?",
       "total_loss", 0.191881588773, ""},
      {"one quantity in two units, none asked: the unit the question writes its values in",
       "power curve 3m/s 0kw, 5m/s 150kw, 8m/s 800kw, 12m/s 2000kw, 25m/s 2000kw. output at 7m/s?", "P_kW",
       583.333333333, ""},
      {"the same with a unit asked: the output in it",
       "power curve 3m/s 0kw, 5m/s 150kw, 8m/s 800kw, 12m/s 2000kw, 25m/s 2000kw. output at 7m/s in W?", "P",
       583333.333333, "W"},
      {"a capital letter ending the asked phrase, the letter its symbol opens with, is the writer's symbol for it",
       "Given: n = 45; formula: Spencer.\nFind: the equation of time E in minutes.", "eot_min", -14.2571618544, ""},
      {"a kind of quantity asked ('how much power') is the output of that kind, not one that only holds the word",
       "How much power does an ideal actuator disc of 50 m diameter extract from a 7 m/s wind at an air density of "
       "1.2 kg/m³ with an axial induction factor of 0.3?",
       "P", 237603.36478, "W"},
      {"an unqualified name of a quantity asks the quantity, not a function of it ('aoi' is the angle, not its "
       "cosine)",
       "panel tilt 25 facing az 150, sun zenith 40 az 200. aoi?", "aoi_deg", 29.6703573732, ""},
      {"the function said picks the result that is it ('cos' of the cosine)",
       "roof tilted 30 facing az 240, sun zenith 60 az 210. cos of aoi?", "cos_aoi", 0.808012701892, ""},
      {"the same with the function in full and the angle in other words",
       "Cosine of the incidence angle on a collector tilted 25° facing azimuth 150° with the sun at a zenith angle of "
       "40° and an azimuth of 200°?",
       "cos_aoi", 0.868887729385, ""},
      {"a result named whole that no capability of the same inputs names tells it from them (solar noon is no "
       "result of the hour angle's)",
       "For the plant at 48.1° N, 11.6° E on Central European Time (UTC+1), what clock time is solar noon on day 200?",
       "solar_noon_h", 12.3298974608, ""},
      {"a word that only describes the primary's head (\"power\" of \"power coefficient\") and heads another "
       "result asks that result",
       "Actuator disc: induction factor 0.25, air 1.225 kg/m3, rotor 60 m, wind 8 m/s, disc power?", "P",
       498759.249684, "W"},
      {"the primary named whole is still the primary",
       "Actuator disc: induction factor 0.25, air 1.225 kg/m3, rotor 60 m, wind 8 m/s, power coefficient?", "Cp",
       0.5625, ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// One result shape: the result's target, its request's target, and the
// answer's target, solved_for, phrase, value and unit all name the output
// the question asks for, in the unit it asks in, while that output's row
// among the values stays in its own unit (the rows are what a scorer
// reads). A question that names no output leads with the primary one, its
// own meaning beside it (not the first declared output's).
TEST(ReaderAskedOutput, TheResultNamesTheAskedOutputThroughout) {
  struct Case {
    const char* name;
    const char* question;
    const char* target;   // the result's and the request's; "" for null
    const char* leading;  // the answer's target and solved_for
    const char* phrase;
    double value;  // the answer's value, in `unit`
    const char* unit;
    double row;  // the leading output's row, in its own unit
  };
  const Case cases[] = {
      {"the primary output asked", "What is the synchronous speed of a 4-pole motor at 50 Hz?", "n_sync_rpm",
       "n_sync_rpm", "synchronous speed in rpm", 1500.0, "", 1500.0},
      {"another output asked", "What is the slip of a 6-pole motor at 960 rpm on 50 Hz?", "slip", "slip",
       "slip (n_s - n)/n_s", 0.04, "", 0.04},
      {"asked in kW, given in W",
       "What is the power in the wind in kW for an 80 m rotor at 9 m/s and air density 1.225 kg/m3?", "P_wind",
       "P_wind", "power in the wind through the swept area", 2244.41662358, "kW", 2244416.62358},
      {"asked in minutes, given in hours",
       "What is the day length in minutes at latitude 40, longitude 0, utc offset 0, day 172?", "day_length_h",
       "day_length_h", "day length in hours", 890.776376316, "minutes", 14.8462729386},
      {"no output named: the primary, not the first declared", "Peukert: currents = [1, 10], times = [100, 10], I = 5 A",
       "", "runtime_h", "run time at I in hours", 20.0, "", 20.0},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
    EXPECT_EQ(text_of(*r.find("request"), "target"), c.target) << c.name;
    const qv::JsonValue& answer = *r.find("answer");
    EXPECT_EQ(text_of(answer, "target"), c.leading) << c.name;
    EXPECT_EQ(text_of(answer, "solved_for"), c.leading) << c.name;
    EXPECT_EQ(text_of(answer, "phrase"), c.phrase) << c.name;
    EXPECT_EQ(text_of(answer, "unit"), c.unit) << c.name;
    const std::optional<double> value = answer.find("value")->as_f64();
    ASSERT_TRUE(value) << c.name;
    EXPECT_NEAR(*value, c.value, 1e-9 * std::fabs(c.value)) << c.name;
    const std::optional<double> row = energy::testing::output_value(answer, c.leading);
    ASSERT_TRUE(row) << c.name;
    EXPECT_NEAR(*row, c.row, 1e-9 * std::fabs(c.row)) << c.name;
  }
}

// A unit that no output of the asked quantity is given in is no answer's
// unit: the question is refused naming it, never answered in another unit.
// The asked phrase, wherever the question form closes it, is matched whole
// by the output answered, in the unit asked: the output whose own unit the
// asked one is, else the output of that dimension converted; a phrase no
// output holds whole is refused, never answered by the primary output.
TEST(ReaderAskedOutput, TheAskedPhraseIsMatchedWholeOrRefused) {
  using Case = AskedCase;
  const char* const compression = "Hydrogen is compressed isentropically from 5 bar and 300 K to 50 bar. ";
  const std::string in_kwh_per_kg = std::string(compression) + "What is the compression work per kilogram in kWh/kg?";
  const std::string in_mj_per_kg = std::string(compression) + "What is the compression work per kilogram in MJ/kg?";
  const std::string in_celsius = std::string(compression) + "What is the outlet temperature in °C?";
  const std::string in_kelvin = std::string(compression) + "What is the outlet temperature in K?";
  const char* const swing =
      "equal-area criterion: Pm 0.9 pu, Pmax pre-fault 2.0, Pmax during fault 0.4, Pmax post-fault 1.6 -> ";
  const std::string max_rotor_angle = std::string(swing) + "max rotor angle, deg?";
  const std::string final_rotor_angle = std::string(swing) + "final rotor angle, deg?";
  const std::string clearing_angle = std::string(swing) + "critical clearing angle, deg?";
  const Case cases[] = {
      {"an asked unit that is one output's own picks that output", in_kwh_per_kg.c_str(), "w_kWh_per_kg",
       1.12950719044},
      // Words that three results hold alike ("power") are the one worked
      // out at a given input the question states (the power coefficient),
      // where the others take no value of it; with none stated they tie.
      // The device the capability models, said before the result's noun,
      // says whose result it is ("the module current" of the single-diode
      // model's terminal current, "the turbine power" at a given Cp).
      {"the module current of the single-diode model", "Given: V = 20 V; IL = 7.2 A; I0 = 5e-10 A; Rs = 0.25 ohm; "
       "Rsh = 250 ohm; nNsVth = 1.6 V. Find: module current.", "I", 7.11247986511, "A"},
      {"the turbine power at its coefficient", "Given: rotor diameter 40 m; wind speed 12 m/s; air density 1.16 kg/m³; "
       "power coefficient Cp = 0.42.\nFind: turbine power.", "P", 528969.80995, "W"},
      // A word before the asked head that says only that a value is asked
      // ("actual", "overall") is passed over.
      {"the actual pack energy", "We want 51.2 V nominal and 15 kWh, built from 3.2 V / 280 Ah prismatic cells. After "
       "rounding the cell counts up, what is the actual pack energy in kWh?", "E_pack_kWh", 28.672, ""},
      // A past auxiliary ends the asked words as a present one does.
      {"the asked words before 'did'", "Panel tilted 25° with azimuth 170°; sun at zenith 30° and azimuth 145°. What "
       "angle of incidence did the beam have?", "aoi_deg", 12.4733224423, ""},
      // A word the target's meaning says and another result only spells in
      // its symbol ("loss" of Q_loss, the reactive power absorbed) names the
      // target: losses are the real losses, and in kvar no result.
      {"losses of a transformer are its real losses",
       "tx 1000kva 11/0.415kv uk 5% ukr 1% p0 1.7kw i0 .5%, load 700kw 300kvar, total losses?", "P_loss",
       7761.94221449, "W"},
      {"the same asked in kvar", "tx 1000kva 11/0.415kv uk 5% ukr 1% p0 1.7kw i0 .5%, load 700kw 300kvar, losses in "
       "kvar?", ""},
      {"a power asked alike, the coefficient one result is worked out at stated",
       "rotor 40m rho 1.2 wind 25mph cp .42, power?", "P", 442048.156884, "W"},
      {"the same with no coefficient stated", "rotor 40m rho 1.2 wind 25mph, power?", ""},
      {"a word one of them holds still names it", "rotor 40m rho 1.2 wind 25mph cp .42, power in the wind?", "P_wind",
       1052495.61163, "W"},
      {"an asked unit of the dimension converts the output of it", in_mj_per_kg.c_str(), "w", 4.06622588559, "MJ/kg"},
      {"a temperature asked in °C", in_celsius.c_str(), "T2", 305.167086298, "°C"},
      {"the same in K", in_kelvin.c_str(), "T2", 578.317086298, "K"},
      {"the words after the last comma ask, after a topic that runs into its values",
       "isentropic h2 compression 5 bar 300 K to 50 bar, outlet temp?", "T2", 578.317086298, "K"},
      {"the words after an arrow ask, with the unit after their comma", clearing_angle.c_str(), "delta_cr_deg",
       80.9095717677},
      {"a phrase after an arrow that no output holds whole is refused", final_rotor_angle.c_str(), ""},
      {"a result's other name with 'max' for its 'maximum' ('maximum rotor angle')", max_rotor_angle.c_str(),
       "delta_max_deg", 145.771133672},
      // One word after the last stop that is no noun asks nothing the topic
      // before the values names ("econ dispatch units" are no units' outputs
      // asked by "total?").
      {"one word that is no noun after the last stop, after a topic that names a result",
       "economic dispatch units: 90+6.8p+0.011p2 (30-200MW), 130+6.2p+0.014p2 (40-220MW), load 300MW. total?", ""},
      {"the same of a three-phase load", "star load 690 V, 40 A, pf 0.85 lagging. overall?", ""},
      {"'the current' of a fault that gives several currents is a tie, not the fault's",
       "DLG fault with X1 = 0.15, X2 = 0.15, X0 = 0.25 pu: what is the current?", ""},
      {"'the fault current' is the fault's", "DLG fault with X1 = 0.15, X2 = 0.15, X0 = 0.25 pu: what is the fault current?",
       "Ib", 6.21761828358},
      {"an output's symbol that is a word is its noun: its qualifier alone names it in part",
       "Inverter output (PVWatts): pdc = 3 kW, pdc0 = 4 kW. What is the conversion?", ""},
      {"the qualifier with the noun names it", "Inverter output (PVWatts): pdc = 3 kW, pdc0 = 4 kW. What is the conversion efficiency?",
       "efficiency", 0.962075334648},
      {"a word several results hold alike, asked with its mark, names the one worked out at the coefficient stated",
       "rotor 80m, 9 m/s, rho 1.2 kg/m3, cp 0.42, power?", "P", 923417.125129, "W"},
      // The unit asked right after the words after an arrow ends them: the
      // opening words ("ind motor") do not ask instead.
      {"a percent after the words after an arrow", "ind motor 400V 50Hz 4p delta, R1 .3 X1 .9 R2 .25 X2 .9 Xm 30, "
       "s=0.03, rot losses 600W -> eff %?", "efficiency_pct", 91.9990721743},
      // A connector after the words after an arrow ends them before the
      // values they are asked from: the name before the arrow does not ask
      // instead (it named the primary result).
      {"the beam part after an arrow, from values", "erbs -> dni from ghi 800, zen 25, doy 180?", "dni", 619.525865055,
       "W/m^2"},
      {"the clearness index after an arrow, given values", "erbs -> kt given ghi 800 w/m2, zenith 25, day 180",
       "kt", 0.668382971752},
      {"the cell temperature after an arrow, with values", "noct model -> cell temp with poa 800 w/m2, amb 25c, noct 45c",
       "T_cell_C", 50.0},
      // A unit said in words apart from any value picks the one result of
      // the quantity given in it; two such units said leave them tied.
      {"a unit said in a sentence of its own", "Equation of time on day 200 by Spencer? I want it in seconds.", "eot_s",
       -371.630859023, "s"},
      {"two units said apart", "Equation of time on day 200 by Spencer; seconds or minutes, whichever is easier.", ""},
      // Whose the asked quantity is, said after "does" or "by", is a word of
      // another result than the one its head picks: a tie, not that one.
      {"the subject after 'does' says another result's word",
       "Newton load flow: line 1-2 r = 0.02, x = 0.08, b = 0 pu; line 2-3 r = 0.01, x = 0.06, b = 0 pu; bus 3 load "
       "0.9 + j0.3; bus 2: PV generator, P = 0.4 pu, |V2| = 1.01 pu; slack held at 1.02 pu. How much reactive power "
       "does the slack bus provide?", ""},
      {"the agent after 'by' says another result's word",
       "Newton load flow: line 1-2 r = 0.02, x = 0.08, b = 0 pu; line 2-3 r = 0.01, x = 0.06, b = 0 pu; bus 3 load "
       "0.9 + j0.3; bus 2: PV generator, P = 0.4 pu, |V2| = 1.01 pu; slack held at 1.02 pu. Reactive power delivered "
       "by the slack?", ""},
      {"a word that says a value is not exact runs the topic into its value: the words after the last comma ask",
       "short line around 33kv at recv end, 8 MW pf .9 lag, r 2 x 4 ohm per phase, regulation %?", "regulation_pct",
       2.91650193734, ""},
      // The words after the topic's comma may close with the unit asked,
      // the values after the question mark: they ask, not the topic's
      // words, whose primary result would stand in for them.
      {"a percent sign closing the asked words before a question mark amid the text",
       "medium line nominal pi, efficiency %? Vr 132 kV, 50 MW, pf 0.85 lagging, R 10 ohm, X 40 ohm, B 0.0003 S",
       "efficiency_pct", 96.3449711186, ""},
      {"the same with 'in %'",
       "long line, regulation in %? Vr 400 kV, 250 MW, pf 0.95 lagging, R 12 ohm, X 120 ohm, B 0.9 mS",
       "regulation_pct", 10.0267254278, ""},
      {"the same with the percent in brackets",
       "short line, efficiency (%)? Vr 33 kV, 8 MW, pf 0.9 lagging, R 2 ohm, X 4 ohm", "efficiency_pct",
       98.2184413589, ""},
      {"a unit of some dimension in brackets is the unit asked",
       "short line, losses (kW)? Vr 33 kV, 8 MW, pf 0.9 lagging, R 2 ohm, X 4 ohm", "losses", 145.10990942, "kW"},
      {"words after the topic that name another result than its primary, closed by a bare unit, are no primary",
       "short line, receiving current kA/m? Vr 33 kV, 8 MW, pf 0.9 lagging, R 2 ohm, X 4 ohm", ""},
      {"the same of a long line",
       "long line exact model, sending end current kA? Vr 400 kV, 250 MW, pf 0.95 lagging, R 12 ohm, X 120 ohm, "
       "B 0.9 mS", ""},
      // A word of change after the quantity's words asks its change, which
      // a capability that gives the level does not give.
      {"a drop of a voltage is no voltage", "Given: 0.4 + j1.2 ohm line, 11 kV, 3 MW pf 0.85 lagging. Find: voltage drop.",
       ""},
      {"a rise of a frequency is no frequency", "Two units of 400 MW and 200 MW on 4% droop, 50 Hz grid, 60 MW of load "
       "lost, no damping. Find the frequency rise.", ""},
      {"the level asked is given", "Given: 0.4 + j1.2 ohm line, 11 kV, 3 MW pf 0.85 lagging. Find: the sending-end "
       "voltage.", "Vs", 11314.8962239, "V"},
      {"a title that names the capability still asks its primary",
       "Power in the wind: D = 80 m, v = 9 m/s, rho = 1.2 kg/m^3", "P_wind", 2198612.20269, "W"},
      {"a word that says what is told of a quantity, alone, names none ('the magnitude')",
       "Long line: Vr = 400 kV, P = 100 MW, pf = 1, R = 5 ohm, X = 80 ohm, B = 500 uS. What is the magnitude?", ""},
      {"the noun before it, without the qualifier that says which, names it in part ('the impedance' of the "
       "characteristic impedance magnitude, where the line's own impedance is stated)",
       "Long line: Vr = 400 kV, P = 100 MW, pf = 1, R = 5 ohm, X = 80 ohm, B = 500 uS. What is the impedance?", ""},
      {"with its qualifier it names it", "Long line: Vr = 400 kV, P = 100 MW, pf = 1, R = 5 ohm, X = 80 ohm, B = 500 uS. "
       "What is the characteristic impedance?", "Zc_mag", 400.390054096, "ohm"},
      // A qualifier every result the words fit has alike ("internal" of a
      // machine's EMF per phase and its line EMF) need not be said; one
      // that tells the results apart must.
      {"a qualifier the other fitting result shares",
       "Synchronous generator 11 kV star, 200 A at 0.8 pf lagging, Xs 5 ohm per phase. What is the EMF per phase?",
       "E_phase", 6996.73901805, "V"},
      {"the same words without what tells the results apart",
       "Synchronous generator 11 kV star, 200 A at 0.8 pf lagging, Xs 5 ohm per phase. What is the EMF?", ""},
      {"a qualifier the other fitting result does not share",
       "Power angle: V1 = 132 kV, V2 = 138 kV, X = 45 ohm, P = 150 MW. What is the reactive power?", ""},
      {"the operation that makes a result is no name of it ('the divided' of 'GMD divided by the mean spacing')",
       "Geometric mean distance: D_ab = 3 m, D_bc = 3 m, D_ca = 6 m. What is the divided?", ""},
      {"the combination its symbol opens with is ('ratio_to_mean')",
       "Geometric mean distance: D_ab = 3 m, D_bc = 3 m, D_ca = 6 m. What is the ratio?", "ratio_to_mean",
       0.944940787421, ""},
      {"a value a flag takes is no quantity ('true when the output is limited')",
       "Inverter output (PVWatts): pdc = 3 kW, pdc0 = 4 kW. What is the true?", ""},
      {"a word of a stated value ('wind' of '8 m/s wind') tells no tie of results apart: the coefficient does",
       "rotor 100 m, 8 m/s wind, rho 1.2 kg/m3, cp 0.4, power output?", "P", 965097.263183, "W"},
      {"a word several results hold alike, asked after an arrow, the coefficient stated",
       "D 100 m, v 8 m/s, rho 1.2 kg/m3, cp 0.4 -> power", "P", 965097.263183, "W"},
      {"the coefficient said of its value by 'of' ('a power coefficient of 0.4')",
       "What power does a 100 m rotor give at a power coefficient of 0.4 and an air density of 1.2 kg/m3 in an 8 m/s "
       "wind?",
       "P", 965097.263183, "W"},
      {"the words of the asked phrase tell the tie apart", "rotor 100 m, 8 m/s wind, rho 1.2 kg/m3, cp 0.4, betz limit power?",
       "P_betz", 1429773.72323, "W"},
      {"a word right before the head opens the asked phrase and says which result",
       "Economic dispatch of two units: F1 = 400 + 6.0P + 0.005P² $/h (100–500 MW) and F2 = 350 + 5.8P + 0.007P² $/h "
       "(100–400 MW). Demand 600 MW. Total cost per hour?",
       "cost", 5349.16666667, ""},
      {"a result whose meaning holds the asked noun only after its own ('phase shift of the secondary voltage') is "
       "no 'secondary voltage'",
       "transformer 500kva 11/0.4kv, uk 5% ukr 1%, p0 1kw, i0 0.5%, load 400kw 150kvar, secondary voltage?", ""},
      {"its own noun still names it", "transformer 500kva 11/0.4kv, uk 5% ukr 1%, p0 1kw, i0 0.5%, load 400kw 150kvar, "
       "phase shift?", "delta_deg", -2.12686758324, ""},
      // A topic that runs into a symbol assigned its value opens the values:
      // the words after the last comma ask (it answered the primary, Cp).
      {"a topic then a symbol assigned, asked after the last comma",
       "actuator disc a=0.3, rho 1.22 kg/m3, 80m dia, 9 m/s, far wake speed?", "v_wake", 3.6, "m/s"},
      // A result that is one quantity over another, asked the other way up,
      // is its inverse: the words of the two sides are no bag.
      {"a quotient asked the way up its result is written is read",
       "Hydrogen goes through an isothermal compression from 20 bar to 350 bar at 310 K. What is the real over ideal "
       "work?",
       "real_over_ideal", 1.06849036894, ""},
      {"the same quotient asked the other way up is refused",
       "Hydrogen goes through an isothermal compression from 20 bar to 350 bar at 310 K. What is the ideal over real "
       "work?",
       ""},
      {"so is a ratio named with its sides the other way up",
       "Hydrogen goes through an isothermal compression from 20 bar to 350 bar at 310 K. What is the ratio of the "
       "ideal-gas to the real-gas work?",
       ""},
      // A quotient of two quantities of one kind names the result with those
      // sides, side by side; one side of it is never the result.
      {"a ratio named with its sides the way up its result is",
       "Hydrogen goes through an isothermal compression from 20 bar to 350 bar at 310 K. What is the ratio of the "
       "real-gas to the ideal-gas work?",
       "real_over_ideal", 1.06849036894, ""},
      {"each side said whole", "Hydrogen goes through an isothermal compression from 20 bar to 350 bar at 310 K. What "
       "is the real-gas work over the ideal-gas work?",
       "real_over_ideal", 1.06849036894, ""},
      {"a side no result's quotient holds is refused, not read as the other side",
       "Hydrogen goes through an isothermal compression from 20 bar to 350 bar at 310 K. What is the real-gas work "
       "divided by the ideal-gas mass?",
       ""},
      {"a quotient right after the asked noun is no quantity of its numerator",
       "Phase spacings a-b 4.5 m, b-c 5.5 m, c-a 7 m: the GMD over the largest spacing?", ""},
      // The capability named first asks its primary result only where no
      // words after the last value name another of its results.
      {"the capability named, its primary result asked",
       "Short line at 33 kV receiving end, 5 MW at 0.85 lagging, R 3 ohm, X 6 ohm per phase?", "Vs", 34023.7343359,
       "V"},
      {"another result named after the last value is not the primary: that result, its percent sign before it",
       "Short line at 33 kV receiving end, 5 MW at 0.85 lagging, R 3 ohm, X 6 ohm per phase. % regulation?",
       "regulation_pct", 3.10222526033, ""},
      {"the same after a comma",
       "short line 11 kV, 1.5 MW, pf 0.9 lag, R 0.8 X 1.6 ohm, % efficiency?", "efficiency_pct", 98.7904445116, ""},
      // The noun right before the mark names another result though the
      // primary's remarks hold it, or it is an input's word too.
      {"another result named last, its words in the primary's remarks",
       "power in the wind, rotor 60 m, 11 m/s, rho 1.22 kg/m3, swept area?", ""},
      {"another result named last by a noun that is an input's word too",
       "power in the wind, rotor 90 m, wind 7 m/s, rho 1.225 kg/m3, power density?", ""},
      {"another result named last by the words of its remark",
       "power in the wind, D 100 m, v 8 m/s, rho 1.2 kg/m3, Betz limit?", ""},
      {"no words after the values: the primary", "power in the wind, rotor 90 m, wind 7 m/s, rho 1.225 kg/m3?",
       "P_wind", 1336518.92689, "W"},
      // A noun there that names no result and no input asks what the
      // capability does not give; a unit alone asks the answer in it.
      {"a noun of no result named last", "power in the wind, rotor 70 m, 8 m/s, rho 1.2 kg/m3, energy?", ""},
      {"the same with a word before it", "power in the wind, D 50 m, 6 m/s, rho 1.2 kg/m3, annual energy?", ""},
      {"another kind named last", "power in the wind, rotor 70 m, 8 m/s, rho 1.2 kg/m3, current?", ""},
      {"the primary's own noun named last", "power in the wind, rotor 70 m, 8 m/s, rho 1.2 kg/m3, power?", "P_wind",
       1182244.1474, "W"},
      // A percent sign alone after the values asks a result in percent:
      // never the primary in volts, and two results in percent tie.
      {"a percent sign alone after a comma, two results in percent",
       "short line 22 kV, 3 MW, pf 0.8 lag, R 1.5 X 3 ohm, %?", ""},
      {"the same after a colon", "Short line: Vr 22 kV, P 3 MW, pf 0.8 lagging, R 1.5 ohm, X 3 ohm: %?", ""},
      // A result asked in percent that is a fraction is never given as the
      // fraction; a percent after a number is that value's own.
      {"a fraction asked with its percent sign after it", "6-pole 60 Hz machine turning at 1164 rpm: slip %?", ""},
      {"a fraction asked in percent",
       "Fuel cell stack of 50 cells at 0.66 V per cell and 100 A: what LHV efficiency in % does it reach?", ""},
      {"a fraction asked with its percent sign in brackets", "8 pole 50 Hz induction motor, 735 rpm. Slip (%)?", ""},
      {"a percent after a number is the value's", "Synchronous speed of a 6-pole 60 Hz machine with slip 3 %?",
       "n_sync_rpm", 1200.0, ""},
      {"a result in percent asked in per unit", "short line 33 kV, 6 MW, pf 0.85 lag, R 2 X 5 ohm, regulation in per unit?",
       ""},
      {"a result in percent asked as a decimal", "Transformer 250 kVA, core loss 1 kW, full-load copper loss 3 kW, pf 0.9. "
       "Find: the maximum efficiency as a decimal.", ""},
      // The form of the answer is honoured wherever the question says it:
      // in the words that close it after the last value, in a sentence
      // that says how to answer, or right after the asked words though an
      // "of" follows; a result in percent carries no unit to convert, so a
      // plain ratio asked of it is refused, as is percent asked of a fraction.
      {"a result in percent asked as a fraction after the last value",
       "Loading of a 1000 kVA 10/0.4 kV distribution transformer (impedance voltage 6%, of which 1% resistive; iron "
       "loss 1.7 kW; magnetizing current 0.5%) feeding 800 kW and 400 kvar, as a fraction?", ""},
      {"the same in per unit after a short line's values",
       "Voltage regulation of a short line, 11 kV receiving end, 2 MW at 0.8 pf lagging, R 1 ohm, X 2.5 ohm, in per unit?",
       ""},
      {"the same as a decimal, of an efficiency", "Transmission efficiency of a short line, 22 kV at the receiving end, "
       "3 MW at 0.9 pf lagging, R 1.5 ohm, X 3 ohm, as a decimal?", ""},
      {"a sentence that says how to answer", "Loading of a 630 kVA 20/0.4 kV transformer (uk 4%, ukr 1.2%, P0 1.1 kW, i0 "
       "0.6%) feeding 450 kW and 200 kvar? Answer in per unit.", ""},
      {"a ratio asked right after the asked words, 'of' the thing after it",
       "Loading as a fraction of a 1000 kVA 10/0.4 kV distribution transformer (impedance voltage 6%, of which 1% "
       "resistive; iron loss 1.7 kW; magnetizing current 0.5%) feeding 800 kW and 400 kvar?", ""},
      {"a fraction asked in percent after the last value", "Slip of a 4-pole 50 Hz induction motor running at 1440 rpm, in %?",
       ""},
      {"the same in a sentence that says how to answer", "Slip of a 6-pole 60 Hz machine turning at 1164 rpm. Answer "
       "in %.", ""},
      {"the same as a percentage after the last value", "What is the slip of an 8 pole 50 Hz motor at 735 rpm, as a "
       "percentage?", ""},
      {"a result in percent asked in percent after the last value is given",
       "Transmission efficiency of a short line, 11 kV receiving end, 2 MW at 0.8 pf lagging, R 1 ohm, X 2.5 ohm, in %?",
       "efficiency_pct", 97.4823766365, ""},
      // A result of a dimension (a voltage, a power) asked as a plain ratio
      // or in percent needs a base the capability does not take: refused,
      // never given in its own unit; hours "in decimal hours" are hours.
      {"a voltage asked in per unit", "Short line, R 5 ohm, X 20 ohm, 33 kV at the receiving end, 10 MW at 0.8 pf "
       "lagging: sending-end voltage in per unit?", ""},
      {"a voltage asked in percent, read as the phrase's complement", "Short line, R 5 ohm, X 20 ohm, 33 kV at the "
       "receiving end, 10 MW at 0.8 pf lagging: sending-end voltage in percent?", ""},
      {"a power asked in per unit after a comma", "Short line 22 kV, 3 MW at 0.9 pf lagging, R 1.5 ohm, X 3 ohm: "
       "losses, per unit?", ""},
      {"a voltage asked as a per-unit value", "Short line, R 5 ohm, X 20 ohm, 33 kV at the receiving end, 10 MW at 0.8 "
       "pf lagging: give the sending-end voltage as a per-unit value.", ""},
      {"a voltage asked in per unit in brackets", "Short line, R 5 ohm, X 20 ohm, 33 kV at the receiving end, 10 MW at "
       "0.8 pf lagging: sending-end voltage (p.u.)?", ""},
      {"hours asked in decimal hours", "Sunset at latitude 40 N, longitude 3.7 W, UTC+1, day 172, in decimal hours?",
       "sunset_h", 20.6919407171, ""},
      // A sign asked of the answer is refused: the result carries its own,
      // which may be the other.
      {"a signed result asked as a positive number", "Declination on day 355 as a positive number?", ""},
      {"the same in absolute terms", "Solar declination on day 350 in absolute terms?", ""},
      {"the same ignoring the sign", "What is the declination on day 10, ignoring the sign?", ""},
      {"a morning hour angle asked as a positive angle", "Hour angle at 9:00 clock time on day 100, longitude 0, "
       "UTC+0, as a positive angle?", ""},
      {"a signed result asked with no sign word", "Solar declination on day 355 in degrees?", "declination_deg",
       -23.4497828468, ""},
      // A verb of change closing the asked words asks a change: a result
      // that holds none (the sending-end voltage) is never given for it.
      {"a verb of change asks the change, which no result of the line is",
       "Short line: receiving end 11 kV, 2 MW at pf 0.95 lagging, R 1 ohm, X 2 ohm per phase. How much will the "
       "voltage fall?",
       ""},
      {"the same after 'by how much'",
       "Short line: receiving end 11 kV, 2 MW at pf 0.95 lagging, R 1 ohm, X 2 ohm per phase. By how much does the "
       "voltage sag?",
       ""},
      {"the verb written as the noun of change",
       "Short line: receiving end 22 kV, 4 MW at pf 0.9 lagging, R 2 ohm, X 5 ohm per phase. How much does the "
       "voltage change along the line?",
       ""},
      {"a verb of increase of a power", "Three-phase load: 400 V, 60 A, pf 0.9, star. How much does the real power "
       "increase?", ""},
      // A part said after the asked words asks one part's value: a result
      // of the whole (the line's three-phase losses, its line voltage, the
      // stack's power) is never given for it; a result of the part is.
      {"a part asked of a line whose result is the three phases' together",
       "A short 33 kV line carries 8 MW at 0.85 pf lagging over R 4 ohm and X 9 ohm. Line losses per phase?", ""},
      {"the same said before the asked words", "short line, Vr 33 kV, 8 MW, pf 0.85 lag, R 4 X 9 ohm: per-phase losses?",
       ""},
      {"the same of the line voltage", "Short line 11 kV 3 MW pf 0.8, R 2 X 4 ohm. Sending-end voltage per phase?", ""},
      {"a part after 'for each' of a stack's power",
       "A 40-cell fuel cell stack at 120 A and 0.68 V per cell: electrical power for each cell?", ""},
      {"a result that is the part's own is still given for it",
       "Star load 400 V line, 30 A at 0.85 pf lagging: current in each phase?", "I_phase", 30.0, "A"},
      // Said in the closing words apart from every value, a part asks
      // the part of whatever the result is of, even where the capability
      // never speaks of it; right after a value's unit it is the value's.
      {"a part closing the question after the last value, of a capability that never speaks of it",
       "Wind power through a 100 m rotor at 7.5 m/s, air density 1.21 kg/m3, per blade?", ""},
      {"the same after a dash and 'for every'",
       "What power does the wind carry through a 100 m rotor at 7.5 m/s, air 1.21 kg/m3 - for every blade?", ""},
      {"a part after a comma that follows the asked words", "Star load 400 V line, 30 A at 0.85 pf lagging: real "
       "power, for each phase?", ""},
      {"a part right after the asked words that is no device of its own, of a capability that never speaks of it",
       "Power per blade in the wind through an 80 m rotor at 9 m/s, rho 1.225?", ""},
      {"a part right after the last value's unit is the value's",
       "A fuel cell stack of 48 cells runs at 90 A with 0.71 V per cell. Electrical power?", "P", 3067.2, "W"},
      {"the same of an impedance written as a complex number", "Line current when 12 MW at 0.9 power factor (lagging) "
       "is delivered at 33 kV through a short line of 2 + j7 ohm per phase?", "I", 233.272836036, "A"},
      // A module or a cell is a device of its own: asked of a capability
      // that never speaks of it, the result is the one device's, unless
      // the question names a whole of them with its value ("a 5 kW
      // array"), whose values the others are.
      {"a module's power asked of an array's rating", "A 5 kW PV array at 800 W/m2 and 45 C cell temperature, gamma "
       "-0.4%/C. DC power per module?", ""},
      {"the same of a string counted in modules", "A 20-module string at 800 W/m2, 45 C, pdc0 6 kW, gamma -0.4 %/C: "
       "DC power per module?", ""},
      {"the same of a plant said with its rating after 'each'", "A 2 MW solar plant sees 900 W/m2 at a cell "
       "temperature of 50 C, gamma -0.35 %/C. PVWatts DC power of each module?", ""},
      {"a module's power of a module's rating", "A 300 W module at 800 W/m2 and 45 C cell temperature, gamma -0.4%/C. "
       "DC power per module?", "pdc", 220.8, "W"},
      // A capability named after a whole of modules or cells (a PV array,
      // a stack) gives the whole's results however the question names it;
      // a part after the unit the answer is asked in is asked too.
      {"a module's power of a PV array named bare", "PV array 5 kW, gamma -0.4%/C, NOCT 45 C, POA 800 W/m2, 25 C: DC "
       "power per module?", ""},
      {"a cell's power after the unit asked", "Fuel cell stack 100 cells at 0.7 V, 200 A: power in kW per cell?", ""},
      {"a cell's hydrogen after the unit asked", "Electrolyser stack, 50 cells at 1.9 V, 300 A: hydrogen in kg/h for "
       "each cell?", ""},
      {"a string named bare: its current is each module's", "At a string current of 9 A, what voltage does each "
       "module sit at? Single-diode parameters: IL 9.8 A, I0 2e-10 A, Rs 0.27 ohm, Rsh 520 ohm, nNsVth 1.8 V.",
       "V", 37.1870676008, "V"},
      // A place's name after "in" closing the text asks no unit.
      {"a place written with a capital after the values is no unit asked",
       "Power in the wind through a 70 m rotor at 8 m/s, air density 1.2 kg/m3, in Madrid.", "P_wind", 1182244.1474,
       "W"},
      {"a unit's letter in a result's meaning names no result beside another word",
       "wind power: rotor diameter 12 m, wind 7 m/s, air 1.2 kg/m3, cp 0.4 -> output W?", ""},
      // The model in "what does <model> give for" may name which result:
      // its words an output holds are read with the asked words.
      {"a model that names another result's qualifier gives that result, not the asked words' first one",
       "What does the ideal-gas model give for the isothermal work of compressing hydrogen from 20 bar to 350 bar at "
       "300 K?",
       "w_ideal", 3541533.58576, "J/kg"},
      {"the same where the asked words alone fit two results",
       "What does the ideal-gas estimate give for the minimum work to compress hydrogen from 1 bar to 200 bar at 290 "
       "K?",
       "w_ideal", 6337324.79288, "J/kg"},
      {"a model that names the result's own qualifier",
       "What does the real-gas model give for the isothermal work of compressing hydrogen from 20 bar to 350 bar at "
       "300 K?",
       "w", 3790305.27948, "J/kg"},
      // The name of the capability's own model ("isotropic sky") says how
      // every result is computed: its word "sky" never picks the sky-diffuse
      // part. "total on the plane" is the total irradiance on the plane.
      {"a word of the capability's own model's name picks no result",
       "Isotropic sky for a panel tilted 25° facing 200°, GHI 550 W/m2, DNI 450 W/m2, DHI 130 W/m2, sun zenith 35°, "
       "sun azimuth 190°, albedo 0.25: total on the plane?",
       "poa_global", 571.857637851, "W/m^2"},
      // Nor does a fragment after the values that names no quantity: its
      // stop word read as the asked words, or the model's name read as them.
      {"a place alone after a colon asks no result of the model named",
       "Isotropic sky for a panel tilted 25° facing 200°, GHI 550 W/m2, DNI 450 W/m2, DHI 130 W/m2, sun zenith 35°, "
       "sun azimuth 190°, albedo 0.25: on the plane?",
       ""},
      {"the same after a comma, the model's name opening the question",
       "Isotropic sky, tilt 30°, azimuth 180°, GHI 600 W/m2, DNI 500 W/m2, DHI 120 W/m2, zenith 40°, sun azimuth "
       "170°, albedo 0.2, on the panel?",
       ""},
      {"the asked words with the model's name still pick their result",
       "Isotropic sky for a panel tilted 25° facing 200°, GHI 550 W/m2, DNI 450 W/m2, DHI 130 W/m2, sun zenith 35°, "
       "sun azimuth 190°, albedo 0.25: sky diffuse on the plane?",
       "poa_sky_diffuse", 123.910006157, "W/m^2"},
      // A result that is a quotient ("GMD divided by the arithmetic mean
      // spacing") is never named by its divisor's words alone.
      {"the words of a quotient's divisor alone name no quotient",
       "Phases 3 m, 4 m and 6 m apart on a tower: which mean spacing is that?", ""},
      {"nor with another adjective before them",
       "Phases 3 m, 4 m and 6 m apart on a tower: what is the arithmetic mean spacing?", ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

TEST(ReaderAskedOutput, AResultNamedInOtherWordsIsReadAndNoOtherGiven) {
  using Case = AskedCase;
  const Case cases[] = {
      {"'how long' asks the one result of time",
       "A battery lasts 10 h at 10 A and 4 h at 20 A. Using Peukert's law, how long will it run at 15 A?", "runtime_h",
       5.85086418982, ""},
      {"'how long' of a capability with no result of time or length is refused",
       "A 4-pole 50 Hz motor runs at 4% slip. How long does one turn of the rotor take?", ""},
      {"a kind noun after a result's words says its kind",
       "Sun position at 14:00 on day 100 at latitude 35° N, longitude 10° E, UTC+1. What is the azimuth angle?",
       "azimuth_deg", 225.327792734, ""},
      {"a kind noun after the words of a result of another kind names nothing",
       "Power angle: V1 = 220 kV, V2 = 225 kV, X = 60 ohm, P = 400 MW. What is the reactive power angle?", ""},
      {"a rate after a flow's words asks that flow",
       "A PEM stack of 50 cells delivers 100 A at 0.7 V per cell with a fuel utilisation of 80 %. What is the "
       "hydrogen feed rate?",
       "H2_fed_kg_s", 6.52910122356e-05, "kg/s"},
      {"a complement that runs into the values says what they are, not which result",
       "gmd for phase spacings 4m, 5m and 6m?", "GMD", 4.93242414866, "m"},
      {"a participle after a noun of the complement says what the noun undergoes",
       "Given: initial SOC 50 %, capacity 100 Ah, time step 1 h, step currents in A (positive = discharge): -10, -20, "
       "15. Find: the highest state of charge reached.",
       "SOC_max", 0.8, ""},
      {"a complement that runs into a value through 'of' names that value, not the asked result",
       "Using the Faiman model with its default coefficients, estimate the module temperature for a plane-of-array "
       "irradiance of 700 W/m², an ambient air temperature of 20 °C and a wind speed of 2 m/s.",
       "T_cell_C", 38.0972078594, ""},
      {"the words right after the asked phrase tell tied results apart",
       "A star-connected 11 kV synchronous generator delivers 500 A at 0.9 power factor lagging; Xs is 4 ohm per phase "
       "and Ra is negligible. What is the internal EMF per phase?",
       "E_phase", 7443.54914261, "V"},
      {"without them the results stay tied",
       "A star-connected 11 kV synchronous generator delivers 500 A at 0.9 power factor lagging; Xs is 4 ohm per phase "
       "and Ra is negligible. What is the internal EMF?",
       ""},
      {"a hyphenated word after the asked phrase tells them apart by its pieces",
       "A star-connected 11 kV synchronous generator delivers 500 A at 0.9 power factor lagging; Xs is 4 ohm per phase "
       "and Ra is negligible. What is the internal EMF, line-to-line?",
       "E_line", 12892.6053036, "V"},
      {"the same in brackets", "A star-connected 11 kV alternator carries 400 A at 0.9 power factor lagging, with Xs 6 "
       "ohm per phase and Ra negligible. Find the internal EMF (line-to-line).",
       "E_line", 13347.0268531, "V"},
      {"a bus named by 'by' after a participle of the asked head says whose the result is",
       "Given: slack bus 1 at 1.02 pu; line 1-2: r = 0.02 pu, x = 0.1 pu, total b = 0.02 pu; load at bus 2: P = 0.7 "
       "pu, Q = 0.2 pu; Newton-Raphson load flow.\nFind: the real power delivered by the slack bus.",
       "P_slack", 0.710864575489, ""},
      {"so does one named by 'at'",
       "Given: slack bus 1 at 1.02 pu; line 1-2: r = 0.02 pu, x = 0.1 pu, total b = 0.02 pu; load at bus 2: P = 0.7 "
       "pu, Q = 0.2 pu; Newton-Raphson load flow.\nFind: the reactive power injected at the slack bus.",
       "Q_slack", 0.234231999481, ""},
      {"the power a bus supplies is its injection, where the result is named by that word alone",
       "DC load flow: bus 1 is the slack; lines 1-2 0.1 pu, 1-3 0.2 pu and 2-3 0.25 pu (reactances); bus 2 injects "
       "0.5 pu and bus 3 draws 1.2 pu. Find the power supplied by the slack bus.",
       "P_slack", 0.7, ""},
      {"so is the power it provides at its place",
       "DC power flow with branches 1-2 x 0.2 and 1-3 x 0.1 pu; bus 2 draws 0.4 pu and bus 3 injects 0.1 pu. "
       "Determine the power provided at the slack bus.",
       "P_slack", 0.3, ""},
      {"the reactive power a bus supplies is its reactive injection",
       "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 0.02 + j0.1 pu, no line charging; load at bus 2 "
       "0.5 + j0.2 pu. What is the reactive power supplied by the slack bus?",
       "Q_slack", 0.230957093115, ""},
      {"power supplied by the slack of an AC flow stays tied between real and reactive",
       "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 0.02 + j0.1 pu, no line charging; load at bus 2 "
       "0.5 + j0.2 pu. What is the power supplied by the slack bus?",
       ""},
      {"power supplied by a transformer is no injection",
       "Given: T1 2.5 MVA, vk 7 %, vkr 0.9 %; T2 1.6 MVA, vk 6 %, vkr 1.0 %; common LV voltage 690 V; load 3.2 MW "
       "and 1.5 Mvar.\nFind: reactive power supplied by T2.",
       "Q2", 611010.801448, "var"},
      {"without the bus the supplied power stays tied with the loss",
       "Given: slack bus 1 at 1.02 pu; line 1-2: r = 0.02 pu, x = 0.1 pu, total b = 0.02 pu; load at bus 2: P = 0.7 "
       "pu, Q = 0.2 pu; Newton-Raphson load flow.\nFind: the real power supplied.",
       ""},
      {"a fault's current delivered at its bus is not the neutral current",
       "A single line-to-ground fault occurs with X1 = 0.2 pu, X2 = 0.2 pu, X0 = 0.1 pu and Vf = 1.0 pu. What is the "
       "fault current delivered at the faulted bus?",
       ""},
      {"electrical energy consumed is the electricity per kg, no water consumed",
       "An electrolyser stack of 80 cells runs at 1.85 V per cell and 1200 A. What is the electrical energy consumed "
       "per kilogram of hydrogen produced?",
       "specific_energy_kWh_per_kg", 49.1921544112, ""},
      {"what is consumed, said alone, names no electricity",
       "An electrolyser stack of 80 cells runs at 1.85 V per cell and 1200 A. What is consumed per kilogram of "
       "hydrogen produced?",
       ""},
      {"a rate after a result that is no flow names nothing",
       "A PEM stack of 50 cells delivers 100 A at 0.7 V per cell. What is the heat rate?", ""},
      {"a rate before its flow's words asks that flow",
       "A PEM stack of 40 cells delivers 120 A at 0.7 V per cell. What is the rate of hydrogen consumption?", "H2_kg_s",
       5.01434973969e-05, "kg/s"},
      {"a rate before words that fit two flows names neither",
       "A PEM stack of 40 cells delivers 120 A at 0.7 V per cell. What is the rate of hydrogen?", ""},
      {"a rate before a result that is no flow names nothing",
       "A PEM stack of 50 cells delivers 100 A at 0.7 V per cell. What is the rate of heat?", ""},
      {"a remark in brackets inside the head restates it",
       "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.5 Ω, X1 = 1.2 Ω, R2' = 0.4 Ω, X2' = 1.2 Ω "
       "and Xm = 30 Ω per phase. What is the starting (locked-rotor) torque?",
       "T_start", 59.5998346197, "N*m"},
      {"a symbol in brackets ends the head; the verb after it asks nothing",
       "Take the De Soto reference set IL 9.5 A, I0 1.5e-10 A, a_ref 1.85 V, Rs 0.32 Ω, Rsh 420 Ω, αsc 0.0042 A/K. At "
       "1000 W/m² and 65 °C cell temperature, what modified ideality factor (nNsVth) comes out?",
       "nNsVth", 2.09819721617, "V"},
      // Typed in haste with no question word, the words run on into the
      // values: the word right before the first value names that value.
      {"the word before the first value is that value's, not the asked result's",
       "erbs dhi ghi 300 W/m2 zenith 65 deg, day of year 330", "dhi", 194.116287708, "W/m^2"},
      {"a verb between that word and the value goes with the value",
       "erbs dhi ghi shows 300 W/m2 zenith 65 deg, day of year 330", "dhi", 194.116287708, "W/m^2"},
      {"so does a word that says the value is not exact",
       "erbs kt ghi about 300 W/m2 zenith 65 deg, day of year 330", "kt", 0.505774834833, ""},
      {"the asked words before the first value's name still ask",
       "diffuse fraction ghi 300 W/m2 zenith 65 deg, day of year 330 erbs", "diffuse_fraction", 0.647054292358, ""},
      // A topic, a colon or a dash, then the asked words up to a question
      // mark, then the values: the topic is not what is asked.
      {"the words after a topic's dash up to the question mark ask",
       "reindl - whats the incidence angle? tilt 15 az 220, sun zen 62 az 250, dni 350 ghi 339 dhi 175 alb .2 day 280",
       "aoi_deg", 49.3541203379, ""},
      {"the words after a topic's colon up to the question mark ask",
       "erbs: whats the clearness index? ghi 300 W/m2, zenith 65 deg, day of year 330", "kt", 0.505774834833, ""},
      {"the words after a topic's comma up to the colon ask",
       "erbs model, diffuse fraction: ghi 300 W/m2, zenith 65 deg, day of year 330", "diffuse_fraction", 0.647054292358,
       ""},
      {"'report the' asks what follows",
       "Run DC power flow on three buses with lines 1-2 0.1 pu, 2-3 0.2 pu and 1-3 0.25 pu; bus 2 generates 0.4 pu "
       "and bus 3 draws 1 pu, and report the slack bus injection.",
       "P_slack", 0.6, ""},
      {"'Report' as a noun opening a sentence asks nothing",
       "We held the module at 31.5 V. Our fitted single-diode parameters are IL = 9.1 A, I0 = 2.5e-10 A, Rs = 0.35 "
       "ohm, Rsh = 410 ohm and nNsVth = 1.82 V. What current should the model predict at that voltage? Report due on "
       "Wednesday.",
       "I", 8.96941566243, "A"},
      // The angle of incidence is the sun's beam's: the light named after it
      // is what it is of; light of another path than the beam is not.
      {"the light an angle of incidence is of names none of its results",
       "A roof array is pitched 20° and faces 200°. The sun stands at a zenith angle of 45° and an azimuth of 170°. "
       "What is the angle of incidence of the rays on the array?",
       "aoi_deg", 29.0841493189, ""},
      {"nor with another of its results asked",
       "A roof array is pitched 20° and faces 200°. The sun stands at a zenith angle of 45° and an azimuth of 170°. "
       "What is the cosine of the incidence angle of direct light on the array?",
       "cos_aoi", 0.873906732614, ""},
      {"an incidence angle modifier is said of the same beam",
       "By the ASHRAE model with b0 = 0.04, what is the incidence angle modifier for the direct beam reaching the "
       "module at 62°?",
       "iam", 0.954797821272, ""},
      {"diffuse light has no one angle of incidence",
       "A panel tilted 30° faces 180°; the sun is at a zenith angle of 40° and an azimuth of 150°. What is the angle "
       "of incidence of the diffuse light on the panel?",
       ""},
      // A flag shares the words of the amount it is said of ("true when the
      // output is limited at the AC rating"), but answers no "what".
      {"a flag is no amount asked",
       "A PVWatts inverter rated 5 kW DC with a nominal efficiency of 96 % is fed 3.2 kW DC. What is the AC output?",
       "pac", 3080.01152226, "W"},
      {"nor after a label that asks",
       "Given: PVWatts inverter, DC rating 6 kW, nominal efficiency 97 %, DC power in 4.5 kW.\nFind: the AC output.",
       "pac", 4374.43628723, "W"},
      {"the beam's irradiance is no result of the angle",
       "A roof array is pitched 20° and faces 200°. The sun stands at a zenith angle of 45° and an azimuth of 170°. "
       "What is the irradiance of the beam on the array?",
       ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A run of asked words the lexicon writes as another name of a result
// ("optical air mass", "shaft output") is read as that name; a word of the
// run alone still names nothing.
TEST(ReaderAskedOutput, AResultsOtherNameIsReadAsItsName) {
  using Case = AskedCase;
  const char* const motor =
      "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 0.3 ohm, X1 0.9 ohm, R2' 0.25 ohm, X2' 0.9 ohm, "
      "Xm 30 ohm and rotational losses of 1 kW. ";
  const std::string shaft_output = std::string(motor) + "What shaft output power does it give at 3 % slip?";
  const std::string shaft_torque = std::string(motor) + "What shaft torque does it give at 3 % slip?";
  const Case cases[] = {
      {"the name's words among the words that say which result",
       "Using the Kasten and Young (1989) formula, what is the relative optical air mass at a solar zenith angle of 60 "
       "degrees?",
       "AM_relative", 1.99429285253},
      {"the same name of the other result",
       "Find the absolute optical air mass at a zenith angle of 60° and a station pressure of 80 kPa.", "AM_absolute",
       1.57457121345},
      {"a name that says the result is the motor's output", shaft_output.c_str(), "P_out", 14750.4673484, "W"},
      {"a word of a name alone names nothing", shaft_torque.c_str(), ""},
      {"a word of a name beside another word names nothing",
       "Using the Kasten and Young (1989) formula, what is the optical depth at a solar zenith angle of 60 degrees?", ""},
      {"the orbit's eccentricity correction is the Earth-Sun distance factor",
       "What is the eccentricity correction factor on day 30 by Spencer's formula?", "distance_factor", 1.03122160939,
       ""},
      {"a combined loss is the total loss",
       "PVWatts losses with soiling 4 %, shading 2 % and the other losses at their defaults: what is the combined loss "
       "in percent?",
       "total_loss_pct", 14.9614786193, ""},
      {"'max' is written for 'maximum'",
       "A 630 kVA transformer has 1.1 kW core loss and 6.5 kW full-load copper loss; the load runs at 0.8 pf. What is "
       "the max efficiency in percent?",
       "efficiency_max_pct", 98.9500502865, ""},
      {"so in a terse question",
       "Single-diode model with IL 8.6 A, I0 2e-10 A, Rs 0.3 ohm, Rsh 400 ohm and nNsVth 1.75 V: max power?", "Pmp",
       284.133607551, "W"},
      {"a name closed by a participle is the name, not a verb after the result",
       "Given: D = 100 m; v = 11 m/s; rho = 1.2 kg/m^3; Cp = 0.42.\nFind: power captured.", "P", 2634319.68781, "W"},
      {"the power a rotor captures needs the coefficient it captures it at",
       "Given: D = 100 m; v = 11 m/s; rho = 1.2 kg/m^3.\nFind: power captured.", ""},
      // Words engineers write for a result's words, and the result they name.
      {"volts are the voltage ('volt drop' is the voltage drop)",
       "2-bus feeder: source 22 kV, R 1.2 X 2.4 ohm, load 4 MW 1.5 Mvar. volt drop %?", "voltage_drop_pct",
       1.78045963651, ""},
      {"'Tmod' is the module temperature", "faiman Tmod? poa 900 W/m2, amb 28C, wind 3 m/s", "T_cell_C",
       47.7715289982, ""},
      {"'sat' is the saturation",
       "De Soto sat current at G 900 W/m2 and Tc 50C: IL_ref 9.5A, I0_ref 1e-10A, Rs 0.3 ohm, Rsh_ref 450 ohm, a_ref "
       "1.9V, alpha_sc 0.004 A/K?",
       "I0", 4.87369686841e-09, "A"},
      {"'clearsky' is the clear sky", "ineichen clearsky ghi, zen 45, TL 3.5, alt 400m, doy 200", "ghi", 677.994511643,
       "W/m^2"},
      {"the pressure-corrected air mass is the absolute one",
       "What is the pressure-corrected air mass at a zenith of 62 degrees and 95 kPa, by Kasten-Young?", "AM_absolute",
       1.99043041597, ""},
      {"an I²R loss is the resistive loss",
       "What is the I²R loss of a short 11 kV line with R 1.8 ohm and X 3 ohm per phase delivering 3 MW at 0.85 "
       "lagging?",
       "losses", 185306.986188, "W"},
      {"the beam irradiance is the direct one", "Erbs: GHI 610 W/m2, zenith 35 deg, day 80. beam normal irradiance?",
       "dni", 319.292276491, "W/m^2"},
      {"the load angle is the power angle",
       "synchronous generator 11 kV star, Xs 2 ohm, 400 A at pf 0.85 lagging: load angle?", "delta_deg",
       5.73381280178, ""},
      {"the electrical energy consumed per kilogram is the electricity per kg of hydrogen",
       "A 200-cell electrolyser at 1.8 V per cell carries 1000 A. Find the electrical energy consumed per kilogram "
       "of hydrogen produced.",
       "specific_energy_kWh_per_kg", 47.8626367244, ""},
      {"a transformer's secondary is its low-voltage side",
       "A 500 kVA, 11/0.415 kV transformer (uk 4.5 %, ukr 1.3 %, P0 850 W, i0 0.6 %) supplies 380 kW and 140 kvar "
       "from a rated HV supply. What is the secondary voltage under this load?",
       "V_lv_actual", 405.439475561, "V"},
      {"'rel' is written for 'relative'", "rel air mass at zenith 55 deg, simple 1/cos z?", "AM_relative",
       1.74344679562, ""},
      {"the slack bus's power is its injection",
       "DC load flow, bus 1 slack, lines 1-2 0.1 pu, 2-3 0.2 pu, 1-3 0.1 pu (reactances), net injections bus 2 -0.5 "
       "pu, bus 3 -0.3 pu: slack power?",
       "P_slack", 0.8, ""},
      {"the PVWatts losses are the PV system's losses",
       "What is the PVWatts total loss in percent with soiling 6 % and shading 3 %, all other losses at their "
       "defaults?",
       "total_loss_pct", 17.5827765785, ""},
      {"an hourly cost is the total cost in $/h",
       "Units C1 = 100 + 8P + 0.01P² $/h (20-200 MW) and C2 = 120 + 7.5P + 0.012P² $/h (30-250 MW) share 300 MW. "
       "Find the hourly cost.",
       "cost", 3039.88636364, ""},
      // A result's other name read only where no result holds the word.
      {"a loading asked of paralleled transformers is the output over the rating",
       "Two transformers in parallel: 800 kVA uk 5% ur 1% and 500 kVA uk 6% ur 1.2%, 400 V, load 900 kW 300 kvar. "
       "Loading of transformer 2 as a percentage of its rating?",
       "share2_pct_of_rating", 64.9783080857, ""},
      {"so of the first one, named by its label",
       "Parallel transformers T1 1000 kVA (uk 6 %, ur 1 %) and T2 630 kVA (uk 4 %, ur 1.2 %) on 400 V carry 1200 kW "
       "and 500 kvar. What is the loading of T1 in percent?",
       "share1_pct_of_rating", 66.9955999021, ""},
      {"a loading of either transformer names neither",
       "Two transformers in parallel: 800 kVA uk 5% ur 1% and 500 kVA uk 6% ur 1.2%, 400 V, load 900 kW 300 kvar. "
       "Loading?",
       ""},
      {"a transformer's own loading result is named by its word",
       "A 630 kVA, 20/0.4 kV transformer with uk 6 %, ukr 1.2 %, P0 1.5 kW and i0 0.3 % carries 400 kW and 150 "
       "kvar. Loading in percent?",
       "loading_pct", 69.6777143219, ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// An extent asked after "how" is said of the subject after its verb: the
// two name a result together where the lexicon names them so ("how high
// is the sun": its elevation); the extent alone, or said of another
// quantity, names none.
TEST(ReaderAskedOutput, AnExtentAskedAfterHowIsSaidOfItsSubject) {
  using Case = AskedCase;
  const Case cases[] = {
      {"the sun's height is its elevation",
       "With latitude 35 N, declination 12 degrees and hour angle -45 degrees, how high is the sun?", "elevation_deg",
       43.3004202762, ""},
      {"so with a verb in the future and the horizon said",
       "Solar position at 51.5 N, 0.1 W, UTC+0, day 200, 15:00 local time: how high will the sun be above the "
       "horizon?",
       "elevation_deg", 44.6754958597, ""},
      {"an extent said of another result's quantity is no elevation",
       "With latitude 35 N, declination 12 degrees and hour angle -45 degrees, how high is the zenith angle?", ""},
      {"an extent said of no subject names nothing",
       "With latitude 35 N, declination 12 degrees and hour angle -45 degrees, how high is it?", ""},
      {"the energy pattern factor is the mean cube of the speed over the cube of the mean speed",
       "A site's winds follow a Weibull distribution with shape 2.4 and scale 6.9 m/s, air density 1.225 kg/m3. Find "
       "its energy pattern factor.",
       "energy_pattern_factor", 1.62637681037, ""},
      {"the load angle of a tie is its power angle",
       "The sending and receiving buses of a lossless tie are both at 400 kV; the tie reactance is 90 ohm and it "
       "carries 500 MW. Find the load angle.",
       "delta_deg", 16.3348227807, ""},
      {"a name no result of the capability carries names nothing there",
       "A long line: receiving end 220 kV, 150 MW at unity power factor, R 10 ohm, X 80 ohm, B 500 uS. What is the "
       "load angle?",
       ""},
      {"the most power a rotor can extract is the Betz limit's",
       "A 2 MW machine has a 90 m rotor; wind 12 m/s, air 1.2 kg/m3. Maximum extractable power by Betz?", "P_betz",
       3908643.91589, "W"},
      {"a compressor's discharge temperature is its outlet temperature",
       "Hydrogen enters an isentropic compressor at 40 bar and 300 K and leaves at 120 bar. Discharge temperature?",
       "T2", 410.783811648, "K"},
      {"the MPP voltage is the voltage at maximum power",
       "Single-diode model: IL 7.5 A, I0 5e-10 A, Rs 0.2 ohm, Rsh 300 ohm, nNsVth 1.6 V. MPP voltage?", "Vmp",
       31.2744550973, "V"},
      {"the axial force of the wind on a rotor is its thrust",
       "Actuator disc of 45 m diameter, a = 0.3, wind 10 m/s, air 1.225 kg/m3: axial thrust force?", "T",
       81827.6894013, "N"},
      {"the torque with the rotor held still is the starting torque",
       "A 6-pole, 50 Hz, 415 V delta-connected induction motor: R1 0.2 ohm, X1 0.7 ohm, R2' 0.22 ohm, X2' 0.7 ohm, "
       "Xm 25 ohm. Locked-rotor torque?",
       "T_start", 494.132408083, "N*m"},
      {"active power is real power",
       "Three-phase 33 kV feeder supplying 120 A at 0.8 pf lagging, star: active power in kW?", "P", 5487.13695838,
       "kW"},
      {"a cell's polarization voltage is the voltage across its RC branch",
       "Battery RC model with OCV 3.6 V, R0 12 mohm, R1 30 mohm, C1 1500 F carrying 15 A for 45 s: polarization "
       "voltage in mV?",
       "V_rc", 284.454251473, "mV"},
      {"a stator winding's current is no result, and not the rotor current referred to the stator",
       "A 6-pole, 50 Hz, 415 V delta-connected induction motor: R1 0.2 ohm, X1 0.7 ohm, R2' 0.22 ohm, X2' 0.7 ohm, "
       "Xm 25 ohm, slip 3 %. Stator current?",
       ""},
      {"the largest angle a rotor may swing to and keep in step",
       "Equal-area study: Pm 0.7 pu, Pmax 2.1 pu before the fault, 0.3 pu during it, 1.7 pu after it is cleared. What "
       "is the maximum rotor angle?",
       "delta_max_deg", 155.684260829, ""},
      {"a pack's cell count is its total cells",
       "A 96 V, 12 kWh pack from 3.2 V, 100 Ah cells: what cell count does it need?", "N_cells", 60.0, ""},
      {"the most power a reactance carries between two voltages is its steady-state limit",
       "Two 66 kV buses are tied through a 25 ohm reactance carrying 40 MW. What is the maximum power transfer?",
       "Pmax", 174240000.0, "W"},
      {"a power loss is no reactive power absorbed",
       "Transformer 1000 kVA, 11/0.415 kV, vk 5 %, vkr 1 %, P0 1.8 kW, i0 0.4 %, carrying 700 kW and 300 kvar: power "
       "loss?",
       ""},
      {"the reactive power loss said whole is the reactive power absorbed",
       "Transformer 1000 kVA, 11/0.415 kV, vk 5 %, vkr 1 %, P0 1.8 kW, i0 0.4 %, carrying 700 kW and 300 kvar: "
       "reactive power loss?",
       "Q_loss", 33363.5407847, "var"},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A symbol beside the words that name a result restates it: the result's
// symbol or its first piece ("terminal V" of V_terminal), not where that
// piece is another result's whole symbol or an input's.
TEST(ReaderAskedOutput, ASymbolBesideTheWordsOfItsResultRestatesThem) {
  using Case = AskedCase;
  const char* const rc = "Given: OCV 3.6 V, R0 10 mOhm, R1 15 mOhm, C1 2000 F, I 20 A, t 30 s.\nFind: ";
  const std::string terminal = std::string(rc) + "the terminal voltage V.";
  const std::string branch = std::string(rc) + "the RC branch voltage V.";
  const std::string other = std::string(rc) + "the terminal voltage E.";
  const Case cases[] = {
      {"the first piece of the result's symbol, in small letters",
       "1rc model ocv 3.3v r0 8mohm r1 12mohm c1 5000f, 50a step, terminal v after 60s?", "V_terminal",
       2.5207276647, "V"},
      {"the same piece in capitals", terminal.c_str(), "V_terminal", 3.21036383235, "V"},
      {"the same piece restates the other result its words name", branch.c_str(), "V_rc", 0.189636167649, "V"},
      {"the piece of a result and of another of its quantity",
       "Given: speeds [4, 6, 8, 10, 12, 20] m/s; powers [0, 250, 700, 1300, 1650, 1650] kW (standard density); "
       "rho = 1.16 kg/m^3; v = 10.8 m/s.\nFind: density-corrected turbine output P",
       "P_kW", 1385.43381196, ""},
      {"a piece that is another result's whole symbol",
       "Given: D = 80 m, v = 10 m/s, rho = 1.225 kg/m^3.\nFind: largest extractable power P.", ""},
      {"a symbol of another result beside the words", other.c_str(), ""},
      {"the letter of an input in another result's formula names no result",
       "A 4-pole induction machine on a 50 Hz supply runs at 1440 rpm. Find: the slip s.", ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A result asked by its symbol alone ("Find: P_ac") is named whole by it:
// an output's own symbol in any case, with or without "_"; an output's
// symbol with a word of its meaning as the subscript; a symbol of the
// lexicon whose quantity is one result's (a small Greek letter read by its
// name, "δ" as "delta"); one letter whose subscripts the words after it
// say ("X in pu on the new base" of X_pu_new). A name in brackets after it must
// name that result. A symbol that is an input's, or names several results,
// or none, is refused.
TEST(ReaderAskedOutput, AResultAskedByItsSymbolAloneIsNamedWhole) {
  using Case = AskedCase;
  const char* const hour_angle = "Given: n = 100; clock time = 13.5 h; longitude = 10 deg E; UTC+1.\n";
  const std::string omega = std::string(hour_angle) + "Find: omega (hour angle).";
  const std::string delta_of_hour_angle = std::string(hour_angle) + "Find: delta (hour angle).";
  const Case cases[] = {
      {"an output's symbol written with '_'",
       "Given: P_dc = 21 kW; P_dc0 = 25 kW; eta_nom = 0.97; eta_ref = 0.9637.\nFind: P_ac (PVWatts).", "pac",
       20401.0335582, "W"},
      {"an output's symbol in capitals",
       "Given: IL = 9 A, I0 = 1e-10 A, Rs = 0.35 ohm, Rsh = 320 ohm, nNsVth = 1.95 V.\nFind: FF.", "FF",
       0.769316455438},
      {"an output's symbol with a word of its meaning as the subscript",
       "Given: apparent zenith angle z = 15.5 deg, cloudless sky.\nFind: GHI_clear (Haurwitz).", "ghi", 995.227571697,
       "W/m^2"},
      {"a symbol of the lexicon whose quantity is the result's, in the unit asked",
       "Given: G = 1000 W/m^2; T_a = 25 degC; NOCT = 45 degC.\nFind: T_c in degC.", "T_cell_C", 56.25},
      {"a symbol of the lexicon with the result's name in brackets",
       "Given: n = 258\nFind: delta (solar declination), degrees.", "declination_deg", 2.21688678321},
      {"the same, of the hour angle", omega.c_str(), "hour_angle_deg", 17.093364438},
      {"a name in brackets that names another result", delta_of_hour_angle.c_str(), ""},
      {"an input's symbol is the input, not a result",
       "Given: D = 80 m, v = 10 m/s, rho = 1.225 kg/m^3.\nFind: v.", ""},
      {"a symbol of the lexicon whose quantity is an input's",
       "Given: P_dc0 = 3.5 kW; gamma = -0.0045 1/K; G_eff = 1000 W/m^2.\nFind: T_c.", ""},
      {"a symbol of the lexicon whose quantity two results hold",
       "Given: tilt = 30 deg, surface azimuth = 180 deg, zenith = 40 deg, solar azimuth = 160 deg.\nFind: theta.", ""},
      {"a symbol no result has",
       "Given: IL = 9 A, I0 = 1e-10 A, Rs = 0.35 ohm, Rsh = 320 ohm, nNsVth = 1.95 V.\nFind: P_x.", ""},
      {"a small Greek letter is read by its name, the lexicon's symbol of the result",
       "Given: n = 80; Spencer formula.\nFind: δ in radians.", "declination_rad", -0.00115059150196, "rad"},
      {"a Greek letter written for the quantity of an input", "Given: φ = 40 deg N, δ = 10 deg, ω = 30 deg.\nFind: ω.",
       ""},
      {"a capital delta alone writes a change, no quantity", "Given: n = 150; Cooper formula.\nFind: Δ.", ""},
      {"one letter and the words after it that say the rest of the result's symbol",
       "Given: R = 0.03 pu, X = 0.15 pu on 40 MVA, 66 kV; new base 100 MVA, 66 kV.\nFind: X in pu on the new base.",
       "X_pu_new", 0.375},
      {"the same in bars, the per-unit mark spelled out",
       "Given: Z = 0.03 + j0.15 pu on 40 MVA, 66 kV; new base 100 MVA, 66 kV.\nFind: |Z| in per unit on the new base.",
       "Z_pu_new", 0.382426463519},
      {"the letter and its subscripts written apart after it, as a phone writes the symbol",
       "xfmr r 0.01 pu x 0.08 pu on 40 MVA 66kv, new base 100 MVA 69kv, r pu new?", "R_pu_new", 0.0228733459357},
      {"the same with a subscript said right before the letter",
       "xfmr r 0.01 pu x 0.08 pu on 40 MVA 66kv, new base 100 MVA 69kv, new x pu?", "X_pu_new", 0.182986767486},
      {"the letter and the subscripts of an input's symbol only",
       "xfmr r 0.01 pu x 0.08 pu on 40 MVA 66kv, new base 100 MVA 69kv, r pu?", ""},
      {"the words after the letter say an input's symbol as well",
       "Given: R = 0.03 pu, X = 0.15 pu on 40 MVA, 66 kV; new base 100 MVA, 66 kV.\nFind: R in pu.", ""},
      {"the words after the letter say another base",
       "Given: R = 0.03 pu, X = 0.15 pu on 40 MVA, 66 kV; new base 100 MVA, 66 kV.\nFind: X in pu on the old base.", ""},
      {"a word after the letter that the result's words do not hold",
       "Given: R = 0.03 pu, X = 0.15 pu on 40 MVA, 66 kV; new base 100 MVA, 66 kV.\nFind: X in pu on the new base and "
       "its angle.",
       ""},
      {"words after the letter of another quantity than the one whose subscript they say",
       "Given: D = 80 m, v = 10 m/s, rho = 1.225 kg/m^3, cp = 0.45.\nFind: P, the power the turbine takes from the wind.",
       ""},
      {"a base and a subscript that says the result",
       "Given: p_in = 20 bar, T_in = 290 K, p_out = 80 bar; isentropic compression of hydrogen.\nFind: T_out.", "T2",
       431.192487277, "K"},
      {"a base and the receiving end's subscript of a line",
       "Given: V_R = 66 kV; P_R = 20 MW; pf = 0.8 lagging; R = 5 ohm; X = 12 ohm; short line.\nFind: I_R.", "I",
       218.693283784, "A"},
      {"a base and a subscript that an input's meaning holds as well",
       "Given: V_R = 66 kV; P_R = 20 MW; pf = 0.8 lagging; R = 5 ohm; X = 12 ohm; short line.\nFind: V_R.", ""},
      {"a letter between magnitude bars is a symbol, never a unit asked (no current for \"|A|\")",
       "exact long line: receiving 220 kV, 150 MW at pf 0.85 lagging, R 8 ohm, X 90 ohm, B 1.1 mS total, |A|?", ""},
      {"the same of a volt's letter",
       "exact long line: receiving 220 kV, 150 MW at pf 0.85 lagging, R 8 ohm, X 90 ohm, B 1.1 mS total, |V|?", ""},
      // One letter written exactly as one result's whole symbol, in its
      // case, that no input is written as, names that result; in another
      // case it may be another quantity.
      {"a result's one-letter symbol after the values", "pf 0.8 lagging, 400 V star, 20 A line current. Q?", "Q",
       8313.84387633, "var"},
      {"the same of a factor", "h2 tank 40 L at 300 bar, 15 C. Z?", "Z", 1.19340265647},
      {"the same asked at a value of another input", "single diode, V at I=4A? IL 7 I0 1e-10 Rs .3 Rsh 400 nNsVth 1.8",
       "V", 42.1577930763, "V"},
      {"the letter in another case than the result's symbol", "pf 0.8 lagging, 400 V star, 20 A line current. q?", ""},
      {"the letter asked in a sentence may be any quantity", "pf 0.8 lagging, 400 V star, 20 A line current. What is Q?",
       ""},
      {"the same of the factor", "h2 tank 40 L at 300 bar, 15 C. z?", ""},
      // After the words of the capability's name the symbol says which
      // result; a word before it that names a result may name another.
      {"the capability's name before the symbol", "single diode V at I=4A, IL 7 I0 1e-10 Rs .3 Rsh 400 nNsVth 1.8", "V",
       42.1577930763, "V"},
      {"the same with the name hyphenated, another result", "single-diode P at V=30V? IL 7 I0 1e-10 Rs .3 Rsh 400 nNsVth 1.8",
       "P", 207.430051286, "W"},
      {"the same with a word whose meaning is the name's", "h2 tank Z? 40 L at 300 bar, 15 C", "Z", 1.19340265647},
      {"a word before the symbol that names a result", "wind power P? D 40m v 8 rho 1.2 cp .4", ""},
      {"the name before the symbol in another case", "single diode v at I=4A, IL 7 I0 1e-10 Rs .3 Rsh 400 nNsVth 1.8", ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A unit alone closing a terse question ("..., kvar?") asks for the one
// result of its dimension and kind, in that unit; a unit that fits results
// of two quantities, or opening words that name another result, name none.
// A unit closing the asked words ("h2 consumption kg/h?") is asked as "in
// kg/h" is, no word of them; a unit spelt as a small word ("rotor rpm")
// stays a noun of the head, one letter a symbol; a longer unit's name
// ("kelvin") is the unit asked.
TEST(ReaderAskedOutput, AUnitAskedAloneNamesTheOneResultOfItsKind) {
  using Case = AskedCase;
  const Case cases[] = {
      {"a reactive unit after a comma, the opening words a topic that names an input",
       "star load 400 v, 25 a, pf 0.8 lagging, kvar?", "Q", 10.3923048454, "kvar"},
      {"an apparent unit after an arrow", "3ph 11 kV 50 A pf 0.85 lagging star -> kVA?", "S", 952.627944163, "kVA"},
      {"a real unit in capitals after a semicolon, over the words that chose another result",
       "3ph 400 V 30 A pf 0.9 lagging star; MW?", "P", 0.0187061487217, "MW"},
      {"the result given in the unit asked, of one quantity in two units",
       "fuel cell stack 120 cells, 0.65 V each, 200 A, kW?", "P_kW", 15.6, ""},
      {"a unit three results of different quantities are in", "rotor 90 m, wind 9 m/s, rho 1.225, cp 0.42, kW?", ""},
      {"opening words that name another result", "phase voltage of a delta load 400 V 30 A pf 0.9, kW?", ""},
      {"a unit after a number is the number's", "3ph 400 V 30 A pf 0.9 lagging star, 5 kW?", ""},
      {"a unit after a value's own unit, typed without a mark, is asked", "sync speed 6 pole 50Hz rpm?", "n_sync_rpm",
       1000.0, ""},
      {"the same after a unit of two tokens", "pwr curve 3/0 6/400 9/1500 12/2500 25/2500 kW, wind 7.5 m/s kW?", "P_kW",
       950.0, ""},
      {"the same of a unit no result is in", "sync speed 4 pole 60Hz kW?", ""},
      {"one letter after a value's unit is a symbol, no unit asked", "single diode IL 7.8 I0 4e-10 Rs .4 Rsh 300 nNsVth 1.7V, at 5 A V?",
       ""},
      {"a unit alone after the last comma of a question typed without its mark",
       "fuel cell stack 80 cells, 0.7 V each, 150 A, kW", "P_kW", 8.4, ""},
      {"a unit of another result than the first closing a question typed without its mark",
       "isothermal h2 compression 25 bar to 500 bar at 20C, kWh/kg", "w_kWh_per_kg", 1.10636407291, ""},
      {"a unit closing the asked words is the unit asked",
       "pem fuel cell 60 cells, 0.68 V, 150 A, h2 consumption kg/h?", "H2_kg_s", 0.33846860742912, "kg/h"},
      {"the same, a unit that tells the asked words' results apart by its dimension",
       "short line 22 kV recv end, 4 MW pf 0.9 lag, R 1.5 X 3 ohm/ph, sending end kV?", "Vs", 22.540693586, "kV"},
      {"a unit spelt as a small word is a noun of the asked words", "6 pole 60hz motor slip 4%, rotor rpm?",
       "n_rotor_rpm", 1152.0, ""},
      {"a unit's name longer than a small word closing the asked words is the unit asked",
       "noct 45C, 1000W/m2, amb 25C -> cell temp kelvin?", "T_cell", 329.4, "K"},
      {"the same of a unit's name after a comma", "faiman poa 800, amb 20C, wind 2 m/s, module temp kelvin?", "T_cell",
       313.832523268, "K"},
      {"a unit typed small that is another unit in another case stays a word",
       "2 bus 11kV R .8 X 1.6 ohm load 3MW 1.5Mvar, reactive loss mvar?", ""},
      {"a unit closing words that fit two results of its kind leaves them tied",
       "fc stack 60 cells 0.7 V 100 A, fuel util 80 %, h2 flow kg/s?", ""},
      // A statement that asks closes with a stop: the unit after the comma
      // that ends its asked words is asked.
      {"a unit after the comma ending the asked words of a statement",
       "Given: NOCT 45 °C; POA 850 W/m²; air 22 °C. Find: cell temperature, K.", "T_cell", 321.7125, "K"},
      {"the same, the result of that unit itself",
       "Given: NOCT 45 °C; POA 850 W/m²; air 22 °C. Find: cell temperature, degC.", "T_cell_C", 48.5625, ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A unit counted in ("how many kg") that several results are given in is
// told apart by what it counts ("of hydrogen": the stored mass, not the
// ideal-gas one); words of the clause that say another of them, or nothing
// counted, leave it refused. With nothing counted, a unit of one result's
// kind names it ("how many kW": the real power); counted of another kind
// ("kW of reactive power") it is refused. A head that is a unit and no
// more counts as "how many" does ("kWh per kg of H2?"), unless it is one
// letter (a symbol). The unit's spelled-out name is no word of the question.
// Counted with a word of need ("do we need", "to install", "required")
// and nothing counted said, it asks what must be supplied: refused.
TEST(ReaderAskedOutput, AUnitCountedInIsToldApartByWhatItCounts) {
  using Case = AskedCase;
  const Case cases[] = {
      {"the unit spelled out, of the hydrogen", "How many kilograms of hydrogen does an 80 L tank hold at 300 bar and 25 °C?",
       "mass", 1.64290390591, "kg"},
      {"a symbol for the hydrogen, terse", "how many kg of h2 are in a 40 L bottle at 200 bar, 15C", "mass",
       0.597594977778, "kg"},
      {"the clause says the other result's word",
       "How many kg of hydrogen would an 80 L tank at 300 bar and 25 °C hold if it were an ideal gas?", ""},
      {"what is counted says the other result",
       "How many kilograms of ideal-gas hydrogen does an 80 L tank hold at 300 bar and 25 °C?", ""},
      {"nothing counted", "How many kg would an 80 L tank at 300 bar and 25 °C hold?", ""},
      {"a unit of one result's kind, nothing counted (a real power of a real, a reactive and an apparent one)",
       "A 400 V star load draws 100 A at 0.9 pf lagging. How many kW is it drawing?", "P", 62353.8290725, "W"},
      {"the same of the reactive kind", "A 400 V star load draws 100 A at 0.9 pf lagging. How many kvar does it absorb?",
       "Q", 30199.3377411, "var"},
      {"what is counted is of another kind than the unit",
       "A 400 V star load draws 100 A at 0.9 pf lagging. How many kW of reactive power does it take?", ""},
      {"a unit of results of several quantities",
       "An 80 m rotor in a 10 m/s wind, air at 1.225 kg/m3, cp 0.45: how many kW does it give?", ""},
      {"a head that is a unit and no more, without 'how many'", "pem electrolyser 40 cells 1.85V 900A, kWh per kg of H2?",
       "specific_energy_kWh_per_kg", 49.1921544112},
      {"the same after a question word", "curve 3:0 5:150 8:800 12:2000 25:2000 (m/s:kW) what kW at 7 m/s?", "P_kW",
       583.333333333},
      {"the same, of results of several quantities", "rotor 80 m, 10 m/s, rho 1.225, cp 0.45, what kW?", ""},
      {"one letter without 'how many' is a symbol, no unit counted",
       "Given: I = 3 A; IL = 4.2 A; I0 = 2e-9 A; Rs = 0.8 ohm; Rsh = 150 ohm; nNsVth = 1.0 V.\nFind: V.", ""},
      {"one letter without 'how many' that no result is written as counts nothing",
       "Given: I = 3 A; IL = 4.2 A; I0 = 2e-9 A; Rs = 0.8 ohm; Rsh = 150 ohm; nNsVth = 1.0 V.\nFind: W.", ""},
      // A unit counted with a word of what must be supplied asks what is to
      // be added or bought (a capacitor bank, a bigger unit), no result.
      {"a reactive unit to install", "A 400 V star load draws 80 A at 0.8 pf lagging. How many kvar should we install?",
       ""},
      {"a reactive unit needed, of a transformer that absorbs one",
       "A 500 kVA 11/0.4 kV transformer (vk 5%, vkr 1%, P0 1.2 kW, i0 0.8%) supplies 300 kW and 200 kvar. How many kvar "
       "do we need?",
       ""},
      {"the same unit absorbed is the transformer's result",
       "A 500 kVA 11/0.4 kV transformer (vk 5%, vkr 1%, P0 1.2 kW, i0 0.8%) supplies 300 kW and 200 kvar. How many kvar "
       "does it absorb?",
       "Q_loss", 17275.7486967, "var"},
      {"the word of need before the unit", "A 400 V star load draws 80 A at 0.8 pf lagging. Required kvar?", ""},
      {"a real unit required", "A 400 V star load draws 80 A at 0.8 pf lagging. How many kW are required?", ""},
      {"a unit head without 'how many', needed", "A 400 V star load draws 80 A at 0.8 pf lagging. what kVA do we need?",
       ""},
      {"energy to buy for a pack being sized",
       "A 48 V, 10 kWh battery pack is to be built from 3.2 V, 100 Ah cells. How many kWh do we need to buy?", ""},
      {"what the unit counts said names the result", "An 80 L tank at 300 bar and 25 °C. How many kg of hydrogen do we "
       "need to buy?", "mass", 1.64290390591, "kg"},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A unit of money asked ("in $/h", "€ per hour", "..., total $/h?") must
// be the unit of the result answered: the cost rate in $/h, the
// incremental cost in $/MWh. Where the asked words are only the topic
// ("economic dispatch units: ..."), the one result in that unit is asked;
// a result in MW or kW, another scale ("$/kWh" of one in $/MWh, "$ per
// minute" of one in $/h), a unit per no unit ("$/unit"), or a currency
// other than the one the values are given in, is refused.
TEST(ReaderAskedOutput, AUnitOfMoneyAskedIsTheUnitOfTheResult) {
  using Case = AskedCase;
  const char* const kCurves =
      "economic dispatch units: F1=150+6.1P+0.0075P^2, 60-300 MW; F2=120+6.6P+0.006P^2, 50-320 MW; demand 420 MW. ";
  const std::string closing_rate = std::string(kCurves) + "total $/h?";
  const std::string spoken_rate = std::string(kCurves) + "\u20ac per hour?";
  const std::string incremental = std::string(kCurves) + "What is the incremental cost in $/MWh?";
  const std::string outputs_in_money = std::string(kCurves) + "unit outputs, in \u20ac/h?";
  const std::string other_scale = std::string(kCurves) + "What is the incremental cost in $/kWh?";
  const std::string per_minute = std::string(kCurves) + "total cost, $ per minute?";
  const std::string per_nothing = std::string(kCurves) + "total $/unit?";
  const Case cases[] = {
      {"a rate of money closing the question, the opening words only its topic", closing_rate.c_str(), "cost",
       3532.03703704, ""},
      {"the same said in words", spoken_rate.c_str(), "cost", 3532.03703704, ""},
      {"the incremental cost in its own unit", incremental.c_str(), "lambda_", 9.17777777778, ""},
      {"a unit of money of the outputs in MW", outputs_in_money.c_str(), ""},
      {"another scale of the incremental cost's unit", other_scale.c_str(), ""},
      {"another scale of the cost rate's unit", per_minute.c_str(), ""},
      {"money per no unit", per_nothing.c_str(), ""},
      {"another currency than the curves are given in",
       "Economic dispatch of 420 MW. Unit A: 150 USD/h, 6.1 USD/MWh, 0.0075 USD/MW^2h, 60-300 MW. Unit B: 120 USD/h, "
       "6.6 USD/MWh, 0.006 USD/MW^2h, 50-320 MW. What is the total cost in EUR per hour?",
       ""},
      {"money asked of a real power", "A 400 V star load draws 100 A at 0.9 pf lagging. What is its real power in $/h?",
       ""},
      {"money closing the question of a line's losses",
       "Short line, 33 kV receiving end, 10 MW at 0.8 pf lagging, R 5 ohm, X 20 ohm: losses, \u20ac per hour?", ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A question that asks at a place it states ("whats it at 80 m?", "v at
// h2", "v(h2)") with words that name no result asks for the one result
// said at that input ("the wind speed at h2"); words that name another
// quantity do not. The input's symbol in brackets is no unit asked.
TEST(ReaderAskedOutput, AResultAskedAtAStatedPlaceIsTheOneAtIt) {
  using Case = AskedCase;
  const Case cases[] = {
      {"a placeholder asked at the place", "power law, alpha 0.2, 6 m/s at 10 m, whats it at 80 m?", "v2",
       9.09429939906, "m/s"},
      {"the letter of the result's symbol", "power law, alpha 0.2, 6 m/s at 10 m, whats v at 80 m?", "v2",
       9.09429939906, "m/s"},
      {"the place after the asked letter, another place said first", "power law: alpha 0.2, 6 m/s at 10 m -> v at 80 m?",
       "v2", 9.09429939906, "m/s"},
      {"the place after a placeholder, another said with a mark first", "power law: alpha 0.2, 6m/s @ 10m -> whats it at "
       "80m?", "v2", 9.09429939906, "m/s"},
      {"a word the capability does not know", "power law, alpha 0.2, 6 m/s at 10 m, what gust at 80 m?", ""},
      {"a kind of quantity the result is not", "power law, alpha 0.2, 6 m/s at 10 m, what power at 80 m?", ""},
      {"a quantity of another capability", "power law, alpha 0.2, 6 m/s at 10 m, what roughness at 80 m?", ""},
      {"a letter of no result", "power law, alpha 0.2, 6 m/s at 10 m, whats h at 80 m?", ""},
      {"the place written by its input's symbol in brackets after the letter",
       "Given: v1 = 6 m/s at h1 = 10 m; alpha = 0.2; h2 = 80 m.\nFind: v(h2).", "v2", 9.09429939906, "m/s"},
      {"the place written by its input's symbol after a word of the place",
       "Given: v1 = 6 m/s at h1 = 10 m; alpha = 0.2; h2 = 80 m.\nFind: v at h2.", "v2", 9.09429939906, "m/s"},
      {"the symbol of an input no result is said at", "Given: v1 = 6 m/s at h1 = 10 m; alpha = 0.2; h2 = 80 m.\nFind: v(h1).",
       ""},
      {"the place's input not given", "Given: v1 = 6 m/s at h1 = 10 m; alpha = 0.2.\nFind: v(h2).", ""},
      {"what one would see at the place", "power law, alpha 0.2, 6 m/s at 10 m. What would we see at 80 m?", "v2",
       9.09429939906, "m/s"},
      {"what one should expect there",
       "The mast anemometer at 10 m reads 6 m/s; shear exponent 0.2. What should we expect at the 80 m hub?", "v2",
       9.09429939906, "m/s"},
      {"what an extrapolation by a hyphenated law gives there",
       "The mast anemometer at 25 m reads 5.1 m/s and the roughness length is 0.05 m. What does a log-law "
       "extrapolation give at the 90 m hub?",
       "v2", 6.15119462215, "m/s"},
      {"a word the capability does not know beside one that asks", "power law, alpha 0.2, 6 m/s at 10 m, what gust "
       "would we see at 80 m?", ""},
      {"what a law's estimate is there", "The mast anemometer at 25 m reads 5.1 m/s and the roughness length is 0.05 "
       "m. What is the log-law estimate at the 90 m hub?", "v2", 6.15119462215, "m/s"},
      {"an estimate of a word the capability does not know there", "power law, alpha 0.2, 6 m/s at 10 m, what gust "
       "estimate at 80 m?", ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// The words of the place a result is asked at said before the result's own
// words ("the hub-height wind speed") say where it is asked, as "at hub
// height" after them does; said alone ("the hub height?") they still ask for
// the input, and beside a word of no result they name nothing.
TEST(ReaderAskedOutput, ThePlaceSaidBeforeTheResultIsWhereItIsAsked) {
  using Case = AskedCase;
  const char* const given = "Given: v1 = 6 m/s at 10 m; shear exponent 0.2; hub height 80 m. Find: ";
  const std::string hyphenated = std::string(given) + "hub-height wind speed.";
  const std::string apart = std::string(given) + "the hub height wind speed.";
  const std::string speed_only = std::string(given) + "the hub-height speed.";
  const std::string height_alone = std::string(given) + "the hub height.";
  const std::string gust = std::string(given) + "the hub-height gust speed.";
  const std::string log_law =
      "The anemometer at 10 m reads 6 m/s over grassland, roughness length 0.03 m, hub at 100 m. What is the "
      "hub-height wind speed by the log law?";
  const Case cases[] = {
      {"the place hyphenated before the result", hyphenated.c_str(), "v2", 9.09429939906, "m/s"},
      {"the place in two words before the result", apart.c_str(), "v2", 9.09429939906, "m/s"},
      {"the place before the result's last word", speed_only.c_str(), "v2", 9.09429939906, "m/s"},
      {"the log profile's result at its place", log_law.c_str(), "v2", 8.37823558157, "m/s"},
      {"the place said alone asks for the input", height_alone.c_str(), ""},
      {"the place before a word of no result", gust.c_str(), ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A hyphenated asked word names a result only where every piece of it is
// known: a word of the capability, of the result or of a name of its
// methods ("log-law", "isotropic-sky", "physical-model", "max-power"); one
// known piece beside an unknown one ("gust-speed") names another quantity.
TEST(ReaderAskedOutput, AHyphenatedAskedWordIsKnownInEveryPiece) {
  using Case = AskedCase;
  const char* const log_law = "Log law, roughness 0.03 m, 7 m/s at 10 m: ";
  const std::string gust = std::string(log_law) + "what is the gust-speed at 100 m?";
  const std::string by_law = std::string(log_law) + "what log-law speed do we get at 100 m?";
  const char* const diode = "Single-diode model with IL 7.9 A, I0 3e-10 A, Rs 0.25 ohm, Rsh 350 ohm and nNsVth 1.6 V: ";
  const std::string max_power = std::string(diode) + "what is the max-power?";
  const std::string rated_power = std::string(diode) + "what is the rated-power?";
  const Case cases[] = {
      {"an unknown piece before a known one", gust.c_str(), ""},
      {"a method's name", by_law.c_str(), "v2", 9.77460817849, "m/s"},
      {"a short form the lexicon knows", max_power.c_str(), "Pmp", 235.200277487, "W"},
      {"a piece the capability does not know", rated_power.c_str(), ""},
      {"a method's name of two words", "Tilt 25°, surface azimuth 180°, sun zenith 35° and azimuth 160°, "
       "DNI 800, GHI 750, DHI 120 W/m², albedo 0.2: isotropic-sky total irradiance on the plane?",
       "poa_global", 897.556591601, "W/m^2"},
      {"a method's noun", "What physical-model IAM does glass with n 1.526, K 4 per metre and 2 mm thickness give at "
       "50° incidence?", "iam", 0.979841951678},
      {"a piece of no method of the capability", "What rough-model IAM does glass with n 1.526, K 4 per metre and 2 mm "
       "thickness give at 50° incidence?", ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// The place the result is asked at ("the wind speed at 85 m") is the value
// of the input the result is at: said again after that input's value it
// adds nothing, and it never goes to another input of its kind left open
// (the obstacle's displacement height); a place other than the value given
// there is refused.
TEST(ReaderAskedOutput, TheAskedPlaceIsNoValueOfAnotherInput) {
  const struct {
    const char* name;
    const char* question;
    const char* h2;  // none: not solved
  } cases[] = {
      {"the place said again after its symbol's value",
       "Given: v1 = 6.3 m/s at h1 = 60 m; target height h2 = 85 m; z0 = 0.2 m. Find: the wind speed at 85 m (log law).",
       "\"85 m\""},
      {"the place said again after a named height",
       "The wind speed is 5.8 m/s at 65 m, roughness length 0.05 m, hub height 95 m. Using the log law, find the wind "
       "speed at 95 m.",
       "\"95 m\""},
      {"another place than the one given",
       "Given: v1 = 6.3 m/s at h1 = 60 m; h2 = 110 m; z0 = 0.2 m. Find: the wind speed at 85 m (log law).", nullptr},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    if (!c.h2) {
      EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.name;
      continue;
    }
    ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    const qv::JsonValue* inputs = r.find("inputs");
    ASSERT_NE(inputs, nullptr) << c.name;
    ASSERT_NE(inputs->find("h2"), nullptr) << c.name;
    EXPECT_EQ(qv::json_write(*inputs->find("h2")), c.h2) << c.name;
    EXPECT_EQ(inputs->find("d"), nullptr) << c.name;
  }
}

// The place said again after the value given for the input the result is
// at ("new load current 12 A. Find: the run time at 12 A") is one value;
// another place than the value given is refused.
TEST(ReaderAskedOutput, ThePlaceAskedAtSaidAgainIsOneValue) {
  const struct {
    const char* question;
    const char* current;  // none: not solved
  } cases[] = {
      {"Given: discharge tests 5 A → 20 h and 25 A → 3 h; new load current 12 A. Find: the run time at 12 A.",
       "\"12 A\""},
      {"Given: discharge tests 2 A → 60 h and 20 A → 4 h; new discharge current 6 A.\nFind: the capacity delivered at "
       "6 A, in Ah.",
       "\"6 A\""},
      {"Given: discharge tests 5 A → 20 h and 25 A → 3 h; new load current 12 A. Find: the run time at 14 A.", nullptr},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    if (!c.current) {
      EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.question;
      continue;
    }
    ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.question << ": " << text_of(r, "message");
    const qv::JsonValue* current = r.find("inputs") ? r.find("inputs")->find("I") : nullptr;
    ASSERT_NE(current, nullptr) << c.question;
    EXPECT_EQ(qv::json_write(*current), c.current) << c.question;
  }
}

TEST(ReaderAskedOutput, AUnitNoResultIsGivenInIsRefused) {
  struct Case {
    const char* question;
    const char* unit;
  };
  const Case cases[] = {
      {"What is the rotor speed in Hz of a 4-pole 50 Hz motor at 4% slip?", "'Hz'"},
      {"What is the slip frequency in rad/s of a 4-pole 50 Hz motor at 1440 rpm?", "'rad/s'"},
      {"SLG fault with X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: fault current in A?", "'A'"},
      {"What is the rotor speed of a 4-pole 50 Hz motor at 4% slip, in kW?", "'kW'"},
      // A unit of the dimension that is another kind's own: real losses are
      // no reactive power, a torque no energy.
      {"Short line, 33 kV receiving end, 10 MW at 0.8 pf lagging, R 5 ohm, X 20 ohm: losses in kvar?", "'kvar'"},
      {"Short line, 33 kV receiving end, 10 MW at 0.8 pf lagging, R 5 ohm, X 20 ohm: losses in MVA?", "'MVA'"},
      {"Starting torque in J of a 460 V 60 Hz 4-pole star-connected induction motor, R1 0.641 ohm, X1 1.106 ohm, R2 "
       "0.332 ohm, X2 0.464 ohm, Xm 26.3 ohm?",
       "'J'"},
      // A unit alone closing the question after a comma is asked as "in"
      // asks it: the capability's primary result is no answer in it.
      {"electrolyser stack 150 cells 1500a 1.8v/cell, kg/h?", "'kg/h'"},
      {"pem electrolyser 120 cells, 1.9 v per cell, 900 a, kg/h?", "'kg/h'"},
      // Two units asked, one after the other: which one is not clear.
      {"array 5kwp noct 46c gamma -0.38%/k, poa 700 w/m2 amb 18c, dc output in kw in MW?", "'kW' and in 'MW'"},
      // Of one scale but of two kinds: a kvar is no kW.
      {"PEM stack of 40 cells at 0.7 V per cell and 120 A: electrical power in kW in kvar?", "'kW' and in 'kvar'"},
      // One unit asked in the question, another in a sentence that says how
      // to answer.
      {"One-RC cell: OCV 3.7 V, R0 9 mΩ, R1 6 mΩ, C1 4000 F, 60 A for 90 s. How much heat (in joules) is generated? "
       "Answer in kJ.", "'joules' and in 'kJ'"},
      // A unit asked in words no unit reader reads and the model does not
      // know: the answer would come in another unit than the one asked.
      {"What is the power in the wind through a 70 m rotor at 9 m/s with air density 1.2 kg/m3, in horsepower?",
       "'horsepower'"},
      // A unit closing a sentence of no value that no reading took as the
      // asked unit: the result is not shown in it.
      {"Power in the wind through a 90 m rotor at 8 m/s, air density 1.225 kg/m3? I need it in kW.", "'kW'"},
      {"Short line, 33 kV receiving end, 10 MW at 0.8 pf lagging, R 5 ohm, X 20 ohm. Sending-end voltage? We "
       "work in kV.", "'kV'"},
      {"Thrust on an actuator disc with induction factor 0.25, rotor diameter 60 m, wind 9 m/s, air density 1.2 "
       "kg/m3? Results in kN please.", "'kN'"},
      {"Power law shear, alpha 0.16: 5.5 m/s at 10 m, what speed at 100 m in knots?", "'knots'"},
      {"Power law shear, alpha 0.16: 5.5 m/s at 10 m; speed at 100 m in miles per hour?", "'miles per hour'"},
      // The same closing the text after its values with a full stop.
      {"Power in the wind through a 70 m rotor at 8 m/s, air density 1.2 kg/m3, in horsepower.", "'horsepower'"},
      {"Power law shear, alpha 0.14: 6 m/s at 10 m; speed at 80 m in knots.", "'knots'"},
      // Written with capitals, as a unit's name or its letters may be.
      {"Power in the wind through a 64 m rotor at 7 m/s, air density 1.21 kg/m3, in Horsepower.", "'Horsepower'"},
      {"Wind shear by the power law, alpha 0.12: 7 m/s at 20 m; speed at 90 m in MPH.", "'MPH'"},
      // A unit typed bare right after the asked words, closing the
      // question: the result in its own unit is no answer in it.
      {"equation of time day 45, eot secs?", "'secs'"},
      {"Equation of time for day 120, eot s?", "'s'"},
      {"day length at latitude 52 on day 172, longitude 0, utc offset 0, day length mins?", "'min'"},
      {"Sunrise and sunset at latitude 40, longitude 0, utc offset 0, day 100, day length secs?", "'secs'"},
      // A time on the local clock asked on another clock: the offset
      // between them would be missing from the answer.
      {"Sunrise at 40 N, 3.7 W, day 172, UTC+2: sunrise in UTC?", "'UTC'"},
      {"Sunrise at 40 N, 3.7 W, day 172, UTC+2: what time is sunrise in GMT?", "'GMT'"},
      {"Hi, for Madrid (40.4 N, 3.7 W) on day 172 with clocks at UTC+2, what's sunset in UTC please?", "'UTC"},
      {"Sunrise at 40 N, 3.7 W, day 172, UTC+2: sunrise in solar time?", "'solar time'"},
  };
  // The same unit as the result's, or a unit the result is per ("work per
  // kg?"), is no other unit asked.
  for (const char* question : {"equation of time day 45, eot mins?", "declination on day 172, declination rad?",
                               "Sunrise at 40 N, 3.7 W, day 172, UTC+2: sunrise in local time?",
                               "isothermal H2 compression 30->700 bar @25C, min work per kg?"})
    EXPECT_EQ(text_of(ask(question), "outcome"), "SOLVED") << question;
  // Values stated in one unit of an output the capability gives in two,
  // with no unit asked, ask for the output in the unit they are written in.
  const qv::AskResult curve = ask(
      "What is the turbine output at 7 m/s for a power curve with speeds [3, 5, 8, 12, 25] and powers [0, 150, 800, "
      "2000, 2000] kW?");
  EXPECT_EQ(text_of(curve, "outcome"), "SOLVED") << text_of(curve, "message");
  EXPECT_EQ(text_of(curve, "target"), "P_kW");
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.question;
    EXPECT_NE(text_of(r, "message").find("asked in " + std::string(c.unit)), std::string::npos)
        << c.question << ": " << text_of(r, "message");
  }
}

// Words outside the asked phrase that name no result of any capability (no
// word of an output's quantity, whatever its remarks say) say
// what the stated values and things are, not what is asked, and a result's
// words parted from a value by a preposition of condition or a colon say
// what the value is a condition of: the question is read by its capability
// with the asked output.
TEST(ReaderAskedOutput, WordsOfTheValuesAskNothing) {
  struct Case {
    const char* why;
    const char* question;
    const char* capability;
    const char* target;
  };
  const Case cases[] = {
      {"a site's words", "Absolute air mass by Kasten and Young at a zenith angle of 60° for a high-altitude site where "
       "the pressure is 800 hPa?", "energy_air_mass", "AM_absolute"},
      {"a thing named right after a value and its unit",
       "How much energy does a 24 V module (flat OCV) deliver over 10 min at 50 A if its ohmic resistance is 10 mohm "
       "and its polarization branch is 4 mohm in parallel with 5000 F? Answer in Wh.",
       "energy_battery_rc_discharge", "E_Wh"},
      {"how a value was had", "Using DISC, estimate the direct normal irradiance from a measured global horizontal "
       "irradiance of 600 W/m2 at a zenith angle of 40 degrees on day 120.", "energy_disc_dni", "dni"},
      {"a word an output's remark holds, not its quantity ('absolute air mass at the site altitude')",
       "Annual energy production of a turbine whose power curve is 4, 7, 10, 13, 25 m/s -> 0, 300, 1000, 1800, 1800 "
       "kW at a site with Weibull shape factor 2.1 and scale factor 7.5 m/s?",
       "energy_weibull_aep", "AEP_MWh"},
      {"a result's words parted from the value by a preposition of condition",
       "Discharge tests gave 18 h at 6 A and 8 h at 12 A. Find the Peukert exponent (and the run time at 9 A).",
       "energy_peukert", "k"},
      {"the same by 'at a'", "Physical (Fresnel) incidence angle modifier at a 50° angle of incidence?",
       "energy_iam_physical", "iam"},
      {"a place's name", "Solar azimuth in Lisbon (38.7° N, 9.1° W) at 15:00 (UTC+0) on day 200?",
       "energy_solar_position", "azimuth_deg"},
      {"the question's verb after the asked words",
       "What beam irradiance falls on a 30° tilted plane facing 180° when the sun is at zenith 40° and azimuth 160°, "
       "DNI 700 W/m2, GHI 650 W/m2, DHI 110 W/m2 and albedo 0.25 (isotropic transposition)?",
       "energy_poa_isotropic", "poa_direct"},
      {"the subject says whose the asked quantity is",
       "Newton-Raphson load flow with bus 1 as slack at 1.02 pu. Lines: 1-2 0.02 + j0.08 pu with 0.02 pu total "
       "charging; 2-3 0.04 + j0.16 pu with 0.01 pu. Loads: bus 2 0.3 + j0.1 pu, bus 3 0.2 + j0.05 pu. How much real "
       "power does the slack bus supply?",
       "energy_newton_load_flow", "P_slack"},
      {"a word before a preposition and a value says how the value is had",
       "Line current when 12 MW at 0.9 power factor (lagging) is delivered at 11 kV through a short line of 2 + j5 Ω "
       "per phase?",
       "energy_short_line", "I"},
      {"the question's verb after its subject",
       "DC power flow with branches 1-2 0.2 pu and 1-3 0.25 pu reactance; bus 2 draws 0.5 pu and bus 3 draws 0.3 pu. "
       "What does the slack bus supply?",
       "energy_dc_power_flow", "P_slack"},
      {"the question's verb after the asked result",
       "At 40 V, how much current flows from a module described by a photocurrent of 10 A, saturation current 1e-9 A, "
       "series resistance 0.2 Ω, shunt resistance 600 Ω and modified ideality factor 2.3 V?",
       "energy_single_diode_current", "I"},
      {"'output' beside the result's word says it is what the thing gives",
       "Output power of a solar cell operated at 9 A: photocurrent 9.5 A, saturation current 2e-11 A, series 5 mΩ, "
       "shunt 50 Ω, modified ideality factor 0.03 V.",
       "energy_single_diode_voltage", "P"},
      {"'output' after the result's word, a thing said with its values",
       "Power output at 32 V terminal voltage for a cell string with light-generated current 8 A, dark current 5e-10 "
       "A, series resistance 0.4 ohm, shunt 300 ohm and modified ideality factor 2.0 V (single diode).",
       "energy_single_diode_current", "P"},
      {"'output' after a word that names no result is the output asked",
       "Power curve at sea level: 3, 6, 9, 12 m/s give 0, 200, 800, 1500 kW. At 7 m/s and an air density of 1.15 "
       "kg/m³, what is the density-corrected output?",
       "energy_power_curve_density_corrected", "P_kW"},
      {"a power its meaning calls what the thing gives ('DC output') is asked as that power",
       "DC power of a 100 kWp array at 800 W/m² plane-of-array irradiance, 25 °C air, NOCT 45 °C and temperature "
       "coefficient of power -0.4 %/K?",
       "energy_pv_array_output", "pdc"},
      {"'solve' takes the equation, the asked result follows 'for'",
       "Solve the single-diode equation for the voltage at a current of 2 A: photocurrent 10 A, diode saturation "
       "current 1e-9 A, series resistance 0.2 Ω, shunt resistance 600 Ω, modified ideality factor 2.3 V.",
       "energy_single_diode_voltage", "V"},
      {"'solve for' the asked result",
       "Solve for the current at 30 V: photocurrent 10 A, diode saturation current 1e-9 A, series resistance 0.2 Ω, "
       "shunt resistance 600 Ω, modified ideality factor 2.3 V.",
       "energy_single_diode_current", "I"},
      {"a participle after the result's words",
       "Absolute air mass used in the Ineichen clear-sky model at 1500 m altitude, zenith 50°, Linke turbidity 3, day "
       "100?",
       "energy_clear_sky_ineichen", "AM_absolute"},
      {"a result asked by its symbol says its qualifiers", "GMD of a three-phase line with phase spacings of 3 m, 3 m "
       "and 6 m?", "energy_geometric_mean_distance", "GMD"},
      {"a method's noun in the asked words",
       "Reindl model POA irradiance: tilt 25°, azimuth 170°, solar zenith 40°, solar azimuth 160°, DNI 700, GHI 650, "
       "DHI 110 W/m², albedo 0.25, day 120?",
       "energy_poa_reindl", "poa_global"},
      {"a heading before a colon", "Isotropic plane-of-array irradiance: tilt 20°, surface azimuth 170°, sun zenith "
       "40° and azimuth 160°, DNI 700 W/m², GHI 650 W/m², DHI 110 W/m², albedo 0.25. Total POA?",
       "energy_poa_isotropic", "poa_global"},
      {"a choice the words of the thing give ('a wye load' is connected in star)",
       "Reactive power of a wye load on 400 V drawing 30 A per line at 0.8 power factor?",
       "energy_three_phase_power", "Q"},
      {"a method's noun in the plural",
       "Transmission efficiency of a 500 kV long line delivering 800 MW at 0.98 p.f. lagging, total series impedance "
       "15 + j250 Ω and total shunt susceptance 2 mS (exact long-line equations)?",
       "energy_long_line", "efficiency_pct"},
      {"the question's verb after 'would' and its subject",
       "NOCT 44 °C, air at 20 °C, 850 W/m2 on the plane: what temperature would the cells run at?",
       "energy_cell_temperature_noct", "T_cell_C"},
      {"the modules an irradiance lands on are the plane",
       "Isotropic sky: modules at 25° tilt facing 170°, sun zenith 35° and azimuth 200°, DNI 750, GHI 820, DHI 130 "
       "W/m2, albedo 0.2. Beam irradiance on the modules?",
       "energy_poa_isotropic", "poa_direct"},
      {"a test's abbreviation in capitals says the test, as its words would",
       "OC test 415 V 1.8 A 130 W, SC test 24 V 20 A 350 W: core-loss resistance?", "energy_transformer_tests", "Rc"},
      {"'min' written as a word is the minimum",
       "isothermal hydrogen compression from 10 bar to 300 bar at 290 K: min work in kWh/kg?",
       "energy_hydrogen_isothermal_compression", "w_kWh_per_kg"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.why << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.why;
    EXPECT_EQ(text_of(r, "target"), c.target) << c.why;
  }
}

// The equation "solve" takes names no value: the value the asked result is
// at goes to the input it is, not to one the equation's words name
// ("diode" of the diode saturation current).
TEST(ReaderAskedOutput, TheEquationSolvedNamesNoValue) {
  const qv::AskResult r = ask(
      "Solve the single-diode equation for the voltage at 3 A: photocurrent 9 A, diode saturation current 1e-10 A, "
      "series resistance 0.3 Ω, shunt resistance 400 Ω, modified ideality factor 1.9 V.");
  ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << text_of(r, "message");
  EXPECT_EQ(text_of(r, "target"), "V");
  const qv::JsonValue* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr);
  for (const auto& [symbol, value] : {std::pair{"I", "\"3 A\""}, {"I0", "\"1e-10 A\""}})
    EXPECT_EQ(inputs->find(symbol) ? qv::json_write(*inputs->find(symbol)) : "", value) << symbol;
}

// A kind of quantity asked that no output is named by is never an output of
// another kind that only holds the word: "the voltage" of a generator is
// no voltage regulation in percent.
TEST(ReaderAskedOutput, AKindAskedIsNoOutputOfAnotherKind) {
  const qv::AskResult r = ask(
      "What is the voltage of a 13.8 kV generator at 1000 A, power factor 0.85 lagging, with synchronous reactance "
      "1.5 Ω and armature resistance 0.05 Ω?");
  if (text_of(r, "outcome") == "SOLVED") {
    EXPECT_EQ(text_of(*r.find("answer"), "unit"), "V") << text_of(r, "target");
  }
  EXPECT_NE(text_of(r, "target"), "regulation_pct");
}

// A noun of a kind of quantity closing the asked words ("energy",
// "current") is the kind asked: a result of another dimension, whose own
// words do not say the noun, is refused, never given in its place ("the
// energy in the wind" is no power in the wind).
TEST(ReaderAskedOutput, AKindClosingTheAskedWordsIsTheKindOfTheResult) {
  using Case = AskedCase;
  const char* const diode = "Single-diode model with IL 7.9 A, I0 3e-10 A, Rs 0.25 ohm, Rsh 350 ohm and nNsVth 1.6 V: ";
  const std::string max_energy = std::string(diode) + "max energy?";
  const Case cases[] = {
      {"an energy asked of a power, its noun first", "Energy carried by the wind through a 60 m rotor at 11 m/s, air "
       "1.2 kg/m3?", ""},
      {"an energy asked of a power, after a word of the result", "Wind energy through a 60 m rotor at 11 m/s, air "
       "1.2 kg/m3?", ""},
      {"the power asked so", "Power carried by the wind through a 60 m rotor at 11 m/s, air 1.2 kg/m3?", "P_wind",
       2257988.30384, "W"},
      {"an energy asked after a qualifier of the power", max_energy.c_str(), ""},
      {"a power asked of a stack that also gives flows of hydrogen", "stack of 60 cells at 0.68 V and 120 A: power?",
       "P", 4896.0, "W"},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A question about something no capability computes is not read: it ends
// OUT_OF_SCOPE with the closest capabilities, never as another capability's
// form asking for values the question never meant to give.
TEST(ReaderAskedOutput, QuestionsFromOutsideTheModelAreNotRead) {
  const char* const questions[] = {
      "How much kinetic energy does a 2000 kg truck have at 25 m/s?",
      "What is the COP of a heat pump delivering 5 kW of heat for 1.25 kW of electricity?",
      "What is the LCOE of a 2 MW wind farm costing 3 million EUR over 20 years?",
      "Carnot efficiency between 500 K and 300 K?",
      "Pump power to lift 20 L/s of water 15 m with 80% efficiency?",
      "What is the boiling point of water at 1500 m altitude?",
  };
  for (const char* q : questions) {
    const qv::AskResult r = ask(q);
    EXPECT_EQ(text_of(r, "outcome"), "OUT_OF_SCOPE") << q << ": " << text_of(r, "message");
    const qv::JsonValue* alternatives = r.find("alternatives");
    EXPECT_TRUE(alternatives && alternatives->is_array() && !alternatives->items().empty()) << q;
  }
}

// A question that leaves an input out is told, in a plain sentence, what
// to add, with a value of the capability's worked example.
TEST(ReaderAskedOutput, AMissingInputIsAskedForWithAnExample) {
  const qv::AskResult r = ask("Power in the wind for an 80 m rotor at 10 m/s?");
  EXPECT_EQ(text_of(r, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(text_of(r, "message"), "This looks like Power in the wind. Add the air density (rho, e.g. 1.225 kg/m^3).");
}

// A word the lexicon reads as a module's maximum power ("Pmax", "Pmpp")
// names that result; where it is the whole symbol of a result of the
// capability asked ("the steady-state limit Pmax" of a power transfer) it
// names that result as written, and the lexicon's reading is left aside.
// So is a result's symbol beside a quotient that restates it ("diffuse
// fraction DHI/GHI").
TEST(ReaderAskedOutput, AResultsOwnSymbolIsReadAsWritten) {
  using Case = AskedCase;
  const Case cases[] = {
      {"Pmax of a single-diode module", "single diode Pmax? IL 8A I0 5e-11 Rs .4 Rsh 350 nNsVth 1.5V", "Pmp",
       234.095470434, "W"},
      {"Pmax at conditions, asked after an arrow",
       "module @1000W/m2 Tc 60C: IL_ref 10.2A, I0_ref 3e-11A, Rs .22, Rsh_ref 600, a_ref 1.75V, alpha_sc .005 A/K -> "
       "Pmax?",
       "Pmp", 329.470122168, "W"},
      {"Pmpp written for the same", "Single diode IL 8A I0 5e-11 Rs .4 Rsh 350 nNsVth 1.5V. Find: Pmpp.", "Pmp",
       234.095470434, "W"},
      {"the power limit a power transfer writes Pmax, named with its words",
       "steady state limit Pmax? gen 13.8kV, inf bus 13.2kV, X 0.8 ohm, P 150MW", "Pmax", 227700000.0, "W"},
      {"a symbol beside the quotient that restates it",
       "Given: GHI = 210 W/m^2, theta_z = 65 deg, n = 340. Find: the diffuse fraction DHI/GHI according to Erbs.",
       "diffuse_fraction", 0.901097260101, ""},
      // A letter of another result's formula ("A^k h" of the Peukert
      // capacity) is no word of that result's name.
      {"the exponent's letter after the law's name", "peukert k? 2A->50h, 10A->8h, use I=5A", "k", 1.13864688385, ""},
      // A word engineers write for a word of the capability's name ("h2"
      // of hydrogen) says what all its results are of, as the word does.
      {"the subject's short name before the result", "H2 compressibility Z @ 350 bar 20C? tank 50 L", "Z",
       1.22398926314, ""},
      // A result written between magnitude bars ("|V_b| (pu)") is asked
      // whole as its magnitude.
      {"a result's symbol with the word that says its bars", "slg fault x1 .1 x2 .1 x0 .3 pu, Vb magnitude?", "Vb",
       1.24899959968, ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A verb of a result coming out of the calculation ends the asked phrase
// before it, which names the result; said alone, it names none.
TEST(ReaderAskedOutput, AVerbOfComingOutEndsTheAskedPhrase) {
  using Case = AskedCase;
  const Case cases[] = {
      {"the result, then 'comes out'",
       "A 100 kW array sees 1000 W/m² with the cells at 60 °C and gamma -0.4 %/°C. What DC power comes out?",
       "pdc", 86000.0, "W"},
      {"'come out to' after the result, a question word before it",
       "What does the DC power come out to for a 100 kW array at 800 W/m2 and 45 C cells, gamma -0.4 %/C?", "pdc",
       73600.0, "W"},
      {"the past tense", "PVWatts inverter rated 50 kW DC, 40 kW in: what AC power came out?", "pac", 38470.3289405,
       "W"},
      {"after 'how much'",
       "Erbs: 640 W/m2 global horizontal, sun at 41° zenith, day 121. How much diffuse irradiance comes out?", "dhi",
       239.090063306, "W/m^2"},
      {"the verb alone names no result", "Erbs: 640 W/m2 global horizontal, sun at 41° zenith, day 121. What comes out?",
       ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A verb after the asked quantity ("what fault current flows") says what the
// quantity does, not which one it is: the quantity is read without it, and
// a fault's current said alone stays a tie among the fault's currents.
TEST(ReaderAskedOutput, AVerbAfterTheAskedQuantityIsNoWordOfIt) {
  using Case = AskedCase;
  const std::string ll = "Line-to-line fault: X1 = 0.25 pu, X2 = 0.25 pu, X0 = 0.1 pu, prefault voltage 1.0 pu. ";
  const std::string slg = "Single line-to-ground fault at a bus with X1 = 0.2 pu, X2 = 0.2 pu, X0 = 0.05 pu. ";
  const std::string flows = ll + "What fault current flows?";
  const std::string develops = ll + "How much fault current develops?";
  const std::string in_the_fault = ll + "What current flows in the fault?";
  const std::string current_alone = ll + "What current flows?";
  const std::string to_earth = slg + "What current flows to earth?";
  const std::string sending = "A short line delivers 10 MW at 33 kV, pf 0.9 lagging, R = 2 ohm, X = 6 ohm. "
                              "What sending-end voltage results?";
  const Case cases[] = {
      {"the fault's current, then 'flows'", flows.c_str(), "Ib", 3.46410161514},
      {"after 'how much', then 'develops'", develops.c_str(), "Ib", 3.46410161514},
      {"the current said of the fault after the verb", in_the_fault.c_str(), "Ib", 3.46410161514},
      {"'current' alone before the verb names none of the fault's currents", current_alone.c_str(), ""},
      {"the current to earth after the verb is the neutral's", to_earth.c_str(), "In", 6.66666666667},
      {"a line's result, then 'results'", sending.c_str(), "Vs", 34520.3322297, "V"},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
  // The subject's verb after a modal auxiliary, in any tense, says what the
  // subject does, not what is asked.
  const std::string array = "A 45 kWp array with NOCT 46 °C modules and a temperature coefficient of -0.38 %/°C sees "
                            "780 W/m² in plane and 26 °C air. ";
  const std::string should_have = array + "What DC power should the array have produced?";
  const std::string could_have = array + "What DC power could it have delivered?";
  const std::string can = array + "How much DC power can the array generate?";
  const Case modal[] = {
      {"'should' ... 'have produced'", should_have.c_str(), "pdc", 31585.437, "W"},
      {"'could' ... 'have delivered'", could_have.c_str(), "pdc", 31585.437, "W"},
      {"'can' ... 'generate'", can.c_str(), "pdc", 31585.437, "W"},
  };
  for (const Case& c : modal) expect_answer_or_refusal(c);
}

// A flow counted in its quantity's unit with the time said apart ("how many
// grams of hydrogen per hour") is counted in the unit of the flow: the one
// result in that unit among those its words name, and none where the thing
// counted has no result in that unit (never the hydrogen for the oxygen).
TEST(ReaderAskedOutput, AFlowCountedWithItsTimeApartIsCountedPerThatTime) {
  using Case = AskedCase;
  const std::string stack = "A fuel cell stack has 90 cells at 0.74 V average and runs at 120 A. ";
  const std::string electrolyser = "An electrolyser of 100 cells runs at 1500 A and 1.9 V per cell with a Faradaic "
                                   "efficiency of 98 %. ";
  const std::string grams = stack + "How many grams of hydrogen per hour does it use?";
  const std::string kilograms = electrolyser + "How many kilograms of hydrogen does it produce per hour?";
  const std::string oxygen = electrolyser + "How many kilograms of oxygen does it produce per hour?";
  const std::string water = electrolyser + "How many kilograms of water does it consume per hour?";
  const std::string stack_oxygen = stack + "How many grams of oxygen per hour does it use?";
  // A note's short form: the unit, the thing counted, the time.
  const std::string short_hydrogen = electrolyser + "kg H2 per hour?";
  const std::string short_water = electrolyser + "kg water per hour?";
  const std::string short_stack = stack + "g H2 per hr?";
  const Case cases[] = {
      {"the unit, the thing counted and the time", short_hydrogen.c_str(), "H2_kg_h", 5.52832058801},
      {"the unit, the thing counted and a short time", short_stack.c_str(), "H2_g_h", 406.162328915},
      {"the unit, a thing no result counts per hour, and the time", short_water.c_str(), ""},
      {"grams of hydrogen per hour, the time after the thing", grams.c_str(), "H2_g_h", 406.162328915},
      {"kilograms of hydrogen, the time after the verb", kilograms.c_str(), "H2_kg_h", 5.52832058801},
      {"no oxygen is given per hour: not the hydrogen", oxygen.c_str(), ""},
      {"no water is given per hour: not the hydrogen", water.c_str(), ""},
      {"no oxygen of a stack is given in grams per hour", stack_oxygen.c_str(), ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A period said after the asked words ("per day", "a day", "per year")
// asks a rate over it: a result over another period (a flow in kg/s) or
// over none (a power read off a curve) is refused, never given in its own
// unit; a result over that very period ("total cost per hour" of $/h), a
// period said of a value, or a day said of something, keeps reading.
TEST(ReaderAskedOutput, APeriodAskedIsThePeriodOfTheResult) {
  using Case = AskedCase;
  const std::string stack = "A fuel cell stack has 90 cells at 0.74 V average and runs at 120 A. ";
  const std::string dispatch = "econ dispatch 2 units F1=200+7P+0.008P^2 (50-350MW), F2=180+6.8P+0.009P^2 "
                               "(60-300MW), load 450MW. ";
  const std::string per_day = stack + "How much hydrogen does it consume per day?";
  const std::string a_day = stack + "How much hydrogen does it use a day?";
  const std::string per_minute = stack + "Hydrogen consumption per minute?";
  const std::string per_second = stack + "Hydrogen consumption per second?";
  const std::string cost_year = dispatch + "total cost per year?";
  const std::string cost_hour = dispatch + "total cost per hour?";
  const Case cases[] = {
      {"a flow in kg/s asked per day", per_day.c_str(), ""},
      {"a flow in kg/s asked a day", a_day.c_str(), ""},
      {"a flow in kg/s asked per minute", per_minute.c_str(), ""},
      {"a flow in kg/s asked per second", per_second.c_str(), "H2_kg_s", 0.000112822869143, "kg/s"},
      {"a cost in $/h asked per year", cost_year.c_str(), ""},
      {"a cost in $/h asked per hour", cost_hour.c_str(), "cost", 4344.70588235},
      {"a power read off a curve asked per year", "Power curve 3 m/s 0, 5 m/s 100 kW, 8 m/s 400 kW, 12 m/s 1000 kW; "
                                                  "wind 7 m/s. Output per year?", ""},
      {"a day said of the date", "What is the solar declination on day 172? It is a day in June.", "declination_deg",
       23.4497828468},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// The subject's verb said in other words ("does it use") tells the tied
// results apart as the lexicon's meaning of it does ("does it consume"):
// the hydrogen consumed, never the hydrogen fed, which is said apart.
TEST(ReaderAskedOutput, TheSubjectsVerbSaidInOtherWordsNamesWhatItsMeaningNames) {
  using Case = AskedCase;
  const std::string stack = "A fuel cell of 60 cells at 0.7 V runs at 100 A. ";
  const std::string utilised = "A 100-cell fuel cell stack runs at 0.65 V per cell and 200 A with 80 % fuel "
                               "utilisation. ";
  const std::string use = stack + "How much hydrogen does it use, in kg/s?";
  const std::string stack_use = stack + "How much hydrogen does the stack use in g/h?";
  const std::string use_utilised = utilised + "How much hydrogen does it use in kg/s?";
  const std::string fed = utilised + "How much hydrogen must be fed in kg/s?";
  const Case cases[] = {
      {"'use' after 'does it' reads as 'consume'", use.c_str(), "H2_kg_s", 6.26793717461e-05, "kg/s"},
      {"'use' after 'does the stack', asked in g/h", stack_use.c_str(), "H2_g_h", 225.645738286},
      {"a utilisation given: the hydrogen used is the one consumed", use_utilised.c_str(), "H2_kg_s",
       0.000208931239154, "kg/s"},
      {"the hydrogen fed is still read as fed", fed.c_str(), "H2_fed_kg_s", 0.000261164048942, "kg/s"},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

}  // namespace

// A unit names the asked result where the words do not: a unit after "in"
// with no words of a result before it, a terse question that asks before
// its values and closes its asking with a question mark amid the text, a
// unit said in words per another ("grams per hour"), and a formula beside
// a unit ("H2 kg/h"), which is the substance's word, no factor of the unit.
// A unit that fits results of several quantities, or none, is refused.
TEST(ReaderAskedOutput, TheUnitAskedNamesTheResult) {
  using Case = AskedCase;
  const Case cases[] = {
      {"a terse question asking before more values after its question mark",
       "three-phase fault on bus 2, reactances 0-1 0.2, 1-2 0.1, 0-2 0.25 pu. fault current in A? 100 MVA and 11 kV "
       "base",
       "If_A", 38490.017946, "A"},
      {"a unit after 'in' with no words of a result, the values after the mark",
       "3-phase fault at bus 1 in kA? network 0-1 0.1, 1-2 0.2, 0-2 0.3 pu; 100 MVA, 33 kV base", "If_A",
       20.9945552433, "kA"},
      {"a pure number's form after 'in' names no result of a dimension",
       "3-phase fault at bus 1 in pu? network 0-1 0.1, 1-2 0.2, 0-2 0.3 pu; 100 MVA, 33 kV base", ""},
      {"a unit said in words per a unit of time in words",
       "A 40-cell fuel cell stack gives 100 A at 0.7 V per cell. How much hydrogen does it consume, in grams per hour?",
       "H2_g_h", 150.430492191, ""},
      {"a unit symbol per a unit of time in words", "fuel cell stack 50 cells 0.7 V 200 A. hydrogen consumed in kg per second?",
       "H2_kg_s", 0.000104465619577, "kg/s"},
      {"a formula before a unit is the asked substance", "electrolyser 100 cells, 1.9 V per cell, 1000 A. H2 kg/s?",
       "H2_kg_s", 0.00104465619577, "kg/s"},
      {"a unit alone that results of several quantities are given in", "electrolyser 100 cells 1.9 V 1000 A in kg/s?", ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// The words after an asked result that say what it is spent on or whose
// it is without naming another thing: a gerund with its object ("the cost
// of supplying a demand"), and the power system a frequency belongs to.
// The noun after the gerund is still a word the result must know.
TEST(ReaderAskedOutput, WordsOfWhatAResultIsSpentOnOrWhoseItIsAreNoOtherThing) {
  using Case = AskedCase;
  constexpr const char* kUnits =
      "Three units: C1 = 500 + 5.3P + 0.004P^2 $/h (200-450 MW), C2 = 400 + 5.5P + 0.006P^2 $/h (150-350 MW), "
      "C3 = 200 + 5.8P + 0.009P^2 $/h (100-225 MW). ";
  const std::string supplying = std::string(kUnits) + "Find the minimum total cost of supplying a demand of 800 MW.";
  const std::string serving = std::string(kUnits) + "What is the total hourly cost of serving a demand of 800 MW?";
  const std::string hospital = std::string(kUnits) + "Find the minimum total cost of supplying a hospital with 800 MW.";
  const std::string plant = std::string(kUnits) + "Find the minimum total cost of running the plant at a demand of 800 MW.";
  const Case cases[] = {
      {"a gerund and the demand it meets", supplying.c_str(), "cost", 6682.5, ""},
      {"another gerund of meeting a demand", serving.c_str(), "cost", 6682.5, ""},
      {"a gerund whose object the result knows nothing of", hospital.c_str(), ""},
      {"a gerund of another thing's running", plant.c_str(), ""},
      {"the frequency of the grid",
       "Two generators rated 400 MW and 600 MW with governor droops of 5 % and 4 % on their own ratings share a 50 Hz "
       "grid. The load increases by 90 MW. Neglecting load damping, find the change in the frequency of the grid.",
       "df", -90.0 / 460.0, ""},
      {"the system's frequency said before it",
       "Two generators rated 600 MW and 400 MW, each with a 5 % governor droop, run in parallel on a 50 Hz system. The "
       "load rises by 80 MW. Neglecting load damping, find the change in system frequency.",
       "df", -0.2, ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A fault's phase said after its quantity names the quantity of that
// phase, the articles between counting no word of the phrase.
TEST(ReaderAskedOutput, APhaseSaidAfterAFaultQuantityPastArticlesNamesIt) {
  using Case = AskedCase;
  constexpr const char* kFault =
      "A single line-to-ground fault on phase a: X1 = 0.25, X2 = 0.25, X0 = 0.6 pu, fault resistance 0.05 pu, "
      "prefault 1.0 pu. ";
  const std::string on_b = std::string(kFault) + "What is the voltage on the healthy phase b during the fault?";
  const std::string on_c =
      std::string(kFault) + "What is the voltage magnitude on the healthy phase c during the fault?";
  const std::string in_a = std::string(kFault) + "What is the current in the faulted phase a?";
  const Case cases[] = {
      {"a voltage on a healthy phase", on_b.c_str(), "Vb", 1.21882884211, ""},
      {"a voltage magnitude on a healthy phase", on_c.c_str(), "Vc", 1.15671330303, ""},
      {"a current in the faulted phase", in_a.c_str(), "Ia", 2.70226409467, ""},
      {"a voltage that remains on a healthy phase",
       "A double line-to-ground fault with X1 = 0.18, X2 = 0.18 and X0 = 0.22 pu, prefault voltage 1.0 pu. What "
       "voltage remains on the healthy phase a during the fault?",
       "Va", 1.06451612903, ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A phase said after a verb that follows the asked quantity ("what voltage
// is left on phase a") still names the phase's quantity: the verb's small
// words count no word of the phrase. "The healthy phase" is the one phase
// a fault on two leaves; a fault on one phase leaves two, and which of them
// is asked is not said: refused.
TEST(ReaderAskedOutput, TheHealthyPhaseIsTheOneTheFaultLeaves) {
  using Case = AskedCase;
  constexpr const char* kDlg = "A double line-to-ground fault with X1 = 0.18, X2 = 0.2 and X0 = 0.08 pu, bolted. ";
  const std::string left_on_a = std::string(kDlg) + "What voltage is left on the healthy phase a during the fault?";
  const std::string unfaulted = std::string(kDlg) + "How much current flows in the unfaulted phase?";
  const Case cases[] = {
      {"a voltage left on a named phase, past a verb", left_on_a.c_str(), "Va", 0.722891566265, ""},
      {"a phase of a line-to-line fault after a verb",
       "A line-to-line fault with X1 = 0.22, X2 = 0.22, X0 = 0.5 pu, prefault 1.05 pu. What voltage magnitude is "
       "left on phase b?",
       "Vb", 0.525, ""},
      {"the healthy phase of a line-to-line fault unnamed",
       "A line-to-line fault with X1 = 0.12, X2 = 0.15 and X0 = 0.3 pu, prefault 1.05 pu. What is the healthy-phase "
       "voltage?",
       "Va", 1.16666666667, ""},
      {"the unfaulted phase's current", unfaulted.c_str(), "Ia", 0.0, ""},
      {"the healthy phase of a fault on one phase",
       "A single line-to-ground fault with X1 = 0.25, X2 = 0.25, X0 = 0.6 pu. What voltage is left on the healthy "
       "phase?",
       ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A result that is what a bus injects is a power: the DC power flow's
// slack injection is asked as the power the slack bus supplies, and the
// power alone, or one stated at another bus, names no result.
TEST(ReaderAskedOutput, AnInjectionIsAskedAsAPower) {
  using Case = AskedCase;
  constexpr const char* kNetwork =
      "DC power flow: lines 1-2 0.1, 1-3 0.2, 2-3 0.25 pu; bus 2 injects 0.5 pu and bus 3 draws 1.2 pu. ";
  const std::string supplied = std::string(kNetwork) + "Find the power supplied by the slack bus.";
  const std::string supplies = std::string(kNetwork) + "How much power does the slack bus supply?";
  const std::string alone = std::string(kNetwork) + "What is the power?";
  const std::string stated = std::string(kNetwork) + "What power is injected at bus 2?";
  const Case cases[] = {
      {"the power supplied by the slack bus", supplied.c_str(), "P_slack", 0.7, ""},
      {"the power the slack bus supplies", supplies.c_str(), "P_slack", 0.7, ""},
      {"a power said of no bus", alone.c_str(), ""},
      {"the power stated at another bus", stated.c_str(), ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A result given in per unit is of the kind its head names ("bus voltage
// magnitudes (pu)" is a voltage, though a voltage input in volts is
// stated), and the one result that says a noun is named by it alone, its
// qualifier unsaid ("the voltage at bus 1"); where two results say the
// noun ("voltage magnitudes", "voltage angles") it names neither.
TEST(ReaderAskedOutput, ThePerUnitResultOfAKindIsNamedByTheKind) {
  const std::string fault =
      "Network 0-1 0.12, 1-2 0.2, 2-3 0.1 and 0-3 0.3 pu, 100 MVA and 33 kV base. Three-phase fault at bus 2. ";
  const std::string flow = "Newton-Raphson load flow, slack bus 1 at 1.0 pu: line 1-2 r 0.02 x 0.08, no charging; "
                           "load at bus 2 0.5 + j0.15 pu. ";
  const struct {
    const char* why;
    std::string question;
    const char* target;  // empty: refused
  } cases[] = {
      {"a bus voltage of the fault", fault + "What is the bus voltage?", "V"},
      {"the voltage at a bus", fault + "What is the voltage at bus 1?", "V"},
      {"the voltage left on a bus", fault + "What voltage is left on bus 3?", "V"},
      {"the fault current still its own", fault + "What is the fault current?", "If"},
      // A phrase of when after the bus asked of says nothing of which bus
      // is faulted.
      {"the voltage at a bus during the fault", fault + "What voltage is left at bus 1 during the fault?", "V"},
      {"the voltage at a bus while the fault is on", fault + "Bus 3 voltage while the fault is on?", "V"},
      {"the faulted bus said after the bus asked of",
       "Network 0-1 0.12, 1-2 0.2, 2-3 0.1 and 0-3 0.3 pu. What is the voltage at bus 1 during a three-phase fault at "
       "bus 2?", "V"},
      {"two buses each said with the fault", fault + "What is the fault current at bus 3?", ""},
      {"a voltage two results say", flow + "What is the voltage at bus 2?", ""},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    if (std::string(c.target).empty()) {
      EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.why;
      continue;
    }
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.why << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.why;
    const qv::JsonValue* bus = r.find("inputs")->find("fault_bus");
    ASSERT_TRUE(bus && bus->as_f64()) << c.why;
    EXPECT_EQ(*bus->as_f64(), 2.0) << c.why;
  }
}

// A unit counted with no words of its own after it ("how many hertz") is
// named by the words said after it, when one result in that unit holds
// them all; words no result holds name none.
TEST(ReaderAskedOutput, AUnitCountedIsNamedByTheWordsSaidAfterIt) {
  using Case = AskedCase;
  constexpr const char* kDroop =
      "Two machines, 800 MW at 5 % droop and 400 MW at 6 % droop, share a 50 Hz system with a load damping of 30 "
      "MW/Hz. After a 150 MW load increase, ";
  const std::string change = std::string(kDroop) + "by how many hertz does the frequency change?";
  const std::string next = std::string(kDroop) + "how many hertz is the new frequency?";
  const std::string load = std::string(kDroop) + "how many MW does the load increase by?";
  const std::string deviate = std::string(kDroop) + "how many Hz does the frequency deviate?";
  const Case cases[] = {
      {"the change the words after the unit say", change.c_str(), "df", -150.0 / (320.0 + 400.0 / 3.0 + 30.0), ""},
      {"the new frequency the words after the unit say", next.c_str(), "f", 50.0 - 150.0 / (320.0 + 400.0 / 3.0 + 30.0),
       ""},
      {"an input's words after the unit", load.c_str(), ""},
      {"a verb no result holds", deviate.c_str(), ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

namespace {

// A fault of one phase is computed on phase a, one of two phases on b and
// c: a phase's result asked of a fault the question puts on other phases
// is no result the capability gives and is refused; on the phases it
// takes, or as the fault's own current, it is answered.
TEST(ReaderAskedOutput, APhasesResultOfAFaultOnOtherPhasesIsRefused) {
  const std::string seq = "X1 = 0.3 pu, X2 = 0.3 pu, X0 = 0.6 pu, Vf 1 pu. ";
  const char* const refused[] = {
      "A bolted line-to-line fault between phases a and b. What is the voltage of phase c?",
      "A bolted line-to-line fault between phases c and a. What is the current in phase b?",
      "Single line to ground fault on phase c. What is the voltage of phase a?",
      "Double line to ground fault on phases a and b. What is the voltage of phase c?",
      "A solid phase-to-phase fault between a and b: what voltage remains on phase a?",
  };
  for (const char* q : refused) {
    const qv::AskResult r = ask(seq + q);
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << q;
  }
  const struct {
    const char* question;
    const char* target;
  } answered[] = {
      {"A bolted line-to-line fault between phases b and c. What is the current in phase b?", "Ib"},
      {"A solid phase-to-phase fault between b and c: what voltage remains on phase a?", "Va"},
      {"Single line to ground fault on phase a. What is the voltage of phase b?", "Vb"},
      {"Double line to ground fault on phases b and c. What is the current in phase c?", "Ic"},
      {"Phase b to ground fault. What is the fault current?", "Ia"},
  };
  for (const auto& c : answered) {
    const qv::AskResult r = ask(seq + c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.question << "\n" << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.question;
  }
}

// Words another result's meaning says only of what it is of, over or in
// name that result's operand, not the result: "mean speed" is not the
// energy pattern factor's "mean cube of the speed over the cube of the
// mean speed", nor "zenith angle" the elevation's "(90 minus the zenith
// angle)". A lone word of such a phrase still fits both and is refused.
TEST(ReaderAskedOutput, WordsAnotherResultSaysOfItsOperandDoNotNameIt) {
  using Case = AskedCase;
  const Case cases[] = {
      {"the mean speed of a Weibull wind", "weibull k 1.8 c 7 m/s rho 1.2, mean speed?", "v_mean", 6.22500712717,
       "m/s"},
      {"the mean speed asked with a question word",
       "Weibull shape 2.0, scale 8 m/s, air density 1.225 kg/m3: what is the mean speed?", "v_mean", 7.08981540362,
       "m/s"},
      {"the zenith angle of the sun", "zenith angle at lat 40N, declination 15, hour angle 30?", "zenith_deg",
       36.1792314713, ""},
      {"the sending voltage, not the angle of the sending voltage",
       "nominal pi line: receiving end 66 kV, 25 MW at 0.92 pf lagging, R 3 ohm, X 6 ohm, B 2 mS. What sending "
       "voltage is needed?",
       "Vs", 67737.6801393, "V"},
      {"the angle of the sending voltage asked whole",
       "medium line nominal pi, Vr 132 kV, 50 MW pf 0.9 lag, R 10 X 40 ohm, B 0.3 mS: angle of the sending voltage?",
       "delta_deg", 5.42410881882, ""},
      {"a lone angle could be any of the sun's angles", "what is the angle? lat 52N decl -10 ha -45", ""},
      {"a lone speed could be any of the Weibull speeds", "weibull k 2 c 8 m/s rho 1.2, speed?", ""},
  };
  for (const Case& c : cases) expect_answer_or_refusal(c);
}

// A hyphenated word the lexicon knows whole is read as the words it means
// where the capability has them all ("direct-on-line": starting), not by
// its pieces ("direct", which no motor result is); where the capability
// has not every word it means, the pieces are read as before.
TEST(ReaderAskedOutput, AHyphenatedWordKnownWholeReadsAsItsMeaning) {
  const std::string motor = "Hi, our 400 V 50 Hz 4-pole star motor has R1 0.3 ohm, X1 0.9 ohm, R2' 0.25 ohm, "
                            "X2' 0.9 ohm, Xm 30 ohm. ";
  const std::string when_switched = motor + "What current does it draw when switched on direct-on-line?";
  const AskedCase cases[] = {
      {"a motor started direct-on-line, the asked current its starting one",
       "Hi Ahmed, pump motor data: 415 V, 50 Hz, 4 poles, delta-connected, R1 = 0.6 ohm, X1 = 1.8 ohm, R2' = 0.5 ohm, "
       "X2' = 2.0 ohm, Xm = 60 ohm per phase. What line current should we expect on a direct-on-line start?",
       "I_start", 184.836231901, "A"},
      {"switched on direct-on-line", when_switched.c_str(), "I_start", 124.514772603, "A"},
      {"a hyphenated word whose meaning the capability has not",
       "NOCT 45 °C, 800 W/m2 top-of-atmosphere, 25 °C air: cell temperature?", ""},
  };
  for (const AskedCase& c : cases) expect_answer_or_refusal(c);
}

// A lone word another result's meaning says only in a remark ("the solar
// elevation (90 minus the zenith angle)") names the result whose own words
// hold it before their noun; the noun alone names a kind both results are.
TEST(ReaderAskedOutput, AWordSaidOnlyInAnotherResultsRemarkNamesItsOwn) {
  const std::string x = " lat 52, decl -10, hour angle -45";
  const TargetCase cases[] = {
      {"zenith alone", "zenith?" + x, "zenith_deg"},
      {"zenith after a question word", "what is the zenith at" + x + "?", "zenith_deg"},
      {"the noun alone", "angle?" + x, ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

}  // namespace
