// Three-phase power, per-unit quantities, lines, line parameters and the
// geometric mean distance: worked examples and refusals end to end through
// solve on compute requests, the model's documented questions of these
// capabilities, and the shared routines called directly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "procedure_test_support.h"
#include "model/engine.h"
#include "framework/lib.h"
#include "procedures/lines.h"
#include "procedures/power.h"
#include "framework/procedure_support.h"
#include "framework/dispatch.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"
#include "modules/mpmath/pympf.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

// ---------------------------------------------------------------------------
// Worked examples through solve

TEST(LinesSolve, WorkedExamples) {
  // Each row holds a name, a capability key, the inputs as JSON members and the outputs to
  // compare. A row need not list all outputs: the unit power factor row leaves out the phase
  // quantities. Expected numbers carry at most 12 significant digits and can be redone by hand.
  // Star: S = sqrt(3) * 400 * 50 = 34641, P = 0.8 S = 27712.8, Q = 0.6 S, V_phase = 400 / sqrt(3).
  // A leading load makes Q negative. Per unit: Z_base = 132^2 / 100 = 174.24 ohm. Change of base:
  // 0.1 * (100 / 50) * (132 / 138)^2 = 0.18299.
  const std::vector<WorkedCase> cases = {
      {"three-phase star, lagging",
       "energy_three_phase_power",
       R"("VL": "400 V", "IL": "50 A", "pf": 0.8, "connection": "star")",
       {{"P", 27712.8129211}, {"Q", 20784.6096908}, {"S", 34641.0161514}, {"V_phase", 230.940107676}, {"I_phase", 50}}},
      {"three-phase delta, leading",
       "energy_three_phase_power",
       R"("VL": "11 kV", "IL": "100 A", "pf": 0.9, "connection": "delta", "pf_type": "leading")",
       {{"P", 1714730.29949},
        {"Q", -830481.78788},
        {"S", 1905255.88833},
        {"V_phase", 11000},
        {"I_phase", 57.735026919}}},
      {"three-phase unit power factor",
       "energy_three_phase_power",
       R"("VL": "400 V", "IL": "50 A", "pf": 1, "connection": "star")",
       {{"P", 34641.0161514}, {"Q", 0.0}, {"S", 34641.0161514}}},
      {"per-unit impedance",
       "energy_per_unit_impedance",
       R"("R": "5 ohm", "X": "20 ohm", "S_base": "100 MVA", "V_base": "132 kV")",
       {{"Z_base", 174.24},
        {"I_base", 437.386567568},
        {"R_pu", 0.0286960514233},
        {"X_pu", 0.114784205693},
        {"Z_pu", 0.118316851057}}},
      {"per-unit pure reactance",
       "energy_per_unit_impedance",
       R"("R": "0 ohm", "X": "20 ohm", "S_base": "100 MVA", "V_base": "132 kV")",
       {{"R_pu", 0.0}, {"X_pu", 0.114784205693}}},
      {"change of base",
       "energy_per_unit_change_of_base",
       R"("R_pu": 0, "X_pu": 0.1, "S_old": "50 MVA", "V_old": "132 kV", "S_new": "100 MVA", "V_new": "138 kV")",
       {{"R_pu_new", 0.0}, {"X_pu_new", 0.182986767486}, {"Z_pu_new", 0.182986767486}}},
      {"change of base on equal bases",
       "energy_per_unit_change_of_base",
       R"("R_pu": 0.03, "X_pu": 0.04, "S_old": "10 MVA", "V_old": "11 kV", "S_new": "10 MVA", "V_new": "11 kV")",
       {{"R_pu_new", 0.03}, {"X_pu_new", 0.04}, {"Z_pu_new", 0.05}}},
      {"short line without impedance",
       "energy_short_line",
       R"("Vr": "33 kV", "P": "10 MW", "pf": 1, "R": "0 ohm", "X": "0 ohm")",
       {{"Vs", 33000.0},
        {"delta_deg", 0.0},
        {"I", 174.954627027},
        {"losses", 0.0},
        {"Ps", 10000000.0},
        {"regulation_pct", 0.0},
        {"efficiency_pct", 100.0}}},
      {"short line, lagging",
       "energy_short_line",
       R"("Vr": "33 kV", "P": "10 MW", "pf": 0.8, "R": "5 ohm", "X": "20 ohm")",
       {{"Vs", 39369.7740567},
        {"delta_deg", 7.18518660457},
        {"I", 218.693283784},
        {"losses", 717401.285583},
        {"Ps", 10717401.2856},
        {"regulation_pct", 19.3023456263},
        {"efficiency_pct", 93.3062011353}}},
      // The leading load belongs to the short line: its sending-end voltage
      // falls below the receiving end's.
      {"short line, leading",
       "energy_short_line",
       R"("Vr": "33 kV", "P": "10 MW", "pf": 0.8, "R": "5 ohm", "X": "20 ohm", "pf_type": "leading")",
       {{"Vs", 30821.7311207},
        {"delta_deg", 13.5034019319},
        {"I", 218.693283784},
        {"losses", 717401.285583},
        {"Ps", 10717401.2856},
        {"regulation_pct", -6.60081478586},
        {"efficiency_pct", 93.3062011353}}},
      {"medium line, lossless",
       "energy_medium_line",
       R"("Vr": "132 kV", "P": "50 MW", "pf": 1, "R": "0 ohm", "X": "40 ohm", "B": "0.0005 S")",
       {{"Vs", 131555.428666},
        {"delta_deg", 6.61355168182},
        {"Is", 219.801083482},
        {"Ps", 50000000.0},
        {"losses", 0.0},
        {"regulation_pct", 0.669902560138},
        {"efficiency_pct", 100.0},
        {"A_mag", 0.99},
        {"A_angle_deg", 0.0},
        {"B_mag", 40.0},
        {"B_angle_deg", 90.0}}},
      {"medium line, lagging",
       "energy_medium_line",
       R"("Vr": "132 kV", "P": "50 MW", "pf": 0.8, "R": "10 ohm", "X": "40 ohm", "B": "0.0003 S")",
       {{"Vs", 146893.066211},
        {"delta_deg", 4.88490945694},
        {"Is", 258.708045123},
        {"Ps", 52133299.4174},
        {"losses", 2133299.41745},
        {"regulation_pct", 11.9542245563},
        {"efficiency_pct", 95.9079907827},
        {"A_mag", 0.99400113179},
        {"A_angle_deg", 0.0864623783013},
        {"B_mag", 41.2310562562},
        {"B_angle_deg", 75.9637565321}}},
      {"long line, light load",
       "energy_long_line",
       R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "0 ohm", "X": "100 ohm", "B": "0.0004 S")",
       {{"Zc_mag", 500.0},
        {"Zc_angle_deg", 0.0},
        {"alpha_l", 0.0},
        {"beta_l", 0.2},
        {"A_mag", 0.980066577841},
        {"B_mag", 99.3346653975},
        {"B_angle_deg", 90.0},
        {"Is", 91.7723364903},
        {"Ps", 1000000.0},
        {"losses", 0.0},
        {"efficiency_pct", 100.0}}},
      {"line parameters",
       "energy_line_parameters",
       R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "0.01 m", "f": "50 Hz", "gmr": "0.005 m")",
       {{"GMR", 0.005},
        {"L_mH_per_km", 1.3815510558},
        {"C_nF_per_km", 8.9518923686},
        {"X_ohm_per_km", 0.434027064745},
        {"B_uS_per_km", 2.81231993009},
        {"Zc", 392.84935424}}},
      {"line parameters with surge-impedance loading",
       "energy_line_parameters",
       R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "0.01 m", "f": "50 Hz", "gmr": "0.005 m",
          "V": "400 kV")",
       {{"Zc", 392.84935424}, {"SIL_MW", 407.280801847}}},
      {"line parameters of a solid conductor",
       "energy_line_parameters",
       R"("D_ab": "4 m", "D_bc": "4 m", "D_ca": "8 m", "r": "1.5 cm", "f": "50 Hz")",
       {{"GMR", 0.0116820117461},
        {"L_mH_per_km", 1.21340969984},
        {"C_nF_per_km", 9.56369932585},
        {"X_ohm_per_km", 0.38120389988},
        {"B_uS_per_km", 3.00452475432},
        {"Zc", 356.197423917}}},
      {"line parameters, bundle of two",
       "energy_line_parameters",
       R"("D_ab": "10 m", "D_bc": "10 m", "D_ca": "20 m", "r": "1.5 cm", "f": "50 Hz", "n_bundle": 2,
          "spacing": "0.4 m", "V": "400 kV")",
       {{"GMR", 0.0683579161358},
        {"L_mH_per_km", 1.04332641161},
        {"C_nF_per_km", 10.9262613983},
        {"Zc", 309.01126197},
        {"SIL_MW", 517.780481462}}},
      {"line parameters, bundle of four",
       "energy_line_parameters",
       R"("D_ab": "10 m", "D_bc": "10 m", "D_ca": "20 m", "r": "1.5 cm", "f": "50 Hz", "n_bundle": 4,
          "spacing": "0.45 m")",
       {{"GMR", 0.196977918755}, {"Zc", 247.444466728}}},
      {"geometric mean distance in a line",
       "energy_geometric_mean_distance",
       R"("D_ab": "4 m", "D_bc": "4 m", "D_ca": "8 m")",
       {{"GMD", 5.03968419958}, {"ratio_to_mean", 0.944940787421}}},
      {"geometric mean distance, equal spacings",
       "energy_geometric_mean_distance",
       R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m")",
       {{"GMD", 5.0}, {"ratio_to_mean", 1.0}}},
      {"geometric mean distance, 3-4-5",
       "energy_geometric_mean_distance",
       R"("D_ab": "3 m", "D_bc": "4 m", "D_ca": "5 m")",
       {{"GMD", 3.91486764117}, {"ratio_to_mean", 0.978716910292}}},
  };
  // The line rows by hand. Lossless medium line: A = 1 + Z Y / 2 = 1 - 40 * 0.0005 / 2 = 0.99, and
  // regulation compares the no-load voltage Vs / A = 132884 V with Vr = 132000 V, giving 0.67 %.
  // Long line: Zc = sqrt(100 / 0.0004) = 500, beta_l = sqrt(100 * 0.0004) = 0.2, A = cos 0.2. Line
  // parameters: L = 0.2 ln(5 / 0.005) = 1.38155 mH/km and SIL = 400^2 / 392.85 = 407.28 MW.
  // Without a gmr, the solid conductor takes 0.015 * exp(-1/4) = 0.011682 m.
  expect_worked_cases(cases);
}

