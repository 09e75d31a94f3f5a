// The question reader on the built-in model with questions in running text,
// typed as an engineer would: every topic's questions read by their own
// capability with the value of the asked output, the traps that must never
// be solved, and the documented questions read freely, which must never
// give a value the documented inputs do not give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/lib.h"
#include "model/engine.h"
#include "reader/ask.h"
#include "reader/index.h"
#include "reader/input_values.h"
#include "reader/reading.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::close;
using energy::testing::output_value;
using energy::testing::text_of;

qv::Reading read_by(std::string_view key, std::string_view question) {
  const qv::ModelData& model = energy::native_model().data;
  return qv::read_with_capability(*qv::reader_index(model), model, *qv::find_record(model.procedures, key),
                                  qv::tokenize(question));
}

std::string doubts_of(const qv::Reading& r) {
  std::string out;
  for (const std::string& d : r.doubts) out += "[" + d + "] ";
  return out;
}

// A complete reading that holds exactly these inputs, in this order, each
// the number given.
void expect_read_as(const qv::Reading& reading, const char* question,
                    const std::vector<std::pair<const char*, double>>& inputs) {
  ASSERT_TRUE(reading.complete()) << question << ": " << doubts_of(reading) << " unread " << reading.unread;
  ASSERT_EQ(reading.inputs.size(), inputs.size()) << question;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(reading.inputs[i].first, inputs[i].first) << question;
    EXPECT_EQ(qv::json_write(qv::json_from_input_value(reading.inputs[i].second)),
              qv::json_write(qv::JsonValue::from_f64(inputs[i].second)))
        << question << ": " << inputs[i].first;
  }
}

// Every stated value placed, on exactly these inputs in this order, each as
// the ask result writes it (a JSON object).
void expect_placed_as(const qv::Reading& reading, const char* question, const char* inputs) {
  EXPECT_EQ(reading.unread, 0u) << question;
  qv::JsonValue got = qv::JsonValue::object();
  for (const auto& [symbol, value] : reading.inputs) got.append(symbol, qv::json_from_input_value(value));
  EXPECT_EQ(qv::json_write(got), qv::json_write(qv::json_parse(inputs).value())) << question;
}

// Questions in running text, no "symbol = value", each with the capability
// that reads it, the output it asks for and that output's value (checked by
// hand: P = sqrt(3) 400 V 20 A 0.85, n_s = 120 f / p, and so on).
TEST(ReaderRunningText, QuestionsOfEveryTopic) {
  struct Case {
    const char* topic;
    const char* question;
    const char* capability;
    const char* output;
    double value;
  };
  const std::vector<Case> cases{
      {"three-phase power",
       "A star-connected 3-phase load draws 20 A at 400 V with a power factor of 0.85. What is the real power?",
       "energy_three_phase_power", "P", 11777.9454915},
      {"three-phase power",
       "What is the reactive power of a 3-phase delta-connected load that draws 10 A at 415 V and 0.8 power factor?",
       "energy_three_phase_power", "Q", 4312.80651085},
      {"three-phase power (the load's choice word is no asked quantity)",
       "Apparent power of a wye load at 208 V phase-to-phase, 75 A per line, 0.9 power factor leading?",
       "energy_three_phase_power", "S", 27019.9925981},
      {"three-phase power (a choice word after the power factor describes no result)",
       "Reactive power of a delta-connected 11 kV load taking 120 A at 0.85 power factor lagging?",
       "energy_three_phase_power", "Q", 1204386.981},
      {"three-phase power", "Real power of a 400 V wye-connected load drawing 10 A at 0.9 power factor lagging?",
       "energy_three_phase_power", "P", 6235.38290725},
      {"wind power",
       "What is the power in the wind for a rotor of 80 m diameter at a wind speed of 10 m/s and an air density of "
       "1.225 kg/m^3?",
       "energy_wind_power", "P_wind", 3078760.80052},
      {"wind power",
       "Wind speed is 6 m/s at 10 m. Using a shear exponent of 0.2, what is the wind speed at a hub height of 100 m?",
       "energy_wind_shear_power_law", "v2", 9.50935915477},
      {"solar resource", "What is the solar declination on day 172?", "energy_solar_declination", "declination_deg",
       23.4497828468},
      {"solar resource", "What is the relative air mass for a solar zenith angle of 60\u00B0?", "energy_air_mass",
       "AM_relative", 1.99429285253},
      {"solar resource", "What is the extraterrestrial irradiance on day 172?", "energy_extraterrestrial_irradiance",
       "G_on", 1321.62359257},
      {"photovoltaics",
       "What is the cell temperature when the irradiance is 800 W/m^2, the air is at 25 \u00B0C and the module's NOCT "
       "is 45 \u00B0C?",
       "energy_cell_temperature_noct", "T_cell_C", 50.0},
      {"photovoltaics",
       "What is the DC power of a 5 kW array at an effective irradiance of 800 W/m^2 and a cell temperature of 45 "
       "\u00B0C with a power temperature coefficient of -0.4 %?",
       "energy_pvwatts_dc", "pdc", 3680.0},
      {"machines", "What is the synchronous speed of a 4-pole motor at 50 Hz?", "energy_synchronous_speed",
       "n_sync_rpm", 1500.0},
      {"machines", "A 6-pole induction motor runs at 960 rpm on a 50 Hz supply. What is the slip?",
       "energy_synchronous_speed", "slip", 0.04},
      {"transformers",
       "A 500 kVA transformer with a core loss of 2 kW and a full-load copper loss of 6 kW supplies a load at 0.8 "
       "power factor. What is its maximum efficiency?",
       "energy_transformer_max_efficiency", "efficiency_max_pct", 98.297438424},
      {"transformers",
       "What is the load fraction for maximum efficiency of a 100 kVA transformer with a no-load loss of 1 kW and a "
       "full-load copper loss of 1.5 kW at a power factor of 0.9?",
       "energy_transformer_max_efficiency", "load_fraction", 0.816496580928},
      {"power systems",
       "A line has a resistance of 1 ohm and a reactance of 5 ohm. On a 100 MVA, 132 kV base, what is its per-unit "
       "reactance?",
       "energy_per_unit_impedance", "X_pu", 0.0286960514233},
      {"power systems",
       "What is the power angle when 100 MW is transferred across a reactance of 50 ohm between a 132 kV generator "
       "and a 132 kV infinite bus?",
       "energy_power_angle", "delta_deg", 16.6760736475},
      {"batteries",
       "A battery pack must deliver 48 V and store 10 kWh. How many cells in total does it need if each cell is 3.2 "
       "V and 100 Ah?",
       "energy_battery_pack_sizing", "N_cells", 45.0},
      {"batteries",
       "A cell with an open-circuit voltage of 4 V, a series resistance of 10 mohm, a polarization resistance of 20 "
       "mohm and a polarization capacitance of 1000 F discharges at 10 A. What is its terminal voltage after 30 s?",
       "energy_battery_rc_discharge", "V_terminal", 3.74462603203},
      {"fuel cells",
       "What is the hydrogen consumed by a fuel-cell stack with 100 cells in series at 200 A and 0.7 V per cell?",
       "energy_fuel_cell_stack", "H2_kg_s", 0.000208931239154},
      {"fuel cells", "What is the hydrogen produced by an electrolyser of 50 cells at 1000 A and 1.9 V per cell?",
       "energy_electrolyser", "H2_kg_s", 0.000522328097885},
      {"hydrogen", "What mass of hydrogen is stored in a 1 m^3 tank at 700 bar and 15 \u00B0C?",
       "energy_hydrogen_tank", "mass", 40.1721610778},
      {"hydrogen",
       "What is the isothermal work to compress hydrogen at 300 K from an initial pressure of 1 bar to a final "
       "pressure of 350 bar?",
       "energy_hydrogen_isothermal_compression", "w", 7510831.26546},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.topic << ": " << c.question << "\n" << text_of(r, "message");
    EXPECT_EQ(text_of(r, "reading"), "reader") << c.question;
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question;
    EXPECT_EQ(text_of(r, "target"), c.output) << c.question;
    const std::optional<double> value = output_value(*r.find("answer"), c.output);
    ASSERT_TRUE(value) << c.question;
    EXPECT_TRUE(close(*value, c.value)) << c.question << ": " << *value;
  }
}

