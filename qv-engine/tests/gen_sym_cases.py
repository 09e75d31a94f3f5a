#!/usr/bin/env python3
"""Generates data/sym_print_cases.tsv: random expressions built from
rationals, pi, E, the symbols x and y, sums, products, quotients, powers with
rational exponents and the functions sin, cos and exp, with the text that
python sympy prints for each.

Regenerate:  python3 qv-engine/tests/gen_sym_cases.py > qv-engine/tests/data/sym_print_cases.tsv

Each row is: the expression in prefix form, a tab, the expected text. The
prefix form is read by the test: integers, p/q, x, y, pi, E, and
(op a b) or (f a) with op one of add, sub, mul, div, pow and f one of
neg, sin, cos, exp.

The shapes are kept to those where the engine's canonical forms and printer
follow sympy: single terms (numbers, roots, pi, E, functions of a symbol, a
rational times a power of a symbol) and sums of powers of one symbol with
distinct degrees and a rational constant. Where they deliberately differ, the
shape is not generated; the engine's own table tests cover it:
  - terms of equal degree in a sum: the engine prints them in its stored
    (canonical) order, non-numbers before numbers (y - x, -x**2 + E); sympy
    sorts them by its own keys (-x + y, E - x**2);
  - a product of two or more symbolic factors: the engine prints factors in
    its canonical order (y*x**2), sympy in its own (x**2*y);
  - a negative term and a positive number, alone in a sum: the engine keeps
    the term of higher degree first (-x + 1), sympy moves the positive
    number to the front (1 - x).
"""
import random
import sys
from fractions import Fraction

import sympy

X, Y = sympy.symbols("x y")

random.seed(16101)


def rational():
    p = random.choice([-3, -2, -1, 1, 2, 3, 5])
    q = random.choice([1, 1, 1, 2, 3])
    f = Fraction(p, q)
    text = str(f.numerator) if f.denominator == 1 else f"{f.numerator}/{f.denominator}"
    return text, sympy.Rational(f.numerator, f.denominator)


def monomial():
    """c * s**k: one symbol, an integer or half-integer power."""
    c_text, c = rational()
    name, sym = random.choice([("x", X), ("y", Y)])
    k = random.choice([1, 1, 2, 3, -1, -2])
    base = name if k == 1 else f"(pow {name} {k})"
    sexpr = sym if k == 1 else sym**k
    if c == 1:
        return base, sexpr
    return f"(mul {c_text} {base})", c * sexpr


def atom():
    r = random.random()
    if r < 0.5:
        return monomial()
    if r < 0.65:
        return rational()
    if r < 0.8:
        name, sym = random.choice([("x", X), ("y", Y)])
        f = random.choice(["sin", "cos", "exp"])
        return f"({f} {name})", getattr(sympy, f)(sym)
    if r < 0.9:
        return random.choice([("pi", sympy.pi), ("E", sympy.E)])
    n = random.choice([2, 3, 5, 6, 8, 12, 18])
    return f"(pow {n} 1/2)", sympy.sqrt(n)


def polynomial():
    """A sum of terms c * s**k in one symbol with distinct powers k, and a
    rational constant at most."""
    name, sym = random.choice([("x", X), ("y", Y)])
    powers = random.sample([3, 2, 1, 0, -1, -2], random.randint(2, 4))
    text, expr = None, None
    for k in powers:
        c_text, c = rational()
        if k == 0:
            t, e = c_text, c
        else:
            base = name if k == 1 else f"(pow {name} {k})"
            t, e = (base, sym**k) if c == 1 else (f"(mul {c_text} {base})", c * sym**k)
        if text is None:
            text, expr = t, e
        elif random.random() < 0.5:
            text, expr = f"(add {text} {t})", expr + e
        else:
            text, expr = f"(sub {text} {t})", expr - e
    return text, expr


def case():
    r = random.random()
    if r < 0.6:
        return polynomial()
    if r < 0.8:
        return atom()
    # A number times or divided by a single monomial.
    c_text, c = rational()
    m_text, m = monomial()
    if random.random() < 0.5:
        return f"(div {m_text} {c_text})", m / c
    return f"(mul {c_text} {m_text})", c * m


def main():
    out = sys.stdout
    seen = set()
    rows = 0
    while rows < 400:
        text, expr = case()
        if text in seen:
            continue
        seen.add(text)
        # Products of several symbolic factors are printed in the engine's own
        # order; such cases are left to the table tests.
        if any(isinstance(t, sympy.Mul) and len([f for f in t.args if not f.is_number]) > 1
               for t in sympy.preorder_traversal(expr)):
            continue
        if (isinstance(expr, sympy.Add) and len(expr.args) == 2
                and any(a.is_number and a > 0 for a in expr.args)
                and any(a.could_extract_minus_sign() for a in expr.args)):
            continue
        out.write(f"{text}\t{sympy.sstr(expr)}\n")
        rows += 1


if __name__ == "__main__":
    main()
