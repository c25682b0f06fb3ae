#pragma once

// The field of a solved line over the area its cross-section drawing shows, to be drawn under the wires:
// MapColumns × MapRows points evenly between the columns the drawing shows the line in, and from the ground
// up to its top margin, placed by the drawing's own scale, so that the map lies where the drawing puts the
// metres and every wire stands on its own field.

#include "line/cross_section_scale.h"
#include "line/field_map.h"
#include "line/line_clearance.h"
#include "line/line_computation.h"
#include "line/line_wires.h"

namespace line {

// The grid's points over the drawing's area, with no values yet: MapColumns / coarsening across and
// MapRows / coarsening up (a coarser map, a ninth of the points at 3, for a drawing that changes
// faster than the full one is made).
MapGrid CrossSectionGrid(const CrossSectionScale& scale, int coarsening = 1);

// |E| (kV/m) or B (µT) of `solved`, a phasing computed on `wires`, at the points of
// CrossSectionGrid(scale, coarsening), summed from the charges (each with its image in the ground) or the
// currents directly. B needs a phasing with currents; without them the map holds no values.
MapGrid CrossSectionFieldMap(const LineWires& wires, const LineCase& solved, const CrossSectionScale& scale,
                             Field field, int coarsening = 1);

}  // namespace line