// Questions that must not be solved, whatever else they give: a required
// input missing, two values of one kind whose words do not tell them apart,
// an operator word, a question from another field, a value that names
// another quantity, a malformed number, a count the capability contradicts.
TEST(ReaderRunningText, TrapsAreNeverSolved) {
  struct Case {
    const char* trap;
    const char* question;
  };
  const std::vector<Case> cases{
      {"no connection", "A 3-phase load draws 20 A at 400 V with a power factor of 0.85. What is the real power?"},
      {"no power factor", "What is the real power of a star-connected 3-phase load drawing 20 A at 400 V?"},
      {"no connection, a choice word beside the power factor",
       "Reactive power of an 11 kV load taking 120 A at 0.85 power factor lagging?"},
      {"the connection asked, of a load whose words give it",
       "Connection of a wye load at 400 V, 10 A per line, 0.8 power factor?"},
      {"no air density", "What is the power in the wind for a rotor of 80 m diameter at 8 m/s?"},
      {"more spacings than distances",
       "What is the geometric mean distance of a line with phase spacings of 4 m, 5 m, 8 m and 6 m?"},
      {"two spacings alike and a third value of no name",
       "What is the geometric mean distance of a line with spacings of 4 m and 5 m and a height of 8 m?"},
      {"two speeds alike", "What is the power in the wind at 8 m/s and 12 m/s for an 80 m rotor in air of 1.2 kg/m^3?"},
      {"operator word",
       "What is the ratio of the real power to the reactive power of a star-connected load drawing 20 A at 400 V with "
       "a power factor of 0.85?"},
      {"operator word", "What is twice the synchronous speed of a 4-pole motor at 50 Hz?"},
      {"another field", "A 3 kg object moves at 4 m/s. What is its kinetic energy?"},
      {"'output' alone names no quantity",
       "Output of a solar cell operated at 9 A: photocurrent 9.5 A, saturation current 2e-11 A, series 5 mΩ, shunt "
       "50 Ω, modified ideality factor 0.03 V."},
      {"'solve' for a thing, no result",
       "Solve the single-diode equation for a module: photocurrent 10 A, diode saturation current 1e-9 A, series "
       "resistance 0.2 Ω, shunt resistance 600 Ω, modified ideality factor 2.3 V."},
      {"a thing said with its values, no terminal voltage",
       "Power output for a cell string with light-generated current 8 A, dark current 5e-10 A, series resistance 0.4 "
       "ohm, shunt 300 ohm and modified ideality factor 2.0 V (single diode)."},
      {"no NOCT and no temperature coefficient",
       "DC power of a 100 kWp array at 800 W/m² plane-of-array irradiance and 25 °C air?"},
      {"no terminal voltage",
       "How much current flows from a module described by a photocurrent of 10 A, saturation current 1e-9 A, series "
       "resistance 0.2 Ω, shunt resistance 600 Ω and modified ideality factor 2.3 V?"},
      {"another field", "What is the boiling point of water at 2 bar?"},
      {"a blade length for a diameter",
       "What is the power in the wind for a rotor with 40 m blades at 8 m/s with an air density of 1.225 kg/m^3?"},
      {"a mean for a speed",
       "What is the power in the wind at a mean wind speed of 7 m/s for a rotor of 80 m diameter and an air density "
       "of 1.225 kg/m^3?"},
      {"a phase voltage for a line voltage, the connection not said",
       "A load with a phase voltage of 230 V draws 20 A at a power factor of 0.85. What is the real power?"},
      {"a phase voltage that contradicts the line voltage",
       "Real power of a star-connected load at 400 V line-to-line and 250 V phase voltage drawing 50 A at 0.8 power "
       "factor?"},
      // A voltage said to a neutral point is one phase's: neither a delta
      // nor an unsaid connection relates it to the line voltage, and a
      // current said to earth or of the neutral is no line current.
      {"a voltage to neutral in a delta", "A delta load draws 20 A at 230 V to neutral, pf 0.9. What is the real power?"},
      {"a voltage to neutral, the connection not said",
       "A balanced three-phase load draws 20 A at 230 V to neutral, pf 0.9. What is the real power?"},
      {"a voltage phase-to-earth for a line voltage",
       "A Y-connected load at 230 V phase-to-earth draws 20 A, pf 0.9. Real power?"},
      {"a current to earth", "A star-connected load draws 20 A to earth at 400 V, pf 0.9. What is the real power?"},
      {"a neutral current", "A star-connected load has 5 A neutral current at 400 V, pf 0.9. What is the real power?"},
      {"a phase current for a line current, the connection not said",
       "What is the real power of a load on 400 V with a phase current of 10 A at a power factor of 0.8?"},
      {"a stack voltage for a cell voltage",
       "Electrical power of a 100-cell stack at 200 A with a stack voltage of 70 V?"},
      {"a count the capability contradicts",
       "A star-connected 2-phase load draws 20 A at 400 V with a power factor of 0.85. What is the real power?"},
      {"a meaning word", "What is the synchronous speed of a 4-pole motor at 50 Hz without slip?"},
      // The values complete one model, the question names its sibling.
      {"the model named lacks a value", "Log-law wind speed at 90 m when it is 6 m/s at 20 m?"},
      // Either model computes from the values; the asked words fit one better.
      {"two models, none named", "Hydrogen is compressed from 5 bar to 200 bar starting from 290 K. Work per kg?"},
      {"a noun after a result's word that no result has, then the verb",
       "What voltage drop occurs across a short line of 3 + j8 Ω per phase carrying 15 MW at 0.85 power factor "
       "lagging at 33 kV?"},
      {"a participle after a noun that no result has",
       "Voltage drop expected across a short line of 3 + j8 Ω per phase carrying 15 MW at 0.85 power factor lagging at "
       "33 kV?"},
      {"a word that two results share and the capability's name holds among many",
       "Torque of a 400 V 50 Hz 4-pole star-connected induction motor with stator 0.3 + j0.8 Ω, rotor 0.25 + j0.8 Ω, "
       "magnetizing 30 Ω?"},
      {"malformed number", "Sunrise and sunset: latitude = 0x10, longitude = 0, n = 172, utc_offset = 0"},
      {"malformed number", "Sunrise and sunset: latitude = 1e, longitude = 0, n = 172, utc_offset = 0"},
      {"malformed number", "Sunrise and sunset: latitude = 51.5e, longitude = 0, n = 172, utc_offset = 0"},
      {"malformed number", "Solar position: latitude = 40, longitude = -105, n = 172, clock = 13:nan, utc_offset = -7"},
      {"malformed number", "What is the real power of a star-connected load drawing 20 A at 400 V and 0,85 power factor?"},
      // A word takes the digits glued after its letters: what is left is
      // no number of its own, nor is a number glued to a word.
      {"integer part taken by a word", "Air mass: zenith = 0, model = simple, press506.625 hPa"},
      {"integer part taken by a word", "Stack electrical power: I = 200 A, N = 100, V_cell0.7 V"},
      {"number glued to a word", "Medium line: Vr = 132 kV, P = 50 MW, pf = given0.8, R = 10 ohm, X = 40 ohm, B = 0.0003 S"},
      {"number glued to a word", "Sunrise and sunset: latitude = 61ex, longitude = 0, n = 172, utc_offset = 0"},
      {"number glued to a word", "Solar position: latitude = 40, longitude = -105, n = 172, clock = 13:nan0, utc_offset = -7"},
      {"clock glued to a word", "Solar position: latitude = 40, longitude = -105, n = 172, clock = without13:00, utc_offset = -7"},
      {"sign between a word and a number", "Wind power: rho = 1.2 kg/m^3, D = 100 m, v = 12 m/s, cp = x-0.45"},
      // A byte that is not UTF-8 neither takes a digit nor leaves the
      // number beside it read: it may have been a minus sign or a digit.
      {"bad byte before a number", "Single line-to-ground fault: X1 = 0.25, X2 =\xFF" "0.25, X0 = 0.35"},
      {"bad byte before a sign", "PVWatts DC power: G_eff = 800 W/m^2, T_cell = 45 degC, pdc0 = 5 kW, gamma = \xFF-0.4%"},
      {"bad byte inside a number", "Erbs decomposition: ghi = 600 W/m^2, zenith = 8\xC3" "8, n = 172"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.trap << ": " << c.question;
    EXPECT_FALSE(text_of(r, "message").empty()) << c.question;
  }
}

// The load without its connection needs the connection and nothing else.
TEST(ReaderRunningText, AMissingChoiceIsTheOnlyNeed) {
  const qv::AskResult r = ask("A 3-phase load draws 20 A at 400 V with a power factor of 0.85. What is the real power?");
  EXPECT_EQ(text_of(r, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(text_of(r, "capability"), "energy_three_phase_power");
  EXPECT_EQ(qv::json_write(*r.find("needs")), "[\"connection\"]");
  EXPECT_EQ(text_of(r, "message"),
            "This looks like Balanced three-phase power from line quantities. Add the connection of the load "
            "(connection: star or delta).");
}

// A radius is never read as the rotor's diameter, by any reading.
// A value said to be a quantity related exactly to an input's by the
// standard is converted, and the answer says how it was read: a radius is
// half the diameter, a machine has two poles per pole pair, a balanced
// star's line voltage is √3 times its phase voltage and a balanced delta's
// line current √3 times its phase current, a three-phase power three times
// the power of one phase.
TEST(ReaderRunningText, ExactRelationsAreConvertedAndSaid) {
  struct Case {
    const char* question;
    const char* capability;
    const char* input;
    const char* value;  // as the request carries it
    bool converted = true;
  };
  const std::vector<Case> cases{
      {"What is the power in the wind for a rotor of 40 m radius at 8 m/s with an air density of 1.2 kg/m^3?",
       "energy_wind_power", "D", "\"80 m\""},
      {"What is the power in the wind for a rotor with a radius of 40 m at 8 m/s and an air density of 1.225 kg/m^3?",
       "energy_wind_power", "D", "\"80 m\""},
      {"What is the synchronous speed of a 50 Hz machine with 3 pole pairs?", "energy_synchronous_speed", "poles", "6"},
      {"A star-connected load with a phase voltage of 230 V draws 20 A at a power factor of 0.85. What is the real "
       "power?",
       "energy_three_phase_power", "VL", "\"398.37168574084177 V\""},
      // A voltage said to a neutral point, in words after it, is a phase
      // voltage of the star.
      {"A balanced star-connected load draws 20 A at 230 V to neutral, pf 0.9. What is the real power?",
       "energy_three_phase_power", "VL", "\"398.37168574084177 V\""},
      {"A balanced star-connected load draws 20 A at 230 V from line to earth, pf 0.9. What is the real power?",
       "energy_three_phase_power", "VL", "\"398.37168574084177 V\""},
      {"A balanced star-connected load draws 20 A at 230 V to the star point, pf 0.9. What is the real power?",
       "energy_three_phase_power", "VL", "\"398.37168574084177 V\""},
      {"Star-connected load, 250 V to ground, 12 A line current, unity pf: what is the apparent power?",
       "energy_three_phase_power", "VL", "\"433.0127018922193 V\""},
      {"What is the real power of a delta-connected load on 400 V with a phase current of 10 A at a power factor of "
       "0.8?",
       "energy_three_phase_power", "IL", "\"17.32050807568877 A\""},
      {"A short 33 kV line with 3 Ω resistance and 6 Ω reactance delivers 10 MW per phase at 0.8 pf lagging. "
       "Sending-end voltage?",
       "energy_short_line", "P", "\"30 MW\""},
      // "per phase" before a value ends the phrase of the value before it.
      {"A short line with 3 Ω resistance and 6 Ω reactance per phase delivers 10 MW at 0.8 pf lagging and 33 kV. "
       "Sending-end voltage?",
       "energy_short_line", "P", "\"10 MW\"", false},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    ASSERT_EQ(text_of(r, "outcome"), "SOLVED") << c.question << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question;
    const qv::JsonValue* value = r.find("inputs") ? r.find("inputs")->find(c.input) : nullptr;
    ASSERT_NE(value, nullptr) << c.question;
    EXPECT_EQ(qv::json_write(*value), c.value) << c.question;
    const qv::JsonValue* conversions = r.find("conversions");
    if (!c.converted) {
      EXPECT_EQ(conversions, nullptr) << c.question;
      continue;
    }
    ASSERT_NE(conversions, nullptr) << c.question;
    EXPECT_NE(qv::json_write(*conversions).find(std::string("read as ") + c.input), std::string::npos)
        << c.question;
    EXPECT_NE(text_of(r, "message").find("read as"), std::string::npos) << c.question;
  }
}

// A malformed number is no value, and the answer says which text it is.
// Two inputs of one kind (the surface's azimuth and the sun's) are told
// apart by the words of their value's phrase or sentence: "sun", "panel",
// "array", "facade"; each value goes to its own input, whatever the order.
TEST(ReaderRunningText, QualifiersTellInputsOfOneKindApart) {
  struct Case {
    const char* question;
    std::vector<std::pair<const char*, double>> inputs;
  };
  const std::vector<Case> cases{
      {"A panel is tilted 30° and faces due south (azimuth 180°). The sun is at a zenith angle of 40° and an "
       "azimuth of 160°. What is the angle of incidence on the panel?",
       {{"tilt", 30}, {"surface_azimuth", 180}, {"zenith", 40}, {"azimuth", 160}}},
      {"Incidence angle for a 10 degree tilt array oriented at 150° azimuth, sun zenith 30°, sun azimuth 190°.",
       {{"tilt", 10}, {"surface_azimuth", 150}, {"zenith", 30}, {"azimuth", 190}}},
      {"Angle of incidence on a vertical west-facing facade (tilt 90°, surface azimuth 270°) with the sun at 65° "
       "zenith and 250° azimuth?",
       {{"tilt", 90}, {"surface_azimuth", 270}, {"zenith", 65}, {"azimuth", 250}}},
      // The sun's azimuth is the sun's; the azimuth left is the panel's.
      {"A panel is at 35° tilt and 190° azimuth; the sun is at 20° zenith and 140° azimuth. Angle of incidence?",
       {{"tilt", 35}, {"surface_azimuth", 190}, {"zenith", 20}, {"azimuth", 140}}},
      // Named before their values, without commas: "azimuth" is the name of
      // the 200°, not a word after the 60°.
      {"Angle of incidence on a panel tilted 50° facing 240°, sun zenith 60° azimuth 200°?",
       {{"tilt", 50}, {"surface_azimuth", 240}, {"zenith", 60}, {"azimuth", 200}}},
  };
  for (const Case& c : cases) {
    const qv::Reading reading = read_by("energy_angle_of_incidence", c.question);
    expect_read_as(reading, c.question, c.inputs);
  }
}

// Values of one kind told apart by where the sentence puts them: the place
// of the asked result ("wind speed at 95 m", "the 110 m wind speed"), the
// place where another value was measured ("6 m/s measured at 25 m", "the
// wind at 15 m is 5.5 m/s") and the two ends of a range ("from 15 bar ...
// to 500 bar"). A range written the other way round tells nothing.
TEST(ReaderRunningText, PlacesInTheSentenceTellValuesOfOneKindApart) {
  struct Case {
    const char* capability;
    const char* question;
    const char* inputs;  // the inputs read, as the ask result writes them; null: no complete reading
    std::vector<const char*> never = {};  // without a complete reading: inputs that must stay unread
  };
  const std::vector<Case> cases{
      {"energy_wind_shear_power_law", "Power law: the wind at 15 m is 5.5 m/s. What is the wind speed at 95 m?",
       R"({"v1": "5.5 m/s", "h1": "15 m", "h2": "95 m"})"},
      {"energy_wind_shear_power_law",
       "Estimate the 110 m wind speed from 6 m/s measured at 25 m with a shear exponent of 0.16.",
       R"({"v1": "6 m/s", "h1": "25 m", "h2": "110 m", "alpha": 0.16})"},
      {"energy_wind_shear_log",
       "Log profile, roughness length 0.2 m: 6 m/s at 30 m, extrapolated to 120 m. Wind speed there?",
       R"({"v1": "6 m/s", "h1": "30 m", "h2": "120 m", "z0": "0.2 m"})"},
      {"energy_hub_air_density",
       "Air density at a 90 m hub when the pressure is 1000 hPa measured at 5 m and the temperature 12 °C measured "
       "at 2 m?",
       R"({"p": "1000 hPa", "h_p": "5 m", "T": "12 °C", "h_T": "2 m", "hub": "90 m"})"},
      // The values listed on the base the result is asked on are that base.
      {"energy_per_unit_change_of_base",
       "Per-unit reactance on a 200 MVA, 230 kV base of a 100 MVA, 220 kV generator whose resistance is 0.01 pu and "
       "reactance 0.2 pu on its own rating.",
       R"({"R_pu": 0.01, "X_pu": 0.2, "S_old": "100 MVA", "V_old": "220 kV", "S_new": "200 MVA", "V_new": "230 kV"})"},
      {"energy_hydrogen_isothermal_compression", "Isothermal compression work for hydrogen from 15 bar, 300 K, to 500 bar?",
       R"({"p1": "15 bar", "p2": "500 bar", "T": "300 K"})"},
      // The unit after a range's end is its start's too.
      {"energy_hydrogen_isothermal_compression", "Isothermal compression work for hydrogen from 15 to 300 bar at 290 K?",
       R"({"p1": "15 bar", "p2": "300 bar", "T": "290 K"})"},
      {"energy_hydrogen_isothermal_compression", "Isothermal compression work for hydrogen to 500 bar from 15 bar at 300 K?",
       nullptr, {"p1", "p2"}},
      {"energy_wind_shear_log", "Extrapolate 5 m/s measured at 20 m to a 90 m hub over a roughness length of 0.1 m.",
       R"({"v1": "5 m/s", "h1": "20 m", "h2": "90 m", "z0": "0.1 m"})"},
      // The question's verb may stand between the result and its place, and
      // the place may be named before its value.
      {"energy_wind_shear_log",
       "Log profile over a 0.05 m roughness: the mast logged 6.2 m/s at 25 m. What wind speed should we expect at "
       "110 m?",
       R"({"v1": "6.2 m/s", "h1": "25 m", "h2": "110 m", "z0": "0.05 m"})"},
      {"energy_wind_shear_log",
       "Roughness length 0.3 m and 4.4 m/s at 12 m: by the log law what is the wind speed at a height of 70 m?",
       R"({"v1": "4.4 m/s", "h1": "12 m", "h2": "70 m", "z0": "0.3 m"})"},
      // The height the input's meaning says the wind is measured at is read
      // with the wind speed; another height is not.
      {"energy_cell_temperature_sapm", "Sandia module temperature, close-mount glass/glass: POA 700 W/m^2, 22 °C air, wind 2 m/s at 10 m.",
       R"({"poa": "700 W/m^2", "T_air": "22 °C", "wind": "2 m/s", "mount": "close_mount_glass_glass"})"},
      {"energy_cell_temperature_sapm", "Sandia module temperature, close-mount glass/glass: POA 700 W/m^2, 22 °C air, wind 2 m/s at 2 m.",
       nullptr, {}},
      // So is the condition an assumption of the capability states; another
      // is not, and is named as not what it assumes.
      {"energy_power_curve_density_corrected",
       "Power curve measured at 1.225 kg/m³: 4, 6, 9, 12, 25 m/s give 0, 200, 900, 2000, 2000 kW. Output at 8 m/s "
       "where the air density is 1.05 kg/m³?",
       R"({"speeds": [4, 6, 9, 12, 25], "powers": [0, 200, 900, 2000, 2000], "v": "8 m/s", "rho": "1.05 kg/m³"})"},
      {"energy_power_curve_density_corrected",
       "Power curve measured at 1.2 kg/m³: 4, 6, 9, 12, 25 m/s give 0, 200, 900, 2000, 2000 kW. Output at 8 m/s "
       "where the air density is 1.05 kg/m³?",
       nullptr, {}},
  };
  for (const Case& c : cases) {
    const qv::Reading reading = read_by(c.capability, c.question);
    if (!c.inputs) {
      EXPECT_FALSE(reading.complete()) << c.question;
      const bool named = std::any_of(reading.doubts.begin(), reading.doubts.end(),
                                     [](const qv::Doubt& d) { return d.reason == qv::Reason::AssumptionDiffers; });
      EXPECT_TRUE(reading.unread > 0 || named) << c.question;
      for (const auto& [symbol, value] : reading.inputs)
        for (const char* never : c.never) EXPECT_NE(symbol, never) << c.question;
      continue;
    }
    expect_placed_as(reading, c.question, c.inputs);
  }
}

// The words of one value are not another's: those after a colon or inside
// a bracket that holds a value of its own name what follows ("azimuth 160:
// solar zenith 50 degrees", "a 20° plane (azimuth 220°)"), a word leading to
// a value names it ("facing 170°"), "model:" before a value that words
// name is no other capability's input "model", and a bracket that remarks
// on an earlier value ("a 12 kW inverter (DC input rating) at 9 kW") says
// nothing of the value after it.
TEST(ReaderRunningText, WordsOfOneValueAreNotAnothers) {
  struct Case {
    const char* question;
    const char* inputs;
    const char* capability = "energy_poa_isotropic";
  };
  const std::vector<Case> cases{
      {"Isotropic model, 15 degree tilt, azimuth 160: solar zenith 50 degrees, solar azimuth 200 degrees, DNI 700 "
       "W/m^2, GHI 600 W/m^2, DHI 150 W/m^2, albedo 0.2. Sky diffuse?",
       R"({"tilt": 15.0, "surface_azimuth": 160.0, "zenith": 50.0, "azimuth": 200.0, "dni": "700 W/m^2", "ghi": "600 W/m^2",
           "dhi": "150 W/m^2", "albedo": 0.2})"},
      {"Isotropic sky diffuse on a 20° plane (azimuth 220°) with the sun at 30° zenith and 180° azimuth, DNI 700 "
       "W/m^2, GHI 600 W/m^2, DHI 150 W/m^2, albedo 0.2?",
       R"({"tilt": 20.0, "surface_azimuth": 220.0, "zenith": 30.0, "azimuth": 180.0, "dni": "700 W/m^2", "ghi": "600 W/m^2",
           "dhi": "150 W/m^2", "albedo": 0.2})"},
      {"Isotropic sky diffuse by the Liu-Jordan model: 25° tilt facing 170°, sun zenith 40° and sun azimuth 150°, "
       "DNI 700 W/m^2, GHI 600 W/m^2, DHI 150 W/m^2, albedo 0.2?",
       R"({"tilt": 25.0, "surface_azimuth": 170.0, "zenith": 40.0, "azimuth": 150.0, "dni": "700 W/m^2", "ghi": "600 W/m^2",
           "dhi": "150 W/m^2", "albedo": 0.2})"},
      // A bracket that remarks on an earlier value says nothing of the next.
      {"Conversion efficiency of a 12 kW inverter (DC input rating) at 9 kW DC input by PVWatts?",
       R"({"pdc": "9 kW", "pdc0": "12 kW"})", "energy_pvwatts_inverter"},
  };
  for (const Case& c : cases) expect_placed_as(read_by(c.capability, c.question), c.question, c.inputs);
}

