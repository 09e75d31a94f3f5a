// Questions as engineers type them outside a textbook, on the built-in
// model, one table per form: exercises laid out as "Given: ... Find: ...",
// with lines and bullets for the values; questions sent as messages, with
// a greeting, a sign-off and the numbers of other things around them.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::close;
using energy::testing::output_value;
using energy::testing::text_of;

struct Case {
  const char* why;
  const char* question;
  const char* capability;
  const char* target;  // "" for a question that must not be solved
  double value;        // the target's row in the answer
};

void check(const Case& c) {
  const qv::AskResult r = ask(c.question);
  if (std::string(c.target).empty()) {
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.why << ": " << text_of(r, "target");
    return;
  }
  ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.why << ": " << text_of(r, "message");
  EXPECT_EQ(text_of(r, "capability"), c.capability) << c.why;
  EXPECT_EQ(text_of(r, "target"), c.target) << c.why;
  const std::optional<double> value = output_value(*r.find("answer"), c.target);
  ASSERT_TRUE(value) << c.why;
  EXPECT_TRUE(close(*value, c.value)) << c.why << ": " << *value;
}

TEST(ReaderRegisters, GivenFindExercises) {
  const Case cases[] = {
      {"'Find:' asks for what follows its colon",
       "Given: 6-pole induction motor, 60 Hz supply, rotor speed 1164 rpm.\nFind: the slip.",
       "energy_synchronous_speed", "slip", 0.03},
      {"'Required:' asks as 'Find:' does; a unit in brackets after the asked words is the answer's",
       "Given:\n* rotor diameter 100 m\n* air density 1.2 kg/m³\n* wind speed 8 m/s\nRequired: power in the wind (kW).",
       "energy_wind_power", "P_wind", 2412743.15796},
      {"bullet lines are values apart",
       "Given:\n- NOCT 45 °C\n- ambient temperature 20 °C\n- plane-of-array irradiance 800 W/m²\nFind: cell temperature.",
       "energy_cell_temperature_noct", "T_cell_C", 45.0},
      {"a line break without a mark parts two values as a semicolon does",
       "Given:\nair 20 °C\nNOCT 45 °C\nirradiance 800 W/m2\nFind: cell temperature.",
       "energy_cell_temperature_noct", "T_cell_C", 45.0},
      {"a bracket between 'Find' and its colon names the model",
       "Given: GHI 500 W/m², solar zenith 40°, day of year 120.\nFind (Erbs model): the diffuse fraction.",
       "energy_erbs_decomposition", "diffuse_fraction", 0.689813250113},
      {"a command and a symbol closing the question ask; they are no sign-off's name",
       "Transformer tests: V_sc = 18 V, I_sc = 5 A, P_sc = 40 W; V_oc = 240 V, I_oc = 0.5 A, P_oc = 30 W. Find R_eq.",
       "energy_transformer_tests", "Req", 1.6},
      {"'Calculate' closing the question asks as 'Find' does",
       "Transformer tests: V_sc = 18 V, I_sc = 5 A, P_sc = 40 W; V_oc = 240 V, I_oc = 0.5 A, P_oc = 30 W. Calculate "
       "X_m.",
       "energy_transformer_tests", "Xm", 495.741868315},
      {"'at which' says what the asked load is, it asks nothing",
       "Given: rating 100 kVA; core loss 400 W; full-load copper loss 1600 W.\nFind: the kVA load at which efficiency "
       "is a maximum.",
       "", "", 0.0},
  };
  for (const Case& c : cases) check(c);
}

