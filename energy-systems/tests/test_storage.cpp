// Batteries, fuel cells, electrolysers and hydrogen storage: worked examples
// and reference cases end to end through solve, refusals with their
// messages, the checks the engine makes first called on the bodies directly,
// the hydrogen equation of state with its root finder and published
// densities, and the per-thread constants.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "framework/lib.h"
#include "framework/procedure_support.h"
#include "model/engine.h"
#include "modules/py_builtins.h"
#include "procedure_test_support.h"
#include "procedures/storage.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

// Turns plain doubles into a runtime list in which each element is a runtime float, even when the
// literal looks whole. The vector is moved into the list, so it must not be used after the return.
PyValue list_of(std::initializer_list<double> xs) {
  std::vector<PyValue> items;
  for (double x : xs) items.push_back(f(x));
  return qv::new_list(std::move(items));
}

// The residual of two doubles relative to the larger magnitude.
double relative_error(double got, double want) {
  // The scale is the larger of the two magnitudes, so swapping the arguments changes nothing. Two
  // zeros would divide 0 by 0, and the resulting NaN fails any EXPECT_LT; the expected values
  // passed here are all nonzero.
  return std::abs(got - want) / std::max(std::abs(got), std::abs(want));
}

// ---------------------------------------------------------------------------
// Worked examples through solve

TEST(StorageSolve, WorkedExamples) {
  // Each row holds a label, the capability, its inputs as the inside of a JSON object, and the
  // outputs to check. A row may list just some of the outputs. In the coulomb-counting rows a
  // positive current discharges: from 0.9 with 180000 C, hours at 10, 20 and -5 A move 36000,
  // 72000 and -18000 C, giving 0.7, 0.3 and 0.4. In pack sizing, 48 / 3.2 gives 15 cells in
  // series; such a string of 100 Ah cells holds 4.8 kWh, so 10 kWh takes 3 strings and 45 cells.
  const std::vector<WorkedCase> cases = {
      // 2F amperes through one cell make exactly one mole of hydrogen a second.
      {"fuel cell, one mole a second",
       "energy_fuel_cell_stack",
       R"("I": "192970.66424 A", "N": 1, "V_cell": "0.7 V")",
       {{"H2_kg_s", 0.00201588},
        {"H2_g_h", 7257.168},
        {"H2_fed_kg_s", 0.00201588},
        {"O2_kg_s", 0.0159994},
        {"H2O_kg_s", 0.01801528},
        {"efficiency_LHV", 0.558581231828},
        {"efficiency_HHV", 0.472593343391},
        {"heat_LHV", 106746.535032}}},
      {"fuel cell, 100 cells",
       "energy_fuel_cell_stack",
       R"("I": "200 A", "N": 100, "V_cell": "0.7 V")",
       {{"H2_kg_s", 0.000208931239154},
        {"H2_fed_kg_s", 0.000208931239154},
        {"efficiency_LHV", 0.558581231828},
        {"heat_LHV", 11063.4987398}}},
      // The utilization changes the hydrogen fed and nothing else.
      {"fuel cell, utilization 0.8",
       "energy_fuel_cell_stack",
       R"("I": "200 A", "N": 100, "V_cell": "0.7 V", "utilization": 0.8)",
       {{"H2_kg_s", 0.000208931239154},
        {"H2_g_h", 752.152460954},
        {"H2_fed_kg_s", 0.000261164048942},
        {"O2_kg_s", 0.00165822095944},
        {"H2O_kg_s", 0.00186715219859},
        {"efficiency_LHV", 0.558581231828},
        {"efficiency_HHV", 0.472593343391},
        {"heat_LHV", 11063.4987398}}},
      {"fuel cell, utilization exactly 1",
       "energy_fuel_cell_stack",
       R"("I": "200 A", "N": 100, "V_cell": "0.7 V", "utilization": 1)",
       {{"H2_fed_kg_s", 0.000208931239154}}},
      {"electrolyser, one mole a second",
       "energy_electrolyser",
       R"("I": "192970.66424 A", "N": 1, "V_cell": "2 V")",
       {{"H2_kg_s", 0.00201588},
        {"H2_kg_h", 7.257168},
        {"O2_kg_s", 0.0159994},
        {"H2O_kg_s", 0.01801528},
        {"specific_energy_kWh_per_kg", 53.1807074716},
        {"efficiency_HHV", 0.740594434718},
        {"efficiency_LHV", 0.626587468495}}},
      {"electrolyser, faradaic 0.95",
       "energy_electrolyser",
       R"("I": "1000 A", "N": 100, "V_cell": "1.9 V", "faradaic": 0.95)",
       {{"H2_kg_s", 0.000992423385981}, {"H2_kg_h", 3.57272418953}, {"specific_energy_kWh_per_kg", 53.1807074716}}},
      // Both voltage bounds are inclusive; below HHV/(2F) the efficiencies
      // exceed 1 and are returned as computed.
      {"electrolyser at 1.23 V",
       "energy_electrolyser",
       R"("I": "1000 A", "N": 100, "V_cell": "1.23 V")",
       {{"efficiency_HHV", 1.20421859304}, {"efficiency_LHV", 1.01884141219}}},
      {"electrolyser at 3 V",
       "energy_electrolyser",
       R"("I": "1000 A", "N": 100, "V_cell": "3 V")",
       {{"specific_energy_kWh_per_kg", 79.7710612073}}},
      {"stack power",
       "energy_stack_electrical_power",
       R"("I": "200 A", "N": 100, "V_cell": "0.7 V")",
       {{"P", 14000.0}, {"P_kW", 14.0}, {"V_stack", 70.0}}},
      {"stack power at 5 V", "energy_stack_electrical_power", R"("I": "1 A", "N": 1, "V_cell": "5 V")", {{"P", 5.0}}},
      {"tank 1 m^3 at 700 bar",
       "energy_hydrogen_tank",
       R"("V": "1 m^3", "p": "700 bar", "T": "288.15 K")",
       {{"rho", 40.1721610778},
        {"Z", 1.46616963797},
        {"mass", 40.1721610778},
        {"rho_ideal", 58.899202864},
        {"mass_ideal", 58.899202864},
        {"ideal_over_real", 1.46616963797},
        {"energy_LHV_kWh", 1338.63140895}}},
      {"tank 125 L at 700 bar and 15 degC",
       "energy_hydrogen_tank",
       R"("V": "125 L", "p": "700 bar", "T": "15 degC")",
       {{"mass", 5.02152013472}, {"mass_ideal", 7.362400358}, {"energy_LHV_kWh", 167.328926118}}},
      {"isothermal 1 to 2 bar",
       "energy_hydrogen_isothermal_compression",
       R"("p1": "100000 Pa", "p2": "200000 Pa", "T": "300 K")",
       {{"w", 858386.420354},
        {"w_kWh_per_kg", 0.238440672321},
        {"w_ideal", 857663.078851},
        {"real_over_ideal", 1.00084338655}}},
      {"isothermal 20 to 700 bar",
       "energy_hydrogen_isothermal_compression",
       R"("p1": "20 bar", "p2": "700 bar", "T": "300 K")",
       {{"w", 4923330.47224},
        {"w_kWh_per_kg", 1.36759179784},
        {"w_ideal", 4399196.66461},
        {"real_over_ideal", 1.11914307261}}},
      {"isentropic 30 to 100 bar",
       "energy_hydrogen_isentropic_compression",
       R"("p1": "3e+06 Pa", "T1": "300 K", "p2": "1e+07 Pa")",
       {{"T2", 423.293556425}, {"w", 1833212.52408}, {"w_kWh_per_kg", 0.509225701134}}},
      {"isentropic 1 to 50 bar, outlet near 910 K",
       "energy_hydrogen_isentropic_compression",
       R"("p1": "1 bar", "T1": "300 K", "p2": "50 bar")",
       {{"T2", 909.530431957}, {"w", 8929913.04251}, {"w_kWh_per_kg", 2.4805314007}}},
      {"coulomb counting",
       "energy_coulomb_counting",
       R"("SOC0": 0.9, "Q": "180000 C", "currents": [10, 20, -5], "dt": "3600 s")",
       {{"SOC", 0.4}, {"SOC_min", 0.3}, {"SOC_max", 0.9}, {"charge_out", 90000.0}, {"charge_out_Ah", 25.0}}},
      // The capacity in ampere-hours is the same question in coulombs.
      {"coulomb counting, capacity in Ah",
       "energy_coulomb_counting",
       R"("SOC0": 0.9, "Q": "50 Ah", "currents": [10, 20, -5], "dt": "1 h")",
       {{"SOC", 0.4}, {"SOC_min", 0.3}, {"SOC_max", 0.9}, {"charge_out", 90000.0}, {"charge_out_Ah", 25.0}}},
      {"coulomb counting, charging only",
       "energy_coulomb_counting",
       R"("SOC0": 0.5, "Q": "180000 C", "currents": [-10, -5], "dt": "3600 s")",
       {{"SOC", 0.8}, {"SOC_min", 0.5}, {"SOC_max", 0.8}, {"charge_out", -54000.0}, {"charge_out_Ah", -15.0}}},
      {"coulomb counting, empty to full",
       "energy_coulomb_counting",
       R"("SOC0": 0, "Q": "3600 C", "currents": [-1], "dt": "3600 s")",
       {{"SOC", 1.0}, {"SOC_min", 0.0}, {"SOC_max", 1.0}}},
      {"peukert",
       "energy_peukert",
       R"("currents": [1, 10], "times": [100, 10], "I": "5 A")",
       {{"k", 1.0}, {"C_p", 100.0}, {"runtime_h", 20.0}, {"capacity_Ah", 100.0}}},
      {"peukert, two tests",
       "energy_peukert",
       R"("currents": [5, 20], "times": [20, 4], "I": "10 A")",
       {{"k", 1.16096404744}, {"C_p", 129.57136708}, {"runtime_h", 8.94427191}, {"capacity_Ah", 89.4427191}}},
      {"peukert, three tests",
       "energy_peukert",
       R"("currents": [1, 2, 4], "times": [10, 4, 2], "I": "3 A")",
       {{"k", 1.16096404744}, {"C_p", 9.63492483999}, {"runtime_h", 2.69108681344}, {"capacity_Ah", 8.07326044031}}},
      {"rc discharge at t = 0",
       "energy_battery_rc_discharge",
       R"("OCV": "4 V", "R0": "0.01 ohm", "R1": "0.02 ohm", "C1": "1000 F", "I": "10 A", "t": "0 s")",
       {{"V_terminal", 3.9}, {"V_rc", 0.0}, {"E_delivered", 0.0}, {"E_Wh", 0.0}, {"heat", 0.0}, {"tau", 20.0}}},
      {"rc discharge for a minute",
       "energy_battery_rc_discharge",
       R"("OCV": "3.7 V", "R0": "20 mohm", "R1": "15 mohm", "C1": "2000 F", "I": "10 A", "t": "60 s")",
       {{"V_terminal", 3.37030029249},
        {"V_rc", 0.129699707515},
        {"E_delivered", 2048.90991225},
        {"E_Wh", 0.569141642293},
        {"heat", 154.268073616},
        {"tau", 30.0}}},
      {"rc discharge without current",
       "energy_battery_rc_discharge",
       R"("OCV": "4 V", "R0": "0.01 ohm", "R1": "0.02 ohm", "C1": "1000 F", "I": "0 A", "t": "60 s")",
       {{"V_terminal", 4.0}, {"V_rc", 0.0}, {"E_delivered", 0.0}, {"heat", 0.0}, {"tau", 20.0}}},
      {"rc discharge without series resistance",
       "energy_battery_rc_discharge",
       R"("OCV": "4 V", "R0": "0 ohm", "R1": "0.02 ohm", "C1": "1000 F", "I": "10 A", "t": "0 s")",
       {{"V_terminal", 4.0}}},
      {"pack sizing",
       "energy_battery_pack_sizing",
       R"("V_target": "48 V", "E_target": "10 kWh", "V_cell": "3.2 V", "Q_cell": "100 Ah")",
       {{"N_series", 15},
        {"N_parallel", 3},
        {"N_cells", 45},
        {"V_pack", 48.0},
        {"E_pack_kWh", 14.4},
        {"Q_pack_Ah", 300.0}}},
      {"pack sizing at 49 V",
       "energy_battery_pack_sizing",
       R"("V_target": "49 V", "E_target": "10 kWh", "V_cell": "3.2 V", "Q_cell": "100 Ah")",
       {{"N_series", 16},
        {"N_parallel", 2},
        {"N_cells", 32},
        {"V_pack", 51.2},
        {"E_pack_kWh", 10.24},
        {"Q_pack_Ah", 200.0}}},
      {"pack sizing of 4.48 V cells",
       "energy_battery_pack_sizing",
       R"("V_target": "48 V", "E_target": "10 kWh", "V_cell": "4.48 V", "Q_cell": "100 Ah")",
       {{"N_series", 11}, {"N_parallel", 3}, {"N_cells", 33}, {"V_pack", 49.28}, {"Q_pack_Ah", 300.0}}},
      {"pack sizing below one cell",
       "energy_battery_pack_sizing",
       R"("V_target": "1 V", "E_target": "1 J", "V_cell": "3.2 V", "Q_cell": "100 Ah")",
       {{"N_series", 1}, {"N_parallel", 1}, {"N_cells", 1}}},
  };
  // The Peukert rows can be checked by hand. Tests of 20 h at 5 A and 4 h at 20 A give k =
  // ln(20/4) / ln(20/5) = 1.16096, and the run time at 10 A is 20 * (5/10)^k = 8.944 h, which
  // delivers 89.44 Ah.
  expect_worked_cases(cases);
}

