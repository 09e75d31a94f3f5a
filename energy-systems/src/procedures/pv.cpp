// Photovoltaic procedures: the single-diode solvers and bodies, the De Soto
// translation and the module at operating conditions, PVWatts, the cell
// temperature models, the array output and the incidence-angle modifiers.
//
// Sections:
//   1. Constants and per-thread tables
//   2. Single-diode equation solvers
//   3. Single-diode procedures
//   4. De Soto translation and the module at operating conditions
//   5. PVWatts DC power, inverter and system losses
//   6. Cell temperature models and array output
//   7. Incidence-angle modifiers
//
// Each equation is one Calc expression whose grouping is the formula's: the
// bracketing fixes the rounding, so none is regrouped.
#include "procedures/pv.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "modules/py_builtins.h"
#include "runtime/py_text.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants and per-thread tables

// Beyond this value of (V + I Rs) / a the residual counts as negative
// infinity: the exponential is not evaluated, so it cannot overflow.
constexpr std::int64_t kExponentCutoff = 700;
// Bracket ends start at +-1 and double outwards; a lower end must stay above
// kLowestBracketEnd and the upper end of a voltage bracket below
// kHighestVoltageEnd, else there is no solution worth the name.
constexpr double kFirstBracketEnd = 1.0;
constexpr double kLowestBracketEnd = -1e12;
constexpr double kHighestVoltageEnd = 1e9;
// Halvings allowed to a bisection; ordinary brackets stop after 50 to 55,
// when the midpoint equals an end.
constexpr std::int64_t kBisections = 400;

// The reference conditions of module parameters: 1000 W/m² and 25 °C.
constexpr std::int64_t kReferenceIrradiance = 1000;
constexpr std::int64_t kReferenceCelsius = 25;
constexpr double kZeroCelsius = 273.15;
// The cell temperatures the De Soto translation admits, in kelvin.
constexpr std::int64_t kDeSotoLowestKelvin = 200;
constexpr std::int64_t kDeSotoHighestKelvin = 400;

constexpr std::string_view kNotFirstQuadrant =
    "the maximum power point is not in the first quadrant for these parameters";
constexpr std::string_view kOpaqueGlazing =
    "the extinction coefficient K and the thickness L are too large: the glazing lets no light through";

// k / e in eV/K from the exact SI values k = 1.380649e-23 J/K and e =
// 1.602176634e-19 C (CODATA 2018), the double nearest to the quotient.
PyResult build_boltzmann_ev() { return PyValue::from_float(8.617333262145179e-05); }

// The SAPM module temperature coefficients (a, b in s/m, dT in °C at 1000
// W/m²) of King, Boyson and Kratochvil, "Photovoltaic Array Performance
// Model", SAND2004-3535 (2004).
PyResult build_sapm_table() {
  struct Mounting {
    const char* mount;
    double a, b, dT;
  };
  constexpr std::array<Mounting, 4> kMountings = {{
      {"open_rack_glass_glass", -3.47, -0.0594, 3.0},
      {"close_mount_glass_glass", -2.98, -0.0471, 1.0},
      {"open_rack_glass_polymer", -3.56, -0.075, 3.0},
      {"insulated_back_glass_polymer", -2.81, -0.0455, 0.0},
  }};
  std::vector<qv::ValuePair> entries;
  for (const Mounting& m : kMountings) {
    entries.emplace_back(qv::new_str(m.mount), qv::new_tuple({PyValue::from_float(m.a), PyValue::from_float(m.b),
                                                              PyValue::from_float(m.dT)}));
  }
  return qv::new_dict(std::move(entries));
}

// The default losses in percent of Dobos, "PVWatts Version 5 Manual",
// NREL/TP-6A20-62641 (2014), in the order of the procedure's inputs.
PyResult build_pvwatts_default_losses() {
  struct Loss {
    const char* symbol;
    double percent;
  };
  constexpr std::array<Loss, 10> kLosses = {{
      {"soiling", 2.0},
      {"shading", 3.0},
      {"snow", 0.0},
      {"mismatch", 2.0},
      {"wiring", 2.0},
      {"connections", 0.5},
      {"lid", 1.5},
      {"nameplate_rating", 1.0},
      {"age", 0.0},
      {"availability", 3.0},
  }};
  std::vector<PyValue> pairs;
  for (const Loss& loss : kLosses)
    pairs.push_back(qv::new_tuple({qv::new_str(loss.symbol), PyValue::from_float(loss.percent)}));
  return qv::new_list(std::move(pairs));
}

