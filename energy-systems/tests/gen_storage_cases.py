#!/usr/bin/env python3
"""Reference cases of the battery, fuel cell, electrolyser and hydrogen
procedures, computed by CPython 3.11 in the same order of operations as the
procedure bodies and finished to 12 significant digits.

Regenerate from the repository root:
    python3 energy-systems/tests/gen_storage_cases.py > energy-systems/tests/storage_reference_cases.inc

Each row is {name, key, request inputs as JSON, expected outputs as JSON};
test_storage.cpp solves the inputs and compares every output exactly. Inputs
are plain SI numbers (the number of cells an integer). The runtime's sum
compensates its float additions (Neumaier) where CPython 3.11's does not, so
the Peukert means and moments use the compensated sum written out below.
Deliberate differences: none.
"""
import math
import random

from reference_cases import finish, write_cases

CASES_PER_CAPABILITY = 6

# Electrochemical constants (SI, per mole).
FARADAY = 96485.33212
M_H2 = 0.00201588
M_O2 = 0.0319988
M_H2O = 0.01801528
HHV_H2 = 285826.0
LHV_H2 = 241826.0

# The equation of state for normal hydrogen (Leachman et al. 2009).
R = 8.314472
RHO_C = 15508.0
T_C = 33.145
A1 = -1.4579856475
A2 = 1.888076782
IDEAL_A = [1.616, -0.4117, -0.792, 0.758, 1.217]
IDEAL_V = [531, 751, 1989, 2484, 6859]
RES_N = [-6.93643, 0.01, 2.1101, 4.52059, 0.732564, -1.34086, 0.130985, -0.777414, 0.351944]
RES_T = [0.6844, 1, 0.989, 0.489, 0.803, 1.1444, 1.409, 1.754, 1.311]
RES_D = [1, 4, 1, 1, 2, 2, 3, 1, 3]
RES_P = [0, 0, 0, 0, 0, 0, 0, 1, 1]
GAUSS_N = [-0.0211716, 0.0226312, 0.032187, -0.0231752, 0.0557346]
GAUSS_T = [4.187, 5.646, 0.791, 7.249, 2.986]
GAUSS_D = [2, 1, 3, 1, 1]
GAUSS_PHI = [1.685, 0.489, 0.103, 2.506, 1.607]
GAUSS_DD = [1.506, 0.156, 1.736, 0.67, 1.662]
GAUSS_BETA = [0.171, 0.2245, 0.1304, 0.2785, 0.3967]
GAUSS_GAMMA = [0.7164, 1.3444, 1.4517, 0.7204, 1.5445]


def compensated_sum(items):
    """The runtime's sum of floats from the int 0: Neumaier's summation."""
    s, c = 0.0, 0.0
    for x in items:
        t = s + x
        c += (s - t) + x if abs(s) >= abs(x) else (x - t) + s
        s = t
    return s + c if c != 0 and math.isfinite(c) else s


# --- Fuel cells and electrolysers -----------------------------------------

def fuel_cell_stack(I, N, V_cell, utilization):
    n_H2 = (N * I) / (2 * FARADAY)
    P = (N * I) * V_cell
    return finish({
        "H2_kg_s": n_H2 * M_H2, "H2_g_h": (n_H2 * M_H2) * 3600000.0, "H2_fed_kg_s": (n_H2 * M_H2) / utilization,
        "O2_kg_s": (n_H2 / 2) * M_O2, "H2O_kg_s": n_H2 * M_H2O, "efficiency_LHV": P / (n_H2 * LHV_H2),
        "efficiency_HHV": P / (n_H2 * HHV_H2), "heat_LHV": (n_H2 * LHV_H2) - P})


def electrolyser(I, N, V_cell, faradaic):
    n_H2 = ((faradaic * N) * I) / (2 * FARADAY)
    P = (N * I) * V_cell
    return finish({
        "H2_kg_s": n_H2 * M_H2, "H2_kg_h": (n_H2 * M_H2) * 3600, "O2_kg_s": (n_H2 / 2) * M_O2,
        "H2O_kg_s": n_H2 * M_H2O, "specific_energy_kWh_per_kg": (P / (n_H2 * M_H2)) / 3600000.0,
        "efficiency_HHV": (n_H2 * HHV_H2) / P, "efficiency_LHV": (n_H2 * LHV_H2) / P})


def stack_electrical_power(I, N, V_cell):
    return finish({"P": (N * I) * V_cell, "P_kW": ((N * I) * V_cell) / 1000.0, "V_stack": N * V_cell})


