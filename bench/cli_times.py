#!/usr/bin/env python3
"""How long trasol-cli takes as a whole process, and how much memory it holds at most.

Run by hand, never by ctest, on a quiet machine (the load average is printed with the figures):

    ./scripts/build
    bench/cli_times.py [--cli build/src/cli/trasol-cli] [--runs 21] [--batch-runs 7]

Each case starts trasol-cli as a fresh process, as a shell does, with standard output and standard error
going to /dev/null and the files into a scratch folder; the file cache is warm, as after any earlier run.
Wall time runs from just before the process is spawned until it has been reaped, and CPU time (user and
system) is the kernel's account of that one process, from wait4(2). Peak memory (the largest resident set,
VmHWM) is measured in runs of their own under GNU time: the kernel counts into a child's peak whatever its
parent held when it was forked, so the process must be started by a small one, not by Python. Every figure
is the median over the runs.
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


def timed_run(argv):
    """Runs argv; returns its wall time and CPU time in seconds."""
    quiet = [(os.POSIX_SPAWN_OPEN, stream, os.devnull, os.O_WRONLY, 0) for stream in (1, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    check(argv, os.waitstatus_to_exitcode(status))
    return wall, usage.ru_utime + usage.ru_stime


def peak_memory(argv):
    """Runs argv under GNU time; returns its peak resident set in KiB."""
    with tempfile.NamedTemporaryFile("r") as report:
        with open(os.devnull, "wb") as null:
            code = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", report.name] + argv, stdout=null, stderr=null)
        check(argv, code)
        return int(report.read().split()[-1])


def check(argv, code):
    if code != 0:
        sys.exit(f"{' '.join(argv)} ended with status {code}")


# The same layout and variant as a line file.
EXERCISE_6_LINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "exercise6-variant1.trasol")


def class_batch(folder):
    """A batch of CLASS_SIZE rows of exercise 6, each saving its report and drawing its chart as PNG."""
    path = os.path.join(folder, "class.csv")
    with open(path, "w") as batch:
        batch.write("task," + ",".join(EXERCISE_6) + ",save,chart\n")
        for student in range(1, CLASS_SIZE + 1):
            batch.write("6," + ",".join(EXERCISE_6.values()) + f",student{student:03}.txt,student{student:03}.png\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/src/cli/trasol-cli")
    parser.add_argument("--runs", type=int, default=21, help="runs of each single command")
    parser.add_argument("--batch-runs", type=int, default=7, help="runs of the batch")
    options = parser.parse_args()
    cli = os.path.abspath(options.cli)

    cases = [
        ("/bin/true: a process that does nothing, for scale", ["/bin/true"], options.runs),
        ("exercise 6, report only", [cli] + EXERCISE_6_WORDS, options.runs),
        ("exercise 6, report, --save and --chart (PNG)",
         [cli] + EXERCISE_6_WORDS + ["--save", "key.txt", "--chart", "key.png"], options.runs),
        ("exercise 6, report, --csv", [cli] + EXERCISE_6_WORDS + ["--csv"], options.runs),
        ("own line: exercise 6's layout as a line file, report only", [cli, "line", EXERCISE_6_LINE], options.runs),
        (f"--batch of {CLASS_SIZE} rows of exercise 6, each --save and --chart (PNG)",
         [cli, "--batch", "class.csv"], options.batch_runs),
    ]
    print(f"load average before: {os.getloadavg()[0]:.2f}")
    print(f"{'case':<72} {'wall':>10} {'CPU':>10} {'peak':>10}")
    with tempfile.TemporaryDirectory(prefix="trasol-cli-times-") as folder:
        os.chdir(folder)
        class_batch(folder)
        for what, argv, runs in cases:
            timed_run(argv)  # the file cache warm
            wall, cpu = (statistics.median(column) for column in zip(*(timed_run(argv) for _ in range(runs))))
            peak = statistics.median(peak_memory(argv) for _ in range(min(runs, 5)))
            print(f"{what:<72} {wall * 1000:>7.1f} ms {cpu * 1000:>7.1f} ms {peak / 1024:>6.1f} MiB")
    print(f"load average after: {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
