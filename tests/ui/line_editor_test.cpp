// The own line's editor as a student uses it, with the keyboard and the mouse on the desktop's real
// widgets: what the chart shows and "Wyniki" reports is what trasol-cli computes from the file the editor
// saves.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_process.h"
#include "editor_drawing_pixels.h"
#include "giving_up_changes.h"
#include "line/calculation_range.h"
#include "line/line_keys.h"
#include "line/line_file.h"
#include "line/wire_pick.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/modal_run.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/drawing_surface.h"
#include "platform/session_end.h"
#include "templates/dialog_templates.h"
#include "ui/Trasol.h"
#include "ui/line_editor_dialog.h"
#include "ui/results_dialog.h"

namespace {

using namespace templates::line_editor;
using cli_test::ReadFile;
using cli_test::RunCli;
using platform::ModalRun;

const std::filesystem::path Examples = TRASOL_EXAMPLES;
constexpr int ResultsTemplate = 301;

// The field a circuit's phase position's y stands in: Tor `row` (from 0), phase `phase`.
int PhaseY(int row, int phase)
{
    return CircuitCell(row, FirstPositionColumn + 2 * phase + 1);
}

QWidget* Widget(ModalRun& run, int id)
{
    return platform::QtControl(run.GetDialog(), id);
}

platform::DrawingSurface* Drawing(ModalRun& run)
{
    return Widget(run, DrawingFrame)->findChild<platform::DrawingSurface*>();
}

// Keys and text go where the keyboard sends them: to the widget with the focus.
void Key(ModalRun& run, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Widget(run, DrawingFrame), key,
                    modifiers);
}

// Replaces a field's text from the keyboard: the field is clicked into, its text selected and typed over.
void TypeInto(ModalRun& run, int id, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(Widget(run, id));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The pixel the drawing shows a phase position at.
QPoint PixelOf(ModalRun& run, const line::Line& line, int circuit, int phase)
{
    const platform::DrawingSurface* surface = Drawing(run);
    const testing_support::EditorDrawingPixels pixels(line, line::CalculationStep(line), surface->width(),
                                                      surface->height());
    return pixels.At(line.circuits[circuit].positions[phase]);
}

struct Profile {
    std::vector<double> Ey;
    std::vector<double> E;
};

// What trasol-cli line FILE --csv prints: x,Ex,Ey,E per point, to the last digit.
Profile CliProfile(const std::filesystem::path& file)
{
    const cli_test::CliRun run = RunCli({"line", file.string(), "--csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    Profile profile;
    std::istringstream lines(run.out);
    std::string row;
    std::getline(lines, row);  // the heading
    while (std::getline(lines, row)) {
        double x = 0, Ex = 0, Ey = 0, E = 0;
        std::istringstream values(row);
        char comma = 0;
        values >> x >> comma >> Ex >> comma >> Ey >> comma >> E;
        profile.Ey.push_back(Ey);
        profile.E.push_back(E);
    }
    return profile;
}

// The chart's |Ey| and |E|: its first two series.
Profile ChartProfile(const LineEditorDialog& editor)
{
    const ChartModel& model = editor.Chart().model();
    return {model.series.at(0).y, model.series.at(1).y};
}

// Tor 1's phase A, y, in the editor's line.
double ChartLineY(const LineEditorDialog& editor)
{
    return editor.CurrentLine().circuits[0].positions[0].y;
}

// Saves the editor's line through "Zapisz linię…" as `file`.
void SaveThroughButton(ModalRun& run, const std::filesystem::path& file)
{
    platform::SaveFileScript answer([&] { return std::optional(file); });
    run.Click(SaveButton);
}

struct Change {
    const char* how;
    std::function<void(ModalRun&, const line::Line&)> act;
    const char* expectedY;  // the field of Tor 1's phase A, y, afterwards
};

// One height changed three ways: typed; dragged 40 pixels up (on the 0.1 m grid, so not 20 any more);
// with the wire selected by a click, Shift+Up twice, Shift+Down, four presses of Up (20 + 4 × 0.1 and
// 21 + 4 × 0.1 in binary are no decimals), then Left and Right.
const Change Changes[] = {
    {"typed", [](ModalRun& run, const line::Line&) { TypeInto(run, PhaseY(0, 0), QStringLiteral("21.5")); }, "21.5"},
    {"dragged",
     [](ModalRun& run, const line::Line& line) {
         platform::DrawingSurface* surface = Drawing(run);
         const QPoint from = PixelOf(run, line, 0, 0);
         QTest::mousePress(surface, Qt::LeftButton, {}, from);
         for (int step = 1; step <= 4; ++step)
             QTest::mouseMove(surface, from - QPoint(0, 10 * step));
         QTest::mouseRelease(surface, Qt::LeftButton, {}, from - QPoint(0, 40));
     },
     nullptr},
    {"arrow keys",
     [](ModalRun& run, const line::Line& line) {
         QTest::mouseClick(Drawing(run), Qt::LeftButton, {}, PixelOf(run, line, 0, 0));
         Key(run, Qt::Key_Up, Qt::ShiftModifier);
         Key(run, Qt::Key_Up, Qt::ShiftModifier);
         Key(run, Qt::Key_Down, Qt::ShiftModifier);
         for (int press = 0; press < 4; ++press)
             Key(run, Qt::Key_Up);
         Key(run, Qt::Key_Left);
         Key(run, Qt::Key_Right);
     },
     "21.4"},
};

TEST(LineEditor, AHeightTypedDraggedOrMovedByArrowsGivesTheChartTrasolCliComputesFromTheSavedFile)
{
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.how);
        const cli_test::ScratchFolder folder;
        const std::filesystem::path saved = folder.path() / "linia.trasol";
        LineEditorDialog editor;
        ASSERT_TRUE(editor.OpenFile(Examples / "exercise1-variant1.trasol"));
        const line::Line before = editor.CurrentLine();
        std::string shownY;
        platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
            change.act(run, before);
            shownY = run.Text(PhaseY(0, 0));
            if (change.expectedY)
                EXPECT_EQ(run.Text(PhaseY(0, 0)), change.expectedY);
            else
                EXPECT_NE(run.Text(PhaseY(0, 0)), "20");
            EXPECT_EQ(run.Text(CircuitCell(0, FirstPositionColumn)), "5") << "x stays";
            SaveThroughButton(run, saved);
            run.PressEscape();
        }));
        editor.DoModal();
        ASSERT_TRUE(std::filesystem::exists(saved));
        const auto read = line::ReadLineFile(saved);
        ASSERT_TRUE(std::holds_alternative<line::Line>(read));
        EXPECT_NE(std::get<line::Line>(read), before) << "the change is in the file";
        for (const double y : {std::get<line::Line>(read).circuits[0].positions[0].y, ChartLineY(editor)})
            EXPECT_EQ(y, std::stod(shownY)) << "kept as the decimal the table shows";
        const Profile cli = CliProfile(saved);
        const Profile chart = ChartProfile(editor);
        EXPECT_EQ(chart.Ey, cli.Ey);
        EXPECT_EQ(chart.E, cli.E);
    }
}

