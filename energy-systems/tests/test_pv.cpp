// Photovoltaic procedures: worked examples and refusals end to end through
// solve, reference cases computed by CPython in the bodies' order of
// operations, and the single-diode solvers and the bodies called directly
// where a request cannot reach a case.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "framework/lib.h"
#include "framework/procedure_support.h"
#include "model/engine.h"
#include "modules/py_builtins.h"
#include "procedure_test_support.h"
#include "procedures/pv.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"

namespace {

using qv::PyResult;
using qv::PyValue;

using namespace energy::testing;

// The message of a Value error, or a description of what came instead.
std::string value_message(const PyResult& r) {
  // The first two branches return text that no expected message equals, so a comparison with the
  // wanted message fails and prints what came back. Success has to be tested first, because only a
  // failed result has an error to read.
  if (r.ok()) return "no error: " + qv::py_repr(r.value());
  // A Key or Overflow error fails the comparison even if its text happened to match, so these
  // checks pin the kind of the error together with its wording.
  if (r.error().kind() != qv::ErrorKind::Value) return "not a Value error: " + r.error().debug_text();
  return r.error().message();
}

// A number as a double; NaN for an error or a value that is no number.
double as_double(const PyResult& r) {
  // NaN compares unequal to everything, itself included, so an EXPECT_EQ or EXPECT_NEAR fed by a
  // failed call fails instead of passing by chance. The price is that the error text is lost,
  // which is why callers assert ok() first where they want it shown.
  if (!r.ok()) return kNaN;
  const qv::Result<double> x = qv::to_float(r.value());
  return x.ok() ? *x : kNaN;
}

// Reads one element of a tuple result, passing failure along as NaN: a failed call is caught here,
// and a failed lookup or a non-numeric element in as_double. The elements of _sd_mpp read this way
// below are 0 for Isc, 1 for Voc, 2 for Imp and 3 for Vmp.
double number_at(const PyResult& tuple, std::int64_t index) {
  if (!tuple.ok()) return kNaN;
  return as_double(qv::get_item(tuple.value(), i(index)));
}

// The reference module of the single-diode cases.
struct Module {
  // Currents are in amperes, resistances in ohms, and a is the nNsVth of the requests, in volts.
  // The values repeat the 9 A rows of the SingleDiode test, so the unrounded numbers of the direct
  // calls can be held against the rounded ones there. Changing a default invalidates the literals
  // in the solver tests.
  double IL = 9, I0 = 1e-10, Rs = 0.3, Rsh = 400, a = 1.9;
};

// ---------------------------------------------------------------------------
// Worked examples through solve

TEST(PvSolve, SingleDiode) {
  // Several rows can be checked by hand. At I = IL the diode and shunt currents must cancel, which
  // forces V + I Rs = 0, so V = -9 x 0.3 = -2.7 V and P = -24.3 W. With Rs = 0 and a shunt of 1e15
  // ohm, Voc is close to ln(5 / 1e-10) = 24.635 V. The huge shunt is how an ideal cell is written,
  // since zero ohms is refused. The fill factor is Pmp / (Isc Voc): 335.252 / (8.99326 x 47.8984)
  // = 0.7783.
  expect_worked_cases({
      {"voltage at 8 A", "energy_single_diode_voltage",
       R"("I": "8 A", "IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V")",
       {{"V", 41.1302081792}, {"P", 329.041665434}}},
      {"open circuit of an ideal cell", "energy_single_diode_voltage",
       R"("I": "0 A", "IL": "5 A", "I0": "1e-10 A", "Rs": "0 ohm", "Rsh": "1e15 ohm", "nNsVth": "1 V")",
       {{"V", 24.6352888424}, {"P", 0.0}}},
      {"current equal to IL gives a negative voltage", "energy_single_diode_voltage",
       R"("I": "9 A", "IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V")",
       {{"V", -2.7}, {"P", -24.3}}},
      {"voltage at zero current is Voc", "energy_single_diode_voltage",
       R"("I": "0 A", "IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V")",
       {{"V", 47.8983940745}, {"P", 0.0}}},
      {"current at 30 V", "energy_single_diode_current",
       R"("V": "30 V", "IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V")",
       {{"I", 8.91537153425}, {"P", 267.461146028}}},
      {"current at 1 V", "energy_single_diode_current",
       R"("V": "1 V", "IL": "5 A", "I0": "1e-10 A", "Rs": "0 ohm", "Rsh": "100 ohm", "nNsVth": "1 V")",
       {{"I", 4.98999999983}, {"P", 4.98999999983}}},
      {"current at zero voltage is Isc", "energy_single_diode_current",
       R"("V": "0 V", "IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V")",
       {{"I", 8.99325505839}, {"P", 0.0}}},
      {"maximum power point", "energy_single_diode_mpp",
       R"("IL": "9 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "400 ohm", "nNsVth": "1.9 V")",
       {{"Isc", 8.99325505839},
        {"Voc", 47.8983940745},
        {"Imp", 8.46542140962},
        {"Vmp", 39.6025119317},
        {"Pmp", 335.251952381},
        {"FF", 0.778275666973}}},
      {"maximum power point of an ideal cell", "energy_single_diode_mpp",
       R"("IL": "5 A", "I0": "1e-10 A", "Rs": "0 ohm", "Rsh": "1e15 ohm", "nNsVth": "1 V")",
       {{"Isc", 5.0},
        {"Voc", 24.6352888424},
        {"Imp", 4.77798348762},
        {"Vmp", 21.5208474106},
        {"Pmp", 102.826253567},
        {"FF", 0.834788292723}}},
  });
}

