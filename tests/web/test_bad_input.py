"""What a hurried or careless user does to the page: long pastes, double clicks and keys pressed while a
dialog opens. Nothing hangs, nothing opens twice, and what the desktop refuses the page refuses alike."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from trasol_page import (FILE_NAME_BOX, FILE_NAME_FIELD, PageTest, reference_cases, reference_report,
                         shown_report)

CASE = reference_cases()[0]  # exercise 1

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


if __name__ == "__main__":
    unittest.main()
