#pragma once

#include <QFrame>

namespace platform {

// A static black frame inside a sunken edge. Its contentsRect() is the client area, where a dialog may
// put a widget that draws (such as a chart); the black line is drawn along the client area's border.
class FrameControl : public QFrame {
    Q_OBJECT

public:
    explicit FrameControl(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