TEST(LineEditor, ResultsGiveTheReportTrasolCliSavesForTheSameFile)
{
    for (const bool compare : {false, true}) {
        SCOPED_TRACE(compare ? "Porównaj fazy" : "Wyniki");
        const cli_test::ScratchFolder folder;
        const std::filesystem::path saved = folder.path() / "linia.trasol";
        std::string shownReport;
        LineEditorDialog editor;
        ASSERT_TRUE(editor.OpenFile(Examples / "exercise6-variant1.trasol"));
        platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
            if (run.TemplateId() == ResultsTemplate) {
                shownReport = static_cast<ResultsDialog&>(run.GetDialog()).Report();
                run.PressEnter();
                return;
            }
            TypeInto(run, HeightField, QStringLiteral("1"));
            SaveThroughButton(run, saved);
            run.Click(compare ? CompareButton : ResultsButton);
            run.PressEscape();
        }));
        editor.DoModal();
        const std::filesystem::path report = folder.path() / "raport.txt";
        std::vector<std::string> arguments = {"line", saved.string(), "--save", report.string()};
        if (compare)
            arguments.push_back("--phasings");
        ASSERT_EQ(RunCli(arguments).status, 0);
        EXPECT_EQ(shownReport, ReadFile(report));
        EXPECT_EQ(editor.Chart().model().series.size() > 4, compare) << "best and worst drawn after a comparison";
    }
}

// The results open in a window larger than the exercises' (780 × 536 pixels against 495 × 309), the summary
// above the report and read first: the largest field and the limits, and after a comparison the best and
// the worst order, which the report has at its end; both fields scroll sideways where lines are longer,
// and the summary cannot be changed.
TEST(LineEditor, ResultsOpenLargerWithTheSummaryAboveTheReport)
{
    for (const bool compare : {false, true}) {
        SCOPED_TRACE(compare ? "Porównaj fazy" : "Wyniki");
        LineEditorDialog editor;
        ASSERT_TRUE(editor.OpenFile(Examples / "exercise6-variant1.trasol"));
        platform::ModalScript script([&](ModalRun& run) {
            if (run.TemplateId() == ResultsTemplate) {
                auto* summary = qobject_cast<QPlainTextEdit*>(Widget(run, templates::results_dialog::SummaryField));
                auto* report = qobject_cast<QPlainTextEdit*>(Widget(run, templates::results_dialog::ReportField));
                ASSERT_TRUE(summary && report);
                EXPECT_EQ(summary->window()->size(), QSize(780, 536));
                EXPECT_LT(summary->y(), report->y());
                EXPECT_TRUE(summary->isReadOnly());
                EXPECT_FALSE(report->isReadOnly());
                const std::string shown = summary->toPlainText().toStdString();
                EXPECT_EQ(shown.rfind("Największe natężenie pola\n\n|Ey| = ", 0), 0u) << shown;
                EXPECT_NE(shown.find("Przekroczenia granic natężenia pola |E|"), std::string::npos);
                EXPECT_EQ(shown.find("Najlepsza: ") != std::string::npos, compare);
                EXPECT_EQ(shown.find("Najgorsza: ") != std::string::npos, compare);
                const std::string full = report->toPlainText().toStdString();
                for (const char* words : {"Najlepsza: ", "Najgorsza: "}) {
                    if (const std::size_t at = shown.find(words); at != std::string::npos) {
                        EXPECT_NE(full.find(shown.substr(at, shown.find('\n', at) - at)), std::string::npos);
                    }
                }
                for (QPlainTextEdit* field : {summary, report})
                    EXPECT_EQ(field->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
                if (compare) {
                    QApplication::processEvents();
                    EXPECT_GT(report->horizontalScrollBar()->maximum(), 0) << "the ranked orders' long lines";
                }
                // Made 200 pixels wider and 100 higher: both fields widen, the report grows down, the
                // buttons keep their distance from the right edge.
                QWidget* window = summary->window();
                const QRect summaryAt = summary->geometry(), reportAt = report->geometry();
                const QRect backAt = Widget(run, platform::IdOk)->geometry();
                EXPECT_GE(window->maximumWidth(), 980);
                window->resize(980, 636);
                EXPECT_EQ(summary->geometry(), summaryAt.adjusted(0, 0, 200, 0));
                EXPECT_EQ(report->geometry(), reportAt.adjusted(0, 0, 200, 100));
                EXPECT_EQ(Widget(run, platform::IdOk)->geometry(), backAt.translated(200, 0));
                run.PressEnter();
                return;
            }
            run.Click(compare ? CompareButton : ResultsButton);
            run.PressEscape();
        });
        editor.DoModal();
    }
}

QColor Fill(QWidget* widget)
{
    return widget->palette().color(QPalette::Base);
}

std::string Accessible(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text).toStdString() : std::string();
}

