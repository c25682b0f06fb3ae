#include "platform/save_file_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {
namespace {

SaveFileScript* activeScript = nullptr;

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
