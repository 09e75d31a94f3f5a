#!/usr/bin/env python3
"""Reference cases of the wind power procedures, computed by CPython 3.11
(and python mpmath for the regularized incomplete gamma function) in the same
order of operations as the procedure bodies, finished to 12 significant
digits.

Regenerate from the repository root:
    python3 energy-systems/tests/gen_wind_cases.py > energy-systems/tests/wind_reference_cases.inc

Each row is {name, key, request inputs as JSON, expected outputs as JSON};
test_wind.cpp solves the inputs and compares every output exactly. Inputs
are plain SI numbers (power curves as typed: m/s and kW). Deliberate
differences: none. (The program's mpmath module evaluates gammainc in
doubles by series and continued fraction where python mpmath works at 53
bits with guard digits; on every row here the annual energy agrees after
rounding to 12 digits.)
"""
import math
import random

import mpmath

from reference_cases import PI, finish, write_cases

BETZ = 0.5925925925925926
CASES_PER_CAPABILITY = 5


def wind_power(rho, D, v, cp):
    area = ((PI * D) * D) / 4
    P_wind = ((0.5 * rho) * area) * (v ** 3)
    out = {"P_wind": P_wind, "P_betz": BETZ * P_wind, "power_density": (0.5 * rho) * (v ** 3), "area": area}
    if cp is not None:
        out["P"] = cp * P_wind
    return finish(out)


def actuator_disc(a, rho, D, v):
    A = ((PI * D) * D) / 4
    Cp = (4 * a) * ((1 - a) ** 2)
    Ct = (4 * a) * (1 - a)
    q = ((0.5 * rho) * A) * (v ** 2)
    return finish({"Cp": Cp, "Ct": Ct, "v_disc": v * (1 - a), "v_wake": v * (1 - (2 * a)), "P": (Cp * q) * v,
                   "T": Ct * q})


def shear_power_law(v1, h1, h2, alpha):
    return finish({"v2": v1 * ((h2 / h1) ** alpha)})


def shear_log(v1, h1, h2, z0, d):
    L2 = math.log((h2 - 0.7 * d) / z0)
    n = v1 * L2
    L1 = math.log((h1 - 0.7 * d) / z0)
    return finish({"v2": n / L1})


def hub_air_density(p, h_p, T, h_T, hub, model):
    T_hub = T - (0.0065 * (hub - h_T))
    P = (p / 100) - ((hub - h_p) / 8)
    if model == "barometric":
        rho = (((P * 1.225) * 288.15) * 100) / (101330 * T_hub)
    else:
        rho = (P * 100) / (287.058 * T_hub)
    return finish({"T_hub": T_hub, "p_hub": P * 100, "rho": rho})


def interpolate(v, speeds, powers):
    if v < speeds[0] or speeds[-1] < v:
        return 0.0
    for i in range(len(speeds) - 1):
        if speeds[i] <= v and v <= speeds[i + 1]:
            if v == speeds[i + 1]:
                return float(powers[i + 1])
            return powers[i] + (((powers[i + 1] - powers[i]) * (v - speeds[i])) / (speeds[i + 1] - speeds[i]))
    raise AssertionError("no segment")


def power_curve_output(speeds, powers, v):
    P_kW = interpolate(v, speeds, powers)
    return finish({"P_kW": P_kW, "P": 1000 * P_kW})


def density_exponent(x):
    if x <= 7.5:
        return 1 / 3
    if 12.5 <= x:
        return 2 / 3
    return 1 / 3 + (((x - 7.5) * (2 / 3 - 1 / 3)) / (12.5 - 7.5))


def power_curve_density_corrected(speeds, powers, v, rho):
    rescaled = [((1.225 / rho) ** density_exponent(x)) * x for x in speeds]
    assert all(a < b for a, b in zip(rescaled, rescaled[1:]))
    return power_curve_output(rescaled, powers, v)


def weibull_wind(k, c, rho):
    g1, g3 = math.gamma(1 + (1 / k)), math.gamma(1 + (3 / k))
    return finish({"v_mean": c * g1, "power_density": ((0.5 * rho) * (c ** 3)) * g3,
                   "energy_pattern_factor": g3 / (g1 ** 3), "v_most_probable": c * (((k - 1) / k) ** (1 / k)),
                   "v_max_energy": c * (((k + 2) / k) ** (1 / k))})


def weibull_aep(speeds, powers, k, c, hours):
    def F(v):
        return -math.expm1(-((v / c) ** k))

    total = 0.0
    a = 1 + (1 / k)
    for i in range(len(speeds) - 1):
        v_a, v_b = speeds[i], speeds[i + 1]
        s = (powers[i + 1] - powers[i]) / (v_b - v_a)
        b0 = powers[i] - s * v_a
        dF = F(v_b) - F(v_a)
        g = c * math.gamma(a)
        x_a, x_b = (v_a / c) ** k, (v_b / c) ** k
        dP = float(mpmath.gammainc(a, x_a, x_b, regularized=True))
        total += b0 * dF + s * (g * dP)
    mean = float(total)
    pmax = max(powers)
    return finish({"mean_power_kW": mean, "AEP_MWh": (mean * hours) / 1000.0,
                   "capacity_factor": mean / pmax if 0 < pmax else 0.0})


