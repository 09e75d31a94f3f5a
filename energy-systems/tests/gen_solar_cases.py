#!/usr/bin/env python3
"""Reference cases of the solar resource procedures, computed by CPython 3.11
in the same order of operations as the procedure bodies, finished to 12
significant digits.

Regenerate from the repository root:
    python3 energy-systems/tests/gen_solar_cases.py > energy-systems/tests/solar_reference_cases.inc

Each row is {name, key, request inputs as JSON, expected outputs as JSON};
test_solar.cpp solves the inputs and compares every output exactly. Inputs
are plain numbers in degrees, W/m^2, Pa and m. Deliberate differences: none.
(The sun's azimuth takes its side of the meridian from the hour angle
brought into (-180, 180] whenever the hour angle lies beyond +-180, as the
procedure does.)
"""
import math
import random

from reference_cases import PI, finish, write_cases

SOLAR_CONSTANT = 1366.1
CASES_PER_CAPABILITY = 6

PEREZ_EDGES = [0.0, 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2]
PEREZ_ROWS = [
    [-0.008, 0.588, -0.062, -0.06, 0.072, -0.022],
    [0.13, 0.683, -0.151, -0.019, 0.066, -0.029],
    [0.33, 0.487, -0.221, 0.055, -0.064, -0.026],
    [0.568, 0.187, -0.295, 0.109, -0.152, -0.014],
    [0.873, -0.392, -0.362, 0.226, -0.462, 0.001],
    [1.132, -1.237, -0.412, 0.288, -0.823, 0.056],
    [1.06, -1.6, -0.359, 0.264, -1.127, 0.131],
    [0.678, -0.327, -0.25, 0.156, -1.377, 0.251],
]


def cosd(x):
    return math.cos(math.radians(x))


def sind(x):
    return math.sin(math.radians(x))


# --- day kernels -------------------------------------------------------------

def day_angle(n, n0):
    return ((2.0 * PI) / 365.0) * (n - n0)


def declination_spencer(n):
    g = day_angle(n, 1)
    return (0.006918 - 0.399912 * math.cos(g) + 0.070257 * math.sin(g) - 0.006758 * math.cos(2.0 * g)
            + 0.000907 * math.sin(2.0 * g) - 0.002697 * math.cos(3.0 * g) + 0.00148 * math.sin(3.0 * g))


def equation_of_time_spencer(n):
    g = day_angle(n, 1)
    k = (1440.0 / 2) / PI
    s = (0.000075 + 0.001868 * math.cos(g) - 0.032077 * math.sin(g) - 0.014615 * math.cos(2.0 * g)
         - 0.040849 * math.sin(2.0 * g))
    return k * s


# --- sun position ------------------------------------------------------------

def azimuth_side(w):
    if -180 <= w <= 180:
        return w
    r = (w + 180) % 360 - 180
    return 180 if r == -180 else r


def sun_zenith_azimuth(lat, d, w):
    phi = math.radians(lat)
    wr = math.radians(w)
    c = math.cos(d) * math.cos(phi) * math.cos(wr) + math.sin(d) * math.sin(phi)
    c = max(-1.0, min(1.0, c))
    z = math.acos(c)
    num = math.cos(z) * math.sin(phi) - math.sin(d)
    den = math.sin(z) * math.cos(phi)
    x = 1.0 if abs(den) <= 1e-08 else num / den
    if abs(x - 1.0) <= 1e-08:
        x = 1.0
    elif abs(x + 1.0) <= 1e-08:
        x = -1.0
    side = azimuth_side(w)
    s = (1 if 0 < side else 0) - (1 if side < 0 else 0)
    A = s * math.acos(max(-1.0, min(1.0, x))) + PI
    return math.degrees(z), math.degrees(A)


def sun_angles(latitude, declination, hour_angle):
    z, A = sun_zenith_azimuth(latitude, math.radians(declination), hour_angle)
    return finish({"zenith_deg": z, "elevation_deg": 90.0 - z, "azimuth_deg": A})


def hour_angle_of(clock, utc_offset, longitude, E):
    return 15.0 * ((clock - utc_offset) - 12.0) + longitude + E / 4.0


