#pragma once

// What the report of a line with a span of calculation heights says besides the report of one height: the
// span in its header, and beside each point's field the height it is from.

#include <string>

#include "engine/field.h"
#include "engine/magnetic_field.h"
#include "line/line.h"
#include "line/line_computation.h"

namespace line {

// The header's line of where the field was computed: "Natężenie pola zostało obliczone na wysokości = 1.8 [m]",
// or for a span "… na wysokościach od 0.3 do 2 [m] co 0.1 [m], w każdym punkcie największe".
std::string CalculationHeightLine(const Line& line);

// The field's table as the engine's field section lays it out, each row followed by the height it is from.
std::string FieldSectionAtHeights(const engine::FieldProfile& profile, const Profile& heightOf);

// The flux density's rows, each followed by the height it is from when `heightOf` is given.
std::string MagneticRows(const engine::MagneticProfile& profile, const Profile* heightOf);

}  // namespace line
