#include "drawn_chart.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <QEvent>
#include <gtest/gtest.h>

#include "recording_device.h"

namespace testing_support {
namespace {

QRgb ToQRgb(platform::Colour c)
{
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
}

// Whether one of `colours` lies within two pixels of `point`: a curve's patterns leave gaps of at most two
// pixels along it.
bool ColourNear(const QImage& image, platform::Point point, const std::set<QRgb>& colours)
{
    for (int y = point.y - 2; y <= point.y + 2; ++y)
        for (int x = point.x - 2; x <= point.x + 2; ++x)
            if (image.rect().contains(x, y) && colours.contains(image.pixel(x, y) & 0xFFFFFF))
                return true;
    return false;
}

}  // namespace

void ExpectDrawnChart(const QImage& picture, const CWykres& chart)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const QRgb background = ToQRgb(chart.model().backgroundColour);
    long backgroundPixels = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
            backgroundPixels += (image.pixel(x, y) & 0xFFFFFF) == (background & 0xFFFFFF) ? 1 : 0;
        }
    }
    EXPECT_GT(backgroundPixels, static_cast<long>(image.width()) * image.height() / 2);
    EXPECT_GE(colours.size(), 2u);

    // The curves as the pass draws them at this size, in drawing order. Each point of a curve that starts
    // a segment (a segment's end is left out) shows the curve's colour, or that of whatever is drawn after
    // the curve: a later curve, a tick, a number or a label.
    CWykres copy = chart;
    copy.Detach();
    RecordingDevice device;
    copy.Paint(device, image.width(), image.height());
    const std::vector<DrawCall>& calls = device.calls();
    std::map<QRgb, std::pair<int, int>> found;  // per colour: points in the picture, points showing it
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != DrawCall::Kind::Polyline)
            continue;
        const QRgb colour = ToQRgb(calls[i].pen.colour) & 0xFFFFFF;
        std::set<QRgb> shown{colour};
        for (std::size_t later = i + 1; later < calls.size(); ++later)
            shown.insert(ToQRgb(calls[later].kind == DrawCall::Kind::Text ? calls[later].textColour
                                                                          : calls[later].pen.colour) &
                         0xFFFFFF);
        const std::vector<platform::Point>& points = calls[i].points;
        for (std::size_t j = 0; j + 1 < points.size(); ++j) {
            if (points[j] == points[j + 1] || !image.rect().contains(points[j].x, points[j].y))
                continue;
            ++found[colour].first;
            found[colour].second += ColourNear(image, points[j], shown) ? 1 : 0;
        }
    }
    for (const auto& [colour, count] : found) {
        EXPECT_GE(count.second * 10, count.first * 9)
            << "the curve in colour " << std::hex << colour << std::dec << " shows at " << count.second << " of its "
            << count.first << " points";
    }
    // No curve of a series that is hidden, unless something else drawn has its colour.
    std::set<QRgb> drawn;
    for (const DrawCall& call : calls) {
        drawn.insert(ToQRgb(call.kind == DrawCall::Kind::Text ? call.textColour : call.pen.colour) & 0xFFFFFF);
        if (call.kind == DrawCall::Kind::Rectangle)
            drawn.insert(ToQRgb(call.brush.colour) & 0xFFFFFF);
    }
    for (const CSeria& series : chart.model().series) {
        const QRgb colour = ToQRgb(series.colour) & 0xFFFFFF;
        if (!series.visible && !drawn.contains(colour)) {
            EXPECT_FALSE(colours.contains(colour)) << "the hidden curve in colour " << std::hex << colour;
        }
    }
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    paints += event->type() == QEvent::Paint;
    return false;
}

}  // namespace testing_support
