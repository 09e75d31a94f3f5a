#!/usr/bin/env python3
"""Generate data/reader_blind3.json, blind reader question set 3.

How it was written: blind. The questions in reader_blind3_questions.py were
written from the capability records alone (each procedure's key, name,
topic, method, assumptions, inputs with meanings, kinds, choices, required
flags and defaults, and outputs with meanings), without reading the question
reader, its tests or any other question set, and without asking the reader
anything. Each of the 79 capabilities has four answerable questions, one per
register ("textbook", "phone", "given_find", "email"); 60 more questions
(15 per register) must not be solved. The expected values come only from the
structured solve road (`qv solve`), never from `qv ask`.

Regenerate (from the repository root):

    energy-systems/tests/gen_reader_blind3.py [QV]

QV is the path of the qv binary (default build/tools/qv). The script solves
every answerable record's {"key", "inputs"} request with `qv solve`, reads
the asked row from `values` (element `index` for a list output) and writes
energy-systems/tests/data/reader_blind3.json. It fails loudly if any request
does not solve, lacks the asked row, or the set's counts are off.
"""

import collections
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # leave no __pycache__ behind

from reader_blind3_questions import ANSWERABLE, REFUSED  # noqa: E402

REGISTERS = ("textbook", "phone", "given_find", "email")
OUT = os.path.join(HERE, "data", "reader_blind3.json")


def fail(msg):
    sys.stderr.write("gen_reader_blind3: " + msg + "\n")
    sys.exit(1)


def solve(qv, key, inputs):
    request = json.dumps({"key": key, "inputs": inputs})
    proc = subprocess.run([qv, "solve"], input=request, capture_output=True, text=True)
    if not proc.stdout.strip():
        fail("qv solve gave no output for %s (exit %d): %s" % (key, proc.returncode, proc.stderr.strip()))
    try:
        return json.loads(proc.stdout)
    except ValueError:
        fail("qv solve gave unreadable output for %s: %r" % (key, proc.stdout[:300]))


def check_counts():
    if len(ANSWERABLE) != 316:
        fail("expected 316 answerable questions, have %d" % len(ANSWERABLE))
    per_key = collections.defaultdict(list)
    for reg, q, key, inputs, asked in ANSWERABLE:
        if reg not in REGISTERS:
            fail("unknown register %r in %r" % (reg, q[:60]))
        per_key[key].append(reg)
    if len(per_key) != 79:
        fail("expected 79 capabilities, have %d" % len(per_key))
    for key, regs in per_key.items():
        if sorted(regs) != sorted(REGISTERS):
            fail("%s: registers %s (want one of each)" % (key, regs))
    if len(REFUSED) != 60:
        fail("expected 60 must-not-solve questions, have %d" % len(REFUSED))
    by_reg = collections.Counter(reg for reg, q, why in REFUSED)
    for reg in REGISTERS:
        if by_reg[reg] != 15:
            fail("must-not-solve: %d in register %s (want 15)" % (by_reg[reg], reg))
    questions = [r[1] for r in ANSWERABLE] + [r[1] for r in REFUSED]
    dup = [q for q, n in collections.Counter(questions).items() if n > 1]
    if dup:
        fail("duplicate questions: %r" % dup)


def main():
    qv = sys.argv[1] if len(sys.argv) > 1 else "build/tools/qv"
    if not os.path.exists(qv):
        fail("qv not found at %s (pass its path as the first argument)" % qv)
    check_counts()

    records = []
    for reg, q, key, inputs, asked in ANSWERABLE:
        m = re.fullmatch(r"(\w+)\[(\d+)\]", asked)
        symbol, index = (m.group(1), int(m.group(2))) if m else (asked, None)
        answer = solve(qv, key, inputs)
        if answer.get("outcome") != "SOLVED":
            fail("%s did not solve (%s: %s) for %r" % (key, answer.get("outcome"), answer.get("message"), q[:80]))
        rows = {row[0]: row for row in answer.get("values", [])}
        if symbol not in rows:
            fail("%s: no row %r in the answer for %r" % (key, symbol, q[:80]))
        value = rows[symbol][1]
        if index is not None:
            if not isinstance(value, list) or index >= len(value):
                fail("%s: row %r has no element %d (%r)" % (key, symbol, index, value))
            value = value[index]
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            fail("%s: row %r is not a number (%r)" % (key, symbol, value))
        record = {"q": q, "key": key, "inputs": inputs, "asked": symbol}
        if index is not None:
            record["index"] = index
        record["expected"] = value
        record["register"] = reg
        records.append(record)

    for reg, q, why in REFUSED:
        records.append({"q": q, "must_not_solve": True, "why": why, "register": reg})

    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(records, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote %s: %d answerable, %d must-not-solve" % (OUT, len(ANSWERABLE), len(REFUSED)))


if __name__ == "__main__":
    main()
