// Values as people write them, read by the question reader on the built-in
// model: each with its sign, its digits and its unit as written, or the
// question refused. Directions, UTC offsets, clock times, dates, complex
// impedances, thousands separators, every minus sign, units as typed; and
// the values the reader cannot read, which it names and never answers
// without.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::expect_input;
using energy::testing::InputCase;
using energy::testing::expect_refused_saying;

TEST(ReaderValues, ValuesAreReadWithTheirSignsAndDigitsAsWritten) {
  const std::string noon = "Elevation of the sun at solar noon (hour angle 0°) at ";
  const std::string place = "Hour angle at 14:30 local standard time on day 172 at longitude ";
  const std::string sunrise = "When does the sun rise at latitude 60° N, longitude 25° E, on day 80, time zone ";
  const std::string at = "Hour angle on day 172 at longitude 75° W, time zone UTC-5, at ";
  const std::string motor = "Starting torque of a delta-connected 690 V 50 Hz 2-pole induction motor with per-phase stator ";
  const std::string droop = "Units of 200 MW and 600 MW, both on 4 % droop, share a 60 Hz grid. ";
  const std::vector<InputCase> cases{
      {"south latitude", (noon + "23.5° S with declination -23.45°."), "latitude", "-23.5"},
      {"south glued", (noon + "23.5°S with declination -23.45°."), "latitude", "-23.5"},
      {"south in words", (noon + "latitude 33.9 degrees south with declination 10°."), "latitude", "-33.9"},
      {"north", (noon + "40° N with declination 23.45°."), "latitude", "40.0"},
      {"west longitude", (place + "118° W, time zone UTC-8?"), "longitude", "-118.0"},
      {"east longitude", (place + "151.2° E, time zone UTC+10?"), "longitude", "151.2"},
      {"UTC with the minus sign", (place + "118° W, time zone UTC\u22128?"), "utc_offset", "-8.0"},
      {"UTC with minutes", (sunrise + "UTC+5:30?"), "utc_offset", "5.5"},
      {"UTC west", (sunrise + "UTC-3?"), "utc_offset", "-3.0"},
      {"clock with a colon", (at + "13:30?"), "clock", "13.5"},
      {"clock in the afternoon", (at + "1:30 pm?"), "clock", "13.5"},
      {"clock at midnight and a half", (at + "12:30 am?"), "clock", "0.5"},
      {"clock in hours and minutes", (at + "13 h 30?"), "clock", "13.5"},
      // The name of universal time after a clock form tells the scale the
      // time is told in: the form is the clock time, never the offset.
      {"a clock form before its zone", "Sun elevation at latitude 48.1° N, longitude 11.6° E on 3 May at 14:45 utc+2?", "clock", "14.75"},
      {"the zone after a clock form", "Sun elevation at latitude 48.1° N, longitude 11.6° E on 3 May at 14:45 utc+2?", "utc_offset", "2.0"},
      // Two values of one kind, each beside its own word naming another
      // input ("NOCT 44 °C, 20 °C air"), are each that word's.
      {"two temperatures, the first named before, the second after", "NOCT 44 °C, 20 °C air, 850 W/m2 on the plane: "
       "what temperature would the cells run at?", "T_air", "\"20 °C\""},
      {"the same, the named NOCT", "NOCT 44 °C, 20 °C air, 850 W/m2 on the plane: what temperature would the cells "
       "run at?", "noct", "\"44 °C\""},
      {"two temperatures joined by 'and', the NOCT named after", "Ambient 30 °C and 46 °C NOCT, 700 W/m2: cell "
       "temperature?", "T_air", "\"30 °C\""},
      // A word of a unit that opens the next value's name is no unit.
      {"a bare angle before 'hour angle'", "decl 15 hour angle 20 lat 48, sun elevation?", "declination", "15.0"},
      {"a date", "Declination on 21 June using Spencer", "n", "172"},
      {"a date month first", "Declination on January 15 using Spencer", "n", "15"},
      {"a date and its day number", "Declination on 21 June (day 172) using Spencer", "n", "172"},
      {"a sign apart after a link", (noon + "40° N with a declination of - 23.45°."), "declination", "-23.45"},
      // Symbols set equal in a chain before one value each take it.
      {"the first of two symbols set equal", "LL fault x1=x2=0.2pu x0 0.05, fault current pu?", "X1", "0.2"},
      {"the second of them", "LL fault x1=x2=0.2pu x0 0.05, fault current pu?", "X2", "0.2"},
      {"the same with blanks", "slg fault X1 = X2 = 0.15 pu, X0 = 0.05 pu, Ia?", "X1", "0.15"},
      // A value of a change is read where a word beside it says the change
      // (a step, a loss, more, added, a sign), or its symbol names it.
      {"a change said by a step after it", std::string(droop) + "A 70 MW step of load arrives. Frequency change?", "dP", "70.0"},
      {"a change said by a loss before it", std::string(droop) + "The plant loses a 70 MW block. Frequency change?",
       "dP", "70.0"},
      {"a change said by a verb after it", std::string(droop) + "If 70 MW of load is added, frequency change?", "dP", "70.0"},
      {"a change named by its symbol", std::string(droop) + "dP = 70 MW. Frequency change?", "dP", "70.0"},
      {"a change named by a difference symbol", std::string(droop) + "\u0394P = 70 MW. Frequency change?", "dP", "70.0"},
      {"a change said signed", std::string(droop) + "Load step +70 MW. Frequency change?", "dP", "70.0"},
      // Secondary control said to act later leaves the droop deviation.
      {"secondary control said to come later", std::string(droop) + "The load increases by 70 MW. Frequency change "
       "before the AGC acts?", "dP", "70.0"},
      {"a sign in words", (noon + "40° N with declination negative 23.45°."), "declination", "-23.45"},
      {"the hyphen as minus", (noon + "40° N with declination \u201023.45°."), "declination", "-23.45"},
      {"the non-breaking hyphen", (noon + "40° N with declination \u201123.45°."), "declination", "-23.45"},
      {"the fullwidth minus", (noon + "40° N with declination \uFF0D23.45°."), "declination", "-23.45"},
      {"a sign ending a line", (noon + "40° N with a declination of -\n23.45°."), "declination", "-23.45"},
      {"a small minus ending a line", (noon + "40° N with a declination of \uFE63\r23.45°."), "declination", "-23.45"},
      {"the small minus", (noon + "40° N with declination \uFE6323.45°."), "declination", "-23.45"},
      {"thousands separators", "Power in the wind through a 90 m rotor at 8 m/s with air density 1.225 kg/m^3, in a 1,500 m high site?",
       "v", "\"8 m/s\""},
      // A unit said in words that the input's meaning gives its value in
      // says which input the value is, as a unit symbol does.
      {"an angle in degrees said in words beside a verb",
       "Hi, the light strikes the modules at 55 degrees. What ASHRAE IAM applies with b0 = 0.04? Thanks", "aoi",
       "55.0"},
      {"a period's hours said in words in brackets",
       "For the winter quarter (2190 hours): Weibull k = 1.9, c = 6.8 m/s, curve 3 m/s 0 kW, 7 m/s 600 kW, 12 m/s "
       "2000 kW, 25 m/s 2000 kW. Energy in MWh?",
       "hours", "2190.0"},
      {"density typed without a caret", "Wind power through a 90 m rotor at 8 m/s, air density 1.2 kg/m3?", "rho",
       "\"1.2 kg/m3\""},
      {"a complex impedance's real part",
       (motor + "impedance 0.3 + j1.0 Ω, referred rotor impedance 0.25 + j1.1 Ω and magnetizing reactance 50 Ω."),
       "R1", "\"0.3 Ω\""},
      {"a complex impedance's imaginary part",
       (motor + "impedance 0.3 + j1.0 Ω, referred rotor impedance 0.25 + j1.1 Ω and magnetizing reactance 50 Ω."),
       "X2", "\"1.1 Ω\""},
      {"a complex impedance with the unit on each part",
       (motor + "impedance 0.3 Ω + j1.0 Ω, referred rotor impedance 0.25 ohm + j1.1 ohm and magnetizing reactance 50 Ω."),
       "X1", "\"1.0 Ω\""},
      {"a complex impedance's real part with the unit on each part",
       (motor + "impedance 0.3 Ω + j1.0 Ω, referred rotor impedance 0.25 ohm + j1.1 ohm and magnetizing reactance 50 Ω."),
       "R2", "\"0.25 ohm\""},
      {"degrees Celsius said apart", "Ambient temperature 15 deg C, NOCT 45 °C, irradiance 800 W/m2: cell temperature by the NOCT model?",
       "T_air", "\"15 degC\""},
      {"degrees Celsius in words", "Ambient temperature 15 degrees Celsius, NOCT 45 °C, irradiance 800 W/m2: cell temperature by the NOCT model?",
       "T_air", "\"15 degC\""},
      {"a lone C on a temperature", "Ambient temperature 15 C, NOCT 45 C, irradiance 800 W/m2: cell temperature by the NOCT model?",
       "T_air", "\"15 degC\""},
      {"a lone C where a charge is read", "Coulomb counting: capacity 180000 C, initial state of charge 50%, currents 10 A and 5 A for 1 h each. Final state of charge?",
       "Q", "\"180000 C\""},
      {"a coefficient per degree Celsius", "PVWatts DC power: 800 W/m² effective irradiance, 45 °C cell temperature, 5 kW nameplate, -0.4 %/°C temperature coefficient.",
       "gamma", "-0.004"},
      {"a coefficient per kelvin", "PVWatts DC power: 800 W/m² effective irradiance, 45 °C cell temperature, 5 kW nameplate, -0.38 %/K temperature coefficient.",
       "gamma", "-0.0038"},
      {"a product with a blank inside a parenthesis",
       "Faiman module temperature at 700 W/m2 in-plane, 25 °C air and 2 m/s wind, with a constant heat-loss coefficient of 27 W/(m^2 K) and a wind coefficient of 6 W s/(m^3 K)?",
       "u0", "27.0"},
      {"a product with a blank before a slash",
       "Faiman module temperature at 700 W/m2 in-plane, 25 °C air and 2 m/s wind, with a constant heat-loss coefficient of 27 W/m2K and a wind coefficient of 6 W s/m3K?",
       "u1", "6.0"},
      {"a reciprocal unit", "What does the physical model give for the IAM at 30° incidence with 2 mm glass and an extinction coefficient of 4 1/m?",
       "K", "4.0"},
      {"a power factor abbreviated with stops", "Maximum efficiency of a 250 kVA transformer with 0.9 kW core loss and 3.6 kW full-load copper loss at 0.85 p.f.?",
       "pf", "0.85"},
      {"a reciprocal unit glued by a slash", "PVWatts DC power of a 20 kW array at 900 W/m2 effective irradiance, cells at 50 °C, coefficient -0.0037/K?",
       "gamma", "-0.0037"},
      {"a load as real plus reactive power", "Efficiency of a 1000 kVA, 11/0.4 kV transformer (impedance voltage 5%, resistive part 1%, no-load loss 1.1 kW, no-load current 0.5%) loaded with 600 kW + 250 kvar?",
       "Q", "\"250 kvar\""},
      {"a unit joined to a word by a hyphen", "Angle of incidence on a 25°-tilted panel facing 180°, sun zenith 40° and azimuth 160°?",
       "tilt", "25.0"},
      {"symbols parted by blanks share the unit after them",
       "short line 11 kV at recv end, 3 MW, pf 0.85 lagging, r 1.2 x 1.8 ohm per phase, regulation?", "R", "\"1.2 ohm\""},
      {"one word between two values names the later",
       "short line 11 kV at recv end, 3 MW pf 0.85 lagging, R 1.2 ohm, X 1.8 ohm, regulation?", "pf", "0.85"},
      {"three symbols parted by blanks", "Isotropic sky diffuse on the plane: tilt 25, surface azimuth 180, zenith 50, "
       "azimuth 200, dni 600 dhi 150 ghi 536 w/m2, albedo 0.25?", "dhi", "\"150 W/m2\""},
      {"a rating in watt-peak", "PVWatts DC power of a 5 kWp array at 700 W/m2 effective irradiance, cells at 45 °C, coefficient -0.0035 per K?",
       "pdc0", "\"5 kWp\""},
      {"a range with its unit written once", "Isentropic compression of hydrogen from 1 to 5 bar, inlet 20 °C: work per kg?",
       "p1", "\"1 bar\""},
      {"a range's unit after its end, no word opening it",
       "Ideal isothermal work to compress hydrogen 30 to 450 bar at 280 K, per kg?", "p1", "\"30 bar\""},
      {"a range's unit after its start, opened by 'from'",
       "Hydrogen isothermally compressed from 25 bar to 600 at 300 K: minimum work per kg?", "p2", "\"600 bar\""},
      // A range word leads each value of the rating it opens: the second
      // value of each side is that side's, where the other side holds its
      // quantity too.
      {"a range's end that is a rating of two values, its second value",
       "xfmr r 0.01 pu x 0.1 pu, convert from 50 MVA 132 kV to 100 MVA 138 kV base, per-unit reactance on the new base?", "V_new",
       "\"138 kV\""},
      {"a range's start that is a rating of two values, its second value",
       "xfmr r 0.01 pu x 0.1 pu, convert from 50 MVA, 132 kV to 100 MVA, 138 kV base, per-unit reactance on the new base?", "V_old",
       "\"132 kV\""},
      {"primed symbols in a run of assignments sharing the unit after the last",
       "Induction motor 380 V, 50 Hz, 6 poles, star: R1 = 0.6, X1 = 1.5, R2' = 0.5, X2' = 1.5, Xm = 45 ohm per phase; "
       "slip 5%. Output power?", "R2", "\"0.5 ohm\""},
      {"an irradiance named by its symbol, written bare", "faiman cell temp: poa 720, air 18 C, wind 2.5 m/s",
       "poa", "\"720 W/m^2\""},
      {"a roughness length named by its symbol, written bare among heights in metres",
       "log law v at 100m? 6.2m/s @30m, z0=.03", "z0", "\".03 m\""},
      {"a wind's Weibull scale named by its symbol, written bare",
       "weibull k 2.1 c 7.4, rho 1.2 kg/m3: mean wind power density?", "c", "\"7.4 m/s\""},
      {"a line's impedances named by their symbols, written bare",
       "nominal pi line 132 kV recv, 45 MW pf 0.9 lag, R 12 X 48 B 0.4 mS: sending-end voltage?", "X", "\"48 ohm\""},
      // A current or a voltage of a cell's or a module's scale, named by
      // its input's own symbol as declared, is in A or V.
      {"a module's current named by its own symbol, written bare",
       "Single-diode maximum power: IL 7.4 I0 6e-10 Rs .25 Rsh 410 nNsVth 1.72", "I0", "\"6e-10 A\""},
      {"a module's voltage named by its own symbol, written bare",
       "Single-diode maximum power: IL 7.4 I0 6e-10 Rs .25 Rsh 410 nNsVth 1.72", "nNsVth", "\"1.72 V\""},
      {"a current named by its symbol with its subscript after '_', written bare",
       "Single-diode maximum power: I_L 7.4, I_0 6e-10, R_s 0.25 ohm, R_sh 410 ohm, nNsVth 1.72 V", "IL", "\"7.4 A\""},
      {"a cell's open-circuit voltage named by its symbol, written bare",
       "1RC cell, OCV 3.6 R0 10 mohm R1 5 mohm C1 2000 F, 20 A for 30 s: terminal voltage?", "OCV", "\"3.6 V\""},
      // A symbol of three letters or more names its input in any case.
      {"an open-circuit voltage's symbol typed in lower case, written bare",
       "RC model tau? ocv 3.6, r0 10mohm r1 30mohm c1 1500F, 5A for 2 min", "OCV", "\"3.6 V\""},
      {"a module's voltage symbol typed in lower case, written bare",
       "single diode voltage at I=5A, IL 6 I0 1e-9 rs .45 rsh 280 nnsvth 1.5", "nNsVth", "\"1.5 V\""},
      // A one-letter symbol in the other case names the input where the
      // value's unit says the quantity.
      {"a wind speed named by its letter in the other case, with its unit",
       "Wind power: D = 120 m, V = 10 m/s, rho = 1.225 kg/m^3. Power in the wind?", "v", "\"10 m/s\""},
      {"an extinction coefficient named by its letter in the other case, with its unit",
       "iam physical aoi 40, k 4/m, L 2 mm, n 1.5", "K", "4.0"},
      // A subscript zero written as the letter o.
      {"a saturation current written I_o", "Single-diode terminal voltage at 5 A: I_L = 8.1 A, I_o = 4e-10 A, "
       "R_s = 0.32 ohm, R_sh = 310 ohm, nNsVth = 1.76 V", "I0", "\"4e-10 A\""},
      {"a reference saturation current written Io,ref", "De Soto shunt resistance at 850 W/m2, cells at 48 C: "
       "IL,ref = 8.7 A, Io,ref = 2.5e-10 A, Rsh,ref = 330 ohm, Rs = 0.28 ohm, a_ref = 1.81 V, alpha_sc = 0.0042 A/K",
       "I0_ref", "\"2.5e-10 A\""},
      {"assignments of a run read in the unit written after its last",
       "Induction motor 415 V, 50 Hz, 6 poles, delta: R1 = 0.5 ohm, X1 = 1.4, R2 = 0.45, X2 = 1.4, Xm = 48 ohm, "
       "slip 4%. Output power?", "X1", "\"1.4 ohm\""},
      {"unity power factor", "Voltage regulation of a 400 V alternator at 50 A and unity power factor with a synchronous reactance of 2 ohm per phase.",
       "pf", "1.0"},
      {"a sign word after the value", "Sun elevation at latitude 40° N with declination 10° and an hour angle of 30° in the morning?",
       "hour_angle", "-30.0"},
      {"the other sign word", "Sun elevation at latitude 40° N with declination 10° and an hour angle of 45° in the afternoon?",
       "hour_angle", "45.0"},
      {"a negative imaginary part", "Short line: 66 kV receiving end, 25 MW at 0.95 lagging, impedance 4 - j12 Ω per phase. Efficiency?",
       "X", "\"-12 Ω\""},
      {"an obstacle's height named beside bare heights", "Log law, roughness 0.2 m, obstacle height 3 m, 5.5 m/s at "
       "12 m: speed at 90 m?", "d", "\"3 m\""},
      {"an inverter's rating told by its word", "PVWatts: an inverter rated 6 kW receives 5.5 kW DC. Efficiency?",
       "pdc0", "\"6 kW\""},
      // The end a line's load is at, said in any of its words, before or
      // after the value, is the receiving end.
      {"a voltage at the far end", "Short line, R 0.6 ohm and X 1.7 ohm per phase, 2.2 MW at 0.9 pf lagging, 6.6 kV at "
       "the far end. Efficiency?", "Vr", "\"6.6 kV\""},
      {"a voltage at the load end, said in a clause", "Short line, R 0.6 ohm and X 1.7 ohm per phase, 2.2 MW at 0.9 pf "
       "lagging; the load end is held at 6.6 kV. Efficiency?", "Vr", "\"6.6 kV\""},
      {"a voltage named by the receiving end before it", "Nominal pi line, R 4 ohm, X 19 ohm, B 140 uS per phase, 12 MW "
       "at 0.9 pf lagging, receiving end 66 kV. Efficiency?", "Vr", "\"66 kV\""},
      // A temperature said "at" of the thing whose input it is: the air's
      // on the air temperature, the cell's on a cell temperature.
      {"the air at a temperature", "The air at 25 C, 800 W/m2 on the plane of array and 1 m/s wind: Faiman module "
       "temperature?", "T_air", "\"25 degC\""},
      {"the ambient at a temperature", "Cell temperature by NOCT 45 C for 800 W/m2 with ambient at 20 C?", "T_air",
       "\"20 degC\""},
      {"the cell at a temperature on a cell temperature", "PVWatts DC power of a 300 W module with the cell at 45 C, "
       "1000 W/m2 and gamma -0.4 %/C?", "T_cell", "\"45 degC\""},
  };
  for (const InputCase& c : cases) expect_input(c);
}

