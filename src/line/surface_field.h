#pragma once

// The electric field on the surface of the phase wires, and how near it comes to the onset of corona.
//
// The engine's charges are reduced: q = λ / (2π ε0) in kV, λ the line charge in C/m. A line charge λ
// gives at a distance d the field λ / (2π ε0 d) = q / d (kV/m), pointing away from it, so the field at a
// point p is Σ q_j·(p − c_j) / |p − c_j|² over every wire j at c_j = (x_j, y_j) and its image −q_j at
// (x_j, −y_j), with no factor of ε0 left to apply. On wire i's circumference, p = c_i + r_i·(cos θ, sin θ),
// the wire's own charge gives q_i / r_i along the outward normal n; the other wires' charges and all the
// images give an outer field E_o at p. The wire is a conductor, so the charge E_o draws onto its surface
// makes the surface an equipotential: for every circular harmonic of the outer potential it adds at the
// surface as much normal field again and cancels the tangential, so the surface field is
//   E_s = q_i / r_i + 2·E_o·n,
// which is Markt and Mengele's picture of a bundle (their g_max is its value for equal sub-conductor
// charges to first order in r / R). The charges are complex rms phasors, so E_s is one too, and its modulus
// is the rms surface field. Gradients are given in kV/cm.

#include <vector>

#include "engine/conductor_system.h"
#include "engine/field.h"
#include "line/line.h"
#include "line/line_computation.h"
#include "line/line_wires.h"

namespace line {

// The points on a wire's circumference at which its surface field is evaluated, every 5°, from θ = 0.
inline constexpr int SurfacePointCount = 72;

// The largest surface field of wire `wire` (counted from 1) of `system`, with the charges q, in kV/cm.
double SurfaceGradient(const engine::ConductorSystem& system, const engine::ChargeVector& q, int wire);

// Peek's onset gradient of visual corona on a wire of radius r (m), in kV/cm rms:
//   E_c = 21.2·m·δ·(1 + 0.301 / √(δ·r)),   r in cm,
// m the surface factor (1 for a smooth wire, about 0.82 for a stranded one), δ the relative air density
// (1 at 25 °C and 1013 hPa).
double CoronaOnset(double radius, double surfaceFactor, double airDensity);

// One phase wire's surface field.
struct WireSurfaceField {
    int circuit = 0;  // from 0
    int phase = 0;    // the phase it carries (0 A, 1 B, 2 C)
    int wire = 1;     // within its bundle, from 1
    Position at;      // its centre
    double gradient = 0.0;  // the largest on its surface, kV/cm rms
};

// One circuit's wires summed up.
struct CircuitSurfaceField {
    double largest = 0.0;  // of its wires' gradients, kV/cm
    double mean = 0.0;     // over its wires
    double onset = 0.0;    // Peek's, for its wires' radius and the line's surface factor and air density
};

struct SurfaceField {
    std::vector<WireSurfaceField> wires;       // every phase wire, in the engine's order
    std::vector<CircuitSurfaceField> circuits;  // one per circuit
};

// The surface field of every phase wire of one computed phasing of a line, whose wires are `wires`.
SurfaceField ComputeSurfaceField(const Line& line, const LineWires& wires, const LineCase& solved);

}  // namespace line
