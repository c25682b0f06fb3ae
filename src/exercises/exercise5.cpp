/*
 * Computes a double-circuit line from two separately entered circuits and one earth wire.
 * RunExercise5 builds the conductors once, then gives RunTwoVariants two potential vectors that
 * differ only on the right circuit. Header and PhaseBlock write the entered values, pairing the
 * circuits by phase position, although the system stores one whole circuit after the other.
 */
#include "exercises/exercise5.h"

#include "engine/format.h"
#include "exercises/phase_arrangement.h"
#include "exercises/report_blocks.h"
#include "exercises/two_variants.h"

namespace exercises {
namespace {

// One phase position on both circuits: x of the right and the left, then y of both.
std::string PhaseBlock(const char* phase, Point right, Point left)
{
    // The arguments follow the text, both x values before both y values; swapping two would still
    // compile and print wrong coordinates.
    return engine::Format("Faza %s\r\n"
                          "Współrzędna x przewodu fazowego\r\n"
                          "Prawego = %.2f [m]\r\n"
                          "Lewego = %.2f [m]\r\n"
                          "Współrzędna y przewodu fazowego\r\n"
                          "Prawego = %.2f [m]\r\n"
                          "Lewego = %.2f [m]\r\n",
                          phase, right.x, left.x, right.y, left.y);
}

std::string Header(const Exercise5Input& in, int variant)
{
    return TitleBlock(5, variant) + VoltageBlock(in.U) +
           "Linia jest dwutorowa, przy czym jeden tor nie musi\r\n"
           "być odbiciem zwierciadlanym drugiego w osi linii\r\n\r\n" +
           BundleCountBlock(1) + PhaseBlock("A", {in.xAR, in.yAR}, {in.xAL, in.yAL}) +
           PhaseBlock("B", {in.xBR, in.yBR}, {in.xBL, in.yBL}) +
           PhaseBlock("C", {in.xCR, in.yCR}, {in.xCL, in.yCL}) +
           "Przewód odgromowy\r\n" + EarthWireCoordinates({in.xO, in.yO}) + "\r\n" + PhaseRadiusLine(in.rF) +
           engine::Format("Promień przewodu odgromowego = %f [m]\r\n\r\n", in.rO) + ProfileBlock(in.d);
}

// The right circuit, the left circuit, the earth wire.
engine::PotentialVector Potentials(const CircuitPhases& right, const CircuitPhases& left)
{
    // Gives seven entries in the order in which RunExercise5 adds the conductors; changing one
    // order without the other would put voltages on the wrong conductors.
    engine::PotentialVector V;
    AppendCircuit(V, right, 1);
    AppendCircuit(V, left, 1);
    AppendEarthWires(V, 1);
    return V;
}

}  // namespace

ExerciseResult RunExercise5(const Exercise5Input& in, int variant, CWykres& chart)
{
    const engine::PhaseVoltages phases = engine::MakePhaseVoltages(in.U);

    // Conductors 1–3 the right circuit, 4–6 the left one, 7 the earth wire, all as entered.
    engine::ConductorSystem system;
    system.phaseConductorCount = 3;
    // The left circuit starts three places after the right one, so conductor 1 has its counterpart
    // at 4, 2 at 5 and 3 at 6. The value depends on adding the right circuit first.
    system.secondCircuitOffset = 3;
    engine::AddBundle(system, in.xAR, in.yAR, in.rF, 1, 0.0);
    engine::AddBundle(system, in.xBR, in.yBR, in.rF, 1, 0.0);
    engine::AddBundle(system, in.xCR, in.yCR, in.rF, 1, 0.0);
    engine::AddBundle(system, in.xAL, in.yAL, in.rF, 1, 0.0);
    engine::AddBundle(system, in.xBL, in.yBL, in.rF, 1, 0.0);
    engine::AddBundle(system, in.xCL, in.yCL, in.rF, 1, 0.0);
    engine::AddEarthWire(system, in.xO, in.yO, in.rO);

    const CircuitPhases inOrder = InPhaseOrder(phases);
    // Only the first argument, the right circuit, is reversed for variant 2; the left keeps A, B,
    // C in both.
    return RunTwoVariants(system, {Potentials(inOrder, inOrder), Potentials(Reversed(phases), inOrder)}, in.d,
                          variant, Header(in, variant), chart);
}

}  // namespace exercises