// Letters written with full stops ("p.f.") are one word that names what its
// letters do, whether a sentence follows it or not; values whose qualifier
// comes after them ("2.0 pu before the fault") take it, and a word every
// input shares ("pu") tells none of them apart, so the one left is placed.
TEST(ReaderRunningText, WordsAfterAValueName) {
  struct Case {
    const char* capability;
    const char* question;
    const char* inputs;
  };
  const std::vector<Case> cases{
      {"energy_transformer_max_efficiency",
       "A 250 kVA transformer has 700 W core loss and 2.8 kW full-load copper loss and runs at 0.9 p.f. What is its "
       "maximum efficiency?",
       R"({"S": "250 kVA", "P_core": "700 W", "P_cu_fl": "2.8 kW", "pf": 0.9})"},
      {"energy_transformer_max_efficiency",
       "Maximum efficiency of a 160 kVA transformer at 0.85 p.f. lagging with 400 W iron loss and 1.6 kW full-load "
       "copper loss?",
       R"({"S": "160 kVA", "P_core": "400 W", "P_cu_fl": "1.6 kW", "pf": 0.85})"},
      {"energy_critical_clearing",
       "A machine sends 0.8 pu; its transfer limit is 1.9 pu before the fault, 0.5 pu during it and 1.4 pu after "
       "it. Critical clearing angle?",
       R"({"Pm": 0.8, "Pmax_pre": 1.9, "Pmax_fault": 0.5, "Pmax_post": 1.4})"},
      // A count of hours ("hours in the period") takes a value in hours.
      {"energy_weibull_aep",
       "Energy over a 720 h period from a turbine with power curve [3, 5, 8, 12, 25] m/s and [0, 150, 800, 2000, "
       "2000] kW, Weibull shape 2 and scale 8 m/s?",
       R"({"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2.0, "c": "8 m/s", "hours": 720.0})"},
  };
  for (const Case& c : cases) expect_placed_as(read_by(c.capability, c.question), c.question, c.inputs);
}

