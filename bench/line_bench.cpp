// A lecturer's own line, as the editor will recompute it on every key: the largest line read from its
// file, built, inverted and profiled; and every phasing of a four-circuit line compared.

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

// The four circuits of exercise 6's tower (bundles of three above single wires), 1296 phasings.
void BM_LinePhasings1296(benchmark::State& state)
{
    const line::Line line =
        std::get<line::Line>(line::ReadLineFile(std::string(TRASOL_EXAMPLES_DIR) + "/exercise6-variant1.trasol"));
    for (auto _ : state)
        benchmark::DoNotOptimize(line::ComparePhasings(line::LineSolver(line)));
}
BENCHMARK(BM_LinePhasings1296)->Unit(benchmark::kMillisecond);

}  // namespace
