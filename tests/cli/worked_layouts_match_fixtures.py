"""Runs trasol-cli on every exercise's worked layout as a person would, with --save and --chart: each saved
report must be its fixture byte for byte (tests/exercises/fixtures, which the independent model checks), and
each chart must show its curves in their colours (chart_png.py). Checks an installed trasol-cli as well as
a build tree's.

    worked_layouts_match_fixtures.py TRASOL_CLI

Prints what is wrong and exits 1, or exits 0.
"""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "reference"))
from worked_layouts import LAYOUTS, fixture_name  # noqa: E402
from chart_png import problems as chart_problems  # noqa: E402

FIXTURES = os.path.join(here, "..", "exercises", "fixtures")


def check_layout(cli, folder, exercise, values, variant):
    report, chart, states = (os.path.join(folder, "%d.%s" % (exercise, kind)) for kind in ("txt", "png", "states.png"))
    command = [cli, str(exercise)] + ["%s=%s" % item for item in values.items()]
    if variant != 1:  # the default, and the one case of the exercises that have no variants
        command.append("variant=%d" % variant)
    command += ["--save", report, "--chart", chart]
    if exercise == 6:
        command += ["--states-chart", states]
    run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        return ["exercise %d: trasol-cli exits with %d: %s" % (exercise, run.returncode, run.stderr.strip())]
    found = []
    with open(report, "rb") as saved, open(os.path.join(FIXTURES, fixture_name(exercise)), "rb") as fixture:
        if saved.read() != fixture.read():
            found.append("exercise %d: the saved report differs from %s" % (exercise, fixture_name(exercise)))
    found += chart_problems(chart, str(exercise))
    if exercise == 6:
        found += chart_problems(states, "6s")
    return found


def main():
    cli = sys.argv[1]
    found = []
    with tempfile.TemporaryDirectory() as folder:
        for exercise, values, variant in LAYOUTS:
            found += check_layout(cli, folder, exercise, values, variant)
    for problem in found:
        print(problem)
    print("%d worked layouts, %d problems" % (len(LAYOUTS), len(found)))
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
