#pragma once

// The field of a line at one point anywhere above the ground, by the same factors as the calculation
// points' (field.h, magnetic_field.h), for points that lie off them: where a field meter stood.
//
//   |E|  √(|Ex|² + |Ey|²) of the charges q and their images, kV/m
//   B    √(|Bx|² + |By|²) of the currents I, µT (no images: the ground carries no return current)

#include "engine/conductor_system.h"
#include "engine/field.h"
#include "engine/magnetic_field.h"

namespace engine {

// |E| at (x, h) of the conductors' charges q.
double FieldModulusAt(const ConductorSystem& system, const ChargeVector& q, double x, double h);

// B at (x, h) of the conductors' currents I.
double FluxDensityAt(const ConductorSystem& system, const CurrentVector& I, double x, double h);

}  // namespace engine
