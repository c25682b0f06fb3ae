# Runs `trasol-cli line FILE --map-csv` on the example line files and holds the map against the model:
# the grid (200 columns from 49 steps left of the axis to 50 right, 100 rows from the ground to a quarter
# above the highest wire) and |E| and, for a line with currents, B at every point against
# reference_model.py's own_line_field_at and own_line_magnetic_at. The program sums the charges over the
# phase wires through the factors of shifted wires, the model over every wire directly, so the two agree
# to rounding: 1e-9 of the map's largest value. The largest line is checked at every seventh point, to keep
# the model's pure-Python sums short.   Usage: compare_maps.py TRASOL_CLI EXAMPLES_DIR
import math, os, subprocess, sys, tempfile, tomllib
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import chosen_step, own_bundle, own_line_field_at, own_line_magnetic_at
CLI, EXAMPLES = sys.argv[1], sys.argv[2]
FILES = [("exercise1-variant1.trasol", 1), ("exercise5-variant2.trasol", 1), ("double-circuit-400kv.trasol", 1),
         ("eight-circuits-120-wires.trasol", 7)]

def read_line(path):
    with open(path, "rb") as f:
        data = tomllib.load(f)
    circuits = [{"voltage": c["voltage"], "radius": c["radius"], "bundle": c.get("bundle", 1),
                 "spacing": c.get("spacing", 0.0), "A": c["A"], "B": c["B"], "C": c["C"],
                 **({"current": c["current"]} if "current" in c else {}),
                 **({"current_angle": c["current_angle"]} if "current_angle" in c else {})}
                for c in data.get("circuit", [])]
    earth = [(e["position"][0], e["position"][1], e["radius"]) for e in data.get("earth_wire", [])]
    step = data.get("step") or chosen_step(circuits, earth)
    return circuits, earth, step

bad = 0
folder = tempfile.mkdtemp(prefix="trasol-maps-")
for name, every in FILES:
    circuits, earth, s = read_line(os.path.join(EXAMPLES, name))
    out = os.path.join(folder, name + ".csv")
    subprocess.run([CLI, "line", os.path.join(EXAMPLES, name), "--map-csv", out], check=True, capture_output=True)
    rows = open(out, newline="").read().split("\n")
    magnetic = any("current" in c for c in circuits)
    header = "x,y,E,B" if magnetic else "x,y,E"
    if rows[0] != header or rows[-1] != "" or len(rows) != 200*100 + 2:
        bad += 1; print("MISMATCH", name, "header", rows[0], "rows", len(rows) - 2); continue
    points = [tuple(map(float, row.split(","))) for row in rows[1:-1]]
    xs = sorted({p[0] for p in points}); ys = sorted({p[1] for p in points})
    wires = [w for c in circuits for ph in "ABC"
             for w in own_bundle(c[ph][0], c[ph][1], c["radius"], c["bundle"], c["spacing"])] + earth
    top = 1.25*max(y for x, y, r in wires)
    grid_ok = (len(xs) == 200 and len(ys) == 100 and abs(xs[0] + 49*s) < 1e-12*s and abs(xs[-1] - 50*s) < 1e-12*s
               and ys[0] == 0.0 and abs(ys[-1] - top) < 1e-12*top
               and all(points[i][:2] == (xs[i % 200], ys[i // 200]) for i in range(len(points))))
    if not grid_ok:
        bad += 1; print("MISMATCH grid of", name, xs[0], xs[-1], ys[0], ys[-1], "want", -49*s, 50*s, top)
    chosen = points[::every]
    columns = [(2, own_line_field_at(circuits, earth, [p[:2] for p in chosen]))]
    if magnetic:
        columns.append((3, own_line_magnetic_at(circuits, [p[:2] for p in chosen])))
    for column, want in columns:
        scale = max(v for v in want if math.isfinite(v))
        worst = max(abs(p[column] - w) for p, w in zip(chosen, want) if math.isfinite(w))
        if worst > 1e-9*scale:
            bad += 1; print("MISMATCH", name, "column", column, "largest difference", worst, "of", scale)
print("maps", len(FILES), "mismatches", bad)
sys.exit(1 if bad else 0)
