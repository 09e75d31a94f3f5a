// The words around a value say which quantity it is: a word the reader
// does not know beside a value refuses the question by name ("I do not
// know what 'blorp' says about the 8 m/s"), one quantity never goes on
// another of its kind (an ambient temperature on a cell temperature, a
// rotor frequency on the supply frequency, a hub radius on a rotor
// diameter, a cell temperature on the nominal operating one, a per-phase
// base on a three-phase one, converted where the relation is exact), a word
// the lexicon marks as neutral keeps the answer, and a count said in words
// beside a value is read into its input or refused.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::input_text;
using energy::testing::expect_input;
using energy::testing::expect_refused_saying;
using energy::testing::expect_refused;
using energy::testing::expect_solved_with_input;
using energy::testing::RefusedCase;
using energy::testing::InputCase;
using energy::testing::TargetCase;
using energy::testing::text_of;

const std::string kPvwatts =
    "PVWatts DC power: 800 W/m² effective irradiance, -0.4 %/°C temperature coefficient, ";

TEST(ReaderValueWords, AWordNobodyListedIsNamedNotDropped) {
  const struct {
    const char* name;
    const char* question;
    const char* says;
  } cases[] = {
      {"before the value", "Power in the wind: rotor diameter 90 m, blorp wind 8 m/s, air density 1.225 kg/m3?",
       "I do not know what 'blorp' says about the 8 m/s"},
      {"after the unit", "Power in the wind: rotor diameter 90 m, wind 8 m/s quexed, air density 1.225 kg/m3?",
       "I do not know what 'quexed' says about the 8 m/s"},
      {"between two named values", "Percent voltage drop: 11 kV sending end, line R 0.8 ohm snarfy X 1.6 ohm per phase, "
       "load 3 MW and 1.5 Mvar", "'snarfy'"},
      {"in a group of test values", "Open-circuit test 240 V, 2 A, 80 W; short-circuit test snarfy 60 V, 20 A, 400 W. "
       "Equivalent leakage reactance?", "'snarfy' says about the 60 V"},
      {"a bound", "Power in the wind: rotor diameter 90 m, wind at least 8 m/s, air density 1.225 kg/m3?",
       "'at least' says about the 8 m/s"},
      // A bound after a value, before the next value's name, is said of it;
      // with letters glued to its last word it is a bound misspelt.
      {"a bound after the value, before another's name", "Power in the wind: rotor diameter 90 m, wind 8 m/s at most "
       "rho 1.225 kg/m3?", "'at most' says about the 8 m/s"},
      {"a bound with a letter glued on", "tx 50 kVA 2400/240 V, req 1.2 xeq 2.5 ohm, rc 60 at leastk xm 15k ohm, load 1, "
       "pf 0.8 lag, efficiency?", "says about the 60"},
      {"a bound of three words with a letter glued on", "tx 50 kVA 2400/240 V, req 1.2 xeq 2.5 ohm, rc 60k no more "
       "thanx xm 15k ohm, load 1, pf 0.8 lag, efficiency?", "says about the 60"},
      // Not a label's name ("hall 2"): the sign says the number is a value.
      {"between an assignment's sign and a value a date says again",
       "Given: n = quexed 305 (1 November). Find: declination in degrees (Cooper).", "'quexed' says about the 305"},
      {"between an assignment's sign and a value, then a bracket",
       "Given: n = blorp 172 (21 June). Find: declination in degrees (Spencer).", "'blorp' says about the 172"},
      // Read as a participle or a verb after the asked words, it names no part
      // of the result: it is said of the value after it.
      {"after the asked words, a participle", "One-RC cell model: OCV 3.7 V, R0 15 mΩ, R1 10 mΩ, C1 2000 F, discharged "
       "at 20 A. What is the terminal voltage quexed 30 s after the step?", "'quexed' says about the 30 s"},
      // A count placed on its input from the letter glued to it ("6p" of
      // the poles) is a value, whose words are checked as any value's.
      {"before a count glued to its initial", "415v 50hz quexed 6p delta motor, r1 .3 x1 1.1 r2 .25 x2 1.1 xm 32 ohm, "
       "slip 4%, torque?", "'quexed' says about the 6"},
      {"after a count glued to its initial", "415v 50hz 6p snarfy delta motor, r1 .3 x1 1.1 r2 .25 x2 1.1 xm 32 ohm, "
       "slip 4%, torque?", "'snarfy' says about the 6"},
      {"after the asked words, a verb", "One-RC cell model: OCV 3.7 V, R0 15 mΩ, R1 10 mΩ, C1 2000 F, discharged at "
       "20 A. Which terminal voltage blorps 30 s after the step?", "'blorps' says about the 30 s"},
  };
  for (const auto& c : cases) expect_refused_saying(c.question, c.says, c.name);
}

