// Numbers and units exactly as people write them, read by the question
// reader on the built-in model: a sign before a bracket, clock hours said
// with their half of the day or in words, a clock form said of a UTC
// offset, a latitude without its degree mark, a value joined by a hyphen to
// its unit, units typed without their capitals, powers of ten and
// superscripts, exponents and per-unit marks glued, per kelvin and per
// phase typed small, poles glued small, counts glued to their word, a
// kilo glued to a resistance named by its symbol, an at sign before a
// value; and
// the forms it must
// refuse, naming what it cannot read: decimal commas, a comma before the
// digits, words and letters that are no number (where a value goes or
// beside a value given otherwise), leftovers glued to digits, a mark
// between a number and its unit, a unit whose capitals would tell two
// apart, a list whose unit is not its input's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::expect_input;
using energy::testing::InputCase;
using energy::testing::expect_refused;
using energy::testing::expect_refused_saying;
using energy::testing::RefusedCase;

TEST(ReaderNumberForms, NumbersAndUnitsAreReadAsWritten) {
  const std::string hour_angle = "Hour angle on day 172 at longitude 75° W, time zone UTC-5, at ";
  const std::string pack = " pack is built from ";
  const std::vector<InputCase> cases{
      {"a sign before a bracket", "Declination on day -(45) using Spencer", "n", "-45"},
      {"a clock time in the afternoon", hour_angle + "1:30 in the afternoon?", "clock", "13.5"},
      {"a clock time in the morning", hour_angle + "9:30 in the morning?", "clock", "9.5"},
      {"an hour alone in the evening", hour_angle + "7 in the evening?", "clock", "19.0"},
      {"noon", hour_angle + "noon?", "clock", "12.0"},
      {"a clock time before the colon that opens a list",
       "Site check on day 172 at 14:15: longitude 75° W, time zone UTC-5. What is the hour angle?", "clock", "14.25"},
      {"midnight", hour_angle + "midnight?", "clock", "0.0"},
      {"an hour angle said in the morning stays an angle",
       "Sun elevation at latitude 40° N with declination 10° and an hour angle of 30° in the morning?", "hour_angle",
       "-30.0"},
      {"a clock form said of a UTC offset",
       "When does the sun rise at latitude 60° N, longitude 25° E, on day 80, with a UTC offset of 1:30?", "utc_offset",
       "1.5"},
      {"a latitude without its degree mark",
       "When does the sun rise at latitude 51.5 N, longitude 0°, on day 172, time zone UTC+0?", "latitude", "51.5"},
      {"a southern latitude without its degree mark",
       "When does the sun rise at latitude 33.9 S, longitude 151.2° E, on day 172, time zone UTC+10?", "latitude",
       "-33.9"},
      {"a value named by the words before a full load",
       "Maximum efficiency of a 100 kVA transformer with core loss 500 W and copper loss at full load of 2000 W at unity "
       "power factor?",
       "P_cu_fl", "\"2000 W\""},
      {"a voltage joined by a hyphen", "Voltage regulation of a 400-V alternator at 50 A and unity power factor with a "
                                       "synchronous reactance of 2 ohm per phase.",
       "VL", "\"400 V\""},
      {"a volume joined by a hyphen", "How much H2 is stored in a 50-litre tank at 700 bar and 15 °C?", "V",
       "\"50 litre\""},
      // A unit glued after a name's glued digits closes a value, never an
      // index.
      {"a diameter glued to its name with its unit", "betz limit power, D126m, v 11 m/s, rho 1.225 kg/m3?", "D",
       "\"126 m\""},
      {"a short-circuit voltage glued to its name with its percent",
       "trafo 630kva 10/0.4kv uk6% ukr1.1% p0 1.2kw i0 0.5%, load 480kw 160kvar, loading %?", "vk", "0.06"},
      {"litres in lower case", "h2 cylinder 50 l, 200 bar, 20 degC: compressibility factor?", "V",
       "\"50 L\""},
      {"volts glued in lower case", "A 48v, 10 kWh" + pack + "3.2 V, 100 Ah LFP cells. How many cells in total?",
       "V_target", "\"48 V\""},
      {"kilowatt-hours glued in lower case", "A 48 V, 10kwh" + pack + "3.2 V, 100 Ah LFP cells. How many cells?",
       "E_target", "\"10 kWh\""},
      {"ampere-hours glued in lower case", "A 48 V, 10 kWh" + pack + "3.2 V, 100ah LFP cells. How many cells?",
       "Q_cell", "\"100 Ah\""},
      {"hertz in lower case", "sync speed of 6 pole 60 hz motor?", "f", "\"60 Hz\""},
      {"a count of the things an input counts, a verb after them",
       "A fuel-cell stack of 48 cells supplies 120 A at 0.72 V per cell. What is the hydrogen consumption rate?", "N",
       "48"},
      {"the same, another verb and another thing counted",
       "An induction motor of 6 poles runs on a 50 Hz supply at 960 rpm. What is its slip?", "poles", "6"},
      {"kilovolt-amperes in lower case",
       "Maximum efficiency of a 250 kva transformer with 0.9 kW core loss and 3.6 kW full-load copper loss at 0.85 p.f.?",
       "S", "\"250 kVA\""},
      {"watts per square metre in lower case",
       "Cell temperature by the NOCT model: NOCT 45 °C, 800 w/m2, air at 25 °C?", "poa", "\"800 W/m2\""},
      {"degrees Celsius glued in lower case", "sapm back of module temp, open rack glass/polymer, poa 800w/m2, amb 20c, "
                                               "wind 2m/s?",
       "T_air", "\"20 degC\""},
      {"degrees Fahrenheit as a lone capital F of the air", "NOCT 47 C, 750 W/m2 on the array, 95 F outside: cell "
                                                             "temperature?",
       "T_air", "\"95 degF\""},
      {"a lone capital F of the air beside wind", "Faiman module temperature at 900 W/m2, 86 F ambient, wind 3 m/s?",
       "T_air", "\"86 degF\""},
      {"farads where the capability takes a capacitance", "Battery RC model: OCV 3.3 V, R0 2 mohm, R1 1.5 mohm, C1 "
                                                           "20000 F, discharging at 5 A for 10 min. Terminal voltage?",
       "C1", "\"20000 F\""},
      {"amperes glued before a noun",
       "1rc cell model ocv 3.65v r0 2 mΩ r1 1.5 mΩ c1 10kF, 100a load, voltage across rc branch after 10s?", "I",
       "\"100 A\""},
      {"a thousands group after a thing's word", "Ineichen clear-sky DNI: zenith 40°, Linke turbidity 3.5, site 1,200 m "
                                                  "above sea level, 15 March.",
       "altitude", "\"1200 m\""},
      {"a tag that names a thing", "What power does turbine KLW-07 take from the wind by the actuator disc theory: rotor "
                                   "90 m, wind 8 m/s, axial induction 0.3, air 1.225 kg/m^3?",
       "v", "\"8 m/s\""},
      {"amperes in lower case before a link",
       "A 3-phase star load draws 10 a at 400 V with a power factor of 0.8 lagging. Reactive power?", "IL", "\"10 A\""},
      {"an exponent with its unit glued", "single diode mpp: il 8.2a i0 4e-10a rs 0.4 rsh 280 nnsvth 1.75v. vmp?", "I0",
       "\"4e-10 A\""},
      {"a power of ten in superscripts", "Using the single-diode model (photocurrent 9.0 A, saturation current "
                                          "2×10⁻¹⁰ A, series resistance 0.3 ohm, shunt resistance "
                                          "400 ohm, nNsVth 1.85 V), find the maximum power.",
       "I0", "\"2e-10 A\""},
      {"a power of ten typed with a caret", "single diode il 9 A, i0 1.2*10^-10 A, rs 0.3 ohm, rsh 400 ohm, nnsvth "
                                             "1.85 V, max power?",
       "I0", "\"1.2e-10 A\""},
      {"a power of ten typed without spaces", "Given: V_R = 110 kV; P = 35 MW; pf = 0.95 lagging; R = 9 ohm; X = 35 "
                                              "ohm; B = 3.5x10^-4 S; medium line, nominal pi. Find: the sending-end "
                                              "voltage.",
       "B", "\"3.5e-4 S\""},
      {"a reciprocal unit in superscripts", "Given: AOI = 45°; glass refractive index 1.5; extinction coefficient 4 "
                                            "m⁻¹; glass thickness 3.2 mm.\nFind: IAM (physical model).",
       "K", "4.0"},
      {"a per-unit mark glued", "slg fault, x1 0.25pu x2 0.25pu x0 0.6pu, rf 0.05pu, fault current in pu?", "Rf", "0.05"},
      {"percent per kelvin typed small", "array 5kwp noct 46c gamma -0.38%/k, poa 700 w/m2 amb 18c, dc output in kw?",
       "gamma", "-0.0038"},
      {"percent per degree typed small", "pvwatts dc 100kw array, g_eff 920 w/m2, t_cell 52c, gamma -0.35%/c, dc power?",
       "gamma", "-0.0034999999999999996"},
      {"per kelvin glued after a slash", "pvwatts dc, 100kw array, g_eff 900 w/m2, t_cell 55c, gamma -0.004/k. dc power?",
       "gamma", "-0.004"},
      {"amperes per kelvin typed small", "desoto params il_ref 8.9a i0_ref 1e-10a a_ref 1.95v rs 0.3ohm rsh_ref 500ohm "
                                         "alpha_sc 0.004 a/k -> photocurrent at 600w/m2 cell 40c?",
       "alpha_sc", "0.004"},
      {"a UTC offset in decimal hours", "Given: day 172; clock 13:00 local standard time; longitude 77.2° E; time "
                                        "zone UTC+5.5.\nFind: hour angle.",
       "utc_offset", "5.5"},
      {"ohms per phase", "Given: terminal voltage 13.8 kV (line); armature current 1.2 kA; pf 0.85 leading; Xs = 2.5 "
                         "Ω/phase; Ra = 0.05 Ω/phase.\nFind: voltage regulation (%).",
       "Xs", "\"2.5 Ω\""},
      {"ohms per phase typed short", "Short line: V_R = 22 kV (line), P_R = 5 MW at pf 0.8 lagging, R = 3 ohm/ph, X = "
                                     "4.5 ohm/phase. Efficiency?",
       "R", "\"3 ohm\""},
      {"a latitude with its pole glued small", "lat 45n, decl 20, hour angle +30. sun azimuth?", "latitude", "45.0"},
      {"a southern latitude glued small", "lat 33.9s lon 151.2e, utc+10, day 172, sunrise?", "latitude", "-33.9"},
      {"a western longitude glued small", "sunrise at lat 40.7n lon 74.0w, utc-5, day 172?", "longitude", "-74.0"},
      {"an eastern longitude apart and small", "apparent solar time at 14:20 std time, lon 2.35 e, utc+1, day 250?",
       "longitude", "2.35"},
      {"a count glued to the word an input counts", "sync speed of a 6poles 50 hz motor?", "poles", "6"},
      {"microsiemens typed small where no input takes a time", "nominal pi line, vr 132kv, 60 MW pf 0.85 lag, r 9 x "
                                                              "50 ohm, b 400 us, sending end voltage?",
       "B", "\"400 uS\""},
      {"millisiemens typed small glued", "long line, vr 400kv, 500 MW pf 0.95 lag, r 8 x 100 ohm, b 1.2ms, regulation %?",
       "B", "\"1.2 mS\""},
      {"milliseconds stay a time where an input takes one", "battery rc model: ocv 3.6 V, r0 8 mohm, r1 12 mohm, c1 "
                                                            "3000 F, 30 A discharge, terminal voltage after 500 ms?",
       "t", "\"500 ms\""},
      {"minutes said in a word where an input takes a time", "Battery rc model: OCV 3.7 V, R0 9 mohm, R1 11 mohm, "
                                                             "C1 2500 F; we draw 20 A for 4 minutes. Terminal voltage?",
       "t", "\"4 min\""},
      {"seconds said in a word after the asked result", "Battery rc model: OCV 3.7 V, R0 9 mohm, R1 11 mohm, C1 2500 "
                                                        "F, 20 A discharge. Terminal voltage after 90 seconds?",
       "t", "\"90 s\""},
      {"a count glued to the initial of the word an input counts", "rotor speed of an 8p motor on 50 hz, slip 2%?",
       "poles", "8"},
      {"the capability's own count glued", "3ph delta load 400v 25a line, pf 0.9 lag. phase current?", "IL",
       "\"25 A\""},
      {"the capability's own count glued to its short word", "1rc model: ocv 3.6 V, r0 8 mohm, r1 12 mohm, c1 3000 F, "
                                                              "30 A discharge, terminal voltage after 45 s?",
       "C1", "\"3000 F\""},
      {"farads typed small", "battery rc model: ocv 3.6 V, r0 8 mohm, r1 12 mohm, c1 3000f, 30 A discharge, terminal "
                             "voltage after 45 s?",
       "C1", "\"3000 F\""},
      {"hectopascals typed small", "airmass at zenith 75 deg, site pressure 850 hpa, absolute am?", "pressure",
       "\"850 hPa\""},
      {"kilopascals glued and typed small", "absolute air mass at zenith 75deg, site pressure 84kpa?", "pressure",
       "\"84 kPa\""},
      {"a formula named with its letter in brackets", "Relative air mass at zenith 60° by the sec(z) formula?", "model",
       "\"simple\""},
      {"a method's year in brackets after a colon", "Given: solar zenith angle 48°; air-mass model: Gueymard (2003).\n"
                                                    "Find: relative air mass.",
       "model", "\"gueymard2003\""},
      {"a method's year in brackets in running text", "Using the Young (1994) model, find the relative air mass at a "
                                                      "zenith angle of 80°.",
       "model", "\"young1994\""},
      {"an impedance named by its symbol", "Given: Z = 12 + j45 ohm per phase; S_base = 200 MVA (3-phase); V_base = "
                                           "220 kV (line-to-line).\nFind: the per-unit reactance.",
       "X", "\"45 ohm\""},
      {"an impedance's symbol with its inputs' subscript", "Given: line-to-line fault through Zf = j0.1 pu; X1 = 0.2 "
                                                           "pu, X2 = 0.3 pu, X0 = 0.08 pu; Vf = 1.0 pu.\nFind: the "
                                                           "fault current.",
       "Xf", "0.1"},
      {"an impedance's symbol with a word of its inputs", "Given: V_s = 66 kV (slack); Z_line = 5 + j20 ohm per phase; "
                                                          "load 30 MW and 5 Mvar (constant power).\nFind: the "
                                                          "receiving-end voltage.",
       "R", "\"5 ohm\""},
      {"a shunt admittance without a real part, in siemens", "Given: nominal-pi line; V_R = 132 kV; P = 45 MW; pf = "
                                                             "0.85 lagging; R = 11 ohm; X = 42 ohm; Y = j0.32 mS "
                                                             "(total).\nFind: the sending-end voltage.",
       "B", "\"0.32 mS\""},
      {"the same after a series impedance", "Given: nominal-pi line; V_R = 132 kV; P = 45 MW; pf = 0.85 lagging; Z = "
                                            "11 + j42 ohm; Y = j0.32 mS.\nFind: the regulation.",
       "B", "\"0.32 mS\""},
      {"milliohms said in words", "battery rc model: ocv 3.6 V, r0 15 milliohm, r1 25 milliohm, c1 3000 F, 30 A "
                                  "discharge, terminal voltage after 45 s?",
       "R0", "\"15 milliohm\""},
      {"a density typed by its symbol alone", "weibull k 1.9 c 7 m/s rho 1.18, mean power density?", "rho",
       "\"1.18 kg/m^3\""},
      {"a Weibull scale glued to its decimal value and unit", "weibull k 2 c7.5m/s rho 1.2, mean wind speed?", "c",
       "\"7.5 m/s\""},
      {"a Weibull shape glued to its decimal value", "weibull k1.8 c 7 m/s rho 1.2, mean wind speed?", "k", "1.8"},
      {"a density glued to its decimal value", "weibull k 2.1 c 7 m/s rho1.18, mean power density?", "rho",
       "\"1.18 kg/m^3\""},
      {"an open-circuit voltage glued to its decimal value",
       "battery rc model: ocv3.6 V, r0 15 mohm, r1 25 mohm, c1 3000 F, 30 A discharge, terminal voltage after 45 s?",
       "OCV", "\"3.6 V\""},
      // A line's load or a base power of milliwatts is no value anybody
      // means: typed small, the unit is read in its greater prefix.
      {"megawatts typed small where no milliwatt is meant", "Short line, receiving end 33 kv, load 12mw at pf 0.85 "
                                                            "lagging, r 4 ohm x 9 ohm, sending-end voltage?",
       "P", "\"12 MW\""},
      {"megavolt-amperes typed small as a base power", "per unit: base 200mva 220kv, line 12 + j60 ohm, base current?",
       "S_base", "\"200 MVA\""},
      // A percent per coulomb is no quantity: "%/C" is per degree Celsius.
      {"a percent per degree typed without its degree sign",
       "pvwatts dc: 12kW array, effective irradiance 780 W/m2, cells 49C, coefficient -0.37%/C, output kW?", "gamma",
       "-0.0037"},
      // The hours of a UTC offset take no day after them as their unit.
      {"a day named right after a UTC offset", "sunrise lat 48.1n lon 11.6e utc+1 day 120?", "n", "120"},
      {"the same after an offset from GMT", "solar time? lon 2.3E, clock 14:10, GMT+1 day 95", "n", "95"},
      // An impedance named by its symbol: Zf is the impedance whose
      // reactance is Xf, Z0 the one of X0.
      {"a fault impedance without a real part named by its symbol",
       "dlg fault: X1 .2 X2 .22 X0 .08 pu, Zf j0.05 pu, neutral current?", "Xf", "0.05"},
      {"sequence impedances without real parts named by their symbols",
       "dlg fault: Z1 = j0.2, Z2 = j0.22, Z0 = j0.08 pu, Zf = j0.05 pu, neutral current?", "X0", "0.08"},
  };
  for (const InputCase& c : cases) expect_input(c);
  // Vars are spelt small, so "mvar" reads as written or as megavars; a
  // worked example of 0 var tells no scale, but no load of a network is
  // millivars: in a capability of power systems the mega reading holds.
  energy::testing::expect_solved_with_input({"millivars or megavars spelt small, of a network's load",
                            "Receiving-end voltage: sending end 11 kV, line R 0.9 ohm X 1.6 ohm, constant power load 3 MW "
                            "and 1.2 mvar?",
                            "Q", "\"1.2 Mvar\""});
}

