// Wind power: worked examples and refusals end to end through solve,
// reference cases computed by CPython, the bodies called directly for what
// a request cannot carry (overflows, short curves, other models), the shared
// curve and Weibull checks, and the per-thread Betz limit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/engine.h"
#include "modules/py_builtins.h"
#include "procedure_test_support.h"
#include "procedures/wind.h"
#include "runtime/py_json.h"
#include "runtime/py_text.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

PyValue list(std::vector<PyValue> items) { return qv::new_list(std::move(items)); }
PyValue floats(std::initializer_list<double> xs) {
  std::vector<PyValue> items;
  for (double x : xs) items.push_back(f(x));
  return qv::new_list(std::move(items));
}

constexpr const char* kCurve = R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000])";

std::string with_curve(const char* rest) { return std::string(kCurve) + ", " + rest; }

// ---------------------------------------------------------------------------
// Worked examples through solve

TEST(WindSolve, WorkedExamples) {
  const std::vector<WorkedCase> cases = {
      {"power in the wind through one square metre",
       "energy_wind_power",
       R"("rho": "1.2 kg/m^3", "D": 1.1283791670955126, "v": "10 m/s")",
       {{"P_wind", 600.0}, {"P_betz", 355.555555556}, {"power_density", 600.0}, {"area", 1.0}}},
      {"power in the wind at cp 0.4",
       "energy_wind_power",
       R"("rho": "1.225 kg/m^3", "D": "80 m", "v": "10 m/s", "cp": 0.4)",
       {{"P_wind", 3078760.80052},
        {"P_betz", 1824450.84475},
        {"power_density", 612.5},
        {"area", 5026.54824574},
        {"P", 1231504.32021}}},
      {"cp at the Betz limit",
       "energy_wind_power",
       R"("rho": "1.2 kg/m^3", "D": 1.1283791670955126, "v": "10 m/s", "cp": 0.5925925925925926)",
       {{"P", 355.555555556}}},
      {"cp within the tolerance above the Betz limit",
       "energy_wind_power",
       R"("rho": "1.2 kg/m^3", "D": 1.1283791670955126, "v": "10 m/s", "cp": 0.5925925925930926)",
       {{"P", 355.555555556}}},
      {"actuator disc at a quarter",
       "energy_actuator_disc",
       R"("a": 0.25, "rho": "1.2 kg/m^3", "D": "10 m", "v": "8 m/s")",
       {{"Cp", 0.5625}, {"Ct", 0.75}, {"v_disc", 6.0}, {"v_wake", 4.0}, {"P", 13571.6802635}, {"T", 2261.94671058}}},
      {"actuator disc at a third",
       "energy_actuator_disc",
       R"("a": 0.3333333333333333, "rho": "1.2 kg/m^3", "D": "10 m", "v": "8 m/s")",
       {{"Cp", 0.592592592593},
        {"Ct", 0.888888888889},
        {"v_disc", 5.33333333333},
        {"v_wake", 2.66666666667},
        {"P", 14297.7372323},
        {"T", 2680.82573106}}},
      {"actuator disc of a large rotor",
       "energy_actuator_disc",
       R"("a": 0.3333333333333333, "rho": "1.225 kg/m^3", "D": "80 m", "v": "10 m/s")",
       {{"P", 1824450.84475}, {"T", 273667.626713}}},
      {"actuator disc without induction",
       "energy_actuator_disc",
       R"("a": 0, "rho": "1.2 kg/m^3", "D": "10 m", "v": "8 m/s")",
       {{"Cp", 0.0}, {"Ct", 0.0}, {"v_disc", 8.0}, {"v_wake", 8.0}, {"P", 0.0}, {"T", 0.0}}},
      {"power law, one seventh",
       "energy_wind_shear_power_law",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m")",
       {{"v2", 6.72950096316}}},
      {"power law to 1280 m",
       "energy_wind_shear_power_law",
       R"("v1": "6 m/s", "h1": "10 m", "h2": "1280 m")",
       {{"v2", 12.0}}},
      {"power law, a third",
       "energy_wind_shear_power_law",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m", "alpha": 0.3333333333333333)",
       {{"v2", 10.0}}},
      {"power law, 0.333333",
       "energy_wind_shear_power_law",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m", "alpha": 0.333333)",
       {{"v2", 9.99999306853}}},
      {"power law, 0.2",
       "energy_wind_shear_power_law",
       R"("v1": "6 m/s", "h1": "10 m", "h2": "100 m", "alpha": 0.2)",
       {{"v2", 9.50935915477}}},
      {"power law, exponent 0",
       "energy_wind_shear_power_law",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m", "alpha": 0)",
       {{"v2", 5.0}}},
      {"power law, exponent 1",
       "energy_wind_shear_power_law",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m", "alpha": 1)",
       {{"v2", 40.0}}},
      {"power law, same height",
       "energy_wind_shear_power_law",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "10 m")",
       {{"v2", 5.0}}},
      {"log law, z0 1 m",
       "energy_wind_shear_log",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "100 m", "z0": "1 m")",
       {{"v2", 10.0}}},
      {"log law, z0 0.1 m",
       "energy_wind_shear_log",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m", "z0": "0.1 m")",
       {{"v2", 7.25772496748}}},
      {"log law behind obstacles",
       "energy_wind_shear_log",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "100 m", "z0": "1 m", "d": "5 m")",
       {{"v2", 12.2062658777}}},
      {"log law, same height",
       "energy_wind_shear_log",
       R"("v1": "5 m/s", "h1": "10 m", "h2": "10 m", "z0": "0.1 m")",
       {{"v2", 5.0}}},
      {"log law downwards",
       "energy_wind_shear_log",
       R"("v1": "5 m/s", "h1": "100 m", "h2": "10 m", "z0": "0.1 m")",
       {{"v2", 3.33333333333}}},
      {"standard air",
       "energy_hub_air_density",
       R"("p": "101330 Pa", "h_p": "0 m", "T": "288.15 K", "h_T": "0 m", "hub": "0 m")",
       {{"T_hub", 288.15}, {"p_hub", 101330.0}, {"rho", 1.225}}},
      {"standard air as an ideal gas",
       "energy_hub_air_density",
       R"("p": "101330 Pa", "h_p": "0 m", "T": "288.15 K", "h_T": "0 m", "hub": "0 m", "model": "ideal_gas")",
       {{"rho", 1.22503857418}}},
      {"1013 hPa and 15 degC carried to 100 m",
       "energy_hub_air_density",
       R"("p": "101300 Pa", "h_p": "0 m", "T": "15 degC", "h_T": "2 m", "hub": "100 m")",
       {{"T_hub", 287.513}, {"p_hub", 100050.0}, {"rho", 1.21220557408}}},
      {"the same as an ideal gas",
       "energy_hub_air_density",
       R"("p": "101300 Pa", "h_p": "0 m", "T": "288.15 K", "h_T": "2 m", "hub": "100 m", "model": "ideal_gas")",
       {{"rho", 1.21224374537}}},
      {"power curve between points",
       "energy_power_curve_output",
       with_curve(R"("v": "6.5 m/s")"),
       {{"P_kW", 475.0}, {"P", 475000.0}}},
      {"power curve at the last point",
       "energy_power_curve_output",
       with_curve(R"("v": "25 m/s")"),
       {{"P_kW", 2000.0}}},
      {"power curve past cut-out",
       "energy_power_curve_output",
       with_curve(R"("v": "25.0001 m/s")"),
       {{"P_kW", 0.0}, {"P", 0.0}}},
      {"power curve at the first point", "energy_power_curve_output", with_curve(R"("v": "3 m/s")"), {{"P_kW", 0.0}}},
      {"power curve below cut-in", "energy_power_curve_output", with_curve(R"("v": "2.9 m/s")"), {{"P_kW", 0.0}}},
      {"power curve at an inner point", "energy_power_curve_output", with_curve(R"("v": "8 m/s")"), {{"P_kW", 800.0}}},
      {"power curve in calm", "energy_power_curve_output", with_curve(R"("v": "0 m/s")"), {{"P_kW", 0.0}}},
      {"density correction at standard air",
       "energy_power_curve_density_corrected",
       with_curve(R"("v": "6.5 m/s", "rho": "1.225 kg/m^3")"),
       {{"P_kW", 475.0}, {"P", 475000.0}}},
      {"density correction in thin air",
       "energy_power_curve_density_corrected",
       with_curve(R"("v": "7 m/s", "rho": "1.1 kg/m^3")"),
       {{"P_kW", 526.278190721}, {"P", 526278.190721}}},
      // Points at both ends of the exponent's ramp: 7.5 m/s takes 1/3 and
      // 12.5 m/s takes 2/3.
      {"density correction at the ends of the ramp",
       "energy_power_curve_density_corrected",
       R"("speeds": [3, 7.5, 12.5, 25], "powers": [0, 500, 1800, 2000], "v": "10 m/s", "rho": "1.1 kg/m^3")",
       {{"P_kW", 1011.64943466}}},
      {"density correction in dense air",
       "energy_power_curve_density_corrected",
       R"("speeds": [3, 7.5, 12.5, 25], "powers": [0, 500, 1800, 2000], "v": "13 m/s", "rho": "1.4 kg/m^3")",
       {{"P_kW", 1827.36553487}}},
      {"density just inside the upper limit",
       "energy_power_curve_density_corrected",
       with_curve(R"("v": "7 m/s", "rho": 1.5999999)"),
       {{"P_kW", 738.447430684}}},
      {"density just inside the lower limit",
       "energy_power_curve_density_corrected",
       with_curve(R"("v": "7 m/s", "rho": 0.5000001)"),
       {{"P_kW", 188.587208917}}},
      {"Weibull k 2",
       "energy_weibull_wind",
       R"("k": 2, "c": "8 m/s", "rho": "1.225 kg/m^3")",
       {{"v_mean", 7.08981540362},
        {"power_density", 416.881145733},
        {"energy_pattern_factor", 1.9098593171},
        {"v_most_probable", 5.65685424949},
        {"v_max_energy", 11.313708499}}},
      {"Weibull k 5, the upper end",
       "energy_weibull_wind",
       R"("k": 5, "c": "8 m/s", "rho": "1.225 kg/m^3")",
       {{"v_mean", 7.3453499392}, {"energy_pattern_factor", 1.15434202268}, {"v_most_probable", 7.65081999832}}},
      {"Weibull k just above 1",
       "energy_weibull_wind",
       R"("k": 1.0000001, "c": "8 m/s", "rho": "1.225 kg/m^3")",
       {{"energy_pattern_factor", 5.9999985}, {"v_most_probable", 8.00001209916e-07}}},
      {"annual energy of the curve",
       "energy_weibull_aep",
       with_curve(R"("k": 2, "c": "7 m/s")"),
       {{"mean_power_kW", 554.161506901}, {"AEP_MWh", 4854.45480045}, {"capacity_factor", 0.277080753451}}},
      {"energy of the curve over a day",
       "energy_weibull_aep",
       with_curve(R"("k": 2, "c": "7 m/s", "hours": 24)"),
       {{"mean_power_kW", 554.161506901}, {"AEP_MWh", 13.2998761656}, {"capacity_factor", 0.277080753451}}},
      {"a flat curve over every wind",
       "energy_weibull_aep",
       R"("speeds": [0, 100], "powers": [1000, 1000], "k": 2, "c": "7 m/s")",
       {{"mean_power_kW", 1000.0}, {"AEP_MWh", 8760.0}, {"capacity_factor", 1.0}}},
      {"a line through the origin gives the mean speed",
       "energy_weibull_aep",
       R"("speeds": [0, 1000], "powers": [0, 1000], "k": 2, "c": "7 m/s")",
       {{"mean_power_kW", 6.20358847817}}},
      {"a curve of zeros",
       "energy_weibull_aep",
       R"("speeds": [3, 5, 25], "powers": [0, 0, 0], "k": 2, "c": "7 m/s")",
       {{"mean_power_kW", 0.0}, {"AEP_MWh", 0.0}, {"capacity_factor", 0.0}}},
  };
  expect_worked_cases(cases);
}

