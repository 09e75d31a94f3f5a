// The native dispatcher: the table of the model's 79 procedures and the
// hook that runs them.
//
// Sections:
//   1. Default builders
//   2. The procedure table
//   3. Arguments and dispatch
//
// The table's input lists equal the model data's declarations symbol for
// symbol (a test compares them with the built-in data); the dispatcher itself
// never reads the model data.
#include "framework/dispatch.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>
#include <exception>
#include <string>

#include "procedures/faults.h"
#include "procedures/flow.h"
#include "procedures/lines.h"
#include "procedures/machines.h"
#include "procedures/pv.h"
#include "procedures/solar.h"
#include "procedures/storage.h"
#include "procedures/transformers.h"
#include "procedures/wind.h"
#include "framework/procedure_support.h"
#include "runtime/py_containers.h"
#include "runtime/py_ops.h"
#include "runtime/py_text.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;

// ---------------------------------------------------------------------------
// 1. Default builders

PyResult default_alpha() { return qv::py_truediv(PyValue::from_int(1), PyValue::from_int(7)); }

PyResult default_degdt() { return qv::py_neg(PyValue::from_float(0.0002677)); }

namespace {
// The solar constant in W/m² of the extraterrestrial irradiance.
PyResult build_solar_constant() { return PyValue::from_float(1366.1); }
}  // namespace

PyResult default_solar_constant() { return ThreadConstant<build_solar_constant>::get(); }

PyResult default_value(const ProcedureInput& input) {
  switch (input.kind) {
    case DefaultKind::None:
    case DefaultKind::Omitted:
      return PyValue::none();
    case DefaultKind::Float:
      return PyValue::from_float(input.float_default);
    case DefaultKind::Int:
      return PyValue::from_int(input.int_default);
    case DefaultKind::Str:
      return qv::new_str(input.str_default);
    case DefaultKind::Built:
      return input.build();
    case DefaultKind::Required:
      break;
  }
  throw qv::ProgrammingFault("a required input has no default");
}

// ---------------------------------------------------------------------------
// 2. The procedure table
//
// One row per procedure, sorted by key. Inputs in the model data's order;
// optional inputs carry what the body receives when they are absent. The
// last field of a row is its body once it is written.

