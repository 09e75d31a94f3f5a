#!/usr/bin/env python3
"""Generates data/diff_builtins.tsv: float() and int() of texts (accepted and
refused spellings, the 4300-digit limit), int() of numbers, complex(), abs(),
len(), indexing, min()/max(), sum(), fsum() and zip(), with expected results
from CPython 3.11.

Regenerate:  python3 qv-engine/tests/gen_builtins_cases.py > qv-engine/tests/data/diff_builtins.tsv

Error messages are the runtime's: where CPython words an error differently
(TypeError texts, OverflowError texts) the row expects the runtime's message,
or the error kind alone.

Where the runtime deliberately differs from CPython, the expected result is
made by the runtime's own rule instead, and the case is listed under the
'# differs:' comment:
  - float() and int() read ASCII digits only; CPython also reads the decimal
    digits of other scripts;
  - the messages quote a text with only the characters below U+0020 and
    U+007F escaped; CPython also escapes the other unprintable characters
    (U+0085, U+00A0, U+2000 ...);
  - complex() does not parse strs;
  - sum() adds floats with Neumaier compensation (CPython 3.11 does not) and a
    bool start is not an int: sum([1, 2], True) is 4.0;
  - sum() takes a str start like any other (sum(['a', 'b'], '') is 'ab';
    CPython refuses it);
  - fsum() keeps a zero of the last step as a partial, so fsum([-0.0]) is
    -0.0 (CPython 0.0);
  - fsum() gives no special treatment to infinities and NaN: an infinite
    element or an overflowing partial sum gives NaN (CPython returns the
    infinity or raises OverflowError);
  - min() and max() compare an int and a float through the double nearest to
    the int, so 9007199254740993 and 9007199254740992.0 are equal and the first
    one is kept.
"""
import math
import random
from fractions import Fraction
from pyliteral import cpython_version, lit, write_table

rng = random.Random(20261214)
I64 = (-2**63, 2**63 - 1)
rows, differs = [], []


def emit(op, args, expected, deliberate=False):
    row = '\t'.join([op] + [lit(a) for a in args] + [expected])
    (differs if deliberate else rows).append(row)


def outcome(fn, errors):
    """Runs fn; maps an exception class to the runtime's expected error text."""
    try:
        return lit(fn())
    except tuple(errors) as e:
        text = errors[type(e)]
        return text(e) if callable(text) else text


# --------------------------------------------------------------------------
# float() and int() of texts

FLOAT_ERRORS = {
    ValueError: lambda e: '!Value: ' + str(e),
    TypeError: '!Type: a number is required',
    OverflowError: '!Overflow',
}
INT_ERRORS = {
    ValueError: lambda e: '!Value: ' + str(e),
    TypeError: '!Type: unsupported operand for int',
    OverflowError: '!Overflow',
}
ASCII_WHITE = [' ', '\t', '\n', '\r', '\x0b', '\x0c']
UNICODE_WHITE = ['\x85', '\xa0', '\u1680', '\u2000', '\u2007', '\u200a', '\u2028', '\u2029', '\u202f', '\u205f',
                 '\u3000']


def runtime_quote(text):
    """The runtime's quoted text: like repr, but only the characters below
    U+0020 and U+007F are escaped."""
    quote = '"' if "'" in text and '"' not in text else "'"
    out = [quote]
    for c in text:
        if c == quote or c == '\\':
            out.append('\\' + c)
        elif c in '\t\n\r':
            out.append({'\t': '\\t', '\n': '\\n', '\r': '\\r'}[c])
        elif ord(c) < 0x20 or ord(c) == 0x7f:
            out.append('\\x%02x' % ord(c))
        else:
            out.append(c)
    out.append(quote)
    return ''.join(out)


def refusal(prefix, text):
    """The runtime's message for a refused text, and whether it differs from
    CPython's (which quotes with repr)."""
    return '!Value: ' + prefix + runtime_quote(text), runtime_quote(text) != repr(text)


def other_script_digits(text):
    return any(c.isdigit() and not ('0' <= c <= '9') for c in text)


def text_case(op, fn, prefix, text):
    try:
        expected, deliberate = lit(fn(text)), False
    except ValueError as e:
        expected, deliberate = '!Value: ' + str(e), False
        if str(e).startswith(prefix):
            expected, deliberate = refusal(prefix, text)
    if other_script_digits(text):
        expected, deliberate = refusal(prefix, text)[0], True
    emit(op, [text], expected, deliberate)


