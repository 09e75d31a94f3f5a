// The question reader on a corpus of questions typed as engineers type them:
// every one of the ten topics and the 79 capabilities, in running text and
// mixed word orders, the asked quantity before or after the values,
// percentages, units glued to their numbers ("20A"), choices written
// "star-connected" or "delta connected", per-unit values, values after
// "of", "at", "with" and "and". Each question is solved with its capability
// and the value computed from the inputs it states, or needs exactly what
// it does not state. The questions the reader does not read yet say why;
// none of them may be answered with anything but their own value. The
// traps beside them must never be solved.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "model/engine.h"
#include "reader/input_values.h"
#include "reader/question_text.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::close;
using energy::testing::output_value;
using energy::testing::text_of;

// One row of the corpus, checked in two ways once it is read: the reader's answer is compared with
// the number typed in value, and then output by output with what the engine gives for inputs. The
// two guard different things. The typed number does not move when a formula in the engine does,
// while the engine run covers the outputs that have no typed number. The rows are filled by
// position, so reordering or inserting a field here means changing the whole table below.
struct SolvedQuestion {
  // Takes part in no comparison; it is printed when a row that should be solved is not, so that
  // the failing field can be seen without looking up the question.
  const char* topic;
  // Passed to ask() as it stands. Long questions are split into adjacent string literals, which
  // the compiler joins without adding a blank, so a piece that ends between two words has to carry
  // its own trailing space. Without it two words, or a number and its neighbour, would run
  // together and the row would test another question.
  const char* question;
  // Used twice: the reader must have picked this capability, and expect_outputs_of hands the same
  // name to the engine. A wrong name here therefore shows up both as a mismatch with the reader
  // and as an expected side computed for the wrong problem.
  const char* capability;
  // The output's symbol, not its wording in the question. It must match the answer's target, and
  // it is also the key under which the number is looked up in the answer. Capabilities with
  // several outputs have rows that differ mainly here, such as P, S, Q, V_phase and I_phase of the
  // three-phase power.
  const char* output;  // the asked output
  // Written in the unit of the output, which need not be the unit used in the question. The short
  // line is given 33 kV and its Vs is 46183.5, in volts; the power curve's output P_kW is 1400, in
  // kilowatts, halfway between 800 at 8 m/s and 2000 at 12 m/s for a wind of 10 m/s. The number is
  // compared only in rows whose not_yet is null.
  double value;        // its value from the inputs the question states
  // A JSON object keyed by input symbol. Quantities with a unit are strings such as "400 V", plain
  // numbers stand alone, and percentages are written as fractions: 85% is 0.85 and a gamma of -0.4
  // % is -0.004. Optional inputs the question does not state are left out here too, so that both
  // sides fall back on the same default. The power-law row at 80 m has no alpha, and its 8.0754 is
  // 6 · 8^(1/7).
  const char* inputs;  // those inputs, as a request writes them
  // The test only asks whether this pointer is null, so an empty string would still mark the row
  // as not read. The text itself is never printed. Setting it to nullptr moves the row from the
  // lenient branch of the test to the strict one, where the question has to be solved and the
  // number in value is compared for the first time.
  const char* not_yet;  // why the reader does not read it yet; null when it does
};

// Every output of an answer equals the one the stated inputs give.
void expect_outputs_of(const qv::JsonValue& answer, const SolvedQuestion& c) {
  // request_inputs is given a whole request object, so the row's inputs are first placed under the
  // "inputs" key of an otherwise empty one. That way the units and lists in the table are turned
  // into engine inputs by the library's own conversion and not by a second one written for the
  // test.
  qv::JsonValue request = qv::JsonValue::object();
  // The row's text has to be valid JSON: the parse result is unwrapped on the spot, with no branch
  // for a text that does not parse. Long objects are split into adjacent raw literals, and each
  // piece ends at the first closing parenthesis followed by a quote, so those two characters
  // cannot stand next to each other inside a piece.
  request.append("inputs", qv::json_parse(c.inputs).value());
  // The expected side never sees the question. Capability and inputs come straight from the row,
  // and the engine solves them with the native model, so a misread number or a wrongly chosen
  // capability in the reader's answer cannot slip into the values it is compared with.
  const qv::Answer expected =
      qv::solve(energy::native_model(), c.capability, qv::request_inputs(request), std::nullopt);
  // Guards the table itself: if the row's own inputs do not solve, there is nothing to compare
  // with, and the failure prints those inputs rather than blaming the reader. A fatal assertion
  // leaves only this helper, which is why it returns void; the calling test carries on with its
  // next row.
  ASSERT_EQ(expected.outcome, "SOLVED") << c.inputs;
  // The answer is JSON, while the expected side is a typed Answer. The code below relies on
  // "values" being an array with one entry per output, each entry itself an array that holds the
  // output's value in second place.
  const qv::JsonValue* values = answer.find("values");
  // Both halves are needed: the pointer is null when there is no such member, and a member of
  // another kind has no entries to walk through. The assertion is fatal because the next lines use
  // the pointer and index into its items.
  ASSERT_TRUE(values && values->is_array()) << c.question;
  // The loop below runs over the expected outputs and uses the same index in the answer's list, so
  // equal lengths have to be settled first. A shorter list would be read past its end, and a
  // longer one would leave outputs that nobody compared.
  ASSERT_EQ(values->items().size(), expected.values.size()) << c.question;
  // Outputs are paired by position, not by symbol. This holds as long as both lists come from the
  // same capability, which both callers check before they call. The symbol is taken from the
  // expected side and serves only to name the output in a failure.
  for (std::size_t i = 0; i < expected.values.size(); ++i) {
    // Index 1 is the value within the output's entry. The entry is reached by position, so the
    // length check above is what makes the first index valid.
    const qv::JsonValue& got = values->items()[i].items()[1];
    // The typed side keeps its value as a JsonValue as well, so both sides can go through the same
    // comparison and the same writer without converting units or types here.
    const qv::JsonValue& want = expected.values[i].value;
    // The kind of the reader's value decides how the two are compared. Numbers and arrays go to
    // numbers_equal, so they do not depend on how their digits are written; other kinds, such as
    // text, must be written identically. If the reader gave text where the engine gives a number,
    // the second way is taken and the two written forms differ, the text being in quotes, so the
    // output fails.
    const bool equal = (got.is_number() || got.is_array()) ? qv::numbers_equal(got, want)
                                                            : qv::json_write(got) == qv::json_write(want);
    // Not fatal, so one run lists each output of the row that differs. Seeing which ones differ
    // helps to find the misread input: in a three-phase row a wrong power factor changes P and Q
    // but leaves S, V_phase and I_phase alone.
    EXPECT_TRUE(equal) << c.question << ": " << expected.values[i].symbol << " " << qv::json_write(got) << " vs "
                       << qv::json_write(want);
  }
}

