#!/usr/bin/env python3
"""How long trasol-cli takes as a whole process, and how much memory it holds at most.

Run by hand, never by ctest (the load average is printed with the figures):

    ./scripts/build
    bench/cli_times.py [--cli build/src/cli/trasol-cli] [--other OTHER-TRASOL-CLI] [--runs 21] [--batch-runs 7]

Each case starts trasol-cli as a fresh process, as a shell does, with standard output and standard error
going to /dev/null and the files into a scratch folder; the file cache is warm, as after any earlier run.
Wall time runs from just before the process is spawned until it has been reaped, and CPU time (user and
system) is the kernel's account of that one process, from wait4(2). The single commands run in rounds, each
round every case once (and /bin/true among them), so that a change of the machine's load meets every case
alike; "× true" is the median of each round's ratio of the case's wall time to /bin/true's in that round.
With --other, the same cases of another build run in the same rounds, and "× other" is the median of the
rounds' ratios of this build's wall time to the other's. Peak memory (the largest resident set, VmHWM) is
measured in runs of their own under GNU time: the kernel counts into a child's peak whatever its parent
held when it was forked, so the process must be started by a small one, not by Python. Every figure is a
median over the runs.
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


EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples")
# The same layout and variant as a line file.
EXERCISE_6_LINE = os.path.join(EXAMPLES, "exercise6-variant1.trasol")
# The largest line a file may hold: eight circuits, 120 wires.
LARGEST_LINE = os.path.join(EXAMPLES, "eight-circuits-120-wires.trasol")


def class_batch(folder):
    """A batch of CLASS_SIZE rows of exercise 6, each saving its report and drawing its chart as PNG."""
    path = os.path.join(folder, "class.csv")
    with open(path, "w") as batch:
        batch.write("task," + ",".join(EXERCISE_6) + ",save,chart\n")
        for student in range(1, CLASS_SIZE + 1):
            batch.write("6," + ",".join(EXERCISE_6.values()) + f",student{student:03}.txt,student{student:03}.png\n")


def single_commands(cli):
    """The single commands timed, each with its name."""
    return [
        ("exercise 6, report only", [cli] + EXERCISE_6_WORDS),
        ("exercise 6, report, --save and --chart (PNG)",
         [cli] + EXERCISE_6_WORDS + ["--save", "key.txt", "--chart", "key.png"]),
        ("exercise 6, report, --csv", [cli] + EXERCISE_6_WORDS + ["--csv"]),
        ("own line: exercise 6's layout as a line file, report only", [cli, "line", EXERCISE_6_LINE]),
        ("own line: 120 wires, report only", [cli, "line", LARGEST_LINE]),
        ("own line: 120 wires, --phasings", [cli, "line", LARGEST_LINE, "--phasings"]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/src/cli/trasol-cli")
    parser.add_argument("--other", help="another build's trasol-cli, timed in the same rounds")
    parser.add_argument("--runs", type=int, default=21, help="rounds of the single commands")
    parser.add_argument("--batch-runs", type=int, default=7, help="runs of the batch")
    options = parser.parse_args()
    cli = os.path.abspath(options.cli)
    true = ("/bin/true: a process that does nothing, for scale", ["/bin/true"])
    cases = [true] + single_commands(cli)
    others = single_commands(os.path.abspath(options.other)) if options.other else []

    print(f"load average before: {os.getloadavg()[0]:.2f}")
    print(f"{'case':<64} {'wall':>10} {'CPU':>10} {'peak':>10} {'× true':>7} {'× other':>8}")
    with tempfile.TemporaryDirectory(prefix="trasol-cli-times-") as folder:
        os.chdir(folder)
        class_batch(folder)
        for _, argv in cases + others:
            timed_run(argv)  # the file cache warm
        rounds = [[timed_run(argv) for _, argv in cases + others] for _ in range(options.runs)]
        for c, (what, argv) in enumerate(cases):
            wall, cpu = (statistics.median(column) for column in zip(*(r[c] for r in rounds)))
            of_true = statistics.median(r[c][0] / r[0][0] for r in rounds)
            of_other = ""
            if others and c > 0:
                of_other = f"{statistics.median(r[c][0] / r[len(cases) + c - 1][0] for r in rounds):.2f}"
            peak = statistics.median(peak_memory(argv) for _ in range(min(options.runs, 5)))
            print(f"{what:<64} {wall * 1000:>7.2f} ms {cpu * 1000:>7.2f} ms {peak / 1024:>6.1f} MiB "
                  f"{of_true:>7.2f} {of_other:>8}")
        batch = [cli, "--batch", "class.csv"]
        timed_run(batch)
        wall, cpu = (statistics.median(column) for column in zip(*(timed_run(batch) for _ in range(options.batch_runs))))
        peak = peak_memory(batch)
        print(f"{f'--batch of {CLASS_SIZE} rows of exercise 6, each --save and --chart (PNG)':<64} "
              f"{wall * 1000:>7.1f} ms {cpu * 1000:>7.1f} ms {peak / 1024:>6.1f} MiB")
    print(f"load average after: {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