TEST(ReaderValueWords, OneQuantityNeverOnAnother) {
  const struct {
    const char* name;
    std::string question;
    const char* says;
  } cases[] = {
      {"ambient on a cell temperature", kPvwatts + "ambient 45 °C, 5 kW DC rating.", "'ambient' says about the 45 °C"},
      {"air on a cell temperature", kPvwatts + "45 °C ambient air, 5 kW DC rating.", "'ambient' says about the 45 °C"},
      {"STC beside a quantity of no rating or reference", "Power in the wind through a 90 m rotor at 8 m/s STC, air "
       "density 1.225 kg/m3?", "'STC' says about the 8 m/s"},
      {"dew point on an air temperature",
       "Cell temperature of a module with a NOCT of 45 °C at 800 W/m² irradiance and a dew point of 12 °C?", "'dew"},
      {"dew point on a Faiman air temperature", "Faiman module temperature: POA 800 W/m², dew point 15 °C, wind 2 m/s?",
       "'dew"},
      {"a cell temperature on the NOCT",
       "Cell temperature by the NOCT method at 800 W/m² and 25 °C ambient, cell temperature 47 °C?", "47 °C"},
      // The NOCT's remarks say the air of its test; "ambient" is the air
      // temperature's word, so a value it is said of is no NOCT.
      {"ambient among listed values, on the NOCT", "Cell temperature in K for a NOCT of about 318 K, plane-of-array "
       "irradiance 700 W/m^2 and ambient 293 K (NOCT model).", "'ambient' says about the 293 K"},
      {"ambient with a neutral word, on the NOCT", "Cell temperature in K for a NOCT of measured 318 K, plane-of-array "
       "irradiance 700 W/m^2 and ambient 293 K (NOCT model).", "'ambient' says about the 293 K"},
      {"rotor frequency on the supply frequency", "Synchronous speed of a 4-pole machine with a rotor current frequency of 2 Hz?",
       ""},
      {"slip frequency on the supply frequency", "Synchronous speed of a 4-pole machine with a slip frequency of 2 Hz?", ""},
      {"an AC rating on the DC rating", kPvwatts + "45 °C cell temperature, 5 kW AC rating.", "'AC' says about the 5 kW"},
      {"a hub radius on a rotor diameter", "Power in the wind for a hub radius of 2 m, wind 8 m/s, air density 1.225 kg/m3?",
       ""},
      {"a cell temperature as the NOCT, asked the cell temperature", "NOCT model: 650 W/m2 on the panel, 22 °C outside air, "
       "cell temperature 46 °C. What cell temperature results?", "check that 46 °C is noct"},
      {"a hub radius on a rotor diameter, converted", "Betz limit power for a hub radius of 1.5 m, 9 m/s wind, air density "
       "1.2 kg/m3?", "'1.5 m'"},
      {"a back-of-module temperature on a cell temperature", "PVWatts DC output: 650 W/m² effective irradiance, temperature "
       "coefficient -0.35 %/K, back-of-module temperature 50 °C, 4 kW DC rating.", "'back-of-module' says about the 50 °C"},
      {"outdoor air on a cell temperature", "PVWatts DC output: 650 W/m² effective irradiance, temperature coefficient "
       "-0.35 %/K, outdoor air 31 °C, 4 kW DC rating.", "'outdoor air' says about the 31 °C"},
      {"a dewpoint in one word on an air temperature", "Air density at hub height: dewpoint 10 °C, pressure 98 kPa measured "
       "at 2 m, temperature measured at 2 m, hub at 90 m?", "'dewpoint' says about the 10 °C"},
      {"an AC rating on an array's DC rating", "PV array output: array of 5 kW AC rating, NOCT 45 °C, air 20 °C, 800 W/m2 on "
       "the plane, power coefficient -0.4 %/K. What DC power does it give?", "'AC' says about the 5 kW"},
      // A state word inside a test's list names another test than the list's:
      // the values after it are of neither for sure.
      {"a no-load word inside a short-circuit test's list", "From an open-circuit test at 240 V, 2.1 A, 95 W and a "
       "short-circuit test at 48 V, no-load 20.8 A, 620 W, find the magnetizing reactance.", "'20.8 A, 620 W'"},
      {"a short-circuit word inside an open-circuit test's list", "Open-circuit test at 240 V, short-circuit 2.1 A, "
       "95 W; short-circuit test at 48 V, 20.8 A, 620 W. Equivalent leakage reactance?", "'2.1 A, 95 W'"},
      // A mean is the quantity only where nothing computes a mean from the
      // input, the kind has no waveform and no mean of the result is asked.
      {"a mean speed on a Weibull scale", "Weibull shape factor 2.2 and a mean wind speed of 6.5 m/s at the site: "
       "wind speed carrying the most energy?", "'mean' says about the 6.5 m/s"},
      {"an average speed on the scale of an energy yield", "Annual energy for a Weibull shape of 2 and an average wind "
       "speed of 7.5 m/s, power curve 3, 6, 9, 12, 25 m/s -> 0, 300, 1200, 2000, 2000 kW?", "7.5 m/s"},
      {"a mean spacing of a geometric mean", "Geometric mean distance for mean spacings of 3 m, 4 m and 7 m between "
       "phases?", "'mean' says about the 3 m"},
      {"the mean of the result asked", "Mean power in the wind through a 70 m rotor with an average wind of 7 m/s, air "
       "density 1.225 kg/m3?", ""},
      {"a mean speed toward a power", "Power curve 3, 6, 9, 12, 25 m/s -> 0, 150, 600, 1000, 1000 kW: output at "
       "7.5 m/s averaged over ten minutes?", "'averaged' says about the 7.5 m/s"},
      // "respectively" says values go in the order of names listed before
      // them: beside values placed one by one by their own names, it says
      // nothing the reading did.
      {"'respectively' after a value placed by its own name", "Power in the wind: rotor diameter 90 m, wind speed "
       "8 m/s respectively, air density 1.225 kg/m3?", "'respectively' says about the 8 m/s"},
      {"'up to' beside the start of a compression", "Isothermal work to compress hydrogen at 300 K up to 15 bar from "
       "70 bar?", "'up to' says about the 15 bar"},
      {"the outside air on a cell temperature", "PVWatts DC output: 650 W/m² effective irradiance, temperature "
       "coefficient -0.35 %/K, outside 31 °C, 4 kW DC rating.", "'outside' says about the 31 °C"},
      {"an end that says no end", "Power angle: one end 235 kV, other end 225 kV, transfer reactance 70 ohm per "
       "phase, 300 MW transferred?", "225 kV"},
      {"an average voltage on a line's rms voltage", "Short line: average receiving-end voltage 33 kV, 8 MW at 0.8 pf "
       "lagging, R 5 ohm and X 12 ohm per phase. Sending-end voltage?", "33 kV"},
      // Over the cells a stack counts, a mean is one cell's; the stack's own
      // mean, or a mean of what no input counts, stays unread.
      {"an average stack voltage on a cell voltage", "Electrolyser of 60 cells in series at 900 A with an average stack "
       "voltage of 113 V: hydrogen produced in kg/h?", "113 V"},
      // A mean current is no step's value where no list goes step by step,
      // and a word of the thing's size leaves two values of one kind unplaced.
      {"an average current beside no list of steps", "Single-diode voltage: average current 8 A, IL 9 A, "
       "I0 1e-10 A, Rs 0.3 ohm, Rsh 400 ohm, nNsVth 1.8 V?", "'average' says about the 8 A"},
      // A state of the verb's subject is the value's state: a gust that reads
      // a speed is no wind speed.
      {"a gust before a verb", "Power in the wind: rotor diameter 90 m, the gust reads 8 m/s, air density "
       "1.225 kg/m3?", "'gust' says about the 8 m/s"},
      {"a peak before a participle", "Power in the wind: rotor diameter 90 m, the peak being 8 m/s, air density "
       "1.225 kg/m3?", "'peak' says about the 8 m/s"},
      {"a large rotor and a small one", "Power in the wind: a large 80 m rotor and a small 60 m rotor, wind 8 m/s, "
       "air density 1.2 kg/m3?", "'80 m'"},
      {"an average current on a stack current", "Electrolyser of 60 cells in series at an average current of 900 A, "
       "1.88 V per cell: hydrogen produced in kg/h?", "900 A"},
      // A value said of the thing whose quantity the capability computes is
      // that result, however the thing is joined to it: before "at", after
      // a preposition, or as the noun after it.
      {"the module said to be at a temperature, of a module temperature", "Faiman module temperature: 920 W/m² in the "
       "plane, wind 1.5 m/s, the module is at 34 °C?", "'module is at 34 °C' is the module temperature"},
      {"a temperature on the module", "Faiman model: irradiance 700 W/m², 27 °C on the module, wind speed 4 m/s. "
       "Module temperature?", "'27 °C on the module' is the module temperature"},
      {"a temperature as the noun's", "Faiman: 880 W/m² POA, 2.5 m/s wind, a 36 °C module. Module temperature?",
       "'36 °C module' is the module temperature"},
      {"a temperature on the cell, of a cell temperature", "NOCT 47 °C, 650 W/m² on the array, 22 °C on the cell: cell "
       "temperature?", "'22 °C on the cell' is the cell temperature"},
      {"the back of the module at a temperature, of the SAPM", "SAPM, open rack glass-glass: 750 W/m², wind 3 m/s, the "
       "back of the module sits at 41 °C. Cell temperature?", "'module sits at 41 °C' is the back-of-module temperature"},
  };
  for (const auto& c : cases) expect_refused_saying(c.question, c.says, c.name);
}

