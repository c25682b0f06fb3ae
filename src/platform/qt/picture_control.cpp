/*
 * Settles the picture's size at construction, then paints from a pixmap rendered for the current
 * pixel ratio.
 */
#include "platform/qt/picture_control.h"

#include <QPainter>

namespace platform {

PictureControl::PictureControl(int picture, QWidget* parent, QSize size)
    : QWidget(parent), renderer_(QStringLiteral(":/pictures/%1.svg").arg(picture))
{
    // For an invalid picture `size_` stays an invalid QSize, which sizeHint() then returns as no
    // preference.
    if (renderer_.isValid())
        size_ = size.isEmpty() ? renderer_.defaultSize() : size;
}

QSize PictureControl::sizeHint() const
{
    return size_;
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (!renderer_.isValid())
        return;
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        // Sized in device pixels: 40 by 20 at ratio 2 takes 80 by 40.
        image_ = QPixmap(size_ * ratio);
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
        QPainter painter(&image_);
        renderer_.render(&painter, QRectF(QPointF(0, 0), size_));
    }
    QPainter(this).drawPixmap(0, 0, image_);
}

}  // namespace platform
