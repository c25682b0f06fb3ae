#include "line/field_map.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "line/calculation_range.h"

namespace line {
namespace {

constexpr int BlockCount = MapColumns / engine::ProfilePointCount;

// The line's wires moved by −offset across, so that a block of calculation points x_k = (k − 50)·t
// lies at x_k + offset relative to the wires as they stand.
engine::ConductorSystem Shifted(const engine::ConductorSystem& system, double offset)
{
    engine::ConductorSystem shifted(system.size());
    for (int i = 1; i <= system.size(); ++i) {
        engine::Conductor c = system(i);
        c.x -= offset;
        shifted.Append(c);
    }
    return shifted;
}

// The block of map columns b·100 … b·100 + 99 as the calculation points of step t: column j lies at
// x_0 + j·t, point k of the block at (k − 50)·t, so the wires move by x_0 + (100·b + 49)·t.
std::array<engine::ConductorSystem, BlockCount> Blocks(const engine::ConductorSystem& system,
                                                       const std::vector<double>& x, double t)
{
    std::array<engine::ConductorSystem, BlockCount> blocks;
    for (int b = 0; b < BlockCount; ++b)
        blocks[static_cast<std::size_t>(b)] = Shifted(system, x.front() + (engine::ProfilePointCount * b + 49) * t);
    return blocks;
}

double Modulus(const engine::FieldComponents& field, std::size_t k)
{
    return std::sqrt(field.xRe[k] * field.xRe[k] + field.xIm[k] * field.xIm[k] + field.yRe[k] * field.yRe[k] +
                     field.yIm[k] * field.yIm[k]);
}

// Fills the grid's values row by row, each block's components from `components(block, t, y)`.
template <typename RowComponents>
void FillRows(MapGrid& grid, const std::array<engine::ConductorSystem, BlockCount>& blocks, double t,
              RowComponents components)
{
    grid.values.resize(grid.x.size() * grid.y.size());
    for (std::size_t r = 0; r < grid.y.size(); ++r) {
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const engine::FieldComponents field = components(blocks[b], t, grid.y[r]);
            double* row = grid.values.data() + r * grid.x.size() + b * engine::ProfilePointCount;
            for (std::size_t k = 0; k < engine::ProfilePointCount; ++k)
                row[k] = Modulus(field, k);
        }
    }
}

}  // namespace

std::vector<double> MapColumnsX(const Line& line)
{
    const double s = CalculationStep(line);
    const double first = engine::ProfileX(1, s);
    const double last = engine::ProfileX(engine::ProfilePointCount, s);
    std::vector<double> x(MapColumns);
    for (int j = 0; j < MapColumns; ++j)
        x[static_cast<std::size_t>(j)] = first + (last - first) * j / (MapColumns - 1);
    return x;
}

std::vector<double> MapRowsY(const LineWires& wires)
{
    double highest = 0.0;
    for (int i = 1; i <= wires.system.size(); ++i)
        highest = std::max(highest, wires.system(i).y);
    std::vector<double> y(MapRows);
    for (int r = 0; r < MapRows; ++r)
        y[static_cast<std::size_t>(r)] = MapHeadroom * highest * r / (MapRows - 1);
    return y;
}

FieldMap ComputeFieldMap(const LineSolver& solver, const LineCase& solved)
{
    FieldMap map;
    map.E.x = MapColumnsX(solver.line());
    map.E.y = MapRowsY(solver.wires());
    const double t = (map.E.x.back() - map.E.x.front()) / (MapColumns - 1);
    const auto blocks = Blocks(solver.wires().system, map.E.x, t);
    FillRows(map.E, blocks, t, [&](const engine::ConductorSystem& block, double s, double h) {
        return engine::FieldGeometry(block, s, h).Components(solved.q);
    });
    if (solved.magnetic) {
        map.B.x = map.E.x;
        map.B.y = map.E.y;
        FillRows(map.B, blocks, t, [&](const engine::ConductorSystem& block, double s, double h) {
            return engine::MagneticGeometry(block, s, h).Components(solved.magnetic->I);
        });
    }
    return map;
}

}  // namespace line
