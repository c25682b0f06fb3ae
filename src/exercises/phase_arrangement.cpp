/*
 * Turns phase voltages into the flat list of conductor potentials; each append adds at the end, so
 * the order of calls must follow the conductor numbering.
 */
#include "exercises/phase_arrangement.h"

namespace exercises {

CircuitPhases InPhaseOrder(const engine::PhaseVoltages& phases)
{
    return {phases.A, phases.B, phases.C};
}

CircuitPhases Reversed(const engine::PhaseVoltages& phases)
{
    return {phases.C, phases.B, phases.A};
}

void AppendPotential(engine::PotentialVector& V, engine::Phasor v, int count)
{
    // A count of 0 or less adds nothing.
    for (int i = 0; i < count; ++i)
        V.push_back(v);
}

void AppendCircuit(engine::PotentialVector& V, const CircuitPhases& circuit, int bundleSize)
{
    // With bundleSize 3, A takes the first three added entries, B the next three, C the last.
    AppendPotential(V, circuit.A, bundleSize);
    AppendPotential(V, circuit.B, bundleSize);
    AppendPotential(V, circuit.C, bundleSize);
}

void AppendEarthWires(engine::PotentialVector& V, int count)
{
    AppendPotential(V, {}, count);
}

}  // namespace exercises
