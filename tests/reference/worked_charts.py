"""What the independent model (reference_model.py) says each worked example's chart shows: every curve in
its colour, through the pixels its 100 points map to on a chart of a given size, and its highest point, so
that a chart with a curve missing, moved or in the wrong colour, or a blank one, and a wrong maximum read
out, are told from the right ones without asking the program."""

import math
import pathlib

from reference_model import report
from worked_layouts import fixture_name, layout

FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "exercises" / "fixtures"

RED, GREEN, BLUE, MAGENTA = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 0, 255)

# Per exercise: the colour of each series, series s showing variant s + 1, and what the top of the y
# range adds to the integer part of the largest |Ey| of all of them.
CHARTS = {1: ([RED, BLUE], 2), 2: ([RED], 2), 3: ([RED], 1), 4: ([RED], 1), 5: ([RED, BLUE], 2),
          6: ([RED, GREEN, BLUE, MAGENTA], 2)}

MARGIN = 10  # between the chart's edge and its plot rectangle

FIELD_TABLE_HEADER = "x [m]\t Ex[kV/m]\t\t  Ey[kV/m]"


def exercise_of(case):
    """The exercise number of a reference case ("Exercise4" is 4)."""
    return int(case["name"].removeprefix("Exercise"))


def fixture_report(case):
    """The report fixture of a case's exercise, which reference.FixturesAreTheModelsReports ties to the model."""
    return (FIXTURES / fixture_name(exercise_of(case))).read_bytes()


def ey_profile(report_text):
    """The |Ey| column of a report's field table."""
    lines = report_text.split("\r\n")
    start = lines.index(FIELD_TABLE_HEADER) + 1
    return [float(line.split("\t")[-1]) for line in lines[start:start + 100]]


def point_step(exercise):
    """The distance between the calculation points of an exercise's worked example."""
    values, _ = layout(exercise)
    return values["s"] if exercise <= 4 else values["d"]


def series_profiles(exercise):
    """The x of the 100 points, and |Ey| at them of each series of an exercise's worked example."""
    values, _ = layout(exercise)
    xs = [(k - 50) * point_step(exercise) for k in range(1, 101)]
    return xs, [ey_profile(report(exercise, values, variant)) for variant in range(1, len(CHARTS[exercise][0]) + 1)]


def peaks(exercise):
    """Per series of an exercise's worked example: its highest |Ey|, and every x where the curve reaches it."""
    xs, profiles = series_profiles(exercise)
    return [(max(profile), [x for x, ey in zip(xs, profile) if ey == max(profile)]) for profile in profiles]


class Mapping:
    """Where a chart of an exercise's worked example puts data and pixel lengths: on screen, a chart of
    width × height pixels; printed, the same chart on a page `page_width` printer pixels wide, every pixel
    length multiplied by the size factor (truncated toward zero) and the chart 20 pixels in from the page's
    edges."""

    def __init__(self, exercise, width, height, page_width=None):
        _, headroom = CHARTS[exercise]
        _, profiles = series_profiles(exercise)
        step = point_step(exercise)
        self.xmin, self.xmax = -50 * step - 1, 50 * step + 1
        self.ymin, self.ymax = 0.0, math.trunc(max(max(p) for p in profiles)) + headroom
        if page_width is None:
            self.factor = 1.0
            self.chart_bottom = height
            left, top, right, bottom = MARGIN, MARGIN, width - MARGIN, height - MARGIN
        else:
            self.factor = page_width / width
            page_height = math.trunc((height * page_width) / width)
            self.chart_bottom = page_height - 20
            margin = self.length(MARGIN)
            left, top, right, bottom = 20 + margin, 20 + margin, page_width - 20 - margin, page_height - 20 - margin
        self.x_scale = (right - left) / (self.xmax - self.xmin)
        self.y_scale = -(bottom - top) / (self.ymax - self.ymin)
        self.origin_x = left - math.trunc(self.xmin * self.x_scale)
        self.origin_y = bottom - math.trunc(self.ymin * self.y_scale)

    def length(self, pixels):
        return math.trunc(pixels * self.factor)

    def px(self, x):
        return self.origin_x + math.trunc(x * self.x_scale)

    def py(self, y):
        return self.origin_y + math.trunc(y * self.y_scale)


def expected_curves(exercise, width, height):
    """(colour, [(x, y) pixel of each point]) of every series of an exercise's worked example on a chart of
    width × height pixels, mapped as the chart maps data: truncated toward zero, from the plot rectangle."""
    colours, _ = CHARTS[exercise]
    xs, profiles = series_profiles(exercise)
    mapping = Mapping(exercise, width, height)
    return [(colour, [(mapping.px(x), mapping.py(ey)) for x, ey in zip(xs, profile)])
            for colour, profile in zip(colours, profiles)]


def tick_values(step, low, high):
    """The values an axis numbers: step, 2·step, … below `high`, then −step, −2·step, … above `low`, each
    reached by adding the step again."""
    values = []
    value = step
    while value < high:
        values.append(value)
        value += step
    value = -step
    while value > low:
        values.append(value)
        value -= step
    return values


def expected_texts(exercise, width, height, page_width=None):
    """[text, x, y] of every text of an exercise's worked example's chart, (x, y) its top-left corner, in
    the order drawn: the x axis's numbers every 5 m, the y axis's every 1 kV/m (both "%1.0f", 5 pixels
    left of and 1 below their tick), then the labels "X [m]" and "Ey(x) [kV/m]" placed from the chart's
    bottom left. On screen (see Mapping) unless page_width is given."""
    m = Mapping(exercise, width, height, page_width)
    texts = [["%1.0f" % v, m.px(v) + m.length(-5), m.origin_y + m.length(1)] for v in tick_values(5.0, m.xmin, m.xmax)]
    texts += [["%1.0f" % v, m.origin_x + m.length(-5), m.py(v) + m.length(1)] for v in tick_values(1.0, m.ymin, m.ymax)]
    texts += [[text, m.length(x), m.chart_bottom - m.length(y)] for text, x, y in (("X [m]", 460, 20), ("Ey(x) [kV/m]", 247, 338))]
    return texts


def share_on_curve(rgb, colour, points):
    """The share of `points` with a pixel of exactly `colour` at or next to them in the RGB array `rgb`."""
    height, width = rgb.shape[:2]
    hits = 0
    for x, y in points:
        around = rgb[max(y - 1, 0):min(y + 2, height), max(x - 1, 0):min(x + 2, width)]
        hits += bool((around == colour).all(axis=2).any())
    return hits / len(points)
