#!/usr/bin/env python3
"""Generates data/diff_core.tsv: conversions, equality, ordering, truth and
iteration of values, with expected results from CPython 3.11.

Regenerate:  python3 qv-engine/tests/gen_core_cases.py > qv-engine/tests/data/diff_core.tsv

Where the runtime deliberately differs from CPython, the expected result is
made by the runtime's own rule instead, and the case is listed under a
'# differs:' comment:
  - an int (64-bit) and a float are compared through the double nearest to
    the int (CPython compares exactly);
  - a complex and a real number are compared through doubles;
  - an ordering comparison that meets a NaN is an Unsupported error "nan";
  - lists and tuples never order against each other; the error is Type;
  - to_float of a Fraction beyond the double range is an infinity, not an
    OverflowError.
"""
import math
import random
from fractions import Fraction
from pyliteral import cpython_version, lit, write_table

rng = random.Random(20261213)
I64 = (-2**63, 2**63 - 1)


def is_small_int(v):
    return type(v) is int and I64[0] <= v <= I64[1]


def is_exact(v):
    return isinstance(v, (int, Fraction))  # bool included


def rnd_number():
    k = rng.randrange(8)
    if k == 0:
        return rng.randrange(-1000, 1000)
    if k == 1:
        return rng.choice([2**53 + 1, 2**53, -2**63, 2**63 - 1, 2**63, -2**63 - 1, 10**20, 10**400, -10**30, True, False, 0])
    if k == 2:
        return rng.randrange(-2**70, 2**70)
    if k == 3:
        return rng.choice([0.0, -0.0, 0.5, 0.1, 1e16, 1e300, 5e-324, math.inf, -math.inf, math.nan, 9007199254740992.0, 2.0**63, 3.0])
    if k == 4:
        return rng.uniform(-1e6, 1e6)
    if k == 5:
        return Fraction(rng.randrange(-500, 500), rng.randrange(1, 60))
    if k == 6:
        return complex(rng.choice([0.0, 1.0, -0.0, 2.5, math.nan]), rng.choice([0.0, -0.0, 1.0]))
    return float(rng.randrange(-1000, 1000))


def eq_rule(a, b):
    """values_equal under the runtime's rules, where they differ from CPython."""
    if isinstance(a, complex) or isinstance(b, complex):
        try:
            x = complex(a)
            y = complex(b)
        except OverflowError:
            return a == b, False
        same = x.real == y.real and x.imag == y.imag
        return same, same != (a == b)
    if (is_small_int(a) and isinstance(b, float)) or (isinstance(a, float) and is_small_int(b)):
        return float(a) == float(b), float(a) == float(b) != (a == b)
    return a == b, False


def cmp_expected(a, b):
    if isinstance(a, complex) or isinstance(b, complex):
        return '!Type', False
    fa = isinstance(a, float) and math.isnan(a)
    fb = isinstance(b, float) and math.isnan(b)
    if fa or fb:
        return '!Unsupported: nan', True
    differs = False
    if (is_small_int(a) and isinstance(b, float)) or (isinstance(a, float) and is_small_int(b)):
        x, y = float(a), float(b)
        differs = ((x < y) != (a < b)) or ((x == y) != (a == b))
        a, b = x, y
    return str(-1 if a < b else (0 if a == b else 1)), differs


def main():
    rows, differs = [], []

    def add(row, deliberate=False):
        (differs if deliberate else rows).append('\t'.join(row))

    for _ in range(600):
        a, b = rnd_number(), rnd_number()
        e, d = eq_rule(a, b)
        add(['eq', lit(a), lit(b), lit(bool(e))], d)
        c, d = cmp_expected(a, b)
        add(['cmp', lit(a), lit(b), c], d)

    for _ in range(300):
        a = rnd_number()
        if isinstance(a, complex):
            add(['to_float', lit(a), '!Type: a number is required'], True)
        else:
            try:
                add(['to_float', lit(a), lit(float(a))])
            except OverflowError:
                add(['to_float', lit(a), '!Overflow'])
        add(['truth', lit(a), lit(bool(a))])
        if isinstance(a, float):
            try:
                add(['ratio', lit(a), lit(Fraction(a))])
            except ValueError as err:
                add(['ratio', lit(a), '!Value: ' + str(err)])
            except OverflowError:
                add(['ratio', lit(a), '!Overflow'])
    for x in [0.1, -0.0, 1e300, 5e-324, 1/3, 2.0**-1074 * 3, 1.7976931348623157e308]:
        add(['ratio', lit(x), lit(Fraction(x))])
    # Fractions and big ints at the edges of the double range.
    for q in [Fraction(10**400, 3), Fraction(-10**400, 7), Fraction(1, 10**400), Fraction(2**1024 - 2**970, 1),
              Fraction(2**1024 - 2**970 - 1, 1), Fraction(3, 2**1075), Fraction(1, 2**1075), Fraction(2**1075 + 1, 2**2150)]:
        try:
            add(['to_float', lit(q), lit(float(q))])
        except OverflowError:
            add(['to_float', lit(q), lit(math.inf if q > 0 else -math.inf)], True)
    for n in [2**1024 - 2**970, 2**1024 - 2**970 - 1, 2**53 + 1, 2**54 + 3, -(2**64 + 2**11 + 1), 2**64 + 2**11, 10**308 * 18]:
        try:
            add(['to_float', lit(n), lit(float(n))])
        except OverflowError:
            add(['to_float', lit(n), '!Overflow'])

    # Containers: equality, ordering, truth, iteration.
    containers = [[], [1, 2], [1, 2, 0], [1, 3], (1, 2), (1,), 'abc', 'abd', 'ab', '', 'h\u00e9llo',
                  {'a': 1, 'b': 2}, {'b': 2, 'a': 1}, {'a': 1.0, 'b': 2}, {}, [1, 'x', 2.5], ['x', 1]]
    for a in containers:
        add(['truth', lit(a), lit(bool(a))])
        add(['iter', lit(a), lit(list(a))])
        for b in containers:
            add(['eq', lit(a), lit(b), lit(a == b)])
            if isinstance(a, dict) or isinstance(b, dict) or type(a) is not type(b):
                add(['cmp', lit(a), lit(b), "!Type: '<' not supported"])
                continue
            try:
                add(['cmp', lit(a), lit(b), str(-1 if a < b else (0 if a == b else 1))])
            except TypeError:
                add(['cmp', lit(a), lit(b), "!Type: '<' not supported"])
    for v in [None, 5, 1.5]:
        add(['iter', lit(v), '!Type: object is not iterable'])
    add(['cmp', 'None', '1', "!Type: '<' not supported"])

    write_table('gen_core_cases.py', cpython_version(), rows, differs)


if __name__ == '__main__':
    main()