// The two procedures share their inputs here: the De Soto step translates the reference parameters
// to the given irradiance and temperature, and the module procedure reports the maximum power
// point for the translated set. Running both on the same request text lets a wrong module result
// be traced to one half or the other.
TEST(PvSolve, DeSotoAndModule) {
  // By hand for this request: IL = 0.8 x (9 + 0.004 x 20) = 7.264 A, Rsh = 400 x 1000 / 800 = 500
  // ohm, and nNsVth = 1.9 x 318.15 / 298.15 = 2.02745 V. Rs does not change. The saturation
  // current grows some 23 times over 20 K, which is what pulls Voc down from 47.9 V to 44.3 V.
  const char* const at_45C =
      R"("G": "800 W/m^2", "T_cell": "45 degC", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
         "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")";
  // At 1000 W/m^2 and 298.15 K each correction is the identity: the temperature difference is
  // zero, so alpha_sc has no effect, and the ratios are one. The parameters must come back as they
  // went in.
  const char* const at_reference =
      R"("G": "1000 W/m^2", "T_cell": "298.15 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
         "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")";
  // These are the numbers of the maximum power point row in the SingleDiode test. Since the
  // translation changes nothing at the reference conditions, the module procedure has to reproduce
  // them; a difference would mean the two routes to the maximum power point have drifted apart.
  const std::vector<Expected> mpp_at_reference = {{"Isc", 8.99325505839}, {"Voc", 47.8983940745},
                                                  {"Imp", 8.46542140962}, {"Vmp", 39.6025119317},
                                                  {"Pmp", 335.251952381}, {"FF", 0.778275666973}};
  // The negative photocurrent is 0.8 x (9 - 1 x 20) = -8.8 A. The translation reports it without
  // complaint, while the module procedure refuses the same inputs in the refusal table below. The
  // rows at 200 K and 400 K show that both temperature limits are admitted; alpha_sc = 0 keeps IL
  // at 9 A there whatever the temperature. The ideal module gives its temperature as 25 degC,
  // which must convert to exactly the reference 298.15 K.
  expect_worked_cases({
      {"de soto at 800 W/m^2 and 45 degC", "energy_desoto_parameters", at_45C,
       {{"IL", 7.264}, {"I0", 2.34884122034e-09}, {"Rs", 0.3}, {"Rsh", 500.0}, {"nNsVth", 2.02745262452}}},
      {"de soto at the reference conditions", "energy_desoto_parameters", at_reference,
       {{"IL", 9.0}, {"I0", 1e-10}, {"Rs", 0.3}, {"Rsh", 400.0}, {"nNsVth", 1.9}}},
      {"de soto with no series resistance", "energy_desoto_parameters",
       R"("G": "1000 W/m^2", "T_cell": "298.15 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0 ohm")",
       {{"Rs", 0.0}}},
      {"de soto negative photocurrent", "energy_desoto_parameters",
       R"("G": "800 W/m^2", "T_cell": "318.15 K", "alpha_sc": -1, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       {{"IL", -8.8}}},
      {"de soto at 200 K", "energy_desoto_parameters",
       R"("G": "1000 W/m^2", "T_cell": "200 K", "alpha_sc": 0, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       {{"IL", 9.0}}},
      {"de soto at 400 K", "energy_desoto_parameters",
       R"("G": "1000 W/m^2", "T_cell": "400 K", "alpha_sc": 0, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       {{"IL", 9.0}}},
      {"module at 800 W/m^2 and 45 degC", "energy_pv_module_at_conditions", at_45C,
       {{"Isc", 7.25964420895},
        {"Voc", 44.279581395},
        {"Imp", 6.79028942586},
        {"Vmp", 36.3735020961},
        {"Pmp", 246.986606665},
        {"FF", 0.768341976009}}},
      {"module at the reference conditions", "energy_pv_module_at_conditions", at_reference, mpp_at_reference},
      {"ideal module at the reference conditions", "energy_pv_module_at_conditions",
       R"("G": "1000 W/m^2", "T_cell": "25 degC", "alpha_sc": 0.004, "a_ref": "1 V", "IL_ref": "5 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "1e15 ohm", "Rs": "0 ohm")",
       {{"Isc", 5.0},
        {"Voc", 24.6352888424},
        {"Imp", 4.77798348762},
        {"Vmp", 21.5208474106},
        {"Pmp", 102.826253567},
        {"FF", 0.834788292723}}},
  });
}

// The limits of the accepted ranges are tested as valid input here and values just outside them in
// the refusal table, so loosening or tightening a check breaks one of the two tests.
TEST(PvSolve, PvWatts) {
  // DC power is pdc0 x G / 1000 x (1 + gamma (T - 298.15)): 5000 x 0.8 x 0.92 = 3680 W. Nothing
  // clamps the derate, so gamma = -0.02 at 400 K gives 5000 x (1 - 2.037) = -5185 W. The inverter
  // is limited to 0.96 x 5000 = 4800 W, reaching the limit already counts as clipped, and 6000 W
  // in gives 4800 / 6000 = 0.8. At 10 W the output is held at zero. Losses multiply: 0.885818
  // without shading times 0.97 is the default 0.859243.
  expect_worked_cases({
      {"dc at 800 W/m^2 and 45 degC", "energy_pvwatts_dc",
       R"("G_eff": "800 W/m^2", "T_cell": "318.15 K", "pdc0": "5000 W", "gamma": -0.004)",
       {{"pdc", 3680.0}, {"pdc_kW", 3.68}}},
      {"dc with gamma -0.0065", "energy_pvwatts_dc",
       R"("G_eff": "800 W/m^2", "T_cell": "318.15 K", "pdc0": "5000 W", "gamma": -0.0065)", {{"pdc", 3480.0}}},
      {"dc at standard conditions", "energy_pvwatts_dc",
       R"("G_eff": "1000 W/m^2", "T_cell": "298.15 K", "pdc0": "5000 W", "gamma": -0.004)", {{"pdc", 5000.0}}},
      {"dc in the dark", "energy_pvwatts_dc",
       R"("G_eff": "0 W/m^2", "T_cell": "298.15 K", "pdc0": "5000 W", "gamma": -0.004)",
       {{"pdc", 0.0}, {"pdc_kW", 0.0}}},
      {"dc gamma at its upper bound", "energy_pvwatts_dc",
       R"("G_eff": "1000 W/m^2", "T_cell": "150 K", "pdc0": "5000 W", "gamma": 0.01)", {{"pdc", -2407.5}}},
      {"dc gamma at its lower bound", "energy_pvwatts_dc",
       R"("G_eff": "1000 W/m^2", "T_cell": "150 K", "pdc0": "5000 W", "gamma": -0.02)", {{"pdc", 19815.0}}},
      {"dc negative derate", "energy_pvwatts_dc",
       R"("G_eff": "1000 W/m^2", "T_cell": "400 K", "pdc0": "5000 W", "gamma": -0.02)",
       {{"pdc", -5185.0}, {"pdc_kW", -5.185}}},
      {"inverter at its rating", "energy_pvwatts_inverter", R"("pdc": "5000 W", "pdc0": "5000 W")",
       {{"pac", 4800.0}, {"efficiency", 0.96}, {"clipped", true}}},
      {"inverter at part load", "energy_pvwatts_inverter", R"("pdc": "2000 W", "pdc0": "5000 W")",
       {{"pac", 1921.7333195}, {"efficiency", 0.960866659749}, {"clipped", false}}},
      {"inverter overloaded", "energy_pvwatts_inverter", R"("pdc": "6000 W", "pdc0": "5000 W")",
       {{"pac", 4800.0}, {"efficiency", 0.8}, {"clipped", true}}},
      {"inverter at a very light load", "energy_pvwatts_inverter", R"("pdc": "10 W", "pdc0": "5000 W")",
       {{"pac", 0.0}, {"efficiency", 0.0}, {"clipped", false}}},
      // The unrounded output is 4999.999999999999: not clipped.
      {"inverter with eta_nom 1", "energy_pvwatts_inverter", R"("pdc": "5000 W", "pdc0": "5000 W", "eta_nom": 1)",
       {{"pac", 5000.0}, {"efficiency", 1.0}, {"clipped", false}}},
      {"losses by default", "energy_pvwatts_losses", "",
       {{"total_loss", 0.140756606883}, {"performance_factor", 0.859243393117}, {"total_loss_pct", 14.0756606883}}},
      {"losses stating the defaults", "energy_pvwatts_losses", R"("soiling": 0.02, "shading": 0.03)",
       {{"total_loss", 0.140756606883}, {"performance_factor", 0.859243393117}, {"total_loss_pct", 14.0756606883}}},
      {"losses without shading", "energy_pvwatts_losses", R"("shading": 0)",
       {{"total_loss", 0.114182068951}, {"performance_factor", 0.885817931049}, {"total_loss_pct", 11.4182068951}}},
      {"losses of availability alone", "energy_pvwatts_losses",
       R"("soiling": 0, "shading": 0, "snow": 0, "mismatch": 0, "wiring": 0, "connections": 0, "lid": 0,
          "nameplate_rating": 0, "age": 0, "availability": 0.1)",
       {{"total_loss", 0.1}, {"performance_factor", 0.9}, {"total_loss_pct", 10.0}}},
  });
}

