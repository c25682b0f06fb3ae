"""What a person meets first in each engine, the engine named by TRASOL_ENGINE (chromium, firefox or webkit):
the window menu worked by keys, windows that fit a laptop's window and a phone's, a wire dragged in a
window scaled down, the hand over a wire, the end of the program in
view, the own line's results made larger by the pointer, the save box's proposal, a worked example's report and its printed chart as the desktop makes them. The whole suite runs in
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

# Where the element is on the page: left, top, width, height.
BOX = "const b = arguments[0].getBoundingClientRect(); return [b.left, b.top, b.width, b.height];"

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

    def open_line_editor(self):
        """From the intro through the exercise selection's window menu."""
        self.click(102, 1000)
        self.dialog(SELECTION)
        self.engine.click(self.until(lambda: self.engine.find(f"{selector(SELECTION)} .menu-button"), "menu button"))
        entry = self.until(lambda: self.engine.run(
            "return [...arguments[0].querySelectorAll('.menu-entry')].find(e => e.textContent === arguments[1]);",
            self.dialog(SELECTION), LINE_ENTRY), "the editor's entry")
        self.engine.click(entry)
        return self.dialog(LINE_EDITOR)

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

    def test_the_editor_fits_a_laptops_window_and_a_phones_whole_and_its_buttons_work(self):
        # Under a laptop's taskbar the editor fits at its own size; on a phone it is scaled down whole.
        for name, (width, height), scaled in (("laptop", LAPTOP, False), ("phone", PHONE, True)):
            with self.subTest(name):
                engines.fit_viewport(self.engine, width, height)
                self.engine.open(PAGE.as_uri())
                self.dialog(102)
                editor = self.open_line_editor()
                self.keep_screenshot(f"editor-{name}")
                self.assertInView(editor, "the editor")
                scale = self.engine.run(
                    "const e = arguments[0]; return e.getBoundingClientRect().width / e.offsetWidth;", editor)
                if scaled:
                    self.assertLess(scale, 1, "the editor scaled down")
                else:
                    self.assertEqual(scale, 1, "the editor at its own size")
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
            return self.wire_in_view(canvas)

        x, y, scale = wire_in_view()
        self.assertLess(scale, 0.6, "the editor is scaled down to the phone")
        start = (round(x), round(y))
        # Within the line's width, on which the drawing is centred: the wire lands where the pointer left it.
        end = (start[0] - 20, start[1] + 10)
        self.engine.drag([start] + [(start[0] - 4 * step, start[1] + 2 * step) for step in range(1, 6)])
        moved = self.until(lambda: (lambda at: abs(at[0] - x) > 1 and at)(wire_in_view()), "the wire moved")
        # Two viewport pixels: the wire's mark is found to the nearest canvas pixel, and its position is kept
        # to the centimetre.
        self.assertAlmostEqual(moved[0], end[0], delta=2)
        self.assertAlmostEqual(moved[1], end[1], delta=2)

    def test_the_pointer_shows_a_hand_over_a_wire_and_a_closed_one_while_it_holds_it(self):
        engines.fit_viewport(self.engine, *LAPTOP)
        self.engine.open(PAGE.as_uri())
        self.dialog(102)
        self.open_line_editor()
        canvas = self.until(lambda: self.engine.find(f"{selector(LINE_EDITOR, LINE_DRAWING)} canvas"), "the drawing")
        x, y, _ = self.wire_in_view(canvas)
        left, top = self.engine.run("const box = arguments[0].getBoundingClientRect(); return [box.left, box.top];",
                                    canvas)

        def shows(cursor, what):
            self.until(lambda: self.engine.run("return getComputedStyle(arguments[0]).cursor;", canvas) == cursor,
                       f"{what}: the cursor {cursor}")

        self.engine.move_pointer(round(left + 4), round(top + 4))
        shows("auto", "over the sky, before any wire")
        self.engine.move_pointer(round(x), round(y))
        shows("grab", "over the wire")
        self.engine.pointer_button(True)
        shows("grabbing", "the wire held")
        self.engine.pointer_button(False)
        shows("grab", "the wire let go, under the pointer")
        self.engine.move_pointer(round(left + 4), round(top + 4))
        shows("auto", "over the sky")

    def wire_in_view(self, canvas):
        """Where the page shows the first circuit's leftmost wire, in the viewport's pixels, and the scale
        of the canvas on the page."""
        url, left, top, scale = self.engine.run(
            "const c = arguments[0], box = c.getBoundingClientRect();"
            "return [c.toDataURL('image/png'), box.left, box.top, box.width / c.width];", canvas)
        drawn = Image.open(io.BytesIO(base64.b64decode(url.split(",", 1)[1])))
        wire = first_circuits_wire(drawn)
        return left + wire[0] * scale, top + wire[1] * scale, scale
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


