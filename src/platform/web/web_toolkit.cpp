/*
 * Creates the browser's windows, file prompts and printer on request, handing the toolkit's event
 * loop and icon to the windows that need them.
 */
#include "platform/web/web_toolkit.h"

#include "platform/web/file_chooser.h"
#include "platform/web/file_name_dialog.h"
#include "platform/web/message_box_window.h"
#include "platform/web/web_dialog_window.h"
#include "platform/web/web_printer.h"

namespace platform {

std::unique_ptr<DialogWindow> WebToolkit::CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                             const DialogAccessibleTexts& texts,
                                                             const std::vector<DialogWindow::PaintHandler>& painters,
                                                             DialogWindow::Events events)
{
    // The window keeps references to loop_ and dialogTemplate, so both must outlive it.
    return std::make_unique<WebDialogWindow>(loop_, applicationIcon_, dialogTemplate, texts, painters,
                                             std::move(events));
}

void WebToolkit::ShowMessageBox(std::string_view caption, std::string_view text)
{
    web::RunMessageBox(loop_, applicationIcon_, caption, text);
}

std::optional<std::filesystem::path> WebToolkit::AskSaveFileName(const SaveFileProposal& proposal)
{
    web::FileNameDialog dialog(proposal);
    // Any result but IdOk counts as cancelling, and downloads_ is then left untouched.
    if (dialog.DoModal() != IdOk)
        return std::nullopt;
    return downloads_.Prepare(dialog.Name());
}

// Only the pattern reaches the chooser; the other two arguments are ignored.
std::optional<std::filesystem::path> WebToolkit::AskOpenFileName(std::string_view, std::string_view pattern,
                                                                  const std::filesystem::path&)
{
    return web::ChooseFile(loop_, pattern);
}

std::unique_ptr<Printer> WebToolkit::ChoosePrinter()
{
    // Never null and asks nothing: the user picks the printer, or cancels, in the browser's print
    // dialog once EndDoc runs.
    return std::make_unique<WebPrinter>();
}

}  // namespace platform
