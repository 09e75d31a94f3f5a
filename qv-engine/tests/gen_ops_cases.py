#!/usr/bin/env python3
"""Generates data/diff_ops.tsv: the arithmetic operators, power and the
ordering comparisons over random bools, ints, big ints, Fractions, floats and
complex numbers, with expected results from CPython 3.11.

Regenerate:  python3 qv-engine/tests/gen_ops_cases.py > qv-engine/tests/data/diff_ops.tsv

Errors are checked by kind only (the runtime's messages are its own).

Where the runtime deliberately differs from CPython, the expected result is
made by the runtime's own rule instead, and the case is listed under a
'# differs:' comment:
  - two ints (64-bit) are divided as doubles: each is rounded to a double
    first (CPython divides exactly);
  - an int (64-bit) and a float are ordered through the double nearest to the
    int (CPython orders exactly);
  - < and <= of a big int or a Fraction with a NaN is the Unsupported error
    "nan" (CPython: False);
  - a complex with a big int beyond the double range is a Type error (CPython:
    OverflowError);
  - a complex power whose part is NaN although every operand part is finite
    is an Overflow error (CPython returns the NaN);
  - a negative infinite float to a finite fractional power goes through the
    complex power (CPython: a float infinity);
  - a complex power with an infinite or NaN operand part gives its IEEE
    result, where CPython may report the ZeroDivisionError that an errno left
    by its math library suggests;
  - integer powers beyond 4,194,304 bits, or with an exponent of 2**32 or
    more, are refused with Unsupported "an integer beyond 64 bits" (CPython
    computes them or runs out of memory).
"""
import cmath
import math
import operator
import random
import sys
from fractions import Fraction
from pyliteral import cpython_version, lit, write_table

sys.set_int_max_str_digits(0)
rng = random.Random(20261214)
I64 = (-2**63, 2**63 - 1)
MAX_BITS = 4194304


def is_small_int(v):
    """An int of the runtime's 64-bit kind, or a bool."""
    return isinstance(v, int) and I64[0] <= v <= I64[1]


def is_big_int(v):
    return isinstance(v, int) and not is_small_int(v)


def is_nan(v):
    return isinstance(v, float) and math.isnan(v)


def fits_double(v):
    if isinstance(v, complex):
        return True
    try:
        float(v)
        return True
    except OverflowError:
        return False


# --- random operands -----------------------------------------------------------

def rnd_float():
    k = rng.randrange(6)
    if k == 0:
        return rng.choice([0.0, -0.0, 0.5, -1.5, 0.1, 1e16, 1e300, -1e300, 5e-324, math.inf, -math.inf,
                           math.nan, 9007199254740992.0, 2.0**63, -2.0**63, 3.0, 1.0, -1.0])
    if k == 1:
        return float(rng.randrange(-1000, 1000))
    if k == 2:
        return rng.uniform(-1e6, 1e6)
    if k == 3:
        return math.ldexp(rng.random() + 0.5, rng.randrange(-1060, 1024)) * rng.choice([1, -1])
    return rng.uniform(-10, 10)


def rnd_small_int():
    k = rng.randrange(4)
    if k == 0:
        return rng.randrange(-1000, 1000)
    if k == 1:
        return rng.choice([0, 1, -1, 2, -2, I64[0], I64[1], I64[0] + 1, I64[1] - 1, 2**53 + 1, 2**32, -2**32,
                           3037000499, 3037000500, -3037000500, True, False])
    if k == 2:
        return rng.randrange(-2**63, 2**63)
    return rng.randrange(-2**31, 2**31)


def rnd_big_int():
    k = rng.randrange(4)
    if k == 0:
        return rng.choice([2**63, -2**63 - 1, 2**64, -2**64, 10**20, -10**30, 10**30 + 1, 2**1024, 10**400, -10**400])
    n = rng.randrange(2**64, 2**rng.randrange(65, 300))
    return n if rng.randrange(2) else -n


def rnd_fraction():
    k = rng.randrange(3)
    if k == 0:
        return Fraction(rng.randrange(-500, 500), rng.randrange(1, 60))
    if k == 1:
        return Fraction(rng.randrange(-2**80, 2**80), rng.randrange(1, 2**70))
    return rng.choice([Fraction(0), Fraction(1, 2), Fraction(-1, 3), Fraction(4), Fraction(10**30, 7)])


