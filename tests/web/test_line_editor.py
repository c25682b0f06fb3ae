"""The own line's editor in the browser: a line file opened through "Otwórz…" and the browser's chooser or
dropped on the page, changed by typing, by the arrow keys on the drawing and by dragging a wire, gives the
report trasol-cli gives for the file "Zapisz linię…" downloads; a saved line opens and saves again byte for
byte; Tab goes round every control; a field and the chart say what they are to a screen reader; nothing
of the editor is cut off, for the smallest and the largest line."""

import os
import pathlib
import re
import subprocess
import tempfile
import tomllib
import unittest

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from trasol_page import (FILE_NAME_BOX, FILE_NAME_FIELD, LINE_DRAWING as DRAWING, LINE_EDITOR as EDITOR, PageTest,
                         first_circuits_wire, pixels, shown_report)

EXAMPLES = pathlib.Path(__file__).resolve().parent.parent.parent / "examples"
TRASOL_CLI = os.environ.get("TRASOL_CLI", str(pathlib.Path(__file__).resolve().parents[2] / "build/src/cli/trasol-cli"))
# Where the tests leave their screenshots of the editor, to be looked at; none are kept without it.
SCREENSHOTS = os.environ.get("TRASOL_SCREENSHOTS")

LINE_RESULTS = 301
REPORT_FIELD = 1001
TITLE, HEIGHT, STEP = 1001, 1002, 1003
ADD_CIRCUIT, REMOVE_CIRCUIT, ADD_EARTH_WIRE, REMOVE_EARTH_WIRE = 1010, 1011, 1012, 1013
CHART = 1501
SUMMARY = 1401
CLEARANCES = 1402
MAP = 1026
RESULTS, COMPARE, OPEN, SAVE_LINE, CHART_SWITCH, BACK = 1020, 1021, 1022, 1023, 1024, 2
MEASUREMENTS = 1025
MARK_COLOUR = (0, 150, 255)  # the measured points' crosses on the chart
CIRCUIT_COLUMNS = 13  # name, voltage, radius, bundle, spacing, x and y of A, B and C, current and its angle
CURRENT, CURRENT_ANGLE = 11, 12
EARTH_WIRE_COLUMNS = 3  # x, y, radius
CIRCUIT_ROWS = 6  # shown at once
EARTH_WIRE_ROWS = 4  # shown at once


def circuit_cell(row, column):
    return 1100 + row * 20 + column


def earth_wire_cell(row, column):
    return 1300 + row * 10 + column


def read_line(data):
    return tomllib.loads(data.decode("utf-8"))


def cli_report(line_file):
    """The report bytes trasol-cli saves for a line file."""
    with tempfile.TemporaryDirectory(prefix="trasol-cli-") as folder:
        report = pathlib.Path(folder) / "raport.txt"
        subprocess.run([TRASOL_CLI, "line", str(line_file), "--save", str(report)], check=True,
                       stdout=subprocess.DEVNULL)
        return report.read_bytes()


def largest(report, what):
    """The largest |Ey|, |E| or |B| a report gives, and where: (value, x)."""
    text = shown_report(report)
    section = text[text.index("Największa indukcja magnetyczna" if what == "|B|" else "Największe natężenie pola"):]
    line = next(line for line in section.splitlines() if line.startswith(f"{what} = "))
    words = line.split()  # |E| = 1.529790 [kV/m] przy x = 0.00 [m]
    return float(words[2]), float(words[7])


