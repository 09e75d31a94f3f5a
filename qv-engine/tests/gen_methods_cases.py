#!/usr/bin/env python3
"""Generates data/diff_methods.tsv: methods called by name on strs, lists,
dicts and sets, with expected results from CPython 3.11.

Regenerate:  python3 qv-engine/tests/gen_methods_cases.py > qv-engine/tests/data/diff_methods.tsv

Operation: method (receiver, name, arg...) -> (result, receiver afterwards),
or the error. Error messages are compared only where the runtime uses
CPython's words ("substring not found", "list.remove(x): x not in list",
"... is not in list", a KeyError's repr); otherwise only the kind. A
keys(), values() or items() view is compared as the list the runtime gives.

Where a cheap model of the runtime's own rule exists (white space, the case
predicates, title, the order of set results) every case is computed by both
CPython and the model; where they disagree the model's answer is expected
and the row goes under '# differs:'. The hand-written rows there list the
other deliberate differences:
  - no startswith; split takes no maximum and splits at '' between every
    character; replace reads no count; find, count and endswith read no end;
    list.index reads no start;
  - the fill of ljust/rjust/center is the first character of any str (an
    empty one is a space); a start of more than 64 bits is refused; the strip
    family and split need a str (None is refused);
  - white space is the Unicode White_Space property (U+001C..U+001F are
    not); isdigit accepts only ASCII digits; isalpha is the Alphabetic
    property; isupper/islower need an alphabetic character and no character
    of the other case (CJK text is both, so is a titlecase letter);
  - title starts words only after a space and maps the first character to
    upper case (not title case);
  - translate refuses bool values and surrogates and needs a dict table;
  - lists have popleft, discard, add and update and no sort; pop on an empty
    list is an Index error whatever its argument;
  - dict.update needs a dict; sets keep first-seen order and pop the first
    element.
"""
import copy
import random
import sys

from pyliteral import OrderedSet, cpython_version, lit

rng = random.Random(20261213)

WHITE_SPACE = set('\t\n\x0b\x0c\r \x85\xa0\u1680\u2028\u2029\u202f\u205f\u3000') | {
    chr(c) for c in range(0x2000, 0x200B)}

AGREED_MESSAGES = ('substring not found', 'list.remove(x): x not in list')
KINDS = {ValueError: 'Value', TypeError: 'Type', KeyError: 'Key', IndexError: 'Index',
         AttributeError: 'Unsupported', OverflowError: 'Overflow'}


def error_lit(e):
    kind = KINDS[type(e)]
    message = str(e)
    if isinstance(e, KeyError) or message in AGREED_MESSAGES or message.endswith(' is not in list'):
        return '!%s: %s' % (kind, message)
    return '!' + kind


def cpython(receiver, name, args):
    r = copy.deepcopy(receiver)
    try:
        result = getattr(r, name)(*args)
    except Exception as e:  # noqa: BLE001 - every error becomes its kind
        return error_lit(e)
    return lit((result, r))


# --- models of the runtime's own rules ---------------------------------------

def model_strip(text, side):
    b, e = 0, len(text)
    if side != 'r':
        while b < e and text[b] in WHITE_SPACE:
            b += 1
    if side != 'l':
        while e > b and text[e - 1] in WHITE_SPACE:
            e -= 1
    return text[b:e]


def model_split(text):
    out, piece = [], ''
    for c in text + ' ':
        if c in WHITE_SPACE:
            if piece:
                out.append(piece)
            piece = ''
        else:
            piece += c
    return out


def model_title(text):
    words = []
    for w in text.split(' '):
        if w:
            w = w[0].upper() + w.lower()[len(w[0].lower()):]
        words.append(w)
    return ' '.join(words)


def model_str(text, name, args):
    """The runtime's answer where it has its own rule, else None."""
    if args:
        return None
    if name in ('strip', 'lstrip', 'rstrip'):
        return lit((model_strip(text, {'strip': 'b', 'lstrip': 'l', 'rstrip': 'r'}[name]), text))
    if name == 'split':
        return lit((model_split(text), text))
    if name == 'title':
        return lit((model_title(text), text))
    if name == 'isspace':
        return lit((bool(text) and all(c in WHITE_SPACE for c in text), text))
    if name == 'isdigit':
        return lit((bool(text) and all('0' <= c <= '9' for c in text), text))
    if name == 'isupper':
        return lit((any(c.isalpha() for c in text) and not any(c.islower() for c in text), text))
    if name == 'islower':
        return lit((any(c.isalpha() for c in text) and not any(c.isupper() for c in text), text))
    return None