namespace {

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
     {req("n"), opt_str("method", "spencer"), opt_built("solar_constant", default_solar_constant)},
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

std::span<const ProcedureEntry> procedure_table() { return kProcedures; }

const ProcedureEntry* find_procedure(std::string_view key) {
  const auto* it = std::lower_bound(std::begin(kProcedures), std::end(kProcedures), key,
                                    [](const ProcedureEntry& entry, std::string_view k) { return entry.key < k; });
  if (it == std::end(kProcedures) || it->key != key) return nullptr;
  return it;
}

// ---------------------------------------------------------------------------
// 3. Arguments and dispatch

std::optional<std::vector<PyValue>> procedure_arguments(const ProcedureEntry& entry, const qv::CoercedInputs& inputs) {
  if (entry.style == ArgumentStyle::KeywordDict) {
    std::vector<qv::ValuePair> pairs;
    for (const ProcedureInput& input : entry.inputs()) {
      auto found = inputs.find(input.symbol);
      if (found != inputs.end()) {
        pairs.emplace_back(symbol_str(input.symbol), qv::value_from_coerced(found->second));
      } else if (input.required()) {
        return std::nullopt;
      }
    }
    std::vector<PyValue> args;
    args.push_back(qv::new_dict(std::move(pairs)));
    return args;
  }
  std::vector<PyValue> args;
  args.reserve(entry.input_count);
  for (const ProcedureInput& input : entry.inputs()) {
    auto found = inputs.find(input.symbol);
    if (found != inputs.end()) {
      args.push_back(qv::value_from_coerced(found->second));
      continue;
    }
    if (input.required()) return std::nullopt;
    PyResult fallback = default_value(input);
    if (!fallback.ok()) return std::nullopt;
    args.push_back(std::move(fallback).value());
  }
  return args;
}

// Outputs beyond the range of numbers: a body's result that left the range
// of doubles is the user's input beyond what can be computed, never a
// defect of the engine and never a solved answer.
namespace {

constexpr std::string_view kBeyondLargest =
    "comes out larger than the largest number this program can represent (about 1e308)";
constexpr std::string_view kBelowSmallest =
    "comes out smaller than the smallest number this program can represent (about 1e-308): it is effectively zero";

using qv::ErrorKind;
using qv::Tag;

enum class OutOfRange { None, NotFinite, Underflowed };

bool is_sequence(const PyValue& v) { return v.is(Tag::List) || v.is(Tag::Tuple); }

// How an output value leaves the range of doubles: a float or a complex
// part that is not finite, or (when the run underflowed) a float or a
// complex whose magnitude is zero or subnormal; lists and tuples by their
// first such element.
OutOfRange out_of_range(const PyValue& v, bool underflowed) {
  auto tiny = [](double x) { return x == 0.0 || std::fpclassify(x) == FP_SUBNORMAL; };
  if (v.is(Tag::Float)) {
    if (!std::isfinite(v.float_value())) return OutOfRange::NotFinite;
    return underflowed && tiny(v.float_value()) ? OutOfRange::Underflowed : OutOfRange::None;
  }
  if (v.is(Tag::Complex)) {
    if (!std::isfinite(v.real()) || !std::isfinite(v.imag())) return OutOfRange::NotFinite;
    return underflowed && tiny(v.real()) && tiny(v.imag()) ? OutOfRange::Underflowed : OutOfRange::None;
  }
  if (!is_sequence(v)) return OutOfRange::None;
  std::vector<PyValue> items;
  {
    const auto& cells = v.is(Tag::List) ? v.list_cell().items : v.tuple_cell().items;
    std::optional<qv::ReadBorrow> borrow;
    if (v.is(Tag::List)) borrow.emplace(v.list_cell().borrow);
    items = cells;
  }
  for (const PyValue& item : items)
    if (OutOfRange r = out_of_range(item, underflowed); r != OutOfRange::None) return r;
  return OutOfRange::None;
}

// Whether every number among the inputs is non-zero: a zero output from a
// zero input is an answer, not an underflow.
bool numeric_inputs_nonzero(const qv::CoercedInputs& inputs) {
  for (const auto& [symbol, input] : inputs) {
    if (const auto* x = std::get_if<double>(&input.value); x && *x == 0.0) return false;
    if (const auto* n = std::get_if<std::int64_t>(&input.value); n && *n == 0) return false;
  }
  return true;
}

std::optional<std::string> out_of_range_message_of(const PyValue& outputs, bool underflowed,
                                                const qv::CoercedInputs& inputs) {
  if (!outputs.is(Tag::Dict)) return std::nullopt;
  underflowed = underflowed && numeric_inputs_nonzero(inputs);
  std::vector<std::pair<PyValue, PyValue>> items;
  {
    qv::DictCell& cell = outputs.dict_cell();
    qv::ReadBorrow borrow(cell.borrow);
    items.assign(cell.items.begin(), cell.items.end());
  }
  for (const auto& [key, value] : items) {
    OutOfRange r = out_of_range(value, underflowed);
    if (r == OutOfRange::None) continue;
    return "with these inputs, " + qv::py_str(key) + " " +
           std::string(r == OutOfRange::NotFinite ? kBeyondLargest : kBelowSmallest);
  }
  return std::nullopt;
}

// A body's failure that comes from a quantity beyond the range: an Overflow
// error; any failure but a refusal of the inputs (Value) after a float
// overflowed (an infinity met later as a zero divisor or as the argument of
// a kernel that refuses it); a zero divisor after an underflow.
std::optional<std::string> out_of_range_error_message(const PyError& error, bool underflowed, bool overflowed) {
  if (error.kind() == ErrorKind::Overflow || (overflowed && error.kind() != ErrorKind::Value))
    return "with these inputs, a quantity of the computation " + std::string(kBeyondLargest);
  if (error.kind() == ErrorKind::ZeroDivision && underflowed)
    return "with these inputs, a quantity of the computation " + std::string(kBelowSmallest);
  return std::nullopt;
}

}  // namespace

void dispatch_procedure(qv::NativeResult& result, const ProcedureEntry& entry, const qv::CoercedInputs& inputs) {
  if (!entry.body) {
    result = qv::NativeDeclined{};
    return;
  }
  std::optional<std::vector<PyValue>> args = procedure_arguments(entry, inputs);
  if (!args) {
    result = qv::NativeDeclined{};
    return;
  }
  // The underflow flag tells a zero that underflow made from a true zero;
  // the overflow flag an infinity made from finite inputs. They stay clear
  // between solves unless something underflowed or overflowed, and reading
  // them costs far less than clearing them.
  if (std::fetestexcept(FE_UNDERFLOW | FE_OVERFLOW) != 0) std::feclearexcept(FE_UNDERFLOW | FE_OVERFLOW);
  PyResult first = entry.body.call(std::move(*args));
  const bool underflowed = std::fetestexcept(FE_UNDERFLOW) != 0;
  const bool overflowed = std::fetestexcept(FE_OVERFLOW) != 0;
  std::optional<std::string> out_of_range =
      first.ok() ? out_of_range_message_of(first.value(), underflowed, inputs)
                 : out_of_range_error_message(first.error(), underflowed, overflowed);
  if (out_of_range) {
    result = qv::NativeInvalid{std::move(*out_of_range)};
    return;
  }
  checked_procedure(result, entry, std::move(first), inputs);
}

void call_native(qv::NativeResult& result, std::string_view key, const qv::CoercedInputs& inputs) {
  const ProcedureEntry* entry = find_procedure(key);
  if (!entry) {
    result = qv::NativeDeclined{};
    return;
  }
  // The hook is the boundary of a computation on the caller's thread: a
  // defect inside a body refuses this request and nothing more.
  try {
    dispatch_procedure(result, *entry, inputs);
  } catch (const std::exception&) {
    result = qv::NativeDeclined{};
  }
}

}  // namespace energy
