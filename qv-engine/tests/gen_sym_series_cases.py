#!/usr/bin/env python3
"""Generates data/sym_series_cases.tsv: Taylor coefficients of typed
expressions of x at a point, computed by python mpmath at 60 digits (its
taylor, which differentiates numerically at raised precision), rounded to
the nearest double.

Regenerate:  python3 qv-engine/tests/gen_sym_series_cases.py > qv-engine/tests/data/sym_series_cases.tsv

Each row is: the expression as the engine's reader reads it, a tab, the
point, a tab, the order, a tab, the coefficients (repr of the doubles)
separated by spaces. The engine evaluates truncated power series in doubles,
so its coefficients are not bit-identical to these: the test compares them
with a relative tolerance (and an absolute one near zero).
"""
import mpmath

mpmath.mp.dps = 60

# (reader text, mpmath function of x, points)
CASES = [
    ("x^3 - 2x + 1", lambda x: x**3 - 2 * x + 1, ["2", "-0.5"]),
    ("sin(x)", mpmath.sin, ["0", "1.25"]),
    ("cos(2x)", lambda x: mpmath.cos(2 * x), ["0.5"]),
    ("tan(x)", mpmath.tan, ["0.3", "-1"]),
    ("sec(x)", mpmath.sec, ["0.7"]),
    ("csc(x)", mpmath.csc, ["0.7"]),
    ("cot(x)", mpmath.cot, ["1.1"]),
    ("asin(x)", mpmath.asin, ["0.25", "-0.6"]),
    ("acos(x)", mpmath.acos, ["0.25"]),
    ("atan(x)", mpmath.atan, ["0.5", "3"]),
    ("sinh(x)", mpmath.sinh, ["0.8"]),
    ("cosh(x)", mpmath.cosh, ["-0.8"]),
    ("tanh(x)", mpmath.tanh, ["0.4"]),
    ("exp(x^2)", lambda x: mpmath.exp(x**2), ["0.5"]),
    ("log(1 + x^2)", lambda x: mpmath.log(1 + x**2), ["1"]),
    ("sqrt(x)", mpmath.sqrt, ["4", "0.3"]),
    ("x^(1/3)", mpmath.cbrt, ["2"]),
    ("1/(1 + x)", lambda x: 1 / (1 + x), ["0.5"]),
    ("x^x", lambda x: x**x, ["1.5"]),
    ("2^x", lambda x: mpmath.mpf(2) ** x, ["0.5"]),
    ("sin(x)^2 + cos(x)^2", lambda x: mpmath.sin(x) ** 2 + mpmath.cos(x) ** 2, ["0.9"]),
    ("exp(sin(x))/(2 + x)", lambda x: mpmath.exp(mpmath.sin(x)) / (2 + x), ["0.1"]),
    ("pi*x + e", lambda x: mpmath.pi * x + mpmath.e, ["1"]),
]

ORDER = 6


def main():
    print("# expression\tpoint\torder\tcoefficients (python mpmath 1.3 taylor at 60 digits)")
    for text, fn, points in CASES:
        for point in points:
            coefficients = mpmath.taylor(fn, mpmath.mpf(point), ORDER)
            shown = " ".join(repr(float(c)) for c in coefficients)
            print(f"{text}\t{point}\t{ORDER}\t{shown}")


if __name__ == "__main__":
    main()
