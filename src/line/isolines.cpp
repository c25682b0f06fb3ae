#include "line/isolines.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace line {
namespace {

// A cell's edges: 0 bottom, 1 right, 2 top, 3 left.
enum Edge { Bottom, Right, Top, Left };
struct EdgePair {
    Edge a;
    Edge b;
};

// The cell's corners by their bit in the cell's case: 1 bottom left, 2 bottom right, 4 top right,
// 8 top left, a bit set where the corner is at or above the level.
struct Cell {
    std::array<double, 4> value;  // bottom left, bottom right, top right, top left
    std::array<MapPoint, 4> corner;
};

MapPoint Crossing(const Cell& cell, Edge edge, double level)
{
    constexpr std::array<std::array<int, 2>, 4> ends = {{{0, 1}, {1, 2}, {3, 2}, {0, 3}}};
    const auto [i, j] = ends[static_cast<std::size_t>(edge)];
    const double t = (level - cell.value[static_cast<std::size_t>(i)]) /
                     (cell.value[static_cast<std::size_t>(j)] - cell.value[static_cast<std::size_t>(i)]);
    const MapPoint& p = cell.corner[static_cast<std::size_t>(i)];
    const MapPoint& q = cell.corner[static_cast<std::size_t>(j)];
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

// The edges each case joins, at most two pairs; the saddles 5 and 10 as their corners' mean decides.
std::vector<EdgePair> Joined(int cornerCase, bool centreAbove)
{
    switch (cornerCase) {
    case 1: case 14: return {{Bottom, Left}};
    case 2: case 13: return {{Bottom, Right}};
    case 3: case 12: return {{Right, Left}};
    case 4: case 11: return {{Right, Top}};
    case 6: case 9: return {{Bottom, Top}};
    case 7: case 8: return {{Top, Left}};
    case 5: return centreAbove ? std::vector<EdgePair>{{Bottom, Right}, {Top, Left}}
                               : std::vector<EdgePair>{{Bottom, Left}, {Right, Top}};
    case 10: return centreAbove ? std::vector<EdgePair>{{Bottom, Left}, {Right, Top}}
                                : std::vector<EdgePair>{{Bottom, Right}, {Top, Left}};
    default: return {};
    }
}

}  // namespace

std::vector<IsolineSegment> Isoline(const MapGrid& grid, double level)
{
    std::vector<IsolineSegment> segments;
    if (grid.x.size() < 2 || grid.y.size() < 2 || grid.values.size() != grid.x.size() * grid.y.size())
        return segments;
    for (std::size_t r = 0; r + 1 < grid.y.size(); ++r) {
        for (std::size_t c = 0; c + 1 < grid.x.size(); ++c) {
            const Cell cell{{grid.at(c, r), grid.at(c + 1, r), grid.at(c + 1, r + 1), grid.at(c, r + 1)},
                            {{{grid.x[c], grid.y[r]},
                              {grid.x[c + 1], grid.y[r]},
                              {grid.x[c + 1], grid.y[r + 1]},
                              {grid.x[c], grid.y[r + 1]}}}};
            int cornerCase = 0;
            bool finite = true;
            for (std::size_t i = 0; i < cell.value.size(); ++i) {
                finite = finite && std::isfinite(cell.value[i]);
                cornerCase |= cell.value[i] >= level ? 1 << i : 0;
            }
            if (!finite)
                continue;
            const double mean = (cell.value[0] + cell.value[1] + cell.value[2] + cell.value[3]) / 4;
            for (const EdgePair& pair : Joined(cornerCase, mean >= level))
                segments.push_back({Crossing(cell, pair.a, level), Crossing(cell, pair.b, level)});
        }
    }
    return segments;
}

}  // namespace line