// The power at a coefficient is the one output that only some requests
// carry: absent without cp, last with it.
TEST(WindSolve, PowerAtACoefficientOnlyWhenOneIsGiven) {
  const qv::Answer bare = solve_text("energy_wind_power", R"("rho": "1.225 kg/m^3", "D": "80 m", "v": "10 m/s")");
  ASSERT_EQ(bare.outcome, qv::kSolved) << bare.message;
  EXPECT_EQ(output_symbols(bare), (std::vector<std::string>{"P_wind", "P_betz", "power_density", "area"}));
  const qv::Answer with_cp =
      solve_text("energy_wind_power", R"("rho": "1.225 kg/m^3", "D": "80 m", "v": "10 m/s", "cp": 0.4)");
  ASSERT_EQ(with_cp.outcome, qv::kSolved) << with_cp.message;
  EXPECT_EQ(output_symbols(with_cp), (std::vector<std::string>{"P_wind", "P_betz", "power_density", "area", "P"}));
}

// Rows computed by CPython and python mpmath in the bodies' order of
// operations (gen_wind_cases.py): every output equal to the last digit.
TEST(WindSolve, ReferenceCases) {
  expect_reference_cases(
      {
#include "wind_reference_cases.inc"
      },
      OutputsCompared::kAnyOrder);
}

