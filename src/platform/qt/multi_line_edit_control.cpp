/*
 * Sets up a plain text edit for a dialog and decides which Enter presses it keeps.
 */
#include "platform/qt/multi_line_edit_control.h"

#include <QKeyEvent>

#include "platform/dialog_units.h"

namespace platform {

MultiLineEditControl::MultiLineEditControl(QWidget* parent, bool scrollsSideways, bool readOnly)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(scrollsSideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setReadOnly(readOnly);
    setTabChangesFocus(true);
    setTabStopDistance(DialogUnitsToPixels({.width = 32}).width);
}

void MultiLineEditControl::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPlainTextEdit::keyPressEvent(event);
    } else if (event->modifiers() & Qt::ControlModifier && !isReadOnly()) {
        // A selection is replaced by the break, as when typing.
        insertPlainText(QStringLiteral("\n"));
    } else {
        // An ignored key goes on to the parent; the dialog window reports it as Enter only when no
        // modifier but the keypad's is held.
        event->ignore();
    }
}

}  // namespace platform