// The table is kept in a function so that it is built on the first call and not during static
// initialization. A row is plain pointers to string literals and one double, so nothing in it has
// to be freed and the rows can be copied into the vector as they are.
const std::vector<SolvedQuestion>& solved_questions() {
  // Many rows can be checked by hand. The first two must give the same √3 · 400 · 20 · 0.85 =
  // 11777.95 W, whether written "20 A" and 0.85 or "20A" and 85%. The leading load gives a
  // negative Q, -√3 · 11000 · 50 · 0.6 = -571577 var. The pack needs 400 / 3.6 = 111.1, so 112
  // cells in series, and 3 strings for 60 kWh, 336 in all. The battery at 90% loses 10 + 20 - 5 =
  // 25 Ah of 50 and ends at 0.4.
  static const std::vector<SolvedQuestion> cases{
      {"three-phase power",
       "What is the real power of a star-connected load drawing 20 A at 400 V with a power factor of 0.85?",
       "energy_three_phase_power", "P", 11777.9454915,
       R"({"VL": "400 V", "IL": "20 A", "pf": 0.85, "connection": "star"})",
       nullptr},
      {"three-phase power",
       "What is the real power of a star-connected load drawing 20A at 400V with a power factor of 85%?",
       "energy_three_phase_power", "P", 11777.9454915,
       R"({"VL": "400 V", "IL": "20 A", "pf": 0.85, "connection": "star"})",
       nullptr},
      {"three-phase power",
       "Find the apparent power of a delta connected load: line voltage 415 V, line current 32 A, power factor 0.9.",
       "energy_three_phase_power", "S", 23001.6347245,
       R"({"VL": "415 V", "IL": "32 A", "pf": 0.9, "connection": "delta"})",
       nullptr},
      {"three-phase power",
       "A 3-phase star connected load takes 50 A from a 11 kV supply at 0.8 pf leading. What is the reactive power?",
       "energy_three_phase_power", "Q", -571576.766498,
       R"({"VL": "11 kV", "IL": "50 A", "pf": 0.8, "connection": "star", "pf_type": "leading"})",
       nullptr},
      {"three-phase power",
       "What is the phase voltage of a star-connected load on a 400 V line drawing 10 A at unity power factor of 1?",
       "energy_three_phase_power", "V_phase", 230.940107676,
       R"({"VL": "400 V", "IL": "10 A", "pf": 1, "connection": "star"})",
       nullptr},
      {"three-phase power",
       "Delta-connected motor, 690 V line to line, 100 A line current, pf 0.87: what is the phase current?",
       "energy_three_phase_power", "I_phase", 57.735026919,
       R"({"VL": "690 V", "IL": "100 A", "pf": 0.87, "connection": "delta"})",
       nullptr},
      {"wind power",
       "An actuator disc of 80 m diameter has an axial induction factor of 0.3 in a 10 m/s wind with an air density "
       "of 1.225 kg/m^3. What is the power coefficient?",
       "energy_actuator_disc", "Cp", 0.588,
       R"({"a": 0.3, "rho": "1.225 kg/m^3", "D": "80 m", "v": "10 m/s"})",
       nullptr},
      {"wind power",
       "What is the thrust on an actuator disc with an axial induction factor of 0.25, a rotor diameter of 40 m, a "
       "free-stream wind speed of 8 m/s and an air density of 1.2 kg/m^3?",
       "energy_actuator_disc", "T", 36191.1473694,
       R"({"a": 0.25, "rho": "1.2 kg/m^3", "D": "40 m", "v": "8 m/s"})",
       nullptr},
      {"wind power",
       "What is the power in the wind for a rotor diameter of 100 m at 12 m/s with an air density of 1.2 kg/m^3?",
       "energy_wind_power", "P_wind", 8143008.1581,
       R"({"rho": "1.2 kg/m^3", "D": "100 m", "v": "12 m/s"})",
       nullptr},
      {"wind power",
       "A 90m rotor sees 9m/s wind in air of 1.225kg/m^3. What is the swept area?",
       "energy_wind_power", "area", 6361.72512352,
       R"({"rho": "1.225 kg/m^3", "D": "90 m", "v": "9 m/s"})",
       nullptr},
      {"wind power",
       "What power does a 60 m diameter turbine with a power coefficient of 0.4 extract from an 11 m/s wind at an "
       "air density of 1.225 kg/m^3?",
       "energy_wind_power", "P", 922011.890735,
       R"({"rho": "1.225 kg/m^3", "D": "60 m", "v": "11 m/s", "cp": 0.4})",
       "'power' fits the power in the wind, the Betz limit and the power at the given coefficient alike, and "
       "'extract' is a word of none of them"},
      {"wind power",
       "Wind speed of 5 m/s is measured at 10 m. What is the wind speed at a hub height of 120 m with a shear "
       "exponent of 0.14?",
       "energy_wind_shear_power_law", "v2", 7.08036063393,
       R"({"v1": "5 m/s", "h1": "10 m", "h2": "120 m", "alpha": 0.14})",
       nullptr},
      {"wind power",
       "Using the power law, what is the wind speed at a target height of 80 m if the measured wind speed is 6 m/s "
       "at a measurement height of 10 m?",
       "energy_wind_shear_power_law", "v2", 8.07540115579,
       R"({"v1": "6 m/s", "h1": "10 m", "h2": "80 m"})",
       nullptr},
      {"wind power",
       "With the log law, what is the wind speed at a target height of 100 m when 7 m/s is measured at a "
       "measurement height of 10 m over a surface roughness length of 0.05 m?",
       "energy_wind_shear_log", "v2", 10.0421159277,
       R"({"v1": "7 m/s", "h1": "10 m", "h2": "100 m", "z0": "0.05 m"})",
       nullptr},
      {"wind power",
       "What is the mean wind power density for a Weibull shape factor of 2 and a scale factor of 7 m/s with an air "
       "density of 1.225 kg/m^3?",
       "energy_weibull_wind", "power_density", 279.277798802,
       R"({"k": 2, "c": "7 m/s", "rho": "1.225 kg/m^3"})",
       nullptr},
      {"wind power",
       "What is the mean wind speed of a Weibull distribution with shape factor 2.2 and scale factor 8 m/s in air "
       "of 1.2 kg/m^3?",
       "energy_weibull_wind", "v_mean", 7.0849980836,
       R"({"k": 2.2, "c": "8 m/s", "rho": "1.2 kg/m^3"})",
       "'distribution' is no word of the capability: the asked result's complement keeps its doubt"},
      {"wind power",
       "What is the air density at a hub height of 100 m for a pressure of 1013 hPa measured at a height of 0 m and "
       "a temperature of 15 degC measured at 2 m?",
       "energy_hub_air_density", "rho", 1.21220557408,
       R"({"p": "1013 hPa", "h_p": "0 m", "T": "15 degC", "h_T": "2 m", "hub": "100 m"})",
       nullptr},
      {"wind power",
       "A turbine's power curve has speeds [3, 5, 8, 12, 25] m/s and powers [0, 200, 800, 2000, 2000] kW. What is "
       "its output at a wind speed of 10 m/s?",
       "energy_power_curve_output", "P_kW", 1400.0,
       R"({"speeds": [3, 5, 8, 12, 25], "powers": [0, 200, 800, 2000, 2000], "v": "10 m/s"})",
       nullptr},
      {"wind power",
       "What is the density-corrected power curve output at 7 m/s hub-height wind speed and an air density of 1.1 "
       "kg/m^3 for speeds [3, 5, 8, 12, 25] and powers [0, 200, 800, 2000, 2000]?",
       "energy_power_curve_density_corrected", "P", 547333.714512,
       R"({"speeds": [3, 5, 8, 12, 25], "powers": [0, 200, 800, 2000, 2000], "v": "7 m/s", "rho": "1.1 kg/m^3"})",
       nullptr},
      {"wind power",
       "What is the annual energy production of a turbine with power-curve speeds [3, 5, 8, 12, 25] and powers [0, "
       "150, 800, 2000, 2000] at a site with a Weibull shape factor of 2 and a scale factor of 7 m/s?",
       "energy_weibull_aep", "AEP_MWh", 4854.45480045,
       R"({"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": "7 m/s"})",
       "'site' is a word of capabilities of another field (site pressure, site altitude) that this one does not "
       "say"},
      {"solar resource",
       "What is the absolute air mass at a zenith angle of 70 degrees and a site pressure of 900 hPa?",
       "energy_air_mass", "AM_absolute", 2.57866467695,
       R"({"zenith": 70, "pressure": "900 hPa"})",
       nullptr},
      {"solar resource",
       "Relative air mass for a 60\u00b0 solar zenith angle by the Kasten 1966 model?",
       "energy_air_mass", "AM_relative", 1.99276434562,
       R"({"zenith": 60, "model": "kasten1966"})",
       nullptr},
      {"solar resource",
       "What is the angle of incidence for a surface tilt of 30 degrees, a surface azimuth of 180 degrees, a solar "
       "zenith angle of 40 degrees and a solar azimuth of 150 degrees?",
       "energy_angle_of_incidence", "aoi_deg", 19.6525913176,
       R"({"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 150})",
       nullptr},
      {"solar resource",
       "What is the clear-sky GHI by the Haurwitz model at a zenith angle of 30 degrees?",
       "energy_clear_sky_haurwitz", "ghi", 888.271335291,
       R"({"zenith": 30})",
       nullptr},
      {"solar resource",
       "What is the clear-sky DNI by Ineichen at an apparent zenith of 30\u00b0, a Linke turbidity of 3 and an "
       "altitude of 500 m on day 172?",
       "energy_clear_sky_ineichen", "dni", 910.141562587,
       R"({"zenith": 30, "linke_turbidity": 3, "altitude": "500 m", "n": 172})",
       nullptr},
      {"solar resource",
       "Using the DISC model, what is the direct normal irradiance for a global horizontal irradiance of 800 W/m^2 "
       "at a zenith of 30 degrees on day 172?",
       "energy_disc_dni", "dni", 586.69831889,
       R"({"ghi": "800 W/m^2", "zenith": 30, "n": 172})",
       nullptr},
      {"solar resource",
       "What is the equation of time on day 45?",
       "energy_equation_of_time", "eot_min", -14.2571618544,
       R"({"n": 45})",
       nullptr},
      {"solar resource",
       "What is the diffuse horizontal irradiance from the Erbs decomposition of a GHI of 600 W/m^2 at a zenith "
       "angle of 40 degrees on day 100?",
       "energy_erbs_decomposition", "dhi", 296.278766243,
       R"({"ghi": "600 W/m^2", "zenith": 40, "n": 100})",
       nullptr},
      {"solar resource",
       "Extraterrestrial irradiance on 1 January (day 1)?",
       "energy_extraterrestrial_irradiance", "G_on", 1413.981805,
       R"({"n": 1})",
       "a date written '1 January' is a second number 1, of no input"},
      {"solar resource",
       "What is the solar declination on day 80 by the Spencer formula?",
       "energy_solar_declination", "declination_deg", -0.0659240370058,
       R"({"n": 80, "method": "spencer"})",
       nullptr},
      {"solar resource",
       "What is the solar declination in radians on day 355?",
       "energy_solar_declination", "declination_rad", -0.409275919555,
       R"({"n": 355})",
       nullptr},
      {"solar resource",
       "What is the solar elevation at a latitude of 40 degrees and a longitude of -105 degrees on day 172 at a "
       "clock time of 13.5 h with a UTC offset of -7 hours?",
       "energy_solar_position", "elevation_deg", 65.0443559391,
       R"({"latitude": 40, "longitude": -105, "n": 172, "clock": 13.5, "utc_offset": -7})",
       nullptr},
      {"solar resource",
       "What is the hour angle on day 100 at a clock time of 10.5 hours at a longitude of 10 degrees with a UTC "
       "offset of 1 hour?",
       "energy_solar_time_hour_angle", "hour_angle_deg", -27.906635562,
       R"({"n": 100, "clock": 10.5, "longitude": 10, "utc_offset": 1})",
       nullptr},
      {"solar resource",
       "What is the solar zenith angle at a latitude of 52 degrees with a declination of 23.45 degrees and an hour "
       "angle of -30 degrees?",
       "energy_sun_angles", "zenith_deg", 36.6084205557,
       R"({"latitude": 52, "declination": 23.45, "hour_angle": -30})",
       nullptr},
      {"solar resource",
       "What is the day length at a latitude of 52 degrees and a longitude of 0 on day 172 with a UTC offset of 0?",
       "energy_sunrise_sunset", "day_length_h", 16.497160436,
       R"({"latitude": 52, "longitude": 0, "n": 172, "utc_offset": 0})",
       nullptr},
      {"solar resource",
       "When is sunrise at latitude 40\u00b0, longitude -75\u00b0 on day 80 with a UTC offset of -5 hours?",
       "energy_sunrise_sunset", "sunrise_h", 6.13465779177,
       R"({"latitude": 40, "longitude": -75, "n": 80, "utc_offset": -5})",
       nullptr},
      {"solar resource",
       "What is the total irradiance on the plane by the isotropic model for a tilt of 30 degrees, a surface "
       "azimuth of 180 degrees, a solar zenith of 40 degrees, a solar azimuth of 160 degrees, a DNI of 700 W/m^2, a "
       "GHI of 800 W/m^2, a DHI of 150 W/m^2 and an albedo of 0.2?",
       "energy_poa_isotropic", "poa_global", 826.467607444,
       R"({"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": "700 W/m^2", )"
       R"("ghi": "800 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2})",
       nullptr},
      {"solar resource",
       "Klucher model: what is the sky-diffuse irradiance on a plane tilted 25 degrees with a surface azimuth of "
       "180 degrees, the sun at a zenith of 35 degrees and an azimuth of 170 degrees, DNI 750 W/m^2, GHI 850 W/m^2, "
       "DHI 120 W/m^2 and albedo 0.25?",
       "energy_poa_klucher", "poa_sky_diffuse", 136.079573371,
       R"({"tilt": 25, "surface_azimuth": 180, "zenith": 35, "azimuth": 170, "dni": "750 W/m^2", )"
       R"("ghi": "850 W/m^2", "dhi": "120 W/m^2", "albedo": 0.25})",
       nullptr},
      {"solar resource",
       "What is the beam irradiance on the plane by the Hay-Davies model for a surface tilt of 30 degrees and a "
       "surface azimuth of 180 degrees, with the sun at a zenith of 40 degrees and an azimuth of 160 degrees, a DNI "
       "of 700 W/m^2, a GHI of 800 W/m^2, a DHI of 150 W/m^2, an albedo of 0.2 and day 172?",
       "energy_poa_haydavies", "poa_direct", 675.797734463,
       R"({"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": "700 W/m^2", )"
       R"("ghi": "800 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2, "n": 172})",
       nullptr},
      {"solar resource",
       "Perez: what is the total irradiance on a tilted plane with a tilt of 30 degrees, a surface azimuth of 180 "
       "degrees, a solar zenith of 40 degrees, a solar azimuth of 160 degrees, a DNI of 700 W/m^2, a GHI of 800 "
       "W/m^2, a DHI of 150 W/m^2, an albedo of 0.2 on day 172?",
       "energy_poa_perez", "poa_global", 874.323685634,
       R"({"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": "700 W/m^2", )"
       R"("ghi": "800 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2, "n": 172})",
       nullptr},
      {"solar resource",
       "What is the plane-of-array irradiance by the Reindl model for a tilt of 30 degrees, a surface azimuth of "
       "180 degrees, a solar zenith of 40 degrees, a solar azimuth of 160 degrees, a DNI of 700 W/m^2, a GHI of 800 "
       "W/m^2, a DHI of 150 W/m^2, an albedo of 0.2 on day 172?",
       "energy_poa_reindl", "poa_global", 853.402086636,
       R"({"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": "700 W/m^2", )"
       R"("ghi": "800 W/m^2", "dhi": "150 W/m^2", "albedo": 0.2, "n": 172})",
       "'plane-of-array irradiance' fits the total, beam, sky-diffuse and ground-reflected irradiance alike, as "
       "'air mass' fits the relative and the absolute one"},
      {"photovoltaics",
       "What is the module temperature by the Faiman model at a plane-of-array irradiance of 900 W/m^2, an ambient "
       "air temperature of 30 \u00b0C and a wind speed of 2 m/s?",
       "energy_cell_temperature_faiman", "T_cell_C", 53.2678386763,
       R"({"poa": "900 W/m^2", "T_air": "30 degC", "wind": "2 m/s"})",
       nullptr},
      {"photovoltaics",
       "With a NOCT of 46 \u00b0C, an air temperature of 20 \u00b0C and 1000 W/m^2 on the module, what is the cell "
       "temperature?",
       "energy_cell_temperature_noct", "T_cell_C", 52.5,
       R"({"poa": "1000 W/m^2", "T_air": "20 degC", "noct": "46 degC"})",
       nullptr},
      {"photovoltaics",
       "What is the SAPM cell temperature of an open-rack glass-glass module at 1000 W/m^2 irradiance, 25 \u00b0C "
       "air and a wind speed of 3 m/s?",
       "energy_cell_temperature_sapm", "T_cell_C", 54.0379549415,
       R"({"poa": "1000 W/m^2", "T_air": "25 degC", "wind": "3 m/s", "mount": "open_rack_glass_glass"})",
       nullptr},
      {"photovoltaics",
       "What is the ASHRAE incidence angle modifier at an angle of incidence of 60 degrees?",
       "energy_iam_ashrae", "iam", 0.95,
       R"({"aoi": 60})",
       nullptr},
      {"photovoltaics",
       "What is the physical incidence angle modifier at a 50\u00b0 angle of incidence?",
       "energy_iam_physical", "iam", 0.979841951678,
       R"({"aoi": 50})",
       nullptr},
      {"photovoltaics",
       "What is the DC output of a PV array rated 10 kW with a NOCT of 45 \u00b0C and a power temperature "
       "coefficient of -0.4 % at a plane-of-array irradiance of 900 W/m^2 and an air temperature of 30 \u00b0C?",
       "energy_pv_array_output", "pdc", 7807.5,
       R"({"poa": "900 W/m^2", "T_air": "30 degC", "noct": "45 degC", "pdc0": "10 kW", "gamma": -0.004})",
       nullptr},
      {"photovoltaics",
       "What is the PVWatts DC power of a 5kW array at 800W/m^2 effective irradiance and 45\u00b0C cell temperature "
       "with gamma -0.4%?",
       "energy_pvwatts_dc", "pdc", 3680.0,
       R"({"G_eff": "800 W/m^2", "T_cell": "45 degC", "pdc0": "5 kW", "gamma": -0.004})",
       nullptr},
      {"photovoltaics",
       "What is the AC output power of a PVWatts inverter with a DC input power of 4 kW and a DC input rating of 5 "
       "kW?",
       "energy_pvwatts_inverter", "pac", 3847.03289405,
       R"({"pdc": "4 kW", "pdc0": "5 kW"})",
       nullptr},
      {"photovoltaics",
       "What are the total PV system losses with 3% soiling and 2% shading?",
       "energy_pvwatts_losses", "total_loss_pct", 14.0756606883,
       R"({"soiling": 0.03, "shading": 0.02})",
       nullptr},
      {"photovoltaics",
       "For a photocurrent of 9 A, a saturation current of 1e-10 A, a series resistance of 0.3 ohm, a shunt "
       "resistance of 400 ohm and a modified ideality factor of 1.9 V, what is the maximum power?",
       "energy_single_diode_mpp", "Pmp", 335.251952381,
       R"({"IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V"})",
       nullptr},
      {"photovoltaics",
       "What is the terminal current at a terminal voltage of 30 V for a photocurrent of 9 A, a saturation current "
       "of 1e-10 A, a series resistance of 0.3 ohm, a shunt resistance of 400 ohm and a modified ideality factor of "
       "1.9 V?",
       "energy_single_diode_current", "I", 8.91537153425,
       R"({"V": "30 V", "IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V"})",
       nullptr},
      {"photovoltaics",
       "What is the terminal voltage at a terminal current of 5 A for a photocurrent of 9 A, a saturation current "
       "of 1e-10 A, a series resistance of 0.3 ohm, a shunt resistance of 400 ohm and a modified ideality factor of "
       "1.9 V?",
       "energy_single_diode_voltage", "V", 44.8272502811,
       R"({"I": "5 A", "IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V"})",
       nullptr},
      {"photovoltaics",
       "De Soto: what is the saturation current at an effective irradiance of 800 W/m^2 and a cell temperature of "
       "50 \u00b0C, with a short-circuit current temperature coefficient of 0.004 A/K, a modified ideality factor "
       "at reference of 1.5 V, a photocurrent at reference of 6 A, a saturation current at reference of 1e-10 A, a "
       "shunt resistance at reference of 300 ohm and a series resistance of 0.3 ohm?",
       "energy_desoto_parameters", "I0", 4.87369686841e-09,
       R"({"G": "800 W/m^2", "T_cell": "50 degC", "alpha_sc": 0.004, "a_ref": "1.5 V", "IL_ref": "6 A", )"
       R"("I0_ref": "1e-10 A", "Rsh_ref": "300 ohm", "Rs": "0.3 ohm"})",
       nullptr},
      {"photovoltaics",
       "What is the maximum power of a PV module at an effective irradiance of 800 W/m^2 and a cell temperature of "
       "50 \u00b0C, with a short-circuit current temperature coefficient of 0.004 A/K, a modified ideality factor "
       "at reference of 1.5 V, a photocurrent at reference of 6 A, a saturation current at reference of 1e-10 A, a "
       "shunt resistance at reference of 300 ohm and a series resistance of 0.3 ohm?",
       "energy_pv_module_at_conditions", "Pmp", 125.230603232,
       R"({"G": "800 W/m^2", "T_cell": "50 degC", "alpha_sc": 0.004, "a_ref": "1.5 V", "IL_ref": "6 A", )"
       R"("I0_ref": "1e-10 A", "Rsh_ref": "300 ohm", "Rs": "0.3 ohm"})",
       nullptr},
      {"power systems",
       "What is the per-unit reactance of a line with a resistance of 2 ohm and a reactance of 10 ohm on a 100 MVA, "
       "66 kV base?",
       "energy_per_unit_impedance", "X_pu", 0.229568411387,
       R"({"R": "2 ohm", "X": "10 ohm", "S_base": "100 MVA", "V_base": "66 kV"})",
       nullptr},
      {"power systems",
       "What is the base impedance for a base power of 100 MVA and a base voltage of 132 kV with a resistance of 1 "
       "ohm and a reactance of 5 ohm?",
       "energy_per_unit_impedance", "Z_base", 174.24,
       R"({"R": "1 ohm", "X": "5 ohm", "S_base": "100 MVA", "V_base": "132 kV"})",
       nullptr},
      {"power systems",
       "A generator has a per-unit resistance of 0.01 and a per-unit reactance of 0.2 on its old base of 50 MVA and "
       "11 kV. What is the per-unit reactance on a new base of 100 MVA and 11 kV?",
       "energy_per_unit_change_of_base", "X_pu_new", 0.4,
       R"({"R_pu": 0.01, "X_pu": 0.2, "S_old": "50 MVA", "V_old": "11 kV", "S_new": "100 MVA", "V_new": "11 kV"})",
       nullptr},
      {"power systems",
       "What is the power angle when 50 MW is sent over a transfer reactance of 40 ohm from a 132 kV generator to a "
       "132 kV infinite bus?",
       "energy_power_angle", "delta_deg", 6.59117852452,
       R"({"V1": "132 kV", "V2": "132 kV", "X": "40 ohm", "P": "50 MW"})",
       nullptr},
      {"power systems",
       "A short line with a resistance of 5 ohm and a reactance of 20 ohm delivers 20 MW at 33 kV and 0.8 power "
       "factor lagging. What is the sending-end voltage?",
       "energy_short_line", "Vs", 46183.5082805,
       R"({"Vr": "33 kV", "P": "20 MW", "pf": 0.8, "R": "5 ohm", "X": "20 ohm", "pf_type": "lagging"})",
       nullptr},
      {"power systems",
       "What is the voltage regulation of a short transmission line of 3 ohm resistance and 12 ohm reactance "
       "supplying 10 MW at 0.9 power factor with a receiving-end voltage of 33 kV?",
       "energy_short_line", "regulation_pct", 8.5247291696,
       R"({"Vr": "33 kV", "P": "10 MW", "pf": 0.9, "R": "3 ohm", "X": "12 ohm"})",
       nullptr},
      {"power systems",
       "A medium line (nominal pi) with R = 10 ohm, X = 40 ohm and a total shunt susceptance of 0.0003 S supplies "
       "50 MW at 132 kV and 0.8 pf lagging. What is the sending-end voltage?",
       "energy_medium_line", "Vs", 146893.066211,
       R"({"Vr": "132 kV", "P": "50 MW", "pf": 0.8, "R": "10 ohm", "X": "40 ohm", "B": "0.0003 S", )"
       R"("pf_type": "lagging"})",
       nullptr},
      {"power systems",
       "What is the transmission efficiency of a long line with a total resistance of 20 ohm, a reactance of 80 ohm "
       "and a shunt susceptance of 0.0005 S delivering 100 MW at a receiving-end voltage of 220 kV and 0.9 power "
       "factor?",
       "energy_long_line", "efficiency_pct", 95.5677208141,
       R"({"Vr": "220 kV", "P": "100 MW", "pf": 0.9, "R": "20 ohm", "X": "80 ohm", "B": "0.0005 S"})",
       nullptr},
      {"power systems",
       "A line of 2 ohm resistance and 8 ohm reactance fed at 33 kV supplies a load of 10 MW and 5 Mvar. What is "
       "the receiving-end voltage?",
       "energy_two_bus_load_flow", "Vr", 30986.241958,
       R"({"Vs": "33 kV", "R": "2 ohm", "X": "8 ohm", "P": "10 MW", "Q": "5 Mvar"})",
       nullptr},
      {"power systems",
       "What is the fault current of a single line-to-ground fault with a positive-sequence reactance of 0.2 pu, a "
       "negative-sequence reactance of 0.15 pu and a zero-sequence reactance of 0.05 pu?",
       "energy_slg_fault", "Ia", 7.5,
       R"({"X1": 0.2, "X2": 0.15, "X0": 0.05})",
       nullptr},
      {"power systems",
       "Line-to-line fault with X1 = 0.25, X2 = 0.25 and X0 = 0.1 per unit: what is the fault current Ib?",
       "energy_ll_fault", "Ib", 3.46410161514,
       R"({"X1": 0.25, "X2": 0.25, "X0": 0.1})",
       "the phase currents are described only by their symbols (|I_b|), so 'current' is no word of the asked "
       "output"},
      {"power systems",
       "What is the neutral current of a double line-to-ground fault with X1 of 0.2 pu, X2 of 0.2 pu and X0 of 0.1 "
       "pu?",
       "energy_dlg_fault", "In", 7.5,
       R"({"X1": 0.2, "X2": 0.2, "X0": 0.1})",
       nullptr},
      {"power systems",
       "What is the critical clearing angle for a mechanical input power of 0.8 pu with a pre-fault transfer limit "
       "of 2 pu, a transfer limit during the fault of 0 and a post-fault transfer limit of 1.5 pu?",
       "energy_critical_clearing", "delta_cr_deg", 71.9337828389,
       R"({"Pm": 0.8, "Pmax_pre": 2, "Pmax_fault": 0, "Pmax_post": 1.5})",
       nullptr},
      {"power systems",
       "What is the geometric mean distance of a three-phase line with a distance of 4 m between phases a and b, 5 "
       "m between phases b and c and 8 m between phases c and a?",
       "energy_geometric_mean_distance", "GMD", 5.42883523319,
       R"({"D_ab": "4 m", "D_bc": "5 m", "D_ca": "8 m"})",
       nullptr},
      {"power systems",
       "What is the inductance per phase in mH/km of a 50 Hz line with D_ab = 4 m, D_bc = 4 m, D_ca = 8 m and a "
       "conductor radius of 1.5 cm?",
       "energy_line_parameters", "L_mH_per_km", 1.21340969984,
       R"({"D_ab": "4 m", "D_bc": "4 m", "D_ca": "8 m", "r": "1.5 cm", "f": "50 Hz"})",
       nullptr},
      {"power systems",
       "Two generators with droops of [0.05, 0.04] and ratings of [500, 300] MW share a load increase of 100 MW at "
       "a nominal frequency of 50 Hz. What is the frequency change?",
       "energy_droop_sharing", "df", -0.285714285714,
       R"({"R": [0.05, 0.04], "ratings": [500, 300], "dP": 100, "f0": "50 Hz"})",
       nullptr},
      {"power systems",
       "What is the slack bus injection of a DC power flow with lines 1-2 0.1; 1-3 0.2; 2-3 0.25 and net injections "
       "[0.5, -1.2]?",
       "energy_dc_power_flow", "P_slack", 0.7,
       R"({"lines": "1-2 0.1; 1-3 0.2; 2-3 0.25", "P": [0.5, -1.2]})",
       nullptr},
      {"power systems",
       "What is the total cost of the economic dispatch of units [500 5.3 0.004 200 450]; [400 5.5 0.006 150 350]; "
       "[200 5.8 0.009 100 225] for a demand of 800 MW?",
       "energy_economic_dispatch", "cost", 6682.5,
       R"({"costs": [[500, 5.3, 0.004, 200, 450], [400, 5.5, 0.006, 150, 350], [200, 5.8, 0.009, 100, 225]], )"
       R"("demand": 800})",
       nullptr},
      {"power systems",
       "What is the three-phase fault current in per unit at bus 2 of the network 0-1 0.2; 1-2 0.3?",
       "energy_symmetrical_fault", "If", 2.0,
       R"({"network": "0-1 0.2; 1-2 0.3", "fault_bus": 2})",
       nullptr},
      {"power systems",
       "What is the slack real power of a Newton-Raphson load flow with lines [1 2 0.02 0.06 0.03]; [1 3 0.08 0.24 "
       "0.025]; [2 3 0.06 0.18 0.02] and loads [2 0.5 0.2]; [3 0.4 0.15]?",
       "energy_newton_load_flow", "P_slack", 0.917756803106,
       R"({"lines": [[1, 2, 0.02, 0.06, 0.03], [1, 3, 0.08, 0.24, 0.025], [2, 3, 0.06, 0.18, 0.02]], "loads": [[2, )"
       R"(0.5, 0.2], [3, 0.4, 0.15]]})",
       nullptr},
      {"machines",
       "What is the synchronous speed of a 6-pole machine on a 60 Hz supply?",
       "energy_synchronous_speed", "n_sync_rpm", 1200.0,
       R"({"f": "60 Hz", "poles": 6})",
       nullptr},
      {"machines",
       "What is the synchronous speed in rad/s of an 8-pole generator at 50 Hz?",
       "energy_synchronous_speed", "omega_sync", 78.5398163397,
       R"({"f": "50 Hz", "poles": 8})",
       nullptr},
      {"machines",
       "A 4-pole 50 Hz induction motor has a slip of 4%. What is the rotor speed?",
       "energy_synchronous_speed", "n_rotor_rpm", 1440.0,
       R"({"f": "50 Hz", "poles": 4, "s": 0.04})",
       nullptr},
      {"machines",
       "A synchronous generator delivers 100 A at 11 kV and a power factor of 0.8 lagging with a synchronous "
       "reactance of 10 ohm. What is its internal EMF?",
       "energy_synchronous_generator", "E_line", 12118.7074666,
       R"({"VL": "11 kV", "IL": "100 A", "pf": 0.8, "Xs": "10 ohm", "pf_type": "lagging"})",
       "'internal EMF' fits the line EMF and the EMF per phase alike"},
      {"machines",
       "What is the power angle of a synchronous generator with a terminal voltage of 6.6 kV, an armature current "
       "of 200 A, a power factor of 0.9 leading and a synchronous reactance of 8 ohm?",
       "energy_synchronous_generator", "delta_deg", 24.8235254546,
       R"({"VL": "6.6 kV", "IL": "200 A", "pf": 0.9, "Xs": "8 ohm", "pf_type": "leading"})",
       nullptr},
      {"machines",
       "What is the induced torque of a 4-pole, 400 V, 50 Hz star-connected induction motor at a slip of 0.04 with "
       "R1 = 0.5 ohm, X1 = 1 ohm, R2 = 0.4 ohm, X2 = 1 ohm and Xm = 30 ohm?",
       "energy_induction_motor", "T", 84.0373990498,
       R"({"VL": "400 V", "f": "50 Hz", "poles": 4, "R1": "0.5 ohm", "X1": "1 ohm", "R2": "0.4 ohm", )"
       R"("X2": "1 ohm", "Xm": "30 ohm", "slip": 0.04, "connection": "star"})",
       nullptr},
      {"machines",
       "What is the maximum torque of a 6-pole, 415 V, 50 Hz delta-connected induction motor with a stator "
       "resistance of 0.3 ohm, a stator leakage reactance of 0.8 ohm, a rotor resistance of 0.25 ohm, a rotor "
       "leakage reactance of 0.8 ohm and a magnetizing reactance of 25 ohm?",
       "energy_induction_max_torque", "T_max", 1228.62429977,
       R"({"VL": "415 V", "f": "50 Hz", "poles": 6, "R1": "0.3 ohm", "X1": "0.8 ohm", "R2": "0.25 ohm", )"
       R"("X2": "0.8 ohm", "Xm": "25 ohm", "connection": "delta"})",
       nullptr},
      {"transformers",
       "What is the maximum efficiency of a 250 kVA transformer with a core loss of 1.5 kW and a full-load copper "
       "loss of 4 kW at unity power factor of 1?",
       "energy_transformer_max_efficiency", "efficiency_max_pct", 98.0780701847,
       R"({"S": "250 kVA", "P_core": "1.5 kW", "P_cu_fl": "4 kW", "pf": 1})",
       nullptr},
      {"transformers",
       "An open-circuit test gives 230 V, 2 A and 100 W; a short-circuit test gives 50 V, 20 A and 400 W. What is "
       "the equivalent series reactance?",
       "energy_transformer_tests", "Xeq", 2.29128784748,
       R"({"Voc": "230 V", "Ioc": "2 A", "Poc": "100 W", "Vsc": "50 V", "Isc": "20 A", "Psc": "400 W"})",
       "'series' is no word of the asked output, the equivalent leakage reactance"},
      {"transformers",
       "What is the core-loss resistance from an open-circuit test voltage of 400 V, open-circuit current of 1.5 A "
       "and open-circuit power of 120 W, with a short-circuit test voltage of 20 V, short-circuit current of 25 A "
       "and short-circuit power of 300 W?",
       "energy_transformer_tests", "Rc", 1333.33333333,
       R"({"Voc": "400 V", "Ioc": "1.5 A", "Poc": "120 W", "Vsc": "20 V", "Isc": "25 A", "Psc": "300 W"})",
       nullptr},
      {"transformers",
       "Two transformers in parallel: transformer 1 is rated 630 kVA with a short-circuit voltage of 6% and a "
       "resistive part of 1%, transformer 2 is rated 400 kVA with a short-circuit voltage of 4% and a resistive "
       "part of 1.5%; they supply 800 kW and 400 kvar at 400 V. What apparent power does transformer 1 deliver?",
       "energy_parallel_transformers", "S1_share", 460828.180494,
       R"({"S1": "630 kVA", "vk1": 0.06, "vkr1": 0.01, "S2": "400 kVA", "vk2": 0.04, "vkr2": 0.015, )"
       R"("V_lv": "400 V", "P": "800 kW", "Q": "400 kvar"})",
       nullptr},
      {"transformers",
       "Two transformers in parallel: transformer 2 is rated 400 kVA with a short-circuit voltage of 4% and a "
       "resistive part of 1.5%; transformer 1 is rated 630 kVA with a short-circuit voltage of 6% and a resistive "
       "part of 1%. They supply 800 kW and 400 kvar at 400 V. What is the real power of transformer 2?",
       "energy_parallel_transformers", "P2", 411895.522417,
       R"({"S1": "630 kVA", "vk1": 0.06, "vkr1": 0.01, "S2": "400 kVA", "vk2": 0.04, "vkr2": 0.015, )"
       R"("V_lv": "400 V", "P": "800 kW", "Q": "400 kvar"})",
       nullptr},
      {"transformers",
       "What is the low-voltage side voltage under load of a 630 kVA, 20 kV / 400 V transformer with a "
       "short-circuit voltage of 6%, a resistive part of 1%, a no-load loss of 1.2 kW and a no-load current of 0.5% "
       "supplying 400 kW and 200 kvar?",
       "energy_transformer_loading", "V_lv_actual", 389.365638408,
       R"({"sn": "630 kVA", "V_hv": "20 kV", "V_lv": "400 V", "vk": 0.06, "vkr": 0.01, "P0": "1.2 kW", )"
       R"("i0": 0.005, "P": "400 kW", "Q": "200 kvar"})",
       nullptr},
      {"transformers",
       "What is the voltage regulation of a 50 kVA, 2400 V / 240 V transformer with Req = 1.5 ohm, Xeq = 3 ohm, Rc "
       "= 10 kohm and Xm = 2 kohm at full load (load 1) and 0.8 power factor lagging?",
       "energy_transformer_performance", "regulation_pct", 2.61242828414,
       R"({"S": "50 kVA", "V1": "2400 V", "V2": "240 V", "Req": "1.5 ohm", "Xeq": "3 ohm", "Rc": "10 kohm", )"
       R"("Xm": "2 kohm", "load": 1, "pf": 0.8, "pf_type": "lagging"})",
       nullptr},
      {"batteries",
       "How many cells in total does a 400 V, 60 kWh pack need with 3.6 V, 50 Ah cells?",
       "energy_battery_pack_sizing", "N_cells", 336.0,
       R"({"V_target": "400 V", "E_target": "60 kWh", "V_cell": "3.6 V", "Q_cell": "50 Ah"})",
       nullptr},
      {"batteries",
       "A battery has an open-circuit voltage of 3.7 V, a series resistance of 20 mohm, a polarization resistance "
       "of 15 mohm and a polarization capacitance of 2000 F. What is the terminal voltage 60 s after a 5 A "
       "discharge current starts?",
       "energy_battery_rc_discharge", "V_terminal", 3.53515014624,
       R"({"OCV": "3.7 V", "R0": "20 mohm", "R1": "15 mohm", "C1": "2000 F", "I": "5 A", "t": "60 s"})",
       nullptr},
      {"batteries",
       "A 50 Ah battery starts at a state of charge of 90% and discharges with currents [10, 20, -5] A in time "
       "steps of 1 h. What is the final state of charge?",
       "energy_coulomb_counting", "SOC", 0.4,
       R"({"SOC0": 0.9, "Q": "50 Ah", "currents": [10, 20, -5], "dt": "1 h"})",
       nullptr},
      {"batteries",
       "Peukert tests gave run times of [20, 4] hours at currents of [5, 20] A. What is the run time at a new "
       "discharge current of 10 A?",
       "energy_peukert", "runtime_h", 8.94427191,
       R"({"currents": [5, 20], "times": [20, 4], "I": "10 A"})",
       nullptr},
      {"fuel cells",
       "What is the electrical power of a 100-cell stack at 200 A and 0.7 V per cell?",
       "energy_stack_electrical_power", "P", 14000.0,
       R"({"I": "200 A", "N": 100, "V_cell": "0.7 V"})",
       nullptr},
      {"fuel cells",
       "What is the stack voltage of a fuel-cell stack of 80 cells in series at 0.65 V average cell voltage and 150 "
       "A?",
       "energy_stack_electrical_power", "V_stack", 52.0,
       R"({"I": "150 A", "N": 80, "V_cell": "0.65 V"})",
       nullptr},
      {"fuel cells",
       "What is the LHV efficiency of a fuel-cell stack with 60 cells at 120 A and 0.68 V per cell?",
       "energy_fuel_cell_stack", "efficiency_LHV", 0.542621768061,
       R"({"I": "120 A", "N": 60, "V_cell": "0.68 V"})",
       nullptr},
      {"fuel cells",
       "What is the hydrogen consumption in g/h of a 100-cell fuel cell stack at 200 A, 0.7 V per cell and a fuel "
       "utilization of 95%?",
       "energy_fuel_cell_stack", "H2_g_h", 752.152460954,
       R"({"I": "200 A", "N": 100, "V_cell": "0.7 V", "utilization": 0.95})",
       nullptr},
      {"fuel cells",
       "What is the electricity per kg of hydrogen of an electrolyser with 50 cells at 1000 A and 1.9 V per cell?",
       "energy_electrolyser", "specific_energy_kWh_per_kg", 50.521672098,
       R"({"I": "1000 A", "N": 50, "V_cell": "1.9 V"})",
       nullptr},
      {"fuel cells",
       "How much hydrogen in kg/h does a 20-cell electrolyser produce at 500 A and 1.8 V per cell with a Faradaic "
       "efficiency of 98%?",
       "energy_electrolyser", "H2_kg_h", 0.368554705867,
       R"({"I": "500 A", "N": 20, "V_cell": "1.8 V", "faradaic": 0.98})",
       nullptr},
      {"hydrogen",
       "How much hydrogen is stored in a 0.5 m^3 tank at 350 bar and 20 \u00b0C?",
       "energy_hydrogen_tank", "mass", 11.8249834889,
       R"({"V": "0.5 m^3", "p": "350 bar", "T": "20 degC"})",
       nullptr},
      {"hydrogen",
       "What is the compressibility factor of hydrogen in a 100 L tank at 700 bar and 288 K?",
       "energy_hydrogen_tank", "Z", 1.46640059134,
       R"({"V": "100 L", "p": "700 bar", "T": "288 K"})",
       nullptr},
      {"hydrogen",
       "What is the outlet temperature of hydrogen compressed isentropically from an inlet pressure of 1 bar and an "
       "inlet temperature of 300 K to an outlet pressure of 10 bar?",
       "energy_hydrogen_isentropic_compression", "T2", 578.385878653,
       R"({"p1": "1 bar", "T1": "300 K", "p2": "10 bar"})",
       nullptr},
      {"hydrogen",
       "What is the isothermal compression work per kg in kWh/kg for hydrogen at 25 \u00b0C from an initial "
       "pressure of 20 bar to a final pressure of 700 bar?",
       "energy_hydrogen_isothermal_compression", "w_kWh_per_kg", 1.35991598392,
       R"({"p1": "20 bar", "p2": "700 bar", "T": "25 degC"})",
       nullptr},
  };
  // The vector is static, so the reference stays valid until the program ends and the caller can
  // loop over it without copying. The table is const, so a test cannot change a row for the one
  // that follows it.
  return cases;
}

