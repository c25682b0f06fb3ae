#!/usr/bin/env python3
"""How long trasol-cli takes as a whole process, and how much memory it holds at most.

Run by hand, never by ctest, on a quiet machine (the load average is printed with the figures):

    ./scripts/build
    bench/cli_times.py [--cli build/src/cli/trasol-cli] [--runs 21] [--batch-runs 7]

Each case starts trasol-cli as a fresh process, as a shell does, with standard output and standard error
going to /dev/null and the files into a scratch folder. Wall time runs from just before the process is spawned until it has
been reaped; CPU time (user and system) and peak memory (the largest resident set, VmHWM) are the
kernel's account of that one process, from wait4(2). Every figure is the median over the runs.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

# Exercise 6 on its worked layout: line 1 at 400 kV above line 2 at 110 kV.
EXERCISE_6 = {
    "x1A": "6", "y1A": "30", "x1B": "8", "y1B": "25", "x1C": "6", "y1C": "20",
    "x2A": "7", "y2A": "12", "x2B": "5", "y2B": "15", "x2C": "3", "y2C": "12",
    "xO": "4", "yO": "36", "U1": "400", "r1": "0.014", "U2": "110", "r2": "0.01", "rO": "0.008",
    "d": "0.5", "a": "0.4",
}
EXERCISE_6_WORDS = ["6"] + [f"{name}={value}" for name, value in EXERCISE_6.items()]
CLASS_SIZE = 200


def run_once(argv, folder):
    """Runs argv in folder; returns (wall seconds, CPU seconds, peak resident set in KiB)."""
    with open(os.devnull, "wb") as null:
        start = time.perf_counter()
        pid = os.fork()
        if pid == 0:
            try:
                os.chdir(folder)
                os.dup2(null.fileno(), 1)
                os.dup2(null.fileno(), 2)
                os.execv(argv[0], argv)
            finally:
                os._exit(127)
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(argv)} ended with status {code}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def medians(argv, folder, runs):
    samples = [run_once(argv, folder) for _ in range(runs)]
    return [statistics.median(column) for column in zip(*samples)]


def class_batch(folder):
    """A batch of CLASS_SIZE rows of exercise 6, each saving its report and drawing its chart as PNG."""
    path = os.path.join(folder, "class.csv")
    with open(path, "w") as batch:
        batch.write("task," + ",".join(EXERCISE_6) + ",save,chart\n")
        for student in range(1, CLASS_SIZE + 1):
            batch.write("6," + ",".join(EXERCISE_6.values()) + f",student{student:03}.txt,student{student:03}.png\n")
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/src/cli/trasol-cli")
    parser.add_argument("--runs", type=int, default=21, help="runs of each single command")
    parser.add_argument("--batch-runs", type=int, default=7, help="runs of the batch")
    options = parser.parse_args()
    cli = os.path.abspath(options.cli)

    cases = [
        ("exercise 6, report only", [cli] + EXERCISE_6_WORDS, options.runs),
        ("exercise 6, report, --save and --chart (PNG)",
         [cli] + EXERCISE_6_WORDS + ["--save", "key.txt", "--chart", "key.png"], options.runs),
        ("exercise 6, report, --csv", [cli] + EXERCISE_6_WORDS + ["--csv"], options.runs),
        (f"--batch of {CLASS_SIZE} rows of exercise 6, each --save and --chart (PNG)",
         [cli, "--batch", "class.csv"], options.batch_runs),
    ]
    print(f"load average before: {os.getloadavg()[0]:.2f}")
    print(f"{'case':<72} {'wall':>10} {'CPU':>10} {'peak':>10}")
    with tempfile.TemporaryDirectory(prefix="trasol-cli-times-") as folder:
        class_batch(folder)
        for what, argv, runs in cases:
            run_once(argv, folder)  # the file cache warm, as after any earlier run
            wall, cpu, peak = medians(argv, folder, runs)
            print(f"{what:<72} {wall * 1000:>7.1f} ms {cpu * 1000:>7.1f} ms {peak / 1024:>6.1f} MiB")
    print(f"load average after: {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