// Rows computed by CPython in the bodies' order of operations
// (gen_storage_cases.py): every output equal to the last digit.
TEST(StorageSolve, ReferenceCases) {
  // The include is expanded inside the braces, so the text of the .inc must itself be a valid
  // initializer list of cases and cannot hold statements.
  expect_reference_cases(
      {
#include "storage_reference_cases.inc"
      },
      OutputsCompared::kAnyOrder);
}

// Besides its named outputs an answer carries one primary value with its unit. The hydrogen flow
// fills that place for the fuel cell, and the power in watts, not P_kW, for the stack.
TEST(StorageSolve, AnswersCarryThePrimaryOutputAndIntegerCounts) {
  // The current is 2 * 96485.33212 A, so one cell consumes one mole of hydrogen a second and the
  // expected flow is the molar mass, 0.00201588 kg.
  const qv::Answer stack = solve_text("energy_fuel_cell_stack", R"("I": "192970.66424 A", "N": 1, "V_cell": "0.7 V")");
  // Compared for exact equality of doubles, with no tolerance, so a change that moves the last bit
  // of this result fails here.
  EXPECT_EQ(stack.value, 0.00201588);
  EXPECT_EQ(stack.unit, "kg/s");
  const qv::Answer power = solve_text("energy_stack_electrical_power", R"("I": "200 A", "N": 100, "V_cell": "0.7 V")");
  EXPECT_EQ(power.value, 14000.0);
  EXPECT_EQ(power.unit, "W");

  // The three counts are integers in the answer, the other outputs floats.
  const qv::Answer pack =
      solve_text("energy_battery_pack_sizing",
                 R"("V_target": "48 V", "E_target": "10 kWh", "V_cell": "3.2 V", "Q_cell": "100 Ah")");
  // A refused question may not hold the expected values, so the test stops here and prints the
  // message instead of reading on.
  ASSERT_EQ(pack.outcome, qv::kSolved) << pack.message;
  // The loop below indexes six entries, so the size has to be settled first, with an assertion
  // that ends the test.
  ASSERT_EQ(pack.values.size(), 6u);
  // Comparing text is what tells an integer from a float: a numeric comparison would accept 15.0
  // for 15. The strings follow the order of the outputs, N_series, N_parallel, N_cells, V_pack,
  // E_pack_kWh and Q_pack_Ah, so reordering the answer also fails.
  const char* texts[] = {"15", "3", "45", "48.0", "14.4", "300.0"};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(pack.values[k].value.number_text(), texts[k]) << pack.values[k].symbol;
}