TEST(ReaderValueWords, NeutralWordsAndCountsKeepTheAnswer) {
  const InputCase cases[] = {
      {"about", "Power in the wind: rotor diameter 90 m, wind about 8 m/s, air density 1.225 kg/m3?", "v", "\"8 m/s\""},
      {"measured", "Power in the wind: rotor diameter 90 m, measured wind speed 8 m/s, air density 1.225 kg/m3?", "v",
       "\"8 m/s\""},
      {"the module a cell temperature is of", kPvwatts + "45 °C module cell temperature, 5 kW DC rating.", "T_cell",
       "\"45 °C\""},
      {"twin bundles", "Inductance per km of a 50 Hz line with twin bundles 40 cm apart, subconductor radius 15 mm and GMR "
       "12 mm, phases spaced 10 m, 10 m and 20 m?", "n_bundle", "2"},
      {"triple bundles", "Inductance per km of a 50 Hz line with triple bundles 40 cm apart, subconductor radius 15 mm and "
       "GMR 12 mm, phases spaced 10 m, 10 m and 20 m?", "n_bundle", "3"},
      {"twin-conductor bundles", "Inductance per km of a 50 Hz line with twin-conductor bundles 45 cm apart, each conductor "
       "of radius 14 mm and GMR 11 mm, phases 8 m, 8 m and 16 m apart?", "n_bundle", "2"},
      {"a per-phase base is a third of the three-phase base", "Per-unit impedance of a feeder with 4 ohm resistance and 12 ohm "
       "reactance per phase, base 132 kV line-to-line and 35 MVA per phase?", "S_base", "\"105 MVA\""},
      {"a single-phase base likewise", "Per-unit impedance of a feeder with 4 ohm resistance and 12 ohm reactance per phase, "
       "base 132 kV line-to-line and single-phase base of 35 MVA?", "S_base", "\"105 MVA\""},
      {"a rotor radius is half the rotor diameter", "Betz limit power for a rotor radius of 40 m, 9 m/s wind, air density "
       "1.2 kg/m3?", "D", "\"80 m\""},
      {"STC beside a rating", "PVWatts: a 7.2 kW STC array, effective irradiance 640 W/m², cells at 33 °C, power "
       "coefficient -0.36 %/K. DC power?", "pdc0", "\"7.2 kW\""},
      {"STC in brackets beside a rating", "A 12 kW (STC) array of modules with a NOCT of 45 °C and a power coefficient of "
       "-0.39 %/K: DC output at 760 W/m² in the plane of the array and 17 °C ambient?", "pdc0", "\"12 kW\""},
      {"a count of the values listed", "Three generators rated 600, 400 and 300 MW with droops of 5%, 4% and 5% run on a "
       "50 Hz grid. The load rises by 150 MW and the load damping is 20 MW/Hz. What's the new frequency?", "f0",
       "\"50 Hz\""},
      {"a test's own state word inside its list", "From an open-circuit test at 240 V, no-load 2.1 A, 95 W and a "
       "short-circuit test at 48 V, 20.8 A, 620 W, find the magnetizing reactance.", "Ioc", "\"2.1 A\""},
      {"a mean wind speed where nothing computes one", "Log law with a roughness length of 0.1 m: the annual mean at "
       "12 m is 5.6 m/s. Wind speed at 90 m?", "v1", "\"5.6 m/s\""},
      {"an averaged speed after the value, carried to a hub", "Power law, exponent 0.16: 6.1 m/s averaged over the "
       "year at 25 m. Wind speed at a 110 m hub?", "v1", "\"6.1 m/s\""},
      {"a mean air density", "Weibull k 1.9 and c 7.8 m/s with a mean air density of 1.18 kg/m3: power density?", "rho",
       "\"1.18 kg/m3\""},
      {"'up to' the end of a compression", "Adiabatic compression of hydrogen at 20 °C from 12 bar up to 80 bar: "
       "outlet temperature?", "p2", "\"80 bar\""},
      {"how fast a change came", "Three units of 200, 300 and 500 MW, all with 5 % droop, on a 50 Hz grid: the load "
       "suddenly increases by 90 MW. New frequency?", "dP", "90.0"},
      {"how fast a change came, said of the change", "Two units of 400 and 600 MW, both on 5 % droop, at 50 Hz "
       "nominal; a sudden loss of 80 MW of load. Frequency deviation?", "dP", "-80.0"},
      {"how a fault is made, after the values", "slg fault current? x1 0.18 x2 0.21 x0 0.09 pu bolted", "X0", "0.09"},
      {"the end of a link a voltage is at", "Power angle: generator end 21.5 kV, receiving end 20.8 kV, transfer "
       "reactance 1.1 ohm per phase, 150 MW sent?", "V2", "\"21.5 kV\""},
      // A thing's name before a quantity's noun names the quantity at a
      // condition, and a verb between them says what the thing does there.
      {"a module's temperature asked at a condition", "What is the Faiman module temperature at 860 W/m², 29 °C and "
       "3 m/s wind?", "T_air", "\"29 °C\""},
      {"how hot a module gets at an air temperature", "How hot does a module get at 26 °C with 910 W/m² and 1 m/s wind "
       "(Faiman)?", "T_air", "\"26 °C\""},
      {"the air at the module", "Faiman: 760 W/m² POA, 2 m/s wind, 24 °C air at the module. Module temperature?", "T_air",
       "\"24 °C\""},
      {"the outside air on an air temperature", "NOCT model: NOCT 47 °C, 900 W/m² in the plane, 21 °C outdoors. Cell "
       "temperature?", "T_air", "\"21 °C\""},
      {"the outside size of a conductor", "Inductance per km of a 50 Hz line with conductors of outside radius 14 mm "
       "and GMR 11 mm, phases 8 m, 8 m and 16 m apart?", "r", "\"14 mm\""},
      {"an input that is a mean itself", "Fuel-cell stack of 80 cells at 250 A with an average cell voltage of 0.68 V: "
       "hydrogen consumption?", "V_cell", "\"0.68 V\""},
      // A mean over the things another input counts is one thing's value.
      {"a mean over the cells counted", "Electrolyser of 60 cells in series at 900 A, average cell voltage 1.88 V: "
       "hydrogen produced in kg/h?", "V_cell", "\"1.88 V\""},
      // A word that restates what was said before the value, an event said
      // after a change, the sea level a height is taken from, and the
      // chemistry of a cell say nothing of which value it is.
      {"a value restated", "Extraterrestrial normal irradiance on 3 February, i.e. day 34, by the ASCE formula?", "n",
       "34"},
      {"a change said to take place", "Units rated 200 MW and 600 MW, both with 5 % droop, run at 50 Hz. A load "
       "increase of 40 MW takes place. Frequency deviation?", "dP", "40.0"},
      {"above mean sea level, abbreviated", "Ineichen clear-sky DNI at zenith 40°, Linke turbidity 2.8, altitude "
       "1200 m amsl, day 150?", "altitude", "\"1200 m\""},
      {"a cell's chemistry", "A 360 V, 20 kWh pack from 3.6 V, 3 Ah lithium-ion cells: cells in series?", "V_cell",
       "\"3.6 V\""},
      {"a cell's chemistry spelt out", "A 51.2 V, 15 kWh pack is built from 3.2 V, 120 Ah lithium iron phosphate "
       "cells. How many cells in total?", "Q_cell", "\"120 Ah\""},
      {"a vessel's water volume", "Tube trailer with 18 m3 water volume at 250 bar and 10 °C: hydrogen mass (real "
       "gas)?", "V", "\"18 m3\""},
      {"a cell's Faraday efficiency is its Faradaic efficiency", "Electrolyser of 25 cells at 1.9 V each and 300 A, "
       "Faraday efficiency 97 %: water consumed in kg/s?", "faradaic", "0.97"},
      {"'min' after a number stays minutes", "1rc cell model ocv 3.6v r0 10mohm r1 15mohm c1 2000f, 30a for 2 min, "
       "terminal voltage?", "t", "\"2 min\""},
      {"a requirement on an input that is one", "We need roughly 720 V and 90 kWh from 3.6 V, 60 Ah cells: cells in "
       "series?", "V_target", "\"720 V\""},
      {"the name of a set of values each named after it", "Power curve 4, 8, 12, 25 m/s -> 0, 600, 2000, 2000 kW at a "
       "site with Weibull parameters k = 1.9 and c = 7.2 m/s: annual energy production?", "c", "\"7.2 m/s\""},
      // "beam" and "direct" mean each other: a word beside the value is read
      // by what they mean without going round between them.
      {"a word whose synonyms mean each other", "Given: beam arrives 35° off the module normal; ASHRAE IAM with b0 "
       "left at its default. Find: IAM.", "aoi", "35.0"},
  };
  for (const auto& c : cases) expect_input(c);
}

// The sun's elevation (its altitude, the angle above the horizon) and its
// zenith angle make a right angle: an elevation said of a capability that
// takes the zenith angle is read as 90° less it, written in degrees only,
// and the reading says so.
TEST(ReaderValueWords, AnElevationIsReadAsItsZenithAngle) {
  const InputCase cases[] = {
      {"solar elevation, air mass", "Relative air mass by Kasten-Young for a solar elevation of 30°?", "zenith", "60.0"},
      {"above the horizon, Erbs", "Erbs diffuse horizontal irradiance for a GHI of 450 W/m² on day 100 with the sun 35° "
       "above the horizon?", "zenith", "55.0"},
      {"degrees in words above the horizon", "What clear-sky global horizontal irradiance does the Haurwitz model give "
       "with the sun 20 degrees above the horizon?", "zenith", "70.0"},
      {"altitude in radians", "DISC DNI: GHI 600 W/m2, day 150, solar altitude 0.5 rad?", "zenith",
       "61.35211024345884"},
      {"the sun stands above the horizon", "What clear-sky global horizontal irradiance does the Haurwitz model give "
       "when the sun stands 25 degrees above the horizon?", "zenith", "65.0"},
      {"a solar elevation", "What clear-sky global horizontal irradiance does the Haurwitz model give at a solar "
       "elevation of 25°?", "zenith", "65.0"},
      {"a sun altitude", "What clear-sky global horizontal irradiance does the Haurwitz model give for a sun altitude "
       "of 25°?", "zenith", "65.0"},
      {"elevation beside a site elevation in metres", "Clear-sky GHI by Ineichen at a solar elevation of 60°, Linke "
       "turbidity 3, site elevation 500 m, day 172?", "zenith", "30.0"},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name;
    EXPECT_NE(text_of(r, "message").find("read as zenith"), std::string::npos) << c.name << ": " << text_of(r, "message");
    expect_input(c);
  }
  const struct {
    const char* name;
    const char* question;
    const char* says;
  } refused[] = {
      {"an elevation without a unit", "Haurwitz clear-sky GHI at sun elevation 50?", "'50' is the elevation, not zenith"},
      {"an elevation in metres", "Haurwitz clear-sky GHI for a site elevation of 40 m?", ""},
      // The sun's angle said with no word of which angle it is: the zenith
      // angle and the elevation are both the sun's.
      {"the sun at an angle", "Haurwitz GHI with the sun at 35 degrees?", "'35 degrees' is for"},
      {"the sun from the horizon", "Haurwitz GHI with the sun 35 degrees from the horizon?", "'35 degrees' is for"},
      {"up in the sky, air mass", "Relative air mass by Kasten-Young with the sun 20 degrees up in the sky?",
       "'20 degrees' is for"},
      {"the sun at an angle, Erbs", "Erbs diffuse horizontal irradiance for a GHI of 450 W/m² on day 100 with the sun "
       "at 35°?", "'35°' is for"},
      {"above the skyline, Ineichen", "Ineichen clear-sky GHI with the sun 30 degrees above the skyline, altitude 0 m, "
       "Linke turbidity 3, day 172?", "'30 degrees' is for"},
      {"a sun angle", "Haurwitz GHI for a sun angle of 35 degrees?", "'35 degrees' is for"},
  };
  for (const auto& c : refused) expect_refused_saying(c.question, c.says, c.name);
}

