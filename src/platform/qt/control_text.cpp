/*
 * Maps a control's text to the property its Qt class keeps it in, found by trying casts in turn.
 * Both functions test the same classes, so a text is read from the property it was written to; a
 * class added to one belongs in the other too.
 */
#include "platform/qt/control_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform {

QString ControlText(const QWidget& control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&control))
        return edit->toPlainText();
    // The cast matches subclasses as well, so push buttons, check boxes and radio buttons all end
    // here.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

void SetControlText(QWidget& control, const QString& text)
{
    // A widget of none of these classes is left unchanged.
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->setText(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(&control))
        edit->setPlainText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&control))
        group->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(text);
}

}  // namespace platform