// The documented questions written in words carry "SOC0 = 90%": read as the
// question reader places a percentage on a plain number, 0.9, so the one
// without a time step needs that input rather than failing on the text.
TEST(StorageSolve, DocumentedQuestionsReadTheirPercentages) {
  // Counts the questions that reach the checks, so that the loop cannot pass by skipping
  // everything.
  std::size_t read = 0;
  for (const DocumentedQuestion& question : documented_questions("energy_coulomb_counting")) {
    // Questions documented as solved are left out; this test is about the ones whose recorded
    // outcome is something else.
    if (question.outcome == qv::kSolved) continue;
    ++read;
    // The stored input is compared as JSON text, so it must already be the number 0.9 and not the
    // string "90%" or the number 90.
    EXPECT_EQ(qv::json_write(*question.inputs.find("SOC0")), "0.9") << question.q;
    // Solving the inputs again has to reproduce the outcome recorded with the question, whatever
    // that outcome is.
    EXPECT_EQ(solve_json("energy_coulomb_counting", question.inputs).outcome, question.outcome) << question.q;
  }
  // Adding or removing a documented coulomb-counting question that is not solved changes this
  // count, which must then be updated with it.
  EXPECT_EQ(read, 2u);
}

// ---------------------------------------------------------------------------
// Refusals through solve: one table per capability

TEST(StorageRefusals, FuelCellStack) {
  // The limit is the rounded 1.25 V itself. LHV / (2F) = 241826 / 192970.66424 is about 1.2532 V,
  // yet 1.25 V is already refused.
  const char* voltage =
      "a hydrogen fuel cell's voltage must stay below the thermoneutral (LHV) voltage of about 1.25 V";
  // Zero is excluded and 1 is included; the worked examples hold the accepted case of exactly 1.
  const char* utilization = "the fuel utilization must lie in (0, 1]";
  // Current and voltage share one message, so a refusal does not say which of the two was at
  // fault.
  const char* positive = "the current and the cell voltage must be a positive number";
  // Each row gives a label, the inputs and the exact message. A voltage of -1 V lies below the
  // 1.25 V limit, so the positivity check is the one that has to catch it. A utilization of 80 is
  // refused: a bare number is not taken as a percentage and scaled to 0.8.
  expect_refusals(
      "energy_fuel_cell_stack",
      {
          {"1.25 V, the strict bound", R"("I": "200 A", "N": 100, "V_cell": "1.25 V")", voltage},
          {"1.4 V", R"("I": "200 A", "N": 100, "V_cell": "1.4 V")", voltage},
          {"negative voltage before its bound", R"("I": "200 A", "N": 100, "V_cell": "-1 V")", positive},
          {"zero current", R"("I": "0 A", "N": 100, "V_cell": "0.7 V")", positive},
          {"utilization 0", R"("I": "200 A", "N": 100, "V_cell": "0.7 V", "utilization": 0)", utilization},
          {"utilization above 1", R"("I": "200 A", "N": 100, "V_cell": "0.7 V", "utilization": 1.01)", utilization},
          {"utilization 80", R"("I": "200 A", "N": 100, "V_cell": "0.7 V", "utilization": 80)", utilization},
      });
}

TEST(StorageRefusals, Electrolyser) {
  // Both ends belong to the accepted range, as the worked examples at 1.23 V and 3 V show. Zero
  // volts gets this message too, not one about positive numbers.
  const char* voltage = "an electrolysis cell operates between the reversible voltage 1.23 V and about 3 V";
  // This message covers a percentage written as a bare 95 as well as zero and negative values.
  const char* faradaic = "the Faradaic efficiency must lie in (0, 1]";
  // The last row breaks two rules at once, a current of 0 A and a voltage of 1 V. Expecting the
  // message about the current fixes the order of the checks.
  expect_refusals(
      "energy_electrolyser",
      {
          {"1 V", R"("I": "1000 A", "N": 100, "V_cell": "1 V")", voltage},
          {"3.01 V", R"("I": "1000 A", "N": 100, "V_cell": "3.01 V")", voltage},
          {"0 V", R"("I": "1000 A", "N": 100, "V_cell": "0 V")", voltage},
          {"faradaic 0", R"("I": "1000 A", "N": 100, "V_cell": "1.9 V", "faradaic": 0)", faradaic},
          {"faradaic 95", R"("I": "1000 A", "N": 100, "V_cell": "1.9 V", "faradaic": 95)", faradaic},
          {"negative faradaic", R"("I": "1000 A", "N": 100, "V_cell": "1.9 V", "faradaic": -0.5)", faradaic},
          {"zero current first", R"("I": "0 A", "N": 100, "V_cell": "1 V")", "the current must be a positive number"},
      });
}

TEST(StorageRefusals, StackElectricalPower) {
  // The row with -200 A also has 9 V, above the 5 V limit, so it shows that positivity is checked
  // before the upper bound. Exactly 5 V is accepted, as a worked example shows.
  expect_refusals(
      "energy_stack_electrical_power",
      {
          {"5.01 V", R"("I": "200 A", "N": 100, "V_cell": "5.01 V")", "the cell voltage must be at most 5 V"},
          {"zero voltage", R"("I": "200 A", "N": 100, "V_cell": "0 V")",
           "the current and the cell voltage must be a positive number"},
          {"negative current", R"("I": "-200 A", "N": 100, "V_cell": "9 V")",
           "the current and the cell voltage must be a positive number"},
      });
  // The engine refuses N = 0 by its declared bounds before the body runs.
  EXPECT_EQ(solve_text("energy_stack_electrical_power", R"("I": "200 A", "N": 0, "V_cell": "0.7 V")").outcome,
            qv::kInvalidInput);
}

