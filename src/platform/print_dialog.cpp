/*
 * Asks the active script for a printer before the toolkit; scripts form a stack linked by
 * `outer_`.
 */
#include "platform/print_dialog.h"

#include "platform/dialog_window.h"

namespace platform {
namespace {

PrintDialogScript* activeScript = nullptr;

}  // namespace

PrintDialogScript::PrintDialogScript(std::function<std::unique_ptr<Printer>()> answer)
    : answer_(std::move(answer)), outer_(activeScript)
{
    activeScript = this;
}

PrintDialogScript::~PrintDialogScript()
{
    // Puts back the script active before this one, so scripts must be destroyed in reverse order.
    activeScript = outer_;
}

std::unique_ptr<Printer> ChoosePrinter()
{
    if (activeScript)
        return activeScript->answer_();
    Toolkit* toolkit = CurrentToolkit();
    return toolkit ? toolkit->ChoosePrinter() : nullptr;
}

}  // namespace platform
