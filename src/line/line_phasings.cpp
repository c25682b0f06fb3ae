#include "line/line_phasings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace line {
namespace {

constexpr std::size_t Points = engine::ProfilePointCount;
constexpr int OrderCount = 6;

// Complex components at every point: Ex and Ey, or Bx and By.
using Components = engine::FieldComponents;

// The electric field of some of the line's phase positions and, when it has currents, their magnetic field.
struct Fields {
    Components E{};
    Components B{};
};

void Sum(Components& sum, const Components& a, const Components& b)
{
#pragma omp simd
    for (std::size_t k = 0; k < Points; ++k) {
        sum.xRe[k] = a.xRe[k] + b.xRe[k];
        sum.xIm[k] = a.xIm[k] + b.xIm[k];
        sum.yRe[k] = a.yRe[k] + b.yRe[k];
        sum.yIm[k] = a.yIm[k] + b.yIm[k];
    }
}

// The field of one phase position held at the potential v, or carrying the current v, from that of the
// position at 1 kV or 1 A (real): the fields are linear in the potentials and in the currents.
void AddScaled(Components& sum, const Components& unit, engine::Phasor v)
{
    for (std::size_t k = 0; k < Points; ++k) {
        sum.xRe[k] += unit.xRe[k] * v.re;
        sum.xIm[k] += unit.xRe[k] * v.im;
        sum.yRe[k] += unit.yRe[k] * v.re;
        sum.yIm[k] += unit.yRe[k] * v.im;
    }
}

// A wire's phase position among those of every circuit, circuit by circuit: 3·circuit + position.
std::size_t PositionOf(const WireSource& source)
{
    return static_cast<std::size_t>(source.circuit) * PhaseCount + static_cast<std::size_t>(source.index);
}

// The charges of every phase position of every circuit on its own, held at 1 kV, all other wires at 0: row i
// holds wire i's charge in every position's case. All positions come from one solve on the factored matrix,
// a real right-hand side each.
std::vector<double> UnitCharges(const LineSolver& solver)
{
    const LineWires& wires = solver.wires();
    const auto n = static_cast<std::size_t>(wires.system.size());
    const std::size_t positions = solver.line().circuits.size() * PhaseCount;
    // Row i holds wire i's potential in every position's case: 1 in its own position's, else 0.
    std::vector<double> charges(n * positions);
    for (std::size_t i = 0; i < n; ++i) {
        if (wires.sources[i].circuit >= 0)
            charges[i * positions + PositionOf(wires.sources[i])] = 1.0;
    }
    solver.potentialFactor().Solve(charges, static_cast<int>(positions));
    return charges;
}

// The fields at the calculation height `height` (its index) of every phase position of every circuit on its
// own, of its unit charges; and, when the line has currents, carrying 1 A shared by the position's bundle,
// no other wire any.
std::vector<std::array<Fields, PhaseCount>> UnitFields(const LineSolver& solver, const std::vector<double>& charges,
                                                       std::size_t height)
{
    const LineWires& wires = solver.wires();
    const auto n = static_cast<std::size_t>(wires.system.size());
    const bool magnetic = !solver.magneticGeometries().empty();
    const engine::FieldGeometry geometry = solver.Geometry(height);
    std::vector<std::array<Fields, PhaseCount>> fields(solver.line().circuits.size());
    const std::size_t positions = fields.size() * PhaseCount;

    for (std::size_t c = 0; c < fields.size(); ++c) {
        const engine::Phasor wireShare = WireShare({1.0, 0.0}, solver.line().circuits[c].bundle);
        for (std::size_t p = 0; p < PhaseCount; ++p) {
            const std::size_t position = c * PhaseCount + p;
            engine::ChargeVector q(n);
            engine::CurrentVector I(n);
            for (std::size_t i = 0; i < n; ++i) {
                q[i] = {charges[i * positions + position], 0.0};
                if (wires.sources[i].circuit >= 0 && PositionOf(wires.sources[i]) == position)
                    I[i] = wireShare;
            }
            Fields& field = fields[c][p];
            field.E = geometry.Components(q);
            if (magnetic)
                field.B = solver.magneticGeometries()[height].Components(I);
        }
    }
    return fields;
}

// `values` at the points where they exceed `largest`'s, or everywhere for the first height.
void TakeLarger(Profile& largest, const Profile& values, bool first)
{
    for (std::size_t k = 0; k < Points; ++k)
        if (first || values[k] > largest[k])
            largest[k] = values[k];
}

// Whether two profiles of |E| (or of B) are the same field, as they stand or mirrored in the line axis (point k at
// x = (k − 50)·s mirrors point 100 − k; point 100 has no mirror), to a tolerance far above rounding
// and far below any difference a phase order makes.
bool SameField(const Profile& a, const Profile& b, double tolerance)
{
    bool same = true;
    bool mirrored = true;
    for (std::size_t k = 0; k < Points && (same || mirrored); ++k) {
        same = same && std::abs(a[k] - b[k]) <= tolerance;
        if (k + 1 < Points)
            mirrored = mirrored && std::abs(a[k] - b[Points - 2 - k]) <= tolerance;
    }
    return same || mirrored;
}

}  // namespace