def solar_position(latitude, longitude, n, clock, utc_offset):
    d = declination_spencer(n)
    E = equation_of_time_spencer(n)
    w = hour_angle_of(clock, utc_offset, longitude, E)
    z, A = sun_zenith_azimuth(latitude, d, w)
    return finish({"declination_deg": math.degrees(d), "eot_min": E, "hour_angle_deg": w, "zenith_deg": z,
                   "elevation_deg": 90.0 - z, "azimuth_deg": A})


def solar_declination(n, method):
    if method == "cooper":
        x = day_angle(n, 1) + ((2.0 * PI) / 365.0) * 285.0
        d = math.radians(23.45 * math.sin(x))
    else:
        d = declination_spencer(n)
    return finish({"declination_deg": math.degrees(d), "declination_rad": d})


def equation_of_time(n, method):
    if method == "spencer":
        E = equation_of_time_spencer(n)
    else:
        B = day_angle(n, 1) - ((2.0 * PI) / 365.0) * 80.0
        E = 9.87 * math.sin(2.0 * B) - 7.53 * math.cos(B) - 1.5 * math.sin(B)
    return finish({"eot_min": E, "eot_s": 60.0 * E})


def solar_time_hour_angle(n, clock, longitude, utc_offset):
    E = equation_of_time_spencer(n)
    w = hour_angle_of(clock, utc_offset, longitude, E)
    return finish({"eot_min": E, "hour_angle_deg": w, "solar_time_h": 12.0 + w / 15.0})


def sunrise_sunset(latitude, longitude, n, utc_offset):
    d = declination_spencer(n)
    E = equation_of_time_spencer(n)
    x = (-math.tan(d)) * math.tan(math.radians(latitude))
    assert -1 < x < 1
    ws = math.degrees(math.acos(x))

    def clock_at(w):
        return ((w - longitude) - E / 4.0) / 15.0 + 12.0 + utc_offset

    rise, set_, noon = clock_at(-ws), clock_at(ws), clock_at(0.0)
    return finish({"sunrise_h": rise, "sunset_h": set_, "solar_noon_h": noon, "day_length_h": set_ - rise,
                   "sunset_hour_angle_deg": ws})


# --- sunlight through the atmosphere -----------------------------------------

def spencer_distance_factor(B):
    return 1.00011 + 0.034221 * math.cos(B) + 0.00128 * math.sin(B) + 0.000719 * math.cos(2 * B) \
        + 0.000077 * math.sin(2 * B)


def extraterrestrial_normal_irradiance(n):
    return SOLAR_CONSTANT * spencer_distance_factor(day_angle(n, 1))


def extraterrestrial_irradiance(n, method, solar_constant):
    F = 1 + 0.033 * math.cos(day_angle(n, 0)) if method == "asce" else spencer_distance_factor(day_angle(n, 1))
    return finish({"G_on": solar_constant * F, "distance_factor": F})


def clear_sky_haurwitz(zenith):
    c = cosd(zenith)
    ghi = 1098.0 * c * math.exp(-0.059 / c) if 0 < c else 0.0
    return finish({"ghi": ghi})


def relative_air_mass(z, model):
    c = math.cos(math.radians(z))
    if model == "kastenyoung1989":
        return 1.0 / (c + 0.50572 * (6.07995 + (90 - z)) ** -1.6364)
    if model == "kasten1966":
        return 1.0 / (c + 0.15 * (93.885 - z) ** -1.253)
    if model == "simple":
        return 1.0 / c
    if model == "pickering2002":
        return 1.0 / math.sin(math.radians((90 - z) + 244.0 / (165 + 47.0 * (90 - z) ** 1.1)))
    if model == "youngirvine1967":
        s = 1.0 / c
        return s * (1 - 0.0012 * (s * s - 1))
    if model == "young1994":
        return (1.002432 * c ** 2 + 0.148386 * c + 0.0096467) / \
            (c ** 3 + 0.149864 * c ** 2 + 0.0102963 * c + 0.000303978)
    if model == "gueymard1993":
        return 1.0 / (c + 0.00176759 * z * (94.37515 - z) ** -1.21563)
    return 1.0 / (c + 0.48353 * z ** 0.095846 / (96.741 - z) ** 1.754)


