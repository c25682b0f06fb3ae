// The chart dialogs: the chart in its frame, what a screen reader is told of it, the check boxes that show
// and hide its curves, printing.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>

#include <gtest/gtest.h>

#include "engine/format.h"
#include "exercises/example_inputs.h"
#include "platform/modal_run.h"
#include "platform/print_dialog.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/drawing_surface.h"
#include "recording_device.h"
#include "ui/wykres1Dlg.h"
#include "ui/wykres2Dlg.h"
#include "ui/wykres3Dlg.h"
#include "ui/wykres4Dlg.h"
#include "ui/wykres5Dlg.h"
#include "ui/wykres6Dlg.h"
#include "ui/wykres7Dlg.h"
#include "drawn_chart.h"

namespace {

using platform::ModalRun;

using testing_support::PaintCounter;

// Opens the chart dialogs modally and checks them from inside a script that runs while the dialog
// is up. A test fills the dialog's chart first, by running an exercise or setting its series, then
// hands a ModalScript its steps and calls DoModal. The steps reach controls by number through the
// ModalRun and compare three views of one state: the check boxes, the visibility flags in the
// chart's model and what is drawn or told to a screen reader. The chart belongs to the dialog
// object, so its state outlasts a showing and a second one starts from it.
platform::DrawingSurface* Surface(const ModalRun& run, int frameId)
{
    QWidget* frame = platform::QtControl(run.GetDialog(), frameId);
    return frame ? frame->findChild<platform::DrawingSurface*>() : nullptr;
}

// False stands both for an unticked box and for a number with no button behind it.
bool Ticked(const ModalRun& run, int box)
{
    const auto* button = qobject_cast<QAbstractButton*>(platform::QtControl(run.GetDialog(), box));
    return button && button->isChecked();
}

std::string Accessible(const ModalRun& run, int id, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(platform::QtControl(run.GetDialog(), id));
    return accessible ? accessible->text(text).toStdString() : std::string();
}

// What a sighted user reads off a curve the exercise computed: its largest |Ey| and the x where it lies,
// the first point if it lies at several.
std::string Reading(const std::string& says, const exercises::CaseProfile& curve)
{
    const auto& Ey = curve.profile.Ey;
    // The comparison is exact, so the maximum has to be one of the profile's own values, not a
    // rounded copy.
    const auto at = static_cast<std::size_t>(std::find(Ey.begin(), Ey.end(), curve.maximum) - Ey.begin());
    // Without a match there is no x to read; this text then differs from any description and the
    // comparison fails.
    if (at == Ey.size())
        return "no point at the maximum";
    // With "Maksimum", 3.456 and x = 12 this gives "Maksimum 3.46 kV/m przy x = 12.0 m."
    return engine::Format("%s %.2f kV/m przy x = %.1f m.", says.c_str(), curve.maximum, curve.profile.x[at]);
}

// Exercise 1's chart dialog with the worked example's two curves.
class Wykres1Test : public testing::Test {
protected:
    Wykres1Test() : result(exercises::RunExercise1(exercises::test::M52Example(), 1, dialog.Chart())) {}

    // May be called more than once in a test: the same dialog opens again with its chart as the
    // last showing left it.
    void Show(std::function<void(ModalRun&)> script)
    {
        // Has to exist before DoModal, which returns only once the dialog has closed.
        platform::ModalScript modal(std::move(script));
        dialog.DoModal();
    }

    // at() throws for a series the chart lacks, which fails the test instead of reading past the
    // end.
    bool SeriesVisible(int series) const { return dialog.Chart().model().series.at(series).visible != 0; }

