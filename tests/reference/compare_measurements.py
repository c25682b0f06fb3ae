# Runs `trasol-cli line FILE --measured CSV --save REPORT` on random lines and random measured points, the
# CSV written in the dialects spreadsheets save (commas, semicolons or tabs; decimal commas where they
# cannot be the separator; UTF-8 or Windows-1250; LF or CR LF), and holds the report's section of
# measurements against reference_model.py: each point's computed |E| and B against own_line_field_at and
# own_line_magnetic_at at its own height or the line's, the differences, the largest and the mean against
# measured_differences. The report prints values to 6 decimals and differences to 2: the computed values
# must agree to half the last printed digit (and 1e-9 of their size for the two ways of summing), the
# differences to half theirs and what a computed value's rounding moves them.
#     Usage: compare_measurements.py TRASOL_CLI RUNS
import math, os, random, re, subprocess, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import measured_differences, own_line_field_at, own_line_magnetic_at
CLI = sys.argv[1]; runs = int(sys.argv[2])
folder = tempfile.mkdtemp(prefix="trasol-measured-")
rnd = random.Random(31)

def random_line(run):
    circuits = []
    for c in range(rnd.randint(1, 3)):
        x0 = -20 + 20*c + rnd.uniform(-3, 3); y0 = rnd.uniform(10, 20)
        bundle = rnd.randint(1, 4); radius = round(rnd.uniform(0.008, 0.02), 4)
        circuit = {"voltage": rnd.choice([110, 220, 400]), "radius": radius, "bundle": bundle,
                   "spacing": round(rnd.uniform(4*radius, 0.5), 3) if bundle > 1 else 0.0,
                   "A": (round(x0 - 4, 2), round(y0 + 8, 2)), "B": (round(x0, 2), round(y0 + 4, 2)),
                   "C": (round(x0 + 4, 2), round(y0, 2))}
        if run % 3 != 2:
            circuit["current"] = round(rnd.uniform(100, 2000), 1); circuit["current_angle"] = round(rnd.uniform(-40, 40), 1)
        circuits.append(circuit)
    earth = [(round(rnd.uniform(-10, 10), 2), round(rnd.uniform(32, 40), 2), 0.008) for _ in range(rnd.randint(0, 2))]
    return circuits, earth, rnd.choice([1.0, 1.8, 2.0])

def line_file(circuits, earth, height):
    text = "format = 1\nstep = 1.0\nheight = %r\n" % height
    for c in circuits:
        text += "[[circuit]]\nvoltage = %r\nradius = %r\nbundle = %d\n" % (c["voltage"], c["radius"], c["bundle"])
        if c["bundle"] > 1: text += "spacing = %r\n" % c["spacing"]
        text += "".join("%s = [%r, %r]\n" % (ph, c[ph][0], c[ph][1]) for ph in "ABC")
        if "current" in c: text += "current = %r\ncurrent_angle = %r\n" % (c["current"], c["current_angle"])
    return text + "".join("[[earth_wire]]\nposition = [%r, %r]\nradius = %r\n" % e for e in earth)

def random_points(circuits, earth, height, magnetic):
    """(x, own height or None, E or None, B or None): the model's values moved by up to 30 %, rounded; x never
    -0.0, which the number rules refuse as a form's field does."""
    points = []
    for _ in range(rnd.randint(2, 12)):
        x = round(rnd.uniform(-45, 45), 2) + 0.0; own = round(rnd.uniform(0.2, 3.0), 2) if rnd.random() < 0.4 else None
        at = [(x, own if own is not None else height)]
        E = round(own_line_field_at(circuits, earth, at)[0]*rnd.uniform(0.7, 1.3), 4) if rnd.random() < 0.8 else None
        B = round(own_line_magnetic_at(circuits, at)[0]*rnd.uniform(0.7, 1.3), 4) if magnetic and (E is None or rnd.random() < 0.6) else None
        if E is None and B is None:
            E = round(own_line_field_at(circuits, earth, at)[0], 4)
        points.append((x, own, E, B))
    return points

