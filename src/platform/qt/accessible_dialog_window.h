#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace platform {

// The accessible factory (QAccessible::installFactory) that shows a dialog's window to a screen reader
// with its controls in the template's order, which is their tab order: Qt would list them in the order
// they are stacked, where the earlier of two overlapping controls lies on top, and so the last first.
QAccessibleInterface* AccessibleDialogWindow(const QString& className, QObject* object);

}  // namespace platform
