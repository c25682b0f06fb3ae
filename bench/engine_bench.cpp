#include <benchmark/benchmark.h>

#include "engine/conductor_system.h"

namespace {

// The largest system the engine takes: 19 phase wires spread over a tower's cross-arms, their mirror
// images, and one earth wire on the axis.
engine::ConductorSystem ThirtyNineWires()
{
    engine::ConductorSystem system;
    for (int k = 0; k < 19; ++k)
        engine::AddBundle(system, 3.0 + 0.7 * k, 12.0 + 4.0 * (k % 5), 0.01, 1, 0.0);
    engine::MirrorCircuit(system);
    engine::AddEarthWire(system, 0.0, 40.0, 0.008);
    return system;
}

// One inversion of a 39 × 39 potential matrix, including the copy of the matrix it works on.
void BM_InvertMatrix39(benchmark::State& state)
{
    const engine::PotentialMatrix matrix = engine::BuildPotentialMatrix(ThirtyNineWires());
    for (auto _ : state) {
        engine::PotentialMatrix inverse = matrix;
        inverse.Invert();
        benchmark::DoNotOptimize(inverse);
    }
}
BENCHMARK(BM_InvertMatrix39)->Unit(benchmark::kMicrosecond);

}  // namespace
