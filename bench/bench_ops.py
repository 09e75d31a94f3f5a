#!/usr/bin/env python3
"""The loops of bench_ops.cpp in CPython: CPU ns per iteration of each.

    python3 bench/bench_ops.py                      CPython alone
    python3 bench/bench_ops.py build/bench/qv_bench [rounds]

With the path of qv_bench, the two run in alternating rounds (one round of
each in turn, so that both see the same load on a shared machine) and the
script prints, per loop, the median and range of each side's CPU time and
the ratio of the medians (CPython's time over ours)."""
import json
import statistics
import subprocess
import sys
import time

N = 1_000_000


def small_int():
    s = 0
    for i in range(N):
        s = s + i * 3 - i
    return s


def float_loop():
    x, y = 1.0, 2.5
    for _ in range(N):
        x = x * 1.0000001 + 0.5 - y / 3.0
    return x


def bigint_1000():
    b, c = 3**630, 7**356
    a = b
    p = None
    for _ in range(N // 10):
        a = a + b - c
        p = b * c
    return a, p


def float_lt():
    x, y = 1.5, 2.5
    for _ in range(N):
        x < y


def complex_mul():
    z, w = complex(1.0, 0.5), complex(0.6, 0.8)
    for _ in range(N):
        z = z * w
    return z


def concat(a, b):
    t = None
    for _ in range(N):
        t = a + b
    return t


def str_concat_short():
    return concat('power', '_factor')


def str_concat_long():
    return concat('apparent power of the ', 'three-phase load (VA)')


# Named as the benchmarks of bench_ops.cpp, without their BM_ops_ prefix.
LOOPS = {
    'small_int': small_int,
    'float': float_loop,
    'bigint_1000': bigint_1000,
    'float_lt': float_lt,
    'complex_mul': complex_mul,
    'str_concat_short': str_concat_short,
    'str_concat_long': str_concat_long,
}


def cpython_round():
    """CPU ns per iteration of each loop, one run each."""
    out = {}
    for name, fn in LOOPS.items():
        n = N // 10 if fn is bigint_1000 else N
        t0 = time.process_time()
        fn()
        out[name] = (time.process_time() - t0) / n * 1e9
    return out


def qv_round(qv_bench):
    """CPU ns per iteration of each BM_ops benchmark, one run."""
    text = subprocess.run([qv_bench, '--benchmark_filter=BM_ops', '--benchmark_format=json'],
                          check=True, capture_output=True, text=True).stdout
    return {b['name'][len('BM_ops_'):]: b['cpu_time'] for b in json.loads(text)['benchmarks']}


def spread(values):
    return '%7.1f (%5.1f-%5.1f)' % (statistics.median(values), min(values), max(values))


def main():
    if len(sys.argv) < 2:
        for name, ns in cpython_round().items():
            print('%-17s %7.1f ns per iteration' % (name, ns))
        return
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    ours, theirs = {}, {}
    for _ in range(rounds):
        for name, ns in qv_round(sys.argv[1]).items():
            ours.setdefault(name, []).append(ns)
        for name, ns in cpython_round().items():
            theirs.setdefault(name, []).append(ns)
    print('%-17s %-22s %-22s %s' % ('loop (CPU ns)', 'ours median (range)', 'CPython median (range)', 'ratio'))
    for name in theirs:
        if name not in ours:
            continue
        ratio = statistics.median(theirs[name]) / statistics.median(ours[name])
        print('%-17s %-22s %-22s %5.2fx' % (name, spread(ours[name]), spread(theirs[name]), ratio))


if __name__ == '__main__':
    main()