TEST(StorageRefusals, HydrogenTank) {
  // In pascals the range is 1000 to 150000000, which is why the row just above it uses 150000001
  // Pa.
  const char* pressure = "the pressure must lie between 1 kPa and 1500 bar";
  // The same limits apply to the tank and to both compression capabilities, so a change to them
  // has to be carried through the tables for all three.
  const char* temperature = "the temperature must lie between 200 K and 700 K (gaseous hydrogen)";
  // Rows with more than one bad input fix the order of the checks: volume first, then pressure,
  // then temperature. With 0 m^3, 2000 bar and 50 K the message is about the volume; with a good
  // volume and the same state it is about the pressure.
  expect_refusals("energy_hydrogen_tank",
                  {
                      {"50 K", R"("V": "1 m^3", "p": "700 bar", "T": "50 K")", temperature},
                      {"199.9 K", R"("V": "1 m^3", "p": "700 bar", "T": "199.9 K")", temperature},
                      {"700.1 K", R"("V": "1 m^3", "p": "700 bar", "T": "700.1 K")", temperature},
                      {"below 1 kPa", R"("V": "1 m^3", "p": "999.9 Pa", "T": "300 K")", pressure},
                      {"above 1500 bar", R"("V": "1 m^3", "p": "150000001 Pa", "T": "300 K")", pressure},
                      {"pressure before temperature", R"("V": "1 m^3", "p": "2000 bar", "T": "50 K")", pressure},
                      {"volume before the range", R"("V": "0 m^3", "p": "2000 bar", "T": "50 K")",
                       "the tank volume must be a positive number"},
                      {"negative volume", R"("V": "-1 m^3", "p": "700 bar", "T": "300 K")",
                       "the tank volume must be a positive number"},
                  });
}

TEST(StorageRefusals, HydrogenCompression) {
  // The inequality is strict, so equal pressures are refused rather than answered with zero work.
  const char* order = "the final pressure must exceed the initial pressure";
  // Here the range of the final pressure is checked before the order of the two. An outlet of 0.5
  // kPa is both out of range and below the 20 bar inlet, and the range message wins.
  expect_refusals("energy_hydrogen_isothermal_compression",
                  {
                      {"equal pressures", R"("p1": "2 bar", "p2": "2 bar", "T": "300 K")", order},
                      {"700 to 20 bar", R"("p1": "700 bar", "p2": "20 bar", "T": "300 K")", order},
                      {"199 K", R"("p1": "20 bar", "p2": "700 bar", "T": "199 K")",
                       "the temperature must lie between 200 K and 700 K (gaseous hydrogen)"},
                      {"1600 bar", R"("p1": "20 bar", "p2": "1600 bar", "T": "300 K")",
                       "the pressure must lie between 1 kPa and 1500 bar"},
                      {"range before order", R"("p1": "20 bar", "p2": "0.5 kPa", "T": "300 K")",
                       "the pressure must lie between 1 kPa and 1500 bar"},
                  });
  // The order of checks differs from the isothermal case: an outlet of 0.5 kPa is reported as not
  // exceeding the inlet. Two later failures come from the search for T2. From 1 bar and 300 K, 50
  // bar ends near 910 K and is accepted, while 100 bar passes 1000 K. From 1 kPa and 200 K, 1500
  // bar leaves no root below 20 * 200 = 4000 K.
  expect_refusals(
      "energy_hydrogen_isentropic_compression",
      {
          {"30 to 10 bar", R"("p1": "30 bar", "T1": "300 K", "p2": "10 bar")", order},
          {"outlet below 1 kPa: the order, not the range", R"("p1": "30 bar", "T1": "300 K", "p2": "0.5 kPa")", order},
          {"above 1500 bar", R"("p1": "30 bar", "T1": "300 K", "p2": "150000001 Pa")",
           "the final pressure must not exceed 1500 bar"},
          {"inlet temperature", R"("p1": "30 bar", "T1": "100 K", "p2": "100 bar")",
           "the temperature must lie between 200 K and 700 K (gaseous hydrogen)"},
          {"outlet above 1000 K", R"("p1": "1 bar", "T1": "300 K", "p2": "100 bar")",
           "the outlet temperature leaves the range of the equation of state (1000 K)"},
          {"no root below 20 T1", R"("p1": "1000 Pa", "T1": "200 K", "p2": "150000000 Pa")", "no root in the interval"},
      });
  // 1500 bar itself is accepted as the outlet pressure.
  const qv::Answer bound =
      solve_text("energy_hydrogen_isentropic_compression", R"("p1": "1000 bar", "T1": "300 K", "p2": "150000000 Pa")");
  // The refusal message is printed on failure, which shows which check rejected the bound.
  EXPECT_EQ(bound.outcome, qv::kSolved) << bound.message;
  // The outlet value is not pinned here; the test asks merely that compression heats the gas above
  // its 300 K inlet.
  EXPECT_GT(output_of(bound, "T2"), 300.0);
}

TEST(StorageRefusals, Batteries) {
  // Used for both directions, a charge that falls below empty and one that rises above full.
  const char* soc_range = "the state of charge leaves the range 0 to 100% (more charge than the capacity)";
  // The limits are inclusive: the worked examples start from 0, and these rows step just outside
  // at -0.01 and 1.01.
  const char* initial = "the initial state of charge must lie between 0 and 1 (or 0 and 100%)";
  // The second row would end within range: 0.2 A for 3600 s is 720 C, or 0.2 of 3600 C, so the
  // charge goes from 0.1 to -0.1 and back to 0.1. It is refused, so the check must see the
  // intermediate values and not the final one alone. In the third row 0.9 + 0.2 = 1.1 is above
  // full.
  expect_refusals(
      "energy_coulomb_counting",
      {
          {"twice the capacity", R"("SOC0": 0.9, "Q": "50 Ah", "currents": [100, 20], "dt": "1 h")", soc_range},
          {"below 0 and back", R"("SOC0": 0.1, "Q": "3600 C", "currents": [0.2, -0.2], "dt": "3600 s")", soc_range},
          {"above 1", R"("SOC0": 0.9, "Q": "3600 C", "currents": [-0.2], "dt": "3600 s")", soc_range},
          {"negative start", R"("SOC0": -0.01, "Q": "50 Ah", "currents": [1], "dt": "1 h")", initial},
          {"start above 1", R"("SOC0": 1.01, "Q": "50 Ah", "currents": [1], "dt": "1 h")", initial},
          {"zero capacity", R"("SOC0": 0.5, "Q": "0 Ah", "currents": [1], "dt": "1 h")",
           "the capacity and the time step must be a positive number"},
          {"zero time step", R"("SOC0": 0.5, "Q": "50 Ah", "currents": [1], "dt": "0 s")",
           "the capacity and the time step must be a positive number"},
      });
  const char* positive_tests = "test currents and run times must be positive";
  // Two tests at one current have equal logarithms, and the slope that gives k would have a zero
  // denominator.
  const char* different = "the test currents must be different";
  // Equal run times give k = 0, and run times of 10 and 20 h at 1 and 10 A give k = -log10(2),
  // about -0.3; both are refused.
  const char* falling = "the run time must fall as the current rises (Peukert exponent k > 0)";
  // In 1, 10, 1 the equal currents are not neighbours, so comparing adjacent entries would miss
  // them. Lists of unequal length get the message about too few tests. The rows also fix an order:
  // positivity of the tests, then distinct currents, and the new current after both.
  expect_refusals(
      "energy_peukert",
      {
          {"equal currents", R"("currents": [5, 5], "times": [20, 4], "I": "10 A")", different},
          {"two of three equal", R"("currents": [1, 10, 1], "times": [100, 10, 50], "I": "5 A")", different},
          {"lengths differ", R"("currents": [1, 10], "times": [100, 10, 5], "I": "5 A")",
           "give at least two discharge tests (a current and its run time each)"},
          {"zero time", R"("currents": [1, 10], "times": [0, 10], "I": "5 A")", positive_tests},
          {"negative current", R"("currents": [-1, 10], "times": [100, 10], "I": "5 A")", positive_tests},
          {"positivity before distinctness", R"("currents": [-1, -1], "times": [100, 10], "I": "5 A")", positive_tests},
          {"equal run times", R"("currents": [1, 10], "times": [10, 10], "I": "5 A")", falling},
          {"rising run times", R"("currents": [1, 10], "times": [10, 20], "I": "5 A")", falling},
          {"zero new current", R"("currents": [1, 10], "times": [100, 10], "I": "0 A")",
           "the new discharge current must be a positive number"},
          {"tests before the new current", R"("currents": [1, 1], "times": [100, 10], "I": "0 A")", different},
      });
  // Zero itself counts as too low: with 4 V, 0.4 ohm and 10 A the drop at t = 0 is exactly 4 V,
  // and the case is refused.
  const char* terminal = "the terminal voltage would fall to zero: the current is too large for this cell model";
  // R1 and C1 must be above zero, since their product is the time constant tau that the
  // exponential divides by.
  const char* positive_rc = "the open-circuit voltage, R1 and C1 must be a positive number";
  // Zero is a valid value for these three, and the worked examples use each of them. A negative
  // current is refused, so this capability models discharge and rest but not charging.
  const char* nonnegative = "R0, the current and the time must be zero or positive";
  // At 500 A the 10 mohm series resistance alone drops 5 V, more than the 4 V of the cell, before
  // the RC branch adds anything. The row with 0 V and -1 A breaks both sign rules, and the
  // strictly positive group is reported first.
  expect_refusals(
      "energy_battery_rc_discharge",
      {
          {"500 A", R"("OCV": "4 V", "R0": "10 mohm", "R1": "20 mohm", "C1": "1000 F", "I": "500 A", "t": "60 s")",
           terminal},
          {"exactly 0 V", R"("OCV": "4 V", "R0": "0.4 ohm", "R1": "20 mohm", "C1": "1000 F", "I": "10 A", "t": "0 s")",
           terminal},
          {"zero R1", R"("OCV": "4 V", "R0": "10 mohm", "R1": "0 ohm", "C1": "1000 F", "I": "10 A", "t": "0 s")",
           positive_rc},
          {"zero C1", R"("OCV": "4 V", "R0": "10 mohm", "R1": "20 mohm", "C1": "0 F", "I": "10 A", "t": "0 s")",
           positive_rc},
          {"positivity first",
           R"("OCV": "0 V", "R0": "10 mohm", "R1": "20 mohm", "C1": "1000 F", "I": "-1 A", "t": "0 s")", positive_rc},
          {"charging current",
           R"("OCV": "4 V", "R0": "10 mohm", "R1": "20 mohm", "C1": "1000 F", "I": "-1 A", "t": "0 s")", nonnegative},
          {"negative time",
           R"("OCV": "4 V", "R0": "10 mohm", "R1": "20 mohm", "C1": "1000 F", "I": "1 A", "t": "-1 s")", nonnegative},
      });
  // In the second row 1000 cells in series make strings of 1000 V * 3600 C = 3.6e6 J. The target
  // asks for 10000.0003 of them, which rounds up to 10001 strings and 10001000 cells, over the
  // limit.
  expect_refusals(
      "energy_battery_pack_sizing",
      {
          {"zero cell voltage", R"("V_target": "48 V", "E_target": "10 kWh", "V_cell": "0 V", "Q_cell": "100 Ah")",
           "the target voltage and energy and the cell voltage and capacity must be a positive number"},
          {"one string too many",
           R"("V_target": "1000 V", "E_target": "36000001000 J", "V_cell": "1 V", "Q_cell": "3600 C")",
           "more than ten million cells"},
      });
}

