// A word that says an input is zero ("neglecting load damping", "no wind
// (0 m/s)") is read only where the input it names is zero by the
// capability's default or by the question's own value, or is a loss left
// out, or a fault's impedance where each of its parts is zero; otherwise the
// question stays unanswered.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::input_text;
using energy::testing::text_of;

// A row: the question, and the input read beside the words with its value
// as the ask result writes it when it is answered ("" when it is refused).
struct ZeroCase {
  // Printed when a check fails. The rows of one table share the same two assertions, so this text
  // is what tells a reader which question went wrong.
  const char* name;
  // The question is passed to the reader exactly as written, so its units, brackets and word order
  // are part of the test. Some rows differ from a neighbour by a few characters, such as "(0 m/s)"
  // against "(2 m/s)", and rewording one of them can remove the contrast the pair is there for.
  const char* question;
  // An empty string here marks a row that must stay unanswered. The pointer is dereferenced
  // without a null check, so write "" and not nullptr.
  const char* symbol;
  // Compared as text, so the form matters as well as the amount. A plain number carries its
  // decimal point, as in 0.0 or -7.0, while an input given as text with its unit keeps its JSON
  // quotes, as in "4 m". A percentage can come back as a fraction: 60 % reads 0.6. Not looked at
  // when the symbol is empty.
  const char* value;
};

// Asks one question and checks it in one of two ways, chosen by the symbol. An answered row must
// be solved and must show the input with the expected text, which catches a reader that solves the
// question but takes the zero word for another input. A refused row must merely not be solved.
void expect_zero_case(const ZeroCase& c) {
  const auto r = ask(c.question);
  const std::string outcome = text_of(r, "outcome");
  // Tests the first character, so the empty string takes the refusal branch.
  if (*c.symbol) {
    // The message is printed on failure because it holds the reason for a refusal. The check is
    // non-fatal, so the input below is still compared and both failures show up in one run.
    EXPECT_EQ(outcome, "SOLVED") << c.name << ": " << text_of(r, "message");
    EXPECT_EQ(input_text(r, c.symbol), c.value) << c.name;
  } else {
    // Passes for whatever outcome is not SOLVED and does not pin the kind of refusal or its
    // wording. A row here therefore cannot tell a refusal for the zero word from a refusal for
    // some other reason, so keep the rest of the question answerable.
    EXPECT_NE(outcome, "SOLVED") << c.name << ": " << text_of(r, "message");
  }
}

// Accepted and refused wordings stand side by side, because a reader that accepted each zero word
// would pass the first kind and fail the second. For example, "no wind (0 m/s)" is solved with
// wind as "0 m/s", while "no wind (2 m/s)" contradicts itself and must not be solved.
TEST(ReaderZeroWords, ReadWhereTheInputIsZeroElseRefused) {
  // The loss rows show that a default of zero is not required: "no shading at all" must give
  // shading 0.0. The same kind of wording for a pressure or an efficiency must be refused, since
  // those are not losses. For fault impedance, "no fault impedance" sets Xf to 0.0, but a stated
  // fault resistance of 0.05 pu contradicts it and blocks the answer.
  const ZeroCase cases[] = {
      {"default zero, placed", "Frequency deviation when two units of 600 MW and 400 MW, both on 4% droop, on a 60 Hz grid take a 200 MW load increase, ignoring load damping?", "D", "0.0"},
      {"stated zero", "Module temperature by Faiman at 800 W/m², 25 °C air and no wind (0 m/s)?", "wind", "\"0 m/s\""},
      {"stated but not zero", "Module temperature by Faiman at 800 W/m², 25 °C air and no wind (2 m/s)?", "", ""},
      {"required, no default", "Power in the wind through an 80 m rotor at 8 m/s, neglecting air density?", "", ""},
      {"required, said to be negligible before it", "A 50 MVA, 13.8 kV generator has a reactance of 0.2 pu on its own rating and negligible resistance. Express the reactance on a 100 MVA, 13.2 kV base.", "R_pu", "0.0"},
      {"required, said to be neglected after it", "A generator rated 30 MVA, 13.8 kV has a reactance of 0.15 pu on its own rating (resistance neglected). Convert the reactance to a 100 MVA, 13.2 kV system base.", "R_pu", "0.0"},
      {"required, said to be negligible, naming two inputs", "A 50 MVA, 13.8 kV generator has negligible per-unit values on its own rating. Express its reactance on a 100 MVA, 13.2 kV base.", "", ""},
      {"default not zero", "Incidence angle modifier by ASHRAE at 50° incidence, ignoring the ASHRAE coefficient?", "", ""},
      {"names no input", "Critical clearing angle without losing synchronism: Pm 1 pu, Pmax before 2 pu, during 0.5 pu, after 1.5 pu?", "", ""},
      {"a loss left out, its default not zero", "PV system losses: soiling 4 %, age 1 % and no shading at all. Total loss?", "shading", "0.0"},
      {"a loss left out, with another stated", "Total PV system loss with soiling 5%, wiring 1% and no snow, neglecting the availability loss?", "availability", "0.0"},
      {"a pressure left out is no zero", "Relative air mass at a zenith of 60°, ignoring the site pressure?", "", ""},
      {"an efficiency left out is no zero", "PVWatts inverter output at 3 kW DC input with a 5 kW DC rating, neglecting the nominal efficiency?", "", ""},
      {"a length of something else is no obstacle", "Log law: roughness 0.1 m, the site 4 m, 6 m/s at 10 m. Wind at 40 m?", "", ""},
      {"a mast's length is no obstacle", "Wind at 50 m by the log law, 5 m/s at 10 m, roughness 0.3 m, the mast 3 m?", "", ""},
      {"an obstacle named keeps its value", "Log law over scrub, roughness 0.1 m, obstacle height 4 m: wind speed at 40 m from 6 m/s at 10 m?", "d", "\"4 m\""},
      {"no fault impedance, each part zero by default", "Phase a current of a single line-to-ground fault with X1 0.15 pu, X2 0.17 pu and X0 0.3 pu, no fault impedance?", "Xf", "0.0"},
      {"a fault's impedance ignored, a word of leaving out", "Line-to-line fault current with X1 0.3 pu, X2 0.3 pu and X0 0.1 pu; ignore the fault reactance.", "Xf", "0.0"},
      {"no fault impedance against a resistance stated", "Phase a current of a single line-to-ground fault with X1 0.15 pu, X2 0.17 pu and X0 0.3 pu, neglecting fault impedance, fault resistance 0.05 pu?", "", ""},
  };
  // Rows are independent, and the helper uses non-fatal checks, so one failing question does not
  // hide the rows after it.
  for (const auto& c : cases) expect_zero_case(c);
}

