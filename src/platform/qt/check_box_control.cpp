/*
 * Paints a check box piece by piece from the style, so that the label follows its own alignment,
 * and takes clicks anywhere in the widget.
 */
#include "platform/qt/check_box_control.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace platform {

CheckBoxControl::CheckBoxControl(const QString& text, Qt::Alignment textAlignment, QWidget* parent)
    : QCheckBox(text, parent), textAlignment_(textAlignment | Qt::TextShowMnemonic)
{
}

bool CheckBoxControl::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

void CheckBoxControl::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton box = option;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    QRect label = option.rect;
    // QRect::right() is the last pixel inside the box, hence the + 1: a box over pixels 0 to 12
    // with a spacing of 6 starts the label at 19.
    label.setLeft(box.rect.right() + 1 + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this));
    painter.drawItemText(label, textAlignment_, option.palette, isEnabled(), text(), QPalette::WindowText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // The frame follows the text itself rather than the whole label area, one pixel wider at
        // each side but kept within the widget.
        focus.rect = style()->itemTextRect(option.fontMetrics, label, textAlignment_, isEnabled(), text())
                         .adjusted(-1, 0, 1, 0)
                         .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace platform
