#include "platform/qt/drawing_surface.h"

#include <QPainter>

#include "platform/qt/qt_device.h"

namespace platform {

DrawingSurface::DrawingSurface(PaintHandler paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint))
{
}

int DrawingSurface::ClientWidth() const
{
    return width();
}

int DrawingSurface::ClientHeight() const
{
    return height();
}

void DrawingSurface::Invalidate()
{
    update();
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.eraseRect(rect());
    QtDevice device(painter);
    paint_(device, width(), height());
}

}  // namespace platform
