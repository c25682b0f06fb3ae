#pragma once

// The desktop widgets of a dialog on screen, for the tests and tools that look at them as a user sees them.

#include <QAbstractButton>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog_window.h"

namespace platform {

// The dialog's window while it is on screen with the desktop's toolkit; null otherwise.
inline QtDialogWindow* QtWindow(const Dialog& dialog)
{
    return dynamic_cast<QtDialogWindow*>(dialog.ScreenWindow());
}

// The widget of the first control with `id`; null when there is none or the dialog is not on screen.
inline QWidget* QtControl(const Dialog& dialog, int id)
{
    QtDialogWindow* window = QtWindow(dialog);
    const std::optional<std::size_t> index = dialog.ControlIndex(id);
    return window && index ? window->Widget(*index) : nullptr;
}

// Clicks the button of control `id` as the toolkit takes a click, past the dialog's rule that a hidden or
// disabled control takes none: for a test that has enabled such a control's widget itself.
inline void QtClick(const Dialog& dialog, int id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(QtControl(dialog, id)))
        button->click();
}

// The id of the control that `widget` is or lies in; StaticId if none.
inline int QtControlId(const Dialog& dialog, const QWidget* widget)
{
    const QtDialogWindow* window = QtWindow(dialog);
    const std::optional<std::size_t> index = window ? window->ControlIndexOf(widget) : std::nullopt;
    return index ? dialog.Template().controls[*index].id : StaticId;
}

}  // namespace platform
