"""What a person meets first in each engine, the engine named by TRASOL_ENGINE (chromium, firefox or webkit):
the window menu worked by keys, windows that fit a laptop's window and a phone's, a wire dragged in a
window scaled down, the end of the program in
view, the save box's proposal, a worked example's report and its printed chart as the desktop makes them. The whole suite runs in
Chromium (the other test modules); these behaviours run in every engine."""

import base64
import io
import os
import time
import unittest

from PIL import Image
from selenium.webdriver.common.keys import Keys

import engines
from trasol_page import (FILE_NAME_BOX, FILE_NAME_FIELD, LINE_DRAWING, LINE_EDITOR, first_circuits_wire, PAGE, PATIENCE, SELECTION_BUTTONS, line_pixel_differences, reference_cases,
                         reference_printed_page, reference_report, selector, shown_report)

ENGINE = os.environ.get("TRASOL_ENGINE", "chromium")
# Where the tests leave their screenshots, to be looked at; none are kept without it.
SCREENSHOTS = os.environ.get("TRASOL_SCREENSHOTS")

# The visible part of the page in a 1366 × 768 window under a taskbar, and on a phone.
LAPTOP = (1366, 640)
PHONE = (390, 844)
SELECTION = 130
LINE_ENTRY = "Własna linia…"

# Counts the page's calls of window.print() instead of opening the engine's print dialog.
COUNT_PRINTS = "window.trasolPrints = 0; window.print = () => { window.trasolPrints += 1; };"

# Where the element is in the visible part of the page, and how large that part is.
BOX_IN_VIEW = """
const box = arguments[0].getBoundingClientRect();
return [box.left, box.top, box.right, box.bottom, innerWidth, innerHeight];
"""

# The focused element: its dialog, its control, its class and its text.
FOCUSED = """
const e = document.activeElement, d = e && e.closest('[data-dialog]');
return [d ? d.dataset.dialog : null, e.dataset.control || null, e.className, e.textContent];
"""


class Engine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.engine = engines.start(ENGINE)
        engines.fit_viewport(cls.engine, *LAPTOP)

    @classmethod
    def tearDownClass(cls):
        cls.engine.quit()

    def setUp(self):
        engines.fit_viewport(self.engine, *LAPTOP)
        self.engine.open(PAGE.as_uri())
        self.dialog(102)

    def until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            time.sleep(0.02)
        raise AssertionError(f"timed out waiting for {what} in {ENGINE}")

    def dialog(self, dialog):
        return self.until(lambda: self.engine.find(selector(dialog)), f"dialog {dialog}")

    def gone(self, dialog):
        self.until(lambda: self.engine.find(selector(dialog)) is None, f"{dialog} to close")

    def control(self, dialog, control):
        return self.until(lambda: self.engine.find(selector(dialog, control)), f"control {control} of {dialog}")

    def click(self, dialog, control):
        self.engine.click(self.control(dialog, control))

    def type(self, dialog, control, text):
        """Selects the field's text with Ctrl+A, then types over it: two sequences, as Marionette keeps a
        modifier held to the end of its sequence."""
        field = self.control(dialog, control)
        self.engine.type(field, Keys.CONTROL + "a")
        self.engine.type(field, Keys.DELETE + text)

    def focused(self):
        return self.engine.run(FOCUSED)

    def shown_dialogs(self):
        return self.engine.run("return [...document.querySelectorAll('[data-dialog]')].map(e => e.dataset.dialog);")

    def assertInView(self, element, what):
        left, top, right, bottom, width, height = self.engine.run(BOX_IN_VIEW, element)
        # Half a pixel: a scaled window's edges fall between pixels.
        self.assertGreaterEqual(left, -0.5, what)
        self.assertGreaterEqual(top, -0.5, what)
        self.assertLessEqual(right, width + 0.5, what)
        self.assertLessEqual(bottom, height + 0.5, what)

    def keep_screenshot(self, name):
        if SCREENSHOTS:
            self.engine.screenshot().save(os.path.join(SCREENSHOTS, f"{ENGINE}-{name}.png"))


