#!/usr/bin/env python3
"""Reference cases of the transformer procedures, computed by CPython 3.11 in
the same order of operations as the procedure bodies, finished to 12
significant digits.

Regenerate from the repository root:
    python3 energy-systems/tests/gen_transformers_cases.py > energy-systems/tests/transformers_reference_cases.inc

Each row is {name, key, request inputs as JSON, expected outputs as JSON};
test_transformers.cpp solves the inputs and compares every output exactly.
Inputs are plain SI numbers; fractions (vk, i0, load) as fractions.
Deliberate differences: none.
"""
import cmath
import math
import random

from reference_cases import finish, pf_angle, write_cases

CASES_PER_CAPABILITY = 5


def solve_linear(A, b):
    """Gaussian elimination with partial pivoting, as the network solver."""
    n = len(A)
    M = [list(row) + [b[i]] for i, row in enumerate(A)]
    scale = max(abs(x) for row in M for x in row[:-1]) or 1.0
    for k in range(n):
        p, best = k, abs(M[k][k])
        for i in range(k + 1, n):
            if best < abs(M[i][k]):
                p, best = i, abs(M[i][k])
        assert 1e-13 * scale < best, "singular"
        M[k], M[p] = M[p], M[k]
        for i in range(k + 1, n):
            f = M[i][k] / M[k][k]
            if f == 0:
                continue
            for j in range(k, n + 1):
                M[i][j] = M[i][j] - f * M[k][j]
    x = [0.0] * n
    for i in range(n - 1, -1, -1):
        s = sum([M[i][j] * x[j] for j in range(i + 1, n)], 0)
        x[i] = (M[i][n] - s) / M[i][i]
    return x


def transformer_load_flow(z, y_m, s):
    def circuit(V2):
        I2 = (s / V2).conjugate()
        Vm = V2 + (I2 * z) / 2
        I1 = I2 + Vm * y_m
        V1 = Vm + (I1 * z) / 2
        return V1, I1, I2

    def mismatch(V):
        return circuit(V)[0] - 1

    V = 1 + 0j
    for _ in range(100):
        r = mismatch(V)
        if abs(r) < 1e-15:
            break
        h = 1e-07
        a = (mismatch(V + h) - r) / h
        b = (mismatch(V + 1j * h) - r) / h
        dx, dy = solve_linear([[a.real, b.real], [a.imag, b.imag]], [-r.real, -r.imag])
        V = V + complex(dx, dy)
        assert 0.3 < abs(V) < 2, "no load-flow solution"
    assert abs(mismatch(V)) < 1e-12, "no convergence"
    _, I1, I2 = circuit(V)
    return V, I1, I2


def transformer_loading(sn, V_hv, V_lv, vk, vkr, P0, i0, P, Q):
    z = complex(vkr, math.sqrt(vk * vk - vkr * vkr))
    p0 = P0 / sn
    y_m = complex(p0, -math.sqrt(max(i0 * i0 - p0 * p0, 0.0)))
    s = complex(P, Q) / sn
    V2, I1, I2 = transformer_load_flow(z, y_m, s)
    S_in = (1 * I1.conjugate()) * sn
    loss = S_in - complex(P, Q)
    return finish({
        "V_lv_actual": abs(V2) * V_lv, "V_lv_pu": abs(V2), "delta_deg": math.degrees(cmath.phase(V2)),
        "P_loss": loss.real, "Q_loss": loss.imag,
        "efficiency_pct": (100 * P) / S_in.real if 0 < S_in.real else 0.0,
        "loading_pct": 100 * max(abs(I1), abs(I2)),
    })


def transformer_max_efficiency(S, P_core, P_cu_fl, pf):
    x = math.sqrt(P_core / P_cu_fl)
    return finish({
        "load_fraction": x, "S_at_max": x * S,
        "efficiency_max_pct": (((100 * x) * S) * pf) / (((x * S) * pf) + 2 * P_core),
        "efficiency_full_load_pct": ((100 * S) * pf) / (((S * pf) + P_core) + P_cu_fl),
    })


def transformer_tests(Voc, Ioc, Poc, Vsc, Isc, Psc):
    Gc = Poc / Voc ** 2
    Yoc = Ioc / Voc
    Bm = math.sqrt(Yoc * Yoc - Gc * Gc)
    Zsc = Vsc / Isc
    Req = Psc / Isc ** 2
    Xeq = math.sqrt(Zsc * Zsc - Req * Req)
    return finish({"Rc": 1 / Gc, "Xm": 1 / Bm, "Req": Req, "Xeq": Xeq, "Zeq": Zsc,
                   "pf_oc": Poc / (Voc * Ioc), "pf_sc": Psc / (Vsc * Isc)})


