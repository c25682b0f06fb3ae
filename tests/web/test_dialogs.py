"""The dialogs in the page as the keyboard and the mouse reach them: Tab, Enter, Esc and the close box as on
the desktop, refused fields, modality, the variant choices, the file-name box and the chart's boxes."""

import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from trasol_page import (FILE_NAME_BOX, FILE_NAME_FIELD, TITLED_INTRO_PAGE, Page, PageTest, pixels,
                         reference_cases, reference_report, shown_report)
from worked_charts import peaks

CASES = {case["form"]: case for case in reference_cases()}


class Keyboard(PageTest):
    def test_a_form_opens_on_its_first_field_and_tab_goes_round_the_desktops_order(self):
        for case in self.afresh(CASES.values()):
            with self.subTest(case["name"]):
                self.page.open_form(case["form"])
                self.assertEqual(self.page.focused(), (str(case["form"]), "1001"))
                self.assertEqual(self.page.selected_text(), "0", "ready to be typed over")
                visited = []
                for _ in case["tabOrder"]:
                    self.page.keys(Keys.TAB)
                    visited.append(int(self.page.focused()[1]))
                self.assertEqual(visited, case["tabOrder"][1:] + case["tabOrder"][:1])

    def test_shift_tab_goes_round_the_desktops_order_backwards(self):
        for case in self.afresh(CASES.values()):
            with self.subTest(case["name"]):
                self.page.open_form(case["form"])
                visited = []
                for _ in case["tabOrder"]:
                    self.page.keys(Keys.SHIFT + Keys.TAB + Keys.NULL)
                    visited.append(int(self.page.focused()[1]))
                self.assertEqual(visited, list(reversed(case["tabOrder"])))

    def test_ctrl_enter_in_the_report_breaks_the_line_and_leaves_the_results_open(self):
        case = CASES[142]
        self.page.open_form(142)
        self.page.fill_form(case)
        self.page.click(142, 1000)
        report = self.page.control(143, 1001)
        report.send_keys(Keys.CONTROL + Keys.END + Keys.NULL)
        report.send_keys(Keys.CONTROL + Keys.ENTER + Keys.NULL)
        self.assertEqual(self.page.value(143, 1001), shown_report(reference_report(case)) + "\n")
        self.assertEqual(self.page.shown_dialogs()[-1], "143")
        self.page.click(143, 1000)
        self.page.type(FILE_NAME_BOX, FILE_NAME_FIELD, "raport.txt")
        self.page.click(FILE_NAME_BOX, 1)
        self.assertEqual(self.page.downloaded("raport.txt"), reference_report(case) + b"\r\n")

    def test_enter_in_a_field_presses_powrot_and_the_form_keeps_what_it_read(self):
        self.page.open_form(131)
        self.page.type(131, 1001, "12.50")
        self.page.keys(Keys.ENTER)
        self.page.gone(131)
        self.page.click(130, 1000)
        self.assertEqual(self.page.value(131, 1001), "12.5")

    # How the results are left, and whether the form then shows what it read (the voltage written 400.0
    # comes back as 400) or is left as typed.
    LEAVING_THE_RESULTS = [
        ("Enter in the report", lambda page: page.control(139, 1001).send_keys(Keys.ENTER), "400"),
        ("Powrót", lambda page: page.click(139, 1), "400"),
        ("Esc", lambda page: page.keys(Keys.ESCAPE), "400.0"),
        ("the close box", lambda page: page.dialog(139).find_element(By.CLASS_NAME, "close-box").click(), "400.0"),
    ]

    def test_results_left_with_powrot_write_back_and_cancelled_do_not(self):
        for how, leave, shown in self.afresh(self.LEAVING_THE_RESULTS):
            with self.subTest(how):
                self.page.open_form(138)
                self.page.fill_form(CASES[138])
                self.page.type(138, 1009, "400.0")
                self.page.click(138, 1000)
                self.page.dialog(139)
                leave(self.page)
                self.page.gone(139)
                self.assertEqual(self.page.value(138, 1009), shown)

    def test_esc_and_the_close_box_end_the_program_from_the_exercise_selection(self):
        for close in self.afresh([lambda: self.page.keys(Keys.ESCAPE),
                                  lambda: self.page.dialog(130).find_element(By.CLASS_NAME, "close-box").click()]):
            self.page.click(102, 1000)
            self.page.dialog(130)
            close()
            self.page.gone(130)
            self.assertTrue(self.page.driver.find_element(By.ID, "ended").is_displayed())
            self.assertEqual(self.page.shown_dialogs(), [])