// ---------------------------------------------------------------------------
// Refusals through solve

constexpr const char* kTheBetzMessage = "the power coefficient must lie between 0 and the Betz limit 16/27 = 0.593";
constexpr const char* kTheRotorMessage = "the air density, rotor diameter and wind speed must be a positive number";
constexpr const char* kTheInductionMessage =
    "the axial induction factor a must lie in [0, 0.5) (momentum theory fails beyond 0.5)";
constexpr const char* kTheIncreaseMessage = "the wind speeds of the curve must increase strictly";
constexpr const char* kTheDensityMessage = "the air density must lie between 0.5 and 1.6 kg/m^3";
constexpr const char* kTheShapeMessage = "the Weibull shape k must lie in (1, 5]";

TEST(WindRefusals, PowerInTheWindAndTheActuatorDisc) {
  expect_refusals(
      "energy_wind_power",
      {
          {"cp 0.7", R"("rho": "1.2 kg/m^3", "D": "100 m", "v": "12 m/s", "cp": 0.7)", kTheBetzMessage},
          {"cp 0", R"("rho": "1.2 kg/m^3", "D": "100 m", "v": "12 m/s", "cp": 0)", kTheBetzMessage},
          {"cp negative", R"("rho": "1.2 kg/m^3", "D": "100 m", "v": "12 m/s", "cp": -0.1)", kTheBetzMessage},
          {"cp just past the tolerance",
           R"("rho": "1.2 kg/m^3", "D": "100 m", "v": "12 m/s", "cp": 0.5925925925935926)", kTheBetzMessage},
          {"cp 0.5926 above 16/27", R"("rho": "1.2 kg/m^3", "D": "100 m", "v": "12 m/s", "cp": 0.5926)",
           kTheBetzMessage},
          {"zero diameter before a bad cp", R"("rho": "1.2 kg/m^3", "D": "0 m", "v": "12 m/s", "cp": 0.7)",
           kTheRotorMessage},
          {"negative speed", R"("rho": "1.2 kg/m^3", "D": "100 m", "v": "-3 m/s")", kTheRotorMessage},
      });
  expect_refusals(
      "energy_actuator_disc",
      {
          {"induction 0.5", R"("a": 0.5, "rho": "1.2 kg/m^3", "D": "10 m", "v": "8 m/s")", kTheInductionMessage},
          {"induction 0.6 before a zero diameter", R"("a": 0.6, "rho": "1.2 kg/m^3", "D": "0 m", "v": "8 m/s")",
           kTheInductionMessage},
          {"negative induction", R"("a": -0.01, "rho": "1.2 kg/m^3", "D": "10 m", "v": "8 m/s")", kTheInductionMessage},
          {"zero diameter", R"("a": 0.25, "rho": "1.2 kg/m^3", "D": "0 m", "v": "8 m/s")", kTheRotorMessage},
          {"negative wind", R"("a": 0.25, "rho": "1.2 kg/m^3", "D": "10 m", "v": "-8 m/s")", kTheRotorMessage},
      });
}

