#!/usr/bin/python3
# Debian's own python3, for which python3-pyatspi is packaged.
"""What a screen reader hears of trasol, read from the accessibility bus (AT-SPI) as Orca reads it.

Run inside a session bus of its own (ctest runs it under dbus-run-session):
    screen_reader_bus_test.py path/to/trasol

It starts an X server (Xvfb, on a display number it picks itself, so that tests running side by side never
meet), the accessibility bus and the program, then acts as a screen-reader user: the intro, the exercise
selection, exercise 4's form (every field's name and description), a number written with a comma (the
message box an alert that reads its text), the results, and the chart; then exercise 1's chart, whose
description must follow a curve being hidden. Then the program again, started with a line file: its own
line's editor, a field by its row and column, a value refused (the field says why), and the chart's
description, which must follow the line. Every wait has a deadline, and the program and the bus are
ended whatever happens. Exits 0 when everything was heard as expected, 1 with the differences otherwise.
"""

import os
import pathlib
import select
import signal
import subprocess
import sys
import time

from gi.repository import Gio, GLib

# The independent model of the exercises, for the maxima the charts' descriptions must read out.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "reference"))
from worked_charts import peaks  # noqa: E402
from worked_layouts import layout  # noqa: E402

DEADLINE = 20.0  # seconds for a window or the bus to appear, on a loaded machine
POLL = 0.05

failures = []


def check(what, heard, expected):
    if heard != expected:
        failures.append(f"{what}: heard {heard!r}, expected {expected!r}")


def wait_for(what, find):
    """The first non-empty result of find(), asked again until the deadline."""
    end = time.monotonic() + DEADLINE
    while True:
        try:
            found = find()
        except GLib.Error:  # what was being asked about has just gone; ask again
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise TimeoutError(f"{what} did not appear within {DEADLINE:.0f} s")
        time.sleep(POLL)


def wait_for_name_on_session_bus(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def owned():
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "NameHasOwner", GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, 1000)
        return reply.unpack()[0]

    wait_for(name, owned)


def start_x_server():
    """Xvfb on a free display, once it takes connections, and the display's name."""
    read, write = os.pipe()
    # -noreset: the accessibility bus launcher connects, leaves its address on the root window and disconnects;
    # an X server that resets when its last client leaves would refuse the program while it resets.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                               "-noreset"], pass_fds=[write])
    os.close(write)
    number = b""
    end = time.monotonic() + DEADLINE
    while not number.endswith(b"\n") and select.select([read], [], [], max(0.0, end - time.monotonic()))[0]:
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    if not number.endswith(b"\n"):
        server.kill()
        server.wait()
        raise TimeoutError("the X server did not start")
    return server, ":" + number.decode().strip()


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def windows(app):
    return [window for window in app if window is not None]


class Program:
    """The program as the accessibility bus shows it."""

    def __init__(self):
        # pyatspi looks for the accessibility bus once, when it is imported: not before the bus is up.
        import pyatspi

        self.pyatspi = pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        self.app = wait_for("trasol on the accessibility bus",
                            lambda: next((a for a in desktop if a is not None and a.name == "trasol"), None))

    def window(self, name):
        """The window named `name` once it shows."""
        return wait_for(f"the window {name!r}",
                        lambda: next((w for w in windows(self.app) if w.name == name and self.showing(w)), None))

    def closed(self, name):
        """Waits until no window named `name` shows: a dialog opened again must not be found as the one just
        closed, whose controls no longer act."""
        wait_for(f"the window {name!r} to close",
                 lambda: not any(w.name == name and self.showing(w) for w in windows(self.app)))

    def alert(self):
        return wait_for("a message box", lambda: next(
            (w for w in windows(self.app) if w.getRole() == self.pyatspi.ROLE_ALERT and self.showing(w)), None))

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def controls(self, window, *roles):
        return [node for node in descendants(window) if node.getRole() in roles]

    def control(self, window, role, name):
        found = [node for node in self.controls(window, role) if node.name == name]
        if len(found) != 1:
            raise LookupError(f"{len(found)} controls {name!r} in {window.name!r}")
        return found[0]

    def press(self, window, name):
        self.act(self.control(window, self.pyatspi.ROLE_PUSH_BUTTON, name))

    def toggle(self, window, name):
        self.act(self.control(window, self.pyatspi.ROLE_CHECK_BOX, name))

    @staticmethod
    def act(control):
        control.queryAction().doAction(0)

    @staticmethod
    def write(field, text):
        field.queryEditableText().setTextContents(text)

    def fields(self, window):
        """The edit fields as they stand in the window, column by column, each from the top."""
        fields = self.controls(window, self.pyatspi.ROLE_ENTRY, self.pyatspi.ROLE_TEXT)
        return sorted(fields, key=lambda field: field.queryComponent().getExtents(self.pyatspi.WINDOW_COORDS)[:2])

    def chart(self, window):
        return self.control(window, self.pyatspi.ROLE_IMAGE, "Wykres Ey(x)")


