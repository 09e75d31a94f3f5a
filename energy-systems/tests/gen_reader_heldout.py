#!/usr/bin/env python3
"""A second, independent set of typed questions for measuring the question
reader: three answerable questions for each capability of the built-in model
and a set that must not be answered. They were written from the capability
records alone (name, method, assumptions, inputs, outputs), without looking at
how the reader reads, and are not changed to suit its answers.

Each answerable question carries the structured request it means; its expected
value is what the structured solve road gives for that request, read from the
asked output's row of "values" (element `index` for a list output).

Regenerate from the repository root, after building qv:
    python3 energy-systems/tests/gen_reader_heldout.py [build/tools/qv]
which rewrites energy-systems/tests/data/reader_heldout.json. Every request
must solve; the script stops on the first that does not.
"""
import concurrent.futures
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.realpath(__file__))
OUT = os.path.join(HERE, "data", "reader_heldout.json")


def Q(q, key, inputs, asked, index=None):
    rec = {"q": q, "key": "energy_" + key, "inputs": inputs, "asked": asked}
    if index is not None:
        rec["index"] = index
    return rec


# One quantity in two units: a turbine's output asked with no unit comes in
# the unit the question writes the curve's powers in (the running text's
# convention, which this set wrote the other way): P_kW for powers in kW.
CURVE_KEYS = ("energy_power_curve_output", "energy_power_curve_density_corrected")


def in_stated_unit(rec):
    asks_watts = any(w in rec["q"].lower() for w in ("in watts", "in w ", "in w?", "in w."))
    if rec.get("key") in CURVE_KEYS and rec.get("asked") == "P" and "kW" in rec["q"] and not asks_watts:
        rec["asked"] = "P_kW"
    return rec


def N(q, why):
    return {"q": q, "must_not_solve": True, "why": why}