class RefusedFields(PageTest):
    CASES = [
        (131, 1001, "1,5", "Please enter a number."),
        (131, 1016, "2.0", "Please enter an integer."),
        (148, 1016, "7", "Please enter an integer between 1 and 4."),
    ]

    def test_powrot_shows_the_message_and_selects_the_refused_field(self):
        for form, field, text, message in self.afresh(self.CASES):
            with self.subTest(text):
                self.page.open_form(form)
                self.page.type(form, field, text)
                self.page.click(form, 1)
                box = self.page.dialog("message")
                self.assertEqual(self.page.message(), message)
                self.assertEqual(box.find_element(By.CLASS_NAME, "caption").text, "trasol")
                self.assertEqual(self.page.focused(), ("message", "1"))
                self.page.keys(Keys.ENTER)
                self.page.gone("message")
                self.assertEqual(self.page.focused(), (str(form), str(field)))
                self.assertEqual(self.page.selected_text(), text)
                self.assertIn(str(form), self.page.shown_dialogs(), "the form stays open")


class Modality(PageTest):
    def test_a_dialog_under_another_takes_no_click_and_no_focus(self):
        self.page.open_form(131)
        wyniki = self.page.control(131, 1000)
        self.page.click(131, 1000)
        self.page.dialog(132)
        hit = self.page.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "const e = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);"
            "return [e === arguments[0], arguments[0].closest('[inert]') !== null];", wyniki)
        self.assertEqual(hit, [False, True])


class VariantChoices(PageTest):
    # The form, its variant dialog and the radio buttons in it.
    CASES = [(131, 167, [1017, 1018]), (144, 168, [1017, 1018]), (148, 155, [1017, 1018, 1019, 1020])]

    def test_arrow_keys_move_through_the_radio_buttons_and_the_choice_stays(self):
        for form, dialog, buttons in self.afresh(self.CASES):
            with self.subTest(dialog):
                self.page.open_form(form)
                self.page.click(form, 1015)
                self.page.dialog(dialog)
                self.assertEqual(self.page.focused(), (str(dialog), str(buttons[0])))
                for _ in buttons[1:]:
                    self.page.keys(Keys.ARROW_RIGHT)
                self.assertTrue(self.page.control(dialog, buttons[-1]).is_selected())
                self.page.keys(Keys.ENTER)
                self.page.gone(dialog)
                self.assertEqual(self.page.value(form, 1016), str(len(buttons)))

                # A typed variant does not move the choice; leaving with Esc keeps the last one.
                self.page.type(form, 1016, "1")
                self.page.click(form, 1015)
                self.assertTrue(self.page.control(dialog, buttons[-1]).is_selected())
                self.page.keys(Keys.ESCAPE)
                self.page.gone(dialog)
                self.assertEqual(self.page.value(form, 1016), str(len(buttons)))


