"""Checks a chart drawn as PNG against the exercise's chart set-up, read with Pillow rather than the
program's own code: its size, the light-yellow background under most of it, and a curve in the colour of
each of the exercise's pens and in no other colour of the palette the pens use.

    chart_png.py PNG CHART      (CHART: 1 to 6, or 6s for exercise 6's operating-states chart)

Prints what is wrong and exits 1, or exits 0.
"""
import collections
import sys

from PIL import Image

SIZE = (490, 350)  # the chart dialog's client area
BACKGROUND = (255, 255, 230)
PEN_COLOURS = {"red": (255, 0, 0), "green": (0, 255, 0), "blue": (0, 0, 255), "magenta": (255, 0, 255),
               "cyan": (0, 255, 255)}
AXES = PEN_COLOURS["blue"]
# The pens of each chart's series, in series order.
CURVES = {"1": ["red", "blue"], "2": ["red"], "3": ["red"], "4": ["red"], "5": ["red", "blue"],
          "6": ["red", "green", "blue", "magenta"], "6s": ["red", "green", "blue", "magenta", "cyan"]}
# Ticks and arrowheads reach this far either side of an axis (the set-up's tick half-length, and an
# arrowhead's half-width).
AXIS_REACH = 2
# A curve of 100 points across the chart covers hundreds of pixels; the least of them here, exercise 6's
# dotted magenta one under three others, about 150.
CURVE_PIXELS = 50


def problems(path, chart):
    image = Image.open(path).convert("RGB")
    if image.size != SIZE:
        return ["%s is %d x %d pixels, not %d x %d" % ((path,) + image.size + SIZE)]
    width, height = image.size
    pixels = list(image.getdata())
    found = []
    counts = collections.Counter(pixels)
    if counts[BACKGROUND] * 2 < width * height:
        found.append("%s: the background covers %d of %d pixels" % (path, counts[BACKGROUND], width * height))
    # The axes, in the blue of a curve, are the straight lines of the row and the column with the most blue
    # pixels; their ticks and arrowheads lie in bands around them.
    axes = [(i // width, i % width) for i, p in enumerate(pixels) if p == AXES]
    axis_row = collections.Counter(y for y, _ in axes).most_common(1)[0][0] if axes else -AXIS_REACH - 1
    axis_column = collections.Counter(x for _, x in axes).most_common(1)[0][0] if axes else -AXIS_REACH - 1
    counts[AXES] = sum(1 for y, x in axes
                       if abs(y - axis_row) > AXIS_REACH and abs(x - axis_column) > AXIS_REACH)
    for name, colour in PEN_COLOURS.items():
        expected = name in CURVES[chart]
        if expected and counts[colour] < CURVE_PIXELS:
            found.append("%s: no %s curve (%d pixels of it)" % (path, name, counts[colour]))
        if not expected and counts[colour] >= CURVE_PIXELS:
            found.append("%s: a %s curve, which chart %s does not have (%d pixels)"
                         % (path, name, chart, counts[colour]))
    return found


def main():
    path, chart = sys.argv[1:3]
    found = problems(path, chart)
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