// The column `name` of what trasol-cli line FILE --csv prints, to the last digit.
std::vector<double> CliColumn(const std::filesystem::path& file, const std::string& name)
{
    const cli_test::CliRun run = RunCli({"line", file.string(), "--csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string row;
    std::getline(lines, row);
    std::vector<std::string> heading;
    std::istringstream names(row);
    for (std::string cell; std::getline(names, cell, ',');)
        heading.push_back(cell);
    const auto column = std::find(heading.begin(), heading.end(), name);
    EXPECT_NE(column, heading.end()) << name << " in " << row;
    std::vector<double> values;
    while (column != heading.end() && std::getline(lines, row)) {
        std::istringstream cells(row);
        std::string cell;
        for (auto i = heading.begin(); i <= column; ++i)
            std::getline(cells, cell, ',');
        values.push_back(std::stod(cell));
    }
    return values;
}

constexpr int CurrentColumn = line::ColumnOf<line::Circuit>(line::CircuitKeys, &line::Circuit::current);
constexpr int CurrentAngleColumn = line::ColumnOf<line::Circuit>(line::CircuitKeys, &line::Circuit::currentAngle);

// A current typed into a line without any brings |B| in: named under the tables and to a screen reader,
// with the switch to its chart, which draws what trasol-cli computes from the saved file and follows the
// next current typed (twice the current, exactly twice B); a current cleared takes |B| and the switch
// away and the chart back to |E|.
TEST(LineEditor, ACurrentTypedBringsInBWhichFollowsEveryChange)
{
    const cli_test::ScratchFolder folder;
    const std::filesystem::path saved = folder.path() / "linia.trasol";
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(Examples / "exercise1-variant1.trasol"));
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        EXPECT_FALSE(Widget(run, ChartSwitchButton)->isVisible());
        EXPECT_EQ(run.Text(SummaryText).find("|B|"), std::string::npos) << run.Text(SummaryText);
        EXPECT_TRUE(run.Text(SummaryText).starts_with("Największe |E| = ")) << run.Text(SummaryText);

        TypeInto(run, CircuitCell(0, CurrentColumn), QStringLiteral("500"));
        TypeInto(run, CircuitCell(0, CurrentAngleColumn), QStringLiteral("30"));
        EXPECT_THAT(run.Text(SummaryText), testing::HasSubstr(", największe |B| = "));
        const std::string heard = Accessible(Widget(run, ChartFrame), QAccessible::Description);
        EXPECT_THAT(heard, testing::HasSubstr(" Największe |B| = "));
        EXPECT_THAT(heard, testing::HasSubstr(" Granica 75.4 µT nie jest przekroczona."));
        ASSERT_TRUE(Widget(run, ChartSwitchButton)->isVisible());
        EXPECT_EQ(run.Text(ChartSwitchButton), "Wykres |B|");
        QTest::mouseClick(Widget(run, ChartSwitchButton), Qt::LeftButton);
        EXPECT_EQ(run.Text(ChartSwitchButton), "Wykres |E|");
        EXPECT_EQ(Accessible(Widget(run, ChartFrame), QAccessible::Name), "Wykres |B|");
        SaveThroughButton(run, saved);
        const std::vector<double> B = editor.Chart().model().series.at(0).y;
        EXPECT_EQ(B, CliColumn(saved, "B"));

        TypeInto(run, CircuitCell(0, CurrentColumn), QStringLiteral("1000"));
        const std::vector<double> doubled = editor.Chart().model().series.at(0).y;
        ASSERT_EQ(doubled.size(), B.size());
        for (std::size_t k = 0; k < B.size(); ++k)
            EXPECT_EQ(doubled[k], 2 * B[k]) << "point " << k;

        TypeInto(run, CircuitCell(0, CurrentColumn), QString());
        QTest::keyClick(Widget(run, CircuitCell(0, CurrentColumn)), Qt::Key_Backspace);
        EXPECT_EQ(run.Text(CircuitCell(0, CurrentColumn)), "");
        EXPECT_FALSE(Widget(run, ChartSwitchButton)->isVisible());
        EXPECT_EQ(run.Text(SummaryText).find("|B|"), std::string::npos) << run.Text(SummaryText);
        EXPECT_EQ(Accessible(Widget(run, ChartFrame), QAccessible::Name), "Wykres |Ey| i |E|");
        EXPECT_EQ(editor.Chart().model().series.at(1).y, CliColumn(Examples / "exercise1-variant1.trasol", "E"));
        run.PressEscape();
    }));
    editor.DoModal();
    EXPECT_FALSE(editor.CurrentLine().circuits[0].current.has_value());
    EXPECT_EQ(editor.CurrentLine().circuits[0].currentAngle, 30.0);
}

// A line with currents: "Wyniki" shows the report trasol-cli saves and a batch row saves, byte for byte,
// and "Porównaj fazy" the one trasol-cli saves with --phasings, both rankings in it.
TEST(LineEditor, ResultsOfALineWithCurrentsAreTheReportsOfTrasolCliAndOfTheBatch)
{
    const cli_test::ScratchFolder folder;
    const std::filesystem::path file = Examples / "double-circuit-400kv.trasol";
    std::vector<std::string> shown;
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(file));
    platform::ModalScript script([&](ModalRun& run) {
        if (run.TemplateId() == ResultsTemplate) {
            shown.push_back(static_cast<ResultsDialog&>(run.GetDialog()).Report());
            run.PressEnter();
            return;
        }
        run.Click(ResultsButton);
        run.Click(CompareButton);
        run.Click(ResultsButton);
        run.PressEscape();
    });
    editor.DoModal();
    ASSERT_EQ(shown.size(), 3u);

    const std::filesystem::path single = folder.path() / "raport.txt";
    const std::filesystem::path compared = folder.path() / "fazy.txt";
    const std::filesystem::path batched = folder.path() / "wiersz.txt";
    ASSERT_EQ(RunCli({"line", file.string(), "--save", single.string()}).status, 0);
    ASSERT_EQ(RunCli({"line", file.string(), "--phasings", "--save", compared.string()}).status, 0);
    std::ofstream(folder.path() / "batch.csv") << "Task,Line,save\nline," << file.string() << "," << batched.string() << "\n";
    const cli_test::CliRun batch = RunCli({"--batch", (folder.path() / "batch.csv").string()});
    ASSERT_EQ(batch.status, 0) << batch.err;

    EXPECT_THAT(ReadFile(single), testing::HasSubstr("|B|"));
    EXPECT_EQ(ReadFile(batched), ReadFile(single));
    EXPECT_EQ(shown[0], ReadFile(single));
    EXPECT_EQ(shown[1], ReadFile(compared));
    EXPECT_EQ(shown[2], ReadFile(single)) << "a comparison made before leaves the plain results as they were";
}

// The pixels a frame the dialog draws shows on screen once the repaints asked for are done: the window's
// backing store, which only a paint changes, so a frame that was not asked to repaint shows what it
// showed before. A grab of the widget, by contrast, would paint it afresh.
QImage OnScreen(ModalRun& run, int frame)
{
    QApplication::processEvents();
    QWidget* surface = Widget(run, frame)->findChild<platform::DrawingSurface*>();
    QWidget* window = surface->window();
    const QPoint at = surface->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), surface->width(), surface->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A typed value repaints the chart on screen: the pixels change, and they are the chart of the line typed.
TEST(LineEditor, ATypedValueRepaintsTheChartOnScreen)
{
    LineEditorDialog editor;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        const QImage before = OnScreen(run, ChartFrame);
        TypeInto(run, CircuitCell(0, 1), QStringLiteral("400"));
        const QImage after = OnScreen(run, ChartFrame);
        EXPECT_NE(after, before);
        QWidget* surface = Widget(run, ChartFrame)->findChild<platform::DrawingSurface*>();
        EXPECT_EQ(after, surface->grab().toImage().convertToFormat(QImage::Format_RGB32));
        run.PressEscape();
    }));
    editor.DoModal();
}

