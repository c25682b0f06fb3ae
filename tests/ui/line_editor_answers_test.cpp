// What the own line's editor shows of a line besides its profile, on the desktop's real widgets: the field
// map in the drawing ("Mapa pola"), each limit's clearances beside the chart, the wires near corona onset,
// and what a screen reader hears of them. The map's colours are held against the field summed here from
// the line's charges and currents, the words against answers worked out by hand.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "chart/drawing_pass.h"
#include "editor_drawing_pixels.h"
#include "engine/format.h"
#include "field_by_hand.h"
#include "giving_up_changes.h"
#include "line/cross_section_field_map.h"
#include "line/calculation_range.h"
#include "line/cross_section_scale.h"
#include "line/field_map_drawing.h"
#include "line/line_computation.h"
#include "line/line_file.h"
#include "platform/modal_run.h"
#include "process_until.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/drawing_surface.h"
#include "scratch_folder.h"
#include "templates/dialog_templates.h"
#include "ui/line_editor_dialog.h"

namespace {

using namespace templates::line_editor;
using platform::ModalRun;
using testing_support::ElectricAt;
using testing_support::MagneticAt;
using testing_support::ProcessUntil;

const std::filesystem::path Examples = TRASOL_EXAMPLES;

QWidget* Widget(ModalRun& run, int id)
{
    return platform::QtControl(run.GetDialog(), id);
}

platform::DrawingSurface* Drawing(ModalRun& run)
{
    return Widget(run, DrawingFrame)->findChild<platform::DrawingSurface*>();
}

std::string Accessible(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(text).toStdString() : std::string();
}

struct MapCase {
    const char* name;
    const char* file;
    bool magnetic;  // the chart, and with it the map, switched to |B|
    std::vector<line::Position> places;  // away from wires, isolines, the drawing's texts and the map's scale
};

void PrintTo(const MapCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorMap : public testing::TestWithParam<MapCase> {};

// The drawing's scale as the editor promises it: across on the chart's columns (its plot area the frame less
// 10 pixels each side, x = 0 where the hand-worked layout has it), down its own.
line::CrossSectionScale EditorScale(const line::Line& line, int width, int height)
{
    const testing_support::EditorDrawingPixels pixels(line, line::CalculationStep(line), width, height);
    ChartGeometry chart;
    chart.plot = {10, 0, width - 10, height};
    chart.origin = {pixels.Column(0), 0};
    chart.xScale = pixels.PixelsPerMetreAcross();
    return line::CrossSectionScale(line, width, height, chart);
}

// With "Mapa pola" checked, the drawing shows, once the map is made in full, at each place the colour of
// the scale's band of the field there, or of a band beside it (a cell shows its corners' mean; a band is a 64th of the scale's decades).
// The scale is the one the field's own values over the drawing's points give.
TEST_P(EditorMap, ShowsTheBandOfTheFieldSummedFromTheChargesAndCurrents)
{
    const MapCase& c = GetParam();
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(Examples / c.file));
    const line::Line line = editor.CurrentLine();
    const line::LineSolver solver(line);
    const line::LineCase solved = solver.Solve(line::GivenPhasing(line));
    const engine::ConductorSystem& system = solver.wires().system;
    const auto field = [&](double x, double y) {
        return c.magnetic ? MagneticAt(system, solved.magnetic->I, x, y) : ElectricAt(system, solved.q, x, y);
    };
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        if (c.magnetic)
            run.Click(ChartSwitchButton);
        const QImage plain = Drawing(run)->grab().toImage();
        run.Click(MapCheckBox);
        // The map comes on fewer points at once, in full once the line has been still a moment.
        const QImage changing = Drawing(run)->grab().toImage();
        EXPECT_NE(changing, plain);
        ASSERT_TRUE(ProcessUntil([&] { return Drawing(run)->grab().toImage() != changing; })) << "the map in full";
        const QImage shown = Drawing(run)->grab().toImage();
        const line::CrossSectionScale scale = EditorScale(line, shown.width(), shown.height());
        line::MapGrid reference = line::CrossSectionGrid(scale);
        for (const double y : reference.y)
            for (const double x : reference.x)
                reference.values.push_back(field(x, y));
        const line::LogScale logScale = line::ScaleOf(reference);
        const line::BandedScale bands(logScale);
        const double decades = std::log10(logScale.high / logScale.low);
        for (const line::Position& place : c.places) {
            const line::CrossSectionScale::Pixel at = scale.ToPixels(place);
            const QPoint pixel(static_cast<int>(at.x), static_cast<int>(at.y));
            ASSERT_TRUE(QRect(line::CrossSectionMargins::left, line::CrossSectionMargins::top,
                              shown.width() - line::CrossSectionMargins::left - line::CrossSectionMargins::right,
                              shown.height() - line::CrossSectionMargins::top - line::CrossSectionMargins::bottom)
                            .contains(pixel))
                << "x = " << place.x << " m, y = " << place.y << " m lies inside the drawing's margins";
            EXPECT_EQ(plain.pixel(pixel), qRgb(255, 255, 255)) << "white without the map";
            const double value = field(place.x, place.y);
            const double band = std::floor(std::log10(value / logScale.low) / decades * line::ScaleBands);
            std::vector<QRgb> near;
            for (const double b : {band - 1, band, band + 1}) {
                const platform::Colour colour = bands.Colour(logScale.low * std::pow(10.0, (b + 0.5) / line::ScaleBands * decades));
                near.push_back(qRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF));
            }
            const QRgb seen = shown.pixel(pixel);
            EXPECT_TRUE(seen == near[0] || seen == near[1] || seen == near[2])
                << "at x = " << place.x << " m, y = " << place.y << " m, field " << value << ": the pixel "
                << std::hex << seen << ", not the band's " << near[1];
        }
        run.Click(MapCheckBox);
        EXPECT_EQ(Drawing(run)->grab().toImage(), plain) << "the plain cross-section again";
        run.PressEscape();
    }));
    editor.DoModal();
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EditorMap,
    testing::Values(MapCase{"ElectricUnderExercise1", "exercise1-variant1.trasol", false,
                            {{-12.0, 7.0}, {1.0, 5.0}, {11.0, 17.0}, {1.0, 17.0}, {15.0, 11.0}}},
                    MapCase{"MagneticUnderTheDoubleCircuit", "double-circuit-400kv.trasol", true,
                            {{-20.0, 8.0}, {1.5, 12.0}, {15.0, 30.0}, {20.0, 20.0}}}),
    [](const testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

// A reader hears the map's isolines with the drawing, while the map is shown: each limit's, at the ground
// from where the field summed here reaches the limit (found by bisection between the axis and the
// drawing's edge) to where it falls back, to the grid's resolution.
TEST(EditorMap, AReaderHearsWhereEachLimitsIsolineMeetsTheGround)
{
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(Examples / "double-circuit-400kv.trasol"));
    const line::Line line = editor.CurrentLine();
    const line::LineSolver solver(line);
    const line::LineCase solved = solver.Solve(line::GivenPhasing(line));
    const double limit = line.limits.front();  // 1 kV/m, reached under the line, not at its edges
    const auto above = [&](double x) { return ElectricAt(solver.wires().system, solved.q, x, 0.0) >= limit; };
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        const std::string plain = Accessible(Widget(run, DrawingFrame), QAccessible::Description);
        EXPECT_EQ(plain.find("Mapa"), std::string::npos) << plain;
        run.Click(MapCheckBox);
        const std::string words = Accessible(Widget(run, DrawingFrame), QAccessible::Description);
        EXPECT_TRUE(words.starts_with(plain)) << "the wires first: " << words;
        const std::string heading = "Mapa |E| [kV/m] w przekroju linii. Izolinia 1 kV/m: przy ziemi od x = ";
        const std::size_t at = words.find(heading);
        ASSERT_NE(at, std::string::npos) << words;
        double from = 0, to = 0;
        ASSERT_EQ(std::sscanf(words.c_str() + at + heading.size(), "%lf m do x = %lf m", &from, &to), 2) << words;
        const auto crossing = [&](double inside, double outside) {
            for (int halving = 0; halving < 60; ++halving) {
                const double middle = (inside + outside) / 2;
                (above(middle) ? inside : outside) = middle;
            }
            return inside;
        };
        ASSERT_TRUE(above(-10.0) && above(10.0));
        const double grid = 0.5;  // the drawing's points lie about 0.45 m apart
        EXPECT_NEAR(from, crossing(-10.0, -45.0), grid);
        EXPECT_NEAR(to, crossing(10.0, 45.0), grid);
        for (const double other : {5.0, 10.0})
            EXPECT_NE(words.find(engine::Format("Izolinia %g kV/m: przy ziemi ", other)), std::string::npos) << words;
        run.PressEscape();
    }));
    editor.DoModal();
}