class WindowMenu(Engine):
    def test_tab_reaches_the_menu_shift_f10_opens_it_down_moves_enter_chooses_and_the_focus_comes_back(self):
        self.click(102, 1000)
        self.dialog(SELECTION)
        for _ in range(len(SELECTION_BUTTONS) + 4):
            if "menu-button" in self.focused()[2]:
                break
            self.engine.press(Keys.TAB)
        self.assertEqual(self.focused()[:3], [str(SELECTION), None, "menu-button"], "Tab reaches the menu's button")

        self.engine.press(Keys.F10, Keys.SHIFT)
        entries = self.engine.run(
            f"return [...document.querySelectorAll('{selector(SELECTION)} .menu-entry')].map(e => e.textContent);")
        self.assertIn(LINE_ENTRY, entries)
        first = self.focused()
        self.assertEqual(first[2:], ["menu-entry", entries[0]], "Shift+F10 opens the menu on its first entry")
        visited = []
        for _ in entries:
            self.engine.press(Keys.ARROW_DOWN)
            visited.append(self.focused()[3])
        self.assertEqual(visited, entries[1:] + entries[:1], "Down goes round the menu")
        while self.focused()[3] != LINE_ENTRY:
            self.engine.press(Keys.ARROW_DOWN)

        self.engine.press(Keys.ENTER)
        self.dialog(LINE_EDITOR)
        self.assertEqual(self.shown_dialogs(), [str(SELECTION), str(LINE_EDITOR)],
                         "Enter opens the editor over the selection, the program goes on")
        self.engine.press(Keys.ESCAPE)
        self.gone(LINE_EDITOR)
        self.assertEqual(self.focused()[:3], [str(SELECTION), None, "menu-button"],
                         "the focus is back on the control that opened the editor")
        self.engine.press(Keys.ENTER)
        self.assertEqual(self.focused()[2:], ["menu-entry", first[3]], "Enter on the button opens the menu")
        self.engine.press(Keys.ESCAPE)
        self.assertEqual(self.focused()[2], "menu-button", "Esc closes the menu, the focus on its button")
        self.assertEqual(self.shown_dialogs(), [str(SELECTION)], "and leaves the selection open")


class Fitting(Engine):
    def open_line_editor(self):
        self.click(102, 1000)
        self.dialog(SELECTION)
        self.engine.click(self.until(lambda: self.engine.find(f"{selector(SELECTION)} .menu-button"), "menu button"))
        entry = self.until(lambda: self.engine.run(
            "return [...arguments[0].querySelectorAll('.menu-entry')].find(e => e.textContent === arguments[1]);",
            self.dialog(SELECTION), LINE_ENTRY), "the editor's entry")
        self.engine.click(entry)
        return self.dialog(LINE_EDITOR)

    def test_the_editor_fits_a_laptops_window_and_a_phones_whole_and_its_buttons_work(self):
        for name, (width, height) in (("laptop", LAPTOP), ("phone", PHONE)):
            with self.subTest(name):
                engines.fit_viewport(self.engine, width, height)
                self.engine.open(PAGE.as_uri())
                self.dialog(102)
                editor = self.open_line_editor()
                self.keep_screenshot(f"editor-{name}")
                self.assertInView(editor, "the editor")
                for control in (1020, 1021, 1022, 1023, 2):  # the row of buttons, "Powrót" last
                    self.assertInView(self.control(LINE_EDITOR, control), f"button {control}")
                self.click(LINE_EDITOR, 2)  # a pointer's click lands on the scaled button
                self.gone(LINE_EDITOR)

    def test_a_wire_dragged_in_the_editor_scaled_down_to_a_phone_stays_under_the_pointer(self):
        engines.fit_viewport(self.engine, *PHONE)
        self.engine.open(PAGE.as_uri())
        self.dialog(102)
        self.open_line_editor()
        canvas = self.until(lambda: self.engine.find(f"{selector(LINE_EDITOR, LINE_DRAWING)} canvas"), "the drawing")

        def wire_in_view():
            """Where the page shows the first circuit's leftmost wire, in the viewport's pixels."""
            url, left, top, scale = self.engine.run(
                "const c = arguments[0], box = c.getBoundingClientRect();"
                "return [c.toDataURL('image/png'), box.left, box.top, box.width / c.width];", canvas)
            drawn = Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1])))
            wire = first_circuits_wire(drawn)
            return left + wire[0] * scale, top + wire[1] * scale, scale

        x, y, scale = wire_in_view()
        self.assertLess(scale, 0.6, "the editor is scaled down to the phone")
        start = (round(x), round(y))
        end = (start[0] - 30, start[1] + 15)
        self.engine.drag([start] + [(start[0] - 6 * step, start[1] + 3 * step) for step in range(1, 6)])
        moved = self.until(lambda: (lambda at: abs(at[0] - x) > 1 and at)(wire_in_view()), "the wire moved")
        # Two viewport pixels: the wire's mark is found to the nearest canvas pixel, and its position is kept
        # to the centimetre.
        self.assertAlmostEqual(moved[0], end[0], delta=2)
        self.assertAlmostEqual(moved[1], end[1], delta=2)

    def test_a_wire_dragged_on_the_field_map_moves(self):
        """"Mapa pola" clicked colours the drawing under the wires, and a wire dragged on the map moves: the
        table's y of the wire the drag began on rises."""
        self.open_line_editor()
        canvas = self.until(lambda: self.engine.find(f"{selector(LINE_EDITOR, LINE_DRAWING)} canvas"), "the drawing")

        def drawn():
            url, left, top, scale = self.engine.run(
                "const c = arguments[0], box = c.getBoundingClientRect();"
                "return [c.toDataURL('image/png'), box.left, box.top, box.width / c.width];", canvas)
            return Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB"), left, top, scale

        plain, left, top, scale = drawn()
        wire = first_circuits_wire(plain)  # red on the plain drawing; the map is red about the wires too
        under = (wire[0], wire[1] + 40)
        self.assertEqual(plain.getpixel(under), (255, 255, 255))
        self.click(LINE_EDITOR, 1026)  # "Mapa pola"
        self.until(lambda: drawn()[0].getpixel(under) != (255, 255, 255), "the map drawn")
        self.keep_screenshot("editor-map")
        ys = [self.engine.run("return arguments[0].value;", self.control(LINE_EDITOR, 1100 + column))
              for column in (6, 8, 10)]
        start = (round(left + wire[0] * scale), round(top + wire[1] * scale))
        self.engine.drag([start] + [(start[0], start[1] - 5 * step) for step in range(1, 6)])
        moved = self.until(lambda: (lambda now: now != ys and now)(
            [self.engine.run("return arguments[0].value;", self.control(LINE_EDITOR, 1100 + column))
             for column in (6, 8, 10)]), "the wire moved")
        risen = [float(after) - float(before) for before, after in zip(ys, moved)]
        self.assertEqual(sum(1 for rise in risen if rise > 0), 1, f"one wire rose: {ys} to {moved}")

    def test_the_notice_of_the_programs_end_is_in_view_with_the_focus_on_its_button(self):
        self.click(102, 1000)
        self.click(SELECTION, 1)  # "WYJŚCIE"
        restart = self.until(lambda: self.engine.find("#restart:not([hidden] *)"), "the end's notice")
        self.keep_screenshot("ended")
        self.assertInView(restart, "Uruchom ponownie")
        self.assertEqual(self.engine.run("return document.activeElement.id;"), "restart")
        self.engine.press(Keys.ENTER)
        self.dialog(102)


