// The symbols people write for an input: the capability's own symbol in
// another case or with its subscript after "_" ("V_R", "I_L", phone "xs"),
// or without a subscript that is the unit written after the value ("R =
// 0.02 pu" of R_pu),
// and the textbooks' symbols of a quantity (the lexicon's "symbols": "beta"
// a tilt, "theta_z" a zenith angle, "gamma" with the subscript that says
// whose azimuth, "IL" the reference photocurrent where the question says
// it gives reference parameters) read as the input they name; a symbol that could name two
// inputs, names a quantity the capability does not take or is the result's
// own is refused by name, never placed on a guess.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_support.h"

namespace {

using energy::testing::ask;
using energy::testing::expect_input;
using energy::testing::expect_refused_saying;
using energy::testing::InputCase;
using energy::testing::text_of;

// Rows hold a label, a question, the input that must receive the value, and the value's expected
// text. In this table a value that keeps a unit is a quoted string with that unit, as in "\"66
// kV\"", while per-unit values, efficiencies, angles, counts and percentages are bare numbers:
// "u_kr = 1 %" must come out as 0.01, "zen63" as 63.0 and "P = 12 poles" as 12.0. A change in how
// the reader prints numbers or units therefore breaks rows here even when the right input was
// found.
TEST(ReaderNames, AnInputsOwnSymbolWrittenOtherwiseNamesIt) {
  // The two ratio rows belong together. "V1/V2 = 3300/230 V" must give V2 230 V, and "V2/V1 =
  // 3300/230 V" must give the same V2 3300 V, so values are paired with names by their place
  // around the slash. A rule that took the larger value as the primary's, or that kept a fixed
  // order of V1 before V2, would pass the first row and fail the second.
  const InputCase cases[] = {
      {"a Greek letter with a subscript, of a symbol spelled with the letter's name",
       "Given: P_dc = 23 kW; P_dc0 = 25 kW; η_nom = 0.962; η_ref = 0.9637. Find: the AC output power.", "eta_nom",
       "0.962"},
      {"the same, the reference efficiency",
       "Given: P_dc = 23 kW; P_dc0 = 25 kW; η_nom = 0.962; η_ref = 0.95. Find: the AC output power.", "eta_ref",
       "0.95"},
      {"subscript after '_' of a receiving-end voltage",
       "Given: short line; V_R = 66 kV; P = 20 MW; pf = 0.95 leading; R = 6 ohm and X = 20 ohm per phase. Find: "
       "transmission efficiency.",
       "Vr", "\"66 kV\""},
      {"subscript after '_' of a photocurrent",
       "Given: I_L = 9 A, I_0 = 1e-10 A, R_s = 0.3 ohm, R_sh = 400 ohm, nNsVth = 1.9 V. Find: the open-circuit voltage.",
       "IL", "\"9 A\""},
      {"subscript after '_' of a shunt resistance",
       "Given: I_L = 9 A, I_0 = 1e-10 A, R_s = 0.3 ohm, R_sh = 400 ohm, nNsVth = 1.9 V. Find: the open-circuit voltage.",
       "Rsh", "\"400 ohm\""},
      {"a per-unit value named with '_'",
       "Given: P_m = 0.9 pu; P_max,pre = 2.0 pu; P_max,fault = 0; P_max,post = 1.6 pu; H = 5 MJ/MVA; f = 50 Hz. Find: the "
       "critical clearing angle.",
       "Pm", "0.9"},
      {"phone typing in lower case, without '='",
       "sync gen 11 kv star, xs 2 ohm, ra 0.1 ohm, 400 a at pf 0.85 lagging, power angle?", "Xs", "\"2 ohm\""},
      {"a product of symbols written with dots",
       "Single-diode model: IL = 7 A, I0 = 2e-10 A, Rs = 0.4 Ω, Rsh = 350 Ω, n·Ns·Vth = 1.5 V. Find the open-circuit "
       "voltage.",
       "nNsVth", "\"1.5 V\""},
      {"a rating named with '_'",
       "Given: S_n = 630 kVA; 20/0.4 kV; vk = 6 %; vkr = 1 %; P_0 = 1.1 kW; i0 = 0.5 %; P = 500 kW, Q = 200 kvar. Find: "
       "the total losses.",
       "sn", "\"630 kVA\""},
      {"a subscript after a comma",
       "Given: IL,ref = 9.5 A; I0,ref = 2e-10 A; Rs = 0.35 ohm; Rsh,ref = 450 ohm; a_ref = 1.85 V; alpha_sc = 0.0045 "
       "A/K. Find: the photocurrent at 750 W/m^2 and a cell temperature of 50 degC (De Soto).",
       "I0_ref", "\"2e-10 A\""},
      {"the full-load subscript after a comma",
       "Given: S = 500 kVA; P_core = 1.2 kW; P_cu,FL = 4.8 kW; pf = 0.8. Find: the maximum efficiency.", "P_cu_fl",
       "\"4.8 kW\""},
      {"a voltage written with U",
       "Given: S_n = 630 kVA; 20/0.4 kV; u_k = 6 %; u_kr = 1 %; P_0 = 1.1 kW; i0 = 0.5 %; P = 500 kW, Q = 200 kvar. "
       "Find: the efficiency.",
       "vkr", "0.01"},
      {"a cell voltage written with U", "fuel cell stack 60 cells, U_cell = 0.7 V, I = 150 A: hydrogen consumption?",
       "V_cell", "\"0.7 V\""},
      {"two names written with '/' and their ratio: the second value the second name's",
       "Given: S = 50 kVA; V1/V2 = 3300/230 V; Req = 2.5 ohm, Xeq = 7 ohm referred to the primary; Rc = 40 kohm; Xm = 9 "
       "kohm; full load at pf 0.9 lagging. Find: the voltage regulation.",
       "V2", "\"230 V\""},
      {"the names written the other way round: each value still its name's",
       "Given: S = 50 kVA; V2/V1 = 3300/230 V; Req = 2.5 ohm, Xeq = 7 ohm referred to the primary; Rc = 40 kohm; Xm = 9 "
       "kohm; full load at pf 0.9 lagging. Find: the voltage regulation.",
       "V2", "\"3300 V\""},
      {"a name with its value glued to it", "erbs diffuse fraction? ghi420 zen63 day 200", "zenith", "63.0"},
      {"a symbol whose subscript is the per-unit mark written after its value",
       "Given: R = 0.02 pu, X = 0.15 pu on 10 MVA, 33 kV; new base 50 MVA, 34.5 kV. Find: the per-unit reactance on "
       "the new base.",
       "R_pu", "0.02"},
      {"the per-unit mark written with stops",
       "A motor's data sheet gives R = 0.03 p.u. and X = 0.18 p.u. on its own 2 MVA, 6.6 kV rating. Express the "
       "reactance in per unit on a new base of 10 MVA and 6.6 kV.",
       "X_pu", "0.18"},
      {"the sun's zenith glued to its letter",
       "isotropic sky diffuse on tilt 20 az 180, sun z50 az 200, dni 600 ghi 520 dhi 140, albedo .25", "zenith", "50.0"},
      {"a current's bare letter, of the one input that takes a current",
       "Given: V_L = 3.3 kV (star); I = 120 A; pf = 0.9 leading; X_s = 4 Ω; R_a = 0.15 Ω. Find: the power angle.",
       "IL", "\"120 A\""},
      {"a bare letter with the count's word after the number",
       "Given: f = 60 Hz; P = 12 poles. Find: the synchronous speed in rpm.", "poles", "12.0"},
      {"a wind speed's bare letter, of the one speed input",
       "Given: v = 6 m/s at 15 m; z0 = 0.1 m. Find: the wind speed at 80 m by the log law.", "v1", "\"6 m/s\""},
  };
  // A row checks one input only, so a question with several symbols of interest appears once for
  // each: the diode question with I_L and R_sh stands in two rows, one for IL and one for Rsh. The
  // loop adds no check of the outcome, unlike the loop of the textbook symbols below.
  for (const InputCase& c : cases) expect_input(c);
}

// The same letter may go to different inputs here, and the rest of the question decides. Beside
// DNI, GHI and DHI, "ρ = 0.3" is the albedo, but in a Weibull question "rho 1.18" is the air
// density and gains kg/m^3. Likewise "IL = 7.5 A" goes to IL_ref because the words "reference
// parameters" stand before it. When a meaning is added for a symbol, the rows for its other
// meanings have to keep passing.
TEST(ReaderNames, TextbookSymbolsNameTheQuantityTheirMeaningHolds) {
  // One question serves four rows, so both azimuths are written with gamma side by side and only
  // their subscripts tell them apart. The four angles 45, 200, 30 and 150 all differ, which makes
  // a swap of any two inputs show up as a wrong value.
  const std::string incidence =
      "Given: beta = 45 deg (slope), gamma_surface = 200 deg, theta_z = 30 deg, gamma_sun = 150 deg. Find: the angle "
      "of incidence.";
  // Signs reach the inputs in two ways here. The letter of the pole gives the latitude its sign,
  // so "25 deg S" must become -25.0, while the declination and the hour angle carry a written
  // sign, so "+20 deg" becomes 20.0 and "-30 deg" stays -30.0.
  const std::string sun = "Given: latitude phi = 25 deg S; declination delta = +20 deg; hour angle omega = -30 deg. "
                          "Find: the solar zenith angle.";
  // Several expected names do not follow from the symbol's spelling. In the power angle questions
  // the sending end is V2 and the receiving end V1, so V_S = 230 kV must land on V2 and V_R = 220
  // kV on V1; matching the letters S and R to an order of 1 and 2 would turn the flow of power
  // round. A bare number also gains a unit when its symbol can mean one input: "G 700" in a NOCT
  // question becomes 700 W/m^2, though the same "G 700" is refused further down where several
  // irradiances are taken.
  const InputCase cases[] = {
      {"beta, the tilt", incidence, "tilt", "45.0"},
      {"gamma with the surface's subscript", incidence, "surface_azimuth", "200.0"},
      {"gamma with the sun's subscript", incidence, "azimuth", "150.0"},
      {"theta_z, the zenith angle", incidence, "zenith", "30.0"},
      {"phi, a latitude south", sun, "latitude", "-25.0"},
      {"delta, the declination", sun, "declination", "20.0"},
      {"omega, the hour angle", sun, "hour_angle", "-30.0"},
      {"lambda, a longitude west",
       "Given: Buenos Aires, phi = 34.6 deg S, lambda = 58.4 deg W, UTC-3, n = 200. Find: the sunset hour angle.",
       "longitude", "-58.4"},
      {"theta, the angle of incidence", "Given: theta = 40 deg; glazing n = 1.5, K = 16 1/m, L = 3.2 mm. Find: IAM "
       "(physical model).", "aoi", "40.0"},
      {"z, the zenith angle", "Given: z = 60 deg. Find: the relative air mass by Kasten and Young (1989).", "zenith",
       "60.0"},
      {"p, a pressure", "Given: GHI = 300 W/m^2; theta_z = 70 deg; n = 20; station pressure p = 90 kPa. Find: DNI by the "
       "DISC model.", "pressure", "\"90 kPa\""},
      {"U_inf, the free stream", "Given: ideal actuator disc, D = 120 m, U_inf = 7.5 m/s, rho = 1.225 kg/m^3, a = 0.15. "
       "Find: the far-wake wind speed.", "v", "\"7.5 m/s\""},
      {"G and T_amb of a NOCT model", "Given: NOCT = 44 degC; G = 900 W/m^2; T_amb = 5 degC. Find: the cell temperature.",
       "poa", "\"900 W/m^2\""},
      // A textbook symbol of one input alone names a bare value as the
      // input's own symbol does, in the kind's one unit.
      {"G of a NOCT model with its value bare", "NOCT 44C module, G 700, Tamb 18C, cell temp?", "poa",
       "\"700 W/m^2\""},
      {"U of an actuator disc with its value bare", "actuator disk a .2 D60m U 9.5 rho1.2 -> far wake speed", "v",
       "\"9.5 m/s\""},
      {"G with the plane of array's subscript", "Given: G_POA = 600 W/m^2, T_a = 12 degC, wind speed = 4 m/s, U0 = 25 "
       "W/(m^2 K), U1 = 6.84 W s/(m^3 K). Find: module temperature in degC (Faiman model).", "T_air", "\"12 degC\""},
      {"V_S, the sending end of two voltages", "Given: sending-end (generator) voltage V_S = 230 kV; infinite-bus voltage "
       "V_R = 220 kV; X = 80 ohm per phase; P = 400 MW. Find: the power angle.", "V2", "\"230 kV\""},
      {"V_R, the receiving end of two voltages", "Given: sending-end (generator) voltage V_S = 230 kV; infinite-bus "
       "voltage V_R = 220 kV; X = 80 ohm per phase; P = 400 MW. Find: the power angle.", "V1", "\"220 kV\""},
      {"V_LL, a line voltage", "Given: V_LL = 690 V; I_L = 120 A; pf = 0.75 lagging; delta-connected balanced load. "
       "Find: the current in each phase of the load.", "VL", "\"690 V\""},
      {"s, the slip", "Given: 3-phase induction motor, V_L = 400 V, f = 50 Hz, 4 poles, star, R1 = 0.3 ohm, X1 = 0.8 "
       "ohm, R2 = 0.25 ohm, X2 = 0.8 ohm, Xm = 30 ohm, s = 0.04. Find: the efficiency.", "slip", "0.04"},
      {"eta_F, the Faradaic efficiency", "Given: N = 200 cells; V_cell = 2.0 V; I = 2000 A; eta_F = 0.97. Find: the "
       "hydrogen production of the electrolyser in kg/h.", "faradaic", "0.97"},
      {"gamma beside the sun's gamma_s, the surface's azimuth", "Given: β = 30°, γ = 200°, θz = 35°, γs = 140°. Find: "
       "the angle of incidence.", "surface_azimuth", "200.0"},
      {"gamma_s, the sun's azimuth", "Given: β = 30°, γ = 200°, θz = 35°, γs = 140°. Find: the angle of incidence.",
       "azimuth", "140.0"},
      {"rho_g, the albedo", "Given: tilt 25°, surface azimuth 160°, zenith 40°, sun azimuth 200°, DNI 700 W/m², "
       "DHI 120 W/m², GHI 650 W/m², ρg = 0.35. Find: the total irradiance on the plane (isotropic).", "albedo", "0.35"},
      {"ρ alone beside the irradiances, the albedo", "Given: β = 40°, γ = 180°; θz = 30°, γs = 180°; DNI = 850 W/m², "
       "GHI = 836 W/m², DHI = 100 W/m²; ρ = 0.3; n = 172. Find: the total irradiance on the plane (Hay-Davies).",
       "albedo", "0.3"},
      {"rho alone beside the textbooks' irradiance symbols", "Given: beta = 15 deg, gamma = 180 deg; theta_z = 20 deg, "
       "gamma_s = 180 deg; G_bn = 900 W/m^2, G_h = 966 W/m^2, G_dh = 120 W/m^2; rho = 0.25. Determine: the total "
       "plane-of-array irradiance by the Klucher model.", "albedo", "0.25"},
      {"rho alone without irradiances, the air density", "weibull k 2.1 c 8 m/s, rho 1.18, mean power density?", "rho",
       "\"1.18 kg/m^3\""},
      {"Tc, a cell temperature", "Given: pdc0 = 5 kW; gamma = -0.004 1/K; G_eff = 700 W/m^2; Tc = 52 degC. Find: the DC "
       "power (PVWatts).", "T_cell", "\"52 degC\""},
      {"alpha with the current's subscript", "Given: G = 600 W/m², T_cell = 35 °C; IL_ref = 6 A, I0_ref = 2e-10 A, "
       "Rs = 0.4 Ω, Rsh_ref = 600 Ω, a_ref = 1.4 V; αIsc = 0.0031 A/K. Find: the maximum power.", "alpha_sc", "0.0031"},
      {"IL of the reference parameters", "Given: reference parameters IL = 7.5 A, I0 = 3e-10 A, Rs = 0.3 Ω, Rsh = 450 Ω, "
       "a = 1.6 V; alpha_sc = 0.004 A/K; G = 800 W/m², T_cell = 40 °C. Find: the open-circuit voltage.", "IL_ref",
       "\"7.5 A\""},
      {"a of the reference parameters", "Given: reference parameters IL = 7.5 A, I0 = 3e-10 A, Rs = 0.3 Ω, Rsh = 450 Ω, "
       "a = 1.6 V; alpha_sc = 0.004 A/K; G = 800 W/m², T_cell = 40 °C. Find: the open-circuit voltage.", "a_ref",
       "\"1.6 V\""},
      {"Rsh of the STC parameters", "Given: STC parameters IL = 7.5 A, I0 = 3e-10 A, Rs = 0.3 Ω, Rsh = 450 Ω, nNsVth = "
       "1.6 V; alpha_sc = 0.004 A/K; G = 800 W/m², T_cell = 40 °C. Find: the maximum power.", "Rsh_ref", "\"450 Ω\""},
      {"nNsVth of the STC parameters", "Given: STC parameters IL = 7.5 A, I0 = 3e-10 A, Rs = 0.3 Ω, Rsh = 450 Ω, nNsVth "
       "= 1.6 V; alpha_sc = 0.004 A/K; G = 800 W/m², T_cell = 40 °C. Find: the maximum power.", "a_ref", "\"1.6 V\""},
      {"a word-symbol after another input's word", "Given: isotropic diffuse model; tilt = 60 deg, surface azimuth = 180 "
       "deg; zenith = 60 deg, sun azimuth = 240 deg; DNI = 400 W/m^2, GHI = 300 W/m^2, DHI = 100 W/m^2; albedo = 0.5. "
       "Find: the ground-reflected irradiance on the plane.", "surface_azimuth", "180.0"},
      {"P_R, a line's load at the receiving end", "Given: V_R = 110 kV; P_R = 40 MW; pf = 0.9 lagging; R = 12 ohm; "
       "X = 30 ohm. Find: the regulation of the short line.", "P", "\"40 MW\""},
      {"p_out, a compressor's outlet", "Given: p_in = 20 bar, T_in = 290 K, p_out = 80 bar. Find: the outlet "
       "temperature of isentropic compression of hydrogen.", "p2", "\"80 bar\""},
      {"T_in, a compressor's inlet", "Given: p_in = 20 bar, T_in = 290 K, p_out = 80 bar. Find: the outlet "
       "temperature of isentropic compression of hydrogen.", "T1", "\"290 K\""},
      {"a subscript letter written below the line", "Given: Vᵣ = 66 kV, Pᵣ = 20 MW, pf = 0.85 lagging, R = 6 ohm, "
       "X = 18 ohm. Find: the sending-end voltage of the short line.", "P", "\"20 MW\""},
      {"a subscript digit written below the line", "Given: θ = 50°; b₀ = 0.07. Find: the ASHRAE incidence angle "
       "modifier.", "b0", "0.07"},
      {"a change written with a capital delta", "Given: SOC0 = 0.9; Q = 50 Ah; currents 5, 10, 5 A; Δt = 30 min. "
       "Find: the final state of charge.", "dt", "\"30 min\""},
  };
  // Both checks run for each row, and a failed outcome check does not end the loop, so one run
  // reports the outcome of the later rows too.
  for (const InputCase& c : cases) {
    expect_input(c);
    // The question is asked again for its outcome, because one value in the right place does not
    // show that the question as a whole was answered. A row fails here if its symbol was placed
    // well but another given, such as the "K = 16 1/m" beside theta, kept the capability from
    // being solved.
    EXPECT_EQ(text_of(ask(c.question), "outcome"), "SOLVED") << c.name;
  }
}

// The rows cover the different grounds for a refusal. "V_LL" could be either of two line voltages,
// "theta" names an angle the Erbs question has no input for, and "T_c = 50 degC" gives the very
// cell temperature that is asked. Loosening the reader so that one of these is solved means a
// value was placed by guess or an unusable given was passed over.
TEST(ReaderNames, ASymbolOfTwoInputsOfNoneOrOfTheResultIsRefusedByName) {
  const struct {
    const char* name;
    // Some questions differ from a solved one above by a small change, which marks where the rule
    // stops. With "γs = 140°" beside it, "γ = 200°" is the surface's azimuth; with "sun azimuth
    // 140°" written in words instead, γ is refused. "P = 12 poles" is read, but "P = 6" has no
    // word to say what it counts. Edit such a pair together, or the contrast is lost.
    const char* question;
    // A part of the refusal's message, which ties the refusal to the right symbol and not just to
    // some failure. The single quotes belong to the text and keep the match narrow: "'gamma'" is
    // not found in a message about 'gamma_x', nor "'p'" in one about 'p2'. Some rows expect the
    // value as well, as in "'h = 10 m'", or the value alone, as in "'700'", or the reason, as in
    // "IL_ref is given twice".
    const char* says;
  } cases[] = {
      {"gamma alone, of two azimuths", "Given: tilt = 30 deg, gamma = 180 deg, zenith = 40 deg, solar azimuth = 160 deg. "
       "Find: the angle of incidence.", "'gamma'"},
      {"a subscript that says nothing", "Given: tilt = 30 deg, surface azimuth = 180 deg, zenith = 40 deg, gamma_x = 160 "
       "deg. Find: the angle of incidence.", "'gamma_x'"},
      {"gamma without the sun's gamma_s", "Given: β = 30°, γ = 200°, θz = 35°, sun azimuth 140°. Find: the angle of "
       "incidence.", "'γ'"},
      {"IL where no word says reference parameters", "Given: G = 800 W/m², T_cell = 40 °C; IL = 7.5 A, I0 = 3e-10 A, "
       "Rs = 0.3 Ω, Rsh = 450 Ω, a = 1.6 V; alpha_sc = 0.004 A/K. Find: the open-circuit voltage.", "'IL = 7.5 A'"},
      {"IL of the result the capability computes", "Given: reference IL = 7.5 A, I0 = 3e-10 A, Rs = 0.3 Ω, Rsh = 450 "
       "Ω, a = 1.6 V, alpha_sc = 0.004 A/K, IL = 6 A. Find: the saturation current at 800 W/m² and 40 °C (De Soto).",
       "IL_ref is given twice"},
      {"theta where no angle of incidence is taken", "Given: GHI = 450 W/m^2, theta = 60 deg, n = 200. Find: the diffuse "
       "horizontal irradiance by Erbs.", "'theta'"},
      {"the symbol of the computed cell temperature", "Given: NOCT = 45 degC, G = 800 W/m^2, T_a = 20 degC, T_c = 50 "
       "degC. Find: the cell temperature.", "'T_c'"},
      {"a line voltage of two line voltages", "Given: V_LL = 132 kV, X = 45 ohm per phase, P = 250 MW, V_S = 138 kV. "
       "Find: the power angle.", "'V_LL'"},
      {"a pressure of inlet and outlet", "Given: hydrogen, isentropic compression, p = 5 bar, T1 = 300 K, p2 = 20 bar. "
       "Find: the outlet temperature.", "'p'"},
      {"G bare where several irradiances are taken", "isotropic poa, tilt 30 az 180, zen 40 az 160, G 700, dhi 100, "
       "alb .2", "'700'"},
      {"a capital Z is no zenith angle", "Given: Z = 60 deg. Find: the relative air mass by Kasten and Young (1989).",
       "'Z'"},
      {"a capital P is no pressure", "Given: GHI = 300 W/m^2; theta_z = 70 deg; n = 20; P = 90 kPa. Find: DNI by the "
       "DISC model.", "'P'"},
      {"a line's reactance glued to its buses is no name and value where no branch is taken", "two bus load flow: Vs "
       "11 kV, R 0.8 ohm, x12 1.6 ohm, P 3 MW, Q 1 Mvar. receiving end voltage?", "'x12'"},
      {"nor where a branch would be given twice", "dc load flow, slack bus 1, x12 0.05 x21 0.1 pu, p2 -0.8 pu. angle "
       "at bus 2 in deg?", "given twice"},
      {"a symbol without its per-unit subscript, its value in ohms", "Given: R = 0.02 ohm, X = 0.15 pu on 10 MVA, 33 "
       "kV; new base 50 MVA, 34.5 kV. Find: the per-unit reactance on the new base.", "'R = 0.02 ohm'"},
      {"a voltage's U on an input that is no voltage", "Given: U_1 = 7 m/s at h1 = 40 m; z0 = 0.03 m; h2 = 100 m. "
       "Find: the wind speed at h2 by the log law.", "'U_1'"},
      {"a sending end's power where the only power is the load's", "Given: V_R = 33 kV, P_S = 10 MW, pf = 0.8 "
       "lagging, R = 3 ohm, X = 6 ohm. Find: the sending-end voltage of the short line.", "'P_S'"},
      {"the sending voltage a line computes", "Given: V_S = 35 kV, P = 10 MW, pf = 0.8 lagging, R = 3 ohm, X = 6 "
       "ohm. Find: the efficiency of the short line.", "'V_S'"},
      {"a line voltage's subscript of two voltages", "Given: V_line = 132 kV, V_gen = 138 kV, X = 40 ohm, P = 200 "
       "MW. Find: the power angle.", "'V_line'"},
      {"ur where no uk says it is a short-circuit voltage", "xfmr 630kva 10/0.4kv, ur 1.5%, P0 1.1kw i0 0.4%, load "
       "500kw 200kvar, efficiency?", "'1.5%'"},
      {"a change of no input", "Given: V_R = 33 kV; ΔV = 2 kV; P = 10 MW; pf = 0.8 lagging; R = 3 ohm; X = 6 ohm. "
       "Find: the sending-end voltage of the short line.", "'ΔV'"},
      {"a bare letter of two inputs of its kind", "Given: v1 = 5 m/s; h = 10 m; alpha = 0.14; target height 80 m. "
       "Find: the wind speed at 80 m (power law).", "'h = 10 m'"},
      {"a bare letter and a bare count", "Given: f = 50 Hz; P = 6. Find: the synchronous speed.", "'P = 6'"},
      {"a letter of pole pairs is no count of poles", "Given: f = 50 Hz; p = 2 pole pairs. Find: the synchronous "
       "speed.", "'p = 2'"},
      {"a letter after the word of another quantity", "Given: V_L = 3.3 kV (star); fault I = 2 kA; pf = 0.9 "
       "leading; X_s = 4 Ω; R_a = 0.15 Ω. Find: the power angle.", "'I = 2 kA'"},
      // Air is never as thin as 0.4 kg/m^3 where a turbine stands: a bare
      // value below it after rho is no density in kg/m^3.
      {"rho too thin for air", "weibull k 2.1 c 8 m/s, rho 0.3, mean power density?", "'0.3'"},
  };
  // The call takes question, message part and label, while the struct lists the label first. All
  // three fields have the same type, so the compiler would not notice two of them exchanged.
  for (const auto& c : cases) expect_refused_saying(c.question, c.says, c.name);
}

// The danger is in the reading order: V2 is the name that stands directly before "= 11000", so a
// reader that pairs a value with the nearest name would hand the primary's voltage to the
// secondary.
TEST(ReaderNames, TheLastOfNamesWrittenWithASlashTakesNoValueAlone) {
  // "V1/V2 = 11000/415 V" gives V2 no 11000 V of its own: answered, the
  // primary is the higher voltage; else refused.
  const qv::AskResult r = ask(
      "Given: single-phase transformer, S = 100 kVA; V1/V2 = 11000/415 V; referred to primary: R_eq = 15 ohm, X_eq = "
      "45 ohm, R_c = 300 kohm, X_m = 80 kohm.\nLoad: full load at pf 0.85 leading.\nFind: the primary current.");
  // Either outcome is accepted, and a refusal passes without a further check. What the test rules
  // out is a solved answer built on a wrong primary voltage, so it says nothing about whether this
  // question can be answered.
  if (text_of(r, "outcome") == "SOLVED") {
    // The inner quotes are part of the expected text, since a value with a unit is held as a
    // string. Only V1 is compared; the 415 V of the secondary is not looked at here.
    EXPECT_EQ(energy::testing::input_text(r, "V1"), "\"11000 V\"");
  }
}

// A symbol between the bars of a magnitude ("|I1|") is the symbol: the
// magnitude is the result; bars apart from a word stay marks.
TEST(ReaderNames, ASymbolBetweenBarsNamesItsResult) {
  const struct {
    const char* name;
    const char* question;
    // The symbol the question must be understood to ask for, written without the bars: "|I2|" in
    // the question has to give "I2".
    const char* target;
  } cases[] = {
      {"a sequence current", "Given: line-to-line fault, Xf = 0.1 pu; X1 = 0.2 pu, X2 = 0.25 pu, X0 = 0.5 pu\nFind: the "
       "negative-sequence current |I2|", "I2"},
      {"a zero-sequence current", "Given: double line-to-ground fault; X1 = 0.15 pu, X2 = 0.18 pu, X0 = 0.3 pu; Vf = "
       "1.0 pu\nFind: the zero-sequence current |I0|", "I0"},
  };
  for (const auto& c : cases) {
    // One result is kept for the outcome, the message and the target, so the three texts compared
    // or printed below come from the same answer.
    const qv::AskResult r = ask(c.question);
    // The reader's message is added to the failure text, so a refused question shows its reason in
    // the test log without a second run.
    EXPECT_EQ(text_of(r, "outcome"), "SOLVED") << c.name << ": " << text_of(r, "message");
    // A solved outcome alone would not be enough, because a fault has several sequence currents
    // and an answer for another one could also be solved. Comparing the target shows that the
    // symbol between the bars chose the result.
    EXPECT_EQ(text_of(r, "target"), c.target) << c.name;
  }
}

}  // namespace
