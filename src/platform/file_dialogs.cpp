#include "platform/file_dialogs.h"

#include "platform/dialog_window.h"

namespace platform {

std::optional<std::filesystem::path> AskSaveFileName(const SaveFileProposal& proposal)
{
    if (auto scripted = SaveFileScript::Answer())
        return *scripted;
    Toolkit* toolkit = CurrentToolkit();
    return toolkit ? toolkit->AskSaveFileName(proposal) : std::nullopt;
}

std::optional<std::filesystem::path> AskOpenFileName(std::string_view kind, std::string_view pattern)
{
    if (auto scripted = OpenFileScript::Answer())
        return *scripted;
    Toolkit* toolkit = CurrentToolkit();
    return toolkit ? toolkit->AskOpenFileName(kind, pattern) : std::nullopt;
}

}  // namespace platform