// Looks at the answer itself rather than at outputs found by name: the headline value and unit,
// the number of outputs and the positions some of them hold.
TEST(LinesSolve, AnswerOfThreePhasePowerAndTheLongLine) {
  const qv::Answer power =
      solve_text("energy_three_phase_power", R"("VL": "400 V", "IL": "50 A", "pf": 0.8, "connection": "star")");
  EXPECT_EQ(power.outcome, qv::kSolved);
  // Exact comparison of doubles works here because the output is already rounded to 12 significant
  // digits, so it equals the literal. The headline value is the active power P, the first of the
  // outputs.
  EXPECT_EQ(power.value, 27712.8129211);
  EXPECT_EQ(power.unit, "W");
  // A fatal assertion, since the lines below index into the list: with fewer outputs the test must
  // stop here instead of reading past the end.
  ASSERT_EQ(power.values.size(), 5u);
  EXPECT_EQ(power.values[1].symbol, "Q");
  EXPECT_EQ(power.values[1].unit, "var");

  // The long line's own outputs follow the eleven of the two-port step.
  const qv::Answer line = solve_text(
      "energy_long_line", R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "0 ohm", "X": "100 ohm", "B": "0.0004 S")");
  // Indices 0 to 10 are the two-port outputs and 11 to 14 the line's own, Zc_mag first and beta_l
  // last. The checks on 10, 11 and 14 pin both sides of the seam and the end, so an output added
  // to the two-port step shifts them and fails here.
  ASSERT_EQ(line.values.size(), 15u);
  EXPECT_EQ(line.values[10].symbol, "B_angle_deg");
  EXPECT_EQ(line.values[11].symbol, "Zc_mag");
  EXPECT_EQ(line.values[14].symbol, "beta_l");
  // The lightly loaded line's sending end lies below its receiving end.
  EXPECT_LT(std::abs(output_of(line, "Vs") - 392030.0), 10.0);

  // A loaded line with resistance, where Zc and the propagation constant are truly complex. By
  // hand: |Z| = sqrt(10^2 + 120^2) = 120.416, so |Zc| = sqrt(120.416 / 0.0012) = 316.775. The
  // tolerances follow the digits given in each expected number.
  const qv::Answer loaded =
      solve_text("energy_long_line",
                   R"("Vr": "400 kV", "P": "500 MW", "pf": 0.95, "R": "10 ohm", "X": "120 ohm", "B": "0.0012 S")");
  EXPECT_LT(std::abs(output_of(loaded, "Vs") - 455252.4), 0.1);
  EXPECT_LT(std::abs(output_of(loaded, "Zc_mag") - 316.775), 0.001);
  // The expected angle is negative, hence the plus sign. Z stands at 85.236 degrees and Y at 90,
  // and the square root of Z / Y halves the difference: (85.236 - 90) / 2 = -2.382.
  EXPECT_LT(std::abs(output_of(loaded, "Zc_angle_deg") + 2.38182), 0.00001);
  // alpha_l and beta_l are the real and imaginary parts of sqrt(Z Y), whose magnitude is
  // sqrt(120.416 * 0.0012) = 0.38013 at (85.236 + 90) / 2 = 87.618 degrees. The cosine gives
  // 0.0158, the sine 0.3798.
  EXPECT_LT(std::abs(output_of(loaded, "alpha_l") - 0.0157977), 1e-7);
  EXPECT_LT(std::abs(output_of(loaded, "beta_l") - 0.379802), 1e-6);
  // The same line and load through the nominal pi. Its sending-end voltage comes out about 2439 V
  // above the exact model's 455252.4 V, far more than the 0.1 V allowed, so a long line computed
  // with the pi's constants, or the reverse, would fail.
  const qv::Answer medium =
      solve_text("energy_medium_line",
                   R"("Vr": "400 kV", "P": "500 MW", "pf": 0.95, "R": "10 ohm", "X": "120 ohm", "B": "0.0012 S")");
  EXPECT_LT(std::abs(output_of(medium, "Vs") - 457691.6), 0.1);
}