    // Declared before result, because members are initialized in this order and the exercise that
    // makes result draws into this dialog's chart.
    CWykres1Dlg dialog;
    const exercises::ExerciseResult result;
};

TEST_F(Wykres1Test, UntickingVariant2HidesItsCurveAndRepaintsAtOnce)
{
    Show([&](ModalRun& run) {
        EXPECT_TRUE(Ticked(run, 1007));
        EXPECT_TRUE(Ticked(run, 1008));
        platform::DrawingSurface* surface = Surface(run, 1004);
        // A failed ASSERT leaves only this lambda; the test goes on after Show.
        ASSERT_NE(surface, nullptr);
        // Paints still pending from the opening are delivered here, before the counter is
        // installed, so they are not counted.
        QCoreApplication::processEvents();
        const QImage bothCurves = surface->grab().toImage();
        PaintCounter counter;
        surface->installEventFilter(&counter);

        run.Click(1008);
        EXPECT_FALSE(Ticked(run, 1008));
        EXPECT_TRUE(SeriesVisible(0));
        EXPECT_FALSE(SeriesVisible(1));
        QCoreApplication::processEvents();
        // Read before the next grab(), which paints the surface too and would raise the count.
        EXPECT_EQ(counter.paints, 1) << "repainted without being asked";
        const QImage oneCurve = surface->grab().toImage();
        EXPECT_NE(oneCurve, bothCurves);

        run.Click(1008);
        EXPECT_TRUE(SeriesVisible(1));
        EXPECT_EQ(surface->grab().toImage(), bothCurves) << "the same curve comes back";
        // Leaves the second curve hidden on closing, which the second showing and the last check
        // rely on.
        run.Click(1008);
        run.PressEnter();
    });
    Show([&](ModalRun& run) {
        EXPECT_TRUE(Ticked(run, 1007));
        EXPECT_FALSE(Ticked(run, 1008)) << "box and curve agree on opening";
    });
    EXPECT_FALSE(SeriesVisible(1));
}

// To a screen reader the frame is the chart, described by the maximum of each curve on show.
TEST_F(Wykres1Test, TheFramesDescriptionSaysTheMaximumOfEachVisibleCurve)
{
    const std::string variant1 = Reading("Wariant 1: maksimum", result.cases.at(0));
    const std::string variant2 = Reading("Wariant 2: maksimum", result.cases.at(1));
    // With equal maxima a description that swapped the two curves' figures would still match.
    ASSERT_NE(result.cases[0].maximum, result.cases[1].maximum);
    Show([&](ModalRun& run) {
        EXPECT_EQ(Accessible(run, 1004, QAccessible::Name), "Wykres Ey(x)");
        EXPECT_EQ(Accessible(run, 1004, QAccessible::Description), variant1 + " " + variant2);
        // The clicks pass through both curves, the first alone, none and the second alone; the
        // last state is the one the second showing opens with.
        run.Click(1008);
        EXPECT_EQ(Accessible(run, 1004, QAccessible::Description), variant1);
        run.Click(1007);
        EXPECT_EQ(Accessible(run, 1004, QAccessible::Description), "Żadna krzywa nie jest widoczna.");
        run.Click(1008);
        EXPECT_EQ(Accessible(run, 1004, QAccessible::Description), variant2);
    });
    Show([&](ModalRun& run) {
        EXPECT_EQ(Accessible(run, 1004, QAccessible::Description), variant2) << "as the chart stands on opening";
    });
}

// A screen reader toggles a check box with an action of its own, not a click.
TEST_F(Wykres1Test, AScreenReaderTogglingABoxHidesItsCurve)
{
    Show([&](ModalRun& run) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(platform::QtControl(run.GetDialog(), 1008));
        ASSERT_TRUE(box && box->actionInterface());
        // Box, series and description are checked after this one action, since one could change
        // without the others.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_FALSE(Ticked(run, 1008));
        EXPECT_FALSE(SeriesVisible(1));
        EXPECT_EQ(Accessible(run, 1004, QAccessible::Description), Reading("Wariant 1: maksimum", result.cases.at(0)));
    });
}

