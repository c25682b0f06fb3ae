#!/usr/bin/env python3
"""The own line's computation against numpy, in one run: trasol-bench's BM_Line120Wires beside numpy doing
the same work on the same 120 wires, alternating, with the ratio taken pair by pair.

Run by hand, never by ctest, with Debian's interpreter (python3-numpy):

    ./scripts/build
    /usr/bin/python3 bench/line_numpy.py [--bench build/bench/trasol-bench] [--cli build/src/cli/trasol-cli]
                                         [--pairs 15] [--seconds 0.3]

numpy is given the wires, their potentials, the height and the step as trasol-cli's report of the file
prints them, and times the rest: the potential coefficients built, factored (numpy.linalg.cholesky) and
solved for the complex potentials (two triangular solves through numpy.linalg.solve, numpy having no
triangular solver of its own), the field's components at the 100 points as one matrix product each, |E|
and its largest value. trasol-bench's figure also reads the line file's text and checks it, which numpy's
leaves out. Both run on one thread (OPENBLAS_NUM_THREADS=1 and the like), as trasol does. Each pair runs
trasol-bench for --seconds of iterations and numpy for as long, in alternating order; the figure is the
median of the pairs' ratios of trasol's time per line to numpy's.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time

for variable in ("OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"):
    os.environ[variable] = "1"
import numpy  # noqa: E402  (after the thread counts are set)

LINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "eight-circuits-120-wires.trasol")
NUMBER = r"(-?[0-9.]+)"


def read_report(cli):
    """The wires (x, y, r), the potentials V, the height and the step from trasol-cli's report of LINE."""
    report = subprocess.run([cli, "line", LINE], check=True, capture_output=True, text=True).stdout
    wires = [tuple(map(float, m)) for m in
             re.findall(rf"przewód nr \d+: x = {NUMBER} \[m\] y = {NUMBER} \[m\] r = {NUMBER} \[m\]", report)]
    V = [complex(float(re_), float(im)) for re_, im in re.findall(rf"V\(\d+\) = {NUMBER}\t{NUMBER} \[kV\]", report)]
    height = float(re.search(rf"obliczone na wysokości = {NUMBER}", report).group(1))
    step = float(re.search(rf"punktami obliczeniowymi x = {NUMBER}", report).group(1))
    if len(wires) != 120 or len(V) != 120:
        sys.exit(f"the report of {LINE} lists {len(wires)} wires and {len(V)} potentials, not 120")
    return numpy.array(wires), numpy.array(V), height, step


def numpy_line(wires, V, height, step):
    """The line solved and profiled by numpy: the largest |E| and the x where it lies."""
    x, y, r = wires[:, 0], wires[:, 1], wires[:, 2]
    dx2 = (x[:, None] - x[None, :]) ** 2
    with numpy.errstate(divide="ignore"):
        P = 0.5 * numpy.log(((y[:, None] + y[None, :]) ** 2 + dx2) / ((y[:, None] - y[None, :]) ** 2 + dx2))
    numpy.fill_diagonal(P, numpy.log(2 * y / r))
    L = numpy.linalg.cholesky(P)
    q = numpy.linalg.solve(L.T, numpy.linalg.solve(L, V))
    points = (numpy.arange(1, 101) - 50) * step
    d = x[:, None] - points[None, :]
    below, above = (y - height)[:, None], (y + height)[:, None]
    gx = d / (d * d + below * below) - d / (d * d + above * above)
    gy = below / (below * below + d * d) + above / (above * above + d * d)
    E = numpy.hypot(numpy.abs(q @ gx), numpy.abs(q @ gy))
    k = int(numpy.argmax(E))
    return E[k], points[k]


def numpy_seconds_per_line(wires, V, height, step, seconds):
    count, start = 0, time.perf_counter()
    while time.perf_counter() - start < seconds or count < 10:
        numpy_line(wires, V, height, step)
        count += 1
    return (time.perf_counter() - start) / count


def trasol_seconds_per_line(bench, seconds):
    run = subprocess.run([bench, "--benchmark_filter=BM_Line120Wires$", f"--benchmark_min_time={seconds}",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    result = json.loads(run.stdout)["benchmarks"][0]
    return result["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[result["time_unit"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", default="build/bench/trasol-bench")
    parser.add_argument("--cli", default="build/src/cli/trasol-cli")
    parser.add_argument("--pairs", type=int, default=15)
    parser.add_argument("--seconds", type=float, default=0.3)
    options = parser.parse_args()
    wires, V, height, step = read_report(os.path.abspath(options.cli))
    largest, at = numpy_line(wires, V, height, step)
    print(f"numpy {numpy.__version__}: largest |E| = {largest:.6f} kV/m at x = {at:.2f} m")
    print(f"load average before: {os.getloadavg()[0]:.2f}")
    trasol, numpys = [], []
    for pair in range(options.pairs):
        runs = [lambda: trasol.append(trasol_seconds_per_line(options.bench, options.seconds)),
                lambda: numpys.append(numpy_seconds_per_line(wires, V, height, step, options.seconds))]
        for run in runs if pair % 2 == 0 else reversed(runs):
            run()
    ratios = [t / n for t, n in zip(trasol, numpys)]
    print(f"trasol-bench BM_Line120Wires: median {statistics.median(trasol) * 1e3:.3f} ms a line")
    print(f"numpy:                        median {statistics.median(numpys) * 1e3:.3f} ms a line")
    print(f"trasol / numpy, median of {options.pairs} pairs: {statistics.median(ratios):.2f} "
          f"(from {min(ratios):.2f} to {max(ratios):.2f})")
    print(f"load average after: {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