TEST(ReaderNumberForms, FormsTheReaderCannotReadAreRefusedByName) {
  struct Case {
    const char* name;
    std::string question;
    const char* message;  // a part of the message
  };
  const std::string wind = "Power in the wind through a 90 m rotor with air density ";
  const std::string at = " kg/m^3 at 8 m/s?";
  const std::string speed = "Power in the wind through a 90 m rotor with air density 1.225 kg/m^3 at ";
  const std::vector<Case> cases{
      {"a decimal comma after a leading zero", wind + "0,500" + at, "'0,500' is not a number"},
      {"a symbol glued to a decimal whose first digit makes another symbol (R1)",
       "short line 11kV 2MW pf .85 lag R1.2 X1.8 ohm regulation %", "'R1.2' is not a number"},
      {"a symbol glued to a decimal whose digits make another symbol (R1)",
       "im 400v 50hz 4p star R10.5 x1 .8 r2 .2 x2 .8 xm 25ohm slip 3% torque?", "'R10.5' is not a number"},
      {"a letter and a decimal that label a document's part",
       "For the wind study (deliverable D4.1): power in the wind through a 40 m rotor at 7 m/s, air density 1.225 "
       "kg/m^3?",
       "'D4.1' is not a number"},
      {"a signed decimal comma", "PVWatts DC power of a 5 kW array at 800 W/m2, cells at 45 °C, coefficient -0,004/K?",
       "'-0,004' is not a number"},
      {"a comma before the digits", wind + ",500" + at, "',500' is not a number"},
      // A code glued by a mark to digits ("M-0,004W") is neither a code set
      // aside nor one number with what stands on either side.
      {"a comma group glued after a code",
       "Long line: Vr = 400 kV, P = 1 M-0,004W, pf = 1, R = 0 ohm, X = 100 ohm, B = 400 uS", "'M-0,004W' is not a number"},
      {"a comma before the digits after a bracket", "Voltage drop in percent on an 11 kV feeder (,5 Ω resistance, 1.2 Ω "
                                                    "reactance per phase) supplying a constant-power load of 3 MW and 1 Mvar.",
       "',5' is not a number"},
      {"a comma before the digits after a sign", "PVWatts DC power of a 5 kW array at 800 W/m2, cells at 45 °C, "
                                                 "coefficient -,004/K?",
       "'-,004' is not a number"},
      {"a power of ten typed without spaces, its exponent a fraction", wind + "1.2x10^0.5" + at,
       "'1.2x10^0.5' is not a number"},
      {"a power of ten typed without spaces, a letter glued after it", wind + "1.2x10^0x" + at, "not a number"},
      {"NaN where a value goes", speed + "NaN m/s?", "'NaN' is not a number"},
      {"inf where a value goes", speed + "inf m/s?", "'inf' is not a number"},
      {"the infinity sign", speed + "\u221e m/s?", "'\u221e' is not a number"},
      {"NaN beside a value the date gives", "What is the sun's declination on 1 February (day NaN)?",
       "'NaN' is not a number"},
      {"NaN glued to a bus number, not a code", "Three-phase bolted fault at bus 2: a generator connects bus 1 to "
       "the reference through 0.2 pu (branch NaN-1) and a line 1-2 of 0.3 pu. Fault current in pu?",
       "'NaN' is not a number"},
      {"inf glued to a number in brackets", speed + "8 m/s (unit inf-2)?", "'inf' is not a number"},
      // A code glued by a mark to the digits after it may go on with them.
      {"a code glued by a colon to a value", "Three-phase power: VL = BMS-125:302400 V, IL = 50 A, pf = 0.8, "
       "connection = star", "'BMS-125:302400' is not a number"},
      {"a code glued by a slash to a value", speed + "TR-4/8 m/s?", "is not a number"},
      {"inf where a value with a default goes", "Phase-to-phase fault through inf pu resistance, sequence reactances "
                                                "0.2 (positive), 0.25 (negative) and 0.1 pu (zero). Fault current?",
       "'inf' is not a number"},
      // A point inside such a value still splits the asked phrase of the
      // question as first tokenized: refused, not yet by name.
      {"letters O for zeros", wind + "O.OOO5" + at, ""},
      {"a letter l for a one", speed + "l0 m/s?", "'l0' is not a number"},
      {"a diameter glued to its name without a unit", "actuator disc thrust: a 0.2, D52, wind 10 m/s, rho 1.225 kg/m3",
       "nothing of 'd52'"},
      {"a capital J glued before a reactance's digits, no imaginary unit",
       "Single line-to-ground fault: X1 = 0.25, X2 = 0.25, X0 =J0.35", "'J0.35' is not a number"},
      // Apart from any value, an optional input's symbol glued to digits is
      // still refused, never left at its default.
      {"an optional input's symbol glued to digits between commas",
       "log law v1 5 m/s h1 10 m, d10, z0 .3, v at 80 m?", "nothing of 'd10'"},
      // An l glued to digits may be a one, even where litres may be read.
      {"a letter l glued after digits before a unit", speed + "1l m/s?", "'1l' is not a number"},
      {"a letter l among digits", "h2 tank 5l0 at 300 bar, 20 degC: stored mass (real gas)?", "'5l0' is not a number"},
      {"a letter among digits", speed + "0.l4 m/s?", ""},
      {"a letter l alone before a per-unit mark", "SLG fault through a fault resistance of l pu at a bus whose sequence "
                                                  "reactances are 0.12, 0.12 and 0.25 pu. Fault current?",
       "'l' is not a number"},
      {"a letter l alone after an equals sign", "Wind shear (power law): v1 = 6 m/s, h1 = 10 m, h2 = 100 m, alpha = l",
       "'l' is not a number"},
      {"a letter glued to a count that is no initial the lexicon knows", "sync speed of a 4x motor on 50 hz?",
       "'4x' is not a number"},
      {"a count's initial that is a unit's letter", "fuel cell stack 40c at 0.7 v per cell, 100 a, stack power?",
       "'40c' is not a number"},
      // A day of the year is an index, no count: days glued to a number are
      // a span ("45days after the equinox"), or a sentence's first word
      // whose stop was lost.
      {"days glued to a number said of a day of the year", "Cooper declination 45days after the spring equinox?",
       "'45days' is not a number"},
      {"a sentence's first word glued to a day of the year, its stop lost",
       "sunset hour angle: latitude = 52, n = 140Day two of the campaign", "'140Day' is not a number"},
      // A letter cut off a value is read as the symbol it names or refused:
      // dropped, "k" may have been kilo.
      {"a Weibull letter glued to another input's value",
       "single diode current at 28 V: IL = 8.5 A, I0 = 2e-10 A, Rs = 0.25 ohm, Rsh = 350 ohm, nNsVth =k1.7 V",
       "I do not know what 'k' says about the 1.7 V"},
      {"a Weibull scale's letter glued to a speed of another capability",
       "power in the wind through a 60 m rotor, air density 1.2 kg/m^3, wind c8.5 m/s?",
       "I do not know what 'c' says about the 8.5 m/s"},
      {"an unknown method's name and noun after a day", "declination day 172 lindqvist formula",
       "I do not know what 'lindqvist formula' says"},
      {"a letter l alone after a symbol", "faiman temp poa 1000w/m2 amb 35c wind 1 m/s, u0 l u1 6.84 -> module temp?",
       "'l' is not a number"},
      {"a letter l with a unit glued after an input's symbol",
       "single diode at 3a: il la, i0 2e-10a, rs 0.4, rsh 300, nnsvth 1.6v. voltage?", "'la' is not a number"},
      {"a no-number with a unit glued after an input's symbol",
       "single diode at 3a: il NaNa, i0 2e-10a, rs 0.4, rsh 300, nnsvth 1.6v. voltage?", "'NaNa' is not a number"},
      {"a no-number with a unit spelt as it is glued after an input's symbol",
       "sync gen 415v star, xs 0.9ohm, ra infohm, 150a at pf 0.9 leading, power angle?", "'infohm' is not a number"},
      {"a no-number with a unit glued after a word that opens a value, closing its clause",
       "4 pole 60hz motor at NaNrpm, sync speed?", "'NaNrpm' is not a number"},
      {"a letter l with a unit glued after a word that opens a value, closing its clause",
       "single diode, voltage at la? il 6.1a i0 3e-10a rs .5 rsh 200 nnsvth 1.7v", "'la' is not a number"},
      {"a letter l alone before an arrow", "pvwatts inverter, pdc 9 kw, dc rating 10kw, eta nom l -> conversion eff?",
       "'l' is not a number"},
      {"a letter l alone closing a bracket", "What is the sun's declination on 1 February (day l)?",
       "'l' is not a number"},
      {"a letter l for the hour of a clock time", "Hour angle at l:00 local standard time on day 100, longitude 10° E, "
                                                  "UTC+1?",
       "'l:00' is not a number"},
      {"a clock time with a colon closing the question", "Hour angle at longitude 75° W, time zone UTC-5, on day 172 "
                                                           "at 14:15:",
       "'14:15' is not a number"},
      {"a signed letter l", "PVWatts DC power of a 5 kW array at 800 W/m2, cells at 45 °C, coefficient -l/K?",
       "'-l' is not a number"},
      {"a letter after a point", "Declination at 13.S h on day 80 using Spencer", "is not a number"},
      // The date in brackets says the day too, but the value written is no
      // number: which of the two was meant is not known.
      {"a digit letter before a bracketed remark", "Given: day l (21 March), Spencer expression.\nFind: Earth-Sun "
                                                  "distance correction factor (R0/R)².",
       "'l' is not a number"},
      {"a digit letter before a link word", "Using Spencer's formula, calculate the equation of time on day l of the "
                                            "year (3 November).",
       "'l' is not a number"},
      {"a point and a letter in a symbol's value", "Given: IL = 6 A; I0 = 2e-11 A; Rs = 0.S Ω; Rsh = 250 Ω; "
                                                   "nNsVth = 1.5 V; V = 25 V. Find: terminal current I.",
       "'0.S' is not a number"},
      {"a digit letter glued to its unit after a symbol", "sync gen 415v star, xs 0.9ohm, ra lohm, 150a at pf 0.9 "
                                                         "leading, power angle?",
       "'lohm' is not a number"},
      {"a digit letter glued to its unit closing a clause", "4 pole 60hz motor at lrpm, sync speed?",
       "'lrpm' is not a number"},
      {"a letter l glued to a unit of one capital", "single diode power at lV? IL 8A I0 5e-11A Rs .4 Rsh 300 nNsVth 1.5V",
       "'lV' is not a number"},
      {"a point and a digit letter glued to a per-unit mark", "slg fault ph a, X1 .15 X2 .15 X0 .35, fault reactance "
                                                              ".lpu, vf 1pu - fault current?",
       "'.lpu' is not a number"},
      {"a digit letter glued to a per-unit mark after the value's words", "slg fault ph a, X1 .15 X2 .15 X0 .35, fault "
                                                                          "reactance lpu, vf 1pu - fault current?",
       "'lpu' is not a number"},
      // A list of the test's values takes the digits, but a comma that opens
      // them makes them no number.
      {"a comma before the digits in a test's list", "oc test 230v ,6a 42w, sc test 18v 10a 120w. core loss "
                                                     "resistance Rc?",
       "',6' is not a number"},
      {"a mark between a number and its percent", "A 3-phase star load draws 10 A at 400 V with a power factor of 0.8 "
                                                   "lagging and an efficiency of 0.5!%. Reactive power?",
       "'0.5!%' is not a number"},
      {"a mark between a number and its unit", "Economic dispatch of two units: F1 = 400 + 6.0P + 0.005P² $/h "
                                               "(100–500 MW) and F2 = 350 + 5.8P + 0.007P² $/h (100–400 MW). "
                                               "Demand 700! MW. Total cost per hour?",
       "'700!' is not a number"},
      {"an impedance's symbol with a subscript of no input", "Given: Zq = 12 + j45 ohm per phase; S_base = 200 MVA; "
                                                             "V_base = 220 kV.\nFind: the per-unit reactance.",
       "Zq"},
      // Whole digits glued to a one-letter name may be a code or an index.
      {"a Weibull shape glued to whole digits", "weibull k12 c 7 m/s rho 1.2, mean wind speed?", "'k12'"},
      // Small units are read in their greater prefix only where it lies near
      // the worked example of every input the value may go to.
      {"milliwatts or megawatts far from every example", "PVWatts DC output of a 300 mw array at 800 W/m2 effective "
                                                        "irradiance, cell at 45 C, gamma -0.4 %/K?",
       "'mw' may be mW or MW"},
      {"megawatts near the example of one input of two", "Transformer 630 kVA 20/0.4 kV, uk 6%, ukr 1.2%, P0 2 mw, i0 "
                                                        "0.3%, load 400 kW 150 kvar, efficiency?",
       "'mw' may be mW or MW"},
      // 0.35 W lies within the scale of a test's loss of tens of watts, but
      // the smaller prefix is never read for a unit typed out of case.
      {"milliwatts near the example of a test's loss", "Transformer tests: open circuit 240 V, 1.2 A, 350 mw; short "
                                                       "circuit 12 V, 20 A, 300 W. Core loss resistance?",
       "'mw' may be mW or MW"},
      // 0.12 millivar lies far from any transformer's load, 0.12 Mvar near.
      {"millivar typed for megavar", "Transformer 400 kVA 20/0.4 kV, uk 4%, ukr 1.2%, P0 0.9 kW, i0 0.5%, load 0.3 MW "
                                     "and 0.12 mvar, efficiency?",
       "'mvar' may be mvar or Mvar"},
      {"a list whose unit is not its input's", "Mean power of a turbine of 90 m rotor at speeds of 3, 5, 8 km/h?",
       ""},
      {"thousands grouped with a blank", "Power in the wind through a rotor of 12 000 mm diameter at 8 m/s, air "
       "density 1.225 kg/m3?", "'12 000 mm' is not a number"},
      {"values parted by slashes", "Weibull mean power at speeds 3/5/8/12/25 m/s?", "'3/5/8/12/25' is not a number"},
      // "5.30" may be 5 h 30 min: only a fraction that is a quarter hour is read.
      {"a UTC offset in hours and minutes after a point", "Hour angle on day 100 at 13:00, longitude 77.2° E, "
                                                          "UTC+5.30?",
       "'UTC+5.30' is not a number"},
      {"a power of ten with a fraction in its exponent", "single diode il 9 A, i0 2*10^-10.5 A, rs 0.3 ohm, rsh 400 "
                                                          "ohm, nnsvth 1.85 V, max power?",
       "is not a number"},
      {"letters glued after an exponent that are no unit", "single diode il 9 A, i0 4e-10x, rs 0.3 ohm, rsh 400 ohm, "
                                                            "nnsvth 1.85 V, max power?",
       "'4e-10x' is not a number"},
      {"a per-unit mark with more glued", "slg fault, x1 0.25 pu x2 0.25 pu x0 0.6 pu, rf 0.05pux, fault current?",
       "is not a number"},
      // A pole said of the other quantity: no direction, the letter glued is no number.
      {"a pole of longitude glued to a latitude", "sunrise at latitude 40.7e, longitude 74.0 W, utc-5, day 172?",
       "'40.7e' is not a number"},
      {"a count glued against the capability's own", "2ph delta load 400v 25a line, pf 0.9 lag. phase current?",
       "'2ph' is not a number"},
      {"a count glued to a word nothing counts", "Power in the wind for a 3blade 90 m rotor, air 1.225 kg/m^3, at 8 "
                                                 "m/s?",
       "'3blade' is not a number"},
      {"a number glued to the name of the next value", "Hour angle: n = 172, clock = 14longitude = -75, utc_offset = -5",
       "'14longitude' is not a number"},
      {"a litre typed as a letter that may be a one", "h2 cylinder 50l at 200 bar 20c, stored mass?",
       "'50l' is not a number"},
      {"an impedance without a real part named by no input's symbol",
       "slg fault x1 .1 x2 .1 x0 .05, Zg j0.1, fault current?", "not clear what 'j0.1' is for"},
      {"a temperature in small Fahrenheit", "NOCT cell temperature: noct 45c, poa 800 w/m2, ambient 77f?", ""},
      {"a voltage per phase of a line-to-line input", "Three-phase load: 230 V/phase, 15 A line current, pf 0.85. "
                                                      "Total real power?",
       ""},
  };
  for (const Case& c : cases) expect_refused_saying(c.question, c.message, c.name);
}

