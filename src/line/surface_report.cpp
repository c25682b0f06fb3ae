/*
 * Turns an already computed surface field into text in two forms, a Polish section to read and a
 * CSV to process further. Both go through the wires in their stored order and shift circuit
 * numbers from 0 to count from 1; the one value worked out here is the ratio of the largest field
 * to the onset.
 */
#include "line/surface_report.h"

#include <cstddef>

#include "engine/format.h"

namespace line {

std::string SurfaceFieldSection(const Line& line, const SurfaceField& field)
{
    using engine::Format;
    std::string text = "\r\n\r\nNatężenie pola na powierzchni przewodów fazowych (wartość skuteczna, największa z ";
    text += Format("%i punktów obwodu)\r\n\r\n", SurfacePointCount);
    text += "Tor\t faza\t przewód\t x [m]\t y [m]\t |E| [kV/cm]\r\n";
    for (const WireSurfaceField& wire : field.wires)
        text += Format("%i\t %c\t %i\t %f\t %f\t %f\r\n", wire.circuit + 1, PhaseName(wire.phase), wire.wire, wire.at.x,
                       wire.at.y, wire.gradient);
    text += Format("\r\nPróg ulotu widocznego (wzór Peeka), współczynnik powierzchni m = %g, względna gęstość "
                   "powietrza = %g\r\n\r\n",
                   line.surfaceFactor.value_or(DefaultSurfaceFactor), line.airDensity.value_or(DefaultAirDensity));
    for (std::size_t c = 0; c < field.circuits.size(); ++c) {
        const CircuitSurfaceField& circuit = field.circuits[c];
        // A ratio of 1 or more means the largest field reaches the onset: 15 against 20 kV/cm
        // gives 0.750.
        text += Format("Tor nr %i: największe = %f [kV/cm], średnie = %f [kV/cm], próg ulotu = %f [kV/cm], "
                       "największe / próg = %.3f\r\n",
                       static_cast<int>(c + 1), circuit.largest, circuit.mean, circuit.onset,
                       circuit.largest / circuit.onset);
    }
    return text;
}

std::string SurfaceFieldCsv(const SurfaceField& field)
{
    std::string csv = "circuit,phase,wire,x,y,gradient,onset\n";
    for (const WireSurfaceField& wire : field.wires) {
        // The onset belongs to the circuit, so each of its wires repeats it. The circuit number
        // must be a valid index into field.circuits, as [] does not check it.
        const double onset = field.circuits[static_cast<std::size_t>(wire.circuit)].onset;
        // 17 significant digits let a reader get back exactly the same double.
        csv += engine::Format("%i,%c,%i,%.17g,%.17g,%.17g,%.17g\n", wire.circuit + 1, PhaseName(wire.phase), wire.wire,
                              wire.at.x, wire.at.y, wire.gradient, onset);
    }
    return csv;
}

}  // namespace line