// ---------------------------------------------------------------------------
// Checks the engine makes first, called on the bodies directly

TEST(StorageBodies, OwnChecksOfWhatTheEngineRefusesFirst) {
  // Whole refers to the type as well as the value: the float 100.0 is refused below although it
  // has no fraction.
  const char* whole_cells = "error Value(\"the number of cells must be a whole number >= 1\")";
  // Stack power has its own message because it also caps the count, with 100000 still accepted and
  // 100001 refused.
  const char* cells_range = "error Value(\"the number of cells must be a whole number from 1 to 100,000\")";
  // The result is stored already computed, so all the bodies run while the table is built, before
  // the first comparison.
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  // Calling the bodies directly passes by the engine's declared bounds, so these rows reach checks
  // that solve would not let them reach. Values are given bare, in base units: amperes, volts,
  // coulombs and seconds. Each argument must be supplied, including the utilization and the
  // Faradaic efficiency that JSON inputs may leave out.
  const std::vector<Case> cases = {
      {"fuel cell, no cells", energy::energy_fuel_cell_stack(f(200.0), i(0), f(0.7), f(1.0)), whole_cells},
      {"fuel cell, half a cell", energy::energy_fuel_cell_stack(f(200.0), f(1.5), f(0.7), f(1.0)), whole_cells},
      {"electrolyser, no cells", energy::energy_electrolyser(f(1000.0), i(0), f(1.9), f(1.0)), whole_cells},
      {"electrolyser, a float count", energy::energy_electrolyser(f(1000.0), f(100.0), f(1.9), f(1.0)), whole_cells},
      {"stack power, no cells", energy::energy_stack_electrical_power(f(200.0), i(0), f(0.7)), cells_range},
      {"stack power, 100001 cells", energy::energy_stack_electrical_power(f(200.0), i(100001), f(0.7)), cells_range},
      {"stack power, half a cell", energy::energy_stack_electrical_power(f(200.0), f(0.5), f(0.7)), cells_range},
      {"stack power, 100000 cells", energy::energy_stack_electrical_power(f(1.0), i(100000), f(1.0)),
       "{'P': 100000.0, 'P_kW': 100.0, 'V_stack': 100000.0}"},
      // The fuel cell has no upper bound of its own on N.
      {"fuel cell, 200000 cells", energy::energy_fuel_cell_stack(f(1.0), i(200000), f(0.7), f(1.0)),
       "{'H2_kg_s': 0.00208931239154, 'H2_g_h': 7521.52460954, 'H2_fed_kg_s': 0.00208931239154, "
       "'O2_kg_s': 0.0165822095944, 'H2O_kg_s': 0.0186715219859, 'efficiency_LHV': 0.558581231828, "
       "'efficiency_HHV': 0.472593343391, 'heat_LHV': 110634.987398}"},
      {"coulomb counting, no currents", energy::energy_coulomb_counting(f(0.5), f(3600.0), qv::new_list({}), f(1.0)),
       "error Value(\"give at least one current\")"},
      {"coulomb counting, an infinite current",
       energy::energy_coulomb_counting(f(0.5), f(3600.0), list_of({1.0, kInf}), f(1.0)),
       "error Value(\"each current must be a finite number\")"},
      {"coulomb counting, a NaN start", energy::energy_coulomb_counting(f(kNaN), f(3600.0), list_of({1.0}), f(1.0)),
       "error Value(\"the initial state of charge must lie between 0 and 1 (or 0 and 100%)\")"},
      // A dip of no more than 1e-12 below empty passes and is returned as
      // computed.
      {"coulomb counting, within the tolerance",
       energy::energy_coulomb_counting(f(0.5), f(1.0), list_of({0.5000000000005}), f(1.0)),
       "{'SOC': -5.00044450291e-13, 'SOC_min': -5.00044450291e-13, 'SOC_max': 0.5, 'charge_out': "
       "0.500000000001, 'charge_out_Ah': 0.000138888888889}"},
      {"peukert, one test", energy::energy_peukert(list_of({1.0}), list_of({10.0}), f(5.0)),
       "error Value(\"give at least two discharge tests (a current and its run time each)\")"},
  };
  // Results and errors are both rendered to text, so one comparison covers values, key order, the
  // float or integer form of each number, and the kind and wording of an error.
  for (const Case& c : cases) EXPECT_EQ(shown(c.result), c.expected) << c.name;
  // A comparison that cannot be made ends the body with its own error, not
  // the check's message.
  EXPECT_EQ(shown(energy::energy_fuel_cell_stack(f(200.0), i(100), f(0.7), s("most"))).rfind("error Type(", 0), 0u);
  // Called directly, the body gets "700 bar" as a plain string, since reading units is not its
  // work. Searching with rfind from position 0 tests for a prefix, so just the kind of error is
  // fixed here and not its wording.
  EXPECT_EQ(shown(energy::energy_hydrogen_tank(f(1.0), s("700 bar"), f(300.0))).rfind("error Type(", 0), 0u);
}

