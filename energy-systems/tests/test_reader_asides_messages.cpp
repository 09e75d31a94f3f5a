// Numbers a message says of other things, asked of the built-in model: a
// day, a year, a label or a count that its words tie to no input is set
// aside and shown as such (the ask result's "set_aside"); a number that
// may be an input's stays, and is read or refused. A value that restates
// what the capability assumes confirms it (the ask result's "assumed"); one
// that says another value of it is refused, named.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_refused;
using energy::testing::RefusedCase;
using energy::testing::input_text;
using energy::testing::listed;
using energy::testing::text_of;

TEST(ReaderMessageAsides, NumbersOfOtherThingsAreSetAsideAndShown) {
  struct Case {
    const char* name;
    const char* question;
    const char* outcome;
    const char* target;     // when SOLVED
    const char* set_aside;  // as the ask result lists them
    const char* unplaced;   // when refused for a value left over
  };
  const Case cases[] = {
      {"ordinal days with no month, after a weekday and after 'the'",
       "Hi Marta, for the WTG-7 report (due Friday 14th): actuator disc of 100 m diameter, free-stream speed 11 m/s, "
       "air density 1.20 kg/m^3 and an axial induction factor of 0.30. How much power does the disc extract? "
       "Revision B goes to the client on the 20th. Thanks, Tom",
       "SOLVED", "P", "WTG-7 | 14th | 20th", ""},
      {"a run of ordinal days", "For a 4-pole 50 Hz motor turning at 1440 rpm, what is the slip? The rig is booked for the 2nd and 3rd.",
       "SOLVED", "slip", "2nd and 3rd", ""},
      {"labels, a label's count and a count of pieces",
       "Hi Ruth, the survey measured the phase spacings on span 41 (chapter 5, batch 7 of 12, 2,400 pcs): phase "
       "spacings of 2.8 m, 3.1 m and 5.2 m. What is the geometric mean distance?",
       "SOLVED", "GMD", "span 41 | chapter 5 | batch 7 of 12 | 2,400 pcs", ""},
      // A whole number after a place of a works names the place, though an
      // optional input that takes a plain number is left unsaid (a slip, a
      // fuel utilisation); after a noun nobody listed it stays (below).
      {"a pumping station's number beside an unsaid slip",
       "Hi Ravi, the compressor motor at pumping station 5 has 6 poles on a 50 Hz supply and turns at 970 rpm. "
       "What frequency do the rotor currents have? Thanks",
       "SOLVED", "slip_frequency", "station 5", ""},
      {"a hall's number beside an unsaid fuel utilisation",
       "Hello Dieter, the backup unit for data hall 3 uses a 60-cell stack at 0.72 V per cell and 90 A. How much "
       "heat does it release, on the LHV basis? Anja",
       "SOLVED", "heat_LHV", "hall 3", ""},
      {"a count of things opening a sentence after the question",
       "For a 4-pole 50 Hz motor turning at 1440 rpm, what is the slip? 3 complaints so far about noise.",
       "SOLVED", "slip", "3 complaints", ""},
      {"a count of things opening the last sentence, words after it",
       "Hi, what is the solar declination on day 60, Cooper's formula? 6 panels need cleaning after that. Thanks",
       "SOLVED", "declination_deg", "6 panels", ""},
      // A count of the things a result counts may be that result, or fix it:
      // the cells in series are not computed again beside it.
      {"a count of the things a result counts stays and is refused",
       "Given: target pack 48 V nominal, 5 kWh, 14 cells in series, each 3.7 V / 3.4 Ah. Find: total number of "
       "cells.",
       "NEEDS_INPUT", "", "", "14"},
      {"a cell's size named by its number",
       "Hi Niko, for the scooter pack we need 36 V and at least 500 Wh, built from 3.6 V 3 Ah 18650 cells. What pack "
       "energy in kWh do we end up with after rounding up? Julia",
       "SOLVED", "E_pack_kWh", "18650", ""},
      {"a label's number with how many there are",
       "Hi, unit 2 of 4 is a 6-pole 50 Hz motor at 970 rpm. Slip? Thanks", "SOLVED", "slip", "unit 2 of 4", ""},
      {"the numbers of tests in a list of them",
       "Given: test 1: 2 A for 40 h; test 2: 12 A for 5 h; new load 4 A. Find: run time at 4 A, by Peukert.",
       "SOLVED", "runtime_h", "test 1 | test 2", ""},
      // An offset from UTC says which clock a time is read on; where no input
      // takes a time it says nothing more of the question than the time does.
      {"a clock's offset from UTC where no input takes a time",
       "Hi, on 3 March at 10:15 (UTC+1) the 6-pole 50 Hz motor ran at 975 rpm. What was the slip? Thanks",
       "SOLVED", "slip", "", ""},
      {"a build's number with points and the numbers of a block and a roof",
       "Hi Jo, the dashboard (build 3.8.1) for roof 3 at block 4 shows the sun at an apparent zenith of 71.5 "
       "degrees. What clear-sky GHI does Haurwitz give? Thanks, Mia",
       "SOLVED", "ghi", "build 3.8.1 | roof 3 | block 4", ""},
      {"codes after a label, glued by slashes and dashes",
       "Dear Ravi, for the study (application 2025/IP/19, offer 2024/311, order 55-A), the 132 kV source feeds the "
       "park through a line of 8 + j40 ohm per phase, and the park draws 80 MW and 30 Mvar. What line current will flow?",
       "SOLVED", "I", "application 2025/IP/19 | offer 2024/311 | order 55-A", ""},
      {"years before a word of when and after one ending its clause",
       "Hi Noor, while cleaning the 2023 data I hit a record with 610 W/m^2 global horizontal, solar zenith 38 "
       "degrees, day 290. What diffuse horizontal irradiance does the Erbs decomposition give? We logged it in 2019.",
       "SOLVED", "dhi", "2023 | in 2019", ""},
      {"a year closing a date written day first", "Hi Wen, what is the solar declination on 10 February 2023, in "
                                                    "degrees? Thanks, Oscar",
       "SOLVED", "declination_deg", "2023", ""},
      {"a year closing a date written month first", "Declination on June 3rd, 2025 using Spencer", "SOLVED",
       "declination_deg", "2025", ""},
      // A date is read in a year of 365 days: a leap year's March is a day on.
      {"a leap year closing a date stays and is refused", "Declination on 5 March 2024 using Spencer", "NEEDS_INPUT", "",
       "", "2024"},
      // A day with its month is a date the capability reads.
      {"an ordinal day with its month after it", "Declination on the 21st of June using Spencer", "SOLVED",
       "declination_deg", "", ""},
      {"an ordinal day with its month before it", "Declination on June 21st using Spencer", "SOLVED", "declination_deg",
       "", ""},
      // A value in a unit some input takes is never set aside.
      {"a power beside the array's power stays and is refused",
       "Hi Sipho, the client is asking why their 12 kW array only showed about 8 kW at noon. Conditions were 850 "
       "W/m^2 in-plane and 33 degC ambient; the modules have NOCT 47 degC and a temperature coefficient of -0.40 "
       "%/degC. What DC output would the NOCT-based estimate give?",
       "NEEDS_INPUT", "", "", "8 kW"},
      {"a value with a unit after an ordinal stays and is refused",
       "For a 4-pole 50 Hz motor turning at 1440 rpm, what is the slip? The 3rd harmonic is at 150 Hz.", "NEEDS_INPUT",
       "", "3rd", "50 Hz | 150 Hz"},
      // A count of things is set aside by the capability that counts none
      // of them; one of a thing an input counts is read.
      {"counts of things no input counts, after a verb and after 'one of'",
       "Hi Marek, the Baltic site has 5 turbines (one of 3 clusters). What is the power in the wind through a 90 m "
       "rotor at 9 m/s with an air density of 1.22 kg/m^3? Thanks, Ola",
       "SOLVED", "P_wind", "5 turbines | 3 clusters", ""},
      {"a count of machines beside a count of the poles an input counts",
       "Hi Ana, the pump station (2 motors, 6 poles each) runs on a 60 Hz grid. What is the synchronous speed? Best, Rui",
       "SOLVED", "n_sync_rpm", "2 motors", ""},
      {"counts beside a count of the cells an input counts",
       "Dear Pia, our test bench (2 stacks, 4 operators) runs an electrolyser stack of 120 cells at 1.9 V per cell and "
       "800 A. How much hydrogen does it make, in kg/h? Regards, Jan",
       "SOLVED", "H2_kg_h", "2 stacks | 4 operators", ""},
      // Set aside, it would leave the bundle's subconductors at their default.
      {"a count where an optional count has no value stays and is refused",
       "Hi Jo, for the coastal line (4 towers) with conductor radius 15 mm, GMR 12 mm and phases spaced 8 m, 8 m and "
       "16 m at 50 Hz, what is the inductance per km? Cheers, Lea",
       "NEEDS_INPUT", "", "", "4"},
      // A value said of a thing before it is set aside where the capability
      // takes no value of its dimension, and read where it does.
      {"a voltage of the line to a capability of distances",
       "Hi Ravi, the 220 kV double-circuit rebuild puts the phases 5.1 m (a-b), 5.1 m (b-c) and 10.2 m (c-a) apart. "
       "What is the GMD? Thanks, Ida",
       "SOLVED", "GMD", "220 kV double-circuit", ""},
      {"a temperature of the day to a capability of temperatures stays",
       "Hi Kai, on a 35 degC day the modules (NOCT 46 degC) see 900 W/m^2 in plane. What cell temperature does the "
       "NOCT method give? Best, Lu",
       "NEEDS_INPUT", "", "", "35 degC"},
      // A whole number after a thing's name that no word of the capability
      // is names the thing; after an input's word, or before a word an input
      // counts, it is a value.
      {"a thing's number after its name and after a mark",
       "Hi Omar, the board in hall 9 (switchboard #4) feeds a balanced star load: 400 V line-to-line, 52 A at 0.9 pf "
       "lagging. What real power is that? Thanks, Bea",
       "SOLVED", "P", "hall 9 | switchboard #4", ""},
      {"a thing's number beside the poles and the slip an input takes",
       "Hi Jo, the motor in hall 9 has 4 poles on a 50 Hz supply and runs at 3 % slip. What is its synchronous speed?",
       "SOLVED", "n_sync_rpm", "hall 9", ""},
      {"a thing's number beside the cells an input counts",
       "Dear Kim, the electrolyser in bay 3 has a stack of 40 cells at 1.9 V per cell and 300 A. What electrical power "
       "does it draw? Regards, Ode",
       "SOLVED", "P", "bay 3", ""},
      {"parts' numbers with points, marks, words written short, a glued capital and a year before a report",
       "Hi Ana, re task 5.2 (ticket #4471, ref. 7/551, room 4B, the 2024 stability report): what is the slip of a "
       "4-pole 50 Hz motor turning at 1440 rpm? I'm on ext. 2290. Thanks, Bo",
       "SOLVED", "slip", "task 5.2 | ticket #4471 | ref. 7/551 | room 4B | ext. 2290 | 2024", ""},
      {"a work order's and a serial number's codes",
       "Hi Lena, WO 31877: the pump on SN 5520 is a 6-pole motor on a 60 Hz supply turning at 1170 rpm. What is its "
       "slip? Thanks, Ravi",
       "SOLVED", "slip", "WO 31877 | SN 5520", ""},
      {"a house's number before its street",
       "Hello Greta, for the sundial at 3 Church Lane I need the equation of time on day 200 by Spencer's formula. Yours, Arthur",
       "SOLVED", "eot_min", "3 Church Lane", ""},
      {"a thing's number after 'no.' and a thing's name",
       "Hi Jo, the met mast at Pond 3 (customer no. 5521) recorded 6.4 m/s at 20 m. With the power law and a shear "
       "exponent of 0.16, what is the wind speed at 90 m?",
       "SOLVED", "v2", "customer no. 5521 | Pond 3", ""},
      {"bare angles after verbs stay values beside a thing's number",
       "Hi Jo, the roof in hall 9 faces 200 and is tilted 30, with the sun at zenith 40 and azimuth 180. Angle of "
       "incidence?",
       "SOLVED", "aoi_deg", "hall 9", ""},
      {"a thing's number before a colon, and one after a mark though its name is a verb's",
       "Hi Lars, for rig 7: the fitted single-diode model of flash run #2218 has IL 8.4 A, I0 6e-11 A, series "
       "resistance 0.3 ohm, shunt 420 ohm and nNsVth 1.7 V. What fill factor does it give? Mia",
       "SOLVED", "FF", "run #2218 | rig 7", ""},
      {"a count with a word of what kind before its plural",
       "Hi Ana, for planning the 3 survey teams at the Tema site (latitude 5.6° N, longitude 0.2° E, UTC+0) on day "
       "120, when is solar noon on the clock? Kofi",
       "SOLVED", "solar_noon_h", "3 survey teams", ""},
      // The capability counts cells: a count of some stays, whatever word is between.
      {"a count of things the capability counts, with a word between, stays",
       "Hi, the 3 spare cells aside, a stack of 40 cells at 0.7 V and 200 A: electrical power? Bo", "NEEDS_INPUT", "",
       "", "3"},
      // Of the things the result is of, the count asks of all of them.
      {"a count of the result's things with a word between stays and is refused",
       "the 2 identical stacks have 40 cells each at 0.7 V and 200 A: electrical power?", "NEEDS_INPUT", "", "", "2"},
      // Set aside, it might leave the slip, which no word names, at its
      // default; after a place the lexicon lists ("hall", "station") the
      // number is the place's, as the rows above read it.
      {"a thing's number where an optional plain number is unnamed stays and is refused",
       "Hi Jo, the motor in snarf 9 has 4 poles on a 50 Hz supply. What is its synchronous speed? Thanks, Bea",
       "NEEDS_INPUT", "", "", "9"},
      // After an input's name, a word nobody knows may stand between the
      // input and its value: the number is no label's.
      {"a number after an input's name and an unknown word stays and is refused",
       "What is the sun's declination on 1 February (day quexed 32)?", "NEEDS_INPUT", "", "", "32"},
      // A word of when, of how sure, or of a value put for another says
      // the number after it is a value: the day might be 200, not 172.
      {"a number after a word that corrects a value is no label's",
       "Hi Lena, sunset at latitude 47 N, longitude 8 E, UTC+1 on day 172, sorry 200? Thanks", "NEEDS_INPUT", "",
       "", "200"},
      {"a number after a word of when is no label's",
       "Wind speed at 100 m by the power law from 6 m/s measured at 10 m, shear exponent 0.2, tomorrow 526?",
       "NEEDS_INPUT", "", "", "526"},
      {"a number after a word of comparison is no label's",
       "Wind speed at 100 m by the power law from 6 m/s measured at 10 m, shear exponent 0.2, higher 526?",
       "NEEDS_INPUT", "", "", "526"},
      {"the same number after a place's name is a label's",
       "Wind speed at 100 m by the power law from 6 m/s measured at 10 m, shear exponent 0.2, site 526?", "SOLVED",
       "v2", "site 526", ""},
      {"a number after words that bound a value is no label's",
       "Using Cooper's equation, find the solar declination on 10 April (day at least 100).", "NEEDS_INPUT", "", "",
       "100"},
      {"periods of years before a word of when, with an article and a word between",
       "Hi Noor, from the 2015-2020 data I took a record with 610 W/m^2 global horizontal, solar zenith 38 degrees, "
       "day 290. What diffuse horizontal irradiance does the Erbs decomposition give? It was for the 2019-2023 wind "
       "campaign.",
       "SOLVED", "dhi", "2015-2020 | 2019-2023", ""},
      // A later year first says no period: which was meant is not known.
      {"two years that run backwards are no period",
       "Hi Noor, a record from 2020-2015 had 610 W/m^2 global horizontal, solar zenith 38 degrees, day 290. What "
       "diffuse horizontal irradiance does the Erbs decomposition give?",
       "NEEDS_INPUT", "", "", ""},
      // The letters are inputs' symbols (power, slip, reactance): after a
      // machine's or a study's word the code names the thing.
      {"codes after a machine's and a study's word, and a query's number",
       "Hi Jo, for pump P-10 and motor S-4 of the protection study X-2 (query 2024-311): what is the slip of a "
       "4-pole 50 Hz motor turning at 1440 rpm? Ta, Bo",
       "SOLVED", "slip", "P-10 | S-4 | X-2 | query 2024-311", ""},
      {"a code with a unit after a machine's word is no code",
       "Hi Jo, a pump P-10 kW motor has 4 poles on 50 Hz and turns at 1440 rpm. What is its slip? Ta, Bo",
       "NEEDS_INPUT", "", "", ""},
      // A list of powers read, a lone power of the machine is none of it;
      // where the list of currents is not read, "a 25 A discharge" may be
      // its one value and stays.
      {"a machine's rating beside the power curve read",
       "Hi Pat, for our 3 MW turbine the curve is 3 m/s 0 kW, 6 m/s 600 kW, 9 m/s 2000 kW, 12 m/s 3000 kW, 25 m/s "
       "3000 kW. What power at 8 m/s? Thanks",
       "SOLVED", "P", "3 MW turbine", ""},
      // A unit of apparent power is no real power's: a thing's kVA where the
      // capability takes powers in W alone is no value of its question; the
      // thing's kW may be one and stays.
      {"a thing's apparent power where only real powers are taken",
       "Hi, the bench tests on our 40 kVA unit gave open circuit 400 V, 2.2 A, 210 W and short circuit 52 V, 57.7 A, "
       "620 W. What is the short-circuit power factor? Thanks",
       "SOLVED", "pf_sc", "40 kVA unit", ""},
      {"a thing's real power where real powers are taken stays",
       "Hi, the bench tests on our 40 kW unit gave open circuit 400 V, 2.2 A, 210 W and short circuit 52 V, 57.7 A, "
       "620 W. What is the short-circuit power factor? Thanks",
       "NEEDS_INPUT", "", "", "40 kW"},
      {"a discharge's current where the list of currents is not read stays",
       "Hi, our 100 Ah pack sat at 80% SOC, then a 25 A discharge ran for two hours. Final SOC by coulomb counting?",
       "NEEDS_INPUT", "", "", "25 A"},
      {"a result's formula restated in the question, as its meaning writes it",
       "PVWatts losses: soiling 3 %, shading 5 %, wiring 1 %, the rest at defaults. What is the performance factor, "
       "the product of (1 - loss) over the ten?",
       "SOLVED", "performance_factor", "1 - loss", ""},
      {"another number opening the difference stays",
       "PVWatts losses: soiling 3 %, shading 5 %, wiring 1 %, the rest at defaults. What is the performance factor, "
       "the product of (2 - loss) over the ten?",
       "NEEDS_INPUT", "", "", "2"},
      // "at t = 0" said of an event is the moment the time is counted
      // from; in the question clause it is the time asked, and stays.
      {"the moment a step is applied, the time given after it",
       "A one-RC cell model has OCV 3.6 V, R0 = 12 milliohm, R1 = 20 milliohm and C1 = 1800 F; a 15 A discharge "
       "step is applied at t = 0 to the relaxed cell. What is the terminal voltage 45 s after the step?",
       "SOLVED", "V_terminal", "t = 0", ""},
      {"the time asked at zero stays",
       "A one-RC cell model has OCV 3.6 V, R0 = 12 milliohm, R1 = 20 milliohm and C1 = 1800 F; a 15 A discharge "
       "step is applied at t = 0 to the relaxed cell and held for 45 s. What is the terminal voltage at t = 0?",
       "NEEDS_INPUT", "", "t = 0", "0"},
      {"a year's number that a range follows stays",
       "Hydrogen compressed isothermally at 300 K from 2000 to 3000 kPa: what is the ideal-gas work per kg?", "SOLVED",
       "w_ideal", "", ""},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.name << ": " << text_of(r, "message");
    if (std::string(c.outcome) == "SOLVED") {
      EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
    }
    EXPECT_EQ(listed(r, "set_aside"), c.set_aside) << c.name;
    EXPECT_EQ(listed(r, "unplaced"), c.unplaced) << c.name;
  }
}

