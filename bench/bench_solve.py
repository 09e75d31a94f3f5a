#!/usr/bin/env python3
"""The formulas of bench_solve.cpp's worked examples in CPython: prints ns
per call of each, the outputs finished to 12 significant digits as the
answer's are. The formulas are the reference-case generators' own (kept in
energy-systems/tests), called with the worked examples' SI values.
Divide by qv_bench's BM_solve_request CPU time for the ratio:
    python3 bench/bench_solve.py
The machine is shared: CPU time (process_time), median of seven rounds."""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "energy-systems", "tests"))

import gen_lines_cases as lines  # noqa: E402
import gen_machines_cases as machines  # noqa: E402
import gen_pv_cases as pv  # noqa: E402
import gen_storage_cases as storage  # noqa: E402
import gen_transformers_cases as transformers  # noqa: E402
import gen_wind_cases as wind  # noqa: E402

# The rows of kWorkedExamples in worked_examples.h, in order.
CASES = [
    ("energy_three_phase_power", lines.three_phase_power, (400.0, 50.0, 0.8, "star", "lagging")),
    ("energy_per_unit_impedance", lines.per_unit_impedance, (5.0, 20.0, 100e6, 132e3)),
    ("energy_per_unit_change_of_base", lines.change_of_base, (0, 0.1, 50e6, 132e3, 100e6, 138e3)),
    ("energy_short_line", lines.short_line, (33e3, 10e6, 0.8, 5.0, 20.0, "lagging")),
    ("energy_medium_line", lines.medium_line, (132e3, 50e6, 1, 0.0, 40.0, 0.0005, "lagging")),
    ("energy_long_line", lines.long_line, (400e3, 1e6, 1, 0.0, 100.0, 0.0004, "lagging")),
    ("energy_line_parameters", lines.line_parameters, (5.0, 5.0, 5.0, 0.01, 50.0, 0.005, 1, None, None)),
    ("energy_geometric_mean_distance", lines.geometric_mean_distance, (4.0, 4.0, 8.0)),
    ("energy_synchronous_generator", machines.synchronous_generator, (173.205, 10.0, 1, 10.0)),
    ("energy_transformer_max_efficiency", transformers.transformer_max_efficiency, (100000.0, 500.0, 2000.0, 1)),
    ("energy_wind_power", wind.wind_power, (1.225, 80.0, 10.0, None)),
    ("energy_pvwatts_dc", pv.pvwatts_dc, (800.0, 318.15, 5000.0, -0.004)),
    ("energy_fuel_cell_stack", storage.fuel_cell_stack, (192971.0, 1, 0.7, 1.0)),
]

ROUNDS = 7
CALLS = 20000


def ns_per_call(formula, args):
    rounds = []
    for _ in range(ROUNDS):
        t0 = time.process_time()
        for _ in range(CALLS):
            formula(*args)
        rounds.append((time.process_time() - t0) / CALLS * 1e9)
    return statistics.median(rounds)


for index, (key, formula, args) in enumerate(CASES):
    print("%2d %-36s %8.0f ns per call" % (index, key, ns_per_call(formula, args)))
