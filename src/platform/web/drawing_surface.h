#pragma once

#include "platform/dialog_window.h"
#include "platform/web/event_loop.h"
#include "platform/web/page.h"
#include "platform/window.h"

namespace platform {

// A canvas a self-drawn control paints into, such as a chart in a dialog's frame: one canvas pixel per
// CSS pixel, scaled without smoothing on screens of a higher density. Each paint hands the painter a
// drawing device over the whole canvas, erased, and its size; Invalidate() has it painted again before
// the page next waits for the user.
class DrawingSurface final : public Window {
public:
    DrawingSurface(web::EventLoop& loop, DialogWindow::PaintHandler paint, int width, int height);
    ~DrawingSurface() override;

    const web::Element& Canvas() const { return canvas_; }

    int ClientWidth() const override { return width_; }
    int ClientHeight() const override { return height_; }
    void Invalidate() override;

private:
    void Paint();

    web::EventLoop& loop_;
    DialogWindow::PaintHandler paint_;
    int width_;
    int height_;
    web::Element canvas_;
};

}  // namespace platform
