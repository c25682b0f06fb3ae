/*
 * Builds the wire list of a line and the matrix of potential coefficients between those wires. The
 * bundle and mirror functions check room for their whole group before the first Append, so a group
 * is added completely or not at all. BuildPotentialMatrix reads the list as it stands, so every
 * wire has to be present before it runs; Invert then overwrites the coefficients with their
 * inverse.
 */
#include "engine/conductor_system.h"

#include <cmath>

namespace engine {

ConductorSystem::ConductorSystem(int capacity)
    : capacity_(capacity < 0 ? 0 : capacity > MaxLargeConductors ? MaxLargeConductors : capacity)
{
    wires_.resize(static_cast<std::size_t>(capacity_));
}

bool ConductorSystem::Append(const Conductor& wire)
{
    if (!HasRoomFor(1))
        return false;
    wires_[static_cast<std::size_t>(count_++)] = wire;
    return true;
}

std::array<Conductor, 3> TriangleBundle(double x, double y, double r, double d)
{
    // With d = 0 the formula for Rc would divide 0 by 0 and put NaN into the positions.
    if (d == 0.0)
        return {Conductor{x, y, r}, Conductor{x, y, r}, Conductor{x, y, r}};
    // Rc: circumradius (apex above the centre); Ri: inradius (base below it).
    const double a = d / 2;
    // For d = 0.4 the triangle's height is √0.12 ≈ 0.346, so Rc ≈ 0.231 and Ri ≈ 0.115.
    const double Rc = d * d / (2 * std::sqrt(d * d - d * d / 4));
    const double Ri = std::sqrt(d * d - d * d / 4) - Rc;
    return {Conductor{x, y + Rc, r}, Conductor{x + a, y - Ri, r}, Conductor{x - a, y - Ri, r}};
}

void AddBundle(ConductorSystem& system, double x, double y, double r, int bundleSize, double d)
{
    if (bundleSize < 1 || bundleSize > 4 || !system.HasRoomFor(bundleSize))
        return;
    const double a = d / 2;
    switch (bundleSize) {
    case 1:
        system.Append({x, y, r});
        break;
    case 2:
        system.Append({x - a, y, r});
        system.Append({x + a, y, r});
        break;
    case 3:
        for (const Conductor& wire : TriangleBundle(x, y, r, d))
            system.Append(wire);
        break;
    case 4:
        system.Append({x - a, y - a, r});
        system.Append({x + a, y - a, r});
        system.Append({x - a, y + a, r});
        system.Append({x + a, y + a, r});
        break;
    }
}

void AddEarthWire(ConductorSystem& system, double x, double y, double r)
{
    system.Append({x, y, r});
}

void MirrorBundle(ConductorSystem& system, int count)
{
    // Taken before the loop because Append raises size(): with 6 wires and count 3, wires 4 to 6
    // are copied to 7 to 9.
    const int present = system.size();
    if (count < 0 || count > present || !system.HasRoomFor(count))
        return;
    for (int i = present - count + 1; i <= present; ++i) {
        // The reference survives Append, which assigns into storage sized once in the constructor
        // and never reallocates it.
        const Conductor& wire = system(i);
        system.Append({-wire.x, wire.y, wire.r});
    }
}

void MirrorCircuit(ConductorSystem& system)
{
    const int m = system.size();
    if (!system.HasRoomFor(m))
        return;
    MirrorBundle(system, m);
    system.secondCircuitOffset = m;
}

PotentialMatrix BuildPotentialMatrix(const ConductorSystem& system)
{
    PotentialMatrix p;
    const int n = system.size();
    p.n_ = n;
    // Element 0 stays unused: i + n·(j − 1) runs from 1 to n².
    p.a_.resize(static_cast<std::size_t>(1 + n * n));
    // p(j, i) is p(i, j) to the last bit: swapping the wires only changes the signs of Δx and y_i − y_j,
    // which are squared, and the order of y_i + y_j. Each pair's logarithm is taken once.
    for (int i = 1; i <= n; ++i) {
        const Conductor& ci = system(i);
        p(i, i) = std::log(2 * ci.y / ci.r);
        for (int j = i + 1; j <= n; ++j) {
            const Conductor& cj = system(j);
            const double dx = ci.x - cj.x;
            const double toImage = (ci.y + cj.y) * (ci.y + cj.y) + dx * dx;
            const double toWire = (ci.y - cj.y) * (ci.y - cj.y) + dx * dx;
            // The distances are still squared, and the factor 0.5 stands in for both square roots.
            // Two wires 10 high and 6 apart give 0.5·ln(436 / 36) ≈ 1.247.
            p(i, j) = 0.5 * std::log(toImage / toWire);
            p(j, i) = p(i, j);
        }
    }
    return p;
}

void PotentialMatrix::Invert()
{
    if (n_ <= MaxConductors)
        InvertMatrix(a_, n_);
    else
        InvertLargeMatrix(a_, n_);
}

}  // namespace engine
