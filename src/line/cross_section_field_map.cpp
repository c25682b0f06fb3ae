#include "line/cross_section_field_map.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/magnetic_field.h"

namespace line {
namespace {

// A row's sums of the complex x and y components, one element per column.
struct RowSums {
    explicit RowSums(std::size_t columns) : xRe(columns), xIm(columns), yRe(columns), yIm(columns) {}
    std::vector<double> xRe, xIm, yRe, yIm;
};

// Adds one line charge q at (wx, wy) and its image −q at (wx, −wy) to the row at height y:
//   Ex += q·(dx / d² − dx / d'²),  Ey += q·((y − wy) / d² − (y + wy) / d'²),  dx = x − wx,
// d the distance from the wire and d' from its image. The reduced charges carry 1 / (2π ε0) already.
void AddCharge(RowSums& sums, const std::vector<double>& x, double y, double wx, double wy, engine::Phasor q)
{
    const double below = y - wy;
    const double above = y + wy;
    const std::size_t n = x.size();
    const double* px = x.data();
    double* xRe = sums.xRe.data();
    double* xIm = sums.xIm.data();
    double* yRe = sums.yRe.data();
    double* yIm = sums.yIm.data();
#pragma omp simd
    for (std::size_t c = 0; c < n; ++c) {
        const double dx = px[c] - wx;
        const double direct = 1.0 / (dx * dx + below * below);
        const double image = 1.0 / (dx * dx + above * above);
        const double gx = dx * direct - dx * image;
        const double gy = below * direct - above * image;
        xRe[c] += q.re * gx;
        xIm[c] += q.im * gx;
        yRe[c] += q.re * gy;
        yIm[c] += q.im * gy;
    }
}

// Adds one wire's current I at (wx, wy) to the row at height y: μ0·I / (2π d) at right angles to d,
//   Bx −= 0.2·I·(y − wy) / d²,  By += 0.2·I·(x − wx) / d².
void AddCurrent(RowSums& sums, const std::vector<double>& x, double y, double wx, double wy, engine::Phasor I)
{
    const double dy = y - wy;
    const std::size_t n = x.size();
    const double* px = x.data();
    double* xRe = sums.xRe.data();
    double* xIm = sums.xIm.data();
    double* yRe = sums.yRe.data();
    double* yIm = sums.yIm.data();
#pragma omp simd
    for (std::size_t c = 0; c < n; ++c) {
        const double dx = px[c] - wx;
        const double f = engine::FluxPerAmpere / (dx * dx + dy * dy);
        xRe[c] -= I.re * dy * f;
        xIm[c] -= I.im * dy * f;
        yRe[c] += I.re * dx * f;
        yIm[c] += I.im * dx * f;
    }
}

}  // namespace

MapGrid CrossSectionGrid(const CrossSectionScale& scale, int coarsening)
{
    const int columns = MapColumns / coarsening;
    const int rows = MapRows / coarsening;
    const double left = scale.ToMetres(scale.LeftColumn(), 0).x;
    const double right = scale.ToMetres(std::max(scale.RightColumn(), scale.LeftColumn() + 1), 0).x;
    const double top = scale.ToMetres(0, CrossSectionMargins::top).y;
    MapGrid grid;
    grid.x.resize(static_cast<std::size_t>(columns));
    grid.y.resize(static_cast<std::size_t>(rows));
    for (int c = 0; c < columns; ++c)
        grid.x[static_cast<std::size_t>(c)] = left + (right - left) * c / (columns - 1);
    for (int r = 0; r < rows; ++r)
        grid.y[static_cast<std::size_t>(r)] = top * r / (rows - 1);
    return grid;
}

MapGrid CrossSectionFieldMap(const LineWires& wires, const LineCase& solved, const CrossSectionScale& scale,
                             Field field, int coarsening)
{
    MapGrid grid = CrossSectionGrid(scale, coarsening);
    const bool magnetic = field == Field::Magnetic;
    if (magnetic && !solved.magnetic)
        return grid;
    const engine::ConductorSystem& system = wires.system;
    grid.values.resize(grid.x.size() * grid.y.size());
    RowSums sums(grid.x.size());
    for (std::size_t r = 0; r < grid.y.size(); ++r) {
        for (std::vector<double>* part : {&sums.xRe, &sums.xIm, &sums.yRe, &sums.yIm})
            std::fill(part->begin(), part->end(), 0.0);
        for (int i = 1; i <= system.size(); ++i) {
            const engine::Conductor& wire = system(i);
            const auto at = static_cast<std::size_t>(i - 1);
            if (magnetic)
                AddCurrent(sums, grid.x, grid.y[r], wire.x, wire.y, solved.magnetic->I[at]);
            else
                AddCharge(sums, grid.x, grid.y[r], wire.x, wire.y, solved.q[at]);
        }
        double* row = grid.values.data() + r * grid.x.size();
        for (std::size_t c = 0; c < grid.x.size(); ++c)
            row[c] = std::sqrt(sums.xRe[c] * sums.xRe[c] + sums.xIm[c] * sums.xIm[c] + sums.yRe[c] * sums.yRe[c] +
                               sums.yIm[c] * sums.yIm[c]);
    }
    return grid;
}

}  // namespace line
