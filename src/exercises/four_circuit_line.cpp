#include "exercises/four_circuit_line.h"

#include <array>

namespace exercises {
namespace {

// Line 1's bundle of three on one phase position, then its image sub-conductor by sub-conductor: the
// apex, then the image of the lower right, which is the lower left of the image. The image is laid out
// around −x rather than made by negating the right-hand positions, so that a sub-conductor on the axis
// comes out as +0 on both sides, never as −0.
void AppendBundleWithImage(engine::ConductorSystem& system, double x, double y, double r, double a)
{
    const std::array<engine::Conductor, 3> right = engine::TriangleBundle(x, y, r, a);
    const std::array<engine::Conductor, 3> left = engine::TriangleBundle(-x, y, r, a);
    for (const engine::Conductor& wire : {right[0], right[1], right[2], left[0], left[2], left[1]})
        system.Append(wire);
}

// A single wire followed by its image.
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

engine::ConductorSystem FourCircuitSystem(const Exercise6Input& in)
{
    engine::ConductorSystem system;
    system.phaseConductorCount = 12;
    system.secondCircuitOffset = 12;
    AppendBundleWithImage(system, in.x1A, in.y1A, in.r1, in.a);
    AppendBundleWithImage(system, in.x1B, in.y1B, in.r1, in.a);
    AppendBundleWithImage(system, in.x1C, in.y1C, in.r1, in.a);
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

}  // namespace exercises
