"""The page as a whole: it asks the network for nothing and keeps nothing in the browser, its
Content-Security-Policy says so, printing puts the chart alone on one page, and the program ends and starts
again as a page can."""

import base64
import re
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from trasol_page import FILE_NAME_BOX, FILE_NAME_FIELD, PAGE, PageTest, reference_cases

CASE = reference_cases()[5]  # exercise 6: the most curves


class Page(PageTest):
    def run_a_whole_exercise(self):
        page = self.page
        page.open_form(CASE["form"])
        page.fill_form(CASE)
        page.click(CASE["form"], 1000)
        page.click(CASE["results"], 1000)
        page.type(FILE_NAME_BOX, FILE_NAME_FIELD, "raport.txt")
        page.click(FILE_NAME_BOX, 1)
        page.downloaded("raport.txt")
        page.click(CASE["results"], 1002)
        page.click(CASE["chart"], 1000)
        page.until(page.printed_page, "the printed page")

    def test_a_whole_exercise_asks_the_network_for_nothing_and_stores_nothing(self):
        self.page.driver.get_log("performance")  # what the page's opening asked for counts too
        self.page.reload()
        self.run_a_whole_exercise()
        requested = [entry["message"] for entry in self.page.driver.get_log("performance")
                     if '"Network.requestWillBeSent"' in entry["message"]]
        urls = [re.search(r'"url":"([^"]*)"', message).group(1) for message in requested]
        self.assertTrue(urls, "the log holds the page's own request")
        self.assertEqual([url for url in urls if not url.startswith(("file:", "data:", "blob:"))], [])
        stored = self.page.driver.execute_async_script(
            "const done = arguments[0];"
            "indexedDB.databases().then(databases => done([document.cookie, localStorage.length,"
            "  sessionStorage.length, databases.length]));")
        self.assertEqual(stored, ["", 0, 0, 0])
        self.assertEqual(self.page.driver.get_cookies(), [])

    def test_the_content_security_policy_allows_only_the_pages_own_script_and_style(self):
        policy = self.page.driver.find_element(
            By.CSS_SELECTOR, 'meta[http-equiv="Content-Security-Policy"]').get_attribute("content")
        directives = dict(part.strip().split(" ", 1) for part in policy.split(";"))
        self.assertEqual(directives["default-src"], "'none'")
        self.assertEqual(directives["connect-src"], "data:")
        self.assertRegex(directives["script-src"], r"^'sha256-[A-Za-z0-9+/=]+' 'wasm-unsafe-eval'$")
        self.assertRegex(directives["style-src"], r"^'sha256-[A-Za-z0-9+/=]+'$")

    def test_drukuj_prints_the_chart_alone_on_one_page(self):
        self.run_a_whole_exercise()
        self.assertEqual(self.page.prints(), 1)
        pdf = base64.b64decode(self.page.driver.execute_cdp_cmd("Page.printToPDF", {})["data"])
        self.assertEqual(len(re.findall(rb"/Type\s*/Page\b", pdf)), 1)
        self.page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        self.addCleanup(self.page.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"media": ""})
        shown = [element.get_attribute("id") for element in
                 self.page.driver.find_elements(By.CSS_SELECTOR, "body > *") if element.is_displayed()]
        self.assertEqual(shown, ["print"])

    def test_a_file_dropped_where_no_window_takes_files_is_opened_by_nobody(self):
        page = self.page
        prevented = page.drop_files(page.dialog(102), [["linia.trasol", b"[line]"]])
        self.assertEqual(prevented, [True, True])
        self.assertEqual(page.driver.current_url, PAGE.as_uri())
        self.assertEqual(page.shown_dialogs(), ["102"])

    def test_a_hundred_charts_opened_and_closed_give_their_memory_back(self):
        page = self.page
        page.open_form(CASE["form"])
        page.fill_form(CASE)
        page.click(CASE["form"], 1000)
        page.dialog(CASE["results"])

        def chart():
            page.press_where_shown(CASE["results"], 1002)  # "Wykres"
            page.until(lambda: page.is_shown(CASE["chart"]), "the chart")
            page.press_where_shown(CASE["chart"], 1)  # "Powrót"
            page.until(lambda: not page.is_shown(CASE["chart"]), "the chart to close")

        def held():
            """The page's DOM nodes and JavaScript heap in bytes, what is garbage collected."""
            page.driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
            nodes = page.driver.execute_cdp_cmd("Memory.getDOMCounters", {})["nodes"]
            return nodes, page.driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]

        chart()  # what the first chart sets up once (its code, the fonts' glyphs) is not a chart's to give back
        nodes, heap = held()
        for _ in range(100):
            chart()
        nodes_after, heap_after = held()
        # One chart window is some 90 nodes and its JavaScript a few kilobytes; kept, a hundred would add
        # 9 000 nodes and megabytes. The bounds leave room for one window's worth and for the heap's own
        # variation between runs (a tenth of a MiB measured), well below what a window kept per chart adds.
        self.assertLessEqual(nodes_after, nodes + 100)
        self.assertLessEqual(heap_after, heap + 1024 * 1024)

    def test_the_program_ends_with_the_exercise_selection_and_starts_again(self):
        self.page.click(102, 1000)
        self.page.click(130, 1)  # "WYJŚCIE"
        self.page.gone(130)
        self.assertEqual(self.page.shown_dialogs(), [])
        self.page.driver.find_element(By.ID, "restart").click()
        self.page.dialog(102)
        self.assertEqual(self.page.driver.current_url, PAGE.as_uri())


if __name__ == "__main__":
    unittest.main()
