#!/usr/bin/env python3
"""Reference cases of the power flow, dispatch and stability procedures,
computed by CPython 3.11 in the same order of operations as the procedure
bodies and finished to 12 significant digits.

Regenerate from the repository root:
    python3 energy-systems/tests/gen_flow_cases.py > energy-systems/tests/flow_reference_cases.inc

Each row is {name, key, request inputs as JSON, expected outputs as JSON};
test_flow.cpp solves the inputs and compares every output exactly (list
outputs element by element). Matrix inputs are written as text rows
"a b c; d e f", vectors as lists, edges as "i-j x" texts. Deliberate
differences: none.
"""
import cmath
import json
import math
import random

SQRT3 = 1.7320508075688772
PI = 3.141592653589793
CASES_PER_CAPABILITY = 6

# The Newton-Raphson load flow's tolerances, as in flow.cpp.
CONVERGED = 1e-13
STALLED = 1e-10
MAX_ITERATIONS = 40
MAX_BUSES = 200


class Refused(Exception):
    pass


def require(cond, message):
    if not cond:
        raise Refused(message)


def rsum(values):
    """sum(values) as the runtime computes it: an int run stays exact, then
    ints and floats by Neumaier's compensated summation, any other numbers
    (complex) by plain addition."""
    values = list(values)
    acc, i = 0, 0
    while i < len(values) and isinstance(acc, int) and isinstance(values[i], int):
        acc, i = acc + values[i], i + 1
    if i == len(values):
        return acc
    if all(isinstance(v, (int, float)) for v in values[i:]):
        s, c = float(acc), 0.0
        for x in values[i:]:
            x = float(x)
            t = s + x
            if abs(x) <= abs(s):
                c = c + ((s - t) + x)
            else:
                c = c + ((x - t) + s)
            s = t
        return s + c if math.isfinite(c) and c != 0.0 else s
    for v in values[i:]:
        acc = acc + v
    return acc


def rounded(v):
    if isinstance(v, list):
        return [rounded(e) for e in v]
    if isinstance(v, float):
        return 0.0 if v == 0 else (v if not math.isfinite(v) else float(format(v, ".12g")))
    return v


def finish(outputs):
    return {k: rounded(v) for k, v in outputs.items()}


# ---------------------------------------------------------------------------
# Network linear algebra, as the framework's solve_linear

