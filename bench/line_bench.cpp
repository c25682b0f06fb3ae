// A lecturer's own line, as the editor will recompute it on every key: the largest line read from its
// file, built, factored and profiled, without currents and with them; and every phasing of a four-circuit
// line compared, without currents and with them.

#include <string>

#include <benchmark/benchmark.h>

#include "line/line_file.h"
#include "line/line_phasings.h"

namespace {

// Five circuits of bundles of eight: 120 wires, the most a line may have.
std::string LargestLineFile()
{
    std::string text = "format = 1\ntitle = \"120 wires\"\nstep = 0.5\n";
    for (int c = 0; c < 5; ++c) {
        const std::string x = std::to_string(-40 + 20 * c);
        text += "[[circuit]]\nvoltage = 400\nradius = 0.014\nbundle = 8\nspacing = 0.45\n"
                "A = [" + x + ", 30]\nB = [" + x + ", 24]\nC = [" + x + ", 18]\n";
    }
    return text;
}

void BM_Line120Wires(benchmark::State& state)
{
    const std::string text = LargestLineFile();
    for (auto _ : state) {
        const line::LineFileResult read = line::ParseLineFile(text, "bench.trasol");
        benchmark::DoNotOptimize(line::ComputeLine(std::get<line::Line>(read)));
    }
}
BENCHMARK(BM_Line120Wires)->Unit(benchmark::kMicrosecond);

// The same line with 1000 A in every circuit at 20°: the flux density computed beside the field.
void BM_Line120WiresWithCurrents(benchmark::State& state)
{
    const std::string text = LargestLineFile();
    for (auto _ : state) {
        const line::LineFileResult read = line::ParseLineFile(text, "bench.trasol");
        line::Line line = std::get<line::Line>(read);
        for (line::Circuit& circuit : line.circuits) {
            circuit.current = 1000.0;
            circuit.currentAngle = 20.0;
        }
        benchmark::DoNotOptimize(line::ComputeLine(line));
    }
}
BENCHMARK(BM_Line120WiresWithCurrents)->Unit(benchmark::kMicrosecond);

// The four circuits of exercise 6's tower (bundles of three above single wires), 1296 phasings.
void BM_LinePhasings1296(benchmark::State& state)
{
    const line::Line line =
        std::get<line::Line>(line::ReadLineFile(std::string(TRASOL_EXAMPLES_DIR) + "/exercise6-variant1.trasol"));
    for (auto _ : state)
        benchmark::DoNotOptimize(line::ComparePhasings(line::LineSolver(line)));
}
BENCHMARK(BM_LinePhasings1296)->Unit(benchmark::kMillisecond);

// The same 1296 phasings ranked by B too, every circuit carrying 800 A at 15°.
void BM_LinePhasings1296WithCurrents(benchmark::State& state)
{
    line::Line line =
        std::get<line::Line>(line::ReadLineFile(std::string(TRASOL_EXAMPLES_DIR) + "/exercise6-variant1.trasol"));
    for (line::Circuit& circuit : line.circuits) {
        circuit.current = 800.0;
        circuit.currentAngle = 15.0;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(line::ComparePhasings(line::LineSolver(line)));
}
BENCHMARK(BM_LinePhasings1296WithCurrents)->Unit(benchmark::kMillisecond);

}  // namespace
