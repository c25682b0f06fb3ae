#include "platform/qt/drawing_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/qt/qt_device.h"

namespace platform {

DrawingSurface::DrawingSurface(PaintHandler paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint))
{
}

void DrawingSurface::ReportPointer(std::function<void(const DialogWindow::Pointer& pointer)> report)
{
    reportPointer_ = std::move(report);
}

void DrawingSurface::ShowHandWhere(std::function<bool(int x, int y)> holds)
{
    holds_ = std::move(holds);
    setMouseTracking(true);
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

// A surface with the focus shows it with the style's focus rectangle, one pixel inside its edge, over
// what is drawn.
void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.eraseRect(rect());
    {
        QtDevice device(painter);
        paint_(device, width(), height());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void DrawingSurface::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void DrawingSurface::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DrawingSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        if (holds_ && holds_(at.x(), at.y()))
            setCursor(Qt::ClosedHandCursor);
        Report(DialogWindow::Pointer::Action::Press, *event);
    }
    QWidget::mousePressEvent(event);
}

// Qt sends moves without a button held only to a surface that shows a hand; it gathers the moves that
// come while one is handled into one, so a drag never falls behind the pointer.
void DrawingSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Report(DialogWindow::Pointer::Action::Move, *event);
    else
        ShowHand(*event);
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Report(DialogWindow::Pointer::Action::Release, *event);
        ShowHand(*event);
    }
}

void DrawingSurface::ShowHand(const QMouseEvent& event)
{
    if (!holds_)
        return;
    const QPoint at = event.position().toPoint();
    if (holds_(at.x(), at.y()))
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

void DrawingSurface::Report(DialogWindow::Pointer::Action action, const QMouseEvent& event)
{
    if (!reportPointer_)
        return;
    const QPoint at = event.position().toPoint();
    reportPointer_({.action = action, .x = at.x(), .y = at.y()});
}

}  // namespace platform