TEST(WindRefusals, ShearAndHubAirDensity) {
  expect_refusals("energy_wind_shear_power_law",
                  {
                      {"alpha negative", R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m", "alpha": -0.1)",
                       "the shear exponent alpha must lie between 0 and 1"},
                      {"alpha 1.5", R"("v1": "5 m/s", "h1": "10 m", "h2": "80 m", "alpha": 1.5)",
                       "the shear exponent alpha must lie between 0 and 1"},
                      {"zero measurement height", R"("v1": "5 m/s", "h1": "0 m", "h2": "80 m")",
                       "the wind speed and the heights must be a positive number"},
                      {"calm", R"("v1": "0 m/s", "h1": "10 m", "h2": "80 m")",
                       "the wind speed and the heights must be a positive number"},
                  });
  const char* const heights = "both heights must exceed the displacement height 0.7 d plus the roughness length";
  expect_refusals(
      "energy_wind_shear_log",
      {
          {"roughness above the measurement", R"("v1": "5 m/s", "h1": "10 m", "h2": "100 m", "z0": "20 m")", heights},
          {"height equal to the roughness", R"("v1": "5 m/s", "h1": "1 m", "h2": "100 m", "z0": "1 m")", heights},
          {"negative obstacles", R"("v1": "5 m/s", "h1": "10 m", "h2": "100 m", "z0": "1 m", "d": "-1 m")",
           "the obstacle height must be zero or positive"},
          {"zero roughness before negative obstacles",
           R"("v1": "5 m/s", "h1": "10 m", "h2": "100 m", "z0": "0 m", "d": "-1 m")",
           "the wind speed, the heights and the roughness length must be a positive number"},
      });
  const char* const cold = "the temperature at hub height must stay above 150 K";
  expect_refusals(
      "energy_hub_air_density",
      {
          {"too cold at the hub although the pressure holds",
           R"("p": "101330 Pa", "h_p": "0 m", "T": "200 K", "h_T": "0 m", "hub": "8000 m")", cold},
          {"exactly 150 K at the hub", R"("p": "101330 Pa", "h_p": "0 m", "T": "202 K", "h_T": "0 m", "hub": "8000 m")",
           cold},
          {"no pressure left at the hub",
           R"("p": "100000 Pa", "h_p": "0 m", "T": "288.15 K", "h_T": "0 m", "hub": "8000 m")",
           "the pressure at hub height must stay positive"},
          {"zero pressure", R"("p": "0 Pa", "h_p": "0 m", "T": "288.15 K", "h_T": "0 m", "hub": "0 m")",
           "the pressure and the temperature must be a positive number"},
          {"negative height", R"("p": "101330 Pa", "h_p": "-1 m", "T": "288.15 K", "h_T": "0 m", "hub": "0 m")",
           "the heights must be zero or positive"},
      });
}

