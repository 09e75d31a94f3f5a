#!/usr/bin/env python3
"""Generates data/diff_mpf.tsv: the extended-precision elementary functions,
the mpf operators and the nearest double of a big float, with expected
results from python mpmath 1.3.0.

Regenerate:  python3 qv-engine/tests/gen_mpf_cases.py > qv-engine/tests/data/diff_mpf.tsv

Big floats are written exactly as text: sign, 0x mantissa (odd), p, exponent
of two ("-0x3p-2" is -0.75); "0", "inf", "-inf", "nan" for the specials.

Operations (registered in test_pympf.cpp):
  mpf_fn  'name' prec 'x'        the function at prec bits (x has prec bits)
  mpf_op  'op' prec 'a' 'b'      mpf_binary_op at prec bits
  mpf_f64 'x'                    bigfloat_to_f64 against float(mpf)

The operators + - * / of two mpf values round once to p bits, as mpmath
does: the expected value is mpmath's own. Among them are rows whose exact
result lies a hair past a tie at p bits, where rounding first to p + 64 bits
would land on the tie and then on the even neighbour.

Deliberate differences, listed under a '# differs:' comment with the
expected result made by the runtime's own rule:
  - a power computes at g = max(p, 53) + 64 bits and rounds again to p bits
    (mpmath rounds once); the expected value here is the exact result
    rounded to g bits and then to p bits;
  - a function result is expected correctly rounded (mpmath at p + 80 bits,
    rounded to p); where mpmath's own p-bit result is not, the row differs.
"""
import random

import mpmath
from mpmath import mp, mpf
from pyliteral import lit, write_table

rng = random.Random(20261213)
PRECS = [64, 100, 200, 1000]
PER_PREC = 75  # arguments per function and precision (300 per function)
REF_EXTRA = 80  # bits of the correctly rounded reference above p


def exact(x):
    """The exact text of an mpf."""
    if mpmath.isnan(x):
        return 'nan'
    if mpmath.isinf(x):
        return 'inf' if x > 0 else '-inf'
    if x == 0:
        return '0'
    sign, man, exp, _ = x._mpf_
    return '%s0x%xp%d' % ('-' if sign else '', man, exp)


def rounded(x, bits):
    with mp.workprec(bits):
        return +x


def random_mpf(prec, lo_exp, hi_exp, positive=False):
    """A random prec-bit number with magnitude in [2^lo_exp, 2^hi_exp)."""
    man = rng.getrandbits(prec) | (1 << (prec - 1))
    e = rng.randint(lo_exp, hi_exp - 1) - prec
    if not positive and rng.random() < 0.5:
        man = -man
    return mpf((man, e))


def argument(name, prec):
    kind = rng.random()
    if name == 'exp':
        return random_mpf(prec, -20, 7) if kind < 0.9 else random_mpf(prec, -200, -20)
    if name == 'log':
        return random_mpf(prec, -300, 300, positive=True) if kind < 0.8 else \
            mpf(1) + random_mpf(prec, -60, -1)
    if name in ('sin', 'cos'):
        if kind < 0.7:
            return random_mpf(prec, -10, 7)
        if kind < 0.9:
            return random_mpf(prec, 7, 45)
        return random_mpf(prec, -100, -10)
    if name == 'atan':
        return random_mpf(prec, -60, 60)
    if name == 'sqrt':
        return random_mpf(prec, -500, 500, positive=True)
    raise ValueError(name)


MPMATH_FN = {'exp': mpmath.exp, 'log': mpmath.log, 'sin': mpmath.sin, 'cos': mpmath.cos,
             'atan': mpmath.atan, 'sqrt': mpmath.sqrt}


def function_rows(out, differs):
    for name in ['exp', 'log', 'sin', 'cos', 'atan', 'sqrt']:
        for prec in PRECS:
            for _ in range(PER_PREC):
                mp.prec = prec
                x = argument(name, prec)
                got = MPMATH_FN[name](x)
                with mp.workprec(prec + REF_EXTRA):
                    ref = MPMATH_FN[name](x)
                ref = rounded(ref, prec)
                row = 'mpf_fn\t%s\t%d\t%s\t%s' % (lit(name), prec, lit(exact(x)), lit(exact(ref)))
                (out if got == ref else differs).append(row)
    mp.prec = 53


def op_rows(out, differs):
    ops = ['+', '-', '*', '/', '**']
    for prec in PRECS:
        g = max(prec, 53) + 64
        for _ in range(20):
            for op in ops:
                mp.prec = prec
                a = random_mpf(prec, -30, 30)
                b = random_mpf(prec, -30, 30)
                if op == '**':
                    a = abs(a)
                    b = mpf(rng.randint(-40, 40)) if rng.random() < 0.5 else random_mpf(prec, -8, 3)
                if op == '+' and rng.random() < 0.3:
                    b = -a * (1 + mpf(2) ** -(prec - 3))  # cancellation
                with mp.workprec(g + REF_EXTRA):
                    exact_result = {'+': a + b, '-': a - b, '*': a * b, '/': a / b, '**': a ** b}[op]
                mp.prec = prec
                theirs = {'+': a + b, '-': a - b, '*': a * b, '/': a / b, '**': a ** b}[op]
                ours = rounded(rounded(exact_result, g), prec) if op == '**' else theirs
                row = 'mpf_op\t%s\t%d\t%s\t%s\t%s' % (lit(op), prec, lit(exact(a)), lit(exact(b)),
                                                     lit(exact(ours)))
                (out if ours == theirs else differs).append(row)
    mp.prec = 53


