"""What a hurried or careless user does to the page: long pastes, double clicks and keys pressed while a
dialog opens, hostile line files dropped on the editor. Nothing hangs, nothing opens twice, and what the
desktop refuses the page refuses alike."""

import pathlib
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from trasol_page import (FILE_NAME_BOX, FILE_NAME_FIELD, LINE_EDITOR, PageTest, reference_cases, reference_report,
                         shown_report)

CASE = reference_cases()[0]  # exercise 1
EXAMPLE_LINE = pathlib.Path(__file__).resolve().parent.parent.parent / "examples" / "exercise1-variant1.trasol"
TITLE = 1001  # the editor's field of the line's title
SAVE_QUESTION, DISCARD = 303, 1000  # the question before a changed line is given up, and "Nie zapisuj"

# Counts, for each dialog, how often it was opened and how many of it were on the page at once.
WATCH_DIALOGS = """
window.trasolWatch = {opened: {}, most: {}};
new MutationObserver(records => {
  const watch = window.trasolWatch;
  for (const record of records)
    for (const node of record.addedNodes)
      if (node.dataset && node.dataset.dialog)
        watch.opened[node.dataset.dialog] = (watch.opened[node.dataset.dialog] || 0) + 1;
  const now = {};
  for (const dialog of document.querySelectorAll('[data-dialog]'))
    now[dialog.dataset.dialog] = (now[dialog.dataset.dialog] || 0) + 1;
  for (const dialog in now)
    watch.most[dialog] = Math.max(watch.most[dialog] || 0, now[dialog]);
}).observe(document.getElementById('trasol'), {childList: true});
"""


class BadInput(PageTest):
    def watch(self):
        self.page.driver.execute_script(WATCH_DIALOGS)

    def watched(self):
        return self.page.driver.execute_script("return window.trasolWatch;")

    def paste(self, dialog, control, text):
        """Puts `text` into a field as pasting it does: one insertion at the cursor."""
        field = self.page.control(dialog, control)
        field.send_keys(Keys.CONTROL + "a" + Keys.NULL + Keys.DELETE)
        self.page.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    # Ten thousand characters in a field: the field is read through its first 31, as on the desktop. A
    # refused field shows the value it held before (0) once the results are left with "Powrót".
    PASTES = [("1" + "0" * 9999, None, "1e+30"),
              ("2" + " " * 30 + "x" * 9969, None, "2"),
              ("x" * 10000, "Please enter a number.", "0")]

    def test_a_long_paste_into_a_field_is_read_or_refused_as_the_desktop_does(self):
        for text, message, shown in self.afresh(self.PASTES):
            with self.subTest(text[:2]):
                self.page.open_form(131)
                self.page.fill_form(CASE)
                self.paste(131, 1012, text)
                self.page.click(131, 1000)
                if message:
                    self.assertEqual(self.page.message(), message)
                    self.page.keys(Keys.ENTER)
                self.page.dialog(132)
                self.page.click(132, 1)
                self.page.gone(132)
                self.assertEqual(self.page.value(131, 1012), shown)

    def test_a_long_paste_into_the_report_is_saved_as_pasted(self):
        self.page.open_form(131)
        self.page.fill_form(CASE)
        self.page.click(131, 1000)
        report = self.page.control(132, 1001)
        report.send_keys(Keys.CONTROL + Keys.END)
        pasted = "ąę" * 5000
        self.page.driver.execute_cdp_cmd("Input.insertText", {"text": pasted})
        self.page.click(132, 1000)
        self.page.type(FILE_NAME_BOX, FILE_NAME_FIELD, "long.txt")
        self.page.click(FILE_NAME_BOX, 1)
        self.assertEqual(self.page.downloaded("long.txt"), reference_report(CASE) + pasted.encode("cp1250"))
        self.assertEqual(self.page.value(132, 1001), shown_report(reference_report(CASE)) + pasted)

    def test_a_double_click_on_wyniki_opens_the_results_once(self):
        self.page.open_form(131)
        self.page.fill_form(CASE)
        self.watch()
        ActionChains(self.page.driver).double_click(self.page.control(131, 1000)).perform()
        self.page.dialog(132)
        self.page.keys(Keys.ESCAPE)
        self.page.gone(132)
        # The next press is handled after anything the double click left behind.
        self.page.click(131, 1000)
        self.page.dialog(132)
        watched = self.watched()
        self.assertEqual(watched["opened"], {"132": 2})
        self.assertEqual(set(watched["most"].values()), {1})

    def test_keys_pressed_as_dialogs_open_and_close_go_to_the_window_on_top(self):
        self.page.open_form(131)
        self.page.fill_form(CASE)
        self.watch()
        # Space presses "Wyniki"; Enter then presses "Powrót" in the results, "Wyniki" in the form (the
        # focus is back on it), "Powrót" again; Space presses "Wyniki" once more.
        self.page.control(131, 1000).send_keys(" " + Keys.ENTER * 3 + " ")
        self.page.dialog(132)
        watched = self.watched()
        self.assertEqual(watched["opened"], {"132": 3})
        self.assertEqual(set(watched["most"].values()), {1})



def line_with_unknown_keys(count):
    """A valid line with `count` keys no line file has before its tables: a refusal for each."""
    line = EXAMPLE_LINE.read_bytes()
    tables = line.index(b"[[")
    return line[:tables] + b"".join(b"k%d = 1\n" % i for i in range(count)) + line[tables:]


