#pragma once

// A field map drawn on a device: the field's colour over the cross-section on a logarithmic scale, its
// isolines, the ground, the computation height and the wires, and the colour scale with its unit.

#include <array>
#include <string>
#include <vector>

#include "line/cross_section_scale.h"
#include "line/field_map.h"
#include "platform/colour.h"
#include "platform/device.h"

namespace line {

// What one map panel shows.
struct MapPanel {
    MapGrid grid;
    std::vector<double> limits;  // isolines drawn 2 pixels wide
    std::string unit;            // "kV/m" or "µT"
    std::string title;           // "|E|" or "|B|"
    std::vector<double> heights;  // the computation height, or a span's lowest and highest, m
    std::vector<Position> wires;
};

// The colour scale: whole decades from the decade at or below the largest finite value's four decades
// down (or the smallest positive value's decade, if higher) up to the decade at or above the largest.
struct LogScale {
    double low = 1.0;
    double high = 10.0;
};
LogScale ScaleOf(const MapGrid& grid);

// The colour of `value` on the scale: from dark blue at its low end through cyan, green and yellow to red
// at its high end, linear in log10(value); values beyond either end take that end's colour.
platform::Colour ScaleColour(const LogScale& scale, double value);

// The number of bands the colour scale's bar is drawn in.
inline constexpr int ScaleBands = 64;

// The colour scale in its bands, each an equal step of log10 from the scale's low end: the colour of the
// band a value falls in is ScaleColour() at the band's middle, the first band's below the scale and for a
// value that is not a number, the last band's above it. The bands' bounds are worked out once, so that
// a value's band takes comparisons only.
class BandedScale {
public:
    explicit BandedScale(const LogScale& scale);
    platform::Colour Colour(double value) const;

private:
    std::array<double, ScaleBands - 1> inner_{};  // the bounds between neighbouring bands, increasing
    std::array<platform::Colour, ScaleBands> colours_{};
};

// The isolines drawn: every limit, and the whole decades of the scale strictly inside it that are no limit.
std::vector<double> MapLevels(const LogScale& scale, const std::vector<double>& limits);

// Draws the panels one above the other over width × height pixels from (0, 0), in the text mapping mode,
// on a white background: each panel's cells filled with the colour of their corners' mean, its levels'
// isolines in black (the limits 2 pixels wide, the decades 1), the ground as a black line, the
// computation height dashed, the wires as black squares, metres along x and y at the bottom and left, the
// colour scale at the right with its decades, and the field with its unit above the area ("|E| [kV/m]"). Sizes follow the width: fonts
// and margins are those of a map as wide as a chart (CWykres::NominalClientWidth), scaled.
void DrawFieldMap(platform::Device& device, const std::vector<MapPanel>& panels, int width, int height);

// A map laid over the area of a cross-section drawing, where the drawing's scale puts the grid's metres: each
// cell in the colour of the band its corners' mean falls in, so that the map shows the bands of the colour
// scale's bar, and the isolines of its levels as DrawFieldMap() draws them, 1 and 2 pixels wide. `colours`
// is the grid's own scale, ScaleOf(grid).
void DrawMapOnCrossSection(platform::Device& device, const MapGrid& grid, const LogScale& colours,
                           const std::vector<double>& limits, const CrossSectionScale& scale);

// The panels of a line's map: |E|, and |B| when the map holds it.
std::vector<MapPanel> MapPanels(const FieldMap& map, const Line& line, const LineWires& wires);

}  // namespace line
