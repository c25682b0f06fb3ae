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

// No field at all: what the last varied circuit adds to a sum where no circuit's order is varied.
const Fields NoFields{};

// The field of one phase position at 1 kV, and its magnetic field carrying 1 A: both real.
struct UnitField {
    engine::RealFieldComponents E;
    engine::RealFieldComponents B;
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

// The modulus at every point of the field a + b, in the form the profile of one phasing takes: |E| from
// the moduli of Ex and Ey (FieldModulus of ProfileOf), B from the squares of Bx and By (MagneticProfileOf).
enum class ModulusForm { FromModuli, FromSquares };

template <ModulusForm form>
void ModulusOfSum(Profile& modulus, const Components& a, const Components& b)
{
#pragma omp simd
    for (std::size_t k = 0; k < Points; ++k) {
        const double xRe = a.xRe[k] + b.xRe[k];
        const double xIm = a.xIm[k] + b.xIm[k];
        const double yRe = a.yRe[k] + b.yRe[k];
        const double yIm = a.yIm[k] + b.yIm[k];
        const double x2 = xRe * xRe + xIm * xIm;
        const double y2 = yRe * yRe + yIm * yIm;
        if constexpr (form == ModulusForm::FromModuli) {
            const double x = std::sqrt(x2);
            const double y = std::sqrt(y2);
            modulus[k] = std::sqrt(x * x + y * y);
        } else {
            modulus[k] = std::sqrt(x2 + y2);
        }
    }
}

// The field of one phase position held at the potential v, or carrying the current v, from that of the
// position at 1 kV or 1 A: the fields are linear in the potentials and in the currents.
void AddScaled(Components& sum, const engine::RealFieldComponents& unit, engine::Phasor v)
{
#pragma omp simd
    for (std::size_t k = 0; k < Points; ++k) {
        sum.xRe[k] += unit.x[k] * v.re;
        sum.xIm[k] += unit.x[k] * v.im;
        sum.yRe[k] += unit.y[k] * v.re;
        sum.yIm[k] += unit.y[k] * v.im;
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
// own, of its unit charges, all positions' from one pass over the wires; and, when the line has currents,
// carrying 1 A shared by the position's bundle, no other wire any.
std::vector<std::array<UnitField, PhaseCount>> UnitFields(const LineSolver& solver, const std::vector<double>& charges,
                                                          std::size_t height)
{
    const LineWires& wires = solver.wires();
    const auto n = static_cast<std::size_t>(wires.system.size());
    const bool magnetic = !solver.magneticGeometries().empty();
    std::vector<std::array<UnitField, PhaseCount>> fields(solver.line().circuits.size());
    const std::size_t positions = fields.size() * PhaseCount;
    const std::vector<engine::RealFieldComponents> E =
        solver.Geometry(height).RealComponents(charges, static_cast<int>(positions));

    for (std::size_t c = 0; c < fields.size(); ++c) {
        const engine::Phasor wireShare = WireShare({1.0, 0.0}, solver.line().circuits[c].bundle);
        for (std::size_t p = 0; p < PhaseCount; ++p) {
            const std::size_t position = c * PhaseCount + p;
            UnitField& field = fields[c][p];
            field.E = E[position];
            if (!magnetic)
                continue;
            engine::CurrentVector I(n);
            for (std::size_t i = 0; i < n; ++i) {
                if (wires.sources[i].circuit >= 0 && PositionOf(wires.sources[i]) == position)
                    I[i] = wireShare;
            }
            const engine::MagneticComponents B = solver.magneticGeometries()[height].Components(I);
            field.B = {B.xRe, B.yRe};
        }
    }
    return fields;
}

// `values` at the points where they exceed `largest`'s.
void TakeLarger(Profile& largest, const Profile& values)
{
    for (std::size_t k = 0; k < Points; ++k)
        if (values[k] > largest[k])
            largest[k] = values[k];
}

// Each varied circuit's order (an index into CircuitOrders) in the phasing `index` of the enumeration,
// the first circuit's the slowest to change.
std::array<int, MaxVariedCircuits> OrdersOf(int index, int variedCircuits)
{
    std::array<int, MaxVariedCircuits> orders{};
    for (int c = variedCircuits - 1; c >= 0; --c, index /= OrderCount)
        orders[static_cast<std::size_t>(c)] = index % OrderCount;
    return orders;
}

// The fields every phasing is added up from at one height: each varied circuit's fields in each of its
// orders, and the other circuits' fields in their given order.
struct CircuitFields {
    std::vector<std::array<Fields, OrderCount>> varied;
    Fields fixed{};
};

CircuitFields FieldsOfCircuits(const LineSolver& solver, const std::vector<std::array<UnitField, PhaseCount>>& unit,
                               std::size_t varied, bool magnetic)
{
    CircuitFields fields;
    fields.varied.resize(varied);
    for (std::size_t c = 0; c < unit.size(); ++c) {
        const engine::PhaseVoltages& voltages = solver.voltages()[c];
        for (int o = 0; o < (c < varied ? OrderCount : 1); ++o) {
            const CircuitPhasing& order = CircuitOrders()[static_cast<std::size_t>(o)];
            Fields& field = c < varied ? fields.varied[c][static_cast<std::size_t>(o)] : fields.fixed;
            for (int p = 0; p < PhaseCount; ++p) {
                const UnitField& position = unit[c][static_cast<std::size_t>(p)];
                const int phase = order[static_cast<std::size_t>(p)];
                AddScaled(field.E, position.E, PhaseVoltage(voltages, phase));
                if (magnetic)
                    AddScaled(field.B, position.B, solver.currents()[c][static_cast<std::size_t>(phase)]);
            }
        }
    }
    return fields;
}

// Every combination of the varied circuits' orders, the first circuit's the slowest to change, so that
// the given one comes first: `each(index, before, last)` for each, with the fields whose sum is the
// phasing's. The sums of the other circuits' fields and the first c + 1 varied circuits' are kept from
// one phasing to the next: only the circuits from the first whose order changed are added again, and in
// the order of a sum from scratch, so that every sum is the same to the last bit; the last varied
// circuit's fields are left for `each` to add.
template <typename Each>
void ForEachPhasing(const CircuitFields& fields, int count, bool magnetic, Each each)
{
    const std::size_t varied = fields.varied.size();
    std::vector<Fields> partial(varied > 0 ? varied - 1 : 0);
    std::array<int, MaxVariedCircuits> previous{};
    for (int index = 0; index < count; ++index) {
        const std::array<int, MaxVariedCircuits> orders = OrdersOf(index, static_cast<int>(varied));
        std::size_t changed = 0;
        while (index > 0 && changed < partial.size() && previous[changed] == orders[changed])
            ++changed;
        for (std::size_t c = changed; c < partial.size(); ++c) {
            const Fields& before = c == 0 ? fields.fixed : partial[c - 1];
            const Fields& part = fields.varied[c][static_cast<std::size_t>(orders[c])];
            Sum(partial[c].E, before.E, part.E);
            if (magnetic)
                Sum(partial[c].B, before.B, part.B);
        }
        previous = orders;
        const Fields& before = partial.empty() ? fields.fixed : partial.back();
        const Fields& last =
            varied == 0 ? NoFields : fields.varied[varied - 1][static_cast<std::size_t>(orders[varied - 1])];
        each(index, before, last);
    }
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
    const auto varied = static_cast<std::size_t>(comparison.variedCircuits);
    int count = 1;
    for (std::size_t c = 0; c < varied; ++c)
        count *= OrderCount;
    comparison.phasingCount = count;
    std::vector<Profile> E(static_cast<std::size_t>(count));
    std::vector<Profile> B(magnetic ? static_cast<std::size_t>(count) : 0);
    // At each calculation height every phasing's field, each point keeping its largest over the heights;
    // the first height's moduli are taken straight into the profiles.
    for (std::size_t h = 0; h < solver.heights().size(); ++h) {
        const CircuitFields fields = FieldsOfCircuits(solver, UnitFields(solver, charges, h), varied, magnetic);
        Profile modulus{};
        ForEachPhasing(fields, count, magnetic, [&](int index, const Fields& before, const Fields& last) {
            const auto i = static_cast<std::size_t>(index);
            ModulusOfSum<ModulusForm::FromModuli>(h == 0 ? E[i] : modulus, before.E, last.E);
            if (h > 0)
                TakeLarger(E[i], modulus);
            if (!magnetic)
                return;
            ModulusOfSum<ModulusForm::FromSquares>(h == 0 ? B[i] : modulus, before.B, last.B);
            if (h > 0)
                TakeLarger(B[i], modulus);
        });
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
        const std::array<int, MaxVariedCircuits> orders = OrdersOf(firstOf[r], comparison.variedCircuits);
        for (std::size_t c = 0; c < varied; ++c)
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
