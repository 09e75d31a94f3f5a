#!/usr/bin/env python3
"""Generates data/diff_re_syntax.tsv: which pattern texts CPython 3.11's re
compiles, its exact error message (with position, and line and column for a
text of several lines) for those it refuses, and what the escapes that the
runtime rewrites for its engine match.

Regenerate:  python3 qv-engine/tests/gen_re_syntax_cases.py > qv-engine/tests/data/diff_re_syntax.tsv

Operations (registered in test_pyre.cpp), one line each:
  re_compile   pattern               -> None, or the error "re.error: ..."
  re_search    pattern, text, pos    -> as in gen_re_cases.py

The rows under '# differs:' at the end hold the runtime's own results:
  - "(?a)" (ASCII classes) is refused: the engine has no such flag;
  - "x{,}" is the literal text, as the runtime's translation writes braces
    that hold only a comma (CPython repeats x from 0 times on);
  - a repetition count above 65535 is refused by the engine (CPython allows
    counts below 2**32 - 1).
"""
import re
import sys
from pyliteral import cpython_version, lit

REFUSED_OR_NOT = [
    # Escapes Python refuses or reads its own way.
    r"\x", r"\xg", r"\x4", r"\x41", r"a\x", r"[\x]", r"[\x4g]", r"\u", r"\u12", r"\u00e9", r"\U0001F600",
    r"\U00110000", r"\N", r"\N{", r"\N{}", r"\N{LATIN SMALL LETTER A}", r"\N{latin small letter a}", r"\N{NOPE}",
    r"[\N{LATIN SMALL LETTER A}]", r"\N{LATIN SMALL LETTER A", r"\g<0>", r"\g<1>", r"(a)\g<1>", r"\K", r"a\K",
    r"\Qa\E", r"\R", r"\h", r"\H", r"\X", r"\e", r"\z", r"\G", r"\C", r"\E", r"\p{L}", r"\P{L}", r"\o{101}",
    r"\cA", r"\k<n>", r"\v", r"[\v]", r"\1", r"(a)\2", r"(a\1)", r"\8", r"\0", r"\07", r"\777", r"\100", r"[\1]",
    r"[\A]", r"[\b]", r"[\B]", r"[\Z]", r"[\z]", r"[\h]", r"[\8]", r"[\777]", r"\é", "a\n\\x", "a\nb\n\\K",
    # Group extensions of the engine that Python does not have.
    "(?R)", "(?1)", "(a)(?1)", "(?|a|b)", "(?C)", "(?C1)", "(*FAIL)", "(*ACCEPT)", "a(*SKIP)", "(?<n>a)",
    "(?'n'a)", r"(?<n>a)\k<n>", "(?P<n>a)(?P>n)", "(?P<n>a)(?&n)", "(?^)", "(?J)", "(?U)", "(?n)", "(?",
    "(?<", "(?P", "(?Px)", "(?<x)", "(?#x", "(?#x)", r"(?#x\)y)z", r"(?#x\)", "(?P=a\\b)", "(?P<a'b>x)",
    r"(?\N{EM DASH})", "(?ié)", "(?<=a|bc)(", "a{,}b{,}",
    # Python's own extensions.
    "a++", "a*+", "a?+", "a{1,2}+", "(?>a)", "(?:a|b)*+", "(?P<n>a)(?P=n)", "(?P=n)", "(?P<n>a(?P=n))",
    "(?P<a b>x)", "(?P<>x)", "(?P<1>x)", "(?P<é>x)", "(a)(?P<a>b)(?P<a>c)", "(a)(?(1)a|b)", "(?(1)a|b)(x)",
    "(?(1)a|b)", "(?(0)a)", "(?(x)a)", "(?(a-b)x)", "(?(?=a)b)", "(?(2)x)(a)", "(?(2)x)(a)(b)",
    "(?P<a>x)(?(a)y)",
    # Inline flags.
    "(?i)a", "a(?i)", "(?i)(?x)a", "x|(?i)a", "(?:(?i)a)", "(?#c)(?i)a", "(?aiLmsux)", "(?-i:a)", "(?i-s:a)",
    "(?iJ)", "(?i-J:a)", "(?u)a", "(?-u:a)", "(?au)", "(?i-i:a)", "(?ii)", "(?i", "(?-", "(?i-", "(?i-s",
    "(?u:a)",
    # Repeats.
    "a**", "a{2}{3}", "*", "+a", "?", "{2}", "a|*", "|*", "(*)", "^*", "$*", r"\b*", r"\A*", "(?i)*",
    "a(?#x)*", "(?=a)*", "(?=a)?", "a{,3}", "a{3,2}", "a{2}*", "a*{2}", "(?x)a * ", "(?x)a* ?", "(?x)a*  +",
    "a{2}?", "()*", r"(a)\10", r"\x41\x{",
    # Look-behinds must be of one width.
    "(?<=a|bc)d", "(?<=ab|cd)e", "(?<=a{2}|bc)d", "(?<=a{2,3})b", "(?<=(?:a|b)c|de)f", "(?<!a|bc)d",
    r"(?<=\d\w|[ab]\.)x", r"(?<=a(?=b)|c)x", r"(?<=\b\A|c)x", "(?<=(a)|b)x", "(?<=a{0}|)x", "(?=a|bc)d",
    r"(?<=(ab|cd)|ef)x", r"(?<=\x41|\N{EM DASH})x", r"(?<=(?:a|bc))x",
    r"(?<=a+)b", r"(?<=a*)b", r"(?<=a?)b", r"(?<=a{2}b{3})c", r"(?<=x(?<=a|bc))d",
    # Brackets.
    "(a", "((a)", "a)", "[a", "[]", "[]a]", "(?x)a # (", "(?x)a # [\nb",
]