def first_seen(values):
    out = []
    for v in values:
        if v not in out:
            out.append(v)
    return out


def model_set(receiver, name, args):
    """(result, members afterwards) in the runtime's first-seen order, or None
    when the call fails (CPython's error is then expected)."""
    snap = list(receiver)
    if name in ('add', 'discard', 'remove'):
        x = args[0]
        if x in snap:
            return None, ([e for e in snap if e != x] if name != 'add' else snap)
        if name == 'remove':
            return None
        return None, (snap + [x] if name == 'add' else snap)
    try:
        others = [list(a) for a in args]
    except TypeError:
        return None
    if name == 'union':
        return OrderedSet(first_seen(snap + [v for o in others for v in o])), snap
    if name == 'intersection':
        return OrderedSet([x for x in snap if all(x in o for o in others)]), snap
    if name == 'difference':
        return OrderedSet([x for x in snap if not any(x in o for o in others)]), snap
    if name == 'symmetric_difference':
        x = first_seen(others[0])
        return OrderedSet([e for e in snap if e not in x] + [v for v in x if v not in snap]), snap
    if name == 'issubset':
        return all(e in others[0] for e in snap), snap
    if name == 'issuperset':
        return all(v in snap for v in others[0]), snap
    if name == 'isdisjoint':
        return not any(e in others[0] for e in snap), snap
    if name == 'copy':
        return OrderedSet(snap), snap
    if name == 'clear':
        return None, []
    raise ValueError(name)


# --- cases -------------------------------------------------------------------

TEXTS = ['', 'a', 'abc', 'hello world', 'aaaa', 'abcabcab', 'héllo', 'Ünïcödé text', 'ΑΣ', 'ΟΔΟΣ ΟΔΟΣ.',
         'Привет мир', 'straße', 'ǅemal', '中文字', 'x😀y😀', '  padded\t\n', '\u3000full\u2003width ',
         'a\x1cb', '٣4', '12', '-42', '+7', 'Hello  wORLD', 'MiXeD CaSe', 'ᾳ ῼ', 'ﬁne', 'İstanbul', 'ŉ',
         'a,b,,c', 'one two  three']


def str_cases():
    rows = []
    for t in TEXTS:
        for name in ('upper', 'lower', 'title', 'strip', 'lstrip', 'rstrip', 'split', 'isdigit', 'isascii',
                     'isalpha', 'isspace', 'isupper', 'islower'):
            rows.append((t, name, []))
        subs = {'', t[:1], t[1:3], t[-2:], 'zz', 'é', 'a'}
        for sub in sorted(subs):
            rows.append((t, 'find', [sub]))
            rows.append((t, 'index', [sub]))
            rows.append((t, 'count', [sub]))
            rows.append((t, 'endswith', [sub]))
            if sub:
                rows.append((t, 'split', [sub]))
                rows.append((t, 'replace', [sub, '<>']))
        rows.append((t, 'replace', ['', '-']))
        n = len(t)
        for start in sorted({-n - 2, -n, -1, 0, 1, n, n + 1, rng.randrange(-n - 3, n + 4)}):
            sub = rng.choice(sorted(subs))
            rows.append((t, rng.choice(['find', 'index', 'count']), [sub, start]))
            rows.append((t, 'endswith', [(t[-1:], 'q'), start]))
        for width in sorted({-3, 0, n - 1, n, n + 1, n + 2, n + 5}):
            for name in ('ljust', 'rjust', 'center'):
                rows.append((t, name, [width]))
                rows.append((t, name, [width, '*']))
            rows.append((t, 'zfill', [width]))
        rows.append((t, 'strip', ['ao ']))
        rows.append((t, 'lstrip', [t[:2]]))
        rows.append((t, 'rstrip', [t[-2:]]))
        rows.append(('-', 'join', [t]))
        rows.append((t, 'join', [['x', 'y', 'z']]))
        rows.append((t, 'translate', [{97: 'A', 98: None, 233: 69, 0x3a3: 'S'}]))
    rows += [
        ('abc', 'find', [5]), ('abc', 'find', ['b', 1.5]), ('abc', 'find', []), ('abc', 'endswith', [('x', 1)]),
        (' ', 'join', [[1, 2]]), ('-', 'join', [5]), ('abc', 'translate', [{97: 1.5}]),
        ('abc', 'translate', [{97: -1}]), ('abc', 'translate', [{97: 0x110000}]), ('', 'translate', [5]),
        ('abc', 'translate', [{97.0: 'x', 99: 0x1F600}]), ('ab', 'ljust', ['3']), ('ab', 'ljust', [3, 5]),
    ]
    return rows