TEST(ReaderRegisters, MessagesAroundTheQuestion) {
  const Case cases[] = {
      {"a team's meeting time after the question, where the capability takes a time",
       "Hello Petra, the cell has OCV 3.8 V, R0 8 mohm, R1 5 mohm, C1 4000 F. If we draw 50 A for 90 s, how much heat "
       "is dissipated in the two resistances? Thermal team meets at 15:30. Thanks, Guy",
       "energy_battery_rc_discharge", "heat", 2555.53907204},
      {"a sync's time, and a visit's date beside the question's own day",
       "Hello Andres, for the sundial (site visit on 9 Nov), what's the equation of time on day 40 with the PVCDROM "
       "expression? We'll go over it at the 13:00 sync. Clara",
       "energy_equation_of_time", "eot_min", -14.5033097226},
      {"a greeting, a ticket number, a call's time and a sign-off are no values",
       "Hello Priyanka, quick one for the Bayview retrofit (ticket 5521): what is the synchronous speed of a 6-pole "
       "motor on 60 Hz? We go through it at the 4 pm call. Best, Tomasz",
       "energy_synchronous_speed", "n_sync_rpm", 1200.0},
      {"a project's code and a deadline in one bracket",
       "Dear all, for the site visit report (project 2023-77, due 18 March): the rooftop array has tilt 20° facing "
       "azimuth 160°, and the sun is at zenith 35° and azimuth 200°. What is the angle of incidence? Kind regards, Ines",
       "energy_angle_of_incidence", "aoi_deg", 23.0695806731},
      {"a code glued to a name, and an hour after 'talk at'",
       "Hey Jo, the DLX-4 stack runs 80 cells at 0.7 V per cell and 120 A. What is the stack power? Talk at 3. Rui",
       "energy_stack_electrical_power", "P", 6720.0},
      {"a date to a capability that takes no day says when, not what",
       "Hi team, the inspection on 9 August found hot cells. With NOCT 46 °C, ambient 31 °C and 870 W/m² on the "
       "modules, what is the cell temperature? Cheers, Bo",
       "energy_cell_temperature_noct", "T_cell_C", 59.275},
      {"a weekday's time goes, the question's own values stay",
       "Morning Lee, before Friday 09:30: at what clock time is sunrise at latitude 51.5° N, longitude 0.1° W, UTC+0 "
       "on day 172? Ana",
       "energy_sunrise_sunset", "sunrise_h", 3.82541305291},
      {"a time that is the question's, set aside as a call's, leaves the question short",
       "Before the 10:00 call: what is the sun elevation at 40° N, 105° W on day 172, UTC-7?", "", "", 0.0},
      {"a clock time to a capability that takes no time says when, not what",
       "Power in the wind through a 90 m rotor with air density 1.225 kg/m^3 at 8 m/s at 13:30?", "energy_wind_power",
       "P_wind", 1995036.99874},
      {"a code after a thing's word is its name, though its letter is an input's symbol",
       "Hi Tariq, for the efficiency check at unit T-3310 (review Friday): what is the maximum efficiency of a 500 "
       "kVA transformer with 1.2 kW core loss and 4.8 kW full-load copper loss at 0.8 pf? Bo",
       "energy_transformer_max_efficiency", "efficiency_max_pct", 98.814229249},
      {"a default said beside an optional input's word is that input's default",
       "Hi team, I need the top-of-atmosphere normal irradiance for day 355. Solar constant as usual (default). "
       "Thanks, Dimitri",
       "energy_extraterrestrial_irradiance", "G_on", 1412.70856436},
      {"standard coefficients are the defaults of the coefficients",
       "Hi Li, what module temperature does the Faiman model give with standard coefficients for 820 W/m2 in-plane, "
       "20 degC air and 3 m/s wind? Thanks, Devon",
       "energy_cell_temperature_faiman", "T_cell_C", 38.014059754},
      {"a default said in another clause leaves the input's word unanswered",
       "Defaults are fine; what is the extraterrestrial irradiance on day 100 with the new solar constant?", "", "", 0.0},
      {"a default denied is no default", "What is the extraterrestrial irradiance on day 100? The solar constant is not the default.",
       "", "", 0.0},
      {"a time of the question in a clause of its own stays",
       "Meeting at the site: what is the hour angle at 10:30 on day 100 at longitude 10° E, UTC+1?",
       "energy_solar_time_hour_angle", "hour_angle_deg", -27.906635562},
  };
  for (const Case& c : cases) check(c);
}


