#!/usr/bin/env python3
"""Generate data/reader_blindN.json, a blind reader question set (sets 4 to 48).

The questions (reader_blindN_questions.py, beside this script) were written
blind: from the capability records alone (model.json: procedure names,
methods, assumptions, inputs with meanings/kinds/choices/defaults, outputs),
without reading how the program reads questions and without running the
reader on any of them.

Every answerable record's structured request {"key", "inputs"} is solved
with `qv solve`; `expected` is the `asked` row of the answer's `values`
(element `index` for a list-valued output). The script fails loudly when a
request does not come back SOLVED or lacks the asked row, and when the set's
shape is wrong (4 questions per capability, one per register; 15 refused
questions per register).

Regenerate:

    gen_reader_blind.py SET [QV] [OUT]

SET -- the set number N (4 to 48)

QV  -- path of the qv executable (default: $QV, else `qv` on PATH, else
       build/tools/qv)
OUT -- output JSON (default: data/reader_blindN.json beside this script)

Optional: set MODEL=/path/to/model.json to also check every key, input and
asked output against the capability records (default: energy-systems/data/
model.json when it exists).
"""
import collections
import importlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
Q = None  # the set's question module, chosen in main

REGISTERS = ("textbook", "phone", "given_find", "email")


def die(msg):
    sys.stderr.write("gen_reader_blind: ERROR: " + msg + "\n")
    sys.exit(1)


def find_qv(arg):
    if arg:
        return arg
    if os.environ.get("QV"):
        return os.environ["QV"]
    on_path = shutil.which("qv")
    if on_path:
        return on_path
    return "build/tools/qv"


def solve(qv, key, inputs):
    req = json.dumps({"key": key, "inputs": inputs})
    proc = subprocess.run([qv, "solve"], input=req, capture_output=True,
                          text=True, timeout=300)
    if proc.returncode not in (0,) and not proc.stdout.strip():
        die("qv solve failed for %s: rc=%s stderr=%s"
            % (key, proc.returncode, proc.stderr.strip()))
    try:
        return json.loads(proc.stdout)
    except ValueError:
        die("qv solve gave no JSON for %s: %r" % (key, proc.stdout[:300]))


def check_shape():
    per_key = collections.defaultdict(list)
    for t in Q.ANSWERABLE:
        if len(t) not in (5, 6):
            die("answerable tuple of wrong length: %r" % (t[:3],))
        reg, q, key = t[0], t[1], t[2]
        if reg not in REGISTERS:
            die("bad register %r for %s" % (reg, key))
        per_key[key].append(reg)
    for key, regs in per_key.items():
        if sorted(regs) != sorted(REGISTERS):
            die("capability %s has registers %r (want one of each)" % (key, regs))
    ref = collections.Counter(t[0] for t in Q.REFUSED)
    for reg in REGISTERS:
        if ref[reg] != 15:
            die("register %s has %d refused questions (want 15)" % (reg, ref[reg]))
    qs = [t[1] for t in Q.ANSWERABLE] + [t[1] for t in Q.REFUSED]
    dup = [q for q, n in collections.Counter(qs).items() if n > 1]
    if dup:
        die("duplicate questions: %r" % dup[:3])
    return per_key


def check_model(per_key):
    path = os.environ.get("MODEL") or "energy-systems/data/model.json"
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as fh:
        model = json.load(fh)
    procs = {p["key"]: p for p in model["procedures"]}
    missing = sorted(set(procs) - set(per_key))
    extra = sorted(set(per_key) - set(procs))
    if missing or extra:
        die("capabilities missing %r, unknown %r" % (missing, extra))
    nonprimary = collections.Counter()
    for t in Q.ANSWERABLE:
        key, inputs, asked = t[2], t[3], t[4]
        p = procs[key]
        ins = {i["symbol"]: i for i in p["inputs"]}
        outs = [o["symbol"] for o in p["outputs"]]
        for s in inputs:
            if s not in ins:
                die("%s: unknown input %s" % (key, s))
        for s, i in ins.items():
            if i["required"] and s not in inputs:
                die("%s: required input %s missing" % (key, s))
        if asked not in outs:
            die("%s: unknown output %s" % (key, asked))
        if asked != p.get("primary"):
            nonprimary[key] += 1
    for key, p in procs.items():
        if len(p["outputs"]) > 1 and nonprimary[key] == 0:
            die("%s: no question asks a non-primary output" % key)
    return sum(nonprimary.values())


def main(argv):
    global Q
    if len(argv) < 2 or not argv[1].isdigit():
        die("usage: gen_reader_blind.py SET [QV] [OUT]")
    Q = importlib.import_module("reader_blind%s_questions" % argv[1])
    qv = find_qv(argv[2] if len(argv) > 2 else None)
    out = argv[3] if len(argv) > 3 else os.path.join(HERE, "data", "reader_blind%s.json" % argv[1])
    per_key = check_shape()
    n_nonprimary = check_model(per_key)

    records = []
    for t in Q.ANSWERABLE:
        reg, q, key, inputs, asked = t[:5]
        index = t[5] if len(t) > 5 else None
        ans = solve(qv, key, inputs)
        if ans.get("outcome") != "SOLVED":
            die("not SOLVED: %s %s -> %s: %s"
                % (key, json.dumps(inputs), ans.get("outcome"), ans.get("message")))
        rows = {r[0]: r for r in ans.get("values", [])}
        if asked not in rows:
            die("%s: asked row %s absent (rows %s)" % (key, asked, sorted(rows)))
        value = rows[asked][1]
        if index is not None:
            if not isinstance(value, list) or not 0 <= index < len(value):
                die("%s: %s has no element %r: %r" % (key, asked, index, value))
            value = value[index]
        elif isinstance(value, list):
            die("%s: %s is a list; an index is needed" % (key, asked))
        if not isinstance(value, (int, float)) or isinstance(value, bool):
            die("%s: %s is not a number: %r" % (key, asked, value))
        rec = {"q": q, "key": key, "inputs": inputs, "asked": asked,
               "expected": value}
        if index is not None:
            rec["index"] = index
        rec["register"] = reg
        records.append(rec)

    for reg, q, why in Q.REFUSED:
        records.append({"q": q, "must_not_solve": True, "why": why,
                        "register": reg})

    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="utf-8") as fh:
        json.dump(records, fh, indent=1, ensure_ascii=False)
        fh.write("\n")
    regs = collections.Counter(r["register"] for r in records if "key" in r)
    refs = collections.Counter(r["register"] for r in records if r.get("must_not_solve"))
    print("wrote %s: %d answerable %s, %d must-not-solve %s%s"
          % (out, sum(regs.values()), dict(regs), sum(refs.values()), dict(refs),
             "" if n_nonprimary is None else ", non-primary asks %d" % n_nonprimary))


if __name__ == "__main__":
    main(sys.argv)
