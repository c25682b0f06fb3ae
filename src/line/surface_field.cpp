/*
 * Finds the strongest electric field on the surface of each phase wire from the solved charges,
 * and the corona onset to hold it against. SurfaceGradient samples one wire's circumference,
 * summing the other wires and all images through AddLineCharge. ComputeSurfaceField runs it over
 * the phase wires, then condenses the gradients by circuit. Wires, sources and solved charges must
 * describe the same line, since they are matched by wire number.
 */
#include "line/surface_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace line {
namespace {

// Field of a reduced line charge q at c, seen at p: q·(p − c) / |p − c|², added to (Ex, Ey) part by part.
void AddLineCharge(engine::Phasor q, double cx, double cy, double px, double py, engine::Phasor& Ex,
                   engine::Phasor& Ey)
{
    // The point must not coincide with the charge, or d2 is 0 and the division fails. Real and
    // imaginary parts are summed separately, which keeps the phase shifts between wires.
    const double dx = px - cx;
    const double dy = py - cy;
    const double d2 = dx * dx + dy * dy;
    Ex.re += q.re * dx / d2;
    Ex.im += q.im * dx / d2;
    Ey.re += q.re * dy / d2;
    Ey.im += q.im * dy / d2;
}

constexpr double MetresPerCentimetre = 0.01;

}  // namespace

double SurfaceGradient(const engine::ConductorSystem& system, const engine::ChargeVector& q, int wire)
{
    const engine::Conductor& own = system(wire);
    // Wires are numbered from 1 but the charge vector from 0, hence wire - 1 here and j - 1 below.
    const engine::Phasor ownCharge = q[static_cast<std::size_t>(wire - 1)];
    double largest = 0.0;
    for (int k = 0; k < SurfacePointCount; ++k) {
        // The product is already a double before the division, so no integer division occurs: k =
        // 18 gives 90°, the top of the wire. The true peak lies at most 2.5° from a sampled point.
        const double theta = 2 * std::numbers::pi * k / SurfacePointCount;
        const double cosTheta = std::cos(theta);
        const double sinTheta = std::sin(theta);
        const double px = own.x + own.r * cosTheta;
        const double py = own.y + own.r * sinTheta;
        // The other wires' charges and every image, at the surface point.
        engine::Phasor Ex{};
        engine::Phasor Ey{};
        for (int j = 1; j <= system.size(); ++j) {
            const engine::Conductor& other = system(j);
            const engine::Phasor qj = q[static_cast<std::size_t>(j - 1)];
            // The wire's own charge is left out because its part, q / r, is added separately below
            // and must not be doubled. Its own image is a charge elsewhere, so it belongs to the
            // outer field and is added for every j.
            if (j != wire)
                AddLineCharge(qj, other.x, other.y, px, py, Ex, Ey);
            AddLineCharge({-qj.re, -qj.im}, other.x, -other.y, px, py, Ex, Ey);
        }
        // The wire's own charge at its radius, and twice the outer field's normal part: the charge the outer
        // field draws onto the wire's surface doubles it and cancels its tangential part.
        const engine::Phasor En{ownCharge.re / own.r + 2 * (Ex.re * cosTheta + Ey.re * sinTheta),
                                ownCharge.im / own.r + 2 * (Ex.im * cosTheta + Ey.im * sinTheta)};
        const double E = std::sqrt(En.re * En.re + En.im * En.im);
        largest = std::max(largest, E);
    }
    // The sums are in kV/m, as distances are in metres: 1500 kV/m becomes 15 kV/cm.
    return largest * MetresPerCentimetre;
}

double CoronaOnset(double radius, double surfaceFactor, double airDensity)
{
    // Peek's formula takes centimetres. For a radius of 0.015 m, r = 1.5; with a surface factor of
    // 0.82 and density 1 the onset is 21.2·0.82·(1 + 0.301 / 1.2247), about 21.66 kV/cm. Radius
    // and density must be positive for the root and the division.
    const double r = radius / MetresPerCentimetre;
    return 21.2 * surfaceFactor * airDensity * (1 + 0.301 / std::sqrt(airDensity * r));
}

SurfaceField ComputeSurfaceField(const Line& line, const LineWires& wires, const LineCase& solved)
{
    SurfaceField field;
    field.circuits.resize(line.circuits.size());
    int inBundle = 0;
    for (int i = 1; i <= wires.system.phaseConductorCount; ++i) {
        const WireSource& source = wires.sources[static_cast<std::size_t>(i - 1)];
        // A bundle's wires are consecutive, so comparing with the previous wire's origin is enough
        // to find where a bundle begins. With two wires per bundle the numbers run 1, 2, 1, 2.
        const bool sameBundle = i > 1 && wires.sources[static_cast<std::size_t>(i - 2)].circuit == source.circuit &&
                                wires.sources[static_cast<std::size_t>(i - 2)].index == source.index;
        inBundle = sameBundle ? inBundle + 1 : 1;
        const auto c = static_cast<std::size_t>(source.circuit);
        const engine::Conductor& conductor = wires.system(i);
        // source.index is a position, not a phase; the solved phasing translates it. If a circuit
        // carries C B A, its position 0 is reported as phase 2.
        field.wires.push_back({source.circuit, solved.phasing[c][static_cast<std::size_t>(source.index)], inBundle,
                               {conductor.x, conductor.y}, SurfaceGradient(wires.system, solved.q, i)});
    }
    for (std::size_t c = 0; c < field.circuits.size(); ++c) {
        CircuitSurfaceField& circuit = field.circuits[c];
        int count = 0;
        double sum = 0.0;
        for (const WireSurfaceField& wire : field.wires) {
            if (wire.circuit != static_cast<int>(c))
                continue;
            circuit.largest = std::max(circuit.largest, wire.gradient);
            sum += wire.gradient;
            ++count;
        }
        // A circuit that got no wires keeps 0 for both largest and mean instead of dividing by
        // zero.
        circuit.mean = count > 0 ? sum / count : 0.0;
        // The onset needs only the circuit's radius and the line's air and surface values, with
        // defaults where the line states none, so it does not depend on the phasing.
        circuit.onset = CoronaOnset(line.circuits[c].radius, line.surfaceFactor.value_or(DefaultSurfaceFactor),
                                    line.airDensity.value_or(DefaultAirDensity));
    }
    return field;
}

}  // namespace line