def air_mass(zenith, model, pressure):
    am = relative_air_mass(zenith, model)
    return finish({"AM_relative": am, "AM_absolute": am * pressure / 101325.0})


def pressure_at_altitude(h):
    return 100 * ((44331.514 - h) / 11880.516) ** (1 / 0.1902632)


def clear_sky_ineichen(zenith, TL, h, n):
    AMa = relative_air_mass(zenith, "kastenyoung1989") * pressure_at_altitude(h) / 101325.0
    G = extraterrestrial_normal_irradiance(n)
    cz = max(cosd(zenith), 0.0)
    fh1 = math.exp(-h / 8000.0)
    fh2 = math.exp(-h / 1250.0)
    cg1 = 5.09e-05 * h + 0.868
    cg2 = 3.92e-05 * h + 0.0387
    ghi = cg1 * G * cz * max(math.exp(-cg2 * AMa * (fh1 + fh2 * (TL - 1))), 0.0)
    b = 0.664 + 0.163 / fh1
    bnci = G * max(b * math.exp(-0.09 * AMa * (TL - 1)), 0.0)
    r = (1 - (0.1 - 0.2 * math.exp(-TL)) / (0.1 + 0.882 / fh1)) / cz
    bnci2 = ghi * min(max(r, 0.0), 1e+20)
    dni = min(bnci, bnci2)
    return finish({"ghi": ghi, "dni": dni, "dhi": ghi - dni * cz, "AM_absolute": AMa})


def erbs(ghi, zenith, n):
    G = extraterrestrial_normal_irradiance(n)
    kt = ghi / (G * max(cosd(zenith), 0.065))
    kt = min(max(kt, 0.0), 1.0)
    if kt <= 0.22:
        df = 1 - 0.09 * kt
    elif kt <= 0.8:
        df = 0.9511 - 0.1604 * kt + 4.388 * kt ** 2 - 16.638 * kt ** 3 + 12.336 * kt ** 4
    else:
        df = 0.165
    dhi = df * ghi
    return finish({"kt": kt, "diffuse_fraction": df, "dhi": dhi, "dni": (ghi - dhi) / cosd(zenith)})


def disc(ghi, zenith, n, pressure):
    I0 = 1370.0 * spencer_distance_factor(day_angle(n, 1))
    kt = ghi / (I0 * max(cosd(zenith), 0.065))
    kt = min(max(kt, 0.0), 1.0)
    AM = min(relative_air_mass(zenith, "kasten1966") * pressure / 101325.0, 12.0)
    if kt <= 0.6:
        a = 0.512 + kt * (-1.56 + kt * (2.286 - 2.222 * kt))
        b = 0.37 + 0.962 * kt
        c = -0.28 + kt * (0.932 - 2.048 * kt)
    else:
        a = -5.743 + kt * (21.77 + kt * (-27.49 + 11.56 * kt))
        b = 41.4 + kt * (-118.5 + kt * (66.05 + 31.9 * kt))
        c = -47.01 + kt * (184.2 + kt * (-222.0 + 73.81 * kt))
    Knc = 0.866 + AM * (-0.122 + AM * (0.0121 + AM * (-0.000653 + 0.000014 * AM)))
    Kn = Knc - (a + b * math.exp(c * AM))
    return finish({"dni": max(Kn * I0, 0.0), "kt": kt, "airmass": AM})


# --- tilted surfaces ---------------------------------------------------------

def cos_incidence(tilt, surface_azimuth, zenith, azimuth):
    x = cosd(tilt) * cosd(zenith) + sind(tilt) * sind(zenith) * cosd(azimuth - surface_azimuth)
    return max(-1.0, min(1.0, x))


def angle_of_incidence(tilt, surface_azimuth, zenith, azimuth):
    c = cos_incidence(tilt, surface_azimuth, zenith, azimuth)
    return finish({"aoi_deg": math.degrees(math.acos(c)), "cos_aoi": c})


def beam_ground_total(tilt, c, dni, ghi, albedo, sky):
    ground = ghi * albedo * (1 - math.cos(math.radians(tilt))) * 0.5
    aoi = math.degrees(math.acos(c))
    direct = max(dni * math.cos(math.radians(aoi)), 0.0)
    return finish({"poa_global": direct + sky + ground, "poa_direct": direct, "poa_sky_diffuse": sky,
                   "poa_ground_diffuse": ground, "aoi_deg": aoi})


