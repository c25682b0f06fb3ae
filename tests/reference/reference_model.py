# A second, independent model of the six exercises' reports, kept deliberately plain: a straight
# transcription of the formulas, the inversion scheme and the report formats, sharing no code with the
# program. compare_reports.py runs trasol-cli against it on random lines; the reports must agree byte
# for byte, so any change to the order or form of a computation in the program shows up here.
import cmath, math, sys

def invert(a, n):
    # Gauss-Jordan with full pivoting; a is 1-based, column by column, a[0] unused.
    L = [0]*(n+1); M = [0]*(n+1)
    def at(i, j): return i + n*(j-1)
    for k in range(1, n+1):
        biga = a[at(k,k)]; p = k; q = k
        for j in range(k, n+1):
            for i in range(k, n+1):
                if abs(biga) - abs(a[at(i,j)]) < 0:
                    biga = a[at(i,j)]; p = i; q = j
        L[k] = p; M[k] = q
        if p > k:
            for c in range(1, n+1):
                hold = -a[at(k,c)]; a[at(k,c)] = a[at(p,c)]; a[at(p,c)] = hold
        if q > k:
            for r in range(1, n+1):
                hold = -a[at(r,k)]; a[at(r,k)] = a[at(r,q)]; a[at(r,q)] = hold
        if biga == 0.0:
            return
        for i in range(1, n+1):
            if i != k: a[at(i,k)] = a[at(i,k)] / (-biga)
        for i in range(1, n+1):
            h = a[at(i,k)]
            for j in range(1, n+1):
                if i != k and j != k:
                    a[at(i,j)] = h*a[at(k,j)] + a[at(i,j)]
        for j in range(1, n+1):
            if j != k: a[at(k,j)] = a[at(k,j)] / biga
        a[at(k,k)] = 1.0 / biga
    for k in range(n-1, 0, -1):
        p = L[k]
        if p > k:
            for r in range(1, n+1):
                hold = a[at(r,k)]; a[at(r,k)] = -a[at(r,p)]; a[at(r,p)] = hold
        q = M[k]
        if q > k:
            for c in range(1, n+1):
                hold = a[at(k,c)]; a[at(k,c)] = -a[at(q,c)]; a[at(q,c)] = hold

def pmatrix(w):
    n = len(w); a = [0.0]*(1+n*n)
    for i in range(1, n+1):
        xi, yi, ri = w[i-1]
        for j in range(1, n+1):
            if i == j:
                a[i+n*(j-1)] = math.log(2*yi/ri)
            else:
                xj, yj, rj = w[j-1]
                dx = xi - xj
                a[i+n*(j-1)] = 0.5*math.log(((yi+yj)*(yi+yj) + dx*dx)/((yi-yj)*(yi-yj) + dx*dx))
    return a

def phases(U):
    s3 = math.sqrt(3.0); uph = U/s3
    return [(uph, 0.0), (-0.5*uph, 0.5*s3*uph), (-0.5*uph, -(0.5*s3*uph))]

def charges(a, n, V, P, O):
    q = []
    for i in range(1, n+1):
        re = 0.0; im = 0.0
        for j in range(1, P+1):
            p = a[i+n*(j-1)]; re = re + p*V[j-1][0]; im = im + p*V[j-1][1]
            if O > 0:
                jj = j+O; p = a[i+n*(jj-1)]; re = re + p*V[jj-1][0]; im = im + p*V[jj-1][1]
        q.append((re, im))
    return q

def profile(w, q, s, h=1.8):
    xs=[]; exs=[]; eys=[]
    for k in range(1, 101):
        xk = -(50*s) + k*s
        re = 0.0; im = 0.0
        for (x, y, r), (qr, qi) in zip(w, q):
            dx = x - xk
            g = dx/(dx*dx + (y-h)*(y-h)) - dx/(dx*dx + (y+h)*(y+h))
            re = re - g*qr; im = im - g*qi
        ex = math.sqrt(re*re + im*im)
        re = 0.0; im = 0.0
        for (x, y, r), (qr, qi) in zip(w, q):
            D = (x - xk)*(x - xk)
            g = (y-h)/((y-h)*(y-h) + D) + (y+h)/((y+h)*(y+h) + D)
            re = re - g*qr; im = im - g*qi
        ey = math.sqrt(re*re + im*im)
        xs.append(xk); exs.append(ex); eys.append(ey)
    return xs, exs, eys

