// Where a question asks: after a dash standing apart as after a colon,
// with words in brackets after the head that tell one quantity's outputs
// apart (while one word there is another name of the quantity), and in a
// message that names what it asks in one sentence and asks in another.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_target_or_refused;
using energy::testing::TargetCase;
using energy::testing::input_text;
using energy::testing::text_of;

struct OutcomeCase {
  const char* name;
  std::string question;
  const char* outcome;  // "": anything but SOLVED
  const char* target;
};

// The question answered with the outcome and the target; an empty outcome:
// anything but SOLVED.
void expect_outcome_and_target(const std::string& question, const char* outcome, const char* target,
                               const char* name) {
  const auto r = ask(question);
  if (!*outcome) {
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << name;
    return;
  }
  EXPECT_EQ(text_of(r, "outcome"), outcome) << name << ": " << text_of(r, "message");
  EXPECT_EQ(text_of(r, "target"), target) << name;
}

TEST(ReaderAskedPhrase, DashesAndBracketsAfterTheHead) {
  const struct {
    const char* name;
    const char* question;
    const char* outcome;
    const char* target;
  } cases[] = {
      {"after a dash", "Erbs decomposition: GHI 700 W/m², zenith 30°, day 150 — diffuse horizontal?", "SOLVED", "dhi"},
      {"after a dash, another output", "Erbs decomposition: GHI 700 W/m², zenith 30°, day 150 — diffuse fraction?",
       "SOLVED", "diffuse_fraction"},
      {"a hyphen is no dash", "Erbs decomposition: GHI 700 W/m², zenith 30°, day 150. Diffuse-fraction?", "SOLVED",
       "diffuse_fraction"},
      {"bracketed words tell the line value",
       "A star-connected 6.6 kV alternator with a synchronous reactance of 2 Ω per phase supplies 300 A at 0.9 pf "
       "lagging, armature resistance negligible. Internal EMF (line value)?",
       "SOLVED", "E_line"},
      {"bracketed words tell the phase value",
       "A star-connected 6.6 kV alternator with a synchronous reactance of 2 Ω per phase supplies 300 A at 0.9 pf "
       "lagging, armature resistance negligible. Internal EMF (per phase value)?",
       "SOLVED", "E_phase"},
      // Typed in haste: values first, what is asked after the last comma.
      {"after the last comma", "short line 11 kV at recv end, 3 MW, pf 0.85 lagging, R 1.2 ohm, X 1.8 ohm, regulation?",
       "SOLVED", "regulation_pct"},
      {"after the last comma, another output",
       "short line 11 kV at recv end, 3 MW, pf 0.85 lagging, R 1.2 ohm, X 1.8 ohm, sending end voltage?", "SOLVED", "Vs"},
      {"after the last comma, with its unit", "noct 47c, poa 600 w/m2, amb 10c, cell temp in kelvin?", "SOLVED", "T_cell"},
      {"a unit alone after the comma asks nothing", "4 pole 60 hz motor at 1740 rpm, %?", "NEEDS_INPUT", ""},
      // A topic and a colon open the values as a topic and a comma do: the
      // words after the last comma still ask, never the topic's primary.
      {"after the last comma, a topic and a colon before the values",
       "hay-davies: tilt 20, surface az 150, sun zen 50, sun az 210, dni 520 ghi 480 dhi 150, alb 0.2, day 95, ground "
       "reflected on the plane?",
       "SOLVED", "poa_ground_diffuse"},
      {"after the last comma, a topic and a colon, another output",
       "hay-davies: tilt 20, surface az 150, sun zen 50, sun az 210, dni 520 ghi 480 dhi 150, alb 0.2, day 95, beam "
       "irradiance on the plane?",
       "SOLVED", "poa_direct"},
      // Another name of a result (the lexicon's result_names) asks for it,
      // whatever input its words share one word with ("factor" of a Weibull
      // shape factor).
      {"another name of a result after the last comma",
       "weibull k 2 c 7.5 m/s, curve 3/0 6/300 9/1100 12/1800 25/1800 (m/s / kW), capacity factor?", "SOLVED",
       "capacity_factor"},
      {"another name of a result opening the question",
       "capacity factor? weibull k 2 c 7.5 m/s, curve 3/0 6/300 9/1100 12/1800 25/1800 (m/s / kW)", "SOLVED",
       "capacity_factor"},
      {"an input's name asked after the values",
       "weibull k 2 c 7.5 m/s, curve 3/0 6/300 9/1100 12/1800 25/1800 (m/s / kW), shape factor?", "NEEDS_INPUT", ""},
      {"a question that opens with what it asks", "Day length in Oslo (59.9° N, 10.75° E), day 172, UTC+1?", "SOLVED",
       "day_length_h"},
      // Values after a colon, each with its name after it: that name is no
      // question ("line voltage" was asked in place of the phase current).
      {"values with their names after a colon ask the opening words",
       "Phase current of a balanced delta load: 400 V line voltage, 50 A line current, pf 0.8 lagging?", "SOLVED",
       "I_phase"},
      {"the asked output's symbol after its words",
       "Given: open-circuit test 240 V, 2 A, 100 W; short-circuit test 120 V, 20.8 A, 650 W.\nFind: magnetizing "
       "reactance Xm.",
       "SOLVED", "Xm"},
      // A word that names a value as well as a unit ends the terse head:
      // the number after it is that value, no thing's number.
      {"a day's number after the head", "eot day 300 spencer", "SOLVED", "eot_min"},
      {"a day's number after the head, a method after it", "extraterrestrial normal irradiance day 60 spencer method",
       "SOLVED", "G_on"},
      {"a short name and its value after the head", "sun zenith lat 35 decl -10 hour angle 30?", "SOLVED", "zenith_deg"},
      {"another output's symbol after the words", "Compressibility factor V of hydrogen at 350 bar and 20 °C in a 0.05 m³ vessel",
       "NEEDS_INPUT", ""},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.name << ": " << text_of(r, "message");
    if (*c.target) { EXPECT_EQ(text_of(r, "target"), c.target) << c.name; }
  }
}

