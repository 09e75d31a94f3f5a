#!/usr/bin/env python3
"""Generates data/diff_expr.tsv: the real Lambert W on both branches and the
complex helpers of the expression evaluator, against python mpmath.

Regenerate:  python3 qv-engine/tests/gen_expr_cases.py > qv-engine/tests/data/diff_expr.tsv

The evaluator's routines are not correctly rounded, so every row asks whether
the result lies within a few units in the last place of mpmath's value (the
exact function of the same double inputs, rounded to a double); the row
expects True. The tolerances live in test_expr.cpp beside the operations.

Deliberate differences from CPython's cmath: asin and acos off the real
segment [-1, 1] follow the evaluator's own formula on the branch cuts, so
only points off the real axis are compared; the lower Lambert W branch is
compared for -1/e < x < 0 only, where it is real.
"""
import math
import random

import mpmath

from pyliteral import lit_float, write_table

mpmath.mp.prec = 200
rng = random.Random(20261213)


def rows():
    inv_e = float(-1 / mpmath.e)
    # Principal branch: near the branch point, around 0, and far out.
    xs = [inv_e + 10.0 ** rng.uniform(-15, -0.5) for _ in range(40)]
    xs += [rng.uniform(-0.3, 3) for _ in range(40)]
    xs += [10.0 ** rng.uniform(-300, 300) for _ in range(40)]
    xs += [-(10.0 ** rng.uniform(-300, -1)) for _ in range(20)]
    for x in xs:
        w = mpmath.lambertw(mpmath.mpf(x), 0)
        yield ("lambert_w_near", lit_float(x), "False", lit_float(w.real), "True")
    # Lower branch: -1/e < x < 0.
    xs = [inv_e + 10.0 ** rng.uniform(-15, -0.5) for _ in range(40)]
    xs += [-(10.0 ** rng.uniform(-300, -1)) for _ in range(40)]
    for x in xs:
        if not inv_e < x < 0:
            continue
        w = mpmath.lambertw(mpmath.mpf(x), -1)
        yield ("lambert_w_near", lit_float(x), "True", lit_float(w.real), "True")
    # Complex helpers at random points off the real axis.
    for _ in range(40):
        a = rng.uniform(-4, 4)
        b = rng.choice([-1, 1]) * 10.0 ** rng.uniform(-3, 0.6)
        z = mpmath.mpc(a, b)
        for name, f in (("asin", mpmath.asin), ("acos", mpmath.acos), ("log", mpmath.log),
                        ("exp", mpmath.exp), ("sin", mpmath.sin), ("cos", mpmath.cos)):
            v = f(z)
            yield ("cx_near", repr(name), lit_float(a), lit_float(b), lit_float(v.real), lit_float(v.imag), "True")
        c = rng.uniform(-3, 3)
        d = rng.uniform(-2, 2)
        v = mpmath.power(z, mpmath.mpc(c, d))
        yield ("cx_pow_near", lit_float(a), lit_float(b), lit_float(c), lit_float(d), lit_float(v.real), lit_float(v.imag), "True")
    for _ in range(40):
        a = rng.choice([-1, 1]) * 10.0 ** rng.uniform(-320, 308)
        b = a * 10.0 ** rng.uniform(-25, 0)
        yield ("cx_abs", lit_float(a), lit_float(b), lit_float(mpmath.hypot(a, b)))


def main():
    write_table("gen_expr_cases.py", "python mpmath " + mpmath.__version__, ["\t".join(row) for row in rows()])


if __name__ == "__main__":
    main()