def list_cases():
    rows = []
    lists = [[], [1], [1, 2, 3], [1, 1.0, True, 2], ['a', 'b', 'a'], [[1], (2,), {'k': 3}]]
    for l in lists:
        n = len(l)
        rows.append((l, 'pop', []))
        for i in sorted({-n - 1, -n, -1, 0, n - 1, n}):
            rows.append((l, 'pop', [i]))
            rows.append((l, 'insert', [i, 'new']))
        rows.append((l, 'insert', [-10, 0]))
        rows.append((l, 'insert', [10, 0]))
        rows.append((l, 'insert', [True, 0]))
        for x in (1, 1.0, 'a', [1], 7):
            rows.append((l, 'remove', [x]))
            rows.append((l, 'index', [x]))
            rows.append((l, 'count', [x]))
        rows.append((l, 'append', [[1, 2]]))
        rows.append((l, 'extend', ['xy']))
        rows.append((l, 'extend', [(1, 2)]))
        rows.append((l, 'extend', [{'k': 0}]))
        rows.append((l, 'extend', [5]))
        for name in ('clear', 'copy', 'reverse'):
            rows.append((l, name, []))
    rows += [((1, 2, 2), 'count', [2.0]), ((1, 2), 'index', [5]), ((1, 2), 'index', [2]),
             ([1, 2, 3], 'pop', [1.0]), ([1], 'append', [])]
    return rows


def dict_cases():
    rows = []
    dicts = [{}, {'a': 1}, {'a': 1, 'b': 2, 'c': 3}, {1: 'x', 2.5: 'y'}]
    for d in dicts:
        for k in ('a', 'b', 1, 1.0, True, 2.5, 'z'):
            rows.append((d, 'get', [k]))
            rows.append((d, 'get', [k, 0]))
            rows.append((d, 'pop', [k]))
            rows.append((d, 'pop', [k, None]))
        for name in ('keys', 'values', 'items', 'copy', 'clear'):
            rows.append((d, name, []))
        rows.append((d, 'update', [{'a': 5, 'z': 0}]))
        rows.append((d, 'update', [{1.0: 'one'}]))
        rows.append((d, 'update', [{}]))
    rows.append(({'a': 1}, 'get', []))
    return rows


def set_cases():
    rows = []
    sets = [[], [1, 2], [1, 2, 3], [0, 5, 6]]
    others = [[], [2, 3], (3, 4), [5, 5, 1], (4, 0), [2.0, True]]
    for s in sets:
        for name in ('union', 'intersection', 'difference'):
            rows.append((s, name, []))
            for o in others:
                rows.append((s, name, [o]))
            rows.append((s, name, [others[1], others[2]]))
        for o in others:
            for name in ('symmetric_difference', 'issubset', 'issuperset', 'isdisjoint'):
                rows.append((s, name, [o]))
        for x in (1, 1.0, 7):
            for name in ('add', 'discard', 'remove'):
                rows.append((s, name, [x]))
        rows.append((s, 'union', [5]))
        rows.append((s, 'copy', []))
        rows.append((s, 'clear', []))
    return rows


def expected_set(members, name, args):
    """CPython's result, and the runtime's where its first-seen order differs."""
    got = cpython(set(members), name, args)
    model = model_set(members, name, args)
    if model is None:
        return got, None
    ours = lit((model[0], OrderedSet(model[1])))
    return got, (ours if ours != got else None)