def transformer_performance(S, V1, V2, Req, Xeq, Rc, Xm, load, pf, pf_type="lagging"):
    phi = pf_angle(pf, pf_type)
    a = V1 / V2
    I2_referred = ((load * S) / V2) / a
    I_load = cmath.rect(I2_referred, -phi)
    V_primary = a * V2 + (I_load * complex(Req, Xeq))
    I_shunt = V_primary * (1 / Rc + 1 / complex(0, Xm))
    I_primary = I_load + I_shunt
    P_out = (load * S) * pf
    P_cu = abs(I_load) ** 2 * Req
    P_core = abs(V_primary) ** 2 / Rc
    return finish({
        "V1_required": abs(V_primary), "regulation_pct": (100 * (abs(V_primary) / a - V2)) / V2,
        "I1": abs(I_primary), "pf_in": math.cos(cmath.phase(V_primary) - cmath.phase(I_primary)),
        "P_out": P_out, "P_cu": P_cu, "P_core": P_core,
        "efficiency_pct": (100 * P_out) / ((P_out + P_cu) + P_core),
    })


def parallel_transformers(S1, vk1, vkr1, S2, vk2, vkr2, V_lv, P, Q):
    def impedance(vk, vkr, S):
        return complex(vkr, math.sqrt(vk * vk - vkr * vkr)) * V_lv * V_lv / S

    Z1 = impedance(vk1, vkr1, S1)
    Z2 = impedance(vk2, vkr2, S2)
    S_L = complex(P, Q)
    S_1 = S_L * (Z2 / (Z1 + Z2)).conjugate()
    S_2 = S_L * (Z1 / (Z1 + Z2)).conjugate()
    return finish({
        "S1_share": abs(S_1), "S2_share": abs(S_2), "P1": S_1.real, "Q1": S_1.imag, "P2": S_2.real,
        "Q2": S_2.imag, "share1_pct_of_rating": (100 * abs(S_1)) / S1, "share2_pct_of_rating": (100 * abs(S_2)) / S2,
    })


BODIES = {
    "energy_transformer_loading": transformer_loading,
    "energy_transformer_max_efficiency": transformer_max_efficiency,
    "energy_transformer_tests": transformer_tests,
    "energy_transformer_performance": transformer_performance,
    "energy_parallel_transformers": parallel_transformers,
}

LOADING_Q1 = dict(sn=630000.0, V_hv=20000.0, V_lv=400.0, vk=0.06, vkr=0.012, P0=1500.0, i0=0.003, P=400000.0,
                  Q=150000.0)
PERFORMANCE_Q2 = dict(S=10000.0, V1=1000.0, V2=100.0, Req=1.0, Xeq=0.0, Rc=1e9, Xm=1e9, load=1.0, pf=1.0)
PERFORMANCE_Q1 = dict(S=50000.0, V1=2400.0, V2=240.0, Req=1.5, Xeq=4.0, Rc=50000.0, Xm=10000.0, load=1.0, pf=0.8)
PARALLEL_Q1 = dict(S1=630000.0, vk1=0.06, vkr1=0.01, S2=400000.0, vk2=0.04, vkr2=0.015, V_lv=400.0, P=800000.0,
                   Q=400000.0)