// A whole number right after a thing's or a device's name ("cable 2",
// "turbine 4", "breaker 4") numbers that thing: it is no value of an
// optional plain-number input (a fault reactance, a shear exponent, a
// power coefficient) whose meaning names no such thing, though words near
// it name the input ("fault on cable 2"). Left on no input it is set aside
// and the input keeps its default; the answer is the one without it.
TEST(ReaderMessageAsides, AThingsNumberIsNoValueOfAnInputThatDoesNotNameTheThing) {
  struct Case {
    const char* name;
    const char* question;
    const char* target;
    const char* set_aside;
    const char* unsaid_input;  // at its default: the reading holds no value of it
    double value;
  };
  const Case cases[] = {
      {"a cable's number beside a double line-to-ground fault's reactance",
       "Double line-to-ground fault on cable 2, X1 = 0.2, X2 = 0.25, X0 = 0.6 pu, Rf 0.02 pu. What's Ib?", "Ib",
       "cable 2", "Xf", 4.1850205937},
      {"a generator's number beside a line-to-line fault's reactance",
       "Hi Ken, an LL fault hit generator 5 today; X1 0.22, X2 0.25, X0 0.1 pu, Rf 0.04 pu. What is |Vb|?", "Vb",
       "generator 5", "Xf", 0.604925505956},
      {"a feeder's number before a colon",
       "Hi Dev, phase-to-phase fault on feeder 7: X1 = 0.18, X2 = 0.2, X0 = 0.45 pu and a fault resistance of 0.05 "
       "pu. What's |Va| on the unfaulted phase? Regards, Ola",
       "Va", "feeder 7", "Xf", 1.05175790478},
      {"a breaker's number", "Phase-to-phase fault behind breaker 4: X1 = 0.18, X2 = 0.2, X0 = 0.4 pu, fault resistance "
                             "0.05 pu. What's |Va|?",
       "Va", "breaker 4", "Xf", 1.05175790478},
      {"a turbine's number beside an unsaid shear exponent",
       "Wind shear at turbine 4: 5.8 m/s measured at 30 m. Speed at the 90 m hub, power law?", "v2", "turbine 4",
       "alpha", 6.785598714},
      {"a turbine's number beside an unsaid power coefficient",
       "Wind power through the rotor of turbine 11: 60 m diameter, 10 m/s, 1.225 kg/m3. What's the power in the "
       "wind?",
       "P_wind", "turbine 11", "cp", 1731802.95029},
      {"an array's number beside unsaid heat-loss coefficients",
       "Cell temperature of array 12 by the Faiman model: 900 W/m2 in-plane, 28 degC ambient, 3 m/s wind?",
       "T_cell_C", "array 12", "u0", 47.7715289982},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
    EXPECT_EQ(listed(r, "set_aside"), c.set_aside) << c.name;
    EXPECT_EQ(input_text(r, c.unsaid_input), "") << c.name;
    const qv::JsonValue* answer = r.find("answer");
    ASSERT_TRUE(answer) << c.name;
    const std::optional<double> got = energy::testing::output_value(*answer, c.target);
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_NEAR(*got, c.value, 1e-8 * std::fabs(c.value)) << c.name;
  }
}