// A command verb opens the asked phrase like "what is" ("Convert the
// reactance to ..."): the quantity after it is asked, and a pronoun in its
// place names none.
TEST(ReaderAskedPhrase, ACommandVerbOpensTheAskedPhrase) {
  const std::string transformer = "A transformer's impedance is 0.01 + j0.1 pu on its own 50 MVA, 132 kV rating. ";
  const OutcomeCase cases[] = {
      {"the reactance", transformer + "Convert the reactance to a 100 MVA, 138 kV base.", "SOLVED", "X_pu_new"},
      {"the resistance", transformer + "Convert the resistance to a 100 MVA, 138 kV base.", "SOLVED", "R_pu_new"},
      {"a pronoun", "A generator's reactance is 0.2 pu on its own 50 MVA, 11 kV rating. Convert it to a 100 MVA, "
       "11 kV base.", "", ""},
  };
  for (const OutcomeCase& c : cases) expect_outcome_and_target(c.question, c.outcome, c.target, c.name);
}

}  // namespace

namespace {

// A message names what it asks in one sentence and asks in another: a
// placeholder ("Could you compute it?", "send me the number") stands for
// the thing an earlier request named, with the unit the later question
// asks in; "what does <model> give for <quantity>" asks for the quantity,
// "what does <result> <model's noun> give" the result;
// a request after the question ("The client wants the report by Friday.")
// asks nothing. A placeholder with nothing named before it names nothing.
TEST(ReaderAskedPhrase, AMessageAsksWhereItNamesTheQuantity) {
  const std::string faiman = "Hi Uma, the array sees 800 W/m² in the plane with air at 20 °C and 2 m/s wind. ";
  const OutcomeCase cases[] = {
      {"the number of an earlier request",
       "Hello Ivo, I need the equation of time for day 120 by the PVCDROM formula. Can you send me the number by "
       "noon? Ada",
       "SOLVED", "eot_min"},
      {"the placeholder's question gives the unit",
       "Hi Jo, for the sundial I need the sun's declination on day 200. What would it be in radians? Thanks, Al",
       "SOLVED", "declination_rad"},
      {"what value it should be",
       "Hi Eli, the hub-height check needs the relative air mass at a zenith angle of 30° with the Kasten-Young "
       "formula. What value should it be? Ben",
       "SOLVED", "AM_relative"},
      {"what a model gives for a quantity", faiman + "What does the Faiman model give for the module temperature?",
       "SOLVED", "T_cell_C"},
      // Without "for" the words before the model's noun name the result;
      // where they name none, or none of its results alone, nothing is asked.
      {"what a result's model gives, no 'for'",
       "Hi Rita, what does the physical IAM model give at 80 degrees angle of incidence? Regards, Bo", "SOLVED",
       "iam"},
      {"what a result's formula would give", "What would the ASHRAE IAM formula give at 70 degrees with b0 = 0.05?",
       "SOLVED", "iam"},
      {"what a model of several results gives",
       "What does the Perez model give with tilt 30, azimuth 180, sun zenith 40 azimuth 200, DNI 800 GHI 733 DHI "
       "120, albedo 0.2, day 200?",
       "", ""},
      {"what a model gives, two results its words fit", "What does the simple air mass model give at zenith 60 "
       "degrees?", "", ""},
      {"what a model gives for a value is no quantity asked",
       "Hi Uma, air at 20 °C and 2 m/s wind. What does the Faiman model give for a plane-of-array irradiance of "
       "800 W/m²? Ola",
       "", ""},
      // What one gets for a quantity asks that quantity, never another that
      // words of the values after it name ("air density" of a power density).
      {"what we would get for a quantity, values after it",
       "Hi Sam, what would we get for the power in the wind for a 90 m rotor at 8 m/s with air density 1.225 "
       "kg/m3? Ta, Bo",
       "SOLVED", "P_wind"},
      {"what we have for a quantity, values after it",
       "Hi Sam, what do we have for the power in the wind for a 90 m rotor at 8 m/s with air density 1.225 kg/m3?",
       "SOLVED", "P_wind"},
      {"what we get for a quantity after the values",
       "Hi Sam, a 4-pole 50 Hz motor turns at 1440 rpm. What do we get for the slip? Ta, Bo", "SOLVED", "slip"},
      {"a placeholder with nothing named before", faiman + "Could you compute it with the Faiman model? Bo", "", ""},
      {"a request after the question",
       "Hi Jo, what is the equation of time on day 120 by the PVCDROM formula? The client wants the report by "
       "Friday. Thanks, Al",
       "SOLVED", "eot_min"},
      {"would you mind working out the quantity",
       "Hi Ada, the met mast logs 990 hPa at 2 m and 12 °C at 2 m. Would you mind working out the air density at "
       "the 90 m hub? Ta, Bo",
       "SOLVED", "rho"},
      {"figure out the quantity", "Hi, a 4-pole 50 Hz motor turns at 1440 rpm. Could you figure out its synchronous "
       "speed? Thanks", "SOLVED", "n_sync_rpm"},
      {"calculating the quantity", "Hi, a 4-pole 50 Hz motor turns at 1440 rpm. Would you mind calculating the slip "
       "for me? Thanks", "SOLVED", "slip"},
      {"would you mind checking the quantity", "Hi, a 4-pole 50 Hz motor turns at 1440 rpm. Would you mind checking "
       "the slip? Thanks", "SOLVED", "slip"},
      // Checking or calculating a thing tells what the writer does, not
      // what is asked: a placeholder after it stands for no quantity named.
      {"what the writer is calculating is no request",
       "Hi, I'm calculating the cell temperature for the string check: 30 kWp array, NOCT 44 °C, coefficient -0.37 "
       "%/°C, 650 W/m2 on the panels and 10 °C air. What should it be producing?",
       "", ""},
      {"what the writer is checking is no request",
       "Hi, I'm checking the SCADA logs of a 2 MW turbine. Curve points: 3.5 m/s 0, 5 m/s 120 kW, 7 m/s 480 kW, 9 m/s "
       "1050 kW, 11 m/s 1700 kW, 13 m/s 2000 kW, 25 m/s 2000 kW. At 11.8 m/s, what should it be producing in kW?",
       "SOLVED", "P_kW"},
      {"work out the quantity",
       "Hi Ada, the met mast logs 990 hPa at 2 m and 12 °C at 2 m. Could you work out the air density at the 90 m "
       "hub? Ta, Bo",
       "SOLVED", "rho"},
      // Getting or finding a thing for someone asks that thing, before the
      // values as after them.
      {"get me the quantity",
       "Hi, could you get me the equivalent series resistance from these tests? Open circuit 220 V, 1.1 A, 65 W; "
       "short circuit 48 V, 41.7 A, 310 W. Thanks",
       "SOLVED", "Req"},
      {"get us another quantity",
       "Hi, could you get us the magnetizing reactance from these tests? Open circuit 220 V, 1.1 A, 65 W; short "
       "circuit 48 V, 41.7 A, 310 W. Thanks",
       "SOLVED", "Xm"},
      {"find me the quantity", "Hi, can you find me the synchronous speed of a 6-pole machine on a 50 Hz supply? "
       "Thanks", "SOLVED", "n_sync_rpm"},
      {"get me the quantity after the values", "Hi, a 4-pole 50 Hz motor turns at 1440 rpm. Could you get me the "
       "slip? Thanks", "SOLVED", "slip"},
  };
  for (const OutcomeCase& c : cases) expect_outcome_and_target(c.question, c.outcome, c.target, c.name);
}

// A percent sign apart beside the asked words, before them after an arrow
// or opening the question ("-> % volt drop?", "% voltage drop? ..."), or
// after them closing a run typed without marks ("... 1.5Mvar voltage drop
// %?"), says the answer is asked in percent: the words beside it ask.
TEST(ReaderAskedPhrase, APercentSignBesideTheAskedWordsIsTheAnswersUnit) {
  const std::string line = "11kV feeder R .8 X 1.6 ohm, load 3MW 1.5Mvar";
  const TargetCase cases[] = {
      {"before the words after an arrow", line + " -> % volt drop?", "voltage_drop_pct"},
      {"opening the question", "% voltage drop? " + line, "voltage_drop_pct"},
      {"closing a run without marks", "2 bus Vs 11kV R .8 X 1.6 ohm load 3MW 1.5Mvar voltage drop %?",
       "voltage_drop_pct"},
      {"a regulation after an arrow", "short line 11kV 3MW pf .9 lag R 1.5 X 3 ohm -> % regulation?", "regulation_pct"},
      {"no words after it", line + " -> %?", ""},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

// A symbol closing the asked words that restates them ("Find: angle of
// incidence θ") names no more than they do; one that says more than the
// words ("the angle θz" of a zenith angle), or one Latin letter, is read
// as before.
TEST(ReaderAskedPhrase, ASymbolRestatingTheAskedWordsNamesNoMore) {
  const std::string aoi = "Given: tilt 15 deg, surface azimuth 90 deg, solar zenith 62 deg, solar azimuth 100 deg. ";
  const std::string sun = "Given: lat 40 deg, decl 10 deg, hour angle 30 deg. ";
  const TargetCase cases[] = {
      {"a Greek letter after the complement", aoi + "Find: angle of incidence θ.", "aoi_deg"},
      {"its name spelt out after the head", aoi + "Find: the incidence angle theta.", "aoi_deg"},
      {"a symbol with its subscript", sun + "Find: the zenith angle θz.", "zenith_deg"},
      {"a symbol that says more than the words", sun + "Find: the angle θz.", "zenith_deg"},
  };
  for (const auto& c : cases) expect_target_or_refused(ask(c.question), c.target, c.name);
}

}  // namespace

// "What number should I use for ...", "what figure do you get for ...": a
// generic noun asks nothing itself; the phrase after "for" names what is
// asked, and a word of a stated value's name ("air density 1.225") never
// does. Where the words after "for" state a value, nothing names it.
TEST(ReaderAskedPhrase, AGenericNounAsksWhatFollowsItsFor) {
  const OutcomeCase cases[] = {
      {"wind, number should I use",
       "What number should I use for the power in the wind for a 90 m rotor at 8 m/s with air density 1.225 kg/m3?",
       "SOLVED", "P_wind"},
      {"wind, figure do you get",
       "What figure do you get for the power in the wind through a 90 m rotor at 8 m/s with air density 1.225 kg/m3?",
       "SOLVED", "P_wind"},
      {"wind, value after a comma",
       "What value should we use for the power in the wind through an 80 m rotor at 10 m/s, air density 1.2 kg/m3?",
       "SOLVED", "P_wind"},
      {"wind, the density asked",
       "What figure should we use for the power density in the wind for a 90 m rotor at 8 m/s with air density "
       "1.225 kg/m3?",
       "SOLVED", "power_density"},
      {"wind, nothing named after for", "What number do you get for a 90 m rotor at 8 m/s with air density 1.225 kg/m3?",
       "", ""},
      {"PV", "What figure would you give for the DC power of a 100 kW PVWatts array at 800 W/m2 with cells at 45 C "
             "and temperature coefficient -0.4 %/C?",
       "SOLVED", "pdc"},
      {"line", "What result would you give for the voltage regulation of a short line: 33 kV at the load end, 6 MW "
               "at 0.9 pf lagging, R 2 ohm, X 5 ohm?",
       "SOLVED", "regulation_pct"},
      {"battery", "A 100 Ah battery starts at 80% state of charge and is discharged at 20 A for one hour, then 10 A "
                  "for one hour. What number should I use for the final SOC?",
       "SOLVED", "SOC"},
  };
  for (const OutcomeCase& c : cases) expect_outcome_and_target(c.question, c.outcome, c.target, c.name);
}

// Where the asked noun's name ends: a subject pronoun after it opens a
// clause said of the result ("the line current it draws"), a present
// participle goes on through an article into its object only before a
// superlative ("carrying the most energy", not "hitting the panels"), and
// a terse question's asked words end at its question mark when more
// values follow it.
TEST(ReaderAskedPhrase, WhereTheAskedNameEnds) {
  const std::string motor =
      "A 400 V, 50 Hz, 4-pole, delta-connected induction motor has R1 0.5 ohm, X1 1.5 ohm, R2' 0.45 ohm, X2' 1.5 ohm "
      "and Xm 50 ohm per phase. ";
  const std::string weibull = "Weibull k 2, c 7.5 m/s, air density 1.2 kg/m3. ";
  const OutcomeCase cases[] = {
      {"a pronoun after the noun", motor + "What is the line current it draws at starting?", "SOLVED", "I_start"},
      {"a pronoun with a verb of expecting", "A lead-acid battery lasts 10 h at 4 A and 2 h at 15 A. Using Peukert's law, "
       "what run time can we expect at 8 A?", "SOLVED", "runtime_h"},
      {"a participle's object with a superlative", weibull + "What is the wind speed carrying the most energy?", "SOLVED",
       "v_max_energy"},
      {"the same with 'maximum'", weibull + "Find the wind speed carrying the maximum energy.", "SOLVED", "v_max_energy"},
      {"a participle's object that says where names no result",
       "Isotropic sky: tilt 30, azimuth 180, sun zenith 40 azimuth 170, DNI 800, GHI 700, DHI 120 W/m2, albedo 0.2. "
       "What is the total irradiance hitting the panels?", "", ""},
      {"the asked words before the question mark, values after it",
       "dc power flow, slack bus 1. lines 1-2 0.1, 2-3 0.2, 1-3 0.25 pu. slack power? injections bus 2 -0.4, bus 3 -0.9 pu",
       "SOLVED", "P_slack"},
  };
  for (const OutcomeCase& c : cases) expect_outcome_and_target(c.question, c.outcome, c.target, c.name);
}

// A name written before "=" and a value names that value: it ends the
// asked head before it ("haurwitz ghi z=60deg" asks the GHI, the zenith
// stated), where it had been read as a word asked.
TEST(ReaderAskedPhrase, ANameBeforeEqualsEndsTheHead) {
  const struct {
    const char* name;
    const char* question;
    const char* target;
    const char* input;
    const char* value;
  } cases[] = {
      {"a symbol glued to its value", "haurwitz clear sky ghi zenith=40?", "ghi", "zenith", "40.0"},
      {"a letter apart from its value", "air mass relative z = 48.2 deg", "AM_relative", "zenith", "48.2"},
      {"a day's symbol", "extraterrestrial irradiance n=100?", "G_on", "n", "100.0"},
  };
  for (const auto& c : cases) {
    const auto r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
    EXPECT_EQ(input_text(r, c.input), c.value) << c.name;
  }
}

// A noun of the way a result is worked out ("model", "formula") or of a
// number worked out ("estimate", "ballpark") among the asked words says how
// the answer is produced, not which result: the result the other words name
// is asked. A word beside them that names something else ("uncertainty",
// "series", "peak") still refuses.
TEST(ReaderAskedPhrase, AWayOfWorkingAmongTheAskedWordsNamesNoResult) {
  const OutcomeCase cases[] = {
      {"IAM, the model gives", "What does the physical IAM model give at 70 degrees angle of incidence?", "SOLVED",
       "iam"},
      {"POA, model then the result",
       "reindl model aoi? tilt 30 az 180 sun zen 40 az 160 dni 700 ghi 650 dhi 110 alb .2 day 100", "SOLVED",
       "aoi_deg"},
      {"shear, an estimate", "What is the log-law estimate at 80 m if the mast at 10 m reads 6 m/s over grass, z0 0.03 m?",
       "SOLVED", "v2"},
      {"clear sky, a ballpark", "Our ballpark clear-sky GHI by Haurwitz at a zenith angle of 30 degrees?", "SOLVED",
       "ghi"},
      {"IAM, the model's uncertainty", "What is the model uncertainty of the physical IAM at 80 degrees incidence?", "",
       ""},
      {"IAM, another result beside the model",
       "What is the model series resistance of the physical IAM at 80 degrees incidence?", "", ""},
      {"IAM, the estimate of a peak", "Physical IAM model at aoi 50: what is the estimate of the peak IAM?", "", ""},
      {"shear, an error estimate",
       "What is the error estimate of the log-law speed at 80 m if the mast at 10 m reads 6 m/s over grass, z0 0.03 m?",
       "", ""},
  };
  for (const OutcomeCase& c : cases) expect_outcome_and_target(c.question, c.outcome, c.target, c.name);
}
