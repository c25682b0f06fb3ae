#pragma once

// Isolines of a field on a map's grid by marching squares: in every cell the corners at or above the level
// are told from those below it, and where an edge joins one of each the line crosses it at the point that
// the values' straight interpolation along the edge gives. A cell whose four corners leave the level two
// opposite corners each (a saddle) is joined as the mean of its corners says: the two corners on the
// mean's side are connected through the cell. A cell with a non-finite corner (a wire's axis) has no line.

#include <vector>

#include "line/field_map.h"

namespace line {

struct MapPoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const MapPoint&) const = default;
};

struct IsolineSegment {
    MapPoint from;
    MapPoint to;

    bool operator==(const IsolineSegment&) const = default;
};

// The isoline of `level`, one segment per crossing pair of a cell's edges, cells taken row by row from
// the ground and each row's cells from the left. A segment runs from its cell's edge met first in the
// order bottom, right, top, left to the other.
std::vector<IsolineSegment> Isoline(const MapGrid& grid, double level);

}  // namespace line
