/*
 * Puts the positions of circuits and earth wires into words, for the whole line or for one picked
 * wire. Both go through the same coordinate formatting, so a wire reads alike in either text.
 */
#include "engine/format.h"
#include "line/cross_section_drawing.h"

namespace line {
namespace {

// The numbers as the report prints them shortest; + 0.0 turns −0 into 0, which is read without a sign.
std::string Coordinates(const Position& position)
{
    return engine::Format("x = %g m, y = %g m", position.x + 0.0, position.y + 0.0);
}

}  // namespace

std::string DescribeCrossSection(const Line& line)
{
    std::string text;
    for (std::size_t c = 0; c < line.circuits.size(); ++c) {
        const Circuit& circuit = line.circuits[c];
        // Circuits are numbered from 1 and parted by semicolons, as in "Tor 1: faza A x = …; faza
        // B x = …; faza C x = …; Tor 2 (name): faza A x = …".
        text += engine::Format("%sTor %i", c > 0 ? "; " : "", static_cast<int>(c + 1));
        text += circuit.name.empty() ? ":" : " (" + circuit.name + "):";
        for (int p = 0; p < PhaseCount; ++p)
            text += engine::Format("%s faza %c ", p > 0 ? ";" : "", PhaseName(p)) +
                    Coordinates(circuit.positions[static_cast<std::size_t>(p)]);
    }
    for (std::size_t e = 0; e < line.earthWires.size(); ++e)
        text += engine::Format("; Przewód odgromowy %i: ", static_cast<int>(e + 1)) +
                Coordinates(line.earthWires[e].position);
    return text + ".";
}

std::string DescribeWire(const Line& line, const WirePick& wire)
{
    // The pick's index counts from 0 within its own kind, so index 0 reads as 1 for a circuit and
    // for an earth wire alike; the phase matters only for a circuit.
    const std::string name = wire.kind == WirePick::Kind::EarthWire
                                 ? engine::Format("Przewód odgromowy %i", wire.index + 1)
                                 : engine::Format("Tor %i, faza %c", wire.index + 1, PhaseName(wire.phase));
    return name + ", " + Coordinates(PositionOf(line, wire));
}

}  // namespace line
