// Values of one kind told apart by the words said of them, read by the
// question reader on the built-in model: an engineer's short word the
// lexicon gives as a synonym names the input it stands for ("hub" of a wind
// profile's target height, "soc" of the initial state of charge, "az" after
// "sun" of the solar azimuth), and the asked result's place that repeats the
// value given for it adds nothing; values typed one after another before a
// noun ("a 48v 10kwh pack", "3.2 V / 280 Ah cells") are all that noun's. Where the words leave two
// inputs possible the question is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_test_support.h"

namespace {

using energy::testing::expect_input;
using energy::testing::expect_refused;
using energy::testing::expect_refused_saying;
using energy::testing::expect_solved_with_input;
using energy::testing::input_text;
using energy::testing::InputCase;
using energy::testing::RefusedCase;
using energy::testing::text_of;

TEST(ReaderPlacedByWords, ASynonymNamesTheInputItStandsFor) {
  const std::string log = "Log wind profile: 6.2 m/s measured at 10 m, roughness length 0.05 m, ";
  const std::string poa = "isotropic poa: tilt 25 az 180, sun zen 50 az 200, dni 600 dhi 150 ghi 536, albedo .25 - sky diffuse?";
  const std::string run = "hay davies poa global? tilt 30 az 170 sun zen 50 az 220 dni 500 ghi 450 dhi 150 alb 0.2 day 120";
  const std::string soc = "coulomb counting: soc start 80%, 50ah pack, 15 min steps, currents 10, 25, 40, -20 a. lowest soc?";
  const std::vector<InputCase> cases{
      {"hub of a wind profile is its target height", log + "hub 95 m: wind speed there?", "h2", "\"95 m\""},
      {"hub height asked after the values",
       "Wind of 5.5 m/s measured at 12 m over grassland, roughness length 0.03 m. By the log law, what is the wind "
       "speed at a hub height of 110 m?",
       "h2", "\"110 m\""},
      {"the measurement height stays", log + "hub 95 m: wind speed there?", "h1", "\"10 m\""},
      {"az after tilt is the surface's", poa, "surface_azimuth", "180.0"},
      {"az after sun is the sun's", poa, "azimuth", "200.0"},
      // Without commas, the qualifier that opens the next value's name is
      // that value's: the surface azimuth is not the 50's.
      {"no comma before the sun's name", run, "surface_azimuth", "170.0"},
      {"the sun's zenith after it", run, "zenith", "50.0"},
      {"a zenith before a surface's name", "angle of incidence? tilt 20, zenith 40 surface azimuth 160, solar azimuth 120",
       "zenith", "40.0"},
      {"soc of a start is the initial state of charge", soc, "SOC0", "0.8"},
      // A word of the capability's own inputs keeps its meaning: the hub
      // height of the air density at hub height is the hub's.
      {"hub where an input is the hub's",
       "Air density at hub height by the ideal gas law: pressure 1005 hPa measured at 3 m, temperature 25 °C "
       "measured at 80 m, hub 120 m.",
       "hub", "\"120 m\""},
  };
  for (const InputCase& c : cases) expect_input(c);
  // A name of two words the lexicon gives a synonym of is read whole, even
  // where its words are words of other inputs too: a transformer's
  // no-load loss is its core loss and its load loss its copper loss, said
  // together in any order and either side of the values.
  const std::string after = "A 2 MVA unit with 2.1 kW no-load loss and 18 kW load loss at rated current, 0.95 pf. "
                            "Full-load efficiency?";
  const std::string before = "A 1.6 MVA unit has load losses of 14 kW at rating and no-load losses of 2.1 kW; "
                             "0.92 power factor. Load fraction for maximum efficiency?";
  const std::vector<InputCase> transformer{
      {"no-load loss after its value", after, "P_core", "\"2.1 kW\""},
      {"load loss after its value", after, "P_cu_fl", "\"18 kW\""},
      {"no-load losses before their value", before, "P_core", "\"2.1 kW\""},
      {"load losses before their value", before, "P_cu_fl", "\"14 kW\""},
  };
  for (const InputCase& c : transformer) expect_solved_with_input(c);
  // A transformer's percent impedance is its short-circuit (impedance)
  // voltage, said after its value or before it; the resistive part keeps
  // its own value.
  const std::string nameplate = "A 500 kVA 11/0.4 kV transformer (5 % impedance, 1.2 % resistive, iron loss 1 kW, "
                                "no-load current 0.5 %) supplies 400 kW and 150 kvar. What is its efficiency?";
  const std::string parallel = "Two transformers in parallel on a 400 V bus: T1 is 1000 kVA with 6 % impedance (1 % "
                               "resistive), T2 is 630 kVA with 4 % impedance (1.2 % resistive); load 1200 kW and 500 "
                               "kvar. Apparent power delivered by T1?";
  const std::vector<InputCase> impedance{
      {"percent impedance after its value", nameplate, "vk", "0.05"},
      {"the resistive part beside it", nameplate, "vkr", "0.012"},
      {"impedance before its value",
       "The 2.5 MVA 33/0.69 kV unit (impedance 7 %, resistive part 0.9 %, iron loss 3.2 kW, magnetising current 0.4 "
       "%) feeds 2.1 MW and 0.9 Mvar. Loading in percent?", "vk", "0.07"},
      {"each of two things' impedance", parallel, "vk2", "0.04"},
  };
  for (const InputCase& c : impedance) expect_solved_with_input(c);
  // Said of a value no input of the capability is a short-circuit voltage
  // of, "impedance" places nothing.
  EXPECT_NE(text_of(energy::testing::ask("Base impedance? 8 % impedance, 100 MVA base, 132 kV"), "outcome"), "SOLVED");
}

TEST(ReaderPlacedByWords, ASynonymOfAnInputTheValueDoesNotFitPlacesNothing) {
  // "Isc" is the short-circuit current, whose temperature coefficient (in
  // A/K) is a De Soto input: 10.5 A is none of its currents.
  expect_refused_saying(
      "Given: PV module Pmax 400 W, Voc 49 V, Isc 10.5 A; inverter maximum input 1000 V; lowest site temperature "
      "-10 °C.\nFind: the maximum power at 800 W/m2.",
      "10.5 A", "Isc of a De Soto model");
}

TEST(ReaderPlacedByWords, TheResultsPlaceRepeatingItsValueIsReadWithIt) {
  const std::string given =
      "Given: 4.8 m/s measured at 20 m; roughness length 0.5 m; forest (obstacle) height 15 m; target height 120 m.\n";
  const std::vector<InputCase> cases{
      {"the place repeats the target height", given + "Find: wind speed at 120 m (log profile).", "h2", "\"120 m\""},
      {"the place repeats it in other units", given + "Find: wind speed at 0.12 km (log profile).", "h2", "\"120 m\""},
  };
  for (const InputCase& c : cases) expect_input(c);
  // Another height at the result's place than the target height stated is
  // two answers to one question.
  expect_refused_saying(given + "Find: wind speed at 100 m (log profile).", "100 m", "another place than the target");
}

TEST(ReaderPlacedByWords, APlaceTiedToAValueIsWhereThatValueWasMeasured) {
  const std::string assigned = "Air density at hub height: p = 99.2 kPa measured at 4 m, T = 18 °C measured at 30 m, hub 110 m.";
  const std::string before = "Air density at a 120 m hub? The pressure at 3 m is 1002 hPa and the temperature at 60 m is 11 °C.";
  const std::string typed = "temp 14C at 2m, pressure 1008hPa also at 2m, hub 90m, density?";
  const std::vector<InputCase> cases{
      {"a value placed by its symbol, measured at", assigned, "h_p", "\"4 m\""},
      {"the next value placed by its symbol", assigned, "h_T", "\"30 m\""},
      {"the place before 'is' and the value", before, "h_p", "\"3 m\""},
      {"the second place before 'is'", before, "h_T", "\"60 m\""},
      {"'also at' after the value", typed, "h_p", "\"2 m\""},
      {"'at' right after the value", typed, "h_T", "\"2 m\""},
      {"a place in brackets after a symbol", "Power law with exponent 0.18: V(15 m) = 5.2 m/s. Wind speed at 90 m?",
       "h1", "\"15 m\""},
      {"a name between the value and 'at'", "log law z0 0.1 m: 5.5 m/s wind at 12 m, speed at 80 m?", "h1", "\"12 m\""},
      {"'measured at' after the name, its value after an aside with a value of the place's kind",
       "Log law: the wind speed measured at 15 m above rough pasture (roughness length 0.1 m) was 5.4 m/s. What is it "
       "at a 90 m hub?",
       "h1", "\"15 m\""},
      {"'measured at' after the name of one of two measured values, words and a height between",
       "Barometric hub air density at 110 m: the temperature measured at 6 m near a hedge 2 m tall is 13 °C; pressure "
       "1004 hPa at 2 m.",
       "h_T", "\"6 m\""},
  };
  for (const InputCase& c : cases) expect_input(c);
  // A name before "measured" that names neither measured value leaves the place unread.
  expect_refused_saying(
      "Barometric hub air density at 110 m: the value measured at 6 m near a hedge 2 m tall is 13 °C; pressure 1004 hPa "
      "at 2 m.",
      "6 m", "'measured at' after a name of no measured value");
  // The wind speed an input's meaning takes at 10 m reads the 10 m with it.
  const std::string sapm =
      "SAPM cell temperature of an open-rack glass/glass module: 850 W/m2 POA, 21 °C ambient, wind speed at 10 m of "
      "4 m/s.";
  const qv::AskResult r = energy::testing::ask(sapm);
  EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << sapm << "\n" << text_of(r, "message");
  EXPECT_EQ(input_text(r, "wind"), "\"4 m/s\"") << sapm;
  // Another place than the one the input's meaning names is not read away.
  expect_refused_saying(
      "SAPM cell temperature of an open-rack glass/glass module: 850 W/m2 POA, 21 °C ambient, 4 m/s wind at 2 m.",
      "2 m", "a wind measured at another height than the model's");
}

// Conditions said "at" a value, that the meaning of the input the value
// went to states ("DC rating at 1000 W/m^2 and 25 degC"), say what the
// value is, and no other input takes them; other conditions are not read away.
TEST(ReaderPlacedByWords, ConditionsTheInputsMeaningStatesAreReadWithItsValue) {
  const std::vector<InputCase> cases{
      {"conditions in brackets after a rating",
       "PVWatts DC output of a 7.5 kW array (rated at 1000 W/m2 and 25 °C), gamma -0.38 %/K, effective irradiance 640 "
       "W/m2, cell temperature 47 °C?",
       "pdc0", "\"7.5 kW\""},
      {"conditions after a value given by its symbol, joined by a comma",
       "Given: pdc0 = 12 kW at 25 degC, 1000 W/m^2; gamma = -0.0035 /K; G_eff = 910 W/m^2; T_cell = 33 degC\nFind: DC "
       "power",
       "pdc0", "\"12 kW\""},
      {"the wind's height in brackets before its value",
       "SAPM cell temperature of an open-rack glass/glass module at 780 W/m2 POA and 19 °C air, the wind speed (at 10 m) "
       "being 3 m/s?",
       "wind", "\"3 m/s\""},
  };
  for (const InputCase& c : cases) expect_solved_with_input(c);
  expect_refused_saying(
      "PVWatts DC output of a 7.5 kW array (rated at 800 W/m2 and 25 °C), gamma -0.38 %/K, effective irradiance 640 "
      "W/m2, cell temperature 47 °C?",
      "800 W/m2", "a rating at other conditions than the input's");
}

// A pure number that restates a factor the meaning of an input given a
// value states ("the displacement height is 0.7 d" of the obstacle height)
// says what the model does with that value; another factor, or the factor
// said where that input is given no value, is not read away.
TEST(ReaderPlacedByWords, AFactorTheInputsMeaningStatesIsReadWithItsValue) {
  const std::vector<InputCase> cases{
      {"the factor before the symbol, in brackets",
       "Given: 6.3 m/s at 25 m; z0 = 0.4 m; obstacle height d = 6 m (displacement height 0.7 d); hub 100 m.\nFind: "
       "wind speed at 100 m (log law).",
       "d", "\"6 m\""},
      {"the factor 'of it', after words",
       "Log profile: v1 = 5.9 m/s at 35 m, roughness 0.3 m, obstacle height 12 m with the displacement height taken "
       "as 0.7 of it; wind speed at 110 m?",
       "d", "\"12 m\""},
  };
  for (const InputCase& c : cases) expect_solved_with_input(c);
  expect_refused_saying(
      "Given: 6.3 m/s at 25 m; z0 = 0.4 m; obstacle height d = 6 m (displacement height 0.6 d); hub 100 m.\nFind: "
      "wind speed at 100 m (log law).",
      "0.6", "another factor than the model's");
  expect_refused_saying(
      "Given: 6.3 m/s at 25 m; z0 = 0.4 m; displacement height 0.7 d; hub 100 m.\nFind: wind speed at 100 m (log law).",
      "0.7", "the factor of an input given no value");
}

TEST(ReaderPlacedByWords, AnInstrumentsPlaceAndAHeightAboveTheGroundAreWhereItsValueWasTaken) {
  const std::string heights =
      "Air density at a 110 m hub by the barometric method: the barometer gives 99.1 kPa at a height of 3 m and the "
      "thermometer 16 °C at a height of 8 m.";
  const std::string instruments = "Hub air density: the 4 m barometer shows 1001 hPa, the thermometer at 9 m reads 15 °C; hub 100 m.";
  const std::vector<InputCase> cases{
      {"'at a height of' after the value", heights, "h_p", "\"3 m\""},
      {"the second 'at a height of'", heights, "h_T", "\"8 m\""},
      {"'above the ground' between the place and 'is'",
       "Hub air density at 100 m: pressure measured 3 m above the ground is 100.2 kPa, temperature measured at 7 m is 9 °C.",
       "h_p", "\"3 m\""},
      {"'above ground' after 'measured at'",
       "Power law, exponent 0.16: the wind speed measured at 20 m above ground is 6 m/s. Speed at 100 m?", "h1", "\"20 m\""},
      {"'ground level' before the place", "Air density at a hub height of 90 m: 1010 hPa measured at ground level (0 m), 12 °C at 2 m.",
       "h_p", "\"0 m\""},
      {"an instrument before its place, a verb after",
       "Log law, roughness length 0.1 m: an anemometer 12 m above the ground reads 5 m/s. Wind speed at a hub height of 90 m?",
       "h1", "\"12 m\""},
      {"an aside in brackets before the verb",
       "An anemometer 15 m above pasture (roughness length 0.05 m) records a wind speed of 5.5 m/s. Log profile: wind speed "
       "at 90 m?",
       "h1", "\"15 m\""},
      {"the place before its instrument", "Power law with alpha 0.15: the 33 ft mast shows 6.1 m/s. Wind speed at an 80 m hub?",
       "h1", "\"33 ft\""},
      {"a verb of what it gave over a time", "Hi Kai, the 40 m anemometer averaged 6.1 m/s over the winter. Roughness "
       "length 0.05 m: what does the log law give at the 110 m hub?", "h1", "\"40 m\""},
      {"a colon after the instrument", "Hi, we only have the 20 m anemometer: 5.8 m/s average. Roughness length 0.3 m. "
       "What would the log law give at the 60 m hub height?", "h1", "\"20 m\""},
      {"a verb of what it gave, the speed on average", "Hello, the 50 m mast logged 7.2 m/s on average in March; with "
       "a shear exponent of 0.2, what speed is expected at the 120 m hub?", "v1", "\"7.2 m/s\""},
      {"'at' its value right after the instrument", "Hi, our lidar is down, so we only have the 40 m cup at 7.1 m/s. "
       "Roughness length 0.05 m: what does the log profile give at the 140 m hub?", "h1", "\"40 m\""},
      {"the same, of a mast", "Power law, alpha 0.14: the 60 m mast at 6 m/s. Wind speed at 100 m?", "h1", "\"60 m\""},
      {"a place before the instrument of a pressure", instruments, "h_p", "\"4 m\""},
      {"'at' between the instrument and its place", instruments, "h_T", "\"9 m\""},
  };
  for (const InputCase& c : cases) expect_input(c);
  // A verb of what the instrument gave, between the place said 'at' after it
  // and the reading, says nothing of the place: the question is answered.
  const std::vector<InputCase> answered{
      {"'at' its place, then a verb of what it gave over a time", "Hi, the anemometer at 20 m averaged 4.9 m/s last "
       "month; shear exponent 0.14. Wind speed at 80 m?", "h1", "\"20 m\""},
      {"the same, the speed it gave", "Hi, the anemometer at 20 m averaged 4.9 m/s last month; shear exponent 0.14. "
       "Wind speed at 80 m?", "v1", "\"4.9 m/s\""},
      {"'at' its place, then a verb of a record", "The cup at 30 m recorded 6 m/s on average; power law exponent 0.2: "
       "speed at 100 m?", "h1", "\"30 m\""},
  };
  for (const InputCase& c : answered) expect_solved_with_input(c);
  // Two places said of one value, and an instrument that gives no value, are not read.
  expect_refused_saying("Power law, alpha 0.14: the 60 m mast records 6 m/s at 10 m. Wind speed at 100 m?", "60 m",
                        "an instrument's place and another place of its value");
  expect_refused_saying("Power law, alpha 0.14: a 30 m mast, 6 m/s at 50 m. Wind speed at 100 m?", "30 m",
                        "an instrument's place without a verb");
  expect_refused_saying("Power law, alpha 0.14: the 60 m mast averaged 6 m/s at 10 m. Wind speed at 100 m?", "60 m",
                        "an instrument's place and another place of what it gave");
  expect_refused_saying("Power law, alpha 0.14: the mast at 60 m averaged 6 m/s at 10 m. Wind speed at 100 m?", "60 m",
                        "an instrument 'at' its place and another place of what it gave");
  expect_refused_saying("Power law, alpha 0.14: the 60 m mast at 6 m/s at 10 m. Wind speed at 100 m?", "60 m",
                        "an instrument's place and another place of the value at it");
  expect_refused_saying(
      "SAPM cell temperature of an open-rack glass/glass module: 850 W/m2 POA, 21 °C ambient, 4 m/s wind measured 2 m "
      "above ground.",
      "2 m", "a wind above the ground at another height than the model's");
}

TEST(ReaderPlacedByWords, ValuesTypedOneAfterAnotherAreTheNounsAfterThem) {
  const std::string pack = "48v 10kwh pack from 3.2v 100ah cells, how many cells in total?";
  const std::string ratio =
      "Efficiency of a 25 kVA 2400/240 V transformer at full load, 0.8 pf lagging; Req 2 Ω, Xeq 4 Ω referred to the "
      "primary, Rc 50 kΩ, Xm 10 kΩ?";
  const std::vector<InputCase> cases{
      {"the pack's voltage", pack, "V_target", "\"48 V\""},
      {"the cells' voltage", pack, "V_cell", "\"3.2 V\""},
      {"the cells' capacity", pack, "Q_cell", "\"100 Ah\""},
      // A ratio's sides are told apart by their own words, never by the
      // rating written before them.
      {"a rating before a ratio", ratio, "V1", "\"2400 V\""},
  };
  for (const InputCase& c : cases) expect_input(c);
  // Ratings of one thing parted by a slash are listed as by a comma: the
  // noun after them is each one's, and the slash is no operator.
  const std::string slashed = "Pack target 51.2 V nominal and 15 kWh from 3.2 V / 280 Ah cells: pack energy in kWh?";
  const std::string need = "We need at least 96 V and 20 kWh, built from 3.65 V / 230 Ah prismatic cells. How many cells "
                           "in total?";
  const std::vector<InputCase> solved{
      {"slash pair: the cells' voltage", slashed, "V_cell", "\"3.2 V\""},
      {"slash pair: the pack's voltage", slashed, "V_target", "\"51.2 V\""},
      {"slash pair: the cells' capacity", slashed, "Q_cell", "\"280 Ah\""},
      {"slash pair after a need: the cells' voltage", need, "V_cell", "\"3.65 V\""},
      {"slash pair after a need: the pack's voltage", need, "V_target", "\"96 V\""},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
}

TEST(ReaderPlacedByWords, APhraseAfterAValueNamesItsInputWithoutTheNounOfItsLabels) {
  // "between b and c" ends "distance between phases b and c" but for the
  // noun the labels are of, which a writer leaves out once said or never.
  const std::string said_once =
      "A triangular layout with 2.8 m between phases a and b, 3.4 m between b and c and 4.1 m between c and a. GMD?";
  const std::string never = "Hi, the 33 kV line has 1.2 m between a and b, 1.5 m between b and c and 2.0 m between c "
                            "and a. What GMD should I use? Thanks";
  const std::string out_of_order = "GMD with 5 m between c and a, 4 m between a and b and 3 m between b and c?";
  const std::vector<InputCase> cases{
      {"the noun said once: the second pair", said_once, "D_bc", "\"3.4 m\""},
      {"the noun said once: the third pair", said_once, "D_ca", "\"4.1 m\""},
      {"the noun never said: the first pair", never, "D_ab", "\"1.2 m\""},
      {"the noun never said: the third pair", never, "D_ca", "\"2.0 m\""},
      {"out of order: the first written", out_of_order, "D_ca", "\"5 m\""},
      {"out of order: the last written", out_of_order, "D_bc", "\"3 m\""},
  };
  for (const InputCase& c : cases) expect_solved_with_input(c);
  // Two values said of one pair leave both unread, the noun left out or not.
  expect_refused_saying("GMD of a line with 4 m between a and b, 5 m between a and b and 8 m between c and a?", "4 m",
                        "one pair twice");
}

TEST(ReaderPlacedByWords, TheCompassPointASurfaceFacesIsItsAzimuth) {
  const std::string sun = ", sun zenith 40°, sun azimuth 150°. Angle of incidence?";
  const std::vector<InputCase> solved{
      {"one word", "A south-facing roof tilted 30°" + sun, "surface_azimuth", "180.0"},
      {"after a facing word", "A wall (tilt 90°) facing due east" + sun, "surface_azimuth", "90.0"},
      {"tilted toward it", "A plane tilted 30° toward the south-west" + sun, "surface_azimuth", "225.0"},
      {"letters, the degrees said again", "tilt 25 facing SW (225)" + sun, "surface_azimuth", "225.0"},
      {"named as the surface azimuth elsewhere",
       "A collector tilted 35° faces due south (surface azimuth 180°, measured clockwise from north)" + sun,
       "surface_azimuth", "180.0"},
      {"in brackets after the facing noun, no tilt taken", "A south-facing array (azimuth 180°) tilted at 30°" + sun,
       "tilt", "30.0"},
      {"the words before the facing", "tilt 30 south facing" + sun, "tilt", "30.0"},
      // A compass point typed right after a tilt, no facing word, is the
      // point the tilted surface faces; the tilt stays a tilt.
      {"right after the tilt's value", "panel tilt 28 south-west" + sun, "surface_azimuth", "225.0"},
      {"right after the tilt's value, the tilt kept", "panel tilt 28 south-west" + sun, "tilt", "28.0"},
      {"a letter after the tilt's degree mark", "tilt 33° E" + sun, "surface_azimuth", "90.0"},
      {"after the word of the tilt, its value before", "a 15 deg tilt due west panel" + sun, "surface_azimuth",
       "270.0"},
      // A letter after "due" is no unit of the number before it.
      {"a letter after 'due'", "tilt 32 due S" + sun, "surface_azimuth", "180.0"},
      {"a letter after 'due', the tilt's word between", "on a 25deg tilt due W" + sun, "surface_azimuth", "270.0"},
      {"the facing said of the place where no input is a surface's azimuth",
       "A south-facing 7.2 kW array at 700 W/m2 effective irradiance and 42 C cell temperature, gamma -0.0037: "
       "PVWatts DC power?",
       "pdc0", "\"7.2 kW\""},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  // Degrees the surface's own that disagree with the way it faces are two
  // directions, and no sun's azimuth.
  const std::vector<std::pair<std::string, const char*>> refused{
      {"tilt 30 facing south-west (az 200)" + sun, "in brackets"},
      {"A south-facing roof tilted 30°, surface azimuth 170°" + sun, "named elsewhere"},
      {"The array faces south-west, azimuth 200 degrees, tilt 15°, sun zenith 40°. Angle of incidence?", "right after"},
  };
  for (const auto& [question, name] : refused) expect_refused_saying(question, "two opposite directions", name);
  expect_refused_saying("tilt 30 south, surface azimuth 200" + sun, "two opposite directions", "after the tilt");
  // A letter after a bare tilt may be its unit ("30 s"): no direction.
  expect_refused_saying("tilt 30 s" + sun, "", "a letter after a bare tilt");
  // Restating the surface's azimuth, the degrees after a facing are no sun's.
  expect_refused_saying("The array faces south-west, azimuth 225 degrees from north, tilt 15°. The sun is at zenith "
                        "40°. Angle of incidence?",
                        "solar azimuth", "restated degrees");
}

}  // namespace

// A value named only by a place ("bus", "end", "side", "terminals") is not
// an input's whose meaning says that place with another word before it:
// the plant bus is not the infinite bus, nor by elimination the generator's
// either. The grid, the system, the network a machine is tied to are the
// infinite bus; a place named by the input's own word, its synonym or its
// initials stays read. Of an input alone of its kind, only the contrary of
// its own word ("sending" of "receiving-end") says another place.
TEST(ReaderPlacedByWords, APlaceNamedByAnotherWordIsNotTheInputsPlace) {
  const std::vector<RefusedCase> refused{
      {"a plant bus is no infinite bus",
       "Hi Ali, for the tie line: plant bus 230 kV, grid 220 kV, X = 45 ohm, 500 MW flowing. How much reactive power "
       "reaches the infinite bus? Cheers, Bo",
       ""},
      {"a station bus beside the infinite bus",
       "The station bus is at 132 kV and the infinite bus at 128 kV; transfer reactance 30 ohm, 150 MW. Find the power "
       "angle.",
       ""},
      {"a load bus is no generator's", "A generator sends 200 MW over 60 ohm; load bus 240 kV, infinite bus 230 kV. What is the power angle?", ""},
      {"a result asked at the grid end is not the generator end's",
       "tie between the plant (115 kV) and the grid (110 kV) is 45 ohm. At 120 MW export, how much reactive power "
       "reaches the grid end?",
       ""},
      // One input of the kind: the contrary of its own word says another place.
      {"the sending end of a line's receiving-end voltage",
       "Medium line: sending end 33 kV, 10 MW at 0.9 pf lagging, R 5 ohm, X 12 ohm, B 0.0004 S. Sending-end current?",
       "'sending'"},
      {"a sending-end voltage of a short line",
       "Short line: sending-end voltage 33 kV, 6 MW at 0.9 pf lagging, R 2 ohm, X 5 ohm. Regulation?", ""},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const std::vector<InputCase> read{
      {"the grid bus is the infinite bus",
       "Hi Jo, the generator bus sits at 13.8 kV and the grid bus at 13.2 kV, with 1.2 ohm of tie reactance and 50 MW "
       "exported. What is the power angle? Thanks, Al",
       "V1", "\"13.2 kV\""},
      {"the system bus is the infinite bus",
       "A generator at 22 kV feeds 120 MW into the system bus at 21 kV through 2.5 ohm of reactance. Find the power angle.",
       "V1", "\"21 kV\""},
      {"sending and receiving ends are their own", "Power angle: sending end 230 kV, receiving end 220 kV, X 45 ohm, 500 MW.", "V2",
       "\"230 kV\""},
      {"the LV side is the low-voltage side's",
       "A 20/0.4 kV 1000 kVA transformer with vk 6 %, vkr 1 %, P0 1.7 kW, i0 0.5 %: 600 kW and 200 kvar on the LV side. "
       "Efficiency?",
       "P", "\"600 kW\""},
      {"the load end is the receiving end", "Short line: load end 33 kV, 6 MW at 0.9 pf lagging, R 2 ohm, X 5 ohm. Sending-end voltage?",
       "Vr", "\"33 kV\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}
