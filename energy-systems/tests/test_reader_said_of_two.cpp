// A value said of two things at once ("two 220 kV buses", "both with 5%
// impedance voltage") is the value of both inputs of its kind; where the
// words do not single out two inputs, the question stays unanswered.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::input_text;
using energy::testing::text_of;

TEST(ReaderSaidOfTwo, BothInputsOfTheKindOrRefused) {
  const struct {
    const char* name;
    const char* question;
    const char* first;  // the two inputs that take the value; none: not solved
    const char* second;
  } cases[] = {
      {"two buses", "Power angle when 300 MW flows between two 400 kV buses through a 90 ohm reactance?", "V1", "V2"},
      {"both with", "Two transformers of 800 kVA in parallel, both with 6% impedance voltage (1% resistive part), 400 V secondary, carry 700 kW and 300 kvar. Real power of transformer 2?", "vk1", "vk2"},
      {"both and a plural noun after the value", "Power angle with 220 kV at both ends of a 70 ohm reactance carrying 250 MW?",
       "V1", "V2"},
      {"both and a plural noun after the value, typed short", "power angle, 220kv both ends, x 70 ohm, 250 MW transfer?",
       "V1", "V2"},
      {"both after the value, three inputs of its kind",
       "Critical clearing angle with 1.5 pu at both stages, mechanical input 1 pu and 0.4 pu during the fault?", "", ""},
      {"two symbols named before both", "power angle? V1 V2 both 230kV, X 100 ohm, P 200MW", "V1", "V2"},
      {"two of one value, three inputs of its kind", "Critical clearing angle with two 1.5 pu limits, mechanical input 1 pu and 0.4 pu during the fault?", "", ""},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    const std::string outcome = text_of(r, "outcome");
    if (*c.first) {
      // The reading's inputs, whatever the asked output's reading says.
      EXPECT_NE(input_text(r, c.first), "") << c.name;
      EXPECT_EQ(input_text(r, c.first), input_text(r, c.second)) << c.name;
    } else {
      EXPECT_NE(outcome, "SOLVED") << c.name << ": " << text_of(r, "message");
    }
  }
}

// A value said of two states by two words joined after it ("2.2 pu pre and
// post", "before & after the fault") is the value of the two inputs the
// words name, one each; the other values keep their own. Where the second
// word has a value of its own, or a word names no one input, the value is
// of one state only and the question is not solved on it.
TEST(ReaderSaidOfTwo, AValueOfTwoStatesNamedAfterIt) {
  const struct {
    const char* name;
    const char* question;
    const char* both;    // the value of the pre- and post-fault limits; none: not solved
    const char* during;  // the limit during the fault
  } cases[] = {
      {"short words and an ampersand", "crit clearing time? Pm 1pu, Pmax 2.2pu pre & post, 0 during fault, H=5s, 50Hz",
       "2.2", "0.0"},
      {"trailing words, the fault after them",
       "Critical clearing angle: Pm 0.9 pu, Pmax 2.0 pu before and after the fault, 0.4 pu during the fault.", "2.0",
       "0.4"},
      {"both before the words",
       "critical clearing angle: mechanical input 0.8 pu, transfer limit 1.9 pu both before and after the fault, 0.3 "
       "pu during it",
       "1.9", "0.3"},
      {"hyphened words", "Critical clearing angle: Pm 0.9 pu; the transfer limit is 1.7 pu pre-fault and post-fault, 0.2 pu during the fault.",
       "1.7", "0.2"},
      {"the second word with a value of its own",
       "Critical clearing angle: Pm 0.9 pu, transfer limit 2.0 pu before and 0.4 pu during the fault.", "", ""},
      {"a word that names three inputs", "Critical clearing angle: Pm 0.9 pu, Pmax 2.0 pu pre and fault, 0.4 pu post.",
       "", ""},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    if (*c.both) {
      EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
      EXPECT_EQ(input_text(r, "Pmax_pre"), c.both) << c.name;
      EXPECT_EQ(input_text(r, "Pmax_post"), c.both) << c.name;
      EXPECT_EQ(input_text(r, "Pmax_fault"), c.during) << c.name;
    } else {
      EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    }
  }
}

