// Reader tests on the built-in model: the context an engineer's e-mail
// writes around its values (a thing's age, the state a run started at),
// read for what it says of the value and no more.
#include <gtest/gtest.h>

#include "reader_test_support.h"

namespace {

using energy::testing::expect_refused;
using energy::testing::expect_solved_with_input;
using energy::testing::InputCase;
using energy::testing::RefusedCase;

// "the new 1 MVA unit", "the old 630 kVA one", "the same 50 kVA
// transformer": which thing, nothing of which quantity the value is. A base
// said old or new still tells the two bases apart.
TEST(ReaderEmailContext, AThingsAgeSaysNothingOfItsValue) {
  const InputCase read[] = {
      {"a new and an old transformer",
       "Hi Ola, we run the new 1 MVA transformer (6 %, resistive part 1.1 %) in parallel with an old 750 kVA unit "
       "(5 %, resistive part 1 %) on a 415 V bus. The load is 1.3 MW and 0.5 Mvar. What real power does the new "
       "transformer carry? Ta",
       "S2", "\"750 kVA\""},
      {"the old one asked",
       "Hello Dirk, at the quarry we will parallel the old 1.6 MVA unit (6%, resistive part 1%) with the new 1.25 MVA "
       "one (5.5%, 0.9%), both 400 V secondaries. Load is 2 MW and 0.8 Mvar. How many kvar will the old unit carry? "
       "Regards",
       "S2", "\"1.25 MVA\""},
      {"a new load",
       "Hello Jan, the 1 MVA unit (11 kV / 415 V, 5 % impedance voltage, 1 % resistive, 1.8 kW no-load loss, 0.5 % "
       "magnetising current) will pick up the new 700 kW and 300 kvar load. What will its loading be in percent? "
       "Regards",
       "P", "\"700 kW\""},
      {"an old and a new base",
       "A generator's reactance is 0.2 pu on its old base of 50 MVA, 11 kV. What is the per-unit reactance on a new "
       "base of 100 MVA, 11 kV? R is 0.01 pu.",
       "S_new", "\"100 MVA\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// The state a run started or began at is its initial one, as "starts at"
// is: a battery's state of charge, a gas's pressure.
TEST(ReaderEmailContext, TheStateARunStartedAtIsItsInitialOne) {
  const InputCase read[] = {
      {"started, after a bracket",
       "Hi Mo, the scooter pack (30 Ah) started at 90 %; the logger shows 10 A, 15 A and -5 A in 20-minute steps. What "
       "is the final state of charge? Thanks",
       "SOC0", "0.9"},
      {"started, after a comma",
       "Hi Tomas, log from the forklift test: 200 Ah pack, started at 70 %, then four 10-minute steps at 80, 120, -60 "
       "and 40 A. What's the highest SOC it reached? Cheers",
       "SOC0", "0.7"},
      {"started in a relative clause",
       "Hi Sue, the 50 Ah battery, which started the shift at 95 %, saw 10 A, 20 A and 15 A in hourly steps. What was "
       "the final SOC? Cheers",
       "SOC0", "0.95"},
      {"began",
       "Hello Ines, our 120 Ah bank began at 85 %; discharge currents were 20 A, 30 A and 10 A in hourly steps. What "
       "was the lowest SOC? Regards",
       "SOC0", "0.85"},
      {"a pressure started at",
       "Hi Jo, the hydrogen started at 20 bar; it is compressed to 350 bar at 15 degC. What isothermal work per kg "
       "does that take? Thanks",
       "p1", "\"20 bar\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A voltage said "at" an end of a line or link, or at the thing there
// ("34.5 kV at the generator", "33 kV at the grid (infinite) bus", "22 kV
// at the source"), is that end's: the place's words are the value's. Said
// at the contrary end or at the supply of a receiving end's input, it is
// refused; a place of another kind stays apart.
TEST(ReaderEmailContext, AValueAtAnEndOfALinkIsThatEnds) {
  const InputCase read[] = {
      {"generator and grid",
       "Hi Pia, the hydro unit holds 11.5 kV at the generator and 11 kV at the grid, with 1.5 ohm of transfer "
       "reactance in between. At 20 MW, what power angle do we run at? Thanks",
       "V2", "\"11.5 kV\""},
      {"the grid first",
       "Hi Jo, 34.5 kV at the grid, 33 kV at the generator, 6 ohm reactance, 40 MW flowing. What is the power angle? "
       "Thanks",
       "V1", "\"34.5 kV\""},
      {"the machine and the grid bus",
       "Dear Nils, we export 60 MW through a 25 ohm tie: 66 kV at the machine, 64 kV at the grid bus. What is the "
       "stability margin in percent? Best",
       "V1", "\"64 kV\""},
      {"a bracketed bus word",
       "Hi Ria, 34.5 kV at the generator, 33 kV at the grid (infinite) bus, 6 ohm reactance, 40 MW flowing. How much "
       "reactive power arrives at the grid end? Thanks",
       "V2", "\"34.5 kV\""},
      {"held at the source",
       "Hi Lea, the 11 kV spur is 1.2 + j2.5 ohm per phase and feeds a 2 MW / 0.8 Mvar load; 11 kV is held at the "
       "source. What real power is lost on the spur? Thanks",
       "Vs", "\"11 kV\""},
      {"at the supply",
       "Hi Ken, 33 kV feeder, R 3 ohm, X 7 ohm per phase, 8 MW and 3 Mvar at the far end, 33 kV at the supply. What is "
       "the line current? Cheers",
       "Vs", "\"33 kV\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
  expect_refused({"the source of a line's receiving-end voltage",
                  "Hi Jo, a short line: 22 kV at the source, R 2 ohm, X 4 ohm, 5 MW at 0.9 pf lagging. What is the "
                  "regulation? Thanks",
                  "is the sending one"});
  expect_refused({"held at the supply",
                  "A short line: R 2 ohm, X 4 ohm, 5 MW at 0.9 pf lagging, 22 kV held at the supply. What is the "
                  "regulation?",
                  "is the sending one"});
  expect_refused({"the contrary end",
                  "Hi Jo, a short line: 33 kV at the sending end, R 2 ohm, X 4 ohm, 5 MW at 0.9 pf lagging. What is "
                  "the regulation? Thanks",
                  "sending"});
}

// A thing's rating at the start of a terse message's clause, with no
// article ("rural 22 kV spur (...)", "33 kV tie: ..."), is a rating as "the
// 22 kV spur" is: said again at an end, it is set aside.
TEST(ReaderEmailContext, ARatingOpeningAClauseIsARating) {
  const InputCase read[] = {
      {"the rating, then the end in brackets",
       "Hi Bob, rural 22 kV spur (22 kV at the source): 6 ohm R, 9 ohm X per phase, feeding a 4 MW / 2 Mvar sawmill. "
       "How much real power is lost in the line? Thanks",
       "Vs", "\"22 kV\""},
      {"the rating, then the sending end",
       "Hi Ida, rural 22 kV line (R 6 ohm, X 9 ohm per phase) supplying 4 MW and 2 Mvar at the far end, 22 kV at the "
       "sending end. What real power loss on the line? Thanks",
       "Vs", "\"22 kV\""},
      {"a tie's rating before a colon",
       "Hi Ria, 33 kV tie: 34.5 kV at the generator, 33 kV at the grid (infinite) bus, 6 ohm reactance, 40 MW "
       "flowing. How much reactive power arrives at the grid end? Thanks",
       "V1", "\"33 kV\""},
      // A board's rating where no input takes a voltage says which board.
      {"a named board's rating, no voltage taken",
       "Hi Gareth, for the Penrhos 11 kV board, with a solid phase b-to-c fault and sequence reactances X1 0.2, X2 "
       "0.25, X0 0.4 pu (prefault 1.0 pu): what's the magnitude of the phase b voltage during the fault? Thanks",
       "X2", "0.25"},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A system's demand said as its peak ("tomorrow's peak is 640 MW", "a 900
// MW peak") is the demand a dispatch is worked out for. A peak of another
// quantity (a wind, a voltage) is still no value of it.
TEST(ReaderEmailContext, APeakOfADemandIsThatDemand) {
  const InputCase read[] = {
      {"tomorrow's peak",
       "Hi Lars, tomorrow's evening peak is 640 MW. Unit 1: 300 + 7P + 0.004P^2 $/h, 100 to 400 MW; unit 2: 250 + 7.4P "
       "+ 0.005P^2 $/h, 100 to 350 MW. What's the system lambda? Cheers",
       "demand", "640.0"},
      {"a peak to cover",
       "Dear Kim, our two units must cover a 900 MW peak. Unit A 500 + 6P + 0.003P^2 $/h (200-600 MW), unit B 400 + "
       "6.5P + 0.004P^2 $/h (150-500 MW). What is the total cost of the economic dispatch? Thanks",
       "demand", "900.0"},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
  const RefusedCase refused[] = {
      {"a peak wind", "Power in the wind: rotor diameter 90 m, peak wind 8 m/s, air density 1.225 kg/m3?", "peak"},
      {"a peak voltage",
       "Hi Rob, the line's peak voltage is 33 kV, R 3 ohm, X 7 ohm per phase, load 8 MW and 3 Mvar. What is the line "
       "current? Ta",
       "peak"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
}

// What a message says is wanted or needed ("we want 24 V and 5 kWh", "15
// kWh needed") is a requirement: the value of an input that is one, and a
// refusal beside any other ("we want 22 kV at their end" of a line).
TEST(ReaderEmailContext, AValueWantedIsARequirement) {
  const InputCase read[] = {
      {"we want", "Hi Dan, we want 24 V and 5 kWh from 3.2 V 100 Ah cells. How many cells in total? Thanks", "E_target",
       "\"5 kWh\""},
      {"needed after", "Hi Ana, 48 V system, 12 kWh needed, built from 3.2 V 100 Ah cells. What pack energy in kWh do we "
       "end up with? Thanks", "E_target", "\"12 kWh\""},
      {"we'd like", "Hi Kai, we'd like 48 V and 10 kWh from 3.2 V 50 Ah cells. How many cells in series? Thanks",
       "V_target", "\"48 V\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
  expect_refused({"a line's end voltage wanted",
                  "Hi Oli, the 22 kV spur: R 3.1 ohm, X 4.4 ohm per phase, the quarry draws 4.5 MW at 0.75 lagging "
                  "and we want 22 kV at their end. What's the line current? Cheers",
                  "want"});
}

// "The 690 V side", "generator side 13.8 kV": the side a value is taken on,
// named by the words with it; "side" says nothing more where no input of
// the value's kind is told apart by it. A transformer test said on a side
// is still read against the side its input is measured on.
TEST(ReaderEmailContext, ASideSaysWhereAValueIsTaken) {
  const InputCase read[] = {
      {"the 400 V side",
       "Hi Tom, our 1 MVA unit (uk 6 %, ur 1 %) runs in parallel with an 800 kVA one (uk 5 %, ur 0.9 %) on the 400 V "
       "side, with 1.5 MW and 0.6 Mvar of load. How much real power does the 1 MVA unit carry? Thanks",
       "V_lv", "\"400 V\""},
      {"generator side and grid side",
       "Hi Eva, the link: generator side 13.8 kV, grid side 13.2 kV, 2 ohm reactance, 15 MW sent. What is the power "
       "angle? Thanks",
       "V2", "\"13.8 kV\""},
      {"a side of a triangle",
       "Hi Kim, the phases sit in a triangle with sides of 4 m (a-b), 4 m (b-c) and 5.5 m (c-a). What is the GMD? "
       "Cheers",
       "D_ca", "\"5.5 m\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

}  // namespace

// A thing's number where the capability takes no input of that thing ("bus
// 7" of a fault computed from the sequence reactances at it, "line 3 of 7"
// of a motor) labels the thing, though another capability numbers buses by
// an input; where an input numbers the thing, the number is that input's.
TEST(ReaderEmailContext, AThingsNumberIsALabelWhereNoInputNumbersIt) {
  const InputCase read[] = {
      {"a fault's bus, the reactances at it given",
       "Hi Ravi, 2LG fault at bus 7 with X1 = 0.18, X2 = 0.18, X0 = 0.25 pu, bolted. What's the phase a voltage? "
       "Thanks",
       "X0", "0.25"},
      {"a line-to-line fault at a numbered bus",
       "For the relay settings at bus 4: X1 0.1, X2 0.1, X0 0.3 pu, prefault 1.05 pu. Phase-to-phase fault: phase-a "
       "voltage?",
       "Vf", "1.05"},
      {"a motor on a numbered line",
       "The 50 Hz, 10-pole induction motor on the conveyor (line 3 of 7) turns at 594 rpm. What frequency do the rotor "
       "currents have?",
       "poles", "10"},
      {"a faulted bus the network's input numbers",
       "Three-phase fault at bus 2 of the network 0-1 0.2; 1-2 0.3 (pu reactances). Fault current in pu?",
       "fault_bus", "2"},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A thing's proper name, a code of capitals and digits after its noun, and
// a rating of work done on a network whose dimension no input takes say
// which thing or network the message is about; an unknown capitalised word
// with no thing after it is still refused.
TEST(ReaderEmailContext, AThingsNameOrCodeSaysWhichThing) {
  const InputCase read[] = {
      {"a site's proper name before its noun",
       "Hi Astrid, the lidar at the Jutland site measured 7.1 m/s at 40 m. The roughness length is about 0.05 m. What "
       "would the log profile give at the 125 m hub? Niels",
       "v1", "\"7.1 m/s\""},
      {"a feeder's code after its noun",
       "Hi Chiara, feeder F12 out of the Collina substation measures 3.1 + j7.4 ohm per phase. On our 10 MVA, 22 kV "
       "base, what's the per-unit impedance magnitude? Paolo",
       "S_base", "\"10 MVA\""},
      {"a network's voltage before the work on it, after its name",
       "Hi Ravi, for the Westbrook 66 kV rebuild the phase spacings are 12 ft, 12 ft and 24 ft. What's the geometric "
       "mean distance in metres? Chloe",
       "D_ca", "\"24 ft\""},
      {"a name of two words before its thing's noun",
       "Hi Paolo, for the 230 kV Cedar Creek tie the phases are 6.5 m, 6.5 m and 13 m apart, conductor radius 1.5 cm "
       "and GMR 1.2 cm, 60 Hz. Series reactance per km? Helga",
       "D_ca", "\"13 m\""},
      {"an instrument named in two nouns, its place before them",
       "Hi Brandon, all we have is the 33 ft cup anemometer at 4.8 m/s. Roughness length about 0.05 m. What does the "
       "log profile give at the 262 ft hub height, in m/s? Kelsey",
       "h1", "\"33 ft\""},
      {"a busbar's voltage, the word typed short",
       "Hi Pat, earth fault on the 33 kV bar: X1 0.25, X2 0.25, X0 0.6 pu, prefault 1.02 pu, no fault impedance. What's "
       "the zero-sequence current magnitude? Lee",
       "Vf", "1.02"},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
  expect_refused({"a capitalised word no thing follows", "log law, the Quexed 7.1 m/s at 40 m, z0 0.05 m, speed at 125 m?",
                  "'Quexed'"});
}
