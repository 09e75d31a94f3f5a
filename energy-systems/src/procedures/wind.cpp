// Wind power: the power in the wind and the Betz limit, the actuator disc,
// wind shear, hub-height air density, power curves, the Weibull wind and the
// annual energy under it.
//
// Sections:
//   1. Constants and small helpers
//   2. Power in the wind and the actuator disc
//   3. Wind shear and hub-height air density
//   4. Power curves
//   5. The Weibull wind and annual energy
//
// Every equation is written as the runtime computes it: each operator of a
// Calc is one runtime operation, grouped left to right, and the bracketing
// fixes the rounding, so none is regrouped.
#include "procedures/wind.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "modules/mpmath/pympf_module.h"
#include "modules/py_builtins.h"
#include "runtime/py_ops.h"

namespace energy {

using qv::PyError;
using qv::PyResult;
using qv::PyValue;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants and small helpers

constexpr double kPi = 3.141592653589793;
// 16/27, the largest share of the wind's power a rotor can extract.
constexpr double kBetzLimit = 0.5925925925925926;
// A power coefficient typed as 16/27 may sit a rounding above the double.
constexpr double kBetzTolerance = 1e-12;

// Momentum theory breaks down at this induction factor (excluded).
constexpr double kInductionMax = 0.5;

// The displacement height of the log profile as a share of obstacle height.
constexpr double kDisplacementRatio = 0.7;

// The atmosphere near the ground and standard air.
constexpr double kLapseRate = 0.0065;              // K per metre
constexpr std::int64_t kMetresPerHectopascal = 8;  // the pressure falls 1 hPa per 8 m
constexpr std::int64_t kPascalPerHectopascal = 100;
constexpr std::int64_t kLowestHubTemperature = 150;  // K, excluded
constexpr double kStandardDensity = 1.225;           // kg/m^3
constexpr double kStandardTemperature = 288.15;      // K
constexpr std::int64_t kStandardPressure = 101330;   // Pa
constexpr double kDryAirGasConstant = 287.058;       // J/(kg K)

// The density correction of a power curve: the density the curve was
// measured at, the site densities it is trusted for (both ends excluded),
// and the speeds between which its exponent ramps from 1/3 to 2/3.
constexpr double kCurveDensity = 1.225;
constexpr double kCurveDensityMin = 0.5;
constexpr double kCurveDensityMax = 1.6;
constexpr double kRampStart = 7.5;
constexpr double kRampEnd = 12.5;

constexpr std::int64_t kWattsPerKilowatt = 1000;
constexpr double kKilowattHoursPerMegawattHour = 1000.0;

// The Weibull shape's range, the lower end excluded.
constexpr double kWeibullShapeMin = 1.0;
constexpr double kWeibullShapeMax = 5.0;

PyResult build_betz_limit() { return PyValue::from_float(kBetzLimit); }

// Python's `all([a < b for a, b in zip(values, values[1:])])`: every
// neighbouring pair is compared before the answers are read.
qv::Result<bool> increases_strictly(const PyValue& values) {
  QV_TRY(PyValue rest, qv::slice_from(values, 1));
  const std::array<PyValue, 2> sequences{values, rest};
  QV_TRY(PyValue pairs, qv::py_zip(sequences));
  QV_TRY(std::vector<PyValue> neighbours, qv::iter_values(pairs));
  std::vector<bool> increasing;
  increasing.reserve(neighbours.size());
  for (const PyValue& pair : neighbours) {
    const Calc ab(pair);
    QV_TRY(bool less, truth(ab[0] < ab[1]));
    increasing.push_back(less);
  }
  return std::find(increasing.begin(), increasing.end(), false) == increasing.end();
}

// Python's `all([0 <= x for x in values])`, every comparison made first.
qv::Result<bool> all_nonnegative(const PyValue& values) {
  QV_TRY(std::vector<PyValue> elements, qv::iter_values(values));
  std::vector<bool> nonnegative;
  nonnegative.reserve(elements.size());
  for (const PyValue& x : elements) {
    QV_TRY(bool at_least_zero, truth(Calc(0) <= x));
    nonnegative.push_back(at_least_zero);
  }
  return std::find(nonnegative.begin(), nonnegative.end(), false) == nonnegative.end();
}

// max(values) over one iterable.
Calc max_element_of(const PyValue& values) {
  const std::array<PyValue, 1> argument{values};
  return qv::min_max(argument, true);
}

// The swept area of a rotor of diameter D.
Calc swept_area(const PyValue& D) { return Calc(kPi) * D * D / 4; }

// The exponent of the density correction at the curve speed x: 1/3 up to
// 7.5 m/s, 2/3 from 12.5 m/s, linear in between.
Calc density_exponent(const PyValue& x) {
  QV_TRY(bool low, truth(Calc(x) <= kRampStart));
  if (low) return Calc(1) / 3;
  QV_TRY(bool high, truth(Calc(kRampEnd) <= x));
  if (high) return Calc(2) / 3;
  return Calc(1) / 3 + ((x - Calc(kRampStart)) * (Calc(2) / 3 - Calc(1) / 3)) / (Calc(kRampEnd) - kRampStart);
}

// gammainc(z, a, b, regularized=True) of the mpmath module: the regularized
// incomplete gamma integral from a to b. (The kit's mp::call passes no
// keywords.)
Calc regularized_gammainc(const Calc& z, const Calc& a, const Calc& b) {
  for (const Calc* arg : {&z, &a, &b})
    if (!arg->ok()) return *arg;
  const std::array<PyValue, 3> args{z.value(), a.value(), b.value()};
  const std::array<qv::KeywordArg, 1> keywords{qv::KeywordArg{"regularized", PyValue::from_bool(true)}};
  return qv::mpmath_call("gammainc", args, keywords);
}

// f(x) of a function value.
Calc call_with(const PyValue& f, const Calc& x) {
  if (!x.ok()) return x;
  const std::array<PyValue, 1> args{x.value()};
  return qv::call_value(f, args);
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Power in the wind and the actuator disc

PyResult betz_limit_const() { return ThreadConstant<build_betz_limit>::get(); }

PyResult energy_wind_power(PyValue rho, PyValue D, PyValue v, PyValue cp) {
  QV_CHECK(check_positive("the air density, rotor diameter and wind speed", qv::new_list({rho, D, v})));
  const Calc area = swept_area(D);
  const Calc P_wind = Calc(0.5) * rho * area * pow(v, 3);
  Outputs out = outputs({{"P_wind", P_wind},
                         {"P_betz", Calc(betz_limit_const()) * P_wind},
                         // formed afresh rather than as P_wind / area
                         {"power_density", Calc(0.5) * rho * pow(v, 3)},
                         {"area", area}});
  // A failure of these outputs (an Overflow of v ** 3) is reported before a
  // refused coefficient.
  QV_CHECK(out.finish());

  if (!cp.is_none()) {
    // 0 < cp <= 16/27 + 1e-12, the bound formed only when cp > 0.
    Calc in_range = Calc(0) < cp;
    QV_TRY(bool positive, truth(in_range));
    if (positive) in_range = cp <= Calc(betz_limit_const()) + kBetzTolerance;
    QV_CHECK(require(in_range, "the power coefficient must lie between 0 and the Betz limit 16/27 = 0.593"));
    out.add("P", cp * P_wind);
  }
  return out;
}

PyResult energy_actuator_disc(PyValue a, PyValue rho, PyValue D, PyValue v) {
  QV_CHECK(require(is_real_number(a) ? in_range(a, 0, kInductionMax, Ends::OpenAbove) : Calc(false),
                   "the axial induction factor a must lie in [0, 0.5) (momentum theory fails beyond 0.5)"));
  QV_CHECK(check_positive("the air density, rotor diameter and wind speed", qv::new_tuple({rho, D, v})));

  const Calc A = swept_area(D);
  const Calc Cp = 4 * Calc(a) * pow(1 - Calc(a), 2);
  const Calc Ct = 4 * Calc(a) * (1 - Calc(a));
  // the dynamic pressure times the area
  const Calc q = Calc(0.5) * rho * A * pow(v, 2);
  return outputs({{"Cp", Cp},
                  {"Ct", Ct},
                  {"v_disc", v * (1 - Calc(a))},
                  {"v_wake", v * (1 - (2 * Calc(a)))},
                  {"P", Cp * q * v},
                  {"T", Ct * q}});
}

// ---------------------------------------------------------------------------
// 3. Wind shear and hub-height air density

PyResult energy_wind_shear_power_law(PyValue v1, PyValue h1, PyValue h2, PyValue alpha) {
  QV_CHECK(check_positive("the wind speed and the heights", qv::new_tuple({v1, h1, h2})));
  QV_CHECK(require(in_range(alpha, 0, 1), "the shear exponent alpha must lie between 0 and 1"));
  return outputs({{"v2", v1 * pow(h2 / Calc(h1), alpha)}});
}

PyResult energy_wind_shear_log(PyValue v1, PyValue h1, PyValue h2, PyValue z0, PyValue d) {
  QV_CHECK(check_positive("the wind speed, the heights and the roughness length", qv::new_tuple({v1, h1, h2, z0})));
  QV_CHECK(check_nonnegative("the obstacle height", qv::new_tuple({d})));
  // Both heights above the displacement height plus the roughness length,
  // the second asked only when the first holds.
  Calc above = Calc(z0) < h1 - kDisplacementRatio * Calc(d);
  QV_TRY(bool first_above, truth(above));
  if (first_above) above = Calc(z0) < h2 - kDisplacementRatio * Calc(d);
  QV_CHECK(require(above, "both heights must exceed the displacement height 0.7 d plus the roughness length"));
  // v2 = (v1 L2) / L1: the division comes last.
  const Calc L2 = log((h2 - kDisplacementRatio * Calc(d)) / z0);
  const Calc n = v1 * L2;
  const Calc L1 = log((h1 - kDisplacementRatio * Calc(d)) / z0);
  return outputs({{"v2", n / L1}});
}

PyResult energy_hub_air_density(PyValue p, PyValue h_p, PyValue T, PyValue h_T, PyValue hub, PyValue model) {
  QV_CHECK(check_positive("the pressure and the temperature", qv::new_tuple({p, T})));
  QV_CHECK(check_nonnegative("the heights", qv::new_tuple({h_p, h_T, hub})));
  const Calc T_hub = T - (kLapseRate * (hub - Calc(h_T)));
  QV_CHECK(require(Calc(kLowestHubTemperature) < T_hub, "the temperature at hub height must stay above 150 K"));
  // The hub pressure in hPa.
  const Calc P = (p / Calc(kPascalPerHectopascal)) - ((hub - Calc(h_p)) / kMetresPerHectopascal);
  QV_CHECK(require(Calc(0) < P, "the pressure at hub height must stay positive"));

  // Standard air scaled by pressure and temperature, or the ideal-gas law of
  // dry air for any other model.
  const Calc rho = equals(model, "barometric") ? P * kStandardDensity * kStandardTemperature * kPascalPerHectopascal /
                                                     (kStandardPressure * T_hub)
                                               : P * kPascalPerHectopascal / (kDryAirGasConstant * T_hub);
  return outputs({{"T_hub", T_hub}, {"p_hub", P * kPascalPerHectopascal}, {"rho", rho}});
}

// ---------------------------------------------------------------------------
// 4. Power curves

PyResult check_power_curve(PyValue speeds, PyValue powers) {
  QV_CHECK(require(len(speeds) == len(powers), "give one power for every wind speed of the curve"));
  QV_CHECK(require(Calc(2) <= len(speeds), "the power curve needs at least two points"));
  QV_TRY(bool increasing, increases_strictly(speeds));
  QV_CHECK(require(increasing, "the wind speeds of the curve must increase strictly"));
  // The speeds increase, so the first stands for all of them.
  QV_TRY(bool nonnegative, truth(Calc(0) <= Calc(speeds)[0]));
  if (nonnegative) {
    QV_TRY(nonnegative, all_nonnegative(powers));
  }
  QV_CHECK(require(nonnegative, "speeds and powers must not be negative"));
  return PyValue::none();
}

PyResult interpolate_power_curve(PyValue v, PyValue speeds, PyValue powers) {
  const Calc x(v);
  const Calc S(speeds);
  const Calc P(powers);
  QV_TRY(bool outside, truth(x < S[0]));
  if (!outside) {
    QV_TRY(outside, truth(S[-1] < x));
  }
  if (outside) return PyValue::from_float(0.0);

  QV_TRY(PyValue m_value, (len(S) - 1).result());
  QV_TRY(std::int64_t m, qv::to_i64(m_value));
  for (std::int64_t i = 0; i < m; ++i) {
    QV_TRY(bool inside, truth(S[i] <= x));
    if (inside) {
      QV_TRY(inside, truth(x <= S[i + 1]));
    }
    if (!inside) continue;
    // At a listed speed the point's own power, exactly; the left segment
    // wins at an inner point.
    QV_TRY(bool at_point, truth(x == S[i + 1]));
    if (at_point) return float_of(P[i + 1]);
    return P[i] + (((P[i + 1] - P[i]) * (x - S[i])) / (S[i + 1] - S[i]));
  }
  // A finite v between the ends of a checked curve always finds its segment.
  throw qv::ProgrammingFault("a power curve was interpolated without a segment holding the speed");
}

namespace {

// {P_kW, P}: the curve's power in kW at v and in watts, the watts taken from
// the unrounded kilowatts.
PyResult curve_outputs(PyValue v, const PyValue& speeds, const PyValue& powers) {
  const Calc P_kW = interpolate_power_curve(std::move(v), speeds, powers);
  return outputs({{"P_kW", P_kW}, {"P", kWattsPerKilowatt * P_kW}});
}

}  // namespace

PyResult energy_power_curve_output(PyValue speeds, PyValue powers, PyValue v) {
  QV_CHECK(check_power_curve(speeds, powers));
  QV_CHECK(check_nonnegative("the wind speed", qv::new_tuple({v})));
  return curve_outputs(std::move(v), speeds, powers);
}

PyResult energy_power_curve_density_corrected(PyValue speeds, PyValue powers, PyValue v, PyValue rho) {
  QV_CHECK(check_power_curve(speeds, powers));
  QV_CHECK(check_nonnegative("the wind speed", qv::new_tuple({v})));
  QV_CHECK(require(in_range(rho, kCurveDensityMin, kCurveDensityMax, Ends::Open),
                   "the air density must lie between 0.5 and 1.6 kg/m^3"));

  // Each curve speed x moves to ((1.225 / rho) ** e) x, e taken at x itself.
  QV_TRY(std::vector<PyValue> curve_speeds, qv::iter_values(speeds));
  const PyValue rescaled = qv::new_list({});
  for (const PyValue& x : curve_speeds) {
    QV_CHECK(method(rescaled, "append", {pow(kCurveDensity / Calc(rho), density_exponent(x)) * x}).result());
  }
  QV_TRY(bool increasing, increases_strictly(rescaled));
  QV_CHECK(require(increasing, "the density-corrected curve is not increasing; the correction does not apply"));
  return curve_outputs(std::move(v), rescaled, powers);
}

// ---------------------------------------------------------------------------
// 5. The Weibull wind and annual energy

PyResult check_weibull(PyValue k, PyValue c) {
  QV_CHECK(require(is_real_number(k) ? in_range(k, kWeibullShapeMin, kWeibullShapeMax, Ends::OpenBelow) : Calc(false),
                   "the Weibull shape k must lie in (1, 5]"));
  QV_CHECK(check_positive("the Weibull scale c", qv::new_list({c})));
  return PyValue::none();
}

PyResult energy_weibull_wind(PyValue k, PyValue c, PyValue rho) {
  QV_CHECK(check_weibull(k, c));
  QV_CHECK(check_positive("the air density", qv::new_list({rho})));
  const Calc g1 = gamma(1 + (1 / Calc(k)));
  const Calc g3 = gamma(1 + (3 / Calc(k)));
  return outputs({{"v_mean", c * g1},
                  {"power_density", Calc(0.5) * rho * pow(c, 3) * g3},
                  {"energy_pattern_factor", g3 / pow(g1, 3)},
                  {"v_most_probable", c * pow((k - Calc(1)) / k, 1 / Calc(k))},
                  {"v_max_energy", c * pow((k + Calc(2)) / k, 1 / Calc(k))}});
}

PyValue weibull_cdf_closure(PyValue c, PyValue k) {
  return native_function([c = std::move(c), k = std::move(k)](std::span<const PyValue> args) -> PyResult {
    if (args.size() != 1) return PyError::type("the Weibull distribution function takes one wind speed");
    // F(v) = -expm1(-((v / c) ** k))
    return -expm1(-pow(args[0] / Calc(c), k));
  });
}

PyResult energy_weibull_aep(PyValue speeds, PyValue powers, PyValue k, PyValue c, PyValue hours) {
  QV_CHECK(check_power_curve(speeds, powers));
  QV_CHECK(check_weibull(k, c));
  QV_CHECK(check_positive("the hours per year", qv::new_list({hours})));

  const PyValue F = weibull_cdf_closure(c, k);
  Calc total = mp::mpf(0);
  const Calc a = 1 + (1 / Calc(k));
  const Calc S(speeds);
  const Calc P(powers);

  // Segment by segment the line P(v) = b0 + s v contributes
  // b0 (F(v_b) - F(v_a)) + s c Gamma(a) (P(a, x_b) - P(a, x_a)), x = (v / c)^k,
  // P(a, x) the regularized lower incomplete gamma function.
  QV_TRY(PyValue n_value, (len(S) - 1).result());
  QV_TRY(std::int64_t n, qv::to_i64(n_value));
  for (std::int64_t i = 0; i < n; ++i) {
    const Calc v_a = S[i];
    const Calc v_b = S[i + 1];
    const Calc s = (P[i + 1] - P[i]) / (v_b - v_a);
    const Calc b0 = P[i] - s * v_a;
    const Calc F_b = call_with(F, v_b);
    const Calc dF = F_b - call_with(F, v_a);
    const Calc g = c * gamma(a);
    const Calc x_a = pow(v_a / Calc(c), k);
    const Calc x_b = pow(v_b / Calc(c), k);
    const Calc moment = g * regularized_gammainc(a, x_a, x_b);
    total = total + (b0 * dF + s * moment);
    // The first failure (an Overflow of (v / c) ** k) ends the sum.
    if (!total.ok()) return total;
  }

  const Calc mean_power_kW = float_of(total);
  const Calc pmax = max_element_of(powers);
  const Calc AEP_MWh = mean_power_kW * hours / kKilowattHoursPerMegawattHour;
  QV_TRY(bool produces, truth(Calc(0) < pmax));
  const Calc capacity_factor = produces ? mean_power_kW / pmax : Calc(0.0);
  return outputs({{"mean_power_kW", mean_power_kW}, {"AEP_MWh", AEP_MWh}, {"capacity_factor", capacity_factor}});
}

}  // namespace energy