// Rows computed by CPython in the bodies' order of operations
// (gen_lines_cases.py): every output equal to the last digit.
TEST(LinesSolve, ReferenceCases) {
  // The included file supplies the rows between the braces, so it has to expand to a
  // comma-separated list of initialisers. Comparison here ignores the order of outputs; order is
  // pinned elsewhere, by the index checks on the long line and by the printed dictionaries in the
  // two-port test.
  expect_reference_cases(
      {
#include "lines_reference_cases.inc"
      },
      OutputsCompared::kAnyOrder);
}

// ---------------------------------------------------------------------------
// Refusals through solve: one table per capability

TEST(LinesRefusals, ThreePhasePower) {
  // The first row breaks two rules at once, zero voltage and a power factor of 1.2, and expects
  // the voltage message: this fixes the order of the checks. The power factor interval is open at
  // 0 and closed at 1, so 0 is refused here while the worked examples solve with 1.
  expect_refusals("energy_three_phase_power", "Balanced three-phase power from line quantities",
                  {
                      {"zero voltage before a bad pf", R"("VL": "0 V", "IL": "50 A", "pf": 1.2, "connection": "star")",
                       "the line voltage and line current must be a positive number"},
                      {"negative current", R"("VL": "400 V", "IL": "-50 A", "pf": 0.8, "connection": "star")",
                       "the line voltage and line current must be a positive number"},
                      {"pf above 1", R"("VL": "400 V", "IL": "50 A", "pf": 1.2, "connection": "star")",
                       "the power factor must lie in (0, 1]"},
                      {"pf zero", R"("VL": "400 V", "IL": "50 A", "pf": 0, "connection": "delta")",
                       "the power factor must lie in (0, 1]"},
                      {"pf negative", R"("VL": "400 V", "IL": "50 A", "pf": -0.5, "connection": "star")",
                       "the power factor must lie in (0, 1]"},
                  });
}

TEST(LinesRefusals, PerUnitImpedance) {
  // Resistance and reactance may each be zero, but not both. The row without impedance also has a
  // zero base power and still expects the impedance message, so that check has to come before the
  // one on the bases.
  expect_refusals(
      "energy_per_unit_impedance", "Base impedance and per-unit impedance",
      {
          {"negative resistance", R"("R": "-5 ohm", "X": "20 ohm", "S_base": "100 MVA", "V_base": "132 kV")",
           "the resistance must be zero or positive"},
          {"negative reactance", R"("R": "5 ohm", "X": "-20 ohm", "S_base": "100 MVA", "V_base": "132 kV")",
           "the reactance must be zero or positive"},
          {"no impedance", R"("R": "0 ohm", "X": "0 ohm", "S_base": "0 MVA", "V_base": "132 kV")",
           "the impedance must not be zero"},
          {"zero base power", R"("R": "5 ohm", "X": "20 ohm", "S_base": "0 MVA", "V_base": "132 kV")",
           "the base power and base voltage must be a positive number"},
      });
}

