#!/usr/bin/env python3
"""The loops of bench_ops.cpp in CPython: prints ns per iteration of each.
Divide by qv_bench's time per iteration for the ratio."""
import time

N = 2_000_000


def small_int():
    s = 0
    for i in range(N):
        s = s + i * 3 - i
    return s


def floats():
    x, y = 1.0, 2.5
    for _ in range(N):
        x = x * 1.0000001 + 0.5 - y / 3.0
    return x


def bigint_1000():
    b, c = 3**630, 7**356
    a = b
    for _ in range(N):
        a = a + b - c
        p = b * c
    return a, p


def float_lt():
    x, y = 1.5, 2.5
    for _ in range(N):
        x < y


def empty():
    for _ in range(N):
        pass


for fn in (small_int, floats, bigint_1000, float_lt, empty):
    times = []
    for _ in range(3):
        t0 = time.perf_counter()
        fn()
        times.append(time.perf_counter() - t0)
    print('%-12s %7.1f ns per iteration' % (fn.__name__, min(times) / N * 1e9))
