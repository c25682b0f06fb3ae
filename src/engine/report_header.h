#pragma once

// Blocks of a report's header that describe the conductors, as the exercises' reports and the own line's
// print them alike: UTF-8, every line ending with CR LF; a block that the header follows with a blank line
// carries that blank line itself.

#include <string>

namespace engine {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// "Liczba przewodów w wiązce = n", blank line.
std::string BundleCountBlock(int bundleSize);

// "Faza A" and the x and y of position A with two decimals; then B and C alike.
std::string PhaseCoordinatesBlock(Point A, Point B, Point C);

// The x and y of an earth wire with two decimals, without heading.
std::string EarthWireCoordinates(Point earthWire);

// "Promień przewodów fazowych = r [m]".
std::string PhaseRadiusLine(double r);

}  // namespace engine
