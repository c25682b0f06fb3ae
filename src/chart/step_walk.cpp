#include "chart/step_walk.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "chart/pixel_mapping.h"

namespace {

struct Interval {
    double low;
    double high;
};

}  // namespace

StepWalk::StepWalk(double origin, double scale, std::vector<PixelSpan> visible)
    : origin_(origin), scale_(scale), visible_(std::move(visible))
{
}

std::vector<double> StepWalk::Values(double step, double lower, double upper) const
{
    std::vector<double> values;
    if (!(step > 0))
        return values;
    if (!(std::abs(scale_) > 0)) {  // every value falls on the same pixel: one is enough
        if (step < upper)
            values.push_back(step);
        else if (-step > lower)
            values.push_back(-step);
        return values;
    }
    Upwards(step, upper, scale_, values);
    // Downwards is upwards in the mirror: −(a + b) = (−a) + (−b) exactly, so the values are the same.
    const std::size_t upward = values.size();
    Upwards(step, -lower, -scale_, values);
    std::for_each(values.begin() + static_cast<std::ptrdiff_t>(upward), values.end(), [](double& v) { v = -v; });
    return values;
}

void StepWalk::Upwards(double step, double end, double scale, std::vector<double>& values) const
{
    if (!(step < end))
        return;
    // Where a step is narrower than a pixel, every n-th value: n steps make a little more than a pixel, so
    // that the rounding of the additions cannot put two values on one pixel.
    const double pixelsPerStep = step * std::abs(scale);
    double stride = step;
    if (pixelsPerStep < 1) {
        constexpr double overOnePixel = 1 + 1e-9;
        const double steps = std::ceil(overOnePixel / pixelsPerStep);
        stride = std::isfinite(steps) ? step * steps : overOnePixel / std::abs(scale);
    }

    // The visible spans in data units, widened by a pixel for the truncation, in increasing order.
    std::vector<Interval> windows;
    double pixelBudget = 0;
    for (const PixelSpan& span : visible_) {
        const double first = std::max(span.first, -PixelLimit) - 1;
        const double last = std::min(span.last, PixelLimit) + 1;
        if (!(first <= last))
            continue;
        const double a = (first - origin_) / scale;
        const double b = (last - origin_) / scale;
        windows.push_back({std::min(a, b), std::max(a, b)});
        pixelBudget += last - first + 1;
    }
    std::sort(windows.begin(), windows.end(), [](const Interval& l, const Interval& r) { return l.low < r.low; });
    const std::size_t limit = values.size() + static_cast<std::size_t>(pixelBudget);

    double v = stride;
    for (const Interval& window : windows) {
        if (v < window.low) {
            const double skipped = std::floor(window.low / stride) * stride;
            if (std::isfinite(skipped) && skipped > v)
                v = skipped;
        }
        while (v < end && v <= window.high && values.size() < limit) {
            values.push_back(v);
            const double next = v + stride;
            if (next == v)
                return;
            v = next;
        }
    }
}