// An angle of the sun said from the vertical is its zenith angle, as
// written; a surface's angle from the vertical is no tilt (a tilt is from
// the horizontal) and is refused.
TEST(ReaderValueWords, TheSunsAngleFromTheVerticalIsItsZenithAngle) {
  const InputCase cases[] = {
      {"from vertical, Haurwitz", "haurwitz clear sky ghi, sun 50 deg from vertical", "zenith", "50.0"},
      {"off vertical, air mass", "Relative air mass by Kasten-Young with the sun 55 degrees off vertical?", "zenith",
       "55.0"},
      {"off the vertical, Erbs", "Erbs diffuse fraction for GHI 500 W/m2 on day 120, sun 48 deg off the vertical?",
       "zenith", "48.0"},
      {"away from the vertical in an e-mail", "Hi Ada, what clear-sky GHI does Haurwitz give when the sun stands 30° "
       "away from the vertical? Thanks, Ben", "zenith", "30.0"},
  };
  for (const auto& c : cases) expect_solved_with_input(c);
  const RefusedCase refused[] = {
      {"a panel tilted from the vertical", "Angle of incidence on a panel tilted 60 degrees off vertical, facing "
       "south (180°), with the sun at 40° zenith and 170° azimuth?", "'vertical'"},
      {"a plane from the vertical", "Isotropic POA: panel 50° from the vertical facing 180°, sun zenith 35°, sun "
       "azimuth 190°, DNI 700, GHI 650, DHI 120 W/m2, albedo 0.2?", "'vertical'"},
      // Where the capability takes no surface at all, a surface's angle is
      // still no angle of the sun.
      {"a panel from vertical, air mass", "abs air mass, panel 50deg from vertical, p=95kPa, kasten-young 89", ""},
      {"a module from the vertical, air mass", "relative air mass (Kasten-Young) for a module 50 degrees from the "
       "vertical?", ""},
      {"an array off vertical", "relative air mass (Kasten-Young) with the array 50 degrees off vertical?", ""},
      {"a roof from the vertical", "relative air mass (Kasten-Young), roof 50 degrees from the vertical?", ""},
      {"a panel from vertical, Haurwitz", "haurwitz clear sky ghi, panel 50 deg from vertical", ""},
      {"a panel above the horizon", "relative air mass (Kasten-Young), panel 30 degrees above the horizon?", ""},
  };
  for (const auto& c : refused) expect_refused(c);
}

// An angle said against the line or plane it is measured from is read only
// where that reference gives the value placed: the input's own reference
// as written, its complement as 90° less it where the reading converts it
// (the sun's elevation on a zenith angle). Another reference, one the
// value's name contradicts, one said below or the other way round, or one
// that says no side, is refused naming the words (or the first of them
// the words beside the value do not know).
TEST(ReaderValueWords, AnAngleIsReadOnlyAgainstTheLineItsInputIsMeasuredFrom) {
  const InputCase cases[] = {
      {"an elevation from the horizontal", "Erbs diffuse horizontal irradiance for a GHI of 500 W/m² on day 100 with "
       "a solar elevation of 30 degrees from the horizontal?", "zenith", "60.0"},
      {"the sun away from the zenith", "The sun is 48.2° away from the zenith. Using the Kasten and Young (1989) "
       "formula, calculate the relative optical air mass.", "zenith", "48.2"},
      {"a zenith from the local vertical", "Relative air mass (Kasten-Young) for a solar zenith of 70° measured from "
       "the local vertical?", "zenith", "70.0"},
      {"a beam to the module normal", "Using the ASHRAE incidence angle modifier with b0 = 0.05, find the IAM for a "
       "beam arriving at 60° to the module normal.", "aoi", "60.0"},
      {"an incidence off the normal", "Physical IAM at an incidence angle of 30° off the panel normal?", "aoi", "30.0"},
      {"a panel tilted to the horizontal", "Angle of incidence: panel tilted 30° to the horizontal, surface azimuth "
       "180°, sun zenith 40°, sun azimuth 160°?", "tilt", "30.0"},
      {"a slope from the ground", "Angle of incidence: slope 20° from the ground, surface azimuth 180°, sun zenith "
       "40°, sun azimuth 160°?", "tilt", "20.0"},
      {"an azimuth clockwise from north", "Angle of incidence for a tilt of 30°, surface azimuth 200° measured "
       "clockwise from north, sun zenith 40° and sun azimuth 160°?", "surface_azimuth", "200.0"},
  };
  for (const auto& c : cases) expect_solved_with_input(c);
  const RefusedCase refused[] = {
      {"a zenith from the horizontal", "Zenith 48.2 deg from the horizontal, relative air mass by Kasten-Young?",
       "I do not know what 'from the horizontal' says about the 48.2 deg"},
      {"a zenith relative to the horizon, Erbs", "Erbs: GHI 500 W/m2, day 100, zenith 30 degrees relative to the "
       "horizon; diffuse horizontal?", "'relative"},
      {"a zenith off the horizontal plane", "Haurwitz clear-sky GHI for an apparent zenith of 30° off the horizontal "
       "plane?", "'off the horizontal plane'"},
      {"a zenith from the horizontal beside other angles", "Angle of incidence for tilt 30°, surface azimuth 180°, "
       "sun zenith 40° from the horizontal, sun azimuth 160°?", "'from the horizontal'"},
      {"an altitude from the zenith", "Isotropic POA: GHI 800, DNI 600, DHI 150, tilt 25°, surface azimuth 180, sun "
       "altitude 35° from the zenith, azimuth 170, albedo 0.2: POA global?", "'from the zenith'"},
      {"an incidence from the surface", "ASHRAE IAM with b0 0.05 for incidence 50° from the surface?",
       "'from the surface'"},
      {"an incidence from the panel's plane", "ASHRAE IAM, b0 0.05, angle of incidence 50° measured from the panel "
       "plane?", "'measured from the panel plane'"},
      {"an azimuth from south", "Angle of incidence for tilt 30°, surface azimuth 20° from south, sun zenith 40°, "
       "sun azimuth 160°?", "'from south'"},
      {"an azimuth from magnetic north", "Angle of incidence: tilt 30°, surface azimuth 180° from magnetic north, sun "
       "zenith 40°, sun azimuth 160°?", "'from magnetic north'"},
      {"an azimuth the other way round", "Angle of incidence: tilt 30°, surface azimuth 180°, sun zenith 40°, sun "
       "azimuth 160° counterclockwise from north?", "'counterclockwise"},
      {"a zenith below its line", "Haurwitz clear-sky GHI for an apparent zenith of 60° below the vertical?",
       "'below the vertical'"},
      {"a latitude from the equator", "Sun angles: latitude 40 from the equator, declination 10, hour angle 15: "
       "zenith?", "'from the equator'"},
      {"an hour angle from noon", "Sun angles at latitude 35°, declination -10°, hour angle 30° from solar noon: "
       "elevation?", "'from solar noon'"},
      {"a longitude from Greenwich", "Hour angle at longitude 10° from Greenwich, clock 12:00, UTC+1, day 100?",
       "'from Greenwich'"},
  };
  for (const auto& c : refused) expect_refused(c);
}

// A pressure said against the atmosphere (a gauge pressure) is no absolute
// pressure: the inputs that take one refuse it, naming the words, however
// the gauge is written after the unit; an absolute pressure is read.
TEST(ReaderValueWords, AGaugePressureIsNoAbsoluteOne) {
  const RefusedCase refused[] = {
      {"gauge after the unit", "Isentropic compression of hydrogen from 20 bar to 700 bar gauge, inlet 25 °C: work per "
       "kg?", "'gauge' says about the 700 bar"},
      {"gauge in brackets", "Air density at hub 100 m: 1013 hPa (gauge) at 2 m, 15 °C at 2 m?", "'gauge'"},
      {"a letter after the unit", "Isothermal compression of hydrogen, 25 °C, 20 bar g to 700 bar g, real gas: work?",
       "'g'"},
      {"above the atmosphere in words", "Hydrogen tank 100 L at 350 bar above atmospheric and 15 °C: stored mass?",
       "'above atmospheric'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  expect_solved_with_input({"an absolute pressure", "Hydrogen tank 50 L at 350 bar absolute and -20 °C: stored mass?",
                            "p", "\"350 bar\""});
}

