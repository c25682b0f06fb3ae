/*
 * Builds one circuit's wires from the entered positions, solves it once and uses that single
 * solution for the stored case, the report and the chart. The geometry must be complete before the
 * solver is constructed, and the potentials are then listed to match the wires.
 */
#include "exercises/single_circuit.h"

#include "chart/chart_style.h"
#include "engine/format.h"
#include "exercises/field_case.h"
#include "exercises/field_chart.h"
#include "exercises/phase_arrangement.h"
#include "exercises/report_blocks.h"

namespace exercises {
namespace {

std::string Header(const SingleCircuitExercise& exercise, const LineInput& in, double d)
{
    std::string header = TitleBlock(exercise.number) + VoltageBlock(in.U) + BundleCountBlock(exercise.bundleSize);
    if (exercise.bundleSize > 1)
        header += engine::Format("Odstęp przewodów w wiązce = %f\r\n", d);
    return header + PhaseCoordinatesBlock({in.xA, in.yA}, {in.xB, in.yB}, {in.xC, in.yC}) +
           EarthWireBlock({in.xg, in.yg}) + RadiiBlock(in.r, in.rg) + ProfileBlock(in.s);
}

}  // namespace

ExerciseResult RunSingleCircuit(const SingleCircuitExercise& exercise, const LineInput& in, double d,
                                CWykres& chart)
{
    const engine::PhaseVoltages phases = engine::MakePhaseVoltages(in.U);

    engine::ConductorSystem system;
    system.bundleSize = exercise.bundleSize;
    system.bundleSpacing = d;
    // Counts sub-conductors, not phases: a bundle of 4 gives 3 * 4 = 12.
    system.phaseConductorCount = 3 * exercise.bundleSize;
    engine::AddBundle(system, in.xA, in.yA, in.r, exercise.bundleSize, d);
    engine::AddBundle(system, in.xB, in.yB, in.r, exercise.bundleSize, d);
    engine::AddBundle(system, in.xC, in.yC, in.r, exercise.bundleSize, d);
    engine::AddEarthWire(system, in.xg, in.yg, in.rg);
    // The mirror image keeps the height and radius and flips only x, so an earth wire entered at x
    // = 4 gets a partner at x = -4.
    if (exercise.earthWires == 2)
        engine::AddEarthWire(system, -in.xg, in.yg, in.rg);
    const CaseSolver solver(system, in.s);

    // The potentials follow the order in which the wires were added above, phases A, B, C and then
    // earth wires; changing one order without the other would give wires the wrong potentials.
    engine::PotentialVector V;
    AppendCircuit(V, InPhaseOrder(phases), exercise.bundleSize);
    AppendEarthWires(V, exercise.earthWires);
    const FieldCase single = solver.Solve(V);

    ExerciseResult result;
    AddCase(result, "case", single);
    result.report = ComposeReport(Header(exercise, in, d), system, exercise.conductorFormat, V, single);
    // The curve points into `single` rather than holding the profile, so `single` has to outlive
    // the chart setup.
    const ChartCurve curve{&single.profile, single.maximum, {exercise.penStyle, 2, chart_style::Red}};
    SetUpFieldChart(chart, in.s, exercise.yHeadroom, {&curve, 1});
    return result;
}

}  // namespace exercises