SEARCHES = [
    (r"\v", "a\x0b\n"), (r"\v", "\n"), (r"[\v]", "\n\x0b"), (r"\u00e9", "café"), (r"\U0001F600", "x😀"),
    (r"\N{EM DASH}", "a—b"), (r"\N{latin small letter e with acute}", "café"), (r"[\N{LATIN SMALL LETTER A}-c]+", "xabcd"),
    (r"\N{LATIN CAPITAL LETTER GHA}", "Ƣ"), (r"\101", "xA"), (r"[\101-\103]+", "ABCD"), (r"\0", "a\0"),
    (r"\07", "\x07"), (r"\x41", "xA"), (r"(a)\1", "aa"), (r"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\10", "abcdefghijj"),
    (r"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\100", "abcdefghij@"), (r"\141", "xa"), (r"[\141]", "xa"), (r"[\0]", "\0"),
    (r"a++b", "aab"), (r"a++a", "aaa"), (r"(?>a+)a", "aaa"), (r"(?u)\w+", "été!"), (r"(?i-s:A.)", "a\n"),
    (r"\é", "café"), (r"(a)?(?(1)b|c)", "ab"), (r"(a)?(?(1)b|c)", "c"), (r"(?P<n>a)?(?(n)b|c)", "xc"),
    (r"(?P<n>[ab])(?P=n)", "abb"), (r"\a\f\t", "\a\f\t"), (r"[\b]", "a\bb"), (r"(?x) a b # c [", "ab"),
    (r"(?x)[ ]a", " a"), (r"a{,2}b", "aaab"),
]

DIFFERS = [
    ("re_compile", r"(?a)\w", "!Other: re.error: unrecognized character after (? or (?-"),
    ("re_compile", "a{70000}", "!Other: re.error: number too big in {} quantifier"),
]
DIFFERS_SEARCH = [
    ("x{,}", "xx{,}", "((1, 5), (), ())"),
]


def project(m):
    if m is None:
        return None
    return (m.span(), m.groups(), tuple(m.span(g) for g in range(1, len(m.groups()) + 1)))


def compiled(p):
    try:
        re.compile(p)
        return "None"
    except re.error as e:
        return "!Other: re.error: " + str(e)


def main():
    out = sys.stdout
    out.write("# Generated by gen_re_syntax_cases.py from %s; do not edit.\n" % cpython_version())
    for p in REFUSED_OR_NOT:
        out.write("\t".join(["re_compile", lit(p), compiled(p)]) + "\n")
    for p, s in SEARCHES:
        out.write("\t".join(["re_search", lit(p), lit(s), "0", lit(project(re.search(p, s)))]) + "\n")
    out.write("# differs: the engine's own limits and the runtime's braces (see the script).\n")
    for op, p, expected in DIFFERS:
        out.write("\t".join([op, lit(p), expected]) + "\n")
    for p, s, expected in DIFFERS_SEARCH:
        out.write("\t".join(["re_search", lit(p), lit(s), "0", expected]) + "\n")


if __name__ == "__main__":
    main()
