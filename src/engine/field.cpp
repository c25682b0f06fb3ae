/*
 * Turns wire potentials into charges, and charges into the field at a row of points across the
 * line. ComputeCharges needs the potential matrix already inverted. FieldGeometry works out the
 * position-dependent factors once in its constructor, after which Components and RealComponents
 * only weight them with charges, and ProfileOf reduces complex sums to moduli. Terms are added in
 * a fixed order throughout, since a different order could change the last bits of the results.
 */
#include "engine/field.h"

#include <cmath>
#include <cstddef>

namespace engine {

PhaseVoltages MakePhaseVoltages(double U)
{
    // For U = 400, Uph is about 230.9, and B and C are about (−115.5, ±200); the three add up to
    // zero apart from rounding.
    const double sqrt3 = std::sqrt(3.0);
    const double Uph = U / sqrt3;
    return {
        {Uph, 0.0},
        {-0.5 * Uph, 0.5 * sqrt3 * Uph},
        {-0.5 * Uph, -(0.5 * sqrt3 * Uph)},
    };
}

ChargeVector ComputeCharges(const PotentialMatrix& inverse, const PotentialVector& V,
                            int phaseConductorCount, int secondCircuitOffset)
{
    const int n = inverse.order();
    ChargeVector q(static_cast<std::size_t>(n));
    auto addSource = [&](Phasor& sum, int i, int j) {
        // A wire outside the matrix or past the end of V adds nothing, which amounts to potential
        // 0.
        if (j < 1 || j > n || static_cast<std::size_t>(j) > V.size())
            return;
        const double p = inverse(i, j);
        const Phasor& v = V[static_cast<std::size_t>(j - 1)];
        sum.re = sum.re + p * v.re;
        sum.im = sum.im + p * v.im;
    };
    for (int i = 1; i <= n; ++i) {
        Phasor sum;
        // The circuits' terms alternate: with 3 phase wires and offset 3 the order of j is 1, 4,
        // 2, 5, 3, 6. Summing one block after the other could round differently.
        for (int j = 1; j <= phaseConductorCount; ++j) {
            addSource(sum, i, j);
            if (secondCircuitOffset > 0)
                addSource(sum, i, j + secondCircuitOffset);
        }
        q[static_cast<std::size_t>(i - 1)] = sum;
    }
    return q;
}

FieldProfile ComputeFieldProfile(const ConductorSystem& system, const ChargeVector& q, double s)
{
    // The factors are built for this one call and then dropped; for several charge sets on the
    // same wires, one FieldGeometry kept by the caller avoids repeating that work.
    return FieldGeometry(system, s).Profile(q);
}

FieldGeometry::FieldGeometry(const ConductorSystem& system, double s, double h)
    : n_(system.size()),
      gx_(static_cast<std::size_t>(n_ * ProfilePointCount)),
      gy_(static_cast<std::size_t>(n_ * ProfilePointCount))
{
    // The points are not symmetric about the axis: with s = 2 they run from −98 through 0 at k =
    // 50 to 100.
    for (int k = 1; k <= ProfilePointCount; ++k)
        x_[static_cast<std::size_t>(k - 1)] = ProfileX(k, s);

    // Read from a local copy, which the stores through gx and gy cannot reach, the loops below take two
    // points at a time.
    const std::array<double, ProfilePointCount> x = x_;
    for (int i = 1; i <= n_; ++i) {
        const Conductor c = system(i);
        const std::size_t first = static_cast<std::size_t>(i - 1) * ProfilePointCount;
        double* gx = gx_.data() + first;
        double* gy = gy_.data() + first;
        for (std::size_t k = 0; k < x.size(); ++k) {
            const double dx = c.x - x[k];
            // The second term belongs to the image below ground. At h = 0 both terms are equal and
            // gx vanishes, as a perfectly conducting ground requires.
            gx[k] = dx / (dx * dx + (c.y - h) * (c.y - h)) - dx / (dx * dx + (c.y + h) * (c.y + h));
        }
        for (std::size_t k = 0; k < x.size(); ++k) {
            const double D = (c.x - x[k]) * (c.x - x[k]);
            // Here the image's term adds to the wire's: straight below a wire 10 high, at h = 1.8,
            // gy = 1 / 8.2 + 1 / 11.8 ≈ 0.207.
            gy[k] = (c.y - h) / ((c.y - h) * (c.y - h) + D) + (c.y + h) / ((c.y + h) * (c.y + h) + D);
        }
    }
}

FieldComponents FieldGeometry::Components(const ChargeVector& q) const
{
    // Ex and Ey of every point as complex sums, each started at 0 and taken over the conductors in order.
    FieldComponents sums;
    // The shorter of the two lengths counts, so conductors without a charge add nothing and
    // surplus charges are ignored.
    const auto n = static_cast<std::size_t>(n_ < static_cast<int>(q.size()) ? n_ : static_cast<int>(q.size()));
    for (std::size_t i = 0; i < n; ++i) {
        const Phasor qi = q[i];
        const double* gx = gx_.data() + i * ProfilePointCount;
        const double* gy = gy_.data() + i * ProfilePointCount;
        for (std::size_t k = 0; k < ProfilePointCount; ++k) {
            // Subtracted because the factors measure from the point towards the wire, while the
            // field of a positive charge points away from it.
            sums.xRe[k] = sums.xRe[k] - gx[k] * qi.re;
            sums.xIm[k] = sums.xIm[k] - gx[k] * qi.im;
            sums.yRe[k] = sums.yRe[k] - gy[k] * qi.re;
            sums.yIm[k] = sums.yIm[k] - gy[k] * qi.im;
        }
    }
    return sums;
}

std::vector<RealFieldComponents> FieldGeometry::RealComponents(std::span<const double> q, int count) const
{
    const auto sets = static_cast<std::size_t>(count > 0 ? count : 0);
    std::vector<RealFieldComponents> sums(sets);
    const auto n = static_cast<std::size_t>(n_);
    // A size mismatch still returns `count` entries, all zero, so the caller cannot tell it from
    // uncharged wires by the vector's length.
    if (q.size() != n * sets)
        return sums;
    for (std::size_t i = 0; i < n; ++i) {
        const double* gx = gx_.data() + i * ProfilePointCount;
        const double* gy = gy_.data() + i * ProfilePointCount;
        for (std::size_t set = 0; set < sets; ++set) {
            // Charges are interleaved by set: with 2 sets, the third conductor's are q[4] and
            // q[5].
            const double qi = q[i * sets + set];
            RealFieldComponents& sum = sums[set];
#pragma omp simd
            for (std::size_t k = 0; k < ProfilePointCount; ++k) {
                sum.x[k] = sum.x[k] - gx[k] * qi;
                sum.y[k] = sum.y[k] - gy[k] * qi;
            }
        }
    }
    return sums;
}

FieldProfile ProfileOf(const FieldComponents& field, const std::array<double, ProfilePointCount>& x)
{
    FieldProfile profile;
    profile.x = x;
    for (std::size_t k = 0; k < ProfilePointCount; ++k) {
        // The phase angle is lost here, so fields of several charge sets must be added before this
        // step.
        profile.Ex[k] = std::sqrt(field.xRe[k] * field.xRe[k] + field.xIm[k] * field.xIm[k]);
        profile.Ey[k] = std::sqrt(field.yRe[k] * field.yRe[k] + field.yIm[k] * field.yIm[k]);
    }
    return profile;
}

FieldProfile FieldGeometry::Profile(const ChargeVector& q) const
{
    return ProfileOf(Components(q), x_);
}

double ProfileMaximum(const FieldProfile& profile)
{
    double maximum = profile.Ey[0];
    for (std::size_t k = 1; k < profile.Ey.size(); ++k) {
        // A NaN at a later point fails this comparison and is passed over, whereas one at the
        // first point stays the result.
        if (profile.Ey[k] > maximum)
            maximum = profile.Ey[k];
    }
    return maximum;
}

}  // namespace engine