TEST(LinesRefusals, PerUnitChangeOfBase) {
  // The reactance is held to a stricter rule than the resistance: X_pu = 0 is refused, together
  // with the bases and under their message, while R_pu = 0 is solved in the worked examples.
  expect_refusals(
      "energy_per_unit_change_of_base", "Per-unit impedance on a new base",
      {
          {"negative resistance",
           R"("R_pu": -0.01, "X_pu": 0.1, "S_old": "10 MVA", "V_old": "11 kV", "S_new": "100 MVA", "V_new": "11 kV")",
           "the per-unit resistance must be zero or positive"},
          {"zero reactance",
           R"("R_pu": 0.01, "X_pu": 0, "S_old": "10 MVA", "V_old": "11 kV", "S_new": "100 MVA", "V_new": "11 kV")",
           "the per-unit reactance and the bases must be a positive number"},
          {"zero new voltage",
           R"("R_pu": 0.01, "X_pu": 0.1, "S_old": "10 MVA", "V_old": "11 kV", "S_new": "100 MVA", "V_new": "0 kV")",
           "the per-unit reactance and the bases must be a positive number"},
      });
}

TEST(LinesRefusals, ShortLine) {
  // Rows with two faults fix the order: voltage and load first, then resistance and reactance,
  // then the power factor. Both the zero voltage row and the negative resistance row carry pf = 0
  // and still expect the earlier message. A line with R = X = 0 is not refused here, as the worked
  // example without impedance shows.
  expect_refusals(
      "energy_short_line", "Short transmission line: sending-end voltage, regulation and efficiency",
      {
          {"zero voltage", R"("Vr": "0 kV", "P": "10 MW", "pf": 0, "R": "5 ohm", "X": "20 ohm")",
           "the receiving-end voltage and the load power must be a positive number"},
          {"negative resistance before pf", R"("Vr": "33 kV", "P": "10 MW", "pf": 0, "R": "-5 ohm", "X": "20 ohm")",
           "the line resistance and reactance must be zero or positive"},
          {"pf zero", R"("Vr": "33 kV", "P": "10 MW", "pf": 0, "R": "5 ohm", "X": "20 ohm")",
           "the power factor must lie in (0, 1]"},
          {"pf above 1", R"("Vr": "33 kV", "P": "10 MW", "pf": 1.5, "R": "5 ohm", "X": "20 ohm")",
           "the power factor must lie in (0, 1]"},
      });
}

// The medium and long lines validate alike; the rows run against both.
const std::vector<Refusal>& shunt_line_refusals() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for both tests. The rows also fix an order of checks: the first two have B = 0 but expect the
  // load or reactance message, and the row without series impedance has pf = 0 but expects the
  // impedance message. Reordering the checks in either procedure would break them.
  static const std::vector<Refusal> cases = {
      {"zero load", R"("Vr": "132 kV", "P": "0 MW", "pf": 1, "R": "0 ohm", "X": "40 ohm", "B": "0 S")",
       "the receiving-end voltage and the load power must be a positive number"},
      {"negative reactance", R"("Vr": "132 kV", "P": "50 MW", "pf": 1, "R": "0 ohm", "X": "-40 ohm", "B": "0 S")",
       "the line resistance and reactance must be zero or positive"},
      {"no shunt susceptance", R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "0 ohm", "X": "100 ohm", "B": "0 uS")",
       "the shunt susceptance must be a positive number"},
      {"no series impedance", R"("Vr": "400 kV", "P": "1 MW", "pf": 0, "R": "0 ohm", "X": "0 ohm", "B": "400 uS")",
       "the series impedance must not be zero"},
      {"pf zero", R"("Vr": "400 kV", "P": "1 MW", "pf": 0, "R": "0 ohm", "X": "100 ohm", "B": "400 uS")",
       "the power factor must lie in (0, 1]"},
  };
  return cases;
}

TEST(LinesRefusals, MediumLine) {
  // The shared rows run first; the case after them belongs to the nominal pi. There Z Y = j40 *
  // j0.05 = -2, so A = 1 + Z Y / 2 = 0 in exact doubles, although each input passes its own check.
  // Regulation divides by A, so this has to be refused before that step.
  expect_refusals("energy_medium_line", "Medium transmission line (nominal pi)", shunt_line_refusals());
  // A nominal pi with Z Y = -2 has A = 0: no voltage at no load, and no
  // regulation to report.
  expect_refusals(
      "energy_medium_line", "Medium transmission line (nominal pi)",
      {{"A constant zero", R"("Vr": "132 kV", "P": "50 MW", "pf": 1, "R": "0 ohm", "X": "40 ohm", "B": "0.05 S")",
        "the line constant A must not be zero (the line has no voltage at no load)"}});
}

TEST(LinesRefusals, LongLine) {
  // Unlike the short line, a long line with no series impedance or no shunt susceptance is
  // refused: the surge impedance is the root of Z / Y, which needs a nonzero Y, and a zero Z would
  // make it zero.
  expect_refusals("energy_long_line", "Long transmission line (exact distributed parameters)", shunt_line_refusals());
  // Valid-looking inputs whose constants leave the range of doubles are the
  // user's to change, not a defect: Z Y overflows, cosh of the propagation
  // constant overflows, or Z / Y underflows so that Zc is 0.
  const char* beyond = "the series impedance and shunt susceptance give line constants beyond the range of numbers";
  // Each input is a finite double, so the failure shows up in the derived constants. Z Y reaches
  // 1e400, beyond the largest double of about 1.8e308. With Z = 1e5 + j1e5 and Y = j1e5, the real
  // part of sqrt(Z Y) is about 45500, while cosh overflows a double near 710. Z / Y = 1e-600 lies
  // below the smallest double. All three must end in the same sentence. This call gives no title,
  // unlike the one above.
  energy::testing::expect_refusals(
      "energy_long_line",
      {
          {"Z Y overflows", R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "0 ohm", "X": "1e200 ohm", "B": "1e200 S")",
           beyond},
          {"cosh overflows", R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "1e5 ohm", "X": "1e5 ohm", "B": "1e5 S")",
           beyond},
          {"Zc underflows", R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "0 ohm", "X": "1e-300 ohm", "B": "1e300 S")",
           beyond},
      });
}