// The array rows chain two models tested separately: the NOCT cell temperature is computed first
// and then fed to the PVWatts derate. Rows in the dark isolate the air temperature, because the
// irradiance term vanishes.
TEST(PvSolve, CellTemperatureAndArray) {
  // SAPM at 25 degC, 1 m/s, close mount: 25 + 1000 x exp(-2.98 - 0.0471) = 73.456 for the module,
  // plus 1 K for the cell. NOCT: 25 + 800 / 800 x (45 - 20) = 50. Faiman: 20 + 800 / (30 + 10 x 1)
  // = 40. Array at 1000 W/m^2: the cell reaches 56.25 degC, the derate is 1 - 0.004 x 31.25 =
  // 0.875, and the output 8750 W. Below 25 degC the derate exceeds one, and a steep gamma can turn
  // it negative; neither is clamped.
  expect_worked_cases({
      {"sapm open rack glass/glass, still air", "energy_cell_temperature_sapm",
       R"("poa": "1000 W/m^2", "T_air": "283.15 K", "wind": "0 m/s", "mount": "open_rack_glass_glass")",
       {{"T_module_C", 41.1170306611}, {"T_cell_C", 44.1170306611}, {"T_cell", 317.267030661}}},
      {"sapm open rack glass/glass", "energy_cell_temperature_sapm",
       R"("poa": "1000 W/m^2", "T_air": "298.15 K", "wind": "1 m/s", "mount": "open_rack_glass_glass")",
       {{"T_module_C", 54.3225040925}, {"T_cell_C", 57.3225040925}}},
      {"sapm close mount glass/glass", "energy_cell_temperature_sapm",
       R"("poa": "1000 W/m^2", "T_air": "298.15 K", "wind": "1 m/s", "mount": "close_mount_glass_glass")",
       {{"T_module_C", 73.4559568404}, {"T_cell_C", 74.4559568404}}},
      {"sapm open rack glass/polymer", "energy_cell_temperature_sapm",
       R"("poa": "1000 W/m^2", "T_air": "298.15 K", "wind": "1 m/s", "mount": "open_rack_glass_polymer")",
       {{"T_module_C", 51.3839343874}, {"T_cell_C", 54.3839343874}}},
      {"sapm insulated back", "energy_cell_temperature_sapm",
       R"("poa": "1000 W/m^2", "T_air": "298.15 K", "wind": "1 m/s", "mount": "insulated_back_glass_polymer")",
       {{"T_module_C", 82.5270504036}, {"T_cell_C", 82.5270504036}}},
      {"sapm in the dark", "energy_cell_temperature_sapm",
       R"("poa": "0 W/m^2", "T_air": "283.15 K", "wind": "0 m/s", "mount": "open_rack_glass_glass")",
       {{"T_module_C", 10.0}, {"T_cell_C", 10.0}, {"T_cell", 283.15}}},
      {"noct", "energy_cell_temperature_noct", R"("poa": "800 W/m^2", "T_air": "298.15 K", "noct": "318.15 K")",
       {{"T_cell", 323.15}, {"T_cell_C", 50.0}}},
      {"noct in the dark", "energy_cell_temperature_noct", R"("poa": "0 W/m^2", "T_air": "298.15 K", "noct": "318.15 K")",
       {{"T_cell", 298.15}, {"T_cell_C", 25.0}}},
      {"faiman still air", "energy_cell_temperature_faiman",
       R"("poa": "1000 W/m^2", "T_air": "298.15 K", "wind": "0 m/s")", {{"T_cell", 338.15}, {"T_cell_C", 65.0}}},
      {"faiman in wind", "energy_cell_temperature_faiman",
       R"("poa": "1000 W/m^2", "T_air": "298.15 K", "wind": "2 m/s")",
       {{"T_cell", 324.003154085}, {"T_cell_C", 50.8531540848}}},
      {"faiman own coefficients", "energy_cell_temperature_faiman",
       R"("poa": "800 W/m^2", "T_air": "293.15 K", "wind": "1 m/s", "u0": 30, "u1": 10)",
       {{"T_cell", 313.15}, {"T_cell_C", 40.0}}},
      {"faiman without wind coefficient", "energy_cell_temperature_faiman",
       R"("poa": "1000 W/m^2", "T_air": "298.15 K", "wind": "7 m/s", "u1": 0)", {{"T_cell_C", 65.0}}},
      {"air temperature at 150 K", "energy_cell_temperature_faiman",
       R"("poa": "0 W/m^2", "T_air": "150 K", "wind": "0 m/s")", {{"T_cell", 150.0}}},
      {"air temperature at 400 K", "energy_cell_temperature_noct",
       R"("poa": "0 W/m^2", "T_air": "400 K", "noct": "318.15 K")", {{"T_cell", 400.0}}},
      {"array at 800 W/m^2", "energy_pv_array_output",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "noct": "318.15 K", "pdc0": "10000 W", "gamma": -0.004)",
       {{"T_cell", 323.15}, {"T_cell_C", 50.0}, {"pdc", 7200.0}, {"derate", 0.9}}},
      {"array with gamma -0.0065", "energy_pv_array_output",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "noct": "318.15 K", "pdc0": "10000 W", "gamma": -0.0065)",
       {{"pdc", 6700.0}, {"derate", 0.8375}}},
      {"array at 1000 W/m^2", "energy_pv_array_output",
       R"("poa": "1000 W/m^2", "T_air": "298.15 K", "noct": "318.15 K", "pdc0": "10000 W", "gamma": -0.004)",
       {{"T_cell", 329.4}, {"T_cell_C", 56.25}, {"pdc", 8750.0}, {"derate", 0.875}}},
      {"array below 25 degC", "energy_pv_array_output",
       R"("poa": "200 W/m^2", "T_air": "283.15 K", "noct": "318.15 K", "pdc0": "5000 W", "gamma": -0.0035)",
       {{"T_cell_C", 16.25}, {"pdc", 1030.625}, {"derate", 1.030625}}},
      {"array negative output", "energy_pv_array_output",
       R"("poa": "1000 W/m^2", "T_air": "313.15 K", "noct": "323.15 K", "pdc0": "10000 W", "gamma": -0.02)",
       {{"T_cell_C", 77.5}, {"pdc", -500.0}, {"derate", -0.05}}},
  });
}

