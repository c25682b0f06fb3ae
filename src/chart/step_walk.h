#pragma once

#include <vector>

// A run of device pixels along one direction, both ends included.
struct PixelSpan {
    double first = 0;
    double last = 0;
};

// The values at which one direction's grid lines or ticks are drawn: step, step + step, … while below the
// upper end of the data range, then −step, −step − step, … while above its lower end — each value one more
// addition of the step, in double precision, and never 0 itself.
//
// A drawing of any range and step must finish at once, so the walk keeps only what a device can show:
// values whose pixel falls inside one of the visible spans (it skips ahead to a span instead of stepping
// through values far off the device), at most one value per pixel (where the step is narrower than a pixel
// it takes every n-th value from the n-th on, n steps being at least a pixel), and it stops where adding
// the step no longer changes the value. With the exercises' ranges and steps none of this applies and every value
// is kept.
class StepWalk {
public:
    // The direction's pixel of a value v is origin + trunc(v × scale).
    StepWalk(double origin, double scale, std::vector<PixelSpan> visible);

    // The upward values, then the downward ones. A step that is not positive gives none.
    std::vector<double> Values(double step, double lower, double upper) const;

private:
    void Upwards(double step, double end, double scale, std::vector<double>& values) const;

    double origin_;
    double scale_;
    std::vector<PixelSpan> visible_;
};
