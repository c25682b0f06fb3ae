// One "Wyniki" of each exercise on its worked layout: every case computed, the report composed and the
// chart set up, as the results button does it.

#include <benchmark/benchmark.h>

#include "example_inputs.h"

namespace {

void BM_Exercise1(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(exercises::RunExercise1(exercises::test::M52Example(), 1, chart));
}
BENCHMARK(BM_Exercise1)->Unit(benchmark::kMicrosecond);

void BM_Exercise2(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(exercises::RunExercise2(exercises::test::Y52Example(), chart));
}
BENCHMARK(BM_Exercise2)->Unit(benchmark::kMicrosecond);

void BM_Exercise3(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(exercises::RunExercise3(exercises::test::U45PExample(), chart));
}
BENCHMARK(BM_Exercise3)->Unit(benchmark::kMicrosecond);

void BM_Exercise4(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(exercises::RunExercise4(exercises::test::S24SExample(), chart));
}
BENCHMARK(BM_Exercise4)->Unit(benchmark::kMicrosecond);

void BM_Exercise5(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(exercises::RunExercise5(exercises::test::D24SExample(), 1, chart));
}
BENCHMARK(BM_Exercise5)->Unit(benchmark::kMicrosecond);

// All twenty cases and both charts.
void BM_Exercise6(benchmark::State& state)
{
    CWykres arrangement;
    CWykres states;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            exercises::RunExercise6(exercises::test::FourCircuitExample(), 1, arrangement, states));
}
BENCHMARK(BM_Exercise6)->Unit(benchmark::kMicrosecond);

}  // namespace
