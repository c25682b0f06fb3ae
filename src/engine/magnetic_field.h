#pragma once

// The magnetic flux density of a line's currents at the calculation points, each wire an infinitely long
// straight current and the ground carrying no return current (at 50 Hz the return current flows so deep
// in any real soil that its field near the line is negligible).
//
//   I       complex rms current of one wire (A); a phase's current shared equally by its bundle's wires,
//           0 in an earth wire (the currents induced in earth wires are neglected)
//   Bx, By  horizontal and vertical components of the flux density at height h (µT), complex
//   B       the rms resultant √(|Bx|² + |By|²), what a three-axis meter reads (µT)
//   H       the field strength B / μ0 (A/m)
//
// A wire at (x_i, y_i) carrying I_i gives at the point (x_k, h) the flux density μ0·I_i / (2π·d) at right
// angles to the line d from the wire to the point, turning from x to y:
//   Bx_k = −Σ 0.2·I_i·(h − y_i) / d²,   By_k = Σ 0.2·I_i·(x_k − x_i) / d²,   d² = (x_k − x_i)² + (h − y_i)²
// with μ0 / (2π) = 2·10⁻⁷ T·m/A, that is 0.2 µT·m/A.

#include <array>
#include <vector>

#include "engine/conductor_system.h"
#include "engine/field.h"

namespace engine {

inline constexpr double FluxPerAmpere = 0.2;                   // μ0 / (2π) in µT·m/A
inline constexpr double VacuumPermeability = 1.25663706212e-6;  // μ0 in T·m/A (H/m)

// B in µT as H in A/m.
inline double FieldStrengthOf(double microtesla) { return microtesla * 1e-6 / VacuumPermeability; }

// One current per conductor; conductor i (counted from 1) is element i − 1.
using CurrentVector = std::vector<Phasor>;

// |Bx|, |By| and B at the calculation points x, index k − 1, in µT.
struct MagneticProfile {
    std::array<double, ProfilePointCount> x{};
    std::array<double, ProfilePointCount> Bx{};
    std::array<double, ProfilePointCount> By{};
    std::array<double, ProfilePointCount> B{};
};

// The complex Bx and By at the calculation points, index k − 1, real and imaginary parts apart: the same
// four arrays as the electric field's components.
using MagneticComponents = FieldComponents;

// |Bx|, |By| and B of complex components at the calculation points x.
MagneticProfile MagneticProfileOf(const MagneticComponents& field, const std::array<double, ProfilePointCount>& x);

// The conductors' positions and the calculation points at height h, shared by every set of currents of one
// line. Conductor i's current enters the flux density at point k by the factors
//   fx(k, i) = −0.2·(h − y_i) / d²,   fy(k, i) = 0.2·(x_k − x_i) / d²
// worked out as the sum needs them: only the conductors that carry a current cost anything, and no table
// of factors is kept (a line's phasings add up the fields of one phase position at a time, each wire's
// factors then wanted once).
class MagneticGeometry {
public:
    MagneticGeometry(const ConductorSystem& system, double s, double h);

    // The profile of the currents I, summed over the conductors in order.
    MagneticProfile Profile(const CurrentVector& I) const;

    // Bx and By themselves, before their moduli are taken: the field of a sum of currents is the sum of
    // their fields, so a line's phasings can be added up from them.
    MagneticComponents Components(const CurrentVector& I) const;

    // The calculation points' x.
    const std::array<double, ProfilePointCount>& x() const { return x_; }

private:
    std::array<double, ProfilePointCount> x_{};
    double h_ = 0.0;
    std::vector<Conductor> conductors_;  // conductor i at i − 1
};

}  // namespace engine
