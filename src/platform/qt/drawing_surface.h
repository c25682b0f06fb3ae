#pragma once

#include <functional>

#include <QWidget>

#include "platform/dialog_window.h"
#include "platform/window.h"

namespace platform {

class Device;

// A widget that a self-drawn control paints into, such as a chart put into a dialog's frame: each paint
// hands `paint` a drawing device over the whole widget and the widget's size in pixels. Invalidate() has
// the widget erased and painted again.
class DrawingSurface : public QWidget, public Window {
    Q_OBJECT

public:
    using PaintHandler = std::function<void(Device& device, int width, int height)>;

    DrawingSurface(PaintHandler paint, QWidget* parent);

    // Reports the left button pressed over the surface, the pointer moved while it is held (inside the
    // surface or not) and the button released, in the surface's pixels.
    void ReportPointer(std::function<void(const DialogWindow::Pointer& pointer)> report);
    // Shows an open hand over the pixels where `holds` says a press takes hold of what is drawn, and a
    // closed one while the button pressed there is held.
    void ShowHandWhere(std::function<bool(int x, int y)> holds);

    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Report(DialogWindow::Pointer::Action action, const QMouseEvent& event);
    void ShowHand(const QMouseEvent& event);

    PaintHandler paint_;
    std::function<void(const DialogWindow::Pointer& pointer)> reportPointer_;
    std::function<bool(int x, int y)> holds_;
};

}  // namespace platform