def sections(w, V, q, prof, short):
    t = "Współrzędne i promienie przewodów\r\n\r\n"
    for i, (x, y, r) in enumerate(w, 1):
        if short: t += "przewód nr %i: x = %.1f [m] y = %.1f [m] r = %.4f [m]\r\n" % (i, x, y, r)
        else: t += "przewód nr %i: x = %f [m] y = %f [m] r = %f [m]\r\n" % (i, x, y, r)
    t += "\r\n\r\nZespolone potencjały przewodów\r\n\r\n"
    for i, v in enumerate(V, 1): t += "V(%i) = %f\t%f [kV]\r\n" % (i, v[0], v[1])
    t += "\r\n\r\nZespolone ładunki przewodów\r\n\r\n"
    for i, c in enumerate(q, 1): t += "Q(%i) = %g\t%g [C/m]\r\n" % (i, c[0]/1.8e10, c[1]/1.8e10)
    t += "\r\n\r\nSkładowe wektora natężenia pola elektrycznego\r\n\r\nx [m]\t Ex[kV/m]\t\t  Ey[kV/m]\r\n"
    for x, ex, ey in zip(*prof): t += "%.1f\t %f\t%f\r\n" % (x, ex, ey)
    return t

Z = (0.0, 0.0)
TAIL = "Natężenie pola zostało obliczone na wysokožci = 1.8 [m]\r\nPrzyjęta odległość między punktami obliczeniowymi x = %f [m]\r\n\r\n"

def phase_block(A, B, C):
    t = ""
    for name, (x, y) in (("A", A), ("B", B), ("C", C)):
        t += "Faza %s\r\nwspółrzędna x przewodu fazowego = %.2f [m]\r\nwspółrzędna y przewodu fazowego = %.2f [m]\r\n" % (name, x, y)
    return t

def exercise1(v, variant):
    xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s = [v[k] for k in "xA yA xB yB xC yC xg yg U r rg s".split()]
    w = [(xA,yA,r),(xB,yB,r),(xC,yC,r),(xg,yg,rg),(-xA,yA,r),(-xB,yB,r),(-xC,yC,r),(-xg,yg,rg)]
    a = pmatrix(w); invert(a, 8); A,B,C = phases(U)
    Vs = [[A,B,C,Z,A,B,C,Z],[A,C,B,Z,A,B,C,Z]]
    if variant not in (1,2): return None
    V = Vs[variant-1]; q = charges(a, 8, V, 3, 4); prof = profile(w, q, s)
    hdr = ("ZADANIE NR 1 - do obliczeń przyjęto wariant %i\r\n\r\nZnamionowe napięcie międzyfazowe linii = %.0f [kV]\r\n\r\nLinia jest dwutorowa, przy czym jeden tor\r\njest odbiciem zwierciadlanym drugiego w osi linii\r\n\r\nLiczba przewodów w wiązce = %i\r\n\r\n" % (variant, U, 1)
        + phase_block((xA,yA),(xB,yB),(xC,yC)) +
        "Przewody odgromowe\r\nwspółrzędna x przewodu odgromowego = %.2f [m]\r\nwspółrzędna y przewodu odgromowego = %.2f [m]\r\n\r\nPromień przewodów fazowych = %f [m]\r\nPromień przewodów odgromowych = %f [m]\r\n\r\n" % (xg, yg, r, rg) + TAIL % s)
    return hdr + sections(w, V, q, prof, False)

def bundle(x, y, r, n, d):
    a = d/2
    if n == 2: return [(x-a,y,r),(x+a,y,r)]
    if n == 4: return [(x-a,y-a,r),(x+a,y-a,r),(x-a,y+a,r),(x+a,y+a,r)]
    return [(x,y,r)]