TEST(LinesRefusals, LineParameters) {
  // Several rows sit on or near a limit. The spacing of 0.03 m equals twice the radius of 0.015 m
  // and is refused, so the comparison is strict: subconductors that touch do not count as a
  // bundle. Without a spacing, a bundle of two gets the same message. The optional gmr and V are
  // checked when given, and a gmr of 2 cm on a 1 cm radius is refused because the mean radius
  // cannot be larger than the conductor.
  expect_refusals(
      "energy_line_parameters", "Inductance, capacitance and surge impedance of a three-phase overhead line",
      {
          {"zero frequency", R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "1 cm", "f": "0 Hz")",
           "the phase spacings, the conductor radius and the frequency must be a positive number"},
          {"negative geometric mean radius",
           R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "1 cm", "f": "50 Hz", "gmr": "-5 mm")",
           "the geometric mean radius must be a positive number"},
          {"gmr above r", R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "1 cm", "f": "50 Hz", "gmr": "2 cm")",
           "the geometric mean radius cannot exceed the conductor radius"},
          {"bundle without spacing",
           R"("D_ab": "10 m", "D_bc": "10 m", "D_ca": "20 m", "r": "1.5 cm", "f": "50 Hz", "n_bundle": 2)",
           "a bundle needs a subconductor spacing larger than the conductor diameter"},
          {"bundle spacing equal to the diameter",
           R"("D_ab": "10 m", "D_bc": "10 m", "D_ca": "20 m", "r": "0.015 m", "f": "50 Hz", "n_bundle": 2,
              "spacing": "0.03 m")",
           "a bundle needs a subconductor spacing larger than the conductor diameter"},
          {"phases too close", R"("D_ab": "0.05 m", "D_bc": "0.05 m", "D_ca": "0.05 m", "r": "1 cm", "f": "50 Hz")",
           "the phase spacing must be much larger than the conductor (bundle) size"},
          {"zero line voltage",
           R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "1 cm", "f": "50 Hz", "V": "0 kV")",
           "the line voltage must be a positive number"},
      });
}

TEST(LinesRefusals, GeometricMeanDistance) {
  // The limit is a flat triangle: 4 + 4 = 8 is a line of conductors and is solved in the worked
  // examples, while 4 + 4 < 9 is refused. The last row, 0, 1 and 8, breaks both rules and expects
  // the message about positive spacings, so that check comes first.
  expect_refusals("energy_geometric_mean_distance", "Geometric mean distance of a three-phase line",
                  {
                      {"no triangle, short sides", R"("D_ab": "1 m", "D_bc": "1 m", "D_ca": "8 m")",
                       "the three spacings must form a triangle (or a line)"},
                      {"no triangle, long third", R"("D_ab": "4 m", "D_bc": "4 m", "D_ca": "9 m")",
                       "the three spacings must form a triangle (or a line)"},
                      {"zero before the triangle", R"("D_ab": "0 m", "D_bc": "1 m", "D_ca": "8 m")",
                       "the phase spacings must be a positive number"},
                  });
}

// ---------------------------------------------------------------------------
// The documented questions of these capabilities

const std::vector<std::string> kLineKeys = {"energy_three_phase_power",
                                            "energy_per_unit_impedance",
                                            "energy_per_unit_change_of_base",
                                            "energy_short_line",
                                            "energy_medium_line",
                                            "energy_long_line",
                                            "energy_line_parameters",
                                            "energy_geometric_mean_distance"};

// Picks this file's capabilities out of the model's full list of procedures. The match is on the
// whole key, case included, and an unknown key gives false.
bool is_line_key(const std::string& key) {
  for (const std::string& k : kLineKeys)
    if (k == key) return true;
  return false;
}

// The helper returns how many solved questions it went through, and the fixed count keeps the test
// from passing on an empty or shortened selection. Adding or removing a solved question of these
// capabilities in the model means changing the number too.
TEST(LinesDocumentedQuestions, SolvedFormsSolveAndTheirVariationsAnswer) {
  // the solved documented questions of the eight capabilities
  EXPECT_EQ(expect_solved_forms_and_variations(kLineKeys), 14u);
}

// The request of a record's structured example "solve('key', a='1 V',
// b=0.8, ...)": texts stay texts, numbers stay numbers.
std::string example_inputs(const std::string& example) {
  // Collects the arguments as JSON members. For solve('key', a='1 V', b=0.8) the result is "a": "1
  // V", "b": 0.8, without outer braces, the form the tables in this file use for their inputs.
  std::string inputs;
  // The first comma and space end the key, so the key itself is skipped. If the example has no
  // arguments, nothing is found, the loop does not run and the result is empty.
  std::size_t at = example.find(", ");
  while (at != std::string::npos) {
    const std::size_t name_start = at + 2;
    const std::size_t equals = example.find('=', name_start);
    // A value runs up to the next comma and space. This is a plain text search that knows nothing
    // of quotes, so a quoted text holding that pair of characters would be cut in two; the
    // examples must not contain one.
    std::size_t value_end = example.find(", ", equals);
    if (value_end == std::string::npos) value_end = example.size() - 1;  // before the closing parenthesis
    std::string value = example.substr(equals + 1, value_end - equals - 1);
    // Swaps Python's single quotes for the double quotes JSON needs: '1 V' loses its first and
    // last character and becomes "1 V". Nothing inside is escaped, so the text must hold no double
    // quote or backslash. A number such as 0.8 has no quote in front and passes unchanged.
    if (value.front() == '\'') value = "\"" + value.substr(1, value.size() - 2) + "\"";
    if (!inputs.empty()) inputs += ", ";
    inputs += "\"" + example.substr(name_start, equals - name_start) + "\": " + value;
    // A value that ended at the closing parenthesis was the last one, and npos stops the loop.
    // Otherwise value_end stands on the next separator, which the coming round steps over with at
    // + 2.
    at = value_end < example.size() - 1 ? value_end : std::string::npos;
  }
  return inputs;
}