const std::vector<CircuitPhasing>& CircuitOrders()
{
    static const std::vector<CircuitPhasing> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                       {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    return orders;
}

PhasingComparison ComparePhasings(const LineSolver& solver)
{
    const Line& line = solver.line();
    const auto circuits = static_cast<int>(line.circuits.size());
    const bool magnetic = !solver.magneticGeometries().empty();
    PhasingComparison comparison;
    comparison.variedCircuits = std::min(circuits, MaxVariedCircuits);
    const std::vector<double> charges = UnitCharges(solver);
    const Profile& x = solver.x();

    // Every combination, the first circuit's order the slowest to change, so that the given one comes first.
    int count = 1;
    for (int c = 0; c < comparison.variedCircuits; ++c)
        count *= OrderCount;
    comparison.phasingCount = count;
    std::vector<Profile> E(static_cast<std::size_t>(count));
    std::vector<Profile> B(magnetic ? static_cast<std::size_t>(count) : 0);
    auto ordersOf = [&](int index) {
        std::vector<int> orders(static_cast<std::size_t>(comparison.variedCircuits));
        for (int c = comparison.variedCircuits - 1; c >= 0; --c, index /= OrderCount)
            orders[static_cast<std::size_t>(c)] = index % OrderCount;
        return orders;
    };
    // At each calculation height every phasing's field, each point keeping its largest over the heights.
    for (std::size_t h = 0; h < solver.heights().size(); ++h) {
        const auto unit = UnitFields(solver, charges, h);
        // Each varied circuit's fields in each of its orders; the other circuits' fields in their given order.
        std::vector<std::array<Fields, OrderCount>> orderFields(static_cast<std::size_t>(comparison.variedCircuits));
        Fields fixed{};
        for (int c = 0; c < circuits; ++c) {
            const auto ci = static_cast<std::size_t>(c);
            const engine::PhaseVoltages& voltages = solver.voltages()[ci];
            for (int o = 0; o < (c < comparison.variedCircuits ? OrderCount : 1); ++o) {
                const CircuitPhasing& order = CircuitOrders()[static_cast<std::size_t>(o)];
                Fields& field = c < comparison.variedCircuits ? orderFields[ci][static_cast<std::size_t>(o)] : fixed;
                for (int p = 0; p < PhaseCount; ++p) {
                    const Fields& position = unit[ci][static_cast<std::size_t>(p)];
                    const int phase = order[static_cast<std::size_t>(p)];
                    AddScaled(field.E, position.E, PhaseVoltage(voltages, phase));
                    if (magnetic)
                        AddScaled(field.B, position.B, solver.currents()[ci][static_cast<std::size_t>(phase)]);
                }
            }
        }
        // The sums of the other circuits' fields and the first c + 1 varied circuits', kept from one phasing to
        // the next: only the circuits from the first whose order changed are added again, and in the order
        // of a sum from scratch, so that every sum is the same to the last bit.
        std::vector<Fields> partial(orderFields.size());
        std::vector<int> previous;
        for (int index = 0; index < count; ++index) {
            const auto i = static_cast<std::size_t>(index);
            const std::vector<int> orders = ordersOf(index);
            std::size_t changed = 0;
            while (changed < previous.size() && previous[changed] == orders[changed])
                ++changed;
            for (std::size_t c = changed; c < orders.size(); ++c) {
                const Fields& before = c == 0 ? fixed : partial[c - 1];
                const Fields& part = orderFields[c][static_cast<std::size_t>(orders[c])];
                Sum(partial[c].E, before.E, part.E);
                if (magnetic)
                    Sum(partial[c].B, before.B, part.B);
            }
            previous = orders;
            const Fields& field = partial.empty() ? fixed : partial.back();
            TakeLarger(E[i], FieldModulus(engine::ProfileOf(field.E, x)), h == 0);
            if (magnetic)
                TakeLarger(B[i], engine::MagneticProfileOf(field.B, x).B, h == 0);
        }
    }
    std::vector<Peak> peaks(E.size());
    std::vector<Peak> peaksB(B.size());
    for (std::size_t i = 0; i < E.size(); ++i) {
        peaks[i] = LargestOf(E[i], x);
        if (magnetic)
            peaksB[i] = LargestOf(B[i], x);
    }

    // Ranked by the largest |E|; a phasing joins the first result before it whose fields are the same.
    std::vector<int> byPeak(static_cast<std::size_t>(count));
    std::iota(byPeak.begin(), byPeak.end(), 0);
    std::stable_sort(byPeak.begin(), byPeak.end(), [&](int a, int b) {
        return peaks[static_cast<std::size_t>(a)].value < peaks[static_cast<std::size_t>(b)].value;
    });
    // Tolerances far above rounding and far below any difference a phase order makes.
    const double highest = peaks[static_cast<std::size_t>(byPeak.back())].value;
    const double tolerance = 1e-9 * (highest > 0 ? highest : 1.0);
    double highestB = 0.0;
    for (const Peak& peak : peaksB)
        highestB = std::max(highestB, peak.value);
    const double toleranceB = 1e-9 * (highestB > 0 ? highestB : 1.0);
    auto sameFields = [&](int a, int b) {
        const auto i = static_cast<std::size_t>(a);
        const auto j = static_cast<std::size_t>(b);
        return SameField(E[i], E[j], tolerance) && (!magnetic || SameField(B[i], B[j], toleranceB));
    };
    std::vector<int> firstOf;  // per result, the phasing that stands for it
    for (const int index : byPeak) {
        const Peak& peak = peaks[static_cast<std::size_t>(index)];
        PhasingResult* joined = nullptr;
        for (std::size_t r = comparison.ranked.size(); r-- > 0;) {
            if (comparison.ranked[r].largestE.value < peak.value - tolerance)
                break;
            if (sameFields(firstOf[r], index)) {
                joined = &comparison.ranked[r];
                if (index < firstOf[r])
                    firstOf[r] = index;
                break;
            }
        }
        if (joined) {
            ++joined->equals;
            joined->includesGiven = joined->includesGiven || index == 0;
        } else {
            comparison.ranked.push_back({{}, 1, index == 0, peak, std::nullopt});
            firstOf.push_back(index);
        }
    }
    for (std::size_t r = 0; r < comparison.ranked.size(); ++r) {
        Phasing phasing = GivenPhasing(line);
        const std::vector<int> orders = ordersOf(firstOf[r]);
        for (std::size_t c = 0; c < orders.size(); ++c)
            phasing[c] = CircuitOrders()[static_cast<std::size_t>(orders[c])];
        PhasingResult& result = comparison.ranked[r];
        result.phasing = phasing;
        result.largestE = peaks[static_cast<std::size_t>(firstOf[r])];
        if (magnetic)
            result.largestB = peaksB[static_cast<std::size_t>(firstOf[r])];
    }

    // The same results ranked by the largest B; those of equal B keep their order by |E|.
    if (magnetic) {
        comparison.rankedByB = comparison.ranked;
        std::stable_sort(comparison.rankedByB.begin(), comparison.rankedByB.end(),
                         [](const PhasingResult& a, const PhasingResult& b) {
                             return a.largestB->value < b.largestB->value;
                         });
    }
    return comparison;
}

}  // namespace line