// The two modifiers treat grazing angles differently. The physical one falls towards zero as the
// angle nears 90 and refuses 90 itself, whereas the ASHRAE one accepts angles up to and including
// 180 and answers zero from 90 on.
TEST(PvSolve, IncidenceAngleModifiers) {
  // ASHRAE is 1 - b0 (1 / cos(aoi) - 1). At 60 degrees 1 / cos is 2, giving 1 - 0.05 = 0.95. At 87
  // degrees it still yields 0.0946, but at 88 the expression is about -0.38 and is floored at
  // zero; the pair brackets the point where the floor takes over. In the physical model K = 0 and
  // L = 0 remove the absorption, leaving the reflection losses alone.
  expect_worked_cases({
      {"physical at normal incidence", "energy_iam_physical", R"("aoi": 0)", {{"iam", 1.0}}},
      {"physical at 30", "energy_iam_physical", R"("aoi": 30)", {{"iam", 0.99788686302}}},
      {"physical at 45", "energy_iam_physical", R"("aoi": 45)", {{"iam", 0.987977881486}}},
      {"physical at 60", "energy_iam_physical", R"("aoi": 60)", {{"iam", 0.946002914223}}},
      {"physical at 75", "energy_iam_physical", R"("aoi": 75)", {{"iam", 0.774060674908}}},
      {"physical at 85", "energy_iam_physical", R"("aoi": 85)", {{"iam", 0.400879150318}}},
      {"physical at 89", "energy_iam_physical", R"("aoi": 89)", {{"iam", 0.0992251933076}}},
      {"physical at 89.9", "energy_iam_physical", R"("aoi": 89.9)", {{"iam", 0.0104487112107}}},
      {"physical reflection only", "energy_iam_physical", R"("aoi": 60, "n": 1.5, "K": 0, "L": "0 m")",
       {{"iam", 0.948763840831}}},
      {"ashrae at 0", "energy_iam_ashrae", R"("aoi": 0)", {{"iam", 1.0}}},
      {"ashrae at 30", "energy_iam_ashrae", R"("aoi": 30)", {{"iam", 0.992264973081}}},
      {"ashrae at 60", "energy_iam_ashrae", R"("aoi": 60)", {{"iam", 0.95}}},
      {"ashrae at 80", "energy_iam_ashrae", R"("aoi": 80)", {{"iam", 0.762061475843}}},
      {"ashrae at 87", "energy_iam_ashrae", R"("aoi": 87)", {{"iam", 0.0946338695351}}},
      {"ashrae floor at 88", "energy_iam_ashrae", R"("aoi": 88)", {{"iam", 0.0}}},
      {"ashrae at 90", "energy_iam_ashrae", R"("aoi": 90)", {{"iam", 0.0}}},
      {"ashrae at 120", "energy_iam_ashrae", R"("aoi": 120)", {{"iam", 0.0}}},
      {"ashrae at 180", "energy_iam_ashrae", R"("aoi": 180)", {{"iam", 0.0}}},
  });
}

// Random requests over the working ranges, against the same formulas in
// CPython (gen_pv_cases.py).
TEST(PvSolve, ReferenceCases) {
  // The include is expanded inside the braces, so the file must consist of initializer elements
  // that are valid at this spot, with no declarations of its own. The cases have to be regenerated
  // when a formula changes its order of operations, because that can move the last digits.
  expect_reference_cases(
      {
#include "pv_reference_cases.inc"
      },
      OutputsCompared::kInOrderAsJson);
}

// ---------------------------------------------------------------------------
// Refusals through solve