# --- Hydrogen -------------------------------------------------------------

def helmholtz_residual(delta, tau):
    a, a_delta, a_tau = 0.0, 0.0, 0.0
    for N, t, d, p in zip(RES_N, RES_T, RES_D, RES_P):
        e = math.exp(-(delta ** p)) if p else 1.0
        term = ((N * delta ** d) * tau ** t) * e
        a += term
        a_delta += (term * (d - p * delta ** p)) / delta
        a_tau += (term * t) / tau
    for N, t, d, phi, D, beta, gamma in zip(GAUSS_N, GAUSS_T, GAUSS_D, GAUSS_PHI, GAUSS_DD, GAUSS_BETA,
                                            GAUSS_GAMMA):
        g = ((N * delta ** d) * tau ** t) * math.exp(((-phi) * (delta - D) ** 2) - (beta * (tau - gamma) ** 2))
        a += g
        a_delta += g * ((d / delta) - ((2 * phi) * (delta - D)))
        a_tau += g * ((t / tau) - ((2 * beta) * (tau - gamma)))
    return a, a_delta, a_tau


def helmholtz_ideal(delta, tau):
    a = ((math.log(delta) + A1) + A2 * tau) + 1.5 * math.log(tau)
    a_tau = A2 + 1.5 / tau
    for ak, v in zip(IDEAL_A, IDEAL_V):
        a += ak * math.log(1 - math.exp(-((v * tau) / T_C)))
        a_tau += (ak * (v / T_C)) / (math.exp((v * tau) / T_C) - 1)
    return a, a_tau


def root_find(f, a, b, n):
    fa, fb = f(a), f(b)
    if fa == 0:
        return a
    if fb == 0:
        return b
    if (0 < fa) == (0 < fb):
        raise ValueError("no root in the interval")
    side, c = 0, None
    for _ in range(n):
        c = (a * fb - b * fa) / (fb - fa)
        if not (min(a, b) < c < max(a, b)):
            c = 0.5 * (a + b)
        fc = f(c)
        if fc == 0 or abs(b - a) <= 4e-16 * max(abs(a), abs(b)):
            return c
        if (0 < fc) == (0 < fb):
            b, fb = c, fc
            if side == -1:
                fa *= 0.5
            side = -1
        else:
            a, fa = c, fc
            if side == 1:
                fb *= 0.5
            side = 1
    return c


def density(p, T):
    rho0 = p / (R * T)

    def closure(rho):
        delta, tau = rho / RHO_C, T_C / T
        return (((rho * R) * T) * (1 + delta * helmholtz_residual(delta, tau)[1])) / p - 1.0

    return root_find(closure, rho0 * 0.001, rho0, 200)


def state(p, T):
    rho = density(p, T)
    delta, tau = rho / RHO_C, T_C / T
    a_r, a_r_delta, a_r_tau = helmholtz_residual(delta, tau)
    a_0, a_0_tau = helmholtz_ideal(delta, tau)
    s = (R * ((tau * (a_0_tau + a_r_tau) - a_0) - a_r)) / M_H2
    h = ((R * T) * ((1 + tau * (a_0_tau + a_r_tau)) + delta * a_r_delta)) / M_H2
    return s, h


def hydrogen_tank(V, p, T):
    rho_n = density(p, T)
    rho = rho_n * M_H2
    rho_ideal = (p / (R * T)) * M_H2
    mass = rho * V
    return finish({"rho": rho, "Z": p / ((rho_n * R) * T), "mass": mass, "rho_ideal": rho_ideal,
                   "mass_ideal": rho_ideal * V, "ideal_over_real": rho_ideal / rho,
                   "energy_LHV_kWh": ((mass / M_H2) * LHV_H2) / 3600000.0})


def isothermal_compression(p1, p2, T):
    tau = T_C / T
    g = []
    for p in (p1, p2):
        delta = density(p, T) / RHO_C
        a_r, a_r_delta, _ = helmholtz_residual(delta, tau)
        g.append((((math.log(delta) + a_r) + delta * a_r_delta) * R) * T)
    w = (g[1] - g[0]) / M_H2
    w_ideal = ((R * T) * math.log(p2 / p1)) / M_H2
    return finish({"w": w, "w_kWh_per_kg": w / 3600000.0, "w_ideal": w_ideal, "real_over_ideal": w / w_ideal})


