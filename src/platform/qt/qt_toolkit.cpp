#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

#include "platform/qt/fitting_message_box.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_printer.h"

namespace platform {
namespace {

// Qt's file dialog keeps its history and view among the settings of every Qt program of the user
// (QtProject.conf), read when it opens and written when it goes. The program keeps no settings and
// writes nothing but the reports it is asked to save, so Qt's settings of the user are looked for where
// no file can be: under /dev/null, which is no folder. The dialog starts from its defaults each time.
void KeepNoDialogSettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

}  // namespace

std::unique_ptr<DialogWindow> QtToolkit::CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                            const DialogAccessibleTexts& texts,
                                                            const std::vector<DialogWindow::PaintHandler>& painters,
                                                            DialogWindow::Events events)
{
    return std::make_unique<QtDialogWindow>(dialogTemplate, texts, painters, std::move(events),
                                            QApplication::activeModalWidget());
}

void QtToolkit::ShowMessageBox(std::string_view caption, std::string_view text)
{
    FittingMessageBox box(QString::fromUtf8(caption), QString::fromUtf8(text),
                          QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                            : QApplication::activeWindow());
    // Qt makes the box an alert named by its caption; the description has its reader say the text.
    box.setAccessibleDescription(QString::fromUtf8(text));
    box.exec();
}

void PrepareSaveFileDialog(QFileDialog& dialog, const SaveFileProposal& proposal)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Qt's suffix is the extension without its dot.
    QString suffix = QString::fromStdString(proposal.extension);
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!proposal.kind.empty())
        dialog.setNameFilters({QStringLiteral("%1 (*.%2)").arg(QString::fromStdString(proposal.kind), suffix),
                               QStringLiteral("Wszystkie pliki (*)")});
    if (!proposal.folder.empty())
        dialog.setDirectory(QString::fromStdU16String(proposal.folder.u16string()));
    if (!proposal.name.empty())
        dialog.selectFile(QString::fromStdString(proposal.name));
}

std::optional<std::filesystem::path> QtToolkit::AskSaveFileName(const SaveFileProposal& proposal)
{
    KeepNoDialogSettings();
    QFileDialog dialog(QApplication::activeModalWidget());
    PrepareSaveFileDialog(dialog, proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().constFirst().toStdU16String());
}

std::optional<std::filesystem::path> QtToolkit::AskOpenFileName(std::string_view kind, std::string_view pattern,
                                                                 const std::filesystem::path& folder)
{
    KeepNoDialogSettings();
    QFileDialog dialog(QApplication::activeModalWidget());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString filter = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kind), QString::fromUtf8(pattern));
    dialog.setNameFilters({filter, QStringLiteral("Wszystkie pliki (*)")});
    if (!folder.empty())
        dialog.setDirectory(QString::fromStdU16String(folder.u16string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().constFirst().toStdU16String());
}

std::unique_ptr<Printer> QtToolkit::ChoosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtPrinter>(std::move(printer));
}

}  // namespace platform