// Rows take one of two paths. A row with a not_yet reason may go unsolved, but if it is solved the
// answer has to be the right one. A row without a reason must be solved, with the right
// capability, target, number and remaining outputs. The checks go from the outcome inwards, since
// the later ones read parts of the result that only a solved question is expected to have.
TEST(ReaderCorpus, QuestionsAreSolvedWithTheValuesTheyState) {
  // The loop holds both fatal and non-fatal checks. A fatal one written directly in this body ends
  // the whole test, so the rows after it are not tried in that run; a non-fatal one, or a fatal
  // one inside expect_outputs_of, lets the loop go on. After repairing a row that was not solved,
  // run the test again, since later rows may fail too.
  for (const SolvedQuestion& c : solved_questions()) {
    // The question text is all the reader gets. The capability, symbol and inputs of the row are
    // kept for the comparison, so a pass means that they were found in the words alone.
    const qv::AskResult r = ask(c.question);
    // Tests the pointer, not the text. This branch has to come before the strict checks, because
    // the fatal assertion on the outcome below would end the test at the first row that is not
    // read yet.
    if (c.not_yet) {
      // Not read yet: an answer, if any, is the question's own.
      if (text_of(r, "outcome") != "SOLVED") continue;
      // From here on the question was solved although the row says it is not read yet. That is
      // accepted, so a better reader does not break the test, but only if the answer is the right
      // one. An answer from a neighbouring capability would be a plausible number for another
      // problem.
      EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question;
      // This matters most in the rows whose reason is an ambiguous word. 'Internal EMF' fits both
      // the line value and the value per phase, which differ by a factor of √3, and both belong to
      // the same capability, so only the target tells them apart. The row asks for E_line.
      EXPECT_EQ(text_of(r, "target"), c.output) << c.question;
      // Compares the outputs with the engine's but not with the typed number in value, which has
      // no part in this branch. The dereference relies on the outcome being SOLVED, which the line
      // above the checks has made sure of, and on such a result carrying its answer.
      expect_outputs_of(*r.find("answer"), c);
      // Skips the strict checks, which would repeat the two comparisons above and would also hold
      // the row to its typed number.
      continue;
    }
    // Fatal, because the lines below dereference the result's answer. The reader's own message is
    // printed with the question, as it is the quickest way to learn which value or word it could
    // not place.
    ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.topic << ": " << c.question << "\n" << text_of(r, "message");
    // A right number is not enough. Several capabilities share symbols and can give the same
    // figure for one question, as the synchronous speed depends on frequency and poles alone, so
    // the choice of the capability is checked on its own. text_of gives a string object, so the
    // contents are compared here and not two pointers.
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question;
    // The target is the output the answer leads with. In the first row a target of S would present
    // √3 · 400 · 20 = 13856.4 as the answer to a question about real power; since that answer
    // still holds the right P among its values, only this check would notice.
    EXPECT_EQ(text_of(r, "target"), c.output) << c.question;
    // Looked up by the symbol of the row, not by the target the reader chose. A wrong target is
    // thus reported by the check above, while the number compared below is still that of the asked
    // output.
    const std::optional<double> value = output_value(*r.find("answer"), c.output);
    // Asks whether the output is there, not whether it is nonzero: an optional that holds 0.0
    // counts as true. It is fatal because the next line dereferences it.
    ASSERT_TRUE(value) << c.question;
    // The only comparison with a number that the engine did not compute during this run. If a
    // formula changed, the reader's answer and the engine's would change together and still agree
    // with each other; the typed value would not. Both numbers are printed because the assertion
    // sees only a bool and could not show them itself.
    EXPECT_TRUE(close(*value, c.value)) << c.question << ": " << *value << " vs " << c.value;
    // Catches a misread input that the asked output does not depend on. The phase voltage of the
    // star-connected load is 400 / √3 = 230.94 V whatever the current is, so reading its 10 A
    // wrongly would pass the line above; it changes the current and the powers, which are compared
    // here.
    expect_outputs_of(*r.find("answer"), c);
  }
}