// Values the reader cannot read, and values whose sign or meaning it cannot
// tell: never answered, and never answered without them.
TEST(ReaderValues, ValuesTheReaderCannotReadAreRefused) {
  struct Case {
    const char* name;
    std::string question;
    const char* message;  // a part of the message, or "" when any refusal will do
  };
  const std::string wind = "Power in the wind through a 90 m rotor with air density 1.225 kg/m^3 at ";
  const std::string noon = "Elevation of the sun at solar noon (hour angle 0°) with declination 10° at ";
  const std::vector<Case> cases{
      // An optional input named whole with no value is not left at its
      // default however common its words are: the value was not read.
      {"an optional input named with an unreadable value", "slg fault x1 .2 x2 .2 x0 .1 pu, fault resistance xyz, ia?",
       "'fault resistance' refers to"},
      {"an optional input named with no value", "slg fault x1 .2 x2 .2 x0 .1 pu, fault resistance, ia?",
       "'fault resistance' refers to"},
      // The parts of a complex value carry one unit: a real part in another
      // unit is no part of it.
      {"a complex value's parts in two units", "Per-unit reactance of a cable of 0.8 pu + j1.2 ohm per phase at 11 kV "
       "on a 20 MVA base?", ""},
      // A value said of one end or winding is no value of the contrary one
      // (the receiving-end voltage was 33 kV "at the sending end").
      {"said of the contrary end", "A short line with R 3 ohm and X 6 ohm per phase delivers 4 MW at 0.9 pf lagging "
       "with 33 kV at the sending end. What is the regulation?", "is the sending one"},
      {"said of the contrary end, hyphenated", "A short line with R 3 ohm and X 6 ohm per phase delivers 4 MW at 0.9 "
       "pf lagging with 33 kV at the sending-end. What is the regulation?", "is the sending one"},
      // A delta connection said of a machine computed in star: after its
      // voltage, beside a word of connection or winding, or in one word.
      {"delta after the machine's voltage", "sync gen 11kV delta, 300 A, 0.9 pf lagging, xs 4 ohm, power angle?",
       "'delta' says about the 11kV"},
      {"delta beside 'winding'", "Synchronous generator 13.8 kV, mesh winding, 1 kA at 0.85 pf lagging, Xs 2 ohm. "
       "Regulation?", "'mesh'"},
      {"delta in one word", "Delta-connected alternator 3.3 kV, 200 A at 0.8 pf lagging, Xs 3 ohm per phase: "
       "power angle?", "'Delta-connected'"},
      // The same said through the words that link it to its winding, or
      // after the "in" a connection is said with.
      {"windings in delta", "Internal EMF of a synchronous generator with its stator windings in delta, 11 kV, 300 A at "
       "pf 0.9 lagging, Xs 5 ohm per phase?", "'delta'"},
      {"connected in a mesh, after the values", "Internal EMF of a synchronous generator, 6.6 kV, 500 A at 0.8 pf "
       "lagging, Xs 2.5 ohm per phase, connected in a mesh?", "'mesh'"},
      {"in the delta sign", "Power angle of a synchronous generator in Δ, 3.3 kV, 200 A at 0.85 pf lagging, Xs 3 ohm per phase?",
       "'Δ'"},
      {"the stator is delta", "Voltage regulation of a synchronous generator whose stator is delta, 13.8 kV, 1 kA at "
       "0.9 pf lagging, Xs 2 ohm?", "'delta'"},
      {"a delta stator", "Internal EMF of a 11 kV synchronous generator with a delta stator, 250 A at 0.95 pf leading, "
       "Xs 4 ohm per phase?", "'delta'"},
      // A generator said to run under-excited or to absorb reactive power is
      // at a leading power factor: never read at the lagging default.
      {"a generator under-excited, said apart from its power factor", "Internal EMF of a synchronous generator, 11 kV, "
       "300 A at pf 0.9, underexcited, Xs 5 ohm per phase?", "'underexcited'"},
      {"a generator absorbing reactive power", "Power angle of an 11 kV synchronous generator absorbing vars, 300 A at "
       "0.9 power factor, Xs 5 ohm per phase?", "'absorbing vars'"},
      // A machine said to motor, or to absorb or import its power or
      // current, takes power in: its angle and EMF have the other sign
      // than a generator's sending the same power out.
      {"a generator absorbing its power", "load angle? gen 240kv, inf bus 230kv, X 60ohm/ph, absorbing 300mw",
       "'absorbing'"},
      {"an alternator absorbing its current", "What line value of internal EMF is required by an 11 kV star-connected "
       "alternator (Xs = 3 ohm per phase, Ra negligible) absorbing 500 A at 0.85 pf lagging?", "'absorbing'"},
      {"a machine motoring", "A synchronous machine on an 11 kV bus, star, Xs 3 ohm per phase, is motoring at 500 A "
       "and 0.85 pf lagging. Internal EMF?", "'motoring'"},
      {"a generator importing power", "load angle? gen 240kv, inf bus 230kv, X 60ohm/ph, importing 300mw", ""},
      {"a machine run as a motor", "Internal EMF of an 11 kV star synchronous machine run as a motor, 300 A at 0.9 pf "
       "lagging, Xs 5 ohm per phase?", "'as a motor'"},
      // The same end said in other words, and said before the value: never
      // the receiving-end voltage the line is computed from.
      {"said of the supply end", "Regulation of a short line, R 0.7 ohm and X 1.8 ohm per phase, 2.4 MW at 0.85 pf "
       "lagging, with 6.6 kV at the supply end?", "'6.6 kV at the supply end' is the sending one"},
      {"said of the source end, named before it", "Nominal pi line, R 5 ohm, X 21 ohm, B 160 uS per phase, 14 MW at "
       "0.9 pf lagging, source end 66 kV. Efficiency?", "'source end 66 kV' is the sending one"},
      {"said of the sending end, named before it", "Long line, R 18 ohm, X 140 ohm, B 1.2 mS, 200 MW at 0.95 pf "
       "lagging, sending end 345 kV. Sending-end current?", "'sending end 345 kV' is the sending one"},
      {"said of the feeding end, joined", "Short feeder, R 1.1 ohm and X 2.5 ohm per phase, 3 MW at 0.8 pf lagging, "
       "feeding-end voltage 11 kV. Efficiency?", "is the sending one"},
      {"said of what the line is fed from", "A short line of R 1.3 ohm and X 3.1 ohm per phase is supplied from a "
       "substation at 22 kV and carries 4.5 MW at 0.9 pf lagging. Regulation?", "'from a substation at 22 kV' is the sending one"},
      {"the end a clause says is held at it", "Short line, R 0.9 ohm and X 2.3 ohm per phase, 2 MW at 0.9 pf "
       "lagging; the source end is held at 11 kV. Efficiency?", "'source end is held at 11 kV' is the sending one"},
      // A value said of the supply (a line "fed at", "supplied at" or
      // "energised at" it, "an 11 kV source", "supply voltage") is the
      // sending end; a load "supplied at" a value may be either end, and
      // is refused too.
      {"a line fed at it", "Short line fed at 11 kV, R 0.5 ohm, X 1 ohm, load 2 MW at 0.8 pf; voltage regulation?",
       "'fed at 11 kV' is the sending one"},
      {"a line supplied at it", "A short line with R 0.5 ohm and X 1 ohm per phase is supplied at 11 kV and delivers "
       "2 MW at 0.8 pf lagging. Efficiency?", "'supplied at 11 kV' is the sending one"},
      {"a line energised at it", "A short line energised at 11 kV, R 0.5 ohm, X 1 ohm, supplies 2 MW at 0.8 pf. "
       "What are the losses?", "'energised at 11 kV' is the sending one"},
      {"a source named after the value", "11 kV source, short line R 0.5 ohm X 1 ohm, load 2 MW pf 0.8; efficiency?",
       "'11 kV source' is the sending one"},
      {"a supply named after the value", "Nominal pi line, R 5 ohm, X 21 ohm, B 160 uS per phase, 14 MW at 0.9 pf "
       "lagging, 66 kV supply. Efficiency?", "'66 kV supply' is the sending one"},
      {"a source named before the value", "Short line: source voltage 11 kV, R 0.5 ohm, X 1 ohm, 2 MW at 0.8 pf. "
       "Regulation?", "'source voltage 11 kV' is the sending one"},
      {"a load fed at it, either end", "A load fed at 11 kV takes 2 MW at 0.8 pf lagging over a short line with R "
       "0.5 ohm, X 1 ohm. Regulation?", "is the sending one"},
      // A temperature said "at" of the cell, the module or the panel is the
      // body's, never the air's, though the capability's one temperature
      // input is the air's.
      {"the cell at a temperature, Faiman", "Using the Faiman model, what is the module temperature with the cell at "
       "40 C, irradiance 800 W/m2 and wind 2 m/s?", "'cell at 40 degC' is the cell one"},
      {"the module at a temperature, SAPM", "What is the cell temperature (SAPM) for irradiance 900 W/m2, module at "
       "35 C, wind speed 3 m/s?", "'module at 35 degC'"},
      {"the module at a temperature, NOCT", "With the module at 30 C and 700 W/m2 irradiance, find the cell "
       "temperature using NOCT 45 C.", "'module at 30 degC' is the module one"},
      {"the panel at a temperature, SAPM", "SAPM cell temperature with the panel at 42 C, 850 W/m2 and 2 m/s wind?",
       "'panel at 42 degC' is the panel one"},
      {"cells at a temperature, Faiman", "What is the Faiman module temperature with the cells at 38 C, "
       "plane-of-array irradiance 950 W/m2, wind 1.5 m/s?", "'cells at 38 degC' is the cell one"},
      // A value said of several conductors, phases or lines together is no
      // value per phase: the line's inputs are one phase's.
      {"a total for both conductors", "Short line, receiving end 33 kV 10 MW pf 0.8, R 5 X 20 ohm total for both "
       "conductors: sending voltage?", "'both conductors' is the value of several parts together"},
      {"a loop resistance", "A 11 kV short line delivers 3 MW at 0.9 pf lagging; loop resistance 2.4 ohm, reactance "
       "3.1 ohm. Regulation?", "'loop' is the value of several parts together"},
      {"go and return", "Short line 11 kV, 2 MW at 0.85 pf, R 1.8 ohm go and return, X 2.2 ohm: efficiency?",
       "'go and return'"},
      {"all three phases together", "Medium line, 132 kV at the receiving end, 50 MW at 0.8 pf lagging, R 10 ohm and "
       "X 40 ohm for all three phases together, B 500 uS: sending-end voltage?", "'all three phases'"},
      {"all phases combined", "Internal EMF of a star-connected synchronous generator, 11 kV, 300 A at 0.9 pf "
       "lagging, Xs 5 ohm for all phases combined?", "'all phases' is the value of several parts together"},
      {"a round trip", "Induction motor 400 V 50 Hz 4 pole star, R1 0.6 ohm round trip, X1 0.9, R2 0.25, X2 0.9, Xm "
       "30 ohm, slip 0.04: torque?", "'round trip'"},
      // The body's word read as the asked phrase (after a colon, opening the
      // question) still owns the value: a cell at a temperature is no air.
      {"the cell at a temperature after a colon", "Faiman module temperature: cell at 38 C, poa 800, wind 2 m/s?",
       "'cell at 38 degC' is the cell one"},
      {"the cell at a temperature opening the question", "cell at 40 C, poa 800 W/m2, wind 2 m/s, faiman "
       "temperature?", "'cell at 40 degC' is the cell one"},
      {"the panel at a temperature after a colon", "SAPM: panel at 41 C, 900 W/m2, wind 3 m/s, open rack "
       "glass/glass, cell temperature?", "'panel at 41 degC' is the panel one"},
      {"the module at a temperature opening a terse question", "module at 36 C, 750 W/m2, 1 m/s wind, Faiman "
       "model temperature?", "'module at 36 degC' is the module"},
      // A share kept ("availability", "transmittance") named alone is the
      // complement of a loss input, never its value; only a list of losses
      // names the losses so.
      {"an availability on an availability loss", "The inverter has availability 99%; total loss?",
       "'availability 99%' is the kept share, not availability loss"},
      {"an availability said after the value", "PV system losses with 98% availability?",
       "'98% availability' is the kept share"},
      {"an availability said in a clause", "What total loss does a PV array have whose availability is 99.5 %?",
       "is the kept share"},
      {"an availability beside a loss named a loss", "PV system loss in percent, soiling loss 2%, availability 96%?",
       "'availability 96%' is the kept share"},
      {"an availability said bare", "PV system losses: availability 2%?", "is the kept share"},
      // An availability over half among losses named bare is the share
      // kept, though a list of losses names its small loss so.
      {"an availability over half among bare losses", "PV system total loss, soiling 3%, availability 97%?",
       "'availability 97%' is the kept share"},
      {"a fraction kept among bare losses", "pvwatts losses soiling 0.03, wiring 0.02, availability 0.96, total loss?",
       "'availability 0.96' is the kept share"},
      {"an availability over half after several losses",
       "Losses: soiling 4%, shading 1%, wiring 2%, availability 99.5%. Total loss in percent?", "is the kept share"},
      // A verb between the value and its place says the value is kept
      // there: the place still says which end ("held at the far end" is
      // the receiving end, never a two-bus load flow's sending end).
      {"held at the far end, a line's sending end asked of", "Hi, the 33 kV spur (R 3 ohm, X 7 ohm per phase) "
       "supplies a 9 MW, 3 Mvar load with 33 kV held at the far end. Reactive power absorbed by the line?",
       "'33 kV held at the far end' is the receiving one"},
      {"held at the load end, said bare", "A line of R 2 ohm and X 5 ohm per phase feeds 6 MW and 2 Mvar, with 11 kV "
       "held at the load end. How much real power is lost?", "is the receiving one"},
      {"held at the sending end of a short line", "Short line, R 1.2 ohm and X 2.9 ohm per phase, 3 MW at 0.9 pf "
       "lagging with 11 kV held at the sending end. Regulation?", "is the sending one"},
      // A value said of the other winding, after it or before it, is no
      // value of an input referred to this one.
      {"referred to the secondary, of inputs referred to the primary", "Transformer 100 kVA, 11000/415 V, Req 0.02 "
       "ohm, Xeq 0.06 ohm referred to the secondary, Rc 50 kohm, Xm 10 kohm, full load 0.8 lagging: efficiency?",
       "'0.06 ohm referred to the secondary' is the secondary one"},
      {"the secondary said before the value", "Transformer 100 kVA, 11000/415 V, secondary-referred Req = 0.02 ohm "
       "and Xeq = 0.06 ohm, Rc = 50 kohm, Xm = 10 kohm, full load 0.8 lagging: efficiency?", "is the secondary one"},
      {"reflected to the secondary winding, in a message", "Hi Sam, the 100 kVA 11000/415 V unit has Req 0.02 ohm "
       "and Xeq 0.06 ohm reflected to the secondary winding, Rc 50 kohm, Xm 10 kohm. Regulation at full load, 0.8 pf "
       "lagging? Thanks", "is the secondary one"},
      // A value said to be what a thing is (its level) is no change of it:
      // the load, the demand or the output "is" a value, nothing "by",
      // "more" or "increase" said of it, is no load step.
      {"the load's level for a load step", "Two machines of 200 MW and 500 MW, both on 4 % droop, feed a 50 Hz "
       "grid; the total load on the grid is 420 MW. Frequency deviation?", "is the level, not load increase"},
      {"the demand's level, \"stands at\"", "Units of 150 MW and 350 MW share a 60 Hz system on 5 % droop. The "
       "system demand stands at 300 MW. Frequency deviation?", "is the level, not load increase"},
      // Nor a value said of the thing with no word of a change at all.
      {"the load's level said bare", "Machines of 250 MW and 450 MW on 5 % droop run at 50 Hz. Load 600 MW. "
       "Frequency change?", "is the level, not load increase"},
      {"the load's level as what the units feed", "Machines of 250 MW and 450 MW on 5 % droop run at 50 Hz, feeding "
       "a 600 MW load. Frequency change?", "is the level, not load increase"},
      // The droop deviation holds under the governors' response alone:
      // asked after secondary control or with AGC it is none.
      {"the frequency after secondary control", "Machines of 250 MW and 450 MW on 5 % droop run at 50 Hz; the load "
       "rises by 35 MW. Frequency deviation after secondary control?", "is not what it assumes"},
      {"the frequency with AGC", "Machines of 250 MW and 450 MW on 5 % droop run at 50 Hz; the load rises by 35 MW. "
       "With AGC in service, what is the new frequency?", "is not what it assumes"},
      // A model of hydrogen alone gives no other gas's work, temperature or
      // mass, whichever form names the gas.
      {"another gas for a hydrogen compression", "Work per kg to compress CO2 isothermally from 2 bar to 60 bar "
       "at 310 K?", "'CO2' is not what it assumes (hydrogen)"},
      {"another gas for a hydrogen tank", "How many kg of natural gas does a 80 L tank hold at 250 bar and 20 °C?",
       "is not what it assumes (hydrogen)"},
      // A model of the wind gives no current of water its power, profile or
      // statistics: a tidal stream, a river or the sea is another fluid.
      {"a tidal stream for the power in the wind", "tidal turbine, 16 m rotor, 2.8 m/s, rho 1025 kg/m3, cp 0.38: "
       "power?", "is not what it assumes (air)"},
      {"seawater for an actuator disc", "Given: actuator disc of 12 m diameter in seawater (1025 kg/m3), free "
       "stream 2.2 m/s, induction factor 0.3. Find: the thrust.", "is not what it assumes (air)"},
      {"a tidal scheme in a message", "Hi Jo, for the tidal scheme: power through a 4 m rotor at 1.8 m/s in seawater "
       "of 1025 kg/m3, Cp 0.35? Thanks", "seawater"},
      // A length said bare beside heights and a roughness each named is no
      // obstacle's height: it is only the length the others left.
      {"a bare length left for an optional height", "Log law, z0 0.2 m, 5.5 m/s at 12 m height, 90 m hub, 3 m. "
       "Speed at hub height?", "it is not clear what '3 m' is for"},
      {"a bare length joined on last", "Wind speed at 100 m by the log law: 7 m/s at 20 m, roughness length 0.1 m "
       "and 4 m.", "it is not clear what '0.1 m' and '4 m' are for"},
      // Two values of one kind said of the thing every input is of, nothing
      // telling the DC input from the DC rating: not placed by their order.
      {"two powers said of the inverter alone", "inverter 3.6 kW, 3.3 kW, eff?",
       "it is not clear what '3.6 kW' and '3.3 kW' are for"},
      {"the same, both said to be DC", "inverter dc 3.3 kW, 3.6 kW, efficiency?",
       "it is not clear what '3.3 kW' and '3.6 kW' are for"},
      // Nor by the name said before a list of them, which names the list,
      // whatever the order or the sizes of its values (a DC input may pass
      // the rating; an ambient may pass a NOCT; resistances in any order).
      {"two powers listed after the thing", "What AC power does a PVWatts inverter with 6 kW and 5.5 kW give?",
       "it is not clear what '6 kW' and '5.5 kW' are for"},
      {"two powers listed, the smaller first", "PVWatts inverter: 5.5 kW and 6 kW, AC output?",
       "it is not clear what '5.5 kW' and '6 kW' are for"},
      {"two temperatures listed after the model", "Cell temperature by the NOCT model with 20 °C and 47 °C at 900 W/m²?",
       "it is not clear what '20 °C' and '47 °C' are for"},
      // The words after the last of such a list may name each of them
      // ("45 and 48 °C NOCT" of two modules): the first is not placed by
      // elimination on the input the named one leaves.
      {"two temperatures listed, the last named after", "Cell temperature at 650 W/m2 with 18 °C and 43 °C NOCT?",
       "it is not clear what '18 °C' is for"},
      {"a resistance and a reactance listed, words of one input's meaning after the last",
       "A 400 V, 50 Hz, 4-pole, delta-connected induction motor at 2.5% slip; R1 0.35 Ω, X1 1.1 Ω, rotor 0.3 Ω and "
       "0.75 Ω per phase, Xm 28 Ω. What is the line current?",
       "it is not clear what '0.3 Ω' is for"},
      // An obstacle's height is no measurement height: where the obstacle's
      // input has a value, or the capability has none, it is left asked about.
      {"an obstacle's height beside a displacement given", "Log law, z0 0.6 m, d = 9 m: 5.5 m/s; trees 14 m high; "
       "speed at 70 m?", "what 'trees' says about the 14 m"},
      {"a canopy's height of a power law", "Power law alpha 0.18: canopy 11 m; 5.5 m/s; speed at 70 m?",
       "what 'canopy' says about the 11 m"},
      // A clock time told of an event of the sun's day is that event's time,
      // not the time a result is asked at.
      {"a clock time of the sunset", "Hour angle on day 140 at longitude 12° E, time zone UTC+1, with sunset at 20:55?",
       "it is not clear what '20:55' is for"},
      {"a clock time the sun rose at", "Apparent solar time on day 60 at longitude 8° E, UTC+1, the sun having risen "
       "at 07:05?", "it is not clear what '07:05' is for"},
      // Where the words before or after such a pair name both inputs or
      // neither, the pair stays unplaced.
      {"a pair after a word naming both", "temperature 44 °C, 20 °C air, 850 W/m2: cell temperature?",
       "it is not clear what '44 °C' and '20 °C' are for"},
      {"a pair after the names of both", "Cell temperature, NOCT and ambient 45 °C, 25 °C, 800 W/m2?",
       "it is not clear what '45 °C' and '25 °C' are for"},
      // A time is no angle: a unit said in words that an input's meaning
      // does not measure it in places nothing ("hour angle in degrees").
      {"hours from noon for an hour angle", "Sun elevation at latitude 40 degrees, declination 10 degrees, 2 hours "
       "after solar noon?", "it is not clear what '2 hours after solar noon' is for"},
      {"minutes named as the hour angle", "Sun elevation at lat 40°, declination 10°, hour angle 45 minutes?",
       "it is not clear what '45 minutes' is for"},
      {"two resistances listed, a companion after them", "One-RC battery model with 0.03 ohm and 0.01 ohm, 2000 F, "
       "4.1 V open circuit, 5 A for 60 s: terminal voltage?", "it is not clear what '0.03 ohm' and '0.01 ohm' are for"},
      {"two pressures listed, a temperature after them", "Isentropic hydrogen compression 15 bar and 300 bar, 290 K: "
       "work per kg?", "it is not clear what '15 bar' and '300 bar' are for"},
      // A value written without its unit whose words name an input of a
      // dimension goes to no pure number input that shares a word with it.
      {"a cell temperature without its unit", "PV module at conditions: IL_ref = 8.8 A, I0_ref = 2e-10 A, Rs = 0.3 ohm, "
       "Rsh_ref = 500 ohm, a_ref = 1.7 V, alpha_sc = 0.004 A/K. Maximum power at 700 W/m² and a cell temperature of 50?",
       "it is not clear what '50' is for"},
      // The values of the reference conditions said together restate them
      // together: the reference temperature is no operating cell temperature.
      {"reference conditions said together", "A module's single-diode parameters at reference conditions (1000 W/m², "
       "25 °C) are IL_ref = 8.9 A, I0_ref = 3e-10 A, Rs = 0.28 ohm, Rsh_ref = 450 ohm, a_ref = 1.75 V, alpha_sc = "
       "0.0045 A/K. Maximum power at 650 W/m²?", "Add the cell temperature"},
      // A displacement height is no obstacle height (the displacement is a
      // share of it).
      {"a displacement height for the obstacle height", "Log law: 5 m/s at 12 m, roughness length 0.2 m, zero-plane "
       "displacement 3 m. Speed at 90 m?", "it is not clear what '3 m' is for"},
      {"Arabic-Indic digit beside ASCII", (wind + "v = \u06F12 m/s?"), "'\u06F12' is not a number"},
      {"fullwidth digits", (wind + "\uFF11\uFF12 m/s?"), "is not a number"},
      {"letters for a number", (wind + "abc m/s?"), ""},
      {"two points", (wind + "..5 m/s?"), ""},
      {"a letter among digits", (wind + "0.l4 m/s?"), ""},
      {"an apostrophe among digits", (wind + "2'5 m/s?"), ""},
      {"a difference", (wind + "12 - 4 m/s?"), "'12 - 4' is not a number"},
      {"a word and a number that disagree",
       "Voltage regulation of a 400 V alternator at 50 A and unity power factor of 0.9 with a synchronous reactance of 2 ohm per phase.",
       "'unity power factor of 0.9' is not a number"},
      {"a sign word said of no number",
       "In the morning, with the hour angle at 30°, what is the sun elevation at latitude 40° N with declination 10°?",
       "the sign that 'morning' gives hour_angle is not understood"},
      {"a charging current on a discharge current",
       "Battery RC model: OCV 3.3 V, R0 2 mohm, R1 1.5 mohm, C1 20000 F, charging at 5 A for 10 min. Terminal voltage?",
       "the sign that 'charging' gives I is not understood"},
      {"a misspelt choice", "A 3-phase star load draws 10 A at 400 V with a power factor of 0.8 leadings. Reactive power?",
       "'leadings' is none of the choices of pf_type: lagging, leading"},
      {"two letters swapped in a choice", "A 3-phase star load draws 10 A at 400 V with a power factor of 0.8 laggnig. Reactive power?",
       "'laggnig' is none of the choices of pf_type"},
      {"a load as real minus reactive power", "Efficiency of a 1000 kVA, 11/0.4 kV transformer (impedance voltage 5%, resistive part 1%, no-load loss 1.1 kW, no-load current 0.5%) loaded with 600 kW - 250 kvar?",
       "'- 250' is not a number"},
      {"a sum of two real powers", "Efficiency of a 1000 kVA, 11/0.4 kV transformer (impedance voltage 5%, resistive part 1%, no-load loss 1.1 kW, no-load current 0.5%) loaded with 600 kW + 250 kW at 250 kvar?",
       "'+ 250' is not a number"},
      {"signs in a row", (wind + "v = --8 m/s?"), "'--8' is not a number"},
      {"a sign apart after a unit", (wind + "v = 8 m/s- 2?"), "is not a number"},
      {"a dash or a sign after a word", (noon + "40° N, declination - 23.45°."), "'- 23.45' is not a number"},
      {"a sign and a direction", (noon + "-33.9° S."), "'-33.9° S' is not a number"},
      {"an hour past the day", "Hour angle on day 172 at longitude 75° W, time zone UTC-5, at 25:30?",
       "'25:30' is not a number"},
      {"an offset past the zones", "Hour angle at 14:30 on day 172 at longitude 75° W, time zone UTC+15?",
       "'UTC+15' is not a number"},
      {"a day past its month", "Declination on 31 February using Spencer", "'31 February' is not a number"},
      {"a date and a day that disagree", "Declination on 21 June, day 100, using Spencer", ""},
      {"a direction without a convention", "Tilt of 30° S, zenith 40°, azimuth 160°, surface azimuth 180°: angle of incidence?",
       ""},
      {"a clock time that may be a duration, without its input",
       "Battery RC model: OCV 3.3 V, R0 2 mohm, R1 1.5 mohm, C1 20000 F, discharging at 5 A until 13:30. Terminal "
       "voltage?",
       "it is not clear what '13:30' is for"},
      {"a range's start with a unit and its end bare, no 'from' opening it",
       "Isothermal hydrogen compression, 25 bar to 600 at 300 K: minimum work per kg?", "it is not clear what"},
      {"a bare irradiance far below its example (kW/m^2 meant?)", "faiman cell temp: poa 0.9, air 18 C, wind 2.5 m/s",
       "it is not clear what '0.9' is for"},
      {"a bare value a date follows", "single diode voltage at 5 A: IL 9 A, I0 1e-10 A, Rs 0.3 ohm, Rsh 400 June 21, "
       "nNsVth 1.9 V", "it is not clear what '400' is for"},
      {"a bare value a word runs on from", "single diode voltage at 5 A: IL 9 A, I0 1e-10 A, Rs 0.3 ohm, Rsh 400June 21, "
       "nNsVth 1.9 V", "'400June' is not a number"},
      {"a bare impedance where the question works in per unit",
       "nominal pi line 132 kV recv, 45 MW pf 0.9 lag, R 0.03 X 0.12 pu, B 0.4 mS: sending-end voltage?",
       "it is not clear what '0.03'"},
      {"a bare wind speed where another scale of speed is written",
       "weibull k 2.1 c 7.4, hub wind up to 90 km/h, rho 1.2 kg/m3: mean power density?", "it is not clear what '7.4'"},
      // A bare current or voltage is read only by its input's own symbol
      // (as declared, or in small letters that are no word), near the
      // input's example of a cell's or a module's scale, where no other
      // scale of it is written.
      {"a bare current named by its symbol in lower case, a hundred times its example",
       "Single-diode maximum power: il 740 i0 6e-10 Rs .25 Rsh 410 nNsVth 1.72", "it is not clear what '740'"},
      {"a lower-case symbol of three letters far from its example (a pack's voltage meant?)",
       "1RC cell, ocv 360, R0 10 mohm, R1 5 mohm, C1 2000 F, 20 A for 30 s: terminal voltage?",
       "it is not clear what '360'"},
      {"a bare current far from its example (mA meant?)",
       "Single-diode maximum power: IL 740 I0 6e-10 Rs .25 Rsh 410 nNsVth 1.72", "it is not clear what '740'"},
      {"a bare voltage where another scale of voltage is written",
       "Single-diode current at 0.027 kV: IL 7.4 A, I0 6e-10 A, Rs .25 Rsh 410 nNsVth 1.72", "'1.72'"},
      {"a bare voltage named by a one-letter symbol",
       "Single-diode current: V 27 IL 7.4 A, I0 6e-10 A, Rs .25 Rsh 410 nNsVth 1.72 V", "it is not clear what '27'"},
      // Where the case is all that tells the quantity, the other case names
      // another: a count is no day, a shape factor no coefficient.
      {"a day of the year named by its letter in the other case", "Extraterrestrial irradiance with N = 172?",
       "it is not clear what 'N = 172'"},
      {"a Weibull shape named by its letter in the other case, written bare",
       "weibull K 2.2 c 8 m/s rho 1.225 kg/m3, mean power density?", "it is not clear what '2.2'"},
      {"a slip named by the letter of an apparent power",
       "Synchronous speed of a 4-pole 50 Hz motor, S = 0.04: rotor speed?", "it is not clear what 'S = 0.04'"},
      {"a count of cells named by the letter of a day, written bare",
       "electrolyser stack n 120, V_cell 1.9 V, I 1500 A, hydrogen in kg/h?", "it is not clear what '120'"},
      {"a current written I_o where the capability takes no subscript zero (a no-load current?)",
       "Induction motor 400 V, 50 Hz, 4 poles, star: R1 = 0.5 ohm, X1 = 1.2 ohm, R2 = 0.4 ohm, X2 = 1.2 ohm, "
       "Xm = 40 ohm, I_o = 6 A, slip 4%. Output power?", "it is not clear what '6 A'"},
      {"bare voltages of a system's scale (kV meant?)",
       "transformer regulation: 50 kVA, V1 33, V2 11, Req 2 ohm, Xeq 5 ohm, Rc 50 kohm, Xm 20 kohm, 80% load pf 0.9 "
       "lag?", "it is not clear what '33' and '11'"},
      {"a bare temperature, whose scale is never certain", "faiman cell temp: poa 720 W/m2, air 18, wind 2.5 m/s",
       "it is not clear what '18' is for"},
      {"a bare roughness length among heights in feet", "log law wind at 300 ft? 5 m/s at 30 ft, z0 0.1",
       "it is not clear what '0.1' is for"},
      {"a bare irradiance where another one is written in kW/m^2",
       "isotropic poa: tilt 30, surface azimuth 180, zenith 40, sun azimuth 170, dni 650, ghi 0.7 kW/m2, dhi 120, "
       "albedo 0.2", "it is not clear what '650'"},
      {"a unit after a run of bare values where a sibling is written at another scale",
       "transformer 20 kVA 2000/200 V, Rc 30 kohm, Xm 6, Req 1.8, Xeq 3.9 ohm (hv side), 75% load pf .9 lag. efficiency?",
       "it is not clear what '1.8' and '6' are for"},
      {"a scaled unit after a run of bare values (its own, or theirs too?)",
       "Short line, 11 kV at the receiving end, 3 MW at pf 0.85 lagging, r 1.2 x 1.8 kohm per phase: regulation?",
       "it is not clear what '1.2' is for"},
      {"a value per length where the input takes a line's total",
       "A short line has a resistance of 0.2 ohm per km and a reactance of 0.4 ohm per km. It delivers 5 MW at 0.9 "
       "power factor lagging with 11 kV at the receiving end. Find the sending-end voltage.",
       "it is not clear what '0.2 ohm per km' and '0.4 ohm per km' are for"},
      {"a line's length beside values per length",
       "A 220 kV, 180 km three-phase line has R = 0.07 ohm/km, X = 0.5 ohm/km and B = 3.3 uS/km per phase. It "
       "delivers 120 MW at 0.9 pf lagging at 220 kV. Using the nominal-pi model, find the sending-end voltage.",
       ""},
      {"a line's rating and another voltage at its end",
       "A 33 kV line with R 3 ohm and X 6 ohm per phase delivers 4 MW at 0.9 pf lagging with 32 kV at the receiving "
       "end. What is the sending-end voltage?",
       "it is not clear what '33 kV' is for"},
      {"a line's rating placed and the same voltage said of the end whose voltage is computed",
       "A 33 kV line with R 3 ohm and X 6 ohm per phase delivers 4 MW at 0.9 pf lagging with 33 kV at the sending end. "
       "What is the regulation?",
       "'33 kV at the sending end' is the sending-end line voltage"},
      {"a feeder's rating and another voltage at its far end, the rating not placed",
       "Hi Ana, the council wants the efficiency of their 11 kV spur: a short line, R 1.4 ohm and X 2.2 ohm per "
       "phase, 1.8 MW at 0.9 lagging, 10.5 kV at the far end. Thanks, Bo",
       "it is not clear what '11 kV' is for"},
      {"a feeder's rating and the same voltage said of the end whose voltage is computed",
       "Hi Ana, what regulation does their 11 kV spur give? Short line, R 1.4 ohm and X 2.2 ohm per phase, 1.8 MW at "
       "0.9 lagging, 11 kV at the sending end. Thanks, Bo",
       "'11 kV at the sending end' is the sending-end line voltage"},
      {"an imaginary value in ohms named as an admittance",
       "Given: nominal-pi line; V_R = 132 kV; P = 45 MW; pf = 0.85 lagging; R = 11 ohm; Y = j42 ohm; B = 0.32 mS.\n"
       "Find: the regulation.",
       "it is not clear what 'j42 ohm' is for"},
      {"the side a transformer's values are referred to, the lower one",
       "A 10 kVA, 2400/240 V transformer has Req 3 ohm and Xeq 6 ohm referred to the 240 V side, Rc 20 kohm and Xm 5 "
       "kohm. Regulation at full load and 0.8 pf lagging?",
       "it is not clear what '240 V' is for"},
      {"a no-number word glued to its unit after the name of an optional input",
       "SLG fault with X1 0.2 pu, X2 0.2 pu, X0 0.1 pu and fault resistance nanpu: fault current?", "'nanpu' is not a number"},
      {"the same, closing its clause", "slg fault x1 .2 x2 .2 x0 .1pu, fault res infpu, ia?", "'infpu' is not a number"},
      {"the same, after another value", "physical iam aoi 60deg, glass n 1.52, K 4/m, infmm thick", "'infmm' is not a number"},
      {"digit letters after a point, glued to a unit", "SLG fault: X1 0.2 pu, X2 0.2 pu, X0 0.1 pu, fault resistance .O4pu, fault current?",
       "'.O4pu' is not a number"},
      {"a bound phrase typed between a number and its glued unit",
       "slg fault x1 .2 x2 .2 x0 .1 at leastpu, fault res .05pu, ia?", "'leastpu' is not a number"},
      {"the same, the unit glued on past the word and typed out of case",
       "faiman module temp: poa 720 at mostkw/m2, air 22 C, wind 1.5 m/s", "'mostkw' is not a number"},
      {"a leading comma in a run of values takes no value of the run",
       "coulomb counting 50 Ah battery at 80% soc, currents 15 10 ,6 A in 30 min steps, final soc?",
       "it is not clear what '15' and '10' are for"},
      {"a fault said to have no impedance, with one stated",
       "Bolted three-phase fault at bus 2: branches 0-1 0.2, 1-2 0.25, fault reactance 0.03 pu. Fault current?",
       "Xf is given twice"},
      // Read whole or not at all: the second value would go to another
      // input of the kind ("X_pu" of "R_pu = 0.02 pu = 0.05").
      {"a chain of equals signs giving one symbol two values",
       "Change of base: R_pu = 0.02 pu = 0.05, X_pu = 0.12, S_old = 20 MVA, V_old = 33 kV, S_new = 100 MVA, "
       "V_new = 33 kV",
       "R_pu is given twice"},
      {"the same, without a unit", "Wind shear (power law): v1 = 6 = 7 m/s, h1 = 10 m, h2 = 80 m, alpha = 0.14",
       "v1 is given twice"},
      {"the same after symbols set equal", "LL fault x1=x2=0.2 pu = 0.3, x0 0.05, fault current pu?",
       "X2 is given twice"},
      {"a name in a chain that is no input's", "LL fault x1=y=0.2pu x0 0.05 x2 .3, fault current pu?",
       "it is not clear what '0.2' is for"},
      {"a unit said in words that is not the input's",
       "Hour angle: n = 172, clock = 14:30, longitude = -75 hours, utc_offset = -5",
       "longitude is a plain number, but a unit is written after it"},
      {"a unit said in words that is not the one the input is given in",
       "For the winter quarter (2190 minutes): Weibull k = 1.9, c = 6.8 m/s, curve 3 m/s 0 kW, 7 m/s 600 kW, 12 m/s "
       "2000 kW, 25 m/s 2000 kW. Energy in MWh?",
       "it is not clear what '2190 minutes' is for"},
      // kvar, kVA and kW are one dimension, but each the unit of its own
      // quantity: a value in one is no value of an input given in another.
      {"a reactive power where a real one is taken, its input a plain number in MW",
       "Two generators rated 300 MW and 500 MW with droops 4 % and 5 % on a 50 Hz grid see a load increase of 40 "
       "Mvar. Frequency deviation?", "it is not clear what '40 Mvar' is for"},
      {"an apparent power where a real one is taken, its input a plain number in MW",
       "Economic dispatch of 450 MVA: unit 1: C = 250 + 6.2P + 0.007P^2 $/h, 60 to 300 MW; unit 2: C = 180 + 6.9P + "
       "0.006P^2 $/h, 50 to 280 MW. How much does unit 1 generate?", "it is not clear what '450 MVA' is for"},
      {"a fall of load in Mvar, where a fall of real power is taken",
       "A 50 Hz grid has two units of 120 MW and 180 MW, both on 5 % droop; 30 Mvar of load trips off. Frequency "
       "deviation?", "it is not clear what '30 Mvar' is for"},
      {"a compound unit of another kind, factor by factor (Mvar/Hz of one in MW/Hz)",
       "A 50 Hz grid has two units of 120 MW and 180 MW, both on 5 % droop, and a load damping of 8 Mvar/Hz; the "
       "load rises by 30 MW. Frequency deviation?", "it is not clear what '8 Mvar/Hz' is for"},
      // A percent per kelvin is a change relative to the thing's own value
      // (a power's temperature coefficient): no coefficient taken in 1/K
      // of a band gap, nor one in A/K.
      {"a percent per kelvin where a band gap's coefficient in 1/K is taken",
       "Single-diode module at 850 W/m2 and 52 degC cells: IL_ref 8.6 A, I0_ref 2e-10 A, a_ref 1.7 V, Rsh_ref 450 "
       "ohm, Rs 0.35 ohm, temperature coefficient -0.42 %/K. Maximum power?",
       "it is not clear what '-0.42 %/K' is for"},
      // A per cent or per-unit value is a fraction: no number of an input
      // measured in a unit of a quantity (a damping in MW/Hz, a heat-loss
      // coefficient in W/(m^2 K), a load step in MW).
      {"a load damping in per cent",
       "3 gens 200/300/500 MW, droop 4% 5% 5%, 60hz, load +50 MW, load damping 1.5%. new freq?",
       "it is not clear what '1.5%' is for"},
      {"a load damping in per cent after its symbol",
       "Droop sharing: R = [0.05, 0.04], ratings = [500, 300], dP = 100 MW, f0 = 50 Hz, D = 2 %. Frequency change?",
       "it is not clear what '2 %' is for"},
      {"a load damping in per unit after its symbol",
       "3 gens 200/300/500 MW, droop 4% 5% 5%, 60hz, load +50 MW, D = 1.2 pu, new freq?", "it is not clear what '1.2'"},
      {"a load damping in per unit spelled with points",
       "Three units rated 200, 300 and 500 MW with droops of 4%, 5% and 6% on a 60 Hz grid; the load rises by 90 MW "
       "and the load damping is 1.2 p.u. New steady-state frequency?",
       "it is not clear what '1.2'"},
      {"a heat-loss coefficient in per cent",
       "Faiman cell temperature: 800 W/m2, 25 C ambient, wind 2 m/s, u0 = 90 %, u1 = 6. Cell temperature?",
       "it is not clear what '90 %' is for"},
      {"a load step in per unit", "Two 500 MW units on 5% droop at 50 Hz pick up a load step of 0.1 pu. Frequency "
       "deviation?", ""},
      {"a percent per degree Celsius where a coefficient in A/K is taken",
       "De Soto parameters at 600 W/m2 and 35 °C: IL_ref 7.9 A, I0_ref 3e-10 A, a_ref 1.5 V, Rsh_ref 380 ohm, Rs 0.4 "
       "ohm, alpha_sc 0.06 %/°C. Photocurrent?",
       "it is not clear what '0.06 %/°C' is for"},
  };
  for (const Case& c : cases) expect_refused_saying(c.question, c.message, c.name);
}

