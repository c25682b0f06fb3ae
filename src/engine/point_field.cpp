#include "engine/point_field.h"

#include <cmath>

namespace engine {
namespace {

double Modulus(Phasor x, Phasor y)
{
    return std::sqrt(x.re * x.re + x.im * x.im + y.re * y.re + y.im * y.im);
}

}  // namespace

// Ex = −Σ gx·q_i and Ey = −Σ gy·q_i with FieldGeometry's factors, Δx = x_i − x:
//   gx = Δx / (Δx² + (y_i − h)²) − Δx / (Δx² + (y_i + h)²),   gy = (y_i − h) / ((y_i − h)² + Δx²) + (y_i + h) / ((y_i + h)² + Δx²)
double FieldModulusAt(const ConductorSystem& system, const ChargeVector& q, double x, double h)
{
    Phasor Ex, Ey;
    for (int i = 1; i <= system.size(); ++i) {
        const Conductor& c = system(i);
        const Phasor& charge = q[static_cast<std::size_t>(i - 1)];
        const double dx = c.x - x;
        const double below = (c.y - h) * (c.y - h) + dx * dx;
        const double image = (c.y + h) * (c.y + h) + dx * dx;
        const double gx = dx / below - dx / image;
        const double gy = (c.y - h) / below + (c.y + h) / image;
        Ex = {Ex.re - gx * charge.re, Ex.im - gx * charge.im};
        Ey = {Ey.re - gy * charge.re, Ey.im - gy * charge.im};
    }
    return Modulus(Ex, Ey);
}

// Bx = −Σ 0.2·I_i·(h − y_i) / d² and By = Σ 0.2·I_i·(x − x_i) / d², as MagneticGeometry sums them.
double FluxDensityAt(const ConductorSystem& system, const CurrentVector& I, double x, double h)
{
    Phasor Bx, By;
    for (int i = 1; i <= system.size(); ++i) {
        const Conductor& c = system(i);
        const Phasor& current = I[static_cast<std::size_t>(i - 1)];
        const double dx = x - c.x;
        const double dy = h - c.y;
        const double d2 = dx * dx + dy * dy;
        const double fx = -FluxPerAmpere * dy / d2;
        const double fy = FluxPerAmpere * dx / d2;
        Bx = {Bx.re + fx * current.re, Bx.im + fx * current.im};
        By = {By.re + fy * current.re, By.im + fy * current.im};
    }
    return Modulus(Bx, By);
}

}  // namespace engine
