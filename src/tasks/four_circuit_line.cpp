#include "tasks/four_circuit_line.h"

#include <cmath>

namespace tasks {
namespace {

// Line 1's bundle on one phase position followed by its image. Rt and Rb, the distances of the apex
// and of the base from the centre, depend on the side a only.
class TriangleBundle {
public:
    explicit TriangleBundle(double a) : a_(a)
    {
        if (a != 0.0) {
            Rt_ = a * a / (2 * std::sqrt(a * a - a * a / 4));
            Rb_ = std::sqrt(a * a - a * a / 4) - Rt_;
        }
    }

    void AppendWithImage(engine::ConductorSystem& system, double x, double y, double r) const
    {
        if (a_ == 0.0) {
            for (int i = 0; i < 3; ++i)
                system.Append({x, y, r});
            for (int i = 0; i < 3; ++i)
                system.Append({-x, y, r});
            return;
        }
        system.Append({x, y + Rt_, r});
        system.Append({x + a_ / 2, y - Rb_, r});
        system.Append({x - a_ / 2, y - Rb_, r});
        // Written as −x ∓ a/2 rather than as negated right-hand positions: a sub-conductor on the axis
        // then comes out as +0 on both sides, never as −0.
        system.Append({-x, y + Rt_, r});
        system.Append({-x - a_ / 2, y - Rb_, r});
        system.Append({-x + a_ / 2, y - Rb_, r});
    }

private:
    double a_;
    double Rt_ = 0.0;
    double Rb_ = 0.0;
};

void AppendWithImage(engine::ConductorSystem& system, double x, double y, double r)
{
    system.Append({x, y, r});
    system.Append({-x, y, r});
}

// Each phase position's right-hand bundle, then its left-hand one.
void AppendLine(engine::PotentialVector& V, const LinePhases& line, int bundleSize)
{
    AppendPotential(V, line.right.A, bundleSize);
    AppendPotential(V, line.left.A, bundleSize);
    AppendPotential(V, line.right.B, bundleSize);
    AppendPotential(V, line.left.B, bundleSize);
    AppendPotential(V, line.right.C, bundleSize);
    AppendPotential(V, line.left.C, bundleSize);
}

}  // namespace

engine::ConductorSystem FourCircuitSystem(const Task6Input& in)
{
    engine::ConductorSystem system;
    system.phaseConductorCount = 12;
    system.secondCircuitOffset = 12;
    const TriangleBundle bundle(in.a);
    bundle.AppendWithImage(system, in.x1A, in.y1A, in.r1);
    bundle.AppendWithImage(system, in.x1B, in.y1B, in.r1);
    bundle.AppendWithImage(system, in.x1C, in.y1C, in.r1);
    AppendWithImage(system, in.x2A, in.y2A, in.r2);
    AppendWithImage(system, in.x2B, in.y2B, in.r2);
    AppendWithImage(system, in.x2C, in.y2C, in.r2);
    AppendWithImage(system, in.xO, in.yO, in.rO);
    return system;
}

LinePhases Arranged(const engine::PhaseVoltages& phases, bool reversed)
{
    return {reversed ? Reversed(phases) : InPhaseOrder(phases), InPhaseOrder(phases)};
}

engine::PotentialVector FourCircuitPotentials(const LinePhases& line1, const LinePhases& line2)
{
    engine::PotentialVector V;
    V.reserve(26);
    AppendLine(V, line1, 3);
    AppendLine(V, line2, 1);
    AppendEarthWires(V, 2);
    return V;
}

}  // namespace tasks