// A value said of things counted more than once ("two 80 m rotors") where
// the capability takes it for one of them: its result is one thing's, and
// the question asks of all of them. Refused, unless the question asks of
// one of them ("each rotor") or the capability has an input for each.
TEST(ReaderSaidOfTwo, AValueOfThingsCountedIsNoAnswerOfOne) {
  const struct {
    const char* name;
    const char* question;
    bool solved;
  } cases[] = {
      {"count before the value, plural after its unit",
       "What power is in the wind through two 60 m rotors at 11 m/s with air density 1.19 kg/m3?", false},
      {"count in digits and a plural before 'of'",
       "Wind power through 4 turbines of 70 m rotor diameter in an 8 m/s wind, density 1.22 kg/m3?", false},
      {"a pair of", "A pair of 45 m rotors face a 10 m/s wind of density 1.21 kg/m3. Power in the wind?", false},
      {"a count times the value", "Power in the wind through 3 x 50 m rotors at 7 m/s, density 1.2 kg/m3?", false},
      {"twin", "Power in the wind through twin 66 m rotors at 9.5 m/s, density 1.18 kg/m3?", false},
      {"each with, after a comma",
       "Five turbines, each with a 52 m rotor, stand in a 9 m/s wind of density 1.23 kg/m3: power in the wind?",
       false},
      {"a count word before 'rated'",
       "Three transformers rated 630 kVA, full-load copper loss 6 kW, core loss 1.1 kW, 0.85 pf: full-load "
       "efficiency?",
       false},
      {"a count of the cells' stacks, the count of cells placed",
       "Two fuel cell stacks of 64 cells each run at 0.72 V per cell and 180 A. Hydrogen consumption?", false},
      {"a stack said once, the count of its cells placed",
       "A stack of 64 cells runs at 0.72 V per cell and 180 A. Hydrogen consumption?", true},
      {"asked of each one", "Two 60 m rotors at 11 m/s, air density 1.19 kg/m3: power in the wind through each rotor?",
       true},
      {"asked per thing", "Four 70 m rotors in an 8 m/s wind, density 1.22 kg/m3: power in the wind per rotor?", true},
      {"one value for each of the things counted",
       "Two 250 MW units with 4% droop take up a 20 MW load step on a 50 Hz grid. What is the frequency deviation?",
       true},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome") == "SOLVED", c.solved) << c.name << ": " << text_of(r, "message");
  }
}

// A count of the thing the capability's result is of ("4 stacks" of a
// fuel-cell stack's hydrogen, "five turbines" where a rotor's value is
// placed), said apart from any value: the result is one thing's and the
// question's of all of them. Refused, unless the question asks of one of
// them ("one stack", "per stack", "one of the five turbines").
TEST(ReaderSaidOfTwo, ACountOfTheResultsThingIsNoAnswerOfOne) {
  const struct {
    const char* name;
    const char* question;
    bool solved;
  } cases[] = {
      {"a count in digits after the values", "Fuel cell data: 72 cells at 0.69 V, 160 A, 4 stacks. Hydrogen consumption?",
       false},
      {"a count in a word before the values", "Two stacks, 72 cells, 0.69 V per cell, 160 A: how much hydrogen?", false},
      {"a count of inverters", "Plant: 6 inverters; 8 kW DC rating, nominal efficiency 96%, 6 kW DC input. AC output?",
       false},
      {"one of them asked", "Of the 4 stacks, one stack has 72 cells at 0.69 V and 160 A: hydrogen consumption?", true},
      {"asked per thing", "72 cells at 0.69 V and 160 A in 3 stacks: hydrogen consumption per stack?", true},
      {"one of them, counts of two things in brackets",
       "(4 inverters, 20 modules each) one inverter has an 8 kW DC rating, nominal efficiency 96% and reference "
       "efficiency 96.5%. At 6 kW DC input, what is its efficiency?",
       true},
      {"a count of the cells only", "A stack of 72 cells at 0.69 V carries 160 A. Hydrogen consumption?", true},
      {"a count of turbines far from the rotor's value",
       "Our 66 m rotor sees 9 m/s wind, air density 1.2 kg/m3. Power in the wind through the swept area for five "
       "turbines?",
       false},
      {"a count of turbines in digits after the values",
       "66 m rotor, 9 m/s, air density 1.2 kg/m3, 12 turbines: power in the wind through the swept area?", false},
      {"a count of turbines told in a sentence of its own",
       "The farm has 8 turbines. Power in the wind through a 70 m rotor at 8 m/s, density 1.21 kg/m3?", true},
      {"one of the turbines asked",
       "Our 66 m rotor sees 9 m/s wind, air density 1.2 kg/m3. Power in the wind through the swept area of one of "
       "the five turbines?",
       true},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome") == "SOLVED", c.solved) << c.name << ": " << text_of(r, "message");
  }
}