// A value that cannot be read and one that puts a wire on the ground, each refused from its first key:
// each marks its field, says why beside the tables and to a screen reader, and the chart stays on the last
// line without a fault.
TEST(LineEditor, ARefusedValueIsMarkedAtItsFieldAndTheChartKeepsTheLastValidLine)
{
    struct Refusal {
        int field;
        const char* typed;
        std::vector<int> marked;
        const char* problem;
    };
    const Refusal refusals[] = {
        {CircuitCell(0, 1), "x4", {CircuitCell(0, 1)}, "Tor 1, napięcie [kV]: musi być liczbą"},
        {PhaseY(1, 2), "0", {PhaseY(1, 2)}, "Tor 2, faza C, y [m]: przewód na ziemi lub pod nią (y = 0 m, promień 0.01 m)"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.typed);
        LineEditorDialog editor;
        ASSERT_TRUE(editor.OpenFile(Examples / "exercise1-variant1.trasol"));
        platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
            const QColor plain = Fill(Widget(run, refusal.field));
            TypeInto(run, HeightField, QStringLiteral("2"));
            const Profile valid = ChartProfile(editor);
            TypeInto(run, refusal.field, QString::fromUtf8(refusal.typed));
            EXPECT_EQ(run.Text(ProblemsText), refusal.problem);
            for (int id : refusal.marked) {
                EXPECT_NE(Fill(Widget(run, id)), plain) << id;
                EXPECT_FALSE(Accessible(Widget(run, id), QAccessible::Description).empty()) << id;
            }
            EXPECT_EQ(Fill(Widget(run, HeightField)), plain);
            const Profile kept = ChartProfile(editor);
            EXPECT_EQ(kept.Ey, valid.Ey);
            EXPECT_EQ(kept.E, valid.E);
            {
                std::string said;
                platform::MessageBoxScript message([&](std::string_view text) { said = text; });
                run.Click(ResultsButton);
                EXPECT_EQ(said, "Linii z błędami nie można obliczyć: popraw zaznaczone pola.");
            }
            TypeInto(run, refusal.field, QStringLiteral("20"));
            EXPECT_EQ(run.Text(ProblemsText), "");
            EXPECT_EQ(Fill(Widget(run, refusal.marked.front())), plain);
            EXPECT_NE(ChartProfile(editor).Ey, valid.Ey) << "the chart follows again";
            run.PressEscape();
        }));
        editor.DoModal();
    }
}

// A mark and its reason go with the value refused, whatever else changes: another field refused and put
// right again, the reason changing, the earth wires' rows scrolled away from the wire and back, and the
// editor closed and opened again.
TEST(LineEditor, AMarkStaysWithTheRefusedValue)
{
    const int voltage = CircuitCell(0, 1);
    const int sixthRadius = EarthWireCell(3, 2);  // with six earth wires the rows show wires 3 to 6
    const auto description = [](ModalRun& run, int id) { return Accessible(Widget(run, id), QAccessible::Description); };
    LineEditorDialog editor;
    QColor plain;
    int opening = 0;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        if (++opening == 2) {
            EXPECT_EQ(run.Text(EarthWireLabel(0)), "3");
            EXPECT_NE(Fill(Widget(run, sixthRadius)), plain);
            EXPECT_EQ(description(run, sixthRadius), "musi być większe od 0");
            run.PressEscape();
            return;
        }
        plain = Fill(Widget(run, sixthRadius));
        for (int added = 0; added < 4; ++added)
            run.Click(AddEarthWireButton);
        TypeInto(run, sixthRadius, QStringLiteral("x"));
        TypeInto(run, voltage, QStringLiteral("x"));
        EXPECT_NE(Fill(Widget(run, sixthRadius)), plain);
        EXPECT_EQ(description(run, sixthRadius), "musi być liczbą");
        EXPECT_EQ(description(run, voltage), "musi być liczbą");

        TypeInto(run, sixthRadius, QStringLiteral("0"));
        EXPECT_EQ(description(run, sixthRadius), "musi być większe od 0");
        EXPECT_NE(Fill(Widget(run, voltage)), plain) << "the other refusal stays";

        run.Focus(EarthWireCell(0, 1));
        Key(run, Qt::Key_Up);
        EXPECT_EQ(Accessible(Widget(run, sixthRadius), QAccessible::Name), "Przewód odgromowy 5, promień [m]");
        EXPECT_EQ(Fill(Widget(run, sixthRadius)), plain) << "the row shows a wire without a fault";
        EXPECT_EQ(description(run, sixthRadius), "");
        run.Focus(EarthWireCell(3, 1));
        Key(run, Qt::Key_Down);
        EXPECT_NE(Fill(Widget(run, sixthRadius)), plain) << "the wire back in that row";
        EXPECT_EQ(description(run, sixthRadius), "musi być większe od 0");

        TypeInto(run, voltage, QStringLiteral("220"));
        EXPECT_EQ(Fill(Widget(run, voltage)), plain);
        EXPECT_EQ(description(run, voltage), "");
        EXPECT_NE(Fill(Widget(run, sixthRadius)), plain);
        EXPECT_EQ(run.Text(ProblemsText), "Przewód odgromowy 6, promień [m]: musi być większe od 0");
        run.PressEscape();
    }));
    editor.DoModal();
    editor.DoModal();
    EXPECT_EQ(opening, 2);
}

// A line the program wrote is written again byte for byte when opened and saved; the example it came from
// (with its comments) opens to the same line.
TEST(LineEditor, OpeningAndSavingAgainGivesTheSameBytes)
{
    const cli_test::ScratchFolder folder;
    const std::filesystem::path first = folder.path() / "pierwszy.trasol";
    const std::filesystem::path second = folder.path() / "drugi.trasol";
    LineEditorDialog editor;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        platform::OpenFileScript open([&] { return std::optional(Examples / "exercise6-variant2.trasol"); });
        run.Click(OpenButton);
        EXPECT_EQ(run.Text(TitleField), std::get<line::Line>(line::ReadLineFile(Examples / "exercise6-variant2.trasol")).title);
        SaveThroughButton(run, first);
        platform::OpenFileScript reopen([&] { return std::optional(first); });
        run.Click(OpenButton);
        SaveThroughButton(run, second);
        run.PressEscape();
    }));
    editor.DoModal();
    EXPECT_EQ(ReadFile(first), ReadFile(second));
    EXPECT_EQ(std::get<line::Line>(line::ReadLineFile(first)),
              std::get<line::Line>(line::ReadLineFile(Examples / "exercise6-variant2.trasol")));
}

