/*
 * Presents a dialog window's controls to a screen reader by their index in the window. The factory
 * at the end makes the interface, in which child() and indexOfChild() are each other's inverse
 * over that index.
 */
#include "platform/qt/accessible_dialog_window.h"

#include <QAccessibleWidget>

#include "platform/qt/qt_dialog_window.h"

namespace platform {
namespace {

class AccessibleWindow final : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QtDialogWindow* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Window().ControlCount()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(Window().Widget(static_cast<std::size_t>(index)));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A null child gives -1, and so does a widget inside a control, such as the drawing
        // surface in a frame.
        for (int i = 0; child && i < childCount(); ++i) {
            if (Window().Widget(static_cast<std::size_t>(i)) == child->object())
                return i;
        }
        return -1;
    }

private:
    // The cast holds because the factory checks the class name first.
    const QtDialogWindow& Window() const { return static_cast<const QtDialogWindow&>(*widget()); }
};

}  // namespace

QAccessibleInterface* AccessibleDialogWindow(const QString& className, QObject* object)
{
    // Null leaves the object to the other installed factories.
    if (className != QLatin1String(QtDialogWindow::staticMetaObject.className()))
        return nullptr;
    return new AccessibleWindow(static_cast<QtDialogWindow*>(object));
}

}  // namespace platform
