/*
 * Turns a line's circuits and earth wires into the engine's numbered list of wires, and counts
 * them without building anything. BuildWires places each phase position through AddLineBundle and
 * records an origin for each wire the system accepted, so sources[i - 1] describes wire i.
 */
#include "line/line_wires.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace line {

std::int64_t CircuitWireCount(const Circuit& circuit)
{
    // The product is taken in 64 bits: a bundle of 2,000,000,000 gives 6,000,000,000 instead of
    // overflowing an int. A negative size counts as 0, or it would cancel wires of other circuits
    // in the sum.
    return std::int64_t{PhaseCount} * std::max(circuit.bundle, 0);
}

std::int64_t WireCount(const Line& line)
{
    auto count = static_cast<std::int64_t>(line.earthWires.size());
    for (const Circuit& circuit : line.circuits)
        count += CircuitWireCount(circuit);
    return count;
}

void AddLineBundle(engine::ConductorSystem& system, Position centre, double radius, int bundle, double spacing)
{
    if (bundle <= 4) {
        engine::AddBundle(system, centre.x, centre.y, radius, bundle, spacing);
        return;
    }
    // Room for the whole bundle is checked before its first corner, so no partial polygon is left
    // behind.
    if (bundle > MaxBundle || !system.HasRoomFor(bundle))
        return;
    // The circumradius R of a regular n-gon of side d is d / (2·sin(π/n)); its bottom side runs between
    // the corners at −90° ∓ 180°/n.
    const double pi = std::numbers::pi;
    const double R = spacing / (2 * std::sin(pi / bundle));
    for (int m = 0; m < bundle; ++m) {
        // For 6 wires 0.4 m apart, R = 0.4 / (2·0.5) = 0.4 m and the first corners lie at −120°
        // and −60°: equal heights, 0.4 m apart.
        const double angle = -pi / 2 - pi / bundle + 2 * pi * m / bundle;
        system.Append({centre.x + R * std::cos(angle), centre.y + R * std::sin(angle), radius});
    }
}

LineWires BuildWires(const Line& line)
{
    LineWires wires;
    engine::ConductorSystem& system = wires.system;
    for (int c = 0; c < static_cast<int>(line.circuits.size()); ++c) {
        const Circuit& circuit = line.circuits[static_cast<std::size_t>(c)];
        for (int p = 0; p < PhaseCount; ++p) {
            // The growth in size, not circuit.bundle, decides how many origins are added, so a
            // bundle left out adds none.
            const int before = system.size();
            AddLineBundle(system, circuit.positions[static_cast<std::size_t>(p)], circuit.radius, circuit.bundle,
                          circuit.spacing);
            wires.sources.insert(wires.sources.end(), static_cast<std::size_t>(system.size() - before),
                                 WireSource{c, p});
        }
    }
    // Must stand between the two loops: at this moment the system holds the phase wires and no
    // earth wire yet.
    system.phaseConductorCount = system.size();
    for (int e = 0; e < static_cast<int>(line.earthWires.size()); ++e) {
        const EarthWire& earth = line.earthWires[static_cast<std::size_t>(e)];
        if (system.Append({earth.position.x, earth.position.y, earth.radius}))
            wires.sources.push_back({-1, e});
    }
    return wires;
}

}  // namespace line