def transpose(model, tilt, surface_azimuth, zenith, azimuth, dni, ghi, dhi, albedo, n):
    c = cos_incidence(tilt, surface_azimuth, zenith, azimuth)
    cp = max(c, 0.0)
    F_iso = 0.5 * (1 + cosd(tilt))
    if model == "isotropic":
        sky = dhi * (1 + cosd(tilt)) * 0.5
    elif model == "klucher":
        F = 1 - (dhi / ghi) ** 2 if 0 < ghi else 0.0
        h = 1 + F * sind(0.5 * tilt) ** 3
        k = 1 + F * cp ** 2 * sind(zenith) ** 3
        sky = dhi * F_iso * h * k
    else:
        G = extraterrestrial_normal_irradiance(n)
        R_b = cp / max(cosd(zenith), 0.01745)
        A = dni / G
        if model == "haydavies":
            sky = max(dhi * (1 - A) * F_iso, 0.0) + max(dhi * (A * R_b), 0.0)
        else:
            B_h = max(dni * cosd(zenith), 0.0)
            r = B_h / ghi if not ghi == 0 else 0.0
            f = math.sqrt(r) * sind(tilt / 2) ** 3
            u = (1 - A) * F_iso
            sky = dhi * (u + A * R_b + u * f)
    return beam_ground_total(tilt, c, dni, ghi, albedo, sky)


def perez_bin(epsilon):
    return max(i for i, edge in enumerate(PEREZ_EDGES) if edge <= epsilon)


def perez(tilt, surface_azimuth, zenith, azimuth, dni, ghi, dhi, albedo, n):
    AM = relative_air_mass(zenith, "kastenyoung1989")
    z = math.radians(zenith)
    delta = dhi * AM / extraterrestrial_normal_irradiance(n)
    epsilon = ((dhi + dni) / dhi + 1.041 * z ** 3) / (1 + 1.041 * z ** 3)
    f11, f12, f13, f21, f22, f23 = PEREZ_ROWS[perez_bin(epsilon)]
    F1 = max(f11 + f12 * delta + f13 * z, 0.0)
    F2 = f21 + f22 * delta + f23 * z
    c = cos_incidence(tilt, surface_azimuth, zenith, azimuth)
    a = max(c, 0.0)
    b = max(cosd(zenith), cosd(85))
    S = 0.5 * (1 - F1) * (1 + cosd(tilt)) + F1 * a / b
    S = S + F2 * sind(tilt)
    return beam_ground_total(tilt, c, dni, ghi, albedo, max(dhi * S, 0.0))


# --- rows --------------------------------------------------------------------

