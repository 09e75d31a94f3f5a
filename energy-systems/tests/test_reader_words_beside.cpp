// Words beside a value and questions of one word, read by the question
// reader on the built-in model: a word that says the value is another
// quantity ("peak", "gust") leaves it unread and the question unanswered; a
// word that only hedges it ("about", "roughly") changes nothing; a word
// alone names no value and is never answered from defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_test_support.h"

namespace {

using energy::testing::expect_input;
using energy::testing::expect_refused_saying;
using energy::testing::expect_solved_with_input;
using energy::testing::InputCase;
using energy::testing::expect_refused;
using energy::testing::RefusedCase;

TEST(ReaderWordsBeside, AWordThatSaysAnotherQuantityIsRefused) {
  const std::string wind = "Power in the wind: rho = 1.225 kg/m^3, D = 80 m, v = ";
  const RefusedCase cases[] = {
      {"a peak for the value", wind + "peak 10 m/s", "it is not clear what '10 m/s' is for"},
      {"a requirement of a quantity the thing has", "Power in the wind: we need 8 m/s, rotor 80 m, air 1.2 kg/m3?",
       "'we need' says about the 8 m/s"},
  };
  for (const RefusedCase& c : cases) expect_refused(c);
}

// "being" between a name and its value links them as "is" does: the words
// before it name the value and must be its input's ("the cut-out wind
// speed being 25 m/s" is no wind speed), while a name of the input itself
// still reads.
TEST(ReaderWordsBeside, TheNameBeforeBeingIsTheValuesName) {
  const std::string rest = ", rotor diameter 90 m, air density 1.225 kg/m3?";
  const RefusedCase refused[] = {
      {"another speed", "Power in the wind with the cut-out wind speed being 25 m/s" + rest, "'cut-out'"},
      {"a state of the speed", "Power in the wind with the gust speed being 12 m/s" + rest, "'gust'"},
      {"another diameter", "Power in the wind with the wind speed being 12 m/s, the hub diameter being 4 m, air "
       "density 1.225 kg/m3?", "'hub'"},
      {"another frame's latitude", "Solar zenith angle with the geomagnetic latitude being 40 degrees, declination "
       "10 degrees, hour angle 15 degrees?", "'geomagnetic'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  expect_solved_with_input({"the input's own name", "Power in the wind with the wind speed being 12 m/s, the rotor "
                            "diameter being 90 m, air density 1.225 kg/m3?", "D", "\"90 m\""});
}

// Two words that set a name to the value after it ("set to", "equal to",
// "taken as", "fixed at", "assumed to be") link them as "is" does: the
// words before them name the value and must be its input's, while a name
// of the input itself still reads.
TEST(ReaderWordsBeside, TheNameBeforeASettingLinkIsTheValuesName) {
  const std::string sun = ", longitude -105, day 172 at 12:00 local time UTC-7. Solar zenith?";
  const std::string rest = ", rotor diameter 90 m, air density 1.225 kg/m3?";
  const RefusedCase refused[] = {
      {"another frame's latitude set to a value", "The geomagnetic latitude set to 40 degrees" + sun, "'geomagnetic'"},
      {"equal to", "Geomagnetic latitude equal to 40 degrees" + sun, "'Geomagnetic'"},
      {"taken as", "Magnetic latitude taken as 40 degrees" + sun, "'Magnetic'"},
      {"fixed at", "The galactic latitude fixed at 40 degrees" + sun, "'galactic'"},
      {"assumed to be", "Power in the wind with the cut-out wind speed assumed to be 25 m/s" + rest, "'cut-out'"},
      {"set at", "Power in the wind with the gust speed set at 12 m/s" + rest, "'gust'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"the input's own name set to", "Latitude set to 40 degrees" + sun, "latitude", "40.0"},
      {"the input's own name taken as", "Power in the wind with the wind speed taken as 12 m/s" + rest, "v",
       "\"12 m/s\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// "being" after a value says no more than the participle after it: power
// "being lost" or "being curtailed" is no power transferred, as "lost" and
// "curtailed" alone are not, while "being transferred" still reads.
TEST(ReaderWordsBeside, BeingAfterAValueIsReadWithItsParticiple) {
  const std::string angle = "Power angle: 400 kV at both ends, reactance 90 ohm, ";
  const RefusedCase refused[] = {
      {"power lost", angle + "1200 MW being lost?", "'lost'"},
      {"power lost in a place", angle + "with 1200 MW being lost in the line?", "'lost'"},
      {"power dissipated", angle + "1200 MW being dissipated?", "'dissipated'"},
      {"power spilled", angle + "1200 MW being spilled?", "'spilled'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  expect_solved_with_input({"power transferred", angle + "1200 MW being transferred?", "P", "\"1200 MW\""});
}

// A verb of light reaching a surface after an irradiance ("700 W/m2 hitting
// the array") says where it falls, as "on the array" does: the value stays
// the irradiance on the plane.
TEST(ReaderWordsBeside, LightHittingTheSurfaceIsTheIrradianceOnIt) {
  const std::vector<InputCase> cases{
      {"hitting the array", "NOCT 45 C, 25 C ambient with 700 W/m2 hitting the array. Cell temperature with the NOCT method?",
       "poa", "\"700 W/m2\""},
      {"striking the modules", "NOCT 45 C, 25 C ambient with 700 W/m2 striking the modules. Cell temperature with the NOCT "
       "method?", "poa", "\"700 W/m2\""},
      {"hitting the modules, of PVWatts", "PVWatts: 6 kWp array, gamma -0.4 %/C, 800 W/m2 hitting the modules, cells at "
       "50 C. DC power?", "G_eff", "\"800 W/m2\""},
  };
  for (const InputCase& c : cases) expect_solved_with_input(c);
}

// A length said across, from or between a place is that place's: its words
// must be the input's, as the words before it must ("80 m across the ridge"
// is no rotor diameter, "40 cm between the sub-conductors" is a bundle's
// spacing).
TEST(ReaderWordsBeside, ALengthSaidOfAPlaceIsThatPlaces) {
  const std::string wind = ", wind 8 m/s, air density 1.225 kg/m3: power in the wind?";
  const std::string line = ", conductor radius 1.5 cm, GMR 1.2 cm, phase spacings 10 m, 10 m and 20 m, 50 Hz: "
                           "inductance per km?";
  const RefusedCase refused[] = {
      {"across a ridge", "Wind turbine 80 m across the ridge" + wind, "'ridge' says about the 80 m"},
      {"from a road", "The site is 80 m from the road" + wind, "'road' says about the 80 m"},
      {"from a road, no article", "Wind turbine 80 m from road" + wind, "'road' says about the 80 m"},
      {"between things the input is not of", "A turbine with 80 m between towers" + wind, "'towers'"},
      {"a bundle's spacing between towers", "Twin bundle with 40 cm between towers" + line, "'towers'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const std::vector<InputCase> read{
      {"across, said of the rotor alone", "A rotor 80 m across" + wind, "D", "\"80 m\""},
      {"between the input's own things", "Twin bundle with 40 cm between subconductors" + line, "spacing",
       "\"40 cm\""},
      {"the same, the compound hyphenated", "Twin bundle with 40 cm between the sub-conductors" + line, "spacing",
       "\"40 cm\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A word of the capability's own that names one of its results ("cell" of
// a module temperature model's T_cell) and tells two quantities of a kind
// apart elsewhere says the value beside it is that quantity: "cell 25 °C"
// is no air temperature. The input's own word keeps the value read.
TEST(ReaderWordsBeside, AWordOfAResultBesideAValueIsNoInputsWord) {
  const RefusedCase refused[] = {
      {"the result's word before the value", "Faiman model: poa 800 W/m2, cell 25 C, wind 2 m/s. Module temperature?",
       "'cell' says about the 25 degC"},
      {"the same, the result asked by that word", "Faiman: poa 800 W/m2, cell 25 C, wind 2 m/s: cell temperature?",
       "'cell' says about the 25 degC"},
      {"in a run of values listed together", "What module temperature does the Faiman model give for 800 W/m2 "
       "in-plane, cell 25 \u00b0C and 2 m/s wind?", "'cell' says about the 25 \u00b0C"},
      {"a reading of the result's thing", "Faiman module temperature with 800 W/m2 on the plane, a cell reading of "
       "25 C and wind 2 m/s?", "'cell' says about the 25 degC"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  expect_solved_with_input({"the input's own word", "Faiman: poa 800 W/m2, ambient 25 C, wind 2 m/s: cell "
                            "temperature?", "T_air", "\"25 degC\""});
}

// A result's symbol spelled as a little word ("Vs" as "versus", "Is" as
// "is") beside a value names that result: the sending-end voltage is no
// receiving-end one. Asked, the symbol asks its result.
TEST(ReaderWordsBeside, AResultsSymbolSpelledAsALittleWordNamesThatResult) {
  const std::string line = "P 2 MW, pf 0.9 lagging, R 1.2 ohm, X 1.8 ohm";
  const RefusedCase refused[] = {
      {"a sending-end voltage on a short line", "Short line: Vs 11 kV, " + line + ": regulation?", "'Vs'"},
      {"the same on a medium line", "Medium line: Vs 132 kV, P 50 MW, pf 0.85 lagging, R 10 ohm, X 40 ohm, B 300 "
       "uS: regulation?", "'Vs'"},
      {"a sending-end current", "Short line with Is 120 A, Vr 11 kV, " + line + ": sending-end voltage?", "120 A"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  expect_solved_with_input({"the symbol asked", "Short line: Vr 11 kV, " + line + ": Vs?", "Vr", "\"11 kV\""});
}

// A phrase of two words that the lexicon gives another name of an input
// names a bare number beside it as a whole: a number written before or after
// the name of a power law is the law's exponent. A value of a unit that the
// exponent does not fit stays the value its unit says, and a law whose name
// names no input leaves its number unread.
TEST(ReaderWordsBeside, ANumberBesideTheNameOfAPowerLawIsItsExponent) {
  const std::vector<InputCase> solved{
      {"after the name, as a fraction", "power law 1/7, 6 m/s at 50m, speed at 120m?", "alpha", "0.14285714285714285"},
      {"before the name", "wind 7 m/s at 40 m, use a 0.2 power law, speed at 110 m?", "alpha", "0.2"},
      {"after the name, before a colon", "hub 100 m, mast 6.5 m/s at 30 m, power law 0.16: speed at hub?", "alpha",
       "0.16"},
      {"a length after the name is a height", "power law 10 m 6 m/s, speed at 80 m?", "h1", "\"10 m\""},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  expect_refused_saying("log law 0.03, 6 m/s at 10m, speed at 80m?", "'0.03'", "a law whose name names no input");
}

TEST(ReaderWordsBeside, AWordThatHedgesChangesNothing) {
  const std::string wind = "Power in the wind: rho = 1.225 kg/m^3, D = 80 m, v = ";
  const std::vector<InputCase> cases{
      {"about", wind + "about 10 m/s", "v", "\"10 m/s\""},
      {"roughly", wind + "roughly 10 m/s", "v", "\"10 m/s\""},
  };
  for (const InputCase& c : cases) expect_input(c);
}

TEST(ReaderWordsBeside, AWordOfTheStoryAroundAValueChangesNothing) {
  const std::vector<InputCase> cases{
      {"a uniform current", "Battery RC model: OCV 3.6 V, R0 20 mohm, R1 12 mohm, C1 1500 F, a uniform 15 A discharge. "
                            "Terminal voltage after 90 s?", "I", "\"15 A\""},
      {"what a vessel contains", "A 50 L cylinder contains hydrogen at 300 bar and 20 °C. Mass of hydrogen by the real-gas model?",
       "V", "\"50 L\""},
      {"what a module pushes", "single diode il 7a, i0 1e-10a, rs 0.3ohm, rsh 300ohm, nnsvth 1.5v, module pushing 4a - power out?",
       "I", "\"4 A\""},
      {"how a value was found", "Weibull fitted k = 1.9, c = 7 m/s, air 1.225 kg/m3: mean wind power density?", "k", "1.9"},
      {"what a test drew, a value per cell after a stack",
       "The test rig drew 250 A from a 30-cell stack averaging 0.68 V per cell. Electrical power of the stack?", "V_cell",
       "\"0.68 V\""},
      {"a pulse of current and how long it lasts",
       "One-RC cell: OCV 3.7 V, R0 10 mohm, R1 15 mohm, C1 2000 F. A 25 A discharge pulse lasting 40 s: terminal voltage?",
       "t", "\"40 s\""},
      {"when a value was logged", "Hi, the anemometer at 12 m logged 5.5 m/s last month. Power law with exponent 0.2: "
                                  "wind speed at 60 m?", "v1", "\"5.5 m/s\""},
      {"logged over a quarter before", "Our 60 m mast averaged 6.8 m/s last quarter. Roughness length 0.1 m. What does "
                                       "the log profile give at the 135 m hub?", "v1", "\"6.8 m/s\""},
      {"the curve's document", "Hi, the warranty curve is 3 m/s 0 kW, 6 m/s 300 kW, 12 m/s 2000 kW, 25 m/s 2000 kW. "
                               "Output at 9 m/s?", "v", "\"9 m/s\""},
      {"the document a rating is read from", "Datasheet NOCT 45 °C; 800 W/m2 on the plane and 25 °C air. Cell "
                                             "temperature by the NOCT model?", "noct", "\"45 °C\""},
      {"a spec of a trailer", "Hi Rosa, tube-trailer spec: 26 m3 water volume, 250 bar at 10 degC. What hydrogen mass "
                              "does it hold (real gas)? Best, Theo", "V", "\"26 m3\""},
      {"a newer value of a constant", "With the latest solar constant (1361 W/m2), what is the top-of-atmosphere "
                                      "normal irradiance on day 172?", "solar_constant", "\"1361 W/m2\""},
      {"the party a thing comes from", "The vendor's prismatic cells are 3.2 V / 280 Ah. We need 51.2 V nominal and at "
                                       "least 15 kWh. How many cells in total?", "V_cell", "\"3.2 V\""},
      {"a van's own battery", "Our camper needs a 12 V house battery of at least 1.5 kWh, built from 3.2 V / 50 Ah "
                               "cells. How many cells in total?", "V_target", "\"12 V\""},
      {"the party a curve comes from", "Our logger shows 6 m/s at hub height. The manufacturer's curve is 3 m/s 0, "
                                       "5 m/s 100, 7 m/s 300, 12 m/s 900 and 25 m/s 900 (all kW). Output?", "v", "\"6 m/s\""},
      {"an updated rating", "The updated NOCT is 44 °C. Cell temperature at 800 W/m2 and 20 °C air by the NOCT model?",
       "noct", "\"44 °C\""},
      {"a transformer called by how it is mounted", "Hello, the 1.5 MVA pad-mount has 2.1 kW iron loss and 14 kW "
                                                    "copper loss at rated load. At 0.9 pf, what load fraction gives "
                                                    "maximum efficiency?", "S", "\"1.5 MVA\""},
      {"a small turbine's noun", "Hi Abe, for the 3 m micro-turbine: at 8 m/s and standard air (1.225 kg/m3), what's "
                                 "the wind power density in W/m2?", "v", "\"8 m/s\""},
      {"the rebuild a pack is for", "Hi, for the forklift retrofit we need at least 96 V and 15 kWh, built from 3.2 V "
                                    "/ 280 Ah cells. What pack energy do we end up with in kWh?", "V_target", "\"96 V\""},
      {"the prototype a pack is for", "For the scooter prototype we need 48 V and 2 kWh from 3.6 V, 3 Ah cells. How "
                                      "many cells in total?", "E_target", "\"2 kWh\""},
      {"logged over the past month", "Hi, the anemometer at 12 m logged 5.5 m/s over the past month. Power law with "
                                     "exponent 0.2: wind speed at 60 m?", "h1", "\"12 m\""},
      {"the name of the clock's time zone", "Hour angle at 09:15 CET (UTC+1) on day 100 at longitude 15° E?", "utc_offset",
       "1.0"},
      {"what kind of transformer", "Hi Jo, the 100 kVA, 11000/415 V pole transformer has Req 6 ohm and Xeq 14 ohm referred "
                                   "to the HV side, Rc 90 kohm and Xm 20 kohm. At full load and 0.8 pf lagging, what is its "
                                   "efficiency? Bo", "V2", "\"415 V\""},
      {"what a tie is made to carry", "When we push 90 MW over the 30 ohm tie, sending end at 132 kV and receiving end at "
                                      "128 kV, what is the power angle?", "P", "\"90 MW\""},
      {"a load at the far end, the receiving end", "Nominal pi check: R 12 ohm, X 45 ohm and B 350 uS per phase; the "
                                                   "load at the far end is 40 MW at 0.9 pf lagging, 110 kV held there. "
                                                   "Sending-end voltage?", "P", "\"40 MW\""},
      {"a length across a round thing, its diameter", "Dear Kai, a rotor 64 m across is treated as an actuator disc in "
                                                      "a 10 m/s wind, air 1.2 kg/m3, axial induction factor 0.3. What "
                                                      "thrust does it take? Regards, Uma", "D", "\"64 m\""},
      {"a length across, the clause ended", "Actuator disc: the disc is 45 m across, wind 11 m/s, air 1.2 kg/m3, "
                                            "axial induction factor 0.3. Thrust?", "D", "\"45 m\""},
      {"a thing the array stands on", "Hi, the carport array is 40 kWp, NOCT 46 C, power coefficient -0.38 %/K; "
                                      "820 W/m2 on the modules and 22 C air. DC power?", "pdc0", "\"40 kWp\""},
      {"two things' nouns before the array", "the barn roof array is 12 kWp, NOCT 45 C, power coefficient -0.4 %/K, "
                                             "800 W/m2 in plane and 20 C air. DC power?", "pdc0", "\"12 kWp\""},
      {"a kind of stack before its noun", "The lab runs a 25-cell short stack at 0.8 V per cell and 60 A. What is the "
                                          "electrical power?", "N", "25"},
      {"where the sun sat", "Erbs model, day 274: GHI 610 W/m2 with the sun sitting 48 degrees from the zenith. DHI?",
       "zenith", "48.0"},
      {"where a rotor is placed", "An actuator disc of 70 m diameter is placed in a 12 m/s free stream, air 1.225 kg/m3, "
                                  "induction factor 0.28. Far-wake wind speed?", "D", "\"70 m\""},
      {"what a string forces through a module", "If the string forces 6.5 A through it, what voltage does the module "
                                                "sit at? IL 7 A, I0 1e-10 A, Rs 0.3 ohm, Rsh 300 ohm, nNsVth 1.6 V.",
       "I", "\"6.5 A\""},
      {"why the ground reflects", "Isotropic sky: tilt 20, facing 180, sun zenith 40 azimuth 170, DNI 700, GHI 650, "
                                  "DHI 120 W/m2, albedo 0.6 because of snow. Total irradiance on the plane?", "albedo", "0.6"},
      {"a clause opened by but", "module pmax at 800 w/m2 but cell 55c? IL_ref 9a I0_ref 1e-10a Rs .3 Rsh_ref 400 "
                                 "a_ref 1.7v alpha_sc .004a/k", "T_cell", "\"55 degC\""},
      {"a cell at rest before the current", "One-RC model, OCV 3.3 V, R0 8 mOhm, R1 10 mOhm, C1 5 kF, discharge at 50 A "
                                            "for 2 min starting relaxed. Heat in the resistances?", "t", "\"2 min\""},
      {"the obstacles around a site", "Given: v1 = 4.8 m/s at h1 = 20 m; h2 = 100 m; z0 = 0.5 m; surrounding forest "
                                      "height 15 m. Find: wind speed at h2 by the log law.", "d", "\"15 m\""},
      {"light incident on the plane", "NOCT 45 C, 28 C air and 900 W/m2 incident on the module plane: cell temperature "
                                      "by the NOCT model?", "poa", "\"900 W/m2\""},
      {"a machine's mechanical losses", "Induction motor, 6-pole, delta, 400 V, 50 Hz, 4% slip: R1 0.35 ohm, X1 1.1 ohm, "
                                        "R2' 0.3 ohm, X2' 1.1 ohm, Xm 35 ohm, mechanical losses 800 W. Output power?",
       "P_rot", "\"800 W\""},
      {"an end joined to its side by a hyphen", "Power angle: receiving-end voltage 132 kV, sending-end voltage "
                                                "138 kV, reactance 40 ohm, 200 MW?", "V2", "\"138 kV\""},
      {"a generator's end joined by a hyphen", "Given: generator-end voltage 132 kV; infinite-bus voltage 130 kV; "
                                               "transfer reactance X = 50 ohm per phase; P = 150 MW. Find: power angle.",
       "V2", "\"132 kV\""},
      {"the pressure at the site", "Local pressure is around 780 hPa and the sun is 35 degrees from the zenith. "
                                   "Absolute air mass by Kasten and Young?", "pressure", "\"780 hPa\""},
      {"a compression in one stage", "h2 isentropic compression 5 bar 25c up to 20 bar single stage, outlet temp?",
       "p2", "\"20 bar\""},
      {"a step's length in minutes before the currents", "coulomb counting: 100 Ah, SOC0 90 %, 15 min steps of 20 A, "
                                                         "30 A and 10 A. final soc?", "dt", "\"15 min\""},
      {"a step's length glued before the currents", "coulomb count: start soc 90%, 40ah pack, 30min steps 8a then 10a "
                                                    "then 6a, lowest soc?", "dt", "\"30 min\""},
      {"how strong the breeze is", "Faiman model with its default coefficients: 850 W/m2 in plane, 25 C air and a "
                                   "strong 7 m/s wind. Module temperature?", "wind", "\"7 m/s\""},
  };
  for (const InputCase& c : cases) {
    expect_input(c);
    EXPECT_EQ(energy::testing::text_of(energy::testing::ask(c.question), "outcome"), "SOLVED") << c.name;
  }
  // A newer value beside the older one is two values of one input.
  expect_refused_saying("Use the revised solar constant 1361 W/m2 rather than the older 1367 W/m2: extraterrestrial "
                        "irradiance on day 100?", "1367 W/m2", "a newer value and the older one");
  // A document's value against a measured one is two values of one input.
  expect_refused_saying("The brochure says 8 m/s but our anemometer measured 7 m/s. Rotor 5 m, air 1.2 kg/m3. Power in "
                        "the wind?", "8 m/s", "a document's value and a measured one");
  // A verb of where a thing sits leaves a bound said with the value a bound.
  expect_refused_saying("Erbs model, day 274: GHI 610 W/m2 with the sun sitting at most 48 degrees from the zenith. DHI?",
                        "at most", "a bound after a verb of place");
  // A time constant is no time since the step, and light incident on
  // another surface than the plane is no light on the plane.
  expect_refused_saying("One-RC cell: OCV 3.7 V, R0 10 mohm, R1 20 mohm, C1 2000 F, 20 A discharge, time constant 40 s. "
                        "Terminal voltage?", "40 s", "a time constant");
  expect_refused_saying("Isotropic sky: tilt 20, facing 180, sun zenith 40 azimuth 170, DNI 700 W/m2 incident, GHI 650, "
                        "DHI 120 W/m2, albedo 0.2. Total on the plane?", "incident", "the beam said incident");
  // A piece joined by a hyphen that bounds or qualifies the value is read
  // as it is apart.
  expect_refused_saying("Power angle: receiving-end voltage 132 kV, sending-peak voltage 138 kV, reactance 40 ohm, "
                        "200 MW?", "sending-peak", "a peak joined to the end's word");
  // A compression in stages, cooled between them, is no compression in one.
  for (const char* stages : {"h2 isentropic compression 5 bar 25c up to 20 bar in two stages, outlet temp?",
                             "two-stage isentropic compression of hydrogen from 5 bar, 25 C to 80 bar: outlet "
                             "temperature?",
                             "isentropic h2 compression with intercooling, 5 bar 25 C to 80 bar, outlet temperature?"})
    expect_refused_saying(stages, "single stage", "a compression in stages");
  // The unit of one value is no word of the next, but a bound said apart
  // before a value still bounds it.
  expect_refused_saying("coulomb counting: 100 Ah, SOC0 90 %, 15 min steps, min 20 A, 30 A and 10 A. final soc?", "'min'",
                        "a minimum said apart after a step's length");
  // A stack's voltage not said per cell is still no cell's, and a change of
  // the wind is no wind.
  expect_refused_saying("A 40 V stack of 60 cells at 150 A: electrical power?", "'40 V' is the stack", "a stack's voltage");
  expect_refused_saying("Power in the wind: rotor 90 m, air density 1.225 kg/m3, the breeze drops by 2 m/s?", "drops by",
                        "a change of the breeze");
  // A day said against another tells a value before from one after, and a
  // time zone's name gives no offset of its own.
  expect_refused_saying("Hi, the load was 400 MW yesterday and 450 MW today. One 1000 MW unit on 5 % droop, 50 Hz grid. "
                        "Frequency deviation? Bo", "'today'", "a value of today against yesterday's");
  expect_refused_saying("Hour angle at 10:30 EST on day 45 at longitude 71° W?", "utc_offset", "a zone's name alone");
  // A length across a round thing is its diameter, never a height.
  expect_refused_saying("Power law, exponent 0.14: the cup gives 6 m/s at 10 m and the rotor is 80 m across. Wind speed "
                        "at the hub?", "80 m", "a rotor's width where only heights are taken");
  // The far end of a line is its receiving end: never the source's voltage.
  expect_refused_saying("Two-bus load flow: 33 kV at the far end, R 2 ohm, X 5 ohm, load 5 MW and 2 Mvar. Receiving-end "
                        "voltage?", "'33 kV at the far end' is the receiving one", "a voltage at the far end");
}

TEST(ReaderWordsBeside, AWordAloneIsNeverAnswered) {
  const struct {
    const char* name;
    const char* question;
  } cases[] = {
      {"a thing's word", "rotor"},
      {"an input's word asked", "diameter?"},
      {"a capability's name asked", "Synchronous speed?"},
  };
  for (const auto& c : cases) expect_refused_saying(c.question, "", c.name);
}

// A phrase after a value that names an input word for word ("8 m between a
// and b") said of two values gives that input twice: the question is
// refused, whichever order the other phrases come in, while each pair
// named once still reads.
TEST(ReaderWordsBeside, AnInputTwoValuesNameByTheirPhraseIsGivenTwice) {
  const RefusedCase refused[] = {
      {"the first pair again last", "Three-phase line, conductors a, b, c: 8 m between a and b, 8 m between b and c, "
       "11 m between a and b. What is the GMD?", "D_ab is given twice"},
      {"with the phases' noun", "GMD of a line with 5 m between phases a and b, 6 m between phases b and c and 7 m "
       "between phases a and b?", "D_ab is given twice"},
      {"a fourth value after every pair", "Geometric mean distance: 4 m between a and b, 4 m between b and c, 8 m "
       "between c and a, and 5 m between b and c.", "D_bc is given twice"},
      {"a pair named twice and one left out", "GMD? 3 m between b and c, 3 m between c and a, 6 m between c and a.",
       "D_ca is given twice"},
      {"the pair twice in a row", "What GMD do spacings of 4 m between phases a and b, 5 m between phases a and b and "
       "9 m between phases c and a give?", "D_ab is given twice"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"each pair once", "GMD of a line with 5 m between a and b, 6 m between b and c and 7 m between c and a?", "D_ca",
       "\"7 m\""},
      {"each pair once, out of order", "GMD of a line with 7 m between phases c and a, 5 m between phases a and b and "
       "6 m between phases b and c?", "D_ca", "\"7 m\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// The asked result's symbol, written exactly so, before the value's own
// name ("G_on day 180") says what is asked, no word of the value; with a
// stop word between ("G_on of 1361 W/m2") it may say the value is the
// result's, and is refused.
TEST(ReaderWordsBeside, TheAskedSymbolBeforeAValuesNameIsNoWordOfIt) {
  const InputCase solved[] = {
      {"the day's name after the symbol", "G_on day 180 asce formula?", "n", "180"},
      {"a short name of the day after it", "G_on doy 45, spencer", "n", "45"},
      {"another method after the day", "G_on day 300 spencer formula", "n", "300"},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  expect_refused_saying("G_on of 1361 W/m2 on day 100?", "'G_on' says about the 1361 W/m2", "a stop word between");
}

// A statistic said before "of" ("the sd of voltage", "std of the
// current") is one of a quantity over many values, which no capability
// computes: the question is refused, while "sd" alone still names the
// single-diode model.
TEST(ReaderWordsBeside, AStatisticOfAQuantityIsRefused) {
  const std::string diode = "? IL 6 I0 1e-9 Rs .5 Rsh 200 nNsVth 1.6";
  const RefusedCase refused[] = {
      {"sd of a voltage", "sd of voltage at I=5A" + diode, "'sd'"},
      {"sd of the voltage", "sd of the voltage at I=5A" + diode, "'sd'"},
      {"std of a voltage", "std of voltage at I=5A" + diode, "'std'"},
      {"sd of the power", "sd of power at the mpp" + diode, "'sd'"},
      {"stdev of a current", "what is the stdev of current at V=30 V" + diode, "'stdev'"},
      {"variance of a voltage", "variance of the voltage at I=5A" + diode, "'variance'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"sd of the single-diode model", "sd voltage at I=5A" + diode, "I0", "\"1e-9 A\""},
      {"the sd model", "sd model voltage at I=5A" + diode, "I0", "\"1e-9 A\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A value written after a sign of comparison is a bound on its quantity,
// as "at least" says in words: refused, the sign named, whether the sign
// stands apart, glued, after a colon or before a count. Limits a step reads
// as a cost curve's and an arrow from one value to the next are no bounds.
TEST(ReaderWordsBeside, ASignOfComparisonBoundsTheValue) {
  const RefusedCase refused[] = {
      {"greater than, apart", "Power in the wind for an 80 m rotor, wind > 9 m/s, rho 1.225?", "'>' says about the 9 m/s"},
      {"at most, as one sign", "Power in the wind for an 80 m rotor, wind \u2264 9 m/s, rho 1.225?", "'<='"},
      {"at least, glued after a symbol", "Power in the wind for an 80 m rotor, v>=9 m/s, rho 1.225?", "'>='"},
      {"after a colon", "Erbs: GHI: >500 W/m2, zenith 30°, day 100: diffuse fraction?", "'>'"},
      {"less than, a reactance", "SLG fault with X1 = 0.1, X2 = 0.1, X0 < 0.05 pu: fault current?", "'<'"},
      {"before a count", "Synchronous speed for f = 50 Hz, P >= 4 poles?", "'>='"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"a cost curve's limits", "Economic dispatch: C1 = 500 + 5.3P1 + 0.004P1^2 with 200 <= P1 <= 450 MW, C2 = 400 + "
       "5.5P2 + 0.006P2^2 with 150 <= P2 <= 350 MW, demand 700 MW: lambda?", "demand", "700.0"},
      {"an arrow from one pressure to the next", "Isothermal compression of hydrogen at 25 °C, 20 -> 700 bar, real "
       "gas: work per kg?", "p2", "\"700 bar\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A bound said of a value whose input's meaning states a limit in the
// same words ("power coefficient, at most 16/27") is still a bound: the
// meaning's limit is no reading of the question's.
TEST(ReaderWordsBeside, ABoundInTheWordsOfAnInputsLimitIsStillABound) {
  const std::string wind = "Wind power: 80 m rotor, 9 m/s, rho 1.225, ";
  const RefusedCase refused[] = {
      {"before the value", wind + "power coefficient at most 0.45: power captured?", "'at most' says about the 0.45"},
      {"after the value", wind + "power coefficient 0.45 at most. Power captured?", "'at most'"},
      {"an induction factor", "Actuator disc: axial induction a of at most 0.3, wind 10 m/s, rho 1.225, 80 m rotor: "
       "power?", "'at most'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  expect_solved_with_input({"the value itself", wind + "Cp 0.45: power captured?", "cp", "0.45"});
}

// A sunrise taken with refraction, at the sun's upper limb or at a
// twilight, and a clock on daylight-saving time, are not what the sun's
// times are computed for: refused naming the words. Said left out, the
// condition is the capability's own and the question is read.
TEST(ReaderWordsBeside, TheSunsTimesOfAnotherConditionAreRefused) {
  const RefusedCase refused[] = {
      {"with refraction", "Sunrise at 40° N, 0° E, day 172, UTC+0, including atmospheric refraction?", "'refraction'"},
      {"at the upper limb", "Sunrise for the upper limb at 40° N, 0° E, UTC+0 on day 172?", "'the upper limb'"},
      {"at civil twilight", "Sunrise at civil twilight at 40° N, 0° E, UTC+0, on day 172?", "'civil twilight'"},
      {"a clock on summer time, sunrise", "Sunrise at 40° N, 0° E, day 172, UTC+0, daylight saving time?",
       "'daylight saving'"},
      {"a clock on DST, the sun's elevation", "Sun's elevation in Madrid (40.4 N, 3.7 W, UTC+1) at 12:00 DST on day "
       "200?", "'DST'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"refraction ignored", "Sunrise at 40° N, 0° E, day 172, UTC+0, ignoring refraction?", "n", "172"},
      {"no daylight saving", "Sun elevation in Madrid (40.4 N, 3.7 W) at 12:00 on day 200, UTC+1, no DST?",
       "utc_offset", "1.0"},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A single-phase or unbalanced line or load is not the balanced
// three-phase one the line models compute for: refused naming the words.
TEST(ReaderWordsBeside, ASinglePhaseOrUnbalancedLineIsNoBalancedOne) {
  const RefusedCase refused[] = {
      {"a short line said single-phase", "Short line 11 kV, 2 MW at 0.85 pf lagging, R 1.5 ohm, X 2.2 ohm, "
       "single-phase: regulation?", "'single-phase' is not what it assumes"},
      {"a single-phase feeder", "A single-phase 230 V feeder, 5 kW at 0.9 lagging, R 0.5 ohm, X 0.3 ohm: sending-end "
       "voltage?", "single-phase"},
      {"a medium line's single-phase load", "Medium line, single-phase load: R 10 ohm, X 40 ohm, B 3e-4 S, Vr 132 kV, "
       "50 MW at 0.8 pf lagging; Vs?", "'single-phase load' is not what it assumes"},
      {"an unbalanced load", "Short line 11 kV, unbalanced load of 2 MW at 0.85 pf lagging, R 1.5 ohm, X 2.2 ohm: "
       "regulation?", "unbalanced"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
}

// "per" and the thing after a value say it is one thing's among several or
// a rate over a period: read only where the value's input is said per that
// thing (a reactance per phase, a module's voltage in a module's model), a
// unit that the value is per stays its unit ("per metre", "per kelvin"),
// and a thing or period no input is said per leaves the question unanswered.
TEST(ReaderWordsBeside, AValueSaidPerAThingIsThatThingsOnly) {
  const RefusedCase refused[] = {
      {"a speed per hour", "Power in the wind through a 90 m rotor at 9 m/s per hour with air density 1.225 kg/m^3?",
       "'hour'"},
      {"a pressure per year, typed", "hub air density: 98.5 kpa per year measured at 2 m, 12 C at 10 m, hub 120 m?",
       "'year'"},
      {"an irradiance per panel", "Given: NOCT = 45 °C; irradiance 900 W/m² per panel; ambient 25 °C. Find: cell "
       "temperature.", "'panel'"},
      {"a phase's power on a three-phase input", "Power angle: V1 = 220 kV, V2 = 225 kV, X = 60 ohm, P = 400 MW per "
       "phase. Find the power angle.", "'phase'"},
      {"a module's value where the pack is asked", "Hi Ana, the pack needs 48 V and 20 kWh per module, built from "
       "3.2 V 100 Ah cells. How many cells in series? Thanks, Bo", "'module'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"the device the capability models", "Hi Lotte, holding the string at 36 V per module, what current does the "
       "single-diode model give with IL 10.2 A, I0 1e-11 A, Rs 0.2 ohm, Rsh 500 ohm, nNsVth 1.95 V? Thanks, Arne",
       "V", "\"36 V\""},
      {"an input said per phase", "A 400 V, 50 Hz, 4-pole, star-connected induction motor has R1 = 0.5 ohm, X1 = 1.2 "
       "ohm, R2' = 0.4 ohm, X2' = 1.2 ohm and Xm = 35 ohm per phase. Find the slip at which maximum torque occurs.",
       "Xm", "\"35 ohm\""},
      {"a unit in words after per", "With the PVWatts DC model, find the DC power of a 6.5 kW array at 900 W/m^2 "
       "effective irradiance, 50 degC cells and a power temperature coefficient of -0.37 % per kelvin.", "gamma",
       "-0.0037"},
      {"a unit symbol after per", "Physical incidence angle modifier of a 3.2 mm glazing with extinction coefficient "
       "12 per metre at 80° incidence (n = 1.526).", "K", "12.0"},
      {"per a source the value is from", "Wind speed 7 m/s per Tuesday's log, rotor 80 m, air 1.2 kg/m3: power in "
       "the wind?", "v", "\"7 m/s\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A part or a multiple said before "of" and a value ("half of 950 W/m²",
// "two-thirds of 1000 W/m²") says the value meant is not the one written:
// it is refused by name, though words after the value name its input,
// while a thing before "of" whose value is named after it ("conductors of
// 12 mm radius", "a stack consists of 90 cells") still reads.
TEST(ReaderWordsBeside, APartOfAValueIsNotTheValue) {
  const RefusedCase refused[] = {
      {"half of, named after", "Cell temperature of a module with NOCT 46 °C at half of 950 W/m² plane-of-array and "
       "32 °C ambient?", "'half'"},
      {"a third of, typed", "hi, sapm cell temp: a third of 880 w/m2 poa, 22 c air, wind 5 m/s, open rack "
       "glass/glass?", "'third'"},
      {"a part with its count, in a message", "Hi Jo, the array sees two-thirds of 1000 W/m² on the plane with cells "
       "at 45 °C; PVWatts DC for a 5 kW array, gamma -0.4 %/K? Thanks", "'two-thirds'"},
      {"half of, named by its symbol, where the input's meaning says half", "Nominal pi line: Vr 132 kV, 50 MW at "
       "0.9 pf lagging, R 10 ohm, X 40 ohm, shunt admittance Y = half of 3e-4 S. Sending-end voltage?", "'half'"},
      {"half of a shunt susceptance, given and find", "Medium line (nominal pi), receiving end 132 kV, 50 MW, pf 0.9 "
       "lagging, R = 10 ohm, X = 40 ohm, B = half of 0.0003 S: sending-end voltage?", "'half'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"a thing whose value is named after it", "Given: conductors of 12 mm radius, phases spaced 6 m, 6 m and 12 m, "
       "50 Hz, solid round. Find: inductance per phase in mH/km.", "r", "\"12 mm\""},
      {"a count after consists of", "A fuel-cell stack consists of 90 cells in series, each at 0.7 V, carrying a "
       "current of 180 A. Calculate the electrical power of the stack.", "N", "90"},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A thing a unit is per, typed into the unit ("10 kΩ per cell", "3 ohm/cell")
// is read as the thing after "per" in words is: the value is one such
// thing's, refused of an input no word says is per it, whatever names the
// value; the things an input is of ("0.7 V/cell" of a stack's cell voltage,
// "ohm/phase" of a line) still read.
TEST(ReaderWordsBeside, AUnitPerAThingIsThatThingsOnly) {
  const RefusedCase refused[] = {
      {"named by its symbol", "A 15 kVA, 2400/240 V transformer: Req = 4 Ω, Xeq = 9 Ω referred to the 2400 V side, "
       "Rc = 30 kΩ, Xm = 10 kΩ per cell. Regulation at full load and 0.85 pf lagging?", "'per cell'"},
      {"glued after a slash, in a message", "Hi Sam, the 22 kV line to the farm has R = 3 ohm/cell and X = 6 ohm per "
       "phase, delivering 4 MW at 0.9 pf lagging with 22 kV at the far end. Sending-end voltage? Thanks", "'/cell'"},
      {"given and find", "Given: Vr = 22 kV; P = 4 MW; pf = 0.9 lagging; R = 3 Ω; X = 6 Ω per cell. Find: "
       "sending-end voltage.", "'per cell'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"a cell's voltage of a stack", "A 60-cell fuel cell stack at 150 A and 0.7 V per cell: hydrogen consumption?",
       "V_cell", "\"0.7 V\""},
      {"per phase after a slash", "Efficiency of a short 22 kV line delivering 5 MW at 0.8 pf lagging, R 3 ohm/ph, "
       "X 4.5 ohm/phase?", "X", "\"4.5 ohm\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A bound read beside some values as the condition they hold under ("under
// 720 W/m²" of a power) bounds the value itself where it is written after
// the value's name, "=", ":" or a link ("an irradiance of under 720 W/m²"),
// and a bound before the "=" of a value ("at least = 10 m/s") bounds it
// too: refused, while the condition of another value still reads.
TEST(ReaderWordsBeside, ABoundOfTheValueItselfIsNoValue) {
  const RefusedCase refused[] = {
      {"after =", "With the PVWatts DC model, find the DC power of a 6.5 kW array with G_POA = under 720 W/m², 50 "
       "degC cells and a power temperature coefficient of -0.37 %/K.", "'under'"},
      {"after the value's name, typed", "PVWatts DC power: pdc0 6.5 kW, irradiance under 720 W/m2, cell temp 50 C, "
       "gamma -0.37 %/K?", "'under'"},
      {"after of", "With the PVWatts DC model, find the DC power of a 6.5 kW array at an irradiance of under 720 "
       "W/m², 50 degC cells and a power temperature coefficient of -0.37 %/K.", "'under'"},
      {"before =", "Power in the wind: rotor diameter 80 m, at least = 10 m/s wind, air density 1.225 kg/m^3?",
       "'at least'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
  const InputCase read[] = {
      {"the light a power is given under", "With the PVWatts DC model, find the DC power of a 6.5 kW array under 720 "
       "W/m², 50 degC cells and a power temperature coefficient of -0.37 %/K.", "G_eff", "\"720 W/m²\""},
      {"the light a cell temperature is asked under", "Cell temperature by the NOCT model for a module with NOCT 45 C "
       "under 800 W/m2 at 25 C ambient?", "poa", "\"800 W/m2\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

}  // namespace

// A place said after a measured value is that measurement's, and the word
// that joins the next thing ends what is said of it: "a pressure of 1005 hPa
// at 2 m and a temperature of 12 degC at 10 m" is no temperature taken at
// 2 m. A place said before its value still takes it ("the wind at 10 m is
// 4 m/s").
TEST(ReaderWordsBeside, APlaceBeforeAJoinedThingIsTheMeasuredValuesBeforeIt) {
  const std::vector<InputCase> read{
      {"the pressure's height",
       "A met mast measures a pressure of 1005 hPa at 2 m and a temperature of 12 degC at 10 m. Estimate the air "
       "density at a hub height of 110 m.",
       "h_p", "\"2 m\""},
      {"the temperature's height",
       "A met mast measures a pressure of 1005 hPa at 2 m and a temperature of 12 degC at 10 m. Estimate the air "
       "density at a hub height of 110 m.",
       "h_T", "\"10 m\""},
      {"a place before its value", "Log profile, roughness 0.1 m: the wind at 10 m is 4 m/s. Wind speed at 80 m?",
       "h1", "\"10 m\""},
      // The place's noun after its value ("at 10 m height") is the place's,
      // no name of the value said after the link.
      {"a place with its noun after it before its value",
       "The wind speed at 10 m height is 6 m/s. Using the power law with an exponent of 0.143, estimate the wind speed "
       "at a hub height of 100 m.",
       "v1", "\"6 m/s\""},
      {"the pressure measured at a height so written",
       "At a met mast, the air pressure measured at 2 m height is 1005 hPa and the air temperature measured at 10 m is "
       "12 degC. Barometric method: air density at a 110 m hub?",
       "h_p", "\"2 m\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}
