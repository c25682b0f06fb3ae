# Runs `trasol-cli line FILE --csv` on random line files and compares x, |Ex|, |Ey| and |E| with
# reference_model.py's own_line. The program sums the charges over the phase wires and the model over
# every wire (adding the earth wires' zeros), so the two may differ in the last bits: they must agree to
# 1e-12 of the profile's largest value. Most lines' circuits carry random currents and angles, written in
# the file (a circuit now and then without one, a line now and then with none at all, whose CSV then has
# no B columns): the CSV's Bx, By and B are held against own_line_magnetic to 1e-12 of the largest B; the
# two compute each wire's term in another order of operations. Every third line leaves its step out, to
# be computed with the step reference_model.py's chosen_step gives it. Every second line gives a span of heights
# instead of its height, and its CSV names the height of each point's |E| (and B) after it: the values are held
# against the model's largest over the span, and each named height must be one of the span's at which the
# model's field is that largest, to the same tolerance (two heights may give the largest to the last bits).
# Usage: compare_lines.py TRASOL_CLI RUNS
import os, random, subprocess, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import (chosen_step, highest_at_each_point, own_line, own_line_at_heights, own_line_magnetic,
                             own_line_magnetic_at_heights, span_heights)
CLI = sys.argv[1]; runs = int(sys.argv[2])
folder = tempfile.mkdtemp(prefix="trasol-lines-")
rnd = random.Random(23)

def random_line(run):
    # The last run is the largest line there may be: five circuits of bundles of eight, 120 wires.
    count = 5 if run == runs - 1 else rnd.randint(1, 4)
    circuits = []
    for c in range(count):
        x0 = -40 + 20*c + rnd.uniform(-3, 3); y0 = rnd.uniform(10, 20)
        bundle = 8 if run == runs - 1 else rnd.randint(1, 8)
        radius = round(rnd.uniform(0.005, 0.02), 4)
        circuits.append({"voltage": rnd.choice([110, 220, 400, 750, 15.75]), "radius": radius, "bundle": bundle,
                         "spacing": round(rnd.uniform(3*radius, 0.6), 3) if bundle > 1 else 0.0,
                         "A": (round(x0 + rnd.uniform(-4, 4), 2), round(y0 + 10, 2)),
                         "B": (round(x0 + rnd.uniform(-4, 4), 2), round(y0 + 5, 2)),
                         "C": (round(x0 + rnd.uniform(-4, 4), 2), round(y0, 2))})
    earth = [(round(rnd.uniform(-30, 30), 2), round(rnd.uniform(36, 45), 2), 0.008)
             for _ in range(0 if run == runs - 1 else rnd.randint(0, 2))]
    return circuits, earth, rnd.choice([0.3, 0.5, 1.0, 1.7, 2.5]), rnd.choice([1.0, 1.8, 2.5])

def random_span():
    low = rnd.choice([0.0, 0.3, 0.35, 1.0])
    return [low, round(low + rnd.choice([0.5, 1.7, 2.05, 3.0]), 2)]

def line_file(circuits, earth, step, height, span=None):
    text = ("format = 1\n" if step is None else "format = 1\nstep = %r\n" % step)
    text += "heights = [%r, %r]\n" % tuple(span) if span else "height = %r\n" % height
    for c in circuits:
        text += "[[circuit]]\nvoltage = %r\nradius = %r\nbundle = %d\n" % (c["voltage"], c["radius"], c["bundle"])
        if c["bundle"] > 1: text += "spacing = %r\n" % c["spacing"]
        text += "".join("%s = [%r, %r]\n" % (ph, c[ph][0], c[ph][1]) for ph in "ABC")
        if "current" in c: text += "current = %r\n" % c["current"]
        if "current_angle" in c: text += "current_angle = %r\n" % c["current_angle"]
    text += "".join("[[earth_wire]]\nposition = [%r, %r]\nradius = %r\n" % e for e in earth)
    return text

def columns(text):
    rows = text.split()
    return rows[0], len(rows) - 1, list(zip(*[map(float, row.split(",")) for row in rows[1:]]))

def largest_difference(got, want):
    return max(abs(g - w) for gc, wc in zip(got, want) for g, w in zip(gc, wc))

def give_currents(circuits):
    """Random currents and angles, the first circuit always with a current; an angle now and then left to
    its default."""
    for i, c in enumerate(circuits):
        if i == 0 or rnd.random() < 0.8:
            c["current"] = round(rnd.uniform(0, 2500), 1)
        if rnd.random() < 0.9:
            c["current_angle"] = round(rnd.uniform(-180, 180), 1)

def named_heights_wrong(named, at_heights, scale):
    """The points whose named height is none of the span's, or one at which the model's modulus falls short
    of its largest there by more than the tolerance."""
    wrong = []
    for k, h in enumerate(named):
        largest = max(columns[3][k] for _, columns in at_heights)
        at = [columns[3][k] for each, columns in at_heights if abs(each - h) < 1e-9]
        if not at or at[0] < largest - 1e-12 * scale:
            wrong.append(k)
    return wrong

bad = 0
for run in range(runs):
    circuits, earth, step, height = random_line(run)
    magnetic = run % 4 != 1
    span = random_span() if run % 2 == 1 else None
    if magnetic:
        give_currents(circuits)
    path = os.path.join(folder, "line%d.trasol" % run)
    open(path, "w").write(line_file(circuits, earth, None if run % 3 == 2 else step, height, span))
    if run % 3 == 2:
        step = chosen_step(circuits, earth)
    header, count, got = columns(subprocess.run([CLI, "line", path, "--csv"], check=True, capture_output=True,
                                                text=True).stdout)
    heights = span_heights(*span) if span else [height]
    at_heights = own_line_at_heights(circuits, earth, step, heights)
    want = highest_at_each_point(at_heights)[:4] if span else own_line(circuits, earth, step, height)
    scale = max(max(column) for column in want[1:])
    worst = largest_difference(got[:4], want)
    expected_header = "x,Ex,Ey,E" + (",E_height" if span else "") + (",Bx,By,B" if magnetic else "") + \
                      (",B_height" if span and magnetic else "")
    wrong = named_heights_wrong(got[4], at_heights, scale) if span and len(got) > 4 else []
    if header != expected_header or count != 100 or worst > 1e-12 * scale or wrong:
        bad += 1
        print("MISMATCH line", run, "header", header, "rows", count, "largest difference", worst, "of", scale,
              "heights of |E| wrong at points", wrong)
    b_columns = got[5:8] if span else got[4:7]
    if magnetic and len(b_columns) == 3:
        at_heights = own_line_magnetic_at_heights(circuits, step, heights)
        want = highest_at_each_point(at_heights)[:4] if span else own_line_magnetic(circuits, step, height)
        scale = max(want[3])
        worst = largest_difference([got[0]] + b_columns, want)
        wrong = named_heights_wrong(got[8], at_heights, scale) if span and len(got) > 8 else []
        if worst > 1e-12 * scale or wrong:
            bad += 1
            print("MISMATCH B of line", run, "rows", count, "largest difference", worst, "of", scale,
                  "heights of B wrong at points", wrong)
print("lines", runs, "mismatches", bad)
sys.exit(1 if bad else 0)