class LineEditor(PageTest):
    def setUp(self):
        super().setUp()
        self.page.open_line_editor()

    # Acting on the editor.
    def choose(self, path, button=OPEN, accept=".trasol"):
        """Opens a file through a button ("Otwórz…" unless another) and the browser's chooser."""
        page = self.page
        page.driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
        try:
            page.click(EDITOR, button)
            chooser = page.until(lambda: page.driver.find_elements(By.CSS_SELECTOR, "input.file-chooser"),
                                 "the file chooser")[0]
            self.assertEqual(chooser.get_attribute("accept"), accept)
            chooser.send_keys(str(path))
            page.until(lambda: not page.driver.find_elements(By.CSS_SELECTOR, "input.file-chooser"),
                       "the chooser answered")
        finally:
            page.driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": False})

    def drop(self, path):
        self.assertEqual(self.page.drop_files(self.page.dialog(EDITOR), [[path.name, path.read_bytes()]]),
                         [True, True])

    def save_line(self, name):
        """The bytes "Zapisz linię…" downloads under `name`."""
        page = self.page
        page.new_download_folder()
        page.click(EDITOR, SAVE_LINE)
        page.type(FILE_NAME_BOX, FILE_NAME_FIELD, name)
        page.click(FILE_NAME_BOX, 1)
        return page.downloaded(name)

    def shown_results(self):
        """The report "Wyniki" shows, once it is closed again."""
        page = self.page
        page.click(EDITOR, RESULTS)
        report = page.value(LINE_RESULTS, REPORT_FIELD)
        page.click(LINE_RESULTS, 1)
        page.gone(LINE_RESULTS)
        return report

    def shows_line(self, line):
        """Whether the tables show `line` (a parsed line file): its title, circuits and earth wires."""
        page = self.page
        value = lambda control: page.value(EDITOR, control)
        if value(TITLE) != line["title"]:
            return False
        for row, circuit in enumerate(line.get("circuit", [])[:CIRCUIT_ROWS]):
            numbers = [circuit["voltage"], circuit["radius"]]
            numbers += [coordinate for phase in "ABC" for coordinate in circuit[phase]]
            columns = [1, 2, 5, 6, 7, 8, 9, 10]
            if value(circuit_cell(row, 0)) != circuit["name"]:
                return False
            if [float(value(circuit_cell(row, column))) for column in columns] != [float(n) for n in numbers]:
                return False
        for row, wire in enumerate(line.get("earth_wire", [])[:EARTH_WIRE_ROWS]):
            if [float(value(earth_wire_cell(row, column))) for column in range(3)] != [*wire["position"], wire["radius"]]:
                return False
        return True

    def wait_for_line(self, line, what):
        self.page.until(lambda: self.shows_line(line), what)

    def row_positions(self, row):
        return [self.page.value(EDITOR, circuit_cell(row, column)) for column in range(5, CIRCUIT_COLUMNS)]

    def drag(self, start, end):
        """The left button pressed at `start` of the drawing's canvas, moved in steps to `end`, released."""
        canvas = self.page.control(EDITOR, DRAWING).find_element(By.TAG_NAME, "canvas")
        left, top = (int(value) for value in self.page.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top];", canvas))
        actions = ActionBuilder(self.page.driver)
        actions.pointer_action.move_to_location(left + start[0], top + start[1]).pointer_down()
        for step in range(1, 6):
            actions.pointer_action.move_to_location(left + start[0] + (end[0] - start[0]) * step // 5,
                                                    top + start[1] + (end[1] - start[1]) * step // 5)
        actions.pointer_action.pointer_up()
        actions.perform()

    # The tests.
    def test_a_line_opened_saves_and_opens_again_byte_for_byte(self):
        example = EXAMPLES / "exercise6-variant1.trasol"
        self.choose(example)
        self.wait_for_line(read_line(example.read_bytes()), "the opened line")
        saved = self.save_line("linia.trasol")
        with tempfile.TemporaryDirectory(prefix="trasol-line-") as folder:
            again = pathlib.Path(folder) / "linia.trasol"
            again.write_bytes(saved)
            self.assertEqual(cli_report(again), cli_report(example), "the saved line is the line opened")
            self.drop(EXAMPLES / "exercise2.trasol")
            self.wait_for_line(read_line((EXAMPLES / "exercise2.trasol").read_bytes()), "the dropped line")
            self.choose(again)
            self.wait_for_line(read_line(saved), "the saved line opened again")
        self.assertEqual(self.save_line("znowu.trasol"), saved)

    # Ctrl+Z takes back the last change, and Ctrl+Y or Ctrl+Shift+Z brings it again, whichever field has
    # the focus: the editor's history, not the field's own undo.
    def test_the_history_keys_go_through_the_editors_changes(self):
        page = self.page
        title, height = page.value(EDITOR, TITLE), page.value(EDITOR, HEIGHT)
        page.type(EDITOR, TITLE, "Linia ucznia")
        page.type(EDITOR, HEIGHT, "1.5")
        steps = [(Keys.CONTROL + "z", ("Linia ucznia", height)),
                 (Keys.CONTROL + "z", (title, height)),
                 (Keys.CONTROL + "y", ("Linia ucznia", height)),
                 (Keys.CONTROL + Keys.SHIFT + "z", ("Linia ucznia", "1.5"))]
        for keys, expected in steps:
            page.keys(keys + Keys.NULL)
            page.until(lambda: (page.value(EDITOR, TITLE), page.value(EDITOR, HEIGHT)) == expected, repr(expected))

    # A refused file is named in the message by the name the user knows it by, chosen through "Otwórz…" or
    # dropped on the editor alike, never by where the page keeps it in the program's memory.
    def test_a_refused_file_is_named_by_its_own_name(self):
        page = self.page
        with tempfile.TemporaryDirectory(prefix="trasol-line-") as folder:
            chosen = pathlib.Path(folder) / "zła linia.trasol"
            dropped = pathlib.Path(folder) / "upuszczona.trasol"
            for path in (chosen, dropped):
                path.write_bytes(b"format = 99\n")
            for how, give, path in (("chosen", self.choose, chosen), ("dropped", self.drop, dropped)):
                with self.subTest(how):
                    give(path)
                    lines = page.message().split("\n")
                    page.keys(Keys.ENTER)
                    page.gone("message")
                    self.assertEqual(lines[0], "Nie można otworzyć pliku linii:")
                    self.assertGreater(len(lines), 1, lines)
                    self.assertTrue(all(line.startswith(path.name + ":") for line in lines[1:]), lines)

    def test_typing_arrows_and_a_drag_give_the_report_trasol_cli_gives_for_the_saved_line(self):
        page = self.page
        example = EXAMPLES / "exercise1-variant1.trasol"
        self.drop(example)
        self.wait_for_line(read_line(example.read_bytes()), "the dropped line")

        page.type(EDITOR, HEIGHT, "2.5")
        before_keys = self.row_positions(0)
        page.control(EDITOR, DRAWING).click()
        page.keys(Keys.RIGHT)  # selects the first wire
        page.keys(Keys.RIGHT, Keys.RIGHT, Keys.UP)
        page.keys(Keys.SHIFT + Keys.DOWN)
        after_keys = page.until(lambda: self.row_positions(0) != before_keys and self.row_positions(0),
                                "the wire moved by the arrow keys")
        # 0.1 m right twice and 0.1 m up, then 1 m down: phase A of the first circuit from (5, 20).
        self.assertEqual([float(value) for value in after_keys[:2]], [5.2, 19.1])

        wire = first_circuits_wire(page.canvas(EDITOR, DRAWING))
        self.assertIsNotNone(wire, "the first circuit is drawn in red")
        self.drag(wire, (wire[0] - 40, wire[1] + 25))
        after_drag = page.until(lambda: self.row_positions(0) != after_keys and self.row_positions(0),
                                "the wire dragged")
        self.assertEqual(sum(a != b for a, b in zip(after_keys, after_drag)), 2, "one wire moved, x and y")

        saved = self.save_line("zmieniona.trasol")
        line = read_line(saved)
        self.assertEqual(line["height"], 2.5)
        saved_positions = [coordinate for phase in "ABC" for coordinate in line["circuit"][0][phase]]
        for shown, saved_position in zip(after_drag, saved_positions):
            self.assertAlmostEqual(float(shown), saved_position, places=9)
        with tempfile.TemporaryDirectory(prefix="trasol-line-") as folder:
            file = pathlib.Path(folder) / "zmieniona.trasol"
            file.write_bytes(saved)
            expected = cli_report(file)
        self.assertEqual(self.shown_results(), shown_report(expected))

    def test_the_field_map_shows_and_a_wire_dragged_on_it_moves_and_is_saved(self):
        """"Mapa pola" clicked colours the drawing under the wires, which stays white without it; a reader hears
        the map's isolines; the first circuit's wire dragged up on the map rises, the saved line holds it, and
        the clearances beside the chart follow once the line stops changing."""
        page = self.page
        example = EXAMPLES / "exercise1-variant1.trasol"
        self.drop(example)
        self.wait_for_line(read_line(example.read_bytes()), "the dropped line")
        plain = page.canvas(EDITOR, DRAWING)
        wire = first_circuits_wire(plain)
        self.assertIsNotNone(wire, "the first circuit is drawn in red")
        under = (wire[0], wire[1] + 40)
        self.assertEqual(plain.getpixel(under), (255, 255, 255))
        clearances = page.until(lambda: page.control(EDITOR, CLEARANCES).text, "the clearances beside the chart")
        self.assertTrue(clearances.startswith("|E| 1 [kV/m]: od osi w lewo "), clearances)

        page.press_where_shown(EDITOR, MAP)
        page.until(lambda: page.canvas(EDITOR, DRAWING).getpixel(under) != (255, 255, 255), "the map drawn")
        drawing = page.control(EDITOR, DRAWING)
        description = page.driver.execute_script(
            "return document.getElementById(arguments[0].getAttribute('aria-describedby')).textContent;", drawing)
        self.assertIn("Mapa |E| [kV/m] w przekroju linii. Izolinia 1 kV/m: przy ziemi od x = ", description)

        before = self.row_positions(0)
        self.drag(wire, (wire[0], wire[1] - 30))
        after = page.until(lambda: self.row_positions(0) != before and self.row_positions(0), "the wire dragged")
        moved = [i for i, (a, b) in enumerate(zip(before, after)) if a != b]
        self.assertEqual(len(moved), 1, "one wire moved, up only")
        self.assertEqual(moved[0] % 2, 1, "its y")
        self.assertGreater(float(after[moved[0]]), float(before[moved[0]]), "the wire rose")
        page.until(lambda: page.control(EDITOR, CLEARANCES).text != clearances, "the clearances of the moved wire")
        line = read_line(self.save_line("na-mapie.trasol"))
        saved = [coordinate for phase in "ABC" for coordinate in line["circuit"][0][phase]]
        self.assertEqual(saved, [float(value) for value in after[:6]])

        page.press_where_shown(EDITOR, MAP)
        page.until(lambda: page.canvas(EDITOR, DRAWING).getpixel(under) == (255, 255, 255), "the plain drawing")

    def test_a_refused_value_is_marked_and_the_drawing_and_chart_keep_the_last_valid_line(self):
        page = self.page
        field = circuit_cell(0, 6)  # Tor 1, phase A, y
        page.type(EDITOR, field, page.value(EDITOR, field))  # the wire selected, as typing in its row does
        drawing, chart = page.canvas(EDITOR, DRAWING), page.canvas(EDITOR, CHART)
        page.type(EDITOR, field, "abc")
        page.until(lambda: page.control(EDITOR, field).get_attribute("aria-invalid") == "true", "the field marked")
        self.assertEqual(page.driver.execute_script(
            "return getComputedStyle(arguments[0]).backgroundColor;", page.control(EDITOR, field)), "rgb(255, 208, 208)")
        self.assertIn("Tor 1, faza A, y [m]", page.control(EDITOR, 1400).get_property("textContent"))
        self.assertEqual(page.canvas(EDITOR, DRAWING).tobytes(), drawing.tobytes())
        self.assertEqual(page.canvas(EDITOR, CHART).tobytes(), chart.tobytes())

        page.type(EDITOR, field, "25")
        page.until(lambda: page.control(EDITOR, field).get_attribute("aria-invalid") is None, "the mark taken away")
        self.assertNotEqual(page.canvas(EDITOR, CHART).tobytes(), chart.tobytes())

    def test_tab_goes_round_every_control_of_the_rows_shown(self):
        example = EXAMPLES / "exercise1-variant1.trasol"  # two circuits and two earth wires
        self.drop(example)
        self.wait_for_line(read_line(example.read_bytes()), "the dropped line")
        self.page.control(EDITOR, TITLE).click()
        expected = [HEIGHT, STEP, MEASUREMENTS]
        expected += [circuit_cell(row, column) for row in range(2) for column in range(CIRCUIT_COLUMNS)]
        expected += [ADD_CIRCUIT, REMOVE_CIRCUIT]
        expected += [earth_wire_cell(row, column) for row in range(2) for column in range(EARTH_WIRE_COLUMNS)]
        expected += [ADD_EARTH_WIRE, REMOVE_EARTH_WIRE, MAP, DRAWING, RESULTS, COMPARE, OPEN, SAVE_LINE, BACK, TITLE]
        visited = []
        for _ in expected:
            self.page.keys(Keys.TAB)
            visited.append(int(self.page.focused()[1]))
        self.assertEqual(visited, expected)

    def test_measurements_chosen_stand_on_the_chart_and_stay_while_the_line_changes(self):
        page = self.page
        example = EXAMPLES / "exercise1-variant1.trasol"
        self.drop(example)
        self.wait_for_line(read_line(example.read_bytes()), "the dropped line")
        marked = lambda: int((pixels(page.canvas(EDITOR, CHART)) == MARK_COLOUR).all(axis=2).sum())
        self.assertEqual(marked(), 0, "no marks before")
        with tempfile.TemporaryDirectory(prefix="trasol-measured-") as folder:
            csv = pathlib.Path(folder) / "pomiary.csv"
            csv.write_bytes(b"x;E [kV/m]\r\n-20;1,5\r\n0;2,5\r\n12,5;0,5\r\n")
            self.choose(csv, MEASUREMENTS, ".csv")
        page.until(lambda: marked() > 0, "the measured points drawn")
        chart = page.canvas(EDITOR, CHART)
        page.type(EDITOR, circuit_cell(0, 6), "14")  # Tor 1's phase A lowered
        page.until(lambda: page.canvas(EDITOR, CHART).tobytes() != chart.tobytes(), "the curve moved")
        self.assertGreater(marked(), 0, "the marks stay while the line changes")
        self.assertTrue(read_line(self.save_line("z-pomiarami.trasol"))["measurements"].endswith("pomiary.csv"))

    def test_up_and_down_move_between_the_rows_of_a_table(self):
        page = self.page
        example = EXAMPLES / "exercise1-variant1.trasol"  # two circuits and two earth wires
        self.drop(example)
        self.wait_for_line(read_line(example.read_bytes()), "the dropped line")
        page.control(EDITOR, circuit_cell(0, 5)).click()
        visited = []
        for key in (Keys.DOWN, Keys.DOWN, Keys.UP, Keys.UP):
            page.keys(key)
            visited.append(int(page.focused()[1]))
        self.assertEqual(visited, [circuit_cell(1, 5), circuit_cell(1, 5), circuit_cell(0, 5), circuit_cell(0, 5)])
        page.control(EDITOR, earth_wire_cell(0, 1)).click()
        page.keys(Keys.DOWN)
        self.assertEqual(int(page.focused()[1]), earth_wire_cell(1, 1))
        self.assertEqual(page.selected_text(), page.value(EDITOR, earth_wire_cell(1, 1)), "the field's text selected")

    def test_a_field_and_the_chart_say_what_they_are_to_a_screen_reader(self):
        page = self.page
        example = EXAMPLES / "exercise1-variant1.trasol"
        self.drop(example)
        self.wait_for_line(read_line(example.read_bytes()), "the dropped line")
        self.assertEqual(page.control(EDITOR, circuit_cell(0, 5)).get_attribute("aria-label"), "Tor 1, faza A, x [m]")
        self.assertEqual(page.control(EDITOR, circuit_cell(1, 8)).get_attribute("aria-label"), "Tor 2, faza B, y [m]")

        def description():
            chart = page.control(EDITOR, CHART)
            return page.driver.execute_script(
                "return document.getElementById(arguments[0].getAttribute('aria-describedby')).textContent;", chart)

        def said(text, what):
            found = re.search(rf"[Nn]ajwiększe {re.escape(what)} = (\S+) kV/m przy x = (\S+) m", text)
            return found and (float(found.group(1)), float(found.group(2)))

        for height in ("1.8", "4"):
            page.type(EDITOR, HEIGHT, height)
            with tempfile.TemporaryDirectory(prefix="trasol-line-") as folder:
                file = pathlib.Path(folder) / "linia.trasol"
                file.write_bytes(self.save_line(f"linia-{height}.trasol"))
                report = cli_report(file)
            for what in ("|Ey|", "|E|"):
                value, x = largest(report, what)
                told = said(description(), what)
                self.assertAlmostEqual(told[0], value, delta=5e-6 * value, msg=what)
                self.assertAlmostEqual(told[1], x, delta=0.005, msg=what)

    def test_a_current_typed_brings_in_b_which_follows_every_current_typed(self):
        page = self.page
        example = EXAMPLES / "exercise1-variant1.trasol"
        self.drop(example)
        self.wait_for_line(read_line(example.read_bytes()), "the dropped line")
        summary = lambda: page.control(EDITOR, SUMMARY).get_property("textContent")
        self.assertTrue(summary().startswith("Największe |E| = "), summary())
        self.assertNotIn("|B|", summary())
        self.assertFalse(page.control(EDITOR, CHART_SWITCH).is_displayed(), "no |B| chart without currents")

        page.type(EDITOR, circuit_cell(0, CURRENT_ANGLE), "30")
        told = []
        for current in ("500", "1000"):
            page.type(EDITOR, circuit_cell(0, CURRENT), current)
            found = page.until(lambda: re.search(r"największe \|B\| = (\S+) µT przy x = (\S+) m", summary()),
                               f"|B| named for {current} A")
            told.append((float(found.group(1)), float(found.group(2))))
            with tempfile.TemporaryDirectory(prefix="trasol-line-") as folder:
                file = pathlib.Path(folder) / "linia.trasol"
                file.write_bytes(self.save_line(f"linia-{current}.trasol"))
                self.assertEqual(read_line(file.read_bytes())["circuit"][0]["current"], float(current))
                value, x = largest(cli_report(file), "|B|")
            self.assertAlmostEqual(told[-1][0], value, delta=5e-6 * value, msg=f"{current} A")
            self.assertAlmostEqual(told[-1][1], x, delta=0.005, msg=f"{current} A")
        self.assertAlmostEqual(told[1][0], 2 * told[0][0], delta=1e-5 * told[1][0], msg="twice the current, twice B")

        switch = page.control(EDITOR, CHART_SWITCH)
        self.assertTrue(switch.is_displayed(), "the |B| chart offered")
        self.assertEqual(switch.text, "Wykres |B|")
        chart = page.canvas(EDITOR, CHART)
        page.click(EDITOR, CHART_SWITCH)
        page.until(lambda: page.canvas(EDITOR, CHART).tobytes() != chart.tobytes(), "the chart of |B| drawn")
        self.assertEqual(page.control(EDITOR, CHART_SWITCH).text, "Wykres |E|")
        self.assertEqual(page.control(EDITOR, CHART).get_attribute("aria-label"), "Wykres |B|")

    def test_nothing_of_the_editor_is_cut_off_for_the_smallest_and_the_largest_line(self):
        page = self.page
        for example in ("exercise2.trasol", "eight-circuits-120-wires.trasol"):
            path = EXAMPLES / example
            self.drop(path)
            self.wait_for_line(read_line(path.read_bytes()), example)
            if SCREENSHOTS:
                page.driver.save_screenshot(str(pathlib.Path(SCREENSHOTS) / f"editor-{path.stem}.png"))
            # Every control shown lies inside the client area, and shows its text whole.
            cut = page.driver.execute_script("""
                const client = arguments[0].querySelector('.client');
                const area = client.getBoundingClientRect();
                const cut = [];
                for (const control of client.children) {
                  if (control.hidden || control.classList.contains('reader-only'))
                    continue;
                  const box = control.getBoundingClientRect();
                  const name = control.dataset.control || control.textContent;
                  if (box.left < area.left || box.top < area.top || box.right > area.right || box.bottom > area.bottom)
                    cut.push(['outside', name]);
                  const text = control.matches('input') ? null : control;
                  if (text && (text.scrollWidth > text.clientWidth + 1 || text.scrollHeight > text.clientHeight + 1))
                    cut.push(['text cut', name]);
                }
                // The title may be longer than its field, which scrolls; every number shows whole.
                for (const field of client.querySelectorAll('input.edit:not([data-control="1001"])')) {
                  if (!field.closest('[hidden]') && field.scrollWidth > field.clientWidth + 1)
                    cut.push(['value cut', field.dataset.control, field.value]);
                }
                return cut;
                """, page.dialog(EDITOR))
            self.assertEqual(cut, [], example)


class DroppedOnTheExerciseSelection(PageTest):
    def test_a_line_file_dropped_on_the_exercise_selection_opens_the_editor_with_it(self):
        page = self.page
        page.click(102, 1000)
        refused = page.drop_files(page.dialog(130), [["zła.trasol", b"format = 99\n"]])
        self.assertEqual(refused, [True, True])
        self.assertTrue(page.message().startswith("Nie można otworzyć pliku linii:"), page.message())
        page.keys(Keys.ENTER)
        page.gone("message")
        self.assertEqual(page.shown_dialogs(), ["130"])

        example = EXAMPLES / "exercise3.trasol"
        page.drop_files(page.dialog(130), [[example.name, example.read_bytes()]])
        page.dialog(EDITOR)
        self.assertEqual(page.value(EDITOR, TITLE), read_line(example.read_bytes())["title"])


if __name__ == "__main__":
    unittest.main()
