#pragma once

#include "platform/dialog_window.h"

class QFileDialog;

namespace platform {

// The desktop's toolkit, on a running QApplication: dialog windows are modal QDialogs over the active
// modal window, and Qt's message box, file dialogs and print dialog ask the user.
class QtToolkit final : public Toolkit {
public:
    std::unique_ptr<DialogWindow> CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                     const DialogAccessibleTexts& texts,
                                                     const std::vector<DialogWindow::PaintHandler>& painters,
                                                     DialogWindow::Events events) override;
    void ShowMessageBox(std::string_view caption, std::string_view text) override;
    std::optional<std::filesystem::path> AskSaveFileName(const SaveFileProposal& proposal) override;
    std::optional<std::filesystem::path> AskOpenFileName(std::string_view kind, std::string_view pattern,
                                                                 const std::filesystem::path& folder) override;
    std::unique_ptr<Printer> ChoosePrinter() override;
};

// The save dialog AskSaveFileName() shows, before it runs: the proposal's name, extension, kind of file and
// folder (none without a proposal), and a question before an existing file is replaced.
void PrepareSaveFileDialog(QFileDialog& dialog, const SaveFileProposal& proposal = {});

}  // namespace platform
