# Runs trasol-cli on random but physically sensible lines of every exercise and compares each saved
# report with reference_model.py, byte for byte.  Usage: compare_reports.py TRASOL_CLI RUNS
import os, random, subprocess, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import report
CLI = sys.argv[1]; runs = int(sys.argv[2])
scratch = tempfile.TemporaryDirectory(prefix="trasol-reference-")  # removed when the script ends
saved = os.path.join(scratch.name, "report.txt")
NAMES = {1: "xA yA xB yB xC yC xg yg U r rg s", 4: "xA yA xB yB xC yC xg yg U r rg s",
         2: "xA yA xB yB xC yC xg yg U r rg s d", 3: "xA yA xB yB xC yC xg yg U r rg s d",
         5: "xAL yAL xBL yBL xCL yCL xAR yAR xBR yBR xCR yCR xO yO U rF rO d",
         6: "x1A y1A x1B y1B x1C y1C x2A y2A x2B y2B x2C y2C xO yO U1 r1 U2 r2 rO d a"}
rnd = random.Random(7)
def value(name):
    if name.startswith('U'): return rnd.choice([110, 220, 400, 750, 123.4, 0.5])
    if name in ('r','rg','rF','rO','r1','r2'): return round(rnd.uniform(0.003, 0.03), 4)
    if name == 's': return rnd.choice([0.3, 0.5, 0.7, 1, 1.3, 2.5, 0.1])
    if name in ('d','a'): return round(rnd.uniform(0.1, 0.6), 3)
    if name.startswith('y'): return round(rnd.uniform(8, 40), 2)
    return round(rnd.uniform(-15, 15), 2)
bad = 0
for run in range(runs):
    exercise = rnd.randint(1, 6)
    vals = {n: value(n) for n in NAMES[exercise].split()}
    if exercise in (5, 6):  # there d is the calculation-point spacing
        vals['d'] = rnd.choice([0.3, 0.5, 0.7, 1, 1.3, 2.5])
    variant = {1: rnd.randint(1,2), 5: rnd.randint(1,2), 6: rnd.randint(1,4)}.get(exercise, 1)
    args = [CLI, str(exercise)] + ["%s=%r" % (k, float(v)) for k, v in vals.items()]
    if exercise in (1,5,6): args.append("variant=%d" % variant)
    args += ["--save", saved]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
    got = open(saved, "rb").read()
    want = report(exercise, vals, variant).encode('cp1250')
    if got != want:
        bad += 1
        gl = got.split(b"\r\n"); wl = want.split(b"\r\n")
        diff = [(i, g, w) for i, (g, w) in enumerate(zip(gl, wl)) if g != w]
        print("MISMATCH exercise", exercise, "variant", variant, "lines", len(gl), len(wl), "first diffs", diff[:3])
print("runs", runs, "mismatches", bad)
sys.exit(1 if bad else 0)
