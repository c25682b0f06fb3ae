#include "chart/step_walk.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "chart/pixel_mapping.h"

namespace {

// From low to high, both included.
struct Interval {
    double low;
    double high;
};

// The spans as whole pixels inside the device limits, overlaps merged, in increasing order.
std::vector<Interval> MergedPixels(std::vector<PixelSpan> spans)
{
    std::sort(spans.begin(), spans.end(), [](const PixelSpan& l, const PixelSpan& r) { return l.first < r.first; });
    std::vector<Interval> merged;
    for (const PixelSpan& span : spans) {
        const double first = std::ceil(std::max(span.first, -PixelLimit));
        const double last = std::floor(std::min(span.last, PixelLimit));
        if (!(first <= last))
            continue;
        if (!merged.empty() && first <= merged.back().high + 1)
            merged.back().high = std::max(merged.back().high, last);
        else
            merged.push_back({first, last});
    }
    return merged;
}

// The spans in data units, where the pixel of v is origin + trunc(v × scale), widened by a pixel for the
// truncation, in increasing order.
std::vector<Interval> DataWindows(const std::vector<PixelSpan>& visible, double origin, double scale)
{
    std::vector<Interval> windows;
    for (const Interval& pixels : MergedPixels(visible)) {
        const double a = (pixels.low - 1 - origin) / scale;
        const double b = (pixels.high + 1 - origin) / scale;
        windows.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(windows.begin(), windows.end(), [](const Interval& l, const Interval& r) { return l.low < r.low; });
    return windows;
}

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
    // A step narrower than a pixel puts the first value of either way on the pixel of 0: one is enough.
    const auto pixel = [this](double v) { return origin_ + Truncated(v * scale_); };
    if (upward > 0 && values.size() > upward && pixel(values[upward]) == pixel(values.front()))
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(upward));
    return values;
}

void StepWalk::Upwards(double step, double end, double scale, std::vector<double>& values) const
{
    if (!(step < end))
        return;
    if (step * std::abs(scale) < 1)
        OnePerPixel(step, end, scale, values);
    else
        EveryStep(step, end, scale, values);
}

// v = step, step + step, … while v < end, at least a pixel apart. Beside the loop, the guards: values off
// the device are jumped over to the next visible span, and the walk ends where adding the step no longer
// changes v.
void StepWalk::EveryStep(double step, double end, double scale, std::vector<double>& values) const
{
    double v = step;
    for (const Interval& window : DataWindows(visible_, origin_, scale)) {
        if (v < window.low) {
            const double skipped = std::floor(window.low / step) * step;
            if (!std::isfinite(skipped))
                continue;  // further off than any number of steps can reach
            v = std::max(v, skipped);
        }
        for (; v < end && v <= window.high; v += step) {
            values.push_back(v);
            if (v + step == v)
                return;
        }
    }
}

// Steps narrower than a pixel reach every pixel from that of `step` to that of the last value below
// `end`, none skipped; each of those pixels on the device gets the first multiple of the step on it.
void StepWalk::OnePerPixel(double step, double end, double scale, std::vector<double>& values) const
{
    std::vector<Interval> spans = MergedPixels(visible_);
    // Pixels in the order the values grow.
    const bool growing = scale > 0;
    if (!growing)
        std::reverse(spans.begin(), spans.end());
    for (const Interval& span : spans) {
        const double first = growing ? span.low : span.high;
        const double last = growing ? span.high : span.low;
        for (double pixel = first; growing ? pixel <= last : pixel >= last; pixel += growing ? 1 : -1) {
            const std::optional<double> v = FirstMultipleOn(pixel, step, scale);
            if (v && *v < end)
                values.push_back(*v);
        }
    }
}

// The least k × step, k ≥ 1, whose pixel is `pixel`, if any. The pixel's edge over the step gives k up to
// a rounding either way, so k − 1, k and k + 1 are tried.
std::optional<double> StepWalk::FirstMultipleOn(double pixel, double step, double scale) const
{
    const double k = std::max(1.0, std::ceil((pixel - origin_) / scale / step));
    if (!std::isfinite(k))
        return std::nullopt;
    for (const double candidate : {k - 1, k, k + 1}) {
        const double v = candidate * step;
        if (candidate >= 1 && origin_ + Truncated(v * scale) == pixel)
            return v;
    }
    return std::nullopt;
}
