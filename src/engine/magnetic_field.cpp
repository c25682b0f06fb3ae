/*
 * Sums the wires' complex flux densities at the calculation points, then takes moduli. The
 * constructor copies the conductors, so one geometry serves many sets of currents; Components adds
 * up each wire's share, and MagneticProfileOf turns the sums into magnitudes. Fields may be added
 * between those two steps, but not after the moduli, which lose the phase.
 */
#include "engine/magnetic_field.h"

#include <cmath>
#include <cstddef>

namespace engine {

MagneticGeometry::MagneticGeometry(const ConductorSystem& system, double s, double h) : h_(h)
{
    for (int k = 1; k <= ProfilePointCount; ++k)
        x_[static_cast<std::size_t>(k - 1)] = ProfileX(k, s);
    for (int i = 1; i <= system.size(); ++i)
        conductors_.push_back(system(i));
}

MagneticComponents MagneticGeometry::Components(const CurrentVector& I) const
{
    MagneticComponents sums;
    const std::size_t n = I.size() < conductors_.size() ? I.size() : conductors_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Phasor Ii = I[i];
        if (Ii.re == 0.0 && Ii.im == 0.0)
            continue;  // an earth wire, or a circuit without current
        const Conductor& c = conductors_[i];
        const double dy = h_ - c.y;
        for (std::size_t k = 0; k < ProfilePointCount; ++k) {
            const double dx = x_[k] - c.x;
            const double d2 = dx * dx + dy * dy;
            // For a wire 3 m to the left of the point and 4 m above it, dx = 3, dy = -4 and d2 =
            // 25, so fx = 0.032 and fy = 0.024 µT per ampere.
            const double fx = -FluxPerAmpere * dy / d2;
            const double fy = FluxPerAmpere * dx / d2;
            sums.xRe[k] = sums.xRe[k] + fx * Ii.re;
            sums.xIm[k] = sums.xIm[k] + fx * Ii.im;
            sums.yRe[k] = sums.yRe[k] + fy * Ii.re;
            sums.yIm[k] = sums.yIm[k] + fy * Ii.im;
        }
    }
    return sums;
}

MagneticProfile MagneticGeometry::Profile(const CurrentVector& I) const
{
    return MagneticProfileOf(Components(I), x_);
}

MagneticProfile MagneticProfileOf(const MagneticComponents& field, const std::array<double, ProfilePointCount>& x)
{
    MagneticProfile profile;
    profile.x = x;
    for (std::size_t k = 0; k < ProfilePointCount; ++k) {
        const double bx2 = field.xRe[k] * field.xRe[k] + field.xIm[k] * field.xIm[k];
        const double by2 = field.yRe[k] * field.yRe[k] + field.yIm[k] * field.yIm[k];
        profile.Bx[k] = std::sqrt(bx2);
        profile.By[k] = std::sqrt(by2);
        profile.B[k] = std::sqrt(bx2 + by2);
    }
    return profile;
}

}  // namespace engine
