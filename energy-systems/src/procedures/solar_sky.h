// Sunlight above and through the atmosphere and on tilted surfaces: the
// procedure bodies of these capabilities and the kernels they share.
//
// Sections:
//   1. Extraterrestrial irradiance and air mass
//   2. Clear sky and decomposition of global irradiance
//   3. Surface orientation and angle of incidence
//   4. Plane-of-array transposition and the Perez sky
//
// Conventions are those of solar.h (angles in degrees, azimuths clockwise
// from north, the day of the year from 1 to 366); irradiances are in W/m^2,
// pressures in Pa, altitudes in m. Every routine takes its arguments by value
// and computes with the runtime's operations in the order the equations are
// written: the 12-digit results depend on that order. A broken input rule is
// a Value error with a lower-case sentence and no final full stop; every
// error of a runtime operation is passed on unchanged. A method or model
// text is chosen by exact equality; any other value takes the remaining
// branch. Nothing keeps state between calls except the per-thread solar
// constant and Perez tables.
#pragma once

#include "runtime/py.h"

namespace energy {

// ---------------------------------------------------------------------------
// 1. Extraterrestrial irradiance and air mass

// The solar constant 1366.1 W/m^2, a copy of the thread's value (the same
// constant the procedure table gives an absent solar_constant).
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
// 2. Clear sky and decomposition of global irradiance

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
// 3. Surface orientation and angle of incidence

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
// 4. Plane-of-array transposition and the Perez sky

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
