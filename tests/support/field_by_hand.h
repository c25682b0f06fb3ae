#pragma once

// |E| (kV/m) and B (µT) at a point from a solved line's charges and currents, summed from the physics for
// the tests to hold the program's field maps against: each wire's reduced line charge q (which holds
// 1 / (2π ε0) already) with its image −q in the ground at (x_i, −y_i) gives q·(r − r_i) / |r − r_i|² less
// the same from the image; each current μ0·I / (2π d), 0.2·I / d µT, at right angles to d.

#include <cmath>
#include <complex>
#include <cstddef>

#include "engine/conductor_system.h"
#include "engine/field.h"
#include "engine/magnetic_field.h"

namespace testing_support {

inline double ElectricAt(const engine::ConductorSystem& system, const engine::ChargeVector& q, double x, double y)
{
    std::complex<double> Ex, Ey;
    for (int i = 1; i <= system.size(); ++i) {
        const engine::Conductor& w = system(i);
        const std::complex<double> qi(q[static_cast<std::size_t>(i - 1)].re, q[static_cast<std::size_t>(i - 1)].im);
        const double dx = x - w.x;
        const double direct = dx * dx + (y - w.y) * (y - w.y);
        const double image = dx * dx + (y + w.y) * (y + w.y);
        Ex += qi * (dx / direct - dx / image);
        Ey += qi * ((y - w.y) / direct - (y + w.y) / image);
    }
    return std::sqrt(std::norm(Ex) + std::norm(Ey));
}

inline double MagneticAt(const engine::ConductorSystem& system, const engine::CurrentVector& I, double x, double y)
{
    std::complex<double> Bx, By;
    for (int i = 1; i <= system.size(); ++i) {
        const engine::Conductor& w = system(i);
        const std::complex<double> Ii(I[static_cast<std::size_t>(i - 1)].re, I[static_cast<std::size_t>(i - 1)].im);
        const double d2 = (x - w.x) * (x - w.x) + (y - w.y) * (y - w.y);
        Bx += -0.2 * Ii * (y - w.y) / d2;
        By += 0.2 * Ii * (x - w.x) / d2;
    }
    return std::sqrt(std::norm(Bx) + std::norm(By));
}

}  // namespace testing_support
