// Numbered things ("transformer 1", "T2"): the values said after a thing
// are its own, and an asked output of a thing is the thing's the asked
// sentence names, never another's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_solved_with_input;
using energy::testing::expect_target_or_refused;
using energy::testing::InputCase;
using energy::testing::input_text;
using energy::testing::text_of;
using energy::testing::TargetCase;

TEST(ReaderThings, TheAskedThingsOutputOrRefused) {
  const std::string given = "S1 = 500 kVA, vk1 = 5%, vkr1 = 1%, S2 = 400 kVA, vk2 = 4%, vkr2 = 1.2%, V_lv = 400 V, P = 700 kW, Q = 250 kvar. ";
  const std::string in_words =
      "Two transformers in parallel: T1 is 500 kVA with 5% short-circuit voltage (1% resistive part), T2 is 400 kVA with "
      "4% short-circuit voltage (1.2% resistive part); 400 V secondary; load 700 kW and 250 kvar. ";
  const std::string short_labels =
      "Two transformers in parallel on a 400 V bus: T1 1000 kVA, uk 6%, ur 1%; T2 630 kVA, uk 4%, ur 1.2%. Load 1200 "
      "kW and 500 kvar. ";
  const std::string in_order =
      "A 1250 kVA transformer (uk 5.5 %, ur 1.1 %) and an 800 kVA one (uk 5 %, ur 1.3 %) operate in parallel, sharing "
      "1.6 MW and 700 kvar on a 400 V bus. ";
  const std::string by_state =
      "We parallel the old 630 kVA unit (uk 4 %, ur 1.4 %) with a new 1000 kVA one (uk 6 %, ur 1 %) on a 400 V bus "
      "carrying 1100 kW and 420 kvar. ";
  const TargetCase cases[] = {
      // The things named in the data say nothing of which one is asked.
      {"things named only with their values", short_labels + "Apparent power?", ""},
      {"things named only with their values, a verb after the head", short_labels + "Reactive power carried?", ""},
      {"an ordinal before the thing's noun", short_labels + "Reactive power carried by the second unit?", "Q2"},
      {"an ordinal where the things are numbered out of order",
       "Two transformers in parallel on a 400 V bus: T2 1000 kVA, uk 6%, ur 1%; T1 630 kVA, uk 4%, ur 1.2%. Load 1200 "
       "kW and 500 kvar. Apparent power carried by the second transformer?", ""},
      {"an ordinal where the ratings are given out of their numbers' order",
       "Parallel transformers: S2 = 630 kVA, vk2 = 4%, vkr2 = 1.2%, S1 = 1000 kVA, vk1 = 6%, vkr1 = 1%, V_lv = 400 V, "
       "P = 1200 kW, Q = 500 kvar. Apparent power of the first transformer?", ""},
      {"an ordinal of things said in order", in_order + "Reactive power of the second transformer?", "Q2"},
      {"a rating said again before the thing's noun", in_order + "Real power of the 800 kVA transformer?", "P2"},
      {"a rating said again that both things have",
       "A 800 kVA transformer (uk 5.5 %, ur 1.1 %) and an 800 kVA one (uk 5 %, ur 1.3 %) operate in parallel, sharing "
       "1.2 MW and 500 kvar on a 400 V bus. Real power of the 800 kVA transformer?", ""},
      {"a rating said again that no thing has", in_order + "Real power of the 1000 kVA transformer?", ""},
      {"a word of state written before one rating", by_state + "What apparent power does the old unit deliver?",
       "S1_share"},
      {"a word of state, the common voltage said of a board",
       "We parallel the old 630 kVA unit (uk 4 %, ur 1.4 %) with a new 1000 kVA one (uk 6 %, ur 1 %) on the 400 V "
       "board; the load is 1100 kW and 420 kvar. How much real power does the new unit carry?", "P2"},
      {"a word of state written before no rating",
       "We parallel the old 630 kVA unit (uk 4 %, ur 1.4 %) with a 1000 kVA one (uk 6 %, ur 1 %) on a 400 V bus "
       "carrying 1100 kW and 420 kvar. What apparent power does the new unit deliver?", ""},
      {"a word of state and a rating naming two things", by_state + "Real power of the new 630 kVA unit?", ""},
      {"thing before the head", given + "Transformer 2 real power?", "P2"},
      {"thing after the head", given + "Real power of transformer 2?", "P2"},
      {"thing after a verb", in_words + "Apparent power delivered by transformer 2?", "S2_share"},
      {"thing in short", in_words + "Reactive power of T1?", "Q1"},
      {"both things asked", given + "Real power of transformer 1 and transformer 2?", ""},
      // Another word for the thing with its number, apart or glued, or a
      // noun any of the things is called by.
      {"a synonym of the thing with its number", in_order + "trafo 2 loading % of rating?", "share2_pct_of_rating"},
      {"a synonym glued to its number", in_order + "xfmr1 loading in % of its rating?", "share1_pct_of_rating"},
      {"a thing written short in a bare phrase", short_labels + "T2 loading % of rating?", "share2_pct_of_rating"},
      {"a noun of any thing with its number", in_order + "What apparent power does unit 2 carry?", "S2_share"},
      {"a number no thing has", in_order + "trafo 3 loading % of rating?", ""},
      // A word of size names the thing of the least or greatest rating.
      {"the smaller thing, a unit counted", in_order + "How many kW does the smaller transformer carry?", "P2"},
      {"the larger one", in_order + "How many kvar does the larger one carry?", "Q1"},
      {"the bigger unit by its words", by_state + "Reactive power of the bigger unit?", "Q2"},
      {"a word of size where both ratings are alike",
       "A 800 kVA transformer (uk 5.5 %, ur 1.1 %) and an 800 kVA one (uk 5 %, ur 1.3 %) operate in parallel, sharing "
       "1.2 MW and 500 kvar on a 400 V bus. How many kW does the smaller transformer carry?", ""},
      {"a unit counted of both things", in_order + "How many kW do the transformers carry?", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
  // The values after "T1" and "T2" are those things' own.
  const auto r = ask(in_words + "Reactive power of T1?");
  for (const auto& [symbol, value] : {std::pair{"S1", "\"500 kVA\""}, {"vk2", "0.04"}, {"vkr2", "0.012"}})
    EXPECT_EQ(input_text(r, symbol), value) << symbol;
}

// A result of one value for each of several things ("output change of each
// generator") asked of one of them by its rating said again or by an
// ordinal: the whole result answers, the rating restated read as the
// thing's; a rating no one thing of the list has, or an ordinal past the
// list, is refused.
TEST(ReaderThings, OneThingOfAListedResultOrRefused) {
  const std::string units = "Given: units of 250 MW (R = 0.04) and 750 MW (R = 0.05); load increase 60 MW; f0 = 50 Hz. ";
  const TargetCase cases[] = {
      {"a rating said again before the thing's noun", units + "Find: change in output of the 750 MW unit.", "dP_gen"},
      {"a rating said again before a generator", units + "Find: output change of the 250 MW generator.", "dP_gen"},
      {"an ordinal within the list", units + "Find: output change of the second unit.", "dP_gen"},
      {"an ordinal past the list", units + "Find: output change of the third unit.", ""},
      {"a rating no unit of the list has", units + "Find: output change of the 500 MW unit.", ""},
      {"a rating two units of the list have",
       "Given: units of 250 MW (R = 0.04) and 250 MW (R = 0.05); load increase 60 MW; f0 = 50 Hz. Find: output "
       "change of the 250 MW unit.", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
  // The ratings placed are the list's, the one said again no other value.
  const auto r = ask(units + "Find: change in output of the 750 MW unit.");
  EXPECT_EQ(input_text(r, "ratings"), "[250,750]");
  EXPECT_EQ(input_text(r, "dP"), "60.0");
}

// A thing named alone before its values scopes the symbols written after
// it, without the thing's number, to its own inputs until the next thing is
// named ("T1 ... vk = 5.5 %; T2 ... vk = 6 %", "uk" for vk, "ur" its
// resistive part); things named together or after the values are refused.
TEST(ReaderThings, SymbolsSaidAfterAThingAreItsInputs) {
  const std::string load = " The load is 1500 kW and 600 kvar. Find the apparent power delivered by T1.";
  const std::string bus = "Two transformers share a 690 V bus in parallel";
  const std::vector<InputCase> read{
      {"symbols with '=' after each thing", bus + ". T1 is rated 1250 kVA with vk = 5.5 % and vkr = 1.1 %; T2 is rated "
       "800 kVA with vk = 6 % and vkr = 0.9 %." + load, "vkr2", "0.009"},
      {"the letter u and its resistive part", bus + ". T1 is rated 1250 kVA with uk = 5.5 % and ur = 1.1 %, and T2 is "
       "rated 800 kVA with uk = 6 % and ur = 0.9 %." + load, "vk1", "0.055"},
      {"each thing written short before a colon, its rating after it",
       bus + ". T1: 1250 kVA, uk = 5.5 %, ur = 1.1 %. T2: 800 kVA, uk = 6 %, ur = 0.9 %." + load, "S1",
       "\"1250 kVA\""},
      {"symbols without '='", bus + ": T1 1250 kVA, uk 5.5 %, ukr 1.1 %; T2 800 kVA, uk 6 %, ukr 0.9 %." + load, "vkr1",
       "0.011"},
      // A thing named in brackets after a value is that value's alone.
      {"things in brackets after their ratings", bus + " rated 1250 kVA (T1) and 800 kVA (T2); vk1 = 5.5 %, vkr1 = "
       "1.1 %, vk2 = 6 %, vkr2 = 0.9 %." + load, "S1", "\"1250 kVA\""},
      {"the second thing in brackets", bus + ", 630 kVA (transformer 2) beside 1000 kVA (transformer 1); vk1 = 6 %, "
       "vkr1 = 1 %, vk2 = 4.5 %, vkr2 = 1.2 %." + load, "S2", "\"630 kVA\""},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
  const std::vector<std::string> refused{
      bus + ". T1 and T2 have vk = 5.5 % and 6 %, vkr = 1.1 % and 0.9 %, rated 1250 kVA and 800 kVA." + load,
      bus + ", T1 of 1250 kVA and T2 of 800 kVA: vk = 5.5 % for T2, vk = 6 % for T1, vkr = 1 % each." + load,
  };
  for (const std::string& q : refused) EXPECT_NE(text_of(ask(q), "outcome"), "SOLVED") << q;
}

// A rating said of the equipment ("a 220 kV circuit", "a 66 kV overhead
// line") where the same quantity is given again to the input ("on a 220 kV
// base", "at 66 kV") is set aside: the input has that value either way; so
// is one no input takes ("a 180 km line" whose totals are given), and the
// rating of the side a transformer's values are referred to ("on the 6600 V
// side" of values referred to the primary; the other side is refused).
// Where the two writings of the value tie for the input, the one that is
// no rating takes it ("their 11 kV spur ... 11 kV at the far end").
TEST(ReaderThings, ARatingOfTheThingSaidAgainIsSetAside) {
  const std::vector<InputCase> cases{
      {"the rating left over, the base placed",
       "The 220 kV circuit has a series impedance of 6 + j48 ohm per phase. On a 100 MVA, 220 kV base, find its "
       "per-unit reactance.",
       "V_base", "\"220 kV\""},
      {"the rating placed, describing words before its thing",
       "A 66 kV three-phase overhead line with R 4 ohm and X 10 ohm per phase supplies 20 MW at 0.95 pf lagging with 66 "
       "kV at the receiving end. Regulation?",
       "Vr", "\"66 kV\""},
      {"the rating with the line's length before it",
       "Our 132 kV transmission line has R = 10 ohm and X = 60 ohm per phase and delivers 70 MW at 0.9 power factor "
       "lagging with 132 kV at the receiving end. Sending-end voltage?",
       "Vr", "\"132 kV\""},
      {"a length among the ratings where the line's totals are given",
       "A 220 kV, 180 km three-phase line has total per-phase R = 12 ohm, X = 90 ohm and B = 0.6 mS. It delivers 120 MW "
       "at 0.9 pf lagging with 220 kV at the receiving end. Using the nominal-pi model, find the sending-end voltage.",
       "Vr", "\"220 kV\""},
      {"the side the equivalent circuit is referred to, by its rating",
       "A 25 kVA, 6600/400 V transformer has Req 8 ohm and Xeq 20 ohm on the 6600 V side, Rc 60 kohm and Xm 15 kohm. "
       "Efficiency at 75% load and 0.9 pf lagging?",
       "Req", "\"8 ohm\""},
      {"an owner's feeder rated in a message, the same voltage at its far end",
       "Hi Ana, the council wants the efficiency of their 11 kV spur: a short line, R 1.4 ohm and X 2.2 ohm per "
       "phase, 1.8 MW at 0.9 lagging, 11 kV at the far end. Thanks, Bo",
       "Vr", "\"11 kV\""},
      {"a link's rating and the voltage it is delivered at, in another unit",
       "Morning Lee, the 132 kV link to the smelter (nominal pi, R 6 ohm, X 40 ohm, B 0.5 mS per phase) carries 90 MW "
       "at 0.93 lagging, delivered at 132000 V. Sending-end voltage please?",
       "Vr", "\"132000 V\""},
      {"the rating placed and the same voltage said bare where the load is",
       "A 110 kV line has a total resistance of 9 ohm, a reactance of 30 ohm and a shunt susceptance of 0.25 mS per "
       "phase. It feeds 40 MW at 110 kV and 0.9 power factor lagging. Using the nominal-pi model, find the "
       "regulation.",
       "Vr", "\"110 kV\""},
      {"the same, said after the power factor, with the frequency and length among the ratings",
       "A 150 kV, 60 Hz, 90 km line has total R = 7 ohm, X = 36 ohm and B = 0.3 mS per phase. It carries 55 MW at "
       "0.92 power factor lagging at 150 kV. Using the nominal-pi model, what is the sending-end voltage?",
       "Vr", "\"150 kV\""},
      // A value said again in words that name the input it is placed on,
      // every input of its kind having a value, is that value read once.
      {"a ratio's lower voltage said again of the secondary",
       "A 15 kVA, 600/150 V transformer has Req 0.7 ohm and Xeq 1.9 ohm referred to the 600 V side, Rc 9 kohm and "
       "Xm 2 kohm. At full load and 0.9 pf lagging, what primary voltage is needed to hold "
       "150 V on the secondary?",
       "V2", "\"150 V\""},
      {"a ratio's higher voltage said again of the high-voltage side",
       "Hello, our 630 kVA, 20/0.4 kV transformer (vk 6 %, vkr 1.2 %, no-load loss 1.1 kW, i0 0.8 %) carries 500 kW "
       "and 200 kvar with rated voltage on the 20 kV side. What is its loading in percent? Thanks",
       "V_hv", "\"20 kV\""},
      // The end said in a phrase the lexicon gives in the model's words
      // ("source end", "supply end": the sending end) names the input too;
      // a corridor is a line's route, rated as the line is.
      {"a cable's rating and the voltage held at its source end",
       "Hi, our 11 kV cable (R 0.8 ohm, X 0.5 ohm per phase) feeds a 2 MW, 0.6 Mvar load; 11 kV is held at the "
       "source end. Reactive power absorbed by the cable?",
       "Vs", "\"11 kV\""},
      {"a link's rating and the voltage at its supply end",
       "The 22 kV link (R 2.5 ohm, X 6 ohm per phase) feeds a 5 MW, 2 Mvar load with 22 kV at the supply end. How "
       "much real power is lost in the link?",
       "Vs", "\"22 kV\""},
      {"a corridor's rating and the voltage at the receiving end",
       "Morning, for the 400 kV corridor: R 8 ohm, X 90 ohm and B 1.2 mS per phase in total, 700 MW at unity pf with "
       "400 kV at the receiving end. Exact long-line model: sending-end voltage?",
       "Vr", "\"400 kV\""},
      {"a thing's size set aside with a word of its standing before it",
       "Hi, our existing 33 kV line has phases spaced 3 m, 3 m and 6 m apart. Geometric mean distance?", "D_ca",
       "\"6 m\""},
  };
  for (const InputCase& c : cases) expect_solved_with_input(c);
  // The same voltage said bare beside a word of no input may be another
  // thing's: a generator's, a bus's.
  const std::vector<std::string> refused{
      "A 110 kV line has total R = 9 ohm, X = 30 ohm and B = 0.25 mS per phase. The generator holds it at 110 kV "
      "while it feeds 40 MW at 0.9 power factor lagging. Using the nominal-pi model, find the sending-end voltage.",
      "A 110 kV line has total R = 9 ohm, X = 30 ohm and B = 0.25 mS per phase; it feeds 40 MW at 0.9 pf lagging "
      "from a busbar at 110 kV. Using the nominal-pi model, find the regulation.",
      // Said again with another number, or of a thing no input is of.
      "A 15 kVA, 600/150 V transformer has Req 0.7 ohm and Xeq 1.9 ohm referred to the 600 V side, Rc 9 kohm and "
      "Xm 2 kohm. At full load and 0.9 pf lagging, what primary voltage is needed to hold "
      "145 V on the secondary?",
      "A 15 kVA, 600/150 V transformer has Req 0.7 ohm and Xeq 1.9 ohm referred to the 600 V side, Rc 9 kohm and "
      "Xm 2 kohm. At full load and 0.9 pf lagging, what primary voltage is needed to hold "
      "150 V on the motor?",
      // The far end is the receiving end: no sending-end voltage.
      "Hi, the 33 kV line (R 3 ohm, X 7 ohm per phase) feeds a 10 MW, 4 Mvar load, with 33 kV held at the far end. "
      "How much real power is lost in the line?",
  };
  for (const std::string& q : refused) EXPECT_NE(text_of(ask(q), "outcome"), "SOLVED") << q;
}

// A value said bare in brackets after a thing ("the feeder to the farm
// (approximately 6 km)", "the substation (33 kV, 4 feeders)") of a
// dimension no input takes is the thing's size or rating and is set aside,
// where every input of a quantity has its value; one left at its default
// (the pressure an air mass assumes, which a height could stand for), a
// value per length of an input's quantity and a coefficient (another
// capability's input) are not.
TEST(ReaderThings, AThingsSizeInBracketsIsSetAside) {
  const std::vector<InputCase> cases{
      {"a feeder's length, hedged, its totals given",
       "Hi, the 11 kV feeder to the farm (approximately 6 km) has R 1.2 ohm and X 2 ohm per phase and supplies 1.5 MW "
       "at 0.9 pf lagging with 11 kV at the farm. What are the line losses?",
       "R", "\"1.2 ohm\""},
      {"a site's height with thousands, the density given",
       "Hello, our hilltop site (roughly 1,500 m) has air density 1.05 kg/m3. With the standard curve 3/6/9/12 m/s "
       "giving 0/300/1200/2000 kW, what is the density-corrected output at 8 m/s?",
       "rho", "\"1.05 kg/m3\""},
      {"a station's height beside its pressure",
       "Hi, our station (about 2,500 m, 750 hPa) sees the sun at a zenith angle of 48°. What absolute air mass "
       "should we use with Kasten-Young?",
       "pressure", "\"750 hPa\""},
      {"a substation's voltage beside its count of feeders, the fault in per unit",
       "Hi Tom, the substation (33 kV, 4 feeders) has X1 = 0.25 pu, X2 = 0.25 pu and X0 = 0.1 pu at its bus. For a "
       "bolted line-to-line fault with a prefault voltage of 1.0 pu, what is the fault current in pu?",
       "X0", "0.1"},
      {"a coefficient in brackets stays the array's, no other capability's",
       "Cell temperature of a 3 kW rooftop array (NOCT 47 °C, -0.38 %/K) at 700 W/m² and 18 °C ambient?", "noct",
       "\"47 °C\""},
  };
  for (const InputCase& c : cases) expect_solved_with_input(c);
  const std::vector<std::string> refused{
      "Hi, our station (about 2,500 m) sees the sun at a zenith angle of 48°. What absolute air mass should we use "
      "with Kasten-Young?",
      "Hi, the cable run (0.8 km, 0.1 ohm/km) carries 1 MW at 0.9 lagging with R 0.08 ohm and X 0.05 ohm per phase, "
      "11 kV at the far end. What are the line losses?",
  };
  for (const std::string& q : refused) EXPECT_NE(text_of(ask(q), "outcome"), "SOLVED") << q;
}

// A thing the asked result is of, said with the values that describe it
// ("a module carrying 5 A", "a machine with 0.8 pu mechanical power"), is
// the thing the capability computes for when its reading places every
// value and the asked words name its result whole; otherwise the unknown
// thing still refuses.
TEST(ReaderThings, AThingDescribedByItsValuesIsTheCapabilitys) {
  const std::string diode = "light current 8 A, dark current 5e-10 A, series resistance 0.4 ohm, shunt 300 ohm";
  const struct {
    const char* name;
    std::string question;
    const char* capability;  // none: not solved
    const char* target;
  } cases[] = {
      {"participle before the value",
       "Terminal voltage of a module carrying 5 A with " + diode + " and modified ideality factor 2.0 V?",
       "energy_single_diode_voltage", "V"},
      {"with and assignments", "Fill factor of a module with IL = 10.2 A, I0 = 3e-10 A, Rs = 0.25 Ω, Rsh = 600 Ω, nNsVth = 2.0 V.",
       "energy_single_diode_mpp", "FF"},
      {"with and named values",
       "Critical clearing angle for a machine with 0.8 pu mechanical power, Pmax of 1.8 pu pre-fault, 0.4 pu during "
       "the fault and 1.5 pu post-fault?",
       "energy_critical_clearing", "delta_cr_deg"},
      {"values missing", "Terminal voltage of a module carrying 5 A with " + diode + "?", "", ""},
      {"asked words read in part", "Geometric mean spacing of a transposed line with conductors 20 ft, 20 ft and 40 ft apart?",
       "", ""},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    expect_target_or_refused(r, c.target, c.name);
    if (*c.capability) {
      EXPECT_EQ(text_of(r, "capability"), c.capability) << c.name;
    }
  }
  // An operator word among the words that name a value is part of the name;
  // one that says what is done with the asked result still refuses.
  const std::string cell = " photocurrent 9.5 A, saturation current 2e-11 A, series resistance 5 mΩ, shunt resistance 50 Ω, ";
  const TargetCase operators[] = {
      {"operator in a value's name", "Fill factor of a cell with" + cell + "thermal voltage times ideality 0.03 V?", "FF"},
      {"operator on the asked result",
       "What is twice the fill factor of a cell with" + cell + "modified ideality factor 0.03 V?", ""},
      {"operator after the asked result", "Fill factor times two for a cell with" + cell + "modified ideality factor 0.03 V?",
       ""},
  };
  for (const auto& c : operators) expect_target_or_refused(ask(c.question), c.target, c.name);
  EXPECT_EQ(input_text(ask(operators[0].question), "nNsVth"), "\"0.03 V\"");
  // The value the thing carries is its terminal current, not the light current.
  const auto r = ask(cases[0].question);
  EXPECT_EQ(input_text(r, "I"), "\"5 A\"");
  EXPECT_EQ(input_text(r, "IL"), "\"8 A\"");
}

}  // namespace