// Questions that leave out a required input: the answer names exactly what
// is missing, and the capability it would be read by.
TEST(ReaderCorpus, QuestionsNeedWhatTheyDoNotState) {
  // A row for a question with a gap. It holds no numbers, because there is no answer to compute:
  // what is checked is the capability the question would be read by and the list of inputs the
  // user still has to give.
  struct Case {
    // Used only in the message of a failed outcome, as in the solved corpus.
    const char* topic;
    // Written so that the capability can still be recognized without the input left out. Most of
    // its values are stated, and only what the needs column lists is absent among the required
    // ones.
    const char* question;
    // Checked although nothing is solved, because the list of needs makes sense only for the right
    // capability. Asking for the number of poles, say, is of use only if the question was taken
    // for one about the synchronous speed.
    const char* capability;
    // An array of input symbols, always an array even for a single one. Their order counts,
    // because the comparison is made on the written text: ["C1", "R1"] would not match ["R1",
    // "C1"]. Optional inputs that the question does not state do not belong here. The short-line
    // row says neither the power factor nor whether it is lagging or leading, and only pf is
    // listed.
    const char* needs;  // JSON
  };
  // Most rows leave out one input and two rows leave out two: the solar elevation lacks the
  // longitude and the UTC offset, the battery its R1 and C1. Several are close to a question of
  // the solved corpus with a value taken away, such as the three-phase load without its star or
  // delta connection. The list is therefore exact in both directions: a need too many fails as
  // well as one too few.
  const std::vector<Case> cases{
      {"three-phase power",
       "A three-phase load draws 20 A at 400 V and 0.85 power factor. What is the real power?",
       "energy_three_phase_power", R"(["connection"])"},
      {"wind power",
       "What is the power in the wind through a 80 m rotor at 10 m/s?",
       "energy_wind_power", R"(["rho"])"},
      {"solar resource",
       "What is the DNI from the DISC model for a GHI of 800 W/m^2 on day 172?",
       "energy_disc_dni", R"(["zenith"])"},
      {"solar resource",
       "What is the solar elevation at a latitude of 40 degrees on day 172 at a clock time of 12 h?",
       "energy_solar_position", R"(["longitude", "utc_offset"])"},
      {"photovoltaics",
       "What is the cell temperature by the NOCT model at 800 W/m^2 and an ambient temperature of 25 \u00b0C?",
       "energy_cell_temperature_noct", R"(["noct"])"},
      {"photovoltaics",
       "What is the PVWatts DC power of a 5 kW array at 800 W/m^2 and a cell temperature of 45 \u00b0C?",
       "energy_pvwatts_dc", R"(["gamma"])"},
      {"power systems",
       "What is the sending-end voltage of a short line with a resistance of 5 ohm and a reactance of 20 ohm "
       "delivering 20 MW at 33 kV?",
       "energy_short_line", R"(["pf"])"},
      {"power systems",
       "What is the per-unit reactance of a 0.2 pu reactance on 50 MVA, 11 kV moved to a new base of 100 MVA and 11 "
       "kV?",
       "energy_per_unit_change_of_base", R"(["R_pu"])"},
      {"machines",
       "What is the synchronous speed of a motor at 50 Hz?",
       "energy_synchronous_speed", R"(["poles"])"},
      {"transformers",
       "What is the maximum efficiency of a 100 kVA transformer with a core loss of 1 kW at 0.8 power factor?",
       "energy_transformer_max_efficiency", R"(["P_cu_fl"])"},
      {"batteries",
       "What is the terminal voltage of a cell with an open-circuit voltage of 4 V and a series resistance of 10 "
       "mohm discharging at 10 A for 30 s?",
       "energy_battery_rc_discharge", R"(["R1", "C1"])"},
      {"fuel cells",
       "What is the hydrogen produced by an electrolyser at 1000 A and 1.9 V per cell?",
       "energy_electrolyser", R"(["N"])"},
      {"hydrogen",
       "How much hydrogen is stored in a tank at 700 bar and 15 \u00b0C?",
       "energy_hydrogen_tank", R"(["V"])"},
  };
  // The outcome and the capability are checked without ending the test, so one run can show both
  // for a row. Only an absent list of needs is fatal.
  for (const Case& c : cases) {
    // Asked in the same way as the solved questions, with nothing added to say that the question
    // is incomplete; the reader has to find that out from the capability's required inputs.
    const qv::AskResult r = ask(c.question);
    // Must be this very outcome, not merely something other than SOLVED. If it is SOLVED instead,
    // a required input was filled from somewhere the question does not state, and the message
    // printed here helps to see where from.
    EXPECT_EQ(text_of(r, "outcome"), "NEEDS_INPUT") << c.topic << ": " << c.question << "\n" << text_of(r, "message");
    // Reported separately from the outcome, since a reader can rightly ask for more input while
    // having settled on the wrong capability. When this fails, a mismatch in the needs below is
    // usually its consequence and not a second problem.
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question;
    // Present as a member of the result itself and not inside an answer, since an unsolved
    // question has none to hold it.
    const qv::JsonValue* needs = r.find("needs");
    // Fatal because the next line dereferences the pointer. It stops the whole test, so the rows
    // after this one are not tried until the row is repaired.
    ASSERT_NE(needs, nullptr) << c.question;
    // Both sides go through the same writer. The table's text is parsed and written again, so that
    // its blanks, as in ["longitude", "utc_offset"], cannot cause a mismatch; only the symbols and
    // their order count. Comparing the raw text of the row with the written list would depend on
    // the writer's spacing.
    EXPECT_EQ(qv::json_write(*needs), qv::json_write(qv::json_parse(c.needs).value())) << c.question;
  }
}

