#pragma once

#include <vector>

#include "platform/device.h"
#include "platform/web/page.h"

namespace platform {

// The drawing device on a canvas of the page: a chart in a dialog, or a page being printed. Lines and the
// outlines of rectangles are filled in pixel by pixel as PenPixels lays them out, the same pixels as on the
// desktop's devices; text is the canvas's own, in the page's sans (Liberation Sans), antialiased.
//
// Pixels are gathered into runs of one colour and handed to the canvas together, before any text and
// when the device goes, so that what is drawn later lies over what was drawn before.
class WebDevice final : public Device {
public:
    WebDevice(const web::Element& canvas, int width, int height);
    ~WebDevice() override;
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;

    // Makes the whole canvas transparent.
    void Erase();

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
    // Fills pixels (x, y) to (x + width, y + height) within the canvas.
    void Fill(Colour colour, int x, int y, int width, int height);
    void Flush();

    const web::Element& canvas_;
    int width_;
    int height_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Colour textColour_ = 0;
    MappingMode mode_ = MappingMode::Preset;
    Colour runColour_ = 0;
    std::vector<int> runs_;  // x, y, width, height of each run waiting for the canvas
};

}  // namespace platform
