#include "platform/web/web_device.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/font_limits.h"
#include "platform/pen_pixels.h"
#include "platform/web/page_functions.h"

namespace platform {
namespace {

// The page's sans, Liberation Sans, in font units: its em, and the ascent and descent that make its cell.
constexpr double EmUnits = 2048;
constexpr double AscentUnits = 1854;
constexpr double DescentUnits = 434;
constexpr double DefaultCellHeight = 13;  // the dialog font's

// The em size whose cell, ascent plus descent, comes nearest to `cellHeight`.
int EmPixels(int cellHeight)
{
    const double cell = cellHeight > 0 ? cellHeight : DefaultCellHeight;
    return LimitedFontPixels(cell * EmUnits / (AscentUnits + DescentUnits));
}

// The ascent a font of `emPixels` is drawn with, whole pixels as a hinted font has them.
double AscentPixels(int emPixels)
{
    return std::ceil(emPixels * AscentUnits / EmUnits);
}

}  // namespace

WebDevice::WebDevice(const web::Element& canvas, int width, int height)
    : canvas_(canvas), width_(width), height_(height)
{
}

WebDevice::~WebDevice()
{
    Flush();
}

void WebDevice::Erase()
{
    runs_.clear();
    trasol_canvas_clear(canvas_.Number());
}

Pen WebDevice::SelectPen(Pen pen)
{
    return std::exchange(pen_, pen);
}

Brush WebDevice::SelectBrush(Brush brush)
{
    return std::exchange(brush_, brush);
}

Font WebDevice::SelectFont(Font font)
{
    return std::exchange(font_, std::move(font));
}

Colour WebDevice::SetTextColour(Colour colour)
{
    return std::exchange(textColour_, colour);
}

// The canvas is set up one unit per pixel from its top-left corner, as the text mapping mode asks.
MappingMode WebDevice::SetMappingMode(MappingMode mode)
{
    return std::exchange(mode_, mode);
}

void WebDevice::Line(Point from, Point to)
{
    const Point points[] = {from, to};
    Polyline(points);
}

void WebDevice::Polyline(std::span<const Point> points)
{
    for (const Rect& run : PolylinePixels(pen_, {0, 0, width_, height_}, points))
        Fill(pen_.colour, run.left, run.top, run.right - run.left, run.bottom - run.top);
}

void WebDevice::Rectangle(Rect rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    Fill(brush_.colour, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    Polyline(OutlineCorners(rect));
}

void WebDevice::Text(Point topLeft, std::string_view text)
{
    Flush();
    const int em = EmPixels(font_.height);
    trasol_canvas_text(canvas_.Number(), topLeft.x, topLeft.y, font_.escapement, em, LimitedFontWeight(font_.weight),
                       AscentPixels(em), textColour_, std::string(text).c_str());
}

void WebDevice::Fill(Colour colour, int x, int y, int width, int height)
{
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, width_));
    const int bottom = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, height_));
    if (right <= left || bottom <= top)
        return;
    if (colour != runColour_)
        Flush();
    runColour_ = colour;
    runs_.insert(runs_.end(), {left, top, right - left, bottom - top});
}

void WebDevice::Flush()
{
    if (runs_.empty())
        return;
    trasol_canvas_fill(canvas_.Number(), runColour_, runs_.data(), static_cast<int>(runs_.size() / 4));
    runs_.clear();
}

}  // namespace platform
