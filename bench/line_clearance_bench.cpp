// Each limit's distances and lift of the largest line there may be, as trasol-cli line --clearance computes
// them: five circuits of bundles of eight, 120 wires, 1000 A in each at 20°, with limits of |E| and of B that
// need lifts of metres (each a bisection over raised lines, each solved anew) beside limits it keeps.

#include <benchmark/benchmark.h>

#include "line/line_clearance.h"

namespace {

line::Line LargestLineWithCurrents()
{
    line::Line line;
    line.step = 0.5;
    line.limits = {1.0, 2.0, 5.0, 10.0};
    line.magneticLimits = {2.0, 5.0, 75.4, 100.0};
    for (int c = 0; c < 5; ++c) {
        const double x = -40.0 + 20.0 * c;
        line::Circuit circuit;
        circuit.voltage = 400.0;
        circuit.radius = 0.014;
        circuit.bundle = 8;
        circuit.spacing = 0.45;
        circuit.positions = {{{x, 30.0}, {x, 24.0}, {x, 18.0}}};
        circuit.current = 1000.0;
        circuit.currentAngle = 20.0;
        line.circuits.push_back(circuit);
    }
    return line;
}

void BM_LineClearances120Wires(benchmark::State& state)
{
    const line::Line line = LargestLineWithCurrents();
    for (auto _ : state) {
        const line::LineSolver solver(line);
        benchmark::DoNotOptimize(line::ComputeClearances(solver, solver.Solve(line::GivenPhasing(line))));
    }
}
BENCHMARK(BM_LineClearances120Wires)->Unit(benchmark::kMillisecond);

}  // namespace