# The runtime's answers that differ from CPython on purpose (see above).
DIFFERS = [
    ('abc', 'startswith', ['a'], '!Unsupported: str.startswith'),
    ('a b c', 'split', [' ', 1], "(['a', 'b', 'c'], 'a b c')"),
    ('abc', 'split', [''], "(['', 'a', 'b', 'c', ''], 'abc')"),
    ('abc', 'split', [None], '!Type: a str is required'),
    ('abc', 'strip', [None], '!Type: a str is required'),
    ('aaa', 'replace', ['a', 'b', 1], "('bbb', 'aaa')"),
    ('abcabc', 'find', ['c', 0, 2], "(2, 'abcabc')"),
    ('abcabc', 'count', ['c', 0, 2], "(2, 'abcabc')"),
    ('abc', 'endswith', ['c', 0, 2], "(True, 'abc')"),
    ('abc', 'find', ['b', 2 ** 70], '!Unsupported: an integer beyond 64 bits'),
    ('a', 'ljust', [3, 'xyz'], "('axx', 'a')"),
    ('a', 'rjust', [3, ''], "('  a', 'a')"),
    ('\u0663', 'isdigit', [], "(False, '\u0663')"),
    ('\xb2', 'isdigit', [], "(False, '\xb2')"),
    ('\u216b', 'isalpha', [], "(True, '\u216b')"),
    ("they're", 'title', [], "(\"They're\", \"they're\")"),
    ('\u01c6a', 'title', [], "('\u01c4a', '\u01c6a')"),
    ('abc', 'translate', [{97: True}], '!Type: character mapping must return integer, None or str'),
    ('abc', 'translate', [{97: 0xD800}], '!Value: chr() arg not in range'),
    ('abc', 'translate', [[]], '!Type: unsupported operand for translate'),
    ([], 'pop', ['x'], '!Index'),
    ([1, 2], 'sort', [], '!Unsupported: method .sort'),
    ([1, 2], 'index', [2, 5], '(1, [1, 2])'),
    ([1, 2], 'popleft', [], '(1, [2])'),
    ([1, 2], 'discard', [3], '(None, [1, 2])'),
    ([1, 2], 'add', [2.0], '(None, [1, 2])'),
    ([1], 'update', [[1, 2, 2]], '(None, [1, 2])'),
    ({'a': 1}, 'update', [[('a', 5)]], '!Unsupported: dict.update with a non-dict'),
    ({'a': 1}, 'setdefault', ['a'], '!Unsupported: method .setdefault'),
    ({3, 1, 2}, 'frobnicate', [5], '!Type: object is not iterable'),
]


def main():
    out = sys.stdout
    out.write('# Generated by gen_methods_cases.py from %s; do not edit.\n' % cpython_version())
    differs = []

    def row(receiver, name, args, expected):
        out.write('\t'.join(['method', lit(receiver), lit(name)] + [lit(a) for a in args] + [expected]) + '\n')

    for t, name, args in str_cases():
        got = cpython(t, name, args)
        ours = model_str(t, name, args)
        if ours is not None and ours != got:
            differs.append((t, name, args, ours, got))
        else:
            row(t, name, args, got)
    for receiver, name, args in list_cases() + dict_cases():
        row(receiver, name, args, cpython(receiver, name, args))
    for members, name, args in set_cases():
        got, ours = expected_set(members, name, args)
        receiver = OrderedSet(members)
        if ours is not None:
            differs.append((receiver, name, args, ours, got))
        else:
            row(receiver, name, args, got)

    out.write('# differs: the runtime\'s own rules (expected: the runtime; CPython\'s answer in the comment)\n')
    for receiver, name, args, ours, got in differs:
        out.write('# CPython: %s\n' % got)
        row(receiver, name, args, ours)
    for receiver, name, args, ours in DIFFERS:
        got = cpython(receiver, name, args)
        assert got != ours, (receiver, name, args)
        out.write('# CPython: %s\n' % got)
        if isinstance(receiver, set):
            receiver = OrderedSet(sorted(receiver))
        row(receiver, name, args, ours)


if __name__ == '__main__':
    main()
