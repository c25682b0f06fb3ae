#pragma once

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace platform {

// A picture from the resource ":/pictures/<id>.svg", drawn at the SVG's own pixel size, which
// sizeHint() gives. A picture that is missing or unreadable draws nothing.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    PictureControl(int picture, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    QPixmap image_;  // the rendering for the current pixel ratio
};

}  // namespace platform