// An arrow typed between two values of one quantity ends a range, as "to"
// does: the start and the end go to the inputs of a start and an end, the
// unit written once after the end is the start's too. Arrows that run
// through a table of pairs, or part two quantities, keep their meaning.
TEST(ReaderNumberForms, AnArrowBetweenValuesOfOneQuantityEndsARange) {
  const std::vector<InputCase> solved{
      {"an arrow apart, both ends with units", "h2 isothermal compression 15 bar -> 450 bar at 290 K, kwh/kg?", "p2",
       "\"450 bar\""},
      {"an arrow glued, the unit after the end only", "isentropic H2 compression 2->40 bar, inlet 290 K, outlet temp?",
       "p1", "\"2 bar\""},
      {"an arrow sign between two heights", "shear exponent 0.16, 5.8 m/s at 40 m \u2192 110 m, speed at hub?", "h2",
       "\"110 m\""},
      {"a double arrow between two scales of a pressure",
       "isothermal compression of h2 at 300 K, 5 bar => 2 MPa, kWh/kg?", "p2", "\"2 MPa\""},
      {"an arrow between two ratings of several values, each side's quantities in one order",
       "pu base change: r .01 x .08 pu on 50MVA 66kV -> 100MVA 69kV, X new?", "V_new", "\"69 kV\""},
      {"the same, the arrow's end the rating's first value", "pu base change: r .01 x .08 pu on 50MVA 66kV -> 100MVA 69kV, X new?",
       "S_new", "\"100 MVA\""},
      {"arrows through a table of pairs stay pairs",
       "turbine output at 7 m/s, power curve 3 m/s \u2192 0 kW, 5 \u2192 150, 9 \u2192 900, 25 \u2192 900 kW?", "powers",
       "[0,150,900,900]"},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  expect_refused_saying("isothermal h2 compression 20 bar -> 300 K, kWh/kg?", "'20 bar'",
                        "an arrow between a pressure and a temperature ends no range");
  expect_refused_saying("isothermal h2 compression 20 bar, 290 K -> 300 kWh, kWh/kg?", "'20 bar'",
                        "an arrow after a rating that holds no value of the end's quantity ends no range");
}

// A kilo typed glued to a bare number is the prefix of an input's unit
// only where a symbol right before the number names one input, a
// resistance: "Rc 50k" is 50 kilohm, with or without the ohms after a
// blank. Where the symbol's input is of another quantity ("T 300k" may be
// kelvin), or words name the number, it stays refused by name.
TEST(ReaderNumberForms, AKiloGluedToAResistanceNamedByItsSymbolIsKilohms) {
  const std::string xfmr = "1-phase transformer 50 kVA 6600/400 V, Req 3.1 Xeq 7.4 ohm (HV side), ";
  const std::vector<InputCase> solved{
      {"bare, the core-loss resistance", xfmr + "Rc 62k Xm 9.5k, 80% load pf 0.8 lag, efficiency?", "Rc",
       "\"62 kohm\""},
      {"bare, a decimal magnetizing reactance", xfmr + "Rc 62k Xm 9.5k, 80% load pf 0.8 lag, efficiency?", "Xm",
       "\"9.5 kohm\""},
      {"the ohms after a blank", xfmr + "rc 75k xm 14k ohm, 60% load pf .9 lead, regulation %?", "Xm",
       "\"14 kohm\""},
      {"after an equals sign", xfmr + "Rc=48k, Xm=11k ohm, half load at pf 0.95 lagging, efficiency?", "Rc",
       "\"48 kohm\""},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  const std::vector<RefusedCase> refused{
      {"a temperature's symbol", "isothermal h2 compression 20 bar -> 350 bar, T 300k, kwh/kg?", "'300k'"},
      {"words name the number", "1-phase transformer 50 kVA 6600/400 V, Req 3.1 Xeq 7.4 ohm, core loss resistance 62k, "
                                "Xm 9.5k, 80% load pf 0.8 lag, efficiency?",
       "'62k'"},
      {"a power's symbol", "short line 11 kV, P 2k, pf 0.85 lag, R 1.2 X 2.4 ohm, sending end voltage?", "'2k'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
}

// A bare number with the symbol of one input that is a pure number glued to
// it, as a phone types a power factor ("0.85pf", ".9pf"), is that input's
// value, as if written apart. A single letter glued on ("2k", "3a") or the
// symbol of a quantity with a unit, by its kind or its meaning ("4dP" of a
// load change in MW), keeps the number refused by name.
TEST(ReaderNumberForms, ASymbolOfAPureNumberGluedToABareNumberNamesIt) {
  const std::vector<InputCase> solved{
      {"a power factor, a sign word after it", "short line, 11kV at rcv end, 2MW 0.85pf lag, R 1.2 X 2.4 ohm -> Vs?", "pf",
       "0.85"},
      {"a power factor with no leading zero", "nominal pi line 66kV rcv, 20MW .9pf lagging, R 8 X 25 ohm, B 150uS, Vs?",
       "pf", "0.9"},
      {"a power factor of a load of line quantities", "3ph star load 400V 10A 0.8pf lagging, real power?", "pf", "0.8"},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  const std::vector<RefusedCase> refused{
      {"a voltage's symbol", "short line 11vr, 2MW 0.85 pf lag, R 1.2 X 2.4 ohm, sending end voltage?", "'11vr'"},
      {"more letters glued after the symbol", "short line 11 kV, 2MW 0.85pfs lag, R 1.2 X 2.4 ohm, Vs?", "'0.85pfs'"},
      {"a word of the input's meaning naming the next value", "Hour angle: n = 172, clock = 14longitude = -75, utc_offset = -5",
       "'14longitude'"},
      {"the symbol of a quantity whose meaning gives its unit", "Droop sharing: R = [0.05, 0.05], ratings [500, 500], "
       "4dP MW, f0 = 50 Hz", "'4dP'"},
  };
  for (const RefusedCase& c : refused) expect_refused(c);
}

// A count written apart before a word the capability's own name counts
// ("2 bus" of a two-bus load flow, "3 phase" of a three-phase load) is read
// as it is joined ("2-bus"): it says the capability again. Another count of
// that word says another thing and stays unread.
TEST(ReaderNumberForms, ACountApartOfWhatTheCapabilitysNameCountsIsRead) {
  const std::string feeder = " Vs 6.6kV, line R 1.1 X 2.3 ohm, load 1.8MW 0.7Mvar -> Vr?";
  const std::string load = " star load, 415 V line, 32 A, pf 0.85 lag, real power?";
  const std::vector<InputCase> solved{
      {"buses of a two-bus load flow", "2 bus:" + feeder, "P", "\"1.8 MW\""},
      {"phases of a three-phase load", "3 phase" + load, "IL", "\"32 A\""},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  expect_refused_saying("3 bus:" + feeder, "'3 bus'", "another count of buses");
  expect_refused_saying("2 phase" + load, "'2 phase'", "another count of phases");
}

// An at sign before a value is the word "at": a height a speed was
// measured at, a current a stack runs at. Between letters it is an
// address's, and no value follows it.
TEST(ReaderNumberForms, AnAtSignBeforeAValueIsTheWordAt) {
  const std::vector<InputCase> solved{
      {"glued to a height", "log profile 6.2m/s @15m, z0 0.05m, speed @90m?", "h1", "\"15 m\""},
      {"glued to the height asked", "log profile 6.2m/s @15m, z0 0.05m, speed @90m?", "h2", "\"90 m\""},
      {"apart, before a temperature", "isothermal h2 compression 30 bar -> 500 bar @ 288 K, kwh/kg?", "T",
       "\"288 K\""},
      {"heights of two measurements", "hub air density, p 1002 hPa @2m, T 12C @10m, hub 100m, ideal gas", "h_T",
       "\"10 m\""},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
}

// A multiplication sign between counted things and a value says each
// thing's value, as "of" does: "330 cells x 0.7 V" is 330 cells of 0.7 V.
// Between bare numbers it says nothing of what is counted, and stays
// unread.
TEST(ReaderNumberForms, ATimesSignAfterCountedThingsSaysEachThingsValue) {
  const std::vector<InputCase> solved{
      {"a letter x", "stack 300 cells x 0.7V @150A, kW?", "N", "300"},
      {"a times sign", "electrolyser stack 120 cells × 1.9 V, 2000 A, stack power in kW?", "V_cell", "\"1.9 V\""},
      {"a star", "fuel cell stack 250 cells * 0.68 V, 300 A, stack voltage?", "N", "250"},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  expect_refused_saying("stack 300 x 0.7V x 150A, kW?", "'300'", "a count of nothing named");
}

// A place's coordinates written with their hemispheres' letters and no
// degree mark, the latitude first and the longitude right after it: the
// two letters of the two poles say degrees, in either case, glued or apart,
// or parted by a comma alone.
// A letter alone, the longitude first, or a latitude past the pole stays
// unread ("51.5N" alone may be newtons).
TEST(ReaderNumberForms, CoordinatesWrittenWithTheirHemispheresLettersArePlaced) {
  const std::vector<InputCase> solved{
      {"small letters glued", "sunset time at 35.7n 139.7e, day 100, utc+9?", "longitude", "139.7"},
      {"capitals apart, south and west", "sunrise time at 12.1 S 77.0 W, day 200, utc-5?", "latitude", "-12.1"},
      {"capitals apart, the longitude west", "sunrise time at 12.1 S 77.0 W, day 200, utc-5?", "longitude", "-77.0"},
      {"parted by a comma, east last", "Hi, for the Nagoya roof (35.2 N, 136.9 E) on UTC+9, what is the solar elevation "
                                       "at 10:00 on day 150? Thanks", "longitude", "136.9"},
      {"parted by a comma, west", "Hi, for our Quito site (0.2 S, 78.5 W, UTC-5), when is solar noon on day 30?",
       "longitude", "-78.5"},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
  const struct {
    const char* name;
    const char* question;
  } refused[] = {
      {"a latitude's letter alone", "sunset 51.5N day 172 utc+1?"},
      {"the longitude first", "sunset 0.1W 51.5N day 172 utc+1?"},
      {"a latitude past the pole", "sunset 95N 2.35E day 172 utc+1?"},
      {"a comma and a word between", "sunset 51.5 N, at 0.1 W day 172 utc+1?"},
      {"two commas between", "sunset 51.5 N, , 0.1 W day 172 utc+1?"},
  };
  for (const auto& c : refused) expect_refused_saying(c.question, "", c.name);
}

// A coordinate with its hemisphere's capital letter alone and no degree
// mark, said as a place's ("the site is at 122.4 W"), is read in degrees,
// signed towards the input's pole, where the capability takes it and no
// input takes the letter's unit. Said of no place, or of a device ("the
// heater runs at 150 W"), the letter stays its unit and the value unread.
TEST(ReaderNumberForms, ACoordinateWithItsLetterAloneIsReadAtAPlace) {
  const std::string hour_angle = " What is the hour angle at 10:00 clock time on day 100, UTC-7?";
  const std::vector<InputCase> read{
      {"a latitude after 'site at'", "For the Oslo site at 59.9 N: with the declination at 10 degrees and an hour "
                                     "angle of 15 degrees, what is the sun's elevation?", "latitude", "59.9"},
      {"a south latitude after 'located at' is negative", "Our site is located at 33.9 S. Day length on day 172?",
       "latitude", "-33.9"},
      {"a west longitude after 'the station is at' is negative", "Our test station is at 105.3 W." + hour_angle,
       "longitude", "-105.3"},
      {"a hyphenated place noun", "The Denver-area site at 105.0 W." + hour_angle, "longitude", "-105.0"},
      {"a place's proper name, a hedge before the value", "Hi, Oslo is at about 59.9 N. With the declination at "
                                                          "-23.44 degrees at solar noon (hour angle 0), what is the "
                                                          "sun's elevation?", "latitude", "59.9"},
      {"a place's noun after the letter", "For our 35 S test site, what is the sun's elevation with the declination "
                                          "at 10 degrees and an hour angle of 15 degrees?", "latitude", "-35.0"},
      {"a latitude's letter after 'at' alone", "Hi, at 45.5 N with declination 5 deg and hour angle -30 deg, how "
                                               "high is the sun?", "latitude", "45.5"},
      {"a south latitude after 'at about'", "At about 38.2 S, declination -23.45 deg, hour angle 15 deg: solar "
                                            "zenith angle?", "latitude", "-38.2"},
      {"an east longitude after 'at' alone", "At 115.86 E." + hour_angle, "longitude", "115.86"},
      {"a longitude in brackets after a place's name", "In Perth (115.86 E)." + hour_angle, "longitude", "115.86"},
      {"a place's name with its capital before a pair", "sun azimuth Lisbon 38.7N 9.1W, day 100, 11:00, utc+0",
       "latitude", "38.7"},
  };
  for (const InputCase& c : read) expect_input(c);
  const struct {
    const char* name;
    std::string question;
  } refused[] = {
      {"a device's power said 'at' after a place", "The heater at the site runs at 150 W." + hour_angle},
      {"a place's thing's power", "The site's inverter is at 150 W." + hour_angle},
      {"a value with no place before it", "The hour angle at 10:00 clock time on day 100, UTC-7, at 105.3 W?"},
      {"a value said of a noun after it", "Our site is at 150 W lamps." + hour_angle},
      {"a longitude past the antimeridian", "Our test station is at 205.3 W." + hour_angle},
      {"a force said of a load, no place", "The tracker takes a 50 N wind load. What is the sun's elevation with the "
                                           "declination at 10 degrees and an hour angle of 15 degrees?"},
      {"a small word before 'is at'", "Hi, she is at 50 N. What is the sun's elevation with the declination at 10 "
                                      "degrees and an hour angle of 15 degrees?"},
      {"watts after 'at' alone", "Hi, at 105.3 W." + hour_angle},
      {"a thing's name in brackets before watts", "The Heater (150 W)." + hour_angle},
      {"a thing's name after an article before newtons", "Hi, the Clamp (50 N) holds. What is the sun's elevation "
                                                         "with the declination at 10 degrees and an hour angle of 15 "
                                                         "degrees?"},
      {"a name opening its sentence before newtons", "Clamp (50 N) holds. What is the sun's elevation with the "
                                                     "declination at 10 degrees and an hour angle of 15 degrees?"},
  };
  for (const auto& c : refused) expect_refused_saying(c.question, "", c.name);
}

// A part of the day after a number signs an angle (an hour angle of 45
// in the afternoon is +45, of 30 in the morning -30); after a unit of
// another quantity it is when the value was taken, and the value keeps its
// own sign ("a 38 C afternoon" is 38 degC of air).
TEST(ReaderNumberForms, APartOfTheDayAfterAnotherUnitSignsNothing) {
  const std::vector<InputCase> solved{
      {"an afternoon after a bare angle", "Sun elevation at latitude 40 N, declination 10 deg, hour angle 45 afternoon?",
       "hour_angle", "45.0"},
      {"a morning after degrees", "Sun elevation at latitude 40 N, declination 10 deg, hour angle 30 deg morning?",
       "hour_angle", "-30.0"},
      {"an afternoon after a temperature", "NOCT 46 degC, 1 kW/m2 on the array on a 38 C afternoon: cell temperature?",
       "T_air", "\"38 degC\""},
      {"an evening after a temperature", "NOCT 45 degC, 300 W/m2 on the array, a 22 C evening: cell temperature?",
       "T_air", "\"22 degC\""},
  };
  for (const InputCase& c : solved) expect_solved_with_input(c);
}

}  // namespace
