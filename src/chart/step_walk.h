#pragma once

#include <optional>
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
// through values far off the device), and it stops where adding the step no longer changes the value.
// Where the step is narrower than a pixel, the additions would put several values on every pixel they
// pass; the walk then gives one value for each of those pixels instead, the first multiple of the step
// that falls on it, so that no pixel the additions reach is left without its line. With the exercises'
// ranges and steps none of this applies and every value is kept.
class StepWalk {
public:
    // The direction's pixel of a value v is origin + trunc(v × scale).
    StepWalk(double origin, double scale, std::vector<PixelSpan> visible);

    // The upward values, then the downward ones. A step that is not positive gives none.
    std::vector<double> Values(double step, double lower, double upper) const;

private:
    void Upwards(double step, double end, double scale, std::vector<double>& values) const;
    void EveryStep(double step, double end, double scale, std::vector<double>& values) const;
    void OnePerPixel(double step, double end, double scale, std::vector<double>& values) const;
    std::optional<double> FirstMultipleOn(double pixel, double step, double scale) const;

    double origin_;
    double scale_;
    std::vector<PixelSpan> visible_;
};