def twice_rounded_differs(exact_result, prec):
    """Whether rounding to prec + 64 bits and then to prec bits misses the
    once-rounded result (exact_result must be exact, or correctly rounded far
    below the tie)."""
    return rounded(rounded(exact_result, prec + 64), prec) != rounded(exact_result, prec)


def near_tie_rows(out):
    """+ - * / whose exact result lies just past a tie at p bits (the tie's
    even side below): one rounding goes up, two would go to the tie."""
    tie_rng = random.Random(2026121423)  # its own, so the other rows stay as they were
    cases = []  # (op, prec, a, b) with a and b as (mantissa, exponent)
    for prec in [113, 333]:
        # 1 + (2^-p + 2^-(2p-1)): the half unit of 1 and a bit far below it.
        tail = ((1 << (prec - 1)) + 1, -(2 * prec - 1))
        minus_tail = (-tail[0], tail[1])
        cases += [('+', prec, (1, 0), tail), ('-', prec, (1, 0), minus_tail), ('+', prec, minus_tail, (-1, 0))]
    for prec in [113, 333]:  # below 66 bits a second rounding cannot miss these
        # x * y = 2^(t+1) M + 2^t + 1 with M even and t = p - 2 (a product of
        # 2p - 1 bits): x odd, y = x^-1 (2^t + 1) modulo 2^(t + 1), plus
        # 2^(t + 1) to give it p bits.
        found = 0
        while found < 2:
            x = tie_rng.getrandbits(prec) | (1 << (prec - 1)) | 1
            t = prec - 2
            y = pow(x, -1, 1 << (t + 1)) * ((1 << t) + 1) % (1 << (t + 1)) + (1 << (t + 1))
            product = x * y
            if y.bit_length() != prec or product.bit_length() != 2 * prec - 1 or (product >> (t + 1)) & 1:
                continue
            cases.append(('*', prec, (x, -prec), (y, -prec)))
            found += 1
        # x / y = 2^e (M + 1/2) + 1 / (2^(p+1) y) with M even: y (2M + 1) = -1
        # modulo 2^(p + 1), x = (y (2M + 1) + 1) / 2^(p + 1).
        found = 0
        while found < 2:
            y = tie_rng.getrandbits(prec) | (1 << (prec - 1)) | 1
            odd = (-pow(y, -1, 1 << (prec + 1))) % (1 << (prec + 1))
            m = (odd - 1) // 2
            if m >> (prec - 1) != 1 or m & 1:
                continue
            x = (y * odd + 1) >> (prec + 1)
            cases.append(('/', prec, (x, -prec), (y, -prec)))
            found += 1
    for op, prec, a, b in cases:
        mp.prec = prec
        a, b = mpf(a), mpf(b)  # exact: every mantissa has at most prec bits
        with mp.workprec(4 * prec + 256):
            exact_result = {'+': a + b, '-': a - b, '*': a * b, '/': a / b}[op]
        assert twice_rounded_differs(exact_result, prec), (op, prec)
        mp.prec = prec
        theirs = {'+': a + b, '-': a - b, '*': a * b, '/': a / b}[op]
        assert theirs == rounded(exact_result, prec)
        out.append('mpf_op\t%s\t%d\t%s\t%s\t%s' % (lit(op), prec, lit(exact(a)), lit(exact(b)),
                                                   lit(exact(theirs))))
    mp.prec = 53


def f64_rows(out, differs):
    cases = []
    for _ in range(60):
        cases.append(random_mpf(100, -60, 60))
    for _ in range(20):  # subnormal range: two roundings, as float(mpf) does
        cases.append(random_mpf(100, -1080, -1020))
    # exact ties between two doubles, even and odd below
    cases += [mpf(((1 << 53) + 1, 0)), mpf(((1 << 53) + 3, 0)), mpf(((1 << 53) + 1, -1100)),
              mpf((1, -1074)), mpf((1, -1075)), mpf((3, -1076)), mpf((1, 1024)), mpf((-1, 1024)),
              mpf(((1 << 60) - 1, 964))]
    with mp.workprec(200):
        for x in cases:
            x = rounded(x, 200)
            try:
                expected = float(x)
            except OverflowError:
                expected = float('inf') if x > 0 else float('-inf')
            out.append('mpf_f64\t%s\t%r' % (lit(exact(x)), expected))


def main():
    out, differs = [], []
    function_rows(out, differs)
    op_rows(out, differs)
    near_tie_rows(out)
    f64_rows(out, differs)
    write_table('gen_mpf_cases.py', 'python mpmath ' + mpmath.__version__, out, differs or None,
                'mpmath rounds these once (or not correctly); expected by our rule')


if __name__ == '__main__':
    main()