TEST(PvRefusals, ThroughSolve) {
  // One message covers four parameters, as they are checked together before the series resistance.
  // The rows below make different members of the group zero and must get the same text.
  const char* const sd_message = "the photocurrent, saturation current, shunt resistance and nNsVth must be a positive number";
  // Many rows break two rules at once to fix the order of the checks: irradiance before cell
  // temperature (G = 0 with 500 K), air temperature before wind, wind before u0, u0 before u1,
  // NOCT before the rating, the rating before gamma. Reordering checks in a body changes which
  // message wins and fails here. The open circuit row needs ln(1 / 1e-310) = 713.8 V, past the
  // cutoff at an exponent of 700. The opaque glazing has K L = 400000 x 0.002 = 800, and exp(-800)
  // is zero in a double.
  expect_refusals_of({
      // Single-diode procedures
      {"zero saturation current", "energy_single_diode_voltage",
       R"("I": "0 A", "IL": "5 A", "I0": "0 A", "Rs": "0 ohm", "Rsh": "100 ohm", "nNsVth": "1 V")", sd_message},
      {"zero shunt resistance", "energy_single_diode_current",
       R"("V": "1 V", "IL": "5 A", "I0": "1e-10 A", "Rs": "0 ohm", "Rsh": "0 ohm", "nNsVth": "1 V")", sd_message},
      {"negative series resistance", "energy_single_diode_mpp",
       R"("IL": "5 A", "I0": "1e-10 A", "Rs": "-0.1 ohm", "Rsh": "100 ohm", "nNsVth": "1 V")",
       "the series resistance must be zero or positive"},
      {"positivity before series resistance", "energy_single_diode_mpp",
       R"("IL": "0 A", "I0": "1e-10 A", "Rs": "-1 ohm", "Rsh": "100 ohm", "nNsVth": "1 V")", sd_message},
      {"far negative voltage", "energy_single_diode_current",
       R"("V": "-1000 V", "IL": "5 A", "I0": "1e-10 A", "Rs": "0 ohm", "Rsh": "100 ohm", "nNsVth": "1 V")",
       "no root in the interval"},
      {"voltage beyond the cutoff", "energy_single_diode_current",
       R"("V": "800 V", "IL": "5 A", "I0": "1e-10 A", "Rs": "0 ohm", "Rsh": "100 ohm", "nNsVth": "1 V")",
       "no solution for the current at this voltage"},
      {"open circuit beyond the cutoff", "energy_single_diode_mpp",
       R"("IL": "1 A", "I0": "1e-310 A", "Rs": "0 ohm", "Rsh": "1e15 ohm", "nNsVth": "1 V")",
       "no root in the interval"},
      // De Soto and the module
      {"zero irradiance", "energy_desoto_parameters",
       R"("G": "0 W/m^2", "T_cell": "500 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       "the effective irradiance must be a positive number"},
      {"cell at 199.99 K", "energy_desoto_parameters",
       R"("G": "800 W/m^2", "T_cell": "199.99 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       "the cell temperature must lie between 200 K and 400 K"},
      {"cell at 400.01 K", "energy_desoto_parameters",
       R"("G": "800 W/m^2", "T_cell": "400.01 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       "the cell temperature must lie between 200 K and 400 K"},
      {"zero band gap", "energy_desoto_parameters",
       R"("G": "800 W/m^2", "T_cell": "318.15 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm", "EgRef": 0)",
       "a_ref, IL_ref, I0_ref, Rsh_ref and EgRef must be a positive number"},
      {"negative shunt resistance", "energy_desoto_parameters",
       R"("G": "800 W/m^2", "T_cell": "318.15 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "-400 ohm", "Rs": "0.3 ohm")",
       "a_ref, IL_ref, I0_ref, Rsh_ref and EgRef must be a positive number"},
      {"negative Rs", "energy_desoto_parameters",
       R"("G": "800 W/m^2", "T_cell": "318.15 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "-0.1 ohm")",
       "Rs must be zero or positive"},
      {"module at 500 K", "energy_pv_module_at_conditions",
       R"("G": "1000 W/m^2", "T_cell": "500 K", "alpha_sc": 0.004, "a_ref": "1 V", "IL_ref": "5 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "1e15 ohm", "Rs": "0 ohm")",
       "the cell temperature must lie between 200 K and 400 K"},
      {"module with a negative photocurrent", "energy_pv_module_at_conditions",
       R"("G": "800 W/m^2", "T_cell": "318.15 K", "alpha_sc": -1, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       "the maximum power point is not in the first quadrant for these parameters"},
      {"module with no photocurrent", "energy_pv_module_at_conditions",
       R"("G": "800 W/m^2", "T_cell": "318.15 K", "alpha_sc": -0.45, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       "the maximum power point is not in the first quadrant for these parameters"},
      {"module in the dark", "energy_pv_module_at_conditions",
       R"("G": "0 W/m^2", "T_cell": "318.15 K", "alpha_sc": 0.004, "a_ref": "1.9 V", "IL_ref": "9 A",
          "I0_ref": "1e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.3 ohm")",
       "the effective irradiance must be a positive number"},
      // PVWatts
      {"gamma -0.4", "energy_pvwatts_dc",
       R"("G_eff": "800 W/m^2", "T_cell": "318.15 K", "pdc0": "5000 W", "gamma": -0.4)",
       "the temperature coefficient gamma must lie between -0.02 and 0.01 per K (e.g. -0.004 or -0.4%)"},
      {"gamma above 0.01", "energy_pvwatts_dc",
       R"("G_eff": "800 W/m^2", "T_cell": "318.15 K", "pdc0": "5000 W", "gamma": 0.0101)",
       "the temperature coefficient gamma must lie between -0.02 and 0.01 per K (e.g. -0.004 or -0.4%)"},
      {"dc cell at 400.5 K", "energy_pvwatts_dc",
       R"("G_eff": "800 W/m^2", "T_cell": "400.5 K", "pdc0": "5000 W", "gamma": -0.004)",
       "the cell temperature must lie between 150 K and 400 K"},
      {"dc negative irradiance", "energy_pvwatts_dc",
       R"("G_eff": "-1 W/m^2", "T_cell": "500 K", "pdc0": "5000 W", "gamma": -0.004)",
       "the effective irradiance must be zero or positive"},
      {"dc zero rating", "energy_pvwatts_dc",
       R"("G_eff": "800 W/m^2", "T_cell": "318.15 K", "pdc0": "0 W", "gamma": -0.004)",
       "the DC rating pdc0 must be a positive number"},
      {"inverter without input", "energy_pvwatts_inverter", R"("pdc": "0 W", "pdc0": "5000 W")",
       "the DC input power must be a positive number"},
      {"inverter without rating", "energy_pvwatts_inverter", R"("pdc": "10 W", "pdc0": "0 W")",
       "the inverter DC rating pdc0 must be a positive number"},
      {"eta_nom 0.5", "energy_pvwatts_inverter", R"("pdc": "2000 W", "pdc0": "5000 W", "eta_nom": 0.5)",
       "the efficiencies must lie between 0.5 and 1"},
      {"eta_ref above 1", "energy_pvwatts_inverter", R"("pdc": "2000 W", "pdc0": "5000 W", "eta_ref": 1.01)",
       "the efficiencies must lie between 0.5 and 1"},
      {"soiling 120%", "energy_pvwatts_losses", R"("soiling": 1.2)", "the soiling loss must lie between 0 and 100%"},
      {"soiling 100%", "energy_pvwatts_losses", R"("soiling": 1)", "the soiling loss must lie between 0 and 100%"},
      {"first loss in table order", "energy_pvwatts_losses", R"("shading": 1.5, "soiling": 1.2)",
       "the soiling loss must lie between 0 and 100%"},
      {"negative age loss", "energy_pvwatts_losses", R"("age": -0.01)", "the age loss must lie between 0 and 100%"},
      {"nameplate rating loss", "energy_pvwatts_losses", R"("nameplate_rating": 2)",
       "the nameplate_rating loss must lie between 0 and 100%"},
      // Cell temperatures and the array
      {"noct negative irradiance", "energy_cell_temperature_noct",
       R"("poa": "-800 W/m^2", "T_air": "500 K", "noct": "318.15 K")",
       "the plane-of-array irradiance must be zero or positive"},
      {"noct at 420 K", "energy_cell_temperature_noct", R"("poa": "800 W/m^2", "T_air": "298.15 K", "noct": "420 K")",
       "the NOCT must lie between 150 K and 400 K"},
      {"air at 149.9 K", "energy_cell_temperature_sapm",
       R"("poa": "800 W/m^2", "T_air": "149.9 K", "wind": "-1 m/s", "mount": "open_rack_glass_glass")",
       "the air temperature must lie between 150 K and 400 K"},
      {"air at 400.1 K", "energy_cell_temperature_faiman",
       R"("poa": "800 W/m^2", "T_air": "400.1 K", "wind": "1 m/s")",
       "the air temperature must lie between 150 K and 400 K"},
      {"sapm negative wind", "energy_cell_temperature_sapm",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "wind": "-1 m/s", "mount": "open_rack_glass_glass")",
       "the wind speed must be zero or positive"},
      {"faiman negative wind", "energy_cell_temperature_faiman",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "wind": "-1 m/s", "u0": 0)",
       "the wind speed must be zero or positive"},
      {"faiman u0 zero", "energy_cell_temperature_faiman",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "wind": "1 m/s", "u0": 0, "u1": -1)", "u0 must be a positive number"},
      {"faiman u1 negative", "energy_cell_temperature_faiman",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "wind": "1 m/s", "u1": -1)", "u1 must be zero or positive"},
      {"array in the dark", "energy_pv_array_output",
       R"("poa": "0 W/m^2", "T_air": "298.15 K", "noct": "318.15 K", "pdc0": "10000 W", "gamma": -0.004)",
       "the plane-of-array irradiance must be a positive number"},
      {"array noct out of range", "energy_pv_array_output",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "noct": "100 K", "pdc0": "0 W", "gamma": -0.004)",
       "the NOCT must lie between 150 K and 400 K"},
      {"array zero rating", "energy_pv_array_output",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "noct": "318.15 K", "pdc0": "0 W", "gamma": -0.4)",
       "the DC rating pdc0 must be a positive number"},
      {"array gamma -0.4", "energy_pv_array_output",
       R"("poa": "800 W/m^2", "T_air": "298.15 K", "noct": "318.15 K", "pdc0": "10000 W", "gamma": -0.4)",
       "the temperature coefficient gamma must lie between -0.02 and 0.01 per K (e.g. -0.004 or -0.4%)"},
      // Incidence-angle modifiers
      {"physical at 90", "energy_iam_physical", R"("aoi": 90)",
       "the angle of incidence must lie between 0 and 90 degrees"},
      {"physical at 95", "energy_iam_physical", R"("aoi": 95)",
       "the angle of incidence must lie between 0 and 90 degrees"},
      {"physical below 0", "energy_iam_physical", R"("aoi": -1, "n": 1)",
       "the angle of incidence must lie between 0 and 90 degrees"},
      {"index 1", "energy_iam_physical", R"("aoi": 30, "n": 1)", "the refractive index must lie between 1 and 3"},
      {"index 3", "energy_iam_physical", R"("aoi": 30, "n": 3)", "the refractive index must lie between 1 and 3"},
      {"negative thickness", "energy_iam_physical", R"("aoi": 30, "L": "-1 mm")",
       "the extinction coefficient K and the thickness L must be zero or positive"},
      // The attenuation exp(-K L) underflows: no light passes the glass.
      {"opaque glazing", "energy_iam_physical", R"("aoi": 30, "K": 400000, "L": "2 mm")",
       "the extinction coefficient K and the thickness L are too large: the glazing lets no light through"},
      {"opaque glazing at normal incidence", "energy_iam_physical", R"("aoi": 0, "K": 1e200, "L": "1e200 m")",
       "the extinction coefficient K and the thickness L are too large: the glazing lets no light through"},
      {"ashrae at 180.5", "energy_iam_ashrae", R"("aoi": 180.5)",
       "the angle of incidence must lie between 0 and 180 degrees"},
      {"angle before coefficient", "energy_iam_ashrae", R"("aoi": 200, "b0": 2)",
       "the angle of incidence must lie between 0 and 180 degrees"},
      {"b0 2", "energy_iam_ashrae", R"("aoi": 60, "b0": 2)", "b0 must lie between 0 and 1"},
      {"b0 0", "energy_iam_ashrae", R"("aoi": 60, "b0": 0)", "b0 must lie between 0 and 1"},
      {"b0 1", "energy_iam_ashrae", R"("aoi": 60, "b0": 1)", "b0 must lie between 0 and 1"},
      {"b0 before the zero region", "energy_iam_ashrae", R"("aoi": 120, "b0": 2)", "b0 must lie between 0 and 1"},
  });
}

