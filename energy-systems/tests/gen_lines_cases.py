#!/usr/bin/env python3
"""Reference cases of the line and power procedures, computed by CPython 3.11
(and python mpmath for the long line's constants) in the same order of
operations as the procedure bodies, finished to 12 significant digits.

Regenerate from the repository root:
    python3 energy-systems/tests/gen_lines_cases.py > energy-systems/tests/lines_reference_cases.inc

Each row is {name, key, request inputs as JSON, expected outputs as JSON};
test_lines.cpp solves the inputs and compares every output exactly. Inputs
are plain SI numbers. Deliberate differences: none. (The program's mpmath
module evaluates complex arguments in double precision where python mpmath
works at 30 digits; the long line's constants agree after rounding to
doubles on every row here.)
"""
import cmath
import math
import random

import mpmath

from reference_cases import PI, SQRT3, finish, pf_angle, write_cases

MU0 = 1.2566370614359173e-06
EPS0 = 8.8541878188e-12
CASES_PER_CAPABILITY = 5


def load_current(Vr, P, pf, pf_type):
    phi = pf_angle(pf, pf_type)
    I = P / ((SQRT3 * Vr) * pf)
    return phi, I, cmath.rect(I, -phi)


def magnitude(z):
    return math.hypot(z.real, z.imag)


def line_two_port(A, B, C, D, Vr, P, pf, pf_type, R):
    _, _, Ir = load_current(Vr, P, pf, pf_type)
    Vr_ph = Vr / SQRT3
    Vs_ph = A * Vr_ph + B * Ir
    Is_ph = C * Vr_ph + D * Ir
    S = (3 * Vs_ph) * Is_ph.conjugate()
    Vs = SQRT3 * magnitude(Vs_ph)
    Ps = P if R == 0 else S.real
    return finish({
        "Vs": Vs, "delta_deg": math.degrees(cmath.phase(Vs_ph)), "Is": magnitude(Is_ph), "Ps": Ps,
        "losses": Ps - P, "regulation_pct": 100 * (Vs / magnitude(A) - Vr) / Vr, "efficiency_pct": 100 * P / Ps,
        "A_mag": magnitude(A), "A_angle_deg": math.degrees(cmath.phase(A)), "B_mag": magnitude(B),
        "B_angle_deg": math.degrees(cmath.phase(B))})


def three_phase_power(VL, IL, pf, connection, pf_type):
    phi = pf_angle(pf, pf_type)
    S = (SQRT3 * VL) * IL
    V_phase, I_phase = (VL / SQRT3, IL) if connection == "star" else (VL, IL / SQRT3)
    Q_raw = S * math.sin(phi)
    P = S * pf
    return finish({"P": P, "Q": 0.0 if pf == 1 else Q_raw, "S": S, "V_phase": V_phase, "I_phase": I_phase})


def per_unit_impedance(R, X, S_base, V_base):
    Z_base = (V_base * V_base) / S_base
    return finish({"Z_base": Z_base, "I_base": S_base / (math.sqrt(3) * V_base), "R_pu": R / Z_base,
                   "X_pu": X / Z_base, "Z_pu": math.hypot(R, X) / Z_base})


def change_of_base(R_pu, X_pu, S_old, V_old, S_new, V_new):
    k = ((V_old / V_new) ** 2) * (S_new / S_old)
    return finish({"R_pu_new": R_pu * k, "X_pu_new": X_pu * k, "Z_pu_new": math.hypot(R_pu, X_pu) * k})


def short_line(Vr, P, pf, R, X, pf_type):
    _, I, I_r = load_current(Vr, P, pf, pf_type)
    Vs_ph = Vr / SQRT3 + I_r * complex(R, X)
    Vs = SQRT3 * abs(Vs_ph)
    Ps = P + ((3 * I) * I) * R
    return finish({"Vs": Vs, "delta_deg": math.degrees(cmath.phase(Vs_ph)), "I": I, "losses": ((3 * I) * I) * R,
                   "Ps": Ps, "regulation_pct": (100 * (Vs - Vr)) / Vr, "efficiency_pct": (100 * P) / Ps})


def medium_line(Vr, P, pf, R, X, B, pf_type):
    Z, Y = complex(R, X), complex(0.0, B)
    A = 1 + (Z * Y) / 2
    C = Y * (1 + (Z * Y) / 4)
    return line_two_port(A, Z, C, A, Vr, P, pf, pf_type, R)


def long_line(Vr, P, pf, R, X, B, pf_type):
    with mpmath.workdps(30):
        Z, Y = mpmath.mpc(R, X), mpmath.mpc(0, B)
        gamma_l = mpmath.sqrt(Z * Y)
        if gamma_l.real < 0:
            gamma_l = -gamma_l
        Zc = mpmath.sqrt(Z / Y)
        if Zc.real < 0:
            Zc = -Zc
        gamma_l_c, Zc_c = complex(gamma_l), complex(Zc)
        A = complex(mpmath.cosh(gamma_l))
        B_c = complex(Zc * mpmath.sinh(gamma_l))
        C = complex(mpmath.sinh(gamma_l) / Zc)
    result = line_two_port(A, B_c, C, A, Vr, P, pf, pf_type, R)
    result.update(finish({"Zc_mag": abs(Zc_c), "Zc_angle_deg": math.degrees(cmath.phase(Zc_c)),
                          "alpha_l": gamma_l_c.real, "beta_l": gamma_l_c.imag}))
    return result