// An input's symbol, written as no word is, right before a value names it
// as an assignment does without its "=" ("IL_ref 7.5 A").
TEST(ReaderRunningText, SymbolsBeforeValuesNameThem) {
  const char* question =
      "What photocurrent does the De Soto model give at 700 W/m2 and a 50 degC cell for a module with IL_ref 7.5 A, "
      "I0_ref 3e-10 A, a_ref 1.7 V, Rs 0.3 ohm, Rsh_ref 350 ohm and alpha_sc 0.004 A/K?";
  expect_placed_as(read_by("energy_desoto_parameters", question), question,
                   R"({"G": "700 W/m2", "T_cell": "50 degC", "alpha_sc": 0.004, "a_ref": "1.7 V", "IL_ref": "7.5 A",
                       "I0_ref": "3e-10 A", "Rsh_ref": "350 ohm", "Rs": "0.3 ohm"})");
  // Another symbol engineers write for the input's ("uk" of "vk"), by the
  // lexicon's synonyms; without the resistive part the question stays open.
  const std::string transformer = "Total real losses of a 400 kVA, 11/0.415 kV transformer with uk 4%, ";
  const std::string load = "no-load losses 930 W and no-load current 0.8%, supplying 300 kW at 100 kvar.";
  const std::string both = transformer + "ukr 1.15%, " + load;
  expect_placed_as(read_by("energy_transformer_loading", both), both.c_str(),
                   R"({"sn": "400 kVA", "V_hv": "11 kV", "V_lv": "0.415 kV", "vk": 0.04, "vkr": 0.0115, "P0": "930 W",
                       "i0": 0.008, "P": "300 kW", "Q": "100 kvar"})");
  EXPECT_NE(text_of(ask(transformer + load), "outcome"), "SOLVED");
}

