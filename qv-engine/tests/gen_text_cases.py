#!/usr/bin/env python3
"""Generates data/diff_text.tsv: repr() and str() of values, format() of
numbers and the % operator, with expected results from CPython 3.11.

Regenerate:  python3 qv-engine/tests/gen_text_cases.py > qv-engine/tests/data/diff_text.tsv

Operations: repr (value), str (value), format (value, spec) and op_mod (a, b).
repr of random doubles (random bit patterns and random magnitudes) must all
agree with CPython.

format() follows the runtime's own float grammar. Every case is computed
twice, by CPython and by a model of that grammar (float_rule below); where
the two disagree the model's text is expected and the case is listed under
the '# differs:' comment. The deliberate differences are:
  - "E", "F", "G" write lowercase letters and "inf"/"nan";
  - a spec without a type but with a precision or the '+' flag gives
    significant digits as "g" does ("100" where CPython writes "100.0",
    12 digits for "+" where CPython writes the shortest repr);
  - '#' (alternate form), '_' grouping and the type 'n' of floats are not
    part of the float grammar ('_' hides the precision, 'n' gives the
    shortest repr);
  - zero padding of a grouped integer carries no separators;
  - complex values are formatted inside parentheses;
  - 'c' of an integer out of range is a Value error (CPython: OverflowError);
  - repr of a big int beyond 4300 digits is "<int of N bits>" (CPython
    raises), and repr of a str writes every character above U+007F as is.
"""
import math
import random
import struct
from fractions import Fraction
from pyliteral import cpython_version, lit, write_table

rng = random.Random(20261213)


def random_double():
    k = rng.randrange(4)
    if k == 0:  # any finite bit pattern
        while True:
            x = struct.unpack('<d', struct.pack('<Q', rng.getrandbits(64)))[0]
            if math.isfinite(x):
                return x
    if k == 1:
        return rng.uniform(-1, 1) * 10.0 ** rng.randrange(-30, 30)
    if k == 2:
        return float(rng.randrange(-10**17, 10**17))
    return round(rng.uniform(-1e4, 1e4), rng.randrange(0, 6))


# --- a model of the runtime's float grammar ---------------------------------

def sig(x, p):
    return format(x, '.%dg' % max(p, 1))


def short(x):
    return repr(x)


def group_thousands(t):
    neg = t.startswith('-')
    if neg:
        t = t[1:]
    i = 0
    while i < len(t) and t[i].isdigit():
        i += 1
    head = format(int(t[:i]), ',') if i else ''
    return ('-' if neg else '') + head + t[i:]


def fixed(x, p, grouping):
    if not math.isfinite(x):
        return sig(x, 6)
    t = format(x, '.%df' % p)
    return group_thousands(t) if grouping else t


def parse_spec(s):
    """(fill, align, sign, zero, width, grouping, precision, type) or None."""
    i, fill, align = 0, ' ', None
    if len(s) >= 2 and s[1] in '<>=^':
        fill, align, i = s[0], s[1], 2
    elif s[:1] and s[0] in '<>=^':
        align, i = s[0], 1
    sign = '-'
    if s[i:i + 1] in ('+', '-', ' ') and s[i:i + 1]:
        sign, i = s[i], i + 1
    if s[i:i + 1] == 'z':
        i += 1
    if s[i:i + 1] == '#':
        i += 1
    zero = s[i:i + 1] == '0'
    if zero:
        i += 1
    j = i
    while i < len(s) and s[i].isdigit():
        i += 1
    width = int(s[j:i]) if i > j else 0
    grouping = None
    if s[i:i + 1] in (',', '_') and s[i:i + 1]:
        grouping, i = s[i], i + 1
    precision = None
    if s[i:i + 1] == '.':
        j = i + 1
        i = j
        while i < len(s) and s[i].isdigit():
            i += 1
        if i == j:
            return None
        precision = int(s[j:i])
    if len(s) - i > 1:
        return None
    if zero and align is None:
        fill, align = '0', '='
    return fill, align, sign, width, grouping, precision, s[i:]


