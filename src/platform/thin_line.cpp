/*
 * Turns line segments into runs of pixels, computing each pixel directly from its distance along
 * the longer axis, so that a segment can be entered at the edge of the visible area. AddSegment()
 * walks the visible steps, asks PatternOn() whether the pen is down there, and joins neighbouring
 * pixels. position_ links successive calls, so one object serves one polyline and its segments
 * must be added in drawing order.
 */
#include "platform/thin_line.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace platform {
namespace {

std::vector<int> Pattern(int style)
{
    switch (style) {
    case DashPen: return {4, 2};
    case DotPen: return {1, 2};
    case DashDotPen: return {4, 2, 1, 2};
    case DashDotDotPen: return {4, 2, 1, 2, 1, 2};
    default: return {};
    }
}

// a / n rounded to the nearest whole number, a tie rounded up or down as asked; n > 0. Unsigned, so that
// the product of two spans of int coordinates fits.
std::uint64_t RoundedQuotient(std::uint64_t a, std::uint64_t n, bool tieUp)
{
    const std::uint64_t remainder = a % n;
    const std::uint64_t rest = n - remainder;
    return a / n + (remainder > rest || (tieUp && remainder == rest) ? 1 : 0);
}

}  // namespace

// NoPen and a solid pen both have an empty pattern; drawn_ tells them apart.
ThinLine::ThinLine(int style, const Rect& visible)
    : pattern_(Pattern(style)),
      period_(std::accumulate(pattern_.begin(), pattern_.end(), 0)),
      drawn_(style != NoPen),
      visible_(visible)
{
}

bool ThinLine::PatternOn(std::int64_t pixel) const
{
    // period_ is 0 for an empty pattern, so this must come before the modulo.
    if (pattern_.empty())
        return true;
    // With DashDotPen, pixel 15 falls at 15 % 9 = 6; less the dash of 4 and the gap of 2 that
    // leaves 0, inside entry 2, and even entries are painted.
    std::int64_t at = pixel % period_;
    for (std::size_t dash = 0; dash < pattern_.size(); ++dash) {
        if (at < pattern_[dash])
            return dash % 2 == 0;
        at -= pattern_[dash];
    }
    return false;
}

void ThinLine::AddSegment(Point from, Point to, std::vector<Rect>& runs)
{
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool alongX = std::abs(dx) >= std::abs(dy);  // one pixel per column, else one per row
    const std::int64_t major = alongX ? dx : dy;
    const std::int64_t steps = std::abs(major);
    const std::int64_t patternStart = position_;
    // Advanced by the full length and before the early return, so pixels outside the visible area
    // still count in the pattern of the next segment.
    position_ += steps;
    if (steps == 0 || !drawn_)
        return;

    // The same line drawn rightwards (downwards) starts at the end with the smaller major coordinate and
    // takes steps 0 … n; drawn that way the segment paints steps 0 … n − 1, drawn backwards steps 1 … n.
    const bool forwards = major > 0;
    const Point origin = forwards ? from : to;
    const std::int64_t originMajor = alongX ? origin.x : origin.y;
    const std::int64_t originMinor = alongX ? origin.y : origin.x;
    const std::int64_t minorSpan = (alongX ? dy : dx) * (forwards ? 1 : -1);
    const std::uint64_t minorLength = static_cast<std::uint64_t>(std::abs(minorSpan));
    const std::int64_t majorLow = alongX ? visible_.left : visible_.top;
    const std::int64_t majorHigh = alongX ? visible_.right : visible_.bottom;
    const std::int64_t minorLow = alongX ? visible_.top : visible_.left;
    const std::int64_t minorHigh = alongX ? visible_.bottom : visible_.right;

    const std::size_t firstRun = runs.size();
    // Clips along the longer axis before the loop: a line from x = -50 to 150 in a view from 0 to
    // 100 walks only steps 50 to 149.
    const std::int64_t firstStep = std::max<std::int64_t>(forwards ? 0 : 1, majorLow - originMajor);
    const std::int64_t lastStep = std::min<std::int64_t>(forwards ? steps - 1 : steps, majorHigh - 1 - originMajor);
    for (std::int64_t step = firstStep; step <= lastStep; ++step) {
        if (!PatternOn(patternStart + (forwards ? step : steps - step)))
            continue;
        // The offset's tie is rounded up when it is added and down when it is subtracted, which
        // favours the larger coordinate both times: at step 1 of 4 with a span of 2 or -2, the
        // exact 0.5 becomes 1 or 0.
        const auto offset = static_cast<std::int64_t>(
            RoundedQuotient(static_cast<std::uint64_t>(step) * minorLength, static_cast<std::uint64_t>(steps),
                            minorSpan > 0));
        const std::int64_t minor = minorSpan < 0 ? originMinor - offset : originMinor + offset;
        if (minor < minorLow || minor >= minorHigh)
            continue;
        const int at = static_cast<int>(originMajor + step);
        const int across = static_cast<int>(minor);
        // Only runs of this segment may grow: an earlier one may lie the other way, and widening
        // it would paint pixels off the line.
        if (runs.size() > firstRun) {
            Rect& run = runs.back();
            if (alongX && run.top == across && run.right == at) {
                ++run.right;
                continue;
            }
            if (!alongX && run.left == across && run.bottom == at) {
                ++run.bottom;
                continue;
            }
        }
        runs.push_back(alongX ? Rect{at, across, at + 1, across + 1} : Rect{across, at, across + 1, at + 1});
    }
}

}  // namespace platform
