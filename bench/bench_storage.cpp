// One compute request of each battery, fuel cell, electrolyser and hydrogen
// capability through solve, the way the desktop's compute bridge runs it:
// input reading, the body, and the check wrapper's second run. The hydrogen
// requests solve the equation of state by false position: the tank twice
// (one density a run), the isentropic compression about 130 times a run.
#include "worked_examples.h"

namespace {

constexpr bench::WorkedExample kStorageExamples[] = {
    {"energy_fuel_cell_stack", R"("I": "192970.66424 A", "N": 1, "V_cell": "0.7 V")"},
    {"energy_electrolyser", R"("I": "192970.66424 A", "N": 1, "V_cell": "2 V")"},
    {"energy_stack_electrical_power", R"("I": "200 A", "N": 100, "V_cell": "0.7 V")"},
    {"energy_hydrogen_tank", R"("V": "1 m^3", "p": "700 bar", "T": "288.15 K")"},
    {"energy_hydrogen_isothermal_compression", R"("p1": "20 bar", "p2": "700 bar", "T": "300 K")"},
    {"energy_hydrogen_isentropic_compression", R"("p1": "30 bar", "T1": "300 K", "p2": "100 bar")"},
    {"energy_coulomb_counting", R"("SOC0": 0.9, "Q": "50 Ah", "currents": [10, 20, -5], "dt": "1 h")"},
    {"energy_peukert", R"("currents": [1, 10], "times": [100, 10], "I": "5 A")"},
    {"energy_battery_rc_discharge",
     R"("OCV": "3.7 V", "R0": "20 mohm", "R1": "15 mohm", "C1": "2000 F", "I": "10 A", "t": "60 s")"},
    {"energy_battery_pack_sizing", R"("V_target": "48 V", "E_target": "10 kWh", "V_cell": "3.2 V", "Q_cell": "100 Ah")"},
};

const auto* const registered = bench::register_solve_benchmark("BM_solve_storage_capability", kStorageExamples);

}  // namespace