// "Otwórz…" starts in the example files' folder (the source's, through the build tree's link) while the
// line has no file, a cancelled dialog changing nothing; then in the folder a file was opened from, and in
// the one it was saved into.
TEST(LineEditor, OpenStartsAmongTheExamplesUntilAFileIsOpenedOrSavedElsewhere)
{
    const cli_test::ScratchFolder opened;
    const cli_test::ScratchFolder saved;
    std::filesystem::copy_file(Examples / "exercise2.trasol", opened.path() / "moja.trasol");
    std::vector<std::filesystem::path> startedIn;
    const auto answering = [&](std::optional<std::filesystem::path> answer) {
        return [&startedIn, answer](const std::filesystem::path& folder) {
            startedIn.push_back(folder);
            return answer;
        };
    };
    LineEditorDialog editor;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        {
            platform::OpenFileScript cancelled(answering(std::nullopt));
            run.Click(OpenButton);
            run.Click(OpenButton);
        }
        {
            platform::OpenFileScript chosen(answering(opened.path() / "moja.trasol"));
            run.Click(OpenButton);
            run.Click(OpenButton);
        }
        SaveThroughButton(run, saved.path() / "kopia.trasol");
        platform::OpenFileScript afterSaving(answering(std::nullopt));
        run.Click(OpenButton);
        run.PressEscape();
    }));
    editor.DoModal();
    ASSERT_EQ(startedIn.size(), 5U);
    for (int i : {0, 1, 2}) {
        std::error_code error;
        EXPECT_TRUE(std::filesystem::equivalent(startedIn[i], Examples, error))
            << "dialog " << i << " started in " << startedIn[i];
    }
    EXPECT_EQ(startedIn[3], opened.path());
    EXPECT_EQ(startedIn[4], saved.path());
}

// A file the reader refuses leaves the line as it was, after a message with the reasons.
TEST(LineEditor, ARefusedFileLeavesTheLineAndSaysWhy)
{
    const cli_test::ScratchFolder folder;
    const std::filesystem::path bad = folder.path() / "zla.trasol";
    std::ofstream(bad) << "format = 1\nstep = 0\n";
    LineEditorDialog editor;
    const line::Line before = editor.CurrentLine();
    std::string said;
    platform::MessageBoxScript message([&](std::string_view text) { said = text; });
    EXPECT_FALSE(editor.OpenFile(bad));
    EXPECT_EQ(editor.CurrentLine(), before);
    EXPECT_TRUE(said.starts_with("Nie można otworzyć pliku linii:\n")) << said;
    EXPECT_NE(said.find("zla.trasol:2:"), std::string::npos) << said;
}

// What the editor says of a refused file: each reason in Polish, after the file's own name (never the folder
// it lies in) and the line and column, in the order of the file.
TEST(LineEditor, ARefusedFileIsExplainedInPolishByItsOwnName)
{
    const char* const circuit = "[[circuit]]\nvoltage = 400\nradius = 0.01\n";
    const struct {
        std::string text;
        std::string said;
    } cases[] = {
        {"format = 1\nstep = 0\n",
         "zla.trasol:1:1: linia nie ma toru: dodaj tor\n"
         "zla.trasol:2:8: step: musi być większe od 0"},
        {"format = 3\nkrok = 1\n",
         "zla.trasol:1:10: \"format\" musi być równy 1: innego formatu nie ma\n"
         "zla.trasol:2:1: nieznany klucz \"krok\""},
        {"format = 1\ntitle = 5\nlimits = \"5\"\ncircuit = 5\n",
         "zla.trasol:2:9: \"title\" musi być tekstem w cudzysłowie\n"
         "zla.trasol:3:10: \"limits\" musi być listą liczb w kV/m, na przykład [1.0, 5.0, 10.0]\n"
         "zla.trasol:4:11: \"circuit\" musi być zapisany jako tabele [[circuit]]"},
        {"format = 1\n[[circuit]]\nvoltage = \"400\"\nradius = 0.01\nbundle = 1.5\nA = [1, 10]\nB = [2]\nC = [3, 10]\n",
         "zla.trasol:3:11: tor 1: \"voltage\" musi być liczbą\n"
         "zla.trasol:5:10: tor 1: \"bundle\" musi być liczbą całkowitą\n"
         "zla.trasol:7:5: tor 1: \"B\" musi być parą [x, y], dwiema liczbami w metrach"},
        {"format = 1\n[[circuit]]\nvoltage = 400\n",
         "zla.trasol:2:1: tor 1: brak klucza \"radius\"\n"
         "zla.trasol:2:1: tor 1: brak klucza \"A\"\n"
         "zla.trasol:2:1: tor 1: brak klucza \"B\"\n"
         "zla.trasol:2:1: tor 1: brak klucza \"C\""},
        {std::string("format = 1\n").append(circuit).append("A = [1, 10]\nB = [2, 10]\nC = [3, 10]\n"
                                                             "[[earth_wire]]\nposition = [0, 30]\nradius = 0.01\nkolor = 1\n"),
         "zla.trasol:11:1: przewód odgromowy 1: nieznany klucz \"kolor\""},
        {std::string("format = 1\n").append(circuit).append("A = [1, 0]\nB = [2, 10]\nC = [3, 10]\n"),
         "zla.trasol:5:5: tor 1, A: przewód na ziemi lub pod nią (y = 0 m, promień 0.01 m)"},
        // The TOML library's reasons, what it saw kept as it is.
        {"format = 1\ntitle = \"\xC3\x28\"\n", "zla.trasol:2:9: nieprawidłowa sekwencja bajtów UTF-8"},
        {"format = 1\n[[circuit]]\nvoltage = 400\nvoltage = 220\n",
         "zla.trasol:4:11: Błąd w parze klucz–wartość: istniejący element (liczba całkowita) 'voltage' nie może "
         "zostać zdefiniowany ponownie"},
        {"format = 1\nstep 1\n", "zla.trasol:2:6: Błąd w parze klucz–wartość: oczekiwano '=', a jest '1'"},
        {"format = 1\nlimits = [5 10]\n",
         "zla.trasol:2:13: Błąd w liście: oczekiwano przecinka lub ']', a jest '1'"},
        {"format = 1\n[[circuit]]\n[circuit]\n",
         "zla.trasol:3:1: Błąd w nagłówku tabeli: istniejący element (lista) 'circuit' nie może zostać "
         "zdefiniowany ponownie jako tabela"},
    };
    const cli_test::ScratchFolder folder;
    const std::filesystem::path bad = folder.path() / "zla.trasol";
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        std::ofstream(bad, std::ios::binary | std::ios::trunc) << each.text;
        LineEditorDialog editor;
        std::string said;
        platform::MessageBoxScript message([&](std::string_view text) { said = text; });
        EXPECT_FALSE(editor.OpenFile(bad));
        EXPECT_EQ(said, "Nie można otworzyć pliku linii:\n" + each.said);
    }
}