def csv_text(points, run):
    separator = ",;\t"[run % 3]; decimal_comma = separator != ","
    number = lambda v: "" if v is None else (repr(v).replace(".", ",") if decimal_comma else repr(v))
    header = ["x [m]", "E [kV/m]", "B [µT]", "y"]
    rows = [separator.join(header)] + [separator.join(number(v) for v in (x, E, B, own)) for x, own, E, B in points]
    end = "\r\n" if run % 2 else "\n"
    return (end.join(rows) + end).encode("cp1250" if run % 4 == 1 else "utf-8")

def section(report):
    """The rows (x, y, measured, computed, difference) and summaries (largest, x, mean) of |E| and |B|."""
    text = report[report.index("Pomiary w porównaniu z obliczeniami"):]
    found = {}
    for quantity in ("|E|", "|B|"):
        start = text.find("x [m]\t y [m]\t %s zmierzone" % quantity)
        if start < 0: continue
        block = text[start:].split("\r\n")[1:]
        rows = []
        for line in block:
            if not line: break
            rows.append(line.split("\t "))
        summary = re.search(re.escape(quantity) + r": największa różnica bezwzględna = (\S+) \[%\] przy x = (\S+) \[m\], "
                            r"średnia różnica bezwzględna = (\S+) \[%\]", text[start:])
        found[quantity] = (rows, summary.groups())
    return found

bad = 0
for run in range(runs):
    circuits, earth, height = random_line(run)
    magnetic = any("current" in c for c in circuits)
    points = random_points(circuits, earth, height, magnetic)
    line_path = os.path.join(folder, "line%d.trasol" % run); csv_path = os.path.join(folder, "pomiary%d.csv" % run)
    report_path = os.path.join(folder, "line%d.txt" % run)
    open(line_path, "w").write(line_file(circuits, earth, height)); open(csv_path, "wb").write(csv_text(points, run))
    subprocess.run([CLI, "line", line_path, "--measured", csv_path, "--save", report_path], check=True, capture_output=True)
    found = section(open(report_path, "rb").read().decode("cp1250"))
    quantities = [("|E|", 2, lambda at: own_line_field_at(circuits, earth, at))]
    if magnetic:
        quantities.append(("|B|", 3, lambda at: own_line_magnetic_at(circuits, at)))
    for quantity, index, model in quantities:
        chosen = [p for p in points if p[index] is not None]
        if not chosen:
            continue
        if quantity not in found:
            bad += 1; print("MISSING", quantity, "of run", run); continue
        rows, (largest, largest_x, mean) = found[quantity]
        heights = [p[1] if p[1] is not None else height for p in chosen]
        computed = model([(p[0], h) for p, h in zip(chosen, heights)])
        differences, at, want_largest, want_mean = measured_differences([p[index] for p in chosen], computed)
        if len(rows) != len(chosen):
            bad += 1; print("MISMATCH run", run, quantity, "rows", len(rows), "want", len(chosen)); continue
        for row, p, h, c, d in zip(rows, chosen, heights, computed, differences):
            # What rounding the computed value to 6 decimals moves the difference by, and half of its last digit.
            slack = 0.005 + abs(p[index])/c**2*100*(5e-7 + 1e-9*c) + 1e-9
            ok = (row[0] == "%.2f" % p[0] and row[1] == "%.2f" % h and row[2] == "%f" % p[index]
                  and abs(float(row[3]) - c) <= 5e-7 + 1e-9*c and abs(float(row[4]) - d) <= slack)
            if not ok:
                bad += 1; print("MISMATCH run", run, quantity, row, "want", p, h, c, d)
        slack = 0.005 + max(abs(p[index])/c**2*100*(5e-7 + 1e-9*c) for p, c in zip(chosen, computed)) + 1e-9
        if abs(float(largest) - want_largest) > slack or abs(float(mean) - want_mean) > slack \
                or largest_x != "%.2f" % chosen[at][0]:
            bad += 1; print("MISMATCH run", run, quantity, "summary", largest, largest_x, mean, "want", want_largest,
                            chosen[at][0], want_mean)
print("measured lines", runs, "mismatches", bad)
sys.exit(1 if bad else 0)
