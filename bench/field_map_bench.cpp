// The own line's field map as the editor will recompute it on every key: the 120-wire example's |E| over
// the 200 × 100 grid, and with its currents B beside it, for a line already solved; then the isolines of
// its three limits.

#include <string>

#include <benchmark/benchmark.h>

#include "line/field_map.h"
#include "line/isolines.h"
#include "line/line_file.h"

namespace {

line::Line LargestLine()
{
    return std::get<line::Line>(
        line::ReadLineFile(std::string(TRASOL_EXAMPLES_DIR) + "/eight-circuits-120-wires.trasol"));
}

void BM_FieldMap120Wires(benchmark::State& state)
{
    line::Line line = LargestLine();
    for (line::Circuit& circuit : line.circuits)
        circuit.current.reset();
    const line::LineSolver solver(line);
    const line::LineCase solved = solver.Solve(line::GivenPhasing(line));
    for (auto _ : state)
        benchmark::DoNotOptimize(line::ComputeFieldMap(solver, solved));
}
BENCHMARK(BM_FieldMap120Wires)->Unit(benchmark::kMillisecond);

void BM_FieldMap120WiresWithCurrents(benchmark::State& state)
{
    const line::Line line = LargestLine();
    const line::LineSolver solver(line);
    const line::LineCase solved = solver.Solve(line::GivenPhasing(line));
    for (auto _ : state)
        benchmark::DoNotOptimize(line::ComputeFieldMap(solver, solved));
}
BENCHMARK(BM_FieldMap120WiresWithCurrents)->Unit(benchmark::kMillisecond);

void BM_MapIsolines(benchmark::State& state)
{
    const line::Line line = LargestLine();
    const line::LineSolver solver(line);
    const line::FieldMap map = line::ComputeFieldMap(solver, solver.Solve(line::GivenPhasing(line)));
    for (auto _ : state) {
        for (double limit : line.limits)
            benchmark::DoNotOptimize(line::Isoline(map.E, limit));
    }
}
BENCHMARK(BM_MapIsolines)->Unit(benchmark::kMicrosecond);

}  // namespace