// Only the outcome is compared, not a message. A value that is present but not admitted gives
// kInvalidInput, and a required value that is absent gives kNeedsInput; the two must stay
// distinct, since the caller has to correct an input in one case and supply one in the other.
TEST(PvRefusals, EngineAnswersBeforeTheBody) {
  // A mounting outside the four choices and a missing wind speed never reach
  // a body.
  EXPECT_EQ(solve_text("energy_cell_temperature_sapm",
                         R"("poa": "1000 W/m^2", "T_air": "283.15 K", "wind": "0 m/s", "mount": "on_the_moon")")
                .outcome,
            qv::kInvalidInput);
  // The request also omits u0 and u1, but worked rows above solve without them because they have
  // defaults. What is asked for is therefore the wind speed, which must not silently default to
  // still air.
  EXPECT_EQ(solve_text("energy_cell_temperature_faiman", R"("poa": "1000 W/m^2", "T_air": "298.15 K")").outcome,
            qv::kNeedsInput);
  // Rsh is the input left out. It has no default standing for an ideal cell; whoever wants one has
  // to state a very large shunt resistance, as the worked rows do with 1e15 ohm.
  EXPECT_EQ(solve_text("energy_single_diode_mpp", R"("IL": "5 A", "I0": "1e-10 A", "Rs": "0 ohm", "nNsVth": "1 V")")
                .outcome,
            qv::kNeedsInput);
}

// ---------------------------------------------------------------------------
// The single-diode solvers called directly

