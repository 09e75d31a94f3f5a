#!/usr/bin/env python3
"""Assembles the desktop's capability catalogue and family index.

    python3 tools/gen_catalogue.py

Reads energy-systems/data/model.json (names, topics, conditions, outputs,
documented questions and their outcomes, and the structured example of every
procedure),
tools/catalogue/texts.json (the words the model data does not hold: each
capability's purpose, worked question and example where they differ from
the model data's, and explanation templates) and
tools/catalogue/equations.txt (the equations), and writes
energy-systems/data/catalogue.json and energy-systems/data/family_index.json.

A worked example's quantities are written in the units its worked question
writes them in (700 bar, 400 kV) wherever these give the same SI value
exactly; the others stay in SI (in_question_units).

equations.txt holds, for each capability (a line "== key"): its equation
runs ("eq:", either JSON runs or a line of plain text in which "_x" or
"_{xy}" writes a subscript and "^x" or "^{xy}" a superscript; made from the
tree when absent), its typeset tree ("math:", in the notation of
catalogue/typeset.py or as JSON), one "cond:" line per condition, in order,
when its conditions are typeset ("-" for a condition left as text; those
after the last line stay text too), and the catalogue units of its outputs
("units: sym=unit ...", "sym=" for none) where they differ from the SI unit
of the output's kind.
"""
import ast
import functools
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "catalogue"))
import typeset  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
MODEL = ROOT / "energy-systems" / "data" / "model.json"
TEXTS = ROOT / "tools" / "catalogue" / "texts.json"
EQUATIONS = ROOT / "tools" / "catalogue" / "equations.txt"
CATALOGUE = ROOT / "energy-systems" / "data" / "catalogue.json"
INDEX = ROOT / "energy-systems" / "data" / "family_index.json"

DISPLAY = "Energy Systems"
FIELD = "Engineering"
SUMMARY = ("power systems and load flow, three-phase power, transformers and machines, solar photovoltaics, "
           "wind power, batteries, fuel cells and hydrogen")
VERSION = "1.0.3"
DIST = "energy-systems-tesmir"

# Topics whose capabilities are listed in an order of their own; the others
# keep the model data's order.
CAP_ORDER = {
    "Batteries": ["energy_battery_pack_sizing", "energy_battery_rc_discharge", "energy_peukert",
                  "energy_coulomb_counting"],
}

# Styles of an equation run.
PLAIN, SUPER, SUB = typeset.PLAIN, typeset.SUPER, typeset.SUB

def topic_name(topic):
    area = topic.split(" / ")[0]
    return area[:1].upper() + area[1:]


def script_of(text, i):
    """The script after "_" or "^" at text[i]: ({...} or one word), next index."""
    if i < len(text) and text[i] == "{":
        j = text.index("}", i)
        return text[i + 1:j], j + 1
    m = re.match(r"[A-Za-z0-9α-ωΑ-Ωϕ,.]+?(?=[\s_^)(=/,;]|$)", text[i:]) or re.match(r".", text[i:])
    word = m.group(0).rstrip(",.")
    if not word:
        word = text[i]
    return word, i + len(word)


def runs_of(line):
    """The styled runs of an equation line."""
    runs = []
    add = functools.partial(typeset.add_run, runs)

    i = 0
    while i < len(line):
        c = line[i]
        if c in "_^" and i + 1 < len(line):
            word, i = script_of(line, i + 1)
            add(word, SUB if c == "_" else SUPER)
            continue
        if c in "²³":
            add("2" if c == "²" else "3", SUPER)
            i += 1
            continue
        add(c, PLAIN)
        i += 1
    return runs


def number_text(value):
    """The example value text of a Python literal of the structured example."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float) and value.is_integer() and abs(value) < 1e16:
        return str(int(value))
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(number_text(v) for v in value) + "]"
    return str(value)


def example_of(procedure):
    """The structured example's inputs as value texts in SI units."""
    call = ast.parse(procedure["structured_example"], mode="eval").body
    example = {}
    for kw in call.keywords:
        value = ast.literal_eval(kw.value)
        if isinstance(value, str):
            m = re.fullmatch(r"([-+0-9.eE]+) (\S+)", value)
            if m:
                try:
                    value = number_text(float(m.group(1))) if re.search(r"[eE.]", m.group(1)) else m.group(1)
                except ValueError:
                    pass
        example[kw.arg] = [number_text(value), ""]
    return example