// A whole number after a word the reader does not know ("Gsc 1367",
// "zdisp 8") may be the value of an optional input the question leaves
// unsaid, read in that input's unit as bare numbers are: it is never set
// aside as a label while such an input keeps its default, so the reading
// names the number instead of answering without it.
TEST(ReaderMessageAsides, AnUnknownWordsNumberIsNoLabelWhileAnInputMayTakeIt) {
  const RefusedCase cases[] = {
      {"a solar constant under an unknown symbol", "G_on day 15 asce formula, Gsc 1367?", "1367"},
      {"a solar constant beside a day", "Extraterrestrial normal irradiance on day 172 with Gsc 1361?", "1361"},
      {"a displacement height under an unknown symbol",
       "Wind speed at 100 m by the log law from 6 m/s at 10 m, z0 0.03 m, zdisp 8?", "8"},
      {"an air density under an unknown symbol", "Power in the wind through a 60 m rotor at 10 m/s, rhoa 1.18?",
       "1.18"},
  };
  for (const RefusedCase& c : cases) expect_refused(c);
}

TEST(ReaderMessageAsides, AValueThatRestatesAnAssumptionConfirmsIt) {
  struct Case {
    const char* name;
    const char* question;
    const char* outcome;
    const char* reason;   // when refused
    const char* assumed;  // as the ask result lists them
    const char* input;    // an input and its value as read ("G=800 W/m^2"), or ""
  };
  constexpr const char* kCurve = "The power curve 3, 5, 7, 9, 11, 13, 25 m/s against 0, 120, 480, 1100, 1900, 2500, 2500 kW ";
  const std::string restated = std::string(kCurve) +
                               "was measured at the standard air density of 1.225 kg/m^3. The site's air density is 1.16 "
                               "kg/m^3. What output should we use at 8 m/s after correcting the curve for density?";
  const std::string other = std::string(kCurve) +
                            "was measured at 1.20 kg/m^3. The site's air density is 1.16 kg/m^3. What output should we "
                            "use at 8 m/s after correcting the curve for density?";
  // A curve named by the bare number of the density it was measured at.
  constexpr const char* kBareCurve = "3 m/s 0 kW, 5 m/s 100 kW, 8 m/s 600 kW, 11 m/s 1500 kW, 25 m/s 1500 kW";
  const std::string bare_before = std::string("Site air density 0.98 kg/m3. Using the 1.225 curve (") + kBareCurve +
                                  "), what does the turbine make at 6.5 m/s after density correction, in kW?";
  const std::string bare_after = std::string("Site air density 0.98 kg/m3. The standard curve (1.225) is ") + kBareCurve +
                                 ". Density-corrected output at 6.5 m/s in kW?";
  const std::string bare_other = std::string("Site air density 0.98 kg/m3. Using the 1.2 curve (") + kBareCurve +
                                 "), what does the turbine make at 6.5 m/s after density correction, in kW?";
  const std::string bare_no_site = std::string("Using the 1.225 curve (") + kBareCurve +
                                   "), what does the turbine make at 6.5 m/s after density correction, in kW?";
  const Case cases[] = {
      {"the curve named by its density's bare number before it", bare_before.c_str(), "SOLVED", "",
       "1.225 (curve measured at 1.225 kg/m^3)", "rho=\"0.98 kg/m3\""},
      {"the curve's density's bare number in brackets after it", bare_after.c_str(), "SOLVED", "",
       "1.225 (curve measured at 1.225 kg/m^3)", "rho=\"0.98 kg/m3\""},
      {"another bare number beside the curve is no assumption", bare_other.c_str(), "NEEDS_INPUT", "values_unplaced",
       "", ""},
      {"the bare number is no assumption where the site's density is not given", bare_no_site.c_str(), "NEEDS_INPUT",
       "values_unplaced", "", ""},
      {"the reference conditions beside the operating ones",
       "A PV module has the following single-diode reference parameters at 1000 W/m^2 and 25 degC: IL_ref = 8.5 A, "
       "I0_ref = 2e-10 A, Rs = 0.35 ohm, Rsh_ref = 350 ohm, a_ref = 1.8 V, alpha_sc = 0.004 A/K. What is the "
       "photocurrent at 800 W/m^2 and 45 degC cell temperature?",
       "SOLVED", "",
       "1000 W/m^2 (reference conditions 1000 W/m^2 and 25 degC) | 25 degC (reference conditions 1000 W/m^2 and 25 "
       "degC)",
       "G=\"800 W/m^2\""},
      {"the density a curve was measured at, beside the site's", restated.c_str(), "SOLVED", "",
       "1.225 kg/m^3 (curve measured at 1.225 kg/m^3)", "rho=\"1.16 kg/m^3\""},
      // One value for each input that takes its kind is the input's, though
      // it equals the assumption.
      {"operating conditions equal to the reference ones are read",
       "What is the photocurrent at 1000 W/m^2 and 25 degC for IL_ref = 8.5 A, I0_ref = 2e-10 A, Rs = 0.35 ohm, "
       "Rsh_ref = 350 ohm, a_ref = 1.8 V, alpha_sc = 0.004 A/K?",
       "SOLVED", "", "", "G=\"1000 W/m^2\""},
      {"another density for the curve is refused, named", other.c_str(), "NEEDS_INPUT", "assumption_differs", "", ""},
      // The conditions an input's meaning states it at, said again beside
      // its value, confirm it; other conditions are no value of the input.
      {"the conditions a rating is stated at, in brackets after it",
       "PVWatts DC output of a 4 kW system (1000 W/m^2, 25 degC) at 700 W/m^2 effective irradiance and 45 degC "
       "cells with gamma -0.38 %/K?",
       "SOLVED", "", "1000 W/m^2 (DC rating at 1000 W/m^2 and 25 degC) | 25 degC (DC rating at 1000 W/m^2 and 25 degC)",
       "pdc0=\"4 kW\""},
      {"the height a wind speed is taken at, in brackets after it",
       "What cell temperature does the SAPM model give for a close-mount glass/glass module at 780 W/m^2 POA, 24 "
       "degC air and 2.5 m/s wind (10 m mast)?",
       "SOLVED", "", "10 m (wind speed at 10 m)", "wind=\"2.5 m/s\""},
      {"another height for the wind speed is no condition of it",
       "What cell temperature does the SAPM model give for a close-mount glass/glass module at 780 W/m^2 POA, 24 "
       "degC air and 2.5 m/s wind (2 m mast)?",
       "NEEDS_INPUT", "values_unplaced", "", ""},
      {"a rating stated at other conditions is refused",
       "PVWatts DC output of a 4 kW system (800 W/m^2, 25 degC) at 700 W/m^2 effective irradiance and 45 degC "
       "cells with gamma -0.38 %/K?",
       "NEEDS_INPUT", "values_unplaced", "", ""},
      {"a wind said of its height before it, that height the condition",
       "What cell temperature does the SAPM model give for a close-mount glass/glass module at 780 W/m^2 POA, 24 "
       "degC air and a 10 m wind of 2.5 m/s?",
       "SOLVED", "", "", "wind=\"2.5 m/s\""},
      {"a wind said of another height before it is no size of a thing",
       "What cell temperature does the SAPM model give for a close-mount glass/glass module at 780 W/m^2 POA, 24 "
       "degC air and a 2 m wind of 2.5 m/s?",
       "NEEDS_INPUT", "values_unplaced", "", ""},
      {"conditions beside another input's value are not its",
       "PVWatts DC output of a 4 kW system at 700 W/m^2 effective irradiance (1000 W/m^2, 25 degC) and 45 degC "
       "cells with gamma -0.38 %/K?",
       "NEEDS_INPUT", "values_unplaced", "", ""},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "reason"), c.reason) << c.name;
    EXPECT_EQ(listed(r, "assumed"), c.assumed) << c.name;
    const std::string input = c.input;
    if (!input.empty()) {
      const std::size_t eq = input.find('=');
      EXPECT_EQ(energy::testing::input_text(r, input.substr(0, eq)), input.substr(eq + 1)) << c.name;
    }
  }
}

}  // namespace