// The cell counts are ceilings with a small tolerance, so that a quotient pushed slightly above a
// whole number by rounding does not add a cell. The first two rows bracket that tolerance.
TEST(StorageBodies, PackSizingCeilingsAndTheCellLimit) {
  // The inputs are in base units: volts, joules, volts and coulombs. A cell of 3600 C is therefore
  // a cell of 1 Ah.
  struct Case {
    const char* name;
    double V_target, E_target, V_cell, Q_cell;
    const char* expected;
  };
  // For the limit, a string of 1000 cells holds 1000 V * 3600 C = 3.6e6 J, so 3.6e10 J needs
  // exactly 10000 strings and ten million cells, which is allowed. Another 1000 J needs a further
  // string and is refused. In the last row 1e308 / 1e-308 exceeds the range of a double, and the
  // result is an overflow error, not the message about the cell limit.
  const std::vector<Case> cases = {
      {"5e-9 V above 10 V is 10 cells", 10.0 + 5e-9, 1.0, 1.0, 1.0,
       "{'N_series': 10, 'N_parallel': 1, 'N_cells': 10, 'V_pack': 10.0, 'E_pack_kWh': 2.77777777778e-06, "
       "'Q_pack_Ah': 0.000277777777778}"},
      {"2e-8 V above 10 V is 11 cells", 10.0 + 2e-8, 1.0, 1.0, 1.0,
       "{'N_series': 11, 'N_parallel': 1, 'N_cells': 11, 'V_pack': 11.0, 'E_pack_kWh': 3.05555555556e-06, "
       "'Q_pack_Ah': 0.000277777777778}"},
      // 4.2 / 1.4 lies one unit in the last place above 3.
      {"4.2 V over 1.4 V", 4.2, 1.0, 1.4, 1.0,
       "{'N_series': 3, 'N_parallel': 1, 'N_cells': 3, 'V_pack': 4.2, 'E_pack_kWh': 1.16666666667e-06, "
       "'Q_pack_Ah': 0.000277777777778}"},
      {"exactly ten million cells", 1000.0, 3.6e10, 1.0, 3600.0,
       "{'N_series': 1000, 'N_parallel': 10000, 'N_cells': 10000000, 'V_pack': 1000.0, 'E_pack_kWh': 10000.0, "
       "'Q_pack_Ah': 10000.0}"},
      {"one string more", 1000.0, 3.6e10 + 1000.0, 1.0, 3600.0, "error Value(\"more than ten million cells\")"},
      {"infinite quotient", 1e308, 1.0, 1e-308, 1.0, "error Overflow"},
  };
  // The expected text shows counts without a decimal point and the other outputs with one, so a
  // count that turned into a float would fail.
  for (const Case& c : cases)
    EXPECT_EQ(shown(energy::energy_battery_pack_sizing(f(c.V_target), f(c.E_target), f(c.V_cell), f(c.Q_cell))),
              c.expected)
        << c.name;
}

// ---------------------------------------------------------------------------
// Per-thread constants

TEST(StorageConstants, BuiltOncePerThreadAndIndependent) {
  using Faraday = energy::ThreadConstant<energy::faraday_const_init>;
  // The constant is held in a local result while its value is multiplied. The lambda captures
  // nothing, so the same code can run on the second thread below.
  auto twice_faraday = [] {
    PyResult F = energy::faraday_const();
    return qv::py_mul(i(2), F.value());
  };
  EXPECT_EQ(shown(twice_faraday()), "192970.66424");
  // Other tests may already have used the constant on this thread before this one runs. The count
  // is 1 in either case, because later uses do not build it again.
  EXPECT_EQ(Faraday::builds_in_this_thread(), 1u);
  EXPECT_EQ(shown(energy::faraday_const()), "96485.33212");
  // Reading the constant a second time must leave the count unchanged.
  EXPECT_EQ(Faraday::builds_in_this_thread(), 1u);
  // The heating values are floats, so an integer times one is a float.
  EXPECT_EQ(shown(qv::py_mul(i(3), energy::lhv_h2_const().value())), "725478.0");
  // This is the higher heating value in J/mol; 0.7 V * 2F / 285826 gives the 0.4726 HHV efficiency
  // of the worked fuel cell.
  EXPECT_EQ(shown(energy::hhv_h2_const()), "285826.0");
  // A mole of hydrogen takes half a mole of oxygen, so the worked examples show half of this,
  // 0.0159994 kg/s.
  EXPECT_EQ(shown(energy::molar_mass_o2_const()), "0.0319988");
  // Equal to 0.00201588 + 0.0159994, so the masses of hydrogen and oxygen used add up to the mass
  // of water.
  EXPECT_EQ(shown(energy::molar_mass_h2o_const()), "0.01801528");

  // Starting from 99, a value that neither expectation accepts, makes the test fail if the thread
  // does not write its results.
  std::uint64_t builds_before = 99;
  std::uint64_t builds_after = 99;
  std::string seen;
  // The thread writes to locals captured by reference and makes no assertions itself; the main
  // thread checks them after the join.
  std::thread other([&] {
    // Must be read before the constant is used on this thread, as that first use changes the
    // count.
    builds_before = Faraday::builds_in_this_thread();
    seen = shown(twice_faraday());
    builds_after = Faraday::builds_in_this_thread();
  });
  // Joining ends the thread before its captured locals are read, which avoids a data race and
  // keeps them alive for as long as it uses them.
  other.join();
  // A count of 0 shows that the build on the main thread is not visible to the new one.
  EXPECT_EQ(builds_before, 0u);
  EXPECT_EQ(builds_after, 1u);
  EXPECT_EQ(seen, "192970.66424");
  // The build on the other thread must not be added to this thread's count.
  EXPECT_EQ(Faraday::builds_in_this_thread(), 1u);
}

// ---------------------------------------------------------------------------
// The hydrogen equation of state

TEST(HydrogenEquationOfState, CheckValuesAndFailures) {
  // Computed by CPython in the same order of operations.
  const PyResult residual = energy::helmholtz_residual(f(0.8), f(0.12));
  // A failed result has no value to index, so the test stops here and prints the error.
  ASSERT_TRUE(residual.ok()) << shown(residual);
  const double expected_residual[] = {0.20344368881611744, 0.2969711849365251, -0.6171840703445225};
  for (int k = 0; k < 3; ++k) {
    const double got = qv::get_item(residual.value(), i(k)).value().float_value();
    // The bound 1e-14 is about 45 times the spacing of doubles near 1, enough for differences in
    // the last digits but not for a changed coefficient or a lost term.
    EXPECT_LT(relative_error(got, expected_residual[k]), 1e-14) << k;
  }
  const PyResult ideal = energy::helmholtz_ideal(f(0.8), f(0.12));
  ASSERT_TRUE(ideal.ok()) << shown(ideal);
  // The ideal part returns two numbers where the residual part returns three, hence the shorter
  // loop.
  const double expected_ideal[] = {-4.861883440864704, 18.13586540858383};
  for (int k = 0; k < 2; ++k) {
    const double got = qv::get_item(ideal.value(), i(k)).value().float_value();
    EXPECT_LT(relative_error(got, expected_ideal[k]), 1e-14) << k;
  }
  // A zero in either argument must come back as an error in the result, not as an infinity or NaN
  // that the root search would carry on with.
  EXPECT_EQ(shown(energy::helmholtz_residual(f(0.0), f(0.12))), "error ZeroDivision");
  EXPECT_EQ(shown(energy::helmholtz_residual(f(0.8), f(0.0))), "error ZeroDivision");
  // The logarithm of a negative density is undefined, and the error has the wording of Python's
  // math module.
  EXPECT_EQ(shown(energy::helmholtz_ideal(f(-0.1), f(0.12))), "error Value(\"math domain error\")");
  EXPECT_EQ(shown(energy::helmholtz_residual(s("x"), f(0.12))).rfind("error Type", 0), 0u);
  // The same digits are typed in by hand in the density test further down, which rebuilds the
  // search interval, so the two must stay equal.
  EXPECT_EQ(shown(energy::gas_constant_const()), "8.314472");
  EXPECT_EQ(shown(energy::h2_critical_density_const()), "15508.0");
  EXPECT_EQ(shown(energy::h2_critical_temperature_const()), "33.145");
}