def single(v, num):
    n = {2:2, 3:4, 4:1}[num]
    ks = "xA yA xB yB xC yC xg yg U r rg s" + (" d" if num != 4 else "")
    vals = {k: v[k] for k in ks.split()}
    d = vals.get("d", 0.0)
    w = bundle(vals["xA"],vals["yA"],vals["r"],n,d) + bundle(vals["xB"],vals["yB"],vals["r"],n,d) + bundle(vals["xC"],vals["yC"],vals["r"],n,d)
    w.append((vals["xg"],vals["yg"],vals["rg"]))
    if num != 4: w.append((-vals["xg"],vals["yg"],vals["rg"]))
    N = len(w); a = pmatrix(w); invert(a, N); A,B,C = phases(vals["U"])
    V = [A]*n + [B]*n + [C]*n + [Z]*(N-3*n)
    q = charges(a, N, V, 3*n, 0); prof = profile(w, q, vals["s"])
    hdr = "ZADANIE NR %i\r\n\r\nZnamionowe napięcie międzyfazowe linii = %.0f [kV]\r\n\r\nLiczba przewodów w wiązce = %i\r\n\r\n" % (num, vals["U"], n)
    if num != 4: hdr += "Odstęp przewodów w wiązce = %f\r\n" % d
    hdr += phase_block((vals["xA"],vals["yA"]),(vals["xB"],vals["yB"]),(vals["xC"],vals["yC"]))
    hdr += "Przewody odgromowe\r\nwspółrzędna x przewodu odgromowego = %.2f [m]\r\nwspółrzędna y przewodu odgromowego = %.2f [m]\r\n\r\nPromień przewodów fazowych = %f [m]\r\nPromień przewodów odgromowych = %f [m]\r\n\r\n" % (vals["xg"], vals["yg"], vals["r"], vals["rg"]) + TAIL % vals["s"]
    return hdr + sections(w, V, q, prof, num in (3, 4))

def exercise5(v, variant):
    g = lambda k: v[k]
    w = [(g("xAR"),g("yAR"),g("rF")),(g("xBR"),g("yBR"),g("rF")),(g("xCR"),g("yCR"),g("rF")),
         (g("xAL"),g("yAL"),g("rF")),(g("xBL"),g("yBL"),g("rF")),(g("xCL"),g("yCL"),g("rF")),(g("xO"),g("yO"),g("rO"))]
    a = pmatrix(w); invert(a, 7); A,B,C = phases(g("U"))
    if variant not in (1,2): return None
    V = [[A,B,C,A,B,C,Z],[C,B,A,A,B,C,Z]][variant-1]
    q = charges(a, 7, V, 3, 3); prof = profile(w, q, g("d"))
    hdr = "ZADANIE NR 5 - do obliczeń przyjęto wariant %i\r\n\r\nZnamionowe napięcie międzyfazowe linii = %.0f [kV]\r\n\r\nLinia jest dwutorowa, przy czym jeden tor nie musi\r\nbyć odbiciem zwierciadlanym drugiego w osi linii\r\n\r\nLiczba przewodów w wiązce = %i\r\n\r\n" % (variant, g("U"), 1)
    for ph in "ABC":
        hdr += "Faza %s\r\nWspółrzędna x przewodu fazowego\r\nPrawego = %.2f [m]\r\nLewego = %.2f [m]\r\nWspółrzędna y przewodu fazowego\r\nPrawego = %.2f [m]\r\nLewego = %.2f [m]\r\n" % (ph, g("x%sR"%ph), g("x%sL"%ph), g("y%sR"%ph), g("y%sL"%ph))
    hdr += "Przewód odgromowy\r\nwspółrzędna x przewodu odgromowego = %.2f [m]\r\nwspółrzędna y przewodu odgromowego = %.2f [m]\r\n\r\nPromień przewodów fazowych = %f [m]\r\nPromień przewodu odgromowego = %f [m]\r\n\r\n" % (g("xO"), g("yO"), g("rF"), g("rO")) + TAIL % g("d")
    return hdr + sections(w, V, q, prof, False)

