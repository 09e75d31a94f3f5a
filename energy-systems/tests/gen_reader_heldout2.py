#!/usr/bin/env python3
"""Builds data/reader_heldout2.json, the second held-out question set.

The questions were written blind to the reader, from the capability records
of model.json alone (reader_heldout2_answerable.py, reader_heldout2_refused.py).
The expected value of each answerable question is the structured solve of the
inputs the question means, by `qv solve`.

Usage: energy-systems/tests/gen_reader_heldout2.py [QV]   (default build/tools/qv)
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.realpath(__file__))
sys.path.insert(0, HERE)
from reader_heldout2_answerable import A  # noqa: E402
from reader_heldout2_refused import M  # noqa: E402


# One quantity in two units: a turbine's output asked with no unit comes in
# the unit the question writes the curve's powers in (the running text's
# convention; this set was written the other way): P_kW for powers in kW.
CURVE_KEYS = ("energy_power_curve_output", "energy_power_curve_density_corrected")


def in_stated_unit(key, q, asked):
    asks_watts = any(w in q.lower() for w in ("in watts", "in w ", "in w?", "in w."))
    if key in CURVE_KEYS and asked == "P" and "kW" in q and not asks_watts:
        return "P_kW"
    return asked


def main():
    qv = sys.argv[1] if len(sys.argv) > 1 else "build/tools/qv"
    model = json.load(open(os.path.join(HERE, "..", "data", "model.json")))
    outputs = {p["key"]: [o["symbol"] for o in p["outputs"]] for p in model["procedures"]}
    records = []
    for q, key, inputs, asked in A:
        asked = in_stated_unit(key, q, asked)
        assert asked in outputs[key], (key, asked)
        r = subprocess.run([qv, "solve"], input=json.dumps({"key": key, "inputs": inputs}), capture_output=True, text=True)
        doc = json.loads(r.stdout)
        if doc.get("outcome") != "SOLVED":
            sys.exit(f"not solved: {q}: {doc.get('message')}")
        row = [v for v in doc["values"] if v[0] == asked]
        if not row:
            sys.exit(f"no row {asked}: {q}")
        records.append({"q": q, "key": key, "inputs": inputs, "asked": asked, "expected": row[0][1]})
    for q, why in M:
        records.append({"q": q, "must_not_solve": True, "why": why})
    out = os.path.join(HERE, "data", "reader_heldout2.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(records, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print(f"{out}: {len(A)} answerable, {len(M)} must not solve")


if __name__ == "__main__":
    main()
