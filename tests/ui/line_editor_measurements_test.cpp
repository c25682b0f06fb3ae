// Measured points in the own line's editor: "Pomiary…" puts them on the chart as marks, they stay while the
// line is changed, the line names their file when saved and opens with them again, and a refused file is
// named with its lines in Polish.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "giving_up_changes.h"
#include "line/line_file.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "scratch_folder.h"
#include "templates/dialog_templates.h"
#include "ui/line_editor_dialog.h"

namespace {

using namespace templates::line_editor;
using platform::ModalRun;

const std::filesystem::path Examples = TRASOL_EXAMPLES;

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The chart's marks: the last series, where it is one of marks, as its points.
std::vector<std::pair<double, double>> Marks(const LineEditorDialog& editor)
{
    const std::vector<CSeria>& series = editor.Chart().model().series;
    if (series.empty() || series.back().markReach == 0)
        return {};
    std::vector<std::pair<double, double>> marks;
    for (std::size_t i = 0; i < series.back().x.size(); ++i)
        marks.emplace_back(series.back().x[i], series.back().y[i]);
    return marks;
}

// The chart's |E| curve, the given order's: its largest value.
double LargestCurveValue(const LineEditorDialog& editor)
{
    const std::vector<double>& E = editor.Chart().model().series[1].y;
    return *std::max_element(E.begin(), E.end());
}

// What a screen reader hears of the chart after its maxima and limits: how far the measured points lie.
std::string HeardOfMeasurements(ModalRun& run)
{
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(platform::QtControl(run.GetDialog(), ChartFrame));
    const std::string heard = chart ? chart->text(QAccessible::Description).toStdString() : std::string();
    const std::size_t at = heard.find(" Pomiary ");
    return at == std::string::npos ? std::string() : heard.substr(at);
}

void TypeInto(ModalRun& run, int id, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(platform::QtControl(run.GetDialog(), id));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The points stand on the chart from "Pomiary…" on, and stay there while a wire's height is typed anew and
// the curve moves under them, a screen reader hearing how far they lie from it; the line saved names their
// file beside it, and opens with them again.
TEST(LineEditorMeasurements, MarksStayWhileTheLineChangesAndTheSavedLineNamesTheirFile)
{
    const testing_support::ScratchFolder folder;
    std::filesystem::copy_file(Examples / "exercise2.trasol", folder.path() / "linia.trasol");
    std::filesystem::create_directory(folder.path() / "lab");
    Write(folder.path() / "lab" / "pomiary.csv", "x;E [kV/m]\r\n-10;2,5\r\n0;4\r\n12,5;1,25\r\n");
    const std::vector<std::pair<double, double>> expected = {{-10.0, 2.5}, {0.0, 4.0}, {12.5, 1.25}};
    const std::filesystem::path saved = folder.path() / "zapisana.trasol";
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(folder.path() / "linia.trasol"));
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        EXPECT_TRUE(Marks(editor).empty());
        EXPECT_EQ(HeardOfMeasurements(run), "");
        std::filesystem::path startedIn;
        platform::OpenFileScript open([&](const std::filesystem::path& start) {
            startedIn = start;
            return std::optional(folder.path() / "lab" / "pomiary.csv");
        });
        run.Click(MeasurementsButton);
        EXPECT_EQ(startedIn, folder.path()) << "the line file's folder";
        EXPECT_EQ(Marks(editor), expected);
        EXPECT_EQ(editor.CurrentLine().measurements, "lab/pomiary.csv");
        const std::string heard = HeardOfMeasurements(run);
        EXPECT_TRUE(heard.starts_with(" Pomiary |E| w 3 punktach: największa różnica ")) << heard;

        const double before = LargestCurveValue(editor);
        TypeInto(run, CircuitCell(0, FirstPositionColumn + 1), QStringLiteral("9"));
        EXPECT_NE(LargestCurveValue(editor), before) << "the wire lowered, the curve changed";
        EXPECT_EQ(Marks(editor), expected);
        EXPECT_NE(HeardOfMeasurements(run), heard) << "the differences follow the line";

        platform::SaveFileScript save([&] { return std::optional(saved); });
        run.Click(SaveButton);
        run.PressEscape();
    }));
    editor.DoModal();
    EXPECT_EQ(std::get<line::Line>(line::ReadLineFile(saved)).measurements, "lab/pomiary.csv");

    LineEditorDialog reopened;
    ASSERT_TRUE(reopened.OpenFile(saved));
    EXPECT_EQ(Marks(reopened), expected);
}

// A line saved into another folder names the file of measured points from there.
TEST(LineEditorMeasurements, TheNameFollowsTheLineIntoAnotherFolder)
{
    const testing_support::ScratchFolder folder;
    std::filesystem::copy_file(Examples / "exercise2.trasol", folder.path() / "linia.trasol");
    std::filesystem::create_directory(folder.path() / "klucze");
    Write(folder.path() / "pomiary.csv", "x,E\n5,1.5\n");
    const std::filesystem::path saved = folder.path() / "klucze" / "linia.trasol";
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(folder.path() / "linia.trasol"));
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        platform::OpenFileScript open([&] { return std::optional(folder.path() / "pomiary.csv"); });
        run.Click(MeasurementsButton);
        EXPECT_EQ(editor.CurrentLine().measurements, "pomiary.csv");
        platform::SaveFileScript save([&] { return std::optional(saved); });
        run.Click(SaveButton);
        EXPECT_EQ(editor.CurrentLine().measurements, "../pomiary.csv");
        EXPECT_EQ(Marks(editor), (std::vector<std::pair<double, double>>{{5.0, 1.5}}));
        run.PressEscape();
    }));
    editor.DoModal();
    EXPECT_EQ(std::get<line::Line>(line::ReadLineFile(saved)).measurements, "../pomiary.csv");
}

// A refused file leaves the chart as it was, after a message that names each line at fault in Polish.
TEST(LineEditorMeasurements, ARefusedFileIsNamedWithItsLines)
{
    const testing_support::ScratchFolder folder;
    Write(folder.path() / "złe.csv", "x,E\n1,abc\n,2\n");
    LineEditorDialog editor;
    std::string said;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        platform::OpenFileScript open([&] { return std::optional(folder.path() / "złe.csv"); });
        platform::MessageBoxScript message([&](std::string_view text) { said = text; });
        run.Click(MeasurementsButton);
        EXPECT_TRUE(Marks(editor).empty());
        EXPECT_EQ(editor.CurrentLine().measurements, "");
        run.PressEscape();
    }));
    editor.DoModal();
    EXPECT_EQ(said, "Nie można otworzyć pliku pomiarów:\n"
                    "złe.csv: wiersz 2: E: nie jest liczbą\n"
                    "złe.csv: wiersz 3: x: brak wartości");
}

}  // namespace