TEST(LinesDocumentedQuestions, StructuredExamplesSolve) {
  // Counts the records visited. Records of other capabilities are skipped silently, so without the
  // count a key missing from the model would go unnoticed.
  std::size_t examples = 0;
  for (const qv::ProcedureRecord& record : energy::native_model().data.procedures) {
    if (!is_line_key(record.key)) continue;
    ++examples;
    const std::string inputs = example_inputs(record.structured_example);
    const qv::Answer answer = solve_text(record.key, inputs);
    // The failure text shows both the documented example and the request made from it, which tells
    // a wrong example apart from a wrong conversion.
    EXPECT_EQ(answer.outcome, qv::kSolved) << record.structured_example << " as " << inputs << ": " << answer.message;
  }
  // One record is expected for each key in kLineKeys, so a capability added to that list needs its
  // record in the model as well.
  EXPECT_EQ(examples, kLineKeys.size());
}

TEST(LinesDocumentedQuestions, RefusedFormsAreRefusedWithAMessage) {
  // The INVALID_INPUT questions, their values written as a request.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"energy_three_phase_power", R"("VL": "400 V", "IL": "50 A", "pf": 1.2, "connection": "star")"},
      {"energy_per_unit_impedance", R"("R": "5 ohm", "X": "20 ohm", "S_base": "0 MVA", "V_base": "132 kV")"},
      {"energy_short_line",
       R"("Vr": "33 kV", "P": "10 MW", "pf": 0.8, "R": "5 ohm", "X": "20 ohm", "pf_type": "sideways")"},
      {"energy_long_line", R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "0 ohm", "X": "100 ohm", "B": "0 uS")"},
      {"energy_line_parameters",
       R"("D_ab": "5 m", "D_bc": "5 m", "D_ca": "5 m", "r": "1 cm", "f": "50 Hz", "gmr": "2 cm")"},
      {"energy_geometric_mean_distance", R"("D_ab": "1 m", "D_bc": "1 m", "D_ca": "8 m")"},
  };
  // The rows above are requests written by hand, while the model holds the questions as text.
  // Nothing ties a row to its question except this count, so a new refused question in the model
  // fails the comparison until a row is added for it.
  std::size_t documented = 0;
  for (const qv::JsonValue& form : energy::native_model().data.forms()) {
    // Both lookups are dereferenced without a test, so each form in the model must have the
    // members q and outcome.
    const std::string& q = form.find("q")->text();
    if (form.find("outcome")->text() != qv::kInvalidInput) continue;
    // A question belongs to a capability by how it begins. Calling rfind with position 0 can match
    // at the very start and nowhere else, so a prefix inside a sentence does not count. No prefix
    // here begins another, so a question is counted at most once.
    for (const char* prefix : {"Three-phase power:", "Per-unit impedance:", "Per-unit change of base:", "Short line:",
                               "Medium line:", "Long line:", "Line parameters:", "Geometric mean distance:"})
      if (q.rfind(prefix, 0) == 0) ++documented;
  }
  EXPECT_EQ(documented, refused.size());
  for (const auto& [key, inputs] : refused) {
    const qv::Answer answer = solve_text(key, inputs);
    // Checks the outcome and that some message exists; the exact sentences are covered by the
    // refusal tables. The row with pf_type "sideways" is not in those tables. power_factor_angle
    // takes an unknown type as lagging, so this refusal cannot come from that routine.
    EXPECT_EQ(answer.outcome, qv::kInvalidInput) << key << " " << inputs;
    EXPECT_FALSE(answer.message.empty()) << key << " " << inputs;
  }
}

// ---------------------------------------------------------------------------
// The long line's working precision

TEST(LongLine, RestoresTheWorkingPrecision) {
  // The working precision is state that outlives a call, and this test changes it. The guard is
  // declared before the first change, so its scope also covers the early return of a failed
  // ASSERT_TRUE, and later tests do not inherit the value 80.
  const qv::PrecisionGuard restore;
  // Stands for a precision chosen by the caller. The long line raises the precision for its own
  // work and has to hand back the value it found, not a fixed one.
  qv::set_working_precision(80);
  // After a computation ...
  PyResult solved = energy::energy_long_line(f(400000.0), f(1e6), i(1), f(0.0), f(100.0), f(0.0004), s("lagging"));
  // A failed computation must end the test here: the check that follows is about the path on which
  // the computation succeeds.
  ASSERT_TRUE(solved.ok()) << shown(solved);
  EXPECT_EQ(qv::working_precision(), 80u);
  // ... and after one that fails inside the raised precision: Z Y overflows
  // to an infinity, whose square root the module refuses.
  PyResult failed = energy::energy_long_line(f(400000.0), f(1e6), i(1), f(0.0), f(1e200), f(1e200), s("lagging"));
  // Errors come back as a result and not as an exception, so the function leaves by an early
  // return while its precision is still raised. That path has to restore the precision as well,
  // which the check after the message confirms.
  EXPECT_FALSE(failed.ok()) << shown(failed);
  EXPECT_EQ(shown(failed),
            "error Value(\"the series impedance and shunt susceptance give line constants beyond the range of "
            "numbers\")");
  EXPECT_EQ(qv::working_precision(), 80u);
  // Through solve, starting from the thread's first precision.
  qv::set_working_precision(qv::kInitialPrecision);
  const qv::Answer answer = solve_text(
      "energy_long_line", R"("Vr": "400 kV", "P": "1 MW", "pf": 1, "R": "0 ohm", "X": "100 ohm", "B": "0.0004 S")");
  EXPECT_EQ(answer.outcome, qv::kSolved);
  // solve has to leave the precision as it was too, otherwise the digits of one answer would
  // depend on the requests answered before it on the same thread.
  EXPECT_EQ(qv::working_precision(), qv::kInitialPrecision);
}

// ---------------------------------------------------------------------------
// Shared routines called directly

