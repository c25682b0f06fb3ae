/*
 * Draws a sunken border with a black line inside it, and gives the frame its accessible role.
 */
#include "platform/qt/frame_control.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <qdrawutil.h>

#include "platform/dialog_template.h"

namespace platform {

FrameControl::FrameControl(QWidget* parent) : QFrame(parent)
{
    setContentsMargins(FrameEdgeWidth, FrameEdgeWidth, FrameEdgeWidth, FrameEdgeWidth);
}

void FrameControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
    // The Windows panel is two pixels thick, so this ring starts just inside it.
    qDrawShadePanel(&painter, rect().adjusted(2, 2, -2, -2), palette(), true, 1);
    painter.setPen(Qt::black);
    // An outline drawn with a one-pixel pen reaches one pixel further right and down, so a 100 by
    // 50 area is passed as 99 by 49.
    painter.drawRect(contentsRect().adjusted(0, 0, -1, -1));
}

QAccessibleInterface* AccessibleFrame(const QString& className, QObject* object)
{
    if (className != QLatin1String(FrameControl::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace platform