def float_case(text):
    text_case('float', float, 'could not convert string to float: ', text)


def int_case(text):
    text_case('int', int, 'invalid literal for int() with base 10: ', text)


FIXED_FLOAT_TEXTS = [
    ' 2.5 ', '+1e3', '.5', '5.', '1_000.25', '1e1_0', '-0', '-0.0', 'INF', 'Infinity', '-inf', '+iNfInItY', 'NaN',
    '-nan', '1e999', '-1e999', '1e-999', '2.4703282292062328e-324', '2.4703282292062327e-324', '4.9e-324',
    '1.7976931348623157e308', '1.7976931348623158e308', '1.7976931348623159e308', '9007199254740993',
    '0.1', '1E+05', '1e-05', '00012', '0_0', '1_2_3.4_5e1_0',
    '', '+', '-', '.', 'e5', '+-1', '--1', '1e', '1.2.3', '1__0', '_1', '1_', '1_.5', '1._5', '1_e5', '1e_5',
    'infinit', 'infinityy', 'in f', 'nan1', '0x10', '1 000', '1e5.0', '1+2', '1e+-5', '+ 1', '1,5', 'inf_', '_inf',
    '١٢', '1\u0662', '\uff11', '\x1c1', '1\x1f', '\u200b1', '1.5j', 'e', '.e1', '1.e1', '.1e1', '1e01',
    # Long texts: the conversion must stay correctly rounded past 768 digits.
    '1' + '0' * 400 + 'e-400', '0.' + '0' * 500 + '1e501', '9' * 800 + 'e-800',
    '9007199254740993' + '0' * 900 + '1e-900', '9007199254740993' + '0' * 900 + 'e-900',
    '2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324',
]

FIXED_INT_TEXTS = [
    ' 42 ', '-1_000', '+7', '007', '-0', '0_0', '9223372036854775807', '9223372036854775808',
    '-9223372036854775808', '-9223372036854775809', '1__0', '_1', '1_', '1.0', '', '--1', '+-1', ' 1 2 ', '-_1',
    "it's", '0x10', '\t5x', '1e5', '١٢', '\uff11', '\x1c1', '\u200b1', 'é', '"1"', '-', '_',
]


def random_float_text():
    k = rng.randrange(4)
    if k == 0:
        x = rng.uniform(-1e6, 1e6)
    elif k == 1:
        x = math.ldexp(rng.random(), rng.randrange(-1080, 1030))
    elif k == 2:
        x = float(rng.randrange(-10**6, 10**6))
    else:
        x = rng.choice([0.1, 1e22, 1e23, 5e-324, 2.2250738585072014e-308, 123456789.125])
    style = rng.randrange(3)
    if style == 0:
        text = repr(x)
    elif style == 1:
        text = '%.*e' % (rng.randrange(0, 25), x)
    else:
        text = '%.*f' % (rng.randrange(0, 8), x) if abs(x) < 1e30 else repr(x)
    if rng.random() < 0.3:
        text = text.replace('e', 'E')
    if rng.random() < 0.3:
        # Underscores between digit pairs.
        out = []
        for i, c in enumerate(text):
            out.append(c)
            if c.isdigit() and i + 1 < len(text) and text[i + 1].isdigit() and rng.random() < 0.3:
                out.append('_')
        text = ''.join(out)
    if rng.random() < 0.2:
        text = rng.choice(ASCII_WHITE + UNICODE_WHITE) + text + rng.choice(ASCII_WHITE + UNICODE_WHITE)
    if rng.random() < 0.35:
        text = mutate(text)
    return text


def random_int_text():
    n = rng.choice([rng.randrange(-1000, 1000), rng.randrange(-2**64, 2**64), rng.randrange(-10**40, 10**40)])
    text = str(n)
    if rng.random() < 0.3:
        out = []
        for i, c in enumerate(text):
            out.append(c)
            if c.isdigit() and i + 1 < len(text) and rng.random() < 0.3:
                out.append('_')
        text = ''.join(out)
    if rng.random() < 0.2:
        text = rng.choice(ASCII_WHITE + UNICODE_WHITE) + text
    if rng.random() < 0.35:
        text = mutate(text)
    return text


