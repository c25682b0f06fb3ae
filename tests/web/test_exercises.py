"""Each exercise's worked example typed into the page as a student types it: the report "Wyniki" shows,
the file "Zapisz" downloads, the chart "Wykres" draws and the page "Drukuj" prints, each the same as the
desktop's dialogs make of the same typing."""

import unittest

from trasol_page import (FILE_NAME_BOX, FILE_NAME_FIELD, PageTest, line_pixel_differences, reference_cases,
                         reference_chart, reference_printed_page, reference_report, shown_report)


class WorkedExamples(PageTest):
    def test_report_file_and_chart_are_the_desktops(self):
        page = self.page
        for case in reference_cases():
            with self.subTest(case["name"]):
                page.reload()
                page.open_form(case["form"])
                page.fill_form(case)
                page.click(case["form"], 1000)  # "Wyniki"

                expected = reference_report(case)
                self.assertEqual(page.value(case["results"], 1001), shown_report(expected))

                page.click(case["results"], 1000)  # "Zapisz"
                name = f"raport-{case['form']}.txt"
                page.type(FILE_NAME_BOX, FILE_NAME_FIELD, name)
                page.click(FILE_NAME_BOX, 1)
                self.assertEqual(page.downloaded(name), expected)

                page.click(case["results"], 1002)  # "Wykres"
                page.dialog(case["chart"])
                chart = page.canvas(case["chart"], case["frame"])
                differences = line_pixel_differences(reference_chart(case), chart)
                self.assertEqual(differences[:10], [], f"{len(differences)} pixels differ")

                page.click(case["chart"], 1000)  # "Drukuj"
                printed = page.until(page.printed_page, "the printed page")
                differences = line_pixel_differences(reference_printed_page(case), printed)
                self.assertEqual(differences[:10], [], f"{len(differences)} printed pixels differ")


if __name__ == "__main__":
    unittest.main()