// Names and values typed in haste, one after another with no "=" or comma
// between them: each value is the one the name right before it names,
// never shifted by one onto the name before or after. A unit word that is
// also a name ("day", "h") names the bare value after it; a unit written
// once after a run of impedances is the run's; a word no input knows in the
// run, a name of another thing, or a run with no unit said whose scale no
// worked example tells is refused.
TEST(ReaderValues, EachValueOfARunTypedInHasteGoesToTheNameBeforeIt) {
  struct Case {
    const char* name;
    std::string question;
    std::vector<std::pair<const char*, const char*>> inputs;  // all given as so; none for a refusal
    const char* refusal = "";                                  // a part of the refusal's message
  };
  const std::vector<Case> cases{
      {"a unit word names the bare value after it", "disc dni? ghi 500 W/m2, zenith 40 day 120",
       {{"zenith", "40.0"}, {"n", "120"}}},
      {"the same, a run that goes on", "ineichen clear sky ghi? zen 40 linke 3.5 alt 300 m day 150",
       {{"zenith", "40.0"}, {"linke_turbidity", "3.5"}, {"n", "150"}}},
      {"a unit word before the run's last name", "erbs diffuse fraction? zen 70 day 20 ghi 250 W/m2",
       {{"zenith", "70.0"}, {"n", "20"}, {"ghi", "\"250 W/m2\""}}},
      {"a count before a value with its unit keeps its word", "sync speed? 6 pole 60 hz",
       {{"poles", "6"}, {"f", "\"60 Hz\""}}},
      {"a unit once after a run of impedances, a thing before the first",
       "short line sending end voltage? 11 kV recv, 2 MW pf .8 lag, cable R 1.5 X 2.5 ohm",
       {{"R", "\"1.5 ohm\""}, {"X", "\"2.5 ohm\""}, {"pf", "0.8"}}},
      {"a run after a count and its word", "starting torque? 400V 50Hz 4 pole star R1 .2 X1 .6 R2 .18 X2 .6 Xm 30 ohm",
       {{"poles", "4"}, {"R1", "\".2 ohm\""}, {"X1", "\".6 ohm\""}, {"R2", "\".18 ohm\""}, {"Xm", "\"30 ohm\""}}},
      {"a run of referred impedances marked by primes",
       "slip at max torque? 400V 50Hz 4 pole delta R1 .3 X1 .9 R2' .25 X2' .9 Xm 30 ohm",
       {{"R2", "\".25 ohm\""}, {"X2", "\".9 ohm\""}, {"Xm", "\"30 ohm\""}}},
      {"the word after an assigned value names the next", "actuator disc thrust? a=0.3 rho 1.225 kg/m3 D 80m v 9m/s",
       {{"a", "0.3"}, {"rho", "\"1.225 kg/m3\""}}},
      {"a duration whose name leaves its hours bare",
       "rc cell terminal voltage? ocv 3.6V r0 10mohm r1 5mohm c1 2000F I 5A t 2 h 30", {}, ""},
      {"a word no input knows in the run", "disc dni? ghi 420 W/m2 zen 55 blorp 300", {}, ""},
      {"a word no input knows after an assigned value", "actuator disc thrust? a=0.3 blorp 1.225 kg/m3 D 80m v 9m/s", {},
       "blorp"},
      {"another thing's impedance in the run",
       "short line sending end voltage? 11 kV recv, 2 MW pf .8 lag, load R 1.5 X 2.5 ohm", {}, "'1.5'"},
      // Impedances named by their symbols with no unit said are in ohms
      // where their scale can be told by the worked example and nothing
      // in the question speaks per unit; otherwise refused.
      {"impedances with no unit said, of the scale of the example",
       "nominal pi sending end voltage? 110kV 40MW pf .9 R 8 X 35 B 250uS",
       {{"R", "\"8 ohm\""}, {"X", "\"35 ohm\""}, {"B", "\"250 uS\""}}},
      {"impedances with no unit said, where the question speaks per unit",
       "nominal pi sending end voltage? 110kV 40MW pf .9 R 8 X 35 B 250uS, X in pu", {},
       "it is not clear what '8' and '35' are for"},
      {"impedances with no unit said, where no example tells their scale",
       "short line sending end voltage? 11kV 4MW pf .9 R 8 X 35", {}, "it is not clear what '8' and '35' are for"},
      {"a value named after it, then a name right before the next",
       "transformer regulation? 50 kVA 2400/240 V, Req 1.5 ohm Xeq 4 ohm Rc 50 kohm Xm 10 kohm, 60% load pf .85 lag",
       {{"load", "0.6"}, {"pf", "0.85"}}},
      {"names of two words each, one after another", "load for max efficiency? xfmr 800 kVA core loss 2 kW cu loss 7 kW pf .8",
       {{"P_core", "\"2 kW\""}, {"P_cu_fl", "\"7 kW\""}, {"pf", "0.8"}}},
      // An azimuth typed right after the zenith's value is the sun's, right
      // after the tilt's the surface's; it is never taken for a count.
      {"two azimuths, each after the value it goes with", "angle of incidence? zen 35 az 200 tilt 25 az 170",
       {{"azimuth", "200.0"}, {"surface_azimuth", "170.0"}, {"tilt", "25.0"}}, ""},
      {"one word of every transfer limit names none of them",
       "critical clearing angle? Pm 0.9, pre 2, fault 0.4, post 1.3", {}, ""},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = energy::testing::ask(c.question);
    if (c.inputs.empty()) {
      expect_refused_saying(c.question, c.refusal, c.name);
      continue;
    }
    EXPECT_EQ(energy::testing::text_of(r, "outcome"), "SOLVED") << c.name << ": " << energy::testing::text_of(r, "message");
    for (const auto& [symbol, value] : c.inputs)
      EXPECT_EQ(energy::testing::input_text(r, symbol), value) << c.name << ": " << symbol;
  }
}

}  // namespace