// The residual part worked in doubles gives the runtime's arithmetic's
// values bit for bit and counts the same steps, over the densities and
// temperatures the searches visit (and beyond them), and leaves a work limit
// in reach to the runtime, which fails at the same step.
TEST(HydrogenEquationOfState, ResidualInDoublesIsTheRuntimesArithmetic) {
  // Runs one implementation and describes the run as text: the result or error, the number of work
  // steps and, on success, the exact bits of the three numbers. Two runs are alike when these
  // strings are equal.
  const auto values_and_steps = [](auto residual, double delta, double tau) {
    // The counter keeps running across calls, so the cost of this call is the difference between
    // two readings.
    const std::uint64_t before = qv::work_counter();
    const PyResult r = residual(f(delta), f(tau));
    std::string text = shown(r) + " steps " + std::to_string(qv::work_counter() - before);
    if (r.ok())
      for (int k = 0; k < 3; ++k) {
        const double x = qv::get_item(r.value(), i(k)).value().float_value();
        // The rendered result is rounded and would hide a difference in the last bits; printing
        // the bit pattern as an integer shows it.
        text += " " + std::to_string(std::bit_cast<std::uint64_t>(x));
      }
    return text;
  };
  // The temperatures accepted elsewhere, 700 K down to 200 K, correspond to tau from 33.145 / 700
  // = 0.047 to 33.145 / 200 = 0.166. The other points go beyond that range on both sides, and each
  // density is paired with each tau.
  for (double delta : {1e-9, 1e-4, 0.003, 0.05, 0.3, 0.8, 1.0, 1.506, 2.7, 4.9, 40.0})
    for (double tau : {0.02, 0.047, 0.11, 0.166, 0.5, 1.0, 1.3444, 3.0, 12.0})
      EXPECT_EQ(values_and_steps(energy::helmholtz_residual, delta, tau),
                values_and_steps(energy::helmholtz_residual_by_runtime, delta, tau))
          << delta << " " << tau;
  // The last two allowances differ by a single step, so an implementation that counts one step too
  // many or too few is likely to be exposed here.
  for (std::uint64_t allowance : {0, 5, 222, 223}) {
    std::string runtime;
    {
      // The inner block ends this budget before the next one is made, so that each implementation
      // starts with the full allowance.
      qv::WorkBudget budget(allowance);
      runtime = values_and_steps(energy::helmholtz_residual_by_runtime, 0.8, 0.12);
    }
    qv::WorkBudget budget(allowance);
    // The compared text includes the steps taken, so when the budget runs out both must give the
    // same error after the same amount of work.
    EXPECT_EQ(values_and_steps(energy::helmholtz_residual, 0.8, 0.12), runtime) << allowance;
  }
}

TEST(HydrogenRootFinder, FalsePositionWithIllinoisSteps) {
  // Shared by all the cases below through the reference captured in the function, and therefore
  // reset before each of them.
  std::int64_t evaluations = 0;
  // The function uses runtime arithmetic, so it accepts integer and float ends alike, and it
  // passes an arithmetic error on to the root finder.
  const PyValue square_less_two = energy::native_function([&](std::span<const PyValue> args) -> PyResult {
    ++evaluations;
    QV_TRY(PyValue square, qv::py_mul(args[0], args[0]));
    return qv::py_sub(square, i(2));
  });
  // The evaluation count includes the two ends, and a value of -1 means that it is not checked.
  struct Case {
    const char* name;
    PyValue a, b;
    std::int64_t n;
    const char* expected;
    std::int64_t evaluations;
  };
  // On [0, 2] the end values are -2 and 2, so the first point is 1 with value -1, and the second
  // is 4/3 with value -2/9. The left end has now moved twice in a row, so the value at 2 is halved
  // to 1, and the third point is (4/3 + 4/9) / (11/9) = 16/11. When the steps run out the last
  // point is returned without an error; with no steps at all the result is None.
  const std::vector<Case> cases = {
      {"x^2 - 2 on [0, 2]", f(0.0), f(2.0), 200, "1.4142135623730951", 13},
      {"ends in either order", f(2.0), f(0.0), 200, "1.4142135623730951", -1},
      {"integer ends", i(0), i(2), 200, "1.4142135623730951", 13},
      // Three steps: the second halves f(b), giving 16/11 as the third.
      {"three steps", f(0.0), f(2.0), 3, "1.4545454545454546", 5},
      {"no steps", f(0.0), f(2.0), 0, "None", 2},
      {"no sign change", f(2.0), f(3.0), 200, "error Value(\"no root in the interval\")", 2},
  };
  for (const Case& c : cases) {
    evaluations = 0;
    // The text shows the full digits of the root, so the search has to end on this exact double
    // and not merely near it.
    EXPECT_EQ(shown(energy::hydrogen_root_find(square_less_two, c.a, c.b, i(c.n))), c.expected) << c.name;
    if (c.evaluations >= 0) {
      EXPECT_EQ(evaluations, c.evaluations) << c.name;
    }
  }
  // A zero at an end is that end, after both ends are evaluated.
  std::int64_t line_evaluations = 0;
  // Its zero is at 1, exactly representable, so an interval can be given that has the root at one
  // of its ends.
  const PyValue less_one = energy::native_function([&](std::span<const PyValue> args) -> PyResult {
    ++line_evaluations;
    return qv::py_sub(args[0], i(1));
  });
  EXPECT_EQ(shown(energy::hydrogen_root_find(less_one, f(1.0), f(5.0), i(200))), "1.0");
  EXPECT_EQ(line_evaluations, 2);
  // The end comes back as it was given: the integer 1 is returned as "1", while the float end
  // above gives "1.0".
  EXPECT_EQ(shown(energy::hydrogen_root_find(less_one, f(-3.0), i(1), i(200))), "1");
  // This counter is not reset between the calls, so 4 means two evaluations for each of them.
  EXPECT_EQ(line_evaluations, 4);
  EXPECT_EQ(shown(energy::hydrogen_root_find(i(3), f(0.0), f(2.0), i(200))), "error Type(\"object is not callable\")");
  // The step limit must be of integer type; 200.0 is refused although its value is whole.
  EXPECT_EQ(shown(energy::hydrogen_root_find(square_less_two, f(0.0), f(2.0), f(200.0))),
            "error Type(\"an integer is required\")");
}