TEST(ChartDialogs, AChartOfOneCurveIsDescribedByItsMaximum)
{
    CWykres4Dlg dialog;
    const exercises::ExerciseResult result = exercises::RunExercise4(exercises::test::S24SExample(), dialog.Chart());
    platform::ModalScript script([&](ModalRun& run) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(platform::QtControl(run.GetDialog(), 1011))->role(),
                  QAccessible::Graphic)
            << "a picture, not a window's frame";
        EXPECT_EQ(Accessible(run, 1011, QAccessible::Name), "Wykres Ey(x)");
        // A lone curve has no variant to name, so its sentence starts with "Maksimum".
        EXPECT_EQ(Accessible(run, 1011, QAccessible::Description), Reading("Maksimum", result.cases.at(0)));
    });
    dialog.DoModal();
}

TEST_F(Wykres1Test, TheChartDrawsInTheFramesClientAreaWhileTheDialogIsOnScreen)
{
    Show([&](ModalRun& run) {
        const auto* frame = qobject_cast<QFrame*>(platform::QtControl(run.GetDialog(), 1004));
        platform::DrawingSurface* surface = Surface(run, 1004);
        ASSERT_NE(surface, nullptr);
        // A child's geometry is given in its parent's coordinates, as contentsRect is, so the two
        // compare directly.
        EXPECT_EQ(surface->geometry(), frame->contentsRect());
        EXPECT_EQ(surface->size(), QSize(489, 352));
        const QImage image = surface->grab().toImage();
        EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 230)) << "the chart's background";
    });
}

// "Drukuj" prints the chart as it stands on screen; once the dialog is closed, the chart has no window
// and prints at its nominal size.
TEST_F(Wykres1Test, DrukujPrintsTheChartAtItsSizeOnScreen)
{
    // Declared before the script whose printers write to it, so it is still there when a printer
    // records its release.
    testing_support::RecordingPrinter::Log log;
    // Stays in force to the end of the test, so it also supplies the printer for the second
    // printing. The page is 4890 wide, ten times the surface's 489, which makes the scale on
    // screen exactly 10.
    platform::PrintDialogScript printDialog(
        [&] { return std::make_unique<testing_support::RecordingPrinter>(4890, log); });
    Show([](ModalRun& run) { run.Click(1000); });
    EXPECT_EQ(log.calls, (std::vector<std::string>{"StartDoc Wykres", "StartPage", "EndPage", "EndDoc", "released"}));
    EXPECT_EQ(dialog.Chart().geometry().chart, (platform::Rect{20, 20, 4870, 3520 - 20})) << "352 × 4890 / 489";

    // The quotient is 3492.86, and the height expected is its whole part, 3492.
    dialog.Chart().Drukuj();
    EXPECT_EQ(dialog.Chart().geometry().chart, (platform::Rect{20, 20, 4870, 3492 - 20})) << "350 × 4890 / 490";
}

// A check box of a chart dialog and the series it shows or hides.
struct SeriesBox {
    int id;
    // Index into the chart model's series, from 0.
    int series;
};

// Every chart dialog: its template, its frame, and the series each of its check boxes switches.
struct ChartCase {
    const char* name;
    // Makes a fresh dialog for the case, so no visibility carries over from another.
    std::function<std::unique_ptr<ChartDialog>()> make;
    int templateId;
    int frameId;
    QSize clientArea;
    // Has to list all the check boxes of the template; the test compares the counts.
    std::vector<SeriesBox> boxes;
};

// Chart has to derive from ChartDialog: the lambda returns a pointer to Chart, which std::function
// converts to one to the base.
template <class Chart>
std::function<std::unique_ptr<ChartDialog>()> Make()
{
    return [] { return std::make_unique<Chart>(); };
}

