// Solar resource: where the sun stands, how much sunlight arrives above and
// through the atmosphere, and how much of it falls on a tilted surface; the
// procedure bodies of these capabilities and the kernels they share.
//
// Sections:
//   1. Day kernels and site checks (solar.cpp)
//   2. Sun position, declination, equation of time, solar time, sunrise
//      (solar.cpp)
//   3. Extraterrestrial irradiance and air mass (solar_sky.cpp)
//   4. Clear sky and decomposition of global irradiance (solar_sky.cpp)
//   5. Surface orientation and angle of incidence (solar_sky.cpp)
//   6. Plane-of-array transposition and the Perez sky (solar_sky.cpp)
//
// Conventions. Angles are in degrees at every input and output (the day
// angle and Spencer's declination inside the kernels are radians); azimuths
// are clockwise from north, tilts from the horizontal; the day of the year n
// runs from 1 (1 January) to 366; clock times are local standard time in
// decimal hours and the UTC offset is the time zone in hours east of UTC.
// Irradiances are in W/m^2, pressures in Pa, altitudes in m.
//
// Every routine takes its arguments by value and computes with the runtime's
// operations in the order the equations are written: the 12-digit results
// depend on that order. A broken input rule is a Value error with a
// lower-case sentence and no final full stop; every error of a runtime
// operation is passed on unchanged. A method or model text is chosen by
// exact equality; any other value takes the remaining branch. Nothing keeps
// state between calls except the per-thread solar constant and Perez tables.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Day kernels and site checks

// None when n is a bool, int or big int with 1 <= n <= 366 (a float fails,
// even 172.0); else Value "the day of the year n must be a whole number from
// 1 to 366".
qv::PyResult check_day_of_year(qv::PyValue n);

// The day angle ((2.0 pi) / 365.0) (n - n0) in radians; n0 is 1 everywhere
// except the ASCE distance factor, which passes 0.
qv::PyResult day_angle(qv::PyValue n, qv::PyValue n0);

// Spencer's Fourier series of day n: the declination in radians and the
// equation of time in minutes (apparent minus mean solar time). n is not
// checked.
qv::PyResult declination_spencer(qv::PyValue n);
qv::PyResult equation_of_time_spencer(qv::PyValue n);

// Checks the latitude (-90 < latitude < 90), the longitude (-180 to 180) and
// the UTC offset (-12 to 14), in this order, each only when it is not None;
// a value that is not a real number fails its check. The messages: "the
// latitude must lie between -90 and 90 degrees", "the longitude must lie
// between -180 and 180 degrees (east positive)", "the UTC offset must lie
// between -12 and +14 hours".
qv::PyResult check_site(qv::PyValue latitude, qv::PyValue longitude, qv::PyValue utc_offset);

// ---------------------------------------------------------------------------
// 2. Sun position, declination, equation of time, solar time, sunrise

// The tuple (zenith, azimuth) in degrees of the sun at a latitude in
// degrees, a declination in radians and an hour angle in degrees. The
// azimuth is 180 plus or minus the angle whose cosine the spherical triangle
// gives, east of the meridian before solar noon; the side is taken from the
// hour angle brought into (-180, 180] when it lies beyond +-180 (an hour
// angle of exactly +-180 keeps its sign, so due north is 0 in the morning
// and 360 in the evening). No user error of its own.
qv::PyResult sun_zenith_azimuth(qv::PyValue latitude, qv::PyValue declination, qv::PyValue hour_angle);

// zenith_deg, elevation_deg, azimuth_deg from a declination (-23.5 to 23.5)
// and an hour angle (-180 to 180) in degrees.
qv::PyResult energy_sun_angles(qv::PyValue latitude, qv::PyValue declination, qv::PyValue hour_angle);
// declination_deg, eot_min, hour_angle_deg, zenith_deg, elevation_deg,
// azimuth_deg at a place and local clock time (0 <= clock < 24); the hour
// angle is reported as computed, not brought into +-180.
qv::PyResult energy_solar_position(qv::PyValue latitude, qv::PyValue longitude, qv::PyValue n, qv::PyValue clock,
                                   qv::PyValue utc_offset);