struct ClearanceCase {
    const char* name;
    const char* limits;  // the line file's
    std::vector<std::string> lines;
};

void PrintTo(const ClearanceCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorClearances : public testing::TestWithParam<ClearanceCase> {};

// Exercise 1's line (220 kV, its wires 14 m to 20 m up): its |E| at 1.8 m stays near 2 kV/m, which 50 kV/m
// is far above: the limit holds everywhere, no lift. Its field is still some V/m at the range's end (25 m
// out) and, lifted 200 m, about 127 kV · (10 m / 200 m)² / 200 m ≈ 1.6 V/m at the ground: a limit of
// 1e-6 kV/m is exceeded to both ends and 200 m do not suffice.
TEST_P(EditorClearances, StandBesideTheChartInTheReportsWords)
{
    const ClearanceCase& c = GetParam();
    const testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder / "linia.trasol";
    {
        std::ifstream example(Examples / "exercise1-variant1.trasol");
        std::ofstream out(file);
        std::string row;
        std::getline(example, row);
        out << row << "\nlimits = " << c.limits << "\n" << example.rdbuf();
    }
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(file));
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        std::string expected;
        for (const std::string& row : c.lines)
            expected.append(expected.empty() ? "" : "\n").append(row);
        EXPECT_EQ(run.Text(ClearancesText), expected);
        run.PressEscape();
    }));
    editor.DoModal();
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, EditorClearances,
    testing::Values(
        ClearanceCase{"HeldEverywhere", "[50]",
                      {"|E| 50 [kV/m]: od osi w lewo wszędzie, w prawo wszędzie; podniesienie linii 0.00 [m]"}},
        ClearanceCase{"ExceededBeyondTheRangeAndAnyLift", "[1e-6]",
                      {"|E| 1e-06 [kV/m]: od osi w lewo nigdzie w zakresie obliczeń, w prawo nigdzie w zakresie "
                       "obliczeń; podniesienie linii ponad 200 [m]"}},
        ClearanceCase{"BothInTheFilesOrder", "[50, 1e-6]",
                      {"|E| 50 [kV/m]: od osi w lewo wszędzie, w prawo wszędzie; podniesienie linii 0.00 [m]",
                       "|E| 1e-06 [kV/m]: od osi w lewo nigdzie w zakresie obliczeń, w prawo nigdzie w zakresie "
                       "obliczeń; podniesienie linii ponad 200 [m]"}}),
    [](const testing::TestParamInfo<ClearanceCase>& info) { return std::string(info.param.name); });

