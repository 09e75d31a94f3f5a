#!/usr/bin/env python3
"""Reference cases of the photovoltaic procedures, computed by CPython 3.11 in
the same order of operations as the procedure bodies, finished to 12
significant digits.

Regenerate from the repository root:
    python3 energy-systems/tests/gen_pv_cases.py > energy-systems/tests/pv_reference_cases.inc

Each row is {name, key, request inputs as JSON, expected outputs as JSON};
test_pv.cpp solves the inputs and compares every output exactly. Inputs are
plain SI numbers (temperatures in kelvin, fractions rather than percentages).
Deliberate differences: none.
"""
import math
import random

from reference_cases import finish, write_cases

INF = float("inf")
BOLTZMANN_EV = 8.617333262145179e-05
CASES_PER_CAPABILITY = 6
SAPM = {
    "open_rack_glass_glass": (-3.47, -0.0594, 3.0),
    "close_mount_glass_glass": (-2.98, -0.0471, 1.0),
    "open_rack_glass_polymer": (-3.56, -0.075, 3.0),
    "insulated_back_glass_polymer": (-2.81, -0.0455, 0.0),
}
LOSSES = [("soiling", 2.0), ("shading", 3.0), ("snow", 0.0), ("mismatch", 2.0), ("wiring", 2.0),
          ("connections", 0.5), ("lid", 1.5), ("nameplate_rating", 1.0), ("age", 0.0), ("availability", 3.0)]


# --- single-diode model --------------------------------------------------

def residual(I, V, IL, I0, Rs, Rsh, a):
    x = (V + I * Rs) / a
    if 700 < x:
        return -INF
    return ((IL - I0 * math.expm1(x)) - ((V + I * Rs) / Rsh)) - I


def bisect_root(f, lo, hi, n):
    fa, fb = f(lo), f(hi)
    if fa == 0:
        return lo
    if fb == 0:
        return hi
    if (0 < fa) == (0 < fb):
        raise ValueError("no root in the interval")
    for _ in range(n):
        mid = 0.5 * (lo + hi)
        if mid == lo or mid == hi:
            break
        fm = f(mid)
        if fm == 0:
            return mid
        if (0 < fm) == (0 < fa):
            lo, fa = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


def current_solve(V, IL, I0, Rs, Rsh, a):
    lo, hi = -1.0, (IL + I0) + 1.0
    while residual(lo, V, IL, I0, Rs, Rsh, a) < 0:
        lo = lo * 2
        if not -1e12 < lo:
            raise ValueError("no solution for the current at this voltage")
    return bisect_root(lambda x: residual(x, V, IL, I0, Rs, Rsh, a), lo, hi, 400)


def voltage_solve(I, IL, I0, Rs, Rsh, a):
    hi = 1.0
    while 0 < residual(I, hi, IL, I0, Rs, Rsh, a):
        hi = hi * 2
        if not hi < 1e9:
            raise ValueError("no solution for the voltage at this current")
    lo = -1.0
    while residual(I, lo, IL, I0, Rs, Rsh, a) < 0:
        lo = lo * 2
        if not -1e12 < lo:
            raise ValueError("no solution for the voltage at this current")
    return bisect_root(lambda x: residual(I, x, IL, I0, Rs, Rsh, a), lo, hi, 400)


def sd_mpp(IL, I0, Rs, Rsh, a):
    Isc = current_solve(0.0, IL, I0, Rs, Rsh, a)
    Voc = voltage_solve(0.0, IL, I0, Rs, Rsh, a)

    def current_at_vd(vd):
        return (IL - I0 * math.expm1(vd / a)) - vd / Rsh

    def power_slope_at_vd(vd):
        i = current_at_vd(vd)
        g = ((-I0) * math.exp(vd / a)) / a - 1 / Rsh
        return i * (1 - Rs * g) + (vd - i * Rs) * g

    vd_mp = bisect_root(power_slope_at_vd, 0.0, Voc, 400)
    Imp = current_at_vd(vd_mp)
    return Isc, Voc, Imp, vd_mp - Imp * Rs