TEST(ReaderRegisters, SymbolsWrittenInGreek) {
  const Case cases[] = {
      {"a Greek letter alone is the symbol of its name",
       "Given: effective irradiance 800 W/m²; cell temperature 45 °C; rating 5 kW; γ −0.0035 /K. Find: DC power.",
       "energy_pvwatts_dc", "pdc", 3720.0},
      {"a Greek letter with its subscript glued",
       "De Soto photocurrent at 800 W/m² and cell 45 °C: IL_ref 9 A, I0_ref 1e-10 A, a_ref 1.9 V, Rsh_ref 400 ohm, "
       "Rs 0.3 ohm, αsc 0.004 A/K?",
       "energy_desoto_parameters", "IL", 7.264},
      {"a Greek letter with its subscript after '_'",
       "De Soto photocurrent at 800 W/m² and cell 45 °C: IL_ref 9 A, I0_ref 1e-10 A, a_ref 1.9 V, Rsh_ref 400 ohm, "
       "Rs 0.3 ohm, α_sc = 0.004 A/K?",
       "energy_desoto_parameters", "IL", 7.264},
  };
  for (const Case& c : cases) check(c);
}


TEST(ReaderRegisters, PhoneTyping) {
  const Case cases[] = {
      {"units glued in lower case, resistances typed bare after their symbols",
       "single diode mpp: il 8.2a, i0 4e-10 A, rs 0.4 rsh 280 nnsvth 1.75v. vmp?", "energy_single_diode_mpp", "Vmp",
       33.3571390776},
      // A current's symbol typed in small letters names it where the
      // letters are no word: a letter and a digit, or two letters the
      // model and the stop words do not hold.
      {"a saturation current typed bare after its symbol in small letters",
       "sdm il 8.2a i0 2e-10 rs .4 rsh 200 nnsvth 1.5v, voc?", "energy_single_diode_mpp", "Voc", 36.6213820514},
      {"a photocurrent and a saturation current both typed bare in small letters",
       "sd model il 9.8 i0 4e-10 rs .25 rsh 400 nnsvth 1.7v, vmp?", "energy_single_diode_mpp", "Vmp", 33.308802283},
      // A symbol the model writes in small letters, typed so or with the
      // textbooks' capital, names the value after it, not the one before.
      {"a small-letter symbol between two bare values", "rotor 120m wind 9m/s rho 1.2 cp 0.45, power out?",
       "energy_wind_power", "P", 2226094.85522},
      {"the same with its capital", "wind pwr D 40m v 8m/s rho 1.2 Cp .42, P?", "energy_wind_power", "P",
       162136.340215},
      // The noun of the capability's own model's name ("power" of "power
      // law") asks no power: the place after the values asks the result.
      {"the model's name first, the place asked last", "power law 6.5m/s at 50m alpha .2, hub 140m?",
       "energy_wind_shear_power_law", "v2", 7.98628791404},
      {"the same with a power asked at the place", "power law 6.5m/s at 50m alpha .2, power at hub 140m?",
       "energy_wind_shear_power_law", "", 0.0},
      {"a word typed short for an input's noun between two bare values",
       "wind pwr rho 1.2 dia 60m v 9m/s, power in the wind?", "energy_wind_power", "P_wind", 1236719.36401},
      {"a unit spelt as a stop word ('A') says nothing of the symbol after it",
       "single diode, il 9.1 A i0 1e-10 A rs .3 rsh 450 nnsvth 1.95v, current at 28v?", "energy_single_diode_current",
       "I", 9.03106614384},
      // A short name values are typed after ends the asked words that run
      // into the values: "aoi" names the 63 and is no word of the result.
      {"the angle of incidence typed by its short name after the asked words, with no mark",
       "ashrae iam aoi 63 b0 0.05", "energy_iam_ashrae", "iam", 0.939865536771},
      {"the same with its values the other way round", "ashrae iam b0 .07 aoi 48", "energy_iam_ashrae", "iam",
       0.965386641509},
      // A unit written once after a run of values each named by its
      // input's symbol as typed, without "_" or capitals, is every one's.
      {"phase spacings named by their symbols typed without '_', one unit after the last",
       "gmd dab 3.1 dbc 3.1 dca 6.2 m", "energy_geometric_mean_distance", "GMD", 3.90575525467},
      {"a resistance and a reactance typed by their letters, one unit after the last",
       "cable r 4 x 12 ohm, x in pu on 100 MVA 66 kV base?", "energy_per_unit_impedance", "X_pu", 0.275482093664},
      // A unit at another scale than the inputs' own may be the last
      // value's alone: the bare ones are left for the writer to say.
      {"a run of symbols before a unit at another scale", "GMD Dab 3.1, Dbc 3.1, Dca 620 cm",
       "energy_geometric_mean_distance", "", 0.0},
      // A machine's star connection typed by its letter restates what the
      // capability assumes; a delta connection or salient poles are not
      // what it computes for.
      {"a star connection typed as 'Y' after the line voltage",
       "sync gen 11kV Y, 250A, pf .85 lag, Xs 3 ohm, Ra 0.15 ohm, power angle?", "energy_synchronous_generator",
       "delta_deg", 5.20768102902},
      {"a delta-connected machine where the capability takes star",
       "sync gen delta-connected 11kV, 250A, pf .85 lag, Xs 3 ohm, Ra 0.15 ohm, power angle?",
       "energy_synchronous_generator", "", 0.0},
      {"salient poles where the capability takes a cylindrical rotor",
       "salient pole sync gen 11kV Y, 250A, pf .85 lag, Xs 3 ohm, Ra 0.15 ohm, power angle?",
       "energy_synchronous_generator", "", 0.0},
      // Clouds over the site are not the cloudless sky a clear-sky model
      // computes for; the secant formula is the simple air-mass model.
      {"an overcast sky for a clear-sky model", "haurwitz ghi zenith 30 deg, overcast?", "energy_clear_sky_haurwitz",
       "", 0.0},
      {"a cloudy day for a clear-sky model", "clear sky ghi haurwitz, zenith 45, cloudy day", "energy_clear_sky_haurwitz",
       "", 0.0},
      {"partly cloudy weather for a clear-sky model", "Haurwitz clear-sky GHI for zenith 50 degrees in partly cloudy "
       "weather?", "energy_clear_sky_haurwitz", "", 0.0},
      {"a cloudless day restates the model", "Clear-sky GHI at zenith 30 degrees by Haurwitz on a cloudless day?",
       "energy_clear_sky_haurwitz", "ghi", 888.271335291},
      {"the secant formula", "Air mass at zenith 60 degrees using the secant formula?", "energy_air_mass",
       "AM_relative", 2.0},
      // A bare number typed right before the word that tells lagging or
      // leading is the power factor that word tells, "pf" left out.
      {"a power factor typed bare before 'leading'",
       "short line, rcv end 33 kV, 10 MW 0.9 leading, R 2 ohm, X 6 ohm per phase, sending end voltage?",
       "energy_short_line", "Vs", 32793.5364377},
      {"a power factor typed bare before 'lag'", "syn gen 11kV Y, 250A 0.85 lag, Xs 3 ohm Ra 0.15 ohm, power angle?",
       "energy_synchronous_generator", "delta_deg", 5.20768102902},
      {"a reactive power before 'lagging' is no power factor",
       "short line 11kV rcv end, 2MW, 1.5 Mvar lagging, R 1.2 X 2.0 ohm, efficiency?", "energy_short_line", "", 0.0},
      // An optional resistance the worked example leaves out, typed bare
      // after its symbol, is in ohms as the reactance beside it is; one
      // far from any impedance of the capability is left unread.
      {"an armature resistance typed bare after its symbol",
       "sync gen 11kV Y, 250A, pf .85 lag, Xs 3 ohm Ra .15 -> power angle?", "energy_synchronous_generator",
       "delta_deg", 5.20768102902},
      {"an armature resistance typed bare, far from any impedance of the machine",
       "sync gen 11kV Y, 250A, pf .85 lag, Xs 3 ohm Ra 3000 -> power angle?", "energy_synchronous_generator", "", 0.0},
      // A comma after it, before a value with a unit of another dimension
      // ("Ra .15, 250A"), joins it to no list; one with its unit does.
      {"an armature resistance typed bare before a comma and a current",
       "sync gen 11kV Y, Xs 3 ohm Ra .15, 250A, pf .85 lag -> power angle?", "energy_synchronous_generator",
       "delta_deg", 5.20768102902},
      {"an armature resistance typed bare in a list of resistances",
       "sync gen 11kV Y, Xs 3 ohm Ra .15, 0.2 ohm, 250A, pf .85 lag -> power angle?", "energy_synchronous_generator",
       "", 0.0},
      // A symbol that is also a stop word ("a" of an induction factor) is
      // read right before a bare number that no noun follows; before a
      // noun or with a unit it is the article it also is.
      {"an induction factor typed after its symbol 'a'", "actuator disc Ct? a 0.25 D 80m 9 m/s 1.225 kg/m3",
       "energy_actuator_disc", "Ct", 0.75},
      {"'a' before a number and a noun is an article",
       "actuator disc, a 0.25 rotor, D 80m, 9m/s, 1.225 kg/m3, Ct?", "energy_actuator_disc", "", 0.0},
      {"'a' before a number with a unit is an article",
       "actuator disc a 0.25 m, D 80m, 9m/s, 1.225 kg/m3, Ct?", "energy_actuator_disc", "", 0.0},
      // Symbols typed with "=" one after another: each names the bare
      // value after it, though a number ends right before it.
      {"impedances typed 'R1=.3 X1=.8 ...' one after another, no unit",
       "IM 380V 60Hz 6p star R1=.3 X1=.8 R2=.25 X2=.8 Xm=30, slip at max torque?", "energy_induction_max_torque",
       "s_maxT", 0.155531923112},
      {"a line's 'R=8 X=100' after its power factor", "long line 345kV recv, 300MW pf .9 lag, R=8 X=100 B=1.1mS -> "
       "transmission eff?", "energy_long_line", "efficiency_pct", 97.9280597874},
      {"'X=0.4' far from the line's reactance (per km?) is left unread",
       "long line 345kV recv, 300MW pf .9 lag, R=0.03 X=0.4 B=1.1mS -> transmission eff?", "energy_long_line", "",
       0.0},
      // The asked speed's height, then the measured speed and its height in
      // one run of values: the measured speed is given, no place of the
      // result.
      {"the asked height, then a measured speed and its height, no question mark",
       "log law v @120m, 6.2 m/s at 40m, z0 0.1m", "energy_wind_shear_log", "v2", 7.33684995316},
      {"the same by the power law, its height after '@'", "power law ws at 120m, 6.5 m/s @40m, alpha 0.2",
       "energy_wind_shear_power_law", "v2", 8.0972511075},
      // A density typed right before the asked words is given, no place of
      // the result, which is a height or a speed where it has one.
      {"a density typed bare after 'rho' right before the asked words",
       "actuator disk a 0.15 D 100m U 10m/s rho 1.2 power coeff?", "energy_actuator_disc", "Cp", 0.4335},
      {"several asked heights stay unread", "speed at 60, 80 and 100 m? 6 m/s at 10 m, alpha .2",
       "energy_wind_shear_power_law", "", 0.0},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
