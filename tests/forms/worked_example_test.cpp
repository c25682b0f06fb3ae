// Each exercise from its form to the end, as a student does it: the worked example typed into the
// fields, "Wyniki", the report in the results, saved to a file, and the chart.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "engine/windows1250.h"
#include "exercises/test_support.h"
#include "form_cases.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/file_dialogs.h"
#include "ui/chart_dialog.h"

namespace forms_test {
namespace {

using platform::IdOk;
using platform::ModalRun;

// Binary mode keeps line endings as they are on disk, so the result can be compared byte for byte;
// a file that cannot be opened reads as an empty string.
std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The cast to a reference throws std::bad_cast when the open dialog is not a ChartDialog, so a
// wrong dialog cannot pass for a chart.
const CWykres& ChartOf(const ModalRun& run)
{
    return dynamic_cast<const ChartDialog&>(run.GetDialog()).Chart();
}

class WorkedExample : public testing::TestWithParam<FormCase> {};

TEST_P(WorkedExample, GoesFromTheFieldsToTheReportItsFileAndTheChart)
{
    const FormCase& form = GetParam();
    // Computed without the form, so that the results, the file and the charts are checked against
    // a second route to the same numbers. The script dereferences the report, hence the ASSERT
    // before any dialog opens.
    const Computed expected = form.compute(form.example);
    ASSERT_TRUE(expected.report.has_value());

    QTemporaryDir folder;
    // The name has no extension, and the file is read back under this same path, so saving must
    // write to exactly the path the script gives.
    const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "raport";
    platform::SaveFileScript save([&] { return file; });
    exercises::test::NoMessageBox noMessages;
    std::vector<int> shown;
    // Called once per dialog opened, and nested: the form's click on 1000 returns only after the
    // results, and the charts opened from them, have closed. The ids are per dialog: 1000 is
    // "Wyniki" in the form but "Zapisz" in the results.
    platform::ModalScript script([&](ModalRun& run) {
        shown.push_back(run.TemplateId());
        if (run.TemplateId() == form.formId) {
            for (int id : form.readingOrder)
                EXPECT_EQ(run.Text(id), "0") << id;
            if (form.hasVariant) {
                EXPECT_EQ(run.Text(1016), "1");
            }
            EXPECT_EQ(run.FocusId(), 1001);
            EXPECT_EQ(run.SelectedText(1001), "0") << "ready to be typed over";

            TypeValues(run, form, form.example);
            run.Click(1000);
            EXPECT_FALSE(run.Ended()) << "the results return to the form";
            for (const auto& [id, value] : form.example.fields)
                EXPECT_EQ(run.Text(id), Text(value)) << id;
            run.PressEnter();  // "Powrót"
        } else if (run.TemplateId() == form.resultsId) {
            EXPECT_EQ(run.Text(1001), engine::Windows1250ToUtf8(*expected.report));
            run.Click(1000);  // "Zapisz"
            run.Click(1002);  // "Wykres"
            if (form.formId == 148) {
                // The operating states' chart: filled by every computation, though its button is hidden.
                platform::QtControl(run.GetDialog(), 1003)->setEnabled(true);
                platform::QtClick(run.GetDialog(), 1003);
            }
            run.PressEnter();
        } else if (run.TemplateId() == form.chartId) {
            exercises::test::ExpectSameChart(ChartOf(run), expected.chart);
            run.PressEnter();
        } else if (run.TemplateId() == 174) {
            exercises::test::ExpectSameChart(ChartOf(run), expected.statesChart);
            run.PressEnter();
        }
    });

    EXPECT_EQ(form.make()->DoModal(), IdOk);
    // Order of opening, not of closing: form 148 gives 148, its results, its chart, then 174.
    std::vector<int> expectedShown = {form.formId, form.resultsId, form.chartId};
    if (form.formId == 148)
        expectedShown.push_back(174);
    EXPECT_EQ(shown, expectedShown);
    // The file holds the report's own Windows-1250 bytes, while the results window was compared in
    // UTF-8.
    EXPECT_EQ(FileBytes(file), *expected.report);
}

INSTANTIATE_TEST_SUITE_P(Forms, WorkedExample, testing::ValuesIn(FormCases()),
                         [](const testing::TestParamInfo<FormCase>& info) { return info.param.name; });

}  // namespace
}  // namespace forms_test