def rows(rng):
    def day():
        return rng.randint(1, 366)

    def angle(lo, hi):
        return round(rng.uniform(lo, hi), 3)

    for k in range(CASES_PER_CAPABILITY):
        lat, d, w = angle(-89, 89), angle(-23.5, 23.5), angle(-180, 180)
        yield ("sun angles %d" % k, "energy_sun_angles", {"latitude": lat, "declination": d, "hour_angle": w},
               sun_angles(lat, d, w))
    # Longitudes far from the time zone's meridian put the hour angle beyond
    # +-180 in some rows.
    for k in range(CASES_PER_CAPABILITY + 4):
        lat, lon, n, clock, utc = angle(-89, 89), angle(-180, 180), day(), angle(0, 23.99), rng.randint(-12, 14)
        yield ("solar position %d" % k, "energy_solar_position",
               {"latitude": lat, "longitude": lon, "n": n, "clock": clock, "utc_offset": utc},
               solar_position(lat, lon, n, clock, utc))
    for k in range(CASES_PER_CAPABILITY):
        n, method = day(), rng.choice(["cooper", "spencer"])
        yield ("declination %d" % k, "energy_solar_declination", {"n": n, "method": method},
               solar_declination(n, method))
        n, method = day(), rng.choice(["spencer", "pvcdrom"])
        yield ("equation of time %d" % k, "energy_equation_of_time", {"n": n, "method": method},
               equation_of_time(n, method))
        n, method, sc = day(), rng.choice(["spencer", "asce"]), round(rng.uniform(1300, 1400), 2)
        yield ("extraterrestrial %d" % k, "energy_extraterrestrial_irradiance",
               {"n": n, "method": method, "solar_constant": sc}, extraterrestrial_irradiance(n, method, sc))
        n, clock, lon, utc = day(), angle(0, 23.99), angle(-180, 180), rng.choice([-12, -5, 0, 5.5, 14])
        yield ("solar time %d" % k, "energy_solar_time_hour_angle",
               {"n": n, "clock": clock, "longitude": lon, "utc_offset": utc},
               solar_time_hour_angle(n, clock, lon, utc))
        lat, lon, n, utc = angle(-60, 60), angle(-180, 180), day(), rng.randint(-12, 14)
        yield ("sunrise %d" % k, "energy_sunrise_sunset",
               {"latitude": lat, "longitude": lon, "n": n, "utc_offset": utc}, sunrise_sunset(lat, lon, n, utc))
        z = angle(0, 180)
        yield ("haurwitz %d" % k, "energy_clear_sky_haurwitz", {"zenith": z}, clear_sky_haurwitz(z))
    for model in ["kastenyoung1989", "kasten1966", "simple", "pickering2002", "youngirvine1967", "young1994",
                  "gueymard1993", "gueymard2003"]:
        z, p = angle(0, 89.9), round(rng.uniform(50000, 110000), 1)
        yield ("air mass %s" % model, "energy_air_mass", {"zenith": z, "model": model, "pressure": p},
               air_mass(z, model, p))
    for k in range(CASES_PER_CAPABILITY):
        z, TL, h, n = angle(0, 89.9), round(rng.uniform(1, 10), 2), round(rng.uniform(-500, 9000), 1), day()
        yield ("ineichen %d" % k, "energy_clear_sky_ineichen",
               {"zenith": z, "linke_turbidity": TL, "altitude": h, "n": n}, clear_sky_ineichen(z, TL, h, n))
        ghi, z, n = round(rng.uniform(5, 1300), 2), angle(0, 85), day()
        yield ("erbs %d" % k, "energy_erbs_decomposition", {"ghi": ghi, "zenith": z, "n": n}, erbs(ghi, z, n))
        ghi, z, n, p = round(rng.uniform(5, 1300), 2), angle(0, 85), day(), round(rng.uniform(60000, 120000), 1)
        yield ("disc %d" % k, "energy_disc_dni", {"ghi": ghi, "zenith": z, "n": n, "pressure": p},
               disc(ghi, z, n, p))
        tilt, saz, z, az = angle(0, 180), angle(0, 360), angle(0, 180), angle(0, 360)
        yield ("angle of incidence %d" % k, "energy_angle_of_incidence",
               {"tilt": tilt, "surface_azimuth": saz, "zenith": z, "azimuth": az},
               angle_of_incidence(tilt, saz, z, az))
    for key, model in [("energy_poa_isotropic", "isotropic"), ("energy_poa_klucher", "klucher"),
                       ("energy_poa_haydavies", "haydavies"), ("energy_poa_reindl", "reindl"),
                       ("energy_poa_perez", "perez")]:
        for k in range(CASES_PER_CAPABILITY):
            tilt, saz, z, az = angle(0, 90), angle(90, 270), angle(0, 86.9), angle(0, 360)
            ghi = round(rng.uniform(20, 1100), 2)
            dhi = round(rng.uniform(1, ghi), 2)
            dni = round(rng.uniform(0, 1000), 2)
            albedo, n = round(rng.uniform(0, 1), 3), day()
            inputs = {"tilt": tilt, "surface_azimuth": saz, "zenith": z, "azimuth": az, "dni": dni, "ghi": ghi,
                      "dhi": dhi, "albedo": albedo}
            if model in ("haydavies", "reindl", "perez"):
                inputs["n"] = n
            if model == "perez":
                outputs = perez(tilt, saz, z, az, dni, ghi, dhi, albedo, n)
            else:
                outputs = transpose(model, tilt, saz, z, az, dni, ghi, dhi, albedo, n)
            yield ("%s %d" % (model, k), key, inputs, outputs)


def main():
    write_cases("gen_solar_cases.py", rows(random.Random(20261214)))


if __name__ == "__main__":
    main()