class Saving(PageTest):
    def test_the_file_name_box_proposes_the_reports_name_selected_and_cancelled_saves_nothing(self):
        self.page.open_form(142)
        self.page.click(142, 1000)
        for cancel in (lambda: self.page.click(FILE_NAME_BOX, 2), lambda: self.page.keys(Keys.ESCAPE)):
            self.page.click(143, 1000)
            self.assertEqual(self.page.value(FILE_NAME_BOX, FILE_NAME_FIELD), "raport.txt")
            self.assertEqual(self.page.focused(), (str(FILE_NAME_BOX), str(FILE_NAME_FIELD)))
            self.assertEqual(self.page.selected_text(), "raport.txt", "typing replaces the proposal")
            cancel()
            self.page.gone(FILE_NAME_BOX)
        self.page.click(143, 1)
        self.page.gone(143)
        self.assertEqual(self.page.downloads_after_a_while(), [])


    def test_no_file_is_saved_under_a_name_that_is_no_file_name(self):
        self.page.open_form(142)
        self.page.click(142, 1000)
        self.page.click(143, 1000)
        self.page.type(FILE_NAME_BOX, FILE_NAME_FIELD, "")
        self.page.click(FILE_NAME_BOX, 1)  # "OK" with no name: the box says so and waits for one
        self.assertEqual(self.page.message(), "Podaj nazwę pliku.")
        self.page.keys(Keys.ENTER)
        self.page.gone("message")
        self.assertEqual(self.page.focused(), (str(FILE_NAME_BOX), str(FILE_NAME_FIELD)))
        for name in ("..", "a/b.txt"):
            with self.subTest(name):
                self.page.type(FILE_NAME_BOX, FILE_NAME_FIELD, name)
                self.page.click(FILE_NAME_BOX, 1)
                self.assertEqual(self.page.message(), "Nie mozna otworzyc pliku")
                self.page.keys(Keys.ENTER)
                self.page.gone("message")
                self.page.click(143, 1000)
        self.page.click(FILE_NAME_BOX, 2)
        self.assertEqual(self.page.downloads_after_a_while(), [])

    def test_the_report_saved_twice_is_downloaded_twice(self):
        case = CASES[142]
        self.page.open_form(142)
        self.page.fill_form(case)
        self.page.click(142, 1000)
        for name in ("pierwszy.txt", "drugi.txt"):
            self.page.click(143, 1000)
            self.page.type(FILE_NAME_BOX, FILE_NAME_FIELD, name)
            self.page.click(FILE_NAME_BOX, 1)
            self.assertEqual(self.page.downloaded(name), reference_report(case))
        self.assertEqual(self.page.downloads_after_a_while(), ["drugi.txt", "pierwszy.txt"])

    def test_a_name_without_an_extension_gets_the_reports_and_one_with_its_own_keeps_it(self):
        case = CASES[142]
        self.page.open_form(142)
        self.page.fill_form(case)
        self.page.click(142, 1000)
        for typed, saved in (("wyniki", "wyniki.txt"), ("wyniki.csv", "wyniki.csv"),
                             ("raport z zajęć", "raport z zajęć.txt")):
            with self.subTest(typed):
                self.page.click(143, 1000)
                self.page.type(FILE_NAME_BOX, FILE_NAME_FIELD, typed)
                self.page.click(FILE_NAME_BOX, 1)
                self.assertEqual(self.page.downloaded(saved), reference_report(case))


class ChartBoxes(PageTest):
    def test_a_box_hides_its_curve_at_once_and_brings_the_same_back(self):
        case = CASES[131]
        self.page.open_form(131)
        self.page.fill_form(case)
        self.page.click(131, 1000)
        self.page.click(132, 1002)
        both = pixels(self.page.canvas(147, case["frame"]))
        self.page.click(147, 1007)
        one = pixels(self.page.canvas(147, case["frame"]))
        self.page.click(147, 1007)
        again = pixels(self.page.canvas(147, case["frame"]))
        red = (both == (255, 0, 0)).all(axis=2)
        self.assertGreater(red.sum(), 100, "variant 1's curve is drawn in red")
        self.assertFalse((one == (255, 0, 0)).all(axis=2).any(), "hidden at once")
        self.assertTrue((again == both).all(), "the same curve back")