# Units a worked question may write a quantity in, with the factor (and the
# offset) that takes a value in them to the SI unit of its kind, as the
# engine's unit reader has them.
QUESTION_UNITS = {
    "kV": 1e3, "MW": 1e6, "kW": 1e3, "MVA": 1e6, "kVA": 1e3, "Mvar": 1e6, "kvar": 1e3,
    "bar": 1e5, "hPa": 100, "kPa": 1e3, "MPa": 1e6, "mohm": 1e-3, "kohm": 1e3, "uS": 1e-6, "mS": 1e-3,
    "mm": 1e-3, "cm": 1e-2, "km": 1e3, "kWh": 3.6e6, "Wh": 3600, "Ah": 3600, "mAh": 3.6, "h": 3600,
    "min": 60, "degC": (1, 273.15),
}

# A whole value text with this many trailing zeros is written with an
# exponent ("1e12" for a magnetizing reactance), as the questions write it.
EXPONENT_FROM_ZEROS = 6


# A value in the question's unit that needs more significant digits than
# this to give the example's SI value (400 uS is 0.00039999999999999996 S) is
# kept in SI: the digits would hide the value, not show it.
QUESTION_UNIT_DIGITS = 15


def round_trip_text(si, factor, offset):
    """The shortest decimal text d with d * factor + offset == si exactly,
    as the engine converts it; None when none of QUESTION_UNIT_DIGITS
    significant digits does."""
    value = (si - offset) / factor
    for digits in range(1, QUESTION_UNIT_DIGITS + 1):
        text = f"{value:.{digits}g}"
        if float(text) * factor + offset == si:
            return plain_number_text(text)
    return None


def plain_number_text(text):
    """A number text without a needless exponent or point ("1e+03" as
    "1000", "2.0" as "2"), and a whole number with many trailing zeros
    with an exponent ("1000000000000" as "1e12")."""
    value = float(text)
    if value.is_integer() and abs(value) < 1e16:
        whole = str(int(value))
        zeros = len(whole) - len(whole.rstrip("0"))
        if zeros >= EXPONENT_FROM_ZEROS and whole.rstrip("0") not in ("", "-"):
            return f"{whole.rstrip('0')}e{zeros}"
        return whole
    return text.replace("e+", "e").replace("e-0", "e-")


def in_question_units(example, question, inputs, kinds):
    """The worked example with each quantity in the unit its worked question
    writes it in (700 bar, 400 kV, 1 MW) when that unit writes the same SI
    value exactly; a value kept in SI is written as plain_number_text."""
    converted = {}
    for symbol, (value, unit) in example.items():
        converted[symbol] = [value, unit]
        kind = next((i["kind"] for i in inputs if i["symbol"] == symbol), None)
        if unit or not unit_of(kinds, kind) or not re.fullmatch(r"-?[0-9.]+(e[-+]?[0-9]+)?", value):
            continue
        si = float(value)
        converted[symbol][0] = plain_number_text(value)
        m = re.search(r"(?<![\w])" + re.escape(symbol) + r" = -?[0-9.]+(?:e[-+]?[0-9]+)? (\S+?)(?=,|$)", question)
        if not m or m.group(1) not in QUESTION_UNITS:
            continue
        factor = QUESTION_UNITS[m.group(1)]
        factor, offset = factor if isinstance(factor, tuple) else (factor, 0)
        text = round_trip_text(si, factor, offset)
        if text is not None:
            converted[symbol] = [text, m.group(1)]
    return converted


def worked_question(procedure, solved):
    """The first of the procedure's questions that its documented form
    answers (outcome SOLVED), else the first such form of its key: a worked
    question the model solves, never one of its refusals; the first question
    when no form of the key is solved."""
    answered = solved.get(procedure["key"], [])
    for q in procedure["questions"]:
        if q in answered:
            return q
    if answered:
        return answered[0]
    return procedure["questions"][0] if procedure["questions"] else ""


