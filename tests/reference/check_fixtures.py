# The report fixtures of tests/exercises/fixtures against reference_model.py: each worked layout's report must
# be the model's, byte for byte, so that a fixture written from a faulty program cannot pass.
# Usage: check_fixtures.py FIXTURE_FOLDER
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import report
from worked_layouts import LAYOUTS, fixture_name, layout

bad = 0
for exercise, _, _ in LAYOUTS:
    name = fixture_name(exercise)
    fixture = open(os.path.join(sys.argv[1], name), "rb").read()
    values, variant = layout(exercise)
    model = report(exercise, values, variant).encode("cp1250")
    if fixture != model:
        bad += 1
        lines = [(i, f, m) for i, (f, m) in enumerate(zip(fixture.split(b"\r\n"), model.split(b"\r\n"))) if f != m]
        print("MISMATCH", name, "first differing lines", lines[:3])
print("fixtures", len(LAYOUTS), "mismatches", bad)
sys.exit(1 if bad else 0)
