#pragma once

#include <QFrame>

class QAccessibleInterface;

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

// The accessible factory (QAccessible::installFactory) that makes a frame a picture to a screen reader,
// named and described by its dialog as what is drawn in it, rather than a window's frame, as Qt has a
// QFrame.
QAccessibleInterface* AccessibleFrame(const QString& className, QObject* object);

}  // namespace platform