def power_curve(rng):
    """A turbine's curve: cut-in, a rising part, rated power to cut-out."""
    cut_in = round(rng.uniform(2, 4), 1)
    rated_speed = round(rng.uniform(10, 14), 1)
    rated = round(rng.uniform(500, 5000))
    inner = sorted(round(rng.uniform(cut_in + 0.5, rated_speed - 0.5), 1) for _ in range(4))
    speeds = [cut_in] + sorted(set(inner)) + [rated_speed, 25.0]
    rising = [round(rated * ((x - cut_in) / (rated_speed - cut_in)) ** 3) for x in speeds[1:-2]]
    powers = [0] + rising + [rated, rated]
    return [float(x) for x in speeds], [float(p) for p in powers]


def rows(rng):
    for n in range(CASES_PER_CAPABILITY):
        rho, D, v = rng.uniform(0.9, 1.4), rng.uniform(1, 200), rng.uniform(0.5, 30)
        cp = rng.choice([None, rng.uniform(0.05, BETZ)])
        inputs = {"rho": rho, "D": D, "v": v}
        if cp is not None:
            inputs["cp"] = cp
        yield "wind power %d" % n, "energy_wind_power", inputs, wind_power(rho, D, v, cp)
    for n in range(CASES_PER_CAPABILITY):
        a, rho, D, v = rng.uniform(0, 0.4999), rng.uniform(0.9, 1.4), rng.uniform(1, 200), rng.uniform(0.5, 30)
        yield ("actuator disc %d" % n, "energy_actuator_disc", {"a": a, "rho": rho, "D": D, "v": v},
               actuator_disc(a, rho, D, v))
    for n in range(CASES_PER_CAPABILITY):
        v1, h1, h2 = rng.uniform(1, 20), rng.uniform(2, 100), rng.uniform(2, 250)
        alpha = rng.choice([None, rng.uniform(0, 1)])
        inputs = {"v1": v1, "h1": h1, "h2": h2}
        if alpha is not None:
            inputs["alpha"] = alpha
        yield ("wind shear power law %d" % n, "energy_wind_shear_power_law", inputs,
               shear_power_law(v1, h1, h2, 1 / 7 if alpha is None else alpha))
    for n in range(CASES_PER_CAPABILITY):
        z0, d = rng.uniform(0.0002, 2), rng.choice([0.0, rng.uniform(0, 10)])
        floor = z0 + 0.7 * d
        v1, h1, h2 = rng.uniform(1, 20), rng.uniform(floor + 1, 100), rng.uniform(floor + 1, 250)
        inputs = {"v1": v1, "h1": h1, "h2": h2, "z0": z0}
        if d:
            inputs["d"] = d
        yield "wind shear log %d" % n, "energy_wind_shear_log", inputs, shear_log(v1, h1, h2, z0, d)
    for n in range(CASES_PER_CAPABILITY):
        p, T = rng.uniform(90000, 104000), rng.uniform(250, 310)
        h_p, h_T, hub = rng.uniform(0, 50), rng.uniform(0, 50), rng.uniform(0, 200)
        model = rng.choice([None, "barometric", "ideal_gas"])
        inputs = {"p": p, "h_p": h_p, "T": T, "h_T": h_T, "hub": hub}
        if model is not None:
            inputs["model"] = model
        yield ("hub air density %d" % n, "energy_hub_air_density", inputs,
               hub_air_density(p, h_p, T, h_T, hub, model or "barometric"))
    for n in range(CASES_PER_CAPABILITY):
        speeds, powers = power_curve(rng)
        v = rng.choice([round(rng.uniform(0, 27), 2), speeds[rng.randrange(len(speeds))]])
        yield ("power curve output %d" % n, "energy_power_curve_output", {"speeds": speeds, "powers": powers, "v": v},
               power_curve_output(speeds, powers, v))
    for n in range(CASES_PER_CAPABILITY):
        speeds, powers = power_curve(rng)
        v, rho = round(rng.uniform(0, 27), 2), rng.uniform(0.9, 1.4)
        yield ("density-corrected power curve %d" % n, "energy_power_curve_density_corrected",
               {"speeds": speeds, "powers": powers, "v": v, "rho": rho},
               power_curve_density_corrected(speeds, powers, v, rho))
    for n in range(CASES_PER_CAPABILITY):
        k, c, rho = rng.uniform(1.05, 5), rng.uniform(3, 12), rng.uniform(0.9, 1.4)
        yield "weibull wind %d" % n, "energy_weibull_wind", {"k": k, "c": c, "rho": rho}, weibull_wind(k, c, rho)
    for n in range(CASES_PER_CAPABILITY):
        speeds, powers = power_curve(rng)
        k, c = rng.uniform(1.05, 5), rng.uniform(3, 12)
        hours = rng.choice([None, rng.uniform(1, 8784)])
        inputs = {"speeds": speeds, "powers": powers, "k": k, "c": c}
        if hours is not None:
            inputs["hours"] = hours
        yield ("weibull annual energy %d" % n, "energy_weibull_aep", inputs,
               weibull_aep(speeds, powers, k, c, 8760.0 if hours is None else hours))


def main():
    write_cases("gen_wind_cases.py", rows(random.Random(20261214)))


if __name__ == "__main__":
    main()