def single_diode_voltage(I, IL, I0, Rs, Rsh, nNsVth):
    V = voltage_solve(I, IL, I0, Rs, Rsh, nNsVth)
    return finish({"V": V, "P": V * I})


def single_diode_current(V, IL, I0, Rs, Rsh, nNsVth):
    I = current_solve(V, IL, I0, Rs, Rsh, nNsVth)
    return finish({"I": I, "P": V * I})


def mpp_outputs(Isc, Voc, Imp, Vmp):
    assert 0 < Vmp and 0 < Imp
    return finish({"Isc": Isc, "Voc": Voc, "Imp": Imp, "Vmp": Vmp, "Pmp": Imp * Vmp,
                   "FF": (Imp * Vmp) / (Isc * Voc)})


def single_diode_mpp(IL, I0, Rs, Rsh, nNsVth):
    return mpp_outputs(*sd_mpp(IL, I0, Rs, Rsh, nNsVth))


def desoto_translate(G, T_cell, alpha_sc, a_ref, IL_ref, I0_ref, Rsh_ref, Rs, EgRef, dEgdT):
    T_ref = 25 + 273.15
    T = (T_cell - 273.15) + 273.15
    Eg = EgRef * (1 + dEgdT * (T - T_ref))
    nNsVth = a_ref * (T / T_ref)
    IL = (G / 1000) * (IL_ref + alpha_sc * (T - T_ref))
    I0 = (I0_ref * ((T / T_ref) ** 3)) * math.exp(EgRef / (BOLTZMANN_EV * T_ref) - Eg / (BOLTZMANN_EV * T))
    Rsh = Rsh_ref * (1000 / G)
    return IL, I0, Rs, Rsh, nNsVth


def desoto_parameters(*args):
    IL, I0, Rs, Rsh, nNsVth = desoto_translate(*args)
    return finish({"IL": IL, "I0": I0, "Rs": Rs, "Rsh": Rsh, "nNsVth": nNsVth})


def module_at_conditions(*args):
    return mpp_outputs(*sd_mpp(*desoto_translate(*args)))


# --- PVWatts, temperatures, incidence angle --------------------------------

def pvwatts_dc(G_eff, T_cell, pdc0, gamma):
    P_stc = (G_eff * 0.001) * pdc0
    derate = 1 + gamma * ((T_cell - 273.15) - 25.0)
    pdc = P_stc * derate
    return finish({"pdc": pdc, "pdc_kW": pdc / 1000})


def pvwatts_inverter(pdc, pdc0, eta_nom, eta_ref):
    zeta = pdc / pdc0
    eta = (eta_nom / eta_ref) * (((-0.0162) * zeta - 0.0059 / zeta) + 0.9858)
    pac = max(0.0, min(eta_nom * pdc0, eta * pdc))
    return finish({"pac": pac, "efficiency": pac / pdc, "clipped": pac == eta_nom * pdc0})


def pvwatts_losses(given):
    P = 1.0
    for key, d in LOSSES:
        L = given.get(key, d / 100.0)
        P = P * (1 - L)
    return finish({"total_loss": 1 - P, "performance_factor": P, "total_loss_pct": (1 - P) * 100})


def sapm(poa, T_air, wind, mount):
    a, b, dT = SAPM[mount]
    e = math.exp(a + b * wind)
    T_module_C = poa * e + (T_air - 273.15)
    T_cell_C = T_module_C + (poa / 1000.0) * dT
    return finish({"T_module_C": T_module_C, "T_cell_C": T_cell_C, "T_cell": T_cell_C + 273.15})


def noct_raw(poa, T_air, noct):
    T_a = T_air - 273.15
    N = noct - 273.15
    dT = (((N - 20.0) / 80.0) * poa) * 0.1
    T_cell_C = T_a + dT
    return {"T_cell": T_cell_C + 273.15, "T_cell_C": T_cell_C}


