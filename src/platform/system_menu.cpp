#include "platform/system_menu.h"

#include <QAction>
#include <QDialog>

#include "platform/dialog.h"

namespace platform {
namespace {

void AddToSystemMenu(QDialog& window, QAction* action)
{
    window.addAction(action);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace

bool HasSystemMenu(const Dialog& dialog)
{
    return dialog.Window() && dialog.Template().frame == DialogFrame::Caption;
}

void AppendSystemMenuSeparator(Dialog& dialog)
{
    QDialog* window = dialog.Window();
    auto* separator = new QAction(window);
    separator->setSeparator(true);
    AddToSystemMenu(*window, separator);
}

void AppendSystemMenuEntry(Dialog& dialog, std::string_view text, std::function<void()> command)
{
    QDialog* window = dialog.Window();
    auto* entry = new QAction(QString::fromUtf8(text), window);
    QObject::connect(entry, &QAction::triggered, window, [command = std::move(command)] { command(); });
    AddToSystemMenu(*window, entry);
}

}  // namespace platform
