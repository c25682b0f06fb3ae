#pragma once

// Phase arrangements: the potential each conductor is held at, built in the exercise's conductor order.
// Every sub-conductor of a phase position carries that position's phase voltage; earth wires, and the
// conductors of a switched-off line, are at 0.

#include "engine/field.h"

namespace exercises {

// The phase voltages on positions A, B and C of one three-phase circuit. A circuit left at {} is held at
// potential 0.
struct CircuitPhases {
    engine::Phasor A, B, C;
};

// A, B, C on positions A, B, C.
CircuitPhases InPhaseOrder(const engine::PhaseVoltages& phases);

// C, B, A on positions A, B, C: the circuit's phase order reversed.
CircuitPhases Reversed(const engine::PhaseVoltages& phases);

// Appends `count` conductors held at v (the sub-conductors of one bundle).
void AppendPotential(engine::PotentialVector& V, engine::Phasor v, int count);

// Appends the three phase positions of a circuit in the order A, B, C, each a bundle of bundleSize.
void AppendCircuit(engine::PotentialVector& V, const CircuitPhases& circuit, int bundleSize);

// Appends `count` earth wires, at potential 0.
void AppendEarthWires(engine::PotentialVector& V, int count);

}  // namespace exercises