TEST(WindRefusals, PowerCurves) {
  expect_refusals(
      "energy_power_curve_output",
      {
          {"speeds out of order", R"("speeds": [3, 5, 4, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": "6.5 m/s")",
           kTheIncreaseMessage},
          {"a repeated speed", R"("speeds": [5, 5], "powers": [0, 150], "v": "6.5 m/s")", kTheIncreaseMessage},
          {"five speeds, four powers, a negative wind",
           R"("speeds": [3, 5, 4, 12, 25], "powers": [0, 150, 800, 2000], "v": "-1 m/s")",
           "give one power for every wind speed of the curve"},
          {"negative first speed", R"("speeds": [-1, 5], "powers": [0, 150], "v": "6.5 m/s")",
           "speeds and powers must not be negative"},
          {"a negative power", R"("speeds": [1, 5, 9], "powers": [0, -0.5, 150], "v": "6.5 m/s")",
           "speeds and powers must not be negative"},
          {"negative wind on a good curve",
           R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": "-1 m/s")",
           "the wind speed must be zero or positive"},
      });
  expect_refusals(
      "energy_power_curve_density_corrected",
      {
          {"density 0.5",
           R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": "6.5 m/s", "rho": 0.5)",
           kTheDensityMessage},
          {"density 1.6",
           R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": "6.5 m/s", "rho": 1.6)",
           kTheDensityMessage},
          {"density 3",
           R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": "6.5 m/s", "rho": "3 kg/m^3")",
           kTheDensityMessage},
          // Within the accepted densities the correction keeps a curve
          // increasing; only speeds that it carries past the floats meet.
          {"a corrected curve beyond the floats",
           R"("speeds": [1.2e308, 1.5e308], "powers": [0, 1], "v": "0 m/s", "rho": "0.6 kg/m^3")",
           "the density-corrected curve is not increasing; the correction does not apply"},
      });
}