// Tab runs through the line's fields and "Pomiary…" beside them, the table row by row, its buttons, the drawing and the buttons at
// the bottom; Up and Down move within a column of the table.
TEST(LineEditor, TabGoesThroughEveryControlAndTheArrowsThroughATableColumn)
{
    LineEditorDialog editor;  // the example line: two circuits, two earth wires
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        std::vector<int> expected = {TitleField, HeightField, StepField, MeasurementsButton};
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < CircuitColumnCount; ++column)
                expected.push_back(CircuitCell(row, column));
        expected.insert(expected.end(), {AddCircuitButton, RemoveCircuitButton});
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < EarthWireColumnCount; ++column)
                expected.push_back(EarthWireCell(row, column));
        expected.insert(expected.end(), {AddEarthWireButton, RemoveEarthWireButton, MapCheckBox, DrawingFrame, ResultsButton,
                                         CompareButton, OpenButton, SaveButton, platform::IdCancel, TitleField});
        std::vector<int> visited = {run.FocusId()};
        for (std::size_t press = 1; press < expected.size(); ++press) {
            Key(run, Qt::Key_Tab);
            visited.push_back(run.FocusId());
        }
        EXPECT_EQ(visited, expected);

        run.Focus(CircuitCell(0, 6));
        Key(run, Qt::Key_Down);
        EXPECT_EQ(run.FocusId(), CircuitCell(1, 6));
        Key(run, Qt::Key_Down);
        EXPECT_EQ(run.FocusId(), CircuitCell(1, 6)) << "no row below the last";
        Key(run, Qt::Key_Up);
        EXPECT_EQ(run.FocusId(), CircuitCell(0, 6));
        run.PressEscape();
    }));
    editor.DoModal();
}

// More earth wires than rows: the rows scroll with the arrows, numbered by the wires they show.
TEST(LineEditor, EarthWiresBeyondTheRowsScrollIntoView)
{
    LineEditorDialog editor;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        for (int added = 0; added < 4; ++added)
            run.Click(AddEarthWireButton);
        EXPECT_EQ(editor.CurrentLine().earthWires.size(), 6u);
        EXPECT_EQ(run.Text(EarthWireLabel(0)), "3") << "the new wire is shown";
        EXPECT_EQ(run.Text(EarthWireRowsShownText), "przewody 3–6 z 6");
        run.Focus(EarthWireCell(0, 1));
        Key(run, Qt::Key_Up);
        EXPECT_EQ(run.Text(EarthWireLabel(0)), "2");
        EXPECT_EQ(run.FocusId(), EarthWireCell(0, 1));
        EXPECT_EQ(run.Text(EarthWireCell(0, 1)), "26") << "earth wire 2 of the example";
        run.Click(RemoveEarthWireButton);
        run.Click(RemoveCircuitButton);
        EXPECT_EQ(editor.CurrentLine().earthWires.size(), 5u);
        EXPECT_EQ(editor.CurrentLine().circuits.size(), 1u);
        EXPECT_FALSE(Widget(run, CircuitCell(1, 0))->isVisible());
        run.Click(AddCircuitButton);
        EXPECT_TRUE(Widget(run, CircuitCell(1, 0))->isVisible());
        EXPECT_EQ(run.Text(ProblemsText), "") << "a circuit added stands clear of the others";
        run.PressEscape();
    }));
    editor.DoModal();
}

// More circuits than rows: the rows scroll with the arrows and to a circuit added, are named by the
// circuits they show and say which of them they show; a field of a scrolled row edits its own circuit.
TEST(LineEditor, CircuitsBeyondTheRowsScrollIntoView)
{
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(Examples / "eight-circuits-120-wires.trasol"));
    const int ax = FirstPositionColumn;  // the file's circuits stand 12 m apart, A of the first at x = -46 m
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        EXPECT_EQ(run.Text(CircuitRowsShownText), "tory 1–6 z 8");
        EXPECT_EQ(run.Text(CircuitLabel(5)), "Tor 6");
        run.Focus(CircuitCell(5, ax));
        Key(run, Qt::Key_Down);
        EXPECT_EQ(run.Text(CircuitRowsShownText), "tory 2–7 z 8");
        EXPECT_EQ(run.Text(CircuitLabel(0)), "Tor 2");
        EXPECT_EQ(run.FocusId(), CircuitCell(5, ax)) << "the focus stays in the last row, which shows Tor 7";
        EXPECT_EQ(run.Text(CircuitCell(5, ax)), "26");
        Key(run, Qt::Key_Down);
        Key(run, Qt::Key_Down);
        EXPECT_EQ(run.Text(CircuitRowsShownText), "tory 3–8 z 8") << "no row below the last";
        EXPECT_EQ(run.Text(CircuitCell(5, ax)), "38");
        TypeInto(run, CircuitCell(5, ax), QStringLiteral("39"));
        EXPECT_EQ(editor.CurrentLine().circuits[7].positions[0].x, 39.0);
        EXPECT_EQ(editor.CurrentLine().circuits[5].positions[0].x, 14.0) << "Tor 6 as it was";

        run.Click(RemoveCircuitButton);
        ASSERT_EQ(editor.CurrentLine().circuits.size(), 7u);
        EXPECT_EQ(run.Text(CircuitRowsShownText), "tory 2–7 z 7") << "no row left empty";
        run.Click(RemoveCircuitButton);
        ASSERT_EQ(editor.CurrentLine().circuits.size(), 6u);
        EXPECT_EQ(run.Text(CircuitRowsShownText), "") << "all six fit";
        EXPECT_EQ(run.Text(CircuitLabel(0)), "Tor 1");
        EXPECT_TRUE(Widget(run, CircuitCell(5, 0))->isVisible());
        run.Click(AddCircuitButton);
        EXPECT_EQ(run.Text(CircuitRowsShownText), "tory 2–7 z 7") << "the new circuit is shown";
        EXPECT_EQ(run.Text(CircuitLabel(5)), "Tor 7");
        run.PressEscape();
    }));
    editor.DoModal();
}