def exercise6(v, variant):
    g = lambda k: v[k]
    a_ = g("a")
    if a_ != 0:
        Rt = a_*a_/(2*math.sqrt(a_*a_ - a_*a_/4)); Rb = math.sqrt(a_*a_ - a_*a_/4) - Rt
    w = []
    for ph in "ABC":
        x, y, r = g("x1"+ph), g("y1"+ph), g("r1")
        if a_ == 0:
            w += [(x,y,r)]*3 + [(-x,y,r)]*3
        else:
            w += [(x,y+Rt,r),(x+a_/2,y-Rb,r),(x-a_/2,y-Rb,r),(-x,y+Rt,r),(-x-a_/2,y-Rb,r),(-x+a_/2,y-Rb,r)]
    for ph in "ABC":
        x, y = g("x2"+ph), g("y2"+ph); w += [(x,y,g("r2")),(-x,y,g("r2"))]
    w += [(g("xO"),g("yO"),g("rO")),(-g("xO"),g("yO"),g("rO"))]
    a = pmatrix(w); invert(a, 26)
    A1,B1,C1 = phases(g("U1")); A2,B2,C2 = phases(g("U2"))
    if variant not in (1,2,3,4): return None
    rev1 = variant in (3,4); rev2 = variant in (2,3)
    V = ([C1]*3 if rev1 else [A1]*3) + [A1]*3 + [B1]*6 + ([A1]*3 if rev1 else [C1]*3) + [C1]*3
    V += ([C2] if rev2 else [A2]) + [A2] + [B2,B2] + ([A2] if rev2 else [C2]) + [C2] + [Z,Z]
    q = charges(a, 26, V, 12, 12); prof = profile(w, q, g("d"))
    hdr = "ZADANIE NR 6 - do obliczeń przyjęto wariant %i\r\n\r\nLinia nr 1:\r\n\r\nZnamionowe napięcie międzyfazowe linii nr1 = %.0f [kV]\r\n\r\nLiczba przewodów w wiązce = %i\r\n\r\n" % (variant, g("U1"), 3)
    hdr += phase_block((g("x1A"),g("y1A")),(g("x1B"),g("y1B")),(g("x1C"),g("y1C")))
    hdr += "Promień przewodów fazowych = %f [m]\r\n\r\n" % g("r1")
    hdr += "Linia nr 2:\r\n\r\nZnamionowe napięcie międzyfazowe linii nr2 = %.0f [kV]\r\n\r\nLiczba przewodów w wiązce = %i\r\n\r\n" % (g("U2"), 1)
    hdr += phase_block((g("x2A"),g("y2A")),(g("x2B"),g("y2B")),(g("x2C"),g("y2C")))
    hdr += "Przewody odgromowe\r\nwspółrzędna x przewodu odgromowego = %.2f [m]\r\nwspółrzędna y przewodu odgromowego = %.2f [m]\r\n\r\n" % (g("xO"), g("yO"))
    hdr += "Promień przewodów fazowych = %f [m]\r\nPromień przewodów odgromowych = %f [m]\r\n\r\n" % (g("r2"), g("rO")) + TAIL % g("d")
    return hdr + sections(w, V, q, prof, False)

def report(exercise, vals, variant):
    if exercise == 1: return exercise1(vals, variant)
    if exercise in (2,3,4): return single(vals, exercise)
    if exercise == 5: return exercise5(vals, variant)
    return exercise6(vals, variant)


# A lecturer's own line: any circuits and earth wires. Each circuit's bundles are centred on its phase
# positions: 2 side by side, 3 a triangle with its apex up (as exercise 6 builds it), 4 a square,
# 5 to 8 a regular polygon of side d standing on its bottom side. Wires circuit by circuit, positions
# A, B, C, then the earth wires; the charges are the full product P^-1 V.

def own_bundle(x, y, r, n, d):
    a = d/2
    if n == 3:
        Rc = d*d/(2*math.sqrt(d*d - d*d/4)); Ri = math.sqrt(d*d - d*d/4) - Rc
        return [(x,y+Rc,r),(x+a,y-Ri,r),(x-a,y-Ri,r)]
    if n >= 5:
        R = d/(2*math.sin(math.pi/n))
        return [(x + R*math.cos(-math.pi/2 - math.pi/n + 2*math.pi*m/n), y + R*math.sin(-math.pi/2 - math.pi/n + 2*math.pi*m/n), r) for m in range(n)]
    return bundle(x, y, r, n, d)

