// Values of one kind told apart by the words said of them, read by the
// question reader on the built-in model: an engineer's short word the
// lexicon gives as a synonym names the input it stands for ("hub" of a wind
// profile's target height, "soc" of the initial state of charge, "az" after
// "sun" of the solar azimuth), and the asked result's place that repeats the
// value given for it adds nothing; values typed one after another before a
// noun ("a 48v 10kwh pack") are all that noun's. Where the words leave two
// inputs possible the question is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_test_support.h"

namespace {

using energy::testing::expect_input;
using energy::testing::expect_refused_saying;
using energy::testing::InputCase;

TEST(ReaderPlacedByWords, ASynonymNamesTheInputItStandsFor) {
  const std::string log = "Log wind profile: 6.2 m/s measured at 10 m, roughness length 0.05 m, ";
  const std::string poa = "isotropic poa: tilt 25 az 180, sun zen 50 az 200, dni 600 dhi 150 ghi 536, albedo .25 - sky diffuse?";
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
      {"soc of a start is the initial state of charge", soc, "SOC0", "0.8"},
      // A word of the capability's own inputs keeps its meaning: the hub
      // height of the air density at hub height is the hub's.
      {"hub where an input is the hub's",
       "Air density at hub height by the ideal gas law: pressure 1005 hPa measured at 3 m, temperature 25 °C "
       "measured at 80 m, hub 120 m.",
       "hub", "\"120 m\""},
  };
  for (const InputCase& c : cases) expect_input(c);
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
}

}  // namespace
