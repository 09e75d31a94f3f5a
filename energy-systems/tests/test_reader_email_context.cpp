// Reader tests on the built-in model: the context an engineer's e-mail
// writes around its values (a thing's age, the state a run started at),
// read for what it says of the value and no more.
#include <gtest/gtest.h>

#include "reader_test_support.h"

namespace {

using energy::testing::expect_solved_with_input;
using energy::testing::InputCase;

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

}  // namespace
