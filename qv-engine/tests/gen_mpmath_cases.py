#!/usr/bin/env python3
"""Generates data/diff_mpmath.tsv: special functions of the mpmath module
against python mpmath 1.3.0.

Regenerate:  python3 qv-engine/tests/gen_mpmath_cases.py > qv-engine/tests/data/diff_mpmath.tsv

Operations (registered in test_pympf_module.cpp):
  mpmath_close  prec 'name' [args] {keywords} 'reference' tol  True
      mpmath_call at prec bits; True when the result (float or mpf) lies
      within the relative tolerance tol of the decimal reference, which
      python mpmath computed at 400 bits.
  mpmath        prec 'name' [args] {keywords}  expected
      mpmath_call at prec bits; the result must be identical.

The rows:
  - gammainc, regularized, on Weibull-like arguments: order 1 + m/k for
    shape k and m = 1, 2, 3, bounds (v/c)^k for cut-in and cut-out speeds v
    and scale c; relative error at most 1e-13. A few unregularized rows.
  - e1 at 53 bits (within 2^-52: the result is rounded to 64 bits, then to
    53) and at 100, 200 and 300 bits (within 2^-(p-2)); series and
    continued fraction on both sides of 20.
  - zeta on random s in (1.01, 70), within 4e-16.
  - legendre and chebyt: the module computes the exact rational value and
    rounds it once, so the expected double is mpmath's value at 4000 bits
    rounded to a double, compared exactly.
  - besselj of integer orders: the C library's jn, within 1e-12 where the
    value is not near a zero.

Deliberate differences: rows under a '# differs:' comment expect the
module's own rule, and the comment gives python mpmath's answer. zeta below 1
is refused (mpmath continues it analytically); e1 of a negative argument is
refused (mpmath gives a complex number); legendre and chebyt of a value
beyond the doubles give NaN (mpmath gives a big mpf); gammainc of an order
<= 0 is refused; e1 above 300 bits is refused.
"""
import random

import mpmath
from mpmath import mp, mpf
from pyliteral import lit, lit_float, lit_keywords, write_table

rng = random.Random(20261213)
REF_PREC = 400


def reference(fn, *args, **kw):
    with mp.workprec(REF_PREC):
        return mpmath.nstr(fn(*[mpf(a) for a in args], **kw), 110, min_fixed=-1, max_fixed=1)


def close_row(prec, name, args, keywords, ref, tol):
    kw = lit_keywords(keywords)
    return 'mpmath_close\t%d\t%s\t[%s]\t%s\t%s\t%r\tTrue' % (
        prec, lit(name), ', '.join(lit_float(a) for a in args), kw, lit(ref), tol)


def gammainc_rows(out):
    shapes = [1.2, 1.5, 1.8, 2.0, 2.2, 2.5, 3.0, 3.5]
    scales = [4.0, 6.0, 8.0, 10.0, 12.0]
    cut_in = [2.0, 3.0, 3.5, 4.0]
    cut_out = [20.0, 25.0]
    for k in shapes:
        for c in scales:
            for m in (1, 2, 3):
                z = 1 + m / k
                v_in = rng.choice(cut_in)
                v_out = rng.choice(cut_out)
                a = (v_in / c) ** k
                b = (v_out / c) ** k
                ref = reference(lambda z, a, b: mpmath.gammainc(z, a, b, regularized=True), z, a, b)
                out.append(close_row(53, 'gammainc', [z, a, b], {'regularized': 'True'}, ref, 1e-13))
        z = 1 + 3 / k
        a = (3.0 / 8.0) ** k
        ref = reference(lambda z, a: mpmath.gammainc(z, a, regularized=True), z, a)
        out.append(close_row(53, 'gammainc', [z, a], {'regularized': 'True'}, ref, 1e-13))
    for z, a, b in [(2.5, 0.1, 3.0), (1.0, 0.0, 1.0), (4.0, 2.0, 9.0), (0.5, 0.25, 30.0)]:
        ref = reference(lambda z, a, b: mpmath.gammainc(z, a, b), z, a, b)
        out.append(close_row(53, 'gammainc', [z, a, b], {}, ref, 1e-13))


def e1_rows(out):
    points = [rng.uniform(0.001, 20) for _ in range(25)]
    points += [10 ** rng.uniform(-12, -3) for _ in range(5)]
    points += [rng.uniform(20, 700) for _ in range(15)]
    points += [19.999, 20.0, 1.0]
    for prec, tol in [(53, 2.0 ** -52), (100, 2.0 ** -98), (200, 2.0 ** -198), (300, 2.0 ** -298)]:
        for x in points if prec == 53 else points[::3]:
            out.append(close_row(prec, 'e1', [x], {}, reference(mpmath.e1, x), tol))


def zeta_rows(out):
    points = [1 + 10 ** rng.uniform(-2, 0) for _ in range(10)]
    points += [rng.uniform(2, 70) for _ in range(15)]
    for s in points:
        out.append(close_row(53, 'zeta', [s], {}, reference(mpmath.zeta, s), 4e-16))


def orthogonal_rows(out):
    for name, fn in [('legendre', mpmath.legendre), ('chebyt', mpmath.chebyt)]:
        for _ in range(20):
            n = rng.randint(0, 60)
            x = rng.uniform(-1.5, 1.5) if rng.random() < 0.8 else 10 ** rng.uniform(-30, -1)
            with mp.workprec(4000):
                expected = float(fn(n, mpf(x)))
            out.append('mpmath\t53\t%s\t[%d, %s]\t{}\t%s' % (lit(name), n, lit_float(x),
                                                             lit_float(expected)))


def bessel_rows(out):
    for _ in range(15):
        n = rng.randint(-5, 12)
        x = rng.uniform(0.1, 40)
        with mp.workprec(REF_PREC):
            value = mpmath.besselj(n, mpf(x))
        if abs(value) < 1e-3:
            continue  # near a zero: the C library's absolute error shows as a large relative one
        out.append(close_row(53, 'besselj', [n, x], {}, reference(mpmath.besselj, n, x), 1e-12))


def difference_rows(out):
    cases = [
        (53, 'zeta', '[0.5]', '!Unsupported: mpmath.zeta for s <= 1', lambda: mpmath.zeta(0.5)),
        (53, 'e1', '[-1.0]', '!Unsupported: mpmath.e1 of a negative argument (complex)',
         lambda: mpmath.e1(-1)),
        (53, 'legendre', '[400, 10.0]', 'nan', lambda: mpmath.legendre(400, 10)),
        (53, 'gammainc', '[0.0, 1.0]', '!Unsupported: mpmath.gammainc of an order <= 0',
         lambda: mpmath.gammainc(0, 1)),
        (301, 'e1', '[1.0]', '!Unsupported: mpmath.e1 above 300 bits', lambda: mpmath.e1(1)),
    ]
    for prec, name, args, ours, theirs in cases:
        with mp.workprec(prec):
            value = theirs()
        out.append('# differs: mpmath gives %s' % mpmath.nstr(value, 17))
        out.append('mpmath\t%d\t%s\t%s\t{}\t%s' % (prec, lit(name), args, ours))


def main():
    out = []
    gammainc_rows(out)
    e1_rows(out)
    zeta_rows(out)
    orthogonal_rows(out)
    bessel_rows(out)
    difference_rows(out)
    write_table('gen_mpmath_cases.py', 'python mpmath ' + mpmath.__version__, out)


if __name__ == '__main__':
    main()