// A change is answered once the line stops changing: Tor 1's phase B brought down to 3 m, 1.2 m above the
// height the field is computed at, gives there about q / 1.2 m with q ≈ 127 kV / ln(6 m / 0.01 m) ≈ 20 kV,
// some 12 kV/m less its image's: 5 kV/m is exceeded under it, so it no longer holds everywhere and the
// line must rise.
TEST(EditorClearances, FollowTheLineOnceItStopsChanging)
{
    const testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder / "linia.trasol";
    {
        std::ifstream example(Examples / "exercise1-variant1.trasol");
        std::ofstream out(file);
        std::string row;
        std::getline(example, row);
        out << row << "\nlimits = [5]\n" << example.rdbuf();
    }
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(file));
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        const std::string held = "|E| 5 [kV/m]: od osi w lewo wszędzie, w prawo wszędzie; podniesienie linii 0.00 [m]";
        EXPECT_EQ(run.Text(ClearancesText), held);
        auto* y = Widget(run, CircuitCell(0, FirstPositionColumn + 3));
        y->setFocus();
        QTest::keyClick(y, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(y, QStringLiteral("3"));
        EXPECT_TRUE(ProcessUntil([&] { return run.Text(ClearancesText) != held; })) << run.Text(ClearancesText);
        const std::string changed = run.Text(ClearancesText);
        EXPECT_TRUE(changed.starts_with("|E| 5 [kV/m]: od osi w lewo ")) << changed;
        EXPECT_EQ(changed.find("wszędzie"), std::string::npos) << changed;
        EXPECT_EQ(changed.find("podniesienie linii 0.00 [m]"), std::string::npos) << changed;
        run.PressEscape();
    }));
    editor.DoModal();
}