class ResizingTheLinesResults(Engine):
    """The own line's results, of "Wyniki" and of "Porównaj fazy", in a window the pointer makes larger by the
    grip in its corner: the fields widen and the report grows down by as much as the window, the buttons
    keep to its right edge; it never becomes smaller than its own size."""

    RESULTS_WINDOW = 301
    SUMMARY, REPORT = 1005, 1001
    BUTTONS = (1, 1000, 1002)  # "Powrót", "Zapisz", "Wykres"
    WIDER, HIGHER = 200, 30  # within what a laptop's window leaves beside and under it

    def boxes(self):
        """The client area's and each control's box, in the page's pixels: left, top, width, height."""
        client = f"{selector(self.RESULTS_WINDOW)} .client"
        boxes = {"client": self.engine.run(
            f"const b = document.querySelector('{client}').getBoundingClientRect();"
            "return [b.left, b.top, b.width, b.height];")}
        for control in (self.SUMMARY, self.REPORT, *self.BUTTONS):
            boxes[control] = self.engine.run(BOX, self.control(self.RESULTS_WINDOW, control))
        return boxes

    def drag_grip(self, dx, dy):
        grip = self.until(lambda: self.engine.find(f"{selector(self.RESULTS_WINDOW)} .resize-grip"), "the grip")
        left, top, right, bottom, _, _ = self.engine.run(BOX_IN_VIEW, grip)
        start = (round((left + right) / 2), round((top + bottom) / 2))
        self.engine.drag([start] + [(start[0] + dx * step // 4, start[1] + dy * step // 4) for step in range(1, 5)])

    def test_the_pointer_makes_the_window_larger_by_its_grip_and_the_fields_follow(self):
        self.open_line_editor()
        for button in (1020, 1021):  # "Wyniki", "Porównaj fazy"
            with self.subTest(button):
                self.click(LINE_EDITOR, button)
                self.dialog(self.RESULTS_WINDOW)
                before = self.boxes()
                self.drag_grip(self.WIDER, self.HIGHER)
                self.until(lambda: self.boxes()[self.REPORT][2] != before[self.REPORT][2], "the report widened")
                after = self.boxes()
                self.keep_screenshot(f"results-larger-{button}")
                grown = {"client": (0, 0, self.WIDER, self.HIGHER),
                         self.SUMMARY: (0, 0, self.WIDER, 0),
                         self.REPORT: (0, 0, self.WIDER, self.HIGHER),
                         **{control: (self.WIDER, 0, 0, 0) for control in self.BUTTONS}}
                for part, change in grown.items():
                    # Half a pixel: the window's place on the page is rounded, its controls' are not.
                    for edge, (was, now, by) in enumerate(zip(before[part], after[part], change)):
                        self.assertAlmostEqual(now - was, by, delta=0.5, msg=f"{part}, edge {edge}")

                self.drag_grip(-2 * self.WIDER, -5 * self.HIGHER)
                self.until(lambda: self.boxes()[self.REPORT][2] != after[self.REPORT][2], "the report narrowed")
                for part, box in self.boxes().items():
                    for was, now in zip(before[part], box):
                        self.assertAlmostEqual(now, was, delta=0.5, msg=f"{part} at its own size again")
                self.click(self.RESULTS_WINDOW, 1)
                self.gone(self.RESULTS_WINDOW)


class ChartMemory(Engine):
    def test_a_hundred_charts_opened_and_closed_give_the_renderers_memory_back(self):
        # Chromium's heap and nodes are counted through its own protocol (test_page); WebKit's driver
        # offers no way to collect the garbage, without which its memory says nothing of what is held.
        if not hasattr(self.engine, "renderer_memory"):
            self.skipTest(f"{ENGINE}: the renderer's memory is measured in Chromium and Firefox")
        case = reference_cases()[5]  # exercise 6: the most curves
        self.click(102, 1000)
        self.click(SELECTION, SELECTION_BUTTONS[case["form"]])
        for control, text in case["fields"]:
            self.type(case["form"], control, text)
        self.click(case["form"], 1000)  # "Wyniki"
        self.dialog(case["results"])

        def chart():
            self.click(case["results"], 1002)  # "Wykres"
            self.dialog(case["chart"])
            self.click(case["chart"], 1)  # "Powrót"
            self.gone(case["chart"])

        def held():
            """The page's elements, and its content process's memory once the garbage is collected."""
            return self.engine.run("return document.getElementsByTagName('*').length;"), self.engine.renderer_memory()

        chart()  # what the first chart sets up once (its code, the fonts' glyphs) is not a chart's to give back
        elements, memory = held()
        for _ in range(100):
            chart()
        elements_after, memory_after = held()
        self.assertEqual(elements_after, elements, "every chart window's elements are gone")
        # A chart window held (kept by the page after it was closed, to try the test) holds its canvas's
        # pixels, 0.7 MiB: a hundred of them measured 81 MiB more. Given back, the process measured 13 to
        # 15 MiB more than after the first chart, the heap's own growth; the bound leaves room for it twice.
        self.assertLessEqual(memory_after, memory + 32 * 2**20,
                             f"{(memory_after - memory) / 2**20:.0f} MiB more after a hundred charts")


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
