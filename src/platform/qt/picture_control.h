#pragma once

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace platform {

// A picture from the resource ":/pictures/<id>.svg", drawn at `size`, or at the SVG's own pixel size when
// `size` is empty; sizeHint() gives the size it is drawn at. A picture that is missing or unreadable draws
// nothing.
class PictureControl : public QWidget {
    Q_OBJECT

public:
    PictureControl(int picture, QWidget* parent, QSize size = {});

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    QSize size_;
    QPixmap image_;  // the rendering for the current pixel ratio
};

}  // namespace platform
