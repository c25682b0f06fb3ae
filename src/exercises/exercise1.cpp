/*
 * Sets up a mirrored double-circuit line and passes it to RunTwoVariants with one potential vector
 * per variant. The geometry is built once and shared, so the variants differ only in the voltages
 * placed on the conductors. The header text is composed for the requested variant before the
 * computation starts.
 */
#include "exercises/exercise1.h"

#include "exercises/phase_arrangement.h"
#include "exercises/report_blocks.h"
#include "exercises/two_variants.h"

namespace exercises {
namespace {

std::string Header(const Exercise1Input& in, int variant)
{
    return TitleBlock(1, variant) + VoltageBlock(in.U) +
           "Linia jest dwutorowa, przy czym jeden tor\r\n"
           "jest odbiciem zwierciadlanym drugiego w osi linii\r\n\r\n" +
           BundleCountBlock(1) + PhaseCoordinatesBlock({in.xA, in.yA}, {in.xB, in.yB}, {in.xC, in.yC}) +
           EarthWireBlock({in.xg, in.yg}) + RadiiBlock(in.r, in.rg) + ProfileBlock(in.s);
}

// The entered (right) side with its earth wire, then the mirrored (left) side with its earth wire.
engine::PotentialVector Potentials(const CircuitPhases& right, const CircuitPhases& left)
{
    // The entries must follow the conductor order of the system built in RunExercise1: right
    // phases 1–3, earth wire 4, left phases 5–7, earth wire 8.
    engine::PotentialVector V;
    AppendCircuit(V, right, 1);
    AppendEarthWires(V, 1);
    AppendCircuit(V, left, 1);
    AppendEarthWires(V, 1);
    return V;
}

}  // namespace

ExerciseResult RunExercise1(const Exercise1Input& in, int variant, CWykres& chart)
{
    const engine::PhaseVoltages phases = engine::MakePhaseVoltages(in.U);

    // Conductors 1–4 as entered, 5–8 their mirror images.
    engine::ConductorSystem system;
    system.phaseConductorCount = 3;
    engine::AddBundle(system, in.xA, in.yA, in.r, 1, 0.0);
    engine::AddBundle(system, in.xB, in.yB, in.r, 1, 0.0);
    engine::AddBundle(system, in.xC, in.yC, in.r, 1, 0.0);
    engine::AddEarthWire(system, in.xg, in.yg, in.rg);
    // Comes after all four entered conductors, so that their images take numbers 5–8.
    engine::MirrorCircuit(system);

    const CircuitPhases inOrder = InPhaseOrder(phases);
    // Members stand for positions, values for voltages: position B gets phase C's voltage and
    // position C gets phase B's.
    const CircuitPhases bAndCExchanged{phases.A, phases.C, phases.B};
    return RunTwoVariants(system, {Potentials(inOrder, inOrder), Potentials(bAndCExchanged, inOrder)}, in.s,
                          variant, Header(in, variant), chart);
}

}  // namespace exercises