// Names listed as the values are listed give each value the name in its
// place; values listed without such names are told apart by nothing.
TEST(ReaderRunningText, NamesListedAsTheValuesAre) {
  struct Case {
    const char* question;
    std::vector<std::pair<const char*, double>> inputs;  // empty: the values are placed on no input
  };
  const std::vector<Case> cases{
      {"What is the fault current of a single line-to-ground fault with positive, negative and zero sequence "
       "reactances of 0.25, 0.2 and 0.35 pu?",
       {{"X1", 0.25}, {"X2", 0.2}, {"X0", 0.35}}},
      {"Single line-to-ground fault current for zero-, positive- and negative-sequence reactances of 0.35, 0.25 and "
       "0.2 pu?",
       {{"X1", 0.25}, {"X2", 0.2}, {"X0", 0.35}}},
      {"What is the fault current of a single line-to-ground fault with sequence reactances of 0.25, 0.2 and 0.35 pu?",
       {}},
  };
  for (const Case& c : cases) {
    const qv::Reading reading = read_by("energy_slg_fault", c.question);
    if (c.inputs.empty()) {
      EXPECT_FALSE(reading.complete()) << c.question;
      for (const auto& [symbol, value] : reading.inputs) ADD_FAILURE() << c.question << ": " << symbol;
      continue;
    }
    expect_read_as(reading, c.question, c.inputs);
  }
}

