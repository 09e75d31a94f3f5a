// The procedure table: one row per capability of the model, its key, its
// inputs in the model data's order with their defaults, and its body.
// Adding a procedure is one row here and its body in its topic's file.
//
// Sections:
//   1. Defaults computed rather than written out
//   2. The table
//
// The rows' input lists equal the model data's declarations symbol for
// symbol (a test compares them with the built-in data).
#include <iterator>
#include <span>

#include "framework/dispatch.h"
#include "procedures/faults.h"
#include "procedures/flow.h"
#include "procedures/lines.h"
#include "procedures/machines.h"
#include "procedures/power.h"
#include "procedures/pv.h"
#include "procedures/solar.h"
#include "procedures/solar_sky.h"
#include "procedures/storage.h"
#include "procedures/transformers.h"
#include "procedures/wind.h"
#include "runtime/py_ops.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;

// ---------------------------------------------------------------------------
// 1. Defaults computed rather than written out

namespace {

// The wind shear exponent: 1 / 7 by the runtime's true division
// (0.14285714285714285).
PyResult default_alpha() { return qv::py_truediv(PyValue::from_int(1), PyValue::from_int(7)); }

// The band gap's temperature coefficient: the runtime's negation of
// 0.0002677.
PyResult default_degdt() { return qv::py_neg(PyValue::from_float(0.0002677)); }

}  // namespace

// ---------------------------------------------------------------------------
// 2. The table
//
// One row per procedure, sorted by key. Inputs in the model data's order;
// optional inputs carry what the body receives when they are absent. The
// last field of a row is its body once it is written.

