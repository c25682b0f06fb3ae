/*
 * Takes a file name from proposal to answer: the field starts with the proposed name, and OK
 * either keeps the box open on an empty field or stores the typed name, extended if need be, and
 * ends the dialog.
 */
#include "platform/web/file_name_dialog.h"

#include <filesystem>

#include "platform/message_box.h"
#include "platform/web/browser_boxes.h"

namespace platform::web {
namespace {

// "raport", not "raport.txt"; "." and "..", which name folders, take no extension either.
bool LacksExtension(const std::string& typed)
{
    // By the rules of std::filesystem "raport." has an extension, the bare dot, and stays as it
    // is, while ".txt" has none and gets the proposed one added.
    const std::filesystem::path name(typed);
    return !name.has_extension() && name.filename() != "." && name.filename() != "..";
}

}  // namespace

FileNameDialog::FileNameDialog(SaveFileProposal proposal) : Dialog(FileNameBox), proposal_(std::move(proposal))
{
}

bool FileNameDialog::OnInitDialog()
{
    SetDlgItemText(FileNameField, proposal_.name);
    GotoDlgCtrl(FileNameField);
    return false;
}

void FileNameDialog::OnOK()
{
    std::string typed = GetDlgItemText(FileNameField);
    if (typed.empty()) {
        MessageBox(NoFileNameMessage);
        GotoDlgCtrl(FileNameField);
        return;
    }
    if (LacksExtension(typed))
        typed += proposal_.extension;
    // Stored before EndDialog(), so that Name() is already complete when the dialog ends with
    // IdOk.
    name_ = std::move(typed);
    EndDialog(IdOk);
}

}  // namespace platform::web
