#!/usr/bin/env python3
"""Generates the expected results of the float kernels and of the math and
cmath modules from CPython 3.11 (run on the machine whose C library the tests
compare against; gamma, lgamma and hypot need no C library of their own, but
CPython's use the C library's exp, log, pow, sin and cos).

Regenerate (from the repository root):
    python3 qv-engine/tests/gen_pymath_cases.py
It writes
    qv-engine/tests/data/pymath_kernels.tsv   gamma, lgamma, vector_norm
    qv-engine/tests/data/diff_pymath.tsv      math_call, cmath_call, hypot_values
Inspect one block of the kernel table:
    python3 qv-engine/tests/gen_pymath_cases.py --dump gamma 17

pymath_kernels.tsv holds, for each kernel, hashes of blocks of 1000 results of
100000 deterministic pseudo-random inputs (splitmix64, the same generator as
test_pymath.cpp), and explicit rows for edge cases:
    block <TAB> kernel <TAB> index <TAB> fnv1a-64 of the result codes
    case  <TAB> kernel <TAB> input ... (hex) <TAB> expected (hex, Domain or Range)
A result code is the bit pattern of the double, 0x7ff8000000000000 for every
NaN, and the DOMAIN or RANGE code below for CPython's ValueError and
OverflowError.

Deliberate differences from CPython 3.11 in the kernel table: vector_norm of
values whose largest is below 2^-1024 follows the runtime's rule (scale by
2^1022 first; see vector_norm_rule), which is correctly rounded where 3.11's
division by the largest value loses a bit.

Cases where the runtime deliberately differs from CPython are made by the
runtime's rule and listed under '# differs:' in diff_pymath.tsv:
  - cmath refuses an infinite or NaN part with Unsupported
    "cmath.<kernel> of an infinite or nan argument" (CPython looks it up in
    tables of special values);
  - math.asin and math.acos of NaN raise Value "math domain error";
  - a Fraction beyond the double range converts to an infinity (no
    OverflowError), and the function is applied to that;
  - cmath.log with base 1 divides by zero: ZeroDivision (3.11 says
    ValueError); cmath.log(0, b) fails at log(0) before the base is looked at
    (3.11 returns complex(-inf, nan));
  - unknown names and wrong argument counts are Unsupported "math.<name>" or
    "cmath.<name>"; an argument that is no number is Type "a number is
    required" (math) or "unsupported operand for <name>" (cmath).
"""
import cmath
import math
import os
import struct
import sys
from fractions import Fraction
from pyliteral import lit

MASK = (1 << 64) - 1
COUNT = 100000
BLOCK = 1000
DOMAIN = 0x7ff4000000000001
RANGE = 0x7ff4000000000002
NAN_CODE = 0x7ff8000000000000
SEEDS = {'gamma': 0x9a33a, 'lgamma': 0x19a33a, 'vector_norm': 0x4e0e3}


class SplitMix64:
    def __init__(self, seed):
        self.s = seed & MASK

    def next(self):
        self.s = (self.s + 0x9E3779B97F4A7C15) & MASK
        z = self.s
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def unit(self):
        """A double in [0, 1) with 53 random bits."""
        return (self.next() >> 11) * 2.0 ** -53


# The input generators; test_pymath.cpp mirrors each one operation for
# operation (every step is exact or a single IEEE rounding in both).
def gamma_input(g):
    u = g.unit()
    if g.next() % 4 == 0:
        return (u * 2.0 - 1.0) * 6.0
    return (u * 2.0 - 1.0) * 185.0


def lgamma_input(g):
    u = g.unit()
    e = int(g.next() % 400) - 80
    x = math.ldexp(1.0 + u, e)
    return -x if g.next() % 3 == 0 else x


def norm_input(g):
    n = 2 + int(g.next() % 4)
    base = int(g.next() % 2098) - 1074
    wide = g.next() % 3 == 0
    out = []
    for _ in range(n):
        u = g.unit()
        e = int(g.next() % 2098) - 1074 if wide else base - int(g.next() % 40)
        out.append(math.ldexp(u, max(e, -1074)))
    return out


def bits(d):
    return struct.unpack('<Q', struct.pack('<d', d))[0]


def result_code(f, *args):
    try:
        r = f(*args)
    except ValueError:
        return DOMAIN
    except OverflowError:
        return RANGE
    return NAN_CODE if math.isnan(r) else bits(r)