// Words that change the meaning are read where they restate what the
// capability's record says, its assumptions or the convention of an input or
// result; a convention the record does not hold, or contradicts, leaves the
// question unanswered.
TEST(ReaderZeroWords, ConventionsTheRecordStatesAreReadOthersRefused) {
  // The checked input is often not the one the convention speaks of, because a convention such as
  // "no daylight saving" has no value of its own. Those rows check a neighbouring input instead:
  // with "UTC-7 (no DST)" the offset must still read -7.0, so the words neither block the question
  // nor shift the hour.
  const ZeroCase cases[] = {
      {"no daylight saving, as assumed", "Sun elevation at latitude 40.4° N, longitude 3.7° W on day 227 at 11:00 standard time (UTC+1, no daylight saving)?", "utc_offset", "1.0"},
      {"no DST, a short form of it", "Solar azimuth in Phoenix, 33.45° N 112.07° W, UTC-7 (no DST), at 16:45 on day 200?", "utc_offset", "-7.0"},
      {"ignoring refraction, as assumed", "Sunrise time at latitude 52° N, longitude 13.4° E, UTC+1 on day 172, ignoring refraction?", "utc_offset", "1.0"},
      {"clockwise from north, an input's own", "Beam irradiance on a plane tilted 20° facing 170° clockwise from north: zenith 35°, sun azimuth 190°, DNI 780, DHI 110, GHI 749 W/m², albedo 0.2, isotropic sky?", "surface_azimuth", "170.0"},
      {"clockwise from north, a result's own", "Solar position at latitude 40° N, longitude 3.7° W, 11:00 (UTC+1) on day 227: the azimuth clockwise from north?", "clock", "11.0"},
      {"anticlockwise contradicts", "Solar azimuth at latitude 40° N, longitude 3.7° W, 14:00 (UTC+1) on day 172, measured anticlockwise from north?", "", ""},
      {"from another origin", "Beam irradiance on a plane tilted 20° facing 170° clockwise from south: zenith 35°, sun azimuth 190°, DNI 780, DHI 110, GHI 749 W/m², albedo 0.2, isotropic sky?", "", ""},
      {"clockwise from north by its letter", "Angle of incidence: tilt 25°, surface azimuth 135° (clockwise from N), sun zenith 50°, sun azimuth 160°?", "surface_azimuth", "135.0"},
      {"another origin by its letter", "Angle of incidence: tilt 25°, surface azimuth 45° (clockwise from S), sun zenith 50°, sun azimuth 160°?", "", ""},
      {"the record says nothing of it", "Clear-sky GHI by Haurwitz at a zenith of 40°, ignoring refraction?", "", ""},
      {"said not left out", "Sunrise time at latitude 52° N, longitude 13.4° E, UTC+1 on day 172, refraction not ignored?", "", ""},
      {"daylight saving where nothing says standard time", "Sunset time at latitude 52° N, longitude 13.4° E, UTC+2 on day 172, no daylight saving?", "", ""},
      {"daylight saving ignored, as assumed", "Sun elevation at latitude 30° N, longitude 90° W on day 40 at 9:30 (UTC-6); ignore daylight saving.", "utc_offset", "-6.0"},
      {"losses left out, of which the record leaves out a kind", "Coulomb counting, no losses: a 40 Ah pack at 60 % SOC gives 8 A, 12 A and -4 A over three one-hour steps. Final state of charge?", "SOC0", "0.6"},
      {"a kind of loss the record does not leave out", "Coulomb counting neglecting thermal losses: a 40 Ah pack at 60 % SOC gives 8 A, 12 A and -4 A over three one-hour steps. Final state of charge?", "", ""},
      {"losses where the record leaves none out", "Power in the wind through an 80 m rotor at 8 m/s and 1.225 kg/m3, neglecting losses?", "", ""},
      {"shunt admittance left out, said before it", "A 22 kV line with R 3 ohm and X 6 ohm per phase, neglecting shunt admittance, delivers 4 MW at 0.9 pf lagging with 22 kV at the receiving end. What is the sending-end voltage?", "X", "\"6 ohm\""},
      {"a line's charging is its shunt admittance", "The 33 kV spur (R 4 ohm, X 7 ohm per phase, short enough to ignore charging) feeds 6 MW at 0.85 pf lagging with 33 kV at the far end. What are the line losses?", "R", "\"4 ohm\""},
      {"its capacitance, the same", "Hi Jo, the 11 kV feeder is short enough to neglect its capacitance: 2 ohm resistance and 3 ohm reactance per phase. The works takes 3 MW at 0.8 pf lagging with 11 kV at its end. What is the efficiency? Al", "P", "\"3 MW\""},
      {"no shunt charging", "An 11 kV line, R 2 ohm and X 3 ohm per phase, no shunt charging, carries 3 MW at 0.8 pf lagging with 11 kV at the receiving end. Voltage regulation?", "R", "\"2 ohm\""},
      {"charging ignored where the record keeps the shunt", "An 11 kV line, R 2 ohm, X 3 ohm and B 0.2 mS per phase, nominal pi, carries 3 MW at 0.8 pf lagging with 11 kV at the receiving end; ignore charging. Sending-end voltage?", "", ""},
      {"a battery's charging is no line's", "Coulomb counting, ignore charging: a 40 Ah pack at 60 % SOC gives 8 A, 12 A and -4 A over three one-hour steps. Final state of charge?", "", ""},
      {"the line's charging not left out", "A 22 kV line with R 3 ohm and X 6 ohm per phase, charging not ignored, delivers 4 MW at 0.9 pf lagging with 22 kV at the receiving end. What is the sending-end voltage?", "", ""},
      {"the series resistance left out is no shunt", "A 22 kV line with R 3 ohm and X 6 ohm per phase delivers 4 MW at 0.9 pf lagging with 22 kV at the receiving end; neglect the line resistance. Sending-end voltage?", "", ""},
  };
  // Pairs such as "clockwise from north" and "clockwise from south" share this loop, so a change
  // that loosens the reading of one wording shows up as a failure in its counterpart.
  for (const auto& c : cases) expect_zero_case(c);
}