namespace {

// A word the meaning of an optional input says its default with, and not
// its name, names that default: "solid" conductors are conductors of the
// default GMR, a "silicon" module one of the default band gap. The input's
// own name with no value is still refused.
TEST(ReaderValues, AWordOfAnOptionalInputsDefaultNamesTheDefault) {
  const std::vector<InputCase> read{
      {"solid conductors", "Given: equilateral phase spacing 5 m; solid conductors of radius 11 mm; f = 60 Hz. Find: "
                           "capacitance to neutral in nF/km.", "r", "\"11 mm\""},
      {"a solid conductor said apart", "A 50 Hz line has its conductors 5 m, 5 m and 10 m apart. Each conductor is "
                                       "solid with a radius of 1.2 cm. Inductance per phase in mH/km?", "r", "\"1.2 cm\""},
      {"a silicon module", "A silicon module: IL_ref 8.9 A, I0_ref 2e-10 A, Rs 0.35 ohm, Rsh_ref 350 ohm, a_ref 1.85 V, "
                           "alpha_sc 0.0045 A/K. De Soto saturation current at 700 W/m2 and 50 C?", "G", "\"700 W/m2\""},
  };
  for (const InputCase& c : read) {
    expect_input(c);
    EXPECT_EQ(energy::testing::text_of(energy::testing::ask(c.question), "outcome"), "SOLVED") << c.name;
  }
  expect_refused_saying("A 50 Hz line with conductors of radius 1.2 cm and their own geometric mean radius, spacings "
                        "6 m, 6 m and 12 m. Inductance per phase in mH/km?", "refers to gmr", "the input's own name");
  expect_refused_saying("A thin-film module with another band gap has reference parameters IL = 9.5 A, I0 = 2e-10 A, "
                        "Rs = 0.3 ohm, Rsh = 300 ohm, a = 1.6 V and alpha_sc = 0.004 A/K. Maximum power at 800 W/m2 "
                        "and a cell temperature of 45 C?", "refers to EgRef", "another band gap");
}

}  // namespace

