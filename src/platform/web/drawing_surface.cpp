/*
 * Repaints a canvas on demand: the constructor and Invalidate() queue Paint() in the event loop
 * under the surface's address, so repeated requests before the next wait lead to one paint.
 */
#include "platform/web/drawing_surface.h"

#include <string>

#include "platform/web/web_device.h"

namespace platform {

DrawingSurface::DrawingSurface(web::EventLoop& loop, DialogWindow::PaintHandler paint, int width, int height)
    : loop_(loop), paint_(std::move(paint)), width_(width), height_(height), canvas_("canvas")
{
    canvas_.SetAttribute("class", "drawing-area");
    canvas_.SetAttribute("width", std::to_string(width));
    canvas_.SetAttribute("height", std::to_string(height));
    canvas_.SetStyle("width", std::to_string(width) + "px");
    canvas_.SetStyle("height", std::to_string(height) + "px");
    Invalidate();
}

// A queued paint holds `this`, so it must be withdrawn before the surface goes.
DrawingSurface::~DrawingSurface()
{
    loop_.CancelPaint(this);
}

void DrawingSurface::Invalidate()
{
    loop_.SchedulePaint(this, [this] { Paint(); });
}

void DrawingSurface::Paint()
{
    WebDevice device(canvas_, width_, height_);
    device.Erase();
    paint_(device, width_, height_);
}

}  // namespace platform