def isentropic_compression(p1, T1, p2):
    s1, h1 = state(p1, T1)
    T2 = root_find(lambda T: state(p2, T)[0] - s1, T1, 20 * T1, 200)
    if not T2 <= 1000:
        return None
    h2 = state(p2, T2)[1]
    return finish({"T2": T2, "w": h2 - h1, "w_kWh_per_kg": (h2 - h1) / 3600000.0})


# --- Batteries ------------------------------------------------------------

def coulomb_counting(SOC0, Q, currents, dt):
    soc = soc_min = soc_max = SOC0
    q = 0.0
    for I in currents:
        q = q + I * dt
        soc = SOC0 - q / Q
        soc_min, soc_max = min(soc_min, soc), max(soc_max, soc)
    if not (-1e-12 <= soc_min and soc_max <= 1 + 1e-12):
        return None
    return finish({"SOC": soc, "SOC_min": soc_min, "SOC_max": soc_max, "charge_out": q, "charge_out_Ah": q / 3600})


def peukert(currents, times, I):
    x = [math.log(c) for c in currents]
    y = [math.log(t) for t in times]
    n = len(x)
    mean_x, mean_y = compensated_sum(x) / n, compensated_sum(y) / n
    S_xy = compensated_sum([(a - mean_x) * (b - mean_y) for a, b in zip(x, y)])
    S_xx = compensated_sum([(a - mean_x) ** 2 for a in x])
    slope = S_xy / S_xx
    intercept = mean_y - (slope * mean_x)
    k = -slope
    if not 0 < k:
        return None
    runtime = math.exp(intercept + (slope * math.log(I)))
    return finish({"k": k, "C_p": math.exp(intercept), "runtime_h": runtime, "capacity_Ah": I * runtime})


def battery_rc_discharge(OCV, R0, R1, C1, I, t):
    tau = R1 * C1
    e1 = math.exp((-t) / tau)
    V_rc = (I * R1) * (1 - e1)
    V_terminal = (OCV - (I * R0)) - V_rc
    if not 0 < V_terminal:
        return None
    E = I * (((OCV - (I * R0)) - (I * R1)) * t + ((I * R1) * tau) * (1 - e1))
    heat = ((I * I) * R0) * t + ((I * I) * R1) * ((t - (2 * tau) * (1 - e1)) + (tau / 2) * (1 - math.exp(((-2) * t) / tau)))
    return finish({"V_terminal": V_terminal, "V_rc": V_rc, "E_delivered": E, "E_Wh": E / 3600, "heat": heat,
                   "tau": tau})


def ceil_tolerant(x):
    n = math.ceil(x)
    if 0 < n - 1 and abs(x - (n - 1)) <= 1e-9 * max(1.0, x):
        return n - 1
    return n


def battery_pack_sizing(V_target, E_target, V_cell, Q_cell):
    N_s = max(1, ceil_tolerant(V_target / V_cell))
    N_p = max(1, ceil_tolerant(E_target / ((N_s * V_cell) * Q_cell)))
    if not N_s * N_p <= 10 ** 7:
        return None
    return finish({"N_series": N_s, "N_parallel": N_p, "N_cells": N_s * N_p, "V_pack": N_s * V_cell,
                   "E_pack_kWh": (((N_s * N_p) * V_cell) * Q_cell) / 3600000.0, "Q_pack_Ah": (N_p * Q_cell) / 3600})


# --- Rows -----------------------------------------------------------------