// declination_deg, declination_rad by Cooper's formula ("cooper") or
// Spencer's series (any other method).
qv::PyResult energy_solar_declination(qv::PyValue n, qv::PyValue method);
// eot_min, eot_s by Spencer's series ("spencer") or the PVCDROM formula (any
// other method).
qv::PyResult energy_equation_of_time(qv::PyValue n, qv::PyValue method);
// eot_min, hour_angle_deg, solar_time_h; neither is brought into a range.
qv::PyResult energy_solar_time_hour_angle(qv::PyValue n, qv::PyValue clock, qv::PyValue longitude,
                                          qv::PyValue utc_offset);
// sunrise_h, sunset_h, solar_noon_h, day_length_h, sunset_hour_angle_deg of
// the geometric sunrise (no refraction); Value "the sun does not rise or
// does not set on this day at this latitude (polar day or night)" when
// -tan(latitude) tan(declination) is not strictly between -1 and 1.
qv::PyResult energy_sunrise_sunset(qv::PyValue latitude, qv::PyValue longitude, qv::PyValue n, qv::PyValue utc_offset);

// ---------------------------------------------------------------------------
// 3. Extraterrestrial irradiance and air mass

// The solar constant 1366.1 W/m^2, a copy of the thread's value (the same
// constant the dispatcher gives an absent solar_constant).
qv::PyResult solar_constant();
// Spencer's Earth-Sun distance factor (R0/R)^2 at the day angle B (radians).
qv::PyResult spencer_distance_factor(qv::PyValue B);
// G_on of day n: the thread's solar constant times Spencer's distance
// factor. n is not checked.
qv::PyResult extraterrestrial_normal_irradiance(qv::PyValue n);
// G_on, distance_factor by Spencer ("spencer", any other method) or ASCE
// ("asce") for the given solar constant (a positive number).
qv::PyResult energy_extraterrestrial_irradiance(qv::PyValue n, qv::PyValue method, qv::PyValue solar_constant);

// The relative optical air mass at a zenith in degrees by the model named
// "kastenyoung1989", "kasten1966", "simple", "pickering2002",
// "youngirvine1967", "young1994" or "gueymard1993"; any other value takes
// Gueymard (2003). Nothing is checked: past the horizon a formula may give a
// complex value (a negative base to a fractional power), a negative value or
// the runtime's ZeroDivision error.
qv::PyResult relative_air_mass(qv::PyValue zenith, qv::PyValue model);
// AM_relative, AM_absolute (pressure-corrected) for 0 <= zenith < 90.
qv::PyResult energy_air_mass(qv::PyValue zenith, qv::PyValue model, qv::PyValue pressure);

// ---------------------------------------------------------------------------
// 4. Clear sky and decomposition of global irradiance

// The pressure in Pa of the standard atmosphere at an altitude h in m (not
// checked; above 44331.514 m the runtime's power gives a complex value).
qv::PyResult pressure_at_altitude(qv::PyValue h);
// ghi of the Haurwitz (1945) clear sky, 0.0 with the sun below the horizon.
qv::PyResult energy_clear_sky_haurwitz(qv::PyValue zenith);
// ghi, dni, dhi, AM_absolute of the Ineichen and Perez (2002) clear sky.
qv::PyResult energy_clear_sky_ineichen(qv::PyValue zenith, qv::PyValue linke_turbidity, qv::PyValue altitude,
                                       qv::PyValue n);
// kt, diffuse_fraction, dhi, dni by the Erbs correlation.
qv::PyResult energy_erbs_decomposition(qv::PyValue ghi, qv::PyValue zenith, qv::PyValue n);
// dni, kt, airmass by the DISC model (solar constant 1370 W/m^2, air mass
// capped at 12).
qv::PyResult energy_disc_dni(qv::PyValue ghi, qv::PyValue zenith, qv::PyValue n, qv::PyValue pressure);

// ---------------------------------------------------------------------------
// 5. Surface orientation and angle of incidence