// An angle asked against another reference than the one its result is
// measured from is another result: refused, naming the words; asked
// against its own it is read.
TEST(ReaderValueWords, AnAngleAskedAgainstAnotherLineIsAnotherResult) {
  const std::string position = "Solar position at 40° N, 3.7° W, 21 June 12:00 UTC+2: ";
  const std::string sun = "Sun angles at latitude 40°, declination 10°, hour angle 15°: ";
  const TargetCase cases[] = {
      {"an azimuth from south", position + "sun azimuth measured from south?", ""},
      {"an elevation from the vertical", sun + "elevation from the vertical?", ""},
      {"a zenith angle from the horizontal", sun + "zenith angle measured from the horizontal?", ""},
      {"an incidence from the surface", "Angle of incidence, tilt 30, surface azimuth 180, sun zenith 40, sun azimuth "
       "160: angle of incidence from the panel surface?", ""},
      {"an azimuth from north", position + "sun azimuth from north?", "azimuth_deg"},
      {"an elevation above the horizon", sun + "elevation above the horizon?", "elevation_deg"},
      // The reference said in the words that close the question after
      // its last value, the asked words at its start.
      {"an azimuth from south closing the question", "Solar azimuth at 40 N, 3.7 W, day 172, 16:00, UTC+1, measured "
       "from south?", ""},
      {"the same in degrees from south", "Solar azimuth at 40 N, 3.7 W, day 172, 16:00, UTC+1, in degrees from "
       "south?", ""},
      {"an azimuth clockwise from north closing the question", "Solar azimuth at 40 N, 3.7 W, day 172, 16:00, UTC+1, "
       "clockwise from north?", "azimuth_deg"},
      // The reference said right after the asked words, a value right
      // after it.
      {"from south before the place", "The sun azimuth measured from south at 40 N, 10 W, n = 172, 16:00, UTC+1?",
       ""},
      {"from south before a colon", "Solar azimuth from south: latitude 40, longitude -10, n 172, clock 16:00, "
       "utc_offset 1.", ""},
      {"from south in brackets in a message", "Hi, what solar azimuth (from south, please) do we get at 40 N, 10 W on "
       "day 172 at 16:00 local time, UTC+1? Thanks", ""},
      {"from due south after a comma", "What is the azimuth of the sun, measured from due south, at 40 N 10 W, day "
       "172, 16:00, utc+1?", ""},
      {"from north before the place", "The sun azimuth measured from north at 40 N, 10 W, n = 172, 16:00, UTC+1?",
       "azimuth_deg"},
  };
  for (const TargetCase& c : cases) energy::testing::expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A word of an input's meaning that is there only as a piece of a
// hyphenated word ("unit" of "per-unit resistance") names no input when it
// stands alone before a whole number: "unit 2" is a generator's number, set
// aside, and the resistance it would have been is asked for.
TEST(ReaderValueWords, APieceOfACompoundBeforeAWholeNumberNamesAThing) {
  const struct {
    const char* name;
    const char* question;
  } cases[] = {
      {"unit in brackets", "Nameplate (unit 2): reactance 0.18 pu on 250 MVA, 18 kV. On the 100 MVA, 18 kV base, what "
       "per-unit reactance?"},
      {"unit in an e-mail", "Hi Matthias, the generator nameplate (unit 2, commissioned 1998) gives a subtransient "
       "reactance of 0.18 pu on 250 MVA, 18 kV. For the 100 MVA, 18 kV system base, what per-unit reactance should I "
       "enter? Thanks, Karin"},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(input_text(r, "R_pu"), "") << c.name;
    EXPECT_NE(energy::testing::listed(r, "set_aside").find("unit 2"), std::string::npos) << c.name;
  }
}

// "New" or "old" before a machine's rating says what the machine is, not
// which base the rating is: the machine's own rating is the old base of its
// impedance, whatever the machine. Where such a word alone would place the
// rating, the reading is doubted; where the base is named, it stands.
TEST(ReaderValueWords, AStateWordOfAMachineNamesNoBase) {
  for (const char* question :
       {"A new 40 MVA, 11 kV transformer has a resistance of 0.01 pu and a reactance of 0.15 pu on its own base. "
        "Convert it to a 100 MVA, 11.5 kV base: new per-unit reactance?",
        "The new 40 MVA, 11 kV unit has R = 0.01 pu and X = 0.15 pu on its rating. The system base is 100 MVA and "
        "11.5 kV. Find the per-unit reactance on the system base."})
    expect_refused_saying(question, "'new'", question);
  const InputCase named[] = {
      {"the old base named", "R = 0.01 pu and X = 0.15 pu on the old 40 MVA, 11 kV base. Per-unit reactance on the "
       "new 100 MVA, 11.5 kV base?", "S_old", "\"40 MVA\""},
      {"a new base named", "A generator has R = 0.01 pu and X = 0.15 pu on its old base of 40 MVA, 11 kV. Find the "
       "per-unit reactance on a new base of 100 MVA, 11.5 kV.", "S_new", "\"100 MVA\""},
  };
  for (const auto& c : named) expect_solved_with_input(c);
}

// A word of the thing a value is said of (its size, its setting, what it
// is: a small rotor, a rural feeder, a cable, a sensor, a substation's
// number), of how the thing holds its value (a rated capacity is the
// capacity) or of a mean over each step of a list given step by step
// (the step's value) says nothing of which quantity the value is.
TEST(ReaderValueWords, WordsOfTheThingKeepTheAnswer) {
  const InputCase cases[] = {
      {"a size", "Power in the wind through a tiny 1.5 m rotor in a 5 m/s wind, air density 1.22 kg/m3?", "D",
       "\"1.5 m\""},
      {"a setting", "Two-bus load flow: an urban 11 kV feeder with 0.8 + j1.2 ohm per phase feeds a constant-power "
       "load of 2 MW and 0.6 Mvar. Real-power loss?", "Vs", "\"11 kV\""},
      {"what has been there", "Short line: the existing 33 kV spur has R 2 ohm and X 4 ohm per phase and feeds 4 MW "
       "at 0.9 pf lagging at its end. Sending-end voltage?", "Vr", "\"33 kV\""},
      {"a cable", "cable R 0.9 ohm, X 1.4 ohm per phase, base 50 MVA and 33 kV: per-unit impedance?", "R",
       "\"0.9 ohm\""},
      {"a sensor's height", "Air density at a 100 m hub: the pressure sensor at 3 m gives 985 hPa and the "
       "temperature sensor at 2 m gives 11 °C.", "h_T", "\"2 m\""},
      {"the terrain a roughness is of", "Log law: the lidar at 50 m measures 6.4 m/s over terrain of roughness "
       "0.2 m. Wind at 120 m?", "z0", "\"0.2 m\""},
      {"a substation's number", "For substation 14: X1 0.1 pu, X2 0.1 pu, X0 0.05 pu, bolted. SLG fault current?",
       "X0", "0.05"},
      {"a rated capacity", "Coulomb counting: a battery rated 120 Ah starts at 75% SOC; hourly currents of 15, 25 "
       "and -5 A. Final SOC?", "Q", "\"120 Ah\""},
      {"a mean over each step", "Coulomb counting: 60 Ah pack, 50% SOC at the start, hourly average currents of "
       "-10, 5 and 12 A. Final SOC?", "currents", "[-10,5,12]"},
      {"a word the model holds nowhere, before the thing after the value", "The 11 kV emergency alternator (star, "
       "Xs 4 ohm per phase, Ra negligible) carries 200 A at unity power factor. Internal EMF per phase?", "VL",
       "\"11 kV\""},
      {"words of the thing before the value", "Pull-out torque: the conveyor drive motor is 400 V, 50 Hz, 4-pole, "
       "star, with R1 0.3 ohm, X1 0.9 ohm, R2 0.25 ohm, X2 1.0 ohm and Xm 40 ohm.", "VL", "\"400 V\""},
      {"a state of the thing the value is read from", "The logger on the spare mast recorded 99.2 kPa and 8 degC, "
       "both at 3 m; hub at 100 m. Pressure at hub height?", "p", "\"99.2 kPa\""},
      {"a block of a plant", "PVWatts DC output of the 2 MW block at 850 W/m2 effective irradiance and 48 °C "
       "cells, gamma -0.36 %/K?", "pdc0", "\"2 MW\""},
      {"a length said after the thing with a word of extent", "A 132 kV line 80 km long has R = 8 ohm and X = 30 "
       "ohm per phase and delivers 40 MW at 0.85 power factor lagging at 132 kV at the receiving end. Find the "
       "sending-end voltage by the short-line model.", "R", "\"8 ohm\""},
      {"a verb of an event's start", "A one-RC cell model has OCV 3.6 V, R0 = 12 milliohm, R1 = 20 milliohm and C1 = "
       "1800 F; a constant 15 A discharge begins at t = 0 from rest. What is the terminal voltage 45 s after the "
       "step?", "I", "\"15 A\""},
      {"a verb of what the thing supplies", "A home storage pack must provide 48 V nominal and 9.6 kWh from 3.2 V, "
       "105 Ah cells. How many cells are needed in total?", "V_target", "\"48 V\""},
      {"a hyphenated word of the thing", "A 120 L carbon-fibre tank holds hydrogen at 500 bar and 20 °C. Using a "
       "real-gas equation of state, determine the mass of hydrogen stored.", "V", "\"120 L\""},
      // Before a rating that the thing's noun follows, the words are the
      // thing's as they are after it ("the 100 kVA spare transformer").
      {"a state of the thing before its rating", "Hi, the spare 100 kVA transformer has 400 W core loss and 1500 W "
       "full-load copper loss. What is its full-load efficiency at unity power factor? Thanks", "S", "\"100 kVA\""},
      {"where the thing stands", "Hi Mo, for the 2 MW desert plant (NOCT 45 degC, temperature coefficient -0.4 %/K) "
       "at 950 W/m2 in-plane and 38 degC air, what DC power should we expect? Thanks, Ana", "pdc0", "\"2 MW\""},
      {"the task a value is said for", "Hi Omar, for the 132 kV double-check: equilateral spacing 4.5 m, solid "
       "conductor radius 10 mm, 50 Hz. What surge impedance loading? Thanks", "V", "\"132 kV\""},
      {"the case a value is said of", "Hi, for the 75 degree zenith case, what relative air mass does Kasten-Young "
       "give? Thanks", "zenith", "75.0"},
      {"how the thing is mounted", "The 75 kVA pole-top unit has 260 W iron loss and 1.1 kW copper loss at full "
       "load. Full-load efficiency at 0.9 pf?", "P_core", "\"260 W\""},
  };
  for (const auto& c : cases) expect_solved_with_input(c);
}

// A word the capability's record assumes of the value's input, said right
// before that input's words ("a lossless transfer reactance"), restates the
// assumption; another word there ("lossy"), or the record's word before
// another quantity than the value's ("lossless" of the reactance beside a
// voltage), stays unread.
TEST(ReaderValueWords, AWordTheRecordAssumesOfTheInputIsRead) {
  const InputCase read[] = {
      {"an assumption of the reactance", "A 20 kV generator feeds an infinite bus at 19 kV through a lossless transfer "
       "reactance of 5 ohm per phase while sending 30 MW. Power angle?", "X", "\"5 ohm\""},
      {"an assumption of the load", "Short line, R 1.2 ohm and X 3.5 ohm per phase, feeding a balanced load of 6 MW "
       "at 0.9 pf lagging at 22 kV. Sending-end voltage?", "P", "\"6 MW\""},
      {"a discharge said to stay the same", "Peukert: tests 5 A for 20 h and 20 A for 4 h; run time at a constant "
       "10 A?", "I", "\"10 A\""},
  };
  for (const auto& c : read) expect_solved_with_input(c);
  const struct {
    const char* name;
    const char* question;
    const char* says;
  } refused[] = {
      {"a word the record does not assume", "A 20 kV generator feeds an infinite bus at 19 kV through a lossy transfer "
       "reactance of 5 ohm per phase while sending 30 MW. Power angle?", "'lossy'"},
      {"the record's word of another quantity", "A 20 kV generator feeds an infinite bus at a lossless 19 kV "
       "through a transfer reactance of 5 ohm per phase while sending 30 MW. Power angle?", "'lossless'"},
  };
  for (const auto& c : refused) expect_refused_saying(c.question, c.says, c.name);
}

// The word that ties a value to the assumption it restates ("100 %
// availability" of a record that assumes 100% availability) is read with
// that value, wherever the value stands; another value of the assumption
// is refused, named.
TEST(ReaderValueWords, TheWordOfAnAssumedValueIsRead) {
  const std::string curve = "A turbine has the power curve 3 m/s 0 kW, 6 m/s 300 kW, 9 m/s 1100 kW, 12 m/s 1900 kW, "
                            "25 m/s 1900 kW, and the site has Weibull k = 2 and c = 7.5 m/s. ";
  const std::string before = curve + "Assuming 100 % availability, what is the annual energy production in MWh?";
  const std::string listed = curve + "Annual energy production in MWh (8760 h, 100 % availability)?";
  const std::string after = curve + "Annual energy production in MWh at an availability of 100 %?";
  const InputCase read[] = {
      {"the word before the assumed value", before, "c", "\"7.5 m/s\""},
      {"the word after a value listed with the assumed one", listed, "hours", "8760.0"},
      {"the word of the assumption before its value", after, "k", "2.0"},
  };
  for (const auto& c : read) expect_solved_with_input(c);
  const std::string other = curve + "Assuming 97 % availability, what is the annual energy production in MWh?";
  expect_refused_saying(other.c_str(), "'97 %'", "another value of the assumption");
}

// A word that tells which of several things a value is of (the remote one,
// the rear one) is no description of the thing: the value stays unread.
TEST(ReaderValueWords, AWordOfWhichThingIsNoDescription) {
  const struct {
    const char* name;
    const char* question;
    const char* says;
  } cases[] = {
      {"which mast", "The logger on the rear mast recorded 99.2 kPa and 8 degC, both at 3 m; hub at 100 m. Pressure "
       "at hub height?", "'rear'"},
      {"which machine", "The 11 kV remote alternator (star, Xs 4 ohm per phase, Ra negligible) carries 200 A at "
       "unity power factor. Internal EMF per phase?", "'remote'"},
      {"which turbine", "Power in the wind through the 52 m downstream turbine rotor at 7 m/s, air density 1.21 "
       "kg/m3?", "'downstream'"},
      {"which machine, before its rating", "Hi, the rear 100 kVA transformer has 400 W core loss and 1500 W "
       "full-load copper loss. What is its full-load efficiency at unity power factor? Thanks", "'rear'"},
      // A word of extent sets aside only a value no input takes, and
      // leaves the values said per that length unread.
      {"a size of extent that an input takes", "Power in the wind through a rotor 80 m wide at 9 m/s, air density "
       "1.2 kg/m3?", "'wide'"},
      {"values per the length set aside", "A 132 kV line 80 km long has a resistance of 0.1 ohm per km and a "
       "reactance of 0.4 ohm per km and delivers 40 MW at 0.85 power factor lagging at 132 kV at the receiving "
       "end. Find the sending-end voltage by the short-line model.", "'0.1 ohm per km'"},
  };
  for (const auto& c : cases) expect_refused_saying(c.question, c.says, c.name);
}

// A verb that says how a value was found or given (an instrument logged
// it, a meter shows it, a motor pulls it) says nothing of which value it
// is: the other words and the unit place it.
TEST(ReaderValueWords, ReportingVerbsLeaveTheValueToItsWords) {
  const InputCase cases[] = {
      {"logged", "Power in the wind: rotor diameter 90 m, the anemometer logged 8 m/s, air density 1.225 kg/m3?", "v",
       "\"8 m/s\""},
      {"logs, of an irradiance", "The pyranometer logs 640 W/m^2 global horizontal at a solar zenith of 40 degrees on day "
       "200. Erbs diffuse fraction?", "ghi", "\"640 W/m^2\""},
      {"pulling", "A star-connected motor pulling 20 A at 400 V line to line, pf 0.85: three-phase real power?", "IL",
       "\"20 A\""},
      {"measures", "Cable run C-4 measures 0.2 ohm resistance and 0.5 ohm reactance per phase. On a 10 MVA, 11 kV base, "
       "what is the per-unit resistance?", "R", "\"0.2 ohm\""},
      {"displayed", "Power in the wind: rotor diameter 60 m, the anemometer displayed 7 m/s, air density "
       "1.2 kg/m3?", "v", "\"7 m/s\""},
      {"operate", "Two generators rated 500 MW and 250 MW operate in parallel on a 60 Hz grid, each with a 5 % droop "
       "on its own rating. The load increases by 60 MW. Frequency deviation?", "ratings", "[500,250]"},
      {"being", "Solar elevation at latitude 45° N, longitude 7° E on day 100 at 11:00 local standard time, the time "
       "zone being UTC+1?", "utc_offset", "1.0"},
      {"seeing", "A 20 kW inverter (DC rating) was seeing 12 kW DC this morning; nominal efficiency 96%. PVWatts AC "
       "output?", "pdc", "\"12 kW\""},
      {"fully transposed", "A 60 Hz fully transposed line has conductors of 1.1 cm radius and 0.85 cm GMR, spaced 6 m, "
       "6 m and 12 m. Inductance per phase in mH/km?", "f", "\"60 Hz\""},
      {"arranged", "Inductance per km of a 50 Hz transposed line with conductors of 1.5 cm radius arranged 5 m, 5 m and "
       "10 m apart, GMR 1.2 cm?", "r", "\"1.5 cm\""},
      {"says", "Power in the wind: rotor diameter 70 m, the nacelle anemometer says 9.5 m/s, air density 1.18 "
       "kg/m3?", "v", "\"9.5 m/s\""},
      {"took", "Transformer tests: open circuit at 400 V drew 1.1 A and 90 W; short circuit at 18 V with 30 A took "
       "320 W. Equivalent series resistance?", "Psc", "\"320 W\""},
      {"stamped", "Apparent solar time for a sample stamped 14:20 on day 75 at longitude 8.5° E, UTC+1?", "clock",
       "14.333333333333334"},
      {"according to", "Slip frequency of a 6-pole 50 Hz motor turning at 962 rpm according to the strobe?", "n_r",
       "\"962 rpm\""},
      {"an estimate said as a verb", "NOCT cell temperature: NOCT 45 °C, and we expect 870 W/m2 on the plane with "
       "31 °C air. Cell temperature?", "poa", "\"870 W/m2\""},
  };
  for (const auto& c : cases) expect_solved_with_input(c);
}

// A verb that changes the quantity says the value is a change of it or its
// value after one, not its value: refused beside an input that is neither.
TEST(ReaderValueWords, ChangeVerbsAreNoValueOfTheQuantity) {
  const struct {
    const char* name;
    const char* question;
    const char* says;
  } cases[] = {
      {"drops by", "Power in the wind: rotor diameter 90 m, wind speed drops by 2 m/s, air density 1.225 kg/m3?",
       "'drops by' says about the 2 m/s"},
      {"drops, no preposition", "Power in the wind: rotor diameter 90 m, wind drops 8 m/s, air density 1.225 kg/m3?",
       "'drops' says about the 8 m/s"},
      {"increases by, of a current", "A star-connected motor's line current increases by 20 A at 400 V line to line, "
       "pf 0.85: three-phase real power?", "'increases by' says about the 20 A"},
      {"rises to, of an angle", "Air mass by Kasten-Young when the solar zenith angle rises to 60°?",
       "'rises to' says about the 60°"},
      {"falls to, of a pressure", "Hydrogen mass in a 50 L tank at 20 °C whose pressure falls to 300 bar (real gas)?",
       "'falls to' says about the 300 bar"},
      {"exceeds", "Power in the wind: rotor diameter 90 m, wind speed exceeds 8 m/s, air density 1.225 kg/m3?",
       "'exceeds'"},
  };
  for (const auto& c : cases) expect_refused_saying(c.question, c.says, c.name);
}

}  // namespace