def chosen_step(circuits, earth_wires):
    """The step a line file that leaves it out is computed with: the least of 1, 2, 2.5 and 5 times a power of
    ten for which the first point, 49 steps left of the axis, lies beyond the widest wire's |x| (edge
    included) by twice the highest wire's top, at most 200 m."""
    w = [wire for c in circuits for ph in "ABC"
         for wire in own_bundle(c[ph][0], c[ph][1], c["radius"], c["bundle"], c["spacing"])] + list(earth_wires)
    reach = max(abs(x) + r for x, y, r in w) + 2*max(y + r for x, y, r in w)
    for exponent in range(-6, 3):
        for mantissa in (1, 2, 2.5, 5):
            step = float(mantissa * 10**exponent) if exponent >= 0 else mantissa / 10**-exponent
            if step >= reach/49:
                return min(step, 200.0)
    return 200.0

def own_line_charges(circuits, earth_wires):
    """The wires (x, y, r) of an own line in the program's order and their reduced charges (re, im)."""
    w = []; V = []
    for c in circuits:
        for ph, v in zip("ABC", phases(c["voltage"])):
            wires = own_bundle(c[ph][0], c[ph][1], c["radius"], c["bundle"], c["spacing"])
            w += wires; V += [v]*len(wires)
    for x, y, r in earth_wires:
        w.append((x, y, r)); V.append(Z)
    n = len(w); a = pmatrix(w); invert(a, n)
    return w, charges(a, n, V, n, 0)

def own_line(circuits, earth_wires, s, h):
    """circuits: dicts with voltage, radius, bundle, spacing, A, B, C (x, y); earth_wires: (x, y, r).
    Returns the x, |Ex|, |Ey| and |E| of the line as given."""
    w, q = own_line_charges(circuits, earth_wires)
    xs, exs, eys = profile(w, q, s, h)
    return xs, exs, eys, [math.sqrt(ex*ex + ey*ey) for ex, ey in zip(exs, eys)]

# The field of an own line at any points of its cross-section: each wire's line charge q (reduced, with
# 1 / (2 pi eps0) in it) gives at r the field q (r - r_i) / |r - r_i|^2, its image in the ground -q at
# (x_i, -y_i) the same with the opposite sign. The charges are own_line's.

def own_line_field_at(circuits, earth_wires, points):
    """circuits, earth_wires as own_line's; points: (x, y). Returns |E| (kV/m) at each point."""
    w, charged = own_line_charges(circuits, earth_wires)
    q = [complex(re, im) for re, im in charged]
    values = []
    for px, py in points:
        ex = 0j; ey = 0j
        for (x, y, r), qi in zip(w, q):
            dx = px - x; direct = dx*dx + (py - y)**2; image = dx*dx + (py + y)**2
            ex += qi*(dx/direct - dx/image); ey += qi*((py - y)/direct - (py + y)/image)
        values.append(math.sqrt(abs(ex)**2 + abs(ey)**2))
    return values

def own_line_magnetic_at(circuits, points):
    """circuits as own_line_magnetic's; points: (x, y). Returns B (microtesla) at each point."""
    mu0 = 4e-7*math.pi
    currents = own_line_currents(circuits)
    values = []
    for px, py in points:
        bx = 0j; by = 0j
        for x, y, I in currents:
            rx = px - x; ry = py - y; r2 = rx*rx + ry*ry
            bx += mu0*I/(2*math.pi*r2) * -ry * 1e6
            by += mu0*I/(2*math.pi*r2) * rx * 1e6
        values.append(math.sqrt(abs(bx)**2 + abs(by)**2))
    return values

# The magnetic flux density of an own line's currents, from Biot and Savart's law for infinitely long
# straight wires over a ground that carries no return current: a wire's current I along z gives at the
# point r the flux density mu0 I / (2 pi |r|^2) (z x r), with r the vector from the wire to the point.
# Each phase's rms current I lags its voltage by phi: A at -phi, B at 120 - phi, C at -120 - phi degrees,
# shared equally by the wires of its bundle; earth wires carry none. In microtesla.

