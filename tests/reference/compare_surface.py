# Runs `trasol-cli line FILE --surface` on random line files and compares every phase wire's row with
# reference_model.py's own_line_surface, which finds the surface field by Kelvin's images inside each wire
# where the program doubles the outer field's normal part. The model's image pairs (+Q on the axis, -Q a
# few r^2 / d from it) cancel to within r / d of their size, which leaves the two a few 1e-13 of the
# largest gradient apart: they must agree to 1e-10 of it, the onsets to 1e-12. Every other file gives the
# surface factor and the air density, the others compute with 0.82 and 1.   Usage: compare_surface.py TRASOL_CLI RUNS
import os, random, subprocess, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import own_line_surface
CLI = sys.argv[1]; runs = int(sys.argv[2])
folder = tempfile.mkdtemp(prefix="trasol-surface-")
rnd = random.Random(31)

def random_line():
    circuits = []
    for c in range(rnd.randint(1, 3)):
        x0 = -30 + 20*c + rnd.uniform(-3, 3); y0 = rnd.uniform(10, 20)
        bundle = rnd.randint(1, 6); radius = round(rnd.uniform(0.005, 0.02), 4)
        circuits.append({"voltage": rnd.choice([110, 220, 400, 750]), "radius": radius, "bundle": bundle,
                         "spacing": round(rnd.uniform(3*radius, 0.6), 3) if bundle > 1 else 0.0,
                         "A": (round(x0 + rnd.uniform(-4, 4), 2), round(y0 + 10, 2)),
                         "B": (round(x0 + rnd.uniform(-4, 4), 2), round(y0 + 5, 2)),
                         "C": (round(x0 + rnd.uniform(-4, 4), 2), round(y0, 2))})
    earth = [(round(rnd.uniform(-30, 30), 2), round(rnd.uniform(36, 45), 2), 0.008) for _ in range(rnd.randint(0, 2))]
    return circuits, earth

def line_file(circuits, earth, air):
    text = "format = 1\n"
    if air: text += "surface_factor = %r\nair_density = %r\n" % air
    for c in circuits:
        text += "[[circuit]]\nvoltage = %r\nradius = %r\nbundle = %d\n" % (c["voltage"], c["radius"], c["bundle"])
        if c["bundle"] > 1: text += "spacing = %r\n" % c["spacing"]
        text += "".join("%s = [%r, %r]\n" % (ph, c[ph][0], c[ph][1]) for ph in "ABC")
    return text + "".join("[[earth_wire]]\nposition = [%r, %r]\nradius = %r\n" % e for e in earth)

bad = 0
for run in range(runs):
    circuits, earth = random_line()
    air = (round(rnd.uniform(0.5, 1.0), 2), round(rnd.uniform(0.7, 1.1), 3)) if run % 2 else None
    path = os.path.join(folder, "line%d.trasol" % run)
    open(path, "w").write(line_file(circuits, earth, air))
    lines = subprocess.run([CLI, "line", path, "--surface"], check=True, capture_output=True, text=True).stdout.split("\n")
    want = own_line_surface(circuits, earth, *(air or ()))
    got = [row.split(",") for row in lines[1:] if row]
    scale = max(row[5] for row in want)
    ok = lines[0] == "circuit,phase,wire,x,y,gradient,onset" and len(got) == len(want)
    for g, w in zip(got, want):
        ok = ok and (int(g[0]), g[1], int(g[2])) == w[:3] and float(g[3]) == w[3] and float(g[4]) == w[4]
        ok = ok and abs(float(g[5]) - w[5]) <= 1e-10*scale and abs(float(g[6]) - w[6]) <= 1e-12*w[6]
    if not ok:
        bad += 1
        print("MISMATCH line", run, "header", lines[0], "rows", len(got), "of", len(want))
        for g, w in zip(got, want): print("  got", g, "want", w)
print("lines", runs, "mismatches", bad)
sys.exit(1 if bad else 0)