// A word between two values is read with the value it names: the name said
// after a value ("35 deg tilt az 180") is that value's, a symbol before the
// next value ("rho 1.2 D 80m") the next one's. The asked result's own words
// ("max efficiency of ...", "... mean wind speed?") say what is asked, a
// form of the capability's word ("coulomb count") the capability, a symbol
// written in pieces ("n Ns Vth", "dEg/dT") its input, the variable of a
// term written apart ("7.0 P") the term's, and a bound of a duration
// ("over 4380 hours") how long, even of a plain number.
TEST(ReaderValueWords, WordsBesideAValueAreReadWithTheValueTheyName) {
  const InputCase cases[] = {
      {"a name said after its value", "hay davies sky diffuse on 30 deg tilt az 170, sun zen 40 az 190, dni 650 "
       "ghi 700 dhi 120, alb .2, day 150", "surface_azimuth", "170.0"},
      {"a thing's name said after its value", "power in the wind 40m rotor 9 m/s wind rho 1.22", "v", "\"9 m/s\""},
      {"a symbol between two values", "actuator disc a=0.3 rho 1.2 D 80m v 9m/s, power?", "D", "\"80 m\""},
      {"a letter symbol between two values", "actuator disc a=.25 rho 1.225 d 50m v 12 m/s, power?", "rho",
       "\"1.225 kg/m^3\""},
      {"a bound that is the asked result's word", "max efficiency of a 250kVA trafo, core loss 0.8kW, full load cu "
       "loss 3kW, pf 0.8?", "S", "\"250 kVA\""},
      {"a mean that is the asked result's word", "weibull k2.2 c7.5 rho1.18 mean wind speed?", "rho",
       "\"1.18 kg/m^3\""},
      {"a form of the capability's word", "coulomb count 80Ah batt soc 90%, currents 10 20 -5 A each 1h, lowest soc?",
       "Q", "\"80 Ah\""},
      {"a symbol in letters apart", "Given: V = 20 V; I_L = 6 A; I_0 = 1e-9 A; R_s = 0.4 ohm; R_sh = 300 ohm; "
       "n Ns Vth = 1.4 V\nFind: terminal current I.", "nNsVth", "\"1.4 V\""},
      {"a symbol and its subscript apart", "max eff of 250kVA tx? Pcore 700W, Pcu FL 3kW, pf 0.85", "P_cu_fl",
       "\"3 kW\""},
      {"a symbol written as a quotient", "CdTe module, De Soto: band gap 1.475 eV, dEg/dT = -0.0003 1/K, IL_ref 2.0 A, "
       "I0_ref 2e-12 A, Rs 3 ohm, Rsh_ref 2000 ohm, a_ref 3.8 V, alpha_sc 0.0009 A/K. Modified ideality factor at "
       "800 W/m2 and 45 °C cell temperature?", "dEgdT", "-3e-04"},
      {"a term's variable written apart", "Given:\n Unit 1: F1 = 300 + 7.0 P + 0.004 P² $/h, 100 ≤ P ≤ 500 MW\n "
       "Unit 2: F2 = 450 + 6.8 P + 0.005 P² $/h, 120 ≤ P ≤ 400 MW\n Demand = 700 MW\nFind: system lambda", "demand",
       "700.0"},
      {"a duration bound beside a plain number", "Given: Weibull shape k = 2.0, scale c = 7 m/s; power curve (m/s: kW) "
       "3: 0, 6: 300, 9: 900, 12: 1500, 25: 1500.\nFind: the energy produced over 4380 hours.", "hours", "4380.0"},
  };
  for (const auto& c : cases) expect_solved_with_input(c);
}