def own_line_currents(circuits):
    """(x, y, I) of every phase wire: its phase's rms current shared by its bundle, at its phase angle."""
    currents = []
    for c in circuits:
        phi = c.get("current_angle", 0.0)
        for ph, angle in zip("ABC", (0.0, 120.0, -120.0)):
            wires = own_bundle(c[ph][0], c[ph][1], c["radius"], c["bundle"], c["spacing"])
            I = c.get("current", 0.0) / len(wires) * cmath.exp(1j*math.radians(angle - phi))
            currents += [(x, y, I) for x, y, r in wires]
    return currents

def own_line_magnetic(circuits, s, h):
    """circuits: dicts as own_line's, with current (A) and current_angle (degrees, may be absent).
    Returns the x, |Bx|, |By| and the rms resultant B of the line as given."""
    mu0 = 4e-7*math.pi
    currents = own_line_currents(circuits)
    xs = []; bxs = []; bys = []; bs = []
    for k in range(1, 101):
        xk = -(50*s) + k*s
        bx = 0j; by = 0j
        for x, y, I in currents:
            rx = xk - x; ry = h - y; r2 = rx*rx + ry*ry
            # z x (rx, ry) = (-ry, rx)
            bx += mu0*I/(2*math.pi*r2) * -ry * 1e6
            by += mu0*I/(2*math.pi*r2) * rx * 1e6
        xs.append(xk); bxs.append(abs(bx)); bys.append(abs(by)); bs.append(math.sqrt(abs(bx)**2 + abs(by)**2))
    return xs, bxs, bys, bs

# The rules check the field at every height from 0.3 m to 2 m above the ground. A span of heights [low, high]
# is computed at low and every 0.1 m above it that lies below high, then at high itself (the last step shorter
# where the span is not a whole number of steps; a height within a nanometre of high is high). At each point
# the field of the height where its modulus is largest: |E| with the |Ex| and |Ey| of its height, and apart
# from it B with its |Bx| and |By| and its own height; the lowest of equal heights.

def span_heights(low, high):
    heights = []
    k = 0
    while low + k*0.1 < high - 1e-9:
        heights.append(low + k*0.1)
        k += 1
    return heights + [high]

def own_line_at_heights(circuits, earth_wires, s, heights):
    """[(h, (x, |Ex|, |Ey|, |E|))] at each height, from one solve of the charges."""
    w, q = own_line_charges(circuits, earth_wires)
    at_heights = []
    for h in heights:
        xs, exs, eys = profile(w, q, s, h)
        at_heights.append((h, (xs, exs, eys, [math.sqrt(ex*ex + ey*ey) for ex, ey in zip(exs, eys)])))
    return at_heights

def own_line_magnetic_at_heights(circuits, s, heights):
    """[(h, (x, |Bx|, |By|, B))] at each height."""
    return [(h, own_line_magnetic(circuits, s, h)) for h in heights]

def highest_at_each_point(at_heights):
    """From [(h, (x, a, b, modulus))]: per point the x, a, b and modulus of the height with the largest
    modulus there, and that height, as five columns."""
    rows = []
    for k in range(100):
        best_h, best = at_heights[0]
        for h, columns in at_heights[1:]:
            if columns[3][k] > best[3][k]:
                best_h, best = h, columns
        rows.append([column[k] for column in best] + [best_h])
    return [list(column) for column in zip(*rows)]

# Where a house may stand beside an own line and how high the line must hang, for one limit of a profile.
# The distance on a side: from the range's end inwards, the first point above the limit; beyond it the
# straight line to the next point outwards meets the limit there (0 where that lies across the axis or no
# point of the side is above, infinite where the end point itself is). The lift: the least whole number of
# centimetres by which every wire raised keeps the profile's largest value at or below the limit, looked for
# metre by metre and then centimetre by centimetre within the metre that first keeps it, up to 200 m.

def distances_beyond(values, xs, limit):
    """Returns the distances (m) left and right of the axis beyond which values stay at or below limit."""
    n = len(values)
    right = 0.0
    if values[n - 1] > limit:
        right = math.inf
    else:
        for k in range(n - 2, -1, -1):
            if values[k] > limit:
                right = max(0.0, xs[k] + (limit - values[k])*(xs[k + 1] - xs[k])/(values[k + 1] - values[k]))
                break
    left = 0.0
    if values[0] > limit:
        left = math.inf
    else:
        for k in range(1, n):
            if values[k] > limit:
                left = max(0.0, -(xs[k - 1] + (limit - values[k - 1])*(xs[k] - xs[k - 1])/(values[k] - values[k - 1])))
                break
    return left, right

