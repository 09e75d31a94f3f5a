"""Math trees of the catalogue from a short TeX-like notation.

    x_{ab}^{2}  x_a  x'        scripts (a script is always a group) and a prime
    \\frac{a}{b}  \\frac0{a}{b} fraction; frac0 draws no bar
    \\sqrt{x}  \\sqrt[3]{x}     roots
    \\p{..} \\b{..} \\ceil{..} \\abs{..}   delimiters that grow: ( ) [ ] ⌈ ⌉ | |
    \\sum_{i} \\prod_{i} \\max_{i} \\int_{a}^{b}   big operators with limits
    \\bar{x} \\dot{x} \\hat{x} \\vec{x}   accents
    \\bf{V}  \\w{GHI}  \\rm{kPa}  \\t{prose}   bold symbol, word name, upright text, prose
    \\m{a & b \\\\ c & d}      matrix in brackets
    \\,  \\:  \\;  \\quad       spaces of 0.17, 0.25, 0.28 and 1 em
    {..}                      a group

Letters: each letter is an italic identifier, except a known function name
(cos, ln, ...) outside scripts, which is upright text; \\w{..} writes a
name of several letters as one identifier. Numbers are
numerals; = + − < > ≤ ≥ · × ⇒ ∈ ≈ ∘ are operators ("-" becomes "−"); "," and
";" punctuation; Greek small letters italic; anything else upright text.
"""
import functools
import re

FUNCTIONS = {"cos", "sin", "tan", "ln", "exp", "sinh", "cosh", "tanh", "acos", "asin", "atan", "arccos", "arcsin",
             "arctan", "log", "min", "max", "sgn", "clip", "sqrt", "for", "if", "Re", "Im", "erf", "deg", "rad"}
OPERATORS = set("=+−-<>≤≥·×⇒∈≈∘")
PUNCT = set(",;")
GREEK = set("αβγδεζηθικλμνξοπρστυφχψωϕϑϵ")
SPACES = {",": 0.17, ":": 0.25, ";": 0.28}
BIG = {"sum": "∑", "prod": "∏", "int": "∫", "max": "max", "min": "min"}
DELIMS = {"p": ("(", ")"), "b": ("[", "]"), "ceil": ("⌈", "⌉"), "floor": ("⌊", "⌋"), "abs": ("|", "|")}
ACCENTS = {"bar", "dot", "hat", "vec", "ddot", "ring", "tilde"}


class Parser:
    def __init__(self, text, script=False):
        self.s = text
        self.i = 0
        self.script = script  # inside a script: letters are always single identifiers

    def error(self, what):
        raise ValueError(f"{what} at {self.i} in {self.s!r}")

    def peek(self):
        return self.s[self.i] if self.i < len(self.s) else ""

    def skip_blanks(self):
        while self.peek().isspace():
            self.i += 1

    def braced(self):
        """The raw text inside {...} (nested braces kept)."""
        self.skip_blanks()
        if self.peek() != "{":
            self.error("expected {")
        depth, start = 0, self.i
        while self.i < len(self.s):
            c = self.s[self.i]
            depth += c == "{"
            depth -= c == "}"
            self.i += 1
            if depth == 0:
                return self.s[start + 1:self.i - 1]
        self.error("unclosed {")

    def group_arg(self, script=None):
        return ["g", parse_list(self.braced(), self.script if script is None else script)]

    def script_arg(self):
        """A script: {...} or one character or number."""
        self.skip_blanks()
        if self.peek() == "{":
            return self.group_arg(script=True)
        m = re.compile(r"[0-9]+(?:\.[0-9]+)?|\\[A-Za-z]+|.").match(self.s, self.i)
        self.i = m.end()
        return ["g", parse_list(m.group(0), True)]

    def command(self):
        m = re.compile(r"\\([A-Za-z]+[0-9]?|.)").match(self.s, self.i)
        self.i = m.end()
        name = m.group(1)
        if name in SPACES:
            return ["s", SPACES[name]]
        if name == "quad":
            return ["s", 1.0]
        if name in ("frac", "frac0"):
            num, den = self.group_arg(), self.group_arg()
            return ["f", num, den, 0] if name == "frac0" else ["f", num, den]
        if name == "sqrt":
            index = None
            self.skip_blanks()
            if self.peek() == "[":
                j = self.s.index("]", self.i)
                index = ["g", parse_list(self.s[self.i + 1:j])]
                self.i = j + 1
            radicand = self.group_arg()
            return ["q", radicand, index] if index else ["q", radicand]
        if name in DELIMS:
            opening, closing = DELIMS[name]
            return ["d", opening, closing, self.group_arg()]
        if name in BIG:
            lower = upper = None
            for _ in range(2):
                self.skip_blanks()
                if self.peek() == "_":
                    self.i += 1
                    lower = self.script_arg()
                elif self.peek() == "^":
                    self.i += 1
                    upper = self.script_arg()
            return ["L", BIG[name], lower, upper]
        if name in ACCENTS:
            return ["a", name, self.group_arg()]
        if name == "bf":
            return ["k", self.braced()]
        if name == "w":
            return ["i", self.braced()]
        if name == "rm":
            return ["r", self.braced()]
        if name == "t":
            return ["t", self.braced()]
        if name == "m":
            rows = [[["g", parse_list(cell)] for cell in row.split("&")] for row in self.braced().split("\\\\")]
            return ["m", rows, "[", "]", "c"]
        if name in FUNCTIONS:
            return ["r", name]
        if name in ("{", "}"):
            return ["r", name]
        self.error("unknown command \\" + name)

    def atom(self):
        c = self.peek()
        if c == "\\":
            return self.command()
        if c == "{":
            return self.group_arg()
        m = re.compile(r"[0-9]+(?:\.[0-9]+)?").match(self.s, self.i)
        if m:
            self.i = m.end()
            return ["n", m.group(0)]
        m = re.compile(r"[A-Za-z]+").match(self.s, self.i)
        if m:
            word = m.group(0)
            if word in FUNCTIONS and not self.script:
                self.i = m.end()
                return ["r", word]
            self.i += 1  # letters are single identifiers; \\w{..} writes a name
            return ["i", word[0]]
        self.i += 1
        if c in OPERATORS:
            return ["o", "−" if c == "-" else c]
        if c in PUNCT:
            return ["p", c]
        if c in GREEK:
            return ["i", c]
        return ["r", c]

    def nodes(self):
        out = []
        while True:
            self.skip_blanks()
            c = self.peek()
            if not c:
                return out
            if c in "_^'" and out:
                self.i += 1
                base = out.pop()
                if c == "'":
                    out.append(["^", base, ["r", "′"]])
                    continue
                script = self.script_arg()
                if base[0] == "L":  # a big operator takes scripts as limits
                    base = list(base)
                    base[2 if c == "_" else 3] = script
                    out.append(base)
                elif c == "_" and base[0] == "^":
                    out.append(["^_", base[1], script, base[2]])
                elif c == "^" and base[0] == "_":
                    out.append(["^_", base[1], base[2], script])
                else:
                    out.append(["_" if c == "_" else "^", base, script])
                continue
            out.append(self.atom())