class SaveBox(Engine):
    def test_it_proposes_the_reports_name_selected_and_says_that_an_empty_one_is_no_name(self):
        self.click(102, 1000)
        self.click(SELECTION, SELECTION_BUTTONS[142])  # a form whose fields open filled in
        self.click(142, 1000)  # "Wyniki"
        self.click(143, 1000)  # "Zapisz"
        field = self.control(FILE_NAME_BOX, FILE_NAME_FIELD)
        self.assertEqual(self.engine.run(
            "const f = arguments[0]; return [f.value, f.value.substring(f.selectionStart, f.selectionEnd),"
            " document.activeElement === f];", field), ["raport.txt", "raport.txt", True])
        self.engine.press(Keys.DELETE)
        self.engine.press(Keys.ENTER)
        message = self.until(lambda: self.engine.find('[data-dialog="message"] .message-text'), "the message")
        self.assertEqual(self.engine.run("return arguments[0].textContent;", message), "Podaj nazwę pliku.")
        self.engine.press(Keys.ENTER)
        self.gone("message")
        self.assertEqual(self.focused()[:2], [str(FILE_NAME_BOX), str(FILE_NAME_FIELD)])
        self.engine.press(Keys.ESCAPE)
        self.gone(FILE_NAME_BOX)


class WorkedExample(Engine):
    def test_the_report_and_the_printed_chart_are_the_desktops(self):
        case = reference_cases()[5]  # exercise 6: the most curves
        self.engine.run(COUNT_PRINTS)
        self.click(102, 1000)
        self.click(SELECTION, SELECTION_BUTTONS[case["form"]])
        for control, text in case["fields"]:
            self.type(case["form"], control, text)
        self.click(case["form"], 1000)  # "Wyniki"
        report = self.control(case["results"], 1001)
        self.assertEqual(self.engine.run("return arguments[0].value;", report), shown_report(reference_report(case)))
        self.click(case["results"], 1002)  # "Wykres"
        self.dialog(case["chart"])
        self.click(case["chart"], 1000)  # "Drukuj"
        self.until(lambda: self.engine.run("return window.trasolPrints;"), "the print")
        url = self.engine.run("const i = document.querySelector('#print img'); return i.complete ? i.src : null;")
        printed = Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1]))).convert("RGB")
        differences = line_pixel_differences(reference_printed_page(case), printed)
        self.assertEqual(differences[:10], [], f"{len(differences)} printed pixels differ")
        shown = self.engine.run(
            "const i = document.querySelector('#print img');"
            "return [i.naturalWidth, i.naturalHeight, i.parentElement.children.length];")
        self.assertEqual(shown, [*printed.size, 1], "the printed page holds the decoded image alone")


if __name__ == "__main__":
    unittest.main()