TEST(LineRoutines, PowerFactorAngle) {
  struct Case {
    const char* name;
    PyValue pf;
    PyValue pf_type;
    const char* expected;
  };
  const char* refused = "error Value(\"the power factor must lie in (0, 1]\")";
  // The angle is acos(pf), with its sign turned for the exact text "leading" and nothing else:
  // "Leading" and None count as lagging. For 0.8 it is 0.6435 rad. NaN is refused because
  // comparisons with it are false, so the range has to be tested as membership in (0, 1]; a test
  // for pf <= 0 or pf > 1 would let NaN through. A complex number or a text gets the same message
  // as a number out of range, not a type error.
  const std::vector<Case> cases = {
      {"lagging", f(0.8), s("lagging"), "0.6435011087932843"},
      {"leading", f(0.8), s("leading"), "-0.6435011087932843"},
      {"capitalised type counts as lagging", f(0.8), s("Leading"), "0.6435011087932843"},
      {"None type counts as lagging", f(0.8), none(), "0.6435011087932843"},
      {"unit float", f(1.0), s("leading"), "-0.0"},
      {"unit int", i(1), s("lagging"), "0.0"},
      {"bool true", PyValue::from_bool(true), s("lagging"), "0.0"},
      {"zero", f(0.0), s("lagging"), refused},
      {"negative", f(-0.5), s("lagging"), refused},
      {"just above 1", f(1.0000001), s("lagging"), refused},
      {"NaN", f(kNaN), s("lagging"), refused},
      {"infinity", f(kInf), s("lagging"), refused},
      {"complex", PyValue::from_complex(0.8, 0.0), s("lagging"), refused},
      {"text", s("0.8"), s("lagging"), refused},
  };
  // Results are compared as printed text. This checks the last digit, tells -0.0 from 0.0, which
  // compare equal as doubles, and puts refusals and numbers in one table.
  for (const Case& c : cases) EXPECT_EQ(shown(energy::power_factor_angle(c.pf, c.pf_type)), c.expected) << c.name;
}

TEST(LineRoutines, LoadCurrent) {
  // The result is a tuple of angle, magnitude and phasor. The magnitude is 1e7 / (sqrt(3) * 33000
  // * 0.8) = 218.69 A. The phasor has the receiving-end voltage as its reference, so a lagging
  // current has a negative imaginary part: 218.69 * 0.8 = 174.95 and -218.69 * 0.6 = -131.22. In
  // the last case below, the zero voltage would lead to a division by zero if the power factor
  // were not refused first.
  EXPECT_EQ(shown(energy::load_current(f(33000.0), f(1e7), f(0.8), s("lagging"))),
            "(0.6435011087932843, 218.69328378394917, (174.95462702715935-131.21597027036947j))");
  // At unit power factor the phasor is the magnitude on the real axis.
  EXPECT_EQ(shown(energy::load_current(f(33000.0), f(1e7), i(1), s("lagging"))),
            "(0.0, 174.95462702715932, (174.95462702715932-0j))");
  // The power factor is checked before any arithmetic.
  EXPECT_EQ(shown(energy::load_current(f(0.0), f(1e7), f(2.0), s("lagging"))),
            "error Value(\"the power factor must lie in (0, 1]\")");
}

TEST(LineRoutines, ComplexMagnitude) {
  // The magnitude comes from the real and imaginary parts: sqrt(3^2 + 4^2) = 5. An integer has
  // both parts as well, so -2 gives the float 2.0, while a text has neither and ends in a type
  // error.
  EXPECT_EQ(shown(energy::complex_magnitude(PyValue::from_complex(3.0, -4.0))), "5.0");
  EXPECT_EQ(shown(energy::complex_magnitude(i(-2))), "2.0");
  EXPECT_EQ(shown(energy::complex_magnitude(s("x"))), "error Type(\"object has no attribute 'real'\")");
}

TEST(LineRoutines, TwoPort) {
  // A = D = 1, C = 0, B = R + jX: the short line's results.
  PyResult short_line = energy::line_two_port(PyValue::from_complex(1.0, 0.0), PyValue::from_complex(5.0, 20.0),
                                              PyValue::from_complex(0.0, 0.0), PyValue::from_complex(1.0, 0.0),
                                              f(33000.0), f(1e7), f(0.8), s("lagging"), f(5.0));
  // The text also fixes the order of the keys, which the long line relies on when it adds its own
  // outputs after these. With C = 0 and D = 1, the sending-end current equals the load current of
  // 218.69 A, and the losses are 3 * 218.69^2 * 5 = 717401 W. B = 5 + j20 has the magnitude
  // sqrt(425) = 20.6155.
  EXPECT_EQ(shown(short_line),
            "{'Vs': 39369.7740567, 'delta_deg': 7.18518660457, 'Is': 218.693283784, 'Ps': 10717401.2856, "
            "'losses': 717401.285583, 'regulation_pct': 19.3023456263, 'efficiency_pct': 93.3062011353, "
            "'A_mag': 1.0, 'A_angle_deg': 0.0, 'B_mag': 20.6155281281, 'B_angle_deg': 75.9637565321}");
  // R == 0 (also as 0.0): Ps is P exactly and the losses are zero.
  PyResult lossless = energy::line_two_port(PyValue::from_complex(0.99, 0.0), PyValue::from_complex(0.0, 40.0),
                                            PyValue::from_complex(0.0, 0.0004975), PyValue::from_complex(0.99, 0.0),
                                            f(132000.0), f(5e7), i(1), s("lagging"), f(0.0));
  // The constants passed in are those of a nominal pi with X = 40 ohm and B = 0.0005 S: A = 0.99
  // and C = j0.0005 * (1 - 0.02 / 4) = j0.0004975. The numbers therefore match the lossless medium
  // line solved above.
  EXPECT_EQ(shown(lossless),
            "{'Vs': 131555.428666, 'delta_deg': 6.61355168182, 'Is': 219.801083482, 'Ps': 50000000.0, "
            "'losses': 0.0, 'regulation_pct': 0.669902560138, 'efficiency_pct': 100.0, 'A_mag': 0.99, "
            "'A_angle_deg': 0.0, 'B_mag': 40.0, 'B_angle_deg': 90.0}");
  // A vanishing A constant is the user's line, refused with a sentence.
  PyResult resonant = energy::line_two_port(PyValue::from_complex(0.0, 0.0), PyValue::from_complex(0.0, 40.0),
                                            PyValue::from_complex(0.0, 0.05), PyValue::from_complex(0.0, 0.0),
                                            f(132000.0), f(5e7), i(1), s("lagging"), i(0));
  // The refusal depends on A alone. The sending-end voltage is not zero here, since B times the
  // current still contributes, but regulation needs the no-load voltage Vs / A. The resistance is
  // the integer 0 this time, where the case before passed 0.0.
  EXPECT_EQ(shown(resonant),
            "error Value(\"the line constant A must not be zero (the line has no voltage at no load)\")");
}

