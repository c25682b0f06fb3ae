"""chart_png.py must fail a chart that lacks what the exercise's set-up draws: a blank chart, a curve in
the wrong colour, a chart of another size, and exercise 4's one red curve taken for exercise 1's two (the
blue one would then be only the axes).

    chart_png_check_test.py TRASOL_CLI
"""
import os
import subprocess
import sys
import tempfile

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chart_png import BACKGROUND, PEN_COLOURS, problems  # noqa: E402

S24S = ["xA=3", "yA=20", "xB=4", "yB=15", "xC=-4", "yC=15", "xg=0", "yg=25", "U=220", "r=0.01", "rg=0.01", "s=1"]


def main():
    cli = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        drawn = os.path.join(folder, "drawn.png")
        subprocess.run([cli, "4", *S24S, "--chart", drawn], check=True, stdout=subprocess.DEVNULL)
        if problems(drawn, "4"):
            failures.append("exercise 4's chart as drawn fails: %s" % problems(drawn, "4"))
        image = Image.open(drawn).convert("RGB")

        blank = Image.new("RGB", image.size, BACKGROUND)
        green_curve = image.copy()
        green_curve.putdata([PEN_COLOURS["green"] if p == PEN_COLOURS["red"] else p for p in image.getdata()])
        wider = image.resize((image.width + 1, image.height))
        cases = [("blank", blank, "4", "no red curve"),
                 ("green curve", green_curve, "4", "a green curve"),
                 ("one pixel wider", wider, "4", "491 x 350 pixels"),
                 ("taken for exercise 1", image, "1", "no blue curve")]
        for what, picture, chart, expected in cases:
            path = os.path.join(folder, what + ".png")
            picture.save(path)
            found = problems(path, chart)
            if not any(expected in problem for problem in found):
                failures.append("%s: expected a problem with %r, got %s" % (what, expected, found))
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
