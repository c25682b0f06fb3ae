#include "platform/save_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QSettings>

namespace platform {
namespace {

SaveFileScript* activeScript = nullptr;

// Qt's file dialog keeps its history and view among the settings of every Qt program of the user
// (QtProject.conf), read when it opens and written when it goes. The program keeps no settings and
// writes nothing but the reports it is asked to save, so Qt's settings of the user are looked for where
// no file can be: under /dev/null, which is no folder. The dialog starts from its defaults each time.
void KeepNoDialogSettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

}  // namespace

void PrepareSaveFileDialog(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDefaultSuffix(QString());
}

std::optional<std::filesystem::path> AskSaveFileName()
{
    if (activeScript)
        return activeScript->answer_();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    KeepNoDialogSettings();
    QFileDialog dialog(QApplication::activeModalWidget());
    PrepareSaveFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().constFirst().toStdU16String());
}

SaveFileScript::SaveFileScript(std::function<std::optional<std::filesystem::path>()> answer)
    : answer_(std::move(answer)), outer_(activeScript)
{
    activeScript = this;
}

SaveFileScript::~SaveFileScript()
{
    activeScript = outer_;
}

}  // namespace platform