def bundle_radius(g, n, d):
    if n == 1:
        return g
    if n == 2:
        return math.sqrt(g * d)
    if n == 3:
        return ((g * d) * d) ** (1 / 3)
    return 2 ** 0.125 * (g * d ** 3) ** 0.25


def line_parameters(D_ab, D_bc, D_ca, r, f, gmr, n_bundle, spacing, V):
    if gmr is None:
        gmr = r * math.exp(-0.25)
    d = spacing if spacing else 0.0
    GMD = ((D_ab * D_bc) * D_ca) ** (1 / 3)
    GMR, r_eq = bundle_radius(gmr, n_bundle, d), bundle_radius(r, n_bundle, d)
    assert 10 * r_eq < GMD
    L = (MU0 / (2 * PI)) * math.log(GMD / GMR)
    C = (2 * PI * EPS0) / math.log(GMD / r_eq)
    omega = (2 * PI) * f
    out = {"GMR": GMR, "L_mH_per_km": L * 1000000.0, "C_nF_per_km": C * 1000000000000.0,
           "X_ohm_per_km": (omega * L) * 1000.0, "B_uS_per_km": (omega * C) * 1000000000.0, "Zc": math.sqrt(L / C)}
    if V is not None:
        out["SIL_MW"] = ((V * V) / math.sqrt(L / C)) / 1000000.0
    return finish(out)


def geometric_mean_distance(D_ab, D_bc, D_ca):
    GMD = ((D_ab * D_bc) * D_ca) ** (1.0 / 3.0)
    return finish({"GMD": GMD, "ratio_to_mean": GMD / (((D_ab + D_bc) + D_ca) / 3)})


def rows(rng):
    def load():
        Vr = rng.choice([11e3, 33e3, 132e3, 400e3]) * rng.uniform(0.8, 1.2)
        return Vr, rng.uniform(1e5, 5e8), rng.choice([1, 0.8, round(rng.uniform(0.3, 1), 4)]), \
            rng.choice(["lagging", "leading"])

    for k in range(CASES_PER_CAPABILITY):
        VL, P, pf, pf_type = load()
        connection = rng.choice(["star", "delta"])
        IL = P / VL
        yield ("three-phase power %d" % k, "energy_three_phase_power",
               {"VL": VL, "IL": IL, "pf": pf, "connection": connection, "pf_type": pf_type},
               three_phase_power(VL, IL, pf, connection, pf_type))
    for k in range(CASES_PER_CAPABILITY):
        R, X = rng.choice([0.0, rng.uniform(0, 50)]), rng.uniform(0.1, 80)
        S_base, V_base = rng.uniform(1e6, 1e9), rng.uniform(1e3, 5e5)
        yield ("per-unit impedance %d" % k, "energy_per_unit_impedance",
               {"R": R, "X": X, "S_base": S_base, "V_base": V_base}, per_unit_impedance(R, X, S_base, V_base))
    for k in range(CASES_PER_CAPABILITY):
        values = [rng.uniform(0, 0.1), rng.uniform(0.01, 0.3), rng.uniform(1e6, 1e8), rng.uniform(1e3, 5e5),
                  rng.uniform(1e6, 1e8), rng.uniform(1e3, 5e5)]
        names = ["R_pu", "X_pu", "S_old", "V_old", "S_new", "V_new"]
        yield ("change of base %d" % k, "energy_per_unit_change_of_base", dict(zip(names, values)),
               change_of_base(*values))
    for key, body, shunt in [("energy_short_line", short_line, False), ("energy_medium_line", medium_line, True),
                             ("energy_long_line", long_line, True)]:
        for k in range(CASES_PER_CAPABILITY):
            Vr, P, pf, pf_type = load()
            R, X, B = rng.choice([0.0, rng.uniform(0, 30)]), rng.uniform(1, 200), rng.uniform(1e-5, 2e-3)
            inputs = {"Vr": Vr, "P": P, "pf": pf, "R": R, "X": X}
            if shunt:
                inputs["B"] = B
            inputs["pf_type"] = pf_type
            args = [Vr, P, pf, R, X] + ([B] if shunt else []) + [pf_type]
            yield ("%s %d" % (key[len("energy_"):].replace("_", " "), k), key, inputs, body(*args))
    for k in range(CASES_PER_CAPABILITY):
        D_ab, D_bc = rng.uniform(2, 15), rng.uniform(2, 15)
        D_ca = rng.uniform(abs(D_ab - D_bc) + 0.1, D_ab + D_bc)
        r = rng.uniform(0.005, 0.03)
        n_bundle = rng.choice([1, 2, 3, 4])
        spacing = rng.uniform(2.5 * r, 0.6) if n_bundle > 1 else None
        gmr = rng.choice([None, r * rng.uniform(0.5, 1)])
        V = rng.choice([None, rng.uniform(1e5, 8e5)])
        inputs = {"D_ab": D_ab, "D_bc": D_bc, "D_ca": D_ca, "r": r, "f": 50.0, "n_bundle": n_bundle}
        for name, value in (("gmr", gmr), ("spacing", spacing), ("V", V)):
            if value is not None:
                inputs[name] = value
        yield ("line parameters %d" % k, "energy_line_parameters", inputs,
               line_parameters(D_ab, D_bc, D_ca, r, 50.0, gmr, n_bundle, spacing, V))
        yield ("geometric mean distance %d" % k, "energy_geometric_mean_distance",
               {"D_ab": D_ab, "D_bc": D_bc, "D_ca": D_ca}, geometric_mean_distance(D_ab, D_bc, D_ca))


def main():
    write_cases("gen_lines_cases.py", rows(random.Random(20261213)))


if __name__ == "__main__":
    main()
