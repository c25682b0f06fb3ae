"""Each exercise's worked example typed into the page as a student types it: the report "Wyniki" shows,
the file "Zapisz" downloads, the chart "Wykres" draws and the page "Drukuj" prints, each the same as the
desktop's dialogs make of the same typing; and the report, the desktop's chart and the page's texts on
its charts as the independent model has them, so that the two editions cannot agree on a wrong report, a
blank chart or a wrong number."""

import unittest

import numpy

from trasol_page import (FILE_NAME_BOX, FILE_NAME_FIELD, PageTest, line_pixel_differences, reference_cases,
                         reference_chart, reference_printed_page, reference_report, shown_report)
from worked_charts import exercise_of, expected_curves, expected_texts, fixture_report, share_on_curve

# The least share of a curve's points a chart must show in the curve's colour: a dashed or dotted pen and
# the curves drawn over it may hide a few, a missing or moved curve hides nearly all.
ON_CURVE = 0.9


class DesktopReferenceIsTheModels(unittest.TestCase):
    def test_reports_are_the_fixtures(self):
        for case in reference_cases():
            with self.subTest(case["name"]):
                self.assertEqual(reference_report(case), fixture_report(case))

    def test_charts_show_every_curve_in_its_colour_where_the_model_puts_it(self):
        for case in reference_cases():
            chart = reference_chart(case)
            rgb = numpy.asarray(chart)
            for series, (colour, points) in enumerate(expected_curves(exercise_of(case), *chart.size)):
                with self.subTest(case["name"], series=series):
                    self.assertGreaterEqual(share_on_curve(rgb, colour, points), ON_CURVE)


class WorkedExamples(PageTest):
    def test_report_file_and_chart_are_the_desktops(self):
        page = self.page
        for case in self.afresh(reference_cases()):
            with self.subTest(case["name"]):
                page.open_form(case["form"])
                page.fill_form(case)
                page.click(case["form"], 1000)  # "Wyniki"

                expected = reference_report(case)
                self.assertEqual(page.value(case["results"], 1001), shown_report(expected))
                self.assertEqual(page.value(case["results"], 1001), shown_report(fixture_report(case)))

                page.click(case["results"], 1000)  # "Zapisz"
                name = f"raport-{case['form']}.txt"
                page.type(FILE_NAME_BOX, FILE_NAME_FIELD, name)
                page.click(FILE_NAME_BOX, 1)
                downloaded = page.downloaded(name)
                self.assertEqual(downloaded, expected)
                self.assertEqual(downloaded, fixture_report(case))

                page.click(case["results"], 1002)  # "Wykres"
                page.dialog(case["chart"])
                chart = page.canvas(case["chart"], case["frame"])
                differences = line_pixel_differences(reference_chart(case), chart)
                self.assertEqual(differences[:10], [], f"{len(differences)} pixels differ")
                # The pixel comparison leaves text aside, which the two editions draw each in its own way.
                self.assertEqual(page.canvas_texts(case["chart"], case["frame"]),
                                 expected_texts(exercise_of(case), *chart.size))

                page.click(case["chart"], 1000)  # "Drukuj"
                printed = page.until(page.printed_page, "the printed page")
                self.assertEqual(page.prints(), 1)
                differences = line_pixel_differences(reference_printed_page(case), printed)
                self.assertEqual(differences[:10], [], f"{len(differences)} printed pixels differ")
                self.assertEqual(page.printed_texts(), expected_texts(exercise_of(case), *chart.size, printed.width))


if __name__ == "__main__":
    unittest.main()
