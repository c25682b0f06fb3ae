#include "platform/line_pixels.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <span>
#include <utility>

namespace platform {
namespace {

// The dash pattern of a pen style for a pen one pixel wide: dash, gap, dash, gap … in pixels; empty for a
// solid line.
std::span<const int> DashPattern(int style)
{
    static constexpr int dash[] = {4, 2};
    static constexpr int dot[] = {1, 2};
    static constexpr int dashDot[] = {4, 2, 1, 2};
    static constexpr int dashDotDot[] = {4, 2, 1, 2, 1, 2};
    switch (style) {
    case DashPen: return dash;
    case DotPen: return dot;
    case DashDotPen: return dashDot;
    case DashDotDotPen: return dashDotDot;
    default: return {};
    }
}

// base + t × delta / steps rounded to the nearest whole number, a half to the smaller one, exactly: the
// product may exceed 64 bits for lines between far-away points.
long long NearestOnLine(long long base, long long t, long long delta, long long steps)
{
    // ceil((2 t delta − steps) / (2 steps)) = −floor((steps − 2 t delta) / (2 steps))
    const __int128 numerator = static_cast<__int128>(steps) - 2 * static_cast<__int128>(t) * delta;
    const __int128 denominator = 2 * static_cast<__int128>(steps);
    __int128 quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --quotient;
    return base - static_cast<long long>(quotient);
}

// The offsets a round brush of `width` pixels covers from the pixel it is laid on: from `first` to `last`
// in each direction, and in row `dy` the columns within `reach` of the brush's centre column.
struct RoundBrush {
    explicit RoundBrush(int width) : width(width), first(-(width - 1) / 2), last(width - 1 + first) {}

    // The columns [left, right] of row `dy` inside the circle of the pen's diameter about the brush's centre.
    std::pair<int, int> Row(int dy) const
    {
        // In half pixels from the centre, which lies on a pixel for an odd width and between two for an even one.
        const int centreTwice = first + last;
        const int rowOffset = 2 * dy - centreTwice;
        int left = first;
        while (left < last && (2 * left - centreTwice) * (2 * left - centreTwice) + rowOffset * rowOffset > width * width)
            ++left;
        return {left, first + last - left};
    }

    int width;
    int first;
    int last;
};

}  // namespace

LinePixels::LinePixels(const Pen& pen, const Rect& clip, PixelRun fill)
    : pen_(pen), clip_(clip), fill_(std::move(fill))
{
    pen_.width = std::max(pen_.width, 1);
}

void LinePixels::Line(Point from, Point to)
{
    if (pen_.style == NoPen)
        return;
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;
    const long long majorStart = alongX ? from.x : from.y;
    const long long minorStart = alongX ? from.y : from.x;
    const long long minorDelta = alongX ? dy : dx;
    const int direction = (alongX ? dx : dy) > 0 ? 1 : -1;

    // The steps whose pixels, brush included, can fall inside the clip along the major axis.
    const RoundBrush brush(pen_.width);
    const long long clipLow = (alongX ? clip_.left : clip_.top) - brush.last;
    const long long clipHigh = (alongX ? clip_.right : clip_.bottom) - 1 - brush.first;
    long long firstStep = direction > 0 ? clipLow - majorStart : majorStart - clipHigh;
    long long lastStep = direction > 0 ? clipHigh - majorStart : majorStart - clipLow;
    firstStep = std::max(firstStep, 0LL);
    lastStep = std::min(lastStep, steps - 1);

    for (long long step = firstStep; step <= lastStep; ++step) {
        if (!DashOn(patternStep_ + step))
            continue;
        const long long major = majorStart + direction * step;
        const long long minor = NearestOnLine(minorStart, step, minorDelta, steps);
        Plot(alongX ? major : minor, alongX ? minor : major);
    }
    Flush();
    patternStep_ += steps;
}

bool LinePixels::DashOn(long long step) const
{
    const std::span<const int> pattern = DashPattern(pen_.style);
    if (pattern.empty())
        return true;
    const long long period = std::accumulate(pattern.begin(), pattern.end(), 0LL) * pen_.width;
    long long at = step % period;
    for (std::size_t part = 0;; ++part) {
        const long long length = static_cast<long long>(pattern[part]) * pen_.width;
        if (at < length)
            return part % 2 == 0;
        at -= length;
    }
}

// A pixel of the line: with a one-pixel pen it joins the run it continues, else the brush is laid over it.
void LinePixels::Plot(long long x, long long y)
{
    if (pen_.width > 1) {
        const RoundBrush brush(pen_.width);
        for (int dy = brush.first; dy <= brush.last; ++dy) {
            const auto [left, right] = brush.Row(dy);
            runX_ = x + left;
            runY_ = y + dy;
            runWidth_ = right - left + 1;
            runOpen_ = true;
            Flush();
        }
        return;
    }
    if (runOpen_ && y == runY_ && x == runX_ + runWidth_) {
        ++runWidth_;
    } else if (runOpen_ && y == runY_ && x == runX_ - 1) {
        --runX_;
        ++runWidth_;
    } else {
        Flush();
        runX_ = x;
        runY_ = y;
        runWidth_ = 1;
        runOpen_ = true;
    }
}

// Hands the run over, cut to the clip.
void LinePixels::Flush()
{
    if (!runOpen_)
        return;
    runOpen_ = false;
    if (runY_ < clip_.top || runY_ >= clip_.bottom)
        return;
    const long long left = std::max<long long>(runX_, clip_.left);
    const long long right = std::min<long long>(runX_ + runWidth_, clip_.right);
    if (left < right)
        fill_(static_cast<int>(left), static_cast<int>(runY_), static_cast<int>(right - left));
}

}  // namespace platform
