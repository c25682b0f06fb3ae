#include "platform/web/web_toolkit.h"

#include "platform/web/own_windows.h"
#include "platform/web/web_dialog_window.h"
#include "platform/web/web_printer.h"

namespace platform {

std::unique_ptr<DialogWindow> WebToolkit::CreateDialogWindow(const DialogTemplate& dialogTemplate,
                                                             const DialogAccessibleTexts& texts,
                                                             const std::vector<DialogWindow::PaintHandler>& painters,
                                                             DialogWindow::CommandHandler command)
{
    return std::make_unique<WebDialogWindow>(loop_, dialogTemplate, texts, painters, std::move(command));
}

void WebToolkit::ShowMessageBox(std::string_view caption, std::string_view text)
{
    web::RunMessageBox(loop_, caption, text);
}

std::optional<std::filesystem::path> WebToolkit::AskSaveFileName()
{
    const std::optional<std::string> name = web::RunSaveNameBox(loop_);
    if (!name)
        return std::nullopt;
    return downloads_.Prepare(*name);
}

std::unique_ptr<Printer> WebToolkit::ChoosePrinter()
{
    return std::make_unique<WebPrinter>();
}

}  // namespace platform
