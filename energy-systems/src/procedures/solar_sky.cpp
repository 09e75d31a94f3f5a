// Sunlight above and through the atmosphere and on tilted surfaces: the
// extraterrestrial irradiance, the optical air mass, the Haurwitz and
// Ineichen clear skies, the Erbs and DISC decompositions of a global
// irradiance, the angle of incidence and the plane-of-array transposition by
// the isotropic, Klucher, Hay-Davies, Reindl and Perez skies.
//
// Sections:
//   1. Constants and per-thread tables
//   2. Extraterrestrial irradiance
//   3. Air mass
//   4. Clear sky
//   5. Decomposition of global irradiance
//   6. Surface orientation and angle of incidence
//   7. Plane-of-array transposition
//   8. The Perez sky
#include "procedures/solar_sky.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/calc.h"
#include "framework/procedure_support.h"
#include "modules/py_builtins.h"
#include "procedures/solar.h"
#include "runtime/py_ops.h"

namespace energy {

using qv::PyResult;
using qv::PyValue;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants and per-thread tables

// The pressure of the standard atmosphere at sea level, Pa: the reference of
// every absolute air mass.
constexpr double kSeaLevelPressure = 101325.0;
// The solar constant of the DISC model (its published fit uses 1370 W/m^2,
// not the thread's 1366.1).
constexpr double kDiscSolarConstant = 1370.0;
// The DISC air mass is capped here: its polynomial was fitted up to it.
constexpr double kDiscAirMassCap = 12.0;
// Floors of cos(zenith) in the clearness index (Erbs, DISC) and in the beam
// ratio of Hay-Davies and Reindl, so a sun at the horizon divides by a
// bounded number.
constexpr double kClearnessCosineFloor = 0.065;
constexpr double kBeamRatioCosineFloor = 0.01745;
// The tolerance of dhi <= ghi: measured components that agree to rounding.
constexpr double kDiffuseExcessTolerance = 1e-09;
// The Perez sky clearness constant kappa of zenith angles in radians.
constexpr double kPerezKappa = 1.041;

// The solar constant in W/m^2 of the extraterrestrial irradiance.
PyResult build_solar_constant() { return PyValue::from_float(1366.1); }

constexpr std::string_view kSolarAzimuthMessage = "the solar azimuth must lie between 0 and 360 degrees";
constexpr std::string_view kAlbedoMessage = "the albedo must lie between 0 and 1";

// The lower sky-clearness edge of each Perez bin, with a floor 0.0 in front
// of the seven published edges so that every clearness of 0 or more has a
// bin.
PyResult build_perez_bin_edges() {
  return qv::new_list({PyValue::from_float(0.0), PyValue::from_float(1.065), PyValue::from_float(1.23),
                       PyValue::from_float(1.5), PyValue::from_float(1.95), PyValue::from_float(2.8),
                       PyValue::from_float(4.5), PyValue::from_float(6.2)});
}

// f11, f12, f13, f21, f22, f23 per clearness bin: the all-sites composite
// coefficients of R. Perez, P. Ineichen, R. Seals, J. Michalsky and R.
// Stewart, "Modeling daylight availability and irradiance components from
// direct and global irradiance", Solar Energy 44 (1990) 271-289.
PyResult build_perez_coefficients() {
  constexpr double kRows[8][6] = {
      {-0.008, 0.588, -0.062, -0.06, 0.072, -0.022}, {0.13, 0.683, -0.151, -0.019, 0.066, -0.029},
      {0.33, 0.487, -0.221, 0.055, -0.064, -0.026},  {0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
      {0.873, -0.392, -0.362, 0.226, -0.462, 0.001}, {1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
      {1.06, -1.6, -0.359, 0.264, -1.127, 0.131},    {0.678, -0.327, -0.25, 0.156, -1.377, 0.251},
  };
  std::vector<PyValue> rows;
  for (const auto& row : kRows) {
    std::vector<PyValue> coefficients;
    for (double f : row) coefficients.push_back(PyValue::from_float(f));
    rows.push_back(qv::new_list(std::move(coefficients)));
  }
  return qv::new_list(std::move(rows));
}

// The ground-reflected, beam and total irradiance on the plane and the
// angle of incidence, shared by every sky model: cos_theta is the clamped
// cosine of incidence, sky the sky-diffuse part.
PyResult plane_of_array_outputs(const PyValue& tilt, const Calc& cos_theta, const PyValue& dni, const PyValue& ghi,
                                const PyValue& albedo, const Calc& sky) {
  Calc ground = Calc(ghi) * albedo * (Calc(1) - cos(radians(tilt))) * Calc(0.5);
  Calc aoi = degrees(acos(cos_theta));
  // The beam goes through the angle and back, as the angle is reported.
  Calc direct = max_of(Calc(dni) * cos(radians(aoi)), Calc(0.0));
  return outputs({{"poa_global", direct + sky + ground},
                  {"poa_direct", direct},
                  {"poa_sky_diffuse", sky},
                  {"poa_ground_diffuse", ground},
                  {"aoi_deg", aoi}});
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Extraterrestrial irradiance

PyResult solar_constant() { return ThreadConstant<build_solar_constant>::get(); }

PyResult spencer_distance_factor(PyValue B) {
  // (R0/R)^2 = 1.00011 + 0.034221 cos B + 0.00128 sin B + 0.000719 cos 2B
  //            + 0.000077 sin 2B
  return Calc(1.00011) + Calc(0.034221) * cos(B) + Calc(0.00128) * sin(B) + Calc(0.000719) * cos(Calc(2) * B) +
         Calc(0.000077) * sin(Calc(2) * B);
}

PyResult extraterrestrial_normal_irradiance(PyValue n) {
  Calc B = day_angle(std::move(n), PyValue::from_int(1));
  Calc G_sc = solar_constant();
  QV_TRY(PyValue B_value, B.result());
  return G_sc * spencer_distance_factor(B_value);
}

PyResult energy_extraterrestrial_irradiance(PyValue n, PyValue method, PyValue solar_constant) {
  QV_CHECK(check_day_of_year(n));
  QV_CHECK(check_positive("the solar constant", qv::new_tuple({solar_constant})));
  Calc F;
  if (equals(method, "asce")) {
    // F = 1 + 0.033 cos(2 pi n / 365)
    F = Calc(1) + Calc(0.033) * cos(day_angle(n, PyValue::from_int(0)));
  } else {
    QV_TRY(PyValue B, day_angle(n, PyValue::from_int(1)));
    F = spencer_distance_factor(B);
  }
  return outputs({{"G_on", Calc(solar_constant) * F}, {"distance_factor", F}});
}

// ---------------------------------------------------------------------------
// 3. Air mass

PyResult relative_air_mass(PyValue zenith, PyValue model) {
  Calc z = zenith;
  Calc c = cos(radians(z));
  if (equals(model, "kastenyoung1989")) {
    // 1 / (cos z + 0.50572 (96.07995 - z)^-1.6364)
    return Calc(1.0) / (c + Calc(0.50572) * pow(Calc(6.07995) + (Calc(90) - z), -Calc(1.6364)));
  }
  if (equals(model, "kasten1966")) {
    return Calc(1.0) / (c + Calc(0.15) * pow(Calc(93.885) - z, -Calc(1.253)));
  }
  if (equals(model, "simple")) return Calc(1.0) / c;
  if (equals(model, "pickering2002")) {
    // 1 / sin(h + 244 / (165 + 47 h^1.1)), h the elevation in degrees
    Calc h = Calc(90) - z;
    Calc w = Calc(165) + Calc(47.0) * pow(Calc(90) - z, Calc(1.1));
    return Calc(1.0) / sin(radians(h + Calc(244.0) / w));
  }
  if (equals(model, "youngirvine1967")) {
    Calc s = Calc(1.0) / c;
    return s * (Calc(1) - Calc(0.0012) * (s * s - Calc(1)));
  }
  if (equals(model, "young1994")) {
    Calc N = Calc(1.002432) * pow(c, Calc(2)) + Calc(0.148386) * c + Calc(0.0096467);
    Calc D = pow(c, Calc(3)) + Calc(0.149864) * pow(c, Calc(2)) + Calc(0.0102963) * c + Calc(0.000303978);
    return N / D;
  }
  if (equals(model, "gueymard1993")) {
    return Calc(1.0) / (c + Calc(0.00176759) * z * pow(Calc(94.37515) - z, -Calc(1.21563)));
  }
  // Gueymard (2003)
  Calc a = Calc(0.48353) * pow(z, Calc(0.095846));
  Calc b = pow(Calc(96.741) - z, Calc(1.754));
  return Calc(1.0) / (c + a / b);
}

PyResult energy_air_mass(PyValue zenith, PyValue model, PyValue pressure) {
  QV_CHECK(require(is_real_number(zenith) ? in_range(zenith, 0, 90, Ends::OpenAbove) : Calc(false),
                   "the zenith angle must be from 0 up to (not including) 90 degrees"));
  QV_CHECK(check_positive("the pressure", qv::new_tuple({pressure})));
  Calc AM_rel = relative_air_mass(zenith, model);
  return outputs({{"AM_relative", AM_rel}, {"AM_absolute", AM_rel * pressure / Calc(kSeaLevelPressure)}});
}

// ---------------------------------------------------------------------------
// 4. Clear sky

PyResult pressure_at_altitude(PyValue h) {
  // p = 100 ((44331.514 - h) / 11880.516)^(1 / 0.1902632)
  Calc b = (Calc(44331.514) - h) / Calc(11880.516);
  return Calc(100) * pow(b, Calc(1) / Calc(0.1902632));
}

PyResult energy_clear_sky_haurwitz(PyValue zenith) {
  QV_CHECK(require(is_real_number(zenith) ? in_range(zenith, 0, 180) : Calc(false),
                   "the zenith angle must lie between 0 and 180 degrees"));
  Calc c = cosd(zenith);
  QV_TRY(bool above_horizon, truth(0 < c));
  // ghi = 1098 cos z exp(-0.059 / cos z)
  Calc ghi = above_horizon ? Calc(1098.0) * c * exp(-Calc(0.059) / c) : Calc(0.0);
  return outputs({{"ghi", ghi}});
}

PyResult energy_clear_sky_ineichen(PyValue zenith, PyValue linke_turbidity, PyValue altitude, PyValue n) {
  QV_CHECK(require(is_real_number(zenith) ? in_range(zenith, 0, 90, Ends::OpenAbove) : Calc(false),
                   "the sun must be above the horizon (apparent zenith below 90 degrees)"));
  QV_CHECK(require(in_range(linke_turbidity, 1, 10), "the Linke turbidity must lie between 1 and 10"));
  QV_CHECK(require(in_range(altitude, -500, 9000), "the altitude must lie between -500 m and 9000 m"));
  QV_CHECK(check_day_of_year(n));

  Calc TL = linke_turbidity;
  Calc h = altitude;
  Calc AM = relative_air_mass(zenith, qv::new_str("kastenyoung1989"));
  Calc p = pressure_at_altitude(altitude);
  Calc AMa = AM * p / Calc(kSeaLevelPressure);
  Calc G = extraterrestrial_normal_irradiance(n);
  Calc cz = max_of(cosd(zenith), Calc(0.0));
  // Altitude corrections with scale heights of 8 km and 1.25 km.
  Calc fh1 = exp(-h / Calc(8000.0));
  Calc fh2 = exp(-h / Calc(1250.0));
  Calc cg1 = Calc(5.09e-05) * h + Calc(0.868);
  Calc cg2 = Calc(3.92e-05) * h + Calc(0.0387);
  // ghi = cg1 G cos z exp(-cg2 AM (fh1 + fh2 (TL - 1)))
  Calc ghi = cg1 * G * cz * max_of(exp(-cg2 * AMa * (fh1 + fh2 * (TL - Calc(1)))), Calc(0.0));
  // The beam model, and its bound from the global irradiance; the smaller
  // holds.
  Calc b = Calc(0.664) + Calc(0.163) / fh1;
  Calc bnci = G * max_of(b * exp(-Calc(0.09) * AMa * (TL - Calc(1))), Calc(0.0));
  Calc r = (Calc(1) - (Calc(0.1) - Calc(0.2) * exp(-TL)) / (Calc(0.1) + Calc(0.882) / fh1)) / cz;
  Calc bnci2 = ghi * min_of(max_of(r, Calc(0.0)), Calc(1e+20));
  Calc dni = min_of(bnci, bnci2);
  return outputs({{"ghi", ghi}, {"dni", dni}, {"dhi", ghi - dni * cz}, {"AM_absolute", AMa}});
}

// ---------------------------------------------------------------------------
// 5. Decomposition of global irradiance

PyResult energy_erbs_decomposition(PyValue ghi, PyValue zenith, PyValue n) {
  QV_CHECK(check_day_of_year(n));
  QV_CHECK(require(is_real_number(zenith) ? in_range(zenith, 0, 85) : Calc(false),
                   "the zenith angle must lie between 0 and 85 degrees"));
  QV_CHECK(check_positive("the global horizontal irradiance", qv::new_tuple({ghi})));

  Calc G_on = extraterrestrial_normal_irradiance(n);
  Calc cz = max_of(cosd(zenith), Calc(kClearnessCosineFloor));
  Calc kt = Calc(ghi) / (G_on * cz);
  kt = min_of(max_of(kt, Calc(0.0)), Calc(1.0));
  // The diffuse fraction in three pieces of kt; each breakpoint belongs to
  // the piece below it.
  QV_TRY(bool linear, truth(kt <= 0.22));
  bool polynomial = false;
  if (!linear) {
    QV_TRY(polynomial, truth(kt <= 0.8));
  }
  Calc df;
  if (linear) {
    df = Calc(1) - Calc(0.09) * kt;
  } else if (polynomial) {
    df = Calc(0.9511) - Calc(0.1604) * kt + Calc(4.388) * pow(kt, Calc(2)) - Calc(16.638) * pow(kt, Calc(3)) +
         Calc(12.336) * pow(kt, Calc(4));
  } else {
    df = Calc(0.165);
  }
  Calc dhi = df * ghi;
  Calc dni = (Calc(ghi) - dhi) / cosd(zenith);
  return outputs({{"kt", kt}, {"diffuse_fraction", df}, {"dhi", dhi}, {"dni", dni}});
}

PyResult energy_disc_dni(PyValue ghi, PyValue zenith, PyValue n, PyValue pressure) {
  QV_CHECK(check_day_of_year(n));
  QV_CHECK(require(is_real_number(zenith) ? in_range(zenith, 0, 85) : Calc(false),
                   "the zenith angle must lie between 0 and 85 degrees"));
  QV_CHECK(check_positive("the global horizontal irradiance and the pressure", qv::new_tuple({ghi, pressure})));

  QV_TRY(PyValue B, day_angle(n, PyValue::from_int(1)));
  Calc I0 = Calc(kDiscSolarConstant) * spencer_distance_factor(B);
  Calc kt = Calc(ghi) / (I0 * max_of(cosd(zenith), Calc(kClearnessCosineFloor)));
  kt = min_of(max_of(kt, Calc(0.0)), Calc(1.0));
  Calc AM = Calc(relative_air_mass(zenith, qv::new_str("kasten1966"))) * pressure / Calc(kSeaLevelPressure);
  AM = min_of(AM, Calc(kDiscAirMassCap));

  QV_TRY(bool low_clearness, truth(kt <= 0.6));
  Calc a, b, c;
  if (low_clearness) {
    a = Calc(0.512) + kt * (-Calc(1.56) + kt * (Calc(2.286) - Calc(2.222) * kt));
    b = Calc(0.37) + Calc(0.962) * kt;
    c = -Calc(0.28) + kt * (Calc(0.932) - Calc(2.048) * kt);
  } else {
    a = -Calc(5.743) + kt * (Calc(21.77) + kt * (-Calc(27.49) + Calc(11.56) * kt));
    b = Calc(41.4) + kt * (-Calc(118.5) + kt * (Calc(66.05) + Calc(31.9) * kt));
    c = -Calc(47.01) + kt * (Calc(184.2) + kt * (-Calc(222.0) + Calc(73.81) * kt));
  }
  // The clear-sky beam transmittance at this air mass.
  Calc Knc = Calc(0.866) + AM * (-Calc(0.122) + AM * (Calc(0.0121) + AM * (-Calc(0.000653) + Calc(0.000014) * AM)));
  Calc Kn = Knc - (a + b * exp(c * AM));
  return outputs({{"dni", max_of(Kn * I0, Calc(0.0))}, {"kt", kt}, {"airmass", AM}});
}

// ---------------------------------------------------------------------------
// 6. Surface orientation and angle of incidence

PyResult check_orientation(PyValue tilt, PyValue surface_azimuth) {
  QV_CHECK(require(is_real_number(tilt) ? in_range(tilt, 0, 180) : Calc(false),
                   "the tilt must lie between 0 and 180 degrees"));
  return require(is_real_number(surface_azimuth) ? in_range(surface_azimuth, 0, 360) : Calc(false),
                 "the surface azimuth must lie between 0 and 360 degrees (clockwise from north)");
}

PyResult cos_incidence(PyValue tilt, PyValue surface_azimuth, PyValue zenith, PyValue azimuth) {
  // cos(theta) = cos(tilt) cos z + sin(tilt) sin z cos(azimuth - surface azimuth)
  Calc x =
      Calc(cosd(tilt)) * cosd(zenith) + Calc(sind(tilt)) * sind(zenith) * cos(radians(Calc(azimuth) - surface_azimuth));
  return max_of(-Calc(1.0), min_of(Calc(1.0), x));
}

PyResult energy_angle_of_incidence(PyValue tilt, PyValue surface_azimuth, PyValue zenith, PyValue azimuth) {
  QV_CHECK(check_orientation(tilt, surface_azimuth));
  QV_CHECK(require(is_real_number(zenith) ? in_range(zenith, 0, 180) : Calc(false),
                   "the solar zenith must lie between 0 and 180 degrees"));
  QV_CHECK(require(is_real_number(azimuth) ? in_range(azimuth, 0, 360) : Calc(false), kSolarAzimuthMessage));
  Calc c = cos_incidence(tilt, surface_azimuth, zenith, azimuth);
  return outputs({{"aoi_deg", degrees(acos(c))}, {"cos_aoi", c}});
}

// ---------------------------------------------------------------------------
// 7. Plane-of-array transposition

PyResult check_irradiances(PyValue dni, PyValue ghi, PyValue dhi) {
  QV_CHECK(check_nonnegative("the irradiances", qv::new_tuple({dni, ghi, dhi})));
  return require(Calc(dhi) <= Calc(ghi) + kDiffuseExcessTolerance,
                 "the diffuse horizontal irradiance cannot exceed the global horizontal irradiance");
}

PyResult transpose_to_plane(PyValue model, PyValue tilt, PyValue surface_azimuth, PyValue zenith, PyValue azimuth,
                            PyValue dni, PyValue ghi, PyValue dhi, PyValue albedo, PyValue n) {
  QV_CHECK(check_orientation(tilt, surface_azimuth));
  QV_CHECK(require(is_real_number(zenith) ? in_range(zenith, 0, 90, Ends::OpenAbove) : Calc(false),
                   "the sun must be above the horizon (zenith below 90 degrees)"));
  QV_CHECK(require(in_range(azimuth, 0, 360), kSolarAzimuthMessage));
  QV_CHECK(check_irradiances(dni, ghi, dhi));
  QV_CHECK(require(in_range(albedo, 0, 1), kAlbedoMessage));

  Calc cos_theta = cos_incidence(tilt, surface_azimuth, zenith, azimuth);
  // The cosine clipped at 0: a sun behind the plane brightens nothing.
  Calc cos_facing = max_of(cos_theta, Calc(0.0));
  // The isotropic view factor of the sky.
  Calc F_iso = Calc(0.5) * (Calc(1) + cosd(tilt));
  Calc sky;
  if (equals(model, "isotropic")) {
    sky = Calc(dhi) * (Calc(1) + cosd(tilt)) * Calc(0.5);
  } else if (equals(model, "klucher")) {
    QV_TRY(bool lit, truth(0 < Calc(ghi)));
    // F = 1 - (dhi / ghi)^2; not clamped, so a dhi within the tolerance
    // above ghi gives a slightly negative F.
    Calc F = lit ? Calc(1) - pow(Calc(dhi) / ghi, Calc(2)) : Calc(0.0);
    Calc horizon = Calc(1) + F * pow(sin(radians(Calc(0.5) * tilt)), 3);
    Calc circumsolar = Calc(1) + F * pow(cos_facing, Calc(2)) * pow(sind(zenith), Calc(3));
    sky = Calc(dhi) * F_iso * horizon * circumsolar;
  } else {
    QV_CHECK(check_day_of_year(n));
    Calc G_on = extraterrestrial_normal_irradiance(n);
    Calc c_z = max_of(cosd(zenith), Calc(kBeamRatioCosineFloor));
    Calc R_b = cos_facing / c_z;
    // The anisotropy index: the share of the diffuse light that comes from
    // the circumsolar region.
    Calc A = Calc(dni) / G_on;
    if (equals(model, "haydavies")) {
      sky = max_of(Calc(dhi) * (Calc(1) - A) * F_iso, Calc(0.0)) + max_of(Calc(dhi) * (A * R_b), Calc(0.0));
    } else {
      Calc B_h = max_of(Calc(dni) * cosd(zenith), Calc(0.0));
      Calc r = equals(ghi, 0) ? Calc(0.0) : B_h / ghi;
      Calc f = sqrt(r) * pow(sin(radians(Calc(tilt) / 2)), 3);
      Calc u = (Calc(1) - A) * F_iso;
      sky = Calc(dhi) * (u + A * R_b + u * f);
    }
  }
  return plane_of_array_outputs(tilt, cos_theta, dni, ghi, albedo, sky);
}

PyResult energy_poa_isotropic(PyValue tilt, PyValue surface_azimuth, PyValue zenith, PyValue azimuth, PyValue dni,
                              PyValue ghi, PyValue dhi, PyValue albedo) {
  return transpose_to_plane(qv::new_str("isotropic"), std::move(tilt), std::move(surface_azimuth), std::move(zenith),
                            std::move(azimuth), std::move(dni), std::move(ghi), std::move(dhi), std::move(albedo),
                            PyValue::none());
}

PyResult energy_poa_klucher(PyValue tilt, PyValue surface_azimuth, PyValue zenith, PyValue azimuth, PyValue dni,
                            PyValue ghi, PyValue dhi, PyValue albedo) {
  return transpose_to_plane(qv::new_str("klucher"), std::move(tilt), std::move(surface_azimuth), std::move(zenith),
                            std::move(azimuth), std::move(dni), std::move(ghi), std::move(dhi), std::move(albedo),
                            PyValue::none());
}

PyResult energy_poa_haydavies(PyValue tilt, PyValue surface_azimuth, PyValue zenith, PyValue azimuth, PyValue dni,
                              PyValue ghi, PyValue dhi, PyValue albedo, PyValue n) {
  return transpose_to_plane(qv::new_str("haydavies"), std::move(tilt), std::move(surface_azimuth), std::move(zenith),
                            std::move(azimuth), std::move(dni), std::move(ghi), std::move(dhi), std::move(albedo),
                            std::move(n));
}

PyResult energy_poa_reindl(PyValue tilt, PyValue surface_azimuth, PyValue zenith, PyValue azimuth, PyValue dni,
                           PyValue ghi, PyValue dhi, PyValue albedo, PyValue n) {
  return transpose_to_plane(qv::new_str("reindl"), std::move(tilt), std::move(surface_azimuth), std::move(zenith),
                            std::move(azimuth), std::move(dni), std::move(ghi), std::move(dhi), std::move(albedo),
                            std::move(n));
}

// ---------------------------------------------------------------------------
// 8. The Perez sky

PyResult perez_bin_edges() { return ThreadConstant<build_perez_bin_edges>::get(); }

PyResult perez_coefficients() { return ThreadConstant<build_perez_coefficients>::get(); }

PyResult perez_clearness_bin(PyValue epsilon) {
  QV_TRY(PyValue edges, perez_bin_edges());
  QV_TRY(std::vector<PyValue> items, qv::iter_values(edges));
  std::vector<PyValue> reached;
  for (std::size_t i = 0; i < items.size(); ++i) {
    QV_TRY(bool below, qv::py_le(items[i], epsilon));
    if (below) reached.push_back(PyValue::from_int(static_cast<std::int64_t>(i)));
  }
  const std::array<PyValue, 1> candidates{qv::new_list(std::move(reached))};
  return qv::min_max(candidates, true);
}

PyResult energy_poa_perez(PyValue tilt, PyValue surface_azimuth, PyValue zenith, PyValue azimuth, PyValue dni,
                          PyValue ghi, PyValue dhi, PyValue albedo, PyValue n) {
  QV_CHECK(check_orientation(tilt, surface_azimuth));
  QV_CHECK(require(is_real_number(zenith) ? in_range(zenith, 0, 87, Ends::OpenAbove) : Calc(false),
                   "the zenith angle must lie between 0 and 87 degrees"));
  QV_CHECK(require(in_range(azimuth, 0, 360), kSolarAzimuthMessage));
  QV_CHECK(check_irradiances(dni, ghi, dhi));
  QV_CHECK(require(0 < Calc(dhi), "the Perez model needs a positive diffuse irradiance"));
  QV_CHECK(require(in_range(albedo, 0, 1), kAlbedoMessage));
  QV_CHECK(check_day_of_year(n));

  Calc AM = relative_air_mass(zenith, qv::new_str("kastenyoung1989"));
  Calc z = radians(zenith);
  // The sky brightness Delta and the sky clearness epsilon.
  Calc delta = Calc(dhi) * AM / extraterrestrial_normal_irradiance(n);
  Calc epsilon =
      ((Calc(dhi) + dni) / dhi + Calc(kPerezKappa) * pow(z, Calc(3))) / (Calc(1) + Calc(kPerezKappa) * pow(z, Calc(3)));
  QV_TRY(PyValue epsilon_value, epsilon.result());
  QV_TRY(PyValue bin, perez_clearness_bin(epsilon_value));
  Calc row = Calc(perez_coefficients())[bin];
  // The circumsolar (F1, not below 0) and horizon (F2) brightening.
  Calc F1 = max_of(row[0] + row[1] * delta + row[2] * z, Calc(0.0));
  Calc F2 = row[3] + row[4] * delta + row[5] * z;
  Calc cos_theta = cos_incidence(tilt, surface_azimuth, zenith, azimuth);
  Calc a = max_of(cos_theta, Calc(0.0));
  Calc b = max_of(cosd(zenith), cosd(PyValue::from_int(85)));
  Calc S = Calc(0.5) * (Calc(1) - F1) * (Calc(1) + cosd(tilt)) + F1 * a / b;
  S = S + F2 * sind(tilt);
  Calc sky = max_of(Calc(dhi) * S, Calc(0.0));
  return plane_of_array_outputs(tilt, cos_theta, dni, ghi, albedo, sky);
}

}  // namespace energy