def unit_of(kinds, kind):
    unit = kinds.get(kind, {}).get("unit", "")
    return "" if unit == "1" else unit


def tree_text(text):
    """A tree written as JSON or in the notation of typeset.py."""
    text = text.strip()
    return json.loads(text) if text.startswith("[") else typeset.tree(text)


def read_equations():
    """The typeset equations by capability key."""
    entries, entry = {}, None
    for number, line in enumerate(EQUATIONS.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("== "):
            entry = entries.setdefault(line[3:].strip(), {})
            continue
        field, _, value = line.partition(":")
        value = value.strip()
        try:
            if field == "eq":
                entry["eq"] = json.loads(value) if value.startswith("[[") else runs_of(value)
            elif field == "math":
                entry["math"] = tree_text(value)
            elif field == "cond":
                entry.setdefault("cond_math", []).append(None if value == "-" else tree_text(value))
            elif field == "units":
                entry["units"] = dict(pair.split("=", 1) for pair in value.split())
            else:
                raise ValueError("unknown field " + field)
        except Exception as e:
            raise SystemExit(f"{EQUATIONS.name}:{number}: {e}")
    for key, entry in entries.items():
        if "math" in entry and "eq" not in entry:
            entry["eq"] = typeset.runs_of_tree(entry["math"])
    return entries


def main():
    model = json.loads(MODEL.read_text())
    texts = json.loads(TEXTS.read_text()) if TEXTS.exists() else {}
    equations = read_equations()
    kinds = model["kinds"]
    solved = {}
    for form in model["forms"]:
        if form.get("outcome") == "SOLVED":
            solved.setdefault(form.get("key"), []).append(form["q"])
    caps, explain, topics = {}, {}, {}
    for p in model["procedures"]:
        key = p["key"]
        t = texts.get(key, {})
        if key not in equations or "math" not in equations[key]:
            raise SystemExit(f"{EQUATIONS.name}: no equation of {key}")
        e = equations[key]
        cap = {
            "name": p["name"],
            "kind": "procedure",
            "purpose": t.get("purpose", ""),
            "eq": e["eq"],
            "math": e["math"],
            "conditions": t.get("conditions", p["assumptions"]),
        }
        cond_math = e.get("cond_math")
        if cond_math is not None:
            if len(cond_math) > len(cap["conditions"]):
                raise SystemExit(f"{key}: {len(cond_math)} condition trees for {len(cap['conditions'])} conditions")
            # Conditions after the last tree stay text.
            cap["cond_math"] = cond_math + [None] * (len(cap["conditions"]) - len(cond_math))
        units = e.get("units", {})
        unknown = set(units) - {o["symbol"] for o in p["outputs"]}
        if unknown:
            raise SystemExit(f"{key}: units of unknown outputs {sorted(unknown)}")
        cap["outputs"] = [{"symbol": o["symbol"], "meaning": o["meaning"],
                           "unit": units.get(o["symbol"], unit_of(kinds, o["kind"]))}
                          for o in p["outputs"]]
        cap["question"] = t.get("question", worked_question(p, solved))
        cap["example"] = in_question_units(t["example"] if "example" in t else example_of(p), cap["question"],
                                           p["inputs"], kinds)
        caps[key] = cap
        if t.get("short") or t.get("standard"):
            explain[key] = {"standard": t.get("standard"), "short": t.get("short")}
        topic = t.get("topic", topic_name(p["topic"]))
        topics.setdefault(topic, []).append([key, p["name"], "procedure"])
    for name, order in CAP_ORDER.items():
        topics[name].sort(key=lambda entry: order.index(entry[0]))
    topic_list = [{"name": name, "caps": topics[name]} for name in sorted(topics)]
    catalogue = {
        "id": model["model"], "dist": DIST, "display": DISPLAY, "field": FIELD, "summary": SUMMARY,
        "version": VERSION, "topics": topic_list, "caps": caps, "explain": explain,
    }
    index = [{"id": model["model"], "display": DISPLAY, "field": FIELD, "summary": SUMMARY,
              "version": VERSION, "topics": topic_list}]
    CATALOGUE.write_text(json.dumps(catalogue, ensure_ascii=False, indent=1) + "\n")
    INDEX.write_text(json.dumps(index, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