namespace {

// The bodies declared in storage.h and defined in transformers.cpp take their inputs in row order,
// and those parameters are all plain PyValue, so the compiler would not notice two names swapped
// in a row. The table is constexpr: a default that needs runtime arithmetic is named as a function
// through opt_built, not stored as a value. Underscore sorts before lower-case letters, so
// energy_pv_module_at_conditions comes before energy_pvwatts_dc. Defaults belong to their row:
// method is "cooper" for the declination but "spencer" for the equation of time. Only
// energy_pvwatts_losses uses opt_omitted and the KeywordDict style.
constexpr ProcedureEntry kProcedures[] = {
    {"energy_actuator_disc", {req("a"), req("rho"), req("D"), req("v")},
     body_of<energy_actuator_disc>()},
    {"energy_air_mass", {req("zenith"), opt_str("model", "kastenyoung1989"), opt_float("pressure", 101325.0)},
     body_of<energy_air_mass>()},
    {"energy_angle_of_incidence", {req("tilt"), req("surface_azimuth"), req("zenith"), req("azimuth")},
     body_of<energy_angle_of_incidence>()},
    {"energy_battery_pack_sizing", {req("V_target"), req("E_target"), req("V_cell"), req("Q_cell")},
     body_of<energy_battery_pack_sizing>()},
    {"energy_battery_rc_discharge", {req("OCV"), req("R0"), req("R1"), req("C1"), req("I"), req("t")},
     body_of<energy_battery_rc_discharge>()},
    {"energy_cell_temperature_faiman",
     {req("poa"), req("T_air"), req("wind"), opt_float("u0", 25.0), opt_float("u1", 6.84)},
     body_of<energy_cell_temperature_faiman>()},
    {"energy_cell_temperature_noct", {req("poa"), req("T_air"), req("noct")},
     body_of<energy_cell_temperature_noct>()},
    {"energy_cell_temperature_sapm", {req("poa"), req("T_air"), req("wind"), req("mount")},
     body_of<energy_cell_temperature_sapm>()},
    {"energy_clear_sky_haurwitz", {req("zenith")},
     body_of<energy_clear_sky_haurwitz>()},
    {"energy_clear_sky_ineichen", {req("zenith"), req("linke_turbidity"), req("altitude"), req("n")},
     body_of<energy_clear_sky_ineichen>()},
    {"energy_coulomb_counting", {req("SOC0"), req("Q"), req("currents"), req("dt")}, body_of<energy_coulomb_counting>()},
    {"energy_critical_clearing",
     {req("Pm"), req("Pmax_pre"), req("Pmax_fault"), req("Pmax_post"), opt_none("H"), opt_none("f")},
     body_of<energy_critical_clearing>()},
    {"energy_dc_power_flow", {req("lines"), req("P")}, body_of<energy_dc_power_flow>()},
    {"energy_desoto_parameters",
     {req("G"), req("T_cell"), req("alpha_sc"), req("a_ref"), req("IL_ref"), req("I0_ref"), req("Rsh_ref"), req("Rs"),
      opt_float("EgRef", 1.121), opt_built("dEgdT", default_degdt)},
     body_of<energy_desoto_parameters>()},
    {"energy_disc_dni", {req("ghi"), req("zenith"), req("n"), opt_float("pressure", 101325.0)},
     body_of<energy_disc_dni>()},
    {"energy_dlg_fault",
     {req("X1"), req("X2"), req("X0"), opt_float("Rf", 0.0), opt_float("Xf", 0.0), opt_float("Vf", 1.0)},
     body_of<energy_dlg_fault>()},
    {"energy_droop_sharing", {req("R"), req("ratings"), req("dP"), req("f0"), opt_float("D", 0.0)},
     body_of<energy_droop_sharing>()},
    {"energy_economic_dispatch", {req("costs"), req("demand")}, body_of<energy_economic_dispatch>()},
    {"energy_electrolyser", {req("I"), req("N"), req("V_cell"), opt_float("faradaic", 1.0)},
     body_of<energy_electrolyser>()},
    {"energy_equation_of_time", {req("n"), opt_str("method", "spencer")},
     body_of<energy_equation_of_time>()},
    {"energy_erbs_decomposition", {req("ghi"), req("zenith"), req("n")},
     body_of<energy_erbs_decomposition>()},
    {"energy_extraterrestrial_irradiance",
     {req("n"), opt_str("method", "spencer"), opt_built("solar_constant", solar_constant)},
     body_of<energy_extraterrestrial_irradiance>()},
    {"energy_fuel_cell_stack", {req("I"), req("N"), req("V_cell"), opt_float("utilization", 1.0)},
     body_of<energy_fuel_cell_stack>()},
    {"energy_geometric_mean_distance", {req("D_ab"), req("D_bc"), req("D_ca")},
     body_of<energy_geometric_mean_distance>()},
    {"energy_hub_air_density",
     {req("p"), req("h_p"), req("T"), req("h_T"), req("hub"), opt_str("model", "barometric")},
     body_of<energy_hub_air_density>()},
    {"energy_hydrogen_isentropic_compression", {req("p1"), req("T1"), req("p2")},
     body_of<energy_hydrogen_isentropic_compression>()},
    {"energy_hydrogen_isothermal_compression", {req("p1"), req("p2"), req("T")},
     body_of<energy_hydrogen_isothermal_compression>()},
    {"energy_hydrogen_tank", {req("V"), req("p"), req("T")}, body_of<energy_hydrogen_tank>()},
    {"energy_iam_ashrae", {req("aoi"), opt_float("b0", 0.05)},
     body_of<energy_iam_ashrae>()},
    {"energy_iam_physical", {req("aoi"), opt_float("n", 1.526), opt_float("K", 4.0), opt_float("L", 0.002)},
     body_of<energy_iam_physical>()},
    {"energy_induction_max_torque",
     {req("VL"), req("f"), req("poles"), req("R1"), req("X1"), req("R2"), req("X2"), req("Xm"), req("connection")},
     body_of<energy_induction_max_torque>()},
    {"energy_induction_motor",
     {req("VL"), req("f"), req("poles"), req("R1"), req("X1"), req("R2"), req("X2"), req("Xm"), req("slip"),
      req("connection"), opt_float("P_rot", 0.0)},
     body_of<energy_induction_motor>()},
    {"energy_line_parameters",
     {req("D_ab"), req("D_bc"), req("D_ca"), req("r"), req("f"), opt_none("gmr"), opt_int("n_bundle", 1),
      opt_none("spacing"), opt_none("V")},
     body_of<energy_line_parameters>()},
    {"energy_ll_fault",
     {req("X1"), req("X2"), req("X0"), opt_float("Rf", 0.0), opt_float("Xf", 0.0), opt_float("Vf", 1.0)},
     body_of<energy_ll_fault>()},
    {"energy_long_line",
     {req("Vr"), req("P"), req("pf"), req("R"), req("X"), req("B"), opt_str("pf_type", "lagging")},
     body_of<energy_long_line>()},
    {"energy_medium_line",
     {req("Vr"), req("P"), req("pf"), req("R"), req("X"), req("B"), opt_str("pf_type", "lagging")},
     body_of<energy_medium_line>()},
    {"energy_newton_load_flow", {req("lines"), req("loads"), opt_none("gens"), opt_float("V1", 1.0)},
     body_of<energy_newton_load_flow>()},
    {"energy_parallel_transformers",
     {req("S1"), req("vk1"), req("vkr1"), req("S2"), req("vk2"), req("vkr2"), req("V_lv"), req("P"), req("Q")},
     body_of<energy_parallel_transformers>()},
    {"energy_per_unit_change_of_base",
     {req("R_pu"), req("X_pu"), req("S_old"), req("V_old"), req("S_new"), req("V_new")},
     body_of<energy_per_unit_change_of_base>()},
    {"energy_per_unit_impedance", {req("R"), req("X"), req("S_base"), req("V_base")},
     body_of<energy_per_unit_impedance>()},
    {"energy_peukert", {req("currents"), req("times"), req("I")}, body_of<energy_peukert>()},
    {"energy_poa_haydavies",
     {req("tilt"), req("surface_azimuth"), req("zenith"), req("azimuth"), req("dni"), req("ghi"), req("dhi"),
      req("albedo"), req("n")},
     body_of<energy_poa_haydavies>()},
    {"energy_poa_isotropic",
     {req("tilt"), req("surface_azimuth"), req("zenith"), req("azimuth"), req("dni"), req("ghi"), req("dhi"),
      req("albedo")},
     body_of<energy_poa_isotropic>()},
    {"energy_poa_klucher",
     {req("tilt"), req("surface_azimuth"), req("zenith"), req("azimuth"), req("dni"), req("ghi"), req("dhi"),
      req("albedo")},
     body_of<energy_poa_klucher>()},
    {"energy_poa_perez",
     {req("tilt"), req("surface_azimuth"), req("zenith"), req("azimuth"), req("dni"), req("ghi"), req("dhi"),
      req("albedo"), req("n")},
     body_of<energy_poa_perez>()},
    {"energy_poa_reindl",
     {req("tilt"), req("surface_azimuth"), req("zenith"), req("azimuth"), req("dni"), req("ghi"), req("dhi"),
      req("albedo"), req("n")},
     body_of<energy_poa_reindl>()},
    {"energy_power_angle", {req("V1"), req("V2"), req("X"), req("P")}, body_of<energy_power_angle>()},
    {"energy_power_curve_density_corrected", {req("speeds"), req("powers"), req("v"), req("rho")},
     body_of<energy_power_curve_density_corrected>()},
    {"energy_power_curve_output", {req("speeds"), req("powers"), req("v")},
     body_of<energy_power_curve_output>()},
    {"energy_pv_array_output", {req("poa"), req("T_air"), req("noct"), req("pdc0"), req("gamma")},
     body_of<energy_pv_array_output>()},
    {"energy_pv_module_at_conditions",
     {req("G"), req("T_cell"), req("alpha_sc"), req("a_ref"), req("IL_ref"), req("I0_ref"), req("Rsh_ref"), req("Rs"),
      opt_float("EgRef", 1.121), opt_built("dEgdT", default_degdt)},
     body_of<energy_pv_module_at_conditions>()},
    {"energy_pvwatts_dc", {req("G_eff"), req("T_cell"), req("pdc0"), req("gamma")},
     body_of<energy_pvwatts_dc>()},
    {"energy_pvwatts_inverter", {req("pdc"), req("pdc0"), opt_float("eta_nom", 0.96), opt_float("eta_ref", 0.9637)},
     body_of<energy_pvwatts_inverter>()},
    {"energy_pvwatts_losses",
     {opt_omitted("soiling"), opt_omitted("shading"), opt_omitted("snow"), opt_omitted("mismatch"),
      opt_omitted("wiring"), opt_omitted("connections"), opt_omitted("lid"), opt_omitted("nameplate_rating"),
      opt_omitted("age"), opt_omitted("availability")},
     body_of<energy_pvwatts_losses>(),
     ArgumentStyle::KeywordDict},
    {"energy_short_line", {req("Vr"), req("P"), req("pf"), req("R"), req("X"), opt_str("pf_type", "lagging")},
     body_of<energy_short_line>()},
    {"energy_single_diode_current", {req("V"), req("IL"), req("I0"), req("Rs"), req("Rsh"), req("nNsVth")},
     body_of<energy_single_diode_current>()},
    {"energy_single_diode_mpp", {req("IL"), req("I0"), req("Rs"), req("Rsh"), req("nNsVth")},
     body_of<energy_single_diode_mpp>()},
    {"energy_single_diode_voltage", {req("I"), req("IL"), req("I0"), req("Rs"), req("Rsh"), req("nNsVth")},
     body_of<energy_single_diode_voltage>()},
    {"energy_slg_fault",
     {req("X1"), req("X2"), req("X0"), opt_float("Rf", 0.0), opt_float("Xf", 0.0), opt_float("Vf", 1.0)},
     body_of<energy_slg_fault>()},
    {"energy_solar_declination", {req("n"), opt_str("method", "cooper")},
     body_of<energy_solar_declination>()},
    {"energy_solar_position", {req("latitude"), req("longitude"), req("n"), req("clock"), req("utc_offset")},
     body_of<energy_solar_position>()},
    {"energy_solar_time_hour_angle", {req("n"), req("clock"), req("longitude"), req("utc_offset")},
     body_of<energy_solar_time_hour_angle>()},
    {"energy_stack_electrical_power", {req("I"), req("N"), req("V_cell")},
     body_of<energy_stack_electrical_power>()},
    {"energy_sun_angles", {req("latitude"), req("declination"), req("hour_angle")},
     body_of<energy_sun_angles>()},
    {"energy_sunrise_sunset", {req("latitude"), req("longitude"), req("n"), req("utc_offset")},
     body_of<energy_sunrise_sunset>()},
    {"energy_symmetrical_fault",
     {req("network"), req("fault_bus"), opt_float("Vf", 1.0), opt_float("Xf", 0.0), opt_none("S_base"),
      opt_none("V_base")},
     body_of<energy_symmetrical_fault>()},
    {"energy_synchronous_generator",
     {req("VL"), req("IL"), req("pf"), req("Xs"), opt_float("Ra", 0.0), opt_str("pf_type", "lagging")},
     body_of<energy_synchronous_generator>()},
    {"energy_synchronous_speed", {req("f"), req("poles"), opt_none("s"), opt_none("n_r")},
     body_of<energy_synchronous_speed>()},
    {"energy_three_phase_power",
     {req("VL"), req("IL"), req("pf"), req("connection"), opt_str("pf_type", "lagging")},
     body_of<energy_three_phase_power>()},
    {"energy_transformer_loading",
     {req("sn"), req("V_hv"), req("V_lv"), req("vk"), req("vkr"), req("P0"), req("i0"), req("P"), req("Q")},
     body_of<energy_transformer_loading>()},
    {"energy_transformer_max_efficiency", {req("S"), req("P_core"), req("P_cu_fl"), req("pf")},
     body_of<energy_transformer_max_efficiency>()},
    {"energy_transformer_performance",
     {req("S"), req("V1"), req("V2"), req("Req"), req("Xeq"), req("Rc"), req("Xm"), req("load"), req("pf"),
      opt_str("pf_type", "lagging")},
     body_of<energy_transformer_performance>()},
    {"energy_transformer_tests", {req("Voc"), req("Ioc"), req("Poc"), req("Vsc"), req("Isc"), req("Psc")},
     body_of<energy_transformer_tests>()},
    {"energy_two_bus_load_flow", {req("Vs"), req("R"), req("X"), req("P"), req("Q")},
     body_of<energy_two_bus_load_flow>()},
    {"energy_weibull_aep", {req("speeds"), req("powers"), req("k"), req("c"), opt_float("hours", 8760.0)},
     body_of<energy_weibull_aep>()},
    {"energy_weibull_wind", {req("k"), req("c"), req("rho")},
     body_of<energy_weibull_wind>()},
    {"energy_wind_power", {req("rho"), req("D"), req("v"), opt_none("cp")},
     body_of<energy_wind_power>()},
    {"energy_wind_shear_log", {req("v1"), req("h1"), req("h2"), req("z0"), opt_float("d", 0.0)},
     body_of<energy_wind_shear_log>()},
    {"energy_wind_shear_power_law", {req("v1"), req("h1"), req("h2"), opt_built("alpha", default_alpha)},
     body_of<energy_wind_shear_power_law>()},
};

}  // namespace

// The span takes its length from the array, so a new row is included with no count to update. It
// copies nothing: it views an array of static storage duration, so callers may keep the span or
// pointers to its rows for the life of the program. The elements are const, so callers cannot
// change a row through it. The array sits in an unnamed namespace, which makes this function the
// way for other source files to reach it.
std::span<const ProcedureEntry> procedure_table() { return kProcedures; }

}  // namespace energy
