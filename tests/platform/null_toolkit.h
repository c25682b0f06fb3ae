#pragma once

// A toolkit without windows, for tests of the dialog rules: a dialog's window is its controls' texts,
// checks and focus in memory, and a ModalScript acts as the user on it. Clicks, Enter, Esc and the close
// box are reported to the dialog as a real toolkit reports them; no control takes Enter for itself.

#include <vector>

#include "platform/dialog_window.h"

namespace platform {

class NullToolkit final : public Toolkit {
public:
    std::unique_ptr<DialogWindow> CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                     const DialogAccessibleTexts& texts,
                                                     const std::vector<DialogWindow::PaintHandler>& painters,
                                                     DialogWindow::Events events) override;
    // Nobody is asked: a message box closes at once, a file name or printer is cancelled.
    void ShowMessageBox(std::string_view caption, std::string_view text) override;
    std::optional<std::filesystem::path> AskSaveFileName(const SaveFileProposal& proposal) override;
    std::optional<std::filesystem::path> AskOpenFileName(std::string_view kind, std::string_view pattern,
                                                                 const std::filesystem::path& folder) override;
    std::unique_ptr<Printer> ChoosePrinter() override;
};

}  // namespace platform