// None when 0 <= tilt <= 180 and 0 <= surface_azimuth <= 360 (real numbers),
// else Value "the tilt must lie between 0 and 180 degrees" or "the surface
// azimuth must lie between 0 and 360 degrees (clockwise from north)", tilt
// first.
qv::PyResult check_orientation(qv::PyValue tilt, qv::PyValue surface_azimuth);
// cos(theta) = cos(tilt) cos(zenith) + sin(tilt) sin(zenith) cos(azimuth -
// surface_azimuth), clamped into [-1, 1] (a NaN becomes 1.0). Checks nothing.
qv::PyResult cos_incidence(qv::PyValue tilt, qv::PyValue surface_azimuth, qv::PyValue zenith, qv::PyValue azimuth);
// aoi_deg, cos_aoi; a sun behind the surface is reported, not cut off.
qv::PyResult energy_angle_of_incidence(qv::PyValue tilt, qv::PyValue surface_azimuth, qv::PyValue zenith,
                                       qv::PyValue azimuth);

// ---------------------------------------------------------------------------
// 6. Plane-of-array transposition and the Perez sky

// None when dni, ghi and dhi are finite and not negative and dhi <= ghi +
// 1e-09; else Value "the irradiances must be zero or positive" or "the
// diffuse horizontal irradiance cannot exceed the global horizontal
// irradiance".
qv::PyResult check_irradiances(qv::PyValue dni, qv::PyValue ghi, qv::PyValue dhi);

// The finished dict poa_global, poa_direct, poa_sky_diffuse,
// poa_ground_diffuse, aoi_deg on a tilted plane with the sky-diffuse model
// "isotropic", "klucher", "haydavies" or Reindl (any other text); n is read
// (and checked) only by Hay-Davies and Reindl, after the albedo.
qv::PyResult transpose_to_plane(qv::PyValue model, qv::PyValue tilt, qv::PyValue surface_azimuth, qv::PyValue zenith,
                                qv::PyValue azimuth, qv::PyValue dni, qv::PyValue ghi, qv::PyValue dhi,
                                qv::PyValue albedo, qv::PyValue n);

qv::PyResult energy_poa_isotropic(qv::PyValue tilt, qv::PyValue surface_azimuth, qv::PyValue zenith,
                                  qv::PyValue azimuth, qv::PyValue dni, qv::PyValue ghi, qv::PyValue dhi,
                                  qv::PyValue albedo);
qv::PyResult energy_poa_klucher(qv::PyValue tilt, qv::PyValue surface_azimuth, qv::PyValue zenith, qv::PyValue azimuth,
                                qv::PyValue dni, qv::PyValue ghi, qv::PyValue dhi, qv::PyValue albedo);
qv::PyResult energy_poa_haydavies(qv::PyValue tilt, qv::PyValue surface_azimuth, qv::PyValue zenith,
                                  qv::PyValue azimuth, qv::PyValue dni, qv::PyValue ghi, qv::PyValue dhi,
                                  qv::PyValue albedo, qv::PyValue n);
qv::PyResult energy_poa_reindl(qv::PyValue tilt, qv::PyValue surface_azimuth, qv::PyValue zenith, qv::PyValue azimuth,
                               qv::PyValue dni, qv::PyValue ghi, qv::PyValue dhi, qv::PyValue albedo, qv::PyValue n);

// The thread's Perez tables, shared and only read: the 8 lower bin edges of
// the sky clearness (a floor 0.0, then 1.065 ... 6.2) and the 8 rows of
// f11, f12, f13, f21, f22, f23.
qv::PyResult perez_bin_edges();
qv::PyResult perez_coefficients();
// The clearness bin 0 to 7 of a sky clearness epsilon: the highest index
// whose edge is <= epsilon (an edge belongs to the bin above it); below 0
// or for a NaN the runtime's Value "min() arg is an empty sequence".
qv::PyResult perez_clearness_bin(qv::PyValue epsilon);
// The Perez (1990) plane-of-array irradiance, outputs as transpose_to_plane;
// zenith below 87 degrees and a positive dhi.
qv::PyResult energy_poa_perez(qv::PyValue tilt, qv::PyValue surface_azimuth, qv::PyValue zenith, qv::PyValue azimuth,
                              qv::PyValue dni, qv::PyValue ghi, qv::PyValue dhi, qv::PyValue albedo, qv::PyValue n);

}  // namespace energy