// A name the model knows nothing of (of four letters or more, no word,
// stem or misspelling of a capability's) is a place's beside a latitude or
// a longitude, which its hemisphere tells, and an owner's in the
// possessive before a thing ("the client's 5 kWp system"); before a
// coordinate with its hemisphere, of three letters too ("nyc 40.7N"). A
// misspelt word of the model, a shorter one or a name that owns the value
// itself is read as any unknown word.
TEST(ReaderValueWords, NamesOfTheWorldAroundTheModelKeepTheAnswer) {
  const InputCase read[] = {
      {"a city before a latitude", "sun azimuth delhi 28.6N 77.2E, day 100, 12:00, utc+5.5", "latitude", "28.6"},
      {"a city before a longitude's name", "apparent solar time? cairo lon 31.2e, utc+2, clock 10:30, day 60",
       "longitude", "31.2"},
      {"two words of a city", "sunrise time in kuala lumpur 3.1N 101.7E, utc+8, day 200?", "latitude", "3.1"},
      {"a city's abbreviation of three letters before a latitude", "sun azimuth nyc 40.7N 74.0W, day 15, 12:30, utc-5",
       "latitude", "40.7"},
      {"a city's abbreviation before a latitude's name", "sfo lat 37.6n lon 122.4w utc-8, day 80, sunrise time?",
       "latitude", "37.6"},
      {"an owner before a value and its thing", "Hi Ana, the client's 5 kWp system: plane-of-array irradiance "
       "800 W/m2 and 30 °C outside. Modules have NOCT 45 °C and a power coefficient of -0.38 %/°C. What DC power "
       "should it give? Thanks, Ben", "pdc0", "\"5 kWp\""},
      {"a city written with its capital before a latitude", "sun azimuth @ 15:30 in Lisbon 38.7N 9.1W, utc+0, day 100?",
       "latitude", "38.7"},
      {"a city's capital before its longitude", "Day length in Denver, 39.7N 105W, UTC-7, day 172?", "longitude",
       "-105.0"},
      {"a city said to lie at a latitude", "Sydney is about 34 deg south. With declination -23.4 deg and hour angle "
       "-15 deg, what is the solar elevation?", "latitude", "-34.0"},
      {"an owner written with a capital", "Hello, Acme's 400 kVA transformer has 0.8 kW core loss and 4.5 kW full-load "
       "copper loss. At a load power factor of 0.85, what is the full-load efficiency?", "S", "\"400 kVA\""},
      {"an owner before a transformer", "Hello, the contractor's 400 kVA transformer has 0.8 kW core loss and 4.5 kW "
       "full-load copper loss. At a load power factor of 0.85, what is the full-load efficiency?", "S",
       "\"400 kVA\""},
  };
  for (const auto& c : read) expect_solved_with_input(c);
  const struct {
    const char* name;
    const char* question;
    const char* says;
  } refused[] = {
      {"a misspelt word of the model", "sun azimuth lattitude 51.5N 0.1W, day 15, 12:30, utc+0", "'lattitude'"},
      {"a short name", "sun azimuth ny 40.7N 74.0W, day 15, 12:30, utc-5", "'ny'"},
      {"a misspelt word of the model with a capital", "sun azimuth Lattitude 51.5N 0.1W, day 15, 12:30, utc+0",
       "'Lattitude'"},
      {"another body's name before a latitude", "sun azimuth Mars 40.7N 74.0W, day 15, 12:30, utc-5", "'Mars'"},
      {"an abbreviation beside a latitude of no hemisphere", "sunrise, nyc lat 40.7 lon -74, day 80, utc-5", "'nyc'"},
      {"a name beside a value of no hemisphere", "sun azimuth blorpville 51.5 degrees, day 15, 12:30, utc+0, "
       "longitude 0.1W", "'blorpville'"},
      {"an owner of the value itself", "NOCT cell temperature: NOCT 45 °C, 800 W/m2, the river's 15 °C?", "'river's'"},
      {"a possessive word of the model", "Power in the wind: the wake's 6 m/s, rotor diameter 90 m, air density "
       "1.225 kg/m3?", "'wake's'"},
  };
  for (const auto& c : refused) expect_refused_saying(c.question, c.says, c.name);
}

// A word that takes a coordinate in another frame or of another body
// ("geomagnetic", "galactic", "lunar") is no place's name beside it: the
// value is another latitude, longitude or declination than the input's,
// whether the word is right before the value or before its name.
TEST(ReaderValueWords, AWordOfAnotherFrameBeforeACoordinateIsNoPlace) {
  const struct {
    const char* name;
    const char* question;
    const char* says;
  } refused[] = {
      {"before a latitude's short name", "sunrise time? geomagnetic lat 37.6n lon 122.4w utc-8, day 80",
       "'geomagnetic'"},
      {"before a latitude's name", "What is the solar zenith angle at magnetic latitude 40N, declination 10 degrees, "
       "hour angle 15 degrees?", "'magnetic'"},
      {"before a longitude", "sunrise time? lat 37.6n, galactic lon 122.4w, utc-8, day 80", "'galactic'"},
      {"right before the coordinate", "sun azimuth ecliptic 51.5N 0.1W, day 15, 12:30, utc+0", "'ecliptic'"},
      {"a grid's abbreviation", "sun azimuth utm 40.7N 74.0W, day 15, 12:30, utc-5", "'utm'"},
      {"a magnetospheric frame's abbreviation", "Sun elevation at gsm lat 37.6n, lon 10 E, on day 80 at 12:00 UTC, "
       "UTC+0?", "'gsm'"},
      {"an ecliptic frame's abbreviation", "Solar zenith for GSE latitude 45 N, longitude 3 E, day 100, 13:00 UTC+1?",
       "'GSE'"},
      {"before a declination", "Solar zenith angle: latitude 40N, lunar declination 10 degrees, hour angle 15 degrees?",
       "'lunar'"},
  };
  for (const auto& c : refused) expect_refused_saying(c.question, c.says, c.name);
}