def rnd_complex():
    parts = [0.0, -0.0, 1.0, -1.0, 2.5, 1e-300, 1e300, math.inf, math.nan]
    if rng.randrange(2):
        return complex(rng.uniform(-100, 100), rng.uniform(-100, 100))
    return complex(rng.choice(parts), rng.choice(parts))


def rnd_number():
    k = rng.randrange(10)
    if k < 3:
        return rnd_small_int()
    if k < 5:
        return rnd_float()
    if k < 7:
        return rnd_big_int()
    if k < 9:
        return rnd_fraction()
    return rnd_complex()


# --- CPython's answer and the runtime's rule -----------------------------------

ERRORS = [(ZeroDivisionError, '!ZeroDivision'), (OverflowError, '!Overflow'), (TypeError, '!Type'),
          (ValueError, '!Value')]


def cpython(fn, *args):
    try:
        return lit(fn(*args))
    except tuple(e for e, _ in ERRORS) as err:
        for e, text in ERRORS:
            if isinstance(err, e):
                return text
        raise


BINARY = {
    'op_add': operator.add, 'op_sub': operator.sub, 'op_mul': operator.mul, 'op_truediv': operator.truediv,
    'op_floordiv': operator.floordiv, 'op_mod': operator.mod, 'op_pow': operator.pow,
    'op_lt': operator.lt, 'op_le': operator.le,
}


def all_finite_parts(*values):
    for v in values:
        c = complex(v)
        if not (math.isfinite(c.real) and math.isfinite(c.imag)):
            return False
    return True


def runtime_rule(op, a, b, expected):
    """The runtime's answer where it deliberately differs, else None."""
    if op in ('op_lt', 'op_le'):
        if isinstance(a, complex) or isinstance(b, complex):
            return None
        if (is_small_int(a) and isinstance(b, float)) or (isinstance(a, float) and is_small_int(b)):
            x, y = float(a), float(b)
            return lit(x < y if op == 'op_lt' else x <= y)
        exact = lambda v: is_big_int(v) or isinstance(v, Fraction)
        if (exact(a) and is_nan(b)) or (is_nan(a) and exact(b)):
            return '!Unsupported: nan'
        return None
    complex_operand = isinstance(a, complex) or isinstance(b, complex)
    if complex_operand and not (fits_double(a) and fits_double(b)):
        return '!Type'
    if op == 'op_truediv' and is_small_int(a) and is_small_int(b) and b != 0:
        return lit(float(a) / float(b))
    if op == 'op_pow':
        if isinstance(a, float) and a == -math.inf and isinstance(b, (int, float, Fraction)) and not is_nan(b) \
                and math.isfinite(float(b)) and float(b) != math.trunc(float(b)):
            return lit(runtime_complex_pow(complex(a), complex(float(b))))
        if complex_operand and expected == '!ZeroDivision' and not all_finite_parts(a, b) and complex(a) != 0:
            return lit(runtime_complex_pow(complex(a), complex(b)))
        if complex_operand and expected.startswith('complex(') and all_finite_parts(a, b):
            z = a ** b
            if math.isnan(z.real) or math.isnan(z.imag):
                return '!Overflow'
    return None


def ieee(fn, *args):
    """A libm function with IEEE results instead of Python's exceptions."""
    try:
        return fn(*args)
    except OverflowError:
        return math.inf
    except ValueError:
        if fn is math.log:
            return -math.inf if args[0] == 0 else math.nan
        return math.nan


def runtime_complex_pow(base, exponent):
    """The runtime's complex power, for the cases where CPython's answer
    depends on errno left behind by its libm calls (without the overflow
    check: only used where an operand part is infinite or NaN)."""
    a, b, c, d = base.real, base.imag, exponent.real, exponent.imag

    def product(x, y):
        return (x[0] * y[0] - x[1] * y[1], x[0] * y[1] + x[1] * y[0])

    if d == 0.0 and math.isfinite(c) and c == math.floor(c) and abs(c) <= 100:
        n = int(c)
        r, p, mask = (1.0, 0.0), (a, b), 1
        while mask <= abs(n):
            if abs(n) & mask:
                r = product(r, p)
            mask <<= 1
            p = product(p, p)
        if n >= 0:
            return complex(*r)
        return 1 / complex(*r)
    if a == 0.0 and b == 0.0:
        return 0j
    vabs = math.hypot(a, b)
    length = ieee(math.pow, vabs, c)
    at = math.atan2(b, a)
    phase = at * c
    if not d == 0.0:
        length = length / ieee(math.exp, at * d)
        phase = phase + d * ieee(math.log, vabs)
    return complex(length * ieee(math.cos, phase), length * ieee(math.sin, phase))


