#include "engine/field.h"

#include <cmath>
#include <cstddef>

namespace engine {

PhaseVoltages MakePhaseVoltages(double U)
{
    const double sqrt3 = std::sqrt(3.0);
    const double Uph = U / sqrt3;
    return {
        {Uph, 0.0},
        {-0.5 * Uph, 0.5 * sqrt3 * Uph},
        {-0.5 * Uph, -(0.5 * sqrt3 * Uph)},
    };
}

ChargeVector ComputeCharges(const PotentialMatrix& inverse, const PotentialVector& V,
                            int phaseConductorCount, int secondCircuitOffset)
{
    const int n = inverse.order();
    ChargeVector q(static_cast<std::size_t>(n));
    auto addSource = [&](Phasor& sum, int i, int j) {
        if (j < 1 || j > n || static_cast<std::size_t>(j) > V.size())
            return;
        const double p = inverse(i, j);
        const Phasor& v = V[static_cast<std::size_t>(j - 1)];
        sum.re = sum.re + p * v.re;
        sum.im = sum.im + p * v.im;
    };
    for (int i = 1; i <= n; ++i) {
        Phasor sum;
        for (int j = 1; j <= phaseConductorCount; ++j) {
            addSource(sum, i, j);
            if (secondCircuitOffset > 0)
                addSource(sum, i, j + secondCircuitOffset);
        }
        q[static_cast<std::size_t>(i - 1)] = sum;
    }
    return q;
}

FieldProfile ComputeFieldProfile(const ConductorSystem& system, const ChargeVector& q, double s)
{
    const double h = ProfileHeight;
    const int n = system.size() < static_cast<int>(q.size()) ? system.size() : static_cast<int>(q.size());
    FieldProfile profile;
    for (int k = 1; k <= ProfilePointCount; ++k) {
        const double xk = -(50 * s) + k * s;

        Phasor E;
        for (int i = 1; i <= n; ++i) {
            const Conductor& c = system(i);
            const Phasor& qi = q[static_cast<std::size_t>(i - 1)];
            const double dx = c.x - xk;
            const double g = dx / (dx * dx + (c.y - h) * (c.y - h)) - dx / (dx * dx + (c.y + h) * (c.y + h));
            E.re = E.re - g * qi.re;
            E.im = E.im - g * qi.im;
        }
        const double Ex = std::sqrt(E.re * E.re + E.im * E.im);

        E = {};
        for (int i = 1; i <= n; ++i) {
            const Conductor& c = system(i);
            const Phasor& qi = q[static_cast<std::size_t>(i - 1)];
            const double D = (c.x - xk) * (c.x - xk);
            const double g = (c.y - h) / ((c.y - h) * (c.y - h) + D) + (c.y + h) / ((c.y + h) * (c.y + h) + D);
            E.re = E.re - g * qi.re;
            E.im = E.im - g * qi.im;
        }
        const double Ey = std::sqrt(E.re * E.re + E.im * E.im);

        const auto index = static_cast<std::size_t>(k - 1);
        profile.x[index] = xk;
        profile.Ex[index] = Ex;
        profile.Ey[index] = Ey;
    }
    return profile;
}

double ProfileMaximum(const FieldProfile& profile)
{
    double maximum = profile.Ey[0];
    for (std::size_t k = 1; k < profile.Ey.size(); ++k) {
        if (profile.Ey[k] > maximum)
            maximum = profile.Ey[k];
    }
    return maximum;
}

}  // namespace engine