def solve_linear(A, b):
    n = len(A)
    M = [list(row) + [b[i]] for i, row in enumerate(A)]
    magnitudes = [abs(e) for row in M for e in row[:-1]]
    scale = 1.0
    if magnitudes:
        largest = max(magnitudes)
        if largest:
            scale = largest
    threshold = 1e-13 * scale
    for k in range(n):
        p = k
        best = abs(M[k][k])
        for i in range(k + 1, n):
            key = abs(M[i][k])
            if best < key:
                best, p = key, i
        require(threshold < best, "the system is singular: the network does not determine every unknown")
        M[k], M[p] = M[p], M[k]
        for i in range(k + 1, n):
            f = M[i][k] / M[k][k]
            if f == 0:
                continue
            for j in range(k, n + 1):
                M[i][j] = M[i][j] - f * M[k][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        s = rsum([M[i][j] * x[j] for j in range(i + 1, n)])
        x[i] = (M[i][n] - s) / M[i][i]
    return x


def whole(x):
    """int(x) of a finite number, or None."""
    if isinstance(x, float) and not math.isfinite(x):
        return None
    return int(x)


# ---------------------------------------------------------------------------
# Newton-Raphson load flow

def newton_load_flow(lines, loads, gens=None, V1=1.0):
    require(0.8 <= V1 <= 1.2, "the slack voltage must lie between 0.8 and 1.2 pu")
    branches = []
    for row in lines:
        require(len(row) == 5, "each line row is: from bus, to bus, r, x, total shunt b (per unit)")
        i, j = whole(row[0]), whole(row[1])
        require(i is not None and j is not None and row[0] == i and row[1] == j and i != j and 1 <= i and 1 <= j,
                "line buses must be different whole numbers from 1")
        r, x, b = row[2], row[3], row[4]
        require(0 <= r and 0 < x and 0 <= b, "line r and b must not be negative and x must be positive")
        branches.append((i, j, complex(r, x), b))
    n = max([max(i, j) for i, j, _, _ in branches])
    require(len(set([e for i, j, _, _ in branches for e in (i, j)])) == n, "buses must be numbered 1 to n without gaps")
    require(n <= MAX_BUSES, "the load flow handles at most 200 buses")
    Pd = [0.0] * n
    Qd = [0.0] * n
    for row in loads:
        k = whole(row[0]) if len(row) == 3 else None
        require(k is not None and row[0] == k and 2 <= k and k <= n, "each load row is: bus (2..n), P, Q in per unit")
        Pd[k - 1] = Pd[k - 1] + row[1]
        Qd[k - 1] = Qd[k - 1] + row[2]
    Pg = [0.0] * n
    setv = {}
    for row in (gens or []):
        k = whole(row[0]) if len(row) == 3 else None
        require(k is not None and row[0] == k and 2 <= k and k <= n, "each generator row is: bus (2..n), P, V (per unit)")
        require(k - 1 not in setv, "one generator row per bus")
        require(0.8 <= row[2] <= 1.2, "generator voltages must lie between 0.8 and 1.2 pu")
        Pg[k - 1] = Pg[k - 1] + row[1]
        setv[k - 1] = row[2]
    Y = [[0j] * n for _ in range(n)]
    for i, j, z, b in branches:
        a, c = i - 1, j - 1
        y = 1 / z
        Y[a][a] = Y[a][a] + (y + 0.5j * b)
        Y[c][c] = Y[c][c] + (y + 0.5j * b)
        Y[a][c] = Y[a][c] - y
        Y[c][a] = Y[c][a] - y

    Vm = [1.0] * n
    Vm[0] = V1
    for k, v in setv.items():
        Vm[k] = v
    th = [0.0] * n
    pq = [k for k in range(1, n) if k not in setv]
    pv = [k for k in range(1, n) if k in setv]
    nonslack = list(range(1, n))
    na, nq = len(nonslack), len(pq)
    Psp = [Pg[k] - Pd[k] for k in range(n)]
    Qsp = [-Qd[k] for k in range(n)]

    def injection():
        V = [cmath.rect(Vm[k], th[k]) for k in range(n)]
        S = []
        for i in range(n):
            I = rsum([Y[i][c] * V[c] for c in range(n)])
            S.append(V[i] * I.conjugate())
        return V, S

    previous = None
    for _ in range(MAX_ITERATIONS):
        V, S = injection()
        mis = [Psp[k] - S[k].real for k in nonslack] + [Qsp[k] - S[k].imag for k in pq]
        worst = max([abs(e) for e in mis]) if mis else 0.0
        if worst < CONVERGED or (worst < STALLED and previous is not None and not (worst < previous)):
            break
        previous = worst
        m = na + nq
        J = [[0.0] * m for _ in range(m)]

        def terms(i, k):
            d = th[i] - th[k]
            G, B = Y[i][k].real, Y[i][k].imag
            return G, B, d

        for a, i in enumerate(nonslack):
            Pi, Qi = S[i].real, S[i].imag
            for b_, k in enumerate(nonslack):
                if i == k:
                    J[a][b_] = (-Qi) - (Vm[i] ** 2 * Y[i][i].imag)
                else:
                    G, B, d = terms(i, k)
                    J[a][b_] = (Vm[i] * Vm[k]) * ((G * math.sin(d)) - (B * math.cos(d)))
            for b_, k in enumerate(pq):
                if i == k:
                    J[a][na + b_] = (Pi / Vm[i]) + (Vm[i] * Y[i][i].real)
                else:
                    G, B, d = terms(i, k)
                    J[a][na + b_] = Vm[i] * ((G * math.cos(d)) + (B * math.sin(d)))
        for a, i in enumerate(pq):
            Pi, Qi = S[i].real, S[i].imag
            for b_, k in enumerate(nonslack):
                if i == k:
                    J[na + a][b_] = Pi - (Vm[i] ** 2 * Y[i][i].real)
                else:
                    G, B, d = terms(i, k)
                    J[na + a][b_] = ((-Vm[i]) * Vm[k]) * ((G * math.cos(d)) + (B * math.sin(d)))
            for b_, k in enumerate(pq):
                if i == k:
                    J[na + a][na + b_] = (Qi / Vm[i]) - (Vm[i] * Y[i][i].imag)
                else:
                    G, B, d = terms(i, k)
                    J[na + a][na + b_] = Vm[i] * ((G * math.sin(d)) - (B * math.cos(d)))
        dx = solve_linear(J, mis)
        for a, i in enumerate(nonslack):
            th[i] = th[i] + dx[a]
        for b_, k in enumerate(pq):
            Vm[k] = Vm[k] + dx[na + b_]
        inside = [0.3 < v and v < 2 for v in Vm]
        require(all(inside), "the load flow diverged (the network cannot carry this loading)")
    else:
        raise Refused("the load flow did not converge in 40 iterations")
    V, S = injection()
    P_loss = rsum([S[k].real for k in range(n)])
    return finish({
        "V": list(Vm),
        "angle_deg": [math.degrees(th[k]) for k in range(n)],
        "P_slack": S[0].real,
        "Q_slack": S[0].imag,
        "P_loss": P_loss,
        "Q_gen": [S[k].imag + Qd[k] for k in pv],
    })


# ---------------------------------------------------------------------------
# DC power flow

def dc_power_flow(lines, P):
    require(1 <= len(lines), "give at least one line")
    parsed = []
    for entry in lines:
        require(len(entry) == 3, "each line is 'i-j x' with its reactance in per unit")
        i, j = int(entry[0]), int(entry[1])
        x = float(entry[2])
        require(not (i == j), "a line must join two different buses")
        require(0 < x, "line reactances must be positive")
        parsed.append((i, j, x))
    n = max([max(i, j) for i, j, _ in parsed])
    require(set(range(1, n + 1)) == set([e for i, j, _ in parsed for e in (i, j)]),
            "buses must be numbered 1 to n without gaps, every bus on a line")
    require(len(P) == n - 1, "give the net injections of buses 2 to %d (%d values); bus 1 is the slack" % (n, n - 1))
    B = [[0.0] * n for _ in range(n)]
    for i, j, x in parsed:
        b = 1.0 / x
        B[i - 1][i - 1] += b
        B[j - 1][j - 1] += b
        B[i - 1][j - 1] -= b
        B[j - 1][i - 1] -= b
    reduced = [row[1:] for row in B[1:]]
    theta = [0.0] + solve_linear(reduced, list(P))
    flows = [(theta[i - 1] - theta[j - 1]) / x for i, j, x in parsed]
    return finish({"theta_deg": [math.degrees(t) for t in theta], "flows": flows, "P_slack": -rsum(P)})


# ---------------------------------------------------------------------------
# Economic dispatch

def bisect_root(f, lo, hi, iterations):
    flo, fhi = f(lo), f(hi)
    if flo == 0:
        return lo
    if fhi == 0:
        return hi
    require((0 < flo) != (0 < fhi), "no root in the interval")
    for _ in range(iterations):
        m = 0.5 * (lo + hi)
        if m == lo or m == hi:
            break
        fm = f(m)
        if fm == 0:
            return m
        if (0 < fm) == (0 < flo):
            lo, flo = m, fm
        else:
            hi = m
    return 0.5 * (lo + hi)


def economic_dispatch(costs, demand):
    require(1 <= len(costs), "give at least one generator")
    units = []
    for row in costs:
        require(len(row) == 5, "each generator row is: a, b, c, Pmin, Pmax (cost a + b P + c P^2 in $/h, P in MW)")
        a, b, c, Pmin, Pmax = row
        require(0 < c, "the quadratic cost coefficient c must be positive")
        require(0 <= Pmin < Pmax, "each generator needs 0 <= Pmin < Pmax")
        units.append((a, b, c, Pmin, Pmax))
    Smin = rsum([u[3] for u in units])
    require(Smin <= demand <= rsum([u[4] for u in units]),
            "the demand must lie between the total minimum and total maximum output")

    def outputs(lam):
        return [min(max((lam - b) / (2 * c), Pmin), Pmax) for a, b, c, Pmin, Pmax in units]

    lo = min([b + (2 * c) * Pmin for a, b, c, Pmin, Pmax in units]) - 1
    hi = max([b + (2 * c) * Pmax for a, b, c, Pmin, Pmax in units]) + 1
    lam = bisect_root(lambda l: rsum(outputs(l)) - demand, lo, hi, 2000)
    P = outputs(lam)
    inside = [i for i, u in enumerate(units) if u[3] < P[i] < u[4]]
    require(inside, "every unit is at a limit: the incremental cost is not unique")
    k = inside[0]
    lambda_ = units[k][1] + (2 * units[k][2]) * P[k]
    cost = rsum([(a + b * p) + (c * p) * p for (a, b, c, _, _), p in zip(units, P)])
    return finish({"lambda_": lambda_, "P": P, "cost": cost})


# ---------------------------------------------------------------------------
# Droop sharing, two-bus load flow, power angle, critical clearing

def droop_sharing(R, ratings, dP, f0, D=0.0):
    beta = rsum([S / (r * f0) for r, S in zip(R, ratings)]) + D
    df = (-dP) / beta
    return finish({"df": df, "f": f0 + df, "dP_gen": [((-df) * S) / (r * f0) for r, S in zip(R, ratings)],
                   "dP_load_damping": (-D) * df})


def two_bus_load_flow(Vs, R, X, P, Q):
    b = 2 * (P * R + Q * X) - Vs * Vs
    d = b * b - (4 * (P * P + Q * Q)) * (R * R + X * X)
    require(0 <= d, "the load exceeds what the line can deliver: the load flow has no solution")
    Vr2 = (-b + math.sqrt(d)) / 2
    Vr = math.sqrt(Vr2)
    e = Vr + (P * R + Q * X) / Vr
    f = (P * X - Q * R) / Vr
    I = math.hypot(P, Q) / (SQRT3 * Vr)
    k = (P * P + Q * Q) / Vr2
    return finish({"Vr": Vr, "delta_deg": -math.degrees(math.atan2(f, e)), "I": I, "P_loss": k * R,
                   "Q_loss": k * X, "voltage_drop_pct": (100 * (Vs - Vr)) / Vs})


def power_angle(V1, V2, X, P):
    Pmax = (V1 * V2) / X
    require(abs(P) < Pmax, "the power exceeds the steady-state limit V1 V2/X")
    delta = math.asin(P / Pmax)
    return finish({"delta_deg": math.degrees(delta), "Pmax": Pmax,
                   "Q_sent": (V2 * V2 - (V1 * V2) * math.cos(delta)) / X,
                   "Q_received": ((V1 * V2) * math.cos(delta) - V1 * V1) / X,
                   "margin_pct": (100 * (Pmax - P)) / Pmax})


def critical_clearing(Pm, Pmax_pre, Pmax_fault, Pmax_post, H=None, f=None):
    require(Pm < Pmax_pre and Pm < Pmax_post,
            "the mechanical power must be below the pre- and post-fault transfer limits")
    require(Pmax_fault < Pm,
            "the during-fault transfer limit must be below the mechanical power (otherwise the rotor does not accelerate)")
    d0 = math.asin(Pm / Pmax_pre)
    dmax = PI - math.asin(Pm / Pmax_post)
    c = (Pm * (dmax - d0) + Pmax_post * math.cos(dmax) - Pmax_fault * math.cos(d0)) / (Pmax_post - Pmax_fault)
    require(-1 < c < 1, "no clearing angle keeps the system stable (the decelerating area is too small)")
    dcr = math.acos(c)
    require(not (dcr < d0), "the system cannot stay stable: even an instant clearing comes too late")
    out = {"delta0_deg": math.degrees(d0), "delta_max_deg": math.degrees(dmax), "delta_cr_deg": math.degrees(dcr)}
    if H is not None or f is not None:
        out["t_cr"] = math.sqrt((4 * H * (dcr - d0)) / (2 * PI * f * Pm))
    return finish(out)


# ---------------------------------------------------------------------------
# Random cases

def matrix_text(rows):
    return "; ".join(" ".join(repr(v) for v in row) for row in rows)


def newton_network(rng, n, chords):
    """A radial tree over n buses plus a few chords, loads on most buses."""
    lines = []
    for k in range(2, n + 1):
        lines.append([float(rng.randint(1, k - 1)), float(k), round(rng.uniform(0.005, 0.08), 4),
                      round(rng.uniform(0.03, 0.25), 4), round(rng.uniform(0.0, 0.04), 3)])
    for _ in range(chords):
        i, j = rng.sample(range(1, n + 1), 2)
        lines.append([float(i), float(j), round(rng.uniform(0.005, 0.08), 4), round(rng.uniform(0.03, 0.25), 4),
                      0.0])
    loads = [[float(k), round(rng.uniform(0.0, 0.5), 3), round(rng.uniform(-0.05, 0.2), 3)]
             for k in range(2, n + 1) if rng.random() < 0.8] or [[2.0, 0.2, 0.1]]
    gens = [[float(k), round(rng.uniform(0.1, 0.6), 3), round(rng.uniform(0.97, 1.05), 3)]
            for k in rng.sample(range(2, n + 1), rng.randint(0, min(2, n - 1)))]
    return lines, loads, gens


def cases(rng):
    out = []
    for c in range(CASES_PER_CAPABILITY):
        n = rng.randint(3, 8)
        lines, loads, gens = newton_network(rng, n, rng.randint(0, 2))
        V1 = round(rng.uniform(0.98, 1.06), 3)
        inputs = {"lines": matrix_text(lines), "loads": matrix_text(loads), "V1": V1}
        if gens:
            inputs["gens"] = matrix_text(gens)
        out.append(("newton load flow %d" % c, "energy_newton_load_flow", inputs,
                    newton_load_flow(lines, loads, gens, V1)))
    for c in range(CASES_PER_CAPABILITY):
        n = rng.randint(2, 7)
        edges = [(rng.randint(1, k - 1), k, round(rng.uniform(0.02, 0.4), 3)) for k in range(2, n + 1)]
        edges += [tuple(rng.sample(range(1, n + 1), 2)) + (round(rng.uniform(0.02, 0.4), 3),)
                  for _ in range(rng.randint(0, 2))]
        P = [round(rng.uniform(-1.5, 1.0), 3) for _ in range(n - 1)]
        text = ", ".join("%d-%d %r" % e for e in edges)
        out.append(("dc power flow %d" % c, "energy_dc_power_flow", {"lines": text, "P": P},
                    dc_power_flow([(str(i), str(j), x) for i, j, x in edges], P)))
    for c in range(CASES_PER_CAPABILITY):
        units = []
        for _ in range(rng.randint(1, 4)):
            Pmin = float(rng.randint(0, 20) * 10)
            units.append([float(rng.randint(100, 600)), round(rng.uniform(4, 9), 2), round(rng.uniform(0.002, 0.02), 4),
                          Pmin, Pmin + float(rng.randint(5, 40) * 10)])
        lo, hi = sum(u[3] for u in units), sum(u[4] for u in units)
        demand = float(round(rng.uniform(lo, hi)))
        try:
            expected = economic_dispatch(units, demand)
        except Refused:
            continue
        out.append(("economic dispatch %d" % c, "energy_economic_dispatch",
                    {"costs": matrix_text(units), "demand": demand}, expected))
    for c in range(CASES_PER_CAPABILITY):
        g = rng.randint(1, 4)
        R = [round(rng.uniform(0.02, 0.1), 3) for _ in range(g)]
        S = [float(rng.randint(50, 900)) for _ in range(g)]
        dP, f0, D = round(rng.uniform(-200, 300), 1), rng.choice([50.0, 60.0]), rng.choice([0.0, round(rng.uniform(0, 40), 1)])
        out.append(("droop sharing %d" % c, "energy_droop_sharing", {"R": R, "ratings": S, "dP": dP, "f0": f0, "D": D},
                    droop_sharing(R, S, dP, f0, D)))
    for c in range(CASES_PER_CAPABILITY):
        Vs = rng.choice([11000.0, 33000.0, 66000.0, 132000.0])
        R, X = round(rng.uniform(0, 10), 2), round(rng.uniform(0.5, 40), 2)
        P, Q = round(rng.uniform(0, 0.3) * Vs * Vs / (R + X) / 4, -3), round(rng.uniform(-0.1, 0.2) * Vs * Vs / (R + X) / 4, -3)
        try:
            expected = two_bus_load_flow(Vs, R, X, P, Q)
        except Refused:
            continue
        out.append(("two-bus load flow %d" % c, "energy_two_bus_load_flow", {"Vs": Vs, "R": R, "X": X, "P": P, "Q": Q},
                    expected))
    for c in range(CASES_PER_CAPABILITY):
        V1, V2 = rng.choice([110e3, 132e3, 220e3]), rng.choice([110e3, 138e3, 230e3])
        X = round(rng.uniform(20, 150), 1)
        P = round(rng.uniform(-0.95, 0.95) * V1 * V2 / X, -4)
        out.append(("power angle %d" % c, "energy_power_angle", {"V1": V1, "V2": V2, "X": X, "P": P},
                    power_angle(V1, V2, X, P)))
    for c in range(CASES_PER_CAPABILITY):
        Pm = round(rng.uniform(0.5, 1.2), 2)
        pre, post = round(Pm * rng.uniform(1.5, 3), 2), round(Pm * rng.uniform(1.6, 3), 2)
        fault = rng.choice([0.0, round(Pm * rng.uniform(0.1, 0.6), 2)])
        inputs = {"Pm": Pm, "Pmax_pre": pre, "Pmax_fault": fault, "Pmax_post": post}
        args = [Pm, pre, fault, post]
        if fault == 0.0:
            inputs["H"], inputs["f"] = round(rng.uniform(2, 9), 1), rng.choice([50.0, 60.0])
            args += [inputs["H"], inputs["f"]]
        try:
            expected = critical_clearing(*args)
        except Refused:
            continue
        out.append(("critical clearing %d" % c, "energy_critical_clearing", inputs, expected))
    return out


def cpp_string(text):
    return json.dumps(text)


def main():
    print("// Generated by gen_flow_cases.py; do not edit. {name, key, inputs, expected outputs}")
    for name, key, inputs, outputs in cases(random.Random(20261213)):
        print("{%s, %s,\n %s,\n %s}," % (cpp_string(name), cpp_string(key), cpp_string(json.dumps(inputs)),
                                         cpp_string(json.dumps(outputs))))


if __name__ == "__main__":
    main()
