// The own line's editor with its field map shown, at the 120-wire example, in a drawing of the editor's
// size: the map over the drawing's area in full and on the ninth of its points the editor draws while the
// line changes, its paint with the cross-section on it, a whole move of a dragged wire as the editor makes
// it (the line solved, the changing map made and painted; the chart's own set-up and paint are
// BM_Line120Wires' and BM_ChartPaint's), and what the editor finds once the line stops changing: the
// clearances and the corona marks.

#include <string>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "line/cross_section_drawing.h"
#include "line/cross_section_field_map.h"
#include "line/line_file.h"
#include "line/line_results.h"
#include "platform/qt/qt_device.h"
#include "ui/line_editor_map.h"

namespace {

// The drawing's client area in the editor on the desktop, in pixels.
constexpr int DrawingWidth = 490;
constexpr int DrawingHeight = 250;

line::Line LargestLine()
{
    return std::get<line::Line>(
        line::ReadLineFile(std::string(TRASOL_EXAMPLES_DIR) + "/eight-circuits-120-wires.trasol"));
}

void BM_EditorMap120Wires(benchmark::State& state)
{
    const line::Line line = LargestLine();
    const line::LineSolver solver(line);
    const line::LineCase solved = solver.Solve(line::GivenPhasing(line));
    const line::CrossSectionScale scale(line, DrawingWidth, DrawingHeight);
    const auto field = static_cast<line::Field>(state.range(0));
    const auto coarsening = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(line::CrossSectionFieldMap(solver.wires(), solved, scale, field, coarsening));
}
BENCHMARK(BM_EditorMap120Wires)
    ->ArgNames({"field", "coarsening"})
    ->ArgsProduct({{static_cast<int>(line::Field::Electric), static_cast<int>(line::Field::Magnetic)}, {1, 3}})
    ->Unit(benchmark::kMillisecond);

void BM_EditorMapPaint120Wires(benchmark::State& state)
{
    const line::Line line = LargestLine();
    const line::LineSolver solver(line);
    const line::LineCase solved = solver.Solve(line::GivenPhasing(line));
    const line::CrossSectionScale scale(line, DrawingWidth, DrawingHeight);
    const line::MapGrid map = line::CrossSectionFieldMap(solver.wires(), solved, scale, line::Field::Electric);
    QImage image(DrawingWidth, DrawingHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        platform::QtDevice device(painter);
        line::DrawCrossSection(device, line, scale, std::nullopt, {&map, line.limits, "|E| [kV/m]", {}});
    }
}
BENCHMARK(BM_EditorMapPaint120Wires)->Unit(benchmark::kMillisecond);

// One move of a drag: the wire moved by 0.1 m, alternately up and back.
void BM_EditorMapDragMove120Wires(benchmark::State& state)
{
    line::Line line = LargestLine();
    const line::CrossSectionScale scale(line, DrawingWidth, DrawingHeight);
    LineEditorMap map;
    map.Show(true);
    QImage image(DrawingWidth, DrawingHeight, QImage::Format_ARGB32_Premultiplied);
    double step = 0.1;
    for (auto _ : state) {
        line.circuits[3].positions[1].y += step;
        step = -step;
        const line::LineSolver solver(line);
        map.Solved(solver, line::ComputeResults(solver, false));
        map.MakeMap(scale, false, LineEditorMap::Detail::Changing);
        QPainter painter(&image);
        platform::QtDevice device(painter);
        line::DrawCrossSection(device, line, scale, std::nullopt, map.Layers(scale, false));
    }
}
BENCHMARK(BM_EditorMapDragMove120Wires)->Unit(benchmark::kMillisecond);

void BM_EditorPausedAnswers120Wires(benchmark::State& state)
{
    const line::Line line = LargestLine();
    const line::LineSolver solver(line);
    const line::LineResults results = line::ComputeResults(solver, false);
    LineEditorMap map;
    for (auto _ : state) {
        map.Solved(solver, results);
        map.FindPausedAnswers();
    }
}
BENCHMARK(BM_EditorPausedAnswers120Wires)->Unit(benchmark::kMillisecond);

}  // namespace
