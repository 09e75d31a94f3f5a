// Solar geometry: the day kernels and site checks shared by the solar
// procedures, the sun's position, Cooper's and Spencer's declination, the
// equation of time, solar time and hour angle, and sunrise and sunset.
//
// Sections:
//   1. Constants
//   2. Day kernels and site checks
//   3. Sun position
//   4. Declination and equation of time
//   5. Solar time, sunrise and sunset
#include "procedures/solar.h"

#include <string_view>

#include "framework/calc.h"
#include "numeric/pymath.h"  // kPi

namespace energy {

using qv::PyResult;
using qv::PyValue;
using qv::kPi;

namespace {

// ---------------------------------------------------------------------------
// 1. Constants

// An azimuth divisor this small means the sun stands in the zenith or the
// site on a pole: the azimuth is then taken as due south (180).
constexpr double kFlatAzimuthDivisor = 1e-08;
// How close the azimuth cosine may come to +-1 before it is taken as +-1.
constexpr double kUnitCosineSlack = 1e-08;

constexpr std::string_view kDayMessage = "the day of the year n must be a whole number from 1 to 366";
constexpr std::string_view kClockMessage = "the clock time must be from 0 to 24 hours (decimal hours or hh:mm)";

// The day-angle step (2.0 pi) / 365.0 in radians per day.
Calc day_step() { return Calc(2.0) * Calc(kPi) / Calc(365.0); }

// The hour angle in degrees of a local clock time: 15 degrees per hour from
// the time zone's noon, shifted by the longitude east of the zone's meridian
// and a quarter degree per minute of the equation of time E.
Calc hour_angle_of(const PyValue& clock, const PyValue& utc_offset, const PyValue& longitude, const Calc& E) {
  return Calc(15.0) * (Calc(clock) - utc_offset - Calc(12.0)) + longitude + E / Calc(4.0);
}

// The hour angle in degrees brought into (-180, 180] when it lies beyond
// +-180, for the side of the meridian only: the hour angle itself is
// reported as computed.
PyResult azimuth_side_angle(const PyValue& hour_angle) {
  QV_TRY(bool within, truth(in_range(hour_angle, -180, 180)));
  if (within) return hour_angle;
  Calc reduced = (Calc(hour_angle) + 180) % 360 - 180;
  QV_TRY(bool at_minus_180, truth(reduced == -180));
  return at_minus_180 ? Calc(180) : reduced;
}

}  // namespace

// ---------------------------------------------------------------------------
// 2. Day kernels and site checks

PyResult check_day_of_year(PyValue n) {
  return require(is_whole_number(n) ? in_range(n, 1, 366) : Calc(false), kDayMessage);
}

PyResult day_angle(PyValue n, PyValue n0) { return day_step() * (Calc(n) - n0); }

PyResult declination_spencer(PyValue n) {
  Calc G = day_angle(std::move(n), PyValue::from_int(1));
  // delta = 0.006918 - 0.399912 cos G + 0.070257 sin G - 0.006758 cos 2G
  //         + 0.000907 sin 2G - 0.002697 cos 3G + 0.00148 sin 3G
  return Calc(0.006918) - Calc(0.399912) * cos(G) + Calc(0.070257) * sin(G) - Calc(0.006758) * cos(Calc(2.0) * G) +
         Calc(0.000907) * sin(Calc(2.0) * G) - Calc(0.002697) * cos(Calc(3.0) * G) + Calc(0.00148) * sin(Calc(3.0) * G);
}

PyResult equation_of_time_spencer(PyValue n) {
  Calc G = day_angle(std::move(n), PyValue::from_int(1));
  // The minutes of a day over 2 pi.
  Calc k = Calc(1440.0) / 2 / Calc(kPi);
  Calc S = Calc(0.000075) + Calc(0.001868) * cos(G) - Calc(0.032077) * sin(G) - Calc(0.014615) * cos(Calc(2.0) * G) -
           Calc(0.040849) * sin(Calc(2.0) * G);
  return k * S;
}

PyResult check_site(PyValue latitude, PyValue longitude, PyValue utc_offset) {
  if (!latitude.is_none()) {
    QV_CHECK(require(is_real_number(latitude) ? in_range(latitude, -90, 90, Ends::Open) : Calc(false),
                     "the latitude must lie between -90 and 90 degrees"));
  }
  if (!longitude.is_none()) {
    QV_CHECK(require(is_real_number(longitude) ? in_range(longitude, -180, 180) : Calc(false),
                     "the longitude must lie between -180 and 180 degrees (east positive)"));
  }
  if (!utc_offset.is_none()) {
    QV_CHECK(require(is_real_number(utc_offset) ? in_range(utc_offset, -12, 14) : Calc(false),
                     "the UTC offset must lie between -12 and +14 hours"));
  }
  return PyValue::none();
}

// ---------------------------------------------------------------------------
// 3. Sun position

PyResult sun_zenith_azimuth(PyValue latitude, PyValue declination, PyValue hour_angle) {
  Calc phi = radians(latitude);
  Calc omega = radians(hour_angle);
  Calc delta = declination;
  // cos z = cos(delta) cos(phi) cos(omega) + sin(delta) sin(phi)
  Calc cos_z = cos(delta) * cos(phi) * cos(omega) + sin(delta) * sin(phi);
  Calc z = acos(max_of(Calc(-1.0), min_of(Calc(1.0), cos_z)));
  // cos(180 - A) = (cos z sin(phi) - sin(delta)) / (sin z cos(phi))
  Calc num = cos(z) * sin(phi) - sin(delta);
  Calc den = sin(z) * cos(phi);
  QV_TRY(bool flat, truth(abs(den) <= kFlatAzimuthDivisor));
  Calc x = flat ? Calc(1.0) : num / den;
  QV_TRY(bool near_one, truth(abs(x - 1.0) <= kUnitCosineSlack));
  if (near_one) {
    x = 1.0;
  } else {
    QV_TRY(bool near_minus_one, truth(abs(x + 1.0) <= kUnitCosineSlack));
    if (near_minus_one) x = -1.0;
  }
  // The side of the meridian: +1 west (afternoon), -1 east, 0 on it.
  Calc side = azimuth_side_angle(hour_angle);
  QV_TRY(bool west, truth(0 < side));
  QV_TRY(bool east, truth(side < 0));
  Calc s = Calc(west ? 1 : 0) - Calc(east ? 1 : 0);
  Calc A = s * acos(max_of(Calc(-1.0), min_of(Calc(1.0), x))) + Calc(kPi);
  return tuple_of({degrees(z), degrees(A)});
}

PyResult energy_sun_angles(PyValue latitude, PyValue declination, PyValue hour_angle) {
  QV_CHECK(check_site(latitude, PyValue::none(), PyValue::none()));
  QV_CHECK(require(in_range(declination, -23.5, 23.5), "the declination must lie between -23.5 and 23.5 degrees"));
  QV_CHECK(require(in_range(hour_angle, -180, 180), "the hour angle must lie between -180 and 180 degrees"));
  QV_TRY(PyValue delta, radians(declination).result());
  Calc position = sun_zenith_azimuth(latitude, std::move(delta), hour_angle);
  Calc z = position[0];
  Calc A = position[1];
  return outputs({{"zenith_deg", z}, {"elevation_deg", Calc(90.0) - z}, {"azimuth_deg", A}});
}

PyResult energy_solar_position(PyValue latitude, PyValue longitude, PyValue n, PyValue clock, PyValue utc_offset) {
  QV_CHECK(check_day_of_year(n));
  QV_CHECK(check_site(latitude, longitude, utc_offset));
  QV_CHECK(require(in_range(clock, 0, 24, Ends::OpenAbove), kClockMessage));
  Calc delta = declination_spencer(n);
  Calc E = equation_of_time_spencer(n);
  Calc omega = hour_angle_of(clock, utc_offset, longitude, E);
  QV_TRY(PyValue delta_value, delta.result());
  QV_TRY(PyValue omega_value, omega.result());
  Calc position = sun_zenith_azimuth(latitude, delta_value, omega_value);
  Calc z = position[0];
  Calc A = position[1];
  return outputs({{"declination_deg", degrees(delta)},
                  {"eot_min", E},
                  {"hour_angle_deg", omega},
                  {"zenith_deg", z},
                  {"elevation_deg", Calc(90.0) - z},
                  {"azimuth_deg", A}});
}

// ---------------------------------------------------------------------------
// 4. Declination and equation of time

PyResult energy_solar_declination(PyValue n, PyValue method) {
  QV_CHECK(check_day_of_year(n));
  Calc delta;
  if (equals(method, "cooper")) {
    // delta = 23.45 sin(360 (n + 284) / 365) degrees; the day angle counts
    // from day 1, so the phase adds 285 days of it.
    Calc B = day_angle(n, PyValue::from_int(1));
    Calc x = B + day_step() * Calc(285.0);
    delta = radians(Calc(23.45) * sin(x));
  } else {
    delta = declination_spencer(n);
  }
  return outputs({{"declination_deg", degrees(delta)}, {"declination_rad", delta}});
}

PyResult energy_equation_of_time(PyValue n, PyValue method) {
  QV_CHECK(check_day_of_year(n));
  Calc E;
  if (equals(method, "spencer")) {
    E = equation_of_time_spencer(n);
  } else {
    // E = 9.87 sin 2B - 7.53 cos B - 1.5 sin B, B = (2 pi / 365)(n - 81)
    Calc B = Calc(day_angle(n, PyValue::from_int(1))) - day_step() * Calc(80.0);
    E = Calc(9.87) * sin(Calc(2.0) * B) - Calc(7.53) * cos(B) - Calc(1.5) * sin(B);
  }
  return outputs({{"eot_min", E}, {"eot_s", Calc(60.0) * E}});
}

// ---------------------------------------------------------------------------
// 5. Solar time, sunrise and sunset

PyResult energy_solar_time_hour_angle(PyValue n, PyValue clock, PyValue longitude, PyValue utc_offset) {
  QV_CHECK(check_day_of_year(n));
  QV_CHECK(check_site(PyValue::none(), longitude, utc_offset));
  QV_CHECK(require(in_range(clock, 0, 24, Ends::OpenAbove), kClockMessage));
  Calc E = equation_of_time_spencer(n);
  Calc omega = hour_angle_of(clock, utc_offset, longitude, E);
  return outputs({{"eot_min", E}, {"hour_angle_deg", omega}, {"solar_time_h", Calc(12.0) + omega / Calc(15.0)}});
}

PyResult energy_sunrise_sunset(PyValue latitude, PyValue longitude, PyValue n, PyValue utc_offset) {
  QV_CHECK(check_day_of_year(n));
  QV_CHECK(check_site(latitude, longitude, utc_offset));
  Calc delta = declination_spencer(n);
  Calc E = equation_of_time_spencer(n);
  // cos(omega_s) = -tan(phi) tan(delta), formed as (-tan delta) tan phi
  Calc x = -tan(delta) * tan(radians(latitude));
  QV_CHECK(require(in_range(x, -1, 1, Ends::Open),
                   "the sun does not rise or does not set on this day at this latitude (polar day or night)"));
  Calc omega_s = degrees(acos(x));
  // The local clock time at which the sun stands at hour angle w.
  auto clock_time_at = [&](const Calc& w) {
    return (w - longitude - E / Calc(4.0)) / Calc(15.0) + Calc(12.0) + utc_offset;
  };
  Calc sunrise = clock_time_at(-omega_s);
  Calc sunset = clock_time_at(omega_s);
  Calc solar_noon = clock_time_at(Calc(0.0));
  return outputs({{"sunrise_h", sunrise},
                  {"sunset_h", sunset},
                  {"solar_noon_h", solar_noon},
                  {"day_length_h", sunset - sunrise},
                  {"sunset_hour_angle_deg", omega_s}});
}

}  // namespace energy