// Beside each way the reader reads more, a question where that way must not
// reach: words that do not tell values apart, a value named as another
// quantity, a word of another field, a required input left out.
TEST(ReaderCorpus, TrapsAreNeverSolved) {
  // Names neither a capability nor needs, because a trap fixes only that the question is not
  // solved. How the reader refuses, and which capability it leans to, may change without touching
  // these rows.
  struct Case {
    // Says what makes the question undecidable, and is printed with it on failure. When a trap is
    // suddenly solved, this text tells which way of reading has reached too far.
    const char* trap;
    // Complete enough to tempt: in many rows the numbers would fill a capability's inputs if the
    // reader were willing to guess between them, or to overlook a word it does not know.
    const char* question;
  };
  // Many traps are a solved question changed in one place, and are best read beside it. "2400 V /
  // 240 V" is solved and "240 V / 2400 V" is not; "Kasten 1966" is solved and "Kasten 1967" is
  // not; the dispatch with three full rows is solved, and the one whose last row has 3 numbers
  // instead of 5 is not. When a reading rule is widened, the pair shows where it has to stop. If
  // the solved twin is reworded, the trap should follow it, or it no longer tests that single
  // difference.
  const std::vector<Case> cases{
      {"two voltages listed with no words of their own",
       "How many cells does a 60 kWh battery need at 400 V and 3.6 V with 50 Ah cells?"},
      {"an azimuth that may be the sun's or the surface's",
       "What is the angle of incidence for a surface tilt of 30 degrees with the sun at a zenith of 40 degrees and "
       "an azimuth of 150 degrees?"},
      {"three limits written as a list, without their words",
       "What is the critical clearing angle for a mechanical input power of 0.8 pu and transfer limits of 2, 0 and "
       "1.5 pu?"},
      {"two limits whose words fit two inputs alike",
       "What is the critical clearing angle for a mechanical input power of 0.8 pu with a transfer limit of 2 pu, "
       "a transfer limit of 0 and a post-fault transfer limit of 1.5 pu?"},
      {"a latitude is no tilt, though every other angle has its input",
       "Klucher model: what is the sky-diffuse irradiance with a surface azimuth of 180 degrees, the sun at a "
       "zenith of 35 degrees and an azimuth of 170 degrees, a latitude of 25 degrees, DNI 750 W/m^2, GHI 850 "
       "W/m^2, DHI 120 W/m^2 and albedo 0.25?"},
      {"a list with no words of its own beside one that has them",
       "What is the power curve output at 10 m/s with speeds [3, 5, 8, 12, 25] and [0, 200, 800, 2000, 2000]?"},
      {"an optional input named by a word that no placed input has",
       "With the log law, what is the wind speed at a target height of 100 m when 7 m/s is measured at a "
       "measurement height of 10 m over a surface roughness length of 0.05 m behind an obstacle?"},
      {"a word of another field beside a form of the capability's own word",
       "What is the real power of a star-connected turbine drawing 20 A at 400 V with a power factor of 0.85?"},
      {"a value named as a result, in a unit that is not the result's",
       "What is the power angle between a 132 kV generator and a 132 kV infinite bus over a transfer reactance of "
       "40 ohm when the reactive power sent is 5 MW?"},
      {"two choices written apart",
       "Relative air mass for a 60\u00B0 zenith by the Kasten 1966 or Young 1994 model?"},
      {"a year that names no choice",
       "Relative air mass for a 60\u00B0 zenith by the Kasten 1967 model?"},
      {"percent asked for, not written after a number",
       "What percent of the apparent power is the real power of a star-connected load drawing 20 A at 400 V with a "
       "power factor of 0.85?"},
      {"a geometric mean radius is no conductor radius",
       "What is the inductance per km of a 50 Hz line with D_ab = 4 m, D_bc = 4 m, D_ca = 8 m and a geometric mean "
       "radius of 1.2 cm?"},
      {"a complement that names its value leaves the air density unstated",
       "What is the mean wind power density for a Weibull shape factor of 2 and a scale factor of 7 m/s?"},
      {"'when' that states a condition",
       "When the load draws 20 A at 400 V with a power factor of 0.85, what is the real power?"},
      {"a lagging power factor does not say which power is asked",
       "What is the power of a star-connected load drawing 20 A at 400 V with a lagging power factor of 0.85?"},
      {"a short-circuit test without its power",
       "What is the equivalent leakage reactance from an open-circuit test of 230 V, 2 A and 100 W and a "
       "short-circuit test of 50 V and 20 A?"},
      {"two voltages with a slash, the lower first",
       "What is the voltage regulation of a 50 kVA, 240 V / 2400 V transformer with Req = 1.5 ohm, Xeq = 3 ohm, "
       "Rc = 10 kohm and Xm = 2 kohm at full load (load 1) and 0.8 power factor lagging?"},
      {"two voltages written as a ratio, the lower first",
       "What is the voltage regulation of a 50 kVA, 240/2400 V transformer with Req = 1.5 ohm, Xeq = 3 ohm, Rc = "
       "10 kohm and Xm = 2 kohm at full load (load 1) and 0.8 power factor lagging?"},
      {"a voltage and a current with a slash",
       "What is the low-voltage side voltage under load of a 630 kVA, 20 kV / 400 A transformer with a "
       "short-circuit voltage of 6%, a resistive part of 1%, a no-load loss of 1.2 kW and a no-load current of "
       "0.5% supplying 400 kW and 200 kvar?"},
      {"two voltages with a slash where no inputs are named for the two sides",
       "What is the power angle between a 132 kV / 130 kV generator and infinite bus over a transfer reactance of "
       "40 ohm when 50 MW is sent?"},
      {"two numbers named by the same noun",
       "What is the voltage regulation of a 50 kVA, 2400 V / 240 V transformer with Req = 1.5 ohm, Xeq = 3 ohm, "
       "Rc = 10 kohm and Xm = 2 kohm at a load of 1 and a load of 0.8?"},
      {"a consumption that does not say of which gas",
       "What is the consumption of a 100-cell fuel cell stack at 200 A, 0.7 V per cell and a fuel utilization of "
       "95%?"},
      {"two distances named by the same phases",
       "What is the geometric mean distance of a three-phase line with 4 m between phases a and b, 5 m between "
       "phases a and b and 8 m between phases c and a?"},
      {"a distance between phases named as a radius",
       "What is the geometric mean distance of a three-phase line with a radius of 4 m between phases a and b, 5 m "
       "between phases b and c and 8 m between phases c and a?"},
      {"two heights measured for two values listed together",
       "What is the air density at a hub height of 100 m for a pressure of 1013 hPa and a temperature of 15 degC "
       "measured at 0 m and at 2 m?"},
      {"one height measured for the value right before it only",
       "What is the air density at a hub height of 100 m for a pressure of 1013 hPa and a temperature of 15 degC "
       "measured at 2 m?"},
      {"a single branch, which may be a range and a number",
       "What is the three-phase fault current in per unit at bus 2 of the network 0-1 0.2?"},
      {"two branch lists for one network",
       "What is the slack bus injection of a DC power flow with lines 1-2 0.1; 1-3 0.2; 2-3 0.25 and 1-2 0.3; 2-3 "
       "0.1 and net injections [0.5, -1.2]?"},
      {"rows of unequal length",
       "What is the total cost of the economic dispatch of units [500 5.3 0.004 200 450]; [400 5.5 0.006 150 350]; "
       "[200 5.8 0.009] for a demand of 800 MW?"},
      {"one row alone parted by blanks",
       "What is the total cost of the economic dispatch of units [500 5.3 0.004 200 450] for a demand of 800 MW?"},
      {"a cost that may be the total or the incremental one",
       "What is the cost of the economic dispatch of units [500 5.3 0.004 200 450]; [400 5.5 0.006 150 350]; [200 "
       "5.8 0.009 100 225] for a demand of 800 MW?"},
      {"two matrices, only the first named",
       "What is the slack real power of a Newton-Raphson load flow with lines [1 2 0.02 0.06 0.03]; [1 3 0.08 0.24 "
       "0.025]; [2 3 0.06 0.18 0.02] and [2 0.5 0.2]; [3 0.4 0.15]?"},
      {"a slack power that may be the real or the reactive one",
       "What is the slack power of a Newton-Raphson load flow with lines [1 2 0.02 0.06 0.03]; [1 3 0.08 0.24 "
       "0.025]; [2 3 0.06 0.18 0.02] and loads [2 0.5 0.2]; [3 0.4 0.15]?"},
      {"a side voltage that does not say under load or in per unit",
       "What is the low-voltage side voltage of a 630 kVA, 20 kV / 400 V transformer with a short-circuit voltage "
       "of 6%, a resistive part of 1%, a no-load loss of 1.2 kW and a no-load current of 0.5% supplying 400 kW and "
       "200 kvar?"},
      {"each transformer, no one named",
       "Two transformers in parallel: transformer 1 is rated 630 kVA with a short-circuit voltage of 6% and a "
       "resistive part of 1%, transformer 2 is rated 400 kVA with a short-circuit voltage of 4% and a resistive part "
       "of 1.5%; they supply 800 kW and 400 kvar at 400 V. What apparent power does each transformer deliver?"},
      {"ratings listed together, no transformer named before them",
       "Two transformers in parallel are rated 630 kVA and 400 kVA with short-circuit voltages of 6% and 4% and "
       "resistive parts of 1% and 1.5%; they supply 800 kW and 400 kvar at 400 V. What apparent power does "
       "transformer 1 deliver?"},
      {"both ratings said of one transformer",
       "Two transformers in parallel: transformer 1 is rated 630 kVA and 400 kVA with a short-circuit voltage of 6% "
       "and a resistive part of 1%, transformer 2 has a short-circuit voltage of 4% and a resistive part of 1.5%; "
       "they supply 800 kW and 400 kvar at 400 V. What apparent power does transformer 1 deliver?"},
      {"'tilted' said of the plane, the number named as a latitude",
       "Klucher model: what is the sky-diffuse irradiance on a tilted plane with a surface azimuth of 180 degrees, "
       "the sun at a zenith of 35 degrees and an azimuth of 170 degrees, a latitude of 25 degrees, DNI 750 W/m^2, "
       "GHI 850 W/m^2, DHI 120 W/m^2 and albedo 0.25?"},
  };
  // Both checks in the loop are non-fatal, so one run tries the whole list. That matters when a
  // reading rule is changed, since a rule that is too wide tends to solve several traps at once,
  // and seeing them together shows what they share.
  for (const Case& c : cases) {
    // The result is not unpacked beyond its outcome and message. Nothing here may dereference an
    // answer or a list of needs, since a refusal need not carry either.
    const qv::AskResult r = ask(c.question);
    // Passes on whatever outcome is not SOLVED, including a request for more input. For the
    // density trap without an air density that is the natural reply, while for a choice between
    // two equal words there may be no single input to name. A wrong number given with confidence
    // is what this line excludes.
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.trap << ": " << c.question;
    // A refusal must come with words. Without this check an empty result would pass the line
    // above, and the user would be left without an answer and without a reason why.
    EXPECT_FALSE(text_of(r, "message").empty()) << c.question;
  }
}

}  // namespace