def pad(spec, sign, prefix, body, default_align):
    fill, align, _, width, _, _, _ = spec
    n = len(sign) + len(prefix) + len(body)
    if width <= n:
        return sign + prefix + body
    k = width - n
    a = align or default_align
    if a == '<':
        return sign + prefix + body + fill * k
    if a == '=':
        return sign + prefix + fill * k + body
    if a == '^':
        return fill * (k // 2) + sign + prefix + body + fill * (k - k // 2)
    return fill * k + sign + prefix + body


def float_rule(x, spec):
    if spec == '':
        return short(x)
    p = parse_spec(spec)
    if p is not None and (p[3] > 0 or p[1] is not None or p[2] == ' '):
        inner = ('+' if p[2] == '+' else '') + (p[4] or '') + \
            ('' if p[5] is None else '.%d' % p[5]) + p[6]
        t = float_rule(x, inner) if inner else short(x)
        if t[:1] in ('-', '+'):
            sign, body = t[0], t[1:]
        else:
            sign, body = (' ' if p[2] == ' ' else ''), t
        return pad(p, sign, '', body, '>')
    plus = grouping = False
    i = 0
    if spec[i:i + 1] == '+':
        plus, i = True, i + 1
    if spec[i:i + 1] == ',':
        grouping, i = True, i + 1
    if not plus and spec[i:i + 1] == '+':
        plus, i = True, i + 1
    j = i
    while j < len(spec) and not (spec[j] == '%' or spec[j].isascii() and spec[j].isalpha()):
        j += 1
    typ, between = spec[j:], spec[i:j]
    prec = None
    if len(between) >= 2 and between[0] == '.':
        d = between[2:] if between[1] == '+' else between[1:]
        if d.isdigit() and d.isascii():
            prec = int(d)
    if typ == '':
        out = sig(x, 12 if prec is None else prec)
    elif typ in ('e', 'E'):
        out = sig(x, 6) if not math.isfinite(x) else format(x, '.%de' % (6 if prec is None else prec))
    elif typ in ('f', 'F'):
        out = fixed(x, 6 if prec is None else prec, grouping)
    elif typ in ('g', 'G'):
        out = sig(x, 6 if prec is None else prec)
        if grouping:
            out = group_thousands(out)
    elif typ == '%':
        out = fixed(100 * x, 6 if prec is None else prec, grouping) + '%'
    else:
        out = short(x)
    if plus and not out.startswith('-'):
        out = '+' + out
    return out


INT_TYPES = set('boxXcdn') | {''}


def int_rule(n, spec):
    """The runtime's integer formatter; None when the spec is no integer format."""
    p = parse_spec(spec)
    if p is None or p[6] not in INT_TYPES:
        return None
    fill, align, sign, width, grouping, precision, typ = p
    if typ == 'c':
        if not (0 <= n <= 0x10FFFF) or 0xD800 <= n <= 0xDFFF:
            return '!Value: %c arg not in range(0x110000)'
        return pad(p, '', '', chr(n), '<')
    if precision is not None:
        return '!Value: Precision not allowed in integer format specifier'
    decimal = typ in ('', 'd', 'n')
    if grouping == ',' and not decimal:
        return "!Value: Cannot specify ',' with '%s'." % typ
    m = abs(n)
    digits = {'b': format(m, 'b'), 'o': format(m, 'o'), 'x': format(m, 'x'), 'X': format(m, 'X')}.get(typ, str(m))
    if grouping:
        size = 3 if decimal else 4
        parts = []
        while len(digits) > size:
            parts.insert(0, digits[-size:])
            digits = digits[:-size]
        digits = grouping.join([digits] + parts)
    s = '-' if n < 0 else ('+' if sign == '+' else (' ' if sign == ' ' else ''))
    prefix = ('0' + typ) if '#' in spec and not decimal else ''
    return pad(p, s, prefix, digits, '>')


def value_rule(v, spec):
    if isinstance(v, bool) and spec == '':
        return str(v)
    if isinstance(v, int):
        if spec == '':
            return str(v)
        r = int_rule(int(v), spec)
        return r if r is not None else float_rule(float(v), spec)
    if isinstance(v, float):
        return float_rule(v, spec)
    if isinstance(v, complex):
        if spec == '':
            return None
        re, im = float_rule(v.real, spec), float_rule(v.imag, spec)
        return '(' + re + ('' if im.startswith('-') else '+') + im + 'j)'
    raise TypeError(type(v))


def cpython_format(v, spec):
    try:
        return format(v, spec)
    except ValueError as err:
        return '!Value: ' + str(err)
    except OverflowError as err:
        return '!Overflow: ' + str(err)


FLOAT_SPECS = ['', '.0f', '.1f', '.2f', '.3f', '.6f', '.10f', 'f', '.0e', '.3e', 'e', '.15e', 'g', '.1g', '.3g',
               '.12g', '.17g', '.0%', '.1%', ',.2f', ',.0f', '+.3f', '+.2e', ' .2f', '10.2f', '<12.3e', '^15.4g',
               '>20', '=+12.1f', '010.3f', '*^14.2f', ',g', '.12', '+', '.3', 'E', '.2F', '#.3g', '_.2f', 'n', '.4G']
INT_SPECS = ['', 'd', 'x', 'X', '#x', '#o', 'b', '_b', '_x', ',', '_', '+d', ' d', '010', '#010x', '^11', '*<9',
             '014,', '=+10', '.2f', 'e', '.3g', '%', ',x', '.2', 'c', 'E', '012_d']


def main():
    rows, differs = [], []

    def add(row, deliberate=False):
        (differs if deliberate else rows).append('\t'.join(row))

    # repr and str of doubles: all must agree.
    for _ in range(1500):
        x = random_double()
        add(['repr', lit(x), lit(repr(x))])
    for x in [0.0, -0.0, 1.0, 1e16, 1e15, 1e-4, 1e-5, 0.1 + 0.2, 5e-324, 2.2250738585072014e-308,
              1.7976931348623157e308, math.inf, -math.inf, math.nan, 123456789012345.6, 9007199254740993.0]:
        add(['repr', lit(x), lit(repr(x))])
        add(['str', lit(x), lit(str(x))])

    # repr and str of other values.
    values = [None, True, False, 0, -5, 2**63 - 1, -2**63, 2**63, -10**30, 10**4300 - 1,
              complex(0.0, 1.0), complex(-0.0, 1.0), complex(1.0, -2.0), complex(1.5, math.nan),
              complex(0.0, -0.0), complex(-math.inf, 2.5), complex(1e16, 1e-7), complex(-0.0, -0.0),
              Fraction(3, 4), Fraction(4, 1), Fraction(-1, 3), Fraction(10**30 + 1, 7),
              '', 'abc', "it's", 'say "hi"', 'both \' and "', 'tab\tnew\nline\r', 'bell\x07\x1b\x7f', 'back\\slash',
              'h\u00e9llo \u20ac', (), (1,), (1, 'a'), [], [1, [2, (3,)], 'x'], {}, {'a': 1}, {1: 'a', 'b': [None]},
              set(), {1}, [1.5, -0.0, complex(0, 1)]]
    for v in values:
        add(['repr', lit(v), lit(repr(v))])
        add(['str', lit(v), lit(str(v))])
    add(['repr', '1' + '0' * 4300, lit('<int of 14285 bits>')], True)
    add(['repr', lit('a\x85b\u200b'), lit("'a\x85b\u200b'")], True)

    # format() of floats and ints.
    floats = [random_double() for _ in range(60)] + [0.0, -0.0, 0.5, 0.125, 0.375, 2.5, 1234.5678, -1234.5678,
                                                     1e16, 1e-7, 123456.0, 1234567.0, math.inf, -math.inf, math.nan]
    for x in floats:
        for spec in FLOAT_SPECS:
            expected, cpython = float_rule(x, spec), cpython_format(x, spec)
            add(['format', lit(x), lit(spec), lit(expected)], expected != cpython)
    ints = [0, 5, -5, 65, 255, -255, 1234567, -1234567, 2**63 - 1, -2**63, 10**20 + 12345, -2**70]
    ints += [rng.randrange(-10**12, 10**12) for _ in range(10)]
    for n in ints:
        for spec in INT_SPECS:
            expected, cpython = value_rule(n, spec), cpython_format(n, spec)
            row = ['format', lit(n), lit(spec), expected if expected.startswith('!') else lit(expected)]
            add(row, expected != cpython)
    for v, spec in [(True, ''), (True, 'd'), (False, '+.1f'), (1114112, 'c'), (55296, 'c')]:
        expected, cpython = value_rule(v, spec), cpython_format(v, spec)
        add(['format', lit(v), lit(spec), expected if expected.startswith('!') else lit(expected)], expected != cpython)
    for v, spec in [(complex(1, -2), '.1f'), (complex(0.5, 0.25), '+.2e'), (complex(1, -2), '10.1f')]:
        add(['format', lit(v), lit(spec), lit(value_rule(v, spec))], True)
    add(['format', lit(complex(1, -2)), lit(''), lit(str(complex(1, -2)))])
    for v in ['abc', [1], None]:
        add(['format', lit(v), lit('>5'), '!Unsupported: format spec >5 for this value'], True)
    add(['format', lit('abc'), lit(''), lit('abc')])

    # The % operator.
    pairs = [(7, 3), (-7, 3), (7, -3), (-7, -3), (6, -3), (True, 2), (-2**63, -1), (10**30, 7), (-10**30, 7),
             (10**30 + 1, -10**20), (Fraction(7, 2), 1), (3, Fraction(2, 3)), (Fraction(4), 2),
             (Fraction(1, 2), 0.25), (5.5, 2), (-5.5, 2), (5.5, -2), (4.0, 2), (-4.0, 2), (4.0, -2),
             (-1.0, math.inf), (math.inf, 2), (1, math.nan), (1e308, 1e-308), (-0.0, 5)]
    for _ in range(40):
        pairs.append((random_double(), random_double()))
    for a, b in pairs:
        add(['op_mod', lit(a), lit(b), lit(a % b)])
    for a, b in [(7, 0), (7, False), (7.5, 0.0), (7.5, -0.0), (Fraction(1, 2), 0)]:
        add(['op_mod', lit(a), lit(b), '!ZeroDivision'])

    write_table('gen_text_cases.py', cpython_version(), rows, differs)


if __name__ == '__main__':
    main()