TEST(PvSingleDiode, SolversAgreeWithTheMaximumPowerPoint) {
  // The unmodified defaults are needed: the bit-exact literals below hold for these five values
  // only.
  const Module m;
  // Called without the parameter check a request passes through, so the arguments must already be
  // valid. The order is IL, I0, Rs, Rsh, nNsVth.
  const PyResult point = energy::_sd_mpp(f(m.IL), f(m.I0), f(m.Rs), f(m.Rsh), f(m.a));
  ASSERT_TRUE(point.ok()) << shown(point);
  // The short circuit is the current at zero voltage, so the leading argument here is V.
  const PyResult Isc = energy::single_diode_current_solve(f(0.0), f(m.IL), f(m.I0), f(m.Rs), f(m.Rsh), f(m.a));
  const PyResult Voc = energy::single_diode_voltage_solve(f(0.0), f(m.IL), f(m.I0), f(m.Rs), f(m.Rsh), f(m.a));
  ASSERT_TRUE(Isc.ok() && Voc.ok());
  // Exact equality is intended. The tuple's Isc must be the very double the current solver
  // returns; a different bracket, starting point or number of halvings in either place would show
  // up in the last bits even though both answers were accurate.
  EXPECT_EQ(number_at(point, 0), as_double(Isc));
  EXPECT_EQ(number_at(point, 1), as_double(Voc));
  // Unrounded, the solvers agree with CPython's bisection bit for bit.
  EXPECT_EQ(number_at(point, 0), 8.9932550583925);
  EXPECT_EQ(number_at(point, 1), 47.898394074455155);
  // EXPECT_EQ on doubles demands the same bits for the maximum power point too, so even a
  // harmless-looking regrouping of a sum in the search can fail it. Their product, 8.46542 x
  // 39.60251 = 335.252 W, is the Pmp of the worked example.
  EXPECT_EQ(number_at(point, 2), 8.4654214096195);
  EXPECT_EQ(number_at(point, 3), 39.602511931699446);

  // Just inside the cutoff of the exponential the open circuit is found.
  const PyResult near_cutoff = energy::_sd_mpp(f(1), f(1e-300), f(0), f(1e15), f(1));
  // An assertion and not an expectation, so that a refusal prints its own text here and the test
  // stops before comparing a meaningless NaN.
  ASSERT_TRUE(near_cutoff.ok()) << shown(near_cutoff);
  // With Rs = 0, nNsVth = 1 V and a negligible shunt current, Voc = ln(1 / 1e-300) = 300 x
  // 2.302585 = 690.775528 V. That is still below the exponent limit of 700; with 1e-310 in the
  // Failures test it would be 713.8 and is refused. The tolerance matches the six decimals of the
  // literal.
  EXPECT_NEAR(number_at(near_cutoff, 1), 690.775528, 1e-6);
}

// These calls skip the engine, so they can pass infinities, NaN and magnitudes chosen to push a
// search past its limits. Each must end in a Value error with a readable message rather than a
// number.
TEST(PvSingleDiode, Failures) {
  // The result is stored, not a callable: each solver runs while the vector is being built, before
  // the first comparison. A crash in one call therefore appears before any row name is printed.
  struct Case {
    const char* name;
    PyResult result;
    const char* message;
  };
  const Module m;
  // In the row with 1e12 A, the surplus has to flow through the 400 ohm shunt, which puts the
  // voltage near -4e14 V, while -2^39 is about -5.5e11. In the row beyond 2^29 V (about 5.4e8) the
  // exponent there is only 0.54, so with I0 = 1e-300 the diode carries practically nothing and the
  // shunt would need 1e12 V to take up 1 A. The NaN rows matter because a plain test for x <= 0 is
  // false for NaN and would let it through.
  const std::vector<Case> cases = {
      {"current below the cutoff", energy::single_diode_current_solve(f(800), f(5), f(1e-10), f(0), f(100), f(1)),
       "no solution for the current at this voltage"},
      {"current far below zero volts",
       energy::single_diode_current_solve(f(-1000), f(5), f(1e-10), f(0), f(100), f(1)), "no root in the interval"},
      // A current far above IL pushes the voltage below -2^39.
      {"voltage far below zero",
       energy::single_diode_voltage_solve(f(1e12), f(m.IL), f(m.I0), f(m.Rs), f(m.Rsh), f(m.a)),
       "no solution for the voltage at this current"},
      // Without any diode current the open circuit lies beyond 2^29 V.
      {"voltage beyond 2^29", energy::single_diode_voltage_solve(f(0), f(1), f(1e-300), f(0), f(1e12), f(1e9)),
       "no solution for the voltage at this current"},
      {"open circuit beyond the cutoff", energy::_sd_mpp(f(1), f(1e-310), f(0), f(1e15), f(1)),
       "no root in the interval"},
      {"infinite photocurrent", energy::check_single_diode_params(f(kInf), f(1e-10), f(0), f(100), f(1)),
       "the photocurrent, saturation current, shunt resistance and nNsVth must be a positive number"},
      {"NaN nNsVth", energy::check_single_diode_params(f(5), f(1e-10), f(0), f(100), f(kNaN)),
       "the photocurrent, saturation current, shunt resistance and nNsVth must be a positive number"},
      {"NaN series resistance", energy::check_single_diode_params(f(5), f(1e-10), f(kNaN), f(100), f(1)),
       "the series resistance must be zero or positive"},
  };
  // value_message also checks the kind of the error, so a row passes only with a Value error of
  // exactly this text. The name identifies the row, as every failure reports the same source
  // position.
  for (const Case& c : cases) EXPECT_EQ(value_message(c.result), c.message) << c.name;
  // The accepting counterpart of the rows above: a series resistance of exactly zero is valid, and
  // it is passed as an integer to show that the check does not insist on a float.
  EXPECT_TRUE(energy::check_single_diode_params(f(5), f(1e-10), i(0), f(100), f(1)).ok());
}

// The residual cuts the diode exponential off at an argument of 700, a little before exp itself
// leaves the range of a double near 709.8. Both sides of that limit are pinned, because the
// solvers' refusals near 700 V at nNsVth = 1 V depend on it.
TEST(PvSingleDiode, ResidualStopsAtTheCutoff) {
  // The leading arguments are the current and then the voltage. With I = 0, Rs = 0 and nNsVth = 1
  // the exponent equals the voltage, 701, just past the cutoff.
  const PyResult beyond = energy::single_diode_residual(f(0), f(701), f(5), f(1e-10), f(0), f(100), f(1));
  ASSERT_TRUE(beyond.ok());
  // The cutoff is reported as a successful value, not as an error. Minus infinity keeps the sign
  // that an enormous diode current gives the residual, so comparisons of sign still work beyond
  // the limit.
  EXPECT_EQ(as_double(beyond), -kInf);
  // The limit itself belongs to the computed side. exp(700) is about 1e304, and times I0 = 1e-300
  // the diode current is about 1e4 A, an ordinary finite number.
  const PyResult at = energy::single_diode_residual(f(0), f(700), f(5), f(1e-300), f(0), f(100), f(1));
  ASSERT_TRUE(at.ok()) << shown(at);
  // Only finiteness is asserted: the point is that the cutoff has not yet been applied, not the
  // exact size of the residual.
  EXPECT_TRUE(std::isfinite(as_double(at)));
}

// ---------------------------------------------------------------------------
// Bodies called directly: what a request cannot reach

