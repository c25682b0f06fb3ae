#include "platform/print_dialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt_printer.h"

namespace platform {
namespace {

PrintDialogScript* activeScript = nullptr;

}  // namespace

PrintDialogScript::PrintDialogScript(std::function<std::unique_ptr<Printer>()> answer)
    : answer_(std::move(answer)), outer_(activeScript)
{
    activeScript = this;
}

PrintDialogScript::~PrintDialogScript()
{
    activeScript = outer_;
}

std::unique_ptr<Printer> ChoosePrinter()
{
    if (activeScript)
        return activeScript->answer_();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtPrinter>(std::move(printer));
}

}  // namespace platform
