// Solar resource: where the sun stands, by day and hour; the procedure bodies
// of these capabilities and the kernels they share with the sunlight above
// and through the atmosphere (solar_sky.h).
//
// Sections:
//   1. Day kernels and site checks
//   2. Sun position, declination, equation of time, solar time, sunrise
//
// Conventions. Angles are in degrees at every input and output (the day
// angle and Spencer's declination inside the kernels are radians); azimuths
// are clockwise from north, tilts from the horizontal; the day of the year n
// runs from 1 (1 January) to 366; clock times are local standard time in
// decimal hours and the UTC offset is the time zone in hours east of UTC.
//
// Every routine takes its arguments by value and computes with the runtime's
// operations in the order the equations are written: the 12-digit results
// depend on that order. A broken input rule is a Value error with a
// lower-case sentence and no final full stop; every error of a runtime
// operation is passed on unchanged. A method or model text is chosen by
// exact equality; any other value takes the remaining branch. Nothing keeps
// state between calls.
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

}  // namespace energy
