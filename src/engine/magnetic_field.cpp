#include "engine/magnetic_field.h"

#include <cmath>
#include <cstddef>

namespace engine {

MagneticGeometry::MagneticGeometry(const ConductorSystem& system, double s, double h)
    : n_(system.size()),
      fx_(static_cast<std::size_t>(system.size()) * ProfilePointCount),
      fy_(static_cast<std::size_t>(system.size()) * ProfilePointCount)
{
    for (int k = 1; k <= ProfilePointCount; ++k)
        x_[static_cast<std::size_t>(k - 1)] = ProfileX(k, s);
    for (int i = 1; i <= n_; ++i) {
        const Conductor c = system(i);
        const std::size_t first = static_cast<std::size_t>(i - 1) * ProfilePointCount;
        for (std::size_t k = 0; k < x_.size(); ++k) {
            const double dx = x_[k] - c.x;
            const double dy = h - c.y;
            const double d2 = dx * dx + dy * dy;
            fx_[first + k] = -FluxPerAmpere * dy / d2;
            fy_[first + k] = FluxPerAmpere * dx / d2;
        }
    }
}

MagneticComponents MagneticGeometry::Components(const CurrentVector& I) const
{
    MagneticComponents sums;
    const std::size_t n = I.size() < static_cast<std::size_t>(n_) ? I.size() : static_cast<std::size_t>(n_);
    for (std::size_t i = 0; i < n; ++i) {
        const Phasor Ii = I[i];
        if (Ii.re == 0.0 && Ii.im == 0.0)
            continue;  // an earth wire, or a circuit without current
        const double* fx = fx_.data() + i * ProfilePointCount;
        const double* fy = fy_.data() + i * ProfilePointCount;
        for (std::size_t k = 0; k < ProfilePointCount; ++k) {
            sums.xRe[k] = sums.xRe[k] + fx[k] * Ii.re;
            sums.xIm[k] = sums.xIm[k] + fx[k] * Ii.im;
            sums.yRe[k] = sums.yRe[k] + fy[k] * Ii.re;
            sums.yIm[k] = sums.yIm[k] + fy[k] * Ii.im;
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