def fma(a, b, c):
    return float(Fraction(a) * Fraction(b) + Fraction(c))


def vector_norm_rule(vec, mx):
    """The runtime's norm, step for step, for the inputs where CPython 3.11
    differs: when the largest value is below 2^-1024, 3.11 divides by it and
    loses the last bit; the runtime scales by 2^1022 first (as CPython 3.12
    does) and keeps the correctly scaled sum."""
    e = math.frexp(mx)[1]
    if e < -1023:
        return 2.0 ** -1022 * vector_norm_rule([x * 2.0 ** 1022 for x in vec], mx * 2.0 ** 1022)
    scale = math.ldexp(1.0, -e)
    csum, frac1, frac2 = 1.0, 0.0, 0.0
    for x in vec:
        x *= scale
        hi = x * x
        lo = fma(x, x, -hi)
        s = csum + hi
        frac2 += csum - s + hi
        csum = s
        frac1 += lo
    h = math.sqrt(csum - 1.0 + (frac1 + frac2))
    hi = -h * h
    lo = fma(-h, h, -hi)
    s = csum + hi
    frac2 += csum - s + hi
    csum = s
    frac1 += lo
    x = csum - 1.0 + (frac1 + frac2)
    return (h + x / (2.0 * h)) / scale


def norm_code(v):
    a = [abs(x) for x in v]
    mx = max(a)
    if len(a) > 1 and 0.0 < mx < 2.0 ** -1024:
        return bits(vector_norm_rule(a, mx))
    return result_code(math.hypot, *v)


KERNELS = {
    'gamma': (gamma_input, lambda x: result_code(math.gamma, x)),
    'lgamma': (lgamma_input, lambda x: result_code(math.lgamma, x)),
    'vector_norm': (norm_input, norm_code),
}


def fnv1a(codes):
    h = 0xcbf29ce484222325
    for c in codes:
        for i in range(8):
            h ^= (c >> (8 * i)) & 0xff
            h = (h * 0x100000001b3) & MASK
    return h


def code_text(c):
    if c == DOMAIN:
        return 'Domain'
    if c == RANGE:
        return 'Range'
    return '%016x' % c


def hexes(args):
    if isinstance(args, list):
        return '\t'.join('%016x' % bits(a) for a in args)
    return '%016x' % bits(args)


EDGE = {
    'gamma': [1.0, 2.0, 5.0, 23.0, 24.0, 0.5, -0.5, -1.5, 1e-21, -1e-21, 1e-300, 5e-324, 0.0, -0.0,
              -1.0, -2.0, 171.0, 171.6, 171.7, 200.0, 200.5, -170.5, -200.5, -201.5, -0.1, 139.9, 140.1,
              5.524680040776729, 6.0246800407767296, math.inf, -math.inf, math.nan, 4.999999999999999,
              5.000000000000001, -184.99999999999997, 1.5e-20, 9.99e-21],
    'lgamma': [1.0, 2.0, 3.0, 0.0, -0.0, -1.0, -3.0, 1e-30, -1e-30, 0.5, -0.5, -2.5, 2.5e305, 1e307,
               1.7976931348623157e308, -1e300, -1e15 - 0.5, math.inf, -math.inf, math.nan, 5e-324,
               4.5, 4.999999999999999, 5.0000000000000001, 7.0, 100.0, -100.5, 1e-20, 9e-21],
    'vector_norm': [[3.0, 4.0], [3e-320, 4e-320], [5e-324, 5e-324], [1e308, 1e308], [1.5e308, 1.5e308],
                    [0.0, 0.0], [0.0, 5.0], [1.0, 1e-300], [2.2250738585072014e-308, 1e-320],
                    [1.0, 2.0, 3.0, 4.0, 5.0], [1e200, 1e-200, 3e199], [6.0, 8.0, 0.0]],
}