def mutate(text):
    if not text:
        return text
    i = rng.randrange(len(text))
    k = rng.randrange(3)
    if k == 0:
        return text[:i] + text[i + 1:]
    if k == 1:
        return text[:i] + text[i] + text[i:]
    return text[:i] + rng.choice('_.eE+-x 0') + text[i:]


def texts():
    for t in FIXED_FLOAT_TEXTS:
        float_case(t)
    for _ in range(120):
        float_case(random_float_text())
    for t in FIXED_INT_TEXTS:
        int_case(t)
    for _ in range(60):
        int_case(random_int_text())
    # The 4300-digit limit: leading zeros count, underscores and signs do not.
    for t in ['9' * 4300, '-' + '1' * 4300, '0' * 4299 + '7', '1_' * 4299 + '1', '1' * 4301, '0' * 4301,
              '-' + '1' * 4301, '1_' * 4300 + '1', ' ' + '5' * 5000 + ' ']:
        int_case(t)


# --------------------------------------------------------------------------
# Numbers

def numbers():
    for x in [True, False, 7, -2**63, 2**63, -10**30, 2.9, -2.9, 1e20, -1e300, 0.5, -0.0, 9.2e18, -9.2e18,
              9.223372036854775e18, math.nan, math.inf, -math.inf, Fraction(-7, 2), Fraction(7, 2),
              Fraction(10**30 + 1, 3), complex(1, 2), None, [1]]:
        emit('int', [x], outcome(lambda: int(x), INT_ERRORS))
    for x in [True, 3, 2**64, 10**400, Fraction(1, 3), 2.5, None, complex(1, 0), [1]]:
        emit('float', [x], outcome(lambda: float(x), FLOAT_ERRORS))

    complex_errors = {TypeError: '!Type: unsupported operand for complex', ValueError: '!Type: unsupported operand for complex'}
    singles = [2, True, 2.5, -0.0, Fraction(1, 4), complex(1, -0.0), 10**20, None, [1]]
    for x in singles:
        emit('complex', [x], outcome(lambda: complex(x), complex_errors))
    emit('complex', ['1'], '!Type: unsupported operand for complex', deliberate=True)
    pairs = [(1, 2), (1.0, -0.0), (1.5, 2j), (2j, 3j), (complex(1, 2), 0.5), (-0.0, -0.0), (complex(-0.0, 1), -0.0),
             (Fraction(1, 2), True), (math.inf, math.nan), (1, None), ('1', 2)]
    for x, y in pairs:
        emit('complex2', [x, y], outcome(lambda: complex(x, y), complex_errors))

    abs_errors = {TypeError: '!Type: unsupported operand for abs', OverflowError: '!Overflow'}
    absolutes = [True, -5, -2**63, 2**63, -10**30, -2.5, -0.0, math.nan, -math.inf, Fraction(-1, 2), complex(3, 4),
                 complex(math.inf, math.nan), complex(math.nan, -math.inf), complex(math.nan, 1.0),
                 complex(1.5e308, 1.5e308), complex(1e308, 1e308), complex(-0.0, 0.0), complex(5e-324, 5e-324),
                 complex(3e-320, 4e-320), 'x', None]
    for _ in range(30):
        absolutes.append(complex(rng.uniform(-1e3, 1e3), math.ldexp(rng.random(), rng.randrange(-60, 60))))
    for x in absolutes:
        emit('abs', [x], outcome(lambda: abs(x), abs_errors))


# --------------------------------------------------------------------------
# Containers: len, indexing, zip

