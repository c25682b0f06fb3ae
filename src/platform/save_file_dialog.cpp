/*
 * Sends a request for a file name to the innermost live script if there is one, and to the current
 * toolkit otherwise.
 */
#include "platform/save_file_dialog.h"

#include "platform/dialog_window.h"

namespace platform {
namespace {

SaveFileScript* activeScript = nullptr;

}  // namespace

std::optional<std::filesystem::path> AskSaveFileName()
{
    if (activeScript)
        return activeScript->answer_();
    Toolkit* toolkit = CurrentToolkit();
    return toolkit ? toolkit->AskSaveFileName() : std::nullopt;
}

SaveFileScript::SaveFileScript(std::function<std::optional<std::filesystem::path>()> answer)
    : answer_(std::move(answer)), outer_(activeScript)
{
    activeScript = this;
}

// Scripts must end in the reverse order of their creation, or activeScript is left pointing at a
// dead one.
SaveFileScript::~SaveFileScript()
{
    activeScript = outer_;
}

}  // namespace platform
