#include "drawn_chart.h"

#include <set>

#include <QEvent>
#include <gtest/gtest.h>

namespace testing_support {

void ExpectDrawnChart(const QImage& picture, const CWykres& chart)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const platform::Colour c = chart.backgroundColour();
    const QRgb background =
        qRgb(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
    std::set<QRgb> colours;
    long backgroundPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            backgroundPixels += pixel == background ? 1 : 0;
        }
    }
    EXPECT_GT(backgroundPixels, static_cast<long>(image.width()) * image.height() / 2);
    EXPECT_GE(colours.size(), 2u);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    paints += event->type() == QEvent::Paint;
    return false;
}

}  // namespace testing_support
