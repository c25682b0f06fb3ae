# The worked layouts of tests/exercises/example_inputs.h, which the exercises' forms also type in, and the
# variant each report fixture of tests/exercises/fixtures reports, as (exercise, values, variant).
M52 = dict(xA=5, yA=20, xB=3, yB=14, xC=8, yC=14, xg=2, yg=26, U=220, r=0.01, rg=0.01, s=0.5)
FLAT = dict(xA=-10, yA=20, xB=0, yB=20, xC=10, yC=20, xg=6, yg=27, U=400, r=0.01, rg=0.01, d=0.4)
S24S = dict(xA=3, yA=20, xB=4, yB=15, xC=-4, yC=15, xg=0, yg=25, U=220, r=0.01, rg=0.01, s=1)
D24S = dict(xAR=5, yAR=20, xBR=7, yBR=16, xCR=5, yCR=12, xAL=-5, yAL=20, xBL=-7, yBL=16, xCL=-5, yCL=12,
            xO=0, yO=25, U=220, rF=0.01, rO=0.005, d=0.5)
M52X4 = dict(x1A=6, y1A=30, x1B=8, y1B=25, x1C=6, y1C=20, x2A=7, y2A=12, x2B=5, y2B=15, x2C=3, y2C=12,
             xO=4, yO=36, U1=400, U2=110, r1=0.014, r2=0.01, rO=0.008, a=0.4, d=0.5)
LAYOUTS = [(1, M52, 2), (2, dict(FLAT, s=1.0), 1), (3, dict(FLAT, s=0.5), 1), (4, S24S, 1), (5, D24S, 2),
           (6, M52X4, 3)]


def fixture_name(exercise):
    return "Exercise%d_report.txt" % exercise


def layout(exercise):
    """The values of an exercise's worked layout as floats, and the variant its fixture reports."""
    values, variant = next((v, n) for e, v, n in LAYOUTS if e == exercise)
    return {k: float(v) for k, v in values.items()}, variant