TEST(WindRefusals, TheWeibullWindAndAnnualEnergy) {
  expect_refusals(
      "energy_weibull_wind",
      {
          {"k 0.5 before a zero scale", R"("k": 0.5, "c": "0 m/s", "rho": "1.225 kg/m^3")", kTheShapeMessage},
          {"k 1", R"("k": 1, "c": "8 m/s", "rho": "1.225 kg/m^3")", kTheShapeMessage},
          {"k 5.0000001", R"("k": 5.0000001, "c": "8 m/s", "rho": "1.225 kg/m^3")", kTheShapeMessage},
          {"zero scale", R"("k": 2, "c": "0 m/s", "rho": "1.225 kg/m^3")",
           "the Weibull scale c must be a positive number"},
          {"no air", R"("k": 2, "c": "8 m/s", "rho": "0 kg/m^3")", "the air density must be a positive number"},
      });
  expect_refusals(
      "energy_weibull_aep",
      {
          {"k 7", R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 7, "c": "7 m/s")",
           kTheShapeMessage},
          {"a bad curve before a bad k",
           R"("speeds": [3, 5, 4, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 7, "c": "7 m/s")",
           kTheIncreaseMessage},
          {"no hours",
           R"("speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "k": 2, "c": "7 m/s", "hours": 0)",
           "the hours per year must be a positive number"},
      });
}

// ---------------------------------------------------------------------------
// The bodies called directly: values a request cannot carry