TEST(LineRoutines, BundleRadiusAndConstants) {
  // The geometric mean radius of a solid conductor of 1 cm radius: 0.01 * exp(-1/4).
  const double g = 0.007788007830714049;
  struct Case {
    const char* name;
    PyValue n;
    PyValue d;
    const char* expected;
  };
  // The result is the geometric mean of g and the distances to the other subconductors. Two:
  // sqrt(g * 0.4) = 0.0558. Three, in a triangle: the cube root of g * 0.4^2 = 0.1076. Four, in a
  // square whose diagonal is 0.4 * sqrt(2): the fourth root of g * 0.4^3 * sqrt(2) = 0.1629. One
  // conductor returns g as it is, and its spacing is not used, not even when it is 0.
  const std::vector<Case> cases = {
      {"single conductor", i(1), f(0.4), "0.007788007830714049"},
      {"single conductor without spacing", i(1), f(0.0), "0.007788007830714049"},
      {"two", i(2), f(0.4), "0.055814004804221135"},
      {"two as a float", f(2.0), f(0.4), "0.055814004804221135"},
      {"three", i(3), f(0.4), "0.10760904753279259"},
      {"four", i(4), f(0.4), "0.1629409851817226"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(energy::bundle_radius(f(g), c.n, c.d)), c.expected) << c.name;

  // The two factors in front of the logarithms of line inductance and capacitance, mu0 / (2 pi)
  // and 2 pi eps0. They are formed with the Python arithmetic routines so that the last digit can
  // be compared: the trailing 2 in 2.0000000000000002e-07 is rounding and belongs to the expected
  // value. With a GMD of 5 m and a radius of 0.01 m, the second gives 5.563e-11 / ln(500) =
  // 8.95e-12 F/m, the 8.95 nF/km of the worked example.
  PyValue two_pi = qv::py_mul(i(2), f(3.141592653589793)).value();
  EXPECT_EQ(shown(qv::py_truediv(energy::mu0_const().value(), two_pi)), "2.0000000000000002e-07");
  EXPECT_EQ(shown(qv::py_mul(two_pi, energy::eps0_const().value())), "5.5632502810092634e-11");
}

TEST(LineRoutines, LineParametersBodyAndItsCheck) {
  // The bundle size is refused before the geometric mean radius is looked at.
  for (std::int64_t n : {0, 5})
    EXPECT_EQ(
        shown(energy::energy_line_parameters(f(5.0), f(5.0), f(5.0), f(0.01), f(50.0), f(0.02), i(n), none(), none())),
        "error Value(\"the bundle has 1 to 4 subconductors\")")
        << n;
  // A float is refused as bundle size here even when its value is whole, although bundle_radius
  // accepts 2.0. A caller of the body has to pass an integer.
  EXPECT_EQ(
      shown(energy::energy_line_parameters(f(5.0), f(5.0), f(5.0), f(0.01), f(50.0), none(), f(2.0), f(0.4), none())),
      "error Value(\"the bundle has 1 to 4 subconductors\")");
  // A spacing given for a single conductor changes nothing.
  const std::string single =
      shown(energy::energy_line_parameters(f(4.0), f(4.0), f(8.0), f(0.015), f(50.0), none(), i(1), none(), none()));
  EXPECT_EQ(
      shown(energy::energy_line_parameters(f(4.0), f(4.0), f(8.0), f(0.015), f(50.0), none(), i(1), f(0.5), none())),
      single);

  // The check runs the body again; without n_bundle it is one conductor.
  PyValue inputs = qv::new_dict(
      {{s("D_ab"), f(4.0)}, {s("D_bc"), f(4.0)}, {s("D_ca"), f(8.0)}, {s("r"), f(0.015)}, {s("f"), f(50.0)}});
  // The body is called with one conductor and no gmr, spacing or voltage, matching what the check
  // fills in for the keys absent from the dictionary. Any other choice here would make the two
  // runs differ.
  PyValue outputs =
      energy::energy_line_parameters(f(4.0), f(4.0), f(8.0), f(0.015), f(50.0), none(), i(1), none(), none()).value();
  // The check returns the deviation between the given outputs and those of its own run. Both runs
  // do the same arithmetic on the same doubles, so the result is exactly 0.0 and needs no
  // tolerance.
  EXPECT_EQ(shown(energy::check_energy_line_parameters(inputs, outputs)), "0.0");
  // An output the first run lacks is not reproduced.
  PyValue with_voltage = qv::new_dict({{s("D_ab"), f(4.0)},
                                       {s("D_bc"), f(4.0)},
                                       {s("D_ca"), f(8.0)},
                                       {s("r"), f(0.015)},
                                       {s("f"), f(50.0)},
                                       {s("V"), f(400000.0)}});
  // With V given, the second run also yields SIL_MW, which the outputs of the first do not
  // contain. The check reports this as an infinite deviation, not as an error, so it fails under
  // any finite tolerance.
  EXPECT_EQ(shown(energy::check_energy_line_parameters(with_voltage, outputs)), "inf");
  // A required input that is absent is an error and not a deviation. D_ab is the key reported
  // because it is the first one looked up.
  EXPECT_EQ(shown(energy::check_energy_line_parameters(qv::new_dict({}), outputs)), "error Key(\"'D_ab'\")");
}

}  // namespace
