#!/usr/bin/env python3
"""CPython's json.loads of bench_json.cpp's two documents: prints ms per call
and MB/s of each. Divide by qv_bench's BM_json_loads CPU time for the ratio:
    python3 bench/bench_json.py
The documents are made the way bench_json.cpp makes them (the same generator
and the same float texts: repr is the runtime's shortest round-trip text).
The machine is shared: CPU time (process_time), median of seven rounds."""
import json
import math
import os
import statistics
import time

NUMBERS_TARGET_BYTES = 1 << 20
ROUNDS = 7
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "energy-systems", "data")


class Lcg:
    """Knuth's MMIX generator, as struct Lcg in bench_json.cpp."""

    def __init__(self):
        self.state = 20261214

    def uniform(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return float(self.state >> 11) * 2.0**-53


def numbers_document():
    rng = Lcg()
    parts = ["["]
    size = 1
    i = 0
    while size < NUMBERS_TARGET_BYTES:
        value = rng.uniform() * 2e6 - 1e6
        series = ",".join(repr(math.floor((rng.uniform() * 2e6 - 1e6) * 1000.0) / 1000.0) for _ in range(8))
        item = ("," if i > 0 else "") + (
            '{"symbol":"p_%d","unit":"kW","value":%r,"count":%d,"ok":true,"note":null,"series":[%s],'
            '"label":"three-phase power \\u00e9 \\"rated\\""}' % (i, value, i, series))
        parts.append(item)
        size += len(item)
        i += 1
    parts.append("]")
    return "".join(parts)


def data_document():
    texts = []
    for name in ("model.json", "catalogue.json", "family_index.json"):
        with open(os.path.join(DATA, name), encoding="utf-8") as f:
            texts.append(f.read())
    return "[" + ",".join(texts) + "]"


def time_loads(text):
    calls = max(1, int(0.2 / _once(text)))
    rounds = []
    for _ in range(ROUNDS):
        start = time.process_time()
        for _ in range(calls):
            json.loads(text)
        rounds.append((time.process_time() - start) / calls)
    return statistics.median(rounds)


def _once(text):
    start = time.perf_counter()
    json.loads(text)
    return max(time.perf_counter() - start, 1e-6)


def main():
    for name, text in (("numbers", numbers_document()), ("data", data_document())):
        seconds = time_loads(text)
        size = len(text.encode("utf-8"))
        print("json.loads %-8s %8d bytes %8.3f ms %8.1f MB/s" % (name, size, seconds * 1e3, size / seconds / 1e6))


if __name__ == "__main__":
    main()