def kernel_table():
    out = ['# Expected results of gamma, lgamma and vector_norm (= math.hypot) from CPython %s.'
           % sys.version.split()[0],
           '# GENERATED by qv-engine/tests/gen_pymath_cases.py; see there for the format.']
    for name, (gen, fn) in KERNELS.items():
        g = SplitMix64(SEEDS[name])
        codes = [fn(gen(g)) for _ in range(COUNT)]
        for b in range(COUNT // BLOCK):
            out.append('block\t%s\t%d\t%016x' % (name, b, fnv1a(codes[b * BLOCK:(b + 1) * BLOCK])))
        for x in EDGE[name]:
            out.append('case\t%s\t%s\t%s' % (name, hexes(x), code_text(fn(x))))
    return out


def dump(name, block):
    gen, fn = KERNELS[name]
    g = SplitMix64(SEEDS[name])
    for i in range(COUNT):
        x = gen(g)
        if i // BLOCK == block:
            print('%d\t%s\t%s' % (i, hexes(x), code_text(fn(x))))


# ---------------------------------------------------------------------------
# math and cmath calls (diff_pymath.tsv)


def expect(f, *args):
    try:
        r = f(*args)
    except ValueError as e:
        return '!Value: %s' % e
    except OverflowError:
        return '!Overflow'
    except ZeroDivisionError:
        return '!ZeroDivision'
    return lit(r)


MATH_NAMES = ['exp', 'log', 'sin', 'cos', 'tan', 'erf', 'sqrt', 'log2', 'asin', 'acos', 'atan', 'sinh',
              'cosh', 'tanh', 'fabs', 'ceil', 'erfc', 'expm1', 'log1p', 'asinh', 'acosh', 'atanh',
              'isnan', 'isinf', 'floor', 'trunc', 'gamma', 'lgamma', 'radians', 'degrees', 'isfinite']
MATH_ARGS = [0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.0, 1e-300, 5e-324, 0.75, 1.25, 3.5, -2.5, 10.0, 100.0,
             709.0, 710.0, -745.5, 1000.0, -1000.0, 1e300, 1e-8, math.inf, -math.inf, math.nan, 0.1,
             2.5e30, -7.25, 30.0, -30.0, True, False, 3, -3, 0, 7, 2**63 - 1, -2**63, 2**64, -2**70,
             10**400, -10**400, 2**2000, Fraction(-7, 2), Fraction(7, 2), Fraction(1, 3),
             Fraction(10**400, 3)]


def runtime_float(x):
    """to_float of the runtime: a Fraction beyond the double range is an
    infinity, not an OverflowError."""
    if isinstance(x, Fraction):
        try:
            return float(x)
        except OverflowError:
            return math.inf if x > 0 else -math.inf
    return x


def math_rule(name, x):
    """CPython's answer, and whether the runtime deliberately differs."""
    f = getattr(math, name)
    rounding = name in ('ceil', 'floor', 'trunc')
    if isinstance(x, Fraction) and not rounding and math.isinf(runtime_float(x)):
        return math_rule(name, runtime_float(x))[0], True
    if isinstance(x, float) and math.isnan(x) and name in ('asin', 'acos'):
        return '!Value: math domain error', True
    return expect(f, x), False


def cmath_rule(name, *args):
    f = getattr(cmath, name)
    refused = {'cos': 'cosh', 'sin': 'sinh', 'tan': 'tanh', 'asin': 'asinh', 'atan': 'atanh',
               'log10': 'log'}
    transcendental = name not in ('phase', 'polar', 'isnan', 'isfinite')
    if transcendental:
        for a in args:
            z = complex(a)
            if not (math.isfinite(z.real) and math.isfinite(z.imag)):
                return '!Unsupported: cmath.%s of an infinite or nan argument' % refused.get(name, name), True
    return expect(f, *args), False


CMATH_NAMES = ['exp', 'log', 'cos', 'sin', 'tan', 'sqrt', 'cosh', 'sinh', 'tanh', 'acos', 'asin', 'atan',
               'log10', 'acosh', 'asinh', 'atanh', 'phase', 'polar', 'isnan', 'isfinite']
CMATH_ARGS = [complex(0.0, 0.0), complex(-0.0, -0.0), complex(1.0, 0.0), complex(-1.0, 0.0),
              complex(-1.0, -0.0), complex(0.5, 0.5), complex(2.0, 0.0), complex(2.0, -0.0),
              complex(-2.0, 3.0), complex(3.0, 4.0), complex(1e-300, 1e-300), complex(1e300, 1e300),
              complex(1.5e308, 1.5e308), complex(709.0, 0.0), complex(710.0, 1.0), complex(-800.0, 2.0),
              complex(0.0, 710.0), complex(1.0, math.inf), complex(math.nan, 0.0), complex(1e-5, -1e-5),
              complex(0.71, 0.7), 2.5, -3, True, Fraction(1, 4)]


def call_table():
    out = ['# math_call, cmath_call and hypot_values against CPython %s.' % sys.version.split()[0],
           '# GENERATED by qv-engine/tests/gen_pymath_cases.py; see there for the rules.']
    differs = []
    for name in MATH_NAMES:
        for x in MATH_ARGS:
            rule, differs_here = math_rule(name, x)
            (differs if differs_here else out).append('math\t%s\t%s\t%s' % (lit(name), lit(x), rule))
    # log10 of a float is the runtime's shared decimal logarithm; only its
    # exact and error cases are pinned here.
    for x in [1.0, 10**400, 2**2000, 0.0, -1.0, -10**400]:
        out.append('math\t%s\t%s\t%s' % (lit('log10'), lit(x), math_rule('log10', x)[0]))
    for name, x, rule in [('cbrt', 8.0, '!Unsupported: math.cbrt'), ('pow', 2.0, '!Unsupported: math.pow'),
                          ('sqrt', '4', '!Type: a number is required'),
                          ('cbrt', '4', '!Type: a number is required'),
                          ('sqrt', 10**400, '!Overflow'), ('pi', 1.0, '!Unsupported: math.pi')]:
        differs.append('math\t%s\t%s\t%s' % (lit(name), lit(x), rule))
    for a, b in [(3, 4), (3.0, -4.0), (math.inf, math.nan), (math.nan, 1.0), (1e308, 1e308), (0, 0),
                 (Fraction(1, 2), True), (3e-320, 4e-320), (-0.0, 0.0), (1.5, 2**70)]:
        out.append('hypot\t%s\t%s\t%s' % (lit(a), lit(b), expect(math.hypot, a, b)))
    differs.append("hypot\t1\t'x'\t!Type: a number is required")
    for name in CMATH_NAMES:
        for z in CMATH_ARGS:
            rule, refused = cmath_rule(name, z)
            line = 'cmath\t%s\t%s\t%s' % (lit(name), lit(z), rule)
            (differs if refused else out).append(line)
    for r, phi in [(2.0, 0.0), (-1.0, -0.0), (1.0, 1.0), (3, 2.5), (0.0, 1.0), (1e308, 0.5)]:
        out.append('cmath\t%s\t%s\t%s\t%s' % (lit('rect'), lit(r), lit(phi), expect(cmath.rect, r, phi)))
    for z, b in [(complex(8.0, 0.0), 2), (complex(-1.0, 0.0), complex(0.5, 2.0)), (8, 2.0), (100, 10)]:
        out.append('cmath\t%s\t%s\t%s\t%s' % (lit('log'), lit(z), lit(b), expect(cmath.log, z, b)))
    differs += [
        "cmath\t'log'\t5\t1\t!ZeroDivision",
        "cmath\t'log'\tcomplex(0.0, 0.0)\t2\t!Value: math domain error",
        "cmath\t'rect'\tinf\t1.0\t!Unsupported: cmath.rect of an infinite or nan argument",
        "cmath\t'rect'\t'x'\t1.0\t!Type: a number is required",
        "cmath\t'isinf'\t1.0\t!Unsupported: cmath.isinf",
        "cmath\t'exp'\t'1'\t!Type: unsupported operand for exp",
        "cmath\t'exp'\t1.0\t2.0\t!Unsupported: cmath.exp",
        "cmath\t'log'\t!Unsupported: cmath.log",
    ]
    out.append('# differs: the runtime\'s own rules (see gen_pymath_cases.py)')
    out += differs
    return out


def main():
    if len(sys.argv) == 4 and sys.argv[1] == '--dump':
        dump(sys.argv[2], int(sys.argv[3]))
        return
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'data')
    with open(os.path.join(here, 'pymath_kernels.tsv'), 'w') as f:
        f.write('\n'.join(kernel_table()) + '\n')
    with open(os.path.join(os.environ.get('PYMATH_DIFF_DIR', here), 'diff_pymath.tsv'), 'w') as f:
        f.write('\n'.join(call_table()) + '\n')


if __name__ == '__main__':
    main()