// Values of other kinds listed together are said of one thing: once the
// rating's power is told to be the old base (by "rated") and the system's
// the new one, the voltage listed with each goes with it.
TEST(ReaderRunningText, ValuesListedTogetherGoWithTheirThing) {
  struct Case {
    const char* question;
    const char* V_old;
    const char* V_new;
  };
  const std::vector<Case> cases{
      {"Generator rated 25 MVA, 13.8 kV with a subtransient reactance of 0.15 pu and negligible resistance (0 pu). "
       "What is its reactance on a 100 MVA, 13.2 kV system base?",
       "13.8 kV", "13.2 kV"},
      {"What is the per-unit reactance on a 100 MVA, 11 kV system base of a motor rated 5 MVA, 6.6 kV with a "
       "reactance of 0.2 pu and a resistance of 0.02 pu?",
       "6.6 kV", "11 kV"},
  };
  for (const Case& c : cases) {
    const qv::Reading reading = read_by("energy_per_unit_change_of_base", c.question);
    std::string v_old, v_new;
    for (const auto& [symbol, value] : reading.inputs) {
      if (symbol == "V_old") v_old = qv::json_write(qv::json_from_input_value(value));
      if (symbol == "V_new") v_new = qv::json_write(qv::json_from_input_value(value));
    }
    EXPECT_EQ(v_old, "\"" + std::string(c.V_old) + "\"") << c.question << ": " << doubts_of(reading);
    EXPECT_EQ(v_new, "\"" + std::string(c.V_new) + "\"") << c.question;
  }
}

// A height stated "at" a value, or where it was "measured", belongs to that
// value's quantity: the pressure's height and the temperature's height of
// an air density at hub height, in either order.
TEST(ReaderRunningText, AHeightBelongsToTheValueMeasuredAtIt) {
  struct Case {
    const char* question;
    const char* h_p;
    const char* h_T;
  };
  const std::vector<Case> cases{
      {"What is the air density at a 120 m hub height if the mast reads 98.5 kPa at 10 m and 8 °C at 2 m?", "10 m",
       "2 m"},
      {"Air density at an 80 m hub height, given 22 °C measured at 2 m and 1005 hPa measured at 5 m?", "5 m", "2 m"},
      {"Find the air density at hub height for a 140 m hub: barometer 950 hPa at 5 m, thermometer -5 °C at 3 m.",
       "5 m", "3 m"},
  };
  for (const Case& c : cases) {
    const qv::Reading reading = read_by("energy_hub_air_density", c.question);
    std::string h_p, h_T;
    for (const auto& [symbol, value] : reading.inputs) {
      if (symbol == "h_p") h_p = qv::json_write(qv::json_from_input_value(value));
      if (symbol == "h_T") h_T = qv::json_write(qv::json_from_input_value(value));
    }
    EXPECT_EQ(h_p, "\"" + std::string(c.h_p) + "\"") << c.question;
    EXPECT_EQ(h_T, "\"" + std::string(c.h_T) + "\"") << c.question;
  }
}

