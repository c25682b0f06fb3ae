#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "chart/wykres.h"
#include "example_inputs.h"
#include "platform/qt/qt_device.h"

namespace {

// One paint of exercise 6's chart of the four variants in the chart dialog's frame: a painter on a
// 490 × 350 image, the drawing device on it, the whole drawing pass.
void BM_ChartPaint(benchmark::State& state)
{
    CWykres arrangement;
    CWykres states;
    exercises::RunExercise6(exercises::test::FourCircuitExample(), 1, arrangement, states);
    QImage image(CWykres::NominalClientWidth, CWykres::NominalClientHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        platform::QtDevice device(painter);
        arrangement.Paint(device, image.width(), image.height());
    }
}
BENCHMARK(BM_ChartPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