namespace {

// Another kind than the one an optional input's default is of, named with
// no value for the input, is refused with the input named: the default
// would answer for a silicon module, a solid conductor, a bolted fault.
// Where the other kind changes each input of the kind (a cell material
// changes the band gap and its temperature coefficient), each needs its
// value. The input given a value, the default's own kind, or the other kind
// left out, still read.
TEST(ReaderValues, AnotherKindThanAnInputsDefaultNeedsItsValue) {
  const std::string cell = " IL_ref 8.9 A, I0_ref 2e-10 A, Rs 0.35 ohm, Rsh_ref 350 ohm, a_ref 1.85 V, alpha_sc 0.0045 A/K.";
  const struct {
    const char* name;
    std::string question;
    const char* says;
  } refused[] = {
      {"CdTe", "A CdTe module:" + cell + " De Soto saturation current at 700 W/m2 and 50 C?", "'CdTe' is not silicon"},
      {"GaAs, another capability", "A GaAs cell module has" + cell + " Maximum power at 800 W/m2 and 45 C?",
       "give the band gap"},
      {"amorphous silicon", "An amorphous silicon module:" + cell + " Max power at 800 W/m2 and 45 C?",
       "'amorphous' is not silicon"},
      {"thin film, hyphenated", "A thin-film panel:" + cell + " De Soto photocurrent at 900 W/m2 and 40 C?",
       "'thin-film' is not silicon"},
      {"stranded conductors", "A 50 Hz line with stranded conductors of radius 1.2 cm, spacings 6 m, 6 m and 12 m. "
                              "Inductance per phase in mH/km?", "give the conductor geometric mean radius"},
      {"ACSR conductor", "Given: equilateral phase spacing 5 m; ACSR conductor of radius 11 mm; f = 60 Hz. Find: "
                         "inductance per phase in mH/km.", "'ACSR' is not solid"},
      {"hollow conductors", "A 60 Hz line with hollow conductors of radius 11 mm, spacings 5 m, 5 m and 10 m. Inductance?",
       "is not solid"},
      {"a fault through an arc", "Single line-to-ground fault through an arc, X1 0.2 pu, X2 0.2 pu, X0 0.1 pu. "
                                 "Fault current?", "'arc' is not bolted"},
      {"a high-impedance fault", "A high-impedance line-to-ground fault, X1 0.2 pu, X2 0.2 pu, X0 0.1 pu. Fault current?",
       "is not bolted"},
      // The other material changes the band gap's temperature coefficient
      // too: its band gap alone would still answer with silicon's.
      {"CdTe with its band gap alone", "A CdTe module with band gap 1.5 eV:" + cell +
                                           " De Soto saturation current at 700 W/m2 and 50 C?",
       "give the band-gap temperature coefficient"},
      {"GaAs with EgRef alone", "A GaAs module, EgRef = 1.42 eV:" + cell + " Maximum power at 800 W/m2 and 45 C?",
       "which dEgdT is by default"},
      {"thin film, its band gap in brackets", "Thin-film panel (EgRef = 1.5 eV):" + cell +
                                                  " De Soto photocurrent at 800 W/m2 and 45 C?", "'Thin-film' is not silicon"},
      {"CIGS with the coefficient alone", "A CIGS module with a band-gap temperature coefficient of -0.0003 /K:" + cell +
                                              " De Soto saturation current at 700 W/m2 and 50 C?", "which EgRef is by default"},
      {"perovskite, band gap said after", "Perovskite cell parameters:" + cell + " Its band gap is 1.6 eV. Maximum "
                                          "power at 1000 W/m2 and 25 C?", "not silicon"},
      {"a bundle with no count", "A 50 Hz line with bundled conductors of radius 1.2 cm, spacings 6 m, 6 m and 12 m. "
                                 "Inductance per phase in mH/km?", "give the subconductors per phase"},
      {"a three-phase fault through an impedance", "Three-phase fault at bus 2 through an impedance; network 1-0 0.2, "
                                                   "1-2 0.1, 2-0 0.25. Fault current in pu?", "give the fault reactance"},
  };
  for (const auto& c : refused) expect_refused_saying(c.question, c.says, c.name);
  const std::vector<InputCase> read{
      {"CdTe with its band gap and its coefficient", "A CdTe module with band gap 1.475 eV and band-gap temperature "
                                                   "coefficient -0.0003 1/K:" + cell +
                                                   " De Soto saturation current at 700 W/m2 and 50 C?", "dEgdT", "-3e-04"},
      {"GaAs with EgRef and dEgdT", "A GaAs module, EgRef = 1.42 eV, dEgdT = -0.0003 1/K:" + cell +
                                        " Maximum power at 800 W/m2 and 45 C?", "EgRef", "1.42"},
      {"a poly-Si module", "A poly-Si module:" + cell + " De Soto saturation current at 700 W/m2 and 50 C?", "G",
       "\"700 W/m2\""},
      {"stranded with its GMR", "A 50 Hz line with stranded conductors of radius 1.2 cm and GMR 0.95 cm, spacings 6 m, "
                                "6 m and 12 m. Inductance per phase in mH/km?", "gmr", "\"0.95 cm\""},
      {"a twin bundle", "Twin-bundle line, subconductor radius 1.2 cm, bundle spacing 40 cm, phases 6 m, 6 m and 12 m "
                        "apart, 50 Hz. Inductance per phase?", "n_bundle", "2"},
      {"an arc of a given resistance", "SLG fault through an arc of fault resistance 0.05 pu, X1 0.2 pu, X2 0.2 pu, "
                                       "X0 0.1 pu. Fault current?", "Rf", "0.05"},
      {"through a resistance of a value", "SLG fault through a resistance of 0.05 pu, X1 0.2 pu, X2 0.2 pu, X0 0.1 pu. "
                                          "Fault current?", "Rf", "0.05"},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
}

// A sign convention said in the question: read where it is the one the
// input's meaning states ("positive on discharge", "east positive"), in
// words or with a sign in a remark's marks; refused, naming the input, where
// it is the other, since the values would go in with the wrong sign.
TEST(ReaderValues, ASignConventionSaidIsTheInputsOrRefused) {
  const std::string soc = "soc0 95%, 50Ah batt, I = 20, 20, -10, 5 A ";
  const std::string asked = " each step 30 min. lowest SOC?";
  const std::string sunrise = "sunrise time, lat 40.7, longitude ";
  const std::vector<InputCase> read{
      {"discharge positive, a plus in brackets", soc + "(dischg +)" + asked, "currents", "[20,20,-10,5]"},
      {"a plus before '= discharge'", soc + "(+ = discharge)" + asked, "currents", "[20,20,-10,5]"},
      {"a plus glued to '=discharge'", soc + "(+=discharge)" + asked, "currents", "[20,20,-10,5]"},
      {"charging negative, short", soc + "(neg=charging)" + asked, "currents", "[20,20,-10,5]"},
      {"a minus in brackets before '= charge'", soc + "(- = charge)" + asked, "currents", "[20,20,-10,5]"},
      {"west negative beside a longitude", sunrise + "-74 (west negative), day 355, utc -5?", "longitude", "-74.0"},
  };
  for (const InputCase& c : read) expect_solved_with_input(c);
  const std::vector<energy::testing::RefusedCase> refused{
      {"charge positive", soc + "(charge positive)" + asked, "'charge positive' counts currents"},
      {"discharge negative", soc + "(discharge negative)" + asked, "counts currents with the other sign"},
      {"positive = charging", soc + "(positive = charging)" + asked, "counts currents with the other sign"},
      {"a plus said of charge", soc + "(charge +)" + asked, "counts currents with the other sign"},
      {"west positive", sunrise + "74 with west positive, day 355, utc -5?", "counts longitude with the other sign"},
      {"negative in the afternoon", "hour angle -30 (negative in the afternoon), lat 40, decl 10, sun elevation?",
       "counts hour_angle with the other sign"},
      {"a load's reactive power counted positive when capacitive",
       "11kV line r 1.2 x 2.4 ohm feeding 3MW 1.5Mvar (capacitive positive), receiving end kV?",
       "counts Q with the other sign"},
  };
  for (const energy::testing::RefusedCase& c : refused) energy::testing::expect_refused(c);
  // A dash between two phrases is no sign said of the word before it.
  const std::vector<InputCase> dashes{
      {"a dash after 'lag'", "11kV line r 1.2 x 2.4 ohm feeding 3MW 1.5Mvar lag - receiving end kV?", "Q",
       "\"1.5 Mvar\""},
  };
  for (const InputCase& c : dashes) expect_solved_with_input(c);
}

}  // namespace

// A value said after another value and its unit is not the last of a list
// of names before it: the 's' of '3 m/s' and the words of '3 m/s of wind'
// are that value's, and 'constant coefficient 20' after them names one
// input, not the wind's coefficient too.
TEST(ReaderValues, AValueAfterAnotherValuesUnitNamesOneInput) {
  const std::vector<InputCase> cases{
      {"after a unit of two symbols", "Faiman model: irradiance 900 W/m2, air at 30 C, wind speed 3 m/s, constant "
       "coefficient 20. Cell temperature?", "u0", "20.0"},
      {"after a unit and its 'and'", "Faiman model: irradiance 900 W/m2, air at 30 C, wind speed 3 m/s and constant "
       "coefficient 20. Cell temperature?", "u0", "20.0"},
      {"after a value said 'of wind'", "Faiman model: irradiance 900 W/m2, air at 30 C, 3 m/s of wind, constant "
       "coefficient 20. Cell temperature?", "u0", "20.0"},
      {"after a value said 'of wind' and 'and'", "Faiman: the plane of array irradiance is 1000 W/m2 at 25 C air, 4 "
       "m/s of wind and constant coefficient 30. Module temperature?", "u0", "30.0"},
      {"after a wind in words", "Faiman cell temperature with 700 W/m2, air 15 C and wind 1 m/s, constant "
       "coefficient 28. What is the cell temperature?", "u0", "28.0"},
      {"named in full after a unit", "Faiman model: irradiance 900 W/m2, air at 30 C, wind speed 3 m/s, constant "
       "heat-loss coefficient 20. Cell temperature?", "u0", "20.0"},
  };
  for (const InputCase& c : cases) {
    energy::testing::expect_solved_with_input(c);
    EXPECT_EQ(energy::testing::input_text(energy::testing::ask(c.question), "u1"), "")
        << c.name << ": the wind coefficient is left at its default";
  }
}

namespace {

// A count joined to its word and followed by a word of pairs ("a 4-pole
// pair") counts pairs, or a pair of such things, never the things: left
// unread; the count alone or with another noun after it is still read.
TEST(ReaderValues, AJoinedCountBeforeAWordOfPairsCountsNoThings) {
  const std::vector<energy::testing::RefusedCase> refused{
      {"digits, pair", "A 4-pole pair machine on a 50 Hz supply: what is the synchronous speed?", "'4-pole pair'"},
      {"spelled, pair", "A four-pole pair alternator runs on 60 Hz. Synchronous speed in rpm?", "'four-pole pair'"},
      {"asked first", "What is the synchronous speed of a 3-pole pair generator at 50 Hz?", "'3-pole pair'"},
      {"pairs", "A 2-pole pairs motor, 60 Hz supply. Find the synchronous speed.", "'2-pole pairs'"},
      {"a couple of machines", "A 6-pole couple of motors on 50 Hz. Synchronous speed?", "'6-pole couple'"},
  };
  for (const auto& c : refused) energy::testing::expect_refused(c);
  const std::vector<InputCase> read{
      {"a noun after the count", "A 4-pole machine on a 50 Hz supply: what is the synchronous speed?", "poles", "4"},
      {"spelled before a noun", "A four-pole induction motor on 60 Hz runs at 1740 rpm. What is the slip?", "poles",
       "4"},
      {"a mark after the count", "A 4-pole, 50 Hz machine. Synchronous speed?", "poles", "4"},
      {"pole pairs apart", "A generator with 4 pole pairs runs at 50 Hz. What is its synchronous speed in rpm?",
       "poles", "8"},
  };
  for (const InputCase& c : read) energy::testing::expect_solved_with_input(c);
}

// A value before two words joined by "and" is one quantity in two states
// only where both name that quantity: "75% load and lagging power factor"
// says a load and a power factor not given, never 75 % of each.
TEST(ReaderValues, AValueBeforeTwoQuantitiesGoesToNeitherByKindAlone) {
  const std::string transformer =
      ", 100 kVA 11000/415 V transformer, Req 12, Xeq 45, Rc 150000, Xm 40000 ohm. Efficiency?";
  const std::vector<energy::testing::RefusedCase> refused{
      {"a percent, a sign word after 'and'", "At 75% load and lagging power factor" + transformer, "'75%'"},
      {"the sign word after the power factor", "At 75 % load and power factor lagging" + transformer, "'75 %'"},
      {"a fraction", "At 0.75 load and leading power factor" + transformer, "'0.75'"},
  };
  for (const energy::testing::RefusedCase& c : refused) energy::testing::expect_refused(c);
  const std::vector<InputCase> read{
      {"each value said", "At 75% load and 0.9 lagging power factor" + transformer, "pf", "0.9"},
      {"unity said", "At 75% load and unity power factor" + transformer, "load", "0.75"},
  };
  for (const InputCase& c : read) energy::testing::expect_solved_with_input(c);
}

}  // namespace
