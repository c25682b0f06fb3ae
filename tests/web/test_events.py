"""What the program hears of the page, through a dialog of the tests (heard_events.html) that writes a line
into its log for each thing it is told: edits typed in a field (not the text the program puts there
itself), the arrow keys a field or a drawing that takes the focus leaves to the dialog, the pointer
dragged over a drawing, files dropped on the page and files chosen in the browser's chooser; and a
control the program hides leaves the tab order."""

import os
import pathlib
import tempfile
import unittest

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from trasol_page import PAGE, Page

HEARD_EVENTS_PAGE = pathlib.Path(os.environ.get("TRASOL_HEARD_EVENTS_PAGE", PAGE.with_name("heard_events.html")))

DIALOG = 900
FIELD, DRAWING, LOG, SET_FIELD, TOGGLE_DRAWING, OPEN, MESSAGE = 1001, 1002, 1003, 1004, 1005, 1006, 1007
OK = 1



class HeardEvents(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = Page(HEARD_EVENTS_PAGE, load=False)
        cls.addClassCleanup(cls.page.close)

    def setUp(self):
        self.page.driver.get(self.page.address)
        self.page.dialog(DIALOG)

    def log(self):
        return self.page.control(DIALOG, LOG).get_property("textContent").splitlines()

    def heard(self, count, what, kinds=None):
        """The log once it has `count` lines, or lines beginning with one of `kinds`."""
        def lines():
            return [line for line in self.log() if kinds is None or line.startswith(kinds)]
        return self.page.until(lambda: len(lines()) >= count and lines(), what)

    def canvas_box(self):
        """The drawing's canvas in the page's pixels: left, top, width, height."""
        canvas = self.page.control(DIALOG, DRAWING).find_element(By.TAG_NAME, "canvas")
        return self.page.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height];", canvas)

    def test_typing_is_heard_and_the_text_the_program_sets_is_not(self):
        page = self.page
        page.keys("1.5")
        page.keys(Keys.CONTROL + "a" + Keys.NULL + Keys.DELETE)
        page.click(DIALOG, SET_FIELD)
        self.assertEqual(self.heard(5, "the log"), ["edited 1", "edited 1.", "edited 1.5", "edited ", "set"])
        self.assertEqual(page.value(DIALOG, FIELD), "12.5")

    def test_the_arrow_keys_a_control_leaves_to_the_dialog(self):
        page = self.page
        # In the field: Up and Down go to the dialog, and the cursor stays where it was; Left and Right
        # move the cursor and go nowhere else.
        page.keys("abc", Keys.LEFT, Keys.UP, Keys.SHIFT + Keys.DOWN)
        cursor = page.driver.execute_script(
            "const e = document.activeElement; return [e.selectionStart, e.selectionEnd];")
        self.assertEqual(cursor, [2, 2])
        # On the drawing every arrow goes to the dialog, with Shift or without.
        page.control(DIALOG, DRAWING).click()
        page.keys(Keys.LEFT, Keys.RIGHT, Keys.UP, Keys.DOWN)
        for key in (Keys.LEFT, Keys.RIGHT, Keys.UP, Keys.DOWN):
            page.keys(Keys.SHIFT + key)
        expected = ["edited a", "edited ab", "edited abc", "field Up", "field Down shift",
                    "drawing Left", "drawing Right", "drawing Up", "drawing Down",
                    "drawing Left shift", "drawing Right shift", "drawing Up shift", "drawing Down shift"]
        self.assertEqual(self.heard(len(expected), "the arrow keys", ("edited", "field", "drawing")), expected)

    def test_the_drawing_takes_the_focus_in_template_order_unless_hidden(self):
        page = self.page
        self.assertEqual(page.focused(), (str(DIALOG), str(FIELD)))
        visited = []
        for _ in range(7):
            page.keys(Keys.TAB)
            visited.append(int(page.focused()[1]))
        self.assertEqual(visited, [DRAWING, SET_FIELD, TOGGLE_DRAWING, OPEN, MESSAGE, OK, FIELD])

        # Focused, the drawing shows it on its edge; a click on it puts the focus there.
        drawing = page.control(DIALOG, DRAWING)
        outline = "return getComputedStyle(arguments[0]).outlineStyle;"
        self.assertEqual(page.driver.execute_script(outline, drawing), "none")
        drawing.click()
        self.assertEqual(page.focused(), (str(DIALOG), str(DRAWING)))
        self.assertNotEqual(page.driver.execute_script(outline, drawing), "none")

        page.click(DIALOG, TOGGLE_DRAWING)
        self.assertEqual(self.heard(1, "the drawing hidden", ("hidden", "shown")), ["hidden"])
        self.assertFalse(drawing.is_displayed())
        page.control(DIALOG, FIELD).click()
        page.keys(Keys.TAB)
        self.assertEqual(page.focused(), (str(DIALOG), str(SET_FIELD)))
        page.click(DIALOG, TOGGLE_DRAWING)
        self.assertEqual(self.heard(2, "the drawing shown", ("hidden", "shown")), ["hidden", "shown"])
        page.control(DIALOG, FIELD).click()
        page.keys(Keys.TAB)
        self.assertEqual(page.focused(), (str(DIALOG), str(DRAWING)))

    def test_a_drag_is_heard_in_the_drawings_pixels_and_goes_on_outside_it(self):
        left, top, width, height = self.canvas_box()
        self.assertEqual((left, top), (int(left), int(top)), "the canvas lies on whole pixels")
        left, top, width, height = int(left), int(top), int(width), int(height)
        actions = ActionBuilder(self.page.driver)
        actions.pointer_action.move_to_location(left + 20, top + 30).pointer_down()
        actions.pointer_action.move_to_location(left + 50, top + 40)
        actions.pointer_action.move_to_location(left - 15, top + height + 25).pointer_up()
        actions.perform()
        log = self.page.until(lambda: self.log() if self.log()[-1:] and self.log()[-1].startswith("release")
                              else None, "the release")
        self.assertEqual(log[0], "press 20 30")
        self.assertEqual(log[-1], f"release -15 {height + 25}")
        moves = log[1:-1]
        self.assertTrue(all(line.startswith("move ") for line in moves), log)
        self.assertEqual(moves[-1], f"move -15 {height + 25}")
        # Released outside the frame, the drag has ended: the next press in it starts one of its own.
        actions = ActionBuilder(self.page.driver)
        actions.pointer_action.move_to_location(left + 5, top + 6).pointer_down().pointer_up()
        actions.perform()
        self.assertEqual(self.heard(len(log) + 2, "the second press")[-2:], ["press 5 6", "release 5 6"])

    def test_moves_faster_than_the_screen_reach_the_program_as_the_newest_one(self):
        left, top, _, _ = (int(value) for value in self.canvas_box())
        self.page.driver.execute_script(
            "document.addEventListener('pointerdown', e => { window.heldPointer = e.pointerId; }, true);")
        actions = ActionBuilder(self.page.driver)
        actions.pointer_action.move_to_location(left + 1, top + 1).pointer_down()
        actions.perform()
        self.heard(1, "the press")
        # Twenty moves in one go, as a fast pointer gives them between two frames of the screen.
        canvas = self.page.control(DIALOG, DRAWING).find_element(By.TAG_NAME, "canvas")
        self.page.driver.execute_script("""
            const [canvas, left, top] = arguments;
            for (let i = 1; i <= 20; ++i)
              canvas.dispatchEvent(new PointerEvent('pointermove', {
                  pointerId: window.heldPointer, clientX: left + 2 * i, clientY: top + 3, bubbles: true}));
            """, canvas, left, top)
        actions = ActionBuilder(self.page.driver)
        actions.pointer_action.pointer_up()
        actions.perform()
        log = self.page.until(lambda: self.log() if self.log()[-1].startswith("release") else None, "the release")
        self.assertEqual(log, ["press 1 1", "move 40 3", "release 1 1"])

    def test_files_dropped_anywhere_on_the_page_are_heard_in_order_and_not_opened_by_the_browser(self):
        page = self.page
        files = [["moja linia.trasol", "tytuł = 'ż'".encode()], ["druga.trasol", b"2"]]
        prevented = page.drop_files(page.driver.find_element(By.TAG_NAME, "body"), files)
        self.assertEqual(prevented, [True, True])
        self.assertEqual(self.heard(2, "the dropped files"),
                         ["dropped /uploads/1/moja linia.trasol tytuł = 'ż'", "dropped /uploads/2/druga.trasol 2"])

    def test_a_window_above_that_takes_no_files_holds_a_drop_off(self):
        page = self.page
        page.click(DIALOG, MESSAGE)
        message = page.dialog("message")
        prevented = page.drop_files(message, [["linia.trasol", b"1"]])
        self.assertEqual(prevented, [True, True])
        page.keys(Keys.ENTER)
        page.gone("message")
        page.click(DIALOG, SET_FIELD)
        self.assertEqual(self.heard(1, "the button"), ["set"])

    def test_dragged_text_is_left_to_the_browser(self):
        prevented = self.page.driver.execute_script("""
            const carried = new DataTransfer();
            carried.setData('text/plain', '12.5');
            const drop = new DragEvent('drop', {dataTransfer: carried, bubbles: true, cancelable: true});
            arguments[0].dispatchEvent(drop);
            return drop.defaultPrevented;
            """, self.page.control(DIALOG, FIELD))
        self.assertFalse(prevented)

    def test_the_file_chosen_in_the_browsers_chooser_is_read_from_the_pages_memory(self):
        page = self.page
        folder = pathlib.Path(tempfile.mkdtemp(prefix="trasol-chosen-"))
        self.addCleanup(lambda: [path.unlink() for path in folder.iterdir()] and None or folder.rmdir())
        chosen = folder / "linia.trasol"
        chosen.write_bytes("napięcie = 400".encode())
        # The browser's chooser waits for the test instead of being closed at once, as a headless
        # browser closes it.
        page.driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
        self.addCleanup(page.driver.execute_cdp_cmd, "Page.setInterceptFileChooserDialog", {"enabled": False})
        page.click(DIALOG, OPEN)
        chooser = page.until(lambda: page.driver.find_elements(By.CSS_SELECTOR, "input.file-chooser"), "the chooser")[0]
        self.assertEqual(chooser.get_attribute("accept"), ".trasol")
        chooser.send_keys(str(chosen))
        self.assertEqual(self.heard(1, "the chosen file"), ["opened /uploads/1/linia.trasol napięcie = 400"])
        self.assertEqual(page.driver.find_elements(By.CSS_SELECTOR, "input.file-chooser"), [])

        # Closed without a file, the chooser gives nothing, and the dialog hears the user again.
        page.click(DIALOG, OPEN)
        chooser = page.until(lambda: page.driver.find_elements(By.CSS_SELECTOR, "input.file-chooser"), "the chooser")[0]
        page.driver.execute_script("arguments[0].dispatchEvent(new Event('cancel'));", chooser)
        page.click(DIALOG, SET_FIELD)
        self.assertEqual(self.heard(3, "the button"), ["opened /uploads/1/linia.trasol napięcie = 400", "not opened", "set"])

    def test_a_chooser_the_browser_never_shows_counts_as_closed(self):
        # A headless browser closes the chooser as soon as it is asked for.
        self.page.click(DIALOG, OPEN)
        self.page.click(DIALOG, SET_FIELD)
        self.assertEqual(self.heard(2, "the button"), ["not opened", "set"])


if __name__ == "__main__":
    unittest.main()