// A bundle's count said in words or digits is read on the input that counts
// the subconductors, never dropped (the default of one would answer another
// line).
TEST(ReaderValueWords, ABundlesCountIsReadNeverDropped) {
  const InputCase cases[] = {
      {"a count in words", "Inductance per km of a 50 Hz line with two-conductor bundles 40 cm apart, subconductor "
       "radius 15 mm and GMR 12 mm, phases spaced 10 m, 10 m and 20 m?", "n_bundle", "2"},
      {"a count in words after the bundle", "Inductance per km of a 50 Hz line with bundles of four conductors 45 cm apart, "
       "each conductor of radius 14 mm and GMR 11 mm, phases 8 m, 8 m and 16 m apart?", "n_bundle", "4"},
      {"a count in digits joined to the conductor", "Inductance per km of a 50 Hz line with 4-conductor bundles 45 cm apart, "
       "each conductor of radius 14 mm and GMR 11 mm, phases 8 m, 8 m and 16 m apart?", "n_bundle", "4"},
  };
  for (const auto& c : cases) expect_solved_with_input(c);
}

// The premises a line feeds or a transformer serves ("the spur to the
// quarry", "feeds a 6 MW sawmill", "the factory transformer") say which
// thing a value is of, not which value: the value keeps the input its own
// words name. A second value said of the premises (a peak, a standby
// generator) leaves the load unread.
TEST(ReaderValueWords, ThePremisesALineFeedsSayNothingOfTheValue) {
  const InputCase read[] = {
      {"a spur to a quarry", "The 22 kV spur to the quarry is 2.8 ohm + j4.1 ohm per phase. The quarry takes 4.5 MW "
       "at 0.75 pf lagging at 22 kV. What are the line losses in kW?", "R", "\"2.8 ohm\""},
      {"a feeder to a mine", "The 33 kV feeder to the mine, R 4 ohm and X 8 ohm per phase, supplies 5 MW at 0.9 "
       "lagging with 33 kV at the mine. Sending-end voltage?", "P", "\"5 MW\""},
      {"a sawmill fed", "The 22 kV spur (R 3.5 ohm, X 6 ohm per phase) feeds a 6 MW sawmill at 0.75 pf lagging, "
       "22 kV at the mill. What are the line losses?", "P", "\"6 MW\""},
      {"a factory's transformer", "For the 500 kVA factory transformer with 1.2 kW core loss and 6 kW full-load "
       "copper loss, what is the full-load efficiency at 0.9 pf?", "S", "\"500 kVA\""},
  };
  for (const auto& c : read) expect_solved_with_input(c);
  const RefusedCase refused[] = {
      {"the premises' peak", "The 22 kV spur to the quarry is 2.8 ohm + j4.1 ohm per phase. The quarry's peak demand "
       "is 4.5 MW at 0.75 pf lagging at 22 kV. Line losses in kW?", "Add the load real power"},
      {"a generator of the premises", "The 11 kV line to the sawmill: R 1.5 ohm, X 3 ohm per phase; the sawmill's "
       "standby generator is 2 MW. The mill draws 3 MW at 0.8 pf lagging at 11 kV. Line losses in kW?",
       "Add the load real power"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
}

// The shape a line's phases are laid out in ("triangular", "flat
// configuration", "layout") says how the spacings it lists stand, not which
// they are: they are read by their order. A shape said with one spacing,
// or a bundle's configuration, leaves the phase spacings unread.
TEST(ReaderValueWords, TheShapeOfALinesLayoutSaysNothingOfItsSpacings) {
  const InputCase read[] = {
      {"triangular spacing", "138 kV line, 60 Hz, triangular spacing 5 m / 5 m / 6 m, conductor radius 1.4 cm and GMR "
       "1.1 cm. What's the series reactance per km?", "D_ca", "\"6 m\""},
      {"flat configuration", "60 Hz, flat configuration 7 m / 7 m / 14 m, conductor radius 1.4 cm with GMR 1.1 cm. "
       "What's the surge impedance?", "D_ca", "\"14 m\""},
      {"a triangular layout", "60 Hz line in a triangular layout, spacing 5 m / 5 m / 6 m, conductor radius 1.4 cm, "
       "GMR 1.1 cm. Series reactance per km?", "D_ab", "\"5 m\""},
  };
  for (const auto& c : read) expect_solved_with_input(c);
  const RefusedCase refused[] = {
      {"one spacing of a triangle", "Line at 50 Hz, triangular spacing 6 m, radius 1.2 cm, GMR 0.95 cm: inductive "
       "reactance per km?", "Add the distance between phases a and b"},
      {"a bundle's configuration", "Line at 50 Hz, phases 6 m apart, quad bundle configuration with 40 cm spacing, "
       "radius 1.2 cm, GMR 0.95 cm: inductive reactance per km?", "Add the distance between phases a and b"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
}

// Where values were read from (a transformer's test sheet, a Weibull fit
// that came back) says nothing of which they are; a word beside them that
// says another quantity ("short-circuit loss ... at half load", a mean
// "lower") still refuses.
TEST(ReaderValueWords, TheSourceOfTheValuesSaysNothingOfThem) {
  const InputCase read[] = {
      {"a test sheet", "The 100 kVA unit's test sheet says no-load loss 400 W and full-load copper loss 1.5 kW. For a "
       "0.95 pf load, what's the full-load efficiency?", "P_core", "\"400 W\""},
      {"a test report", "The test report of the 250 kVA transformer lists core loss 700 W and full-load copper loss "
       "3 kW. Full-load efficiency at 0.8 pf?", "P_cu_fl", "\"3 kW\""},
      {"a fit that came back", "The site Weibull fit came back k = 2.1, c = 8 m/s, air density 1.22 kg/m3. Which wind "
       "speed carries the most energy?", "k", "2.1"},
      {"a fit's values", "The Weibull fit came out at k = 1.9 and c = 7.5 m/s with air at 1.2 kg/m3. Most frequent "
       "wind speed?", "c", "\"7.5 m/s\""},
  };
  for (const auto& c : read) expect_solved_with_input(c);
  const RefusedCase refused[] = {
      {"a loss of another test", "The 100 kVA unit's test sheet says no-load loss 400 W and short-circuit loss 1.5 kW "
       "at half load. For a 0.95 pf load, what's the full-load efficiency?", "short-circuit"},
      {"a mean said lower", "The site Weibull fit came back k = 2.1, c = 8 m/s, air density 1.22 kg/m3, but the mean "
       "came back 8 m/s lower. Which wind speed carries the most energy?", "8 m/s"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
}

// The sun's irradiance has three components (global, diffuse, direct or
// beam): a value said of one is never placed on another's input, whether
// its abbreviation, its full name or its word alone says which; a list of
// names paired in turn with a list of values ("DNI, GHI and DHI are 750,
// 700 and 120 W/m²") gives each value its own name, and a model's part
// named by a component's word ("the sky-diffuse model") names no value.
TEST(ReaderValueWords, AnIrradianceOfOneComponentIsNoOtherComponent) {
  const RefusedCase refused[] = {
      {"DHI on DISC's global input", "DISC DNI from DHI 700 W/m2, zenith 30 deg, day 100?", "'DHI 700 W/m2'"},
      {"the diffuse irradiance spelt out", "DISC model: direct normal irradiance with a diffuse horizontal irradiance "
       "of 700 W/m2, sun zenith 30 deg, day 100?", "the diffuse one"},
      {"a diffuse reading in an e-mail", "Hi, the diffuse reading was 300 W/m2 this morning (zenith 50°, day 80). "
       "What DNI does DISC give?", "the diffuse one"},
      {"a beam irradiance on Erbs' global input", "Erbs: diffuse fraction when the beam irradiance is 500 W/m2 at "
       "zenith 40 deg on day 150?", "the direct one"},
      {"a direct normal value on Erbs' global input", "Erbs, direct normal 640 W/m2, zenith 30, day 90: DHI?",
       "the direct one"},
  };
  for (const auto& c : refused) expect_refused(c);
  const InputCase solved[] = {
      {"GHI on the global input", "DISC DNI from GHI 700 W/m2, zenith 30 deg, day 100?", "ghi", "\"700 W/m2\""},
      {"names paired with values in turn", "Isotropic sky: a south-facing array (azimuth 180°) tilted at 35°, sun at "
       "zenith 40° and azimuth 170°; DNI, GHI and DHI are 750, 700 and 120 W/m², albedo 0.2. Plane-of-array "
       "irradiance?", "dhi", "\"120 W/m²\""},
      {"the sky-diffuse model names no value", "Using the Klucher sky-diffuse model, calculate the total irradiance "
       "on a surface tilted 35° facing south (180°) when the sun is at zenith 45° and azimuth 170°, with DNI 720 "
       "W/m^2, DHI 130 W/m^2, GHI 639 W/m^2 and albedo 0.2", "ghi", "\"639 W/m^2\""},
  };
  for (const auto& c : solved) expect_solved_with_input(c);
}
