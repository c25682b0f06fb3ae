/*
 * Keeps the dialog open until the field has text, then stores the name before ending it, so that
 * Name() is filled once IdOk is reported.
 */
#include "platform/web/file_name_dialog.h"

#include "templates/dialog_templates.h"

namespace platform::web {

FileNameDialog::FileNameDialog() : Dialog(templates::FileNameBox)
{
}

void FileNameDialog::OnOK()
{
    std::string typed = GetDlgItemText(templates::FileNameField);
    if (typed.empty()) {
        if (const std::optional<std::size_t> field = ControlIndex(templates::FileNameField))
            ScreenWindow()->Focus(*field, DialogWindow::FocusMove::Pointer);
        return;
    }
    name_ = std::move(typed);
    EndDialog(IdOk);
}

}  // namespace platform::web
