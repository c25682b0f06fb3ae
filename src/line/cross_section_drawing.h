#pragma once

// The cross-section of an own line as the editor shows it, and what a screen reader says of it.

#include <optional>
#include <string>
#include <vector>

#include "line/cross_section_scale.h"
#include "line/field_map.h"
#include "line/line.h"
#include "line/wire_pick.h"
#include "platform/colour.h"
#include "platform/device.h"

namespace line {

// The colour of a circuit's wires and phase letters, counted from 0; each of the eight circuits its own.
platform::Colour CircuitColour(int circuit);

// Draws the cross-section over the whole area of `scale`, from (0, 0) in the text mapping mode:
// a white background, the line axis dash-dotted, the ground with metre numbers along it, a height ruler at
// the left, the calculation height as a dashed line labelled with its height, every wire of every bundle
// as a filled circle in its circuit's colour (earth wires black), the phase letter beside each phase
// position, and a ring around the selected wire. Every pen, brush, font and text colour selected is put
// back before the next part is drawn.
//
// The editor may lay more over it: a field map over the area of the scale (CrossSectionGrid) in place of the
// white background, with its limits' isolines, the wires then outlined in black so that they stand out of
// any colour of it; and a dashed black ring, wider than the selection's, round each phase position that
// comes near corona onset.
struct CrossSectionLayers {
    const MapGrid* map = nullptr;
    std::vector<double> mapLimits;
    std::string mapCaption;  // the field and its unit over the map's colour scale, "|E| [kV/m]"
    std::vector<WirePick> nearCorona;
};
void DrawCrossSection(platform::Device& device, const Line& line, const CrossSectionScale& scale,
                      const std::optional<WirePick>& selected, const CrossSectionLayers& layers = {});

// The wires in words, circuit by circuit and then the earth wires:
// "Tor 1 (Linia 400 kV): faza A x = -10.5 m, y = 22 m; faza B …; Przewód odgromowy 1: x = 0 m, y = 34 m."
std::string DescribeCrossSection(const Line& line);

// One wire in words, as a reader hears the selected one: "Tor 2, faza B, x = 6 m, y = 24 m",
// "Przewód odgromowy 1, x = 0 m, y = 34 m". The wire must be one of the line's.
std::string DescribeWire(const Line& line, const WirePick& wire);

}  // namespace line