// Values that nothing tells apart, or that are another quantity of the
// input's kind, are placed on no input: the input is asked for instead.
TEST(ReaderRunningText, ValuesNothingTellsApartAreRefused) {
  struct Case {
    const char* question;
    const char* capability;
    std::vector<const char*> needs;  // inputs that must not receive a value
  };
  const std::vector<Case> cases{
      {"What is the angle of incidence for a tilt of 30°, a zenith angle of 40° and azimuths of 180° and 160°?",
       "energy_angle_of_incidence", {"surface_azimuth", "azimuth"}},
      // Two heights "measured at" after two values: which is whose is not said.
      {"What is the air density at a 120 m hub with 98.5 kPa and 8 °C measured at 10 m and 2 m?",
       "energy_hub_air_density", {"h_p", "h_T"}},
  };
  for (const Case& c : cases) {
    const qv::Reading reading = read_by(c.capability, c.question);
    EXPECT_FALSE(reading.complete()) << c.question;
    for (const char* symbol : c.needs)
      for (const auto& [placed, value] : reading.inputs) EXPECT_NE(placed, symbol) << c.question;
    EXPECT_NE(text_of(ask(c.question), "outcome"), "SOLVED") << c.question;
  }
}

// Two voltages written as a ratio with one unit, the higher first, are a
// transformer's two sides; a fraction without a unit is its quotient; a
// value in a unit per cell is one cell's, never a pack's. The same forms
// written otherwise (low first, another unit, a date) are read as no value
// at all, and a value per cell goes to no input of the whole.
TEST(ReaderRunningText, RatiosFractionsAndUnitsPerThing) {
  struct Case {
    const char* capability;
    const char* question;
    std::vector<std::pair<const char*, const char*>> placed;  // symbol, JSON value
    std::vector<const char*> unplaced;
  };
  const std::vector<Case> cases{
      {"energy_transformer_loading",
       "A 250 kVA 6.6/0.433 kV transformer (short-circuit voltage 4.5%, resistive part 1.1%, no-load loss 600 W, "
       "no-load current 1%) carries 180 kW and 60 kvar. Efficiency?",
       {{"V_hv", "\"6.6 kV\""}, {"V_lv", "\"0.433 kV\""}},
       {}},
      {"energy_transformer_performance",
       "Regulation of a 10 kVA, 4160/480 V transformer at full load and 0.9 power factor lagging, equivalent "
       "resistance 20 ohm and reactance 60 ohm referred to the primary, core-loss resistance 90 kohm, magnetizing "
       "reactance 20 kohm.",
       {{"V1", "\"4160 V\""}, {"V2", "\"480 V\""}},
       {}},
      {"energy_wind_shear_power_law", "Wind speed at 90 m from 6 m/s at 15 m with a shear exponent of 1/5?",
       {{"alpha", "0.2"}},
       {}},
      {"energy_transformer_loading",
       "A 250 kVA 6.6 kV/433 V transformer (short-circuit voltage 4.5%, resistive part 1.1%, no-load loss 600 W, "
       "no-load current 1%) carries 180 kW and 60 kvar. Efficiency?",
       {{"V_hv", "\"6.6 kV\""}, {"V_lv", "\"433 V\""}},
       {}},
      {"energy_transformer_loading",
       "A 250 kVA 433 V/6.6 kV transformer (short-circuit voltage 4.5%, resistive part 1.1%, no-load loss 600 W, "
       "no-load current 1%) carries 180 kW and 60 kvar. Efficiency?",
       {},
       {"V_hv", "V_lv"}},
      // Low side first: a step-up's order or a slip, no side is told.
      {"energy_transformer_loading",
       "A 250 kVA 0.433/6.6 kV transformer (short-circuit voltage 4.5%, resistive part 1.1%, no-load loss 600 W, "
       "no-load current 1%) carries 180 kW and 60 kvar. Efficiency?",
       {},
       {"V_hv", "V_lv"}},
      // Two currents are a current transformer's ratio, no two ratings.
      {"energy_transformer_performance",
       "Regulation of a 10 kVA transformer with a 200/5 A current transformer at full load, 0.9 power factor lagging.",
       {},
       {"V1", "V2"}},
      // After "on" a slash may write a date; with a unit, a time.
      {"energy_wind_shear_power_law", "Wind speed at 90 m on 1/5 from 6 m/s at 15 m, shear exponent unknown?", {},
       {"alpha"}},
      {"energy_wind_shear_power_law", "Wind speed at 90 m from 6 m/s at 15 m measured over 1/2 h?", {}, {"alpha"}},
      {"energy_battery_pack_sizing", "Cells for a 24 V, 5 kWh pack of 3.3 V/cell, 50 Ah cells?",
       {{"V_cell", "\"3.3 V\""}, {"V_target", "\"24 V\""}},
       {}},
      {"energy_battery_pack_sizing", "Cells for a pack of 5 kWh from 3.3 V per cell, 50 Ah cells, at 24 V?",
       {{"V_cell", "\"3.3 V\""}, {"V_target", "\"24 V\""}},
       {}},
      // A one-RC model of a whole module has no cell input.
      {"energy_battery_rc_discharge",
       "Terminal voltage after 60 s of a 12-cell module at 3.3 V per cell, R0 2 mohm, R1 1 mohm, C1 2000 F, at 20 A?",
       {{"R0", "\"2 mohm\""}},
       {"OCV"}},
  };
  for (const Case& c : cases) {
    const qv::Reading reading = read_by(c.capability, c.question);
    for (const auto& [symbol, json] : c.placed) {
      const auto found = std::find_if(reading.inputs.begin(), reading.inputs.end(),
                                      [&](const auto& in) { return in.first == symbol; });
      if (found == reading.inputs.end()) {
        ADD_FAILURE() << c.question << ": " << symbol << " not read " << doubts_of(reading);
        continue;
      }
      EXPECT_EQ(qv::json_write(qv::json_from_input_value(found->second)), json) << c.question << ": " << symbol;
    }
    for (const char* symbol : c.unplaced)
      for (const auto& [placed, value] : reading.inputs) EXPECT_NE(placed, symbol) << c.question;
  }
}

TEST(ReaderRunningText, AMalformedNumberIsNamed) {
  const qv::AskResult r = ask("Sunrise and sunset: latitude = 0x10, longitude = 0, n = 172, utc_offset = 0");
  EXPECT_EQ(text_of(r, "outcome"), "NEEDS_INPUT");
  EXPECT_NE(text_of(r, "message").find("'0x10' is not a number"), std::string::npos)
      << text_of(r, "message");
  EXPECT_EQ(qv::json_write(*r.find("needs")), "[\"latitude\"]");
}

