// Methods and fault types named in a question, on the built-in model: a
// method in any of the forms engineers write it is the capability's choice;
// a method of another capability, one the capability does not offer, a fault
// type of another capability or a fault without its type is never answered.
#include <gtest/gtest.h>

#include <string>

#include "base/json.h"
#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::text_of;

TEST(ReaderMethods, ANamedMethodIsTheChoiceInEveryForm) {
  struct Case {
    const char* question;
    const char* capability;
    const char* input;
    const char* choice;
  };
  const Case cases[] = {
      {"Declination by Spencer's formula for day 80?", "energy_solar_declination", "method", "spencer"},
      {"Solar declination on day 80 by Spencer (1971)?", "energy_solar_declination", "method", "spencer"},
      {"Declination on day 80, the Spencer formula?", "energy_solar_declination", "method", "spencer"},
      {"Relative air mass at a zenith angle of 60° by the Kasten–Young model?", "energy_air_mass", "model",
       "kastenyoung1989"},
      {"Relative air mass at a zenith angle of 60° by Kasten and Young (1989)?", "energy_air_mass", "model",
       "kastenyoung1989"},
      // An ampersand between two authors joins one name; the first author
      // alone names another formula.
      {"Relative air mass at zenith 50 degrees by Kasten & Young?", "energy_air_mass", "model", "kastenyoung1989"},
      {"Relative air mass at zenith 50 degrees by Kasten?", "energy_air_mass", "model", "kasten1966"},
      // A year written with its last two digits, as a name is cited in haste;
      // the zenith angle beside it is still read.
      {"relative air mass, kasten young 89, zenith 89 deg?", "energy_air_mass", "model", "kastenyoung1989"},
      {"relative air mass at zenith 70 deg, young 94?", "energy_air_mass", "model", "young1994"},
      {"Relative air mass by Young and Irvine 67 at a zenith of 45°?", "energy_air_mass", "model", "youngirvine1967"},
      {"Equation of time on day 45 with the PVCDROM formula?", "energy_equation_of_time", "method", "pvcdrom"},
      // Typed in haste, the name and its noun after the day's value.
      {"eot day 200 spencer formula?", "energy_equation_of_time", "method", "spencer"},
      {"declination on day 300 cooper equation", "energy_solar_declination", "method", "cooper"},
      // A series is a method's noun; a name right after a known one says what
      // kind of method that one is.
      {"eot, day 250, spencer series, in minutes", "energy_equation_of_time", "method", "spencer"},
      {"Solar declination on day 40 from Spencer's Fourier series, in degrees?", "energy_solar_declination",
       "method", "spencer"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.question << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question;
    const qv::JsonValue* inputs = r.find("inputs");
    ASSERT_TRUE(inputs) << c.question;
    EXPECT_EQ(text_of(*inputs, c.input), c.choice) << c.question;
  }
}

// A method or fault type named picks its capability: the answer, or the
// refusal that says what to add, is that capability's, never that of one
// whose words scored higher; a question that names one is of the model,
// whatever word it asks in. outcome is null where only the capability is
// checked.
TEST(ReaderMethods, ANamedMethodOrFaultTypePicksItsCapability) {
  struct Case {
    const char* question;
    const char* capability;
    const char* outcome;
  };
  const Case cases[] = {
      {"Positive-sequence current of a two-phase-to-earth fault where the positive and negative sequence reactances "
       "are 0.2 pu and the zero sequence reactance is 0.3 pu?",
       "energy_dlg_fault", nullptr},
      {"Zero-sequence current of a phase-to-earth fault, sequence reactances 0.2, 0.2 and 0.1 pu (positive, negative, "
       "zero)?",
       "energy_slg_fault", nullptr},
      {"Specific work in kWh per kg to compress hydrogen isentropically from 1 bar and 300 K to 10 bar?",
       "energy_hydrogen_isentropic_compression", nullptr},
      {"The pi model of a 132 kV line: it delivers 50 MW at 0.8 pf lagging through 10 + j60 Ω per phase with a total "
       "shunt admittance of j400 µS. Find the voltage regulation.",
       "energy_medium_line", "SOLVED"},
      {"Extrapolate 5 m/s measured at 10 m to 80 m with a roughness length of 0.1 m by the log law.",
       "energy_wind_shear_log", nullptr},
      {"What is the hourly beam irradiance on a 30° plane facing 180° by the isotropic model, sun zenith 30°, sun "
       "azimuth 180°, DNI 800 W/m², GHI 793 W/m², DHI 100 W/m², albedo 0.2?",
       "energy_poa_isotropic", nullptr},
      // Fault types typed short: the phases written with a hyphen and no
      // "to", a three-phase fault with its count glued.
      {"ph-ph fault, x1 .15 x2 .2 x0 .1 pu, fault current?", "energy_ll_fault", "SOLVED"},
      {"phase-phase fault x1 0.3 x2 0.3 x0 0.15 pu, vf 1.0, fault current pu?", "energy_ll_fault", "SOLVED"},
      {"3ph fault at bus 2, network 0-1 0.2, 1-2 0.25, 0-2 0.4 pu, fault current pu?", "energy_symmetrical_fault",
       nullptr},
      // A method written with the capability's own words is its own.
      {"Nominal-pi model: a 110 kV line delivers 30 MW at 0.9 power factor lagging with R = 8 Ω, X = 40 Ω per phase "
       "and B = 300 µS. Sending-end voltage?",
       "energy_medium_line", "SOLVED"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question << ": " << text_of(r, "message");
    EXPECT_NE(text_of(r, "outcome"), "OUT_OF_SCOPE") << c.question;
    if (c.outcome) {
      EXPECT_EQ(text_of(r, "outcome"), c.outcome) << c.question << ": " << text_of(r, "message");
    }
  }
}

// Each trap is refused with the reason that names it.
TEST(ReaderMethods, MethodsAndFaultTypesThatDoNotFitAreRefused) {
  struct Case {
    const char* trap;
    const char* question;
    const char* said;  // a part of the message
  };
  const Case cases[] = {
      {"a method of another capability", "Solar declination on day 80 using the Erbs correlation?",
       "'erbs' is a method of Erbs decomposition"},
      {"a choice of another capability", "Equation of time on day 45 by the ASCE formula?",
       "'asce' is a method of Extraterrestrial irradiance"},
      {"a method no capability offers", "Declination on day 80 by Bourges' formula?",
       "it offers no method 'bourges'; it offers cooper, spencer"},
      {"a version of a method the capability does not offer", "Relative air mass at 60° zenith by the Bird model?",
       "it offers no method 'bird'"},
      {"an unknown model where one model of several computes from the values",
       "Clear-sky GHI by the Bird model at zenith 40°, Linke turbidity 3.5, altitude 200 m, day 100.",
       "it offers no method 'bird'; it offers ineichen"},
      {"an unknown name before words that say the kind of model",
       "Clear-sky global irradiance at a zenith of 40 degrees from the Dumortier clear-sky model?",
       "it offers no method 'dumortier'"},
      {"a fault without its type", "Fault current for X1 = 0.1, X2 = 0.1, X0 = 0.1 pu?",
       "This could be Line-to-line fault (symmetrical components), Single line-to-ground fault"},
      {"a transposition model not named among models of the same inputs",
       "Tilt 30°, surface azimuth 180°, sun zenith 30°, sun azimuth 180°, DNI 800 W/m², GHI 793 W/m², DHI 100 W/m², "
       "albedo 0.2, day 172. What is the total irradiance on the plane?",
       "This could be Plane of array irradiance (Perez), Plane of array irradiance (Reindl) or"},
      {"a module temperature that two models compute from the values, no model named",
       "What is the module temperature at 900 W/m², 30 °C air and 2 m/s wind?",
       "This could be Module temperature (Faiman) or Cell temperature (SAPM)"},
      {"two choices of one method", "Declination on day 80 by Cooper or Spencer?",
       "the question names more than one method (cooper, spencer)"},
      {"methods of two capabilities", "Clear-sky GHI by Haurwitz and Ineichen at zenith 30°, Linke turbidity 3, altitude "
       "0 m, day 172?",
       "the question names more than one method"},
      {"a method named beside another's name said of a value",
       "Cell temperature by the Faiman model with a NOCT of 45 °C at 800 W/m² and 25 °C air?",
       "the question names more than one method"},
      {"two fault types", "Fault current of an SLG or LLG fault with X1 = 0.1, X2 = 0.1, X0 = 0.1 pu?",
       "the question names more than one type of fault"},
      {"a fault without its type, in words",
       "Fault current at a bus whose positive-, negative- and zero-sequence reactances are 0.1, 0.1 and 0.05 pu?",
       "This could be Line-to-line fault"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    const std::string outcome = text_of(r, "outcome");
    const bool answered_by_another = outcome == "SOLVED" && text_of(r, "capability") != "energy_dlg_fault";
    EXPECT_NE(outcome, "SOLVED") << c.trap << ": " << c.question;
    EXPECT_FALSE(answered_by_another) << c.trap;
    EXPECT_NE(text_of(r, "message").find(c.said), std::string::npos) << c.trap << ": " << text_of(r, "message");
  }
}

// "Fault current" is the faulted phase's current of the fault type named,
// in every name of the type; a phase's, a sequence's or the neutral's
// current is asked by its name.
TEST(ReaderMethods, FaultCurrentIsTheFaultedPhasesOfTheTypeNamed) {
  struct Case {
    const char* question;
    const char* capability;
    const char* target;
  };
  const Case cases[] = {
      {"SLG fault with X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: what is the fault current?", "energy_slg_fault", "Ia"},
      {"Single line-to-ground fault, X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: fault current?", "energy_slg_fault", "Ia"},
      {"Phase-to-earth fault, X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: fault current?", "energy_slg_fault", "Ia"},
      {"Phase-to-phase fault with X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: what is the fault current?", "energy_ll_fault",
       "Ib"},
      {"2LG fault with X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: fault current?", "energy_dlg_fault", "Ib"},
      {"Two-phase-to-earth fault with X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: fault current?", "energy_dlg_fault", "Ib"},
      // Its other currents and voltages by their qualifiers.
      {"LLG fault with X1 = 0.2, X2 = 0.18, X0 = 0.1 pu: what is the neutral current?", "energy_dlg_fault", "In"},
      {"LLG fault with X1 = 0.2, X2 = 0.18, X0 = 0.1 pu: what is the current in phase a?", "energy_dlg_fault", "Ia"},
      {"Phase-to-phase fault with X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: positive-sequence fault current?",
       "energy_ll_fault", "I1"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.question << ": " << text_of(r, "message");
    EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question;
    EXPECT_EQ(text_of(r, "target"), c.target) << c.question;
  }
}

// A word written like a method's or a fault type's name, and a method named
// by a word the model does not know, are refused naming what is offered:
// never the default method, another method, or the type the rest of the
// words name.
TEST(ReaderMethods, MisspeltAndUnknownNamesAreRefusedNamingTheOffered) {
  struct Case {
    const char* name;
    const char* question;
    const char* said;  // a part of the message
  };
  const Case cases[] = {
      // Misspelt names.
      {"a letter dropped", "Declination on day 80 by Spencr's formula?",
       "it offers no method 'spencr'; it offers cooper, spencer"},
      {"a misspelt name of a capability's own method", "Clear-sky GHI by Ineichn at a zenith of 30°, Linke turbidity 3, "
       "altitude 500 m, day 172?", "it offers no method 'ineichn'; it offers ineichen"},
      {"two letters swapped", "Relative air mass at a zenith angle of 60° by the Pickernig formula?",
       "it offers no method 'pickernig'"},
      {"a fault type cut short", "Doubl line-to-ground fault, X1 = 0.15, X2 = 0.15, X0 = 0.05 pu: earth current?",
       "'doubl' is no type of fault it knows; the types are single line to ground, line to line, double line "
       "to ground, three phase fault"},
      {"a fault type with a letter dropped", "Singl line-to-ground fault with X1 = 0.1, X2 = 0.1, X0 = 0.1 pu: fault "
       "current?", "'singl' is no type of fault it knows"},
      {"a short name with a letter dropped", "Using the ace formula, what is the extraterrestrial radiation on day 182?",
       "it offers no method 'ace'; it offers spencer, asce"},
      // A name with one letter changed is that name misspelt: a long one
      // however it is said, a short one where it is written as a name.
      {"a letter changed, said last", "Declination on 21 June by Spenser?", "it offers no method 'spenser'"},
      {"a letter changed, lower case before a method noun", "declination day 172 using the spenser method",
       "it offers no method 'spenser'"},
      {"a letter changed in a formula's name", "Equation of time on day 45 by the pvcdrum formula?",
       "it offers no method 'pvcdrum'; it offers spencer, pvcdrom"},
      {"a letter changed in a model's name", "Relative air mass at zenith 60 degrees by Kastem-Young?",
       "it offers no method"},
      {"a short name changed, written as a name", "Air mass at zenith 60 by Kastem?", "it offers no method 'kastem'"},
      // A word joined by a hyphen to a known name is a part of that name:
      // written wrong, the name is none the reader can tell, never the
      // known part's own method.
      {"a misspelt second word joined to a known first", "Air mass by Kasten-Yung for a solar zenith of 60°?",
       "it offers no method 'yung'"},
      {"a second word with a letter added", "Relative air mass, Kasten-Youngs formula, zenith 60 deg?",
       "it offers no method 'youngs'"},
      {"a second word misspelt in a model of irradiance", "Hay-Davis plane-of-array irradiance: GHI 800, DNI 600, DHI "
       "150 W/m², tilt 25°, surface azimuth 180°, sun zenith 35°, sun azimuth 170°, albedo 0.2, day 172?",
       "it offers no method 'davis'"},
      {"a second method's name misspelt after a first", "Declination by Cooper-Spenser on day 100?",
       "it offers no method 'spenser'"},
      {"a letter changed, another capability's name", "Extraterrestrial irradiance on day 100 by Spemcer?",
       "it offers no method 'spemcer'; it offers spencer, asce"},
      // Methods the model does not know.
      {"a model", "Relative air mass at a zenith angle of 60° using the Zhang model?",
       "it offers no method 'zhang'; it offers kastenyoung1989"},
      {"a name after the colon of a givens label", "Given: Rozenberg air-mass formula; solar zenith angle 80 degrees. "
       "Find: relative air mass.", "it offers no method 'rozenberg'"},
      {"an algorithm", "Equation of time on day 45 by the Okafor algorithm?",
       "it offers no method 'okafor'; it offers spencer, pvcdrom"},
      {"a series", "Solar declination on day 40 from the Okafor series, in degrees?",
       "it offers no method 'okafor'; it offers cooper, spencer"},
      {"a formula with its possessive", "Solar declination on day 80 by lindqvist's formula?",
       "it offers no method 'lindqvist'; it offers cooper, spencer"},
      // A name in its possessive before the capability's own words names a
      // method as a method's noun after it does, however it is capitalised.
      {"a name in capitals with its possessive", "Extraterrestrial radiation on day 140 using DLR's Earth-Sun distance?",
       "it offers no method 'dlr'; it offers spencer, asce"},
      {"a name with its possessive before the capability's word", "Using Kowalski's distance, what is the "
       "extraterrestrial irradiance on day 60?", "it offers no method 'kowalski'"},
      {"a profile", "Wind shear: v1 = 5 m/s, h1 = 10 m, h2 = 80 m, z0 = 0.1 m with the Varga profile",
       "it offers no method 'varga'"},
      {"a correlation in capitals", "Diffuse fraction per the ABC correlation for a GHI of 600 W/m², zenith 35°, day "
       "172?", "it offers no method 'abc'"},
      {"a correlation in brackets", "Relative air mass at a zenith angle of 60° (Moreau correlation)?",
       "it offers no method 'moreau'"},
      {"tables of a name", "relative air mass, zenith 70 deg, from Halvorsen tables", "it offers no method 'halvorsen'"},
      {"a name before an aside in brackets before the noun",
       "Equation of time on day 120 with the Okafor (Nautical Almanac) algorithm?", "it offers no method 'okafor'"},
      {"a name opening an item of a list of givens, before the words of its kind",
       "Given: zenith angle 60°; Hartwell air-mass formula. Find: relative air mass.", "it offers no method 'hartwell'"},
      // Typed in haste a name loses its capital; where the capability offers
      // its methods by name, an unknown word right before the noun is one.
      {"a name typed without its capital", "air mass zenith 60 using the rozenberg model?",
       "it offers no method 'rozenberg'"},
      {"a name typed without its capital, an algorithm", "equation of time day 45 by the okafor algorithm",
       "it offers no method 'okafor'"},
      // A known name with another last piece is another model ("nominal pi"
      // is this one's; "nominal-T" is not).
      {"a known model's name with another last piece",
       "Using the nominal-T model, find the sending-end voltage of a 132 kV line supplying 50 MW at 0.9 pf lagging "
       "with R = 10 ohm, X = 40 ohm and B = 0.3 mS per phase.",
       "it offers no method 'nominal-t'"},
      // A method of the field that no capability computes by, however it
      // is written, is never answered by the capability's own.
      {"a circuit named by a letter, spaced", "Medium line: R 10 ohm, X 40 ohm, B 3e-4 S, receiving end 132 kV, 50 MW "
       "at 0.8 pf lagging, nominal T: sending-end voltage?", "it offers no method 'nominal t'; it offers nominal pi"},
      {"a circuit named by a letter before its noun", "Using the T model, what is the sending-end voltage of a medium "
       "line with R 10 ohm, X 40 ohm, B 3e-4 S, 132 kV at the receiving end, 50 MW at 0.8 pf lagging?",
       "it offers no method 't model'"},
      {"a circuit named in brackets", "Medium line (equivalent T): R 10 ohm, X 40 ohm, B 3e-4 S, Vr 132 kV, 50 MW at "
       "0.8 pf lagging; Vs?", "it offers no method 'equivalent t'"},
      {"a line method named by its capacitor", "Medium line, end-condenser method: R 10 ohm, X 40 ohm, B 3e-4 S, Vr "
       "132 kV, 50 MW at 0.8 pf lagging; Vs?", "it offers no method 'end-condenser'"},
      {"a battery circuit of two RC pairs", "Battery with OCV 3.7 V, R0 0.02 ohm, R1 0.015 ohm, C1 2000 F, 10 A "
       "discharge for 60 s: terminal voltage by the two-RC model?", "it offers no method 'two-rc'"},
      {"a cell of two diodes", "IL 8 A, I0 1e-9 A, Rs 0.3, Rsh 300, nNsVth 1.9, V = 30 V: current by the 2-diode model?",
       "it offers no method '2-diode'"},
      {"an air-mass table named alone", "Air mass by Bemporad for zenith 60°?", "it offers no method 'bemporad'"},
      {"a clear-sky model of two names", "Clear-sky GHI by Bird-Hulstrom, zenith 30°?",
       "it offers no method 'bird-hulstrom'"},
      // A model named by ordinary words, chosen as the model: PVWatts's own
      // cell temperature (the array's is by NOCT), an air mass computed
      // for a spherical atmosphere; its "temperature coefficient" is none.
      {"a cell-temperature model of another tool", "PV array: 5 kW, gamma -0.35 %/K, 900 W/m2 POA, 30 C ambient, NOCT "
       "44 C. DC power with the PVWatts cell temperature model?", "it offers no method 'pvwatts cell temperature'"},
      {"an air mass of a spherical atmosphere", "Air mass at zenith 80 deg, spherical atmosphere model?",
       "it offers no method 'spherical atmosphere'"},
      // A word that ranks the method asked among others, where the
      // capability offers its methods by name, none of them named.
      {"a method ranked by a word", "Declination of the sun on day 200 using the exact method?",
       "it offers no method 'exact'; it offers cooper, spencer"},
      {"a formula ranked by a word", "equation of time, day 150, simplified formula", "it offers no method 'simplified'"},
      // A capability that offers no method by name computes one way only:
      // a method ranked by a word its own words do not hold, or named
      // before a noun of a way of working by a word the model does not
      // know, is another way, never answered by the one it computes.
      {"an approximate formula of an exact phasor solution", "short line 11kv 2mw pf .85 lag, R 1.5 X 2.2 ohm/ph, "
       "voltage reg % by the approximate formula?", "it offers no method 'approximate'"},
      {"a simplified model of the wind's power", "Using the simplified model, find the power in the wind through an "
       "80 m rotor at 9 m/s, rho 1.225.", "it offers no method 'simplified'"},
      {"a regulation method named in small letters", "What is the voltage regulation of an 11 kV star-connected "
       "alternator (Xs = 3 ohm per phase, Ra negligible) delivering 500 A at 0.85 pf lagging by the zpf method?",
       "it offers no method 'zpf'"},
      {"the same hyphenated", "Regulation of an 11 kV star alternator, Xs 3 ohm per phase, 500 A at 0.85 pf lagging, "
       "by the ampere-turn method?", "it offers no method 'ampere-turn'"},
      {"an EMF before 'equation'", "What line value of internal EMF does an 11 kV star-connected alternator (Xs = 3 "
       "ohm per phase, Ra negligible) need for 500 A at 0.85 pf lagging, from the blondel equation?",
       "it offers no method 'blondel'; it offers Synchronous generator"},
      // A label that names the method before the name.
      {"a name after a method's label", "Given: day 45, latitude 40 N\nalgorithm: Bergstrom\nFind: equation of time",
       "it offers no method 'bergstrom'"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.name;
    EXPECT_NE(text_of(r, "message").find(c.said), std::string::npos) << c.name << ": " << text_of(r, "message");
  }
}

// A line's model named as the model the question chooses ("using the
// short-line model", "short line approx", "treat it as a medium line", "the
// long-line equations", "by hyperbolic functions") is answered by that
// model's capability or refused, never by another line's; said of the line
// alone ("a 300 km long line", "Medium line, 132 kV") it describes the line,
// and a model chosen beside it is the one asked.
TEST(ReaderMethods, ALineModelChosenIsNeverAnsweredByAnother) {
  struct Case {
    const char* name;
    const char* question;
    const char* solved_by;  // nullptr: refused
  };
  const Case cases[] = {
      {"the short-line model of a line given its susceptance", "Medium line, 132 kV receiving end, 50 MW at 0.8 pf "
       "lagging, R = 10 ohm, X = 40 ohm, B = 500 uS. Using the short-line model, find the sending-end voltage.",
       nullptr},
      {"a short line approximated, typed in haste", "hey, line 132kV at the load end, 50MW 0.8pf lag, R 10 ohm X 40 "
       "ohm B 500uS, short line approx - what's Vs?", nullptr},
      {"run as a short line, in a message", "Hi Tom, quick one on the 132 kV tie: R 10 ohm, X 40 ohm, B 500 uS, 50 MW "
       "at 0.8 lagging at the far end. Can you run it as a short line and give me Vs? Thanks", nullptr},
      {"the model after a label", "Given: Vr = 132 kV, P = 50 MW, pf 0.8 lagging, R = 10 ohm, X = 40 ohm, Y = 500 uS. "
       "Model: short line. Find: sending-end voltage.", nullptr},
      {"a 300 km long line by the short-line model", "A 300 km long line: 132 kV receiving end, 50 MW at 0.8 pf "
       "lagging, R = 10 ohm, X = 40 ohm, B = 500 uS. Find the sending-end voltage using the short line model.",
       nullptr},
      {"the medium-line model without its susceptance", "A 132 kV line has R = 10 ohm, X = 40 ohm. It delivers 50 MW "
       "at 0.8 pf lagging at 132 kV. Using the medium-line model, find the sending-end voltage.", nullptr},
      {"treated as a medium line without its susceptance", "A 132 kV line has R = 10 ohm, X = 40 ohm. It delivers "
       "50 MW at 0.8 pf lagging at 132 kV. Treat it as a medium line and find the sending-end voltage.", nullptr},
      {"the long-line equations without the susceptance", "A 132 kV line has R = 10 ohm, X = 40 ohm. It delivers 50 "
       "MW at 0.8 pf lagging at 132 kV. Using the long-line equations, find the sending-end voltage.", nullptr},
      {"a medium line by the long-line equations", "Given: medium line, Vr = 132 kV, P = 50 MW, pf = 0.8 lag, R = 10 "
       "ohm, X = 40 ohm, B = 500 uS. Find: Vs by the long-line equations.", "energy_long_line"},
      {"a long line by the nominal pi method", "Long line by the nominal pi method: 132 kV receiving end, 50 MW at 0.8 "
       "pf lagging, R = 10 ohm, X = 40 ohm, B = 500 uS. Find the sending-end voltage.", "energy_medium_line"},
      {"hyperbolic functions", "A line has R = 10 ohm, X = 40 ohm and B = 500 uS in total per phase and delivers 50 "
       "MW at 0.8 pf lagging at 132 kV. Using hyperbolic functions, find the sending-end voltage.", "energy_long_line"},
      {"the equivalent pi, the exact circuit", "Given: Vr = 132 kV, P = 50 MW, pf 0.8 lagging, R = 10 ohm, X = 40 "
       "ohm, B = 500 uS. Find the sending-end voltage with the equivalent-pi representation.", "energy_long_line"},
      {"a line described by its length", "A 300 km long line: 132 kV receiving end, 50 MW at 0.8 pf lagging, R = 10 "
       "ohm, X = 40 ohm, B = 500 uS. Find the sending-end voltage.", "energy_long_line"},
      {"the short-line model heading the question", "Short-line model: 33 kV receiving end, 10 MW at 0.8 pf lagging, "
       "R = 5 ohm, X = 12 ohm. Find the sending-end voltage.", "energy_short_line"},
      // A model's name written wrong where the question chooses it is no
      // model the reader can tell: never the line's other model.
      {"the short-line model misspelt", "Medium line, 132 kV receiving end, 50 MW at 0.8 pf lagging, R = 10 ohm, X = "
       "40 ohm, B = 500 uS. Using the shrt-line model, find the sending-end voltage.", nullptr},
      {"the long-line model misspelt", "A 132 kV line has R = 10 ohm, X = 40 ohm and B = 500 uS in total per phase "
       "and delivers 50 MW at 0.8 pf lagging at 132 kV. Using the lng line model, find Vs.", nullptr},
      {"distributed parameters misspelt", "A 132 kV line has R = 10 ohm, X = 40 ohm and B = 500 uS in total per "
       "phase and delivers 50 MW at 0.8 pf lagging at 132 kV. Using distribute parmaeters, find Vs.", nullptr},
      {"hyperbolic functions misspelt", "A line has R = 10 ohm, X = 40 ohm and B = 500 uS in total per phase and "
       "delivers 50 MW at 0.8 pf lagging at 132 kV. Using hyperbolc functions, find the sending-end voltage.", nullptr},
      // Said of the line alone, a word written wrong describes the line.
      {"a misspelt line's description beside a model chosen", "A 300 km lng line at 132 kV has R = 10 ohm, X = 40 "
       "ohm and B = 500 uS in total per phase and delivers 50 MW at 0.8 pf lagging. Using the medium-line model, "
       "find the sending-end voltage.", "energy_medium_line"},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    if (c.solved_by) {
      EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
      EXPECT_EQ(text_of(r, "capability"), c.solved_by) << c.name;
    } else {
      EXPECT_NE(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "capability");
    }
  }
}

// Words that describe a method, and words of the model like a name's, are
// no unknown or misspelt names: the question is read.
TEST(ReaderMethods, WordsThatDescribeAMethodAreRead) {
  struct Case {
    const char* question;
    const char* capability;
  };
  const Case cases[] = {
      {"Using Klucher's anisotropic model, what is the total irradiance on a 40° plane facing 190° with the sun at 50° "
       "zenith and 220° azimuth, DNI 700 W/m², GHI 590 W/m², DHI 140 W/m², albedo 0.2?",
       "energy_poa_klucher"},
      // Read, though not answered: its asked words after the colon ("132 kV
      // receiving") name no result whole.
      {"Transmission efficiency of a long line by the exact hyperbolic equations: 132 kV receiving, 50 MW at unity "
       "power factor, total resistance 20 Ω, reactance 80 Ω, shunt susceptance 0.0005 S?",
       nullptr},
      // A word that describes a model, unknown to the model, before the noun
      // of a capability that offers its methods by name.
      {"Relative air mass at a zenith angle of 60° with the empirical model?", nullptr},
      // A ranking word the capability's own words hold is its own method.
      {"Sending-end voltage by the exact method of a long line: 132 kV receiving, 50 MW at unity power factor, "
       "R = 20 ohm, X = 80 ohm, B = 0.0005 S per phase?", "energy_long_line"},
      // A thing modelled before "model", in small letters, names no method.
      {"Hi Rob, for the cable model I need the per-unit resistance: the 20 km cable has 3.1 ohm resistance and 2.4 "
       "ohm reactance per phase, and the system base is 50 MVA at 33 kV.", "energy_per_unit_impedance"},
      // Two words of one name joined by a hyphen, each written right.
      {"Relative air mass by Young-Irvine for a zenith of 60°?", "energy_air_mass"},
      {"Relative air mass by the Kasten-Young formula at zenith 60 deg?", "energy_air_mass"},
      // A known name before an aside in brackets is read as that method.
      {"Solar declination on day 100 using the Spencer (1971) formula?", "energy_solar_declination"},
      // Ordinary words of a line model's name are no name: "parameters" is
      // no misspelt "parameter", "short-circuit" no variant of "short line".
      {"A 300 km transmission line has total per-phase parameters R = 9 Ω, X = 96 Ω and shunt susceptance B = 1.05 "
       "mS. It delivers 600 MW at 380 kV and 0.95 power factor lagging. Using the exact long-line model, find the "
       "sending-end voltage.", "energy_long_line"},
      {"Dear Leon, for the short-circuit model of the 230 kV tie (R = 8 ohm, X = 64 ohm per phase), what is its "
       "per-unit reactance on a 100 MVA, 230 kV base? Regards, Vera", "energy_per_unit_impedance"},
      {"PV array: 5 kW, PVWatts temperature coefficient -0.35 %/K, 900 W/m2 POA, 30 C ambient, NOCT 44 C. DC power?",
       "energy_pv_array_output"},
      // "copper" is written like "Cooper", but is a word of the model.
      {"Transformer efficiency: 100 kVA, core loss 500 W, full-load copper loss 1200 W, half load at 0.8 power factor?",
       nullptr},
  };
  for (const Case& c : cases) {
    const qv::AskResult r = ask(c.question);
    EXPECT_EQ(text_of(r, "message").find("it offers no method"), std::string::npos)
        << c.question << ": " << text_of(r, "message");
    if (c.capability) {
      EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.question << ": " << text_of(r, "message");
      EXPECT_EQ(text_of(r, "capability"), c.capability) << c.question;
    }
  }
}

}  // namespace