TEST(WindBodies, DirectCalls) {
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  const Case cases[] = {
      // Runtime errors pass through unchanged, before any refusal that
      // would follow them.
      {"wind cubed beyond the floats, cp also refused", energy::energy_wind_power(f(1.2), f(10.0), f(1e103), f(0.7)),
       "error Overflow"},
      {"disc in a wind whose square overflows", energy::energy_actuator_disc(f(0.25), f(1.2), f(10.0), f(1e155)),
       "error Overflow"},
      {"Weibull scale whose cube overflows", energy::energy_weibull_wind(f(2.0), f(1e103), f(1.225)), "error Overflow"},
      {"annual energy on a curve far beyond the scale",
       energy::energy_weibull_aep(floats({0.0, 1e200}), floats({0.0, 1.0}), f(2.0), f(1.0), f(8760.0)), "error Overflow"},
      // Values that the request's checks would stop.
      {"cp is None", energy::energy_wind_power(f(1.2), f(1.1283791670955126), f(10.0), none()),
       "{'P_wind': 600.0, 'P_betz': 355.555555556, 'power_density': 600.0, 'area': 1.0}"},
      {"an infinite diameter", energy::energy_wind_power(f(1.2), f(kInf), f(10.0), none()),
       "error Value(\"the air density, rotor diameter and wind speed must be a positive number\")"},
      {"an induction factor given as text", energy::energy_actuator_disc(s("0.25"), f(1.2), f(10.0), f(8.0)),
       "error Value(\"the axial induction factor a must lie in [0, 0.5) (momentum theory fails beyond 0.5)\")"},
      {"a NaN induction factor", energy::energy_actuator_disc(f(kNaN), f(1.2), f(10.0), f(8.0)),
       "error Value(\"the axial induction factor a must lie in [0, 0.5) (momentum theory fails beyond 0.5)\")"},
      {"a NaN shear exponent", energy::energy_wind_shear_power_law(f(5.0), f(10.0), f(80.0), f(kNaN)),
       "error Value(\"the shear exponent alpha must lie between 0 and 1\")"},
      {"an infinite height", energy::energy_wind_shear_power_law(f(5.0), f(10.0), f(kInf), f(0.2)),
       "error Value(\"the wind speed and the heights must be a positive number\")"},
      {"any other density model is the ideal gas",
       energy::energy_hub_air_density(f(101330.0), f(0.0), f(288.15), f(0.0), f(0.0), s("Barometric")),
       "{'T_hub': 288.15, 'p_hub': 101330.0, 'rho': 1.22503857418}"},
      {"a one-point curve", energy::energy_power_curve_output(floats({3.0}), floats({0.0}), f(3.0)),
       "error Value(\"the power curve needs at least two points\")"},
      {"a NaN speed in the curve",
       energy::energy_power_curve_output(floats({3.0, kNaN, 25.0}), floats({0, 1, 2}), f(3.0)),
       "error Value(\"the wind speeds of the curve must increase strictly\")"},
      {"a NaN power in the curve", energy::energy_power_curve_output(floats({3.0, 5.0}), floats({0.0, kNaN}), f(3.0)),
       "error Value(\"speeds and powers must not be negative\")"},
      {"a NaN wind speed", energy::energy_power_curve_output(floats({3.0, 5.0}), floats({0.0, 1.0}), f(kNaN)),
       "error Value(\"the wind speed must be zero or positive\")"},
      {"a NaN density",
       energy::energy_power_curve_density_corrected(floats({3.0, 5.0}), floats({0.0, 1.0}), f(4.0), f(kNaN)),
       "error Value(\"the air density must lie between 0.5 and 1.6 kg/m^3\")"},
      {"a NaN Weibull shape", energy::energy_weibull_wind(f(kNaN), f(8.0), f(1.225)),
       "error Value(\"the Weibull shape k must lie in (1, 5]\")"},
      {"a shape given as text", energy::energy_weibull_wind(s("2"), f(8.0), f(1.225)),
       "error Value(\"the Weibull shape k must lie in (1, 5]\")"},
      {"a curve of whole numbers", energy::energy_power_curve_output(list({i(3), i(5)}), list({i(0), i(150)}), i(5)),
       "{'P_kW': 150.0, 'P': 150000.0}"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.result), c.expected) << c.name;
}

