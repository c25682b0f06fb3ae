/*
 * Paints the etched rectangle first, then the title on a patch of window colour that hides the
 * edge behind it.
 */
#include "platform/qt/group_box_control.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace platform {

GroupBoxControl::GroupBoxControl(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
}

void GroupBoxControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // With a font 16 pixels high the frame starts at y = 8, half-way down the title's band.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);

    if (title().isEmpty())
        return;
    const int indent = metrics.averageCharWidth();
    const int gap = 2;
    // The patch leaves `gap` pixels free on either side of the title.
    const QRect text(indent, 0, metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
    painter.fillRect(text, palette().window());
    style()->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace platform
