/*
 * Loads an SVG once at construction and paints it from a cached pixmap, so that most repaints just
 * copy pixels.
 */
#include "platform/picture_control.h"

#include <QPainter>

namespace platform {

PictureControl::PictureControl(int picture, QWidget* parent)
    : QWidget(parent), renderer_(QStringLiteral(":/pictures/%1.svg").arg(picture))
{
}

QSize PictureControl::sizeHint() const
{
    return renderer_.isValid() ? renderer_.defaultSize() : QSize();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (!renderer_.isValid())
        return;
    const qreal ratio = devicePixelRatioF();
    // A screen with another ratio makes the cached pixmap stale. At ratio 1.5 a 32 by 32 picture
    // is rendered into 48 by 48 pixels.
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        const QSize size = renderer_.defaultSize();
        image_ = QPixmap(size * ratio);
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
        QPainter painter(&image_);
        renderer_.render(&painter, QRectF(QPointF(0, 0), size));
    }
    QPainter(this).drawPixmap(0, 0, image_);
}

}  // namespace platform
