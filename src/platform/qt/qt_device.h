#pragma once

#include <QFont>
#include <QTransform>

#include "platform/device.h"

class QPainter;

namespace platform {

// The drawing device on a QPainter, so the chart paints a widget, a QImage, an SVG (QSvgGenerator) or a
// PDF or printer page alike. Lines and rectangles are drawn without antialiasing, so every pixel
// coordinate lands on exactly one pixel row or column; text keeps its antialiasing. Lines one pixel wide
// are filled in pixel by pixel as ThinLine lays them out, the same on every device; wider lines are
// strokes with round ends.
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
    void DrawThin(std::span<const Point> points);
    Rect VisibleArea() const;

    QPainter& painter_;
    QTransform presetTransform_;
    MappingMode mode_ = MappingMode::Preset;
    Pen pen_;
    Brush brush_;
    Font font_;
    QFont defaultFont_;
    double ascent_ = 0;
    Colour textColour_ = 0;
};

}  // namespace platform