// A wire selected in the drawing brings its circuit's row into view, and the row follows it as it moves.
TEST(LineEditor, AWireSelectedInTheDrawingScrollsItsRowIntoView)
{
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(Examples / "eight-circuits-120-wires.trasol"));
    const int cx = FirstPositionColumn + 4;  // Tor 8's phase C hangs at x = 46 m
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        EXPECT_EQ(run.Text(CircuitRowsShownText), "tory 1–6 z 8");
        run.Focus(DrawingFrame);
        Key(run, Qt::Key_PageUp);  // with none selected: the last wire, Tor 8's phase C
        EXPECT_EQ(run.Text(CircuitRowsShownText), "tory 3–8 z 8");
        EXPECT_EQ(run.Text(CircuitLabel(5)), "Tor 8");
        Key(run, Qt::Key_Right);
        EXPECT_EQ(editor.CurrentLine().circuits[7].positions[2].x, 46.1);
        EXPECT_EQ(run.Text(CircuitCell(5, cx)), "46.1");
        Key(run, Qt::Key_PageDown);  // round to the first wire, Tor 1's phase A
        EXPECT_EQ(run.Text(CircuitRowsShownText), "tory 1–6 z 8");
        EXPECT_EQ(run.Text(CircuitLabel(0)), "Tor 1");
        run.PressEscape();
    }));
    editor.DoModal();
}

// What a screen reader hears: a field by its row and column; the drawing by its wires; the chart by its
// maxima and the limits exceeded, said again when the line changes.
TEST(LineEditor, AScreenReaderHearsAFieldByItsColumnAndRowAndTheChartByWhatItShows)
{
    LineEditorDialog editor;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        EXPECT_EQ(Accessible(Widget(run, CircuitCell(0, FirstPositionColumn)), QAccessible::Name), "Tor 1, faza A, x [m]");
        EXPECT_EQ(Accessible(Widget(run, EarthWireCell(1, 2)), QAccessible::Name), "Przewód odgromowy 2, promień [m]");
        EXPECT_EQ(Accessible(Widget(run, DrawingFrame), QAccessible::Name), "Przekrój linii");
        EXPECT_NE(Accessible(Widget(run, DrawingFrame), QAccessible::Description).find("faza A x = 5 m, y = 20 m"),
                  std::string::npos);
        const std::string chart = Accessible(Widget(run, ChartFrame), QAccessible::Description);
        EXPECT_TRUE(chart.starts_with("Największe |Ey| = ")) << chart;
        EXPECT_NE(chart.find("Granica 10 kV/m nie jest przekroczona."), std::string::npos) << chart;
        TypeInto(run, CircuitCell(0, 1), QStringLiteral("750"));
        EXPECT_NE(Accessible(Widget(run, ChartFrame), QAccessible::Description), chart);
        run.PressEscape();
    }));
    editor.DoModal();
}

// The exercise selection's window menu opens the editor; started with a line file, the program opens it in
// the editor at once, without the intro, and goes on to the exercise selection.
TEST(LineEditor, OpensFromTheWindowMenuAndAtOnceWithAFile)
{
    std::vector<int> shown;
    std::string title;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        shown.push_back(run.TemplateId());
        switch (run.TemplateId()) {
        case 102:
            run.Click(1000);
            return;
        case TemplateId:
            title = run.Text(TitleField);
            run.Click(platform::IdCancel);
            return;
        case 130: {
            const QList<QAction*> entries = platform::QtWindow(run.GetDialog())->actions();
            ASSERT_FALSE(entries.isEmpty());
            EXPECT_EQ(entries.back()->text(), QStringLiteral("Własna linia…"));
            if (shown.size() < 5)
                entries.back()->trigger();
            run.PressEscape();
            return;
        }
        default:
            run.PressEscape();
        }
    }));
    CTrasolApp().InitInstance({.ownLine = true, .lineFile = Examples / "exercise3.trasol"});
    EXPECT_EQ(shown, (std::vector<int>{TemplateId, 130, TemplateId}));
    EXPECT_EQ(title, std::get<line::Line>(line::ReadLineFile(Examples / "exercise3.trasol")).title);
}

// A line file dropped on the editor's window opens in it.
TEST(LineEditor, AFileDroppedOnTheWindowOpens)
{
    const std::filesystem::path file = Examples / "exercise4.trasol";
    LineEditorDialog editor;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        QWidget* window = platform::QtWindow(run.GetDialog());
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        QApplication::processEvents();  // the drop is taken once the drag has ended
        run.PressEscape();
    }));
    editor.DoModal();
    EXPECT_EQ(editor.CurrentLine(), std::get<line::Line>(line::ReadLineFile(file)));
}

// Dropped on the exercise selection, a line file opens the editor with it.
TEST(LineEditor, AFileDroppedOnTheExerciseSelectionOpensTheEditorWithIt)
{
    const std::filesystem::path file = Examples / "exercise5-variant2.trasol";
    std::vector<int> shown;
    std::string title;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        shown.push_back(run.TemplateId());
        if (run.TemplateId() == 102) {
            run.Click(1000);
        } else if (run.TemplateId() == 130) {
            run.DropFile(file);
            run.PressEscape();
        } else {
            title = run.Text(TitleField);
            run.PressEscape();
        }
    }));
    CTrasolApp().InitInstance();
    EXPECT_EQ(shown, (std::vector<int>{102, 130, TemplateId}));
    EXPECT_EQ(title, std::get<line::Line>(line::ReadLineFile(file)).title);
}

// Every way a changed line is given up asks first, and each answer does what it says: "Anuluj" keeps the
// editor and its line, "Nie zapisuj" goes on without saving, "Zapisz" saves the line, then goes on.
TEST(LineEditor, EveryWayOfGivingUpAChangedLineAsksFirst)
{
    struct Way {
        const char* name;
        std::function<void(ModalRun&)> giveUp;
        bool opensAFile;  // else it ends the editor
    };
    const Way ways[] = {
        {"Otwórz…", [](ModalRun& run) { run.Click(OpenButton); }, true},
        {"Powrót", [](ModalRun& run) { run.Click(platform::IdCancel); }, false},
        {"Esc", [](ModalRun& run) { run.PressEscape(); }, false},
        {"the close box", [](ModalRun& run) { run.Close(); }, false},
    };
    struct Answer {
        const char* name;
        int button;
    };
    const Answer answers[] = {{"Anuluj", platform::IdCancel},
                              {"Nie zapisuj", templates::save_question::DiscardButton},
                              {"Zapisz", platform::IdOk}};
    const std::filesystem::path other = Examples / "exercise1-variant2.trasol";
    const std::string otherTitle = std::get<line::Line>(line::ReadLineFile(other)).title;
    for (const Way& way : ways) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(way.name) + ", " + answer.name);
            const cli_test::ScratchFolder folder;
            const std::filesystem::path saved = folder.path() / "linia.trasol";
            platform::SaveFileScript saving([&] { return std::optional(saved); });
            int openAsked = 0;
            platform::OpenFileScript opening([&] {
                ++openAsked;
                return std::optional(other);
            });
            LineEditorDialog editor;
            int asked = 0;
            bool ended = true;
            std::string titleShown;
            platform::ModalScript script([&](ModalRun& run) {
                if (run.TemplateId() == templates::save_question::TemplateId) {
                    ++asked;
                    run.Click(answer.button);
                    return;
                }
                run.Type(TitleField, "Zmieniona");
                way.giveUp(run);
                ended = run.Ended();
                titleShown = run.Text(TitleField);
            });
            editor.DoModal();
            EXPECT_EQ(asked, 1);
            const bool goesOn = answer.button != platform::IdCancel;
            EXPECT_EQ(std::filesystem::exists(saved), answer.button == platform::IdOk);
            if (std::filesystem::exists(saved)) {
                EXPECT_EQ(std::get<line::Line>(line::ReadLineFile(saved)).title, "Zmieniona");
            }
            EXPECT_EQ(openAsked, way.opensAFile && goesOn ? 1 : 0);
            EXPECT_EQ(ended, !way.opensAFile && goesOn);
            if (!ended) {
                EXPECT_EQ(titleShown, way.opensAFile && goesOn ? otherTitle : "Zmieniona");
            }
        }
    }
}