def python_would_explode(op, a, b):
    """Operations CPython would spend minutes or gigabytes on."""
    if op != 'op_pow':
        return False
    if isinstance(b, Fraction) and b.denominator == 1:
        b = b.numerator
    if isinstance(b, bool) or not isinstance(b, int):
        return False
    if isinstance(a, Fraction):
        return abs(b) * max(a.numerator.bit_length(), a.denominator.bit_length()) > 20000
    if isinstance(a, int) and b > 0:
        return abs(a) > 1 and (abs(a).bit_length()) * b > 20000
    return False


def main():
    rows, differs = [], []

    def add(op, args, cpy):
        rule = runtime_rule(op, args[0], args[1] if len(args) > 1 else None, cpy) if op != 'op_neg' else None
        row = '\t'.join([op] + [lit(x) for x in args] + [rule if rule is not None else cpy])
        (differs if rule is not None and rule != cpy else rows).append(row)

    ops = list(BINARY)
    for _ in range(4000):
        op = rng.choice(ops)
        a, b = rnd_number(), rnd_number()
        if op == 'op_pow' and rng.randrange(2):
            b = rng.choice([rng.randrange(-5, 70), rnd_float(), rng.choice([0.5, -0.5, 1 / 3, 2.0, -3.0]),
                            Fraction(rng.randrange(-6, 7), rng.choice([1, 1, 2, 3]))])
        if python_would_explode(op, a, b):
            continue
        add(op, [a, b], cpython(BINARY[op], a, b))
    for _ in range(200):
        a = rnd_number()
        add('op_neg', [a], cpython(operator.neg, a))

    # Boundaries of the 64-bit fast paths.
    edges = [I64[0], I64[1], I64[0] + 1, -1, 0, 1, 2, 3037000499, 3037000500, -3037000500, 2**32, -2**32, 2**62]
    for op in ('op_add', 'op_sub', 'op_mul', 'op_floordiv', 'op_mod', 'op_truediv'):
        for a in edges:
            for b in edges:
                add(op, [a, b], cpython(BINARY[op], a, b))
    for a in edges:
        add('op_neg', [a], cpython(operator.neg, a))
    for base in [2, -2, 3, -3, 7, 10, 2**31, -2**31, 3037000499, 3037000500]:
        for e in [0, 1, 2, 31, 32, 62, 63, 64, 65]:
            if abs(base).bit_length() * e <= 20000:
                add('op_pow', [base, e], cpython(operator.pow, base, e))

    # Ordering at the edges of the double's precision, and NaN.
    near = [2**53, 2**53 + 1, -2**53 - 1, 2**63 - 1, -2**63, 2**63, 2**64 + 1, Fraction(1, 3), Fraction(2**53 + 1, 1)]
    doubles = [9007199254740992.0, -9007199254740992.0, 9223372036854775808.0, -9223372036854775808.0,
               1.8446744073709552e19, 0.3333333333333333, math.nan, math.inf, -math.inf]
    for x in near:
        for y in doubles:
            for op in ('op_lt', 'op_le'):
                add(op, [x, y], cpython(BINARY[op], x, y))
                add(op, [y, x], cpython(BINARY[op], y, x))
    for op in ('op_truediv',):
        for x in [2**53 + 1, 2**62 + 1, 2**63 - 1, -2**63, 3 * 2**60 + 7]:
            for y in [3, 7, 2**53 + 3, 10**15 + 37]:
                add(op, [x, y], cpython(BINARY[op], x, y))

    # Refused integer powers (CPython would compute them).
    for base, e in [(2, 4194305), (4, 4194304), (-3, 2**32), (2**64, 2**20), (10**30, 10**30)]:
        differs.append('\t'.join(['op_pow', lit(base), lit(e), '!Unsupported: an integer beyond 64 bits']))

    write_table('gen_ops_cases.py', cpython_version(), rows, differs)


if __name__ == '__main__':
    main()
