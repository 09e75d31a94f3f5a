// Ways an asked output could be taken for another: a per-unit mark read as
// a word of a result, a piece of a symbol read as the asked result where the
// question names the capability, the words after an arrow. Each gives the
// asked output or no answer, never another output.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_target_or_refused;
using energy::testing::text_of;
using energy::testing::TargetCase;

TEST(ReaderAskedTraps, TheAskedOutputOrNone) {
  const std::string droop = "Two generators rated 300 MW and 200 MW, both with 5% droop, on a 50 Hz grid; load "
                            "damping 0; a 50 MW load is lost. ";
  const std::string ll = "Line-to-line fault with X1 = 0.2 pu, X2 = 0.3 pu and X0 = 0.1 pu: ";
  const std::string disc = "actuator disc, a = 0.2, U = 10 m/s, 40 m diameter, rho 1.2 kg/m3 ";
  const std::string aep = "Annual energy production: speeds = [0, 1000], powers = [0, 1000], k = 2, c = 7 m/s. ";
  const std::string trafo = "A 630 kVA, 11/0.4 kV transformer with vk 6 %, vkr 1 %, P0 1.2 kW and i0 0.5 % carries 400 kW "
                            "and 200 kvar. ";
  const TargetCase cases[] = {
      {"a per-unit mark after the fault current", ll + "fault current in pu?", "Ib"},
      {"a per-unit mark after a question word", ll + "what is the fault current in pu?", "Ib"},
      {"the neutral current by its name", ll + "neutral current?", "In"},
      {"the capability named, its primary", "Actuator disc: a = 0.2, v = 10 m/s, D = 40 m, rho = 1.2 kg/m3", "Cp"},
      {"after an arrow", disc + "-> wind speed in the far wake", "v_wake"},
      {"after an arrow sign", disc + "\u2192 thrust", "T"},
      {"a word of the output whose unit the same output is in another",
       "Real-gas isothermal compression work for H2 from 20 bar to 500 bar at 20 \u00b0C, in kWh/kg?", "w_kWh_per_kg"},
      {"a unit asked as a unit per a unit", "Work in kWh per kg to compress H2 isentropically in one stage from 1 bar, "
       "25 \u00b0C to 8 bar?", "w_kWh_per_kg"},
      {"a value with its unit before the head", "Wind at 10 m is 5 m/s. Estimate the 80 m wind speed with the power "
       "law and a shear exponent of 0.2.", "v2"},
      {"a preposition ends the head", "Wind speed behind an ideal rotor in the far wake: a = 0.2, v = 10 m/s, D = 40 m, rho = 1.2 kg/m3?", "v_wake"},
      {"the head's last word is no result's", "Far-wake speed behind the rotor, not the thrust on it: a = 0.2, v = 10 m/s, D = 40 m, rho = 1.2 kg/m3?", ""},
      // The words of what a result is said of name another quantity: "the
      // secondary voltage" is no "phase shift of the secondary voltage".
      {"the words a result is said of", trafo + "What is the secondary voltage?", ""},
      {"the words a result is said of, in a phone's words", trafo + "secondary voltage?", ""},
      {"the result said of them named", trafo + "What is the phase shift of the secondary voltage?", "delta_deg"},
      {"the words a ratio is over", aep + "What is the largest output of the curve?", ""},
      {"the words a ratio is over, alone", aep + "What is the largest output?", ""},
      {"the words of the ratio's own head", aep + "What is the mean output?", "mean_power_kW"},
      // "line" is what the capability is about: the reactive power absorbed
      // by the line is no more the line's loss than the real power loss is.
      {"a word of what the capability is about", "line loss? 11kV source, R 0.8 X 1.6 ohm, load 3MW + 1Mvar constant "
       "power", ""},
      // A word the lexicon says is written for a result's word ("coeff")
      // names that result: it is no word after the asked one to drop.
      {"an abbreviation after the asked word", disc + "- what's the power coeff?", "Cp"},
      {"the same without an apostrophe", disc + "whats the power coeff", "Cp"},
      {"another result after 'whats'", disc + "- whats the thrust force on the rotor", "T"},
      {"that word and the result's own", "real power line loss? 11kV source, R 0.8 X 1.6 ohm, load 3MW + 1Mvar "
       "constant power", "P_loss"},
      // A line quantity is no phase quantity, though "line" is what the
      // capability is about: the line voltage is not answered with the
      // voltage across each phase.
      {"the contrary of the result's qualifier", "What is the line voltage of a balanced star load drawing 50 A at "
       "0.8 pf lagging with 400 V?", ""},
      {"the contrary in a phone's words", "400 V, 50 A, pf 0.8 lagging, star load: line voltage?", ""},
      {"the result's own qualifier", "Phase voltage of a star load: 400 V line voltage, 50 A, pf 0.8 lagging?",
       "V_phase"},
      // A verb of change after "how much" asks the change, not the quantity.
      {"how much a quantity moves", droop + "How much does the frequency move?", "df"},
      {"how much a quantity drops", droop + "By how much will the frequency drop?", "df"},
      {"the quantity itself", droop + "What is the new frequency?", "f"},
      // The system a frequency is of is no thing of its own.
      {"the system's frequency change", droop + "Find the change in system frequency.", "df"},
      {"the grid's frequency", droop + "What is the new grid frequency?", "f"},
      {"the frequency of a thing no result is of", droop + "What is the new rotor frequency?", ""},
      // The words typed right after the last value, no mark between, ask:
      // the opening words only name the capability.
      {"the words after the last value in a run without marks",
       "short line Vr 11 kV P 2 MW pf .9 R 1.2 ohm X 1.8 ohm efficiency?", "efficiency_pct"},
      // A fall said of a value whose unit is typed out of case keeps its
      // sign or is refused, never read as a rise.
      {"a fall of a value with a unit out of case", "A 60 Hz system has a 200 MW unit on 4% droop and an 800 MW unit "
       "on 5% droop. 90 mw of load trips off. By how much does the frequency change?", ""},
      // A verb with its particle after the auxiliary says what is done, not
      // what is asked.
      {"a verb and its particle, a participle after them", "DISC model: GHI 700 W/m2 at zenith 35 degrees on day 150, "
       "station pressure 950 hPa. Which air mass does it end up using?", "airmass"},
      {"a verb and its particle at the end", "A 24 V, 3 kWh pack is built from 3.2 V, 100 Ah cells. Once the counts are "
       "rounded up, what pack energy in kWh do we end up with?", "E_pack_kWh"},
      {"a particle where no auxiliary asks", "DISC model: GHI 700 W/m2 at zenith 35 degrees on day 150, station "
       "pressure 950 hPa. The end air mass?", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A word whose contrary a result says (real and ideal gas, the largest,
// smallest and mean, the start and the end, AC and DC, net and gross, the
// two ends of a line) tells the results apart: the result answered holds
// it, or the capability's name says it of its results ("the real-gas mass"
// of a real-gas tank is its mass), and a result that says its contrary is
// never answered for it, written alone or as a piece of a hyphenated word.
TEST(ReaderAskedTraps, AWordWhoseContraryAResultSaysIsHeldByTheAnswer) {
  const std::string coulomb = "Starting from 90 % SOC, a 50 Ah battery carries 5 A, 10 A and -3 A for one hour each. ";
  const std::string clearing = "Critical clearing: Pm 0.8 pu, Pmax 2 pu before, 0.5 pu during fault, 1.5 pu after: ";
  const std::string motor = "Induction motor 400 V star, 50 Hz, 4 poles, R1 0.2, X1 0.5, R2 0.15, X2 0.5, Xm 20 ohm, "
                            "slip 4%, ";
  const std::string medium = "Medium line: 132 kV at the receiving end, 50 MW at 0.8 pf lagging, R 10 ohm, X 40 ohm, B "
                             "500 uS: ";
  const TargetCase cases[] = {
      {"the real gas of a real-gas tank", "h2 tank 2.5 kL at 300 bar 20 C, real gas mass?", "mass"},
      {"the real gas hyphenated", "A 300 L vessel holds hydrogen at 700 bar and 288 K. What real-gas mass is stored?",
       "mass"},
      {"the ideal gas after the noun", "Hydrogen tank 60 L, 350 bar, 25 C: mass for an ideal gas?", "mass_ideal"},
      {"the net charge", coulomb + "What is the net charge delivered?", "charge_out"},
      {"the gross charge, no result's", coulomb + "What is the gross charge delivered?", ""},
      {"the mean of a run of lowest, highest and final", coulomb + "What is the average SOC?", ""},
      {"DC of an AC output", "A 4 kW DC array feeds a 5 kW inverter with 96 % nominal efficiency. What DC power does "
       "the inverter give?", ""},
      {"AC of a DC output", "10 kW PV array, 900 W/m2, cell temperature 45 C, gamma -0.35 %/C: what's the AC power?", ""},
      {"the smallest of a maximum and a full-load efficiency", "What is the smallest efficiency of a 250 kVA "
       "transformer with 1 kW iron loss and 3 kW full-load copper loss at unity pf?", ""},
      {"the sending end of a receiving-end current", "Short line R 2 ohm X 6 ohm delivers 10 MW at 0.9 pf lagging at "
       "33 kV: sending-end current?", ""},
      {"the receiving end of a sending-end power", medium + "receiving-end real power?", ""},
      {"the sending end of a sending-end power", medium + "sending end power?", "Ps"},
      {"the final of an initial angle", clearing + "final rotor angle?", ""},
      {"the initial angle", clearing + "initial rotor angle?", "delta0_deg"},
      // What a machine gives at its shaft is no torque induced in its air
      // gap, the rotational loss apart.
      {"the output torque of an induced torque", motor + "rotational losses 500 W: output torque?", ""},
      {"the shaft torque, given as its symbol", "Given: induction motor, 400 V, Y, 50 Hz, 4 poles, R1 = 0.2, X1 = "
       "0.5, R2' = 0.15, X2' = 0.5, Xm = 20 ohm, s = 0.04, P_rot = 500 W. Find: shaft torque.", ""},
      {"the output power", motor + "rotational loss 500 W: output power?", "P_out"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A terse question that opens with its topic linked to the values ("with",
// "for", "using", an article before a symbol's value) asks with the words
// after its last comma, never with the topic's name: the capability's name
// gave its primary output where another was asked. Words after the comma
// that say more than a quantity state a condition, and the opening asks.
TEST(ReaderAskedTraps, ATopicLinkedToItsValuesLeavesTheLastWordsToAsk) {
  const std::string disc = " 0.3, rho 1.225 kg/m3, D 80 m, v 10 m/s, ";
  const std::string wind = " rho 1.225 kg/m3, D 80 m, v 10 m/s, cp 0.4, ";
  const TargetCase cases[] = {
      {"the topic with its values, a result after the comma", "Actuator disc with a" + disc + "rotor power?", "P"},
      {"an article before the symbol's value", "Actuator disc a" + disc + "thrust?", "T"},
      {"the topic using its values", "Actuator disc using a =" + disc + "far wake speed?", "v_wake"},
      {"the topic for its values, the result not the topic's", "Wind power for" + wind + "Betz limit power?",
       "P_betz"},
      {"the unit the answer is asked in after the result", "Wind power with" + wind + "swept area in m2?", "area"},
      {"a line's result with its percent", "Short line with R 1.2 ohm, X 1.8 ohm, Vr 11 kV, P 2 MW, pf 0.9 lagging, "
       "regulation in %?", "regulation_pct"},
      {"a condition after the comma leaves the opening to ask", "Total PV system losses with soiling at 3% and "
       "shading at 1%, all other losses at their defaults?", "total_loss_pct"},
      {"a run without a comma leaves the opening to ask", "Line-to-line fault current with positive and negative "
       "sequence reactances of 0.1 pu each and a zero sequence reactance of 0.05 pu?", "Ib"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// Every word of the asked phrase that names one of the capability's results
// must be a word of the output answered (of its meaning, its symbol or a
// synonym of one): a phrase it matches in part is refused, naming what the
// capability gives, and the primary output never stands in. Words that fit
// several outputs alike are refused naming those outputs. One word that only
// says which of them it is ("the absolute", "the earth") names none, and a
// bare word ("losses?") is not answered from the defaults alone.
TEST(ReaderAskedTraps, TheAskedOutputMatchedWholeOrTheResultsNamed) {
  const std::string sun = " at latitude 40° N, longitude 0, UTC offset 0, on day 172?";
  const std::string motor = " of a 460 V 60 Hz 4-pole star-connected induction motor, R1 0.641 ohm, X1 1.106 ohm, R2 "
                            "0.332 ohm, X2 0.464 ohm, Xm 26.3 ohm?";
  const std::string plane = "Hay-Davies transposition, tilt 30°, surface azimuth 180°, zenith 40°, sun azimuth 160°, DNI "
                            "700, GHI 650, DHI 110 W/m², albedo 0.25, day 100: ";
  const std::string base = " of 5 + j20 ohm on a 100 MVA, 132 kV base?";
  const struct {
    const char* name;
    std::string question;
    const char* target;  // empty: not solved
    const char* named;   // for a refusal, what its message names
  } cases[] = {
      {"a result the capability does not give, of one it gives", "Sunrise hour angle" + sun, "",
       "(the sunrise, the sunset, the solar noon, the day length or the sunset hour angle)"},
      {"the result it gives", "Sunset hour angle" + sun, "sunset_hour_angle_deg", ""},
      {"the other result of the name", "Sunrise" + sun, "sunrise_h", ""},
      {"the primary holds the name's words but not the asked ones", "Per-unit impedance" + base, "Z_pu", ""},
      {"the primary by its own words", "Per-unit reactance" + base, "X_pu", ""},
      {"a result the name lists", "Base impedance" + base, "Z_base", ""},
      {"a word that fits two results", "Torque" + motor, "",
       "'torque' could be the maximum torque or the starting torque"},
      {"a qualifier that tells them apart", "Starting torque" + motor, "T_start", ""},
      // A title of the capability's words that says neither qualifier of
      // the two results its name lists of one noun names neither of them.
      {"a title that leaves both torques' words unsaid", "Motor torque: 400 V 50 Hz 4 poles delta induction motor, R1 "
       "0.3 X1 0.9 R2 0.25 X2 0.9 Xm 30 ohm?", "", "could be the maximum torque or the starting torque"},
      {"a title with one of them", "Induction motor breakdown torque: 400 V 50 Hz 4 poles delta, R1 0.3 X1 0.9 R2 "
       "0.25 X2 0.9 Xm 30 ohm?", "T_max", ""},
      // A result of a fuel cell its words do not tell apart is refused as
      // the fuel cell's: a lower capability with a result of those words
      // (an electrolyser's hydrogen produced) answers another question.
      {"a fuel cell's hydrogen word that fits two results", "fuel cell stack 90 cells 0.72 V 120 A, hydrogen use in "
       "kg/s?", "", "'hydrogen use' could be the hydrogen consumed or the hydrogen fed"},
      {"the same at an electrolyser's cell voltage", "A 60-cell fuel cell at 1.9 V per cell and 150 A: hydrogen use?",
       "", "'hydrogen use' could be the hydrogen consumed or the hydrogen fed"},
      {"a qualifier the meaning's remark gives", "What is the pull-out torque" + motor, "T_max", ""},
      {"a word of two irradiances on the plane", plane + "diffuse irradiance on the plane?", "",
       "could be the sky-diffuse irradiance on the plane or the ground-reflected irradiance on the plane"},
      {"a hyphenated qualifier", plane + "ground-reflected irradiance?", "poa_ground_diffuse", ""},
      {"the power of a rotor is no power in the wind: the power at the coefficient stated",
       "What power does an 80 m rotor capture at a power coefficient of 0.4 in a 10 m/s wind with air density 1.225 "
       "kg/m3?",
       "P", ""},
      {"with no coefficient stated the rotor's power is none of them",
       "What power does an 80 m rotor capture in a 10 m/s wind with air density 1.225 kg/m3?", "",
       "the power at the given power coefficient"},
      {"a word that only says which air mass", "Air mass at zenith 60° and 850 hPa. What is the absolute?", "",
       "(the relative air mass or the absolute air mass)"},
      {"the same word with the quantity after a remark",
       "Air mass at zenith 60° and 850 hPa. What is the absolute (pressure-corrected) air mass?", "AM_absolute", ""},
      {"a word that only says which current", "DLG fault: X1 = 0.1, X2 = 0.1, X0 = 0.1. What is the earth?", "",
       "the neutral current"},
      {"a unit word is no quantity", "Equation of time on day 100. What is the second?", "", "the equation of time"},
      {"the noun before a participle", "How much hydrogen is stored in a 1 m3 tank at 700 bar and 15 °C?", "mass", ""},
      {"a bare word answered from defaults alone", "losses?", "", "'losses' alone gives no value to compute from"},
      {"the defaults asked for in words", "What total system loss does PVWatts assume with its default loss categories?",
       "total_loss_pct", ""},
      // With no value at all, only the capability's defaults would answer:
      // a question about some other thing asks nothing of them.
      {"no value, and the thing named is no PV system", "Given: a battery bank. Find: its losses.", "", ""},
      {"the same of a cable, in one sentence", "Our cable run: what are its losses?", "", ""},
      {"no value, every word of the capability's name said", "Given: a PV system. Find: its losses.", "total_loss_pct",
       ""},
  };
  for (const auto& c : cases) {
    const qv::AskResult r = ask(c.question);
    expect_target_or_refused(r, c.target, c.name);
    if (*c.named) {
      EXPECT_NE(text_of(r, "message").find(c.named), std::string::npos) << c.name << ": " << text_of(r, "message");
    }
  }
}

// A word of the asked phrase in another form of a word of one result's
// meaning (a verb's inflection, its noun) names that result: "arrives" the
// one "arriving", "send" the one "sent", "delivery" the one "delivered".
// Words said of a value ("sending end, 225 kV") never tell two results
// apart: with no other word that does, none is answered.
TEST(ReaderAskedTraps, AFormOfAResultsWordNamesItAPlaceDoesNot) {
  const std::string tie = "The tie between Station North (sending end, 225 kV) and the grid infinite bus (220 kV) has a "
                          "transfer reactance of 60 \u03a9 per phase. With 400 MW flowing, ";
  const std::string angle = "Power angle: V1 = 220 kV, V2 = 225 kV, X = 60 ohm, P = 400 MW. ";
  const std::string pair = "Two 500 kVA transformers in parallel, both with 5% impedance voltage (1% resistive part), "
                           "400 V secondary, feed 600 kW plus 200 kvar. ";
  const TargetCase cases[] = {
      {"a verb's form after the head, the sending end said of a value",
       tie + "how much reactive power arrives at the infinite-bus end?", "Q_received"},
      {"a participle after a copula", angle + "How much reactive power is received at the infinite bus?", "Q_received"},
      {"the noun of the verb", angle + "What is the reactive power on arrival?", "Q_received"},
      {"an irregular form of the verb", angle + "How much reactive power does the line send?", "Q_sent"},
      {"the verb's own form", angle + "How much reactive power is sent?", "Q_sent"},
      {"a noun of another capability's verb", pair + "What is the apparent power in delivery by transformer 1?",
       "S1_share"},
      {"words said of a value tell neither", tie + "what is the reactive power?", ""},
      // A place said with a qualifier names the result whose meaning holds
      // both words: "the generator end" is the power sent, "the far end" or
      // "the grid end" is no result's "end".
      {"the place with the result's own qualifier", tie + "what is the reactive power at the generator end?", "Q_sent"},
      {"the place with a qualifier no result holds", tie + "what is the reactive power at the far end?", ""},
      {"the place with another qualifier", tie + "what is the reactive power at the grid end?", ""},
      {"the place with a word of an input", angle + "What is the reactive power at the receiving end?", ""},
      {"a form no result's words hold with the head", "A PEM electrolyser stack has 100 cells in series, each at "
       "1.9 V, with a stack current of 1500 A. Calculate the specific electricity consumption in kWh per kilogram of "
       "hydrogen.", "specific_energy_kWh_per_kg"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}


// A law or model named as what gives the answer ("what would the ideal gas
// law give", "according to", "using", "assume ideal gas behaviour") says
// which result of one kind is asked: the result it names is answered, or
// none; never the result of the other kind the asked words fit. A word of
// it in another sentence, or in a value's name, does not undo a result the
// asked phrase names itself.
TEST(ReaderAskedTraps, ALawNamedAsWhatGivesTheAnswerSelectsItsResult) {
  const std::string tank = "Hydrogen tank 0.05 m3, 250 bar, 10 C. ";
  const TargetCase cases[] = {
      {"the law as the subject of 'give', a real-gas figure beside",
       "Hydrogen in a 40 L cylinder at 300 bar and 15 C. Only as a check against the real-gas value: what hydrogen "
       "mass would the ideal gas law give?", ""},
      {"according to the law", tank + "According to the ideal gas law, how much hydrogen is stored?", ""},
      {"using the law before the question word",
       "Using the ideal gas law, what hydrogen mass is held in a 0.05 m3 tank at 250 bar and 10 C?", ""},
      {"an assumption in a sentence of its own",
       "Assume ideal gas behaviour. What hydrogen mass does a 120 L tank hold at 350 bar and 20 C?", ""},
      {"treating the gas as ideal after the noun", tank + "Mass treating hydrogen as an ideal gas?", ""},
      {"the law's result named by 'give for'",
       "What mass does the ideal gas law give for hydrogen in a 0.05 m3 tank at 250 bar, 10 C?", "mass_ideal"},
      {"by the law, of a real-gas result",
       "By the ideal gas law, what work per kg does compressing hydrogen isothermally from 20 to 350 bar at 15 C "
       "take?", ""},
      {"the asked phrase names its kind, the other in another sentence",
       "I compare real and ideal gas compression. For isothermal compression of hydrogen from 10 bar to 500 bar at "
       "25 C, what is the ideal-gas work per kg?", "w_ideal"},
      {"a contrary word in a value's name",
       "A Weibull fit gives k = 2.1 and c = 7.5 m/s; the mean air density is 1.2 kg/m^3. At what wind speed is the "
       "most energy?", "v_max_energy"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}


// A terse question that names the capability only by its topic or its
// abbreviation, with a word of a result before the first value ("IM torque
// 400V ..."), asks that word: where several results hold it (a breakdown
// and a starting torque, a line and a rotor current) or another than the
// primary, the primary is never answered for it. A word the capability's
// name says of its primary alone still names the primary.
TEST(ReaderAskedTraps, AResultWordAfterTheTopicIsAskedNotThePrimary) {
  const std::string motor = " 400V 50Hz 4p star R1 .3 X1 .9 R2 .25 X2 .9 Xm 30";
  const struct {
    const char* name;
    std::string question;
    const char* target;  // empty: not solved
    bool or_refused;     // the target, or no answer
  } cases[] = {
      {"a word two results hold, by abbreviation", "IM torque" + motor, "", false},
      {"a word two results hold, by the topic's words", "Induction motor torque 400 V 50 Hz 4 pole delta R1 0.3 X1 "
       "0.9 R2 0.25 X2 0.9 Xm 30", "", false},
      {"a word of other results than the primary", "IM current" + motor + " slip 0.04", "", false},
      {"a word of one other result", "Short line current 33 kV 10 MW pf 0.8 R 5 X 20 ohm", "I", true},
      {"the result named after the values", "IM" + motor + " ohm, pull-out torque?", "T_max", false},
      {"a word the name says of its primary", "min isothermal H2 compression work 30->700 bar @ 300K, J/kg", "w", false},
  };
  for (const auto& c : cases) {
    const qv::JsonValue r = ask(c.question);
    if (c.or_refused && text_of(r, "outcome") != "SOLVED") continue;
    expect_target_or_refused(r, c.target, c.name);
  }
}


// A terse question that opens with one result's name, linked to its values
// by a colon or a word, and asks another after its last comma asks two
// results: neither is answered. An opening that is the capability's name,
// or says half its words, is a topic and leaves the end to ask.
TEST(ReaderAskedTraps, AnOpeningThatNamesAnotherResultThanTheEndAsks) {
  const std::string disc = " a 0.3, D 80 m, v 9 m/s, rho 1.225 kg/m3, ";
  const std::string line = " R 1.2 ohm, X 1.8 ohm, Vr 11 kV, P 2 MW, pf 0.9 lagging, ";
  const TargetCase cases[] = {
      {"a result's name and a colon", "Rotor power:" + disc + "thrust?", ""},
      {"a result's name linked by 'with'", "Rotor power with" + disc + "thrust?", ""},
      {"the other way round", "Thrust:" + disc + "power?", ""},
      {"one result a name lists", "Regulation: short line" + line + "efficiency?", ""},
      {"a result linked by 'for'", "Sending-end voltage for" + line + "regulation in %?", ""},
      {"a result before the topic's abbreviation", "Starting torque: IM 400V 50Hz 4p star R1 .3 X1 .9 R2 .25 X2 .9 "
       "Xm 30, breakdown torque?", ""},
      {"the capability's name and a colon", "Actuator disc:" + disc + "thrust?", "T"},
      {"the name's words in other order", "Wind power with rho 1.225 kg/m3, D 80 m, v 10 m/s, cp 0.4, swept area "
       "in m2?", "area"},
      {"the topic's words, a result's word among the values", "Short line with" + line + "regulation in %?",
       "regulation_pct"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A word passed over before the asked head ("total", "new") that names
// another result of the asked quantity, and not the one the words after the
// head pick, is that other result: the model's name in brackets after it
// ("(isotropic sky)") is no sky-diffuse part. Where no result of the asked
// quantity holds it, it changes nothing.
TEST(ReaderAskedTraps, AWordBeforeTheHeadThatNamesAnotherResultIsNotDropped) {
  const std::string poa = "tilt 60 az 180, zenith 65 sun az 200, dni 500 ghi 330 dhi 120, albedo 0.6: ";
  const std::string sky = "Isotropic sky: tilt 30, surface azimuth 180, zenith 40, sun azimuth 160, DNI 700, GHI 650, "
                          "DHI 120 W/m2, albedo 0.2. ";
  const std::string droop = "3 gens 200/300/500MW droop 4% all, 60Hz, load +90MW, ";
  const TargetCase cases[] = {
      {"the model's name in brackets", "Given: \u03b2 = 60\u00b0, \u03b3 = 180\u00b0, \u03b8z = 65\u00b0, "
       "\u03b3s = 200\u00b0, DNI = 500 W/m\u00b2, GHI = 330 W/m\u00b2, DHI = 120 W/m\u00b2, \u03c1g = 0.6. Find: "
       "total POA irradiance (isotropic sky).", ""},
      {"the model's name in brackets, terse", poa + "total poa (isotropic sky model)?", ""},
      {"another part's words in brackets", sky + "Total POA (sky diffuse model)?", ""},
      {"a word of the result's own name in brackets", sky + "Total POA (isotropic diffuse)?", "poa_global"},
      {"the whole named, no brackets", sky + "Total plane-of-array irradiance?", "poa_global"},
      {"'total' and no result's head", sky + "Total on the plane?", ""},
      {"a word no result of the asked quantity holds", "An 80 V, 30 kWh pack is built from 3.7 V, 60 Ah cells, "
       "rounded up to whole cells. What total energy in kWh will the pack have?", "E_pack_kWh"},
      {"'new' of another result", droop + "new frequency deviation?", ""},
      {"'new' of the result asked", droop + "new frequency?", "f"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// An input's symbol asked alone at the end of a question asks for that
// input, though the capability is named after it; a result given on the
// side of a test is asked on another side only where the question says
// that test was made on it.
TEST(ReaderAskedTraps, AnInputNamedLikeTheModelOrAnotherSideIsNoResult) {
  const std::string unsaid = "Transformer tests: OC 230 V, 2 A, 50 W; SC 10 V, 20 A, 100 W: ";
  const std::string sides = "Open-circuit test on the LV side: 230 V, 2 A, 50 W. Short-circuit test on the HV side: "
                            "60 V, 8 A, 250 W. ";
  const TargetCase cases[] = {
      {"the model's input asked by its symbol", "NOCT cell temperature 50 °C at 800 W/m2 and 25 °C ambient: NOCT?", ""},
      {"the same after the model's name", "NOCT model: cell 50 °C, 800 W/m2, ambient 25 °C. NOCT?", ""},
      {"the model named first, its result asked after", "NOCT 44 C module, irradiance 600 W/m2, air temperature 10 C: "
       "cell temperature in K", "T_cell"},
      {"a winding's side of a result of a test's", unsaid + "Rc on the primary side?", ""},
      {"another side, abbreviated", unsaid + "core-loss resistance referred to the HV side?", ""},
      {"a side the other test was made on", sides + "Core-loss resistance referred to the HV side?", ""},
      {"the side its test was made on", sides + "Equivalent resistance on the HV side?", "Req"},
      {"the test's own side", unsaid + "core-loss resistance on the open-circuit side?", "Rc"},
  };
  for (const TargetCase& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

}  // namespace

// The form the answer is written in after the asked words ("in pu", "in per
// unit") names no thing the result belongs to and no input; words closing
// the asked sentence that name the input a result is the twin of ("on the
// old base" of a reactance converted to a new base) ask for that input, and
// the result computed from it is never answered.
TEST(ReaderAskedTraps, TheAnswersFormIsNoOwnerAndATwinInputIsNoResult) {
  const std::string base = "Given: R = 0.02 pu, X = 0.12 pu on 250 MVA, 20 kV; new base: 100 MVA, 20 kV. ";
  const TargetCase cases[] = {
      {"in pu after the asked words", base + "Find: impedance magnitude |Z| in pu on the new base.", "Z_pu_new"},
      {"in per unit after the asked words", base + "Find: the reactance in per unit on the new base.", "X_pu_new"},
      {"in pu on the system base", "The motor data sheet gives R = 0.02 pu and X = 0.17 pu on 5 MVA, 6.6 kV. Our "
       "system base is 10 MVA at 6.9 kV. What's the reactance in pu on the system base?", "X_pu_new"},
      {"the old base after the asked words", base + "Find: the reactance on the old base.", ""},
      {"the old base after the answer's form", base + "Find: the resistance in pu on the old base.", ""},
      {"from the old base to the new one", base + "Find: the reactance moved from the old base to the new base.",
       "X_pu_new"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A period said with "per" after the asked words that the result's unit is
// over ("the total cost per hour" of a cost in $/h) is the result's own
// word; a period it is not over, or a result of no period, is refused.
TEST(ReaderAskedTraps, APeriodTheResultIsOverIsItsOwnWord) {
  const std::string units = "Unit A: 350 + 6.0P + 0.0045P², 150 to 450 MW. Unit B: 280 + 6.4P + 0.0060P², 100 to "
                            "350 MW. Demand 620 MW. ";
  const TargetCase cases[] = {
      {"a cost in $/h per hour", units + "What is the total cost per hour?", "cost"},
      {"the minimum cost per hour", units + "Find the minimum total operating cost per hour.", "cost"},
      {"a cost in $/h per day", units + "What is the total cost per day?", ""},
      {"an incremental cost per hour", units + "What is lambda per hour?", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A fault's current flows into the fault; a line, a feeder or a source of
// the network carries or gives only a share of it, which no fault
// capability gives. A current said of such a thing is refused, said in any
// words; the fault's own current, and one at a place on a thing where the
// fault is, is answered.
TEST(ReaderAskedTraps, AShareOfAFaultsCurrentIsNotItsCurrent) {
  const std::string net = "A network has branches 0-1 0.2, 1-2 0.3 pu. For a bolted three-phase fault at bus 2, ";
  const std::string slg = "SLG fault with X1 = 0.1, X2 = 0.1, X0 = 0.05 pu: ";
  const TargetCase cases[] = {
      {"the current in a line", net + "what is the current in line 1-2?", ""},
      {"the current that flows in a line", net + "what is the current that flows in line 1-2?", ""},
      {"the current a generator contributes", net + "what is the current contributed by the generator at bus 1?", ""},
      {"how much flows through a branch", net + "how much current flows through branch 1-2?", ""},
      {"what a generator supplies", net + "what current does the generator supply?", ""},
      {"the fault current in a feeder", net + "what is the fault current in the feeder?", ""},
      {"what a motor feeds, asked first", "What current does the motor feed into a bolted three-phase fault at bus 2 "
       "of a network with branches 0-1 0.2, 1-2 0.3 and 0-2 0.5 pu?", ""},
      {"a phase current in a cable", slg + "what current flows in the cable?", ""},
      {"the fault current from a generator", slg + "what is the fault current from the generator?", ""},
      {"the fault current itself", net + "what is the fault current?", "If"},
      {"the fault current with a value after it", "Fault current for a three-phase fault through 0.05 pu reactance at "
       "bus 1, prefault voltage 1.05 pu, with sources 0-1 0.25 pu and 0-2 0.3 pu and a tie line 1-2 of 0.2 pu.", "If"},
      {"the fault current at a place on a generator", "A generator with X1 = 0.2, X2 = 0.2 and X0 = 0.1 pu has a "
       "single line-to-ground fault. What is the fault current at the generator terminals?", "Ia"},
      {"a fault type's words after the head", "What is the current for a line-to-line fault with X1 = 0.1, X2 = 0.1, "
       "X0 = 0.1 pu?", "Ib"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// The answer is one result: a second one asked beside it, after "and" in
// the asked phrase or in a sentence of its own that asks, refuses the
// question, in any words; words that say the asked result again, or ask for
// the capability to be run, ask nothing more.
TEST(ReaderAskedTraps, ASecondResultAskedIsNeverDropped) {
  const std::string line = "A 11 kV short line with R 2 ohm and X 6 ohm delivers 5 MW at 0.9 pf lagging. ";
  const std::string disc = "Actuator disc, a = 0.2, U = 10 m/s, 40 m diameter, rho 1.2 kg/m3. ";
  const std::string motor = "A 4-pole 50 Hz induction motor runs at 1440 rpm. ";
  const TargetCase cases[] = {
      {"a second question opened by 'and'", line + "What is the sending-end voltage? And the efficiency?", ""},
      {"'also' after a comma in the asked clause", line + "What is the sending-end voltage, and also the losses?", ""},
      {"a sentence opened by 'also'", line + "Find the sending-end voltage. Also the line losses?", ""},
      {"'and' in the asked phrase", line + "What is the sending-end voltage and the regulation?", ""},
      {"'too' closing a fragment", line + "What is the sending-end voltage? Efficiency too?", ""},
      {"'also' inside a request", disc + "What is the thrust? I also need the power.", ""},
      {"'plus' after the asked phrase", disc + "What is the thrust, plus the power?", ""},
      {"a result of no capability asked beside", "Wind at 10 m is 5 m/s. Estimate the 80 m wind speed with the power "
       "law and a shear exponent of 0.2. And the power density?", ""},
      {"a full question first, another after", "What is the declination on day 100? And what is the equation of "
       "time?", ""},
      {"a result of another capability after 'and'", "What is the declination and equation of time on day 100?", ""},
      {"one result and thanks", line + "What is the sending-end voltage? Thanks!", "Vs"},
      {"'and' between the things a result is of", "One-RC battery: OCV 12.6 V, R0 0.05 ohm, R1 0.03 ohm, C1 800 F, "
       "discharged at 40 A for 120 s. What heat is generated in R0 and R1?", "heat"},
      {"the unit asked again", line + "What is the sending-end voltage? In kV, please.", "Vs"},
      {"a question in other words before the one asked", "How high is the sun at solar noon (hour angle 0\u00b0) at "
       "latitude 40\u00b0 N with declination 23.45\u00b0? Give the elevation.", "elevation_deg"},
      {"one result asked", disc + "What is the thrust?", "T"},
      {"a result named whole whose word the target's symbol holds", motor + "What is the slip, and what is the rotor "
       "frequency?", ""},
      {"the same, the target said in more words", motor + "What is the slip and what is the frequency of the rotor "
       "currents?", ""},
      {"a result named by the capability's own name", motor + "What is the synchronous speed, and what is the slip?", ""},
      {"the slip alone", motor + "What is the slip?", "slip"},
      {"the rotor frequency alone", motor + "What is the rotor frequency?", "slip_frequency"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// The predicate after the asked phrase says which quantity is asked:
// power that is lost is the loss, never the power sent, however asked.
TEST(ReaderAskedTraps, APredicateThatNamesAnotherResult) {
  const std::string line = "A 11 kV short line with R 2 ohm and X 6 ohm delivers 5 MW at 0.9 pf lagging. ";
  const TargetCase cases[] = {
      {"how much power is lost", line + "How much power is lost?", ""},
      {"lost in the line", line + "How much power is lost in the line?", ""},
      {"what power is lost", line + "What power is lost in the line?", ""},
      {"power wasted", line + "What power is wasted?", ""},
      {"power dissipated in the line", line + "How much power is dissipated in the line?", ""},
      {"wasted in the line", line + "How much power is wasted in the line?", ""},
      {"the losses asked by their noun", line + "What are the losses?", "losses"},
      {"the power sent, asked as such", line + "What is the sending-end real power?", "Ps"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A lone noun naming the kind of quantity two results share ("current" of
// the photocurrent and of the saturation current) tells neither apart,
// though one result writes its kind inside one word: the reading is
// refused, while either result named whole is answered.
TEST(ReaderAskedTraps, ALoneKindNounSharedByTwoResultsNamesNeither) {
  const std::string desoto = "De Soto at 900 W/m2 and 50 C: IL_ref 9 A, I0_ref 1e-10 A, Rsh_ref 400 ohm, Rs 0.3 ohm, "
                             "a_ref 1.9 V, alpha_sc 0.004 A/K. ";
  const std::string given = "With the module's reference parameters (IL 10.1 A, I0 2e-11 A, Rsh 600 ohm, Rs 0.22 ohm, "
                            "a_ref 1.75 V, alpha_sc 0.005 A/K) at 800 W/m2 and 45 C, ";
  const TargetCase cases[] = {
      {"the current, asked alone", desoto + "What is the current?", ""},
      {"the current, in a clause", given + "what's the current?", ""},
      {"the current, as a fragment", desoto + "Current?", ""},
      {"the module current, how much", given + "how much current is there?", ""},
      {"the saturation current named", desoto + "What is the saturation current?", "I0"},
      {"the photocurrent named", desoto + "What is the photocurrent?", "IL"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A result of no unit named a coefficient, a ratio or a factor of a
// quantity is that number, not the quantity: "the power captured" asks a
// power, never the power coefficient whose name opens with "power". The
// power itself is answered where the words name it; the coefficient where
// asked by its own name.
TEST(ReaderAskedTraps, AQuantityAskedIsNoCoefficientOfIt) {
  const std::string disc = "Actuator disc with a 0.3, rho 1.225 kg/m3, D 80 m, v 10 m/s";
  const std::string rotor = "An ideal rotor of 80 m diameter, axial induction 0.3, in a 10 m/s wind of density 1.225 "
                            "kg/m3. ";
  const TargetCase cases[] = {
      {"the power, a participle after it", disc + ", power captured?", ""},
      {"the power, a participle before it", disc + ". What is the captured power?", ""},
      {"the power stored in no coefficient", rotor + "Power captured by the disc?", ""},
      {"the power by a verb of its own", rotor + "How much power does it extract?", "P"},
      {"the power extracted", disc + ", power extracted?", "P"},
      {"the power coefficient by its name", disc + ", what is the power coefficient?", "Cp"},
      {"the thrust coefficient by its name", rotor + "Thrust coefficient?", "Ct"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// Asked words that every word of two results holds name only the one they
// name whole: "wind power" is no "wind power density" (another quantity,
// in W/m^2), and the name of a stated value ("air density 1.225") or a
// value's unit ("60 m") says nothing of which result is asked. A noun of a
// kind that several results are ("sun angle", "the angle", "the loss",
// "the voltage") names none of them; each result named whole is answered.
TEST(ReaderAskedTraps, TheAskedOutputMatchedWholeOrTheResultsOfItsKindNamed) {
  const std::string rotor = "a 60 m rotor at 8 m/s and air density 1.225 kg/m3";
  const std::string sun = "latitude 52 degrees, declination 5 degrees and hour angle 30 degrees";
  const std::string weibull = "a Weibull distribution with k 2 and c 8 m/s at air density 1.225 kg/m3";
  const std::string trafo = "a 10 kVA 1000/100 V transformer with Req 1 ohm, Xeq 0.5 ohm, Rc 5000 ohm, Xm 2000 ohm at "
                            "full load and pf 0.8";
  const std::string line = "a two-bus line with Vs 33 kV, R 3 ohm, X 12 ohm feeding 10 MW and 5 Mvar";
  const TargetCase cases[] = {
      {"wind power by a generic noun, a verb before 'for'",
       "What figure would you take for the wind power through " + rotor + "?", ""},
      {"the power in the wind by a generic noun",
       "What figure would you use for the power in the wind through " + rotor + "?", "P_wind"},
      {"wind power in an email", "Hi Tom, what number would you put on the wind power for a 60 m rotor, 8 m/s wind "
       "and air density 1.225 kg/m3? Thanks, Ann", ""},
      {"the power density named whole", "What is the wind power density for " + rotor + "?", "power_density"},
      {"wind power of a statistic that gives only its density", "What is the mean wind power for " + weibull + "?", ""},
      {"the same, typed on a phone", "weibull k 2 c 8 m/s rho 1.225, wind power?", ""},
      {"the mean power density named whole", "What is the mean wind power density for " + weibull + "?",
       "power_density"},
      {"the sun angle, typed on a phone", "sun angle? lat 52 decl 5 hour angle 30", ""},
      {"the sun angle, asked in full", "What is the sun angle at " + sun + "?", ""},
      {"the angle alone", "the angle? lat 52, decl 5, hour angle 30", ""},
      {"the zenith angle named", "What is the zenith angle at " + sun + "?", "zenith_deg"},
      {"the elevation angle named, on a phone", "elevation angle? lat 52 decl 5 hour angle 30", "elevation_deg"},
      {"the loss of a transformer with two", "What is the loss of " + trafo + "?", ""},
      {"the copper loss named", "What is the copper loss of " + trafo + "?", "P_cu"},
      {"the voltage of a line with a voltage drop", "What is the voltage for " + line + "?", ""},
      {"the voltage drop named", "What is the voltage drop for " + line + "?", "voltage_drop_pct"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}
