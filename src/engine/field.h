#pragma once

// Charges and field of one phase arrangement, by the charge-simulation method with ground images.
//
//   V  complex potential of each conductor (kV)
//   q  reduced complex charge of each conductor, q = P⁻¹·V (kV; the line charge in C/m is q / ChargeScale)
//   Ex, Ey  horizontal and vertical field components at height ProfileHeight (kV/m)
//
// Complex numbers are pairs of doubles handled part by part.

#include <array>
#include <span>
#include <vector>

#include "engine/conductor_system.h"

namespace engine {

inline constexpr double ProfileHeight = 1.8;         // m above ground
inline constexpr int ProfilePointCount = 100;
inline constexpr int ProfileCentreIndex = 50;        // the point on the line axis, x = 0
inline constexpr double ChargeScale = 1.8e10;        // 1 / (2π ε0) in m/F, applied when printing only

struct Phasor {
    double re = 0.0;
    double im = 0.0;
};

// Phase-to-earth voltages of a three-phase system; B leads A by 120°, C lags it by 120°.
struct PhaseVoltages {
    Phasor A, B, C;
};

// From the rated phase-to-phase voltage U (kV): Uph = U / √3, A = Uph, B = −0.5·Uph + j·0.5·√3·Uph,
// C = −0.5·Uph − j·0.5·√3·Uph.
PhaseVoltages MakePhaseVoltages(double U);

// One value per conductor; conductor i (counted from 1) is element i − 1.
using PotentialVector = std::vector<Phasor>;
using ChargeVector = std::vector<Phasor>;

// q = P⁻¹·V summed over the energised blocks only (the other conductors are at potential 0):
// for every conductor i, for j = 1 … phaseConductorCount, inverse(i, j)·V_j and then, when
// secondCircuitOffset > 0, inverse(i, j + offset)·V_{j + offset}. Every conductor receives a charge.
ChargeVector ComputeCharges(const PotentialMatrix& inverse, const PotentialVector& V,
                            int phaseConductorCount, int secondCircuitOffset);

// |Ex| and |Ey| at ProfileHeight in ProfilePointCount points x_k = −(50·s) + k·s, k = 1 … 100,
// stored at index k − 1.
struct FieldProfile {
    std::array<double, ProfilePointCount> x{};
    std::array<double, ProfilePointCount> Ex{};
    std::array<double, ProfilePointCount> Ey{};
};

// x_k = −(50·s) + k·s of calculation point k = 1 … 100.
inline double ProfileX(int k, double s) { return -(50 * s) + k * s; }

FieldProfile ComputeFieldProfile(const ConductorSystem& system, const ChargeVector& q, double s);

// The complex Ex and Ey at the 100 calculation points, index k − 1, real and imaginary parts apart.
struct FieldComponents {
    std::array<double, ProfilePointCount> xRe{};
    std::array<double, ProfilePointCount> xIm{};
    std::array<double, ProfilePointCount> yRe{};
    std::array<double, ProfilePointCount> yIm{};
};

// Ex and Ey of real charges at the calculation points, index k − 1.
struct RealFieldComponents {
    std::array<double, ProfilePointCount> x{};
    std::array<double, ProfilePointCount> y{};
};

// The moduli |Ex| and |Ey| of complex field components at the calculation points x.
FieldProfile ProfileOf(const FieldComponents& field, const std::array<double, ProfilePointCount>& x);

// The factors by which conductor i's charge enters the field at calculation point k, at the height h
// (ProfileHeight unless given):
//   gx(k, i) = Δx / (Δx² + (y_i − h)²) − Δx / (Δx² + (y_i + h)²),   Δx = x_i − x_k
//   gy(k, i) = (y_i − h) / ((y_i − h)² + D) + (y_i + h) / ((y_i + h)² + D),   D = (x_i − x_k)²
// so that Ex_k = −Σ gx(k, i)·q_i and Ey_k = −Σ gy(k, i)·q_i, summed over i = 1 … N in order. They depend
// on the conductors' positions and the step only: every phase arrangement of one computation shares them,
// and its profile then costs a multiplication and a subtraction per term.
class FieldGeometry {
public:
    FieldGeometry(const ConductorSystem& system, double s, double h = ProfileHeight);

    // The same profile as ComputeFieldProfile(system, q, s), to the last bit.
    FieldProfile Profile(const ChargeVector& q) const;

    // Ex and Ey themselves, as complex values, before their moduli are taken: the field of a sum of
    // charges is the sum of their fields, so a line's phasings can be added up from them.
    FieldComponents Components(const ChargeVector& q) const;

    // Ex and Ey of `count` sets of real charges side by side: q holds N rows of `count` values, row i
    // (from 0) conductor i + 1's charge in each set, and must hold N·count values (no set is summed
    // otherwise). Each set's sums are those Components gives its real parts, to the last bit; every
    // conductor's factors are read once for all the sets.
    std::vector<RealFieldComponents> RealComponents(std::span<const double> q, int count) const;

    // The calculation points' x.
    const std::array<double, ProfilePointCount>& x() const { return x_; }

private:
    std::array<double, ProfilePointCount> x_{};
    int n_ = 0;
    // Conductor by conductor, the factor of point k for conductor i at (i − 1)·ProfilePointCount + (k − 1):
    // the profile adds one conductor's term to all points at a time, each point's sum still taken over
    // i = 1 … N in order.
    std::vector<double> gx_;
    std::vector<double> gy_;
};

// The largest |Ey| of the profile; a later point replaces the running maximum only when strictly greater.
double ProfileMaximum(const FieldProfile& profile);

}  // namespace engine
