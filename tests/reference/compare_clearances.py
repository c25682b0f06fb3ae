# Runs `trasol-cli line FILE --clearance` on random line files with their own limits of |E| and B and holds
# each row against reference_model.py: the distances (printed to the centimetre) from distances_beyond on the
# model's own profile, to within half a centimetre and the rounding of the last bits; the lift, a whole number
# of centimetres, exactly, from least_lift on the model's raised lines. Small lines, for the model solves
# each line hundreds of times. Every second line gives a span of heights instead of its height (the rules' span,
# or a short one for the time the model takes): its profiles are the model's largest over the span, and a lift
# must keep the limit at every height of it.
# Usage: compare_clearances.py TRASOL_CLI RUNS
import functools, math, os, random, subprocess, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import (distances_beyond, highest_at_each_point, least_lift, own_line_at_heights,
                             own_line_magnetic_at_heights, raised, span_heights)
CLI = sys.argv[1]; runs = int(sys.argv[2])
folder = tempfile.mkdtemp(prefix="trasol-clearances-")
rnd = random.Random(31)

def random_line():
    circuits = []
    for c in range(rnd.randint(1, 2)):
        x0 = -12 + 24*c + rnd.uniform(-3, 3); y0 = rnd.uniform(8, 16)
        bundle = rnd.randint(1, 2)
        circuits.append({"voltage": rnd.choice([110, 220, 400]), "radius": 0.012, "bundle": bundle,
                         "spacing": 0.4 if bundle > 1 else 0.0, "current": round(rnd.uniform(200, 2500), 1),
                         "current_angle": round(rnd.uniform(-40, 40), 1),
                         "A": (round(x0 - 5, 2), round(y0, 2)), "B": (round(x0, 2), round(y0 + 2, 2)),
                         "C": (round(x0 + 5, 2), round(y0, 2))})
    earth = [(0.0, round(rnd.uniform(22, 26), 2), 0.008)] if rnd.random() < 0.5 else []
    return circuits, earth, rnd.choice([0.5, 1.0]), rnd.choice([1.0, 1.8])

def line_file(circuits, earth, step, heights, limits, magnetic_limits):
    text = "format = 1\nstep = %r\n" % step
    text += "heights = %r\n" % heights if len(heights) == 2 else "height = %r\n" % heights[0]
    text += "limits = %r\nmagnetic_limits = %r\n" % (limits, magnetic_limits)
    for c in circuits:
        text += "[[circuit]]\nvoltage = %r\nradius = %r\nbundle = %d\n" % (c["voltage"], c["radius"], c["bundle"])
        if c["bundle"] > 1: text += "spacing = %r\n" % c["spacing"]
        text += "".join("%s = [%r, %r]\n" % (ph, c[ph][0], c[ph][1]) for ph in "ABC")
        text += "current = %r\ncurrent_angle = %r\n" % (c["current"], c["current_angle"])
    return text + "".join("[[earth_wire]]\nposition = [%r, %r]\nradius = %r\n" % e for e in earth)

def expected_rows(circuits, earth, step, heights, limits, magnetic_limits):
    at = span_heights(*heights) if len(heights) == 2 else heights
    def profiles(circuits, earth):
        return (highest_at_each_point(own_line_at_heights(circuits, earth, step, at)),
                highest_at_each_point(own_line_magnetic_at_heights(circuits, step, at)))
    @functools.lru_cache(maxsize=None)
    def largest(lift):
        E, B = profiles(*raised(circuits, earth, lift))
        return max(E[3]), max(B[3])
    (xs, _, _, E, _), (_, _, _, B, _) = profiles(circuits, earth)
    rows = []
    for field, limit, values, which in [("E", l, E, 0) for l in limits] + [("B", l, B, 1) for l in magnetic_limits]:
        left, right = distances_beyond(values, xs, limit)
        rows.append((field, limit, left, right, least_lift(lambda lift: largest(lift)[which], limit)))
    return rows

def number(text):
    return math.inf if text == "inf" else float(text)

bad = 0
for run in range(runs):
    circuits, earth, step, height = random_line()
    heights = [0.3, 2.0] if run % 4 == 1 else [1.2, 1.5] if run % 4 == 3 else [height]
    limits = sorted(rnd.sample([0.2, 0.5, 1.0, 2.0, 5.0, 10.0], 3)) + ([1e-4] if run == 0 else [])
    magnetic_limits = sorted(rnd.sample([2.0, 5.0, 10.0, 20.0, 75.4], 3))
    path = os.path.join(folder, "line%d.trasol" % run)
    open(path, "w").write(line_file(circuits, earth, step, heights, limits, magnetic_limits))
    lines = subprocess.run([CLI, "line", path, "--clearance"], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    want = expected_rows(circuits, earth, step, heights, limits, magnetic_limits)
    if lines[0] != "field,limit,distance_left,distance_right,lift" or len(lines) != 1 + len(want):
        bad += 1; print("MISMATCH line", run, "header or rows:", lines); continue
    for got, (field, limit, left, right, lift) in zip(lines[1:], want):
        cells = got.split(",")
        close = lambda g, w: g == w or abs(g - w) <= 0.005 + 1e-9
        if (cells[0] != field or float(cells[1]) != limit or not close(number(cells[2]), left)
                or not close(number(cells[3]), right) or number(cells[4]) != lift):
            bad += 1
            print("MISMATCH line", run, "got", got, "want", (field, limit, left, right, lift))
print("lines", runs, "mismatches", bad)
sys.exit(1 if bad else 0)
