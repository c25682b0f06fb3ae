/*
 * Checks a widget that draws nothing itself but hands its paint to a callback, giving it a Device
 * and the client size. One test grabs the widget into an image and samples pixels; the other
 * counts paint events through an event filter while the Qt event loop is pumped by hand.
 */
#include "platform/qt/drawing_surface.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/device.h"
#include "drawn_chart.h"

namespace platform {
namespace {

using testing_support::PaintCounter;

TEST(DrawingSurface, PaintsThroughADeviceOverTheWholeWidget)
{
    std::vector<std::pair<int, int>> sizes;
    DrawingSurface surface(
        [&](Device& device, int width, int height) {
            sizes.emplace_back(width, height);
            device.SelectBrush({Rgb(0, 128, 0)});
            device.SelectPen({NoPen, 1, 0});
            // Fills only the left half: with a width of 120 that is x below 60, so the sample at x
            // = 10 is painted and the one at x = 110 is not.
            device.Rectangle({0, 0, width / 2, height});
        },
        nullptr);
    surface.resize(120, 80);
    EXPECT_EQ(surface.ClientWidth(), 120);
    EXPECT_EQ(surface.ClientHeight(), 80);

    const QImage image = surface.grab().toImage();
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{120, 80}}));
    EXPECT_EQ(image.pixelColor(10, 40), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(110, 40), surface.palette().color(surface.backgroundRole()))
        << "what the handler leaves is erased";
}

TEST(DrawingSurface, InvalidateHasItPaintedAgain)
{
    QWidget window;
    DrawingSurface surface([](Device&, int, int) {}, &window);
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    surface.installEventFilter(&counter);

    // Shows that no paint is pending once the window has settled, so the single paint counted
    // later comes from Invalidate().
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    surface.Invalidate();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace platform
