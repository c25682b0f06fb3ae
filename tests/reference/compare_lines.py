# Runs `trasol-cli line FILE --csv` on random line files and compares x, |Ex|, |Ey| and |E| with
# reference_model.py's own_line. The program sums the charges over the phase wires and the model over
# every wire (adding the earth wires' zeros), so the two may differ in the last bits: they must agree to
# 1e-12 of the profile's largest value. With MAGNETIC_PROFILE, each line's circuits are given random
# currents and angles (now and then none) and the x, |Bx|, |By| and B that MAGNETIC_PROFILE prints for
# them are held against own_line_magnetic to 1e-12 of the largest B; the two compute each wire's term in
# another order of operations.   Usage: compare_lines.py TRASOL_CLI RUNS [MAGNETIC_PROFILE]
import os, random, subprocess, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_model import own_line, own_line_magnetic
CLI = sys.argv[1]; runs = int(sys.argv[2]); MAGNETIC = sys.argv[3] if len(sys.argv) > 3 else None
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

def line_file(circuits, earth, step, height):
    text = "format = 1\nstep = %r\nheight = %r\n" % (step, height)
    for c in circuits:
        text += "[[circuit]]\nvoltage = %r\nradius = %r\nbundle = %d\n" % (c["voltage"], c["radius"], c["bundle"])
        if c["bundle"] > 1: text += "spacing = %r\n" % c["spacing"]
        text += "".join("%s = [%r, %r]\n" % (ph, c[ph][0], c[ph][1]) for ph in "ABC")
    text += "".join("[[earth_wire]]\nposition = [%r, %r]\nradius = %r\n" % e for e in earth)
    return text

def columns(text):
    rows = text.split()
    return rows[0], len(rows) - 1, list(zip(*[map(float, row.split(",")) for row in rows[1:]]))

def largest_difference(got, want):
    return max(abs(g - w) for gc, wc in zip(got, want) for g, w in zip(gc, wc))

def give_currents(circuits):
    """Random currents and angles, the first circuit always with one; the arguments that give them."""
    arguments = []
    for i, c in enumerate(circuits):
        c.pop("current", None)
        if i == 0 or rnd.random() < 0.8:
            c["current"] = round(rnd.uniform(0, 2500), 1)
        c["current_angle"] = round(rnd.uniform(-90, 90), 1)
        arguments += ["%r" % c["current"] if "current" in c else "-", "%r" % c["current_angle"]]
    return arguments

bad = 0
for run in range(runs):
    circuits, earth, step, height = random_line(run)
    path = os.path.join(folder, "line%d.trasol" % run)
    open(path, "w").write(line_file(circuits, earth, step, height))
    header, count, got = columns(subprocess.run([CLI, "line", path, "--csv"], check=True, capture_output=True,
                                                text=True).stdout)
    want = own_line(circuits, earth, step, height)
    scale = max(max(column) for column in want[1:])
    worst = largest_difference(got, want)
    if header != "x,Ex,Ey,E" or count != 100 or worst > 1e-12 * scale:
        bad += 1
        print("MISMATCH line", run, "header", header, "rows", count, "largest difference", worst, "of", scale)
    if MAGNETIC:
        arguments = give_currents(circuits)
        header, count, got = columns(subprocess.run([MAGNETIC, path] + arguments, check=True, capture_output=True,
                                                    text=True).stdout)
        want = own_line_magnetic(circuits, step, height)
        scale = max(want[3])
        worst = largest_difference(got, want)
        if header != "x,Bx,By,B" or count != 100 or worst > 1e-12 * scale:
            bad += 1
            print("MISMATCH B of line", run, "currents", arguments, "rows", count, "largest difference", worst,
                  "of", scale)
print("lines", runs, "mismatches", bad)
sys.exit(1 if bad else 0)