// Control numbers hold only within one dialog: 1011 is the frame of two of them and a check box in
// CWykres7Dlg, where it switches series 4.
const ChartCase ChartCases[] = {
    {"CWykres1Dlg", Make<CWykres1Dlg>(), 147, 1004, {489, 352}, {{1007, 0}, {1008, 1}}},
    {"CWykres2Dlg", Make<CWykres2Dlg>(), 151, 1009, {489, 352}, {}},
    {"CWykres3Dlg", Make<CWykres3Dlg>(), 152, 1010, {489, 352}, {}},
    {"CWykres4Dlg", Make<CWykres4Dlg>(), 153, 1011, {474, 352}, {}},
    {"CWykres5Dlg", Make<CWykres5Dlg>(), 154, 1011, {489, 352}, {{1007, 0}, {1008, 1}}},
    {"CWykres6Dlg", Make<CWykres6Dlg>(), 150, 1006, {489, 352}, {{1007, 0}, {1008, 1}, {1009, 2}, {1010, 3}}},
    {"CWykres7Dlg", Make<CWykres7Dlg>(), 174, 1019, {489, 352},
     {{1011, 4}, {1007, 0}, {1008, 1}, {1009, 2}, {1010, 3}}},
};

// Indices come in ascending order, so tests can compare them with a plain list.
std::vector<int> VisibleSeries(const CWykres& chart)
{
    std::vector<int> visible;
    for (std::size_t series = 0; series < chart.model().series.size(); ++series) {
        if (chart.model().series[series].visible)
            visible.push_back(static_cast<int>(series));
    }
    return visible;
}

TEST(ChartDialogs, EachBoxSwitchesItsOwnSeries)
{
    for (const ChartCase& chart : ChartCases) {
        SCOPED_TRACE(chart.name);
        const std::unique_ptr<ChartDialog> dialog = chart.make();
        // Five series cover the highest index in the table, 4, and are set before opening because
        // the boxes take their ticks from the chart then.
        dialog->Chart().SetLiczbaSerii(5);
        platform::ModalScript script([&](ModalRun& run) {
            EXPECT_EQ(run.TemplateId(), chart.templateId);
            const platform::DrawingSurface* surface = Surface(run, chart.frameId);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->size(), chart.clientArea);

            int boxes = 0;
            // Counting from the template finds a check box that the table does not list.
            for (const platform::Control& control : run.GetDialog().Template().controls)
                boxes += control.kind == platform::ControlKind::CheckBox;
            EXPECT_EQ(boxes, static_cast<int>(chart.boxes.size()));

            for (const SeriesBox& box : chart.boxes) {
                SCOPED_TRACE(box.id);
                EXPECT_TRUE(Ticked(run, box.id));
                run.Click(box.id);
                std::vector<int> others = {0, 1, 2, 3, 4};
                // For box 1009 of CWykres6Dlg, series 2 goes and 0, 1, 3 and 4 have to remain
                // visible.
                std::erase(others, box.series);
                EXPECT_EQ(VisibleSeries(dialog->Chart()), others);
                // Shows the series again, so the next box also starts with all five visible.
                run.Click(box.id);
            }
            EXPECT_EQ(VisibleSeries(dialog->Chart()), (std::vector<int>{0, 1, 2, 3, 4}));
        });
        dialog->DoModal();
    }
}

TEST(ChartDialogs, BoxesOfSeriesNotComputedYetStartUnticked)
{
    CWykres6Dlg dialog;
    // Series 0 and 1 exist; boxes 1009 and 1010 stand for 2 and 3, which do not.
    dialog.Chart().SetLiczbaSerii(2);
    dialog.Chart().SetWidocznosc(0, 0);
    platform::ModalScript script([](ModalRun& run) {
        EXPECT_FALSE(Ticked(run, 1007)) << "hidden";
        EXPECT_TRUE(Ticked(run, 1008));
        EXPECT_FALSE(Ticked(run, 1009)) << "no such series";
        EXPECT_FALSE(Ticked(run, 1010));
        // Clicks a box without a series; the size checked after closing shows that none was added
        // for it.
        run.Click(1010);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.Chart().model().series.size(), 2u) << "a box without its series changes nothing";
}

}  // namespace