def containers():
    len_errors = {TypeError: '!Type: object has no len()'}
    for x in ['héllo', '', [1, 2], (), {'a': 1}, 5, None]:
        emit('len', [x], outcome(lambda: len(x), len_errors))

    def index_error(e):
        if isinstance(e, KeyError):
            return '!Key: ' + repr(e.args[0])
        if isinstance(e, IndexError):
            return '!Index'
        if 'subscriptable' in str(e):
            return '!Type: object is not subscriptable'
        return '!Type: an integer is required'
    item_errors = {KeyError: index_error, IndexError: index_error, TypeError: index_error}
    cases = [('héllo', 1), ('abc', -1), ('abc', 3), ('abc', -4), ('日本語', 2), ([1, 2], -3), ([1, 2], True),
             ([1, 2], -1), ((1, 2), 0), ([1], 'a'), ([1], 1.0), ({'a': 1}, 'b'), ({'a': 1}, 'a'), ({1: 'x'}, 1.0),
             ({1: 'x'}, True), ({'a': 1}, "it's"), (5, 0), (None, 0)]
    for c, i in cases:
        emit('get_item', [c, i], outcome(lambda: c[i], item_errors))
    emit('get_item', [[1], 2**70], '!Unsupported: an integer beyond 64 bits')

    zip_errors = {TypeError: '!Type: object is not iterable'}
    for args in [([1, 2, 3], 'ab'), (), ([1],), ([1, 2], (3, 4), 'xyz'), ([], [1]), ([1], 5)]:
        emit('zip%d' % len(args), list(args), outcome(lambda: list(zip(*args)), zip_errors))


# --------------------------------------------------------------------------
# min and max

def runtime_lt(a, b):
    """The runtime's a < b where it differs from CPython: int against float
    through the double nearest to the int."""
    if type(a) is int and type(b) is float and I64[0] <= a <= I64[1]:
        return float(a) < b
    if type(a) is float and type(b) is int and I64[0] <= b <= I64[1]:
        return a < float(b)
    return a < b


def runtime_min_max(items, is_max):
    best = items[0]
    for e in items[1:]:
        if (runtime_lt(best, e) if is_max else runtime_lt(e, best)):
            best = e
    return best


def min_max_cases():
    errors = {ValueError: '!Value: min() arg is an empty sequence', TypeError: lambda e: (
        '!Type: object is not iterable' if 'not iterable' in str(e) else '!Type')}
    lists = [[1, 1.0], [1.0, 1], [3, 1, 2], [], [2, True, 2.0], [math.nan, 1.0], [1.0, math.nan, 0.5],
             [Fraction(1, 3), 0.3333333333333333, 1], [-0.0, 0.0], [0.0, -0.0], ['b', 'a', 'ab'], [[1, 2], [1, 3], [1]],
             [(2,), (1, 5)], [2**64, 1e19, 2**64 + 1], [1, 'a'], [None, 1], [True, False], 'hello']
    for _ in range(25):
        lists.append([rng.choice([rng.randrange(-5, 5), rng.uniform(-5, 5), Fraction(rng.randrange(-9, 9), 4),
                                  float(rng.randrange(-5, 5))]) for _ in range(rng.randrange(1, 6))])
    for items in lists:
        for name, fn in (('max', max), ('min', min)):
            emit(name, [items], outcome(lambda: fn(items), errors))
    emit('min', [5], '!Type: object is not iterable')
    pairs = [(1, 2), (2, 1), (1, 1.0), (1.0, 1), (-0.0, 0.0), (math.nan, 1.0), (1.0, math.nan), (Fraction(1, 2), 0.5),
             ('a', 'b'), (1, 'a')]
    for a, b in pairs:
        for name, fn in (('max2', max), ('min2', min)):
            emit(name, [a, b], outcome(lambda: fn(a, b), errors))
    for items in ([9007199254740992.0, 9007199254740993], [9007199254740993, 9007199254740992.0]):
        for name, is_max in (('max', True), ('min', False)):
            emit(name, [items], lit(runtime_min_max(items, is_max)), deliberate=True)


# --------------------------------------------------------------------------
# sum and fsum

def runtime_sum(items, start=0):
    """py_sum: integer runs exact, then Neumaier-compensated doubles when every
    remaining element is a number, else + in order."""
    acc = start
    i = 0
    while i < len(items) and type(acc) is int and type(items[i]) in (bool, int):
        acc = acc + items[i]
        i += 1
    if i == len(items):
        return acc
    rest = items[i:]
    if all(type(v) in (bool, int, float) for v in [acc] + rest):
        s, c = float(acc), 0.0
        for v in rest:
            x = float(v)
            t = s + x
            c += ((s - t) + x) if abs(x) <= abs(s) else ((x - t) + s)
            s = t
        return s + c if math.isfinite(c) and c != 0.0 else s
    for v in rest:
        acc = acc + v
    return acc