EXERCISE4_FIELDS = [
    ("Współrzędna x przewodu fazowego [m]", "Faza A"),
    ("Współrzędna y przewodu fazowego [m]", "Faza A"),
    ("Współrzędna x przewodu fazowego [m]", "Faza B"),
    ("Współrzędna y przewodu fazowego [m]", "Faza B"),
    ("Współrzędna x przewodu fazowego [m]", "Faza C"),
    ("Współrzędna y przewodu fazowego [m]", "Faza C"),
    ("Współrzędna x przewodu [m]", "Przewód odgromowy"),
    ("Współrzędna y przewodu [m]", "Przewód odgromowy"),
    ("Znamionowe napięcie międzyfazowe [kV]", ""),
    ("Promień przewodów fazowych [m]", ""),
    ("Promień przewodów odgromowych [m]", ""),
    ("Odległość między punktami obliczeniowymi [m]", ""),
]
# Exercise 1's worked layout, field by field: the right circuit, the line data, the variant.
EXERCISE1_VALUES = ["5", "20", "3", "14", "8", "14", "2", "26", "220", "0.01", "0.01", "0.5", "1"]
# Exercise 4's worked layout in the order of its fields above.
EXERCISE4_VALUES = ["%g" % layout(4)[0][name] for name in "xA yA xB yB xC yC xg yg U r rg s".split()]

CAPTION = "TRASOL ELEKTRYCZNE POD LINIAMI ELEKTROENERGETYCZNYMI WYSOKICH NAPIĘĆ - "


def curve_maxima(exercise, labels):
    """How a chart of an exercise's worked example reads out its curves' maxima, from the model's figures:
    one sentence per curve, "<label>: maksimum" or, for a chart of one curve, "Maksimum"."""
    sentences = []
    for label, (highest, [x]) in zip(labels, peaks(exercise)):
        lead = f"{label}: maksimum" if label else "Maksimum"
        sentences.append(f"{lead} {highest:.2f} kV/m przy x = {x:.1f} m.")
    return " ".join(sentences)


def exercise4(program, selection):
    program.press(selection, "Zadanie 4")
    form = program.window(CAPTION + "ZADANIE 4")
    fields = program.fields(form)
    check("exercise 4's fields", [(f.name, f.description) for f in fields], EXERCISE4_FIELDS)

    program.write(fields[8], "1,5")
    program.press(form, "Wyniki")
    alert = program.alert()
    check("the message box's name", alert.name, "trasol")
    check("the message box's description", alert.description, "Please enter a number.")
    program.press(alert, "OK")

    # The report of the field values as read, then the worked layout's, whose chart has a maximum to read.
    program.press(program.window("ZADANIE 4 - WYNIKI"), "Powrót")
    program.closed("ZADANIE 4 - WYNIKI")
    form = program.window(CAPTION + "ZADANIE 4")
    for field, value in zip(program.fields(form), EXERCISE4_VALUES):
        program.write(field, value)
    program.press(form, "Wyniki")
    results = program.window("ZADANIE 4 - WYNIKI")
    check("the report's name", [f.name for f in program.fields(results)], ["ZADANIE 4 - WYNIKI"])
    program.press(results, "Wykres")
    chart = program.window("ZADANIE 4 - WYKRES")
    check("exercise 4's chart", program.chart(chart).description, curve_maxima(4, [""]))
    program.press(chart, "Powrót")
    program.press(program.window("ZADANIE 4 - WYNIKI"), "Powrót")
    program.press(program.window(CAPTION + "ZADANIE 4"), "Powrót")