def noct(poa, T_air, noct_):
    return finish(noct_raw(poa, T_air, noct_))


def faiman(poa, T_air, wind, u0, u1):
    T_cell_C = (T_air - 273.15) + poa / (u0 + u1 * wind)
    return finish({"T_cell": T_cell_C + 273.15, "T_cell_C": T_cell_C})


def array_output(poa, T_air, noct_, pdc0, gamma):
    Y = noct(poa, T_air, noct_)
    Z = pvwatts_dc(poa, Y["T_cell"], pdc0, gamma)
    return finish({"T_cell": Y["T_cell"], "T_cell_C": Y["T_cell_C"], "pdc": Z["pdc"],
                   "derate": Z["pdc"] / ((poa * 0.001) * pdc0)})


def iam_physical(aoi, n, K, L):
    cos_theta = max(0.0, math.cos(math.radians(aoi)))
    sin_theta = math.sqrt(1 - cos_theta ** 2)
    sin_theta_r = sin_theta / n
    cos_theta_r = math.sqrt(1 - sin_theta_r ** 2)
    r_s = ((cos_theta - n * cos_theta_r) / (cos_theta + n * cos_theta_r)) ** 2
    r_p = ((cos_theta_r - n * cos_theta) / (cos_theta_r + n * cos_theta)) ** 2
    r_0 = ((1 - n) / (1 + n)) ** 2
    tau_s = (1 - r_s) * math.exp(((-K) * L) / cos_theta_r)
    tau_p = (1 - r_p) * math.exp(((-K) * L) / cos_theta_r)
    tau_0 = (1 - r_0) * math.exp((-K) * L)
    return finish({"iam": ((tau_s + tau_p) / 2) / tau_0})


def iam_ashrae(aoi, b0):
    if 90 <= aoi:
        return finish({"iam": 0.0})
    return finish({"iam": max(0.0, 1 - b0 * (1 / math.cos(math.radians(aoi)) - 1))})


# --- rows ------------------------------------------------------------------

