#include "platform/pen_pixels.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// The largest whole number whose square is at most `n`.
std::int64_t SquareRootDown(std::int64_t n)
{
    std::int64_t root = 0;
    for (std::int64_t bit = std::int64_t{1} << 31; bit > 0; bit >>= 1) {
        if ((root + bit) * (root + bit) <= n)
            root += bit;
    }
    return root;
}

// A round brush `width` pixels across, laid over the pixel at offset 0: it covers the offsets `first` …
// `first + width − 1` in both directions, centred on that pixel for an odd width and on the corner below
// and right of it for an even one, and in each row the pixels whose centres lie within its circle. In half
// pixels from the brush's centre the pixel at offset k lies at 2k − (2 first + width − 1).
std::vector<std::pair<int, int>> RoundBrush(int width, int first)
{
    const std::int64_t centre = 2 * std::int64_t{first} + width - 1;
    std::vector<std::pair<int, int>> rows;
    rows.reserve(static_cast<std::size_t>(width));
    for (int row = first; row < first + width; ++row) {
        const std::int64_t across = 2 * std::int64_t{row} - centre;
        const std::int64_t half = SquareRootDown(std::int64_t{width} * width - across * across);
        // The offsets k with |2k − centre| ≤ half: from ceil((centre − half) / 2) to floor((centre + half) / 2).
        const std::int64_t low = (centre - half + 1 + 2 * std::int64_t{width}) / 2 - width;
        const std::int64_t high = (centre + half + 2 * std::int64_t{width}) / 2 - width;
        rows.emplace_back(static_cast<int>(low), static_cast<int>(high));
    }
    return rows;
}

// `visible` with room for the brush's reach of `first` … `last` pixels from the pixel it lies on.
Rect Widened(const Rect& visible, int first, int last)
{
    return {visible.left - last, visible.top - last, visible.right - first, visible.bottom - first};
}

}  // namespace

PenPixels::PenPixels(const Pen& pen, const Rect& visible)
    : drawn_(pen.style != NoPen),
      width_(std::clamp(pen.width, 1, MaxPenWidth)),
      visible_(visible),
      first_(-(width_ - 1) / 2),
      brush_(width_ > 1 ? RoundBrush(width_, first_) : std::vector<std::pair<int, int>>()),
      centre_(pen.style, width_ > 1 ? Widened(visible, first_, first_ + width_ - 1) : visible)
{
}

void PenPixels::AddSegment(Point from, Point to, std::vector<Rect>& runs)
{
    if (width_ == 1) {
        centre_.AddSegment(from, to, runs);
        return;
    }
    std::vector<Rect> centre;
    centre_.AddSegment(from, to, centre);
    if (!drawn_ || from == to)
        return;
    const Rect reach = Widened(visible_, first_, first_ + width_ - 1);
    if (to.x >= reach.left && to.x < reach.right && to.y >= reach.top && to.y < reach.bottom)
        centre.push_back({to.x, to.y, to.x + 1, to.y + 1});
    for (const Rect& run : centre)
        AddBrushed(run, runs);
}

// Row by row of the brush across a run along x, column by column across a run along y; only what falls
// inside the visible area.
void PenPixels::AddBrushed(const Rect& centre, std::vector<Rect>& runs) const
{
    const bool alongX = centre.bottom - centre.top == 1;
    const int start = alongX ? centre.top : centre.left;
    const int low = alongX ? visible_.top : visible_.left;
    const int high = alongX ? visible_.bottom : visible_.right;
    const int firstRow = std::max(0, low - start - first_);
    const int lastRow = std::min(width_ - 1, high - 1 - start - first_);
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto [from, to] = brush_[static_cast<std::size_t>(row)];
        const int across = start + first_ + row;
        Rect band = alongX ? Rect{centre.left + from, across, centre.right + to, across + 1}
                           : Rect{across, centre.top + from, across + 1, centre.bottom + to};
        band = {std::max(band.left, visible_.left), std::max(band.top, visible_.top),
                std::min(band.right, visible_.right), std::min(band.bottom, visible_.bottom)};
        if (band.left < band.right && band.top < band.bottom)
            runs.push_back(band);
    }
}

std::vector<Rect> PolylinePixels(const Pen& pen, const Rect& visible, std::span<const Point> points)
{
    PenPixels line(pen, visible);
    std::vector<Rect> runs;
    for (std::size_t i = 1; i < points.size(); ++i)
        line.AddSegment(points[i - 1], points[i], runs);
    return runs;
}

std::array<Point, 5> OutlineCorners(const Rect& rect)
{
    return {{{rect.left, rect.top},
             {rect.right - 1, rect.top},
             {rect.right - 1, rect.bottom - 1},
             {rect.left, rect.bottom - 1},
             {rect.left, rect.top}}};
}

}  // namespace platform