// ---------------------------------------------------------------------------
// Shared routines

TEST(WindRoutines, InterpolationOfACurve) {
  struct Case {
    const char* name;
    PyValue v;
    const char* expected;
  };
  const PyValue speeds = floats({3.0, 5.0, 8.0, 12.0, 25.0});
  const PyValue powers = list({i(0), i(150), i(800), i(2000), i(2000)});
  const Case cases[] = {
      {"between points", f(6.5), "475.0"},
      // A point's own power comes back as a float even for an int power.
      {"an inner point", f(8.0), "800.0"},
      {"an inner point as an int", i(8), "800.0"},
      {"the first point", f(3.0), "0.0"},  // the segment's first power plus a zero share
      {"the last point", f(25.0), "2000.0"},
      {"below the curve", f(2.9), "0.0"},
      {"above the curve", f(25.0001), "0.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(energy::interpolate_power_curve(c.v, speeds, powers)), c.expected) << c.name;
}

TEST(WindRoutines, TheCheckOfTheCurveAndOfTheWeibullParameters) {
  struct Case {
    const char* name;
    PyResult result;
    const char* expected;
  };
  const Case cases[] = {
      {"a valid curve", energy::check_power_curve(floats({0.0, 1.0}), floats({0.0, 0.0})), "None"},
      {"lengths before everything", energy::check_power_curve(floats({-1.0}), floats({1.0, -1.0})),
       "error Value(\"give one power for every wind speed of the curve\")"},
      {"an empty curve", energy::check_power_curve(list({}), list({})),
       "error Value(\"the power curve needs at least two points\")"},
      {"a curve that is no list", energy::check_power_curve(f(1.0), f(1.0)), "error Type(\"object has no len()\")"},
      {"valid Weibull", energy::check_weibull(i(2), f(7.0)), "None"},
      {"a bool shape", energy::check_weibull(PyValue::from_bool(true), f(7.0)),
       "error Value(\"the Weibull shape k must lie in (1, 5]\")"},
      {"an infinite scale", energy::check_weibull(f(2.0), f(kInf)),
       "error Value(\"the Weibull scale c must be a positive number\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.result), c.expected) << c.name;
}

TEST(WindRoutines, WeibullDistributionFunction) {
  const PyValue F = energy::weibull_cdf_closure(f(7.0), f(2.0));
  struct Case {
    PyValue v;
    const char* expected;
  };
  // -expm1(-(v / 7) ** 2), by CPython.
  const Case cases[] = {
      {f(0.0), "0.0"}, {f(7.0), "0.6321205588285577"}, {f(1e-9), "2.040816326530612e-20"}, {f(1000.0), "1.0"}};
  for (const Case& c : cases) {
    const std::array<PyValue, 1> args{c.v};
    EXPECT_EQ(shown(qv::call_value(F, args)), c.expected) << shown(c.v);
  }
  EXPECT_EQ(shown(qv::call_value(F, std::array<PyValue, 0>{})),
            "error Type(\"the Weibull distribution function takes one wind speed\")");
}

// Every thread has its own Betz limit, built on its first use.
TEST(WindRoutines, BetzLimitPerThread) {
  EXPECT_EQ(shown(energy::betz_limit_const()), "0.5925925925925926");
  std::string first_use;
  std::string second_use;
  std::string body;
  std::thread other([&] {
    first_use = shown(energy::betz_limit_const());
    second_use = shown(energy::betz_limit_const());
    body = shown(energy::energy_wind_power(f(1.2), f(1.1283791670955126), f(10.0), f(0.5)));
  });
  other.join();
  EXPECT_EQ(first_use, "0.5925925925925926");
  EXPECT_EQ(second_use, "0.5925925925925926");
  EXPECT_EQ(body, "{'P_wind': 600.0, 'P_betz': 355.555555556, 'power_density': 600.0, 'area': 1.0, 'P': 300.0}");
}

}  // namespace
