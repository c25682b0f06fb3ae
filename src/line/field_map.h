#pragma once

// The field of an own line over its cross-section: |E| (and B when the line carries currents) on a grid of
// MapColumns × MapRows points, x from the first calculation point to the last, y from the ground to
// MapHeadroom times the highest wire's height. Each row is one height: its points are two blocks of the
// engine's calculation points (FieldGeometry and MagneticGeometry at that height), the wires shifted so that
// the blocks' points fall side by side on the map's columns.

#include <cstddef>
#include <vector>

#include "line/line_computation.h"

namespace line {

inline constexpr int MapColumns = 2 * engine::ProfilePointCount;
inline constexpr int MapRows = 100;
// The map reaches a quarter of the highest wire's height above it, so that the field around the top wires
// closes its isolines.
inline constexpr double MapHeadroom = 1.25;

// A field over the grid: the value of column c (x[c]) and row r (y[r]) at r · x.size() + c. Row 0 is the
// ground; a point that falls on a wire's axis holds a non-finite value.
struct MapGrid {
    std::vector<double> x;  // m, increasing
    std::vector<double> y;  // m, increasing
    std::vector<double> values;

    double at(std::size_t column, std::size_t row) const { return values[row * x.size() + column]; }
};

struct FieldMap {
    MapGrid E;  // |E|, kV/m
    MapGrid B;  // µT; no points when the line carries no current
};

// The map's columns: MapColumns points evenly from the line's first calculation point to its last.
std::vector<double> MapColumnsX(const Line& line);
// The map's rows: MapRows heights evenly from 0 to MapHeadroom times the highest wire's height.
std::vector<double> MapRowsY(const LineWires& wires);

// The map of one solved phasing of the solver's line.
FieldMap ComputeFieldMap(const LineSolver& solver, const LineCase& solved);

}  // namespace line