struct CoronaCase {
    const char* name;
    double radius;  // m, every circuit's
    bool near;
};

void PrintTo(const CoronaCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorCorona : public testing::TestWithParam<CoronaCase> {};

// The double circuit at 400 kV with single wires: 5 mm ones carry about 51 kV/cm on their surface against
// an onset of 25 kV/cm, 3 cm ones about 11 kV/cm against 20 kV/cm (q ≈ 231 kV / ln(2h / r), the surface
// field q / r, Peek's onset 17.38 · (1 + 0.301 / √r[cm]) kV/cm): the thin wires are ringed and said, each
// of the six phase positions, the thick ones not.
TEST_P(EditorCorona, ThinWiresAtAHighVoltageAreMarkedAndSaidThickOnesNot)
{
    const CoronaCase& c = GetParam();
    const testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder / "linia.trasol";
    {
        line::Line line = std::get<line::Line>(line::ReadLineFile(Examples / "double-circuit-400kv.trasol"));
        for (line::Circuit& circuit : line.circuits) {
            circuit.radius = c.radius;
            circuit.bundle = 1;
            circuit.spacing = 0.0;
        }
        ASSERT_EQ(line::WriteLineFile(file, line), engine::SaveOutcome::Saved);
    }
    LineEditorDialog editor;
    ASSERT_TRUE(editor.OpenFile(file));
    platform::ModalScript script(GivingUpChanges([&](ModalRun& run) {
        const std::string words = Accessible(Widget(run, DrawingFrame), QAccessible::Description);
        const std::size_t at = words.find("Blisko progu ulotu (co najmniej 90 % progu): ");
        EXPECT_EQ(at != std::string::npos, c.near) << words;
        if (c.near) {
            for (const char* position : {"Tor 1, faza A ", "Tor 1, faza B ", "Tor 1, faza C ", "Tor 2, faza A ",
                                         "Tor 2, faza B ", "Tor 2, faza C "})
                EXPECT_NE(words.find(position, at), std::string::npos) << position << " in " << words;
        }
        run.PressEscape();
    }));
    editor.DoModal();
}

INSTANTIATE_TEST_SUITE_P(HandWorked, EditorCorona,
                         testing::Values(CoronaCase{"ThinWires", 0.005, true}, CoronaCase{"ThickWires", 0.03, false}),
                         [](const testing::TestParamInfo<CoronaCase>& info) { return std::string(info.param.name); });

}  // namespace