TEST(PvBodies, DirectCalls) {
  // The same layout as in the solver failures, declared locally again because a struct inside a
  // test body is not visible outside it.
  struct Case {
    const char* name;
    PyResult result;
    const char* message;
  };
  // Values arrive here unconverted. NaN and infinity must be caught by the range checks, which
  // therefore cannot rest on a comparison that NaN makes false. Text is refused with the same
  // range message as a number out of bounds: neither the angle "30" nor the loss "1%" is parsed by
  // the body. The arguments follow the order of the procedure's inputs, with defaults written out,
  // for example EgRef 1.121 and its temperature coefficient -0.0002677 for De Soto.
  const std::vector<Case> cases = {
      {"de soto NaN temperature",
       energy::energy_desoto_parameters(f(800), f(kNaN), f(0.004), f(1.9), f(9), f(1e-10), f(400), f(0.3), f(1.121),
                                        f(-0.0002677)),
       "the cell temperature must lie between 200 K and 400 K"},
      {"de soto infinite irradiance",
       energy::energy_desoto_parameters(f(kInf), f(300), f(0.004), f(1.9), f(9), f(1e-10), f(400), f(0.3), f(1.121),
                                        f(-0.0002677)),
       "the effective irradiance must be a positive number"},
      {"noct not a number", energy::energy_cell_temperature_noct(f(800), f(298.15), f(kNaN)),
       "the NOCT must lie between 150 K and 400 K"},
      {"infinite wind", energy::energy_cell_temperature_faiman(f(800), f(298.15), f(kInf), f(25), f(6.84)),
       "the wind speed must be zero or positive"},
      {"physical NaN angle", energy::energy_iam_physical(f(kNaN), f(1.526), f(4), f(0.002)),
       "the angle of incidence must lie between 0 and 90 degrees"},
      {"physical angle as text", energy::energy_iam_physical(s("30"), f(1.526), f(4), f(0.002)),
       "the angle of incidence must lie between 0 and 90 degrees"},
      {"ashrae infinite angle", energy::energy_iam_ashrae(f(kInf), f(0.05)),
       "the angle of incidence must lie between 0 and 180 degrees"},
      {"ashrae NaN coefficient", energy::energy_iam_ashrae(f(30), f(kNaN)), "b0 must lie between 0 and 1"},
      {"losses given as text", energy::energy_pvwatts_losses(qv::new_dict({{s("lid"), s("1%")}})),
       "the lid loss must lie between 0 and 100%"},
  };
  // Comparing through value_message means a row also fails if a body lets a bad value reach the
  // arithmetic and some other kind of error comes out.
  for (const Case& c : cases) EXPECT_EQ(value_message(c.result), c.message) << c.name;

  // A mounting the engine would not admit ends in the runtime's Key error.
  const PyResult unknown = energy::energy_cell_temperature_sapm(f(1000), f(283.15), f(0), s("on_the_moon"));
  // The kind can be read only from a failed result, so the test must stop here if the call
  // succeeds.
  ASSERT_FALSE(unknown.ok());
  // The mounting is used as the key of the parameter table, and the body adds no check of its own.
  // Turning this into a Value error would change what callers of the body see.
  EXPECT_EQ(unknown.error().kind(), qv::ErrorKind::Key);
  // An exponent beyond the float range in the saturation current is the
  // runtime's Overflow, not a user error.
  const PyResult overflow = energy::energy_desoto_parameters(f(1000), f(400), f(0.004), f(1.9), f(9), f(1e-10),
                                                             f(400), f(0.3), f(1.121), f(-1));
  // The last argument makes the band gap shrink by 1 per kelvin: 1.121 x (1 - 101.85) = -113 eV at
  // 400 K. The exponent is then about 43.6 + 113 / 0.03447 = 3320, far above the limit near 709.8,
  // although each input on its own passes the range checks.
  ASSERT_FALSE(overflow.ok());
  EXPECT_EQ(overflow.error().kind(), qv::ErrorKind::Overflow);
  // Keys other than the ten losses are ignored.
  const PyResult extra = energy::energy_pvwatts_losses(qv::new_dict({{s("shading"), f(0.0)}, {s("dust"), f(0.5)}}));
  // The dictionary names only one real loss, so this also shows that the ones left out keep their
  // defaults.
  ASSERT_TRUE(extra.ok()) << shown(extra);
  // Had the unknown 0.5 been counted, the performance factor would be halved and the loss would be
  // near 56%. Instead it equals the row without shading in the PvWatts test. Exact comparison
  // works because the output is already rounded to the digits written here.
  EXPECT_EQ(as_double(qv::get_item(extra.value(), s("total_loss_pct"))), 11.4182068951);
}

// ---------------------------------------------------------------------------
// Per-thread constants

TEST(PvConstants, OneCopyPerThread) {
  // Reads the three shared constants and checks them through expectations, so a failure in one
  // does not hide the others. It captures nothing, which lets the same code run unchanged on
  // either thread.
  auto read = [] {
    const PyResult k = energy::boltzmann_ev_const();
    const PyResult table = energy::sapm_parameter_table();
    const PyResult losses = energy::pvwatts_default_losses();
    // The constant is in eV per kelvin, the unit that fits a band gap given in eV: at 298.15 K the
    // product is about 0.0257 eV. The literal is compared exactly, because its last digits feed
    // the saturation current through an exponential.
    EXPECT_EQ(as_double(k), 8.617333262145179e-05);
    // The row holds the two exponent coefficients and the cell-to-module difference in kelvin at
    // 1000 W/m^2. It is the row behind the 73.456 and 74.456 degC of the close mount example.
    EXPECT_EQ(shown(qv::get_item(table.value(), s("close_mount_glass_glass"))), "(-2.98, -0.0471, 1.0)");
    // The defaults are an ordered sequence of name and value pairs, and the order decides which
    // bad loss is reported first. The value is in percent, unlike the fractions of a request: 0.5
    // as a fraction would by itself push the performance factor below the 0.859 of the worked
    // example.
    EXPECT_EQ(shown(qv::get_item(losses.value(), i(5))), "('connections', 0.5)");
    // Guards against an added or dropped loss, either of which would shift the default total.
    EXPECT_EQ(shown(qv::py_len(losses.value())), "10");
  };
  // The test's own thread reads first, so its constants exist before the second thread starts. The
  // second read then shows that a new thread obtains complete and equal values as well, not an
  // empty or half-built copy.
  read();
  std::thread other(read);
  // The thread must be joined before it goes out of scope: destroying a joinable std::thread calls
  // std::terminate. Joining also ensures that its expectations are recorded before the test ends.
  other.join();
}

}  // namespace
