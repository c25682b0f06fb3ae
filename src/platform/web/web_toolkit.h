#pragma once

#include "platform/dialog_window.h"
#include "platform/web/downloads.h"
#include "platform/web/event_loop.h"

namespace platform {

// The browser's toolkit: dialog windows are windows of the page, modal over the window they cover; the
// message box is a window of the page too, and the file-name box a dialog of its own template; a saved
// file becomes a download, a file to open comes from the browser's chooser, and printing goes through
// the browser's print dialog.
class WebToolkit final : public Toolkit {
public:
    // `applicationIcon`, the picture of the program's icon, stands for the window menu on caption bars.
    explicit WebToolkit(int applicationIcon) : applicationIcon_(applicationIcon) {}

    std::unique_ptr<DialogWindow> CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                     const DialogAccessibleTexts& texts,
                                                     const std::vector<DialogWindow::PaintHandler>& painters,
                                                     DialogWindow::Events events) override;
    void ShowMessageBox(std::string_view caption, std::string_view text) override;
    // A path in the page's memory: what is written there is downloaded under the name the user typed.
    std::optional<std::filesystem::path> AskSaveFileName(const SaveFileProposal& proposal) override;
    // The browser's file chooser, which names no kind of file: the chosen file copied into the page's memory.
    std::optional<std::filesystem::path> AskOpenFileName(std::string_view kind, std::string_view pattern,
                                                                 const std::filesystem::path& folder) override;
    // Printing needs no choice before drawing: the browser's print dialog comes with the drawn page.
    std::unique_ptr<Printer> ChoosePrinter() override;

private:
    int applicationIcon_;
    web::EventLoop loop_;
    web::Downloads downloads_{loop_};
};

}  // namespace platform