// A sentence that asks of the result's things in the plural ("do the discs
// extract", "by the rotors") where the question counts two or more things
// asks of all of them, though each value is said of one ("each of two
// rotors"): one thing's result would answer it wrongly. Asked of one of
// them, or of the one thing alone, it reads.
TEST(ReaderSaidOfTwo, AResultAskedOfThingsCountedIsNoAnswerOfOne) {
  const std::string disc = "An ideal actuator disc with axial induction factor 0.28 on each of two rotors in 9 m/s "
                           "wind, each rotor 40 m diameter, air 1.225 kg/m3. ";
  const struct {
    const char* name;
    std::string question;
    bool solved;
  } cases[] = {
      {"the discs asked", disc + "How much power do the discs extract?", false},
      {"the rotors asked, a count in a word", "Actuator disc, induction factor 0.3 for each of three rotors, 80 m "
       "diameter, 10 m/s, air density 1.225 kg/m3. Total power extracted by the rotors?", false},
      {"the rotors asked together", "Each of the four turbines has a 50 m rotor in 8 m/s wind, air density 1.225 "
       "kg/m3, induction factor 1/3. What power do the rotors extract together?", false},
      {"the stacks asked", "Of our 3 stacks, each has 80 cells at 0.7 V and carries 200 A. How much hydrogen do the "
       "stacks consume?", false},
      {"the turbines asked", "Our 2 turbines each have a 70 m rotor at 8 m/s, density 1.21 kg/m3. Power in the wind "
       "for the turbines?", false},
      {"each disc asked", disc + "How much power does each disc extract?", true},
      {"one rotor asked", "Actuator disc, induction factor 0.3 for each of three rotors, 80 m diameter, 10 m/s, air "
       "density 1.225 kg/m3. Power extracted by one rotor?", true},
      {"the one disc asked beside a count of farms", "Two wind farms share the site. Actuator disc: a = 0.3, D = 80 m, "
       "v = 10 m/s, rho = 1.225 kg/m3. Power extracted by the disc?", true},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome") == "SOLVED", c.solved) << c.name << ": " << text_of(r, "message");
  }
}

// A transformer's high- or low-voltage side is its primary or its
// secondary only as its ratings make it: a value said of a side is placed
// on an input referred to a winding only where the ratings placed make
// that side the winding, else the question stays unanswered.
TEST(ReaderSaidOfTwo, AVoltageSideIsAWindingOnlyByTheRatings) {
  const std::string core = "Rc 1e9 ohm, Xm 1e9 ohm, full load at 0.8 pf lagging. ";
  const energy::testing::TargetCase cases[] = {
      {"LV side after the values", "A 500 kVA, 11000/415 V transformer has Req = 0.002 ohm and Xeq = 0.006 ohm "
       "referred to the LV side, " + core + "Find the voltage regulation.", ""},
      {"low-voltage winding", "A 500 kVA 11000/415 V transformer: equivalent resistance 0.002 ohm and reactance "
       "0.006 ohm referred to the low-voltage winding, " + core + "Regulation?", ""},
      {"lv side in brackets, typed short", "xfmr 500kva 11000/415v, req 0.002 ohm (lv side) xeq 0.006 ohm, rc 1e9 xm "
       "1e9 ohm, full load pf .8 lag, eff?", ""},
      {"low side in a message", "Hi, our 500 kVA 11 kV/415 V unit has Req 0.002 ohm and Xeq 0.006 ohm on the low "
       "side, " + core + "What is the efficiency? Thanks", ""},
      {"LV side before the values", "Hi, 100 kVA 11000/415 V unit, referred to the LV side: Req 0.012 ohm, Xeq 0.04 "
       "ohm, Rc 250 ohm, Xm 60 ohm. At 110% load, 0.9 lagging, what copper loss? Thanks", ""},
      {"a circuit referred to the low-voltage side", "A 50 kVA, 2400/240 V transformer has an equivalent circuit "
       "referred to the low-voltage side with Req = 0.012 ohm, Xeq = 0.036 ohm, Rc = 600 ohm and Xm = 120 ohm. "
       "Voltage regulation at full load and 0.8 pf lagging?", ""},
      {"HV side of a step-up unit", "A 500 kVA transformer, V1 = 415 V, V2 = 11000 V, has Req 0.002 ohm and Xeq "
       "0.006 ohm referred to the HV side, " + core + "Find the efficiency.", ""},
      {"HV side, the primary the higher", "A 500 kVA, 11000/415 V transformer has Req 3 ohm and Xeq 9 ohm referred "
       "to the HV side, " + core + "Find the efficiency.", "efficiency_pct"},
      {"high-voltage side, the primary the higher", "A 500 kVA, 11000/415 V transformer has Req 3 ohm and Xeq 9 ohm "
       "referred to the high-voltage side, " + core + "Find the efficiency.", "efficiency_pct"},
      {"LV side of a step-up unit", "A 500 kVA transformer, V1 = 415 V, V2 = 11000 V, has Req 0.002 ohm and Xeq "
       "0.006 ohm referred to the LV side, " + core + "Find the efficiency.", "efficiency_pct"},
  };
  for (const auto& c : cases) energy::testing::expect_target_or_refused(ask(c.question), c.target, c.name);
}

}  // namespace