def parse_list(text, script=False):
    return Parser(text, script).nodes()


def tree(text):
    """The math tree of a notation text: always a group at the root."""
    return ["g", parse_list(text)]


# ---------------------------------------------------------------------------
# Styled runs of a tree, for capabilities whose equation is given only as a tree.

PLAIN, SUPER, SUB = 0, 1, 2
RELATIONS = set("=<>≤≥⇒∈≈")


def add_run(runs, text, style):
    """Appends text in style to the runs [[text, style], ...]: joined to the
    last run when that has the same style; empty text adds nothing."""
    if not text:
        return
    if runs and runs[-1][1] == style:
        runs[-1][0] += text
    else:
        runs.append([text, style])


def runs_of_tree(node):
    runs = []
    add = functools.partial(add_run, runs)

    def compound(n):
        return n[0] == "g" and (len([c for c in n[1] if c[0] != "s"]) > 1 or n[1][0][0] in ("f",))

    def operand(n):
        """A node that a blank separates from a neighbouring operand."""
        if n[0] in ("o", "p", "s", "t"):
            return False
        if n[0] == "r" and n[1] in "()[]|/′":
            return False
        return True

    def opens(n):
        return n[0] == "g" and bool(n[1]) and n[1][0] == ["r", "("]

    def walk(n, style, first=False):
        """Adds the runs of node n; first: n opens its group (a sign, not an operator)."""
        tag = n[0]
        if tag in ("i", "k", "n", "r", "t"):
            add(n[1], style)
        elif tag == "o":
            spaced = style == PLAIN and not first and (n[1] in RELATIONS or n[1] in "+−")
            add(f" {n[1]} " if spaced else n[1], style)
        elif tag == "p":
            add(n[1], style)
        elif tag == "s":
            add("    " if n[1] >= 0.99 else " ", style)
        elif tag == "g":
            previous = None
            for c in n[1]:
                joined = previous is not None and previous[0] == "n" and c[0] in ("i", "g", "d")
                if (style == PLAIN and previous is not None and operand(previous) and operand(c) and not joined
                        and not opens(c)):
                    add(" ", style)
                walk(c, style, previous is None)
                previous = c
        elif tag in ("_", "^"):
            walk(n[1], style)
            walk(n[2], SUB if tag == "_" else SUPER)
        elif tag == "^_":
            walk(n[1], style)
            walk(n[2], SUB)
            walk(n[3], SUPER)
        elif tag == "f":
            for part, last in ((n[1], False), (n[2], True)):
                wrap = compound(part)
                add("(" if wrap else "", style)
                walk(part, style)
                add(")" if wrap else "", style)
                if not last:
                    add("/", style)
        elif tag == "q":
            sign = "∛" if len(n) > 2 and n[2] == ["g", [["n", "3"]]] else "√"
            wrap = compound(n[1]) or n[1][1][0][0] not in ("n", "i")
            add(sign + ("(" if wrap else ""), style)
            walk(n[1], style)
            add(")" if wrap else "", style)
        elif tag == "d":
            add(n[1], style)
            walk(n[3], style)
            add(n[2], style)
        elif tag == "L":
            add(n[1], style)
            if n[2]:
                walk(n[2], SUB)
            if n[3]:
                walk(n[3], SUPER)
            add(" ", style)
        elif tag == "a":
            walk(n[2], style)
            add({"bar": "\u0304", "dot": "\u0307", "hat": "\u0302"}.get(n[1], ""), style)
        elif tag == "m":
            add("[", style)
            for r, row in enumerate(n[1]):
                if r:
                    add("; ", style)
                for c, cell in enumerate(row):
                    if c:
                        add(", ", style)
                    walk(cell, style)
            add("]", style)
        else:
            raise ValueError(f"no runs for {tag}")

    walk(node, PLAIN)
    return [[t, s] for t, s in runs]