def exercise1(program, selection):
    program.press(selection, "Zadanie 1")
    form = program.window(CAPTION + "ZADANIE 1")
    fields = program.fields(form)
    check("exercise 1's field count", len(fields), len(EXERCISE1_VALUES))
    for field, value in zip(fields, EXERCISE1_VALUES):
        program.write(field, value)
    program.press(form, "Wyniki")
    program.press(program.window("ZADANIE 1 - WYNIKI"), "Wykres")

    chart = program.window("ZADANIE 1 - WYKRESY")
    frame = program.chart(chart)
    both = frame.description
    check("both curves", both, curve_maxima(1, ["Wariant 1", "Wariant 2"]))
    program.toggle(chart, "Wariant 1")
    wait_for("the description of Wariant 2 alone", lambda: frame.description != both)
    check("Wariant 2 alone", frame.description, both[both.index("Wariant 2"):])
    program.press(chart, "Powrót")
    program.press(program.window("ZADANIE 1 - WYNIKI"), "Powrót")
    program.press(program.window(CAPTION + "ZADANIE 1"), "Powrót")


LINE_FILE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "exercise1-variant1.trasol"


def own_line(process):
    """The editor opened with the first exercise's worked layout, variant 1: its |Ey| is the exercise's."""
    program = Program()
    editor = program.window("WŁASNA LINIA")
    fields = {field.name: field for field in program.fields(editor)}
    check("Tor 1, phase A, x", fields["Tor 1, faza A, x [m]"].queryText().getText(0, -1), "5")
    chart = program.control(editor, program.pyatspi.ROLE_IMAGE, "Wykres |Ey| i |E|")
    given = chart.description
    # Read out with six significant digits.
    highest = float(given.split("Największe |Ey| = ")[1].split(" ")[0])
    model = peaks(1)[0][0]
    check("the chart's largest |Ey| within its digits", abs(highest - model) <= 5e-6 * model, True)

    voltage = fields["Tor 1, napięcie [kV]"]
    program.write(voltage, "x")
    wait_for("the refused voltage's reason", lambda: voltage.description == "musi być liczbą")
    check("the chart of a refused value", chart.description, given)
    program.write(voltage, "400")
    wait_for("the chart's description of 400 kV", lambda: chart.description != given)
    program.press(editor, "Powrót")
    # The changed line is given up only after the question, which a reader hears with its three answers.
    question = program.window("WŁASNA LINIA - NIEZAPISANE ZMIANY")
    check("the question's answers",
          [program.control(question, program.pyatspi.ROLE_PUSH_BUTTON, name).name
           for name in ("Zapisz", "Nie zapisuj", "Anuluj")], ["Zapisz", "Nie zapisuj", "Anuluj"])
    program.press(question, "Nie zapisuj")
    program.press(program.window(CAPTION + "WYBÓR ZADANIA"), "WYJŚCIE")
    check("the program's exit status", process.wait(timeout=DEADLINE), 0)


def listen(process):
    program = Program()
    intro = program.window("Trasol")
    check("the intro's role", intro.getRole(), program.pyatspi.ROLE_DIALOG)
    program.press(intro, "WEJŚCIE")

    exercise4(program, program.window(CAPTION + "WYBÓR ZADANIA"))
    exercise1(program, program.window(CAPTION + "WYBÓR ZADANIA"))
    program.press(program.window(CAPTION + "WYBÓR ZADANIA"), "WYJŚCIE")
    check("the program's exit status", process.wait(timeout=DEADLINE), 0)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    x_server, display = start_x_server()
    os.environ["DISPLAY"] = display
    # In a process group of its own, with the accessibility bus it starts and the registry that bus starts.
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], start_new_session=True)
    trasol = None
    try:
        wait_for_name_on_session_bus("org.a11y.Bus")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        trasol = subprocess.Popen([sys.argv[1]], env=environment)
        listen(trasol)
        trasol = subprocess.Popen([sys.argv[1], str(LINE_FILE)], env=environment)
        own_line(trasol)
    except Exception as error:
        failures.append(f"{type(error).__name__}: {error}")
    finally:
        if trasol and trasol.poll() is None:
            trasol.kill()
            trasol.wait()
        os.killpg(bus.pid, signal.SIGTERM)
        bus.wait()
        x_server.terminate()
        x_server.wait()
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