// Values beside bytes that are not UTF-8, and units glued to their
// numbers, are read as stated: a bad byte takes no digit ("n\xFF= 81" is
// n = 81, never 1), and "50Hz" or "0ohm" is a number with its unit.
TEST(ReaderRunningText, StatedValuesBesideBadBytesAndGluedUnits) {
  struct Case {
    const char* question;
    const char* symbol;
    const char* value;  // JSON
  };
  const std::vector<Case> cases{
      {"Equation of time: n\xFF= 81, method = pvcdrom", "n", "81"},
      {"Haurwitz clear sky: zenith \xFF 30", "zenith", "30.0"},
      {"Clear-sky GHI (Haurwitz): zenith\xC3 =30", "zenith", "30.0"},
      {"Synchronous speed: f = 50Hz, poles = 4", "f", "\"50 Hz\""},
      {"Single line-to-ground fault: X1:0.25, X2:0.25, X0:0.35", "X1", "0.25"},
      {"Single-diode current: V = 30 V, IL = 9 A, I0 = 1e-10 A, Rs = 0ohm, Rsh = 400 ohm, nNsVth = 1.9 V", "Rs",
       "\"0 ohm\""},
      {"Plane of array irradiance (isotropic): tilt = 30\u00B0, surface_azimuth = 180, zenith = 30, azimuth = 180, "
       "dni = 800 W/m^2, ghi = 792.82 W/m^2, dhi = 100 W/m^2, albedo = 0.2",
       "tilt", "30.0"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.question << ": " << text_of(r, "message");
    const qv::JsonValue* inputs = r.find("inputs");
    const qv::JsonValue* value = inputs ? inputs->find(c.symbol) : nullptr;
    ASSERT_NE(value, nullptr) << c.question;
    EXPECT_EQ(qv::json_write(*value), c.value) << c.question;
  }
}

// Questions in the model's own form, read freely by their own capability:
// complete, for the output the capability gives first when the question
// only names it. A question whose asked words fit two outputs keeps its
// doubt.
TEST(ReaderRunningText, ReadByTheirOwnCapability) {
  struct Case {
    const char* capability;
    const char* question;
    const char* target;
  };
  const std::vector<Case> complete{
      // The title names the capability: its primary output, no qualifier.
      {"energy_three_phase_power", "Three-phase power: VL = 400 V, IL = 50 A, pf = 0.8, connection = star", "P"},
      // The "/" of m/s is part of the unit; "shear" of the name mentions no input.
      {"energy_wind_shear_power_law", "Wind shear (power law): v1 = 5 m/s, h1 = 10 m, h2 = 80 m", "v2"},
      // "fault" names the capability, not the fault impedance; "slg" is its key.
      {"energy_slg_fault", "SLG fault: X1 = 0.1, X2 = 0.1, X0 = 0.1", "Ia"},
      {"energy_air_mass", "Air mass: zenith = 60", "AM_relative"},
      // The asked output is named; the other with the same inputs is not.
      {"energy_sunrise_sunset", "Day length: latitude = 0, longitude = 0, n = 81, utc_offset = 0", "day_length_h"},
      // One quantity in rpm and rad/s; "motor" is a thing of the machines.
      {"energy_synchronous_speed", "What is the synchronous speed of a 4-pole motor at 50 Hz?", "n_sync_rpm"},
      // A question word after the asked phrase is a verb of its clause.
      {"energy_three_phase_power",
       "What real power does a star-connected 3-phase load give at 20 A, 400 V and 0.85 power factor?", "P"},
      {"energy_synchronous_speed", "What slip does a 6-pole induction motor give at 960 rpm on a 50 Hz supply?",
       "slip"},
      // Units of the asked answer are no result the question asks about.
      {"energy_wind_power",
       "What is the power in the wind in kW for a rotor of 80 m diameter at 10 m/s in air of 1.225 kg/m^3?",
       "P_wind"},
      // No-load is a word of the model, not the word "no".
      {"energy_transformer_max_efficiency",
       "What is the maximum efficiency of a 100 kVA transformer with a no-load loss of 1 kW and a full-load copper "
       "loss of 1.5 kW at a power factor of 0.9?",
       "efficiency_max_pct"},
  };
  for (const Case& c : complete) {
    const qv::Reading r = read_by(c.capability, c.question);
    EXPECT_TRUE(r.complete()) << c.question << ": " << doubts_of(r) << " unread " << r.unread;
    EXPECT_EQ(r.target, c.target) << c.question;
  }
  // "air mass" fits the absolute air mass as well as the relative one:
  // nothing singles one out, and the reading stays incomplete, naming both.
  const qv::Reading air = read_by("energy_air_mass", "What is the air mass at a zenith angle of 60 degrees?");
  EXPECT_FALSE(air.target) << *air.target;
  EXPECT_NE(std::find(air.doubts.begin(), air.doubts.end(),
                      "'air mass' could be the relative air mass or the absolute air mass, and the question does not "
                      "say which"),
            air.doubts.end())
      << doubts_of(air);
  // Real or reactive power: nothing singles one out.
  EXPECT_FALSE(read_by("energy_three_phase_power", "What is the power of a load at 400 V?").target);
}

// Every documented question with the outcome SOLVED, and each of its checks,
// read freely by its own capability: a complete reading must give the
// answer that the documented inputs give, output for output. A reading that
// is not complete gives nothing, which is safe.
TEST(ReaderRunningText, DocumentedQuestionsReadFreelyGiveTheirDocumentedAnswers) {
  const qv::NativeModel& native = energy::native_model();
  std::size_t read = 0, complete = 0;
  for (const qv::JsonValue& form : native.data.forms()) {
    if (qv::json_string_field(form, "outcome") != "SOLVED") continue;
    const std::string key = qv::json_string_field(form, "key");
    std::vector<const qv::JsonValue*> questions{&form};
    if (const qv::JsonValue* checks = form.find("checks"); checks && checks->is_array())
      for (const qv::JsonValue& check : checks->items()) questions.push_back(&check);
    for (const qv::JsonValue* q : questions) {
      const std::string question = qv::json_string_field(*q, "q");
      const qv::JsonValue* documented = q->find("inputs");
      if (question.empty() || !documented) continue;
      ++read;
      const qv::Reading reading = read_by(key, question);
      if (!reading.complete()) continue;
      ++complete;
      qv::JsonValue request = qv::JsonValue::object();
      request.append("inputs", *documented);
      const qv::Answer expected = qv::solve(native, key, qv::request_inputs(request), std::nullopt);
      const qv::Answer answer = qv::solve(native, key, reading.inputs, std::nullopt);
      ASSERT_EQ(answer.outcome, expected.outcome) << question;
      ASSERT_EQ(answer.values.size(), expected.values.size()) << question;
      for (std::size_t i = 0; i < answer.values.size(); ++i)
        EXPECT_EQ(qv::json_write(answer.values[i].value), qv::json_write(expected.values[i].value))
            << question << ": " << answer.values[i].symbol;
    }
  }
  RecordProperty("read", static_cast<int>(read));
  RecordProperty("complete", static_cast<int>(complete));
  // Most are read completely; the rest are lists, network texts, clock
  // times written as hh:mm and titles that fit two capabilities, which only
  // their documented form reads.
  EXPECT_GE(complete, 640u) << "of " << read;
}

}  // namespace