// A one-element tuple, for the checks that walk a sequence of values.
PyValue one(const PyValue& v) { return qv::new_tuple({v}); }

// f(x) for a function value f.
Calc call_at(const PyValue& f, const Calc& x) {
  if (!x.ok()) return x;
  const std::array<PyValue, 1> args{x.value()};
  return qv::call_value(f, args);
}

// The one positional argument of a closure built here.
PyResult only_argument(std::span<const PyValue> args) {
  if (args.size() != 1) return PyError::type("the function takes exactly one argument");
  return args[0];
}

// The chained range rule with a type test first, as in `isinstance(x, (int,
// float)) and lo <= x < hi`: a runtime bool, or an error of a comparison.
Calc real_in_range(const PyValue& x, const Calc& lo, const Calc& hi, Ends ends) {
  if (!is_real_number(x)) return Calc(false);
  return in_range(x, lo, hi, ends);
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Single-diode equation solvers

PyResult single_diode_residual(PyValue I, PyValue V, PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue a) {
  const Calc x = (V + I * Rs) / a;
  QV_TRY(bool beyond_cutoff, truth(Calc(kExponentCutoff) < x));
  if (beyond_cutoff) return PyValue::from_float(-std::numeric_limits<double>::infinity());
  return IL - I0 * expm1(x) - (V + I * Rs) / Rsh - I;
}

namespace {

// residual(x, V, ...): the residual as a function of the current.
PyValue residual_of_current(PyValue V, PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue a) {
  return native_function([V, IL, I0, Rs, Rsh, a](std::span<const PyValue> args) -> PyResult {
    QV_TRY(PyValue I, only_argument(args));
    return single_diode_residual(I, V, IL, I0, Rs, Rsh, a);
  });
}

// residual(I, x, ...): the residual as a function of the voltage.
PyValue residual_of_voltage(PyValue I, PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue a) {
  return native_function([I, IL, I0, Rs, Rsh, a](std::span<const PyValue> args) -> PyResult {
    QV_TRY(PyValue V, only_argument(args));
    return single_diode_residual(I, V, IL, I0, Rs, Rsh, a);
  });
}

// Doubles the lower bracket end lo while the residual there is negative;
// message when it would pass kLowestBracketEnd. at(lo) is the residual.
template <class Residual>
PyResult widen_lower_end(PyValue lo, Residual at, std::string_view message) {
  while (true) {
    QV_TRY(bool below_curve, truth(Calc(at(lo)) < 0));
    if (!below_curve) return lo;
    QV_TRY(lo, lo * 2);
    QV_CHECK(require(Calc(kLowestBracketEnd) < lo, message));
  }
}

}  // namespace

PyResult single_diode_current_solve(PyValue V, PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue a) {
  constexpr std::string_view kNoCurrent = "no solution for the current at this voltage";
  // The residual at IL + I0 + 1 is negative for every voltage of zero or
  // above, so the upper end needs no search.
  QV_TRY(PyValue hi, IL + I0 + kFirstBracketEnd);
  QV_TRY(PyValue lo,
         widen_lower_end(PyValue::from_float(-kFirstBracketEnd),
                         [&](const PyValue& I) { return single_diode_residual(I, V, IL, I0, Rs, Rsh, a); }, kNoCurrent));
  return bisect_root(residual_of_current(V, IL, I0, Rs, Rsh, a), lo, hi, int_value(kBisections));
}

PyResult single_diode_voltage_solve(PyValue I, PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue a) {
  constexpr std::string_view kNoVoltage = "no solution for the voltage at this current";
  PyValue hi = PyValue::from_float(kFirstBracketEnd);
  while (true) {
    QV_TRY(bool below_curve, truth(Calc(0) < single_diode_residual(I, hi, IL, I0, Rs, Rsh, a)));
    if (!below_curve) break;
    QV_TRY(hi, hi * 2);
    QV_CHECK(require(Calc(hi) < kHighestVoltageEnd, kNoVoltage));
  }
  QV_TRY(PyValue lo,
         widen_lower_end(PyValue::from_float(-kFirstBracketEnd),
                         [&](const PyValue& V) { return single_diode_residual(I, V, IL, I0, Rs, Rsh, a); }, kNoVoltage));
  return bisect_root(residual_of_voltage(I, IL, I0, Rs, Rsh, a), lo, hi, int_value(kBisections));
}

PyResult _sd_mpp(PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue a) {
  QV_TRY(PyValue Isc, single_diode_current_solve(PyValue::from_float(0.0), IL, I0, Rs, Rsh, a));
  // At open circuit I = 0, so Voc is also the diode voltage there.
  QV_TRY(PyValue Voc, single_diode_voltage_solve(PyValue::from_float(0.0), IL, I0, Rs, Rsh, a));

  // Along the diode voltage vd the current and the voltage are explicit:
  // I(vd) = IL - I0 (exp(vd / a) - 1) - vd / Rsh, V(vd) = vd - I(vd) Rs.
  const PyValue current_at_vd = native_function([IL, I0, a, Rsh](std::span<const PyValue> args) -> PyResult {
    QV_TRY(PyValue vd, only_argument(args));
    return IL - I0 * expm1(vd / a) - vd / Rsh;
  });
  // dP/dvd = I (1 - Rs g) + V g with g = dI/dvd = -(I0 / a) exp(vd / a)
  // - 1 / Rsh; the maximum power point is its root.
  const PyValue power_slope_at_vd =
      native_function([current_at_vd, I0, a, Rsh, Rs](std::span<const PyValue> args) -> PyResult {
        QV_TRY(PyValue vd, only_argument(args));
        const Calc i = call_at(current_at_vd, vd);
        const Calc g = -I0 * exp(vd / a) / a - Calc(1) / Rsh;
        return i * (1 - Rs * g) + (vd - i * Rs) * g;
      });

  QV_TRY(PyValue vd_mp, bisect_root(power_slope_at_vd, PyValue::from_float(0.0), Voc, int_value(kBisections)));
  const Calc Imp = call_at(current_at_vd, vd_mp);
  const Calc Vmp = vd_mp - Imp * Rs;
  return tuple_of({Isc, Voc, Imp, Vmp});
}

PyResult check_single_diode_params(PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue nNsVth) {
  QV_CHECK(check_positive("the photocurrent, saturation current, shunt resistance and nNsVth",
                          qv::new_tuple({IL, I0, Rsh, nNsVth})));
  QV_CHECK(check_nonnegative("the series resistance", one(Rs)));
  return PyValue::none();
}

// ---------------------------------------------------------------------------
// 3. Single-diode procedures

namespace {

// The outputs of a maximum power point (Isc, Voc, Imp, Vmp), refused unless
// it lies in the first quadrant; the power and the fill factor from the
// unrounded values.
PyResult mpp_outputs(const PyValue& point) {
  const Calc p = point;
  const Calc Isc = p[0];
  const Calc Voc = p[1];
  const Calc Imp = p[2];
  const Calc Vmp = p[3];
  QV_TRY(bool first_quadrant, truth(Calc(0) < Vmp));
  if (first_quadrant) {
    QV_TRY(first_quadrant, truth(Calc(0) < Imp));
  }
  QV_CHECK(require(first_quadrant, kNotFirstQuadrant));
  return outputs({{"Isc", Isc},
                  {"Voc", Voc},
                  {"Imp", Imp},
                  {"Vmp", Vmp},
                  {"Pmp", Imp * Vmp},
                  {"FF", Imp * Vmp / (Isc * Voc)}});
}

}  // namespace

PyResult energy_single_diode_voltage(PyValue I, PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue nNsVth) {
  QV_CHECK(check_single_diode_params(IL, I0, Rs, Rsh, nNsVth));
  const Calc V = single_diode_voltage_solve(I, IL, I0, Rs, Rsh, nNsVth);
  return outputs({{"V", V}, {"P", V * I}});
}

PyResult energy_single_diode_current(PyValue V, PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue nNsVth) {
  QV_CHECK(check_single_diode_params(IL, I0, Rs, Rsh, nNsVth));
  const Calc I = single_diode_current_solve(V, IL, I0, Rs, Rsh, nNsVth);
  return outputs({{"I", I}, {"P", V * I}});
}

PyResult energy_single_diode_mpp(PyValue IL, PyValue I0, PyValue Rs, PyValue Rsh, PyValue nNsVth) {
  QV_CHECK(check_single_diode_params(IL, I0, Rs, Rsh, nNsVth));
  QV_TRY(PyValue point, _sd_mpp(IL, I0, Rs, Rsh, nNsVth));
  return mpp_outputs(point);
}

// ---------------------------------------------------------------------------
// 4. De Soto translation and the module at operating conditions

PyResult boltzmann_ev_const() { return ThreadConstant<build_boltzmann_ev>::get(); }

PyResult desoto_translate(PyValue G, PyValue T_cell, PyValue alpha_sc, PyValue a_ref, PyValue IL_ref,
                          PyValue I0_ref, PyValue Rsh_ref, PyValue Rs, PyValue EgRef, PyValue dEgdT) {
  QV_CHECK(check_positive("the effective irradiance", one(G)));
  QV_CHECK(require(in_range(T_cell, kDeSotoLowestKelvin, kDeSotoHighestKelvin),
                   "the cell temperature must lie between 200 K and 400 K"));
  QV_CHECK(check_positive("a_ref, IL_ref, I0_ref, Rsh_ref and EgRef",
                          qv::new_tuple({a_ref, IL_ref, I0_ref, Rsh_ref, EgRef})));
  QV_CHECK(check_nonnegative("Rs", one(Rs)));

  const Calc T_ref = Calc(kReferenceCelsius) + kZeroCelsius;
  // The cell temperature to degrees Celsius and back: T may differ from
  // T_cell in the last bit, and every later step uses T.
  const Calc T = Calc(kelvin_to_celsius(T_cell)) + kZeroCelsius;
  const Calc Eg = EgRef * (1 + dEgdT * (T - T_ref));
  const Calc nNsVth = a_ref * (T / T_ref);
  const Calc IL = G / kReferenceIrradiance * (IL_ref + alpha_sc * (T - T_ref));
  // I0 = I0_ref (T / T_ref)^3 exp(EgRef / (k T_ref) - Eg / (k T))
  const Calc I0 = I0_ref * pow(T / T_ref, 3) *
                  exp(EgRef / (Calc(boltzmann_ev_const()) * T_ref) - Eg / (Calc(boltzmann_ev_const()) * T));
  const Calc Rsh = Rsh_ref * (Calc(kReferenceIrradiance) / G);
  return tuple_of({IL, I0, Rs, Rsh, nNsVth});
}

PyResult energy_desoto_parameters(PyValue G, PyValue T_cell, PyValue alpha_sc, PyValue a_ref, PyValue IL_ref,
                                  PyValue I0_ref, PyValue Rsh_ref, PyValue Rs, PyValue EgRef, PyValue dEgdT) {
  QV_TRY(PyValue translated, desoto_translate(G, T_cell, alpha_sc, a_ref, IL_ref, I0_ref, Rsh_ref, Rs, EgRef, dEgdT));
  const Calc t = translated;
  return outputs({{"IL", t[0]}, {"I0", t[1]}, {"Rs", t[2]}, {"Rsh", t[3]}, {"nNsVth", t[4]}});
}

PyResult energy_pv_module_at_conditions(PyValue G, PyValue T_cell, PyValue alpha_sc, PyValue a_ref, PyValue IL_ref,
                                        PyValue I0_ref, PyValue Rsh_ref, PyValue Rs, PyValue EgRef, PyValue dEgdT) {
  QV_TRY(PyValue translated, desoto_translate(G, T_cell, alpha_sc, a_ref, IL_ref, I0_ref, Rsh_ref, Rs, EgRef, dEgdT));
  // The translated parameters need no check of their own: the translation's
  // checks leave them in range.
  QV_TRY(std::vector<PyValue> p, qv::iter_values(translated));
  QV_TRY(PyValue point, _sd_mpp(p[0], p[1], p[2], p[3], p[4]));
  return mpp_outputs(point);
}

// ---------------------------------------------------------------------------
// 5. PVWatts DC power, inverter and system losses

PyResult energy_pvwatts_dc(PyValue G_eff, PyValue T_cell, PyValue pdc0, PyValue gamma) {
  QV_CHECK(check_nonnegative("the effective irradiance", one(G_eff)));
  QV_CHECK(check_temperature_range("cell temperature", T_cell));
  QV_CHECK(check_positive("the DC rating pdc0", one(pdc0)));
  QV_CHECK(require(in_range(gamma, -Calc(0.02), 0.01),
                   "the temperature coefficient gamma must lie between -0.02 and 0.01 per K (e.g. -0.004 or -0.4%)"));

  const Calc P_stc = G_eff * 0.001 * pdc0;
  const Calc T_c = kelvin_to_celsius(T_cell);
  const Calc derate = 1 + gamma * (T_c - 25.0);
  const Calc pdc = P_stc * derate;
  return outputs({{"pdc", pdc}, {"pdc_kW", pdc / 1000}});
}

PyResult energy_pvwatts_inverter(PyValue pdc, PyValue pdc0, PyValue eta_nom, PyValue eta_ref) {
  QV_CHECK(check_positive("the DC input power", one(pdc)));
  QV_CHECK(check_positive("the inverter DC rating pdc0", one(pdc0)));
  QV_TRY(bool efficiencies_in_range, truth(in_range(eta_nom, 0.5, 1, Ends::OpenBelow)));
  if (efficiencies_in_range) {
    QV_TRY(efficiencies_in_range, truth(in_range(eta_ref, 0.5, 1, Ends::OpenBelow)));
  }
  QV_CHECK(require(efficiencies_in_range, "the efficiencies must lie between 0.5 and 1"));

  const Calc zeta = pdc / pdc0;
  // The part-load curve: at zeta = 1 its bracket is 0.9637, the default
  // eta_ref, so the efficiency at the rated input is eta_nom.
  const Calc eta = eta_nom / eta_ref * (-Calc(0.0162) * zeta - 0.0059 / zeta + 0.9858);
  // Clipped at the AC rating; held at zero where the curve falls below it.
  const Calc pac = max_of(0.0, min_of(eta_nom * pdc0, eta * pdc));
  return outputs({{"pac", pac}, {"efficiency", pac / pdc}, {"clipped", pac == eta_nom * pdc0}});
}

PyResult pvwatts_default_losses() { return ThreadConstant<build_pvwatts_default_losses>::get(); }

PyResult energy_pvwatts_losses(PyValue losses) {
  Calc P = 1.0;
  QV_TRY(PyValue table, pvwatts_default_losses());
  QV_TRY(std::vector<PyValue> defaults, qv::iter_values(table));
  for (const PyValue& pair : defaults) {
    const Calc entry = pair;
    QV_TRY(PyValue key, entry[0]);
    QV_TRY(PyValue L, method(losses, "get", {key, entry[1] / 100.0}));
    QV_CHECK(require(real_in_range(L, 0, 1, Ends::OpenAbove),
                     "the " + qv::py_str(key) + " loss must lie between 0 and 100%"));
    P = P * (1 - L);
  }
  return outputs({{"total_loss", 1 - P}, {"performance_factor", P}, {"total_loss_pct", (1 - P) * 100}});
}

// ---------------------------------------------------------------------------
// 6. Cell temperature models and array output

PyResult sapm_parameter_table() { return ThreadConstant<build_sapm_table>::get(); }

PyResult energy_cell_temperature_sapm(PyValue poa, PyValue T_air, PyValue wind, PyValue mount) {
  QV_CHECK(check_nonnegative("the plane-of-array irradiance", one(poa)));
  QV_CHECK(check_temperature_range("air temperature", T_air));
  QV_CHECK(check_nonnegative("the wind speed", one(wind)));
  QV_TRY(PyValue table, sapm_parameter_table());
  QV_TRY(PyValue parameters, qv::get_item(table, mount));
  const Calc coefficients = parameters;
  const Calc a = coefficients[0];
  const Calc b = coefficients[1];
  const Calc dT = coefficients[2];

  // a <= -2.81 and b < 0 with a wind of zero or more: the exponent stays
  // below -2.81, so the exponential never overflows.
  const Calc e = exp(a + b * wind);
  const Calc T_module_C = poa * e + kelvin_to_celsius(T_air);
  const Calc T_cell_C = T_module_C + poa / 1000.0 * dT;
  const Calc T_cell = T_cell_C + kZeroCelsius;
  return outputs({{"T_module_C", T_module_C}, {"T_cell_C", T_cell_C}, {"T_cell", T_cell}});
}

PyResult energy_cell_temperature_noct(PyValue poa, PyValue T_air, PyValue noct) {
  QV_CHECK(check_nonnegative("the plane-of-array irradiance", one(poa)));
  QV_CHECK(check_temperature_range("air temperature", T_air));
  QV_CHECK(check_temperature_range("NOCT", noct));

  const Calc T_a = kelvin_to_celsius(T_air);
  const Calc N = kelvin_to_celsius(noct);
  // (NOCT - 20) G / 800, in four steps.
  const Calc dT = (N - 20.0) / 80.0 * poa * 0.1;
  const Calc T_cell_C = T_a + dT;
  const Calc T_cell = T_cell_C + kZeroCelsius;
  return outputs({{"T_cell", T_cell}, {"T_cell_C", T_cell_C}});
}

PyResult energy_cell_temperature_faiman(PyValue poa, PyValue T_air, PyValue wind, PyValue u0, PyValue u1) {
  QV_CHECK(check_nonnegative("the plane-of-array irradiance", one(poa)));
  QV_CHECK(check_temperature_range("air temperature", T_air));
  QV_CHECK(check_nonnegative("the wind speed", one(wind)));
  QV_CHECK(check_positive("u0", one(u0)));
  QV_CHECK(check_nonnegative("u1", one(u1)));

  const Calc T_a = kelvin_to_celsius(T_air);
  // The divisor is at least u0, which is above zero.
  const Calc T_cell_C = T_a + poa / (u0 + u1 * wind);
  const Calc T_cell = T_cell_C + kZeroCelsius;
  return outputs({{"T_cell", T_cell}, {"T_cell_C", T_cell_C}});
}

PyResult energy_pv_array_output(PyValue poa, PyValue T_air, PyValue noct, PyValue pdc0, PyValue gamma) {
  QV_CHECK(check_positive("the plane-of-array irradiance", one(poa)));
  // Both bodies return finished, rounded outputs; the array's are taken
  // from them.
  QV_TRY(PyValue temperatures, energy_cell_temperature_noct(poa, T_air, noct));
  const Calc Y = temperatures;
  QV_TRY(PyValue Tk, Y["T_cell"]);
  QV_TRY(PyValue dc, energy_pvwatts_dc(poa, Tk, pdc0, gamma));
  const Calc Z = dc;
  return outputs({{"T_cell", Y["T_cell"]},
                  {"T_cell_C", Y["T_cell_C"]},
                  {"pdc", Z["pdc"]},
                  {"derate", Z["pdc"] / (poa * 0.001 * pdc0)}});
}

// ---------------------------------------------------------------------------
// 7. Incidence-angle modifiers

PyResult energy_iam_physical(PyValue aoi, PyValue n, PyValue K, PyValue L) {
  QV_CHECK(require(real_in_range(aoi, 0, 90, Ends::OpenAbove),
                   "the angle of incidence must lie between 0 and 90 degrees"));
  QV_CHECK(require(in_range(n, 1.0, 3.0, Ends::Open), "the refractive index must lie between 1 and 3"));
  QV_CHECK(check_nonnegative("the extinction coefficient K and the thickness L", qv::new_tuple({K, L})));

  // The sine comes from the clamped cosine, not from the angle.
  const Calc cos_theta = max_of(0.0, cosd(aoi));
  const Calc sin_theta = sqrt(1 - pow(cos_theta, 2));
  // Snell's law into the glass.
  const Calc sin_theta_r = sin_theta / n;
  const Calc cos_theta_r = sqrt(1 - pow(sin_theta_r, 2));
  // Fresnel reflectances of the two polarisations, in cosines only, and at
  // normal incidence.
  const Calc r_s = pow((cos_theta - n * cos_theta_r) / (cos_theta + n * cos_theta_r), 2);
  const Calc r_p = pow((cos_theta_r - n * cos_theta) / (cos_theta_r + n * cos_theta), 2);
  const Calc r_0 = pow((1 - n) / (1 + n), 2);
  // Absorption over the slanted path L / cos_theta_r, afresh for each
  // polarisation.
  const Calc tau_s = (1 - r_s) * exp(-K * L / cos_theta_r);
  const Calc tau_p = (1 - r_p) * exp(-K * L / cos_theta_r);
  const Calc tau_0 = (1 - r_0) * exp(-K * L);
  const Calc tau_mean = (tau_s + tau_p) / 2;
  QV_CHECK(tau_mean);
  // Glazing thick or dark enough to absorb everything leaves nothing to
  // compare with: say so rather than divide by zero.
  QV_CHECK(require(tau_0 != 0, kOpaqueGlazing));
  return outputs({{"iam", tau_mean / tau_0}});
}

PyResult energy_iam_ashrae(PyValue aoi, PyValue b0) {
  QV_CHECK(require(real_in_range(aoi, 0, 180, Ends::Closed),
                   "the angle of incidence must lie between 0 and 180 degrees"));
  QV_CHECK(require(in_range(b0, 0, 1, Ends::Open), "b0 must lie between 0 and 1"));
  QV_TRY(bool zero_region, truth(Calc(90) <= aoi));
  if (zero_region) return outputs({{"iam", 0.0}});
  const Calc x = 1 - b0 * (Calc(1) / cos(radians(aoi)) - 1);
  return outputs({{"iam", max_of(0.0, x)}});
}

}  // namespace energy
