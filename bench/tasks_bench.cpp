// One "Wyniki" of each exercise on its worked layout: every case computed, the report composed and the
// chart set up, as the results button does it.

#include <benchmark/benchmark.h>

#include "example_inputs.h"

namespace {

void BM_Task1(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(tasks::RunTask1(tasks::test::M52Example(), 1, chart));
}
BENCHMARK(BM_Task1)->Unit(benchmark::kMicrosecond);

void BM_Task2(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(tasks::RunTask2(tasks::test::Y52Example(), chart));
}
BENCHMARK(BM_Task2)->Unit(benchmark::kMicrosecond);

void BM_Task3(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(tasks::RunTask3(tasks::test::U45PExample(), chart));
}
BENCHMARK(BM_Task3)->Unit(benchmark::kMicrosecond);

void BM_Task4(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(tasks::RunTask4(tasks::test::S24SExample(), chart));
}
BENCHMARK(BM_Task4)->Unit(benchmark::kMicrosecond);

void BM_Task5(benchmark::State& state)
{
    CWykres chart;
    for (auto _ : state)
        benchmark::DoNotOptimize(tasks::RunTask5(tasks::test::D24SExample(), 1, chart));
}
BENCHMARK(BM_Task5)->Unit(benchmark::kMicrosecond);

// All twenty cases and both charts.
void BM_Task6(benchmark::State& state)
{
    CWykres arrangement;
    CWykres states;
    for (auto _ : state)
        benchmark::DoNotOptimize(tasks::RunTask6(tasks::test::FourCircuitExample(), 1, arrangement, states));
}
BENCHMARK(BM_Task6)->Unit(benchmark::kMicrosecond);

}  // namespace
