// Wind power: the power in the wind and the Betz limit, the actuator disc,
// wind shear, air density at hub height, turbine power curves, the Weibull
// wind and a turbine's energy under it.
//
// Sections:
//   1. Power in the wind and the actuator disc
//   2. Wind shear and hub-height air density
//   3. Power curves
//   4. The Weibull wind and annual energy
//
// Every routine takes its arguments by value and computes with the runtime's
// operations in the order the equations are written: the 12-digit results
// depend on it. Quantities are in SI units except where a name says
// otherwise (power curves in kW, the period in hours). A broken input rule
// is a Value error with a lower-case sentence and no final full stop; every
// error of a runtime operation (an Overflow of **, the work limit's
// Unsupported error) is passed on unchanged.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Power in the wind and the actuator disc

// The Betz limit 16/27 as the float 0.5925925925925926, a fresh copy per
// call from the thread's own slot.
qv::PyResult betz_limit_const();

// P_wind, P_betz, power_density and area of a rotor of diameter D in a wind
// of density rho and speed v, and P at the power coefficient cp unless cp is
// None. rho, D and v must be finite and positive ("the air density, rotor
// diameter and wind speed must be a positive number"); a given cp must lie
// in (0, 16/27 + 1e-12] ("the power coefficient must lie between 0 and the
// Betz limit 16/27 = 0.593"), tested after the four unconditional outputs.
qv::PyResult energy_wind_power(qv::PyValue rho, qv::PyValue D, qv::PyValue v, qv::PyValue cp);

// Cp, Ct, v_disc, v_wake, P and T of an ideal rotor with the axial induction
// factor a by momentum theory. a must be a real number in [0, 0.5) ("the
// axial induction factor a must lie in [0, 0.5) (momentum theory fails
// beyond 0.5)"), checked before rho, D and v (positive, as for the power in
// the wind).
qv::PyResult energy_actuator_disc(qv::PyValue a, qv::PyValue rho, qv::PyValue D, qv::PyValue v);

// ---------------------------------------------------------------------------
// 2. Wind shear and hub-height air density

// v2 = v1 (h2 / h1) ** alpha. v1, h1 and h2 positive ("the wind speed and the
// heights must be a positive number"); 0 <= alpha <= 1 ("the shear exponent
// alpha must lie between 0 and 1").
qv::PyResult energy_wind_shear_power_law(qv::PyValue v1, qv::PyValue h1, qv::PyValue h2, qv::PyValue alpha);

// v2 = (v1 ln((h2 - 0.7 d) / z0)) / ln((h1 - 0.7 d) / z0), the logarithmic
// profile over roughness z0 behind obstacles of height d. v1, h1, h2 and z0
// positive, d zero or positive, and both heights above z0 + 0.7 d ("both
// heights must exceed the displacement height 0.7 d plus the roughness
// length"), in that order.
qv::PyResult energy_wind_shear_log(qv::PyValue v1, qv::PyValue h1, qv::PyValue h2, qv::PyValue z0, qv::PyValue d);

// T_hub, p_hub and rho at hub height from the pressure p measured at h_p and
// the temperature T at h_T, by a lapse of 0.0065 K/m and a pressure drop of
// 1 hPa per 8 m. model "barometric" scales standard air (1.225 kg/m^3 at
// 288.15 K and 101330 Pa); any other value takes the ideal-gas law of dry
// air. Refusals in order: p and T positive, heights zero or positive, the
// hub temperature above 150 K, the hub pressure above 0.
qv::PyResult energy_hub_air_density(qv::PyValue p, qv::PyValue h_p, qv::PyValue T, qv::PyValue h_T, qv::PyValue hub,
                                    qv::PyValue model);

// ---------------------------------------------------------------------------
// 3. Power curves

// None for a valid power curve, else the Value error of its first broken
// rule: "give one power for every wind speed of the curve", "the power curve
// needs at least two points", "the wind speeds of the curve must increase
// strictly", "speeds and powers must not be negative". A NaN fails the
// comparisons and so the rules.
qv::PyResult check_power_curve(qv::PyValue speeds, qv::PyValue powers);

// The power of the curve at the wind speed v: 0.0 outside the listed
// speeds, a point's own power (as a float) at that point, else linear
// interpolation on the leftmost segment holding v. Validates nothing: the
// curve must have passed check_power_curve and v must be finite.
qv::PyResult interpolate_power_curve(qv::PyValue v, qv::PyValue speeds, qv::PyValue powers);

// P_kW and P (watts) of a turbine with the curve (speeds in m/s, powers in
// kW) at the hub-height speed v; the curve's refusals, then "the wind speed
// must be zero or positive".
qv::PyResult energy_power_curve_output(qv::PyValue speeds, qv::PyValue powers, qv::PyValue v);

// As energy_power_curve_output at the air density rho, with the curve's
// speeds (measured at 1.225 kg/m^3) rescaled by (1.225 / rho) ** e, e rising
// from 1/3 at 7.5 m/s to 2/3 at 12.5 m/s. Further refusals: "the air density
// must lie between 0.5 and 1.6 kg/m^3", then "the density-corrected curve is
// not increasing; the correction does not apply".
qv::PyResult energy_power_curve_density_corrected(qv::PyValue speeds, qv::PyValue powers, qv::PyValue v,
                                                  qv::PyValue rho);

// ---------------------------------------------------------------------------
// 4. The Weibull wind and annual energy

// None for a shape 1.0 < k <= 5.0 (a bool, int, big int or float; "the
// Weibull shape k must lie in (1, 5]") and a positive scale c ("the Weibull
// scale c must be a positive number"), checked in that order.
qv::PyResult check_weibull(qv::PyValue k, qv::PyValue c);

// v_mean, power_density, energy_pattern_factor, v_most_probable and
// v_max_energy of a Weibull wind of shape k and scale c at air density rho;
// the Weibull refusals, then "the air density must be a positive number".
qv::PyResult energy_weibull_wind(qv::PyValue k, qv::PyValue c, qv::PyValue rho);

// The Weibull distribution function F(v) = -expm1(-((v / c) ** k)) as a
// function value of one argument over copies of c and k.
qv::PyValue weibull_cdf_closure(qv::PyValue c, qv::PyValue k);

// mean_power_kW, AEP_MWh over `hours` hours, and capacity_factor (the mean
// over the curve's largest power; 0.0 when that is not positive) of a
// turbine with the power curve (speeds, powers), linear between its points
// and zero outside them, in a Weibull wind of shape k and scale c. In closed
// form segment by segment: F and the regularized incomplete gamma function
// of order 1 + 1/k. Refusals: the curve's, the Weibull parameters', then
// "the hours per year must be a positive number".
qv::PyResult energy_weibull_aep(qv::PyValue speeds, qv::PyValue powers, qv::PyValue k, qv::PyValue c,
                                qv::PyValue hours);

}  // namespace energy