def rows(rng):
    for k in range(CASES_PER_CAPABILITY):
        I, N, V_cell = rng.uniform(1, 2000), rng.randint(1, 500), rng.uniform(0.4, 1.2)
        utilization = rng.choice([None, 1.0, rng.uniform(0.5, 1)])
        inputs = {"I": I, "N": N, "V_cell": V_cell}
        if utilization is not None:
            inputs["utilization"] = utilization
        yield ("fuel cell stack %d" % k, "energy_fuel_cell_stack", inputs,
               fuel_cell_stack(I, N, V_cell, 1.0 if utilization is None else utilization))
    for k in range(CASES_PER_CAPABILITY):
        I, N, V_cell = rng.uniform(1, 5000), rng.randint(1, 500), rng.uniform(1.23, 3.0)
        faradaic = rng.choice([None, 1.0, rng.uniform(0.8, 1)])
        inputs = {"I": I, "N": N, "V_cell": V_cell}
        if faradaic is not None:
            inputs["faradaic"] = faradaic
        yield ("electrolyser %d" % k, "energy_electrolyser", inputs,
               electrolyser(I, N, V_cell, 1.0 if faradaic is None else faradaic))
    for k in range(CASES_PER_CAPABILITY):
        I, N, V_cell = rng.uniform(0.1, 5000), rng.randint(1, 100000), rng.uniform(0.01, 5)
        yield ("stack electrical power %d" % k, "energy_stack_electrical_power", {"I": I, "N": N, "V_cell": V_cell},
               stack_electrical_power(I, N, V_cell))
    for k in range(CASES_PER_CAPABILITY):
        V, p, T = rng.uniform(0.01, 10), 10 ** rng.uniform(3, math.log10(1.5e8)), rng.uniform(200, 700)
        yield ("hydrogen tank %d" % k, "energy_hydrogen_tank", {"V": V, "p": p, "T": T}, hydrogen_tank(V, p, T))
    for k in range(CASES_PER_CAPABILITY):
        p1 = 10 ** rng.uniform(3, 7.5)
        p2, T = p1 * rng.uniform(1.1, 100), rng.uniform(200, 700)
        p2 = min(p2, 1.5e8)
        yield ("hydrogen isothermal compression %d" % k, "energy_hydrogen_isothermal_compression",
               {"p1": p1, "p2": p2, "T": T}, isothermal_compression(p1, p2, T))
    k = 0
    while k < CASES_PER_CAPABILITY:
        p1, T1 = 10 ** rng.uniform(5, 7), rng.uniform(200, 400)
        p2 = min(p1 * rng.uniform(1.2, 20), 1.5e8)
        outputs = isentropic_compression(p1, T1, p2)
        if outputs is None:
            continue
        yield ("hydrogen isentropic compression %d" % k, "energy_hydrogen_isentropic_compression",
               {"p1": p1, "T1": T1, "p2": p2}, outputs)
        k += 1
    k = 0
    while k < CASES_PER_CAPABILITY:
        SOC0, Q, dt = rng.uniform(0, 1), rng.uniform(3600, 360000), rng.uniform(1, 3600)
        currents = [rng.uniform(-20, 30) for _ in range(rng.randint(1, 12))]
        outputs = coulomb_counting(SOC0, Q, currents, dt)
        if outputs is None:
            continue
        yield ("coulomb counting %d" % k, "energy_coulomb_counting",
               {"SOC0": SOC0, "Q": Q, "currents": currents, "dt": dt}, outputs)
        k += 1
    k = 0
    while k < CASES_PER_CAPABILITY:
        n = rng.randint(2, 20)
        currents = sorted(rng.sample(range(1, 400), n))
        currents = [c / 4 for c in currents]
        exponent, capacity = rng.uniform(1.0, 1.5), rng.uniform(10, 500)
        times = [capacity / c ** exponent * rng.uniform(0.95, 1.05) for c in currents]
        I = rng.uniform(0.5, 100)
        outputs = peukert(currents, times, I)
        if outputs is None:
            continue
        yield ("peukert %d" % k, "energy_peukert", {"currents": currents, "times": times, "I": I}, outputs)
        k += 1
    k = 0
    while k < CASES_PER_CAPABILITY:
        OCV, R0, R1, C1 = rng.uniform(1, 5), rng.uniform(0, 0.05), rng.uniform(0.001, 0.05), rng.uniform(10, 5000)
        I, t = rng.choice([0.0, rng.uniform(0, 100)]), rng.choice([0.0, rng.uniform(0, 3600)])
        outputs = battery_rc_discharge(OCV, R0, R1, C1, I, t)
        if outputs is None:
            continue
        yield ("battery rc discharge %d" % k, "energy_battery_rc_discharge",
               {"OCV": OCV, "R0": R0, "R1": R1, "C1": C1, "I": I, "t": t}, outputs)
        k += 1
    for k in range(CASES_PER_CAPABILITY):
        V_target, E_target = rng.uniform(1, 1000), rng.uniform(3.6e5, 3.6e9)
        V_cell, Q_cell = rng.uniform(1, 4.5), rng.uniform(3600, 1e6)
        yield ("battery pack sizing %d" % k, "energy_battery_pack_sizing",
               {"V_target": V_target, "E_target": E_target, "V_cell": V_cell, "Q_cell": Q_cell},
               battery_pack_sizing(V_target, E_target, V_cell, Q_cell))


def main():
    write_cases("gen_storage_cases.py", rows(random.Random(20261214)))


if __name__ == "__main__":
    main()
