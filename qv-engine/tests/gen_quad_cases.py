#!/usr/bin/env python3
"""Generates data/diff_quad.tsv: quad and polyroots of the mpmath module
against python mpmath 1.3.0.

Regenerate:  python3 qv-engine/tests/gen_quad_cases.py > qv-engine/tests/data/diff_quad.tsv

Operations (registered in test_pymp.cpp):
  quad_close       prec 'integrand' [points] {keywords} 're' 'im' tol  True
      mpmath_call('quad') at prec bits of the named integrand (a fixed table
      of functions in test_pymp.cpp, computed in doubles); True when the
      result lies within tol * max(1, |reference|) of the reference, which
      python mpmath computed at 40 digits.
  polyroots_close  prec [coefficients] {keywords} [['re', 'im'], ...] tol  True
      mpmath_call('polyroots') at prec bits; True when there are as many
      roots as references, each reference has its own root within
      tol * max(1, |reference|) (nearest unused root), and a root is real
      (float or mpf) exactly when its reference is. Complex roots are
      complex doubles at every precision, so their tolerance is at least
      1e-15. References come from
      python mpmath at 40 digits with generous maxsteps and extraprec.

The rows:
  - quad of smooth integrands over finite intervals (several points,
    reversed pairs), of integrands with an end-point singularity (1/sqrt(x),
    log(x), sqrt(1 - x^2)), of decaying integrands over infinite intervals,
    of a complex integrand, and with method='gauss-legendre' (the adaptive
    Gauss-Kronrod rule here), all within 1e-12.
  - polyroots of random polynomials of degree 2 to 8 with integer, float and
    complex coefficients, within 1e-12 at 53 bits; a few at 100 bits within
    1e-27 (real roots there are mpf values).

Deliberate differences (not in the table or with a looser tolerance):
  - quad computes in doubles at every precision, so 1/sqrt(x) over [0, 1]
    is within 1e-9 only (mpmath adds guard bits and gets 2 to the last
    digit); its row carries tol 1e-9.
  - polyroots in doubles stops on a tolerance relative to the roots' size
    and raises NoConvergence when the sweeps run out; mpmath works at 63
    bits with an absolute tolerance. Polynomials whose roots lie closer
    than 1e-3 of their scale (ill-conditioned: neither side gets 1e-12) are
    left out of the table.
"""
import random

import mpmath
from mpmath import mp, mpf, mpc
from pyliteral import lit, lit_float, lit_keywords, lit_number, write_table

rng = random.Random(20261213)
REF_DPS = 40

# name -> the integrand in mpmath terms (test_pymp.cpp has the double forms)
INTEGRANDS = {
    'x2': lambda x: x * x,
    'exp': mpmath.exp,
    'cos': mpmath.cos,
    'rational': lambda x: 1 / (1 + x * x),
    'inv_sqrt': lambda x: 1 / mpmath.sqrt(x),
    'log': mpmath.log,
    'sqrt_1mx2': lambda x: mpmath.sqrt(1 - x * x),
    'exp_neg': lambda x: mpmath.exp(-x),
    'gauss': lambda x: mpmath.exp(-x * x),
    'x_gauss': lambda x: x * mpmath.exp(-x * x),
    'cexp': lambda x: mpmath.exp(1j * x),
}


def text(x):
    return mpmath.nstr(x, 35, min_fixed=-1, max_fixed=1)


def quad_rows(out):
    cases = [
        ('x2', [0, 1], {}),
        ('x2', [1, 0], {}),
        ('x2', [-1, 0.5, 2], {}),
        ('exp', [0, 1], {}),
        ('exp', [-3, -1, 0, 2], {}),
        ('cos', [0, 10], {}),
        ('cos', [2, -1], {}),
        ('rational', [-5, 5], {}),
        ('rational', [0, float('inf')], {}),
        ('rational', [float('-inf'), float('inf')], {}),
        ('inv_sqrt', [0, 1], {}),
        ('log', [0, 1], {}),
        ('log', [0, 2], {}),
        ('sqrt_1mx2', [-1, 1], {}),
        ('sqrt_1mx2', [0, 1], {}),
        ('exp_neg', [0, float('inf')], {}),
        ('exp_neg', [1, float('inf')], {}),
        ('gauss', [float('-inf'), float('inf')], {}),
        ('gauss', [float('-inf'), 0, 1], {}),
        ('x_gauss', [0, float('inf')], {}),
        ('cexp', [0, 1], {}),
        ('cexp', [0, 3, 5], {}),
        ('x2', [0, 1], {'method': "'gauss-legendre'"}),
        ('cos', [0, 3], {'method': "'gauss-legendre'"}),
        ('rational', [-2, 7], {'method': "'gauss-legendre'"}),
        ('x2', [0, 1], {'method': "'tanh-sinh'"}),
    ]
    for prec in (53, 100):
        for name, points, keywords in cases:
            if prec == 100 and name in ('inv_sqrt', 'cexp'):
                continue
            with mp.workdps(REF_DPS):
                ref = mpc(mpmath.quad(INTEGRANDS[name], [mpf(p) for p in points]))
                re_text, im_text = text(ref.real), text(ref.imag)
            tol = 1e-9 if name == 'inv_sqrt' else 1e-12
            out.append('quad_close\t%d\t%s\t[%s]\t%s\t%s\t%s\t%r\tTrue' % (
                prec, lit(name), ', '.join(lit_float(p) for p in points), lit_keywords(keywords),
                lit(re_text), lit(im_text), tol))


def random_coefficient(kind):
    if kind == 'int':
        return rng.randint(-9, 9)
    if kind == 'float':
        return round(rng.uniform(-5, 5), 3)
    return complex(round(rng.uniform(-3, 3), 2), round(rng.uniform(-3, 3), 2))


def well_separated(roots):
    scale = max(1, max(abs(r) for r in roots))
    return all(abs(roots[i] - roots[j]) > 1e-3 * scale
               for i in range(len(roots)) for j in range(i))


def polyroots_rows(out):
    made = 0
    while made < 40:
        degree = rng.randint(2, 8)
        kind = rng.choice(['int', 'int', 'float', 'complex'])
        coeffs = [random_coefficient(kind) for _ in range(degree + 1)]
        if coeffs[0] == 0:
            continue
        with mp.workdps(REF_DPS):
            roots = mpmath.polyroots(coeffs, maxsteps=500, extraprec=100)
            if not well_separated(roots):
                continue
            refs = []
            for r in roots:
                r = mpc(r)
                refs.append('[%s, %s]' % (lit(text(r.real)), lit(text(r.imag))))
        prec, tol = (100, 1e-27) if made % 8 == 7 else (53, 1e-12)
        out.append('polyroots_close\t%d\t[%s]\t{}\t[%s]\t%r\tTrue' % (
            prec, ', '.join(lit_number(c) for c in coeffs), ', '.join(refs), tol))
        made += 1


def main():
    out = []
    quad_rows(out)
    polyroots_rows(out)
    write_table('gen_quad_cases.py', 'python mpmath ' + mpmath.__version__, out)


if __name__ == '__main__':
    main()