# The cases each capability's description names, then seeded random ones.
NAMED = [
    ("loading, first documented question", "energy_transformer_loading", LOADING_Q1),
    ("loading, the check with 21 kV", "energy_transformer_loading", dict(LOADING_Q1, V_hv=21000.0)),
    ("loading, 3 MW and 0.9 Mvar", "energy_transformer_loading", dict(LOADING_Q1, P=3e6, Q=9e5)),
    ("loading, near the largest load", "energy_transformer_loading", dict(LOADING_Q1, P=3209000.0, Q=1203375.0)),
    ("loading, capacitive load", "energy_transformer_loading", dict(LOADING_Q1, Q=-300000.0)),
    ("loading, no load", "energy_transformer_loading", dict(LOADING_Q1, P=0.0, Q=0.0, P0=0.0, i0=0.0)),
    ("loading, no real power", "energy_transformer_loading", dict(LOADING_Q1, P=0.0)),
    ("loading, i0 just covers P0", "energy_transformer_loading", dict(LOADING_Q1, P0=1890.0, i0=0.003)),
    ("max efficiency, pf 0.8", "energy_transformer_max_efficiency",
     dict(S=100000.0, P_core=500.0, P_cu_fl=2000.0, pf=0.8)),
    ("max efficiency, pf 1", "energy_transformer_max_efficiency",
     dict(S=100000.0, P_core=500.0, P_cu_fl=2000.0, pf=1.0)),
    ("max efficiency above the rating", "energy_transformer_max_efficiency",
     dict(S=100000.0, P_core=2000.0, P_cu_fl=500.0, pf=1.0)),
    ("tests, worked example", "energy_transformer_tests",
     dict(Voc=100.0, Ioc=1.0, Poc=60.0, Vsc=50.0, Isc=10.0, Psc=300.0)),
    ("tests, first documented question", "energy_transformer_tests",
     dict(Voc=240.0, Ioc=4.8, Poc=400.0, Vsc=120.0, Isc=20.0, Psc=900.0)),
    ("tests, short-circuit power within rounding of V I", "energy_transformer_tests",
     dict(Voc=100.0, Ioc=1.0, Poc=60.0, Vsc=0.1, Isc=1.5, Psc=0.15)),
    ("performance, worked example", "energy_transformer_performance", dict(PERFORMANCE_Q2, Rc=1e6)),
    ("performance, second documented question", "energy_transformer_performance", PERFORMANCE_Q2),
    ("performance, first documented question", "energy_transformer_performance", PERFORMANCE_Q1),
    ("performance, leading", "energy_transformer_performance", dict(PERFORMANCE_Q1, pf_type="leading")),
    ("performance, no series impedance", "energy_transformer_performance", dict(PERFORMANCE_Q2, Req=0.0)),
    ("performance, twice the rating", "energy_transformer_performance", dict(PERFORMANCE_Q2, load=2.0)),
    ("performance, unit pf leading", "energy_transformer_performance", dict(PERFORMANCE_Q2, pf_type="leading")),
    ("parallel, two equal units", "energy_parallel_transformers",
     dict(S1=500000.0, vk1=0.05, vkr1=0.01, S2=500000.0, vk2=0.05, vkr2=0.01, V_lv=400.0, P=600000.0, Q=200000.0)),
    ("parallel, first documented question", "energy_parallel_transformers", PARALLEL_Q1),
    ("parallel, the check with 401 V", "energy_parallel_transformers", dict(PARALLEL_Q1, V_lv=401.0)),
    ("parallel, purely reactive unit", "energy_parallel_transformers", dict(PARALLEL_Q1, vkr1=0.0)),
    ("parallel, vk just below 50%", "energy_parallel_transformers", dict(PARALLEL_Q1, vk1=0.49)),
    ("parallel, no load", "energy_parallel_transformers", dict(PARALLEL_Q1, P=0.0, Q=0.0)),
    ("parallel, power fed back", "energy_parallel_transformers", dict(PARALLEL_Q1, P=-200000.0)),
    ("parallel, equal short-circuit data", "energy_parallel_transformers",
     dict(PARALLEL_Q1, vk2=0.06, vkr2=0.01)),
]


def random_rows(rng):
    def u(lo, hi):
        return round(rng.uniform(lo, hi), 6)

    for n in range(CASES_PER_CAPABILITY):
        sn = u(50e3, 2e6)
        vk = u(0.03, 0.12)
        yield ("loading %d" % n, "energy_transformer_loading",
               dict(sn=sn, V_hv=u(6e3, 3e4), V_lv=u(230.0, 690.0), vk=vk, vkr=u(0.002, vk * 0.9),
                    P0=u(0.0005, 0.003) * sn, i0=u(0.004, 0.02), P=u(0.0, 0.9) * sn, Q=u(-0.3, 0.5) * sn))
        yield ("max efficiency %d" % n, "energy_transformer_max_efficiency",
               dict(S=u(1e3, 1e7), P_core=u(10.0, 5000.0), P_cu_fl=u(50.0, 20000.0), pf=u(0.05, 1.0)))
        V, I = u(50.0, 20000.0), u(0.1, 50.0)
        Vs, Is = u(5.0, 2000.0), u(1.0, 500.0)
        yield ("tests %d" % n, "energy_transformer_tests",
               dict(Voc=V, Ioc=I, Poc=u(0.05, 0.95) * V * I, Vsc=Vs, Isc=Is, Psc=u(0.05, 0.95) * Vs * Is))
        V2 = u(100.0, 1000.0)
        yield ("performance %d" % n, "energy_transformer_performance",
               dict(S=u(1e3, 1e6), V1=u(1.5, 20.0) * V2, V2=V2, Req=u(0.0, 5.0), Xeq=u(0.0, 10.0), Rc=u(1e3, 1e6),
                    Xm=u(1e3, 1e6), load=u(0.01, 2.0), pf=u(0.1, 1.0),
                    pf_type=rng.choice(["lagging", "leading"])))
        vk1, vk2 = u(0.02, 0.2), u(0.02, 0.2)
        yield ("parallel %d" % n, "energy_parallel_transformers",
               dict(S1=u(1e5, 2e6), vk1=vk1, vkr1=u(0.0, vk1 * 0.9), S2=u(1e5, 2e6), vk2=vk2, vkr2=u(0.0, vk2 * 0.9),
                    V_lv=u(230.0, 690.0), P=u(-1e6, 3e6), Q=u(-1e6, 2e6)))


def main():
    write_cases("gen_transformers_cases.py", ((name, key, inputs, BODIES[key](**inputs))
                      for name, key, inputs in NAMED + list(random_rows(random.Random(20261214)))))


if __name__ == "__main__":
    main()