def runtime_fsum(items):
    """py_fsum: exact partials with no special treatment of infinities."""
    partials = []
    for v in items:
        x = float(v)
        kept = []
        for y in partials:
            hi = x + y
            lo = x - (hi - y) if abs(y) > abs(x) else y - (hi - x)
            if lo != 0.0:
                kept.append(lo)
            x = hi
        partials = kept + [x]
    if not partials:
        return 0.0
    n = len(partials) - 1
    hi = partials[n]
    lo = 0.0
    while n > 0:
        x = hi
        n -= 1
        y = partials[n]
        hi = x + y
        lo = y - (hi - x)
        if lo != 0.0:
            break
    if n > 0 and ((lo < 0.0 and partials[n - 1] < 0.0) or (lo > 0.0 and partials[n - 1] > 0.0)):
        y = lo * 2.0
        x = hi + y
        if x - hi == y:
            hi = x
    return hi


def sum_cases():
    sum_errors = {TypeError: lambda e: '!Type: object is not iterable' if 'not iterable' in str(e) else '!Type'}
    lists = [[1, 2, 3], [0.1] * 10, [1, 2.5], [[1], [2]], [Fraction(1, 3)] * 3, [], [2**63, 2**63, -2**64],
             [1, 2, 0.5, 3], [1e100, 1.0, -1e100], [True, True, 3], [1.5, Fraction(1, 2)], [math.inf, -math.inf],
             [2**1100, 0.5], [1, 'a'], ['a'], [0.1, 0.2, 0.3], [1e16, 1.0, -1e16]]
    for _ in range(20):
        lists.append([rng.choice([rng.uniform(-1, 1), rng.randrange(-100, 100), math.ldexp(rng.random(), rng.randrange(-60, 60))])
                      for _ in range(rng.randrange(1, 12))])
    for items in lists:
        try:
            expected = lit(runtime_sum(items))
        except TypeError as e:
            expected = sum_errors[TypeError](e)
        except OverflowError:
            expected = '!Overflow'
        cpython = outcome(lambda: sum(items), {**sum_errors, OverflowError: '!Overflow'})
        emit('sum', [items], expected, deliberate=(expected != cpython))
    emit('sum', [5], '!Type: object is not iterable')
    for items, start in [([[1], [2]], []), (['a', 'b'], ''), ([1, 2], True), ([1, 2], 0.5), ([0.5], 1),
                         ([Fraction(1, 2)], Fraction(1, 2)), ([1, 2], 2**64), ([1.0], [])]:
        try:
            expected = lit(runtime_sum(items, start))
        except TypeError:
            expected = '!Type'
        cpython = outcome(lambda: sum(items, start), {TypeError: '!Type'})
        emit('sum_start', [items, start], expected, deliberate=(expected != cpython))

    fsum_errors = {TypeError: lambda e: '!Type: object is not iterable' if 'not iterable' in str(e) else '!Type: a number is required',
                   OverflowError: '!Overflow', ValueError: '!Value'}
    lists = [[0.1] * 10, [1e100, 1.0, -1e100], [], [1, 2**53, 1], [1e308, 1e308, -1e308], [math.inf, 1.0], [math.inf],
             [math.nan], [1e-16, 1.0, 1e-16], [0.1, 0.2, 0.3, -0.6], [Fraction(1, 3), True], ['a'], [None],
             [1.7976931348623157e308, 9.979201547673598e291], [-0.0], [-0.0, -0.0]]
    for _ in range(25):
        lists.append([math.ldexp(rng.uniform(-1, 1), rng.randrange(-80, 80)) for _ in range(rng.randrange(1, 15))])
    for items in lists:
        cpython = outcome(lambda: math.fsum(items), fsum_errors)
        try:
            expected = lit(runtime_fsum(items))
        except (TypeError, ValueError):
            expected = cpython
        deliberate = expected != cpython
        if deliberate and expected == 'nan' and cpython == 'nan':
            deliberate = False
        emit('fsum', [items], expected, deliberate=deliberate)
    emit('fsum', [5], '!Type: object is not iterable')


def main():
    texts()
    numbers()
    containers()
    min_max_cases()
    sum_cases()
    write_table('gen_builtins_cases.py', cpython_version(), rows, differs)


if __name__ == '__main__':
    main()