def raised(circuits, earth_wires, lift):
    """The circuits and earth wires with every y raised by lift."""
    up = [dict(c, **{ph: (c[ph][0], c[ph][1] + lift) for ph in "ABC"}) for c in circuits]
    return up, [(x, y + lift, r) for x, y, r in earth_wires]

def least_lift(largest_at, limit, most=200):
    """largest_at(lift in m) gives the profile's largest value with the line raised so; returns the lift in m,
    a whole number of centimetres, or math.inf where most metres do not suffice."""
    if largest_at(0.0) <= limit:
        return 0.0
    for metre in range(1, most + 1):
        if largest_at(float(metre)) <= limit:
            for cm in range(100*(metre - 1) + 1, 100*metre + 1):
                if largest_at(cm/100) <= limit:
                    return cm/100
    return math.inf

# The electric field on the surface of an own line's phase wires, and Peek's onset of corona beside it.
# A reduced charge q = lambda / (2 pi eps0) at z0 gives at z the field q (z - z0) / |z - z0|^2 kV/m, written
# here as q / conj(z - z0) with the plane's points as complex numbers. Each phase wire is a conducting
# cylinder among the other wires' line charges and every wire's image in the ground (-q at (x, -y)): by
# Kelvin's inversion a line charge Q at distance d from a cylinder of radius r needs the image -Q at r^2 / d
# from its axis, towards Q, and +Q on the axis, for the cylinder's surface to be an equipotential with its
# own charge unchanged. The field of all of them, and of the wire's own charge on its axis, is summed at 72
# points of the circumference; a phasor charge is its real and imaginary part, each a real field.

def own_line_surface(circuits, earth_wires, surface_factor=0.82, air_density=1.0):
    """Rows (circuit from 1, phase letter, wire in its bundle from 1, x, y, largest surface |E| in kV/cm,
    Peek's onset in kV/cm) of every phase wire of the line as given."""
    w, q = own_line_charges(circuits, earth_wires)
    sources = [(complex(x, y), qq) for (x, y, r), qq in zip(w, q)] + \
              [(complex(x, -y), (-qq[0], -qq[1])) for (x, y, r), qq in zip(w, q)]
    rows = []; i = 0
    for number, c in enumerate(circuits, 1):
        onset = 21.2*surface_factor*air_density*(1 + 0.301/math.sqrt(air_density*c["radius"]*100))
        for ph in "ABC":
            for m in range(c["bundle"]):
                x, y, r = w[i]; centre = complex(x, y)
                charges_here = [(centre, q[i])]
                for k, (z0, Q) in enumerate(sources):
                    if k == i: continue
                    d = z0 - centre
                    charges_here += [(z0, Q), (centre + d*r*r/abs(d)**2, (-Q[0], -Q[1])), (centre, Q)]
                largest = 0.0
                for t in range(72):
                    z = centre + r*cmath.exp(2j*math.pi*t/72)
                    Ere = sum(Q[0]/(z - z0).conjugate() for z0, Q in charges_here)
                    Eim = sum(Q[1]/(z - z0).conjugate() for z0, Q in charges_here)
                    # Ex = Ere.real + j Eim.real, Ey = Ere.imag + j Eim.imag as phasors
                    largest = max(largest, math.sqrt(Ere.real**2 + Eim.real**2 + Ere.imag**2 + Eim.imag**2))
                rows.append((number, ph, m + 1, x, y, largest/100, onset))
                i += 1
    return rows

# Points measured under a line beside the computation: each point's measured value against the field
# computed where the meter stood, their difference in per cent of the computed value, then the largest of
# the absolute differences (the first of equals) and their mean.

def measured_differences(measured, computed):
    """measured, computed: the values at the same points. Returns the differences in per cent, the index of
    the largest absolute one, it, and the mean of the absolute ones."""
    differences = [(m - c)/c*100 for m, c in zip(measured, computed)]
    largest = max(range(len(differences)), key=lambda i: (abs(differences[i]), -i))
    return differences, largest, abs(differences[largest]), sum(abs(d) for d in differences)/len(differences)
