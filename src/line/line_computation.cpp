/*
 * Turns a line and a phasing into its electric field and, when it carries currents, its magnetic
 * field. The LineSolver constructor prepares what does not depend on phasing, so Solve can run for
 * one phasing after another without factoring the matrix again. Solve sets wire potentials, solves
 * for the charges and merges the field of each calculation height into one profile, point by
 * point. SolveMagnetic does the same with wire currents. Both take their peaks from the merged
 * profile, so those come last.
 */
#include "line/line_computation.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "line/calculation_heights.h"
#include "line/calculation_range.h"

namespace line {

Phasing GivenPhasing(const Line& line)
{
    return Phasing(line.circuits.size(), CircuitPhasing{0, 1, 2});
}

Profile FieldModulus(const engine::FieldProfile& profile)
{
    Profile E{};
    for (std::size_t k = 0; k < E.size(); ++k)
        E[k] = std::sqrt(profile.Ex[k] * profile.Ex[k] + profile.Ey[k] * profile.Ey[k]);
    return E;
}

Peak LargestOf(const Profile& values, const Profile& x)
{
    // The bar a later point must pass changes only with the peak, and is worked out only then.
    std::size_t peak = 0;
    // The absolute value keeps the bar at or above the peak for negative values too. A profile of
    // equal values returns its first point.
    double bar = values[0] + PeakTie * std::abs(values[0]);
    for (std::size_t k = 1; k < values.size(); ++k) {
        if (values[k] > bar) {
            peak = k;
            bar = values[k] + PeakTie * std::abs(values[k]);
        }
    }
    return {values[peak], x[peak]};
}

engine::Phasor PhaseVoltage(const engine::PhaseVoltages& voltages, int phase)
{
    // Expects 0, 1 or 2; SolveMagnetic uses the same numbers as array indices.
    return phase == 0 ? voltages.A : phase == 1 ? voltages.B : voltages.C;
}

PhaseCurrents MakePhaseCurrents(const Circuit& circuit)
{
    PhaseCurrents currents{};
    // A circuit without a current still gets three zero phasors, so currents_ keeps one entry per
    // circuit.
    if (!circuit.current)
        return currents;
    constexpr std::array<double, PhaseCount> voltageAngles = {0.0, 120.0, -120.0};
    for (std::size_t p = 0; p < currents.size(); ++p) {
        // With 100 A and an angle of 30°, A lies at −30° (86.6, −50), B at 90° (0, 100) and C at
        // −150° (−86.6, −50).
        const double angle = (voltageAngles[p] - circuit.currentAngle) * std::numbers::pi / 180.0;
        currents[p] = {*circuit.current * std::cos(angle), *circuit.current * std::sin(angle)};
    }
    return currents;
}

engine::Phasor WireShare(engine::Phasor current, int bundle)
{
    // `bundle` must be at least 1.
    return {current.re / bundle, current.im / bundle};
}

namespace {

// The calculation points' x, where the field factors place them: building those factors for the x alone
// would cost as much as a profile.
Profile CalculationPointsX(double step)
{
    Profile x{};
    // ProfileX counts points from 1, the array from 0.
    for (int k = 1; k <= engine::ProfilePointCount; ++k)
        x[static_cast<std::size_t>(k - 1)] = engine::ProfileX(k, step);
    return x;
}

}  // namespace

// The initializers read the members line_, wires_ and step_, so these must stay declared ahead of
// what is built from them.
LineSolver::LineSolver(const Line& line)
    : line_(line),
      wires_(BuildWires(line_)),
      potentialFactor_(engine::BuildPotentialMatrix(wires_.system)),
      step_(CalculationStep(line_)),
      heights_(CalculationHeights(line_)),
      x_(CalculationPointsX(step_))
{
    for (const Circuit& circuit : line_.circuits)
        voltages_.push_back(engine::MakePhaseVoltages(circuit.voltage));
    // magneticGeometries_ left empty is how Solve knows that there is no magnetic case to compute.
    if (HasCurrents(line_)) {
        for (const double height : heights_)
            magneticGeometries_.emplace_back(wires_.system, step_, height);
        for (const Circuit& circuit : line_.circuits)
            currents_.push_back(MakePhaseCurrents(circuit));
    }
}

engine::FieldGeometry LineSolver::Geometry(std::size_t height) const
{
    return engine::FieldGeometry(wires_.system, step_, heights_[height]);
}

namespace {

// At each point where `modulus` at the height `height` exceeds what `largest` holds (or where the first
// height is taken), the values of that height: its modulus, its components `take` copies, the height.
template <class Take>
void TakeWhereLarger(const Profile& modulus, double height, bool first, Profile& largest, Profile& heightOf, Take take)
{
    for (std::size_t k = 0; k < modulus.size(); ++k) {
        // `first` is needed because `largest` starts at zero: a modulus of 0 would otherwise never
        // be taken and its x would stay unset. On a tie the earlier height stays.
        if (first || modulus[k] > largest[k]) {
            largest[k] = modulus[k];
            heightOf[k] = height;
            take(k);
        }
    }
}

}  // namespace

LineCase LineSolver::Solve(const Phasing& phasing) const
{
    LineCase solved;
    solved.phasing = phasing;
    const engine::ConductorSystem& system = wires_.system;
    solved.V.resize(static_cast<std::size_t>(system.size()));
    for (std::size_t i = 0; i < solved.V.size(); ++i) {
        const WireSource& source = wires_.sources[i];
        if (source.circuit >= 0) {
            const auto c = static_cast<std::size_t>(source.circuit);
            // The phasing maps position to phase: with {1, 0, 2} the wire on position A gets B's
            // voltage. Earth wires, whose circuit is negative, are skipped.
            solved.V[i] = PhaseVoltage(voltages_[c], phasing[c][static_cast<std::size_t>(source.index)]);
        }
    }
    // The charges do not depend on the calculation height, so one solve serves every height.
    solved.q = engine::SolveCharges(potentialFactor_, solved.V);
    for (std::size_t h = 0; h < heights_.size(); ++h) {
        const engine::FieldProfile profile = Geometry(h).Profile(solved.q);
        TakeWhereLarger(FieldModulus(profile), heights_[h], h == 0, solved.E, solved.heightOfE, [&](std::size_t k) {
            solved.profile.x[k] = profile.x[k];
            solved.profile.Ex[k] = profile.Ex[k];
            solved.profile.Ey[k] = profile.Ey[k];
        });
    }
    // This is the largest |Ey| among the values kept for the largest |E|. If one height gives |Ex|
    // 3 and |Ey| 4 and another 0 and 4.5, the first is kept (5 against 4.5), and |Ey| counts as 4.
    solved.largestEy = LargestOf(solved.profile.Ey, solved.profile.x);
    solved.largestE = LargestOf(solved.E, solved.profile.x);
    if (!magneticGeometries_.empty())
        solved.magnetic = SolveMagnetic(phasing);
    return solved;
}

MagneticCase LineSolver::SolveMagnetic(const Phasing& phasing) const
{
    MagneticCase solved;
    solved.I.resize(wires_.sources.size());
    for (std::size_t i = 0; i < solved.I.size(); ++i) {
        const WireSource& source = wires_.sources[i];
        if (source.circuit >= 0) {
            const auto c = static_cast<std::size_t>(source.circuit);
            const int phase = phasing[c][static_cast<std::size_t>(source.index)];
            // The current is divided among the bundle's wires, whereas in Solve each wire takes
            // the full phase voltage.
            solved.I[i] = WireShare(currents_[c][static_cast<std::size_t>(phase)], line_.circuits[c].bundle);
        }
    }
    for (std::size_t h = 0; h < heights_.size(); ++h) {
        const engine::MagneticProfile profile = magneticGeometries_[h].Profile(solved.I);
        // The choice goes by B alone, so a point's heightOfB may differ from its heightOfE.
        TakeWhereLarger(profile.B, heights_[h], h == 0, solved.profile.B, solved.heightOfB, [&](std::size_t k) {
            solved.profile.x[k] = profile.x[k];
            solved.profile.Bx[k] = profile.Bx[k];
            solved.profile.By[k] = profile.By[k];
        });
    }
    solved.largestB = LargestOf(solved.profile.B, solved.profile.x);
    return solved;
}

LineCase ComputeLine(const Line& line)
{
    return LineSolver(line).Solve(GivenPhasing(line));
}

}  // namespace line