def rows(rng):
    def module(k):
        return {"IL": rng.uniform(1, 12), "I0": 10 ** rng.uniform(-12, -8), "Rs": rng.choice([0.0, rng.uniform(0, 1)]),
                "Rsh": rng.uniform(50, 2000), "nNsVth": rng.uniform(0.5, 3)}

    for k in range(CASES_PER_CAPABILITY):
        p = module(k)
        args = [p["IL"], p["I0"], p["Rs"], p["Rsh"], p["nNsVth"]]
        yield "single-diode mpp %d" % k, "energy_single_diode_mpp", p, single_diode_mpp(*args)
        Vmp = sd_mpp(*args)[3]
        V = rng.uniform(0, 1.1) * Vmp
        yield ("single-diode current %d" % k, "energy_single_diode_current", dict(V=V, **p),
               single_diode_current(V, *args))
        I = rng.uniform(0, 1) * p["IL"]
        yield ("single-diode voltage %d" % k, "energy_single_diode_voltage", dict(I=I, **p),
               single_diode_voltage(I, *args))
    names = ["G", "T_cell", "alpha_sc", "a_ref", "IL_ref", "I0_ref", "Rsh_ref", "Rs", "EgRef", "dEgdT"]
    for k in range(CASES_PER_CAPABILITY):
        values = [rng.uniform(50, 1200), rng.uniform(250, 360), rng.uniform(0, 0.01), rng.uniform(1, 2.5),
                  rng.uniform(3, 12), 10 ** rng.uniform(-11, -9), rng.uniform(100, 1000), rng.uniform(0, 0.6),
                  rng.choice([1.121, rng.uniform(1.0, 1.6)]), rng.choice([-0.0002677, rng.uniform(-0.0005, 0)])]
        inputs = dict(zip(names, values))
        if values[8] == 1.121 and k % 2 == 0:
            del inputs["EgRef"]
        if values[9] == -0.0002677 and k % 2 == 0:
            del inputs["dEgdT"]
        yield "de soto %d" % k, "energy_desoto_parameters", inputs, desoto_parameters(*values)
        yield "module at conditions %d" % k, "energy_pv_module_at_conditions", inputs, module_at_conditions(*values)
    for k in range(CASES_PER_CAPABILITY):
        values = [rng.uniform(0, 1200), rng.uniform(250, 360), rng.uniform(1e3, 1e6), rng.uniform(-0.006, -0.002)]
        yield ("pvwatts dc %d" % k, "energy_pvwatts_dc", dict(zip(["G_eff", "T_cell", "pdc0", "gamma"], values)),
               pvwatts_dc(*values))
    for k in range(CASES_PER_CAPABILITY):
        pdc0 = rng.uniform(1e3, 1e6)
        pdc = pdc0 * rng.choice([rng.uniform(0.002, 0.05), rng.uniform(0.05, 1), rng.uniform(1, 1.3)])
        inputs = {"pdc": pdc, "pdc0": pdc0}
        eta_nom, eta_ref = 0.96, 0.9637
        if k % 2:
            eta_nom, eta_ref = rng.uniform(0.9, 0.99), rng.uniform(0.9, 0.99)
            inputs.update(eta_nom=eta_nom, eta_ref=eta_ref)
        yield "pvwatts inverter %d" % k, "energy_pvwatts_inverter", inputs, pvwatts_inverter(pdc, pdc0, eta_nom, eta_ref)
    for k in range(CASES_PER_CAPABILITY):
        given = {key: round(rng.uniform(0, 0.2), 4) for key, _ in LOSSES if rng.random() < 0.5}
        yield "pvwatts losses %d" % k, "energy_pvwatts_losses", given, pvwatts_losses(given)
    for k in range(CASES_PER_CAPABILITY):
        values = [rng.uniform(0, 1200), rng.uniform(250, 320), rng.uniform(0, 20), rng.choice(list(SAPM))]
        yield ("sapm %d" % k, "energy_cell_temperature_sapm",
               dict(zip(["poa", "T_air", "wind", "mount"], values)), sapm(*values))
        values = [rng.uniform(0, 1200), rng.uniform(250, 320), rng.uniform(310, 330)]
        yield "noct %d" % k, "energy_cell_temperature_noct", dict(zip(["poa", "T_air", "noct"], values)), noct(*values)
        values = [rng.uniform(0, 1200), rng.uniform(250, 320), rng.uniform(0, 20), rng.uniform(10, 40),
                  rng.uniform(0, 10)]
        yield ("faiman %d" % k, "energy_cell_temperature_faiman",
               dict(zip(["poa", "T_air", "wind", "u0", "u1"], values)), faiman(*values))
        values = [rng.uniform(1, 1200), rng.uniform(250, 320), rng.uniform(310, 330), rng.uniform(1e3, 1e6),
                  rng.uniform(-0.006, -0.002)]
        yield ("array output %d" % k, "energy_pv_array_output",
               dict(zip(["poa", "T_air", "noct", "pdc0", "gamma"], values)), array_output(*values))
    for k in range(CASES_PER_CAPABILITY):
        values = [rng.uniform(0, 89.9), rng.uniform(1.2, 2.0), rng.uniform(0, 30), rng.uniform(0, 0.01)]
        yield ("iam physical %d" % k, "energy_iam_physical", dict(zip(["aoi", "n", "K", "L"], values)),
               iam_physical(*values))
        values = [rng.uniform(0, 180), rng.uniform(0.01, 0.2)]
        yield "iam ashrae %d" % k, "energy_iam_ashrae", dict(zip(["aoi", "b0"], values)), iam_ashrae(*values)


def main():
    write_cases("gen_pv_cases.py", rows(random.Random(20261214)))


if __name__ == "__main__":
    main()
