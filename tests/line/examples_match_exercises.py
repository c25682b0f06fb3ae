# `trasol-cli line examples/<exercise>[-variant<V>].trasol --csv` against the exercise's own `--csv` on its
# worked layout (the example row of its batch template): the line's |Ex| and |Ey| columns equal the
# exercise's columns of that variant at every point, to 1e-12 of the profile's largest value (the line
# lists its wires in another order, so its sums may differ in the last bits), and x to the bit.
#   examples_match_exercises.py TRASOL_CLI EXAMPLES_FOLDER
import csv, glob, io, os, re, subprocess, sys

cli, folder = sys.argv[1:]

def run(*arguments):
    return subprocess.run([cli, *arguments], check=True, capture_output=True, text=True).stdout

def columns(text):
    rows = list(csv.reader(io.StringIO(text)))
    return {name: [float(row[i]) for row in rows[1:]] for i, name in enumerate(rows[0])}

bad = 0
examples = sorted(glob.glob(os.path.join(folder, "exercise*.trasol")))
for path in examples:
    number, variant = re.fullmatch(r"exercise(\d)(?:-variant(\d))?\.trasol", os.path.basename(path)).groups()
    header, example = list(csv.reader(io.StringIO(run("--batch-template", number))))[:2]
    values = dict(zip(header, example))
    inputs = [f"{name}={values[name]}" for name in header[1:header.index("variant") if "variant" in header else header.index("save")]]
    exercise = columns(run(number, *inputs, *([f"variant={variant}"] if variant else []), "--csv"))
    case = f"variant{variant}" if variant else "case"
    own = columns(run("line", path, "--csv"))
    scale = max(max(exercise[f"{case}.Ex"]), max(exercise[f"{case}.Ey"]))
    worst = max(abs(a - b) for name in ("Ex", "Ey") for a, b in zip(own[name], exercise[f"{case}.{name}"]))
    if own["x"] != exercise["x"] or len(own["x"]) != 100 or worst > 1e-12 * scale:
        bad += 1
        print("MISMATCH", os.path.basename(path), "largest difference", worst, "of", scale)
print("examples", len(examples), "mismatches", bad)
sys.exit(1 if bad or not examples else 0)