class ScreenReader(PageTest):
    """What a screen reader hears of an element: its role, name and description."""

    def heard(self, element):
        return self.page.driver.execute_script(
            "const e = arguments[0];"
            "const described = document.getElementById(e.getAttribute('aria-describedby'));"
            "return [e.getAttribute('role') || e.tagName.toLowerCase(), e.getAttribute('aria-label'),"
            "        described ? described.textContent : ''];", element)

    def heard_form(self, form):
        """[name, description] of the form, and [id, name, description] of each of its controls with an id."""
        return self.page.driver.execute_script(
            "const heard = e => {"
            "  const described = document.getElementById(e.getAttribute('aria-describedby'));"
            "  return [e.getAttribute('aria-label') || '', described ? described.textContent : ''];"
            "};"
            "const form = document.querySelector(`[data-dialog=\"${arguments[0]}\"]`);"
            "return [heard(form), [...form.querySelectorAll('[data-control]')]"
            "  .filter(e => Number(e.dataset.control) !== -1)"
            "  .map(e => [Number(e.dataset.control), ...heard(e)])];", str(form))

    def test_every_forms_names_and_descriptions_are_the_desktops(self):
        for case in self.afresh(CASES.values()):
            with self.subTest(case["name"]):
                self.page.open_form(case["form"])
                window, controls = self.heard_form(case["form"])
                self.assertEqual(window, case["accessible"]["window"])
                self.assertEqual(sorted(controls), sorted(case["accessible"]["controls"]))

    def test_fields_the_chart_and_a_message_are_named_as_on_the_desktop(self):
        case = CASES[131]
        self.page.open_form(131)
        self.assertEqual(self.heard(self.page.control(131, 1001)),
                         ["input", "Współrzędna x przewodu fazowego [m]", "Faza A, Dane dla prawego toru"])
        self.assertEqual(self.heard(self.page.control(131, 1012)),
                         ["input", "Odległość między punktami obliczeniowymi [m]", ""])
        self.assertEqual(self.heard(self.page.dialog(131))[1], self.page.dialog(131).find_element(
            By.CLASS_NAME, "caption").text)

        self.page.fill_form(case)
        self.page.click(131, 1000)
        self.page.click(132, 1002)
        role, name, both = self.heard(self.page.control(147, case["frame"]))
        self.assertEqual([role, name], ["img", "Wykres Ey(x)"])
        (highest1, [x1]), (highest2, [x2]) = peaks(1)  # the model's
        self.assertEqual(both, f"Wariant 1: maksimum {highest1:.2f} kV/m przy x = {x1:.1f} m. "
                               f"Wariant 2: maksimum {highest2:.2f} kV/m przy x = {x2:.1f} m.")
        self.page.click(147, 1007)
        one = self.heard(self.page.control(147, case["frame"]))[2]
        self.assertEqual(one, both[both.index("Wariant 2"):], "a hidden curve's maximum is not read")
        self.page.click(147, 1)
        self.page.click(132, 1)

        self.page.type(131, 1001, "1,5")
        self.page.click(131, 1)
        self.assertEqual(self.heard(self.page.dialog("message")), ["alertdialog", "trasol", "Please enter a number."])


class WindowMenu(unittest.TestCase):
    def test_the_intro_without_a_title_bar_has_no_window_menu(self):
        page = Page()
        self.addCleanup(page.close)
        self.assertEqual(page.dialog(102).find_elements(By.CLASS_NAME, "caption-bar"), [])

    def test_with_a_title_bar_its_window_menu_ends_in_the_about_entry(self):
        page = Page(TITLED_INTRO_PAGE)
        self.addCleanup(page.close)
        intro = page.dialog(102)
        self.assertEqual(intro.find_element(By.CLASS_NAME, "caption").text, "Trasol")
        menu_button = intro.find_element(By.CLASS_NAME, "menu-button")
        menu = intro.find_element(By.CLASS_NAME, "menu")
        menu_button.click()
        self.assertEqual([item.get_attribute("class") for item in menu.find_elements(By.XPATH, "*")],
                         ["menu-separator", "menu-entry"])
        self.assertEqual(menu.find_element(By.CLASS_NAME, "menu-entry").text, "About Trasol...")
        page.keys(Keys.ESCAPE)
        self.assertFalse(menu.is_displayed(), "Esc closes the menu")
        self.assertEqual(page.shown_dialogs(), ["102"], "and leaves the intro")
        menu_button.click()
        menu.find_element(By.CLASS_NAME, "menu-entry").click()
        about = page.dialog(100)
        self.assertEqual(about.find_element(By.CLASS_NAME, "caption").text, "About Trasol")
        self.assertIn("Trasol Version 1.0", about.text)
        page.keys(Keys.ENTER)
        page.gone(100)
        self.assertEqual(page.shown_dialogs(), ["102"])

    def test_the_menu_key_opens_the_menu_and_enter_on_an_entry_chooses_it_without_pressing_the_default_button(self):
        page = Page(TITLED_INTRO_PAGE)
        self.addCleanup(page.close)
        page.dialog(102)
        # The Menu key through the browser's own input, as a keyboard sends it (WebDriver has no name for it).
        for kind in ("keyDown", "keyUp"):
            page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": "ContextMenu", "code": "ContextMenu", "windowsVirtualKeyCode": 93})
        self.assertEqual(page.focused(), ("102", None))
        self.assertEqual(page.driver.switch_to.active_element.text, "About Trasol...")
        page.keys(Keys.ENTER)
        page.dialog(100)
        self.assertEqual(page.shown_dialogs(), ["102", "100"], "the intro's default button was not pressed")
        page.keys(Keys.ENTER)
        page.gone(100)
        self.assertEqual(page.driver.switch_to.active_element.get_attribute("class"), "menu-button")


if __name__ == "__main__":
    unittest.main()