// The desktop session's end, as the toolkit asks about it at a logout, puts the same question about a
// changed line in the editor on screen: "Anuluj" keeps the session going and the line as it is, "Nie
// zapisuj" lets the session end, "Zapisz" saves the line and lets it end. A line without changes asks
// nothing, and neither does an editor no longer on screen.
TEST(LineEditor, TheSessionsEndAsksAboutAChangedLine)
{
    struct Case {
        const char* what;
        bool changed;
        int answer;  // to the question, if it is asked
        bool asked;
        bool mayEnd;
        bool saves;
    };
    const Case cases[] = {
        {"Anuluj", true, platform::IdCancel, true, false, false},
        {"Nie zapisuj", true, templates::save_question::DiscardButton, true, true, false},
        {"Zapisz", true, platform::IdOk, true, true, true},
        {"nothing changed", false, platform::IdCancel, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cli_test::ScratchFolder folder;
        const std::filesystem::path saved = folder.path() / "linia.trasol";
        platform::SaveFileScript saving([&] { return std::optional(saved); });
        LineEditorDialog editor;
        ASSERT_TRUE(editor.OpenFile(Examples / "exercise1-variant1.trasol"));
        int asked = 0;
        bool atTheEnd = false;
        std::optional<bool> mayEnd;
        std::string titleAfter;
        platform::ModalScript script([&](ModalRun& run) {
            if (run.TemplateId() == templates::save_question::TemplateId) {
                asked += atTheEnd ? 1 : 0;
                run.Click(atTheEnd ? c.answer : templates::save_question::DiscardButton);
                return;
            }
            if (c.changed)
                run.Type(TitleField, "Zmieniona");
            atTheEnd = true;
            mayEnd = platform::MaySessionEnd();
            atTheEnd = false;
            titleAfter = run.Text(TitleField);
            run.PressEscape();
        });
        editor.DoModal();
        EXPECT_EQ(asked, c.asked ? 1 : 0);
        EXPECT_EQ(mayEnd, c.mayEnd);
        EXPECT_EQ(titleAfter, c.changed ? "Zmieniona" : "Zadanie 1, słup M52, wariant 1") << "the line stays";
        EXPECT_EQ(std::filesystem::exists(saved), c.saves);
        if (c.saves) {
            EXPECT_EQ(std::get<line::Line>(line::ReadLineFile(saved)).title, "Zmieniona");
        }
        atTheEnd = true;
        EXPECT_TRUE(platform::MaySessionEnd()) << "the editor closed";
        EXPECT_EQ(asked, c.asked ? 1 : 0) << "the editor closed asks nothing";
    }
}

// A line just opened, or saved since its last change, is given up without a question.
TEST(LineEditor, ASavedLineIsGivenUpWithoutAQuestion)
{
    const cli_test::ScratchFolder folder;
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(Examples / "exercise1-variant1.trasol"));
    int asked = 0;
    platform::ModalScript script([&](ModalRun& run) {
        if (run.TemplateId() == templates::save_question::TemplateId) {
            ++asked;
            run.Click(platform::IdCancel);
            return;
        }
        run.Type(TitleField, "Zmieniona");
        SaveThroughButton(run, folder.path() / "linia.trasol");
        run.PressEscape();
        EXPECT_TRUE(run.Ended());
    });
    editor.DoModal();
    EXPECT_EQ(asked, 0);
}

// "Zapisz linię…" in the system's own dialog: it offers line files, proposes a file named after the
// line's title until the line has a file, then that file, in its folder; a name typed without an
// extension is saved with ".trasol".
TEST(LineEditor, SavingOffersLineFilesProposesANameAndAddsTheExtension)
{
    const cli_test::ScratchFolder folder;
    const QString folderPath = QString::fromStdString(folder.path().string());
    LineEditorDialog editor;
    QStringList filters;
    std::vector<QString> proposed;
    const auto answer = [&](const QString& name) {
        QTimer::singleShot(0, [&, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            proposed.push_back(dialog->selectedFiles().value(0));
            dialog->setDirectory(folderPath);
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        answer(QStringLiteral("nowa"));
        run.Click(SaveButton);
        answer(QStringLiteral("druga.trasol"));
        run.Click(SaveButton);
        run.PressEscape();
    }));
    editor.DoModal();
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Pliki linii (*.trasol)"), QStringLiteral("Wszystkie pliki (*)")}));
    ASSERT_EQ(proposed.size(), 2u);
    EXPECT_EQ(QFileInfo(proposed[0]).fileName(), QStringLiteral("Słup M52, dwa tory 220 kV.trasol"));
    EXPECT_EQ(proposed[1], QDir(folderPath).filePath(QStringLiteral("nowa.trasol")));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "nowa.trasol"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nowa"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "druga.trasol"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "druga.trasol.trasol"));
}

// "Otwórz…" in the system's own dialog starts in the example files' folder and offers line files.
TEST(LineEditor, TheSystemsOpenDialogStartsAmongTheExamples)
{
    LineEditorDialog editor;
    QString startedIn;
    QStringList filters;
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            startedIn = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            static_cast<QDialog*>(dialog)->reject();
        });
        run.Click(OpenButton);
        run.PressEscape();
    }));
    editor.DoModal();
    std::error_code error;
    EXPECT_TRUE(std::filesystem::equivalent(startedIn.toStdString(), Examples, error)) << startedIn.toStdString();
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Linie (*.trasol)"), QStringLiteral("Wszystkie pliki (*)")}));
}

}  // namespace