// A word that keeps the defaults but for the inputs named after it is read
// where its sentence asks for the defaults and each input it names has a
// value; an input named with none, or no defaults asked, leaves the question
// unanswered.
TEST(ReaderZeroWords, DefaultsExceptTheInputsGivenAreRead) {
  // A zero word counts as giving a value: "except for availability 2 % and no snow" names two
  // inputs, and snow must read 0.0. With "except soiling 4 % and shading" the second has no value,
  // so the whole question is refused and its default is not used silently. A given 3 % is expected
  // back as the fraction 0.03.
  const ZeroCase cases[] = {
      {"each named input given", "PV system total loss, all losses default except mismatch 1 % and age 3 %?", "age", "0.03"},
      {"one named with a zero word", "Total PV loss with the losses at their defaults except for availability 2 % and no snow.", "snow", "0.0"},
      {"the one named has no value", "PV system performance factor with every loss at its default except availability.", "", ""},
      {"one of two named has no value", "PV losses at their defaults except soiling 4 % and shading, total loss?", "", ""},
      {"no defaults asked", "PV system total loss, soiling 3 % except wiring 1 %?", "", ""},
  };
  // The refused rows matter most here, since falling back to a default would still produce a
  // plausible number.
  for (const auto& c : cases) expect_zero_case(c);
}

}  // namespace
