#include "platform/web/file_name_dialog.h"

#include "platform/web/browser_boxes.h"

namespace platform::web {

FileNameDialog::FileNameDialog(std::string proposed) : Dialog(FileNameBox), proposed_(std::move(proposed))
{
}

bool FileNameDialog::OnInitDialog()
{
    SetDlgItemText(FileNameField, proposed_);
    return Dialog::OnInitDialog();
}

void FileNameDialog::OnOK()
{
    std::string typed = GetDlgItemText(FileNameField);
    if (typed.empty()) {
        if (const std::optional<std::size_t> field = ControlIndex(FileNameField))
            ScreenWindow()->Focus(*field, DialogWindow::FocusMove::Pointer);
        return;
    }
    name_ = std::move(typed);
    EndDialog(IdOk);
}

}  // namespace platform::web
