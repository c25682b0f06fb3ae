/*
 * Formats the conductor part of a report header as UTF-8 text; each function returns its own
 * string, and the caller joins the blocks in order.
 */
#include "engine/report_header.h"

#include "engine/format.h"

namespace engine {

std::string BundleCountBlock(int bundleSize)
{
    return Format("Liczba przewodów w wiązce = %i\r\n\r\n", bundleSize);
}

std::string PhaseCoordinatesBlock(Point A, Point B, Point C)
{
    auto phase = [](const char* name, Point p) {
        return Format("Faza %s\r\n"
                      "współrzędna x przewodu fazowego = %.2f [m]\r\n"
                      "współrzędna y przewodu fazowego = %.2f [m]\r\n",
                      name, p.x, p.y);
    };
    return phase("A", A) + phase("B", B) + phase("C", C);
}

std::string EarthWireCoordinates(Point earthWire)
{
    return Format("współrzędna x przewodu odgromowego = %.2f [m]\r\n"
                  "współrzędna y przewodu odgromowego = %.2f [m]\r\n",
                  earthWire.x, earthWire.y);
}

std::string PhaseRadiusLine(double r)
{
    // Radii print with six decimals where coordinates get two: 0.0125 appears as 0.012500, but two
    // decimals would show 0.01.
    return Format("Promień przewodów fazowych = %f [m]\r\n", r);
}

}  // namespace engine
