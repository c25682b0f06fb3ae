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

MagneticProfile MagneticGeometry::Profile(const CurrentVector& I) const
{
    std::array<double, ProfilePointCount> xRe{}, xIm{}, yRe{}, yIm{};
    const std::size_t n = I.size() < static_cast<std::size_t>(n_) ? I.size() : static_cast<std::size_t>(n_);
    for (std::size_t i = 0; i < n; ++i) {
        const Phasor Ii = I[i];
        if (Ii.re == 0.0 && Ii.im == 0.0)
            continue;  // an earth wire, or a circuit without current
        const double* fx = fx_.data() + i * ProfilePointCount;
        const double* fy = fy_.data() + i * ProfilePointCount;
        for (std::size_t k = 0; k < ProfilePointCount; ++k) {
            xRe[k] = xRe[k] + fx[k] * Ii.re;
            xIm[k] = xIm[k] + fx[k] * Ii.im;
            yRe[k] = yRe[k] + fy[k] * Ii.re;
            yIm[k] = yIm[k] + fy[k] * Ii.im;
        }
    }
    MagneticProfile profile;
    profile.x = x_;
    for (std::size_t k = 0; k < ProfilePointCount; ++k) {
        const double bx2 = xRe[k] * xRe[k] + xIm[k] * xIm[k];
        const double by2 = yRe[k] * yRe[k] + yIm[k] * yIm[k];
        profile.Bx[k] = std::sqrt(bx2);
        profile.By[k] = std::sqrt(by2);
        profile.B[k] = std::sqrt(bx2 + by2);
    }
    return profile;
}

}  // namespace engine
