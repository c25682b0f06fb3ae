#include <clocale>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "engine/heap_reuse.h"

// The chart paint benchmark draws text, which needs a GUI application; no display is needed. The heap
// serves the computations as it serves them in the programs.
int main(int argc, char** argv)
{
    engine::ReuseHeapForComputations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Qt takes the numeric locale from the environment; reports are written with a full stop.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
