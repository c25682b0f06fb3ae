#pragma once

#include <QFont>
#include <QTransform>

#include "platform/device.h"

class QPainter;

namespace platform {

// The drawing device on a QPainter, so the chart paints a widget, a QImage, an SVG (QSvgGenerator) or a
// PDF or printer page alike. Lines and the outlines of rectangles are filled in pixel by pixel as
// PenPixels lays them out, as the browser's canvas is, so that a chart's lines are the same pixels on both:
// on every device for lines one pixel wide, on images and windows for wider ones, which are round-ended
// strokes on an SVG, PDF or printer, scaled as those are. Text keeps its antialiasing.
//
// Fonts: the height asked for is the font's cell height, ascent plus descent, as the chart's layout
// counts it. Qt's pixel size is the em height, smaller than the cell (for Arial and Liberation Sans
// 2048 / 2288 of it), so the pixel size chosen is the one whose ascent plus descent comes nearest to the
// cell height asked for: an 8-pixel cell gives a 7-pixel em. "Arial" is served by Liberation Sans, which
// has the same metrics.
class QtDevice final : public Device {
public:
    // The painter must be active; it is configured for the chart while this device lives and given back
    // as it was when the device goes.
    explicit QtDevice(QPainter& painter);
    ~QtDevice() override;
    QtDevice(const QtDevice&) = delete;
    QtDevice& operator=(const QtDevice&) = delete;

    Pen SelectPen(Pen pen) override;
    Brush SelectBrush(Brush brush) override;
    Font SelectFont(Font font) override;
    Colour SetTextColour(Colour colour) override;
    MappingMode SetMappingMode(MappingMode mode) override;

    void Line(Point from, Point to) override;
    void Polyline(std::span<const Point> points) override;
    void Rectangle(Rect rect) override;
    void Text(Point topLeft, std::string_view text) override;

private:
    Rect VisibleArea() const;

    QPainter& painter_;
    QTransform presetTransform_;
    bool paintsPixels_;  // an image or a window, not an SVG, PDF or printer
    MappingMode mode_ = MappingMode::Preset;
    Pen pen_;
    Brush brush_;
    Font font_;
    QFont defaultFont_;
    double ascent_ = 0;
    Colour textColour_ = 0;
};

}  // namespace platform
