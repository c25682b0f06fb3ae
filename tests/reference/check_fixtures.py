# The report fixtures of tests/tasks/fixtures against reference_model.py: each worked layout's report must
# be the model's, byte for byte, so that a fixture written from a faulty program cannot pass.
# Usage: check_fixtures.py FIXTURE_FOLDER
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import report

M52 = dict(xA=5, yA=20, xB=3, yB=14, xC=8, yC=14, xg=2, yg=26, U=220, r=0.01, rg=0.01, s=0.5)
FLAT = dict(xA=-10, yA=20, xB=0, yB=20, xC=10, yC=20, xg=6, yg=27, U=400, r=0.01, rg=0.01, d=0.4)
S24S = dict(xA=3, yA=20, xB=4, yB=15, xC=-4, yC=15, xg=0, yg=25, U=220, r=0.01, rg=0.01, s=1)
D24S = dict(xAR=5, yAR=20, xBR=7, yBR=16, xCR=5, yCR=12, xAL=-5, yAL=20, xBL=-7, yBL=16, xCL=-5, yCL=12,
            xO=0, yO=25, U=220, rF=0.01, rO=0.005, d=0.5)
M52X4 = dict(x1A=6, y1A=30, x1B=8, y1B=25, x1C=6, y1C=20, x2A=7, y2A=12, x2B=5, y2B=15, x2C=3, y2C=12,
             xO=4, yO=36, U1=400, U2=110, r1=0.014, r2=0.01, rO=0.008, a=0.4, d=0.5)
# The worked layouts of tests/tasks/example_inputs.h and the variant each fixture reports.
LAYOUTS = [(1, M52, 2), (2, dict(FLAT, s=1.0), 1), (3, dict(FLAT, s=0.5), 1), (4, S24S, 1), (5, D24S, 2),
           (6, M52X4, 3)]

bad = 0
for task, values, variant in LAYOUTS:
    name = "Task%d_report.txt" % task
    fixture = open(os.path.join(sys.argv[1], name), "rb").read()
    model = report(task, {k: float(v) for k, v in values.items()}, variant).encode("cp1250")
    if fixture != model:
        bad += 1
        lines = [(i, f, m) for i, (f, m) in enumerate(zip(fixture.split(b"\r\n"), model.split(b"\r\n"))) if f != m]
        print("MISMATCH", name, "first differing lines", lines[:3])
print("fixtures", len(LAYOUTS), "mismatches", bad)
sys.exit(1 if bad else 0)