TEST(HydrogenDensity, StateRangeBoundsInclusiveAndPressureFirst) {
  // Both the pressure and the temperature messages are rendered with their error kind, because
  // this test calls the check directly and not through solve.
  const char* pressure = "error Value(\"the pressure must lie between 1 kPa and 1500 bar\")";
  const char* temperature = "error Value(\"the temperature must lie between 200 K and 700 K (gaseous hydrogen)\")";
  struct Case {
    const char* name;
    PyValue p, T;
    const char* expected;
  };
  // Stepping with nextafter gives the double right next to each bound, so the table shows that the
  // bounds are included and that no tolerance is added. NaN must be refused as well: a test
  // written as below the minimum or above the maximum would let it through, since both comparisons
  // are false for NaN.
  const std::vector<Case> cases = {
      {"lowest corner", f(1000.0), i(200), "None"},
      {"highest corner", f(150000000.0), i(700), "None"},
      {"integer pressure", i(100000), f(300.0), "None"},
      {"pressure just below", f(std::nextafter(1000.0, 0.0)), f(300.0), pressure},
      {"pressure just above", f(std::nextafter(150000000.0, 1e9)), f(300.0), pressure},
      {"temperature just below", f(1e5), f(std::nextafter(200.0, 0.0)), temperature},
      {"temperature just above", f(1e5), f(std::nextafter(700.0, 1e9)), temperature},
      {"both out", f(1.0), f(1.0), pressure},
      {"NaN pressure", f(kNaN), f(300.0), pressure},
      {"NaN temperature", f(1e5), f(kNaN), temperature},
  };
  // A state within range gives None: the check returns nothing to its caller except the error when
  // there is one.
  for (const Case& c : cases) EXPECT_EQ(shown(energy::check_hydrogen_state_range(c.p, c.T)), c.expected) << c.name;
}

TEST(HydrogenDensity, DensityAndStateAgainstTheEquation) {
  // Computed by CPython in the same order of operations: density in mol/m³,
  // entropy in J/(kg K), enthalpy in J/kg; with the false-position steps each
  // density solution takes.
  struct Case {
    // The evaluation count is of function calls in the density search, including those at the two
    // ends, and -1 leaves it unchecked.
    double p, T, rho, s, h;
    std::int64_t evaluations;
  };
  // The rows span the accepted range and include two of its extremes, 1500 bar at 200 K and 1 kPa
  // at 700 K. At the first the gas is far from ideal: p / (RT) is about 90200 mol/m³ against the
  // 37236 expected.
  const std::vector<Case> cases = {
      {1e5, 300.0, 40.06731893361834, 53518.80833822272, 3958274.858524086, 8},
      {1e7, 300.0, 3782.686247660641, 34439.997170673654, 4005238.0456456803, -1},
      {7e7, 288.15, 19927.853383034784, 25604.522097210847, 4231458.750623271, -1},
      {1.5e8, 200.0, 37235.93322746291, 16958.824573509202, 3532757.75404681, 16},
      {1000.0, 700.0, 0.17181696729026835, 84791.09369936422, 9760070.233754238, -1},
  };
  for (const Case& c : cases) {
    const PyResult rho = energy::hydrogen_density(f(c.p), f(c.T));
    ASSERT_TRUE(rho.ok()) << shown(rho);
    // The density comes from an iterative search, so it is held to 1e-13, a little wider than the
    // 1e-14 used for the direct formulas.
    EXPECT_LT(relative_error(rho.value().float_value(), c.rho), 1e-13) << c.p << " Pa, " << c.T << " K";
    const PyResult sh = energy::hydrogen_state(f(c.p), f(c.T));
    ASSERT_TRUE(sh.ok()) << shown(sh);
    // Entropy is the first item of the pair and enthalpy the second. Both are computed from the
    // density, so the tolerance is wider again.
    EXPECT_LT(relative_error(qv::get_item(sh.value(), i(0)).value().float_value(), c.s), 1e-12) << c.p << " Pa";
    EXPECT_LT(relative_error(qv::get_item(sh.value(), i(1)).value().float_value(), c.h), 1e-12) << c.p << " Pa";
    if (c.evaluations < 0) continue;
    // The same solution through a counting copy of the density closure.
    std::int64_t evaluations = 0;
    // The closure takes the temperature first and then the pressure, the reverse of
    // hydrogen_density and hydrogen_state; both are plain floats, so a swap would not be caught by
    // type.
    const PyValue closure = energy::density_closure(f(c.T), f(c.p));
    // Wrapping the closure counts its calls without changing the arguments or the result, so the
    // search takes the same path as without the wrapper.
    const PyValue counted = energy::native_function([&](std::span<const PyValue> args) -> PyResult {
      ++evaluations;
      return qv::call_value(closure, args);
    });
    // This is the ideal-gas density p / (RT) in mol/m³, used as the upper end of the search. In
    // the rows of this table the real density lies below it, for example 40.067 against 40.091 at
    // 1 bar and 300 K.
    const double rho0 = c.p / (8.314472 * c.T);
    // The interval from a thousandth of the ideal density up to the full value, and the limit of
    // 200 steps, must match those used by hydrogen_density for the count to describe the same
    // search.
    const PyResult again = energy::hydrogen_root_find(counted, f(rho0 * 0.001), f(rho0), i(200));
    // Agreement with the direct result ties the rebuilt search to hydrogen_density; without it the
    // count below would say nothing about that function.
    EXPECT_EQ(shown(again), shown(rho));
    EXPECT_EQ(evaluations, c.evaluations) << c.p << " Pa, " << c.T << " K";
  }
}

TEST(HydrogenDensity, AgreesWithPublishedDensitiesOfNormalHydrogen) {
  // Mass densities in kg/m³ of normal hydrogen. At 15 degC: the NIST values
  // quoted for 350 and 700 bar tanks, 24.0 and 40.2, to three significant
  // digits. At 20 degC: the four-digit table "Variation of density and
  // volume of hydrogen with pressure at 20 degC" of the 40fires hydrogen
  // notes (Density of Hydrogen, values from Wolfram|Alpha). The equation's
  // stated uncertainty in density between 250 and 450 K is 0.04 %; each
  // published value is met within half a unit of its last digit.
  struct Published {
    // Pressure in Pa, temperature in K and density in kg/m³. The last field is the largest
    // deviation allowed, set for each row by the digits its published value carries.
    double p, T, density, half_unit;
  };
  const std::vector<Published> published = {
      {3.5e7, 288.15, 24.0, 0.05},   {7e7, 288.15, 40.2, 0.05},     {2.25e7, 293.15, 16.31, 0.005},
      {3.5e7, 293.15, 23.65, 0.005}, {4.5e7, 293.15, 28.83, 0.005}, {7e7, 293.15, 39.69, 0.005},
      {8.5e7, 293.15, 45.12, 0.005},
  };
  // As an example, the tank at 700 bar and 288.15 K gives 40.172 kg/m³, which differs from 40.2 by
  // 0.028 and so lies within 0.05.
  for (const Published& row : published) {
    // Going through the tank capability instead of hydrogen_density gives the density already in
    // kg/m³, so the conversion from moles to mass is tested too. The volume of 1 m³ does not
    // affect rho.
    const PyResult tank = energy::energy_hydrogen_tank(f(1.0), f(row.p), f(row.T));
    ASSERT_TRUE(tank.ok()) << shown(tank);
    const double rho = qv::get_item(tank.value(), s("rho")).value().float_value();
    // The bound is absolute and not relative, since a published figure is uncertain by half of its
    // last digit whatever its size.
    EXPECT_LE(std::abs(rho - row.density), row.half_unit) << row.p << " Pa, " << row.T << " K: " << rho;
  }
}

}  // namespace
