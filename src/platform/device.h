#pragma once

// The drawing device the chart paints on: a screen window, an image, an SVG or PDF file, a printer page.
// Coordinates are integer device pixels, x to the right and y downwards once the text mapping mode is set.
// Pens, brushes, fonts and the text colour are selected into the device one at a time; each selection
// returns what it replaced, so the caller can put it back (the scopes at the end of this file do that).

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/colour.h"

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The pixels from (left, top) up to but not including (right, bottom).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Pen {
    int style = SolidPen;  // pen-style code, 0 … 5; any other code draws solid
    int width = 1;         // pixels; 0 or less draws one pixel wide
    Colour colour = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A solid brush.
struct Brush {
    Colour colour = Rgb(255, 255, 255);
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    int height = 0;      // cell height in pixels (ascent + descent); 0 or less: the device's default size
    int escapement = 0;  // text direction in tenths of a degree, counter-clockwise from the x axis
    int weight = 400;    // 100 … 1000, 400 normal, 700 bold; 0 or less: normal
    std::string face;    // family name; empty: the device's default family
    friend bool operator==(const Font&, const Font&) = default;
};

// How logical coordinates map onto the device.
enum class MappingMode {
    Preset,  // whatever mapping the device was set up with by its owner
    Text,    // one logical unit is one device pixel, x to the right, y downwards, (0, 0) at the top left
};

class Device {
public:
    virtual ~Device() = default;

    // Each returns the object it replaced.
    virtual Pen SelectPen(Pen pen) = 0;
    virtual Brush SelectBrush(Brush brush) = 0;
    virtual Font SelectFont(Font font) = 0;
    virtual Colour SetTextColour(Colour colour) = 0;
    virtual MappingMode SetMappingMode(MappingMode mode) = 0;

    // Draws with the current pen from `from` towards `to`, in any direction: the start point is drawn and
    // the end point itself is left out, as where two lines meet it belongs to the next one. A pen's
    // pattern starts at the start point.
    virtual void Line(Point from, Point to) = 0;
    // Straight lines through the points in order, each as Line() draws it, the pen's pattern running on
    // from one into the next; fewer than two points draw nothing.
    virtual void Polyline(std::span<const Point> points) = 0;
    // Fills the rectangle with the current brush and outlines its outermost pixels with the current pen.
    virtual void Rectangle(Rect rect) = 0;
    // Draws UTF-8 text in the current font and text colour on a transparent background, its top-left
    // corner (the top of the font's cell) at `topLeft`; with an escapement the text turns about that point.
    virtual void Text(Point topLeft, std::string_view text) = 0;
};

// Selects an object for as long as the scope lives, then puts back the one it replaced; the object
// selected is released with the scope.
template <class Object, Object (Device::*Select)(Object)>
class Selection {
public:
    Selection(Device& device, Object object) : device_(device), replaced_((device.*Select)(std::move(object))) {}
    ~Selection() { (device_.*Select)(std::move(replaced_)); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    Device& device_;
    Object replaced_;
};

using PenScope = Selection<Pen, &Device::SelectPen>;
using BrushScope = Selection<Brush, &Device::SelectBrush>;
using FontScope = Selection<Font, &Device::SelectFont>;
using TextColourScope = Selection<Colour, &Device::SetTextColour>;
using MappingScope = Selection<MappingMode, &Device::SetMappingMode>;

}  // namespace platform