# Drops a file of `size` bytes on an element, made in the page from one block of 64 KiB over and over, so
# that a file of a gigabyte takes no more memory to make than the block.
DROP_LARGE_FILE = """
const [target, name, size] = arguments;
const block = new Blob([new Uint8Array(65536).fill(0x23)]);
const parts = new Array(Math.ceil(size / 65536)).fill(block);
const carried = new DataTransfer();
carried.items.add(new File([new Blob(parts).slice(0, size)], name));
target.dispatchEvent(new DragEvent('dragover', {dataTransfer: carried, bubbles: true, cancelable: true}));
target.dispatchEvent(new DragEvent('drop', {dataTransfer: carried, bubbles: true, cancelable: true}));
"""

# Where the message box and its OK button lie in the visible part of the page, and whether its text scrolls.
MESSAGE_BOX_PLACE = """
const box = arguments[0], view = document.documentElement;
const inView = r => r.left >= 0 && r.top >= 0 && r.right <= view.clientWidth && r.bottom <= view.clientHeight;
const text = box.querySelector('.message-text');
return {box: inView(box.getBoundingClientRect()),
        ok: inView(box.querySelector('[data-control="1"]').getBoundingClientRect()),
        scrolls: text.scrollHeight > text.clientHeight,
        text: text.textContent};
"""


# Hostile line files dropped on the own line's editor in a window of a laptop's size: each is refused with a
# message box that lies with its OK button in the visible part of the page and scrolls a long text, Enter
# closes it, and the editor keeps the line the student was changing.
class HostileLineFiles(PageTest):
    STUDENT_TITLE = "Linia ucznia"

    def setUp(self):
        super().setUp()
        self.page.driver.set_window_size(1366, 768)
        self.addCleanup(self.page.driver.set_window_size, 1280, 1024)

    def refused(self, drop, scrolls):
        """The message box shown once `drop` has dropped a file on the editor: its text, after the checks
        that it fits and is closed by Enter, and that the editor's line stays."""
        page = self.page
        editor = page.open_line_editor()
        page.type(LINE_EDITOR, TITLE, self.STUDENT_TITLE)
        drop(editor)
        # The changed line is given up only after the question; "Nie zapisuj" lets the file be read.
        page.click(SAVE_QUESTION, DISCARD)
        page.gone(SAVE_QUESTION)
        place = page.driver.execute_script(MESSAGE_BOX_PLACE, page.dialog("message"))
        self.assertTrue(place["box"], "the box within the page's visible part")
        self.assertTrue(place["ok"], "its OK button too")
        self.assertEqual(place["scrolls"], scrolls)
        page.keys(Keys.ENTER)
        page.gone("message")
        self.assertEqual(page.value(LINE_EDITOR, TITLE), self.STUDENT_TITLE)
        return place["text"].split("\n")

    def test_a_line_of_ten_thousand_problems_lists_a_hundred_in_a_box_that_scrolls(self):
        lines = self.refused(lambda editor: self.page.drop_files(editor, [["bledy.trasol", line_with_unknown_keys(10000)]]),
                             scrolls=True)
        self.assertEqual(lines[0], "Nie można otworzyć pliku linii:")
        self.assertRegex(lines[1], r"^bledy\.trasol:\d+:1: nieznany klucz \"k0\"$")  # its own name, no upload folder
        self.assertEqual(len(lines), 102)
        self.assertEqual(lines[-1], "… (pokazano pierwsze 100 z 10000)")

    # The page copies at most 64 MiB and a byte of a file into the program's memory; either file is refused
    # for its size.
    def test_a_file_over_the_cap_is_refused_for_its_size_and_one_of_a_gigabyte_alike(self):
        for name, size in self.afresh([("duzy.trasol", 20 << 20), ("ogromny.trasol", 1 << 30)]):
            with self.subTest(name):
                lines = self.refused(
                    lambda editor: self.page.driver.execute_script(DROP_LARGE_FILE, editor, name, size), scrolls=False)
                self.assertEqual(lines[0], "Nie można otworzyć pliku linii:")
                self.assertRegex(lines[1], rf"^{name}: jest większy niż 16 MiB")

    # A file manager's drop carries a folder as it carries a file; the page copies only files into the
    # program's memory, so that the folder never reaches it, and the file dropped with it does.
    def test_a_folder_dropped_with_a_file_never_reaches_the_program(self):
        with tempfile.TemporaryDirectory() as folder:
            (pathlib.Path(folder) / "katalog.trasol").mkdir()
            (pathlib.Path(folder) / "zla.trasol").write_bytes(b"format = 99\n")
            carried = {"items": [], "files": [f"{folder}/katalog.trasol", f"{folder}/zla.trasol"],
                       "dragOperationsMask": 1}

            def drop(editor):
                at = editor.rect
                for kind in ("dragEnter", "dragOver", "drop"):
                    self.page.driver.execute_cdp_cmd("Input.dispatchDragEvent", {
                        "type": kind, "x": at["x"] + 50, "y": at["y"] + 300, "data": carried})

            lines = self.refused(drop, scrolls=False)
        self.assertEqual(lines[0], "Nie można otworzyć pliku linii:")
        self.assertTrue(all(line.startswith("zla.trasol:") for line in lines[1:]), lines)
        self.assertEqual(self.page.shown_dialogs(), ["130", str(LINE_EDITOR)], "no box for the folder")


if __name__ == "__main__":
    unittest.main()
