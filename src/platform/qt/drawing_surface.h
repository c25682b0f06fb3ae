#pragma once

#include <functional>

#include <QWidget>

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

    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler paint_;
};

}  // namespace platform