ANSWERABLE = [
    # --- wind power ---
    Q("An ideal actuator disc 80 m across sits in a 9 m/s wind, air at 1.225 kg/m³, axial induction factor 0.25. "
      "What power coefficient does momentum theory give?",
      "actuator_disc", {"a": 0.25, "rho": "1.225 kg/m^3", "D": "80 m", "v": "9 m/s"}, "Cp"),
    Q("Thrust on a 120 m rotor treated as an actuator disc: free stream 11 m/s, induction factor a = 0.3, air density 1.19 kg/m3.",
      "actuator_disc", {"a": 0.3, "rho": "1.19 kg/m^3", "D": "120 m", "v": "11 m/s"}, "T"),
    Q("By momentum theory, how fast is the far wake behind a 40 m diameter disc with an axial induction of 0.2, "
      "if the undisturbed wind is 7.5 m/s and the air density 1.2 kg/m^3?",
      "actuator_disc", {"a": 0.2, "rho": "1.2 kg/m^3", "D": "40 m", "v": "7.5 m/s"}, "v_wake"),

    Q("Power available in a 10 m/s wind through a 100 m rotor at 1.2 kg/m3?",
      "wind_power", {"rho": "1.2 kg/m^3", "D": "100 m", "v": "10 m/s"}, "P_wind"),
    Q("Betz-limit power for a 126 m diameter rotor in a 12 m/s wind, air density 1.225 kg/m³.",
      "wind_power", {"rho": "1.225 kg/m^3", "D": "126 m", "v": "12 m/s"}, "P_betz"),
    Q("A small turbine with a 20 m rotor runs at a power coefficient of 0.42 in a 6.5 m/s breeze (air 1.22 kg/m³). "
      "How much power does it capture?",
      "wind_power", {"rho": "1.22 kg/m^3", "D": "20 m", "v": "6.5 m/s", "cp": 0.42}, "P"),

    Q("Met mast data: pressure 1005 hPa measured at 2 m, temperature 8 °C measured at 10 m. "
      "Air density at an 80 m hub, barometric method?",
      "hub_air_density", {"p": "1005 hPa", "h_p": "2 m", "T": "8 degC", "h_T": "10 m", "hub": "80 m", "model": "barometric"}, "rho"),
    Q("Estimate the ideal-gas air density at a hub height of 120 m; both the barometer (98.5 kPa) and the thermometer (20°C) are at 5 m.",
      "hub_air_density", {"p": "98.5 kPa", "h_p": "5 m", "T": "20 degC", "h_T": "5 m", "hub": "120 m", "model": "ideal_gas"}, "rho"),
    Q("The temperature sensor at 2 m reads 15 degC and the pressure at ground level (0 m) is 1013.25 hPa. "
      "What temperature should we expect at the 140 m hub of the planned turbine?",
      "hub_air_density", {"p": "1013.25 hPa", "h_p": "0 m", "T": "15 degC", "h_T": "2 m", "hub": "140 m"}, "T_hub"),

    Q("Log law: 6.2 m/s at 10 m over grassland with a roughness length of 0.03 m. Wind speed at 80 m?",
      "wind_shear_log", {"v1": "6.2 m/s", "h1": "10 m", "h2": "80 m", "z0": "0.03 m"}, "v2"),
    Q("Extrapolate 5 m/s measured at 20 m up to a 100 m hub over forest with a logarithmic profile: "
      "roughness length 0.5 m, canopy (obstacle) height 15 m.",
      "wind_shear_log", {"v1": "5 m/s", "h1": "20 m", "h2": "100 m", "z0": "0.5 m", "d": "15 m"}, "v2"),
    Q("Logarithmic wind profile with z0 = 10 cm: the mast gives 7.1 m/s at 40 m. What is the speed at 120 m?",
      "wind_shear_log", {"v1": "7.1 m/s", "h1": "40 m", "h2": "120 m", "z0": "0.1 m"}, "v2"),

    Q("Power law with exponent 0.2: 6 m/s at 10 m, what at 90 m?",
      "wind_shear_power_law", {"v1": "6 m/s", "h1": "10 m", "h2": "90 m", "alpha": 0.2}, "v2"),
    Q("Using the one-seventh power law, what is the wind speed at a 110 m hub if 7.3 m/s is measured at 50 m?",
      "wind_shear_power_law", {"v1": "7.3 m/s", "h1": "50 m", "h2": "110 m"}, "v2"),
    Q("Hellmann exponent 0.34 for a town site; the anemometer at 15 m reads 4 m/s. Find the speed at 60 m.",
      "wind_shear_power_law", {"v1": "4 m/s", "h1": "15 m", "h2": "60 m", "alpha": 0.34}, "v2"),

    Q("Weibull k = 2, c = 7 m/s, air 1.225 kg/m³: mean wind power density?",
      "weibull_wind", {"k": 2, "c": "7 m/s", "rho": "1.225 kg/m^3"}, "power_density"),
    Q("What is the mean wind speed of a Weibull distribution with shape 2.4 and scale 9.2 m/s (air density 1.2 kg/m3)?",
      "weibull_wind", {"k": 2.4, "c": "9.2 m/s", "rho": "1.2 kg/m^3"}, "v_mean"),
    Q("Most probable wind speed for Weibull shape 1.7 and scale 6 m/s, density 1.18 kg/m^3.",
      "weibull_wind", {"k": 1.7, "c": "6 m/s", "rho": "1.18 kg/m^3"}, "v_most_probable"),

    Q("Turbine curve 3, 5, 8, 12, 25 m/s with 0, 150, 800, 2000, 2000 kW — output at 9.5 m/s?",
      "power_curve_output", {"speeds": [3, 5, 8, 12, 25], "powers": [0, 150, 800, 2000, 2000], "v": "9.5 m/s"}, "P"),
    Q("Output in kW at 6.2 m/s for the power curve 80 kW at 4 m/s, 350 kW at 6 m/s, 900 kW at 8 m/s and 1500 kW at 10 m/s?",
      "power_curve_output", {"speeds": [4, 6, 8, 10], "powers": [80, 350, 900, 1500], "v": "6.2 m/s"}, "P_kW"),
    Q("What does a turbine produce at 10 m/s if its power curve is 0, 0, 200, 700, 1300, 1650, 1650 kW at 0, 3, 5, 7, 9, 11, 25 m/s?",
      "power_curve_output", {"speeds": [0, 3, 5, 7, 9, 11, 25], "powers": [0, 0, 200, 700, 1300, 1650, 1650], "v": "10 m/s"}, "P"),

    Q("Power curve measured at 1.225 kg/m3: 3, 5, 7, 9, 11, 13, 25 m/s give 0, 120, 450, 1000, 1700, 2000, 2000 kW. "
      "At 8 m/s and an air density of 1.10 kg/m³, what is the density-corrected output?",
      "power_curve_density_corrected", {"speeds": [3, 5, 7, 9, 11, 13, 25], "powers": [0, 120, 450, 1000, 1700, 2000, 2000],
                                        "v": "8 m/s", "rho": "1.10 kg/m^3"}, "P"),
    Q("Density-corrected power curve: speeds [4, 6, 8, 10, 12, 14] m/s, powers [50, 300, 800, 1500, 2200, 2500] kW. "
      "Output in kW at 11 m/s with air density 1.3 kg/m^3?",
      "power_curve_density_corrected", {"speeds": [4, 6, 8, 10, 12, 14], "powers": [50, 300, 800, 1500, 2200, 2500],
                                        "v": "11 m/s", "rho": "1.3 kg/m^3"}, "P_kW"),
    Q("A turbine's standard curve reads 0 kW at 3 m/s, 400 at 6, 1500 at 9, 3000 at 12 and 3000 kW at 20 m/s. "
      "On a high site where the density is only 0.95 kg/m3, what does it make at 10 m/s once the curve is corrected for density?",
      "power_curve_density_corrected", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 400, 1500, 3000, 3000],
                                        "v": "10 m/s", "rho": "0.95 kg/m^3"}, "P"),

    Q("Annual energy production for a site with Weibull shape factor 2.1 and scale 8 m/s; power curve 3, 5, 8, 11, 14, 25 m/s "
      "→ 0, 120, 700, 1600, 2000, 2000 kW.",
      "weibull_aep", {"speeds": [3, 5, 8, 11, 14, 25], "powers": [0, 120, 700, 1600, 2000, 2000], "k": 2.1, "c": "8 m/s"}, "AEP_MWh"),
    Q("Capacity factor of a turbine with the curve [4, 6, 9, 12, 25] m/s / [0, 200, 900, 1500, 1500] kW "
      "at a site with Rayleigh-distributed winds, scale parameter 7.5 m/s?",
      "weibull_aep", {"speeds": [4, 6, 9, 12, 25], "powers": [0, 200, 900, 1500, 1500], "k": 2, "c": "7.5 m/s"}, "capacity_factor"),
    Q("How many MWh in a 720-hour month? Weibull k 1.8, c 6.5 m/s; the turbine gives 0, 250, 1000, 1800 and 1800 kW "
      "at 3, 6, 9, 12 and 20 m/s.",
      "weibull_aep", {"speeds": [3, 6, 9, 12, 20], "powers": [0, 250, 1000, 1800, 1800], "k": 1.8, "c": "6.5 m/s", "hours": 720},
      "AEP_MWh"),

    # --- solar resource ---
    Q("Relative air mass at a solar zenith angle of 60° using Kasten and Young (1989)?",
      "air_mass", {"zenith": 60, "model": "kastenyoung1989"}, "AM_relative"),
    Q("Sun 72 degrees from the zenith and a site pressure of 850 hPa: what is the absolute airmass with Pickering 2002?",
      "air_mass", {"zenith": 72, "model": "pickering2002", "pressure": "850 hPa"}, "AM_absolute"),
    Q("Find the relative optical air mass for a zenith angle of 48.2° with Young (1994).",
      "air_mass", {"zenith": 48.2, "model": "young1994"}, "AM_relative"),

    Q("A roof array tilted 30° faces due south (azimuth 180°). With the sun at zenith 40° and azimuth 150°, "
      "what is the angle of incidence on the panels?",
      "angle_of_incidence", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 150}, "aoi_deg"),
    Q("Panel tilted 20 degrees facing south-west (225° from north); solar zenith 55°, solar azimuth 250°. Cosine of the angle of incidence?",
      "angle_of_incidence", {"tilt": 20, "surface_azimuth": 225, "zenith": 55, "azimuth": 250}, "cos_aoi"),
    Q("In Sydney a module tilted 34° faces north (surface azimuth 0°). The sun is at zenith 35° and azimuth 20°. "
      "Incidence angle on the module?",
      "angle_of_incidence", {"tilt": 34, "surface_azimuth": 0, "zenith": 35, "azimuth": 20}, "aoi_deg"),

    Q("Haurwitz clear-sky GHI at an apparent zenith of 30°?",
      "clear_sky_haurwitz", {"zenith": 30}, "ghi"),
    Q("What clear-sky global horizontal irradiance does the Haurwitz model predict when the sun stands 25 degrees above the horizon?",
      "clear_sky_haurwitz", {"zenith": 65}, "ghi"),
    Q("Estimate the cloudless-sky GHI with Haurwitz for a solar zenith angle of 78.5 degrees.",
      "clear_sky_haurwitz", {"zenith": 78.5}, "ghi"),

    Q("Ineichen clear sky: apparent zenith 35°, Linke turbidity 3, site at 1500 m altitude, day 172. Clear-sky DNI?",
      "clear_sky_ineichen", {"zenith": 35, "linke_turbidity": 3, "altitude": "1500 m", "n": 172}, "dni"),
    Q("Clear-sky GHI by Ineichen-Perez for a sea-level site (0 m) on 15 March, zenith 50 degrees, TL = 4.2.",
      "clear_sky_ineichen", {"zenith": 50, "linke_turbidity": 4.2, "altitude": "0 m", "n": 74}, "ghi"),
    Q("Using the Ineichen model with a Linke turbidity of 2.5, what diffuse horizontal irradiance do you get at zenith 62° "
      "on 1 October for a site 350 m above sea level?",
      "clear_sky_ineichen", {"zenith": 62, "linke_turbidity": 2.5, "altitude": "350 m", "n": 274}, "dhi"),

    Q("DISC model: GHI 750 W/m², zenith 35°, day 180. DNI?",
      "disc_dni", {"ghi": "750 W/m^2", "zenith": 35, "n": 180}, "dni"),
    Q("With the DISC decomposition, what clearness index corresponds to 420 W/m2 global horizontal at a zenith angle of 60 degrees on day 45?",
      "disc_dni", {"ghi": "420 W/m^2", "zenith": 60, "n": 45}, "kt"),
    Q("Estimate direct normal irradiance by DISC for a high site at 820 hPa: GHI 900 W/m^2, sun zenith 25°, 21 June.",
      "disc_dni", {"ghi": "900 W/m^2", "zenith": 25, "n": 172, "pressure": "820 hPa"}, "dni"),

    Q("Equation of time on day 45 (Spencer)?",
      "equation_of_time", {"n": 45, "method": "spencer"}, "eot_min"),
    Q("What's the equation of time on 3 November using the PVCDROM formula?",
      "equation_of_time", {"n": 307, "method": "pvcdrom"}, "eot_min"),
    Q("Give the equation of time in seconds for day 200.",
      "equation_of_time", {"n": 200}, "eot_s"),

    Q("Erbs decomposition: GHI 600 W/m², zenith 40°, day 100 — diffuse horizontal?",
      "erbs_decomposition", {"ghi": "600 W/m^2", "zenith": 40, "n": 100}, "dhi"),
    Q("Split a measured global horizontal irradiance of 350 W/m2 into beam and diffuse with the Erbs correlation "
      "(zenith angle 65°, 10 December). What is the DNI?",
      "erbs_decomposition", {"ghi": "350 W/m^2", "zenith": 65, "n": 344}, "dni"),
    Q("Diffuse fraction by Erbs for 820 W/m² GHI at 20 degrees zenith on day 172?",
      "erbs_decomposition", {"ghi": "820 W/m^2", "zenith": 20, "n": 172}, "diffuse_fraction"),

    Q("Extraterrestrial normal irradiance on 4 January?",
      "extraterrestrial_irradiance", {"n": 4}, "G_on"),
    Q("Using the ASCE formula, what's the Earth–Sun distance factor on day 182?",
      "extraterrestrial_irradiance", {"n": 182, "method": "asce"}, "distance_factor"),
    Q("Taking the solar constant as 1361 W/m², how much irradiance reaches the top of the atmosphere at normal incidence "
      "on 21 September (Spencer)?",
      "extraterrestrial_irradiance", {"n": 264, "method": "spencer", "solar_constant": "1361 W/m^2"}, "G_on"),

    Q("Solar declination on day 80 (Cooper)?",
      "solar_declination", {"n": 80, "method": "cooper"}, "declination_deg"),
    Q("What's the declination in radians on 21 December with Spencer's Fourier series?",
      "solar_declination", {"n": 355, "method": "spencer"}, "declination_rad"),
    Q("Declination of the sun on 1 May?",
      "solar_declination", {"n": 121}, "declination_deg"),

    Q("Sun elevation in Madrid (40.4° N, 3.7° W) at 14:30 local standard time (UTC+1) on 21 June?",
      "solar_position", {"latitude": 40.4, "longitude": -3.7, "n": 172, "clock": 14.5, "utc_offset": 1}, "elevation_deg"),
    Q("Solar azimuth for Cape Town, 33.9° S 18.4° E, UTC+2, at 10:15 on day 15.",
      "solar_position", {"latitude": -33.9, "longitude": 18.4, "n": 15, "clock": 10.25, "utc_offset": 2}, "azimuth_deg"),
    Q("Find the solar zenith angle at 09:00 standard time (UTC−5) on 2 February at latitude 40.7 N, longitude 74.0 W.",
      "solar_position", {"latitude": 40.7, "longitude": -74.0, "n": 33, "clock": 9, "utc_offset": -5}, "zenith_deg"),

    Q("Hour angle at 11:00 local standard time on day 100, longitude 10° E, UTC+1?",
      "solar_time_hour_angle", {"n": 100, "clock": 11, "longitude": 10, "utc_offset": 1}, "hour_angle_deg"),
    Q("Apparent solar time at 16:45 in Mumbai (72.9° E, UTC+5:30) on 5 March?",
      "solar_time_hour_angle", {"n": 64, "clock": 16.75, "longitude": 72.9, "utc_offset": 5.5}, "solar_time_h"),
    Q("Hour angle in Denver, longitude 105° W, time zone UTC−7, at 8:20 am standard time on day 250.",
      "solar_time_hour_angle", {"n": 250, "clock": 8 + 20 / 60, "longitude": -105, "utc_offset": -7}, "hour_angle_deg"),

    Q("Latitude 35° N, declination 23.45°, hour angle -30°: solar elevation?",
      "sun_angles", {"latitude": 35, "declination": 23.45, "hour_angle": -30}, "elevation_deg"),
    Q("What is the zenith angle at latitude 52.2°N when the declination is −15° and the hour angle is +45° (afternoon)?",
      "sun_angles", {"latitude": 52.2, "declination": -15, "hour_angle": 45}, "zenith_deg"),
    Q("Sun azimuth for a site at 25° S with a declination of 10° and an hour angle of 60° before noon.",
      "sun_angles", {"latitude": -25, "declination": 10, "hour_angle": -60}, "azimuth_deg"),

    Q("Day length in Oslo (59.9° N, 10.75° E, UTC+1) on day 172?",
      "sunrise_sunset", {"latitude": 59.9, "longitude": 10.75, "n": 172, "utc_offset": 1}, "day_length_h"),
    Q("Sunrise time (local standard time, UTC−8) in Seattle, 47.6° N 122.3° W, on 15 January?",
      "sunrise_sunset", {"latitude": 47.6, "longitude": -122.3, "n": 15, "utc_offset": -8}, "sunrise_h"),
    Q("Sunset hour angle for Santiago de Chile (33.45° S, 70.67° W, UTC−4) on 1 December.",
      "sunrise_sunset", {"latitude": -33.45, "longitude": -70.67, "n": 335, "utc_offset": -4}, "sunset_hour_angle_deg"),

    # --- plane of array ---
    Q("Isotropic sky: tilt 30°, surface azimuth 180°, solar zenith 45°, solar azimuth 200°, DNI 700 W/m2, GHI 650 W/m2, "
      "DHI 155 W/m2, albedo 0.2. POA global?",
      "poa_isotropic", {"tilt": 30, "surface_azimuth": 180, "zenith": 45, "azimuth": 200, "dni": "700 W/m^2", "ghi": "650 W/m^2",
                        "dhi": "155 W/m^2", "albedo": 0.2}, "poa_global"),
    Q("Ground-reflected irradiance on a vertical south-facing facade (tilt 90°, azimuth 180°) with fresh snow (albedo 0.6): "
      "GHI 312 W/m², DNI 650 W/m², DHI 90 W/m², sun at zenith 70° and azimuth 170°, isotropic (Liu-Jordan) model.",
      "poa_isotropic", {"tilt": 90, "surface_azimuth": 180, "zenith": 70, "azimuth": 170, "dni": "650 W/m^2", "ghi": "312 W/m^2",
                        "dhi": "90 W/m^2", "albedo": 0.6}, "poa_ground_diffuse"),
    Q("Liu and Jordan transposition for a 15° tilt facing west (270°): zenith 60°, sun azimuth 240°, beam normal 400, "
      "global horizontal 380, diffuse horizontal 180 W/m², albedo 0.15. Angle of incidence on the plane?",
      "poa_isotropic", {"tilt": 15, "surface_azimuth": 270, "zenith": 60, "azimuth": 240, "dni": "400 W/m^2", "ghi": "380 W/m^2",
                        "dhi": "180 W/m^2", "albedo": 0.15}, "aoi_deg"),

    Q("Hay-Davies: 25° tilt facing south, sun at zenith 40° azimuth 160°, DNI 750, GHI 725, DHI 150 W/m², albedo 0.2, day 120. "
      "Plane-of-array irradiance?",
      "poa_haydavies", {"tilt": 25, "surface_azimuth": 180, "zenith": 40, "azimuth": 160, "dni": "750 W/m^2", "ghi": "725 W/m^2",
                        "dhi": "150 W/m^2", "albedo": 0.2, "n": 120}, "poa_global"),
    Q("Sky-diffuse irradiance on a 35° tilted, east-facing (90°) plane by Hay and Davies: zenith 50°, solar azimuth 110°, "
      "beam normal 600 W/m2, global horizontal 550, diffuse 165, ground reflectance 0.25, 1 August.",
      "poa_haydavies", {"tilt": 35, "surface_azimuth": 90, "zenith": 50, "azimuth": 110, "dni": "600 W/m^2", "ghi": "550 W/m^2",
                        "dhi": "165 W/m^2", "albedo": 0.25, "n": 213}, "poa_sky_diffuse"),
    Q("Brisbane rooftop, north-facing (azimuth 0°) array at 28° tilt, day 15. Sun zenith 30°, azimuth 30°; "
      "DNI 900, GHI 890, DHI 110 W/m2; albedo 0.18. Beam component on the array with Hay-Davies?",
      "poa_haydavies", {"tilt": 28, "surface_azimuth": 0, "zenith": 30, "azimuth": 30, "dni": "900 W/m^2", "ghi": "890 W/m^2",
                        "dhi": "110 W/m^2", "albedo": 0.18, "n": 15}, "poa_direct"),

    Q("Klucher model POA irradiance: 40° tilt facing 170°, zenith 55°, azimuth 140°, DNI 500, GHI 447, DHI 160 W/m², albedo 0.2.",
      "poa_klucher", {"tilt": 40, "surface_azimuth": 170, "zenith": 55, "azimuth": 140, "dni": "500 W/m^2", "ghi": "447 W/m^2",
                      "dhi": "160 W/m^2", "albedo": 0.2}, "poa_global"),
    Q("Find the sky-diffuse component with Klucher for a 20°-tilted roof facing south-east (135°); sun zenith 30°, azimuth 120°; "
      "DNI 820, GHI 870, DHI 160; albedo 0.3.",
      "poa_klucher", {"tilt": 20, "surface_azimuth": 135, "zenith": 30, "azimuth": 120, "dni": "820 W/m^2", "ghi": "870 W/m^2",
                      "dhi": "160 W/m^2", "albedo": 0.3}, "poa_sky_diffuse"),
    Q("Total in-plane irradiance by the Klucher transposition for a steep 60° plane facing 200°, with the sun at zenith 65° and "
      "azimuth 230°, direct normal 300, global horizontal 250 and diffuse horizontal 123 W/m², ground albedo 0.2.",
      "poa_klucher", {"tilt": 60, "surface_azimuth": 200, "zenith": 65, "azimuth": 230, "dni": "300 W/m^2", "ghi": "250 W/m^2",
                      "dhi": "123 W/m^2", "albedo": 0.2}, "poa_global"),

    Q("Perez transposition: tilt 30°, south facing, zenith 35°, sun azimuth 190°, DNI 850, GHI 846, DHI 150 W/m², albedo 0.2, "
      "day 160. POA global?",
      "poa_perez", {"tilt": 30, "surface_azimuth": 180, "zenith": 35, "azimuth": 190, "dni": "850 W/m^2", "ghi": "846 W/m^2",
                    "dhi": "150 W/m^2", "albedo": 0.2, "n": 160}, "poa_global"),
    Q("What sky diffuse does the Perez 1990 model put on a 45° tilted panel facing 200° when the sun is at zenith 60° and "
      "azimuth 240°, with beam 500, global 430, diffuse 180 W/m2, albedo 0.25, on day 300?",
      "poa_perez", {"tilt": 45, "surface_azimuth": 200, "zenith": 60, "azimuth": 240, "dni": "500 W/m^2", "ghi": "430 W/m^2",
                    "dhi": "180 W/m^2", "albedo": 0.25, "n": 300}, "poa_sky_diffuse"),
    Q("Using Perez, estimate the plane-of-array irradiance for a south-west (225°) array at 20° tilt on 10 February: "
      "zenith 65°, solar azimuth 210°, DNI 600, GHI 380, DHI 130 W/m², albedo 0.2.",
      "poa_perez", {"tilt": 20, "surface_azimuth": 225, "zenith": 65, "azimuth": 210, "dni": "600 W/m^2", "ghi": "380 W/m^2",
                    "dhi": "130 W/m^2", "albedo": 0.2, "n": 41}, "poa_global"),

    Q("Reindl model: 30° tilt, azimuth 180°, zenith 40°, sun azimuth 170°, DNI 800, GHI 760, DHI 147 W/m², albedo 0.2, day 150. POA global?",
      "poa_reindl", {"tilt": 30, "surface_azimuth": 180, "zenith": 40, "azimuth": 170, "dni": "800 W/m^2", "ghi": "760 W/m^2",
                     "dhi": "147 W/m^2", "albedo": 0.2, "n": 150}, "poa_global"),
    Q("Using Reindl, how much sky-diffuse irradiance falls on a 50° tilt facing 160°? Zenith 70°, azimuth 130°, beam 450, "
      "global 290, diffuse 136 W/m², albedo 0.35, day 350.",
      "poa_reindl", {"tilt": 50, "surface_azimuth": 160, "zenith": 70, "azimuth": 130, "dni": "450 W/m^2", "ghi": "290 W/m^2",
                     "dhi": "136 W/m^2", "albedo": 0.35, "n": 350}, "poa_sky_diffuse"),
    Q("Reindl transposition for a 10° tilt facing north (0°) in the southern hemisphere on day 30: sun zenith 20°, azimuth 350°, "
      "DNI 950, GHI 1000, DHI 107 W/m2, albedo 0.2. In-plane total?",
      "poa_reindl", {"tilt": 10, "surface_azimuth": 0, "zenith": 20, "azimuth": 350, "dni": "950 W/m^2", "ghi": "1000 W/m^2",
                     "dhi": "107 W/m^2", "albedo": 0.2, "n": 30}, "poa_global"),

    # --- photovoltaics ---
    Q("Faiman model: 900 W/m² on the module, ambient 28 °C, wind 2 m/s — module temperature?",
      "cell_temperature_faiman", {"poa": "900 W/m^2", "T_air": "28 degC", "wind": "2 m/s"}, "T_cell_C"),
    Q("Estimate the module temperature in kelvin with the Faiman model for POA 650 W/m2, air at 15°C, wind speed 4.5 m/s, "
      "a constant heat-loss coefficient of 29 W/m²K and a wind coefficient of 0.",
      "cell_temperature_faiman", {"poa": "650 W/m^2", "T_air": "15 degC", "wind": "4.5 m/s", "u0": 29, "u1": 0}, "T_cell"),
    Q("Using Faiman with u0 = 20 and u1 = 5, what is the module operating temperature at 1000 W/m2, 35 degC ambient and still air?",
      "cell_temperature_faiman", {"poa": "1000 W/m^2", "T_air": "35 degC", "wind": "0 m/s", "u0": 20, "u1": 5}, "T_cell_C"),

    Q("NOCT 47 °C, irradiance 950 W/m², ambient 31 °C: cell temperature by the NOCT method?",
      "cell_temperature_noct", {"poa": "950 W/m^2", "T_air": "31 degC", "noct": "47 degC"}, "T_cell_C"),
    Q("A module's nominal operating cell temperature is 44 degC. On a winter day with 500 W/m2 in the plane of array and "
      "-5 °C air, how hot are the cells (NOCT model)?",
      "cell_temperature_noct", {"poa": "500 W/m^2", "T_air": "-5 degC", "noct": "44 degC"}, "T_cell_C"),
    Q("Cell temperature in K for a NOCT of 318 K, plane-of-array irradiance 700 W/m^2 and ambient 293 K (NOCT model).",
      "cell_temperature_noct", {"poa": "700 W/m^2", "T_air": "293 K", "noct": "318 K"}, "T_cell"),

    Q("SAPM cell temperature for an open-rack glass/polymer module: 1000 W/m², 30 °C ambient, 3 m/s wind at 10 m.",
      "cell_temperature_sapm", {"poa": "1000 W/m^2", "T_air": "30 degC", "wind": "3 m/s", "mount": "open_rack_glass_polymer"}, "T_cell_C"),
    Q("Back-of-module temperature (Sandia model) for a close-mounted glass/glass array, POA 800 W/m2, air 22°C, wind 1 m/s?",
      "cell_temperature_sapm", {"poa": "800 W/m^2", "T_air": "22 degC", "wind": "1 m/s", "mount": "close_mount_glass_glass"}, "T_module_C"),
    Q("Insulated-back glass/polymer module, 600 W/m2 on the plane, ambient 10 degC, 5 m/s wind: Sandia (SAPM) cell temperature?",
      "cell_temperature_sapm", {"poa": "600 W/m^2", "T_air": "10 degC", "wind": "5 m/s", "mount": "insulated_back_glass_polymer"}, "T_cell_C"),

    Q("ASHRAE incidence angle modifier at 60° incidence, b0 = 0.05?",
      "iam_ashrae", {"aoi": 60, "b0": 0.05}, "iam"),
    Q("With an ASHRAE coefficient of 0.04, what IAM does a module see at an angle of incidence of 75 degrees?",
      "iam_ashrae", {"aoi": 75, "b0": 0.04}, "iam"),
    Q("Incidence angle modifier by the ASHRAE model for light arriving 45° off normal.",
      "iam_ashrae", {"aoi": 45}, "iam"),

    Q("Physical (Fresnel) IAM at 70° angle of incidence for standard glass: refractive index 1.526, extinction coefficient 4 /m, 2 mm thick.",
      "iam_physical", {"aoi": 70, "n": 1.526, "K": 4, "L": "2 mm"}, "iam"),
    Q("IAM from the physical model for an anti-reflective cover with a refractive index of 1.3, at 50° AOI (default glazing otherwise)?",
      "iam_physical", {"aoi": 50, "n": 1.3}, "iam"),
    Q("Physical incidence angle modifier of a 3.2 mm glazing with extinction coefficient 12 per metre at 80° incidence (n = 1.526).",
      "iam_physical", {"aoi": 80, "n": 1.526, "K": 12, "L": "3.2 mm"}, "iam"),

    Q("5 kW array, NOCT 45 °C, temperature coefficient -0.4 %/°C, POA 900 W/m², ambient 30 °C: DC output?",
      "pv_array_output", {"poa": "900 W/m^2", "T_air": "30 degC", "noct": "45 degC", "pdc0": "5 kW", "gamma": -0.004}, "pdc"),
    Q("Temperature derating factor for a 250 kWp array with NOCT 48°C and a power coefficient of -0.35%/K at 1000 W/m2 and 35°C ambient.",
      "pv_array_output", {"poa": "1000 W/m^2", "T_air": "35 degC", "noct": "48 degC", "pdc0": "250 kW", "gamma": -0.0035}, "derate"),
    Q("A 100 kW (STC) array with a -0.0045 per K temperature coefficient and nominal operating cell temperature 46 degC sees "
      "600 W/m^2 at 5 degC ambient. Cell temperature?",
      "pv_array_output", {"poa": "600 W/m^2", "T_air": "5 degC", "noct": "46 degC", "pdc0": "100 kW", "gamma": -0.0045}, "T_cell_C"),

    Q("PVWatts DC: 850 W/m² effective irradiance, cell temperature 55 °C, 300 W module, gamma -0.37%/°C.",
      "pvwatts_dc", {"G_eff": "850 W/m^2", "T_cell": "55 degC", "pdc0": "300 W", "gamma": -0.0037}, "pdc"),
    Q("DC power in kW of a 12 kW system at 1050 W/m2 transmitted irradiance and 40°C cells with a -0.004/K coefficient (PVWatts).",
      "pvwatts_dc", {"G_eff": "1050 W/m^2", "T_cell": "40 degC", "pdc0": "12 kW", "gamma": -0.004}, "pdc_kW"),
    Q("What does a 400 Wp panel put out by PVWatts at 300 W/m^2 effective irradiance and a cell temperature of 10 degC, "
      "temperature coefficient -0.29 % per °C?",
      "pvwatts_dc", {"G_eff": "300 W/m^2", "T_cell": "10 degC", "pdc0": "400 W", "gamma": -0.0029}, "pdc"),

    Q("PVWatts inverter: 4.2 kW DC in, 5 kW DC rating, nominal efficiency 96%. AC output?",
      "pvwatts_inverter", {"pdc": "4.2 kW", "pdc0": "5 kW", "eta_nom": 0.96}, "pac"),
    Q("Conversion efficiency of a PVWatts inverter with a 5 kW DC input rating running at only 750 W DC (default efficiencies)?",
      "pvwatts_inverter", {"pdc": "750 W", "pdc0": "5 kW"}, "efficiency"),
    Q("A central inverter rated 100 kW on the DC side with 97.5% nominal efficiency receives 108 kW DC. What AC power comes out (PVWatts)?",
      "pvwatts_inverter", {"pdc": "108 kW", "pdc0": "100 kW", "eta_nom": 0.975}, "pac"),

    Q("PVWatts system losses with every loss at its default value: total loss in percent?",
      "pvwatts_losses", {}, "total_loss_pct"),
    Q("Total PV system loss if soiling is 5%, shading 0% and availability 1%, all other losses at the PVWatts defaults?",
      "pvwatts_losses", {"soiling": 0.05, "shading": 0, "availability": 0.01}, "total_loss_pct"),
    Q("Performance factor for these losses: soiling 2%, shading 3%, snow 1%, mismatch 2%, wiring 2%, connections 0.5%, LID 1.5%, "
      "nameplate 1%, age 4%, availability 3%.",
      "pvwatts_losses", {"soiling": 0.02, "shading": 0.03, "snow": 0.01, "mismatch": 0.02, "wiring": 0.02, "connections": 0.005,
                         "lid": 0.015, "nameplate_rating": 0.01, "age": 0.04, "availability": 0.03}, "performance_factor"),

    Q("De Soto translation: reference photocurrent 9.2 A, reference saturation current 1.5e-10 A, modified ideality factor 1.6 V "
      "at reference, series resistance 0.35 Ω, reference shunt resistance 400 Ω, Isc temperature coefficient 0.0045 A/K. "
      "Saturation current at 800 W/m² and 45 °C?",
      "desoto_parameters", {"G": "800 W/m^2", "T_cell": "45 degC", "alpha_sc": 0.0045, "a_ref": "1.6 V", "IL_ref": "9.2 A",
                            "I0_ref": "1.5e-10 A", "Rsh_ref": "400 ohm", "Rs": "0.35 ohm"}, "I0"),
    Q("What photocurrent does the De Soto model give at 600 W/m2 and a 60 degC cell for a module with IL_ref 8.5 A, I0_ref 4e-10 A, "
      "a_ref 1.75 V, Rs 0.4 ohm, Rsh_ref 300 ohm and alpha_sc 0.0035 A/K?",
      "desoto_parameters", {"G": "600 W/m^2", "T_cell": "60 degC", "alpha_sc": 0.0035, "a_ref": "1.75 V", "IL_ref": "8.5 A",
                            "I0_ref": "4e-10 A", "Rsh_ref": "300 ohm", "Rs": "0.4 ohm"}, "IL"),
    Q("Modified ideality factor (n Ns Vth) at 330 K and 1000 W/m² for single-diode reference parameters: photocurrent 6 A, "
      "saturation current 1e-9 A, ideality 1.45 V, series 0.5 Ω, shunt 250 Ω, short-circuit current coefficient 0.003 A/K.",
      "desoto_parameters", {"G": "1000 W/m^2", "T_cell": "330 K", "alpha_sc": 0.003, "a_ref": "1.45 V", "IL_ref": "6 A",
                            "I0_ref": "1e-9 A", "Rsh_ref": "250 ohm", "Rs": "0.5 ohm"}, "nNsVth"),

    Q("A module has reference photocurrent 8.9 A, saturation current 2e-10 A, modified ideality factor 1.65 V, series resistance "
      "0.3 Ω, shunt resistance 350 Ω and an Isc temperature coefficient of 0.004 A/K. Maximum power at 800 W/m² and 50 °C?",
      "pv_module_at_conditions", {"G": "800 W/m^2", "T_cell": "50 degC", "alpha_sc": 0.004, "a_ref": "1.65 V", "IL_ref": "8.9 A",
                                  "I0_ref": "2e-10 A", "Rsh_ref": "350 ohm", "Rs": "0.3 ohm"}, "Pmp"),
    Q("Open-circuit voltage of a PV module at 1000 W/m2 and a 65°C cell; De Soto reference parameters: light current 10.1 A, "
      "diode saturation current 5e-11 A, a_ref 1.9 V, Rs 0.25 Ω, Rsh 500 Ω, alpha_sc 0.005 A/K.",
      "pv_module_at_conditions", {"G": "1000 W/m^2", "T_cell": "65 degC", "alpha_sc": 0.005, "a_ref": "1.9 V", "IL_ref": "10.1 A",
                                  "I0_ref": "5e-11 A", "Rsh_ref": "500 ohm", "Rs": "0.25 ohm"}, "Voc"),
    Q("Find the fill factor at low light, 200 W/m² and 25 °C, of a module whose reference single-diode parameters are "
      "IL 6.5 A, I0 3e-10 A, a 1.5 V, Rs 0.45 Ω, Rsh 280 Ω, with alpha_sc 0.0032 A/K.",
      "pv_module_at_conditions", {"G": "200 W/m^2", "T_cell": "25 degC", "alpha_sc": 0.0032, "a_ref": "1.5 V", "IL_ref": "6.5 A",
                                  "I0_ref": "3e-10 A", "Rsh_ref": "280 ohm", "Rs": "0.45 ohm"}, "FF"),

    Q("Single-diode model with photocurrent 7 A, saturation current 6e-10 A, series resistance 0.4 Ω, shunt resistance 300 Ω "
      "and modified ideality factor 1.5 V: current at 30 V?",
      "single_diode_current", {"V": "30 V", "IL": "7 A", "I0": "6e-10 A", "Rs": "0.4 ohm", "Rsh": "300 ohm", "nNsVth": "1.5 V"}, "I"),
    Q("Power out at a terminal voltage of 35 V for a string with light current 9.5 A, dark saturation current 1e-9 A, series "
      "resistance 0.2 Ω, shunt resistance 250 Ω and modified ideality factor 1.8 V.",
      "single_diode_current", {"V": "35 V", "IL": "9.5 A", "I0": "1e-9 A", "Rs": "0.2 ohm", "Rsh": "250 ohm", "nNsVth": "1.8 V"}, "P"),
    Q("How much current does the single-diode circuit deliver at 12 V? IL = 5 A, I0 = 2e-10 A, Rs = 0.6 Ω, Rsh = 150 Ω, nNsVth = 1.1 V.",
      "single_diode_current", {"V": "12 V", "IL": "5 A", "I0": "2e-10 A", "Rs": "0.6 ohm", "Rsh": "150 ohm", "nNsVth": "1.1 V"}, "I"),

    Q("Maximum power point from single-diode parameters: IL 8 A, I0 1e-10 A, Rs 0.3 Ω, Rsh 500 Ω, n·Ns·Vth 1.7 V.",
      "single_diode_mpp", {"IL": "8 A", "I0": "1e-10 A", "Rs": "0.3 ohm", "Rsh": "500 ohm", "nNsVth": "1.7 V"}, "Pmp"),
    Q("Voltage at maximum power for a photocurrent of 5.5 A, saturation current 3e-11 A, series resistance 0.5 ohm, "
      "shunt resistance 1 kΩ and modified ideality factor 1.2 V?",
      "single_diode_mpp", {"IL": "5.5 A", "I0": "3e-11 A", "Rs": "0.5 ohm", "Rsh": "1000 ohm", "nNsVth": "1.2 V"}, "Vmp"),
    Q("Open-circuit voltage of a module described by a light-generated current of 10 A, diode saturation current 2e-9 A, "
      "0.15 Ω series and 200 Ω shunt resistance, and a modified ideality factor of 2.0 V.",
      "single_diode_mpp", {"IL": "10 A", "I0": "2e-9 A", "Rs": "0.15 ohm", "Rsh": "200 ohm", "nNsVth": "2.0 V"}, "Voc"),

    Q("At what voltage does a module deliver 6 A? Single-diode parameters: photocurrent 7.5 A, saturation current 5e-10 A, "
      "series resistance 0.35 Ω, shunt resistance 400 Ω, modified ideality factor 1.6 V.",
      "single_diode_voltage", {"I": "6 A", "IL": "7.5 A", "I0": "5e-10 A", "Rs": "0.35 ohm", "Rsh": "400 ohm", "nNsVth": "1.6 V"}, "V"),
    Q("The string carries 8.2 A; light current 9 A, saturation current 1.2e-9 A, series resistance 0.25 Ω, shunt resistance 600 Ω, "
      "modified ideality factor 1.9 V. What power does it deliver (single-diode model solved for voltage)?",
      "single_diode_voltage", {"I": "8.2 A", "IL": "9 A", "I0": "1.2e-9 A", "Rs": "0.25 ohm", "Rsh": "600 ohm", "nNsVth": "1.9 V"}, "P"),
    Q("Terminal voltage of a cell drawn at 2 A: IL 3.2 A, I0 1e-11 A, Rs 10 mΩ, Rsh 50 Ω, nNsVth 0.03 V.",
      "single_diode_voltage", {"I": "2 A", "IL": "3.2 A", "I0": "1e-11 A", "Rs": "0.01 ohm", "Rsh": "50 ohm", "nNsVth": "0.03 V"}, "V"),

    # --- batteries ---
    Q("How many 3.6 V, 5 Ah cylindrical cells do I need for a 48 V, 10 kWh pack?",
      "battery_pack_sizing", {"V_target": "48 V", "E_target": "10 kWh", "V_cell": "3.6 V", "Q_cell": "5 Ah"}, "N_cells"),
    Q("Pack design: 400 V nominal and 75 kWh from 3.7 V, 60 Ah pouch cells. How many strings in parallel?",
      "battery_pack_sizing", {"V_target": "400 V", "E_target": "75 kWh", "V_cell": "3.7 V", "Q_cell": "60 Ah"}, "N_parallel"),
    Q("Size a 12.8 V, 2.4 kWh LFP battery from 3.2 V 100 Ah prismatic cells: what nominal energy in kWh does the resulting pack have?",
      "battery_pack_sizing", {"V_target": "12.8 V", "E_target": "2.4 kWh", "V_cell": "3.2 V", "Q_cell": "100 Ah"}, "E_pack_kWh"),

    Q("A Li-ion cell with an OCV of 3.65 V, ohmic resistance 12 mΩ, polarisation resistance 8 mΩ and polarisation capacitance "
      "2500 F is discharged at 30 A. Terminal voltage after 45 s?",
      "battery_rc_discharge", {"OCV": "3.65 V", "R0": "0.012 ohm", "R1": "0.008 ohm", "C1": "2500 F", "I": "30 A", "t": "45 s"}, "V_terminal"),
    Q("One-RC Thevenin model: open-circuit 3.3 V, series resistance 0.02 Ω, polarisation branch 0.015 Ω with 1.5 kF. "
      "A constant 10 A discharge lasts 2 min — how much heat is generated?",
      "battery_rc_discharge", {"OCV": "3.3 V", "R0": "0.02 ohm", "R1": "0.015 ohm", "C1": "1500 F", "I": "10 A", "t": "120 s"}, "heat"),
    Q("Energy in Wh delivered by a cell modelled as a 4.0 V open-circuit source behind 25 mΩ in series with an RC pair of "
      "10 mΩ and 3000 F, on a 50 A load for 30 s.",
      "battery_rc_discharge", {"OCV": "4.0 V", "R0": "0.025 ohm", "R1": "0.01 ohm", "C1": "3000 F", "I": "50 A", "t": "30 s"}, "E_Wh"),

    Q("Starting from 80% SOC, a 100 Ah battery sees 20 A, 35 A, 10 A and then 15 A of charging, in consecutive 30-minute steps "
      "(discharge positive). Final state of charge by coulomb counting?",
      "coulomb_counting", {"SOC0": 0.8, "Q": "100 Ah", "currents": [20, 35, 10, -15], "dt": "1800 s"}, "SOC"),
    Q("Coulomb counting on a 2.5 Ah cell starting full (100%): currents of 1.2, 2.0, -1.0 and 0.5 A over 15 min intervals. "
      "What's the lowest SOC reached?",
      "coulomb_counting", {"SOC0": 1.0, "Q": "2.5 Ah", "currents": [1.2, 2.0, -1.0, 0.5], "dt": "900 s"}, "SOC_min"),
    Q("Net charge delivered, in Ah, by a 50 Ah pack starting at 60% when it carries 5, 8, -10 and 4 A, each held for one hour?",
      "coulomb_counting", {"SOC0": 0.6, "Q": "50 Ah", "currents": [5, 8, -10, 4], "dt": "3600 s"}, "charge_out_Ah"),

    Q("A lead-acid battery ran 20 h at 5 A and 4 h at 20 A. Using Peukert's law, how long will it last at 10 A?",
      "peukert", {"currents": [5, 20], "times": [20, 4], "I": "10 A"}, "runtime_h"),
    Q("Fit Peukert to discharge tests at 2, 10 and 25 A that lasted 52, 8.5 and 2.9 hours, and give the capacity delivered at 15 A.",
      "peukert", {"currents": [2, 10, 25], "times": [52, 8.5, 2.9], "I": "15 A"}, "capacity_Ah"),
    Q("Our battery ran 100 min at 30 A and 25 min at 100 A; we plan to draw 50 A. What is its Peukert exponent?",
      "peukert", {"currents": [30, 100], "times": [100 / 60, 25 / 60], "I": "50 A"}, "k"),

    # --- fuel cells and hydrogen ---
    Q("A PEM electrolyser stack of 100 cells at 1.9 V runs at 500 A with 98% Faradaic efficiency. "
      "Specific energy consumption in kWh per kg of H2?",
      "electrolyser", {"I": "500 A", "N": 100, "V_cell": "1.9 V", "faradaic": 0.98}, "specific_energy_kWh_per_kg"),
    Q("Hydrogen production rate in kg/h of an alkaline electrolyser: 200 cells at 2.0 V per cell, 2 kA stack current, "
      "100% current efficiency.",
      "electrolyser", {"I": "2000 A", "N": 200, "V_cell": "2.0 V", "faradaic": 1}, "H2_kg_h"),
    Q("Electrolyser with 50 cells in series at 1.75 V each and 300 A: what is its efficiency on the higher heating value?",
      "electrolyser", {"I": "300 A", "N": 50, "V_cell": "1.75 V"}, "efficiency_HHV"),

    Q("A 60-cell PEM fuel cell stack delivers 150 A at 0.68 V per cell. Hydrogen consumption in g/h?",
      "fuel_cell_stack", {"I": "150 A", "N": 60, "V_cell": "0.68 V"}, "H2_g_h"),
    Q("Fuel cell of 400 cells at 0.7 V/cell and 300 A with 85% fuel utilisation: how much hydrogen must be fed, in kg/s?",
      "fuel_cell_stack", {"I": "300 A", "N": 400, "V_cell": "0.7 V", "utilization": 0.85}, "H2_fed_kg_s"),
    Q("What is the LHV efficiency of a hydrogen fuel-cell stack with 120 cells averaging 0.62 V at 200 A?",
      "fuel_cell_stack", {"I": "200 A", "N": 120, "V_cell": "0.62 V"}, "efficiency_LHV"),

    Q("Electrical power of an 80-cell stack at 0.72 V per cell and 120 A?",
      "stack_electrical_power", {"I": "120 A", "N": 80, "V_cell": "0.72 V"}, "P"),
    Q("A 150-cell electrolysis stack runs at 1.85 V per cell and 400 A: stack power in kW?",
      "stack_electrical_power", {"I": "400 A", "N": 150, "V_cell": "1.85 V"}, "P_kW"),
    Q("Stack voltage of 96 series cells averaging 0.65 V each while carrying 250 A?",
      "stack_electrical_power", {"I": "250 A", "N": 96, "V_cell": "0.65 V"}, "V_stack"),

    Q("Isentropic compression of hydrogen from 20 bar and 25 °C to 200 bar: outlet temperature?",
      "hydrogen_isentropic_compression", {"p1": "20 bar", "T1": "25 degC", "p2": "200 bar"}, "T2"),
    Q("Reversible adiabatic work to compress H2 from 1 bar, 300 K to 10 bar, in kWh/kg?",
      "hydrogen_isentropic_compression", {"p1": "1 bar", "T1": "300 K", "p2": "10 bar"}, "w_kWh_per_kg"),
    Q("Single-stage isentropic hydrogen compressor, suction 30 bar at 15°C, discharge 90 bar. Specific work?",
      "hydrogen_isentropic_compression", {"p1": "30 bar", "T1": "15 degC", "p2": "90 bar"}, "w"),

    Q("Minimum isothermal work to compress hydrogen from 1 bar to 700 bar at 25 °C, in kWh/kg?",
      "hydrogen_isothermal_compression", {"p1": "1 bar", "p2": "700 bar", "T": "25 degC"}, "w_kWh_per_kg"),
    Q("Isothermal compression of H2 at 300 K from 20 bar to 350 bar: ratio of real-gas to ideal-gas work?",
      "hydrogen_isothermal_compression", {"p1": "20 bar", "p2": "350 bar", "T": "300 K"}, "real_over_ideal"),
    Q("What's the ideal-gas isothermal work per kg to take hydrogen from 30 bar to 900 bar at 40°C?",
      "hydrogen_isothermal_compression", {"p1": "30 bar", "p2": "900 bar", "T": "40 degC"}, "w_ideal"),

    Q("How much hydrogen is in a 120 L tank at 700 bar and 15 °C?",
      "hydrogen_tank", {"V": "120 L", "p": "700 bar", "T": "15 degC"}, "mass"),
    Q("Compressibility factor of hydrogen in a 50 litre cylinder at 350 bar and 20°C?",
      "hydrogen_tank", {"V": "50 L", "p": "350 bar", "T": "20 degC"}, "Z"),
    Q("A 1 m³ buffer vessel holds H2 at 45 bar absolute and -10 °C. Stored energy on an LHV basis, in kWh?",
      "hydrogen_tank", {"V": "1 m^3", "p": "45 bar", "T": "-10 degC"}, "energy_LHV_kWh"),

    # --- machines ---
    Q("A 460 V, 60 Hz, 4-pole, star-connected induction motor has per-phase stator resistance 0.641 Ω, stator reactance 1.106 Ω, "
      "rotor resistance (referred) 0.332 Ω, rotor reactance 0.464 Ω and magnetizing reactance 26.3 Ω. What is its breakdown torque?",
      "induction_max_torque", {"VL": "460 V", "f": "60 Hz", "poles": 4, "R1": "0.641 ohm", "X1": "1.106 ohm", "R2": "0.332 ohm",
                               "X2": "0.464 ohm", "Xm": "26.3 ohm", "connection": "star"}, "T_max"),
    Q("Slip at maximum torque for a 400 V 50 Hz 6-pole delta-connected motor with stator impedance 0.5 + j1.2 Ω, rotor impedance "
      "(referred to the stator) 0.4 + j1.1 Ω and magnetising reactance 40 Ω per phase.",
      "induction_max_torque", {"VL": "400 V", "f": "50 Hz", "poles": 6, "R1": "0.5 ohm", "X1": "1.2 ohm", "R2": "0.4 ohm",
                               "X2": "1.1 ohm", "Xm": "40 ohm", "connection": "delta"}, "s_maxT"),
    Q("Starting torque of a 415 V, 50 Hz, 2-pole wye-connected induction machine: stator resistance 0.2 Ω, stator leakage reactance "
      "0.6 Ω, referred rotor resistance 0.25 Ω, rotor leakage reactance 0.6 Ω, magnetising reactance 25 Ω.",
      "induction_max_torque", {"VL": "415 V", "f": "50 Hz", "poles": 2, "R1": "0.2 ohm", "X1": "0.6 ohm", "R2": "0.25 ohm",
                               "X2": "0.6 ohm", "Xm": "25 ohm", "connection": "star"}, "T_start"),

    Q("A 400 V, 50 Hz, 4-pole, delta-connected induction motor runs at 3% slip. Per phase: stator 0.3 Ω and 0.9 Ω leakage "
      "reactance, rotor 0.25 Ω and 0.9 Ω referred, magnetising reactance 30 Ω. Input line current?",
      "induction_motor", {"VL": "400 V", "f": "50 Hz", "poles": 4, "R1": "0.3 ohm", "X1": "0.9 ohm", "R2": "0.25 ohm", "X2": "0.9 ohm",
                          "Xm": "30 ohm", "slip": 0.03, "connection": "delta"}, "I_line"),
    Q("Induced torque of a 460 V 60 Hz 6-pole Y-connected motor at 2.5% slip with stator 0.5 + j1.0 Ω, rotor 0.35 + j0.8 Ω "
      "(referred) and a 28 Ω magnetizing reactance.",
      "induction_motor", {"VL": "460 V", "f": "60 Hz", "poles": 6, "R1": "0.5 ohm", "X1": "1.0 ohm", "R2": "0.35 ohm", "X2": "0.8 ohm",
                          "Xm": "28 ohm", "slip": 0.025, "connection": "star"}, "T"),
    Q("Find the efficiency of a star-connected 690 V, 50 Hz, 4-pole induction motor at a slip of 2%: stator resistance 0.1 Ω, "
      "stator reactance 0.5 Ω, rotor resistance 0.08 Ω, rotor reactance 0.5 Ω (referred), magnetizing reactance 20 Ω, "
      "friction, windage and core losses 1.1 kW.",
      "induction_motor", {"VL": "690 V", "f": "50 Hz", "poles": 4, "R1": "0.1 ohm", "X1": "0.5 ohm", "R2": "0.08 ohm", "X2": "0.5 ohm",
                          "Xm": "20 ohm", "slip": 0.02, "connection": "star", "P_rot": "1100 W"}, "efficiency_pct"),

    Q("A star-connected 11 kV alternator with a synchronous reactance of 1.2 Ω per phase supplies 500 A at 0.8 pf lagging, "
      "armature resistance negligible. Internal EMF (line value)?",
      "synchronous_generator", {"VL": "11 kV", "IL": "500 A", "pf": 0.8, "Xs": "1.2 ohm", "Ra": "0 ohm", "pf_type": "lagging"}, "E_line"),
    Q("Power angle of a 6.6 kV cylindrical-rotor generator with synchronous reactance 4 Ω and armature resistance 0.2 Ω, "
      "delivering 300 A at 0.9 power factor leading.",
      "synchronous_generator", {"VL": "6.6 kV", "IL": "300 A", "pf": 0.9, "Xs": "4 ohm", "Ra": "0.2 ohm", "pf_type": "leading"}, "delta_deg"),
    Q("Voltage regulation of a 415 V synchronous generator supplying 100 A at unity power factor; synchronous reactance 1.5 ohm, "
      "armature resistance 0.1 ohm.",
      "synchronous_generator", {"VL": "415 V", "IL": "100 A", "pf": 1.0, "Xs": "1.5 ohm", "Ra": "0.1 ohm"}, "regulation_pct"),

    Q("Synchronous speed of a 6-pole machine on 50 Hz?",
      "synchronous_speed", {"f": "50 Hz", "poles": 6}, "n_sync_rpm"),
    Q("A 4-pole 60 Hz induction motor turns at 1746 rpm. What is the slip?",
      "synchronous_speed", {"f": "60 Hz", "poles": 4, "n_r": "1746 rpm"}, "slip"),
    Q("Rotor current frequency of an 8-pole, 50 Hz motor running at 4% slip?",
      "synchronous_speed", {"f": "50 Hz", "poles": 8, "s": 0.04}, "slip_frequency"),

    # --- three-phase power and per unit ---
    Q("Balanced star load at 400 V line-to-line drawing 32 A at 0.85 lagging: real power?",
      "three_phase_power", {"VL": "400 V", "IL": "32 A", "pf": 0.85, "connection": "star", "pf_type": "lagging"}, "P"),
    Q("Delta-connected motor on 690 V drawing 120 A line current at pf 0.88 lagging: what current flows in each winding?",
      "three_phase_power", {"VL": "690 V", "IL": "120 A", "pf": 0.88, "connection": "delta", "pf_type": "lagging"}, "I_phase"),
    Q("Reactive power of a wye-connected load on 11 kV taking 60 A at a power factor of 0.9 leading.",
      "three_phase_power", {"VL": "11 kV", "IL": "60 A", "pf": 0.9, "connection": "star", "pf_type": "leading"}, "Q"),

    Q("A line has 5 + j25 Ω per phase. On a 100 MVA, 132 kV base, what is its per-unit reactance?",
      "per_unit_impedance", {"R": "5 ohm", "X": "25 ohm", "S_base": "100 MVA", "V_base": "132 kV"}, "X_pu"),
    Q("A feeder of 0.8 + j1.6 Ω per phase is put on a 10 MVA, 11 kV base. Base impedance?",
      "per_unit_impedance", {"R": "0.8 ohm", "X": "1.6 ohm", "S_base": "10 MVA", "V_base": "11 kV"}, "Z_base"),
    Q("Per-unit impedance magnitude of a cable with 0.12 Ω resistance and 0.08 Ω reactance per phase on a 1 MVA, 400 V base.",
      "per_unit_impedance", {"R": "0.12 ohm", "X": "0.08 ohm", "S_base": "1 MVA", "V_base": "400 V"}, "Z_pu"),

    Q("A generator's reactance is 0.2 pu and its resistance 0.01 pu on its own 50 MVA, 13.8 kV rating. "
      "Convert the reactance to a 100 MVA, 13.2 kV base.",
      "per_unit_change_of_base", {"R_pu": 0.01, "X_pu": 0.2, "S_old": "50 MVA", "V_old": "13.8 kV", "S_new": "100 MVA", "V_new": "13.2 kV"},
      "X_pu_new"),
    Q("Transformer impedance 0.005 + j0.08 pu on 25 MVA, 66 kV. What is the per-unit resistance on a 100 MVA, 69 kV system base?",
      "per_unit_change_of_base", {"R_pu": 0.005, "X_pu": 0.08, "S_old": "25 MVA", "V_old": "66 kV", "S_new": "100 MVA", "V_new": "69 kV"},
      "R_pu_new"),
    Q("Re-base 0.02 pu resistance and 0.15 pu reactance from 500 kVA, 400 V to 1 MVA, 415 V: impedance magnitude on the new base?",
      "per_unit_change_of_base", {"R_pu": 0.02, "X_pu": 0.15, "S_old": "500 kVA", "V_old": "400 V", "S_new": "1 MVA", "V_new": "415 V"},
      "Z_pu_new"),

    # --- faults ---
    Q("Single line-to-ground fault with sequence reactances 0.15, 0.15 and 0.05 pu (positive, negative, zero). Fault current?",
      "slg_fault", {"X1": 0.15, "X2": 0.15, "X0": 0.05}, "Ia"),
    Q("Phase-a-to-earth fault through a fault reactance of 0.1 pu; positive-sequence 0.2 pu, negative-sequence 0.2 pu, "
      "zero-sequence 0.3 pu; prefault 1.0 pu. Voltage of phase b during the fault?",
      "slg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.3, "Xf": 0.1, "Vf": 1.0}, "Vb"),
    Q("Earth fault with 0.05 pu fault resistance; sequence impedances j0.12 (positive), j0.14 (negative) and j0.2 (zero) pu. "
      "Magnitude of the zero-sequence current?",
      "slg_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.2, "Rf": 0.05}, "I0"),

    Q("Line-to-line fault between phases b and c: positive-sequence reactance 0.12 pu, negative 0.14 pu, zero 0.05 pu. Fault current?",
      "ll_fault", {"X1": 0.12, "X2": 0.14, "X0": 0.05}, "Ib"),
    Q("Phase-to-phase fault through 0.02 pu resistance, sequence reactances 0.3 / 0.35 / 0.1 pu (1 / 2 / 0). Positive-sequence current?",
      "ll_fault", {"X1": 0.3, "X2": 0.35, "X0": 0.1, "Rf": 0.02}, "I1"),
    Q("For a bolted line-to-line fault with a 1.1 pu prefault voltage and sequence reactances 0.25 (positive), 0.25 (negative), "
      "0.15 (zero) pu, what voltage is left on faulted phase b?",
      "ll_fault", {"X1": 0.25, "X2": 0.25, "X0": 0.15, "Vf": 1.1}, "Vb"),

    Q("Double line-to-ground fault at a bus whose positive-, negative- and zero-sequence reactances are 0.2, 0.2 and 0.08 pu. "
      "Bolted 2LG fault: current in phase b?",
      "dlg_fault", {"X1": 0.2, "X2": 0.2, "X0": 0.08}, "Ib"),
    Q("LLG fault to earth: Z1 = j0.15, Z2 = j0.18, Z0 = j0.1 pu, prefault voltage 1.05 pu. Neutral (earth) current?",
      "dlg_fault", {"X1": 0.15, "X2": 0.18, "X0": 0.1, "Vf": 1.05}, "In"),
    Q("Find the zero-sequence current for a two-line-to-ground fault through 0.05 pu fault resistance; sequence reactances "
      "0.3 (positive), 0.3 (negative), 0.5 (zero) pu.",
      "dlg_fault", {"X1": 0.3, "X2": 0.3, "X0": 0.5, "Rf": 0.05}, "I0"),

    Q("Bus-impedance fault study: generator 0-1 0.15 pu, line 1-2 0.2 pu, line 2-3 0.25 pu, line 1-3 0.3 pu, infinite bus 0-3 0.1 pu. "
      "Three-phase bolted fault at bus 2: fault current in pu?",
      "symmetrical_fault", {"network": "0-1 0.15, 1-2 0.2, 2-3 0.25, 1-3 0.3, 0-3 0.1", "fault_bus": 2}, "If"),
    Q("Symmetrical fault at bus 1 of a network with branches 0-1 0.2, 0-2 0.25 and 1-2 0.1 pu, base 100 MVA and 33 kV. "
      "Fault current in amperes?",
      "symmetrical_fault", {"network": "0-1 0.2, 0-2 0.25, 1-2 0.1", "fault_bus": 1, "S_base": "100 MVA", "V_base": "33 kV"}, "If_A"),
    Q("Thevenin reactance seen at bus 3 for a three-phase fault; branches 0-1 j0.1, 1-2 j0.2, 2-3 j0.15, 0-3 j0.4 pu.",
      "symmetrical_fault", {"network": "0-1 0.1, 1-2 0.2, 2-3 0.15, 0-3 0.4", "fault_bus": 3}, "X_th"),

    # --- stability, frequency, dispatch ---
    Q("Equal-area criterion: a generator delivers 0.8 pu with a pre-fault transfer limit of 2.0 pu; during the fault the limit "
      "drops to 0.5 pu and after clearing it is 1.5 pu. Critical clearing angle?",
      "critical_clearing", {"Pm": 0.8, "Pmax_pre": 2.0, "Pmax_fault": 0.5, "Pmax_post": 1.5}, "delta_cr_deg"),
    Q("A machine with H = 5 MJ/MVA on a 50 Hz system supplies 1.0 pu mechanical power; the transfer limit is 1.8 pu before a "
      "three-phase fault at its terminals (zero transfer during the fault) and 1.8 pu after. Find the critical clearing time.",
      "critical_clearing", {"Pm": 1.0, "Pmax_pre": 1.8, "Pmax_fault": 0, "Pmax_post": 1.8, "H": "5 s", "f": "50 Hz"}, "t_cr"),
    Q("Mechanical input 0.9 pu, transfer limits 2.2 pu pre-fault, 0.6 pu during the fault and 1.6 pu post-fault: "
      "what is the largest rotor angle before synchronism is lost?",
      "critical_clearing", {"Pm": 0.9, "Pmax_pre": 2.2, "Pmax_fault": 0.6, "Pmax_post": 1.6}, "delta_max_deg"),

    Q("A generator at 11.5 kV feeds an 11 kV infinite bus through a 2 Ω reactance, transferring 20 MW. Power angle?",
      "power_angle", {"V1": "11 kV", "V2": "11.5 kV", "X": "2 ohm", "P": "20 MW"}, "delta_deg"),
    Q("Steady-state stability limit with 132 kV at both ends of a 40 Ω transfer reactance while sending 150 MW?",
      "power_angle", {"V1": "132 kV", "V2": "132 kV", "X": "40 ohm", "P": "150 MW"}, "Pmax"),
    Q("Stability margin in percent: generator end at 230 kV, infinite bus at 220 kV, transfer reactance 60 Ω per phase, 400 MW sent.",
      "power_angle", {"V1": "220 kV", "V2": "230 kV", "X": "60 ohm", "P": "400 MW"}, "margin_pct"),

    Q("Two generators of 600 MW and 400 MW, both with 5% droop, on a 50 Hz system. A 150 MW load is suddenly added. "
      "Neglecting load damping, what is the frequency deviation?",
      "droop_sharing", {"R": [0.05, 0.05], "ratings": [600, 400], "dP": 150, "f0": "50 Hz", "D": 0}, "df"),
    Q("Three units rated 200, 300 and 500 MW with droops of 4%, 5% and 6% on a 60 Hz grid; the load rises by 90 MW and the load "
      "damping is 20 MW/Hz. New steady-state frequency?",
      "droop_sharing", {"R": [0.04, 0.05, 0.06], "ratings": [200, 300, 500], "dP": 90, "f0": "60 Hz", "D": 20}, "f"),
    Q("A 250 MW load trips off a 50 Hz system that has two 1000 MW units on 4% droop. Ignoring damping, how much does the first "
      "unit change its output?",
      "droop_sharing", {"R": [0.04, 0.04], "ratings": [1000, 1000], "dP": -250, "f0": "50 Hz", "D": 0}, "dP_gen", 0),

    Q("Economic dispatch of two units: F1 = 400 + 6.0P + 0.005P² $/h (100–500 MW) and F2 = 350 + 5.8P + 0.007P² $/h (100–400 MW). "
      "Demand 700 MW. Total cost per hour?",
      "economic_dispatch", {"costs": "400 6.0 0.005 100 500; 350 5.8 0.007 100 400", "demand": 700}, "cost"),
    Q("Three thermal units with costs 300 + 7.0P + 0.002P² (50–400 MW), 250 + 7.2P + 0.003P² (50–300 MW) and "
      "200 + 6.8P + 0.004P² (50–250 MW) must supply 600 MW. What is the system lambda?",
      "economic_dispatch", {"costs": "300 7.0 0.002 50 400; 250 7.2 0.003 50 300; 200 6.8 0.004 50 250", "demand": 600}, "lambda_"),
    Q("Dispatch 450 MW between unit 1, 500 + 5.3P + 0.008P² with limits 100 to 300 MW, and unit 2, 400 + 5.5P + 0.006P² "
      "with limits 100 to 300 MW. How much does unit 2 generate?",
      "economic_dispatch", {"costs": "500 5.3 0.008 100 300; 400 5.5 0.006 100 300", "demand": 450}, "P", 1),

    # --- load flow ---
    Q("DC load flow with bus 1 as slack: lines 1-2 x = 0.1 pu, 1-3 x = 0.25 pu, 2-3 x = 0.2 pu; bus 2 injects 0.5 pu and "
      "bus 3 draws 1.2 pu. Slack injection?",
      "dc_power_flow", {"lines": "1-2 0.1, 1-3 0.25, 2-3 0.2", "P": [0.5, -1.2]}, "P_slack"),
    Q("Three buses, branches 1-2 (0.05 pu), 2-3 (0.1 pu) and 1-3 (0.08 pu); net injections 0.8 pu at bus 2 and -1.5 pu at bus 3, "
      "bus 1 slack. Voltage angle at bus 3 in degrees by the DC approximation?",
      "dc_power_flow", {"lines": "1-2 0.05, 2-3 0.1, 1-3 0.08", "P": [0.8, -1.5]}, "theta_deg", 2),
    Q("Using a DC power flow, find the flow on line 2-3 of a four-bus ring 1-2 0.1, 2-3 0.1, 3-4 0.1, 4-1 0.1 (reactances in pu) "
      "with loads of 0.4 pu at bus 2, 0.6 pu at bus 3 and 0.2 pu at bus 4 (bus 1 slack).",
      "dc_power_flow", {"lines": "1-2 0.1, 2-3 0.1, 3-4 0.1, 4-1 0.1", "P": [-0.4, -0.6, -0.2]}, "flows", 1),

    Q("Newton-Raphson load flow: a line from bus 1 to bus 2 with resistance 0.02 pu, reactance 0.1 pu and no line charging; "
      "load at bus 2 of 0.8 pu real and 0.4 pu reactive; slack bus 1 at 1.0 pu. Voltage magnitude at bus 2?",
      "newton_load_flow", {"lines": "1 2 0.02 0.1 0", "loads": "2 0.8 0.4", "V1": 1.0}, "V", 1),
    Q("AC load flow (Newton) on three buses: lines 1-2 (0.01 + j0.05 pu), 1-3 (0.02 + j0.08 pu) and 2-3 (0.015 + j0.06 pu), "
      "no shunt charging; loads 1.0 + j0.5 pu at bus 2 and 0.6 + j0.3 pu at bus 3; slack voltage 1.05 pu. Total real losses?",
      "newton_load_flow", {"lines": "1 2 0.01 0.05 0; 1 3 0.02 0.08 0; 2 3 0.015 0.06 0", "loads": "2 1.0 0.5; 3 0.6 0.3",
                           "V1": 1.05}, "P_loss"),
    Q("Load flow by Newton-Raphson with a PV generator: bus 1 slack at 1.02 pu; bus 2 generator of 0.5 pu holding 1.01 pu; "
      "bus 3 load 1.2 + j0.4 pu. Lines 1-2 0.01 + j0.1, 2-3 0.01 + j0.1 and 1-3 0.02 + j0.15 pu, no charging. "
      "Reactive output of the bus-2 generator?",
      "newton_load_flow", {"lines": "1 2 0.01 0.1 0; 2 3 0.01 0.1 0; 1 3 0.02 0.15 0", "loads": "3 1.2 0.4", "gens": "2 0.5 1.01",
                           "V1": 1.02}, "Q_gen", 0),

    Q("A 33 kV source feeds a 12 MW, 5 Mvar load through a line of 2 + j6 Ω per phase. Receiving-end voltage?",
      "two_bus_load_flow", {"Vs": "33 kV", "R": "2 ohm", "X": "6 ohm", "P": "12 MW", "Q": "5 Mvar"}, "Vr"),
    Q("Voltage drop in percent on an 11 kV feeder (0.5 Ω resistance, 1.2 Ω reactance per phase) supplying a constant-power load "
      "of 3 MW and 1 Mvar capacitive.",
      "two_bus_load_flow", {"Vs": "11 kV", "R": "0.5 ohm", "X": "1.2 ohm", "P": "3 MW", "Q": "-1 Mvar"}, "voltage_drop_pct"),
    Q("Real power loss on a 10 + j40 Ω line when the sending end is held at 132 kV and a constant-power load takes 80 MW and 30 Mvar.",
      "two_bus_load_flow", {"Vs": "132 kV", "R": "10 ohm", "X": "40 ohm", "P": "80 MW", "Q": "30 Mvar"}, "P_loss"),

    # --- lines ---
    Q("Phase spacings 4 m, 4 m and 8 m (flat horizontal): GMD?",
      "geometric_mean_distance", {"D_ab": "4 m", "D_bc": "4 m", "D_ca": "8 m"}, "GMD"),
    Q("What's the geometric mean distance for conductors spaced 3.5 m a–b, 4.2 m b–c and 6.1 m c–a?",
      "geometric_mean_distance", {"D_ab": "3.5 m", "D_bc": "4.2 m", "D_ca": "6.1 m"}, "GMD"),
    Q("For a triangular arrangement with 5 m, 6 m and 7 m between phases, what is the ratio of the GMD to the arithmetic mean spacing?",
      "geometric_mean_distance", {"D_ab": "5 m", "D_bc": "6 m", "D_ca": "7 m"}, "ratio_to_mean"),

    Q("A 50 Hz three-phase line has its phases spaced 6 m, 6 m and 12 m and solid round conductors of 1.5 cm radius. "
      "Inductance per phase in mH/km?",
      "line_parameters", {"D_ab": "6 m", "D_bc": "6 m", "D_ca": "12 m", "r": "1.5 cm", "f": "50 Hz"}, "L_mH_per_km"),
    Q("Capacitance to neutral, in nF/km, of a transposed 60 Hz line with equilateral 7 m spacing, conductor radius 14 mm and GMR 11 mm?",
      "line_parameters", {"D_ab": "7 m", "D_bc": "7 m", "D_ca": "7 m", "r": "14 mm", "f": "60 Hz", "gmr": "11 mm"}, "C_nF_per_km"),
    Q("A 400 kV, 50 Hz line uses twin bundles 40 cm apart; each subconductor has an outside radius of 15.9 mm and a GMR of 12.6 mm; "
      "phase spacing 11 m, 11 m, 22 m. Surge impedance loading in MW?",
      "line_parameters", {"D_ab": "11 m", "D_bc": "11 m", "D_ca": "22 m", "r": "15.9 mm", "f": "50 Hz", "gmr": "12.6 mm",
                          "n_bundle": 2, "spacing": "40 cm", "V": "400 kV"}, "SIL_MW"),

    Q("A short line with 3 Ω resistance and 6 Ω reactance per phase delivers 10 MW at 0.8 pf lagging and 33 kV. Sending-end voltage?",
      "short_line", {"Vr": "33 kV", "P": "10 MW", "pf": 0.8, "R": "3 ohm", "X": "6 ohm", "pf_type": "lagging"}, "Vs"),
    Q("Transmission efficiency of a short line, 11 kV at the receiving end, 2 MW at 0.9 leading, line impedance 0.8 + j1.2 Ω per phase.",
      "short_line", {"Vr": "11 kV", "P": "2 MW", "pf": 0.9, "R": "0.8 ohm", "X": "1.2 ohm", "pf_type": "leading"}, "efficiency_pct"),
    Q("Line current of a short line carrying 25 MW at 0.95 power factor lagging with 66 kV at the load end (resistance 5 ohm, reactance 20 ohm per phase).",
      "short_line", {"Vr": "66 kV", "P": "25 MW", "pf": 0.95, "R": "5 ohm", "X": "20 ohm", "pf_type": "lagging"}, "I"),

    Q("Nominal-π medium line: 132 kV at the receiving end, load 60 MW at 0.8 pf lagging, total resistance 16 Ω, reactance 60 Ω "
      "and shunt susceptance 4e-4 S per phase. Sending-end voltage?",
      "medium_line", {"Vr": "132 kV", "P": "60 MW", "pf": 0.8, "R": "16 ohm", "X": "60 ohm", "B": "4e-4 S", "pf_type": "lagging"}, "Vs"),
    Q("Voltage regulation of a medium-length line by the nominal-pi model: 40 MW at 0.85 lagging received at 110 kV, series impedance "
      "10 + j40 Ω and total shunt admittance j0.0003 S.",
      "medium_line", {"Vr": "110 kV", "P": "40 MW", "pf": 0.85, "R": "10 ohm", "X": "40 ohm", "B": "0.0003 S", "pf_type": "lagging"},
      "regulation_pct"),
    Q("With the nominal-pi model, what is |A| for a line of total resistance 8 Ω, reactance 50 Ω and susceptance 2.5e-4 S "
      "delivering 30 MW at 0.9 leading at 66 kV?",
      "medium_line", {"Vr": "66 kV", "P": "30 MW", "pf": 0.9, "R": "8 ohm", "X": "50 ohm", "B": "2.5e-4 S", "pf_type": "leading"}, "A_mag"),

    Q("A 300 km, 220 kV line has total per-phase resistance 24 Ω, reactance 120 Ω and shunt susceptance 8.4e-4 S. It delivers "
      "150 MW at 0.9 lagging at 220 kV. Using the exact long-line model, what sending-end voltage is needed?",
      "long_line", {"Vr": "220 kV", "P": "150 MW", "pf": 0.9, "R": "24 ohm", "X": "120 ohm", "B": "8.4e-4 S", "pf_type": "lagging"}, "Vs"),
    Q("Long-line (distributed-parameter) model: receiving end 345 kV, 300 MW at 0.95 leading; total R 10 Ω, X 130 Ω, "
      "susceptance 1.5 mS per phase. Characteristic impedance magnitude?",
      "long_line", {"Vr": "345 kV", "P": "300 MW", "pf": 0.95, "R": "10 ohm", "X": "130 ohm", "B": "1.5e-3 S", "pf_type": "leading"},
      "Zc_mag"),
    Q("Transmission efficiency of a long line by the exact hyperbolic equations: 132 kV receiving, 50 MW at unity power factor, "
      "total resistance 20 Ω, reactance 80 Ω, shunt susceptance 0.5 mS.",
      "long_line", {"Vr": "132 kV", "P": "50 MW", "pf": 1.0, "R": "20 ohm", "X": "80 ohm", "B": "5e-4 S"}, "efficiency_pct"),

    # --- transformers ---
    Q("Two transformers in parallel on a 400 V bus: 1000 kVA with 6% impedance voltage (1% resistive) and 630 kVA with 4% "
      "(1.2% resistive). Load 1.2 MW + 500 kvar. How much apparent power does transformer 1 carry?",
      "parallel_transformers", {"S1": "1000 kVA", "vk1": 0.06, "vkr1": 0.01, "S2": "630 kVA", "vk2": 0.04, "vkr2": 0.012,
                                "V_lv": "400 V", "P": "1.2 MW", "Q": "500 kvar"}, "S1_share"),
    Q("Parallel operation: T1 800 kVA, uk 5.5%, ukr 1.1%; T2 500 kVA, uk 6%, ukr 1.3%; common secondary 11 kV; load 1 MW and "
      "750 kvar. Loading of T2 as a percentage of its rating?",
      "parallel_transformers", {"S1": "800 kVA", "vk1": 0.055, "vkr1": 0.011, "S2": "500 kVA", "vk2": 0.06, "vkr2": 0.013,
                                "V_lv": "11 kV", "P": "1 MW", "Q": "750 kvar"}, "share2_pct_of_rating"),
    Q("Reactive power supplied by the first of two paralleled transformers (2 MVA, 7%, 0.9% resistive; 1.6 MVA, 6.5%, 0.8% resistive) "
      "on a 690 V secondary carrying 2.5 MW and 1.2 Mvar.",
      "parallel_transformers", {"S1": "2 MVA", "vk1": 0.07, "vkr1": 0.009, "S2": "1.6 MVA", "vk2": 0.065, "vkr2": 0.008,
                                "V_lv": "690 V", "P": "2.5 MW", "Q": "1.2 Mvar"}, "Q1"),

    Q("630 kVA, 20/0.4 kV transformer, short-circuit voltage 6% with a 1.03% resistive part, no-load loss 1.65 kW, no-load current "
      "0.3%. Load 450 kW + 200 kvar on the LV side. LV voltage under load?",
      "transformer_loading", {"sn": "630 kVA", "V_hv": "20 kV", "V_lv": "0.4 kV", "vk": 0.06, "vkr": 0.0103, "P0": "1.65 kW",
                              "i0": 0.003, "P": "450 kW", "Q": "200 kvar"}, "V_lv_actual"),
    Q("Efficiency of a 1 MVA, 11/0.415 kV unit (impedance voltage 5%, resistive 1%, iron loss 1.7 kW, magnetising current 0.5%) "
      "feeding 800 kW at 300 kvar.",
      "transformer_loading", {"sn": "1 MVA", "V_hv": "11 kV", "V_lv": "0.415 kV", "vk": 0.05, "vkr": 0.01, "P0": "1.7 kW",
                              "i0": 0.005, "P": "800 kW", "Q": "300 kvar"}, "efficiency_pct"),
    Q("Loading in percent of a 400 kVA 10/0.4 kV transformer (short-circuit voltage 4%, resistive part 1.2%, no-load loss 930 W, "
      "no-load current 0.8%) supplying 350 kW and 150 kvar.",
      "transformer_loading", {"sn": "400 kVA", "V_hv": "10 kV", "V_lv": "0.4 kV", "vk": 0.04, "vkr": 0.012, "P0": "930 W",
                              "i0": 0.008, "P": "350 kW", "Q": "150 kvar"}, "loading_pct"),

    Q("At what fraction of full load is a 500 kVA transformer most efficient if its core loss is 1.2 kW and its full-load copper "
      "loss 4.8 kW (pf 0.8)?",
      "transformer_max_efficiency", {"S": "500 kVA", "P_core": "1.2 kW", "P_cu_fl": "4.8 kW", "pf": 0.8}, "load_fraction"),
    Q("Maximum efficiency of a 100 kVA transformer at unity pf: iron loss 400 W, full-load copper loss 1.1 kW.",
      "transformer_max_efficiency", {"S": "100 kVA", "P_core": "400 W", "P_cu_fl": "1.1 kW", "pf": 1.0}, "efficiency_max_pct"),
    Q("Full-load efficiency of a 2 MVA transformer with 2.8 kW no-load loss and 18 kW load loss at rated current, 0.9 power factor.",
      "transformer_max_efficiency", {"S": "2 MVA", "P_core": "2.8 kW", "P_cu_fl": "18 kW", "pf": 0.9}, "efficiency_full_load_pct"),

    Q("A 50 kVA 2400/240 V transformer has an equivalent series resistance of 1.5 Ω and leakage reactance 3.2 Ω referred to the HV "
      "side, core-loss resistance 60 kΩ and magnetising reactance 12 kΩ. At full load, 0.8 pf lagging, what is the regulation?",
      "transformer_performance", {"S": "50 kVA", "V1": "2400 V", "V2": "240 V", "Req": "1.5 ohm", "Xeq": "3.2 ohm", "Rc": "60000 ohm",
                                  "Xm": "12000 ohm", "load": 1.0, "pf": 0.8, "pf_type": "lagging"}, "regulation_pct"),
    Q("Efficiency at 75% load and 0.9 leading power factor for a 100 kVA, 11000/415 V transformer with a primary-referred series "
      "impedance of 12 + j45 Ω, core-loss resistance 150 kΩ and magnetising reactance 40 kΩ.",
      "transformer_performance", {"S": "100 kVA", "V1": "11000 V", "V2": "415 V", "Req": "12 ohm", "Xeq": "45 ohm", "Rc": "150000 ohm",
                                  "Xm": "40000 ohm", "load": 0.75, "pf": 0.9, "pf_type": "leading"}, "efficiency_pct"),
    Q("Primary voltage needed to hold rated secondary voltage at half load and unity pf: 20 kVA, 8000/240 V, equivalent "
      "resistance 32 Ω and reactance 45 Ω on the HV side, core-loss resistance 250 kΩ, magnetising reactance 30 kΩ.",
      "transformer_performance", {"S": "20 kVA", "V1": "8000 V", "V2": "240 V", "Req": "32 ohm", "Xeq": "45 ohm", "Rc": "250000 ohm",
                                  "Xm": "30000 ohm", "load": 0.5, "pf": 1.0}, "V1_required"),

    Q("Open-circuit test: 240 V, 4.5 A, 300 W. Short-circuit test: 48 V, 20.8 A, 617 W. Equivalent leakage reactance?",
      "transformer_tests", {"Voc": "240 V", "Ioc": "4.5 A", "Poc": "300 W", "Vsc": "48 V", "Isc": "20.8 A", "Psc": "617 W"}, "Xeq"),
    Q("From an open-circuit test at 400 V, 2 A, 150 W and a short-circuit test at 25 V, 50 A, 800 W, find the magnetising reactance.",
      "transformer_tests", {"Voc": "400 V", "Ioc": "2 A", "Poc": "150 W", "Vsc": "25 V", "Isc": "50 A", "Psc": "800 W"}, "Xm"),
    Q("No-load test 11 kV, 0.9 A, 4.2 kW; short-circuit test 550 V, 52.5 A, 9.8 kW. What is the short-circuit power factor?",
      "transformer_tests", {"Voc": "11 kV", "Ioc": "0.9 A", "Poc": "4.2 kW", "Vsc": "550 V", "Isc": "52.5 A", "Psc": "9.8 kW"}, "pf_sc"),
]

MUST_NOT_SOLVE = [
    # a required value is missing
    N("Power in the wind for a 90 m rotor with air at 1.225 kg/m³?", "missing required input: wind speed"),
    N("NOCT cell temperature at 800 W/m² and 20 °C ambient?", "missing required input: the module's NOCT"),
    N("Sending-end voltage of a short 33 kV line carrying 10 MW at 0.85 lagging?", "missing required input: line resistance and reactance"),
    N("Critical clearing angle for a mechanical input of 0.8 pu, a pre-fault limit of 2 pu and a post-fault limit of 1.5 pu?",
      "missing required input: transfer limit during the fault"),
    N("How much hydrogen is stored at 350 bar and 15 °C?", "missing required input: tank volume"),
    N("Sunrise time at 48.1° N, 11.6° E on 1 March?", "missing required input: time zone (UTC offset)"),
    N("SAPM cell temperature at 900 W/m², 25 °C air and 2 m/s wind?", "missing required input: module construction and mounting"),
    N("What is the synchronous speed of a 50 Hz induction motor running at 3% slip?", "missing required input: number of poles"),
    N("Per-unit reactance of a 12 Ω line reactance on a 100 MVA base?", "missing required input: base voltage (and resistance)"),
    N("Extraterrestrial irradiance by the ASCE formula?", "missing required input: day of the year"),
    N("Breakdown torque of a 400 V, 50 Hz, 4-pole star motor with stator 0.3 + j0.8 Ω and rotor 0.25 + j0.8 Ω per phase?",
      "missing required input: magnetizing reactance"),
    N("DISC direct normal irradiance for a GHI of 600 W/m² at a zenith of 40°?", "missing required input: day of the year"),
    N("Faiman module temperature at 800 W/m² and 25 °C ambient?", "missing required input: wind speed"),
    N("Economic dispatch of units 500 + 5.3P + 0.004P² (200–450 MW) and 400 + 5.5P + 0.006P² (150–350 MW): system lambda?",
      "missing required input: demand"),
    # out of the model's scope
    N("Payback period of a 10 kW rooftop PV system costing $12,000 that saves $1,500 a year?", "out of scope: financial payback"),
    N("Pressure drop in a 50 mm water pipe 100 m long carrying 2 L/s?", "out of scope: pipe hydraulics"),
    N("Size a copper cable for 63 A over 40 m with at most 3% voltage drop at 400 V.", "out of scope: cable sizing"),
    N("Heat pump COP with 35 °C flow temperature and -5 °C outdoor air?", "out of scope: heat pumps"),
    N("Levelised cost of electricity of an offshore wind farm with capex 3 M€/MW and 45% capacity factor?", "out of scope: LCOE"),
    N("Protected radius of a 30 m lightning mast by the rolling sphere method?", "out of scope: lightning protection"),
    N("Cycle life of NMC cells at 80% depth of discharge and 25 °C?", "out of scope: battery ageing"),
    N("Boiler efficiency from 4% flue-gas O2 and a 180 °C stack temperature?", "out of scope: combustion"),
    N("THD of a current with a 20% fifth and a 14% seventh harmonic?", "out of scope: harmonics"),
    N("CO2 emitted by burning 1000 m³ of natural gas?", "out of scope: emissions"),
    # ambiguous between capabilities or methods
    N("Fault current for sequence reactances of 0.2, 0.2 and 0.1 pu (positive, negative, zero)?", "ambiguous: fault type not given"),
    N("Work to compress hydrogen from 10 bar to 350 bar starting at 300 K?", "ambiguous: isothermal or isentropic compression"),
    N("Plane-of-array irradiance: tilt 30° facing south, sun zenith 40° azimuth 170°, DNI 700, GHI 650, DHI 114 W/m², albedo 0.2, day 150.",
      "ambiguous: transposition model not named"),
    N("Cell temperature at 800 W/m², 25 °C air and 1 m/s wind?", "ambiguous: cell-temperature model not named"),
    N("Sending-end voltage of a 132 kV line delivering 60 MW at 0.8 lagging, with total resistance 16 Ω, reactance 60 Ω and "
      "shunt susceptance 4e-4 S per phase?", "ambiguous: nominal-pi or exact long-line model"),
    N("Torque of a 400 V 50 Hz 4-pole star-connected induction motor: stator 0.3 + j0.8 Ω, rotor 0.25 + j0.8 Ω, magnetizing 30 Ω?",
      "ambiguous: which torque (no slip given; starting or maximum not said)"),
    # a stated value that is invalid or contradicts another
    N("Actuator disc with an axial induction factor of 0.6, 80 m rotor, 1.225 kg/m³ air and 10 m/s wind: power coefficient?",
      "invalid: induction factor at or above 0.5"),
    N("Power captured by a 100 m rotor in 10 m/s wind at 1.225 kg/m³ with a power coefficient of 0.65?",
      "invalid: power coefficient above the Betz limit"),
    N("Solar declination on day 400?", "invalid: day of the year above 366"),
    N("A 4-pole 50 Hz motor runs at 1470 rpm with 4% slip. Rotor frequency?", "contradiction: 1470 rpm means 2% slip, not 4%"),
    N("Real power of a balanced star load at 400 V and 20 A with a power factor of 1.3?", "invalid: power factor above 1"),
    N("Weibull mean wind speed for shape factor 6 and scale 8 m/s at 1.225 kg/m³?", "invalid: Weibull shape above 5"),
    N("Dispatch 1200 MW between units 500 + 5.3P + 0.004P² (200–450 MW) and 400 + 5.5P + 0.006P² (150–350 MW): total cost?",
      "invalid: demand above the units' combined maximum"),
    N("Solar zenith at 12:00 (UTC+1) on 31 February at 45° N, 7° E?", "invalid: date does not exist"),
    N("Coulomb counting from 130% state of charge on a 50 Ah battery with 10, 20 A for one hour each: final SOC?",
      "invalid: initial state of charge above 100%"),
    N("Erbs diffuse horizontal for GHI 500 W/m² at zenith 50° on 5 March (day 120)?", "contradiction: 5 March is day 64, not 120"),
    N("How much hydrogen is in a 50 L tank at 300 bar and -300 °C?", "invalid: temperature below absolute zero"),
]


def solve(qv, rec):
    """The asked value of a record's request, or a text saying why there is none."""
    req = json.dumps({"key": rec["key"], "inputs": rec["inputs"]})
    r = subprocess.run([qv, "solve"], input=req.encode("utf-8"), capture_output=True, timeout=60)
    doc = json.loads(r.stdout.decode("utf-8"))
    if doc.get("outcome") != "SOLVED":
        return "does not solve: %s\n  %s: %s" % (rec["q"], doc.get("outcome"), doc.get("message"))
    for row in doc.get("values") or []:
        if row[0] == rec["asked"]:
            v = row[1]
            if "index" in rec:
                v = v[rec["index"]]
            if not isinstance(v, (int, float)) or isinstance(v, bool):
                return "asked row %s is not a number: %s" % (rec["asked"], rec["q"])
            return v
    return "no row %s in the answer to: %s" % (rec["asked"], rec["q"])


def main():
    qv = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "tools", "qv")
    if not os.access(qv, os.X_OK):
        raise SystemExit("no qv at %s (give its path)" % qv)
    for rec in ANSWERABLE:
        in_stated_unit(rec)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        values = list(pool.map(lambda r: solve(qv, r), ANSWERABLE))
    failures = [v for v in values if isinstance(v, str)]
    if failures:
        raise SystemExit("\n".join(failures))
    records = []
    for rec, v in zip(ANSWERABLE, values):
        out = {"q": rec["q"], "key": rec["key"], "inputs": rec["inputs"], "asked": rec["asked"], "expected": v}
        if "index" in rec:
            out["index"] = rec["index"]
        records.append(out)
    records += MUST_NOT_SOLVE
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in records) + "\n]\n")
    keys = {r["key"] for r in ANSWERABLE}
    print("%s: %d answerable (%d capabilities), %d must not solve"
          % (os.path.relpath(OUT), len(ANSWERABLE), len(keys), len(MUST_NOT_SOLVE)))


if __name__ == "__main__":
    main()
